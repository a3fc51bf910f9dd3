// Clock times with "am" and "pm", day ordinals, numbers with digits at both
// ends, and ages. The clock-time and ordinal rules finish their expression
// themselves (its slot, the separator after it and its class code) and make
// the following source word the current word.
#include <cmath>
#include <cstdio>

#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

bool digit(const Text& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

// A value as the rules write a number: no leading blank, a decimal point and
// fraction digits only when the value is not whole.
Text Number_Text(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return Str_Of(static_cast<long>(v));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// Steps 1 to 6 of rules 2 and 3: "at" before the time is dropped, the time
// is placed with its separator and code, and `words` source words are
// consumed.
void Clock_Time(Engine& E, bool pm, const Text& separator, long words) {
    if (all(E.Output_Index > 1, sl(E, E.Output_Index - 1) == "at")) {
        DO(E.slot(E.Output_Index - 1) = "");
        if (Len(E.Class_Codes) >= 2) E.set_code_at(Len(E.Class_Codes) - 1, "99");
    }
    const double hour = Val(E.Current_Word) + (pm ? 12 : 0);
    // A time that ends the sentence has no word to hand over to: it is the
    // word's own slot, found.
    if (E.Source_Index + words > E.Source_Count) {
        if (!Place(E, "kello " + Number_Text(hour), 1)) return;
        if (words > 2) E.Source_Index += words - 2;
        return;
    }
    if (!E.Output_Slots.Has(E.Output_Index + 2)) return;
    E.Output_Index += 1;
    E.slot(E.Output_Index) = "kello " + Number_Text(hour);
    E.Output_Index += 1;
    E.slot(E.Output_Index) = separator;
    E.Class_Codes += "01";
    E.Source_Index += words;
    E.Current_Word = LCase(tk(E));
}

}  // namespace

namespace english_analysis {

bool Translate_Number_Time(Engine& E) {
    const Text& w = E.Current_Word;
    const bool one_word = all(in_list(Right(w, 2), " pm am "), Len(w) > 2);
    const bool two_words = all(in_list(tk(E, 2), " pm am "), tk(E, 1) == " ", has_word(E));
    if (!any(one_word, two_words)) return false;
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return false;
    const bool pm = one_word ? Right(w, 2) == "pm" : tk(E, 2) == "pm";
    if (all(E.Output_Index > 1, sl(E, E.Output_Index - 1) == "at")) {
        DO(E.slot(E.Output_Index - 1) = "");
        if (Len(E.Class_Codes) >= 2) E.set_code_at(Len(E.Class_Codes) - 1, "99");
    }
    Place(E, "kello " + Number_Text(Val(w) + (pm ? 12 : 0)), 1);
    if (!one_word) E.Source_Index += 2;
    return true;
}

}  // namespace english_analysis

void Translate_Time_And_Age(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 1.
    {
        const Text t = Trim(w);
        if (all(digit(Left(t, 1)), digit(Right(t, 1)))) {
            Place(E, w, 2);
            return;
        }
    }
    // Rule 2.
    if (in_list(Right(w, 2), " pm am ")) {
        Clock_Time(E, Right(w, 2) == "pm", tk(E, 1), 2);
        return;
    }
    // Rule 3.
    if (all(in_list(tk(E, 2), " pm am "), has_word(E))) {
        Clock_Time(E, tk(E, 2) == "pm", tk(E, 3), 4);
        return;
    }
    // Rule 4.
    if (in_list(Right(w, 2), " st nd rd th ")) {
        if (E.Source_Index + 2 > E.Source_Count) {
            Place(E, Left(w, Len(w) - 2) + " p\xE4iv\xE4", 1);
            return;
        }
        if (!E.Output_Slots.Has(E.Output_Index + 4)) return;
        E.Output_Index += 1;
        E.slot(E.Output_Index) = Left(w, Len(w) - 2) + " p\xE4iv\xE4";
        E.Output_Index += 1;
        E.slot(E.Output_Index) = tk(E, 1);
        E.Class_Codes += "01";
        E.Source_Index += 2;
        E.Current_Word = LCase(tk(E));
        if (E.Current_Word == "of") {
            E.Output_Index += 1;
            E.slot(E.Output_Index) = "of";
            E.Output_Index += 1;
            E.slot(E.Output_Index) = tk(E, 1);
            E.Class_Codes += "91";
            E.Source_Index += 2;
            E.Current_Word = LCase(tk(E));
        }
        return;
    }
    // Rule 5.
    const bool plural = ends_with(w, "-year-olds");
    if (any(ends_with(w, "-year-old"), plural)) {
        Place(E, Left(w, InStr(w, "-") - 1) + " vuotias", 1);
        if (plural) E.Plural_Flag = 1;
    }
}

}  // namespace kv
