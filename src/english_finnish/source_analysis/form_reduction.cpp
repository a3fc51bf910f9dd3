// The reduction of an English word form for look-up: an ordered list of
// rules, each of which recognises an ending or a prefix, cuts the word down,
// looks the rest up and, on success, records what the cut-off part meant, in
// the per-word flags or as Finnish words placed next to the translation. The
// first rule that finds the word ends the procedure.
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv {

using namespace english_analysis;

namespace {

// Rules 16 and 17: the translation in the slot and "mainen" in its vowel
// harmony, an adjective.
void Like_Adjective(Engine& E) {
    E.Scratch_Text = "mainen";
    long slot = E.Output_Index;
    long kind = 1;
    DO(Inflect_Nen_Word(E, slot, E.Scratch_Text, kind));
    DO(E.slot(E.Output_Index) += E.Scratch_Text);
    E.Scratch_Text.clear();
    E.Word_Class = 5;
}

// Rules 25.2 and 25.3: a negating prefix of the source token, cut from the
// word ("ei " in front of the rest's translation). A word not longer than
// the cut is looked up as it is.
bool Negated_Rest(Engine& E, long cut, const Text& saved) {
    if (Len(E.Current_Word) > cut) E.Current_Word = Mid(E.Current_Word, cut + 1);
    if (Look(E, 0)) {
        DO(E.slot(E.Output_Index) = "ei " + E.slot(E.Output_Index));
        return true;
    }
    E.Current_Word = saved;
    return false;
}

// Rules 35 to 37: a prefix cut off; the rest looked up.
bool Rest_After(Engine& E, long prefix) {
    E.Current_Word = Mid(E.Current_Word, prefix + 1);
    return Look(E, 0);
}

}  // namespace

void Analyse_English_Form(Engine& E) {
    // Rule 1. (A word that a rule before has already placed is left as it
    // stands: a second slot would give the one word two translations.)
    if (E.Current_Word.empty()) return;
    if (E.Found_Flag > 0) return;
    const Text entry_word = E.Current_Word;
    auto ends = [&](std::string_view e) { return ends_with(E.Current_Word, e); };
    auto begins = [&](std::string_view b) { return begins_with(E.Current_Word, b); };
    auto slot = [&]() -> Text& { return E.slot(E.Output_Index); };

    // Rule 2.
    if (in_list(E.Current_Word, E.Preposition_Columns)) {
        Place(E, E.Current_Word, 90);
        return;
    }
    // Rule 3.
    if (ends("ing")) {
        Ask(E, Request::Verb);
        Look(E, 3);
        if (E.Found_Flag > 0 && E.Word_Class == 3) {
            E.Ing_Form_Flag = 1;
            return;
        }
        Undo(E);
        Look(E, 3, "e");
        if (E.Found_Flag > 0 && E.Word_Class == 3) {
            E.Ing_Form_Flag = 1;
            return;
        }
        Undo(E);
        // "-ying" of a verb in "-ie" ("lying" lie).
        if (ends("ying")) {
            Look(E, 4, "ie");
            if (E.Found_Flag > 0 && E.Word_Class == 3) {
                E.Ing_Form_Flag = 1;
                return;
            }
            Undo(E);
        }
        E.Verb_Sense_Request = 0;
    }
    // Rule 4.
    if (all(Right(E.Class_Codes, 4) == "0501", ends("s"), LCase(sl(E, E.Output_Index - 3)) == "t\xE4m\xE4")) {
        E.Verb_Sense_Request = 1;
        Look(E, 1);
        Undo_Unless_Verb(E);
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return;
        }
        E.Verb_Sense_Request = 0;
    }
    // Rule 5.
    if (ends("ves")) {
        E.Noun_Sense_Request = 1;
        if (Look(E, 3, "f")) {
            E.Plural_Flag = 1;
            return;
        }
        E.Noun_Sense_Request = 0;
    }
    // Rule 6. A word not found comes back as it came in.
    if (ends("ed")) {
        auto ask = [&] {
            E.Verb_Sense_Request = 1;
            E.Noun_Sense_Request = 0;
            E.Verb_Form_Code = 1;
        };
        ask();
        DO(Reduce_English_Word(E));
        if (E.Found_Flag > 0) return;
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
        Look(E, 0);
        Undo_Unless_Verb(E);
        ask();
        if (E.Found_Flag == 0) {
            E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
            Look(E, 0);
        }
        if (all(E.Found_Flag > 0, E.Word_Class != 3)) {
            Undo(E);
            E.Verb_Form_Code = 0;
            E.Current_Word = entry_word;
        }
        if (E.Found_Flag > 0) {
            E.Verb_Form_Code = 1;
            return;
        }
        E.Verb_Sense_Request = 0;
        E.Current_Word = entry_word;
    }
    // Rule 7.
    E.Yield();
    E.Want_Verb_Sense = 0;
    E.Want_Noun_Sense = 0;
    const Text saved = E.Current_Word;

    // Rule 8. When "without" is not found, the stem's hit is given back and
    // the rules go on.
    if (ends("less") && Look(E, 4)) {
        E.Current_Word = "without";
        if (Look(E, 0)) {
            DO(E.slot(E.Output_Index - 1) = slot() + " " + E.slot(E.Output_Index - 1));
            E.Output_Index -= 1;
            return;
        }
        E.Found_Flag = 1;
        Undo(E);
        E.Current_Word = saved;
    }
    // Rule 9.
    if (ends("s")) {
        E.Plural_Flag = 1;
        if (Look(E, 1)) return;
        E.Plural_Flag = 0;
    }
    // Rule 10.
    if (ends("s'")) {
        E.Plural_Flag = 1;
        if (!Look(E, 1) && !Look(E, 2)) DO(Reduce_Plural_Form(E));
        if (E.Found_Flag > 0) {
            if (all(E.Output_Index > 3, Trim(sl(E, E.Output_Index - 3)) == "'")) return;
            DO(E.flag(E.Output_Index) = 1);
            E.Word_Class = 71;
            return;
        }
    }
    // Rule 11.
    if (all(ends("s"), tk(E, 1) == "' ")) {
        DO(E.flag(E.Output_Index + 1) = 1);
        DO(E.token(E.Source_Index + 1) = " ");
    }
    // Rule 12.
    if (all(InStr(E.Current_Word, " ") == 0, ends("'s"))) {
        DO(E.flag(E.Output_Index + 1) = 1);
        Look(E, 2);
        if (all(E.Found_Flag == 0, ends("en's")) && Look(E, 4, "an")) E.Plural_Flag = 1;
        // ("people's": the genitive of the plural "ihmiset", as the lexicon
        // gave it before "people" became the plural of "person".)
        if (all(E.Found_Flag == 0, E.Current_Word == "people's")) {
            Place(E, "ihmiset", 1);
            E.Headword = "people";
        }
        if (E.Found_Flag > 0) return;
    }
    // Rule 13.
    if (E.Current_Word == "does" && Look(E, 2)) return;
    // Rule 14.
    if (E.Current_Word == "found" && Look(E, 4, "ind")) {
        E.Verb_Form_Code = 1;
        return;
    }
    // Rule 15.
    if (begins("over")) {
        const Text before = E.Current_Word;
        E.Current_Word = Mid(E.Current_Word, 5);
        if (Look(E, 0)) {
            DO(slot() = "yli-" + slot());
            return;
        }
        E.Current_Word = before;
    }
    // Rule 16.
    if (ends("like") && Look(E, 4)) {
        Like_Adjective(E);
        return;
    }
    // Rule 17.
    if (ends("-like") && Look(E, 5)) {
        Like_Adjective(E);
        return;
    }
    // Rule 18.
    if (ends("'s") && Look(E, 2)) {
        DO(E.flag(E.Output_Index) = 1);
        return;
    }
    // Rule 19.
    if (ends("ves") && Look(E, 3, "f")) {
        E.Plural_Flag = 1;
        return;
    }
    // Rule 20.
    if (ends("eed")) {
        E.Verb_Sense_Request = 1;
        Look(E, 1);
        E.Verb_Sense_Request = 0;
        if (E.Found_Flag > 0) {
            E.Verb_Form_Code = 1;
            return;
        }
    }
    // Rule 21.
    if (ends("'") && Look(E, 1)) {
        DO(E.flag(E.Output_Index) = 1);
        E.Plural_Flag = 1;
        return;
    }
    // Rule 22.
    {
        const long h = InStr(E.Current_Word, "-");
        if (h > 1 && h < Len(E.Current_Word) && Val(Left(E.Current_Word, h - 1)) > 0 &&
            E.Output_Slots.Has(E.Output_Index + 2)) {
            E.Output_Index += 1;
            slot() = Left(E.Current_Word, h - 1);
            E.Class_Codes += "01";
            E.Output_Index += 1;
            slot() = " ";
            E.Current_Word = Mid(E.Current_Word, h + 1);
            DO(E.token(E.Source_Index) = E.Current_Word);
            if (Look(E, 0)) return;
        }
    }
    // Rule 23. (A number that is a clock time is the time in Finnish.)
    if (Val(E.Current_Word) > 0 && Translate_Number_Time(E)) return;
    // A decade in digits ("1920s") is the noun "1920-luku", which takes the
    // case of its place ("1920-luvulla"); an ordinal in digits ("18th") is
    // the number and a point, as Finnish writes it ("18.").
    if (Val(E.Current_Word) > 0) {
        const Text& w = E.Current_Word;
        long digits = 0;
        while (digits < Len(w) && InStr("0123456789", Mid(w, digits + 1, 1)) > 0) ++digits;
        const Text tail = Mid(w, digits + 1);
        if (all(digits == 4, tail == "s", Right(Left(w, 4), 1) == "0") && Place(E, Left(w, 4) + "-luku", 1)) {
            E.Plural_Flag = 0;
            return;
        }
        if (all(digits >= 1, digits <= 3, in_list(tail, " st nd rd th ")) && Place(E, Left(w, digits) + ".", 8)) return;
    }
    if (Val(E.Current_Word) > 0 && Place(E, E.Current_Word, 2)) {
        if (all(E.Source_Index > 2, Len(slot()) == 4, tk(E, -2) == "by")) slot() = "ennen " + slot();
        E.Found_Flag = 9;
        return;
    }
    // Rule 24.
    if (ends("ed")) {
        E.Verb_Sense_Request = 1;
        E.Verb_Form_Code = 1;
        constexpr struct {
            long cut;
            const char* ending;
        } tries[] = {{1, ""}, {2, ""}, {3, "y"}, {3, ""}};
        for (const auto& t : tries) {
            if (E.Found_Flag != 0) break;
            Look(E, t.cut, t.ending);
            Undo_Unless_Verb(E);
        }
        E.Verb_Sense_Request = 0;
        E.Verb_Form_Code = 0;
        if (E.Found_Flag > 0) {
            E.Verb_Form_Code = 1;
            return;
        }
    }
    // Rule 25.
    if (!ends("ed")) {
        // 1.
        if (begins("re-") && E.Output_Slots.Has(E.Output_Index + 2)) {
            E.Output_Index += 1;
            slot() = "uudestaan";
            E.Output_Index += 1;
            slot() = " ";
            E.Current_Word = Mid(E.Current_Word, 4);
            DO(E.token(E.Source_Index) = E.Current_Word);
            E.Class_Codes += "99";
            E.Found_Flag = 0;
        }
        const Text token = LCase(tk(E));
        // 2.
        if (Left(token, 4) == "non-" && Negated_Rest(E, 4, saved)) return;
        // 3.
        if (Left(token, 3) == "non" && Negated_Rest(E, 3, saved)) return;
    }
    // Rule 26.
    if (ends("cal") && Look(E, 2)) return;
    // Rule 27.
    if (ends("ly") && Look(E, 2)) return;
    // Rule 28. (Not "teeth", the plural of "tooth": rule 30.)
    if (ends("eth") && !ends("eeth") && (Look(E, 2) || Look(E, 3))) return;
    // Rule 29.
    if (all(InStr(E.Current_Word, " ") == 0, ends("s"))) {
        E.Plural_Flag = 1;
        if (Look(E, 1)) return;
        E.Plural_Flag = 0;
    }
    // Rule 30.
    E.Plural_Flag = 1;
    DO(Reduce_Plural_Form(E));
    if (E.Found_Flag > 0) {
        E.Plural_Flag = 1;
        return;
    }
    E.Plural_Flag = 0;
    DO(Reduce_Ed_Form(E));
    if (E.Found_Flag > 0) return;
    DO(Reduce_Er_Est_Form(E));
    if (E.Found_Flag > 0) return;
    DO(Reduce_Ing_Form(E));
    if (E.Found_Flag > 0) {
        E.Ing_Form_Flag = 1;
        return;
    }
    // Rule 31.
    if (begins("un")) {
        const bool rest_in_ed = ends("ed");
        E.Current_Word = Mid(E.Current_Word, 3);
        if (!Look(E, 0) && rest_in_ed && Look(E, 1)) E.Verb_Form_Code = 3;
        if (E.Found_Flag > 0) {
            DO(slot() = "ei-" + slot());
            return;
        }
        E.Current_Word = saved;
    }
    // Rule 32.
    if (ends("sation") && Look(E, 6, "zation")) return;
    if (ends("zation") && Look(E, 6, "sation")) return;
    // Rule 33.
    if (ends("ful") && Look(E, 3)) {
        if (E.Word_Class < 3) {
            DO(slot() += " t\xE4ynn\xE4");
            E.Word_Class = 5;
            return;
        }
        Undo(E);
    }
    // Rule 34.
    if ((ends("sations") && Look(E, 7, "zation")) || (ends("zations") && Look(E, 7, "sation"))) {
        E.Plural_Flag = 1;
        return;
    }
    // Rule 35.
    if (any(begins("mis"), begins("dis")) && Rest_After(E, 3)) {
        DO(slot() = "ep\xE4" + slot());
        return;
    }
    // Rule 36.
    E.Current_Word = saved;
    if (any(begins("im"), begins("in"), begins("un"), begins("ir")) && Rest_After(E, 2)) {
        DO(slot() = "ep\xE4" + slot());
        return;
    }
    // Rule 37.
    E.Current_Word = saved;
    if (begins("re")) {
        E.Current_Word = Mid(E.Current_Word, 3);
        if (!Look(E, 0) && ends("d") && !Look(E, 1)) Look(E, 2);
        if (E.Found_Flag > 0) {
            DO(slot() += " uudestaan");
            return;
        }
    }
    // Rule 38.
    E.Current_Word = LCase(tk(E));
    if (all(capitalised(tk(E)), any(tk(E, 2) == "road", tk(E, 2) == "street"), has_word(E))) {
        const Text name = tk(E);
        if (Place(E, name + " tie", 2)) {
            E.Source_Index += 2;
            return;
        }
    }
    // Rule 39.
    E.Current_Word = saved;
    E.Found_Flag = 0;
}

}  // namespace kv
