// The case ending that renders an English preposition on the noun after it.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv {

using sentence_pass::last_char;

bool Surface_Noun(const Text& noun) {
    static constexpr std::string_view Surfaces =
        " p\xF6yt\xE4 lattia katto sein\xE4 tuoli penkki sohva hylly kentt\xE4 pelto tori asema katu piha"
        " parveke ranta saari vuori m\xE4ki lentokentt\xE4 lentoasema pys\xE4kki laituri ovi ";
    return in_list(LCase(noun), Surfaces);
}

bool Inessive_Possessor_Noun(const Text& noun) {
    // Places, buildings, rooms, vehicles, containers, machines and texts:
    // what they have is in them. A compound takes the case of its last part
    // (kotikaupunki, tietokone, j\xE4\xE4kaappi).
    static constexpr std::string_view Containers[] = {
        "kaupunki", "kyl\xE4", "maa", "valtio", "talo", "huone", "koti", "rakennus", "asunto", "keitti\xF6",
        "kylpyhuone", "koulu", "hotelli", "ravintola", "kauppa", "kirjasto", "sairaala", "museo", "toimisto",
        "yliopisto", "kirkko", "puisto", "mets\xE4", "j\xE4rvi", "puutarha", "auto", "bussi", "juna", "laiva",
        "vene", "kone", "puhelin", "laatikko", "laukku", "pullo", "kaappi", "kirja", "lehti", "sivu", "kirje",
        "tiedosto", "ohjelma", "sovellus", "kuva", "teksti", "valikko", "ikkuna", "kansio", "tietokanta",
        "sana", "lause", "elokuva", "peli",
    };
    const Text w = LCase(noun);
    if (InStr(w, " ") > 0) return false;
    for (std::string_view c : Containers) {
        if (w == c) return true;
        if (Len(c) >= 4 && Len(w) > Len(c) + 2 && ends_with(w, c)) return true;
    }
    return false;
}

void Case_Ending_For_Preposition(Engine& E, Text& noun, Text& ending, long preposition_slot, Text& form,
                                 long noun_slot) {
    // Step 1. The ending in the column of the preposition ("ssa" when the
    // preposition is not in the list).
    DO({
        const long p = InStr(E.Preposition_Columns, " " + LCase(E.slot(preposition_slot)) + " ");
        const long start = p + 1;
        const long e = InStr(start + 1, E.Case_Ending_Columns, " ");
        ending = Trim(Mid(E.Case_Ending_Columns, start, e - start));
    });
    // Step 2. "to" before a name that ends in a vowel: the illative made by
    // doubling that vowel (Helsinki, Helsinkiin).
    if (WHEN(all(E.slot(preposition_slot) == "to", !noun.empty(), capitalised(noun),
                 InStr("aeiouy\xE4\xF6", last_char(noun)) > 0))) {
        DO(form = last_char(noun) + "n");
        E.Case_Form_Cut = 0;
        return;
    }
    // Step 3.
    Make_Finnish_Case_Forms(E, Nominal_Word, noun);
    // Step 4.
    if (WHEN(all(ends_with(noun, "tie"), ending == "sta"))) ending = "lt\xE4";
    // (A word in "ko" takes the back vowel: valikolta, not "valikolt\xE4".)
    if (WHEN(all(ends_with(noun, "ko"), ending == "sta"))) ending = "lta";
    // What lies on a surface or an open place comes off it: the ablative
    // (p\xF6yd\xE4lt\xE4, lattialta, asemalta).
    if (WHEN(all(Surface_Noun(noun), ending == "sta"))) ending = "lta";
    // Step 5.
    const long r = E.Plural_Flag != 0 ? 6 : 5;
    Text& row = E.Case_Form_Table[r];
    // Step 6. The illative plural after "lle" ("hinlle" becomes "hin" in the
    // post-editing of the sentence), unless a verb stands before the
    // preposition.
    if (WHEN(all(ending == "lle", noun_slot > 4, E.code_at(noun_slot - 4) != "03"))) {
        if (ends_with(row, "oi")) row += "hin";
        else if (ends_with(row, "\xF6i")) row += "hin";
    }
    // Step 7.
    if (row == "kyloi" || row == "kyl\xF6i") row = "kyli";
    if (row == "saude") row = "saukse";
    // Step 8.
    row += ending;
    // Step 9. The ablative after an ablative.
    if (WHEN(all(Mid(E.Class_Codes, noun_slot - 2, 4) == "9001",
                 any(ends_with(E.slot(noun_slot - 2), "lta"), ends_with(E.slot(noun_slot - 2), "lt\xE4")),
                 any(Right(ending, 3) == "sta", Right(ending, 3) == "st\xE4"))))
        DO(ending = "l" + Mid(ending, 2));
    // Step 10.
    form = row;
}

}  // namespace kv
