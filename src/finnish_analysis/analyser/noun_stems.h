// Probes of the dictionary's nouns by their stems, for the rules whose
// endings a noun's case forms share with a verb's or with another noun's.
#pragma once

#include "engine/engine.h"

namespace kv::analysis {

// Whether `stem` with "n" is the genitive of a noun of the dictionary: the
// stem itself or the base form it comes from (nime- nimi, vede- vesi,
// kiele- kieli, avaime- avain, vastaukse- vastaus); `headword`, when given,
// receives the noun. The probe leaves the word's state as it was.
bool Noun_Of_Genitive_Stem(Engine& E, const Text& stem, Text* headword = nullptr);

// Whether `partitive` is the partitive singular of a noun (class 1) of the
// dictionary, as the program's own word forms make it: the base form is
// sought by the usual partitive endings ("kielt\xE4" kieli, "nime\xE4" nimi,
// "p\xE4\xE4t\xE4" p\xE4\xE4, "koetta" koe, "taloa" talo); `headword`, when given,
// receives the noun. The probe leaves the word's state as it was.
bool Noun_Of_Partitive(Engine& E, const Text& partitive, Text* headword = nullptr);

// Whether the word less its last `cut` characters (a case ending) is a noun
// in -e of the dictionary whose own case forms are made on another stem
// ("vuode", vuoteen vuoteessa): then "vuodesta" is no form of it but of
// "vuosi", whose weak stem "vuode-" is. The probe leaves the word's state as
// it was.
bool Stem_Of_Another_Noun(Engine& E, long cut);

// Whether the word less its last `cut` characters, with the word's "a" or
// "\xE4" after them when `vowel` is set, is one of the everyday nouns in
// -ma/-m\xE4 made on a verb's stem ("el\xE4m\xE4" life, "tapahtuma" event,
// "satama" harbour): such a noun has the forms of the verb's agent
// participle ("el\xE4m\xE4ni" my life, "tapahtumia" events, "el\xE4mien" of
// lives), and its own reading comes first.
bool Noun_In_Ma(const Engine& E, long cut, bool vowel);

}  // namespace kv::analysis
