// Rule stage 8, rules 304 to 343, its last block: the previous word re-coded,
// genitives joined to plural nouns, verbs settled (agreement, the perfect,
// the pluperfect with "had"), negation built on the first auxiliary of the
// sentence, pending prepositions placed, numbers joined, pronouns fitted to
// the possessor, and word senses fixed from the source word.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

// Settles the word by looking back at earlier slots, ahead in the source text and along C for the
// auxiliary coded "95". That auxiliary is found once, and the pluperfect and negation rules then
// work on the same slot. Blanking or recoding it keeps later words from finding it again, so the
// order of these rules decides which of them gets to use it. The sense rules near the end mostly
// change text, class or form and fall through. The possessor pronoun is kept in E and can affect
// words that come later.
Flow Stage_8::Last_Rules() {
    // Rule 304.
    if (all(right("01"), E.Word_Class < 3, pending.empty()) && WHEN(all(M(P - 2) == "pr", T_at(i - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 305.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(S_at(P) == "function")) && WHEN(G_at(P - 2) > 0))
        E.Word_Class = 1;
    // Rule 306: a genitive and a plural noun in one slot.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(E.Plural_Flag == 1),
                 FACT(E.Previous_Plural_Flag == 0), FACT(pending.empty())) &&
        WHEN(G_at(P - 2) > 0)) {
        // The plural has to be in S(P) before the possessive is built: "child" and "toy" give
        // "child's toys". The merged slot is then recoded to "88" and loses its genitive mark,
        // since the owner has been used.
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + "'s " + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 307.
    if (WHEN_ALL(FACT(E.Held_Verb.empty()), FACT(right("29")), FACT(E.Word_Class == 3), T_at(i) == E.Headword,
                 FACT(E.Plural_Flag == 0)) &&
        WHEN(in_list(S_at(P - 2), " he she it "))) {
        // With a verb the flag asks for the -s form, so "he" before "run" gives "runs".
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 308.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(S_at(P - 2) == "could be"))
        E.Verb_Form_Code = 2;
    // Rule 309.
    if (WHEN_ALL(FACT(S_at(P) == "rapids"), Right_View(T_at(i + 2), 1) == "n")) {
        // "koski" is the noun "rapids" and also a past form of "koskea". A next word in -n, the
        // usual genitive ending, points to the verb, so class and past form are set for the verb
        // rules.
        DO(S(P) = "affect");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 310.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(S_at(P - 2) == "rapids")) {
        // This is the same choice made one word later: the previous slot was left as "rapids", but
        // a genitive has now followed it. That slot is finished, so the past form is written out
        // directly.
        DO(S(P - 2) = "affected");
        DO(set_C(P - 2, "03"));
    }
    // Rule 311.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(!E.Previous_Pending_Word.empty())))
        DO(set_C(P - 2, "88"));
    // Rule 312.
    if (right("03")) {
        if (WHEN(begins_with(S_at(P - 2), "was "))) DO(set_M(P, "pp"));
        if (WHEN(begins_with(S_at(P - 2), "were "))) DO(set_M(P, "pp"));
    }
    // Rule 313: "to" before a base-form verb after a noun in the partitive.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class < 3), FACT(E.Word_Class == 3), T_at(i) == E.Headword,
                 FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0), FACT(pending.empty())) &&
        WHEN(any(!E.Previous_Pending_Word.empty(), T_at(i - 2) == E.Previous_Headword + "a",
                 T_at(i - 2) == E.Previous_Headword + "\xE4", T_at(i - 2) == E.Previous_Headword + "ta",
                 T_at(i - 2) == E.Previous_Headword + "t\xE4"))) {
        // The partitive is recognised by adding the endings to the headword: "lupa" with "a"
        // equals the token "lupaa". A preposition on the previous word counts as well.
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 314.
    if (all(P > 2, !pending.empty())) {
        // The pending word is already there as the previous word, so placing it again would double
        // it.
        if (WHEN(pending == LCase(S_at(P - 2)))) pending.clear();
        // "tuo" is both "that" and the verb "brings"; a pending word before the current one is
        // taken as the sign of the verb.
        if (WHEN_ALL(FACT(S_at(P - 2) == "that"), FACT(T_at(i - 2) == "tuo")))
            DO(S(P - 2) = "brings");
    }
    // Rule 315: a pending preposition before a noun after a word coded "88".
    if (all(right("88"), E.Word_Class < 3, !pending.empty())) {
        Insert_Text = in_list(pending, E.Preposition_Columns) ? " the " : " ";
        if (WHEN(InStr("0123456789", shared::first_char(T_at(i))) == 0 || T_at(i).empty())) Insert_Text = " ";
        Finish_Word_Case(E);
        DO(S(P) = pending + Insert_Text + S(P));
        // Mark "pr" with code "01" is what rule 304 looks for at the next word, and "pr" is also
        // the first half of the "prNu" tested in rule 133.
        DO(set_M(P, "pr"));
        return finish("01");
    }
    // Rule 316: an untranslated capitalised word before another.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), Same_Lower_Case(S_at(P), T_at(i)),
                 not_lower_first(T_at(i))) &&
        WHEN(not_lower_first(T_at(i + 2))))
        Join_Name_Phrase(E);
    // Rule 317: the pluperfect, "had" and the verb in the auxiliary's slot.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0), Right_View(T_at(i), 3) != "iin") &&
        WHEN(in_list(S_at(P - 2), " was were "))) {
        // "was" followed by "eat" becomes "had eaten" in the auxiliary's slot. That slot must
        // change from "95" to "03", or the search for an auxiliary would still find it at later
        // words. Source words in -iin, the ending of the past passive, are left out.
        Make_English_Verb_Form(E);
        Text merged;
        DO(merged = "had " + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "03"));
            DO(set_M(P, "pp"));
            return finish();
        }
    }
    // Rules 318 and 319: the first auxiliary of the sentence (code "95").
    const long auxiliary = find_code(C, "95");
    if (WHEN_ALL(FACT(auxiliary > 0), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0), Right_View(T_at(i), 3) != "iin") &&
        WHEN(in_list(S_at(auxiliary), " was were "))) {
        // Here other words may stand between, so the auxiliary stays where it is and the verb
        // keeps its own slot: "was", "man", "eat" becomes "had", "man", "eaten".
        DO(S(auxiliary) = "had");
        DO(set_C(auxiliary, "88"));
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    if (WHEN_ALL(FACT(auxiliary > 0), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        if (WHEN(S_at(auxiliary) == "is")) DO(S(auxiliary) = "has");
        if (WHEN(S_at(auxiliary) == "are")) DO(S(auxiliary) = "have");
        if (WHEN(any(S_at(auxiliary) == "was", S_at(auxiliary) == "were"))) DO(S(auxiliary) = "had");
    }
    // Rule 320.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(S_at(P - 4) == "has not")) {
        // The phrase moves from its old slot into the pending word. Emptying the slot avoids
        // saying it twice, and the filled pending word keeps the participle rule below, which
        // needs it empty, from acting.
        DO(S(P - 4).clear());
        pending = "has not";
    }
    // Rules 321 to 325: negation built on that auxiliary.
    Found_Position = auxiliary;
    // Found_Position is a member that other rules also write to, so the position is fixed in a
    // local constant for the steps below.
    const long at = Found_Position;
    // The text is emptied but the slot stays, so positions do not shift. Code "88" takes the slot
    // out of later searches for "95".
    auto clear_auxiliary = [&] {
        DO(S(at).clear());
        DO(set_C(at, "88"));
    };
    if (WHEN_ALL(FACT(at > 0), FACT(S_at(P) == "be"))) {
        clear_auxiliary();
        DO(S(P) = "has not");
    }
    if (all(at > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        clear_auxiliary();
        pending = "has not";
    }
    if (all(at > 0, E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "would")) {
        clear_auxiliary();
        // "would" is still pending, and the negation has to come between it and the verb: "go"
        // becomes "would not go".
        DO(S(P) = "would not " + S(P));
        return finish("03");
    }
    if (WHEN_ALL(FACT(at > 0), FACT(S_at(P) == "can"))) {
        clear_auxiliary();
        DO(S(P) = "cannot ");
        return finish("88");
    }
    if (all(at > 0, E.Word_Class == 3)) {
        if (all(E.Verb_Form_Code == 0, right("7801"))) {
            bool written = false;
            // The verb moves to the negation's slot, before the noun: "don't", "fish", "eat"
            // becomes "does not eat", "fish". The flag is set inside the same DO, so the verb's
            // own slot is given up only after its text has been stored.
            DO(S(P - 4) = "does not " + S(P); written = true);
            if (written && back(2)) return finish();
        } else if (E.Verb_Form_Code == 0) {
            DO(S(at) = "does not");
        }
        if (E.Verb_Form_Code == 1) {
            // "did" already carries the past, so the verb goes back to its plain form: "did not
            // go".
            DO(S(at) = "did not");
            E.Verb_Form_Code = 0;
        }
        // This is reached with the old text only when a word was pending. With nothing pending,
        // the rule for form 2 above has already emptied the slot, and neither this test nor the
        // next one matches.
        if (E.Verb_Form_Code == 2 && WHEN(S_at(at) == "don't")) {
            DO(S(at) = "have not");
            DO(set_C(at, "88"));
        }
        if (E.Verb_Form_Code == 2 && WHEN(S_at(at) == "doesn't")) {
            DO(S(at) = "has not");
            DO(set_C(at, "88"));
        }
        if (all(E.Verb_Form_Code == 2, in_list(Right_View(E.Current_Source_Token, 2), " ta t\xE4 "))) {
            // This is the negated passive: "ei puhuta" has form 2 and ends in -ta, so it gives "is
            // not" and "spoken". The ending is tested on the source word, as form 2 alone does not
            // tell it from the perfect.
            DO(S(at) = "is not");
            DO(set_C(at, "88"));
            Make_English_Verb_Form(E);
            code("03");
            DO(set_M(P, "pp"));
            return finish();
        }
    }
    // Rule 326: a number after a number.
    if (WHEN_ALL(FACT(right("05")), ends_in_digit(T_at(i))) && WHEN(ends_in_digit(S_at(P - 2)))) {
        // Numbers written in groups, such as "10 000", end up in one slot under the "05" it
        // already has.
        if (join()) return finish();
    }
    // Rule 327.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "way"), FACT(T_at(i) == "tapaa"),
                 FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(G_at(P - 2) == 0)) {
        // "tapaa" is a form of the noun "tapa" and also the verb "meets". With neither a genitive
        // nor a preposition before it, the verb is chosen.
        DO(S(P) = "is meeting");
        return finish("03");
    }
    // Rule 328.
    if (right("0301")) {
        // The article is added only now, when the word after the object is known. "book" becomes
        // "the book"; a slot with a blank in it may already begin with an article or possessive,
        // so it goes to the stricter tests below.
        if (WHEN(!contains(S_at(P - 2), " "))) DO(S(P - 2) = "the " + S(P - 2));
        // An adjective and its noun as the object before a place: "the red book".
        else if (WHEN(all(kv::Place_After_Object(E), InStr(InStr(S_at(P - 2), " ") + 1, S_at(P - 2), " ") == 0)) &&
                 WHEN(!in_list(Left_View(S_at(P - 2), InStr(S_at(P - 2), " ") - 1),
                               " the a an my your his her its our their this that these those some any no ")))
            DO(S(P - 2) = "the " + S(P - 2));
        // The allative after a verb of putting or leaving and its object is
        // "on": "put the book on the table".
        if (WHEN(all(pending == "to", ends_with(T_at(i), "lle"))) &&
            WHEN(in_list(Mid(S_at(P - 4), InStrRev(S_at(P - 4), " ") + 1), " put puts left leave leaves placed place places set sets laid ")) &&
            WHEN(kv::Place_After_Object(E)))
            pending = "on";
        if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(E.Verb_Form_Code == 0),
                     FACT(S_at(P - 4) == "is accompanying"))) {
            // As with "does not" above, the flag shows that the verb reached its new slot;
            // stepping back without that would lose it.
            bool written = false;
            DO(S(P - 4) = "could " + S(P); written = true);
            if (written && back(2)) return finish();
        }
    }
    // Rule 329.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(ends_with(S_at(P - 2), "not be")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "not be", "not have"));
    // Rule 330.
    if (WHEN_ALL(FACT(E.Word_Class < 3), stage::in_list_lower(T_at(i), E.Title_Words)))
        Join_Name_Phrase(E);
    // Rules 331 to 333: third-person pronouns fitted to the possessor.
    if (WHEN_ALL(begins_with(S_at(P), "he "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = "her" + Right(S(P), Len(S(P)) - 2));
    // The word itself has already passed the "he " test above, so the change is felt by the " him"
    // test below and by later words.
    if (WHEN(begins_with(S_at(P), "female"))) E.Possessor_Pronoun = "her";
    if (WHEN_ALL(ends_with(S_at(P), " him"), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = stage::replace_whole_words(S(P), " him", " her"));
    // Rule 334.
    if (WHEN(S_at(P) == "for instance")) E.Word_Class = 8;
    // Rule 335.
    if (WHEN_ALL(begins_with(S_at(P), "she "), FACT(E.Possessor_Pronoun == "his")))
        DO(S(P) = stage::replace_whole_words(S(P), "she ", "he "));
    // Rule 336.
    if (WHEN(ends_with(S_at(P), "people"))) E.Plural_Flag = 1;
    // Rules 337 and 338: "at about" a number "aikaan" ("p\xE4iv\xE4ll\xE4").
    if (WHEN_ALL(stage::number_word(E, S_at(P)), FACT(T_at(i + 2) == "aikaan"),
                 FACT(T_at(i + 4) == "p\xE4iv\xE4ll\xE4"))) {
        // The longer phrase must be tried before the shorter one below, which would match first
        // and leave the fourth token over. Adding 4 to i skips two words and their separators,
        // whose sense is already in the text: "at about two in the day".
        DO(S(P) = "at about " + S(P) + " in the day");
        i += 4;
        return finish("88");
    }
    if (WHEN_ALL(stage::number_word(E, S_at(P)), FACT(T_at(i + 2) == "aikaan"))) {
        DO(S(P) = "at about " + S(P));
        i += 2;
        return finish("88");
    }
    // Rules 339 to 341.
    if (WHEN_ALL(FACT(S_at(P) == "made"), FACT(T_at(i) == "teki"))) {
        // The text goes back to the plain verb and form 1 carries the past, so the word can be
        // treated like other verbs.
        DO(S(P) = "make");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (WHEN_ALL(FACT(S_at(P) == "cancel"), FACT(T_at(i) == "Perua"))) {
        // The comparison depends on the capital letter: "Perua" is read as the name of the
        // country, while "perua" in small letters remains the verb.
        DO(S(P) = "Peru");
        E.Word_Class = 2;
    }
    if (WHEN_ALL(FACT(S_at(P) == "who"), FACT(T_at(i) == "WHO"))) DO(S(P) = "WHO");
    // Rule 342.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0,
            in_list(Right_View(E.Current_Source_Token, 2), " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")))
        E.Plural_Flag = 1;
    // Rule 343.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "proper"), FACT(T_at(i) == "kunnon")) && WHEN(M(P - 2) == "g1")) {
        // "kunnon" is a form of "kunto" and also means "proper". After a genitive it is the thing
        // owned, so the noun is taken.
        DO(S(P) = "condition");
        E.Word_Class = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
