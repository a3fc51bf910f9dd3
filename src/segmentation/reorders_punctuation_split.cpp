// Reorders, the punctuation split and negative-verb joins: the tenth stretch
// of the token rewrites. Before the split (rules 8 and 9) a word still has
// its closing punctuation; the rules after it see the word without.
#include "lexicon/lexicon.h"
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// The dictionary has the words, in lower case, as a headword of their own.
bool Dictionary_Has(Engine& E, const Text& words) {
    bool found = false;
    const Text key = LCase(words);
    DO({
        Select_Dictionary_Bucket(E, key);
        found = Find_Headword_Line(E, key) > 0;
    });
    return found;
}

}  // namespace

// Words before which an adverb after a subject pronoun keeps its place: the
// auxiliaries, "not", and words that are no present verb.
constexpr Literal_Words Reordered_Adverb_Stops =
    " am are was were do did does have has had can could will would should must may might shall not "
    "a an the to in on at and or but that ";

// The words of rules 1 to 5.
constexpr Newest_Word_Gate Reorder_Words_1_To_5{" oli esimerkiksi ollut be being "};

// The words of rule 12 and the rules after it.
constexpr Newest_Word_Gate Reorder_Words_12_On{
    " he se on ei ik\xE4v\xE4\xE4 ole ollut saada sek\xE4 ett\xE4 olisi uus en et emme how's who's "
    "what's when's why's that's there's where's ", Newest_Word_Gate::Blank_Tokens_Too};

