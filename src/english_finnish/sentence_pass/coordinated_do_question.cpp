// A yes-or-no question with "do", "does" or "did" whose subjects "and" joins
// ("Do you and Tom live here?"): the look-up leaves the do-word "Tehd\xE4"
// or "Did" before them, and the per-person rules read only one subject. The
// verb goes first with the person of the pair and -ko or -k\xF6, and the
// subjects stay after it: "I" among them the first person plural, else
// "you" the second, else the third ("Asutteko sin\xE4 ja Tom t\xE4\xE4ll\xE4?",
// "Menimmek\xF6 Tom ja min\xE4 oikeaan paikkaan?", "Tulivatko Tom ja Mary?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

constexpr Literal_Words Coordinated_Do_Words = " and ";

}  // namespace

void Coordinated_Do_Question_Rule(Engine& E) {
    // Rule 76k. The do-word, two or more subjects that "ja" joins (a pronoun,
    // a name, or a noun with a possessive before it) and the verb.
    if (!Source_Word_In(E, Coordinated_Do_Words)) return;
    if (!WHEN(all(E.token(E.Source_Count) == "?", in_list(LCase(E.token(1)), " do does did "),
                  lower_in(E, 1, " tehd\xE4 tekee teki did "), E.slot(2) == " ")))
        return;
    const long end = pass_end(E);
    long p = 3;
    long members = 0;
    Text words = " ";
    while (p <= end) {
        // (A possessive before its noun: "Tom ja h\xE4nen vaimonsa".)
        if (WHEN(all(E.code_at(p) == "98", E.slot(p + 1) == " ", in_list(E.code_at(p + 2), " 01 02 ")))) p += 2;
        Text code;
        DO(code = E.code_at(p));
        if (!in_list(code, " 29 01 02 ")) break;
        Text word;
        DO(word = LCase(E.slot(p)));
        words += word + " ";
        members += begins_with(word, "ja ") ? 2 : 1;
        if (!WHEN(E.slot(p + 1) == " ")) return;
        p += 2;
        if (WHEN(all(lower_in(E, p, " ja "), E.slot(p + 1) == " "))) {
            p += 2;
            continue;
        }
        // (The look-up may give "and" and the name after it one slot: "ja Mary".)
        if (WHEN(all(in_list(E.code_at(p), " 01 02 "), Left(LCase(E.slot(p)), 3) == "ja "))) continue;
        break;
    }
    const long v = p;
    if (members < 2 || !WHEN(all(E.code_at(v) == "03", E.mark_at(v) == "  "))) return;
    const bool we = any(InStr(words, " min\xE4 ") > 0, InStr(words, " i ") > 0);
    const bool you = any(InStr(words, " sin\xE4 ") > 0, InStr(words, " you ") > 0);
    for (long q = 3; q < v; q += 2) {
        if (WHEN(lower_in(E, q, " they "))) DO(E.slot(q) = "he");
        // A plural noun in the nominative plural ("Tom ja lapset").
        if (WHEN(all(E.code_at(q) == "01", E.mark_at(q) == "pl"))) {
            build(E, Nominal_Word, q);
            take_form(E, q, 3);
            DO(E.set_mark_at(q, "  "));
        }
        // (A noun after a possessive keeps its code: the suffix pass finds it.)
        if (!WHEN(any(E.code_at(q) == "98", all(q > 3, E.code_at(q - 2) == "98")))) DO(E.set_code_at(q, "88"));
    }
    DO(E.set_mark_at(1, LCase(E.token(1)) == "did" ? "pt" : "  "));
    Verb_First_In_Question(E, v, we ? Text("we") : you ? Text("you") : Text("they"));
}

}  // namespace kv::sentence_pass
