// The special-token and multi-word handlers of the look-up stage.
#include "lookup/token_handlers.h"

#include "english_finnish/source_analysis/source_analysis.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lexicon/phrase_keys.h"
#include "lookup/lookup_rules.h"

namespace kv {

using namespace lookup;

namespace {

// No phrase headword of the dictionaries or of a user database has more
// words than this (the longest of the built dictionaries has six); the scan
// stops there.
constexpr long Longest_Phrase_Words = 12;

// Words that end an object before a particle could follow it: prepositions,
// conjunctions, the forms of "be" and the modals.
constexpr const char* Phrase_Stops =
    " to for of in on at by with from into about and or but because when if so than as that which who is are was "
    "were be been will would can could should must may might do does did not up down off out away back over ";

// A word added to a phrase key as the key writes it: lower case, an article
// as "#" (an article written with a capital is kept as a word).
void Add_Phrase_Word(Text& key, std::string_view token) {
    // (The texts that the list " a an the " frames: its words and its runs
    // of words.)
    static constexpr std::string_view Articles[] = {"a", "an", "the", "a an", "an the", "a an the"};
    if (!token.empty() && (token[0] == 'a' || token[0] == 't'))
        for (const std::string_view article : Articles)
            if (token == article) {
                key += '#';
                return;
            }
    // (A word of plain ASCII, most of them, lowered here byte by byte: the
    // lower case changes only the letters A to Z there; a word with a byte
    // from 128 through the case map.)
    const size_t from = key.size();
    key.append(token);
    char* const p = key.data();
    for (size_t k = from; k < key.size(); ++k) {
        const auto c = static_cast<unsigned char>(p[k]);
        if (c >= 0x80) {
            key.resize(from);
            Append_LCase(key, token);
            return;
        }
        if (static_cast<unsigned>(c - 'A') < 26u) p[k] = static_cast<char>(c + 32);
    }
}

// The longest phrase that begins with `first` and goes on with the source
// words after Source_Index while single blanks separate them. Every hit is
// given back; `words` is the number of words of the longest hit (0 when
// none), `cut` the cut it was found with, `key` its key and `last` the key of
// the last attempt.
struct Phrase_Hit {
    long words = 0;
    long cut = 0;
    long word_class = 0;
    // The words of the object the particle was moved past (0: none moved).
    long moved_object = 0;
    Text key;
    Text last;
};

Phrase_Hit Longest_Phrase(Engine& E, const Text& first, bool plural_retry) {
    Phrase_Hit hit;
    Text key;
    // (Room for a key of several words, which grows word by word.)
    key.reserve(first.size() + 64);
    key = first;
    // The length of the key missed last (0 after a look-up).
    size_t missed = 0;
    // The length of the key of a miss taken without a look whose marks are
    // still to be left (0: none), left before the next look and when the
    // scan stops.
    size_t to_leave = 0;
    const auto leave = [&] {
        if (to_leave == 0) return;
        Leave_Phrase_Miss(E, std::string_view(key).substr(0, to_leave));
        to_leave = 0;
    };
    for (long n = 2; n <= Longest_Phrase_Words; ++n) {
        const long k = 2 * (n - 1);
        if (!has_word(E, k)) break;
        bool joined = false;
        DO(joined = tok(E, k - 1) == " " && !tok(E, k).empty());
        if (!joined) break;
        E.Yield();
        DO(const Text& word = tok(E, k); key += ' '; Add_Phrase_Word(key, word));
        // (The key stands in Current_Word for the look-up; a key that is
        // missed without one is written there when the scan stops.)
        long cut = 0;
        bool may = false;
        if (missed > 0 && Longer_Phrase_Missed(key, missed)) {
            E.Yield();
            to_leave = key.size();
        } else {
            leave();
            may = missed > 0 ? Longer_Phrase_May_Be_Found(E, key, missed, true) : Phrase_May_Be_Found(E, key, true);
        }
        missed = may ? 0 : key.size();
        if (may) E.Current_Word = key;
        bool found = may && !Phrase_Surely_Missed(E, key) && Look(E, 0);
        if (!found && plural_retry && ends_with(key, "s")) {
            leave();
            E.Current_Word = key;
            missed = 0;
            cut = 1;
            found = Look(E, 1);
        }
        if (found) {
            hit.words = n;
            hit.cut = cut;
            hit.word_class = E.Word_Class;
            hit.key = key;
            Undo(E);
        }
    }
    leave();
    if (missed > 0) E.Current_Word = key;
    // The key of the last attempt (the first word when none was made), its
    // room handed on.
    hit.last = std::move(key);
    return hit;
}

// Rule 8. Into Finnish a phrasal verb whose particle stands after a short
// object ("turn the light off", "pick her up", "give it up"): the particle is
// moved to the verb in the source ("turn off the light"), and the longest
// phrase from the verb's base form is found with it, when that phrase is a
// verb. The object is an object pronoun, a name, or a determiner or a
// possessive with one or two words; a particle that is also a preposition
// ("on", "in", "over", "down") ends the clause or comes before an adverb,
// and none comes before a determiner or "of" ("put the cup on the table",
// "bail him out of jail" keep their words). "back" and "away" are not
// moved: word by word they are the Finnish adverb after the object ("call
// us back" soittaa meille takaisin, "throw it away" heittää sen pois); nor
// is the particle of a verb whose phrase with it is intransitive where an
// object between them makes another verb ("get off" nousta pois, "get the
// lid off"; "hang out", "let down").
// Without such a phrase the tokens are put back.
constexpr const char* Moved_Particles = " up down on off out in over ";
constexpr const char* Verbs_Kept_Apart = " get hang let ";
constexpr const char* Preposition_Particles = " on in over down ";
constexpr const char* Object_Pronouns = " it them me you him her us this that ";
constexpr const char* Object_Determiners = " the a an my your his her its our their this that these those ";
// What may follow a particle that is also a preposition: nothing, or one of
// these words.
constexpr const char* After_Preposition_Particle =
    " now please again too first then and but so today tonight tomorrow yesterday for me ";

// The lower-cased word of the token k places on, or "" when it is not a word
// joined to the one before it by a single blank.
Text Joined_Word(Engine& E, long k) {
    if (!has_word(E, k)) return Text();
    Text word;
    DO(if (tok(E, k - 1) == " " && !tok(E, k).empty()) Assign_LCase(word, tok(E, k)));
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || c == '\'' || static_cast<unsigned char>(c) >= 0xC0)) return Text();
    return word;
}

