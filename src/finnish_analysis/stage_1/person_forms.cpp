// Stage 1: person forms of verbs that the later rules read as other words.
#include "finnish_analysis/stage_1/stage_1.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

bool Vowel(char c) { return in_list(Text(1, c), " a e i o u y \xE4 \xF6 "); }

// The past "i" and a person ending, with the pronoun each gives.
struct Past_Person {
    std::string_view ending;
    const char* pronoun;
};
constexpr Past_Person Past_Persons[] = {
    {"imme", "we"}, {"itte", "you"}, {"in", "i"}, {"it", "you"},
    // The third person singular only after a stem of one syllable ("s\xF6-i",
    // "j\xE4-i", "ve-i"): a longer word in -i is most often a noun.
    {"i", ""},
    // (Ours.) The third person plural of a past in -si with the strong grade
    // ("lupa-si-vat" of "luvata", "kohta-si-vat" of "kohdata"), which the
    // later rules left as written or read as another verb ("kohdella").
    {"ivat", ""}, {"iv\xE4t", ""},
};

bool One_Syllable(const Text& stem) {
    long vowels = 0;
    for (char c : stem)
        if (Vowel(c)) ++vowels;
    return vowels == 1 && Len(stem) <= 3 && Vowel(stem.back());
}

// A word of two syllables whose first vowel is "a", "e" or "i".
bool Two_Syllables_After_A_E_I(const Text& w) {
    long groups = 0;
    char first = 0;
    for (long k = 0; k < Len(w); ++k) {
        if (!Vowel(w[k])) continue;
        if (first == 0) first = w[k];
        if (k == 0 || !Vowel(w[k - 1])) ++groups;
    }
    return groups == 2 && (first == 'a' || first == 'e' || first == 'i');
}

// The present stems that a past stem (the form less its "i" and person
// ending) comes from, most likely first: the stem itself ("sano-i",
// "synny-i"); with the "e" or "a"/"\xE4" that the "i" replaced ("pes-i" of
// "pese", "ost-i" of "osta"); an "o" of the past for the "a" of the present
// ("anno-i" of "anna"); and, for a stem of one syllable, the long vowel or
// the diphthong that the "i" shortened ("te-i" of "tee", "s\xF6-i" of "sy\xF6",
// "jo-i" of "juo", "ve-i" of "vie").
Text Weak_Grade(const Text& stem);

std::vector<Text> Present_Stems(const Text& past, bool back) {
    std::vector<Text> stems;
    const long n = Len(past);
    if (n < 2) return stems;
    const char last = past[n - 1];
    const Text a = back ? "a" : "\xE4";
    if (Vowel(last)) stems.push_back(past);
    stems.push_back(past + "e");
    // A "t" after a vowel may be the weak grade of "tt": the verb in -ttaa
    // comes before a verb in -ta whose infinitive is the same letters
    // ("pudot-i" of "pudottaa", not of "pudota").
    if (n >= 2 && last == 't' && Vowel(past[n - 2])) stems.push_back(past + "t" + a + a);
    // A stem of two syllables in -a drops its "a" before the "i" only after
    // an "o" or "u" ("ost-i" of "osta"); after "a", "e" or "i" the "a" turns
    // into "o" ("kasvo-i" of "kasva"), so "kasv-i" is no past of it.
    // (Ours.) A past stem in -st is that of a verb in -stAA ("p\xE4\xE4st-i-n" of
    // "p\xE4\xE4st\xE4\xE4" let, "kutist-i-n" of "kutistaa"), never of one in -stA,
    // whose past is in -si ("p\xE4\xE4si"): its infinitive comes before the
    // stem, which may be the other verb's infinitive ("p\xE4\xE4st\xE4" get to).
    if (ends_with(past, "st")) stems.push_back(past + a + a);
    if (!back || Vowel(last) || !Two_Syllables_After_A_E_I(past + a)) stems.push_back(past + a);
    if (last == 'o' || last == '\xF6') stems.push_back(Left(past, n - 1) + a);
    // (Ours.) The past in -si of a verb in -ta or -t\xE4 after a vowel ("pela-si"
    // pelaa, "halu-si" halua, "tapa-si" tavata) or of one in -t\xE4\xE4 ("l\xF6y-si"
    // l\xF6yt\xE4\xE4, "ymm\xE4r-si" ymm\xE4rt\xE4\xE4): the present stem with "a"/"\xE4", the
    // infinitive after the weak grade, and the infinitive in -taa/-t\xE4\xE4. The
    // stem before "-si" has two syllables, or a long vowel or a diphthong,
    // ("lasi-n" is no past of "lataa"). The later rules read "pelasin" as
    // "pelastaa" (save) and "l\xF6ysimme" as "l\xF6ys\xE4" (loose).
    // (A stem in -isi is a conditional's: "vahti-si-n".)
    if (n >= 3 && last == 's' && past[n - 2] != 't' && past[n - 2] != 'i') {
        const Text base = Left(past, n - 1);
        long groups = 0;
        bool long_vowel = false;
        for (long k = 0; k < Len(base); ++k) {
            if (!Vowel(base[k])) continue;
            if (k == 0 || !Vowel(base[k - 1])) ++groups;
            else long_vowel = true;
        }
        if (groups >= 2 || long_vowel) {
            if (Vowel(base.back())) {
                stems.push_back(base + a);
                stems.push_back(Weak_Grade(base) + "t" + a);
            }
            stems.push_back(base + "t" + a + a);
        }
    }
    if (One_Syllable(past)) {
        const Text head = Left(past, n - 1);
        Text whole = past + Text(1, last);
        if (last == 'o') whole = head + "uo";
        if (last == '\xF6') whole = head + "y\xF6";
        if (last == 'e') stems.push_back(head + "ie");
        // A stem that is also a noun ("tee" tea, "j\xE4\xE4" ice) is found
        // through the infinitive ("tehd\xE4", "j\xE4\xE4d\xE4").
        stems.push_back(whole);
        stems.push_back(whole + "d" + a);
        if (last == 'e') stems.push_back(past + "hd" + a);
    }
    return stems;
}

