// Stage 1: the past person forms of verbs, found through their present stem.
#include "finnish_analysis/stage_1/stage_1.h"

namespace kv::analysis {

namespace {

// The past "i" and a person ending, with the pronoun each gives.
struct Past_Person {
    const char* ending;
    const char* pronoun;
};
constexpr Past_Person Past_Persons[] = {
    {"imme", "we"}, {"itte", "you"}, {"in", "i"}, {"it", "you"},
};

bool Vowel(char c) { return in_list(Text(1, c), " a e i o u y \xE4 \xF6 "); }

// The present stems that a past stem (the form less its "i" and person
// ending) comes from, most likely first: the stem itself ("sano-i",
// "synny-i"); with the "e" or "a"/"\xE4" that the "i" replaced ("pes-i" of
// "pese", "ost-i" of "osta"); an "o" of the past for the "a" of the present
// ("anno-i" of "anna"); and, for a stem of one syllable, the long vowel or
// the diphthong that the "i" shortened ("te-i" of "tee", "s\xF6-i" of "sy\xF6",
// "jo-i" of "juo", "ve-i" of "vie").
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
    stems.push_back(past + a);
    if (last == 'o' || last == '\xF6') stems.push_back(Left(past, n - 1) + a);
    // One syllable: consonants, then one vowel.
    long vowels = 0;
    for (long k = 0; k < n; ++k)
        if (Vowel(past[k])) ++vowels;
    if (vowels == 1 && Vowel(last) && n <= 3) {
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

}  // namespace

// A past person form ("sanoin", "synnyimme", "pesit", "s\xF6imme", "teimme")
// whose present stem is a verb of the dictionary is that verb's past, with
// its pronoun. The later rules cut the same endings and take the first word
// of any class they find: a present stem taken for a genitive ("synnyin"),
// the present for the past ("yövyimme"), or another word ("s\xF6imme" sata,
// "joimme" jota, "pesin" pesi\xE4, "teimme" te).
Flow Stage1_Past_Person_Forms(Engine& E, Stage1_Call&) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    if (ends_one_of(word, " iin ")) return Flow::Go_On;
    for (const Past_Person& p : Past_Persons) {
        const Text ending = p.ending;
        if (!ends_with(word, ending) || Len(word) < Len(ending) + 2) continue;
        const Text past = Left(word, Len(word) - Len(ending));
        // A present stem in -i takes the same endings ("voi-t" you can,
        // "etsi-n"): the later rules read the present.
        E.Current_Word = past + "i";
        Look(E, 0, "");
        E.Current_Word = word;
        if (E.Found_Flag > 0) {
            const bool present = E.Word_Class == 3;
            Withdraw(E);
            if (present) return Flow::Go_On;
        }
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        for (const Text& stem : Present_Stems(past, back)) {
            E.Current_Word = stem;
            Look(E, 0, "");
            E.Current_Word = word;
            if (E.Found_Flag <= 0) continue;
            if (E.Word_Class != 3) {
                Withdraw(E);
                continue;
            }
            E.Verb_Form_Code = 1;
            E.Pending_Word = p.pronoun;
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