// The object words before the particle (1 to 3), or 0 when no such object
// and particle follow the verb.
long Object_Before_Particle(Engine& E) {
    const Text first = Joined_Word(E, 2);
    if (first.empty() || in_list(first, Moved_Particles)) return 0;
    Text written;
    DO(written = tok(E, 2));
    const bool name = written[0] >= 'A' && written[0] <= 'Z' && written != "I";
    long object = 0;
    if (in_list(first, Object_Pronouns) || name) object = 1;
    if (object == 0 || !in_list(Joined_Word(E, 4), Moved_Particles)) {
        object = 0;
        if (!in_list(first, Object_Determiners)) return 0;
        for (long n = 2; n <= 3 && object == 0; ++n) {
            const Text word = Joined_Word(E, 2 * n);
            if (word.empty() || in_list(word, Object_Determiners) || in_list(word, Phrase_Stops)) return 0;
            if (in_list(Joined_Word(E, 2 * n + 2), Moved_Particles)) object = n;
        }
    }
    if (object == 0) return 0;
    const long at = 2 * object + 2;
    const Text particle = Joined_Word(E, at);
    const Text after = Joined_Word(E, at + 2);
    if (in_list(after, Object_Determiners) || after == "of") return 0;
    if (in_list(particle, Preposition_Particles) && !after.empty() && !in_list(after, After_Preposition_Particle))
        return 0;
    return object;
}

