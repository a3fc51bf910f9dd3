// The token pre-pass: what must not reach the look-up as an ordinary word.
// Company names are joined, quotes, hyphens and leading punctuation move off
// the word, line breaks, backslash tokens, web and e-mail addresses and
// bracketed tokens are copied straight into the output, and for Finnish
// source a few word sequences are put into a better order.
#include "driver/driver.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// Token k: the source token k places from the current one.
Text& tok(Engine& E, long k) { return E.token(E.Source_Index + k); }

// Takes the word: Current_Word is the token at Source_Index in lower case
// (mostly it is already: it is made anew only where it differs).
void Take_The_Word(Engine& E) {
    DO({
        const Text& t = tok(E, 0);
        if (!Lower_Case_Is(t, E.Current_Word)) E.Current_Word = LCase(t);
    });
}

// Passes the token through: the word in lower case and its separator go into
// two new slots with the code "09", and the next word is taken.
void Pass_The_Token_Through(Engine& E) {
    DO(E.Output_Index += 1; E.slot(E.Output_Index) = E.Current_Word);
    DO(E.Output_Index += 1; E.slot(E.Output_Index) = tok(E, 1));
    E.Source_Index += 2;
    Take_The_Word(E);
    E.Class_Codes += "09";
}

// Copies a blank token into a new slot and moves on by one token.
void Copy_Blank_Token(Engine& E) {
    if (WHEN(is_blank(tok(E, 0)))) {
        DO(E.Output_Index += 1; E.slot(E.Output_Index) = tok(E, 0));
        E.Source_Index += 1;
        Take_The_Word(E);
    }
}

// The text from its first character that is no blank: what Trim leaves, as
// far as a test of its beginning goes, without a copy.
std::string_view After_Leading_Blanks(std::string_view t) {
    size_t b = 0;
    while (b < t.size() && t[b] == ' ') ++b;
    return t.substr(b);
}

// Copies a token beginning with a backslash (but not "\'") into a new slot
// and moves on by one token.
void Copy_Backslash_Token(Engine& E) {
    if (WHEN(all(begins_with(After_Leading_Blanks(tok(E, 0)), "\\"),
                 !begins_with(After_Leading_Blanks(tok(E, 0)), "\\'")))) {
        DO(E.Output_Index += 1; E.slot(E.Output_Index) = tok(E, 0));
        E.Source_Index += 1;
        Take_The_Word(E);
    }
}

// Whether the tokens from Source_Index to Source_Index + k are all in the
// array: then no read of them faults.
bool Tokens_In_Array(const Engine& E, long k) {
    return E.Source_Tokens.Has(E.Source_Index) && E.Source_Tokens.Has(E.Source_Index + k);
}

// What rules 5, 7, 9 and 10 look for inside the word: a line break, "http",
// "www" or "@". (Marks the bytes that begin one of them.)
struct Address_Bytes {
    bool begins[256];
};
constexpr Address_Bytes Make_Address_Bytes() {
    Address_Bytes a{};
    for (unsigned char c : {'\r', '@', 'h', 'w'}) a.begins[c] = true;
    return a;
}
constexpr Address_Bytes Address_Byte = Make_Address_Bytes();

bool Holds_Address_Mark(std::string_view w) {
    for (size_t k = 0; k < w.size(); ++k) {
        if (!Address_Byte.begins[static_cast<unsigned char>(w[k])]) continue;
        const std::string_view rest = w.substr(k);
        if (rest[0] == '\r' || rest[0] == '@' || rest.starts_with("http") || rest.starts_with("www")) return true;
    }
    return false;
}

// A word made only of characters that the core's code page cannot hold
// ("\xA4" and "\xA6" are the placeholders of the text crossing; the user's
// own currency signs and broken bars cross as placeholders too): a word of
// another script or a symbol, which no rule can read.
bool Unreadable_Word(std::string_view w) {
    if (w.empty()) return false;
    for (const char c : w)
        if (c != '\xA4' && c != '\xA6') return false;
    return true;
}

