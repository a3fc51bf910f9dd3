// Words not in the dictionary: the end of a pass of the multi-part split. The
// longest part found becomes a part of the translation and the rest is tried
// with the full analysis; a found rest finishes the translation.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// The rest tried with the analyser of the source language.
void Analyse_Rest(Engine& E) {
    // The source letter picks the analyser, and a rest already found is not analysed again.
    if (all(E.Source_Letter() == 'E', !Hit(E))) English_Form(E);
    if (all(E.Source_Letter() == 'S', !Hit(E))) Analyse_Part(E);
}

// Step 1: a later pass that found no further part.
Pass_End No_Further_Part(Engine& E, bool finnish) {
    // The walk over the candidates has overwritten Current_Word; the rest saved with the last part
    // tried is put back.
    if (!E.Unknown_Saved_Word.empty()) E.Current_Word = E.Unknown_Saved_Word;
    if (all(Hit(E), E.First_Part_End == E.Unknown_Word_Length)) E.Last_Part_Found = true;
    E.Cut_Length = 0;
    // The rest may begin with the ending of the part before it: "ntalo" is cut by 1 and "intalo"
    // by 2, and both leave "talo".
    if (all(begins_with(E.Current_Word, "n"), !Hit(E))) E.Cut_Length = 1;
    if (all(begins_with(E.Current_Word, "in"), !Hit(E))) E.Cut_Length = 2;
    if (E.Cut_Length > 0) {
        E.Found_Flag = 0;
        E.Current_Word = Mid(E.Current_Word, E.Cut_Length + 1);
        // A verb is no second half of a compound; withdrawing it lets the full analysis try the
        // same letters.
        if (Look(E, 0, "") && E.Word_Class == 3) Withdraw(E);
        E.Yield();
        Analyse_Rest(E);
        if (Hit(E)) {
            DO(E.slot(E.Output_Index) = E.Part_Translation + " " + E.slot(E.Output_Index));
            return Pass_End::Analysis_Ends;
        }
    }
    if (!E.Last_Part_Found) {
        if (all(finnish, E.Unknown_Word_Copy == "lan")) {
            E.Pending_Word = "";
            E.Found_Flag = 0;
            return Pass_End::Analysis_Ends;
        }
        E.Current_Word = E.Unknown_Word_Copy;
        Look(E, 0, "");
        Analyse_Rest(E);
        if (!Hit(E)) return Pass_End::Last_Resort;
        if (all(finnish, E.Word_Class == 3)) {
            E.Found_Flag = 0;
            E.Pending_Word = "";
            E.Output_Index -= 1;
            return Pass_End::Analysis_Ends;
        }
        // The rendering moves from its slot to Part_Word, so that step 3 adds it like a part found
        // by the walk.
        E.Part_Word = Slot(E);
        E.Output_Index -= 1;
        E.Last_Part_Found = true;
    }
    // Here Next_Pass only means that the caller goes on with its next steps, not that a new pass
    // starts at once.
    return Pass_End::Next_Pass;
}

