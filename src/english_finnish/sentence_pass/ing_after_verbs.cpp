// Sentence pass, an English -ing form after a verb of liking or of the
// senses: the case the liking verb governs on the verbal noun that has an
// object ("Pid\xE4n kirjojen lukemisesta"), and the present participle of
// what is heard or seen being done ("N\xE4in h\xE4nen l\xE4htev\xE4n").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The English verbs of liking and of the senses, looked for in the source
// first (one search for both rules).
constexpr Literal_Words Liking_And_Sensing_Words =
    " like likes liked love loves loved hate hates hated enjoy enjoys enjoyed "
    "hear hears heard see sees saw seen watch watched watches feel felt ";

// The beginnings of the forms of the Finnish liking verbs, and whether the
// verb governs the elative (pit\xE4\xE4, nauttia) or the partitive
// (rakastaa, vihata, inhota).
struct Liking_Verb {
    std::string_view beginning;
    bool elative;
};
constexpr Liking_Verb Liking_Verbs[] = {
    {"pid\xE4", true}, {"pit\xE4", true}, {"pidi", true}, {"piti", true}, {"naut", true},
    {"rakast", false}, {"viha", false}, {"inho", false},
};

// The beginnings of the forms of the Finnish verbs of the senses
// (kuulla, n\xE4hd\xE4, katsella, tuntea).
constexpr std::string_view Sensing_Verbs[] = {"kuul", "n\xE4i", "n\xE4" "e", "n\xE4k", "n\xE4h", "katsel", "katso", "tun"};

// The personal pronouns as objects and their genitives.
struct Sensed_Pronoun {
    std::string_view from, to;
};
constexpr Sensed_Pronoun Sensed_Pronoun_Genitives[] = {
    {"minut", "minun"}, {"minua", "minun"}, {"sinut", "sinun"}, {"sinua", "sinun"},
    {"h\xE4net", "h\xE4nen"}, {"h\xE4nt\xE4", "h\xE4nen"}, {"meid\xE4t", "meid\xE4n"},
    {"meit\xE4", "meid\xE4n"}, {"teid\xE4t", "teid\xE4n"}, {"teit\xE4", "teid\xE4n"},
    {"heid\xE4t", "heid\xE4n"}, {"heit\xE4", "heid\xE4n"},
};

// The last blank-delimited word of a text, lower-cased.
Text Last_Word_Lower(const Text& s) {
    const Text t = LCase(Trim(s));
    return Mid(t, InStrRev(t, " ") + 1);
}

// Whether a word has a back vowel (a, o, u): its endings take a, not \xE4.
bool Back_Harmony(const Text& word) {
    for (char c : word)
        if (c == 'a' || c == 'o' || c == 'u') return true;
    return false;
}

// Whether the last word of slot q begins as one of the forms of a verb.
template <class Row, size_t N, class Get>
const Row* Verb_Row_Of(Engine& E, long q, const Row (&rows)[N], Get beginning) {
    Text word;
    DO(word = Last_Word_Lower(E.slot(q)));
    for (const Row& row : rows)
        if (Left(word, static_cast<long>(beginning(row).size())) == beginning(row)) return &row;
    return nullptr;
}

}  // namespace

void Liked_And_Sensed_Action_Rules(Engine& E) {
    if (!Source_Word_In(E, Liking_And_Sensing_Words)) return;
    Liked_Action_Rule(E);
    Sensed_Action_Rule(E);
}

void Liked_Action_Rule(Engine& E) {
    // Rule 76f. A liking verb, the object of an -ing form in the genitive and
    // the verbal noun in the genitive "-misen" (the noun before a noun took
    // it): the verbal noun takes the verb's own case, the elative after
    // "pit\xE4\xE4" and "nauttia" ("Pid\xE4n television katsomisesta"), the
    // partitive after "rakastaa" and "vihata" ("Rakastan kirjojen
    // lukemista"). At most three genitive words stand between.
    // (The caller found a verb of liking or of the senses in the source;
    // the Finnish verb is tested below.)
    const long end = pass_end(E);
    for (long q = 3; q <= end; q += 2) {
        // The slot may hold the object and the noun together ("TV:n
        // katsomisen"), a comma the later passes take away after them.
        Text slot;
        DO(slot = E.slot(q));
        long stop = Len(slot);
        while (stop > 0 && InStr(",.", Mid(slot, stop, 1)) > 0) --stop;
        const long start = InStrRev(Left(slot, stop), " ") + 1;
        const Text noun = Mid(slot, start, stop - start + 1);
        if (!ends_with(noun, "misen")) continue;
        // The words before it: the genitive object, then the verb.
        long genitives = start > 1 ? 1 : 0;
        long p = q - 2;
        const Liking_Verb* verb = nullptr;
        for (; p >= 1 && p > q - 10; p -= 2) {
            if (!WHEN(E.slot(p + 1) == " ")) break;
            Text words;
            DO(words = Trim(E.slot(p)));
            if (words.empty()) continue;
            verb = Verb_Row_Of(E, p, Liking_Verbs, [](const Liking_Verb& r) { return r.beginning; });
            if (verb != nullptr || !ends_with(words, "n")) break;
            ++genitives;
        }
        if (verb == nullptr || genitives == 0) continue;
        const Text stem = Left(noun, Len(noun) - 5);
        const Text a = Back_Harmony(LCase(stem)) ? "a" : "\xE4";
        DO(E.slot(q) = Left(slot, start - 1) + stem + (verb->elative ? "misest" + a : "mist" + a) + Mid(slot, stop + 1));
    }
}

