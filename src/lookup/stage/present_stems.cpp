// The verb whose present stem a word is, by the infinitives that stem can
// have.
#include "lookup/stage/present_stems.h"

#include <vector>

namespace kv::lookup {

namespace {

// The word k tokens back in lower case, with a blank after it; "" otherwise.
Text Word_Before(Engine& E, long k) {
    const long j = E.Source_Index - k;
    if (j < 1 || E.token(j + 1) != " ") return Text();
    return LCase(E.token(j));
}

bool Vowel_At(const Text& w, long i) { return i >= 0 && i < Len(w) && InStr("aeiouy\xE4\xF6", Mid(w, i + 1, 1)) > 0; }

// The consonants before a stem's last vowel in the strong grade, from the
// weak one ("tunne" tunte-, "l\xE4hde" l\xE4hte-, "muuta" muutta-, "nuku"
// nukku-, "lue" luke-); the stems to try, the strong one first ("syyt\xE4"
// is "syytt\xE4\xE4" blame before "syyt\xE4\xE4" lavish), the stem itself last.
std::vector<Text> Strong_Stems(const Text& stem) {
    static constexpr const char* Grades[][2] = {
        {"nn", "nt"}, {"mm", "mp"}, {"ll", "lt"}, {"rr", "rt"}, {"ng", "nk"}, {"hd", "ht"},
        {"t", "tt"},  {"k", "kk"},  {"p", "pp"},  {"d", "t"},   {"v", "p"},
    };
    std::vector<Text> stems{stem};
    const long n = Len(stem);
    if (n < 3 || !Vowel_At(stem, n - 1)) return stems;
    const Text head = Left(stem, n - 1);
    const Text last = Right(stem, 1);
    if (Vowel_At(stem, n - 2)) {
        // "lue" luke-, "hae" hake-: a "k" the weak grade lost between vowels.
        if (!Vowel_At(stem, n - 3) || Len(stem) == 3) stems.insert(stems.begin(), head + "k" + last);
        return stems;
    }
    for (const auto& g : Grades) {
        if (!ends_with(head, g[0])) continue;
        // (A single consonant only after a vowel: "muuta", not "osta".)
        if (Len(g[0]) == 1 && !Vowel_At(head, Len(head) - 2)) break;
        stems.insert(stems.begin(), Left(head, Len(head) - Len(g[0])) + g[1] + last);
        break;
    }
    return stems;
}

// The consonant before a stem's last vowel in the weak grade ("kelpaa"
// kelva-, "pelk\xE4\xE4" pel\xE4-, "tapaa" tava-, "kohtaa" kohda-, "uhkaa"
// uha-), for the verbs in -ata/-\xE4t\xE4.
Text Weak_Stem(const Text& stem) {
    static constexpr const char* Grades[][2] = {
        {"kk", "k"}, {"pp", "p"}, {"tt", "t"}, {"nk", "ng"}, {"mp", "mm"}, {"lt", "ll"},
        {"rt", "rr"}, {"nt", "nn"}, {"lk", "l"}, {"rk", "r"}, {"ht", "hd"}, {"hk", "h"}, {"p", "v"}, {"t", "d"}, {"k", ""},
    };
    const long n = Len(stem);
    if (n < 3 || !Vowel_At(stem, n - 1)) return stem;
    const Text head = Left(stem, n - 1);
    for (const auto& g : Grades) {
        if (!ends_with(head, g[0])) continue;
        if (Len(g[0]) == 1 && !Vowel_At(head, Len(head) - 2)) return stem;
        // ("lk" of "pelk\xE4\xE4": pel\xE4t\xE4, the "l" kept.)
        const Text kept = Text(g[0]) == "lk" || Text(g[0]) == "rk" ? Left(g[0], 1) : Text();
        return Left(head, Len(head) - Len(g[0])) + (kept.empty() ? Text(g[1]) : kept) + Right(stem, 1);
    }
    return stem;
}

// The infinitives whose present stem (the connegative) the word may be, in
// the order tried.
std::vector<Text> Infinitives_Of_Stem(const Text& w) {
    std::vector<Text> out;
    const long n = Len(w);
    if (n < 2 || !Vowel_At(w, n - 1)) return out;
    const bool back = w.find_first_of("aou") != Text::npos;
    const Text a = back ? "a" : "\xE4";
    const Text last2 = Right(w, 2);
    const bool long_vowel_or_diphthong = Vowel_At(w, n - 2);
    // -ata/-\xE4t\xE4, -uta/-yt\xE4 and the like: "osaa" osata, "kelpaa" kelvata,
    // "pelk\xE4\xE4" pel\xE4t\xE4, "tajua" tajuta, "halua" haluta.
    if (n >= 4 && in_list(Right(w, 1), " a \xE4 ") && Vowel_At(w, n - 2)) {
        const Text stem = Left(w, n - 1);
        out.push_back(stem + "t" + a);
        const Text weak = Weak_Stem(stem);
        if (weak != stem) out.push_back(weak + "t" + a);
    }
    // -da/-d\xE4: "ui" uida, "j\xE4\xE4" j\xE4\xE4d\xE4, "my" myyd\xE4, "sy\xF6" sy\xF6d\xE4.
    if (long_vowel_or_diphthong && n <= 4) out.push_back(w + "d" + a);
    // -itse: "tarvitse" tarvita, "valitse" valita.
    if (ends_with(w, "itse")) out.push_back(Left(w, n - 3) + "t" + a);
    // -la, -na, -ra, -sta: "tule" tulla, "mene" menn\xE4, "nouse" nousta,
    // "ajattele" ajatella (the strong "tt" of the stem weak before "-la").
    if (ends_with(w, "e") && n >= 4 && !long_vowel_or_diphthong) {
        const Text head = Left(w, n - 1);
        const char c = head.back();
        if (c == 'l' || c == 'n' || c == 'r') {
            out.push_back(head + Text(1, c) + a);
            if (ends_with(head, "el") && n >= 6) {
                const Text before = Left(head, Len(head) - 2);
                const Text weak = Weak_Stem(before + "e");
                out.push_back(Left(weak, Len(weak) - 1) + "el" + Text(1, c) + a);
            }
        }
        if (c == 's') out.push_back(head + "t" + a);
    }
    // -a/-\xE4 after the stem's own vowel, in the strong grade: "usko" uskoa,
    // "tunne" tuntea, "l\xE4hde" l\xE4hte\xE4, "muista" muistaa, "lue" lukea.
    for (const Text& stem : Strong_Stems(w)) out.push_back(stem + a);
    // The spoken third person in a doubled vowel: "haluu" haluta.
    if (n >= 4 && Right(w, 1) == Mid(w, n - 1, 1)) out.push_back(Left(w, n - 1) + "t" + a);
    return out;
}

// The subject pronouns of the first and second person singular, and the
// ending of their present.
struct Singular_Person {
    const char* pronouns;
    const char* ending;
    const char* english;
};
constexpr Singular_Person Singular_Persons[] = {
    {" min\xE4 m\xE4 ", "n", "i"},
    {" sin\xE4 s\xE4 ", "t", "you"},
};

// Words after which a form opening the sentence is a verb, not a genitive or
// a plural: a comma, the conjunction "ett\xE4" and its negated persons
// ("Toivon ettei h\xE4n tule" I hope he does not come), an object pronoun.
constexpr const char* Objects_After_Verb =
    " ett\xE4 ettei etten ettet ettemme ettette etteiv\xE4t sen sit\xE4 sinua sinut h\xE4nt\xE4 h\xE4net minua minut meit\xE4 meid\xE4t teit\xE4 teid\xE4t heit\xE4 "
    "heid\xE4t niit\xE4 ne ";

// Words after which a form opening the sentence is a verb as well: an
// adverb of time or manner, or a personal pronoun in the allative ("Ajan
// huomenna Tampereelle", I drive to Tampere tomorrow, not "time's";
// "Lainaan sinulle kirjan", I lend you a book, not "into the loan"). A
// genitive or an illative noun is followed by its noun or its verb, not by
// these.
constexpr const char* Adverbs_After_Verb =
    " huomenna t\xE4n\xE4\xE4n eilen nyt aina usein joskus harvoin heti pian my\xF6hemmin jo viel\xE4 taas "
    "mielell\xE4ni mieluummin todella kovasti yleens\xE4 minulle sinulle h\xE4nelle meille teille heille ";

}  // namespace

bool Verb_Of_Present_Stem(Engine& E, const Text& stem) {
    const Text word = E.Current_Word;
    for (const Text& infinitive : Infinitives_Of_Stem(stem)) {
        E.Current_Word = infinitive;
        const bool found = Look(E, 0);
        E.Current_Word = word;
        if (!found) continue;
        if (E.Word_Class == 3) return true;
        Undo(E);
    }
    return false;
}

Next Present_Person_Of_Noun_Stem(Engine& E) {
    if (!finnish_source(E) || E.In_Compound_Analysis) return Next::Go_On;
    const Text& w = E.Current_Word;
    // (Only a word of four letters or more in "-n" or "-t", the persons'
    // endings, can be one: any other is turned away before the word before
    // it is lowered, where that word's tokens can be read.)
    const bool person_ending = Len(w) >= 4 && (ends_with(w, "n") || ends_with(w, "t"));
    if (!person_ending && (E.Source_Index <= 2 || E.Source_Tokens.Has(E.Source_Index - 1))) return Next::Go_On;
    const Text before = E.Source_Index > 2 ? Word_Before(E, 2) : Text();
    for (const Singular_Person& person : Singular_Persons) {
        if (!ends_with(w, person.ending) || Len(w) < 4) continue;
        const bool after_pronoun = in_list(before, person.pronouns);
        bool opening = false;
        if (E.Source_Index == 1 && has_word(E)) {
            Text separator;
            Text next;
            DO({
                separator = tok(E, 1);
                next = LCase(tok(E, 2));
            });
            opening = separator == ", " ||
                      (separator == " " && (in_list(next, Objects_After_Verb) || in_list(next, Adverbs_After_Verb)));
        }
        if (!after_pronoun && !opening) continue;
        // The word as the dictionary and the analysis give it alone: only a
        // noun or a modifier, or nothing, gives way, and the demonstrative's
        // forms that are persons of "tuoda" ("Tuon sen huomenna" I will bring
        // it tomorrow, not "that").
        if (Look(E, 0)) {
            const long word_class = E.Word_Class;
            Undo(E);
            if (word_class != 1 && word_class != 5 && !in_list(w, " tuon tuot ")) return Next::Go_On;
        }
        const Text stem = Left(w, Len(w) - 1);
        if (!Vowel_At(stem, Len(stem) - 1)) return Next::Go_On;
        if (!Verb_Of_Present_Stem(E, stem)) return Next::Go_On;
        E.Pending_Word = person.english;
        return Next::Found_Tail;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
