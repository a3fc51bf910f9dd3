// Laying the translation out in the full source text.
#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// How far ahead of the last replacement a source sentence is looked for:
// between two sentences of the full text stand only blanks and line breaks.
constexpr size_t Search_Window = 65536;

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
    work = Replace(work, "\na@@", "\n@@");
    DO(E.Source_Sentences[E.Sentence_Index] = Replace(E.Source_Sentences[E.Sentence_Index], "  ", " "));
    work = Replace(work, "  ", " ");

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
            if (InStr(target, " ") == 0 && ends_with(target, ".")) target = Replace(target, ".", "");
            source = Replace(source, "  ", " ");
            target = Replace(target, " ", "\xFF");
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

    work = Replace(work, "\xFF", " ");
    work = Replace(work, "@@", "");
    work = Replace(work, "..", ".");
    work = Replace(work, "..", ".");
    work = Replace(work, ".:", ":");
    // A dash between two digits is held as "û" while the text is worked on;
    // text left untranslated shows it as the user wrote it.
    work = Replace(work, "\xFB", "-");

    {
        const long p = InStr(work, "From the new");
        if (p > 1 && InStr("abcdefghijklmnopqrstuvwxyz", LCase(Mid(work, p - 1, 1))) > 0)
            work = Replace(work, "From the new", "a");
    }
    if (E.Text_About_Texts == 1) {
        static constexpr const char* Turns[][2] = {{" turning", " translating"}, {" turned", " translated"},
                                                   {" turns", " translates"},    {"Turning", "Translating"},
                                                   {"Turned", "Translated"},     {"Turns", "Translates"}};
        for (const auto& t : Turns) work = Replace(work, t[0], t[1]);
    }

    work = Restore_User_Marks(work);
    E.host->Set_Box_Text(static_cast<int>(E.Target_Box_Index), work);
    E.Yield();
    E.host->Place_Caret(0, 0);
    E.host->Place_Caret(1, 0);
}

}  // namespace kv
