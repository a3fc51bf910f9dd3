// Article choice: for a word or phrase, and for the noun in a slot (with the
// merge of a noun pair joined by "ja" or "tai").
#include <algorithm>
#include <cstring>
#include <vector>

#include "finnish_analysis/case_endings/case_endings.h"
#include "finnish_english/shared/early_stage_tests.h"
#include "finnish_english/shared/name_article.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "english_finnish/sentence_pass/sentence_pass.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

using namespace shared;

namespace {

// English plurals without -s: no "a" before them.
constexpr Literal_Words English_Plurals = " people children men women police cattle feet teeth mice geese ";

constexpr Literal_Words U_Words = " ukraine use used universal university unicorn universe union unilateral un ";

// Last three characters of a Finnish passive participle.
bool passive_participle(std::string_view t) { return Len(t) >= 3 && in_list(Right(t, 3), " ttu tty ltu lty "); }

bool base_or_partitive(std::string_view t, std::string_view h) {
    const Text b(h);
    return t == b + "ta" || t == b + "t\xE4";
}

// The noun pair "X ja Y" / "X tai Y": Y looked up and merged into slot(p)
// when it is a singular noun or name.
void Merge_Noun_Pair(Engine& E) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!(WHEN(in_list(E.token(j + 2), " ja tai ")) && WHEN(E.token(j + 3) == " "))) return;
    const Current_Word_Copy kept = Current_Word_Copy::Take(E);
    DO(E.Current_Word = LCase(E.token(j + 4)));
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
    if (E.Found_Flag > 0) {
        if (E.Word_Class > 2) E.Found_Flag = 0;
        else if (!kept.Pending_Word.empty()) E.Found_Flag = 0;
        else if (kept.Plural_Flag > 0 || E.Plural_Flag > 0) E.Found_Flag = 0;
        else if (WHEN(all(E.flag(E.Output_Index) > 0, E.flag(p) == 0))) E.Found_Flag = 0;
        if (E.Found_Flag > 0) {
            // The pair is one slot; its class is that of the second noun.
            const long word_class = E.Word_Class;
            const Text second = E.Output_Slots.Get_Or(p + 1, "");
            kept.Put_Back(E);
            E.Word_Class = word_class;
            DO(E.slot(p) = E.slot(p) + (E.token(j + 2) == "ja" ? " and " : " or ") + second);
            E.Source_Index = j + 4;
            return;
        }
    }
    // Not found, or rejected: the current word stays as it was.
    kept.Put_Back(E);
}

// The first word of a phrase, with a blank before and after it.
Text first_word_listed(std::string_view s) {
    const long b = stage::blank_at(s);
    return " " + LCase(b > 0 ? Left(s, b) : Text(s) + " ");
}

// A slot that is no noun and takes no article: a question word, or a phrase
// led by a preposition or a number word.
bool No_Noun_Start(const Engine& E, std::string_view s) {
    if (s.empty()) return false;
    const Text w = first_word_listed(s);
    if (contains(" where when why how what who whom whose which whether ", w)) return true;
    if (!contains(s, " ")) return false;
    return contains(E.Number_Words, w) || contains(E.Preposition_Columns, w) ||
           contains(" out up down off in on at by for from into over under about after before behind with without ", w);
}

// The previous code is "be", "have", an auxiliary or a verb, with a modifier
// between or not: the current noun is a predicate or an object.
bool After_Be_Have_Or_Verb(const Engine& E) {
    const long p = E.Output_Index;
    return E.code_tail("95") || E.code_tail("03") || E.code_tail("9505") || E.code_tail("0305") ||
           stage::Ends_In_Be_Or_Have(E, p - 2) || (E.code_tail("05") && stage::Ends_In_Be_Or_Have(E, p - 4)) ||
           // "olet" two words back is "you are" of one person.
           (E.code_tail("05") && LCase(Text(stage::tok_or(E, E.Source_Index - 4))) == "olet");
}

// Words that lead a noun phrase and leave no room for an article.
constexpr Literal_Words Object_Determiners =
    " a an the this that these those my your his her its our their some any no every each one much many more few "
    "little several all enough both such another other either neither what which whose ";

// Things there is one of, or one of in a room or a house: known without a
// mention ("Avasin oven": "I opened the door").
constexpr Literal_Words Known_Things =
    " sun moon world sky earth sea weather door window floor ceiling roof kitchen light radio television tv internet "
    "truth future past government police bill ";

// The last word of a phrase, in lower case.
Text last_word_lower(std::string_view s) {
    const size_t b = s.rfind(' ');
    return LCase(b == std::string_view::npos ? s : s.substr(b + 1));
}

// An English mass noun of the shared list ("milk", "water", "money"), the
// list searched where it stands.
bool Mass_Noun(std::string_view word) {
    return !word.empty() && InStr(std::string_view(sentence_pass::Mass_Nouns), "*" + Text(word) + "#") > 0;
}

// Nouns that name a thing in general without an article ("life", "love").
constexpr Literal_Words General_Nouns =
    " life love death nature history art science peace war health happiness time money water music work news "
    "english finnish french german swedish russian spanish japanese chinese italian poetry literature "
    "red green blue yellow black white brown grey gray orange purple pink "
    "education blood alcohol speed matter hell heaven god dark darkness light fire air pneumonia cancer flu fever "
    // "Kello on": the clock sentences tell the time with it.
    "clock ";

// Places in a house, a town or the country around it that a local case
// names as one known place ("keitti\xF6ss\xE4": "in the kitchen", "pankkiin": "to
// the bank"). Places English names without an article after a preposition
// ("in bed", "at school", "at work", "at home") are not here.
constexpr Literal_Words Place_Nouns =
    " kitchen bathroom bedroom room hall hallway lobby corridor cellar basement attic balcony garage sauna toilet "
    "shower bath garden yard office shop store supermarket market bank library station airport harbour harbor port "
    "hospital pharmacy restaurant cafe bar pub hotel museum cinema theatre theater park square street road centre "
    "center kiosk bakery gym pool stadium post forest wood woods beach shore lake sea river mountain island city town "
    "village countryside car bus train plane airplane aeroplane ship boat taxi table desk shelf chair sofa couch wall "
    "floor ceiling roof "
    "fridge cupboard closet drawer window door ground "
    // Events one is at ("kokouksessa": at the meeting).
    "meeting party concert wedding funeral conference festival lecture ";

// The prepositions of the local cases before a place.
constexpr Literal_Words Place_Prepositions = " in at on to into onto from ";

// Forms of "be" and the codes of a verb: what may follow a sentence's
// subject.
constexpr Literal_Words Be_After_Subject = " is was are were has had ";

// Nouns of persons: the subject of "X on Y" is one known person.
constexpr Literal_Words Person_Nouns =
    " man woman boy girl child baby person friend teacher student pupil doctor nurse father mother brother sister "
    "son daughter husband wife uncle aunt king queen boss neighbour neighbor guest driver police officer soldier "
    "worker singer writer player ";

// Adverbs of the sentence that stand between "be" and the predicate's
// article ("is now a man", "was still a boy").
constexpr Literal_Words Adverbs_Before_Article =
    " now still already also just then again always never ever probably certainly surely perhaps maybe even "
    "once sometimes often usually actually really quite ";

// The simple pasts of the everyday irregular English verbs.
constexpr Literal_Words Irregular_Pasts =
    " went came said told gave took made saw knew thought found left began brought bought caught fell felt got kept "
    "lost met paid put ran sat sold sent spoke stood stole swam taught threw understood won wrote ate drank drove "
    "flew forgot grew heard hit hurt lay led meant rode rang rose shook shot sang slept spent broke burnt burned "
    "built chose dug drew fed fought hid held hung laid lit sank shut slid split spread struck swung tore woke wore ";

// Units of time.
constexpr Literal_Words Units_Of_Time = " second minute hour day week month year ";

// Words that lead a noun phrase's modifier and leave no room for "a".
constexpr Literal_Words Modifier_Determiners =
    " this that these those my your his her its our their some any no every each one much many more few little "
    "several all enough both such same other another whole own ";

}  // namespace

// (Declared in shared_procedures.h.) The pronoun of the possessive suffix of a Finnish noun ("veljesi": "your",
// "kotimme": "our"); "" for a word without one or a headword that ends so
// ("lapsi", "kuusi"). The third person's "-nsa" may be "his", "her" or
// "their": "".
Text Subject_Suffix_Pronoun(Engine& E, const Text& finnish) {
    if (Len(finnish) < 5) return "";
    Text pronoun;
    if (ends_with(finnish, "si") || ends_with(finnish, "nne")) pronoun = "your";
    else if (ends_with(finnish, "ni")) pronoun = "my";
    else if (ends_with(finnish, "mme")) pronoun = "our";
    if (pronoun.empty()) return "";
    Select_Dictionary_Bucket(E, finnish);
    return Find_Headword_Line(E, finnish) > 0 ? Text() : pronoun;
}

// A word of a noun phrase in lower case letters; a word before the noun may
// be a people's or a language's adjective, which English writes with its
// capital ("a French singer", "a Canadian girlfriend", "an English
// keyboard"): a capital, lower case letters and one of their endings.
bool Phrase_Word_In_Lower_Case(std::string_view w, bool before_noun) {
    if (w.empty()) return false;
    const bool people = before_noun && w.size() > 3 && w[0] >= 'A' && w[0] <= 'Z' &&
                        (ends_in_list(w, 2, " an sh se ch ek ss ai ") || ends_in_list(w, 1, " i ") || ends_with(w, "ic"));
    for (size_t i = people ? 1 : 0; i < w.size(); ++i)
        if (w[i] < 'a' || w[i] > 'z') return false;
    return true;
}

// An English plural noun: in -s, or one of the plurals without it.
static bool English_Plural_Noun(const Text& noun) {
    return (ends_with(noun, "s") && !ends_with(noun, "ss") && !ends_with(noun, "us")) || in_list(noun, English_Plurals);
}

bool Plural_Partitive(std::string_view t) {
    return Len(t) > 4 && (ends_in_list(t, 2, " ia i\xE4 ja j\xE4 ") || ends_in_list(t, 3, " ita it\xE4 "));
}

bool Countable_Singular_Noun(std::string_view noun) {
    if (noun.empty()) return false;
    for (const char c : noun)
        if (c < 'a' || c > 'z') return false;
    const Text word(noun);
    if (Mass_Noun(word) || in_list(word, General_Nouns) || in_list(word, English_Plurals)) return false;
    if (in_list(word, " rent homework housework advice information furniture luggage news traffic weather evidence existence ")) return false;
    // Feelings and states that English counts no more than a mass.
    if (in_list(word, " pain fear joy shame hope anger sorrow hunger thirst luck fun help patience courage ")) return false;
    if (ends_with(word, "s") && !ends_with(word, "ss") && !ends_with(word, "us")) return false;
    // (Nouns in -ing that English counts: "a thing", "a meeting".)
    if (ends_with(word, "ing"))
        return in_list(word, " thing king ring wing string sibling building meeting wedding painting drawing "
                             "ceiling feeling darling pudding earring swing booking recording offering opening setting heading "
                             "warning ending evening ");
    return !ends_with(word, "ness");
}

bool Visited_Person_Noun(std::string_view noun) {
    return in_list(noun, " friend uncle aunt mother father parents grandmother grandfather grandparents brother "
                         "sister son daughter cousin neighbour neighbor doctor dentist teacher boss girlfriend "
                         "boyfriend wife husband family friends relatives mom dad mum granny grandma grandpa ");
}

bool Known_Place(const Engine& E, std::string_view s) {
    if (s.empty() || not_lower(first_char(s)) || !in_list(E.Pending_Word, Place_Prepositions) || E.Plural_Flag > 0)
        return false;
    const Text l = LCase(Text(s));
    if (in_list(Trim(first_word_listed(l)), Object_Determiners)) return false;
    if (!in_list(last_word_lower(l), Place_Nouns) || contains(l, "'")) return false;
    // A determiner or a possessor before it ("t\xE4ss\xE4 huoneessa": "in this
    // room"), or a possessive suffix ("huoneessaan": "in his room").
    const long p = E.Output_Index;
    if (p > 2 && (in_list(last_word_lower(LCase(Trim(E.Output_Slots.Get_Or(p - 2, "")))), Modifier_Determiners) ||
                  ends_with(Trim(E.Output_Slots.Get_Or(p - 2, "")), "'s")))
        return false;
    const Text finnish = LCase(E.Current_Word_As_Written);
    return !ends_in_list(finnish, 2, " ni si ") && !ends_in_list(finnish, 3, " mme nne nsa ns\xE4 ") &&
           !ends_in_list(finnish, 5, " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n ltaan lt\xE4\xE4n ");
}

// "a" or "an" by the sound the word opens with: "an" before a vowel and
// before a silent h ("an hour", "an honest man", "an honor", "an heir",
// "an heirloom"), "a" before a u or eu said "you" ("a university", "a
// useful tool", "a euro").
Text Indefinite_Article(std::string_view word) {
    const Text l = LCase(Text(word));
    if (l.empty() || l[0] == 'h')
        return begins_with(l, "hour") || begins_with(l, "honest") || begins_with(l, "honour") ||
                       begins_with(l, "honor") || begins_with(l, "heir")
                   ? "an"
                   : "a";
    if (begins_with(l, "euro") || begins_with(l, "use") || begins_with(l, "usu") || in_list(l, U_Words))
        return "a";
    // ("uni-" said "you" in "university", "unit", "union", "uniform",
    // "unique"; the "un-" of "unimportant", "uninteresting" keeps "an".)
    for (const char* you : {"univ", "unit", "unio", "unif", "uniq", "unic", "unil", "unis"})
        if (begins_with(l, you)) return "a";
    return InStr("aeiou", first_char(l)) > 0 ? "an" : "a";
}

// A statement that closes with its object after the verb, a modifier and a
// singular noun both in the accusative ("-n"), in one slot: "a" or "an"
// before the modifier ("H\xE4n osti uuden auton": "He bought a new car"),
// "the" before a superlative or an ordinal; none for a mass noun or a
// modifier that is a determiner.
static void Object_With_Modifier_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 6 || E.code_at(last) != "01" || E.mark_at(last) != "g1" || E.slot(last - 1) != " ") return;
    // The verb right before, or a receiver pronoun or an adverb of time
    // between ("Annoin h\xE4nelle uuden kirjan": "I gave him a new book",
    // "Ostin eilen uuden auton": "I bought a new car yesterday").
    const bool after_verb_alone = E.code_at(last - 2) == "03";
    bool after_verb = after_verb_alone;
    if (!after_verb && last >= 5 && E.slot(last - 3) == " " && in_list(E.code_at(last - 4), " 03 88 "))
        after_verb = Lower_In_List(Trim_View(E.slot(last - 2)), " me you him her us them yesterday today now then again also ");
    if (!after_verb) return;
    const Text phrase = E.slot(last);
    const long blank = stage::blank_at(phrase);
    if (blank <= 0) return;
    const Text modifier = Left(phrase, blank - 1);
    const Text noun = Mid(phrase, blank + 1);
    if (modifier.empty() || noun.empty() || contains(noun, " ")) return;
    // (A modifier of a people or a language has its capital: "Japanese".)
    for (const char c : LCase(Left(modifier, 1)) + Mid(modifier, 2) + noun)
        if (c < 'a' || c > 'z') return;
    // The Finnish: the modifier and the noun, the last two words, both in
    // "-n" (the genitive-accusative), the noun no plural.
    if (E.token(n - 2) != " " || E.token(n - 4) != " ") return;
    const Text finnish_modifier = LCase(E.token(n - 3));
    const Text finnish_noun = LCase(E.token(n - 1));
    if (!ends_with(finnish_modifier, "n") || !ends_with(finnish_noun, "n") || capitalised(E.token(n - 1))) return;
    if (ends_in_list(finnish_noun, 3, " den ten ") && ends_in_list(finnish_modifier, 3, " den ten ")) return;
    if (in_list(modifier, Modifier_Determiners) || Mass_Noun(noun) || in_list(noun, General_Nouns)) return;
    if (ends_with(noun, "s") && !ends_with(noun, "ss")) return;
    // ("advice", "information": no "a" after a receiver either.)
    if (!after_verb_alone && !Countable_Singular_Noun(noun)) return;
    Text article = Indefinite_Article(modifier);
    // A superlative, an ordinal or a passive participle ("valitun":
    // "selected") picks out a known one: "the".
    if ((ends_with(modifier, "est") && !in_list(modifier, " honest modest ")) ||
        in_list(modifier, " best worst most least first last only next ") ||
        ends_in_list(finnish_modifier, 3, " tun tyn dun dyn "))
        article = "the";
    E.slot(last) = article + " " + phrase;
}

