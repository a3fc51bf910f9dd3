// The sub-stage of rule stage 6, the last block: word senses, names that are
// also common words, pronoun gender and possession, negated perfects,
// genitive bookkeeping, merges of the current noun, and possessive and
// preposition phrases of class 9.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_06/late_rules.h"
#include "finnish_english/stage_06/substage/substage.h"

namespace kv::substage_6 {

using shared::contains;

namespace {

// Surnames of male public persons, in lower case; the first of them also
// stands alone as a listed personal name.
constexpr const char* Public_Person = "kekkonen";
constexpr Literal_Words Public_Persons = " kekkonen niinist\xF6 stubb ";

// The texts of the current slot that the rules of each run below test it
// for, each rule by a FACT or by a test that cannot fault where
// calm() holds. Where calm() holds and the slot is none of them no rule of
// the run acts, and so none changes what the next one reads: the run is
// passed over as a whole.
constexpr Word_Sieve Opening_Senses{{"laiho", "affect", "in the background"}};
constexpr Word_Sieve Senses_Of_Short_Words{{"compete", "right", "tell", "to all", "child", "he"}, {"too", "get"}};
constexpr Word_Sieve Senses_Of_Names{{"drive", "concern", "in the traffic accident", "Strike", "lark"}};
constexpr Word_Sieve Senses_Of_Verbs{{"trade", "person", "plunged", "fires", "for long"}};
constexpr Word_Sieve Senses_Before_Huomioon{{"park", "valtaako", "person and van", "take"}};
constexpr Word_Sieve Senses_Of_Nouns{{"regret", "support", "american", "it", "field", "pondweed"}};

}  // namespace

Flow Substage_6::Senses_Names_Pronouns() {
    if (!calm() || Opening_Senses.May_Hold(O_at(i))) {
        // Rule 1.
        if (WHEN_ALL(FACT(O_at(i) == "laiho"), Left_View(S_at(j), 1) == "l")) {
            DO(O(i) = "thin");
            E.Word_Class = 5;
        }
        // Rule 2.
        if (WHEN_ALL(FACT(O_at(i) == "affect"), FACT(E.Word_Class == 3), FACT(S_at(j + 1) == " "),
                     FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
            WHEN(in_list(Right_View(S_at(j + 2), 3), " van v\xE4n "))) {
            E.Word_Class = 8;
            DO(O(i) = "seem");
        }
        // Rule 3 (a token too short for the test counts as holding it).
        if (WHEN_ALL(FACT(O_at(i) == "in the background"),
                     FACT(S_at(j + 1) == " ")) && WHEN(Mid(S_at(j + 2), Len(S_at(j + 2)) - 2, 2) == "ss"))
            E.Word_Class = 8;
    }
    // Rule 4.
    if (WHEN_ALL(in_list(O_at(i), " my your our his her its "), FACT(pending.empty()), FACT(G_at(i) == 0)))
        E.Word_Class = 98;
    // Rule 5.
    if (WHEN_ALL(FACT(right("78")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2))) {
        if (WHEN(S_at(j - 2) == "ei")) DO(O(i - 2) = "has not");
        else DO(O(i - 2) = "have not");
        DO(set_C(i - 2, "88"));
    }
    // Rule 6.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), not_lower_first(S_at(j)), Val(O_at(i)) == 0) &&
        WHEN(all(G_at(i - 2) > 0, !not_lower_first(S_at(j - 2)))))
        DO(set_C(i - 2, "88"));
    // Rule 7.
    {
        // (Its blank is sought for a word of class 9 only, the one that its
        // tests can hold for; the slot is read all the same, so that a read
        // that faults still ends the block here.)
        const long b = E.Word_Class == 9 ? InStr(O(i), " ") : (static_cast<void>(O(i)), 0L);
        if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(b > 0), FACT(pending.empty())) &&
            WHEN(contains(E.Preposition_Columns, " " + Left_View(O_at(i), b))))
            Degree_Rules(E);
    }
    // Rule 8.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 in_list(Right_View(S_at(j), 2), " ut yt ")) &&
        WHEN(O_at(i - 2) == "was"))
        DO(O(i - 2) = "had");
    // Rule 9.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, English_Possessives)) &&
        WHEN(in_list(Right_View(S_at(j - 2), 5), " aisen \xE4isen "))) {
        // (The flag of the merged slot, which is the current word again.)
        if (merge_back(*this)) DO(G(i) = 0);
    }
    // Rule 10.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(in_list(E.Previous_Pending_Word, English_Possessives))) {
        DO(set_M(i - 2, "  "));
        E.Previous_Pending_Word.clear();
    }
    // Rule 11.
    if (WHEN(Lower_Case_Is(O_at(i), Public_Person))) possessor = "his";
    // Rule 12.
    if (WHEN_ALL(FACT(S_at(j) == "eli"), FACT(j > 3)) && WHEN(not_lower_first(S_at(j - 2)))) {
        DO(O(i) = "live");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 13.
    if (WHEN_ALL(FACT(O_at(i) == "red-throated diver"), not_lower_first(S_at(j))))
        DO(O(i) = "Kaakkuri");
    // Rule 14.
    if (WHEN_ALL(FACT(right("78")), FACT(S_at(j + 1) != " "), FACT(E.Word_Class != 3)))
        DO(set_C(i - 2, "88"));
    // Rule 15.
    if (WHEN_ALL(FACT(right("01")), not_lower_first(S_at(j)), FACT(!pending.empty())) &&
        WHEN(G_at(i - 2) > 0))
        DO(set_C(i - 2, "88"));
    // Rule 16.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending == "from"))) {
        if (WHEN(stage::in_list_lower(O_at(i - 2), " list both hundred thousand amount rest remainder part majority much piece group ")))
            pending = "of";
        if (WHEN(O_at(i - 2) == "in parts")) pending = "of";
    }
    // Rule 17.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(in_list(Right_View(S_at(j - 2), 5), " aista \xE4ist\xE4 "))) {
        if (merge_back(*this)) return finish();
    }
    // Rule 18.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(Mid(E.Word_Marks, i - 4, 4) == "g1pp")) {
        DO(cut_tail(O(i - 2), " by"));
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(4, merged)) {
            shared::cut_codes(E, 2);
            // (The merged slot's flag and marks: it now stands at i.)
            DO(G(i) = 1);
            DO(Mid_Set(E.Word_Marks, i, 4, "    "));
            return finish();
        }
    }
    // Rule 19.
    if (E.Word_Class == 9 && !pending.empty()) E.Word_Class = 1;
    // Rule 20.
    if (WHEN_ALL(FACT(i > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0))) {
        bool cut = false;
        for (const char* tail : {" resident", " person"})
            for (const char* ending : {"lainen", "l\xE4inen"})
                if (WHEN(Right_View(E.Previous_Headword, 6) == ending)) DO(if (cut_tail(O(i - 2), tail)) cut = true);
        if (cut) {
            Finish_Word_Case(E);
            if (merge_back(*this)) return finish();
        }
    }
    if (!calm() || Senses_Of_Short_Words.May_Hold(O_at(i))) {
        // Rules 21 to 27.
        if (WHEN_ALL(Lower_Case_Is(O_at(i), "too"), FACT(S_at(j) == "liian"))) E.Word_Class = 5;
        if (WHEN_ALL(Lower_Case_Is(O_at(i), "get"), FACT(S_at(j) == "hae"))) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            E.Word_Class = 8;
        }
        if (WHEN_ALL(FACT(O_at(i) == "compete"), FACT(S_at(j) == "Kilpailevat"))) {
            DO(O(i) = "competing");
            E.Word_Class = 5;
        }
        if (WHEN_ALL(FACT(O_at(i) == "right"), FACT(i == 1))) {
            DO(O(i) = "court");
            E.Word_Class = 1;
        }
        if (WHEN_ALL(FACT(O_at(i) == "tell"), FACT(E.Word_Class == 8))) E.Word_Class = 3;
        if (WHEN(O_at(i) == "to all")) {
            E.Word_Class = 5;
            code("05");
            DO(set_M(i, "pr"));
            return finish();
        }
        if (WHEN_ALL(FACT(O_at(i) == "child"), FACT(S_at(j) == "lasta"))) {
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        // Rules 28 to 32.
        if (WHEN_ALL(FACT(O_at(i) == "he"), FACT(S_at(j) == "he"))) DO(O(i) = "they");
        if (WHEN_ALL(FACT(O_at(i) == "he"), possessor == "her")) DO(O(i) = "she");
    }
    if (WHEN(all(contains(O_at(i), " his "), possessor == "her"))) DO(O(i) = stage::replace_whole_words(O(i), " his ", " her "));
    if (WHEN_ALL(FACT(O_at(i) == "she"), possessor == "his")) DO(O(i) = "he");
    if (WHEN(Right_View(O_at(i), 7) == " needle")) DO(O(i) = stage::replace_whole_words(O(i), " needle", " spike"));
    if (!calm() || Senses_Of_Names.May_Hold(O_at(i))) {
        // Rules 33 to 37.
        if (WHEN_ALL(FACT(O_at(i) == "drive"), FACT(S_at(j) == "Aja"), FACT(i > 2))) {
            DO(O(i) = "Aja");
            E.Word_Class = 2;
        }
        if (WHEN_ALL(FACT(O_at(i) == "concern"), FACT(S_at(j) == "huolia"), FACT(E.Previous_Word_Class == 5))) {
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        if (WHEN_ALL(FACT(O_at(i) == "in the traffic accident"), Left_View(S_at(j), 1) == "K")) {
            DO(O(i) = "Kolari");
            pending = "in";
            E.Word_Class = 2;
        }
        if (WHEN_ALL(FACT(O_at(i) == "Strike"), Left_View(S_at(j), 1) == "I", FACT(i > 2))) DO(O(i) = "Isku");
        if (WHEN_ALL(FACT(O_at(i) == "lark"), not_lower_first(S_at(j)))) DO(O(i) = "Kiuru");
    }
    // Rules 38 to 41.
    if (WHEN(in_list(O_at(i), " i you we they he she it "))) E.Word_Class = 29;
    if (WHEN(O_at(i) == "belongs")) {
        DO(O(i) = "involve");
        E.Plural_Flag = 1;
        E.Word_Class = 3;
    }
    if (WHEN(in_list(O_at(i), Public_Persons))) possessor = "his";
    if (E.Word_Class == 29 && !E.Held_Verb.empty()) {
        DO(O(i) = O(i) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        E.Word_Class = 8;
    }
    // Rule 42.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), not_lower_first(S_at(j))) &&
        WHEN(S_at(j - 2) == "Rauha"))
        DO(O(i - 2) = "Rauha");
    // Rule 43.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                 FACT(G_at(i) == 0)))
        DO(cut_tail(O(i - 2), " residents"));
    // Rule 44.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(j) == "sinkoa"), FACT(E.Previous_Word_Class < 3),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        DO(O(i) = "rocket propelled gun");
        E.Word_Class = 1;
    }
    // Rule 45.
    if (WHEN(S_at(j) == "j\xE4tti")) {
        DO(O(i) = "leave");
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    // Rules 46 and 47.
    if (all(Right_View(pending, 4) == " his", possessor == "their")) pending = stage::replace_whole_words(pending, " his", " their");
    if (WHEN(Left_View(O_at(i), 5) == "were ")) possessor = "their";
    // Rule 48.
    if (WHEN(all(O_at(i) == "it", S_at(E.Source_Count - 1) == "oli"))) {
        DO(O(i) = "it was");
        E.Word_Class = 8;
        DO(S(E.Source_Count - 1) = "");
    }
    if (!calm() || Senses_Of_Verbs.May_Hold(O_at(i))) {
        // Rules 49 to 53.
        if (WHEN_ALL(FACT(O_at(i) == "trade"), FACT(S_at(j) == "Alan"), not_lower_first(S_at(j + 2)))) {
            DO(O(i) = "Alan");
            DO(G(i) = 0);
        }
        if (WHEN_ALL(FACT(O_at(i) == "person"), FACT(S_at(j) == "hengen"))) {
            E.Word_Class = 2;
            DO(G(i) = 1);
        }
        if (WHEN(O_at(i) == "plunged")) {
            DO(O(i) = "plunge");
            E.Word_Class = 3;
            E.Verb_Form_Code = 1;
        }
        if (WHEN_ALL(FACT(O_at(i) == "fires"), FACT(S_at(j) == "palojen"))) {
            DO(O(i) = "fire");
            E.Word_Class = 1;
            E.Plural_Flag = 1;
            DO(G(i) = 1);
        }
        if (WHEN(O_at(i) == "for long")) {
            DO(O(i) = "long");
            E.Word_Class = 5;
            pending = "for";
        }
    }
    // Rule 54. (The sentence's closing punctuation takes the place of the
    // blank separator before "vastaan", so that it is not lost.)
    if (WHEN(all(O_at(i) == "take", S_at(E.Source_Count - 1) == "vastaan"))) {
        DO(O(i) = "accept");
        DO(const Text closing = S(E.Source_Count); E.Source_Count -= 2;
           if (is_blank(S_at(E.Source_Count))) S(E.Source_Count) = closing);
    }
    if (!calm() || Senses_Before_Huomioon.May_Hold(O_at(i))) {
        // Rules 55 to 59.
        if (WHEN_ALL(FACT(O_at(i) == "park"), Left_View(S_at(j), 1) == "P")) DO(O(i) = "Puisto");
        if (WHEN(O_at(i) == "valtaako")) {
            DO(O(i) = "does");
            E.Held_Verb = "overpower";
            E.Word_Class = 8;
        }
        if (WHEN(O_at(i) == "person and van")) DO(O(i) = "private car and van");
        if (WHEN_ALL(FACT(O_at(i) == "take"), FACT(S_at(j + 4) == "huomioon"))) {
            DO(S(j + 4) = "");
            DO(O(i) = "take notice of");
        }
    }
    if (WHEN(all(O_at(i) == "take", S_at(E.Source_Count - 1) == "huomioon"))) {
        DO(S(E.Source_Count - 1) = "");
        DO(O(i) = "take into account");
    }
    // Rule 60 (every "is ": "is his car" reads "are hare car" until the
    // sentence's post-editing makes it "are their car").
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 8), begins_with(O_at(i), "is "),
                 FACT(E.Previous_Plural_Flag > 0)))
        DO(O(i) = stage::replace_whole_words(O(i), "is ", "are "));
    // Rule 61.
    if (WHEN(G_at(i) > 1)) {
        DO(G(i) = 1);
        E.Word_Class = 2;
    }
    // Rule 62.
    if (WHEN_ALL(Right_View(S_at(j), 6) == "koneen", FACT(pending == "to"))) {
        pending.clear();
        DO(G(i) = 1);
    }
    if (!calm() || Senses_Of_Nouns.May_Hold(O_at(i))) {
        // Rules 63 to 65.
        if (WHEN_ALL(FACT(O_at(i) == "regret"), FACT(S_at(j) == "katua"), FACT(E.Previous_Word_Class == 3))) {
            DO(O(i) = "street");
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        if (WHEN_ALL(FACT(O_at(i) == "support"), FACT(S_at(j) == "tukea"), FACT(E.Previous_Word_Class == 5)))
            E.Word_Class = 2;
        if (WHEN_ALL(FACT(O_at(i) == "american"), Lower_Case_Is(E.Current_Source_Token, "yhdysvaltain")))
            DO(G(i) = 1);
        // Rule 66: the word is dropped.
        if (WHEN_ALL(FACT(O_at(i) == "it"), FACT(S_at(j) == "sit\xE4"), FACT(S_at(j + 2) == "ett\xE4")) && back(2))
            return finish();
        // Rules 67 to 69.
        if (WHEN_ALL(FACT(O_at(i) == "field"), FACT(E.Current_Source_Token == "Vainio")))
            DO(O(i) = "Vainio");
        if (WHEN_ALL(FACT(O_at(i) == "pondweed"), FACT(E.Current_Source_Token == "Vita")))
            DO(O(i) = "Vita");
    }
    if (WHEN(all(Right_View(O_at(i), 4) == " him", possessor == "her"))) DO(cut_tail(O(i), " him"); O(i) += " her");
    // Rule 70.
    {
        // (Its blank is sought for a word of class 9 only, the one that its
        // tests can hold for; the slot is read all the same, so that a read
        // that faults still ends the block here.)
        const long b = E.Word_Class == 9 ? InStr(O(i), " ") : (static_cast<void>(O(i)), 0L);
        if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(b > 0)) &&
            WHEN(contains(English_Possessives.text(), " " + Left_View(O_at(i), b)))) {
            DO(pending = Left(O(i), b - 1));
            DO(O(i) = Mid(O(i), b + 1));
            E.Word_Class = 1;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_6
