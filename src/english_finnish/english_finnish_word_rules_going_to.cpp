// The English "be going to" (intention): the word-by-word "menossa" (on the
// way) after a form of "olla" becomes the Finnish verb of intention "aikoa"
// in the person and tense of the auxiliary.
#include "english_finnish/english_finnish_word_rules.h"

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

}  // namespace

void Translate_Going_To(Engine& E) {
    if (E.Output_Slots.Has(E.Output_Index)) {
        Text& slot = E.slot(E.Output_Index);
        for (const Pair& p : Whole_Slots)
            if (slot == p.from) slot = p.to;
        for (const Pair& p : Slot_Parts) slot = Replace(slot, p.from, p.to);
    }
    E.Word_Class = 8;
}

}  // namespace kv