// A statement that closes with the partitive of a singular countable noun
// as the object of its verb, with no article: the action goes on at one
// thing of its kind, "a" or "an" ("Luen lehte\xE4": "I read a newspaper",
// "Etsin avainta": "I am looking for a key"). None under a negation, for a
// mass noun, a plural or a word left in Finnish.
static void Partitive_Countable_Object(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || !in_list(E.code_at(last - 2), " 03 88 ") || E.slot(last - 1) != " ") return;
    if (E.code_at(last) != "01") return;
    // A verb's own preposition may lead the slot ("etsi\xE4": "look for").
    Text lead;
    Text noun = Trim(E.slot(last));
    const long b = stage::blank_at(noun);
    if (E.mark_at(last) == "pr" && b > 0 && in_list(Left(noun, b - 1), " for at to ")) {
        lead = Left(noun, b);
        noun = Trim(Mid(noun, b + 1));
    } else if (E.mark_at(last) != "  ") {
        return;
    }
    // (A postposition's or a preposition's slot before it is no verb:
    // "ymp\xE4ri kaupunkia", "around the city".)
    if (in_list(last_word_lower(LCase(Trim(E.slot(last - 2)))),
                " around across through along past near inside outside against toward towards among about behind with in "
                "on at to from into for of by over under "))
        return;
    // A modifier in the partitive too may stand before the noun in its slot
    // ("Suosittelen hyv\xE4\xE4 hotellia": "I recommend a good hotel", "H\xE4n
    // ajaa vanhaa autoa": "He drives an old car"); a determiner, a number or a
    // superlative there leaves it.
    Text modifier;
    const long mb = stage::blank_at(noun);
    if (mb > 0 && lead.empty()) {
        modifier = Left(noun, mb - 1);
        noun = Mid(noun, mb + 1);
        // (The modifier's Finnish in the singular partitive, after the verb:
        // no plural "-ja", "-ita", "-isia", "-ia" of a short word, no
        // determiner or owner before it.)
        const Text finnish_modifier = LCase(E.token(n - 3));
        if (last != n - 3 || E.token(n - 4) != " " || contains(noun, " ") || capitalised(E.token(n - 3)) ||
            (last > 3 && capitalised(E.token(n - 5))) || ends_with(LCase(E.token(n - 5)), "kaan") ||
            ends_with(LCase(E.token(n - 5)), "k\xE4\xE4n") ||
            Lower_In_List(E.token(n - 5), " t\xE4t\xE4 sit\xE4 tuota mit\xE4\xE4n jotain jokaista ") ||
            !ends_in_list(finnish_modifier, 1, " a \xE4 ") || ends_in_list(finnish_modifier, 2, " ja j\xE4 ") ||
            ends_in_list(finnish_modifier, 3, " ita it\xE4 ") || ends_in_list(finnish_modifier, 4, " isia isi\xE4 inta int\xE4 ") ||
            (ends_in_list(finnish_modifier, 2, " ia i\xE4 ") && Len(finnish_modifier) < 8) ||
            ends_in_list(LCase(E.token(n - 1)), 3, " ita it\xE4 ") || No_Noun_Start(E, Trim(E.slot(last))) ||
            in_list(LCase(modifier), " around across through along past near inside outside against toward towards among ") ||
            !Phrase_Word_In_Lower_Case(modifier, true) ||
            in_list(LCase(modifier), Modifier_Determiners) || in_list(LCase(modifier), Object_Determiners) ||
            in_list(LCase(modifier), Adverbs_Before_Article) || in_list(LCase(modifier), " so too very quite ") ||
            stage::number_word(E, modifier) || ends_with(modifier, "ly") ||
            (ends_with(modifier, "est") && !in_list(modifier, " honest modest ")) ||
            in_list(modifier, " best worst most least first last only next "))
            return;
    }
    if (!Countable_Singular_Noun(noun) || E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    const Text finnish = LCase(E.token(n - 1));
    if (finnish == noun || !ends_in_list(finnish, 1, " a \xE4 ") || ends_in_list(finnish, 3, " tta tt\xE4 sta st\xE4 ")) return;
    // A determiner before it ("t\xE4t\xE4 hanketta": "this project"), or a
    // thing there is one of ("aurinkoa": "the sun").
    if (in_list(noun, Known_Things) || in_list(last_word_lower(LCase(Trim(E.slot(last - 2)))), Object_Determiners) ||
        in_list(last_word_lower(LCase(Trim(E.slot(last - 2)))), " it ") ||
        Lower_In_List(E.token(n - 3), " t\xE4t\xE4 sit\xE4 tuota mit\xE4\xE4n jotain yht\xE4\xE4n jokaista kumpaakaan "))
        return;
    // The partitive plural ("kirjoja", "taloja", "lehti\xE4") and a
    // nominative in -a ("kissa") after a verb that takes none. A loan word
    // in -i has its singular in "-ia" ("hotellia", "taksia", "paperia"),
    // the plural of an old "-i" noun is short ("kivi\xE4", "sieni\xE4").
    const size_t f = finnish.size();
    const bool loan_singular = ends_in_list(finnish, 2, " ia i\xE4 ") && f >= 6 &&
                               (finnish[f - 3] == finnish[f - 4] || ends_in_list(finnish, 4, " ksia ksi\xE4 ") || f >= 7);
    if ((ends_in_list(finnish, 2, " ja j\xE4 ia i\xE4 ") && !loan_singular) ||
        (!loan_singular && !ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ea e\xE4 oa \xF6\xE4 ua y\xE4 ")))
        return;
    // Under a negation the partitive may be a known one ("En l\xF6yd\xE4
    // avainta"), save with "koskaan": any one of its kind ("En ole koskaan
    // n\xE4hnyt karhua": "I have never seen a bear").
    bool negated = false, ever = false;
    for (long k = 1; k < n; k += 2) {
        const Text t = LCase(E.token(k));
        if (in_list(t, " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ")) negated = true;
        if (in_list(t, " koskaan milloinkaan ikin\xE4 ")) ever = true;
    }
    if (negated && !ever) return;
    const Text phrase = modifier.empty() ? noun : modifier + " " + noun;
    E.slot(last) = lead + Indefinite_Article(phrase) + " " + phrase;
}

// A statement that closes with a partitive object after its verb: a plural
// ("kissoja") or a mass noun ("teet\xE4") in the partitive is a quantity
// of no known extent and takes no "the" ("H\xE4n rakastaa kissoja": "He
// loves cats", "H\xE4n juo teet\xE4": "He drinks tea"); a singular
// countable partitive ("Korjaan autoa": "I am fixing the car") keeps it.
static void Partitive_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.code_at(last - 2) != "03" || E.slot(last - 1) != " ") return;
    const Text phrase = E.slot(last);
    if (!begins_with(phrase, "the ")) return;
    const Text noun = Mid(phrase, 5);
    if (noun.empty() || contains(noun, " ")) return;
    for (const char c : noun)
        if (c < 'a' || c > 'z') return;
    if (E.token(n - 2) != " ") return;
    const Text finnish = LCase(E.token(n - 1));
    if (!ends_in_list(finnish, 1, " a \xE4 ") || capitalised(E.token(n - 1))) return;
    // A demonstrative before it makes it known ("Pese niit\xE4 lautasia":
    // "Wash the plates").
    if (n > 4 && E.token(n - 4) == " " && Lower_In_List(E.token(n - 3), " sit\xE4 niit\xE4 ")) return;
    const bool plural = ends_with(noun, "s") && !ends_with(noun, "ss") &&
                        (ends_in_list(finnish, 2, " ja j\xE4 ia i\xE4 ") || ends_in_list(finnish, 3, " ita it\xE4 ")) &&
                        !ends_in_list(finnish, 3, " aja \xE4j\xE4 ");
    const bool mass = Mass_Noun(noun) && ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ");
    if (!plural && !mass) return;
    // Under a negation every object is a partitive, a known one too ("\xC4l\xE4
    // sy\xF6 omenoita": "do not eat the apples").
    for (long k = 1; k < n; k += 2)
        if (Lower_In_List(E.token(k), " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ")) return;
    E.slot(last) = noun;
}

// A sentence that a singular common noun opens, with its verb after it, in
// lower case in slot 1: the noun is the subject the sentence speaks of and
// takes "the" ("Koira juoksi kadulla": "The dog ran on the road", "Mies,
// joka asuu t\xE4\xE4ll\xE4, on opettaja": "The man, who lives here, is a
// teacher"). None for a name or a word left as it was (its English is its
// Finnish), a Finnish plural in -t, a mass noun or a noun of a thing in
// general ("Vesi on kylm\xE4\xE4": "Water is cold"), an abstract noun by
// its ending, a noun with a preposition or a genitive's mark, or a noun that
// "ja" or "tai" joins to the next.

// A partitive object of a plural or a mass noun right after its verb, with
// more of the clause after it, is no known one either: no "the" ("Tomi juo
// kahvia joka aamu": "Tom drinks coffee every morning", "K\xE4yt\xE4n
// piilolinssej\xE4": "I use contact lenses", "He sy\xF6v\xE4t omenoita joka
// p\xE4iv\xE4": "They eat apples every day"). The Finnish word is the one at
// the slot's place, where the slots and the tokens stand one for one; none
// under a negation or after a demonstrative.
static void Partitive_Object_Before_Rest(Engine& E, long closing) {
    const long n = E.Source_Count;
    // (A demonstrative anywhere may have joined its noun's slot: "niit\xE4
    // s\xE4\xE4nt\xF6j\xE4", "the rules".)
    for (long j = 1; j <= n; j += 2) {
        // (A word of more than six letters and no blank is none of them: told
        // before the lower case is made.)
        const Text& token = E.token(j);
        if (token.size() > 6 && token.find(' ') == Text::npos) continue;
        if (Lower_In_List(token, " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 sit\xE4 niit\xE4 t\xE4t\xE4 n\xE4it\xE4 tuota noita ")) return;
    }
    for (long k = 3; k < closing && k <= n; k += 2) {
        if (E.code_at(k - 2) != "03" || E.slot(k - 1) != " " || E.token(k - 1) != " ") continue;
        const Text phrase = Trim(E.slot(k));
        if (!begins_with(phrase, "the ")) continue;
        const std::vector<Text> words = Split(Mid(phrase, 5), " ");
        if (words.empty() || words.size() > 2) continue;
        bool lower = true;
        for (const Text& w : words)
            for (const char c : w)
                if (c < 'a' || c > 'z') lower = false;
        if (!lower) continue;
        const Text finnish = LCase(E.token(k));
        if (capitalised(E.token(k)) || !ends_in_list(finnish, 1, " a \xE4 ")) continue;
        const Text& noun = words.back();
        const bool plural = ends_with(noun, "s") && !ends_with(noun, "ss") && !in_list(noun, " means news series species ") &&
                            (ends_in_list(finnish, 2, " ja j\xE4 ia i\xE4 ") || ends_in_list(finnish, 3, " ita it\xE4 ")) &&
                            !ends_in_list(finnish, 3, " aja \xE4j\xE4 ");
        const bool mass = (Mass_Noun(noun) || in_list(noun, General_Nouns)) &&
                          ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ");
        if (!plural && !mass) continue;
        E.slot(k) = Mid(phrase, 5);
    }
}

// A statement whose last word is a singular countable noun, the predicate of
// a singular "be" with nothing but sentence adverbs and a modifier between:
// the predicate says what the subject is and takes "a" or "an", on a later
// mention of the noun too ("Tom on nyt mies": "Tom is now a man", "Se ei
// ole kissa": "It is not a cat", "H\xE4n oli viel\xE4 pieni poika": "He
// was still a little boy"). None for a partitive, a plural, a mass noun or a
// phrase that a determiner, a number or a preposition leads.
// The clause ends before slot `closing`; its Finnish noun is token(n - 1).
static void Predicate_Noun_Article(Engine& E, long closing, long n) {
    const long last = closing - 1;
    if (last < 3 || n < 4 || E.code_at(last) != "01" || E.slot(last - 1) != " ") return;
    // "is", "is not", "is always": the verb, a negation, sentence adverbs.
    long verb = last - 2;
    while (verb > 2 && in_list(LCase(Trim(E.slot(verb))), Adverbs_Before_Article) && E.slot(verb - 1) == " ") verb -= 2;
    std::vector<Text> be = Split(LCase(Trim(E.slot(verb))), " ");
    // "is no longer" of "ei ole en\xE4\xE4" before a noun is "is not a ...
    // anymore" ("Se ei ole en\xE4\xE4 vitsi": "It is not a joke
    // anymore").
    const bool no_longer = be.size() >= 3 && be[be.size() - 2] == "no" && be.back() == "longer";
    if (no_longer) be.resize(be.size() - 2);
    // The subject pronoun in the verb's slot ("when you were").
    if (be.size() == 2 && in_list(be[0], " i you he she it ") && in_list(be[1], " is was am are were ")) be.erase(be.begin());
    // "are" of "olet", "olit" is one person's, as is "olette" before a
    // singular noun (the polite "you": "Te olette sankari").
    bool one_you = false;
    for (long j = 1; j <= n; j += 2) {
        // (Each of these opens with "o" and has four to six letters.)
        const Text& t = E.token(j);
        if (t.size() >= 4 && t.size() <= 6 && (t[0] == 'o' || t[0] == 'O') && Lower_In_List(t, " olet olit olette olitte "))
            one_you = true;
    }
    // "be" after a modal, "to" or "have to", with the subject pronoun in the
    // slot or not ("Se voi olla virhe": "It can be a mistake", "Haluan olla
    // opettaja": "I want to be a teacher").
    static constexpr Literal_Words Before_Be =
        " i you he she it we they can could may might must should would will to have has had not cannot ";
    std::vector<Text> modal = be;
    // (The modal in a slot of its own: "cannot" "be".)
    if (be.size() == 1 && in_list(be[0], " be become ") && verb > 2 && E.slot(verb - 1) == " ") {
        const std::vector<Text> before = Split(LCase(Trim(E.slot(verb - 2))), " ");
        if (!before.empty()) modal.insert(modal.begin(), before.begin(), before.end());
    }
    // (The perfect's "has been" too: "Tom on ollut kiireinen mies": "Tom has
    // been a busy man".)
    bool modal_be = modal.size() >= 2 && in_list(modal.back(), " be become been ");
    for (size_t k = 0; modal_be && k + 1 < modal.size(); ++k)
        if (!in_list(modal[k], Before_Be)) modal_be = false;
    // "became" of "H\xE4nest\xE4 tuli opettaja": "He became a teacher".
    if (!be.empty() && in_list(be.back(), " became becomes ")) {
        modal_be = true;
        for (size_t k = 0; k + 1 < be.size(); ++k)
            if (!in_list(be[k], " i you he she it we they ")) modal_be = false;
    }
    if (be.empty() ||
        !(modal_be || in_list(be[0], " is was am isn't wasn't ") || (one_you && in_list(be[0], " are were aren't weren't "))))
        return;
    for (size_t k = 1; !modal_be && k < be.size(); ++k)
        if (!(k == 1 && be[k] == "not") && !in_list(be[k], Adverbs_Before_Article)) return;
    // The Finnish: the noun last, in the nominative singular.
    if (E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    const Text finnish = LCase(E.token(n - 1));
    // (A genitive in -n says whose the subject is: "herrasmiehen".)
    // (The nominative of a "-nen" noun is no genitive: "nainen", "ihminen".)
    if (ends_with(finnish, "t") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ") ||
        ends_in_list(finnish, 3, " uus yys ") ||
        (ends_with(finnish, "n") && !ends_in_list(finnish, 2, " in ") && !ends_with(finnish, "nen")))
        return;
    Text phrase = Trim(E.slot(last));
    Text before;
    for (long b = stage::blank_at(phrase); b > 0 && in_list(Left(phrase, b - 1), Adverbs_Before_Article);
         b = stage::blank_at(phrase)) {
        before += Left(phrase, b);
        phrase = Mid(phrase, b + 1);
    }
    if (phrase.empty() || Len(phrase) > 40 || No_Noun_Start(E, phrase) || stage::number_word(E, phrase)) return;
    // "quite a" before a modifier and its noun only ("quite a good singer";
    // "ihan loppu" is no "quite an end").
    bool quite = contains(" " + before, " quite ");
    for (long q = verb; q < last; q += 2) quite = quite || LCase(Trim(E.slot(q))) == "quite";
    if (quite && !contains(phrase, " ")) return;
    const Text head = Trim(first_word_listed(phrase));
    // "niin" or "sellainen" before a singular countable noun is "such a" ("H\xE4n
    // on niin hyv\xE4 ihminen": "He is such a good person", "Se on sellainen
    // kirja": "It is such a book").
    if ((head == "so" || head == "such") && contains(phrase, " ") && Countable_Singular_Noun(last_word_lower(phrase)) &&
        last_word_lower(phrase) != finnish) {
        const Text rest = Mid(phrase, Len(head) + 2);
        if (head == "so" && !contains(rest, " ")) return;
        bool words = true;
        for (const Text& word : Split(rest, " ")) words = words && Phrase_Word_In_Lower_Case(word, false);
        if (words) E.slot(last) = before + "such " + Indefinite_Article(rest) + " " + rest;
        return;
    }
    if (in_list(head, Object_Determiners) || in_list(head, Modifier_Determiners) || in_list(head, Adverbs_Before_Article) ||
        in_list(head, " so too "))
        return;
    const std::vector<Text> phrase_words = Split(phrase, " ");
    for (size_t w = 0; w < phrase_words.size(); ++w)
        if (!Phrase_Word_In_Lower_Case(phrase_words[w], w + 1 < phrase_words.size())) return;
    // One noun phrase: no comparison, joiner or preposition inside it ("faster
    // than the car").
    for (const Text& word : phrase_words)
        if (in_list(word, " than and or as like but not since until when while because if that who which where there here then "
                          "away out up down off back home ") ||
            contains(E.Preposition_Columns, " " + word + " "))
            return;
    // A word left in Finnish is no English noun ("poissa tolaltaan").
    if (!Countable_Singular_Noun(last_word_lower(phrase)) || last_word_lower(phrase) == finnish) return;
    if (no_longer) {
        if (modal_be) return;
        const Text verb_slot = Trim(E.slot(verb));
        E.slot(verb) = Left(verb_slot, Len(verb_slot) - 9) + "not";
        E.slot(last) = before + Indefinite_Article(phrase) + " " + phrase + " anymore";
        return;
    }
    E.slot(last) = before + Indefinite_Article(phrase) + " " + phrase;
}

// A superlative standing alone as the predicate of "be" picks out the one
// of its kind: "the" ("Pekka on nuorin": "Pekka is the youngest", "H\xE4n on
// paras": "He is the best"). The Finnish closes with the superlative in
// -in, or "paras", "pahin"; the English with one word in -est, "best",
// "worst", or "most" and its adjective.
static void Superlative_Predicate_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.slot(last - 1) != " " || E.token(n - 2) != " ") return;
    if (!in_list(last_word_lower(LCase(Trim(E.slot(last - 2)))), " is was are were am be ")) return;
    const Text finnish = LCase(E.token(n - 1));
    if (!(ends_with(finnish, "in") || in_list(finnish, " paras pahin parhaat pahimmat ") ||
          ends_in_list(finnish, 5, " immat imm\xE4t "))) return;
    const std::vector<Text> words = Split(Trim(E.slot(last)), " ");
    if (words.empty() || words.size() > 2) return;
    for (const Text& w : words)
        for (const char c : w)
            if (c < 'a' || c > 'z') return;
    const Text& head = words.back();
    const bool superlative =
        words.size() == 2 ? in_list(words[0], " most least ")
                          : in_list(head, " best worst most least ") ||
                                (ends_with(head, "est") && Len(head) > 5 &&
                                 !in_list(head, " honest modest interest forest harvest protest request suggest contest "
                                                "arrest digest invest "));
    if (!superlative) return;
    E.slot(last) = "the " + Trim(E.slot(last));
}