// The verb, if any, whose present stem of one syllable is also a noun or a
// pronoun ("j\xE4\xE4" ice, "tee" tea, "tuo" that): found through the
// infinitive in -da/-d\xE4 ("j\xE4\xE4d\xE4", "tuoda") or, for a stem in -e,
// in -hda/-hd\xE4 ("tehd\xE4").
bool Verb_Of_Noun_Stem(Engine& E, const Text& stem, bool back) {
    const long n = Len(stem);
    if (n < 2 || n > 4) return false;
    const Text pair = Right(stem, 2);
    if (!in_list(pair, " aa \xE4\xE4 ee oo uu yy \xF6\xF6 uo y\xF6 ")) return false;
    for (long k = 0; k < n - 2; ++k)
        if (Vowel(stem[k])) return false;
    const Text a = back ? "a" : "\xE4";
    const Text word = E.Current_Word;
    const Text infinitives[] = {stem + "d" + a, pair == "ee" ? Left(stem, n - 1) + "hd" + a : Text()};
    for (const Text& infinitive : infinitives) {
        if (infinitive.empty()) continue;
        E.Current_Word = infinitive;
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag <= 0) continue;
        if (E.Word_Class == 3) return true;
        Withdraw(E);
    }
    return false;
}

// A present person form in -mme or -tte of such a verb is the verb ("j\xE4\xE4mme"
// we stay, "teemme" we do), not the noun with a possessive suffix, which
// the later rules find first.
Flow Present_Of_Noun_Stem(Engine& E) {
    const Text word = E.Current_Word;
    // (Ours.) The second person singular in -t of such a verb as well ("tuo-t"
    // you bring, "j\xE4\xE4-t" you stay, "luo-t" you create; were "that",
    // "ices", "trust"): only through the verb of a stem of one syllable, as
    // the plural in -t of a noun ("ajat" times) shares the other stems.
    // A plural verb after the word makes it the noun's plural ("J\xE4\xE4t
    // ovat sulaneet").
    if (ends_with(word, "t") && !ends_one_of(word, " tte ") && Len(word) <= 5) {
        if (ends_one_of(LCase(next_word(E)), " vat v\xE4t ")) return Flow::Go_On;
        const Text stem = Left(word, Len(word) - 1);
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        if (!Verb_Of_Noun_Stem(E, stem, back)) return Flow::Go_On;
        E.Pending_Word = "you";
        return Flow::Finished;
    }
    if (!ends_one_of(word, " mme tte ")) return Flow::Go_On;
    const Text stem = Left(word, Len(word) - 3);
    E.Current_Word = stem;
    Look(E, 0, "");
    E.Current_Word = word;
    if (E.Found_Flag > 0) {
        // (Ours.) A stem that is a verb's present stem of the dictionary is
        // that verb's person form ("kysy-tte" you ask, "etsi-mme" we look
        // for), which the later rules read as another verb ("kyte\xE4",
        // "etsaa") or a noun ("keksi" biscuit, "kuori" shell).
        // (A stem that is also the infinitive of a verb in -tA, "p\xE4\xE4st\xE4",
        // "kutista", is first taken as the stem of the verb in -AA whose
        // infinitive has its vowel again: "p\xE4\xE4st\xE4-mme" of "p\xE4\xE4st\xE4\xE4".)
        if (E.Word_Class == 3) {
            const Text doubled = ends_one_of(stem, " a \xE4 ") ? stem + Right(stem, 1) : Text();
            Withdraw(E);
            for (const Text& verb : {doubled, stem}) {
                if (verb.empty()) continue;
                E.Current_Word = verb;
                Look(E, 0, "");
                E.Current_Word = word;
                if (E.Found_Flag <= 0) continue;
                if (E.Word_Class == 3) {
                    E.Pending_Word = ends_with(word, "mme") ? "we" : "you";
                    return Flow::Finished;
                }
                Withdraw(E);
            }
            return Flow::Go_On;
        }
        Withdraw(E);
    }
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    if (!Verb_Of_Noun_Stem(E, stem, back)) return Flow::Go_On;
    E.Pending_Word = ends_with(word, "mme") ? "we" : "you";
    return Flow::Finished;
}

