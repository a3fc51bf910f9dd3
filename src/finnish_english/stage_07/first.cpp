// Rule stage 7, rules 1 to 59: agreement and tense of the verb, negation and
// modal verbs, verb forms after function words, translative and genitive
// phrases, prepositional phrases, years and ages, and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_06/late_rules.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv::stage_7 {

using shared::contains;

namespace {

// The replacements for one form of "be" in rules 53 and 54: before a participle of form 2 "is"
// becomes "has", before one of form 3 "has been".
struct Perfect_Row {
    const char* aux;
    const char* perfect;       // before a past participle
    const char* passive_perfect;  // before a participle of verb form 3
};
constexpr Perfect_Row Perfects[] = {
    {"is", "has", "has been"}, {"are", "have", "have been"}, {"was", "had", "had been"}, {"were", "had", "had been"}};

Text without_tail(const Text& x, long n) { return Left(x, Len(x) - n); }

// A numeral (a number word or digits) and the noun it counts, in one slot.
bool Measure_Phrase(const Text& slot, const Text& number_words) {
    // InStr counts from 1 and gives 0 when nothing is found, so the test for less than 2 turns
    // away both a slot without a blank and one that starts with a blank. In "10 years" the blank
    // is at 3 and the numeral is "10". Only its first character has to be a digit, so "2-metre
    // long" passes too.
    const long blank = InStr(slot, " ");
    if (blank < 2) return false;
    const Text numeral = LCase(Left(slot, blank - 1));
    return in_list(numeral, number_words) || InStr("0123456789", Left(numeral, 1)) > 0;
}

}  // namespace