// False where none of rules 1 to 11 can act on the word: Current_Word is
// none of the texts they look for (no "oy"; no quote, backslash, bracket or
// apostrophe first; no quote or hyphen last; not blank; no line break,
// address or "@" inside), and the token that rule 1 reads besides is in the
// array. Their tests read nothing else that can fault, and none of them
// acts, so the word stays as it is through them.
bool Rules_1_To_11_May_Act(const Engine& E) {
    const Text& w = E.Current_Word;
    if (!Tokens_In_Array(E, 4) || w.empty()) return true;
    switch (w.front()) {
        case '"': case '\\': case '[': case '\'': case ' ': return true;
        default: break;
    }
    if (w.back() == '"' || w.back() == '-') return true;
    return w == "oy" || Holds_Address_Mark(w) || Unreadable_Word(w);
}

// Rules 1 to 11.
void Rules_1_To_11(Engine& E) {
    // Rule 1. Oy X Ab is one company name, at the position of Ab.
    if (WHEN(all(E.Current_Word == "oy", Lower_Case_Is(tok(E, 4), "ab")))) {
        DO(tok(E, 4) = tok(E, 0) + " " + tok(E, 2) + " " + tok(E, 4));
        E.Source_Index += 4;
        Take_The_Word(E);
    }
    // Rule 2. An opening quotation mark goes to the previous word.
    if (WHEN(all(begins_with(E.Current_Word, "\""), E.Source_Index + 2 < E.Source_Count))) {
        if (WHEN(E.Output_Index > 1)) {
            DO(E.slot(E.Output_Index - 1) += " \"");
            DO(tok(E, 0) = Mid(tok(E, 0), 2));
            Take_The_Word(E);
        }
    }
    // Rule 3. A closing quotation mark goes to the separator.
    if (WHEN(ends_with(E.Current_Word, "\""))) {
        DO(tok(E, 1) = "\"" + tok(E, 1));
        DO(tok(E, 0) = Left(tok(E, 0), Len(tok(E, 0)) - 1));
        Take_The_Word(E);
    }
    // Rule 4. A trailing hyphen goes to the separator.
    if (WHEN(all(ends_with(E.Current_Word, "-"), Len(E.Current_Word) > 2))) {
        DO(tok(E, 1) = "-" + tok(E, 1));
        DO(tok(E, 0) = Left(tok(E, 0), Len(tok(E, 0)) - 1));
        Take_The_Word(E);
    }
    // Rule 5. A line break or a backslash token is copied, without a code.
    if (WHEN(any(Place_Of_Byte(E.Current_Word, '\r') > 0, begins_with(E.Current_Word, "\\")))) {
        DO(E.Output_Index += 1; E.slot(E.Output_Index) = E.Current_Word);
        E.Source_Index += 1;
        Take_The_Word(E);
    }
    // Rule 6. A blank token is copied.
    if (WHEN(is_blank(E.Current_Word))) {
        DO(E.Output_Index += 1; E.slot(E.Output_Index) = E.Current_Word);
        E.Source_Index += 1;
        Take_The_Word(E);
    }
    // Rule 7. A web address.
    if (WHEN(Holds_Text(E.Current_Word, "http"))) Pass_The_Token_Through(E);
    // Rule 8. Bracketed tokens, one after the other.
    for (;;) {
        if (WHEN(!begins_with(E.Current_Word, "["))) break;
        Pass_The_Token_Through(E);
        if (WHEN(!(E.Source_Index + 2 < E.Source_Count))) break;
    }
    // Rule 9.
    if (WHEN(Holds_Text(E.Current_Word, "www"))) Pass_The_Token_Through(E);
    // Rule 10. An e-mail address.
    if (WHEN(Place_Of_Byte(E.Current_Word, '@') > 0)) Pass_The_Token_Through(E);
    // A word the program cannot read stays where it stood, as it was written
    // (no article, ending or reordering takes it along).
    if (WHEN(Unreadable_Word(E.Current_Word))) Pass_The_Token_Through(E);
    // Rule 11. A leading apostrophe goes to the separator before the word.
    if (WHEN(all(Len(E.Current_Word) > 2, E.Source_Index > 1, begins_with(E.Current_Word, "'")))) {
        DO(E.slot(E.Output_Index) += "'");
        DO(tok(E, 0) = Mid(tok(E, 0), 2));
    }
}