// The weak grade of the consonants before a stem's last vowel ("virta" to
// "virra", "tapa" to "tava"); the stem itself where none applies.
Text Weak_Grade(const Text& stem) {
    static constexpr const char* Grades[][2] = {
        {"kk", "k"}, {"pp", "p"}, {"tt", "t"}, {"rt", "rr"}, {"lt", "ll"}, {"nt", "nn"},
        {"mp", "mm"}, {"nk", "ng"}, {"ht", "hd"}, {"p", "v"}, {"t", "d"},
    };
    const long n = Len(stem);
    if (n < 3 || !Vowel(stem[n - 1])) return stem;
    const Text head = Left(stem, n - 1);
    for (const auto& g : Grades)
        if (ends_with(head, g[0]) && (Len(g[0]) == 2 || !Vowel(head[Len(head) - 1]) || Vowel(head[Len(head) - 2])))
            return Left(head, Len(head) - Len(g[0])) + g[1] + Right(stem, 1);
    return stem;
}

// A word in -aa/-\xE4\xE4 right after the nominative that opens the sentence,
// before any verb, is the present of a verb in -ata/-\xE4t\xE4 where there is
// one ("Joki virtaa" flows, of "virrata"; "Mies tapaa" meets), not the
// partitive of the noun in -a that the later rules find ("virta" current).
Flow Present_After_Subject(Engine& E) {
    const Text word = E.Current_Word;
    if (!ends_one_of(word, " aa \xE4\xE4 ") || Len(word) < 5) return Flow::Go_On;
    // The subject: a noun, or a pronoun of the third person (coded "88").
    const bool subject =
        E.Class_Codes == "01" ||
        (E.Class_Codes == "88" && in_list(LCase(word_at(E, -2)), " h\xE4n se joku t\xE4m\xE4 tuo "));
    if (!subject || E.Output_Index != 2 || flag_before(E, 1) > 0 || !E.Previous_Pending_Word.empty())
        return Flow::Go_On;
    const Text a = Right(word, 1);
    const Text stem = Left(word, Len(word) - 1);
    const Text infinitive = Weak_Grade(stem) + "t" + a;
    E.Current_Word = infinitive;
    Look(E, 0, "");
    E.Current_Word = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    // The form stands as the verb's present stem does (a headword of its
    // own), so the rules after a pronoun give it the third person.
    E.Headword = word;
    return Flow::Finished;
}

// The infinitive in -aa/-\xE4\xE4 of a present stem in the weak grade
// ("kanna" to "kantaa", "lenn\xE4" to "lent\xE4\xE4"), looked up as a verb: true
// when one is found (the look-up's result stays).
bool Strong_Grade_Infinitive(Engine& E, const Text& stem, bool back, const Text& word) {
    static constexpr const char* Strong_Grades[][2] = {
        {"nn", "nt"}, {"mm", "mp"}, {"ll", "lt"}, {"rr", "rt"}, {"ng", "nk"}, {"hd", "ht"},
    };
    const long n = Len(stem);
    if (n < 4 || !Vowel(stem[n - 1])) return false;
    const Text head = Left(stem, n - 1);
    const Text a = back ? "a" : "\xE4";
    for (const auto& g : Strong_Grades) {
        if (!ends_with(head, g[0])) continue;
        E.Current_Word = Left(head, Len(head) - 2) + g[1] + Right(stem, 1) + a;
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag > 0 && E.Word_Class == 3) return true;
        if (E.Found_Flag > 0) Withdraw(E);
        return false;
    }
    return false;
}

