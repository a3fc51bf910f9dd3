// The choice between the verb sense and a nominal (or adjective) sense of an
// English entry of mixed classes, by the context of the word: the frame of the
// decision list and its first rule group (rules 1 to 28). The second and third
// groups are in sense_rules_second_group.cpp and sense_rules_third_group.cpp.
//
// The choice is left in the sense requests and wishes, which Look_Up_Word
// turns into a fetch; a word for which nothing is set takes its verb sense.
#include "lexicon/sense_choice.h"

#include "lexicon/lexicon.h"
#include "lexicon/sense_rules.h"

namespace kv {

using namespace sense_terms;

namespace {

const char* const Be_Have_Forms = " am is are was were has have had be been ";

// A sense marker with a noun read as a name and a function word as a particle,
// so that groups of nouns and names, or of classes 8 and 9, count as one class.
Text class_of_marker(std::string_view line, long p) {
    Text marker = Mid(line, p, 2);
    if (marker == ":2") marker = ":1";
    if (marker == ":8") marker = ":9";
    return marker;
}

// The dictionary line holds sense groups of more than one class.
bool Entry_Mixes_Classes(std::string_view line) {
    const long p = InStr(line, ":");
    if (p == 0) return false;
    if (Len(line) == p + 1) return false;  // a single sense group
    const Text first = class_of_marker(line, p);
    for (long q = InStr(p + 1, line, ":"); q > 0; q = InStr(q + 1, line, ":")) {
        if (class_of_marker(line, q) != first) return true;
    }
    return false;
}

// The class digit of the word's own line in its bucket when that line holds
// exactly one sense group; -1 when the word has no line of its own, or one of
// several groups or of none. The word's bucket stays selected.
long Own_Line_Single_Class(Engine& E) {
    long digit = -1;
    DO({
        Select_Dictionary_Bucket(E, E.Current_Word);
        const long p = Find_Headword_Line(E, E.Current_Word);
        if (p == 0) return;
        Text line;
        if (!Bucket_Line_At(E, p, line)) return;
        const long c = InStr(line, ":");
        if (c > 0 && c == Len(line) - 1) digit = To_Long(Val(Mid(line, c + 1, 1)));
    });
    return digit;
}

// A slot that governs an infinitive after it: necessity, "on pakko",
// "t\xE4ytyy", or a genitive subject with "piti" or "pit\xE4isi" in one slot
// ("minun piti", "sinun pit\xE4isi"; "piti" alone is also the past of
// "pit\xE4\xE4"); the past habit ("minulla oli tapana" of "I used to"), leave
// ("anna minun" of "let me") and ability ("voin" of "I can").
bool Infinitive_Governor(const Text& slot) {
    const Text s = LCase(slot);
    if (any(ends_with(s, "pakko"), ends_with(s, "t\xE4ytyy"))) return true;
    if (any(ends_with(s, " oli tapana"), s == "anna minun")) return true;
    // (So too leave to another person, and in the past: "anna heid\xE4n",
    // "h\xE4n antoi meid\xE4n" of "he let us".)
    if (any(begins_with(s, "anna "), begins_with(s, "h\xE4n antoi ")))
        for (const char* person : {" minun", " sinun", " h\xE4nen", " meid\xE4n", " heid\xE4n"})
            if (ends_with(s, person)) return true;
    // And "voida" in a person of its own ("voin" of "I can", "voisimme").
    if (in_list(s, " voin voit voimme voisin voisit voisimme ")) return true;
    // ("voida yht\xE4 hyvin" of "might as well": "voimme yht\xE4 hyvin".)
    if (ends_with(s, " yht\xE4 hyvin")) return true;
    // And the phrases of "feel like", "had better", "would rather" and "be
    // about to": "minun tekee mieli tanssia", "sinun olisi parasta l\xE4hte\xE4",
    // "haluaisin mieluummin k\xE4vell\xE4", "olin aikeissa soittaa".
    if (any(ends_with(s, " mieli"), ends_with(s, " mielesi"), ends_with(s, " olisi parasta"),
            ends_with(s, " mieluummin"), ends_with(s, " aikeissa")))
        return true;
    // ("kuinka kauan kest\xE4\xE4" of "how long does it take to": "kuinka kauan
    // kest\xE4\xE4 k\xE4vell\xE4 sinne".)
    if (all(begins_with(s, "kuinka kauan "), any(ends_with(s, " kesti"), ends_with(s, " kest\xE4\xE4"))))
        return true;
    // ("on aika" of "it is time to": "on aika l\xE4hte\xE4".)
    if (any(s == "on aika", s == "oli aika")) return true;
    return all(InStr(s, " ") > 0, any(ends_with(s, " piti"), ends_with(s, " pit\xE4isi")));
}

// The slot ends in a verb in the conditional with a person ending
// ("haluaisin", "he haluaisivat", "rakastaisi").
bool Conditional_Verb_Slot(const Text& slot) {
    const Text whole = LCase(slot);
    const Text s = Mid(whole, InStrRev(whole, " ") + 1);
    for (const char* ending : {"aisin", "aisit", "aisi", "aisimme", "aisitte", "aisivat", "\xE4isin", "\xE4isit",
                               "\xE4isi", "\xE4isimme", "\xE4isitte", "\xE4isiv\xE4t"})
        if (ends_with(s, ending)) return true;
    return false;
}

// Words after which "to" is the preposition of a place or a goal ("go to
// work", "back to bed"), not the mark of an infinitive.
const char* const Motion_Before_To =
    " go goes went gone going come comes came coming get gets got back return returns returned walk walked "
    "drive drove run ran take took taken bring brought sent send from listen listened talk talked "
    // and the adjectives and words that take "to" before a noun ("similar to
    // sleep", "sensitive to heat", "next to", "due to").
    "similar sensitive close next due thanks according used allergic married related equal opposed addicted "
    "compared ";
// Words after which a noun opening a sentence is its verb's object ("Sign
// here.", "Stop teasing me.") rather than its subject.
const char* const Object_After_Imperative =
    " the a an my your his her its our their this that these those me him us them it here there now again "
    "up down out off in on away back ";
// The forms of "be" and "get" before "used to" of a state ("is used to",
// "got used to").
const char* const Be_Or_Get_Before_Used =
    " is are was were am be been being get got gets getting gotten become became not 's 're 'm ";
// Places one goes to that are also verbs ("going to work", "going to bed").
const char* const Goals_After_Going_To = " work school bed class church town market court camp ";
// The words that open the object of an infinitive after a verb of motion
// ("came to help us", "went to see the film").
const char* const Object_Of_Infinitive =
    " the a an my your his her its our their this that these those me him us them it ";
// Indefinite pronouns, the subjects of the verb after them ("if anybody
// calls").
const char* const Indefinite_Subjects =
    " anybody anyone somebody someone nobody everybody everyone nothing something everything ";
// Words that do not follow an imperative verb at the start of a sentence:
// the verbs and conjunctions after a noun subject ("Work is hard").
const char* const Not_After_Imperative =
    " is are was were am be been has have had will would can could must may might should shall do does did "
    "and or of 's to ago ";

// The interjections after which, with a comma, a command opens its clause
// ("OK, stop it.").
const char* const Calls_Before_Command = " ok okay now hey please look listen so well oh ";

// The word is a verb by its place: the first word of a statement or a
// command, or after "please", before a word that no noun subject takes
// ("Start taking notes.", "Move slowly.", "Please call me."), or after "to"
// that marks an infinitive ("time to start", "decided to move").
bool Verb_By_Place(Engine& E) {
    const long i = E.Source_Index;
    if (E.Source_Letter() != 'E') return false;
    if (!contains(E.Found_Dictionary_Line, ":3")) return false;
    const Text last = E.Source_Tokens.Get_Or(E.Source_Count, Text());
    const long c = InStr(E.Found_Dictionary_Line, ":");
    const bool verb_first = c > 0 && Mid(E.Found_Dictionary_Line, c + 1, 1) == "3";
    const Text next = E.Source_Tokens.Get_Or(i + 1, Text()) == " " ? LCase(E.Source_Tokens.Get_Or(i + 2, Text()))
                                                                   : Text();
    // An entry that leads with another class is a verb only before what a
    // verb takes ("Sign here."; "Spring arrived." has its subject, "to
    // colormap" is a noun).
    const bool object_like = !next.empty() && (in_list(next, Object_After_Imperative) || ends_with(next, "ing") ||
                                               ends_with(next, "ly"));
    // A command of one word, of an entry that leads with its verb ("Move.",
    // "Start!"; "Cool!" and "Farewell." keep their first sense).
    if (all(i == 1, E.Source_Count == 2, in_list(last, " . ! "), verb_first)) return true;
    // (So after a name called or an interjection and its comma: "Mary, close
    // the door." Mary, sulje ovi, "OK, stop it.", "Come on, play with me.")
    const bool after_call =
        InStr(E.Source_Tokens.Get_Or(i - 1, Text()), ",") > 0 &&
        any(all(i == 3, any(E.Given_Name(LCase(E.Source_Tokens.Get_Or(1, Text()))),
                            in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), Calls_Before_Command))),
            // (The look-up of the phrase "come on" has written its first word
            // over its second.)
            all(i == 5, Lower_Case_Is(E.Source_Tokens.Get_Or(1, Text()), "come"),
                in_list(LCase(E.Source_Tokens.Get_Or(3, Text())), " on come ")));
    const bool opens = i == 1 || (i == 3 && Lower_Case_Is(E.Source_Tokens.Get_Or(1, Text()), "please")) || after_call;
    if (all(opens, !next.empty(), last != "?")) {
        const bool plural_like = ends_with(next, "s") && !ends_with(next, "ss") &&
                                 !in_list(next, " us this his its yours ours theirs hers always sometimes ");
        if (all(!in_list(next, Not_After_Imperative), !plural_like, any(verb_first, object_like))) return true;
    }
    if (all(i > 2, ends_with(E.Current_Word, "s"),
            in_list(LCase(E.Source_Tokens.Get_Or(i - 2, Text())), Indefinite_Subjects)))
        return true;
    if (i > 4) {
        const Text before = LCase(E.Source_Tokens.Get_Or(i - 2, Text()));
        const Text two_back = LCase(E.Source_Tokens.Get_Or(i - 4, Text()));
        // "going to" is the intention, not the goal: the word after it is
        // the verb where its entry has one ("I am going to cook", "Are you
        // going to play?"; "going to school" keeps its noun). After another
        // verb of motion "to" marks the infinitive where an object follows
        // ("went to watch the game"; "went to work." is the goal).
        // (In a question the look-up has written "going" over its "to".)
        const bool intention = all(two_back == "going", any(before == "to", before == "going"),
                                   !in_list(E.Current_Word, Goals_After_Going_To));
        const bool motion_with_object =
            all(in_list(two_back, Motion_Before_To), verb_first, in_list(next, Object_Of_Infinitive));
        const bool infinitive_mark = any(!in_list(two_back, Motion_Before_To), motion_with_object);
        // (The look-up of "in order to" writes its "in" over the "to": "in
        // order to help" is the infinitive too.)
        const bool in_order_to = all(before == "in", two_back == "order");
        // "used to" with no form of "be" or "get" before it is a past habit,
        // whose verb follows ("My father used to smoke"; "is used to the
        // noise" keeps its noun).
        const bool habit = all(i > 6, before == "to", two_back == "used",
                               !in_list(LCase(E.Source_Tokens.Get_Or(i - 6, Text())), Be_Or_Get_Before_Used));
        if (habit && E.Source_Tokens.Get_Or(i - 1, Text()) == " ") return true;
        if (E.Source_Tokens.Get_Or(i - 1, Text()) == " " &&
            any(intention, in_order_to, all(before == "to", infinitive_mark, any(verb_first, object_like))))
            return true;
    }
    // A word in -s after "this" or "that" opening the sentence, of an entry
    // that leads with its verb, is the verb of that subject ("That means
    // no."; "This bus" and "That glass" lead with their noun).
    if (all(i == 3, verb_first, ends_with(E.Current_Word, "s"), !ends_with(E.Current_Word, "ss"),
            in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), " this that ")))
        return true;
    // The word in its base form after a plural subject without "-s" that
    // opens the sentence with its determiner, of an entry with a verb, is
    // its verb ("Many people need work", "The children sing"); a plural in
    // "-s" has a rule of its own.
    if (all(i == 5, last != "?", E.Source_Tokens.Get_Or(2, Text()) == " ", E.Source_Tokens.Get_Or(4, Text()) == " ",
            !ends_with(E.Current_Word, "s"),
            in_list(LCase(E.Source_Tokens.Get_Or(3, Text())), " people children men women "),
            in_list(LCase(E.Source_Tokens.Get_Or(1, Text())),
                    " the my your his her our their these those many some all both most few ")))
        return true;
    // The word in its base form after two names joined by "and" that open
    // the statement, or after a plural subject pronoun and "all" or "both",
    // is the verb of that subject ("Tom and Mary work together." Tom ja Mary
    // ty\xF6skentelev\xE4t yhdess\xE4, "They both smoke.").
    if (all(last != "?", !ends_with(E.Current_Word, "s"), E.Source_Tokens.Get_Or(i - 1, Text()) == " ")) {
        const Text first = E.Source_Tokens.Get_Or(1, Text());
        const Text second = E.Source_Tokens.Get_Or(5, Text());
        if (all(i == 7, E.Source_Tokens.Get_Or(2, Text()) == " ", E.Source_Tokens.Get_Or(4, Text()) == " ",
                Lower_Case_Is(E.Source_Tokens.Get_Or(3, Text()), "and"), capitalised(first), capitalised(second),
                first != "I", second != "I", !in_list(LCase(first), " the a an my your his her our their this that ")))
            return true;
        if (all(i > 4, in_list(LCase(E.Source_Tokens.Get_Or(i - 2, Text())), " all both "),
                E.Source_Tokens.Get_Or(i - 3, Text()) == " ",
                in_list(LCase(E.Source_Tokens.Get_Or(i - 4, Text())), " we they you ")))
            return true;
    }
    // A do-question with a bare noun subject ("Does school start at nine?");
    // after a determiner or a possessive the word is the subject's noun
    // ("Does your watch work?", "Does this key fit?").
    if (all(i == 5, last == "?", in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), " do does did "),
            !in_list(LCase(E.Source_Tokens.Get_Or(3, Text())),
                     " the a an my your his her its our their this that these those ")))
        return true;
    return false;
}

