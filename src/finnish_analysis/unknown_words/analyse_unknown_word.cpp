// The analysis of a word not in the dictionary: the entry guards, the
// short-word block, the order of the phases and the actions they share.
#include "finnish_analysis/finnish_analysis.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "finnish_analysis/unknown_words/unknown_word.h"
#include "english_finnish/source_analysis/source_analysis.h"
#include "lexicon/lexicon.h"
#include "lookup/token_handlers.h"

namespace kv {

namespace unknown {

bool Look(Engine& E, long cut, Text ending) {
    analysis::Look_Up_Keeping_Misses(E, cut, ending);
    return Hit(E);
}

Text Token(Engine& E) { return E.Source_Tokens.Get_Or(E.Source_Index, Text()); }
Text Slot(Engine& E) { return E.Output_Slots.Get_Or(E.Output_Index, Text()); }

namespace {
// Runs one of the other stages on a part of the word and puts the source
// token back: later phases, the later rules and the list of words not found
// read the token as written, never a part of it (the analyser writes a part
// that begins with "-" into the token).
template <class F>
bool Keeping_Token(Engine& E, F&& stage) {
    const long i = E.Source_Index;
    const Text token = Token(E);
    DO(stage());
    if (E.Source_Index == i) DO(E.token(i) = token);
    return Hit(E);
}
}  // namespace

bool Analyse_Part(Engine& E) {
    return Keeping_Token(E, [&] { Analyse_Finnish_Word(E); });
}
bool Number_Compound(Engine& E) {
    return Keeping_Token(E, [&] { Translate_Number_Compound(E); });
}
bool English_Form(Engine& E) {
    return Keeping_Token(E, [&] { Analyse_English_Form(E); });
}

void Withdraw(Engine& E) {
    E.Found_Flag = 0;
    E.Output_Index -= 1;
}

void Merge(Engine& E) {
    DO(E.slot(E.Output_Index - 1) = E.slot(E.Output_Index - 1) + " " + E.slot(E.Output_Index));
    E.Output_Index -= 1;
}

void Join(Engine& E) {
    Merge(E);
    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
}

void Make_Slot(Engine& E, const Text& text) {
    E.Output_Index += 1;
    DO(E.slot(E.Output_Index) = text);
    E.Found_Flag = 1;
}

void Keep_As_Name(Engine& E, const Text& text) {
    Make_Slot(E, text);
    E.Word_Class = 2;
}

bool Case_Preposition(Engine& E, const Text& ending, Text& preposition) {
    if (ending.empty() || InStr(ending, " ") > 0) return false;
    const long p = InStr(E.Case_Ending_Columns, " " + ending + " ");
    if (p == 0) return false;
    const long q = InStr(p + 1, E.Case_Ending_Columns, " ");
    preposition = Trim(Mid(E.Preposition_Columns, p + 1, q > p ? q - p : 0));
    return true;
}

void List_Not_Found(Engine& E, const Text& token) {
    // The token as written, each time a word reaches the last resort.
    E.host->Add_Word_Not_Found(token);
}

bool First_Part_Rendering(const Engine& E, const Text& part, long& position, Text& rendering) {
    if (part.empty() || InStr(part, " ") > 0) return false;
    // (The first column is searched through the positions made with it.)
    const auto row = E.First_Part_Row_Positions.find(part);
    position = row == E.First_Part_Row_Positions.end() ? 0 : row->second;
    if (position == 0) return false;
    const long end = InStr(position + 1, E.First_Part_Renderings, " ");
    rendering = Trim(Mid(E.First_Part_Renderings, position + 1, end > position ? end - position : 0));
    return true;
}

}  // namespace unknown

using namespace unknown;

namespace {

// The text begins with an upper-case letter (not a digit, a sign or a
// character without case).
bool Begins_With_Capital_Letter(const Text& t) {
    if (t.empty()) return false;
    const auto c = static_cast<unsigned char>(t[0]);
    return Lower_Byte(c) != c;
}

// The short-word block: a name of fewer than eight characters is kept as a
// name, and a final "in" or "n" of a Finnish word is cut off as its genitive
// ending. The word of the current token keeps the capitals it is written
// with ("sRGB", "OpenCL"); another word is kept as the caller gave it. An
// English word keeps its letters (a Finnish ending is no part of it: in
// English text, and an English word inside Finnish text, "can" is no
// genitive of "ca"); a word in -nen is in its base form (its genitive ends
// in -sen); and a cut that would leave nothing ("in", "n") is not made.
void Short_Word_Block(Engine& E) {
    const Text token = Token(E);
    const bool is_token = LCase(token) == E.Current_Word;
    // A common word of the token (it does not begin with a capital letter,
    // so it is no name) is left to the driver, which copies it as written
    // and lists it as not found: kept as a name it would lose its last
    // letters as a genitive ("talteen", "kutakin") and never reach the list
    // that the user database offers its words from.
    if (all(is_token, !Begins_With_Capital_Letter(token))) return;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    Text name = is_token ? token : E.Current_Word;
    E.Word_Class = 2;
    long cut = 0;
    if (all(Finnish_Source(E), !Is_English_Headword(E, E.Current_Word))) {
        if (ends_with(E.Current_Word, "in")) cut = 2;
        else if (all(ends_with(E.Current_Word, "n"), !ends_with(E.Current_Word, "nen"))) cut = 1;
    }
    if (Len(name) > cut && cut > 0) {
        name = Left(name, Len(name) - cut);
        DO(E.flag(E.Output_Index) = 1);
    }
    DO(E.slot(E.Output_Index) = name);
}

// Runs a phase: the call is one statement of the analysis, which runs with
// errors ignored. Inside the phase every statement that can fault is its
// own DO and every test that can fault its own WHEN (or cannot fault), so
// a fault skips only that statement, as in the analyser's stages; nothing
// reaches this wrapper. True when the phase ends the analysis.
template <class F>
bool Ends(Engine& /*E*/, F&& phase) {
    Flow flow = Flow::Go_On;
    DO(flow = phase());
    return flow == Flow::Finished;
}

}  // namespace

void Analyse_Unknown_Word(Engine& E) {
    // Entry.
    const long start = E.Output_Index;
    E.Yield();
    E.Found_Flag = 0;
    if (Len(E.Current_Word) < 8) {
        Short_Word_Block(E);
        return;
    }
    if (InStr(E.Current_Word, ":") > 0) return;
    if (E.Source_Index == E.Compound_Analysed_Token) return;
    E.Compound_Analysed_Token = E.Source_Index;
    Assign_LCase(E.Current_Word, Token(E));
    E.Unknown_Saved_Word = E.Current_Word;
    if (Look(E, 0, "")) return;
    // An English word inside Finnish text is copied and listed by the driver:
    // cut by the Finnish rules below it would come out as Finnish parts or
    // lose its letters ("notation", "return").
    if (all(Finnish_Source(E), Is_English_Headword(E, E.Current_Word))) return;
    E.In_Compound_Analysis = true;
    if (E.Current_Word == "degette") return;
    // An English word written together (without hyphens, which join verb
    // phrases too: "click-and-drag") is read as a noun ("grayscale" after
    // "to" is no verb): its parts are looked up in their noun senses.
    struct Noun_Senses {
        Engine& E;
        long noun, verb;
        bool on;
        ~Noun_Senses() {
            if (!on) return;
            E.Noun_Sense_Request = noun;
            E.Verb_Sense_Request = verb;
        }
    } senses{E, E.Noun_Sense_Request, E.Verb_Sense_Request,
             all(!Finnish_Source(E), InStr(E.Current_Word, "-") == 0)};
    if (senses.on) {
        E.Noun_Sense_Request = 1;
        E.Verb_Sense_Request = 0;
    }

    if (Ends(E, [&] { return Unknown_First_Rules(E); })) return;
    if (Ends(E, [&] { return Unknown_Two_Part_Splits(E); })) return;

    // Middle set-up.
    Assign_LCase(E.Current_Word, Token(E));
    E.Unknown_Word_Pass = 1;
    if (E.Output_Index > 0 && E.Output_Index % 2 == 1) {
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index).assign(1, ' '));
    }

    if (Ends(E, [&] { return Unknown_Fixed_Words(E); })) return;
    if (Ends(E, [&] { return Unknown_Names(E); })) return;
    if (Ends(E, [&] { return Unknown_Case_Endings(E); })) return;
    if (Ends(E, [&] { return Compound_Split_Set_Up(E); })) return;
    if (Ends(E, [&] { return Compound_Second_Try(E); })) return;
    if (Ends(E, [&] { return Multi_Part_Split(E); })) {
        // An English word of hyphenated parts that leaves a part as written
        // ("click-and-" + "drag", "counter-clock-" + "wise") is copied whole.
        if (all(!Finnish_Source(E), Hit(E), InStr(Slot(E), "- ") > 0)) {
            E.Found_Flag = 0;
            E.Output_Index = start;
        }
        return;
    }
    DO(Unknown_Last_Resort(E));
}

}  // namespace kv