// The conditional and its person ending, with the pronoun each gives.
constexpr Past_Person Conditional_Persons[] = {
    {"isimme", "we"}, {"isitte", "you"}, {"isivat", ""}, {"isiv\xE4t", ""},
    {"isin", "i"},    {"isit", "you"},   {"isi", ""},
};

// The infinitives that a conditional stem (the form less "isi" and its
// person ending) comes from, most likely first: the stem with the vowel of
// the infinitive ("sano-a", "luk-ea", "toim-ia"), a stem in -l, -n, -r with
// its consonant again ("tul-la", "men-n\xE4"), a stem in -a of a verb in -ata
// ("osa-ta", "halu-ta"), and the verbs whose stem changes before "isi":
// "sa-ada", "j\xE4-\xE4d\xE4", "vo-ida", "j-uo-da", "s-y\xF6-d\xE4", "v-ie-d\xE4", "k\xE4-yd\xE4"
// ("k\xE4v-isi"), "te-hd\xE4" ("tek-isi"), "n\xE4-hd\xE4".
std::vector<Text> Conditional_Infinitives(const Text& stem, bool back) {
    std::vector<Text> found;
    const long n = Len(stem);
    if (n < 1) return found;
    const Text a = back ? "a" : "\xE4";
    const char last = stem[n - 1];
    const Text head = Left(stem, n - 1);
    if (Vowel(last)) {
        found.push_back(stem + a);
        if (One_Syllable(stem)) {
            // A stem of one syllable: the long vowel or diphthong that "isi"
            // shortened, or "i" before the ending of the infinitive ("vo-ida").
            Text whole = stem + Text(1, last);
            if (last == 'o') whole = head + "uo";
            if (last == '\xF6') whole = head + "y\xF6";
            if (last == 'e') whole = head + "ie";
            found.push_back(whole + "d" + a);
            found.push_back(stem + "id" + a);
        } else if (last == 'a' || last == '\xE4') {
            found.push_back(stem + "t" + a);
            found.push_back(head + "t" + a);
            // (The strong grade of a verb in -ata before "isi": "lupa-isi" of
            // "luvata", "kohta-isi" of "kohdata", "tapa-isi" of "tavata"; the
            // later rules read a noun with "-si", "your permit".)
            if (const Text weak = Weak_Grade(stem); weak != stem) found.push_back(weak + "t" + a);
        }
    } else {
        found.push_back(stem + "e" + a);
        // A stem in -s: a verb in -sta ("pes-t\xE4", "nous-ta"; before the
        // rare "pesi\xE4"), or one in -ita whose "s" the conditional adds
        // ("tarvits-isi" of "tarvita").
        if (last == 's') {
            found.push_back(stem + "t" + a);
            found.push_back(head + a);
        }
        found.push_back(stem + "i" + a);
        if (last == 'l' || last == 'n' || last == 'r') found.push_back(stem + Text(1, last) + a);
        if (last == 'v' && n <= 3) found.push_back(head + "yd" + a);
        if (last == 'k' && n <= 3) found.push_back(head + "hd" + a);
    }
    return found;
}