// The particle at token 2 * object + 2 put right after the verb, or (back)
// after the object.
void Move_Particle(Engine& E, long object, bool to_verb) {
    const long at = 2 * object + 2;
    DO(if (to_verb) {
        const Text particle = tok(E, at);
        for (long j = object; j >= 1; --j) tok(E, 2 * j + 2) = tok(E, 2 * j);
        tok(E, 2) = particle;
    } else {
        const Text particle = tok(E, 2);
        for (long j = 1; j <= object; ++j) tok(E, 2 * j) = tok(E, 2 * j + 2);
        tok(E, at) = particle;
    });
}

Phrase_Hit Particle_Moved_To_Verb(Engine& E, const Text& base) {
    if (in_list(base, Verbs_Kept_Apart)) return Phrase_Hit();
    const long object = Object_Before_Particle(E);
    if (object == 0) return Phrase_Hit();
    Move_Particle(E, object, true);
    Phrase_Hit hit = Longest_Phrase(E, base, false);
    hit.moved_object = object;
    if (hit.words >= 2 && hit.word_class == 3) return hit;
    Move_Particle(E, object, false);
    Phrase_Hit none;
    none.last = hit.last;
    return none;
}

// The longest hit found again, in its new slot, with Source_Index on its last
// word. False when it is not found again.
bool Take_Phrase(Engine& E, const Phrase_Hit& hit) {
    E.Current_Word = hit.key;
    if (!Look(E, hit.cut)) return false;
    E.Source_Index += 2 * (hit.words - 1);
    return true;
}

// Rule 10. Into Finnish "next to" after a verb of putting or of going
// somewhere is the illative "viereen" (with a pronoun "viereeni",
// "viereens\xE4"), where it is "vieress\xE4" of a place ("Put the box next to
// the chair" laatikko tuolin viereen, "She sat down next to me" viereeni).
// `start` is the token the phrase opened at.
constexpr const char* Verbs_Of_Putting =
    " put puts putting place places placed set sets lay lays laid move moves moved moving go goes went going come "
    "comes came coming ";
struct Next_To_Form {
    const char* place;
    const char* goal;
};
constexpr Next_To_Form Next_To_Illatives[] = {
    {"vieress\xE4ni", "viereeni"}, {"vieress\xE4si", "viereesi"}, {"vieress\xE4mme", "viereemme"},
    {"vieress\xE4nne", "viereenne"}, {"vieress\xE4\xE4n", "viereens\xE4"}, {"vieress\xE4", "viereen"},
};

void Next_To_After_Motion(Engine& E, long start) {
    if (start < 3) return;
    Text before;
    Text two_before;
    DO({
        if (E.token(start - 1) == " ") Assign_LCase(before, E.token(start - 2));
        if (start > 4 && E.token(start - 3) == " ") Assign_LCase(two_before, E.token(start - 4));
    });
    // (An object may stand between: "put the box next to", "moved it next to".)
    // ("sat down": the phrase "sit down" leaves a copy of its verb in the
    // token of "down".)
    bool motion = in_list(before, Verbs_Of_Putting) ||
                  (in_list(two_before, " sit sits sat ") && (before == "down" || before == two_before));
    for (long back = 4; !motion && back <= 8 && start - back >= 1; back += 2) {
        Text word;
        DO(Assign_LCase(word, E.token(start - back)));
        if (in_list(word, " put puts placed place set sets lay laid moved move ")) motion = true;
        if (in_list(word, Phrase_Stops)) break;
    }
    if (!motion) return;
    Text& slot = E.slot(E.Output_Index);
    for (const Next_To_Form& row : Next_To_Illatives) {
        if (!ends_with(slot, row.place)) continue;
        DO(slot = Left(slot, Len(slot) - Len(Text(row.place))) + row.goal);
        return;
    }
}

// Steps 1 to 3: the longest phrase that opens at the token, taken into its
// slot. False when none is found.
// Into Finnish a leave-taking of "see you" ("see you" n\xE4kemiin, "see you
// later" heippa) opens its sentence or follows a mark ("Bye, see you!");
// after a word, or in another form of "see", the verb and its object are
// meant ("I want to see you" haluan n\xE4hd\xE4 sinut, "I saw you" n\xE4in
// sinut).
bool See_You_Out_Of_Place(Engine& E, const Phrase_Hit& hit) {
    if (!english_source(E) || !begins_with(hit.key, "see you")) return false;
    Text written;
    DO(Assign_LCase(written, tok(E)));
    if (written != "see") return true;
    if (E.Source_Index < 3) return false;
    Text before;
    DO(before = tok(E, -1));
    return before == " ";
}

