// Rule stage 8, rules 224 to 257: the future "will be", quantities and
// numbers, verb phrases, "'s" genitives and the -minen verbal noun, Finnish
// hyphenated coordination, the place of an adverb, class codes set by
// context, and the senses of "linjaa".
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr const char* Adverbs = " now also often still really sometimes however ";
}

Flow Genitives_Coordination_Numbers(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 224.
    if (WHEN(any(begins_with(R.S(P), "is "), begins_with(R.S(P), "are "))) &&
        WHEN(all(in_list(Right(R.T(i), 3), " aan \xE4\xE4n "), Right(R.T(i + 2), 3) == "ksi"))) {
        DO(R.S(P) = Replace(R.S(P), "is ", "will be "));
        DO(R.S(P) = Replace(R.S(P), "are ", "will be "));
    }
    // Rule 225.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0))) {
        if (WHEN(LCase(R.S(P - 2)) == "some")) DO(R.S(P - 2) = "some of");
        if (WHEN(LCase(R.S(P - 2)) == "part")) DO(R.S(P - 2) = "part of");
    }
    // Rule 226.
    if (WHEN(all(R.right("05"), pending.empty(), R.G(P) == 0, in_list(R.S(P), " hundred thousand million billion "))) &&
        WHEN(R.M(P - 2) == "Nu")) {
        if (R.join()) return R.finish();
    }
    // Rule 227.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(R.S(P - 2) == "well")) {
        DO(R.S(P - 2).clear());
        DO(R.set_C(P - 2, "88"));
        DO(R.S(P) = Replace(R.S(P), "to be ", "to be really "));
    }
    // Rule 228.
    if (all(P > 2, E.Word_Class > 2) && WHEN(all(E.Word_Class != 5, ends_with(R.S(P - 2), " of"))))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " of", ""));
    // Rule 229.
    if (WHEN(all(P > 2, !R.C_has("78"), E.Word_Class == 3, R.T(i) == E.Headword)) && WHEN(R.S(P - 2) == "would like")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 230.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        if (WHEN(R.S(P - 4) == "do not")) DO(R.S(P - 4) = "have not");
        if (WHEN(R.S(P - 4) == "does not")) DO(R.S(P - 4) = "has not");
    }
    // Rule 231.
    if (all(R.right("88"), E.Previous_Word_Class < 3, E.Word_Class == 81)) DO(R.set_C(P - 2, "01"));
    // Rule 232: a genitive and the modifier after it.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) > 0)) && WHEN(all(R.G(P - 2) > 0, !R.right("0301")))) {
        Text merged;
        DO(merged = R.S(P - 2) + "'s " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "05"));
            return R.finish();
        }
    }
    // Rule 233: the second word of "X- ja Y".
    if (all(E.Word_Class < 3, i > 4, R.right("01"))) {
        if (WHEN(all(R.T(i - 3) == "- ", R.T(i - 2) == "ja"))) {
            if (R.join()) R.cut();
        }
        if (WHEN(R.G(P + 2) > 0)) {
            DO(R.G(P + 2) = 0);
            DO(R.G(P) = 1);
        }
    }
    // Rule 234: the first word of "X- ja Y".
    if (WHEN(all(E.Word_Class < 3, R.T(i + 1) == "- ", R.T(i + 2) == "ja", pending.empty(), R.G(P) == 0))) {
        DO(R.S(P) = R.S(P) + " and");
        i += 2;
        return R.finish("01");
    }
    // Rule 235.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, pending.empty())) && WHEN(R.T(i - 3) == "- ")) {
        if (R.join()) {
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 236.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.T(i - 1) == " -")) {
        if (R.join()) R.cut();
    }
    // Rule 237.
    if (WHEN(all(R.right("9505"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.S(P - 1) == ", "))
        DO(Mid_Set(R.C, P - 4, 4, "8888"));
    // Rule 238.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.T(i) == E.Headword)) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P - 2) = R.S(P - 2) + "'s");
        return R.finish("01");
    }
    // Rule 239: a -minen verbal noun with a genitive object.
    if (all(R.right("01"), !pending.empty(), ends_with(E.Headword, "minen")) && WHEN(R.G(P - 2) > 0)) {
        Text merged;
        DO(merged = pending + " " + R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 240.
    if (all(R.right("0301"), E.Word_Class == 5, !pending.empty()) && WHEN(R.G(P - 2) > 0)) DO(R.set_C(P - 2, "88"));
    // Rule 241.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, R.T(i) == E.Headword, E.Previous_Plural_Flag > 0,
                 E.Verb_Form_Code == 0, pending.empty())))
        return R.finish("03");
    // Rule 242.
    if (WHEN(all(R.right("0388"), E.Word_Class == 3, R.T(i) == E.Headword, E.Verb_Form_Code == 0, pending.empty(),
                 E.Plural_Flag == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 243.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), E.Previous_Verb_Form_Code > 1)) &&
        WHEN(contains(R.S(P - 2), "would"))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        return R.finish("88");
    }
    // Rule 244.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), R.T(i + 1) == " -"))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 245.
    if (WHEN(all(R.right("950305"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), E.Plural_Flag == 0)) &&
        WHEN(!contains(R.S(P - 2), " "))) {
        Article_For_Slot(E, P - 2, R.Chosen_Article);
        DO(R.S(P - 2) = R.Chosen_Article + " " + R.S(P - 2));
    }
    // Rule 246.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) == 0, pending.empty())) &&
        WHEN(all(!contains(R.S(P - 2), " "), R.M(P - 2) == "g1")))
        DO(R.S(P - 2) = "the " + R.S(P - 2) + "'s");
    // Rule 247: an adverb in -sti after "to be ", or a modifier.
    if (WHEN(all(P > 2, E.Word_Class == 5, Right(R.T(i), 3) == "sti", ends_with(R.S(P), "ly")))) {
        if (WHEN(begins_with(R.S(P - 2), "to be "))) {
            Text merged;
            DO(merged = Replace(R.S(P - 2), "to be ", "to be " + R.S(P) + " "));
            if (R.move_to(2, merged)) return R.finish();
        } else {
            return R.finish("05");
        }
    }
    // Rule 248.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(ends_with(R.S(P - 2), " people"), in_list(Right(R.T(i - 2), 6), " laisia l\xE4isi\xE4 "))))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " people", ""));
    // Rule 249: a modifier after a Finnish comparative.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, R.G(P) == 0, pending.empty())) &&
        WHEN(in_list(Right(R.T(i - 2), 4), " mmin mman mm\xE4n "))) {
        if (R.join()) return R.finish();
    }
    // Rule 250.
    if (WHEN(all(R.right("01"), R.S(P) == "belong")) && WHEN(contains(R.S(P - 2), " and "))) return R.finish("88");
    // Rule 251.
    if (WHEN(all(R.right("88"), in_list(R.S(P), Adverbs), E.Previous_Word_Class == 3)) &&
        WHEN(begins_with(R.S(P - 2), "is ")))
        DO(R.set_C(P - 2, "03"));
    // Rule 252.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty()) && WHEN(contains(R.S(P - 4), " is ")))
        DO(R.S(P - 4) = Replace(R.S(P - 4), " is ", " has "));
    // Rule 253: an adverb moves before the verb, or after "is ".
    if (WHEN(all(R.right("03"), in_list(R.S(P), Adverbs)))) {
        Text merged;
        if (WHEN(begins_with(R.S(P - 2), "is ")))
            DO(merged = Replace(R.S(P - 2), "is ", "is " + R.S(P) + " "));
        else
            DO(merged = R.S(P) + " " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 254.
    if (WHEN(all(R.right("88"), Val(R.S(P)) > 0, R.G(P) == 0, pending.empty())) && WHEN(in_list(R.S(P - 2), " about "))) {
        if (R.join()) {
            DO(R.set_C(P, "05"));
            DO(R.set_M(P, "Nu"));
            return R.finish();
        }
    }
    // Rule 255: a preposition that opens the slot in lower case.
    DO(R.Found_Position = InStr(R.S(P), " "));
    if (R.Found_Position > 0 && WHEN(in_list(LCase(Left(R.S(P), R.Found_Position - 1)), E.Preposition_Columns)))
        DO(R.S(P) = LCase(Left(R.S(P), 1)) + Mid(R.S(P), 2));
    // Rule 256.
    if (WHEN(all(E.Word_Class < 3, begins_with(R.S(P), "million ")))) E.Word_Class = 5;
    // Rule 257: the senses of "linjaa".
    if (P > 2) {
        if (WHEN(all(R.S(P) == "line", R.T(i) == "linjaa", R.S(P - 2) != " "))) {
            DO(R.S(P) = "outline");
            E.Word_Class = 3;
            E.Plural_Flag = 1;
        }
        if (WHEN(all(R.S(P) == "align", R.T(i) == "linjaa", R.G(P - 2) > 0))) {
            DO(R.S(P) = "line");
            E.Word_Class = 1;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
