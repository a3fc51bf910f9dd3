// The English-to-Finnish per-word rules 43 to 70: names, genitives and
// fixed words, marks, question auxiliaries, quantities and genitive
// attributes rebuilt with the case-form builder.
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/finnish_word_forms.h"
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::word_rules {

namespace {

// A word that may be a partitive plural ("lapsia", "poikia", "kissoja").
bool Partitive_Plural_Ending(const Text& word) {
    for (std::string_view e : {"ia", "i\xE4", "ja", "j\xE4"})
        if (ends_with(word, e)) return true;
    return false;
}

// The plural-marked noun of slot q, its forms built, is already its
// partitive plural ("lapsia"), not its dictionary form ("opiskelija").
bool Partitive_Plural_Form(Engine& E, long q, const Text& word, bool plural) {
    if (!plural || !Partitive_Plural_Ending(word) || Row(E, 4).empty()) return false;
    return LCase(Stem(E, q) + Row(E, 4)) == word;
}

}  // namespace

Flow Name_And_Genitive_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    long O = E.Output_Index;
    // Rule 43: a name that repeats the word before it drops out. (The word
    // compared is the current one: the word before always equals its own
    // headword, and every name after a noun would drop out.)
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class == 2, gflag(E, O) == 0,
            LCase(src(E, 0)) == E.Previous_Headword)) {
        Capitalise_Slot(E);
        E.Output_Index -= 2;
        return Flow::Finished;
    }
    // Rule 44: a genitive compound.
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3, gflag(E, O) > 0, mark(E, O - 2) == "  ")) {
        DO(E.flag(O - 2) = E.flag(O));
        if (capitalised(written)) Capitalise_Slot(E);
        Join_Previous_Slot(E, "");
    }
    O = E.Output_Index;
    // Rules 45 to 47.
    if (all(cur(E) == "\xE4\xE4ress\xE4", src(E, 0) == "at")) {
        DO(E.slot(O) = "at");
        E.Word_Class = 90;
    }
    if (cur(E) == "ovat") E.Word_Class = 95;
    if (cur(E) == "kaikki") E.Word_Class = 5;
    // Rule 48.
    if (all(ends_with(cur(E), "'s"), Val(cur(E)) > 0)) {
        DO(E.slot(O) = Replace(E.slot(O), "'s", ""));
        DO(E.flag(O) = 0);
    }
    // Rule 49.
    if (!cur(E).empty() && Postposition_Word(E, LCase(cur(E)))) {
        E.Word_Class = 61;
        if (src(E, 1) == " ") return Finish_With_Code(E, "61");
    }
    // Rule 50.
    if (ends_in_digit(cur(E))) {
        E.Word_Class = 5;
        Set_Mark(E, O, "Nu");
    }
    // Rule 51.
    if (all(prev_codes(E) == "05", in_list(written, E.Number_Words), mark(E, O - 2) == "Nu"))
        Join_Previous_Slot(E, " ");
    O = E.Output_Index;
    // Rule 52.
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3, gflag(E, O) > 0, mark(E, O - 2) == "  "))
        Set_Code(E, O - 2, "88");
    // Rule 53.
    if (all(O > 2, prev_codes(E) == "91", cur(E) != "ihminen", ends_with(cur(E), "minen"), ends_with(written, "ing"))) {
        const Text s = cur(E);
        const bool back = WHEN(Mid(s, Len(s) - 5, 1) == "a");
        DO(E.slot(O) = Replace(s, "minen", back ? "misesta" : "misest\xE4"));
        DO(E.slot(O - 2).clear());
        Set_Code(E, O - 2, "88");
        E.Word_Class = 61;
    }
    // Rule 54.
    if (in_list(prev_codes(E), " 01 29 ")) {
        if (all(cur(E) == "is", written == "have")) DO(E.slot(O) = "have");
        if (all(cur(E) == "is", written == "had")) DO(E.slot(O) = "had");
    }
    // Rule 55.
    if (all(O > 4, cur(E) == "kuin", written == "like", sl(E, O - 4) == "olisi")) {
        DO(E.slot(O - 4).clear());
        DO(E.slot(O) = "haluaisi");
    }
    return Flow::Go_On;
}