// Into Finnish a phrase of a question that opens with "who" ("who knows"
// kukapa tiet\xE4\xE4) opens its sentence or follows a mark ("Well, who
// knows?"); right after a word "who" is the relative or the indirect
// question of a clause ("a friend who knows French" joka tiet\xE4\xE4, "I
// wonder who knows"), and the look-up takes its words one by one.
bool Who_Phrase_Out_Of_Place(Engine& E, const Phrase_Hit& hit) {
    if (!english_source(E) || !begins_with(hit.key, "who ") || E.Source_Index < 3) return false;
    Text before;
    DO(before = tok(E, -1));
    return before == " ";
}

// Into Finnish a phrase whose Finnish opens a clause with "ett\xE4" ("no
// wonder" ei ihme ett\xE4) holds only where a word of its clause follows it
// ("No wonder you are tired." Ei ihme, ett\xE4 olet v\xE4synyt); before a mark
// or at the end its words are read one by one ("No wonder!" Ei ihme!). The
// phrase has been taken: Source_Index is on its last word.
bool Clause_Phrase_Without_Clause(Engine& E) {
    if (!english_source(E) || !ends_with(E.slot(E.Output_Index), " ett\xE4")) return false;
    bool word_follows = false;
    DO(word_follows = has_word(E, 2) && tok(E, 1) == " " && !tok(E, 2).empty());
    return !word_follows;
}

// Into Finnish "you know" of talk (tied\xE4th\xE4n) stands apart: before a mark
// or at the end ("You know, I like it", "It is cold, you know."). Before a
// word it is the verb and its subject ("You know I am right", "you know
// Paris", "if you know"), and the look-up takes its words one by one.
// The phrase has been taken: Source_Index is on its last word.
bool You_Know_Before_A_Word(Engine& E, const Phrase_Hit& hit) {
    if (!english_source(E) || hit.key != "you know") return false;
    bool word_follows = false;
    DO(word_follows = has_word(E, 2) && tok(E, 1) == " " && !tok(E, 2).empty());
    return word_follows;
}

// Into Finnish a phrase that opens a clause with "ett\xE4" and ends in the
// clause's subject pronoun ("I feel like you" minusta tuntuu ett\xE4) gives
// the pronoun back to its clause, whose verb takes its person from it ("I
// feel like you are right." Minusta tuntuu, ett\xE4 olet oikeassa). The
// phrase has been taken: Source_Index is on its last word.
constexpr const char* Clause_Subject_Pronouns = " i you he she it we they ";

void Give_Clause_Subject_Back(Engine& E, const Phrase_Hit& hit) {
    if (!english_source(E) || !ends_with(E.slot(E.Output_Index), " ett\xE4")) return;
    const long blank = InStrRev(hit.key, " ");
    if (blank > 0 && in_list(Mid(hit.key, blank + 1), Clause_Subject_Pronouns)) E.Source_Index -= 2;
}

// Into Finnish a verb and "out" before "of" ("came out of the house",
// "looked out of the window") is no phrase: "out of" is the preposition of
// the noun after it, and the verb keeps its own sense ("tuli talosta",
// "katsoi ikkunasta"); a phrase of the verb with "out of" is a key of its
// own ("get out of" poistua). `at` is the token the phrase's last word
// stands on, relative to Source_Index.
bool Out_Before_Of(Engine& E, const Phrase_Hit& hit, long at) {
    if (!english_source(E) || hit.words != 2 || !ends_with(hit.key, " out")) return false;
    return Joined_Word(E, at + 2) == "of";
}

