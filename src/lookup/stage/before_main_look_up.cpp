// The rules before the main look-up: roman numerals, token repairs, a few
// names and fixed forms, "on" before a participle, -va/-vä participles,
// numbers with punctuation after them, articles and "US".
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "english_finnish/finnish_word_forms.h"
#include "english_finnish/intransitive_verbs.h"
#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/source_analysis/source_analysis.h"
#include "english_forms/english_forms.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/stage/present_stems.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rules 5 and 6: a place with the inessive after a colon.
constexpr Fixed_Word Colon_Inessives[] = {
    {.key = "x:ss\xE4", .slot = "X", .word_class = 2, .pending = "in"},
    {.key = "eu:ssa", .slot = "EU", .word_class = 2, .pending = "in"},
};

// Rules 19 to 21, tested on the word as written.
constexpr Fixed_Word Written_Words[] = {
    {"koske", "touch", 3},
    {"IT", "IT", 2},
    {"\xF6iden", "nights", 4},
};

// Rule 7: a female name that is also a Finnish word. Rule 8: a female name
// in its Finnish form and its English form.
constexpr const char* Female_Name = "Satu";
constexpr const char* Female_Name_Finnish = "Elisabet";
constexpr const char* Female_Name_English = "Elizabeth";

// A plural noun as an English token: a word in -s, or a plural of its own.
bool Plural_Noun_Token(const Text& word) {
    return any(all(ends_with(word, "s"), !ends_with(word, "ss"), !ends_with(word, "'s")),
               in_list(word, " people children men women police feet teeth mice "));
}

// Rule 27d: the word stands after an adverb of frequency after a plural
// subject that opens the sentence: a noun in -s or a plural of its own
// ("Cats often", "People usually"), alone, after a determiner ("The boys
// also", "My parents never") or after an adjective ("Old dogs rarely").
// Called only at the fifth or seventh token.
bool Plural_Subject_Before_Adverb(Engine& E) {
    if (!in_list(LCase(tok(E, -2)), " still always often never usually sometimes also really just only rarely seldom "
                                    "generally normally "))
        return false;
    if (!Plural_Noun_Token(LCase(tok(E, -4)))) return false;
    if (E.Source_Index == 5) return true;
    return any(in_list(LCase(tok(E, -6)), " the my your his her our their these those some many most all both "),
               Right(E.Class_Codes, 6) == "050105");
}

// Rule 17b: "but" follows a negation ("not", "n't") of its sentence, and
// what follows it up to a comma or the end opens no clause of its own (no
// subject pronoun, no auxiliary), and is a phrase that begins with an
// article, a possessive, a preposition or "also", or is one word, or two
// that begin with no capital ("not red but very red"). Not after "anything",
// "nothing", "all" or "help" ("anything but", "can't help but smile"), nor
// after "no". Called with the next word there.
bool Negated_But_Replaces(Engine& E) {
    if (in_list(LCase(tok(E, -2)), " anything nothing everything all none nobody anyone help ")) return false;
    // (The per-word rules may have taken "not" into the negation verb
    // already: its slot is read as well. A "no" before it makes "but" the
    // "except" of "no one but you", "no god but God".)
    bool negated = false;
    for (long k = 1; k < E.Source_Index; ++k) {
        const Text t = LCase(E.token(k));
        if (in_list(t, " no nothing nobody none ")) return false;
        negated = negated || any(t == "not", ends_with(t, "n't"));
    }
    for (long p = 1; p <= E.Output_Index && !negated; ++p) negated = sentence_pass::Slot_Holds_Negation(LCase(E.slot(p)));
    if (!negated) return false;
    long words = 0;
    for (long k = E.Source_Index + 2; k <= E.Source_Count; k += 2) {
        const Text t = LCase(E.token(k));
        if (t.empty()) break;
        const unsigned char c = static_cast<unsigned char>(t[0]);
        if (!any(all(c >= 'a', c <= 'z'), c >= 0xC0)) break;
        if (in_list(t, " i you he she we they it there is are was were am do does did has have had will would can "
                       "could should must may might ")) return false;
        words += 1;
        if (k + 1 > E.Source_Count || E.token(k + 1) != " ") break;
    }
    if (words == 0) return false;
    const Text first = LCase(tok(E, 2));
    if (in_list(first, " a an the my your his her our their its also only in on at to for with by from of about "))
        return true;
    return any(words == 1, all(words == 2, !capitalised(tok(E, 2))));
}

// Words that follow an opening imperative: articles, determiners and object
// pronouns.
constexpr const char* Imperative_Objects =
    " the a an this these those my your his her our their me him us them it ";

// Words that begin the object of a simple past: the articles,
// determiners, possessives and object pronouns; and a few adverbs of time
// and place that may follow it instead.
constexpr const char* Object_Openers =
    " a an the this that these those my your his her its our their some any all every no me him us them it you "
    " nothing nobody something somebody someone anything everything everybody everyone ";
constexpr const char* Past_Adverbs = " yesterday today again home here there early late ";
// The particles of the phrasal verbs, which may follow a participle of the
// perfect ("have given up", "has gone out"): the word rules then find the
// phrase from the verb's base form.
constexpr const char* Particles = " up out down off away back ";
// The prepositions that open a phrase after a verb of the past ("married in
// June", "worried about money"); not "by" of an agent, "of", or "to" of an
// infinitive ("needed to sleep").
constexpr const char* Phrase_Prepositions =
    " in on at from with about for into after before during near under over behind without ";

// The negation verb in the person of an English subject pronoun; "I",
// "you" and "we" go into it.
struct Negation_Person {
    const char* pronoun;
    const char* negation;
    bool into_negation;
};
constexpr Negation_Person Negation_Persons[] = {
    {"i", "en", true},   {"you", "et", true}, {"we", "emme", true},       {"he", "ei", false},
    {"she", "ei", false}, {"it", "ei", false}, {"they", "eiv\xE4t", false},
};

// Adverbs that may stand between a subject and its verb.
constexpr const char* Verb_Adverbs =
    " also just already never always often finally then suddenly really soon once seldom still almost even last "
    "first ";

// The look-up's openings of a question in the perfect or the pluperfect
// ("have you", "has she", "had they").
constexpr const char* Perfect_Question_Openers =
    "*oletko*olemmeko*ovatko he*onko h\xE4n*onko se*olitko*olimmeko*olivatko he*oliko h\xE4n*";

// Codes of the words that may stand in the clause before the past form: the
// subject's noun group (nouns, names, modifiers, possessives) and the
// pronoun. A verb or an auxiliary before it makes the form something else
// ("Keep the door closed", "I have washed").
constexpr const char* Subject_Codes = " 01 02 05 29 98 ";

// The Finnish words of a conjunction or a relative pronoun that opens a
// clause of its own.
constexpr const char* Clause_Opening_Words =
    " ett\xE4 joka jonka jotka joita mik\xE4 mit\xE4 kun jos koska vaikka kunnes kuin mutta ";

// The clause before the word, from the last comma or a word of
// Clause_Opening_Words on, is a subject of its own, whose last word is a
// noun or a subject pronoun.
bool After_Subject(Engine& E) {
    long end = Len(E.Class_Codes);
    // An adverb may stand between the subject and its verb ("We also
    // built").
    Text previous;
    DO(previous = LCase(tok(E, -2)));
    // (So may an adverb in -ly that the look-up took for one: "He probably
    // left", "They quickly found"; "The family left" has its noun.)
    if (any(in_list(previous, Verb_Adverbs),
            all(Len(previous) > 4, ends_with(previous, "ly"), E.code_at(end - 1) == "05")))
        end -= 2;
    // (A relative "who" or "which" right before a regular past is its
    // subject: "the man who retired", "She smiled, which surprised me",
    // "Who surprised you?")
    if (all(E.Source_Index > 2, ends_with(E.Current_Word, "ed"), WHEN(in_list(LCase(tok(E, -2)), " who which "))))
        return true;
    if (end < 2 || !in_list(E.code_at(end - 1), " 01 02 29 ")) return false;
    for (long q = end - 1; q >= 1; q -= 2) {
        // (The sentence's first word may have no slot of its own: "the", or
        // a possessive that went into the noun's suffix, "My father" is
        // "Minun is\xE4ni" with "my" emptied.)
        if (all(q == 1, E.code_at(q) == "88", in_list(LCase(E.token(1)), " the my your his her our their its "))) break;
        // (So does a conjunction or a relative pronoun before the subject,
        // for a regular past: "the bike that you fixed", "when she smiled";
        // "that they were" keeps its own rules.)
        if (all(q < end - 1, ends_with(E.Current_Word, "ed"), in_list(LCase(E.slot(q)), Clause_Opening_Words))) break;
        if (!in_list(E.code_at(q), Subject_Codes)) return false;
        Text separator;
        DO(separator = E.slot(q - 1));
        if (q > 1 && InStr(separator, ",") > 0) break;
    }
    return true;
}

// What follows the word: 1 an object, 2 the end of its clause or an
// adverb, 3 a particle, 0 anything else.
long Past_Follower(Engine& E) {
    if (!has_word(E)) return 2;
    Text separator;
    Text next;
    DO(separator = tok(E, 1));
    if (separator != " ") return 2;
    DO(next = LCase(tok(E, 2)));
    if (in_list(next, Object_Openers)) return 1;
    if (in_list(next, Particles)) return 3;
    return (in_list(next, Past_Adverbs) || (Len(next) > 4 && ends_with(next, "ly"))) ? 2 : 0;
}

// The same for a regular past that Past_Follower gives 0: a name or an -ing
// form is its object, 1 ("surprised Mary", "considered moving"); "last",
// "next" or "every" opens a time adverb and a preposition of
// Phrase_Prepositions a phrase after the verb, 2 ("retired last year",
// "married in June", "worried about money").
long Regular_Past_Follower(Engine& E) {
    Text written;
    DO(written = tok(E, 2));
    const Text next = LCase(written);
    // (Not "named" or "called" before a name: "a dog named Rex".)
    if (all(Len(next) > 1, capitalised(written), next != written, next != "i",
            !in_list(E.Current_Word, " named called "))) return 1;
    if (all(Len(next) > 5, ends_with(next, "ing"),
            !in_list(next, " morning evening nothing something anything everything ")))
        return 1;
    return in_list(next, " last next every ") || in_list(next, Phrase_Prepositions) ? 2 : 0;
}

// The irregular-verb table's reading of the current word: its base form and
// the form's code (1 the simple past, 2 a participle alone), `irregular` 0
// when the table has no row of it. The word and its code stay as they were.
struct Irregular_Reading {
    long irregular = 0;
    Text base;
    long code = 0;
};

Irregular_Reading Read_Irregular(Engine& E) {
    const Text word = E.Current_Word;
    const long code_before = E.Verb_Form_Code;
    Irregular_Reading r;
    Find_Irregular_Verb(E, r.irregular);
    r.base = E.Current_Word;
    r.code = E.Verb_Form_Code;
    E.Current_Word = word;
    E.Verb_Form_Code = code_before;
    return r;
}

// The verb under an -ing form, looked up with a verb request: the word less
// "ing" ("asking"), with "e" ("making"), or less a doubled consonant too
// ("running"); true on a verb hit. Not the nouns in -ing of time, weather
// and things ("by evening", "by lightning", "without anything").
bool Verb_Under_Ing_Form(Engine& E) {
    const Text& w = E.Current_Word;
    if (in_list(w, " morning evening lightning thing nothing something anything everything ceiling wedding "))
        return false;
    Verb_Request(E);
    // (The stem with "e" first where the verb lost it: "riding" ride.)
    if (Ing_Stem_Lost_E(w) && Look_Only(E, 3, 3, "e")) return true;
    if (Look_Only(E, 3, 3) || Look_Only(E, 3, 3, "e")) return true;
    const long n = Len(w);
    return n > 5 && Mid(w, n - 3, 1) == Mid(w, n - 4, 1) && Look_Only(E, 3, 4);
}

// The verb under the -ing form after a form of "be" (in the slot before
// it), joined as the English analysis joins the progressive: the verb in the
// slot of "be", with the person mark of its tense; true where it was found.
bool Progressive_Joined(Engine& E, const Text& be) {
    if (!Verb_Under_Ing_Form(E)) return false;
    DO(E.slot(E.Output_Index - 2) = E.slot(E.Output_Index));
    E.Output_Index -= 2;
    DO(E.set_code_at(E.Output_Index, "03"));
    DO(E.set_mark_at(E.Output_Index, in_list(be, " am is are ") ? "pl" : "p3"));
    return true;
}

// The opening of a perfect question after a question word ("How long has
// it been", "What have you done") asks with the question word alone: the
// opening (at slot p, the word before the current one) loses its "-ko" or
// "-k\xF6" and takes the order of a statement ("se on", "olet"), once the
// current word has been read after it.
void Perfect_Opening_After_Question_Word(Engine& E, long p) {
    if (p <= 2 || E.code_at(p) != "08") return;
    // (The question word opens the sentence: "How many days has she".)
    if (!WHEN(in_list(LCase(E.token(1)), " what where when why how which who whose "))) return;
    Text opening;
    DO(opening = LCase(E.slot(p)));
    if (!in_star_list(opening, Perfect_Question_Openers)) return;
    const long blank = InStr(opening, " ");
    const Text verb = blank > 0 ? Left(opening, blank - 1) : opening;
    const Text bare = Left(verb, Len(verb) - 2);
    DO(E.slot(p) = blank > 0 ? Mid(opening, blank + 1) + " " + bare : bare);
    // "what" right before it is the object of the participle ("What have you
    // done?" Mit\xE4 olet tehnyt?).
    if (all(p == 3, WHEN(LCase(E.slot(1)) == "mik\xE4"))) DO(E.slot(1) = E.slot(1) == "Mik\xE4" ? "Mit\xE4" : "mit\xE4");
}

// The word follows the subject of a question opened by "has", "have" or
// "had" that is no personal pronoun (whose opening is the look-up's
// phrase): a name, an indefinite pronoun, or a noun after its determiner,
// also with an adverb between ("Has Tom left?" Onko Tom l\xE4htenyt?, "Has
// anyone ever broken your heart?", "Have the guests gone?").
bool After_Subject_Of_Have_Question(Engine& E) {
    Text first;
    Text last;
    DO(Assign_LCase(first, E.token(1)); last = E.token(E.Source_Count));
    if (!all(in_list(first, " has have had "), last == "?", E.Source_Index >= 5)) return false;
    long j = E.Source_Index - 2;
    Text adverb;
    DO(Assign_LCase(adverb, tok(E, -2)));
    if (in_list(adverb, " ever already just never really also ")) j -= 2;
    for (long k = 2; k <= j + 1; k += 2) {
        Text separator;
        DO(separator = E.token(k));
        if (separator != " ") return false;
    }
    Text subject;
    Text determiner;
    DO(subject = E.token(j));
    DO(if (j >= 5) Assign_LCase(determiner, E.token(j - 2)));
    if (j == 3)
        return in_list(LCase(subject), " anyone anybody someone somebody everyone everybody nobody ") ||
               all(capitalised(subject), !in_list(LCase(subject), " i you we they he she it there this that "));
    return all(j == 5, in_list(determiner, " the my your his her our their this that these those "));
}

Next Past_After_Subject(Engine& E, Stage& S) {
    const Text word = E.Current_Word;
    const Irregular_Reading reading = Read_Irregular(E);
    const long irregular = reading.irregular;
    const Text& base = reading.base;
    const long code = reading.code;
    if (irregular == 0 && !(Len(word) > 3 && ends_with(word, "ed"))) return Next::Go_On;
    // After the opening of a question in the perfect ("have you" oletko,
    // "has she" onko h\xE4n) the form is its participle whatever follows
    // ("Have you finished the book?" Oletko lopettanut kirjan?, "Has it
    // stopped raining?").
    // (An adverb may stand between: "Have you ever seen", "Has she already
    // left".)
    Text opener;
    if (all(E.Output_Index > 1, E.code_tail("08"))) DO(opener = LCase(out_before(E)));
    if (all(E.Output_Index > 3, E.code_tail("05"), in_list(Left(Right(E.Class_Codes, 4), 2), " 08 88 "),
            E.Source_Index > 2)) {
        Text adverb;
        DO(adverb = LCase(tok(E, -2)));
        if (in_list(adverb, " ever already just never really also ")) DO(opener = LCase(out_before(E, 3)));
    }
    const bool perfect_question =
        in_star_list(opener, Perfect_Question_Openers) || (irregular > 0 && After_Subject_Of_Have_Question(E));
    long follower = perfect_question ? 1 : Past_Follower(E);
    if (all(follower == 0, irregular == 0)) follower = Regular_Past_Follower(E);
    // (After the subject and an adverb between it and its verb the form is
    // that verb whatever follows: "She suddenly lost her balance.", "Tom
    // finally said yes.", not the adjectives "kadonnut", "kyseinen".)
    if (all(follower == 0, E.Source_Index > 4, has_word(E))) {
        Text adverb;
        DO(adverb = LCase(tok(E, -2)));
        if (all(any(in_list(adverb, Verb_Adverbs), all(Len(adverb) > 4, ends_with(adverb, "ly"), E.code_tail("05"))),
                After_Subject(E)))
            follower = 1;
    }
    // After "have" (the look-up's possessive clause, "minulla on", "meill\xE4
    // oli") the form is the participle of the perfect ("I have washed the
    // car").
    // (Also the slot that holds the subject with it, "minulla oli" of "I
    // had", and with an adverb or the negation between: "She has just left."
    // H\xE4n on juuri l\xE4htenyt, "They had already finished.", "He hasn't
    // left yet." "been" and "had" keep the rules of "be" and "have".)
    const bool own_rules = all(irregular > 0, in_list(base, " be have "));
    constexpr const char* Have_Codes = " 95 88 08 ";
    constexpr const char* Have_Words = " has have had ";
    Text clause;
    if (in_list(Right(E.Class_Codes, 2), own_rules ? " 95 " : Have_Codes)) DO(clause = LCase(out_before(E)));
    Text before;
    Text two_before;
    if (E.Source_Index > 2) DO(before = LCase(tok(E, -2)));
    if (E.Source_Index > 4) DO(two_before = LCase(tok(E, -4)));
    const bool between = any(in_list(before, Verb_Adverbs), before == "not");
    if (all(!own_rules, E.Output_Index > 3, any(E.code_tail("05"), E.code_tail("78")),
            in_list(Left(Right(E.Class_Codes, 4), 2), Have_Codes), between))
        DO(clause = LCase(out_before(E, 3)));
    // The English auxiliary before the form, past an adverb or "not".
    const Text auxiliary = between ? two_before : before;
    const bool after_have = all(!own_rules, in_list(auxiliary, Have_Words));
    const long blank = InStr(clause, " ");
    const Text clause_verb = blank > 0 ? Mid(clause, blank + 1) : clause;
    // The clause is the look-up's possessive clause ("minulla on",
    // "h\xE4nell\xE4 ei ole"), or, after the English auxiliary, its negation
    // ("emme ole" of "we have not"), "on" or "oli" alone after a pronoun or
    // a noun ("He had left." H\xE4n oli l\xE4htenyt, "The ferry had already
    // gone."), or "has" or "have" as written after a name or a noun ("Tom
    // has already left.", "Lucy had seen it.").
    // (A clause of two short words, "en ole" of "I have not", has no
    // adessive to read before its blank.)
    bool perfect = (blank > 3 && in_list(clause_verb, " on oli ei ole ei ollut ") &&
                    in_list(Mid(clause, blank - 3, 3), " lla ll\xE4 ")) ||
                   perfect_question;
    // (The negation clause may stand where the subject pronoun stood: "We
    // have not" is read there as "have", "we".)
    if (all(!perfect, !own_rules, blank > 0, any(in_list(before, Have_Words), in_list(two_before, Have_Words))))
        perfect = all(in_list(Left(clause, blank - 1), " en et ei emme ette eiv\xE4t "),
                      in_list(clause_verb, " ole ollut "));
    // ("had" after a name is so only where the sentence has no "was" or
    // "were", whose "oli" the later rules would take for it: "Lucy had seen
    // it." Lucy oli n\xE4hnyt sen; "She was sure that Lucy had gone" keeps the
    // participle's own rules.)
    if (all(!perfect, after_have, in_list(clause, " on oli has have "))) {
        Text subject;
        DO(subject = tok(E, between ? -6 : -4));
        bool was = false;
        for (long i = 1; i <= E.Source_Count; i += 2)
            if (in_list(LCase(E.token(i)), " was were wasn't weren't ")) was = true;
        perfect = !all(was, auxiliary == "had", capitalised(subject), !in_list(LCase(subject), " i you he she it we they "));
    }
    // (After "have" an irregular form is the participle whatever follows
    // it, a regular one where it ends its clause: "He hasn't left yet.", "We
    // haven't finished."; "I have mixed feelings" keeps the adjective.)
    bool ends_clause = !has_word(E);
    DO(ends_clause = ends_clause || tok(E, 1) != " ");
    if (!all(E.Output_Index > 1, any(follower > 0, all(perfect, !own_rules, any(irregular > 0, ends_clause)))))
        return Next::Go_On;
    // (A particle after an irregular past only after "have": "he went off"
    // keeps its own rules; a regular past before one is the verb, "he
    // hurried up".)
    if (follower == 3 && !perfect && irregular > 0) return Next::Go_On;
    // A past that is also the base form ("put", "read", "cut") may be the
    // present; a participle alone ("seen", "gone") is no past.
    if (!perfect && (irregular > 0 && any(code != 1, base == word))) return Next::Go_On;
    if (!perfect && !After_Subject(E)) return Next::Go_On;
    // The verb under the form: the irregular verb's base form, or the
    // regular past less "d" (closed), "ed" (washed), "ied" with "y"
    // (studied) or "ed" and a doubled consonant (stopped).
    static constexpr Cut Regular_Past[] = {{1, ""}, {2, ""}, {3, ""}};
    static constexpr Cut Past_In_Ied[] = {{3, "y"}};
    Verb_Request(E);
    bool found = false;
    if (irregular > 0) {
        E.Current_Word = base;
        found = Look_Only(E, 3, 0);
    } else {
        found = (ends_with(word, "ied") && First_Of_Class(E, 3, Past_In_Ied)) || First_Of_Class(E, 3, Regular_Past);
    }
    if (found) {
        E.Verb_Form_Code = perfect ? 2 : 1;
        if (all(follower == 2, in_list(E.code_at(Len(E.Class_Codes) - 1), " 01 "))) {
            for (const Intransitive_Pair& pair : Intransitive_Verb_Pairs) {
                if (any(LCase(out_before(E, 0)) != pair.transitive, !Intransitive_Pair_For(pair, word))) continue;
                DO(out_before(E, 0) = pair.intransitive);
                break;
            }
        }
        return Next::Found_Tail;
    }
    E.Verb_Sense_Request = 0;
    Re_Read(E, S);
    return Next::Go_On;
}

