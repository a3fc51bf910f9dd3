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

namespace kv::sentence_pass {

namespace past_frames {

// The subject pronouns the look-up gives, and their genitives.
struct Pronoun_Genitive {
    std::string_view pronoun, genitive;
};
constexpr Pronoun_Genitive Pronoun_Genitives[] = {
    {"min\xE4", "minun"}, {"sin\xE4", "sinun"}, {"h\xE4n", "h\xE4nen"},
    {"me", "meid\xE4n"},  {"te", "teid\xE4n"},  {"he", "heid\xE4n"},
    {"they", "heid\xE4n"},
};

}  // namespace past_frames

void Better_Off_Rule(Engine& E) {
    // Rule 79b. "would be better off" and what one does, after a subject
    // pronoun: the look-up reads it word by word ("Olisit parempi pois
    // pysym\xE4ss\xE4"); Finnish says it as "had better" is said, the
    // genitive of the subject, "olisi parempi" and the infinitive ("Sinun
    // olisi parempi pysy\xE4 kotona", "Meid\xE4n olisi parempi odottaa").
    if (InStr(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()), "better off") == 0) return;
    const long end = pass_end(E);
    for (long p = 1; p + 8 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "29", lower_in(E, p + 2, " olisi "), lower_in(E, p + 4, " olla "),
                      lower_in(E, p + 6, " parempi "), lower_in(E, p + 8, " pois "), E.slot(p + 1) == " ",
                      E.slot(p + 3) == " ", E.slot(p + 5) == " ", E.slot(p + 7) == " ")))
            continue;
        Text pronoun;
        DO(pronoun = LCase(E.slot(p)));
        const past_frames::Pronoun_Genitive* row = nullptr;
        for (const past_frames::Pronoun_Genitive& form : past_frames::Pronoun_Genitives)
            if (pronoun == form.pronoun) row = &form;
        if (row == nullptr) return;
        DO(E.slot(p) = Text(row->genitive) + " olisi");
        DO(E.set_code_at(p, "88"));
        absorb(E, p + 2);
        DO(E.slot(p + 3) = "");
        DO(E.slot(p + 4) = "parempi");
        DO(E.set_code_at(p + 4, "88"));
        absorb(E, p + 6);
        DO(E.slot(p + 7) = "");
        absorb(E, p + 8);
        DO(E.slot(p + 9) = "");
        // The -ing verb stays the infinitive.
        if (p + 10 <= end && WHEN(all(E.code_at(p + 10) == "03", E.mark_at(p + 10) == "ct"))) {
            DO(E.set_mark_at(p + 10, "  "));
            DO(E.set_code_at(p + 10, "88"));
        }
        return;
    }
}

}  // namespace kv::sentence_pass
