// The sense of an English verb, adjective or noun chosen by its neighbours:
// the verb's object, the noun an adjective qualifies, the word after any of
// them ("mad at", "an account of"), or the subject or word before it ("the
// exam is hard", "turn right", "his height"), by the rows of data/lexicon/word-senses.tsv (compiled in by
// word_senses.cmake).
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

// Words that open a noun phrase: they are the object's mark, not its head
// (unless nothing follows them: "save her").
constexpr const char* Determiners =
    " the a an my your his her its our their this that these those some any no every each all both another "
    "other few many much several ";
// Quantities before "of", which are no head ("a lot of money").
constexpr const char* Quantities = " lot lots plenty bit couple ";
// Object pronouns, which are a head of their own.
constexpr const char* Object_Pronouns = " me you him her us them it ";
// The personal object pronouns ("it" is a thing's), and the adverbs that
// may follow a person the verb is done to ("know him well", "know them
// personally"): after any other word the pronoun or the name may open a
// clause ("I know you are right", "I know Tom lied").
constexpr const char* Person_Pronouns = " me you him her us them ";
constexpr const char* Adverbs_After_Person = " well very so too better personally at from since quite really already ";
// Verbs of the rows that may take a clause after them.
constexpr const char* Clause_Verbs = " know ";
// The verbs of knowing after which "that" may be the determiner of a noun.
constexpr const char* Knowing_Verbs_Before_That =
    " know knows knew known remember remembers remembered forget forgets forgot forgotten hear hears heard ";
// Words that end what follows the verb: prepositions, conjunctions, the
// forms of "be" and the modals.
constexpr const char* Phrase_Ends =
    " to for of in on at by with from into onto about and or but because when if before after while so than "
    "as that which who whom where until since through over under up down out off away back is are was were be "
    "been will would can could should must may might do does did not ";

// The word of the source token at index i, in lower case; "" for a mark, a
// number or a blank.
Text Word_At(const Engine& E, long i) {
    const Text t = E.Source_Tokens.Get_Or(i, Text());
    if (t.empty()) return Text();
    for (char c : t) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(std::isalpha(u) || u >= 0xC0 || c == '\'')) return Text();
    }
    return LCase(t);
}

// The singular of an English plural, as the rows write it ("lives" life,
// "companies" company, "buses" bus); the word itself otherwise.
Text Singular(const Text& w) {
    if (in_list(w, " this his its was has does yes us bus gas plus ")) return w;
    if (w == "lives") return "life";
    if (in_list(w, " tomatoes potatoes heroes echoes ")) return Left(w, Len(w) - 2);
    if (w == "children") return "child";
    if (w == "people" || w == "men" || w == "women") return w == "men" ? "man" : w == "women" ? "woman" : w;
    if (ends_with(w, "ies") && Len(w) > 4) return Left(w, Len(w) - 3) + "y";
    if (ends_with(w, "ses") || ends_with(w, "xes") || ends_with(w, "ches") || ends_with(w, "shes"))
        return Left(w, Len(w) - 2);
    if (ends_with(w, "s") && !ends_with(w, "ss") && Len(w) > 3) return Left(w, Len(w) - 1);
    return w;
}

// What follows the verb at token index i.
struct Follows {
    Text first;            // the word right after the verb ("" for a mark or the end)
    bool object = false;   // a determiner, a possessive, a number or an object pronoun opens it
    bool name = false;     // a word with a capital follows (a name: "wake Tom up")
    bool person = false;   // a name or a personal object pronoun follows and ends the verb's
                           // clause, or an adverb follows it ("know him", "know Paris well";
                           // not "know you are right")
    Text heads[4];         // the words of the noun phrase that may be its head, in order
    long head_count = 0;
    Text subject;          // the word before its "be" ("the exam is hard"), or before the word
    Text subject_singular; // the same word as a singular ("the phones ring": <phone)
    Text before_degree;    // with no "be", the word before the degree words before the word
                           // ("runs very fast": <runs)
    Text object_end;       // ">" and the preposition right after the object ("ask me for": >for)
    bool modifier = false; // a word follows that is no function word and no plural in -s: an
                           // adjective or an adverb ("pretty cold", "pretty fast")
    bool goal = false;     // "to" and a place follows: a determiner or a possessive, a name or
                           // a place gone to without one ("get to the station", "get to Rome",
                           // "get to school"; not "get to see")
};

