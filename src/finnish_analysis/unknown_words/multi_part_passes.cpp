// Words not in the dictionary: a compound of several parts cut from the
// left, pass by pass; each pass walks the candidate parts of the remaining
// word, shortest first.
#include "finnish_analysis/finnish_analysis.h"
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// The result of one position of the loop.
enum class Step { Next, Analysis_Ends };

bool Ends_In(const Text& w, const char* a, const char* b) { return any(ends_with(w, a), ends_with(w, b)); }

// Step 13: the candidate is a part; its rest is tried.
Step Try_Rest(Engine& E, long k, bool finnish) {
    E.First_Part_End = k;
    E.Part_Word = Slot(E);
    E.Output_Index -= 1;
    E.Current_Word = Mid(E.Unknown_Word_Copy, k + 1);
    E.Unknown_Saved_Word = E.Current_Word;
    if (all(!finnish, English_Ending_Part(Left(E.Unknown_Word_Copy, k), E.Current_Word))) {
        E.Found_Flag = 0;
        return Step::Next;
    }
    Look(E, 0, "");
    if (all(finnish, Hit(E), E.Word_Class == 3)) Withdraw(E);
    // An English word written together is a noun ("grayscale"): a rest
    // found as a verb (after "to") is taken in its noun sense, or not at all
    // (not in a word with hyphens, which join verb phrases too:
    // "click-and-drag").
    if (all(!finnish, Hit(E), E.Word_Class == 3, InStr(Token(E), "-") == 0)) {
        Withdraw(E);
        const long verb_request = E.Verb_Sense_Request;
        E.Verb_Sense_Request = 0;
        E.Noun_Sense_Request = 1;
        Look(E, 0, "");
        E.Noun_Sense_Request = 0;
        E.Verb_Sense_Request = verb_request;
        if (all(Hit(E), E.Word_Class == 3)) Withdraw(E);
    }
    if (all(finnish, Hit(E), E.Word_Class == 9)) {
        Text s = Slot(E);
        E.Column_Position = InStr(s, " ");
        if (E.Column_Position > 0 && InStr(E.Preposition_Columns, " " + Left(s, E.Column_Position)) > 0) {
            E.Pending_Word = Left(s, E.Column_Position - 1);
            s = Mid(s, E.Column_Position + 1);
            if (begins_with(s, "the ")) s = Mid(s, 5);
            DO(E.slot(E.Output_Index) = s);
        }
    }
    if (all(finnish, !Hit(E))) {
        Analyse_Part(E);
        if (all(Ends_In(E.Current_Word, "sta", "st\xE4"), Hit(E), E.Word_Class == 3)) {
            if (Look(E, 2, "")) {
                DO(E.slot(E.Output_Index - 1) = E.slot(E.Output_Index));
                E.Output_Index -= 1;
            }
        }
        if (all(ends_with(E.Unknown_Saved_Word, "miehen"), Hit(E))) E.Plural_Flag = 0;
        E.Time_Reading_Flag = 0;
        if (all(Hit(E), Slot(E) == "drive", LCase(E.Pending_Word) == "i")) {
            E.Time_Reading_Flag = 1;
            DO(E.flag(E.Output_Index) = 1);
        }
        if (all(Hit(E), Slot(E) == "drive", LCase(E.Pending_Word) == "you")) {
            E.Plural_Flag = 1;
            E.Time_Reading_Flag = 1;
        }
        if (E.Time_Reading_Flag == 1) {
            DO(E.slot(E.Output_Index) = "time");
            E.Word_Class = 1;
            E.Pending_Word = "";
        }
    }
    if (Hit(E)) {
        Text s = Slot(E);
        if (begins_with(s, "to be ")) {
            s = Mid(s, 7);
            E.Part_Translation = "to be " + E.Part_Translation;
        }
        DO(E.slot(E.Output_Index) = E.Part_Translation + " " + E.Part_Word + " " + s);
        return Step::Analysis_Ends;
    }
    E.Current_Word = E.Unknown_Saved_Word;
    return Step::Next;
}

