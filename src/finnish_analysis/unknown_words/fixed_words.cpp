// Words not in the dictionary: endings that stand for a fixed English head
// noun, locative forms of origin adjectives, the splits at a genitive "sen",
// at "lais" and at a soft hyphen, and a word written in capitals.
#include <algorithm>
#include <utility>

#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// The null test shares an argument with the second ends_with, so a row without a twin never hands
// a null pointer to it.
bool Ends_In(const Engine& E, const char* a, const char* b = nullptr) {
    return any(ends_with(E.Current_Word, a), b != nullptr && ends_with(E.Current_Word, b));
}

// Rows 1 to 4.
Flow Rows_1_To_4(Engine& E) {
    // Rules 1 and 2.
    for (const auto& row : {std::pair<const char*, long>{"ilaisella", 9}, {"laisella", 8}}) {
        const char* ending = row.first;
        const long cut = row.second;
        if (!ends_with(E.Current_Word, ending)) continue;
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = Left(Token(E), Len(Token(E)) - cut));
        E.Word_Class = 2;
        E.Pending_Word = "on";
        // No lookup has run for these endings, so the slot, the class and the hit are all set by
        // hand.
        E.Found_Flag = 1;
        return Flow::Finished;
    }
    // Rule 3.
    if (ends_with(E.Current_Word, "tapahtumassa") && Look(E, 12, "")) {
        DO(E.slot(E.Output_Index) += " event");
        E.Pending_Word = "in";
        return Flow::Finished;
    }
    // Rule 4.
    if (Len(E.Current_Word) < 5) {
        // Words of up to four letters are copied as they stand, so the splits and tables that
        // follow start from at least five letters.
        Make_Slot(E, E.Current_Word);
        E.Word_Class = 9;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Row 5: the split at a genitive "sen".
Flow Split_At_Sen(Engine& E) {
    // In "hevosenomistaja" the first "sen" is at 5: four letters plus "nen" give "hevonen", the
    // position moves on to the "n" at 7, and the rest from 8 is "omistaja".
    E.Unknown_Position = InStr(E.Current_Word, "sen");
    if (E.Unknown_Position == 0) return Flow::Go_On;
    E.Current_Word = Left(E.Current_Word, E.Unknown_Position - 1) + "nen";
    E.Unknown_Position += 2;
    if (!Look(E, 0, "")) return Flow::Go_On;
    // Cleared so that the Hit below speaks for the rest and not for the first part just found.
    E.Found_Flag = 0;
    // Current_Word holds the first part by now, so the rest comes from the saved word. The
    // position fits only while both have the same letters.
    E.Current_Word = Mid(E.Unknown_Saved_Word, E.Unknown_Position + 1);
    // A rest in "n" that is not found as it stands is tried as a genitive: "omistajan" as
    // "omistaja".
    if (!Look(E, 0, "") && ends_with(E.Current_Word, "n")) {
        if (Look(E, 1, "")) DO(E.flag(E.Output_Index) = 1);
    }
    if (Hit(E)) {
        Join(E);
        return Flow::Finished;
    }
    // The first part was found but the rest was not, so the slot of the first part is given back.
    E.Output_Index -= 1;
    return Flow::Go_On;
}

// Rows 6 and 7.
Flow Rows_6_And_7(Engine& E) {
    // "suomalaistila" has 13 letters: less 8 it is "suoma", less 9 and with "i" added it is
    // "suomi". The second lookup serves names whose final "i" changes before the ending.
    if (Ends_In(E, "laistila", "l\xE4istila") && (Look(E, 8, "") || Look(E, 9, "i"))) {
        DO(E.slot(E.Output_Index) += " farm");
        return Flow::Finished;
    }
    if (Ends_In(E, "l\xE4hteiden") && Look(E, 9, "")) {
        DO(E.slot(E.Output_Index) += " source");
        E.Plural_Flag = 1;
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Row 8: the split at "lais".
Flow Split_At_Lais(Engine& E) {
    Flow flow = Flow::Go_On;
    E.Unknown_Position = InStr(E.Current_Word, "lais");
    if (E.Unknown_Position == 0) E.Unknown_Position = InStr(E.Current_Word, "l\xE4is");
    if (E.Unknown_Position > 0) {
        // The position moves from the "l" to the "s". In "suomalaisnainen" it goes from 6 to 9, so
        // the first part is "suomalai" plus "nen" and the rest from 10 is "nainen".
        E.Unknown_Position += 3;
        E.Current_Word = Left(E.Current_Word, E.Unknown_Position - 1) + "nen";
        if (Look(E, 0, "")) {
            E.Found_Flag = 0;
            E.Current_Word = Mid(E.Unknown_Saved_Word, E.Unknown_Position + 1);
            const Text last_two = Right(E.Current_Word, 2);
            // A rest in a long vowel is looked up without its last letter, "kirjaa" as "kirja".
            // The length test is needed because a single "a" would also be found in the search
            // string.
            const bool long_vowel = Len(last_two) == 2 && InStr("aa\xE4\xE4", last_two) > 0;
            if (!Look(E, long_vowel ? 1 : 0, "") && ends_with(E.Current_Word, "n")) {
                if (Look(E, 1, "")) DO(E.flag(E.Output_Index) = 1);
            }
            if (Hit(E)) {
                const Text s = Slot(E);
                E.Unknown_Position = InStr(s, " ");
                // A preposition at the head of the rest would end up between the two parts, so it
                // becomes the pending word. For "in the house" the blank is at 3, " in " is sought
                // with both blanks so that only a whole word fits, and "house" stays in the slot.
                if (E.Unknown_Position > 0 && InStr(E.Preposition_Columns, " " + Left(s, E.Unknown_Position)) > 0) {
                    E.Pending_Word = Left(s, E.Unknown_Position - 1);
                    Text rest = Mid(s, E.Unknown_Position + 1);
                    if (begins_with(rest, "the ")) rest = Mid(rest, 5);
                    DO(E.slot(E.Output_Index) = rest);
                }
                Join(E);
                flow = Flow::Finished;
            } else {
                E.Output_Index -= 1;
            }
        }
    }
    // The split leaves a first part or a rest in Current_Word, while the rows that follow test the
    // ending of the whole word.
    if (flow == Flow::Go_On) E.Current_Word = E.Unknown_Saved_Word;
    return flow;
}

// Rows 9 to 17.
struct Head_Row {
    const char* ending;
    const char* twin;  // nullptr: the ending alone
    // Letters taken off before "add" is put on. It may be less than the length of the ending when
    // part of the ending belongs to the stem.
    long cut;
    const char* add;
    long second_cut;  // 0: none
    const char* second_add;
    // Appended directly to the rendering, hence the leading blank; an empty text leaves the
    // rendering as found.
    const char* head;
    long word_class;  // 0: the class of the hit
    long plural;
    long genitive;
    const char* pending;
};

constexpr Head_Row Head_Rows[] = {
    {"ajat", nullptr, 4, "", 0, "", " time", 1, 1, 0, ""},                       // Rule 10.
    {"henkisen", nullptr, 8, "", 0, "", " person", 1, 0, 1, ""},                 // Rule 11.
    {"oikeus", nullptr, 6, "nen", 10, "", " court", 1, 0, 0, ""},                // Rule 12.
};
// In "suomalaiskoneen" the cut of 7 from 15 letters keeps "suomalai", and "nen" makes it
// "suomalainen".
constexpr Head_Row Later_Head_Rows[] = {
    {"kohtaa", nullptr, 6, "", 0, "", " place", 1, 0, 0, ""},                    // Rule 14.
    {"lennon", nullptr, 6, "", 0, "", " flight", 1, 0, 1, ""},                   // Rule 15.
    {"laiskoneen", "l\xE4iskoneen", 7, "nen", 0, "", " plane", 1, 0, 1, ""},     // Rule 16.
    {"laiskonetta", "l\xE4iskonetta", 8, "nen", 0, "", " plane", 0, 0, 0, ""},   // Rule 17.
};
constexpr Head_Row Last_Head_Rows[] = {
    {"nen", nullptr, 3, "", 0, "", "", 0, 0, 0, ""},                             // Rule 19.
    {"selle", nullptr, 5, "", 0, "", "", 0, 0, 0, "to"},                         // Rule 20.
    {"lupaa", nullptr, 5, "", 0, "", " permit", 0, 0, 0, ""},                    // Rule 21.
    {"kanta", nullptr, 5, "", 0, "", " population", 0, 0, 0, ""},                // Rule 22.
};

template <size_t N>
Flow Head_Noun_Rows(Engine& E, const Head_Row (&rows)[N]) {
    for (const Head_Row& r : rows) {
        if (!Ends_In(E, r.ending, r.twin)) continue;
        // An ending that fits is not enough: when its lookups miss, the rows further down still
        // get their turn.
        if (!(Look(E, r.cut, r.add) || (r.second_cut > 0 && Look(E, r.second_cut, r.second_add)))) continue;
        DO(E.slot(E.Output_Index) += r.head);
        if (r.plural) E.Plural_Flag = 1;
        if (r.genitive) DO(E.flag(E.Output_Index) = 1);
        if (r.word_class) E.Word_Class = r.word_class;
        if (*r.pending) E.Pending_Word = r.pending;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Rows_9_To_17(Engine& E) {
    // Rule 9.
    if (all(Ends_In(E, "laiset", "l\xE4iset"), capitalised(Token(E)))) {
        // No dictionary is asked: the capital of the token is the evidence for a name, and
        // "turkulaiset" less 6 letters gives "turku".
        Make_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - 6));
        E.Plural_Flag = 1;
        E.Word_Class = 2;
        return Flow::Finished;
    }
    if (Head_Noun_Rows(E, Head_Rows) == Flow::Finished) return Flow::Finished;
    // Rule 13.
    if (ends_with(E.Current_Word, "kirkossa")) {
        // A name missing from the dictionary is accepted if the token has a capital; the cut is
        // made in the token to keep that capital.
        if (!Look(E, 8, "") && capitalised(Token(E))) {
            Make_Slot(E, Left(Token(E), std::max(0L, Len(Token(E)) - 8)));
            E.Word_Class = 1;
        }
        if (Hit(E)) {
            DO(E.slot(E.Output_Index) += " church");
            E.Word_Class = 1;
            E.Pending_Word = "in";
            return Flow::Finished;
        }
    }
    return Head_Noun_Rows(E, Later_Head_Rows);
}

// Row 18: the split at a soft hyphen.
Flow Split_At_Soft_Hyphen(Engine& E) {
    const long p = InStr(E.Current_Word, "\xAD");
    if (all(Len(E.Current_Word) >= 4, p > 0)) {
        E.Unknown_Position = p;
        const Text word = E.Current_Word;
        // The word is first tried whole with its first soft hyphen removed, and is split there
        // only if that misses.
        E.Current_Word = Left(word, p - 1) + Mid(word, p + 1);
        if (Look(E, 0, "")) return Flow::Finished;
        E.Current_Word = Left(word, p - 1);
        if (Look(E, 0, "")) {
            if (Finnish_Source(E)) {
                // The position was measured in the word but is used in the token, so both must
                // match letter for letter; the small letters are for the lookup.
                E.Current_Word = LCase(Mid(Token(E), p + 1));
                if (Look(E, 0, "") || Analyse_Part(E)) {
                    Merge(E);
                    return Flow::Finished;
                }
                E.Output_Index -= 1;
            } else {
                // An English first part alone would stay in the output
                // without a code of its own: it is taken back.
                Withdraw(E);
            }
        }
    }
    E.Current_Word = E.Unknown_Saved_Word;
    return Flow::Go_On;
}

}  // namespace

// The groups run in rule order and the first that finishes ends the search. Rule 23 only rewrites
// the token and still returns Go_On, so the caller carries on with the word in small letters.
Flow Unknown_Fixed_Words(Engine& E) {
    if (Rows_1_To_4(E) == Flow::Finished) return Flow::Finished;
    if (Split_At_Sen(E) == Flow::Finished) return Flow::Finished;
    if (Rows_6_And_7(E) == Flow::Finished) return Flow::Finished;
    if (Split_At_Lais(E) == Flow::Finished) return Flow::Finished;
    if (Rows_9_To_17(E) == Flow::Finished) return Flow::Finished;
    if (Split_At_Soft_Hyphen(E) == Flow::Finished) return Flow::Finished;
    if (Head_Noun_Rows(E, Last_Head_Rows) == Flow::Finished) return Flow::Finished;

    // Rule 23. A word in capitals after another one (not a number) is an
    // ordinary word written in capitals.
    const long i = E.Source_Index;
    if (i > 2 && Token(E) == UCase(E.Current_Word)) {
        const Text previous = E.Source_Tokens.Get_Or(i - 2, Text());
        // Digits equal their own capitals, so a number such as "12" is kept out only by the test
        // on Val.
        if (all(previous == UCase(previous), Val(previous) == 0)) DO(E.token(i) = LCase(E.token(i)));
    }
    return Flow::Go_On;
}

}  // namespace kv
