// Rule stage 1: the entry (the slot cleaned, the class re-mapped) and the
// first rules: fixed phrases, pronouns before verbs, verb forms, company
// forms, single-word fixes and numerals.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"
#include "lexicon/lexicon.h"

namespace kv {

using namespace stage;
using namespace stage_1;

// Nouns of persons, as base forms: after one of them "joka" and "jotka" are
// "who". Agent nouns in -ja/-j� (opettaja, myyj�, lukija) count as well.
static constexpr Literal_Words Person_Nouns =
    " mies nainen ihminen ihmiset henkil\xF6 lapsi poika tytt\xF6 vauva yst\xE4v\xE4 kaveri tuttava \xE4iti is\xE4"
    " vanhempi vanhemmat veli sisko sisar vaimo aviomies puoliso serkku set\xE4 eno t\xE4ti mummo"
    " isois\xE4 iso\xE4iti naapuri l\xE4\xE4k\xE4ri oppilas opiskelija maalari poliisi sairaanhoitaja asiakas"
    " vieras turisti potilas herra rouva neiti kollega ty\xF6toveri esimies pappi taiteilija kirjailija"
    " muusikko sotilas ";

bool Is_Person_Noun(const Text& headword) {
    if (in_words(headword, Person_Nouns)) return true;
    if (Len(headword) < 5) return false;
    return in_words(Right(headword, 3), " aja ija uja yj\xE4 \xE4j\xE4 ij\xE4 ");
}

// Nouns of a part of something ("katto" roof, "reuna" edge): before one of
// them an -n word is its owner ("talon katolla" on the roof of the house).
static constexpr Literal_Words Part_Nouns =
    " katto laki p\xE4\xE4 reuna laita pohja kylki puoli kansi huippu kulma loppu alku pinta piha ovi sein\xE4 lattia"
    " sivu keskusta k\xE4rki juuri kerros osa keskiosa yl\xE4kerta alakerta ranta rinne tausta takaosa etuosa"
    " sis\xE4osa ulkopuoli ikkuna kivijalka portti ";

// Genitive pronouns and question words, always owners.
static constexpr Literal_Words Owner_Pronouns =
    " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n kenen jonka joiden itsens\xE4 toistensa ";

// The English of verbs that take no object (and "be"): after them an -n word
// before a place is the place's owner ("Asuin kaupungin keskell\xE4").
static constexpr Literal_Words No_Object_Verbs =
    " am is are was were be been being go goes went gone come comes came sit sits sat stand stands stood"
    " live lives lived stay stays stayed lie lies lay walk walks walked run runs ran arrive arrives arrived"
    " work works worked sleep sleeps slept travel travels travelled traveled fly flies flew wait waits"
    " waited play plays played swim swims swam die dies died happen happens happened get gets got grow"
    " grows grew return returns returned move moves moved fall falls fell jump jumps jumped climb climbs"
    " climbed hurry hurries hurried rush rushes rushed ";

// The local case endings (allative, adessive, ablative, inessive) and the
// illative's long vowel with -n or -seen. Not the elative: a verb's own
// complement as often as a place ("pit\xE4\xE4 elokuvan juonesta").
static bool Local_Case_Form(const Text& token) {
    if (Len(token) < 4) return false;
    if (in_words(Right(token, 3), " lle lla ll\xE4 lta lt\xE4 ssa ss\xE4 ")) return true;
    return in_words(Right(token, 3), " aan \xE4\xE4n een iin oon uun yyn \xF6\xF6n hin ") ||
           in_words(Right(token, 4), " seen ");
}

bool Place_After_Object(const Engine& E) {
    const long p = E.Output_Index;
    const long i = E.Source_Index;
    if (p <= 4 || i <= 2 || E.code_at(p - 4) != "03" || E.Output_Slots[p - 3] != " ") return false;
    const Text owner = E.Source_Tokens[i - 2];
    if (!ends_with(owner, "n") || !not_upper_first(owner) || in_words(LCase(owner), Owner_Pronouns)) return false;
    if (Is_Person_Noun(LCase(E.Previous_Headword))) return false;
    const Text place = LCase(E.Current_Source_Token);
    const Text head = LCase(E.Headword);
    if (!Local_Case_Form(place) || in_words(head, Part_Nouns) || stage::postposition(E, place)) return false;
    // "L\xE4hdin" is "I left" as "J\xE4tin" is: the Finnish tells them apart.
    if (in_words(LCase(Left(E.Source_Tokens[p - 4], 4)), " l\xE4hd l\xE4ht l\xE4ks ")) return false;
    const Text verb = LCase(E.Output_Slots[p - 4]);
    const long blank = InStrRev(verb, " ");
    return !in_words(blank > 0 ? Mid(verb, blank + 1) : verb, No_Object_Verbs);
}

bool Receiver_After_Object(const Engine& E) {
    const long p = E.Output_Index;
    if (p > 4 && E.code_at(p - 4) == "03" && Is_Person_Noun(LCase(E.Headword)) &&
        shared::contains(LCase(E.Current_Source_Token), "lle"))
        return true;
    return Place_After_Object(E);
}

namespace {

// The words of time that "joka" before them makes "every".
constexpr Literal_Words Time_Words =
    " morning evening afternoon night day week weekend month year spring summer autumn winter hour minute second"
    " time moment ";

// The forms of "pitää" whose English is "hold" before an elative.
constexpr Literal_Words Pitaa_Forms =
    " pit\xE4\xE4 pid\xE4n pid\xE4t pid\xE4mme pid\xE4tte pit\xE4v\xE4t pid\xE4 piti pidin pidit pidimme piditte "
    "pitiv\xE4t pit\xE4isi pit\xE4isin pit\xE4isit pit\xE4isimme pit\xE4isitte pit\xE4isiv\xE4t pid\xE4tk\xF6 pid\xE4ttek\xF6 ";

// Necessity with the genitive of the person and a passive participle: the
// person as subject and "have to" or "has to".
struct Necessity_Row {
    std::string_view genitive;
    std::string_view subject;
    std::string_view must;
};
constexpr Necessity_Row Necessity_Persons[] = {
    {"minun", "i", "have to"},  {"sinun", "you", "have to"},  {"h\xE4nen", "he", "has to"},
    {"meid\xE4n", "we", "have to"}, {"teid\xE4n", "you", "have to"}, {"heid\xE4n", "they", "have to"},
};

// The verbs a passive participle may come from, most likely first: of
// "-ttava" its present stem ("luettava": "lue", "odotettava": "odota"), of
// "-tava" the infinitive in the weak grade ("teht\xE4v\xE4": "tehd\xE4",
// "ment\xE4v\xE4": "menn\xE4", "sy\xF6t\xE4v\xE4": "sy\xF6d\xE4").
std::vector<Text> Participle_Verbs(const Text& p) {
    std::vector<Text> verbs;
    if (Len(p) < 6) return verbs;
    const Text a = Right(p, 1);
    if (ends_in_list(p, 5, " ttava tt\xE4v\xE4 ")) {
        const Text stem = Left(p, Len(p) - 5);
        verbs.push_back(stem);
        if (ends_with(stem, "e")) verbs.push_back(Left(stem, Len(stem) - 1) + a);
        return verbs;
    }
    if (!ends_in_list(p, 4, " tava t\xE4v\xE4 ")) return verbs;
    const Text head = Left(p, Len(p) - 4);  // "teh" of "teht\xE4v\xE4"
    static constexpr std::string_view Grades[][2] = {{"h", "hd"}, {"n", "nn"}, {"l", "ll"}, {"r", "rr"}};
    for (const auto& g : Grades)
        if (ends_with(head, g[0])) verbs.push_back(Left(head, Len(head) - 1) + g[1] + a);
    if (in_words(Right(head, 1), " a e i o u y \xE4 \xF6 ")) verbs.push_back(head + "d" + a);
    verbs.push_back(head + "t" + a);
    return verbs;
}

// The genitives of the personal pronouns.
constexpr Literal_Words Genitive_Pronouns = " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ";

// Verbs of the weather, which take no subject in Finnish ("sataa": "it is
// raining"). The English of each form by where the verb stands: a
// statement, a clause after "jos", "kun" or "kunnes", a -ko question; and
// the past, as a statement and as a question.
struct Weather_Verb {
    const char* present;
    const char* past;
    const char* statement;
    const char* clause;
    const char* question;
    const char* past_statement;
    const char* past_question;
};
constexpr Weather_Verb Weather_Verbs[] = {
    {"sataa", "satoi", "it is raining", "it rains", "is it raining", "it rained", "did it rain"},
    {"tuulee", "tuuli", "it is windy", "it is windy", "is it windy", "it was windy", "was it windy"},
    {"ukkostaa", "ukkosti", "it is thundering", "it thunders", "is it thundering", "it thundered", "did it thunder"},
    {"tihuttaa", "tihutti", "it is drizzling", "it drizzles", "is it drizzling", "it drizzled", "did it drizzle"},
};
// "tuulla" with an adverb of how hard is "blow" ("Tuulee kovasti": "it is
// blowing hard"); "tuuli" is also the noun "wind", and is the past of the
// verb only before such an adverb ("Tuuli kovasti.").
constexpr Weather_Verb Wind_Blowing = {"tuulee", "tuuli", "it is blowing", "it blows", "is it blowing", "it blew",
                                       "did it blow"};
// The present and past forms of the rows above (and of Wind_Blowing).
constexpr Literal_Words Weather_Verb_Forms = " sataa satoi tuulee tuuli ukkostaa ukkosti tihuttaa tihutti ";
constexpr Literal_Words Wind_Adverbs = " kovasti kovaa voimakkaasti ";
// The words after which a weather verb still has no subject: the clause
// words, and adverbs of time and place.
constexpr Literal_Words Weather_Clause_Words = " jos kun kunnes ";
constexpr Literal_Words Weather_Openers =
    " jos kun kunnes koska ett\xE4 mutta ja vaikka nyt taas jo viel\xE4 yh\xE4 eilen t\xE4n\xE4\xE4n huomenna "
    "y\xF6ll\xE4 aamulla illalla p\xE4iv\xE4ll\xE4 silloin usein aina t\xE4\xE4ll\xE4 siell\xE4 ulkona "
    "maanantaina tiistaina keskiviikkona torstaina perjantaina lauantaina sunnuntaina viikonloppuna ";
// The words that open a time phrase of two words before a weather verb
// ("Viime viikolla satoi": "last week it rained").
constexpr Literal_Words Weather_Period_Openers = " viime ensi t\xE4ll\xE4 t\xE4n\xE4 koko joka ";

// Nothing before source index `at` can be the subject of a weather verb
// there: it opens the sentence or a clause, or follows an adverb of time or
// place.
bool No_Subject_Before(const Engine& E, long at) {
    const Text before = at > 2 ? LCase(tok_or(E, at - 2)) : Text();
    // A place in a local case opening the sentence is no subject either
    // ("Tampereella sataa": "in Tampere it is raining").
    const bool place = at == 3 && ends_in_list(before, 3, " ssa ss\xE4 lla ll\xE4 ") &&
                       !in_words(before, " minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ");
    // Nor is a time phrase of two words opening it ("viime viikolla",
    // "koko p\xE4iv\xE4n").
    const bool period = at == 5 && stage_1::in_words_lower(tok_or(E, 1), Weather_Period_Openers) && tok_or(E, 2) == " " &&
                        tok_or(E, 4) == " ";
    return at == 1 || place || period || shared::contains(tok_or(E, at - 1), ",") || in_words(before, Weather_Openers);
}

// A subject stands right before the negation verb at source index `at`
// (output slot `o`): a personal or demonstrative pronoun, or a noun or name
// whose English has no preposition and whose ending is no local case or
// partitive.
bool Subject_Before_Negation(Engine& E, long at, long o) {
    if (at < 3 || o < 3 || tok_or(E, at - 1) != " ") return false;
    const Text before = LCase(tok_or(E, at - 2));
    if (in_words(before, " h\xE4n se he ne t\xE4m\xE4 tuo n\xE4m\xE4 nuo kukaan kumpikaan joku jokainen kaikki ")) return true;
    const Text english = LCase(Trim(E.slot(o - 2)));
    if (E.code_at(o - 2) != "01" || english.empty()) return false;
    const Text head = stage::head_word(english);
    // A partitive ("Lihaa ei sy\xF6d\xE4": meat is not eaten) is the passive's
    // object, no subject.
    return !in_words(head, " in on at to from into with without of for by about here there ") &&
           !ends_in_list(before, 3, " ssa ss\xE4 lla ll\xE4 sta st\xE4 lta lt\xE4 lle ") &&
           !ends_in_list(before, 2, " aa \xE4\xE4 ia i\xE4 ta t\xE4 ");
}

// The English of a weather verb at source index `at` that has no subject,
// or "" when the word is no such verb or something before it can be its
// subject.
Text Weather_English(const Engine& E, long at) {
    // Every weather form begins with "s", "t" or "u" (in either case): any
    // other word needs no lower case made of it.
    const std::string_view written = tok_or(E, at);
    if (written.empty()) return "";
    const unsigned char opening = Lower_Byte(static_cast<unsigned char>(written[0]));
    if (opening != 's' && opening != 't' && opening != 'u') return "";
    Text form = LCase(written);
    bool question = false;
    // A one-word sentence has lost its closing mark by now; a -ko form
    // alone is a question all the same.
    if (ends_in_list(form, 2, " ko k\xF6 ") && (tok_or(E, E.Source_Count) == "?" || (at == 1 && E.Source_Count <= 3))) {
        form = Left(form, Len(form) - 2);
        question = true;
    }
    // Only the forms of the weather verbs give an English text: for any
    // other word the tests of the words before it need not run.
    if (!in_words(form, Weather_Verb_Forms)) return "";
    const Text before = at > 2 ? LCase(tok_or(E, at - 2)) : Text();
    if (!No_Subject_Before(E, at) || (question && at != 1)) return "";
    const bool hard = stage_1::in_words_lower(tok_or(E, at + 2), Wind_Adverbs);
    for (const Weather_Verb& row : Weather_Verbs) {
        const Weather_Verb& v = hard && Text(row.present) == "tuulee" ? Wind_Blowing : row;
        if (form == v.present)
            return question ? v.question : in_words(before, Weather_Clause_Words) ? v.clause : v.statement;
        if (form != v.past) continue;
        if (form == "tuuli" && !question && !hard) return "";
        return question ? v.past_question : v.past_statement;
    }
    return "";
}

// The negated weather verbs: the form after "ei" and the past participle,
// with their English as a statement, in a clause after "jos", "kun" or
// "kunnes", and in the past.
struct Weather_Negation {
    const char* connegative;
    const char* participle;
    const char* statement;
    const char* clause;
    const char* past;
};
constexpr Weather_Negation Weather_Negations[] = {
    {"sada", "satanut", "it is not raining", "it does not rain", "it did not rain"},
    {"tuule", "tuullut", "it is not windy", "it is not windy", "it was not windy"},
    {"ukkosta", "ukkostanut", "it is not thundering", "it does not thunder", "it did not thunder"},
    {"tihuta", "tihuttanut", "it is not drizzling", "it does not drizzle", "it did not drizzle"},
};

// The English of a weather verb at `at` after an "ei" with no subject before
// it ("Ei sada": "it is not raining"), or "".
Text Negated_Weather_English(const Engine& E, long at) {
    if (at < 3 || !Lower_Case_Is(tok_or(E, at - 2), "ei") || tok_or(E, at - 1) != " " || !No_Subject_Before(E, at - 2))
        return "";
    const Text form = LCase(tok_or(E, at));
    const Text before = at > 4 ? LCase(tok_or(E, at - 4)) : Text();
    for (const Weather_Negation& v : Weather_Negations) {
        if (form == v.connegative) return in_words(before, Weather_Clause_Words) ? v.clause : v.statement;
        if (form == v.participle) return v.past;
    }
    return "";
}

struct Pronoun_Row {
    std::string_view pronoun;
    std::string_view replacement;
};
// Rule 4: an object or possessive pronoun before a verb in its dictionary form.
constexpr Pronoun_Row Pronoun_Subjects[] = {
    {"me", "I am"},  {"your", "you are"}, {"us", "we are"},  {"them", "they are"},
    {"his", "he is"}, {"her", "she is"},  {"its", "it is"},
};

// The essives of the words of time, which with an essive modifier before them
// say when something happens ("seuraavana p\xE4iv\xE4n\xE4" the next day).
constexpr Literal_Words Time_Essives =
    " p\xE4iv\xE4n\xE4 aamuna iltana y\xF6n\xE4 viikonloppuna aamup\xE4iv\xE4n\xE4 iltap\xE4iv\xE4n\xE4 kev\xE4\xE4n\xE4 "
    "kes\xE4n\xE4 syksyn\xE4 talvena vuonna jouluna p\xE4\xE4si\xE4isen\xE4 hetken\xE4 viikkona kuukautena ";

// An essive word of time at source index `at` after an essive modifier, or
// such a modifier before one: a time with no "as" ("t\xE4n\xE4 syksyn\xE4"
// this autumn, "edellisen\xE4 iltana" the previous evening).
bool Essive_Time_Pair(const Engine& E, long at) {
    const std::string_view here = tok_or(E, at);
    if (here.size() < 3 || (!ends_with(here, "na") && !ends_with(here, "n\xE4"))) return false;
    // (Or "ensi" and "viime": "ensi kes\xE4n\xE4" next summer.)
    auto modifier = [](std::string_view w) {
        return (w.size() > 3 && (ends_with(w, "na") || ends_with(w, "n\xE4")) &&
                !stage_1::in_words_lower(w, " min\xE4 sin\xE4 ")) ||
               stage_1::in_words_lower(w, " ensi viime ");
    };
    if (stage_1::in_words_lower(here, Time_Essives))
        return at > 2 && tok_or(E, at - 1) == " " && modifier(tok_or(E, at - 2));
    return modifier(here) && tok_or(E, at + 1) == " " && stage_1::in_words_lower(tok_or(E, at + 2), Time_Essives);
}

// The only word of a sentence is a sentence of its own, not a label: the
// source writes a closing mark after it, or the word is a verb whose ending
// gives its subject ("we see", "I came"). The sentence split turns the colon
// after a label ("Tilannealue: ...") into a period, so a period counts as
// written only when the input holds the word with it.
bool One_Word_Sentence(Engine& E) {
    Text written;
    DO(written = Trim(E.Source_Sentences[E.Sentence_Index]));
    if (!written.empty() && InStr("?!", Right(written, 1)) > 0) return true;
    if (Len(written) > 1 && ends_with(written, ".") && InStr(E.Input_Text, written) > 0) return true;
    if (E.Word_Class != 3) return false;
    // The subject stands in the slot or waits to be placed before the verb.
    const Text slot = LCase(E.slot(E.Output_Index));
    const long blank = stage::blank_at(slot);
    const Text subject = blank > 0 ? Left(slot, blank - 1) : LCase(Trim(E.Pending_Word));
    return in_words(subject, " i you we they ");
}

}  // namespace

Flow Stage_1::Entry() {
    // Steps 1 to 4.
    DO(stage::trim_in_place(E.slot(O)));
    E.Rule_Fired_Flag = 0;
    E.Compound_Analysed_Token = 0;
    if (E.Source_Index > E.Source_Count) {
        DO(E.slot(O).clear());
        E.Pending_Word.clear();
    }
    // The trim of step 4 again would find nothing to trim: the slot was
    // trimmed above or emptied since (or its read faulted, as it would again).
    // Step 5.
    if (E.Word_Class != 9 && stage::holds_blank(E.Headword))
        DO(E.Current_Word_As_Written = LCase(token_at(E.Source_Index)));
    else
        DO(E.token(E.Source_Index) = E.Current_Word_As_Written);
    // Steps 6 to 8.
    E.Class_At_Rule_Start = E.Dictionary_Class;
    if (E.Word_Class == 61) E.Word_Class = 81;
    if (E.Word_Class == 6) {
        append(E, "05");
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Step 9: the separator after the only word of a sentence. A label gets
    // ":"; a one-word sentence keeps its own mark: one written with a closing
    // mark ("Kiitos.", "Tule!"), and a verb with a person of its own
    // ("Näemme": "We see.").
    if (E.Source_Count == 2) {
        if (!One_Word_Sentence(E)) DO(E.token(2) = ":");
        E.Source_Count = 3;
    }
    // Steps 10 to 13.
    // (Only a slot outside the array, whose read faults, makes the test hold
    // for another class.)
    if ((E.Word_Class == 9 || !E.Output_Slots.Has(O)) && WHEN(!stage::holds_blank(slot_at(O)) && E.Word_Class == 9))
        E.Word_Class = 8;
    if (E.Word_Class < 3 && E.Plural_Flag == 0) E.Plural_Noun_Pending = 0;
    if (E.Word_Class == 8 && E.Plural_Noun_Pending > 0) E.Plural_Noun_Pending = 0;
    if (E.Word_Class < 3 && Lower_Case_Is(E.Current_Word_As_Written, E.Headword)) E.Plural_Flag = 0;
    // Step 14: a genitive after a numeral joins the numeral's slot.
    if (O > 2 && E.Word_Class == 4 && stage::tail_is(E, "05") && WHEN(mark_in(O - 2) == "Nu")) {
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Step 15.
    if (E.Word_Class == 4) {
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
    }
    // Step 16.
    if (stage::tail_is(E, "01") && E.Last_Plural_Noun_Slot > 0 && O == E.Last_Plural_Noun_Slot + 2) E.Previous_Plural_Flag = 1;
    return Flow::Go_On;
}

Flow Stage_1::First_Rules() {
    Text& slot = E.slot(O);

    // An essive word of time and its essive modifier are when it happens,
    // with no "as" ("Tulin seuraavana p\xE4iv\xE4n\xE4": I came the next day).
    // "seuraavana" and "edellisen\xE4" there are "the next", "the previous".
    if (Essive_Time_Pair(E, S)) {
        if (E.Pending_Word == "as") E.Pending_Word.clear();
        if (O > 2 && stage_1::in_words_lower(prev_at(), " next previous following ") &&
            !stage_1::in_words_lower(tok_or(E, S - 2), " ensi "))
            DO(E.slot(O - 2) = "the " + prev_at());
    }

    // An hour word in the ablative closing the sentence after its verb is
    // the time something happens, not where it comes from: "Juna l\xE4htee
    // kymmenelt\xE4" (at ten), "Tulen kotiin viidelt\xE4".
    {
        const std::string_view closing = tok_or(E, S + 1);
        // Every word of the list begins with ".", "!" or "?": a token that
        // begins otherwise is none of them.
        if (O > 2 && (closing.empty() || ((closing[0] == '.' || closing[0] == '!' || closing[0] == '?') &&
                                          in_words(closing, " . ! ? ")))) {
            for (const auto& row : Hour_Ablatives)
                if (Lower_Case_Is(word, row[0])) {
                    slot = Text("at ") + row[1];
                    E.Pending_Word.clear();
                    E.Word_Class = 8;
                    return finish(E, "88");
                }
        }
    }

    // A postposition with a possessive suffix carries its person as an
    // object pronoun ("kanssasi" with you, "takanani" behind me); a genitive
    // pronoun before it ("minun takiani", "h\xE4nen kanssaan") says the same
    // person again and is dropped, and chooses him, her or them where the
    // suffix is of the third person.
    if (O > 2 && E.Word_Class == 9) {
        struct Person {
            const char* genitive;
            const char* object;
        };
        static constexpr Person Persons[] = {{"my", "me"},   {"your", "you"}, {"our", "us"},
                                             {"his", "him"}, {"her", "her"},  {"their", "them"}};
        static constexpr const char* Objects[] = {" me", " you", " us", " him", " her", " them"};
        const Text before = LCase(prev_at());
        for (const Person& p : Persons) {
            if (before != p.genitive) continue;
            for (const char* o : Objects) {
                if (!ends_with(slot, o)) continue;
                slot = Left(slot, Len(slot) - Len(Text(o))) + " " + p.object;
                DO(E.slot(O - 2).clear());
                break;
            }
            break;
        }
    }

    // "joka" before a word of time in its base form is "every", not the
    // relative pronoun ("joka aamu": "every morning"); the word joins the
    // slot of "which".
    // (No operand can fault: slot O was read above, so the slot before it
    // is there; "which" before the word is tested first.)
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word.empty() && E.Plural_Flag == 0 && WHEN(Lower_Case_Is(prev_at(), "which") &&
             E.Headword == LCase(word) &&
             (stage_1::in_words_lower(slot, Time_Words) || stage_1::in_words_lower(slot, E.Month_And_Day_Names)) &&
             Lower_Case_Is(E.Source_Tokens.Get_Or(S - 2, ""), "joka") && E.Source_Tokens.Get_Or(S - 1, "") == " ")) {
        const Text joined = (prev_at() == "which" ? "every " : "Every ") + slot;
        O -= 2;
        DO(E.slot(O) = joined);
        DO(E.set_code_at(O, "01"));
        return Flow::Finished;
    }
    // A possessive suffix hides the number of its noun ("lapsensa" is "his
    // child" or "his children"); the third person plural of the verb next to
    // it makes it plural ("heidän lapsensa käyvät", "missä ovat avaimesi").
    if (E.Word_Class < 3 && E.Plural_Flag == 0 && WHEN(in_words(E.Pending_Word, English_Possessives) &&
             (in_words(Right(LCase(word), 2), " ni si ") || in_words(Right(LCase(word), 3), " mme nne nsa ns\xE4 ")))) {
        const bool after_genitive = stage_1::in_words_lower(tok_or(E, S - 2), Genitive_Pronouns);
        const Text before = LCase(tok_or(E, after_genitive ? S - 4 : S - 2));
        const bool verb_after = tok_or(E, S + 1) == " " && in_words(Right(tok_or(E, S + 2), 3), " vat v\xE4t ");
        if (verb_after || in_words(before, " ovat olivat ")) E.Plural_Flag = 1;
    }
    // A genitive pronoun before a noun with the possessive suffix of its
    // person ("minun isäni", "hänen veljensä"): the pronoun is the one
    // possessive, so the suffix places none of its own (no "my my father",
    // no "his the brother").
    if (O > 2 && E.Word_Class < 3 && WHEN(in_words(E.Pending_Word, English_Possessives) &&
             stage_1::in_words_lower(tok_or(E, S - 2), Genitive_Pronouns) && tok_or(E, S - 1) == " " &&
             stage_1::in_words_lower(prev_at(), English_Possessives)))
        E.Pending_Word.clear();
    // "joka" and "jotka" after a noun of a person are "who", not "which"
    // ("Mies, joka asuu naapurissa": "The man who lives next door"). The slot
    // keeps "which" for the rules of the verb after it; the sentence's join
    // writes "who".
    if (O > 2 && WHEN(Lower_Case_Is(slot, "which") && stage_1::in_words_lower(word, " joka jotka ") &&
             Is_Person_Noun(LCase(E.Previous_Headword))))
        E.Person_Relative_Slot = O;
    // "er�s" or "yksi" before a noun with a possessive suffix: "Er�s
    // yst�v�ni" is "a friend of mine", not "a certain my friend".
    if (O > 2 && E.Word_Class < 3 && E.Plural_Flag == 0 && WHEN(flag_at(O) == 0 && S > 2 &&
             stage_1::opens_lower(token_at(S - 2), "ey") && stage_1::in_words_lower(token_at(S - 2), " er\xE4s yksi ") &&
             token_at(S - 1) == " " &&
             !stage::holds_blank(slot_at(O)))) {
        static constexpr std::string_view Owners[][2] = {{"my", "mine"},   {"your", "yours"}, {"his", "his"},
                                                    {"her", "hers"},  {"our", "ours"},   {"their", "theirs"}};
        for (const auto& owner : Owners) {
            if (E.Pending_Word != owner[0]) continue;
            const Text noun = LCase(slot_at(O));
            const char* article = in_words(Left(noun, 1), " a e i o u ") ? "an " : "a ";
            const bool capital = Left(prev_at(), 1) != LCase(Left(prev_at(), 1));
            Text phrase = Text(article) + noun + " of " + owner[1];
            if (capital) phrase = shared::capitalise(phrase);
            E.Pending_Word.clear();
            O -= 2;
            DO(E.slot(O) = phrase);
            DO(E.set_code_at(O, "01"));
            return Flow::Finished;
        }
    }
    // A question word, its subject and the verb: "When does the train
    // leave?", "Why did the boy cry?", "What do the children eat?" (and
    // "what time", "mihin aikaan": "What time does the shop open?"). The verb
    // stays plain behind the auxiliary that the question word takes.
    if (O == 5 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code <= 1 && WHEN(Len(E.Class_Codes) == 4 &&
             (stage::tail_is(E, "01") || stage::tail_is(E, "29") || stage_1::in_words_lower(slot_at(3), " this that ")) &&
             token_at(E.Source_Count) == "?" && slot_at(2) == " " && slot_at(4) == " ")) {
        const Text opening = LCase(slot_at(1));
        if (in_words(opening, " what where when why how ") || opening == "how much" || opening == "how many" ||
            opening == "what time") {
            const bool plural = E.Previous_Plural_Flag > 0 || in_words(Right(word, 3), " vat v\xE4t ");
            const Text subject = slot_at(3);
            const bool pronoun = stage::tail_is(E, "29") || stage_1::in_words_lower(subject, " i you we they he she it this that ");
            const bool noun = !pronoun && !stage::holds_blank(subject) && Left(subject, 1) == LCase(Left(subject, 1));
            DO(E.slot(1) += E.Verb_Form_Code == 1 ? " did" : plural ? " do" : " does");
            if (noun) DO(E.slot(3) = "the " + subject);
            E.Verb_Form_Code = 0;
            E.Plural_Flag = 0;
            return finish(E, "03");
        }
    }
    // A person form of "olla" as the last word after a question word: "Where
    // are you?", "Who was I?".
    if (O == 3 && E.Pending_Word.empty() && WHEN(S + 2 >= E.Source_Count && token_at(E.Source_Count) == "?" &&
             slot_at(2) == " ")) {
        const Text opening = LCase(slot_at(1));
        const Text form = LCase(slot);
        const long blank = stage::blank_at(form);
        if (in_words(opening, " what where when why how who ") && blank > 0 &&
            in_words(Left(form, blank - 1), " i you we they ") && in_words(Mid(form, blank + 1), " am are was were ")) {
            const Text pronoun = Left(form, blank - 1) == "i" ? "I" : Left(form, blank - 1);
            DO(slot = Mid(form, blank + 1) + " " + pronoun);
            return finish(E, "03");
        }
    }
    // A person form of "olla" after a question word, with more words after
    // it: "Minne olet menossa?" is "Where are you going?". The pronoun and
    // the verb that the form gave change places, codes and all.
    if (O == 7 && WHEN(Len(E.Class_Codes) == 6 && code_in(3) == "29" && code_in(5) == "95" &&
             token_at(E.Source_Count) == "?" && slot_at(2) == " " && slot_at(4) == " " && slot_at(6) == " ")) {
        const Text opening = LCase(slot_at(1));
        const Text pronoun = LCase(slot_at(3));
        const Text verb = LCase(slot_at(5));
        if (in_words(opening, " what where when why how who ") && in_words(pronoun, " i you we they he she it ") &&
            in_words(verb, " am are was were is ")) {
            DO(E.slot(3) = verb);
            DO(E.slot(5) = pronoun == "i" ? Text("I") : pronoun);
            DO(E.set_code_at(3, "95"));
            DO(E.set_code_at(5, "29"));
        }
    }
    // The same with the pronoun and the verb in one slot ("Miss� olit
    // eilen?": "Where were you yesterday?").
    if (O == 5 && WHEN(Len(E.Class_Codes) == 4 && token_at(E.Source_Count) == "?" && slot_at(2) == " " &&
             slot_at(4) == " ")) {
        const Text opening = LCase(slot_at(1));
        const Text form = LCase(slot_at(3));
        const long blank = stage::blank_at(form);
        if (in_words(opening, " what where when why how who ") && blank > 0 &&
            in_words(Left(form, blank - 1), " i you we they he she it ") && in_words(Mid(form, blank + 1), " am are was were ")) {
            const Text pronoun = Left(form, blank - 1) == "i" ? Text("I") : Left(form, blank - 1);
            DO(E.slot(3) = Mid(form, blank + 1) + " " + pronoun);
        }
    }
    // A weather verb with no subject before it takes "it": "Jos sataa" is
    // "if it rains", "Satoi eilen" "it rained yesterday". What falls, before
    // "sataa" ("Lunta sataa": "it is snowing"), and "ei" before the verb
    // ("Ei sada": "it is not raining") join the verb's slot.
    {
        Text weather = Weather_English(E, S);
        bool joins = false;
        // Only "sataa" and "satoi" take what falls (the words before are
        // read only for them; the slots before O are there to read).
        if (weather.empty() && (Lower_Case_Is(word, "sataa") || Lower_Case_Is(word, "satoi")) && O > 2 &&
            tok_or(E, S - 1) == " " && No_Subject_Before(E, S - 2) && !stage::holds_blank(prev_at())) {
            static constexpr std::string_view Falling[][3] = {{"lunta", "it is snowing", "it snowed"},
                                                         {"vett\xE4", "it is raining", "it rained"},
                                                         {"r\xE4nt\xE4\xE4", "it is sleeting", "it sleeted"}};
            const Text what = LCase(tok_or(E, S - 2));
            const Text form = LCase(word);
            for (const auto& row : Falling)
                if (what == row[0] && (form == "sataa" || form == "satoi")) weather = form == "sataa" ? row[1] : row[2];
            joins = !weather.empty();
        }
        if (weather.empty() && O > 2) {
            weather = Negated_Weather_English(E, S);
            joins = !weather.empty();
        }
        if (!weather.empty()) {
            E.Word_Class = 3;
            E.Verb_Form_Code = 0;
            E.Plural_Flag = 0;
            E.Pending_Word.clear();
            E.Held_Verb.clear();
            E.Held_Question_Verb.clear();
            if (!joins) {
                slot = weather;
                return finish(E, "03");
            }
            O -= 2;
            DO(E.slot(O) = weather);
            DO(E.set_code_at(O, "03"));
            return Flow::Finished;
        }
    }
    // "monta" is "many" with the partitive singular of a countable noun:
    // "monta puistoa" is "many parks". "monta kertaa" ("many times") counts
    // how often, and is no subject of a verb after it. "muutama" ("a few")
    // takes the singular too, in its nominative, genitive and partitive:
    // "muutama kirja" a few books, "muutaman p\xE4iv\xE4n" for a few days.
    if (O > 2 && E.Word_Class < 3 && tok_or(E, S - 1) == " " && E.Plural_Flag == 0 &&
        ((Lower_Case_Is(prev_at(), "many") && Lower_Case_Is(tok_or(E, S - 2), "monta") && !Lower_Case_Is(word, "kertaa")) ||
         (stage_1::in_words_lower(tok_or(E, S - 2), " muutama muutaman muutamaa ") && ends_with(LCase(prev_at()), "few")))) {
        const Text singular = slot;
        DO(Make_English_Plural(E));
        // A word whose plural is its singular ("fish") is left singular
        // for the agreement of a later verb.
        if (slot_at(O) != singular) E.Plural_Flag = 1;
        // (An article rule may have taken the "a" of "a few" as the noun's.)
        if (Lower_Case_Is(prev_at(), "few")) DO(prev() = O == 3 ? Text("A few") : Text("a few"));
    }
    // "pari" before the partitive singular of a countable noun counts it:
    // "a couple of" and the plural ("pari p\xE4iv\xE4\xE4": "a couple of
    // days", "pari kertaa": "a couple of times").
    if (O > 2 && E.Word_Class < 3 && E.Plural_Flag == 0 && tok_or(E, S - 1) == " " &&
        Lower_Case_Is(tok_or(E, S - 2), "pari") &&
        in_words(Replace(LCase(prev_at()), " ", "_"), " pair couple the_pair a_pair the_couple a_couple ") &&
        ends_in_list(LCase(word), 1, " a \xE4 ") && LCase(word) != E.Headword && Countable_Singular_Noun(slot)) {
        const Text singular = slot;
        DO(prev() = O == 3 ? Text("A couple of") : Text("a couple of"));
        DO(Make_English_Plural(E));
        if (slot_at(O) != singular) E.Plural_Flag = 1;
    }
    // Rule 1.
    if (slot == "not worth") {
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 2.
    if (O == 1 && slot == "such") slot = "this is how";
    // Rule 3.
    if (slot == "that not") {
        slot = "that";
        DO(E.slot(O + 1) = " ");
        DO(E.slot(O + 2) = "not");
        O += 2;
        append(E, "8878");
        return Flow::Finished;
    }
    // Rule 4. (A -maan headword says what one is sent or called to do, its
    // object pronoun stays: "kutsui heit\xE4 sy\xF6m\xE4\xE4n" called them to eat.)
    if (O > 2 && stage::tail_is(E, "98") && E.Word_Class == 3 && E.Headword == word &&
        !stage::in_list_lower(Right(word, 4), " maan m\xE4\xE4n ")) {
        for (const Pronoun_Row& row : Pronoun_Subjects)
            if (WHEN(Lower_Case_Is(prev_at(), row.pronoun))) {
                E.Verb_Form_Code = 2;
                Make_English_Verb_Form(E);
                append(E, "03");
                DO(E.slot(O - 2) = row.replacement);
                return Flow::Finished;
            }
    }
    // "pitää" with an elative noun is "like": "pidän kahvista" is "i like
    // coffee", not "i hold from the coffee".
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word == "from" && stage_1::in_words_lower(tok_or(E, S - 2), Pitaa_Forms)) {
        Text like = prev_at() == "to hold" ? Text("likes") : prev_at();
        like = stage::replace_whole_words(like, "hold", "like");
        like = stage::replace_whole_words(like, "holds", "likes");
        like = stage::replace_whole_words(like, "held", "liked");
        if (like != prev_at()) {
            E.slot(O - 2) = like;
            E.Pending_Word.clear();
        }
    }
    // "minun on teht\xE4v\xE4": the genitive of the person, "on" and a passive
    // participle are "i have to" and the verb; the participle is often a
    // headword of its own ("teht\xE4v\xE4" task, "ment\xE4v\xE4" country).
    // "oli" there is "had to" ("minun oli l\xE4hdett\xE4v\xE4": i had to leave);
    // a name in the genitive, written with its capital, whose English
    // begins as it does, is the subject too ("Marin on luettava": Mari has
    // to read, "Tomin": Tom).
    const bool necessive_past = Lower_Case_Is(tok_or(E, S - 2), "oli");
    if (O > 4 && E.Pending_Word.empty() && (necessive_past || Lower_Case_Is(tok_or(E, S - 2), "on"))) {
        const Text owner = LCase(tok_or(E, S - 4));
        const Text owner_slot = slot_at(O - 4);
        const bool name = capitalised(tok_or(E, S - 4)) && ends_with(owner, "n") && !owner_slot.empty() &&
                          !shared::contains(owner_slot, " ") && !shared::contains(owner_slot, "'") &&
                          Same_Lower_Case(Left(owner_slot, 2), Left(owner, 2));
        const Text name_subject = name ? shared::capitalise(Text(owner_slot)) : Text();
        const Necessity_Row name_row = {owner, name_subject, "has to"};
        for (const Necessity_Row& row : Necessity_Persons) {
            if (owner != row.genitive && !(name && &row == &Necessity_Persons[0])) continue;
            const Necessity_Row& person = owner == row.genitive ? row : name_row;
            const Text saved_word = E.Current_Word;
            const Text saved_headword = E.Headword;
            const long saved_class = E.Word_Class;
            const long saved_found = E.Found_Flag;
            const long saved_plural = E.Plural_Flag;
            for (const Text& verb : Participle_Verbs(LCase(word))) {
                E.Current_Word = verb;
                long cut = 0;
                Text ending;
                DO(Look_Up_Word(E, cut, ending));
                if (E.Found_Flag <= 0) continue;
                const Text english = slot_at(O);
                const bool found_verb = E.Word_Class == 3;
                O -= 1;
                if (!found_verb) continue;
                E.Current_Word = saved_word;
                E.Found_Flag = saved_found;
                E.Plural_Flag = 0;
                DO(E.slot(O) = english);
                DO(prev() = necessive_past ? Text("had to") : Text(person.must));
                DO(E.slot(O - 4) = Text(person.subject));
                DO(E.flag(O - 4) = 0);
                DO(E.set_code_at(O - 4, "88"));
                DO(E.set_code_at(O - 2, "88"));
                return finish(E, "03");
            }
            E.Current_Word = saved_word;
            E.Headword = saved_headword;
            E.Word_Class = saved_class;
            E.Found_Flag = saved_found;
            E.Plural_Flag = saved_plural;
            break;
        }
    }
    // "ei" right before an infinitive: the passive, whose negated form is
    // the infinitive for verbs in -da/-d\xE4 and in -ta/-t\xE4 ("T\xE4\xE4ll\xE4
    // ei myyd\xE4 olutta": "beer is not sold here"); the active form after
    // "ei" is the bare stem ("ei myy": "does not sell").
    // A subject before "ei" ("H\xE4n ei tied\xE4", "Tom ei l\xF6yd\xE4") makes the word
    // the connegative that the dictionary lists as it is written ("tied\xE4",
    // "l\xF6yd\xE4", "auta"), not the passive.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && tok_or(E, S - 1) == " " &&
        Lower_Case_Is(tok_or(E, S - 2), "ei") && Same_Lower_Case(word, E.Headword) &&
        ends_in_list(LCase(word), 2, " da d\xE4 ta t\xE4 ") && code_in(O - 2) == "78" && !Subject_Before_Negation(E, S - 2, O - 2)) {
        // With nothing after it, what people do not do ("T\xE4\xE4ll\xE4 ei
        // tupakoida": people do not smoke here).
        if (tok_or(E, S + 1) != " " && Trim_View(slot_at(O)) != "be" && !shared::contains(Trim_View(slot_at(O)), " ")) {
            DO(E.slot(O) = "people do not " + Trim(slot_at(O)));
            DO(prev().clear());
            DO(E.set_code_at(O - 2, "88"));
            return finish(E, "03");
        }
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        DO(E.slot(O) = (E.Previous_Plural_Flag > 0 ? "are not " : "is not ") + Trim(slot_at(O)));
        DO(prev().clear());
        DO(E.set_code_at(O - 2, "88"));
        return finish(E, "03", "pp");
    }
    // A passive after an adverb or a place, with no object after it, only
    // an adverb, a place or the end of the sentence: what people do ("T\xE4\xE4ll\xE4 tanssitaan": "here
    // people dance", "Kes\xE4ll\xE4 uitiin j\xE4rvess\xE4": "in the summer people
    // swam in the lake").
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && tok_or(E, S - 1) == " " &&
        in_words(E.Pending_Word, " is are was were ") && !Lower_Case_Is(tok_or(E, S - 2), "ei") &&
        !stage_1::in_words_lower(prev_at(), " i we you they he she it ")) {
        const Text w = LCase(word);
        const bool present = ends_in_list(w, 4, " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n raan r\xE4\xE4n naan n\xE4\xE4n ");
        const bool past = ends_in_list(w, 4, " tiin ");
        const Text next = LCase(tok_or(E, S + 2));
        const bool no_object =
            tok_or(E, S + 1) != " " || ends_in_list(next, 3, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 ") ||
            ends_with(next, "sti") ||
            in_words(next, " t\xE4\xE4ll\xE4 siell\xE4 nyt t\xE4n\xE4\xE4n eilen huomenna usein aina joskus hyvin "
                          "kotona ulkona my\xF6h\xE4\xE4n aikaisin ");
        // Before it an adverb or a place, not the noun that is its object
        // ("Ovi avattiin": the door was opened).
        const Text before = LCase(tok_or(E, S - 2));
        const bool adverbial =
            (stage::tail_is(E, "88") || (stage::tail_is(E, "01") && mark_in(O - 2) == "pr")) &&
            (ends_in_list(before, 3, " ssa ss\xE4 lla ll\xE4 ") ||
             in_words(before, " nyt t\xE4n\xE4\xE4n eilen huomenna usein aina joskus nyky\xE4\xE4n ennen kotona ulkona "));
        if ((present || past) && no_object && adverbial && !shared::contains(Trim_View(slot_at(O)), " ") &&
            Trim_View(slot_at(O)) != "be") {
            if (past) {
                E.Verb_Form_Code = 1;
                Make_English_Verb_Form(E);
            }
            E.Verb_Form_Code = 0;
            E.Pending_Word.clear();
            DO(E.slot(O) = "people " + Trim(slot_at(O)));
            return finish(E, "03");
        }
    }
    // An adessive with a possessive suffix before "on" or "oli", which the
    // analysis made "X has" with the possessive pending ("Veljell\xE4ni on
    // auto": "my brother has a car"): the possessive goes before the noun and
    // the phrase is the owner with its verb, as for a plain adessive, not a
    // placed preposition that the object would go before.
    if (E.Word_Class < 3 && in_words(E.Pending_Word, English_Possessives) &&
        ends_in_list(LCase(word), 5, " llani ll\xE4ni llasi ll\xE4si llaan ll\xE4\xE4n llamme ll\xE4mme llanne ll\xE4nne ") &&
        (ends_with(slot_at(O), " has") || ends_with(slot_at(O), " had") || ends_with(slot_at(O), " have") ||
         ends_with(slot_at(O), " hasn't"))) {
        DO(E.slot(O) = E.Pending_Word + " " + slot_at(O));
        E.Pending_Word.clear();
        return finish(E, "88");
    }
    // "kiitos" with an elative thanks for it: "kiitos lahjasta" is "thank
    // you for the gift", not "from the gift".
    if (O > 2 && E.Word_Class < 3 && (E.Pending_Word == "from" || begins_with(E.Pending_Word, "from ")) &&
        Lower_Case_Is(tok_or(E, S - 2), "kiitos"))
        E.Pending_Word = "for" + Mid(E.Pending_Word, 5);
    // "kukaan" or "mikään" as the subject before the negation verb: the
    // negation goes into the pronoun ("Kukaan ei tullut": "Nobody came", not
    // "Anyone did not come"); the verb joins the negation's slot. A present
    // negation ("Kukaan ei tiedä") is left as it is.
    if (O > 4 && E.Word_Class == 3 && (stage::tail_is(E, "08") || stage::tail_is(E, "78")) &&
        stage_1::in_words_lower(tok_or(E, S - 4), " kukaan mik\xE4\xE4n ") &&
        stage_1::in_words_lower(slot_or(E, O - 4), " anyone anybody anything any ")) {
        const Text negation = LCase(prev_at());
        Text auxiliary;
        bool known = true;
        if (negation == "did not") {
            E.Verb_Form_Code = 1;
            Verb_Form_Endings(E);
        } else if (negation == "cannot") {
            auxiliary = "can";
        } else if (ends_with(negation, " not") && !shared::contains(Left(negation, Len(negation) - 4), " ")) {
            auxiliary = Left(negation, Len(negation) - 4);
        } else {
            known = false;
        }
        if (known) {
            const Text subject = slot_at(O - 4);
            const Text who = Lower_Case_Is(tok_or(E, S - 4), "kukaan") ? "nobody" : "nothing";
            E.slot(O - 4) = Left(subject, 1) != LCase(Left(subject, 1)) ? UCase(Left(who, 1)) + Mid(who, 2) : who;
            const Text verb = slot_at(O);
            O -= 2;
            E.slot(O) = auxiliary.empty() ? verb : auxiliary + " " + verb;
            DO(E.set_code_at(O, "03"));
            return Flow::Finished;
        }
    }
    // Rule 5.
    if (begins_with(slot, "oak ") && shared::contains(word, "-")) slot = stage::replace_whole_words(slot, "oak ", "January ");
    // Rule 6.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Plural_Flag == 1) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rule 7.
    if (O > 2 && E.Headword == word && E.Word_Class == 3) {
        if (WHEN(ends_with(prev_at(), " not"))) {
            append(E, "03");
            return Flow::Finished;
        }
        if (WHEN(ends_with(prev_at(), " able"))) {
            slot = "to " + slot;
            append(E, "03");
            return Flow::Finished;
        }
        if (WHEN(prev_at() == "is coming")) {
            DO(E.slot(O - 2) = "must");
            append(E, "03");
            return Flow::Finished;
        }
        if (WHEN(shared::contains(prev_at(), "'s "))) {
            slot = "to " + slot;
            append(E, "03");
            return Flow::Finished;
        }
    }
    // Rule 8: a company form.
    if (E.Word_Class < 3 && WHEN(token_at(S + 2) == "oy:n")) {
        slot += " Ltd";
        DO(E.flag(O) = 1);
        S += 2;
    }
    // Rule 9 (not the adjective "seuraava" in its cases, "Seuraava juna" the
    // next train, "Seuraavana aamuna" the next morning; "Seuraavat" may be
    // the verb).
    if (O == 1 && begins_with(word, "Seur") && (!begins_with(word, "Seuraava") || word == "Seuraavat")) {
        slot = "follow";
        E.Word_Class = 3;
    }
    // "Kyll\xE4" opening a clause that goes on with its subject stresses what
    // the clause says and is no answer: "Kyll\xE4 min\xE4 p\xE4rj\xE4\xE4n" is
    // "I will manage", not "Yes I manage". (Before a comma it is the answer:
    // "Kyll\xE4, tulen"; and "Kyll\xE4 se on" or "Kyll\xE4 h\xE4n on" alone
    // answers with "yes".)
    if (O == 1 && E.Word_Class == 8 && Lower_Case_Is(word, "kyll\xE4") && tok_or(E, S + 1) == " " &&
        stage_1::in_words_lower(tok_or(E, S + 2), " min\xE4 sin\xE4 h\xE4n me te he se ne t\xE4m\xE4 ") &&
        tok_or(E, S + 3) == " " &&
        (tok_or(E, S + 5) == " " || !stage_1::in_words_lower(tok_or(E, S + 4), " on oli olen olet olemme olette ovat olivat olin olit "))) {
        slot.clear();
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    // Rule 10.
    if (O == 1 && E.Word_Class == 8) {
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    // Rule 11.
    if (O == 1 && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rules 12 to 17.
    if (E.Word_Class < 3 && shared::contains(slot, " person ")) slot = stage::replace_whole_words(slot, " person ", " ");
    if (slot == "on the left") {
        append(E, "88");
        return Flow::Finished;
    }
    if (WHEN(slot == "i lived" && token_at(S + 1) == "- ")) {
        slot = "residence";
        DO(E.flag(O) = 1);
    }
    if (WHEN(slot == "at the edge" && token_at(S) == "\xE4\xE4rell\xE4")) {
        E.Word_Class = 81;
        slot = "at the edge of";
    }
    if (WHEN(slot == "with" && token_at(S) == "kanssa")) E.Word_Class = 81;
    if (slot == "in addition") slot = "in addition to";
    // Rule 18.
    if (ends_with(E.Pending_Word, " its")) E.Pending_Word = stage::replace_whole_words(E.Pending_Word, " its", "");
    // Rule 19.
    if (WHEN(slot == "next" && flag_at(O) > 0 && Val(token_at(S + 2)) > 0)) {
        DO(slot = "next " + token_at(S + 2));
        S += 2;
        E.Word_Class = 5;
    }
    // Rule 20.
    if (WHEN(slot == "clock" && Val(token_at(S + 2)) > 0 && token_at(S + 4) == "asti")) {
        DO(slot = "until " + token_at(S + 2));
        S += 4;
        E.Word_Class = 8;
    }
    // Rules 21 to 25.
    if (WHEN(slot == "countries" && token_at(S) == "maata")) slot = "country";
    if (WHEN(slot == "left" && token_at(S + 4) == "kaduille")) {
        slot = "took to the streets";
        DO(E.token(S + 4).clear());
    }
    if (ends_with(slot, " maine")) {
        slot = stage::replace_whole_words(slot, " maine", "-like");
        E.Word_Class = 5;
    }
    if (O > 2 && E.Previous_Word_Class < 3 && slot == "more" && word == "lis\xE4\xE4") {
        slot = "increase";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (ends_with(slot, " views") && ends_with(word, "kannat")) {
        slot = stage::replace_whole_words(slot, " views", " population");
        E.Word_Class = 2;
    }
    // Rule 26.
    if (E.Word_Class == 5 && E.Pending_Word == "as" && WHEN(token_at(S + 1) != " ")) {
        slot = "as " + slot;
        append(E, "05");
        return Flow::Finished;
    }
    // Rule 27.
    if (slot == "between" && word == "kesken" && !E.Previous_Pending_Word.empty()) {
        slot = "in the middle of";
        E.Word_Class = 8;
    }
    // Rules 28 to 31.
    if (slot == "believes") {
        append(E, "03");
        return Flow::Finished;
    }
    if (slot == "companies") {
        E.Plural_Flag = 1;
        append(E, "01");
        E.Plural_Noun_Pending = O;
        return Flow::Finished;
    }
    if (slot == "threatens") {
        E.Plural_Flag = 1;
        append(E, "03");
        return Flow::Finished;
    }
    if (slot == "would be left") {
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 32.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(ends_in_digit(prev_at())))
        DO(E.set_mark_at(O - 2, "Nu"));
    // Rule 33: the previous noun begins with the same function word.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(first(prev_at(), Len(E.Pending_Word) + 1) == E.Pending_Word + " ")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rule 34.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "for" && WHEN(ends_in_list(word, 3, " ksi ") && begins_with(prev_at(), "to be "))) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rule 35.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(!ends_in_list(word, 3, " lla ll\xE4 ") && mark_in(O - 2) == "pr" &&
             E.Previous_Pending_Word != E.Pending_Word))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 36.
    if (O > 2 && stage::tail_is(E, "88") && E.Word_Class == 3 && word == E.Headword && WHEN(prev_at() == "not worth")) {
        slot = "to " + slot;
        append(E, "03");
        return Flow::Finished;
    }
    // Rule 37: two genitives joined by "and".
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && prev_at() == "and" &&
             mark_in(O - 4) == "g1")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = slot_at(O - 4) + " and " + slot_at(O));
        O -= 4;
        DO(shared::cut_codes(E, 1));
        return Flow::Finished;
    }
    // Rule 38.
    if (O > 2 && stage::tail_is(E, "01") && S > 4 && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(ends_with(prev_at(), " and") && token_at(S - 3) == "- " && mark_in(O - 2) == "  "))
        DO(E.set_mark_at(O - 2, "g1"));
    // Rule 39.
    {
        const long p = find_code(E.Class_Codes, "03");
        if (p > 0 && E.Word_Class == 5 && E.Pending_Word == "from" && WHEN(ends_in_list(word, 3, " lta lt\xE4 ") &&
                 slot_at(p) == "is showing")) {
            DO(E.slot(p) = "seems");
            E.Pending_Word.clear();
        }
    }
    // Rule 40.
    if (O > 2 && E.Word_Class < 3 && WHEN(ends_with(prev_at(), " part"))) DO(E.slot(O - 2) = slot_at(O - 2) + " of");
    // Rule 41.
    if (WHEN(slot == "about" && ends_in_digit(token_at(S + 2)))) {
        DO(slot = "about " + token_at(S + 2));
        append(E, "05");
        DO(E.set_mark_at(O, "Nu"));
        S += 2;
        return Flow::Finished;
    }
    // Rule 42.
    if (E.Pending_Word.empty() && WHEN(flag_at(O) == 0 && ends_in_digit(slot))) {
        E.Word_Class = 5;
        append(E, "05");
        DO(E.set_mark_at(O, "Nu"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Entry_And_First_Rules() {
    if (Entry() == Flow::Finished) return Flow::Finished;
    if (Everyday_Senses() == Flow::Finished) return Flow::Finished;
    if (Plain_Verb_After_Pronoun() == Flow::Finished) return Flow::Finished;
    if (Feel_Like_Ing() == Flow::Finished) return Flow::Finished;
    return First_Rules();
}

}  // namespace kv
