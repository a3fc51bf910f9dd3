// Rule stage 1, last block: numbers joined by "ja", progressive verbs and
// agreement, negated and question perfects, clock times, modals, "while" and
// "when" with -ing forms, and the last name-phrase join.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_lists.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;

namespace {

struct Negated_Perfect_Row {
    bool token_test;  // test token[-2] (else slot[-2]), lower-cased
    std::string_view key;
    std::string_view becomes;
};
// Rule 20. The English pronoun "I" is written with its capital.
constexpr Negated_Perfect_Row Negated_Perfects[] = {
    {true, "en", "I have not"},         {true, "et", "you have not"},       {true, "emme", "we have not"},
    {false, "don't you", "have you not"}, {false, "we do not", "have we not"}, {false, "am i not", "have I not"},
};

// Before a verb that may be an infinitive: 1 where the slots before end in a
// modal and its subject pronoun ("can you"), 2 where the slot before ends in
// a word that takes "to" and an infinitive ("want", "time"), else 0.
long Infinitive_After(std::string_view before_before, std::string_view before) {
    const Text words = " " + LCase(Text(before_before)) + " " + LCase(Text(before));
    const long last_blank = InStrRev(words, " ");
    const Text last = Mid(words, last_blank + 1);
    const Text rest = Left(words, last_blank - 1);
    const Text second = Mid(rest, InStrRev(rest, " ") + 1);
    // (Or a name, written with its capital, after the modal of a question:
    // "Can Liisa drive a car?")
    const bool name = !before.empty() && before.find(' ') == std::string_view::npos && before[0] >= 'A' && before[0] <= 'Z';
    if ((name || in_list(last, " i you he she it we they anyone someone this that these those ")) &&
        in_list(second, " can could may might must should would will "))
        return 1;
    if (in_list(last, " want wants wanted try tries tried time chance decided decide promise promised hope hoped "
                      "forgot learn learned begin began start started plan planned "))
        return 2;
    return 0;
}

}  // namespace