// Into Finnish a verb and "in" whose "in" opens a phrase of its own ("come
// in the morning", "came in the evening", "be back in a little while") is
// no phrase: the verb keeps its sense and the phrase of "in" its words
// ("Tule aamulla", not "tule sis\xE4\xE4n aamu"). `at` is the token the
// phrase's last word stands on, relative to Source_Index.
bool In_Opens_A_Phrase(Engine& E, const Phrase_Hit& hit, long at) {
    if (!english_source(E) || hit.words != 2 || !ends_with(hit.key, " in")) return false;
    const long kept = E.Source_Index;
    E.Source_Index += at;
    const Phrase_Hit from_in = Longest_Phrase(E, "in", false);
    E.Source_Index = kept;
    return from_in.words >= 2;
}

// Into Finnish "out of" before its noun is the elative of the noun, as
// "from" gives it ("Take the cake out of the oven." Ota kakku uunista, "one
// out of ten" yksi kymmenest\xE4): the phrase's slot becomes the preposition
// "from" (its set phrases are longer keys: "out of order", "out of here").
// Not after a form of "be", where one is away from a place or out of a
// thing ("is out of town", "we are out of milk"). `start` is the token the
// phrase opened at.
void Out_Of_As_From(Engine& E, const Phrase_Hit& hit, long start) {
    if (!english_source(E) || hit.key != "out of") return;
    Text before;
    DO(if (start > 2 && E.token(start - 1) == " ") Assign_LCase(before, E.token(start - 2)));
    if (in_list(before, " is are was were am be been being ")) return;
    DO(E.slot(E.Output_Index) = "from");
    E.Word_Class = 90;
}

bool Take_Longest_Phrase(Engine& E) {
    Text first;
    DO(Assign_LCase(first, tok(E)));
    // A subject pronoun right after a do-word, with or without "not", opens
    // no phrase: "Didn't you know?" asks "you" and "know", not "you know".
    if (english_source(E) && E.Source_Index > 2 && in_list(first, " you we they i he she ")) {
        Text before;
        DO(before = LCase(tok(E, -2)));
        if (before == "not" && E.Source_Index > 4) DO(before = LCase(tok(E, -4)));
        // (The frames of "have" are phrases of their own: "do you have",
        // "do I have to".)
        Text next;
        DO(next = LCase(tok(E, 2)));
        if (in_list(before, " do does did ") && !in_list(next, " have has had ")) return false;
    }
    // Step 2: the plural retry is made for English source only, and only the
    // longest hit's own retry makes the word plural.
    const Phrase_Hit hit = Longest_Phrase(E, first, english_source(E));
    // Step 3.
    const long start = E.Source_Index;
    if (hit.words == 0 || See_You_Out_Of_Place(E, hit) || Who_Phrase_Out_Of_Place(E, hit) ||
        Out_Before_Of(E, hit, 2 * (hit.words - 1)) || In_Opens_A_Phrase(E, hit, 2 * (hit.words - 1)) ||
        !Take_Phrase(E, hit))
        return false;
    if (Clause_Phrase_Without_Clause(E) || You_Know_Before_A_Word(E, hit)) {
        Undo(E);
        E.Source_Index = start;
        return false;
    }
    Give_Clause_Subject_Back(E, hit);
    Out_Of_As_From(E, hit, start);
    if (hit.cut == 1) E.Plural_Flag = 1;
    E.Current_Word = hit.last;
    if (english_source(E) && begins_with(hit.key, "next to")) Next_To_After_Motion(E, start);
    return true;
}

// Rule 9. Into Finnish "no longer" (one token, "no longer", from the
// tokeniser) between a subject and its verb is the negation of the verb and
// "en\xE4\xE4" after it ("He no longer works here." H\xE4n ei ty\xF6skentele
// en\xE4\xE4 t\xE4\xE4ll\xE4.), as "does not ... anymore" is: the negation verb takes
// the slot in the person of a pronoun subject ("en", "et", "emme",
// "eiv\xE4t"), the verb its base form (the look-up reads it as after "do
// not"), and "en\xE4\xE4" the separator after the verb. Not before a form of
// "be" or "have", a modal, an article or a determiner ("no longer a
// secret"), nor after a form of "be" or a modal ("is no longer", "can no
// longer"), whose rules are their own.
constexpr const char* Not_After_No_Longer =
    " is are was were am be been has have had will would can could should must may might a an the this that my "
    "your his her its our their any anything one ";

