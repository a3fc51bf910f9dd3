// The interface texts of the settings file "Kavrel.mph": the numbered
// messages of the chosen interface language, both help texts, and the
// captions of the main window that come from them; and the synonym lines.
#include "lexicon/lexicon.h"
#include "lexicon/line_reader.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The command labels of the main window and the messages they show.
constexpr int Command_Label_Messages[][2] = {
    {0, 435}, {1, 436}, {2, 437}, {3, 440}, {4, 439}, {5, 441}, {6, 438}, {7, 442}, {8, 443},
};

void Set_Captions(Engine& E, bool english) {
    Host& host = *E.host;
    auto message = [&](long n) { return E.Interface_Messages.Get_Or(n, Text()); };
    host.Set_Caption("Menu_Title", 1, "&" + message(1));
    host.Set_Caption("Menu_Title", 2, "&" + message(2));
    host.Set_Caption("Menu_Title", 4, "&" + message(24));
    host.Set_Caption("Menu_1", 1, message(12));
    for (int item = 1; item <= 5; ++item) host.Set_Caption("Menu_2", item, message(16 + item));
    host.Set_Caption("Menu_6", 1, english ? "English > Finnish" : "Englanti > Suomi");
    host.Set_Caption("Menu_6", 2, english ? "Finnish > English" : "Suomi > Englanti");
    host.Set_Caption("Label3", 1, message(410));
    host.Set_Caption("Label3", 0, message(414));
    host.Set_Tooltip("Combo1", message(195));
    for (const auto& label : Command_Label_Messages) host.Set_Caption("Label1", label[0], UCase(message(label[1])));
}

}  // namespace

void Load_Interface_Texts(Engine& E) {
    // 1.
    E.Interface_Messages.Size(1500);
    // 2. A settings file that cannot be read counts as empty.
    Text bytes;
    if (!Read_File_Bytes(E.File_Path("Kavrel.mph"), bytes))
        Warn_Once(E, "cannot read the settings file " + E.File_Path("Kavrel.mph").string() +
                         ": the interface texts, help texts and linguistic tables are empty");
    Line_Reader lines(bytes);
    std::string_view line;
    // 3. Past the table section and the synonym section.
    while (lines.Next(line))
        if (begins_with(line, "zzzzz")) break;
    // 4. Message n is line n of its block; the block's end line is kept after
    //    its last message.
    const bool english = E.host->English_Interface_Shown();
    auto read_messages = [&](bool keep) {
        long n = 1;
        while (lines.Next(line)) {
            if (keep) {
                if (E.Interface_Messages.Has(n)) E.Interface_Messages[n] = Text(line);
                else Warn_Once(E, "Kavrel.mph: a message block holds more than 1500 messages; the rest are left out");
            }
            n += 1;
            if (begins_with(line, "xxxxx")) break;
        }
    };
    read_messages(english);
    read_messages(!english);
    Use_Built_In_Messages(E, english);
    // 5. Both help texts, whatever the interface language.
    E.First_Help_Text.clear();
    E.Second_Help_Text.clear();
    auto read_help = [&](Text& help) {
        while (lines.Next(line)) {
            if (begins_with(line, "xxxxx")) break;
            help += line;
            help += "\r\n";
        }
    };
    read_help(E.First_Help_Text);
    read_help(E.Second_Help_Text);
    // 7.
    Set_Captions(E, english);
    // 8. The Source menu keeps one check mark, on the direction chosen.
    const bool english_to_finnish = E.host->English_To_Finnish_Checked() != Host::Menu_State::Unchecked;
    E.host->Set_Source_Menu_Checks(english_to_finnish, !english_to_finnish);
}

Text Find_Synonym_Line(Engine& E, const Text& headword) {
    if (E.Synonyms_Section_Position < 1) return Text();
    Channel file;
    if (!file.Open_Read(E.File_Path("Kavrel.mph"))) return Text();
    const Text wanted = LCase(headword) + " (";
    Text line;
    if (!file.Read_Line_At(E.Synonyms_Section_Position, line)) return Text();
    do {
        if (begins_with(line, wanted)) return line;
        if (begins_with(line, "zzzzz")) break;
    } while (file.Read_Line(line));
    return Text();
}

}  // namespace kv
