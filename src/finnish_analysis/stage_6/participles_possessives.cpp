// Stage 6, rules 1 to 93: participles of necessity and perfect participles
// with the repair of a preceding negation, elatives, illatives and
// translatives with their prepositions, genitives, and the first possessive
// suffixes and clitics.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv::analysis {

namespace {

bool sta(const Text& w) { return ends_one_of(w, " sta st\xE4 "); }

// Rule 1, after its verb hit: "has to", "have to" or "would have to be".
Flow Must_Be_Done(Engine& E) {
    const Text auxiliary = E.Previous_Plural_Flag > 0 ? "have to " : "has to ";
    if (E.Output_Index > 4 && WHEN(in_list(slot_before(E, 4), " is are "))) {
        DO(E.slot(E.Output_Index - 4) = auxiliary);
        return Flow::Finished;
    }
    if (E.Output_Index > 2 && WHEN(slot_before(E, 2) == "would be")) {
        DO(E.slot(E.Output_Index - 2) = "would have to be");
        E.Verb_Form_Code = 2;
        if (begins_with(slot(E), "be ")) {
            DO(E.slot(E.Output_Index - 2) = "would have to");
            E.Verb_Form_Code = 0;
        }
        return Flow::Finished;
    }
    DO(slot(E) = auxiliary + slot(E));
    E.Word_Class = 9;
    return Flow::Finished;
}

const Row Rows_1_To_11[] = {
    {.n = 1, .list = " tettava tett\xE4v\xE4 ",
     .when = [](Engine& E) { return any(last_code(E) == "01", last_code(E) == "09"); },
     .look = {{{6, "a"}, {6, "aa"}, {6, "taa"}}}, .guard = Guard::Verb, .then = Must_Be_Done},
    {.n = 2, .list = " lleet ", .look = {{{3, "a"}, {7, "ella"}}}, .verb_form = 2},
    {.n = 3, .list = " leet ", .look = {{{6, "ella"}}}, .verb_form = 2},
    {.n = 4, .list = " nnoin nn\xF6in ", .look = {{{4, "ta"}}}, .pending = "at", .plural = 1},
    {.n = 5, .list = " don d\xF6n ", .look = {{{3, "to"}}}, .genitive = true},
    {.n = 6, .list = " sista sist\xE4 ", .look = {{{3, ""}}}, .pending = "from"},
    {.n = 7, .list = " ttaamassa tt\xE4\xE4m\xE4ss\xE4 ", .look = {{{8, "ata"}}},
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 8, .list = " yksen uksen ", .look = {{{4, "s"}}}, .genitive = true},
    {.n = 9, .list = " jia ji\xE4 ", .look = {{{2, "ata"}}}},
    {.n = 10, .list = " mansa m\xE4ns\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .pending = Possessor,
     .verb_form = 3},
    {.n = 11, .list = " mista mist\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && all(sta(next_word(E)), flag_before(E, 1) > 0); },
     .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = "from";
         return Flow::Finished;
     }},
};

