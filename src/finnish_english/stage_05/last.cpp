// Rule stage 5, rules 300 to 350: possessives and genitive joins, held
// question verbs, "when" with a possessive, "to be" phrases, single-word
// senses, and a word dropped where its sense is carried by its neighbour.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

namespace {
// Rule 300 looks up the previous pending word here and rule 313 the text of the slot. The blanks
// around each entry keep "our" apart from the end of "your". Each word here also has its row in
// When_Subjects, on which rule 328 relies.
constexpr Literal_Words Possessives = " my your our their his her its ";
// Rule 328: a possessive before "when" and the verb.
constexpr const char* When_Subjects[][2] = {{"my", "when i"},     {"your", "when you"}, {"our", "when we"},
                                            {"their", "when they"}, {"his", "when he"},   {"her", "when she"},
                                            {"its", "when it"}};
}  // namespace

// Rules are tried in order on the word in slot P. One that returns ends the work on this word,
// while one that only changes a code, a mark or E lets the rules below see the change. Rules 300,
// 302 and 318 accept overlapping cases, so the narrower ones have to stay above the general join
// of 318.
Flow Stage_5::Possessives_Questions_Last_Rules() {
    // A successful move leaves P on the joined slot, two lower than before. Callers therefore
    // build the text from S(P - 2) and S(P) first, and afterwards use plain P to code or mark the
    // result.
    auto into_previous = [&](const Text& joined) { return move_to(2, joined); };

    // Rule 300: a genitive after a possessive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(!E.Previous_Pending_Word.empty()),
                 in_list(E.Previous_Pending_Word, Possessives))) {
        // The join copies the text of slot P, so whatever Finish_Word_Case writes there has to be
        // in place before the copy is made.
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        // The joined phrase is marked as a genitive itself: with "my" and "father" the slot reads
        // "my father" and carries "g1", so the next noun can meet the rules that test M(P - 2) for
        // "g1".
        if (into_previous(joined)) DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 301.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(ends_with(E.Previous_Headword, "minen")))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 302: a capitalised genitive with 's.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2))))) {
        // Only a capitalised possessor takes 's here, as in "Finland" and "capital" giving
        // "Finland's capital". Rule 318 would accept some of the same words and join them with a
        // bare blank, so this case must return first.
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + "'s " + S(P));
        into_previous(joined);
        return finish();
    }
    // Rule 303.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), capitalised(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", not_upper_first(T_at(i - 2)))))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 304.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5),
                 ends_with(E.Headword, "mpi")) && WHEN(in_list(T_at(i - 2), " ja tai ")))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 305.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) && WHEN(M(P - 2) == "g1")) {
        // A blank in the slot means it already holds a phrase, which is left as it is: "car"
        // becomes "the car", but "my car" gets no article.
        if (WHEN(!contains(S_at(P - 2), " "))) DO(S(P - 2) = "the " + S(P - 2));
        DO(code_in_range(*this, P - 2, "88"));
    }
    // Rule 306.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!E.Previous_Pending_Word.empty()),
                 in_list(E.Previous_Pending_Word, E.Preposition_Columns)) &&
        WHEN(S_at(P - 1) != " "))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 307.
    if (right("01") && E.Word_Class == 81 && WHEN(S_at(P - 1) != " ")) return finish("88");
    // Rule 308.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "with "), FACT(E.Previous_Pending_Word == "by")))
        DO(S(P) = stage::replace_whole_words(S(P), "with ", "by "));
    // Rule 309.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0), FACT(pending.empty()),
                 in_list(Right_View(E.Headword, 2), " va v\xE4 "))) {
        // The word gets its code before its mark and is then finished without a further code, so
        // that it ends up with a single "05".
        code("05");
        DO(mark_in_range(*this, P, "va"));
        return finish();
    }
    // Rule 310: the held question verb after the previous word; kept when
    // there is no previous word to take it.
    if (WHEN_ALL(FACT(!right("88")), FACT(E.Word_Class == 8), FACT(!E.Held_Question_Verb.empty()))) {
        // The flag is set in the same DO as the append, after it, so the held verb is cleared only
        // once it has really been added. For the first word P - 2 is no slot, and the verb stays
        // held for a later word.
        bool joined = false;
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Question_Verb; joined = true);
        if (joined) E.Held_Question_Verb.clear();
    }
    // Rules 311 and 312: a plural partitive after a verb.
    for (const char* ending : {"ta", "t\xE4"}) {
        if (WHEN_ALL(FACT(right("03")), FACT(E.Plural_Flag > 0), T_at(i) == E.Headword + ending)) {
            // The ending is that of a singular, as in "maata" from the headword "maa", so the
            // plural flag is taken back. With the flag at zero the second pass of the loop cannot
            // add another article.
            E.Plural_Flag = 0;
            // Emptied first so that an article chosen for an earlier word cannot be reused if the
            // call below sets none.
            Chosen_Article.clear();
            DO(Article_For_Slot(E, P, Chosen_Article));
            DO(S(P) = Chosen_Article + " " + S(P));
        }
    }
    // Rule 313.
    if (WHEN(in_list(S_at(P), Possessives))) {
        // Code "98" sets a possessive apart from an ordinary genitive, although both carry "g1".
        // Rules 321 and 328 look for this code when the next word is handled.
        code("98");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 314.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "would be"),
                 no_negation(*this))) {
        Make_English_Verb_Form(E);
        DO(S(P) = "would be " + S(P));
        return finish("03");
    }
    // Rule 315.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 no_negation(*this), FACT(G_at(P) == 0), ends_with(source, "eet")) &&
        WHEN(M(P - 2) == "  ")) {
        // The slot is coded "03" and marked "pp" as a participle. Rules that read two marks at
        // once, such as rule 323 with "prpp", depend on that pair standing in the slot before.
        Make_English_Verb_Form(E);
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 316.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 1), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        Make_English_Plural(E);
        return finish("01");
    }
    // Rule 317.
    if (WHEN_ALL(FACT(C == "01"), FACT(E.Word_Class < 3), FACT(pending == "after")) && WHEN(M(P - 2) == "g1")) {
        // C is compared whole, not by its end: with two characters for each slot, "01" means that
        // exactly one word stands before this one. "war" and "end" with "after" pending give
        // "after the war end".
        Text joined;
        DO(joined = "after the " + S(P - 2) + " " + S(P));
        if (into_previous(joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 318.
    if (WHEN_ALL(FACT(C == "01"), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        // What is left for this rule is a genitive that is not capitalised, directly after a
        // single word. Capitalised ones went to rule 302 and those with "after" pending to rule
        // 317.
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        into_previous(joined);
        return finish();
    }
    // Rule 319.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "around")) && WHEN(M(P - 2) != "g1"))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 320.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(begins_with(S_at(P - 4), "to "), M(P - 2) == "g1"))) {
        // The pending preposition belongs to the whole phrase, so it goes in front of the
        // possessor: "on", "house" and "roof" give "on the house roof". The joined slot is then
        // marked "pr", since it now begins with its preposition.
        Finish_Word_Case(E);
        Text joined;
        DO(joined = pending + " the " + S(P - 2) + " " + S(P));
        if (into_previous(joined)) DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 321.
    if (WHEN_ALL(FACT(right("98")), FACT(E.Word_Class == 5), FACT(!pending.empty())) && WHEN(M(P - 2) == "g1")) {
        // Follows on from rule 313: "in" pending, "my" in the slot before and "new" here give "in
        // my new". The code changes from "98" to "05" so that the noun to come finds an adjective
        // before it, not a bare possessive.
        Text joined;
        DO(joined = pending + " " + S(P - 2) + " " + S(P));
        if (into_previous(joined)) {
            DO(mark_in_range(*this, P, "pr"));
            DO(code_in_range(*this, P, "05"));
        }
        return finish();
    }
    // Rule 322: "up to" after "to": "until", the word dropped.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "up to")) &&
        WHEN(begins_with(S_at(P - 2), "to "))) {
        // The preposition in the slot before is changed first, "to march" becoming "until march".
        // The current word then adds nothing and is dropped.
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to ", "until "));
        return drop();
    }
    // Rule 323.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3)) &&
        WHEN(all(M4(P - 4) == "prpp", ends_with(T_at(i - 2), "iin")))) {
        // A slot's number is also the character position of its code and mark, so four characters
        // from P - 4 cover the two slots before. "prpp" becomes "pr  ", and with the recoding
        // below C reads "0188", so the same word can still meet rule 327.
        DO(Mid_Set(E.Word_Marks, P - 4, 4, "pr  "));
        DO(code_in_range(*this, P - 2, "88"));
    }
    // Rule 324: the chosen word between a participle and its noun. The code
    // of the joined slot is "88" (two blanks would be no code).
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "05")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + Chosen_Word + " " + S(P));
        if (into_previous(joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 325.
    if (all(P == 1, E.Word_Class < 3, !pending.empty())) {
        // For the first word there is no earlier slot to join, so the preposition and "the" are
        // written into its own, as in "in the house". C is assigned outright because this word's
        // code is the whole string.
        Finish_Word_Case(E);
        DO(S(P) = pending + " the " + S(P));
        C = "01";
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 326: a genitive with 's or '.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) && WHEN(M(P - 2) == "g1")) {
        Chosen_Word = WHEN(E.Previous_Plural_Flag > 0) ? Text("'") : Text("'s");
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + Chosen_Word + " " + S(P));
        if (into_previous(joined)) {
            DO(code_in_range(*this, P, "05"));
            DO(mark_in_range(*this, P, "05"));
        }
        return finish();
    }
    // Rule 327.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Previous_Word_Class == 3)) &&
        WHEN(all(M4(P - 4) == "pr  ", ends_with(S_at(P - 2), "ing"))))
        DO(code_in_range(*this, P - 4, "88"));
    // Rule 328.
    if (WHEN_ALL(FACT(right("98")), FACT(E.Word_Class == 3), FACT(pending == "when"))) {
        // The possessive turns into the subject of the clause: "my" becomes "when i". None of the
        // new texts equals a key in the table, so a later row cannot change the slot again.
        for (const auto& row : When_Subjects)
            if (WHEN(LCase(S_at(P - 2)) == row[0])) DO(S(P - 2) = row[1]);
        // "when" now stands in the slot before and must not be written a second time. It is
        // cleared even when no row matched, so a possessive added to the list needs a row in the
        // table too, or its "when" is lost.
        pending.clear();
    }
    // Rule 329: a postposition phrase in " inside" before its possessor.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), " inside")) && WHEN(M(P - 2) == "g1")) {
        // The order is turned round, as the English preposition comes before its noun: "house"
        // followed by "from inside" gives "from inside the house".
        Text joined;
        DO(joined = S(P) + " the " + S(P - 2));
        if (into_previous(joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 330.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 9), begins_with(S_at(P), "to be "), ends_with(T_at(i), "n")) &&
        WHEN(M(P - 2) == "g1"))
        return finish("88");
    // Rule 331: "towards" after "to" is dropped.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "towards")) &&
        WHEN(all(begins_with(S_at(P - 2), "to "), !begins_with(S_at(P - 2), "to be "))))
        return drop();
    // Rule 332.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) == " ")) &&
        WHEN(all(M(P - 2) == "pr", capitalised(T_at(i)))) && WHEN(capitalised(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 333.
    if (WHEN_ALL(FACT(right("01")),
                 stage::in_list_lower(T_at(i), " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ")))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 334: the current word before a noun with its preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "pr")) {
        Finish_Word_Case(E);
        Text joined;
        // The modifier came first in the Finnish order and follows its noun in English: "of the
        // house" and then "picture" give "picture of the house".
        DO(joined = S(P) + " " + S(P - 2));
        if (into_previous(joined)) {
            DO(code_in_range(*this, P, "88"));
            DO(mark_in_range(*this, P - 2, "  "));
        }
        return finish();
    }
    // Rule 335.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 9), begins_with(S_at(P), "to be "), ends_with(T_at(i), "n"))) {
        // The verb before an infinitive in "to be" needs another sense: "impact on" and "to be
        // tired" become "seem to be tired". The comparison is exact, so a slot with further words
        // in it is left alone.
        if (WHEN(S_at(P - 2) == "impact on")) DO(S(P - 2) = "seem");
        if (WHEN(S_at(P - 2) == "impacted on")) DO(S(P - 2) = "seemed");
    }
    // Rule 336: a translative after "to be".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 9), begins_with(S_at(P), "to be "),
                 ends_with(T_at(i), "ksi")) &&
        WHEN(begins_with(S_at(P - 2), "to be "))) {
        // Only the first "to be" is kept. Without this step the join would repeat it in the middle
        // of the phrase.
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        into_previous(joined);
        return finish();
    }
    // Rules 337 and 338.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(ends_with(S_at(P - 2), "to ")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to ", ""));
    // Same repair as the rule above, for a "to be" that is still pending and not yet in the slot.
    // Both places are tested, since either would follow the "to " that ends the slot before.
    if (WHEN_ALL(FACT(P > 2), FACT(pending == "to be")) && WHEN(ends_with(S_at(P - 2), "to ")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to ", ""));
    // Rule 339.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Pending_Word == "to"),
                 FACT(pending == "from")) && WHEN(S_at(P - 1) != " "))
        E.Previous_Pending_Word.clear();
    // Rule 340: "olleessa" before an inessive is dropped.
    if (WHEN_ALL(FACT(T_at(i) == "olleessa"), in_list(Right_View(T_in(i + 2), 3), " ssa ss\xE4 ")))
        return drop();
    // Rule 341.
    if (WHEN_ALL(FACT(E.Possessor_Pronoun == "their"), contains(S_at(P), " its ")))
        DO(S(P) = stage::replace_whole_words(S(P), " its ", " their "));
    // Rule 342.
    if (WHEN_ALL(FACT(!right("01")), FACT(S_at(P) == "to the home"))) {
        S(P) = "home";
        E.Word_Class = 8;
    }
    // Rule 343.
    if (WHEN_ALL(FACT(S_at(P) == "foreign"), Lower_Case_Is(source, "ulkomaan"))) E.Word_Class = 5;
    // Rule 344.
    // (Written only where it differs; T(i) is reached all the same.)
    if (source.find(' ') == Text::npos) DO(Text& t = T(i); if (t != source) t = source);
    // Rules 345 to 348.
    if (WHEN(S_at(P) == "no")) E.Word_Class = 78;
    // Rule 341, which reads the pronoun in this method, has already run for this word, so the
    // value set here is for words that follow.
    if (WHEN(S_at(P) == "female")) E.Possessor_Pronoun = "her";
    if (WHEN_ALL(FACT(S_at(P) == "get"), FACT(T_at(i) == "saavat"))) E.Word_Class = 3;
    if (P == 1 && WHEN(S_at(P) == "in addition to")) S(P) = "in addition";
    // Rule 349.
    if (WHEN_ALL(FACT(S_at(P) == "connects"), FACT(E.Previous_Word_Class < 3),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        // The passive is only prepared: the base verb, form code 2 and the pending "is" are left
        // in place, and the word goes on without a code.
        pending = "is";
        S(P) = "connect";
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 350: a minister after a genitive joins it; the joined slot is the
    // current word, without a code, and goes on.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), "minister"),
                 FACT(E.Plural_Flag == 0)) && WHEN(M(P - 2) == "g1")) {
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        if (into_previous(joined)) {
            // The genitive's code is still the last one in C. It is removed because the joined
            // word will get its own, and two codes for one slot would shift later codes away from
            // their slot numbers.
            cut();
            // The mark and the genitive flag came from the possessor. If they stayed, the next
            // word would treat "foreign minister" as a genitive and join itself to it.
            DO(mark_in_range(*this, P, "  "));
            DO(G(P) = 0);
        }
    }
    // Reached when no rule has finished the word, though some may have changed its text, class or
    // neighbours on the way.
    return Flow::Go_On;
}

}  // namespace kv::stage_5