bool No_Longer_Before_A_Verb(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "no longer", E.Source_Index > 2, has_word(E, 2))) return false;
    const Text verb = Joined_Word(E, 2);
    if (verb.empty() || in_list(verb, Not_After_No_Longer) || ends_with(verb, "ing") || ends_with(verb, "ed"))
        return false;
    Text subject;
    Text written;
    DO(if (tok(E, -1) == " ") {
        Assign_LCase(subject, tok(E, -2));
        written = tok(E, -2);
    });
    // (A name, or a noun after its determiner, is a subject too.)
    const bool pronoun = in_list(subject, " i you we they he she it ");
    const bool name = !written.empty() && written[0] >= 'A' && written[0] <= 'Z' && written != "I";
    if (!pronoun && !name && !E.code_tail("01")) return false;
    if (in_list(subject, Not_After_No_Longer) || in_list(subject, " do does did not ")) return false;
    if (any(E.code_tail("03"), E.code_tail("95"), E.code_tail("78"))) return false;
    // (A pronoun whose token repeats the one before it closes a phrase of
    // the look-up, "I can" voin: the verb is its own.)
    Text two_back;
    DO(if (E.Source_Index > 4) Assign_LCase(two_back, tok(E, -4)));
    if (pronoun && two_back == subject) return false;
    // The separator after the verb must be a single blank or the end.
    Text after;
    DO(if (has_word(E, 3)) after = tok(E, 3));
    if (!after.empty() && after != " " && has_word(E, 4)) return false;
    // The verb's base form: "works" work, "watches" watch, "studies" study.
    Text base = verb;
    if (!in_list(subject, " i you we they ") && ends_with(verb, "s") && Len(verb) > 3) {
        if (ends_with(verb, "ies")) base = Left(verb, Len(verb) - 3) + "y";
        else if (any(ends_with(verb, "ches"), ends_with(verb, "shes"), ends_with(verb, "sses"), ends_with(verb, "xes")))
            base = Left(verb, Len(verb) - 2);
        else base = Left(verb, Len(verb) - 1);
    }
    // (The token itself reads "not", as the negation's does for the rules
    // that find the verb after it.)
    const Text negation = "not";
    DO({
        tok(E) = negation;
        tok(E, 2) = base;
        tok(E, 3) = " en\xE4\xE4" + tok(E, 3);
    });
    const char* negation_verb = "ei";
    if (subject == "i") negation_verb = "en";
    else if (subject == "you") negation_verb = "et";
    else if (subject == "we") negation_verb = "emme";
    else if (subject == "they") negation_verb = "eiv\xE4t";
    New_Slot(E, negation_verb, 78);
    E.Headword = "do not";
    E.Current_Word = "do not";
    return true;
}

}  // namespace

void Look_Up_Longest_Phrase(Engine& E, long& flag) {
    flag = 0;
    if (No_Longer_Before_A_Verb(E)) {
        flag = 1;
        return;
    }
    if (Take_Longest_Phrase(E)) {
        flag = 1;
        return;
    }
    // Step 4.
    Assign_LCase(E.Current_Word, E.Current_Word_As_Written);
    // "kello" or "klo" that the dictionary knows as a word, before a time or
    // an hour word: the clock time wins over its first word, as a phrase
    // does (without the word in the dictionary the stage's own clock rules
    // take the expression).
    if (all(finnish_source(E), in_list(E.Current_Word, " kello klo "), E.Found_Flag == 0) && Clock_Time_Follows(E)) {
        if (Look(E, 0)) {
            Undo(E);
            DO(Translate_Clock_Time(E));
            if (E.Found_Flag > 0) {
                flag = 1;
                return;
            }
            Assign_LCase(E.Current_Word, E.Current_Word_As_Written);
        }
    }
    if (E.Found_Flag == 0 && Look(E, 0)) {
        flag = 1;
        return;
    }
    // Step 5.
    if (all(finnish_source(E), E.Found_Flag == 0)) DO(Analyse_Finnish_Word(E));
    // Step 6. A run of blanks before a word found by its analysis becomes one
    // blank; punctuation in that separator is kept.
    if (WHEN(all(E.Found_Flag > 0, E.Output_Index > 1))) {
        DO(if (Len(out_before(E)) > 2 && is_blank(out_before(E))) out_before(E) = " ");
    }
    // Step 7.
    if (E.Found_Flag > 0) flag = 1;
}

