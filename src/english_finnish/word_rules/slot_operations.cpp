// The recurring slot operations of the English-to-Finnish per-word rules.
// Each keeps Class_Codes in step with the slots: a join cuts the joined
// word's code, an opened slot appends the code of the word it finishes.
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv::word_rules {

// Helpers that edit the current word's slot and its neighbours through state shared in the engine.
// Words sit two slots apart with a separator between them, and each finished word has a
// two-character code in Class_Codes, so moving Output_Index by two goes with adding or cutting one
// code. The case-form helpers pass results through the engine too: Make_Forms must run on a word
// before Stem or Harmony_Suffix reads them.
void Absorb_Particle_Codes(Engine& E, bool every) {
    Text& codes = E.Class_Codes;
    for (long q = find_code(codes, "08"); q > 0; q = find_code(codes, "08", q + 2)) {
        // Only the first digit changes, so "0108" becomes "0188" and later codes keep their
        // positions.
        codes[static_cast<size_t>(q - 1)] = '8';
        if (!every) return;
    }
}

void Join_Previous_Slot(Engine& E, std::string_view separator) {
    // A first word has no slot before it to join.
    if (E.Output_Index <= 2) return;
    // The slot between the two words is not copied; the separator argument stands in for it.
    DO(E.slot(E.Output_Index - 2) += Text(separator) + E.slot(E.Output_Index));
    E.Output_Index -= 2;
    Cut_Last_Code(E);
}

void Capitalise_Slot(Engine& E, long i) {
    if (i < 0) i = E.Output_Index;
    DO({
        Text& s = E.slot(i);
        Mid_Set(s, 1, 1, UCase(Left(s, 1)));
    });
}

Text Harmony_Suffix(const Engine& E, const Harmony& h) {
    const Text row = Row(E, h.row);
    return !row.empty() && row.back() == h.letter ? Text(h.back) : Text(h.front);
}

bool Make_Forms(Engine& E, long kind, long i) {
    if (!E.Output_Slots.Has(i) || i < 1) return false;
    DO(Make_Finnish_Case_Forms(E, kind, E.slot(i)));
    return true;
}

Text Stem(const Engine& E, long i) {
    const Text w = sl(E, i);
    return Left(w, Len(w) - E.Case_Form_Cut);
}

void Rebuild_From_Case_Form(Engine& E, long kind, long target, long row, const Text& suffix,
                            const Harmony* harmony, const Text& rest) {
    if (!Make_Forms(E, kind, target)) return;
    // A given harmony takes precedence, and suffix is then ignored.
    const Text ending = harmony ? Harmony_Suffix(E, *harmony) : suffix;
    DO(E.slot(target) = Stem(E, target) + Row(E, row) + ending + rest);
}

void Open_Following_Slot(Engine& E, std::string_view code, const Text& word, long word_class) {
    if (!E.Output_Slots.Has(E.Output_Index + 2)) return;
    // This code belongs to the word being left; the new word's is added when it finishes.
    E.Class_Codes += code;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = " ";
    E.Output_Index += 1;
    E.slot(E.Output_Index) = word;
    E.Word_Class = word_class;
}

void Put_Preposition_Before(Engine& E, const Text& preposition) {
    if (!E.Output_Slots.Has(E.Output_Index + 2) || E.Output_Index < 1) return;
    // Saved first, because the preposition overwrites this slot.
    const Text word = cur(E);
    E.slot(E.Output_Index) = preposition;
    E.Class_Codes += "90";
    E.Output_Index += 1;
    E.slot(E.Output_Index) = " ";
    E.Output_Index += 1;
    E.slot(E.Output_Index) = word;
}

Text Split_Off_Tail(Engine& E, long i) {
    const Text s = sl(E, i);
    const long blank = InStr(s, " ");
    if (blank == 0) return Text();
    DO(E.slot(i) = Left(s, blank - 1));
    // The tail keeps its leading blank: "talon takana" leaves "talon" and returns " takana".
    return Mid(s, blank);
}

}  // namespace kv::word_rules
