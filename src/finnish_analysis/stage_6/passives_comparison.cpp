// Stage 6, rules 1 to 49: past and passive participles, comparatives, the
// conditional and the first person plural, the question clitic -ko/-kö, and
// elative, illative and genitive nouns.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv::analysis {

namespace {

const Row Rows_1_To_4[] = {
    {.n = 1, .list = " tiell\xE4 ", .look = {{{3, ""}}}, .pending = "on"},
    {.n = 2, .list = " lan l\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 3, .list = " doista d\xF6ist\xE4 ", .look = {{{6, "to"}}}, .pending = "from", .plural = 1},
    {.n = 4, .list = " listen ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
};

Flow Adjective_From_Participle(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    return Flow::Finished;
}

const Row Rows_9_To_21[] = {
    {.n = 9, .list = " mpia mpi\xE4 ", .look = {{{1, ""}}}},
    {.n = 10, .list = " ti ", .look = {{{1, "tia"}}}},
    {.n = 11, .list = " oli ", .look = {{{1, "la"}}}, .verb_form = 1},
    {.n = 12, .list = " tujen tyjen ", .look = {{{3, "a"}, {4, "aa"}, {4, "a"}}}, .guard = Guard::Verb,
     .verb_form = 3, .genitive = true},
    {.n = 13, .list = " stamme st\xE4mme ", .look = {{{3, "a"}}}, .pending = "we"},
    {.n = 14, .list = " aaseen \xE4\xE4seen ", .look = {{{5, ""}}}, .pending = "to"},
    // The verb form made, Verb_Form_Code left at 3.
    {.n = 15, .list = " tettuun tettyyn ", .look = {{{6, "aa"}, {6, "a"}}},
     .then = [](Engine& E) {
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 5;
         E.Pending_Word = "to";
         return Flow::Finished;
     }},
    {.n = 16, .list = " ttaisi tt\xE4isi ", .look = {{{3, "a"}}}, .pending = "would"},
    {.n = 17, .list = " timen ", .look = {{{1, "t"}}}, .genitive = true},
    {.n = 18, .list = " unutta ynytt\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Verb_Form_Code = 2;
         if (all(last_code(E) == "01", !E.Previous_Pending_Word.empty())) return Flow::Finished;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 5;
         E.Verb_Form_Code = 0;
         return Flow::Finished;
     }},
    {.n = 19, .list = " amat \xE4m\xE4t ", .look = {{{3, "da"}}}, .then = Adjective_From_Participle},
    {.n = 20, .list = " tiaan ti\xE4\xE4n ", .look = {{{2, "s"}}}, .genitive = true},
    {.n = 21, .list = " oonsa \xF6\xF6ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
};

const Row Rows_23_To_24[] = {
    {.n = 23, .list = " dellut dellyt ", .look = {{{6, "taa"}}}, .verb_form = 2},
    // "when i" or "when you" and the past.
    {.n = 24, .list = " ttuani tty\xE4ni ttuasi tty\xE4si ", .look = {{{7, "taa"}, {7, "a"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         Verb_Form(E, 1);
         const bool second = Right_View(E.token(E.Source_Index), 2) == "si";
         DO(slot(E) = (second ? "when you " : "when i ") + slot(E));
         E.Word_Class = 81;
         return Flow::Finished;
     }},
};

const Row Rows_26_To_35[] = {
    {.n = 26, .list = " dittiin ", .look = {{{3, "aa"}}}, .pending = "was", .verb_form = 2},
    {.n = 27, .list = " netut netyt ", .look = {{{2, "taa"}}}, .verb_form = 3},
    {.n = 28, .list = " nneet ", .look = {{{5, "ta"}}}, .verb_form = 2},
    {.n = 29, .list = " nneista nneist\xE4 ", .look = {{{6, "ti"}}}, .pending = "from", .plural = 1},
    {.n = 30, .list = " kkaan kk\xE4\xE4n ", .look = {{{4, "as"}}}, .genitive = true},
    // The verb held for the question, "does" in its place.
    {.n = 31, .list = " aako \xE4\xE4k\xF6 ", .look = {{{2, ""}}},
     .then = [](Engine& E) {
         E.Held_Question_Verb = slot(E);
         slot(E) = "does";
         return Flow::Finished;
     }},
    {.n = 32, .list = " eista eist\xE4 ", .when = [](Engine& E) { return last_code(E) == "01"; },
     .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 33, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return last_code(E) == "01" && word_at(E, -2) == "kiloa"; },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 34, .list = " kon k\xF6n ", .look = {{{2, "ko"}}}, .genitive = true},
    {.n = 35, .list = " avansa \xE4v\xE4ns\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         Ing_Form(E);
         E.Word_Class = 9;
         DO(slot(E) = (E.Possessor_Pronoun == "their" ? "they are" : "he is") + Text(" ") + slot(E));
         return Flow::Finished;
     }},
};

// Rules 41 and 42: the adjective found under a comparative takes its English
// comparative ("isompia": "bigger", "iloisempi": "happier"), or "more" when
// English compares it so ("more beautiful").
bool English_Comparative_In_Slot(Engine& E) {
    const Text comparative = English_Comparative(slot(E));
    if (comparative.empty()) return false;
    DO(slot(E) = comparative);
    return true;
}
Flow Comparative_Or_Pending_More(Engine& E) {
    if (English_Comparative_In_Slot(E)) E.Pending_Word.clear();
    else E.Pending_Word = "more";
    return Flow::Finished;
}
Flow Comparative_Or_More_Before(Engine& E) {
    if (!English_Comparative_In_Slot(E)) DO(slot(E) = "more " + slot(E));
    return Flow::Finished;
}

const Row Rows_37_To_42[] = {
    {.n = 37, .list = " oitu \xF6ity ", .look = {{{2, "da"}}}, .verb_form = 3},
    {.n = 38, .list = " llamme ll\xE4mme ", .look = {{{6, ""}, {8, "ta"}}}, .pending = "on our"},
    {.n = 39, .list = " timia timi\xE4 ", .look = {{{2, "et"}}}, .plural = 1},
    {.n = 40, .list = " oista \xF6ist\xE4 ", .look = {{{5, "a"}}}, .pending = "from"},
    {.n = 41, .list = " mpia mpi\xE4 ", .look = {{{4, ""}}}, .then = Comparative_Or_Pending_More},
    {.n = 42, .list = " mpi ", .look = {{{5, "nen"}, {6, "nen"}}}, .then = Comparative_Or_More_Before},
    {.n = 42, .list = " mpi ", .verb_row = 5, .verb_look = {{{5, "et"}}},
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Word_Class = 5;
         DO(slot(E) = "more " + slot(E));
         return Flow::Finished;
     }},
};

const Row Rows_44_To_49[] = {
    {.n = 44, .list = " kimaan kim\xE4\xE4n ", .look = {{{5, "kia"}}}, .pending = "to"},
    {.n = 45, .list = " misen kisen ", .look = {{{3, "nen"}}}, .genitive = true},
    // The list holds "öista", not "öistä".
    {.n = 46, .list = " oista \xF6ista ", .look = {{{4, ""}, {5, "ka"}, {5, "a"}}}, .pending = "from", .plural = 1},
    {.n = 46, .list = " oista \xF6ista ", .look = {{{3, "nen"}}}},
    {.n = 47, .list = " aista \xE4ist\xE4 ",
     .when = [](Engine& E) { return last_code(E) == "95" && word_at(E, -2) == "on"; }, .look = {{{3, "nen"}}}},
    {.n = 48, .list = " maisista m\xE4isist\xE4 ", .look = {{{5, "nen"}}}, .pending = "from", .plural = 1},
    {.n = 49, .list = " taret t\xE4ret ", .look = {{{2, ""}}}, .plural = 1},
};

// Rules 6 to 8: participles through the verb-stem finder, and comparatives.
Flow Verb_Stems_And_Comparison(Engine& E) {
    // Rule 6.
    if (ends_one_of(E.Current_Word, " tua ty\xE4 tuu tyy tui tyi ")) {
        DO(Find_Verb_Stem(E, 1, ""));
        if (E.Found_Flag > 0) return Flow::Finished;
    }
    // Rule 7.
    if (ends_one_of(E.Current_Word, " tuin tyin ")) {
        DO(Find_Verb_Stem(E, 2, ""));
        if (E.Found_Flag > 0) {
            DO(E.flag(E.Output_Index) = 1);
            return Flow::Finished;
        }
    }
    // Rule 8.
    if (ends_one_of(E.Current_Word, " mman mm\xE4n mmat mm\xE4t mmin ")) {
        DO(Translate_Comparison(E));
        if (E.Found_Flag > 0) {
            E.Pending_Word.clear();
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// Rule 22: "toivotaan" ends the analysis whatever its look-up finds.
Flow Toivotaan(Engine& E) {
    if (E.Current_Word != "toivotaan") return Flow::Go_On;
    Look(E, 4, "a");
    if (E.Output_Index == 1) {
        E.Pending_Word = "let's";
    } else {
        E.Pending_Word = "is";
        E.Verb_Form_Code = 2;
    }
    return Flow::Finished;
}

// Rule 25: a participle plural after a noun whose preposition is placed.
Flow Tuja_After_Preposition(Engine& E) {
    if (!(last_code(E) == "01" && ends_one_of(E.Current_Word, " tuja tyj\xE4 ")) || mark_before(E, 1) != "pr")
        return Flow::Go_On;
    if (Look(E, 4, "a") && E.Word_Class != 3) Withdraw(E);
    Look_Series(E, {{3, "aa"}, {4, "da"}});
    if (E.Found_Flag <= 0) return Flow::Go_On;
    E.Verb_Form_Code = 2;
    if (InStr(slot(E), " ") > 0) return Flow::Finished;
    DO(Make_English_Verb_Form(E));
    DO(slot(E) = "be " + slot(E));
    return Flow::Finished;
}

// Rule 36: the next word looked up first; its hit is always given back.
Flow Aista_Before_Elative(Engine& E, Stage_Run& S) {
    if (!ends_one_of(E.Current_Word, " aista \xE4ist\xE4 ") || !last_in(LCase(next_word(E)), 3, " sta st\xE4 "))
        return Flow::Go_On;
    E.Current_Word = LCase(next_word(E));
    const bool next_found = Look(E, 2, "");
    S.Restore(E);
    if (!next_found) return Flow::Go_On;
    Withdraw(E);
    return Look(E, 3, "nen") ? Flow::Finished : Flow::Go_On;
}

// Rule 43: -miin, the illative of the agent participle.
Flow Miin(Engine& E) {
    if (!ends_one_of(E.Current_Word, " miin ")) return Flow::Go_On;
    if (Look(E, 3, "a")) {
        E.Plural_Flag = 1;
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    if (Look(E, 4, "a")) {
        if (E.Word_Class == 3) Adjective_From_Participle(E);
    } else {
        Look(E, 2, "");
    }
    if (E.Found_Flag <= 0) return Flow::Go_On;
    E.Pending_Word = "to";
    return Flow::Finished;
}

}  // namespace

Flow Stage6_Passives_Comparison(Engine& E, Stage_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_4));
    // Rule 5: every word that reaches it.
    E.Pending_Word.clear();
    S.Restore(E);
    // Rules 6 to 8.
    KV_RUN(Verb_Stems_And_Comparison(E));
    KV_RUN(Run_Rows(E, Rows_9_To_21));
    // Rule 22.
    KV_RUN(Toivotaan(E));
    KV_RUN(Run_Rows(E, Rows_23_To_24));
    // Rule 25.
    KV_RUN(Tuja_After_Preposition(E));
    KV_RUN(Run_Rows(E, Rows_26_To_35));
    // Rule 36.
    KV_RUN(Aista_Before_Elative(E, S));
    KV_RUN(Run_Rows(E, Rows_37_To_42));
    // Rule 43.
    KV_RUN(Miin(E));
    KV_RUN(Run_Rows(E, Rows_44_To_49));
    return Flow::Go_On;
}

}  // namespace kv::analysis