// A conditional person form ("sanoisin", "tekisi", "saisimme", "j\xE4isiv\xE4t")
// of a verb of the dictionary is that verb with "would" (and the person's
// pronoun). The later rules cut the same letters as the past of a verb in
// -ta ("sano-i-si" as "sanoita"), as a case of a noun ("sa-isi" as "sala",
// "tek-isi" as "teko") or leave the plural persons untranslated.
Flow Conditional_Person_Forms(Engine& E) {
    const Text word = E.Current_Word;
    if (Len(word) < 5) return Flow::Go_On;
    for (const Past_Person& p : Conditional_Persons) {
        const std::string_view ending = p.ending;
        if (!ends_with(word, ending)) continue;
        const Text stem = Left(word, Len(word) - Len(ending));
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        const Text a = back ? "a" : "\xE4";
        // A verb of the dictionary, withdrawn at once.
        const auto verb = [&](const Text& infinitive) {
            E.Current_Word = infinitive;
            Look(E, 0, "");
            E.Current_Word = word;
            if (E.Found_Flag <= 0) return false;
            const bool found = E.Word_Class == 3;
            Withdraw(E);
            return found;
        };
        // The same letters are the past of a verb in -ista ("huokais-i",
        // "l\xE4p\xE4is-it"): the later rules read it.
        if (verb(stem + "ist" + a)) return Flow::Go_On;
        for (const Text& infinitive : Conditional_Infinitives(stem, back)) {
            // Nor is a stem in -i the conditional's where a verb in -ita
            // takes the letters as its past ("h\xE4vi-si" of "h\xE4vit\xE4", not
            // "h\xE4vi\xE4"; "toimi-si" is left as it was).
            if (infinitive == stem + "i" + a && verb(stem + "it" + a)) continue;
            E.Current_Word = infinitive;
            Look(E, 0, "");
            E.Current_Word = word;
            if (E.Found_Flag <= 0) continue;
            if (E.Word_Class != 3) {
                Withdraw(E);
                continue;
            }
            E.Pending_Word = *p.pronoun ? Text(p.pronoun) + " would" : Text("would");
            return Flow::Finished;
        }
        return Flow::Go_On;
    }
    return Flow::Go_On;
}

// The same verb's "can" ("osata", "voida") is "could" in the conditional:
// the slot gives the pronoun and "could" ("osaisit" you could), and Pending
// is emptied.
void Could_For_Can(Engine& E) {
    if (E.Found_Flag <= 0 || slot(E) != "can") return;
    // (After the negation verb its own rule makes "would not".)
    if (E.code_tail("78") || in_list(previous_word(E), " ei en et emme ette eiv\xE4t ")) return;
    const Text pronoun = ends_with(E.Pending_Word, " would") ? Left(E.Pending_Word, Len(E.Pending_Word) - 6) : Text();
    slot(E) = pronoun.empty() ? Text("could") : pronoun + " could";
    E.Pending_Word.clear();
    E.Word_Class = 8;
}

// A conditional person form with the question clitic "-ko"/"-k\xF6"
// ("tekisittek\xF6" would you do, "osaisitko" could you, "tekisik\xF6" would
// ... do, "osaisivatko" could they) is the question of that conditional:
// "would" and the pronoun of the first and second persons before the verb
// (the pronoun written after the word is the same one, and is passed over),
// and of the third persons where their pronoun follows ("tekisikö hän"
// would he do; a noun subject is left to the question rules). The question
// rules had no row for
// "-isittek\xF6" nor "-isiv\xE4tk\xF6" and took "osaisitko" as "would you can".
Flow Conditional_Question(Engine& E) {
    const Text word = E.Current_Word;
    if (Len(word) < 7 || !ends_one_of(word, " ko k\xF6 ")) return Flow::Go_On;
    const Text rest = Left(word, Len(word) - 2);
    bool conditional = false;
    for (const Past_Person& p : Conditional_Persons) conditional = conditional || ends_with(rest, p.ending);
    if (!conditional) return Flow::Go_On;
    E.Current_Word = rest;
    const Flow found = Conditional_Person_Forms(E);
    E.Current_Word = word;
    if (found != Flow::Finished || E.Found_Flag <= 0) return Flow::Go_On;
    Text pronoun = ends_with(E.Pending_Word, " would") ? Left(E.Pending_Word, Len(E.Pending_Word) - 6) : Text();
    const Text next = LCase(next_word(E));
    // The third persons before their pronoun: "would he", "would they".
    if (pronoun.empty()) {
        if (ends_with(rest, "isi") && in_list(next, " h\xE4n se ")) pronoun = next == "se" ? "it" : "he";
        if (ends_with(rest, "t") && in_list(next, " he ne ")) pronoun = "they";
        if (pronoun.empty()) {
            Withdraw(E);
            E.Pending_Word.clear();
            return Flow::Go_On;
        }
    }
    // ("-isin", "-isit" and "-isimme" of other verbs are the question rules'.)
    const bool can = slot(E) == "can";
    if (!can && (ends_with(rest, "isin") || ends_with(rest, "isit") || ends_with(rest, "isimme"))) {
        Withdraw(E);
        E.Pending_Word.clear();
        return Flow::Go_On;
    }
    E.Pending_Word.clear();
    if (pronoun == "i") pronoun = "I";
    slot(E) = can ? "could " + pronoun : "would " + pronoun + " " + slot(E);
    E.Word_Class = 8;
    if (in_list(next, " min\xE4 sin\xE4 me te h\xE4n se he ne ")) E.Source_Index += 2;
    return Flow::Finished;
}