// Each rule tests the codes, marks and word state as the rules above have left them. Some only
// prepare the word for a later rule, as rule 27 does for rule 28, so moving a rule can change what
// others match. A rule that merges slots ends the word when the merge succeeds, except where it is
// said to go on as the current word; a failed merge falls through to the next rule.
Flow Stage_7::First_Rules() {
    // Rule 1.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(!pending.empty())) && WHEN(M(i - 2) == "g1")) {
        DO(set_C(i - 2, "88"));
        DO(O(i - 1) = ", ");
    }
    // Rule 2.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), E.Headword == S_at(j), FACT(S_at(j + 1) != " "),
                 FACT(E.Held_Verb.empty()), !C_has("78"))) {
        // The verb has to agree with the word before it. After a singular the plural routine is
        // run on the verb itself, with Plural_Flag raised for it; after a plural the verb stays as
        // it is.
        if (E.Previous_Plural_Flag == 0) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
        }
        return finish("03");
    }
    // Rule 3.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending == "for"), Right_View(S_at(j), 3) == "ksi") &&
        WHEN(all(Right_View(S_at(j - 2), 3) == "ksi", Left_View(O_at(i - 2), 6) == "to be "))) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 4.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 9), Left_View(O_at(i), 6) == "to be ") &&
        WHEN(Left_View(O_at(i - 2), 6) == "to be ")) {
        // The longer text has to be replaced first. Taking "to be " out of "to be the best" would
        // leave "the best", and "to be the " would then no longer be found.
        DO(O(i) = stage::replace_whole_words(O(i), "to be the ", ""));
        DO(O(i) = stage::replace_whole_words(O(i), "to be ", ""));
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 5.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j)) &&
        WHEN(Lower_Case_Is(O_at(i - 2), "which"))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(O(i) = "is " + O(i));
        return finish("03");
    }
    // Rule 6.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "calculated")) &&
        WHEN(M(i - 2) == "  "))
        DO(O(i) = "fell");
    // Rule 7.
    if (WHEN_ALL(FACT(right("0588")), FACT(E.Word_Class == 5), Right_View(E.Current_Source_Token, 1) == "n") &&
        WHEN(all(in_list(O_at(i - 2), " and or "), M(i - 4) == "g1"))) {
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " " + O(i - 2) + " " + O(i); read = true);
        if (read && move_to(4, merged)) {
            cut();
            return finish();
        }
    }
    // Rule 8.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(G_at(i) == 0)) &&
        WHEN(M(i - 2) == "pr")) {
        // The phrase moves behind the word it stood before: "in a house" and "dog" give "dog"
        // followed by "in the house". The article is changed while the phrase still has its own
        // slot. The result gets "88" and a blank mark, so it is not taken for an open "pr" phrase.
        DO(O(i - 2) = stage::replace_whole_words(O(i - 2), " a ", " the "));
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i) + " " + O(i - 2); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            DO(set_M(i, "  "));
            return finish();
        }
    }
    // Rule 9 (mark(i-4) is read from the third word on only).
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 in_list(Right_View(S_at(j), 3), " man m\xE4n ")) && i > 4 &&
        WHEN(M(i - 4) == "g1")) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) {
            // The merged slot still has the "05" of its first part. Code "01", mark "g1" and G = 1
            // together turn it into a genitive that rule 20 can join with a following one.
            DO(set_C(i, "01"));
            DO(set_M(i, "g1"));
            DO(G(i) = 1);
            return finish();
        }
    }
    // Rule 10.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class > 2), FACT(!E.Held_Question_Verb.empty()))) {
        // The held verb is put behind the word before, and both held fields are cleared so that it
        // is not put out twice. The current word goes on, and the rules below that need
        // E.Held_Verb empty can now apply to it.
        DO(O(i - 2) = O(i - 2) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        DO(set_C(i - 2, "88"));
    }
    // Rule 11.
    if (WHEN_ALL(FACT(E.Word_Class == 81), contains(E.Current_Source_Token, " "), FACT(O_at(i) != "night between")))
        E.Word_Class = 8;
    // Rule 12.
    if (WHEN_ALL(FACT(i > 2), FACT(O_at(i) == "up to")) && WHEN(Left_View(O_at(i - 2), 3) == "At ")) {
        // The time before already carries the preposition, so "At 5" becomes "until 5" and back(2)
        // gives up the slot of "up to".
        DO(O(i - 2) = stage::replace_whole_words(O(i - 2), "At ", "until "));
        if (back(2)) return finish();
    }
    // Rule 13.
    if (WHEN_ALL(Right_View(O_at(i), 5) == " year", FACT(S_at(j + 1) == " ")) && WHEN(Val(T_in(j + 2)) > 0)) {
        // The number is copied from the source and its token used up by j += 2: "the year" before
        // "1990" becomes "the year 1990". The blank in " year" leaves a bare "year" to rule 26.
        DO(O(i) = O(i) + " " + S(j + 2));
        j += 2;
    }
    // Rule 14.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(E.Ing_Form_Flag == 0))) {
        // The form code was 0 on entry, so the value 2 tested below can only come from these two
        // lines. After "can be" or "could have" the verb must be a participle, such as "seen" for
        // "see".
        if (WHEN(Right_View(O_at(i - 2), 3) == " be")) E.Verb_Form_Code = 2;
        if (WHEN(Right_View(O_at(i - 2), 5) == " have")) E.Verb_Form_Code = 2;
        if (E.Verb_Form_Code == 2) {
            Make_English_Verb_Form(E);
            code("03");
            DO(set_M(i, "pp"));
            return finish();
        }
    }
    // Rule 15.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j)) &&
        WHEN(Right_View(O_at(i - 2), 3) == " be"))
        E.Verb_Form_Code = 2;
    // Rule 16.
    if (WHEN_ALL(FACT(C == "010305"), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0)) &&
        WHEN(Mid(E.Word_Marks, 1, 6) == "prpt  ") && restructured())
        return finish();
    // Rule 17.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 5), FACT(pending == "from")) &&
        WHEN(all(S_at(j - 2) == "vaikuttaa", O_at(i - 2) == "impact on"))) {
        // In this pairing the verb means "seems", which takes no preposition, so the waiting
        // "from" is dropped as well.
        DO(O(i - 2) = "seems");
        pending.clear();
    }
    // Rule 18.
    if (right("01") && WHEN(all(Right_View(S_at(j - 2), 3) == "ksi", M(i - 2) == "  ", Left_View(O_at(i - 2), 6) == "to be ")))
        DO(set_M(i - 2, "pr"));
    // Rule 19.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "action"), FACT(S_at(j) == "toimi")) && WHEN(M(i - 2) == "  ")) {
        DO(O(i) = "is functioning");
        E.Word_Class = 8;
    }
    // Rule 20.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(i) > 0)) && WHEN(M(i - 2) == "g1")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 21.
    if (WHEN_ALL(FACT(E.Word_Class < 3), not_lower_first(S_at(j)), FACT(pending.empty()), FACT(G_at(i) == 0),
                 Val(O_at(i)) == 0) &&
        WHEN(not_lower_first(T_in(j + 2))))
        Join_Name_Phrase(E);
    // Rule 22.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty()))) {
        if (WHEN(Right_View(O_at(i - 2), 5) == " part")) DO(O(i - 2) = O(i - 2) + " of");
        if (WHEN(Right_View(O_at(i - 2), 6) == " parts")) DO(O(i - 2) = O(i - 2) + " of");
    }
    // Rule 23.
    if (WHEN(Lower_Case_Is(O_at(i), "their"))) E.Possessor_Pronoun = "their";
    // Rule 24.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 5), Right_View(E.Headword, 3) == "mpi") &&
        WHEN(all(Lower_Case_Is(O_at(i - 2), "it"), S_at(j - 2) == "sit\xE4"))) {
        // "sitä" before a comparative in -mpi is the "the" of "the better", not the pronoun "it".
        DO(O(i - 2) = "the");
        pending.clear();
    }
    // Rule 25: the word is dropped (the first word of a sentence, which has
    // no slot before it to fall back on, is emptied and coded "88").
    if (WHEN(in_list(O_at(i), " be being ")) &&
        WHEN(in_list(E.Current_Source_Token, " olevien oleva ollessa olleita "))) {
        if (i > 2) {
            if (back(2)) return finish();
        } else {
            DO(O(i) = "");
            return finish("88");
        }
    }
    // Rule 26.
    if (WHEN_ALL(FACT(O_at(i) == "year"), FACT(S_at(j) == "vuoden"), Val(T_in(j + 2)) > 0)) {
        DO(O(i) = O(i) + " " + S(j + 2));
        j += 2;
    }
    // Rule 27.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(i) > 0), not_lower_first(S_at(j))) &&
        WHEN(all(G_at(i - 2) > 0, not_upper_first(O_at(i - 2)))))
        DO(set_C(i - 2, "88"));
    // Rule 28.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(i) > 0)) && WHEN(G_at(i - 2) > 0)) {
        // Rule 27 has just recoded a lower-case genitive before a capitalised one to "88". The
        // test for "01" above then fails, so such a pair stays apart; the order of the two rules
        // matters.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 29.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(j) == "lis\xE4\xE4"), FACT(E.Previous_Plural_Flag == 0))) {
        DO(O(i) = "add");
        E.Word_Class = 3;
    }
    // Rule 30.
    if (WHEN_ALL(FACT(right("010501")), FACT(E.Word_Class == 81)) &&
        WHEN(Mid(E.Word_Marks, i - 6, 6) == "prvag1")) {
        // Finnish puts the whole phrase before its head, and the slots are read backwards to undo
        // this. With i = 7, "in Turku", "held", "meeting" and "during" in slots 1, 3, 5 and 7
        // become "during the meeting held in Turku" in slot 1. The three codes are replaced by one
        // "88", and the six mark characters are blanked.
        Text merged;
        bool read = false;
        DO(merged = O(i) + " the " + O(i - 2) + " " + O(i - 4) + " " + O(i - 6); read = true);
        if (read && move_to(6, merged)) {
            shared::cut_codes(E, 3);
            code("88");
            DO(Mid_Set(E.Word_Marks, i, 6, "      "));
            return finish();
        }
    }
    // Rule 31.
    if (WHEN(O_at(i) == "is supposed")) return finish("88");
    // Rule 32.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3, E.Plural_Flag > 0)) {
        // The form is built before its code is cleared. With class 5 the word is a modifier from
        // here on, and rules 53 and 54 no longer see a verb.
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 33.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t ")))
        E.Possessor_Pronoun = "their";
    // Rule 34.
    if (WHEN_ALL(Right_View(O_at(i), 9) == "-year-old", FACT(pending.empty()), FACT(G_at(i) == 0)))
        E.Word_Class = 5;
    // Rules 35 and 36.
    for (const std::string_view ending : {std::string_view("da"), std::string_view("d\xE4")}) {
        // Form 1 set here lets rule 37 just below build the verb form and end the word, if no
        // preposition, held verb or negation stands in its way.
        if (WHEN_ALL(FACT(E.Word_Class == 3), is_stem_and(E.Headword, S_at(j), ending))) {
            E.Verb_Form_Code = 1;
            E.Plural_Flag = 0;
        }
    }
    // Rule 37.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Held_Verb.empty()), FACT(E.Held_Question_Verb.empty()), !C_has("78"),
                 FACT(E.Verb_Form_Code == 1), FACT(pending.empty()))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(i, "pt"));
        return finish();
    }
    // Rule 38.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "feeling"), FACT(S_at(j) == "tunne"),
                 FACT(E.Previous_Pending_Word.empty()))) {
        DO(O(i) = "know");
        E.Word_Class = 3;
    }
    // Rule 39: the word and "do not" as two output words.
    if (WHEN(Right_View(O_at(i), 7) == " do not")) {
        bool done = false;
        // "they do not" has 11 characters, and 11 - 7 keeps "they". The negation gets a slot of
        // its own with "78", which is how rules 43 and 44 find it when the main verb arrives.
        DO(O(i) = without_tail(O(i), 7); O(i + 1) = " "; O(i + 2) = "do not"; done = true);
        if (done) {
            i += 2;
            return finish("8878");
        }
    }
    // Rule 40.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 4) == "g1", Left_View(O_at(i - 2), 6) == "to be ", in_list(Right_View(S_at(j - 2), 3), " van v\xE4n ")))) {
        // Before a noun the participle stands without "to be ". The three slots are then read
        // backwards, so the current word comes first and the genitive last. cut() leaves the "01"
        // of the first slot, which is changed to "88" because the phrase is complete.
        DO(O(i - 2) = stage::replace_whole_words(O(i - 2), "to be ", ""));
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i) + " " + O(i - 2) + " " + O(i - 4); read = true);
        if (read && move_to(4, merged)) {
            cut();
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 41.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(G_at(i - 4) > 0, in_list(O_at(i - 2), " and or ")))) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        // The separator O(i - 1) is taken over as it stands, so a sign between the coordinator and
        // the word is kept.
        DO(merged = O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(4, merged)) {
            cut();
            return finish();
        }
    }
    // Rule 42: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(S_at(j - 3) == "- ")) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(4, merged)) {
            // Both codes belonged to slots now swallowed, and the merged slot is still the current
            // word, so neither may stay. Three tokens back in the source is the separator after
            // the first part, which is how the hyphen was found.
            E.Plural_Flag = 0;
            shared::cut_codes(E, 2);
        }
    }
    // Rules 43 to 45 (the first "78" at a code position).
    {
        const long p = find_code(C, "78");
        if (WHEN_ALL(FACT(p > 0), FACT(O_at(i) == "be"))) {
            // The negation and "be" become one auxiliary in the current slot: "do not" in slot p
            // is emptied, and "be" turns into "has not" or "have not". Recoding p to "88" takes
            // the "78" out, and the new "95" then lets rules 53 and 54 work on the next verb.
            DO(O(i) = E.Previous_Plural_Flag > 0 ? "have not" : "has not");
            DO(O(p) = "");
            DO(set_C(p, "88"));
            return finish("95");
        }
        if (WHEN_ALL(FACT(p > 0), in_list(O_at(i), Modals))) {
            DO(O(p) = "");
            DO(O(i) = O(i) + " not");
            return finish("95");
        }
        if (WHEN_ALL(FACT(p == 0), in_list(O_at(i), Modals))) return finish("95");
    }
    // Rules 46 and 47.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j),
                 FACT(E.Held_Verb.empty())) && WHEN(in_list(O_at(i - 2), Modals)))
        return finish("03");
    // The same test with one word between the modal and the verb, as in "can he run". The check i
    // > 4 keeps i - 4 from falling below slot 1.
    if (WHEN_ALL(FACT(i > 4), FACT(E.Word_Class == 3), E.Headword == S_at(j),
                 FACT(E.Held_Verb.empty())) && WHEN(in_list(O_at(i - 4), Modals)))
        return finish("03");
    // Rule 48.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5))) {
        // This must come before the comma step below, which would otherwise part the participle
        // from its phrase. "05" and "va" are the middle part of the pattern that rule 30 looks
        // for.
        if (WHEN_ALL(FACT(pending.empty()), FACT(G_at(i) == 0), in_list(Right_View(E.Headword, 2), " va v\xE4 "))) {
            code("05");
            DO(set_M(i, "va"));
            return finish();
        }
        // A numeral with its noun before the modifier is a measure ("ten
        // years old", "two metres long"): no comma between them.
        if (WHEN_ALL(FACT(E.Previous_Pending_Word.empty()),
                     FACT(G_at(i - 2) == 0)) && !Measure_Phrase(O_at(i - 2), E.Number_Words)) {
            DO(set_C(i - 2, "88"));
            DO(O(i - 1) = ", ");
        }
    }
    // Rules 49 and 50.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword != E.Current_Source_Token, !C_has("78"),
                 FACT(E.Held_Verb.empty()), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 FACT(E.Plural_Flag == 0)))
        return finish("03");
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == E.Current_Source_Token, !C_has("78"),
                 FACT(E.Held_Verb.empty()), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()))) {
        // The source word equals the headword, so the verb is in its dictionary form and becomes
        // an infinitive. Verbs after a modal have already ended in rules 46 and 47 and get no
        // "to".
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 51 ("thier" is made " their " by the sentence's post-editing).
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0))) {
        if (WHEN_ALL(FACT(O_at(i - 1) == " "), FACT(O_at(i - 2) == "them")))
            DO(O(i - 2) = "thier");
        // The blank in " amount" asks for a word before it: "large amount" before a plural becomes
        // "large amount of", while a bare "amount" stays.
        if (WHEN_ALL(Right_View(O_at(i - 2), 7) == " amount", FACT(E.Plural_Flag > 0)))
            DO(O(i - 2) = O(i - 2) + " of");
    }
    // Rule 52.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "support"), FACT(E.Word_Class == 3)) && WHEN(G_at(i - 2) > 0))
        E.Word_Class = 2;
    // Rules 53 and 54.
    for (const long form : {2L, 3L}) {
        if (WHEN_ALL(!C_has("78"), FACT(right("95")), FACT(E.Word_Class == 3), E.Verb_Form_Code == form)) {
            // Form 2 turns "is" into "has", as in "has written"; form 3 turns it into "has been",
            // as in "has been written". No replacement is itself an aux value of the table, so a
            // later row cannot change the slot again.
            for (const Perfect_Row& row : Perfects)
                if (WHEN(O_at(i - 2) == row.aux)) DO(O(i - 2) = form == 2 ? row.perfect : row.passive_perfect);
            Make_English_Verb_Form(E);
            Text merged;
            bool read = false;
            DO(merged = O(i - 2) + " " + O(i); read = true);
            if (read && move_to(2, merged)) {
                // The merged slot still has the auxiliary's "95". It is overwritten and not added
                // to, since two slots became one and need a single code.
                DO(set_C(i, "03"));
                DO(set_M(i, "pp"));
                return finish();
            }
        }
    }
    // Rule 55.
    if (WHEN_ALL(!C_has("78"), !C_has("95"), FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2)) &&
        WHEN(S_at(j - 1) == " ")) {
        // (Every occurrence as a word: "this" and "wash" stay.)
        if (WHEN(Left_View(O_at(i - 2), 3) == "is ")) DO(O(i - 2) = replace_at_word_starts(O(i - 2), "is ", "has "));
        if (WHEN(Left_View(O_at(i - 2), 4) == "are ")) DO(O(i - 2) = replace_at_word_starts(O(i - 2), "are ", "have "));
        // The verb closes the slot here and has no blank after it, so one is added for the search
        // and trimmed off again: "house was" becomes "house was ", then "house had " and at last
        // "house had".
        if (WHEN(Right_View(O_at(i - 2), 4) == " was")) DO(O(i - 2) = RTrim(replace_at_word_starts(O(i - 2) + " ", "was ", "had ")));
        if (WHEN(Right_View(O_at(i - 2), 5) == " were")) DO(O(i - 2) = RTrim(replace_at_word_starts(O(i - 2) + " ", "were ", "had ")));
    }
    // Rule 56.
    if (WHEN_ALL(!C_has("78"), FACT(right("01")), FACT(E.Previous_Plural_Flag == 0), FACT(E.Word_Class == 3),
                 E.Headword == E.Current_Source_Token, FACT(S_at(j + 1) != " "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 57.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 81)) &&
        WHEN(Val(S_at(j - 2)) > 0))
        DO(set_C(i - 2, "01"));
    // Rule 58.
    if (WHEN_ALL(FACT(C == "88"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        // C is exactly one code, so only slot 1 stands before the word and the whole string can be
        // replaced. The slot becomes an open "pr" phrase with "01", which the rules below can then
        // match.
        DO(set_M(1, "pr"));
        C = "01";
    }
    // Rule 59.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty())) &&
        WHEN(all(G_at(i - 2) > 0, in_list(T_in(j + 2), " ja tai ")))) {
        // With a coordinator to follow, the word keeps a slot and an "01" of its own and is not
        // joined to the genitive before it.
        Finish_Word_Case(E);
        return finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_7
