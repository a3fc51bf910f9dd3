// The look-up of one word: fixed words, the user database, then the
// dictionary bucket of the word, with the choice of one sense of the entry
// and the fetch of its translation from the target word list.
#include "runtime/byte_search.h"
#include "english_finnish/source_analysis/source_analysis.h"
#include "lexicon/lexicon.h"
#include "lexicon/phrase_keys.h"
#include "lexicon/sense_choice.h"
#include "lexicon/sense_groups.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// Surnames kept as names: a lower-case surname (the one of its list), and one
// surname that is also a Finnish verb form, taken as the name only when
// written with its capital.
constexpr std::string_view Surname_Kept_As_Name = "niinist\xF6";
constexpr const char* Verb_Surname = "Marin";
constexpr const char* Verb_Surname_Lower = "marin";  // LCase(Verb_Surname)

// The stems of the Finnish numerals that the dictionary holds for their case
// forms ("seitsem\xE4-lt\xE4", "kahte-en", "kolmanne-lla") and the base form
// each is a stem of: a word found through one of them has the numeral as
// its headword. The stems of the superlative "paras" ("parhaa-n", "parhai-ta")
// stand here too, for its base form.
struct Numeral_Stem_Row {
    std::string_view stem, base;
};
constexpr Numeral_Stem_Row Numeral_Stem_Rows[] = {
    {"seitsem\xE4", "seitsem\xE4n"},       {"kahdeksa", "kahdeksan"},     {"yhdeks\xE4", "yhdeks\xE4n"},
    {"kymmene", "kymmenen"},               {"tuhanne", "tuhat"},          {"kahte", "kaksi"},
    {"kolmanne", "kolmas"},                {"nelj\xE4nne", "nelj\xE4s"},   {"viidenne", "viides"},
    {"kuudenne", "kuudes"},                {"seitsem\xE4nne", "seitsem\xE4s"}, {"kahdeksanne", "kahdeksas"},
    {"yhdeks\xE4nne", "yhdeks\xE4s"},      {"kymmenenne", "kymmenes"},    {"yhdenne", "yhdes"},
    {"kahdenne", "kahdes"},                {"parhaa", "paras"},           {"parhai", "paras"}};

// The numeral a stem of the list stands for; the headword itself otherwise.
// (Every stem ends in "a", "\xE4", "e" or "i": others are turned away at once.)
std::string_view Numeral_Base_Of_Stem(std::string_view headword) {
    if (headword.size() < 5 ||
        !(headword.back() == 'e' || headword.back() == 'a' || headword.back() == '\xE4' || headword.back() == 'i'))
        return headword;
    for (const Numeral_Stem_Row& row : Numeral_Stem_Rows)
        if (row.stem == headword) return row.base;
    return headword;
}
// Words after "the X" or "a X" that show X to be a noun itself: a verb, a
// preposition, a conjunction or a relative word follows it.
constexpr const char* Not_A_Qualified_Word =
    " is are was were am be been has have had do does did will would can could must may might should shall "
    "of in on at to for from by with into about over under after before and or but that which who whose "
    "than as ";
// The particles of phrasal verbs, whose class 5 sense is an adverb ("fight
// back tears", "put away toys"): no adjective of the noun after them.
constexpr const char* Verb_Particles =
    " back up down off out away over around about home forward aside apart along behind ahead together abroad "
    "upstairs downstairs inside outside ";
// Verbs of becoming and seeming, which take a predicate adjective.
constexpr const char* Linking_Verbs =
    " get gets got getting grow grows grew turn turns turned become becomes became feel feels felt stay stays "
    "stayed keep keeps kept seem seems seemed ";
// The verbs of seeming and of the senses, whose predicate is an adjective
// (step 30.1), and the words after them that are none ("look right and left",
// "feel like", "look straight ahead").
constexpr const char* Seeming_Verbs =
    " look looks looked seem seems seemed sound sounds sounded feel feels felt taste tastes tasted smell smells "
    "smelled smelt appear appears appeared ";
constexpr const char* Not_Predicates_Of_Seeming = " right left straight like well more ";
// Degree words that stand between "be" and its predicate adjective, and the
// quantifiers and adverbs of frequency that may stand there ("We were all
// present.", "They are always late.").
constexpr const char* Degree_Before_Predicate =
    " very too so quite rather really pretty fairly extremely all both always never still also often usually sometimes ";
// The present and past persons of "olla" and its participle ("ollut" of
// "been"), a slot of its own or the last word of a slot of a subject and its
// "be".
constexpr const char* Be_Person_Forms =
    " olen olet on olemme olette ovat olin olit oli olimme olitte olivat ollut olleet ";
// The Finnish negation verb in its persons.
constexpr const char* Negation_Verb_Forms = " ei en et emme ette eiv\xE4t ";

// The vowel-harmony twin of a Finnish ending, made in its place: back vowels
// become front ones; an ending without back vowels gets the back vowels of
// its front ones.
void Make_Vowel_Harmony_Twin(Text& twin) {
    if (twin.find_first_of("aou") != Text::npos) {
        for (char& c : twin) {
            if (c == 'a') c = '\xE4';
            else if (c == 'o') c = '\xF6';
            else if (c == 'u') c = 'y';
        }
    } else {
        for (char& c : twin) {
            if (c == '\xE4') c = 'a';
            else if (c == '\xF6') c = 'o';
            else if (c == 'y') c = 'u';
        }
    }
}

const Text& User_Database_Text(const Engine& E) {
    static const Text none;
    return E.Text_Buffers.Has(2) ? E.Text_Buffers[2] : none;
}

