// Opening quotes off the word, acronyms with the illative ":hon" and the
// plural genitive ":laisten", English first names, and English look-ups with
// the next word or with the sense that the context asks for.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rule 6: a surname kept as written.
constexpr const char* Kept_Surname = "Kivi";

// Places the token in a new slot as a name.
void Place_Name(Engine& E, const Text& name) {
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = name;
    E.Word_Class = 2;
}

// Rule 11: the English word with the next word, then alone with the sense
// that its neighbours ask for.
Next English_Two_Word_Keys(Engine& E, Stage& S) {
    if (has_word(E)) {
        // 11a.
        DO(E.Current_Word = E.Current_Word + " " + LCase(tok(E, 2)));
        // 11b.
        if (E.Current_Word == "lots of") {
            New_Slot(E, "rutkasti", 8);
            E.Source_Index += 2;
            return Next::Found_Tail;
        }
        // 11c.
        if (Look(E, 0)) {
            if (E.Word_Class == 3) {
                E.Source_Index += 2;
                return Next::Found_Tail;
            }
            Undo(E);
        }
    }
    // 11d.
    E.Current_Word = S.Saved_Word;
    // 11e.
    if (all(E.Output_Index > 1, E.code_tail("0190"))) {
        if (WHEN(out_before(E) == "to")) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        }
    }
    // 11f.
    if (all(ends_with(E.Current_Word, "s"), E.Previous_Plural_Flag == 0, E.code_tail("6101"))) {
        Noun_Request(E);
        if (Look(E, 1)) {
            if (E.Word_Class < 3) {
                E.Plural_Flag = 1;
                return Next::Ends;
            }
            Undo(E);
        }
    }
    // 11g.
    if (WHEN(all(tok(E, 1) == ", ", E.Output_Index == 0))) {
        Noun_Request(E);
        if (Look(E, 0)) {
            if (E.Word_Class < 3) return Next::Found_Tail;
            Undo(E);
        }
    }
    // 11h.
    if (E.code_tail("05")) {
        Noun_Request(E);
        if (Look(E, 0)) {
            if (E.Word_Class < 3) return Next::Found_Tail;
            Undo(E);
        }
    }
    // 11i.
    if (WHEN(all(tok(E, 1) == " ", in_list(tok(E, 2), " me you us them him her it ")))) {
        Verb_Request(E);
        if (Look_Only(E, 3, 0)) return Next::Found_Tail;
    }
    return Next::Go_On;
}

// Given names that are also common words ("Bill" a bill, "Rose" a rose,
// "Nick" a nick, "May" the month), whose dictionary entry would give the
// word. A listed name among them is a name wherever it is written with a
// capital, another one only inside the sentence, and "May" not after a word
// of time nor before a number ("in May", "since May", "May 5"). (Not the
// nouns that a title writes with a capital: "Hope", "Pearl", "Joy".)
constexpr Literal_Words Names_That_Are_Words =
    " bill rose jack may grace mark will frank grant rob pat sue eve penny daisy lily nick mike ken billy jimmy "
    "sally molly karen maggie veronica leo timothy norman clement hector maya dana glen warren flora daphne jasper "
    "patsy perry ";
// The words after which such a name opening the sentence is its subject:
// the copula, "have", "do" and the modals, also negated ("Bill is my friend",
// "Grace can swim").
constexpr Literal_Words Finite_After_A_Name =
    " is was has had does did can could will would should must might isn't wasn't hasn't hadn't doesn't didn't "
    "can't couldn't won't wouldn't shouldn't ";
constexpr Literal_Words Plural_Verbs_After_A_Noun = " are were have do don't aren't weren't can could will would ";
constexpr Literal_Words Before_The_Month = " in on of since until till by before after from to during next last this "
                                           "every early late mid ";

// Rule 6b: a name that is also a word, opening the sentence, is the name
// where a finite verb follows it: one of the list, or a past or third-person
// form ("Rose smiled", "Mark plays the guitar"); "and" with a capitalised
// word or "I" after it ("Bill and I"). (Not "May", the month.)
bool Name_Opens_A_Clause(Engine& E) {
    if (!has_word(E)) return false;
    Text next;
    DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
    if (next.empty()) return false;
    if (in_list(next, Finite_After_A_Name)) return true;
    if (next == "and") {
        Text third;
        DO(if (has_word(E, 4) && tok(E, 3) == " ") third = tok(E, 4));
        return !third.empty() && capitalised(third);
    }
    const long n = Len(next);
    if (n < 4) return false;
    if (ends_with(next, "ed")) return !ends_with(next, "eed");
    if (!ends_with(next, "s") || ends_with(next, "ss") || ends_with(next, "us") || ends_with(next, "'s")) return false;
    // (A plural noun has its own verb after it: "Rose petals are soft".)
    Text after;
    DO(if (has_word(E, 4) && tok(E, 3) == " ") Assign_LCase(after, tok(E, 4)));
    return !in_list(after, Plural_Verbs_After_A_Noun);
}

}  // namespace

Next Place_First_Name(Engine& E) {
    Place_Name(E, token_text(E));
    if (has_word(E) && WHEN(all(tok(E, 1) == " ", capitalised(tok(E, 2))))) {
        DO(E.slot(E.Output_Index) += " " + tok(E, 2));
        E.Source_Index += 2;
        return Next::Ends;
    }
    return Next::Go_On;
}

