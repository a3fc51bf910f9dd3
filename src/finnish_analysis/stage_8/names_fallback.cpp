// Stage 8: place names with a geographic head word and a locative ending,
// place genitives in -lan, names in sequence, a case ending after -kse and
// street names; then the geographic head words of names, -laismies and
// -laisnainen, and the fallback that ends every word no rule finished.
#include "finnish_analysis/analyser/last_stages.h"

#include "finnish_analysis/finnish_analysis.h"

namespace kv::analysis {

namespace {

// The locative endings of place names and their prepositions, in aligned
// columns.
constexpr const char* Place_Ending_Columns = " ssa ss\xE4 lla ll\xE4 lle sta  st\xE4  lta  lt\xE4  ";
constexpr const char* Place_Preposition_Columns = " in  in  on  on  to  from from from from ";

// A head word of a place name: the end of the name's stem, the English (or
// Finnish) head word put after the name, the characters cut from the source
// word before it.
struct Head_Word {
    const char* stem_end;
    const char* head;
    long cut;
};

constexpr Head_Word Place_Head_Words[] = {
    {"kyl\xE4", " village", 7}, {"j\xE4rve", " lake", 8}, {"lahde", " lahti", 8},  {"tie", " street", 6},
    {"m\xE4" "e", " hill", 6},  {"kadu", " road", 7},    {"seudu", " region", 8},
};

// A row of the head-word tables of names in a case form: the word's end, the
// head word, the cut, the pending preposition and whether the name is a
// genitive.
struct Name_Row {
    std::string_view end;  // (its length known when the program is compiled)
    const char* head;
    long cut;
    const char* pending;
    bool genitive;
};

constexpr Name_Row First_Head_Words[] = {
    {"joen", "joki", 4, nullptr, true},
    {"joessa", "joki", 6, "in", false},
    {"hdessa", "hti", 6, "in", false},
    {"salmessa", "salmi", 8, "in", false},
    {"m\xE4" "ess\xE4", "m\xE4ki", 6, "in", false},
    {"m\xE4" "en", "m\xE4ki", 4, nullptr, false},
    {"sillan", " silta", 6, nullptr, true},
    {"saaren", " saari", 6, nullptr, true},
    {"j\xE4rven", " j\xE4rvi", 6, nullptr, true},
    {"joelta", " river", 6, "from", false},
    {"j\xE4rvelle", " j\xE4rvi", 8, "to", false},
    {"j\xE4rvell\xE4", " j\xE4rvi", 8, "in", false},
    {"j\xE4rvest\xE4", " j\xE4rvi", 8, "from", false},
    {"j\xE4rveen", " j\xE4rvi", 7, "to", false},
    {"lahden", "lahti", 6, nullptr, true},
    {"niemen", "i", 2, nullptr, true},
    {"m\xE4keen", "m\xE4ki", 6, "to", false},
    {"saareen", "saari", 7, "to", false},
};

// The second table; "koskella" and "tien" are written out in their places.
constexpr Name_Row Second_Head_Words_Before_Koskella[] = {
    {"tie", "street", 3, nullptr, false},
    {"tiet\xE4", "street", 5, nullptr, false},
    {"tielt\xE4", "street", 6, "from", false},
    {"kujan", "lane", 5, nullptr, true},
};
constexpr Name_Row Second_Head_Words_Before_Tien[] = {
    {"kyl\xE4n", "kyl\xE4", 5, nullptr, true},
    {"lahti", "lahti", 5, nullptr, false},
};
constexpr Name_Row Second_Head_Words_After_Tien[] = {
    {"kadua", " road", 5, nullptr, false},    {"kadun", " road", 5, nullptr, true},
    {"kujan", " lane", 5, nullptr, true},     {"kadulla", " road", 7, "on", false},
    {"joella", "joki", 6, "in", false},       {"joesta", "joki", 6, "from", false},
    {"kadulta", " road", 7, "from", false},
};

template <size_t N>
constexpr bool Ends_Of_Two_Or_More(const Name_Row (&rows)[N]) {
    for (const Name_Row& r : rows)
        if (r.end.size() < 2) return false;
    return true;
}
static_assert(Ends_Of_Two_Or_More(First_Head_Words) && Ends_Of_Two_Or_More(Second_Head_Words_Before_Koskella) &&
              Ends_Of_Two_Or_More(Second_Head_Words_Before_Tien) && Ends_Of_Two_Or_More(Second_Head_Words_After_Tien));

// The head word and cut that the rows give (a later row replaces an
// earlier one), the pending word and the genitive mark of the slot to come.
struct Head_Choice {
    Text head;
    long cut = 0;
    bool genitive = false;
};

// The place among 64 of a text's last two characters.
constexpr unsigned Last_Two_Place(std::string_view t) {
    return (static_cast<unsigned char>(t[t.size() - 2]) * 31u + static_cast<unsigned char>(t.back())) & 63u;
}
// The places of the rows' last two characters.
template <size_t N>
constexpr uint64_t Last_Two_Places(const Name_Row (&rows)[N]) {
    uint64_t places = 0;
    for (const Name_Row& r : rows) places |= uint64_t{1} << Last_Two_Place(r.end);
    return places;
}

template <const auto& rows>
void Choose_Head(Engine& E, Head_Choice& h) {
    // (Every row's end has two characters or more: a word's last two, by
    // their place and then compared, turn away the rows that end otherwise.)
    const std::string_view w(E.Current_Word);
    if (w.size() < 2) return;
    static constexpr uint64_t Places = Last_Two_Places(rows);
    if ((Places >> Last_Two_Place(w) & 1) == 0) return;
    const char last = w.back(), before = w[w.size() - 2];
    for (const Name_Row& r : rows) {
        if (r.end.back() != last || r.end[r.end.size() - 2] != before || !ends_with(w, r.end)) continue;
        h.head = r.head;
        h.cut = r.cut;
        if (r.pending) E.Pending_Word = r.pending;
        if (r.genitive) h.genitive = true;
    }
}

// A new slot holding a name.
void Name_Slot(Engine& E, const Text& text) {
    E.Output_Index += 1;
    E.slot(E.Output_Index) = text;
    E.Found_Flag = 1;
    E.Word_Class = 2;
}

// The source word as written without its last k characters.
Text token_less(const Engine& E, long k) {
    const Text t = this_token(E);
    return Len(t) > k ? Left(t, Len(t) - k) : Text();
}

// Rule 2: a place name with a geographic head word and a locative ending.
Flow Place_Name(Engine& E) {
    Text& W = E.Current_Word;
    if (!(E.Output_Index > 1 && E.Source_Letter() == 'S' && all(InStr(W, "-") == 0, Val(W) == 0))) return Flow::Go_On;
    Text C3;
    if (Right_View(W, 3) == "kin") {
        C3 = "also ";
        W = cut_by(W, 3);
    }
    Text preposition;
    if (!column_value(Right_View(W, 3), Place_Ending_Columns, Place_Preposition_Columns, preposition)) return Flow::Go_On;
    W = cut_by(W, 3);
    Text H;
    long n = 3;
    for (const Head_Word& h : Place_Head_Words) {
        if (!ends_with(W, h.stem_end)) continue;
        H = h.head;
        n = h.cut;
    }
    if (H.empty()) return Flow::Go_On;
    E.Pending_Word = C3 + Trim(preposition);
    Name_Slot(E, token_less(E, n + (C3.empty() ? 0 : 3)) + H);
    return Flow::Finished;
}

// Rule 6: a case ending after -kse.
Flow Kse_Case(Engine& E) {
    const Text& W = E.Current_Word;
    Text preposition;
    if (!column_value(Right_View(W, 3), E.Case_Ending_Columns, E.Preposition_Columns, preposition)) return Flow::Go_On;
    // A word too short to hold "kse" before its ending ends the stage here.
    if (Mid_View(W, Len(W) - 5, 3) == "kse") Tries(E, {L(6, "s")});
    if (!found(E)) return Flow::Go_On;
    E.Pending_Word = Trim(preposition);
    return Flow::Finished;
}

// Rule 8: street names, the head word tested on W, the name cut from the
// source word as written.
Flow Street(Engine& E) {
    const Text& W = E.Current_Word;
    if (!capitalised(this_token(E))) return Flow::Go_On;
    if (ends_with(W, "katua")) {
        Name_Slot(E, token_less(E, 5) + " Street");
    } else if (ends_with(W, "katu")) {
        Name_Slot(E, token_less(E, 4) + " Street");
    } else if (ends_with(W, "polku")) {
        Name_Slot(E, token_less(E, 5) + " path");
    } else if (ends_with(W, "entie")) {
        if (Tries(E, {L(5)})) slot(E) = token_less(E, 5) + " Street";
        else Name_Slot(E, token_less(E, 5) + "i Street");
    } else {
        return Flow::Go_On;
    }
    E.Found_Flag = 1;
    E.flag(E.Output_Index) = 1;
    E.Word_Class = 2;
    return Flow::Finished;
}

// A given name in a case form: the ending of a person's name and the
// English word it stands for ("Marylle" to Mary, "Tomilta" from Tom), or a
// genitive ("Maryn" Mary's), or nothing (the partitive "Marya", an object).
struct Name_Case {
    std::string_view ending;
    const char* pending;  // nullptr for none
    bool genitive;
};
constexpr Name_Case Name_Cases[] = {
    {"lle", "to", false},    {"lta", "from", false},  {"lt\xE4", "from", false}, {"lla", "on", false},
    {"ll\xE4", "on", false}, {"sta", "about", false}, {"st\xE4", "about", false}, {"ssa", "in", false},
    {"ss\xE4", "in", false}, {"ksi", "for", false},   {"na", "as", false},       {"n\xE4", "as", false},
    {"n", nullptr, true},    {"ta", nullptr, false},  {"t\xE4", nullptr, false}, {"a", nullptr, false},
    {"\xE4", nullptr, false},
};

constexpr bool Is_Vowel_Letter(char c) {
    return std::string_view("aeiouy\xE4\xF6\xE5").find(c) != std::string_view::npos;
}

bool Listed_Given_Name(const Engine& E, std::string_view name) {
    return in_list(name, E.Finnish_Male_Names) || in_list(name, E.Finnish_Female_Names) ||
           in_list(name, E.English_Male_Names) || in_list(name, E.English_Female_Names);
}

// Rule 7a. A capitalised word that no rule found, made of a listed given
// name and a case ending, the name as written with an "i" between a name
// that ends in a consonant and its ending ("Johnille", "Tomia"): the name
// with the ending's English word pending, or its genitive. The lists are
// asked only here, after every rule for the common words has failed, so a
// name never takes the form of a common word ("monia", "ollenkaan").
bool Name_In_Case_Form(Engine& E, const Text& W, const Text& token) {
    if (!capitalised(token) || Len(token) != Len(W) || InStr(W, "-") > 0) return false;
    const std::string_view w(W);
    for (const Name_Case& c : Name_Cases) {
        if (w.size() < c.ending.size() + 2 || !ends_with(w, c.ending)) continue;
        std::string_view stem = w.substr(0, w.size() - c.ending.size());
        if (!Listed_Given_Name(E, stem)) {
            // The "i" after a consonant ("Tomi-lle"); a name that ends in "i"
            // itself is listed with it ("Mari-lle").
            if (stem.size() < 3 || stem.back() != 'i' || Is_Vowel_Letter(stem[stem.size() - 2])) continue;
            stem.remove_suffix(1);
            if (!Listed_Given_Name(E, stem)) continue;
        }
        Name_Slot(E, Left(token, static_cast<long>(stem.size())));
        if (c.genitive) {
            Genitive_Finish(E);
        } else if (c.pending) {
            E.Pending_Word = c.pending;
        }
        return true;
    }
    return false;
}

// The fallback: a capitalised genitive becomes a name written as in the
// source; any other word that nothing found is left to the driver, which
// hands it to the analysis of words not in the dictionary once the look-up
// stage's last handlers and its own steps for words not found have had it
// (Handle_Word_Not_Found). Handing it on from here took words from those
// steps: the analysis places every word it is given, so acronyms lost their
// capitals and words and separators that the later handlers place were lost;
// and a word looked at ahead would be analysed as the current token, which
// the analysis reads.
void Fallback(Engine& E) {
    Text& W = E.Current_Word;
    W = E.Analysis_Start_Word;
    // (Read in place: it is read only before anything is written.)
    const Text& token = this_token(E);
    // Only the word of the current token is kept as a name: the name is cut
    // from the token, so a word looked at ahead (or a part of the token)
    // would be given the current token's name.
    const bool own_word = Lower_Case_Is(token, W);
    long n = 0;
    if (E.Output_Index > 2 && capitalised(token)) {
        if (last_is(W, "n")) n = 1;
        if (Right_View(W, 2) == "in") n = 2;
    }
    if (InStr(W, "-") > 0) n = 0;
    // Rule 7a.
    if (own_word && !found(E) && Name_In_Case_Form(E, W, token)) return;
    if (n == 0 || !own_word) {
        E.Yield();
        return;
    }
    // A hit that a rule left standing is the word's translation.
    if (found(E)) return;
    Name_Slot(E, token_less(E, n));
    Genitive_Finish(E);
}

}  // namespace

Flow Stage8_Place_Names_Streets(Engine& E, Stage8_Call& S) {
    // Rule 1: the word as the rules before left it is the one that every
    // restore of the word goes back to from here on.
    S.W0 = E.Current_Word;
    KV_RUN(Place_Name(E));
    // Rule 3.
    E.Current_Word = S.W0;
    Text& W = E.Current_Word;
    // Rule 4: a place genitive in -lan.
    if (Right_View(W, 3) == "lan" && Tries(E, {L(3)})) {
        slot(E) = cut_by(W, 1);
        return Genitive_Finish(E);
    }
    // Rule 5.
    if (E.Output_Index > 2 && all(Val(slot_back(E, 1)) == 0, capitalised(token_at(E, -2)))) {
        if (Right_View(W, 4) == "m\xE4ki") {
            Name_Slot(E, this_token(E));
            return Name_Finish(E);
        }
        if (Right_View(W, 3) == "nen") {
            Name_Slot(E, W);
            return Name_Finish(E);
        }
    }
    // Rule 6.
    E.Current_Word = S.W0;
    KV_RUN(Kse_Case(E));
    // Rule 7: a capitalised word after a capitalised word left untranslated.
    if (E.Output_Index > 2 && all(capitalised(this_token(E)), capitalised(token_at(E, -2)),
                                  Val(slot_back(E, 1)) == 0)) {
        const Text before = slot_back(E, 1);
        const Text previous = token_at(E, -2);
        if (any(before == previous,
                all(InStr(before, " ") > 0, Right(before, Len(previous) + 1) == " " + previous))) {
            Name_Slot(E, W);
            return Name_Finish(E);
        }
    }
    return Street(E);
}

void Stage8_Head_Words_Fallback(Engine& E, Stage8_Call& S) {
    Text& W = E.Current_Word;
    // Rule 1.
    W = S.W0;
    // Rule 2.
    {
        Text H;
        long n = 0;
        if (Right_View(W, 8) == "laismies") {
            H = "man";
            n = 5;
        } else if (Right_View(W, 10) == "laisnainen") {
            H = "woman";
            n = 7;
        }
        if (n > 0 && Tries(E, {L(n, "nen")})) {
            slot(E) += " " + H;
            return;
        }
    }
    // Rules 3 and 4: the first head-word table.
    Head_Choice h;
    Choose_Head<First_Head_Words>(E, h);
    E.Yield();
    if (!h.head.empty() && h.cut != 0) {
        Name_Slot(E, cut_by(W, h.cut) + h.head);
        if (h.genitive) E.flag(E.Output_Index) = 1;
        return;
    }
    // Rule 5: the second table.
    h = Head_Choice();
    Choose_Head<Second_Head_Words_Before_Koskella>(E, h);
    if (ends_with(W, "koskella")) {
        W = Replace(W, "koskella", "koski");
        Name_Slot(E, W);
        E.Pending_Word = "in";
        Name_Finish(E);
        return;
    }
    Choose_Head<Second_Head_Words_Before_Tien>(E, h);
    // A street name is written with a capital; "kuvaelementtien" is a
    // plural genitive.
    if (ends_with(W, "tien") && capitalised(this_token(E))) {
        if (Tries(E, {L(2)})) {
            Genitive_Finish(E);
            return;
        }
        if (!any(in_list(Right_View(W, 8), " laistien l\xE4istien "), in_list(Right_View(W, 7), " lehtien t\xE4htien "))) {
            h.head = " street";
            h.cut = 4;
            h.genitive = true;
        }
    }
    Choose_Head<Second_Head_Words_After_Tien>(E, h);
    // Rule 6.
    if (!h.head.empty() && h.cut != 0) {
        Name_Slot(E, cut_by(W, h.cut) + " " + h.head);
        if (h.genitive) E.flag(E.Output_Index) = 1;
        if (token_at(E, 2) == "liikenteen") {
            slot(E) += " traffic";
            E.Source_Index += 2;
            E.Word_Class = 9;
        }
        if (token_at(E, 2) == "varsilta") {
            slot(E) = "from alongside " + slot(E);
            E.Source_Index += 2;
            E.Word_Class = 9;
        }
        E.Found_Flag = 1;
        return;
    }
    // Rule 7.
    Fallback(E);
}

}  // namespace kv::analysis
