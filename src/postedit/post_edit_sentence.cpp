#include <iterator>
#include <vector>

#include "english_finnish/finnish_word_forms.h"
#include "postedit/post_edit_pairs.h"
#include "postedit/postedit.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// (Find_Text passes over the blanks that frame most of the texts looked for,
// which the library's search would stop at one by one.)
bool contains(const Text& s, std::string_view t) { return Find_Text(s, t, 0) != Text::npos; }

// A text without the find text is left as it is, with no copy made of it
// (most of the replacements find nothing).
void replace_all(Text& s, std::string_view find, std::string_view with) {
    if (find.empty() || Find_Text(s, find, 0) == std::string_view::npos) return;
    s = Replace(s, find, with);
}

// The first character in upper case (one without an upper-case form, such as
// a quote, stays, and the letter behind it is not touched).
void capitalise_first(Text& s) {
    if (!s.empty()) s[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(s[0])));
}

// The last source token of the sentence, "" when Source_Count lies outside
// the tokens (a missing token asks for no mark).
Text last_source_token(Engine& E) { return E.Source_Tokens.Get_Or(E.Source_Count, Text()); }

bool ends_in_final_mark(const Text& s) {
    return !s.empty() && (s.back() == '.' || s.back() == ':' || s.back() == '?' || s.back() == '!');
}

void Common_Part(Engine& E) {
    Text& t = E.Target_Sentence;
    // 1, 2, 3.
    t = Trim(t);
    replace_all(t, "  ", " ");
    // A source line that its comma closes, a letter's greeting "Terve
    // Matti," or a sentence that goes on on the next line, keeps it in the
    // place of the period that the sentence's words were read with.
    // (The period is written below.)
    const bool comma_line =
        E.Source_Sentences.Has(E.Sentence_Index) && ends_with(Trim(E.Source_Sentences[E.Sentence_Index]), ",");
    if (ends_with(t, ",") && !comma_line) t.back() = '.';
    // 4.
    // The sentence split gives every "^" of its own back as "-", so a "^"
    // here is the user's own and stays.
    static constexpr const char* Clean_Ups[][2] = {
        {"  ", " "}, {",,", ","}, {",.", "."}, {"  ", " "}, {"Fsb", "FSB"}, {"fsb", "FSB"},
        // (Ours: the comma a postposition leaves before a final "?" or "!",
        // "Onko kissa talon takana?")
        {",?", "?"}, {",!", "!"},
    };
    for (const auto& c : Clean_Ups) replace_all(t, c[0], c[1]);
    // 5.
    if (t == ".") t = "-";
    // 6, 7.
    if (ends_with(t, " and.")) replace_all(t, " and.", ".");
    if (ends_with(t, " and")) t.resize(t.size() - 4);
    // 8. Only the first "\xDB" (U+00DB).
    DO(const long at = InStr(t, "\xDB"); if (at > 0) Mid_Set(t, at, 1, "-"));
    // 9, 10. A sentence never gains a second final mark: a "." stays off a
    // sentence that ends in "?", "!" or ":", and a final "." becomes the ":"
    // of a source that ends in one.
    const Text last = last_source_token(E);
    if (last == "." && !ends_in_final_mark(t)) t += ".";
    if (comma_line && ends_with(t, ".") && !ends_with(t, "..")) t.back() = ',';
    if (last == ":" && !ends_with(t, ":")) {
        if (ends_with(t, ".")) t.back() = ':';
        else if (!ends_in_final_mark(t)) t += ":";
    }
    // 11. A piece of a long sentence that goes on from the previous piece
    // keeps its first letter (the sentence reads as one).
    if (!t.empty()) {
        if (!E.Continues(E.Sentence_Index) && !E.Goes_On_After_Comma(E.Sentence_Index)) capitalise_first(t);
        const size_t quote = t.find('"');
        if (quote != Text::npos && quote + 1 < t.size() && t[quote + 1] == ' ') replace_all(t, "\"", "");
    }
    // 12, 13.
    replace_all(t, "\r", "");
    replace_all(t, "\n", "");
    replace_all(t, "  ", " ");
    replace_all(t, " ,", ",");
    // 14.
    if (contains(t, " dropped ") && contains(t, " income")) replace_all(t, " dropped ", " calculated ");
}