template <bool Passing_Over>
void Both_Directions(Engine& E) {
    if (!Passing_Over || Rules_1_To_11_May_Act(E)) Rules_1_To_11(E);
    // Rules 12 to 15. (A token inside the array that is not blank and does
    // not begin with a backslash is copied by none of them, and none of
    // their tests can fault on it: they are passed over.)
    if (!E.Source_Tokens.Has(E.Source_Index) || is_blank(tok(E, 0)) ||
        begins_with(After_Leading_Blanks(tok(E, 0)), "\\")) {
        Copy_Blank_Token(E);
        Copy_Backslash_Token(E);
        Copy_Blank_Token(E);
        Copy_Backslash_Token(E);
    }
    // Rule 16. Leading punctuation gets a slot of its own, without a code.
    // (A separator that stands where a word would, the ", " after a
    // greeting's name, keeps its blank with the mark: "Dear Matti, I ...".)
    if (WHEN(all(!is_blank(tok(E, 0)), Opens_With_One_Of(tok(E, 0), E.Punctuation_Marks)))) {
        DO(E.Output_Index += 1;
           E.slot(E.Output_Index) = is_blank(Mid(tok(E, 0), 2)) && !Mid(tok(E, 0), 2).empty() ? tok(E, 0) : Left(tok(E, 0), 1));
        DO(tok(E, 0) = Mid(tok(E, 0), 2));
    }
    // Rule 17.
    Copy_Blank_Token(E);
}

// The words of rules 19 to 29 (the tokens they act on, in either case of
// their letters; a token with a blank may stand for several words of their
// lists).
constexpr Newest_Word_Gate Finnish_Source_Words{
    " Terve Hyv\xE4 Rakas oy min\xE4 sin\xE4 me te siit\xE4 v\xE4lisen\xE4 sytty\xE4 syttyi minulla sinulla meill\xE4 heill\xE4 "
    "h\xE4nell\xE4 ota ",
    Newest_Word_Gate::Blank_Tokens_Too};

// False where none of rules 19 to 29 can act on the token: it is none of
// their words and does not begin with the hyphen of rule 26, and every token
// that their tests read besides (up to Source_Index + 8) is in the array.
// Rule 24 between them changes only Current_Word, to the token in lower case
// (what rule 26 tests), so the token stays as it is through them.
bool Rules_19_To_29_May_Act(Engine& E) {
    if (!Tokens_In_Array(E, 8)) return true;
    const Arr<Text>& tokens = E.Source_Tokens;
    const Text& t = tokens[E.Source_Index];
    return Finnish_Source_Words.May_Be_One(t) || t.front() == '-';
}

// The sentence is a line of two words that its comma closes ("Hyv\xE4
// Liisa," above a letter).
bool Greeting_Line(Engine& E) {
    if (E.Source_Count > 4 || !E.Source_Sentences.Has(E.Sentence_Index)) return false;
    return ends_with(Trim(E.Source_Sentences[E.Sentence_Index]), ",");
}

// Rules 19 to 23.
void Rules_19_To_23(Engine& E) {
    // Rule 19. A letter's opening "Terve" before a name: a word that follows
    // after a blank ("Terve!" alone and "Terve, Matti!" are the greeting).
    // "Hyv\xE4" and "Rakas" before a name and its comma open a letter too
    // ("Hyv\xE4 Liisa,": "Dear Liisa,").
    if (WHEN(all(any(tok(E, 0) == "Terve",
                     all(any(tok(E, 0) == "Hyv\xE4", tok(E, 0) == "Rakas"),
                         any(begins_with(tok(E, 3), ","), Greeting_Line(E)))),
                 E.Source_Index < 2, tok(E, 1) == " ", !is_blank(tok(E, 2)), capitalised(tok(E, 2))))) {
        DO(E.Output_Index += 1; E.slot(E.Output_Index) = "Dear");
        E.Class_Codes += "99";
        E.Source_Index += 1;
    }
    // Rule 20.
    if (WHEN(tok(E, 0) == "oy")) {
        if (WHEN(Lower_Case_Is(Left(tok(E, 4), 2), "ab"))) {
            E.Source_Index += 2;
            if (WHEN(Lower_Case_Is(Left(tok(E, 6), 2), "ab"))) {
                E.Source_Index += 2;
                if (WHEN(Lower_Case_Is(Left(tok(E, 8), 2), "ab"))) E.Source_Index += 2;
            }
        }
    }
    // Rule 21. The pronoun before a personal form of "olla" is left out.
    if (WHEN(all(Lower_In_List(tok(E, 0), " min\xE4 sin\xE4 me te "),
                 Lower_In_List(tok(E, 2), " olen olin olet olit olemme olimme olette olitte ")))) {
        E.Source_Index += 2;
    }
    // Rule 22. "siitä, että" is one "siitä".
    if (WHEN(all(tok(E, 0) == "siit\xE4", Trim_View(tok(E, 1)) == ",", tok(E, 2) == "ett\xE4"))) {
        E.Source_Index += 2;
        DO(tok(E, 0) = "siit\xE4");
    }
    // Rule 23.
    if (WHEN(Lower_Case_Is(tok(E, 0), "oy"))) {
        if (WHEN(any(Lower_Case_Is(tok(E, 4), "ab"), Lower_Case_Is(tok(E, 6), "ab")))) {
            E.Source_Index += 2;
            if (WHEN(all(E.Source_Index > 2, tok(E, -2) == LCase(tok(E, -2))))) E.Source_Index += 2;
        }
    }
}