// Places gone to with no determiner ("to school", "to bed").
constexpr const char* Goals_Without_Determiner = " school work bed class church town college university ";

// Words between a form of "be" and its predicate adjective.
constexpr const char* Degree_Words = " very so too really quite not never always still also all both ";
constexpr const char* Be_Forms = " is are was were am be been ";
// The words between a subject and "be" or "been".
constexpr const char* Auxiliaries_Before_Be =
    " has have had will would can could must may might should not never always ";

Follows Read_What_Follows(const Engine& E, long i) {
    Follows f;
    // The subject of a predicate: the word before the form of "be" that
    // stands before the word, past the degree words.
    long j = i - 2;
    while (j > 2 && in_list(Word_At(E, j), Degree_Words)) j -= 2;
    // (Past the auxiliaries of "be" and "been": "the exam will be hard",
    // "it has not been easy": <exam, <it.)
    long s = j - 2;
    if (in_list(Word_At(E, j), " be been "))
        while (s > 2 && in_list(Word_At(E, s), Auxiliaries_Before_Be)) s -= 2;
    // (The negation of "be" leaves its "not" as a second form of "be": "That
    // is not right" reads "That is is right".)
    if (in_list(Word_At(E, j), Be_Forms) && s > 2 && Word_At(E, s) == Word_At(E, j)) s -= 2;
    if (j > 2 && in_list(Word_At(E, j), Be_Forms) && !Word_At(E, s).empty())
        f.subject = "<" + Word_At(E, s);
    // With no "be" before it, the word right before it ("turn right"), and
    // the word before the degree words ("runs very fast": <run).
    else if (i > 2 && !Word_At(E, i - 2).empty()) {
        f.subject = "<" + Word_At(E, i - 2);
        if (j < i - 2 && j > 0 && !Word_At(E, j).empty()) f.before_degree = "<" + Word_At(E, j);
    }
    // (A subject pronoun and its "cannot" stand in one slot, the negated
    // "voi", whose token reads the pronoun: the word before is "cannot", "I
    // can't stand it" En voi siet\xE4\xE4 sit\xE4.)
    if (i > 2 && E.Output_Index > 2) {
        const Text before = LCase(E.Output_Slots.Get_Or(E.Output_Index - 2, Text()));
        const long blank = InStr(before, " ");
        if (blank > 1 && Mid(before, blank + 1) == "voi" &&
            in_list(Left(before, blank - 1), " en et ei emme ette eiv\xE4t ") &&
            in_list(Word_At(E, i - 2), " i you we they he she it "))
            f.subject = "<cannot";
    }
    if (!f.subject.empty()) f.subject_singular = "<" + Singular(Mid(f.subject, 2));
    if (E.Source_Tokens.Get_Or(i + 1, Text()) != " ") return f;
    const Text next_token = E.Source_Tokens.Get_Or(i + 2, Text());
    f.first = Word_At(E, i + 2);
    f.modifier = !f.first.empty() && !in_list(f.first, Phrase_Ends) && !in_list(f.first, Determiners) &&
                 !in_list(f.first, Object_Pronouns) && !(ends_with(f.first, "s") && !ends_with(f.first, "ss") &&
                                                         !ends_with(f.first, "ous"));
    if (f.first.empty()) {
        f.object = !next_token.empty() && next_token[0] >= '0' && next_token[0] <= '9';
        return f;
    }
    f.name = next_token[0] >= 'A' && next_token[0] <= 'Z' && next_token != "I";
    if (f.first == "to" && E.Source_Tokens.Get_Or(i + 3, Text()) == " ") {
        const Text place = Word_At(E, i + 4);
        const Text place_token = E.Source_Tokens.Get_Or(i + 4, Text());
        f.goal = !place.empty() && (in_list(place, " the a an my your his her our their this that ") ||
                                    in_list(place, Goals_Without_Determiner) ||
                                    (place_token[0] >= 'A' && place_token[0] <= 'Z' && place_token != "I"));
    }
    f.object = in_list(f.first, Determiners) || in_list(f.first, Object_Pronouns);
    if ((f.name || in_list(f.first, Person_Pronouns)) && !ends_with(f.first, "'s")) {
        const bool ends = E.Source_Tokens.Get_Or(i + 3, Text()) != " " || Word_At(E, i + 4).empty();
        f.person = ends || in_list(Word_At(E, i + 4), Adverbs_After_Person);
    }
    // The noun phrase: up to four words before a word that ends it, a mark
    // or a second determiner ("save money every month").
    bool seen_word = false;
    for (long k = i + 2; k <= E.Source_Count && f.head_count < 4; k += 2) {
        const Text w = Word_At(E, k);
        // ("that" right after a verb of knowing and before one noun that
        // ends the clause is its determiner, not the conjunction: "know that
        // man."; not after a verb of thinking, whose clause may have lost its
        // auxiliary: "think that'll work".)
        // (Also before an adjective and the noun that ends the clause: "know
        // that old man.")
        const auto clause_ends_at = [&E](long q) {
            return !Word_At(E, q).empty() && !in_list(Word_At(E, q), Phrase_Ends) &&
                   E.Source_Tokens.Get_Or(q + 1, Text()) != " ";
        };
        // (Or before a singular noun and an adverb or a preposition, with no
        // verb of a clause after them: "know that man very well", "know that
        // man from school".)
        const auto no_clause_after = [&E](long q) {
            const Text first = Word_At(E, q);
            if (!in_list(first, " well very so yesterday today again before somewhere here there now in on at from "
                                "with of for by near "))
                return false;
            for (; q <= E.Source_Count; q += 2) {
                const Text v = Word_At(E, q);
                if (in_list(v, " is are was were am be been has have had do does did will would can could should "
                               "must may might shall ") ||
                    (Len(v) > 3 && ((ends_with(v, "s") && !ends_with(v, "ss")) || ends_with(v, "ed"))))
                    return false;
                if (E.Source_Tokens.Get_Or(q + 1, Text()) != " ") break;
            }
            return true;
        };
        if (w == "that" && k == i + 2 && in_list(Word_At(E, i), Knowing_Verbs_Before_That) &&
            E.Source_Tokens.Get_Or(k + 1, Text()) == " " &&
            (clause_ends_at(k + 2) || (!Word_At(E, k + 2).empty() && !in_list(Word_At(E, k + 2), Phrase_Ends) &&
                                       E.Source_Tokens.Get_Or(k + 3, Text()) == " " && clause_ends_at(k + 4)) ||
             (!Word_At(E, k + 2).empty() && !in_list(Word_At(E, k + 2), Phrase_Ends) &&
              !in_list(Word_At(E, k + 2), Object_Pronouns) && !ends_with(Word_At(E, k + 2), "s") &&
              !in_list(Word_At(E, k + 2), " people children men women police ") &&
              !isupper(static_cast<unsigned char>(E.Source_Tokens.Get_Or(k + 2, Text(" "))[0])) &&
              E.Source_Tokens.Get_Or(k + 3, Text()) == " " && no_clause_after(k + 4))))
            continue;
        if (w.empty() || in_list(w, Phrase_Ends)) break;
        const bool last = E.Source_Tokens.Get_Or(k + 1, Text()) != " " || Word_At(E, k + 2).empty() ||
                          in_list(Word_At(E, k + 2), Phrase_Ends);
        // A quantity and its "of" ("a lot of time", "plenty of money") stand
        // as a determiner.
        if (in_list(w, Quantities) && Word_At(E, k + 2) == "of") {
            k += 2;
            continue;
        }
        if (in_list(w, Determiners) && !(w == "her" && last)) {
            if (seen_word) break;
            continue;
        }
        // An object pronoun before a second object is its receiver ("save
        // you money"): the second is the object.
        if (in_list(w, Object_Pronouns)) {
            if (!last && !seen_word) {
                f.object = true;
                continue;
            }
            f.heads[f.head_count++] = w;
            break;
        }
        f.heads[f.head_count++] = Singular(w);
        seen_word = true;
    }
    // The preposition that ends the object ("ask the waiter for", "ask me
    // for"): the first word of the phrase ends, within four words and with
    // no mark before it.
    for (long k = i + 2, n = 0; k <= E.Source_Count && n < 5; k += 2, ++n) {
        const Text w = Word_At(E, k);
        if (w.empty()) break;
        if (in_list(w, Phrase_Ends)) {
            // (Not a preposition of time: "ask you for the last time", "for
            // years".)
            const Text after = Word_At(E, k + 2);
            const bool of_time = in_list(after, " once now ever years days hours weeks months minutes ") ||
                                 (in_list(after, " the a ") &&
                                  in_list(Word_At(E, k + 4), " last first second next moment while long few couple "));
            if (k > i + 2 && !of_time) f.object_end = ">" + w;
            break;
        }
        if (E.Source_Tokens.Get_Or(k + 1, Text()) != " ") break;
    }
    return f;
}

