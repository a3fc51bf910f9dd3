// Modifier rules: a current word whose slot begins with an English
// preposition joined with the modifiers, numerals, genitives and possessives
// before it.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

namespace {

// The joins into the previous slot: the current word (its preposition in
// Pending_Word) becomes part of slot(p-2), p moves back by 2, code(p-2) and
// mark(p-2) are set.
void Join_Back(Engine& E, const Text& joined, std::string_view code, std::string_view mark) {
    const long p = E.Output_Index;
    DO(E.slot(p - 2) = joined);
    E.Output_Index = p - 2;
    if (!code.empty()) DO(E.set_code_at(p - 2, code));
    if (!mark.empty()) DO(E.set_mark_at(p - 2, mark));
}

void Finish_As_Noun(Engine& E, long& flag) {
    E.Class_Codes += "01";
    DO(E.set_mark_at(E.Output_Index, "pr"));
    flag = 1;
}

// "has", "had" or "has not" for the next source token "on", "oli" or "ei ole".
Text Possession_Verb(Engine& E) {
    Text next;
    DO(next = E.token(E.Source_Index + 2));
    if (next == "on") return "has";
    if (next == "oli") return "had";
    if (next == "ei ole") return "has not";
    return "";
}

}  // namespace

static void Modifier_Rule_List(Engine& E, long& flag) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!E.Output_Slots.Has(p)) return;
    Slot_Words w{E.slot(p)};
    auto prev = [&]() -> Text { return E.Output_Slots.Get_Or(p - 2, ""); };
    auto prev_mark = [&]() -> Text { return p > 2 ? E.mark_at(p - 2) : Text(); };

    // Rule 1.
    w.s() = stage::lowered_first(w.s());
    if (p > 2) {
        // Rule 2.
        if (stage::in_list_lower(prev(), Degree_Before)) {
            DO(E.set_code_at(p - 2, "05"));
            DO(E.set_mark_at(p - 2, "g1"));
        }
        // Rule 3.
        if (stage::tail_is(E, "05")) {
            if (contains(prev(), ":")) DO(E.slot(p - 2) = Replace(E.slot(p - 2), ":", "."));
            if (prev_mark() == "  " && InStr("0123456789", last_char(prev())) > 0) DO(E.set_mark_at(p - 2, "g1"));
        }
        // Rule 4.
        if (stage::tail_is(E, "01") && not_lower(first_char(E.Current_Word_As_Written))) {
            if (prev_mark() == "g1" && stage::not_upper_first(prev())) {
                DO(E.set_code_at(p - 2, "88"));
                DO(E.set_mark_at(p - 2, "  "));
                if (!contains(prev(), " ")) DO(E.slot(p - 2) = "the " + E.slot(p - 2));
            }
        }
        // Rule 5.
        if (stage::tail_is(E, "01") && prev_mark() == "  ") {
            Finish_As_Noun(E, flag);
            return;
        }
        // Rule 6.
        if (stage::tail_is(E, "01") && prev_mark() == "g1" && WHEN(E.slot(p - 1) == ", ")) {
            DO(E.set_code_at(p - 2, "88"));
            DO(E.set_mark_at(p - 2, "  "));
        }
        // Rule 7.
        if (stage::tail_is(E, "0301") && not_lower(first_char(E.Current_Word_As_Written)))
            if (prev_mark() == "g1" && WHEN(stage::not_upper_first(E.token(j - 2)))) DO(E.set_code_at(p - 2, "88"));
    }
    // Rule 8.
    if (p == 1) {
        Finish_As_Noun(E, flag);
        return;
    }
    // Rule 9.
    if (all(E.Previous_Pending_Word == "as", E.Word_Class == 9, !begins_with(w.s(), "an "))) {
        Finish_As_Noun(E, flag);
        return;
    }
    // Rule 10.
    if (begins_with(w.s(), "to be ")) {
        for (const char* lead : {"to be a ", "to be an ", "to be the ", "to be "}) w.remove_lead(lead);
        E.Pending_Word = "to be";
        return;
    }
    // Rules 11 and 12.
    if (begins_with(w.s(), "by ") && WHEN(ends_in_list(E.token(j), 5, " malla m\xE4ll\xE4 "))) return;
    if (begins_with(w.s(), "to have ")) return;
    // Rule 13.
    w.first_blank();
    w.take_first_word(E.Pending_Word);
    if (stage::tail_is(E, "88") && p > 2) {
        // A slot without a blank has no first word: the test fails and holds.
        if (w.b == 0 || all(prev_mark() == "xx", Left(prev(), w.b - 1) == E.Pending_Word)) {
            DO(E.set_code_at(p - 2, "01"));
            DO(E.set_mark_at(p - 2, "pr"));
        }
    }
    // Rule 14: "with" as the first source word.
    if (j == 1 && Lower_Case_Is(E.Pending_Word, "with")) {
        w.drop_first_word();
        Strip_Article(E, p);
        const Text s = Possession_Verb(E);
        if (!s.empty()) {
            E.Source_Index = j + 2;
            E.Pending_Word.clear();
            w.s() = w.s() + " " + s;
            E.Class_Codes = "88";
            DO(E.set_mark_at(p, "  "));
            flag = 1;
            return;
        }
    }
    // Rule 15.
    if (p > 2 && in_list(prev(), " over under almost ")) DO(E.set_mark_at(p - 2, "g1"));
    // Rule 16: the same preposition as the previous word.
    if (stage::tail_is(E, "01") && E.Pending_Word == E.Previous_Pending_Word) {
        w.drop_first_word();
        Strip_Article(E, p);
        Finish_Word_Case(E);
        Join_Back(E, prev() + E.Output_Slots.Get_Or(p - 1, "") + E.slot(p), "01", "pr");
        flag = 1;
        return;
    }
    // Rule 17: after a verb.
    w.first_blank();
    w.take_first_word(E.Pending_Word);
    if (stage::tail_is(E, "03")) {
        E.Word_Class = 1;
        DO(E.set_mark_at(p, "pr"));
        E.Class_Codes += "01";
        flag = 1;
        return;
    }
    // Rule 18: a repeated preposition after a modifier.
    if (all(stage::tail_is(E, "05"), E.Word_Class == 9, !E.Previous_Pending_Word.empty()) && prev_mark() == "pr" &&
        begins_with(w.s(), E.Previous_Pending_Word + " ")) {
        E.Pending_Word = E.Previous_Pending_Word;
        w.first_blank();
        w.drop_first_word();
        w.first_blank();
        if (w.b > 0 && contains(Possessive_Words.text(), " " + w.head())) {
            Text first;
            w.take_first_word(first);
            E.Pending_Word += " " + (in_list(first, " their his her its ") ? E.Possessor_Pronoun : first);
            w.drop_first_word();
            DO(E.slot(p - 2) = stage::replace_whole_words(E.slot(p - 2), E.Previous_Pending_Word + " ", E.Pending_Word + " "));
        }
        Strip_Article(E, p);
        Finish_Word_Case(E);
        if (p == E.Number_Word_Slot + 2) {
            E.Word_Class = 1;
            E.Plural_Flag = 1;
            E.Number_Word_Slot = 0;
        }
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        Join_Back(E, prev() + E.Output_Slots.Get_Or(p - 1, "") + E.slot(p), "01", "");
        flag = 1;
        return;
    }
    // Rule 19: a numeral before.
    w.first_blank();
    w.take_first_word(E.Pending_Word);
    if (stage::tail_is(E, "05") && prev_mark() == "Nu") {
        w.drop_first_word();
        Strip_Article(E, p);
        Finish_Word_Case(E);
        Join_Back(E, E.Pending_Word + " " + prev() + E.Output_Slots.Get_Or(p - 1, "") + E.slot(p), "01", "pr");
        flag = 1;
        return;
    }
    // Rule 20: the degree rules decide.
    w.first_blank();
    if (any(stage::tail_is(E, "88"), stage::tail_is(E, "09"))) {
        if (!E.Pending_Word.empty() && WHEN(!ends_in_list(E.token(j), 3, " lla ll\xE4 "))) {
            if (w.head() != E.Pending_Word + " ") return;
            Degree_Rules(E);
            return;
        }
    }
    // Rule 21: a prepositional word.
    w.first_blank();
    bool t = contains(E.Preposition_Columns, " " + w.head());
    if (begins_with(w.s(), "with ") && WHEN(ends_in_list(E.token(j), 3, " lla ll\xE4 "))) t = true;
    if (t) {
        // Rule 22.
        if (p > 2) {
            if (prev() == "is considered") DO(E.slot(p - 2) = "is being held");
            if (prev() == "are considered") DO(E.slot(p - 2) = "are being held");
        }
        // Rule 23.
        w.take_first_word(E.Pending_Word);
        w.drop_first_word();
        for (const char* a : {"a ", "an ", "the "}) w.remove_lead(a);
        // Rule 24: "with" followed by "on", "oli" or "ei ole".
        if (E.Pending_Word == "with") {
            const Text s = Possession_Verb(E);
            if (!s.empty()) {
                E.Source_Index = j + 2;
                E.Pending_Word.clear();
                w.s() = w.s() + " " + s;
                E.Class_Codes += "88";
                DO(E.set_mark_at(p, "  "));
                flag = 1;
                return;
            }
        }
        // Rule 25: after an object pronoun or "too", "almost", "every".
        if (p > 2 && any(stage::tail_is(E, "98"), in_list(prev(), " too almost every "))) {
            Finish_Word_Case(E);
            Join_Back(E, E.Pending_Word + " " + prev() + E.Output_Slots.Get_Or(p - 1, "") + E.slot(p), "01", "pr");
            flag = 1;
            return;
        }
        // Rule 26: an ordinal.
        long q = p;
        if (in_list(w.s(), Ordinals) && p > 2) {
            if (E.Pending_Word == "on") E.Pending_Word = "with";
            if (Lower_Case_Is(prev(), "which")) {
                DO(E.slot(p - 2) = "every " + E.slot(p));
                E.Output_Index = p - 2;
                cut_codes(E, 1);
                q = p - 2;
            }
        }
        // From here the list goes on with the new p.
        Slot_Words v{E.slot(q)};
        v.b = w.b;
        const long pj = E.Source_Index;
        // Rule 27: possession with "on" or "oli".
        if (in_list(E.Pending_Word, " on in with ") && WHEN(ends_in_list(E.token(pj), 3, " lla ll\xE4 ")) &&
            WHEN(in_list(E.token(pj + 2), " on oli ")) && pj + 2 < E.Source_Count) {
            Finish_Word_Case(E);
            const bool on = E.token(pj + 2) == "on";
            DO(E.slot(q) = E.slot(q) + (on ? " has" : " had"));
            E.Source_Index = pj + 2;
            E.Class_Codes += "88";
            flag = 1;
            return;
        }
        // Rule 28: a genitive before a verb.
        if (stage::tail_is(E, "0388") && q > 2 && E.Previous_Word_Class < 3 && WHEN(E.flag(q - 2) > 0)) {
            Finish_Word_Case(E);
            Join_Back(E, E.Pending_Word + " the " + E.slot(q - 2) + E.slot(q - 1) + E.slot(q), "", "pr");
            flag = 1;
            return;
        }
        // Rule 29: after a function word.
        if (Val(Right(E.Class_Codes, 2)) > 5 && !stage::number_word(E, v.s())) {
            Finish_Word_Case(E);
            DO(E.slot(q) = E.Pending_Word + " " + E.slot(q));
            E.Class_Codes += "01";
            DO(E.set_mark_at(q, "pr"));
            flag = 1;
            return;
        }
        // Rule 30: a possessive after the preposition.
        v.first_blank();
        if (v.b > 0 && contains(Possessive_Words.text(), " " + v.head())) {
            Text first;
            v.take_first_word(first);
            E.Pending_Word += " " + first;
            v.drop_first_word();
        }
        // Rule 31.
        E.Word_Class = stage::number_word(E, v.s()) ? 5 : 2;
    }
    // Rule 32: the genitive join.
    const long q = E.Output_Index;
    if (stage::tail_is(E, "01") && !E.Pending_Word.empty() && flag == 0 && q > 2) {
        Text a;
        const Text m = E.mark_at(q - 2);
        if (E.Previous_Plural_Flag == 0 && m == "g1") a = " the ";
        if (E.Previous_Plural_Flag > 0 && m == "g1") a = " ";
        if (!a.empty()) {
            Join_Back(E, E.Pending_Word + a + E.slot(q - 2) + " " + E.slot(q), "", "pr");
            flag = 2;
        }
    }
}

// A fault that no statement of the rules takes ends the procedure.
void Modifier_Rules(Engine& E, long& flag) { DO(Modifier_Rule_List(E, flag)); }

}  // namespace kv
