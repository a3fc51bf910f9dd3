// Words not in the dictionary: one position of the split of a compound into a
// first part (also in its genitive or compound-stem form) and a rest.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

constexpr const char* Possessive_Words = " my your our their his her its ";
constexpr const char* Words_After_Preposition = " a an the my your our their his her its as with ";

struct First_Part_Form {
    const char* ending;
    long cut;
    const char* add;
};
constexpr First_Part_Form Forms[] = {
    {"nnan", 3, "ta"},   // Rule 3: hallinnan as hallinta.
    {"sten", 4, "nen"},  // Rule 4: ihmisten as ihminen.
    {"don", 3, "to"},    // Rule 5: kadon as kato.
    {"mis", 1, "nen"},   // Rule 6: ajamis as ajaminen.
};

// Step 1: the first part, as it is and in the forms that stand before
// another word. Each form is looked up as it is (no vowel-harmony twin).
bool Look_Up_First_Part(Engine& E, const Text& f) {
    E.Current_Word = f;
    if (Look(E, 0, "")) return true;
    const long i = Len(f);
    // Rule 2: kirkon as kirkko (the letter before the "n" doubled).
    if (all(ends_with(f, "n"), i >= 3)) {
        E.Current_Word = Left(f, i - 2) + Mid(f, i - 2, 2);
        const bool found = Look(E, 0, "");
        E.Current_Word = f;
        if (found) return true;
    }
    for (const First_Part_Form& form : Forms) {
        if (!ends_with(f, form.ending)) continue;
        E.Current_Word = Left(f, i - form.cut) + form.add;
        const bool found = Look(E, 0, "");
        E.Current_Word = f;
        if (found) return true;
    }
    return false;
}

// Step 4: a preposition, possessive or article at the head of the rest's
// translation goes to the pending word.
Flow Function_Words_Of_Rest(Engine& E) {
    Text s = Slot(E);
    E.Column_Position = InStr(s, " ");
    if (E.Column_Position == 0) return Flow::Go_On;
    auto strip = [](Text t) {
        for (const char* a : {"a ", "an ", "the "})
            if (begins_with(t, a)) t = Mid(t, Len(a) + 1);
        return t;
    };
    if (all(begins_with(s, "to be "), E.Word_Class == 9)) {
        E.Pending_Word = "to be";
        s = strip(Mid(s, 7));
        DO(E.slot(E.Output_Index) = s);
        DO(E.slot(E.Output_Index - 1) = "to be the " + E.slot(E.Output_Index - 1) + " " + s);
        E.Output_Index -= 1;
        return Flow::Finished;
    }
    if (InStr(Possessive_Words, " " + Left(s, E.Column_Position)) > 0) {
        E.Pending_Word = Left(s, E.Column_Position - 1);
        s = Mid(s, E.Column_Position + 1);
    }
    if (all(begins_with(s, "to be "), E.Word_Class == 9)) E.Column_Position = 6;
    if (any(E.Pending_Word == "to be", InStr(E.Preposition_Columns, " " + Left(s, E.Column_Position)) > 0)) {
        E.Pending_Word = Left(s, std::max(0L, E.Column_Position - 1));
        s = Mid(s, E.Column_Position + 1);
        E.Article_Position = InStr(s, " ");
        if (E.Article_Position > 0 && InStr(Words_After_Preposition, " " + Left(s, E.Article_Position)) > 0) {
            E.Pending_Word += " " + Left(s, E.Article_Position - 1);
            s = Mid(s, E.Article_Position + 1);
        }
    }
    DO(E.slot(E.Output_Index) = s);
    return Flow::Go_On;
}

}  // namespace

Flow Compound_Split_Step(Engine& E) {
    const long i = E.Split_Position;
    const Text& w = E.Split_Word;
    const Text f = Left(w, i);
    const Text r = Mid(w, i + 1);

    // Step 1.
    if (!Look_Up_First_Part(E, f)) return Flow::Go_On;

    // Step 2.
    E.First_Part_Length = i;
    if (all(Slot(E) == "can", f == "voi")) DO(E.slot(E.Output_Index) = "butter");
    Text rendering;
    if (First_Part_Rendering(E, f, E.Column_Position, rendering)) DO(E.slot(E.Output_Index) = rendering);

    // Step 3.
    E.Current_Word = r;
    if (in_list(Left(r, 4), " lais l\xE4is ")) E.Current_Word = Mid(r, 5);
    if (Look(E, 0, "") && any(E.Word_Class == 3, E.Word_Class == 8)) Withdraw(E);

    // Step 4.
    if (Hit(E) && Function_Words_Of_Rest(E) == Flow::Finished) return Flow::Finished;

    // Step 5.
    if (!Hit(E) && Len(E.Current_Word) >= 2 && E.Current_Word[0] == 'n' &&
        InStr("aeiouy\xE4\xF6", Mid(E.Current_Word, 2, 1)) > 0) {
        E.Unknown_Work_Text = E.Current_Word;
        E.Current_Word = Mid(E.Current_Word, 2);
        if (!Look(E, 0, "") && InStr(E.Current_Word, "-") > 0) Number_Compound(E);
        if (!Hit(E)) Analyse_Part(E);
        if (Hit(E)) {
            Join(E);
            return Flow::Finished;
        }
        E.Current_Word = E.Unknown_Work_Text;
    }

    // Step 6.
    if (all(E.Target_Letter() == 'S', Hit(E), E.Word_Class > 2)) {
        E.Output_Index -= 1;
        DO(E.slot(E.Output_Index) = Token(E));
        E.Word_Class = 9;
        return Flow::Finished;
    }

    // Step 7.
    if (Hit(E)) {
        if (Slot(E) == "you drive") {
            DO(E.slot(E.Output_Index) = "time");
            E.Plural_Flag = 1;
            E.Word_Class = 1;
        }
        if (!E.Pending_Word.empty()) {
            DO(E.slot(E.Output_Index - 1) = E.Pending_Word + " " + E.slot(E.Output_Index - 1));
            E.Pending_Word = "";
        }
        Merge(E);
        return Flow::Finished;
    }

    // Step 8.
    E.Unknown_Work_Text = Slot(E);
    E.Output_Index -= 1;
    return Flow::Go_On;
}

}  // namespace kv
