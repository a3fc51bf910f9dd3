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

Flow Auxiliary_Fixes_Noun_Finishing(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 247.
    if (all(E.Word_Class == 3, R.right("8878"), E.Verb_Form_Code == 2, !pending.empty(), listed(pending, " is are "))) {
        for (const Pronoun_Auxiliary_Row& row : Pronoun_Auxiliaries)
            if (LCase(R.S(P - 4)) == row.with_do) {
                R.S(P - 4) = row.with_be;
                pending.clear();
            }
        if (pending.empty()) {
            Make_English_Verb_Form(E);
            return R.finish("03");
        }
    }
    // Rule 248: "is" before a plural noun.
    if (all(E.Plural_Flag > 0, E.Word_Class < 3, P > 2) && LCase(R.S(P - 2)) == "is") R.S(P - 2) = "are";
    // Rule 249: "still" moved into "is being" or "are being"; the previous
    // word keeps its code.
    if (all(R.S(P) == "still", R.T(i) == "edelleen", P > 2)) {
        if (Left(R.S(P - 2), 9) == "is being ") {
            R.S(P - 2) = replace_words(R.S(P - 2), "is being ", "is still being ");
            R.lower(2);
            return Flow::Finished;
        }
        if (Left(R.S(P - 2), 10) == "are being ") {
            R.S(P - 2) = replace_words(R.S(P - 2), "are being ", "are still being ");
            R.lower(2);
            return Flow::Finished;
        }
    }
    // Rule 250: "towards" for "kohti" (for a first word, the flag before
    // the sentence cannot be read, and the list ends there).
    if (all(R.S(P) == "towards", E.Current_Source_Token == "kohti", E.Previous_Word_Class < 3,
            E.Previous_Pending_Word != "to") &&
        R.G(P - 2) == 0)
        return R.finish("88");
    // Rule 251: a genitive noun after a noun, the previous word's pending
    // word left.
    if (all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, !E.Previous_Pending_Word.empty())) return finished_genitive(R);
    // Rule 252: "from" joined to a preceding "of" phrase.
    if (all(R.right("01"), E.Word_Class < 3, pending == "from") && Left(R.S(P - 2), 3) == "of ") {
        Finish_Word_Case(E);
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        pending.clear();
        R.set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 253: "tuhansia" before a noun.
    if (all(E.Word_Class < 3, P > 2) && R.T(i - 2) == "tuhansia") E.Plural_Flag = 1;
    // Rule 254: the first three words joined in reverse order.
    if (all(R.C == "0105", E.Word_Class < 3, pending.empty(), R.G(P) == 0) && marks(R, P - 4, 4) == "  va") {
        Finish_Word_Case(E);
        R.S(1) = R.S(P) + " " + R.S(P - 2) + " " + R.S(1);
        P = 1;
        R.C = "88";
        return Flow::Finished;
    }
    // Rule 255: "to" before a verb that follows a genitive.
    if (all(R.right("01"), E.Held_Verb.empty(), E.Word_Class == 3, E.Headword == R.T(i)) && R.G(P - 2) > 0)
        return verb_after_to(R);
    // Rule 256: a genitive noun after an unmarked noun.
    if (all(R.right("01"), E.Word_Class < 3, R.G(P) > 0) && all(R.G(P - 2) == 0, R.M(P - 2) == "  "))
        return finished_genitive(R);
    // Rule 257: the first word of the sentence, a plain noun.
    if (all(R.G(P) == 0, pending.empty(), E.Word_Class < 3, P == 1)) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 258: "anna" left untranslated.
    if (all(R.T(i) == "anna", R.S(P) == "anna")) {
        R.S(P) = "give";
        E.Word_Class = 3;
        return R.finish("03");
    }
    // Rule 259: "seuraa" as the first word.
    if (all(R.T(i) == "seuraa", P == 1)) {
        R.S(P) = "follow";
        E.Word_Class = 3;
        R.C = "03";
        return Flow::Finished;
    }
    // Rule 260: "to be " before punctuation.
    if (all(Left(R.S(P), 6) == "to be ", R.T_in(i + 1) != " ")) return R.finish("88");
    // Rule 261: a particle after a negation verb.
    if (all(R.right("78"), E.Word_Class == 8)) return R.finish("88");
    // Rule 262: "to be " after a verb and a noun.
    if (all(Left(R.S(P), 6) == "to be ", R.right("0301"))) return R.finish("88");
    return Flow::Go_On;
}

}  // namespace kv::stage_13
