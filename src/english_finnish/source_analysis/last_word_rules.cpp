// Rules 99 to 136 of the English word analysis: number and tense from the
// context, fixed words, -ing forms merged with "be", the verbal noun in
// "minen" after "by", irregular forms, and the last probes.
#include <initializer_list>
#include <utility>

#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv::english_analysis {

namespace {

// Rule 114.
struct Fixed_Auxiliary {
    const char* word;
    const char* finnish;
};
// Rule 114 compares the current word with these spellings as they stand and places the Finnish
// form directly, with no dictionary look-up. The past of "had" is already in "oli", so the rule
// sets no verb form code.
constexpr Fixed_Auxiliary Have_Forms[] = {{"has", "on"}, {"have", "on"}, {"had", "oli"}};

// One look-up after another, each only while nothing is found; `keep` says
// which hits stand.
template <class Keep>
void Tries(Engine& E, std::initializer_list<long> cuts, Keep keep, const char* ending = "") {
    for (long cut : cuts) {
        // A flag that is already set on entry means no look-up at all, so two calls in a row act
        // as one longer list of tries.
        if (E.Found_Flag != 0) break;
        Look(E, cut, ending);
        // A rejected hit is undone at once, so that the next cut starts with nothing found and the
        // caller can read a positive flag as an accepted hit.
        if (E.Found_Flag > 0 && !keep(E.Word_Class)) Undo(E);
    }
}

}  // namespace

