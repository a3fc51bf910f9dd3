// A question word of several words ("How often", "What kind of books",
// "How many languages") before "do", "does" or "did": the passes that drop
// the do-word look for it after one question word, and a later pass gives
// the main verb its person and tense all the same; the do-word the look-up
// gave as "tehd\xE4", "tekee" or "teki" is then no word of the Finnish
// question ("Kuinka monta kielt\xE4 puhut?", "Kuinka usein opettaja soitti?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Do_Question_Openers = " how what which where when why who whose ";
constexpr Literal_Words Do_Words = " do does did ";
constexpr Literal_Words Before_Main_Do =
    " can could will would should must may might shall to i you he she we they it not n't ";
constexpr Literal_Words Finnish_Do_Words = " tehd\xE4 tekee teki ";

// The adessive pronouns that open a possessive clause of the look-up.
constexpr Literal_Words Adessive_Pronouns = " minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ";
constexpr Literal_Words Present_Of_Olla = " olen olet on olemme olette ovat ";

// Rule 139b. "do" or "does" that opens the question, before a phrase of
// the look-up in the present of "olla" ("Do I have a point?" olen
// oikeassa) or a possessive clause ("Do I have a fever?"): the phrase's
// "olla" first with "-ko" ("Olenko oikeassa?", "Onko minulla kuumetta?").
void Do_Before_Phrase(Engine& E) {
    if (!WHEN(all(in_list(LCase(E.token(1)), " do does "), lower_in(E, 1, " tehd\xE4 tekee "), E.code_at(3) == "08",
                  E.slot(2) == " ")))
        return;
    Text phrase;
    DO(phrase = E.slot(3));
    const long b = InStr(phrase, " ");
    if (b == 0) return;
    const Text first = LCase(Left(phrase, b - 1));
    const Text rest = Mid(phrase, b + 1);
    Text question;
    if (in_list(first, Present_Of_Olla)) {
        question = first + "ko " + rest;
    } else if (in_list(first, Adessive_Pronouns) && begins_with(rest, "on ")) {
        question = "onko " + first + " " + Mid(rest, 4);
    } else {
        return;
    }
    DO(E.slot(1).clear());
    DO(E.set_code_at(1, "88"));
    DO(E.slot(2).clear());
    DO(E.slot(3) = UCase(Left(question, 1)) + Mid(question, 2));
    DO(E.set_code_at(3, "88"));
}

}  // namespace

void Do_Word_Left_Rule(Engine& E) {
    Do_Before_Phrase(E);
    // Rule 139. A question opened by a question word with one do-word after
    // its second word; the do-word's slot, then the main verb with its
    // person ("k\xE4yt"), or a name or noun and the verb ("Tom ui").
    const long n = E.Source_Count;
    if (n < 8 || !WHEN(all(E.token(n) == "?", in_list(LCase(E.token(1)), Do_Question_Openers)))) return;
    long do_words = 0;
    long d = 0;
    for (long i = 1; i <= n; i += 2)
        if (WHEN(in_list(LCase(E.token(i)), Do_Words))) {
            ++do_words;
            d = i;
        }
    // (A second do-word is the main verb: "What do you usually do?"; so is
    // one after a modal, "to" or its subject, "How can you do this?")
    if (do_words != 1 || d < 5 || WHEN(in_list(LCase(E.token(d - 2)), Before_Main_Do))) return;
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, Finnish_Do_Words), in_list(E.code_at(p), " 03 88 "), E.slot(p - 1) == " ")))
            continue;
        long next = p + 2;
        while (next <= end && WHEN(E.slot(next).empty())) next += 2;
        if (next > end) return;
        long verb = next;
        if (WHEN(all(in_list(E.code_at(next), " 01 02 "), InStr(E.slot(next), " ") == 0))) verb = next + 2;
        if (verb > end || !WHEN(all(E.code_at(verb) == "88", !E.slot(verb).empty(), E.slot(verb - 1) == " "))) return;
        DO(E.slot(p).clear());
        DO(E.set_code_at(p, "88"));
        // (The blank before the emptied slot goes with it.)
        DO(E.slot(p - 1).clear());
        return;
    }
}

}  // namespace kv::sentence_pass
