// English questions, "and" and "or", possessive determiners, and nouns and
// verbs by the codes and words around them: a strategy of the look-up stage
// for a word its earlier strategies did not find.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

// Rule 4: the possessive determiners and their Finnish genitives.
struct Possessive {
    const char* word;
    const char* genitive;
};
constexpr Possessive Possessives[] = {
    {"my", "minun"}, {"your", "sinun"}, {"our", "meid\xE4n"}, {"their", "heid\xE4n"},
    {"his", "h\xE4nen"}, {"her", "h\xE4nen"}, {"its", "sen"},
};

}  // namespace

const char* Opening_Question_Word(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Source_Index == 1, E.Source_Count > 3,
             E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?"))
        return nullptr;
    const Text& w = E.Current_Word;
    if (w == "whose") return "kenen";
    if (w != "which") return nullptr;
    // ("which way" is a phrase of its own: "mihin suuntaan".)
    if (all(tk(E, 1) == " ", LCase(tk(E, 2)) == "way")) return nullptr;
    // ("which of" is read as "which about", as "some of" is: the pronoun or
    // the noun group after it takes the elative, "Which of them is yours?"
    // Mik\xE4 heist\xE4 on sinun?)
    if (all(tk(E, 1) == " ", LCase(tk(E, 2)) == "of")) DO(E.token(E.Source_Index + 2) = "about");
    // (A choice of two: "or" in the question.)
    for (long k = 3; k < E.Source_Count; k += 2) {
        if (LCase(E.Source_Tokens.Get_Or(k, Text())) == "or") return "kumpi";
    }
    return "mik\xE4";
}

namespace {

// The verbs of thinking, whose "about" is the partitive of their object
// ("what you are thinking about" mit\xE4 ajattelet).
constexpr const char* Thinking_Verbs = " think thinks thinking thought ";

// The word token at index q is followed by a blank and a word (no mark).
bool Word_Goes_On(const Engine& E, long q) {
    return E.Source_Tokens.Get_Or(q + 1, Text()) == " " && !E.Source_Tokens.Get_Or(q + 2, Text()).empty();
}

}  // namespace

Embedded_About Embedded_What_About(Engine& E) {
    const Text& w = E.Current_Word;
    if (E.Source_Letter() != 'E' || (w != "what" && w != "about")) return Embedded_About::None;
    long what = 0;
    long about = 0;
    if (w == "what") {
        if (E.Source_Index < 3) return Embedded_About::None;
        what = E.Source_Index;
        long q = what;
        while (Word_Goes_On(E, q)) q += 2;
        about = q;
    } else {
        if (Word_Goes_On(E, E.Source_Index)) return Embedded_About::None;
        about = E.Source_Index;
        long q = about;
        while (q > 2 && E.Source_Tokens.Get_Or(q - 1, Text()) == " " && !Lower_Case_Is(E.Source_Tokens.Get_Or(q - 2, Text()), "what"))
            q -= 2;
        if (q > 2 && E.Source_Tokens.Get_Or(q - 1, Text()) == " ") what = q - 2;
    }
    // (A clause of its own inside the sentence: "what" after its first word,
    // at least a subject and a verb between, "about" closing it.)
    if (what < 3 || about < what + 6 || !Lower_Case_Is(E.Source_Tokens.Get_Or(about, Text()), "about") ||
        !Lower_Case_Is(E.Source_Tokens.Get_Or(what, Text()), "what"))
        return Embedded_About::None;
    // (After a verb of thinking "what" keeps its "mit\xE4", the object's
    // partitive, and "about" has no word either: "what you are thinking
    // about" mit\xE4 ajattelet.)
    if (w == "about") return Embedded_About::About;
    return in_list(LCase(E.Source_Tokens.Get_Or(about - 2, Text())), Thinking_Verbs) ? Embedded_About::None
                                                                                     : Embedded_About::What;
}

