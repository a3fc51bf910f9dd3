// Plural: the long lists of words that are plural already or never change,
// month and weekday names, numbers, verbs after "do"; fixes of the previous
// word before the current one is made plural.
#include <initializer_list>

#include "english_forms/english_forms.h"

namespace kv {

using word_forms::one_of;
using word_forms::Replace_Words;
using word_forms::Replace_Words_And_Last;

namespace {

// True when the text ends in one of the endings. The match knows no word boundary, so a leading
// blank in an entry matters: " fish" accepts "red fish" but not the bare "fish", while "police"
// also accepts the bare word.
bool ends_with_any(const Text& s, std::initializer_list<const char*> endings) {
    for (const char* e : endings)
        if (ends_with(s, e)) return true;
    return false;
}

}  // namespace

// Finished means the slot already has its final form and takes no ending; Go_On leaves it to the
// rules that follow. The rules run in order, and several only repair a slot or Word_Class and fall
// through, so a later rule sees the repaired state. Words sit two slots apart, with the separator
// between them, hence the guards Output_Index > 2 for the previous word and > 4 for the one before
// it.
Flow Plural_Kept_Lists(Engine& E) {
    // Rule 1.
    if (WHEN(in_list(E.slot(E.Output_Index), " years sources laws trees brains degrees events statistics values series "
                                            "min ways women questions dead children premises politics ")))
        return Flow::Finished;
    // Rule 2: month and weekday names, as whole words ("arch" and "ember"
    // are no "march" and "december").
    if (WHEN(all(InStr(" " + LCase(E.Month_And_Day_Names), " " + E.slot(E.Output_Index) + " ") > 0,
                 !in_list(E.slot(E.Output_Index), " day week month year "))))
        return Flow::Finished;
    // Rule 3.
    if (WHEN(ends_with_any(E.slot(E.Output_Index), {" streets", " places", "july", "equipment", "points"})))
        return Flow::Finished;
    // Rule 4.
    if (WHEN(all(ends_with(E.slot(E.Output_Index), "parents"), E.Word_Class != 3))) return Flow::Finished;
    // Rule 5.
    if (WHEN(ends_with_any(E.slot(E.Output_Index),
                           {" prices", " series", " conditions", " years", " expenses", " one", "decades", " money",
                            "countries", "incidents", "metres", "persons", "police", " fish"})))
        return Flow::Finished;
    // Rule 6.
    if (WHEN(ends_with(E.slot(E.Output_Index), " grandchild"))) {
        // The blank in the test means that something stands before the word: "first grandchild"
        // becomes "first grandchildren". The bare "grandchild" passes on, and
        // Plural_Irregular_Forms has a rule for it.
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "grandchild", "grandchildren"));
        return Flow::Finished;
    }
    // Rule 7.
    if (E.Output_Index > 2) {
        // Before a word that is not a verb, "many others" turns into "many other". There is no
        // return, since the current word still needs its own plural.
        if (WHEN(all(E.Word_Class < 3, ends_with(E.slot(E.Output_Index - 2), " others"))))
            DO(E.slot(E.Output_Index - 2) = Replace_Words(E.slot(E.Output_Index - 2), " others", " other"));
    }
    E.Yield();
    // Rule 8.
    if (E.Output_Index > 4) {
        // Looks two words back, past the subject: after "what do" and "dogs", the verb "eat" stays
        // without -s. The blank before "do" means that a slot holding only "do" does not match.
        if (WHEN(all(E.Word_Class == 3, ends_with_any(E.slot(E.Output_Index - 4), {" do", " does"}))))
            return Flow::Finished;
    }
    // Rule 9.
    if (E.Output_Index > 2) {
        // Only the previous word changes here; the current one goes on to become plural, as "many"
        // requires.
        if (WHEN(E.slot(E.Output_Index - 2) == "much")) DO(E.slot(E.Output_Index - 2) = "many");
    }
    // Rule 10.
    if (E.Output_Index > 2) {
        // An empty Pending_Word matters only for the "per cent" half: a slot ending in " olds" is
        // also caught by rule 11, which does not look at Pending_Word.
        if (WHEN(all(E.Pending_Word.empty(), any(ends_with(E.slot(E.Output_Index - 2), "per cent"),
                                                 ends_with(E.slot(E.Output_Index), " olds")))))
            return Flow::Finished;
    }
    // Rule 11.
    if (WHEN(ends_with(E.slot(E.Output_Index), "olds"))) return Flow::Finished;
    // Rule 12.
    for (const char* kept : {"sheep", "years of age", "fish", "one"}) {
        // Compares the whole slot, so the bare "fish" and "one" stay here, while rule 5 has
        // already taken them as the last word of a longer slot.
        if (WHEN(E.slot(E.Output_Index) == kept)) return Flow::Finished;
    }
    // Rule 13.
    if (WHEN(ends_with(E.slot(E.Output_Index), "per cent"))) return Flow::Finished;
    // Rule 14.
    if (E.Output_Index > 2) {
        // The noun gives way to the adjective in front of the current word, which itself goes on
        // to the later rules.
        if (WHEN(ends_with(E.slot(E.Output_Index - 2), "foreigners")))
            DO(E.slot(E.Output_Index - 2) = Replace_Words_And_Last(E.slot(E.Output_Index - 2), "foreigners", "foreign"));
    }
    // Rule 15: a capitalised name before "ja".
    if (WHEN(all(E.Output_Index > 1, InStr(E.slot(E.Output_Index), " ") == 0, capitalised(E.slot(E.Output_Index)),
                 E.token(E.Source_Index + 2) == "ja")))
        return Flow::Finished;
    // Rule 16: a decade (1990s).
    if (WHEN(all(ends_with(E.slot(E.Output_Index), "s"),
                 one_of(Mid(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1, 1), "0123456789"))))
        return Flow::Finished;
    // Rule 17.
    if (E.Output_Index > 2) {
        // Drops the final "s" of the previous slot, so "ten year olds" becomes "ten year old"
        // before the current word. Rule 10 tests the same ending on the current slot instead.
        if (WHEN(ends_with(E.slot(E.Output_Index - 2), " olds")))
            DO(E.slot(E.Output_Index - 2) = Left(E.slot(E.Output_Index - 2), Len(E.slot(E.Output_Index - 2)) - 1));
    }
    // Rule 18.
    if (WHEN(E.slot(E.Output_Index) == "people")) return Flow::Finished;
    // Rule 19.
    if (WHEN(ends_with_any(E.slot(E.Output_Index), {"jobs", " people", " million", "'s", " hundred"})))
        return Flow::Finished;
    // Rule 20.
    if (WHEN(InStr(E.slot(E.Output_Index), " ago ") > 0)) return Flow::Finished;
    // Rule 21.
    if (WHEN(in_list(LCase(E.slot(E.Output_Index)), E.Number_Words))) return Flow::Finished;
    // Rule 22.
    if (WHEN(all(E.code_tail("09"), !E.code_tail("0109"), E.Word_Class == 3,
                 !ends_in_list(E.token(E.Source_Index), 2, " aa ee ii oo uu yy \xE4\xE4 "))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "does "), E.Word_Class == 3))) return Flow::Finished;
    // Rule 24: islands.
    if (WHEN(all(ends_with(E.slot(E.Output_Index), " saara"), E.token(E.Source_Index) == "saaria")))
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 5) + "island");
    // Rule 25: a verb phrase that the dictionary gives as a verb.
    if (WHEN(all(E.Word_Class == 1, InStr(E.slot(E.Output_Index), " ") > 0, E.Dictionary_Class == 3,
                 E.token(E.Source_Index + 1) != " ")))
        E.Word_Class = 3;
    // Must come after rule 25, which can change Word_Class from 1 to 3 and so bring a phrase under
    // the two verb rules below.
    if (E.Output_Index > 2) {
        // Rule 26.
        if (WHEN(all(E.Word_Class == 3, E.token(E.Source_Index) == E.Headword,
                     InStr(E.slot(E.Output_Index - 2), " of ") > 0, E.Previous_Plural_Flag > 0))) {
            // When the source token equals the headword, the verb stands in its dictionary form.
            // After a plural phrase with "of", such as "cups of tea", "drink" becomes "to drink"
            // and must not go on to take -s.
            DO(E.slot(E.Output_Index) = "to " + E.slot(E.Output_Index));
            return Flow::Finished;
        }
        // Rule 27.
        if (WHEN(all(E.Word_Class == 3,
                     any(E.slot(E.Output_Index - 2) == "don't", E.slot(E.Output_Index - 2) == "do not"))))
            return Flow::Finished;
    }
    // Rule 28: the article of the previous word after a numeral code.
    if (WHEN(E.code_tail("05"))) {
        if (WHEN(begins_with(E.slot(E.Output_Index - 2), "a ")))
            DO(E.slot(E.Output_Index - 2) = Mid(E.slot(E.Output_Index - 2), 3));
        // Mid counts from 1, so position 4 skips the three characters of "an ": "an old" becomes
        // "old". The test for "a " above cannot match here, because its second character must be a
        // blank.
        if (WHEN(begins_with(E.slot(E.Output_Index - 2), "an ")))
            DO(E.slot(E.Output_Index - 2) = Mid(E.slot(E.Output_Index - 2), 4));
    }
    // Changes made on the way stay in force. After rule 24, for instance, the slot ends in the
    // singular "island", to which Plural_Formation adds -s.
    return Flow::Go_On;
}

}  // namespace kv