// Rules 1 to 7, before the word is remembered as the last one chosen for.
// A request set before the call may stand beside the one a rule sets.
Flow Opening_Rules(Engine& E) {
    bool by_place = false;
    DO(by_place = Verb_By_Place(E));
    if (by_place) {
        E.Noun_Sense_Request = 0;
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 1.
    if (WHEN(last_codes(E, "29"))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 2. Not "to" after a conditional verb ("would like to" haluaisin):
    // the word is its infinitive, last in the sentence too.
    if (WHEN(all(last_codes(E, "90"), E.Output_Index > 3))) {
        if (WHEN(all(previous_slot(E) == "to", Conditional_Verb_Slot(slot_two_back(E))))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    if (WHEN(last_codes(E, "90"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 3.
    if (WHEN(all(last_codes(E, "9001"), E.Previous_Word_Class == 5))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 4.
    if (WHEN(last_codes(E, "98"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 5.
    if (WHEN(last_codes(E, "61"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(all(last_codes(E, "95"), ends_with(E.Current_Word, "d")))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(next_word(E) == "of")) {
        noun_request(E);
        E.Verb_Sense_Request = 0;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 8 to 28.
// A headword such as "do not" or "you could not": a verb of "not" that is
// no form of "be".
bool Negated_Verb_Phrase(const Text& headword) {
    if (!ends_with(headword, " not")) return false;
    const Text before = Left(headword, Len(headword) - 4);
    const long blank = InStrRev(before, " ");
    const Text verb = blank > 0 ? Mid(before, blank + 1) : before;
    return !in_list(LCase(verb), " is are am was were be been ");
}

Flow First_Group_Rules(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 8. A proper name before the word counts as a noun.
    if (WHEN(last_codes(E, "02"))) DO(Mid_Set(E.Class_Codes, Len(E.Class_Codes) - 1, 2, "01"));
    // Rule 9.
    if (WHEN(E.Verb_Sense_Request + E.Noun_Sense_Request > 0)) return Flow::Finished;
    // Rule 10.
    if (WHEN(in_list(w, E.Preposition_Columns))) return Flow::Finished;
    // Rule 11.
    if (WHEN(in_list(w, " whether although app because since through throughout more less a an the what where "
                        "when why how already this that who ready really can could would should must will and or "
                        "also any some many much i is are was were has have had over well but under beyond amid "
                        "there while whilst which against not yet anyone anybody between anti about however across "
                        "just along before him but after until above below under tesco twitter instragram "
                        "facebook "))) {
        return Flow::Finished;
    }
    // Rule 12.
    if (WHEN(in_list(w, E.Month_And_Day_Names))) return Flow::Finished;
    // Rule 13.
    if (WHEN(contains(w, ".com"))) return Flow::Finished;
    // Rule 14.
    if (WHEN(ends_with(w, "gest"))) return Flow::Finished;
    // In a question, the word after do, does or did and its subject (a
    // pronoun, "this" or "that", a name, or a noun after an article or a
    // possessive) is the verb that the do-word carries ("How much does this
    // cost?", "What does your brother work?").
    // (The guards on Source_Index come first: a token before the sentence
    // would fault, and a faulting test holds.)
    if (E.Source_Index > 4 && WHEN(E.token(E.Source_Count) == "?")) {
        const Text subject = LCase(previous_word(E));
        bool carried = false;
        if (WHEN(all(in_list(LCase(word_two_back(E)), " do does did "),
                     any(in_list(subject, " i you he she it we they this that "), capitalised(previous_word(E))))))
            carried = true;
        else if (E.Source_Index > 6 &&
                 WHEN(all(in_list(LCase(tok(E, -6)), " do does did "),
                          in_list(LCase(word_two_back(E)), " the a an this that my your his her its our their "))))
            carried = true;
        if (carried) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // After necessity ("minun t\xE4ytyy", "meid\xE4n piti", "on pakko"), a
    // habit or leave the word is the infinitive they govern, last in the
    // sentence too.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(Infinitive_Governor(previous_slot(E)))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // After "how many" (one slot, "Montako", whose look-up wrote over the
    // token "many") the word is the noun counted.
    if (E.Output_Index > 1 && WHEN(Lower_Case_Is(previous_slot(E), "montako"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // The word after "who" inside a sentence ("the children who play") is
    // the verb of its clause.
    if (E.Source_Index > 4 && WHEN(all(Lower_Case_Is(previous_word(E), "who"), E.token(E.Source_Count) != "?"))) {
        verb_request(E);
        return Flow::Finished;
    }
    // After "make" or "help" and a person the word is the verb done ("made
    // me laugh", "help him carry"), whose -maan form the sentence rules
    // build; not after "it", whose word may be its predicate ("made it
    // clear").
    if (E.Source_Index > 4 &&
        WHEN(all(in_list(LCase(previous_word(E)), " me you him her us them "),
                 in_list(LCase(word_two_back(E)), " make makes made making help helps helped helping ")))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 15.
    if (WHEN(next_word(E) == "will")) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 16.
    if (WHEN(all(ends_with(w, "d"), E.Source_Index > 2))) {
        if (WHEN(in_list(LCase(previous_word(E)), Be_Have_Forms))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 17.
    if (WHEN(all(ends_with(w, "ing"), E.Source_Index > 2))) {
        if (WHEN(in_list(LCase(previous_word(E)), Be_Have_Forms))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 18.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(previous_word(E), E.Number_Words))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 19.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(Val(previous_word(E)) > 0)) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 20.
    if (WHEN(all(ends_with(w, "ing"), in_list(next_word(E), " a an the ")))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 21.
    if (WHEN(in_list(LCase(next_word(E)), " am is are was were has have had "))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 22.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(LCase(previous_word(E)), " a an the this many much few "))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 23. The word's own line of one sense group decides.
    {
        const long digit = Own_Line_Single_Class(E);
        if (digit >= 0 && digit < 3) {
            noun_request(E);
            return Flow::Finished;
        }
        if (digit == 3) {
            verb_request(E);
            return Flow::Finished;
        }
        if (digit == 5) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 24. A capitalised word inside the sentence.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(capitalised(current_token(E)))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 25.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(previous_word(E) == "of")) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 26.
    if (WHEN(last_codes(E, "9503"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // After a modal or "not" (a phrase in "not" too: "you do not", but not
    // "is not", which an adjective follows) the word is the verb the modal
    // governs, last in the sentence too ("she cannot sleep").
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(any(in_list(LCase(previous_word(E)), " can cannot could must might may should would not "),
                     Negated_Verb_Phrase(E.Previous_Headword)))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 27. The last word of the sentence.
    if (WHEN(E.Source_Index + 2 >= E.Source_Count)) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 28.
    if (WHEN(all(last_codes(E, "01"), E.Previous_Plural_Flag == 0, E.Plural_Flag == 0))) {
        noun_request(E);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

void Choose_Sense_By_Context(Engine& E) {
    // Step 1. A word is not examined twice in a row.
    if (E.Current_Word == E.Sense_Examined_Word) return;
    E.Sense_Examined_Word = E.Current_Word;
    // Step 2. Phrases have no choice.
    if (InStr(E.Current_Word, " ") > 0) return;
    // Steps 3 and 4. Only an entry that mixes classes has a choice.
    bool mixed = false;
    DO(mixed = Entry_Mixes_Classes(E.Found_Dictionary_Line));
    if (!mixed) return;
    // Step 5.
    if (Opening_Rules(E) == Flow::Finished) return;
    // Step 6.
    E.Sense_Choice_Word = E.Current_Word;
    // Step 7.
    if (First_Group_Rules(E) == Flow::Finished) return;
    // Step 8.
    E.Yield();
    // Step 9.
    if (E.Current_Word == E.Sense_Second_Group_Word) return;
    E.Sense_Second_Group_Word = E.Current_Word;
    // Step 10.
    if (Sense_Rules_Group_2(E) == Flow::Finished) return;
    // Step 11.
    E.Yield();
    // Steps 12 and 13.
    if (E.Verb_Form_Code > 0) return;
    if (any(E.Noun_Sense_Request > 0, E.Verb_Sense_Request > 0)) return;
    // Step 14. The verb is the default of the third group.
    E.Want_Verb_Sense = 1;
    E.Want_Noun_Sense = 0;
    // Step 15.
    Sense_Rules_Group_3(E);
}

}  // namespace kv
