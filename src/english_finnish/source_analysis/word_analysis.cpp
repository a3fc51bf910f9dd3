// The analysis of an English word by its neighbours: one ordered list of
// rules (1 to 136) in three blocks. A rule that finishes sets the flag (1: the
// translation stands, the look-up stage runs its closing steps; 2: the word
// is finished) and ends the procedure; a few rules end it with the flag still
// 0 and their hit in place. This file holds the frame and rules 1 to 54.
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv {

using namespace english_analysis;

bool Ing_Verb_After(Engine& E) {
    if (E.Output_Index < 2) return false;
    Text before;
    DO(Assign_LCase(before, E.slot(E.Output_Index - 1)));
    if (any(ends_with(before, " tekee mieli"), ends_with(before, " tee mieli"), ends_with(before, " mielesi")))
        return true;
    // (And the past of "feel like", "minun teki mieli", "h\xE4nen ei tehnyt
    // mieli"; and "would you mind", "voisitko": "Would you mind opening the
    // window?" Voisitko avata ikkunan?)
    if (any(ends_with(before, " teki mieli"), ends_with(before, " tehnyt mieli"), before == "voisitko"))
        return true;
    if (E.Source_Index < 5) return false;
    bool used_to = false;
    DO(used_to = tk(E, -1) == " " && Lower_Case_Is(tk(E, -2), "to") && tk(E, -3) == " " &&
                 Lower_Case_Is(tk(E, -4), "used"));
    return used_to;
}

void Analyse_English_Word(Engine& E, long& flag) {
    Word_Analysis A{flag, Text()};
    Flow f = Flow::Go_On;
    DO(f = First_Word_Rules(E, A));
    if (f == Flow::Finished) return;
    DO(f = Middle_Word_Rules(E, A));
    if (f == Flow::Finished) return;
    DO(Last_Word_Rules(E, A));
}

namespace english_analysis {

bool Singular_Subject_Opens_Sentence(Engine& E) {
    // (Also a name or a noun alone in the singular: "Tom laughs.", "Time
    // flies.")
    if (E.Source_Index == 3)
        return WHEN(any(in_list(LCase(tk(E, -2)), " he she it this that "),
                        all(any(E.code_tail("01"), E.code_tail("02")), capitalised(tk(E, -2)),
                            !ends_with(LCase(tk(E, -2)), "s"))));
    const char* determiners = " the a an my your his her our its their this that ";
    // (Also with one adjective between: "A cold wind blows.", "My old
    // uncle lives here.")
    if (all(E.Source_Index == 7, Right(E.Class_Codes, 4) == "0501", E.Previous_Plural_Flag == 0))
        return WHEN(in_list(LCase(tk(E, -6)), determiners));
    if (E.Source_Index != 5) return false;
    return WHEN(all(E.code_tail("01"), E.Previous_Plural_Flag == 0, in_list(LCase(tk(E, -4)), determiners)));
}

bool Plural_Subject_Opens_Sentence(Engine& E) {
    if (!all(E.code_tail("01"), E.Previous_Plural_Flag > 0)) return false;
    if (E.Source_Index == 3) return true;
    const char* determiners = " the my your his her our its their these those some many all both ";
    // (Or an adjective that opens the sentence before it, not a number:
    // "Good books help.", "Old houses need care."; "Three tickets please.")
    if (E.Source_Index == 5)
        return WHEN(any(in_list(LCase(tk(E, -4)), determiners),
                        all(E.Class_Codes == "0501", Val(tk(E, -4)) == 0,
                            !in_list(LCase(tk(E, -4)), " two three four five six seven eight nine ten twelve twenty "
                                                       "hundred few several many "))));
    // One adjective between ("The big dogs"): the code of the word before
    // the noun, which stands at the noun's slot less two (the determiner
    // has none; "Keep the children quiet" has the verb's code there).
    if (E.Source_Index != 7 || E.Output_Index < 4) return false;
    // (Or an opening adverb before the determiner: "Here these dogs bark.",
    // "Now the children sleep.")
    if (all(in_list(LCase(tk(E, -6)), " here there now today then sometimes usually often "),
            in_list(LCase(tk(E, -4)), determiners)))
        return true;
    return WHEN(all(in_list(LCase(tk(E, -6)), determiners), E.code_at(E.Output_Index - 3) == "05"));
}

namespace {

// Adverbs that stand between a subject and its verb ("She still works").
constexpr const char* Adverbs_Before_Verb = " still always often never usually sometimes also really just only ";
// Words after which a word in -s is no verb of the subject before it: the
// verbs and conjunctions that follow a plural noun ("The bus stops are").
constexpr const char* Not_After_Singular_Verb =
    " is are was were am be been has have had will would can could must may might should shall do does did "
    "and or of 's to ";

// The word follows an adverb of Adverbs_Before_Verb after a singular subject
// that opens the sentence: a name ("Mary always cleans") or a determiner and
// a noun ("My brother often drives"); a noun in -s may be a plural ("The
// boys often").
bool Singular_Subject_Before_Adverb(Engine& E) {
    if (!all(in_list(LCase(tk(E, -2)), Adverbs_Before_Verb),
             any(Right(E.Class_Codes, 4) == "0105", Right(E.Class_Codes, 4) == "0205")))
        return false;
    const Text subject = LCase(tk(E, -4));
    if (all(ends_with(subject, "s"), !ends_with(subject, "ss"))) return false;
    if (E.Source_Index == 5) return capitalised(tk(E, -4));
    if (E.Source_Index != 7) return false;
    return in_list(LCase(tk(E, -6)), " the a an my your his her our its their this that ");
}

// Rule 50: the case ending of a Finnish verbal noun by the English
// preposition before it (h: the harmony letter).
struct Preposition_Ending {
    const char* preposition;
    const char* ending;
    bool harmony;
};
constexpr Preposition_Ending Verbal_Noun_Endings[] = {
    {"to", "miseen", false},  {"at", "misell", true},  {"in", "misess", true},   {"on", "misell", true},
    {"by", "misell", true},   {"for", "miseksi", false}, {"from", "misest", true},
    {"of", "misest", true},
};

// A Finnish word of front vowels only (no a, o or u) takes the front
// harmony letter.
Text Harmony_Letter(const Text& word) {
    return word.find_first_of("aouAOU") == Text::npos ? Text("\xE4") : Text("a");
}

// Rule 37: the pronouns of a question opened by an untranslated auxiliary.
struct Pronoun_Pair {
    const char* word;
    const char* finnish;
};
constexpr Pronoun_Pair Question_Pronouns[] = {{"i", "min\xE4"}, {"you", "sin\xE4"}, {"we", "me"}};

// The verbs whose object may be an -ing form, the verbal noun in Finnish
// ("likes cooking" pit\xE4\xE4 kokkaamisesta, "hates waiting" vihaa
// odottamista, "stop whining" lopeta vikiseminen), in the forms that stand
// before it.
constexpr const char* Gerund_Object_Verbs =
    " like likes liked love loves loved hate hates hated enjoy enjoys enjoyed finish finishes finished "
    "avoid avoids avoided miss misses missed prefer prefers preferred dislike dislikes "
    "disliked practise practises practised practice practices practiced stop stops stopped quit quits ";

// The verbal noun of the verb under an -ing form, on the verb's present stem
// ("makaaminen", "auttaminen"), in a slot of its own; false (and nothing
// placed) where no verb is found or the verb is of two words.
bool Verbal_Noun_Of_Ing(Engine& E) {
    Ask(E, Request::Verb);
    if (!Ing_Verb_Probe(E)) return false;
    Text verb = sl(E, E.Output_Index);
    long kind = Verb_Word;
    DO(Make_Finnish_Case_Forms(E, kind, verb));
    const Text stem = E.Case_Form_Table.Get_Or(1, Text());
    if (stem.empty() || InStr(verb, " ") > 0) {
        Undo(E);
        return false;
    }
    DO(E.slot(E.Output_Index) = Left(verb, Len(verb) - E.Case_Form_Cut) + stem + "minen");
    return true;
}

// The verb under a form in -s: the word less "s", less "es", or "ies" made
// "y" ("tries" try, "watches" watch), as the present of its subject
// (Plural_Flag 1); false (nothing placed) where no verb is found.
bool Verb_Under_S_Form(Engine& E) {
    const Text& w = E.Current_Word;
    bool found = false;
    if (ends_with(w, "ies")) {
        Ask(E, Request::Verb);
        Look(E, 3, "y");
        Undo_Unless_Verb(E);
        found = E.Found_Flag > 0;
    }
    if (!found) found = Probe(E, Request::Verb, 1, Accept::Verb);
    if (!found && ends_with(w, "es")) found = Probe(E, Request::Verb, 2, Accept::Verb);
    if (found) E.Plural_Flag = 1;
    return found;
}

// The word follows the subject of a question opened by "has", "have" or
// "had": a name or a noun ("Has Tom", "Have children"), a determiner or a
// possessive and a noun ("Has the bus", "Have your parents"), an indefinite
// pronoun ("Has anyone"), or two names joined by "and" ("Have Tom and Mary").
// A personal pronoun has rules of its own.
bool Subject_After_Opening_Have(Engine& E) {
    if (!all(E.Source_Index >= 5, E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?",
             in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), " has have had ")))
        return false;
    for (long k = 2; k < E.Source_Index; k += 2) {
        if (E.Source_Tokens.Get_Or(k, Text()) != " ") return false;
    }
    const Text first = LCase(E.Source_Tokens.Get_Or(3, Text()));
    if (in_list(first, " i you we they he she it there ")) return false;
    if (E.Source_Index == 5) return !any(ends_with(first, "ed"), ends_with(first, "ing"));
    if (E.Source_Index == 7) return in_list(first, " the a an my your his her our its their this that these those ");
    if (E.Source_Index == 9) return all(capitalised(tk(E, -6)), LCase(tk(E, -4)) == "and", capitalised(tk(E, -2)));
    return false;
}

// The verbs of a sentence whose subject is a verbal noun, in the forms
// that follow it ("Reading books is fun", "Eating fruit keeps you
// healthy").
constexpr const char* Verbs_After_Verbal_Noun =
    " is was isn't wasn't can can't cannot could will won't would may might must should has had hasn't "
    "takes took makes made gives gave keeps kept helps helped costs requires required needs needed seems "
    "seemed sounds becomes became means meant brings brought causes caused does doesn't did didn't ";
// Words that open no object: prepositions, conjunctions, "to" and the
// adverbs that follow an intransitive -ing ("Learning to swim", "Going
// home", "Falling in love").
constexpr const char* Not_Object_Openers =
    " to in on at of for with from by about into onto out up down off away back over under through around "
    "and or but than as if when while because so very too here there home now well fast hard alone again "
    "together ";

// -ing forms that before a bare noun are its participle ("Boiling water is
// hot." Kiehuva vesi, "Falling leaves", "Running water"); before a
// determiner the verbal noun ("Boiling the eggs takes time").
constexpr const char* Participles_Before_Noun =
    " boiling running flying falling burning rising sleeping smiling crying barking ringing melting freezing "
    "living dying missing following coming leading growing singing shining ";
constexpr const char* Object_Determiners = " the a an my your his her our their its this that these those some ";

// The -ing form that opens the sentence is followed by its object and,
// within eight words with no mark between, by the verb of the sentence
// ("Adding salt to the soup makes it better").

bool Object_And_Verb_Follow_Ing(const Engine& E) {
    const Text first = LCase(tk(E, 2));
    if (any(first.empty(), in_list(first, Not_Object_Openers),
            in_list(first, Verbs_After_Verbal_Noun)))
        return false;
    if (all(in_list(E.Current_Word, Participles_Before_Noun), !in_list(first, Object_Determiners))) return false;
    for (long k = 4; k <= 18; k += 2) {
        if (tk(E, k - 1) != " ") return false;
        const Text word = LCase(tk(E, k));
        if (word.empty()) return false;
        if (in_list(word, Verbs_After_Verbal_Noun)) return true;
    }
    return false;
}

// The second infinitive's instructive of a Finnish verb of one word, the
// manner of doing ("itke\xE4" itkien, "puhua" puhuen, "hymyill\xE4"
// hymyillen, "juosta" juosten, "pelata" pelaten); "" for another text.
Text Instructive_Of_Infinitive(const Text& verb) {
    if (Len(verb) < 3 || InStr(verb, " ") > 0 || !any(ends_with(verb, "a"), ends_with(verb, "\xE4"))) return Text();
    Text base = Left(verb, Len(verb) - 1);
    // (A stem vowel "e" is "i" before the ending: "itke\xE4" itkien,
    // "lukea" lukien.)
    if (ends_with(base, "e") && InStr("aeiouy\xE4\xF6", Mid(base, Len(base) - 1, 1)) == 0)
        base = Left(base, Len(base) - 1) + "i";
    return base + "en";
}

// Past participles of irregular verbs that a passive takes after "are".
constexpr const char* Irregular_Participles =
    " made written sold built taken given seen done known found held kept sent told paid bought brought caught "
    "taught spoken stolen broken chosen eaten driven shown thrown worn grown drawn hidden forgotten forgiven "
    "beaten bitten frozen shaken understood ";

// Passes over the current word: the rules go on with the next one.
void Pass_Over(Engine& E, Word_Analysis& A) {
    E.Source_Index += 2;
    E.Current_Word = LCase(tk(E));
    A.Saved_Word = E.Current_Word;
}

}  // namespace