bool Row_Holds(const Word_Sense_Row& row, const Follows& f) {
    const char* words = row.follows;
    if (in_list("*", words)) return true;
    if (f.person && in_list("^", words)) return true;
    if (!f.before_degree.empty() && in_list(f.before_degree, words)) return true;
    if (!f.subject.empty() && (in_list(f.subject, words) || in_list(f.subject_singular, words))) return true;
    // A possessive in -'s before the word ("Tom's height").
    if (all(ends_with(f.subject, "'s"), in_list("<'s", words))) return true;
    if (f.modifier && in_list("=", words)) return true;
    if (f.goal && in_list("to+", words)) return true;
    if (!f.object_end.empty() && in_list(f.object_end, words)) return true;
    // (A name is the object of a phrasal verb's row, "wake Tom up" once the
    // particle stands by the verb, but not of a verb's: "left Boston" is a
    // place left.)
    if ((f.object || (f.name && InStr(row.verb, " ") > 0)) && in_list("+", words)) return true;
    if (ends_with(f.first, "ing") && Len(f.first) > 4 && in_list("-ing", words)) return true;
    if (!f.first.empty() && in_list(f.first, words)) return true;
    for (long h = 0; h < f.head_count; ++h)
        if (in_list(f.heads[h], words)) return true;
    return false;
}

