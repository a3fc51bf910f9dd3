// Words that the look-up stage did not find: the fall-backs that give every
// word an output slot, in order; the first that finds something decides.
// A word still not found at the end is copied and listed once per run among
// the words not found.
#include "driver/driver.h"
#include "finnish_analysis/finnish_analysis.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The token begins with an upper-case letter. (A digit, a sign or an empty
// string is no name: such a token is copied by the last fall-back.)
bool begins_with_capital(std::string_view t) {
    if (t.empty()) return false;
    const auto c = static_cast<unsigned char>(t[0]);
    return Lower_Byte(c) != c;
}

bool not_found(const Engine& E) { return E.Found_Flag == 0; }

// The text is its own upper case (t == UCase(t)), tested in place.
bool Is_Own_Upper_Case(std::string_view t) {
    for (const char ch : t) {
        const auto c = static_cast<unsigned char>(ch);
        if (Upper_Byte(c) != c) return false;
    }
    return true;
}

// Whether a test that reads token `at` and also asks `rest` may hold: a read
// outside the array faults, and a fault makes the test hold; inside it, a
// test with a part that fails fails. (The cheap parts first: most words
// reach these steps found.)
bool Token_Test_May_Hold(const Engine& E, long at, bool rest) { return !E.Source_Tokens.Has(at) || rest; }

// Whether "*" + w + "*" occurs in the reported words with a "*" after them:
// whether w is one of the words that follow a "*" there. The set of those
// words is read from the list again only after a change made elsewhere.
bool Already_Reported(Engine& E, std::string_view w) {
    const Counted_Text& list = E.Reported_Words_Not_Found;
    if (w.find('*') != std::string_view::npos) return InStr(list.str() + "*", "*" + Text(w) + "*") > 0;
    Reported_Word_Set& set = E.Reported_Words_Set;
    if (!set.read || set.read_at != list.Changes()) {
        set.words.clear();
        const std::string_view text = list;
        for (size_t star = text.find('*'); star != std::string_view::npos;) {
            const size_t next = text.find('*', star + 1);
            set.words.emplace(text.substr(star + 1, next == std::string_view::npos ? next : next - star - 1));
            star = next;
        }
        set.read = true;
        set.read_at = list.Changes();
    }
    return set.words.count(Text(w)) != 0;
}

// Appends "*" + w to the reported words, and w to their set where the set
// holds (a w with a "*" in it is several words: the set is read again).
void Report_Word(Engine& E, const Text& w) {
    Reported_Word_Set& set = E.Reported_Words_Set;
    const bool held = set.read && set.read_at == E.Reported_Words_Not_Found.Changes() && w.find('*') == Text::npos;
    E.Reported_Words_Not_Found += "*" + w;
    if (held) {
        set.words.insert(w);
        set.read_at = E.Reported_Words_Not_Found.Changes();
    }
}

// A fall-back's result: a new slot holding `text`, found, of class `word_class`.
void Give_Slot(Engine& E, const Text& text, long word_class) {
    E.Output_Index += 1;
    DO(E.slot(E.Output_Index) = text);
    E.Found_Flag = 1;
    E.Word_Class = word_class;
}

// The base form of a compound read part by part: the word as written up to
// where its last part begins, then the last part's own headword
// ("metallilaatikot" with "laatikko": "metallilaatikko"). The last part
// begins where the headword's longest beginning (three letters at least, or
// the whole of a shorter one) last occurs after a first part of two letters
// or more. Empty where no such place is found, or the headword is no single
// word.
Text Finnish_Compound_Base(std::string_view word, std::string_view last_headword) {
    const size_t n = last_headword.size();
    if (n < 2 || last_headword.find(' ') != std::string_view::npos) return Text();
    const Text lower = LCase(Text(word));
    for (size_t m = n; m >= std::min<size_t>(3, n); --m) {
        const size_t at = lower.rfind(last_headword.substr(0, m));
        // (A headword of two letters stands at the word's end, before at
        // most a case ending: "kes\xE4y\xF6n\xE4" kes\xE4y\xF6.)
        if (at != Text::npos && at >= 2 && (n >= 3 || lower.size() - at <= n + 4))
            return lower.substr(0, at) + Text(last_headword);
        if (m == 0) break;
    }
    return Text();
}

