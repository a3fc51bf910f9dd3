// The case-ending translation, third list: the last stem-recovery rules
// (plural and gradated stems, -laisi- residents, comparatives, participles
// and verbal nouns, fixed words) with four class checks.
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

using M = Match;

bool nothing_found(const Engine& E) { return E.Found_Flag <= 0; }
const Text& W(const Engine& E) { return E.Current_Word; }

void More(Engine& E) { DO(slot(E) = "more " + slot(E)); }

// Table A, rules 1 to 20.
const Stem_Row Rows_1_To_20[] = {
    {.n = 1, .list = " ntie ", .look = {{{4, ""}}}, .suffix = " road"},
    {.n = 2, .list = " kirjoi ", .match = M::Word, .plural = 1, .fixed_class = 1, .fixed = "book"},
    {.n = 3, .list = " mma mm\xE4 ", .look = {{{2, "pi"}}}},
    {.n = 4, .list = " aisi \xE4isi ", .look = {{{2, "nen"}}}, .plural = 1},
    // (Ours: a noun used in the plural only in -aiset/-\xE4iset, whose
    // headword is the plural, where no singular in -ainen is one:
    // "hautajais-issa" at the funeral, "myyj\xE4is-ill\xE4"; the later rows
    // split the word.)
    {.n = 4, .list = " aisi \xE4isi ", .look = {{{1, "et"}}}},
    {.n = 5, .list = " laisi l\xE4isi ", .look = {{{5, ""}, {6, "i"}}}, .plural = 1, .suffix = " resident",
     .then = [](Engine& E) { E.Word_Class = 1; }},
    {.n = 6, .list = " veloi vel\xF6i ", .look = {{{2, "ka"}}}, .plural = 1},
    {.n = 7, .list = " noi n\xF6i ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 8, .list = " ksi ", .look = {{{1, "et"}}}},
    {.n = 9, .list = " lloi ll\xF6i ", .look = {{{3, "ta"}}}, .plural = 1},
    {.n = 10, .list = " lui lyi ", .look = {{{2, "ku"}, {2, "ky"}}}, .plural = 1},
    {.n = 11, .list = " mene ", .look = {{{0, "n"}}}},
    {.n = 12, .list = " joe ", .match = M::Word, .look = {{{1, "ki"}}}},
    {.n = 13, .list = " ove ", .match = M::Word, .look = {{{1, "i"}}}},
    {.n = 14, .list = " a ", .look = {{{1, ""}}}},
    {.n = 15, .list = " tei ", .look = {{{2, "ti"}}}, .plural = 1},
    {.n = 16, .list = " koo ", .match = M::Word, .fixed_class = 1, .fixed = "size"},
    {.n = 17, .list = " tei ", .look = {{{3, "de"}}}, .plural = 1},
    {.n = 18, .list = " vuode ", .match = M::Word, .fixed_class = 1, .fixed = "year"},
    {.n = 19, .list = " e ", .look = {{{1, ""}}}},
    {.n = 20, .list = " mai ", .look = {{{1, "a"}}}, .plural = 1},
};

// Table A, rules 23 to 43.
const Stem_Row Rows_23_To_43[] = {
    {.n = 23, .list = " vi ", .look = {{{1, "a"}}}, .plural = 1},
    {.n = 24, .list = " ai \xE4i ", .look = {{{1, "s"}}}, .plural = 1},
    {.n = 25, .list = " joi j\xF6i ", .look = {{{3, "ika"}}}, .plural = 1},
    {.n = 26, .list = " doi d\xF6i ", .look = {{{3, "to"}}}, .plural = 1},
    {.n = 27, .list = " oi \xF6i ", .look = {{{1, ""}, {2, "to"}, {2, "a"}}}, .plural = 1},
    {.n = 28, .list = " poji p\xF6ji ", .look = {{{2, "ika"}}}, .plural = 1},
    {.n = 29, .list = " ii ", .look = {{{1, "s"}}}},
    {.n = 30, .list = " tee ", .look = {{{3, "de"}}}},
    {.n = 31, .list = " ise ", .look = {{{2, "nen"}}}},
    {.n = 32, .list = " isi ", .look = {{{2, "nen"}}}, .plural = 1},
    {.n = 33, .list = " kohda ", .match = M::Word, .fixed_class = 1, .fixed = "position"},
    {.n = 34, .list = " yhde ", .match = M::Word, .fixed_class = 1, .fixed = "one"},
    {.n = 35, .list = " malti ", .match = M::Word, .fixed_class = 1, .fixed = "patience"},
    {.n = 36, .list = " poji ", .match = M::Word, .plural = 1, .fixed_class = 1, .fixed = "boy"},
    {.n = 37, .list = " ki ", .look = {{{1, "ki"}, {1, "k\xE4"}}}},
    {.n = 38, .list = " hoi h\xF6i ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 39, .list = " koi k\xF6i ", .look = {{{2, "ko"}, {2, "ka"}}}, .plural = 1},
    {.n = 40, .list = " pi ", .look = {{{1, "pi"}}}},
    {.n = 41, .list = " tomi t\xF6mi ", .look = {{{4, "on"}, {4, "\xF6n"}}}},
    {.n = 42, .list = " e ", .look = {{{1, "i"}}}},
    {.n = 43, .list = " ei ", .look = {{{2, "i"}, {1, "et"}, {1, ""}}}, .plural = 1},
};

const Stem_Row Rows_47_To_48[] = {
    {.n = 47, .list = " mmi ", .look = {{{2, "pi"}, {4, "mpi"}}}},
    {.n = 48, .list = " mmi ", .look = {{{4, "a"}}}},
};
const Stem_Row Row_50[] = {
    {.n = 50, .list = "", .match = M::Always, .look = {{{0, ""}}}},
};
const Stem_Row Rows_52_To_53[] = {
    {.n = 52, .list = " oi ui yi ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 53, .list = " ni ", .look = {{{2, "ti"}, {1, ""}}}, .plural = 1},
};
const Stem_Row Row_55 = {.n = 55, .list = " na n\xE4 ", .look = {{{2, "ta"}}}};
const Stem_Row Rows_59_To_62[] = {
    {.n = 59, .list = " simpi sempi empia empi\xE4 ", .look = {{{5, "nen"}}}, .then = More},
    {.n = 60, .list = " luvi ", .match = M::Word, .look = {{{2, "pa"}}}, .plural = 1},
    {.n = 61, .list = " vu vy ", .look = {{{2, "pa"}, {2, "pu"}, {2, "ku"}, {2, "ky"}}}},
    {.n = 62, .list = " oi \xF6i ", .look = {{{2, "a"}}}, .plural = 1},
};
const Stem_Row Row_65 = {.n = 65, .list = " i ", .look = {{{1, "a"}}}, .plural = 1};

// A look-up whose hit, alone of a series, sets the plural.
void Plural_Then(Engine& E, Literal_List list, Pair first, Pair second) {
    if (!nothing_found(E) || !ends_one_of(W(E), list)) return;
    if (Look(E, first.cut, first.ending)) {
        E.Plural_Flag = 1;
        return;
    }
    Look(E, second.cut, second.ending);
}

// The participle of a verb as a modifier.
void Modifier_Participle(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
}

// Verb look-ups (row, cut, ending) in order while nothing is found.
bool Verb_Series(Engine& E, long row, std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) {
        if (E.Found_Flag > 0) break;
        DO(Look_Up_Finnish_Verb(E, row, p.cut, p.ending));
    }
    return E.Found_Flag > 0;
}

// Table B, rules 44 to 58.
Flow Rules_44_To_58(Engine& E, const Case_Ending_Call& C) {
    // Rule 44.
    if (nothing_found(E) && ends_one_of(W(E), " nei ") && Verb_Series(E, 5, {{1, "et"}})) Modifier_Participle(E);
    // Rule 45.
    if (nothing_found(E) && ends_one_of(W(E), " vi ") && Verb_Series(E, 6, {{3, "iin"}})) {
        E.Verb_Form_Code = 0;
        Ing_Form(E);
        E.Word_Class = 5;
    }
    // Rule 46: "more" for the comparative stem.
    if (nothing_found(E) && ends_one_of(W(E), " mpa mp\xE4 ") && !Look(E, 1, "i")) {
        if (Look_Series(E, {{3, ""}, {5, "nen"}})) More(E);
    }
    KV_RUN(Run_Stem_Rows(E, Rows_47_To_48));
    // Rule 49: a -va/-vä verb after a noun stands without the preposition.
    if (nothing_found(E) && ends_one_of(W(E), " va v\xE4 ") && last_code(E) == "01" &&
        Verb_Series(E, 6, {{3, "iin"}, {3, "tiin"}})) {
        E.Pending_Word.clear();
        return Flow::Finished;
    }
    KV_RUN(Run_Stem_Rows(E, Row_50));
    Class_Check(E);  // rule 51
    KV_RUN(Run_Stem_Rows(E, Rows_52_To_53));
    Class_Check(E);  // rule 54
    KV_RUN(Run_Stem_Row(E, Row_55));
    // Rule 56.
    Plural_Then(E, " li mi ", {1, "a"}, {0, "nen"});
    // Rule 57: a -nen word kept only for an elative.
    if (nothing_found(E) && E.Previous_Word_Class != 5 && Look(E, 0, "nen")) {
        if (in_list(Right_View(C.Received, 3), " sta st\xE4 ")) return Flow::Finished;
        Withdraw(E);
    }
    // Rule 58.
    Plural_Then(E, " ai \xE4i ", {1, "\xE4"}, {0, "nen"});
    return Flow::Go_On;
}

// Table B, rules 59 to 74.
Flow Rules_59_To_74(Engine& E) {
    KV_RUN(Run_Stem_Rows(E, Rows_59_To_62));
    // Rule 63.
    if (nothing_found(E)) DO(Look_Up_Finnish_Stem(E, 6, 0, ""));
    if (nothing_found(E)) DO(Look_Up_Finnish_Stem(E, 5, 0, ""));
    Class_Check(E);  // rule 64
    KV_RUN(Run_Stem_Row(E, Row_65));
    Class_Check(E);  // rule 66
    // Rule 67.
    if (nothing_found(E) && ends_one_of(W(E), " lu su ly sy du dy tu ty ")) Find_Verb_Stem(E, 0, "");
    // Rule 68.
    if (nothing_found(E) && ends_one_of(W(E), " dui dyi tui tyi lui lyi ")) {
        if (Look(E, 3, "tu")) E.Plural_Flag = 1;
        else Find_Verb_Stem(E, 1, "");
    }
    // Rule 69.
    if (nothing_found(E) && ends_one_of(W(E), " mi ma m\xE4 ") && Look(E, 2, "a")) Modifier_Participle(E);
    // Rule 70.
    if (nothing_found(E) && ends_one_of(W(E), " eimmi ") && Verb_Series(E, 4, {{5, "ut"}, {5, "yt"}}))
        Modifier_Participle(E);
    // Rule 71.
    if (nothing_found(E) && ends_one_of(W(E), " ee ei ") && Verb_Series(E, 4, {{2, "ut"}, {2, "yt"}}))
        E.Verb_Form_Code = 3;
    // Rule 72.
    if (nothing_found(E) && ends_one_of(W(E), " ava \xE4v\xE4 avi \xE4vi ") && Look(E, 2, "a")) {
        DO(Make_Ing_Form(E));
        E.Ing_Form_Flag = 0;
        E.Word_Class = 5;
    }
    // Rule 73.
    if (nothing_found(E) && ends_one_of(W(E), " ma m\xE4 ") && Verb_Series(E, 1, {{2, ""}})) E.Verb_Form_Code = 3;
    // Rule 74: a verbal noun in -mise-.
    if (nothing_found(E) && ends_one_of(W(E), " mise ")) {
        if (!Look(E, 4, "a")) Verb_Series(E, 1, {{4, ""}});
        if (E.Found_Flag > 0) {
            DO(Make_Ing_Form(E));
            E.Ing_Form_Flag = 0;
            E.Word_Class = 1;
        }
    }
    return Flow::Go_On;
}

}  // namespace

Flow Case_Ending_Last_Stems(Engine& E, Case_Ending_Call& C) {
    KV_RUN(Run_Stem_Rows(E, Rows_1_To_20));
    // Rule 21: "käsi" is plural, found or not.
    if (W(E) == "k\xE4si") E.Plural_Flag = 1;
    // Rule 22.
    Plural_Then(E, " ui ", {1, ""}, {1, "u"});
    KV_RUN(Run_Stem_Rows(E, Rows_23_To_43));
    KV_RUN(Rules_44_To_58(E, C));
    return Rules_59_To_74(E);
}

}  // namespace kv::analysis
