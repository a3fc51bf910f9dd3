// The English "be going to" (intention): the word-by-word "menossa" (on the
// way) after a form of "olla" becomes the Finnish verb of intention "aikoa"
// in the person and tense of the auxiliary.
#include "english_finnish/word_rules/word_rules.h"

namespace kv {

namespace {

struct Pair {
    const char* from;
    const char* to;
};

// Whole slots, tested in this order ("they" stands for the Finnish "he"
// until the sentence-level pass and the post-editing resolve it).
constexpr Pair Whole_Slots[] = {
    {"olen menossa", "aion"},
    {"olet menossa", "aiot"},
    {"olemme menossa", "aiomme"},
    {"he ovat menossa", "they aikovat"},
    {"h\xE4n on menossa", "h\xE4n aikoo"},
    {"se on menossa", "se aikoo"},
    {"on menossa", "aikoa"},
    {"olin menossa", "aikoin"},
    {"olit menossa", "aikoit"},
    {"olimme menossa", "aikoimme"},
    {"he olivat menossa", "they aikoivat"},
    {"h\xE4n oli menossa", "h\xE4n aikoi"},
    {"se oli menossa", "se aikoi"},
};

// Parts of a slot with other words before the auxiliary, replaced wherever
// they stand, in this order.
constexpr Pair Slot_Parts[] = {
    {" is menossa", " aikoa"},  {" are menossa", " aikoa"},  {" was menossa", " aikoi"},
    {" were menossa", " aikoi"}, {" on menossa", " aikoa"},  {" ovat menossa", " aikoa"},
    {" oli menossa", " aikoi"},  {" olivat menossa", " aikoi"},
};

// A bare auxiliary, whose subject stands in a slot of its own ("me",
// "naiset"), and the flags of its person and tense.
struct Bare_Auxiliary {
    const char* slot;
    long third_person;
    long past;
};
constexpr Bare_Auxiliary Bare_Auxiliaries[] = {
    {"on menossa", 1, 0},     {"is menossa", 1, 0},  {"ovat menossa", 0, 0},  {"are menossa", 0, 0},
    {"am menossa", 0, 0},     {"oli menossa", 0, 1}, {"was menossa", 0, 1},   {"olivat menossa", 0, 1},
    {"were menossa", 0, 1},
};

// "be going to" and a place: whole slots with their pronoun, and bare
// auxiliaries with the flags of their person and tense, as above.
constexpr Pair Place_Slots[] = {
    {"he ovat menossa", "they menev\xE4t"}, {"h\xE4n on menossa", "h\xE4n menee"},
    {"se on menossa", "se menee"},          {"he olivat menossa", "they meniv\xE4t"},
    {"h\xE4n oli menossa", "h\xE4n meni"},   {"se oli menossa", "se meni"},
};
constexpr Bare_Auxiliary Place_Auxiliaries[] = {
    {"on menossa", 1, 0},     {"is menossa", 1, 0},   {"ovat menossa", 0, 0},   {"are menossa", 0, 0},
    {"am menossa", 0, 0},     {"olen menossa", 0, 0}, {"olet menossa", 0, 0},   {"olemme menossa", 0, 0},
    {"olette menossa", 0, 0}, {"oli menossa", 0, 1},  {"was menossa", 0, 1},    {"olivat menossa", 0, 1},
    {"were menossa", 0, 1},   {"olin menossa", 0, 1}, {"olit menossa", 0, 1},   {"olimme menossa", 0, 1},
    {"olitte menossa", 0, 1},
};

}  // namespace

void Translate_Going_To(Engine& E) {
    // After a bare auxiliary "aikoa" stays a verb, and the sentence pass
    // gives it its subject's person and tense ("me aiomme", "naiset
    // aikovat"), as to any verb.
    if (E.Output_Slots.Has(E.Output_Index)) {
        for (const Bare_Auxiliary& b : Bare_Auxiliaries) {
            if (E.slot(E.Output_Index) != b.slot) continue;
            E.slot(E.Output_Index) = "aikoa";
            if (b.third_person) E.Plural_Flag = 1;
            if (b.past) E.Verb_Form_Code = 1;
            E.Word_Class = 3;
            return;
        }
    }
    if (E.Output_Slots.Has(E.Output_Index)) {
        Text& slot = E.slot(E.Output_Index);
        for (const Pair& p : Whole_Slots)
            if (slot == p.from) slot = p.to;
        for (const Pair& p : Slot_Parts) slot = Replace(slot, p.from, p.to);
    }
    E.Word_Class = 8;
}

// Rule B65a. "be going to" and a place ("We are going to school"): the simple
// tense of "menn\xE4", whose "to" the sentence pass makes the illative of a
// verb of going ("Menemme kouluun", "He menev\xE4t kirkkoon", "Menimme
// kauppaan"), not "menossa" with the allative of a bare "to".
void Going_To_A_Place(Engine& E) {
    // (Not the English preposition "on" left as it stands, "planning on
    // going to the beach": the source stands on "going".)
    if (!E.Output_Slots.Has(E.Output_Index) || LCase(word_rules::src(E, -2)) == "on") return;
    Text& slot = E.slot(E.Output_Index);
    for (const Bare_Auxiliary& b : Place_Auxiliaries) {
        if (slot != b.slot) continue;
        slot = "menn\xE4";
        if (b.third_person) E.Plural_Flag = 1;
        if (b.past) E.Verb_Form_Code = 1;
        E.Word_Class = 3;
        return;
    }
    for (const Pair& p : Place_Slots) {
        if (slot != p.from) continue;
        slot = p.to;
        E.Word_Class = 3;
        return;
    }
}

}  // namespace kv
