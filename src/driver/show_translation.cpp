// Laying the translation out in the full source text.
#include <algorithm>

#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// How far ahead of the last replacement a source sentence is looked for:
// between two sentences of the full text stand only blanks and line breaks.
constexpr size_t Search_Window = 65536;

// A letter or digit of the code page: what a word is made of.
bool Word_Character(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    return c == 0x83 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F ||
           c == 0xAA || c == 0xB5 || c == 0xBA;
}

// A line of the source that holds no word (".", ":", "|", "* * *") is not
// translated: it stands in the output as the user wrote it. The layout keeps
// every line end of the source, so line n of the output is the place of line
// n of the source; when the counts differ nothing is changed.
void Copy_Wordless_Lines(std::string_view source, Text& out) {
    const std::vector<Text> in_lines = Split(source, "\r\n");
    std::vector<Text> out_lines = Split(out, "\r\n");
    if (in_lines.size() != out_lines.size()) return;
    bool changed = false;
    for (size_t i = 0; i < in_lines.size(); ++i) {
        const Text& line = in_lines[i];
        bool word = false, visible = false;
        for (char c : line) {
            word = word || Word_Character(static_cast<unsigned char>(c));
            visible = visible || (c != ' ' && c != '\t');
        }
        if (!word && visible && out_lines[i] != line) {
            out_lines[i] = line;
            changed = true;
        }
    }
    if (!changed) return;
    out.clear();
    for (size_t i = 0; i < out_lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += out_lines[i];
    }
}

// h:mm, the hour up to 24 and the minutes in two digits up to 59.
// Each part is digits only ("9::5" is no time: a slip in "9.5").
bool Time_Of_Day(std::string_view n) {
    const size_t colon = n.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || n.size() != colon + 3) return false;
    for (size_t i = 0; i < n.size(); ++i)
        if (i != colon && (n[i] < '0' || n[i] > '9')) return false;
    return Val(n.substr(0, colon)) <= 24 && Val(n.substr(colon + 1)) <= 59;
}

// The numbers whose points the run turned into colons get their points back:
// a version, a section number or a decimal ("2.3.2", "16.69", "3.5") is no
// time. From Finnish a time of day keeps the English colon ("klo 10.30":
// "10:30"); Finnish writes times with the point, so from English every
// number gets it back. Only a whole number stands: not one inside a longer
// run of digits and colons.
void Restore_Number_Points(const Engine& E, Text& work) {
    const bool from_finnish = E.Source_Letter() == 'S';
    const auto part_of_number = [&](size_t i) { return (work[i] >= '0' && work[i] <= '9') || work[i] == ':'; };
    for (const auto& [n, point] : E.Pointed_Numbers) {
        if (from_finnish && Time_Of_Day(n)) continue;
        for (size_t at = work.find(n); at != Text::npos; at = work.find(n, at + 1)) {
            const size_t end = at + n.size();
            if ((at > 0 && part_of_number(at - 1)) ||
                (end < work.size() && (work[end] >= '0' && work[end] <= '9')) ||
                (end + 1 < work.size() && work[end] == ':' && work[end + 1] >= '0' && work[end + 1] <= '9'))
                continue;
            work.replace(at, n.size(), point);
        }
    }
}

// The blanks and quotation marks that open a sentence, and the quotation
// marks that close it: a quotation that ends after the end of a sentence
// leaves its closing mark at the start of the next one ("Kuka?" hän kysyi).
bool Is_Quote(char c) { return c == '"' || c == '\x93' || c == '\x94'; }
bool Holds_Quote_Mark(std::string_view s) { return std::any_of(s.begin(), s.end(), Is_Quote); }
long Quotes_In(std::string_view s) { return static_cast<long>(std::count_if(s.begin(), s.end(), Is_Quote)); }
size_t Opening_Run(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && (s[n] == ' ' || Is_Quote(s[n]))) ++n;
    return n;
}
size_t Closing_Run(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && Is_Quote(s[s.size() - 1 - n])) ++n;
    return n;
}

// A translation that lost the quotation marks that open or close its
// sentence gets them back as the source has them (the opening ones with
// their blanks), so that the quotation stays marked and the sentence does
// not run into the one before; only where the marks then pair as the
// source's do (a mark lost inside the sentence leaves them as they were).
void Keep_Edge_Quotes(const Text& source, Text& target) {
    // (A source with no mark, most of them, is told without counting the
    // target's.)
    if (!Holds_Quote_Mark(source) || Quotes_In(target) >= Quotes_In(source)) return;
    std::string_view s = source;
    const std::string_view opening = s.substr(0, Opening_Run(s));
    s.remove_prefix(opening.size());
    const std::string_view closing = s.substr(s.size() - Closing_Run(s));
    if (Quotes_In(opening) + static_cast<long>(closing.size()) == 0) return;
    std::string_view t = target;
    const std::string_view t_opening = t.substr(0, Opening_Run(t));
    t.remove_prefix(t_opening.size());
    const std::string_view t_closing = t.substr(t.size() - Closing_Run(t));
    t.remove_suffix(t_closing.size());
    const bool lost_opening = Quotes_In(t_opening) < Quotes_In(opening);
    const Text ending = Text(t_closing.size() < closing.size() ? closing : t_closing);
    Text kept = Text(lost_opening ? opening : t_opening) + Text(t) + ending;
    if ((Quotes_In(kept) - Quotes_In(source)) % 2 == 0) {
        target = kept;
        return;
    }
    // The marks would not pair: of the opening ones the first (which closes
    // the quotation before) is kept with the blank after it, the last (which
    // opened a quotation whose end the translation lost) goes.
    if (!lost_opening || Quotes_In(opening) < 2) return;
    Text first = Text(opening);
    first.erase(first.find_last_of("\"\x93\x94"), 1);
    kept = first + Text(t) + ending;
    if ((Quotes_In(kept) - Quotes_In(source)) % 2 == 0) target = kept;
}