// The hour and minutes of a clock time written with a colon ("2:30",
// "17:45") or of an hour alone ("4"), as Finnish writes them: a point before
// the minutes ("2.30"), twelve hours more after "pm" ("17.30"); empty when
// the text is no such time.
Text Finnish_Clock_Time(const Text& time, bool pm) {
    const long colon = InStr(time, ":");
    const Text hour_digits = colon > 0 ? Left(time, colon - 1) : time;
    const Text minutes = colon > 0 ? Mid(time, colon + 1) : Text();
    auto digits = [](const Text& d) { return !d.empty() && d.find_first_not_of("0123456789") == Text::npos; };
    if (!digits(hour_digits) || Len(hour_digits) > 2 || (colon > 0 && (!digits(minutes) || Len(minutes) != 2)))
        return Text();
    long hour = static_cast<long>(Val(hour_digits));
    if (hour > 24 || Val(minutes) > 59) return Text();
    if (pm && hour < 12) hour += 12;
    return Str_Of(hour) + (minutes.empty() ? Text() : "." + minutes);
}

// Rule 15a (ours). A clock time to which the preposition "at" gave the
// adessive ("2:30ll\xE4", "5:30 PM:ll\xE4", "4 pm:ll\xE4") is written as Finnish
// writes the time of an event: "kello" and the time ("kello 2.30", "kello
// 17.30", "kello 16"); an ordinal day to which "on" gave it ("24.ill\xE4") is
// the day in the essive ("24. p\xE4iv\xE4n\xE4").
void Clock_Time_Of_At(Text& t) {
    if (InStr(t, "ll") == 0 || t.find_first_of("0123456789") == Text::npos) return;
    std::vector<Text> words;
    for (size_t start = 0;;) {
        const size_t end = t.find(' ', start);
        words.push_back(t.substr(start, end == Text::npos ? Text::npos : end - start));
        if (end == Text::npos) break;
        start = end + 1;
    }
    bool changed = false;
    for (size_t i = 0; i < words.size(); ++i) {
        Text& word = words[i];
        // The word less the marks that close its clause, and less "ll\xE4".
        size_t stem = word.size();
        while (stem > 0 && InStr(".,!?;", Text(1, word[stem - 1])) > 0) --stem;
        const Text marks = word.substr(stem);
        const Text bare = word.substr(0, stem);
        if (!ends_with(bare, "ll\xE4") && !ends_with(bare, "lla")) continue;
        const Text time_word = Left(bare, Len(bare) - 3);
        // An ordinal day of the month ("24.ill\xE4" of "on the 24th"): "24.
        // p\xE4iv\xE4n\xE4", the day in the essive.
        const Text day = ends_with(time_word, ".i") ? Left(time_word, Len(time_word) - 1) : time_word;
        const Text day_digits = Left(day, Len(day) - 1);
        if (ends_with(day, ".") && Len(day_digits) >= 1 && Len(day_digits) <= 2 &&
            day_digits.find_first_not_of("0123456789") == Text::npos && Val(day_digits) >= 1 && Val(day_digits) <= 31) {
            word = day + " p\xE4iv\xE4n\xE4" + marks;
            changed = true;
            continue;
        }
        const Text half = LCase(Replace(Replace(time_word, ":", ""), ".", ""));
        const bool after_time = (half == "pm" || half == "am") && i > 0;
        const Text time = after_time ? Finnish_Clock_Time(words[i - 1], half == "pm")
                          : InStr(time_word, ":") > 0 ? Finnish_Clock_Time(time_word, false)
                                                      : Text();
        // (An hour that already has its "kello" loses the ending: "kello 17ill\xE4".)
        if (time.empty() && i > 0 && Lower_Case_Is(words[i - 1], "kello")) {
            const Text hour = ends_with(time_word, "i") ? Left(time_word, Len(time_word) - 1) : time_word;
            if (!Finnish_Clock_Time(hour, false).empty()) {
                word = hour + marks;
                changed = true;
            }
            continue;
        }
        if (time.empty()) continue;
        if (after_time) words[i - 1].clear();
        const bool opening = after_time ? i == 1 : i == 0;
        word = (opening ? "Kello " : "kello ") + time + marks;
        changed = true;
    }
    if (!changed) return;
    Text out;
    for (const Text& word : words) {
        if (word.empty()) continue;
        if (!out.empty()) out += " ";
        out += word;
    }
    t = out;
}

