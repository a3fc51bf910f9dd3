// Rule stage 12, rules 51 to 92: "middle" in a hyphenated coordination,
// English verb forms of participles and abessives, "to " after "ways",
// degree phrases, negations split off or added, two verbs joined by "ja",
// number words and numerals joined, genitives and possessives, "there is ",
// reflexives by possessor, held question verbs, personal pronouns, "still "
// before its verb, and the being-participles reordered.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"
#include "lexicon/lexicon.h"

namespace kv::stage_12 {

using shared::contains;

namespace {
// The reflexive that "itself" becomes after a possessor.
struct Reflexive {
    const char* possessor;
    const char* reflexive;
};
constexpr Reflexive Reflexives[] = {{"their", "themselves"}, {"his", "himself"}, {"her", "herself"}};

// Reorder_Being_Participle as one of the rules' calls: true when it finished
// the word. A flag that an earlier procedure of the word's chain left set is
// not taken for an act of this call; it stays set when the call does nothing.
bool Being_Participle_Finished(Engine& E) {
    const long before = E.Rule_Fired_Flag;
    E.Rule_Fired_Flag = 0;
    Reorder_Being_Participle(E, E.Rule_Fired_Flag);
    if (E.Rule_Fired_Flag > 0) return true;
    E.Rule_Fired_Flag = before;
    return false;
}
}  // namespace

Flow Stage_12::Verb_Forms_Negations_Possessives() {
    // Rule 51: "middle" in a hyphenated coordination.
    if (WHEN_ALL(FACT(S_at(P) == "middle"), FACT(T_at(i + 1) == "- "), FACT(T_at(i + 2) == "ja"))) {
        DO(S(P) = "Central and");
        E.Word_Class = 5;
        DO(G(P) = 1);
        i += 2;
        DO(set_M(P, "g1"));
    }
    // Rule 52: an abessive verb in the perfect.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 in_list(Right_View(T_at(i), 3), " tta tt\xE4 "))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 53: an infinitive after "ways".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Verb_Form_Code == 0)) &&
        WHEN(all(S_at(P - 1) == " ", Right_View(S_at(P - 2), 4) == "ways"))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 54: a translative after "to be" and a genitive. When the degree
    // rules finish the word themselves, it leaves the stage with them.
    if (WHEN_ALL(FACT(right("8801")), Left_View(S_at(P), 6) == "to be ", Right_View(T_at(i), 3) == "ksi") &&
        WHEN(G_at(P - 2) > 0)) {
        Degree_Rules(E);
        if (Len(C) == P + 1) return finish();
    }
    // Rule 55: a sentence-initial "to be " with an -ing form.
    if (WHEN_ALL(FACT(P == 1), Left_View(S_at(P), 6) == "to be ", Right_View(S_at(P), 3) == "ing",
                 Right_View(T_in(i + 2), 1) == "n")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 56: a function word that opens with a preposition.
    DO(Rule_Position = InStr(S(P), " "));
    if (all(right("8"), Rule_Position > 0, E.Word_Class == 9) &&
        WHEN(contains(E.Preposition_Columns, " " + Left_View(S_at(P), Rule_Position))))
        E.Word_Class = 8;
    // Rule 57: "be responsible for" after a noun in its base form.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "be responsible for")) &&
        WHEN(E.Previous_Headword == LCase(T_at(i - 2)))) {
        DO(S(P) = "responds");
        E.Word_Class = 8;
    }
    // Rule 58: a negated function word after a verb: "not" in a slot of its own.
    if (WHEN_ALL(FACT(right("03")), Right_View(S_at(P), 4) == " not",
                 FACT(E.Word_Class == 8)) && WHEN(S_at(P - 1) != " ")) {
        bool moved = false;
        DO(S(P) = word_forms::Replace_Words(S(P), " not", ""); S(P + 1) = " "; S(P + 2) = "not "; P += 2; moved = true);
        if (moved) return finish("8878");
    }
    // Rule 59: "near" after a placed preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "near"), FACT(E.Word_Class == 81)) && WHEN(M(P - 2) == "pr"))
        return finish("88");
    // Rule 60: two verbs joined by "ja".
    if (WHEN_ALL(i + 4 <= E.Source_Count, FACT(right("01")), FACT(E.Word_Class == 3), T_at(i) == E.Headword,
                 FACT(T_at(i + 2) == "ja")) &&
        WHEN(all(M(P - 2) == "  ", E.Previous_Plural_Flag == 0))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        DO(E.Current_Word = LCase(T(i + 4)));
        long cut = 0;
        Text ending;
        Look_Up_Word(E, cut, ending);
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            bool joined = false;
            DO(S(P - 1) = S(P - 1) + " and " + S(P); joined = true);
            P -= 1;
            if (joined) i += 4;
        }
        return finish("03");
    }
    // Rule 61: a number word after a number word.
    if (WHEN_ALL(FACT(right("05")), in_list(S_at(P), E.Number_Words), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "g1", in_list(S_at(P - 2), E.Number_Words)))) {
        if (join()) return finish();
    }
    // Rule 62: a perfect participle with "by".
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), Right_View(S_at(P), 3) == " by")) {
        DO(S(P) = Left(S(P), Len(S(P)) - 3));
        Make_English_Verb_Form(E);
        DO(S(P) = S(P) + " by");
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 63: "would" with a held verb.
    if (WHEN_ALL(FACT(S_at(P) == "would"), FACT(pending.empty()), FACT(!E.Held_Verb.empty())))
        return finish("03");
    // Rule 64: a noun after a capitalised genitive.
    if (WHEN_ALL(FACT(P > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 not_upper_first(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", not_lower_first(S_at(P - 2))))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 65: "from nearby" after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "from nearby")) &&
        WHEN(M(P - 2) == "g1")) {
        Text moved;
        bool read = false;
        DO(moved = "from nearby " + S(P - 2); read = true);
        if (read && move_to(2, moved)) {
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 66: an adjective after a numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        if (join()) return finish();
    }
    // Rule 67: a "to be " phrase after a genitive noun.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 6) == "to be ") && WHEN(M(P - 2) == "g1"))
        return finish("88");
    // Rule 68: a sentence-final "is" after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is"), i + 2 >= E.Source_Count,
                 FACT(!E.Previous_Pending_Word.empty()))) {
        Text moved;
        bool read = false;
        DO(moved = "there is " + S(P - 2); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rule 69: a perfect participle after a pending "is", "are" or "am".
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), E.Held_Verb.empty())) {
        if (all(pending == "is", E.Previous_Plural_Flag > 0)) pending = "are";
        if (in_list(pending, " is are am ")) {
            Make_English_Verb_Form(E);
            DO(S(P) = pending + " " + S(P));
            DO(set_M(P, "pp"));
            return finish("03");
        }
    }
    // Rule 70: a past participle as a genitive attribute.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(P) > 0))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 71: the simple past.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        DO(set_M(P, "pt"));
        return finish("03");
    }
    // Rule 72: the reflexive by possessor.
    for (const Reflexive& r : Reflexives)
        if (WHEN(all(E.Possessor_Pronoun == r.possessor, contains(S_at(P), "itself"))))
            DO(S(P) = stage::replace_whole_words(S(P), "itself", r.reflexive));
    // Rule 73.
    if (WHEN_ALL(FACT(S_at(P) == "orher"), FACT(G_at(P) > 0))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 74: the name particle "von" before " der ".
    if (WHEN_ALL(FACT(S_at(P) == "von"), contains(T_at(i), " der "))) DO(S(P) = T(i));
    // Rule 75: a past participle with a pending word or in the plural.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3, !pending.empty())) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3, E.Plural_Flag > 0)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 76: a held question verb after a single-word function word.
    for (const long function_class : {8L, 9L})
        if (WHEN_ALL(E.Word_Class == function_class, FACT(pending.empty()), !contains(S_at(P), " "),
                     FACT(!E.Held_Question_Verb.empty()))) {
            DO(S(P) = S(P) + " " + E.Held_Question_Verb);
            E.Held_Verb.clear();
            E.Held_Question_Verb.clear();
        }
    // Rule 77: a personal pronoun.
    if (WHEN(in_list(S_at(P), " i you we they he she it "))) E.Word_Class = 29;
    // Rule 78: "edelleen" after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(T_at(i) == "edelleen"),
                 FACT(S_at(P) == "still")) && WHEN(T_at(i - 2) == E.Previous_Headword)) {
        Text moved;
        bool read = false;
        DO(moved = "still " + S(P - 2); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rule 79: a capitalised noun after a number (or an empty slot).
    if (WHEN_ALL(Val(S_at(P)) == 0, FACT(right("01")), not_lower_first(T_at(i))) &&
        WHEN(any(S_at(P - 2).empty(), InStr("0123456789", shared::first_char(S_at(P - 2))) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 80: a plural genitive noun after a counted phrase.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Previous_Plural_Flag > 0),
                 FACT(E.Previous_Word_Class < 3)) &&
        WHEN(all(contains(S_at(P - 2), " "), M(P - 2) == "Nu")))
        DO(set_M(P - 2, "  "));
    // Rule 81: a genitive phrase after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(G_at(P) > 0), contains(S_at(P), " "))) {
        DO(set_C(P - 2, "88"));
        code("01");
        DO(set_M(P - 2, "g1"));
        E.Word_Class = 1;
        DO(G(P) = 1);
        return finish();
    }
    // Rule 82: a function word after the negation verb.
    if (all(right("78"), E.Word_Class == 8)) {
        DO(S(P) = S(P) + " does not ");
        DO(S(P - 2).clear());
        DO(set_C(P - 2, "88"));
    }
    // Rule 83: a genitive noun after a form of "to be".
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 in_list(E.Previous_Pending_Word, " is are was were "))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 84: the windows may handle their events here.
    E.Yield();
    // Rule 85: a passive participle with "by" as a genitive attribute.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 Right_View(S_at(P), 3) == " by", FACT(G_at(P) > 0))) {
        DO(S(P) = stage::replace_whole_words(S(P), " by", ""));
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 86: a possessive after a pending preposition.
    if (all(P > 2, E.Word_Class < 3, !pending.empty()) && WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        Rule_Text = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Text moved;
        bool read = false;
        DO(moved = pending + " the " + S(P - 2) + Rule_Text + " " + S(P); read = true);
        if (read && move_to(2, moved)) {
            DO(G(P) = 0);
            DO(set_M(P - 2, "pr"));
            return finish();
        }
    }
    // Rule 87: "by " and an -ing form after a noun.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 3) == "by ", Right_View(S_at(P), 3) == "ing",
                 FACT(!E.Previous_Pending_Word.empty())))
        return finish("88");
    // Rule 88: a clause-final head noun after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(!E.Previous_Pending_Word.empty()),
                 FACT(T_at(i + 1) != " "))) {
        Rule_Text = in_list(E.Previous_Pending_Word, E.Preposition_Columns) ? " " : " of ";
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = S(P) + Rule_Text + S(P - 2); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rules 89 to 92: the being-participles.
    if (all(right("018801"), E.Word_Class > 2) && Being_Participle_Finished(E)) return finish();
    if (all(right("018805"), E.Word_Class < 3, pending.empty()) && Being_Participle_Finished(E)) {
        E.Rule_Fired_Flag = 0;
        return finish();
    }
    if (all(right("018801"), E.Word_Class < 3, pending.empty()) && Being_Participle_Finished(E)) {
        E.Rule_Fired_Flag = 0;
        return finish();
    }
    if (all(right("0188"), E.Word_Class < 3, pending.empty()) && Being_Participle_Finished(E)) {
        E.Rule_Fired_Flag = 0;
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
