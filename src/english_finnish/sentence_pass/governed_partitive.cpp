// The partitive that a Finnish word governs where the look-up gave the case
// of the English preposition: a verb whose frame gives "about" the
// partitive ("ajattelen sinua", not "sinusta"), "ilman" of "without"
// ("ilman takkia", "ilman minua"), "kohti" of "toward" ("kohti taloa",
// "kohti meit\xE4") and "vastaan" of "against", which follows its noun
// ("sein\xE4\xE4 vastaan", "minua vastaan").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// (The frame runs the rule only in a sentence with "about" or "without".)

// The elatives of the pronouns that the look-up gives after "about" and
// their partitives.
constexpr std::string_view Governed_Partitive_Pronouns[][2] = {
    {"minusta", "minua"}, {"sinusta", "sinua"}, {"h\xE4nest\xE4", "h\xE4nt\xE4"}, {"siit\xE4", "sit\xE4"},
    {"meist\xE4", "meit\xE4"}, {"teist\xE4", "teit\xE4"}, {"heist\xE4", "heit\xE4"}, {"niist\xE4", "niit\xE4"},
    {"t\xE4st\xE4", "t\xE4t\xE4"}, {"tuosta", "tuota"}};

// The forms the look-up gives a pronoun after "without", "toward" and
// "against" (the object's accusative, the subject's nominative) and their
// partitives. (The possessive "h\xE4nen" of "her" only where no noun follows.)
constexpr std::string_view Preposition_Partitive_Pronouns[][2] = {
    {"minut", "minua"}, {"min\xE4", "minua"}, {"sinut", "sinua"}, {"sin\xE4", "sinua"}, {"h\xE4net", "h\xE4nt\xE4"},
    {"h\xE4n", "h\xE4nt\xE4"}, {"h\xE4nen", "h\xE4nt\xE4"}, {"meid\xE4t", "meit\xE4"}, {"me", "meit\xE4"},
    {"teid\xE4t", "teit\xE4"}, {"te", "teit\xE4"}, {"heid\xE4t", "heit\xE4"}, {"he", "heit\xE4"},
    {"se", "sit\xE4"}, {"sen", "sit\xE4"}, {"ne", "niit\xE4"},
};

// The verb word `word` (a dictionary form or a form of the verb) has a frame
// that gives the noun after "about" the partitive.
bool Partitive_About_Frame(const Text& word) {
    for (long i = 0; i < Valency_Frame_Count; ++i) {
        const Valency_Frame& f = Valency_Frames[i];
        const std::string_view preposition = f.preposition;
        if (preposition != "about" || std::string_view(f.case_name) != "partitive") continue;
        if (*f.stems == 0) continue;
        if (word == f.head) return true;
        const Text stems = f.stems;
        for (long at = 1; at <= Len(stems);) {
            long comma = InStr(at, stems, ",");
            if (comma == 0) comma = Len(stems) + 1;
            const Text stem = Mid(stems, at, comma - at);
            if (!stem.empty() && begins_with(word, stem)) return true;
            at = comma + 1;
        }
    }
    return false;
}

}  // namespace

void Governed_Partitive_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!E.Output_Slots.Has(p + 2) || E.slot(p).empty()) continue;
        // (Only a pronoun of five to seven letters or a word of five or seven
        // letters, "ilman", "kohti", "vastaan", is read.)
        const long next_length = Len(E.slot(p + 2));
        if ((next_length < 5 || next_length > 7) && Len(E.slot(p)) != 5 && Len(E.slot(p)) != 7) continue;
        Text slot;
        DO(slot = LCase(E.slot(p)));
        if (!WHEN(E.slot(p + 1) == " ")) continue;
        // A verb of thinking and the elative pronoun of "about" after it
        // (the pronoun looked for first).
        const std::string_view* partitive = nullptr;
        Text next;
        DO(next = LCase(E.slot(p + 2)));
        if (Len(next) >= 5 && Len(next) <= 7)
            for (const auto& row : Governed_Partitive_Pronouns)
                if (next == row[0]) partitive = &row[1];
        if (partitive != nullptr) {
            if (Partitive_About_Frame(Mid(slot, InStrRev(slot, " ") + 1))) {
                const bool capital = WHEN(E.slot(p + 2) != LCase(E.slot(p + 2)));
                const Text form(*partitive);
                DO(E.slot(p + 2) = capital ? UCase(Left(form, 1)) + Mid(form, 2) : form);
                DO(E.set_code_at(p + 2, "88"));
            }
            continue;
        }
        // "ilman", "kohti" and "vastaan" and a pronoun or a noun group:
        // the pronoun, the modifiers and the noun in the partitive of their
        // number (not a group that a possessive pronoun opens, whose suffix
        // a later pass gives); "vastaan" goes after them.
        if (!in_list(slot, " ilman kohti vastaan ")) continue;
        long noun = p + 2;
        const std::string_view* pronoun = nullptr;
        for (const auto& row : Preposition_Partitive_Pronouns)
            if (next == row[0]) pronoun = &row[1];
        if (pronoun != nullptr && *pronoun == "h\xE4nt\xE4" && next == "h\xE4nen" &&
            WHEN(all(E.slot(p + 3) == " ", in_list(E.code_at(p + 4), " 01 02 05 "))))
            pronoun = nullptr;
        if (pronoun != nullptr) {
            DO(E.slot(p + 2) = Text(*pronoun));
            DO(E.set_code_at(p + 2, "88"));
        } else {
            while (noun <= end &&
                   WHEN(all(E.code_at(noun) == "05", E.slot(noun + 1) == " ", InStr(E.slot(noun), " ") == 0)) &&
                   !Takes_No_Endings(E.slot(noun)))
                noun += 2;
            if (noun > end || !WHEN(all(E.code_at(noun) == "01", InStr(E.slot(noun), " ") == 0))) continue;
            Put_Group_In_Row(E, p + 2, noun, WHEN(E.mark_at(noun) == "pl") ? 4 : 7);
        }
        if (slot != "vastaan") continue;
        // The postposition after its group, the capital of a first word
        // with the group.
        DO({
            Text group;
            for (long q = p + 2; q <= noun; ++q) group += E.slot(q);
            if (E.slot(p) != slot) group = UCase(Left(group, 1)) + Mid(group, 2);
            for (long q = p + 2; q <= noun; ++q) E.slot(q).clear();
            E.slot(p + 1).clear();
            E.slot(p) = group + " " + slot;
        });
        DO(E.set_code_at(p, "88"));
    }
}

}  // namespace kv::sentence_pass