// Rule 68a: the genitive at slot o - 2 with the suffix of the possessive
// pronoun at o - 4 (its case forms are built), joined with the head noun at o
// (and the pronoun "h\xE4nen" or "heid\xE4n" where it stays) into the
// pronoun's slot; false for a slot that is no possessive pronoun.
static bool Owner_Genitive(Engine& E, long o) {
    struct Owner {
        const char* pronoun;
        const char* suffix;
        bool kept;
    };
    static constexpr Owner Owners[] = {
        {"minun", "ni", false}, {"sinun", "si", false}, {"meid\xE4n", "mme", false},
        {"teid\xE4n", "nne", false}, {"h\xE4nen", "nsa", true}, {"heid\xE4n", "nsa", true},
    };
    const Text pronoun = sl(E, o - 4);
    const Owner* owner = nullptr;
    for (const Owner& row : Owners)
        if (LCase(pronoun) == row.pronoun) owner = &row;
    if (owner == nullptr || Row(E, 5).empty()) return false;
    Text suffix = owner->suffix;
    if (suffix == "nsa" && ends_with(Row(E, 4), "\xE4")) suffix = "ns\xE4";
    // The suffix stands on the strong grade, the illative less its ending
    // ("is\xE4", "set\xE4", "\xE4iti", "huonee"), as in the nominative.
    Text stem;
    if (!Row(E, 8).empty()) {
        const Text illative = Stem(E, o - 2) + Row(E, 8);
        const long n = Len(illative);
        const bool long_vowel = n > 6 && Mid(illative, n - 5, 1) == Mid(illative, n - 4, 1);
        if (n < 4 || Right(illative, 1) != "n") stem.clear();
        else if (long_vowel && (ends_with(illative, "seen") || ends_with(illative, "siin"))) stem = Left(illative, n - 4);
        else if (Mid(illative, n - 2, 1) == "h") stem = Left(illative, n - 3);
        else stem = Left(illative, n - 2);
    }
    if (stem.empty()) stem = Stem(E, o - 2) + Row(E, 5);
    Text owned = stem + suffix + " " + E.slot(o);
    // ("h\xE4nen" and "heid\xE4n" go after a subject of the third person
    // that they refer back to, "Poika nukkui is\xE4ns\xE4 sylill\xE4"; they stay
    // opening the sentence and after "I", "you" or "we".)
    const bool reflexive = o - 4 > 1 && !in_list(LCase(E.token(1)), " i you we my your our ");
    if (owner->kept && !reflexive) owned = pronoun + " " + owned;
    else if (capital_letter(pronoun)) owned = UCase(Left(owned, 1)) + Mid(owned, 2);
    DO(E.slot(o - 4) = owned);
    E.Output_Index -= 4;
    DO(E.flag(E.Output_Index) = 0);
    Set_Mark(E, E.Output_Index, "  ");
    Cut_Last_Code(E);
    Cut_Last_Code(E);
    return true;
}

