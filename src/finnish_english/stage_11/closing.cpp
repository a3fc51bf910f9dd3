// Rule stage 11, rules 334 to 376, the last of its list: a pending
// preposition already present or repeated, names in the genitive, -minen
// nouns, quantity nouns as "a ... of", first names and the possessor, the
// word state restored, Finnish postpositions after their noun, and a few
// fixed phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_11::Pending_Words_Genitives_Postpositions() {
    // Rule 334: a repeated pending preposition before a capitalised word.
    if (all(right("01"), E.Word_Class < 3, !E.Previous_Pending_Word.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(all(not_upper_first(S_at(P - 2)), not_lower_first(T_at(i))))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 335: a held verb placed before a modifier.
    if (all(right("01"), E.Word_Class == 5, !E.Held_Verb.empty())) {
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Verb + ",");
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
    }
    // Rule 336: a function word that repeats the previous pending word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 9), FACT(!E.Previous_Pending_Word.empty()),
                 contains(S_at(P), " ")) &&
        WHEN(Left_View(S_at(P), Len(E.Previous_Pending_Word) + 1) == E.Previous_Pending_Word + " ")) {
        Degree_Rules(E);
        if (join()) {
            DO(set_C(P - 2, "01"));
            return finish();
        }
    }
    // Rule 337: a name in the genitive before a noun with a pending preposition.
    if (all(right("01"), any(E.Word_Class < 3, E.Word_Class == 5), !pending.empty()) &&
        WHEN(all(not_lower_first(S_at(P - 2)), G_at(P - 2) > 0))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        Text merged;
        DO(merged = pending + " " + S(P - 2) + "'s " + S(P));
        if (move_to(2, merged)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 338: the word state restored (the current token only while it
    // stands inside the sentence).
    E.Headword = E.Headword_Copy;
    if (i < E.Source_Count) DO(T(i) = E.Current_Source_Token);
    if (all(!E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) E.Held_Question_Verb.clear();
    // Rule 339: a numeral whose mark stands one character late.
    if (WHEN(all(E.Word_Class == 5, pending.empty(), G_at(P) == 0, Val(S_at(P)) > 0, Mid(E.Word_Marks, P, 3) == " Nu"))) {
        DO(Mid_Set(E.Word_Marks, P, 3, "Nu "));
        return finish("05");
    }
    // Rules 340 to 342: first names (one in both lists counts as male).
    bool first_name = false;
    if (WHEN(stage::in_list_lower(S_at(P), E.Finnish_Female_Names))) {
        E.Possessor_Pronoun = "her";
        first_name = true;
    }
    if (WHEN(stage::in_list_lower(S_at(P), E.Finnish_Male_Names))) {
        E.Possessor_Pronoun = "his";
        first_name = true;
    }
    if (first_name && WHEN(all(T_at(i + 1) == " ", not_lower_first(T_in(i + 2))))) Join_Name_Phrase(E);
    // Rule 343: the pending word already at the front of the previous slot.
    if (all(P > 2, !pending.empty(), E.Previous_Word_Class != 3, E.Word_Class < 3) &&
        WHEN(LCase(Left_View(S_at(P - 2), Len(pending) + 1)) == pending + " ")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            pending.clear();
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 344.
    if (all(right("98"), E.Word_Class < 3, !pending.empty()) && WHEN(pending == S_at(P - 2))) pending.clear();
    // Rule 345: a negated perfect with a pending "is" (coded as a verb, so
    // that the codes stay in step with the slots).
    if (all(right("78"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is")) {
        Make_English_Verb_Form(E);
        DO(S(P) = "is not " + S(P));
        DO(S(P - 2).clear());
        DO(set_C(P - 2, "88"));
        return finish("03");
    }
    // Rule 346: a verb after "could be".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(S_at(P - 2) == "could be")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 347: an infinitive after a noun in -uus or -yys.
    if (WHEN_ALL(FACT(P > 1), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()), FACT(E.Held_Verb.empty()),
                 FACT(E.Previous_Word_Class < 3), FACT(E.Word_Class == 3), E.Headword == T_at(i)) &&
        WHEN(all(S_at(P - 1) == " ", in_list(Right_View(T_at(i - 2), 3), " uus yys ")))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 348: an adjective after a genitive modifier.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        if (join()) {
            if (Right_View(E.Headword, 4) == "inen") DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 349: a pronoun merged with the noun after it; the merged slot goes
    // on as the current word.
    if (all(right("98"), E.Word_Class < 3, !pending.empty())) {
        if (join()) cut();
    }
    // Rule 350: the held question verb taken over.
    if (all(P > 2, !E.Held_Question_Verb.empty(), Len(E.Held_Verb) < 4)) {
        E.Held_Verb = E.Held_Question_Verb;
        E.Held_Question_Verb.clear();
    }
    // Rule 351: a Finnish postposition.
    if (WHEN(in_list(T_at(i), E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 352: the article after a "to" verb.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), E.Headword == T_at(i)) &&
        WHEN(begins_with(S_at(P - 2), "to "))) {
        DO(S(P) = "the " + S(P));
        return finish("01");
    }
    // Rule 353: a possessive word.
    if (WHEN_ALL(FACT(E.Word_Class == 9), in_list(S_at(P), " my you our their his her its ")))
        E.Word_Class = 98;
    // Rule 354: a pronoun that the pending word already holds.
    if (all(right("98"), !pending.empty()) && WHEN(contains(pending, " " + S_at(P - 2)))) DO(S(P - 2).clear());
    // Rule 355.
    if (all(right("05"), E.Previous_Pending_Word == "as", E.Word_Class == 9)) DO(set_C(P - 2, "88"));
    // Rule 356: "saako" questions.
    if (WHEN_ALL(FACT(S_at(P) == "can"), Lower_Case_Is(T_at(i), "saako"))) E.Held_Verb = "get";
    // Rule 357: a quantity noun before a genitive noun, as "a ... of".
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        if (WHEN(S_at(P - 2) == "couple")) E.Plural_Flag = 1;
        if (WHEN(begins_with(S_at(P - 2), "the "))) {
            DO(S(P - 2) = Replace_Words(S(P - 2), "the ", ""));
            DO(S(P - 2) = "a " + S(P - 2) + " of");
        }
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 358: a genitive noun after a noun and a verb, before a case-marked word.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 in_list(Right_View(T_in(i + 2), 3), E.Case_Ending_Columns)) &&
        WHEN(E.Previous_Verb_Form_Code < 2)) {
        DO(set_C(P - 2, "88"));
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 359: a third person plural verb after an absorbed word.
    if (all(right("88"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty()) &&
        WHEN(in_list(Right_View(T_at(i), 3), " vat v\xE4t ")))
        return finish("03");
    // Rule 360.
    if (WHEN_ALL(contains(S_at(P), " her "), FACT(E.Possessor_Pronoun == "his")))
        DO(S(P) = stage::replace_whole_words(S(P), " her ", " his "));
    // Rules 361 to 363: fixed phrases.
    if (WHEN_ALL(FACT(S_at(P) == "closed"), FACT(T_at(i) == "kiinni"), FACT(T_in(i + 2) == "muiden"))) {
        DO(S(P) = "dependent on");
        return finish("88");
    }
    if (WHEN(S_at(P) == "from here")) {
        code("05");
        DO(set_M(P, "pr"));
        return finish();
    }
    if (WHEN(S_at(P) == "left without")) return finish("88");
    // Rule 364: "to have" after a genitive.
    if (WHEN_ALL(FACT(right("8801")), begins_with(S_at(P), "to have ")) && WHEN(G_at(P - 2) > 0))
        return finish("88");
    // Rule 365: an "on" phrase after a postposition.
    if (WHEN_ALL(FACT(right("88")), begins_with(S_at(P), "on "), FACT(E.Previous_Word_Class == 81),
                 FACT(E.Word_Class == 9))) {
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 366: a verb after an age phrase.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), E.Headword == T_at(i)) &&
        WHEN(contains(S_at(P - 2), "year old "))) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 367: a comparison with "than"; the merged slot goes on as the
    // current word.
    if (all(right("05"), E.Word_Class == 5, Right_View(E.Previous_Headword, 3) == "mpi")) {
        DO(Strip_Article(E, P));
        Text merged;
        DO(merged = S(P) + " than " + S(P - 2));
        if (move_to(2, merged)) cut();
    }
    // Rule 368: a postposition after punctuation.
    if (all(P > 2, E.Word_Class == 81) && WHEN(S_at(P - 1) != " ")) E.Word_Class = 8;
    // Rule 369: "can" in a question moved behind the question word.
    if (WHEN(all(P > 2, S_at(P) == "can", T_at(E.Source_Count) == "?")) && WHEN(in_list(S_at(1), " what where when why how "))) {
        DO(S(1) = S(1) + " can");
        if (back(2)) return finish();
    }
    // Rule 370: an untranslated capitalised word.
    if (WHEN(all(not_lower_first(T_at(i)), Val(S_at(P)) == 0, S_at(P) == LCase(T_at(i))))) Join_Name_Phrase(E);
    // Rule 371: a noun in -minen governed by a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), Right_View(T_at(i), 5) == "misen")) {
        DO(S(P - 2) += E.Previous_Plural_Flag == 0 ? "'s" : "s");
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rules 372 and 373: a genitive after a pending preposition or a verb.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0), FACT(!E.Previous_Pending_Word.empty()))) {
        code("01");
        DO(set_M(P, "g1"));
        DO(G(P) = 1);
        return finish();
    }
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Held_Verb.empty()))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 374: "l\xE4hell\xE4" as an adverb.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "near"),
                 FACT(T_at(i) == "l\xE4hell\xE4")) && WHEN(G_at(P - 2) == 0))
        E.Word_Class = 5;
    // Rule 375: "going" with "olevat" ("olevat" consumed).
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(S_at(P) == "going"),
                 FACT(T_in(i + 2) == "olevat"))) {
        i += 2;
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 376: a postposition placed before its noun, a comma after it.
    if (all(right("01"), E.Word_Class == 81)) {
        const Text joiner = WHEN(not_upper_first(S_at(P - 2))) ? " the " : " ";
        Text merged;
        DO(merged = S(P) + joiner + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            if (WHEN(T_at(i + 1) == " ")) DO(set_separator(i + 1, ", "));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