// Rules 1 to 15.
Flow Stage_1::Numbers_Agreement_Progressives() {
    const long GF = flag_or(E, O);
    const bool after = O > 2;

    // Rule 1: two numbers joined by "ja".
    if (WHEN(ends_in_digit(word) && token_at(S + 2) == "ja" && S + 4 <= E.Source_Count &&
             ends_in_digit(token_at(S + 4)))) {
        DO(E.slot(O) = slot_at(O) + " and " + token_at(S + 4));
        S += 4;
        E.Word_Class = 5;
        DO(E.set_mark_at(O, "Nu"));
    }
    // Rule 2.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 5 && E.Headword == word && WHEN(ends_with(token_at(S - 2), "llisen")))
        DO(E.set_mark_at(O - 2, "  "));
    // Rule 3.
    if (stage::tail_is(E, "01") && E.Word_Class == 9 && WHEN(E.Previous_Pending_Word == "to" &&
             begins_with(slot_at(O), "to be ") && ends_with(word, "n"))) {
        Degree_Rules(E);
        E.Word_Class = 9;
        E.Pending_Word.clear();
        DO(E.flag(E.Output_Index) = 1);
    }
    // Rule 4: coordinated genitive modifiers.
    if (O > 4 && stage::tail_is(E, "0588") && E.Word_Class == 5 && WHEN(flag_at(O) > 0 && in_words(prev_at(), " and or ") &&
             mark_in(O - 4) == "g1")) {
        DO(E.slot(O - 4) = slot_at(O - 4) + slot_at(O - 3) + slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 4;
        DO(shared::cut_codes(E, 2));
        return finish(E, "01");
    }
    // Rules 5 to 7.
    if (after && E.Class_Codes == "03" && E.Word_Class < 3 && GF == 0 && E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "pp"))
        DO(E.set_code_at(O - 2, "05"));
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && mark_in(O - 2) == "pr")) {
        DO(E.slot(O - 1) = ", ");
        DO(E.set_code_at(O - 2, "88"));
    }
    if (after && stage::tail_is(E, "01") && WHEN(slot_at(O) == "amount" && mark_in(O - 2) == "g1"))
        DO(E.slot(O) = "amount of");
    // Rules 8 to 11.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && E.Pending_Word == "to" && WHEN(begins_with(prev_at(), "to be "))) {
        DO(E.slot(O) = "to " + slot_at(O));
        append(E, "05");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    // A verb phrase looked up as one ("pit\xE4\xE4 salaisuuden", whose last
    // word is the word as written) after "can you" is the plain verb too:
    // "Can you keep a secret?"
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Headword != word &&
        WHEN(ends_with(E.Headword, " " + word) && Inverted_Modal_Question(prev_at())))
        return finish(E, "03");
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Headword == word) {
        // "can I" + the plain verb.
        if (WHEN(Inverted_Modal_Question(prev_at()))) return finish(E, "03");
        // The same with the subject in a slot of its own ("Voiko kukaan
        // auttaa?": can anyone help).
        if (WHEN(Infinitive_After(O > 4 ? std::string_view(slot_at(O - 4)) : std::string_view(), prev_at()) == 1))
            return finish(E, "03");
        // After "should have" or "should not have", the perfect of the
        // necessive ("minun olisi pit\xE4nyt tiet\xE4\xE4": i should have known),
        // the past participle.
        if (WHEN(ends_with(LCase(prev_at()), "should have") || ends_with(LCase(prev_at()), "should not have"))) {
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return finish(E, "03");
        }
        // Right after the subject "hän", "se", "tämä" or "tuo" the verb as
        // written is the third person ("tietää", "juo", "auttaa"): "he
        // knows", "it costs", "this helps".
        if (WHEN(stage_1::in_words_lower(prev_at(), " he she it this that ") &&
                 stage_1::in_words_lower(token_at(S - 2), " h\xE4n se t\xE4m\xE4 tuo "))) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return finish(E, "03");
        }
        // A phrase the look-up gave in the past ("menivät naimisiin": "got
        // married") is the finite verb: "They got married".
        if (WHEN(shared::contains(slot_at(O), " ") &&
                 stage_1::in_words_lower(shared::first_word(slot_at(O)), stage_1::Past_Phrase_Openings)))
            return finish(E, "03");
        // An adverb between the negation verb or a modal and the verb leaves
        // the verb plain ("en aina tied\xE4": i do not always know).
        if (WHEN(Plain_Verb_After_Adverb(O > 4 ? std::string_view(slot_at(O - 4)) : std::string_view(), prev_at()))) return finish(E, "03");
        DO(E.slot(O) = "to " + slot_at(O));
        return finish(E, "03");
    }
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Plural_Flag > 0 && E.Previous_Word_Class == 81) {
        Make_English_Plural(E);
        return finish(E, "03");
    }
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == word) E.Plural_Flag = 1;
    // After the necessive ("must", "have to") a form in -aa or -\xE4\xE4 is the
    // infinitive, the English plain verb, never a progressive ("Meid\xE4n on
    // pakko odottaa": "We have to wait").
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && slot_at(O - 1) == " " &&
        (ends_in_list(word, 2, " aa \xE4\xE4 ") ||
         // (The infinitive and its object looked up as one phrase: "pit\xE4\xE4
         // huolta", the slot of "huolta".)
         (S > 4 && tok_or(E, S - 1) == " " && tok_or(E, S - 3) == " " && ends_in_list(tok_or(E, S - 2), 2, " aa \xE4\xE4 ")))) {
        const Text before = LCase(prev_at());
        for (const char* necessive : {"must", "have to", "has to", "had to", "need to", "needs to", "needed to"})
            if (before == necessive || ends_with(before, Text(" ") + necessive)) return finish(E, "03");
    }
    // Rule 12: a progressive verb.
    if (O > 2 && E.Word_Class == 3 && E.Plural_Flag == 1 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        ends_in_list(word, 2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")) {
        // (A plural imperative keeps the plain verb.)
        if (WHEN(Plural_Imperative(E))) return finish(E, "03");
        // A verb whose infinitive has the same letters after a modal with
        // its subject or after a word that takes an infinitive is the
        // infinitive ("Voitteko te kirjoittaa?": can you write, "aikaa sy\xF6d\xE4"
        // time to eat).
        if (const long governed = Infinitive_After(O > 4 ? std::string_view(slot_at(O - 4)) : std::string_view(),
                                                   prev_at());
            word == E.Headword && WHEN(governed > 0)) {
            if (governed == 2) DO(E.slot(O) = "to " + slot_at(O));
            return finish(E, "03");
        }
        // The simple present for a state or a habit ("asuu": "lives").
        if (!Action_Going_On(E)) {
            if (E.Previous_Plural_Flag == 0) Make_Simple_Present(E);
            return finish(E, "03");
        }
        Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        if (stage::tail_is(E, "05") && WHEN(ends_with(prev_at(), "ly") && slot_at(O - 1) == " ")) {
            DO(auxiliary = auxiliary + " " + prev_at() + " ");
            DO(prev().clear());
        }
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(O) = auxiliary + slot_at(O));
        return finish(E, "03");
    }
    // Rules 13 to 15.
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Plural_Flag > 0 && E.Previous_Word_Class < 3) {
        Make_English_Plural(E);
        return finish(E, "03");
    }
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && word == E.Headword && WHEN(slot_at(O - 1) == ", " &&
             mark_in(O - 2) == "g1"))
        E.Plural_Flag = 1;
    if (O > 6 && stage::tail_is(E, "010301") && WHEN(begins_with(slot_at(O), "to be ") &&
             Mid(E.Word_Marks, O - 6, 6) == "  ptg1"))
        return finish(E, "88");
    return Flow::Go_On;
}

