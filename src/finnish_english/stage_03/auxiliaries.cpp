// Rule stage 3, eighth block: verbs given their agreement and tense by
// context, " of the " phrases after numerals, numbers joined with " and ",
// and the clause's negation verb (code "78") and auxiliary (code "95"):
// their slots are noted once (rule 234), and the rules after it take them
// into the current verb or make them neutral.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {

// The negation verb taken into a perfect auxiliary of the current slot.
struct Negated_Perfect_Row {
    std::string_view perfect;
    std::string_view negated;
};
constexpr Negated_Perfect_Row Negated_Perfect_Rows[] = {
    {"has been", "has not been"},    // Rule 242.
    {"had been", "had not been"},    // Rule 243.
    {"have been", "have not been"},  // Rule 244.
};

// The clause's auxiliary in slot a rewritten for a perfect: "is" as
// `for_is`, "are" as `for_are`, "was" and "were" as `for_was`; true when it
// was rewritten.
bool Rewrite_Auxiliary(Engine& E, long a, const char* for_is, const char* for_are, const char* for_was) {
    Text& aux = E.slot(a);
    if (aux == "is") aux = for_is;
    else if (aux == "are") aux = for_are;
    else if (among(aux, " was were ")) aux = for_was;
    else return false;
    return true;
}

// The negation verb's slot emptied and its code made neutral.
void Absorb_Negation(Engine& E, Rules_3_Call& C) {
    DO(set_S(E, C.Negation_Slot, ""));
    DO(set_code(E, C.Negation_Slot, "88"));
    C.Negation_Slot = 0;
}

}  // namespace

