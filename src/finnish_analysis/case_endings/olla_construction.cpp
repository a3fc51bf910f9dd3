// The olla constructions: an adessive possessor and a form of "olla" made
// an English "have" phrase appended to the possessor's slot ("minulla on" ->
// "i have"), the merge of an adessive attribute with its noun, and the
// preposition of an adessive word that no construction takes.
//
// The words after the current one are read through word_at, "" past the
// sentence's end: a token of an earlier, longer sentence is never taken for
// a following "on" or "ollut", and never emptied.
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"

namespace kv {

using namespace analysis;

namespace analysis {

bool Ends_Adessive(const Text& t) { return Len(t) >= 3 && in_list(Right_View(t, 3), " lla ll\xE4 "); }
bool Is_Vehicle(const Text& headword) {
    return in_list(headword, " auto juna lentokone laiva helikopteri bussi taksi metro raitiovaunu polkupy\xF6r\xE4 ");
}

Text Number_Step(Engine& E, const char* singular, const char* plural) {
    if (E.Plural_Flag > 0) {
        DO(Make_English_Plural(E));
        E.Plural_Flag = 0;
        return plural;
    }
    return singular;
}

void Finish(Engine& E, long c, long step) {
    E.Pending_Word.clear();
    E.Word_Class = c;
    E.Source_Index += step;
}

void Capital_Transfer(Engine& E) {
    if (!capitalised(E.token(E.Source_Index))) return;
    DO({
        Text& s = slot(E);
        Mid_Set(s, 1, 1, UCase(Left(s, 1)));
    });
}

}  // namespace analysis

namespace {

Text next(const Engine& E, long k) { return word_at(E, k); }
void Append(Engine& E, const Text& phrase) { DO(slot(E) += phrase); }
void Empty_Token(Engine& E, long k) { DO(E.token(E.Source_Index + k).clear()); }

// Group A, on Current_Word: true when the word is finished.
bool Group_A(Engine& E) {
    if (!Ends_Adessive(E.Current_Word)) return false;
    const Text n2 = next(E, 2), n4 = next(E, 4);
    if (n2 == "on" && in_list(Right_View(n4, 3), " vaa v\xE4\xE4 ")) {
        E.Pending_Word = "with";
        return true;
    }
    if (n2 == "oli ollut") {
        Append(E, Number_Step(E, " had been", " had been"));
        Finish(E, 8, 2);
        return true;
    }
    if (n2 == "ei ollut") {
        Append(E, Number_Step(E, " did not have", " did not have"));
        Finish(E, 8, 2);
        return true;
    }
    if (n2 == "on" && in_list(Right_View(n4, 3), " ava \xE4v\xE4 ")) {
        E.Pending_Word = "with";
        return true;
    }
    return false;
}

// Group B, on the token: true when the procedure ends.
bool Group_B(Engine& E) {
    const Text token = E.token(E.Source_Index);
    if (!Ends_Adessive(token)) return false;
    const Text n2 = next(E, 2), n4 = next(E, 4), n6 = next(E, 6);
    // B1.
    if (n2 == "ei" && n4 != "ole") {
        const Text phrase = E.Plural_Flag == 0 ? "does not have" : "do not have";
        DO(Finish_Word_Case(E));
        Append(E, " " + phrase);
        E.Source_Index += 2;
        E.Word_Class = 8;
        E.Pending_Word.clear();
        return true;
    }
    // B2 to B4: the verb token emptied in place.
    struct Emptied {
        long at;
        const char* token;
        const char* singular;
        const char* plural;
    };
    const Emptied rows[] = {
        {2, "on ollut", " has been", " have been"},
        {2, "ei ole ollut", " has not been", " have not been"},
        {2, "ei ole en\xE4\xE4", " no longer has", " no longer have"},
        {6, "ei ole", " does not have", " do not have"},  // B5
    };
    for (const Emptied& r : rows) {
        if ((r.at == 2 ? n2 : n6) != r.token) continue;
        Append(E, Number_Step(E, r.singular, r.plural));
        Empty_Token(E, r.at);
        Finish(E, 8, 0);
        return true;
    }
    // B6.
    if (n2 == "ei ole") {
        const Text phrase = Number_Step(E, " hasn't", " hasn't");
        if (n4 == "varaa") {
            Append(E, " cannot afford");
            Finish(E, 8, 4);
        } else {
            Append(E, phrase);
            Finish(E, 8, 2);
        }
        return true;
    }
    // B7: an adessive attribute merged with its noun.
    if (last_code(E) == "05" && E.Previous_Pending_Word == "on" && is_blank(slot_before(E, 1)) &&
        Ends_Adessive(word_at(E, -2))) {
        DO({
            Text& before = E.slot(E.Output_Index - 2);
            DO(before = Right(before, Len(before) - 3));  // a shorter slot keeps its text
            if (Left(before, 4) == "the ") before = Mid(before, 5);
            before = before + " " + slot(E);
            E.Output_Index -= 2;
            if (Len(E.Class_Codes) >= 2) E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2);
        });
    }
    // B8 to B10.
    if (Trim(n2) == "olevan") DO(E.token(E.Source_Index + 2) = "on");
    E.Pending_Word = "on";
    if (!is_blank(word_at(E, 1)) || E.Source_Index + 2 >= E.Source_Count) {
        // The adessive choice does not run here; a place name ("Asun
        // Tampereella.") takes "in" as that choice gives it.
        if (any(E.Word_Class == 2, E.Dictionary_Class == 2)) E.Pending_Word = "in";
        // A vehicle is the means, as the C1 list gives it before another
        // word ("Menimme autolla." is "by car").
        if (Ends_Adessive(E.token(E.Source_Index)) && Is_Vehicle(E.Headword)) E.Pending_Word = "by";
        return true;
    }
    // B11 to B13.
    const Text after = next(E, 2);
    if (after == "ole") {
        Append(E, Number_Step(E, " has", " has"));
        Finish(E, 8, 2);
        return true;
    }
    if (after == "on" && next(E, 4) == "voitu") {
        Append(E, Number_Step(E, " had", " had"));
        Finish(E, 8, 4);
        return true;
    }
    if (after == "oltava") {
        if (E.Plural_Flag > 0) {
            DO(Make_English_Plural(E));
            E.Plural_Flag = 1;
        }
        Append(E, " should have");
        Finish(E, 8, 2);
        return true;
    }
    return false;
}

// Group C, the prepositions of the token: true when the procedure ends.
bool Group_C(Engine& E) {
    const Text token = E.token(E.Source_Index);
    const Text s = E.Output_Slots.Get_Or(E.Output_Index, "");
    const bool adessive = Ends_Adessive(token);
    if (adessive && Is_Vehicle(E.Headword)) E.Pending_Word = "by";
    if (adessive && in_list(next(E, 2), " ei on ")) {
        E.Pending_Word = "on";
        if (next(E, 4) == "ik\xE4v\xE4") {
            E.Pending_Word.clear();
            return true;
        }
        if (token == "kivill\xE4") {
            E.Pending_Word = "with";
            return true;
        }
    }
    const bool less_modifier = Right_View(s, 4) == "less" && E.Word_Class == 5;
    if (adessive && E.Output_Index > 2) {
        if (less_modifier || Right_View(token, 8) == "murhalla") {
            E.Pending_Word = "with";
            return true;
        }
    }
    if (adessive && Right_View(token, 8) == "murhalla") {
        E.Pending_Word = "with";
        return true;
    }
    if (adessive && E.Output_Index > 2 && Ends_Adessive(word_at(E, -2))) {
        const char* p = nullptr;
        if (Left(s, 3) == "by ") p = "by";
        else if (Left(s, 3) == "in ") p = "in";
        else if (Left(s, 3) == "on ") p = "on";
        else if (Left(s, 5) == "with " || less_modifier) p = "with";
        if (p) {
            E.Pending_Word = p;
            return true;
        }
    }
    if (in_list(Right_View(token, 5), " milla mill\xE4 ")) E.Pending_Word = "in";
    return false;
}

// Group D: true when the procedure ends.
bool Group_D(Engine& E) {
    if (E.Pending_Word != "on") return false;
    if (is_blank(next(E, 2)) && next(E, 4) == "ei ole ollut") {
        Text phrase = "has not had";
        if (E.Plural_Flag > 0) {
            DO(Make_English_Plural(E));
            phrase = "have not had";
        }
        E.Plural_Flag = 0;
        Append(E, " " + phrase);
        Finish(E, 9, 4);
        return true;
    }
    if (E.Headword == "saari") return true;
    Choose_Adessive_Preposition(E, 0, "");
    if (InStr(E.Number_Words, " " + E.Output_Slots.Get_Or(E.Output_Index, "") + " ") > 0) E.Pending_Word = "by";
    return false;
}

void Group_E(Engine& E) {
    const Text token = E.token(E.Source_Index);
    const Text s = E.Output_Slots.Get_Or(E.Output_Index, "");
    E.Pending_Word = Trim(E.Pending_Word);
    if (token == "tiskill\xE4") E.Pending_Word = "at";
    if (s == "table" && E.Pending_Word == "in") E.Pending_Word = "at";
    if (Right_View(s, 6) == " table" && E.Pending_Word == "in") E.Pending_Word = "at";
    if (in_list(Right_View(token, 8), " kaasulla putkella raudalla eitsell\xE4 ") && E.Pending_Word == "on")
        E.Pending_Word = "with";
    if (in_list(token, " alennuksilla nyrkill\xE4 vaijerilla haulikolla ") && E.Pending_Word == "on")
        E.Pending_Word = "with";
    if (in_list(E.Current_Word, " alennuksilla nyrkill\xE4 vaijerilla haulikolla palkoilla ") &&
        E.Pending_Word == "on")
        E.Pending_Word = "with";
}

}  // namespace

void Translate_Olla_Construction(Engine& E) {
    // Step 1.
    if (next(E, 2) == "Ei") DO(E.token(E.Source_Index + 2) = "ei");
    // Step 2.
    if (E.Found_Flag <= 0) return;
    // Step 3.
    DO(E.Current_Word = LCase(E.token(E.Source_Index)));
    if (Group_A(E)) return;
    if (Group_B(E)) return;
    if (Group_C(E)) return;
    if (Group_D(E)) return;
    Group_E(E);
    // Group F: possession after a found adessive word.
    if (!Ends_Adessive(E.Current_Word) || E.Found_Flag <= 0) return;
    if (next(E, 2) == "oli") {
        Capital_Transfer(E);
        if (E.Plural_Flag > 0) DO(Make_English_Plural(E));
        Append(E, " had");
        Finish(E, 9, 2);
        return;
    }
    if (next(E, 2).empty() && next(E, 4) == "on ollut") {
        Capital_Transfer(E);
        Text phrase = " has been";
        if (E.Plural_Flag > 0) {
            DO(Make_English_Plural(E));
            phrase = " have been";
        }
        Append(E, phrase);
        Finish(E, 9, 4);
        return;
    }
    Olla_Possession_Rules(E);
}

}  // namespace kv
