// The engine: all program-wide state of a translator, grouped by the stage
// that owns it. Every procedure takes the engine by reference; a test makes a
// fresh one. Nothing mutable lives at namespace scope.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/analyser_stage_state.h"
#include "engine/data_check_state.h"
#include "engine/driver_state.h"
#include "engine/english_finnish_sentence_state.h"
#include "engine/english_finnish_state.h"
#include "engine/english_forms_state.h"
#include "engine/english_source_analysis_state.h"
#include "engine/finnish_analysis_state.h"
#include "engine/finnish_english_stage_02_state.h"
#include "engine/finnish_english_stage_10_state.h"
#include "engine/finnish_english_state.h"
#include "engine/finnish_english_substage_9_state.h"
#include "engine/finnish_word_forms_state.h"
#include "engine/host.h"
#include "engine/lexicon_state.h"
#include "engine/lookup_state.h"
#include "engine/postedit_state.h"
#include "engine/tokeniser_state.h"
#include "engine/unknown_word_state.h"
#include "runtime/runtime.h"

namespace kv {

struct Engine : Driver_State,
                Lexicon_State,
                Data_Check_State,
                Sense_Choice_State,
                Tokeniser_State,
                Lookup_State,
                English_Forms_State,
                Finnish_Analysis_State,
                Analyser_Stage_State,
                Unknown_Word_State,
                Finnish_English_State,
                Finnish_English_Rules_2_State,
                Substage_9_State,
                Stage_10_State,
                English_Finnish_State,
                English_Finnish_Sentence_State,
                English_Source_Analysis_State,
                Finnish_Word_Forms_State,
                Post_Edit_State {
    Engine() : host(&quiet_host_) {}
    explicit Engine(Host& h) : host(&h) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The windows (or a fake of them in tests and the harness).
    Host* host;
    // The program's folder: every data file is opened by bare name there.
    std::filesystem::path Data_Folder = ".";
    std::filesystem::path File_Path(const char* name) const { return Data_Folder / name; }
    // The word list of the target language, open from a run's set-up on.
    Channel Target_Word_List;

    void Yield() { host->Yield(); }

    // Notation of the rules. Each faults outside its array or string.
    Text& slot(long i) { return Output_Slots[i]; }
    Text& token(long i) { return Source_Tokens[i]; }
    long& flag(long i) { return Genitive_Flags[i]; }
    // The last characters of Class_Codes are c ("0188": the last two codes).
    // Inlined, so that a literal's length and bytes are known where it is tested.
    [[gnu::always_inline]] bool code_tail(std::string_view c) const { return ends_with(Class_Codes, c); }
    // The code at character q of Class_Codes ("" beyond its end).
    Text code_at(long q) const { return Mid(Class_Codes, q, 2); }
    void set_code_at(long q, std::string_view c) { Mid_Set(Class_Codes, q, 2, c); }
    Text mark_at(long q) const { return Mid(Word_Marks, q, 2); }
    void set_mark_at(long q, std::string_view m) { Mid_Set(Word_Marks, q, 2, m); }

private:
    Host quiet_host_;
};

}  // namespace kv
