// The interface texts of the settings file "Kavrel.mph": the numbered
// messages of the chosen interface language, both help texts, and the
// captions of the main window that come from them; and the synonym lines.
#include <algorithm>
#include <functional>
#include <vector>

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

void Warn_Settings_File_Unreadable(Engine& E) {
    Warn_Once(E, "cannot read the settings file " + E.File_Path("Kavrel.mph").string() +
                     ": the interface texts, help texts and linguistic tables are empty");
}

bool Read_Settings_File(Engine& E, Text& bytes) {
    if (Read_File_Bytes(E.File_Path("Kavrel.mph"), bytes)) return true;
    Warn_Settings_File_Unreadable(E);
    return false;
}

void Load_Interface_Texts(Engine& E) {
    // 2. A settings file that cannot be read counts as empty.
    Text bytes;
    Read_Settings_File(E, bytes);
    Load_Interface_Texts_From(E, bytes);
}

void Load_Interface_Texts_From(Engine& E, std::string_view bytes) {
    // 1.
    E.Interface_Messages.Size(1500);
    // 3. Past the table section and the synonym section: the line that
    //    begins with "zzzzz" is found with one search.
    const size_t end_of_synonyms = Find_Line_Beginning(bytes, "zzzzz");
    Line_Reader lines(bytes, end_of_synonyms == std::string_view::npos ? bytes.size() : end_of_synonyms);
    std::string_view line;
    lines.Next(line);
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

namespace {

uint32_t Headword_Hash(std::string_view headword) {
    return static_cast<uint32_t>(std::hash<std::string_view>{}(headword));
}

long long File_Time(const std::filesystem::path& path, std::error_code& ec) {
    return static_cast<long long>(std::filesystem::last_write_time(path, ec).time_since_epoch().count());
}

// The synonym line by a search of the section, line after line, from its
// first line to the line that begins with "zzzzz".
Text Search_Synonym_Line(Engine& E, const Text& wanted) {
    Channel file;
    if (!file.Open_Read(E.File_Path("Kavrel.mph"))) return Text();
    Text line;
    if (!file.Read_Line_At(E.Synonyms_Section_Position, line)) return Text();
    do {
        if (begins_with(line, wanted)) return line;
        if (begins_with(line, "zzzzz")) break;
    } while (file.Read_Line(line));
    return Text();
}

}  // namespace

void Index_Synonyms(Engine& E, std::string_view settings) {
    Synonym_Index& index = E.Synonyms_By_Headword;
    index = Synonym_Index();
    if (E.Synonyms_Section_Position < 1) return;
    // The file as it is now: the bytes are its bytes when it has their size.
    const auto path = E.File_Path("Kavrel.mph");
    std::error_code ec;
    const std::uintmax_t file_size = std::filesystem::file_size(path, ec);
    const long long file_time = ec ? 0 : File_Time(path, ec);
    if (ec || file_size != settings.size() || settings.size() >= UINT32_MAX) return;
    // A line's headword may be any text before a " (" in it, as the search
    // compares a line's beginning with the headword and " (".
    const size_t from = static_cast<size_t>(E.Synonyms_Section_Position - 1);
    Line_Reader lines(settings, std::min(from, settings.size()));
    std::string_view line;
    long position = lines.Position();
    struct Found {
        uint32_t hash;
        uint32_t position;
    };
    std::vector<Found> found;
    while (lines.Next(line)) {
        // (The rare "(" is searched for, then the blank before it.)
        for (size_t p = line.find('('); p != std::string_view::npos; p = line.find('(', p + 1))
            if (p > 0 && line[p - 1] == ' ')
                found.push_back({Headword_Hash(line.substr(0, p - 1)), static_cast<uint32_t>(position)});
        if (begins_with(line, "zzzzz")) break;
        position = lines.Position();
    }
    // About four lines a chain, placed by counting, which keeps the order of
    // the file.
    uint32_t bits = 0;
    while ((size_t{1} << bits) * 4 < found.size()) ++bits;
    const size_t chains = size_t{1} << bits;
    index.chains.assign(chains + 1, 0);
    for (const auto& f : found) index.chains[(f.hash & (chains - 1)) + 1] += 1;
    for (size_t k = 1; k <= chains; ++k) index.chains[k] += index.chains[k - 1];
    index.positions.resize(found.size());
    index.tags.resize(found.size());
    {
        std::vector<uint32_t> next(index.chains.begin(), index.chains.end() - 1);
        for (const auto& f : found) {
            const uint32_t at = next[f.hash & (chains - 1)]++;
            index.positions[at] = f.position;
            index.tags[at] = static_cast<uint8_t>(f.hash >> bits);
        }
    }
    index.bits = bits;
    index.file_size = file_size;
    index.file_time = file_time;
    index.section_position = E.Synonyms_Section_Position;
    index.built = true;
}

Text Find_Synonym_Line(Engine& E, const Text& headword) {
    if (E.Synonyms_Section_Position < 1) return Text();
    const Text key = LCase(headword);
    const Text wanted = key + " (";
    const auto path = E.File_Path("Kavrel.mph");
    // The index, built at the first look-up, holds for the settings file as
    // it then was, unchanged since.
    if (!E.Synonyms_By_Headword.built && !E.Synonyms_By_Headword.tried) {
        Text bytes;
        if (Read_File_Bytes(path, bytes)) Index_Synonyms(E, bytes);
        E.Synonyms_By_Headword.tried = true;
    }
    const Synonym_Index& index = E.Synonyms_By_Headword;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const long long time = ec ? 0 : File_Time(path, ec);
    if (!index.built || ec || size != index.file_size || time != index.file_time ||
        index.section_position != E.Synonyms_Section_Position)
        return Search_Synonym_Line(E, wanted);
    // The lines that may begin so, in the order of the file.
    const uint32_t hash = Headword_Hash(key);
    const size_t chain = hash & ((size_t{1} << index.bits) - 1);
    const auto tag = static_cast<uint8_t>(hash >> index.bits);
    for (uint32_t k = index.chains[chain]; k < index.chains[chain + 1]; ++k) {
        if (index.tags[k] != tag) continue;
        Text line;
        if (Read_File_Line_At(path, index.positions[k], line) && begins_with(line, wanted)) return line;
    }
    return Text();
}

}  // namespace kv