// A noun phrase owned by the adessive's person, "X:lla on Y", a singular
// countable noun in the nominative, takes "a" or "an" wherever it stands
// ("Liisalla on kes\xE4m\xF6kki": "Liisa has a summer cottage", "Minulla
// on sinulle yll\xE4tys": "I have a surprise for you"). None for a
// partitive, a plural, a mass noun, a word left in Finnish or a phrase that
// a determiner, a number or a preposition leads.
static void Possessed_Object_Article(Engine& E, long closing) {
    // (The stages may have written over the tokens: the words are read from
    // the sentence as written.)
    if (closing < 4 || !E.Source_Sentences.Has(E.Sentence_Index)) return;
    // (First, cheaply: the first word ends in "-lla" or "-ll\xE4".)
    const Text& written = E.Source_Sentences[E.Sentence_Index];
    const size_t first_blank = written.find(' ');
    if (first_blank == Text::npos || first_blank < 4 || !Lower_In_List(written.substr(first_blank - 3, 3), " lla ll\xE4 ")) return;
    std::vector<Text> finnish_words;
    for (Text word : Split(E.Source_Sentences[E.Sentence_Index], " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (!word.empty()) finnish_words.push_back(word);
    }
    if (finnish_words.size() < 3 || !ends_in_list(LCase(finnish_words[0]), 3, " lla ll\xE4 ") ||
        !Lower_In_List(finnish_words[1], " on oli "))
        return;
    // The Finnish noun phrase: the first word after the verb that is no
    // receiver in the allative ("teille") and no adverb of the sentence.
    size_t j = 2;
    while (j + 1 < finnish_words.size() &&
           (ends_with(LCase(finnish_words[j]), "lle") ||
            Lower_In_List(finnish_words[j], " nyt jo viel\xE4 my\xF6s vain aina taas kotona t\xE4\xE4ll\xE4 siell\xE4 ")))
        ++j;
    if (capitalised(finnish_words[j])) return;
    const Text finnish = LCase(finnish_words[j]);
    if (ends_with(finnish, "t") || (ends_with(finnish, "n") && !ends_with(finnish, "nen")) ||
        ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ea e\xE4 ia i\xE4 oa \xF6\xE4 ua y\xE4 ja j\xE4 "))
        return;
    for (long k = 3; k < closing; k += 2) {
        // (A slot that holds the noun and the receiver's preposition is
        // marked so: "surprise for you".)
        const bool receiver = E.code_at(k) == "88" && E.mark_at(k) == "pr";
        if (!((E.code_at(k) == "01" && E.mark_at(k) == "  ") || receiver) || E.slot(k - 1) != " ") continue;
        if (!in_list(last_word_lower(LCase(Trim(E.slot(k - 2)))), " has have had ")) continue;
        const Text whole = Trim(E.slot(k));
        if (No_Noun_Start(E, whole) || stage::number_word(E, whole)) return;
        // A receiver or a place may follow the noun in its slot ("surprise
        // for you"): the noun phrase ends before its preposition.
        std::vector<Text> words = Split(whole, " ");
        Text rest;
        for (size_t w = 1; w < words.size(); ++w)
            if (contains(E.Preposition_Columns, " " + words[w] + " ") || in_list(words[w], " for to with at in on ")) {
                for (size_t r = w; r < words.size(); ++r) rest += " " + words[r];
                words.resize(w);
                break;
            }
        const Text phrase = Join(words, " ");
        if (words.empty() || words.size() > 3 || (receiver && rest.empty())) return;
        for (size_t w = 0; w < words.size(); ++w) {
            if (in_list(words[w], " and or than as of ") || contains(E.Preposition_Columns, " " + words[w] + " ")) return;
            if (!Phrase_Word_In_Lower_Case(words[w], w + 1 < words.size())) return;
        }
        if (in_list(words[0], Object_Determiners) || in_list(words[0], Modifier_Determiners) ||
            in_list(words[0], Adverbs_Before_Article) || in_list(words[0], " so too very quite "))
            return;
        if (!Countable_Singular_Noun(words.back()) || words.back() == finnish) return;
        E.slot(k) = Indefinite_Article(phrase) + " " + phrase + rest;
        return;
    }
}

// The object of the necessive, "minun t\xE4ytyy" or "pit\xE4\xE4" and an
// infinitive and a noun in the nominative singular that closes the
// statement, is a whole one: "a" or "an", "the" for a thing known without a
// mention ("Minun t\xE4ytyy ostaa auto": "I must buy a car", "Sinun pit\xE4\xE4
// avata ovi": "You have to open the door"). None for a partitive, a plural,
// a mass noun, a word left in Finnish or a phrase that a determiner leads.
static void Necessive_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    if (last < 3 || E.code_at(last) != "01" || E.slot(last - 1) != " " || !E.Source_Sentences.Has(E.Sentence_Index)) return;
    if (!in_list(E.code_at(last - 2), " 03 88 ")) return;
    // (First, in place: the source holds "t\xE4yty", "pit\xE4" or "piti" in
    // any case, each opening with "t" or "p".)
    {
        const std::string_view source = E.Source_Sentences[E.Sentence_Index];
        bool necessive = false;
        for (size_t i = 0; i < source.size() && !necessive; ++i) {
            const char c = source[i];
            if (c != 't' && c != 'T' && c != 'p' && c != 'P') continue;
            const std::string_view r = source.substr(i);
            necessive = (r.size() >= 5 && Lower_Case_Is(r.substr(0, 5), "t\xE4yty")) ||
                        (r.size() >= 4 && (Lower_Case_Is(r.substr(0, 4), "pit\xE4") || Lower_Case_Is(r.substr(0, 4), "piti")));
        }
        if (!necessive) return;
    }
    // (The modal may stand in a slot of its own with the subject: "I must"
    // "buy".)
    Text verb = " ";
    for (long k = 1; k <= last - 2; ++k) verb += E.slot(k);
    verb = " " + LCase(Trim(verb)) + " ";
    if (!contains(verb, " must ") && !contains(verb, " have to ") && !contains(verb, " has to ") &&
        !contains(verb, " had to ") && !contains(verb, " should "))
        return;
    const Text written = LCase(E.Source_Sentences[E.Sentence_Index]);
    if (written.find("t\xE4yty") == Text::npos && written.find("pit\xE4") == Text::npos && written.find("piti") == Text::npos) return;
    std::vector<Text> finnish;
    for (Text word : Split(written, " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (!word.empty()) finnish.push_back(word);
    }
    // The necessive verb, the infinitive, then one or two words of the
    // object, the last of the sentence.
    const size_t count = finnish.size();
    size_t at = count;
    for (size_t i = 0; i + 2 < count; ++i)
        if (in_list(finnish[i], " t\xE4ytyy t\xE4ytyi pit\xE4\xE4 pit\xE4isi piti ") && ends_in_list(finnish[i + 1], 1, " a \xE4 ")) at = i;
    if (at == count || count - at - 2 > 2) return;
    if (at > 0 && !ends_with(finnish[at - 1], "n")) return;
    for (size_t i = at + 2; i < count; ++i) {
        const Text& f = finnish[i];
        if (ends_with(f, "t") || (ends_with(f, "n") && !ends_with(f, "nen")) ||
            ends_in_list(f, 2, " ta t\xE4 aa \xE4\xE4 ea e\xE4 ia i\xE4 oa \xF6\xE4 ua y\xE4 ja j\xE4 ni si ") ||
            ends_in_list(f, 3, " nsa ns\xE4 mme nne "))
            return;
    }
    const Text phrase = Trim(E.slot(last));
    const std::vector<Text> words = Split(phrase, " ");
    if (words.empty() || words.size() > 2 || No_Noun_Start(E, phrase) || stage::number_word(E, phrase)) return;
    for (size_t w = 0; w < words.size(); ++w)
        if (!Phrase_Word_In_Lower_Case(words[w], w + 1 < words.size())) return;
    if (in_list(words[0], Object_Determiners) || in_list(words[0], Modifier_Determiners)) return;
    if (!Countable_Singular_Noun(words.back()) || words.back() == finnish.back()) return;
    E.slot(last) = (in_list(words.back(), Known_Things) ? Text("the") : Indefinite_Article(phrase)) + " " + phrase;
}

// A singular noun in the accusative ("-n", the slot's mark "g1") right after
// its verb, or after the verb and a receiver with "to", is a whole object of
// its own: "a" or "an", "the" for a thing known without a mention ("Mari
// osti sateenvarjon Pekalle": "Mari bought an umbrella for Pekka",
// "L\xE4hetin Pekalle kartan": "I sent Pekka a map", "Tom sytytti tulitikun
// ja hymyili": "Tom lit a match and smiled"). None where a noun follows that
// it could own, for a mass noun, a plural, a word left in Finnish or a
// phrase that a determiner leads.
// A slot that holds a Finnish finite verb with its person written into it,
// "i know" of "Tunnen", "do you want" of "Haluatko": an auxiliary or none,
// the subject pronoun, then the verb (no form of "be").
static bool Person_And_Verb(Engine& E, long k) {
    if (E.code_at(k) != "88" || contains(E.token(k), " ")) return false;
    const std::vector<Text> words = Split(Trim(E.slot(k)), " ");
    if (words.size() < 2 || words.size() > 3) return false;
    if (words.size() == 3 && !in_list(words[0], " do does did can could will would should ")) return false;
    if (!in_list(words[words.size() - 2], " i you he she we they ")) return false;
    const Text& verb = words.back();
    for (const char c : verb)
        if (c < 'a' || c > 'z') return false;
    return !in_list(verb, " is are am was were be been not ") && !ends_with(verb, "ly");
}

// In a question the object of a verb of getting, making or wanting is a new
// one, "a" ("Ostitko auton?": "Did you buy a car?"); that of a verb of
// seeing, reading or finishing is most often one both speakers know, "the"
// ("N\xE4itk\xF6 elokuvan?": "Did you see the film?"); other verbs are left.
constexpr Literal_Words Verbs_Of_A_New_Object =
    " want buy get have need make write build bake cook order rent borrow know draw paint "
    // (The participles of a perfect: "Oletko ostanut auton?" "Have you bought a car?")
    "bought got gotten made written built baked cooked ordered rented borrowed drawn painted ";
constexpr Literal_Words Verbs_Of_A_Known_Object =
    " see watch read hear finish open close fix pay clean wash lose forget break lock turn iron "
    "seen watched heard finished opened closed fixed paid cleaned washed lost forgotten broken locked turned ironed ";

// A verb's slot: coded a verb, a Finnish verb with its person, or one
// English verb of the past ("built" of "rakensi").
static bool Verb_Slot(Engine& E, long k) {
    if (k < 1) return false;
    if (E.code_at(k) == "03" || Person_And_Verb(E, k)) return true;
    Text v = Trim(E.slot(k));
    // (An infinitive with its "to": "lupasi ostaa minulle koiran", "promised
    // to buy me a dog".)
    if (E.code_at(k) == "88" && begins_with(v, "to ") && !contains(Mid(v, 4), " ")) {
        for (const char c : Mid(v, 4))
            if (c < 'a' || c > 'z') return false;
        return !in_list(Mid(v, 4), " be have ");
    }
    if (E.code_at(k) != "88" || E.mark_at(k) != "pt" || v.empty() || contains(v, " ")) return false;
    for (const char c : v)
        if (c < 'a' || c > 'z') return false;
    return !in_list(v, " was were had did ");
}

// Between a verb and its object: a receiver ("him", "to Tom", "for her")
// or an adverb of time ("yesterday"), one or both ("Annoin h\xE4nelle eilen
// kirjan": "I gave him a book yesterday").
static bool Receiver_Slot(Engine& E, long k) {
    const Text s = Trim(E.slot(k));
    if (in_list(s, " me you him her us them myself yourself himself herself itself ourselves yourselves themselves ")) return true;
    // (The person of the allative as the indirect object: "Mary", "my
    // mother".)
    if (E.mark_at(k) == "pr" && k <= E.Source_Count && !s.empty() && Split(s, " ").size() <= 3) {
        // (In "-lle" or "-lle" and a possessive suffix: "\xE4idilleni".)
        const Text f = LCase(E.token(k));
        for (const size_t cut : {3, 5, 6, 7})
            if (f.size() > cut + 1 && f.compare(f.size() - cut, 3, "lle") == 0) return true;
    }
    // (The one given from too: "osti Marylta kameran", "bought a camera from
    // Mary".)
    if (E.mark_at(k) != "pr" || !(begins_with(s, "to ") || begins_with(s, "for ") || begins_with(s, "from "))) return false;
    return Split(s, " ").size() <= 3;
}
static bool Verb_Before_Object(Engine& E, long k) {
    long v = k - 2;
    for (int between = 0; between < 2 && v > 2 && E.slot(v - 1) == " "; ++between) {
        const Text s = LCase(Trim(E.slot(v)));
        if (Receiver_Slot(E, v) ||
            (E.code_at(v) == "88" && (in_list(s, " yesterday today now again also then already finally suddenly soon ") ||
                                      s == "at last" || (ends_with(s, "ly") && !contains(s, " ")))))
            v -= 2;
        else
            break;
    }
    return v < k - 2 && E.slot(v + 1) == " " && Verb_Slot(E, v);
}

static void Accusative_Object_Article(Engine& E, long closing, bool question = false) {
    for (long k = 3; k < closing; k += 2) {
        if (E.mark_at(k) != "g1" || !in_list(E.code_at(k), " 01 88 ") || E.slot(k - 1) != " ") continue;
        const bool after_verb = E.code_at(k - 2) == "03" || Person_And_Verb(E, k - 2) || (!question && Verb_Before_Object(E, k));
        Text question_article;
        if (question) {
            const Text verb = last_word_lower(LCase(Trim(E.slot(k - 2))));
            question_article = in_list(verb, Verbs_Of_A_New_Object)     ? "a"
                               : in_list(verb, Verbs_Of_A_Known_Object) ? "the"
                                                                        : "";
            if (question_article.empty()) continue;
        }
        const bool after_receiver = k > 4 && E.mark_at(k - 2) == "pr" && begins_with(Trim(E.slot(k - 2)), "to ") &&
                                    E.code_at(k - 4) == "03" && E.slot(k - 3) == " ";
        if (!after_verb && !after_receiver) continue;
        // What follows: the sentence's end, a joiner, a phrase led by a
        // preposition or a separator that is no blank.
        if (k + 1 < closing) {
            const Text next = LCase(Trim(E.slot(k + 2)));
            const bool free = E.slot(k + 1) != " " || E.mark_at(k + 2) == "pr" ||
                              in_list(Trim(first_word_listed(next)), " and or but when because if so then ") ||
                              (contains(next, " ") && contains(E.Preposition_Columns, first_word_listed(next))) ||
                              // An adverb of the clause ("quickly", "yesterday").
                              (!contains(next, " ") && (ends_with(next, "ly") ||
                                                        in_list(next, " yesterday today tomorrow now again here there too also already "))) ||
                              // A time of the clause ("last week", "every day").
                              (contains(next, " ") && in_list(Trim(first_word_listed(next)), " last next every ") &&
                               in_list(last_word_lower(next), Units_Of_Time));
            if (!free) continue;
        }
        const Text phrase = Trim(E.slot(k));
        const std::vector<Text> words = Split(phrase, " ");
        // A pair of singular nouns, both in "-n", that "ja" or "tai" joined
        // into the slot: each its own "a" or "an" ("Ostin kyn\xE4n ja
        // vihon": "I bought a pen and a notebook").
        if (words.size() == 3 && in_list(words[1], " and or ") && !question && E.token(k + 1) == " " &&
            Lower_In_List(E.token(k + 2), " ja tai ") && E.token(k + 3) == " ") {
            const Text first = LCase(E.token(k)), second = LCase(E.token(k + 4));
            bool whole = ends_with(first, "n") && ends_with(second, "n") && !capitalised(E.token(k)) &&
                         !capitalised(E.token(k + 4)) && !ends_with(first, "misen") && !ends_with(second, "misen");
            for (const Text& w : {words[0], words[2]})
                whole = whole && Countable_Singular_Noun(w) && !in_list(w, Object_Determiners) && w != first && w != second;
            // ("the" for a thing known without a mention: "the door and the
            // window".)
            auto article = [](const Text& w) { return in_list(w, Known_Things) ? Text("the") : Indefinite_Article(w); };
            if (whole) E.slot(k) = article(words[0]) + " " + words[0] + " " + words[1] + " " + article(words[2]) + " " + words[2];
            continue;
        }
        if (words.empty() || words.size() > 2 || No_Noun_Start(E, phrase) || stage::number_word(E, phrase)) continue;
        bool lower = true;
        for (const Text& w : words)
            for (const char c : w)
                if (c < 'a' || c > 'z') lower = false;
        if (!lower) continue;
        bool determiner = false;
        for (const Text& w : words)
            if (in_list(w, Object_Determiners) || in_list(w, Modifier_Determiners) || ends_with(w, "ly")) determiner = true;
        if (k > 2 && in_list(last_word_lower(LCase(Trim(E.slot(k - 2)))), Object_Determiners)) determiner = true;
        if (determiner || !Countable_Singular_Noun(words.back())) continue;
        // A meal eaten takes none ("Sy\xF6n aamupalan": "I eat breakfast").
        if (words.size() == 1 && in_list(words[0], " breakfast lunch dinner supper brunch ")) continue;
        // The Finnish word that the slot stands for, where the slots and the
        // tokens still stand one for one: in "-n", no verbal noun
        // ("puhumisen": talking), and no noun after it that it could own
        // ("eukalyptuksen lehti\xE4"), only a word of a local case, an adverb
        // or a joiner.
        const Text own = LCase(E.token(k));
        if (!ends_with(own, "n") || ends_with(own, "misen") || capitalised(E.token(k))) continue;
        if (k + 2 <= E.Source_Count && E.token(k + 1) == " ") {
            const Text after = E.token(k + 2);
            const Text a = LCase(after);
            const bool owned = !after.empty() && !capitalised(after) &&
                               !ends_in_list(a, 3, " lle lla ll\xE4 lta lt\xE4 ssa ss\xE4 sta st\xE4 ksi sti ") &&
                               !ends_in_list(a, 2, " an \xE4n en in on un yn \xF6n ") &&
                               !in_list(a, " ja tai mutta kun ett\xE4 eli sitten nyt jo viime ensi joka ");
            if (owned || (!after.empty() && after[0] >= '0' && after[0] <= '9')) continue;
        }
        // A word left in Finnish keeps its own ending ("kartan": "map").
        bool finnish = false;
        for (long j = 1; j <= E.Source_Count; j += 2)
            if (LCase(E.token(j)) == words.back()) finnish = true;
        if (finnish) continue;
        // A superlative or an ordinal before the noun picks out a known one.
        const bool picked = words.size() == 2 && ((ends_with(words[0], "est") && !in_list(words[0], " honest modest ")) ||
                                                  in_list(words[0], " best worst most least first last only next "));
        E.slot(k) = (in_list(words.back(), Known_Things) || question_article == "the" || picked ? Text("the")
                                                                                             : Indefinite_Article(phrase)) +
                    " " + phrase;
    }
}

// A sentence that a modifier and a singular countable noun open, in one slot,
// with its verb after them: the subject the sentence speaks of, "the"
// ("Vanha mies istui penkill\xE4": "The old man sat on the bench", "Uusi
// opettaja on mukava": "The new teacher is nice"). None for a mass noun or a
// noun of a thing in general ("Kylm\xE4 vesi on hyv\xE4\xE4": "Cold water is
// good"), a plural, a name, or a modifier that is a determiner or a number.
static bool Modified_Subject_Article(Engine& E, long closing) {
    if (closing < 4 || E.Source_Count < 6 || E.code_at(1) != "01" || E.mark_at(1) != "  ") return false;
    const Text written = E.slot(1);
    const std::vector<Text> words = Split(written, " ");
    if (words.size() != 2 || words[0].empty() || words[1].empty()) return false;
    const bool capital = not_lower(first_char(written));
    const Text modifier = LCase(words[0]);
    const Text noun = words[1];
    for (const char c : modifier)
        if (c < 'a' || c > 'z') return false;
    if (!Countable_Singular_Noun(noun)) return false;
    // A first name before a word read as a noun ("Tomi osaa": "tom part").
    if (E.English_Male_Names.Has_Lower_Case_Word(modifier) || E.English_Female_Names.Has_Lower_Case_Word(modifier) ||
        E.Finnish_Male_Names.Has_Lower_Case_Word(LCase(E.token(1))) ||
        E.Finnish_Female_Names.Has_Lower_Case_Word(LCase(E.token(1))))
        return false;
    if (in_list(modifier, Modifier_Determiners) || in_list(modifier, Object_Determiners) ||
        stage::number_word(E, modifier) || contains(E.Preposition_Columns, " " + modifier + " "))
        return false;
    // The Finnish: the modifier and the noun, both in the nominative
    // singular, then the verb.
    if (E.token(2) != " " || (E.token(4) != " " && E.token(4) != ", ")) return false;
    const Text finnish_modifier = LCase(E.token(1));
    const Text finnish_noun = LCase(E.token(3));
    if (capitalised(E.token(3)) || finnish_modifier == modifier || finnish_noun == LCase(noun)) return false;
    for (const Text& f : {finnish_modifier, finnish_noun})
        if (ends_with(f, "t") || (ends_with(f, "n") && !ends_with(f, "nen")) || ends_in_list(f, 2, " ta t\xE4 ")) return false;
    if (Lower_In_List(noun, " mother father grandmother grandfather mom mum dad ")) return false;
    const Text next = LCase(Trim(E.slot(3)));
    if (!(in_list(stage::head_word(next), Be_After_Subject) || E.code_at(3) == "03" ||
          (E.token(4) == ", " && in_list(next, " which who that "))))
        return false;
    E.slot(1) = Text(capital ? "The " : "the ") + modifier + " " + noun;
    return true;
}

// "kuin" that compares with no comparative and no "niin", "yht\xE4" or
// "sama" before it is "like", with the object form of a pronoun and "a" or
// "an" before a singular countable noun ("Aika on kuin joki": "Time is like
// a river", "Olet kuin min\xE4": "You are like me", "He el\xE4v\xE4t kuin
// kuninkaat": "They live like kings").
static void Like_Comparison(Engine& E, long closing) {
    // (A sentence with no "kuin" is turned away before its words are
    // lowered; a token that cannot be read is left to the loop below.)
    bool may_hold = false;
    for (long t = 1; t <= E.Source_Count && !may_hold; t += 2)
        may_hold = !E.Source_Tokens.Has(t) || Lower_Case_Is(E.token(t), "kuin");
    if (!may_hold) return;
    long kuin = 0;
    for (long t = 1; t <= E.Source_Count; t += 2) {
        const Text w = LCase(E.token(t));
        if (in_list(w, " niin yht\xE4 sama samanlainen samoin kuten muu muuta muut muuten toisin enemm\xE4n v\xE4hemm\xE4n ") ||
            ends_in_list(w, 3, " mpi mpa mp\xE4 min "))
            return;
        // (Each "kuin" of the sentence: "polttaa kuin savupiippu ja juo kuin
        // kala", smokes like a chimney and drinks like a fish.)
        if (w == "kuin") {
            if (t < 3) return;
            const Text before = LCase(E.token(t - 2));
            if (ends_in_list(before, 3, " mpi mpa mp\xE4 aan \xE4\xE4n ") || ends_in_list(before, 4, " mmin mpaa mp\xE4\xE4 ")) return;
            kuin = t;
        }
    }
    if (kuin < 3) return;
    for (long k = 3; k + 2 < closing; k += 2) {
        if (E.slot(k) != "as" || E.slot(k + 1) != " ") continue;
        const Text before_english = LCase(Trim(E.slot(k - 2)));
        if (ends_with(before_english, "er") && !in_list(before_english, " father mother brother sister teacher ")) return;
        const Text next = Trim(E.slot(k + 2));
        const Text lower = LCase(next);
        static constexpr const char* Objects[][2] = {{"i", "me"}, {"he", "him"}, {"she", "her"}, {"we", "us"},
                                                     {"they", "them"}, {"you", "you"}, {"it", "it"}};
        Text rewritten;
        for (const auto& o : Objects)
            if (lower == o[0]) rewritten = o[1];
        if (rewritten.empty()) {
            if (E.code_at(k + 2) != "01" || next.empty() || capitalised(next)) return;
            const Text head = Trim(first_word_listed(next));
            if (in_list(head, Object_Determiners) || No_Noun_Start(E, next)) return;
            for (const char c : next)
                if ((c < 'a' || c > 'z') && c != ' ') return;
            if (contains(next, " ") || next == LCase(E.token(kuin + 2))) return;
            const bool plural = ends_with(next, "s") && !ends_with(next, "ss") && !ends_with(next, "us");
            if (!plural && !Countable_Singular_Noun(next) && !Mass_Noun(next) && !in_list(next, English_Plurals)) return;
            rewritten = Countable_Singular_Noun(next) ? Indefinite_Article(next) + " " + next : next;
        }
        E.slot(k) = "like";
        E.slot(k + 2) = rewritten;
    }
}

// A statement that closes with the accusative of a singular countable noun
// after a conditional or modal verb written in one slot with its person
// ("Haluaisin kartan": "I would like a map"): "a" or "an", "the" for a thing
// known without a mention.
void Modal_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.code_at(last - 2) != "88" || E.slot(last - 1) != " ") return;
    if (E.code_at(last) != "01" || E.mark_at(last) != "g1") return;
    // The modal before the verb, a subject between in a question ("would you
    // like").
    const Text verb = " " + LCase(Trim(E.slot(last - 2))) + " ";
    bool modal = false;
    for (const char* word : {" would ", " could ", " should ", " might ", " can ", " will ", " must "})
        if (InStr(verb, word) > 0 && InStr(verb, word) + Len(word) <= Len(verb) - 1) modal = true;
    if (!modal) return;
    const Text noun = Trim(E.slot(last));
    if (!Countable_Singular_Noun(noun) || E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    if (!ends_with(LCase(E.token(n - 1)), "n")) return;
    E.slot(last) = (in_list(noun, Known_Things) ? Text("the") : Indefinite_Article(noun)) + " " + noun;
}

// A common noun in the adessive that opens a statement as the possessor,
// its verb in its slot ("child has", "children have"): "the" ("Lapsella on
// kissa": "The child has a cat"); none for a name, a pronoun, a mass noun
// or a word with a possessive suffix.
static void Possessor_Article(Engine& E) {
    const Text t = LCase(E.token(1));
    if (!ends_in_list(t, 3, " lla ll\xE4 ") || E.token(2) != " ") return;
    const Text s = E.slot(1);
    const long blank = stage::blank_at(s);
    if (blank <= 1 || !in_list(Mid(s, blank + 1), " has have had ")) return;
    const Text noun = LCase(Left(s, blank - 1));
    for (const char c : noun)
        if (c < 'a' || c > 'z') return;
    // A name of the dictionary ("Suomella": "Finland has"): its first sense
    // is of class 2.
    const Text senses = E.Slot_Sense_Lists.Get_Or(1, "");
    const size_t colon = senses.find(':');
    if (colon != Text::npos && colon + 1 < senses.size() && senses[colon + 1] == '2') return;
    // A word left in Finnish, or a name read as one ("Yannilla": "yan").
    if (begins_with(t, noun)) return;
    // A plural in the present speaks of the kind ("P\xF6ll\xF6ill\xE4 on suuret
    // silm\xE4t": "Owls have big eyes").
    if (Mid(s, blank + 1) == "have") return;
    if (in_list(noun, " i you he she it we they who everyone everybody someone somebody nobody this that these those ") ||
        in_list(noun, " mother father mom mum dad grandma grandpa ") || Mass_Noun(noun) || in_list(noun, General_Nouns))
        return;
    // A first name: the Finnish stem, or the look-up's name, Finnish or
    // English (the stem of "Pekalla" is "peka", the name "Pekka").
    const Text stem = Left(t, Len(t) - 3);
    if (E.Finnish_Male_Names.Has_Lower_Case_Word(stem) || E.Finnish_Female_Names.Has_Lower_Case_Word(stem) ||
        E.Finnish_Male_Names.Has_Lower_Case_Word(noun) || E.Finnish_Female_Names.Has_Lower_Case_Word(noun) ||
        E.English_Male_Names.Has_Lower_Case_Word(noun) || E.English_Female_Names.Has_Lower_Case_Word(noun))
        return;
    if (ends_in_list(t, 5, " llani ll\xE4ni llasi ll\xE4si ") || ends_in_list(t, 6, " llamme ll\xE4mme llanne ll\xE4nne "))
        return;
    E.slot(1) = (not_lower(first_char(s)) ? Text("The ") : Text("the ")) + LCase(Left(s, 1)) + Mid(s, 2);
}

// A statement that closes with an adjective standing alone as the object
// of its verb, in the accusative ("Otan keltaisen": "I take the yellow
// one"): "the" before it and "one" after it; none for a determiner, a
// number or a word left in Finnish.
static void Adjective_Alone_Object(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.code_at(last) != "05" || E.mark_at(last) != "g1") return;
    if (E.code_at(last - 2) != "03" || E.slot(last - 1) != " " || E.token(n - 2) != " ") return;
    const Text adjective = Trim(E.slot(last));
    const Text finnish = LCase(E.token(n - 1));
    if (adjective.empty() || contains(adjective, " ") || capitalised(E.token(n - 1)) || !ends_with(finnish, "n")) return;
    for (const char c : adjective)
        if (c < 'a' || c > 'z') return;
    if (begins_with(finnish, adjective) || in_list(adjective, Modifier_Determiners) ||
        stage::number_word(E, adjective) || ends_with(adjective, "ly"))
        return;
    E.slot(last) = "the " + adjective + " one";
}