void Sensed_Action_Rule(Engine& E) {
    // Rule 76g. A verb of the senses, the one seen or heard in the genitive
    // and the third infinitive's "-mAssA" of what they do ("N\xE4in h\xE4nen
    // l\xE4htem\xE4ss\xE4"): the present participle in the genitive, whose stem
    // the third infinitive shares ("N\xE4in h\xE4nen l\xE4htev\xE4n", "Kuulin
    // Tomin laulavan").
    const long end = pass_end(E);
    for (long q = 5; q <= end; q += 2) {
        Text action;
        DO(action = E.slot(q));
        if (InStr(action, " ") > 0 || !WHEN(all(E.slot(q - 1) == " ", E.slot(q - 3) == " "))) continue;
        long cut = 0;
        if (ends_with(action, "massa") || ends_with(action, "m\xE4ss\xE4")) cut = 5;
        else if (ends_with(action, "minen")) cut = 5;
        if (cut == 0 || Len(action) < 8) continue;
        if (Verb_Row_Of(E, q - 4, Sensing_Verbs, [](std::string_view r) { return r; }) == nullptr) continue;
        // The one seen or heard: a genitive, or a personal pronoun the
        // look-up gave as the object, which takes its genitive.
        Text who;
        DO(who = LCase(E.slot(q - 2)));
        const Sensed_Pronoun* pronoun = nullptr;
        for (const Sensed_Pronoun& row : Sensed_Pronoun_Genitives)
            if (who == row.from) pronoun = &row;
        if (pronoun == nullptr && (!ends_with(who, "n") || InStr(who, " ") > 0)) continue;
        const Text stem = Left(action, Len(action) - cut);
        if (pronoun != nullptr) DO(E.slot(q - 2) = Text(pronoun->to));
        DO(E.slot(q) = stem + (Back_Harmony(LCase(stem)) ? "van" : "v\xE4n"));
    }
}

void Existential_Action_Rule(Engine& E) {
    // Rule 76h. "There is" or "there's", one who or which (a noun, "someone")
    // and an -ing form ("There is a dog barking"): the look-up gives "On
    // koira haukkumassa"; the one is the subject and the verb its present
    // ("Koira haukkuu", "Joku odottaa ulkona"), built on the stem that the
    // third infinitive or the verbal noun shows: the stem's last vowel
    // doubled, or kept after a long vowel or a diphthong ("Joku juo").
    // (The look-up of the phrase "there is" writes over its tokens: the
    // sentence itself is read.)
    if (E.Source_Count < 7) return;
    {
        const Text& first = E.token(1);
        if (Len(first) != 5 || (first[0] != 'T' && first[0] != 't') || LCase(first) != "there") return;
    }
    Text sentence;
    DO(sentence = LCase(Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()))));
    if (Left(sentence, 9) != "there is " && Left(sentence, 8) != "there's ") return;
    const long end = pass_end(E);
    if (end < 5 || !WHEN(all(lower_in(E, 1, " on "), E.slot(2) == " ", E.slot(4) == " "))) return;
    Text one, action;
    DO(one = E.slot(3));
    DO(action = E.slot(5));
    if (InStr(one, " ") > 0 || InStr(action, " ") > 0 || one.empty()) return;
    if (WHEN(E.mark_at(3) == "pl") || lower_in(E, 3, " ei mit\xE4\xE4n ")) return;
    long cut = 0;
    if (ends_with(action, "massa") || ends_with(action, "m\xE4ss\xE4") || ends_with(action, "minen")) cut = 5;
    if (cut == 0 || Len(action) < 8) return;
    const Text stem = Left(action, Len(action) - cut);
    const Text last = Right(stem, 1), before = Mid(stem, Len(stem) - 1, 1);
    constexpr std::string_view vowels = "aeiouy\xE4\xF6";
    if (vowels.find(last[0]) == std::string_view::npos) return;
    const bool long_end = vowels.find(before[0]) != std::string_view::npos;
    DO(E.slot(1) = UCase(Left(one, 1)) + Mid(one, 2));
    DO(E.slot(3) = long_end ? stem : stem + last);
    DO(E.slot(5).clear());
    DO(E.slot(4).clear());
}

