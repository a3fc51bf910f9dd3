// The look-up series and the rule rows of the analyser's last two stages, and
// the ends that the rules of stage 8 share.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// A statement of a rule: skipped at a fault (stage 7) or ending the stage.
template <class F>
void Act(bool strict, F&& f) {
    if (strict) f();
    else Do(f);
}

}  // namespace

bool Try_Once(Engine& E, const Try& t) {
    switch (t.by) {
        case By::None: break;
        case By::Word: Look(E, t.cut, t.ending); break;
        case By::Verb: DO(Look_Up_Finnish_Verb(E, t.row, t.cut, t.ending)); break;
        case By::Stem: DO(Look_Up_Finnish_Stem(E, t.row, t.cut, t.ending)); break;
        case By::Case: DO(Translate_Case_Ending(E, t.cut, t.ending)); break;
        case By::Verb_Stem: DO(Find_Verb_Stem(E, t.cut, t.ending)); break;
    }
    // The answer reads the shared flag, so a hit that stood before the call also counts, even for
    // By::None.
    return found(E);
}

bool Tries(Engine& E, std::initializer_list<Try> series) {
    for (const Try& t : series) {
        // Tested before each look-up, so a hit standing on entry is kept and an empty series just
        // reports it.
        if (found(E)) break;
        Try_Once(E, t);
    }
    return found(E);
}

void Undo_Non_Verb(Engine& E) {
    if (found(E) && E.Word_Class != 3) Withdraw(E);
}

Flow Run_Rule(Engine& E, const Rule& r, bool strict, bool let_through) {
    if (r.match != Match::Always && !(let_through ? Ending_Holds_Let_Through(E.Current_Word, r.list, r.match, 0)
                                                  : Ending_Holds(E.Current_Word, r.list, r.match)))
        return Flow::Go_On;
    if (r.when) {
        // In a strict run a fault in the condition leaves this function at once, before any
        // look-up is made.
        const bool holds = strict ? r.when(E) : When([&] { return r.when(E); });
        if (!holds) return Flow::Go_On;
    }
    if (r.tries[0].by != By::None) {
        for (const Try& t : r.tries) {
            if (t.by == By::None || found(E)) break;
            Try_Once(E, t);
        }
    }
    // A row with neither look-ups nor a guard acts on its ending and condition alone, hit or no
    // hit. One with only a guard judges the hit an earlier rule left.
    if (r.tries[0].by != By::None || r.guard != Guard::Any) {
        if (!found(E)) return Flow::Go_On;
        if (!Guard_Holds(E, r.guard)) {
            // With keep set, later rows skip their own look-ups and put this same hit to their
            // guards.
            if (!r.keep) Withdraw(E);
            return Flow::Go_On;
        }
    }
    if (r.pending) E.Pending_Word = std::string_view(r.pending) == Possessor ? E.Possessor_Pronoun : Text(r.pending);
    // Zero means no change, so a row cannot reset these values to 0.
    if (r.plural) E.Plural_Flag = r.plural;
    if (r.verb_form) E.Verb_Form_Code = r.verb_form;
    if (r.genitive) Act(strict, [&] { E.flag(E.Output_Index) = 1; });
    if (r.word_class) E.Word_Class = r.word_class;
    if (r.prefix) Act(strict, [&] { slot(E) = r.prefix + slot(E); });
    if (r.suffix) Act(strict, [&] { slot(E) += r.suffix; });
    // Set beforehand so that, with errors ignored, a fault in the further effects still ends the
    // stage. The effects above stay even when Go_On comes back.
    Flow flow = Flow::Finished;
    if (r.then) Act(strict, [&] { flow = r.then(E); });
    return flow;
}

Flow Plural_Finish(Engine& E) {
    E.Plural_Flag = 1;
    return Flow::Finished;
}

Flow Genitive_Finish(Engine& E) {
    E.flag(E.Output_Index) = 1;
    return Flow::Finished;
}

Flow Participle_Finish(Engine& E, const char* q) {
    E.Pending_Word = q;
    E.Verb_Form_Code = 3;
    return Flow::Finished;
}

Flow Name_Finish(Engine& E) {
    E.Word_Class = 2;
    // Marks a hit without any look-up being made here.
    E.Found_Flag = 1;
    return Flow::Finished;
}

Flow Clitic_Finish(Engine& E, const Stage8_Call& S) {
    // With "also" and "you" this gives "also you"; an empty clitic word adds no leading space.
    if (!S.C.empty()) E.Pending_Word = S.C + " " + E.Pending_Word;
    return Flow::Finished;
}

Flow You_Finish(Engine& E) {
    E.Verb_Form_Code = 1;
    E.Pending_Word = "you";
    return Flow::Finished;
}

}  // namespace kv::analysis