// Steps 5 to 13, for the candidate of k letters.
Step Position(Engine& E, long k) {
    const bool finnish = E.Unknown_Source_Letter == "S";
    const bool first_pass = E.Part_Translation.empty();
    E.Found_Flag = 0;
    E.Current_Word = Left(E.Unknown_Word_Copy, k);

    // Step 6: the table of first parts, and the endings -elais/-eläis.
    if (all(first_pass, finnish)) {
        long p = 0;
        Text rendering;
        if (First_Part_Rendering(E, E.Current_Word, p, rendering)) {
            E.Unknown_Position = InStr(p + 1, E.First_Part_Renderings, " ");
            E.Output_Index += 1;
            DO(E.slot(E.Output_Index) = rendering);
            E.Word_Class = 2;
            E.Found_Flag = p;
        }
        if (all(!Hit(E), Ends_In(E.Current_Word, "elais", "el\xE4is"))) {
            if (!Look(E, 4, "")) Look(E, 5, "i");
        }
    }
    // Step 7.
    if (!Hit(E)) Look(E, 0, "");

    // Step 8: guards on the candidate.
    if (all(finnish, Hit(E), !first_pass, E.Word_Class > 2, E.Word_Class != 5)) Withdraw(E);
    if (all(finnish, Hit(E), first_pass, k + 3 >= E.Unknown_Word_Length)) {
        Withdraw(E);
        return Step::Analysis_Ends;
    }
    if (Hit(E)) E.Last_Hit_Position = k;
    if (all(finnish, Hit(E), E.Word_Class == 9)) Withdraw(E);
    if (all(Hit(E), E.Word_Class == 3)) Withdraw(E);

    // Step 9: a genitive candidate.
    if (all(finnish, !Hit(E), Ends_In(E.Current_Word, "n", "s"))) {
        Find_Genitive_Stem(E);
        if (!Hit(E)) {
            const Text& w = E.Current_Word;
            E.Unknown_Work_Text = ends_with(w, "non") ? "to" : ends_with(w, "n\xF6n") ? "t\xF6" : ends_with(w, "nan") ? "ta" : "";
            if (!E.Unknown_Work_Text.empty()) Look(E, 3, E.Unknown_Work_Text);
        }
    }
    // Step 10: later passes.
    if (all(finnish, Hit(E), !first_pass)) {
        if (Slot(E) == "manure") {
            Withdraw(E);
            return Step::Analysis_Ends;
        }
        if (E.Word_Class == 3) Withdraw(E);
    }
    // Step 11: a part that ends in a hyphen keeps its own letters.
    if (all(ends_with(E.Current_Word, "-"), !Hit(E))) {
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = Left(Token(E), k));
        E.Found_Flag = 1;
        E.Word_Class = 1;
    }
    // Step 12.
    if (!Hit(E)) return Step::Next;
    return Try_Rest(E, k, finnish);
}

}  // namespace

Flow Multi_Part_Split(Engine& E) {
    E.Found_Flag = 0;
    E.Current_Word = E.Split_Word;
    // Every pass but the last takes at least two letters off the remaining
    // word, so the passes are bounded by its length.
    for (long pass = 0; pass <= Len(E.Split_Word); ++pass) {
        E.Last_Hit_Position = 0;
        E.Part_Word = "";
        E.Unknown_Word_Length = Len(E.Current_Word);
        const long last = E.Unknown_Word_Length;
        for (E.Split_Position = 2; E.Split_Position <= last; ++E.Split_Position)
            if (Position(E, E.Split_Position) == Step::Analysis_Ends) return Flow::Finished;
        switch (Multi_Part_Pass_End(E)) {
            case Pass_End::Analysis_Ends: return Flow::Finished;
            case Pass_End::Last_Resort: return Flow::Go_On;
            case Pass_End::Next_Pass: break;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv
