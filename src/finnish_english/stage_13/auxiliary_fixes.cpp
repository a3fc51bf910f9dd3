// Rule stage 13, rules 247 to 262: an auxiliary two words back fixed ("i do"
// before a negation becomes "i am", "is" before a plural noun "are", "still"
// moved into "is being"), nouns finished by their context ("towards",
// genitive chains, "from" joined to an "of" phrase, "tuhansia", the first
// three words joined in reverse order, "to" before a verb after a genitive,
// the first noun of a sentence), "anna" and "seuraa", and three absorbed
// words coded "88".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Rule 247: a pronoun with "do" two words back, with the auxiliary that
// the pending "is" or "are" stands for; each row on the slot as the row
// before left it.
struct Pronoun_Auxiliary_Row {
    const char* with_do;
    const char* with_be;
};
constexpr Pronoun_Auxiliary_Row Pronoun_Auxiliaries[] = {
    {"i do", "i am"},
    {"you do", "you are"},
    {"we do", "we are"},
};

// Rules 251 and 256: a genitive noun finished with its case, code "01" and
// the mark "g1".
Flow finished_genitive(Stage_13& R) {
    Finish_Word_Case(R.E);
    R.code("01");
    R.set_M(R.P, "g1");
    return Flow::Finished;
}
}  // namespace

Flow Stage_13::Auxiliary_Fixes_Noun_Finishing() {
    // Rule 247.
    if (all(E.Word_Class == 3, right("8878"), E.Verb_Form_Code == 2, !pending.empty(), listed(pending, " is are "))) {
        for (const Pronoun_Auxiliary_Row& row : Pronoun_Auxiliaries)
            if (Lower_Case_Is(S_at(P - 4), row.with_do)) {
                S(P - 4) = row.with_be;
                pending.clear();
            }
        if (pending.empty()) {
            Make_English_Verb_Form(E);
            return finish("03");
        }
    }
    // Rule 248: "is" before a plural noun.
    if (all(E.Plural_Flag > 0, E.Word_Class < 3, P > 2) && Lower_Case_Is(S_at(P - 2), "is")) S(P - 2) = "are";
    // Rule 249: "still" moved into "is being" or "are being"; the previous
    // word keeps its code.
    if (all(S_at(P) == "still", T_at(i) == "edelleen", P > 2)) {
        if (Left_View(S_at(P - 2), 9) == "is being ") {
            S(P - 2) = replace_whole_words(S(P - 2), "is being ", "is still being ");
            lower(2);
            return Flow::Finished;
        }
        if (Left_View(S_at(P - 2), 10) == "are being ") {
            S(P - 2) = replace_whole_words(S(P - 2), "are being ", "are still being ");
            lower(2);
            return Flow::Finished;
        }
    }
    // Rule 250: "towards" for "kohti" (for a first word, the flag before
    // the sentence cannot be read, and the list ends there).
    if (all(S_at(P) == "towards", E.Current_Source_Token == "kohti", E.Previous_Word_Class < 3,
            E.Previous_Pending_Word != "to") &&
        G_at(P - 2) == 0)
        return finish("88");
    // Rule 251: a genitive noun after a noun, the previous word's pending
    // word left.
    if (all(right("01"), E.Word_Class < 3, G_at(P) > 0, !E.Previous_Pending_Word.empty())) return finished_genitive(*this);
    // Rule 252: "from" joined to a preceding "of" phrase.
    if (all(right("01"), E.Word_Class < 3, pending == "from") && Left_View(S_at(P - 2), 3) == "of ") {
        Finish_Word_Case(E);
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        pending.clear();
        set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 253: "tuhansia" before a noun.
    if (all(E.Word_Class < 3, P > 2) && T_at(i - 2) == "tuhansia") E.Plural_Flag = 1;
    // Rule 254: the first three words joined in reverse order.
    if (all(C == "0105", E.Word_Class < 3, pending.empty(), G_at(P) == 0) && marks(P - 4, 4) == "  va") {
        Finish_Word_Case(E);
        S(1) = S(P) + " " + S(P - 2) + " " + S(1);
        P = 1;
        C = "88";
        return Flow::Finished;
    }
    // Rule 255: "to" before a verb that follows a genitive.
    if (all(right("01"), E.Held_Verb.empty(), E.Word_Class == 3, E.Headword == T_at(i)) && G_at(P - 2) > 0)
        return verb_after_to();
    // Rule 256: a genitive noun after an unmarked noun.
    if (all(right("01"), E.Word_Class < 3, G_at(P) > 0) && all(G_at(P - 2) == 0, M(P - 2) == "  "))
        return finished_genitive(*this);
    // Rule 257: the first word of the sentence, a plain noun.
    if (all(G_at(P) == 0, pending.empty(), E.Word_Class < 3, P == 1)) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 258: "anna" left untranslated.
    if (all(T_at(i) == "anna", S_at(P) == "anna")) {
        S(P) = "give";
        E.Word_Class = 3;
        return finish("03");
    }
    // Rule 259: "seuraa" as the first word.
    if (all(T_at(i) == "seuraa", P == 1)) {
        S(P) = "follow";
        E.Word_Class = 3;
        C = "03";
        return Flow::Finished;
    }
    // Rule 260: "to be " before punctuation.
    if (all(Left_View(S_at(P), 6) == "to be ", T_in(i + 1) != " ")) return finish("88");
    // Rule 261: a particle after a negation verb.
    if (all(right("78"), E.Word_Class == 8)) return finish("88");
    // Rule 262: "to be " after a verb and a noun.
    if (all(Left_View(S_at(P), 6) == "to be ", right("0301"))) return finish("88");
    return Flow::Go_On;
}

}  // namespace kv::stage_13