// "X, not Y" after a predicate noun that took "a" or "an" ("H\xE4n on
// opettaja, ei l\xE4\xE4k\xE4ri": "He is a teacher, not a doctor"): Y in the
// nominative singular takes its article too.
static void Contrast_Noun_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 7 || n < 8 || E.code_at(last) != "01" || E.slot(last - 1) != " ") return;
    if (!Lower_In_List(Trim_View(E.slot(last - 2)), " no not ") || Trim(E.slot(last - 3)) != ",") return;
    const Text earlier = LCase(Trim(E.slot(last - 4)));
    if (!begins_with(earlier, "a ") && !begins_with(earlier, "an ")) return;
    if (LCase(E.token(n - 3)) != "ei" || E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    const Text finnish = LCase(E.token(n - 1));
    if (ends_with(finnish, "t") || ends_with(finnish, "n") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ")) return;
    const Text noun = Trim(E.slot(last));
    if (contains(noun, " ") || !Countable_Singular_Noun(noun)) return;
    E.slot(last) = Indefinite_Article(noun) + " " + noun;
}

// A command whose object closes it, a noun in the nominative (singular, or
// plural in -t): the thing the speaker has in view, "the" ("Avaa ovi!": "Open
// the door!", "Avatkaa ikkunat": "Please open the windows", "Anna minulle
// kyn\xE4": "Give me the pen"). None for a partitive ("Juo vett\xE4": "Drink
// water"), a mass noun or a determiner.
static void Command_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.code_at(last) != "01" || E.slot(last - 1) != " ") return;
    // The command: the first slot a verb with no subject of its own, or
    // "please" and the verb; a receiver pronoun may stand between.
    const std::vector<Text> verb = Split(LCase(Trim(E.slot(1))), " ");
    if (verb.empty() || verb.size() > 2 || (verb.size() == 2 && verb[0] != "please")) return;
    // (A verb of an activity, "Lopeta juoruilu": stop gossiping, takes
    // none; nor does "don't".)
    if (in_list(verb.back(), " i you he she it we they is are was be do does did not can will have has let don't stop quit start begin ")) return;
    if (!in_list(E.code_at(1), " 03 88 ")) return;
    if (last > 3 && !(last == 5 && Lower_In_List(Trim_View(E.slot(3)), " me him her us them ") && E.slot(4) == " ")) return;
    // The Finnish: the verb first, the noun last in the nominative.
    if (E.token(2) != " " || E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    const Text verb_finnish = LCase(E.token(1));
    if (ends_in_list(verb_finnish, 1, " n t ") && !ends_in_list(verb_finnish, 3, " kaa k\xE4\xE4 ")) return;
    const Text finnish = LCase(E.token(n - 1));
    if (ends_in_list(finnish, 1, " n ") || ends_in_list(finnish, 2, " aa \xE4\xE4 ea e\xE4 ia i\xE4 oa \xF6\xE4 ua y\xE4 ") ||
        ends_in_list(finnish, 3, " tta tt\xE4 ita it\xE4 oja \xF6j\xE4 eja ej\xE4 ") || ends_in_list(finnish, 2, " ni si ") ||
        ends_in_list(finnish, 3, " nsa ns\xE4 mme nne "))
        return;
    const Text phrase = Trim(E.slot(last));
    if (phrase.empty() || contains(phrase, " ") || LCase(phrase) == finnish) return;
    const bool plural = ends_with(finnish, "t");
    if (plural ? !(ends_with(phrase, "s") && !Mass_Noun(phrase)) : !Countable_Singular_Noun(phrase)) return;
    // A stretch of time is any one ("Odota hetki": "Wait a moment").
    E.slot(last) = (in_list(phrase, " moment minute second while ") ? "a " : "the ") + phrase;
}

// A person's role, which "as" of the essive gives "a" or "an": the agent
// nouns in -er, -or, -ist, -ian and the listed ones.
static bool Role_Noun(const Text& noun) {
    if (in_list(noun, " friend enemy guest child boy girl man woman hero member leader guide volunteer adult kid "
                      "stranger tourist nurse doctor cook chef judge witness partner colleague pilot soldier "
                      "student pupil monk nun spy king queen prince princess gift present example "))
        return true;
    if (Len(noun) < 5) return false;
    for (const char* ending : {"er", "or", "ist", "ian"})
        if (ends_with(noun, ending)) return true;
    return false;
}

// "as" and a role noun of the essive ("yst\xE4v\xE4n\xE4": "as a friend",
// "opettajana": "as a teacher"), which the rules gave "the" or no article;
// none after a determiner ("tuona p\xE4iv\xE4n\xE4": "that day").
// Longer than four letters and ending in "-na" or "-n\xE4" in any case, read
// in place.
static bool Essive_Ending(std::string_view w) {
    const size_t n = w.size();
    if (n <= 4) return false;
    const unsigned char a = Lower_Byte(static_cast<unsigned char>(w[n - 1]));
    return Lower_Byte(static_cast<unsigned char>(w[n - 2])) == 'n' && (a == 'a' || a == 0xE4);
}

static void Essive_Role_Article(Engine& E, long closing) {
    bool essive = false;
    for (long j = 1; j <= E.Source_Count; j += 2)
        if (Essive_Ending(E.token(j)) && !capitalised(E.token(j))) essive = true;
    if (!essive) return;
    for (long k = 1; k < closing; k += 2) {
        if (E.code_at(k) != "01") continue;
        if (k > 2 && (in_list(last_word_lower(LCase(Trim(E.slot(k - 2)))), Modifier_Determiners) ||
                      in_list(last_word_lower(LCase(Trim(E.slot(k - 2)))), " last next "))) continue;
        const Text slot = Trim(E.slot(k));
        for (const char* lead : {"as the ", "as "}) {
            if (!begins_with(slot, lead)) continue;
            const Text phrase = Mid(slot, Len(Text(lead)) + 1);
            // Any countable noun of the essive is one of its kind ("kissana":
            // "as a cat", "t\xE4yten\xE4 yll\xE4tyksen\xE4": "as a complete surprise"),
            // with a modifier before it or not; a unique office keeps none
            // ("presidenttin\xE4": "as president").
            const std::vector<Text> words = Split(phrase, " ");
            if (words.empty() || words.size() > 2) break;
            const Text& noun = words.back();
            if (!Countable_Singular_Noun(noun) || in_list(noun, " president chairman chairperson captain head mayor ")) break;
            if (words.size() == 2 && (!Phrase_Word_In_Lower_Case(words[0], true) || in_list(words[0], Modifier_Determiners) ||
                                      in_list(words[0], Object_Determiners) || ends_with(words[0], "ly") ||
                                      (ends_with(words[0], "est") && !in_list(words[0], " honest modest ")) ||
                                      in_list(words[0], " best worst first last only next ")))
                break;
            if (words.size() == 1 && !Role_Noun(noun) && !ends_with(LCase(E.token(k)), "na") && !ends_with(LCase(E.token(k)), "n\xE4"))
                break;
            E.slot(k) = "as " + Indefinite_Article(phrase) + " " + phrase;
            break;
        }
    }
}

// "ilman" and a singular countable noun in the partitive: "without a" or
// "an" ("H\xE4n l\xE4hti ilman takkia": "He left without a coat"); none for a
// plural, a mass noun, a name or a phrase that a determiner leads.
static void Without_Article(Engine& E, long closing) {
    bool ilman = false;
    for (long j = 1; j + 2 <= E.Source_Count; j += 2)
        if (Lower_Case_Is(E.token(j), "ilman") && E.token(j + 1) == " " && ends_in_list(LCase(E.token(j + 2)), 1, " a \xE4 ") &&
            !capitalised(E.token(j + 2)))
            ilman = true;
    if (!ilman) return;
    for (long k = 1; k + 2 < closing; k += 2) {
        if (LCase(Trim(E.slot(k))) != "without" || E.slot(k + 1) != " " || E.code_at(k + 2) != "01") continue;
        const Text noun = Trim(E.slot(k + 2));
        if (!Countable_Singular_Noun(noun)) continue;
        E.slot(k + 2) = Indefinite_Article(noun) + " " + noun;
        return;
    }
}

// A local case of a modifier and a singular countable noun, which English
// puts after a preposition, names one thing of its kind: "a" or "an" after
// the preposition ("Asun isossa talossa": "I live in a big house",
// "Muutimme uuteen asuntoon": "We moved to a new apartment", "H\xE4n on
// hyv\xE4ll\xE4 tuulella": "He is in a good mood"). None for a determiner, a
// number, a superlative or an ordinal, a pronoun, a mass noun, a thing known
// without a mention, a possessor before it or a possessive suffix.
// The local case of a Finnish word, by its ending (in lower case): 1 "ssa",
// 2 "sta", 3 "lla", 4 "lta", 5 "lle", 6 an illative in a long vowel and "n";
// 0 for none.
static int Local_Case_Of(std::string_view f) {
    const size_t n = f.size();
    if (n < 4) return 0;
    const char a = f[n - 3], b = f[n - 2], c = f[n - 1];
    if (c == 'a' || c == '\xE4') {
        if (a == 's' && b == 's') return 1;
        if (a == 's' && b == 't') return 2;
        if (a == 'l' && b == 'l') return 3;
        if (a == 'l' && b == 't') return 4;
        return 0;
    }
    if (c == 'e') return a == 'l' && b == 'l' ? 5 : 0;
    if (c == 'n' && a == b && Lower_In_List(std::string_view(&b, 1), " a e i o u y \xE4 \xF6 ")) return 6;
    return 0;
}

