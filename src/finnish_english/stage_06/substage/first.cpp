// The sub-stage of rule stage 6, rules 1 to 53: experiencer pronouns before
// a verb form, past and perfect verb forms, articles, possessors from person
// words, quantities and the first merges of the current word.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_06/late_rules.h"
#include "finnish_english/stage_06/substage/substage.h"

namespace kv::substage_6 {

using shared::contains;

namespace {

struct Experiencer {
    std::string_view finnish;
    std::string_view english;
};
// These are partitive pronouns. With a verb of feeling, Finnish puts the person in this case where
// English needs a subject, so the whole slot becomes subject and auxiliary: "minua" gives "i am".
constexpr Experiencer Experiencers[] = {
    {"minua", "i am"},         {"sinua", "you are"},         {"meit\xE4", "we are"},
    {"heit\xE4", "they are"}, {"h\xE4nt\xE4", "he is"},   {"sit\xE4", "it is"},
};

// (Views, so that no rule takes a word's length at each test.)
struct Person_Word {
    bool whole;  // O(i) is the word, or ends with it
    std::string_view word;
    std::string_view possessor;
};
// The blank in " man" matters, because "woman" also ends in "man" and would otherwise give "his".
// For the same reason the bare words are compared whole.
constexpr Person_Word Person_Words[] = {
    {false, " man", "his"}, {false, " woman", "her"}, {true, "women", "her"},
    {true, "man", "his"},   {true, "woman", "her"},
};

}  // namespace

// The rules run from top to bottom on one word and share its slot, class, verb form and pending
// word, so a change in an early rule decides which later ones still match. The word before is at i
// - 2 and its code is the last pair in C, so a test such as C == "01" holds only for the second
// word of a sentence.
Flow Substage_6::Experiencers_Verb_Forms() {
    // Rule 1.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 0))) {
        // The source token is compared, not the translated slot, so the rule works whatever the
        // look-up made of the pronoun.
        for (const Experiencer& x : Experiencers)
            if (WHEN(Lower_Case_Is(S_at(j - 2), x.finnish))) DO(O(i - 2) = x.english);
        if (WHEN_ALL(begins_with(pending, "is "), FACT(S_at(j - 2) == "nuoria")))
            pending = stage::replace_whole_words(pending, "is ", "are ");
    }
    // Rule 2.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 9)) &&
        WHEN(!contains(O_at(i - 2), " ")))
        DO(O(i - 2) = "the " + O(i - 2));
    // Rule 3.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(C == "01"), FACT(E.Verb_Form_Code == 1), FACT(pending.empty())) &&
        WHEN(Lower_Case_Is(S_at(j - 2), E.Previous_Headword))) {
        // The one word before this is in its base form, since its source equals its headword, and
        // so is taken as the subject. The verb form is made at once.
        Make_English_Verb_Form(E);
        // The form is now in the text. Clearing the code keeps it from being made a second time.
        E.Verb_Form_Code = 0;
        E.Word_Class = 8;
        return finish();
    }
    // Rule 4.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(C == "01"), in_list(Right_View(S_at(j), 3), " vat v\xE4t "))) {
        // The endings -vat and -v\xE4t, as in "tulevat", mark a plural verb. With form code 0
        // there is nothing to make, but the word is finished all the same.
        if (E.Verb_Form_Code > 0) {
            Make_English_Verb_Form(E);
            E.Verb_Form_Code = 0;
        }
        E.Word_Class = 8;
        return finish();
    }
    // Rule 5.
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 3)) &&
        WHEN(ends_with(O_at(i - 2), "ingly")))
        DO(set_C(i - 2, "88"));
    // Rule 6.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1),
                 FACT(pending.empty())) && WHEN(M(i - 2) == "g1")) {
        Make_English_Verb_Form(E);
        E.Word_Class = 8;
        return finish();
    }
    // Rule 7.
    if (WHEN_ALL(FACT(C == "018801"), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(Mid(E.Word_Marks, i - 6, 6) == "  ptg1")) {
        Text article;
        // Both steps share one DO, so the slot is written only after the article has been found:
        // "car" with the article "a" becomes "a car".
        DO(Article_For_Word(E, O(i - 2), article); O(i - 2) = article + " " + O(i - 2));
        DO(set_C(i - 2, "88"));
        return finish();
    }
    // Rules 8 and 9.
    if (WHEN(stage::in_list_lower(O_at(i), E.Finnish_Male_Names))) E.Possessor_Pronoun = "his";
    // Both lists are tested, so a name that stands in both ends with "her". Rules 12 to 16 come
    // later and can change the possessor again.
    if (WHEN(stage::in_list_lower(O_at(i), E.Finnish_Female_Names))) E.Possessor_Pronoun = "her";
    // Rule 10 (the list through its memo: a word that no number word begins
    // like or is as long as is turned away without the look-up).
    if (WHEN_ALL(in_list_lower_memo(E.Number_Word_Memo, O_at(i), E.Number_Words), FACT(pending.empty())))
        E.Word_Class = 5;
    // Rule 11.
    if (WHEN_ALL(FACT(O_at(i) == "third"), FACT(G_at(i) > 0))) {
        E.Word_Class = 5;
        // Any positive genitive mark is brought to 1.
        DO(G(i) = 1);
    }
    // Rules 12 to 16.
    for (const Person_Word& w : Person_Words)
        if (WHEN(w.whole ? O_at(i) == w.word : ends_with(O_at(i), w.word))) E.Possessor_Pronoun = w.possessor;
    // Rule 17.
    if (WHEN(O_at(i) == "parane")) {
        // Here the Finnish form itself is still in the slot, so the English verb and its class are
        // both supplied.
        DO(O(i) = "improve");
        E.Word_Class = 3;
    }
    // Rule 18.
    if (WHEN(ends_with(O_at(i), " i left"))) DO(O(i) = stage::replace_whole_words(O(i), " i left", " giant"));
    // Rule 19.
    if (WHEN_ALL(FACT(i == 1),
                 Lower_Case_Is(Left_View(S_at(j), 4), Left_View(O_at(i), 4)))) DO(O(i) = shared::capitalise(O(i)));
    // Rule 20.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), Right_View(pending, 5) == "would")) {
        if (WHEN(begins_with(O_at(i - 2), "do "))) {
            // "do not" with "would" pending becomes "would not". The pending word is then cleared,
            // or "would" would be said twice. As the slot no longer begins with "do " or "does ",
            // rule 50 also leaves it alone.
            DO(O(i - 2) = replace_at_word_starts(O(i - 2), "do ", "would "));
            pending.clear();
        }
        if (WHEN(begins_with(O_at(i - 2), "does "))) {
            DO(O(i - 2) = replace_at_word_starts(O(i - 2), "does ", "would "));
            pending.clear();
        }
    }
    // Rules 21 and 22.
    for (int rule = 21; rule <= 22; ++rule) {
        // The two passes differ only in the class they accept. No class fits both, so " of" and
        // "'s" are added once at most.
        const bool word_class = rule == 21 ? E.Word_Class < 3 : E.Word_Class == 5;
        if (WHEN_ALL(FACT(right("0101")), FACT(word_class), FACT(pending.empty()), FACT(G_at(i) == 0)) &&
            WHEN(all(S_at(j - 4) == "osa", G_at(i - 2) > 0))) {
            // For "osa kaupungin" and a third word, "part" and "city" become "part of" and
            // "city's".
            DO(O(i - 4) = O(i - 4) + " of");
            DO(O(i - 2) = O(i - 2) + "'s");
        }
    }
    // Rule 23.
    if (WHEN_ALL(FACT(right("0588")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(S_at(j - 3) == "- ", in_list(O_at(i - 2), " and or ")))) {
        Text merged;
        bool read = false;
        // The hyphen separator at i - 3 is replaced by a blank and the one at i - 1 is kept:
        // "autumn", "and", "winter" become "autumn and winter". Three words turn into one current
        // word, so two codes are cut.
        DO(merged = O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(4, merged)) shared::cut_codes(E, 2);
    }
    // Rule 24.
    if (WHEN_ALL(FACT(right("019503")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0))) {
        // This comes before the merge, so the text that moves to the front is the one the call
        // left in the slot.
        Finish_Word_Case(E);
        if (WHEN(Mid(E.Word_Marks, i - 6, 6) == "pr  pp")) {
            Text merged;
            bool read = false;
            // The noun is put ahead of what describes it: slots "in the town", "has", "lived",
            // "man" give "man which has lived in the town". The ", " set below closes the relative
            // clause.
            DO(merged = O(i) + " which " + O(i - 4) + " " + O(i - 2) + " " + O(i - 6); read = true);
            if (read && move_to(6, merged)) {
                shared::cut_codes(E, 3);
                E.Word_Class = 8;
                set_separator(j + 1, ", ");
            }
        }
    }
    // Rule 25.
    if (WHEN_ALL(FACT(right("010505")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0)) &&
        WHEN(Mid(E.Word_Marks, i - 6, 6) == "prva  "))
        merge_back(*this);
    // Rule 26.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(begins_with(O_at(i - 4), "to have ")))
        DO(set_C(i - 2, "88"));
    // Rules 27 to 29.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        // Before a word with form code 2 a perfect is meant, so "is" and "are" become "has" and
        // "have" in the slot before: "he is" gives "he has", and "he is not" gives "he has not".
        if (i > 2) {
            // (The closing " is" or " are" alone: the same letters inside a
            // word, " island", stay.)
            if (WHEN(ends_with(O_at(i - 2), " is"))) DO(O(i - 2) = Left(O(i - 2), Len(O(i - 2)) - 3) + " has");
            if (WHEN(ends_with(O_at(i - 2), " are"))) DO(O(i - 2) = Left(O(i - 2), Len(O(i - 2)) - 4) + " have");
            if (WHEN(contains(O_at(i - 2), " is "))) DO(O(i - 2) = stage::replace_whole_words(O(i - 2), " is ", " has "));
            if (WHEN(contains(O_at(i - 2), " are "))) DO(O(i - 2) = stage::replace_whole_words(O(i - 2), " are ", " have "));
        }
        // Two words back only an auxiliary inside the slot is changed here. One that closes the
        // slot is left to rule 48 of the second block.
        if (i > 4) {
            if (WHEN(contains(O_at(i - 4), " is "))) DO(O(i - 4) = stage::replace_whole_words(O(i - 4), " is ", " has "));
            if (WHEN(contains(O_at(i - 4), " are "))) DO(O(i - 4) = stage::replace_whole_words(O(i - 4), " are ", " have "));
        }
        if (WHEN(all(E.code_at(1) == "95", Lower_Case_Is(O_at(1), "is")))) DO(O(1) = "has");
    }
    // Rule 30.
    if (right("88"))
        for (const char* aux : {"is ", "are ", "was ", "were "})
            if (WHEN(all(begins_with(O_at(i - 2), aux), ends_with(O_at(i - 2), "ing")))) DO(set_C(i - 2, "03"));
    // Rules 31 and 32.
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 3), in_list(Right_View(S_at(j), 3), " tta tt\xE4 ")) &&
        WHEN(!contains(O_at(i - 2), " ")))
        DO(O(i - 2) = "the " + O(i - 2));
    // A word in -tta also ends in -ta and can pass both rules. The test for a blank stops a second
    // article, since rule 31 has just made "town" into "the town".
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 2), in_list(Right_View(S_at(j), 2), " ta t\xE4 ")) &&
        WHEN(!contains(O_at(i - 2), " ")))
        DO(O(i - 2) = "the " + O(i - 2));
    // Rule 33.
    if (WHEN_ALL(FACT(right("01")), !C_has("95"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 in_list(Right_View(S_at(j), 2), " ut yt et "))) {
        const char* aux = E.Previous_Plural_Flag == 0 ? "has" : "have";
        // An auxiliary is inserted before the word. With i = 3, "gone" is copied to slot 5 before
        // slot 3 is overwritten with "has", and slot 4 gets the blank. Then i moves on to 5 and
        // the code 95 is added for the new slot, which also keeps this rule from acting again
        // while C holds it.
        DO(O(i + 1) = " "; O(i + 2) = O(i); O(i) = aux; i += 2; code("95"));
    }
    // Rule 34 (the first "78" at a code position).
    {
        // The position serves for the slot too, because the code of slot p begins at character p
        // of C. That slot is emptied, as its meaning is now part of "has not been".
        const long p = find_code(C, "78");
        if (WHEN_ALL(FACT(p > 0), FACT(O_at(i) == "been"))) {
            DO(O(i) = "has not been");
            DO(O(p) = "");
            DO(set_C(p, "88"));
        }
    }
    // Rule 35.
    if (WHEN_ALL(FACT(i > 2), contains(O_at(i), " "), FACT(E.Word_Class == 9))) {
        // p counts the blank, so Left_View gives the first word with its closing blank. With
        // another blank in front, "in the house" is looked up as " in ", which matches a whole
        // word only.
        const long p = InStr(O(i), " ");
        if (WHEN(any(contains(E.Preposition_Columns, " " + Left_View(O_at(i), p)), begins_with(O_at(i), "with ")))) Degree_Rules(E);
    }
    // Rule 36 (a prefix of a listed word; "eighth" spelt right).
    if (WHEN_ALL(FACT(i > 2), FACT(pending == "from")) &&
        WHEN(contains(" quarter half  first second third fourth fifth sixth seventh eighth ninth tenth ",
                      " " + LCase(O_at(i - 2)))))
        pending = "of";
    // Rule 37.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Previous_Plural_Flag > 0)) &&
        WHEN(all(O_at(i - 2) == "increases", S_at(j - 2) == "lis\xE4\xE4")))
        DO(O(i - 2) = "more");
    // Rule 38.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), Right_View(E.Headword, 3) == "mpi")) {
        if (WHEN(S_at(j - 2) == "entist\xE4")) {
            Text merged;
            bool read = false;
            // If the slot already reads "more beautiful", this gives "even more more beautiful",
            // and the replacement after the block brings it back to "even more beautiful".
            DO(merged = "even more " + O(i); read = true);
            if (read && move_to(2, merged)) cut();
        }
        DO(O(i) = stage::replace_whole_words(O(i), " more more ", " more "));
    }
    // Rule 39.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3)) && WHEN(S_at(j - 1) == " -"))
        merge_back(*this);
    // Rule 40.
    if (WHEN_ALL(FACT(i > 3), FACT(right("01")), FACT(E.Word_Class == 81)) &&
        WHEN(all(Trim_View(O_at(i - 1)) == "\"", Trim_View(O_at(i - 3)) == "\""))) {
        // The quotation marks move from the separators on both sides into the word's own slot, so
        // they stay with the word if it is merged or moved later. Blanks take their place.
        DO(O(i - 2) = "\"" + O(i - 2) + "\"");
        DO(O(i - 1) = " ");
        DO(O(i - 3) = " ");
    }
    // Rule 41.
    if (WHEN_ALL(FACT(O_at(i) == "intend"), FACT(S_at(j) == "aio"))) E.Word_Class = 3;
    // Rule 42.
    if (WHEN_ALL(Right_View(S_at(j), 9) == "ministeri", FACT(S_at(j + 1) == " "), not_lower_first(T_in(j + 2))))
        Join_Name_Phrase(E);
    // Rule 43.
    if (WHEN_ALL(FACT(S_at(j + 1) != " "), ends_with(O_at(i), " for")))
        DO(O(i) = Left(O(i), Len(O(i)) - 4));
    // Rule 44.
    if (WHEN_ALL(FACT(i == 1), O_at(i) == S_at(j), FACT(E.Word_Class != 2))) {
        // A first word left untranslated is taken for a name in the genitive. The longer ending is
        // tested first: "Madridin" gives "Madrid", while taking off "n" alone would leave
        // "Madridi". A name such as "Oslon" falls to the second test.
        if (WHEN(ends_with(O_at(i), "in"))) {
            DO(O(i) = Left(O(i), Len(O(i)) - 2));
            DO(G(i) = 1);
            E.Word_Class = 2;
        }
        if (WHEN(ends_with(O_at(i), "n"))) {
            DO(O(i) = Left(O(i), Len(O(i)) - 1));
            DO(G(i) = 1);
            E.Word_Class = 2;
        }
    }
    // Rule 45.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(!pending.empty()), in_list(Right_View(S_at(j), 3), " nsa ns\xE4 "),
                 ends_with(O_at(i), "ing"))) {
        // The ending -nsa or -ns\xE4 does not show whether he, she, it or they is meant, so the
        // possessor remembered from earlier words decides: with "his", "coming" becomes "he is
        // coming". With any other possessor the pending word is put in front unchanged.
        const Text& who = E.Possessor_Pronoun;
        if (who == "their") pending = "they are";
        else if (who == "his") pending = "he is";
        else if (who == "her") pending = "she is";
        else if (who == "its") pending = "it is";
        DO(O(i) = pending + " " + O(i));
        E.Word_Class = 8;
        return finish();
    }
    // Rule 46.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag > 0), FACT(G_at(i) == 0),
                 FACT(pending.empty())) &&
        WHEN(all(O_at(i - 2) == "ends", S_at(j - 2) == "loput")))
        DO(O(i - 2) = "rest of the");
    // Rule 47.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) &&
        WHEN(O_at(i - 2) == "former"))
        merge_back(*this);
    // Rule 48.
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(Right_View(E.Previous_Headword, 3), " ava \xE4v\xE4 ")))
        merge_back(*this);
    // Rule 49.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(j) == "purkua")) && WHEN(G_at(i - 2) > 0)) {
        // After a genitive the word is read as a noun, so both the text and the class are
        // replaced.
        DO(O(i) = "easing");
        E.Word_Class = 2;
    }
    // Rule 50.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2))) {
        // A form code 2 calls for a perfect: "do not" becomes "have not", and "does not" becomes
        // "has not".
        if (WHEN(begins_with(O_at(i - 2), "do "))) DO(O(i - 2) = replace_at_word_starts(O(i - 2), "do ", "have "));
        if (WHEN(begins_with(O_at(i - 2), "does "))) DO(O(i - 2) = replace_at_word_starts(O(i - 2), "does ", "has "));
    }
    // Rule 51.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j), FACT(E.Held_Verb.empty())) &&
        WHEN(begins_with(O_at(i - 2), "can ")))
        return finish("03");
    // Rule 52.
    // (Every " for" as a word: the " for" of " form" stays.)
    if (WHEN_ALL(ends_with(O_at(i), " for"), FACT(S_at(j + 1) != " "))) {
        // The added blanks let a closing "for" match as a word. Two in a row share one blank, so a
        // single replacement can leave the second behind, and the loop repeats until none is left.
        Text t = " " + O(i) + " ";
        while (contains(t, " for ")) t = stage::replace_whole_words(t, " for ", " ");
        // Positions count from 1, so this drops the two added blanks: " wait " gives "wait".
        DO(O(i) = Mid(t, 2, Len(t) - 2));
    }
    // Rule 53.
    if (WHEN_ALL(FACT(i == 1), Lower_Case_Is(S_at(j), "seuraa"))) {
        DO(O(i) = "follow");
        E.Word_Class = 3;
    }
    // The word is not finished. Its slot, class and pending word go on as the rules above left
    // them.
    return Flow::Go_On;
}

}  // namespace kv::substage_6
