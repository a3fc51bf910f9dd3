// Sentence pass, frames of the past that the look-up reads word by word:
// "was born" in a question ("Milloin synnyit?", "Synnyitk\xF6 Suomessa?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace past_frames {

// The past of "olla" that the look-up gives "was" or "were" in a question,
// and the imperfect of "synty\xE4" in the same person, with the "-k\xF6" of
// a question where the copula had it.
struct Born_Form {
    std::string_view copula, born;
};
constexpr Born_Form Born_Forms[] = {
    {"olin", "synnyin"},         {"olit", "synnyit"},           {"oli", "syntyi"},
    {"olimme", "synnyimme"},     {"olitte", "synnyitte"},       {"olivat", "syntyiv\xE4t"},
    {"olinko", "synnyink\xF6"},  {"olitko", "synnyitk\xF6"},    {"oliko", "syntyik\xF6"},
    {"olimmeko", "synnyimmek\xF6"}, {"olitteko", "synnyittek\xF6"}, {"olivatko", "syntyiv\xE4tk\xF6"},
};

}  // namespace past_frames

void Born_Question_Rule(Engine& E) {
    // Rule 79a. "was" or "were" and "born" of a question, with the subject
    // between ("When were you born?", "Was she born in Oulu?"): the look-up
    // gives the pluperfect ("Milloin olit syntynyt?"); the question asks of
    // the imperfect of "synty\xE4" in the copula's person. After a question
    // word the verb takes the place of "syntynyt", after its subject
    // ("Milloin Tom syntyi?", "Miss\xE4 h\xE4n syntyi?"); opening the
    // question it keeps the copula's place and its "-k\xF6" ("Synnyitk\xF6
    // Suomessa?").
    if (!WHEN(E.token(E.Source_Count) == "?") || !Source_Word_In(E, " born ")) return;
    const long end = pass_end(E);
    for (long c = 1; c + 2 <= end; c += 2) {
        if (!WHEN(E.code_at(c) == "95")) continue;
        Text copula;
        DO(copula = LCase(E.slot(c)));
        const past_frames::Born_Form* row = nullptr;
        for (const past_frames::Born_Form& form : past_frames::Born_Forms)
            if (copula == form.copula) row = &form;
        if (row == nullptr) continue;
        long b = c + 2;
        while (b <= end && b <= c + 8 && !WHEN(lower_in(E, b, " syntynyt syntyneet "))) b += 2;
        if (b > end || b > c + 8) return;
        const bool opening = c == 1;
        if (opening) {
            DO(E.slot(c) = Text(row->born));
            DO(E.set_code_at(c, "88"));
            DO(E.slot(b) = "");
            DO(E.slot(b - 1) = "");
        } else {
            DO(E.slot(b) = Text(row->born));
            DO(E.set_code_at(b, "88"));
            DO(E.slot(c) = "");
            DO(E.slot(c + 1) = "");
        }
        return;
    }
}

}  // namespace kv::sentence_pass