// A Finnish comparative after the partitive of what it is compared with and a
// form of "olla" before that: "on minua vanhempi" (is older than me), where
// the comparative is an adjective even at the end of the sentence.
bool Compared_After_Partitive(Engine& E, long i) {
    if (E.Source_Letter() != 'S' || i < 5) return false;
    if (!ends_with(LCase(E.token(i)), "mpi")) return false;
    if (!in_list(Right(LCase(E.token(i - 2)), 1), " a \xE4 ")) return false;
    return in_list(LCase(E.token(i - 4)), " on oli olen olet olemme olette ovat olin olit olimme olitte olivat olisi ");
}

// The last word of a token of several words (the token itself when it has
// one).
Text Last_Word_Of(const Text& token) {
    const long blank = InStrRev(token, " ");
    return blank > 0 ? Mid(token, blank + 1) : token;
}

bool has(const Engine& E, std::string_view marker) { return Has_Marker(E.Found_Sense_List, marker); }

void Fetch(Engine& E, Text marker) { Fetch_Sense(E, marker, E.Found_Sense_List); }

// A sense fetched by one of the look-up's own rules counts as found with 1,
// unless the fetch withdrew it.
void Fetch_Found(Engine& E, Text marker) {
    Fetch(E, std::move(marker));
    if (E.Found_Flag > 0) E.Found_Flag = 1;
}

void Fetch_Adjective(Engine& E) {
    E.Adjective_Sense_Fetch = 1;
    Fetch(E, ":5");
    E.Adjective_Sense_Fetch = 0;
}

// The class digit of the first sense of the English word's own line (or,
// for a word in "s" without a line, of the word less its "s"); "" when
// neither has a line. The bucket of the look-up key stands selected again
// after it.
Text First_Sense_Digit(Engine& E, const Text& word) {
    if (Len(word) < 2 || InStr(word, " ") > 0) return Text();
    Text list;
    for (const Text& key : {word, Left(word, Len(word) - 1)}) {
        if (!list.empty() || (key != word && !(Len(word) > 3 && ends_with(word, "s")))) break;
        DO({
            Select_Dictionary_Bucket(E, key);
            const long p = Find_Headword_Line(E, key);
            Text line;
            if (p > 0 && Bucket_Line_At(E, p, line)) list = Mid(line, InStr(line, ";") + 1);
        });
    }
    DO(Select_Dictionary_Bucket(E, E.Look_Up_Key));
    return First_Group_Digit(list);
}

// The first sense of the word is a noun.
bool First_Sense_Is_Noun(Engine& E, const Text& word) { return First_Sense_Digit(E, word) == "1"; }

// Whether a capitalised word stands right before the current token.
bool Surname_After_A_Name(const Engine& E) {
    const long before = E.Source_Index - 2;
    return before >= 1 && E.Source_Tokens.Has(before) && capitalised(E.Source_Tokens[before]);
}

// Fixed words, tested on Current_Word unchanged (steps 2 to 5).
bool Fixed_Word(Engine& E) {
    // 2.
    if (E.Current_Word == Surname_Kept_As_Name) {
        Append_Slot(E, E.Current_Word);
        E.Word_Class = 2;
        E.Found_Flag = 1;
        return true;
    }
    // 3. (A token that can be read is compared only for the word itself:
    // the test cannot fault then.)
    const bool token_read = E.Source_Tokens.Has(E.Source_Index);
    // The surname stands after the given name or another capitalised word
    // ("Sanna Marin"); elsewhere "Marin" is the genitive of the given name
    // "Mari" ("Marin kirja" Mari's book), which the analysis finds.
    if (token_read ? E.Current_Word == Verb_Surname_Lower && E.token(E.Source_Index) == Verb_Surname &&
                         Surname_After_A_Name(E)
                   : WHEN(all(E.Current_Word == Verb_Surname_Lower, E.token(E.Source_Index) == Verb_Surname))) {
        Append_Slot(E, Verb_Surname);
        E.Word_Class = 2;
        E.Found_Flag = 1;
        return true;
    }
    // 4.
    if (token_read ? E.Current_Word == "jr" && E.token(E.Source_Index) == "Jr"
                   : WHEN(all(E.Current_Word == "jr", E.token(E.Source_Index) == "Jr"))) {
        Append_Slot(E, "Jr");
        E.Word_Class = 2;
        E.Found_Flag = 1;
        return true;
    }
    // 5. (The search of the list, which cannot fault, only for a Finnish
    // target.)
    if (E.Target_Letter() == 'S' && in_list(E.Current_Word, E.Preposition_Columns)) {
        Append_Slot(E, E.Current_Word);
        E.Word_Class = 90;
        E.Found_Flag = 1;
        return true;
    }
    return false;
}

