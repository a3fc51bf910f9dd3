// Checks of the data files against their formats when the program starts, so
// that a damaged file is reported instead of translating quietly wrong.
#pragma once

#include <memory>
#include <string_view>

#include "engine/data_check_state.h"
#include "runtime/text.h"

namespace kv {

struct Engine;
class File_Bytes;

// Each check gives "" for a sound file, else what is wrong with it, one
// sentence naming the first fault (line numbers from 1).
//
// A dictionary ("Finnish.db", "English.db"): lines ended by CR LF; each line
// a headword without ":", ";", and one or more sense groups (hexadecimal
// positions separated by ",", ":" and a class digit); the lines of one key
// in one run, a key ending in a blank before the other keys that begin with
// its two characters, at most 30,000 runs; every position the start of a line
// of the word list of the other language.
//
// A file with sound line ends is checked in up to `parts` parts at once (the
// result is the same; the start-up checks files of 256 KB and more in three).
Text Check_Dictionary_Bytes(std::string_view dictionary, std::string_view word_list, std::string_view word_list_name,
                            int parts = 1);
// A word list ("English.wds", "finnish.wds"): lines ended by CR LF, no
// control characters.
Text Check_Word_List_Bytes(std::string_view bytes);
// The settings file "Kavrel.mph": lines ended by CR LF, no control
// characters; the end line of the tables ("xxxxx"), of the synonyms
// ("zzzzz"), of both message blocks and both help texts ("xxxxx") in that
// order, the message blocks of equal length and holding the messages the
// program uses.
Text Check_Settings_Bytes(std::string_view bytes);

// The counting pass of the checks: whether every byte below the blank is the
// CR or the LF of a CR LF and the bytes end with CR LF.
bool Line_Ends_Sound(std::string_view bytes);

// Starts the checks of the data files of the program's folder on threads of
// their own, so that they run while the data are loaded; Check_Data_Files
// waits for them and reports what they found. Without `settings_too` the
// settings file is left to a later call (Start_Settings_Check, once its
// loader has read it). Checks begun already are not begun again.
void Start_Data_Checks(Engine& E, bool settings_too = true);
// Start_Data_Checks with the settings file checked from the bytes that its
// loader has read (a regular file's), which the check shares with the loader
// and lets go of when it ends: the file is then neither mapped twice nor
// waited for. A check of the settings file begun already is kept.
void Start_Settings_Check(Engine& E, std::shared_ptr<const File_Bytes> settings);

// At start-up: finishes a save of the user databases that was interrupted,
// then checks every data file of the program's folder (or takes the checks
// Start_Data_Checks began); each file that fails gets one warning naming it
// and what is wrong. A missing dictionary or settings file is left to its
// loader, which reports it.
void Check_Data_Files(Engine& E);

// When the block of messages just read from the settings file is missing or
// cut short, fills the messages from the built-in copy (when there is one).
void Use_Built_In_Messages(Engine& E, bool english);

}  // namespace kv