// The word right after an opening "let's" is its verb in the base form
// ("Let's start", "Let's play"), before a noun of the same spelling can take
// it ("alku", "n\xE4ytelm\xE4").
Next Verb_After_Lets(Engine& E) {
    if (E.Source_Index != 3) return Next::Go_On;
    const Text& word = E.Current_Word;
    if (any(Len(word) < 2, ends_with(word, "ing"))) return Next::Go_On;
    Text before;
    DO(before = LCase(tok(E, -2)));
    if (before != "let's") return Next::Go_On;
    Verb_Request(E);
    if (Look_Only(E, 3, 0)) return Next::Found_Tail;
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// The modals after whose subject the next word is a verb in its base form
// ("can't" is written "cannot"), and the words that may stand between a
// modal and its verb, which have rules of their own.
constexpr const char* Modals_Before_Verb = " can cannot could must should would will might may ";
constexpr const char* Not_Verbs_After_Modal =
    " not never also just only really still even always ever hardly barely probably certainly surely well "
    "be have so too then now here there soon ";
// The look-up's phrases of a subject pronoun and a negated modal.
constexpr const char* Negated_Modal_Phrases = "*en voi*et voi*emme voi*en voinut*et voinut*emme voineet*";

// The word right after a modal that follows its subject is its verb in the
// base form ("We cannot talk now." Emme voi puhua nyt, "I can't sleep." En
// voi nukkua), before a noun of the same spelling can take it ("keskustelu",
// "uni"). (A modal that opens the sentence asks a question, whose subject
// follows it: "Can dogs swim?")
Next Verb_After_Modal(Engine& E) {
    if (E.Source_Index < 3) return Next::Go_On;
    const Text& word = E.Current_Word;
    if (any(Len(word) < 2, ends_with(word, "ing"), ends_with(word, "ed"), in_list(word, Not_Verbs_After_Modal)))
        return Next::Go_On;
    Text before;
    DO(before = LCase(tok(E, -2)));
    if (tok(E, -1) != " ") return Next::Go_On;
    // (The look-up's phrase of a pronoun and a negated modal, "I cannot" en
    // voi, stands for both words in the source before it.)
    Text phrase;
    if (E.Output_Index > 1) DO(phrase = LCase(out_before(E)));
    const bool modal = all(E.Source_Index >= 5, in_list(before, Modals_Before_Verb), tok(E, -3) == " ");
    if (!modal && !in_star_list(phrase, Negated_Modal_Phrases)) return Next::Go_On;
    Verb_Request(E);
    if (Look_Only(E, 3, 0)) return Next::Found_Tail;
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// A word in its base form after a plural subject that opens the sentence,
// last in its clause or before a preposition, an adverb or an object, is
// the verb of that subject ("The dogs bark.", "Birds sing in the trees"),
// before the dictionary's noun of the same spelling can take it ("bark"
// kuori, "run" juoksu).
constexpr const char* Measure_Numbers =
    " two three four five six seven eight nine ten eleven twelve fifteen twenty thirty forty fifty hundred ";
Next Present_After_Plural_Subject(Engine& E) {
    const Text word = E.Current_Word;
    if (any(Len(word) < 2, ends_with(word, "s"), ends_with(word, "ed"), ends_with(word, "ing"))) return Next::Go_On;
    if (!WHEN(english_analysis::Plural_Subject_Opens_Sentence(E))) return Next::Go_On;
    if (has_word(E)) {
        Text separator;
        Text next;
        DO(separator = tok(E, 1));
        DO(next = LCase(tok(E, 2)));
        // (Also before a number, the verb's measure: "The films last two
        // hours.", "The tickets cost ten euros.")
        const bool number = !next.empty() && (InStr("0123456789", Left(next, 1)) > 0 || in_list(next, Measure_Numbers));
        if (all(separator == " ", Past_Follower(E) == 0, !in_list(next, E.Preposition_Columns), !number))
            return Next::Go_On;
    }
    Verb_Request(E);
    if (Look_Only(E, 3, 0)) return Next::Found_Tail;
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// "last" between its subject and the verb is the time, "viimeksi", an
// adverb as "finally" is there ("I last saw her in May." N\xE4in h\xE4net
// viimeksi toukokuussa, "When did you last see him?", "when we last met"),
// not the verb "kest\xE4\xE4": the verb after it is a past form, or a base form
// after "do" or "did".
Next Last_Of_Time(Engine& E) {
    // (So "first", "ensimm\xE4isen kerran": "I first met her in Paris."
    // Tapasin ensimm\xE4isen kerran h\xE4net Pariisissa.)
    if (!all(english_source(E), any(E.Current_Word == "last", E.Current_Word == "first"), E.Source_Index > 2,
             has_word(E)))
        return Next::Go_On;
    Text before;
    Text after;
    Text subject;
    Text next;
    Text auxiliary;
    DO(before = tok(E, -1); after = tok(E, 1); subject = tok(E, -2); Assign_LCase(next, tok(E, 2)));
    if (E.Source_Index > 4) DO(Assign_LCase(auxiliary, tok(E, -4)));
    if (!all(before == " ", after == " ")) return Next::Go_On;
    const Text lower = LCase(subject);
    const bool person = in_list(lower, " i you he she we they ") ||
                        all(capitalised(subject), lower != subject, any(E.Source_Index > 3, E.Given_Name(lower)));
    if (!person) return Next::Go_On;
    Text base;
    long code = 0;
    const bool past = (Len(next) > 3 && ends_with(next, "ed")) ||
                      (english_analysis::Irregular_Base(E.Irregular_Verbs, next, base, code) && base != next);
    if (!any(past, in_list(auxiliary, " do does did "))) return Next::Go_On;
    New_Slot(E, E.Current_Word == "first" ? "ensimm\xE4isen kerran" : "viimeksi", 5);
    return Next::Found_Tail;
}

// A word in -s right after "he", "she" or "it" or an indefinite pronoun of a
// person, or after one of them and an adverb of frequency, is the present of its verb where the word in its
// base form has one ("He always studies hard", "She often swims"), before
// the dictionary's plural noun of the same spelling can take it ("studies"
// tutkimus). Not in a question, where the word may follow its subject as
// an object does ("Does it matter?" has its own rules).
Next Present_After_Singular_Pronoun(Engine& E) {
    const Text word = E.Current_Word;
    if (any(Len(word) < 4, !ends_with(word, "s"), ends_with(word, "ss"), E.Source_Index < 3,
            in_list(word, " does this thus always sometimes perhaps ")))
        return Next::Go_On;
    const bool question = WHEN(E.token(E.Source_Count) == "?");
    Text before;
    DO(before = LCase(tok(E, -2)));
    Text subject = before;
    long at = -2;
    if (all(any(in_list(before, Verb_Adverbs), in_list(before, " ever usually sometimes rarely ")), E.Source_Index > 4)) {
        DO(subject = LCase(tok(E, -4)));
        at = -4;
    }
    // (So after an indefinite pronoun, "no one" too: "Nobody ever calls
    // me." Kukaan ei koskaan soita minulle, "Everyone always says that.")
    if (all(subject == "one", E.Source_Index + at > 2)) {
        Text determiner;
        DO(determiner = LCase(tok(E, at - 2)));
        if (determiner == "no") subject = "nobody";
    }
    // (And "this" or "that" after a question word, the subject of the
    // clause it opens: "Tell me how this works." miten t\xE4m\xE4 toimii.)
    if (all(in_list(subject, " this that "), E.Source_Index + at > 2)) {
        Text opener;
        DO(Assign_LCase(opener, tok(E, at - 2)));
        subject = in_list(opener, " what how why where when whether if ") ? "this" : "";
    }
    if (all(question, subject != "this")) return Next::Go_On;
    if (!in_list(subject, " he she it this nobody somebody someone everyone everybody anyone anybody "))
        return Next::Go_On;
    Verb_Request(E);
    const bool found = ends_with(word, "ies") ? Look_Only(E, 3, 3, "y") : (Look_Only(E, 3, 1) || Look_Only(E, 3, 2));
    if (found) {
        E.Plural_Flag = 1;
        return Next::Found_Tail;
    }
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// Participles that after "be" name a state rather than a passive ("he is
// gone", "the window is broken", "I am lost", "it is known as", "the door
// is stuck"), and "been" of the perfect.
constexpr const char* Stative_Participles =
    " been born gone done lost left drunk broken frozen hidden worn shut got gotten fed known stuck ";

// An irregular participle after a form of "be" is the passive of its verb
// ("Finnish is spoken", "The house was built"), as the form analysis makes
// it of a participle the dictionary has no entry for ("is sold"), before
// an entry of the form itself can take it ("spoken" puhe).
Next Passive_After_Be(Engine& E) {
    if (!all(E.Output_Index > 1, E.code_tail("95"), E.Source_Index > 2)) return Next::Go_On;
    if (!WHEN(all(in_list(LCase(tok(E, -2)), " is are was were "),
                  in_list(LCase(out_before(E)), " on ovat oli olivat is are was were ")))) return Next::Go_On;
    const Text word = E.Current_Word;
    if (in_list(word, Stative_Participles)) return Next::Go_On;
    // "made of", "built of": what the thing is, a state.
    if (has_word(E) && WHEN(Lower_Case_Is(tok(E, 2), "of"))) return Next::Go_On;
    const Irregular_Reading reading = Read_Irregular(E);
    const long irregular = reading.irregular;
    const Text& base = reading.base;
    const long code = reading.code;
    if (any(irregular == 0, base == word)) return Next::Go_On;
    Verb_Request(E);
    E.Current_Word = base;
    if (Look_Only(E, 3, 0)) {
        E.Verb_Form_Code = code;
        E.Headword = Trim(E.Headword);
        return Next::Found_Tail;
    }
    E.Current_Word = word;
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// A past participle after "been" is the passive of its verb, as after "is"
// (the perfect of the passive: "The car has been fixed." Auto on korjattu,
// "My bike has been stolen.", "He has been arrested."), before an entry of
// the form as an adjective can take it ("fixed" kiinte\xE4, "stolen"
// varastettu as a thing's state): an irregular participle, or a form in
// "ed" or "d" whose verb the dictionary has ("fixed" fix, "closed" close,
// "stopped" stop). ("been" before a state keeps it: Stative_Participles.)
constexpr const char* States_After_Been =
    " married tired bored interested worried scared excited surprised pleased retired used supposed divorced "
    "engaged closed locked ";
Next Passive_After_Been(Engine& E) {
    if (!all(E.Output_Index > 1, E.Source_Index > 2)) return Next::Go_On;
    if (!WHEN(Lower_Case_Is(tok(E, -2), "been"))) return Next::Go_On;
    if (!WHEN(all(tok(E, -1) == " ", in_list(LCase(out_before(E)), " ollut olleet olla ")))) return Next::Go_On;
    const Text word = E.Current_Word;
    if (in_list(word, Stative_Participles) || in_list(word, States_After_Been)) return Next::Go_On;
    // (Nor before "of", a state, or "by", whose agent has rules of its own:
    // "has been modified by another program".)
    if (has_word(E) && WHEN(any(Lower_Case_Is(tok(E, 2), "of"), Lower_Case_Is(tok(E, 2), "by")))) return Next::Go_On;
    // (Not after a personal pronoun, whose perfect the sentence rules make
    // in its person: "He has been arrested" is left to them.)
    if (E.Source_Index > 4) {
        Text subject;
        DO(Assign_LCase(subject, tok(E, -4)));
        // (Nor after a plural subject's "have", whose passive they do not
        // make: "The letters have been sent.")
        if (subject == "have") return Next::Go_On;
        if (in_list(subject, " has had ") && E.Source_Index > 6) DO(Assign_LCase(subject, tok(E, -6)));
        if (in_list(subject, " i you he she it we they ")) return Next::Go_On;
    }
    // (Nor in a question opened by "has", "Has it been fixed?", whose
    // perfect the question rules make.)
    Text first;
    Text last;
    DO(Assign_LCase(first, E.token(1)); last = E.token(E.Source_Count));
    if (all(last == "?", in_list(first, " has have had "))) return Next::Go_On;
    const Irregular_Reading reading = Read_Irregular(E);
    Verb_Request(E);
    // (After "been" the form is the participle also where the past has the
    // same spelling: "sent", "told", "found".)
    if (all(reading.irregular > 0, reading.base != word)) {
        E.Current_Word = reading.base;
        if (Look_Only(E, 3, 0)) {
            E.Verb_Form_Code = 2;
            E.Headword = Trim(E.Headword);
            return Next::Found_Tail;
        }
        E.Current_Word = word;
    } else if (all(reading.irregular == 0, Len(word) > 4, ends_with(word, "ed"))) {
        const long n = Len(word);
        const bool doubled = word[n - 3] == word[n - 4];
        if (Look_Only(E, 3, 2) || Look_Only(E, 3, 1) || (doubled && Look_Only(E, 3, 3)) ||
            (ends_with(word, "ied") && Look_Only(E, 3, 3, "y"))) {
            E.Verb_Form_Code = 2;
            E.Headword = Trim(E.Headword);
            return Next::Found_Tail;
        }
    }
    E.Verb_Sense_Request = 0;
    return Next::Go_On;
}

// In a yes/no question opened by a form of "be", the word that ends it
// after the subject (a pronoun, a name, or a noun after its determiner, with
// "not" or a degree word between) is the predicate adjective where the entry
// has one ("Is it safe?" Onko se turvallinen?, "Is the seat free?", "Was it
// fun?", "Isn't he kind?"), as after "be" in a statement, before the verb or
// the noun of the same spelling can take it. An -ing form has the rules of
// the progressive.
constexpr const char* Question_Be_Forms = " is are was were am ";
constexpr const char* Question_Subject_Pronouns = " it he she you they we i this that ";
constexpr const char* Question_Determiners = " the a an my your his her our their this that these those ";
constexpr const char* Question_Degree_Words = " very too so really quite ";

// (So before what the adjective takes or a place after it: "Is it safe to
// swim here?" Onko turvallista uida t\xE4\xE4ll\xE4?, "Was he kind to you?", "Are
// you good at chess?")
constexpr const char* After_Question_Adjective = " to for with about of at in from enough here there now today ";

Next Adjective_Ending_Be_Question(Engine& E) {
    const long i = E.Source_Index;
    if (!all(english_source(E), i >= 5, E.Source_Count >= 6)) return Next::Go_On;
    const auto word_at = [&E](long k) {
        Text t;
        DO(t = E.token(k));
        return t;
    };
    // (Not "to" before a place, whose word may be a preposition of its own:
    // "Is the hotel close to the beach?" rannan l\xE4hell\xE4.)
    const bool ends = i + 1 == E.Source_Count ||
                      all(i + 2 < E.Source_Count, word_at(i + 1) == " ",
                          in_list(LCase(word_at(i + 2)), After_Question_Adjective),
                          !all(LCase(word_at(i + 2)) == "to",
                               any(in_list(LCase(word_at(i + 4)), Question_Determiners),
                                   all(capitalised(word_at(i + 4)), word_at(i + 4) != "I"))));
    if (!all(english_source(E), i >= 5, ends, !ends_with(E.Current_Word, "ing"))) return Next::Go_On;
    if (!all(word_at(E.Source_Count) == "?", in_list(LCase(word_at(1)), Question_Be_Forms))) return Next::Go_On;
    for (long k = 2; k < i; k += 2)
        if (word_at(k) != " ") return Next::Go_On;
    // (The negation's token may already read as the form of "be" again.)
    long k = 3;
    if (in_list(LCase(word_at(k)), " not is are was were am ")) k += 2;
    const Text subject = word_at(k);
    if (in_list(LCase(subject), Question_Subject_Pronouns) || (k + 2 == i && capitalised(subject))) k += 2;
    else if (in_list(LCase(subject), Question_Determiners)) k += 4;
    else return Next::Go_On;
    if (k < i && in_list(LCase(word_at(k)), Question_Degree_Words)) k += 2;
    if (k != i) return Next::Go_On;
    Text marker = ":5";
    DO(Look_Up_With_Class(E, marker));
    if (all(E.Found_Flag > 0, E.Word_Class == 5)) return Next::Found_Tail;
    Undo(E);
    return Next::Go_On;
}

}  // namespace

// "a little" and "a bit" are the amount "v\xE4h\xE4n" at the end of their clause,
// before a mass noun ("a little money"), a comparative ("a bit slower", "a
// little more"), "too" or "bit" ("a little bit" v\xE4h\xE4n, "a little bit of
// help"); before another word they are the article and the
// adjective ("a little present" pieni lahja). "a bit" is the amount before
// any word but "of" ("a bit tired" v\xE4h\xE4n v\xE4synyt): no adjective.
bool Little_Is_No_Amount(Engine& E) {
    Text second;
    DO(Assign_LCase(second, tok(E, 2)));
    if (!in_list(second, " little bit ")) return false;
    Text third;
    if (has_word(E, 4)) DO(if (tok(E, 3) == " ") Assign_LCase(third, tok(E, 4)));
    if (third.empty()) return false;
    if (all(second == "bit", third != "of")) return false;
    if (InStr(sentence_pass::Mass_Nouns, "*" + third + "#") > 0) return false;
    if (in_list(third, " more less too bit ") || (Len(third) > 4 && ends_with(third, "er"))) return false;
    return true;
}

// Words read by what stands around them in a Finnish sentence: "koska"
// opening a question asks "when", "mist\xE4\xE4n" after a verb of finding is
// "anywhere", "pitk\xE4" of a person is "tall".

// The openings of the forms of "l\xF6yt\xE4\xE4" and "etsi\xE4" (find, look for).
constexpr const char* Finding_Verb_Openings = " l\xF6yd l\xF6yt l\xF6yt\xE4 ets ";

// The word opens with one of the openings of a list.
bool Opens_With_One_Of(std::string_view word, std::string_view openings) {
    for (size_t i = 0; i < openings.size();) {
        const size_t end = openings.find(' ', i);
        const size_t stop = end == std::string_view::npos ? openings.size() : end;
        if (stop > i && begins_with(word, openings.substr(i, stop - i))) return true;
        i = stop + 1;
    }
    return false;
}

// A verb of finding stands before the current word in its clause (back to a
// comma or the sentence's start).
bool After_Finding_Verb(Engine& E) {
    for (long j = E.Source_Index - 1; j >= 1; --j) {
        const Text& t = E.token(j);
        if (InStr(t, ",") > 0 || InStr(t, ";") > 0) return false;
        if (Opens_With_One_Of(LCase(t), Finding_Verb_Openings)) return true;
    }
    return false;
}

// Nouns of people (and with "-ni" of one's own people) whose height "pitk\xE4"
// speaks of.
constexpr const char* Person_Nouns =
    " h\xE4n mies nainen poika tytt\xF6 lapsi is\xE4 \xE4iti veli sisko sisar set\xE4 t\xE4ti opettaja yst\xE4v\xE4 "
    "is\xE4ni \xE4itini veljeni siskoni sisareni poikani tytt\xF6ni yst\xE4v\xE4ni mieheni vaimoni "
    "isoveli isoveljeni pikkuveli pikkuveljeni isosisko isosiskoni pikkusisko pikkusiskoni poikayst\xE4v\xE4 "
    "poikayst\xE4v\xE4ni tytt\xF6yst\xE4v\xE4 tytt\xF6yst\xE4v\xE4ni vaimo serkku serkkuni ";
// Words of degree that may stand between "on" and "pitk\xE4".
constexpr const char* Height_Degree_Words = " hyvin todella tosi melko aika niin eritt\xE4in ";

// The word two tokens back in lower case, "" before the sentence.
Text Word_Back(Engine& E, long k) {
    const long j = E.Source_Index - k;
    return j >= 1 ? LCase(E.token(j)) : Text();
}

// The word k tokens after the current one in lower case, "" past the end.
Text Word_After(Engine& E, long k) {
    const long j = E.Source_Index + k;
    return j <= E.Source_Count ? LCase(E.token(j)) : Text();
}

// "pitk\xE4" after "on" or "oli" whose subject is a person: a personal
// pronoun, a noun of people or a listed given name ("Tom on pitk\xE4": Tom is
// tall), with a word of degree between or not.
// Words that may stand there before the comparative too: what the person is
// compared with, and more degrees ("H\xE4n on paljon sinua pidempi").
constexpr const char* Before_Height_Comparative = " minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 paljon hieman v\xE4h\xE4n ";
// The person's age that a height is measured by ("ik\xE4isekseen pitk\xE4",
// tall for his age).
constexpr const char* Height_For_Age = " ik\xE4isekseen ik\xE4isekseni ik\xE4iseksesi ";

bool Height_Of_A_Person(Engine& E, bool comparative = false) {
    long k = 2;
    if (in_list(Word_Back(E, k), Height_Degree_Words) || in_list(Word_Back(E, k), Height_For_Age)) k += 2;
    if (comparative)
        for (int between = 0; between < 2 && in_list(Word_Back(E, k), Before_Height_Comparative); ++between) k += 2;
    if (!in_list(Word_Back(E, k), " on oli ")) return false;
    const long j = E.Source_Index - k - 2;
    if (j < 1) return false;
    const Text subject = LCase(E.token(j));
    if (in_list(subject, Person_Nouns)) return true;
    if (!capitalised(E.token(j))) return false;
    return E.Finnish_Male_Names.Has_Lower_Case_Word(subject) || E.Finnish_Female_Names.Has_Lower_Case_Word(subject) ||
           E.English_Male_Names.Has_Lower_Case_Word(subject) || E.English_Female_Names.Has_Lower_Case_Word(subject);
}

// The negation verb in its persons, with -kä and -kö, joined to a
// conjunction, and the negation of the imperative.
constexpr Literal_Words Negation_Verbs =
    " ei en et emme ette eiv\xE4t eik\xE4 enk\xE4 etk\xE4 emmek\xE4 ettek\xE4 eiv\xE4tk\xE4 eik\xF6 enk\xF6 etk\xF6 "
    "emmek\xF6 ettek\xF6 eiv\xE4tk\xF6 ettei jottei ellei \xE4l\xE4 ei en\xE4\xE4 en en\xE4\xE4 eiv\xE4t en\xE4\xE4 eik\xE4 en\xE4\xE4 "
    "etten ettet ettemme ettette etteiv\xE4t ellen ellet ellemme ellette elleiv\xE4t ";
// The person forms of the negation verb whose English holds the pronoun.
constexpr Literal_Words Negation_With_Pronoun =
    " en et emme ette enk\xE4 etk\xE4 emmek\xE4 ettek\xE4 enk\xF6 etk\xF6 emmek\xF6 ettek\xF6 en en\xE4\xE4 "
    "etten ettet ettemme ettette ellen ellet ellemme ellette ";
// Words that may stand between the negation verb and its verb: adverbs of
// time, manner and degree ("Emme yleens\xE4 tee l\xE4ksyj\xE4", we do not usually do
// homework), the subject of a question or of a command ("eik\xF6 h\xE4n tuo") and
// a pronoun object put before its verb ("\xC4l\xE4 h\xE4nt\xE4 syyt\xE4"). Two of them
// may stand there ("ei juuri koskaan tee").
constexpr Literal_Words Between_Negation_And_Verb =
    " aina koskaan ikin\xE4 en\xE4\xE4 viel\xE4 edes ehk\xE4 kyll\xE4 juuri yht\xE4\xE4n oikein mitenk\xE4\xE4n "
    "v\xE4ltt\xE4m\xE4tt\xE4 yleens\xE4 usein vain oikeastaan yksinkertaisesti kuitenkaan todellakaan "
    "tietenk\xE4\xE4n viel\xE4k\xE4\xE4n sit\xE4 h\xE4n se min\xE4 sin\xE4 me te he ne minua sinua h\xE4nt\xE4 meit\xE4 "
    "teit\xE4 minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t niit\xE4 ";
// Pronouns that are also the imperative of a verb ("heit\xE4" them, and of
// "heitt\xE4\xE4" throw).
constexpr Literal_Words Pronouns_That_Are_Commands = " heit\xE4 ";

bool Verb_As_It_Stands(Engine& E, const Text& w);

// The demonstrative that is also the stem of a verb ("tuo" that, and of
// "tuoda" bring).
constexpr const char* Demonstrative_Verbs = " tuo ";

// The word stands right after the negation verb, or after it with one word
// or two between from the list.
// (The word before was looked up alone, not as the end of a phrase: "ei
// mit\xE4\xE4n uutta" is "nothing new".)
// The negation verbs of a clause that a conjunction opens, and of the
// negated question, which stand before the clause's subject.
constexpr Literal_Words Negation_Before_A_Subject = " ettei ellei jollei jottei eik\xF6 eiv\xE4tk\xF6 ";

bool After_Negation_Verb(Engine& E) {
    // (A name between such a negation and its verb: "ettei Tom tee sit\xE4"
    // that Tom does not do it, not the tea.)
    if (const long j = E.Source_Index - 2; j > 2 && capitalised(E.token(j)) && E.token(j - 1) == " " &&
                                           in_list(Word_Back(E, 4), Negation_Before_A_Subject))
        return true;
    // (The word before is read in place first: most are not the headword
    // before them.)
    // (Where it is, the word before in lower case is then the headword
    // before, which is read in its place; before the sentence's start it
    // is the empty word.)
    if (const long j = E.Source_Index - 2; j >= 1 ? !Lower_Case_Is(E.token(j), E.Previous_Headword)
                                                  : !E.Previous_Headword.empty())
        return false;
    const Text& before = E.Previous_Headword;
    if (in_list(before, Negation_Verbs)) return true;
    if (!in_list(before, Between_Negation_And_Verb) || E.token(E.Source_Index - 1) != " ") return false;
    if (in_list(Word_Back(E, 4), Negation_Verbs)) return E.token(E.Source_Index - 3) == " ";
    return in_list(Word_Back(E, 4), Between_Negation_And_Verb) && in_list(Word_Back(E, 6), Negation_Verbs) &&
           E.token(E.Source_Index - 3) == " " && E.token(E.Source_Index - 5) == " ";
}

// The imperatives whose verb no stem rule reaches ("ala" has the "lk" of
// "alkaa" weak), and the verb.
constexpr const char* Irregular_Imperatives[][2] = {{"tee", "tehd\xE4"}, {"n\xE4" "e", "n\xE4hd\xE4"}, {"ala", "alkaa"}};

// A word after the negation verb is its verb: where the word as it stands is
// no verb ("tuo" that, "pysty" vertical, "usko" belief, "osaa" the partitive
// of "osa"), the verb whose present stem it is leads ("Raha ei tuo onnea"
// money does not bring happiness). True when that verb was found.
bool Verb_After_Negation(Engine& E) {
    // (The blank before and the word before, read in place, are tested
    // before the word is looked for in the list.)
    if (E.Source_Index < 3 || E.token(E.Source_Index - 1) != " " || !After_Negation_Verb(E) ||
        in_list(E.Current_Word, Between_Negation_And_Verb))
        return false;
    const Text word = E.Current_Word;
    // (The pronoun that is also a command, "heit\xE4" them and throw, after the
    // negation of the imperative before a word that is no verb: "\xC4l\xE4 heit\xE4
    // roskia maahan" don't throw litter on the ground; "\xC4l\xE4 heit\xE4 kiusaa"
    // keeps the pronoun.)
    const bool command = in_list(word, Pronouns_That_Are_Commands) && E.Previous_Headword == "\xE4l\xE4" &&
                         has_word(E) && E.token(E.Source_Index + 1) == " " && !Verb_As_It_Stands(E, Word_After(E, 2));
    const bool found = Look(E, 0);
    // (A function word keeps its reading, "eik\xE4 ilman syyt\xE4" and not
    // without reason, but for the demonstrative that is also a verb.)
    const bool kept = found && (E.Word_Class == 3 ||
                                (E.Word_Class == 9 && !in_list(word, Demonstrative_Verbs) && !command));
    Undo(E);
    if (kept) return false;
    bool verb = Verb_Of_Present_Stem(E, E.Current_Word);
    // (With a word between, the connegative whose verb no stem rule reaches,
    // "tee" of "tehd\xE4" and the noun "tee" tea: "En yleens\xE4 tee sit\xE4". Right
    // after the negation verb the look-up reads it as the verb already.)
    if (!verb && !in_list(E.Previous_Headword, Negation_Verbs)) {
        for (const auto& row : Irregular_Imperatives) {
            if (word != row[0]) continue;
            E.Current_Word = row[1];
            verb = Look(E, 0) && E.Word_Class == 3;
            if (!verb) Undo(E);
            E.Current_Word = word;
        }
    }
    if (verb) {
        // (After a person form of the negation, whose English holds its
        // pronoun ("en" i do not), the form stands as its own headword, as
        // the connegatives that the dictionary holds do ("tied\xE4"), so
        // that the verb takes no "to".)
        if (any(in_list(Word_Back(E, 2), Negation_With_Pronoun), in_list(Word_Back(E, 4), Negation_With_Pronoun),
                in_list(Word_Back(E, 6), Negation_With_Pronoun)))
            E.Headword = word;
        return true;
    }
    E.Current_Word = word;
    return false;
}

// The personal pronouns of the first and second persons as subjects, each
// with the ending of its person of the present and the pronoun that the
// analysis gives such a form.
struct Person_Ending {
    const char* pronoun;
    const char* ending;
    const char* english;
};
constexpr Person_Ending Person_Endings[] = {
    {"min\xE4", "n", "i"}, {"sin\xE4", "t", "you"}, {"me", "mme", "we"}, {"te", "tte", "you"},
};

// The word found as it stands, or the stem less its ending, is a common
// word that is no verb ("usko" belief of "uskon", "osa" part of "osaan").
bool Noun_Homograph(Engine& E, const Text& word, const Text& stem) {
    bool noun = false;
    // (A stem with a doubled last vowel holds the noun's partitive: "osaa".)
    const long n = Len(stem);
    const Text shorter = n > 3 && stem[n - 1] == stem[n - 2] ? Left(stem, n - 1) : Text();
    for (const Text& w : {word, stem, shorter}) {
        if (w.empty() || noun) continue;
        E.Current_Word = w;
        noun = Look(E, 0) && E.Word_Class != 3 && E.Word_Class != 9;
        Undo(E);
    }
    E.Current_Word = word;
    return noun;
}

// Adverbs that may stand between a verb and its infinitive ("Tom osaa my\xF6s
// laulaa").
constexpr Literal_Words Before_Infinitive_Adverbs = " my\xF6s jo viel\xE4 aina usein todella oikein hyvin ";

// The next word, or the one after an adverb, is a verb's first infinitive,
// a headword as it stands.
bool Before_An_Infinitive(Engine& E, const Text& word) {
    long k = 2;
    if (in_list(Word_After(E, k), Before_Infinitive_Adverbs) && has_word(E, 4) && E.token(E.Source_Index + 3) == " ")
        k = 4;
    // (And "h\xE4din tuskin", barely, the adverb of two words: "Tom osaa h\xE4din
    // tuskin puhua".)
    else if (Word_After(E, 2) == "h\xE4" "din" && Word_After(E, 4) == "tuskin" && has_word(E, 6) &&
             E.token(E.Source_Index + 3) == " " && E.token(E.Source_Index + 5) == " ")
        k = 6;
    const Text next = Word_After(E, k);
    if (!has_word(E) || E.token(E.Source_Index + 1) != " " || !(ends_with(next, "a") || ends_with(next, "\xE4")))
        return false;
    // (After an adverb, not an infinitive in -aa/-\xE4\xE4, which is also the
    // present of its verb: "Tom osaa my\xF6s laulaa" is left as it was read.)
    if (k > 2 && (ends_with(next, "aa") || ends_with(next, "\xE4\xE4"))) return false;
    E.Current_Word = next;
    const bool infinitive = Look(E, 0) && E.Word_Class == 3 && E.Headword == next;
    Undo(E);
    E.Current_Word = word;
    return infinitive;
}

// The object and argument forms of the personal and demonstrative
// pronouns, which follow a verb and never a genitive.
constexpr Literal_Words Pronoun_Objects =
    " sinua sinuun minua minuun h\xE4nt\xE4 h\xE4neen meit\xE4 meihin teit\xE4 teihin heit\xE4 heihin "
    "sit\xE4 siihen t\xE4t\xE4 t\xE4h\xE4n niit\xE4 niihin sen sinut minut h\xE4net meid\xE4t teid\xE4t heid\xE4t "
    // (And the reflexive "itse" of the first and second persons: "Uskon
    // itseeni" I believe in myself, was "In the belief myself".)
    "itseni itse\xE4ni itseeni itsesi itse\xE4si itseesi ";

// The receivers of a command ("Tuo minulle vett\xE4" bring me water).
constexpr Literal_Words Pronoun_Receivers = " minulle sinulle h\xE4nelle meille teille heille ";
// Places that a verb of staying or going takes after it ("J\xE4\xE4n kotiin"),
// and adverbs of time that follow a verb and never a genitive ("J\xE4\xE4n
// huomenna kotiin").
constexpr Literal_Words Places_After_A_Verb =
    " kotiin kotona t\xE4nne tuonne sinne t\xE4\xE4ll\xE4 siell\xE4 nyt heti huomenna t\xE4n\xE4\xE4n viel\xE4 aina usein ";

// The first word of the sentence, with a pronoun object, an infinitive or
// a place after it: the first person of a verb without its pronoun ("Osaan
// sen", "Uskon sinuun", "Osaan uida" I can swim, "J\xE4\xE4n kotiin" I stay
// at home).
bool Opening_First_Person(Engine& E) {
    // (Or of the plural, "-mme": "Maksamme sen huomenna" we will pay it.)
    if (!all(E.Source_Index == 1, ends_with(E.Current_Word, "n") || ends_with(E.Current_Word, "mme"), has_word(E)) ||
        E.token(E.Source_Index + 1) != " ")
        return false;
    const Text word = E.Current_Word;
    const Text next = Word_After(E, 2);
    // (Or a pronoun receiver, which no noun's illative or genitive stands
    // before: "Vastaan sinulle huomenna" i will answer you.)
    return in_list(next, Pronoun_Objects) || in_list(next, Pronoun_Receivers) || in_list(next, Places_After_A_Verb) ||
           Before_An_Infinitive(E, word);
}

// Words that may open a clause before its verb: adverbs of time and the
// conjunctions ("Eilen soitin \xE4idille", "joten l\xE4hetin sen").
constexpr Literal_Words Clause_Openers =
    " eilen t\xE4n\xE4\xE4n \xE4sken sitten silloin lopulta heti juuri jo aamulla illalla joten ja mutta kun koska "
    "ett\xE4 jos ";

// The word opens its clause: the sentence's first word, the word after a
// comma, or the word after a clause opener that itself opens the sentence
// or follows a comma.
bool Opens_Its_Clause(Engine& E) {
    const auto after_comma = [&E](long j) { return j == 1 || (j > 2 && InStr(E.token(j - 1), ",") > 0); };
    if (after_comma(E.Source_Index)) return true;
    return E.Source_Index > 2 && E.token(E.Source_Index - 1) == " " && in_list(Word_Back(E, 2), Clause_Openers) &&
           after_comma(E.Source_Index - 2);
}

// The next word is a receiver or a total object: a pronoun object or
// receiver, a word in the allative ("\xE4idille"), also with a possessive
// suffix ("vanhemmilleni" to my parents, "yst\xE4v\xE4llesi"), or in the
// accusative in -n ("kirjeen").
bool Before_Object_Or_Receiver(Engine& E) {
    if (!has_word(E) || E.token(E.Source_Index + 1) != " ") return false;
    const Text next = Word_After(E, 2);
    return in_list(next, Pronoun_Objects) || in_list(next, Pronoun_Receivers) ||
           (Len(next) > 4 && (ends_with(next, "lle") || ends_with(next, "n"))) ||
           (Len(next) > 7 && (ends_in_list(next, 5, " lleni llesi ") || ends_in_list(next, 6, " llemme llenne ")));
}

// A reading that `Analyse_Finnish_Word` found undone, with the pending word
// and the verb form it set.
void Undo_Analysis(Engine& E) {
    Undo(E);
    E.Pending_Word.clear();
    E.Verb_Form_Code = 0;
}

// The negation of the imperative of the second person plural and of the
// third persons ("\xE4lk\xE4\xE4", "\xE4lk\xF6\xF6n", "\xE4lk\xF6\xF6t") before its verb in -kO, with
// its subject or an adverb between or not ("\xC4lk\xE4\xE4 juosko" Don't run,
// "\xC4lk\xE4\xE4 menk\xF6 sinne", "\xC4lk\xF6\xF6n h\xE4n tulko"): the form is the stem of the
// imperative in -kAA, which the analysis reads ("puhukaa" of "puhua",
// "tehk\xE4\xE4" of "tehd\xE4"), and the verb stands as its infinitive. Alone the
// form was read as a question's clitic ("does"). True when the verb was
// found.
constexpr Literal_Words Imperative_Negations = " \xE4lk\xE4\xE4 \xE4lk\xF6\xF6n \xE4lk\xF6\xF6t ";

bool Verb_After_Imperative_Negation(Engine& E) {
    if (Len(E.Current_Word) < 4 || !(ends_with(E.Current_Word, "ko") || ends_with(E.Current_Word, "k\xF6"))) return false;
    const Text word = E.Current_Word;
    if (E.Source_Index < 3 || E.token(E.Source_Index - 1) != " ") return false;
    const bool next_to = in_list(Word_Back(E, 2), Imperative_Negations);
    const bool one_between = !next_to && E.Source_Index > 4 && in_list(Word_Back(E, 2), Between_Negation_And_Verb) &&
                             E.token(E.Source_Index - 3) == " " && in_list(Word_Back(E, 4), Imperative_Negations);
    if (!next_to && !one_between) return false;
    const Text a = ends_with(word, "ko") ? "a" : "\xE4";
    E.Current_Word = Left(word, Len(word) - 2) + "k" + a + a;
    DO(Analyse_Finnish_Word(E));
    const bool verb = E.Found_Flag > 0 && (E.Word_Class == 3 || E.Word_Class == 8);
    const Text infinitive = E.Headword;
    Undo_Analysis(E);
    E.Current_Word = word;
    if (!verb || infinitive.empty()) return false;
    E.Current_Word = infinitive;
    const bool found = Look(E, 0);
    E.Current_Word = word;
    if (found && E.Word_Class == 3) return true;
    if (found) Undo(E);
    return false;
}

bool Partitive_By_Its_Ending(const Text& w);
bool Clause_Has_A_Common_Verb(Engine& E);

// The first person of the past that is also a noun in -in ("soitin" I
// called and an instrument, "kerroin" I told and a coefficient, "l\xE4hetin"
// I sent and a transmitter), after "min\xE4" or opening its clause before a
// pronoun object or receiver, an allative or an accusative in -n ("Eilen
// soitin \xE4idille", "joten l\xE4hetin kirjeen"): the analysis reads the past
// through its second
// person, which no noun shares ("soitit"), and the person becomes the first.
// True when the verb was found.
bool Past_First_Person(Engine& E) {
    // (A word not in "-in" is turned away before it is copied.)
    if (!ends_with(E.Current_Word, "in")) return false;
    const Text word = E.Current_Word;
    // ("n\xE4in", I saw, is also the adverb "like this": "N\xE4in h\xE4net eilen".)
    const bool adverb = word == "n\xE4in";
    if ((Len(word) < 5 && !adverb) || !ends_with(word, "in")) return false;
    // ("N\xE4in" opening the sentence before a partitive, in a clause with no
    // other common verb, saw it: "N\xE4in outoa unta" I saw a strange dream;
    // "N\xE4in hyv\xE4\xE4 ruokaa en ole sy\xF6nyt" keeps the adverb.)
    bool seen_partitive = false;
    if (adverb && E.Source_Index == 1 && has_word(E) && E.token(2) == " ") {
        const Text next = Word_After(E, 2);
        seen_partitive = (Partitive_By_Its_Ending(next) || (Len(next) > 4 && ends_in_list(next, 2, " ja j\xE4 "))) &&
                         !Clause_Has_A_Common_Verb(E);
        // (Nor with the negation verb after it, alone or joined to its verb:
        // "en ole".)
        for (long j = 3; seen_partitive && j <= E.Source_Count; j += 2) {
            const Text t = LCase(E.token(j));
            const long blank = InStr(t, " ");
            if (in_list(blank > 0 ? Left(t, blank - 1) : t, Negation_Verbs)) seen_partitive = false;
        }
    }
    const bool opening = (Opens_Its_Clause(E) && Before_Object_Or_Receiver(E)) || seen_partitive;
    const bool after_pronoun = E.Source_Index > 2 && E.token(E.Source_Index - 1) == " " &&
                               Word_Back(E, 2) == "min\xE4" && E.Previous_Headword == "min\xE4";
    if (!opening && !after_pronoun) return false;
    const bool noun = adverb || (Look(E, 0) && E.Word_Class == 1);
    if (!adverb) Undo(E);
    E.Current_Word = word;
    if (!noun) return false;
    E.Current_Word = Left(word, Len(word) - 1) + "t";
    DO(Analyse_Finnish_Word(E));
    if (all(E.Found_Flag > 0, E.Word_Class == 3, E.Verb_Form_Code == 1)) {
        E.Pending_Word = "i";
        return true;
    }
    Undo_Analysis(E);
    E.Current_Word = word;
    return false;
}

// The pronouns that stand as the subject of a verb of the third person
// singular before it.
constexpr Literal_Words Third_Person_Subjects = " h\xE4n se joka kuka mik\xE4 t\xE4m\xE4 tuo ";

// The third person singular of the past that the look-up reads as a noun or
// a noun's form ("l\xE4hetti" sent and a bishop, "s\xE4rki" broke and a roach,
// "p\xE4\xE4si" got and your head) or as a verb's present stem ("etsi"), after a pronoun subject of that person or
// after a noun or a name that opens the sentence and is no genitive ("Poika
// s\xE4rki ikkunan", "Tom l\xE4hetti viestin"): the analysis reads the past
// through its plural in -vat, which no noun shares ("l\xE4hettiv\xE4t"). True
// when the verb was found.
bool Past_Third_Person(Engine& E) {
    // (A word not in "-i" of four letters or more is turned away before it
    // is copied.)
    if (E.Current_Word.size() < 4 || !ends_with(E.Current_Word, "i") || E.Source_Index < 3 ||
        E.token(E.Source_Index - 1) != " ")
        return false;
    const Text word = E.Current_Word;
    const long n = Len(word);
    const Text before = Word_Back(E, 2);
    const bool pronoun = in_list(before, Third_Person_Subjects) && E.Previous_Headword == before;
    const bool opening_noun = E.Source_Index == 3 && (E.Previous_Word_Class == 1 || E.Previous_Word_Class == 2) &&
                              (!ends_with(before, "n") || ends_with(before, "nen"));
    if (!pronoun && !opening_noun) return false;
    // (A headword of its own as a verb or a function word keeps its
    // entries; the noun is the word as it stands or less the possessive
    // "-si", "p\xE4\xE4si".)
    // A verb's present stem in "-i" is the past of a verb in -iA ("etsi"
    // searched, "kosi" proposed; the present is "etsii"), and takes the
    // same test.
    const bool headword = Look(E, 0) && (E.Word_Class == 3 || E.Word_Class == 9);
    const bool i_stem = headword && E.Word_Class == 3;
    Undo(E);
    E.Current_Word = word;
    // (A noun's form has five letters or more.)
    if (!i_stem && (n < 5 || headword || !Noun_Homograph(E, word, ends_with(word, "si") ? Left(word, n - 2) : Text())))
        return false;
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    E.Current_Word = word + (back ? "vat" : "v\xE4t");
    DO(Analyse_Finnish_Word(E));
    if (all(E.Found_Flag > 0, E.Word_Class == 3, E.Verb_Form_Code == 1)) {
        E.Pending_Word.clear();
        return true;
    }
    Undo_Analysis(E);
    E.Current_Word = word;
    return false;
}

// A present form that is also a noun or a noun's form ("uskon" I believe and
// my belief, "osaa" can and a part) is the verb after the personal pronoun of
// its person ("min\xE4 uskon", "sin\xE4 uskot") or, in the first person,
// opening the sentence before a pronoun object, and in the third person
// singular (the stem with its last vowel doubled, "osaa", "uskoo") before an
// infinitive ("Tom osaa puhua"). True when the verb was found.
bool Verb_By_Its_Subject(Engine& E) {
    // (Every form the rule reads ends in the last letter of a person's
    // ending, "n", "t" or "e", or in a doubled vowel: another word is
    // turned away before it is copied.)
    {
        const Text& w = E.Current_Word;
        const size_t m = w.size();
        if (m < 2) return false;
        const char last = w[m - 1];
        if (last != 'n' && last != 't' && last != 'e' && last != w[m - 2]) return false;
    }
    const Text word = E.Current_Word;
    const long n = Len(word);
    const Person_Ending* person = nullptr;
    bool after_pronoun = false;
    if (Opening_First_Person(E)) {
        person = &Person_Endings[ends_with(word, "mme") ? 2 : 0];
    } else {
        if (E.Source_Index < 3 || E.token(E.Source_Index - 1) != " ") return false;
        // (The word before is read in place first: most are not the
        // headword before them.)
        // (The word before in lower case is then the headword before, read
        // in its place.)
        if (!Lower_Case_Is(E.token(E.Source_Index - 2), E.Previous_Headword)) return false;
        const Text& before = E.Previous_Headword;
        for (const Person_Ending& row : Person_Endings)
            if (before == row.pronoun) person = &row;
        after_pronoun = person != nullptr;
    }
    Text stem;
    if (person != nullptr) {
        const Text ending = person->ending;
        if (n <= Len(ending) + 1 || !ends_with(word, ending)) return false;
        stem = Left(word, n - Len(ending));
    } else {
        if (n < 4 || word[n - 1] != word[n - 2] || InStr("aeiouy\xE4\xF6", Right(word, 1)) == 0) return false;
        if (!Before_An_Infinitive(E, word)) return false;
        stem = Left(word, n - 1);
    }
    // (A form that is a headword of its own as a verb or a function word,
    // "tunnen" i feel with its phrases "tunnen h\xE4net" i know him, keeps
    // its entries; a function word that is no form of a person, such as a
    // postposition, gives way to the person, which no subject pronoun stands
    // before, nor opens a sentence before its object: "Min\xE4 vastaan
    // kysymykseen" i answer the question, not "against".)
    bool headword = Look(E, 0) && (E.Word_Class == 3 || E.Word_Class == 9);
    const bool no_person = headword && E.Word_Class == 9 && person != nullptr &&
                           !begins_with(E.Output_Slots.Get_Or(E.Output_Index, ""), Text(person->english) + " ");
    Undo(E);
    E.Current_Word = word;
    if (no_person) headword = false;
    // (After "me" or "te" a form in "-mme" or "-tte" is the person, which no
    // noun with that possessive suffix is after the pronoun: "Me juoruamme"
    // we gossip, not "our gossip", whatever the noun the analysis finds.)
    const bool plural_person = after_pronoun && (person == &Person_Endings[2] || person == &Person_Endings[3]);
    if (headword || (!plural_person && !Noun_Homograph(E, word, stem))) return false;
    // (The third person: the stem is the form itself, "osaa" osata, or less
    // its doubled vowel, "uskoo" uskoa.)
    for (const Text& s : person != nullptr ? std::vector<Text>{stem} : std::vector<Text>{word, stem}) {
        E.Current_Word = s;
        if (Verb_Of_Present_Stem(E, E.Current_Word)) {
            if (person != nullptr) E.Pending_Word = person->english;
            // (A modal takes its person into its slot, as the dictionary's
            // persons of "osata" do ("osaat" you can): the stage rules finish a
            // modal's slot before a pending word is placed, and "Osaan uida"
            // lost its "I".)
            Text& verb = E.slot(E.Output_Index);
            if (person != nullptr && in_list(verb, " can could would should ")) {
                verb = E.Pending_Word + " " + verb;
                E.Pending_Word.clear();
                E.Word_Class = 9;
            }
            return true;
        }
    }
    E.Current_Word = word;
    return false;
}

// Places that a command sends its object to ("Tuo kirja t\xE4nne").
constexpr Literal_Words Command_Places = " t\xE4nne tuonne sinne kotiin takaisin mukaan pois kanssani kanssamme ";


// Adverbs of how and when a command is to be done ("Tee se nyt", "L\xE4hde
// heti", "Tuo lis\xE4\xE4 kahvia").
constexpr Literal_Words Command_Adverbs = " heti nyt itse niin lis\xE4\xE4 nopeasti hiljaa varovasti ensin huomenna ";

// Common words in -si that are no possessive ("uusi", "vesi", "k\xE4si").
constexpr const char* Words_In_Si = " uusi kuusi vesi k\xE4si susi viisi kaksi yksi vuosi lapsi kuukausi ";

// A word with the possessive of the second person ("l\xE4ksysi" your
// homework, "itsest\xE4si"), which addresses the one the command speaks to.
bool Second_Person_Possessive(const Text& w) {
    return Len(w) > 5 && ends_with(w, "si") && !in_list(w, Words_In_Si) && !ends_with(w, "uusi") &&
           !ends_with(w, "vuosi") && !ends_with(w, "kausi");
}

// The commonest finite verbs, which make the clause's first word no command
// ("Tuo lapsesi on iloinen").
constexpr Literal_Words Common_Finite_Verbs = " on oli ovat olivat olisi ei eiv\xE4t voi voisi pit\xE4\xE4 tulee menee ";

// A word after the next one, up to the clause's end, is one of the
// commonest finite verbs.
bool Clause_Has_A_Common_Verb(Engine& E) {
    for (long j = E.Source_Index + 4; j <= E.Source_Count; j += 2) {
        if (InStr(E.token(j - 1), ",") > 0) return false;
        if (in_list(LCase(E.token(j)), Common_Finite_Verbs)) return true;
    }
    return false;
}

// The word, looked up as it stands, is a verb ("lent\xE4\xE4", which ends as a
// partitive does).
bool Verb_As_It_Stands(Engine& E, const Text& w) {
    const Text word = E.Current_Word;
    E.Current_Word = w;
    const bool verb = Look(E, 0) && E.Word_Class == 3;
    Undo(E);
    E.Current_Word = word;
    return verb;
}

// A word in the partitive of a mass or a plural by its ending ("vett\xE4",
// "viini\xE4", "leip\xE4\xE4", "kahvia"), which no demonstrative in the
// nominative qualifies.
bool Partitive_By_Its_Ending(const Text& w) {
    static constexpr const char* Endings[] = {"ta", "t\xE4", "ia", "i\xE4", "aa", "\xE4\xE4",
                                              "oa", "\xF6\xE4", "ua", "y\xE4", "ea", "e\xE4"};
    if (Len(w) < 4) return false;
    for (const char* e : Endings)
        if (ends_with(w, e)) return true;
    return false;
}

// A command opening the sentence: a form that is also a pronoun or a noun
// and is a verb's present stem, which the imperative is, before a pronoun
// object or receiver, a place, the third infinitive, a partitive that ends
// the sentence, or with a place to send the object to after its next word
// ("Tuo kirja t\xE4nne!" bring the book here; "Tee se!" do it; "L\xE4hde pois"
// go away; "Tuo on hieno talo" stays "that"). True when the verb was found.
bool Opening_Command(Engine& E) {
    // (The sentence's first word, the first after a comma, "Hei, tee se", or
    // the first after a polite "ole hyv\xE4 ja", "Ole kiltti ja tuo vett\xE4".)
    const bool after_please = E.Source_Index == 7 && in_list(LCase(E.token(1)), " ole olkaa ") &&
                              Word_Back(E, 2) == "ja" && in_list(Word_Back(E, 4), " hyv\xE4 kiltti kilttej\xE4 ");
    const bool opening =
        E.Source_Index == 1 || (E.Source_Index > 2 && InStr(E.token(E.Source_Index - 1), ",") > 0) || after_please;
    if (!opening || !has_word(E) || E.token(E.Source_Index + 1) != " ") return false;
    const Text next = Word_After(E, 2);
    // (A place, an adverb of the doing or the third infinitive right after
    // it, "L\xE4hde pois", "L\xE4hde heti", "L\xE4hde uimaan"; an object with the
    // possessive of the second person, "Tee l\xE4ksysi"; a partitive that ends
    // the sentence, "Tuo vett\xE4!".)
    // "L\xE4hde uimaan"; a partitive that ends the sentence, "Tuo vett\xE4!".)
    const bool last_word = !has_word(E, 4);
    const bool weak = in_list(next, Command_Adverbs) || Second_Person_Possessive(next);
    // (An infinitive after it, not one in -aa/-\xE4\xE4, which is also a
    // present: "Ala tehd\xE4 t\xF6it\xE4" start working.)
    const Text word = E.Current_Word;
    // (The tests that look a word up come last.)
    const bool command = in_list(next, Pronoun_Objects) || in_list(next, Pronoun_Receivers) ||
                         in_list(next, " se ne ") || in_list(Word_After(E, 4), Command_Places) ||
                         in_list(next, Command_Places) || (weak && !Clause_Has_A_Common_Verb(E)) ||
                         (Len(next) > 5 && (ends_with(next, "maan") || ends_with(next, "m\xE4\xE4n"))) ||
                         (last_word && Partitive_By_Its_Ending(next) && !Verb_As_It_Stands(E, next)) ||
                         (!ends_with(next, "aa") && !ends_with(next, "\xE4\xE4") && Before_An_Infinitive(E, word));
    // (A pronoun that is also a command before a noun as the dictionary holds
    // it, its object in the nominative: "Heit\xE4 pallo" throw the ball; a
    // pronoun before its verb stays, "Heit\xE4 ei ole t\xE4\xE4ll\xE4".)
    bool noun_object = false;
    if (in_list(word, Pronouns_That_Are_Commands) && Len(next) > 2) {
        E.Current_Word = next;
        noun_object = Look(E, 0) && E.Word_Class == 1 && E.Headword == next;
        Undo(E);
        E.Current_Word = word;
    }
    if (!command && !noun_object) return false;
    const bool found = Look(E, 0);
    // (A pronoun that is also a command, "heit\xE4" them and throw, before a
    // pronoun object or receiver or a place: "Heit\xE4 se pois", "Heit\xE4
    // minulle pallo".)
    const bool pronoun_command =
        in_list(word, Pronouns_That_Are_Commands) &&
        (in_list(next, Pronoun_Objects) || in_list(next, Pronoun_Receivers) || in_list(next, " se ne ") ||
         in_list(next, Command_Places) || Second_Person_Possessive(next) || noun_object);
    const bool kept = found && (E.Word_Class == 3 || (E.Word_Class == 9 && !in_list(word, Demonstrative_Verbs) &&
                                                      !pronoun_command));
    Undo(E);
    E.Current_Word = word;
    // (Only a word found as it stands: "Menen kotiin" is no command.)
    if (!found || kept) return false;
    // (After a comma the verb stands as its own headword, as at the
    // sentence's start, so that it takes no "to".)
    if (Verb_Of_Present_Stem(E, E.Current_Word)) {
        if (E.Source_Index > 1) E.Headword = word;
        return true;
    }
    // ("tee" and "n\xE4e", whose verbs lost the "k" of "teke-" and "n\xE4ke-",
    // and "ala".)
    for (const auto& row : Irregular_Imperatives) {
        if (word != row[0]) continue;
        E.Current_Word = row[1];
        if (Look_Only(E, 3, 0)) {
            if (E.Source_Index > 1) E.Headword = word;
            return true;
        }
    }
    E.Current_Word = word;
    return false;
}

// A word not found as it stands that opens the sentence or a clause, which
// the analysis would read as a noun's case, is the command whose verb's
// present stem it is before a pronoun object or receiver or a partitive
// ("Syyt\xE4 h\xE4nt\xE4" blame him, not the reason; "Osta maitoa kaupasta"
// buy milk in the shop), as the words found as they stand are before their
// objects. True when the verb was found.
bool Command_Of_A_Case_Form(Engine& E) {
    const bool opening = E.Source_Index == 1 || (E.Source_Index > 2 && InStr(E.token(E.Source_Index - 1), ",") > 0);
    if (!opening || !has_word(E) || E.token(E.Source_Index + 1) != " ") return false;
    // (A present stem ends in a vowel, and in none of the local cases'
    // endings: any other word is turned away before a look-up.)
    {
        const Text& w = E.Current_Word;
        if (w.size() < 3 || std::string_view("aeiouy\xE4\xF6").find(w.back()) == std::string_view::npos ||
            ends_in_list(w, 3, " ssa ss\xE4 lla ll\xE4 lta lt\xE4 lle ksi "))
            return false;
    }
    const Text next = Word_After(E, 2);
    // (A partitive, not an elative: "samasta suvusta" of the same family.)
    const bool object = in_list(next, Pronoun_Objects) || in_list(next, Pronoun_Receivers) ||
                        (Partitive_By_Its_Ending(next) && !ends_with(next, "sta") && !ends_with(next, "st\xE4"));
    if (!object) return false;
    // (Only a word the dictionary does not hold as it stands.)
    if (analysis::Is_Key_Held(E, E.Current_Word) || (!in_list(next, Pronoun_Objects) && !in_list(next, Pronoun_Receivers) && Verb_As_It_Stands(E, next)) ||
        !Verb_Of_Present_Stem(E, E.Current_Word))
        return false;
    if (E.Source_Index > 1) E.Headword = E.Current_Word;
    return true;
}

// The case endings that a given name takes without a change of its stem.
constexpr const char* Name_Case_Endings[] = {"n",   "a",   "\xE4",   "ta",  "t\xE4",  "lla", "ll\xE4", "lta",
                                             "lt\xE4", "lle", "ssa", "ss\xE4", "sta", "st\xE4", "ksi", "na",
                                             "n\xE4"};

// The word less one of the case endings is a listed given name.
bool Given_Name_With_Case(Engine& E, const Text& word) {
    for (const char* ending : Name_Case_Endings) {
        // (The ending and the base read in place.)
        const std::string_view e = ending;
        if (word.size() <= e.size() + 1 || !ends_with(word, e)) continue;
        const std::string_view base = std::string_view(word).substr(0, word.size() - e.size());
        if (E.Finnish_Female_Names.Has_Lower_Case_Word(base) || E.Finnish_Male_Names.Has_Lower_Case_Word(base) ||
            E.English_Female_Names.Has_Lower_Case_Word(base) || E.English_Male_Names.Has_Lower_Case_Word(base))
            return true;
    }
    return false;
}

// A word written with its capital inside the sentence that is a listed given
// name with a case ending stays the name with its case, where the form as
// it stands is also a common word ("Tom pit\xE4\xE4 huolta Marista": of Mari,
// not "marista" bleat; "Annasta", not the imperative "anna"): the analysis
// takes it. True when the analysis found the name.
bool Name_With_Case_Ending(Engine& E) {
    if (E.Source_Index < 1 || !capitalised(token_text(E)) || InStr(token_text(E), " ") > 0) return false;
    // (Opening the sentence, only a local case where the word is a verb as
    // it stands: "Marista tuli l\xE4\xE4k\xE4ri" Mari became a doctor, not
    // "bleat"; "Tuulella" stays the wind's.)
    const bool opening = E.Source_Index == 1;
    if (opening && !ends_in_list(E.Current_Word, 3, " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 ")) return false;
    if (!Given_Name_With_Case(E, E.Current_Word)) return false;
    const Text word = E.Current_Word;
    const bool common = Look(E, 0) && E.Word_Class != 2 && (!opening || E.Word_Class == 3);
    Undo(E);
    E.Current_Word = word;
    if (!common) return false;
    DO(Analyse_Finnish_Word(E));
    if (all(E.Found_Flag > 0, E.Word_Class == 2)) return true;
    Undo(E);
    E.Current_Word = word;
    return false;
}

// Words that may stand between "tuntea" and its object ("tunnen h\xE4net
// hyvin", "tuskin tunnen ollenkaan Tomia").
constexpr const char* Between_Verb_And_Object = " hyvin kovin ollenkaan lainkaan edes jo oikein kunnolla todella ";

// Objects of "tuntea" that make it "know": people (the personal pronouns in
// the accusative and the partitive, the indefinite pronouns of people, the
// commonest nouns of people in the partitive) and the demonstratives of the
// accusative ("t\xE4m\xE4n kaupungin").
constexpr const char* People_And_Things_Known =
    " minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 "
    "ket\xE4\xE4n kenet kenetk\xE4\xE4n jonkun jotakuta kaikki kaikkia monia muita toisiaan toisensa toisemme "
    "toisenne toisiamme toisianne "
    "ihmisi\xE4 ihmist\xE4 miest\xE4 naista poikaa tytt\xF6\xE4 lasta lapsia t\xE4m\xE4n tuon n\xE4m\xE4 nuo ";

// Words in -n after "tuntea" that are no object it knows: the genitive
// pronouns (whose noun may be a feeling, "heid\xE4n tuskansa"), "sen" (felt
// in the body as often as known), and the being of "tuntea olonsa".
constexpr const char* Not_Known_In_N =
    " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n sen olon oloni olosi olonsa olomme olonne kuin ";

// The forms of "tuntea", by its stems and their endings, with the clitic
// of the question: the connegative "tunne" alone, and no form of "tunti"
// or "tunne" (feeling), "tunnistaa" or "tuntua".
struct Stem_Endings {
    const char* stem;
    const char* endings;
};
constexpr Stem_Endings Tuntea_Forms[] = {
    {"tunne", " n t mme tte nko tko mmeko tteko taan "},
    {"tunte", " e vat a nut neet maan misen isi isin isit isimme isitte isiv\xE4t eko vatko "},
    {"tuns", " in it i imme itte iv\xE4t inko itko iko "},
};

// The word is a form of "tuntea".
bool Form_Of_Tuntea(const Text& w) {
    if (!begins_with(w, "tun")) return false;
    if (w == "tunne") return true;
    for (const Stem_Endings& row : Tuntea_Forms) {
        const Text stem = row.stem;
        if (begins_with(w, stem) && Len(w) > Len(stem) && in_list(Mid(w, Len(stem) + 1), row.endings)) return true;
    }
    return false;
}

// A word in -n that is an illative or a possessive of the third person
// (its vowel doubled before the "n": "kouluun", "mahassaan"), no object.
bool Doubled_Vowel_Before_N(const Text& w) {
    const long n = Len(w);
    return n > 3 && ends_with(w, "n") && w[n - 2] == w[n - 3] && InStr("aeiouy\xE4\xF6", Mid(w, n - 1, 1)) > 0;
}

// The English of "tuntea" in its sense of knowing, by the form of "feel"
// that the look-up gave.
struct Sense_Pair {
    const char* from;
    const char* to;
};
constexpr Sense_Pair Know_For_Feel[] = {{"feel", "know"}, {"feels", "knows"}, {"felt", "knew"}};

// The English of the word just placed with each whole word `from` of the
// rows made `to`; true when the slot changed (a row with no word is none).
template <std::size_t N>
bool Change_Senses(Engine& E, const Sense_Pair (&rows)[N]) {
    Text english;
    DO(english = E.slot(E.Output_Index));
    Text changed = " " + english + " ";
    for (const Sense_Pair& row : rows)
        if (row.from != nullptr) changed = Replace(changed, " " + Text(row.from) + " ", " " + Text(row.to) + " ");
    if (changed == " " + english + " ") return false;
    DO(E.slot(E.Output_Index) = Mid(changed, 2, Len(changed) - 2));
    return true;
}

// A form of "tuntea" (the stems tunne-, tunte-, tuns-) before an object that
// is a person, a name or a thing in the accusative is "know" ("Tunnen
// h\xE4net", "En tunne ket\xE4\xE4n", "Tom tunsi Marin", "h\xE4n tuntee aiheen"); before a
// feeling in the partitive ("tunnen kipua"), "ett\xE4" or "olonsa" it stays
// "feel", its first sense. True when the verb was read so.
bool Tuntea_Of_Knowing(Engine& E) {
    const Text word = E.Current_Word;
    if (!Form_Of_Tuntea(word) || !has_word(E) || E.token(E.Source_Index + 1) != " ") return false;
    long k = 2;
    if (in_list(Word_After(E, k), Between_Verb_And_Object) && has_word(E, k + 2) &&
        E.token(E.Source_Index + k + 1) == " ")
        k += 2;
    const Text object = Word_After(E, k);
    const Text written = E.token(E.Source_Index + k);
    const bool known = in_list(object, People_And_Things_Known) ||
                       (Len(object) > 1 && capitalised(written) && !capitalised(Mid(written, 2, 1))) ||
                       (Len(object) > 3 && ends_with(object, "n") && !in_list(object, Not_Known_In_N) &&
                        !Doubled_Vowel_Before_N(object));
    if (!known) return false;
    // (The connegative "tunne" is also the noun "feeling": after the
    // negation the verb is read as its rule reads it.)
    bool found = false;
    if (word == "tunne") {
        found = Verb_After_Negation(E);
    } else {
        if (!Look(E, 0)) DO(Analyse_Finnish_Word(E));
        found = E.Found_Flag > 0 && (E.Word_Class == 3 || E.Word_Class == 8 || E.Word_Class == 9);
    }
    if (found && Change_Senses(E, Know_For_Feel)) return true;
    Undo_Analysis(E);
    E.Current_Word = word;
    return false;
}

// A verb whose sense its neighbour chooses: "ladata" (load) of a phone or
// a battery is "charge" ("Lataan puhelimen" I charge the phone), "palaa"
// (return) of a fire, a light or a house is "burn" ("Kynttil\xE4 palaa" The
// candle is burning), and the noun "lippu" on its pole a flag. `forms`: the forms of the verb as written; the
// neighbour (none: any) is the word after it (`after_only`) or the word
// before or after it, matched by its opening (one word may stand between);
// the English of the look-up is then changed word by word.
struct Neighbour_Sense {
    const char* forms;
    const char* neighbours;
    bool after_only;
    Sense_Pair changes[4];
    long word_class = 3;
    // The neighbour may also stand two words before the word ("k\xE4\xE4nsi
    // sopimuksen ranskaksi").
    bool two_back = false;
    // Words that keep the first sense where they stand in those places
    // ("puhua suomea minulle" speaks Finnish to me).
    const char* unless = nullptr;
    // The neighbour stands before the word only (a subject: "hinta laski").
    bool before_only = false;
};
constexpr Neighbour_Sense Neighbour_Senses[] = {
    {" lataa lataan lataat lataamme lataatte lataavat latasin latasit latasi latasimme latasitte latasivat ladata "
     "lataamaan ladannut lataisin lataisi ",
     " puhelin puhelim k\xE4nnyk\xE4 k\xE4nnyk\xE4n akku akun akut akkuj l\xE4pp\xE4ri tabletti tabletin ",
     true,
     {{"load", "charge"}, {"loads", "charges"}, {"loaded", "charged"}, {"loading", "charging"}}},
    {" palaa ",
     " tuli tulessa valo valot talo puu puut mets\xE4 kynttil\xE4 kynttil\xE4t lamppu liekki nuotio takassa takka ",
     false,
     {{"return", "burn"}, {"returns", "burns"}, {"returned", "burned"}, {"returning", "burning"}}},
    // ("paloi" is the past of burning whatever its neighbours: that of
    // returning is "palasi". A headword "paloi" took "paloiksi", into
    // pieces. So are the forms of "palaa" with a single "a" before the
    // ending, which "palata" writes with two: "palamassa" burning,
    // "palaamassa" returning; "palavat", "palaavat"; "palaneet",
    // "palanneet".)
    {" paloi paloivat palamassa palamaan palavat palaneet ", nullptr, false, {{"returned", "burned"}, {"return", "burn"}, {"returns", "burns"}}},
    // "\xE4\xE4ni" (sound) with a possessive suffix is a person's voice
    // ("Kuulin \xE4\xE4nesi", I heard your voice).
    {" \xE4\xE4neni \xE4\xE4nesi \xE4\xE4nens\xE4 \xE4\xE4nemme \xE4\xE4nenne "
     "\xE4\xE4nell\xE4ni \xE4\xE4nell\xE4si \xE4\xE4nell\xE4\xE4n ",
     nullptr, false, {{"sound", "voice"}, {"sounds", "voices"}}, 1},
    // "j\xE4\xE4" (ice) after "h\xE4n" is the verb: "H\xE4n j\xE4\xE4 t\xE4nne", he
    // stays here.
    {" j\xE4\xE4 ", " h\xE4n ", false, {{"ice", "stays"}}, 1},
    // "poika" (boy) with a possessive suffix is a son ("Poikani on
    // l\xE4\xE4k\xE4ri", My son is a doctor).
    {" poikani poikasi poikansa poikamme poikanne poikaani poikaasi poikaansa pojalleni pojallesi pojalleen "
     "pojallani pojallasi pojallaan poikiani poikiaan poikieni poikiensa ",
     nullptr, false, {{"boy", "son"}, {"boys", "sons"}}, 1},
    // "lippu" (ticket) that waves or stands on its pole is a flag ("Lippu
    // liehuu salossa").
    {" lippu liput lipun lippua lippuja ", " liehu salko salkoon salossa ", false,
     {{"ticket", "flag"}, {"tickets", "flags"}}, 1},
    // "kaataa" (pour) of a tree fells it ("He kaatoivat vanhan koivun").
    {" kaada kaadan kaadat kaataa kaadamme kaadatte kaatavat kaadoin kaadoit kaatoi kaadoimme kaadoitte kaatoivat "
     "kaatakaa kaatamaan kaatanut kaatoivatko kaadetaan kaadettiin ",
     " puu puun puuta puut puita puiden koivu koivun m\xE4nty m\xE4nnyn kuusen kuusia tammen tammi ", true,
     {{"pour", "cut down"}, {"pours", "cuts down"}, {"poured", "cut down"}, {"pouring", "cutting down"}}},
    // "soittaa" (call) of an instrument plays it ("Eero soittaa selloa",
    // "h\xE4n soitti kitaraa").
    {" soitan soitat soittaa soitamme soitatte soittavat soitin soitit soitti soitimme soititte soittivat "
     "soittamaan soittanut soittaneet soittaisin soittaisi soittaako soittamalla ",
     " piano kitar viulu rumpu rumpuj rummu huilu sello trumpet urku urut harmonik haitari saksofon "
     "klarinet kantele ukulel mandoliin banjo ",
     false,
     {{"call", "play"}, {"calls", "plays"}, {"called", "played"}, {"calling", "playing"}}},
    // "k\xE4\xE4nt\xE4\xE4" (turn) of a text or a sentence translates it
    // ("K\xE4\xE4nn\xE4 t\xE4m\xE4 lause"; into a language, the stage rules
    // make it so); a head or a page is still turned.
    {" k\xE4\xE4nn\xE4n k\xE4\xE4nn\xE4t k\xE4\xE4nt\xE4\xE4 k\xE4\xE4nn\xE4mme k\xE4\xE4nn\xE4tte k\xE4\xE4nt\xE4v\xE4t k\xE4\xE4nsin k\xE4\xE4nsit "
     "k\xE4\xE4nsi k\xE4\xE4nsimme k\xE4\xE4nsitte k\xE4\xE4nsiv\xE4t k\xE4\xE4nn\xE4 k\xE4\xE4nt\xE4k\xE4\xE4 k\xE4\xE4nt\xE4m\xE4\xE4n k\xE4\xE4nt\xE4nyt "
     "k\xE4\xE4nt\xE4neet k\xE4\xE4nt\xE4isin k\xE4\xE4nt\xE4isi k\xE4\xE4nt\xE4isitk\xF6 k\xE4\xE4nn\xE4tk\xF6 k\xE4\xE4nsitk\xF6 k\xE4\xE4nt\xE4\xE4k\xF6 "
     "k\xE4\xE4nnet\xE4\xE4n k\xE4\xE4nnettiin k\xE4\xE4nnetty ",
     " lause teksti kirja kirjoj romaan runo artikkel sana kiele ",
     false,
     {{"turn", "translate"}, {"turns", "translates"}, {"turned", "translated"}, {"turning", "translating"}}},
    // "kone" (machine) that flies, leaves or lands is a plane ("Kone
    // laskeutui ajallaan").
    {" kone koneen koneet koneita koneemme koneesi koneeni ",
     " l\xE4hte l\xE4hti saapu laskeut lent lens nous my\xF6h\xE4s putos pudo ", false,
     {{"machine", "plane"}, {"machines", "planes"}}, 1},
    // "virhe" (error) that a person makes or admits is a mistake ("Tein
    // virheen", "My\xF6nsin virheeni"); a program's error stays one.
    {" virhe virheen virhett\xE4 virheit\xE4 virheet virheeni virheesi virheens\xE4 virheemme virheenne virheit\xE4ni "
     "virheit\xE4si virheit\xE4\xE4n ",
     " tee tei tek teh my\xF6nn my\xF6ns my\xF6nt suurin isoin pahin ", false,
     {{"error", "mistake"}, {"errors", "mistakes"}}, 1, true},
    // "pist\xE4\xE4" (put) of an insect or a snake is "sting" ("Ampiainen
    // pisti minua" a wasp stung me).
    {" pisti pistiv\xE4t pist\xE4nyt pist\xE4neet ", " ampiai mehil\xE4i hyttyn itik kimalai paarma k\xE4\xE4rme skorpion ",
     false, {{"put", "sting"}}},
    {" pist\xE4\xE4 pist\xE4v\xE4t ", " ampiai mehil\xE4i hyttyn itik kimalai paarma k\xE4\xE4rme skorpion ", false,
     {{"puts", "stings"}, {"put", "sting"}}},
    // "kello" (clock) with a possessive suffix is one's watch ("Kelloni on
    // pys\xE4htynyt", my watch has stopped).
    {" kelloni kellosi kellonsa kellomme kellonne kelloani kelloasi kelloaan kelloamme kelloanne ", nullptr, false,
     {{"clock", "watch"}, {"clocks", "watches"}}, 1},
    // "uni" (sleep) that one sees is a dream ("N\xE4in kummallista unta").
    {" unta unen unia unet ", " n\xE4in n\xE4it n\xE4ki n\xE4imme n\xE4itte n\xE4hd n\xE4" "e n\xE4k n\xE4hn n\xE4h ", false,
     {{"sleep", "dream"}, {"sleeps", "dreams"}}, 1, true},
    // "polttaa" (burn) of tobacco smokes it ("H\xE4n poltti sikarin").
    {" poltan poltat polttaa poltamme poltatte polttavat poltin poltit poltti poltimme poltitte polttivat polttanut "
     "polttaneet polttaisi polttamaan polta polttakaa ",
     " sikar tupak savuk piipp kess\xE4 pilve ", false,
     {{"burn", "smoke"}, {"burns", "smokes"}, {"burned", "smoked"}, {"burning", "smoking"}}},
    // "puhua" (speak) to a person or with one is "talk" ("Puhu minulle",
    // "puhuin opettajan kanssa"); a language is still spoken.
    {" puhun puhut puhuu puhumme puhutte puhuvat puhuin puhuit puhui puhuimme puhuitte puhuivat puhua puhu puhukaa "
     "puhumaan puhunut puhuneet puhuisin puhuisi puhutaan ",
     " minulle sinulle h\xE4nelle meille teille heille kanssa ", false,
     {{"speak", "talk"}, {"speaks", "talks"}, {"spoke", "talked"}, {"speaking", "talking"}}, 3, false,
     " suomea ruotsia englantia saksaa ranskaa ven\xE4j\xE4\xE4 espanjaa italiaa japania kiinaa arabiaa viroa norjaa "
     "tanskaa hollantia portugalia puolaa unkaria kreikkaa latinaa esperantoa "},
    // "puhuminen" (talking) of a language or before people is "speaking"
    // ("Englannin puhuminen on vaikeaa").
    {" puhuminen puhumista puhumisen ", " englannin ranskan saksan ruotsin suomen espanjan ven\xE4j\xE4n italian japanin "
     "kiinan kielen kielten julkinen edess\xE4 ", false, {{"talking", "speaking"}}, 1},
    // "kuluttaa" (consume) time or money spends it ("kulutimme paljon
    // aikaa").
    {" kulutan kulutat kuluttaa kulutamme kulutatte kuluttavat kulutin kulutit kulutti kulutimme kulutitte kuluttivat "
     "kuluttanut kuluttaneet kuluttamaan kuluta ",
     " aikaa rahaa rahojaan rahansa rahaani rahasi ", false,
     {{"consume", "spend"}, {"consumes", "spends"}, {"consumed", "spent"}, {"consuming", "spending"}}},
    // "tyyppi" (type) that one points at or calls nice, odd or dangerous
    // is a guy ("Tom on mukava tyyppi"; a file's or a layer's type stays).
    {" tyyppi tyypin tyypilt\xE4 tyypist\xE4 tyypille tyyppi\xE4 tyypit ",
     " tuo tuon tuolla tuolta tuolle tuota mukava kiva reilu vaaralli outo oudo hauska fiksu ihana hyv\xE4 ",
     false, {{"type", "guy"}, {"types", "guys"}}, 1, true},
    // "kurkku" (cucumber) with a possessive suffix, or sore, is the throat
    // ("Kurkkuni on kipe\xE4"; "ostin kurkun" keeps the cucumber).
    {" kurkkuni kurkkusi kurkkunsa kurkkumme kurkkunne kurkussani kurkussasi kurkussaan ", nullptr, false,
     {{"cucumber", "throat"}}, 1},
    {" kurkku kurkun kurkkua kurkussa ", " kipe k\xE4hein karhe s\xE4rk ", false, {{"cucumber", "throat"}}, 1},
    // "kipe\xE4" (sick) of a part of the body is sore ("Selk\xE4ni on kipe\xE4").
    {" kipe\xE4 kipee kipe\xE4t ",
     " kurkku selk\xE4 jalka jalat jalkani k\xE4si k\xE4teni k\xE4" "det vatsa polvi olka hartia niska silm\xE4 korva hammas ", false,
     {{"sick", "sore"}}, 5, true},
    // "laskea" (count) of a price, a value or a temperature is "fall" ("Hinta
    // laski"); one counts money ("Laske rahat").
    {" laskee laskevat laski laskivat laskenut laskeneet ",
     " arvo hinta hinnat l\xE4mp\xF6tila kurssi kurssit korko korot luku m\xE4\xE4r\xE4 kysynt\xE4 ", false,
     {{"counts", "falls"}, {"count", "fall"}, {"counted", "fell"}, {"counting", "falling"}}, 3, false, nullptr, true},
    // "kutsua" (call) to a party, a visit or a meal is "invite" ("Kutsuin
    // h\xE4net juhliin").
    {" kutsun kutsut kutsuu kutsumme kutsutte kutsuvat kutsuin kutsuit kutsui kutsuimme kutsuitte kutsuivat kutsua "
     "kutsunut kutsuneet kutsuisin kutsuisi kutsuinko kutsuitko kutsuttiin ",
     " juhli juhla kyl\xE4\xE4n illallisel p\xE4iv\xE4llisel h\xE4ihin syntym\xE4p\xE4iv kahvil\xE4 teelle ", false,
     {{"call", "invite"}, {"calls", "invites"}, {"called", "invited"}, {"calling", "inviting"}}, 3, true},
    // "poliisi" (the police) that a person is, is a police officer ("Is\xE4ni
    // on poliisi"; "Poliisi tuli" the police came).
    {" poliisi ", " olen olet on oli olin olit olemme olette ovat olivat olla ", false, {{"police", "police officer"}},
     1, false, nullptr, true},
    // "ty\xF6" (work) that is new or looked for is a job ("Pid\xE4tk\xF6 uudesta
    // ty\xF6st\xE4si?", "etsii ty\xF6t\xE4"; "h\xE4iritsee ty\xF6t\xE4ni" keeps my work).
    {" ty\xF6 ty\xF6n ty\xF6t\xE4 ty\xF6st\xE4 ty\xF6h\xF6n ty\xF6ss\xE4 ty\xF6ni ty\xF6si ty\xF6ns\xE4 ty\xF6st\xE4ni ty\xF6st\xE4si "
     "ty\xF6st\xE4\xE4n ty\xF6h\xF6ni ty\xF6h\xF6si ty\xF6t\xE4ni ty\xF6t\xE4si ",
     " uusi uuden uudesta uuteen uutta uudessa ets ", false, {{"work", "job"}}, 1, false, nullptr, true},
    // "kerros" (layer) above the third is a floor of a building ("asun
    // viidenness\xE4 kerroksessa").
    {" kerroksessa kerrokseen kerroksesta kerros kerroksen ",
     " kolmannes kolmantee kolmannen nelj\xE4nnes nelj\xE4nteen nelj\xE4nnen viidennes viidenteen viidennen "
     "kuudennes kuudenteen kuudennen seitsem\xE4nnes seitsem\xE4nteen kahdeksannes kahdeksanteen yhdeks\xE4nnes "
     "kymmenennes ",
     false, {{"layer", "floor"}, {"layers", "floors"}}, 1},
    // "toimia" (function) of a machine, a device, a plan or "it" is "work"
    // ("Puhelimeni ei toimi", "Toimiiko se?", "Suunnitelma toimi"); a
    // person's acting keeps the stage rules' own readings, and so does the
    // manuals' "toimi seuraavasti" (proceed as follows).
    {" toimii toimi toimivat toiminut toimineet toimia toimimaan ",
     " se t\xE4m\xE4 tuo ne n\xE4m\xE4 nuo ei eiv\xE4t puhelin puhelim k\xE4nnykk kone konee tietokone auto auton hissi ohjelm "
     "sovellu suunnitelm idea j\xE4rjestelm taktiik menetelm keino laite laitte moottor kello jarru netti "
     "internet nettiyhtey yhteys l\xE4\xE4ke lamppu valot radio televisio telkkar pesukone j\xE4\xE4kaappi ",
     false,
     {{"function", "work"}, {"functions", "works"}, {"functioned", "worked"}, {"functioning", "working"}}, 3, false,
     " seuraav "},
    // "jalka" (leg) with a shoe, a sock or a toe near it is a foot
    // ("Kenk\xE4 putosi jalasta", "sukat jalassa").
    {" jalka jalan jalkaa jalasta jalassa jalkaan jalat jalkani jalkasi jalkansa jaloissa jaloista jalkoihin "
     "jaloilla jalkojen ",
     " kenk keng\xE4 kengi sukk sukat saapp varpa varvas tossu sandaal ",
     false, {{"leg", "foot"}, {"legs", "feet"}}, 1, true},
    // "k\xE4ytt\xE4\xE4" (use) of clothes, glasses or a ring wears them ("H\xE4n
    // k\xE4ytt\xE4\xE4 silm\xE4laseja", "k\xE4ytin punaista mekkoa").
    {" k\xE4yt\xE4n k\xE4yt\xE4t k\xE4ytt\xE4\xE4 k\xE4yt\xE4mme k\xE4yt\xE4tte k\xE4ytt\xE4v\xE4t k\xE4ytin k\xE4ytit k\xE4ytti k\xE4ytimme k\xE4ytitte k\xE4yttiv\xE4t "
     "k\xE4ytt\xE4nyt k\xE4ytt\xE4neet k\xE4ytt\xE4m\xE4\xE4n k\xE4ytt\xE4isin k\xE4ytt\xE4isi k\xE4yt\xE4 k\xE4ytt\xE4k\xE4\xE4 k\xE4ytet\xE4\xE4n ",
     " silm\xE4las aurinkolas lasej rillej piilolins hattu hattua hatun lakki lakkia pipo housu housuj farkku "
     "farkkuj shortse alushous hame hametta mekko mekkoa mekon paita paitaa paidan paitoj pusero takki takkia "
     "takin villapai neule kenki kengi saapp sukki sukkia solmio solmion sormus sormust meiki meikki\xE4 koru koruj korvakoru "
     "kaulakoru univormu univormua puku pukua puvun pukuj vaatte vaatteit asu asua asun hanskoj k\xE4sinei "
     "rintaliiv pyjam uimapuk huivi huivia kaulahuiv ",
     true,
     {{"use", "wear"}, {"uses", "wears"}, {"used", "wore"}, {"using", "wearing"}}},
    // "sulkea" (close) and "avata" (open) of a television, a radio or the
    // lights turn them off and on ("Sulje televisio", "H\xE4n avasi
    // radion"); a door or a window is still closed and opened.
    {" suljen suljet sulkee suljemme suljette sulkevat suljin suljit sulki suljimme suljitte sulkivat "
     "sulkenut sulkeneet sulkemaan sulkisin sulkisi sulje sulkekaa suljettiin ",
     " televisio telkkar tv:n radio valot valo tietokonee tietokone tuuletin tuulettim l\xE4mmity uuni uunin ",
     true,
     {{"close", "turn off"}, {"closes", "turns off"}, {"closed", "turned off"}, {"closing", "turning off"}}},
    {" avaan avaat avaa avaamme avaatte avaavat avasin avasit avasi avasimme avasitte avasivat avannut "
     "avanneet avaamaan avaisin avaisi avatkaa ",
     " televisio telkkar tv:n radio ",
     true,
     {{"open", "turn on"}, {"opens", "turns on"}, {"opened", "turned on"}, {"opening", "turning on"}}},
};

// The word k tokens on (k < 0: back) opens with one of the neighbours.
bool Neighbour_At(Engine& E, long k, const char* neighbours) {
    const long j = E.Source_Index + k;
    if (j < 1 || j > E.Source_Count || E.token(k > 0 ? j - 1 : j + 1) != " ") return false;
    return Opens_With_One_Of(LCase(E.token(j)), neighbours);
}

// The place of a word's opening, its first two characters (the first alone
// for a word of one), among Openings_Count: a table of the openings of a list
// of words turns away, by one bit, a word that is none of them.
constexpr size_t Openings_Count = size_t{1} << 16;
constexpr size_t Opening_Place(std::string_view w) {
    return static_cast<size_t>(static_cast<unsigned char>(w[0])) << 8 |
           (w.size() > 1 ? static_cast<unsigned char>(w[1]) : 0u);
}

bool Sense_By_Neighbour(Engine& E) {
    // Every form of the table's words, gathered once: most words are none.
    static const std::unordered_set<std::string> Forms = [] {
        std::unordered_set<std::string> forms;
        for (const Neighbour_Sense& row : Neighbour_Senses) {
            std::string w;
            for (const char* c = row.forms; *c != '\0'; ++c) {
                if (*c != ' ') {
                    w += *c;
                    continue;
                }
                if (!w.empty()) forms.insert(w);
                w.clear();
            }
            if (!w.empty()) forms.insert(w);
        }
        return forms;
    }();
    // (And their openings: a word that opens with none is turned away
    // before it is hashed.)
    static const std::vector<bool> Form_Openings = [] {
        std::vector<bool> openings(Openings_Count);
        for (const std::string& form : Forms) openings[Opening_Place(form)] = true;
        return openings;
    }();
    if (E.Current_Word.empty() || !Form_Openings[Opening_Place(E.Current_Word)]) return false;
    if (Forms.find(E.Current_Word) == Forms.end()) return false;
    const Text word = E.Current_Word;
    for (const Neighbour_Sense& row : Neighbour_Senses) {
        if (!in_list(word, row.forms)) continue;
        // (A possessive or a demonstrative may stand before the noun:
        // "latasin t\xE4m\xE4n puhelimen".)
        const bool near = row.neighbours == nullptr ||
                          (!row.before_only && (Neighbour_At(E, 2, row.neighbours) || Neighbour_At(E, 4, row.neighbours))) ||
                          (!row.after_only && Neighbour_At(E, -2, row.neighbours)) ||
                          (row.two_back && Neighbour_At(E, -4, row.neighbours));
        if (!near || (row.unless != nullptr && (Neighbour_At(E, 2, row.unless) || Neighbour_At(E, 4, row.unless) ||
                                                Neighbour_At(E, -2, row.unless))))
            return false;
        if (!Look(E, 0)) DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag > 0 && E.Word_Class == row.word_class && Change_Senses(E, row.changes)) return true;
        Undo_Analysis(E);
        E.Current_Word = word;
        return false;
    }
    return false;
}

// The forms of "osata" and the same form of "puhua": "osata" with a
// language for its object is to speak it ("H\xE4n osaa saksaa" he speaks
// German, not "he part German").
constexpr const char* Osata_As_Puhua[][2] = {
    {"osaan", "puhun"},     {"osaat", "puhut"},       {"osaa", "puhuu"},         {"osaamme", "puhumme"},
    {"osaatte", "puhutte"}, {"osaavat", "puhuvat"},   {"osasin", "puhuin"},      {"osasit", "puhuit"},
    {"osasi", "puhui"},     {"osasimme", "puhuimme"}, {"osasivat", "puhuivat"},  {"osaisin", "puhuisin"},
    {"osaisi", "puhuisi"},  {"osaatko", "puhutko"},   {"osaako", "puhuuko"},     {"osannut", "puhunut"},
    {"osaatteko", "puhutteko"}, {"osasitko", "puhuitko"}, {"osaavatko", "puhuvatko"},
};

// Adverbs that may stand between "osata" and its language.
constexpr const char* Between_Osata_And_Language = " hyvin v\xE4h\xE4n my\xF6s jo vain yht\xE4\xE4n sujuvasti hieman viel\xE4 ";

// The word k tokens on is a language in the partitive, as the lexicon of
// the languages gives it ("saksaa" German).
bool Language_In_The_Partitive(Engine& E, long k) {
    const Text next = Word_After(E, k);
    if (!(ends_with(next, "a") || ends_with(next, "\xE4"))) return false;
    const Text word = E.Current_Word;
    E.Current_Word = next;
    bool language = Look(E, 0) && E.Word_Class == 8;
    if (language) {
        Text english;
        DO(english = E.slot(E.Output_Index));
        language = !english.empty() && capitalised(english) && InStr(english, " ") == 0;
    }
    Undo(E);
    E.Current_Word = word;
    return language;
}

// A language's partitive written with a capital inside the sentence is the
// country's ("Rakastan Ranskaa" I love France, "He puolustivat Englantia"
// they defended England, "Taifuuni l\xE4hestyy Japania"): in lower case the
// form is the language ("Puhun ranskaa"), and opening the sentence it may be
// either, so it stays the language there. The country is the headword whose
// partitive the form is ("ranska", "englanti", "suomi" of "suomea"). True
// when the country was found.
bool Country_In_The_Partitive(Engine& E) {
    if (Len(E.Current_Word) < 4 || !(ends_with(E.Current_Word, "a") || ends_with(E.Current_Word, "\xE4"))) return false;
    const Text word = E.Current_Word;
    if (E.Source_Index < 3 ||
        E.token(E.Source_Index - 1) != " " || !capitalised(E.token(E.Source_Index)))
        return false;
    // (After a mark that closes a sentence or opens a quotation the capital
    // is the sentence's.)
    const Text& before = E.token(E.Source_Index - 2);
    if (before.empty() || InStr(".!?:\"\x94\xBB", Right(before, 1)) > 0) return false;
    if (!Language_In_The_Partitive(E, 0)) return false;
    const long n = Len(word);
    E.Current_Word = ends_with(word, "ea") || ends_with(word, "e\xE4") ? Left(word, n - 2) + "i" : Left(word, n - 1);
    const bool found = Look(E, 0);
    if (found && E.Word_Class == 2) {
        E.Current_Word = word;
        return true;
    }
    if (found) Undo(E);
    E.Current_Word = word;
    return false;
}

// A form of "osata" before a language in the partitive, with an adverb
// between or not, is read as the same form of "puhua" (after the negation,
// its connegative "puhu"). True when that verb was found.
bool Osata_A_Language(Engine& E) {
    const Text word = E.Current_Word;
    // (The joined pairs of the third person's negation, "ei osaa" cannot.)
    const char* negated = word == "ei osaa" ? "does not speak" : word == "eiv\xE4t osaa" ? "do not speak" : nullptr;
    if (!(begins_with(word, "osa") || negated != nullptr) || !has_word(E) || E.token(E.Source_Index + 1) != " ")
        return false;
    const char* speak = nullptr;
    for (const auto& row : Osata_As_Puhua)
        if (word == row[0]) speak = row[1];
    if (speak == nullptr && negated == nullptr) return false;
    long k = 2;
    // (The question in -ko has its subject after it: "Osaako h\xE4n saksaa?"
    // does he speak German.)
    if (ends_with(word, "ko") && has_word(E, k + 2) && E.token(E.Source_Index + k + 1) == " " &&
        (in_list(LCase(Word_After(E, k)), " h\xE4n he se te sin\xE4 ") || capitalised(E.token(E.Source_Index + k))))
        k += 2;
    if (in_list(Word_After(E, k), Between_Osata_And_Language) && has_word(E, k + 2) &&
        E.token(E.Source_Index + k + 1) == " ")
        k += 2;
    if (!Language_In_The_Partitive(E, k)) return false;
    if (negated != nullptr) {
        New_Slot(E, negated, 9);
        return true;
    }
    if (word == "osaa" && After_Negation_Verb(E)) {
        E.Current_Word = "puhu";
        if (Verb_After_Negation(E)) return true;
        if (Look(E, 0)) {
            // (As after the negation's person forms: the verb takes no "to".)
            if (in_list(Word_Back(E, 2), Negation_With_Pronoun)) E.Headword = word;
            return true;
        }
    } else {
        E.Current_Word = speak;
        if (Look(E, 0)) return true;
        DO(Analyse_Finnish_Word(E));
        // (A question in -ko is read with its "do": class 8.)
        if (all(E.Found_Flag > 0, any(E.Word_Class == 3, E.Word_Class == 8))) return true;
        Undo_Analysis(E);
    }
    E.Current_Word = word;
    return false;
}

// The forms of "maa" and the same case of "maapallo" (the Earth): the
// inessive and the elative of the planet are those of a surface ("Maassa"
// on Earth, "Maahan" to Earth).
constexpr const char* Earth_Forms[][2] = {
    {"maa", "maapallo"},        {"maan", "maapallon"},         {"maata", "maapalloa"},
    {"maassa", "maapallolla"},  {"maasta", "maapallolta"},     {"maahan", "maapallolle"},
    {"maalla", "maapallolla"},  {"maalta", "maapallolta"},     {"maalle", "maapallolle"},
};

// Words of a sentence about the planets: the sun, the moon, the planets and
// space, in the forms that begin so.
constexpr const char* Sky_Word_Openings = " aurinko auringo planeet planeett avaruu asteroid komeet ";
constexpr const char* Moon_Forms = " kuu kuuta kuun kuuhun kuussa kuusta kuulla kuulle ";

// A word of the sentence other than the current one is a word of the sky.
bool Sentence_Of_The_Sky(Engine& E) {
    for (long j = 1; j <= E.Source_Count; j += 2) {
        if (j == E.Source_Index) continue;
        const Text w = LCase(E.token(j));
        if (in_list(w, Moon_Forms) || Opens_With_One_Of(w, Sky_Word_Openings)) return true;
    }
    return false;
}

// "Maa" is the Earth, the planet, where it is written with its capital
// inside the sentence ("el\xE4m\xE4\xE4 Maassa" life on Earth), or opens a sentence
// about the sun, the moon or the planets ("Maa kiert\xE4\xE4 aurinkoa"): it is
// read as the same case of "maapallo". True when that was found.
bool Maa_The_Earth(Engine& E) {
    const Text& written = token_text(E);
    if (Len(written) < 3 || written[0] != 'M') return false;
    const Text word = E.Current_Word;
    for (const auto& row : Earth_Forms) {
        if (word != row[0]) continue;
        if (!(E.Source_Index > 1 || Sentence_Of_The_Sky(E))) return false;
        E.Current_Word = row[1];
        if (Look(E, 0)) return true;
        DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag > 0) return true;
        E.Current_Word = word;
        return false;
    }
    return false;
}

// Adverbs of degree and manner that "aika" qualifies as "quite" ("aika
// hyvin", "aika paljon").
constexpr const char* Adverbs_After_Aika = " hyvin paljon usein kauan pian nopeasti hitaasti my\xF6h\xE4\xE4n aikaisin ";

// "aika" before an adjective or an adverb of degree is "quite" ("aika
// kallis" quite expensive, "aika hyvin" quite well); before a noun, an
// infinitive or nothing it stays the noun ("on aika l\xE4hte\xE4" it is time to
// go). True when it was read so.
bool Aika_Of_Degree(Engine& E) {
    if (E.Current_Word != "aika" || !has_word(E) || E.token(E.Source_Index + 1) != " ") return false;
    const Text next = Word_After(E, 2);
    bool degree = in_list(next, Adverbs_After_Aika);
    if (!degree) {
        E.Current_Word = next;
        degree = Look(E, 0) && E.Word_Class == 5;
        Undo(E);
        E.Current_Word = "aika";
    }
    if (!degree) return false;
    New_Slot(E, "quite", 8);
    return true;
}

// The spoken pronouns "s\xE4" (sin\xE4) and "sun" (sinun) and the spoken
// persons "oon" (olen) and "oo" (ole), read as their written forms before
// any look-up: the analysis took "s\xE4" for a form of "spa" ("Mit\xE4 s\xE4
// teet?" What spas you make?), "sun" for "sua" (you, not your), "oo" and
// "oon" for the interjection "ooh". ("m\xE4" and "mun" have headwords of
// their own; a headword "oon" would be taken as a part of compounds.)
// So are the other spoken short forms that no written word shares: the
// adessives of the personal pronouns, whose "on" is possession ("Mul on
// kylm\xE4" I am cold, not "Mul is cold"; "mulla" was taken for "mullata"),
// their genitives "mei\xE4n", "tei\xE4n", the other persons of "olla" and
// "ollu", the negation fused with its pronoun ("emm\xE4 jaksa" I cannot be
// bothered, "ets\xE4", "eks\xE4" of a question), and "t\xE4\xE4", "miks",
// "tii\xE4", "ees", "tuu", "mee"; the short cases "susta" (sinusta, was the
// wolf), "suhun", "muhun", the short stem "to-" of "tuo" ("tota" tuota,
// "ton", "tossa", "tohon": "tota" was "tosi") and the postposition "kaa"
// (kanssa: "Tomin kaa" with Tom).
constexpr const char* Spoken_Pronouns[][2] = {
    {"s\xE4", "sin\xE4"},      {"sun", "sinun"},        {"oon", "olen"},         {"oo", "ole"},
    {"mul", "minulla"},        {"mulla", "minulla"},    {"sul", "sinulla"},      {"sulla", "sinulla"},
    {"meil", "meill\xE4"},     {"teil", "teill\xE4"},   {"heil", "heill\xE4"},   {"mei\xE4n", "meid\xE4n"},
    {"meij\xE4n", "meid\xE4n"}, {"tei\xE4n", "teid\xE4n"}, {"teij\xE4n", "teid\xE4n"}, {"oot", "olet"},
    {"ootte", "olette"},       {"ollu", "ollut"},       {"emm\xE4", "en"},       {"ets\xE4", "et"},
    {"eks\xE4", "etk\xF6"},    {"t\xE4\xE4", "t\xE4m\xE4"}, {"miks", "miksi"},   {"tii\xE4", "tied\xE4"},
    {"ees", "edes"},           {"tuu", "tule"},         {"mee", "mene"},         {"susta", "sinusta"},
    {"suhun", "sinuun"},       {"muhun", "minuun"},     {"tota", "tuota"},       {"ton", "tuon"},
    {"tosta", "tuosta"},       {"tossa", "tuossa"},     {"tohon", "tuohon"},     {"tolla", "tuolla"},
    {"tolle", "tuolle"},       {"tolta", "tuolta"},     {"kaa", "kanssa"}};

// Whether a word of two letters or more opens as a spoken form does (its
// first two letters in lower case).
bool Opens_As_Spoken(std::string_view w) {
    static const std::vector<bool> Openings = [] {
        std::vector<bool> openings(Openings_Count);
        for (const auto& row : Spoken_Pronouns) openings[Opening_Place(row[0])] = true;
        return openings;
    }();
    const char lower[2] = {static_cast<char>(Lower_Byte(static_cast<unsigned char>(w[0]))),
                           static_cast<char>(Lower_Byte(static_cast<unsigned char>(w[1])))};
    return Openings[Opening_Place(std::string_view(lower, 2))];
}

// The written word of a spoken form, or nullptr (the table read once).
const char* Written_Of_Spoken(const Text& w) {
    // (Every spoken form has two to six letters and opens with one of
    // these, and its first two letters with those of one of the table: any
    // other word is turned away before the table is read.)
    if (w.size() < 2 || w.size() > 6 || std::string_view("somthek").find(w[0]) == std::string_view::npos ||
        !Opens_As_Spoken(w))
        return nullptr;
    static const std::unordered_map<std::string, const char*> Written = [] {
        std::unordered_map<std::string, const char*> written;
        for (const auto& row : Spoken_Pronouns) written.emplace(row[0], row[1]);
        return written;
    }();
    const auto at = Written.find(w);
    return at == Written.end() ? nullptr : at->second;
}

void Spoken_Pronoun_As_Written(Engine& E) {
    const char* const written = Written_Of_Spoken(E.Current_Word);
    const bool spoken = written != nullptr;
    if (spoken) {
        E.Current_Word = written;
        E.Current_Word_As_Written = E.Current_Word;
        E.Current_Source_Token = E.Current_Word;
        DO(tok(E) = E.Current_Word);
    }
    // (The next word too, whose form the rules of this word may read: the
    // negation reads the verb after it, "en oo" I am not; after a spoken
    // word the later words of its clause, whose "ei ole" the possession
    // reads two words on, "Meil ei oo rahaa" we have no money.)
    for (long k = 2; has_word(E, k) && (k == 2 || spoken); k += 2) {
        if (E.token(E.Source_Index + k - 1) != " ") return;
        // (A word that cannot be spoken is turned away before its lower case
        // is made.)
        const Text& after = E.token(E.Source_Index + k);
        if (after.size() < 2 || after.size() > 6 || std::string_view("somtheSOMTHE").find(after[0]) == std::string_view::npos ||
            !Opens_As_Spoken(after))
            continue;
        if (const char* next = Written_Of_Spoken(LCase(after))) DO(tok(E, k) = next);
    }
}

// The elative of a personal pronoun that holds an opinion or an impression:
// opening the sentence before its clause it is the one who thinks
// ("Minusta Pekka on viisas" I think Pekka is wise; before "on" with the
// subject "it" the English needs: "Minusta on kiva uida" I think it is nice
// to swim); after a verb of seeming it is the one it seems to ("Se
// kuulostaa minusta hyv\xE4lt\xE4" It sounds good to me). The person of
// "tulla" after it is a change ("Minusta tuli opettaja" I became a
// teacher), and a verb of seeming after it has its own phrase ("Minusta
// tuntuu" I feel); both are left as they were.
struct Opinion_Holder {
    const char* elative;
    const char* thinks;  // nullptr: no opening reading
    const char* to;
};
constexpr Opinion_Holder Opinion_Holders[] = {
    {"minusta", "i think", "to me"}, {"sinusta", nullptr, "to you"},   {"h\xE4nest\xE4", nullptr, "to him"},
    {"meist\xE4", "we think", "to us"}, {"teist\xE4", nullptr, "to you"}, {"heist\xE4", nullptr, "to them"},
};

// The beginnings of the forms of the verbs of seeming: "kuulostaa",
// "tuntua", "n\xE4ytt\xE4\xE4" and "vaikuttaa" (present, past, conditional and
// -ko questions).
constexpr const char* Seeming_Verb_Openings = " kuulost tuntu tuntui n\xE4ytt n\xE4ytti vaikutt ";

bool Seeming_Verb(const Text& w) {
    return Opens_With_One_Of(w, Seeming_Verb_Openings) && !begins_with(w, "n\xE4yttel");
}

// The word opens a form of "tulla" ("tuli", "tulee", "tullut", "tulossa").
bool Form_Of_Tulla(const Text& w) { return begins_with(w, "tul"); }

// Words of degree before the complement of a verb of seeming.
constexpr const char* Degree_Before_Complement =
    " hyvin todella tosi aika melko kovin eritt\xE4in niin ihan aivan hieman v\xE4h\xE4n liian ";

bool Ablative_Ending(const Text& w) { return Len(w) > 4 && (ends_with(w, "lta") || ends_with(w, "lt\xE4")); }

// True when the elative was read as the holder; the tokens of "minusta
// hyv\xE4lt\xE4" after a verb of seeming are turned first ("hyv\xE4lt\xE4
// minusta"), so that the complement stands by its verb: the current word is
// then the complement, read as it comes (`Next::Go_On` stays).
bool Opinion_Holder_Elative(Engine& E, bool& turned) {
    turned = false;
    for (const Opinion_Holder& row : Opinion_Holders) {
        if (E.Current_Word != row.elative) continue;
        const Text before = Word_Back(E, 2);
        const bool separated = E.Source_Index > 2 && E.token(E.Source_Index - 1) == " ";
        // After a verb of seeming, with its ablative complement after the
        // elative: the two are turned.
        // (A word of degree may stand before the complement: "kuulostaa
        // minusta hyvin tutulta".)
        long last = 2;
        if (in_list(Word_After(E, 2), Degree_Before_Complement) && has_word(E, 4) &&
            E.token(E.Source_Index + 3) == " ")
            last = 4;
        if (separated && Seeming_Verb(before) && has_word(E, last) && E.token(E.Source_Index + 1) == " " &&
            Ablative_Ending(Word_After(E, last))) {
            DO({
                const Text holder = E.token(E.Source_Index);
                for (long k = 0; k < last; k += 2) E.token(E.Source_Index + k) = E.token(E.Source_Index + k + 2);
                E.token(E.Source_Index + last) = holder;
                const Text first = E.token(E.Source_Index);
                E.Source_Word_At_Entry = first;
                E.Current_Source_Token = first;
                E.Current_Word_As_Written = first;
                Assign_LCase(E.Current_Word, first);
            });
            turned = true;
            return false;
        }
        // After a verb of seeming, or after its complement that stood after
        // it ("kuulostaa hyv\xE4lt\xE4 minusta").
        const bool after_complement =
            Ablative_Ending(before) && (Seeming_Verb(Word_Back(E, 4)) ||
                                        (in_list(Word_Back(E, 4), Degree_Before_Complement) &&
                                         Seeming_Verb(Word_Back(E, 6))));
        if (separated && (Seeming_Verb(before) || after_complement)) {
            New_Slot(E, row.to, 8);
            return true;
        }
        if (row.thinks == nullptr || E.Source_Index != 1 || !has_word(E) || E.token(E.Source_Index + 1) != " ")
            return false;
        const Text next = Word_After(E, 2);
        if (in_list(next, " on oli olisi ")) {
            // ("Minusta on tullut" I have become.)
            if (Form_Of_Tulla(Word_After(E, 4))) return false;
            New_Slot(E, Text(row.thinks) + " it", 8);
            return true;
        }
        if (Form_Of_Tulla(next) || Seeming_Verb(next) || in_list(next, " ei en ")) return false;
        New_Slot(E, row.thinks, 8);
        return true;
    }
    return false;
}

// A Finnish given name of the lists, written with its capital, in its base
// form: inside the sentence it is the name where the dictionary gives the
// same letters a common word ("Toivo", "Onni", "Matti": hope, luck, mate);
// opening the sentence it is the name where the dictionary has no such
// word, so that no later rule cuts it ("Marko soitti" was "Does called ...
// mara", the -ko of a question). A name the dictionary renders as a name
// keeps its rendering ("Tomi" Tom), and a word that is also a case form of
// another listed name is left to the rules of those. True when the word
// was placed.
bool Listed_Given_Name(Engine& E) {
    const Text& written = token_text(E);
    if (Len(written) < 3 || !capitalised(written) || capitalised(Mid(written, 2, 1))) return false;
    if (LCase(Left(written, 1)) == Left(written, 1)) return false;
    if (!E.Finnish_Female_Names.Has_Lower_Case_Word(E.Current_Word) &&
        !E.Finnish_Male_Names.Has_Lower_Case_Word(E.Current_Word))
        return false;
    // (A case form of another listed name is that name's: "Marin" of Mari,
    // "Maria" its partitive.)
    if (Given_Name_With_Case(E, E.Current_Word)) return false;
    const Text word = E.Current_Word;
    const bool found = Look(E, 0);
    if (found && E.Word_Class == 2) return true;
    if (found) {
        Undo(E);
        E.Current_Word = word;
        // (After a sentence's start, a quote or a colon the capital may be
        // the place's.)
        if (E.Source_Index < 2 || E.token(E.Source_Index - 1) != " ") return false;
    }
    DO(New_Slot(E, written, 2));
    return true;
}

// The minutes before "yli" (past) or "vaille" (to), in the partitive and
// the nominative, with their English.
constexpr const char* Clock_Minutes[][2] = {
    {"varttia", "a quarter"}, {"vartin", "a quarter"}, {"vartti", "a quarter"},
    {"viitt\xE4", "five"},       {"viisi", "five"},         {"kymment\xE4", "ten"},
    {"kymmenen", "ten"},       {"kahtakymment\xE4", "twenty"}, {"kaksikymment\xE4", "twenty"},
};

// The hour (1 to 12) of an hour word, with its `form`: the nominative (0),
// the ablative (1) or the genitive (2); 0 for none.
long Clock_Hour_Of(const Text& w, int& form) {
    for (long h = 0; h < 12; ++h) {
        const Clock_Hour_Word& row = Clock_Hour_Words[h];
        form = w == row.nominative ? 0 : w == row.ablative ? 1 : w == row.genitive ? 2 : -1;
        if (form >= 0) return h + 1;
    }
    return 0;
}

// The token j of the sentence in lower case.
Text Lower_Case_Word(Engine& E, long j) { return j <= E.Source_Count ? LCase(E.token(j)) : Text(); }

// The words k tokens on are joined to the current one by single blanks.
bool Joined_Through(Engine& E, long k) {
    for (long j = 1; j < k; j += 2)
        if (E.Source_Index + j > E.Source_Count || E.token(E.Source_Index + j) != " ") return false;
    return E.Source_Index + k <= E.Source_Count;
}

// The clock times of talk: "puoli kolme" half past two ("puoli" counts to
// the next hour), "varttia yli viisi" a quarter past five, "kymment\xE4 vaille
// kuusi" ten to six, with the hour in the ablative "at" that time ("puoli
// kuudelta" at half past five), and an hour in the genitive before
// "maissa" or "aikaan" about that time ("kuuden maissa" at about six; word
// by word "six in countries"). The time takes one slot. True when read.
// The words a time of talk opens with: "kello", "klo", "puoli", the minutes
// and the genitives of the hours (no other word opens one).
constexpr Literal_Words Clock_Time_Openers =
    " kello klo puoli varttia vartin vartti viitt\xE4 viisi kymment\xE4 kymmenen kahtakymment\xE4 kaksikymment\xE4 "
    "yhden kahden kolmen nelj\xE4n viiden kuuden seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen yhdentoista kahdentoista ";

bool Spoken_Clock_Time(Engine& E) {
    // (Every opener, and every run of them, begins with "k", "p", "v", "y",
    // "n" or "s": another word is turned away before the list is searched.)
    if (E.Current_Word.empty()) return false;
    switch (E.Current_Word[0]) {
        case 'k': case 'p': case 'v': case 'y': case 'n': case 's': break;
        default: return false;
    }
    if (!in_list(E.Current_Word, Clock_Time_Openers)) return false;
    // ("Kello on puoli kolme": the sentence's own rule reads a time told.)
    if (E.Source_Count > 3 && Lower_Case_Word(E, 1) == "kello" && in_list(Lower_Case_Word(E, 3), " on oli "))
        return false;
    // ("kello puoli kuudelta": "kello" before the time goes into its slot.)
    if (in_list(E.Current_Word, " kello klo ") && Joined_Through(E, 2)) {
        const Text kept = E.Current_Word;
        E.Current_Word = Word_After(E, 2);
        E.Source_Index += 2;
        if (Spoken_Clock_Time(E)) return true;
        E.Source_Index -= 2;
        E.Current_Word = kept;
        return false;
    }
    const Text w = E.Current_Word;
    int form = -1;
    Text time;
    long words = 0;
    if (w == "puoli" && Joined_Through(E, 2)) {
        const long hour = Clock_Hour_Of(Word_After(E, 2), form);
        if (hour > 0 && form < 2) {
            time = Text("half past ") + Clock_Hour_Words[(hour + 10) % 12].english;
            words = 2;
        }
    }
    for (const auto& row : Clock_Minutes) {
        if (words > 0 || w != row[0] || !Joined_Through(E, 4)) continue;
        const Text way = Word_After(E, 2);
        if (way != "yli" && way != "vaille") break;
        const long hour = Clock_Hour_Of(Word_After(E, 4), form);
        if (hour == 0 || form == 2) break;
        time = Text(row[1]) + (way == "yli" ? " past " : " to ") + Clock_Hour_Words[hour - 1].english;
        words = 3;
    }
    if (words == 0 && Joined_Through(E, 2) && in_list(Word_After(E, 2), " maissa aikaan ")) {
        // (The genitive "seitsem\xE4n" is also the nominative.)
        for (const Clock_Hour_Word& row : Clock_Hour_Words) {
            if (w != row.genitive) continue;
            New_Slot(E, Text("at about ") + row.english, 8);
            E.Source_Index += 2;
            return true;
        }
    }
    if (words == 0) return false;
    // (A time in the nominative is "at" that time, unless it is what the
    // time is: "nyt on puoli kolme".)
    const bool at = form == 1 || !in_list(Word_Back(E, 2), " on oli ");
    New_Slot(E, (at ? "at " : "") + time, 8);
    E.Source_Index += 2 * (words - 1);
    return true;
}

// A single capital letter with a case ending after its colon ("A:n", "B:t\xE4",
// "X:ll\xE4") is the letter as written, as an acronym is: the look-up cut the
// ending and found the lower-case word ("a" oh, "b" B-flat). True when the
// letter was placed.
bool Letter_With_Case_Ending(Engine& E) {
    const Text& token = token_text(E);
    if (Len(token) < 3 || Mid(token, 2, 1) != ":" || !capitalised(token)) return false;
    const char letter = token[0];
    if (letter < 'A' || letter > 'Z') return false;
    for (const char c : std::string_view(token).substr(2))
        if ((c < 'a' || c > 'z') && c != '\xE4' && c != '\xF6') return false;
    DO(Translate_Acronym(E));
    return E.Found_Flag > 0;
}

// The plural of "olla" and of the negation verb, after their subject.
constexpr Literal_Words Plural_Verbs_After_A_Subject = " ovat olivat eiv\xE4t ";
// Determiners before a plural noun.
constexpr Literal_Words Plural_Determiners = " n\xE4m\xE4 nuo ne kaikki monet molemmat ";

// A word in -t before a verb in the third person plural ("Tunnit alkavat
// kahdeksalta" the lessons begin at eight, "Kokeet olivat vaikeita") or
// after a plural determiner ("n\xE4m\xE4 kohdat" these points) is the plural of
// the noun whose genitive it is with "n" for its "t" (tunnin tunti, kokeen
// koe, kohdan kohta), where the analysis would read a verb ("tuntea",
// "kokea", "kohdata"). A headword that is no verb keeps its entries
// ("ihmiset" people). True when the noun was found.
bool Plural_Noun_By_Its_Neighbours(Engine& E) {
    // (The word's letters are tested before it is copied: a vowel and "t",
    // and not a verb or participle in -vat/-v\xE4t, "kaikki uskovat" all
    // believe, but for a word of five letters, which no verb's plural is and
    // the plural of a noun in -pa is: "tavat" of "tapa", "luvat" of "lupa".)
    {
        const Text& w = E.Current_Word;
        const size_t m = w.size();
        if (m < 4 || w[m - 1] != 't' || std::string_view("aeiouy\xE4\xF6").find(w[m - 2]) == std::string_view::npos ||
            (m != 5 && (ends_with(w, "vat") || ends_with(w, "v\xE4t"))))
            return false;
    }
    const Text word = E.Current_Word;
    const long n = Len(word);
    bool plural = false;
    if (has_word(E) && E.token(E.Source_Index + 1) == " ") {
        const Text next = Word_After(E, 2);
        plural = in_list(next, Plural_Verbs_After_A_Subject) ||
                 (Len(next) > 5 && (ends_with(next, "vat") || ends_with(next, "v\xE4t")));
    }
    if (!plural && E.Source_Index > 2 && E.token(E.Source_Index - 1) == " ")
        plural = in_list(Word_Back(E, 2), Plural_Determiners);
    if (!plural) return false;
    if (Look(E, 0)) {
        const long word_class = E.Word_Class;
        Undo(E);
        if (word_class != 3) return false;
    } else {
        // (Only where the analysis reads a verb: "Vuodet kuluivat" years
        // passed, "harvat" few, keep what it reads.)
        DO(Analyse_Finnish_Word(E));
        const bool found = E.Found_Flag > 0;
        if (found && E.Word_Class != 3) return true;
        Undo_Analysis(E);
        E.Analysed_Word_Memo.clear();
        E.Current_Word = word;
        if (!found) return false;
    }
    // (The genitive, or where the analysis finds no noun in that, "tunnin"
    // a headword of its own, the adessive on the same stem.)
    const Text stem = Left(word, n - 1);
    const Text adessive = word.find_first_of("aou") == Text::npos ? "ll\xE4" : "lla";
    Text base;
    for (const Text& form : {stem + "n", stem + adessive}) {
        E.Current_Word = form;
        DO(Analyse_Finnish_Word(E));
        const long word_class = E.Found_Flag > 0 ? E.Word_Class : 0;
        if (word_class == 1 || word_class == 5) base = E.Headword;
        Undo_Analysis(E);
        if (!base.empty()) break;
    }
    E.Current_Word = word;
    if (base.empty()) return false;
    E.Current_Word = base;
    const bool found = Look(E, 0) && (E.Word_Class == 1 || E.Word_Class == 5);
    if (!found) Undo(E);
    E.Current_Word = word;
    if (!found) return false;
    E.Plural_Flag = 1;
    return true;
}

Next Finnish_Words_By_Their_Sentence(Engine& E) {
    if (!finnish_source(E)) return Next::Go_On;
    if (Letter_With_Case_Ending(E)) return Next::Ends;
    Spoken_Pronoun_As_Written(E);
    bool turned = false;
    if (Opinion_Holder_Elative(E, turned)) return Next::Found_Tail;
    if (turned) return Next::Go_On;
    if (Listed_Given_Name(E)) return Next::Found_Tail;
    if (Spoken_Clock_Time(E)) return Next::Ends;
    if (Tuntea_Of_Knowing(E)) return Next::Found_Tail;
    if (Sense_By_Neighbour(E)) return Next::Found_Tail;
    if (Maa_The_Earth(E)) return Next::Found_Tail;
    if (Osata_A_Language(E)) return Next::Found_Tail;
    if (Country_In_The_Partitive(E)) return Next::Found_Tail;
    if (Aika_Of_Degree(E)) return Next::Found_Tail;
    if (Verb_After_Negation(E)) return Next::Found_Tail;
    if (Verb_After_Imperative_Negation(E)) return Next::Found_Tail;
    if (Name_With_Case_Ending(E)) return Next::Found_Tail;
    if (Plural_Noun_By_Its_Neighbours(E)) return Next::Found_Tail;
    if (Past_First_Person(E)) return Next::Found_Tail;
    if (Past_Third_Person(E)) return Next::Found_Tail;
    if (Verb_By_Its_Subject(E)) return Next::Found_Tail;
    if (Opening_Command(E)) return Next::Found_Tail;
    if (Command_Of_A_Case_Form(E)) return Next::Found_Tail;
    // "koska" opening a question is "milloin" (when): "Koska h\xE4n tulee?";
    // elsewhere it is "because".
    if (all(E.Source_Index == 1, E.Current_Word == "koska", E.Source_Count > 2)) {
        if (WHEN(E.token(E.Source_Count) == "?")) {
            E.Current_Word = "milloin";
            if (Look(E, 0)) return Next::Found_Tail;
            E.Current_Word = "koska";
        }
    }
    // "sill\xE4" after a comma opens a clause of reason ("..., sill\xE4 h\xE4n
    // on v\xE4synyt", because he is tired), where no form of "olla", "ei" or
    // a word of its set phrases follows it ("sill\xE4 on" it has, "sill\xE4
    // v\xE4lin" meanwhile); elsewhere it is "with it".
    if (all(E.Current_Word == "sill\xE4", E.Source_Index > 1, E.Source_Index + 2 <= E.Source_Count)) {
        if (WHEN(E.token(E.Source_Index - 1) == ", " && !in_list(Word_After(E, 2), " on oli ole olisi ei v\xE4lin aikaa "))) {
            New_Slot(E, "because", 8);
            return Next::Found_Tail;
        }
    }
    // "anteeksi" opening a question before a comma asks a stranger's
    // attention, "excuse me" ("Anteeksi, miss\xE4 on asema?"); elsewhere it
    // is "sorry". (A question after a word of address is a sentence of its
    // own: "anteeksi" with its comma alone is then its opening.)
    if (all(E.Source_Index == 1, E.Current_Word == "anteeksi", E.Source_Count > 1)) {
        if (WHEN((E.token(2) == ", " && E.token(E.Source_Count) == "?") || E.Goes_On_After_Comma(E.Sentence_Index + 1))) {
            New_Slot(E, "excuse me", 8);
            return Next::Found_Tail;
        }
    }
    // "kiitos" closing a request after a comma is "please" ("Kahvi,
    // kiitos.", "Voisitko odottaa, kiitos?"); after a reply ("Hyvin,
    // kiitos", "Ei, kiitos") and alone it thanks.
    if (all(E.Current_Word == "kiitos", E.Source_Index > 2, E.Source_Index + 1 == E.Source_Count)) {
        if (WHEN(E.token(E.Source_Index - 1) == ", " && in_list(E.token(E.Source_Count), " . ! ? ") &&
                 !in_list(LCase(E.token(E.Source_Index - 2)), " hyvin hyv\xE4\xE4 samoin ei kiva mukava hienoa "))) {
            New_Slot(E, "please", 8);
            return Next::Found_Tail;
        }
    }
    // "herra", "rouva" and "neiti" before a name are its title ("herra
    // Virtanen" Mr. Virtanen, "rouva Jones" Mrs. Jones); alone they are a
    // gentleman, a lady, a young lady.
    if (in_list(E.Current_Word, " herra rouva neiti ") && E.Source_Index + 2 <= E.Source_Count) {
        if (WHEN(E.token(E.Source_Index + 1) == " " && capitalised(E.token(E.Source_Index + 2)))) {
            New_Slot(E, E.Current_Word == "herra" ? "Mr." : E.Current_Word == "rouva" ? "Mrs." : "Miss", 6);
            return Next::Found_Tail;
        }
    }
    // "sanotaan" opening the sentence before a comma tells what people say
    // ("Sanotaan, ett\xE4 h\xE4n on rikas": they say that he is rich), not the
    // "let's" of the passive nor "is said".
    if (all(E.Source_Index == 1, E.Current_Word == "sanotaan", E.Source_Count > 2)) {
        if (WHEN(begins_with(E.token(2), ","))) {
            New_Slot(E, "they say", 9);
            return Next::Ends;
        }
    }
    if (E.Current_Word == "mist\xE4\xE4n" && After_Finding_Verb(E)) {
        New_Slot(E, "anywhere", 8);
        return Next::Found_Tail;
    }
    // "kuinka voit?" and "miten voitte?" (with "sin\xE4" or "te" between or
    // not) ask how one is; before a verb "voit" stays "can".
    if (in_list(E.Current_Word, " kuinka miten ")) {
        long k = 2;
        if (in_list(Word_After(E, k), " sin\xE4 te ")) k += 2;
        if (in_list(Word_After(E, k), " voit voitte ") && E.Source_Index + k + 1 == E.Source_Count &&
            WHEN(E.token(E.Source_Count) == "?")) {
            New_Slot(E, "how are you", 8);
            E.Source_Index += k;
            return Next::Ends;
        }
    }
    if (E.Current_Word == "pitk\xE4" && Height_Of_A_Person(E)) {
        New_Slot(E, "tall", 5);
        return Next::Found_Tail;
    }
    // The comparative of "pitk\xE4" of a person is "taller", also after a
    // form of "olla" whose ending gives the person: "Olen pidempi kuin
    // Tom", "I am taller than Tom".
    if (in_list(E.Current_Word, " pidempi pitempi ") &&
        (Height_Of_A_Person(E, true) || in_list(Word_Back(E, 2), " olen olet olemme olette olin olit olimme olitte "))) {
        New_Slot(E, "taller", 5);
        return Next::Found_Tail;
    }
    return Next::Go_On;
}

// The adverbs that stand between "be" and the -ing form of a progressive.
constexpr const char* Adverbs_Between_Be_And_Ing = " always often never usually sometimes also really just only still ";

// The words after which a verb is in its base form, not the past.
constexpr const char* Base_Form_Askers =
    " do does did don't doesn't didn't will would can could should must may might shall to ";

namespace {

// The current word looked up as a verb in the past: true when found (its
// headword unpadded: the headword of a short key is padded, "go ", and the
// phrases of the verb, "go to work", are found by the word itself); else the
// current word is `word` again and the verb request is taken back.
bool Past_Of_Verb_Found(Engine& E, const Text& word) {
    Verb_Request(E);
    if (Look_Only(E, 3, 0)) {
        E.Verb_Form_Code = 1;
        E.Headword = Trim(E.Headword);
        return true;
    }
    E.Current_Word = word;
    E.Verb_Sense_Request = 0;
    return false;
}

}  // namespace

// An indefinite pronoun or "who" right before the word is its subject, and
// so is the subject before "and" where the word closes its clause, an
// irregular past there being the verb ("Everyone left.", "Who left the
// door open?", "She paid and left."; not "vasen").
// (Each test of a token is a test of its own; none is made before the
// sentence's third token.)
bool Indefinite_Subject_Before(Engine& E) {
    if (E.Source_Index < 3 || tok(E, -1) != " ") return false;
    // (The cheap test of the first letter before the lists.)
    const Text& written = tok(E, -2);
    if (written.empty() || std::string_view("eEnNsSaAwW").find(written[0]) == std::string_view::npos) return false;
    Text previous;
    DO(previous = LCase(tok(E, -2)));
    if (in_list(previous, " everyone everybody nobody someone somebody anyone anybody who ")) return true;
    // (Not after a direction: "turn right and left".)
    if (previous != "and" || E.Source_Index < 5 || !WHEN(any(E.Source_Index == E.Source_Count, tok(E, 1) != " ")))
        return false;
    Text direction;
    DO(direction = LCase(tok(E, -4)));
    return !in_list(direction, " right up down back forth ");
}

Next Rules_Before_Main_Look_Up(Engine& E, Stage& S) {
    // Rule 1. In English text "I" is the pronoun, not the numeral one.
    if (all(in_list(E.Current_Word, " i ii iii iv v vi vii viii ix x "), !(english_source(E) && E.Current_Word == "i"))) {
        DO(New_Slot(E, tok(E), 2));
        return Next::Ends;
    }
    // Rule 2. English "a fix": the noun is the Finnish "korjaus", which the
    // token now holds (the word itself is kept in its place).
    if (all(E.Current_Word == "fix", E.Source_Index > 2)) {
        if (WHEN(tok(E, -2) == "a")) {
            DO(tok(E) = "korjaus");
            DO(E.Current_Word = tok(E));
        }
    }
    // Rule 3.
    if (all(E.Current_Word == "oleva", has_word(E))) {
        E.Source_Index += 2;
        DO(E.Current_Word = tok(E));
    }
    // Rule 4.
    if (WHEN(tok(E) == "Muista")) {
        New_Slot(E, "remember", 3);
        return Next::Ends;
    }
    // Rules 5 and 6.
    if (const Next next = Fixed_Words(E, E.Current_Word, Colon_Inessives); next != Next::Go_On) return next;
    // Rule 7.
    if (WHEN(tok(E) == Female_Name)) {
        DO(New_Slot(E, tok(E), 2));
        E.Possessor_Pronoun = "her";
        return Next::Ends;
    }
    // Rule 8.
    if (WHEN(tok(E) == Female_Name_Finnish)) {
        New_Slot(E, Female_Name_English, 2);
        E.Possessor_Pronoun = "her";
        return Next::Ends;
    }
    // Rule 9.
    if (WHEN(tok(E) == "Pyry")) {
        New_Slot(E, "Pyry", 2);
        return Next::Ends;
    }
    // Rule 10.
    if (WHEN(InStr(tok(E), "-on-") > 0)) {
        DO(New_Slot(E, tok(E), 2));
        return Next::Ends;
    }
    // Rule 11. The bracket goes in front of the separator after the word,
    // which keeps its own punctuation.
    if (WHEN(ends_with(tok(E), ")"))) {
        DO(tok(E) = Replace(tok(E), ")", ""));
        DO(tok(E, 1) = word_forms::Bracket_Separator(tok(E, 1)));
    }
    // Rule 12.
    if (has_word(E) && WHEN(all(tok(E) == "M", tok(E, 2) == "S"))) {
        DO(tok(E, 2) = "M/S");
        E.Source_Index += 2;
    }
    // Rule 13. (With both tokens there to read the test cannot fault, and
    // the word itself decides first.)
    const bool next_two_read = E.Source_Tokens.Has(E.Source_Index + 1) && E.Source_Tokens.Has(E.Source_Index + 2);
    if (next_two_read ? finnish_source(E) && E.Current_Word == "on" && tok(E, 1) != " " &&
                            in_list(Right(tok(E, 2), 2), " va v\xE4 ")
                      : WHEN(all(finnish_source(E), E.Current_Word == "on", tok(E, 1) != " ",
                                 in_list(Right(tok(E, 2), 2), " va v\xE4 ")))) {
        New_Slot(E, "is", 95);
        return Next::Found_Tail;
    }
    // Rule 14.
    if (all(finnish_source(E), any(ends_with(E.Current_Word, "va"), ends_with(E.Current_Word, "v\xE4")))) {
        E.Rule_Fired_Flag = 0;
        DO(Translate_Must_Participle(E, E.Rule_Fired_Flag));
        if (E.Rule_Fired_Flag > 0) return Next::Ends;
        if (E.Found_Flag > 0) return Next::Found_Tail;
    }
    // Rule 15.
    Re_Read(E, S);
    // Rule 16.
    if (WHEN(all(ends_in_digit(E.Current_Word), tok(E, 1) != " "))) {
        New_Slot(E, LCase(E.Current_Word), 5);
        return Next::Ends;
    }
    // Rule 17. (Into Finnish a phrase that opens with the article, "a lot
    // of" paljon, "a few" muutama, is looked up first: skipped, the article
    // would leave "lot of" and "few" to be found.)
    if (all(in_list(E.Current_Word, " a an the "), has_word(E))) {
        if (english_source(E) && !Little_Is_No_Amount(E)) {
            long flag = 0;
            DO(Look_Up_Phrase_From_Here(E, flag));
            if (flag > 0) return Next::Ends;
        }
        E.Source_Index += 2;
        Re_Read(E, S);
    }
    // Rule 17a. Into Finnish "some" right before a mass noun ("some tea",
    // "some water") is the partitive of the noun with no word of its own
    // ("Haluaisin teet\xE4", "Tarvitsen vett\xE4"): skipped as an article is,
    // the noun counts as bare. ("any" has rules of its own later.)
    if (all(english_source(E), E.Current_Word == "some", has_word(E))) {
        Text next;
        DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
        // (So before one modifier and a mass noun: "some fresh air"
        // raitista ilmaa, "some cold milk".)
        Text noun;
        // ("some more coffee" is the phrase "lis\xE4\xE4".)
        if (all(!next.empty(), !ends_with(next, "s"), !in_list(next, " more less other little few "), has_word(E, 4)) &&
            WHEN(tok(E, 3) == " "))
            DO(Assign_LCase(noun, tok(E, 4)));
        if (!next.empty() && (InStr(sentence_pass::Mass_Nouns, "*" + next + "#") > 0 ||
                              (!noun.empty() && InStr(sentence_pass::Mass_Nouns, "*" + noun + "#") > 0))) {
            E.Source_Index += 2;
            Re_Read(E, S);
        }
    }
    // Rule 17b. Into Finnish "but" after a negation earlier in the sentence,
    // before what stands in place of the negated word, is "vaan" ("It is not
    // red but blue." Se ei ole punainen, vaan sininen; "not only ... but
    // also"); before a clause of its own it stays "mutta" ("I am not rich,
    // but I am happy").
    if (english_source(E) && E.Current_Word == "but" && all(E.Source_Index > 2, has_word(E)) &&
        WHEN(Negated_But_Replaces(E))) {
        New_Slot(E, "vaan", 8);
        return Next::Ends;
    }
    // Rule 18.
    DO(E.Current_Word_As_Written = tok(E));
    // Rules 19 to 21.
    if (const Next next = Fixed_Words(E, E.Current_Word_As_Written, Written_Words); next != Next::Go_On)
        return next;
    // Rule 22.
    if (E.Current_Word_As_Written == "US") {
        E.Current_Word_As_Written = "United States";
        DO(tok(E) = "United States");
        E.Current_Word = "united states";
    }
    // "keit\xE4" opening a question is the plural partitive of "kuka" ("Keit\xE4
    // he ovat?" who are they), found as "ket\xE4" is, before the analysis
    // takes it as the imperative of "keitt\xE4\xE4", which it stays elsewhere
    // ("Keit\xE4 vett\xE4." boil water).
    // (With a plural of "olla" it asks who the subject is, the nominative's
    // "who": "Keit\xE4 he ovat?" who are they, not "whom".)
    if (all(finnish_source(E), E.Source_Index == 1, E.Current_Word == "keit\xE4", E.Source_Count > 1)) {
        if (WHEN(E.token(E.Source_Count) == "?")) {
            bool olla = false;
            for (long j = 3; j <= E.Source_Count && !olla; j += 2)
                olla = in_list(LCase(E.token(j)), " ovat olette olemme olivat olitte olimme ");
            E.Current_Word = olla ? "ketk\xE4" : "ket\xE4";
            if (Look(E, 0)) return Next::Found_Tail;
            E.Current_Word = "keit\xE4";
        }
    }
    if (const Next next = Finnish_Words_By_Their_Sentence(E); next != Next::Go_On) return next;
    // An English -ing form after a form of "be" is the verb ("is sleeping"
    // nukkuu) before the dictionary's -ing nouns can take it ("nukkuminen");
    // a word whose first sense is an adjective stays one ("is interesting").
    if (all(english_source(E), ends_with(E.Current_Word, "ing"), E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(out_before(E)), " olen olet olemme is am are was were "))) {
            E.Noun_Sense_Request = 0;
            E.Verb_Sense_Request = 0;
            const bool adjective = Look(E, 0) && E.Word_Class == 5;
            Undo(E);
            // Rule 30. The -ing form of a phrasal verb is the verb whatever
            // its first sense ("is looking for" etsii, not "n\xE4k\xF6inen"),
            // and the phrase from its base is taken ("are coming back"
            // palaavat).
            const bool phrase = Ing_Form_Opens_Phrase(E);
            if (!adjective || phrase) {
                Next next = Next::Go_On;
                DO(next = Ing_After_Be(E));
                if (all(phrase, next == Next::Ends, E.Found_Flag > 0, E.Word_Class == 3)) {
                    long flag = 0;
                    DO(Look_Up_Base_Form_Phrase(E, flag));
                }
                if (next != Next::Go_On) return next;
            }
        }
    }
    // After the negated "be" ("is not sleeping", "was not working") the
    // -ing form is the verb under the negation, as after "does not" and
    // "did not": the slot of the negated "olla" keeps its negation verb
    // ("ei nuku", "en ollut" becomes "en" and "nukkunut").
    // ("going to" is the intention; "dying" is under "die", not "dye".)
    const bool intention = E.Current_Word == "going" && has_word(E) && WHEN(Lower_Case_Is(tok(E, 2), "to"));
    if (all(english_source(E), ends_with(E.Current_Word, "ing"), E.Output_Index > 1, !intention)) {
        Text negated;
        DO(negated = out_before(E));
        const long blank = InStr(negated, " ");
        const Text verb = blank > 1 ? Mid(negated, blank + 1) : Text();
        // (Not after a plural noun subject: the sentence rules would take it
        // for the partial object of the negation, "Koiria eiv\xE4t".)
        const bool pronoun_before = E.Output_Index > 3 && E.code_at(E.Output_Index - 3) == "29";
        const Text negation_word = blank > 1 ? LCase(Left(negated, blank - 1)) : Text();
        if (blank > 1 && in_list(negation_word, " ei en et emme ette eiv\xE4t ") &&
            in_list(verb, " ole ollut olleet ") && (pronoun_before || negation_word != "eiv\xE4t")) {
            E.Noun_Sense_Request = 0;
            E.Verb_Sense_Request = 0;
            const bool adjective = Look(E, 0) && E.Word_Class == 5;
            Undo(E);
            Verb_Request(E);
            const bool short_ying = Len(E.Current_Word) == 5 && ends_with(E.Current_Word, "ying");
            if (!adjective && ((short_ying && Look_Only(E, 3, 4, "ie")) ||
                               (Ing_Stem_Lost_E(E.Current_Word) && Look_Only(E, 3, 3, "e")) || Look_Only(E, 3, 3) ||
                               Look_Only(E, 3, 3, "e") || Look_Only(E, 3, 4))) {
                Text negation = Left(negated, blank - 1);
                const bool capital = capitalised(negation);
                // A subject pronoun right before gives the negation its
                // person; "I", "you" and "we" go into it ("En nukkunut"), as
                // with "did not".
                if (pronoun_before && E.Source_Index > 6) {
                    Text pronoun;
                    DO(pronoun = E.token(E.Source_Index - 6));
                    for (const Negation_Person& row : Negation_Persons) {
                        if (LCase(pronoun) != row.pronoun) continue;
                        negation = row.negation;
                        if (capital) negation = UCase(Left(negation, 1)) + Mid(negation, 2);
                        if (row.into_negation) {
                            if (capitalised(E.slot(E.Output_Index - 4)))
                                negation = UCase(Left(negation, 1)) + Mid(negation, 2);
                            DO(E.slot(E.Output_Index - 4) = "");
                            DO(E.set_code_at(E.Output_Index - 4, "88"));
                        }
                        break;
                    }
                }
                DO(out_before(E, 2) = negation);
                DO(E.set_code_at(E.Output_Index - 2, "78"));
                if (verb != "ole") E.Verb_Form_Code = 2;
                return Next::Ends;
            }
            E.Verb_Sense_Request = 0;
        }
    }
    // An -ing form after "before" or "after" is the verb's action ("before
    // closing the program"), which the sentence pass makes the verbal noun
    // in -minen, before the dictionary's own -ing nouns take it ("eating"
    // ruoka).
    if (all(english_source(E), ends_with(E.Current_Word, "ing"), E.Source_Index > 2, E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(tok(E, -2)), " before after "))) {
            E.Noun_Sense_Request = 0;
            Verb_Request(E);
            if ((Ing_Stem_Lost_E(E.Current_Word) && Look_Only(E, 3, 3, "e")) || Look_Only(E, 3, 3) ||
                Look_Only(E, 3, 3, "e") || Look_Only(E, 3, 4))
                return Next::Ends;
            E.Verb_Sense_Request = 0;
        }
    }
    // An -ing form after a form of "be" and before an object is the
    // progressive of its verb ("is fighting the fire", "was working the
    // land"), before the dictionary's adjective or noun of the same
    // spelling ("fighting" taisteleva) takes it.
    if (all(english_source(E), ends_with(E.Current_Word, "ing"), E.Source_Index > 2, E.Output_Index > 1,
            Len(E.Current_Word) > 5, has_word(E))) {
        Text be;
        Text next;
        DO(be = LCase(tok(E, -2)));
        DO(next = LCase(tok(E, 2)));
        if (all(in_list(be, " am is are was were "), WHEN(tok(E, 1) == " "), in_list(next, Object_Openers),
                !in_list(next, " you it all no any some every "))) {
            const long noun_request = E.Noun_Sense_Request;
            E.Noun_Sense_Request = 0;
            if (Progressive_Joined(E, be)) return Next::Ends;
            E.Verb_Sense_Request = 0;
            E.Noun_Sense_Request = noun_request;
        }
    }
    // The same where the -ing form ends its clause or a word of time or
    // place follows it, and the dictionary's adjective of the same spelling
    // is the verb's own present participle in -va or -v\xE4 ("He is working."
    // H\xE4n ty\xF6skentelee, not "on toimiva"; "is moving", "is flying"),
    // but no participle of a causative verb, which is the adjective of a
    // feeling ("is amazing" h\xE4mm\xE4stytt\xE4v\xE4, "is frightening"), nor
    // one of the adjectives of praise ("is promising" lupaava), nor "missing"
    // (puuttuva, whose verb "miss" is another).
    if (english_source(E) && ends_with(E.Current_Word, "ing") && all(E.Source_Index > 2, E.Output_Index > 1) &&
        Len(E.Current_Word) > 5 && !in_list(E.Current_Word, " promising caring loving willing winning charming missing ")) {
        Text be;
        Text after;
        Text next;
        DO(be = LCase(tok(E, -2)));
        if (has_word(E)) DO(after = tok(E, 1); if (after == " ") Assign_LCase(next, tok(E, 2)));
        const bool ends = !has_word(E) || (after != " " && !after.empty());
        if (all(in_list(be, " am is are was were "), WHEN(tok(E, -1) == " "),
                any(ends, in_list(next, " today now tomorrow tonight here there again at in on "
                                        "from with for ")))) {
            Text marker = ":5";
            DO(Look_Up_With_Class(E, marker));
            Text adjective;
            if (all(E.Found_Flag > 0, E.Word_Class == 5)) DO(adjective = E.slot(E.Output_Index));
            Undo(E);
            const bool participle = any(ends_with(adjective, "va"), ends_with(adjective, "v\xE4")) &&
                                    !any(ends_with(adjective, "ttava"), ends_with(adjective, "tt\xE4v\xE4"));
            const long noun_request = E.Noun_Sense_Request;
            E.Noun_Sense_Request = 0;
            if (participle && Progressive_Joined(E, be)) return Next::Ends;
            E.Verb_Sense_Request = 0;
            E.Noun_Sense_Request = noun_request;
        }
    }
    // The same with an adverb between the form of "be" and a headword in
    // -ing that is no adjective ("Anna is still sleeping" Anna nukkuu viel\xE4, not
    // "on viel\xE4 nukkuminen"; "it is really boring" keeps the adjective), as
    // the English analysis joins it when the form is no headword: "be" has
    // no slot, the adverb and the verb stand as with no "be" ("We are still
    // hoping" as "We still hope"). (The codes' copy is made only for an
    // English source: it reads nothing that can fault or change.)
    if (english_source(E) && ends_with(E.Current_Word, "ing") &&
        all(english_source(E), ends_with(E.Current_Word, "ing"), E.Source_Index > 4, E.Output_Index > 3,
            any(Right(E.Class_Codes, 4) == "9505", Right(E.Class_Codes, 4) == "8805"))) {
        Text be;
        Text adverb;
        DO(be = LCase(tok(E, -4)));
        DO(adverb = LCase(tok(E, -2)));
        // (The "am" of "I am" has the code of a word taken with its pronoun.)
        const bool be_code = any(Right(E.Class_Codes, 4) == "9505", be == "am");
        if (all(be_code, in_list(be, " am is are was were "), in_list(adverb, Adverbs_Between_Be_And_Ing))) {
            // (In the present the first sense tells, as with no adverb: "is
            // still sleeping" is the verb, "is really boring" the adjective,
            // and so is an adjective that is the verb's own present
            // participle in -va or -v\xE4, "are still working" (toimiva), but
            // not that of a causative verb, "is really annoying"
            // (\xE4rsytt\xE4v\xE4); in the past an adjective sense keeps the word.)
            const bool present = in_list(be, " am is are ");
            bool adjective = false;
            if (present) {
                E.Noun_Sense_Request = 0;
                E.Verb_Sense_Request = 0;
                if (Look(E, 0) && E.Word_Class == 5) {
                    Text first;
                    DO(first = E.slot(E.Output_Index));
                    const bool participle = any(ends_with(first, "va"), ends_with(first, "v\xE4")) &&
                                            !any(ends_with(first, "ttava"), ends_with(first, "tt\xE4v\xE4"));
                    adjective = !participle;
                }
            } else {
                Text marker = ":5";
                DO(Look_Up_With_Class(E, marker));
                adjective = all(E.Found_Flag > 0, E.Word_Class == 5);
            }
            Undo(E);
            const long noun_request = E.Noun_Sense_Request;
            E.Noun_Sense_Request = 0;
            if (!adjective && Verb_Under_Ing_Form(E)) {
                if (present) E.Plural_Flag = 1;
                else E.Verb_Form_Code = 1;
                Adverb_After_Progressive_Verb(E, present);
                return Next::Found_Tail;
            }
            E.Verb_Sense_Request = 0;
            E.Noun_Sense_Request = noun_request;
        }
    }
    // An -ing form after "by" is the means and after "without" what is left
    // undone: the verb's third infinitive in the adessive or the abessive
    // ("by asking" kysym\xE4ll\xE4, "without paying" maksamatta), which takes the
    // preposition's place, before the dictionary's own -ing nouns take it
    // ("saying" sanonta, "working" toimiva).
    if (all(english_source(E), ends_with(E.Current_Word, "ing"), E.Source_Index > 2, E.Output_Index > 1)) {
        Text preposition;
        DO(preposition = LCase(tok(E, -2)));
        if (all(in_list(preposition, " by without "), WHEN(tok(E, -1) == " "))) {
            const long noun_request = E.Noun_Sense_Request;
            E.Noun_Sense_Request = 0;
            if (Verb_Under_Ing_Form(E)) {
                Text verb;
                DO(verb = E.slot(E.Output_Index));
                long kind = Verb_Word;
                DO(Make_Finnish_Case_Forms(E, kind, verb));
                const Text stem = E.Case_Form_Table.Get_Or(1, Text());
                if (all(!stem.empty(), InStr(verb, " ") == 0)) {
                    const Text base = Left(verb, Len(verb) - E.Case_Form_Cut) + stem;
                    const bool back = base.find_first_of("aouAOU") != Text::npos;
                    const Text ending = preposition == "by" ? (back ? "malla" : "m\xE4ll\xE4") : (back ? "matta" : "m\xE4tt\xE4");
                    DO(E.slot(E.Output_Index) = base + ending);
                    DO(E.slot(E.Output_Index - 2) = "");
                    DO(E.set_code_at(E.Output_Index - 2, "88"));
                    E.Word_Class = 3;
                    return Next::Ends;
                }
                Undo(E);
            }
            E.Verb_Sense_Request = 0;
            E.Noun_Sense_Request = noun_request;
        }
    }
    // In a question that opens with a form of "be", an -ing form after the
    // subject pronoun is the verb as well ("Are you coming?" Tuletko?,
    // "Were they sleeping?"); not "going to", the intention.
    const bool going_to = E.Current_Word == "going" && has_word(E) && WHEN(Lower_Case_Is(tok(E, 2), "to"));
    // After a question word too ("Where are you going?", "What is she
    // doing?"), where "where are you" may be one phrase of the look-up.
    bool after_question_word = false;
    // A noun subject with its determiner ("Where is the bus going?").
    if (all(english_source(E), E.Source_Index == 9, ends_with(E.Current_Word, "ing"), E.code_tail("01"))) {
        if (WHEN(all(in_list(LCase(tok(E, -8)), " where what when why how who "),
                     in_list(LCase(tok(E, -6)), " is are was were "),
                     in_list(LCase(tok(E, -4)), " the a an my your his her our their this that "))))
            after_question_word = true;
    }
    if (all(english_source(E), E.Source_Index == 7, ends_with(E.Current_Word, "ing"))) {
        if (WHEN(all(E.code_tail("29"), in_list(LCase(tok(E, -6)), " where what when why how who "))))
            after_question_word = WHEN(in_list(LCase(tok(E, -2)), " i you he she it we they "));
    }
    // A question phrase of the look-up that ends in the copula ("where are
    // you" miss\xE4 olet, "where are your parents" miss\xE4 vanhempasi ovat).
    if (all(english_source(E), any(E.Source_Index == 7, E.Source_Index == 9), ends_with(E.Current_Word, "ing"),
            E.code_tail("08"), E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(E.token(1)), " where what when why how who "))) {
            const Text phrase = LCase(out_before(E));
            if (in_list(Mid(phrase, InStrRev(phrase, " ") + 1), " olen olet on olemme olette ovat "))
                after_question_word = true;
        }
    }
    if (all(english_source(E), ends_with(E.Current_Word, "ing"),
            any(all(E.Source_Index == 5, E.code_tail("29")), after_question_word), !going_to)) {
        if (WHEN(all(E.token(E.Source_Count) == "?",
                     any(in_list(LCase(tok(E, -4)), " is are am was were "), E.Source_Index == 9)))) {
            E.Noun_Sense_Request = 0;
            E.Verb_Sense_Request = 0;
            const bool adjective = Look(E, 0) && E.Word_Class == 5;
            Undo(E);
            Verb_Request(E);
            if (!adjective && ((Ing_Stem_Lost_E(E.Current_Word) && Look_Only(E, 3, 3, "e")) || Look_Only(E, 3, 3) ||
                               Look_Only(E, 3, 3, "e") || Look_Only(E, 3, 4))) {
                if (WHEN(in_list(LCase(tok(E, -4)), " was were "))) E.Verb_Form_Code = 1;
                return Next::Ends;
            }
            E.Verb_Sense_Request = 0;
        }
    }
    // An English past form right after its subject and before an object or
    // the end of the clause is the finite simple past ("I washed my hands",
    // "She closed the door", "The program closed unexpectedly"), even where
    // the dictionary holds the form as an adjective of its own ("washed"
    // pesty, "closed" suljettu, "built" rakennettu, "left" vasen).
    if (english_source(E)) {
        Next next = Next::Go_On;
        DO(next = Adjective_Ending_Be_Question(E));
        if (next != Next::Go_On) return next;
        const long previous_slot = E.Output_Index - 1;
        DO(next = Past_After_Subject(E, S));
        Perfect_Opening_After_Question_Word(E, previous_slot);
        if (next != Next::Go_On) return next;
        DO(next = Passive_After_Be(E));
        if (next != Next::Go_On) return next;
        DO(next = Passive_After_Been(E));
        if (next != Next::Go_On) return next;
        DO(next = Last_Of_Time(E));
        if (next != Next::Go_On) return next;
        DO(next = Present_After_Plural_Subject(E));
        if (next != Next::Go_On) return next;
        DO(next = Present_After_Singular_Pronoun(E));
        if (next != Next::Go_On) return next;
        if (Verb_After_Pronoun_And_Adverb(E)) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
            E.Verb_Sense_Request = 0;
        }
        if (English_Command_Opened_By_Adverb(E)) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
            E.Verb_Sense_Request = 0;
        }
        DO(next = Verb_After_Lets(E));
        if (next != Next::Go_On) return next;
        DO(next = Verb_After_Modal(E));
        if (next != Next::Go_On) return next;
    }
    // The irregular past of a verb right after its subject (a pronoun, a
    // noun or a name) is that verb, before an entry of its own can take it:
    // "said" is not "kyseinen", "left" not "vasen", "rose" not "ruusu". A
    // word that is also the base form of an irregular verb ("lay", "read")
    // keeps the ordinary look-up, and so does a word that a verb follows ("a
    // red rose is"): it is the subject itself. The auxiliaries ("did", "was",
    // "had", "could") have rules of their own.
    // (The test of the next word is a test of its own, which cannot fault
    // out of it: for other source it is not made.)
    if (english_source(E) &&
        all(E.Output_Index > 1,
            any(E.code_tail("29"), E.code_tail("01"), E.code_tail("02")) || Indefinite_Subject_Before(E),
            !WHEN(in_list(LCase(tok(E, 2)), " is are was were has have had will would can could must may "
                                           "might should does did ")))) {
        const Text word = E.Current_Word;
        const long at = E.Irregular_Verbs.Past_At(word);
        if (all(at > 0, InStr(E.Irregular_Verbs, "*" + word + "#") == 0)) {
            long star = at;
            while (star > 1 && E.Irregular_Verbs[static_cast<size_t>(star - 1)] != '*') --star;
            const long hash = InStr(star, E.Irregular_Verbs, "#");
            const Text base = Mid(E.Irregular_Verbs, star + 1, hash - star - 1);
            if (all(E.Irregular_Verbs[static_cast<size_t>(star - 1)] == '*', !base.empty(),
                    !in_list(base, " be have do can will shall may must "))) {
                E.Current_Word = base;
                if (Past_Of_Verb_Found(E, word)) return Next::Found_Tail;
            }
        }
        // Rule 27b: a verb whose past is its base form ("cut", "hit", "put",
        // "set", "hurt") after a subject in the third person singular (a
        // name, "he", "she", "it" or a singular noun among the sentence's
        // first words, not an object: "kept his mouth shut") is that past: the
        // present would end in -s ("Tom cut his hair" Tom leikkasi, not
        // "leikkaus").
        // (Not before a past of its own: "the price cut helped".)
        // (No test here can fault out of it: the search of the verbs, which
        // reads the whole list, comes last.)
        if (any(E.code_tail("02"), all(E.code_tail("01"), E.Previous_Plural_Flag == 0, E.Source_Index <= 7),
                WHEN(in_list(LCase(tok(E, -2)), " he she it "))) &&
            !WHEN(ends_with(tok(E, 2), "ed")) && InStr(E.Irregular_Verbs, "*" + word + "#" + word + ",") > 0) {
            // (Not where "do" or a modal earlier in the sentence asks for
            // the base form: "Does this key fit?", "What does he read?")
            bool base_asked = false;
            for (long k = 1; k < E.Source_Index && !base_asked; ++k)
                DO(base_asked = in_list(LCase(E.token(k)), Base_Form_Askers));
            if (!base_asked && Past_Of_Verb_Found(E, word)) return Next::Found_Tail;
        }
    }
    // Rule 27c: a headword in -s whose entry is a verb as well as a noun
    // ("means") after a singular subject opening the sentence (a name, or a
    // determiner and a noun) is that subject's verb, as a form in -s that
    // is no headword is ("Tom means well" Tom tarkoittaa, not "keino").
    // (Each test of a token is a test of its own, which cannot fault out of
    // it, and it is made only where its place can hold: a token before the
    // sentence's first faults, at a cost.)
    if (english_source(E) && ends_with(E.Current_Word, "s") && !ends_with(E.Current_Word, "ss") &&
        all((E.Source_Index == 3 &&
             all(any(E.code_tail("01"), E.code_tail("02")), WHEN(capitalised(tok(E, -2))))) ||
                (E.Source_Index == 5 && all(E.code_tail("01"), E.Previous_Plural_Flag == 0,
                                            WHEN(in_list(LCase(tok(E, -4)), " the a an my your his her our its their this that ")))),
            !WHEN(has_word(E) && in_list(LCase(tok(E, 2)), " is are was were has have had will would can could must "
                                                          "may might should does did and or of 's to ")))) {
        const Text word = E.Current_Word;
        Verb_Request(E);
        if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        E.Current_Word = word;
        E.Verb_Sense_Request = 0;
    }
    // Rule 27e: a word in -s in a list after a plural noun, after its comma
    // or after "and" or "or", is a plural noun as well, where the entry has
    // one ("apples, oranges and bananas" appelsiineja, not the colour
    // "oranssi"; "pens and papers"); not before an object pronoun, which
    // only a verb takes ("feeds the cats and wakes them").
    // (The places are tested first: a token before the sentence's first
    // faults, at a cost.)
    // (Each test only where the one before it holds: a word in -s is
    // frequent.)
    if (english_source(E) && E.Source_Index > 4 && ends_with(E.Current_Word, "s") && !ends_with(E.Current_Word, "ss") &&
        ((E.code_tail("01") && E.Previous_Plural_Flag > 0 && WHEN(tok(E, -1) == ", ")) ||
         (E.code_tail("08") && Right(E.Class_Codes, 4) == "0108" &&
          WHEN(all(in_list(LCase(tok(E, -2)), " and or "), tok(E, -3) == " ")) &&
          WHEN(Plural_Noun_Token(LCase(tok(E, -4)))))) &&
        !(has_word(E) && WHEN(all(tok(E, 1) == " ", in_list(LCase(tok(E, 2)), " me him them us it "))))) {
        const Text word = E.Current_Word;
        Noun_Request(E);
        if (Look(E, 1) && E.Word_Class > 2) Undo(E);
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
        E.Current_Word = word;
        E.Noun_Sense_Request = 0;
    }
    // Rule 27d: a word in its base form after an adverb of frequency after a
    // plural subject that opens the sentence (a noun in -s or a plural of its
    // own, alone, after a determiner or after an adjective) is that
    // subject's verb where the entry has one, not the noun the adverb before
    // it would ask for ("Dogs often bark." Koirat haukkuvat usein, "The
    // children sometimes cry", "Old dogs rarely bark").
    // (The places are tested first: a token before the sentence's first
    // faults, at a cost.)
    if (english_source(E) && any(E.Source_Index == 5, E.Source_Index == 7) && E.code_tail("05") &&
        Right(E.Class_Codes, 4) == "0105" &&
        !any(ends_with(E.Current_Word, "s"), ends_with(E.Current_Word, "ing"), ends_with(E.Current_Word, "ed")) &&
        WHEN(Plural_Subject_Before_Adverb(E))) {
        const Text word = E.Current_Word;
        Verb_Request(E);
        if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        E.Current_Word = word;
        E.Verb_Sense_Request = 0;
    }
    // An English sentence that opens with a word before an article, a
    // determiner or an object pronoun opens with a verb, the imperative
    // ("Open the door", "Click the button", "Help me"): the verb is taken
    // where the word has one.
    // ("Like" before an article is the comparison: "Like a child, he
    // cried." Kuin lapsi.)
    if (all(english_source(E), E.Source_Index == 1, has_word(E), E.Current_Word != "like")) {
        if (WHEN(in_list(LCase(tok(E, 2)), Imperative_Objects))) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