void Look_Up_Phrase_From_Here(Engine& E, long& flag) {
    const Text kept = E.Current_Word;
    flag = Take_Longest_Phrase(E) ? 1 : 0;
    if (flag == 0) E.Current_Word = kept;
}

// Into Finnish a phrase found from the base form of an inflected verb is a
// verb phrase ("went on" jatkoi, "took care of" huolehti): a greeting, a
// call or a reply that opens with the verb ("come on" tule nyt, "come
// again" toistaisitko, "thank you", "excuse me") is said in the base form
// only, and "came on Monday", "came again", "excused me" keep their words.
// `base` is the verb's base form that the phrase was looked up from (or
// the phrase the word opens, "let me", when the word found it as written).
bool Inflected_Verb_Opens_No_Verb_Phrase(Engine& E, const Phrase_Hit& hit, const Text& base) {
    if (!english_source(E) || hit.words == 0 || hit.word_class == 3) return false;
    Text written;
    DO(Assign_LCase(written, tok(E)));
    const long blank = InStr(base, " ");
    return written != (blank > 0 ? Left(base, blank - 1) : base);
}

void Look_Up_Base_Form_Phrase(Engine& E, long& flag) {
    // Steps 1 and 2.
    flag = 0;
    E.Current_Word = E.Headword;
    Text kept;
    DO(kept = E.slot(E.Output_Index));
    const long kept_class = E.Word_Class;
    const Text kept_headword = E.Headword;
    E.Found_Flag = 0;
    if (E.Output_Index > 0) E.Output_Index -= 1;
    // Steps 3 and 4.
    Phrase_Hit hit;
    // (Into Finnish the headword of a short key is padded, "go " of
    // "goes": its phrases are found from the word, "goes on a trip".)
    const Text base = english_source(E) ? LCase(Trim(E.Headword)) : LCase(E.Headword);
    if (!E.Headword.empty()) hit = Longest_Phrase(E, base, false);
    if (Inflected_Verb_Opens_No_Verb_Phrase(E, hit, base) || Out_Before_Of(E, hit, 2 * (hit.words - 1)) ||
        In_Opens_A_Phrase(E, hit, 2 * (hit.words - 1))) {
        Phrase_Hit none;
        none.last = std::move(hit.last);
        hit = std::move(none);
    }
    if (hit.words == 0 && english_source(E) && !E.Headword.empty()) hit = Particle_Moved_To_Verb(E, LCase(E.Headword));
    const bool taken = hit.words > 0 && !See_You_Out_Of_Place(E, hit) && Take_Phrase(E, hit);
    // Into Finnish the phrasal verb's sense by what follows it, as a word's
    // ("take off the coat" riisua, "the plane took off" lähteä).
    if (taken && english_source(E)) {
        E.Current_Word = hit.key;
        DO(Choose_Sense_By_What_Follows(E));
    }
    if (!taken) {
        // Step 5.
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = kept);
        E.Found_Flag = 1;
        E.Word_Class = kept_class;
        E.Headword = kept_headword;
    }
    E.Current_Word = hit.last;
    flag = 1;
}