const Row Rows_15[] = {
    {.n = 15, .list = " jaan j\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
};

Flow Ing_Verb_To_Be(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    E.Pending_Word = "to";
    return Flow::Finished;
}

const Row Rows_18_To_73[] = {
    {.n = 18, .list = " uutta uutt\xE4 ", .look = {{{3, "s"}}}},
    {.n = 19, .list = " aton \xE4t\xF6n ", .look = {{{2, "to"}}}, .genitive = true},
    {.n = 20, .list = " ta t\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 21, .list = " keissa ", .look = {{{6, "e"}}}, .pending = "in", .plural = 1},
    {.n = 22, .list = " lusta lyst\xE4 ", .look = {{{2, ""}}}},
    {.n = 23, .list = " joi j\xF6i ", .look = {{{2, "aa"}}}, .verb_form = 1},
    {.n = 24, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return in_list(next_word(E), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 "); },
     .look = {{{0, "a"}}}},
    {.n = 25, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && in_list(slot_before(E, 1), E.Degree_Words); },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 26, .list = " ttu tty idu idy ", .look = {{{3, "a"}, {1, "aa"}, {5, "taa"}}}, .verb_form = 3},
    {.n = 27, .list = " tiemme ", .look = {{{5, "a"}}}, .pending = "our", .plural = 1},
    {.n = 28, .list = " taita t\xE4it\xE4 ", .look = {{{5, "das"}}}, .plural = 1},
    {.n = 29, .list = " ten ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 30, .list = " miin ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 31, .list = " doista d\xF6ist\xE4 ", .look = {{{6, "ta"}}}},
    {.n = 32, .list = " toja t\xF6j\xE4 ", .look = {{{3, "to"}}}, .plural = 1},
    {.n = 33, .list = " tujen tyjen ", .look = {{{3, ""}}}, .genitive = true},
    {.n = 34, .list = " attiin ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "was", .verb_form = 2},
    // Rule 35, the agent participle: "as", then "as ... by".
    {.n = 35, .list = " mana m\xE4n\xE4 ", .look = {{{2, ""}, {4, "n"}}}, .pending = "as"},
    {.n = 35, .list = " mana m\xE4n\xE4 ", .look = {{{4, ""}, {4, "da"}, {4, "ata"}}}, .verb_row = 1,
     .verb_look = {{{4, ""}}},
     .then = [](Engine& E) {
         E.Pending_Word = "as";
         Verb_Form(E, 2);
         DO(slot(E) = "as " + slot(E) + " by");
         E.Word_Class = 80;
         return Flow::Finished;
     }},
    {.n = 36, .list = " oiden \xF6iden ", .look = {{{4, ""}}}, .plural = 1, .genitive = true},
    {.n = 37, .list = " jat j\xE4t ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 38, .list = " rin ", .look = {{{2, "\xE4"}}}, .plural = 1, .genitive = true},
    {.n = 39, .list = " viin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 40, .list = " jistaankin jist\xE4\xE4nkin ", .look = {{{9, "a"}}}, .pending = "also"},
    {.n = 41, .list = " sina sin\xE4 ", .look = {{{4, "nen"}}}, .pending = "as"},
    {.n = 42, .list = " vista vist\xE4 ", .look = {{{0, "a"}}}},
    {.n = 43, .list = " laisten l\xE4isten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 44, .list = " nemaan nem\xE4\xE4n ", .look = {{{5, "taa"}}}, .pending = "to"},
    {.n = 45, .list = " ioiden i\xF6iden ", .look = {{{6, "a"}}}, .plural = 1},
    {.n = 46, .list = " telemaan telem\xE4\xE4n ", .look = {{{8, "ella"}}}, .pending = "to"},
    {.n = 47, .list = " mantena m\xE4nten\xE4 ", .look = {{{4, ""}}}, .pending = "on"},
    {.n = 48, .list = " misen pisen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 49, .list = " joista j\xF6ist\xE4 ", .look = {{{5, "a"}}}, .pending = "from", .plural = 1},
    {.n = 50, .list = " atiin ", .look = {{{4, "da"}}}, .guard = Guard::Verb, .pending = "was", .verb_form = 2},
    {.n = 51, .list = " nneet ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 52, .list = " miseen ", .look = {{{4, "nen"}}}, .pending = "for"},
    {.n = 53, .list = " kemiin ", .look = {{{3, "a"}}}, .pending = "to"},
    {.n = 54, .list = " kseksi ", .look = {{{6, "s"}}}, .pending = "for"},
    {.n = 55, .list = " nnut nnyt ", .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 56, .list = " eensa eens\xE4 ", .verb_row = 5, .verb_look = {{{3, "t"}}},
     .then = [](Engine& E) {
         Pending_By_Possessor(E, "they had", "he had", "it had");
         return Flow::Finished;
     }},
    {.n = 57, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return last_code(E) == "01" && in_list(slot_before(E, 1), E.Number_Words); },
     .look = {{{3, ""}}}, .pending = "from", .plural = 1},
    {.n = 58, .list = " eista eist\xE4 ",
     .when = [](Engine& E) { return all(E.Previous_Pending_Word == "from", E.Previous_Word_Class == 5); },
     .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 59, .list = " maa m\xE4\xE4 ", .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 60, .list = " tensa tens\xE4 ", .look = {{{5, "s"}}}, .pending = Possessor},
    {.n = 61, .list = " llen ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 62, .list = " sten ", .look = {{{3, ""}}}, .plural = 1, .genitive = true},
    {.n = 63, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return last_code(E) == "03"; }, .look = {{{1, ""}}}},
    {.n = 64, .list = " neeseen ", .look = {{{5, ""}}}, .pending = "to"},
    {.n = 64, .list = " neeseen ", .look = {{{7, "a"}}}, .guard = Guard::Verb, .then = Ing_Verb_To_Be},
    {.n = 65, .list = " liin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 66, .list = " oonsa \xF6\xF6ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 67, .list = " lain l\xE4in ", .look = {{{2, "ki"}}}, .genitive = true},
    // The previous word ends in a doubled letter and a vowel.
    {.n = 68, .list = " jaan j\xE4\xE4n ",
     .when = [](Engine& E) {
         if (E.Source_Index <= 2) return false;
         const Text w = word_at(E, -2);
         return Mid(w, Len(w) - 1, 1) == Mid(w, Len(w) - 2, 1);
     },
     .look = {{{2, ""}}}, .pending = "to"},
    {.n = 69, .list = " lakin ", .match = Match::Word, .look = {{{2, "ki"}}}, .genitive = true},
    {.n = 70, .list = " avaa \xE4v\xE4\xE4 ",
     .when = [](Engine& E) { return E.Source_Index > 2 && in_list(word_at(E, -2), " mit\xE4\xE4n jotain "); },
     .look = {{{3, "a"}}}, .guard = Guard::Verb, .word_class = 9, .prefix = "to "},
    {.n = 71, .list = " ioista i\xF6ist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 72, .list = " nnut nnyt ", .look = {{{4, "ta"}}}, .verb_form = 2},
    {.n = 73, .list = " meni ", .look = {{{1, "taa"}}}, .guard = Guard::Verb, .verb_form = 1},
};

const Row Rows_75_To_93[] = {
    {.n = 75, .list = " sen ", .look = {{{3, "nen"}}}, .guard = Guard::Below_3, .genitive = true},
    {.n = 76, .list = " tin ", .look = {{{2, "ti"}}}, .guard = Guard::Below_3, .genitive = true},
    {.n = 77, .list = " niin ", .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 78, .list = " saisi s\xE4isi taisi t\xE4isi ", .look = {{{3, "a"}, {5, "da"}}}, .guard = Guard::Verb,
     .pending = "would"},
    {.n = 79, .list = " aan \xE4\xE4n ", .when = [](Engine& E) { return E.Output_Index == 0; },
     .look = {{{2, "ta"}}}, .guard = Guard::Verb, .pending = "i"},
    {.n = 80, .list = " ampia \xE4mpi\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 81, .list = " stan st\xE4n ", .look = {{{1, ""}}}, .guard = Guard::Verb, .pending = "i"},
    {.n = 82, .list = " iinsa iins\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 83, .list = " let ", .look = {{{2, "i"}}}, .plural = 1},
    {.n = 84, .list = " sopivat ", .match = Match::Word,
     .when = [](Engine& E) {
         return E.Output_Index > 2 && all(last_is(word_at(E, -2), "t"), E.Previous_Word_Class < 3);
     },
     .then = [](Engine& E) {
         Made(E, "agree", 3);
         E.Verb_Form_Code = 1;
         return Flow::Finished;
     }},
    {.n = 85, .list = " aseen \xE4seen ", .look = {{{5, "ka"}}}, .pending = "to"},
    {.n = 86, .list = " oni \xF6ni ", .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "my"},
    {.n = 87, .list = " pyn ", .look = {{{2, "ppy"}}}, .genitive = true},
    {.n = 88, .list = " oistaan \xF6ist\xE4\xE4n ", .look = {{{7, "ko"}}}, .pending = "from", .plural = 1},
    {.n = 89, .list = " avaa \xE4v\xE4\xE4 ",
     .when = [](Engine& E) { return E.Source_Index > 4 && all(word_at(E, -4) == "ei", word_at(E, -2) == "ole"); },
     .look = {{{3, "a"}}}, .guard = Guard::Verb, .word_class = 9, .prefix = "anything to "},
    {.n = 90, .list = " hansa h\xE4ns\xE4 ", .look = {{{5, ""}}}, .pending = "to"},
    {.n = 91, .list = " jamme j\xE4mme ", .look = {{{5, ""}}}, .pending = "our", .plural = 1},
    {.n = 92, .list = " llessa lless\xE4 ", .when = [](Engine& E) { return last_code(E) == "01"; },
     .look = {{{4, "a"}}}, .pending = "when", .verb_form = 2},
    {.n = 93, .list = " hty htu ", .look = {{{2, "da"}}}, .guard = Guard::Verb, .verb_form = 3},
};

// Rule 12: -sta/-stä before a word in -aa/-ää: the next word looked up
// first, its hit given back at once.
Flow Elative_Before_Partitive(Engine& E, Stage_Run& S) {
    if (!sta(E.Current_Word) || !last_part(next_word(E), 2, "aa\xE4\xE4")) return Flow::Go_On;
    S.Save(E);
    E.Current_Word = LCase(next_word(E));
    const bool next_found = Look(E, 1, "");
    S.Restore(E);
    if (!next_found) return Flow::Go_On;
    E.Output_Index -= 1;
    return Look(E, 2, "") ? Flow::Finished : Flow::Go_On;
}

// Rules 13 and 14: the clitic -kaan and the -tuaan form cut off for rules 15
// and 16.
void Clitic_And_Tuaan_Cuts(Engine& E) {
    if (ends_one_of(E.Current_Word, " utkaan ytk\xE4\xE4n ")) cut_word(E, 4);
    if (ends_one_of(E.Current_Word, " tuaan ty\xE4\xE4n ")) {
        E.Pending_Word = "after";
        cut_word(E, 5);
    }
}

// Rule 16: the past participles in -nut, -nyt, -lut, -lyt, -sut and -syt,
// and plurals in -t; the repair of a negation before them.
Flow Past_Participle(Engine& E) {
    if (!ends_one_of(E.Current_Word, " nut nyt lut lyt sut syt ")) return Flow::Go_On;
    // Step 1 (a word in -tellyt goes on with a hit left standing).
    if (Right_View(E.Current_Word, 6) != "tellyt") Look(E, 1, "");
    if (E.Found_Flag > 0) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Steps 2 and 3.
    if (ends_one_of(E.Current_Word, " sut syt ")) Look(E, 3, "ta");
    Look_Series(E, {{3, "a"}, {2, "a"}, {7, "ata"}});
    if (E.Found_Flag > 0 && E.Word_Class == 3) E.Verb_Form_Code = 2;
    // Step 4.
    if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Verb(E, 4, 0, ""));
    if (Right_View(E.Current_Word, 7) == "kaissut" && E.Found_Flag <= 0) Look(E, 7, "gaistaa");
    // Step 5.
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // Step 6.
    if (E.Output_Index > 2) {
        const long q = E.Output_Index - 2;
        if (previous_word(E) == "onko") DO(E.slot(q) = "have you");
        if (WHEN(any(E.slot(q) == "no", E.slot(q) == "not")))
            DO(E.slot(q) = E.Plural_Subject_Flag == 0 ? "has not" : "have not");
        if (WHEN(E.slot(q) == "is not")) DO(E.slot(q) = "has not");
    }
    // Step 7: after rule 14's "after".
    if (E.Pending_Word != "after") return Flow::Finished;
    if (begins_with(slot(E), "be ")) DO(slot(E) = Mid(slot(E), 4));
    Pending_By_Possessor(E, "after they were", "after he was", "after it was");
    if (E.Output_Index > 2 && in_list(slot_before(E, 2), " their his its ")) {
        DO(E.slot(E.Output_Index - 2) = "");
        DO(E.set_code_at(E.Output_Index - 2, "99"));
    }
    return Flow::Finished;
}

// Rule 74: the translatives in -maksi, -mäksi, -miksi and -seksi.
Flow Translative(Engine& E) {
    if (!ends_one_of(E.Current_Word, " maksi m\xE4ksi miksi seksi ")) return Flow::Go_On;
    if (Look(E, 3, "")) {
        E.Pending_Word = "for";
        return Flow::Finished;
    }
    if (Look_Series(E, {{5, "pi"}, {6, "n"}, {7, "on"}, {7, "\xF6n"}}) && E.Word_Class > 2 && E.Word_Class != 5)
        Withdraw(E);
    Look_Series(E, {{4, "inen"}, {5, "nen"}});
    if (E.Found_Flag <= 0) return Flow::Go_On;
    E.Pending_Word = Right_View(E.Headword, 5) == "minen" ? "for" : "to be";
    if (E.Output_Index > 2 &&
        WHEN(all(last_in(word_at(E, -2), 5, " vasti v\xE4sti "), E.Previous_Word_Class == 5))) {
        DO(E.slot(E.Output_Index - 2) = "to be " + E.slot(E.Output_Index - 2));
        E.Pending_Word.clear();
    }
    if (all(Right_View(E.Current_Word, 5) == "seksi", E.Output_Index > 2) && WHEN(flag_before(E, 2) != 0))
        E.Pending_Word = "for";
    return Flow::Finished;
}

}  // namespace

Flow Stage6_Participles_Possessives(Engine& E, Stage_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_11));
    // Rule 12.
    KV_RUN(Elative_Before_Partitive(E, S));
    // Rules 13 and 14.
    Clitic_And_Tuaan_Cuts(E);
    KV_RUN(Run_Rows(E, Rows_15));
    // Rule 16.
    KV_RUN(Past_Participle(E));
    // Rule 17: every word that reaches it.
    E.Pending_Word.clear();
    S.Restore(E);
    KV_RUN(Run_Rows(E, Rows_18_To_73));
    // Rule 74.
    KV_RUN(Translative(E));
    KV_RUN(Run_Rows(E, Rows_75_To_93));
    return Flow::Go_On;
}

}  // namespace kv::analysis
