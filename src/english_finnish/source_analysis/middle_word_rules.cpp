// Rules 55 to 98 of the English word analysis: nouns and verbs by the codes
// and words around them, prepositions and forms of "be" and "have" copied as
// they are, two- and three-word keys, "of" after a number, "stop" after "and".
#include "english_finnish/source_analysis/rules.h"

namespace kv::english_analysis {

namespace {

// The word without its final "s" (a cut that its rule undoes).
void Cut_Final_S(Engine& E) {
    if (!E.Current_Word.empty()) E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
}

// A noun look-up of the word less its last `cut` letters with `ending`;
// undone unless a noun.
bool Noun_Stem_Probe(Engine& E, long cut, const char* ending) {
    Ask(E, Request::Noun);
    Look(E, cut, ending);
    if (all(E.Found_Flag > 0, E.Word_Class < 3)) return true;
    Undo(E);
    return false;
}

// The noun whose plural the word in -s is: "ves" made "f" or "fe" first
// ("leaves", "lives": not "leave", "live"), then less "s", less "es"
// ("boxes"), or "ies" made "y" ("cities"); each try undone unless a noun.
bool Plural_Noun_Probe(Engine& E) {
    const Text& w = E.Current_Word;
    if (ends_with(w, "ves") && (Noun_Stem_Probe(E, 3, "f") || Noun_Stem_Probe(E, 3, "fe"))) return true;
    if (Probe(E, Request::Noun, 1, Accept::Below_3)) return true;
    if (ends_with(w, "es") && Probe(E, Request::Noun, 2, Accept::Below_3)) return true;
    return ends_with(w, "ies") && Noun_Stem_Probe(E, 3, "y");
}

}  // namespace

Flow Middle_Word_Rules(Engine& E, Word_Analysis& A) {
    Text& w = E.Current_Word;
    const long oi = E.Output_Index;
    // (In lower case: a determiner or possessive that opens the sentence is
    // written with its capital, "His dreams came true.")
    const Text previous = LCase(tk(E, -2));
    const Text previous_slot = sl(E, oi - 1);
    const long previous_genitive = E.Genitive_Flags.Get_Or(oi - 1, 0);
    auto restore = [&] { w = A.Saved_Word; };

    // Rules 55 to 57.
    if (all(E.code_tail("01"), ends_with(previous_slot, "minen")) && Probe(E, Request::Noun, 0, Accept::Below_3))
        return Finish(A, 1);
    if (all(E.code_tail("01"), ends_with(previous, "'s")) && Probe(E, Request::Noun, 0, Accept::Below_3))
        return Finish(A, 1);
    if (all(E.code_tail("01"), ends_with(previous, "'s"), ends_with(w, "s")) &&
        Probe(E, Request::Noun, 1, Accept::Below_3)) {
        E.Plural_Flag = 1;
        return Finish(A, 1);
    }
    // Rule 58.
    if (all(E.code_tail("08"), in_list(Right(previous_slot, 5), " massa m\xE4ss\xE4 ")))
        DO(E.set_code_at(oi - 1, "03"));

    A.Saved_Word = w;
    // Rule 59.
    if (all(in_list(w, E.Preposition_Columns), in_list(tk(E, 2), " a an "), tk(E, 3) == " ", has_word(E, 4))) {
        w = w + " " + LCase(tk(E, 4));
        if (Look(E, 0)) {
            E.Source_Index += 4;
            return Finish(A, 2);
        }
        restore();
    }
    // Rule 60.
    if (in_list(w, E.Preposition_Columns)) {
        Place(E, w, 90);
        E.Headword = w;
        return Finish(A, 2);
    }
    // Rules 61 and 62.
    if (any(all(in_list(w, " do does did have has had am is are was were "),
                E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?"),
            in_list(w, " has have had is am are "))) {
        Place(E, w, 95);
        E.Headword = w;
        return Finish(A, 2);
    }

    // Rules 63 to 70. (Rule 63a: after a determiner or a possessive a word
    // in -s is the plural of a noun where the word less its ending has one,
    // before the form analysis reads it as a verb of the third person: "His
    // dreams came true." H\xE4nen unelmansa toteutuivat.)
    if (all(E.Source_Index > 2, in_list(previous, " a an the my your our their his her its "))) {
        if (Probe(E, Request::Noun, 0, Accept::Below_3)) return Finish(A, 2);
        if (all(ends_with(w, "s"), !ends_with(w, "ss"), previous != "a", previous != "an") &&
            Plural_Noun_Probe(E)) {
            E.Plural_Flag = 1;
            return Finish(A, 2);
        }
    }
    if (E.code_tail("05") && Probe(E, Request::Noun, 0, Accept::Below_3)) return Finish(A, 1);
    if (Right(E.Class_Codes, 4) == "9005" && Probe(E, Request::Noun, 0, Accept::Any)) return Finish(A, 2);
    if (ends_with(w, "'s") && Probe(E, Request::Noun, 2, Accept::Any)) return Finish(A, 2);
    if (all(E.Source_Index == 1, ends_with(w, "s")) && Look(E, 1)) {
        E.Plural_Flag = 1;
        return Finish(A, 2);
    }
    if (all(E.code_tail("01"), E.Previous_Pending_Word.empty(), previous_genitive == 0) &&
        Probe(E, Request::Noun, 0, Accept::Any))
        return Finish(A, 2);
    if (tk(E, 2) == "of" && Probe(E, Request::Noun, 0, Accept::Below_3)) return Finish(A, 2);
    if (all(E.Source_Index == 1, E.Source_Count > 3) && Probe(E, Request::Noun, 0, Accept::Any))
        return Finish(A, 2);

    // Rule 71.
    if (all(oi > 1, previous_slot == "on ollut")) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) {
            E.Verb_Form_Code = 3;
            return Finish(A, 1);
        }
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 1);
    }
    // Rule 72. Not after a singular subject that opens the sentence: an
    // -ainen noun there ("nainen") is the subject of the verb in -s ("The
    // woman cooks.").
    if (all(E.code_tail("01"), tk(E, 1) != " ", ends_with(w, "s"),
            in_list(Right(previous_slot, 5), " ainen \xE4inen "), !Singular_Subject_Opens_Sentence(E))) {
        Ask(E, Request::Noun);
        if (!Look(E, 1)) Look(E, 2);
        if (all(E.Found_Flag > 0, E.Word_Class < 3)) {
            E.Plural_Flag = 1;
            return Finish(A, 1);
        }
        Undo(E);
    }
    // Rule 73.
    if (all(E.code_tail("90"), previous != "to")) {
        Ask(E, Request::Noun);
        Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) Undo(E);
        if (E.Found_Flag == 0) {
            DO(Analyse_English_Form(E));
            if (all(E.Found_Flag > 0, E.Word_Class == 3)) Undo(E);
        }
        if (E.Found_Flag > 0) return Finish(A, 2);
        restore();
    }
    // Rule 74.
    if (Right(E.Class_Codes, 4) == "0590" && Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 1);
    // Rule 75. Not a word in -s after a singular subject that opens the
    // sentence ("The baby sleeps."), nor a word in its base form after a
    // plural one ("The dogs bark."): that is its verb.
    if (all(E.Source_Index + 2 > E.Source_Count, !all(ends_with(w, "s"), Singular_Subject_Opens_Sentence(E)),
            !all(!ends_with(w, "s"), Plural_Subject_Opens_Sentence(E)))) {
        if (Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 1);
        if (ends_with(w, "s")) {
            Cut_Final_S(E);
            if (Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 1);
            restore();
        }
    }
    // Rules 76 to 78.
    if (any(all(E.Source_Index > 2, previous == "no"), E.code_tail("05"), E.code_tail("98")) &&
        Class_Probe(E, ":1", Accept::Below_3))
        return Finish(A, 1);
    // Rule 79.
    if (all(E.code_tail("03"), ends_with(w, "d"), E.Previous_Plural_Flag > 0) &&
        Probe(E, Request::Verb, 1, Accept::Verb)) {
        E.Verb_Form_Code = 1;
        return Finish(A, 1);
    }
    // Rule 80. (A noun found without its final "s" after a verb is its
    // plural, as in rule 87, which this rule comes before: "I bought books
    // yesterday" Ostin kirjoja eilen.)
    if (all(E.code_tail("03"), ends_with(w, "s"))) {
        Cut_Final_S(E);
        if (Class_Probe(E, ":1", Accept::Below_3)) {
            E.Plural_Flag = 1;
            return Finish(A, 1);
        }
        restore();
    }
    // Rule 81.
    if (E.code_tail("37")) {
        if (Participle_Stem_Tries(E)) {
            DO(E.set_code_at(E.Output_Index - 2, "37"));
            E.Verb_Form_Code = 2;
            return Finish(A, 1);
        }
        if (Class_Probe(E, ":3", Accept::Verb)) {
            DO(E.set_code_at(E.Output_Index - 2, "37"));
            return Finish(A, 1);
        }
    }
    // Rule 82.
    if (any(in_list(w, E.Number_Words), w == "one")) {
        if (all(tk(E, 2) == "of", in_list(tk(E, 4), " a an the "))) DO(E.token(E.Source_Index + 2) = "from");
        if (tk(E, 2) == "from" && Look(E, 0)) return Flow::Finished;
    }
    // Rule 83.
    if (all(tk(E, 3) == " ", has_word(E, 4))) {
        const Text middle = in_list(tk(E, 2), " a an the ") ? Text("#") : tk(E, 2);
        w = A.Saved_Word + " " + middle + " " + LCase(tk(E, 4));
        if (Look(E, 0)) {
            E.Source_Index += 4;
            return Finish(A, 1);
        }
        restore();
    }
    // Rule 84.
    if (all(E.Source_Index > 4, in_list(tk(E, -4), " do does ")) && Class_Probe(E, ":3", Accept::Verb))
        return Finish(A, 1);

    // Rules 85 to 89.
    if (oi > 1) {
        // Rule 85.
        if (in_list(previous, " a an the ")) {
            if (Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 1);
            Look(E, 0);
            if (all(E.Found_Flag > 0, E.Word_Class == 5)) return Finish(A, 1);
            Undo(E);
        }
        // Rule 86.
        if (capitalised(tk(E)) && Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 1);
        // Rule 87.
        if (all(E.code_tail("03"), ends_with(w, "s"))) {
            Cut_Final_S(E);
            if (Class_Probe(E, ":1", Accept::Below_3)) {
                E.Plural_Flag = 1;
                return Finish(A, 1);
            }
            restore();
        }
        // Rule 88.
        if (all(w == "stop", previous == "and")) {
            Place(E, "pys\xE4hty\xE4", 3);
            return Finish(A, 1);
        }
        // Rule 89.
        if (in_list(previous, " my your our their his her its a an the ")) {
            if (Participle_Stem_Tries(E)) {
                E.Verb_Form_Code = 1;
                return Finish(A, 1);
            }
            long irregular = 0;
            Find_Irregular_Verb(E, irregular);
            if (Class_Probe(E, ":3", Accept::Verb)) {
                E.Verb_Form_Code = 1;
                return Finish(A, 1);
            }
            restore();
        }
    }

    // Rule 90.
    if (all(Right(E.Class_Codes, 4) == "9001", ends_with(w, "ing"), mk(E, oi - 1) == "pl") &&
        Class_Probe(E, ":1", Accept::Below_3)) {
        E.Word_Class = 44;
        return Finish(A, 1);
    }
    // Rule 91.
    if (all(E.code_tail("01"), mk(E, oi - 1) == "pl")) {
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 1);
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 1);
    }
    // Rule 92.
    if (all(E.code_tail("90"), in_list(tk(E, 2), " a an the "), previous_slot == "to") &&
        Probe(E, Request::Verb, 0, Accept::Verb))
        return Finish(A, 1);

    // Rules 93 to 96: hits that return with the flag still 0.
    if (all(Right(E.Direction_Marker, 1) == "S", oi > 1)) {
        if (all(E.code_tail("01"), previous_genitive > 0) && Class_Probe(E, ":1", Accept::Below_3))
            return Flow::Finished;
        if (in_list(previous, " a an the ")) {
            if (Class_Probe(E, ":5", Accept::Adjective)) return Flow::Finished;
            if (Class_Probe(E, ":1", Accept::Below_3)) return Flow::Finished;
        }
        if (LCase(previous_slot) == "kuka" && Look_Class(E, ":3")) return Flow::Finished;
    }
    if (all(E.code_tail("01"), Len(w) >= 2, InStr("aa\xE4\xE4", Right(w, 2)) > 0) && Look(E, 1))
        return Flow::Finished;

    // Rules 97 and 98.
    if (oi > 1) {
        const Text slot_lower = LCase(previous_slot);
        // An opening "this" or "that" is a subject as "it" is ("This works.").
        if (any(in_list(slot_lower, " min\xE4 sin\xE4 me he h\xE4n se en et ette emme olen olet olemme "),
                all(E.Source_Index == 3, in_list(slot_lower, " t\xE4m\xE4 tuo "), ends_with(w, "s")))) {
            Look_Class(E, ":3");
            if (E.Verb_Form_Code == 1) E.Verb_Form_Code = 2;
            if (all(E.Found_Flag > 0, E.Word_Class == 3)) return Finish(A, 1);
            Undo(E);
            long irregular = 0;
            Find_Irregular_Verb(E, irregular);
            if (irregular > 0 && Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 1);
        }
        if (previous_slot == "on oltava olla") {
            Look_Class(E, ":3");
            if (E.Verb_Form_Code == 1) E.Verb_Form_Code = 2;
            if (all(E.Found_Flag > 0, E.Word_Class == 3)) return Finish(A, 1);
            Undo(E);
        }
        restore();
    }
    return Flow::Go_On;
}

}  // namespace kv::english_analysis