// Step 3: the part found is added and the rest is tried.
Pass_End Add_Part(Engine& E, bool finnish) {
    if (finnish) {
        // A blank rather than an empty text: the later tests on Part_Word must still see a part.
        if (E.Part_Word == "daddy") E.Part_Word = " ";
        if (E.Part_Word == "i drive") E.Part_Word = "time";
    }
    E.Part_Translation += " " + E.Part_Word;
    if (E.First_Part_End <= Len(E.Current_Word)) E.Current_Word = Mid(E.Current_Word, E.First_Part_End + 1);
    // The next pass measures Current_Word but cuts its candidates from this copy, so the two must
    // agree when the pass ends.
    E.Unknown_Word_Copy = E.Current_Word;
    if (all(finnish, E.Current_Word == "vuoden")) {
        Make_Slot(E, Trim(E.Part_Translation) + " year");
        DO(E.flag(E.Output_Index) = 1);
        E.Word_Class = 1;
        return Pass_End::Analysis_Ends;
    }
    const Text token = Token(E);
    if (all(finnish, E.Current_Word == "lan", capitalised(token))) {
        // The final "n" is the genitive ending: "Metsolan" is kept as "Metsola" and flagged as a
        // genitive.
        Keep_As_Name(E, Left(token, std::max(0L, Len(token) - 1)));
        DO(E.flag(E.Output_Index) = 1);
        return Pass_End::Analysis_Ends;
    }
    if (Look(E, 0, "") && all(finnish, E.Word_Class == 3)) Withdraw(E);
    if (!Hit(E)) {
        Analyse_Rest(E);
        if (all(finnish, Hit(E), E.Word_Class == 3)) Withdraw(E);
    }
    if (all(!E.Part_Translation.empty(), E.Source_Letter() == 'S', Hit(E))) {
        Text rendering;
        if (column_value(E.Headword, E.Special_First_Parts, E.Special_First_Part_Renderings, rendering)) {
            E.Pair_Position = InStr(E.Special_First_Parts, " " + E.Headword + " ");
            DO(E.slot(E.Output_Index) = Trim(rendering));
        }
    }
    if (all(E.Headword == "henkinen", Hit(E))) DO(E.slot(E.Output_Index) = "person");
    // The lookups may have changed Current_Word, and both the test for "jätin" and the length test
    // below need the rest itself.
    E.Current_Word = E.Unknown_Word_Copy;
    if (Hit(E)) {
        // "jätin" is a form of "jättää", to leave, and also the genitive of "jätti", giant. The
        // noun is taken, so the verb code and the pending word are cleared.
        if (E.Headword == "j\xE4tt\xE4\xE4") {
            DO(E.slot(E.Output_Index) = "giant");
            E.Word_Class = 1;
            E.Verb_Form_Code = 0;
            E.Pending_Word = "";
            if (E.Current_Word == "j\xE4tin") DO(E.flag(E.Output_Index) = 1);
        }
        E.Part_Translation += " " + Slot(E);
        // The whole compound goes into the one slot where the split began, in place of the
        // separate slot of the rest.
        E.Output_Index = E.Split_Slot;
        DO(E.slot(E.Output_Index) = E.Part_Translation);
        if (E.Word_Class == 0) E.Word_Class = 1;
        E.Unknown_Word_Copy = "";
        // The emptied word makes the length test below end the analysis.
        E.Current_Word = "";
    }
    if (Len(E.Current_Word) < 3) return Pass_End::Analysis_Ends;
    return Pass_End::Next_Pass;
}

}  // namespace

// Step 1 may fill Part_Word, so it has to run before the steps that test it. Step 2 concerns only
// a first part, while Part_Translation is still empty.
Pass_End Multi_Part_Pass_End(Engine& E) {
    const bool finnish = E.Unknown_Source_Letter == "S";
    // Step 1.
    if (all(!E.Part_Translation.empty(), E.Part_Word.empty())) {
        const Pass_End end = No_Further_Part(E, finnish);
        if (end != Pass_End::Next_Pass) return end;
    }
    // Step 2. (Also an English word whose rest is only an ending: it is
    // copied whole.)
    if (all(!finnish, !E.Part_Word.empty(), E.Part_Translation.empty(),
            English_Ending_Part(Left(E.Unknown_Word_Copy, E.Last_Hit_Position),
                                Mid(E.Unknown_Word_Copy, E.Last_Hit_Position + 1)))) {
        E.Found_Flag = 0;
        return Pass_End::Analysis_Ends;
    }
    // Fewer than three letters after the last hit are too few for a part: with 10 letters a hit at
    // 8 ends the analysis, one at 7 goes on.
    if (all(!E.Part_Word.empty(), E.Part_Translation.empty(), E.Last_Hit_Position + 3 > E.Unknown_Word_Length)) {
        E.Found_Flag = 0;
        return Pass_End::Analysis_Ends;
    }
    // Step 3.
    if (!E.Part_Word.empty()) {
        const Pass_End end = Add_Part(E, finnish);
        if (end == Pass_End::Analysis_Ends) return end;
    }
    // Step 4.
    if (any(E.Part_Word.empty(), E.Last_Part_Found)) return Pass_End::Last_Resort;
    // Reached only with a part added and at least three letters left to split.
    return Pass_End::Next_Pass;
}

}  // namespace kv
