// The end of the Finnish-to-English rule chain: every word that reaches it is
// finished here, by appending its class code or by merging it into the
// previous slot. Also the two procedures that stage 1 calls for quantity
// nouns and for the subject of a "do" question.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

Text prev_slot(const Engine& E, long back = 2) { return E.Output_Slots.Get_Or(E.Output_Index - back, ""); }

// The class code of a class number: two digits, "02" written "01".
Text class_code(long word_class) {
    Text code = two_digit(word_class);
    return code == "02" ? Text("01") : code;
}

Flow Chain_End_Rules(Engine& E) {
    long p = E.Output_Index;
    const Text word = E.Source_Tokens.Get_Or(E.Source_Index, "");
    auto slot = [&]() -> Text& { return E.slot(E.Output_Index); };

    // Rule 1: a capitalised genitive before a noun that follows a verb.
    if (p > 4 && stage::tail_is(E, "0301") && E.Word_Class < 3 && !E.Pending_Word.empty() && E.mark_at(p - 2) == "g1" &&
        capitalised(E.slot(p - 2))) {
        Finish_Word_Case(E);
        // An emptied pending word leaves no leading blank.
        const Text lead = E.Pending_Word.empty() ? Text() : E.Pending_Word + " ";
        DO(E.slot(p - 2) = lead + E.slot(p - 2) + "'s " + E.slot(p));
        E.Output_Index = p - 2;
        DO(E.set_code_at(p - 2, "01"));
        DO(E.set_mark_at(p - 2, "pr"));
        DO(E.flag(p - 2) = 0);
        return Flow::Finished;
    }
    // Rule 2: "is" becomes "has" before a verb in the perfect.
    if (p > 4 && E.Word_Class == 3 && stage::tail_is(E, "9501") && E.Verb_Form_Code == 2 &&
        ends_in_list(E.Current_Source_Token, 2, " ut yt ")) {
        if (E.slot(p - 4) == "is") E.slot(p - 4) = "has";
    }
    // Rule 3: "kohden" after a noun.
    if (p > 2 && stage::tail_is(E, "01") && slot() == "towards" && E.Current_Source_Token == "kohden") {
        E.slot(p - 2) = "per " + E.slot(p - 2);
        E.Output_Index = p - 2;
        return Flow::Finished;
    }
    // Rule 4: "to be a" after a genitive.
    if (p > 2 && stage::tail_is(E, "01") && begins_with(slot(), "to be a ")) {
        if (E.Genitive_Flags.Get_Or(p - 2, 0) > 0) slot() = stage::replace_whole_words(slot(), "to be a ", "to be ");
    }
    // Rule 5: the translative after "to be".
    if (p > 2 && ends_with(E.Current_Source_Token, "ksi") && E.Pending_Word == "for" && E.Word_Class < 3 &&
        begins_with(E.slot(p - 2), "to be ")) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        E.slot(p - 2) = E.slot(p - 2) + E.slot(p - 1) + E.slot(p);
        E.Output_Index = p - 2;
        return Flow::Finished;
    }
    // Rule 6.
    if (ends_with(slot(), " daddy") && ends_with(E.Current_Source_Token, "isen")) slot() = stage::replace_whole_words(slot(), " daddy", "");
    // Rule 7: the second word of the sentence after a plural first word.
    if (p == 3 && E.Plural_Flag == 0 && E.Previous_Plural_Flag > 0 && E.Previous_Word_Class < 3 && E.Word_Class < 3 &&
        capitalised(word)) {
        if (E.Genitive_Flags.Get_Or(p - 2, 0) == 0) DO(E.set_code_at(p - 2, "88"));
    }
    // Rule 8: a possessive phrase in the previous slot.
    if (p > 2 && shared::contains(E.slot(p - 2), " ") &&
        in_list(shared::first_word(E.slot(p - 2)), " my your our their his her its "))
        DO(E.set_code_at(p - 2, "88"));
    // Rule 9: "kovin" before a noun.
    if (E.Word_Class < 3 && p > 2 && E.Source_Index > 2 && E.slot(p - 2) == "very" &&
        E.Source_Tokens.Get_Or(E.Source_Index - 2, "") == "kovin")
        E.slot(p - 2) = "hardest";
    // Rule 10: a number.
    if (Val(slot()) > 0 && !ends_with(slot(), "old") && E.Pending_Word.empty() && E.Genitive_Flags.Get_Or(p, 0) == 0) {
        E.Class_Codes += "05";
        if (!shared::contains(slot(), "-")) DO(E.set_mark_at(p, "Nu"));
        return Flow::Finished;
    }
    // Rule 11.
    if (slot() == "left without") {
        E.Class_Codes += "03";
        DO(E.set_mark_at(p, "pp"));
        return Flow::Finished;
    }
    // Rule 12: "he" for a female possessor.
    if (Lower_Case_Is(slot(), "he") && E.Possessor_Pronoun == "her") slot() = "she";
    // Rule 13: a number before an adjective.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && E.Pending_Word.empty() && E.Genitive_Flags.Get_Or(p, 0) == 0 &&
        Val(E.slot(p - 2)) > 0 && E.mark_at(p - 2) == "  ")
        DO(E.set_mark_at(p - 2, "Nu"));
    // Rule 14: "cent" before a noun with a pending word.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() && ends_with(E.slot(p - 2), " cent"))
        DO(E.set_code_at(p - 2, "88"));
    // Rule 15: a participle in a genitive construction.
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Genitive_Flags.Get_Or(p, 0) > 0) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 16: a genitive modifier joined to a genitive noun.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Genitive_Flags.Get_Or(p, 0) > 0 &&
        E.Genitive_Flags.Get_Or(p - 2, 0) > 0 && E.slot(p - 1) == " ") {
        E.slot(p - 2) = E.slot(p - 2) + E.slot(p - 1) + E.slot(p);
        E.Output_Index = p - 2;
        shared::cut_codes(E, 1);
        p = E.Output_Index;
    }
    // Rule 17: after an absorbed word.
    if (stage::tail_is(E, "88") && E.Word_Class < 3) {
        Finish_Word_Case(E);
        const Text join = capitalised(word) ? " " : " the ";
        if (!E.Pending_Word.empty()) {
            slot() = E.Pending_Word + join + slot();
            DO(E.set_mark_at(p, "pr"));
        } else if (E.Genitive_Flags.Get_Or(p, 0) > 0) {
            DO(E.set_mark_at(p, "g1"));
        }
        E.Class_Codes += "01";
        return Flow::Finished;
    }
    // Rule 18: "about" followed by "from".
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class == 9 && begins_with(slot(), "from ") && E.slot(p - 2) == "about") {
        E.slot(p - 2) = stage::replace_whole_words(slot(), "from ", "from about ");
        E.Output_Index = p - 2;
        E.Pending_Word = "from";
        E.Word_Class = 5;
        DO(E.set_mark_at(p - 2, "pr"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

void Chain_End_Default(Engine& E) {
    const long p = E.Output_Index;
    // Step 1.
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    // Step 2.
    if (E.Verb_Form_Code > 0) {
        Make_English_Verb_Form(E);
        if (E.Verb_Form_Code == 1) DO(E.set_mark_at(p, "pt"));
        if (E.Verb_Form_Code > 1) DO(E.set_mark_at(p, "pp"));
    }
    // Step 3: the joining text.
    const Text& pending = E.Pending_Word;
    Text join = capitalised(E.slot(p)) ? " " : " the ";
    if (any(ends_with(pending, "being"), in_list(pending, " was were would "), shared::contains(pending, " "),
            in_list(pending, " i you we they he she it my your our their his her its "), E.Word_Class == 3))
        join = " ";
    // Step 4: a multi-word pending phrase that the previous slot begins with.
    const long k = stage::blank_at(pending);
    if (k > 0 && p > 2 && !stage::tail_is(E, "03") && pending != "to be" && !begins_with(E.slot(p - 2), "to be ") &&
        Left(E.slot(p - 2), k) == Left(pending, k)) {
        Text rest = Mid(E.slot(p - 2), k + 1);
        if (begins_with(rest, "the ")) rest = Mid(rest, 5);
        E.slot(p - 2) = pending + " " + rest + E.slot(p - 1) + E.slot(p);
        E.Output_Index = p - 2;
        return;
    }
    // Step 5.
    if (Len(E.Headword) >= 3 && in_list(Right(E.Headword, 3), " uus yys ")) join = " ";
    // Step 6.
    if (!pending.empty()) {
        E.slot(p) = pending + join + E.slot(p);
        DO(E.set_mark_at(p, "pr"));
    }
    // Step 7.
    if (E.Genitive_Flags.Get_Or(p, 0) > 0) DO(E.set_mark_at(p, "g1"));
    // Step 8.
    E.Class_Codes += class_code(E.Word_Class);
}

}  // namespace

Text Chain_End_Code(long word_class) { return class_code(word_class); }

void Finnish_English_Rules_14(Engine& E) {
    if (!E.Output_Slots.Has(E.Output_Index) || E.Output_Index < 1) {
        E.Class_Codes += class_code(E.Word_Class);
        return;
    }
    // The rules guard every slot they address; should one fault all the
    // same, the word still gets its code.
    const bool whole = Run_Strict([&]() {
        if (Chain_End_Rules(E) == Flow::Go_On) Chain_End_Default(E);
    });
    if (!whole && Len(E.Class_Codes) == E.Output_Index - 1) E.Class_Codes += class_code(E.Word_Class);
}

namespace {
// The last character of w in lower case is "a" or "\xE4" (in_list(Right(LCase(w), 1), " a \xE4 ")).
bool Last_Lower_Is_A(std::string_view w) {
    if (w.empty()) return false;
    const unsigned char c = Lower_Byte(static_cast<unsigned char>(w.back()));
    return c == 'a' || c == 0xE4;
}
}  // namespace

// Quantity nouns: " of" after "kilo", "part", "lots" ... before a noun.
void Add_Of_After_Quantity(Engine& E) {
    const long p = E.Output_Index;
    if (!all(!stage::tail_is(E, "9505"), E.Pending_Word.empty(), p > 2, E.Word_Class < 3, E.Genitive_Flags.Get_Or(p, 0) == 0))
        return;
    Text& q = E.slot(p - 2);
    auto add_of = [&]() {
        q += " of";
        E.Plural_Flag = 1;
    };
    // Step 1: the whole slot.
    if (in_list(q, " kilo kilogrammes series couple millions hundreds thousands amount rest remainder part some majority "
                   "piece group handful cupful full "))
        add_of();
    // A container or a measure alone in its slot ("lasin vettä", "kupin
    // kahvia", "pullon maitoa"): "a glass of" the noun, in the number the
    // noun has ("a glass of water", "a box of apples"). The noun is a
    // partitive.
    if (stage::tail_is(E, "01") && Last_Lower_Is_A(E.Current_Word_As_Written)) {
        static constexpr Literal_Words Containers =
            " glass cup mug bottle jar bowl plate box bag packet slice spoonful litre liter gram ";
        if (in_list(q, Containers)) {
            q = "a " + q + " of";
            return;
        }
        if (begins_with(q, "a ") && in_list(std::string_view(q).substr(2), Containers)) {
            q += " of";
            return;
        }
        // The article rules gave the container "the" (an object in the
        // nominative, "Ota lasi vett\xE4"): a measure of a partitive is no
        // definite thing, "a glass of water".
        if (begins_with(q, "the ") && in_list(std::string_view(q).substr(4), Containers)) {
            q = "a " + q.substr(4) + " of";
            return;
        }
    }
    // Step 2: the words after the first blank, for a plural noun.
    const long b = stage::blank_at(q);
    if (b > 0 && E.Plural_Flag > 0 &&
        in_list(std::string_view(q).substr(static_cast<size_t>(b)), " kilos kilogrammes millions hundreds thousands amount rest remainder part some majority "
                               "piece group handful cupful full "))
        add_of();
    // Steps 3 to 7.
    if (ends_with(q, " part")) add_of();
    if (q == "in parts") {
        E.Pending_Word = "of";
        E.Plural_Flag = 1;
    }
    if (ends_with(q, " lot")) add_of();
    if (ends_with(q, " lots")) add_of();
    if (ends_with(q, " parts")) add_of();
}

// The subject of a "do" question and the held question verb.
void Do_Question_Object(Engine& E, long& flag) {
    flag = 0;
    const long p = E.Output_Index;
    // Rule 0: the object after the subject of a "do" question: the held
    // verb stands between them ("Sy\xF6k\xF6 kissa kalaa?": "does cat eat
    // fish"), and so after a subject that a demonstrative leads ("Sy\xF6k\xF6
    // t\xE4m\xE4 kissa kalaa?": "does this cat eat fish").
    const Text held = E.Held_Question_Verb.empty() ? E.Held_Verb : E.Held_Question_Verb;
    const bool after_demonstrative =
        p == 7 && in_list(LCase(E.slot(3)), " this that these those ") && E.slot(4) == " " &&
        in_list(LCase(E.Source_Tokens.Get_Or(3, "")), " t\xE4m\xE4 tuo n\xE4m\xE4 nuo ");
    if ((p == 5 || after_demonstrative) && !held.empty() && E.Word_Class < 3 && stage::tail_is(E, "01") &&
        E.slot(p - 1) == " " &&
        in_list(LCase(E.slot(1)), " do does did ") && E.Pending_Word.empty() &&
        E.Source_Tokens.Get_Or(E.Source_Index + 1, "") == "?") {
        Finish_Word_Case(E);
        E.slot(p - 2) = E.slot(p - 2) + " " + held + " " + E.slot(p);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        E.Output_Index = p - 2;
        flag = 1;
        return;
    }
    if (E.Held_Question_Verb.empty()) return;
    const Text previous = prev_slot(E);
    // Rule 1: the subject right after the auxiliary. On the first word of a
    // sentence there is no auxiliary before it: the subject steps still run.
    if (E.Word_Class < 3 && (p < 3 || in_list(previous, " do does did "))) {
        if (p > 2 && in_list(previous, " do does ")) E.slot(p - 2) = E.Plural_Flag == 0 ? "does" : "do";
        const Text article = capitalised(E.Current_Word_As_Written) ? "" : "the ";
        if (E.Genitive_Flags.Get_Or(p, 0) > 0) DO(E.set_mark_at(p, "g1"));
        Finish_Word_Case(E);
        if (E.Source_Tokens.Get_Or(E.Source_Index + 1, "") != " ") {
            E.slot(p) = E.slot(p) + " " + E.Held_Question_Verb;
            E.Held_Question_Verb.clear();
            E.Held_Verb.clear();
        } else {
            E.slot(p) = article + E.slot(p);
        }
        E.Class_Codes += "01";
        flag = 1;
        return;
    }
    // Rule 2: the held verb before a word that is not a noun.
    if (E.Word_Class > 2 && p > 2) {
        E.slot(p - 2) = E.slot(p - 2) + " " + E.Held_Question_Verb;
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        DO(E.set_code_at(p - 2, "88"));
        return;
    }
    // Rule 3: a second noun while the verb is held. A noun whose case gave
    // it a preposition ("kaupungissa": "in") is no part of the subject: the
    // verb goes after the subject, as before a punctuation mark ("Asuuko
    // veljesi kaupungissa?": "does your brother live in the city").
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3) {
        if (E.slot(p - 1) == " " && E.Pending_Word.empty()) {
            Finish_Word_Case(E);
            E.slot(p - 2) = E.slot(p - 2) + " " + E.slot(p);
            E.Output_Index = p - 2;
            flag = 1;
        } else {
            E.slot(p - 2) = E.slot(p - 2) + " " + E.Held_Question_Verb;
            E.Held_Question_Verb.clear();
            E.Held_Verb.clear();
        }
    }
}

}  // namespace kv
