// The second special-word handler, a number joined with a number in a
// colon ending, English look-ups with the sense that the neighbours ask for,
// Finnish verb and adjective endings, and hyphenated words.
#include "english_finnish/source_analysis/source_analysis.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// The verb request alone and the noun request alone leave the other request
// as it was.
bool Look_As_Verb(Engine& E) {
    E.Verb_Sense_Request = 1;
    return Look(E, 0);
}
bool Look_As_Noun(Engine& E) {
    E.Noun_Sense_Request = 1;
    return Look(E, 0);
}

// The number of an English word such as "5-year" gets a slot of its own (with
// the code "05" and a blank separator slot after it); the stage goes on with
// the text after the hyphen.
void Split_Number(Engine& E, Stage& S) {
    if (!E.Output_Slots.Has(E.Output_Index + 2)) return;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = Left(E.Current_Word, S.Hyphen_Position - 1);
    E.Current_Word = Mid(E.Current_Word, S.Hyphen_Position + 1);
    E.Class_Codes += "05";
    E.Output_Index += 1;
    E.slot(E.Output_Index).assign(1, ' ');
    DO(tok(E) = E.Current_Word);
}

// Rule 9: the sub-rules 9a to 9h.
Next English_Senses(Engine& E, Stage& S) {
    // 9a.
    if (E.code_tail("90")) {
        if (WHEN(in_list(tok(E, 2), " a an the "))) {
            Look_As_Noun(E);
        } else if (WHEN(all(tok(E, -2) == "to", tok(E, 2) == "to"))) {
            Look_As_Verb(E);
        }
    }
    // 9b.
    if (all(E.code_tail("90"), E.Found_Flag == 0)) {
        if (WHEN(all(in_list(tok(E, 2), " a an the "), tok(E, -2) == "to"))) {
            if (!Look_As_Verb(E)) DO(Analyse_English_Form(E));
        }
    }
    // 9c.
    if (all(E.code_tail("9001"), E.Found_Flag == 0)) {
        if (WHEN(tok(E, -2) == "and")) {
            if (!Look_As_Noun(E)) DO(Analyse_English_Form(E));
        }
        if (WHEN(all(E.Found_Flag == 0, tok(E, 1) != " "))) {
            if (!Look_As_Noun(E)) DO(Analyse_English_Form(E));
        }
    }
    // 9d.
    if (all(E.Source_Index > 2, E.Found_Flag == 0)) {
        if (WHEN(in_list(tok(E, -2), " will must can could would should "))) Look_As_Verb(E);
    }
    // 9e.
    if (WHEN(all(!tok(E, 2).empty(), E.Output_Index == 0, E.Found_Flag == 0))) {
        if (WHEN(in_list(tok(E, 2), E.Preposition_Columns))) {
            Look_As_Verb(E);
        } else if (WHEN(in_list(tok(E, 2), " a an the "))) {
            Look_As_Verb(E);
        }
    }
    // 9f.
    if (WHEN(all(!tok(E, 2).empty(), E.Found_Flag == 0, in_list(tok(E, 2), " me you us them him her it "))))
        Look_As_Verb(E);
    // 9g.
    S.Hyphen_Position = InStr(E.Current_Word, "-");
    if (S.Hyphen_Position > 0) {
        if (WHEN(number_of(Left(E.Current_Word, S.Hyphen_Position - 1)) > 0)) DO(Split_Number(E, S));
    }
    // 9h.
    if (E.Found_Flag > 0) return Next::Found_Tail;
    return Next::Go_On;
}

}  // namespace

Next Second_Special_Words_And_Sense_Look_Ups(Engine& E, Stage& S) {
    // Rule 1.
    DO(Translate_Special_Words_2(E, E.Rule_Fired_Flag));
    if (E.Found_Flag > 0) return Next::Ends;
    // Rule 2. A number joined with a number in a colon ending ("1 500:lla").
    if (has_word(E) && WHEN(all(number_of(E.Current_Word) > 0, InStr("123456789", Left(tok(E, 2), 1)) > 0,
                                !tok(E, 2).empty(), InStr(tok(E, 2), ":") > 0))) {
        DO(E.Current_Word = E.Current_Word + tok(E, 2));
        E.Source_Index += 2;
        DO(tok(E) = E.Current_Word);
    }
    // Rule 3.
    if (all(english_source(E), E.Source_Index > 2, E.Found_Flag == 0)) {
        if (WHEN(tok(E, -2) == "not")) {
            Verb_Request(E);
            if (Look(E, 0)) return Next::Found_Tail;
        }
    }
    // Rule 4.
    if (all(english_source(E), E.Found_Flag == 0, E.code_tail("0390"), E.Source_Index > 2)) {
        if (WHEN(tok(E, -2) == "to") && Look_As_Verb(E)) return Next::Found_Tail;
    }
    // Rule 5.
    if (all(english_source(E), E.Found_Flag > 0)) return Next::Found_Tail;
    // Rule 6.
    if (all(E.code_tail("78"), ends_with(E.Current_Word, "v\xE4t"))) {
        if (Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // Rule 7.
    if (tail_occurs(E.Current_Word, 6, " laisen l\xE4isen ")) {
        if (Look(E, 3, "nen")) {
            Mark_Genitive(E);
            return Next::Ends;
        }
    }
    // Rule 8.
    if (all(in_list(Right_View(E.Current_Word, 2), " aa \xE4\xE4 "), E.Previous_Plural_Flag == 0,
            Len(E.Current_Word) > 4, E.code_tail("01"))) {
        if (Look(E, 1, "ta")) {
            E.Plural_Flag = 1;
            return Next::Found_Tail;
        }
    }
    // Rule 9.
    if (all(english_source(E), E.Found_Flag == 0)) {
        const Next next = English_Senses(E, S);
        if (next != Next::Go_On) return next;
    }
    // Rule 10.
    if (all(finnish_source(E), InStr(E.Current_Word, "-") > 0, E.Found_Flag == 0)) {
        if (!Look(E, 0)) DO(Translate_Number_Compound(E));
        if (E.Found_Flag > 0) return Next::Found_Tail;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