// Rule 15b (ours). A number in English thousands ("4,000", "1,200,000"),
// whose comma Finnish reads as the decimal sign, is grouped with blanks
// ("4 000"); a comma between other digits ("3,5", "1,23") is left.
void Finnish_Thousands(Text& t) {
    if (t.find(',') == Text::npos || t.find_first_of("0123456789") == Text::npos) return;
    const auto digit = [&](long i) { return i >= 0 && i < Len(t) && t[static_cast<size_t>(i)] >= '0' && t[static_cast<size_t>(i)] <= '9'; };
    for (long i = 0; i < Len(t); ++i) {
        // The start of a number: a digit after no digit, comma or point.
        if (!digit(i) || digit(i - 1) || (i > 0 && (t[static_cast<size_t>(i - 1)] == ',' || t[static_cast<size_t>(i - 1)] == '.')))
            continue;
        long end = i;
        while (digit(end)) ++end;
        if (end - i > 3) continue;
        std::vector<long> commas;
        while (end < Len(t) && t[static_cast<size_t>(end)] == ',' && digit(end + 1) && digit(end + 2) && digit(end + 3) &&
               !digit(end + 4)) {
            commas.push_back(end);
            end += 4;
        }
        // Not a number of English thousands when another digit group or a
        // decimal follows ("1,000.5", "1,0000").
        if (commas.empty() || (end < Len(t) && (t[static_cast<size_t>(end)] == ',' || t[static_cast<size_t>(end)] == '.') &&
                               digit(end + 1))) {
            i = end;
            continue;
        }
        for (long c : commas) t[static_cast<size_t>(c)] = ' ';
        i = end;
    }
}

