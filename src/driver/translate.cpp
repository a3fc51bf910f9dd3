// The translate operation: the run's set-up, the sentence loop, the word loop
// and the finishing of each sentence.
#include <algorithm>

#include "driver/driver.h"
#include "english_finnish/english_finnish.h"
#include "finnish_english/finnish_english.h"
#include "lexicon/lexicon.h"
#include "lookup/lookup.h"
#include "postedit/postedit.h"
#include "runtime/rules.h"
#include "segmentation/segmentation.h"

namespace kv {

namespace {

enum class Word_End { Next_Word, Return_From_Run };

// After the split, element 1 of Text_Buffers is read only at its front (the
// closing marks that the token split puts there, of which the driver takes a
// leading quote or blank), for its length up to 2 and for whether it is blank.
// Marks behind the first character that is neither a quote nor a blank can
// never come to the front again, so the element is kept short: that prefix,
// that character, and at most two stand-ins for what follows. The whole
// marked text is never copied once per sentence or per mark.
void Compact_Marked_Input(Text& t) {
    size_t hard = 0;
    while (hard < t.size() && (t[hard] == '"' || t[hard] == ' ')) ++hard;
    if (hard + 3 >= t.size()) return;
    size_t rest = t.size() - hard - 1;
    size_t trailing = 0;
    while (trailing < rest && t[t.size() - 1 - trailing] == ' ') ++trailing;
    rest -= trailing;
    t.resize(hard + 1);
    t.append(rest < 2 ? rest : 2, '#');
}

// Steps 1 to 18 of the set-up of a run.
void Set_Up_Run(Engine& E) {
    E.Translation_Running = 1;
    E.Target_Word_List.Close();
    E.Text_Buffers.Size(6);

    E.Text_About_Texts = 0;
    E.Paragraph_Number = 0;
    E.Sentence_Paragraphs.clear();
    E.Paragraphs_About_Texts.assign(1, false);
    E.Text_Words = "*text*sentence*paragraph*article*story*book*document*write*";
    E.Output_Index = 0;
    E.Mentioned_Nouns = "*";
    E.Last_Plural_Noun_Slot = 0;
    E.Interrupt_Request = 0;
    E.Reported_Words_Not_Found = "*";
    E.Sentence_Index = -1;
    // The sentence that ends a run decides nothing about the next run.
    E.Previous_Sentence_End.clear();
    // The sense choice's remembered words belong to one run, so that the same
    // text always translates the same way.
    E.Sense_Examined_Word.clear();
    E.Sense_Choice_Word.clear();
    E.Sense_Second_Group_Word.clear();

    E.host->Clear_Words_Not_Found();

    Text& text = E.Text_Buffers[1];
    text = Protect_User_Marks(E.Input_Text);

    // A point before a digit becomes a colon (3.5 and 10.30 keep together).
    // The numbers it falls in are noted for the output.
    {
        E.Pointed_Numbers.clear();
        std::vector<size_t> points;
        long p = InStr(text, ".");
        while (p > 0) {
            if (p < Len(text) && InStr("0123456789", Mid(text, p + 1, 1)) > 0) {
                Mid_Set(text, p, 1, ":");
                points.push_back(static_cast<size_t>(p - 1));
            }
            p = p + 1 <= Len(text) ? InStr(p + 1, text, ".") : 0;
        }
        const auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
        for (size_t at : points) {
            size_t a = at, b = at + 1;
            while (a > 0 && (digit(a - 1) || text[a - 1] == ':')) --a;
            while (b < text.size() && (digit(b) || text[b] == ':')) ++b;
            while (a < at && text[a] == ':') ++a;
            while (b > at + 1 && text[b - 1] == ':') --b;
            if (a == at) continue;  // ".5": no digit before the point
            Driver_State::Pointed_Number number{text.substr(a, b - a), text.substr(a, b - a)};
            // (The points are in ascending order.)
            for (auto q = std::lower_bound(points.begin(), points.end(), a); q != points.end() && *q < b; ++q)
                number.as_written[*q - a] = '.';
            if (std::find(E.Pointed_Numbers.begin(), E.Pointed_Numbers.end(), number) == E.Pointed_Numbers.end())
                E.Pointed_Numbers.push_back(number);
        }
    }
    Replace_In_Place(text, "p\xE4ivitetty", " p\xE4ivitetty");

    E.Yield();
    switch (E.host->English_To_Finnish_Checked()) {
        case Host::Menu_State::Checked:
        case Host::Menu_State::Unreadable: E.Direction_Marker = "KAVREL_ES"; break;
        case Host::Menu_State::Unchecked: E.Direction_Marker = "KAVREL_SE"; break;
    }
    E.User_Database_File = Upper_Byte(static_cast<unsigned char>(E.Source_Letter())) == 'E' ? "English.oma"
                                                                                             : "Finnish.oma";

    // The user database of the source language is read whole; one of at most
    // four bytes holds no entry and is removed.
    {
        auto path = E.File_Path(E.User_Database_File.c_str());
        Text db;
        if (Read_File_Bytes(path, db)) {
            if (Len(db) <= 4) {
                std::error_code ec;
                std::filesystem::remove(path, ec);
            }
            E.Text_Buffers[2] = db;
        }
    }

    Set_Direction_Word_Lists(E);

    E.Target_Word_List.Open_Read(E.File_Path(E.Target_Letter() == 'E' ? "English.wds" : "finnish.wds"));
    E.Auxiliary_Verbs = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";

    text += "@@";
    Replace_In_Place(text, " \x96 ", ": ");
    Replace_In_Place(text, "\x96 ", "");
    Replace_In_Place(text, "@@@@", "@@");

    E.Source_Count = 0;
    E.Source_Tokens.Size(2000);
    E.Output_Slots.Size(2000);
    E.Genitive_Flags.Size(2000);
    E.Slot_Sense_Lists.Size(1000);

    if (E.Single_Word_Mode == 0) Split_Sentences(E);
    Compact_Marked_Input(E.Text_Buffers[1]);

    E.Sentence_Search_Start = 1;
    E.Paragraph_Search_From = 0;
    E.Article_Given_Nouns = "*";
    E.Possessor_Pronoun = "its";
}

// Clean-ups a to c of the token list, before the interrupt test.
void Clean_Token_List_Before_Interrupt(Engine& E) {
    // a. A separator "' " gives its apostrophe back to the word before it.
    for (long i = 2; i <= E.Source_Count; i += 2) {
        DO(if (E.token(i) == "' ") {
            E.token(i) = " ";
            E.token(i - 1) += "'";
        });
    }
    // b. The last word loses its periods.
    DO(E.token(E.Source_Count - 1) = Replace(E.token(E.Source_Count - 1), ".", ""));
    // c. A last token of four or more characters gets a closing ".".
    DO(if (Len(E.token(E.Source_Count)) >= 4) {
        E.Source_Count += 1;
        E.token(E.Source_Count) = ".";
    });
}

// Clean-ups d to o of the token list.
void Clean_Token_List(Engine& E) {
    DO(if (begins_with(E.token(1), "'")) E.token(1) = Mid(E.token(1), 2));                    // d
    DO(if (E.Source_Count > 2 && Trim(E.token(E.Source_Count)) == "." &&                         // e
           Trim(E.token(E.Source_Count - 1)) == ".") E.Source_Count -= 1);
    DO(if (E.Source_Count == 2 && is_blank(E.token(2))) E.Source_Count = 1);                    // f
    DO(if (Len(E.Text_Buffers[1]) <= 2) E.Text_Buffers[1].clear());                              // g
    DO(if (E.Source_Count > 2 && Trim(E.token(E.Source_Count - 1)) == "?") E.Source_Count -= 1);  // h
    DO(if (begins_with(E.token(1), "\"")) E.token(1) = Mid(E.token(1), 2));                    // i
    DO(E.token(E.Source_Count) = Trim(E.token(E.Source_Count)));                                 // j
    // k. (A first token beginning " - " is never made by the tokeniser; the
    //    old rule that edited a token of the previous sentence is left out.)
    DO(if (Len(Trim(E.token(E.Source_Count))) >= 3) {                                            // l
        E.Source_Count += 1;
        E.token(E.Source_Count) = " ";
    });
    DO(if (begins_with(E.token(1), "'")) E.token(1) = Mid(E.token(1), 2));                    // m
    if (E.Single_Word_Mode != 0) E.Source_Count = 1;                                             // n
    DO(if (E.token(E.Source_Count).empty()) E.token(E.Source_Count) = ".";                     // o
       if (is_blank(E.token(E.Source_Count))) E.token(E.Source_Count) = ":");
}

// W3: the clean-ups of the current token.
void Clean_Token(Engine& E) {
    const long i = E.Source_Index;
    DO(if (ends_with(E.token(i), "\x85")) {  // "…"
        E.token(i) = Left(E.token(i), Len(E.token(i)) - 1);
        E.token(i + 1) = "\x85 ";
    });
    DO(if (ends_with(E.token(i), ">>") && Len(E.token(i)) > 5) {
        E.token(i) = Left(E.token(i), Len(E.token(i)) - 2);
        E.token(i + 1) = " >> ";
    });
    // (A token without blanks at its ends stays as it is, uncopied.)
    DO(if (Len(E.token(i)) > 2) {
        Text& t = E.token(i);
        const std::string_view trimmed = Trim_View(t);
        if (trimmed.size() != t.size()) t = Text(trimmed);
    });
    DO(if (Lower_Case_Is(E.Direction_Marker, "kavrel_se") && ends_with(E.token(i), "'"))
           E.token(i) = Left(E.token(i), Len(E.token(i)) - 1));
    DO(if (E.code_tail("01") && begins_with(E.token(i), "-") && Len(E.token(i)) > 3) {
        E.slot(E.Output_Index) = " -";
        E.token(i) = Replace(E.token(i), "-", "");
    });
    const bool at_first = E.Source_Index == 1;
    DO(if (E.Source_Index == 1 && is_blank(E.token(1)) && Trim(E.token(2)) == "\"" && Trim(E.token(3)) == ".") {
        E.token(3) = "\"";
        E.Source_Index = 3;
    });
    DO(if (at_first && is_blank(E.token(1)) && Trim(E.token(2)) == "." && Trim(E.token(3)) == ".") {
        E.token(3) = "";
        E.Source_Index = 3;
    });
    const long j = E.Source_Index;
    DO(if (ends_with(E.token(j), "-")) {
        E.token(j) = Left(E.token(j), Len(E.token(j)) - 1);
        E.token(j + 1) = "-" + E.token(j + 1);
    });
    DO(if (ends_with(E.token(j), "\"")) {
        E.token(j) = Left(E.token(j), Len(E.token(j)) - 1);
        E.token(j + 1) = "\"" + E.token(j + 1);
    });
}

// W7: articles and "A to Z" for English source.
void English_Articles(Engine& E) {
    DO(if (E.Current_Word == "a" && E.token(E.Source_Index + 2) == "to" && E.token(E.Source_Index + 4) == "Z") {
        E.Source_Index += 4;
        E.token(E.Source_Index) = "A-Z";
        E.Current_Word = LCase(E.token(E.Source_Index));
    });
    if (!in_list(E.Current_Word, " a an the ")) return;
    DO(if (E.code_tail("01") && !is_blank(E.token(E.Source_Index - 1))) {
        E.Output_Index += 1;
        E.slot(E.Output_Index) = " ";
        E.Output_Index += 1;
        E.slot(E.Output_Index) = "";
        E.Class_Codes += "09";
    });
    DO(E.Current_Word = E.Current_Word + " " + LCase(E.token(E.Source_Index + 2)));
    {
        long cut = 0;
        Text ending;
        Look_Up_Word(E, cut, ending);
    }
    if (E.Found_Flag > 0) {
        // The probe's slot is given back: the article goes to the look-up stage.
        E.Found_Flag = 0;
        E.Output_Index -= 1;
    } else if (Phrase_May_Be_Found(E, E.Current_Word + " ")) {
        // A longer phrase may open with the two words ("a kind of", "the
        // other day"): the article goes to the look-up stage, which finds
        // the phrase or passes over the article itself.
        E.Found_Flag = 0;
    } else {
        E.Source_Index += 2;
    }
    DO(E.Current_Word = LCase(E.token(E.Source_Index)));
}

// W8: a backslash inside a word starts the separator.
void Backslash_In_Word(Engine& E) {
    DO({
        const long p = InStr(E.Current_Word, "\\");
        if (p > 3 && InStr(E.Current_Word, "\\'") == 0 && E.token(E.Source_Index + 1) == " ") {
            const Text word = E.Current_Word;
            E.token(E.Source_Index) = Left(E.token(E.Source_Index), p - 1);
            E.token(E.Source_Index + 1) = Right(word, Len(word) - p + 1) + E.token(E.Source_Index + 1);
            E.Current_Word = LCase(E.token(E.Source_Index));
        }
    });
}

// W18: the rule chain of the direction, and the class code that the driver
// appends itself for English to Finnish.
void Run_Rule_Chain(Engine& E) {
    const long index_before = E.Output_Index;
    const long codes_before = Len(E.Class_Codes);
    if (ends_with(E.Direction_Marker, "SE")) {
        E.Yield();
        Finnish_English_Rules_1(E);
        if (E.Word_Class < 3 && E.Plural_Flag > 0) E.Last_Plural_Noun_Slot = E.Output_Index;
        E.Previous_Headword = E.Headword;
        E.Yield();
    }
    E.Yield();
    if (E.Direction_Letters() == "ES") {
        English_Finnish_Word_Rules(E);
        E.Previous_Headword = E.Headword;
        if (!E.Held_Verb.empty()) {
            DO(E.slot(E.Output_Index) += " " + E.Held_Verb);
            E.Held_Verb.clear();
        }
        DO(if (E.slot(1) == "Our") E.slot(1) = "Meid\xE4n");
        if (E.Output_Index == index_before && Len(E.Class_Codes) == codes_before && E.Pending_Word.empty()) {
            E.Class_Codes += two_digit(E.Word_Class);
            DO(if (E.Plural_Flag > 0) E.set_mark_at(E.Output_Index, "22"));
            DO(if (E.Verb_Form_Code == 1) E.set_mark_at(E.Output_Index, "31"));
            DO(if (E.Verb_Form_Code == 2) E.set_mark_at(E.Output_Index, "32"));
            DO(if (E.Verb_Form_Code == 3) E.set_mark_at(E.Output_Index, "33"));
            DO(if (E.Ing_Form_Flag > 0) E.set_mark_at(E.Output_Index, "44"));
        }
    }
}

// W20: the end of a word: the separator after it and the previous-word copies.
void End_Word(Engine& E) {
    E.Source_Index += 1;
    E.Output_Index += 1;
    DO(E.slot(E.Output_Index) = E.token(E.Source_Index));
    E.Previous_Pending_Word = E.Pending_Word;
    E.Previous_Word_Class = E.Word_Class;
    E.Previous_Verb_Form_Code = E.Verb_Form_Code;
    E.Previous_Plural_Flag = E.Plural_Flag;
}

// Current_Word is the token at Source_Index in lower case (made anew only
// where it is not that already).
void Take_Current_Word(Engine& E) {
    DO({
        const Text& t = E.token(E.Source_Index);
        if (!Lower_Case_Is(t, E.Current_Word)) E.Current_Word = LCase(t);
    });
}

// W1 to W20 for the word at Source_Index.
Word_End Translate_Word(Engine& E) {
    DO(if (E.token(E.Source_Index + 1) == "- ") E.Hyphen_Separator_Token = E.Source_Index + 1);
    Reset_Word_State(E);
    Clean_Token(E);

    // W4. An empty word with a blank after it gives way to the next word; one
    // followed by punctuation is passed through below, so that words stay on
    // odd positions.
    Take_Current_Word(E);
    DO(if (E.Current_Word.empty() && is_blank(E.token(E.Source_Index + 1))) {
        E.Source_Index += 1;
        E.Current_Word = LCase(E.token(E.Source_Index));
        if (is_blank(E.Current_Word)) {
            E.Source_Index += 1;
            E.Current_Word = LCase(E.token(E.Source_Index));
        }
    });

    Pre_Process_Token(E);

    DO(if (begins_with(E.token(E.Source_Index), "\"") && Len(E.token(E.Source_Index)) > 4) {
        if (E.Output_Index > 0) E.slot(E.Output_Index) += "\"";
        E.token(E.Source_Index) = Mid(E.token(E.Source_Index), 2);
    });

    if (E.Target_Letter() == 'S') English_Articles(E);
    Backslash_In_Word(E);

    if (E.Word_Pick_Mode == 9) {
        E.Source_Index = 1;
        DO(E.token(1) = E.Input_Text);
        E.Current_Word = LCase(E.Input_Text);
    }

    if (is_blank(E.Current_Word) || InStr(E.Current_Word, "\\") > 0) {
        // W19: passed through without look-up, rule chain or class code.
        if (E.Single_Word_Mode != 0) return Word_End::Return_From_Run;
        E.Output_Index += 1;
        DO({
            Text& s = E.slot(E.Output_Index);
            s = E.token(E.Source_Index);
            const long y = InStr(s, "\xFF");
            if (y > 0) Mid_Set(s, y, 1, ".");
        });
    } else {
        DO(E.Current_Source_Token = E.token(E.Source_Index));
        E.Slot_Before_Look_Up = E.Output_Index;
        E.Found_Flag = 0;
        Take_Current_Word(E);

        // W12. A final apostrophe or comma moves into the separator.
        for (const char* mark : {"'", ","}) {
            DO(if (ends_with(E.Current_Word, mark) && Len(E.Current_Word) > 2) {
                Text& t = E.token(E.Source_Index);
                t = Left(t, Len(t) - 1);
                E.token(E.Source_Index + 1) = mark + E.token(E.Source_Index + 1);
                E.Current_Word = LCase(t);
            });
        }

        Look_Up_Current_Word(E);

        DO(if (E.slot(E.Output_Index) == "on") {
            E.slot(E.Output_Index) = "is";
            E.Word_Class = 95;
        });
        E.Yield();

        // W16. Capitals of a translation of several words, when the word is
        // written with a capital letter (a digit or a sign gives none).
        DO({
            Text& s = E.slot(E.Output_Index);
            const long blank = InStr(s, " ");
            const Text first = Left(E.token(E.Source_Index), 1);
            if (E.Output_Index > 2 && blank > 0 && capitalised(first) && LCase(first) != first) {
                Mid_Set(s, 1, 1, UCase(Left(s, 1)));
                if (blank < Len(s)) Mid_Set(s, blank + 1, 1, UCase(Mid(s, blank + 1, 1)));
            }
        });

        if (Handle_Word_Not_Found(E)) return Word_End::Return_From_Run;

        Run_Rule_Chain(E);
    }

    if (E.Word_Pick_Mode > 0) return Word_End::Return_From_Run;
    End_Word(E);
    return Word_End::Next_Word;
}

// F1 to F12: join, correct, post-edit and store the finished sentence.
void Finish_Sentence(Engine& E) {
    DO(if (E.slot(1) == "," && E.slot(2) == " ") E.slot(1) = "-");
    if (ends_with(E.Direction_Marker, "SE")) Run_Strict([&]() { Finnish_English_Sentence_End(E); });
    E.Yield();
    Join_Output_Words(E);
    E.Yield();
    Text& t = E.Target_Sentence;
    if (begins_with(t, "\n")) t = t.substr(1);
    t = Trim(t);
    if (Lower_Case_Is(Left(t, 8), "the the ")) t = t.substr(4);
    DO(if (begins_with(E.Text_Buffers[1], "\"")) {
        E.Text_Buffers[1] = Mid(E.Text_Buffers[1], 2);
        t += "\"";
    });
    if (ends_with(t, " of")) t.resize(t.size() - 3);
    Post_Edit_Sentence(E);
    if (E.Target_Letter() == 'S' && ends_with(E.Direction_Marker, "S")) {
        static constexpr const char* Finnish_Fixes[][2] = {
            {" kerroo ", " kerrot "}, {" oli ei ", " ei oli "}, {" his ", " h\xE4nen "}, {" was ", " oli "},
            {" were ", " olivat "},   {" being ", " olla "},    {" jotkutin ", " jonkun "},
        };
        // (A sentence without the find text is left as it is, not copied.)
        for (const auto& fix : Finnish_Fixes)
            if (Find_Text(t, fix[0], 0) != Text::npos) t = Replace(t, fix[0], fix[1]);
    }
    DO(if (begins_with(E.Text_Buffers[1], " ")) {
        t += " ";
        E.Text_Buffers[1] = Mid(E.Text_Buffers[1], 2);
    });
    DO(E.Text_Buffers[1] = Trim(E.Text_Buffers[1]));
    if (Find_Text(t, "nenn ", 0) != Text::npos) t = Replace(t, "nenn ", "nen ");
    // A piece of a long sentence that the next piece goes on from ends
    // without the period the token split gave it.
    DO(if (E.Continues(E.Sentence_Index + 1) && ends_with(t, ".") &&
           !ends_with(E.Source_Sentences[E.Sentence_Index], ".")) t.pop_back());
    DO(E.Translated_Sentences[E.Sentence_Index] = t);
}

// The paragraph of the sentence just translated, and whether a word about
// texts stood in that paragraph so far.
void Note_Sentence_Paragraph(Engine& E) {
    if (E.Sentence_Index < 0) return;
    const size_t i = static_cast<size_t>(E.Sentence_Index);
    if (E.Sentence_Paragraphs.size() <= i) E.Sentence_Paragraphs.resize(i + 1, -1);
    E.Sentence_Paragraphs[i] = E.Paragraph_Number;
    if (E.Text_About_Texts == 1) E.Paragraphs_About_Texts[static_cast<size_t>(E.Paragraph_Number)] = true;
}

void End_Run(Engine& E) {
    if (E.host->Words_Not_Found_Count() > 0) E.host->Select_First_Word_Not_Found();
    E.Yield();
    E.Translation_Running = 0;
}

}  // namespace

Text Normalise_Typed_Text(const Text& typed) {
    Text input = Replace(typed, "\x94", "\"");  // right double quotation mark
    Replace_In_Place(input, " (", " ( ");
    Replace_In_Place(input, "),", ")");
    return Replace(input, "  ", " ");
}

void Translate_Text(Engine& E) {
    Set_Up_Run(E);

    for (;;) {
        Reset_Sentence_State(E);
        E.Sentence_Index += 1;
        if (E.Single_Word_Mode == 0) {
            Tokenise_Sentence(E);
            Compact_Marked_Input(E.Text_Buffers[1]);
            // The nouns named before belong to one paragraph: a sentence
            // after an empty line names its nouns afresh ("a" again).
            // So does a word about texts.
            if (E.Sentence_Opens_Paragraph) {
                E.Mentioned_Nouns = "*";
                E.Article_Given_Nouns = "*";
                E.Text_About_Texts = 0;
                E.Paragraph_Number += 1;
                E.Paragraphs_About_Texts.push_back(false);
            }
            // (Read through the array as constant: the reads reach no element.)
            const Arr<Text>& source_tokens = E.Source_Tokens;
            std::vector<Text>& tokens = E.Tokens_For_Host;
            const size_t count = E.Source_Count > 0 ? static_cast<size_t>(E.Source_Count) : 0;
            tokens.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const long k = static_cast<long>(i) + 1;
                if (source_tokens.Has(k)) tokens[i].assign(source_tokens[k]);
                else tokens[i].clear();
            }
            E.host->Sentence_Tokenised(tokens);
        } else {
            E.Source_Count = 1;
            E.Source_Tokens[1] = E.Input_Text;
        }
        Clean_Token_List_Before_Interrupt(E);
        E.Yield();
        if (E.Interrupt_Request > 0) {
            // The sentence stays as the user wrote it (the token split only trimmed it).
            DO(E.Translated_Sentences[E.Sentence_Index] = E.Source_Sentences[E.Sentence_Index]);
            break;
        }
        Clean_Token_List(E);
        E.Hyphen_Separator_Token = 0;
        E.Plural_Noun_Pending = 0;

        // The word loop. A rule may move Source_Index on, never back past
        // where the loop has been; the bound only guards against a rule that
        // would keep it in place.
        E.Source_Index = 1;
        long steps = 0;
        while (E.Source_Index <= E.Source_Count && steps++ < 8000) {
            if (Translate_Word(E) == Word_End::Return_From_Run) {
                E.Translation_Running = 0;
                return;
            }
            if (E.Source_Index >= E.Source_Count) break;
            E.Source_Index += 1;
        }

        Finish_Sentence(E);
        Note_Sentence_Paragraph(E);

        if (is_blank(E.Text_Buffers[1]) || E.Interrupt_Request > 0 || E.Sentence_Index + 1 >= E.Last_Sentence_Index)
            break;
    }
    End_Run(E);
}

}  // namespace kv