// Steps 42 to 48 of an English entry of several senses; true when a sense was
// fetched.
bool Choose_English_Sense(Engine& E, bool ambiguous) {
    const long i = E.Source_Index;
    // 42.
    if (ambiguous) {
        E.Sense_Fetch_Slot = E.Output_Index + 1;
        if (E.Current_Word != E.Sense_Choice_Word) Choose_Sense_By_Context(E);
        if (E.Want_Noun_Sense > 0) E.Want_Verb_Sense = 0;
        if (E.Noun_Sense_Request > 0) {
            E.Want_Verb_Sense = 0;
            E.Verb_Sense_Request = 0;
        }
        if (E.Verb_Sense_Request > 0) {
            E.Want_Verb_Sense = 1;
            E.Verb_Sense_Request = 1;
            E.Noun_Sense_Request = 0;
            E.Want_Noun_Sense = 0;
        }
        if (all(i == 1, E.Plural_Flag > 0)) E.Noun_Sense_Request = 1;
        if (all(E.code_tail("05"), E.Want_Noun_Sense > 0)) E.Noun_Sense_Request = 1;
        if (WHEN(all(in_list(E.token(i + 2), " of in on at to for from by "), E.Want_Noun_Sense > 0)))
            E.Noun_Sense_Request = 1;
        if (all(E.code_tail("03"), E.Plural_Flag == 0, E.Want_Noun_Sense > 0)) E.Adjective_Sense_Fetch = 1;
        if (all(E.code_tail("01"), E.Output_Index > 1)) {
            if (WHEN(all(E.Want_Noun_Sense > 0, E.flag(E.Output_Index - 1) == 0))) E.Noun_Sense_Request = 1;
        }
        if (WHEN(all(in_list(E.token(i + 2), " is was were are am have has had be been will must could would "
                                             "should shall can some a an the "),
                     E.Want_Noun_Sense > 0)))
            E.Noun_Sense_Request = 1;
    }
    // 43.
    if (E.Noun_Sense_Request > 0) {
        E.Want_Verb_Sense = 0;
        E.Verb_Sense_Request = 0;
    }
    // 44.
    if (E.Verb_Sense_Request > 0) {
        E.Want_Noun_Sense = 0;
        E.Noun_Sense_Request = 0;
    }
    // 45. An entry with a verb sense gives the verb unless a nominal sense
    //     was asked for.
    if (any(E.Verb_Sense_Request > 0, E.Want_Verb_Sense > 0)) {
        if (has(E, ":3")) {
            Fetch(E, ":3");
            return true;
        }
        E.Want_Noun_Sense = 1;
        E.Want_Verb_Sense = 0;
    }
    // 46.
    if (WHEN(all(E.Adjective_Sense_Fetch > 0,
                 any(E.token(i + 2) == "of", in_list(E.token(i + 2), E.Preposition_Columns))))) {
        E.Adjective_Sense_Fetch = 0;
        E.Noun_Sense_Request = 1;
    }
    // 47.
    if (E.Adjective_Sense_Fetch > 0) {
        if (has(E, ":5")) {
            Fetch(E, ":5");
            return true;
        }
        E.Adjective_Sense_Fetch = 0;
    }
    // 48.
    if (!any(E.Want_Noun_Sense > 0, E.Noun_Sense_Request > 0)) return false;
    // 48.1. After a form of "be", also with a degree word between ("is too
    //       short"), the word is the predicate adjective.
    //       "was" and "were" stand as the verb "olla". An -ing word has the
    //       rules of the progressive.
    //       A slot of a person of "olla", alone or after its subject
    //       ("olen", "Min\xE4 olen" of "I am"), counts as the form of "be".
    const auto be_at = [&E](long q) {
        if (q < 1) return false;
        Text slot;
        DO(slot = LCase(E.slot(q)));
        const long blank = InStrRev(slot, " ");
        return any(Mid(E.Class_Codes, q, 2) == "95", slot == "olla",
                   all(Mid(E.Class_Codes, q, 2) != "90", in_list(Mid(slot, blank + 1), Be_Person_Forms)));
    };
    //       With "not" between ("is not safe", "was not very kind") the
    //       form of "be" and "not" share one slot, the negated "olla" ("ei
    //       ole", "en ollut").
    const auto negated_be_at = [&E](long q) {
        if (q < 1) return false;
        Text slot;
        // (In lower case: the negation that opens the sentence has its
        // capital, "En ole", "Et ole" of "I am not", "You are not".)
        DO(slot = LCase(E.slot(q)));
        const long blank = InStr(slot, " ");
        return blank > 1 && in_list(Left(slot, blank - 1), Negation_Verb_Forms) &&
               in_list(Mid(slot, blank + 1), " ole ollut olleet ");
    };
    // (Not a word with its capital right after the "be" that opens a
    // question, its subject before the predicate that closes it: "Is French
    // difficult?" Onko ranska vaikea?, "Is German easy to learn?"; "Is
    // Hawaiian pizza good?" has its noun after it.)
    const bool subject_of_question =
        i == 3 && E.Source_Count >= 6 &&
        WHEN(all(capitalised(E.token(i)), E.token(E.Source_Count) == "?", E.token(i + 1) == " ",
                 any(E.token(i + 3) == "?", all(E.token(i + 3) == " ", in_list(LCase(E.token(i + 4)), " to for "))),
                 !in_list(LCase(E.token(i + 2)), " the a an ")));
    const bool after_be = !ends_with(E.Current_Word, "ing") && !subject_of_question &&
        any(be_at(E.Output_Index - 1),
            all(i > 2, WHEN(in_list(LCase(E.token(i - 2)), Degree_Before_Predicate)), be_at(E.Output_Index - 3)),
            negated_be_at(E.Output_Index - 1),
            all(i > 2, WHEN(in_list(LCase(E.token(i - 2)), Degree_Before_Predicate)),
                negated_be_at(E.Output_Index - 3)));
    if (all(after_be, has(E, ":5"))) {
        E.Noun_Sense_Request = 0;
        E.Adjective_Sense_Fetch = 1;
    }
    // 48.2.
    if (all(any(E.code_tail("05"), i + 2 >= E.Source_Count), has(E, ":1"), has(E, ":5"),
            E.Adjective_Sense_Fetch == 0))
        E.Noun_Sense_Request = 1;
    // 48.3.
    if (WHEN(ends_with(E.token(i), "'s"))) E.Noun_Sense_Request = 1;
    // 48.4. (Not when 48.1 chose the adjective: the wish for a noun that
    //       step 45 left would take it over.)
    if (WHEN(all(any(E.Want_Noun_Sense > 0, E.Noun_Sense_Request > 0, E.flag(E.Output_Index + 1) > 0),
                 !all(after_be, E.Adjective_Sense_Fetch > 0)))) {
        const Text marker = has(E, ":2") ? ":2" : has(E, ":1") ? ":1" : "";
        if (!marker.empty()) {
            Fetch(E, marker);
            E.Yield();
            return true;
        }
    }
    const double previous_code = Val(Right(E.Class_Codes, 2));
    // 48.5.
    if (any(all(previous_code > 2, previous_code < 10), E.Adjective_Sense_Fetch > 0)) {
        if (all(E.Adjective_Sense_Fetch > 0, E.Noun_Sense_Request == 0)) {
            if (has(E, ":5")) {
                Fetch(E, ":5");
                return true;
            }
            E.Adjective_Sense_Fetch = 0;
            E.Want_Noun_Sense = 1;
        }
        const bool adjective_first =
            WHEN(all(!in_list(E.token(i + 2), " at in on of to for from by a an the some many few that this these "
                                              "those I you we they he she it my your our their his her its "),
                     E.Plural_Flag == 0));
        static constexpr const char* Adjective_First[] = {":5", ":1", ":2"};
        static constexpr const char* Noun_First[] = {":1", ":2", ":5"};
        const char* const* order = adjective_first ? Adjective_First : Noun_First;
        for (int k = 0; k < 3; ++k) {
            const char* marker = order[k];
            if (has(E, marker)) {
                Fetch(E, marker);
                return true;
            }
        }
        // No choice: the general choice decides (the entry must give a slot).
        return false;
    }
    // 48.6.
    Text choice;
    if (all(E.Want_Noun_Sense == 0, has(E, ":5"))) choice = ":5";
    if (all(i + 2 >= E.Source_Count, choice == ":5")) choice.clear();
    if (choice.empty()) {
        if (has(E, ":1")) choice = ":1";
        else if (has(E, ":2")) choice = ":2";
    }
    if (!choice.empty()) {
        Fetch(E, choice);
        return true;
    }
    return false;
}

}  // namespace

