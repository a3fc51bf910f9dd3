// Everyday Finnish constructions translated into English on the real data:
// comparatives with "kuin", "pitÃ¤Ã¤" with an elative, necessity with the
// genitive of the person, feelings with the possessor and idioms of "olla";
// adverbs of place and direction, language names, "joka" after a person,
// containers before a partitive, a genitive before a modifier and its noun,
// "eräs" with a possessive noun and questions with a person form of "olla";
// verbs whose sense their subject or object decides, comparatives after a
// partitive and the possessive of a third-person suffix; a passive with its
// object after it, "käydä" with a place, and the local cases of "työ";
// what a place or a time is like ("it is cold outside"), the seasons and
// "viime", "ensi" with a period, and an owner with a possessive suffix; the
// time of the clock, "ei" with a passive infinitive, plural partitives in
// -oja, a passive with no object (what people do), "soittaa" with an
// allative, a place before a verb and its subject, the partitive singular
// of a noun in -i, what a thing costs, feelings asked of the possessor, and
// "lähteä" that leaves or goes, and a day after "olla".
// The table is everyday_constructions.txt (Windows-1252), in the format of
// support/sentence_table.h; its sentences are others than the everyday pairs'.
#include <string>

#include "support/real_data.h"
#include "support/sentence_table.h"

namespace kv {
namespace {

struct Everyday_Constructions : test::Real_Data_Test<Everyday_Constructions> {};

TEST_F(Everyday_Constructions, EachConstructionGivesItsEnglish) {
    test::Expect_Sentence_Table_File("finnish_english/everyday_constructions.txt",
                                     [](const std::string& finnish) { return Trim(Go(finnish)); });
}

}  // namespace
}  // namespace kv