static void Modified_Place_Article(Engine& E, long closing) {
    // (First, in place: a modifier and its noun, two Finnish words side by
    // side in one local case: "isossa talossa", "uuteen asuntoon"; a
    // compound, "takapenkille", is no such pair.)
    bool pair = false;
    for (long j = 1; j + 2 <= E.Source_Count && !pair; j += 2) {
        if (E.token(j + 1) != " ") continue;
        const int c = Local_Case_Of(E.token(j));
        pair = c > 0 && c == Local_Case_Of(E.token(j + 2));
    }
    if (!pair) return;
    for (long k = 1; k < closing; k += 2) {
        // (First, in place: three words, the first a preposition's letter.)
        const std::string_view written = E.slot(k);
        if (written.size() < 8) continue;
        const char first = written[0];
        if ((first != 'i' && first != 'a' && first != 'o' && first != 't' && first != 'f' && first != 'w') ||
            std::count(written.begin(), written.end(), ' ') != 2)
            continue;
        const std::vector<Text> words = Split(Text(written), " ");
        if (words.size() != 3 || !in_list(words[0], " in at on into onto to from with ") || E.code_at(k) != "01" ||
            E.mark_at(k) != "pr")
            continue;
        const Text& modifier = words[1];
        const Text& noun = words[2];
        bool lower = !modifier.empty();
        for (const char c : modifier)
            if (c < 'a' || c > 'z') lower = false;
        if (!lower || !Countable_Singular_Noun(noun) || in_list(noun, Known_Things)) continue;
        if (in_list(modifier, Object_Determiners) || in_list(modifier, Modifier_Determiners) ||
            in_list(modifier, " me you him her us them it first second third last next same only following previous "
                              "entire very too so quite be have get do go make ") ||
            ends_with(modifier, "est") || ends_with(modifier, "ly") || stage::number_word(E, modifier))
            continue;
        if (k > 2 && (ends_with(Trim(E.slot(k - 2)), "'s") ||
                      in_list(last_word_lower(Trim(E.slot(k - 2))), Object_Determiners)))
            continue;
        // The English noun is the look-up's, not a Finnish word kept as it
        // was; no Finnish word of the sentence bears a local case and a
        // possessive suffix ("talossani", "kotiinsa", "autossaan").
        bool kept = false;
        for (long j = 1; j <= E.Source_Count && !kept; j += 2) {
            const Text f = LCase(E.token(j));
            kept = f == noun || f == modifier ||
                   ends_in_list(f, 5, " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n ltaan lt\xE4\xE4n lleen ");
            for (const char* suffix : {"ni", "si", "mme", "nne", "nsa", "ns\xE4"}) {
                if (kept || !ends_with(f, suffix) || Len(f) < Len(Text(suffix)) + 4) continue;
                const Text stem = Left(f, Len(f) - Len(Text(suffix)));
                kept = ends_in_list(stem, 3, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ") ||
                       (Right(stem, 1) == Mid(stem, Len(stem) - 1, 1) && in_list(Right(stem, 1), " a e i o u y \xE4 \xF6 "));
            }
        }
        if (kept) return;
        E.slot(k) = words[0] + " " + Indefinite_Article(modifier) + " " + modifier + " " + noun;
    }
}

// "koko" and a noun is the whole of one known thing: "the whole" where no
// determiner or possessor stands before it ("Koko perhe tuli": "The whole
// family came", "Siivosin koko talon": "I cleaned the whole house").
static void Whole_Thing_Article(Engine& E, long closing) {
    // (A sentence without "koko" is turned away before any slot is read.)
    bool koko = false;
    for (long j = 1; j <= E.Source_Count && !koko; j += 2) {
        const std::string_view t = E.token(j);
        // (A token may hold "koko" and its noun: "koko talon".)
        koko = t.size() >= 4 && (t[0] == 'k' || t[0] == 'K') && (t.size() == 4 || t[4] == ' ') &&
               Lower_Case_Is(t.substr(0, 4), "koko");
    }
    if (!koko) return;
    Text before;
    long before_at = 0;  // the slot of `before` when it holds that word alone
    for (long k = 1; k < closing; k += 2) {
        std::vector<Text> words = Split(Trim(E.slot(k)), " ");
        bool changed = false;
        for (size_t i = 0; i < words.size(); ++i) {
            const Text previous = LCase(i > 0 ? words[i - 1] : before);
            // (An article earlier in the slot leads the phrase already.)
            bool led = false;
            for (size_t j = 0; j + 1 < i; ++j)
                if (Lower_In_List(words[j], " a an the ")) led = true;
            if (led) continue;
            // ("a whole" of a rule for a whole object: "the whole".)
            if (LCase(words[i]) == "whole" && i + 1 < words.size() && (previous == "a" || previous == "an")) {
                if (i > 0) {
                    words[i - 1] = words[i - 1] == "A" || words[i - 1] == "An" ? "The" : "the";
                    changed = true;
                } else if (before_at > 0 && Trim(E.slot(before_at)) == before) {
                    E.slot(before_at) = before == "a" || before == "an" ? "the" : "The";
                }
                continue;
            }
            if (LCase(words[i]) != "whole" || i + 1 >= words.size() || in_list(previous, Object_Determiners) ||
                in_list(previous, Modifier_Determiners) || ends_with(previous, "'s") || ends_with(previous, "s'"))
                continue;
            const bool capital = words[i] == "Whole";
            words[i] = capital ? "The whole" : "the whole";
            changed = true;
        }
        if (changed) {
            Text joined;
            for (const Text& w : words) joined += (joined.empty() ? "" : " ") + w;
            E.slot(k) = joined;
        }
        if (!words.empty()) {
            before = words.back();
            before_at = words.size() == 1 ? k : 0;
        }
    }
}

// The person of the necessive, a singular common noun in the genitive that
// opens the sentence before "t\xE4ytyy", "pit\xE4\xE4" or "tarvitsee", is the one
// the sentence speaks of: "the" ("Koiran t\xE4ytyy sy\xF6d\xE4": "The dog has to
// eat", "Oppilaan pit\xE4\xE4 lukea": "The pupil must read"). None for a name,
// a pronoun, a word left in Finnish, a mass noun or a family's word for a
// member ("Veljen t\xE4ytyy l\xE4hte\xE4": the brother is one's own).
static void Necessive_Person_Article(Engine& E, long closing) {
    if (closing < 4 || E.Source_Count < 5 || E.token(2) != " ") return;
    // (First, in place: the necessive verb opens with "t" or "p".)
    const std::string_view verb = E.token(3);
    if (verb.empty() || (verb[0] != 't' && verb[0] != 'p' && verb[0] != 'T' && verb[0] != 'P')) return;
    if (!Lower_In_List(verb, " t\xE4ytyy t\xE4ytyi pit\xE4\xE4 pit\xE4isi piti tarvitsee tarvitsi ")) return;
    const Text token = LCase(E.token(1));
    if (Len(token) < 4 || !ends_with(token, "n") || in_list(token, " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ")) return;
    const Text stem = Left(token, Len(token) - 1);
    if (E.Finnish_Male_Names.Has_Lower_Case_Word(stem) || E.Finnish_Female_Names.Has_Lower_Case_Word(stem)) return;
    const Text written = Trim(E.slot(1));
    const std::vector<Text> words = Split(written, " ");
    if (words.empty() || words[0].empty()) return;
    const Text noun = LCase(words[0]);
    // The modal after the noun, in its slot or the next.
    Text rest;
    for (size_t i = 1; i < words.size(); ++i) rest += " " + words[i];
    const Text modal = " " + LCase(Trim(rest.empty() ? E.slot(3) : rest)) + " ";
    bool necessive = false;
    for (const char* m : {" must ", " has to ", " had to ", " should ", " needs to ", " needed to ", " have to "})
        if (begins_with(modal, m)) necessive = true;
    if (!necessive || !Countable_Singular_Noun(noun) || noun == stem || noun == token) return;
    if (E.English_Male_Names.Has_Lower_Case_Word(noun) || E.English_Female_Names.Has_Lower_Case_Word(noun)) return;
    if (in_list(noun, " i you he she it we they one someone somebody everyone everybody anyone anybody nobody who "
                      "mother father grandmother grandfather mom mum dad grandma grandpa granny brother sister son daughter "
                      "husband wife uncle aunt cousin ") ||
        in_list(noun, Object_Determiners))
        return;
    E.slot(1) = "The " + noun + rest;
}

// A tool of the adessive after "with", alone in its slot, is any one of its
// kind: "a" or "an" ("Hän s\xF6i haarukalla": "He ate with a fork", "Kirjoita
// kyn\xE4ll\xE4": "Write with a pen"); a determiner or a possessive before it
// stays.
static void Tool_Article(Engine& E, long closing) {
    bool adessive = false;
    for (long j = 1; j <= E.Source_Count && !adessive; j += 2)
        // (First, in place: the adessive's "ll" before the last letter.)
        adessive = Lower_Case_Is(Right_View(E.token(j), 3).substr(0, 2), "ll") &&
                   Local_Case_Of(LCase(E.token(j))) == 3 && !capitalised(E.token(j));
    if (!adessive) return;
    for (long k = 1; k < closing; k += 2) {
        const Text slot = Trim(E.slot(k));
        if (!begins_with(slot, "with ")) continue;
        Text noun = Mid(slot, 6);
        if (begins_with(noun, "the ")) noun = Mid(noun, 5);
        if (!in_list(noun, Tool_Nouns) || in_list(noun, " fingers ")) continue;
        E.slot(k) = "with " + Indefinite_Article(noun) + " " + noun;
    }
}

// "a" of a quantity: "sata" and "tuhat" with no number before them are "a
// hundred" and "a thousand" ("Siell\xE4 oli sata ihmist\xE4": "There were a
// hundred people there"); a unit of time of the inessive after a number of
// things is "a" ("Juon kolme kuppia p\xE4iv\xE4ss\xE4": "I drink three cups a
// day", "Se maksaa kymmenen euroa tunnissa": "It costs ten euros an hour");
// "vuosi sitten" is "a year ago" where no "yksi" counts it.

bool Number_Written(std::string_view w) { return !w.empty() && w[0] >= '0' && w[0] <= '9'; }

static bool Counting_Word(const Engine& E, const Text& w) {
    return stage::number_word(E, w) || Number_Written(w) || in_list(w, " many several few ");
}

void Quantity_Articles(Engine& E, long closing) {
    bool one = false, alone = false, inessive = false;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        const std::string_view token = E.token(j);
        // (Every word looked for opens with "y", "s", "t", "m", "p", "v" or
        // "k", and has twelve letters or fewer.)
        if (token.empty() || token.size() > 12 || std::string_view("ystmpvkYSTMPVK").find(token[0]) == std::string_view::npos)
            continue;
        // (The token lowered once for the three lists.)
        char lower[48];
        Lower_Into(token, lower);
        const std::string_view t(lower, token.size());
        one = one || in_list(t, " yksi yhden yht\xE4 ");
        alone = alone || in_list(t, " sata tuhat ");
        inessive = inessive || in_list(t, " sekunnissa minuutissa tunnissa p\xE4iv\xE4ss\xE4 viikossa kuukaudessa vuodessa ");
    }
    Text before;  // the word before the current one, in lower case
    for (long k = 1; k < closing; k += 2) {
        // (First, in place: without "sata" or "tuhat" only a slot of "... ago"
        // or "in ..." may change.)
        const std::string_view seen = Trim_View(E.slot(k));
        if (!alone && (one || !ends_with(seen, " ago")) && (!inessive || !begins_with(seen, "in "))) continue;
        const Text slot(seen);
        std::vector<Text> words = Split(slot, " ");
        if (words.empty()) continue;
        bool changed = false;
        for (size_t w = 0; w < words.size(); ++w) {
            const Text l = LCase(words[w]);
            // (A number that goes on is a year's or a sum's: "tuhat
            // yhdeks\xE4nsataa".)
            const Text after = w + 1 < words.size() ? LCase(words[w + 1])
                                                    : LCase(Trim(first_word_listed(Trim(E.Output_Slots.Get_Or(k + 2, "")))));
            if (alone && in_list(l, " hundred thousand ") && !Counting_Word(E, after) &&
                !(Counting_Word(E, before) || in_list(before, " a an the one some hundreds thousands "))) {
                words[w] = Text(w == 0 && not_lower(first_char(words[w])) ? "A " : "a ") + l;
                changed = true;
            }
            before = l;
        }
        if (changed) {
            E.slot(k) = Join(words, " ");
            continue;
        }
        if (words.size() == 3 && LCase(words[0]) == "one" && words[2] == "ago" && in_list(words[1], Units_Of_Time) && !one) {
            E.slot(k) = Indefinite_Article(words[1]) + " " + words[1] + " ago";
            continue;
        }
        if (!inessive || words.size() != 2 || words[0] != "in" || k < 3 || E.slot(k - 1) != " ") continue;
        Text unit = LCase(words[1]);
        if (ends_with(unit, "s")) unit = Left(unit, Len(unit) - 1);
        if (!in_list(unit, Units_Of_Time)) continue;
        // A number of things before it, in the slot before or the one
        // before that ("three cups coffee", "many" "cupfuls coffee").
        bool counted = false;
        for (long q = k - 2; q >= 1 && q >= k - 4 && !counted; q -= 2)
            for (const Text& w : Split(LCase(Trim(E.slot(q))), " "))
                if (Counting_Word(E, w)) counted = true;
        if (!counted) continue;
        E.slot(k) = Indefinite_Article(unit) + " " + unit;
    }
}

// A vehicle of the adessive is the means of travel, "by" and no article
// ("Tulin junalla": "I came by train", "Menemme autolla": "We go by car");
// one with a possessive suffix or a modifier keeps what it has ("autollani").
// A game or a field of study names the activity or the subject, with no
// "the" ("Pelaan golfia": "I play golf", "Olen kiinnostunut
// t\xE4htitieteest\xE4": "I am interested in astronomy").
constexpr Literal_Words Games_And_Fields =
    " football hockey tennis chess golf archery basketball volleyball soccer skiing swimming astronomy mathematics math "
    "physics chemistry biology microbiology geography philosophy psychology economics literature ";

// A month of the inessive is "in" and the month's name ("joulukuussa": "in
// December").
static void Month_Or_Means_Without_Article(Engine& E, long closing) {
    for (long k = 1; k < closing && k <= E.Source_Count; k += 2) {
        const std::string_view slot = E.slot(k);
        // "the" ("a", "an") and a game or a field, alone or after a
        // preposition. (The game is the slot's last word.)
        const size_t last_blank = slot.rfind(' ');
        if (last_blank != std::string_view::npos && in_list(slot.substr(last_blank + 1), Games_And_Fields))
        for (const std::string_view article : {std::string_view("the"), std::string_view("an"), std::string_view("a")}) {
            const Text lead = Text(article) + " ";
            const size_t the = slot.substr(0, lead.size()) == lead ? 0 : slot.find(" " + lead);
            const size_t noun = the == 0 ? lead.size() : the + lead.size() + 1;
            if (the != std::string_view::npos && noun < slot.size() &&
                (the == 0 || slot.substr(0, the).find(' ') == std::string_view::npos) &&
                in_list(slot.substr(noun), Games_And_Fields)) {
                E.slot(k) = Text(slot.substr(0, the == 0 ? 0 : the + 1)) + Text(slot.substr(noun));
                break;
            }
        }
        if (E.slot(k).size() != slot.size()) continue;
        // The room of a doctor or a barber is the person's: "at the
        // doctor's" ("l\xE4\xE4k\xE4riss\xE4").
        if (slot.substr(0, 3) == "at ")
        for (const char* at : {"at ", "at the "}) {
            const Text lead(at);
            if (slot.substr(0, lead.size()) != lead) continue;
            const Text noun(slot.substr(lead.size()));
            if (!in_list(noun, " doctor dentist hairdresser barber ") || !ends_in_list(LCase(E.token(k)), 3, " ssa ss\xE4 "))
                continue;
            E.slot(k) = "at the " + noun + "'s";
            break;
        }
        if (E.slot(k).size() != slot.size()) continue;
        if (slot.size() > 8 && (slot.substr(0, 7) == "in the " || slot.substr(0, 7) == "In the ") &&
            E.Month_And_Day_Names.Has_Lower_Case_Word(LCase(Text(slot.substr(7)))) &&
            ends_in_list(LCase(E.token(k)), 6, " kuussa ")) {
            E.slot(k) = Text(slot.substr(0, 3)) + Text(slot.substr(7));
            continue;
        }
        if (slot.size() < 9 || (slot.substr(0, 7) != "by the " && slot.substr(0, 7) != "By the ")) continue;
        const Text noun(slot.substr(7));
        if (!in_list(noun, " car bus train plane airplane aeroplane ship boat taxi bike bicycle tram metro subway helicopter ferry ")) continue;
        const Text finnish = LCase(E.token(k));
        if ((k > 1 && capitalised(E.token(k))) || !analysis::Ends_Adessive(finnish) || ends_in_list(finnish, 5, " llani llasi ") ||
            ends_in_list(finnish, 6, " llaan ll\xE4\xE4n llamme llanne "))
            continue;
        E.slot(k) = Text(slot.substr(0, 3)) + noun;
    }
}

// A negated statement that closes with the partitive of a singular
// countable noun as the object of a verb of getting, making, wanting or
// giving: no such thing at all, "a" or "an" ("En ostanut autoa": "I did not
// buy a car", "En voi antaa sinulle vastausta": "I cannot give you an
// answer"). A verb of finding or seeing keeps its known one ("En l\xF6yt\xE4nyt
// avainta": "I did not find the key"); none for a mass noun or a plural.
constexpr Literal_Words Verbs_Of_A_Thing_Not_Had =
    " want buy get have need make write build bake cook order rent borrow draw paint give send offer bring lend ";

static void Negated_Object_Article(Engine& E, long closing) {
    const long last = closing - 1;
    if (last < 3 || E.code_at(last) != "01" || E.mark_at(last) != "  " || E.slot(last - 1) != " ") return;
    const Text phrase = Trim(E.slot(last));
    const std::vector<Text> words = Split(phrase, " ");
    if (words.empty() || words.size() > 2) return;
    for (size_t w = 0; w < words.size(); ++w)
        if (!Phrase_Word_In_Lower_Case(words[w], w + 1 < words.size())) return;
    if (in_list(words[0], Object_Determiners) || in_list(words[0], Modifier_Determiners) || stage::number_word(E, phrase))
        return;
    const Text& noun = words.back();
    if (!Countable_Singular_Noun(noun) || in_list(noun, Known_Things)) return;
    // The verb, or the verb and a receiver before the object.
    long v = last - 2;
    if (v > 2 && E.slot(v - 1) == " " && Receiver_Slot(E, v)) v -= 2;
    const Text verb = last_word_lower(LCase(Trim(E.slot(v))));
    if (!in_list(verb, Verbs_Of_A_Thing_Not_Had)) return;
    // The negation before the verb ("did not", "cannot", "do not").
    Text before;
    for (long q = 1; q <= v; q += 2) before += " " + LCase(Trim(E.slot(q)));
    if (!contains(before + " ", " not ") && !contains(before + " ", " cannot ") && !contains(before, "n't ")) return;
    // The Finnish: the noun last, in the singular partitive, each word.
    const long n = E.Source_Count;
    if (E.token(n - 2) != " " || capitalised(E.token(n - 1))) return;
    for (size_t w = 0; w < words.size(); ++w) {
        const Text f = LCase(E.token(n - 1 - 2 * static_cast<long>(words.size() - 1 - w)));
        if (!ends_in_list(f, 1, " a \xE4 ") || ends_in_list(f, 2, " ja j\xE4 ") || ends_in_list(f, 3, " ita it\xE4 ") ||
            ends_in_list(f, 4, " isia isi\xE4 "))
            return;
        if (f == LCase(words[w])) return;
    }
    E.slot(last) = Indefinite_Article(phrase) + " " + phrase;
}

// A question of "olla" opened by its -ko form or by "etk\xF6", "eik\xF6"
// ("Onko Tom opettaja?": "Is Tom a teacher?", "Etk\xF6 ole l\xE4\xE4k\xE4ri?":
// "Aren't you a doctor?", "Onko h\xE4n hyv\xE4 kokki?": "Is he a good
// cook?") closes with its predicate noun: a singular countable noun in the
// nominative, with its modifier or without, takes "a" or "an".
static void Question_Predicate_Article(Engine& E, long closing) {
    const long last = closing - 1;
    const long n = E.Source_Count;
    if (last < 3 || n < 4 || E.code_at(last) != "01" || E.slot(last - 1) != " " || E.token(n - 2) != " ") return;
    // (The first word opens with "o" or "e" and ends in "ko" or "k\xF6".)
    const Text& opening = E.token(1);
    if (opening.size() < 4 || !(opening[0] == 'O' || opening[0] == 'E') || !ends_in_list(opening, 2, " ko k\xF6 ")) return;
    if (!Lower_In_List(opening, " onko oliko olenko olinko oletko olitko olemmeko olimmeko etk\xF6 eik\xF6 enk\xF6 ")) return;
    const Text first = Trim(first_word_listed(E.slot(1)));
    // ("do you not" "be" of "etk\xF6 ole" is made "aren't you" later.)
    if (!in_list(first, " is was are were am isn't wasn't aren't weren't ") &&
        !(in_list(first, " do did ") && last > 3 && Trim_View(E.slot(last - 2)) == "be"))
        return;
    const Text finnish = LCase(E.token(n - 1));
    if (capitalised(E.token(n - 1)) || ends_with(finnish, "t") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 na n\xE4 ") ||
        ends_in_list(finnish, 3, " uus yys ") || (ends_with(finnish, "n") && !ends_with(finnish, "nen")))
        return;
    // No determiner or owner before the noun ("joku ongelma", "veljeni
    // vartija": "my brother's keeper").
    const Text before = LCase(E.token(n - 3));
    if (!Lower_Case_Is(before, "h\xE4n") && (ends_with(before, "n") || ends_in_list(before, 2, " ni si ") ||
                                          ends_in_list(before, 3, " mme nne nsa ns\xE4 ")))
        return;
    if (last > 3 && (in_list(last_word_lower(E.slot(last - 2)), Object_Determiners) ||
                     in_list(last_word_lower(E.slot(last - 2)), Modifier_Determiners)))
        return;
    if (in_list(before, " joku jokin mik\xE4\xE4n kukaan kuka mik\xE4 t\xE4m\xE4 tuo se ") && n - 3 > 3) return;
    Text phrase = Trim(E.slot(last));
    // (A name as the subject may stand in the noun's slot: "Tom teacher".)
    Text subject;
    const long blank = stage::blank_at(phrase);
    if (blank > 0 && capitalised(phrase) && Left(phrase, blank - 1) == E.token(3)) {
        subject = Left(phrase, blank);
        phrase = Mid(phrase, blank + 1);
    }
    if (phrase.empty() || Len(phrase) > 40 || No_Noun_Start(E, phrase) || stage::number_word(E, phrase)) return;
    const Text head = Trim(first_word_listed(phrase));
    if (in_list(head, Object_Determiners) || in_list(head, Modifier_Determiners) || in_list(head, Adverbs_Before_Article) ||
        in_list(head, " so too very "))
        return;
    const std::vector<Text> words = Split(phrase, " ");
    if (words.size() > 3) return;
    for (size_t w = 0; w < words.size(); ++w)
        if (!Phrase_Word_In_Lower_Case(words[w], w + 1 < words.size()) ||
            in_list(words[w], " than and or as like but not home away out up down off back here there "))
            return;
    const Text noun = last_word_lower(phrase);
    if (!Countable_Singular_Noun(noun) || noun == finnish || in_list(noun, " police ")) return;
    E.slot(last) = (subject.empty() && begins_with(E.slot(last), " ") ? " " : "") + subject +
                   Indefinite_Article(phrase) + " " + phrase;
}

void Question_Object_Article(Engine& E, long closing) {
    Quantity_Articles(E, closing);
    Question_Predicate_Article(E, closing);
    Accusative_Object_Article(E, closing, true);
    // The predicate noun that closes a clause of "kun", "jos" or "koska"
    // after a comma at a question's end ("..., kun olit lapsi?": "..., when
    // you were a child?").
    bool joined = false;
    for (long j = 2; j + 1 <= E.Source_Count; j += 2)
        if (Trim_View(E.token(j)) == "," && Lower_In_List(E.token(j + 1), " kun jos koska ")) joined = true;
    if (joined) Predicate_Noun_Article(E, closing, E.Source_Count);
    Tool_Article(E, closing);
}