// Steps 12 and 13 of the look-up: the sense requests that the word's place
// makes, which every look-up at that place makes, found or not.
void Sense_Requests_Of_The_Place(Engine& E) {
    const bool target_finnish = E.Target_Letter() == 'S';
    const long i = E.Source_Index;
    // 12.
    if (all(target_finnish, E.code_tail("0390"))) {
        if (WHEN(E.slot(E.Output_Index - 1) == "to")) {
            E.Verb_Sense_Request = 1;
            E.Noun_Sense_Request = 0;
        }
    }
    // 13.
    if (all(E.Source_Letter() == 'E', target_finnish, i > 2)) {
        if (WHEN(ends_with(E.token(i - 2), "'s"))) E.Noun_Sense_Request = 1;
        if (WHEN(ends_with(E.token(i - 2), "'"))) E.Noun_Sense_Request = 1;
    }
}

bool Phrase_Surely_Missed(Engine& E, const Text& key) {
    // A key of words with blanks between, no ";" or line end, no user
    // database, in a bucket that the index searches: the look-up with no cut
    // and no ending searches that bucket for the key itself (and, into
    // Finnish, for a last "ise" as "ize"; a preposition of the columns is a
    // fixed word).
    const bool finnish_source = E.Source_Letter() == 'S' && E.Target_Letter() == 'E';
    const bool english_source = E.Source_Letter() == 'E' && E.Target_Letter() == 'S';
    if (!finnish_source && !english_source) return false;
    if (First_Of_Bytes(key, 0, ';', '\r', '\n') != key.size()) return false;
    if (key.find(' ') == Text::npos || is_blank(key) || key.size() < 3) return false;
    if (!User_Database_Text(E).empty()) return false;
    if (english_source && (ends_with(key, "ise") || in_list(key, E.Preposition_Columns))) return false;
    if (finnish_source && (key == "mui" || key == "jao")) return false;
    Select_Dictionary_Bucket(E, key);
    const Bucket_Array& buckets = finnish_source ? E.Finnish_Buckets : E.English_Buckets;
    const Selected_Bucket& selected = E.Current_Dictionary_Bucket;
    if (selected.Buckets() != &buckets || buckets.Find_Headword(selected.Number(), key) >= 0) return false;
    // What the look-up's miss leaves.
    E.Found_Flag = 0;
    Sense_Requests_Of_The_Place(E);
    E.Look_Up_Record.clear();
    E.Look_Up_Key = key;
    return true;
}

