// The English-to-Finnish sentence pass: the steps of its passes, in files of
// consecutive passes, and the runtime pieces that every pass uses.
//
// Positions p are odd character positions of Class_Codes and Word_Marks (the
// code and the mark of slot p). Every statement of a pass runs with errors
// ignored (DO) and every test counts as held when it faults (WHEN): a slot
// index below 0 or a code position below 1 faults, so a rule that reads
// before the first word fires, while its writes there do nothing.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/engine.h"
#include "english_finnish/finnish_word_forms.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

// The case ending that renders the English preposition in slot
// `preposition_slot` on `noun` (an output slot, which the form builder may
// rewrite): `ending` gets the ending, `form` what replaces the last
// Case_Form_Cut letters of the noun (its stem row with the ending).
// `noun_slot` is the index of the noun's slot: the choices that depend on the
// noun's neighbours look there.
void Case_Ending_For_Preposition(Engine& E, Text& noun, Text& ending, long preposition_slot, Text& form,
                                 long noun_slot);

// A noun of a surface or an open place (p\xF6yt\xE4, lattia, asema, tori), whose
// "from" and "to" are the external cases.
bool Surface_Noun(const Text& noun);
// A noun of a place, a building, a vehicle, a container, a machine or a text
// (kaupunki, talo, auto, pullo, tiedosto), whose "has" is the inessive:
// "Kaupungissa on puisto".
bool Inessive_Possessor_Noun(const Text& noun);