// The English word of the current slot: the key it was found by (the first
// word of a phrase key the look-up tried: "move # table"), or the word itself.
// A row of a phrasal verb ("take off") holds for the key of its phrase, or
// a key that goes on from it (the last one the phrase look-up tried: "take
// off your").
bool Row_Word_Is(Engine& E, const char* word) {
    if (InStr(word, " ") > 0) {
        const Text phrase = word;
        for (const Text* key : {&E.Look_Up_Key, &E.Current_Word}) {
            const Text lower = LCase(*key);
            if (lower == phrase || Left(lower, Len(phrase) + 1) == phrase + " ") return true;
        }
        return false;
    }
    for (const Text* key : {&E.Look_Up_Key, &E.Current_Word}) {
        const long blank = InStr(*key, " ");
        if (Lower_Case_Is(blank > 0 ? Left(*key, blank - 1) : *key, word)) return true;
    }
    // A form in -s, -ed or -ing whose look-up kept the form ("saving"), or
    // "-ying" of a verb in "-ie" ("lying").
    const Text w = LCase(E.Current_Word);
    const Text base = word;
    if (ends_with(w, "ying") && ends_with(base, "ie") && Left(w, Len(w) - 4) == Left(base, Len(base) - 2)) return true;
    for (const char* ending : {"s", "es", "d", "ed", "ing"}) {
        if (!ends_with(w, ending)) continue;
        const Text stem = Left(w, Len(w) - Len(ending));
        if (stem == base || stem + "e" == base) return true;
        // A doubled consonant ("running", "stopped").
        if (Len(stem) > 2 && stem[stem.size() - 1] == stem[stem.size() - 2] && Left(stem, Len(stem) - 1) == base)
            return true;
    }
    return false;
}

