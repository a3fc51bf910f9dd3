// Clause restructuring: the entry guards, then the rule list in its five
// blocks, and the steps that the rule families share.
#include "finnish_analysis/stage_3/stage_3.h"
#include "finnish_english/restructure/frame.h"
#include "lexicon/lexicon.h"

namespace kv {

using namespace restructure;

void Restructure_Clause(Engine& E, long& flag) {
    Frame F(E, flag);
    // Entry guards.
    if (WHEN(Val(F.s(0)) > 0)) return;
    if (WHEN(begins_with(F.s(2), "is ") && ends_with(F.s(2), "ing"))) return;
    // (Nor a time with "every" between a progressive and its object: "Tom
    // juo joka ilta teet\xE4" keeps its subject first.)
    if (WHEN(begins_with(F.s(4), "is ") && ends_with(F.s(4), "ing") && Lower_Case_Is(shared::first_word(F.s(2)), "every")))
        return;
    if (in_list(E.Current_Word_As_Written, " ja tai ")) return;
    if (WHEN(ends_with(F.s(0), " and"))) return;
    if (F.ends("0103") && WHEN(any(shared::contains(F.s(4), "'s"), in_list(F.t(2), " ja tai ")))) return;
    // The rule list. A fault that no rule's own test or step takes ends it.
    Flow flow = Flow::Finished;
    DO(F.now(); flow = F.Restructure_Block_1());
    if (flow == Flow::Finished) return;
    flow = Flow::Finished;
    DO(F.now(); flow = F.Restructure_Block_2());
    if (flow == Flow::Finished) return;
    flow = Flow::Finished;
    DO(F.now(); flow = F.Restructure_Block_3());
    if (flow == Flow::Finished) return;
    flow = Flow::Finished;
    DO(F.now(); flow = F.Restructure_Block_4());
    if (flow == Flow::Finished) return;
    DO(F.now(); F.Restructure_Block_5());
}

namespace restructure {

bool Frame::merge(long n, const Text& joined, Codes codes, Marks marks) {
    const long target = p - 2 * (n - 1);
    if (target < 1) return false;
    E.slot(target) = joined;
    E.Output_Index = target;
    switch (codes) {
        case Codes::Default:
            shared::cut_codes(E, n - 1);
            E.Class_Codes += "88";
            break;
        case Codes::Append_01:
            shared::cut_codes(E, n - 1);
            E.Class_Codes += "01";
            break;
        case Codes::Kept: shared::cut_codes(E, n - 2); break;
        case Codes::Cut_Go_On: shared::cut_codes(E, n - 1); break;
    }
    if (marks.n > 0) blank(marks.from, marks.n);
    return true;
}

void Frame::comma_after() { DO(if (E.token(j + 1) == " ") E.token(j + 1) = ", "); }

void Frame::comma_always() {
    DO(Text& sep = E.token(j + 1);
       const bool sentence_end = j + 1 >= E.Source_Count || sep.find_first_of(".?!") != Text::npos;
       if (!sentence_end) sep = ", ");
}

void Frame::rebuild(const Text& joined, long mark_n) {
    E.slot(1) = joined;
    E.Output_Index = 1;
    E.Class_Codes = "88";
    if (mark_n > 0) shared::blank_marks(E, 1, mark_n);
}

void Frame::reseat(const Text& kept, long back) {
    E.Output_Index = p - back;
    DO(E.slot(p - back) = kept);
    DO(E.slot(p - back - 1) = ", ");
}

Next_Word Look_Up_Next(Frame& F, Join_Test test, Finish finish, bool with_analyser) {
    Engine& E = F.E;
    const Current_Word_Copy kept = Current_Word_Copy::Take(E);
    Next_Word r;
    DO(E.Current_Word = LCase(F.t(2)));
    E.Found_Flag = 0;
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
    if (E.Found_Flag == 0 && with_analyser) {
        E.Output_Index = F.p;
        E.Pending_Word.clear();
        // The analyser's last stage falls back on the word of this analysis.
        E.Analysis_Start_Word = E.Current_Word;
        Analyse_Finnish_Word_3(E);
        r.pending = E.Pending_Word;
    }
    if (E.Found_Flag > 0 && E.Output_Index == F.p + 1) {
        if (test == Join_Test::Any || E.Word_Class <= 2) {
            if (finish == Finish::Capital) DO(E.slot(F.p + 1) = shared::capitalise(E.slot(F.p + 1)));
            if (finish == Finish::Finish_Word_Case) Finish_Word_Case(E);
        }
        r.found = true;
        r.text = E.slot(F.p + 1);
        r.genitive = E.Genitive_Flags.Get_Or(F.p + 1, 0);
        r.word_class = E.Word_Class;
        DO(E.flag(F.p + 1) = 0);
    }
    if (r.found && test == Join_Test::Nouns && r.word_class > 2) r.found = false;
    const Text headword = E.Headword;
    kept.Put_Back(E);
    if (r.found) {
        E.Word_Class = r.word_class;
        E.Headword = headword;
    }
    E.Found_Flag = r.found ? 1 : 0;
    return r;
}

}  // namespace restructure

}  // namespace kv