// Step 5 for Finnish source: the analysis, then names with a genitive or a
// case ending.
void Finnish_Unknown_Word(Engine& E) {
    const long i = E.Source_Index;
    {
        Text saved;
        DO(saved = E.token(i));
        Analyse_Unknown_Word(E);
        DO(E.token(i) = saved);
        // A compound read part by part keeps the Finnish base form it was read
        // as; any other word found takes its translation as its headword (a
        // word copied as it stands is read as no compound, whatever part of
        // it the analysis looked up last).
        Text compound;
        if (E.Found_Flag > 0 && LCase(E.slot(E.Output_Index)) != LCase(saved))
            compound = Finnish_Compound_Base(saved, E.Headword);
        if (E.Found_Flag > 0) DO(E.Headword = compound.empty() ? E.slot(E.Output_Index) : compound);
    }

    Text token;
    DO(token = E.token(i));
    if (WHEN(all(not_found(E), E.Output_Index > 1, begins_with_capital(token)))) {
        // A genitive name ("Virtasen" is not one, "Obamain" is). A word that
        // is only the ending is no name.
        if (WHEN(all(ends_with(E.Current_Word, "in"), Len(E.Current_Word) > 2))) {
            Text name;
            DO(name = Left(token, Len(token) - 2));
            Give_Slot(E, name, 2);
            DO(E.flag(E.Output_Index) = 1);
        }
        // A name in "i" with a case ending: the preposition of the ending is
        // pending. The name must keep at least one letter.
        if (WHEN(all(not_found(E), Len(E.Current_Word) > 4))) {
            if (WHEN(Mid(E.Current_Word, Len(E.Current_Word) - 3, 1) == "i")) {
                Text preposition;
                if (WHEN(column_value(Right(E.Current_Word, 3), E.Case_Ending_Columns, E.Preposition_Columns,
                                      preposition))) {
                    E.Pending_Word = Replace(preposition, " ", "");
                    Text name;
                    DO(name = Left(token, Len(token) - 4));
                    Give_Slot(E, name, 2);
                }
            }
        }
    }

    if (E.Found_Flag > 0) {
        DO({
            Text& s = E.slot(E.Output_Index);
            if (ends_with(s, " I don't")) s = Left(s, Len(s) - 8);
            if (ends_with(s, " they")) s = Left(s, Len(s) - 5);
        });
        // A name copied by the analysis as it stands, with a genitive ending;
        // a name copied just before it joins it.
        if (WHEN(all(UCase(E.slot(E.Output_Index)) == UCase(token), ends_with(token, "in"),
                     begins_with_capital(token)))) {
            DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 2));
            DO(E.flag(E.Output_Index) = 1);
            if (WHEN(E.Output_Index > 2)) {
                DO(E.slot(E.Output_Index - 2) = Trim(E.slot(E.Output_Index - 2)));
                if (WHEN(E.slot(E.Output_Index - 2) == E.token(i - 2))) {
                    DO(E.slot(E.Output_Index - 2) = E.slot(E.Output_Index - 2) + " " + E.slot(E.Output_Index));
                    DO(E.flag(E.Output_Index) = 0);
                    E.Output_Index -= 2;
                    DO(E.flag(E.Output_Index) = 1);
                    DO(E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2));
                }
            }
        }
    }
    E.Compound_Parts_Pass = 0;
}

}  // namespace

bool Handle_Word_Not_Found(Engine& E) {
    const long i = E.Source_Index;
    const bool english_source = E.Source_Letter() == 'E';
    // The token as it stands now (the steps below change it).
    auto token = [&]() {
        Text t;
        DO(t = E.token(i));
        return t;
    };

    // Step 1. A word in capitals after another one (not a number) is an
    // ordinary word written in capitals, not an acronym.
    if (Token_Test_May_Hold(E, i, not_found(E) && i > 2) &&
        WHEN(all(not_found(E), i > 2, Is_Own_Upper_Case(E.token(i))))) {
        if (WHEN(all(Is_Own_Upper_Case(E.token(i - 2)), Val(E.token(i - 2)) == 0))) {
            DO(E.token(i) = LCase(E.token(i)));
            E.Current_Word = LCase(E.Current_Word);
        }
    }
    // Step 2. An English -ing word before "of" or a preposition, as a noun.
    if (Token_Test_May_Hold(E, i + 2, not_found(E) && english_source && ends_with(E.Current_Word, "ing")) &&
        WHEN(all(not_found(E), english_source, ends_with(E.Current_Word, "ing"),
                 any(E.token(i + 2) == "of", in_list(E.token(i + 2), E.Preposition_Columns))))) {
        E.Noun_Sense_Request = 1;
        long cut = 0;
        Text ending;
        Look_Up_Word(E, cut, ending);
    }
    // Step 3. Acronyms and other words without lower-case letters.
    if (Token_Test_May_Hold(E, i, not_found(E)) && WHEN(all(not_found(E), Is_Own_Upper_Case(E.token(i)))))
        Give_Slot(E, token(), english_source ? 1 : 2);
    // Step 4. English to Finnish: a name inside the sentence is marked with ":".
    if (WHEN(all(E.Target_Letter() == 'S', not_found(E), E.Output_Index > 1, begins_with_capital(E.token(i))))) {
        DO(E.token(i) += ":");
        Give_Slot(E, token(), 1);
    }
    // Step 5. The analysis of a word not in the dictionary.
    if (not_found(E)) {
        DO(E.Current_Word = LCase(token()));
        if (E.Source_Letter() == 'S') {
            Finnish_Unknown_Word(E);
        } else {
            Analyse_Unknown_Word(E);
            if (E.Found_Flag > 0) DO(E.Headword = E.slot(E.Output_Index));
        }
    }
    // Step 6.
    E.Yield();
    // Step 7. English "of" and "eg" not translated by the look-up stage.
    if (WHEN(all(english_source, not_found(E), in_list(E.token(i), " of eg ")))) Give_Slot(E, " ", 9);
    // Step 8. A name inside the sentence.
    if (WHEN(all(not_found(E), E.Output_Index > 1, begins_with_capital(E.token(i))))) Give_Slot(E, token(), 2);
    // Step 9.
    if (WHEN(all(E.token(i) == "in", not_found(E)))) Give_Slot(E, "in", 90);
    // Step 10. A name, also the first word of the sentence.
    if (Token_Test_May_Hold(E, i, not_found(E)) &&
        WHEN(all(not_found(E), Val(E.token(i)) == 0, begins_with_capital(E.token(i)))))
        Give_Slot(E, token(), 2);
    // Step 11. In single-word mode the driver returns here, found or not.
    if (E.Single_Word_Mode != 0) return true;
    // Step 12. The word is copied, and listed once per run unless it is a number.
    if (not_found(E)) {
        const Text t = token();
        const Text lower = LCase(t);
        // Whole entries are compared, so "kiss" is listed after "kissa" (the
        // set holds the entries of the list with a "*" after its last one).
        if (all(Val(t) == 0, !Already_Reported(E, lower))) {
            Report_Word(E, lower);
            if (!is_blank(lower)) E.host->Add_Word_Not_Found(lower);
        }
        Give_Slot(E, t, 2);
    }
    return false;
}

}  // namespace kv
