// Laying the translation out in the full source text.
#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// Replaces the first occurrence of find at or after `from` (0-based) and
// returns the position just after the replacement, or npos when not found.
size_t Replace_First_From(Text& s, const Text& find, const Text& with, size_t from) {
    if (find.empty()) return Text::npos;
    size_t hit = s.find(find, from);
    if (hit == Text::npos) return Text::npos;
    s.replace(hit, find.size(), with);
    return hit + with.size();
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
    work = Replace(work, "\na@@", "\n@@");
    DO(E.Source_Sentences[E.Sentence_Index] = Replace(E.Source_Sentences[E.Sentence_Index], "  ", " "));
    work = Replace(work, "  ", " ");

    // Each source sentence is replaced in order. The search goes on from the
    // end of the last replacement, so the layout costs one pass over the text
    // (a translation holds "ÿ" for its blanks until the end, so it is never
    // taken for a later source sentence either way).
    size_t from = 0;
    for (long i = 0; i <= E.Last_Sentence_Index; ++i) {
        DO({
            Text& target = E.Translated_Sentences[i];
            Text& source = E.Source_Sentences[i];
            if (InStr(target, " ") == 0 && ends_with(target, ".")) target = Replace(target, ".", "");
            source = Replace(source, "  ", " ");
            target = Replace(target, " ", "\xFF");
            if (source.empty()) return;
            Text suffix;
            if (work.find(source + " ", from) != Text::npos) suffix = " ";
            if (work.find(source + "\r", from) != Text::npos) suffix = "\r";
            size_t after = Replace_First_From(work, source + suffix, target + suffix, from);
            if (after != Text::npos) from = after - suffix.size();
        });
    }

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