// Rules 16 to 31.
Flow Stage_1::Perfects_Clock_Times_Modals() {
    const long GF = flag_or(E, O);
    const bool after = O > 2;

    // Rules 16 and 17.
    if (O > 2 && E.Pending_Word == "on" && E.Previous_Pending_Word == "with") E.Pending_Word = "with";
    if (O > 6 && stage::tail_is(E, "950301") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "g1"))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 18: consecutive modifiers.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 5) {
        if (WHEN(stage::number_word(E, slot_at(O)))) DO(E.set_mark_at(O - 2, "Nu"));
        DO(prev() = prev_at() + slot_at(O - 1) + slot_at(O));
        O -= 2;
        if (WHEN(flag_at(O + 2) > 0)) DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 19.
    if (after && stage::tail_is(E, "98") && E.Pending_Word == "after" && WHEN(prev_at() == "its")) {
        DO(prev() = "after it");
        E.Pending_Word.clear();
    }
    // Rule 20: negated and question perfects.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        for (const Negated_Perfect_Row& row : Negated_Perfects) {
            const Text tested = LCase(row.token_test ? tok_or(E, S - 2) : prev_at());
            if (tested == row.key) DO(prev() = row.becomes);
        }
    }
    // Rule 21.
    if (O > 6 && stage::tail_is(E, "950301") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(token_at(S - 2) == E.Previous_Headword + "n"))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 22.
    if (S > 2 && WHEN(slot_at(O) == "with the voice" && Val(token_at(S - 2)) > 0)) {
        DO(E.slot(O) = "with the votes");
        E.Word_Class = 9;
    }
    // Rule 23: clock times.
    if (WHEN(Val(slot_at(O)) > 0)) {
        const bool clock = stage_1::in_words_lower(tok_or(E, S - 2), " klo kello ");
        if (WHEN(clock && Len(slot_at(O)) == 2)) DO(E.slot(O) += ":00");
        if (clock) {
            if (WHEN(token_at(S + 2) == "aikaan")) {
                DO(E.slot(O) = "at " + slot_at(O));
                S += 2;
            }
            if (ends_with(word, ":n")) DO(E.set_mark_at(O, "g1"));
            return finish(E, "01");
        }
    }
    // Rules 24 to 28.
    if (after && stage::tail_is(E, "98") && E.Headword == word && E.Word_Class < 3 && GF == 0) return finish(E, "01");
    if (after && stage::tail_is(E, "88") && WHEN(stage_1::opens_lower(prev_at(), "ia") && stage_1::in_words_lower(prev_at(), " is am are "))) {
        DO(E.set_code_at(O - 2, "95"));
        DO(prev() = LCase(prev_at()));
    }
    if (WHEN(slot_at(O) == "threatens" && E.Plural_Noun_Pending == 1)) DO(E.slot(O) = "threaten");
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word.empty()) {
        if (WHEN(stage::in_list_lower_by_first(prev_at(), "asn", " anything something nothing "))) DO(prev() = Replace(prev_at(), "thing", ""));
        if (WHEN(stage::in_list_lower_by_first(prev_at(), "as", " anyone someone "))) DO(prev() = Replace(prev_at(), "one", ""));
    }
    if (O > 2 && E.Word_Class == 3 && WHEN(in_words(prev_at(), " hold held "))) DO(prev() = "should");
    // Rule 29.
    if (after && stage::tail_is(E, "95") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 2, " ut yt ")) {
        bool changed = false;
        if (WHEN(prev_at() == "is")) {
            DO(prev() = "has");
            changed = true;
        } else if (WHEN(prev_at() == "are")) {
            DO(prev() = "have");
            changed = true;
        }
        if (changed) {
            Make_English_Verb_Form(E);
            return finish(E, "03");
        }
    }
    // Rules 30 and 31.
    if (O == 1 && WHEN(slot_at(O) == "company" && token_at(S) == "Seuraa")) {
        DO(E.slot(O) = "follow");
        E.Word_Class = 3;
    }
    // (The search of the codes cannot fault: the cheap tests go before it.)
    if (O > 4 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 &&
        find_code(E.Class_Codes, "78") == 0 && WHEN(in_words(slot_at(O - 4), " can could would should ")))
        return finish(E, "03");
    return Flow::Go_On;
}

