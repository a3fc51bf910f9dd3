// The sub-stage of rule stage 9, rules 69 to 96: capitalised words handed to
// the name phrase, verbs finished with agreement or "to", a numeral with
// "people", the possessive after a man, a woman or "people", the held
// question verb, a listed first name, and single-word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 78 and 79: the possessive after a person noun.
struct Possessor_Row {
    const char* ending;
    const char* possessor;
};
constexpr Possessor_Row Possessor_Rows[] = {{" man", "his"}, {" woman", "her"}};

// Rules 81 and 82: the simple past of a verb whose base form is the source
// word and an ending.
constexpr const char* Past_Endings[] = {"da", "d\xE4"};

}  // namespace

Flow Substage_9::Names_Possessives_Word_Senses() {
    // Rule 69: two capitalised words with a blank between.
    if (WHEN_ALL(FACT(E.Word_Class < 3), E.Headword == LCase(source), not_lower_first(T_at(i)),
                 FACT(T_at(i + 1) == " "), not_lower_first(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 70.
    if (right("01") &&
        WHEN(all(E.Word_Class < 3, E.Headword == LCase(source), not_lower_first(T_at(i)), not_lower_first(T_in(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 71.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Headword == source, E.Previous_Plural_Flag == 0,
            E.Previous_Pending_Word.empty()) &&
        WHEN(all(contains(S_at(P), " "), G_at(P - 2) == 0))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 72.
    if (all(right("05"), E.Word_Class == 3, E.Headword == source) && WHEN(E.Previous_Headword == T_at(i - 2))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 73.
    if (all(E.Word_Class < 3, E.Headword == LCase(source), not_lower_first(source)))
        DO(S(P) = shared::capitalise(S(P)));
    // Rule 74.
    if (all(right("01"), E.Previous_Pending_Word == "as")) DO(set_M(P - 2, "  "));
    // Rule 75.
    if (all(right("01"), E.Word_Class == 3) && WHEN(Len(S_at(P - 2)) == Len(T_at(i - 2)))) E.Previous_Plural_Flag = 0;
    // Rule 76.
    if (all(right("01"), E.Word_Class == 3) && WHEN(S_at(P - 1) != " ")) DO(set_C(P - 2, "88"));
    // Rule 77: a numeral and "people".
    if (P > 2 && WHEN(all(S_at(P) == "people", M(P - 2) == "Nu"))) {
        Text merged;
        DO(merged = S(P - 2) + " people");
        bool done = false;
        DO(set_M(P - 2, "  "); set_C(P - 2, "01"); done = true);
        if (done && move_to(2, merged)) return finish();
    }
    // Rules 78 and 79.
    for (const Possessor_Row& row : Possessor_Rows)
        if (WHEN(ends_with(S_at(P), row.ending))) E.Possessor_Pronoun = row.possessor;
    // Rule 80.
    if (all(E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) {
        E.Held_Verb = E.Held_Question_Verb;
        E.Held_Question_Verb.clear();
    }
    // Rules 81 and 82.
    for (const char* ending : Past_Endings)
        if (all(E.Word_Class == 3, E.Headword == source + ending)) E.Verb_Form_Code = 1;
    // Rules 83 to 87: word senses and numbers.
    if (WHEN_ALL(FACT(S_at(P) == "young"), FACT(T_at(i) == "nuorten"))) {
        E.Word_Class = 5;
        E.Plural_Flag = 1;
    }
    if (WHEN_ALL(FACT(S_at(P) == "local"), ends_with(T_at(i), "set"))) E.Plural_Flag = 1;
    if (WHEN(S_at(P) == "women")) {
        DO(S(P) = "woman");
        E.Plural_Flag = 1;
    }
    if (WHEN(contains(S_at(P), "people"))) E.Possessor_Pronoun = "their";
    if (WHEN(S_at(P) == "young women")) {
        DO(S(P) = "young woman");
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    // Rule 88.
    if (all(right("0103"), E.Word_Class < 3, E.Pending_Word.empty()) &&
        WHEN(all(G_at(P) == 0, not_lower_first(T_at(i)), not_lower_first(T_in(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 89: a listed first name and the name after it.
    E.First_Name_Flag = 0;
    DO(Possessor_From_First_Name(E));
    if (E.First_Name_Flag > 0) {
        long joined = 0;
        Join_Title_And_Name(E, joined);
        if (joined > 0) return finish("01");
    }
    // Rule 90.
    if (right("0188") &&
        WHEN(all(E.Word_Class < 3, Same_Lower_Case(S_at(P), T_at(i)), not_lower_first(T_at(i)), T_at(i + 1) == " "))) {
        DO(S(P) = shared::capitalise(S(P)));
        Join_Name_Phrase(E);
    }
    // Rule 91.
    if (all(right("0105"), E.Word_Class < 3, E.Pending_Word.empty()) &&
        WHEN(all(G_at(P) == 0, not_lower_first(T_at(i)), not_lower_first(T_in(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 92.
    if (all(right("9801"), E.Possessor_Pronoun == "her") && WHEN(begins_with(S_at(P), "his "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "his ", ""));
        E.Pending_Word = "her";
        E.Word_Class = 2;
        if (WHEN(S_at(P - 4) == E.Pending_Word)) E.Pending_Word.clear();
    }
    // Rule 93.
    if (WHEN_ALL(FACT(S_at(P) == "second"), FACT(T_in(i + 4) == "toinen")))
        DO(S(P) = "one");
    // Rule 94.
    if (all(right("010301"), E.Word_Class == 3, E.Previous_Plural_Flag > 0, E.Pending_Word.empty(),
            E.Verb_Form_Code == 0, E.Plural_Flag == 0) &&
        WHEN(all(E.Headword == T_at(i), M(P - 4) == "  "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 95.
    if (P > 2 && WHEN(all(G_at(P) > 0, S_at(P - 2) == "and giant", T_at(i - 2) == "ja j\xE4tti"))) {
        DO(S(P - 2) = "and left");
        DO(set_C(P - 2, "03"));
        DO(set_M(P - 2, "pt"));
    }
    // Rule 96.
    if (P > 2 && WHEN(all(E.Word_Class < 3, S_at(P - 2) == "i can"))) {
        DO(S(P - 2) = "butter");
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "g1"));
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