// The verb of the clause, as the stages wrote it after the subject, tells
// of what happened: a past ("was", "did not", "asked", "went"), a perfect
// ("has gone") or an action going on ("are sleeping").
static bool Told_Event(const Engine& E, const Text& verb_slot) {
    const Text verb = LCase(Trim(verb_slot));
    const Text head = stage::head_word(verb);
    if (in_list(head, " was were had did ")) return true;
    // (The participle of a perfect may stand in a slot of its own: the
    // Finnish one, "ovat menneet", tells it.)
    if (in_list(head, " has have ") && verb == head)
        return ends_in_list(LCase(Text(stage::tok_or(E, 5))), 3, " nut nyt eet ");
    // (An action going on only where the Finnish says so, "ovat
    // nukkumassa": its present is as often a habit or a state.)
    if (in_list(head, " are is "))
        return ends_in_list(LCase(Text(stage::tok_or(E, 5))), 5, " massa m\xE4ss\xE4 ");
    if (in_list(head, " has have ")) return !in_list(stage::head_word(stage::after_head(verb)), " a an the no to ");
    // (A passive participle alone, "Ongelma ratkaistu", is no telling.)
    if (ends_in_list(LCase(Text(stage::tok_or(E, 3))), 2, " tu ty ")) return false;
    if (Len(head) > 4 && ends_with(head, "ed") && !ends_with(head, "eed")) return true;
    return in_list(head, Irregular_Pasts);
}

void Subject_Article(Engine& E, long closing) {
    Without_Article(E, closing);
    Necessive_Person_Article(E, closing);
    Modified_Place_Article(E, closing);
    Like_Comparison(E, closing);
    Modal_Object_Article(E, closing);
    Adjective_Alone_Object(E, closing);
    Object_With_Modifier_Article(E, closing);
    Partitive_Object_Article(E, closing);
    Partitive_Object_Before_Rest(E, closing);
    Partitive_Countable_Object(E, closing);
    Negated_Object_Article(E, closing);
    Predicate_Noun_Article(E, closing, E.Source_Count);
    // A clause that a comma closes before the sentence's end ("Olen
    // vegetaristi, joka...": "I am a vegetarian who...").
    // (The slots and the tokens before it stand one for one.)
    for (long k = 2; k < closing && k < E.Source_Count; k += 2) {
        if (Trim_View(E.slot(k)) == "," && Trim_View(E.token(k)) == ",") {
            Predicate_Noun_Article(E, k, k);
            // A relative clause after "T\xE4m\xE4 on X" defines the one meant:
            // "the" ("T\xE4m\xE4 on kyl\xE4, jossa h\xE4n syntyi": "This is the
            // village where he was born").
            const Text noun = E.slot(k - 1);
            const Text relative = LCase(E.token(k + 1));
            if (Lower_In_List(E.token(1), " t\xE4m\xE4 tuo se ") && (begins_with(noun, "a ") || begins_with(noun, "an ")) &&
                (begins_with(relative, "jo") || in_list(relative, " mik\xE4 miss\xE4 mist\xE4 mihin ")))
                E.slot(k - 1) = "the" + Mid(noun, InStr(noun, " "));
            break;
        }
        if (!Trim_View(E.slot(k)).empty() || !Trim_View(E.token(k)).empty()) break;
    }
    Superlative_Predicate_Article(E, closing);
    Possessed_Object_Article(E, closing);
    Necessive_Object_Article(E, closing);
    Accusative_Object_Article(E, closing);
    Contrast_Noun_Article(E, closing);
    Command_Object_Article(E, closing);
    Essive_Role_Article(E, closing);
    Tool_Article(E, closing);
    Quantity_Articles(E, closing);
    // (After the object rules: their "a whole" is "the whole".)
    Whole_Thing_Article(E, closing);
    if (Modified_Subject_Article(E, closing)) return;
    if (closing < 4 || E.Source_Count < 4) return;
    Possessor_Article(E);
    if (E.code_at(1) != "01" || E.mark_at(1) != "  ") return;
    // A name of the dictionary keeps its capital there ("Finland"); a
    // common noun may keep the capital of the sentence's first word ("Cat"),
    // the names are told by the lists and the senses below.
    const Text written = E.slot(1);
    if (written.empty()) return;
    const bool capital = not_lower(first_char(written));
    const Text phrase = capital ? LCase(written) : written;
    // A Finnish compound that English writes as two words ("Bussipys\xE4kki
    // on kaukana": "The bus stop is far away"): its last word is the noun
    // the tests below read; the first one no determiner, number or
    // preposition.
    const std::vector<Text> parts = Split(phrase, " ");
    if (parts.size() > 2 || (parts.size() == 2 && (parts[0].empty() || in_list(parts[0], Modifier_Determiners) ||
                                                   in_list(parts[0], Object_Determiners) ||
                                                   contains(E.Preposition_Columns, " " + parts[0] + " ") ||
                                                   stage::number_word(E, parts[0]))))
        return;
    const Text noun = parts.back();
    for (const char c : phrase)
        if ((c < 'a' || c > 'z') && c != ' ') return;
    // (The compound a countable noun, and the one word of the slot: the
    // Finnish word after it no second word of the phrase, "Uusi fakta"; no
    // essive, "Nuorena" young person, and no adjective in -nen before a noun.)
    // A subject that opens a telling of what happened, in the past, the
    // perfect or an action going on, is one known thing or group:
    // "the", also in the plural and before a mass noun ("Lapset olivat
    // n\xE4lk\xE4isi\xE4": "The children were hungry", "Maito oli kylm\xE4\xE4": "The
    // milk was cold").
    const bool told = Told_Event(E, E.slot(3));
    if (parts.size() == 2 && (!Countable_Singular_Noun(noun) || E.token(2) != " " ||
                              ends_in_list(LCase(E.token(1)), 2, " na n\xE4 ") || ends_with(LCase(E.token(1)), "nen") ||
                              // (A people's adjective keeps its capital and
                              // names a kind: "Russian planes".)
                              ends_in_list(parts[0], 3, " ian ish ese can ") ||
                              !(Lower_In_List(E.token(3), " on oli ei ") || E.code_at(3) == "03")))
        return;
    const Text token = LCase(E.token(1));
    // A final -n is the genitive's, but not in the nominative of the -nen
    // nouns ("Nainen laulaa": "The woman is singing") nor of a headword in
    // -n ("Puhelin soi": "The phone rang"); "ihminen" is man in general.
    if (token == noun || (ends_with(token, "t") && !(told && English_Plural_Noun(noun))) || token == "ihminen") return;
    if (ends_with(token, "n") && !ends_with(token, "nen")) {
        Select_Dictionary_Bucket(E, token);
        if (parts.size() > 1 || Find_Headword_Line(E, token) <= 0) return;
    }
    // A first name, Finnish or English, in its base form or its partitive
    // ("Tomi": "tom", "Tomia").
    const Text stem = Len(token) > 3 && ends_in_list(token, 1, " a \xE4 ") ? Left(token, Len(token) - 1) : token;
    for (const Text& name : {token, stem})
        if (E.Finnish_Male_Names.Has_Lower_Case_Word(name) || E.Finnish_Female_Names.Has_Lower_Case_Word(name)) return;
    if (E.English_Male_Names.Has_Lower_Case_Word(noun) || E.English_Female_Names.Has_Lower_Case_Word(noun)) return;
    // A word whose first sense in the dictionary is a name ("suomi": the
    // name "Finland" before the language): its senses are kept with the
    // slot, each a position and ":" and its class.
    Text senses = E.Slot_Sense_Lists.Get_Or(1, "");
    // (A word of one sense keeps no list with its slot: its headword line
    // in the dictionary gives the class, "brasilia;1D719:2".)
    if (senses.empty()) {
        Select_Dictionary_Bucket(E, token);
        const long at = Find_Headword_Line(E, token);
        Text line;
        if (at > 0 && Bucket_Line_At(E, at, line) && line.find(';') != Text::npos) senses = line.substr(line.find(';') + 1);
    }
    const size_t colon = senses.find(':');
    if (colon != Text::npos && colon + 1 < senses.size() && senses[colon + 1] == '2') return;
    if (!in_list(E.token(2), " ,") && E.token(2) != " " && E.token(2) != ", ") return;
    if (Lower_In_List(E.token(3), " ja tai ")) return;
    const Text next = LCase(Trim(E.slot(3)));
    // The negation verb "ei" before the verb ("Kuningatar ei vastannut":
    // "The queen did not answer").
    const bool negated = LCase(E.token(3)) == "ei" && E.code_at(5) == "03";
    if (!(in_list(stage::head_word(next), Be_After_Subject) || E.code_at(3) == "03" || negated || told ||
          (E.token(2) == ", " && in_list(next, " which who that ")))) return;
    // The family's own names for its members ("\xC4iti maksoi": "Mother
    // paid") take none.
    if (in_list(noun, " mother father grandmother grandfather mom mum dad grandma grandpa granny ")) return;
    if ((Mass_Noun(noun) && !told) || in_list(noun, General_Nouns) ||
        in_list(noun, " summer winter spring autumn fall ") || E.Month_And_Day_Names.Has_Lower_Case_Word(noun))
        return;
    // An English plural ("flowers").
    if (ends_with(noun, "s") && !ends_with(noun, "ss") && !ends_with(noun, "us") && !told) return;
    // A noun of a quality or a state ("kindness", "friendship"); a short
    // word that only ends so is no such noun ("ship", "city"), and the
    // nouns in -ing that English counts take "the" ("The meeting ended").
    for (const char* ending : {"ness", "ity", "ism", "ing", "hood", "ship", "ence", "ance", "dom"})
        if (ends_with(noun, ending) && Len(noun) > Len(ending) + 2 &&
            !(ends_with(noun, "ing") && Countable_Singular_Noun(noun)))
            return;
    // A possessive suffix on the subject ("Veljesi asuu": "Your brother
    // lives"): its pronoun, unless the word is a headword in that form
    // ("lapsi", "vesi").
    const Text possessive = parts.size() == 1 ? Subject_Suffix_Pronoun(E, token) : Text();
    if (!possessive.empty()) {
        E.slot(1) = (capital ? shared::capitalise(possessive) : possessive) + " " + phrase;
        return;
    }
    // A general statement of what a kind is, "X on Y" with a singular
    // countable predicate that "a" or "an" leads and nothing more, speaks of
    // any one of the kind: "a" or "an" ("Kissa on el\xE4in": "A cat is an
    // animal").
    Text article = "the";
    // A noun of a person more often names one known person ("Poika on
    // opiskelija": "The boy is a student").
    // (So too where a relative clause after the predicate tells what the
    // kind does: "Leipuri on ihminen, joka leipoo leip\xE4\xE4": "A baker is a
    // person who bakes bread".)
    const bool defined = closing > 6 && Trim(E.token(6)) == "," && E.Source_Count > 7 &&
                         (begins_with(LCase(E.token(7)), "jo") || in_list(LCase(E.token(7)), " miss\xE4 mihin mist\xE4 "));
    if (((closing == 6 && E.Source_Count == 6) || defined) && E.token(3) == "on" && Trim(E.slot(3)) == "is" &&
        (!in_list(noun, Person_Nouns) || defined)) {
        const Text predicate = Trim(E.slot(5));
        if (begins_with(predicate, "a ") || begins_with(predicate, "an "))
            article = Indefinite_Article(phrase);
    }
    E.slot(1) = (capital ? shared::capitalise(article) : article) + " " + phrase;
}

// The article of a singular noun in slot n that is the whole object of a
// verb ("Ostin auton": "I bought a car"). "the" for a thing known without a
// mention (Known_Things: "Avasin oven": "I opened the door"); "a" or "an"
// otherwise; none for a mass noun, a name, a number, an English plural
// without -s or a phrase led by a determiner, a possessive, a preposition or
// a question word.
void Object_Article(Engine& E, long n, Text& article) {
    article.clear();
    Text s;
    if (!WHEN((s = E.slot(n), true))) return;
    if (s.empty() || not_lower(first_char(s)) || not_lower(first_char(E.Current_Word_As_Written))) return;
    if (No_Noun_Start(E, s) || in_list(Trim(first_word_listed(s)), Object_Determiners)) return;
    if (stage::number_word(E, s)) return;
    const Text l = LCase(s);
    const Text last = last_word_lower(l);
    if (in_list(last, English_Plurals)) return;
    // A mass noun keeps none ("Haluan j\xE4\xE4tel\xF6n": "I want ice cream").
    if (Mass_Noun(last) || in_list(last, " rent homework housework advice information furniture luggage news traffic ")) return;
    if (in_list(last, Known_Things)) {
        article = "the";
        return;
    }
    // Nor does a noun English does not count: a plural in -s, an activity in
    // -ing, a state in -ness ("lopetti tupakoinnin": "stopped smoking",
    // "lopetti juoksemisen": "stopped running").
    if ((ends_with(last, "ing") || ends_with(last, "ness") || English_Plural_Noun(last)) && !Countable_Singular_Noun(last))
        return;
    article = Indefinite_Article(l);
}

static void Article_For_Word_Rule_List(Engine& E, Text word, Text& article) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    // Rule 1.
    article.clear();
    // Rule 2.
    if (E.Previous_Plural_Flag > 0) {
        article = "the";
        return;
    }
    // Rules 3 to 6.
    if (stage::number_word(E, word)) return;
    if (in_list(word, " this that these those about over some any ")) return;
    if (word == "one") return;
    if (all(E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 3)) return;
    // Rules 7 and 8.
    if (WHEN(not_lower(first_char(E.token(j))))) {
        article = " ";
        return;
    }
    if (not_lower(first_char(word))) {
        article = " ";
        return;
    }
    // Rules 9 and 10.
    if (ends_with(word, "ly")) return;
    for (const char* a : {"a ", "an ", "the ", "this ", "that ", "these ", "those "})
        if (begins_with(word, a)) return;
    // Rule 11.
    if (p > 2 && WHEN(in_list(E.slot(p - 2), " but if "))) E.Headword.clear();
    // Rule 12.
    if (E.code_tail("05") && InStr("aeiou", first_char(word)) > 0) {
        article = "an";
        return;
    }
    // Rule 13.
    if (!E.Headword.empty() &&
        WHEN(any(E.token(j) == E.Headword, base_or_partitive(E.token(j), E.Headword)))) {
        article = "the";
        return;
    }
    // Rule 14.
    if (WHEN(any(ends_with(E.token(j), "ta"), ends_with(E.token(j), "t\xE4")))) {
        article = "the";
        return;
    }
    // Rule 15.
    if (contains(word, " and ")) {
        article = "the";
        return;
    }
    // Rule 16 (token(j-2) is read only when two codes stand).
    if (E.code_tail("0301") && WHEN(base_or_partitive(E.token(j - 2), E.Previous_Headword))) {
        article = "the";
        return;
    }
    // Rule 17.
    if (contains(word, " ")) {
        const Text w = " " + LCase(Left(word, stage::blank_at(word)));
        if (contains(E.Number_Words, w)) return;
        if (contains(E.Preposition_Columns, w)) return;
    }
    // Rule 18.
    if (any(contains(E.Article_Given_Nouns, "*" + word + "*"), E.Plural_Flag > 0, E.Dictionary_Class == 2)) return;
    // Rule 19.
    article = Indefinite_Article(word);
    if (in_list(word, " union university universe universal ")) article = "a";
    // Rule 20.
    E.Article_Given_Nouns += word + "*";
}

static void Article_For_Slot_Rule_List(Engine& E, long n, Text& article) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    // Rule 1.
    article.clear();
    Text s;
    if (!WHEN((s = E.slot(n), true))) return;
    // Rules 2 to 5.
    if (s == "cash") return;
    // Rule 3: the last word of the sentence takes no article, save a first
    // mention after "be", "have" or a verb: a predicate or an object
    // ("Tom on opettaja": "Tom is a teacher").
    // The noun is in its base form (a partitive is a quantity or a mass), no
    // plural "are" or "were" stands before it and it is no English plural
    // without -s ("ihmisi\xE4": "people"), and
    // no question word leads the sentence ("Miss\xE4 on kirjasto?": "Where is
    // the library?").
    // A known place after a preposition of place takes "the" there too
    // ("Olin kirjastossa": "I was in the library").
    if (j + 2 > E.Source_Count && !not_lower(first_char(s)) && !not_lower(first_char(E.Current_Word_As_Written)) &&
        Known_Place(E, s)) {
        article = "the";
        return;
    }
    if (j + 2 > E.Source_Count &&
        !(E.First_Mention > 0 && After_Be_Have_Or_Verb(E) && E.Current_Word_As_Written == E.Headword &&
          !(p > 1 && contains(" where what who which whose when how why ", first_word_listed(E.slot(1)))) &&
          !(p > 2 && in_list(E.slot(p - 2), " are were ")) && !in_list(LCase(s), English_Plurals)))
        return;
    // Rule 3a: no article before a word that is no noun: a phrase that
    // begins with a preposition, a number word or a question word
    // ("yll\xE4tt\xE4en": "out of the blue", "mist\xE4": "where from").
    if (No_Noun_Start(E, s)) return;
    if (not_lower(first_char(s))) return;
    if (not_lower(first_char(E.Current_Word_As_Written))) return;
    // Rule 6: first mention. (A mass noun alone in its slot takes no "a":
    // "jousiammuntaa", "archery".)
    if (E.First_Mention > 0) {
        const Text l = LCase(s);
        if (Mass_Noun(l)) return;
        // (So too a mass noun after its modifiers: "kauhea k\xE4siala",
        // "terrible handwriting"; "a cup of coffee" keeps its "a".)
        if (contains(l, " ") && !contains(l, " of ") && Mass_Noun(last_word_lower(l))) return;
        article = Indefinite_Article(l);
        return;
    }
    // Rules 7 and 8.
    if (E.Plural_Flag > 0 || E.Headword == E.Current_Word_As_Written) {
        article = "the";
        return;
    }
    // Rules 9 to 12.
    if (all(n == p - 2, E.Previous_Word_Class == 2)) return;
    if (E.Pending_Word == "as") return;
    if (E.code_tail("03") && WHEN(contains(E.slot(p - 2), " "))) return;
    if (begins_with(s, "the ") || begins_with(s, "as ")) return;
    // Rules 13 and 14.
    if (n == p && base_or_partitive(E.Current_Word_As_Written, E.Headword)) {
        article = "the";
        return;
    }
    if (all(n == p, E.Dictionary_Class == 2)) return;
    // Rule 15.
    if (E.code_tail("03") && E.Previous_Verb_Form_Code > 0) {
        if (WHEN(any(begins_with(E.slot(p - 2), "was "), begins_with(E.slot(p - 2), "were ")))) return;
        if (WHEN(passive_participle(E.token(j - 2)))) return;
    }
    // Rule 16.
    if (n > 2 && WHEN(passive_participle(E.token(n)))) return;
    // Rule 17: the noun pair.
    Merge_Noun_Pair(E);
    DO(s = E.slot(n));
    // Rules 18 to 22.
    if (stage::number_word(E, s)) return;
    if (Len(E.Headword) >= 3 && in_list(Right(E.Headword, 3), " uus yys ")) {
        article = "the";
        return;
    }
    if (WHEN(any(contains(E.slot(p), " or "), contains(E.slot(p), " and ")))) {
        article = "the";
        return;
    }
    if (begins_with(s, "eu") || (begins_with(s, "uni") && Indefinite_Article(s) == "a")) {
        article = "a";
        return;
    }
    if (n == p && WHEN(not_lower(first_char(E.token(E.Source_Index))))) return;
    // Rule 23.
    article = Indefinite_Article(s);
    if (begins_with(s, "honour")) article = "an";
    if (begins_with(s, "euro")) article = "a";
    if (stage::in_list_lower(s, U_Words)) article = "a";
}

// A fault that no statement of the rules takes ends the procedure.
void Article_For_Word(Engine& E, Text word, Text& article) { DO(Article_For_Word_Rule_List(E, word, article)); }

// Modifiers that pick one thing out of its kind, by place, order or state
// ("vasemmalle": "to the left", "aktiiviseen tasoon": "to the active
// layer", "seuraavana p\xE4iv\xE4n\xE4": "the next day"): "the", never "a".
constexpr Literal_Words Modifiers_Of_The =
    " left right current active original next previous following top bottom upper lower main default selected "
    "same whole entire opposite only ";

void Article_For_Slot(Engine& E, long n, Text& article) {
    DO(Article_For_Slot_Rule_List(E, n, article));
    // (As a modifier: of the current modifier, or before a noun in the slot;
    // a noun alone keeps its "a": "oikeus", "a right".)
    if ((article == "a" || article == "an") && E.Output_Slots.Has(n) &&
        (E.Word_Class == 5 || stage::blank_at(E.slot(n)) > 0) &&
        in_list(Trim(first_word_listed(E.slot(n))), Modifiers_Of_The))
        article = "the";
}