void Translate_English_Question(Engine& E, long& flag) {
    Text& w = E.Current_Word;
    const Text last_token = E.Source_Tokens.Get_Or(E.Source_Count, Text());
    auto handled = [&](long n) { flag = n; };

    // Rule 1.
    if (all(E.Class_Codes == "0301", last_token == "?")) {
        Ask(E, Request::Verb);
        Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) return;
        Undo(E);
    }
    // Rules 2 and 3. A conjunction that ends the sentence is kept: there is
    // no word after it to take its place.
    for (const char* conjunction : {"and", "or"}) {
        if (all(w == conjunction, has_word(E))) {
            E.Source_Index += 2;
            w = LCase(tk(E));
        }
    }
    // Rule 4.
    for (const Possessive& p : Possessives) {
        if (w == p.word) {
            Place(E, p.genitive, 98);
            return handled(1);
        }
    }
    // Rule 5.
    if (all(E.code_tail("01"), E.Previous_Plural_Flag == 0, !ends_with(w, "s"))) {
        Ask(E, Request::Noun);
        if (Look(E, 0)) return handled(1);
    }
    // Rule 6.
    if (ends_with(w, "s'") && Look(E, 2)) {
        Place(E, E.Current_Source_Token, E.Word_Class);
        DO(E.set_mark_at(E.Output_Index, "g1"));
        return handled(2);
    }
    // Rules 7 and 8.
    if (all(ends_with(w, "ing"),
            any(E.code_tail("03"), in_list(tk(E, 2), " I you we they he she it a an the more many much ")))) {
        Ask(E, Request::Verb);
        Look(E, 3);
        Undo_Unless_Verb(E);
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return handled(1);
        }
    }
    // Rule 9.
    if (all(E.Output_Index > 1, capitalised(tk(E)))) {
        E.Noun_Sense_Request = 1;
        if (!Look(E, 0)) Put(E, tk(E));
        return handled(1);
    }
    // Rule 10.
    if (in_list(tk(E, 2), " is are was were be been has have had ")) {
        Ask(E, Request::Noun);
        if (Look(E, 0)) return handled(1);
        if (ends_with(w, "s") && Look(E, 1)) {
            E.Plural_Flag = 1;
            return handled(2);
        }
    }
    // Rule 11.
    if (E.code_tail("05")) {
        if (ends_with(sl(E, E.Output_Index - 1), "sti")) {
            Ask(E, Request::Verb);
            Look(E, 0);
            Undo_Unless_Verb(E);
        }
        if (E.Found_Flag > 0) return handled(1);
    }
    // Rule 12.
    if (in_list(tk(E, 2), " a an the ")) {
        Ask(E, Request::Verb);
        Look(E, 0);
        Undo_Unless_Verb(E);
        if (E.Found_Flag > 0) return handled(1);
    }
    // Rule 13.
    {
        Text base;
        long code = 0;
        if (Irregular_Base(E.Irregular_Verbs, w, base, code)) {
            w = base;
            DO(E.token(E.Source_Index) = w);
            E.Verb_Form_Code = 1;
            Ask(E, Request::Verb);
            Look(E, 0);
            Undo_Unless_Verb(E);
        }
        if (E.Found_Flag > 0) return handled(1);
    }
    // Rules 14 to 16.
    const bool nominal_context[] = {all(Right(E.Class_Codes, 4) == "6101", tk(E, 1) != " "), E.code_tail("98"),
                                    E.code_tail("05")};
    for (bool context : nominal_context) {
        if (!context) continue;
        Ask(E, Request::Noun);
        Look(E, 0);
        Undo_Above_2(E);
        if (E.Found_Flag > 0) return handled(1);
        if (ends_with(w, "s") && Look(E, 1)) {
            E.Plural_Flag = 1;
            return handled(2);
        }
    }
    // Rule 17.
    if (!E.code_tail("90")) return;
    if (tk(E, -2) == "to") {
        Ask(E, Request::Verb);
        Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) return handled(1);
        Undo(E);
    }
}

}  // namespace kv