bool Are_Before_Participle(Engine& E) {
    if (!all(E.Current_Word == "are", tk(E, 1) == " ", E.Source_Index > 2)) return false;
    // (After a noun: a personal pronoun's "we are paid" has its own rules.
    // A participle in -ed only before a place, a time or the doer: "the
    // banks are closed" is the state, and so is what a thing is made of:
    // "The cups are made of glass" Kupit on tehty lasista.)
    if (in_list(LCase(tk(E, -2)), " i you we they who that which there these those ")) return false;
    if (all(tk(E, 3) == " ", LCase(tk(E, 4)) == "of")) return false;
    const Text next = LCase(tk(E, 2));
    const bool before_phrase =
        all(tk(E, 3) == " ",
            in_list(LCase(tk(E, 4)), " in at by from on with during every here there daily weekly often always "));
    if (!any(in_list(next, Irregular_Participles), all(ends_with(next, "ed"), before_phrase))) return false;
    Place(E, E.Current_Word, 95);
    E.Headword = E.Current_Word;
    return true;
}

bool Ing_Form_By_Its_Place(Engine& E) {
    if (!ends_with(E.Current_Word, "ing")) return false;
    // The verbal noun that opens the sentence as its subject.
    if (all(E.Source_Index == 1, tk(E, 1) == " ", !in_list(E.Current_Word, " being having getting "),
            Object_And_Verb_Follow_Ing(E))) {
        const bool placed = Verbal_Noun_Of_Ing(E);
        // (The object after it is asked for as a noun: "Adding sentences"
        // keeps the noun.)
        Ask(E, Request::Noun);
        if (!placed) return false;
        DO(E.set_mark_at(E.Output_Index, "vs"));
        E.Word_Class = 88;
        return true;
    }
    // The manner: after a place adverb that closes a clause of coming,
    // sitting or standing, the second infinitive's instructive ("He came
    // home crying." H\xE4n tuli kotiin itkien, "They sat there talking." He
    // istuivat siell\xE4 puhuen), the -ing form closing its clause; not
    // after "go" or "be" ("went out dancing", "is out running").
    // (A phrase of a verb and its particle, "came home", "ran away", leaves
    // the verb in the particle's token.)
    const auto particle_phrase = [&] {
        return all(LCase(tk(E, -2)) == LCase(tk(E, -4)),
                   in_list(LCase(tk(E, -2)), " came come comes ran run runs walked walk walks hurried rushed "));
    };
    if (all(E.Source_Index > 4, tk(E, -1) == " ", tk(E, -3) == " ", any(!has_word(E), tk(E, 1) != " "),
            any(in_list(LCase(tk(E, -2)), " home there here away out back inside outside upstairs downstairs "),
                particle_phrase()),
            !in_list(LCase(tk(E, -4)), " go goes went gone going get got is are am was were be been "))) {
        Ask(E, Request::Verb);
        const bool found = Ing_Verb_Probe(E);
        Ask(E, Request::Neither);
        if (!found) return false;
        const Text manner = Instructive_Of_Infinitive(sl(E, E.Output_Index));
        if (manner.empty()) {
            Undo(E);
            return false;
        }
        DO(E.slot(E.Output_Index) = manner);
        E.Word_Class = 88;
        return true;
    }
    return false;
}