namespace {

// The cases of "se" and "ne" and the endings that a noun of the same case
// after them has ("sen": a genitive in -n, "siin\xE4": an inessive); an empty
// ending is the nominative's.
struct Se_Ne_Case {
    const char* form;
    const char* endings;  // the last letters of the noun, " " around each
    bool plural;
};
constexpr Se_Ne_Case Se_Ne_Cases[] = {
    {"se", "", false},
    {"sen", " n ", false},
    {"sit\xE4", " a \xE4 ", false},
    {"siin\xE4", " ssa ss\xE4 ", false},
    {"siit\xE4", " sta st\xE4 ", false},
    {"siihen", " n ", false},
    {"sill\xE4", " lla ll\xE4 ", false},
    {"silt\xE4", " lta lt\xE4 ", false},
    {"sille", " lle ", false},
    {"ne", " t ", true},
    {"niiden", " en ", true},
    {"niitten", " en ", true},
    {"niit\xE4", " a \xE4 ", true},
    {"niiss\xE4", " ssa ss\xE4 ", true},
    {"niist\xE4", " sta st\xE4 ", true},
    {"niihin", " n ", true},
    {"niill\xE4", " lla ll\xE4 ", true},
    {"niilt\xE4", " lta lt\xE4 ", true},
    {"niille", " lle ", true},
};

// The endings of the local cases and the translative, which a nominative
// of more than five letters seldom has ("kissa", "villa" have them).
constexpr const char* Case_Endings_Not_Nominative = " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ksi ";

// The Finnish noun `w` is in the case whose endings are listed (empty: the
// nominative singular).
bool Agrees_With(const Text& w, const Se_Ne_Case& c) {
    if (Len(w) < 3 || capitalised(w)) return false;
    for (const char ch : w)
        if (ch == ' ' || ch == '-' || (ch >= '0' && ch <= '9')) return false;
    const Text endings(c.endings);
    if (endings.empty()) {
        if (ends_with(w, "t") || (Len(w) > 5 && ends_in_list(w, 3, Case_Endings_Not_Nominative)) ||
            ends_in_list(w, 2, " ta t\xE4 "))
            return false;
        return !ends_with(w, "n") || ends_with(w, "nen") || ends_with(w, "in");
    }
    for (const Text& e : Split(Trim(endings), " "))
        if (!e.empty() && ends_with(w, e)) return true;
    return false;
}

// The English plural of a countable noun.
Text English_Plural_Of(const Text& noun) {
    static constexpr const char* Irregular[][2] = {
        {"man", "men"},     {"woman", "women"}, {"child", "children"}, {"foot", "feet"},   {"tooth", "teeth"},
        {"mouse", "mice"},  {"person", "people"}, {"knife", "knives"}, {"wife", "wives"}, {"leaf", "leaves"},
        {"life", "lives"},  {"shelf", "shelves"}, {"wolf", "wolves"},  {"half", "halves"}, {"thief", "thieves"}};
    for (const auto& row : Irregular)
        if (noun == row[0]) return row[1];
    const long n = Len(noun);
    if (ends_with(noun, "y") && n > 1 && !in_list(Mid(noun, n - 1, 1), " a e i o u ")) return Left(noun, n - 1) + "ies";
    for (const char* e : {"s", "sh", "ch", "x", "z"})
        if (ends_with(noun, e)) return noun + "es";
    return noun + "s";
}

}  // namespace

void Demonstrative_Before_Noun(Engine& E, long closing) {
    // The Finnish: each case of "se", "ne" right before a word of its case;
    // whether "tuo" or "nuo" stands before a word.
    std::vector<bool> plurals;
    bool that = false, possessor = false;
    for (long j = 1; j + 2 <= E.Source_Count; j += 2) {
        // (Every word looked for opens with "s", "n", "t" or "h".)
        if (E.token(j).empty() || std::string_view("sntSNThH").find(E.token(j)[0]) == std::string_view::npos) continue;
        const Text t = LCase(E.token(j));
        if (in_list(t, " heid\xE4n h\xE4nen ")) possessor = true;
        if (E.token(j + 1) != " ") continue;
        if (in_list(t, " tuo nuo ")) that = true;
        // "Onko se rikos?": the pronoun is the subject, the noun its
        // predicate.
        if (j > 2 && Lower_In_List(E.token(j - 2), " onko oliko olisiko ovatko olivatko eik\xF6 eiv\xE4tk\xF6 ")) continue;
        // (The first letters compared first: most forms differ there.)
        for (const auto& c : Se_Ne_Cases)
            if (t[0] == c.form[0] && t == c.form && Agrees_With(E.token(j + 2), c)) {
                const Text noun = LCase(E.token(j + 2));
                if (!(c.plural && (ends_in_list(noun, 3, " nsa ns\xE4 ")))) plurals.push_back(c.plural);
            }
    }
    if (plurals.empty() && !that) return;
    size_t next_match = 0;
    // The words from `from` on are a noun phrase: small letters, no
    // determiner or preposition first.
    const auto noun_words = [&E](const std::vector<Text>& words, size_t from) {
        if (from >= words.size() || in_list(words[from], Object_Determiners) ||
            No_Noun_Start(E, words[from] + (from + 1 < words.size() ? " x" : "")))
            return false;
        for (size_t i = from; i < words.size(); ++i) {
            if (words[i].empty()) return false;
            for (const char ch : words[i])
                if (ch < 'a' || ch > 'z') return false;
        }
        return true;
    };
    // The pronoun `words[at]` made "the", the last word in the plural for
    // "ne".
    const auto determiner = [&](std::vector<Text>& words, size_t at, bool plural) {
        words[at] = at == 0 && not_lower(first_char(words[at])) ? "The" : "the";
        if (plural && Countable_Singular_Noun(words.back())) words.back() = English_Plural_Of(words.back());
    };
    const auto joined = [](const std::vector<Text>& words) {
        Text out;
        for (const Text& w : words) out += (out.empty() ? "" : " ") + w;
        return out;
    };
    for (long k = 1; k < closing; k += 2) {
        std::vector<Text> words = Split(Trim(E.slot(k)), " ");
        if (words.empty()) continue;
        const Text last = LCase(words.back());
        // "Tuo mies": "that" + "the man".
        if (that && in_list(last, " that those ") && k + 2 < closing && E.slot(k + 1) == " ") {
            std::vector<Text> noun = Split(Trim(E.slot(k + 2)), " ");
            if (noun.size() > 1 && in_list(noun[0], " the a an ") && noun_words(noun, 1)) {
                noun.erase(noun.begin());
                E.slot(k + 2) = joined(noun);
            }
            continue;
        }
        if (next_match >= plurals.size()) continue;
        const bool plural = plurals[next_match];
        const Text pronouns = plural ? " they them their " : " it its ";
        // The pronoun and its noun in one slot ("to it shop", "their shoes").
        if (E.code_at(k) == "01" && !(plural && possessor)) {
            size_t at = 0;
            while (at + 1 < words.size() && !in_list(LCase(words[at]), pronouns)) ++at;
            if (at + 1 < words.size() && noun_words(words, at + 1)) {
                determiner(words, at, plural);
                E.slot(k) = joined(words);
                ++next_match;
                continue;
            }
        }
        // The pronoun last in its slot, the noun in the next ("i read it"
        // " book").
        if (!in_list(last, pronouns) || k + 2 >= closing || Trim(E.slot(k + 1)) != "" || E.code_at(k + 2) != "01") continue;
        if (plural && possessor && last == "their") continue;
        std::vector<Text> noun = Split(Trim(E.slot(k + 2)), " ");
        if (!noun_words(noun, 0)) continue;
        determiner(words, words.size() - 1, false);
        if (plural && Countable_Singular_Noun(noun.back())) noun.back() = English_Plural_Of(noun.back());
        E.slot(k) = joined(words);
        E.slot(k + 2) = (begins_with(E.slot(k + 2), " ") ? " " : "") + joined(noun);
        ++next_match;
    }
}

// "oma" of the possessed noun is the owner's "own": "X:lla on oma Y" is "X
// has his (her, my, ...) own Y" ("H\xE4nell\xE4 on oma huone": "He has his own
// room", "Onko sinulla oma auto?": "Do you have your own car?"), not "an
// own". The owner is the word before "has", "have" or "had".
static void Own_Of_Owner(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        const std::string_view slot = E.slot(k);
        size_t own = 0;
        if (slot.substr(0, 7) == "an own ") own = 3;
        else if (slot.substr(0, 4) != "own ") continue;
        const std::vector<Text> before = Split(LCase(Trim(E.slot(k - 2))), " ");
        if (before.size() < 2 || !in_list(before.back(), " has have had hasn't haven't hadn't ")) continue;
        // ("I do not have": the owner before the negation and "do".)
        size_t o = before.size() - 1;
        while (o > 0 && in_list(before[o - 1], " do does did not never ")) --o;
        if (o == 0) continue;
        const Text owner = before[o - 1];
        static constexpr const char* Owners[][2] = {{"i", "my"},   {"you", "your"}, {"he", "his"}, {"she", "her"},
                                                    {"we", "our"}, {"they", "their"}, {"it", "its"}};
        Text possessive;
        for (const auto& o : Owners)
            if (owner == o[0]) possessive = o[1];
        if (possessive.empty()) {
            const bool male = E.English_Male_Names.Has_Lower_Case_Word(owner) || E.Finnish_Male_Names.Has_Lower_Case_Word(owner);
            const bool female =
                E.English_Female_Names.Has_Lower_Case_Word(owner) || E.Finnish_Female_Names.Has_Lower_Case_Word(owner);
            if (male == female) continue;
            possessive = male ? "his" : "her";
        }
        E.slot(k) = possessive + " " + Text(slot.substr(own));
    }
}

// "a X and Y" of two singular countable nouns that "ja" or "tai" joined:
// each its own "a" or "an" ("Minulla on koira ja kissa": "I have a dog and a
// cat", "kissa tai koira": "a cat or a dog"). The slot and the Finnish stand
// one for one: the first noun's token, the joiner, the second noun.
// The words of the clause across its slots, each with its slot; a comma
// between slots is a word of its own.
struct Slot_Word {
    long slot;
    Text word;
};

// A singular noun after "a" or "an", with a modifier or none, then "and",
// "or" or a comma and another noun phrase of as many words that no
// determiner leads: "a" or "an" before that one too ("H\xE4n oli hyv\xE4
// opettaja ja hyv\xE4 is\xE4": "He was a good teacher and a good father",
// "N\xE4in kissan, koiran ja hevosen": "I saw a cat, a dog and a horse").
static void Article_Of_Each_Conjunct(Engine& E, long closing) {
    // (A clause with no "a" or "an" in its slots, read in place, is turned
    // away before they are split.)
    bool indefinite = false;
    for (long k = 1; k < closing && !indefinite; k += 2) {
        const std::string_view raw = E.slot(k);
        indefinite = begins_with(raw, "a ") || begins_with(raw, "an ") || raw.find(" a ") != std::string_view::npos ||
                     raw.find(" an ") != std::string_view::npos;
    }
    if (!indefinite) return;
    std::vector<Slot_Word> words;
    for (long k = 1; k < closing; k += 2) {
        for (const Text& w : Split(Trim(E.slot(k)), " "))
            if (!w.empty()) words.push_back({k, w});
        if (Trim(E.slot(k + 1)) == ",") words.push_back({k + 1, ","});
    }
    const auto plain = [&](const Text& w) {
        return Phrase_Word_In_Lower_Case(w, false) && !in_list(w, Object_Determiners) && !in_list(w, Modifier_Determiners) &&
               !stage::number_word(E, w) && !contains(E.Preposition_Columns, " " + w + " ");
    };
    std::vector<std::pair<long, Text>> inserts;  // before which word, what
    for (size_t a = 0; a < words.size(); ++a) {
        if (!in_list(words[a].word, " a an ")) continue;
        // The first conjunct: one or two plain words, the last a noun.
        for (size_t n = 1; n <= 2; ++n) {
            const size_t joint = a + n + 1;
            if (joint >= words.size()) break;
            bool first_plain = true;
            for (size_t q = a + 1; q < joint; ++q) first_plain = first_plain && plain(words[q].word);
            if (!first_plain || !Countable_Singular_Noun(words[joint - 1].word) ||
                !in_list(words[joint].word, " and or , "))
                continue;
            // The next conjuncts, each as long, up to the list's end.
            size_t at = joint;
            while (at < words.size() && in_list(words[at].word, " and or , ")) {
                const size_t end = at + n + 1;
                if (end > words.size()) break;
                bool second_plain = true;
                for (size_t q = at + 1; q < end; ++q) second_plain = second_plain && plain(words[q].word);
                const Text after = end < words.size() ? words[end].word : Text();
                if (!second_plain || !Countable_Singular_Noun(words[end - 1].word) || in_list(words[end - 1].word, Known_Things) ||
                    !(after.empty() || in_list(after, " and or , who which that ") ||
                      contains(E.Preposition_Columns, " " + after + " ")))
                    break;
                inserts.push_back({static_cast<long>(at + 1), Indefinite_Article(words[at + 1].word)});
                at = end;
            }
            break;
        }
    }
    if (inserts.empty()) return;
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
        words.insert(words.begin() + it->first, {words[static_cast<size_t>(it->first)].slot, it->second});
    for (long k = 1; k < closing; k += 2) {
        Text joined;
        bool any = false;
        for (const Slot_Word& w : words)
            if (w.slot == k) {
                joined += (any ? " " : "") + w.word;
                any = true;
            }
        if (any) E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + joined;
    }
}