// Rule 15c (ours). A compound numeral whose last part took the ending of a
// case on its stem gives it to every part ("kahdellakymmenell\xE4",
// "yhdess\xE4toista"), as the forms of the case-form builder leave the
// ending to the caller.
void Numeral_Parts_In_Their_Case(Text& t) {
    if (!contains(t, "kymmen") && !contains(t, "sad") && !contains(t, "tuhan") && !contains(t, "toista")) return;
    const auto letter = [](char c) { return Text(" .,;:!?\"()-").find(c) == Text::npos; };
    for (size_t at = 0; at < t.size();) {
        if (!letter(t[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < t.size() && letter(t[end])) ++end;
        Text word = t.substr(at, end - at);
        if (Inflect_Numeral_Parts(word)) t.replace(at, end - at, word);
        at += word.size();
    }
}

void English_To_Finnish_Part(Engine& E) {
    Text& t = E.Target_Sentence;
    // 15.
    replace_all(t, " into ", " ");
    // 15a.
    Clock_Time_Of_At(t);
    // 15b.
    Finnish_Thousands(t);
    // 15c.
    Numeral_Parts_In_Their_Case(t);
    // 16. A first word that is a preposition goes, with its blank; not the
    // Finnish verb "On" that an opening "there is" or "it is" gives ("On
    // ongelma.", "On helppoa oppia.").
    const long blank = InStr(t, " ");
    const bool existential_on = Lower_Case_Is(Left(t, blank), "on ") &&
                                (Lower_Case_Is(E.token(1), "there") || Lower_Case_Is(E.token(1), "it"));
    if (blank > 0 && !existential_on && InStr(E.Preposition_Columns, " " + LCase(Left(t, blank))) > 0)
        t = Mid(t, blank + 1);
}

// "We we do not know" -> "We do not know": a subject pronoun written twice,
// the first time with a capital or not, at the start or between blanks.
void Drop_Doubled_Pronoun(Text& t) {
    static constexpr const char* Pronouns[] = {"i", "you", "we", "he", "she", "it", "they"};
    // Each doubling has the second word between blanks: a sentence without
    // it has none of the pronoun's doublings, and the texts of them are not
    // made.
    static constexpr const char* Second_Between_Blanks[] = {" I ", " you ", " we ", " he ", " she ", " it ", " they "};
    for (size_t k = 0; k < std::size(Pronouns); ++k) {
        if (!contains(t, Second_Between_Blanks[k])) continue;
        const char* p = Pronouns[k];
        const Text lower = p;
        Text upper = lower;
        upper[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(upper[0])));
        const Text second = lower == "i" ? upper : lower;
        for (const Text& first : {upper, lower}) {
            const Text twice = first + " " + second + " ";
            if (t.compare(0, twice.size(), twice) == 0) t = first + " " + t.substr(twice.size());
            replace_all(t, " " + twice, " " + first + " ");
        }
    }
}

void English_Part(Engine& E) {
    Text& t = E.Target_Sentence;
    // 18. "cut" in a text about a doctor or a hospital is an operation; only
    // the word "cut" itself ("cutting" stays).
    if ((contains(t, "doctor") || contains(t, "hospital")) && contains(t, "cut"))
        Apply_Pair(t, Post_Edit_Pair{" cut", " operation", Match::Word_End});
    // 19, 20.
    if (ends_with(t, " the")) t.resize(t.size() - 4);
    if (ends_with(t, " the.")) t = t.substr(0, t.size() - 5) + ".";
    // 21.
    replace_all(t, "\"s", "'s");
    // 22. The surname Kivi, which the lexicon renders as a common noun.
    if (!contains(t, " Stone age")) replace_all(t, " Stone ", " Kivi ");
    // 23.
    Post_Edit_English(E);
    // A subject pronoun before a verb that carries its own ("Me emme tiedä":
    // "we" and "we do not") is written once; the pairs above catch the pair
    // only between blanks, so the first word of a sentence is done here.
    Drop_Doubled_Pronoun(t);
}

void Tail(Engine& E) {
    Text& t = E.Target_Sentence;
    // 24, 25.
    replace_all(t, "\"\"", "\".");
    if (ends_with(t, "'s")) t.resize(t.size() - 2);
    // 26.
    Run_Strict([&] { Fix_Translate_Verb(E); });
    // The pairs may leave a blank or a small letter at the start (Finnish
    // "Their ", English "You has " -> "you have ") and two blanks where they
    // removed a word or put one behind a bracket: trim, collapse, raise.
    t = Trim(t);
    while (contains(t, "  ")) replace_all(t, "  ", " ");
    // The pair that puts a blank behind every ")" also puts one between the
    // bracket and a mark that closes the clause or the sentence: "(or that)."
    // not "(or that) .". A mark that begins a word (".BAT") is not one.
    for (size_t at = t.find(") "); at != Text::npos; at = t.find(") ", at + 1)) {
        const size_t mark = at + 2;
        if (mark < t.size() && InStr(".,?!:;", t.substr(mark, 1)) > 0 && (mark + 1 == t.size() || t[mark + 1] == ' '))
            t.erase(at + 1, 1);
    }
    // A pair whose English ends in a blank ("in the week" -> "a week ") before
    // the sentence's closing mark leaves the blank: the mark follows the
    // word ("seven days a week.").
    if (t.size() > 2 && t[t.size() - 2] == ' ' && InStr(".?!", t.substr(t.size() - 1)) > 0 && t[t.size() - 3] != ' ' &&
        InStr(".?!:;,-\"", t.substr(t.size() - 3, 1)) == 0)
        t.erase(t.size() - 2, 1);
    if (!E.Continues(E.Sentence_Index) && !E.Goes_On_After_Comma(E.Sentence_Index)) capitalise_first(t);
}

}  // namespace

void Post_Edit_Sentence(Engine& E) {
    Common_Part(E);
    if (E.Direction_Letters() == "ES") English_To_Finnish_Part(E);
    const unsigned char target = E.Direction_Marker.empty() ? ' ' : Upper_Byte(E.Direction_Marker.back());
    if (target == 'S') Post_Edit_Finnish(E);
    if (target == 'E') English_Part(E);
    Tail(E);
}

void Fix_Translate_Verb(Engine& E) {
    Text& t = E.Target_Sentence;
    const bool about_text = contains(t, " sentence ") || contains(t, " word ") || contains(t, " document ") ||
                            contains(t, " text ") || contains(t, " page ") || contains(t, " language ");
    if (!about_text) return;
    if (contains(LCase(t), " turns ")) {
        replace_all(t, " Turns ", " Translates ");
        replace_all(t, " turns ", " translates ");
    }
    if (contains(LCase(t), "turned ")) {
        replace_all(t, " Turned ", " Translated ");
        replace_all(t, " turned ", " translated ");
    }
}

}  // namespace kv