namespace {

// The subject pronouns and the negation verb in their person.
struct Just_Person {
    std::string_view pronoun, negation;
    bool dropped;  // the first and second persons leave the pronoun out
};
constexpr Just_Person Just_Persons[] = {
    {"min\xE4", "en", true}, {"sin\xE4", "et", true}, {"me", "emme", true},
    {"te", "ette", true},     {"h\xE4n", "ei", false}, {"he", "eiv\xE4t", false},
    {"they", "eiv\xE4t", false},
};

}  // namespace

void Just_Cannot_Rule(Engine& E) {
    // Rule 76i. "just" or "simply" between a subject pronoun and "cannot":
    // the look-up leaves the pronoun, the adverb and "ei" with the verb
    // ("Min\xE4 juuri ei voi"); the negation verb takes the pronoun's person and comes
    // first, the adverb "vain" after it ("En vain voi tehd\xE4 sit\xE4",
    // "H\xE4n ei vain voi").
    if (!WHEN(all(E.Source_Count >= 7, in_list(LCase(E.token(3)), " just simply "),
                  LCase(E.token(5)) == "cannot")))
        return;
    if (pass_end(E) < 5 || !WHEN(all(E.slot(2) == " ", E.slot(4) == " ", begins_with(E.slot(5), "ei "),
                                     lower_in(E, 3, " juuri vain yksinkertaisesti "))))
        return;
    Text pronoun;
    DO(pronoun = LCase(E.slot(1)));
    const Just_Person* person = nullptr;
    for (const Just_Person& row : Just_Persons)
        if (pronoun == row.pronoun) person = &row;
    if (person == nullptr) return;
    const Text adverb = LCase(E.token(3)) == "just" ? Text("vain") : Text("yksinkertaisesti");
    const Text negation(person->negation);
    Text verb;
    DO(verb = Mid(E.slot(5), 4));
    if (person->dropped) {
        DO(E.slot(1) = UCase(Left(negation, 1)) + Mid(negation, 2));
        DO(E.slot(3) = adverb);
    } else {
        DO(E.slot(3) = negation);
        verb = adverb + " " + verb;
    }
    DO(E.slot(5) = verb);
}

namespace {

// A past participle of the perfect ("pystynyt", "tullut", "pystyneet") in
// the number of the subject; another word unchanged.
Text Participle_In_Number(const Text& word, bool plural) {
    const Text tail = Right(word, 4);
    if (!plural && in_list(tail, " neet leet reet seet ")) {
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        return Left(word, Len(word) - 3) + (back ? "ut" : "yt");
    }
    if (plural && in_list(Right(word, 3), " nut nyt lut lyt rut ryt sut syt ")) return Left(word, Len(word) - 2) + "eet";
    return word;
}

}  // namespace

void Negation_Person_Rule(Engine& E) {
    // Rule 76j. A subject pronoun that the look-up gave a word of its own,
    // before a slot that opens with a negation verb of another person
    // ("Min\xE4 eiv\xE4t todellakaan pid\xE4", "Me ei vain voi": an adverb
    // stood between the pronoun and its auxiliary): the negation verb takes
    // the pronoun's person and the first and second persons drop the
    // pronoun ("En todellakaan pid\xE4 siit\xE4", "Emme vain voi odottaa");
    // the participle after "ole" takes its number ("En ole vain pystynyt").
    if (pass_end(E) < 3 || !WHEN(all(E.code_at(1) == "29", E.slot(2) == " "))) return;
    Text slot;
    DO(slot = E.slot(3));
    const long blank = InStr(slot, " ");
    const Text first = blank > 0 ? Left(slot, blank - 1) : slot;
    if (!in_list(first, " ei eiv\xE4t ")) return;
    Text pronoun;
    DO(pronoun = LCase(E.slot(1)));
    const Just_Person* person = nullptr;
    for (const Just_Person& row : Just_Persons)
        if (pronoun == row.pronoun) person = &row;
    if (person == nullptr || first == person->negation) return;
    const bool plural = in_list(pronoun, " me te he they ");
    Text rest = blank > 0 ? Mid(slot, blank) : Text();
    // (The participle may follow the adverb after "ole": "ole vain pystynyt".)
    const long ole = InStr(rest + " ", " ole ");
    for (long from = ole + 5, words = 0; ole > 0 && words < 2 && from <= Len(rest); ++words) {
        const long word_end = InStr(from, rest + " ", " ");
        const Text word = Mid(rest, from, word_end - from);
        const Text in_number = Participle_In_Number(word, plural);
        rest = Left(rest, from - 1) + in_number + Mid(rest, word_end);
        if (in_number != word) break;
        from = word_end + 1;
    }
    const Text negation(person->negation);
    if (person->dropped) {
        DO(E.slot(1) = UCase(Left(negation, 1)) + Mid(negation, 2) + rest);
        DO(E.slot(2) = "");
        DO(E.slot(3) = "");
    } else {
        DO(E.slot(3) = negation + rest);
    }
}

}  // namespace kv::sentence_pass
