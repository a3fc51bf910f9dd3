// Stage 1, the first rows: passives, street names, -essa forms, river names
// and past participles.
#include "finnish_analysis/stage_1/stage_1.h"

#include "english_finnish/finnish_word_forms.h"
#include "finnish_analysis/analyser/kept_look_up.h"

namespace kv::analysis {

namespace {

// A street name made from the word as written less its last k characters.
Flow Street(Engine& E, long k, bool genitive, const char* pending) {
    Text name;
    DO(name = Left(E.Current_Word_As_Written, Len(E.Current_Word_As_Written) - k));
    Made(E, name + " road", 1);
    if (genitive) DO(E.flag(E.Output_Index) = 1);
    if (pending) E.Pending_Word = pending;
    return Flow::Finished;
}

const Row Row_1[] = {
    {.n = 1, .list = " tetaan tet\xE4\xE4n detaan det\xE4\xE4n netaan net\xE4\xE4n ",
     .look = {{{5, "taa"}, {6, "tea"}, {5, "aa"}, {6, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         if (E.Output_Index == 1) {
             DO(slot(E) = "let's " + slot(E));
             E.Word_Class = 8;
             return Flow::Finished;
         }
         E.Verb_Form_Code = 2;
         if (E.Held_Verb == "not") {
             E.Pending_Word = "is not";
             E.Held_Verb.clear();
         }
         if (last_is(E.Analysis_Start_Word, "n")) E.Pending_Word = "is being";
         if (E.Previous_Plural_Flag > 0) E.Pending_Word = "are being";
         return Flow::Finished;
     }},
};

const Row Rows_3_To_12[] = {
    {.n = 3, .list = " nkatu ", .then = [](Engine& E) { return Street(E, 5, false, nullptr); }},
    {.n = 4, .list = " nkatun ", .then = [](Engine& E) { return Street(E, 6, true, nullptr); }},
    {.n = 5, .list = " nkadun ", .then = [](Engine& E) { return Street(E, 6, true, nullptr); }},
    {.n = 6, .list = " nkadulla ", .then = [](Engine& E) { return Street(E, 8, false, "on"); }},
    {.n = 7, .list = " katu ", .then = [](Engine& E) { return Street(E, 4, false, nullptr); }},
    {.n = 8, .list = " kadun ", .then = [](Engine& E) { return Street(E, 5, true, nullptr); }},
    {.n = 9, .list = " kadulla ", .then = [](Engine& E) { return Street(E, 7, false, "on"); }},
    {.n = 10, .list = " joita j\xF6it\xE4 ", .look = {{{4, "a"}}}, .plural = 1},
    {.n = 10, .list = " joita j\xF6it\xE4 ", .look = {{{1, "taa"}}}},
    // A plural partitive of a noun in -a ("kaloja": kala); a verb's present
    // stem that the cut meets ("autoja": "auta", of "auttaa") is no reading.
    // (Ours: not where the word less "-ja" is a headword, a noun in -o whose
    // plural it is: "poroja" poro, not pora; "tasoja" taso. Stage 4's rule 38
    // reads it, the -o noun first.)
    {.n = 11, .list = " oja \xF6j\xE4 ",
     .when = [](Engine& E) { return !Is_Key_Held(E, Left(E.Current_Word, Len(E.Current_Word) - 2), nullptr); },
     .look = {{{3, "a"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 12, .list = " a \xE4 ", .match = Match::Part, .look = {{{1, ""}}}, .guard = Guard::Below_3,
     .then = [](Engine& E) {
         if (E.Word_Class < 3 && Partitive_Plural_Of_I_Word(E, E.Current_Word, E.Headword)) E.Plural_Flag = 1;
         return Flow::Finished;
     }},
};

const Row Rows_15_To_26[] = {
    {.n = 15, .list = " joella ",
     .then = [](Engine& E) {
         Text stem;
         DO(stem = Left(E.Current_Word, Len(E.Current_Word) - 6));
         Made(E, stem + "river", 2);
         E.Pending_Word = "on";
         return Flow::Finished;
     }},
    {.n = 16, .list = " ettuja ettyj\xE4 ", .look = {{{6, "a"}, {6, "taa"}}}, .guard = Guard::Verb,
     .plural = 1, .verb_form = 3, .word_class = 3},
    {.n = 17, .list = " uessa yess\xE4 ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "when",
     .word_class = 3,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 18, .list = " maiselta ", .look = {{{8, ""}}}, .suffix = "-like"},
    {.n = 19, .list = " ksien ", .look = {{{5, "s"}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " misiin ", .look = {{{4, "nen"}}}, .pending = "to"},
    // Rules 21 and 22 end with nothing found when the hit is not a verb.
    {.n = 21, .list = " uivat yiv\xE4t ", .look = {{{4, "a"}}},
     .then = [](Engine& E) {
         if (E.Word_Class != 3) Withdraw(E);
         else E.Verb_Form_Code = 1;
         return Flow::Finished;
     }},
    {.n = 22, .list = " nee ", .look = {{{2, "t\xE4\xE4"}}},
     .then = [](Engine& E) {
         if (E.Word_Class != 3) Withdraw(E);
         else E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 23, .list = " uu yy ", .look = {{{1, "a"}}}, .plural = 1},
    {.n = 24, .list = " lut lyt ", .look = {{{2, "a"}}}, .verb_form = 2},
    {.n = 25, .list = " eiksi ", .look = {{{4, ""}}}, .pending = "to be", .plural = 1},
    {.n = 26, .list = " ttua tty\xE4 ", .look = {{{1, ""}}}},
};

bool Not_Tettua(Engine& E) { return !ends_one_of(E.Current_Word, " tettua tetty\xE4 "); }

Flow When_Past(Engine& E) {
    E.Pending_Word = "when";
    E.Verb_Form_Code = 1;
    return Flow::Finished;
}

const Row Row_28[] = {
    {.n = 28, .list = " ttua tty\xE4 ", .when = Not_Tettua, .look = {{{1, ""}}}},
    {.n = 28, .list = " ttua tty\xE4 ", .when = Not_Tettua, .look = {{{3, "aa"}, {4, "a"}, {6, "ppaa"}}},
     .then = When_Past},
    {.n = 28, .list = " ttua tty\xE4 ", .when = Not_Tettua, .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         if (E.Word_Class != 3) return When_Past(E);
         Verb_Form(E, 3);
         E.Word_Class = 5;
         E.Pending_Word = "when";
         return Flow::Finished;
     }},
    {.n = 28, .list = " ttua tty\xE4 ", .when = Not_Tettua,
     .look = {{{5, "tua"}, {2, "taa"}, {6, "toa"}, {5, "aa"}, {5, "taa"}, {3, "da"}, {6, "tua"}, {6, "taa"}}},
     .then = When_Past},
};

// "aes" or "\xE4" "es" stands in the word: one pass over its letters for the
// "e" after the vowel and before "s" (the two searches in one).
bool Holds_Aes_Or_Aees(std::string_view w) {
    for (size_t i = 1; i + 1 < w.size(); ++i)
        if (w[i] == 'e' && w[i + 1] == 's' && (w[i - 1] == 'a' || w[i - 1] == '\xE4')) return true;
    return false;
}

}  // namespace

Flow Stage1_Passive_Rows(Engine& E, Stage1_Call& S) {
    // Rule 1.
    KV_RUN(Run_Rows(E, Row_1));
    // Rule 2.
    if (all(E.Current_Word != "otetaan", ends_one_of(E.Current_Word, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "))) {
        // (a) A verb hit is looked up once more and taken as a passive.
        if (Look(E, 2, "")) {
            if (E.Word_Class != 3) {
                E.Pending_Word = "to";
                return Flow::Finished;
            }
            Withdraw(E);
            if (Look(E, 2, "")) {
                E.Pending_Word = "is";
                E.Verb_Form_Code = 2;
                return Flow::Finished;
            }
        }
        // (b)
        if (Look_Series(E, {{4, "a"}, {5, "a"}, {5, "aa"}})) {
            if (E.Word_Class == 3) {
                if (S.Negation_Position > 0) {
                    DO(E.slot(S.Negation_Position) = "is not");
                    DO(E.set_code_at(S.Negation_Position, "88"));
                }
                E.Pending_Word = E.Previous_Plural_Flag > 0 ? "are" : "is";
                E.Verb_Form_Code = 2;
                return Flow::Finished;
            }
            Withdraw(E);
        }
        E.Current_Word = S.Saved_Word;
    }
    return Flow::Go_On;
}

Flow Stage1_Passives_Streets_Participles(Engine& E, Stage1_Call& S) {
    KV_RUN(Run_Rows(E, Rows_3_To_12));
    // Rule 13. The negated passive in -teta: the negation verb's slot says
    // "is not"; without a hit the word goes on as the passive in -tetaan.
    {
        const long p = find_code(E.Class_Codes, "78");
        if (all(p > 0, ends_one_of(E.Current_Word, " teta tet\xE4 deta det\xE4 neta net\xE4 "))) {
            if (Look(E, 3, "aa")) {
                DO(E.slot(p) = "is not");
                E.Verb_Form_Code = 2;
                return Flow::Finished;
            }
            E.Current_Word += Right(E.Current_Word, 1) + "n";
            S.Saved_Word = E.Current_Word;
        }
    }
    // Rule 14. The result is the procedure's own (a rule stage's
    // Rule_Fired_Flag is not touched).
    if (Holds_Aes_Or_Aees(E.Current_Word)) {
        long fired = 0;
        Translate_Essa_Form(E, fired);
        if (fired > 0) return Flow::Finished;
    }
    KV_RUN(Run_Rows(E, Rows_15_To_26));
    // Rule 27.
    if (ends_one_of(E.Current_Word, " ttuaan tty\xE4\xE4n "))
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2);
    KV_RUN(Run_Rows(E, Row_28));
    // Rule 29.
    E.Current_Word = S.Saved_Word;
    // Rule 30.
    if (all(find_code(E.Class_Codes, "78") > 0, ends_one_of(E.Current_Word, " ta t\xE4 ")))
        E.Current_Word += Right(E.Current_Word, 1) + "n";
    return Flow::Go_On;
}

}  // namespace kv::analysis
