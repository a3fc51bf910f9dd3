// English words looked up as verbs or nouns by their context (a plural
// subject, an adjective, "be" before an -ing form, "by" with an -ing form,
// articles and quantifiers), English auxiliaries kept, and the closing fixed
// words of both directions.
#include "english_finnish/source_analysis/source_analysis.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rule 6: a person written surname first, the surname tested in lower case
// and the given name as written.
constexpr const char* Listed_Surname = "virtanen";
constexpr const char* Listed_Given_Name = "Anna-Liisa";
constexpr const char* Listed_Full_Name = "Virtanen Anna-Liisa";

// 1k: "by" with an -ing form is the Finnish -malla/-mällä form.
Next By_Doing(Engine& E) {
    Verb_Request(E);
    if (!(Ing_Stem_Lost_E(E.Current_Word) && Look_Only(E, 3, 3, "e")) && !Look(E, 3)) Look(E, 3, "e");
    if (E.Found_Flag == 0) return Next::Go_On;
    Text& slot = E.slot(E.Output_Index);
    if (!tail_occurs(slot, 2, "aa\xE4\xE4")) {
        Undo(E);
        return Next::Go_On;
    }
    const Text L = Right(slot, 1);
    slot = Left(slot, Len(slot) - 1) + "m" + L + "ll" + L;
    E.Word_Class = 91;
    return Next::Ends;
}

// Rule 1, for English source.
Next English_Senses(Engine& E) {
    // 1a.
    if (all(E.Previous_Plural_Flag > 0, E.code_tail("01"))) {
        Verb_Request(E);
        if (Look_Only(E, 3, 0)) return Next::Found_Tail;
    }
    // 1b.
    if (all(E.Previous_Word_Class == 5, E.code_tail("01"), ends_with(E.Current_Word, "s"))) {
        Noun_Request(E);
        if (Look(E, 1) && E.Word_Class > 2) Undo(E);
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // 1c.
    if (all(ends_with(E.Current_Word, "ing"), E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(out_before(E)), " olen olet olemme is am are was were "))) {
            Next next = Next::Go_On;
            DO(next = Ing_After_Be(E));
            if (next != Next::Go_On) return next;
        }
    }
    // 1d.
    if (all(E.code_tail("0195"), ends_with(E.Current_Word, "ing"))) {
        Verb_Request(E);
        if (Look(E, 0)) {
            if (WHEN(ends_with(E.slot(E.Output_Index), "minen"))) return Next::Ends;
            Undo(E);
        }
    }
    // 1e.
    if (E.Found_Flag > 0) return Next::Found_Tail;
    // 1f.
    if (in_list(E.Current_Word, " is am are was were has have had ")) {
        New_Slot(E, E.Current_Word, 95);
        E.Headword = E.Current_Word;
        return Next::Found_Tail;
    }
    // 1g.
    if (E.Source_Index > 2) {
        if (WHEN(all(!tok(E, -2).empty(), in_list(LCase(tok(E, -2)), " a an the some any many much ")))) {
            Noun_Request(E);
            if (Look(E, 0)) {
                if (E.Word_Class < 3) return Next::Found_Tail;
                Undo(E);
            }
        }
    }
    // 1h.
    if (WHEN(all(!tok(E, 2).empty(), in_list(tok(E, 2), " is am are was were has have had ")))) {
        Noun_Request(E);
        if (Look(E, 0)) {
            if (any(E.Word_Class < 3, E.Word_Class == 5)) return Next::Found_Tail;
            Undo(E);
        }
    }
    // 1i.
    if (has_word(E) && WHEN(all(E.Current_Word == "about", tok(E, 2) == "the"))) {
        E.Current_Word = "from";
        DO(tok(E) = "from");
    }
    // 1j.
    if (InStr(E.Current_Word, "-") > 0 && Look(E, 0)) return Next::Found_Tail;
    // 1k.
    if (all(E.Output_Index > 1, ends_with(E.Current_Word, "ing"), E.Found_Flag == 0)) {
        if (WHEN(out_before(E) == "by")) {
            Next next = Next::Go_On;
            DO(next = By_Doing(E));
            if (next != Next::Go_On) return next;
        }
    }
    return Next::Go_On;
}

}  // namespace

// 1c: the -ing form after a form of "be": the verb, and the auxiliary's
// meaning carried by the word's flags.
Next Ing_After_Be(Engine& E) {
    Verb_Request(E);
    // (The stem with "e" first where the verb lost it: "hoping" hope.)
    const bool found = (Ing_Stem_Lost_E(E.Current_Word) && Look_Only(E, 3, 3, "e")) || Look_Only(E, 3, 3) ||
                       Look_Only(E, 3, 3, "e") || Look_Only(E, 3, 4);
    if (!found) return Next::Go_On;
    Text auxiliary;
    DO(auxiliary = LCase(out_before(E, 2)));
    if (in_list(auxiliary, " olen olet olemme ")) {
        E.Ing_Form_Flag = 1;
        return Next::Ends;
    }
    if (in_list(auxiliary, " am is are ")) {
        E.Plural_Flag = 1;
    } else if (in_list(auxiliary, " was were ")) {
        E.Verb_Form_Code = 1;
    } else {
        return Next::Ends;
    }
    DO(E.set_code_at(E.Output_Index - 2, "88"));
    DO(out_before(E, 2) = "");
    return Next::Ends;
}

Next English_Verbs_Nouns_And_Closing_Words(Engine& E, Stage& S) {
    // Rule 1.
    if (english_source(E)) {
        const Next next = English_Senses(E);
        if (next != Next::Go_On) return next;
    }
    // Rule 2. The full stop after "mm" does not end the sentence.
    if (E.Current_Word == "mm") {
        New_Slot(E, "for instance", 8);
        DO(tok(E, 1) = " ");
        return Next::Ends;
    }
    // Rule 3.
    if (all(E.Current_Word == "saa", E.Found_Flag > 0)) {
        E.Current_Word = "saada";
        DO(tok(E) = "saada");
        E.Plural_Flag = 1;
    }
    // Rule 4. A partitive after a genitive noun.
    if (all(E.code_tail("01"), tail_occurs(E.Current_Word, 2, "aa\xE4\xE4"))) {
        if (WHEN(E.flag(E.Output_Index - 1) > 0) && Look(E, 1)) return Next::Found_Tail;
    }
    // Rule 5.
    if (all(E.Current_Word == "pilvi", has_word(E))) {
        if (WHEN(all(!tok(E, 2).empty(), capitalised(tok(E, 2))))) {
            New_Slot(E, "pilvi", 2);
            return Next::Ends;
        }
    }
    // Rule 6.
    if (all(E.Current_Word == Listed_Surname, has_word(E))) {
        if (WHEN(tok(E, 2) == Listed_Given_Name)) {
            New_Slot(E, Listed_Full_Name, 2);
            E.Source_Index += 2;
            return Next::Ends;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