Flow Mark_And_Quantity_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    long O = E.Output_Index;
    // Rule 56.
    for (bool when_word : {in_list(E.Headword, " when while as "), begins_with(E.Headword, "when "),
                           begins_with(E.Headword, "while "), begins_with(E.Headword, "as ")})
        if (when_word) Set_Mark(E, O, "ww");
    // Rule 57.
    if (all(O > 2, sl(E, O - 1) == cur(E))) DO(E.slot(O - 1) = " ");
    // Rules 58 and 59.
    if (Val(cur(E)) > 0) E.Word_Class = 5;
    // A language, a nationality, a month or a day takes no capital in
    // Finnish ("suomea", "kanadalainen", "helmikuussa").
    if (all(E.Word_Class < 3, capital_letter(written)) && !Finnish_Small_Word(E, written)) Capitalise_Slot(E);
    // Rule 60: an untranslated auxiliary that opens a question.
    if (all(O == 1, in_list(cur(E), " Do Does Did Will "))) {
        Set_Mark(E, 1, "??");
        E.Class_Codes = "88";
        E.Word_Class = 8;
        return Flow::Finished;
    }
    // Rule 61.
    if (in_list(cur(E), " has have had ")) E.Word_Class = 95;
    // Rule 62.
    if (all(O > 2, prev_codes(E) == "05", cur(E) == "kilogramma", mark(E, O - 2) == "Nu")) {
        DO(E.slot(O - 2) += " kilogrammaa");
        E.Output_Index -= 2;
        Set_Code(E, E.Output_Index, "88");
        Set_Mark(E, E.Output_Index, "  ");
        return Flow::Finished;
    }
    // Rule 63. (Not after an adverb of the verb that follows its subject,
    // "We also built", "She suddenly closed": that past is finite. An adverb
    // in -ly there too: "He probably left", "They quickly found"; and "last"
    // of time, "I last saw her", viimeksi, and "first", ensimm\xE4isen kerran.)
    const Text adverb = LCase(src(E, -2));
    const bool adverb_after_subject =
        all(any(in_list(adverb, " also just already always often finally then suddenly soon once seldom still almost even "
                                "last first "),
                all(Len(adverb) > 4, ends_with(adverb, "ly"))),
            in_list(Left(prev_codes(E, 2), 2), " 01 02 29 "));
    if (all(prev_codes(E) == "05", E.Word_Class == 3, E.Verb_Form_Code == 1, !adverb_after_subject)) E.Verb_Form_Code = 2;
    // Rule 64.
    if (all(in_list(cur(E), " yli ala melkein l\xE4hes "), ends_in_digit(src(E, 2)))) {
        DO(E.slot(O) += " " + src(E, 2));
        E.Source_Index += 2;
        Set_Mark(E, O, "Nu");
    }
    // Rule 65.
    if (cur(E) == "sille" && E.Output_Slots.Has(O + 2)) {
        E.Class_Codes += "90";
        E.slot(O) = "to";
        E.Output_Index += 1;
        E.slot(E.Output_Index) = " ";
        E.Output_Index += 1;
        E.slot(E.Output_Index) = "its";
        E.Word_Class = 98;
    }
    O = E.Output_Index;
    // Rule 66. (A verbal noun: not "ihminen".)
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3, sentence_pass::Verbal_Noun(sl(E, O - 2)))) {
        DO(E.slot(O - 2) = Replace(E.slot(O - 2), "minen", "misen"));
        Set_Code(E, O - 2, "61");
    }
    // Rule 67a: "don't have to", "doesn't have to", "didn't have to" (and
    // "need to", "t\xE4ytyy"): no obligation, "tarvita" under the negation,
    // the subject in the genitive and the verb in its dictionary form
    // ("Minun ei tarvitse menn\xE4", "Tomin ei tarvinnut odottaa").
    if (all(O > 4, E.Word_Class == 3, E.Verb_Form_Code == 0,
            in_star_list(sl(E, O - 2), "*t\xE4yty\xE4*t\xE4ytyy*on pakko*oli pakko*"),
            in_list(LCase(sl(E, O - 4)), " en et ei emme ette eiv\xE4t "))) {
        bool past = false;
        for (long k = -10; k <= -2; k += 2)
            if (in_list(LCase(src(E, k)), " did didn't ")) past = true;
        const Text negation = LCase(sl(E, O - 4));
        Text owner;
        long owner_slot = 0;
        bool suffixed = false;  // the owner's noun keeps its slot and code
        if (negation == "en") owner = "minun";
        else if (negation == "et") owner = "sinun";
        else if (negation == "emme") owner = "meid\xE4n";
        else if (negation == "ette") owner = "teid\xE4n";
        else if (O > 6 && in_list(LCase(sl(E, O - 6)), " h\xE4n he se ")) {
            owner_slot = O - 6;
            const Text pronoun = LCase(sl(E, O - 6));
            owner = pronoun == "h\xE4n" ? "h\xE4nen" : (pronoun == "he" ? "heid\xE4n" : "sen");
        } else if (O > 6 && in_list(code_at(E, O - 6), " 01 02 ") && InStr(sl(E, O - 6), " ") == 0) {
            owner_slot = O - 6;
            // (A plural noun in the genitive plural, "Poikien ei tarvitse";
            // after a possessive pronoun the noun stays, its suffix gives the
            // form: "Siskoni ei tarvitse".)
            const long genitive_row = mark(E, O - 6) == "pl" ? 2 : 1;
            if (O > 8 && in_list(LCase(sl(E, O - 8)), " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ")) {
                owner = sl(E, O - 6);
                suffixed = true;
            } else if (Make_Forms(E, Nominal_Word, O - 6) && !Row(E, genitive_row).empty()) {
                owner = Stem(E, O - 6) + Row(E, genitive_row);
            }
        }
        if (!owner.empty()) {
            const Text written = owner_slot > 0 ? sl(E, owner_slot) : sl(E, O - 4);
            if (capital_letter(written)) owner = UCase(Left(owner, 1)) + Mid(owner, 2);
            if (owner_slot > 0) {
                DO(E.slot(owner_slot) = owner);
                DO(E.slot(O - 4) = "ei");
            } else {
                DO(E.slot(O - 4) = owner + " ei");
            }
            DO(E.slot(O - 2) = past ? "tarvinnut" : "tarvitse");
            Set_Code(E, O - 4, "88");
            Set_Code(E, O - 2, "88");
            if (owner_slot > 0 && !suffixed) Set_Code(E, owner_slot, "88");
            E.Word_Class = 8;
        }
    }
    // Rule 67: obligation.
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0,
            in_star_list(sl(E, O - 2), "*t\xE4yty\xE4*on pakko*oli pakko*"))) {
        // A verb phrase of the look-up ("k\xE4yd\xE4 l\xE4\xE4k\xE4riss\xE4" of "see a
        // doctor") takes the form on its verb, the words after it kept
        // ("Tomin oli k\xE4yt\xE4v\xE4 l\xE4\xE4k\xE4riss\xE4").
        Text rest;
        {
            const long blank = InStr(sl(E, O), " ");
            if (blank > 0) {
                rest = Mid(sl(E, O), blank);
                DO(E.slot(O) = Left(sl(E, O), blank - 1));
            }
        }
        Make_Forms(E, Verb_Word, O);
        const Harmony h{"ava", "\xE4v\xE4", 3, 'u'};
        const Text suffix = Harmony_Suffix(E, h);
        DO(E.Case_Form_Table[3] = Left(E.Case_Form_Table[3], Len(E.Case_Form_Table[3]) - 1));
        DO(E.slot(O) = Stem(E, O) + Row(E, 3) + suffix + rest);
        DO(E.slot(O - 2) = begins_with(E.slot(O - 2), "oli ") ? "oli" : "on");
        // A noun subject before it is the one who must: the genitive
        // ("Tomin on opiskeltava", "Lasten on odotettava").
        // (A plural already in another case than the nominative is left,
        // and so is a noun with a possessive suffix, whose genitive is the
        // same word: "siskoni".)
        const bool plural_owner = mark(E, O - 4) == "pl";
        const Text owner_word = LCase(sl(E, O - 4));
        // (A plural-marked noun stands in its dictionary form, the word the
        // look-up gave: "lapsi" for "kids"; its endings are its own.)
        const bool suffixed = any(all(!plural_owner, any(ends_with(owner_word, "ni"), ends_with(owner_word, "si"),
                                                         ends_with(owner_word, "nsa"), ends_with(owner_word, "ns\xE4"),
                                                         ends_with(owner_word, "mme"), ends_with(owner_word, "nne"))),
                                  in_list(LCase(sl(E, O - 6)), " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n "));
        // (A noun after a preposition, or in a local case, is a place
        // phrase, not the subject: "Jokainen luokassa".)
        bool local = O > 6 && in_list(code_at(E, O - 6), " 90 91 ");
        for (std::string_view e : {"ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta", "lt\xE4", "lle"})
            if (ends_with(owner_word, e)) local = true;
        if (all(O > 4, in_list(code_at(E, O - 4), " 01 02 "), InStr(sl(E, O - 4), " ") == 0, !ends_with(owner_word, "n"), !suffixed,
                !local)) {
            const long genitive_row = plural_owner ? 2 : 1;
            const Text written_owner = sl(E, O - 4);
            if (Make_Forms(E, Nominal_Word, O - 4) && !Row(E, genitive_row).empty() &&
                Partitive_Plural_Form(E, O - 4, owner_word, plural_owner)) {
                DO(E.slot(O - 4) = written_owner);
            } else if (!Row(E, genitive_row).empty()) {
                DO(E.slot(O - 4) = Stem(E, O - 4) + Row(E, genitive_row));
                // (Done: the rules of plural subjects leave it.)
                if (plural_owner) Set_Code(E, O - 4, "88");
            }
        }
        E.Word_Class = 8;
    }
    // Rule 68: a genitive attribute.
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3, gflag(E, O) == 0,
            in_list(mark(E, O - 2), " g1 g2 "))) {
        Make_Forms(E, Nominal_Word, O - 2);
        const long r = ends_with(sl(E, O - 2), "s'") ? 2 : 1;
        // Rule 68a (new). A possessive pronoun before a singular genitive owns
        // the genitive, which takes the suffix ("my brother's keeper" veljeni
        // vartija, "his father's death" h\xE4nen is\xE4ns\xE4 kuolema), and the head
        // noun none; the pronoun, the genitive and the head are one slot.
        if (r == 1 && O > 4 && code_at(E, O - 4) == "98" && Owner_Genitive(E, O)) return Flow::Go_On;
        if (all(r == 2, Row(E, 1) == Row(E, 2), in_list(Row(E, 2), " aan \xE4\xE4n ")))
            DO(Mid_Set(E.Case_Form_Table[2], 2, 1, "i"));
        DO(E.slot(O - 2) = Stem(E, O - 2) + Row(E, r) + " " + E.slot(O));
        E.Output_Index -= 2;
        DO(E.flag(E.Output_Index) = 0);
        Set_Mark(E, E.Output_Index, "  ");
        Cut_Last_Code(E);
    }
    O = E.Output_Index;
    // Rule 69: a genitive after a preposition.
    if (all(O > 2, prev_codes(E, 2) == "9001", in_list(mark(E, O - 2), " g1 g2 "))) {
        Make_Forms(E, Nominal_Word, O - 2);
        const long r = mark(E, O - 2) == "g1" ? 1 : 2;
        if (!ends_with(sl(E, O - 2), "n")) DO(E.slot(O - 2) = Stem(E, O - 2) + Row(E, r));
        DO(E.slot(O - 2) += " " + E.slot(O));
        E.Output_Index -= 2;
        Set_Mark(E, E.Output_Index, "  ");
        Cut_Last_Code(E);
        DO(E.flag(E.Output_Index) = 0);
    }
    // Rule 70.
    if (in_list(cur(E), " ovat oli olivat ")) E.Word_Class = 95;
    return Flow::Go_On;
}

}  // namespace kv::word_rules
