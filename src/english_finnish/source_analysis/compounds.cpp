// English hyphenated and prefixed compounds: the word looked up whole, fixed
// prefixes and suffixes, ages and durations, two-word entries and the split
// at the first hyphen (rules C1 to C15); the further ways of splitting are
// rules C16 to C32, in their own file.
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv {

using namespace english_analysis;

void Translate_English_Compound(Engine& E) {
    Compound C;
    Flow f = Flow::Go_On;
    DO(f = Compound_Entry_Rules(E, C));
    if (f == Flow::Finished) return;
    DO(Compound_Split_Rules(E, C));
}

namespace english_analysis {

namespace {

// Rules C4 to C8, C12 and C15e: a fixed ending and what a hit gets.
struct Suffix_Row {
    const char* ending;
    long cut;
    const char* appended;
    long word_class;
    long fired;  // Rule_Fired_Flag of the row (0: left as it is)
};
constexpr Suffix_Row Founded_And_Backed[] = {
    {"-founded", 8, "-perustettu", 5, 2},
    {"-backed", 7, "-tuettu", 5, 2},
};

// Rule C12: ages and durations after a number.
struct Age_Row {
    const char* ending;
    const char* text;
};
constexpr Age_Row Ages[] = {
    {"-a-year", " vuosi"},
    {"-year-old", " vuotias"},
    {"-year-olds", " vuotiaita"},
    {"-second", " sekuntia"},
};

// Rules C15a to C15d: prefixes with fixed renderings.
struct Prefix_Row {
    const char* prefix;
    const char* before;      // put in front of the rest's translation
    const char* after;       // appended to it
    bool whole_first;        // the whole word is looked up first
    Request request;
};
constexpr Prefix_Row Prefixes[] = {
    {"anti-", "anti-", "", false, Request::Noun},
    {"ultra-", "huippu-", "", false, Request::Noun},
    {"inter-", "", " kesken", true, Request::Noun},
    {"re-", "", " uudestaan", true, Request::Verb},
};

// A request for one look-up: set before it and cleared after it.
bool Look_With(Engine& E, Request r) {
    Ask(E, r);
    const bool hit = Look(E, 0);
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Request = 0;
    return hit;
}

// The affix "mainen" in the vowel harmony of the translation in the slot.
Text Mainen(Engine& E) {
    Text affix = "mainen";
    long slot = E.Output_Index;
    long kind = 1;
    DO(Inflect_Nen_Word(E, slot, affix, kind));
    return affix;
}

}  // namespace

Flow Compound_Entry_Rules(Engine& E, Compound& C) {
    Text& w = E.Current_Word;
    auto slot = [&]() -> Text& { return E.slot(E.Output_Index); };
    auto token_lower = [&] { return LCase(tk(E)); };

    // C1.
    C.Entry_Word = w;
    if (Look(E, 0)) {
        E.Rule_Fired_Flag = 1;
        return Flow::Finished;
    }
    // C2. (A two-word entry is left to the look-up stage.)
    if (begins_with(w, "ex-")) {
        w = w + " " + LCase(tk(E, 2));
        Look(E, 0);
        w = token_lower();
        if (E.Found_Flag > 0) {
            Undo(E);
            return Flow::Finished;
        }
    }
    // C3.
    if (ends_with(w, "'s") && Look(E, 2)) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // C4, C5.
    for (const Suffix_Row& row : Founded_And_Backed) {
        if (ends_with(w, row.ending) && Look(E, row.cut)) {
            DO(slot() += row.appended);
            E.Word_Class = row.word_class;
            E.Rule_Fired_Flag = row.fired;
            return Flow::Finished;
        }
    }
    // C6a.
    w = C.Entry_Word;
    if (ends_with(w, "-related")) {
        w = Left(w, Len(w) - 8);
        if (Look(E, 0)) {
            DO(slot() += "-liittyv\xE4");
            E.Word_Class = 5;
            return Flow::Finished;
        }
    }
    // C6b.
    w = token_lower();
    if (begins_with(w, "co-")) {
        w = Mid(w, 4);
        Look(E, 0);
        w = token_lower();
        if (E.Found_Flag > 0) {
            DO(slot() = "yhteis-" + slot());
            return Flow::Finished;
        }
    }
    // C7.
    if (begins_with(w, "ex-")) {
        w = Mid(w, 4);
        if (Look(E, 0)) {
            DO(slot() = "ex-" + slot());
            return Flow::Finished;
        }
        w = C.Entry_Word;
    }
    // C8.
    if (ends_with(w, "-in-one") && Look(E, 7)) {
        DO(slot() += "-osainen");
        E.Word_Class = 1;
        E.Found_Flag = 9;
        return Flow::Finished;
    }
    // C9.
    for (const char* variant : {"e-mail", "e-mailed"}) {
        if (w == variant) {
            w = Replace(w, "-", "");
            DO(E.token(E.Source_Index) = w);
            return Flow::Finished;
        }
    }
    // C10.
    C.Kept_Word = w;
    w = C.Kept_Word + " " + LCase(tk(E, 2));
    if (!Look(E, 0)) {
        if (all(ends_with(w, "s"), has_word(E)) && Look(E, 1)) {
            E.Plural_Flag = 1;
            E.Source_Index += 2;
            return Flow::Finished;
        }
    } else {
        Undo(E);
        w = C.Kept_Word;
        return Flow::Finished;
    }
    w = C.Kept_Word;
    if (Look(E, 0)) return Flow::Finished;
    // C11.
    if (ends_with(w, "ed") && (Look(E, 2) || Look(E, 1) || Look(E, 3, "y"))) {
        E.Verb_Form_Code = 1;
        return Flow::Finished;
    }
    // C12.
    if (Val(w) != 0) {
        for (const Age_Row& row : Ages) {
            if (ends_with(w, row.ending)) {
                Place(E, Left(w, Len(w) - Len(row.ending)) + row.text, 1);
                return Flow::Finished;
            }
        }
    }
    // C13.
    if (ends_with(w, "s") && Look(E, 1)) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // C14.
    if (w == "g-8") {
        Place(E, "G-8", 1);
        return Flow::Finished;
    }
    // C15.
    w = C.Kept_Word;
    // C15a to C15d.
    for (const Prefix_Row& row : Prefixes) {
        if (!begins_with(w, row.prefix)) continue;
        if (row.whole_first && Look(E, 0)) return Flow::Finished;
        w = Mid(w, Len(row.prefix) + 1);
        if (Look_With(E, row.request)) {
            DO(slot() = row.before + slot() + row.after);
            return Flow::Finished;
        }
        w = token_lower();
    }
    // C15e.
    if (ends_with(w, "-minded") && Look(E, 7)) {
        DO(slot() += "-mielinen");
        E.Word_Class = 5;
        return Flow::Finished;
    }
    // C15f. ("mainen" in the vowel harmony of the translation.)
    if (ends_with(w, "-like") && Look(E, 5)) {
        DO(slot() += Mainen(E));
        E.Word_Class = 5;
        return Flow::Finished;
    }
    // C15g.
    C.Split_Word = w;
    const long p = InStr(w, "-");
    if (p > 0) {
        const Text first = Left(w, p - 1);
        w = first;
        bool put = false;
        if (first == "post") put = Put(E, "j\xE4lki");
        if (first == "counter") put = Put(E, "vasta");
        E.Noun_Sense_Request = 1;
        const bool first_found = !put && Look(E, 0);
        const long first_class = first_found ? E.Word_Class : 0;
        if (!put && !first_found) Put(E, Left(tk(E), p - 1));
        const Text first_text = sl(E, E.Output_Index);
        if (E.Found_Flag > 0) {
            E.Output_Index -= 1;
            E.Found_Flag = 0;
        }
        w = Mid(C.Split_Word, p + 1);
        if (!Look_Class(E, ":1")) DO(Analyse_English_Form(E));
        E.Noun_Sense_Request = 0;
        if (E.Found_Flag > 0) {
            // (a "-free" tail is the adjective "vapaa", never the verb "vapauttaa"; a
            // prefix of its own rendering keeps the hyphen: "j\xE4lki-", "vasta-")
            if (w == "free") {
                DO(slot() = "vapaa");
                E.Word_Class = 5;
            }
            const char* joint = put ? "-" : Finnish_Compound_Joint(first_text, first_class, slot(), E.Word_Class);
            DO(slot() = first_text + joint + slot());
            // A numeral of tens and units ("twenty-five", "kaksikymment\xE4viisi")
            // is the numeral its parts are, not the noun its last part was
            // looked up as.
            if (first_class == 5 && Compound_Numeral(LCase(sl(E, E.Output_Index)))) E.Word_Class = 5;
            if (E.Verb_Form_Code > 0) E.Verb_Form_Code = 3;
            return Flow::Finished;
        }
        w = C.Split_Word;
    }
    return Flow::Go_On;
}

}  // namespace english_analysis

}  // namespace kv
