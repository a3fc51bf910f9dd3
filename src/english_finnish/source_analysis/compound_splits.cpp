// Rules C16 to C32 of the compound analysis: the word split at its hyphens
// in several ways, in a fixed order; the last rule translates the word part
// by part and always gives it a result.
#include "english_finnish/source_analysis/rules.h"

namespace kv::english_analysis {

namespace {

// Rule C16a: short first parts and their renderings, in aligned columns.
constexpr const char* Prefix_Parts = " ex us pre pro pc eu uk yk ey ";
constexpr const char* Prefix_Renderings = " ex US esi pro pc EU UK YK eu ";

bool digit(const Text& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool digits_at_both_ends(const Text& w) { return all(digit(Left(w, 1)), digit(Right(w, 1))); }

// The part before the first hyphen at p, and the rest after it.
Text first_part(const Text& w, long p) { return p > 0 ? Left(w, p - 1) : Text(); }
Text rest_part(const Text& w, long p) { return Mid(w, p + 1); }

// Joins the hit in slot Output_Index to the slot before it with `joint`.
void Join_To_Previous(Engine& E, const char* joint) {
    DO(E.slot(E.Output_Index - 1) += joint + E.slot(E.Output_Index));
    E.Output_Index -= 1;
}

// Rule C32: every part in the result, translated when it is found and as
// written when it is not, joined by hyphens. The parts are taken from a copy
// of the token, and each part uses the one slot after the result slot.
void Part_By_Part(Engine& E, Compound& C) {
    if (!E.Output_Slots.Has(E.Output_Index + 2)) return;
    Text acc;
    E.Output_Index += 1;
    const long result = E.Output_Index;
    Text rest = tk(E) + "-";
    long genitive = 0;
    long p = 0;
    for (long guard = Len(rest); guard > 0; --guard) {
        E.Output_Index = result;
        E.Found_Flag = 0;
        p = InStr(rest, "-");
        if (p == 0) break;
        Text part = LCase(Left(rest, p - 1));
        E.Current_Word = part == "us" ? Text("united states") : part;
        Look_With_Form_Analysis(E);
        if (all(E.Found_Flag > 0, E.Word_Class == 3, E.Verb_Form_Code == 1)) E.Verb_Form_Code = 3;
        genitive = E.Genitive_Flags.Get_Or(E.Output_Index, 0);
        if (E.Found_Flag == 0) {
            E.Output_Index += 1;
            DO(E.slot(E.Output_Index) = Left(rest, p - 1));
        }
        acc += "-" + sl(E, E.Output_Index);
        DO(E.slot(E.Output_Index) = "");
        rest = Mid(rest, p + 1);
        E.Yield();
        if (Len(rest) < 2) break;
    }
    E.Output_Index = result;
    DO(E.slot(result) = Mid(acc, 2));
    DO(E.flag(result) = genitive);
    E.Found_Flag = 1;
    (void)C;
}

}  // namespace

// The joint of a compound of two nouns, or of a noun and "vapaa" (-free):
// Finnish writes such a compound as one word ("t\xE4htip\xF6ly",
// "kes\xE4aika", "virhevapaa"), with a hyphen only where the first part
// ends in the vowel that begins the second ("linja-auto"). A modifier before
// a noun or a modifier, written small in letters alone, is a Finnish word of
// its own ("kymmenen nopeus", "sinert\xE4v\xE4 musta"): Finnish joins no
// modifier to its word by a hyphen. Other parts (a verb, a verb form), and parts with a capital, a
// digit or a blank, keep the hyphen of the source.
const char* Finnish_Compound_Joint(const Text& first, long first_class, const Text& second, long second_class) {
    auto plain_word = [](const Text& t) {
        if (Len(t) < 2) return false;
        for (char c : t)
            if (!((c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5')) return false;
        return true;
    };
    if (!plain_word(first) || !plain_word(second)) return "-";
    if (first_class != 1 || !(second_class == 1 || second == "vapaa")) return first_class == 5 && (second_class == 1 || second_class == 5) ? " " : "-";
    const char end = first.back();
    if (end == second.front() && InStr("aeiouy\xE4\xF6", Text(1, end)) > 0) return "-";
    return "";
}

Flow Compound_Split_Rules(Engine& E, Compound& C) {
    Text& w = E.Current_Word;
    auto slot = [&]() -> Text& { return E.slot(E.Output_Index); };

    // C16.
    {
        const long p = InStr(w, "-");
        if (all(p > 1, p < Len(w))) {
            const Text word = w;
            const Text first = first_part(w, p);
            const Text rest = rest_part(w, p);
            // C16a.
            Text rendering;
            if (column_value(first, Prefix_Parts, Prefix_Renderings, rendering)) {
                w = rest;
                if (Look_With_Form_Analysis(E)) {
                    DO(slot() = rendering + "-" + slot());
                    return Flow::Finished;
                }
                w = word;
            }
            // C16b.
            const Text first_written = Left(tk(E), p - 1);
            if (all(E.Output_Index > 1, Val(first) == 0, !first_written.empty(), first_written == UCase(first_written))) {
                DO(E.slot(E.Output_Index - 1) += " " + first_written);
                w = LCase(rest);
                DO(E.token(E.Source_Index) = w);
                Look(E, 0);
                return Flow::Finished;
            }
            // C16c.
            w = first;
            if (Look(E, 0)) {
                const long first_class = E.Word_Class;
                w = rest_part(C.Kept_Word, p);
                if (Look_With_Form_Analysis(E)) {
                    // A "-free" tail is the adjective "vapaa" ("sugar-free" sokeriton
                    // aside), never the verb "vapauttaa".
                    if (LCase(w) == "free") {
                        DO(slot() = "vapaa");
                        E.Word_Class = 5;
                    }
                    Join_To_Previous(E, Finnish_Compound_Joint(E.slot(E.Output_Index - 1), first_class,
                                                               E.slot(E.Output_Index), E.Word_Class));
                } else {
                    E.Output_Index -= 1;
                    E.Found_Flag = 0;
                }
                return Flow::Finished;
            }
            w = LCase(tk(E));
        }
    }
    // C17.
    {
        const long p = InStr(w, "-");
        if (all(p > 0, Val(first_part(w, p)) != 0, Val(rest_part(w, p)) != 0)) {
            Place(E, w, 1);
            return Flow::Finished;
        }
    }
    // C18.
    C.Kept_Word = w;
    if (all(ends_with(w, "-floor"), Len(w) > 6) && Val(Left(w, Len(w) - 6)) != 0) {
        Text t = Left(w, Len(w) - 6);
        if (ends_with(t, "th")) t = Left(t, Len(t) - 2);
        Place(E, t + " kerros", 1);
        return Flow::Finished;
    }
    // C19.
    {
        const long p = InStr(w, "-");
        if (Look(E, 0)) return Flow::Finished;
        if (p > 0) {
            Mid_Set(w, p, 1, " ");
            if (Look(E, 0)) return Flow::Finished;
        }
    }
    // C20.
    w = C.Kept_Word + "-";
    long p = 0;
    {
        Text acc;
        Text marker;
        for (long guard = Len(w) + 1; guard > 0; --guard) {
            marker = "0";
            p = InStr(w, "-");
            if (p > 0) {
                const Text remainder = rest_part(w, p);
                w = first_part(w, p);
                if (w == "us") Place(E, "US", 2);
                else if (!Look(E, 0)) break;
                marker = "1";
                acc += sl(E, E.Output_Index) + "-";
                Undo(E);
                w = remainder;
            }
            if (any(p == 0, is_blank(w))) break;
        }
        E.Look_Up_Record = marker;
        if (marker == "1") {
            Put(E, Left(acc, Len(acc) - 1));
            return Flow::Finished;
        }
        w = C.Kept_Word;
    }
    // C21.
    if (all(p > 0, Val(first_part(w, p)) != 0, rest_part(w, p) == "bit")) {
        Place(E, w, 2);
        return Flow::Finished;
    }
    // C22.
    if (all(p > 0, Val(first_part(w, p)) != 0) && E.Output_Slots.Has(E.Output_Index + 2)) {
        const Text token_as_written = tk(E);
        E.Output_Index += 1;
        slot() = first_part(w, p);
        w = rest_part(w, p);
        DO(E.token(E.Source_Index) = w);
        if (Look_With_Form_Analysis(E)) {
            DO(E.slot(E.Output_Index - 1) += "-" + slot());
            E.Output_Index -= 1;
            return Flow::Finished;
        }
        // A rest not found gives the number's slot back, and the word goes on
        // whole to the rules below (clock times, digit pairs, part by part).
        E.Output_Index -= 1;
        w = C.Kept_Word;
        DO(E.token(E.Source_Index) = token_as_written);
    }
    // C23.
    w = w + " " + LCase(tk(E, 2));
    if (Look(E, 0)) {
        if (has_word(E)) E.Source_Index += 2;
        return Flow::Finished;
    }
    // C24.
    w = C.Kept_Word;
    if (Look(E, 0)) return Flow::Finished;
    // C25.
    if (Val(w) != 0) {
        DO(Translate_Time_And_Age(E));
        if (E.Found_Flag > 0) return Flow::Finished;
    }
    // C26.
    if (digits_at_both_ends(w)) {
        Place(E, tk(E), 5);
        return Flow::Finished;
    }
    // C27.
    {
        const long q = InStr(w, "-");
        if (all(q > 0, q < Len(w))) {
            if (Look_With_Form_Analysis(E)) return Flow::Finished;
            const Text second = rest_part(w, q);
            w = first_part(w, q);
            if (Look(E, 0)) {
                w = second;
                if (second == "minute") {
                    DO(slot() += " minuutti");
                    E.Word_Class = 1;
                    E.Found_Flag = 1;
                    return Flow::Finished;
                }
                if (Look_With_Form_Analysis(E)) {
                    const Text s = slot();
                    const long b = InStr(s, " ");
                    if (b > 0 && InStr(E.Preposition_Columns, " " + Left(s, b)) > 0) {
                        E.Pending_Word = Left(s, b - 1);
                        slot() = Mid(s, b + 1);
                    }
                    E.Output_Index -= 1;
                    DO(slot() += "-" + E.slot(E.Output_Index + 1));
                    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
                    return Flow::Finished;
                }
                DO(slot() += "-" + Mid(tk(E), q + 1));
                E.Word_Class = 1;
                E.Found_Flag = 1;
                return Flow::Finished;
            }
            w = second;
            if (!Look_With_Form_Analysis(E) && Val(second) != 0) Place(E, second, 2);
            if (E.Found_Flag > 0) {
                DO(slot() = Left(tk(E), q) + slot());
                return Flow::Finished;
            }
        }
    }
    // C28.
    w = C.Kept_Word;
    {
        const long q = InStr(w, "-");
        if (q > 0) {
            const Text second = rest_part(w, q);
            w = first_part(w, q);
            if (Look(E, 0)) {
                w = second;
                if (Look(E, 0)) {
                    Join_To_Previous(E, " ");
                    return Flow::Finished;
                }
                E.Found_Flag = 0;
                E.Output_Index -= 1;
            }
        }
    }
    // C29.
    w = C.Kept_Word;
    if (digits_at_both_ends(w)) {
        Place(E, w, 2);
        return Flow::Finished;
    }
    // C30.
    {
        const long q = InStr(w, "-");
        if (q > 0) {
            w = rest_part(C.Kept_Word, q);
            if (Look_With_Form_Analysis(E)) {
                DO(slot() = Left(tk(E), q) + slot());
                return Flow::Finished;
            }
        }
    }
    // C31.
    w = C.Kept_Word;
    {
        const long q = InStr(w, "-");
        if (q > 0) {
            const Text first = first_part(w, q);
            w = first;
            if (!Look(E, 0) && Val(first) > 0) Place(E, first, 2);
            if (E.Found_Flag > 0) {
                E.Found_Flag = 0;
                w = rest_part(C.Kept_Word, q);
                if (Look_With_Form_Analysis(E)) {
                    Join_To_Previous(E, "-");
                    return Flow::Finished;
                }
                E.Found_Flag = 0;
                E.Output_Index -= 1;
            }
        }
    }
    // C32.
    w = C.Kept_Word;
    if (InStr(w, "-") == 0) return Flow::Finished;
    Part_By_Part(E, C);
    return Flow::Finished;
}

}  // namespace kv::english_analysis