bool Phrase_May_Be_Found(Engine& E, const Text& key, bool english_source) {
    // Only a key that no fixed word and no rule of the look-up takes: words
    // with blanks between, no Finnish target (its prepositions are taken as
    // fixed words) unless asked for English source text, no user database, a
    // key that the bucket's index searches.
    const bool english = english_source && E.Source_Letter() == 'E' && E.Target_Letter() == 'S';
    if (!english && (E.Source_Letter() != 'S' || E.Target_Letter() == 'S')) return true;
    if (First_Of_Bytes(key, 0, ';', '\r', '\n') != key.size()) return true;
    if (key.find(' ') == Text::npos || is_blank(key)) return true;
    if (!User_Database_Text(E).empty()) return true;
    // (Into Finnish the look-up takes a preposition of the columns as a fixed
    // word, and tries a last "ise" as "ize".)
    if (english && (ends_with(key, "ise") || in_list(key, E.Preposition_Columns))) return true;
    // Every longer key has the same first characters, so the look-up selects
    // the same bucket for it: the headwords of that bucket tell.
    Select_Dictionary_Bucket(E, key);
    const bool finnish = E.Direction_Marker == "KAVREL_SE" || Upper_Case_Is(E.Direction_Marker, "KAVREL_SE");
    const Bucket_Array& buckets = finnish ? E.Finnish_Buckets : E.English_Buckets;
    const Selected_Bucket& selected = E.Current_Dictionary_Bucket;
    // (A selection with a text of its own is searched as it stands; that of
    // a key without a bucket holds no headword.)
    if (selected.Buckets() != nullptr) {
        if (selected.Buckets() != &buckets) return true;
        // The key's first two words first: when no headword begins with
        // them, none begins with this key or with the shorter keys of more
        // than one word that the phrase windows try next.
        const long n = selected.Number();
        const size_t second_blank = key.find(' ', key.find(' ') + 1);
        const bool two_words_absent =
            second_blank != Text::npos && !buckets.Has_Headword_Beginning(n, std::string_view(key).substr(0, second_blank));
        if (!two_words_absent && buckets.Has_Headword_Beginning(n, key)) return true;
    } else if (selected.str() != "xxx") {
        return true;
    }
    E.Found_Flag = 0;
    if (english) Sense_Requests_Of_The_Place(E);
    E.Look_Up_Record.clear();
    E.Look_Up_Key = key;
    while (Len(E.Look_Up_Key) < 3) E.Look_Up_Key += " ";
    return false;
}

void Leave_Phrase_Miss(Engine& E, std::string_view key) {
    E.Found_Flag = 0;
    E.Look_Up_Record.clear();
    E.Look_Up_Key.assign(key);
}

bool Longer_Phrase_May_Be_Found(Engine& E, const Text& key, size_t missed, bool english_source) {
    if (!Longer_Phrase_Missed(key, missed)) return Phrase_May_Be_Found(E, key, english_source);
    E.Yield();
    Leave_Phrase_Miss(E, key);
    return false;
}