bool Ing_Form_Opens_Phrase(Engine& E) {
    if (!all(english_source(E), ends_with(E.Current_Word, "ing"), Len(E.Current_Word) > 5, has_word(E, 2))) return false;
    bool joined = false;
    DO(joined = tok(E, 1) == " " && !tok(E, 2).empty());
    if (!joined) return false;
    const Text kept = E.Current_Word;
    const Text stem = Left(kept, Len(kept) - 3);
    // (The stems of "looking", "coming", "running".)
    Text bases[3] = {stem, stem + "e", ""};
    const long n = Len(stem);
    if (n > 2 && stem[static_cast<size_t>(n - 1)] == stem[static_cast<size_t>(n - 2)]) bases[2] = Left(stem, n - 1);
    bool found = false;
    for (const Text& base : bases) {
        if (base.empty() || found) continue;
        Phrase_Hit hit = Longest_Phrase(E, base, false);
        // (The particle after a short object, rule 8: "turning the lights
        // on"; the tokens are put back, and the base-form look-up moves
        // them again from the verb it found.)
        if (hit.words == 0) hit = Particle_Moved_To_Verb(E, base);
        if (hit.words > 0) {
            E.Current_Word = hit.key;
            found = Look(E, hit.cut) && E.Word_Class == 3;
            Undo(E);
        }
        if (hit.moved_object > 0) Move_Particle(E, hit.moved_object, false);
    }
    E.Current_Word = kept;
    return found;
}

void Look_Up_Ing_Form_Phrase(Engine& E) {
    // (The test looks and undoes; what the slot's own look-up set stands.)
    const long found = E.Found_Flag;
    const long word_class = E.Word_Class;
    const Text headword = E.Headword;
    const Text word = E.Current_Word;
    const bool phrase = Ing_Form_Opens_Phrase(E);
    E.Found_Flag = found;
    E.Word_Class = word_class;
    E.Headword = headword;
    E.Current_Word = word;
    if (!phrase || found <= 0) return;
    // ("thinking about it": the topic after "about" has rules of its own,
    // which give it the elative.)
    Text next;
    DO(Assign_LCase(next, tok(E, 2)));
    if (next == "about") return;
    long flag = 0;
    Look_Up_Base_Form_Phrase(E, flag);
}

void Look_Up_Phrase(Engine& E, long& flag) {
    // Step 1.
    flag = 0;
    Text first = E.Current_Word;
    // What each word after the current one adds to a window: whether its
    // separator breaks the window, and its lower-cased text. Each is read
    // once for all the windows, and anew after a look-up (which may write
    // the tokens).
    struct Window_Word {
        bool breaks = false;
        bool read = false;
        Text lower;
    };
    Window_Word words[5];
    long words_read = 0;
    Text key;
    // The current word in lower case, read once (and anew after a look-up).
    Text lower;
    bool lower_known = false;
    // Steps 2 to 5: windows of five, four, three and two words. Every
    // separator inside a window is a single blank, so that a window never
    // swallows punctuation.
    for (long n = 4; n >= 1; --n) {
        if (!has_word(E, 2 * n)) continue;
        for (long k = words_read + 1; k <= n; ++k) {
            Window_Word& w = words[k];
            w = Window_Word();
            DO(if (tok(E, 2 * k - 1) != " " || tok(E, 2 * k).empty()) w.breaks = true; Assign_LCase(w.lower, tok(E, 2 * k));
               w.read = true);
        }
        if (words_read < n) words_read = n;
        bool joined = true;
        for (long k = 1; k <= n; ++k)
            if (words[k].breaks) joined = false;
        if (!joined) {
            if (n == 1) return;
            continue;
        }
        key.assign(first);
        for (long k = 1; k <= n; ++k) {
            if (words[k].read) {
                key += ' ';
                key += words[k].lower;
            }
        }
        // (The key stands in Current_Word for the look-up; after a miss the
        // current word in lower case takes its place, unless its token
        // cannot be read.)
        bool looked = false;
        if (Phrase_May_Be_Found(E, key)) {
            E.Current_Word = key;
            if (Look(E, 0)) {
                E.Source_Index += 2 * n;
                flag = 2;
                return;
            }
            words_read = 0;
            lower_known = false;
            looked = true;
        }
        if (!E.Source_Tokens.Has(E.Source_Index)) {
            if (!looked) E.Current_Word = key;
            first = E.Current_Word;
            continue;
        }
        if (!lower_known) {
            Assign_LCase(lower, tok(E));
            lower_known = true;
        }
        E.Current_Word = lower;
        first = lower;
    }
}

}  // namespace kv
