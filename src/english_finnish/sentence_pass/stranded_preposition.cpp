// A question that opens with "who", "what" or "where" and ends in the
// preposition that belongs to it ("Who did she dance with?", "Where does
// the teacher come from?", "What are they talking about?"): Finnish has no
// preposition left at the end; the question word takes the case that the
// verb or adjective of the clause governs for that preposition, else the
// case of the preposition itself ("Kenen kanssa h\xE4n tanssi?", "Mist\xE4
// opettaja tulee?", "Mist\xE4 he puhuvat?", "Ket\xE4 he odottavat?", "Mist\xE4
// olet kiinnostunut?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Stranded_Question_Words = " who what where whom ";

// The English words after the question word that show a clause of its own
// follows: an auxiliary, a form of "be" or "do", or a contraction of one.
constexpr Literal_Words Stranded_Auxiliaries =
    " do does did are is am was were will would can could should have has had 's 're ";

// The columns of the question words' forms.
enum Question_Case : int { Partitive, Elative, Ablative, Allative, Illative, Inessive, Adessive, With, No_Case };

constexpr std::string_view Case_Names[] = {"partitive", "elative", "ablative", "allative",
                                           "illative",  "inessive", "adessive"};

// The question word as the look-up leaves it, and its forms by column
// (empty: the rule leaves the word as it is).
struct Question_Word_Forms {
    const char* words;
    const char* forms[8];
};

constexpr Question_Word_Forms Question_Words[] = {
    {" kuka ket\xE4 kenet keit\xE4 ketk\xE4 ",
     {"ket\xE4", "kenest\xE4", "kenelt\xE4", "kenelle", "keneen", "keness\xE4", "kenell\xE4", "kenen kanssa"}},
    {" mik\xE4 mit\xE4 ", {"mit\xE4", "mist\xE4", "milt\xE4", "mille", "mihin", "miss\xE4", "mill\xE4", ""}},
    {" miss\xE4 minne mihin ", {"", "mist\xE4", "mist\xE4", "mihin", "mihin", "miss\xE4", "", ""}},
};

// The case of each preposition where no frame governs one: for a person
// ("kuka"), a thing ("mik\xE4") and a place ("miss\xE4").
struct Stranded_Preposition {
    const char* preposition;
    Question_Case cases[3];
};

constexpr Stranded_Preposition Stranded_Prepositions[] = {
    {"from", {Ablative, Elative, Elative}},  {"about", {Elative, Elative, No_Case}},
    {"to", {Allative, Illative, Illative}},  {"with", {With, Adessive, No_Case}},
    {"of", {Elative, Elative, No_Case}},     {"for", {Allative, No_Case, No_Case}},
    {"in", {No_Case, No_Case, No_Case}},     {"at", {No_Case, No_Case, No_Case}},
    {"on", {No_Case, No_Case, No_Case}},
};

// The case that a word of the clause after the question word governs for
// the preposition: the nearest to the end, by the first and last word of
// each slot ("kiinnostunut", "odotat", "olet peloissasi").
Question_Case Governed_Question_Case(Engine& E, std::string_view preposition) {
    const long end = pass_end(E);
    for (long q = end % 2 == 0 ? end - 1 : end; q >= 3; q -= 2) {
        Text words;
        DO(words = LCase(E.slot(q)));
        if (words.empty()) continue;
        const long blank = InStr(words, " ");
        const Text first = blank > 0 ? Left(words, blank - 1) : words;
        const Text last = Mid(words, InStrRev(words, " ") + 1);
        Text governed = Frame_Case_Of(last, preposition);
        if (governed.empty()) governed = Frame_Case_Of(first, preposition);
        if (governed.empty()) continue;
        for (int c = Partitive; c <= Adessive; ++c)
            if (governed == Case_Names[c]) return static_cast<Question_Case>(c);
    }
    return No_Case;
}

}  // namespace

void Stranded_Preposition_Rule(Engine& E) {
    // Rule 138. The question word, an auxiliary after it, and the
    // preposition before the question mark.
    // (The closing question mark first, the cheapest test.)
    const long n = E.Source_Count;
    if (n < 8 || (E.Source_Tokens.Has(n) && E.token(n) != "?")) return;
    if (!Source_Word_In(E, Stranded_Question_Words)) return;
    Text preposition;
    DO(preposition = LCase(E.token(n - 1)));
    const Stranded_Preposition* row = nullptr;
    for (const Stranded_Preposition& p : Stranded_Prepositions)
        if (preposition == p.preposition) row = &p;
    if (row == nullptr) return;
    if (!WHEN(all(E.token(n) == "?", in_list(LCase(E.token(1)), Stranded_Question_Words),
                  in_list(LCase(E.token(3)), Stranded_Auxiliaries), E.token(n - 2) == " ")))
        return;
    int kind = -1;
    for (int k = 0; k < 3; ++k)
        if (WHEN(lower_in(E, 1, Question_Words[k].words))) kind = k;
    if (kind < 0) return;
    Question_Case governed = Governed_Question_Case(E, preposition);
    if (governed == No_Case) governed = row->cases[kind];
    // The preposition the look-up left at the end goes, with the blank
    // before it (also "about" as the look-up's adverb "noin").
    const long end = pass_end(E);
    const long last = end % 2 == 0 ? end - 1 : end;
    Text left;
    DO(left = LCase(E.slot(last)));
    if (last > 3 && (left == preposition || (preposition == "about" && left == "noin")) && WHEN(E.slot(last - 1) == " ")) {
        DO(E.slot(last).clear());
        DO(E.slot(last - 1).clear());
        DO(E.set_code_at(last, "88"));
    }
    if (governed == No_Case) return;
    const Text form = Question_Words[kind].forms[governed];
    if (form.empty()) return;
    const bool capital = WHEN(E.slot(1) != LCase(E.slot(1)));
    DO(E.slot(1) = capital ? UCase(Left(form, 1)) + Mid(form, 2) : form);
    DO(E.set_code_at(1, "88"));
}

}  // namespace kv::sentence_pass
