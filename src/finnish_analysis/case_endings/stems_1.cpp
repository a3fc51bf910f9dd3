// The case-ending translation, second list: the first stem-recovery rules,
// which look the cut word up again under the stem alternations (plural -i-,
// d/t, v/p, nn/nt, -nen, -s, participles, -hko).
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

using M = Match;

// Rules 1 to 4.
const Stem_Row Rows_1_To_4[] = {
    {.n = 1, .list = " ksi ", .look = {{{3, "s"}}}},
    {.n = 2, .list = " ei ", .look = {{{2, "i"}}}, .plural = 1},
    {.n = 3, .list = " iaa i\xE4\xE4 ", .look = {{{1, "s"}}}},
    {.n = 4, .list = " lle ", .look = {{{3, ""}}}, .pending = "to", .leave = true},
};

// Rules 6 to 17.
const Stem_Row Rows_6_To_17[] = {
    {.n = 6, .list = " pui ", .look = {{{2, "pu"}}}, .plural = 1},
    {.n = 7, .list = " kei ", .look = {{{3, "e"}}}, .plural = 1},
    {.n = 8, .list = " aa \xE4\xE4 ", .look = {{{1, "s"}}}},
    // Ours: the plural stem "velji-" of "veli" ("veljille", "veljien"), before
    // rule 9 takes its "ji" for the "-ija" nouns'.
    {.n = 9, .list = " lji ", .look = {{{3, "li"}}}, .plural = 1},
    {.n = 9, .list = " ji ", .look = {{{1, "a"}}}, .plural = 1},
    {.n = 10, .list = " da d\xE4 ", .look = {{{2, "ta"}}}},
    {.n = 11, .list = " aude \xE4yde ", .look = {{{2, "si"}}}},
    {.n = 12, .list = " me ", .look = {{{0, "n"}}}},
    {.n = 13, .list = " ti ", .look = {{{1, "ti"}}}},
    {.n = 14, .list = " ki ", .look = {{{1, "ki"}}}},
    {.n = 15, .list = " de ", .look = {{{3, "ksi"}, {2, "si"}, {2, "s"}}}},
    {.n = 16, .list = " du ", .look = {{{2, "tu"}}}},
    {.n = 17, .list = " dei ", .look = {{{3, "ti"}}}, .plural = 1},
};