bool English_Given_Name(Engine& E, const Text& written) {
    if (!all(english_source(E), !written.empty())) return false;
    const auto first = static_cast<unsigned char>(written[0]);
    if (Lower_Byte(first) == first) return false;
    const Text word = LCase(written);
    if (!in_list(word, Names_That_Are_Words)) return false;
    if (any(E.English_Female_Names.Has_Lower_Case_Word(word), E.English_Male_Names.Has_Lower_Case_Word(word)))
        return true;
    if (E.Source_Index < 3)
        return word != "may" && (ends_with(E.Current_Word_As_Written, "'s") || Name_Opens_A_Clause(E));
    Text before;
    Text previous;
    Text after;
    DO(before = tok(E, -1));
    DO(Assign_LCase(previous, tok(E, -2)));
    DO(if (has_word(E)) after = tok(E, 2));
    // (After a word: not after an opening quote, a dash or a colon.)
    if (before != " " || previous.empty()) return false;
    const auto last = static_cast<unsigned char>(previous.back());
    if (!((last >= 'a' && last <= 'z') || last >= 0xC0)) return false;
    if (word != "may") return true;
    return !in_list(previous, Before_The_Month) && !(!after.empty() && after[0] >= '0' && after[0] <= '9');
}

bool Place_Given_Name(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    if (English_Given_Name(E, written)) {
        Place_First_Name(E);
        return true;
    }
    // ("Bill's" Billin, with the mark of the genitive as rule 24 of the
    // genitives gives it.)
    if (!ends_with(written, "'s")) return false;
    const Text name = Left(written, Len(written) - 2);
    if (!English_Given_Name(E, name)) return false;
    Place_Name(E, name);
    Mark_Genitive(E);
    DO(E.set_mark_at(E.Output_Index, "g1"));
    return true;
}

void Keep_Given_Name_Capital(Engine& E) {
    if (!english_source(E)) return;
    const Text& written = E.Current_Word_As_Written;
    if (!all(capitalised(written), InStr(written, " ") == 0)) return;
    const Text word = LCase(written);
    if (!any(E.English_Female_Names.Has_Lower_Case_Word(word), E.English_Male_Names.Has_Lower_Case_Word(word))) return;
    DO(Text& slot = E.slot(E.Output_Index); if (slot == word) slot = written);
}

Next Quotes_Acronym_Endings_And_First_Names(Engine& E, Stage& S) {
    // Rule 1.
    if (E.Current_Word == "sttk:hon") {
        New_Slot(E, "STTK", 8);
        return Next::Ends;
    }
    // Rule 2.
    // (A text without the quote is left as it is: the replacement would
    // give it again.)
    if (E.Current_Word.find('\x91') != Text::npos) E.Current_Word = Replace(E.Current_Word, "\x91", "");
    S.Saved_Word = E.Current_Word;
    DO(Text& t = tok(E); if (t.find('\x91') != Text::npos) t = Replace(t, "\x91", ""));
    // Rule 3.
    if (all(english_source(E), E.Current_Word == "on")) {
        New_Slot(E, "on", 90);
        return Next::Found_Tail;
    }
    // Rule 4.
    if (ends_with(E.Current_Word, ":hon")) {
        DO(New_Slot(E, UCase(Left(E.Current_Word, Len(E.Current_Word) - 4)), 2));
        E.Pending_Word = "to";
        return Next::Ends;
    }
    // Rule 5. An English first name, joined with a capitalised word after it.
    // (Rules 5 and 12 search their lists only for an English source: the
    // searches read nothing that can fault or change.)
    if (english_source(E) && all(english_source(E), any(in_list(E.Current_Word, E.English_Female_Names),
                                                        in_list(E.Current_Word, E.English_Male_Names)))) {
        if (Place_First_Name(E) == Next::Ends) return Next::Ends;
    }
    // Rules 6 to 10 leave a first name placed by rule 5 as it is.
    if (E.Found_Flag == 0) {
        // Rule 6.
        if (token_text(E) == Kept_Surname) {
            Place_Name(E, Kept_Surname);
            return Next::Found_Tail;
        }
        // Rule 7.
        if (all(E.Current_Word == "alusta", E.Source_Index > 2)) {
            if (WHEN(capitalised(tok(E, -2)))) {
                New_Slot(E, "vessel", 1);
                return Next::Ends;
            }
        }
        // Rule 8.
        if (in_list(Right(E.Current_Word, 8), " :laisten :l\xE4isten ")) {
            DO(New_Slot(E, Left(tok(E), Len(tok(E)) - 8), 8));
            return Next::Ends;
        }
        // Rule 9.
        if (all(english_source(E), E.Output_Index > 2)) {
            if (WHEN(ends_with(out_before(E), "pakko"))) {
                Verb_Request(E);
                if (Look_Only(E, 3, 0)) return Next::Found_Tail;
            }
        }
        // Rule 10.
        if (finnish_source(E) && Look(E, 0)) return Next::Found_Tail;
    }
    // Rule 11.
    if (WHEN(all(english_source(E), E.Found_Flag == 0, tok(E, 1) == " "))) {
        const Next next = English_Two_Word_Keys(E, S);
        if (next != Next::Go_On) return next;
    }
    // Rule 12.
    if (english_source(E) &&
        all(english_source(E), E.Found_Flag == 0, in_list(E.Current_Word, E.Preposition_Columns))) {
        New_Slot(E, E.Current_Word, 90);
        return Next::Found_Tail;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