void Look_Up_Word(Engine& E, long& cut, Text& ending) {
    // 1.
    E.Yield();
    E.Found_Flag = 0;
    const bool source_finnish = E.Source_Letter() == 'S';
    const bool source_english = E.Source_Letter() == 'E';
    const bool target_finnish = E.Target_Letter() == 'S';
    const long i = E.Source_Index;

    // 2 to 5.
    if (Fixed_Word(E)) return;

    // 6. A cut never takes a phrase's first blank.
    if (Len(E.Current_Word) - cut < InStr(E.Current_Word, " ")) return;
    // 7.
    if (ending == "0") ending.clear();
    // 8.
    E.Look_Up_Record.clear();
    E.Look_Up_Key = E.Current_Word;
    Text alternative;
    // 9.
    const long cut_off = cut > 0 ? cut : 0;
    if (cut > 0) {
        if (cut > Len(E.Current_Word)) return;
        E.Look_Up_Key.resize(E.Look_Up_Key.size() - static_cast<size_t>(cut));
    }
    // 10.
    if (!ending.empty()) {
        E.Look_Up_Key += ending;
        if (source_finnish) {
            Make_Vowel_Harmony_Twin(ending);
            alternative.assign(E.Current_Word, 0, E.Current_Word.size() - static_cast<size_t>(cut_off));
            alternative += ending;
        }
    }
    // An English key, and a Finnish ending without a twin, have no
    // alternative key of their own.
    if (alternative == E.Look_Up_Key) alternative.clear();
    // 11.
    if (is_blank(E.Look_Up_Key)) return;

    // 12, 13.
    Sense_Requests_Of_The_Place(E);
    // 14.
    if (source_finnish) {
        if (E.Look_Up_Key == "mui") {
            Append_Slot(E, "other");
            E.Plural_Flag = 1;
            E.Word_Class = 5;
            E.Found_Flag = 1;
            return;
        }
        if (E.Look_Up_Key == "jao") {
            Append_Slot(E, "share");
            E.Word_Class = 1;
            E.Found_Flag = 1;
            return;
        }
    }

    // 15. The user database takes precedence over the dictionary.
    {
        const Text& database = User_Database_Text(E);
        // (An empty database holds no key: the searches are not made.)
        long found = database.empty() ? 0 : InStr(database, "\n" + E.Look_Up_Key + "{");
        bool by_alternative = false;
        if (found == 0 && !alternative.empty() && !database.empty()) {
            found = InStr(database, "\n" + alternative + "{");
            by_alternative = true;
        }
        // 16.
        E.Yield();
        // 17. An entry without "}" holds no translation and is passed over.
        if (found > 0) {
            const long cr = InStr(found + 1, database, "\r");
            const Text entry = cr > 0 ? Mid(database, found + 1, cr - found - 1) : Mid(database, found + 1);
            const long comma = InStr(entry, ",");
            const Text record = comma > 0 ? Left(entry, comma - 1) : entry;
            const long b = InStr(record, "}");
            if (b > 0) {
                E.Found_Flag = found;
                if (by_alternative) E.Look_Up_Key = alternative;
                E.Look_Up_Record = record;
                DO(E.Headword = Left(record, b - 3));
                DO(E.Headword_Copy = Left(record, b - 3));
                Append_Slot(E, Mid(record, b + 1));
                DO(E.Word_Class = To_Long(Val(Mid(record, InStr(record, "{") + 1))));
                E.Dictionary_Class = E.Word_Class;
                E.Yield();
                if (E.Word_Pick_Mode > 0) E.Word_Pick_Mode = 2;
                return;
            }
        }
    }

    // 18.
    E.Yield();
    const size_t key_length = E.Look_Up_Key.size();
    Select_Dictionary_Bucket(E, E.Look_Up_Key);
    while (Len(E.Look_Up_Key) < 3) E.Look_Up_Key += " ";
    // 19. (The searches of the bucket go through its index of headwords;
    // the key is the one before the padding.)
    E.Found_Flag = Find_Headword_Line(E, std::string_view(E.Look_Up_Key).substr(0, key_length));
    // 20.
    if (all(source_english, E.Found_Flag == 0, ends_with(E.Look_Up_Key, "ise")))
        E.Found_Flag = Find_Headword_Line(E, Left(E.Look_Up_Key, Len(E.Look_Up_Key) - 2) + "ze");
    // 21.
    if (all(E.Found_Flag == 0, !alternative.empty())) {
        E.Found_Flag = Find_Headword_Line(E, alternative);
        if (E.Found_Flag > 0) E.Look_Up_Key = alternative;
    }
    // 22.
    E.Yield();
    if (E.Found_Flag == 0) return;

    // 23.
    Text line;
    if (!Bucket_Line_At(E, E.Found_Flag, line)) {
        E.Found_Flag = 0;
        return;
    }
    E.Found_Sense_List = line;
    E.Found_Dictionary_Line = line;
    E.Sense_Switch_Line = line;
    const long semicolon = InStr(line, ";");
    E.Headword_Copy = Left(line, semicolon - 1);
    // 24.
    if (InStr(line, ":") == 0) {
        E.Found_Flag = 0;
        return;
    }
    // 25.
    const bool second_group = InStr(InStr(line, ":") + 1, line, ":") > 0;
    E.Headword = Left(line, semicolon - 1);
    if (source_finnish) {
        const std::string_view base = Numeral_Base_Of_Stem(E.Headword);
        if (base.data() != E.Headword.data()) E.Headword = Text(base);
    }
    E.Found_Sense_List = Mid(line, semicolon + 1);
    Text& list = E.Found_Sense_List;

    // 26. (Its tests read nothing that can fault or change: without a
    //     Finnish target they are not made.)
    if (target_finnish &&
        all(target_finnish, E.Noun_Sense_Request == 1, !Dictionary_Window_Search(E), has(E, ":3"), has(E, ":5"),
            !has(E, ":1"), !has(E, ":2"))) {
        if (First_Group_Digit(list) == "3") list = Without_First_Group(list);
    }
    // The entry's own senses, which the adjective switch of step 58 looks at.
    const Text entry_senses = list;
    // 27.
    {
        const long p = InStr(list, ":");
        if (all(p == Len(list) - 1, p >= 3)) {
            Fetch(E, Mid(list, p, 2));
            return;
        }
    }
    // 28.
    E.Key_Space_Position = InStr(E.Look_Up_Key, " ");
    // (The tests of 28.1 to 29.3 before their WHEN read nothing that can
    // fault or change: into English they are not made.)
    // 28.1. (Before 29, which the article opens.) A word whose first sense is
    //       an adjective, before a comma and a word whose first sense is an
    //       adjective, is the first of a list of modifiers ("Cold, damp days"
    //       kylm\xE4t, kosteat p\xE4iv\xE4t; "a cold, wet night").
    if (source_english && target_finnish &&
        all(source_english, target_finnish, First_Group_Digit(list) == "5", has(E, ":1"), i + 4 <= E.Source_Count,
            E.Key_Space_Position == 0, InStr(E.Look_Up_Key, "'") == 0) &&
        WHEN(all(Trim(E.token(i + 1)) == ",", any(i == 1, !capitalised(E.token(i))))) &&
        First_Sense_Digit(E, LCase(Trim(E.token(i + 2)).empty() ? E.token(i + 3) : E.token(i + 2))) == "5") {
        Fetch_Found(E, ":5");
        return;
    }
    // 29.
    if (all(target_finnish, i > 2)) {
        if (WHEN(in_list(LCase(E.token(i - 2)), " a an the "))) {
            // A word whose first sense is an adjective, between the article
            // and the word it qualifies, keeps that sense ("a young girl"
            // nuori tytt\xF6, "the red chair" punainen tuoli).
            if (all(First_Group_Digit(list) == "5", i + 2 <= E.Source_Count) &&
                WHEN(all(E.token(i + 1) == " ", !E.token(i + 2).empty(),
                         !in_list(LCase(E.token(i + 2)), Not_A_Qualified_Word)))) {
                Fetch_Found(E, ":5");
                return;
            }
            Fetch_Found(E, has(E, ":1") ? ":1" : has(E, ":2") ? ":2" : "");
            return;
        }
    }
    // 29.1. So also with no article: an English word whose first sense is an
    //       adjective and which has a noun sense too ("cold" kylm\xE4 and
    //       flunssa), right before a word whose first sense is a noun, is
    //       that noun's adjective ("drinks cold water", "my cold hands");
    //       not a capitalised word inside the sentence ("French teacher"
    //       ranskan opettaja).
    if (source_english && target_finnish &&
        all(source_english, target_finnish, First_Group_Digit(list) == "5", has(E, ":1"), i + 2 <= E.Source_Count,
            E.Key_Space_Position == 0, InStr(E.Look_Up_Key, "'") == 0) &&
        WHEN(all(E.token(i + 1) == " ", any(i == 1, !capitalised(E.token(i))),
                 !in_list(E.Look_Up_Key, Verb_Particles), !in_list(LCase(E.token(i + 2)), Not_A_Qualified_Word))) &&
        First_Sense_Is_Noun(E, LCase(E.token(i + 2)))) {
        Fetch_Found(E, ":5");
        return;
    }
    // 29.2. After "a little" or "a bit", last in its clause or before a word
    //       of time or place, the word is the adjective they qualify ("a
    //       little cold today"; "a little present for you" is a noun).
    if (source_english && target_finnish &&
        all(source_english, target_finnish, i > 4, has(E, ":5"), E.Key_Space_Position == 0) &&
        WHEN(all(in_list(LCase(E.token(i - 2)), " little bit "), LCase(E.token(i - 4)) == "a",
                 !capitalised(E.token(i)),
                 any(E.token(i + 1) != " ", in_list(LCase(E.token(i + 2)), " today now here there tonight again "))))) {
        Fetch_Found(E, ":5");
        return;
    }
    // 29.3. An entry that leads with its modifier is the modifier after "and",
    //       "or" or "but" that follow a modifier ("dark and cold" pime\xE4 ja
    //       kylm\xE4), and as the predicate of a verb of becoming or seeming
    //       ("gets cold", "feel sick").
    if (source_english && target_finnish &&
        all(source_english, target_finnish, i > 2, First_Group_Digit(list) == "5", E.Key_Space_Position == 0) &&
        WHEN(any(all(i > 4, Left(Right(E.Class_Codes, 4), 2) == "05", in_list(LCase(E.token(i - 2)), " and or but ")),
                 in_list(LCase(E.token(i - 2)), Linking_Verbs)))) {
        Fetch_Found(E, ":5");
        return;
    }
    // 30.
    if (all(target_finnish, i > 2, E.Verb_Form_Code > 0)) {
        Fetch_Found(E, ":3");
        return;
    }

    // 31 to 48: English entries of several senses.
    if (all(source_english, E.Key_Space_Position == 0, second_group)) {
        // 30.1. After a verb of seeming, looking, sounding, feeling,
        //       tasting or smelling, with a degree word between or not, an
        //       entry with an adjective sense is that adjective, the verb's
        //       predicate, whatever its first sense ("You look fine."
        //       N\xE4yt\xE4t hienolta, "It feels light.", "The room looks
        //       clean."); not a particle, a preposition or a direction ("look
        //       back", "look left").
        if (target_finnish && i > 2 && has(E, ":5") && !in_list(E.Look_Up_Key, Verb_Particles) &&
            !in_list(E.Look_Up_Key, Not_A_Qualified_Word) && !in_list(E.Look_Up_Key, Not_Predicates_Of_Seeming) &&
            !capitalised(E.Source_Tokens.Get_Or(i, Text())) &&
            ((E.code_tail("03") && in_list(LCase(E.Source_Tokens.Get_Or(i - 2, Text())), Seeming_Verbs)) ||
             (i > 4 && in_list(LCase(E.Source_Tokens.Get_Or(i - 2, Text())), Degree_Before_Predicate) &&
              in_list(LCase(E.Source_Tokens.Get_Or(i - 4, Text())), Seeming_Verbs)))) {
            Fetch_Adjective(E);
            if (E.Found_Flag > 0) {
                E.Found_Flag = 1;
                return;
            }
        }
        // 31. (Not where a noun was asked for: a word in a list after a
        //     plural noun, "apples, oranges", is a noun; nor where the verb
        //     was asked for, the present of a plural subject that opens the
        //     sentence: "The batteries last ten hours." kest\xE4v\xE4t.)
        if (all(has(E, ":5"), E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0, E.Noun_Sense_Request == 0,
                !all(E.Verb_Sense_Request > 0, has(E, ":3"), english_analysis::Plural_Subject_Opens_Sentence(E)))) {
            Fetch_Adjective(E);
            if (E.Found_Flag > 0) E.Found_Flag = 1;
            return;
        }
        // 32.
        DO(E.Slot_Sense_Lists[E.Output_Index + 1] = list);
        E.Want_Verb_Sense = 1;
        E.Want_Noun_Sense = 0;
        // 33.
        if (E.Verb_Form_Code > 0) E.Verb_Sense_Request = 1;
        // 34.
        if (any(E.Verb_Sense_Request > 0, E.Ing_Form_Flag > 0, all(E.Verb_Form_Code > 0, E.Noun_Sense_Request == 0))) {
            if (has(E, ":3")) {
                Fetch(E, ":3");
                return;
            }
        }
        // 35.
        bool ambiguous = all(has(E, ":3"), any(has(E, ":1"), has(E, ":2"), has(E, ":5")));
        // 36.
        if (any(ends_with(E.Current_Word, "'s"), ends_with(E.Current_Word, "s'"))) {
            E.Noun_Sense_Request = 1;
            ambiguous = false;
        }
        // 37.
        if (WHEN(all(has(E, ":1"), has(E, ":5"), E.Verb_Form_Code == 0,
                     in_list(E.token(i + 2), " are is was were will has had have ")))) {
            E.Noun_Sense_Request = 1;
            ambiguous = false;
        }
        // 38.
        if (all(E.code_tail("91"), i + 2 > E.Source_Count)) E.Noun_Sense_Request = 1;
        // 39. (A previous code means there is a previous slot to read.)
        if (E.code_tail("05")) {
            if (WHEN(all(!is_blank(E.token(i + 1)), ends_with(E.slot(E.Output_Index - 1), "sti"), has(E, ":1"),
                         has(E, ":5"), E.Plural_Flag == 0))) {
                Fetch_Adjective(E);
                return;
            }
        }
        // 40.
        if (E.code_tail("0509")) {
            if (WHEN(all(!is_blank(E.token(i + 1)), E.slot(E.Output_Index - 1) == "ja", has(E, ":1"), has(E, ":5"),
                         E.Plural_Flag == 0))) {
                Fetch_Adjective(E);
                return;
            }
        }
        // 41.
        if (E.Current_Word == "lasts") ambiguous = false;
        // 42 to 48.
        if (Choose_English_Sense(E, ambiguous)) return;
    }

    // 49. The general choice.
    Text marker;
    DO(marker = First_Marker(list));
    const double previous_code = Val(Right(E.Class_Codes, 2));
    // 50.
    if (WHEN(all(InStr(E.token(i), "-") == 0, marker == ":5", has(E, ":1")))) {
        if (WHEN(!is_blank(E.token(i + 1)))) marker.clear();
        if (!Compared_After_Partitive(E, i)) {
            if (previous_code < 3) marker = ":1";
            if (i + 1 >= E.Source_Count) marker = ":1";
        }
        // A Finnish word last in its clause right after a form of olla is the
        // predicate: its adjective sense stands ("Kädet ovat kylm\xE4t." cold,
        // not colds; "Poika on nuori." young, not young person); so also
        // after the infinitive, alone or ending a joined token ("saattaa
        // olla sairas" may be ill, not patient), and after the participle
        // of the perfect ("on ollut sairas" has been ill).
        // One adverb of degree, frequency or hearsay may stand between ("H\xE4n
        // on aina sairas." always ill, "Se oli todella kallis.").
        static constexpr const char* Olla_Forms =
            " on ovat oli olivat olen olet olemme olette olin olit olimme olitte olla ollut olleet ";
        static constexpr const char* Adverbs_Before_Predicate =
            " aina todella tosi hyvin kovin eritt\xE4in aivan ihan niin melko liian muka kuulemma kai varmaan "
            "varmasti yh\xE4 viel\xE4 usein taas jo nyt my\xF6s vain hieman aika jotenkin t\xE4ysin ";
        if (all(source_finnish, i > 2, E.token(i + 1) != " ") &&
            WHEN(all(E.token(i - 1) == " ", in_list(Last_Word_Of(LCase(E.token(i - 2))), Olla_Forms))))
            marker = ":5";
        if (all(source_finnish, i > 4, E.token(i + 1) != " ") &&
            WHEN(all(E.token(i - 1) == " ", E.token(i - 3) == " ",
                     in_list(LCase(E.token(i - 2)), Adverbs_Before_Predicate),
                     in_list(Last_Word_Of(LCase(E.token(i - 4))), Olla_Forms))))
            marker = ":5";
    }
    // 51.
    if (WHEN(all(InStr(E.token(i), " ") == 0, InStr(E.token(i), "-") == 0))) {
        if (all(marker == ":5", E.Noun_Sense_Request > 0, E.Plural_Flag > 0)) marker = ":1";
        if (all(marker == ":5", E.code_tail("01"), has(E, ":1"))) marker = ":1";
    }
    // A Finnish entry that is both a name and a common noun (a country and
    // its language, "Saksa" and "saksa") is the name when written with its
    // capital inside the sentence ("Asun Saksassa" in Germany) and the noun
    // when written in lower case ("saksan kieli" the German language).
    if (all(source_finnish, i > 1, any(marker == ":1", marker == ":2"), has(E, ":1"), has(E, ":2"),
            InStr(E.token(i), " ") == 0))
        marker = capitalised(E.token(i)) ? ":2" : ":1";
    // 52.
    if (!has(E, marker)) DO(marker = First_Marker(list));
    // 53.
    if (all(target_finnish, ending.empty(), cut == 0, E.code_tail("90"))) {
        if (WHEN(E.token(i - 2) == "for")) marker = ":1";
        if (!has(E, marker)) marker = ":5";
    }
    // 54.
    const Text whole = list;
    if (is_blank(list)) {
        E.Found_Flag = 0;
        return;
    }
    // 55.
    Walk_To_Marker(list, marker, whole);
    // 56. A position that the word list does not hold gives no translation.
    Text translation;
    if (!Read_Word_List_Line(E, First_Position(list), translation)) {
        E.Found_Flag = 0;
        return;
    }
    if (!translation.empty() && static_cast<unsigned char>(translation[0]) < '!') translation.erase(0, 1);
    E.Yield();
    // 57. The class is that of the group read (an empty marker takes the
    //     first group).
    Take_Sense(E, First_Group_Digit(list), translation);
    E.Headword = E.Look_Up_Key;
    // 58. A noun before this word becomes its adjective sense.
    if (source_english) {
        if (WHEN(all(E.code_tail("01"), !ends_with(E.token(i), "s"), E.Word_Class < 3, E.Previous_Plural_Flag == 0,
                     !capitalised(E.token(i)), Has_Marker(entry_senses, ":5")))) {
            E.Sense_Switch_Slot = E.Output_Index - 2;
            Text adjective;
            Text code = ":5";
            Refetch_Sense(E, adjective, code);
            if (!adjective.empty()) {
                DO(E.slot(E.Output_Index - 2) = adjective);
                DO(E.set_code_at(E.Output_Index - 2, code));
            }
        }
    }
    // 59.
    DO(E.Slot_Sense_Lists[E.Output_Index] = E.Found_Sense_List);
    E.Last_Sense_List = whole;
    E.Yield();
}

}  // namespace kv
