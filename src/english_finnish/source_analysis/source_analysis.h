// The analysis of English source words for English-to-Finnish translation:
// the reduction of inflected and derived forms to the forms the dictionary
// holds, the irregular verbs, the look-up of a sense of a wanted class, and
// the analysis of words by their neighbours, questions, compounds, clock
// times and ages.
#pragma once

#include "engine/engine.h"

namespace kv {

// Words and short word sequences whose translation depends on their
// neighbours (rules 1 to 136). The flag ends 0 when no rule finished the word
// (a hit may still stand), 1 when the translation stands in a new slot and
// the look-up stage still runs its closing steps, 2 when the word is finished.
void Analyse_English_Word(Engine& E, long& flag);
// The current -ing form is a verb by what stands before it (rule 42c): the
// look-up's "feel like" with its person ("minun tekee mieli", "tekeek\xF6
// mielesi"), or "used to" ("used to waiting").
bool Ing_Verb_After(Engine& E);
// An -ing form whose stem ends in one vowel and one consonant (not w, x or
// y) after a consonant or the word's start came from a verb that lost its
// "e" ("hoping" hope, "riding" ride, "using" use): a verb of one syllable
// that ends so doubles the consonant ("hopping" hop), so the stem with "e"
// is looked up before the stem ("hop", "rid").
inline bool Ing_Stem_Lost_E(const Text& word) {
    const size_t n = word.size();
    if (n < 5 || word.compare(n - 3, 3, "ing") != 0) return false;
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    const char last = word[n - 4];
    const char before = word[n - 5];
    if (vowel(last) || last == 'w' || last == 'x' || last == 'y' || !vowel(before)) return false;
    return n == 5 || !vowel(word[n - 6]);
}
// A word form reduced to its dictionary form (endings and prefixes, numbers,
// street names); reports through Found_Flag and leaves Rule_Fired_Flag alone.
void Analyse_English_Form(Engine& E);
// English hyphenated and prefixed compounds; reports through Found_Flag.
void Translate_English_Compound(Engine& E);
// English questions, "and"/"or", possessive determiners and nouns and verbs
// by context: the flag becomes 1 (placed) or 2 (finished) when it acts, and
// is left as it was otherwise.
void Translate_English_Question(Engine& E, long& flag);
// The Finnish question word of "which" or "whose" that opens a question:
// "mik\xE4", "kumpi" where the question offers a choice with "or" ("Which is
// yours?" Mik\xE4 on sinun?, "Which is better, tea or coffee?" Kumpi on
// parempi ...), "kenen" ("Whose is this?"); null elsewhere, where the
// entries' relative words "joka" and "jonka" stand.
const char* Opening_Question_Word(Engine& E);
// "what" that opens a clause inside the sentence which "about" closes asks
// what is spoken or thought of, as the question does: "what" is the elative
// "mist\xE4" and the closing "about" has no word ("I don't know what he is
// talking about." En tied\xE4, mist\xE4 h\xE4n puhuu); after a verb of
// thinking "what" stays, the object in the partitive ("what you are
// thinking about" mit\xE4 ajattelet).
enum class Embedded_About { None, What, About };
Embedded_About Embedded_What_About(Engine& E);
// Function words by their place, for the look-up to place as they say (null
// or false elsewhere): "just" of "only", "vain", after a subject pronoun
// that opens its clause and before a verb in the present, or after "am",
// "is", "are" ("I just want to sleep.", "I'm just looking."; "just now",
// "I just arrived", "I was just leaving" keep "juuri"); "too" that closes
// its clause, "my\xF6s" ("I like it too."); "so" after a comma or opening
// the sentence before the subject of a clause, "joten" ("It rained, so we
// stayed in."; before a subject pronoun and a modal "jotta", "..., so I can
// sleep."; "so much", "so do I" keep theirs).
const char* Just_Of_Only(Engine& E);
const char* Too_Of_Also(Engine& E);
const char* So_Of_Consequence(Engine& E);
// "before", "after", "until" and "since" before a clause (its subject
// pronoun or a name and its verb) are the conjunctions "ennen kuin", "sen
// j\xE4lkeen kun", "kunnes" ("ennen kuin" under a negation) and, after a
// perfect, "siit\xE4 l\xE4htien kun"; "before" that closes its clause is
// "aiemmin"; null elsewhere, where the prepositions stand.
const char* Conjunction_Of_Time(Engine& E);
// "around" before a number is the approximate "noin" ("around seven",
// "around 20 euros"); null elsewhere ("around the lake").
const char* Around_A_Number(Engine& E);
// "over", "out", "away" and "around" after a form of "be" closing its
// clause are "ohi", "poissa" and "paikalla" ("The film is over.", "She is
// away."; "over" also closing a question that opens with "be", "Is it
// over?"); null elsewhere.
const char* Particle_After_Be(Engine& E);
// "like this" and "like that" closing a clause after an object pronoun or a
// verb are the manner "n\xE4in" and "noin" ("Do it like this." Tee se n\xE4in,
// "Don't talk like that."), not the verb "pit\xE4\xE4"; the look-up places
// the word for both.
const char* Like_This_Or_That(Engine& E);
// The verb just placed under an -ing form after a form of "be" and an
// adverb: "be" has no word; in the present (`present`: "am", "is", "are")
// after "I", "you", "we" or "they" it has no slot, and
// the adverb and the verb stand as after a subject with no "be" ("We are
// still hoping" as "We still hope", Toivomme viel\xE4), where the verb
// takes its subject's person.
void Adverb_After_Progressive_Verb(Engine& E, bool present);
// The word after a subject pronoun that opens its clause and an adverb
// ("I just want", "We really need", "They still live") is its verb, in its
// base form: the look-up takes the verb's sense where the entry has one.
bool Verb_After_Pronoun_And_Adverb(Engine& E);
// The current word follows an adverb that opens a command ("just",
// "always", "now", "then" ...) and is written small, in a form that may be
// the verb's base form, with no question mark closing the sentence: it
// stands where the opening verb of a command stands ("Always lock the
// door." Lukitse aina ovi, "Now go home." Mene nyt kotiin).
bool English_Command_Opened_By_Adverb(Engine& E);
// Clock times with "am"/"pm", day ordinals, digit pairs and ages.
void Translate_Time_And_Age(Engine& E);

// The ending reducers: past forms in "ed" (and "over", irregular forms),
// plurals, comparatives and superlatives, -ing forms.
void Reduce_Ed_Form(Engine& E);
void Reduce_Plural_Form(Engine& E);
void Reduce_Er_Est_Form(Engine& E);
void Reduce_Ing_Form(Engine& E);

// Current_Word, an irregular past or past participle, becomes its base form
// with Verb_Form_Code 1 or 2, and result 1; nothing changes otherwise.
void Find_Irregular_Verb(Engine& E, long& result);
// Looks Current_Word up and keeps a sense of the marker's class (":1" noun,
// ":3" verb, ":5" adjective), switching to it when the look-up chose another.
void Look_Up_With_Class(Engine& E, Text& marker);
// A word in "ed" reduced to its base verb and looked up as a verb.
void Reduce_English_Word(Engine& E);

// A row of data/lexicon/word-senses.tsv: the English verb or adjective, what
// follows it (blank-delimited, with blanks at both ends) and its Finnish.
struct Word_Sense_Row {
    const char* verb;
    const char* follows;
    const char* finnish;
};
extern const Word_Sense_Row Word_Sense_Rows[];
extern const long Word_Sense_Row_Count;

// The Finnish verb or adjective of the current slot, one the dictionary gave
// an English word of the sense rows, becomes the one that the first row that
// holds for its neighbours names: what follows it ("save money"
// s\xE4\xE4st\xE4\xE4, "save a life" pelastaa, "start the car" k\xE4ynnist\xE4\xE4), or the
// subject or word before it ("the exam is hard" vaikea, "turn right"
// oikealle); nothing changes otherwise.
void Choose_Sense_By_What_Follows(Engine& E);

namespace english_analysis {

// The word follows a plural noun that opens the sentence, bare ("Dogs
// ...") or after a determiner and at most one adjective ("The big dogs
// ..."): a word in its base form there is the verb of that subject.
bool Plural_Subject_Opens_Sentence(Engine& E);
// An -ing form by its place, before the look-up gives it a noun headword of
// its own; false (nothing placed) elsewhere. Before its object and the verb
// of the sentence that it opens, the verbal noun, the subject ("Learning
// languages takes time." Kielten oppiminen vie aikaa), placed with the mark
// "vs" for the sentence rules, which put the object before it in the
// genitive, and the class 88, which no rule takes for the genitive of a
// noun after it; after a place adverb that closes its clause, the manner,
// in the second infinitive's instructive ("came home crying" tuli kotiin
// itkien).
bool Ing_Form_By_Its_Place(Engine& E);
// "are" before a past participle stays as it is, as "is" does, so that the
// sentence rules make the two the present passive ("The cars are made in
// Japan." Autot tehd\xE4\xE4n Japanissa, as "The car is made"), where the
// dictionary's "ovat" took the participle for a perfect ("ovat tehneet");
// false (nothing placed) elsewhere.
bool Are_Before_Participle(Engine& E);

}  // namespace english_analysis

}  // namespace kv
