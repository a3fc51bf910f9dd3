// Acronyms and abbreviations, with the Finnish case ending that follows an
// acronym after a colon (EU:ssa, YK:n): the ending becomes the preposition
// waiting in Pending_Word (or the genitive flag), the acronym its glossary
// expansion or its capitals.
#include "english_forms/english_forms.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;

namespace {

// A case ending after a colon and the preposition it stands for.
struct Case_Ending {
    const char* ending;
    const char* pending;
};

// The endings of four characters, tried in this order on a word with a
// character before them (a letter alone takes them too: "X:lle"); each
// row goes on with the word as the rows before left it.
constexpr Case_Ending Long_Endings[] = {
    {":kin", "also"}, {":hun", "to"},    {":han", "to"},  {":ssa", "in"},
    {":ss\xE4", "in"}, {":sta", "from"}, {":st\xE4", "from"}, {":lla", "in"},
    {":ll\xE4", "in"}, {":lta", "from"}, {":lt\xE4", "from"}, {":lle", "to"},
};

// The short endings, tried in this order on a word with a character before
// them ("A:n"): no preposition; ":n" marks the genitive.
constexpr const char* Short_Endings[] = {":ta", ":t\xE4", ":n", ":an", ":\xE4n", "-ta", "-t\xE4"};

// What a glossary row does beyond its text.
enum class Extra { None, Plural_Noun, Genitive, Only_After_M, Only_After_S };

// One acronym of the glossary: its key (the acronym in lower case) and what
// it becomes in each direction. "=" is the acronym in capitals; nullptr means
// the key is no acronym of that direction (an English abbreviation in Finnish
// text, a Finnish one in English text), so that no text of the source
// language reaches the output.
struct Acronym {
    const char* key;
    const char* to_english;
    const char* to_finnish;
    Extra extra = Extra::None;
};

constexpr Acronym Glossary[] = {
    {"cssc", "=", "="},
    {"ilo", "=", "="},
    {"jhl", "Trade Union for the Public and Welfare Sectors", "="},
    {"fit", "=", "="},
    {"tek", "=", "="},
    {"kko", "Supreme court", "="},
    {"svt", "=", "="},
    {"spl", "Football Association of Finland", "="},
    {"yk", "UN", "="},
    {"yka", "=", "="},
    {"jsn", "Council for Mass Media", "="},
    {"hsl", "=", "="},
    {"krp", "=", "="},
    {"bbc", "=", "="},
    {"ekp", "European Central Bank", "="},
    {"fsb", "=", "="},
    {"stt", "STT news agency", "="},
    {"klm", "=", "="},
    {"cptpp", "Comprehensive and Progressive Agreement for Trans-Pacific Partnership", "="},
    {"usa", "United States of America", "Yhdysvallat"},
    {"skvl", "Finnish Association of Real Estate Agents", "="},
    {"afp", "AFP news agency", "="},
    {"tvt", "=", "="},
    {"rau", "=", "="},
    {"iea", "=", "="},
    {"alt", "=", "="},
    {"dn", "=", "="},
    {"cnn", "=", "="},
    {"ifj", "=", "="},
    {"pau", "=", "="},
    {"who", "=", "="},
    {"imf", "=", "="},
    {"cpi", "=", "="},
    {"pkk", "=", "="},
    {"sdp", "Social Democrat Party", "="},
    {"stuk", "Radiation and Nuclear Safety Authority", "="},
    {"dna", "=", "="},
    {"me", "World record", nullptr, Extra::Only_After_M},
    {"se", "Finnish record", nullptr, Extra::Only_After_S},
    {"thk", "=", "="},
    {"cia", "=", "="},
    {"fbi", "=", "="},
    {"isw", "=", "="},
    {"epa", "=", "="},
    {"sll", "Finnish Association for Nature Conservation", "="},
    {"tyks", "Turku University Hospital", "="},
    {"eu", "=", "="},
    {"mtv", "=", "="},
    {"mpkk", "National Defence University", "="},
    {"rkp", "Swedish People's Party of Finland", "="},
    {"eho", "Eho", "Eho"},
    {"pam", "Service Union United PAM", "="},
    {"vm", "Ministry of Finance", "="},
    {"nrk", "=", "="},
    {"stm", "Ministry of Social Affairs and Health", "="},
    {"vkk", "=", "="},
    {"vr", "VR railways", "="},
    {"iaea", "=", "="},
    {"umk", "=", "="},
    {"mtk", "Central Union of Agricultural Producers and Forest Owners of Finland.", "="},
    {"ek", "Confederation of Finnish Industries", "="},
    {"sak", "Central Organisation of Finnish Trade Unions", "="},
    {"vnk", "=", "="},
    {"amk", "university of applied sciences", "="},
    {"upin", "Finnish Institute of International Affairs", nullptr, Extra::Genitive},
    {"upi", "Finnish Institute of International Affairs", "="},
    {"adhd", "=", "="},
    {"yths", "Finnish Student Health Service", "="},
    {"hs", "Helsinki Sanomat", "="},
    {"hifk", "=", "="},
    {"eva", "=", "="},
    {"ssab", "=", "="},
    {"vtt", "Finnish technical research centre", "="},
    {"sttk", "Finnish Confederation of Professionals", "="},
    {"op", "=", "="},
    {"hyks", "Helsinki University Hospital", "="},
    {"tem", "Ministry of Economic Affairs and Employment", "="},
    {"oaj", "Trade Union of Education in Finland", "="},
    {"upm", "=", "="},
    {"akt", "Finnish Transport Workers' Union", "="},
    {"gp", "=", "l\xE4\xE4k\xE4ri"},
    {"gps", "=", "l\xE4\xE4k\xE4ri", Extra::Plural_Noun},
    {"nhs", "=", "="},
    {"ddr", "=", "="},
    {"ni", "Northern Ireland", "Pohjois-Irlanti"},
    {"hvk", "National Emergency Supply Agency", "="},
    {"hus", "Helsinki University Hospital", "="},
    {"mot", "=", "="},
    {"nhl", "=", "="},
    {"ry", "Registered Association", "ry"},
    {"de", "de", "de"},
    {"ps", "Finns Party", "="},
    {"hjk", "=", "="},
    {"vtv", "National Audit Office", "="},
    {"avi", "Regional State Administrative Agency", "="},
    {"cdu", "=", "="},
    {"tj", "managing director", "="},
    {"dr", "Dr", "tri"},
    {"elam", "=", "="},
    {"thl", "Finnish Institute for Health and Welfare", "="},
    {"tays", "Tampere University Hospital", "="},
};

// The glossary row of the key in the direction of the run (nullptr when the
// key is none of its acronyms).
const Acronym* Glossary_Row(const Engine& E, const Text& key) {
    for (const Acronym& a : Glossary) {
        if (key != a.key) continue;
        return (finnish_source(E) ? a.to_english : a.to_finnish) ? &a : nullptr;
    }
    return nullptr;
}

// The acronym in capitals in a new slot, as a name.
void Acronym_In_Capitals(Engine& E) {
    New_Slot(E, UCase(E.Current_Word), 2);
}

}  // namespace