// A row's Finnish without its class mark, and the class the mark gives
// (":5" an adjective: "close friend" l\xE4heinen where the look-up gave the
// noun "loppu"); 0 with no mark.
std::string_view Row_Finnish(const Word_Sense_Row& row) {
    const std::string_view finnish = row.finnish;
    const size_t colon = finnish.find(':');
    return colon == std::string_view::npos ? finnish : finnish.substr(0, colon);
}
long Row_Class(const Word_Sense_Row& row) {
    const std::string_view finnish = row.finnish;
    const size_t colon = finnish.find(':');
    return colon == std::string_view::npos ? 0 : finnish[colon + 1] - '0';
}

// The groups of rows of one word (first row, one past the last), by the
// Finnish that a row of the group gives, in the order of the table: built
// once, so that a word whose Finnish no row gives costs one search.
struct Row_Group {
    long first;
    long end;
};
const std::unordered_map<std::string_view, std::vector<Row_Group>>& Groups_By_Finnish() {
    static const auto index = [] {
        std::unordered_map<std::string_view, std::vector<Row_Group>> groups;
        for (long first = 0; first < Word_Sense_Row_Count;) {
            const std::string_view word = Word_Sense_Rows[first].verb;
            long end = first;
            while (end < Word_Sense_Row_Count && word == Word_Sense_Rows[end].verb) ++end;
            for (long r = first; r < end; ++r) {
                std::vector<Row_Group>& of = groups[Row_Finnish(Word_Sense_Rows[r])];
                if (of.empty() || of.back().first != first) of.push_back({first, end});
            }
            first = end;
        }
        return groups;
    }();
    return index;
}

}  // namespace

void Choose_Sense_By_What_Follows(Engine& E) {
    // (A noun too: "his height" pituus, "an account of" kuvaus, "the last
    // time" kerta.)
    if (E.Source_Letter() != 'E' || (E.Word_Class != 1 && E.Word_Class != 3 && E.Word_Class != 5) ||
        E.Output_Index < 1)
        return;
    const Text slot = E.Output_Slots.Get_Or(E.Output_Index, Text());
    if (slot.empty() || InStr(slot, " ") > 0) return;
    // The "just" that the look-up made "only" by its place keeps it ("I
    // just hate it" Vihaan vain sit\xE4, "She's just faking", "He would just
    // laugh"): the rows read only the word after it.
    if (Just_Of_Only(E) != nullptr) return;
    // A comparative ("harder") takes its own form from the adjective.
    if (E.Comparative_Flag > 0) return;
    // The rows of the word whose Finnish the slot holds: a form may be the
    // word of two groups ("left" of "leave" and the adjective "left").
    const auto found = Groups_By_Finnish().find(slot);
    if (found == Groups_By_Finnish().end()) return;
    for (const Row_Group& group : found->second) {
        if (!Row_Word_Is(E, Word_Sense_Rows[group.first].verb)) continue;
        Follows f = Read_What_Follows(E, E.Source_Index);
        // (After a verb that takes a clause, "you" that is no person the
        // verb is done to opens that clause: "I know you speak German" has
        // no object "German".)
        if (all(f.first == "you", !f.person, in_list(Word_Sense_Rows[group.first].verb, Clause_Verbs))) {
            f.head_count = 0;
            f.object = false;
        }
        for (long r = group.first; r < group.end; ++r) {
            if (Row_Holds(Word_Sense_Rows[r], f)) {
                DO(E.slot(E.Output_Index) = Text(Row_Finnish(Word_Sense_Rows[r])));
                if (Row_Class(Word_Sense_Rows[r]) > 0) E.Word_Class = Row_Class(Word_Sense_Rows[r]);
                return;
            }
        }
        return;
    }
}

}  // namespace kv