// Rules 20 to 35.
const Stem_Row Rows_20_To_35[] = {
    {.n = 20, .list = " tee ", .look = {{{3, "de"}}}},
    {.n = 21, .list = " aa \xE4\xE4 ", .look = {{{1, "s"}}}},
    {.n = 22, .list = " kei ", .look = {{{3, "e"}}}},
    {.n = 23, .list = " lloi ll\xF6i ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 24, .list = " tetui tetyi ", .look = {{{4, "aa"}, {4, "ua"}}}, .verb_form = 3},
    {.n = 25, .list = " laise l\xE4ise ", .look = {{{2, "nen"}, {5, ""}}}},
    {.n = 26, .list = " oji ", .look = {{{1, "a"}}}, .plural = 1},
    {.n = 27, .list = " ei ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 28, .list = " ee ", .look = {{{1, ""}}}},
    {.n = 29, .list = " rki ", .look = {{{1, "ki"}}}},
    {.n = 30, .list = " tei ", .look = {{{2, "i"}}}, .plural = 1},
    {.n = 31, .list = " nei ", .look = {{{3, "ta"}}}, .plural = 1},
    {.n = 32, .list = " maisi m\xE4isi laisi l\xE4isi ", .look = {{{2, "nen"}}}, .plural = 1},
    {.n = 33, .list = " nkai nk\xE4i ", .look = {{{3, "gas"}}}, .plural = 1},
    {.n = 34, .list = " nnei nnei ", .look = {{{3, "ti"}}}, .plural = 1},
    {.n = 35, .list = " doi d\xF6i ", .look = {{{3, "to"}}}, .plural = 1},
};

// Rules 40 to 42.
const Stem_Row Rows_40_To_42[] = {
    {.n = 40, .list = " lukse luksi ", .look = {{{3, "s"}}}},  // plural by its last letter, below
    {.n = 41, .list = " lloi ll\xF6i ", .look = {{{3, "to"}}}, .plural = 1},
    {.n = 42, .list = " aisi \xE4isi ", .look = {{{2, "nen"}}}},
};

const Stem_Row Row_44 = {.n = 44, .list = " mmi ", .look = {{{2, "pi"}, {4, "empi"}}}, .plural = 1};
const Stem_Row Row_46 = {.n = 46, .list = " rroi rr\xF6i ", .look = {{{3, "ta"}}}, .plural = 1};

// Rules 48 to 74 (69 written out in its place).
const Stem_Row Rows_48_To_68[] = {
    {.n = 48, .list = " sada ", .match = M::Word, .look = {{{2, "ta"}}}},
    {.n = 49, .list = " puvu ", .match = M::Word, .look = {{{2, "ku"}}}},
    {.n = 50, .list = " uvi ", .look = {{{2, "pa"}}}, .plural = 1},
    {.n = 51, .list = " rajoi ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 52, .list = " leivi ", .match = M::Word, .look = {{{2, "p\xE4"}}}, .plural_always = true},
    {.n = 53, .list = " ngi ", .look = {{{2, "ki"}}}},
    {.n = 54, .list = " doi d\xF6i ", .look = {{{3, "ta"}}}, .plural = 1,
     .then = [](Engine& E) {
         E.Possessor_Pronoun = "their";
         E.Plural_Subject_Flag = 1;
     }},
    {.n = 55, .list = " orvoi ", .match = M::Word, .look = {{{3, "po"}}}, .plural = 1},
    {.n = 56, .list = " nnoi nn\xF6i ", .look = {{{3, "to"}}}, .plural = 1},
    {.n = 57, .list = " koi k\xF6i ", .look = {{{2, "ko"}, {2, "ka"}}}, .plural = 1},
    {.n = 58, .list = " ko k\xF6 ", .look = {{{1, "ko"}, {1, "ka"}}}},
    {.n = 59, .list = " hampai ", .match = M::Word, .look = {{{3, "mas"}}}, .plural_always = true},
    {.n = 60, .list = " tui ", .look = {{{2, "tu"}}}, .plural_always = true},
    {.n = 61, .list = " tei ", .look = {{{2, "ie"}}}, .plural = 1},
    {.n = 62, .list = " kse ", .look = {{{3, "s"}}}},
    {.n = 63, .list = " htei ", .look = {{{3, "de"}}}, .plural = 1},
    {.n = 64, .list = " hauda ", .match = M::Word, .look = {{{2, "ta"}}}},
    {.n = 65, .list = " rei ", .match = M::Word, .look = {{{2, "i"}}}, .plural = 1},
    {.n = 66, .list = " mati ", .match = M::Word, .look = {{{1, "ti"}}}},
    {.n = 67, .list = " haui ", .match = M::Word, .look = {{{2, "ku"}}}, .plural_always = true},
    {.n = 68, .list = " isoi ", .match = M::Word, .look = {{{1, ""}}}, .plural_always = true},
};

const Stem_Row Rows_70_To_74[] = {
    {.n = 70, .list = " gi ", .look = {{{2, "k\xE4"}}}, .plural = 1},
    {.n = 71, .list = " poi ", .look = {{{2, "po"}}}, .plural = 1},
    {.n = 72, .list = " nnoi nn\xF6i ", .look = {{{3, "ta"}}}, .plural = 1},
    {.n = 73, .list = " teoi ", .match = M::Word, .look = {{{2, "ko"}}}, .plural = 1},
    {.n = 74, .list = " nti ", .look = {{{1, "ti"}}}},
};

bool nothing_found(const Engine& E) { return E.Found_Flag <= 0; }
const Text& W(const Engine& E) { return E.Current_Word; }

// Rule 43: a participle used as an attribute.
Flow Rule_43(Engine& E) {
    if (!nothing_found(E) || !ends_one_of(W(E), " ee ei ")) return Flow::Go_On;
    DO(Look_Up_Finnish_Verb(E, 4, 2, "ut"));
    if (nothing_found(E)) DO(Look_Up_Finnish_Verb(E, 4, 2, "yt"));
    if (E.Found_Flag <= 0 || E.Word_Class != 3) return Flow::Go_On;
    E.Verb_Form_Code = 2;
    const Text token = E.token(E.Source_Index);
    const Text next = next_word(E);
    bool pair = false;
    for (const char* L : {" sta st\xE4 ", " ssa ss\xE4 ", " lle "})
        if (in_list(Right_View(token, 3), L) && in_list(Right_View(next, 3), L)) {
            pair = true;
            break;
        }
    if (last_code(E) == "01" && !E.Previous_Pending_Word.empty() && pair) {
        E.Pending_Word.clear();
        E.Verb_Form_Code = 3;
        return Flow::Finished;
    }
    DO(Make_English_Verb_Form(E));
    E.Verb_Form_Code = 0;
    E.Word_Class = 5;
    return Flow::Go_On;
}

// Ours: the plural stem in "-ei-" of an adjective or a pronoun in -ea/-e\xE4
// ("useiksi" usea, which the class check of rule 18 took back as a function
// word). Only an adjective or a pronoun is kept: a noun in -e takes its
// plural through rule 27 ("huoneissa"). The pronoun holds the case's own
// preposition in its slot, as the dictionary's forms of "moni" do
// ("monissa" in many): "for several weeks", not "several for weeks".
Flow Plural_Of_Ea_Word(Engine& E, const Case_Ending_Call& C) {
    if (!nothing_found(E) || Len(W(E)) < 4 || !ends_with(W(E), "ei") || !Look(E, 1, "a")) return Flow::Go_On;
    if (E.Word_Class != 5 && E.Word_Class != 9) {
        Withdraw(E);
        return Flow::Go_On;
    }
    if (E.Word_Class == 5) {
        E.Plural_Flag = 1;
        return Flow::Go_On;
    }
    const Text preposition = Column_Preposition(E, C.Column_Position);
    if (!preposition.empty()) DO(slot(E) = preposition + " " + slot(E));
    return Flow::Finished;
}

}  // namespace

Flow Case_Ending_First_Stems(Engine& E, Case_Ending_Call& C) {
    KV_RUN(Plural_Of_Ea_Word(E, C));
    KV_RUN(Run_Stem_Rows(E, Rows_1_To_4));
    // Rule 5: verbs only.
    if (nothing_found(E) && ends_one_of(W(E), " ee ") && Look(E, 2, "a")) {
        if (E.Word_Class != 3) Withdraw(E);
        if (E.Found_Flag > 0 && E.Word_Class == 3) E.Verb_Form_Code = 2;
    }
    KV_RUN(Run_Stem_Rows(E, Rows_6_To_17));
    // Rule 18: the class check, also of an earlier hit.
    if (nothing_found(E)) Look(E, 0, "");
    Class_Check(E);
    // Rule 19: the first "d" made "t" for one look-up.
    if (nothing_found(E) && InStr(W(E), "d") > 0) {
        const Text kept = E.Current_Word;
        E.Current_Word[static_cast<size_t>(InStr(kept, "d") - 1)] = 't';
        Look(E, 0, "");
        E.Current_Word = kept;
    }
    KV_RUN(Run_Stem_Rows(E, Rows_20_To_35));
    // Rule 36: adjectives in -hko/-hkö.
    if (nothing_found(E) && ends_one_of(W(E), " hko hk\xF6 ") && Look(E, 3, "")) {
        if (E.Word_Class == 5) {
            DO({
                Text& s = slot(E);
                if (Right_View(s, 1) == "y") s = Left(s, Len(s) - 1) + "ish";
                else s = "somewhat " + s;
            });
        }
        if (E.Found_Flag > 0 && E.Word_Class != 5) Withdraw(E);
    }
    // Rule 37.
    if (nothing_found(E) && ends_one_of(W(E), " eista eist\xE4 ") && E.Plural_Subject_Flag > 0) {
        DO(Look_Up_Finnish_Stem(E, 6, 3, ""));
        if (E.Found_Flag > 0 && E.Word_Class == 5 && last_code(E) == "01") Withdraw(E);
        if (E.Found_Flag > 0) {
            E.Pending_Word = "from";
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
    }
    // Rule 38.
    if (nothing_found(E) && ends_one_of(W(E), " nee nei ")) {
        Look(E, 2, "a");
        if (nothing_found(E)) DO(Look_Up_Finnish_Verb(E, 4, 3, "ut"));
        if (nothing_found(E)) DO(Look_Up_Finnish_Verb(E, 4, 3, "yt"));
        if (E.Found_Flag > 0) {
            E.Pending_Word = Column_Preposition(E, C.Column_Position);
            if (in_list(Right_View(E.token(E.Source_Index), 2), " na n\xE4 ")) E.Pending_Word = "as";
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
    }
    // Rule 39.
    if (nothing_found(E) && ends_one_of(W(E), " ee ") && Look(E, 0, "t")) {
        E.Pending_Word = Column_Preposition(E, C.Column_Position);
        return Flow::Finished;
    }
    // Rules 40 to 42.
    const bool before_40 = nothing_found(E);
    KV_RUN(Run_Stem_Rows(E, Rows_40_To_42));
    if (before_40 && E.Found_Flag > 0 && ends_one_of(W(E), " lukse luksi ") && last_is(W(E), "i")) E.Plural_Flag = 1;
    KV_RUN(Rule_43(E));
    KV_RUN(Run_Stem_Row(E, Row_44));
    // Rule 45: its own hit of a class above 5 taken back.
    if (nothing_found(E) && Look(E, 0, "") && E.Word_Class > 5) Withdraw(E);
    KV_RUN(Run_Stem_Row(E, Row_46));
    // Rule 47: "metre": "by".
    if (in_list(Right_View(C.Received, 3), " lla ll\xE4 ") && E.Found_Flag > 0 &&
        Right_View(E.Output_Slots.Get_Or(E.Output_Index, ""), 5) == "metre") {
        E.Pending_Word = "by";
        return Flow::Finished;
    }
    KV_RUN(Run_Stem_Rows(E, Rows_48_To_68));
    // Rule 69.
    if (nothing_found(E) && Right_View(W(E), 8) == "kohtaise" && !Look(E, 2, "nen") && Look(E, 8, "")) {
        DO(slot(E) += "-orientated");
    }
    KV_RUN(Run_Stem_Rows(E, Rows_70_To_74));
    return Flow::Go_On;
}

}  // namespace kv::analysis