template <bool Passing_Over>
Flow Reorders_And_Punctuation_Split(Engine& E) {
    if (Reorder_Words_1_To_5.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(newest(E) == "oli")) E.Oli_Token = E.Source_Count;
        // Rule 2. "ei esimerkiksi" reads "esimerkiksi ei".
        if (E.Source_Count > 2) {
            if (WHEN(all(newest(E) == "esimerkiksi", previous_word(E) == "ei"))) {
                E.Ei_Token = E.Source_Count;
                DO(newest(E) = "ei");
                DO(previous_word(E) = "esimerkiksi");
            }
        }
        // Rule 3.
        if (WHEN(all(newest(E) == "ollut", E.On_Token == E.Source_Count - 2))) {
            DO(previous_word(E) = "on ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.On_Token = 0;
            E.Ollut_Token = 0;
        }
        if (E.Source_Count > 6) {
            // Rule 4. "will not be" reads "not will be".
            if (WHEN(all(newest(E) == "be", word_before_previous(E) == "will", previous_word(E) == "not"))) {
                DO(word_before_previous(E) = "not");
                DO(previous_word(E) = "will");
            }
            // Rule 5. "is not being" reads "not will be".
            if (WHEN(all(newest(E) == "being", in_list(word_before_previous(E), " is are am "),
                         previous_word(E) == "not"))) {
                DO(word_before_previous(E) = "not");
                DO(previous_word(E) = "will");
                DO(newest(E) = "be");
            }
        }
    }
    // Rule 6. "we've" is "we", "have".
    if (WHEN(ends_with(newest(E), "'ve"))) {
        DO(newest(E) = Left(newest(E), Len(newest(E)) - 3));
        insert_tokens(E, " ", "have");
    }
    // Rule 7. "I'd" is "I", "had".
    if (WHEN(ends_with(newest(E), "'d"))) {
        DO(newest(E) = Left(newest(E), Len(newest(E)) - 2));
        insert_tokens(E, " ", "had");
    }
    // Rule 8. A question mark and a closing quote at the end.
    if (WHEN(ends_with(newest(E), "?\""))) {
        E.Pending_Separator = "?";
        DO(newest(E) = Left(newest(E), Len(newest(E)) - 2));
    }
    // Rule 9. The last closing mark becomes the separator after the word.
    if (WHEN(Ends_With_One_Of(newest(E), E.Closing_Marks))) {
        char mark = ' ';
        DO(mark = newest(E).back());
        keep_closing_mark(E, mark);
        DO(newest(E).pop_back());
    }
    // Rule 9a. An adverb of frequency between a subject pronoun whose verb
    // shows no person in English and its present verb goes before the
    // pronoun at the start of a clause, so that the verb follows its
    // subject: "I often drink coffee" reads "Often I drink coffee" (usein
    // juon kahvia). Not before an auxiliary or an -ed past. The capital of
    // the first word goes with the adverb. (Once the newest token is read,
    // no other part of the test can fault: the cheapest parts come first.)
    if (E.Source_Count > 4) {
        if (WHEN(Len(newest(E)) > 1 && separator_before(E) == " " && E.token(E.Source_Count - 3) == " " &&
                 Lower_In_List(previous_word(E), " often usually always sometimes rarely seldom ") &&
                 Lower_In_List(word_before_previous(E), " i you we they ") && !ends_with(newest_lower(E), "ed") &&
                 !in_list(newest_lower(E), Reordered_Adverb_Stops))) {
            Text pronoun;
            Text adverb;
            DO(pronoun = word_before_previous(E));
            DO(adverb = previous_word(E));
            if (WHEN(any(E.Source_Count == 5, InStr(E.token(E.Source_Count - 5), ",") > 0))) {
                if (all(pronoun != "I", Left(pronoun, 1) != LCase(Left(pronoun, 1)))) {
                    adverb = UCase(Left(adverb, 1)) + Mid(adverb, 2);
                    pronoun = LCase(pronoun);
                }
                DO(word_before_previous(E) = adverb);
                DO(previous_word(E) = pronoun);
            }
        }
    }
    // Rule 10. "can do" and the like: the modal joins the "do", where the
    // dictionary has the joined words; without an entry the two stay apart,
    // so that the modal's own rules give "Voin tehd\xE4", "Heid\xE4n pit\xE4isi
    // tehd\xE4" (joined, the look-up found no word and left "can do").
    if (WHEN(all(newest(E) == "do", E.Modal_Token > 0)) && Dictionary_Has(E, E.token(E.Modal_Token) + " do")) {
        DO(newest(E) = E.token(E.Modal_Token) + " do");
        DO(E.token(E.Modal_Token).clear());
        E.Modal_Token = 0;
    }
    // Rule 11. A leading mark goes into the separator before the word (an
    // empty word counts as beginning with one).
    if (E.Source_Count > 1) {
        if (WHEN(Opens_With_One_Of(newest(E), ".,:;?!({['"))) {
            DO(separator_before(E) = " " + Left(newest(E), 1));
            DO(newest(E) = Mid(newest(E), 2));
        }
    }
    if (Reorder_Words_12_On.May_Act<Passing_Over>(E)) {
        // Rule 12.
        if (WHEN(newest(E) == "he")) E.Possessor_Pronoun = "their";
        // Rule 13.
        if (WHEN(newest(E) == "se")) E.Possessor_Pronoun = "its";
        // Rule 14.
        if (WHEN(newest(E) == "on")) E.On_Token = E.Source_Count;
        // Rule 15.
        if (WHEN(newest_lower(E) == "ei")) E.Ei_Token = E.Source_Count;
        // Rule 16.
        if (WHEN(all(newest(E) == "ik\xE4v\xE4\xE4", E.On_Token > 0))) {
            if (ended(join_onto(E, E.On_Token, "ik\xE4v\xE4\xE4"))) return Flow::Finished;
            E.On_Token = 0;
        }
        // Rule 17.
        if (WHEN(in_list(newest(E), " ei en et emme "))) E.Negative_Verb_Token = E.Source_Count;
        // Rule 18. The negative verb takes one "ole" (it stays remembered for an "ollut").
        if (WHEN(all(newest(E) == "ole", E.Negative_Verb_Token > 0, E.Ei_Ole_Token == 0))) {
            if (WHEN(!ends_with(E.token(E.Negative_Verb_Token), " ole"))) {
                if (ended(join_onto(E, E.Negative_Verb_Token, "ole"))) return Flow::Finished;
            }
        }
        // Rule 19.
        if (WHEN(all(newest(E) == "ollut", E.Negative_Verb_Token > 0, E.Ei_Ole_Token == 0))) {
            if (ended(join_onto(E, E.Negative_Verb_Token, "ollut"))) return Flow::Finished;
            E.Negative_Verb_Token = 0;
        }
        // Rule 20. (Only into Finnish.) "how's" is "how", "is".
        if (WHEN(all(ends_with(E.Direction_Marker, "S"),
                     in_list(newest_lower(E), " how's who's what's when's why's that's there's where's ")))) {
            DO(newest(E) = Left(newest(E), Len(newest(E)) - 2));
            insert_tokens(E, " ", "is");
        }
        // Rule 21.
        if (WHEN(newest_lower(E) == "saada")) E.Saada_Token = E.Source_Count;
        // Rule 22.
        if (WHEN(newest_lower(E) == "sek\xE4")) E.Both_And_Token = E.Source_Count;
        // Rule 23. "siitä että" is "että".
        if (E.Source_Count > 2) {
            if (WHEN(all(newest_lower(E) == "ett\xE4", previous_word(E) == "siit\xE4"))) {
                if (ended(drop_newest(E))) return Flow::Finished;
                DO(newest(E) = "ett\xE4");
            }
        }
        // Rule 24. "eikä ... olisi" reads "ja ... ei olisi".
        if (WHEN(all(newest_lower(E) == "olisi", E.Negation_Token > 0))) {
            DO(E.token(E.Negation_Token) = "ja");
            DO(newest(E) = "ei olisi");
            E.Negation_Token = 0;
        }
        // Rule 25.
        if (WHEN(newest(E) == "uus")) DO(newest(E) = "uusi");
    }
    return Flow::Go_On;
}

template Flow Reorders_And_Punctuation_Split<true>(Engine& E);
template Flow Reorders_And_Punctuation_Split<false>(Engine& E);

}  // namespace kv
