// The case-ending translation, first list: special endings and words, the
// fixed-word rules and the column step that cuts a plain case ending off and
// takes its English preposition from the column tables.
//
// The words around the current one are read through word_at, which gives ""
// past the sentence's end, so a token of an earlier, longer sentence is never
// taken for the next word.
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// A reference, not a copy: when rule 25 replaces Current_Word, the rules after it test the new
// text.
const Text& W(const Engine& E) { return E.Current_Word; }
bool nothing_found(const Engine& E) { return E.Found_Flag <= 0; }

// Rules 1 to 16.
Flow Rules_1_To_16(Engine& E, long& cut, const Text& ending) {
    // Rule 1.
    if (ends_one_of(W(E), " tetuista tetyist\xE4 ")) {
        // "luotetuista" less 7 is "luot", and "taa" makes it "luottaa".
        if (Look(E, 7, "taa")) {
            E.Verb_Form_Code = 3;
            E.Pending_Word = "from";
            // Words stand two tokens apart with the blank between them. A next word that also ends
            // in -sta makes this one its attribute, which keeps Verb_Form_Code 3; otherwise the
            // English form is made at once and the code goes back to 0.
            if (E.Source_Index > 2 && word_at(E, 1) == " " && !E.Previous_Pending_Word.empty() &&
                in_list(Right_View(next_word(E), 3), " sta st\xE4 ")) {
                if (last_is(word_at(E, -2), "n")) E.Pending_Word.clear();
            } else {
                DO(Make_English_Verb_Form(E));
                E.Word_Class = 5;
                E.Verb_Form_Code = 0;
            }
            return Flow::Finished;
        }
    }
    // Rule 2.
    if (cut == 0 && ending.empty() && Right_View(W(E), 3) == "ksi") {
        // Only class 5 takes "to be" ("vanhaksi" less 3 is "vanha"). Another hit is withdrawn,
        // since the rules below and the column step work only while nothing is found.
        if (Look(E, 3, "")) {
            if (E.Word_Class == 5) {
                E.Pending_Word = "to be";
                return Flow::Finished;
            }
            Withdraw(E);
        }
    }
    // Rule 3.
    if (cut == 0 && ending.empty() && ends_one_of(W(E), " ksilla ksill\xE4 ksella ksell\xE4 ") &&
        !in_list(next_word(E), " on oli ovat ")) {
        // "sormuksilla" less 6 with "s" is "sormus". The token contains "ksi", so it is plural;
        // "sormuksella" does not and stays singular. A following "on", "oli" or "ovat" is
        // excluded, as the adessive then belongs to a possessor.
        if (Look(E, 6, "s")) {
            if (E.Word_Class < 3) {
                E.Pending_Word = "with";
                if (InStr(E.token(E.Source_Index), "ksi") > 0) E.Plural_Flag = 1;
                return Flow::Finished;
            }
            Withdraw(E);
        }
    }
    // Rule 4.
    if (W(E) == "mudasta" && Look(E, 5, "ta")) {
        // The stem's "d" goes back to "t": "mudasta" less 5 is "mu", with "ta" "muta".
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    // Rule 5.
    if (ends_one_of(W(E), " vuista vyist\xE4 ") && Look(E, 6, "pu")) {
        // The stem's "v" goes back to "p": "avuista" less 6 is "a", with "pu" "apu".
        E.Plural_Flag = 1;
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    // Rule 6.
    if (ends_one_of(W(E), " uksille yksille ") && Look(E, 6, "s")) {
        E.Pending_Word = "to";
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 7.
    if (ends_one_of(W(E), " sella sell\xE4 ") && Look(E, 5, "nen")) {
        // "naisella" less 5 with "nen" is "nainen". Before "on" the verb is written into the
        // noun's own slot, and Source_Index moves on by 2 so that "on" is not translated again.
        // "ei ole" is compared as a single token.
        if (next_word(E) == "on") {
            DO(slot(E) += " has");
            E.Source_Index += 2;
        } else if (next_word(E) == "ei ole") {
            DO(slot(E) += " has not");
            E.Source_Index += 2;
        } else {
            E.Pending_Word = "with";
        }
        return Flow::Finished;
    }
    // Rules 8 to 10, 12.
    struct Simple {
        Ending_List list;
        long cut;
        const char* ending;
        const char* pending;
        long plural;
    };
    // The cut restores the dictionary form: "sormuksissa" less 6 with "s" is "sormus",
    // "terveydessä" less 5 with "s" is "terveys".
    constexpr Simple Rules_8_To_10[] = {
        {" uiselle ", 5, "nen", "to", 0},
        {" ksissa ksiss\xE4 ", 6, "s", "in", 1},
        {" dessa dess\xE4 ", 5, "s", "in", 0},
    };
    for (const Simple& s : Rules_8_To_10)
        if (Ending_Holds(W(E), s.list, Match::End) && Look(E, s.cut, s.ending)) {
            E.Pending_Word = s.pending;
            if (s.plural) E.Plural_Flag = 1;
            return Flow::Finished;
        }
    // Rule 11.
    if (ends_one_of(W(E), " sta st\xE4 ") && E.Output_Index > 1 &&
        (LCase(Left(slot_before(E, 1), 5)) == "from " || last_code(E) == "01") && Look(E, 3, "")) {
        // Reached only when the slot before already begins with "from " or the last class code is
        // "01"; other words in -sta go on to the later rules.
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    // Rule 12.
    if (ends_one_of(W(E), " misista misist\xE4 ") && Look(E, 5, "nen")) {
        E.Pending_Word = "from";
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 13.
    if (ends_one_of(W(E), " lla ll\xE4 ") && E.Output_Index > 1 && previous_word(E) == "onko" && Look(E, 3, "")) {
        // The question is spread over two slots: "onko koiralla" puts "does the" in the slot of
        // "onko" and "dog have" in this one. Output_Index - 2 is the slot of "onko" only because
        // the look-up has already appended one.
        DO(E.slot(E.Output_Index - 2) = "does the");
        DO(slot(E) += " have");
        E.Word_Class = 8;
        return Flow::Finished;
    }
    // Rule 14.
    if (ends_one_of(W(E), " tavissa t\xE4viss\xE4 ")) return Flow::Finished;
    // Rule 15.
    if (cut == 0 && in_list(Right_View(W(E), 3), E.Case_Ending_Columns)) cut = 3;
    // Rule 16.
    if (Val(W(E)) == 0 && capitalised(E.token(E.Source_Index)) && Right_View(W(E), 6) == "tiell\xE4") {
        // The name is kept and only its last part translated: "Rantatiellä" gives "ranta road"
        // with "on".
        Made(E, Left(W(E), Len(W(E)) - 6) + " road", 2);
        E.Pending_Word = "on";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 17 to 41, each only while nothing is found.
Flow Rules_17_To_41(Engine& E, long& cut) {
    // Rule 17.
    if (nothing_found(E) && ends_one_of(W(E), " dilla dill\xE4 ") && Look(E, 5, "ti")) {
        // There is no return here, nor in rules 19, 20 and 37. The remaining rules and the column
        // step are passed over because a word is found, but the later segments still run on it.
        E.Pending_Word = "with";
        E.Plural_Flag = 1;
    }
    // Rule 18.
    if (nothing_found(E) && ends_one_of(W(E), " eilla eill\xE4 ") && next_word(E) == "on ollut" && Look(E, 5, "i")) {
        const Text before = slot_before(E, 2);
        // The preposition moves from the slot before to this word: "also on " is 8 characters, so
        // Mid from 9 keeps what follows, and "on" is set as Pending_Word below.
        if (E.Output_Index > 2 && Left(before, 8) == "also on ") DO(E.slot(E.Output_Index - 2) = "also " + Mid(before, 9));
        E.Plural_Flag = 1;
        E.Pending_Word = "on";
        return Flow::Finished;
    }
    // Rule 19.
    if (nothing_found(E) && ends_one_of(W(E), " pella pell\xE4 ") && Look(E, 4, "pe")) E.Pending_Word = "on";
    // Rule 20.
    if (nothing_found(E) && ends_one_of(W(E), " silla sill\xE4 ") && Look(E, 5, "nen")) {
        // "naisilla" less 5 with "nen" is "nainen".
        E.Pending_Word = "with";
        E.Plural_Flag = 1;
    }
    // Rule 21.
    if (nothing_found(E) && Right_View(W(E), 10) == "kiv\xE4\xE4rill\xE4" && Look(E, 3, "")) {
        E.Pending_Word = next_word(E) == "on" ? "on" : "with";
        return Flow::Finished;
    }
    // Rule 22.
    if (nothing_found(E) && ends_one_of(W(E), " neissa neiss\xE4 ") && Look(E, 4, "")) {
        // "huoneissa" less 4 is "huone"; the "i" cut off with the ending is the plural mark.
        E.Pending_Word = "in";
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 23.
    if (nothing_found(E) && ends_one_of(W(E), " ttimella ttimell\xE4 ") && Look(E, 7, "in")) {
        // "soittimella" less 7 is "soit", with "in" "soitin": the double "t" of the stem becomes
        // single.
        E.Pending_Word = "with";
        return Flow::Finished;
    }
    // Rule 24.
    if (nothing_found(E) && ends_one_of(W(E), " melle ") && Look(E, 3, "n")) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    // Rule 25: "...lla itsellään": the word takes the place of the next one.
    if (nothing_found(E) && ends_one_of(W(E), " lla ll\xE4 ") && next_word(E) == "itsell\xE4\xE4n" &&
        InStr(W(E), " ") == 0) {
        // "itsellään" is overwritten and gets no translation of its own. Current_Word must be read
        // again from the new position so that word and Source_Index agree.
        DO(E.token(E.Source_Index + 2) = E.token(E.Source_Index));
        E.Source_Index += 2;
        DO(E.Current_Word = LCase(E.token(E.Source_Index)));
    }
    // Rule 26: the essive's two letters cut at the column step.
    if (nothing_found(E) && ends_one_of(W(E), " na n\xE4 ")) cut = 2;
    // Rules 27 to 29.
    if (nothing_found(E) && Right_View(W(E), 8) == "asemilla" && Look(E, 4, "a")) {
        // "asemilla" and "asemalla" both give "asema" less 4 with "a"; only the form with "i" is
        // plural.
        E.Plural_Flag = 1;
        E.Pending_Word = "at";
        return Flow::Finished;
    }
    // The single "t" is doubled again: "kortista" less 4 is "kort", with "ti" "kortti".
    if (nothing_found(E) && Right_View(W(E), 5) == "tista" && Look(E, 4, "ti")) {
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    if (nothing_found(E) && Right_View(W(E), 8) == "asemalla" && Look(E, 4, "a")) {
        E.Pending_Word = "at";
        return Flow::Finished;
    }
    // Rule 30.
    if (nothing_found(E) && W(E) == "innosta" && Look(E, 0, "a")) return Flow::Finished;
    // Rules 31 to 35: fixed words.
    struct Fixed {
        const char* word;
        const char* english;
        long word_class;
        const char* pending;  // nullptr: not touched
        long verb_form;
    };
    constexpr Fixed Fixed_Words[] = {
        {"neulalla", "needle", 1, "with", 0},
        {"nen\xE4liinalla", "handkerchief", 1, "with", 0},
        {"teill\xE4", "you", 2, nullptr, 0},
        {"pystytetyksi", "erect", 3, "to be", 3},
        {"olleissa", "be", 3, nullptr, 0},
    };
    for (const Fixed& f : Fixed_Words) {
        if (!nothing_found(E) || W(E) != f.word) continue;
        // Rule 33 only before a word other than "on".
        if (W(E) == "teill\xE4" && next_word(E) == "on") continue;
        // The English word is entered directly, without a dictionary look-up. "teillä" before "on"
        // never gets here, so that it can still become a "have" phrase.
        Made(E, f.english, f.word_class);
        if (E.Found_Flag <= 0) continue;
        if (f.verb_form) E.Verb_Form_Code = f.verb_form;
        if (f.pending) E.Pending_Word = f.pending;
        return Flow::Finished;
    }
    // Rule 36.
    if (nothing_found(E) && !in_list(next_word(E), " on oli ei ole ") && next_word(E) != "on ollut" &&
        ends_one_of(W(E), " ksella ksell\xE4 ") && Look(E, 6, "s")) {
        // Rule 3 has already taken most such words when no cut was given. This rule gets, among
        // others, those of a call with a cut or an ending, where only "sormus" keeps "with".
        E.Pending_Word = E.Headword == "sormus" ? "with" : "by";
        return Flow::Finished;
    }
    // Rule 37.
    if (nothing_found(E) && ends_one_of(W(E), " maalla m\xE4\xE4ll\xE4 ") && Look(E, 3, "")) E.Pending_Word = "on";
    // Rule 38.
    if (nothing_found(E) && ends_one_of(W(E), " mmisesta mmisest\xE4 ") && Look(E, 7, "inen")) {
        E.Pending_Word = "from";
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 39.
    if (nothing_found(E) && W(E) == "uhkasakolla") {
        Made(E, "fine", 1);
        if (E.Found_Flag > 0) {
            E.Pending_Word = "with";
            return Flow::Finished;
        }
    }
    // Rule 40.
    if (nothing_found(E) && ends_one_of(W(E), " vista vist\xE4 ")) {
        // The adjective comes first: "kovista" less 4 with "a" is "kova", plural. Failing that,
        // the participle's verb is tried: "puhuvista" less 5 with "a" is "puhua", made an -ing
        // form.
        if (Look(E, 4, "a")) E.Plural_Flag = 1;
        if (nothing_found(E) && Look(E, 5, "a")) {
            Ing_Form(E);
            E.Word_Class = 5;
        }
        if (E.Found_Flag > 0) {
            E.Pending_Word = "from";
            return Flow::Finished;
        }
    }
    // Rule 41.
    if (nothing_found(E) && ends_one_of(W(E), " yista yist\xE4 ") && Look(E, 4, "y")) {
        E.Plural_Flag = 1;
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 42: partitives and elatives in -sta/-stä.
Flow Rule_42(Engine& E) {
    // These endings are ambiguous: "opetusta" is the partitive of "opetus", where -sta elsewhere
    // means "from". 42a to 42c therefore finish without setting a preposition, and only 42d sets
    // "from".
    if (!nothing_found(E) || !ends_one_of(W(E), " sta st\xE4 ")) return Flow::Go_On;
    // 42a.
    if (E.Output_Index > 1 && !last_is(word_at(E, -2), "n") && !ends_one_of(W(E), " lusta lyst\xE4 ")) Look(E, 2, "");
    // 42b.
    if (last_code(E) != "09" && nothing_found(E) && E.Output_Index > 1 && flag_before(E, 1) == 0) {
        // "punaista" less 3 with "nen" is "punainen". Only class 5 is accepted; a noun such as
        // "nainen" from "naista" is withdrawn.
        if (Look(E, 3, "nen") && E.Word_Class != 5) Withdraw(E);
    }
    // 42c.
    if (E.Found_Flag > 0) return Flow::Finished;
    // 42d.
    if (ends_one_of(W(E), " simmasta simm\xE4st\xE4 simmist\xE4 simmista ") &&
        Look_Series(E, {{6, "n"}, {7, "empi"}, {8, "nen"}})) {
        // "uusimmasta" less 6 with "n" is "uusin", the first form tried.
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    // 42e.
    if (ends_one_of(W(E), " mist\xE4 mista ")) {
        // The noun in -minen is preferred: "syömistä" less 3 with "nen" is "syöminen". Otherwise
        // the verb stem, less 5 ("syö"), is looked up and marked for an -ing form.
        if (Look(E, 3, "nen")) return Flow::Finished;
        DO(Look_Up_Finnish_Verb(E, 1, 5, ""));
        if (E.Found_Flag > 0) {
            E.Ing_Form_Flag = 1;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace

Flow Case_Ending_Special_Rules(Engine& E, Case_Ending_Call& C, long& cut, const Text& ending) {
    // The order matters: rules 2 and 3 need the caller's cut of 0, rule 15 may then make it 3 and
    // rule 26 make it 2, and the column step below uses the last value.
    KV_RUN(Rules_1_To_16(E, cut, ending));
    KV_RUN(Rules_17_To_41(E, cut));
    KV_RUN(Rule_42(E));
    // Step 4, the column step, only while nothing is found.
    if (E.Found_Flag > 0) {
        // With a word found nothing is cut off, and position 0 stands for no column.
        C.Column_Position = 0;
        return Flow::Go_On;
    }
    if (cut > 0) {
        // The column must be read before the cut, while the ending is still on the word. One
        // position serves both tables, so Case_Ending_Columns and Preposition_Columns must stay
        // aligned character by character.
        const long p = Column_Of(E, E.Current_Word);
        if (p > 0) E.Pending_Word = Column_Preposition(E, p);
        // A cut larger than the word leaves it whole.
        if (cut <= Len(E.Current_Word)) E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - cut);
    }
    // The ending is appended even when cut is 0 or too large for the word.
    E.Current_Word += ending;
    // Taken from Received, because Current_Word has lost its case ending by now.
    C.Column_Position = Column_Of(E, C.Received);
    return Flow::Go_On;
}

}  // namespace kv::analysis