static void Article_Of_Each_Of_Pair(Engine& E, long closing) {
    // (First, in place: a slot that holds " and " or " or ".)
    bool joined = false;
    for (long k = 1; k < closing && !joined; k += 2) {
        const std::string_view slot = E.slot(k);
        joined = slot.size() > 8 && (slot.find(" and ") != std::string_view::npos || slot.find(" or ") != std::string_view::npos);
        // (Or a slot that a conjunction closes or opens: "a good student
        // and", "good athlete".)
        joined = joined || ends_with(slot, " and") || ends_with(slot, " or") || begins_with(slot, "and ") ||
                 begins_with(slot, "or ");
    }
    if (!joined || !E.Source_Sentences.Has(E.Sentence_Index)) return;
    {
        // (A sentence with no "ja", "tai" or "vai" is turned away before it
        // is split.)
        const std::string_view sentence = E.Source_Sentences[E.Sentence_Index];
        bool conjunction = false;
        for (const char* c : {" ja ", " tai ", " vai "})
            conjunction = conjunction || sentence.find(c) != std::string_view::npos;
        if (!conjunction) return;
    }
    // The Finnish pair as written (the stages may have moved the tokens): the
    // second noun in the singular, in the case of the first.
    std::vector<Text> finnish;
    for (Text word : Split(E.Source_Sentences[E.Sentence_Index], " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (!word.empty()) finnish.push_back(word);
    }
    bool pair = false;
    for (size_t i = 1; i + 1 < finnish.size() && !pair; ++i) {
        if (!Lower_In_List(finnish[i], " ja tai vai ")) continue;
        const Text first = LCase(finnish[i - 1]), second = LCase(finnish[i + 1]);
        if (capitalised(finnish[i + 1]) || ends_with(second, "t") || ends_in_list(second, 2, " ja j\xE4 ta t\xE4 ") ||
            ends_in_list(first, 2, " ta t\xE4 ") || ends_in_list(second, 2, " aa \xE4\xE4 ") ||
            ends_in_list(second, 3, " ita it\xE4 "))
            continue;
        pair = ends_with(first, "n") == ends_with(second, "n");
    }
    if (!pair) return;
    for (long k = 1; k < closing; k += 2) {
        std::vector<Text> words = Split(Trim(E.slot(k)), " ");
        // (A doubled article "an a" the later rules make one.)
        size_t at = 0;
        while (at + 1 < words.size() && in_list(words[at], " a an ") && in_list(words[at + 1], " a an ")) ++at;
        if (words.size() - at != 4 || !in_list(words[at], " a an ") || !in_list(words[at + 2], " and or ")) continue;
        const Text& x = words[at + 1];
        const Text& y = words[at + 3];
        if (!Countable_Singular_Noun(x) || !Countable_Singular_Noun(y) || in_list(y, Known_Things)) continue;
        bool finnish_word = false;
        for (const Text& f : finnish) finnish_word = finnish_word || LCase(f) == y;
        if (finnish_word) continue;
        words.insert(words.begin() + static_cast<long>(at) + 3, Indefinite_Article(y));
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + Join(words, " ");
    }
    Article_Of_Each_Conjunct(E, closing);
}

// Words whose preposition takes a thing in general, as a kind: a mass noun,
// an abstract one or a plural after them takes no "the" ("Olen kiinnostunut
// taiteesta": "I am interested in art", "Veljeni on ollut aina allerginen
// kissoille": "My brother has always been allergic to cats", "Me
// keskustelimme rauhasta": "We talked about peace", "Sormus on tehty
// kullasta": "The ring is made of gold"). A thing known from the situation
// keeps it ("It depends on the weather"), as does a countable singular
// ("interested in the book").
constexpr Literal_Words Heads_Of_A_Kind =
    " interested proud dependent addicted allergic afraid fond made consists consist consisted "
    "listen listens listened listening talk talks talked talking speak speaks spoke speaking spoken dream dreams "
    "dreamed dreaming know knows knew died die dies dying full ";
constexpr Literal_Words Heads_Of_Plural_Kinds =
    " interested dependent addicted allergic afraid fond made consists consist consisted full ";
constexpr Literal_Words Abstract_Kinds =
    " music love history art science nature politics religion money peace poverty cancer death life happiness "
    "health literature poetry food sport ";
constexpr Literal_Words Governed_Prepositions = " in of on to about from ";

static void Kind_After_Governed_Preposition(Engine& E, long closing) {
    for (long k = 3; k < closing && k <= E.Source_Count; k += 2) {
        // (A slot of three words whose second is "the", read in place, is
        // the only one looked at.)
        const std::string_view slot = E.slot(k);
        const size_t the = slot.find(" the ");
        if (the == std::string_view::npos || the == 0 || the > 6 || slot.find(' ', the + 5) != std::string_view::npos) continue;
        const std::vector<Text> words = Split(Trim(slot), " ");
        if (words.size() != 3 || words[1] != "the" || !in_list(words[0], Governed_Prepositions)) continue;
        if (E.slot(k - 1) != " ") continue;
        const Text head = last_word_lower(LCase(Trim(E.slot(k - 2))));
        if (!in_list(head, Heads_Of_A_Kind)) continue;
        const Text& noun = words[2];
        // The Finnish word in a local case, with no possessive suffix: the
        // slot's own token, or the next one where a word before it joined
        // the slot of its head ("tosi kiinnostunut").
        auto local_case = [](const Text& f) {
            return ends_in_list(f, 3, " sta st\xE4 lle lla ll\xE4 ssa ss\xE4 lta lt\xE4 ") ||
                   ends_in_list(f, 2, " an \xE4n en in on un yn \xF6n ");
        };
        Text finnish = LCase(E.token(k));
        if (!local_case(finnish) && k + 2 <= E.Source_Count) finnish = LCase(E.token(k + 2));
        if (!local_case(finnish)) continue;
        if (ends_in_list(finnish, 5, " stani st\xE4ni stasi st\xE4si lleni llesi ") ||
            ends_in_list(finnish, 4, " staan st\xE4\xE4n lleen ") || ends_in_list(finnish, 3, " nsa ns\xE4 mme nne "))
            continue;
        // (A plural after a verb of talking or knowing is often the ones
        // known: "puhui lapsista" talked about the children.)
        const bool plural = ends_with(noun, "s") && !ends_with(noun, "ss") && in_list(head, Heads_Of_Plural_Kinds) &&
                            ends_in_list(finnish, 4, " ista ist\xE4 ille ilta ilt\xE4 illa ill\xE4 issa iss\xE4 ihin ");
        if (!plural && !Mass_Noun(noun) && !in_list(noun, Abstract_Kinds)) continue;
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + words[0] + " " + noun;
    }
}

// Names that English says with "the" ("the United States", "the Nile").
constexpr const char* Names_With_The[] = {
    "United States", "United Kingdom", "Netherlands", "Philippines", "Middle East", "Far East", "Milky Way",
    "Nile", "Amazon", "Alps", "Himalayas", "Sahara", "Baltic Sea", "Mediterranean", "Atlantic", "Pacific",
    "Caribbean", "Arctic", "Antarctic", "Soviet Union", "European Union", "Vatican", "Czech Republic", "Bahamas",
    "Thames", "Danube", "Rhine", "Red Sea", "Black Sea", "Dead Sea", "North Pole", "South Pole", "Panama Canal",
};

// A name, one word of a capital and lower case letters, that a source word
// written with its capital inside the sentence gives ("Japania": "Japan",
// "Italian": "Italy"): a name of a place or a thing that takes no "the",
// unless English gives it one.
static bool Name_Written_In_Source(const Engine& E, long k, const Text& after) {
    for (const char* name : Names_With_The)
        if (begins_with(after, name)) return false;
    const long blank = stage::blank_at(after);
    const Text name = LCase(blank > 0 ? Left(after, blank - 1) : after);
    if (Len(name) < 4) return false;
    // (The source word of the slot, where the slots still stand one for one
    // with the words, or a word that opens as the name does.)
    const auto name_like = [](std::string_view token) {
        return token.size() > 3 && token[0] >= 'A' && token[0] <= 'Z' && token[1] >= 'a' && token[1] <= 'z' &&
               token.find('-') == std::string_view::npos;
    };
    if (k > 1 && k <= E.Source_Count && name_like(stage::tok_or(E, k))) return true;
    for (long t = 3; t <= E.Source_Count; t += 2) {
        const std::string_view token = stage::tok_or(E, t);
        // (A compound with a name before a hyphen, "Facebook-tilins\xE4", is
        // a thing of its own that the name names.)
        if (token.size() > 3 && token[0] >= 'A' && token[0] <= 'Z' && token[1] >= 'a' && token[1] <= 'z' &&
            token.find('-') == std::string_view::npos &&
            LCase(Text(token.substr(0, 3))) == Left(name, 3))
            return true;
    }
    return false;
}

// A name of the list above without its "the": "the" before it ("Menen
// Yhdysvaltoihin": "I go to the United States").
static void The_Before_Name(Engine& E, long closing) {
    for (long k = 1; k < closing; k += 2) {
        // (A slot with none of the names at the start of a word, read in
        // place, is passed over before it is copied.)
        const std::string_view raw = E.slot(k);
        bool may = false;
        for (size_t i = 0; i < raw.size() && !may; ++i) {
            if (raw[i] < 'A' || raw[i] > 'Z' || (i > 0 && raw[i - 1] != ' ')) continue;
            // (The names open with one of these letters.)
            if (std::strchr("ABCDEFHMNPRSTUV", raw[i]) == nullptr) continue;
            for (const char* name : Names_With_The)
                if (name[0] == raw[i] && raw.compare(i, std::strlen(name), name) == 0) may = true;
        }
        if (!may) continue;
        for (const char* name : Names_With_The) {
            const Text slot = E.slot(k);
            const long at = InStr(slot, name);
            if (at <= 0 || (at > 1 && Mid(slot, at - 1, 1) != " ")) continue;
            const Text before = Left(slot, at - 1);
            // (A name of several words from the look-up has each word's
            // capital, its "the" too: "in The United States".)
            if (ends_with(before, " The ")) E.slot(k) = Left(before, Len(before) - 4) + "the " + Mid(slot, at);
            if (ends_with(LCase(before), "the ") || ends_with(before, "'s ")) break;
            const Text end = Mid(slot, at + Len(Text(name)), 1);
            if (!end.empty() && end != " " && end != "'") continue;
            // (At the sentence's start after nothing, or after a word of
            // the slot before: "the" in the case of its place.)
            if (at == 1 && k > 1 && LCase(Trim(E.slot(k - 2))) == "the") break;
            E.slot(k) = before + (at == 1 && k == 1 ? "The " : "the ") + Mid(slot, at);
            break;
        }
    }
}

// Words that pick one out of all by its order or its degree: "the" before
// them ("Olit ensimm\xE4inen tytt\xF6": "You were the first girl", "Valmistaudu
// pahimpaan": "Prepare for the worst").
constexpr Literal_Words Order_And_Superlative_Words =
    " first second third fourth fifth last only best worst biggest largest smallest highest lowest oldest youngest "
    "tallest shortest longest fastest slowest nicest finest greatest richest poorest strongest weakest hardest "
    "easiest happiest saddest prettiest ugliest coldest hottest warmest darkest brightest closest nearest cheapest "
    "deepest widest heaviest latest earliest safest loudest quietest cleverest wisest bravest ";
// The words before one, which leave room for "the": a form of "be", a
// preposition that takes a noun, or nothing.
constexpr Literal_Words Before_The_Superlative =
    " is was are were am be been to for in on of from with about into than ";
// Time words after "last": "last week" takes none.
constexpr Literal_Words Times_After_Last =
    " week month year night summer winter spring autumn fall time weekend monday tuesday wednesday thursday friday "
    "saturday sunday morning evening christmas easter midsummer ";

// Whether a slot may hold a word of the list: the word's letters, looked
// for in place.
// (Each word of the list ends in "rst", "ast", "est", "ond", "ird", "rth",
// "fth" or "nly": the slot's word ends, in one pass, in either case.)
static bool May_Hold_Order_Word(std::string_view s) {
    for (size_t i = 2; i < s.size(); ++i) {
        if (i + 1 < s.size() && s[i + 1] != ' ') continue;
        const char a = static_cast<char>(s[i - 2] | 0x20), b = static_cast<char>(s[i - 1] | 0x20),
                   c = static_cast<char>(s[i] | 0x20);
        if ((c == 't' && b == 's' && (a == 'r' || a == 'a' || a == 'e')) || (c == 'd' && b == 'n' && a == 'o') ||
            (c == 'd' && b == 'r' && a == 'i') || (c == 'h' && b == 't' && (a == 'r' || a == 'f')) ||
            (c == 'y' && b == 'l' && a == 'n'))
            return true;
    }
    return false;
}

static void The_Before_Superlative(Engine& E, long closing) {
    bool any = false;
    for (long k = 1; k < closing && !any; k += 2) any = May_Hold_Order_Word(E.slot(k));
    if (!any) return;
    Text before;    // the last word before the current one, lower case
    Text before_2;  // the word before that
    for (long k = 1; k < closing; k += 2) {
        const Text slot = E.slot(k);
        if (slot.empty()) continue;
        // (A slot with no word of the list gives only its last two words
        // to the next: they are read in place.)
        if (!May_Hold_Order_Word(slot)) {
            const std::string_view t = Trim_View(slot);
            const size_t b = t.rfind(' ');
            const std::string_view last = b == std::string_view::npos ? t : t.substr(b + 1);
            if (b == std::string_view::npos) {
                before_2 = before;
            } else {
                const std::string_view head = t.substr(0, b);
                const size_t b2 = head.rfind(' ');
                before_2 = LCase(b2 == std::string_view::npos ? head : head.substr(b2 + 1));
            }
            before = LCase(last);
            if (!Trim(E.slot(k + 1)).empty()) before.clear();
            continue;
        }
        std::vector<Text> words = Split(slot, " ");
        bool changed = false;
        for (size_t i = 0; i < words.size(); ++i) {
            const Text w = words[i];
            if (w.empty()) continue;
            const Text l = LCase(w);
            if (!stage::in_words(l, Order_And_Superlative_Words)) {
                before_2 = before;
                before = l;
                continue;
            }
            // (The next word: in this slot, or the first of the next one.)
            Text next;
            if (i + 1 < words.size()) next = LCase(words[i + 1]);
            else if (k + 2 < closing) next = LCase(stage::head_word(Trim(E.slot(k + 2))));
            const bool start = k == 1 && i == 0;
            const bool room = in_list(before, Before_The_Superlative) ||
                              (in_list(before, Adverbs_Before_Article) && in_list(before_2, " is was are were am ")) ||
                              (start && !next.empty() && Trim(E.slot(k + 1)) != "," &&
                               Phrase_Word_In_Lower_Case(next, false) && !in_list(next, " i you he she it we they of ")) ||
                              // (An "a" of the rules before it in its slot:
                              // "in a last house".)
                              (i > 0 && in_list(before, " a an ") && in_list(before_2, Before_The_Superlative));
            // ("only" is as often the adverb of "vain", "can be only
            // friends": the one alone only before a relative or "one";
            // "to last" is a verb; a possessive after the word leads a
            // phrase of its own.)
            if (room && in_list(l, Order_And_Superlative_Words) && !(l == "last" && in_list(next, Times_After_Last)) &&
                !(l == "only" && !next.empty() && !in_list(next, " which who that whom one ")) &&
                !(l == "last" && before == "to") && !in_list(next, " my your his her its our their this that these those ") &&
                !(in_list(before, " to for from with ") && next.empty() && k + 2 >= closing && l != "worst" && l != "best")) {
                if (i > 0 && in_list(before, " a an ")) words[i - 1] = "the";
                else words[i] = (start ? Text("The ") : Text("the ")) + (start ? l : w);
                changed = true;
            }
            before_2 = before;
            before = l;
        }
        if (changed) {
            Text joined;
            for (size_t i = 0; i < words.size(); ++i) joined += (i > 0 ? " " : "") + words[i];
            E.slot(k) = joined;
        }
        if (!Trim(E.slot(k + 1)).empty()) before.clear();
    }
}

// A thing known without a mention (Known_Things) alone in its slot right
// after the verb is its object, wherever it stands in the clause: "the"
// ("J\xE4tin oven auki": "I left the door open", "H\xE4lyt\xE4 poliisi!": "Alarm
// the police!"); what one watches or listens to keeps none ("watch
// television").
static void Known_Thing_Object(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        const std::string_view raw = Trim_View(E.slot(k));
        if (raw.empty() || raw[0] < 'a' || raw[0] > 'z' || !stage::in_words(raw, Known_Things)) continue;
        const Text noun(raw);
        if (Trim(E.slot(k - 1)) != "") continue;
        // (The verb, or the person it gives to after the verb: "told me the
        // truth".)
        long v = k - 2;
        if (v > 2 && in_list(LCase(Trim(E.slot(v))), " me him her us them you ") && Trim(E.slot(v - 1)) == "") v -= 2;
        if (E.code_at(v) != "03") continue;
        const Text verb = LCase(Trim(E.slot(v)));
        const Text last = Mid(verb, InStrRev(verb, " ") + 1);
        if (in_list(last, " watch watches watched watching listen listens listened listening is are was were be been am "))
            continue;
        E.slot(k) = "the " + noun;
    }
}

// States one lives in and illnesses one suffers from, which a local case
// names as a thing in general ("asui k\xF6yhyydess\xE4": "lived in poverty",
// "k\xE4rsii sy\xF6v\xE4st\xE4": "suffers from cancer"), and what one takes
// with a drink or a dish ("teet\xE4 sokerin kanssa": "tea with sugar"): no "the"
// after the case's preposition.
constexpr Literal_Words States_In_General =
    " peace poverty silence darkness debt prison jail love luxury misery comfort secret private public "
    "cancer flu influenza tuberculosis pneumonia malaria diabetes asthma measles depression fever allergy ";
constexpr Literal_Words Taken_With =
    " milk sugar cream honey salt pepper butter cheese ice lemon ketchup mustard mayonnaise jam ";

static void General_After_Case_Preposition(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        if (std::string_view(E.slot(k)).find(" the ") == std::string_view::npos) continue;
        const Text slot = E.slot(k);
        const long the = InStr(slot, " the ");
        if (the <= 1) continue;
        const Text preposition = Left(slot, the - 1);
        const Text noun = Mid(slot, the + 5);
        if (contains(noun, " ") || !Phrase_Word_In_Lower_Case(noun, false)) continue;
        if ((in_list(preposition, " in from with ") && in_list(noun, States_In_General)) ||
            (preposition == "with" && in_list(noun, Taken_With)))
            E.slot(k) = preposition + " " + noun;
    }
}

// One unit of time with no number: "a" or "an" before it, after the
// preposition of its case ("viikossa": "in a week") and as a length of time
// in the accusative ("Olin siell\xE4 tunnin": "I was there for an hour", "for"
// after "be").
static void One_Unit_Of_Time(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        // (The slot's last word, read in place, first.)
        const std::string_view raw = Trim_View(E.slot(k));
        const size_t blank = raw.rfind(' ');
        const std::string_view last = blank == std::string_view::npos ? raw : raw.substr(blank + 1);
        if (last.size() < 3 || last.size() > 6 || !stage::in_words(last, Units_Of_Time)) continue;
        const Text slot = Trim(E.slot(k));
        const Text head = LCase(stage::head_word(slot));
        const Text unit(last);
        bool be = false;
        for (long b = 1; b < k && !be; b += 2) {
            const Text earlier = LCase(Trim(E.slot(b)));
            be = in_list(stage::head_word(earlier), " am is are was were be been ") ||
                 in_list(Mid(earlier, InStrRev(earlier, " ") + 1), " am is are was were be been ");
        }
        // ("second" is as often the ordinal: "a second chance".)
        if (unit == "second" || Trim(E.slot(k - 1)) != "") continue;
        // (Right after the verb: "a day" of a number of times a day is the
        // frequency rules' own.)
        if (slot != unit) {
            if (Left(slot, Len(slot) - Len(unit) - 1) == head && in_list(head, " in for within after ") &&
                E.code_at(k - 2) == "03")
                E.slot(k) = head + " " + Indefinite_Article(unit) + " " + unit;
            continue;
        }
        // (A year's genitive before its number, "vuoden 2016", and a unit
        // after a determiner or a number are no length of one unit.)
        const Text token = LCase(Text(stage::tok_or(E, k)));
        const Text before = LCase(Trim(E.slot(k - 2)));
        if (!ends_with(token, "n") || stage::number_word(E, before) || in_list(before, Modifier_Determiners) ||
            in_list(before, Object_Determiners) || Number_Written(stage::tok_or(E, k + 2)))
            continue;
        E.slot(k) = (be ? "for " : "") + Indefinite_Article(unit) + " " + unit;
    }
}

// "Mik\xE4" opening an exclamation of a singular countable noun, with its
// modifiers or without, is "What a" or "What an" ("Mik\xE4 ilta!": "What
// an evening!", "Mik\xE4 kaunis talo!": "What a beautiful house!"); none
// for a mass noun or a plural, and no "the" ("Mik\xE4 s\xE4\xE4!": "What
// weather!").
static void What_A_Exclamation(Engine& E, long closing) {
    if (closing < 4 || closing > 8 || E.token(E.Source_Count) != "!" || !Lower_Case_Is(E.token(1), "mik\xE4") ||
        !Lower_Case_Is(E.slot(1), "what") || E.slot(2) != " ")
        return;
    // (The modifier and the noun in one slot or in slots of their own.)
    Text phrase = E.slot(3);
    for (long k = 4; k < closing && Trim(E.slot(k)) != "!"; ++k) phrase += E.slot(k);
    phrase = Trim(phrase);
    if (begins_with(phrase, "the ")) phrase = Mid(phrase, 5);
    const std::vector<Text> words = Split(phrase, " ");
    if (words.empty() || words.size() > 3 || in_list(words[0], Object_Determiners) ||
        in_list(words[0], Modifier_Determiners))
        return;
    for (const Text& w : words)
        if (!Phrase_Word_In_Lower_Case(w, false)) return;
    const Text first = begins_with(E.slot(3), "the ") ? Mid(E.slot(3), 5) : E.slot(3);
    if (!Countable_Singular_Noun(words.back())) {
        E.slot(3) = first;
        return;
    }
    E.slot(3) = Indefinite_Article(phrase) + " " + first;
}

// A mass noun after its modifiers takes no "a" that the modifier was given
// before the noun came ("Sinulla on kauhea k\xE4siala": "You have terrible
// handwriting", "Se on kaunista musiikkia": "It is beautiful music"). A
// measure ("a cup of tea"), "a little" and the drinks one orders one of
// ("a cold beer") keep it, as does "a good time".
static void Mass_Noun_Without_A(Engine& E, long closing) {
    for (long k = 1; k < closing; k += 2) {
        // (Read in place: only a slot that opens with "a " or "an " is
        // looked at further.)
        const std::string_view raw = E.slot(k);
        if (raw.size() < 5 || (raw[0] != 'a' && raw[0] != 'A') || (raw[1] != ' ' && !(raw[1] == 'n' && raw[2] == ' ')))
            continue;
        const Text slot(raw);
        const long cut = raw[1] == ' ' ? 2 : 3;
        const Text phrase = Mid(slot, cut + 1);
        if (!contains(phrase, " ") || contains(phrase, " of ")) continue;
        const std::vector<Text> words = Split(phrase, " ");
        const Text& noun = words.back();
        if (!Mass_Noun(noun) || in_list(noun, " time beer coffee tea wine juice soda lemonade vodka whiskey help work ")) continue;
        bool modifiers = words.size() <= 3;
        for (size_t w = 0; modifiers && w < words.size(); ++w)
            modifiers = Phrase_Word_In_Lower_Case(words[w], false) &&
                        !in_list(words[w], " little bit lot few couple kind sort piece glass cup bottle ");
        if (!modifiers) continue;
        E.slot(k) = raw[0] == 'A' ? Text(1, char(phrase[0] - 32)) + Mid(phrase, 2) : phrase;
    }
}

void No_Article_Before_Name(Engine& E, long closing) {
    What_A_Exclamation(E, closing);
    Mass_Noun_Without_A(E, closing);
    The_Before_Name(E, closing);
    One_Unit_Of_Time(E, closing);
    General_After_Case_Preposition(E, closing);
    Known_Thing_Object(E, closing);
    The_Before_Superlative(E, closing);
    Month_Or_Means_Without_Article(E, closing);
    Kind_After_Governed_Preposition(E, closing);
    Article_Of_Each_Of_Pair(E, closing);
    Own_Of_Owner(E, closing);
    for (long k = 1; k < closing; k += 2) {
        // (A slot with no "the " or "The ", read in place, is passed over
        // before it is copied.)
        const std::string_view raw = E.slot(k);
        bool article = false;
        for (size_t i = 1; i + 2 < raw.size() && !article; ++i)
            article = raw[i] == 'h' && raw[i + 1] == 'e' && raw[i + 2] == ' ' && (raw[i - 1] == 't' || raw[i - 1] == 'T');
        if (!article) continue;
        const Text slot = E.slot(k);
        for (const char* the : {"the ", "The "}) {
            const long at = InStr(slot, the);
            if (at <= 0 || (at > 1 && Mid(slot, at - 1, 1) != " ")) continue;
            const Text after = Mid(slot, at + 4);
            const long blank = stage::blank_at(after);
            const Text name = blank > 0 ? Left(after, blank - 1) : after;
            // A name: a capital, then lower case ("Tom", not "TV").
            if (Len(name) < 2 || !capitalised(name) || !(name[1] >= 'a' && name[1] <= 'z')) continue;
            const Text lower = LCase(name);
            // (A day's or a month's name, or a language, that closes the slot
            // takes none either: "on Monday", "the English" of "englanti",
            // English.)
            const bool day_or_language =
                blank <= 0 && (E.Month_And_Day_Names.Has_Lower_Case_Word(lower) ||
                               in_list(lower, " english finnish french german swedish russian spanish japanese chinese "
                                              "italian estonian norwegian danish portuguese korean dutch greek polish "
                                              "turkish arabic hungarian hebrew latin icelandic swahili esperanto "
                                              "interlingua "));
            if (!day_or_language && !E.English_Male_Names.Has_Lower_Case_Word(lower) &&
                !E.English_Female_Names.Has_Lower_Case_Word(lower) && !E.Finnish_Male_Names.Has_Lower_Case_Word(lower) &&
                !E.Finnish_Female_Names.Has_Lower_Case_Word(lower) && !Name_Written_In_Source(E, k, after))
                continue;
            // "With the Tom": the word before keeps its capital, "The Tom"
            // gives it to the name.
            E.slot(k) = Left(slot, at - 1) + after;
            break;
        }
    }
}

}  // namespace kv