// Rules 32 to 39.
Flow Stage_1::Conjunctions_And_Names() {
    const bool after = O > 2;

    // Rule 32: an adverb phrase with "to be".
    if (O > 2 && E.Word_Class == 9 && WHEN(begins_with(slot_at(O), "to be ") && ends_with(token_at(S - 2), "sti"))) {
        Degree_Rules(E);
        if (O > 2) {
            DO(prev() = "to be " + prev_at() + slot_at(O - 1) + slot_at(O));
            O -= 2;
            DO(E.set_code_at(O, "88"));
            E.Pending_Word.clear();
            return Flow::Finished;
        }
    }
    // Rules 33 and 34.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(Same_Lower_Case(slot_at(O), word) &&
             mark_in(O - 2) == "g1"))
        DO(E.set_code_at(O - 2, "88"));
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && word == "nousua" && WHEN(mark_in(O - 2) == "g1"))
        E.Word_Class = 1;
    // Rules 35 to 37: "while" and "when" with -ing forms.
    const bool while_when = !E.Pending_Word.empty() && in_words(E.Pending_Word, " while when ");
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && WHEN(while_when && ends_with(slot_at(O), "ing") &&
             mark_in(O - 2) == "g1")) {
        DO(prev() = E.Pending_Word + " " + prev_at());
        return finish(E, "03");
    }
    if (!stage::tail_is(E, "01") && E.Word_Class == 3 && WHEN(while_when && ends_with(slot_at(O), "ing"))) {
        DO(E.slot(O) = E.Pending_Word + " " + slot_at(O));
        return finish(E, "03");
    }
    if (E.Word_Class == 3 && E.Ing_Form_Flag == 1 && while_when) {
        Make_Ing_Form(E);
        DO(E.slot(O) = E.Pending_Word + " " + slot_at(O));
        return finish(E, "03");
    }
    // Rule 38: the future after "which".
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Pending_Word.empty() &&
             E.Held_Question_Verb.empty() && E.Held_Verb.empty() && E.Verb_Form_Code == 0 && E.Ing_Form_Flag == 0 && WHEN(Lower_Case_Is(prev_at(), "which"))) {
        DO(E.slot(O) = "will " + slot_at(O));
        return finish(E, "03");
    }
    // Rule 39: a name phrase after the word.
    if (E.Pending_Word.empty() && E.Word_Class < 3 && WHEN(flag_at(O) == 0 && capitalised(token_at(S + 2)))) {
        const long remembered = S;
        Join_Name_Phrase(E);
        if (WHEN(token_at(S + 1) != " " && S > remembered)) return finish(E, "01");
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Numerals_Auxiliaries_Names() {
    if (Numbers_Agreement_Progressives() == Flow::Finished) return Flow::Finished;
    if (Perfects_Clock_Times_Modals() == Flow::Finished) return Flow::Finished;
    return Conjunctions_And_Names();
}

}  // namespace kv
