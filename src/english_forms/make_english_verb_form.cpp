// The tense, participle or agreeing form of the verb in the current output
// slot, as Verb_Form_Code asks: the entry, the first agreement rules, and the
// order of the rule blocks.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Replace_Words;

void Make_English_Verb_Form(Engine& E) {
    // Once per token.
    if (WHEN(E.Source_Index == E.Verb_Form_Token)) return;
    E.Verb_Form_Token = E.Source_Index;
    E.Verb_Form_Applied = E.Verb_Form_Code;
    // A verb whose possessive is waiting.
    if (WHEN(E.Pending_Word == E.Possessor_Pronoun)) E.Word_Class = 3;
    // A participle used as an adjective is a perfect.
    if (WHEN(E.Word_Class == 5)) {
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    if (WHEN(E.Pending_Word == "when")) E.Verb_Form_Code = 1;
    DO(E.slot(E.Output_Index) = Trim(E.slot(E.Output_Index)));

    if (Verb_Form_Early_Agreement(E) == Flow::Finished) return;
    if (Verb_Form_Auxiliaries(E) == Flow::Finished) return;
    if (Verb_Form_Fixed_Pasts(E) == Flow::Finished) return;
    if (Verb_Form_Be_Have_Perfects(E) == Flow::Finished) return;
    Verb_Form_Endings(E);
}

Flow Verb_Form_Early_Agreement(Engine& E) {
    // Rule 1.
    if (WHEN(all(!E.code_tail("95"), begins_with(E.slot(E.Output_Index), "be ")))) {
        DO(E.slot(E.Output_Index) =
               Replace_Words(E.slot(E.Output_Index), "be ", E.Previous_Plural_Flag > 0 ? "were " : "was "));
        return Flow::Finished;
    }
    // Rule 2.
    if (WHEN(E.slot(E.Output_Index) == "force-feed")) {
        DO(E.slot(E.Output_Index) = "force-fed");
        return Flow::Finished;
    }
    // Rule 3.
    if (WHEN(all(E.Verb_Form_Code > 1, E.slot(E.Output_Index) == "break"))) {
        DO(E.slot(E.Output_Index) = "broken");
        return Flow::Finished;
    }
    // Rule 4.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Pending_Word.empty(), E.Verb_Form_Code == 2, E.flag(E.Output_Index) == 0,
                     E.slot(E.Output_Index - 2) == "is")))
            DO(E.slot(E.Output_Index - 2) = "has");
    }
    // Rule 5.
    if (WHEN(E.token(E.Source_Index + 2) == E.Verb_Form_Surname)) {
        E.Word_Class = 1;
        E.Verb_Form_Code = 0;
        return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(E.Current_Source_Token == E.Verb_Form_Surname)) {
        E.Word_Class = 1;
        DO(E.slot(E.Output_Index) = E.Verb_Form_Surname);
        E.Verb_Form_Code = 0;
        return Flow::Finished;
    }
    // Rule 7: a capitalised phrase is a name.
    if (WHEN(all(capitalised(E.slot(E.Output_Index)), InStr(E.slot(E.Output_Index), " ") > 0))) {
        E.Word_Class = 2;
        return Flow::Finished;
    }
    // Rule 8: the perfect auxiliary found by its code.
    long a = 0;
    DO(a = find_code(E.Class_Codes, "95"));
    if (WHEN(all(a > 0, E.Verb_Form_Code == 2, !ends_in_list(E.token(E.Source_Index), 3, " ssa ss\xE4 ")))) {
        struct Pair {
            const char* be;
            const char* perfect;
        };
        static const Pair pairs[] = {{"is", "has"}, {"are", "have"}, {"am", "have"}, {"was", "had"}, {"were", "had"}};
        Text before;
        DO(before = E.slot(a));
        for (const auto& p : pairs) {
            if (WHEN(E.slot(a) == p.be)) DO(E.slot(a) = p.perfect);
        }
        if (WHEN(E.slot(a) != before)) DO(E.set_code_at(a, "88"));
    }
    // Rule 9.
    if (WHEN(E.Word_Class == 4)) return Flow::Finished;
    // Rule 10.
    if (WHEN(E.Verb_Form_Code == 3)) DO(E.set_mark_at(E.Output_Index, "pp"));
    // Rule 11.
    if (WHEN(E.Verb_Form_Code == 1)) DO(E.set_mark_at(E.Output_Index, "pt"));
    // Rule 12.
    if (WHEN(E.slot(E.Output_Index) == "control")) {
        DO(E.slot(E.Output_Index) = "controlled");
        return Flow::Finished;
    }
    // Rule 13: after the Finnish negation verb.
    if (WHEN(all(E.Word_Class == 2, E.code_tail("78")))) DO(E.slot(E.Output_Index - 2) = "has not");
    // Rule 14: a conditional or an exhortation keeps the base form.
    if (WHEN(any(E.Pending_Word == "would", E.Pending_Word == "let's"))) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