// A sentence of nothing but marks and blanks (a closing quote after the
// sentence's own end).
bool Wordless(std::string_view s) {
    for (const char c : s)
        if (c != ' ' && c != '.' && !Is_Quote(c)) return false;
    return true;
}

// A sentence of a paragraph about texts translates rather than turns.
void Translate_Rather_Than_Turn(Text& target) {
    static constexpr const char* Turns[][2] = {{" turning", " translating"}, {" turned", " translated"},
                                               {" turns", " translates"},    {"Turning", "Translating"},
                                               {"Turned", "Translated"},     {"Turns", "Translates"}};
    for (const auto& t : Turns) Replace_In_Place(target, t[0], t[1]);
}

}  // namespace

void Show_Translation(Engine& E) {
    E.Numeral_Token = 0;

    if (E.host->Box_Text(0).empty()) {
        E.Target_Box_Index = 0;
        E.Source_Box_Index = 1;
    }
    if (E.host->Box_Text(1).empty()) {
        E.Target_Box_Index = 1;
        E.Source_Box_Index = 0;
    }

    Text work = Replace(E.Text_Buffers.Get_Or(4, ""), "  ", " ");
    Replace_In_Place(work, "\na@@", "\n@@");
    DO(Replace_In_Place(E.Source_Sentences[E.Sentence_Index], "  ", " "));
    Replace_In_Place(work, "  ", " ");

    // Each source sentence is replaced in order by its translation. The text
    // is laid out from left to right in one pass: the search for a sentence
    // starts where the last replacement ended and looks a bounded way ahead,
    // so the layout costs no more than the length of the text. (What follows
    // the sentence, a blank or a line break, stays in the text.) A translation
    // holds "ÿ" for its blanks until the end, as the layout has always kept it.
    Text out;
    out.reserve(work.size() + work.size() / 4);
    size_t from = 0;
    for (long i = 0; i <= E.Last_Sentence_Index; ++i) {
        DO({
            Text& target = E.Translated_Sentences[i];
            Text& source = E.Source_Sentences[i];
            // A one-word translation of a one-word source loses its period;
            // a sentence of several words that comes out as one Finnish word
            // ("We stopped." "Pys\xE4hdyimme.") keeps it, and so does a word
            // that the source writes with a period ("Kyll\xE4." "Yes.").
            if (InStr(target, " ") == 0 && InStr(Trim(source), " ") == 0 && ends_with(target, ".") &&
                !ends_with(Trim(source), "."))
                Replace_In_Place(target, ".", "");
            Replace_In_Place(source, "  ", " ");
            if (Wordless(Trim(source)) && Holds_Quote_Mark(source)) target = source;
            Keep_Edge_Quotes(source, target);
            if (E.About_Texts(i)) Translate_Rather_Than_Turn(target);
            Replace_In_Place(target, " ", "\xFF");
            if (source.empty()) return;
            const std::string_view ahead = std::string_view(work).substr(from, Search_Window + 2 * source.size());
            const size_t hit = ahead.find(source);
            if (hit == std::string_view::npos) return;  // left as the user wrote it
            out.append(work, from, hit);
            out += target;
            from += hit + source.size();
        });
    }
    out.append(work, from, Text::npos);
    work.swap(out);

    Replace_In_Place(work, "\xFF", " ");
    Replace_In_Place(work, "@@", "");
    Replace_In_Place(work, "..", ".");
    Replace_In_Place(work, "..", ".");
    Replace_In_Place(work, ".:", ":");
    // A dash between two digits is held as "û" while the text is worked on;
    // text left untranslated shows it as the user wrote it.
    Replace_In_Place(work, "\xFB", "-");

    {
        const long p = InStr(work, "From the new");
        if (p > 1 && InStr("abcdefghijklmnopqrstuvwxyz", LCase(Mid(work, p - 1, 1))) > 0)
            Replace_In_Place(work, "From the new", "a");
    }

    Restore_Number_Points(E, work);
    work = Restore_User_Marks(work);
    Copy_Wordless_Lines(E.Input_Text, work);
    E.host->Set_Box_Text(static_cast<int>(E.Target_Box_Index), work);
    E.Yield();
    E.host->Place_Caret(0, 0);
    E.host->Place_Caret(1, 0);
}

}  // namespace kv