namespace sentence_pass {
// A valency frame: the case that a Finnish verb or adjective gives the noun
// after an English preposition ("kiinnostunut" with "in": the elative),
// compiled in from data/lexicon/valency.tsv.
struct Valency_Frame {
    const char* head;         // the dictionary form
    const char* stems;        // ",puhu,": the beginnings of a verb's forms; "" for an adjective
    const char* preposition;  // the English preposition
    const char* case_name;    // "elative", "inessive", "adessive", "ablative", "allative", "illative"
};
extern const Valency_Frame Valency_Frames[];
extern const long Valency_Frame_Count;
// The ending that the verb's own-object frame of `kind` gives its object
// ("object", "person" or "receiver"): "" the partitive, "sta" the elative,
// "lle" the allative, "lta" the ablative, "un" the illative (of a
// pronoun: "minuun"); null when the verb (its dictionary form) has none.
const char* Object_Frame_Ending(const Text& verb, std::string_view kind);
// The ending that every preposition frame of the verb gives its noun (as
// Object_Frame_Ending writes it: "un" the illative of "uskoa" for "believe
// in"); null when it has none or they differ.
const char* Taken_Preposition_Ending(const Text& verb);
// A phrase of the look-up took the word after its verb with it: the source
// holds that verb's word a second time in its place, after a subject
// pronoun ("I believe believe ghosts" of "I believe in ghosts").
bool Preposition_Taken_By_Phrase(Engine& E);
// The case that the verb form `form` ("soittanut", "kysyi") gives a pronoun
// object by the frames "object" and "person" that name the beginnings of
// its forms; empty when none does.
Text Governed_Pronoun_Case_Of_Form(const Text& form);
// The case that the word before the preposition in slot `a` gives the noun
// after it ("very interested in music": "elative"; "believes in luck":
// "illative"); empty when no frame holds.
Text Governed_Preposition_Case(Engine& E, long a);
// The case that a frame of the word `word` (a dictionary form, a verb's
// form or an adjective) gives the noun after `preposition`; empty when none.
Text Frame_Case_Of(const Text& word, std::string_view preposition);

// The English reflexive pronoun `english` ("myself" ... "themselves"), as
// the look-up leaves it, "itse", in the case of `column` with its person's
// suffix: 0 partitive, 1 elative, 2 allative, 3 ablative, 4 illative, 5
// inessive, 6 adessive, 7 the accusative ("itse\xE4ni", "itsest\xE4\xE4n",
// "itsellesi", "itsens\xE4"); empty for another word.
Text Reflexive_In_Case(const Text& english, long column);
// The source token of the reflexive pronoun that the look-up made the
// "itse" of slot q: the token of the same number, or, where an article the
// look-up absorbed parts the slots from the tokens ("The boy talked to
// himself"), the first reflexive pronoun at most two words after it; 0 if
// none.
long Reflexive_Token(Engine& E, long q);

// The demonstrative pronoun `word` that opens a noun group ("t\xE4m\xE4",
// "n\xE4m\xE4", "tuo", "nuo", "se", "ne") in the case that `ending` names as
// Object_Frame_Ending writes it ("" the partitive, "sta" ..., "un" the
// illative; in either vowel harmony): "t\xE4t\xE4", "n\xE4ist\xE4", "tuohon";
// empty for another word or ending.
Text Demonstrative_In_Case(const Text& word, const Text& ending);

// A noun of a person ("is\xE4", "opettaja", "yst\xE4v\xE4ni"), the slot's last
// word: the "person" frames of the verbs give it their case ("kysyi
// is\xE4lt\xE4\xE4n", "vastasi opettajalle").
bool Person_Noun(const Text& noun);
// A given name of a person ("Tom", "Maria"), in the form the look-up gives it.
bool Person_Name(const Text& noun);
// Slot q is a person's name: a listed given name, or one word with a
// capital and small letters that the source has as written, not as its
// first word ("Kate", "Pekka").
bool Name_Slot(Engine& E, long q);
// The person after a verb at q (the pass's last slot `end`) with the
// postposition `post` ("kanssa", "luona"): a personal pronoun its own form of
// the postposition ("kanssani", "h\xE4nen luonaan"), or a noun group up to
// two modifiers long (of a person or a name only, where `person_only`) in the
// genitive with `post` after its noun ("Maryn kanssa", "opettajan luona").
// False, nothing changed, where no such group stands there.
bool Person_With_Postposition(Engine& E, long q, long end, const char* post, bool person_only);
// The genitive of the person noun at n less its "n", with the possessive
// suffix `suffix` (in the singular on the stem of the suffix: "poikansa",
// "vanhempiensa"); empty where the noun has no such genitive.
Text Owned_Genitive(Engine& E, long n, const Text& suffix);
// The noun group that ends at slot `noun` is the receiver right after a verb
// of giving or telling ("antoi veljelleen kirjan", "n\xE4ytti Marille kuvan"):
// its noun is a person or a name, the words before it a possessive pronoun
// and modifiers, and the slot before them such a verb. The slot of the verb,
// 0 when it is not.
long Receiver_Group_Verb(Engine& E, long noun);

// A possessive pronoun at q and the noun after it that carries its suffix
// ("minun is\xE4ni", "h\xE4nen tytt\xE4rens\xE4") take the local case `case_name`
// (elative, inessive, adessive, ablative, allative): the noun
// "is\xE4lt\xE4ni", "tytt\xE4rest\xE4\xE4n", the pronoun goes. False when they are not
// such a pair or the case is another.
bool Possessed_Noun_Case(Engine& E, long q, const Text& case_name);

// A verb of motion, in its dictionary form or with its person ending ("menn\xE4",
// "tulevat", "l\xE4hdet").
bool Motion_Verb(const Text& verb);

// The code pattern `codes` stands at p (shorter near the end: no match).
// (Read in place, as Mid reads it: a start below 1 faults, one past the end
// reads nothing, a run near the end what there is.)
inline bool Run_At(const Text& text, long p, std::string_view run) {
    if (p < 1) return Mid(text, p, Len(run)) == run;
    const size_t from = static_cast<size_t>(p) - 1;
    if (from >= text.size()) return run.empty();
    return std::string_view(text).substr(from, run.size()) == run;
}
inline bool codes_at(const Engine& E, long p, std::string_view codes) { return Run_At(E.Class_Codes, p, codes); }
// The run of marks `marks` stands at p.
inline bool marks_at(const Engine& E, long p, std::string_view marks) { return Run_At(E.Word_Marks, p, marks); }
// Overwrites codes (marks) from p; never lengthens the string, and writes
// nothing when p is past its end.
void write_codes(Engine& E, long p, std::string_view codes);
void write_marks(Engine& E, long p, std::string_view marks);
// The first position of `codes` at a code position from `from` on; 0 when none.
inline long find_codes(const Engine& E, std::string_view codes, long from = 1) {
    return find_code(E.Class_Codes, codes, from);
}
// Replaces every occurrence of `from` that stands at a code position by `to`
// (of the same length), left to right.
void replace_codes(Text& codes, std::string_view from, std::string_view to);

// Slot q is empty and its code "88".
void absorb(Engine& E, long q);
// Slot q goes: the slots after it move up two places, with their codes and
// marks, and an empty slot coded "88" is the last, so that the words around
// it stand side by side for the later rules.
void remove_slot(Engine& E, long q);
// Whether the Finnish word takes no case or number ending: an adverb
// ("eniten", "miten", "nopeasti", "oikeastaan", "saatavilla", "erill\xE4\xE4n"),
// a conjunction or a particle ("kun", "sitten"). Such a word keeps its form
// wherever a rule gives its slot the case of a noun.
bool Takes_No_Endings(std::string_view word);
// Builds the forms of slot q (kind Nominal_Word or Verb_Word).
void build(Engine& E, long kind, long q);
// Form `row` of slot q: the slot less its last Case_Form_Cut characters and
// the row; faults when the cut is longer than the slot.
Text form(Engine& E, long q, long row);
// Slot q becomes form `row` followed by `ending`; when the form cannot be
// built, or the slot holds a word that takes no endings, the slot keeps its
// text.
void take_form(Engine& E, long q, long row, const Text& ending = Text());
// The same followed by Slot_Tail; when the form cannot be built the slot
// keeps its text and gets Slot_Tail back, so the words split off stay.
void take_form_with_tail(Engine& E, long q, long row, const Text& ending = Text());
// Cuts slot q at its first blank: Slot_Tail gets the blank and the rest.
void split_first_blank(Engine& E, long q);
// The text of slot q, lower-cased, stands in the blank-delimited list.
inline bool lower_in(Engine& E, long q, std::string_view list) { return Lower_In_Text_List(E.slot(q), list); }
// The same in a literal word list, whose set turns most words away without a
// search (a literal written in the call keeps the plain search above).
template <class L>
    requires std::same_as<L, Literal_Words>
inline bool lower_in(Engine& E, long q, const L& list) {
    return Lower_In_List(E.slot(q), list);
}
// The last character of a text ("" when empty).
inline Text last_char(std::string_view s) { return Right(s, 1); }
// Bound of a pass: the length of Class_Codes when the pass starts.
inline long pass_end(const Engine& E) { return Len(E.Class_Codes); }

// A case ending ("ssa", "lla" ...) on `word` takes the word's vowel
// harmony: the last of its vowels a, o, u, ä, ö, y decides, and a word with
// only e and i takes the front vowels ("talossa", "kylässä", "tiessä",
// "yliopistossa").
void Front_Vowel_Ending(const Text& word, Text& ending);
// Before the essive ending "na" or "n\xE4" on stem row r (5 singular, 6
// plural): the stem in its strong grade, which the illative of row r + 3
// shows ("merkkiin": "merkki-", "muusikkoon": "muusikko-", "huoneeseen":
// "huonee-", "merkkeihin": "merkkei-"), where the stem rows may have the
// weak one ("merki-", "muusiko-").
void Essive_On_Strong_Stem(Engine& E, long r, const Text& ending);

// The English sentence holds a progressive ("is reading", "were playing";
// not "going to"): the Finnish verb is then unfinished, and its object is
// the partial one, in the partitive ("lukee kirjett\xE4").
bool Progressive_Sentence(Engine& E);
// Whether a source word, from token `from` on, is one of `words` (in lower
// case): the test the sentence rules make before they look at the slots.
bool Source_Word_In(Engine& E, const Literal_Words& words, long from = 1);
// Whether the source sentence holds "not", "cannot" or "never", or the
// output a form of the negation verb.
// A slot (in lower case) whose first word is a negation verb, or whose
// second is one after the pronoun that a phrase of the look-up holds ("he
// eiv\xE4t voi").
bool Slot_Holds_Negation(const Text& slot);
bool Negated_Sentence(Engine& E);
// The sentence is negated and no conjunction after its negation verb opens
// the clause of slot q ("En usko, ett\xE4 h\xE4n n\xE4ki auton").
bool Negated_Before_In_Clause(Engine& E, long q);
// The English mass nouns and their Finnish nouns, "*english#finnish*...",
// compiled in from data/lexicon/mass-nouns.tsv.
extern const char Mass_Nouns[];
// Slot q holds the Finnish noun of an English mass noun that stands in the
// source with no article, determiner or possessive before it ("drinks tea").
bool Bare_Mass_Noun(Engine& E, long q);
// A slot that ends in a verbal noun in -minen (or its genitive -misen): a
// vowel stands before the ending ("lukeminen", "uiminen"); "ihminen" is none.
bool Verbal_Noun(const Text& slot);
// The last word of slot q is one of the mass nouns' Finnish words.
bool Mass_Noun_Slot(Engine& E, long q);
// Row of the object's form in slot q: the genitive singular (1) or, in a
// progressive or negated sentence or for a bare mass noun, the partitive
// singular (7); in the plural the partitive (4).
long Object_Row(Engine& E, long q, bool plural);
// The words from slot `from` to the noun at `noun` in the form of row
// `row`, each coded "88" with its mark cleared.
void Put_Group_In_Row(Engine& E, long from, long noun, long row);
// The same in the object's form (Object_Row of the noun).
void Put_Object_Case(Engine& E, long from, long noun);

// Pending_Suffix becomes the present-passive ending chosen by the passive
// participle (row 3 of the verb's table) and the passive past (row 6), and
// takes the place of every "tiin" of row 6. When the rows give none (a verb
// not in the tables), row 6 and Pending_Suffix stay as they are.
void Passive_Present_Of_Row_6(Engine& E);

// Slot q, a verb in its dictionary form (its other words split off into
// Slot_Tail), becomes its third person singular present followed by
// Slot_Tail: "antaa" stays, "puhua" becomes "puhuu", and other verbs take
// their present stem with a short final vowel doubled ("haluaa", "menee";
// "voi", "saa"). The forms are built only for that last kind; when a form
// cannot be built the slot keeps its text and gets Slot_Tail back.
void take_third_person(Engine& E, long q);

// The stem that takes the ending of the first or second person ("n", "t",
// "mme") from the present stem that the builder gave `verb`: a stem in the
// strong grade (the dictionary form less its last letter) takes the weak
// grade (otta, ota; luke, lue; pit\xE4, pid\xE4); any other stem stays.
Text Person_Stem(const Text& verb, const Text& stem);
// The present stem before the third person plural ending "vat" or "v\xE4t",
// in the strong grade (tiet\xE4, otta, luke, n\xE4ke); any other stem stays.
Text Third_Plural_Stem(const Text& verb, const Text& stem);
// Row 1 of slot q's verb, its forms built from `verb` (its dictionary form),
// becomes the stem of the third person plural.
void Third_Plural_Row(Engine& E, long q, const Text& verb);
// The past stem before the first and second persons, in the weak grade.
Text Past_Person_Stem(const Text& verb, const Text& stem);
// The stem of the -ma and -minen forms of the verb in slot v (its dictionary
// form, the other words split off), in the strong grade ("sulke", "l\xE4hte",
// "sy\xF6"), and the vowel of its endings; empty when no stem is found.
Text Ma_Form_Stem(Engine& E, long v, Text& vowel);
// The stem of slot q's noun, its forms built, before a possessive suffix in
// the nominative: the strong grade, the illative less its ending ("laukku",
// "k\xE4te", "huonee", "maa"); empty for a noun used in the plural only or
// without an illative.
Text Possessive_Stem(Engine& E, long q);

// Rule 13c: one opening word, a comma and an unmarked verb (not in -s),
// outside a question: the word calls someone and the verb opens a command
// ("Lapset, kuunnelkaa", "Hei, katso").
bool Command_After_Called(Engine& E);
// Rule 13d: an opening adverb of a command ("just", "always", "now",
// "then" ...) and an unmarked verb, outside a question ("Always lock the
// door.", "Now go home.").
constexpr const char* Command_Opening_Adverbs = " just always simply now then quickly slowly carefully ";
bool Command_After_Adverb(Engine& E);

// The passes and the rules that stand between them, in their order.
// An opening "there is" (are, was, were): "on" or "oli" in the singular,
// "ei ole" or "ei ollut" for "there is no"; a plural subject without a
// numeral, a mass noun and a negated subject take the partitive ("on
// tuoleja", "ei ole maitoa"). "Is there" (are, was, were) in a question:
// "onko" or "oliko" with the subject in the partitive. The slot where its
// place phrase begins is kept for Existential_Place_First.
void Existential_There_Rule(Engine& E);
// At the end of the pass the place phrase of an opening "there is" comes
// first ("Huoneessa on viisi tuolia."), in a question after the verb ("Onko
// j\xE4\xE4kaapissa maitoa?").
void Existential_Place_First(Engine& E);
// "before" or "after" with an -ing verb: the verbal noun in -minen,
// partitive after "ennen", genitive before "j\xE4lkeen".
void Action_Before_After_Rule(Engine& E);
// A thing that opens the sentence and a present verb with no object: the
// verb's intransitive ("The door opens" Ovi aukeaa).
void Intransitive_Present_Rule(Engine& E);
void Rule_Before_Pass_1(Engine& E);
// A noun with "of" and a possessive pronoun standing alone ("a friend of
// mine"): the pronoun's genitive before the noun, which then takes the
// possessive suffix ("minun yst\xE4v\xE4ni").
void Of_Mine_Rule(Engine& E);
// What one thanks for is in the elative: "for" after "kiitos" (or after
// "kiitt\xE4\xE4" and its object) is read as "from" ("Kiitos avustasi",
// "Kiitos ruoasta").
void Thanks_For_Rule(Engine& E);
// A machine, a program or "it" that works functions: "toimia", not
// "ty\xF6skennell\xE4" ("Tulostin ei toimi").
void Working_Thing_Rule(Engine& E);
// A year after a preposition of time: "vuonna 1990", "vuodesta 2005".
void Year_Rule(Engine& E);
// A unit of time after "a" or "per" and a count: the inessive ("kerran
// viikossa", "kahdeksan tuntia p\xE4iv\xE4ss\xE4").
void Frequency_Unit_Rule(Engine& E);
void Pass_1(Engine& E);
void Rules_Before_Pass_2(Engine& E);
void Pass_2(Engine& E);
// "many", "several", "a few", "few" and a plural noun group: "monta" with
// the partitive singular, "useita", "muutamia", "v\xE4h\xE4n" with the
// partitive plural ("monta puistoa", "useita kirjoja").
void Quantity_Word_Rule(Engine& E);
// A measure or a container, "of" and what it holds: the measure in its own
// case, what it holds in the partitive after it ("lasin vett\xE4").
void Measure_Of_Rule(Engine& E);
// "that", "which" or "who" after a noun and before a clause's subject or
// verb: the relative pronoun in the case the clause gives it ("joka",
// "jonka", "jota", "josta"; plural "jotka" ...), "where" "jossa", with commas around the
// clause; a verb whose past is its present form takes the main clause's
// tense ("Kirja, jonka luin, oli hyv\xE4.").
void Relative_Clause_Rule(Engine& E);
// "dark" (pime\xE4) before the noun of a thing is "tumma" ("tummat alueet");
// before a noun of time or place it stays ("pime\xE4 y\xF6").
void Attributive_Dark_Rule(Engine& E);
// A nationality or a language before a noun ("French wine", "an English
// book"), which the look-up gives as the language: the -lainen adjective,
// which the noun group's rules inflect with its noun ("ranskalaista
// viini\xE4"); before a noun of the language itself the language stays
// ("ranskan opettaja").
void Nationality_Adjective_Rule(Engine& E);
// "How many" + noun + do/does/did + subject + verb: "Montako" and the
// partitive singular, no do-word; with "have" the possessor ("Montako lasta
// sinulla on?").
void How_Many_Question_Rule(Engine& E);
// Slot p, a noun that has something, as the adessive (or inessive) possessor.
bool Possessor_Noun_Form(Engine& E, long p);
// Possession in a negated question: "Eik\xF6 h\xE4nell\xE4 ole autoa?".
void Negated_Possession_Question_Rule(Engine& E);
// Possession in a question, under negation and in a coordinated clause.
void Possession_Frame_Rule(Engine& E);
// "have been": the perfect and the pluperfect of "olla".
void Have_Been_Rule(Engine& E);
// "let's (not)" and a verb: the present passive ("Sy\xF6d\xE4\xE4n", "Ei odoteta").
void Lets_Rule(Engine& E);
// "should not", "would not" and "might" with a verb.
void Modal_Frame_Rule(Engine& E);
// "should have", "could have" and "couldn't have" with a participle: the
// perfect of the modal's conditional and the first infinitive ("Minun olisi
// pit\xE4nyt soittaa", "Olisin voinut auttaa").
void Modal_Perfect_Rule(Engine& E);
// "how to" and a verb: "miten" and the first infinitive; "know how to" "osata".
void How_To_Rule(Engine& E);
// An opening "just don't": "\xC4l\xE4 vain" (its second step at the end of the pass).
void Just_Dont_Rule(Engine& E, bool at_end);
// "go" and an -ing verb: the -maan form (marked "im" for the last pass).
void Going_Doing_Rule(Engine& E);
// "make" or "help" a person and a verb: "saada" or "auttaa" and the -maan form.
void Make_Someone_Do_Rule(Engine& E);
// "make" a person or "it" and an adjective: the total object and the translative.
void Made_So_Rule(Engine& E);
// A noun's "used to" and a verb: "tapasi" and the first infinitive.
void Noun_Used_To_Rule(Engine& E);
// "have just": the adverb after the finite "olla" of the perfect.
void Perfect_Adverb_Order(Engine& E);
// A plural subject before "ei": "eiv\xE4t", the noun in the nominative plural.
void Plural_Negation_Rule(Engine& E);
// After a verb of need the object of the infinitive in the nominative.
void Necessive_Object_Rule(Engine& E);
// An adverb between the do-word's subject and its verb moved after the verb.
void Do_Question_Adverb_Rule(Engine& E);
// "so do I", "neither do I": "niin min\xE4kin", "en min\xE4k\xE4\xE4n".
void So_Do_I_Rule(Engine& E);
// "what" or "which" and a noun before a do-word: the object of the verb.
void Question_Noun_Object_Rule(Engine& E);
// "that" after a do-word of a question: the subject "se".
void Do_Question_That_Rule(Engine& E);
// A noun subject and "will": the present of the verb.
void Will_Noun_Subject_Rule(Engine& E);
// A question word, a modal and a subject pronoun: the modal in the person.
void Question_Word_Modal_Rule(Engine& E);
// "do", "does" and "did" in questions: no word, their tense and person on the verb.
void Do_Frame_Rule(Engine& E);
// At the end of the pass a sentence with a question tag gets back the
// question mark that the tag's rule took from its closing token.
void Question_Tag_End(Engine& E);
// The adverb that the per-word stage took out of a negated verb frame, after
// the negation verb (and its "ole", "ollut", "olleet").
void Negation_Adverb_Rule(Engine& E);
// A finite form of "olla" right after a negation verb: "ole", "ollut" or
// "olleet" ("Se ei ollut ongelma").
void Negated_Copula_Rule(Engine& E);
// "can" of a skill one has learnt: "osata" in place of "voida".
void Ability_Verb_Rule(Engine& E);
// A liking verb and a verbal noun with its object: the verb's case on the
// noun ("Pid\xE4n kirjojen lukemisesta").
void Liked_Action_Rule(Engine& E);
// A verb of the senses, its genitive object and a -mAssA form: the present
// participle ("Kuulin h\xE4nen laulavan").
void Sensed_Action_Rule(Engine& E);
// The two above, in a sentence with an English verb of liking or the senses.
void Liked_And_Sensed_Action_Rules(Engine& E);
// "there is" someone doing something: the one as the subject of the verb's
// present ("Koira haukkuu").
void Existential_Action_Rule(Engine& E);
// A subject pronoun, "just" and "cannot": the negation verb in its person,
// then "vain" ("En vain voi").
void Just_Cannot_Rule(Engine& E);
void Negation_Person_Rule(Engine& E);
void Born_Question_Rule(Engine& E);
void Better_Off_Rule(Engine& E);
void Existential_Any_Rule(Engine& E);
// "unless": "ellei" in the person of its subject, the verb's connegative.
void Unless_Rule(Engine& E);
void Never_Person_Rule(Engine& E);
void Negated_Receiver_Rule(Engine& E);
void Negated_Again_Rule(Engine& E);
void Coordinated_Subject_Rule(Engine& E);
// Two names or nouns that "and" joins as the subject: the verb in the third
// person plural ("Tom ja Mary asuvat").
void Coordinated_Names_Rule(Engine& E);
// The slots of a sentence with "and" or "or" as the pass finds them, and the
// rule that gives the later members of a coordinated noun group the case
// that the first one took.
void Keep_Coordinated_Slots(Engine& E);
// The key words of the case rules below that the source holds: a set of
// the flags after it.
int Case_Rule_Words(Engine& E);
constexpr int Case_Words_And_Or = 1;          // "and", "or"
constexpr int Case_Words_Something = 2;       // "something", "anything", "nothing"
constexpr int Case_Words_About_Without = 4;   // "about", "without", "against", "toward(s)"
// "jotakin" and "mit\xE4\xE4n" with an adjective or a verb of what to do with
// the thing: the partitive ("jotakin tyhm\xE4\xE4", "jotakin sy\xF6t\xE4v\xE4\xE4").
void Something_Partitive_Rule(Engine& E);
// The verbal noun that opens the sentence before its object: the object's
// group before it in the genitive ("Kielten oppiminen vie aikaa").
void Verbal_Noun_Subject_Rule(Engine& E);
// The question opened by "What kind of": its question word "millainen" in
// the case and number that "what" took ("Millaisesta musiikista pid\xE4t?").
void Kind_Question_Rule(Engine& E);
// The partitive that "ajatella" gives "about" and "ilman" its noun, where the
// look-up gave another case ("ajattelen sinua", "ilman takkia").
void Governed_Partitive_Rule(Engine& E);
void Coordinated_Members_Rule(Engine& E);
// Rule 138. A question word and the preposition that ends its question:
// the question word in the preposition's case ("Mist\xE4 opettaja tulee?").
void Stranded_Preposition_Rule(Engine& E);
// Rule 139. A do-word after a question word of several words that the
// passes left as "tehd\xE4", "tekee" or "teki" before its finished verb goes.
void Do_Word_Left_Rule(Engine& E);
// Rule 140. "can't help (but)" and a verb: "olla" and its -matta form
// ("Emme voineet olla hymyilem\xE4tt\xE4").
void Cannot_Help_Rule(Engine& E);
// Rule 141. "should" after a name or a noun subject: its genitive and
// "pit\xE4isi" in one slot ("Tomin pit\xE4isi").
void Should_Noun_Subject_Rule(Engine& E);
// Rule 142. "min\xE4", "sin\xE4" or "me" before "aion", "saatan", "olen" or
// their other persons that a rule made goes ("Aion ostaa auton").
void First_Person_Subject_Rule(Engine& E);
void Negated_Passive_Rule(Engine& E);
void Clause_After_Thinking_Rule(Engine& E);
void Opinion_Think_Rule(Engine& E);
void Clause_Comma_Rule(Engine& E);
void Indirect_Question_Rule(Engine& E);
void While_Ing_Rule(Engine& E);
// "want" someone "to" do: the genitive and the participle ("haluan sinun tulevan").
void Want_Someone_To_Rule(Engine& E);
// "if" with a past beside a "would": the conditional ("Jos tiet\xE4isin, kertoisin").
void If_Would_Rule(Engine& E);
// "would" and a verb after a subject pronoun: the conditional in its person.
void Would_Person_Rule(Engine& E);
// "it is ADJ to V": "On ADJ-a V" ("On helppoa oppia").
void It_Is_Adjective_To_Rule(Engine& E);
// "it is" of the weather, the clock, the day or an opinion: no subject ("On
// kylm\xE4", "Kello on viisi", "On outoa, ett\xE4 ...").
void Dummy_It_Rule(Engine& E);
// "isn't going to" and a verb: "ei aio" of a person, the negated verb of a
// thing or the weather ("Tom ei aio tulla", "T\xE4m\xE4 ei lopu").
void Negated_Going_To_Rule(Engine& E);
// "Are you going to" and a place in a question: "menn\xE4" and the illative
// ("Menetk\xF6 kouluun?"); a noun subject after the verb of the question
// ("Meneek\xF6 Tom kokoukseen?", "Aikooko Tom ostaa sen?").
void Going_To_Place_Question_Rule(Engine& E);
// "marry" someone: "menn\xE4 naimisiin" and the genitive and "kanssa" ("Tom
// meni naimisiin Maryn kanssa", "naimisiin h\xE4nen kanssaan").
void Marry_With_Rule(Engine& E);
// "who has" after a noun: "jolla on" ("Tunnen miehen, jolla on kolme
// autoa").
void Relative_Possession_Rule(Engine& E);
// "Why doesn't" with a name or noun subject: the subject before "ei" ("Miksi
// Tom ei pid\xE4 ...?").
void Why_Not_Noun_Rule(Engine& E);
// "recently" under a negation or in a question of the perfect: "viime
// aikoina" ("En ole n\xE4hnyt h\xE4nt\xE4 viime aikoina").
void Recently_Negated_Rule(Engine& E);
// "did not" and a verb that a phrase took with its words: the past ("Tom ei
// mennyt t\xF6ihin").
void Did_Not_Past_Rule(Engine& E);
// "So", "then" or "now" before "don't" with no subject: "\xE4l\xE4" ("Sitten
// \xE4l\xE4 mene").
void Forbidding_After_Adverb_Rule(Engine& E);
// A numeral and its noun group: the partitive singular after it.
void Numeral_Group_Rule(Engine& E);
// The noun after a negated possessive clause: the partitive.
void Negated_Possession_Rule(Engine& E);
// The object of a verb that governs its own case (the elative of "pit\xE4\xE4",
// the partitive of "napsauttaa") and the receiver of a verb of giving.
void Verb_Government_Rule(Engine& E);
// The case that the verb (its dictionary form) gives its object of its own:
// 1 the partitive ("rakastaa", "seurata"), 2 the elative ("pit\xE4\xE4"), 0
// the ordinary object case.
long Governed_Object_Case(const Text& verb);
// A plural noun before "ovat" or "olivat": the nominative plural.
void Plural_Subject_Of_Olla_Rule(Engine& E);
// "olla" in the person of its pronoun, before "ei" the negation verb with
// "ole", and a predicate with a possessive suffix in that person.
void Copula_Person_Rule(Engine& E);
// A yes/no question that opens with a form of "be": "olla" in the person
// and tense of the subject with "ko" ("Oletko", "Ovatko he", "Oliko").
void Copula_Question_Rule(Engine& E);
// A question phrase ending in the copula before an -ing verb: the verb in
// the present, in the copula's person.
void Question_Phrase_Verb_Rule(Engine& E);
// "where" before a verb of motion is "minne".
void Where_Of_Motion_Rule(Engine& E);
// A bare mass noun or language as the subject of a passive: the partitive.
void Passive_Subject_Rule(Engine& E);
// An adverb between a subject pronoun and its verb follows the verb.
// The adverbs that stand between a subject pronoun and its verb in English
// and after the verb in Finnish ("We also built": "Rakensimme my\xF6s").
constexpr Literal_Words Adverbs_Moved_After_Verb =
    " my\xF6s juuri vain jo aina usein lopulta sitten yht\xE4kki\xE4 viel\xE4 yh\xE4 edelleen todella pian kerran melkein jopa harvoin "
    "viimeksi ensimm\xE4isen kerran ";
void Adverb_After_Verb_Rule(Engine& E);
// "nobody" or "nothing" as a subject: "kukaan" or "mik\xE4\xE4n", the
// negation verb and the verb's negative form ("Kukaan ei tullut").
void Negative_Subject_Rule(Engine& E);
void All_Of_Us_Subject_Rule(Engine& E);
void Some_More_Rule(Engine& E);
void When_In_A_Question_Rule(Engine& E);
void What_As_Clause_Object_Rule(Engine& E);
// "nothing" or "nobody" as an object: the negation verb in the subject's
// person, the verb's negative form and "mit\xE4\xE4n" or "ket\xE4\xE4n".
void Negative_Object_Rule(Engine& E);
// The predicate after a plural form of "olla": the partitive plural.
void Plural_Predicate_Rule(Engine& E);
void Pass_3(Engine& E);
void Pass_4(Engine& E);
void Pass_5(Engine& E);
void Rule_Before_Pass_6(Engine& E);
void Pass_6(Engine& E);
void Pass_7(Engine& E);
void Pass_8(Engine& E);
void Question_Rules_Before_Pass_9(Engine& E);
void Pass_9(Engine& E);
void Pass_10(Engine& E);
void Pass_11(Engine& E);
void Pass_12(Engine& E);
void Code_Clean_Up(Engine& E);
void Pass_13(Engine& E);
void Imperative_Rule(Engine& E);
void Pass_14(Engine& E);
void Pass_15(Engine& E);
void Pass_16(Engine& E);
void Plural_Subject_Rule(Engine& E);
void Do_Question_Rule(Engine& E);
// The verb at v first in a question, with its person ending and -ko or -k\xF6
// and its object after it; the person of the pronoun of slot 3, or of
// subjects that "ja" joins: "we", "you" or "they" (their words stay).
void Verb_First_In_Question(Engine& E, long v, const Text& joined_person);
// "Do you and Tom ...?": the verb first in the person of the pair
// ("Asutteko sin\xE4 ja Tom t\xE4\xE4ll\xE4?").
void Coordinated_Do_Question_Rule(Engine& E);
void Pass_17(Engine& E);
// The preposition at p, a possessive pronoun after it and the noun at n,
// where the word before the preposition governs the partitive ("etsin
// avaimiani", "odottaa \xE4iti\xE4\xE4n"): the noun's partitive with the
// pronoun's suffix, the preposition gone; false, nothing changed, for any
// other preposition.
bool Governed_Partitive_With_Suffix(Engine& E, long p, long n);
void Pass_18(Engine& E);
void Pass_19(Engine& E);
// "t\xE4\xE4ll\xE4" and "siell\xE4" after a verb of motion are the direction
// "t\xE4nne" and "sinne" ("Tule t\xE4nne", "Vie kirja sinne").
void Direction_Adverb_Rule(Engine& E);
// "before" with a noun group: "ennen" and the partitive ("ennen lounasta",
// "ennen pitk\xE4\xE4 matkaa").
void Before_Noun_Rule(Engine& E);
void Pass_20(Engine& E);
void Pass_21(Engine& E);
void Pass_22(Engine& E);
void Pass_23(Engine& E);
void Pass_24(Engine& E);
void Pass_25(Engine& E);
void Pass_26(Engine& E);
void Pass_27(Engine& E);
void Pass_28(Engine& E);
void Pass_30(Engine& E);
void Pass_32(Engine& E);
void Pass_33(Engine& E);
void Pass_34(Engine& E);
void Pass_35(Engine& E);
void Pass_36(Engine& E);
void Pass_37(Engine& E);
void Pass_38(Engine& E);
void Pass_39(Engine& E);
void Pass_40(Engine& E);
void Pass_41(Engine& E);
void Pass_42(Engine& E);
void Pass_43(Engine& E);
void Pass_44(Engine& E);
void Pass_45(Engine& E);
void Pass_46(Engine& E);
void Step_Before_Pass_47(Engine& E);
void Pass_47(Engine& E);
// A possessive pronoun of the subject's own person before a noun with its
// suffix is left out.
void Own_Possessor_Rule(Engine& E);
// The noun after the possessive pronoun in slot p, a partial object (of
// "rakastaa", "odottaa" ..., or of a negated verb other than "olla"), as
// its partitive with the suffix of Pending_Suffix ("koiraani", "lapsiaan");
// false, the slot unchanged, for any other noun.
bool Partitive_With_Suffix(Engine& E, long p);
void Pass_48(Engine& E);
// An object pronoun in the accusative after a negation: the partitive; so
// is a cardinal in the nominative ("En n\xE4e kahta autoa"), and "kukaan"
// and "mik\xE4\xE4n" after the negated verb ("En n\xE4hnyt ket\xE4\xE4n").
void Negated_Object_Pronoun_Rule(Engine& E);
// An object pronoun of English that is no object in Finnish: after a form
// of "olla" it is the predicate ("Se olen min\xE4" as "Se on min\xE4"), and
// a pronoun that makes a sentence of its own, alone or with "my\xF6s", is
// the subject's form ("Min\xE4!", "Me my\xF6s."). After an action noun it is
// the noun's object, in the partitive ("kiusaaminen minua").
void Predicate_Pronoun_Rule(Engine& E);
// "se" after an opening question verb of the first or second person is its
// object: "sen" ("N\xE4itk\xF6 sen?"), under a negation "sit\xE4".
void Question_It_Object_Rule(Engine& E);
// "you" with a plural predicate noun is plural: "olette", "oletteko", "te"
// ("Olette opiskelijoita").
void Plural_You_Predicate_Rule(Engine& E);
// A person who is cold or hot: "Minulla on kylm\xE4", "Onko sinulla kuuma?".
void Felt_State_Rule(Engine& E);
// The subject pronoun of a question of feeling stands before "olo": "Tunteeko
// h\xE4n olonsa yksin\xE4iseksi?".
void Felt_Question_Subject_Rule(Engine& E);
// In a question "or" offers a choice: the Finnish "tai" becomes "vai"
// ("Haluatko teet\xE4 vai kahvia?").
void Question_Choice_With_Vai(Engine& E);

}  // namespace sentence_pass
}  // namespace kv
