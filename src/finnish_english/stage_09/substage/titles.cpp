// The sub-stage of rule stage 9, rules 284 to 305, the end of its list:
// "rouva" and "herra" before a name, -sti adverbs and numbers before
// punctuation, an age, a verb after a modal, a hyphenated coordination,
// single-word fixes, possessives agreeing with a plural possessor,
// postpositions, "and is not" split, and a postposition after a participial
// genitive chain.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 284 and 285: a title before a capitalised name.
struct Title_Row {
    const char* finnish;
    const char* english;
};
constexpr Title_Row Title_Rows[] = {{"rouva", "Mrs"}, {"herra", "Mr"}};

}  // namespace

Flow Substage_9::Titles_Numbers_Postpositions() {
    // Rules 284 and 285.
    for (const Title_Row& row : Title_Rows) {
        if (source == row.finnish && WHEN(all(T_at(i + 1) == " ", not_lower_first(T_in(i + 2))))) {
            DO(S(P) = row.english);
            Join_Name_Phrase(E);
        }
    }
    // Rule 286.
    if (all(E.Word_Class == 5, Right_View(source, 3) == "sti") && WHEN(Right_View(S_at(P), 2) == "ly")) return finish("88");
    // Rule 287.
    if (right("03") && WHEN(all(S_at(P) == "they", T_at(i) == "heit\xE4"))) DO(S(P) = "them");
    // Rule 288: an age, the number and "vuotta" taken.
    if (i + 4 <= E.Source_Count && WHEN(all(S_at(P) == "fill", Val(T_at(i + 2)) > 0, T_at(i + 4) == "vuotta"))) {
        bool done = false;
        DO(S(P) = "become " + T(i + 2) + " years old"; done = true);
        if (done) i += 4;
    }
    // Rule 289.
    if (right("88") && WHEN(G_at(P - 2) > 0)) DO(G(P - 2) = 0);
    // Rule 290: a number before punctuation.
    if (pending.empty() && WHEN(all(Val(S_at(P)) > 0, G_at(P) == 0, T_at(i + 1) != " ", T_at(i + 1) != "- "))) {
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 291.
    if (all(E.Verb_Form_Code == 0, E.Word_Class == 3, pending.empty()) &&
        WHEN(all(S_at(P) == "pay", Val(T_in(i + 2)) > 0)))
        DO(S(P) = "cost");
    // Rule 292.
    if (E.Possessor_Pronoun == "her" && WHEN(begins_with(S_at(P), "himself ")))
        DO(S(P) = stage::replace_whole_words(S(P), "himself ", "herself "));
    // Rule 293: a verb after a modal in the slot before.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), !right("88"))) {
        bool modal = false;
        DO({
            const long b = InStr(S(P - 2), " ");
            modal = b > 0 && InStr(" can could would should must ", " " + LCase(Left(S(P - 2), b))) > 0;
        });
        if (modal) return finish("03");
    }
    // Rule 294: a hyphenated coordination ("X- and Y"), the joined slot the
    // current word.
    if (all(right("0588"), E.Word_Class == 5, !pending.empty()) &&
        WHEN(all(stage::in_list_lower(S_at(P - 2), " and or "), T_at(i - 3) == "- "))) {
        Text joined;
        long genitive = 0;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); genitive = G(P); read = true);
        if (read && move_to(4, joined)) {
            shared::cut_codes(E, 2);
            DO(G(P) = genitive);
        }
    }
    // Rule 295.
    if (P > 2 && WHEN(all(S_at(P) == "be responsible for", S_at(P - 1) != " "))) {
        DO(S(P) = "answer");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 296: "saada aikaan", the second word taken.
    if (WHEN_ALL(FACT(S_at(P) == "got"), FACT(T_in(i + 4) == "aikaan"))) {
        DO(S(P) = "bring about");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
        DO(T(i + 4) = "");
    }
    // Rule 297.
    if (WHEN(S_at(P) == "got")) {
        DO(S(P) = "get");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rules 298 to 301: possessives of a plural possessor.
    if (WHEN(S_at(P) == "they")) E.Possessor_Pronoun = "their";
    if (E.Possessor_Pronoun == "their" && WHEN(contains(S_at(P), " his "))) DO(S(P) = stage::replace_whole_words(S(P), " his ", " their "));
    if (E.Possessor_Pronoun == "their" && WHEN(S_at(P) == "himself")) DO(S(P) = "themselves");
    if (source == "jotka") E.Possessor_Pronoun = "their";
    // Rule 302.
    if (all(E.Word_Class == 9, in_list(source, E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 303.
    if (E.Word_Class != 81 && WHEN(contains(E.Complex_Prepositions, "*" + S_at(P) + "*"))) E.Word_Class = 81;
    // Rule 304: "and is not" in two slots, "and" and the negation.
    if (WHEN(S_at(P) == "and is not")) {
        bool done = false;
        DO({
            S(P + 1) = " ";
            S(P + 2) = "is not";
            S(P) = "and";
            done = true;
        });
        if (done) {
            P += 2;
            return finish("8878");
        }
    }
    // Rule 305: a postposition before a participial genitive chain.
    if (all(right("018801"), E.Word_Class == 81) && WHEN(Mid(E.Word_Marks, P - 6, 6) == "g1ppg1")) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " the " + S(P - 2) + " " + S(P - 4) + " the " + S(P - 6); read = true);
        if (read && move_to(6, joined)) {
            shared::cut_codes(E, 3);
            code("88");
            DO(set_M(P, "  "); set_M(P + 2, "  "); set_M(P + 4, "  "));
            return finish();
        }
    }
    // The end of the list: the flag keeps whatever value it has.
    return Flow::Go_On;
}

}  // namespace kv::substage_9