Flow Stage_3::Rules_3_Auxiliaries_Negation() {
    // Rule 218.
    if (begins_with(Sr(E), "have ") && E.Previous_Plural_Flag == 0) replace_lead(Sp(E), "have ", "has ");
    // Rule 219.
    if (stage::tail_is(E, "01") && E.Pending_Word == "as" && WHEN(ends_in_list(T(E, j - 2), 3, " nsa ns\xE4 ")))
        DO(set_code(E, p - 2, "88"));
    // Rule 220: "tammi-" (oak) before a hyphen is January.
    if (WHEN(Lower_Case_Is(Sr(E), "oak") && T(E, j + 1) == "- ")) {
        Sp(E) = "january";
        if (WHEN(T(E, j + 2) == "ja")) {
            Sp(E) += " and";
            j += 2;
            DO(set_G(E, p, 1));
        }
    }
    // Rule 221.
    if (WHEN(Lower_Case_Is(Left(Sr(E), 4), "oak ") && has(token, "-")))
        Sp(E) = stage::replace_whole_words(Sp(E), "oak", "january");
    // Rule 222.
    if (p > 2 && WHEN(Sr(E) == "for years" && begins_with(S(E, p - 2), "from "))) Sp(E) = "to the year";
    // Rule 223: a subject pronoun before a past verb (the pronoun compared
    // in lower case, as "I" is written).
    if (E.Word_Class == 3 && E.Verb_Form_Code > 0 && !E.Pending_Word.empty() &&
        among_lower(E.Pending_Word, " i you we they he she it ")) {
        // After a question word the verb keeps its plain form behind "did".
        const Text auxiliary = E.Verb_Form_Code == 1 ? Question_Word_Auxiliary(E, E.Pending_Word, true) : Text();
        if (auxiliary.empty()) Make_English_Verb_Form(E);
        else E.Verb_Form_Code = 0;
        Sp(E) = auxiliary + E.Pending_Word + " " + Sp(E);
        append(E, "03");
        DO(set_mark(E, p, "pt"));
        return Flow::Finished;
    }
    // Rule 224.
    if (p > 2 && WHEN(Sr(E) == "dropped" && T(E, j - 1) != " ")) {
        Sp(E) = "calculate";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rules 225 and 226: "to" or "will" before a verb after "of the".
    if (stage::tail_is(E, "0388") && E.Word_Class == 3 && E.Headword == token && WHEN(has(S(E, p - 2), "of the"))) {
        Sp(E) = "to " + Sp(E);
        return finish(E, "03");
    }
    if (p > 2 && E.Word_Class == 3 && E.Headword == token &&
        WHEN(has(S(E, p - 2), "of the") && ends_with(T(E, j - 2), "minen"))) {
        Sp(E) = "will " + Sp(E);
        return finish(E, "03");
    }
    // Rule 227.
    if (p > 2 && E.Word_Class == 3 && E.Headword == token && WHEN(mark(E, p - 2) == "Nu")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += " of the " + Sr(E));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 228.
    if (stage::tail_is(E, "03") && begins_with(Sr(E), "to have ") && ends_with(token, "n")) {
        replace_lead(Sp(E), "to have ", "");
        E.Word_Class = 5;
        DO(set_G(E, p, 1));
    }
    // Rule 229.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag > 0 && E.Pending_Word == "from" &&
        WHEN(mark(E, p - 2) == "Nu")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += " of the " + Sr(E));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 230.
    if (p > 2 && stage::tail_is(E, "88") && E.Word_Class == 3 && WHEN(S(E, p - 2) == "does not support"))
        DO(E.slot(p - 2) = "is not worth");
    // Rule 231: two numbers joined by "and".
    if (p > 4 && stage::tail_is(E, "0588") && E.Word_Class == 5 &&
        WHEN(stage::number_word(E, Sr(E)) && E.Pending_Word.empty() && G(E, p) == 0 && mark(E, p - 4) == "Nu" &&
             S(E, p - 2) == "and")) {
        DO(E.slot(p - 4) += " and " + Sr(E));
        p -= 4;
        DO(cut_codes(E, 1));
        return Flow::Finished;
    }
    // Rule 232: "the" before a one-word noun after a verb and a noun.
    if (p > 2 && stage::tail_is(E, "0301") && !stage::tail_is(E, "010301")) {
        if (E.Word_Class > 3 && E.Word_Class != 81 && E.Previous_Pending_Word.empty() && WHEN(!has(S(E, p - 2), " ")))
            DO(E.slot(p - 2) = "the " + S(E, p - 2));
        if (WHEN(begins_with(S(E, p - 2), "the "))) DO(set_code(E, p - 2, "88"));
    }
    // Rule 233: "was" after a plural subject.
    if (p > 2) {
        if (E.Previous_Word_Class < 3 && E.Previous_Plural_Flag > 0 && begins_with(Sr(E), "was "))
            replace_lead(Sp(E), "was ", "were ");
        if (WHEN(has(S(E, p - 2), " and ") && begins_with(Sr(E), "was "))) replace_lead(Sp(E), "was ", "were ");
    }
    // Rule 234: the slots of the clause's negation verb and auxiliary (at
    // code positions only).
    C.Negation_Slot = find_code(E.Class_Codes, "78");
    C.Auxiliary_Slot = find_code(E.Class_Codes, "95");
    // Rule 235: "should".
    if (p > 2 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 && C.Negation_Slot == 0) {
        if (WHEN(S(E, p - 2) == "would come")) {
            DO(E.slot(p - 2) = "should");
            return finish(E, "03");
        }
        if (WHEN(T(E, j - 2) == "tulee" && !has(S(E, p - 2), " "))) {
            DO(E.slot(p - 2) = "should");
            return finish(E, "03");
        }
    }
    // Rule 236.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_with(Sr(E), " by")) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 237.
    if (C.Negation_Slot == 0 && C.Auxiliary_Slot > 0 &&
        WHEN(T(E, j + 1) != " " && E.Word_Class != 3 && find_code(E.Class_Codes, "9503") == 0))
        DO(set_code(E, C.Auxiliary_Slot, "88"));
    // Rule 238.
    if (C.Negation_Slot > 0 && E.Word_Class == 3 && E.Plural_Flag > 0) {
        E.Ing_Form_Flag = 1;
        DO(set_code(E, C.Negation_Slot, "88"));
        C.Negation_Slot = 0;
    }
    // Rule 239: a past participle after the clause's auxiliary.
    if (C.Negation_Slot == 0 && C.Auxiliary_Slot > 0 && E.Word_Class == 3 && E.Verb_Form_Code == 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && !begins_with(Sr(E), "be ") &&
             Rewrite_Auxiliary(E, C.Auxiliary_Slot, "has been", "have been", "had been")))
        DO(set_code(E, C.Auxiliary_Slot, "88"));
    // Rule 240: "are not" as two words.
    if (Sr(E) == "are not") {
        DO(Sp(E) = "are");
        p += 1;
        DO(Sp(E) = " ");
        p += 1;
        DO(Sp(E) = "not");
        append(E, "9578");
        return Flow::Finished;
    }
    // Rule 241.
    if (C.Negation_Slot > 0 && WHEN(T(E, j + 1) != " ")) {
        DO(set_code(E, C.Negation_Slot, "88"));
        C.Negation_Slot = 0;
    }
    // Rules 242 to 244: the negation taken into a perfect.
    for (const Negated_Perfect_Row& row : Negated_Perfect_Rows)
        if (C.Negation_Slot > 0 && begins_with(Sr(E), row.perfect)) {
            replace_lead(Sp(E), row.perfect, row.negated);
            Absorb_Negation(E, C);
        }
    // Rule 245.
    if (C.Negation_Slot > 0 && Sr(E) == "can") {
        Sp(E) = "cannot";
        Absorb_Negation(E, C);
        E.Word_Class = 95;
    }
    // Rule 246.
    if (E.Possessor_Pronoun == "her" && has(Sr(E), " he ")) Sp(E) = stage::replace_whole_words(Sp(E), " he ", " she ");
    // Rule 247.
    if (stage::tail_is(E, "01")) E.Previous_Word_Class = 1;
    // Rule 248: "been" after the clause's auxiliary.
    if (Sr(E) == "been" && C.Auxiliary_Slot > 0 && Rewrite_Auxiliary(E, C.Auxiliary_Slot, "has", "have", "had"))
        C.Auxiliary_Slot = 0;
    // Rule 249: "lisää" as a verb.
    if (p > 2 && WHEN(Sr(E) == "more" && T(E, j) == "lis\xE4\xE4" && C.Negation_Slot == 0 &&
                      E.Previous_Word_Class < 3 && E.Previous_Pending_Word.empty())) {
        Sp(E) = j + 1 >= E.Source_Count ? "is adding" : "adds";
        return finish(E, "03");
    }
    // Rule 250: a -va participle in -ing after a noun.
    if (p > 2 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && E.Word_Class == 5 && ends_in_list(token, 2, " va v\xE4 ") && ends_with(Sr(E), "ing") &&
             (stage::tail_is(E, "01") || has(S(E, p - 2), " of ")) && !ends_with(T(E, j - 2), "t"))) {
        DO(set_code(E, p - 2, "01"));
        DO(set_mark(E, p, "va"));
        return finish(E, "05");
    }
    // Rule 251.
    if (Sr(E) == "last" && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        Sp(E) = "lasted";
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 252.
    if (has(Sr(E), " his ") && E.Possessor_Pronoun == "her") Sp(E) = stage::replace_whole_words(Sp(E), " his ", " her ");
    return Flow::Go_On;
}

}  // namespace kv
