// The procedures that the stages of the Finnish-to-English rule chain share:
// finishing a slot, articles, possessives, "which has" clauses, coordination,
// modifier and degree words, postpositions, verbs of appearance and the
// clause restructuring. Each works on the current word in slot Output_Index;
// those with a flag argument store 1 (or 2) in it when they have finished the
// word, and never clear it.
#pragma once

#include <vector>

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace kv {

// The hours of the clock in the ablative (at what time) with their English:
// "kymmenelt\xE4" at ten.
inline constexpr std::string_view Hour_Ablatives[][2] = {
    {"yhdelt\xE4", "one"},       {"kahdelta", "two"},        {"kolmelta", "three"},
    {"nelj\xE4lt\xE4", "four"},    {"viidelt\xE4", "five"},     {"kuudelta", "six"},
    {"seitsem\xE4lt\xE4", "seven"}, {"kahdeksalta", "eight"},  {"yhdeks\xE4lt\xE4", "nine"},
    {"kymmenelt\xE4", "ten"},     {"yhdelt\xE4toista", "eleven"}, {"kahdeltatoista", "twelve"},
};

// The capitals of the source word carried over to slot(p), the pending
// preposition dropped when the slot begins with it, month and day names
// capitalised, and the plural made after a numeral or when Plural_Flag is set.
// Never appends a code, writes a mark or moves p or j.
void Finish_Word_Case(Engine& E);

// The article for a word or phrase: "", " " (written with a capital), "a",
// "an" or "the". May empty Headword and extend Article_Given_Nouns.
void Article_For_Word(Engine& E, Text word, Text& article);
// The article for the noun in slot n (p or p-2). A noun pair "X ja Y" or
// "X tai Y" after the current word is merged into slot(p) on the way.
void Article_For_Slot(Engine& E, long n, Text& article);
// The article of a singular noun in slot n that is the whole object of a verb:
// "the" for a thing known without a mention, else "a" or "an"; "" for a mass
// noun, a name, a number or a phrase led by a determiner.
void Object_Article(Engine& E, long n, Text& article);
// An English noun of one lower-case word that counts one thing: no mass
// noun, no noun of a thing in general ("life", "time"), no plural.
bool Countable_Singular_Noun(std::string_view noun);
// A Finnish plural in the partitive, by its ending ("omenoita", "kivi\xE4",
// "taloja"): a number of things with no bound, which takes no "the".
bool Plural_Partitive(std::string_view finnish);
// An English noun of a person, one or more (a relative, a friend, an
// occupation one visits): "at" and the person is "at the person's" place.
bool Visited_Person_Noun(std::string_view noun);
// A word of a noun phrase in lower case; before the noun, a people's or a
// language's adjective with its capital ("French", "Canadian").
bool Phrase_Word_In_Lower_Case(std::string_view w, bool before_noun);
// "a" or "an" for the English word that follows.
Text Indefinite_Article(std::string_view word);
// A statement or question that closes with the accusative of a singular
// countable noun after a modal or conditional verb in one slot ("i would
// like", "would you like"): "a" or "an" before it.
void Modal_Object_Article(Engine& E, long closing);
// The pronoun of the possessive suffix of a Finnish noun ("veljesi": "your");
// "" for none, for "-nsa" and for a headword that ends so ("lapsi").
Text Subject_Suffix_Pronoun(Engine& E, const Text& finnish);
// The noun in `s` is a place in a house or a town ("kitchen", "bank") and the
// pending word a preposition of place: the place takes "the".
bool Known_Place(const Engine& E, std::string_view s);

// The Finnish present of the current verb is an action going on (an English
// progressive): false for a verb of a state ("asua", "tiet\xE4\xE4",
// "tarvita") or a sentence of a habit ("aina", "usein", "joka p\xE4iv\xE4"),
// which take the simple present.
bool Action_Going_On(const Engine& E);
// The verb in slot(p) in the third person singular of the simple present
// ("live in" -> "lives in", "study" -> "studies"); a phrase led by a form of
// "be" or a modal stays as it is.
void Make_Simple_Present(Engine& E);

// A leading "a", "an", "the" (or capitalised) removed from slot(n).
void Strip_Article(Engine& E, long n);
// A third-person possessive inside slot(p) made to agree with Possessor_Pronoun.
void Fix_Possessive(Engine& E);

// "to have" possession phrases as "which has" clauses, prepositional phrase
// swaps and English possessive phrases.
void Which_Has_Clause(Engine& E, long& flag);

// The current word joined with the word after "ja" or "tai".
void Join_And_Or(Engine& E);

// A preposition-led slot joined with the modifiers, numerals, genitives and
// possessives before it.
void Modifier_Rules(Engine& E, long& flag);

// Comparison, degree words, "to be" phrases and compound numerals; writes
// Rule_Fired_Flag itself.
void Degree_Rules(Engine& E);

// A Finnish postposition after a genitive recognised (Word_Class 81) and
// given its English phrase. Sets no flag: the caller goes on.
void Translate_Postposition(Engine& E);
// A postposition that the stages left after its noun, in the case it
// governs, on a finished sentence: its preposition before the noun ("a wall
// against" of "sein\xE4\xE4 vasten" as "against the wall", "to Monday until" of
// "maanantaihin asti" as "until Monday", "its through" of "sen l\xE4pi" as
// "through it").
void Postposition_After_Its_Case(Engine& E, long closing);
// The illative or allative after a verb of putting or throwing and its object
// on a finished sentence: "in", "into" or "on" ("put the keys in the box").
void Place_Of_Putting(Engine& E, long closing);
// The English after a postposition's preposition for the genitive of a
// quantifying or indefinite pronoun ("kaikkien": "everyone"), or "".
std::string_view Pronoun_Genitive_Object(std::string_view token);

// A conditional verb inside a "jos" clause in the English of an if-clause:
// "if I would have known" as "if I had known", "if I would be you" as "if I
// were you", "if he would study" as "if he studied"; the main clause keeps
// "would".
void Conditional_In_If_Clause(Engine& E, long closing);
// The simple past of an English verb in its plain form ("go": "went",
// "study": "studied"; "be": "was").
Text English_Past_Of(Engine& E, const Text& base);
// The third person singular of an English verb in its plain form ("want":
// "wants", "try": "tries", "go": "goes"; "be": "is", "have": "has").
Text English_Third_Person_Of(const Text& base);

// Verbs of appearance with an ablative or participle complement as "look",
// "seem" and "appear". Sets no flag and never moves p or j.
void Translate_Appearance_Verb(Engine& E);
// Its rule 15 alone, for a caller that finishes the word before it: the
// participle clause of a verb of saying, thinking or the senses in the
// current slot ("to be wanting" after "said": "he wanted"). True when the
// clause was made; sets no flag and never moves p or j.
bool Make_Participle_Clause(Engine& E);

// The auxiliary that a subject pronoun of a verb's person ending takes in a
// question opened by a question word right before the verb ("Where do you
// live?", "Why did you leave?"): "do ", "does " or, for a past verb, "did ";
// empty when the sentence is no such question or the pending word is no
// subject pronoun.
Text Question_Word_Auxiliary(Engine& E, const Text& pronoun, bool past);
// English question order on a finished question whose slots 1 .. closing - 1
// are words apart by blanks: "Do live he here?" as "Does he live here?",
// "Where you live?" as "Where do you live?", "Why you did not come?" as "Why
// didn't you come?", "Whose this book is?" as "Whose book is this?". True
// when a slot was rewritten.
bool Question_Order(Engine& E, long closing);

// The plain verb of an English past participle ("seen": "see", "answered":
// "answer"); "" when there is none.
Text Base_Verb_Of_English_Participle(Engine& E, const Text& participle);
// "the" before a singular common noun that opens a statement as its
// subject.
void Subject_Article(Engine& E, long closing);
// "a" or "an" before a singular countable object in the accusative of a
// question, as in a statement: "Did you buy new car?" as "Did you buy a new
// car?".
void Question_Object_Article(Engine& E, long closing);
// "a" of a quantity: "hundred people" as "a hundred people", "three cups in
// day" as "three cups a day", "one year ago" as "a year ago".
void Quantity_Articles(Engine& E, long closing);
// The allative of the one a thing is for, after a verb of making or getting,
// an adjective of judgement or "be": "I bought a gift to my mother" as "...
// for my mother", "This package is to you" as "This package is for you".
void Receiver_For(Engine& E, long closing);
// One negation with the negative-polarity words on a finished statement:
// "He never to lie" as "He never lies", "Anyone people do not know" as
// "Nobody knows", "No either come" as "Neither came", "to where" of
// "miss\xE4\xE4n" as "anywhere". True when a slot was rewritten.
bool Negative_Polarity(Engine& E, long closing);
// "viel\xE4" in a one-clause negated sentence: "yet", last in the clause: "I
// have not read it still" as "I have not read it yet".
void Yet_Under_Negation(Engine& E, long closing);
// "koskaan" in a clause with no negation verb (a question, a clause after
// "jonka", "jos" or "ett\xE4") is "ever": "Has anyone never seen it?" as
// "Has anyone ever seen it?".
void Ever_Without_Negation(Engine& E, long closing);
// The first person plural passive opening a statement, which the rules
// wrote as an infinitive: "To go home" as "Let's go home", "No to go" as
// "Let's not go". True when slot 1 was rewritten.
bool Lets_Passive(Engine& E, long closing);
// The statement opens with the passive of a verb of saying, believing or
// knowing ("Sanotaan", "Uskotaan", "Sanottiin") and "ett\xE4" or a genitive
// and its participle after it: it reports and is no "let's".
bool Reporting_Passive_Opening(Engine& E);
// A statement's present verb in a clause with a time to come ("tomorrow",
// "next week", "later", "soon") takes "will": "Autan sinua huomenna." I
// will help you tomorrow; "En tule huomenna." I will not come tomorrow. Not
// in a clause that "when", "if" or "until" opens, which keeps the present.
void Future_Of_Time_Word(Engine& E, long closing);
// A present statement with "nyt" or "parhaillaan", a pronoun subject and a
// verb of an action: the English progressive ("I am eating now").
void Progressive_Of_Now(Engine& E, long closing);
// The comma that Finnish writes before every clause, dropped where English
// writes none: before "that", a question word or "when", "if", "because"
// ("Tied\xE4n, ett\xE4 h\xE4n tulee." I know that he is coming), and round a
// relative clause before its verb ("The man who lives next door is a
// painter"). Only as many as the source has commas before the Finnish word.
void Clause_Comma(Engine& E, long closing);
// A manner adverb between the verb and the object that ends a one-clause
// sentence goes after the object ("Puhun huonosti ranskaa." I speak French
// badly; "H\xE4n soittaa hyvin pianoa." He plays the piano well).
void Manner_Adverb_After_Object(Engine& E, long closing);
// A word of slot `slot` taken out of it and set after the clause's last word
// before the closing mark (the time word "Tulen huomenna kotiin": I will come
// home tomorrow; a manner adverb after its object).
void Word_To_Clause_End(Engine& E, long slot, const Text& word, long closing);
// "tehd\xE4" is "do" unless what is made is a thing that English makes ("a
// mistake", "dinner", "a decision") or the verb makes someone something
// ("make me happy"): "Mit\xE4 sin\xE4 teet?" What are you doing?, "Tee se itse."
// Do it yourself. As many forms of "make" as the source has of "tehd\xE4".
void Do_Of_Tehda(Engine& E, long closing);

// The slot is an inverted modal question, "can I", "may I" or "could you", or
// a subject and "should" or "must" ("i should"), or "let" and its person
// ("let me"), after which an infinitive stays plain.
bool Inverted_Modal_Question(const Text& slot);

// The slot before an adverb ends in a negated or modal auxiliary and the
// adverb is one of frequency or degree, or the adverb slot ends in "no
// longer": the verb after the adverb stays plain ("en aina tied\xE4": i do
// not always know, "en en\xE4\xE4 muista": i no longer remember).
bool Plain_Verb_After_Adverb(std::string_view before, std::string_view adverb);
// One adverb that English places after "do not": "always", "often", "really".
bool Adverb_After_Negation(std::string_view adverb);
// The word is the plural imperative in -kaa or -k\xE4\xE4 of its verb, not the
// infinitive that some verbs spell so ("jakaa").
bool Plural_Imperative(const Engine& E);

// The last two to five output words rebuilt into English clause order.
void Restructure_Clause(Engine& E, long& flag);

// The values of the current word that a look-ahead of the next word changes:
// taken before it and put back after it, so that a rejected (or merged)
// look-ahead leaves the current word as it was.
struct Current_Word_Copy {
    long Output_Index = 0;
    long Word_Class = 0;
    long Plural_Flag = 0;
    long Previous_Plural_Flag = 0;
    long Genitive = 0;
    long Verb_Form_Code = 0;
    long Found_Flag = 0;
    Text Pending_Word;
    Text Current_Word;
    Text Headword;
    Text Class_Codes;

    static Current_Word_Copy Take(Engine& E);
    void Put_Back(Engine& E) const;
};

namespace shared {
// The text has no lower-case letter: UCase(s) == s, tested byte by byte
// without making the upper-case text (no byte below "a" has an upper case
// of its own).
inline bool no_lower(std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && Upper_Byte(b) != b) return false;
    }
    return true;
}
// The character is not a lower-case letter: it equals its upper-case form
// (capitals, digits, signs and the empty text).
inline bool not_lower(std::string_view c) { return no_lower(c); }
// The first character of s (empty for an empty s).
inline Text first_char(std::string_view s) { return Text(s.substr(0, s.empty() ? 0 : 1)); }
inline Text last_char(std::string_view s) { return s.empty() ? Text() : Text(s.substr(s.size() - 1)); }
// The first character replaced by its upper-case form.
inline Text capitalise(std::string_view s) {
    Text t(s);
    if (!t.empty()) t[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(t[0])));
    return t;
}
// The text before the first blank, `none` when there is no blank.
inline Text first_word(std::string_view s, std::string_view none = "") {
    const long b = InStr(s, " ");
    return b > 0 ? Left(s, b - 1) : Text(none);
}
inline bool contains(std::string_view s, std::string_view t) { return Find_Text(s, t, 0) != std::string_view::npos; }
// The words of a text, the blanks between them (however many) left out.
inline std::vector<Text> Words_Of(std::string_view text) {
    std::vector<Text> words;
    size_t from = 0;
    while (from < text.size()) {
        size_t blank = text.find(' ', from);
        if (blank == std::string_view::npos) blank = text.size();
        if (blank > from) words.emplace_back(text.substr(from, blank - from));
        from = blank + 1;
    }
    return words;
}
// The last n codes removed from Class_Codes.
inline void cut_codes(Engine& E, long n) {
    const long keep = Len(E.Class_Codes) - 2 * n;
    E.Class_Codes.resize(static_cast<size_t>(keep < 0 ? 0 : keep));
}
// n characters of Word_Marks from position k made blank (only inside it).
void blank_marks(Engine& E, long k, long n);
}  // namespace shared

}  // namespace kv
