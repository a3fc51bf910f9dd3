// Rule stage 2, first block: nouns that share the previous word's
// preposition, the adessive of possession as "has", "have" and "had",
// genitive and modifier chains, postpositions put before their genitive,
// verb-phrase fixes, pronoun classes and name phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 21: a form of "accompany" before a verb is "could".
constexpr std::string_view Accompany_Forms[] = {"will accompany", "is accompanying", "accompanies", "accompany",
                                           "to accompany"};

}  // namespace

// Rules 1 to 13.
Flow Stage_2::Possession_And_Genitive_Chains() {
    // A view: the rules that read it write no token before.
    const std::string_view word = tok_or(E, s);

    // Rules 1 and 2: the same preposition as the previous word.
    if (k > 2 && E.Word_Class < 3 && !E.Pending_Word.empty() && E.Pending_Word == E.Previous_Pending_Word &&
        ((stage::tail_is(E, "01") && S(k - 1) == ", ") || stage::tail_is(E, "05"))) {
        const bool after_modifier = stage::tail_is(E, "05");
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        if (after_modifier) DO(E.set_code_at(k, "01"));
        return Flow::Finished;
    }
    // Rule 3: possession with the preposition already in the slot.
    {
        const long b = stage::blank_at(S(k));
        if (WHEN(b > 0 && tok_or(E, s + 2) == "on" && InStr(" in on with at ", " " + Left(S(k), b)) > 0 &&
                 ends_in_list(word, 3, " lla ll\xE4 "))) {
            Degree_Rules(E);
            if (word_done(E)) return Flow::Finished;
            E.Pending_Word.clear();
            DO(E.slot(k) += " has");
            s += 2;
            return finish(E, "88");
        }
    }
    // Rules 4 and 5: possession with a pending preposition.
    if (E.Word_Class < 3 && among(E.Pending_Word, " in on with ") && ends_in_list(word, 3, " lla ll\xE4 ")) {
        if (tok_or(E, s + 2) == "on") {
            const char* ending = E.Plural_Flag == 0 ? " has" : " have";
            Finish_Word_Case(E);
            DO(E.slot(k) += ending);
            s += 2;
            return finish(E, "88");
        }
        if (tok_or(E, s + 2) == "oli") {
            DO(E.slot(k) += " had");
            s += 2;
            return finish(E, "88");
        }
    }
    // Rule 6: a genitive noun after a genitive modifier.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1") {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "01"));
        return Flow::Finished;
    }
    // Rule 7: a capitalised genitive after a genitive noun.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && capitalised(E.Current_Word_As_Written) &&
        (flag_or(E, k) > 0 || !E.Pending_Word.empty()) && mark_or(E, k - 2) == "g1" &&
        not_upper_first(tok_or(E, s - 2)))
        DO(E.set_code_at(k - 2, "88"));
    // Rule 8.
    if (k > 2 && stage::tail_is(E, "01") && S(k) == "in the war between") {
        DO(E.slot(k - 2) = S(k) + " " + S(k - 2));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 9: an agent participle after a genitive.
    if (WHEN(k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_with(S(k), " by") &&
             mark_or(E, k - 2) == "g1")) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rule 10: a plural verb after a comma.
    if (k > 2 && E.Word_Class == 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() && S(k - 1) == ", ") {
        Make_English_Plural(E);
        return finish(E, "03");
    }
    // Rule 11: a degree word before a number.
    if (k > 2 && E.Pending_Word.empty() && among(S(k - 2), " over under almost nearly ") &&
        stage::number_word(E, S(k))) {
        const long genitive = flag_or(E, k);
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        DO(cut_last_code(E));
        E.Class_Codes += "05";
        if (genitive != 0) DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Rule 12: "when" before a perfect verb.
    if (k > 2 && stage::tail_is(E, "01") && E.Pending_Word == "when" && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        DO(E.slot(k - 2) = "when " + S(k - 2));
        E.Pending_Word.clear();
        Make_English_Verb_Form(E);
        E.Word_Class = 8;
    }
    // Rule 13: a postposition after a noun goes before its genitive.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class != 3) {
        if (!has_blank(E.Headword)) Translate_Postposition(E);
        // One of its rules gives the word its code itself.
        if (word_done(E)) return Flow::Finished;
        // After the genitive of a quantifying or indefinite pronoun the
        // pronoun's object form: "kaikkien edess\xE4" in front of everyone.
        if ((E.Word_Class == 81 || E.Word_Class == 9) && k > 2 && tok_or(E, s - 1) == " " && !Trim(S(k)).empty()) {
            const std::string_view object = Pronoun_Genitive_Object(tok_or(E, s - 2));
            if (!object.empty()) {
                const bool capital = shared::not_lower(shared::first_char(S(k - 2)));
                // (A word before the pronoun may have joined its slot as a
                // genitive, "of the song all" of "laulun kaikkien": that word
                // stays, without "of", before the phrase.)
                std::vector<Text> words = Split(Trim(S(k - 2)), " ");
                Text before;
                if (words.size() > 2 && LCase(words[0]) == "of")
                    for (size_t w = 1; w + 1 < words.size(); ++w) before += words[w] + " ";
                const Text phrase = before + S(k) + " " + Text(object);
                DO(E.slot(k - 2) = capital ? shared::capitalise(phrase) : phrase);
                k -= 2;
                DO(E.set_code_at(k, "88"));
                DO(E.set_mark_at(k, "  "));
                return Flow::Finished;
            }
        }
        // "luo" or "luokse" after a genitive goes to that one's place
        // ("Liisan luo": "to Liisa's", "l\xE4\xE4k\xE4rin luo": "to the
        // doctor's"); the look-up's "place" of "luo" is "luoda" elsewhere.
        if (k > 2 && tok_or(E, s - 1) == " " &&
            (ends_with(tok_or(E, s - 2), "n") || ends_in_list(LCase(tok_or(E, s - 2)), 2, " ni si ") ||
             ends_in_list(LCase(tok_or(E, s - 2)), 3, " nsa ns\xE4 mme nne ")) &&
            ((tok_or(E, s) == "luo" && S(k) == "place") || (tok_or(E, s) == "luokse" && S(k) == "to heel"))) {
            Text owner = Trim(S(k - 2));
            if (ends_with(owner, "'s")) owner = Left(owner, Len(owner) - 2);
            const std::vector<Text> words = Split(owner, " ");
            if (!owner.empty() && words.size() <= 2) {
                const bool name = capitalised(owner) && (k > 3 || !Visited_Person_Noun(LCase(owner)));
                const Text lower = LCase(words.back());
                const bool person = name || Visited_Person_Noun(lower);
                const bool determined = words.size() == 2 && in_list(LCase(words[0]), " the my your his her our their ");
                const Text phrase = "to " + Text(name || determined ? "" : "the ") + (name ? owner : (determined ? owner : lower)) +
                                    (person ? "'s" : "");
                DO(E.slot(k - 2) = k == 3 ? shared::capitalise(phrase) : phrase);
                k -= 2;
                DO(E.set_code_at(k, "88"));
                DO(E.set_mark_at(k, "  "));
                return Flow::Finished;
            }
        }
        if (WHEN(E.Word_Class == 81 && S(k - 2) == tok_or(E, s - 2) && capitalised(S(k - 2)) &&
                 ends_with(S(k - 2), "n")))
            DO(E.set_mark_at(k - 2, "g1"));
        if (E.Word_Class == 81 && mark_or(E, k - 2) == "g1") {
            // "luona" after a person is at the person's place ("Tomin luona":
            // "at Tom's", "opettajan luona": "at the teacher's").
            const bool place_of_person = S(k) == "at" && tok_or(E, s) == "luona" &&
                                         (capitalised(S(k - 2)) || Visited_Person_Noun(LCase(S(k - 2))));
            if (place_of_person && capitalised(S(k - 2))) DO(E.slot(k - 2) = S(k) + " " + S(k - 2) + "'s");
            else DO(E.slot(k - 2) = S(k) + " the " + S(k - 2) + (place_of_person ? "'s" : ""));
            k -= 2;
            DO(E.set_code_at(k, "88"));
            DO(E.set_mark_at(k, "  "));
            DO(E.set_mark_at(k - 2, "  "));
            // The comma goes after the phrase that opens the sentence ("Talon
            // edess\xE4 seisoi auto": "In front of the house, a car stood"); one
            // inside the clause takes none ("I sat in front of the house
            // yesterday"); a closing mark of the sentence stays where it is.
            if (k == 1 && tok_or(E, s + 1) == " ") DO(E.token(s + 1) = ", ");
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// Rules 14 to 37.
Flow Stage_2::Verb_Phrases_Pronouns_Names() {
    // A view: the rules that read it (up to rule 22) write no token before.
    const std::string_view word = tok_or(E, s);
    const bool plain_verb = E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0;

    // Rule 14.
    if (stage::has_text(S(k), "was left")) return finish(E, "88");
    // Rule 15: pronoun classes.
    if (among(S(k), " i you we they he she it ")) E.Word_Class = 29;
    if (among(S(k), " my your our their his her its ")) E.Word_Class = 98;
    // Rule 16: "hold" before an infinitive is "should".
    if (k > 2 && stage::tail_is(E, "03") && plain_verb && flag_or(E, k) == 0) {
        if (among_stars(S(k - 2), "*hold*holds*to hold*")) DO(E.slot(k - 2) = "should");
        if (WHEN(ends_with(S(k - 2), "holding"))) DO(E.slot(k - 2) = "should");
    }
    // Rule 17: a word on an even slot moves onto the odd slot before it.
    if (k % 2 == 0 && k > 1) {
        DO(E.slot(k - 1) = S(k));
        DO(E.slot(k).clear());
        k -= 1;
    }
    // Rules 18 and 19: "clock" before a number, "being" for "olevat".
    if (k > 2 && S(k) == "clock" && Val(tok_or(E, s + 2)) > 0) return drop_word(E);
    if (k > 2 && S(k) == "being" && word == "olevat") return drop_word(E);
    // Rule 20.
    if (S(k) == "earth" && word == "maata") DO(E.slot(k) = "country");
    // Rule 21: "accompany" before a verb is "could".
    if (plain_verb && k > 2)
        for (std::string_view form : Accompany_Forms)
            if (S(k - 2) == form) DO(E.slot(k - 2) = "could");
    if (plain_verb && k > 4)
        for (std::string_view form : Accompany_Forms)
            if (S(k - 4) == form && Text(form) != "accompany") DO(E.slot(k - 4) = "could");
    // Rule 22: the infinitive after "could", "would" or "should".
    if (E.Word_Class == 3 && word == E.Headword &&
        ((k > 2 && among_lower(S(k - 2), " could would should ")) ||
         (k > 4 && among_lower(S(k - 4), " could would should "))))
        return finish(E, "03");
    // Rule 23: "was" is "had" before a past participle.
    if (k > 2 && stage::tail_is(E, "95") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word.empty() &&
        ends_in_list(E.Current_Word_As_Written, 2, " ut yt ") && S(k - 2) == "was")
        DO(E.slot(k - 2) = "had");
    // Rule 24: a negated perfect after the negation verb.
    if (k > 2 && stage::tail_is(E, "78") && E.Word_Class == 3 && E.Pending_Word.empty() &&
        (E.Verb_Form_Code == 3 || E.Verb_Form_Code == 2)) {
        if (negation_alone(S(k - 2))) DO(E.slot(k - 2) = E.Verb_Form_Code == 3 ? "has not been" : "has not");
        Make_English_Verb_Form(E);
        DO(E.set_code_at(k - 2, "88"));
        return finish(E, "03");
    }
    // Rule 25: "wood" after a number.
    if (k > 2 && S(k) == "wood" && Val(S(k - 2)) > 0) {
        DO(E.slot(k) = "trees");
        E.Word_Class = 2;
    }
    // Rules 26 and 27: a noun before punctuation loses its code.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && mark_or(E, k - 2) == "g1" &&
        S(k - 1) != " ")
        DO(E.set_code_at(k - 2, "88"));
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && S(k - 1) != " ") DO(E.set_code_at(k - 2, "88"));
    // Rule 28: "former" before an adjective is "even"; the word moves into
    // the slot of "former", without a code.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && S(k - 2) == "former") {
        const long genitive = flag_or(E, k);
        DO(E.slot(k - 2) = "even " + S(k));
        k -= 2;
        DO(cut_last_code(E));
        DO(E.flag(k) = genitive);
    }
    // Rule 29: genitive coordination with "and" or "or".
    if (k > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && flag_or(E, k) > 0 && among(S(k - 2), " and or ") &&
        mark_or(E, k - 4) == "g1") {
        Finish_Word_Case(E);
        DO(E.slot(k - 4) = S(k - 4) + " " + S(k - 2) + " " + S(k));
        k -= 4;
        DO(cut_last_code(E));
        return Flow::Finished;
    }
    // Rule 30: a genitive modifier with a pending "when" and a perfect.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 3 && E.Pending_Word == "when" && E.Verb_Form_Code == 2 &&
        mark_or(E, k - 2) == "g1") {
        Make_English_Verb_Form(E);
        DO(E.slot(k - 2) = "when the " + S(k - 2) + " " + S(k));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 31.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && stage::has_text(S(k - 2), "'s"))
        DO(E.set_mark_at(k - 2, "  "));
    // Rule 32: an object pronoun before a perfect.
    if (k > 2 && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 2 &&
        among(S(k - 2), " me you us them him "))
        DO(E.set_code_at(k - 2, "01"));
    // Rule 33: "mitä" and "sitä" before a comparative.
    if (WHEN(k > 2 && ends_with(E.Current_Word_As_Written, "mmin") && tok_or(E, E.Source_Count) != "?")) {
        if (Lower_Case_Is(tok_or(E, s - 2), "mit\xE4")) DO(E.slot(k - 2) = "the");
        if (Lower_Case_Is(tok_or(E, s - 2), "sit\xE4")) DO(E.slot(k - 2) = "the");
    }
    // Rule 34: a subject after a progressive verb goes before it.
    if (k > 3 && E.Word_Class < 3 && !tok_or(E, s + 1).empty() && E.Previous_Word_Class == 3 && flag_or(E, k) == 0 &&
        E.Pending_Word.empty() && begins_with(S(k - 2), "is ") && ends_with(S(k - 2), "ing") && !is_blank(S(k - 3))) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k) + " " + S(k - 2));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 35: a simple past.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 1 && E.Pending_Word.empty() && !has_code(E, "78")) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pt");
    }
    // Rule 36: an untranslated capitalised word.
    if (k > 0 && capitalised(E.Current_Word_As_Written) && Same_Lower_Case(E.Current_Word_As_Written, S(k))) {
        if (capitalised(tok_or(E, s + 2))) Join_Name_Phrase(E);
        if (E.Word_Class == 4) {
            E.Word_Class = 1;
            DO(E.flag(k) = 1);
        }
    }
    // Rule 37: a title before a capitalised word.
    if (E.Word_Class < 3 && capitalised(tok_or(E, s + 2)) && in_words(S(k), E.Title_Words)) {
        const long noted = s;
        Join_Name_Phrase(E);
        if (E.Word_Class == 4) {
            E.Word_Class = 1;
            DO(E.flag(k) = 1);
        }
        if (s > noted && E.Pending_Word.empty()) {
            E.Class_Codes += "01";
            if (flag_or(E, k) > 0) DO(E.set_mark_at(k, "g1"));
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Prepositions_Possession_Genitives() {
    if (Possession_And_Genitive_Chains() == Flow::Finished) return Flow::Finished;
    return Verb_Phrases_Pronouns_Names();
}

}  // namespace kv