Flow First_Word_Rules(Engine& E, Word_Analysis& A) {
    Text& w = E.Current_Word;
    const long oi = E.Output_Index;
    // Rules 1 and 2.
    if (any(tk(E) == "Bill", tk(E) == "Bills")) {
        if (tk(E) == "Bills") E.Plural_Flag = 1;
        w = "legislative proposal";
        DO(E.token(E.Source_Index) = w);
    }
    // Rule 3.
    if (tk(E, 1) == "' ") {
        w += "'";
        DO(E.token(E.Source_Index + 1) = " ");
        DO(E.token(E.Source_Index) = w);
        DO(E.set_mark_at(oi + 1, "g1"));
    }
    // Rules 4 and 5.
    if (all(w == "share", E.Source_Index == 1)) {
        Place(E, "jakaa", 3);
        return Finish(A, 1);
    }
    if (all(w == "copy", E.Source_Index == 1)) {
        Place(E, "kopioida", 3);
        return Finish(A, 1);
    }
    // Rule 6.
    if (all(tk(E) == "cap", tk(E, 2) == "on")) {
        Place(E, "yl\xE4raja", 61);
        E.Source_Index += 2;
        return Finish(A, 2);
    }
    // Rules 7 and 8.
    if (all(tk(E) == "around", any(Val(tk(E, 2)) > 0, Left(tk(E, 2), 1) == "\xA3"))) {
        DO(E.token(E.Source_Index) = "about");
        w = "about";
    }
    // Rule 9.
    if (all(tk(E) == "participate", tk(E, 2) == "in")) DO(E.token(E.Source_Index + 2) = "to");
    // Rule 10.
    if (all(tk(E) == "of", tk(E, 2) == "its")) {
        DO(E.token(E.Source_Index) = "from");
        w = "from";
    }
    A.Saved_Word = w;
    E.Current_Word_As_Written = tk(E);
    // Rule 11.
    if (all(E.Source_Index > 2, w == "will", in_list(LCase(tk(E, -2)), " what where when why how "), has_word(E)))
        Pass_Over(E, A);

    // Rule 12.
    if (any(ends_with(w, "'s"), ends_with(w, "s'"))) {
        // 1, 2.
        if (all(E.Found_Flag == 0, w == "children's")) {
            Place(E, "lapsen", 8);
            return Finish(A, 2);
        }
        if (all(E.Found_Flag == 0, w == "childrens'")) {
            Place(E, "lasten", 8);
            return Finish(A, 2);
        }
        // 3.
        Ask(E, Request::Noun);
        Look(E, 2);
        Undo_Above_2(E);
        // 4.
        if (E.Found_Flag == 0) {
            DO(Analyse_English_Form(E));
            if (Len(w) >= 2) w = Left(w, Len(w) - 2);
            Undo_Above_2(E);
        }
        // 5, 6. The possessor's slot is a genitive ("'s": also its mark), and
        // a plural possessor keeps its number.
        if (E.Found_Flag > 0) {
            DO(E.flag(E.Output_Index) = 1);
            if (ends_with(A.Saved_Word, "'s")) DO(E.set_mark_at(E.Output_Index, "g1"));
            else E.Plural_Flag = 1;
            return Finish(A, 2);
        }
        w = A.Saved_Word;
    }

    // Rule 13. Also after an indefinite pronoun, the subject of the verb
    // after it ("if anybody calls", "nobody knows").
    if (all(E.Source_Index > 2,
            in_list(tk(E, -2), " I you we they he she it can could would should must cannot anybody anyone "
                               "somebody someone nobody everybody everyone "))) {
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 2);
    }
    // Rule 13a. A word in -s after a singular subject that opens the
    // sentence ("the" or a possessive and a noun, also with an adjective
    // between, "A cold wind blows."; he, she, it, a name, or a
    // determiner and a noun with an adverb of frequency between) is that
    // subject's verb where the entry has one ("The bell rings.", "She often
    // reads books.", "Mary always cleans"), unless a verb, a conjunction or
    // "of" follows ("The bus stops are near"); after a name or a noun and
    // an adverb, whatever follows ("My aunt often travels to Spain").
    if (all(ends_with(w, "s"), !ends_with(w, "ss"), !in_list(w, " is was has does this his its us "),
            any(all(!in_list(LCase(tk(E, 2)), Not_After_Singular_Verb),
                    any(all(E.Source_Index >= 5, Singular_Subject_Opens_Sentence(E)),
                        all(E.Source_Index == 5, in_list(LCase(tk(E, -2)), Adverbs_Before_Verb),
                            in_list(LCase(tk(E, -4)), " he she it ")))),
                Singular_Subject_Before_Adverb(E)))) {
        // (After an adverb the verb under the form is tried first, so that a
        // headword in -s that is a plural noun, "walks", takes the verb's
        // forms: "Anna never walks" ei koskaan k\xE4vele.)
        if (all(Singular_Subject_Before_Adverb(E), Verb_Under_S_Form(E))) return Finish(A, 2);
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 2);
    }
    // Rule 13b. The same after a name or a singular noun alone that opens
    // the sentence, also with the verb under the form: the word less "s",
    // less "es", or "ies" made "y" ("Tom tries hard." Tom yritt\xE4\xE4
    // kovasti).
    if (all(E.Source_Index == 3, ends_with(w, "s"), !ends_with(w, "ss"), !in_list(w, " is was has does this his its us "),
            !in_list(LCase(tk(E, 2)), Not_After_Singular_Verb), !in_list(LCase(tk(E, -2)), " he she it this that "),
            Singular_Subject_Opens_Sentence(E))) {
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 2);
        if (Verb_Under_S_Form(E)) return Finish(A, 2);
    }
    // Rule 14.
    if (all(E.Source_Index > 2, ends_with(w, "s"), ends_with(sl(E, oi - 1), "ollut"))) {
        if (Probe(E, Request::Noun, 1, Accept::Below_3)) {
            E.Plural_Flag = 1;
            return Finish(A, 2);
        }
    }
    // Rule 15.
    if (all(E.code_tail("05"), in_list(tk(E, 2), " a an the "), ends_with(tk(E, -2), "ly"))) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 2);
    }
    // Rule 16.
    if (all(E.code_tail("95"), ends_with(w, "ing"), in_list(tk(E, -2), " am is are was were "))) {
        Ask(E, Request::Verb);
        Ing_Verb_Probe(E);
        if (all(E.Found_Flag > 0, in_list(tk(E, -2), " am is are "))) E.Plural_Flag = 1;
        else E.Verb_Form_Code = 1;
        if (E.Found_Flag > 0) {
            DO(E.slot(E.Output_Index - 2) = "");
            DO(E.set_code_at(E.Output_Index - 2, "88"));
            return Finish(A, 1);
        }
    }
    // Rule 16a. The same with an adverb between the form of "be" and the
    // -ing form: "be" has no word, the adverb follows the verb ("She is
    // really trying." H\xE4n yritt\xE4\xE4 todella).
    // (The "am" of "I am" has the code of a word taken with its pronoun.)
    if (E.Source_Index > 4 && ends_with(w, "ing") &&
        all(any(Right(E.Class_Codes, 4) == "9505", all(Right(E.Class_Codes, 4) == "8805", LCase(tk(E, -4)) == "am")),
            in_list(LCase(tk(E, -4)), " am is are was were "), in_list(LCase(tk(E, -2)), Adverbs_Before_Verb))) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            const bool present = in_list(LCase(tk(E, -4)), " am is are ");
            if (present) E.Plural_Flag = 1;
            else E.Verb_Form_Code = 1;
            Adverb_After_Progressive_Verb(E, present);
            return Finish(A, 1);
        }
    }
    // Rule 17.
    if (E.code_tail("95") && Probe(E, Request::Noun, 0, Accept::Adjective)) return Finish(A, 2);
    // Rule 18.
    if (all(E.code_tail("90"), in_list(tk(E, 2), " a an the "), sl(E, oi - 1) == "to")) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 1);
    }
    // Rule 19.
    if (all(w == "part", tk(E, 2) == "from")) {
        Place(E, "osa", 1);
        return Finish(A, 2);
    }
    // Rule 20.
    if (all(E.Source_Index > 2, in_list(LCase(tk(E, -2)), " a an the "))) {
        if (Probe(E, Request::Noun, 0, Accept::Not_Verb)) return Finish(A, 2);
    }
    // Rule 20a. The word after the verbal noun that opens the sentence
    // (mark "vs") opens its object: a noun or a modifier, also through the
    // form analysis ("Adding sentences" lauseiden lis\xE4\xE4minen, not the
    // verb "sentence").
    if (all(E.Source_Index == 3, mk(E, 1) == "vs")) {
        if (Probe(E, Request::Noun, 0, Accept::Below_3_Or_Adjective)) return Finish(A, 2);
        Ask(E, Request::Noun);
        DO(Analyse_English_Form(E));
        if (all(E.Found_Flag > 0, accepts(Accept::Below_3_Or_Adjective, E.Word_Class))) return Finish(A, 2);
        Undo(E);
        w = A.Saved_Word;
    }
    // Rule 21.
    if (tk(E, 2) == "of" && Class_Probe(E, ":1", Accept::Below_3)) return Finish(A, 2);
    // Rule 22.
    if (all(oi > 1, E.English_Previous_Class == 5)) {
        Ask(E, Request::Noun);
        Look(E, 0);
        Undo_Above_2(E);
        if (E.Found_Flag == 0) {
            DO(Analyse_English_Form(E));
            Undo_Above_2(E);
        }
        if (all(E.Found_Flag > 0, E.Word_Class < 3)) return Finish(A, 2);
        Undo(E);
        w = A.Saved_Word;
    }
    // Rule 23.
    if (all(oi > 1, ends_with(w, "ing"), in_list(tk(E, -2), " as when while "))) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            DO(E.set_code_at(E.Output_Index - 2, "ww"));
            return Finish(A, 2);
        }
    }
    // Rule 24. (The class is tested alone: after a miss it is the class of
    // the last hit.)
    if (all(E.Source_Index > 2, in_list(tk(E, -2), " a an the "))) {
        Ask(E, Request::Noun);
        Look(E, 0);
        if (E.Word_Class != 3) return Flow::Finished;
        Undo(E);
    }
    // Rule 25.
    if (all(oi > 2, ends_with(w, "ing"), sl(E, oi - 1) == "olevan")) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) {
            DO(E.slot(E.Output_Index - 2) = "");
            DO(E.set_code_at(E.Output_Index - 2, "88"));
            E.Pending_Word = "van";
            return Finish(A, 1);
        }
    }
    // Rule 26. (Rules 26, 27 and 29 finish only on a hit: a word that
    // nothing found is left to the look-up stage's later strategies.)
    if (Right(E.Class_Codes, 4) == "0195") {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 1);
    }
    // Rule 27. (Not after a comma: the plural noun before it opens a list,
    // "apples, oranges", not a clause whose verb this is.)
    if (all(E.code_tail("01"), mk(E, oi - 1) == "pl", tk(E, -1) != ", ") && Class_Probe(E, ":3", Accept::Verb))
        return Finish(A, 1);
    // Rule 28.
    {
        const long p = InStr(E.Word_Marks, "ww    ");
        if (p > 0 && Mid(E.Class_Codes, p + 2, 4) == "0195" && ends_with(w, "ing")) {
            Ask(E, Request::Verb);
            Look(E, 3);
            Undo_Unless_Verb(E);
            if (E.Found_Flag > 0) {
                long kind = 2;
                DO(Make_Finnish_Case_Forms(E, kind, E.slot(E.Output_Index)));
                DO({
                    Text& s = E.slot(E.Output_Index);
                    if (!s.empty() && InStr("aeiouy\xE4\xF6", Right(s, 1)) > 0) s = Left(s, Len(s) - 1);
                    s += ends_with(E.Case_Form_Table.Get_Or(3, Text()), "u") ? "essa" : "ess\xE4";
                });
                DO(E.slot(p) = "");
                DO(E.slot(p + 4) = "");
                DO(E.set_mark_at(p + 2, "g1"));
                E.Word_Class = 8;
                return Finish(A, 2);
            }
        }
    }
    // Rule 29.
    if (all(E.Source_Index > 4, in_list(tk(E, -4), " has have had "))) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 2);
    }

    // Rule 29a. In a question opened by "has", "have" or "had" a form in
    // -ed after the subject is the participle of the perfect, not the past
    // ("Has Tom arrived?" Onko Tom saapunut?, "Had your sister called?").
    if (all(ends_with(w, "ed"), Subject_After_Opening_Have(E))) {
        Ask(E, Request::Verb);
        if (Participle_Stem_Tries(E) || Probe(E, Request::Verb, 3, Accept::Verb)) {
            E.Verb_Form_Code = 2;
            return Finish(A, 1);
        }
        w = A.Saved_Word;
    }
    // Rule 30.
    if (all(E.Source_Index == 1, in_list(tk(E), " Do Does Did Will "),
            E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?")) {
        E.Found_Flag = 1;
        E.Output_Index = 1;
        DO(E.slot(1) = tk(E));
        E.Word_Class = 8;
        return Finish(A, 2);
    }
    // Rule 31.
    if (all(E.Source_Index == 1, in_list(w, " what where when why how can could would should "))) {
        if (Look(E, 0)) return Finish(A, 1);
    }
    // Rule 32.
    if (w == "would") {
        Place(E, "olisi", 34);
        return Finish(A, 2);
    }
    // Rule 33.
    if (in_list(w, " could would should ") && Look(E, 0)) return Finish(A, 2);
    // Rule 34.
    if (in_list(w, " was were ")) {
        Place(E, w, 95);
        E.Headword = w;
        return Finish(A, 1);
    }
    // Rule 35.
    if (all(in_list(w, " i you we they he she it "), E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?")) {
        Place(E, w, 29);
        E.Headword = w;
        return Finish(A, 1);
    }
    // Rule 36.
    if (in_list(w, " my your our their his her its ")) {
        Place(E, w, 98);
        E.Headword = w;
        return Finish(A, 1);
    }
    // Rule 37.
    if (Left(E.Word_Marks, 2) == "??") {
        for (const Pronoun_Pair& p : Question_Pronouns) {
            if (w == p.word) {
                Place(E, p.finnish, 98);
                return Finish(A, 2);
            }
        }
    }

    // Rule 38.
    if (tk(E) == "PM's") DO(E.token(E.Source_Index) = "Prime minister's");
    // Rule 39.
    if (tk(E) == "MPs") {
        Place(E, "kansanedustaja", 1);
        E.Plural_Flag = 1;
        return Finish(A, 2);
    }
    // Rule 40.
    if (all(tk(E) == "inflicted", tk(E, 2) == "on")) DO(E.token(E.Source_Index + 2) = "to");
    w = LCase(tk(E));
    A.Saved_Word = w;
    // Rule 41.
    if (tk(E, 1) == "' ") {
        DO(E.flag(E.Output_Index + 1) = 1);
        DO(E.token(E.Source_Index + 1) = " ");
    }

    // Rule 42.
    if (all(w == "when", ends_with(tk(E, 2), "ing"), has_word(E))) {
        w = LCase(tk(E, 2));
        Ask(E, Request::Noun);
        if (Look(E, 0)) {
            if (in_list(Right(E.slot(E.Output_Index), 6), " aminen \xE4minen ")) {
                DO(E.slot(E.Output_Index) = Replace(E.slot(E.Output_Index), "minen", "en"));
                E.Word_Class = 61;
                E.Source_Index += 2;
                return Finish(A, 2);
            }
            Undo(E);
        }
        w = A.Saved_Word;
    }
    // Rule 42a. An -ing form right after a verb that takes one for its
    // object is the verbal noun, that verb's object, which the sentence
    // rules put in the case the verb governs ("He hates waiting." H\xE4n
    // vihaa odottamista; "I do not like waiting." En pid\xE4 odottamisesta).
    // (Not "like" after a comma, the preposition: ", like screaming
    // ghosts".)
    if (all(E.Source_Index > 2, ends_with(w, "ing"), E.code_tail("03"),
            in_list(LCase(tk(E, -2)), Gerund_Object_Verbs), any(E.Source_Index == 3, tk(E, -3) == " "))) {
        if (Verbal_Noun_Of_Ing(E)) {
            E.Word_Class = 1;
            return Finish(A, 2);
        }
        w = A.Saved_Word;
    }
    // Rule 42b. After "start" or "begin" the -ing form is the verb in the
    // first infinitive, as after "to" ("They began arguing." He alkoivat
    // v\xE4itell\xE4).
    if (all(E.Source_Index > 2, ends_with(w, "ing"), E.code_tail("03"),
            in_list(LCase(tk(E, -2)), " start starts started begin begins began "))) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) return Finish(A, 1);
        w = A.Saved_Word;
    }
    // Rule 42c. After "feel like", which the look-up gives as "tehd\xE4 mieli"
    // with its person ("minun tekee mieli", "tekeek\xF6 mielesi"), the -ing
    // form is the verb in the first infinitive as well ("I feel like
    // dancing." Minun tekee mieli tanssia); after "used to" it is the verb
    // that the sentence rules put in the illative of the third infinitive
    // after "to" ("I am used to waiting." Olen tottunut odottamaan).
    if (all(E.Source_Index > 2, ends_with(w, "ing"), Ing_Verb_After(E))) {
        Ask(E, Request::Verb);
        if (Ing_Verb_Probe(E)) return Finish(A, 1);
        w = A.Saved_Word;
    }
    // Rule 43.
    if (all(tk(E, 1) == " ", in_list(tk(E, 2), " a an the some any my your our their his her its "))) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 1);
    }
    // Rules 44 to 46.
    if (all(E.Source_Index > 2, ends_with(tk(E, -2), "'s"))) {
        if (Probe(E, Request::Noun, 0, Accept::Below_3_Or_Adjective)) return Finish(A, 2);
    }
    if (all(E.Source_Index > 2, sl(E, E.Output_Index - 1) == "saadakseen")) {
        if (Probe(E, Request::Verb, 0, Accept::Verb)) return Finish(A, 2);
    }
    if (all(E.Source_Index > 2, ends_with(tk(E, -2), "'s"))) {
        if (Probe(E, Request::Noun, 0, Accept::Below_3_Or_Adjective)) return Finish(A, 2);
    }
    // Rule 47.
    if (all(in_list(w, " am is are "), tk(E, 2) == "being")) {
        Place(E, "is", 37);
        return Finish(A, 1);
    }
    // Rule 48.
    if (all(E.code_tail("37"), w == "being", has_word(E))) Pass_Over(E, A);

    // Rule 49.
    if (Right(E.Class_Codes, 4) == "0301") {
        Ask(E, Request::Noun);
        Look(E, 0);
        Undo_Above_2(E);
        if (all(E.Found_Flag == 0, ends_with(w, "s"))) {
            Look(E, 1);
            Undo_Above_2(E);
        }
        if (E.Found_Flag > 0) {
            E.Plural_Flag = 1;
            return Finish(A, 2);
        }
    }
    // Rule 50. (Also after the "of" of a word's frame, code 91, where an
    // -ing form that ends its clause is the verbal noun in the elative:
    // "tired of waiting." odottamisesta; one with words after it may open a
    // phrase, "of looking after", and is left to the phrase look-up.)
    if (all(any(E.code_tail("90"),
                all(E.code_tail("91"), LCase(tk(E, -2)) == "of", any(!has_word(E), tk(E, 1) != " "))),
            ends_with(w, "ing"))) {
        auto verbal_noun = [&] {
            if (E.Found_Flag > 0 && !ends_with(sl(E, E.Output_Index), "minen")) Undo(E);
        };
        Ask(E, Request::Noun);
        Look(E, 0);
        verbal_noun();
        if (E.Found_Flag == 0) {
            Look_Class(E, ":1");
            verbal_noun();
        }
        // An -ing form with no noun of its own ("at lying", "thanks for
        // helping"): the verbal noun of its verb, on the verb's present stem
        // ("makaaminen", "auttaminen"); not after "by" (a rule of its own)
        // nor where a tool is "used for" doing (the -ma form).
        if (all(E.Found_Flag == 0, sl(E, oi - 1) != "by",
                !all(sl(E, oi - 1) == "for", in_list(LCase(tk(E, -4)), " used use uses using ")))) {
            w = A.Saved_Word;
            Verbal_Noun_Of_Ing(E);
            Ask(E, Request::Noun);
        }
        if (E.Found_Flag > 0) {
            const Text s = sl(E, E.Output_Index);
            const long stem = InStrRev(s, "minen");
            const Text harmony = Harmony_Letter(stem > 1 ? Left(s, stem - 1) : s);
            const Text before = sl(E, E.Output_Index - 2);
            Text ending;
            for (const Preposition_Ending& row : Verbal_Noun_Endings) {
                if (before == row.preposition) ending = Text(row.ending) + (row.harmony ? harmony : Text());
            }
            DO(E.slot(E.Output_Index) = Replace(s, "minen", ending));
            DO(E.slot(E.Output_Index - 2) = "");
            DO(E.set_code_at(E.Output_Index - 2, "88"));
            E.Word_Class = 61;
            return Finish(A, 2);
        }
    }
    // Rule 51. (Rule 51a: an -ing form that opens the sentence before the
    // verb is the verbal noun, its subject: "Waiting is boring." Odottaminen
    // on tyls\xE4.)
    if (in_list(tk(E, 2), " has have had is are am was were be been ")) {
        Ask(E, Request::Noun);
        Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class < 3)) return Finish(A, 2);
        Undo(E);
        DO(Analyse_English_Form(E));
        if (all(E.Found_Flag > 0, E.Word_Class < 3)) return Finish(A, 2);
        Undo(E);
        w = A.Saved_Word;
        if (all(E.Source_Index == 1, ends_with(w, "ing"), tk(E, 1) == " ") && Verbal_Noun_Of_Ing(E)) {
            E.Word_Class = 1;
            return Finish(A, 2);
        }
        w = A.Saved_Word;
    }
    // Rule 52.
    if (E.code_tail("05") && Probe(E, Request::Noun, 0, Accept::Below_3)) return Finish(A, 2);
    // Rule 53.
    if (all(E.code_tail("01"), E.Previous_Plural_Flag > 0) && Probe(E, Request::Verb, 0, Accept::Verb))
        return Finish(A, 1);
    // Rule 54. (Not before an object pronoun, which only a verb takes: rule
    // 54a.)
    const bool object_pronoun_follows = all(tk(E, 1) == " ", in_list(LCase(tk(E, 2)), " me him them us it "));
    if (all(Right(E.Class_Codes, 4) == "0108", in_list(tk(E, -2), " and or "), !object_pronoun_follows) &&
        Probe(E, Request::Noun, 0, Accept::Below_3))
        return Finish(A, 1);
    // Rule 54a. After "and" or "or" a word before an object pronoun is a
    // verb, in -s the present of its subject ("She sends them to bed and
    // wakes them." ... ja her\xE4tt\xE4\xE4 heid\xE4t; "and hides them").
    if (all(E.Source_Index > 2, in_list(LCase(tk(E, -2)), " and or "), object_pronoun_follows)) {
        if (Class_Probe(E, ":3", Accept::Verb)) return Finish(A, 1);
        if (all(ends_with(w, "s"), !ends_with(w, "ss"), Verb_Under_S_Form(E))) return Finish(A, 1);
    }
    return Flow::Go_On;
}

}  // namespace english_analysis

}  // namespace kv