// Rules run from the narrow to the general, and the first one whose look-up stands returns. A rule
// whose context fits but whose look-up fails falls through to the next, so it has to undo its hit
// and put back the word it changed. Moving a rule changes which reading wins: rule 116 accepts a
// hit of any class, so the rules after it get just the words it could not find.
Flow Last_Word_Rules(Engine& E, Word_Analysis& A) {
    // A reference, not a copy: when a look-up step or Find_Irregular_Verb rewrites the current
    // word, the tests on w below see the new word.
    Text& w = E.Current_Word;
    // Taken on entry. Code that runs after Merge_Into_Previous reads E.Output_Index afresh instead
    // of this copy.
    const long oi = E.Output_Index;
    // Words and the gaps between them are separate tokens, so the neighbouring words are two
    // tokens away and offset 1 or -1 is the gap. In "The river flows" the words are tokens 1, 3
    // and 5.
    const Text previous = tk(E, -2);
    auto restore = [&] { w = A.Saved_Word; };
    auto verb = [](long c) { return c == 3; };
    auto nominal = [](long c) { return c < 3; };

    // Rule 99.
    if (all(E.code_tail("03"), E.Previous_Plural_Flag > 0)) {
        if (Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 1);
        restore();
    }
    // Rule 100.
    if (all(tk(E, 1) == " ", in_list(tk(E, 2), " a an the "))) {
        Look_Class(E, ":3");
        // A word before an article is wanted here only as a verb with its object; a noun hit is
        // dropped and the word goes on to the later rules.
        Undo_Unless_Verb(E);
        if (E.Found_Flag > 0) return Flow::Finished;
        restore();
    }
    // Rule 101.
    if (all(oi > 1, w == "past", E.Previous_Word_Class != 98, !in_list(previous, " a an the "))) {
        Place(E, "ohi", 8);
        return Finish(A, 1);
    }
    // Rule 102.
    if (E.Current_Word_As_Written == "who") {
        Place(E, "kuka", 8);
        return Finish(A, 1);
    }
    // Rule 103. (A word shorter than the cut is looked up whole.)
    if (E.code_tail("01")) {
        for (const auto& [ending, cut] : {std::pair<const char*, long>{"'s", 2}, {"'", 1}}) {
            if (!ends_with(previous, ending)) continue;
            if (Len(w) >= cut) w = Left(w, Len(w) - cut);
            Look_Class(E, ":1");
            restore();
            if (E.Found_Flag > 0) {
                DO(E.flag(E.Output_Index) = 1);
                return Finish(A, 1);
            }
        }
    }
    // Rule 104. Not after a singular noun that opens the sentence with its
    // determiner, before a preposition: there the word is the verb of that
    // subject ("The river flows to the sea", "The cat sleeps on the bed").
    if (all(E.code_tail("01"), in_list(tk(E, 4), " an an the "), ends_with(w, "s"),
            !all(Singular_Subject_Opens_Sentence(E), WHEN(in_list(LCase(tk(E, 2)), E.Preposition_Columns)))) &&
        Look_Class(E, ":1"))
        return Finish(A, 1);
    // Rule 105.
    if (E.code_tail("98") && Look_Class(E, ":1")) return Finish(A, 1);

    // Rule 106.
    if (all(oi > 1, in_list(LCase(sl(E, oi - 1)), " am is are ovat was were "), ends_with(w, "ing"))) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            // The merge comes before the code and the mark, because both are written to the slot
            // that E.Output_Index names afterwards. "is sleeping" gets the mark "pl", "was
            // sleeping" gets "p3".
            Merge_Into_Previous(E);
            DO(E.set_code_at(E.Output_Index, "03"));
            DO(E.set_mark_at(E.Output_Index, in_list(previous, " is am are ovat ") ? "pl" : "p3"));
            A.flag = 2;
            E.Found_Flag = 333;
            return Flow::Finished;
        }
    }
    // Rule 107.
    if (all(in_list(LCase(tk(E)), " am is are was were ovat "), ends_with(tk(E, 2), "ing"), has_word(E))) {
        Ask(E, Request::Verb);
        // The probe works on the current word, so the -ing form two tokens ahead is put there for
        // the try. If it fails, the form of "be" has to be restored.
        w = LCase(tk(E, 2));
        if (Ing_Verb_Probe(E)) {
            if (in_list(tk(E), " is am are ")) E.Plural_Flag = 1;
            else E.Verb_Form_Code = 1;
            A.flag = 2;
            // Steps over the gap and the -ing form, which this slot now covers: from token 3 to
            // token 5 in "She is sleeping". The tense test above reads the token at the old index,
            // so it has to come first.
            E.Source_Index += 2;
            E.Found_Flag = 333;
            return Flow::Finished;
        }
        restore();
    }
    // Rule 108.
    if (all(E.code_tail("90"), ends_with(w, "ing"), sl(E, oi - 1) == "by")) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            E.Word_Class = 61;
            long kind = 2;
            // Has to run before the slot is rebuilt: it is given the slot's Finnish word, and the
            // stem and the cut used below are read after it.
            DO(Make_Finnish_Case_Forms(E, kind, E.slot(E.Output_Index)));
            DO({
                Text& s = E.slot(E.Output_Index);
                const Text stem = E.Case_Form_Table.Get_Or(1, Text());
                if (!stem.empty()) {
                    s = Left(s, Len(s) - E.Case_Form_Cut) + stem + "minen";
                } else {
                    // No paradigm record for the verb: the verbal noun of its
                    // infinitive ("laulaa", "sy\xF6d\xE4": "laulaminen", "sy\xF6minen").
                    const long cut = in_list(Right(s, 2), " da d\xE4 ") ? 2 : 1;
                    s = Left(s, Len(s) - cut) + "minen";
                }
            });
            return Flow::Finished;
        }
    }
    // Rule 109. A verb hit that stands after it finishes the word (rule
    // 116), so that no later rule gives the word a second slot.
    if (E.code_tail("29")) {
        Ask(E, Request::Verb);
        if (Look(E, 0)) return Flow::Finished;
        // The whole word had no hit, so its last letter is cut: "loved" gives "love", "runs" gives
        // "run". The ending then tells which flag records what was cut.
        Look(E, 1);
        Undo_Unless_Verb(E);
        if (all(ends_with(w, "d"), E.Found_Flag > 0)) {
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
        if (all(ends_with(w, "s"), E.Found_Flag > 0)) {
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
        if (E.Found_Flag > 0) return Finish(A, 1);
    }
    // Rule 110.
    E.Verb_Form_Code = 0;
    {
        long irregular = 0;
        Find_Irregular_Verb(E, irregular);
        // The code, cleared just before, is the sign of an irregular form here; a value left by an
        // earlier rule would look like a hit.
        if (E.Verb_Form_Code > 0) {
            // The source token is overwritten too, so later rules that read the token instead of w
            // also see the base form.
            DO(E.token(E.Source_Index) = w);
            Ask(E, Request::Verb);
            Look(E, 0);
            if (all(E.Found_Flag > 0, E.Word_Class == 3)) return Finish(A, 2);
            if (E.Found_Flag > 0) {
                // Only a hit of another class clears the code. With no hit at all it stays set for
                // the rules below.
                E.Verb_Form_Code = 0;
                Undo(E);
            }
        }
    }
    // Rule 111.
    if (all(oi > 1, ends_with(w, "ing"), sl(E, oi - 1) == "olisi")) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            Merge_Into_Previous(E);
            // Class codes take two characters a slot. Two slots have become one, so the last code
            // goes: "0195" would become "01".
            if (Len(E.Class_Codes) >= 2) E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2);
            E.Plural_Flag = 1;
            return Finish(A, 2);
        }
    }
    // Rule 112.
    if (all(Right(E.Class_Codes, 4) == "0501", in_list(tk(E, 2), " a an the "))) {
        Ask(E, Request::Verb);
        if (Look(E, 0)) return Finish(A, 1);
    }
    // Rule 113.
    if (all(E.code_tail("01"), in_list(tk(E, 2), " has have had "), ends_with(w, "s"))) {
        Ask(E, Request::Noun);
        // For "boxes", cut 1 gives "boxe" and cut 2 gives "box". For "cities" both may miss, and
        // the next call tries "cit" with "y", which is "city".
        Tries(E, {1, 2}, nominal);
        Tries(E, {3}, nominal, "y");
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return Finish(A, 2);
        }
    }
    // Rule 114.
    for (const Fixed_Auxiliary& f : Have_Forms) {
        if (w == f.word) {
            Place(E, f.finnish, 95);
            return Finish(A, 1);
        }
    }
    // Rule 115.
    {
        const Text slot = sl(E, oi - 1);
        // A capitalised slot that is not a number suggests a name as the subject, so the word
        // after it is asked for as a verb.
        if (all(E.code_tail("01"), E.Capitalised_Mid_Sentence == 0, Val(slot) == 0, capitalised(slot))) {
            Ask(E, Request::Verb);
            if (Look(E, 0)) return Finish(A, 1);
        }
    }
    // Rule 116.
    if (E.Found_Flag == 0) Look(E, 0);
    if (E.Found_Flag > 0) return Finish(A, 1);
    // Rule 117.
    if (all(tk(E, 2) == "to", tk(E, 4) == "be")) {
        Ask(E, Request::Verb);
        // "seems to be": first "seems", then "seem"; a hit that is not a verb is undone.
        Tries(E, {0, 1}, verb);
        if (E.Found_Flag > 0) return Finish(A, 2);
    }

    // Rules 118 to 126.
    if (E.Source_Index > 2) {
        const Text article = LCase(previous);
        // Rule 118.
        if (in_list(article, " a an the ")) {
            Ask(E, Request::Noun);
            Look(E, 0);
            if (all(E.Found_Flag == 0, ends_with(w, "s")) && Look(E, 1)) {
                E.Plural_Flag = 1;
                return Finish(A, 1);
            }
            if (E.Found_Flag == 0) {
                // With no noun found, a word in -d may be a participle before its noun: "the
                // closed door" looks up "close" and records the cut "d" in the verb form code.
                Ask(E, Request::Neither);
                Look(E, 0);
                if (all(E.Found_Flag == 0, ends_with(w, "d")) && Look(E, 1)) {
                    E.Verb_Form_Code = 1;
                    return Finish(A, 1);
                }
            }
            if (E.Found_Flag > 0) return Finish(A, 1);
        }
        // Rules 119 to 121.
        if (all(ends_with(w, "s"),
                any(all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0),
                    all(E.code_tail("29"), in_list(previous, " he she it ")),
                    all(E.code_tail("01"), E.Previous_Plural_Flag == 0)))) {
            Ask(E, Request::Verb);
            Tries(E, {1}, verb);
            if (E.Found_Flag > 0) {
                // The flag also records the "s" cut from a verb, as in "she sings", not just a
                // noun's plural.
                E.Plural_Flag = 1;
                return Finish(A, 1);
            }
        }
        // Rule 122.
        if (in_list(previous, " anyone everyone ")) {
            Ask(E, Request::Verb);
            Tries(E, {0}, verb);
            if (E.Found_Flag == 0) {
                Look(E, 1);
                if (all(E.Found_Flag > 0, E.Word_Class == 3)) E.Plural_Flag = 1;
                Undo_Unless_Verb(E);
            }
            if (E.Found_Flag > 0) return Finish(A, 1);
        }
        // Rule 123.
        if (all(E.code_tail("01"), any(E.Previous_Plural_Flag > 0, all(ends_with(previous, "s"), Len(previous) > 5)))) {
            // A previous word in -s counts as plural without the flag only if it is longer than
            // five letters: "horses" passes, "this" and "glass" do not.
            Ask(E, Request::Verb);
            if (Look(E, 0)) return Finish(A, 1);
        }
        // Rule 124.
        if (ends_with(tk(E), "ing")) {
            Ask(E, Request::Noun);
            if (Look(E, 0)) return Finish(A, 1);
        }
        // Rule 125.
        if (in_list(article, " a an the ")) {
            Ask(E, Request::Noun);
            if (!Look(E, 0) && ends_with(w, "s") && Look(E, 1)) E.Plural_Flag = 1;
            if (E.Found_Flag > 0) return Finish(A, 1);
        }
        // Rule 126.
        if (all(tk(E, -1) == ", ", ends_with(w, "ing"))) {
            Ask(E, Request::Verb);
            if (Ing_Verb_Probe(E)) return Finish(A, 2);
        }
    }

    // Rule 127.
    if (E.code_tail("05")) {
        Ask(E, Request::Noun);
        // Here the plural reading is tried before the whole word, the reverse of rule 118.
        if (ends_with(w, "s") && Look(E, 1)) E.Plural_Flag = 1;
        if (E.Found_Flag == 0) Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class < 3)) return Finish(A, 2);
        Undo(E);
    }
    // Rule 128.
    if (Right(E.Class_Codes, 4) == "2905") {
        Ask(E, Request::Verb);
        if (!Look(E, 0)) Look(E, 1);
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) return Finish(A, 1);
        Undo(E);
    }
    // Rule 129.
    if (all(E.code_tail("01"), ends_with(w, "s"), E.Previous_Plural_Flag > 0)) {
        if (Probe(E, Request::Noun, 1, Accept::Below_3)) {
            E.Plural_Flag = 1;
            // Rule 110 may have left a verb form code behind, which must not stay on a noun.
            E.Verb_Form_Code = 0;
            return Finish(A, 2);
        }
    }
    // Rule 130.
    if (all(E.Source_Index > 2, E.Found_Flag == 0, in_list(LCase(previous), " a an the some any ")) &&
        Probe(E, Request::Noun, 0, Accept::Below_3))
        return Finish(A, 1);
    // Rule 131.
    if (all(E.Found_Flag == 0, in_list(tk(E, 2), " of ")) && Probe(E, Request::Noun, 0, Accept::Not_Verb))
        return Finish(A, 1);
    // Rule 132.
    if (all(ends_with(w, "ing"), tk(E, 2) == "to", E.Found_Flag == 0)) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) return Finish(A, 2);
    }
    // Rule 133.
    if (all(E.Source_Index > 2, any(ends_with(previous, "'s"), ends_with(previous, "s'"))) &&
        Probe(E, Request::Noun, 0, Accept::Verb))
        return Finish(A, 1);
    // Rule 134.
    if (all(oi > 1, E.Found_Flag == 0, ends_with(sl(E, oi - 1), "pakko")) && Probe(E, Request::Verb, 0, Accept::Verb))
        return Finish(A, 1);
    // Rule 135.
    if (all(E.Found_Flag == 0, E.code_tail("95"), ends_with(w, "ing"))) {
        Ask(E, Request::Verb);
        // The word may still be the base form from rule 110, while the probe needs the -ing form.
        restore();
        if (Ing_Verb_Probe(E)) {
            bool merge = false;
            // Looks two slots back, past the slot just before the word. It is read before any
            // merge changes the slots.
            const Text before = sl(E, E.Output_Index - 2);
            if (in_list(before, " am is are ")) merge = true;
            if (in_list(before, " was were ")) {
                merge = true;
                E.Verb_Form_Code = 1;
            }
            // Without a form of "be" there, the verb still stands but keeps its own slot and code.
            if (merge) {
                Merge_Into_Previous(E);
                if (Len(E.Class_Codes) >= 2) E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2);
            }
            return Finish(A, 2);
        }
    }
    // Rule 136.
    if (all(E.Source_Index == 1, ends_with(w, "s")) && Probe(E, Request::Noun, 1, Accept::Below_3)) {
        // An opening word such as "Dogs" gets its plural in the flag of its own slot, where rules
        // 113 and 129 set E.Plural_Flag.
        DO(E.flag(E.Output_Index) = 1);
        return Finish(A, 2);
    }
    // No rule has settled the word. The token and the verb form code may still carry what rule 110
    // put there.
    return Flow::Go_On;
}

}  // namespace kv::english_analysis