// Rules 25 to 29.
void Rules_25_To_29(Engine& E) {
    // Rule 25.
    if (WHEN(all(tok(E, 0) == "v\xE4lisen\xE4", tok(E, 2) == "aikana"))) {
        DO(tok(E, 2) = "aikana");
        E.Source_Index += 2;
    }
    // Rule 26. A leading hyphen goes to the previous word (slot 0 is no word).
    if (WHEN(all(begins_with(E.Current_Word, "-"), Len(E.Current_Word) > 2))) {
        if (WHEN(E.Output_Index > 1)) DO(E.slot(E.Output_Index - 1) += "-");
        DO(tok(E, 0) = Mid(tok(E, 0), 2));
        Take_The_Word(E);
    }
    // Rule 27. The verb stands directly before "tuleen".
    if (WHEN(all(in_list(tok(E, 0), " sytty\xE4 syttyi "), in_star_list(tok(E, 4), "*tuleen*")))) {
        DO(std::swap(tok(E, 0), tok(E, 2)));
    }
    // Rule 28. "minulla X on" becomes "minulla on X", "minulla X Y on"
    // becomes "minulla on X Y" (the second test follows the first, whether
    // or not the first held).
    if (WHEN(in_list(tok(E, 0), " minulla sinulla meill\xE4 heill\xE4 h\xE4nell\xE4 "))) {
        const bool negation = WHEN(in_list(tok(E, 2), " ei eiv\xE4t "));
        if (WHEN(all(tok(E, 6) != "se", in_list(tok(E, 4), " on oli "), !negation))) {
            DO(std::swap(tok(E, 2), tok(E, 4)));
        }
        if (WHEN(all(tok(E, 8) != "se", in_list(tok(E, 6), " on oli "), !negation, tok(E, 2) != "oli"))) {
            DO({
                const Text verb = tok(E, 6);
                tok(E, 6) = tok(E, 4);
                tok(E, 4) = tok(E, 2);
                tok(E, 2) = verb;
            });
        }
    }
    // Rule 29. "ota X vastaan" becomes "ota vastaan X".
    if (WHEN(all(tok(E, 0) == "ota", tok(E, 4) == "vastaan"))) {
        DO(tok(E, 4) = tok(E, 2); tok(E, 2) = "vastaan");
    }
}

template <bool Passing_Over>
void Finnish_Source(Engine& E) {
    const bool may_act = !Passing_Over || Rules_19_To_29_May_Act(E);
    if (may_act) Rules_19_To_23(E);
    // Rule 24.
    Take_The_Word(E);
    if (may_act) Rules_25_To_29(E);
    // Rule 30.
    DO({
        Text& t = tok(E, 0);
        const long y = Place_Of_Byte(t, '\xFF');
        if (y > 0) Mid_Set(t, y, 1, ".");
    });
}

template <bool Passing_Over>
void Pre_Process(Engine& E) {
    Both_Directions<Passing_Over>(E);
    // Rule 18. The rest is for Finnish source only.
    if (E.Direction_Letters() != "SE") return;
    Finnish_Source<Passing_Over>(E);
}

}  // namespace

void Pre_Process_Token(Engine& E) { Pre_Process<true>(E); }

void Pre_Process_Token_Plain(Engine& E) { Pre_Process<false>(E); }

}  // namespace kv
