// The verbal noun that opens the sentence as its subject, with its object
// after it ("Learning languages takes time."): the object's group goes
// before it in the genitive ("Kielten oppiminen vie aikaa", "Muiden
// auttaminen on t\xE4rke\xE4\xE4"); a group opened by a possessive keeps its
// words, whose suffixed noun reads the same in the genitive ("Huoneeni
// siivoaminen").
#include <vector>

#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// Words of the object group whose genitive the forms do not give.
struct Genitive_Row {
    const char* word;
    const char* genitive;
};
constexpr Genitive_Row Group_Genitives[] = {{"muut", "muiden"}, {"toiset", "toisten"}};

}  // namespace

void Verbal_Noun_Subject_Rule(Engine& E) {
    // (The look-up marks the verbal noun "vs", in the first slot.)
    if (!WHEN(all(E.mark_at(1) == "vs", E.slot(2) == " "))) return;
    const long end = pass_end(E);
    // The group: a possessive, modifiers and nouns up to the head noun (a
    // noun followed by another noun takes it as its head).
    long head = 0;
    bool possessive = false;
    for (long q = 3; q <= end; q += 2) {
        if (!WHEN(E.slot(q - 1) == " ")) break;
        Text code;
        DO(code = E.code_at(q));
        if (all(q == 3, code == "98")) {
            possessive = true;
            continue;
        }
        if (!in_list(code, " 01 02 05 ")) break;
        head = q;
        if (code != "05" && (q + 2 > end || !WHEN(all(E.slot(q + 1) == " ", in_list(E.code_at(q + 2), " 01 02 ")))))
            break;
    }
    if (head == 0) return;
    const bool plural = WHEN(E.mark_at(head) == "pl");
    std::vector<Text> slots, codes, marks;
    for (long q = 3; q <= head; q += 2) {
        Text word;
        DO(word = E.slot(q));
        Text code;
        DO(code = E.code_at(q));
        if (!possessive && in_list(code, " 01 02 05 ")) {
            bool listed = false;
            for (const Genitive_Row& row : Group_Genitives) {
                if (LCase(word) != row.word) continue;
                word = row.genitive;
                listed = true;
            }
            if (!listed) {
                build(E, Nominal_Word, q);
                take_form(E, q, plural ? 2 : 1);
                DO(word = E.slot(q));
            }
            code = "88";
        }
        slots.push_back(word);
        codes.push_back(code);
        Text mark;
        DO(mark = E.mark_at(q));
        marks.push_back(possessive ? mark : Text("  "));
    }
    Text noun;
    DO(noun = LCase(E.slot(1)));
    slots.push_back(noun);
    codes.push_back("88");
    marks.push_back("  ");
    for (size_t k = 0; k < slots.size(); ++k) {
        const long q = 1 + 2 * static_cast<long>(k);
        DO(E.slot(q) = slots[k]);
        DO(E.set_code_at(q, codes[k]));
        DO(E.set_mark_at(q, marks[k]));
    }
}

}  // namespace kv::sentence_pass
