// Rule stage 8, rules 131 to 171: the current word merged into the previous
// output word where the two make one English phrase, pending subjects before
// verbs, name phrases, single-word senses in set contexts, "was", "has" and
// "is" agreeing with the subject, and codes and classes set by context.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr const char* Subject_Pronouns = " i you we they he she it ";
constexpr const char* Degree_Words = " almost over under nearly different ";
}  // namespace

Flow Phrase_Joins_Subjects_Agreement(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 131: a pending word of several words whose first word begins the
    // previous phrase; its other words take the place of " the " there.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            contains(pending, " "))) {
        R.Found_Position = InStr(pending, " ");
        if (WHEN(all(Left(pending, R.Found_Position) == Left(R.S(P - 2), R.Found_Position),
                     contains(R.S(P - 2), " the ")))) {
            R.Insert_Text = " " + Right(pending, Len(pending) - R.Found_Position) + " ";
            DO(R.S(P - 2) = Replace(R.S(P - 2), " the ", R.Insert_Text));
            Finish_Word_Case(E);
            if (R.join()) return R.finish();
        }
    }
    // Rule 132.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 0, pending == "would be")) {
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish("03");
    }
    // Rule 133: a numeral and its noun before "ja".
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.T(i + 2) == "ja", R.G(P) == 0)) &&
        WHEN(R.M4(P - 4) == "prNu")) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_M(P, "  "));
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 134.
    if (all(R.right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0,
            E.Headword == E.Current_Source_Token, !R.C_has("78")) &&
        WHEN(not_lower_first(R.T(i - 2)))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 135.
    if (WHEN(all(P == 1, E.Word_Class < 3, E.Headword == LCase(R.T(i)), R.T(i + 1) == " ",
                 not_lower_first(R.T(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 136.
    if (WHEN(all(R.right("01"), !E.Previous_Pending_Word.empty(), !in_list(Right(R.T(i), 3), " lla ll\xE4 "),
                 !pending.empty(), E.Word_Class < 3, pending != E.Previous_Pending_Word)))
        DO(R.set_C(P - 2, "88"));
    // Rule 137: "aged" and the age.
    if (WHEN(all(P > 2, ends_with(R.S(P), "-year-old"))) && WHEN(in_list(LCase(R.S(P - 2)), Degree_Words))) {
        Text merged;
        DO(merged = "aged " + LCase(R.S(P - 2) + " " + Left(R.S(P), Len(R.S(P)) - 9)));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 138.
    if (all(P > 2, E.Word_Class == 5, !pending.empty()) &&
        WHEN(in_list(LCase(R.S(P - 2)), " almost over under nearly too different "))) {
        if (R.join()) R.cut();
    }
    // Rule 139: a postposition moves in front of its genitive.
    if (all(R.right("01"), E.Word_Class == 81)) {
        R.Insert_Text = WHEN(not_lower_first(R.S(P - 2))) ? " " : " the ";
        if (WHEN(R.M(P - 2) == "g1")) {
            Text merged;
            DO(merged = R.S(P) + R.Insert_Text + R.S(P - 2));
            if (R.move_to(2, merged)) {
                DO(R.set_C(P, "88"));
                DO(R.set_M(P, "  "));
                DO(R.set_separator(i + 1, ", "));
                return R.finish();
            }
        }
    }
    // Rule 140.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.S(P - 1) == " ", R.M(P - 2) == "g1"))) {
        if (R.join()) return R.finish();
    }
    // Rule 141: a -minen verbal noun in the elative and its genitive.
    if (WHEN(all(pending == "from", R.right("01"), ends_with(R.S(P), "ing"),
                 in_list(Right(R.T(i), 7), " misesta misest\xE4 "))) &&
        WHEN(R.G(P - 2) > 0)) {
        Text merged;
        DO(merged = " for " + R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 142.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0, R.T(i + 1) != " "))) DO(R.S(P) = "the " + R.S(P));
    // Rule 143.
    if (WHEN(all(R.right("05"), ends_with(R.S(P), "-old")))) {
        if (R.join()) {
            DO(R.G(P) = R.G(P + 2));
            R.cut();
            E.Word_Class = 1;
        }
    }
    // Rule 144.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.S(P - 2) == "is being held"))
        DO(R.S(P - 2) = "is thought to be");
    // Rules 145 and 146: a pending subject pronoun before its verb.
    if (all(!R.right("29"), E.Word_Class == 3, !pending.empty(), E.Verb_Form_Code == 0) &&
        in_list(pending, Subject_Pronouns)) {
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish("03");
    }
    if (all(!R.right("29"), E.Word_Class == 3, !pending.empty(), E.Verb_Form_Code == 1) &&
        in_list(pending, Subject_Pronouns)) {
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish("03");
    }
    // Rules 147 and 148: two words joined by "and" or "or".
    if (any(all(R.right("0188"), E.Word_Class < 3, pending.empty()),
            all(R.right("0588"), E.Word_Class == 5, pending.empty())) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.M(P - 4) != "pr"))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(4, merged)) {
            R.cut();
            R.cut();
        }
    }
    // Rule 149.
    if (WHEN(all(R.right("01"), R.S(P) == "finish", E.Word_Class == 3, R.T(i) == "loppua")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "end");
        E.Word_Class = 1;
    }
    // Rule 150.
    if (WHEN(all(P > 2, E.Word_Class == 5, pending.empty(), R.G(P) == 0)) &&
        WHEN(in_list(R.S(P), " this that these those ")))
        return R.finish("05");
    // Rule 151.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(ends_with(R.S(P - 2), "kilos"))) {
        Make_English_Plural(E);
        Text merged;
        DO(merged = R.S(P - 2) + " of " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 152.
    if (WHEN(all(R.right("01"), Val(R.S(P)) > 0, in_list(R.T(i + 2), E.Finnish_Postpositions), pending.empty(),
                 R.G(P) == 0)) &&
        WHEN(R.G(P - 2) > 0)) {
        if (R.join()) return R.finish();
    }
    // Rule 153.
    if (WHEN(all(in_list(LCase(R.S(P)), Degree_Words), any(R.T(i + 2).empty(), ends_in_digit(Left(R.T(i + 2), 1))),
                 pending.empty(), R.G(P) == 0)))
        return R.finish("05");
    // Rule 154.
    if (WHEN(all(R.right("05"), R.S(P) == "in the position", R.T(i) == "kohdalla")) &&
        WHEN(Right(R.T(i - 2), 1) == "n")) {
        Text merged;
        DO(merged = "for those " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 155.
    if (WHEN(all(R.S(P) == "country", R.T(i) == "maa", R.T(i + 1) == "- "))) DO(R.S(P) = "Land");
    // Rule 156: "itsens\xE4" leaves the output.
    if (WHEN(all(R.S(P) == "himself", R.T(i) == "itsens\xE4"))) {
        if (R.back(2)) return R.finish();
    }
    // Rule 157.
    if (WHEN(all(E.Previous_Word_Class > 2, E.Word_Class < 3, E.Headword == R.T(i), R.T(i + 1) == " ")) &&
        WHEN(not_lower_first(R.T(i + 2))))
        Join_Name_Phrase(E);
    // Rule 158.
    if (WHEN(all(R.S(P) == "be", Left(R.T(i), 3) == "oli"))) DO(R.S(P) = "were");
    // Rule 159.
    if (WHEN(all(E.Previous_Word_Class == 5, R.S(P) == "function", R.T(i) == "toimia"))) {
        DO(R.S(P) = "action");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 160.
    if (WHEN(all(R.S(P) == "supervise", pending == "i", R.T(i + 1) != " "))) {
        DO(R.S(P) = "supervision");
        pending.clear();
        E.Word_Class = 2;
    }
    // Rule 161.
    if (WHEN(all(E.Word_Class == 9, begins_with(R.S(P), "his ")))) {
        DO(R.S(P) = Replace(R.S(P), "his ", ""));
        pending = "his";
        E.Word_Class = 2;
    }
    // Rules 162 to 166: agreement with a coordinated or plural subject.
    if (P > 2) {
        if (WHEN(all(contains(R.S(P - 2), " and "), pending == "was"))) pending = "were";
        if (WHEN(all(contains(R.S(P - 2), " and "), begins_with(R.S(P), "was "))))
            DO(R.S(P) = Replace(R.S(P), "was ", "were "));
        if (WHEN(all(E.Previous_Plural_Flag > 0, begins_with(R.S(P), "was ")))) DO(R.S(P) = Replace(R.S(P), "was ", "were "));
        if (WHEN(all(E.Previous_Plural_Flag > 0, begins_with(R.S(P), "has ")))) DO(R.S(P) = Replace(R.S(P), "has ", "have "));
        if (WHEN(all(E.Previous_Plural_Flag > 0, begins_with(R.S(P), "is ")))) DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    }
    // Rule 167: a word written in capitals.
    if (WHEN(all(E.Word_Class < 3, E.Current_Source_Token == UCase(E.Current_Source_Token), pending.empty(),
                 R.G(P) == 0))) {
        if (WHEN(not_upper_first(R.S(P)))) DO(R.S(P) = UCase(R.S(P)));
        if (P == 1) {
            R.C = "01";
            return R.finish();
        }
    }
    // Rules 168 and 169.
    if (WHEN(R.G(P) > 0)) {
        E.Word_Class = 1;
        DO(R.G(P) = 1);
    }
    if (E.Word_Class == 2) E.Word_Class = 1;
    // Rule 170.
    if (all(R.right("03"), E.Previous_Verb_Form_Code == 3, !E.Previous_Pending_Word.empty()) &&
        in_list(E.Previous_Pending_Word, E.Preposition_Columns))
        DO(R.set_C(P - 2, "05"));
    // Rule 171.
    if (WHEN(all(E.Word_Class == 5, in_list(R.S(P), E.Number_Words), pending.empty(), R.G(P) == 0))) {
        R.code("05");
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
