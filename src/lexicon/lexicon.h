// The lexicon's procedures.
#pragma once

#include "engine/engine.h"
#include "lexicon/data_file_checks.h"

namespace kv {

// The start-up loading of the windows: the interface texts of the chosen
// interface language and both help texts, the linguistic tables (once), the
// word lists of Finnish source, and both dictionaries (once).
void Load_Program_Data(Engine& E);

// Reads "Finnish.db" and "English.db" into their buckets and key indexes.
void Load_Dictionaries(Engine& E);
// Makes the bucket of the word's key current (Current_Dictionary_Bucket).
void Select_Dictionary_Bucket(Engine& E, const Text& word);
// The position (from 1) of the line feed that begins the first line of
// `headword` in Current_Dictionary_Bucket, as InStr(bucket, "\n" + headword +
// ";") gives it, found through the bucket's index; 0 when there is none.
long Find_Headword_Line(Engine& E, std::string_view headword);
// The line that begins after the line feed at `position` in
// Current_Dictionary_Bucket, up to the next CR; false when no CR follows.
bool Bucket_Line_At(Engine& E, long position, Text& line);

// Looks Current_Word up with `cut` final characters cut and `ending` added.
// On success appends a new output slot with the translation and sets
// Found_Flag above 0, Word_Class and Headword.
void Look_Up_Word(Engine& E, long& cut, Text& ending);
// Before Look_Up_Word of a key of several words (Current_Word, cut 0, no
// ending) in Finnish source text: false when the look-up is sure to miss the
// key and every longer key that begins with it and a blank (no user database
// and no dictionary headword begins so); then the look-up is not needed and
// what its miss leaves is set as it sets it (Found_Flag 0, Look_Up_Record,
// Look_Up_Key, the bucket of the key selected). True when the look-up must
// be made. With `english_source`, English source text into Finnish is tested
// too (the phrase windows; the article's probe keeps the look-up).
bool Phrase_May_Be_Found(Engine& E, const Text& key, bool english_source = false);
// Whether the look-up of a phrase key with no cut and no ending surely
// misses: then the miss is left as the look-up leaves it, without one.
bool Phrase_Surely_Missed(Engine& E, const Text& key);
// Steps 12 and 13 of the look-up: the sense requests of the word's place.
void Sense_Requests_Of_The_Place(Engine& E);
// Reads the translation of the sense named by `marker` (":1", ":3" ... or
// "" for the first) of `list` into a new output slot.
void Fetch_Sense(Engine& E, Text& marker, Text& list);
// Reads the line of the target word list (E.Target_Word_List) at the
// hexadecimal byte position; false when the position is not a hexadecimal
// number or lies outside the file, or the word list is not open.
bool Read_Word_List_Line(Engine& E, std::string_view hex_position, Text& line);
// Reads the translation line of the sense `marker` of the list saved for slot
// Sense_Switch_Slot; "" when the list has no such sense. On a read, the
// marker's ":" becomes "0" (":5" gives the class code "05").
void Refetch_Sense(Engine& E, Text& line, Text& marker);

// Fills Interface_Messages for the chosen interface language, reads both help
// texts and sets the main window's captions.
void Load_Interface_Texts(Engine& E);
// The same from the bytes of the settings file, read already.
void Load_Interface_Texts_From(Engine& E, std::string_view settings);
// The synonym line of an English headword from the settings file's synonym
// section ("" when there is none).
Text Find_Synonym_Line(Engine& E, const Text& headword);
// Indexes the synonym section of the settings file's bytes by headword
// (Synonyms_By_Headword), for Find_Synonym_Line; the index holds while the
// file keeps the size and time it has now.
void Index_Synonyms(Engine& E, std::string_view settings);

// Reads the linguistic tables from the settings file and completes them.
void Load_Language_Tables(Engine& E);
// The same from the bytes of the settings file, read already (`readable`
// false when it could not be read, and the bytes are empty); indexes its
// synonym section by headword.
void Load_Language_Tables_From(Engine& E, std::string_view settings, bool readable);
// Reads the settings file "Kavrel.mph" whole; a file that cannot be read is
// reported (once) and counts as empty.
bool Read_Settings_File(Engine& E, Text& bytes);
void Warn_Settings_File_Unreadable(Engine& E);

// Rebuilds the word lists of the source language of Direction_Marker (and
// loads the linguistic tables the first time).
void Set_Direction_Word_Lists(Engine& E);
void Set_Finnish_Source_Lists(Engine& E);
void Set_English_Source_Lists(Engine& E);

// Reports a problem with the program's data once per engine.
void Warn_Once(Engine& E, const Text& message);

}  // namespace kv