// A partitive with the possessive suffix of the first or second person
// ("nime\xE4-ni", "kielt\xE4-ni", "p\xE4\xE4t\xE4-si", "syyt\xE4-mme") is the noun with
// "my", "your" or "our" where the program's own partitive of a noun of the
// dictionary is the word less its suffix; the later rules cut the same
// letters as a verb ("kielt\xE4\xE4"), as another noun ("nide" of "nime\xE4") or
// as a pronoun.
Flow Partitive_With_Suffix(Engine& E) {
    const Text word = E.Current_Word;
    if (Len(word) < 6) return Flow::Go_On;
    struct Suffix {
        const char* ending;
        const char* possessor;
    };
    static constexpr Suffix Suffixes[] = {{"mme", "our"}, {"nne", "your"}, {"ni", "my"}, {"si", "your"}};
    for (const Suffix& s : Suffixes) {
        if (!ends_with(word, s.ending)) continue;
        const Text partitive = Left(word, Len(word) - Len(s.ending));
        const char last = partitive.back();
        if (last != 'a' && last != '\xE4') return Flow::Go_On;
        // Letters that are a headword of their own are read as that word
        // with the suffix ("valinta-si" your choice, not of "valin"; "osaa-mme"
        // we can).
        if (Is_Key_Held(E, partitive, nullptr)) return Flow::Go_On;
        // Nor is a present stem in -aa of a verb in -ata with its person
        // ending ("osaa-mme" we can).
        if (ends_with(partitive, Right(partitive, 1) + Right(partitive, 1))) {
            E.Current_Word = Left(partitive, Len(partitive) - 1) + "t" + Right(partitive, 1);
            Look(E, 0, "");
            E.Current_Word = word;
            const bool verb = E.Found_Flag > 0 && E.Word_Class == 3;
            Withdraw(E);
            if (verb) return Flow::Go_On;
        }
        Text noun;
        if (!Noun_Of_Partitive(E, partitive, &noun)) return Flow::Go_On;
        if (!Noun_Look_Up(E, noun)) return Flow::Go_On;
        E.Pending_Word = s.possessor;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Whether a stem in -e is the present stem of a verb of the dictionary (its
// first person plural is the stem with "-mme"): the stem itself as a verb
// (the dictionary keeps the present stems: "tule", "mene", "pese"), or the
// infinitive in -ea, -hda or -tea it comes from ("n\xE4e" n\xE4hd\xE4, "l\xE4hde"
// l\xE4hte\xE4). (An infinitive in -lla is no test: "kiell\xE4" is the present stem
// of "kielt\xE4\xE4".) The look-ups are withdrawn.
bool Verb_Of_E_Stem(Engine& E, const Text& stem, bool back) {
    const Text a = back ? "a" : "\xE4";
    const Text head = Left(stem, Len(stem) - 1);
    std::vector<Text> verbs = {stem, head + "e" + a, head + "hd" + a};
    if (ends_with(head, "d")) verbs.push_back(Left(head, Len(head) - 1) + "te" + a);
    const Text word = E.Current_Word;
    for (const Text& v : verbs) {
        E.Current_Word = v;
        Look(E, 0, "");
        E.Current_Word = word;
        const bool verb = E.Found_Flag > 0 && E.Word_Class == 3;
        Withdraw(E);
        if (verb) return true;
    }
    return false;
}

// The first and second persons plural of the possessive on the stem in -e
// of a noun ("kiele-mme" our language, "miele-nne" your mind, "perhee-mme"
// our family): the noun with "our" or "your", where the program's own
// genitive of the noun is that stem with "n" and, for "-mme", no verb has
// that present stem ("tule-mme" we come, "l\xE4hde-mme" we leave). The later
// rules read such a form as a verb ("kiell\xE4", "miell\xE4") or another word.
Flow Plural_Suffix_On_E_Stem(Engine& E) {
    const Text word = E.Current_Word;
    const bool our = ends_with(word, "emme");
    if ((!our && !ends_with(word, "enne")) || Len(word) < 7) return Flow::Go_On;
    const Text stem = Left(word, Len(word) - 3);
    Text noun;
    if (!Noun_Before_Suffix(E, stem, &noun)) return Flow::Go_On;
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    if (our && Verb_Of_E_Stem(E, stem, back)) return Flow::Go_On;
    if (!Noun_Look_Up(E, noun)) return Flow::Go_On;
    E.Pending_Word = our ? "our" : "your";
    return Flow::Finished;
}

}  // namespace

// Rule of our own. The present third person of a verb whose present stem
// ends in -e after a consonant ("p\xE4\xE4se-e", "pimene-e", "kohtele-e") is that
// verb: the infinitive in -ea or -ita where the stem is of one, the word
// less its last "e" as a verb headword (the dictionary keeps the present
// stems), else the infinitive the stem comes from: of -see the
// verb in -sta ("hai-see" haista), of -nee the verb in -ta after the stem's
// weak grade ("vanhe-nee" vanheta, "l\xE4mpe-nee" l\xE4mmet\xE4, "rohke-nee"
// rohjeta), of -lee the verb in -lla after the weak grade ("kohte-lee"
// kohdella). The later rules read the letters as a causative in -staa or
// -nt\xE4\xE4 ("p\xE4\xE4st\xE4\xE4" let, "piment\xE4\xE4" darken), a potential ("vaikea"), or
// another verb ("kohella").
Flow Present_Third_Person_In_Ee(Engine& E) {
    const Text word = E.Current_Word;
    const long n = Len(word);
    if (n < 5 || !ends_with(word, "ee") || Vowel(word[static_cast<size_t>(n - 3)])) return Flow::Go_On;
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    const Text a = back ? "a" : "\xE4";
    const Text stem = Left(word, n - 3);
    const Text c = Mid(word, n - 2, 1);
    // (First the infinitives that are the dictionary's headwords of such a
    // stem: of -ea, "luke-e" lukea, and of -ita, "lukitse-e" lukita.)
    std::vector<Text> verbs = {Left(word, n - 1) + a};
    if (ends_with(word, "itsee")) verbs.push_back(Left(word, n - 4) + "t" + a);
    verbs.push_back(Left(word, n - 1));
    if (Vowel(stem.back())) {
        const Text weak = Weak_Grade(stem);
        if (c == "s") verbs.push_back(stem + "st" + a);
        if (c == "n" && stem.back() == 'e') {
            verbs.push_back(weak + "t" + a);
            // (A single k of the strong grade: dropped after a vowel, j after
            // l, r or h: "vaike" vaie-, "tarke" tarje-.)
            const long m = Len(stem);
            if (m >= 4 && stem[static_cast<size_t>(m - 2)] == 'k') {
                const char before = stem[static_cast<size_t>(m - 3)];
                if (Vowel(before)) verbs.push_back(Left(stem, m - 2) + "et" + a);
                else if (InStr("lrh", Text(1, before)) > 0) verbs.push_back(Left(stem, m - 2) + "jet" + a);
            }
        }
        if (c == "l" && weak != stem) verbs.push_back(weak + "ll" + a);
    }
    for (const Text& v : verbs) {
        E.Current_Word = v;
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag <= 0) continue;
        if (E.Word_Class == 3) {
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// The person-form rules of this stage, in their order.
Flow Stage1_Person_Forms(Engine& E, Stage1_Call&) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    KV_RUN(Present_Of_Noun_Stem(E));
    KV_RUN(Present_After_Subject(E));
    KV_RUN(Conditional_Question(E));
    if (Conditional_Person_Forms(E) == Flow::Finished) {
        Could_For_Can(E);
        return Flow::Finished;
    }
    KV_RUN(Partitive_With_Suffix(E));
    KV_RUN(Plural_Suffix_On_E_Stem(E));
    KV_RUN(Present_Third_Person_In_Ee(E));
    return Past_Person_Form(E);
}

// The present stem in -e of a past stem ending in a consonant, or in -A of
// one ending in "o", is a verb of the dictionary.
bool Past_Of_E_Stem(Engine& E, const Text& past) {
    const long n = Len(past);
    if (n < 3) return false;
    const char last = past[n - 1];
    const bool back = InStr(past, "a") > 0 || InStr(past, "o") > 0 || InStr(past, "u") > 0;
    Text stem;
    if (!Vowel(last)) stem = past + "e";
    else if (last == 'o' || last == '\xF6') stem = Left(past, n - 1) + (back ? "a" : "\xE4");
    else return false;
    const Text word = E.Current_Word;
    E.Current_Word = stem;
    Look(E, 0, "");
    E.Current_Word = word;
    if (E.Found_Flag <= 0) return false;
    const bool verb = E.Word_Class == 3;
    Withdraw(E);
    return verb;
}

// A past person form ("sanoin", "synnyimme", "pesit", "s\xF6imme", "teimme")
// whose present stem is a verb of the dictionary is that verb's past, with
// its pronoun. The later rules cut the same endings and take the first word
// of any class they find: a present stem taken for a genitive ("synnyin"),
// the present for the past ("yÃ¶vyimme"), or another word ("s\xF6imme" sata,
// "joimme" jota, "pesin" pesi\xE4, "teimme" te).
Flow Past_Person_Form(Engine& E) {
    const Text word = E.Current_Word;
    if (ends_one_of(word, " iin ")) return Flow::Go_On;
    for (const Past_Person& p : Past_Persons) {
        const std::string_view ending = p.ending;
        if (!ends_with(word, ending) || Len(word) < Len(ending) + 2) continue;
        const Text past = Left(word, Len(word) - Len(ending));
        const bool plural = Len(ending) == 4 && ending.back() == 't';
        // (Only the word as written: the look-up probes other words with
        // "-vat" added, "vuosi" as "vuosivat".)
        if (plural && (!ends_with(past, "s") || LCase(word_at(E, 0)) != word)) return Flow::Go_On;
        // (Ours.) A longer word in -i is the third person past of a verb
        // whose present stem in -e the dictionary holds ("pes-i" of "pese",
        // "kohtel-i" of "kohtele", "vaiken-i" of "vaikene", "pur-i" of
        // "pure"), or in -A after the past's "o" ("kaivo-i" of "kaiva"),
        // where no headword holds the word; the later rules read another
        // word ("kohella", "vaikea", "kaivata"). ("juoks-i" is left to the
        // later rules, which give "juosta".)
        const bool e_stem = !*p.pronoun && !plural && !ends_with(past, "ks") && Past_Of_E_Stem(E, past);
        if (!*p.pronoun && !plural && !e_stem && !One_Syllable(past)) return Flow::Go_On;
        // A present stem in -i takes the same endings ("voi-t" you can,
        // "etsi-n"): the later rules read the present.
        E.Current_Word = past + "i";
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag > 0) {
            // The form with "i" may itself be a past that the look-up finds
            // as its verb ("ajoi" of "ajaa"): only a verb whose infinitive
            // begins with it ("voi" of "voida") has that present stem.
            const bool present = E.Word_Class == 3 && begins_with(LCase(E.Headword), past + "i");
            Withdraw(E);
            if (present) return Flow::Go_On;
        }
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        for (const Text& stem : Present_Stems(past, back)) {
            E.Current_Word = stem;
            Look(E, 0, "");
            E.Current_Word = word;
            // A present stem in -a that the past's "o" stands for and that is
            // no headword of its own ("aja" of "ajoin") is found through the
            // infinitive as well; other unknown stems are none ("purka" of
            // the plural "purkit").
            const bool unknown = E.Found_Flag <= 0;
            const bool of_o = Len(past) > 2 && (past.back() == 'o' || past.back() == '\xF6') &&
                              stem == Left(past, Len(past) - 1) + (back ? "a" : "\xE4");
            if (unknown && !of_o) continue;
            if (E.Found_Flag <= 0 || E.Word_Class != 3) {
                if (!unknown) Withdraw(E);
                // A present stem that is also a noun ("maksa" liver of
                // "maksoin") is found through the infinitive ("maksaa").
                if (!Vowel(stem.back())) continue;
                E.Current_Word = stem + (back ? "a" : "\xE4");
                Look(E, 0, "");
                E.Current_Word = word;
                if (E.Found_Flag <= 0 || E.Word_Class != 3) {
                    if (E.Found_Flag > 0) Withdraw(E);
                    // A past stem in -o of a verb whose present stem has the
                    // weak grade ("kanno-i" of "kantaa"): the infinitive in
                    // the strong grade.
                    if (!Strong_Grade_Infinitive(E, stem, back, word)) continue;
                }
            }
            E.Verb_Form_Code = 1;
            if (*p.pronoun) E.Pending_Word = p.pronoun;
            // "be born" after "we" and "you" is "were born" (the past that
            // the verb form gives takes the number of the previous word).
            if (all(Text(p.pronoun) != "i", begins_with(slot(E), "be "))) {
                DO(slot(E) = "were " + Mid(slot(E), 4));
                E.Verb_Form_Code = 0;
            }
            return Flow::Finished;
        }
        return Flow::Go_On;
    }
    return Flow::Go_On;
}

}  // namespace kv::analysis
