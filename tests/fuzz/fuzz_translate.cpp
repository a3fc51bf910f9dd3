// The libFuzzer target over the translate operation, on the real data.
//
//   KAVREL_DATA_DIR=build/kavrel KAVREL_FUZZ_DIRECTION=en-fi kavrel-fuzz corpus/en-fi
//
// KAVREL_FUZZ_DIRECTION is fi-en (the default) or en-fi.
#include "fuzz/fuzz_translate.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "driver/driver.h"
#include "lexicon/lexicon.h"
#include "runtime/encoding.h"
#include "runtime/text_crossing.h"
#include "support/fake_host.h"
#include "support/translate.h"

namespace kv::fuzz {

namespace {

// Inputs longer than this are cut: length finds nothing that a few
// sentences do not, and long inputs slow the search down.
constexpr size_t Longest_Input = 4096;

struct Loaded {
    test::Fake_Host host;
    std::unique_ptr<Engine> engine;
};

std::filesystem::path Data_Folder() {
    if (const char* d = std::getenv("KAVREL_DATA_DIR"); d && *d) return d;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

Loaded& Engine_For(bool english_to_finnish) {
    // The engines live for the whole fuzzing process, loaded once each.
    static std::unique_ptr<Loaded> engines[2];
    auto& slot = engines[english_to_finnish ? 1 : 0];
    if (!slot) {
        slot = std::make_unique<Loaded>();
        slot->host.menu = english_to_finnish ? Host::Menu_State::Checked : Host::Menu_State::Unchecked;
        slot->engine = std::make_unique<Engine>(slot->host);
        slot->engine->Data_Folder = Data_Folder();
        Load_Program_Data(*slot->engine);
    }
    return *slot;
}

}  // namespace

std::string Translate_Input(bool english_to_finnish, const uint8_t* data, size_t size) {
    Loaded& loaded = Engine_For(english_to_finnish);
    Engine& E = *loaded.engine;
    test::Fake_Host& host = loaded.host;
    std::string input(reinterpret_cast<const char*>(data), std::min(size, Longest_Input));
    const bool single_word = !input.empty() && input[0] == '\x01';
    if (single_word) input.erase(0, 1);
    const bool utf8 = Is_Valid_Utf8(input);
    Text_Crossing crossing;
    const std::string text = utf8 ? crossing.Utf8_To_Core(input) : crossing.Cp1252_To_Core(input);

    std::string out;
    if (single_word) {
        host.menu = english_to_finnish ? Host::Menu_State::Checked : Host::Menu_State::Unchecked;
        E.Single_Word_Mode = 1;
        E.Input_Text = Trim(text);
        Translate_Text(E);
        E.Single_Word_Mode = 0;
        out = E.Output_Slots.Get_Or(E.Output_Index, "");
    } else {
        out = test::Translate(E, host, text, english_to_finnish);
    }
    host.warnings.clear();
    host.tokenised.clear();
    return utf8 ? crossing.Core_To_Utf8(out) : crossing.Core_To_Cp1252(out);
}

}  // namespace kv::fuzz

#ifdef KAVREL_FUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* d = std::getenv("KAVREL_FUZZ_DIRECTION");
    kv::fuzz::Translate_Input(d && std::strcmp(d, "en-fi") == 0, data, size);
    return 0;
}
#endif
