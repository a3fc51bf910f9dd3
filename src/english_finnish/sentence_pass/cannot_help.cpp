// "can't help" or "couldn't help" and a verb, with or without "but", and
// "could not but" and a verb: Finnish says one cannot be without doing it,
// "olla" and the verb's abessive in -matta or -m\xE4tt\xE4 ("H\xE4n ei voinut
// olla hymyilem\xE4tt\xE4", "H\xE4n ei voi olla itkem\xE4tt\xE4"); the look-up gives "auttaa"
// for "help" and a noun or the -massa form for the verb.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Cannot_Help_Words = " help but ";

// The nouns the look-up gives for the verbs of laughing and crying after
// "but", and the stems of their verbs.
struct Noun_Verb {
    const char* noun;
    const char* stem;
};
constexpr Noun_Verb Verb_Of_Noun[] = {{"itku", "itke"}, {"nauru", "naura"}, {"hymy", "hymyile"}};

// The verb of slot v, as the look-up left it, in its -matta form; empty
// where it is none the rule knows.
Text Abessive_Of(Engine& E, long v) {
    Text word;
    DO(word = LCase(E.slot(v)));
    const long n = Len(word);
    for (const Noun_Verb& row : Verb_Of_Noun)
        if (word == row.noun) {
            const Text stem = row.stem;
            return stem + (stem.find_first_of("aou") != Text::npos ? "matta" : "m\xE4tt\xE4");
        }
    for (std::string_view ending : {std::string_view("massa"), std::string_view("m\xE4ss\xE4"), std::string_view("mista"),
                                    std::string_view("mist\xE4"), std::string_view("minen")})
        if (n > 7 && ends_with(word, ending)) {
            const Text stem = Left(word, n - 5);
            return stem + (stem.find_first_of("aou") != Text::npos ? "matta" : "m\xE4tt\xE4");
        }
    if (!WHEN(E.code_at(v) == "03")) return Text();
    E.Slot_Tail.clear();
    split_first_blank(E, v);
    Text vowel;
    const Text stem = Ma_Form_Stem(E, v, vowel);
    const Text tail = E.Slot_Tail;
    E.Slot_Tail.clear();
    if (stem.empty()) {
        DO(E.slot(v) += tail);
        return Text();
    }
    return stem + "m" + vowel + "tt" + vowel + tail;
}

}  // namespace

void Cannot_Help_Rule(Engine& E) {
    // Rule 140. The negated "voida" in one slot, "auttaa", then the verb,
    // or ", mutta" (or "vaan") and the verb.
    if (!Source_Word_In(E, Cannot_Help_Words)) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text modal;
        DO(modal = LCase(E.slot(p)));
        const long blank = InStrRev(modal, " ");
        if (blank == 0 || !in_list(Mid(modal, blank + 1), " voi voinut voineet ") ||
            !in_list(Left(modal, blank - 1), " en et ei emme ette eiv\xE4t "))
            continue;
        long help = 0;
        long v = p + 2;
        if (WHEN(all(E.slot(p + 1) == " ", lower_in(E, p + 2, " auttaa ")))) {
            help = p + 2;
            v = p + 4;
        }
        // (", mutta" or ", vaan" of "but"; without "help" only "but" after it.)
        long but = 0;
        if (v <= end && WHEN(lower_in(E, v, " mutta vaan "))) {
            but = v;
            v += 2;
        }
        if (v > end || (help == 0 && but == 0) || !WHEN(E.slot(v - 1) == " ")) continue;
        const Text abessive = Abessive_Of(E, v);
        if (abessive.empty()) return;
        if (but > 0) {
            DO(E.slot(but).clear());
            DO(E.set_code_at(but, "88"));
            DO(E.slot(but - 1) = " ");
            DO(E.slot(but + 1).clear());
        }
        if (help > 0) {
            DO(E.slot(help) = "olla");
            DO(E.set_code_at(help, "88"));
            DO(E.slot(v) = abessive);
        } else {
            DO(E.slot(v) = "olla " + abessive);
        }
        DO(E.set_code_at(v, "88"));
        DO(E.set_mark_at(v, "  "));
        return;
    }
}

}  // namespace kv::sentence_pass