void Translate_Acronym(Engine& E) {
    // Rule 1. A closing bracket goes into the separator after the token,
    // before whatever stood there.
    if (ends_with(E.Current_Word, ")")) {
        DO(Text& t = tok(E); t = Left(t, Len(t) - 1); E.Current_Word = LCase(t));
        DO(tok(E, 1) = word_forms::Bracket_Separator(tok(E, 1)));
    }
    // A number with or without a case ending (10:llä, 2020) is left to the
    // number rules of the stage: only words with a letter are acronyms.
    {
        const long colon = InStr(E.Current_Word, ":");
        const Text part = colon > 0 ? Left(E.Current_Word, colon - 1) : E.Current_Word;
        if (LCase(part) == UCase(part)) return;
    }
    // Rule 2.
    if (E.Current_Word == "tyksin") E.Current_Word = Replace(E.Current_Word, "i", ":");
    // Rule 3. The case endings of Finnish source. The token loses every
    // ending cut from the word (rule 4).
    long cut = 0;
    if (all(finnish_source(E), InStr(E.Current_Word, ":") > 0)) {
        if (Len(E.Current_Word) > 4) {
            for (const Case_Ending& c : Long_Endings) {
                if (all(ends_with(E.Current_Word, c.ending), E.Found_Flag == 0)) {
                    E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 4);
                    E.Pending_Word = c.pending;
                    cut += 4;
                }
            }
        }
        if (Len(E.Current_Word) > 2) {
            for (const char* ending : Short_Endings) {
                if (all(ends_with(E.Current_Word, ending), E.Found_Flag == 0)) {
                    const long n = Len(ending);
                    E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - n);
                    if (n == 2) DO(E.flag(E.Output_Index + 1) = 1);
                    cut += n;
                }
            }
        }
    }
    // Rule 4.
    if (cut > 0) DO(Text& t = tok(E); t = Left(t, Len(t) - cut));
    // Rule 5. An acronym ending in a digit, in capitals after its preposition.
    if (ends_in_digit(E.Current_Word) && !E.Current_Word.empty()) {
        New_Slot(E, (E.Pending_Word.empty() ? Text() : E.Pending_Word + " ") + UCase(E.Current_Word), 9);
        return;
    }
    // Rule 6.
    if (WHEN(all(begins_with(tok(E), "EVA"), E.Found_Flag == 0))) {
        New_Slot(E, "Finnish Business and Policy Forum", 2);
        if (ends_with(E.Current_Word, "n")) Mark_Genitive(E);
        return;
    }
    const Acronym* row = Glossary_Row(E, E.Current_Word);
    // Rule 7. A genitive acronym that the glossary does not hold.
    bool genitive = false;
    DO(genitive = E.flag(E.Output_Index + 1) > 0);
    if (all(genitive, row == nullptr, E.Found_Flag == 0, !E.Current_Word.empty())) {
        Acronym_In_Capitals(E);
        return;
    }
    // Rule 8. An acronym with a preposition that the glossary does not hold.
    if (all(!E.Pending_Word.empty(), row == nullptr, E.Found_Flag == 0, !E.Current_Word.empty())) {
        Acronym_In_Capitals(E);
        return;
    }
    // Rule 9. The glossary; a row without a text of its own for this token
    // writes the acronym in capitals.
    if (all(row != nullptr, E.Found_Flag == 0)) {
        Text text = finnish_source(E) ? row->to_english : row->to_finnish;
        if (row->extra == Extra::Only_After_M && !begins_with(token_text(E), "M")) text = "=";
        if (row->extra == Extra::Only_After_S && !begins_with(token_text(E), "S")) text = "=";
        if (text == "=") text = UCase(E.Current_Word);
        New_Slot(E, text, 2);
        if (row->extra == Extra::Genitive) Mark_Genitive(E);
        if (all(row->extra == Extra::Plural_Noun, !finnish_source(E))) {
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        return;
    }
    // Rule 10. Another acronym whose ending was cut, written in capitals.
    if (all(E.Found_Flag == 0, cut > 0)) {
        const Text t = token_text(E);
        if (all(!t.empty(), t == UCase(t))) New_Slot(E, t, 2);
    }
    // Rule 11: nothing found.
}

}  // namespace kv
