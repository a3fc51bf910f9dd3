// Patterns of the whole Finnish sentence that only its finished slots show:
// the place first, "on" or "oli" (or "ei ole", or "onko" before the place)
// and an indefinite subject ("Huoneessa on viisi tuolia": "there are five
// chairs in the room"; "Onko huoneessa tuoleja?": "are there chairs in the
// room?"), and "ei saa" with an
// infinitive and no subject ("T\xE4\xE4ll\xE4 ei saa tupakoida": "you must
// not smoke here"); a passive with its object after it, which becomes the
// English subject ("T\xE4\xE4ll\xE4 puhutaan suomea": "Finnish is spoken
// here"). The driver runs them on a finished sentence, before its slots are
// joined.
#include <algorithm>
#include <string>
#include <vector>

#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/clause_constructions.h"
#include "finnish_english/shared/indirect_question.h"
#include "finnish_english/shared/name_article.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"
#include "segmentation/text_in_place.h"

namespace kv {

namespace {

// A Finnish word and its English, a row of the tables below.
struct Finnish_English_Row {
    const char* finnish;
    const char* english;
};

// Adessives of places and surfaces that are where something is, not who
// has it ("P\xF6yd\xE4ll\xE4 on kirja": "there is a book on the table"),
// with their English. The possession rules read every other adessive.
constexpr Finnish_English_Row Adessive_Places[] = {
    {"p\xF6yd\xE4ll\xE4", "on the table"},   {"lattialla", "on the floor"},    {"hyllyll\xE4", "on the shelf"},
    {"sein\xE4ll\xE4", "on the wall"},       {"katolla", "on the roof"},       {"kadulla", "in the street"},
    {"pihalla", "in the yard"},             {"torilla", "in the square"},     {"asemalla", "at the station"},
    {"rannalla", "on the beach"},           {"tiell\xE4", "on the road"},      {"s\xE4ngyll\xE4", "on the bed"},
    {"sohvalla", "on the sofa"},            {"tuolilla", "on the chair"},     {"parvekkeella", "on the balcony"},
    {"kent\xE4ll\xE4", "on the field"},      {"pellolla", "in the field"},     {"laiturilla", "on the platform"},
    {"ikkunalaudalla", "on the windowsill"}, {"taivaalla", "in the sky"},      {"j\xE4\xE4ll\xE4", "on the ice"},
};

// Words after "on" that say what the place is like, not what is in it
// ("Huoneessa on kylm\xE4": the room is cold); the sentence is left alone.
constexpr Literal_Words Place_Predicates =
    " kylm\xE4 kylm\xE4\xE4 kuuma kuumaa l\xE4mmin l\xE4mmint\xE4 viile\xE4 viile\xE4\xE4 pime\xE4 pime\xE4\xE4 valoisa "
    "valoisaa hiljaista meluisaa ahdasta kosteaa kuivaa ";

// Adverbs of time that may stand between "on" and the subject.
constexpr Literal_Words Time_Adverbs =
    " huomenna eilen t\xE4n\xE4\xE4n nyt ennen aina usein joskus nyky\xE4\xE4n viel\xE4 taas jo en\xE4\xE4 ";

constexpr Literal_Words English_Time_Adverbs =
    " tomorrow yesterday today now before always often sometimes nowadays still again already anymore ";

// The words that begin a plural subject.
constexpr Literal_Words Plural_Openers = " many several few some both ";

// The English of the sentence's slots first .. last joined.
Text Joined(Engine& E, long first, long last) {
    Text out;
    for (long k = first; k <= last; ++k) out += E.slot(k);
    return Trim(out);
}

// Every separator among the slots first .. last is a plain blank.
bool Plain_Blanks(Engine& E, long first, long last) {
    for (long k = first; k <= last; ++k)
        if (k % 2 == 0 && E.slot(k) != " ") return false;
    return true;
}

// The sentence's slots become `text` in slot 1 and its closing mark.
void Rebuild(Engine& E, const Text& text, long closing) {
    E.slot(1) = text;
    for (long k = 2; k < closing; ++k) E.slot(k).clear();
}

// The subject after "on" in slots first .. closing - 1: a noun phrase with
// no verb in it; "" when there is none.
Text Subject(Engine& E, long first, long closing) {
    if (first >= closing || !Plain_Blanks(E, first, closing - 1)) return "";
    for (long k = first; k < closing; k += 2) {
        const Text code = E.code_at(k);
        if (code == "03" || code == "95" || stage::in_list_lower(Trim(E.slot(k)), " is was are were has had ")) return "";
    }
    if (E.code_at(closing - 1) != "01") return "";
    return Joined(E, first, closing - 1);
}

// The words that begin a subject which takes no article of its own.
constexpr Literal_Words Determiners =
    " a an the this that these those my your his her its our their some any no much many several few both every "
    "each one ";

// A plural subject: the last word's number, or the word that begins it.
bool Plural_Subject(const Engine& E, const Text& subject) {
    const Text first = LCase(shared::first_word(subject));
    // A noun that is plural by itself ("ihmisi\xE4": people), found as a
    // headword of its own, so no flag tells its number.
    const long blank = InStrRev(subject, " ");
    if (stage::in_list_lower(blank > 0 ? Mid(subject, blank + 1) : subject, " people children men women ")) return true;
    return E.Plural_Flag > 0 || begins_with(LCase(subject), "a few ") || Val(first) > 1 || stage::number_word(E, first) || in_list(first, Plural_Openers);
}

// "ei ole" or "ei ollut" and "ket\xE4\xE4n" or "mit\xE4\xE4n" after it, closing the
// sentence.
bool Negated_Pronoun_Existential(Engine& E) {
    const long n = E.Source_Count;
    return n > 4 && stage::in_list_lower(E.token(n - 1), " ket\xE4\xE4n mit\xE4\xE4n ") &&
           (Lower_Case_Is(E.token(n - 3), "ei ole") || Lower_Case_Is(E.token(n - 3), "ei ollut") ||
            Lower_Case_Is(E.token(n - 3), "ei ole en\xE4\xE4") || Lower_Case_Is(E.token(n - 3), "ei ollut en\xE4\xE4"));
}

// "ei ole" or "ei ollut" as the sentence's third token, and "en\xE4\xE4" or
// "koskaan" after it.
bool Negated_Existential_Of_Time(Engine& E) {
    return E.Source_Count > 6 && (Lower_Case_Is(E.token(3), "ei ole") || Lower_Case_Is(E.token(3), "ei ollut")) &&
           stage::in_list_lower(E.token(5), " en\xE4\xE4 koskaan ");
}

// The adverbs of place that may open an existential clause ("t\xE4\xE4ll\xE4":
// "here", "siell\xE4": "there", "kaikkialla": "everywhere", "kotona": "at
// home"), and the English the look-up gives them.
constexpr Literal_Words Place_Adverbs =
    " t\xE4\xE4ll\xE4 siell\xE4 tuolla kaikkialla jossain jossakin kotona ulkona sis\xE4ll\xE4 ";
constexpr Literal_Words English_Place_Adverbs = " here there over there everywhere somewhere at home outside inside ";

// An inessive with a possessive suffix ("laukussani": in my bag), which
// opens an existential clause as a plain inessive does.
bool Inessive_With_Possessive(const Text& w) {
    return ends_in_list(w, 5, " ssani ss\xE4ni ssasi ss\xE4si ssaan ss\xE4\xE4n ") ||
           ends_in_list(w, 6, " ssamme ss\xE4mme ssanne ss\xE4nne ");
}

// The place, "on" or "oli" and an indefinite subject: "there is/are/was/were"
// + subject + place. True when the sentence was rebuilt.
bool Existential_Clause(Engine& E, long closing) {
    const long n = E.Source_Count;
    // One clause: every separator of the source a blank, but for the comma
    // the stages put after a postposition of place opening the sentence
    // ("Talon edess\xE4 on auto": there is a car in front of the house).
    static constexpr Literal_Words Place_Postpositions =
        " edess\xE4 takana alla p\xE4\xE4ll\xE4 vieress\xE4 l\xE4hell\xE4 keskell\xE4 v\xE4liss\xE4 luona yll\xE4 ";
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j)) && !(j == 4 && Trim(E.token(j)) == "," && stage::in_list_lower(E.token(3), Place_Postpositions)))
            return false;
    // A noun with a possessive suffix and its postposition ("Taloni takana
    // oli puu": there was a tree behind my house), which the stages left in
    // the Finnish order, the noun and then the preposition.
    const bool owned_postposition = n > 6 && stage::in_list_lower(E.token(3), Place_Postpositions) &&
                                    is_blank(E.token(2)) && Len(E.token(1)) > 4 &&
                                    (ends_in_list(LCase(E.token(1)), 3, " nsa ns\xE4 mme nne ") ||
                                     ends_in_list(LCase(E.token(1)), 2, " ni si "));
    const bool postposition = (n > 4 && Trim(E.token(4)) == ",") || owned_postposition;
    Text place;
    long subject_slot = 0;
    long subject_token = 0;
    bool past = false;
    bool negated = false;
    bool anymore = false;
    const Text first_token = LCase(E.token(1));
    for (const Finnish_English_Row& row : Adessive_Places)
        if (first_token == row.finnish) place = row.english;
    // A listed adessive the look-up already gave its English ("taivaalla":
    // "in the sky") stands as a place before the verb, as an inessive does.
    const bool read_place = !place.empty() && Lower_Case_Is(E.slot(1), place);
    if (read_place) place.clear();
    if (!place.empty()) {
        // A listed adessive, which the possession rules made "X has", "X
        // had", "X hasn't" or "X did not have" in slot 1, the verb taken in.
        const Text owner = LCase(E.slot(1));
        static constexpr const char* Owners[][3] = {
            {" has", "", ""}, {" have", "", ""}, {" had", "past", ""}, {" hasn't", "", "not"}, {" did not have", "past", "not"}};
        bool found = false;
        for (const auto& row : Owners)
            if (ends_with(owner, row[0])) {
                found = true;
                past = *row[1] != 0;
                negated = *row[2] != 0;
            }
        if (!found) return false;
        subject_slot = 3;
        subject_token = 5;
    } else {
        // An inessive, the verb and the subject: "in the room", "is" or
        // "was" (or "is not", "was not"), then the subject; no other verb
        // of being.
        long verb_token = 0;
        for (long j = 1; j < n; j += 2)
            if (stage::in_list_lower(E.token(j), " on oli ") || Lower_Case_Is(E.token(j), "ei ole") || Lower_Case_Is(E.token(j), "ei ollut") ||
                Lower_Case_Is(E.token(j), "ei ole en\xE4\xE4") || Lower_Case_Is(E.token(j), "ei ollut en\xE4\xE4")) {
                if (verb_token > 0) return false;
                verb_token = j;
            }
        // Or an adverb of place alone before the verb ("T\xE4\xE4ll\xE4 ei ole
        // mit\xE4\xE4n": "There is nothing here").
        const bool adverb = verb_token == 3 && stage::in_list_lower(E.token(1), Place_Adverbs);
        const Text before_verb = LCase(E.token(verb_token - 2 > 0 ? verb_token - 2 : 1));
        if (verb_token < 3 || (!adverb && !(read_place && verb_token == 3) && !ends_in_list(before_verb, 3, " ssa ss\xE4 ") &&
                               !Inessive_With_Possessive(before_verb) && !(postposition && verb_token == 5)))
            return false;
        const Text finnish_verb = LCase(E.token(verb_token));
        // ("ei ole en\xE4\xE4", which the tokeniser joins: "is no longer",
        // the sentence's "anymore".)
        anymore = ends_with(finnish_verb, " en\xE4\xE4");
        past = finnish_verb == "oli" || begins_with(finnish_verb, "ei ollut");
        negated = begins_with(finnish_verb, "ei ");
        const Text english_verb = Text(past ? "was" : "is") + (anymore ? " no longer" : negated ? " not" : "");
        long verb_slot = 0;
        for (long k = 3; k < closing; k += 2)
            if (Lower_Case_Is(E.slot(k), english_verb)) {
                verb_slot = k;
                break;
            }
        // (A comma may stand after a place of a postposition, "In front of
        // the House,": the comma goes, and the capital the sentence's first
        // word gave the noun after "the".)
        if (verb_slot == 0 || !Plain_Blanks(E, 1, verb_slot - 2)) return false;
        const Text separator = E.slot(verb_slot - 1);
        bool comma = Trim(separator) == ",";
        if (separator != " " && !comma) return false;
        place = owned_postposition && verb_slot == 5 ? Trim(E.slot(3)) + " " + Trim(E.slot(1)) : Joined(E, 1, verb_slot - 2);
        if (ends_with(place, ",")) {
            place = Trim(Left(place, Len(place) - 1));
            comma = true;
        }
        if (comma) {
            std::vector<Text> words = Split(place, " ");
            for (size_t i = 1; i < words.size(); ++i)
                if (LCase(words[i - 1]) == "the" && capitalised(words[i])) words[i] = LCase(Left(words[i], 1)) + Mid(words[i], 2);
            place = Join(words, " ");
        }
        // The place's own preposition: "in" for most, "on" or "at" where the
        // look-up gave a place its English ("on the train", "at school").
        const Text lead = LCase(shared::first_word(place));
        // A possessive that opens the place keeps the preposition after it
        // ("his in paper": "in his paper").
        static constexpr Literal_Words Possessives = " my your his her its our their ";
        if (!adverb && in_list(lead, Possessives) && begins_with(LCase(Mid(place, Len(lead) + 2)), "in "))
            place = "in " + LCase(lead) + " " + Mid(place, Len(lead) + 5);
        const Text place_lead = LCase(shared::first_word(place));
        if (adverb ? !in_list(LCase(place), English_Place_Adverbs)
                   : !in_list(place_lead, " in on at ") &&
                         !(postposition && in_list(place_lead, " under behind next near between above over beside ")))
            return false;
        // A demonstrative that took the preposition leaves none to its
        // noun ("in this in house": "in this house").
        for (const char* determiner : {" this in ", " that in ", " these in ", " those in "})
            place = Replace(place, determiner, Mid(Text(determiner), 1, Len(Text(determiner)) - 3));
        subject_slot = verb_slot + 2;
        subject_token = verb_token + 2;
    }
    // An adverb of time before the subject closes the sentence ("Kaupungissa
    // on huomenna konsertti": "... in the city tomorrow").
    Text time;
    bool time_in_subject = false;
    if (subject_token < n - 2 && (stage::in_list_lower(E.token(subject_token), Time_Adverbs) ||
                                  (negated && Lower_Case_Is(E.token(subject_token), "koskaan")))) {
        const Text first = shared::first_word(E.slot(subject_slot));
        if (!shared::contains(E.slot(subject_slot), " ")) {
            time = E.slot(subject_slot);
            subject_slot += 2;
        } else if (stage::in_list_lower(first, English_Time_Adverbs) || Lower_Case_Is(first, "never")) {
            // The adverb joined the noun's slot ("tomorrow concert").
            time = first;
            time_in_subject = true;
        } else {
            return false;
        }
        subject_token += 2;
    }
    if (subject_token >= n || stage::in_list_lower(E.token(subject_token), Place_Predicates)) return false;
    Text subject = Subject(E, subject_slot, closing);
    if (subject.empty() && negated && subject_slot == closing - 1 &&
        (Negated_Pronoun_Existential(E) || (!time.empty() && stage::in_list_lower(E.token(subject_token), " ket\xE4\xE4n mit\xE4\xE4n "))))
        subject = Trim(E.slot(subject_slot));
    // (An indefinite pronoun alone: "T\xE4\xE4ll\xE4 on joku": There is someone
    // here.)
    if (subject.empty() && !negated && subject_slot == closing - 1 && subject_token == n - 1 &&
        stage::in_list_lower(E.token(subject_token), " joku jokin jotain jotakin ") &&
        Lower_In_List(Trim_View(E.slot(subject_slot)), " someone somebody something "))
        subject = LCase(Trim(E.slot(subject_slot)));
    if (time_in_subject) subject = Trim(Mid(subject, Len(time) + 1));
    if (subject.empty()) return false;
    const bool plural = Plural_Subject(E, subject);
    Text verb = past ? (plural ? "were" : "was") : (plural ? "are" : "is");
    Text counted = subject;
    const Text opener = LCase(shared::first_word(subject));
    // An adverb of how often stands after the verb ("Kadulla on aina paljon
    // autoja": there are always many cars in the street); "koskaan" of the
    // negation is "never", the one negation ("there was never snow").
    const bool never = negated && LCase(time) == "never";
    if (in_list(LCase(time), " always often sometimes still already never ")) {
        verb += " " + LCase(time);
        time.clear();
    }
    if (anymore) time = "anymore";
    if (never) {
        if (in_list(opener, " much many ") && shared::contains(subject, " ")) counted = Mid(subject, Len(opener) + 2);
        if (Lower_In_List(subject, " anyone anybody ")) counted = "anyone";
    } else if (negated) {
        // "ei ole" with the partitive: "there is no water", "there are no
        // chairs"; a quantity word before the noun goes. "no" is written
        // "nx", which the post-editing gives back as "no" (a plain "no" it
        // reads as the negation).
        if (in_list(opener, " much many any ") && shared::contains(subject, " ")) counted = Mid(subject, Len(opener) + 2);
        // "ket\xE4\xE4n", "mit\xE4\xE4n": "there is no one", "there is nothing".
        if (Lower_In_List(subject, " anyone anybody ")) counted = "nx one";
        else if (LCase(subject) == "anything") counted = "nothing";
        else counted = "nx " + counted;
    } else if (plural && begins_with(LCase(subject), "much ")) {
        // "paljon" before a plural is "many", not "much".
        counted = "many " + Mid(subject, 6);
    } else if (begins_with(LCase(subject), "much ")) {
        // And before a mass "a lot of" ("T\xE4\xE4ll\xE4 on paljon lunta": "There
        // is a lot of snow here").
        counted = "a lot of " + Mid(subject, 6);
    } else if (!plural && !shared::contains(subject, " and ") && Same_Lower_Case(E.token(n - 1), E.Headword) &&
               !in_list(opener, Determiners) && Val(opener) == 0 && !stage::number_word(E, opener) &&
               !capitalised(subject)) {
        // A singular subject in the nominative (its last word as the
        // dictionary has it) is one of its kind: "a"; a partitive ("vett\xE4")
        // is a mass.
        counted = (in_list(Left(opener, 1), " a e i o u ") ? "an " : "a ") + subject;
    }
    // The place keeps the capital of a name ("in Finland").
    Text text = "there " + verb + " " + counted + " " + LCase(Left(place, 1)) + Mid(place, 2);
    // A name is no indefinite subject: it stands first ("T\xE4\xE4ll\xE4 on
    // Tom": Tom is here).
    if (!negated && capitalised(subject) && !shared::contains(subject, " ") && !in_list(LCase(subject), Determiners))
        text = subject + " " + verb + " " + LCase(Left(place, 1)) + Mid(place, 2);
    if (!time.empty()) text += " " + time;
    Rebuild(E, text, closing);
    return true;
}

// A clause after "jos", "kun", "koska", "vaikka" or "ett\xE4" that opens with
// a place in the inessive, "on" or "oli" (or "ei ole", "ei ollut") and an
// indefinite subject up to its comma: "there is/are/was/were" + subject +
// place ("Jos laatikossa ei ole avaimia, ...": if there are no keys in the
// box, ...; "Kun kaupungissa oli monta hotellia, ...": when there were
// many hotels in the city, ...). A subject that is one of its kind, with no
// word before it, is left as it stands.
void Existential_After_Conjunction(Engine& E, long closing) {
    static constexpr Literal_Words Conjunctions = " if when because although that ";
    static constexpr Literal_Words Finnish_Conjunctions = " jos kun koska vaikka ett\xE4 ";
    for (long k = 1; k + 6 < closing && k + 4 <= E.Source_Count; k += 2) {
        // (Every conjunction of the list opens with "j", "k", "v" or "e":
        // any other token, unread.)
        const std::string_view conjunction = E.token(k);
        if (conjunction.empty()) continue;
        const char initial = static_cast<char>(conjunction[0] | 0x20);
        if (initial != 'j' && initial != 'k' && initial != 'v' && initial != 'e') continue;
        if (!stage::in_list_lower(E.token(k), Finnish_Conjunctions) || !Lower_In_List(Trim_View(E.slot(k)), Conjunctions))
            continue;
        const Text place_token = LCase(E.token(k + 2));
        const Text verb_token = LCase(E.token(k + 4));
        if ((!ends_in_list(place_token, 3, " ssa ss\xE4 ") && !Inessive_With_Possessive(place_token)) ||
            (!in_list(verb_token, " on oli ") && verb_token != "ei ole" && verb_token != "ei ollut"))
            continue;
        // (What the place is like is no subject: "kun huoneessa oli kylm\xE4".)
        if (stage::in_list_lower(E.token(k + 6), Place_Predicates)) continue;
        const bool past = verb_token == "oli" || verb_token == "ei ollut";
        const bool negated = begins_with(verb_token, "ei ");
        const Text place = Trim(E.slot(k + 2));
        if (!begins_with(LCase(place), "in ") || !Lower_Case_Is(Trim(E.slot(k + 4)), Text(past ? "was" : "is") + (negated ? " not" : "")) ||
            !Plain_Blanks(E, k + 1, k + 5))
            continue;
        // The subject: the words up to the clause's comma.
        long comma = k + 7;
        while (comma < closing && Trim(E.slot(comma)) != ",") comma += 2;
        if (comma >= closing) continue;
        // (No verb among its words; the stages leave the words of a clause
        // after a conjunction with no noun code of their own.)
        bool verbless = Plain_Blanks(E, k + 6, comma - 1);
        for (long q = k + 6; q < comma && verbless; q += 2)
            verbless = E.code_at(q) != "03" && E.code_at(q) != "95" && !Trim(E.slot(q)).empty() &&
                       !Lower_In_List(Trim_View(E.slot(q)), " is was are were has had ");
        if (!verbless) continue;
        const Text subject = Joined(E, k + 6, comma - 1);
        if (capitalised(subject)) continue;
        const Text opener = LCase(shared::first_word(subject));
        const Text last = LCase(Mid(subject, InStrRev(subject, " ") + 1));
        const bool plural = in_list(opener, Plural_Openers) || Val(opener) > 1 || stage::number_word(E, opener) ||
                            (ends_with(last, "s") && !ends_with(last, "ss")) || in_list(last, " people children men women ");
        Text counted = subject;
        if (negated) {
            // (An article the stages gave the noun goes with the quantity:
            // "there is no hotel".)
            if (in_list(opener, " much many any a an ") && shared::contains(subject, " ")) counted = Mid(subject, Len(opener) + 2);
            if (Lower_In_List(subject, " anyone anybody ")) counted = "nx one";
            else if (LCase(subject) == "anything") counted = "nothing";
            else counted = "nx " + counted;
        } else if (opener == "much") {
            counted = (plural ? "many " : "a lot of ") + Mid(subject, 6);
        } else if (plural && in_list(opener, " a an ") && shared::contains(subject, " ")) {
            counted = Mid(subject, Len(opener) + 2);
        } else if (!plural && !in_list(opener, Determiners)) {
            continue;
        }
        const Text verb = past ? (plural ? "were" : "was") : (plural ? "are" : "is");
        E.slot(k + 2) = "there " + verb + " " + counted + " " + LCase(Left(place, 1)) + Mid(place, 2);
        for (long q = k + 3; q < comma; ++q) E.slot(q).clear();
        return;
    }
}

// "ei saa", "ei voi" or "voi" and an infinitive with no subject before it:
// the generic "you" with "must not", "cannot" or "can" and the verb ("there
// must not be" for "ei saa olla"; "T\xE4\xE4ll\xE4 ei voi uida": you cannot swim
// here), a place or time opening the sentence moved after it; "saa" after
// such an opening is "you can" too. "Voi olla" opening the sentence is "it
// may be".
struct Generic_Modal_Row {
    const char* finnish;  // the token the look-up joins
    const char* english;  // its slot
    bool there;           // "olla" after it: "there" + the modal + "be"
    const char* never;    // after "koskaan" ("" for none)
};
constexpr Generic_Modal_Row Generic_Modals[] = {
    {"ei saa", "must not", true, "must never"},
    {"ei voi", "cannot", false, "can never"},
    {"voi", "can", false, ""},
    // (Permission: "T\xE4\xE4ll\xE4 saa uida", you can swim here; only after
    // an opening place or time, "Saa n\xE4hd\xE4" being "we will see".)
    {"saa", "can", false, ""},
    // (The look-up leaves "ei" as the token of "ei tarvitse".)
    {"ei", "need not", false, "never need to"},
};

// The English the rows' modal is written with after "you" ("need not":
// you do not need to).
constexpr const char* Generic_Modal_Written[][2] = {{"need not", "do not need to"}};

bool Generic_Must_Not(Engine& E, long closing) {
    // "Voi olla" opening the sentence, one token, "voi" no verb of a
    // subject: "it may be" ("Voi olla totta": it may be true), before "ett\xE4"
    // too ("Voi olla, ett\xE4 h\xE4n tulee": it may be that he comes).
    if (Lower_Case_Is(E.token(1), "voi olla") && LCase(Trim(E.slot(1))) == "can be" && closing > 2) {
        Text rest = Joined(E, 2, closing - 1);
        if (begins_with(rest, ", that ")) rest = Mid(rest, 3);
        if (shared::contains(rest, ",")) return false;
        if (rest.empty()) return false;
        Rebuild(E, "it may be " + rest, closing);
        return true;
    }
    long at = 0;
    const Generic_Modal_Row* row = nullptr;
    for (long k = 1; k < closing && k <= 3 && !row; k += 2)
        for (const Generic_Modal_Row& r : Generic_Modals)
            // (The look-up may give "voi" as "to can", an infinitive.)
            if ((E.slot(k) == r.english || (begins_with(E.slot(k), "to ") && Mid(E.slot(k), 4) == r.english) ||
                 // (The look-up's "saa" of permission; after an adverb the
                 // infinitive: "T\xE4\xE4ll\xE4 saa", here to get.)
                 (std::string_view(r.finnish) == "saa" &&
                  (Trim_View(E.slot(k)) == "get to" || Trim_View(E.slot(k)) == "to get to" || Trim_View(E.slot(k)) == "to get"))) &&
                Lower_Case_Is(E.token(k), r.finnish)) {
                at = k;
                row = &r;
                break;
            }
    if (!row || at + 2 >= closing || !Plain_Blanks(E, 1, closing - 1)) return false;
    // The source: the modal as one token, the opening (if any) one word in a
    // local case or an adverb of place or time.
    long token = 0;
    for (long j = 1; j <= E.Source_Count; j += 2)
        if (Lower_Case_Is(E.token(j), row->finnish) && (token == 0 || row->english != Text("need not"))) token = j;
    if (token == 0 || token > 3 || at != token) return false;
    if (E.code_at(at + 2) != "03") return false;
    Text rest = Joined(E, at + 2, closing - 1);
    // (After "to get" the look-up gives the verb as the infinitive too.)
    if (Text(row->finnish) == "saa" && begins_with(rest, "to ")) rest = Mid(rest, 4);
    if (rest.empty()) return false;
    // "ei saa olla" is about what is there: "there must not be".
    const bool be = begins_with(rest, "be ") || rest == "be";
    // ("saa olla" is permission still: "T\xE4\xE4ll\xE4 saa olla", you can be here.)
    const bool permission = Text(row->finnish) == "saa";
    if (be && !row->there && !permission) return false;
    if (at == 1 && permission) return false;
    const Text who = be && row->there ? "there" : "you";
    Text modal = row->english;
    for (const auto& written : Generic_Modal_Written)
        if (modal == written[0]) modal = written[1];
    if (at == 1) {
        Rebuild(E, who + " " + modal + " " + rest, closing);
        return true;
    }
    const Text opening = LCase(E.token(1));
    // (And for "ei voi" or "voi" the elative a verb of speaking or knowing
    // takes: "T\xE4st\xE4 ei voi puhua", you cannot speak about this.)
    const bool adverbial = ends_in_list(opening, 3, " ssa ss\xE4 lla ll\xE4 ") ||
                           in_list(opening, " t\xE4\xE4ll\xE4 siell\xE4 t\xE4ss\xE4 siin\xE4 nyt en\xE4\xE4 koskaan kotona ulkona ") ||
                           E.code_at(1) == "05" || (!row->there && ends_in_list(opening, 3, " sta st\xE4 "));
    // (For "ei tarvitse" an object in the partitive may open it too: "Kirjeit\xE4
    // ei tarvitse lukea", you do not need to read letters.)
    // (Not a name: "Tomia", "Maria"; the English of a name is its stem.)
    const Text stem_1 = Left(opening, Len(opening) - 1);
    const Text stem_2 = Left(opening, Len(opening) - 2);
    const bool name = LCase(Trim(E.slot(1))) == stem_1 || LCase(Trim(E.slot(1))) == stem_2 ||
                      stage::in_list_lower(stem_1, E.Finnish_Male_Names) || stage::in_list_lower(stem_1, E.Finnish_Female_Names) ||
                      stage::in_list_lower(stem_2, E.Finnish_Male_Names) || stage::in_list_lower(stem_2, E.Finnish_Female_Names);
    const bool object = !adverbial && modal == "do not need to" && E.code_at(1) == "01" && Len(opening) > 3 &&
                        ends_in_list(opening, 1, " a \xE4 ") && !shared::contains(Trim(E.slot(1)), " ") && !name;
    if ((!adverbial && !object) || E.mark_at(1) == "g1") return false;
    // "Koskaan ei voi tiet\xE4\xE4": you can never know.
    if (opening == "koskaan") {
        if (!*row->never) return false;
        Rebuild(E, who + " " + row->never + " " + rest, closing);
        return true;
    }
    const Text first = LCase(Left(E.slot(1), 1)) + Mid(E.slot(1), 2);
    Rebuild(E, who + " " + modal + " " + rest + " " + first, closing);
    return true;
}

// "Onko" + a place in the inessive + the subject: "is there" or "are
// there", the subject, the place. The question rules leave the place after
// the subject in one slot ("chairs in the room").
bool Existential_Question(Engine& E, long closing) {
    if (closing != 4 || E.Source_Count != 6 || !Lower_Case_Is(E.token(1), "onko") || !Lower_Case_Is(E.slot(1), "is")) return false;
    if (E.token(2) != " " || E.token(4) != " " || !ends_in_list(LCase(E.token(3)), 3, " ssa ss\xE4 ")) return false;
    const Text words = E.slot(3);
    const long in = InStr(words, " in ");
    if (in <= 1 || E.code_at(3) == "03") return false;
    const Text subject = Left(words, in - 1);
    const Text place = Mid(words, in + 1);
    if (shared::contains(subject, " ")) return false;
    const bool plural = E.Plural_Flag > 0;
    Text counted = subject;
    if (!plural && Same_Lower_Case(E.token(5), E.Headword))
        counted = (in_list(Left(subject, 1), " a e i o u ") ? "an " : "a ") + subject;
    Rebuild(E, Text(plural ? "are" : "is") + " there " + counted + " " + place, closing);
    return true;
}

// "Onko" or "Oliko", a place and "ket\xE4\xE4n", "mit\xE4\xE4n" or a noun in the
// partitive, asked: "is there" or "was there", the subject, the place
// ("Onko t\xE4\xE4ll\xE4 ket\xE4\xE4n?": Is there anyone here?, was "Is here
// anyone?"; "Onko j\xE4\xE4kaapissa mit\xE4\xE4n?": Is there anything in the
// fridge?; "Onko t\xE4\xE4ll\xE4 l\xE4\xE4k\xE4ri\xE4?": Is there a doctor here?). The
// place is an adverb of place or a noun the look-up gave "in", "on" or "at".
constexpr Literal_Words Place_Adverbs_Of_Existence = " t\xE4\xE4ll\xE4 siell\xE4 tuolla kotona ulkona sis\xE4ll\xE4 ";

bool Place_Existential_Question(Engine& E, long closing) {
    if (closing != 6 || E.Source_Count != 6 || E.token(2) != " " || E.token(4) != " ") return false;
    const Text verb = LCase(E.token(1));
    if (!in_list(verb, " onko oliko ") || !Lower_In_List(Trim_View(E.slot(1)), " is was ")) return false;
    const Text place_token = LCase(E.token(3));
    const Text place = Trim(E.slot(3));
    const bool adverb = in_list(place_token, Place_Adverbs_Of_Existence);
    const bool local = ends_in_list(place_token, 3, " ssa ss\xE4 lla ll\xE4 ") &&
                       (begins_with(place, "in ") || begins_with(place, "on ") || begins_with(place, "at "));
    if ((!adverb && !local) || place.empty()) return false;
    const Text subject_token = LCase(E.token(5));
    Text subject = Trim(E.slot(5));
    if (in_list(subject_token, " ket\xE4\xE4n mit\xE4\xE4n ")) {
        if (!Lower_In_List(subject, " anyone anything anybody ")) return false;
    } else {
        // A noun in the partitive: a countable singular takes "a".
        if (E.code_at(5) != "01" || !ends_in_list(subject_token, 1, " a \xE4 ") || subject.empty() ||
            shared::contains(subject, " ") || subject != LCase(subject))
            return false;
        if (Countable_Singular_Noun(subject)) subject = (in_list(Left(subject, 1), " a e i o u ") ? "an " : "a ") + subject;
    }
    Rebuild(E, LCase(Trim(E.slot(1))) + " there " + subject + " " + place, closing);
    return true;
}

// Adverbs of place and time that may open a passive clause ("T\xE4\xE4ll\xE4
// puhutaan suomea": "Finnish is spoken here").
constexpr Literal_Words Passive_Openers =
    " t\xE4\xE4ll\xE4 siell\xE4 tuolla t\xE4ss\xE4 siin\xE4 nyt t\xE4n\xE4\xE4n eilen huomenna usein aina joskus "
    "nyky\xE4\xE4n ennen silloin kotona ulkona sis\xE4ll\xE4 ";

// The auxiliaries that the passive rules put before the participle.
constexpr const char* Passive_Auxiliaries[] = {"is not ", "are not ", "is being ", "are being ", "is ", "are ", "was ", "were "};

// A Finnish passive form: the present in -aan/-\xE4\xE4n, the past in -iin, or
// after the negation verb the form in -ta/-t\xE4/-da/-d\xE4 ("ei puhuta").
bool Passive_Token(const Text& w, bool negated) {
    if (negated) return ends_in_list(w, 2, " ta t\xE4 da d\xE4 ") && Len(w) > 4;
    return (ends_in_list(w, 3, " aan \xE4\xE4n ") && ends_in_list(w, 4, " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n raan r\xE4\xE4n naan n\xE4\xE4n ")) ||
           ends_in_list(w, 4, " tiin ");
}

// A passive verb with its object after it, and before it nothing or one
// adverbial (an adverb of place or time, or a placed preposition with its
// noun): the object becomes the English subject and the adverbial closes
// the sentence: "Eilen rakennettiin talo" is "A house was built yesterday",
// "T\xE4\xE4ll\xE4 ei puhuta suomea" "Finnish is not spoken here". True when
// the sentence was rebuilt.
bool Passive_Clause(Engine& E, long closing) {
    const long n = E.Source_Count;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    if (!Plain_Blanks(E, 1, closing - 1)) return false;
    // The passive verb's token and slot: the first or the second word, or
    // the second or third after "ei".
    long verb_token = 0;
    bool negated = false;
    for (long j = 1; j <= 5 && j < n; j += 2) {
        const Text w = LCase(E.token(j));
        const bool after_ei = j > 1 && Lower_Case_Is(E.token(j - 2), "ei");
        if (!in_list(w, Passive_Openers) && Passive_Token(w, after_ei)) {
            verb_token = j;
            negated = after_ei;
            break;
        }
    }
    if (verb_token == 0) return false;
    const long opening_tokens = (verb_token - 1) / 2 - (negated ? 1 : 0);
    if (opening_tokens > 1) return false;
    // The slots line up with the tokens up to the verb.
    const long verb_slot = verb_token;
    if (E.code_at(verb_slot) != "03" || E.mark_at(verb_slot) != "pp") return false;
    // At the first word the auxiliary was written with a capital ("Was
    // built").
    Text verb = E.slot(verb_slot);
    if (verb_slot == 1) verb = LCase(Left(verb, 1)) + Mid(verb, 2);
    Text auxiliary;
    for (const char* a : Passive_Auxiliaries)
        if (begins_with(verb, a)) {
            auxiliary = a;
            break;
        }
    if (auxiliary.empty()) return false;
    Text participle = Mid(verb, Len(auxiliary) + 1);
    if (participle.empty() || shared::contains(participle, " ")) return false;
    const bool past = begins_with(auxiliary, "was") || begins_with(auxiliary, "were");
    if (shared::contains(auxiliary, " not")) negated = true;
    // The adverbial that opens the clause.
    Text adverbial;
    if (opening_tokens == 1) {
        const Text first = LCase(E.token(1));
        const Text english = E.slot(1);
        const bool adverb = in_list(first, Passive_Openers) && !english.empty();
        const bool phrase = E.mark_at(1) == "pr" && E.code_at(1) == "01" &&
                            stage::in_list_lower(shared::first_word(english), " in on at from to into ");
        if (!adverb && !phrase) return false;
        adverbial = LCase(Left(english, 1)) + Mid(english, 2);
    }
    // The object: a noun phrase after the verb, a language name ("suomea":
    // Finnish) or nouns joined by "and" or "or".
    if (verb_slot + 2 >= closing) return false;
    Text object;
    for (long k = verb_slot + 2; k < closing; k += 2) {
        const Text code = E.code_at(k);
        const Text w = Trim(E.slot(k));
        if (w.empty()) continue;
        const bool joiner = stage::in_list_lower(w, " and or ");
        const bool name = code == "88" && !shared::contains(w, " ") && capitalised(w);
        if (!(code == "01" || code == "05" || joiner || name)) return false;
        object += (object.empty() ? "" : " ") + w;
    }
    for (long j = verb_token + 2; j < n; j += 2)
        if (stage::in_list_lower(E.token(j), Passive_Openers) || stage::in_list_lower(E.token(j), Time_Adverbs)) return false;
    // The object ends in a noun or a name: a modifier or an adverb alone
    // ("Siell\xE4 sy\xF6d\xE4\xE4n hyvin": "well") is none.
    long last = closing - 1;
    while (last > verb_slot && Trim(E.slot(last)).empty()) last -= 2;
    if (object.empty() || !(E.code_at(last) == "01" || (E.code_at(last) == "88" && capitalised(Trim(E.slot(last))))))
        return false;
    // A partitive object is a mass or an indefinite plural: no article
    // ("T\xE4\xE4ll\xE4 myyd\xE4\xE4n lippuja": "Tickets are sold here"); a singular
    // one in the nominative is one of its kind ("a house").
    const Text last_token = LCase(E.token(n - 1));
    const bool nominative = last_token == LCase(E.Headword);
    const bool partitive = !nominative && ends_in_list(last_token, 1, " a \xE4 ");
    if (partitive && begins_with(object, "the ")) object = Mid(object, 5);
    // Plural: nouns joined by "and", or a plural last noun (the flag alone
    // also stays set after a partitive singular such as "olutta").
    const long last_blank = InStrRev(object, " ");
    const Text last_word = LCase(last_blank > 0 ? Mid(object, last_blank + 1) : object);
    const bool plural = shared::contains(object, " and ") ||
                        (E.Plural_Flag > 0 && (Right(last_word, 1) == "s" ||
                                               in_list(last_word, " children people men women feet teeth mice ")));
    const Text opener = LCase(shared::first_word(object));
    if (nominative && !plural && !in_list(opener, Determiners) && Val(opener) == 0 && !stage::number_word(E, opener) &&
        !capitalised(object))
        object = (in_list(Left(opener, 1), " a e i o u ") ? "an " : "a ") + object;
    const bool being = shared::contains(auxiliary, "being");
    Text be = past ? (plural ? "were" : "was") : (plural ? "are" : "is");
    if (negated) be += " not";
    if (being) be += " being";
    Text text = object + " " + be + " " + participle;
    if (!adverbial.empty()) text += " " + adverbial;
    Rebuild(E, text, closing);
    return true;
}

// A passive that opens the sentence, with its object after it, which the
// rules wrote into the one slot of the verb ("Rakennettiin talo": "was built
// house"): the object becomes the subject, "A house was built". True when
// the sentence was rebuilt.
bool Joined_Passive(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (closing != 2 || n != 4 || !is_blank(E.token(2)) || !Passive_Token(LCase(E.token(1)), false)) return false;
    const Text joined = LCase(Left(E.slot(1), 1)) + Mid(E.slot(1), 2);
    Text auxiliary;
    for (const char* a : {"was ", "were ", "is ", "are "})
        if (begins_with(joined, a)) auxiliary = a;
    if (auxiliary.empty()) return false;
    const Text rest = Mid(joined, Len(auxiliary) + 1);
    const long blank = stage::blank_at(rest);
    if (blank <= 1) return false;
    const Text participle = Left(rest, blank - 1);
    Text object = Mid(rest, blank + 1);
    if (object.empty()) return false;
    for (char c : object)
        if (c < 'a' || c > 'z') return false;
    const bool past = begins_with(auxiliary, "w");
    const Text last_token = LCase(E.token(3));
    const bool partitive = ends_in_list(last_token, 1, " a \xE4 ") && last_token != LCase(E.Headword);
    const bool plural = Right(object, 1) == "s" && E.Plural_Flag > 0;
    if (!partitive && !plural) object = (in_list(Left(object, 1), " a e i o u ") ? "an " : "a ") + object;
    const Text be = past ? (plural ? "were" : "was") : (plural ? "are" : "is");
    Rebuild(E, object + " " + be + " " + participle, closing);
    return true;
}

// More words after "on" that say what a place or a time is like: "T\xE4\xE4ll\xE4
// on mukavaa" (it is nice here), "Ulkona on liukasta" (it is slippery
// outside).
constexpr Literal_Words Place_Moods =
    " mukavaa kivaa hauskaa tyls\xE4\xE4 rauhallista kaunista sumuista tuulista aurinkoista pilvist\xE4 liukasta "
    "lumista sateista m\xE4rk\xE4\xE4 ";

// The words of degree that may stand before what a place or a time is like,
// with their English ("T\xE4n\xE4\xE4n on v\xE4h\xE4n kylm\xE4": it is a little cold
// today).
constexpr const char* State_Degrees[][2] = {
    {"v\xE4h\xE4n", "a little"}, {"hieman", "a little"}, {"hyvin", "very"},   {"kovin", "very"},
    {"eritt\xE4in", "very"},     {"todella", "really"},  {"tosi", "really"}, {"niin", "so"},
    {"liian", "too"},           {"aika", "quite"},      {"melko", "quite"}, {"aivan", "quite"},
    {"ihan", "quite"},          {"mukavan", "nice and"},
};

// The days of the week, which a time may be ("T\xE4n\xE4\xE4n on maanantai": it
// is Monday today).
constexpr Literal_Words Week_Days = " maanantai tiistai keskiviikko torstai perjantai lauantai sunnuntai ";

// A place or a time, "on" or "oli" (or "ei ole", "ei ollut"), a word of
// degree or none, and what it is like or the day, and nothing else: "it is"
// or "it was", the word, then the place or time ("Ulkona on kylm\xE4": "It
// is cold outside"; "Huoneessa oli kuuma": "It was hot in the room"; "Eilen
// ei ollut kovin kylm\xE4": "It was not very cold yesterday"). True when the
// sentence was rebuilt.
bool Place_State(Engine& E, long closing) {
    const long n = E.Source_Count;
    // (A word of degree may have joined the word after it: "very cold" in
    // one slot.)
    if ((n != 6 && n != 8) || (closing != n && closing != 6) || !Plain_Blanks(E, 1, closing - 1)) return false;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    const Text opening = LCase(E.token(1));
    const Text verb = LCase(E.token(3));
    const Text state = LCase(E.token(n - 1));
    Text degree;
    if (n == 8) {
        const Text finnish_degree = LCase(E.token(5));
        for (const auto& row : State_Degrees)
            if (finnish_degree == row[0]) degree = row[1];
        if (degree.empty()) return false;
    }
    const bool day = in_list(state, Week_Days);
    if (!in_list(verb, " on oli ") && verb != "ei ole" && verb != "ei ollut") return false;
    if (!(in_list(state, Place_Predicates) || in_list(state, Place_Moods) || day)) return false;
    if (in_list(opening, " minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ")) return false;
    const bool past = verb == "oli" || verb == "ei ollut";
    const Text english_verb = Text(past ? "was" : "is") + (begins_with(verb, "ei ") ? " not" : "");
    // (After "ei ole" the look-up may read the word as a noun, "a cold",
    // and the degree joined to it takes the class of a noun.)
    const Text code = E.code_at(closing - 1);
    const bool joined = closing != n;
    if (LCase(Trim(E.slot(3))) != english_verb || !(code == "05" || (code == "01" && (day || joined || begins_with(verb, "ei ")))))
        return false;
    // The opening: an adverb (class 8: "outside", "in the winter") or a
    // place with its preposition placed ("in the room"); a day only after a
    // time.
    const Text place = Trim(E.slot(1));
    const bool time = in_list(opening, Time_Adverbs);
    const bool adverb = E.code_at(1) == "88" && (in_list(opening, Passive_Openers) || time ||
                                                 ends_in_list(opening, 3, " lla ll\xE4 ssa ss\xE4 "));
    const bool phrase = E.code_at(1) == "01" && E.mark_at(1) == "pr" &&
                        stage::in_list_lower(shared::first_word(place), " in on at ");
    if (place.empty() || !(adverb || phrase) || (day && !time)) return false;
    std::vector<Text> words = Split(Trim(E.slot(closing - 1)), " ");
    // The word alone, or after the article a noun's reading took, or after
    // the degree that joined it.
    if (words.size() == 2 && (joined || (!day && Lower_In_List(words[0], " a an "))))
        words.erase(words.begin());
    if (words.size() != 1 || words[0].empty()) return false;
    const Text word = words[0];
    const Text said = day ? word : LCase(word);
    Rebuild(E, "it " + english_verb + " " + (degree.empty() ? "" : degree + " ") + said + " " + LCase(Left(place, 1)) + Mid(place, 2),
            closing);
    return true;
}

// The genitive of a person or thing, "on" or "oli", an adjective of ease and
// an infinitive: it is easy or hard for the one in the genitive to do it
// ("Opettajan oli vaikea selitt\xE4\xE4 asiaa": It was difficult for the
// teacher to explain the thing, "Marin on helppo puhua ranskaa": It is easy
// for Mari to speak French), where the stages left the one in the genitive
// as the subject of "is" ("Mari is easy to speak French"). True when the
// sentence was rebuilt.
constexpr Literal_Words Ease_Adjectives = " helppo helppoa vaikea vaikeaa mahdoton mahdotonta hauska hauskaa t\xE4rke\xE4\xE4 ";
constexpr const char* Object_Of_Possessive[][2] = {
    {"my", "me"}, {"your", "you"}, {"his", "him"}, {"her", "her"}, {"our", "us"}, {"their", "them"},
};

bool Genitive_Ease(Engine& E, long closing) {
    if (E.Source_Count < 7 || closing < 8) return false;
    const Text owner_token = LCase(E.token(1));
    if (!ends_with(owner_token, "n") || !Lower_In_List(E.token(3), " on oli ") ||
        !in_list(LCase(E.token(5)), Ease_Adjectives))
        return false;
    if (!Plain_Blanks(E, 1, 6) || !Lower_In_List(Trim_View(E.slot(3)), " is was are were ") ||
        !begins_with(LCase(E.slot(7)), "to ") || shared::contains(Trim(E.slot(5)), " "))
        return false;
    Text owner = Trim(E.slot(1));
    const Text lower = LCase(owner);
    if (owner.empty() || in_list(lower, " i you he she we they it this that ")) return false;
    bool pronoun = false;
    for (const auto& row : Object_Of_Possessive)
        if (lower == row[0]) {
            owner = row[1];
            pronoun = true;
        }
    if (!pronoun) {
        // A name keeps its capital; a noun takes "the", a plural none.
        const Text last = Mid(lower, InStrRev(lower, " ") + 1);
        const auto listed = [&E](const Text& w) {
            return in_list(w, E.Finnish_Male_Names) || in_list(w, E.Finnish_Female_Names) ||
                   in_list(w, E.English_Male_Names) || in_list(w, E.English_Female_Names);
        };
        const bool name = listed(lower) || listed(Left(owner_token, Len(owner_token) - 1));
        const bool plural = (ends_with(last, "s") && !ends_with(last, "ss")) || in_list(last, " people children men women ");
        if (name) owner = UCase(Left(owner, 1)) + Mid(owner, 2);
        else if (!plural && !begins_with(lower, "the ")) owner = "the " + lower;
        else owner = lower;
    }
    const Text be = LCase(E.token(3)) == "oli" ? "was" : "is";
    Rebuild(E, "it " + be + " " + LCase(Trim(E.slot(5))) + " for " + owner + " " + Joined(E, 7, closing - 1), closing);
    return true;
}

// The states that a person "has" in Finnish and "is" in English, with the
// person in the adessive ("Minulla on n\xE4lk\xE4": "I am hungry", "Tomilla
// oli kiire": "Tom was in a hurry"); a row with `have` keeps "have" ("Meill\xE4
// oli hauskaa": "We had fun"). Made by hand from the everyday feelings,
// each Finnish word checked with voikko, each English text with hunspell.
struct State_Row {
    const char* finnish;
    const char* english;
    bool have;
};
constexpr State_Row Adessive_States[] = {
    {"n\xE4lk\xE4", "hungry", false},  {"jano", "thirsty", false},      {"kylm\xE4", "cold", false},
    {"vilu", "cold", false},          {"kuuma", "hot", false},          {"l\xE4mmin", "warm", false},
    {"kiire", "in a hurry", false},   {"tyls\xE4\xE4", "bored", false}, {"tyls\xE4", "bored", false},
    {"hauskaa", "fun", true},         {"kivaa", "fun", true},
};

// The adessive persons and their English, with the colloquial "mulla" and
// "sulla".
constexpr const char* Adessive_Persons[][2] = {
    {"minulla", "I"},   {"sinulla", "you"}, {"h\xE4nell\xE4", "he"}, {"meill\xE4", "we"},
    {"teill\xE4", "you"}, {"heill\xE4", "they"}, {"mulla", "I"},       {"sulla", "you"},
};

// Adverbs between the verb and the state, with their English, and whether
// the English goes last ("nyt": "now").
struct State_Adverb {
    const char* finnish;
    const char* english;
    bool last;
};
constexpr State_Adverb State_Adverbs[] = {
    {"aina", "always", false}, {"usein", "often", false},  {"niin", "so", false},    {"todella", "really", false},
    {"tosi", "really", false}, {"hyvin", "very", false},   {"kova", "very", false},  {"kauhea", "terribly", false},
    {"v\xE4h\xE4n", "a little", false}, {"jo", "already", false}, {"viel\xE4", "still", false},
    {"yleens\xE4", "usually", false}, {"koskaan", "ever", false}, {"varmasti", "surely", false}, {"nyt", "now", true}, {"taas", "again", true},
    {"t\xE4n\xE4\xE4n", "today", true}, {"eilen", "yesterday", true}, {"t\xE4\xE4ll\xE4", "here", true},
    {"siell\xE4", "there", true}, {"kotona", "at home", true}, {"aamulla", "in the morning", true},
    {"illalla", "in the evening", true},
};

// "koko" and a time in the accusative after the state, with their English
// ("Meill\xE4 oli kylm\xE4 koko y\xF6n": "We were cold all night").
constexpr const char* Whole_Times[][2] = {
    {"p\xE4iv\xE4n", "all day"}, {"y\xF6n", "all night"}, {"illan", "all evening"},
    {"viikon", "all week"},     {"ajan", "all the time"},
};

// How a person feels: an adjective before "olo" after the person in the
// adessive, with its English after "feel" ("Minulla on paha olo": "I feel
// bad", "Onko sinulla syyllinen olo?": "Do you feel guilty?"). Made by hand
// from the everyday feelings, each Finnish word checked with voikko, each
// English word with hunspell.
constexpr const char* Feeling_Adjectives[][2] = {
    {"paha", "bad"},           {"huono", "sick"},          {"hyv\xE4", "good"},         {"syyllinen", "guilty"},
    {"outo", "strange"},       {"kummallinen", "strange"}, {"turvallinen", "safe"},    {"v\xE4synyt", "tired"},
    {"yksin\xE4inen", "lonely"}, {"tyhm\xE4", "stupid"},      {"typer\xE4", "stupid"},      {"kurja", "miserable"},
    {"helpottunut", "relieved"}, {"levoton", "restless"},  {"ep\xE4mukava", "uncomfortable"}, {"mukava", "comfortable"},
    {"onnellinen", "happy"},   {"surullinen", "sad"},     {"kotoisa", "at home"},     {"nolo", "embarrassed"},
};

// The English of a noun or name owner in the adessive: the look-up's own
// with "has"/"had"/"have" and any negation after it taken off; a name (the
// English is the Finnish stem less a linking "i", or the stem itself and
// `names` lists it) keeps its capital, a noun takes "the". "" when the slot
// is no such owner.
template <class Listed>
Text Owner_English(const Text& finnish, const Text& slot, Listed names) {
    Text owner = LCase(Trim(slot));
    // (The perfect's "been" after the verb first: "the child has been".)
    if (ends_with(owner, " been")) owner = Left(owner, Len(owner) - 5);
    static constexpr const char* Verbs[] = {" does not have", " did not have", " hasn't", " has not", " had not", " have not",
                                            " has", " had", " have"};
    bool found = false;
    for (const char* v : Verbs)
        if (ends_with(owner, v)) {
            owner = Trim(Left(owner, Len(owner) - Len(Text(v))));
            found = true;
            break;
        }
    if (!found) {
        // An adessive the look-up read as a place ("on the child"), its
        // verb taken elsewhere: the noun with its article.
        for (const char* place : {"on the ", "at the ", "with the "})
            if (begins_with(owner, place)) return Mid(owner, Len(Text(place)) - 3);
        return "";
    }
    if (owner.empty() || shared::contains(owner, " ") || in_list(owner, " is are was were a an the ")) return "";
    const Text stem = LCase(Left(finnish, Len(finnish) - 3));
    // (A name whose stem changes its grade, "Pekalla": Pekka, shares the
    // stem's beginning.)
    if ((names(owner) && (owner == stem || Left(owner, 2) == Left(stem, 2))) ||
        (ends_with(stem, "i") && owner == Left(stem, Len(stem) - 1)))
        return UCase(Left(owner, 1)) + Mid(owner, 2);
    if (in_list(owner, " i you he she we they it ")) return "";
    return "the " + owner;
}

// A person in the adessive, "on" or "oli" (or their negation, or "onko",
// "oliko" before the person) and a state of the table above, and nothing
// else but adverbs: the person is the English subject of "be" and the state
// its adjective ("Tomilla on n\xE4lk\xE4": "Tom is hungry", "Onko sinulla
// kylm\xE4?": "Are you cold?", "Minulla ei ole kiire": "I am not in a
// hurry"). True when the sentence was rebuilt.
bool Adessive_State(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n < 5) return false;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    const bool asked = Trim(E.slot(closing)) == "?";
    // The last word before the closing mark: the state.
    long last = in_list(Trim(E.token(n)), " . ! ? ") ? n - 1 : n;
    if (last % 2 == 0) --last;
    // A time or a place after the state goes last in English too ("tyls\xE4\xE4
    // t\xE4n\xE4\xE4n": bored today, "kylm\xE4 koko y\xF6n": cold all night).
    Text trailing;
    for (bool more = true; more && last > 5;) {
        more = false;
        const Text w = LCase(E.token(last));
        for (const auto& whole : Whole_Times)
            if (w == whole[0] && LCase(E.token(last - 2)) == "koko") {
                trailing = Text(" ") + whole[1] + trailing;
                last -= 4;
                more = true;
            }
        if (more) continue;
        for (const State_Adverb& a : State_Adverbs)
            if (a.last && w == a.finnish) {
                trailing = Text(" ") + a.english + trailing;
                last -= 2;
                more = true;
            }
    }
    const Text state_word = LCase(E.token(last));
    const State_Row* state = nullptr;
    for (const State_Row& row : Adessive_States)
        if (state_word == row.finnish) state = &row;
    // An adjective and "olo": how the person feels.
    Text feeling;
    if (state == nullptr && state_word == "olo" && last > 5) {
        const Text adjective = LCase(E.token(last - 2));
        for (const auto& row : Feeling_Adjectives)
            if (adjective == row[0]) feeling = row[1];
        if (feeling.empty()) return false;
        last -= 2;
    }
    if (state == nullptr && feeling.empty()) return false;
    long j = 1;
    bool past = false, negated = false, question = false, verb = false, perfect_asked = false;
    Text owner_token;
    const Text first = LCase(E.token(1));
    if (in_list(first, " onko oliko ") || first == "onko ollut" || first == "oliko ollut") {
        // (The tokeniser may join the participle of the perfect to the
        // verb: "Oliko ollut".)
        if (!asked) return false;
        question = verb = true;
        past = begins_with(first, "oliko");
        perfect_asked = ends_with(first, " ollut");
        owner_token = E.token(3);
        j = 5;
    } else if (first == "eik\xF6 ole" || first == "eik\xF6 ollut" ||
               (first == "eik\xF6" && n > 7 && Lower_In_List(E.token(5), " ole ollut "))) {
        // The negated question, its verb after the person or joined with
        // "eik\xF6" by the tokeniser ("Eik\xF6 sinulla ole kylm\xE4?": "Aren't you
        // cold?", "Eik\xF6 teill\xE4 ollut hauskaa?": "Didn't you have fun?").
        if (!asked) return false;
        question = verb = negated = true;
        past = first == "eik\xF6 ollut" || (first == "eik\xF6" && LCase(E.token(5)) == "ollut");
        owner_token = E.token(3);
        j = first == "eik\xF6" ? 7 : 5;
    } else {
        if (asked) return false;
        owner_token = E.token(1);
        j = 3;
    }
    // A personal pronoun with "-kin": the state "too" ("Minullakin on
    // n\xE4lk\xE4": I am hungry too).
    bool too = false;
    if (!question && ends_with(LCase(owner_token), "kin")) {
        const Text bare = LCase(Left(owner_token, Len(owner_token) - 3));
        for (const auto& person : Adessive_Persons)
            if (bare == person[0]) too = true;
        if (!too) return false;
        owner_token = Left(owner_token, Len(owner_token) - 3);
    }
    const Text owner_lower = LCase(owner_token);
    const bool merged_question = question && E.token(3) == E.token(1);
    if (!merged_question && !ends_in_list(owner_lower, 3, " lla ll\xE4 ")) return false;
    for (const Finnish_English_Row& row : Adessive_Places)
        if (owner_lower == row.finnish) return false;
    Text subject;
    for (const auto& person : Adessive_Persons)
        if (owner_lower == person[0]) subject = person[1];
    if (merged_question) {
        // "onko" and the person taken into one slot: "do you have".
        const Text asked_slot = LCase(Trim(E.slot(1)));
        for (const char* aux : {"do ", "does ", "did "})
            if (begins_with(asked_slot, aux) && ends_with(asked_slot, " have")) {
                subject = Trim(Mid(asked_slot, Len(Text(aux)) + 1, Len(asked_slot) - Len(Text(aux)) - 5));
                past = Text(aux) == "did ";
            }
        if (subject == "i") subject = "I";
        if (!in_list(subject, " I you he she we they ")) return false;
    }
    const auto listed = [&E](const Text& w) {
        const Text l = LCase(w);
        return in_list(l, E.Finnish_Male_Names) || in_list(l, E.Finnish_Female_Names) ||
               in_list(l, E.English_Male_Names) || in_list(l, E.English_Female_Names);
    };
    if (subject.empty() && !question) subject = Owner_English(owner_token, E.slot(1), listed);
    if (subject.empty()) {
        // A name: the Finnish stem, as the lists of first names have it (a
        // linking "i" after a consonant taken off where the stem with it is
        // no Finnish name: "Johnilla", John). A capital opening a statement
        // tells no name by itself: there the stem must be listed.
        if (LCase(Left(owner_token, 1)) == Left(owner_token, 1)) return false;
        Text stem = Left(owner_token, Len(owner_token) - 3);
        const bool linked = Len(stem) > 3 && ends_with(stem, "i") && InStr("aeiouy\xE4\xF6", Mid(stem, Len(stem) - 1, 1)) == 0;
        // The look-up's own reading of the name, where it is the stem less
        // the linking "i" ("Tomilla": Tom, though "Tomi" is a name too).
        // (Its first word, or its last after "with" of a negated question.)
        const Text read_slot = Trim(E.slot(question ? 3 : 1));
        const Text looked_up = stage::head_word(read_slot);
        const Text read_last = Mid(read_slot, InStrRev(read_slot, " ") + 1);
        const Text unlinked = LCase(Left(stem, Len(stem) - 1));
        if (linked && (!listed(stem) || LCase(looked_up) == unlinked || (negated && LCase(read_last) == unlinked)))
            stem = Left(stem, Len(stem) - 1);
        if (!question && !listed(stem)) return false;
        subject = stem;
    }
    if (subject.empty()) return false;
    Text between, after;
    // (`perfect`: "on ollut", "oli ollut" and their negation and question,
    // the English perfect of "be" or "have": "I have been cold".)
    bool never = false, verb_taken = false, perfect = perfect_asked;
    // The tense and the negation that the possession rules wrote into the
    // owner's slot ("tom has", "the child has not been").
    const auto read_owned = [&](Text owned) {
        perfect = ends_with(owned, " been");
        if (perfect) owned = Left(owned, Len(owned) - 5);
        if (perfect && ends_with(owned, " not")) {
            negated = true;
            owned = Left(owned, Len(owned) - 4);
        }
        past = ends_with(owned, " had") || ends_with(owned, " did not have");
        negated = negated || ends_with(owned, " not have") || ends_with(owned, " hasn't");
        return ends_with(owned, " have") || ends_with(owned, " has") || ends_with(owned, " had") || ends_with(owned, " hasn't");
    };
    if (!question && E.token(3).empty()) {
        // (Where the slot does not hold it, "with us" of "Meill\xE4 ei
        // koskaan ole", a token of its own may follow; with none, the
        // look-up took it into another word.)
        verb = read_owned(LCase(Trim(E.slot(1))));
        verb_taken = !verb;
    }
    for (; j < last; j += 2) {
        const Text w = LCase(E.token(j));
        if (w.empty()) continue;  // (a token the look-up took into another)
        if (!question && j == 3 && (LCase(E.token(3)) == LCase(E.token(1)) || E.token(3).empty())) {
            // The possession rules took the verb into the owner's slot ("tom
            // has") and wrote the owner over its token: the slot tells the
            // tense and the negation.
            read_owned(LCase(Trim(E.slot(1))));
            verb = true;
        } else if (!question && !verb && in_list(w, " on oli ")) {
            verb = true;
            past = w == "oli";
        } else if (!question && !verb && (w == "ei ole" || w == "ei ollut")) {
            verb = negated = true;
            past = w == "ei ollut";
        } else if (!question && !verb && (w == "on ollut" || w == "oli ollut")) {
            verb = perfect = true;
            past = w == "oli ollut";
        } else if (!question && !verb && (w == "ei ole ollut" || w == "ei ollut ollut")) {
            verb = negated = perfect = true;
            past = w == "ei ollut ollut";
        } else if (question && !perfect && w == "ollut") {
            perfect = true;
        } else if (!question && !verb && !negated && w == "ei") {
            negated = true;
        } else if (!question && negated && !verb && in_list(w, " ole ollut ")) {
            verb = true;
            past = w == "ollut";
        } else {
            const State_Adverb* adverb = nullptr;
            for (const State_Adverb& a : State_Adverbs)
                if (w == a.finnish) adverb = &a;
            if (adverb == nullptr) return false;
            if (w == "koskaan" && !question) {
                // (In a statement "koskaan" stands only with a negation,
                // which the look-up may have taken into another word; asked,
                // it is "ever".)
                never = true;
                continue;
            }
            if (adverb->last) after += Text(" ") + adverb->english;
            else between += Text(" ") + adverb->english;
        }
    }
    if (verb_taken) verb = true;
    if (!verb) return false;
    const Text s = LCase(subject);
    // A noun owner in the English plural ("the boys", "the children").
    const long owner_blank = InStrRev(s, " ");
    const Text owner_head = owner_blank > 0 ? Mid(s, owner_blank + 1) : s;
    const bool plural_noun = begins_with(s, "the ") &&
                             ((ends_with(owner_head, "s") && !ends_with(owner_head, "ss") && !ends_with(owner_head, "us")) ||
                              in_list(owner_head, " children people men women "));
    const bool plural = in_list(s, " you we they ") || plural_noun;
    after += trailing;
    if (too) after += " too";
    Text text;
    if (perfect) {
        // The perfect: "have" and the participle of "be", "have" or "feel".
        const bool third = !plural && s != "i";
        const Text have = past ? "had" : third ? "has" : "have";
        const Text participle = !feeling.empty() ? Text("felt ") + feeling : state->have ? "had " + Text(state->english) : "been " + Text(state->english);
        if (question)
            text = have + (negated ? "n't " : " ") + subject + between + " " + participle + after;
        else
            text = subject + " " + have + (never ? " never" : negated ? " not" : "") + between + " " + participle + after;
    } else if (!feeling.empty()) {
        const bool third = !plural && s != "i";
        const Text aux = past ? "did" : third ? "does" : "do";
        if (question && negated)
            text = aux + "n't " + subject + between + " feel " + feeling + after;
        else if (question)
            text = aux + " " + subject + between + " feel " + feeling + after;
        else if (never)
            text = subject + " never" + between + (past ? " felt " : third ? " feels " : " feel ") + feeling + after;
        else if (negated)
            text = subject + " " + aux + " not" + between + " feel " + feeling + after;
        else
            text = subject + between + (past ? " felt " : third ? " feels " : " feel ") + feeling + after;
    } else if (!state->have) {
        const Text be = s == "i" ? (past ? "was" : "am") : plural ? (past ? "were" : "are") : (past ? "was" : "is");
        const Text negation = never ? " never" : negated ? " not" : "";
        if (question && negated)
            text = (s == "i" ? Text("aren't") : be + "n't") + " " + subject + between + " " + state->english + after;
        else if (question)
            text = be + " " + subject + between + " " + state->english + after;
        else
            text = subject + " " + be + negation + between + " " + state->english + after;
    } else {
        const bool third = !plural && s != "i";
        // A degree word before a state that one has is an amount of it
        // ("Meill\xE4 oli todella hauskaa": We had a lot of fun, "niin
        // hauskaa": so much fun).
        Text english = state->english;
        if (between == " so") {
            between.clear();
            english = "so much " + english;
        } else if (in_list(Trim(between), " really very terribly ")) {
            between.clear();
            english = "a lot of " + english;
        }
        if (question && negated)
            text = (past ? Text("didn't ") : Text("don't ")) + subject + " have" + between + " " + english + after;
        else if (question)
            text = past ? "did " + subject + " have" + between + " " + english + after
                        : (s == "i" ? Text("am") : plural ? Text("are") : Text("is")) + " " + subject + " having" + between +
                              " " + english + after;
        else if (never)
            text = subject + " never" + (past ? Text(" had") : third ? Text(" has") : Text(" have")) + between + " " +
                   english + after;
        else if (negated)
            text = subject + (past ? Text(" did not") : third ? Text(" does not") : Text(" do not")) + " have" + between +
                   " " + english + after;
        else
            text = subject + (past ? Text(" had") : (s == "i" ? Text(" am") : plural ? Text(" are") : Text(" is")) + " having") +
                   between + " " + english + after;
    }
    Rebuild(E, text, closing);
    return true;
}

// How a person feels, with the person in the partitive and the verb in the
// third person ("Minua pelottaa": I am scared, "J\xE4nnitt\xE4\xE4k\xF6 teit\xE4?": Are you
// nervous?, "Tomia ei v\xE4syt\xE4": Tom is not tired): the verb's present,
// its past and the form after "ei", and the
// English adjective after "be". Made by hand from the everyday feelings,
// each Finnish form checked with voikko, each English word with hunspell.
struct Feeling_Verb {
    const char* present;
    const char* past;
    const char* negated;
    const char* english;
};
constexpr Feeling_Verb Feeling_Verbs[] = {
    {"pelottaa", "pelotti", "pelota", "scared"},
    {"hirvitt\xE4\xE4", "hirvitti", "hirvit\xE4", "scared"},
    {"v\xE4sytt\xE4\xE4", "v\xE4sytti", "v\xE4syt\xE4", "tired"},
    {"janottaa", "janotti", "janota", "thirsty"},
    {"nukuttaa", "nukutti", "nukuta", "sleepy"},
    {"h\xE4vett\xE4\xE4", "h\xE4vetti", "h\xE4vet\xE4", "ashamed"},
    {"j\xE4nnitt\xE4\xE4", "j\xE4nnitti", "j\xE4nnit\xE4", "nervous"},
    {"harmittaa", "harmitti", "harmita", "upset"},
    {"\xE4rsytt\xE4\xE4", "\xE4rsytti", "\xE4rsyt\xE4", "annoyed"},
    {"suututtaa", "suututti", "suututa", "angry"},
    {"kyll\xE4stytt\xE4\xE4", "kyll\xE4stytti", "kyll\xE4styt\xE4", "fed up"},
    {"huimaa", "huimasi", "huimaa", "dizzy"},
    {"kiinnostaa", "kiinnosti", "kiinnosta", "interested"},
};

// The degree words after the verb of a feeling, with their English before
// the adjective ("Minua pelotti todella": I was really scared).
constexpr const char* Feeling_Degrees[][2] = {
    {"kovasti", "very"}, {"todella", "really"}, {"tosi", "really"},      {"hyvin", "very"},
    {"niin", "so"},      {"v\xE4h\xE4n", "a little"}, {"hieman", "a little"}, {"aika", "quite"},
};

// The persons in the partitive, with the colloquial "mua" and "sua".
constexpr const char* Partitive_Persons[][2] = {
    {"minua", "I"}, {"mua", "I"},    {"sinua", "you"}, {"sua", "you"},
    {"h\xE4nt\xE4", "he"}, {"meit\xE4", "we"}, {"teit\xE4", "you"}, {"heit\xE4", "they"},
};

// The sentence is the person, the verb of a feeling and nothing else, in a
// statement, under "ei", or asked with -kO or "eik\xF6": the person is the
// English subject of "be" and the feeling its adjective. A name is the
// look-up's own reading of it. True when the sentence was rebuilt.
bool Partitive_Feeling(Engine& E, long closing) {
    // (The phrase look-up's "interested in" with nothing after it, "Minua
    // ei kiinnosta": I am not interested.)
    if (closing == 2 && ends_with(E.slot(1), " interested in")) {
        E.slot(1) = Left(E.slot(1), Len(E.slot(1)) - 3);
        return true;
    }
    const long n = E.Source_Count;
    // (The look-up's phrase of the person and the verb, "minua
    // v\xE4sytt\xE4\xE4" as "i am tired", and a degree word after it: the
    // degree before the feeling, "I am very tired".)
    if (closing == 4 && n == 6 && E.slot(2) == " " && Trim(E.token(6)) == ".") {
        const Text degree_token = LCase(E.token(5));
        const char* degree = nullptr;
        for (const auto& row : Feeling_Degrees)
            if (degree_token == row[0]) degree = row[1];
        const Text state = E.slot(1);
        const long blank = InStrRev(state, " ");
        if (degree != nullptr && blank > 0 && Lower_In_List(Trim_View(E.slot(3)), " hard really very so a little quite ")) {
            const Text adjective = Mid(state, blank + 1);
            bool feeling = false;
            for (const Feeling_Verb& row : Feeling_Verbs) feeling = feeling || adjective == row.english;
            const Text head = LCase(Left(state, blank - 1));
            if (feeling && (ends_with(head, " am") || ends_with(head, " is") || ends_with(head, " are") ||
                            ends_with(head, " was") || ends_with(head, " were"))) {
                E.slot(1) = Left(state, blank) + degree + " " + adjective;
                E.slot(2).clear();
                E.slot(3).clear();
                return true;
            }
        }
    }
    if (n < 4 || n > 11) return false;
    for (long j = 2; j < n; j += 2)
        if (E.token(j) != " ") return false;
    const bool asked = Trim(E.token(n)) == "?";
    if (!in_list(Trim(E.token(n)), " . ! ? ")) return false;
    std::vector<Text> words;
    for (long j = 1; j < n; j += 2) words.push_back(LCase(E.token(j)));
    // (A statement may go on after the verb with a degree word or an
    // adverb, a time or a place: "Minua v\xE4sytt\xE4\xE4 kovasti": I am
    // very tired, "Lasta pelotti pime\xE4ss\xE4": the child was scared in the
    // dark. They are read after the person's verb and kept aside.)
    std::vector<Text> after;
    if (!asked) {
        const size_t verb_at = words.size() > 2 && words[1] == "ei" ? 2 : 1;
        while (words.size() > verb_at + 1) {
            after.insert(after.begin(), words.back());
            words.pop_back();
        }
    } else if (n > 7) {
        return false;
    }
    // The person's token and the verb's, and what stands before them.
    long person_at = 0;
    Text verb;
    bool negated = false;
    if (asked && words.size() == 2 && ends_in_list(words[0], 2, " ko k\xF6 ")) {
        verb = Left(words[0], Len(words[0]) - 2);
        person_at = 3;
    } else if (asked && words.size() == 3 && words[0] == "eik\xF6") {
        verb = words[2];
        negated = true;
        person_at = 3;
    } else if (!asked && words.size() == 2) {
        verb = words[1];
        person_at = 1;
    } else if (!asked && words.size() == 3 && words[1] == "ei") {
        verb = words[2];
        negated = true;
        person_at = 1;
    } else {
        return false;
    }
    const Feeling_Verb* feeling = nullptr;
    bool past = false;
    for (const Feeling_Verb& row : Feeling_Verbs) {
        if (negated ? verb == row.negated : verb == row.present) feeling = &row;
        if (!negated && verb == row.past) {
            feeling = &row;
            past = true;
        }
    }
    if (feeling == nullptr) return false;
    // The words after the verb: a degree word before the feeling, the
    // rest (its English in the last slots) after it.
    Text degree;
    long trailing = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const char* english = nullptr;
        for (const auto& row : Feeling_Degrees)
            if (after[i] == row[0]) english = row[1];
        if (english != nullptr && i == 0) {
            degree = english;
            continue;
        }
        if (english != nullptr) return false;
        trailing = static_cast<long>(after.size() - i);
        break;
    }
    Text rest;
    if (trailing > 0) {
        // (The last `trailing` word slots, which must be adverbs or places.)
        long k = closing - 1;
        for (long found = 0; found < trailing; --k) {
            if (k < 1) return false;
            const Text w = Trim(E.slot(k));
            if (w.empty()) continue;
            if (k % 2 == 0) return false;
            rest = w + (rest.empty() ? "" : " ") + rest;
            ++found;
        }
        const Text lead = LCase(shared::first_word(rest, rest));
        if (!in_list(lead, " in at on now today yesterday tomorrow always often sometimes still again already here there "
                           "this every last in the evening at night ") &&
            E.code_at(closing - 1) != "88")
            return false;
        for (const Text& w : after)
            if (!ends_in_list(w, 3, " ssa ss\xE4 lla ll\xE4 ") && !ends_in_list(w, 2, " na n\xE4 ") &&
                !in_list(w, " nyt t\xE4n\xE4\xE4n eilen huomenna aina usein joskus taas viel\xE4 jo illalla aamulla y\xF6ll\xE4 t\xE4\xE4ll\xE4 siell\xE4 ") &&
                !in_list(w, " kovasti todella tosi hyvin niin v\xE4h\xE4n hieman aika "))
                return false;
    }
    const Text person = LCase(E.token(person_at));
    Text subject;
    for (const auto& row : Partitive_Persons)
        if (person == row[0]) subject = row[1];
    if (subject.empty()) {
        // A name in the partitive: the look-up's one capitalised word; a
        // noun in the partitive is a known one ("Lasta pelotti": the child
        // was scared).
        Text read = Trim(E.slot(person_at));
        if (!capitalised(E.token(person_at)) || !ends_in_list(person, 1, " a \xE4 ") || read.empty()) return false;
        const bool noun = person_at == 1 && E.code_at(1) == "01" && !shared::contains(read, " ") &&
                          !stage::in_list_lower(Left(E.token(1), Len(E.token(1)) - 1), E.Finnish_Male_Names) &&
                          !stage::in_list_lower(Left(E.token(1), Len(E.token(1)) - 1), E.Finnish_Female_Names) &&
                          !stage::in_list_lower(Left(E.token(1), Len(E.token(1)) - 2), E.Finnish_Male_Names) &&
                          !stage::in_list_lower(Left(E.token(1), Len(E.token(1)) - 2), E.Finnish_Female_Names);
        if (noun && LCase(Left(read, 2)) != Left(person, 2)) {
            read = "the " + LCase(read);
        } else if (shared::contains(read, " ") || !capitalised(read) || LCase(Left(read, 2)) != Left(person, 2)) {
            return false;
        }
        subject = read;
    }
    const bool plural = in_list(subject, " you we they ");
    const Text be = subject == "I" ? (past ? "was" : "am") : plural ? (past ? "were" : "are") : (past ? "was" : "is");
    Text text;
    if (asked && negated)
        text = (subject == "I" ? Text("aren't") : be + "n't") + " " + subject + " " + feeling->english;
    else if (asked)
        text = be + " " + subject + " " + feeling->english;
    else
        text = subject + " " + be + (negated ? " not " : " ") + (degree.empty() ? "" : degree + " ") + feeling->english;
    if (!rest.empty()) text += " " + rest;
    Rebuild(E, text, closing);
    return true;
}

// The states of the table above that are adjectives, and so may stand
// before a noun ("kylm\xE4 syd\xE4n": a cold heart).
constexpr Literal_Words Adjective_States = " kylm\xE4 kuuma l\xE4mmin ";

// A person in the adessive, "on" or "oli", an adjective of the states and a
// noun after it: the look-up took the person, the verb and the adjective as
// the state ("h\xE4nell\xE4 on kylm\xE4": "he is cold"), but the adjective
// goes with the noun, which the person has ("H\xE4nell\xE4 on kylm\xE4
// syd\xE4n": "He has a cold heart"). True when the sentence was rebuilt.
bool Adjective_Before_Owned(Engine& E, long closing) {
    if (closing != 4 || E.Source_Count < 7 || E.code_at(3) != "01" || !Plain_Blanks(E, 1, 3)) return false;
    const Text verb = LCase(E.token(3));
    // (The look-up may have written the person over the adjective's token.)
    const Text fifth = LCase(E.token(5));
    if (!in_list(verb, " on oli ") || !(in_list(fifth, Adjective_States) || fifth == LCase(E.token(1)))) return false;
    const Text owner = LCase(E.token(1));
    Text subject;
    for (const auto& person : Adessive_Persons)
        if (owner == person[0]) subject = person[1];
    if (subject.empty()) return false;
    // The slot: the person, a form of "be" and the adjective.
    const Text state = Trim(E.slot(1));
    const long blank = InStrRev(state, " ");
    if (blank <= 0) return false;
    const Text adjective = Mid(state, blank + 1);
    const Text be = LCase(stage::after_head(Left(state, blank - 1)));
    if (!in_list(be, " am is are was were ") || !in_list(adjective, " cold hot warm ")) return false;
    Text noun = Trim(E.slot(3));
    // (The article the look-up gave the noun is chosen again before the
    // adjective.)
    for (const char* given : {"a ", "an "})
        if (begins_with(noun, given)) noun = Mid(noun, Len(Text(given)) + 1);
    if (noun.empty() || shared::contains(noun, " ") || shared::not_lower(shared::first_char(noun))) return false;
    const bool third = in_list(subject, " he she it ");
    const Text have = verb == "oli" ? "had" : third ? "has" : "have";
    const bool plural_noun = ends_with(noun, "s") && !ends_with(noun, "ss");
    const Text article = plural_noun ? Text() : Indefinite_Article(adjective) + " ";
    Rebuild(E, subject + " " + have + " " + article + adjective + " " + noun, closing);
    return true;
}

// Nouns that a negated "have" takes with no article ("Meill\xE4 ei ole
// aikaa": "We do not have time").
constexpr Literal_Words Bare_After_Negated_Have = " time money fun work luck room ";

// A negated "have" and its object, the Finnish partitive, a singular
// countable noun alone: the noun takes "a" or "an" ("Minulla ei ole
// autoa": "I do not have a car"). True when the article was given.
bool Negated_Have_Object(Engine& E, long closing) {
    if (closing != 4 || E.code_at(3) != "01" || E.slot(2) != " ") return false;
    const Text owner = LCase(Trim(E.slot(1)));
    if (!(ends_with(owner, " do not have") || ends_with(owner, " does not have") || ends_with(owner, " did not have")))
        return false;
    const Text noun = Trim(E.slot(3));
    if (noun.empty() || in_list(noun, Bare_After_Negated_Have)) return false;
    // The Finnish object: a partitive singular ("autoa", "koiraa").
    const long last = E.Source_Count - 1 > 0 && in_list(Trim(E.token(E.Source_Count)), " . ! ") ? E.Source_Count - 1 : E.Source_Count;
    const Text object = LCase(E.token(last));
    if (!ends_in_list(object, 1, " a \xE4 ") || ends_in_list(object, 2, " ia i\xE4 ja j\xE4 ")) return false;
    // A modifier before the noun, both in the partitive ("uutta autoa",
    // "englanninkielist\xE4 n\xE4pp\xE4imist\xF6\xE4"): "a" or "an" before the
    // modifier ("I do not have an English keyboard").
    const std::vector<Text> words = Split(noun, " ");
    if (words.size() == 2) {
        const Text modifier = LCase(words[0]);
        if (last < 3 || E.token(last - 1) != " " || !ends_in_list(LCase(E.token(last - 2)), 2, " ta t\xE4 aa \xE4\xE4 ea e\xE4 ") ||
            !Phrase_Word_In_Lower_Case(words[0], true) || !Phrase_Word_In_Lower_Case(words[1], false) ||
            !Countable_Singular_Noun(words[1]) || in_list(words[1], Bare_After_Negated_Have) ||
            in_list(modifier, " much many any enough no more other such this that own ") || ends_with(modifier, "ly") ||
            words[1] == object)
            return false;
        E.slot(3) = Indefinite_Article(words[0]) + " " + noun;
        return true;
    }
    if (words.size() != 1) return false;
    for (char c : noun)
        if (c < 'a' || c > 'z') return false;
    Text article;
    Object_Article(E, 3, article);
    if (article.empty()) return false;
    if (article == "the") article = Indefinite_Article(noun);
    E.slot(3) = article + " " + noun;
    return true;
}

// The English past participle of a plain verb: the irregular verbs' own,
// else the regular "-ed". "" when the verb is more than one word.
Text Past_Participle(Engine& E, const Text& verb) {
    if (verb.empty() || shared::contains(verb, " ")) return "";
    const long at = E.Irregular_Verbs.Base_At(verb);
    if (at > 0) {
        const long comma = InStr(at, E.Irregular_Verbs, ",");
        const long end = comma > 0 ? InStr(comma, E.Irregular_Verbs, "%") : 0;
        if (end > comma + 1) return Mid(E.Irregular_Verbs, comma + 1, end - comma - 1);
    }
    if (ends_with(verb, "e")) return verb + "d";
    if (ends_with(verb, "y") && Len(verb) > 2 && InStr("aeiou", Mid(verb, Len(verb) - 1, 1)) == 0)
        return Left(verb, Len(verb) - 1) + "ied";
    return verb + "ed";
}

// A thing in the nominative, "on pakko" or "oli pakko" and an infinitive
// that closes the sentence: what the thing must undergo, an English passive
// ("T\xE4m\xE4 on pakko korjata": "This has to be fixed"), not "This must
// fix". True when the sentence was rebuilt.
bool Thing_Must_Undergo(Engine& E, long closing) {
    if (closing != 6 || !Plain_Blanks(E, 1, 5)) return false;
    const Text must = LCase(Trim(E.slot(3)));
    if (!in_list(must, " must had to ")) return false;
    bool pakko = false;
    // (The look-up may have written over "pakko"'s token: "on" or "oli"
    // before it, with "must" or "had to" in the slot, tells.)
    for (long j = 3; j <= 5 && j <= E.Source_Count; j += 2)
        if (stage::in_list_lower(E.token(j), " pakko on oli ") || Lower_Case_Is(E.token(j), "on pakko") ||
            Lower_Case_Is(E.token(j), "oli pakko"))
            pakko = true;
    if (!pakko) return false;
    const Text owner = LCase(E.token(1));
    const bool thing = in_list(owner, " t\xE4m\xE4 tuo se n\xE4m\xE4 nuo ne ") ||
                       (!shared::contains(Trim(E.slot(1)), " ") && !ends_with(owner, "n") && !ends_in_list(owner, 3, " lla ll\xE4 "));
    if (!thing) return false;
    Text subject = Trim(E.slot(1));
    // A common noun, written with the sentence's capital: "the".
    if (!in_list(owner, " t\xE4m\xE4 tuo se n\xE4m\xE4 nuo ne ") && !E.Finnish_Male_Names.Has_Lower_Case_Word(owner) &&
        !E.Finnish_Female_Names.Has_Lower_Case_Word(owner))
        subject = "the " + LCase(subject);
    if (subject.empty() || (Lower_In_List(subject, " i you he she we they ") && !in_list(owner, " n\xE4m\xE4 nuo ne ")))
        return false;
    Text verb = LCase(Trim(E.slot(5)));
    if (begins_with(verb, "to ")) verb = Mid(verb, 4);
    if (!in_list(E.code_at(5), " 03 88 ")) return false;
    const Text participle = Past_Participle(E, verb);
    if (participle.empty()) return false;
    const bool plural = in_list(owner, " n\xE4m\xE4 nuo ne ") || ends_with(owner, "t");
    const Text have = must == "had to" ? "had to" : plural ? "have to" : "has to";
    Rebuild(E, subject + " " + have + " be " + participle, closing);
    return true;
}

// The English verbs of giving and saying that take a person and a thing.
constexpr Literal_Words Giving_Verbs =
    " give gives gave show shows showed tell tells told promise promises promised teach teaches taught send sends sent "
    "bring brings brought buy buys bought ";

// The person a verb of giving gives to, and the thing, a singular noun alone
// that is the whole Finnish object ("Annoin Marille omenan": "I gave Mari an
// apple"): the thing takes its article. True when it was given.
bool Indirect_Object_Article(Engine& E, long closing) {
    // (The subject in a slot of its own before the verb, or in the verb's.)
    if ((closing != 6 && closing != 8) || !Plain_Blanks(E, 1, closing - 1) || E.code_at(closing - 1) != "01") return false;
    const long at = closing - 5;
    const Text verb = LCase(Trim(E.slot(at)));
    const long blank = InStrRev(verb, " ");
    if (!in_list(blank > 0 ? Mid(verb, blank + 1) : verb, Giving_Verbs)) return false;
    const Text person = Trim(E.slot(at + 2));
    if (person.empty() || shared::contains(person, " ")) return false;
    // An object pronoun or a name.
    if (!in_list(person, " me you him her us them ") && !shared::not_lower(shared::first_char(person))) return false;
    // The Finnish thing: a total object in -n ("omenan", "kirjan").
    const long last = in_list(Trim(E.token(E.Source_Count)), " . ! ") ? E.Source_Count - 1 : E.Source_Count;
    if (!ends_with(LCase(E.token(last)), "n")) return false;
    const Text noun = Trim(E.slot(closing - 1));
    if (noun.empty() || shared::contains(noun, " ")) return false;
    for (char c : noun)
        if (c < 'a' || c > 'z') return false;
    Text article;
    Object_Article(E, closing - 1, article);
    if (article.empty()) return false;
    E.slot(closing - 1) = article + " " + noun;
    return true;
}

// A person form of the negation verb, "saa" and an infinitive forbid: "must
// not" and the plain verb ("Et saa menn\xE4 sinne": You must not go there,
// "Emme saa puhua": We must not speak), not "do not get to". The slots are
// changed where they stand.
void Not_Allowed_To(Engine& E, long closing) {
    for (long k = 1; k + 4 < closing && k + 4 <= E.Source_Count; k += 2) {
        // (First, in place: the token "saa".)
        if (E.token(k + 2) != "saa") continue;
        if (!stage::in_list_lower(E.token(k), " en et emme ette eiv\xE4t ") || E.slot(k + 1) != " " ||
            E.slot(k + 3) != " ")
            continue;
        const Text infinitive = LCase(E.token(k + 4));
        if (!ends_in_list(infinitive, 1, " a \xE4 ") || LCase(Trim(E.slot(k + 2))) != "get") continue;
        const Text negation = Trim(E.slot(k));
        const Text verb = Trim(E.slot(k + 4));
        if (!begins_with(LCase(verb), "to ") || Len(verb) < 5) continue;
        for (const char* form : {" do not", " does not"}) {
            if (!ends_with(LCase(negation), form)) continue;
            E.slot(k) = Left(negation, Len(negation) - Len(Text(form))) + " must not";
            E.slot(k + 2).clear();
            E.slot(k + 3).clear();
            E.slot(k + 4) = Mid(verb, 4);
            return;
        }
    }
}

// Slot k "is coming" (or "comes", "come", with its subject before) and slot
// `at` "to" and a verb: "will" and the plain verb. True when made.
bool Coming_To_Will(Engine& E, long k, long at) {
    const Text verb = Trim(E.slot(k));
    const Text lower = LCase(verb);
    Text subject;
    bool found = false;
    for (const char* form : {"am coming", "is coming", "are coming", "comes", "come"})
        if (lower == form || ends_with(lower, Text(" ") + form)) {
            subject = Trim(Left(verb, Len(verb) - Len(Text(form))));
            found = true;
            break;
        }
    if (!found) return false;
    const Text next = Trim(E.slot(at));
    if (!begins_with(LCase(next), "to ") || Len(next) < 5) return false;
    const bool capital = capitalised(verb);
    Text will = subject.empty() ? Text("will") : subject + " will";
    if (capital && subject.empty()) will = "Will";
    E.slot(k) = will;
    E.slot(at) = Mid(next, 4);
    return true;
}

// A present form of "tulla" before a third infinitive in -maan/-m\xE4\xE4n
// says what will be: "will" and the plain verb ("H\xE4n tulee voittamaan":
// "He will win", "Tulen olemaan kotona": "I will be at home"), not "is
// coming to win". The slots are changed where they stand; false when none
// was.
bool Come_To_Will(Engine& E, long closing) {
    bool changed = false;
    // (A present of "tulla" and its verb in -maan whose slots stand
    // elsewhere.)
    bool future_elsewhere = false;
    for (long k = 1; k + 2 < closing && k + 2 <= E.Source_Count; k += 2) {
        // (First, in place: the verb opens with "tul".)
        if (E.token(k).size() < 3 || !Lower_Case_Is(E.token(k).substr(0, 3), "tul")) continue;
        const Text come = LCase(E.token(k));
        // (An adverb of how sure or how often may stand between, and stays
        // after "will": "H\xE4n tulee aina muistamaan sen", He will always
        // remember it.)
        long at = k + 2;
        if (k + 4 < closing && k + 4 <= E.Source_Count && E.slot(k + 3) == " " &&
            stage::in_list_lower(E.token(k + 2), " aina varmasti luultavasti todenn\xE4k\xF6isesti ehk\xE4 ") &&
            shared::contains(come, "tule") && come != "tule")
            at = k + 4;
        // ("koskaan" or "ikin\xE4" between the negated "tule" and the verb:
        // "will never", Se ei tule koskaan loppumaan: It will never end.)
        const bool never = come == "tule" && k + 4 < closing && k + 4 <= E.Source_Count && E.slot(k + 3) == " " &&
                           stage::in_list_lower(E.token(k + 2), " koskaan ikin\xE4 ") &&
                           ends_in_list(LCase(E.token(k + 4)), 4, " maan m\xE4\xE4n ");
        const Text infinitive = LCase(E.token(at));
        if (!begins_with(come, "tul") || (!never && !ends_in_list(infinitive, 4, " maan m\xE4\xE4n ")) || E.slot(k + 1) != " ")
            continue;
        // The negated "tule" after "ei", "en" ... is "will not" ("Tom ei tule
        // unohtamaan": Tom will not forget; "En tule katumaan": I will not
        // regret), the negation in the verb's slot ("does not come") or in
        // the slot before it ("i do not", "come").
        if (come == "tule" && k > 2 && Lower_In_List(E.token(k - 2), " ei en et emme ette eiv\xE4t ")) {
            if (never) {
                // (The verb as "to" and its plain form, or a phrase the
                // look-up made of it and its word: "antamaan anteeksi",
                // forgive.)
                const Text then = Trim(E.slot(k + 4));
                const Text lower = LCase(Trim(E.slot(k)));
                if (then.empty() || E.code_at(k + 4) != "03") continue;
                bool made = false;
                for (const char* form : {"does not  come", "do not  come", "does not come", "do not come"})
                    if (lower == form || ends_with(lower, Text(" ") + form)) {
                        const Text verb = Trim(E.slot(k));
                        E.slot(k) = Left(verb, Len(verb) - Len(Text(form))) + "will never";
                        made = true;
                        break;
                    }
                Text& before = E.slot(k - 2);
                if (!made && lower == "come" && ends_with(LCase(Trim(before)), "do not")) {
                    const Text b = Trim(before);
                    before = Left(b, Len(b) - 6) + "will never";
                    E.slot(k).clear();
                    E.slot(k + 1).clear();
                    made = true;
                }
                if (!made) continue;
                E.slot(k + 2).clear();
                E.slot(k + 3).clear();
                E.slot(k + 4) = begins_with(LCase(then), "to ") ? Mid(then, 4) : then;
                changed = true;
                continue;
            }
            const Text next = Trim(E.slot(k + 2));
            if (!begins_with(LCase(next), "to ") || Len(next) < 5) continue;
            Text verb = Trim(E.slot(k));
            Text& before = E.slot(k - 2);
            const Text lower = LCase(verb);
            bool made = false;
            for (const char* form : {"does not  come", "do not  come", "does not come", "do not come"})
                if (lower == form || ends_with(lower, Text(" ") + form)) {
                    E.slot(k) = Left(verb, Len(verb) - Len(Text(form))) + "will not";
                    made = true;
                    break;
                }
            if (!made && lower == "come" && ends_with(LCase(Trim(before)), "do not")) {
                const Text b = Trim(before);
                before = Left(b, Len(b) - 6) + "will not";
                E.slot(k).clear();
                E.slot(k + 1).clear();
                made = true;
            }
            if (!made) continue;
            E.slot(k + 2) = Mid(next, 4);
            changed = true;
            continue;
        }
        if (!in_list(come, " tulen tulet tulee tulemme tulette tulevat ")) continue;
        if (Coming_To_Will(E, k, at)) {
            changed = true;
        } else if (at == k + 2) {
            future_elsewhere = true;
        }
    }
    // A phrase that the rules made one slot of before the verb ("Ensi
    // vuonna h\xE4n tulee olemaan kymmenen": "next year" "he" "is coming" "to
    // be") leaves the verb's slot before its token: the slot of "coming" and
    // the "to" slot after it, found among the slots.
    if (!changed && future_elsewhere)
        for (long k = 1; k + 2 < closing; k += 2)
            if (E.slot(k + 1) == " " && Coming_To_Will(E, k, k + 2)) return true;
    return changed;
}

// The hours of the clock in words, Finnish and English, one to twelve.
constexpr const char* Clock_Hours[][2] = {
    {"yksi", "one"},   {"kaksi", "two"},   {"kolme", "three"},          {"nelj\xE4", "four"},
    {"viisi", "five"}, {"kuusi", "six"},   {"seitsem\xE4n", "seven"},   {"kahdeksan", "eight"},
    {"yhdeks\xE4n", "nine"}, {"kymmenen", "ten"}, {"yksitoista", "eleven"}, {"kaksitoista", "twelve"},
};

// The hour 1 to 12 of a Finnish hour word or a number in figures; 0 for none.
long Clock_Hour(const Text& w) {
    for (long h = 0; h < 12; ++h)
        if (w == Clock_Hours[h][0]) return h + 1;
    const double n = Val(w);
    if (!(n >= 1 && n <= 12)) return 0;
    const long hour = static_cast<long>(n);
    return w == std::to_string(hour) ? hour : 0;
}

// "Kello on viisi" (it is five o'clock), "kello oli puoli kuusi" (it was
// half past five: "puoli" counts to the next hour), "kello on vartin yli
// kolme" (a quarter past three), "kello on varttia vaille nelj\xE4" (a
// quarter to four): the time from the source words. True when the sentence
// was rebuilt.
bool Clock_Sentence(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n < 6 || !Lower_Case_Is(E.token(1), "kello") || !stage::in_list_lower(E.token(3), " on oli ")) return false;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    std::vector<Text> words;
    for (long j = 5; j < n; j += 2) words.push_back(LCase(E.token(j)));
    // The time in figures, "14.00" or "8:30": the hours and minutes with a
    // colon ("it is 14:00", "it is 8:30"), where the look-up read "kello"
    // (a text left as written stays so).
    if (words.size() == 1 && stage::in_list_lower(Trim(E.slot(1)), " clock watch time ")) {
        const Text& w = words[0];
        const long mark = Len(w) - 2;
        bool figures = (Len(w) == 4 || Len(w) == 5) && (w[static_cast<size_t>(mark - 1)] == '.' || w[static_cast<size_t>(mark - 1)] == ':');
        for (long i = 1; figures && i <= Len(w); ++i)
            if (i != mark && (Mid(w, i, 1) < "0" || Mid(w, i, 1) > "9")) figures = false;
        if (figures) {
            const long hours = Val(Left(w, mark - 1));
            if (hours > 24 || Val(Right(w, 2)) > 59) return false;
            Rebuild(E, Text(Lower_Case_Is(E.token(3), "on") ? "it is " : "it was ") + std::to_string(hours) + ":" + Right(w, 2),
                    closing);
            return true;
        }
    }
    const long hour = Clock_Hour(words.back());
    if (hour == 0) return false;
    const Text english_hour = Clock_Hours[hour - 1][1];
    const Text before_hour = Clock_Hours[(hour + 10) % 12][1];
    Text time;
    if (words.size() == 1) time = english_hour + " o'clock";
    else if (words.size() == 2 && words[0] == "puoli") time = "half past " + before_hour;
    else if (words.size() == 3 && words[0] == "vartin" && words[1] == "yli") time = "a quarter past " + english_hour;
    else if (words.size() == 3 && words[0] == "varttia" && words[1] == "vaille") time = "a quarter to " + english_hour;
    else return false;
    Rebuild(E, Text(Lower_Case_Is(E.token(3), "on") ? "it is " : "it was ") + time, closing);
    return true;
}

// "Paljonko kello on?", "Mit\xE4 kello on?": what time it is (the token
// split may have put "on" before "kello", and an empty slot after it).
bool Time_Question(Engine& E, long closing) {
    long mark = closing;
    while (mark > 1 && Trim(E.slot(mark)).empty()) --mark;
    if (Trim(E.slot(mark)) != "?" || E.Source_Count < 6 || !stage::in_list_lower(E.token(1), " paljonko mit\xE4 ")) return false;
    Text words;
    for (long j = 3; j < E.Source_Count; j += 2)
        if (!E.token(j).empty()) words += " " + LCase(E.token(j));
    const Text verb = words == " kello on" || words == " on kello"     ? "is"
                      : words == " kello oli" || words == " oli kello" ? "was"
                                                                       : "";
    if (verb.empty()) return false;
    Rebuild(E, "what time " + verb + " it", mark);
    return true;
}

// An adverb of place before what people do closes the sentence: "T\xE4\xE4ll\xE4
// tanssitaan" is "People dance here", not "Here people dance". True when
// the sentence was rebuilt.
bool People_Clause(Engine& E, long closing) {
    if (closing < 4 || !Plain_Blanks(E, 1, closing - 1)) return false;
    if (!stage::in_list_lower(E.token(1), " t\xE4\xE4ll\xE4 siell\xE4 tuolla kotona ulkona sis\xE4ll\xE4 ") || E.code_at(1) != "88") return false;
    long first = 3;
    while (first < closing && Trim(E.slot(first)).empty()) first += 2;
    if (first >= closing || !begins_with(E.slot(first), "people ")) return false;
    const Text place = Trim(E.slot(1));
    Text rest;
    for (long k = 3; k < closing; k += 2)
        if (!Trim(E.slot(k)).empty()) rest += (rest.empty() ? "" : " ") + Trim(E.slot(k));
    if (place.empty() || rest.empty()) return false;
    Rebuild(E, rest + " " + LCase(Left(place, 1)) + Mid(place, 2), closing);
    return true;
}

// Verbs of being somewhere or moving about, which often come before their
// subject after a place ("Talossa asuu perhe": a family lives in the house):
// the present third person, its plural, and the -ing form.
struct Place_Verb {
    const char* third;
    const char* plural;
    const char* ing;
};
constexpr Place_Verb Place_Verbs[] = {
    {"lives", "live", "living"},       {"plays", "play", "playing"},     {"walks", "walk", "walking"},
    {"sits", "sit", "sitting"},        {"stands", "stand", "standing"},  {"runs", "run", "running"},
    {"swims", "swim", "swimming"},     {"flies", "fly", "flying"},       {"grows", "grow", "growing"},
    {"sleeps", "sleep", "sleeping"},   {"works", "work", "working"},     {"sings", "sing", "singing"},
    {"lies", "lie", "lying"},          {"shines", "shine", "shining"},   {"burns", "burn", "burning"},
    {"hangs", "hang", "hanging"},      {"stays", "stay", "staying"},     {"waits", "wait", "waiting"},
};

// A place or an adverb of place, one of these verbs in the third person and
// its subject after it: the subject first, then the verb, then the place
// ("Pihalla leikkii lapsia": "Children are playing in the yard"). True when
// the sentence was rebuilt.
bool Subject_After_Place(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n < 6 || closing < 6) return false;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    const Text opening = LCase(E.token(1));
    const Text english_place = Trim(E.slot(1));
    const bool adverb = E.code_at(1) == "88" && in_list(opening, Passive_Openers);
    // A noun with its preposition placed, or a place the look-up gave its
    // English whole ("pihalla": "in the yard").
    const bool place = ((E.code_at(1) == "01" && E.mark_at(1) == "pr") || E.code_at(1) == "88") &&
                       ends_in_list(opening, 3, " ssa ss\xE4 lla ll\xE4 ") &&
                       stage::in_list_lower(shared::first_word(english_place), " in on at ");
    if (!(adverb || place) || english_place.empty()) return false;
    if (stage::in_list_lower(E.token(3), " on oli ei ") || E.code_at(3) != "03" || E.mark_at(3) == "pp") return false;
    // The verb: "is living" or "lives".
    const Text verb = Trim(E.slot(3));
    const Place_Verb* found = nullptr;
    bool progressive = false;
    for (const Place_Verb& v : Place_Verbs) {
        if (verb == v.third) found = &v;
        if (verb == Text("is ") + v.ing) {
            found = &v;
            progressive = true;
        }
    }
    if (found == nullptr) return false;
    Text subject = Subject(E, 5, closing);
    if (subject.empty()) return false;
    // A partitive subject is some of a kind, with no article; a singular
    // one in the nominative is one of its kind.
    const Text last_token = LCase(E.token(n - 1));
    const bool nominative = last_token == LCase(E.Headword);
    if (!nominative && begins_with(subject, "the ")) subject = Mid(subject, 5);
    if (begins_with(subject, "a much ")) subject = Mid(subject, 3);
    if (begins_with(subject, "the much ")) subject = Mid(subject, 5);
    const bool plural = Plural_Subject(E, subject);
    // "asua" is where one lives, not what one is doing now.
    if (Text(found->third) == "lives") progressive = false;
    const Text opener = LCase(shared::first_word(subject));
    if (nominative && !plural) {
        if (begins_with(subject, "the ")) subject = Mid(subject, 5);
        const Text first = LCase(shared::first_word(subject));
        if (!in_list(first, Determiners) && Val(first) == 0 && !capitalised(subject))
            subject = (in_list(Left(first, 1), " a e i o u ") ? "an " : "a ") + subject;
    } else if (plural && opener == "much") {
        subject = "many " + Mid(subject, 6);
    }
    const Text english_verb = progressive ? Text(plural ? "are " : "is ") + found->ing : Text(plural ? found->plural : found->third);
    Rebuild(E, subject + " " + english_verb + " " + LCase(Left(english_place, 1)) + Mid(english_place, 2), closing);
    return true;
}

// "Paljonko" (or "kuinka paljon"), a noun phrase and a form of "maksaa":
// "how much does the milk cost?", "how much do the tickets cost?", "how
// much did it cost?". True when the question was rebuilt.
bool Price_Question(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (Trim(E.slot(closing)) != "?" || n < 6 || !Plain_Blanks(E, 1, closing - 1)) return false;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return false;
    long first_noun = 3;
    if ((Lower_Case_Is(E.token(1), "kuinka") || Lower_Case_Is(E.token(1), "miten")) && Lower_Case_Is(E.token(3), "paljon"))
        first_noun = 5;
    else if (!Lower_Case_Is(E.token(1), "paljonko")) return false;
    const Text verb = LCase(E.token(n - 1));
    const Text auxiliary = verb == "maksaa" ? "does" : verb == "maksavat" ? "do" : in_list(verb, " maksoi maksoivat ") ? "did" : "";
    if (auxiliary.empty() || first_noun >= n - 1) return false;
    // The slots: "how much" (perhaps with the noun joined to it), the noun
    // phrase, the verb last.
    Text phrase;
    long verb_slot = closing - 1;
    if (E.code_at(verb_slot) != "03") return false;
    for (long k = 1; k < verb_slot; k += 2) phrase += (phrase.empty() ? "" : " ") + Trim(E.slot(k));
    if (!begins_with(LCase(phrase), "how much")) return false;
    phrase = Trim(Mid(phrase, 9));
    if (phrase.empty() || shared::contains(phrase, " is ")) return false;
    const Text opener = LCase(shared::first_word(phrase));
    // The question rules made it already ("how much does this cost").
    if (in_list(opener, " does do did ")) return false;
    if (!in_list(opener, Determiners) && !capitalised(phrase)) phrase = "the " + phrase;
    Rebuild(E, "how much " + auxiliary + " " + phrase + " cost", closing);
    return true;
}

// "Onpa" opening an exclamation with what is admired and nothing else: "what"
// before a noun with its article ("Onpa kaunis talo!": What a beautiful
// house!), "how" before an adjective alone ("Onpa kylm\xE4\xE4!": How cold!);
// "miten" before an adjective and its noun is "what a" too.
// True when the sentence was rebuilt.
bool Exclamation_Of_Onpa(Engine& E, long closing) {
    if (closing < 2 || !Plain_Blanks(E, 1, closing - 1)) return false;
    // "Miten" or "kuinka", an adjective and a singular noun: "what a"
    // ("Miten kaunis p\xE4iv\xE4!": What a beautiful day!).
    if (stage::in_list_lower(E.token(1), " miten kuinka ") && Trim(E.slot(closing)) == "!" &&
        E.code_at(closing - 1) == "01" && E.Source_Count == 6) {
        const Text phrase = Joined(E, 1, closing - 1);
        const std::vector<Text> words = Split(phrase, " ");
        if (words.size() != 3 || !Lower_Case_Is(words[0], "how") || !Countable_Singular_Noun(LCase(words[2])) ||
            words[1] != LCase(words[1]) || in_list(words[1], " much many the a an "))
            return false;
        Rebuild(E, "what " + Indefinite_Article(words[1]) + " " + words[1] + " " + words[2], closing);
        return true;
    }
    if (closing < 4 || !Lower_Case_Is(E.token(1), "onpa")) return false;
    const Text phrase = Joined(E, 1, closing - 1);
    if (!Lower_Case_Is(shared::first_word(phrase), "is")) return false;
    const Text rest = Trim(Mid(phrase, 3));
    if (rest.empty() || shared::contains(rest, ",")) return false;
    const Text opener = LCase(shared::first_word(rest));
    if (in_list(opener, " a an ") && InStr(rest, " ") > 0) {
        Rebuild(E, "what " + rest, closing);
        return true;
    }
    if (InStr(rest, " ") == 0 && rest == LCase(rest)) {
        Rebuild(E, "how " + rest, closing);
        return true;
    }
    return false;
}

// "olla", a day ("t\xE4n\xE4\xE4n", "huomenna", "eilen") and what the subject is
// last: the day closes the sentence ("Olen t\xE4n\xE4\xE4n v\xE4synyt": "I am
// tired today", "Kauppa on huomenna auki": "The shop is open tomorrow").
// True when the slots were moved.
bool Day_After_Predicate(Engine& E, long closing) {
    if (closing < 6 || !Plain_Blanks(E, 1, closing - 1)) return false;
    const long last = closing - 1;
    const long day = last - 2;
    const long verb = day - 2;
    if (verb < 1 || !stage::in_list_lower(Trim(E.slot(day)), " today tomorrow yesterday ")) return false;
    const Text be = LCase(Trim(E.slot(verb)));
    const long blank = InStrRev(be, " ");
    if (!in_list(blank > 0 ? Mid(be, blank + 1) : be, " is am are was were ")) return false;
    // The Finnish: the verb of being, the day, one word after it.
    const long n = E.Source_Count;
    if (n < 6) return false;
    if (!stage::in_list_lower(E.token(n - 3), " t\xE4n\xE4\xE4n huomenna eilen ") ||
        !stage::in_list_lower(E.token(n - 5), " on oli olen olet olemme olette ovat olin olit olimme olitte olivat "))
        return false;
    const Text predicate = Trim(E.slot(last));
    if (predicate.empty() || !in_list(E.code_at(last), " 05 88 ")) return false;
    const Text when = Trim(E.slot(day));
    E.slot(day) = predicate;
    E.slot(last) = when;
    return true;
}

// "Mist\xE4" opening a question of coming, going or getting is "where ...
// from", whose preposition closes the question ("Mist\xE4 sin\xE4 sait kirjan?"
// where did you get a book from), and stands once where the question ends in
// it already ("Mist\xE4 te olette kotoisin?"). Other verbs ask otherwise
// ("Mist\xE4 puhutte?" what about) and are left.
void Where_From_At_The_End(Engine& E, long closing) {
    Text sentence;
    for (long k = 1; k < closing; ++k) sentence += E.slot(k);
    sentence = Trim(sentence);
    // (One clause only: "Mist\xE4 tiesit, ett\xE4 ..." is how did you know.)
    if (!begins_with(LCase(sentence), "where from ") || shared::contains(sentence, ",")) return;
    const Text rest = Mid(sentence, 12);
    const Text words = " " + LCase(rest) + " ";
    static constexpr Literal_Words Verbs_Of_Whence =
        " come comes came coming go goes went leave leaves left leaving get gets got getting buy buys bought "
        "return returns returned bring brings brought take takes took borrow borrowed hear heard ";
    const bool closes_with_from = ends_with(LCase(rest), " from");
    bool whence = closes_with_from;
    for (long at = 1; !whence && at < Len(words);) {
        const long blank = InStr(at + 1, words, " ");
        if (blank == 0) break;
        whence = in_list(Mid(words, at + 1, blank - at - 1), Verbs_Of_Whence);
        at = blank;
    }
    if (!whence) return;
    Rebuild(E, Left(sentence, 5) + " " + rest + (closes_with_from ? "" : " from"), closing);
}

// The demonstratives in the local cases, with the endings of a noun in the
// same case after them ("t\xE4st\xE4 kirjasta", "siihen taloon", "noilla
// kaduilla").
struct Demonstrative_Case {
    Literal_Words demonstratives;
    std::string_view endings;
};
constexpr Demonstrative_Case Demonstrative_Cases[] = {
    {" t\xE4st\xE4 tuosta siit\xE4 n\xE4ist\xE4 noista niist\xE4 ", " sta st\xE4 "},
    {" t\xE4ss\xE4 tuossa siin\xE4 n\xE4iss\xE4 noissa niiss\xE4 ", " ssa ss\xE4 "},
    {" t\xE4ll\xE4 tuolla sill\xE4 n\xE4ill\xE4 noilla niill\xE4 ", " lla ll\xE4 "},
    {" t\xE4lt\xE4 tuolta silt\xE4 n\xE4ilt\xE4 noilta niilt\xE4 ", " lta lt\xE4 "},
    {" t\xE4lle tuolle sille n\xE4ille noille niille ", " lle "},
    {" t\xE4h\xE4n tuohon siihen n\xE4ihin noihin niihin ", ""},
};

// A Finnish word in the illative by its ending: "-seen", "-siin", a long
// vowel or "h" and a vowel before the "n" ("taloon", "maahan", "kirjaan").
bool Illative_Noun(const Text& w) {
    const long n = Len(w);
    if (n < 4 || w[n - 1] != 'n') return false;
    if (ends_with(w, "seen") || ends_with(w, "siin")) return true;
    const auto vowel = [](char c) { return InStr("aeiouy\xE4\xF6", Text(1, c)) > 0; };
    if (!vowel(w[n - 2])) return false;
    return w[n - 3] == w[n - 2] || (w[n - 3] == 'h' && vowel(w[n - 4]));
}

// A demonstrative and its noun in one local case ("Tykk\xE4\xE4n
// t\xE4st\xE4 laulusta", "Luotan t\xE4h\xE4n mieheen") take one preposition,
// the demonstrative's, or none after a verb that takes its object bare:
// "I like this song", "I trust this man", "proud of this work", "about that
// film"; "it" and "them" before the noun are "that" and "those". The slots
// are changed where they stand.
// The first letters of the demonstratives of the table.
constexpr bool Demonstrative_First_Letter(unsigned char c) { return c == 't' || c == 's' || c == 'n'; }

void Demonstrative_Before_Its_Noun(Engine& E, long closing) {
    // The English words each pair's demonstrative may stand as: "t\xE4-" this,
    // "tuo-" that, "se" it or that, and their plurals; one slot for each pair.
    std::vector<Literal_Words> pairs;
    for (long j = 1; j + 2 <= E.Source_Count; j += 2) {
        if (!is_blank(E.token(j + 1))) continue;
        // (Every demonstrative of the table begins with "t", "s" or "n".)
        if (E.token(j).empty() || !Demonstrative_First_Letter(Lower_Byte(static_cast<unsigned char>(E.token(j)[0])))) continue;
        // (Each has five or six letters: a word of another length, with no
        // blank, is none of them.)
        if ((E.token(j).size() < 5 || E.token(j).size() > 6) && E.token(j).find(' ') == Text::npos) continue;
        const Text demonstrative = LCase(E.token(j));
        const Text noun = LCase(E.token(j + 2));
        bool pair = false;
        for (const Demonstrative_Case& c : Demonstrative_Cases)
            if (in_list(demonstrative, c.demonstratives) && Len(noun) > 4)
                pair = !c.endings.empty() ? ends_in_list(noun, 3, c.endings) : Illative_Noun(noun);
        if (!pair) continue;
        const bool plural = begins_with(demonstrative, "n");
        if (begins_with(demonstrative, "t\xE4")) pairs.push_back(" this ");
        else if (begins_with(demonstrative, "n\xE4")) pairs.push_back(" these ");
        else if (begins_with(demonstrative, "tuo")) pairs.push_back(" that ");
        else if (begins_with(demonstrative, "no")) pairs.push_back(" those ");
        else pairs.push_back(plural ? Literal_Words(" them those ") : Literal_Words(" it that "));
    }
    if (pairs.empty()) return;
    constexpr Literal_Words Leads = " from to into in on at about of with for ";
    for (long k = 1; k + 2 < closing; ++k) {
        if (E.slot(k + 1) != " ") continue;
        Text& slot = E.slot(k);
        const long blank = InStrRev(slot, " ");
        const Text last = LCase(blank > 0 ? Mid(slot, blank + 1) : slot);
        size_t owner = 0;
        while (owner < pairs.size() && !in_list(last, pairs[owner])) ++owner;
        if (owner == pairs.size()) continue;
        Text& next = E.slot(k + 2);
        const long lead_end = InStr(next, " ");
        if (lead_end == 0 || !in_list(LCase(Left(next, lead_end - 1)), Leads)) continue;
        Text rest = Mid(next, lead_end + 1);
        if (begins_with(LCase(rest), "the ")) rest = Mid(rest, 5);
        // (A capital or a pronoun after it is no noun of the demonstrative.)
        if (rest.empty() || capitalised(rest) || Lower_In_List(stage::head_word(rest), " me you him her us them it ")) continue;
        next = rest;
        pairs.erase(pairs.begin() + static_cast<long>(owner));
        Text head = blank > 0 ? Left(slot, blank) : Text();
        const Text word = last == "it" ? Text("that") : last == "them" ? Text("those") : last;
        // A verb that takes its object bare before the demonstrative's slot.
        const long lead = InStr(head, " ");
        const Text verb = k > 2 ? LCase(Mid(E.slot(k - 2), InStrRev(E.slot(k - 2), " ") + 1)) : Text();
        if (lead > 0 && lead == Len(head) && in_list(LCase(Left(head, lead - 1)), Leads) &&
            in_list(verb, " like likes liked enjoy enjoys enjoyed trust trusts trusted "))
            head.clear();
        slot = head + (capitalised(Mid(slot, blank + 1)) && head.empty() ? shared::capitalise(word) : word);
        if (pairs.empty()) return;
    }
}

// A demonstrative that took its case's preposition ("in this", "in that")
// leaves none to the noun in the slot after it: "In this in shop" is "In
// this shop".
void Preposition_Of_Demonstrative(Engine& E, long closing) {
    for (long k = 1; k + 2 < closing; k += 2) {
        if (E.slot(k + 1) != " ") continue;
        // (Most slots hold no blank, or no demonstrative after it: told
        // without the lower-case text.)
        const std::string_view raw = E.slot(k);
        const size_t first_blank = raw.find(' ');
        if (first_blank == std::string_view::npos ||
            !Lower_In_Text_List(raw.substr(first_blank + 1), " this that these those "))
            continue;
        const Text slot = LCase(E.slot(k));
        const long blank = InStr(slot, " ");
        if (blank == 0 || !in_list(Mid(slot, blank + 1), " this that these those ")) continue;
        const Text preposition = Left(slot, blank - 1);
        if (!in_list(preposition, " in on from to ")) continue;
        const Text next = E.slot(k + 2);
        if (begins_with(LCase(next), preposition + " ")) E.slot(k + 2) = Mid(next, Len(preposition) + 2);
    }
    Demonstrative_Before_Its_Noun(E, closing);
}

// A subject with "-kaan" or "-k\xE4\xE4n" in a negated statement ("En
// min\xE4k\xE4\xE4n tied\xE4": I do not know either; "Tomkaan ei tullut": Tom did
// not come either; "En min\xE4k\xE4\xE4n": neither do I): the pronoun that the
// negation's slot already holds is not written twice, "either" ends the
// clause, and a negation with nothing after it is "neither" and its
// auxiliary before the subject. "ei" before the pronoun ("Ei h\xE4nk\xE4\xE4n
// tied\xE4", read "no he know") and the generic "people" after it ("H\xE4nk\xE4\xE4n
// ei tied\xE4", read "he people do not know") give the pronoun's own
// negation. The slots are changed where they stand.
constexpr Finnish_English_Row Either_Pronouns[] = {
    {"min\xE4k\xE4\xE4n", "i"}, {"sin\xE4k\xE4\xE4n", "you"}, {"h\xE4nk\xE4\xE4n", "he"}, {"sek\xE4\xE4n", "it"},
    {"mek\xE4\xE4n", "we"},     {"tek\xE4\xE4n", "you"},     {"hek\xE4\xE4n", "they"},     {"nek\xE4\xE4n", "they"},
};

void Subject_Either(Engine& E, long closing) {
    // (Every form of the clitic ends in "n" after "kaa" or "k\xE4\xE4".)
    long at = 0;
    const char* pronoun = nullptr;
    for (long j = 1; j < closing && j <= E.Source_Count && !at; j += 2) {
        const std::string_view t = E.token(j);
        // (The clitic's "k" four letters from the end, read before the word
        // is lowered.)
        if (t.size() < 6 || t.back() != 'n' || (t[t.size() - 4] != 'k' && t[t.size() - 4] != 'K')) continue;
        const Text lower = LCase(Text(t));
        if (!ends_in_list(lower, 4, " kaan k\xE4\xE4n ")) continue;
        for (const Finnish_English_Row& row : Either_Pronouns)
            if (lower == row.finnish) {
                at = j;
                pronoun = row.english;
            }
        // A name ("Tomkaan", "Marikaan"): its slot opens with the name.
        // (Not a pronoun of "no one" that the look-up left: "Ketk\xE4\xE4n".)
        // (The rules may have joined the verb to its slot: "Mari does not
        // like".)
        if (!at && capitalised(Text(t)) && LCase(stage::head_word(Trim(E.slot(j)))) == LCase(Left(Text(t), Len(Text(t)) - 4)) &&
            !in_list(lower, " ketk\xE4\xE4n kukaan mik\xE4\xE4n mitk\xE4\xE4n kumpikaan koskaan yht\xE4\xE4n "))
            at = j;
    }
    if (!at) return;
    const bool third = pronoun && in_list(pronoun, " he it ");
    if (third && at == 3 && closing > 5 && Lower_Case_Is(E.token(1), "ei") && Lower_Case_Is(E.slot(1), "no") &&
        E.slot(2) == " " && E.slot(4) == " " && E.code_at(5) == "03" && E.slot(5) == LCase(E.slot(5)) &&
        !shared::contains(Trim(E.slot(5)), " ")) {
        E.slot(1) = Text(pronoun) + " does not";
        E.slot(2).clear();
        E.slot(3).clear();
    }
    if (pronoun && at == 1 && closing > 5) {
        for (const char* negated : {"people do not ", "people did not "}) {
            if (!begins_with(LCase(E.slot(5)), negated) || !Trim(E.slot(3)).empty()) continue;
            Text rest = Mid(E.slot(5), 8);
            if (third && begins_with(rest, "do not ")) rest = "does not " + Mid(rest, 8);
            E.slot(5) = rest;
        }
    }
    // The negation: a slot of the clause with "not" in it.
    long negation = 0;
    for (long k = 1; k < closing; k += 2)
        if (shared::contains(" " + LCase(E.slot(k)) + " ", " not ")) {
            negation = k;
            break;
        }
    if (!negation) return;
    // The pronoun written twice: "i do not" + "i".
    if (pronoun && negation + 2 == at && E.slot(at - 1) == " " && LCase(Trim(E.slot(at))) == pronoun &&
        LCase(stage::head_word(E.slot(negation))) == pronoun) {
        E.slot(at).clear();
        E.slot(at - 1).clear();
        if (at + 1 == closing) {
            // "En min\xE4k\xE4\xE4n.": "Neither do I."
            const Text words = LCase(E.slot(negation));
            const Text auxiliary = stage::head_word(stage::after_head(words));
            if (!in_list(auxiliary, " do does did am is are was were can will ")) return;
            // (For "I" the short answer whatever the verb before it was:
            // "me neither".)
            if (Text(pronoun) == "i") {
                E.slot(negation) = negation == 1 ? "Me neither" : "me neither";
                return;
            }
            E.slot(negation) = (negation == 1 ? "Neither " : "neither ") + auxiliary + " " + Text(pronoun);
            return;
        }
    }
    // "either" after the clause's last word (before a comma or the end).
    long last = 0;
    for (long k = at; k < closing; ++k) {
        if (begins_with(E.slot(k), ",") || Trim(E.slot(k)) == "-") break;
        if (!Trim(E.slot(k)).empty()) last = k;
    }
    if (!last || last < negation || shared::contains(" " + LCase(E.slot(last)) + " ", " either ")) return;
    E.slot(last) += " either";
}

// A possessive that closes its clause ("T\xE4m\xE4 kirja on minun": this book
// is my) owns no noun after it: the possessive pronoun, "mine", "yours",
// "ours", "theirs". ("his" is both; "her" is also the object pronoun and is
// left.)
void Possessive_Standing_Alone(Engine& E, long closing) {
    static constexpr struct {
        std::string_view determiner, pronoun;
    } Pronouns[] = {{"my", "mine"}, {"your", "yours"}, {"our", "ours"}, {"their", "theirs"}};
    for (long k = 1; k < closing; ++k) {
        const Text& slot = E.slot(k);
        // (Every determiner of the table ends in "y" or "r".)
        if (slot.empty() || (slot.back() != 'y' && slot.back() != 'r')) continue;
        const Text next = k + 1 == closing ? Text() : Trim(E.slot(k + 1));
        const bool clause_ends = k + 1 == closing || begins_with(next, ",") ||
                                 (E.slot(k + 1) == " " && k + 2 < closing && Lower_In_List(E.slot(k + 2), " not but and or "));
        if (!clause_ends) continue;
        const Text words = " " + LCase(slot);
        const Text last = Mid(words, InStrRev(words, " ") + 1);
        for (const auto& row : Pronouns)
            if (last == row.determiner) {
                const long start = Len(slot) - Len(last) + 1;
                const bool capital = Mid(slot, start, 1) != Left(last, 1);
                E.slot(k) = Left(slot, start - 1) + (capital ? shared::capitalise(Text(row.pronoun)) : Text(row.pronoun));
            }
    }
}

// A statement that opens with "on", "oli", "olisi" or the negation verb and
// left no subject before its verb ("On kylm\xE4": is cold, "Oli pime\xE4\xE4":
// was dark, "Ei haittaa": does not matter) takes the English empty subject:
// "It is cold", "It was dark", "It does not matter"; before a quantity
// "there".
void Empty_Subject_It(Engine& E, long closing) {
    const Text opening = stage::head_word(LCase(E.token(1)));
    if (!in_list(opening, " on oli olisi ei ")) return;
    const Text first = LCase(E.slot(1));
    const Text head = stage::head_word(first);
    const bool negated = opening == "ei";
    // (A perfect of "olla" as well: "Olisi ollut mukavaa": it would have
    // been nice; "On ollut kylm\xE4\xE4": it has been cold.)
    bool perfect = false;
    for (std::string_view be : {"would have been ", "would not have been ", "has been ", "has not been ", "had been ",
                                "had not been "})
        perfect = perfect || begins_with(first + " ", be);
    if (!in_list(head, " is was ") && !begins_with(first, "would be") && !perfect &&
        !(negated && (begins_with(first, "does not ") || begins_with(first, "did not "))))
        return;
    // (Before a quantity the clause says what there is: "On viel\xE4 yksi
    // kysymys" there is still one question.)
    const Text after = " " + LCase(Joined(E, 2, std::min(closing - 1, 6L))) + " ";
    static constexpr std::string_view Quantities[] = {" still one ", " too much ", " too many ", " many ",
                                                      " much ", " some ", " lots of ", " a lot of "};
    for (std::string_view quantity : Quantities)
        if (begins_with(after, quantity) || begins_with(" " + Mid(first, Len(head) + 2) + " ", quantity)) {
            E.slot(1) = "there " + first;
            return;
        }
    E.slot(1) = "it " + first;
}

// "itse" that the look-up gave as "self" is the reflexive of its clause's
// subject: the clause's first subject pronoun ("Tein sen itse": I made it
// myself; "it" and "you" only where they open it), a first name's "himself"
// or "herself"; a clause with neither is left, and so is "self" that opens
// its clause. A conjunction opens a clause as a comma does.
void Reflexive_Of_Self(Engine& E, long closing) {
    static constexpr struct {
        std::string_view subject, reflexive;
    } Reflexives[] = {{"i", "myself"},  {"you", "yourself"}, {"he", "himself"},     {"she", "herself"},
                      {"it", "itself"}, {"we", "ourselves"}, {"they", "themselves"}};
    bool any_self = false;
    for (long k = 1; k < closing && !any_self; ++k) any_self = E.slot(k).find("self") != Text::npos;
    if (!any_self) return;
    std::string_view reflexive;  // of the clause's subject so far
    bool first_word = true, noun_subject = false;
    for (long k = 1; k < closing; ++k) {
        const Text& slot = E.slot(k);
        if (shared::contains(slot, ",")) {
            reflexive = {};
            first_word = true;
            noun_subject = false;
            continue;
        }
        if (Trim_View(slot).empty()) continue;
        std::vector<Text> words = Split(Trim(slot), " ");
        bool changed = false;
        for (Text& word : words) {
            const Text lower = LCase(word);
            if (lower == "self") {
                if (!first_word && !reflexive.empty()) {
                    word = Text(reflexive);
                    changed = true;
                }
            } else if (in_list(lower, " as when if that because but and or while ")) {
                reflexive = {};
                noun_subject = false;
                first_word = true;
                continue;
            } else if (reflexive.empty() && !noun_subject) {
                // ("it" and "you" are objects too: the subject only first.)
                for (const auto& row : Reflexives)
                    if (row.subject == lower && (first_word || !in_list(lower, " it you "))) reflexive = row.reflexive;
                if (reflexive.empty() && first_word) {
                    const bool name = word != lower;
                    if (name && (E.English_Male_Names.Has_Lower_Case_Word(lower) ||
                                 E.Finnish_Male_Names.Has_Lower_Case_Word(lower)))
                        reflexive = "himself";
                    else if (name && (E.English_Female_Names.Has_Lower_Case_Word(lower) ||
                                      E.Finnish_Female_Names.Has_Lower_Case_Word(lower)))
                        reflexive = "herself";
                    else noun_subject = in_list(lower, " the a an my your his her our their this that these those ") ||
                                        word != lower;
                }
            }
            first_word = false;
        }
        if (!changed) continue;
        Text joined;
        for (const Text& word : words) joined += (joined.empty() ? "" : " ") + word;
        E.slot(k) = Left(slot, Len(slot) - Len(LTrim(slot))) + joined + Mid(slot, Len(RTrim(slot)) + 1);
    }
}

// A modal, with "not" or an adverb after it, takes the plain verb: the "to"
// that a rule put before it goes ("Tomi ei kyennyt avaamaan": Tom could not
// open, "Saatan tarvita": I may need). "May" before such a "to", the month's
// capital that the look-up gave "saattaa", is the modal "may".
void Plain_Verb_After_Modal(Engine& E, long closing) {
    struct Modal_Words {
        Text words;    // "could not"
        Text spaced;   // " could not"
        Text plain;    // the words with "may" for "May"
        bool month;    // "May"
    };
    struct Modal_Rows {
        Text modal;
        std::vector<Modal_Words> rows;
    };
    // Every modal with each of the words that may follow it, built once.
    static const std::vector<Modal_Rows> Modals = [] {
        static constexpr std::string_view Names[] = {"can",   "could",  "must",   "should",   "would", "will", "may",
                                                     "might", "cannot", "can't", "couldn't", "won't", "May"};
        static constexpr std::string_view Between[] = {"", " not", " never", " only", " always", " also", " really",
                                                       " still", " just"};
        std::vector<Modal_Rows> modals;
        for (std::string_view modal : Names) {
            Modal_Rows entry{Text(modal), {}};
            for (std::string_view between : Between) {
                const Text words = Text(modal) + Text(between);
                entry.rows.push_back({words, " " + words, Text(modal == "May" ? "may" : modal) + Text(between),
                                      modal == "May"});
            }
            modals.push_back(std::move(entry));
        }
        return modals;
    }();
    for (long k = 1; k < closing; ++k) {
        Text& slot = E.slot(k);
        if (Trim_View(slot).empty()) continue;
        stage::replace_whole_words_in(slot, "would may", "might");
        const bool to_within = slot.find(" to ") != Text::npos;
        const bool to_after = k + 2 < closing && E.slot(k + 1) == " " && begins_with(E.slot(k + 2), "to ");
        if (!to_within && !to_after) continue;
        for (const Modal_Rows& modal : Modals) {
            if (slot.find(modal.modal) == Text::npos) continue;
            // Within the slot.
            if (to_within)
                for (const Modal_Words& row : modal.rows)
                    if (slot.find(row.words) != Text::npos)
                        slot = stage::replace_whole_words(slot, row.words + " to", row.plain);
            // Across the blank to the next slot.
            if (!to_after || !begins_with(E.slot(k + 2), "to ")) continue;
            for (const Modal_Words& row : modal.rows) {
                if (slot != row.words && !ends_with(slot, row.spaced)) continue;
                E.slot(k + 2) = Mid(E.slot(k + 2), 4);
                if (row.month && !(k == 1 && begins_with(slot, "May"))) {
                    const long at = InStrRev(" " + slot, " May");
                    slot = Left(slot, at - 1) + "may" + Mid(slot, at + 3);
                }
                break;
            }
        }
        stage::replace_whole_words_in(slot, "would may", "might");
    }
}

// The perfect of possession: an adessive owner with "on/oli ollut" ("Minulla
// on ollut kiireit\xE4": with I have been hurries), "ei ole ollut" or "Onko
// sinulla ollut": "I have had", "I have not had", "Have you had", the rest
// of the sentence the English after "been". True when rebuilt.
bool Perfect_Of_Possession(Engine& E, long closing) {
    static constexpr struct {
        std::string_view adessive, subject;
    } Owners[] = {{"minulla", "I"},  {"sinulla", "you"}, {"h\xE4nell\xE4", "he"}, {"meill\xE4", "we"},
                  {"teill\xE4", "you"}, {"heill\xE4", "they"}, {"sill\xE4", "it"}};
    // (The stages have rewritten the tokens: the words are read from the
    // sentence as written.)
    std::vector<Text> words;
    bool capital_owner = false;
    if (!E.Source_Sentences.Has(E.Sentence_Index) || E.Source_Sentences[E.Sentence_Index].find("ollut") == Text::npos)
        return false;
    for (Text word : Split(Trim(E.Source_Sentences[E.Sentence_Index]), " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (word.empty()) continue;
        if (words.size() <= 1 && (ends_with(word, "lla") || ends_with(word, "ll\xE4"))) capital_owner = capitalised(word);
        words.push_back(LCase(word));
        if (words.size() == 5) break;
    }
    if (words.size() < 4) return false;
    const bool question = in_list(words[0], " onko oliko ");
    const size_t owner_at = question ? 1 : 0;
    const Text& owner = words[owner_at];
    // The verb words after the owner: "on ollut", "oli ollut", "ei ole ollut".
    bool past = false, negated = false;
    if (question) {
        if (words[2] != "ollut") return false;
        past = words[0] == "oliko";
    } else if (words[1] == "ei" && words[2] == "ole" && words[3] == "ollut") {
        negated = true;
    } else if (in_list(words[1], " on oli ") && words[2] == "ollut") {
        past = words[1] == "oli";
    } else {
        return false;
    }
    // A state that the person is in ("Minulla on ollut kylm\xE4": I have
    // been cold).
    if (Adessive_State(E, closing)) return true;
    Text subject;
    for (const auto& row : Owners)
        if (owner == row.adessive) subject = Text(row.subject);
    const Text english = Joined(E, 1, closing - 1);
    const long been = InStr(" " + english + " ", " been ");
    if (been == 0) return false;
    const Text rest = Trim(Mid(english, been + 5));
    if (subject.empty()) {
        // A name in the adessive: the name as the English gave it first
        // ("Tomilla": Tom).
        if (!(ends_with(owner, "lla") || ends_with(owner, "ll\xE4")) || !capital_owner) return false;
        for (const Text& word : Split(Trim(Left(english, been - 1)), " "))
            if (subject.empty() && capitalised(word) && !Lower_In_List(word, " have has had does do did is are was "))
                subject = word;
        if (subject.empty()) return false;
    }
    const bool third = !Lower_In_List(subject, " i you we they ");
    const Text have = past ? "had" : third ? "has" : "have";
    Text text;
    if (question) text = UCase(Left(have, 1)) + Mid(have, 2) + " " + subject + " had" + (rest.empty() ? "" : " " + rest);
    else text = subject + " " + have + (negated ? " not" : "") + " had" + (rest.empty() ? "" : " " + rest);
    Rebuild(E, text, closing);
    return true;
}

// "ettei" and its persons put the negated auxiliary before the subject of its
// clause ("ettei h\xE4n n\xE4hnyt": that has not he seen): the subject goes
// first, "that he has not seen", "that he would not care".
void Subject_Before_Negated_Auxiliary(Engine& E, long closing) {
    static constexpr Literal_Words Pronouns = " i you he she it we they ";
    auto subject_word = [](const Text& slot) {
        const Text word = Trim(slot);
        return !word.empty() && !shared::contains(word, " ") && (in_list(LCase(word), Pronouns) || capitalised(word));
    };
    // (Only where the sentence has such a word: "tuo ei ole sit\xE4" is "that
    // is not it".)
    if (!E.Source_Sentences.Has(E.Sentence_Index) || E.Source_Sentences[E.Sentence_Index].find("tte") == Text::npos)
        return;
    bool ettei = false;
    // The negated past has no "ole" after "ettei" ("ettei h\xE4n n\xE4hnyt":
    // that he did not see); the perfect has ("ettei h\xE4n ole n\xE4hnyt":
    // that he has not seen).
    bool perfect = false;
    long after_ettei = 0;
    for (const Text& word : Split(LCase(E.Source_Sentences[E.Sentence_Index]), " ")) {
        const Text plain = Replace(word, ",", "");
        if (in_list(plain, " ettei etten ettet ettemme ettette etteiv\xE4t ")) {
            ettei = true;
            after_ettei = 3;
        } else if (after_ettei > 0 && in_list(plain, " ole ollut olleet ")) {
            perfect = true;
        }
        if (after_ettei > 0) --after_ettei;
    }
    if (!ettei) return;
    for (long k = 1; k + 4 < closing; ++k) {
        if (LCase(Trim(E.slot(k))) != "that" || E.slot(k + 1) != " " || E.slot(k + 3) != " ") continue;
        Text auxiliary = Trim(E.slot(k + 2));
        if (!in_list(auxiliary, " has not have not had not does not do not did not would not is not was not ") ||
            !subject_word(E.slot(k + 4)))
            continue;
        const Text subject = Trim(E.slot(k + 4));
        const bool plural = Lower_In_List(subject, " i you we they ");
        if (plural && auxiliary == "has not") auxiliary = "have not";
        if (plural && auxiliary == "does not") auxiliary = "do not";
        if (plural && auxiliary == "is not") auxiliary = LCase(subject) == "i" ? "am not" : "are not";
        E.slot(k + 2) = subject;
        E.slot(k + 4) = auxiliary;
        // The past: "did not" and the plain verb of the participle after it.
        if (!perfect && in_list(auxiliary, " has not have not ") && k + 6 < closing && E.slot(k + 5) == " ") {
            std::vector<Text> verb = Split(Trim(E.slot(k + 6)), " ");
            const Text plain = verb.empty() ? Text() : Base_Verb_Of_English_Participle(E, LCase(verb[0]));
            if (!plain.empty() && plain != LCase(verb[0])) {
                verb[0] = plain;
                E.slot(k + 4) = "did not";
                E.slot(k + 6) = Join(verb, " ");
            }
        }
    }
    // In one slot: "would not he care".
    for (long k = 1; k < closing; ++k)
        for (std::string_view pronoun : {"he", "she", "it", "we", "they", "I", "you"}) {
            const Text from = "would not " + Text(pronoun) + " ";
            if (!begins_with(E.slot(k), from)) continue;
            long before = k - 1;
            while (before > 0 && Trim_View(E.slot(before)).empty()) --before;
            if (before > 0 && LCase(Trim(E.slot(before))) == "that")
                E.slot(k) = Text(pronoun) + " would not " + Mid(E.slot(k), Len(from) + 1);
        }
}

}  // namespace

// The English forms of "pit\xE4\xE4" as the look-up gives them, each with the
// form of "like" it is before an elative complement ("pid\xE4n kahvista": i
// like coffee, not "i hold from coffee").
constexpr const char* Hold_To_Like[][2] = {
    {"hold", "like"}, {"holds", "likes"}, {"held", "liked"}, {"holding", "liking"},
    // (The rules of the verb may have made it "like" already, before the
    // elative right after it: its complement is still a kind.)
    {"like", "like"}, {"likes", "likes"}, {"liked", "liked"},
};

// The degree words that may stand between "pit\xE4\xE4" and its elative, as
// the look-up gives them ("pid\xE4n kovasti omenoista": i really like
// apples); they go before the verb as "really".
constexpr Literal_Words Like_Degree_Words = " hard the hard very really truly awfully terribly a lot ";
// The degree words that say "really" with "paljon" after them ("todella
// paljon", "hyvin paljon", "tosi paljon"), or with it in their slot.
constexpr Literal_Words Like_Degree_Pairs = " so really much very much so much ";
// And the adverbs of how often, "also" and "still", which go before the
// verb as they are ("Tom pit\xE4\xE4 aina kahvista": Tom always likes coffee).
constexpr Literal_Words Like_Frequency_Words = " always often usually sometimes also still already ";

// Nouns that "pit\xE4\xE4" holds one by ("piti minua k\xE4dest\xE4": held me
// by the hand): an elative of these is no liking.
constexpr Literal_Words Held_By = " hand hands arm arms ear ears hair neck collar sleeve ";

// "pit\xE4\xE4" with an elative complement likes it, whatever stands between:
// a degree word, a demonstrative or modifiers of the noun in the elative
// ("Pid\xE4n t\xE4st\xE4 talosta": I like this house; "H\xE4n ei pid\xE4
// kylm\xE4st\xE4 s\xE4\xE4st\xE4": he does not like cold weather). The slot
// of the verb (its last word "hold", "holds", "held" or "holding", after any
// subject and auxiliary) is followed by slots in "from" or "about" that the
// elatives left; their preposition goes and the verb becomes "like". Before
// an infinitive, "does not hold" of "ei pid\xE4" is the necessive "should
// not" ("Tomin ei pid\xE4 tiet\xE4\xE4": Tom should not know). The slots are
// changed where they stand.
// The liked noun `noun` is a plural: its English ends in -s (not -ss, -us),
// and the source holds a plural elative ("koirista", "kielist\xE4").
bool Plural_Elative_Liked(Engine& E, const Text& noun) {
    const Text w = LCase(noun);
    if (!ends_with(w, "s") || ends_with(w, "ss") || ends_with(w, "us") || ends_with(w, "is")) return false;
    for (long j = 1; j <= E.Source_Count; ++j) {
        const Text token = LCase(E.token(j));
        if (ends_with(token, "ista") || ends_with(token, "ist\xE4")) return true;
    }
    return false;
}

void Liked_Elative(Engine& E, long closing) {
    // (The source holds a form of "pit\xE4\xE4", or its negation the look-up
    // took into one slot.)
    bool pitaa = false;
    for (long j = 1; j <= E.Source_Count && !pitaa; ++j) {
        const Text& token = E.token(j);
        if (token.size() < 3 || (token[0] != 'p' && token[0] != 'P')) continue;
        const Text w = LCase(token);
        pitaa = (begins_with(w, "pid") || begins_with(w, "pit")) && !begins_with(w, "pitk");
    }
    for (long k = 1; k + 2 < closing; ++k) {
        Text& verb = E.slot(k);
        // (Only a slot that may end in a form of "hold" or "like": its last
        // word, read in place, has a form's length, four to seven letters,
        // and first letter, "h" or "l".)
        {
            const size_t cut = verb.rfind(' ');
            const std::string_view tail = std::string_view(verb).substr(cut == Text::npos ? 0 : cut + 1);
            if (tail.size() < 4 || tail.size() > 7) continue;
            if (tail[0] != 'h' && tail[0] != 'H' && tail[0] != 'l' && tail[0] != 'L') continue;
        }
        if (verb.find("old") == Text::npos && verb.find("eld") == Text::npos && verb.find("ik") == Text::npos) continue;
        const long blank = InStrRev(verb, " ");
        const Text last = LCase(blank > 0 ? Mid(verb, blank + 1) : verb);
        const Text head = blank > 0 ? Left(verb, blank - 1) : Text();
        const char* like = nullptr;
        for (const auto& row : Hold_To_Like)
            if (last == row[0]) like = row[1];
        if (like == nullptr || !(pitaa || ends_with(LCase(verb), "not hold"))) continue;
        // The word slots after the verb, separators skipped.
        std::vector<long> words;
        for (long q = k + 1; q < closing && words.size() < 6; ++q)
            if (!Trim(E.slot(q)).empty()) words.push_back(q);
        if (words.empty() || E.slot(k + 1) != " ") continue;
        size_t at = 0;
        // "ei pid\xE4" before an infinitive: the necessive.
        if (ends_with(LCase(verb), "does not hold") && begins_with(E.slot(words[0]), "to ")) {
            verb = Left(verb, Len(verb) - Len(Text("does not hold"))) + (capitalised(verb) && blank <= 8 ? "Should not" : "should not");
            E.slot(words[0]) = Mid(E.slot(words[0]), 4);
            continue;
        }
        Text between = LCase(Trim(E.slot(words[0])));
        // (With an article the stages put before the adverb: "an often",
        // "a very".)
        for (const char* article : {"a ", "an ", "the "})
            if (begins_with(between, article) && (in_list(Mid(between, Len(Text(article)) + 1), Like_Frequency_Words) ||
                                                  in_list(Mid(between, Len(Text(article)) + 1), Like_Degree_Pairs) ||
                                                  Mid(between, Len(Text(article)) + 1) == "any"))
                between = Mid(between, Len(Text(article)) + 1);
        const bool frequency = in_list(between, Like_Frequency_Words);
        bool degree = frequency || in_list(between, Like_Degree_Words) || in_list(between, Like_Degree_Pairs);
        // (Two degree words, "todella paljon" and "hyvin paljon" in one slot
        // or two: "really".)
        long degree_slots = degree ? 1 : 0;
        // (The look-up may have taken "paljon" into the elative's slot:
        // "about much you".)
        if (degree && words.size() > 1 && words[1] == words[0] + 2)
            for (const char* taken : {"about much ", "from much "})
                if (begins_with(LCase(E.slot(words[1])), taken))
                    E.slot(words[1]) = Left(E.slot(words[1]), Len(Text(taken)) - 5) + Mid(E.slot(words[1]), Len(Text(taken)) + 1);
        if (degree && words.size() > 1 && words[1] == words[0] + 2 && in_list(LCase(Trim(E.slot(words[1]))), " much many "))
            degree_slots = 2;
        // ("yht\xE4\xE4n" of a negated liking: not at all, after what is
        // liked.)
        const bool at_all = !degree && between == "any" &&
                            (shared::contains(LCase(verb), "not ") || (k > 2 && ends_with(LCase(Trim(E.slot(k - 2))), " not")));
        if (at_all) degree_slots = 1;
        at += static_cast<size_t>(degree_slots);
        // The elatives: every slot in "from" or "about" up to the first that
        // is a noun phrase with "from" ("of" where the source's word after
        // the degree words is an elative).
        long first = 0, end = 0;
        for (size_t w = at; w < words.size(); ++w) {
            Text lower = LCase(E.slot(words[w]));
            if (degree_slots > 0 && w == at && begins_with(lower, "of ") && words[w] <= E.Source_Count &&
                ends_in_list(LCase(E.token(words[w])), 3, " sta st\xE4 "))
                lower = "from " + Mid(lower, 4);
            if (!begins_with(lower, "from ") && !begins_with(lower, "about ")) break;
            if (first == 0) first = words[w];
            end = words[w];
            if (begins_with(lower, "from ")) break;
        }
        const bool liked_already = Text(like) == last;
        if (first == 0 && liked_already && !degree && words[0] == k + 2 &&
            !in_list(LCase(shared::first_word(Trim(E.slot(k + 2)), Trim(E.slot(k + 2)))), " to for in on at with by of as "))
            first = end = k + 2;
        // (An emptied slot between stands for nothing: "do you hold" and
        // its subject written again, which went.)
        if (first == 0 || (degree_slots > 0 && words[0] + 2 * degree_slots != first) || (degree_slots == 0 && words[0] != first))
            continue;
        const Text noun = LCase(E.slot(end));
        const long noun_blank = InStrRev(noun, " ");
        if (in_list(noun_blank > 0 ? Mid(noun, noun_blank + 1) : noun, Held_By)) continue;
        // (What one likes is a kind or a known thing: no "a" or "an" before
        // it; a singular countable noun with no determiner takes "the".)
        for (long q = first; q <= end; ++q) {
            // (A slot may keep the blank before it: " dog".)
            const bool blank_before = begins_with(E.slot(q), " ");
            Text slot = Trim(E.slot(q));
            if (begins_with(LCase(slot), "from ")) slot = Mid(slot, 6);
            else if (begins_with(LCase(slot), "about ")) slot = Mid(slot, 7);
            else if (q == first && degree_slots > 0 && begins_with(LCase(slot), "of ")) slot = Mid(slot, 4);
            if (begins_with(slot, "a ")) slot = Mid(slot, 3);
            else if (begins_with(slot, "an ")) slot = Mid(slot, 4);
            const long last_blank = InStrRev(slot, " ");
            const Text opening = shared::first_word(slot, slot);
            if (q == first && q == end && E.code_at(q) == "01" && !in_list(LCase(opening), Determiners) &&
                !Lower_In_List(opening, " me you him her it us them something anything nothing everything ") && !capitalised(opening) &&
                !ends_with(opening, "ing") && !shared::contains(slot, " the ") &&
                Countable_Singular_Noun(last_blank > 0 ? Mid(slot, last_blank + 1) : slot))
                slot = "the " + slot;
            // (A plural liked in the present is the kind: "Pid\xE4n hevosista",
            // I like horses.)
            if (q == first && q == end && in_list(Text(like), " like likes ") && begins_with(slot, "the ") &&
                Plural_Elative_Liked(E, last_blank > 0 ? Mid(slot, last_blank + 1) : slot))
                slot = Mid(slot, 5);
            // (A demonstrative before the noun is its determiner: "siit\xE4
            // laulajasta", that singer.)
            if (q < end && slot == "it") slot = "that";
            if (q < end && slot == "them") slot = "those";
            E.slot(q) = blank_before ? " " + slot : slot;
        }
        // ("pid\xE4n siit\xE4 paljon": i like it a lot; "kovasti" after what is
        // liked, its "hard", the same.)
        if (end + 2 < closing && (E.slot(end + 1) == " " || E.slot(end + 1) == ", ") && LCase(Trim(E.slot(end + 2))) == "hard" &&
            stage::in_list_lower(E.token(E.Source_Count - 1), " kovasti ")) {
            E.slot(end + 1) = " ";
            E.slot(end + 2) = "much";
        }
        if (end + 2 < closing && E.slot(end + 1) == " " && E.slot(end + 2) == "much") E.slot(end + 2) = "a lot";
        if (end + 2 < closing && E.slot(end + 1) == " " && in_list(E.slot(end + 2), " really much so much ")) E.slot(end + 2) = "very much";
        if (ends_with(E.slot(end), " much")) E.slot(end) = Left(E.slot(end), Len(E.slot(end)) - 5) + " a lot";
        Text liked = like;
        if (degree) liked = (frequency ? between : Text("really")) + " " + liked;
        if (at_all) E.slot(end) += " at all";
        for (long d = 0; d < degree_slots; ++d) {
            E.slot(words[0] + 2 * d).clear();
            E.slot(words[0] + 2 * d + 1).clear();
        }
        verb = head.empty() ? (capitalised(verb) ? shared::capitalise(liked) : liked) : head + " " + liked;
    }
}

// "mielell\xE4ni", "mielell\xE4\xE4n" and the rest of its persons with a
// finite verb of the present say that the person likes to do it ("H\xE4n
// lukee mielell\xE4\xE4n": he likes to read, "Koirat juoksevat mielell\xE4\xE4n
// rannalla": dogs like to run on the beach); with "help", that the person is glad to
// ("H\xE4n auttaa mielell\xE4\xE4n": he is glad to help), not "gladly" at the end.
// The verb's slot is the nearest verb before the word in its clause; a past,
// a negation, a modal and "be" keep "gladly".
constexpr Literal_Words Gladly_Persons =
    " mielell\xE4ni mielell\xE4si mielell\xE4\xE4n mielell\xE4mme mielell\xE4nne ";

// The plain form of an English present ("reads" read, "watches" watch,
// "tries" try); a form with no "-s" is the plain form.
Text Plain_Of_Present(const Text& verb, bool* third) {
    *third = true;
    if (verb == "has") return "have";
    if (verb == "does" || verb == "goes") return Left(verb, Len(verb) - 2);
    if (Len(verb) > 4 && ends_with(verb, "ies")) return Left(verb, Len(verb) - 3) + "y";
    if (ends_with(verb, "ches") || ends_with(verb, "shes") || ends_with(verb, "sses") || ends_with(verb, "xes"))
        return Left(verb, Len(verb) - 2);
    if (Len(verb) > 2 && ends_with(verb, "s") && !ends_with(verb, "ss")) return Left(verb, Len(verb) - 1);
    *third = false;
    return verb;
}

void Gladly_Liked(Engine& E, long closing) {
    for (long g = 3; g < closing; ++g) {
        // (The source word first: the rule reads no slot of a sentence without
        // one of the persons of "mielell\xE4".)
        const Text& token = E.token(g);
        if (token.size() < 9 || (token[0] != 'm' && token[0] != 'M')) continue;
        const Text person = LCase(token);
        // (The object after the word may stand in its slot: "gladly tea".)
        const Text gladly = Trim(E.slot(g));
        if (!in_list(person, Gladly_Persons) || (gladly != "gladly" && !begins_with(gladly, "gladly "))) continue;
        long k = g - 1;
        while (k >= 1 && E.code_at(k) != "03" && !shared::contains(E.slot(k), ",")) --k;
        if (k < 1 || E.code_at(k) != "03") return;
        Text& verb = E.slot(k);
        const Text lower = LCase(Trim(verb));
        const long blank = InStrRev(lower, " ");
        Text head = blank > 0 ? Left(Trim(verb), blank - 1) : Text();
        const Text last = blank > 0 ? Mid(lower, blank + 1) : lower;
        // ("I will help": the future the look-up or a rule gave the present.)
        const auto last_of = [](const Text& words) {
            const long at = InStrRev(words, " ");
            return LCase(at > 0 ? Mid(words, at + 1) : words);
        };
        if (last_of(head) == "will") head = InStrRev(head, " ") > 0 ? Left(head, InStrRev(head, " ") - 1) : Text();
        if (in_list(last_of(head),
                    " not is are am was were can could must may might should would shall do does did had have has ") ||
            in_list(last, " be is are am was were can could must may might should would shall ") ||
            ends_with(last, "ed") || ends_with(last, "ing"))
            return;
        bool third = false;
        const Text plain = Plain_Of_Present(last, &third);
        const bool first_singular = person == "mielell\xE4ni";
        Text said;
        if (plain == "help")
            said = (first_singular ? "am" : third ? "is" : "are") + Text(" glad to help");
        else
            said = Text(third ? "likes" : "like") + " to " + plain;
        const bool capital = capitalised(Trim(verb));
        verb = head.empty() ? (capital ? shared::capitalise(said) : said) : head + " " + said;
        if (gladly != "gladly") {
            E.slot(g) = Mid(gladly, 8);
            return;
        }
        E.slot(g).clear();
        if (E.slot(g - 1) == " ") E.slot(g - 1).clear();
        return;
    }
}

// "pit\xE4\xE4" with an object and an essive after it considers the object
// so ("Pid\xE4tk\xF6 minua tyhm\xE4n\xE4?": do you consider me stupid?, "He
// pit\xE4v\xE4t Tomia sankarina": they consider Tom a hero): the verb's
// "hold" becomes "consider", the essive's "as" goes, and a singular
// countable noun there takes "a". The object may stand in its own slot, at
// the end of the verb's ("i hold it") or after the "as" ("as him friend").
// The states that "pit\xE4\xE4" with an object and an essive keeps the object
// in, not considers it.
constexpr Literal_Words Kept_States =
    " clean tidy warm cold cool open closed shut dry safe secret quiet busy alive fresh permanent constant stable steady unchanged ";

void Considered_Essive(Engine& E, long closing) {
    static constexpr const char* Hold_To_Consider[][2] = {{"hold", "consider"}, {"holds", "considers"}, {"held", "considered"}};
    static constexpr Literal_Words Objects = " me you him her it us them this that ";
    for (long k = 1; k + 2 < closing; ++k) {
        Text& verb = E.slot(k);
        if (E.slot(k + 1) != " " || (verb.find("old") == Text::npos && verb.find("eld") == Text::npos)) continue;
        // The verb: its last word, or the one before an object pronoun.
        Text words = LCase(verb);
        Text object_in_verb;
        const long blank = InStrRev(words, " ");
        if (blank > 0 && in_list(Mid(words, blank + 1), Objects)) {
            object_in_verb = Mid(verb, blank + 1);
            words = Left(words, blank - 1);
        }
        const long start = InStrRev(words, " ") + 1;
        const char* consider = nullptr;
        for (const auto& row : Hold_To_Consider)
            if (Mid(words, start) == row[0]) consider = row[1];
        if (consider == nullptr) continue;
        // The essive in "as": the next word slot, or the one after an object
        // of one word in its own slot.
        long essive = k + 2;
        bool object = !object_in_verb.empty();
        // (The object is one word, or a noun after "the" or a possessive.)
        const Text object_slot = LCase(Trim(E.slot(k + 2)));
        const bool one_word = !object_slot.empty() &&
                              (!shared::contains(object_slot, " ") ||
                               (in_list(shared::first_word(object_slot), " the a an my your his her its our their ") &&
                                InStr(Mid(object_slot, InStr(object_slot, " ") + 1), " ") == 0));
        if (!begins_with(E.slot(essive), "as ") && !object && k + 4 < closing && E.slot(k + 3) == " " && one_word &&
            begins_with(E.slot(k + 4), "as ")) {
            essive = k + 4;
            object = true;
        }
        // (A kept state whose "as" an earlier rule took: "pid\xE4n keitti\xF6n
        // puhtaana", i keep the kitchen clean.)
        if (!begins_with(E.slot(essive), "as ") && !object && k + 4 <= closing && k + 4 <= E.Source_Count &&
            E.slot(k + 3) == " " && one_word && in_list(LCase(Trim(E.slot(k + 4))), Kept_States) &&
            ends_in_list(LCase(E.token(k + 4)), 2, " na n\xE4 ")) {
            const Text kept = Text(consider) == "consider" ? "keep" : Text(consider) == "considers" ? "keeps" : "kept";
            verb = Left(verb, start - 1) + kept;
            if (!shared::contains(object_slot, " ") && Countable_Singular_Noun(object_slot))
                E.slot(k + 2) = "the " + Trim(E.slot(k + 2));
            continue;
        }
        if (!begins_with(E.slot(essive), "as ")) continue;
        Text complement = Trim(Mid(E.slot(essive), 4));
        Text object_after_as;
        const Text first = LCase(shared::first_word(complement));
        if (!object && shared::contains(complement, " ") && in_list(first, Objects)) {
            object_after_as = shared::first_word(complement);
            complement = Mid(complement, Len(first) + 2);
            object = true;
        }
        // (With no object "as" may be a comparison: left alone.)
        if (!object) continue;
        // (A state that one keeps a thing in: "pit\xE4\xE4 huone siistin\xE4",
        // keep the room tidy.)
        // (So too the state a passive participle names: "pit\xE4\xE4 ruutu
        // valittuna", keep the box selected.)
        if (begins_with(complement, "the ")) complement = Mid(complement, 5);
        const bool participle = ends_with(complement, "ed") && !shared::contains(complement, " ");
        if (in_list(LCase(complement), Kept_States) || participle)
            consider = Text(consider) == "consider" ? "keep" : Text(consider) == "considers" ? "keeps" : "kept";
        if (E.code_at(essive) != "05" && Countable_Singular_Noun(complement) && !ends_with(complement, "s"))
            complement = Indefinite_Article(complement) + " " + complement;
        verb = Left(verb, start - 1) + consider + (object_in_verb.empty() ? Text() : " " + object_in_verb);
        E.slot(essive) = object_after_as.empty() ? complement : object_after_as + " " + complement;
    }
}

// The necessive with a person in the genitive that the rules of the verb
// did not find ("Tomin pit\xE4isi auttaa": Tom should help, "Kaiken
// t\xE4ytyy olla valmista": all must be ready) leaves the modal read as an
// infinitive, "to should" or "to must", and "to" before the verb after it:
// both go, and a possessive "'s" on the person before it ("someone's
// should"): the person is the subject. The slots are changed where they
// stand.
void Genitive_Necessive(Engine& E, long closing) {
    // "Pit\xE4isik\xF6" and a person in the genitive before an infinitive ask
    // what the person should do ("Pit\xE4isik\xF6 Tomin l\xE4hte\xE4?": Should
    // Tom leave?), not "would".
    if (closing > 5 && Lower_Case_Is(E.token(1), "pit\xE4isik\xF6") && Lower_Case_Is(E.slot(1), "would") &&
        E.slot(2) == " " && E.slot(4) == " " && !shared::contains(Trim(E.slot(3)), " ") && begins_with(E.slot(5), "to ")) {
        E.slot(1) = capitalised(E.slot(1)) ? "Should" : "should";
        E.slot(5) = Mid(E.slot(5), 4);
        return;
    }
    for (long k = 1; k + 2 <= closing; ++k) {
        Text& modal = E.slot(k);
        // (The four texts below have four, six, seven or nine characters.)
        if (modal.size() != 4 && modal.size() != 6 && modal.size() != 7 && modal.size() != 9) continue;
        if (modal.find("ould") == Text::npos && modal.find("ust") == Text::npos) continue;
        const bool infinitive = LCase(modal) == "to should" || LCase(modal) == "to must";
        const bool owned = (LCase(modal) == "should" || LCase(modal) == "must") && k > 2 && E.slot(k - 1) == " " &&
                           ends_with(E.slot(k - 2), "'s") && !shared::contains(Trim(E.slot(k - 2)), " ");
        if (!infinitive && !owned) continue;
        if (infinitive) modal = Mid(modal, 4);
        if (k > 2 && E.slot(k - 1) == " " && ends_with(E.slot(k - 2), "'s") && !shared::contains(Trim(E.slot(k - 2)), " "))
            E.slot(k - 2) = Left(E.slot(k - 2), Len(E.slot(k - 2)) - 2);
        if (k == 1) modal = shared::capitalise(modal);
        if (k + 2 < closing && E.slot(k + 1) == " " && begins_with(E.slot(k + 2), "to ")) E.slot(k + 2) = Mid(E.slot(k + 2), 4);
    }
}

// "X:n olisi parempi" and an infinitive with a name or a noun in the
// genitive ("Tomin olisi parempi nukkua": Tom had better sleep): "had
// better" and the plain verb, the person the subject with no "'s". (The
// phrase data give the pronouns' "minun olisi parempi".) The slots are
// changed where they stand.
// "on parempi" says it too, and with a genitive pronoun ("Sinun on parempi
// menn\xE4": you had better go) the pronoun becomes the subject.
constexpr const char* Better_Subjects[][2] = {
    {"my", "I"}, {"your", "you"}, {"his", "he"}, {"her", "she"}, {"our", "we"}, {"their", "they"},
};

void Genitive_Had_Better(Engine& E, long closing) {
    for (long k = 3; k + 4 < closing; k += 2) {
        const bool would = E.slot(k) == "would be" && Lower_Case_Is(E.token(k), "olisi");
        if (!would && !(E.slot(k) == "is" && Lower_Case_Is(E.token(k), "on"))) continue;
        if (E.slot(k + 1) != " " || E.slot(k + 3) != " " || E.slot(k - 1) != " ") continue;
        if (!Lower_Case_Is(E.token(k + 2), "parempi") || !begins_with(E.slot(k + 4), "to ")) continue;
        const Text person = LCase(E.token(k - 2));
        // (The genitive, or a possessive suffix in its place: "is\xE4ni".)
        const bool genitive = ends_with(person, "n") || ends_in_list(person, 2, " ni si ") ||
                              ends_in_list(person, 3, " nsa ns\xE4 mme nne ");
        if (!genitive || Trim(E.slot(k - 2)).empty()) continue;
        if (ends_with(E.slot(k - 2), "'s")) E.slot(k - 2) = Left(E.slot(k - 2), Len(E.slot(k - 2)) - 2);
        for (const auto& row : Better_Subjects)
            if (!would && LCase(Trim(E.slot(k - 2))) == row[0])
                E.slot(k - 2) = capitalised(E.slot(k - 2)) ? shared::capitalise(row[1]) : Text(row[1]);
        E.slot(k) = "had better";
        E.slot(k + 1).clear();
        E.slot(k + 2).clear();
        E.slot(k + 4) = Mid(E.slot(k + 4), 4);
    }
}

// A name in the genitive and a participle after a verb of the senses that
// the rules of the verb left as "to be" + -ing ("N\xE4in Tomin laulavan": I
// saw Tom singing, not "Tom to be singing"): the -ing form alone, and a
// name the look-up left in its genitive ("Marin") without its "n". The
// slots are changed where they stand.
void Sensed_Name_Participle(Engine& E, long closing) {
    for (long k = 1; k + 4 < closing; k += 2) {
        // (The participle's slot first: the test reads no other.)
        if (!begins_with(E.slot(k + 4), "to be ")) continue;
        const Text verb = LCase(E.slot(k));
        const long blank = InStrRev(verb, " ");
        if (!in_list(blank > 0 ? Mid(verb, blank + 1) : verb, " saw see sees heard hear hears ")) continue;
        if (E.slot(k + 1) != " " || E.slot(k + 3) != " ") continue;
        const Text participle = E.slot(k + 4);
        if (!ends_with(stage::head_word(Mid(participle, 7)), "ing")) continue;
        if (!ends_in_list(LCase(E.token(k + 4)), 3, " van v\xE4n ")) continue;
        const Text name = Trim(E.slot(k + 2));
        if (!capitalised(name) || shared::contains(name, " ") || !ends_with(LCase(E.token(k + 2)), "n")) continue;
        const Text bare = Left(name, Len(name) - 1);
        if (name == E.token(k + 2) && (stage::in_list_lower(bare, E.Finnish_Male_Names) ||
                                       stage::in_list_lower(bare, E.Finnish_Female_Names)))
            E.slot(k + 2) = bare;
        E.slot(k + 4) = Mid(participle, 7);
    }
}

// "on olemassa" after its subject says that the subject exists ("Jumala on
// olemassa": God exists, "ett\xE4 aaveita on olemassa": that ghosts exist);
// the look-up's "there is" stands for it only where the clause opens with it.
// Negated, "is not existing" does not exist. The slots are changed where
// they stand.
void Subject_Exists(Engine& E, long closing) {
    for (long k = 3; k < closing; ++k) {
        // (Each of the four texts below has six to nine characters.)
        if (E.slot(k).size() < 6 || E.slot(k).size() > 9) continue;
        if (E.slot(k).find("is") == Text::npos && E.slot(k).find("are") == Text::npos) continue;
        const Text lower = LCase(E.slot(k));
        const bool there = lower == "there is" || lower == "there are";
        const bool negated = (lower == "is not" || lower == "are not") && k + 2 < closing && E.slot(k + 1) == " " &&
                             E.slot(k + 2) == "existing";
        if (!there && !negated) continue;
        // (The clause ends after it: a comma, a closing mark, or "existing"
        // before one.)
        const long after = negated ? k + 3 : k + 1;
        if (after != closing && !begins_with(E.slot(after), ",")) continue;
        if (E.slot(k - 1) != " " || E.code_at(k - 2) != "01") continue;
        const Text subject = LCase(Trim(E.slot(k - 2)));
        const long blank = InStrRev(subject, " ");
        const Text noun = blank > 0 ? Mid(subject, blank + 1) : subject;
        // (A name in "s" is one: "Santa Claus exists".)
        const bool name = k > 3 && capitalised(Mid(Trim(E.slot(k - 2)), blank + 1));
        const bool plural = (ends_with(noun, "s") && !ends_with(noun, "ss") && !name) ||
                            in_list(noun, " people children men women ");
        if (there) {
            E.slot(k) = plural ? "exist" : "exists";
        } else {
            E.slot(k) = plural ? "do not exist" : "does not exist";
            E.slot(k + 1).clear();
            E.slot(k + 2).clear();
        }
    }
}

// The verbs of appearance and the senses as the sentence leaves them: the
// plain, third person and past forms of each, with the third person that an
// opening with no subject takes.
struct Appearance_Row {
    const char* forms[3];
    const char* third;
};
constexpr Appearance_Row Appearance_Forms[] = {
    {{"look", "looks", "looked"}, "looks"},      {{"sound", "sounds", "sounded"}, "sounds"},
    {{"seem", "seems", "seemed"}, "seems"},      {{"feel", "feels", "felt"}, "feels"},
    {{"taste", "tastes", "tasted"}, "tastes"},   {{"smell", "smells", "smelled"}, "smells"},
    {{"appear", "appears", "appeared"}, "appears"},
};

// Nouns whose sense after "like" of a verb of appearance is another than the
// look-up's first ("tuntuu unelta": feels like a dream, not "sleep").
constexpr const char* Likeness_Senses[][2] = {{"sleep", "dream"}};

// Nouns of a woman or a girl, whose possessive is "her".
constexpr Literal_Words Female_Nouns = " girl woman mother sister daughter wife aunt grandmother lady queen ";

// The possessive of each English subject pronoun.
constexpr const char* Subject_Possessives[][2] = {
    {"i", "my"}, {"you", "your"}, {"he", "his"}, {"she", "her"}, {"it", "its"}, {"we", "our"}, {"they", "their"},
};

// The complement of a verb of appearance or of the senses as the sentence's
// slots show it, where the word's own rules left it:
// - with no subject, the verb and "silt\xE4, ett\xE4" open the sentence: "it looks
//   like" ("N\xE4ytt\xE4\xE4 silt\xE4, ett\xE4 sataa": it looks like it is
//   raining); an adjective after it: the third person ("Kuulostaa
//   hauskalta": sounds fun);
// - a noun in the ablative of a possessive ("n\xE4ytt\xE4\xE4 is\xE4lt\xE4\xE4n":
//   looks like his father, "vanhemmiltani" like my parents): "like" and the
//   possessive of the subject, no "from", no article after the possessive;
// - a participle in the plural ablative ("n\xE4ytt\xE4v\xE4t v\xE4syneilt\xE4":
//   they look tired) read as a verb phrase: the state alone;
// - a singular countable noun after "like" is one of a kind: "a", not "the"
//   ("n\xE4ytt\xE4\xE4 linnalta": looks like a castle).
// The slots are changed where they stand.
void Appearance_Complements(Engine& E, long closing) {
    // Which row a verb text's last word is a form of; -1 for none.
    auto row_of = [](const Text& verb, int& form) {
        // (First, in place: every form has four to eight letters and opens
        // with "l", "s", "f", "t" or "a".)
        {
            const size_t cut = verb.rfind(' ');
            const std::string_view tail = std::string_view(verb).substr(cut == Text::npos ? 0 : cut + 1);
            if (tail.size() < 4 || tail.size() > 8) return -1;
            const char c = tail[0];
            if (c != 'l' && c != 'L' && c != 's' && c != 'S' && c != 'f' && c != 'F' && c != 't' && c != 'T' && c != 'a' &&
                c != 'A')
                return -1;
        }
        const long blank = InStrRev(verb, " ");
        const Text last = LCase(blank > 0 ? Mid(verb, blank + 1) : verb);
        for (int r = 0; r < int(std::size(Appearance_Forms)); ++r)
            for (int f = 0; f < 3; ++f)
                if (last == Appearance_Forms[r].forms[f]) {
                    form = f;
                    return r;
                }
        return -1;
    };
    int form = 0;
    // The opening with no subject.
    if (closing >= 4 && E.slot(2) == " " && row_of(E.slot(1), form) >= 0 && !shared::contains(Trim(E.slot(1)), " ") &&
        form == 0) {
        const Text third = Appearance_Forms[row_of(E.slot(1), form)].third;
        if (Lower_Case_Is(E.slot(3), "from it") && begins_with(E.slot(4), ",") && Lower_Case_Is(E.token(3), "silt\xE4")) {
            E.slot(1) = "It " + third + " like";
            E.slot(3).clear();
            E.slot(4) = " ";
            if (Lower_Case_Is(E.slot(5), "that") && E.slot(6) == " ") {
                E.slot(5).clear();
                E.slot(6).clear();
            }
            return;
        }
        if (E.code_at(3) == "05" && closing == 4) {
            E.slot(1) = shared::capitalise(third);
            if (begins_with(E.slot(3), "from ")) E.slot(3) = Mid(E.slot(3), 6);
            return;
        }
    }
    // (A plural ablative participle, and an ablative, in the source.)
    bool participle = false;
    bool ablative = false;
    for (long j = 1; j <= E.Source_Count; ++j) {
        const Text& w = E.token(j);
        if (w.size() < 4 || w.find("lt", w.size() < 7 ? 0 : w.size() - 7) == Text::npos) continue;
        const Text lower = LCase(w);
        participle = participle || ends_in_list(lower, 6, " neilta neilt\xE4 ");
        ablative = ablative || ends_in_list(lower, 3, " lta lt\xE4 ") ||
                   ends_in_list(lower, 5, " ltani lt\xE4ni ltasi lt\xE4si ltaan lt\xE4\xE4n ") ||
                   ends_in_list(lower, 6, " ltamme lt\xE4mme ltanne lt\xE4nne ");
    }
    if (!ablative) return;
    for (long k = 1; k + 2 < closing; ++k) {
        Text& verb = E.slot(k);
        const int row = row_of(verb, form);
        bool like = ends_with(LCase(verb), " like") && row_of(Left(verb, Len(verb) - 5), form) >= 0;
        if ((row < 0 && !like) || E.slot(k + 1) != " ") continue;
        // "yht\xE4\xE4n", "ollenkaan" or "lainkaan" between the verb and an
        // ablative ("En n\xE4yt\xE4 yht\xE4\xE4n is\xE4lt\xE4ni": I do not look like my
        // father at all): "at all" after the complement.
        if (k + 4 < closing && k + 2 <= E.Source_Count && E.slot(k + 3) == " " && begins_with(E.slot(k + 4), "from ") &&
            stage::in_list_lower(E.token(k + 2), " yht\xE4\xE4n ollenkaan lainkaan ")) {
            E.slot(k + 2) = E.slot(k + 4);
            E.slot(k + 4) = "at all";
        }
        Text& complement = E.slot(k + 2);
        const Text lower = LCase(Trim(complement));
        // (A noun in the ablative the word's rules left as an object:
        // "tuntui unelta", felt the sleep.)
        if (!like && ablative && begins_with(lower, "the ") && E.code_at(k + 2) == "01" && k + 3 == closing &&
            !shared::contains(Mid(lower, 5), " ")) {
            verb += " like";
            like = true;
        }
        if (like) {
            Text noun = begins_with(lower, "the ") ? Mid(Trim(complement), 5) : Text();
            for (const auto& sense : Likeness_Senses)
                if (noun == sense[0]) noun = sense[1];
            if (!noun.empty() && !shared::contains(noun, " ") && Countable_Singular_Noun(noun))
                complement = Indefinite_Article(noun) + " " + noun;
            continue;
        }
        // The possessive: "from my the parents", "from your the father", or
        // "from the father" of a third person's "-lt\xE4\xE4n".
        if (begins_with(lower, "from ")) {
            Text rest = Mid(Trim(complement), 6);
            Text owner;
            for (const char* possessive : {"my", "your", "his", "her", "its", "our", "their"}) {
                if (begins_with(LCase(rest), "the " + Text(possessive) + " ")) rest = Mid(rest, 5);
                if (begins_with(LCase(rest), Text(possessive) + " ")) owner = possessive;
            }
            bool third = false;
            for (long j = 1; j <= E.Source_Count && !third; ++j) {
                const Text w = LCase(E.token(j));
                third = ends_in_list(w, 5, " lt\xE4\xE4n ltaan ");
            }
            // (An adjective and a noun in the ablative, no owner: "like a"
            // the noun, "n\xE4ytti rikkaalta miehelt\xE4": looked like a rich man.)
            if (owner.empty() && !third && row >= 0 && shared::contains(rest, " ")) {
                Text phrase = rest;
                for (const char* article : {"the ", "a ", "an "})
                    if (begins_with(LCase(phrase), article)) phrase = Mid(phrase, Len(Text(article)) + 1);
                const long blank = InStrRev(phrase, " ");
                const Text noun = Mid(phrase, blank + 1);
                if (blank > 0 && !shared::contains(Left(phrase, blank - 1), " ") && Countable_Singular_Noun(noun)) {
                    verb += " like";
                    complement = Indefinite_Article(phrase) + " " + phrase;
                }
                continue;
            }
            if (owner.empty() && !(third && begins_with(LCase(rest), "the "))) continue;
            if (!owner.empty()) rest = Mid(rest, Len(owner) + 2);
            if (begins_with(LCase(rest), "the ")) rest = Mid(rest, 5);
            if (owner.empty()) {
                // (The subject's possessive: the pronoun at the start of
                // the verb's slot or in the slot before it.)
                const Text verb_text = LCase(Trim(verb));
                const Text subject = shared::contains(verb_text, " ") ? shared::first_word(verb_text)
                                     : k > 2                          ? LCase(Trim(E.slot(k - 2)))
                                                                      : Text();
                owner = "his";
                for (const auto& pair : Subject_Possessives)
                    if (subject == pair[0]) owner = pair[1];
                if (subject == "they" || (ends_with(subject, "s") && !ends_with(subject, "ss"))) owner = "their";
                const long last_blank = InStrRev(subject, " ");
                if (in_list(last_blank > 0 ? Mid(subject, last_blank + 1) : subject, Female_Nouns)) owner = "her";
            }
            verb += " like";
            complement = owner + " " + rest;
            continue;
        }
        // The plural participle read as a verb phrase.
        if (participle) {
            for (const char* lead : {"to make ", "to get ", "to be ", "make ", "get ", "be ", "was ", "were "})
                if (begins_with(lower, lead) && !shared::contains(Mid(lower, Len(Text(lead)) + 1), " ")) {
                    complement = Mid(Trim(complement), Len(Text(lead)) + 1);
                    break;
                }
        }
    }
}

// The second infinitive in the inessive, with or without its person ending
// ("pelatessaan", "sy\xF6dess\xE4ni", "juostessa"), says what goes on at the
// same time: "while" and the -ing form ("H\xE4n loukkasi k\xE4tens\xE4
// pelatessaan": he hurt his hand while playing; "Kuuntelen musiikkia
// opiskellessani": while studying), "when" for a verb of a moment ("H\xE4n
// hymyili n\xE4hdess\xE4\xE4n minut": when seeing me), in place of the "after",
// "when" or "as" and the person that the word's rules gave it ("after I am
// eating"). The slot is changed where it stands.
constexpr Literal_Words Essa_Endings = " essa ess\xE4 essani ess\xE4ni essasi ess\xE4si essaan ess\xE4\xE4n "
                                       "essamme ess\xE4mme essanne ess\xE4nne essansa ess\xE4ns\xE4 ";
constexpr Literal_Words Moment_Verbs = " seeing hearing noticing leaving arriving finding realizing waking entering ";
constexpr Literal_Words Temporal_Leads = " after when as while ";
constexpr Literal_Words Be_Of_Person = " i am you are he is she is it is we are they are ";

// 0: no such form; 1: the form without a person ending ("juostessa", also
// the passive's "sumennettaessa"); 2: with one ("juostessaan").
int Essa_Infinitive(const Text& token) {
    // (A token with no "ess", in any case, from its third letter on is
    // turned away before its lower case is made: a letter that lowers to
    // "e" or "s" is that letter or its capital.)
    const auto letter = [](char c, char lower) { return c == lower || c == lower - ('a' - 'A'); };
    bool ess = false;
    for (size_t i = 2; i + 2 < token.size() && !ess; ++i)
        ess = letter(token[i], 'e') && letter(token[i + 1], 's') && letter(token[i + 2], 's');
    if (!ess) return 0;
    const Text w = LCase(token);
    const long at = InStrRev(w, "ess");
    if (at < 3 || !in_list(Mid(w, at), Essa_Endings) || capitalised(token)) return 0;
    // (Not a noun in -e, "huoneessa", nor "menness\xE4", by.)
    if (Mid(w, at - 1, 1) == "e" || begins_with(w, "menness")) return 0;
    return Len(w) - at + 1 > 4 ? 2 : 1;
}

void Temporal_Infinitive(Engine& E, long closing) {
    // (Without a person ending the form is also the passive's, "when" a
    // thing is done: only its "after" becomes "when".)
    int found = 0;
    bool after_form = false;
    for (long j = 1; j <= E.Source_Count; j += 2) found = std::max(found, Essa_Infinitive(E.token(j)));
    if (!found) return;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        // (The temporal participle, "sy\xF6ty\xE4ni", is "after": its "after"
        // stays.)
        const Text w = LCase(E.token(j));
        after_form = after_form || ends_in_list(w, 5, " tuani tuasi tuaan ty\xE4ni ty\xE4si ty\xE4\xE4n ") ||
                     ends_in_list(w, 6, " tuamme tuanne ty\xE4mme ty\xE4nne tuansa ty\xE4ns\xE4 ") ||
                     ends_in_list(w, 4, " ttua tty\xE4 ");
    }
    for (long k = 1; k < closing; ++k) {
        const Text words = " " + E.slot(k) + " ";
        const Text lower = LCase(words);
        for (long at = InStr(lower, " "); at > 0 && at < Len(lower); at = InStr(at + 1, lower, " ")) {
            const long lead_end = InStr(at + 1, lower, " ");
            if (lead_end == 0) break;
            const Text lead_word = Mid(lower, at + 1, lead_end - at - 1);
            if (!in_list(lead_word, Temporal_Leads) || (after_form && lead_word == "after") ||
                (found == 1 && lead_word != "after"))
                continue;
            // The person and "be" that may stand between: "after I am eating".
            long verb_at = lead_end + 1;
            const long second = InStr(verb_at, lower, " ");
            const long third = second > 0 ? InStr(second + 1, lower, " ") : 0;
            if (third > 0 && in_list(Mid(lower, verb_at, third - verb_at), Be_Of_Person)) verb_at = third + 1;
            const long verb_end = InStr(verb_at, lower, " ");
            if (verb_end == 0) break;
            const Text verb = Mid(lower, verb_at, verb_end - verb_at);
            if (Len(verb) < 5 || !ends_with(verb, "ing")) continue;
            const Text lead = found == 1 || in_list(verb, Moment_Verbs) ? "when " : "while ";
            const bool capital = capitalised(Mid(words, at + 1, 1));
            const Text joined = Mid(words, 2, at - 1) + (capital ? shared::capitalise(lead) : lead) + Mid(words, verb_at);
            E.slot(k) = Mid(joined, 1, Len(joined) - 1);
            return;
        }
    }
}

// "kannattaa" with no subject before an infinitive, alone or after an
// adverb, advises: "you should" and the plain verb ("Kannattaa yritt\xE4\xE4":
// You should try, "Nyt kannattaa l\xE4hte\xE4": Now you should leave, "Ei
// kannata odottaa": You should not wait), where the stages left "worth to".
// The slots are changed where they stand.
void Worth_To_Should(Engine& E, long closing) {
    if (!in_list(Trim(E.slot(closing)), " . ! ")) return;
    bool advice = false;
    for (long j = 1; j <= E.Source_Count && !advice; j += 2) {
        // (Both open with "k" or "e", of either case.)
        const Text& t = E.token(j);
        if (t.empty() || std::string_view("kKeE").find(t[0]) == std::string_view::npos) continue;
        const Text w = LCase(t);
        advice = w == "kannattaa" || w == "ei kannata";
    }
    if (!advice) return;
    for (long k = 1; k + 2 < closing && k <= 3; k += 2) {
        const Text worth = LCase(Trim(E.slot(k)));
        if (!in_list(worth, " worth ") && worth != "is worth" && worth != "not worth") continue;
        if (E.slot(k + 1) != " " || !begins_with(LCase(E.slot(k + 2)), "to ")) return;
        // (One adverb before it, "nyt", "huomenna"; no noun or determiner.)
        if (k == 3 && (!in_list(E.code_at(1), " 05 88 ") || E.slot(2) != " " || shared::contains(Trim(E.slot(1)), " ") ||
                       in_list(LCase(Trim(E.slot(1))), Determiners)))
            return;
        const Text should = worth == "not worth" ? "you should not" : "you should";
        E.slot(k) = k == 1 ? shared::capitalise(should) : should;
        E.slot(k + 2) = Mid(E.slot(k + 2), 4);
        return;
    }
}

// Adjectives and participles with the case they govern, as the sentence
// leaves them: the English adjective, the preposition it takes, the adjective
// it becomes ("" keeps it), and the opening of the Finnish word it must
// come from ("" for any): "ylpe\xE4 sinusta" proud of you, "tottunut siihen"
// used to it, "kyll\xE4stynyt t\xF6ihin" sick of work, "kiinnostunut siit\xE4"
// interested in it.
struct Governing_Adjective {
    const char* english;
    const char* preposition;
    const char* becomes;
    const char* source;
};
constexpr Governing_Adjective Governing_Adjectives[] = {
    {"proud", "of", "", ""},         {"interested", "in", "", ""},
    {"accustomed", "to", "used", ""}, {"sick", "of", "", "kyll\xE4sty"},
    {"tired", "of", "", "kyll\xE4sty"}, {"fond", "of", "", ""},
    {"afraid", "of", "", ""},         {"jealous", "of", "", ""},
    {"worried", "about", "", "huoliss"},
    // ("ihastunut h\xE4neen" fond of him, "rakastunut h\xE4neen" in love with
    // him, "innostui ideasta" got excited about the idea, "vihainen sinulle"
    // angry with you, "pettynyt sinuun" disappointed in you, "varma siit\xE4"
    // sure of it, "kiitollinen avusta" grateful for the help.)
    {"devoted", "of", "fond", "ihastu"}, {"amorous", "with", "in love", "rakastu"},
    {"excited", "about", "", "innostu"}, {"angry", "with", "", "vihai"},
    {"disappointed", "in", "", "petty"}, {"sure", "of", "", "varm"},
    {"grateful", "for", "", "kiitolli"},
    // (A skill in the inessive: "hyv\xE4 shakissa" good at chess, "huono
    // laulamisessa" bad at singing.)
    {"good", "at", "", "hyv"},        {"bad", "at", "", "huono"},
};

// The adjective of the table in a slot, and after it the governed word as a
// bare pronoun or with the case's own preposition ("to the work", "about
// you", "of the him"): the adjective's preposition before it, no "the"
// before a pronoun or an -ing form. The slots are changed where they stand.
void Governed_Adjective(Engine& E, long closing) {
    for (long k = 1; k + 2 < closing; ++k) {
        Text& adjective = E.slot(k);
        // (Every adjective of the table ends in "d", "k", "s", "y", "e" or "l".)
        if (adjective.empty()) continue;
        // (The last character compared as it stands.)
        const char end = adjective.back();
        if ((end != 'd' && end != 'k' && end != 's' && end != 'y' && end != 'e' && end != 'l') || E.slot(k + 1) != " ") continue;
        const long blank = InStrRev(adjective, " ");
        const Text last = LCase(blank > 0 ? Mid(adjective, blank + 1) : adjective);
        const Governing_Adjective* row = nullptr;
        // (The first letters compared first: most rows differ there.)
        for (const Governing_Adjective& r : Governing_Adjectives)
            if (last[0] == r.english[0] && last == r.english) row = &r;
        if (row == nullptr || E.slot(k + 1) != " ") continue;
        // A skill: the Finnish adjective and a word in the inessive right
        // after it ("Tomi on hyv\xE4 shakissa"), which takes "at" for the
        // "in" of its case, with no article.
        const bool skill = std::string_view(row->preposition) == "at";
        if (*row->source) {
            bool found = false;
            for (long j = 1; j <= E.Source_Count && !found; ++j)
                found = begins_with(LCase(E.token(j)), row->source) &&
                        (!skill || (j + 2 <= E.Source_Count && is_blank(E.token(j + 1)) &&
                                    ends_in_list(E.token(j + 2), 3, " ssa ss\xE4 ") &&
                                    !capitalised(E.token(j + 2))));
            if (!found) continue;
        }
        // (An infinitive after it is no governed word: "tottunut puhumaan".)
        bool infinitive = E.code_at(k + 2) == "03";
        for (long j = 1; j <= E.Source_Count && !infinitive; ++j)
            infinitive = ends_in_list(LCase(E.token(j)), 4, " maan m\xE4\xE4n ");
        if (infinitive) continue;
        Text& governed = E.slot(k + 2);
        Text rest = Trim(governed);
        const Text lower = LCase(rest);
        if (skill) {
            if (!begins_with(lower, "in ")) continue;
            rest = Mid(rest, 4);
            if (begins_with(LCase(rest), "the ")) rest = Mid(rest, 5);
            if (rest.empty()) continue;
        } else if (E.code_at(k + 2) == "29" && !shared::contains(rest, " ")) {
            // (A bare pronoun.)
        } else {
            bool lead = false;
            for (const char* case_lead :
                 {"to the ", "of the ", "from the ", "about the ", "into the ", "to ", "about ", "from ", "of ", "into "})
                if (!lead && begins_with(lower, case_lead)) {
                    rest = Mid(rest, Len(Text(case_lead)) + 1);
                    lead = true;
                }
            if (!lead || rest.empty()) continue;
            // ("the" kept before a noun: "sick of the work".)
            const Text word = LCase(shared::first_word(rest, rest));
            if (begins_with(lower, "to the ") || begins_with(lower, "of the ") || begins_with(lower, "from the ") ||
                begins_with(lower, "about the ") || begins_with(lower, "into the "))
                if (!in_list(word, " me you him her it us them this that these those ") && !ends_with(word, "ing"))
                    rest = "the " + rest;
        }
        governed = Text(row->preposition) + " " + rest;
        if (*row->becomes) adjective = (blank > 0 ? Left(adjective, blank) : Text()) + row->becomes;
    }
}

// An elative before "tuli" and a noun or adjective after it says what the
// one in the elative became ("Tomista tuli opettaja": Tom became a teacher,
// "Pojasta tuli kuuluisa": the boy became famous), where the word's rules
// left "from" and "came". The slots are changed where they stand.
void Became_From_Elative(Engine& E, long closing) {
    const Text first = LCase(E.token(1));
    const bool elative = ends_in_list(first, 3, " sta st\xE4 ") || ends_in_list(first, 5, " stani st\xE4ni stasi st\xE4si ") ||
                         ends_in_list(first, 5, " staan st\xE4\xE4n ");
    if (E.Source_Count < 5 || !elative || !Lower_Case_Is(E.token(3), "tuli")) return;
    // One slot: "teacher came from Tom".
    const Text whole = Trim(E.slot(1));
    const long came = InStr(whole, " came from ");
    if (closing == 2 && came > 1) {
        const Text what = Left(whole, came - 1);
        const Text who = Mid(whole, came + 11);
        const Text article = E.code_at(1) == "88" && Countable_Singular_Noun(LCase(what)) && !shared::contains(what, " ")
                                 ? Indefinite_Article(what) + " " : Text();
        E.slot(1) = who + " became " + article + LCase(what);
        return;
    }
    // Slots: "from the boy", "came", the complement.
    if (closing >= 6 && begins_with(LCase(E.slot(1)), "from ") && E.slot(2) == " " && Lower_Case_Is(E.slot(3), "came") &&
        E.slot(4) == " ") {
        E.slot(1) = Mid(E.slot(1), 6);
        E.slot(3) = "became";
        const Text noun = LCase(Trim(E.slot(5)));
        if (E.code_at(5) == "01" && !shared::contains(noun, " ") && Countable_Singular_Noun(noun))
            E.slot(5) = Indefinite_Article(noun) + " " + noun;
    }
}

// The verbs of becoming whose complement is a translative ("tuli
// iloiseksi": became happy, "ryhtyi opettajaksi": became a teacher,
// "muuttui kylm\xE4ksi": turned cold, "k\xE4vi tyls\xE4ksi" and "meni
// vaikeaksi": got boring, got hard), as the source opens them, and the
// senses the look-up gives them alone, each with the English before the
// complement in its plain, third person, past and -ing forms.
constexpr Literal_Words Becoming_Verb_Openings = " tul muut ryhd ryht men k\xE4y k\xE4v j\xE4i j\xE4\xE4 ";
struct Becoming_Row {
    const char* forms[4];
    const char* becomes[4];
};
constexpr Becoming_Row Becoming_Senses[] = {
    {{"come", "comes", "came", "coming"}, {"become", "becomes", "became", "becoming"}},
    {{"move", "moves", "moved", "moving"}, {"turn", "turns", "turned", "turning"}},
    {{"change", "changes", "changed", "changing"}, {"turn", "turns", "turned", "turning"}},
    {{"wage", "wages", "waged", "waging"}, {"become", "becomes", "became", "becoming"}},
    {{"start", "starts", "started", "starting"}, {"become", "becomes", "became", "becoming"}},
    {{"go", "goes", "went", "going"}, {"get", "gets", "got", "getting"}},
    // "j\xE4\xE4d\xE4" and a translative: what one remains ("J\xE4imme
    // yst\xE4viksi": We remained friends).
    {{"stay", "stays", "stayed", "staying"}, {"remain", "remains", "remained", "remaining"}},
};

// The degree words that may stand between a verb of becoming and its
// translative, with their English ("tuli todella vihaiseksi": became really
// angry).
constexpr const char* Becoming_Degrees[][2] = {
    {"hyvin", "very"},   {"todella", "really"}, {"tosi", "really"},   {"eritt\xE4in", "very"}, {"kovin", "very"},
    {"melko", "quite"},  {"varsin", "quite"},   {"aivan", "quite"},   {"niin", "so"},          {"liian", "too"},
    {"v\xE4h\xE4n", "a little"}, {"hieman", "a little"}, {"t\xE4ysin", "completely"},
};

// The noun senses that the look-up gives the translative of an adjective
// after a verb of becoming ("tuli sairaaksi": became ill, not a patient),
// each with the state.
constexpr const char* Becoming_States[][2] = {{"patient", "ill"}, {"cold", "cold"}, {"madman", "crazy"}, {"madmen", "crazy"}};

// A verb of becoming and a translative adjective or noun after it: the
// verb "become" (or "turn" for "muuttua"), the translative's "for", "to
// be" or "into" gone, a singular countable noun with "a". The slots are
// changed where they stand.
void Translative_Of_Becoming(Engine& E, long closing) {
    // (First, in place: a token of the sentence ends in "ksi".)
    bool translative = false;
    for (long j = 1; j <= E.Source_Count && !translative; ++j) {
        const std::string_view t = E.token(j);
        translative = t.size() >= 3 && Lower_Case_Is(t.substr(t.size() - 3), "ksi");
    }
    if (!translative) return;
    for (long k = 1; k + 2 < closing && k + 2 <= E.Source_Count; ++k) {
        // (A degree word may stand between: "tuli hyvin iloiseksi", became
        // very happy; the complement is then two words on.)
        long c = k + 2;
        const char* degree = nullptr;
        {
            const std::string_view between = E.token(k + 2);
            if (between.size() >= 4 && between.size() <= 8 && k + 4 < closing && k + 4 <= E.Source_Count &&
                E.token(k + 3) == " " && E.slot(k + 3) == " ")
                for (const auto& row : Becoming_Degrees)
                    if (Lower_Case_Is(between, row[0])) {
                        degree = row[1];
                        c = k + 4;
                    }
        }
        // (First, in place: the complement's last letters are "ksi".)
        const std::string_view complement_token = E.token(c);
        if (complement_token.size() < 3 || !Lower_Case_Is(complement_token.substr(complement_token.size() - 3), "ksi"))
            continue;
        const Text complement_source = LCase(E.token(c));
        if (!ends_in_list(complement_source, 3, " ksi ") || E.token(k + 1) != " " || E.slot(k + 1) != " ") continue;
        // (A translative of time is no complement: "pitk\xE4ksi aikaa", for
        // a long time.)
        if (c + 2 <= E.Source_Count && Lower_Case_Is(E.token(c + 2), "aikaa")) continue;
        const Text verb_source = LCase(E.token(k));
        if (Len(verb_source) < 3 ||
            (!in_list(Left(verb_source, 3), Becoming_Verb_Openings) && !in_list(Left(verb_source, 4), Becoming_Verb_Openings)))
            continue;
        Text& verb = E.slot(k);
        const long blank = InStrRev(verb, " ");
        const Text head = blank > 0 ? Left(verb, blank) : Text();
        const Text last = LCase(blank > 0 ? Mid(verb, blank + 1) : verb);
        const char* becomes = nullptr;
        for (const Becoming_Row& row : Becoming_Senses)
            for (int f = 0; f < 4; ++f)
                if (last == row.forms[f]) becomes = row.becomes[f];
        if (becomes == nullptr) continue;
        // (With a degree word "become" for "turn" too: "muuttui hyvin
        // puheliaaksi", became very talkative.)
        if (degree != nullptr)
            for (const Becoming_Row& row : Becoming_Senses)
                for (int f = 0; f < 4; ++f)
                    if (Text(becomes) == row.becomes[f] && begins_with(becomes, "turn")) becomes = Becoming_Senses[0].becomes[f];
        Text rest = Trim(E.slot(c));
        bool lead = false;
        for (const char* case_lead : {"to be the ", "to be ", "for the ", "for ", "into the ", "into ", "as the ", "as "})
            if (!lead && begins_with(LCase(rest), case_lead)) {
                rest = Trim(Mid(rest, Len(Text(case_lead)) + 1));
                lead = true;
            }
        // (A comparative in -mmaksi the look-up gave as the comparative
        // alone: "tuli kylmemm\xE4ksi", became colder.)
        const bool comparative = ends_in_list(complement_source, 6, " mmaksi mm\xE4ksi ") && ends_with(LCase(rest), "er") &&
                                 !shared::contains(rest, " ");
        if ((!lead && !comparative) || rest.empty()) continue;
        // (The noun sense the look-up gave the translative of an adjective:
        // the state, no article.)
        bool state = false;
        for (const auto& pair : Becoming_States)
            if (LCase(rest) == pair[0]) {
                rest = pair[1];
                state = true;
                E.set_code_at(c, "05");
            }
        // (A plural verb and a translative in -iksi: the noun in the
        // plural, "tulivat yst\xE4viksi", became friends.)
        const bool plural = ends_in_list(verb_source, 3, " vat v\xE4t mme tte ") && ends_in_list(complement_source, 4, " iksi ");
        if (!state && !degree && E.code_at(c) == "01" && !shared::contains(rest, " ") && Countable_Singular_Noun(LCase(rest))) {
            const char end = rest.back();
            if (!plural) rest = Indefinite_Article(rest) + " " + rest;
            else if (end != 's' && end != 'x' && end != 'h' && end != 'y') rest += "s";
        }
        // (The present progressive of "tulla" is a future: "tulee
        // l\xE4\xE4k\xE4riksi", will become a doctor.)
        Text opening = head;
        // (That of "menn\xE4" is the present: "menee vaikeaksi", gets hard.)
        if (ends_with(last, "ing") && begins_with(Text(becomes), "get") && Lower_In_List(Trim_View(head), " is are am ")) {
            opening.clear();
            becomes = Lower_In_List(Trim_View(head), " is ") ? "gets" : "get";
        } else if (Lower_In_List(Trim_View(head), " is are am ") && ends_with(last, "ing")) {
            opening.clear();
            becomes = "will become";
        } else if (ends_with(LCase(head), " is ") || ends_with(LCase(head), " are ") || ends_with(LCase(head), " am ")) {
            if (ends_with(last, "ing")) {
                opening = Left(head, InStrRev(Trim(head), " "));
                becomes = "will become";
            }
        }
        verb = opening + (opening.empty() && capitalised(verb) ? shared::capitalise(becomes) : Text(becomes));
        if (degree) {
            E.slot(k + 2) = degree;
            E.slot(c) = rest;
        } else {
            E.slot(k + 2) = rest;
        }
    }
}

// "tehd\xE4" with an object pronoun and a translative adjective makes the
// object so ("teki minut iloiseksi": made me happy), where the rules of the
// word wrote the translative's "to be" before the object in one slot ("made",
// "to be me happy"): the "to be" goes. The slots are changed where they stand.
void Translative_Of_Making(Engine& E, long closing) {
    static constexpr Literal_Words Making = " make makes made making ";
    static constexpr Literal_Words Objects = " me you him her it us them ";
    bool translative = false;
    for (long j = 1; j <= E.Source_Count && !translative; ++j) {
        // (The last three letters compared in lower case in place.)
        const std::string_view token = E.token(j);
        translative = token.size() >= 3 && Lower_Case_Is(token.substr(token.size() - 3), "ksi");
    }
    if (!translative) return;
    for (long k = 1; k + 2 < closing; ++k) {
        if (E.slot(k + 1) != " " || E.code_at(k + 2) != "05" || !begins_with(E.slot(k + 2), "to be ")) continue;
        const Text verb = LCase(Trim(E.slot(k)));
        const long blank = InStrRev(verb, " ");
        if (!in_list(blank > 0 ? Mid(verb, blank + 1) : verb, Making)) continue;
        const Text rest = Mid(E.slot(k + 2), 7);
        if (!in_list(LCase(shared::first_word(rest)), Objects) || !shared::contains(rest, " ")) continue;
        E.slot(k + 2) = rest;
    }
}

// The essive "as" of a state after a verb of staying, or after a verb of
// seeing, finding or keeping and its object ("Minun t\xE4ytyy pysy\xE4
// rauhallisena": I must stay calm; "N\xE4in h\xE4net iloisena": I saw him happy;
// "Oletko n\xE4hnyt Tomia vihaisena?": Have you seen Tom angry?), read on the
// English words where the stages merged the slots; an "as" before a noun
// ("as a child") is a role and stays.
void Essive_State_Of_Object(Engine& E, long closing) {
    static constexpr Literal_Words Staying = " stay stays stayed staying remain remains remained remaining ";
    static constexpr Literal_Words Seeing = " see sees saw seen find finds found keep keeps kept ";
    static constexpr Literal_Words Objects = " me you him her it us them ";
    static constexpr Literal_Words Determiners = " the this that my your his her our their ";
    bool essive = false;
    for (long j = 1; j <= E.Source_Count && !essive; j += 2) {
        const std::string_view t = Trim_View(E.token(j));
        essive = t.size() > 5 && (ends_with(t, "na") || ends_with(t, "n\xE4"));
    }
    if (!essive) return;
    for (long k = 1; k < closing; k += 2) {
        const std::vector<Text> words = shared::Words_Of(E.slot(k));
        // (An adjective's slot: a noun, "as child", is a role.)
        if (words.size() != 2 || !Lower_Case_Is(words[0], "as") || E.code_at(k) != "05" || capitalised(words[1]))
            continue;
        // The words before it, in the slots before it.
        std::vector<Text> before;
        for (long m = 1; m < k; ++m)
            for (const Text& w : shared::Words_Of(E.slot(m))) before.push_back(LCase(w));
        const long n = static_cast<long>(before.size());
        if (n < 1) continue;
        bool state = in_list(before[n - 1], Staying);
        if (!state && n >= 2 && in_list(before[n - 2], Seeing))
            state = in_list(before[n - 1], Objects) || capitalised(Trim(E.slot(k - 2)));
        if (!state && n >= 3 && in_list(before[n - 3], Seeing)) state = in_list(before[n - 2], Determiners);
        if (state) E.slot(k) = words[1];
    }
}

// "pysy\xE4" or "j\xE4\xE4d\xE4" with an adjective in the essive says the
// state kept ("pysyi rauhallisena": stayed calm, "pysy hiljaisena": stay
// quiet): the essive's "as" goes. The slots are changed where they stand.
void Essive_Of_Staying(Engine& E, long closing) {
    static constexpr Literal_Words Staying = " stay stays stayed staying remain remains remained remaining ";
    for (long k = 1; k + 2 < closing && k + 2 <= E.Source_Count; ++k) {
        if (E.slot(k + 1) != " " || E.code_at(k + 2) != "05" || !begins_with(E.slot(k + 2), "as ")) continue;
        if (!ends_in_list(LCase(E.token(k + 2)), 2, " na n\xE4 ")) continue;
        const Text verb = LCase(Trim(E.slot(k)));
        const long blank = InStrRev(verb, " ");
        if (!in_list(blank > 0 ? Mid(verb, blank + 1) : verb, Staying)) continue;
        E.slot(k + 2) = Mid(E.slot(k + 2), 4);
    }
    Essive_State_Of_Object(E, closing);
}

// A present form of "tulla" before a verb in -maan/-m\xE4\xE4n is the future
// ("Tom tulee sy\xF6m\xE4\xE4n": Tom will eat) also where the look-up gave the
// -maan form as a plain verb and the rules read "tulee" with it as "must".
// The slots are changed where they stand.
void Come_To_Will_Not_Must(Engine& E, long closing) {
    bool future = false;
    for (long j = 1; j + 2 <= E.Source_Count && !future; ++j)
        future = (E.token(j)[0] == 't' || E.token(j)[0] == 'T') &&
                 Lower_In_List(E.token(j), " tulen tulet tulee tulemme tulette tulevat ") && E.token(j + 1) == " " &&
                 ends_in_list(LCase(E.token(j + 2)), 4, " maan m\xE4\xE4n ");
    if (!future) return;
    for (long k = 1; k < closing; ++k) {
        Text& slot = E.slot(k);
        if (slot == "must" || slot == "Must") slot = slot == "must" ? "will" : "Will";
        else if (ends_with(slot, " must")) slot = Left(slot, Len(slot) - 4) + "will";
    }
}

// The pastimes that English goes to in the -ing form ("menn\xE4 uimaan": go
// swimming, "menee hiiht\xE4m\xE4\xE4n": goes skiing), each with its -ing form.
constexpr const char* Pastimes[][2] = {
    {"swim", "swimming"}, {"ski", "skiing"},   {"skate", "skating"}, {"fish", "fishing"},
    {"jog", "jogging"},   {"dance", "dancing"}, {"hike", "hiking"},  {"camp", "camping"},
    {"hunt", "hunting"},  {"sail", "sailing"}, {"shop", "shopping"}, {"bowl", "bowling"},
};

// A form of "go" before "to" and one of the pastimes above: the -ing form,
// no "to". The slots are changed where they stand.
void Go_Pastime(Engine& E, long closing) {
    // The command "tule" or "tulkaa" before a -maan verb asks one to come and
    // do it ("Tule istumaan": come and sit).
    if (closing > 3 && Lower_In_List(E.token(1), " tule tulkaa ") && E.token(2) == " " &&
        ends_in_list(LCase(E.token(3)), 4, " maan m\xE4\xE4n ") && Lower_Case_Is(E.slot(1), "come") && E.slot(2) == " " &&
        begins_with(E.slot(3), "to "))
        E.slot(3) = "and " + Mid(E.slot(3), 4);
    for (long k = 1; k + 2 < closing; ++k) {
        if (E.slot(k + 1) != " " || (E.slot(k).find("go") == Text::npos && E.slot(k).find("went") == Text::npos)) continue;
        const Text verb = LCase(E.slot(k));
        const long blank = InStrRev(verb, " ");
        const Text last = blank > 0 ? Mid(verb, blank + 1) : verb;
        if (!in_list(last, " go goes went gone going ")) continue;
        Text& next = E.slot(k + 2);
        if (!begins_with(next, "to ")) continue;
        const Text rest = Mid(next, 4);
        const long cut = InStr(rest, " ");
        const Text word = cut > 0 ? Left(rest, cut - 1) : rest;
        for (const auto& row : Pastimes)
            if (word == row[0]) next = Text(row[1]) + (cut > 0 ? Mid(rest, cut) : Text());
    }
}

// The perfect of "k\xE4yd\xE4" says where one has been, not gone: "Olen
// k\xE4ynyt Pariisissa" I have been to Paris, "Oletko koskaan k\xE4ynyt
// siell\xE4?" Have you ever been there?, "He olivat k\xE4yneet kaupassa" They
// had been to the shop. The stages left "gone" after "have", "has", "had"
// or a question's "are", "is"; where the Finnish participle is that of
// "k\xE4yd\xE4", it becomes "been". The slots are changed where they stand.
void Visited_Been(Engine& E, long closing) {
    // (The stages may have emptied the token: the words are read from the
    // sentence as written.)
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    const Text& written = E.Source_Sentences[E.Sentence_Index];
    if (written.find("k\xE4yn") == Text::npos) return;
    // The participles that give "gone", in their order: true for those of
    // "k\xE4yd\xE4" ("Olen k\xE4ynyt siell\xE4, mutta h\xE4n on mennyt kotiin": I have
    // been there, but he has gone home).
    std::vector<bool> visits;
    for (Text word : Split(LCase(written), " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (in_list(word, " k\xE4ynyt k\xE4yneet ")) visits.push_back(true);
        else if (in_list(word, " mennyt menneet l\xE4htenyt l\xE4hteneet ")) visits.push_back(false);
    }
    size_t next = 0;
    bool have = false;
    for (long k = 1; k < closing && next < visits.size(); ++k) {
        std::vector<Text> words = Split(E.slot(k), " ");
        bool changed = false;
        for (Text& word : words) {
            const Text lower = LCase(word);
            if (have && lower == "gone" && next < visits.size() && visits[next++]) {
                word = "been";
                changed = true;
            }
            // (A question's "are you" is made "have you" later.)
            if (in_list(lower, " have has had are is am ")) have = true;
        }
        if (changed) E.slot(k) = Join(words, " ");
    }
}

// Birth is told in the past: the perfect of "synty\xE4" is "was born",
// "were born" ("Olen syntynyt Helsingiss\xE4": I was born in Helsinki, "Miss\xE4
// olet syntynyt?": Where were you born?, "He ovat syntyneet Suomessa": They
// were born in Finland). The stages left the present of "be" before
// "born"; where the Finnish has the present of "olla" and a participle of
// "synty\xE4", it becomes the past. The slots are changed where they stand.
void Born_In_The_Past(Engine& E, long closing) {
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    const Text& written = E.Source_Sentences[E.Sentence_Index];
    if (written.find("syntyn") == Text::npos) return;
    bool present = false, born = false;
    for (Text word : Split(LCase(written), " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (in_list(word, " olen olet on olemme olette ovat olenko oletko onko olemmeko oletteko ovatko ")) present = true;
        if (in_list(word, " syntynyt syntyneet ")) born = true;
    }
    if (!present || !born) return;
    // The words of the slots in order, each with its slot: "be" (or "have
    // been"), a subject pronoun of a question between or not, then "born".
    struct Placed {
        long slot;
        size_t at;
        Text lower;
    };
    std::vector<Placed> all;
    std::vector<std::vector<Text>> slots(static_cast<size_t>(closing));
    for (long k = 1; k < closing; ++k) {
        slots[static_cast<size_t>(k)] = Split(E.slot(k), " ");
        for (size_t w = 0; w < slots[static_cast<size_t>(k)].size(); ++w)
            if (!slots[static_cast<size_t>(k)][w].empty()) all.push_back({k, w, LCase(slots[static_cast<size_t>(k)][w])});
    }
    bool changed = false;
    for (size_t a = 0; a + 1 < all.size(); ++a) {
        if (!in_list(all[a].lower, " am is are have has ")) continue;
        size_t b = a + 1;
        const bool perfect = in_list(all[a].lower, " have has ");
        if (perfect && all[b].lower != "been") continue;
        if (perfect) ++b;
        if (b < all.size() && in_list(all[b].lower, " i you he she it we they ")) ++b;
        if (b >= all.size() || all[b].lower != "born") continue;
        Text& word = slots[static_cast<size_t>(all[a].slot)][all[a].at];
        const bool capital = shared::not_lower(shared::first_char(word));
        const Text past = in_list(all[a].lower, " are have ") ? "were" : "was";
        word = capital ? shared::capitalise(past) : past;
        // "have been born": "were born".
        if (perfect) slots[static_cast<size_t>(all[a + 1].slot)][all[a + 1].at].clear();
        changed = true;
    }
    if (!changed) return;
    for (long k = 1; k < closing; ++k) {
        Text joined;
        for (const Text& w : slots[static_cast<size_t>(k)])
            if (!w.empty()) joined += (joined.empty() ? "" : " ") + w;
        if (joined != Trim(E.slot(k))) E.slot(k) = joined;
    }
}

// A question word, "on" or "oli" and a singular noun, in any order ("Miss\xE4
// pomo on?": Where is the boss?, "Mik\xE4 on ongelma?": What is the
// problem?): the noun is one the speaker has in view, "the", not "a" or none.
// None for a name, a plural, a mass noun or a genitive. True when the
// sentence was rebuilt.
bool Question_Word_Known_Noun(Engine& E, long closing) {
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return false;
    std::vector<Text> finnish;
    for (Text word : Split(E.Source_Sentences[E.Sentence_Index], " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (!word.empty()) finnish.push_back(word);
    }
    if (finnish.size() != 3 || !Lower_In_List(finnish[0], " miss\xE4 mik\xE4 mitk\xE4 kuka ketk\xE4 milloin miksi miten mist\xE4 mihin "))
        return false;
    constexpr Literal_Words Be = " on oli ovat olivat ";
    Text noun_finnish, be_finnish;
    if (in_list(LCase(finnish[1]), Be)) {
        be_finnish = LCase(finnish[1]);
        noun_finnish = finnish[2];
    } else if (in_list(LCase(finnish[2]), Be)) {
        be_finnish = LCase(finnish[2]);
        noun_finnish = finnish[1];
    }
    if (noun_finnish.empty() || capitalised(noun_finnish)) return false;
    const Text lower_finnish = LCase(noun_finnish);
    const bool plural = in_list(be_finnish, " ovat olivat ");
    if (plural != ends_with(lower_finnish, "t") || (ends_with(lower_finnish, "n") && !ends_with(lower_finnish, "nen")) ||
        ends_in_list(lower_finnish, 2, " ta t\xE4 aa \xE4\xE4 "))
        return false;
    std::vector<Text> words;
    for (const Text& w : Split(Joined(E, 1, closing - 1), " "))
        if (!w.empty()) words.push_back(w);
    if (words.size() < 3 || words.size() > 4) return false;
    const Text asked = LCase(words[0]);
    if (!in_list(asked, " where what which who when why how ") || !in_list(words[1], plural ? " are were " : " is was ")) return false;
    if (words.size() == 4 && (plural || !in_list(words[2], " a an "))) return false;
    const Text& noun = words.back();
    for (const char c : noun)
        if (c < 'a' || c > 'z') return false;
    if (noun == lower_finnish || !(plural ? (ends_with(noun, "s") && !ends_with(noun, "ss")) || in_list(noun, " people children men women ")
                                     : Countable_Singular_Noun(noun)))
        return false;
    Rebuild(E, words[0] + " " + words[1] + " the " + noun, closing);
    return true;
}

// The plain verb of an English -ing form ("reading": "read", "getting":
// "get", "making": "make", "leaving": "leave"); "" when `w` has no -ing.
Text Base_Of_Ing(const Text& w) {
    if (Len(w) < 5 || !ends_with(w, "ing")) return "";
    const Text stem = Left(w, Len(w) - 3);
    const long n = Len(stem);
    const Text last = Mid(stem, n, 1);
    const auto vowel = [](const Text& c) { return in_list(c, " a e i o u "); };
    // A doubled consonant after one vowel ("getting", "running"); "falling",
    // "passing" keep theirs.
    if (n >= 3 && last == Mid(stem, n - 1, 1) && !vowel(last) && !in_list(last, " l s f z ")) return Left(stem, n - 1);
    // No English verb ends in "v", "u" or "c" after a consonant ("leaving",
    // "continuing", "dancing").
    if (in_list(last, " v u ") || (last == "c" && n >= 2 && !vowel(Mid(stem, n - 1, 1)))) return stem + "e";
    // One syllable of one vowel and one consonant would have doubled it:
    // the "e" was dropped ("making", "writing", "coming", "using").
    long vowels = 0;
    for (long i = 1; i <= n; ++i)
        if (vowel(Mid(stem, i, 1)) || (i > 1 && Mid(stem, i, 1) == "y")) ++vowels;
    if (vowels == 1 && !vowel(last) && !in_list(last, " w x y ") && n >= 2 && vowel(Mid(stem, n - 1, 1))) return stem + "e";
    return stem;
}

// A noun that an infinitive completes, "aikaa", "rahaa", "oikeus" and the
// others, with the infinitive right after it: the English noun and "to" and
// the plain verb ("Meill\xE4 ei ole aikaa odottaa": We do not have time to wait,
// "On aika l\xE4hte\xE4": It is time to leave, "Tomilla on rahaa ostaa talo":
// Tom has money to buy a house), not a present or a progressive of a verb
// of its own.
constexpr Literal_Words Nouns_Before_Infinitive =
    " aika aikaa rahaa raha oikeus oikeutta lupa lupaa syy syyt\xE4 mahdollisuus mahdollisuutta tilaisuus "
    "tilaisuutta vaikeuksia vaikeutta rohkeutta voimia voimaa halu halua tarve tarvetta velvollisuus ";
constexpr Literal_Words English_Before_Infinitive =
    " time money right permission permit reason chance opportunity difficulties difficulty trouble courage strength "
    "desire wish need duty ";

void Infinitive_After_Noun(Engine& E, long closing) {
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    // (First, cheaply: the English noun is in a slot.)
    // (One pass over each slot's letters: a noun's opening letter, then the
    // noun from there.)
    const auto holds_noun = [](std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) {
            const std::string_view r = s.substr(i);
            switch (s[i]) {
                case 't': if (begins_with(r, "time") || begins_with(r, "trouble")) return true; break;
                case 'm': if (begins_with(r, "money")) return true; break;
                case 'r': if (begins_with(r, "right") || begins_with(r, "reason")) return true; break;
                case 'p': if (begins_with(r, "permi")) return true; break;
                case 'c': if (begins_with(r, "chance") || begins_with(r, "courage")) return true; break;
                case 'o': if (begins_with(r, "opportunit")) return true; break;
                case 'd': if (begins_with(r, "difficult") || begins_with(r, "desire") || begins_with(r, "duty")) return true; break;
                case 's': if (begins_with(r, "strength")) return true; break;
                case 'w': if (begins_with(r, "wish")) return true; break;
                case 'n': if (begins_with(r, "need")) return true; break;
                default: break;
            }
        }
        return false;
    };
    bool noun = false;
    for (long k = 1; k < closing && !noun; k += 2) noun = holds_noun(E.slot(k));
    if (!noun) return;
    // (Nor a sentence whose text, read in place in either case, holds the
    // opening of none of the Finnish nouns.)
    {
        const std::string_view written = E.Source_Sentences[E.Sentence_Index];
        bool finnish_noun = false;
        for (size_t i = 0; i < written.size() && !finnish_noun; ++i) {
            const std::string_view r = written.substr(i);
            const auto opens = [&r](std::string_view root) {
                return r.size() >= root.size() && Lower_Case_Is(r.substr(0, root.size()), root);
            };
            switch (written[i]) {
                case 'a': case 'A': finnish_noun = opens("aika"); break;
                case 'r': case 'R': finnish_noun = opens("raha") || opens("rohkeutta"); break;
                case 'o': case 'O': finnish_noun = opens("oikeu"); break;
                case 'l': case 'L': finnish_noun = opens("lupa"); break;
                case 's': case 'S': finnish_noun = opens("syy"); break;
                case 'm': case 'M': finnish_noun = opens("mahdollisuu"); break;
                case 't': case 'T': finnish_noun = opens("tilaisuu") || opens("tarve"); break;
                case 'v': case 'V': finnish_noun = opens("vaikeu") || opens("voim") || opens("velvollisuus"); break;
                case 'h': case 'H': finnish_noun = opens("halu"); break;
                default: break;
            }
        }
        if (!finnish_noun) return;
    }
    std::vector<Text> finnish;
    for (Text word : Split(LCase(E.Source_Sentences[E.Sentence_Index]), " ")) {
        while (!word.empty() && InStr(".,;:!?\"", Right(word, 1)) > 0) word = Left(word, Len(word) - 1);
        if (!word.empty()) finnish.push_back(word);
    }
    bool found = false;
    for (size_t i = 0; i + 1 < finnish.size() && !found; ++i)
        found = in_list(finnish[i], Nouns_Before_Infinitive) && ends_in_list(finnish[i + 1], 1, " a \xE4 ") &&
                Len(finnish[i + 1]) > 3 &&
                !ends_in_list(finnish[i + 1], 3, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 ana \xE4n\xE4 ") &&
                !in_list(finnish[i + 1], " ett\xE4 jotta sitten koska kuitenkin mukana ");
    if (!found) return;
    for (long k = 3; k < closing; k += 2) {
        const std::vector<Text> before = Split(LCase(Trim(E.slot(k - 2))), " ");
        if (E.slot(k - 1) != " " || before.empty() || !in_list(before.back(), English_Before_Infinitive)) continue;
        if (!in_list(E.code_at(k), " 03 88 ")) continue;
        std::vector<Text> words = Split(Trim(E.slot(k)), " ");
        if (words.empty() || LCase(words[0]) == "to") return;
        Text base;
        if (words.size() >= 2 && Lower_In_List(words[0], " is are ")) {
            base = Base_Of_Ing(LCase(words[1]));
            if (base.empty()) return;
            words.erase(words.begin());
            // "difficulties", "trouble" take the -ing form: "had trouble
            // finding".
            if (in_list(before.back(), " difficulties difficulty trouble ")) {
                E.slot(k) = Join(words, " ");
                return;
            }
        } else if (in_list(before.back(), " difficulties difficulty trouble ")) {
            return;
        } else {
            // A present of its own ("knows"), or the plain verb already.
            const Text verb = LCase(words[0]);
            base = verb;
            if (verb == "is") base = "be";
            else if (verb == "has") base = "have";
            else if (Len(verb) > 4 && ends_with(verb, "ies")) base = Left(verb, Len(verb) - 3) + "y";
            else if (Len(verb) > 4 && (ends_with(verb, "ches") || ends_with(verb, "shes") || ends_with(verb, "oes")))
                base = Left(verb, Len(verb) - 2);
            else if (Len(verb) > 3 && ends_with(verb, "s") && !ends_with(verb, "ss")) base = Left(verb, Len(verb) - 1);
        }
        if (Len(base) < 2) return;
        for (const char c : base)
            if (c < 'a' || c > 'z') return;
        words[0] = "to " + base;
        E.slot(k) = Join(words, " ");
        // "time" before the infinitive takes no article: "It is time to go".
        Text noun = Trim(E.slot(k - 2));
        if (ends_with(LCase(noun), " a time") || LCase(noun) == "a time") {
            noun = Left(noun, Len(noun) - 6) + "time";
            E.slot(k - 2) = noun;
        }
        return;
    }
}

// A day or "now" between the Finnish verb and what follows it closes the
// English clause ("Heill\xE4 ei ole nyt rahaa": "They do not have money now",
// "Miksi Anna on t\xE4n\xE4\xE4n hiljainen?": "Why is Anna quiet today?").
// One clause only. A part of the day after it ("huomenna aamulla"), a word
// that binds it ("juuri nyt": right now) or a preposition before its English
// ("since today") leaves it where it stands.
void Time_At_Clause_End(Engine& E, long closing) {
    static constexpr Literal_Words Finnish_Times = " nyt t\xE4n\xE4\xE4n eilen huomenna ";
    static constexpr Literal_Words Clause_Joiners =
        " ja ett\xE4 kun jos mutta koska tai vai joka jotka kunnes vaikka ennen kuin sek\xE4 eli , ; : ";
    static constexpr Literal_Words Binding_Words = " juuri vasta heti jo viel\xE4 ihan aivan tasan ";
    static constexpr Literal_Words Day_Parts =
        " aamulla illalla iltap\xE4iv\xE4ll\xE4 aamup\xE4iv\xE4ll\xE4 y\xF6ll\xE4 p\xE4iv\xE4ll\xE4 kello klo aamuna iltana ";
    static constexpr Literal_Words English_Before =
        " right just since from until till by for of than at on in to ";
    static constexpr Literal_Words English_Day_Parts = " morning evening night afternoon ";
    const long n = E.Source_Count;
    // (A sentence with no time word is told first, by the tokens' first
    // letters: each time word opens with "n", "t", "e" or "h".)
    bool any_time = false;
    for (long k = 1; k <= n && !any_time; ++k) {
        const std::string_view token = Trim_View(E.token(k));
        if (token.empty()) continue;
        const char c = token[0];
        if (c != 'n' && c != 'N' && c != 't' && c != 'T' && c != 'e' && c != 'E' && c != 'h' && c != 'H') continue;
        any_time = stage::in_list_lower(token, Finnish_Times);
    }
    if (!any_time) return;
    long time = 0;
    for (long k = 1; k <= n; ++k) {
        // (Read in place, as no token changes here.)
        const std::string_view token = Trim_View(E.token(k));
        if (stage::in_list_lower(token, Clause_Joiners)) return;
        if (!stage::in_list_lower(token, Finnish_Times)) continue;
        if (time > 0) return;
        time = k;
    }
    if (time < 3 || time + 2 >= n) return;
    if (stage::in_list_lower(Trim(E.token(time - 2)), Binding_Words) ||
        stage::in_list_lower(Trim(E.token(time + 2)), Day_Parts) ||
        in_list(Trim(E.token(time + 2)), " . ! ? "))
        return;
    // The English words of the clause: its time word once, neither first nor
    // last.
    std::vector<Text> words;
    long found = -1;
    long slot_of_time = 0;
    for (long k = 1; k < closing; ++k)
        for (const Text& word : shared::Words_Of(E.slot(k))) {
            if (Lower_In_List(word, " now today yesterday tomorrow ")) {
                if (found >= 0) return;
                found = static_cast<long>(words.size());
                slot_of_time = k;
            }
            words.push_back(word);
        }
    const long count = static_cast<long>(words.size());
    if (found < 1 || found + 1 >= count || slot_of_time % 2 == 0) return;
    if (in_list(LCase(words[found - 1]), English_Before) || in_list(LCase(words[found + 1]), English_Day_Parts)) return;
    const Text when = words[found];
    // "now" may stand after "be" as it does in English ("Liisa on nyt opettaja":
    // "Liisa is now a teacher").
    if (LCase(when) == "now" && Lower_In_List(words[found - 1], " is am are was were ")) return;
    Word_To_Clause_End(E, slot_of_time, when, closing);
}

// A time with "every" between the verb and what follows it closes the
// English clause ("Juon joka ilta teet\xE4": "I drink tea every evening",
// "Tom lukee joka viikko lehte\xE4": "Tom reads a newspaper every week").
// One clause only, the time right after the verb; a time opening the
// sentence or after the object stays where it stands.
void Every_Time_At_Clause_End(Engine& E, long closing) {
    static constexpr Literal_Words Times =
        " morning evening afternoon night day week weekend month year spring summer autumn winter ";
    static constexpr Literal_Words Clause_Joiners =
        " ja ett\xE4 kun jos mutta koska tai vai jotka kunnes vaikka ennen kuin sek\xE4 eli , ; : ";
    long time = 0;
    for (long k = 1; k < closing; ++k) {
        // (A slot whose first word is "every", with a word after it.)
        const std::string_view slot = Trim_View(E.slot(k));
        if (slot.size() < 7 || slot[5] != ' ' || !Lower_Case_Is(slot.substr(0, 5), "every")) continue;
        const std::vector<Text> words = shared::Words_Of(E.slot(k));
        if (words.size() < 2 || !Lower_Case_Is(words[0], "every") || !in_list(LCase(words[1]), Times)) continue;
        if (time > 0) return;
        time = k;
    }
    if (time < 3 || time % 2 == 0) return;
    for (long k = 1; k <= E.Source_Count; ++k)
        if (stage::in_list_lower(Trim_View(E.token(k)), Clause_Joiners)) return;
    // Words after it in the clause (in its own slot, where the object joined
    // it, or in the slots after it).
    const std::vector<Text> words = shared::Words_Of(E.slot(time));
    const Text when = words[0] + " " + words[1];
    const Text rest = Trim(Mid(Trim(E.slot(time)), Len(when) + 1));
    long after = 0;
    for (long k = time + 1; k < closing; ++k)
        if (!Trim(E.slot(k)).empty()) after = k;
    if ((after == 0 && rest.empty()) || Trim(E.slot(time - 1)) != "" || E.code_at(time - 2) != "03") return;
    E.slot(time) = rest;
    if (rest.empty() && E.slot(time + 1) == " ") E.slot(time + 1).clear();
    if (after == 0) after = time;
    E.slot(after) = E.slot(after) + " " + when;
}

// "kumpi" opening a question is "which" with no article after it ("Kumpi
// takki on l\xE4mpim\xE4mpi?": which coat is warmer?), and with the elative of
// a group "which of" and a singular verb ("Kumpi heist\xE4 on pidempi?":
// which of them is taller?).
void Which_Of_Two(Engine& E, long closing) {
    if (E.Source_Count < 3 || !stage::in_list_lower(E.token(1), " kumpi kumman kumpaa kumpaan kummassa kummasta ")) return;
    const Text sentence = Joined(E, 1, closing - 1);
    const Text lower = LCase(sentence);
    if (!begins_with(lower, "which ")) return;
    Text rest = Mid(sentence, 7);
    const Text rest_lower = LCase(rest);
    static constexpr Literal_Words Groups = " you us them these those ";
    for (const char* preposition : {"about ", "from ", "of "}) {
        const Text p = preposition;
        if (!begins_with(rest_lower, p)) continue;
        const Text after = Mid(rest, Len(p) + 1);
        const Text group = LCase(shared::first_word(after, after));
        if (!in_list(group, Groups)) return;
        Text tail = Trim(Mid(after, Len(group) + 1));
        const Text verb = LCase(shared::first_word(tail, tail));
        if (verb == "are") tail = "is" + Mid(tail, 4);
        else if (verb == "were") tail = "was" + Mid(tail, 5);
        Rebuild(E, Left(sentence, 5) + " of " + group + (tail.empty() ? "" : " " + tail), closing);
        return;
    }
    if (begins_with(rest_lower, "the ")) Rebuild(E, Left(sentence, 5) + " " + Mid(rest, 5), closing);
}

// The Finnish tags that close a question on a statement: "eik\xF6", "eik\xF6
// niin", "eik\xF6 vain", "vai mit\xE4", and a negated verb with -kin ("etk\xF6
// lukinnutkin").
constexpr Literal_Words Tag_Openers = " eik\xF6 vai etk\xF6 ettek\xF6 eiv\xE4tk\xF6 enk\xF6 emmek\xF6 ";
constexpr Literal_Words Tag_Closers = " niin vain vaan totta ";
// Auxiliaries that a tag repeats.
constexpr Literal_Words Tag_Auxiliaries = " am is are was were can could will would should must has have had do does did ";

// The source tokens from `j` on are a tag and the closing mark.
bool Finnish_Tag(Engine& E, long j) {
    const Text opener = LCase(E.token(j));
    if (!in_list(opener, Tag_Openers)) return false;
    const Text next = LCase(E.token(j + 2));
    if (E.token(j + 1) == "?") return opener == "eik\xF6";
    if (E.token(j + 1) != " " || E.token(j + 3) != "?") return false;
    if (opener == "eik\xF6") return in_list(next, Tag_Closers);
    if (opener == "vai") return next == "mit\xE4";
    return ends_in_list(next, 3, " kin ");
}

// The English tag of a statement, given its subject's words and its words
// from the verb on: the auxiliary, made negative when the statement is
// positive, and the subject's pronoun ("you like coffee": "don't you", "the
// book is not good": "is it"); "" when there is no subject or verb.
Text English_Tag(Engine& E, const std::vector<Text>& subject, const std::vector<Text>& words) {
    if (subject.empty() || words.empty()) return "";
    const Text& first = subject[0];
    const Text& noun = subject.back();
    Text verb = words[0];
    Text who;
    if (subject.size() == 1 && in_list(first, " i you he she it we they ")) {
        who = first;
    } else if (subject.size() == 1 && in_list(first, " this that ")) {
        who = "it";
    } else if (E.Finnish_Female_Names.Has_Lower_Case_Word(LCase(E.token(1))) || E.Finnish_Male_Names.Has_Lower_Case_Word(LCase(E.token(1)))) {
        // A Finnish name opening the sentence ("Pekka").
        who = E.Finnish_Female_Names.Has_Lower_Case_Word(LCase(E.token(1))) ? "she" : "he";
    } else if (E.English_Female_Names.Has_Lower_Case_Word(noun) || E.Finnish_Female_Names.Has_Lower_Case_Word(noun) ||
               in_list(noun, " woman girl mother sister daughter wife aunt queen ")) {
        who = "she";
    } else if (E.English_Male_Names.Has_Lower_Case_Word(noun) || E.Finnish_Male_Names.Has_Lower_Case_Word(noun) ||
               in_list(noun, " man boy father brother son husband uncle king ")) {
        who = "he";
    } else if (ends_with(noun, "s") && !ends_with(noun, "ss") &&
               (in_list(verb, " are were do have don't aren't weren't ") || !ends_with(verb, "s"))) {
        who = "they";
    } else {
        who = "it";
    }
    bool negative = false;
    for (const Text& w : words)
        if (in_list(w, " not never nobody nothing no ") || ends_with(w, "n't")) negative = true;
    if (ends_with(verb, "n't")) verb = verb == "don't" ? "do" : verb == "doesn't" ? "does" : verb == "didn't" ? "did" : Left(verb, Len(verb) - 3);
    if (!in_list(verb, Tag_Auxiliaries)) {
        if (ends_with(verb, "ed") || E.Irregular_Verbs.Past_At(verb) > 0) verb = "did";
        else verb = in_list(who, " he she it ") ? "does" : "do";
    }
    if (verb == "am") return negative ? "am I" : "aren't I";
    const Text person = who == "i" ? Text("I") : who;
    if (negative) return verb + " " + person;
    return (verb == "can" ? Text("can't") : verb == "will" ? Text("won't") : verb + "n't") + " " + person;
}

// A statement closed by a Finnish tag: the English tag after its comma ("Kirja
// on hyv\xE4, eik\xF6 niin?": "The book is good, isn't it?", "Sin\xE4 pid\xE4t
// kahvista, eik\xF6?": "You like coffee, don't you?", "Menit kotiin, etk\xF6
// mennytkin?": "You went home, didn't you?"). True when the tag was written.
bool Tag_Question(Engine& E, long closing) {
    long j = 0;
    for (long t = 2; t < E.Source_Count; t += 2)
        if (Trim(E.token(t)) == "," && Finnish_Tag(E, t + 1)) j = t;
    if (j == 0) return false;
    long comma = 0;
    for (long k = 2; k < closing; k += 2)
        if (Trim(E.slot(k)) == ",") comma = k;
    if (comma < 3) return false;
    // The subject: the words before the first verb slot, or a pronoun that
    // shares the verb's slot ("you like").
    std::vector<Text> subject, words;
    for (long k = 1; k < comma; ++k) {
        if (k % 2 == 0) {
            if (!Trim(E.slot(k)).empty()) return false;
            continue;
        }
        std::vector<Text> here = shared::Words_Of(LCase(E.slot(k)));
        if (here.empty()) continue;
        // (Or the subject's pronoun again before its modal, as the look-up
        // gives "osaatte" and "voit": "you" "you can".)
        if (words.empty() && (E.code_at(k) == "03" || E.code_at(k) == "95" || in_list(here[0], Tag_Auxiliaries) ||
                              (subject.empty() && here.size() > 1 && in_list(here[0], " i you he she it we they ")) ||
                              (subject.size() == 1 && here.size() > 1 && here[0] == subject[0] &&
                               in_list(here[1], Tag_Auxiliaries)))) {
            // The pronoun written again in the verb's slot ("you" "you locked").
            if (here.size() > 1 && subject.size() == 1 && here[0] == subject[0]) here.erase(here.begin());
            if (subject.empty() && here.size() > 1 && in_list(here[0], " i you he she it we they ")) {
                subject.push_back(here[0]);
                here.erase(here.begin());
            }
            words = here;
            continue;
        }
        for (const Text& w : here) (words.empty() ? subject : words).push_back(w);
    }
    if (words.empty() && subject.size() > 1 && in_list(subject[0], " i you he she it we they ")) {
        words.assign(subject.begin() + 1, subject.end());
        subject.resize(1);
    }
    const Text tag = English_Tag(E, subject, words);
    if (tag.empty()) return false;
    E.slot(comma + 1) = tag;
    for (long k = comma + 2; k < closing; ++k) E.slot(k).clear();
    // The statement's subject takes its article as in any statement.
    Subject_Article(E, comma);
    return true;
}

// A meal after a verb of eating or a preposition of time takes no article
// ("Sy\xF6mme aamiaista": "We eat breakfast", "lounaaksi": "for lunch",
// "p\xE4iv\xE4llisen j\xE4lkeen": "after dinner"), and "on" of the adessive is
// "at" ("lounaalla": "at lunch").
void Meal_Without_Article(Engine& E, long closing) {
    static constexpr Literal_Words Meals = " breakfast lunch dinner supper brunch ";
    static constexpr Literal_Words Before_Meal = " for at eat eats ate eating have has had after before during to ";
    // (A sentence without a meal is passed over before its slots are split:
    // the meals' letters after the first, which a capital does not change.)
    // (One pass over each slot's letters: a part's first letter, then the
    // part from there.)
    const auto holds_meal = [](std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) {
            const std::string_view r = s.substr(i);
            if ((s[i] == 'r' && begins_with(r, "reakfast")) ||
                (s[i] == 'u' && (begins_with(r, "unch") || begins_with(r, "upper"))) ||
                (s[i] == 'i' && begins_with(r, "inner")))
                return true;
        }
        return false;
    };
    bool meal = false;
    for (long k = 1; k < closing && !meal; k += 2) meal = holds_meal(E.slot(k));
    if (!meal) return;
    Text previous;
    for (long k = 1; k < closing; ++k) {
        if (k % 2 == 0) continue;
        std::vector<Text> words = shared::Words_Of(E.slot(k));
        bool changed = false;
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            const Text before = i == 0 ? previous : LCase(words[i - 1]);
            if (LCase(words[i]) == "on" && in_list(LCase(words[i + 1]), Meals)) {
                words[i] = "at";
                changed = true;
                continue;
            }
            if (!Lower_In_List(words[i], " the a ") || !in_list(LCase(words[i + 1]), Meals) ||
                (i + 2 < words.size() && LCase(words[i + 2]) == "of"))
                continue;
            // "on the lunch" of the adessive: "at lunch".
            if (i > 0 && before == "on") words[i - 1] = "at";
            else if (!in_list(before, Before_Meal)) continue;
            words.erase(words.begin() + static_cast<long>(i));
            changed = true;
        }
        if (changed) {
            Text out;
            for (const Text& w : words) out += (out.empty() ? "" : " ") + w;
            E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + out;
        }
        if (!words.empty()) previous = LCase(words.back());
    }
}

// Postpositions whose English is a preposition alone.
constexpr Literal_Words Plain_Postpositions =
    " kanssa luona takia vuoksi j\xE4lkeen edess\xE4 takana vieress\xE4 alla kautta ymp\xE4rill\xE4 l\xE4hell\xE4 ";
constexpr Literal_Words English_Prepositions =
    " with at after before behind under near through around because of in front of next to for by ";

// A postposition after a noun with a possessive suffix, which the stages
// left after it: its preposition goes before the noun ("H\xE4n puhui
// \xE4itins\xE4 kanssa": "He spoke with his mother", "Istuin yst\xE4v\xE4ni
// vieress\xE4": "next to my friend"). The slots are changed where they stand.
void Postposition_After_Suffix(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        if (!stage::in_list_lower(E.token(k), Plain_Postpositions) || !is_blank(E.token(k - 1))) continue;
        const Text preposition = Trim(E.slot(k));
        if (!in_list(LCase(preposition), English_Prepositions)) continue;
        const Text noun = LCase(E.token(k - 2));
        Text& owned = E.slot(k - 2);
        // The genitive of a quantifying or indefinite pronoun ("toistensa
        // kanssa": "with each other").
        const std::string_view pronoun = Pronoun_Genitive_Object(noun);
        if (!pronoun.empty()) {
            owned = (begins_with(owned, " ") ? " " : "") + preposition + " " + Text(pronoun);
            E.slot(k).clear();
            if (is_blank(E.slot(k - 1))) E.slot(k - 1).clear();
            continue;
        }
        if (Len(noun) < 5 || !(ends_in_list(noun, 3, " nsa ns\xE4 mme nne ") || ends_in_list(noun, 2, " ni si "))) continue;
        if (Trim(owned).empty() || in_list(LCase(shared::first_word(Trim(owned))), English_Prepositions)) continue;
        // The genitive's mark goes with the postposition ("lastensa": "children's").
        Text noun_phrase = Trim(owned);
        if (ends_with(noun_phrase, "'s")) noun_phrase = Left(noun_phrase, Len(noun_phrase) - 2);
        // "luona" of a person is at the person's place ("set\xE4ni luona": "at
        // my uncle's").
        if (stage::in_list_lower(E.token(k), " luona ") && LCase(preposition) == "at" &&
            Visited_Person_Noun(LCase(noun_phrase.substr(noun_phrase.rfind(' ') == Text::npos ? 0 : noun_phrase.rfind(' ') + 1))))
            noun_phrase += "'s";
        owned = (begins_with(owned, " ") ? " " : "") + preposition + " " + noun_phrase;
        E.slot(k).clear();
        if (is_blank(E.slot(k - 1))) E.slot(k - 1).clear();
    }
}

// Nouns of a man or a boy, whose possessive is "his".
constexpr Literal_Words Male_Nouns = " man boy father brother son husband uncle king grandfather ";

// The possessive of the sentence's subject in slot 1: "his", "her",
// "their"; "" for none that is known.
Text Subject_Possessive(Engine& E) {
    const std::vector<Text> subject = shared::Words_Of(LCase(E.slot(1)));
    if (subject.empty()) return "";
    const Text& first = subject[0];
    if (first == "he") return "his";
    if (first == "she") return "her";
    if (first == "they") return "their";
    const Text finnish = LCase(E.token(1));
    if (E.Finnish_Male_Names.Has_Lower_Case_Word(finnish)) return "his";
    if (E.Finnish_Female_Names.Has_Lower_Case_Word(finnish)) return "her";
    // An English first name of one sex ("Tom", "Mary"), written as a name.
    if (capitalised(E.token(1)) && subject.size() == 1) {
        const bool male = E.English_Male_Names.Has_Lower_Case_Word(finnish);
        const bool female = E.English_Female_Names.Has_Lower_Case_Word(finnish);
        if (male != female) return male ? "his" : "her";
    }
    if (E.code_at(1) != "01" || subject.size() > 2 || (subject.size() == 2 && first != "the")) return "";
    const Text& noun = subject.back();
    if (in_list(noun, Male_Nouns)) return "his";
    if (in_list(noun, Female_Nouns)) return "her";
    if (in_list(noun, " children people men women ") || (ends_with(noun, "s") && !ends_with(noun, "ss"))) return "their";
    return "";
}

// A noun with the third person's possessive suffix in a clause of one
// subject takes the subject's possessive for its "the" ("H\xE4n myi vanhan
// polkupy\xF6r\xE4ns\xE4": "He sold his old bicycle", "Tytt\xF6 unohti kirjansa
// kouluun": "The girl forgot her book ..."). A modifier before the noun may
// hold the noun's English in its slot. The slots are changed where they stand.
void Possessive_Of_Subject(Engine& E, long closing) {
    const long n = E.Source_Count;
    for (long j = 2; j < n; j += 2)
        if (!is_blank(E.token(j))) return;
    for (long j = 1; j < n; j += 2)
        if (stage::in_list_lower(E.token(j), " ett\xE4 joka jotka mik\xE4 kun jos ")) return;
    Text possessive;
    for (long j = 3; j < n; j += 2) {
        // The third person's suffix: "-nsa" and "-ns\xE4" after any case
        // ("autonsa": his car), "-Vn" after a local case or a partitive
        // plural ("talossaan": in his house, "avaimiaan": his keys).
        // (First, in place: six letters or more, the last "a", "\xE4" or "n"
        // in either case.)
        {
            const std::string_view token = E.token(j);
            if (token.size() < 6) continue;
            const char last = token.back();
            if (last != 'a' && last != 'A' && last != '\xE4' && last != '\xC4' && last != 'n' && last != 'N') continue;
        }
        const Text finnish = LCase(E.token(j));
        if (Len(finnish) < 6 || !(ends_in_list(finnish, 3, " nsa ns\xE4 ") || ends_in_list(finnish, 5, " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n ltaan lt\xE4\xE4n lleen ") ||
                                  ends_in_list(finnish, 4, " iaan i\xE4\xE4n ")))
            continue;
        // Not a state ("innoissaan": excited), a participle of a clause
        // ("tehneens\xE4"), an adverb or "each other".
        if (ends_in_list(finnish, 6, " issaan iss\xE4\xE4n neensa neens\xE4 ") || ends_in_list(finnish, 5, " vansa v\xE4ns\xE4 ") ||
            in_list(finnish, " puolestaan puoleensa pitk\xE4lleen toisensa toistensa "))
            continue;
        if (possessive.empty()) possessive = Subject_Possessive(E);
        if (possessive.empty()) return;
        Select_Dictionary_Bucket(E, finnish);
        if (Find_Headword_Line(E, finnish) > 0) continue;
        // The modifier before the noun agrees with its case: "-n" or "-t"
        // before "-nsa", the local case's ending before "-Vn".
        const Text modifier = LCase(E.token(j - 2));
        const bool agrees = ends_in_list(finnish, 3, " nsa ns\xE4 ") ? ends_in_list(modifier, 1, " n t ")
                                                                     : ends_with(modifier, Mid(Right(finnish, 5), 1, 3));
        for (const long k : {j, j - 2}) {
            if (k < 3 || k >= closing || (k < j && !agrees)) continue;
            const Text slot = " " + E.slot(k) + " ";
            if (shared::contains(slot, " his ") || shared::contains(slot, " her ") || shared::contains(slot, " their ") ||
                shared::contains(slot, " my ") || shared::contains(slot, " your ") || shared::contains(slot, " our ") ||
                shared::contains(slot, "'s "))
                break;
            // ("a" or "an" too: "asuu vanhassa talossaan": "lives in his old
            // house".)
            const char* article = nullptr;
            for (const char* a : {" the ", " a ", " an "})
                if (shared::contains(slot, a)) {
                    article = a;
                    break;
                }
            if (!article) continue;
            E.slot(k) = Mid(stage::replace_whole_words(slot, article, " " + possessive + " "), 2);
            E.slot(k) = Left(E.slot(k), Len(E.slot(k)) - 1);
            break;
        }
    }
}

namespace {

// Words that no article stands before: adverbs of time and frequency
// ("never", "already"), the personal, object and possessive pronouns, the
// indefinite pronouns, and "so", "too", "much" and "any" before what they
// qualify ("Poika ei sy\xF6nyt koskaan kalaa": "The boy did not eat never
// fish", not "a never fish").
constexpr Literal_Words Time_Words_Without_Article = " never ever already again always often sometimes seldom now then soon yet still ";
constexpr Literal_Words Never_After_Article =
    " me him her us them you it my your his our their its "
    " anything something nothing everything anyone someone nobody everybody anybody somebody "
    " what so too much any almost nearly perhaps maybe enough away else "
    // Adverbs and "own" ("omaan": "to his own", "paitsi": "except").
    " as about here there before except indeed around own however such ";
// Finnish adverbs whose English may be a modifier elsewhere ("suoraan":
// "straight", "paremmin": "better", "eri": "different"): no article stands
// before their English.
constexpr Literal_Words Finnish_Adverbs_Without_Article =
    " hyvin huonosti suoraan kauan v\xE4\xE4rin oikein enemm\xE4n v\xE4hemm\xE4n eri aikaisemmin my\xF6hemmin tosin ";
// The English of those adverbs (the test that the slot is the adverb's own).
constexpr Literal_Words English_Of_Finnish_Adverbs =
    " well badly straight long wrong right correctly more less different before earlier later indeed ";
// The possessive pronouns, which an article never follows ("yst\xE4v\xE4si":
// "your friend", not "your a friend").
constexpr Literal_Words Possessives_Before_No_Article = " my your our their his ";
// Degree words: an article before them only where a modifier and its noun
// follow ("a very cold day", "the very best one"), none before an adverb or a
// predicate adjective ("Emme osaa laulaa kovin hyvin": "We cannot sing very
// well", "T\xE4n\xE4\xE4n ei ole kovin l\xE4mmin": "Today is not very warm").
constexpr Literal_Words Article_Degree_Words = " very really quite rather pretty fairly extremely terribly awfully hardly barely ";
// Words after a degree word's modifier that are no noun of it.
constexpr Literal_Words No_Noun_After_Modifier =
    " to as than in on at with from about for of by into and or but that if when because ";
// Words after a degree word that are no modifier of a noun: adverbs and
// quantities ("very much", "so many").
constexpr Literal_Words Adverbs_After_Degree = " much many few well soon far often more less little ";
// The Finnish adverbs whose English "only", "even" or "rather" is an adverb
// too ("vain yksi": "only one", "edes": "even", "mieluummin": "rather").
constexpr Literal_Words Finnish_Focus_Adverbs = " vain ainoastaan pelk\xE4st\xE4\xE4n edes jopa mieluummin ennemmin ";

// Words after an adverb of time that are no noun the article belongs to.
constexpr Literal_Words No_Noun_After_Adverb =
    " outside inside home here there away abroad out up down back where when how why who which what around ";

}  // namespace

// An article before an adverb, a degree word that no noun phrase follows, or
// a pronoun is dropped; after a capital article the next word takes the
// capital. Before an adverb of time that a noun follows, with a modifier or
// not, the article moves after the adverb ("Sumu peitti yh\xE4 j\xE4rve\xE4":
// "still a lake"), and after "only" of "vain" before a countable noun
// ("H\xE4n on vain lapsi": "He is only a child"). The slots are changed where
// they stand.
namespace {

// Visits the English words of the word slots before the closing mark in
// order: visit(words of the slot, i, the word before in lower case, slot),
// the word before being the last of the slot before, or none after a
// separator other than a blank. A slot whose words a visit changed (it
// returns true) is written back, its words joined by blanks.
template <class Visit>
void For_Each_Slot_Word(Engine& E, long closing, Visit visit) {
    Text before;
    for (long k = 1; k < closing; ++k) {
        const Text slot = E.slot(k);
        if (Trim(slot).empty()) continue;
        if (k % 2 == 0 && slot != " ") {
            before.clear();
            continue;
        }
        std::vector<Text> words = Split(Trim(slot), " ");
        bool changed = false;
        for (size_t i = 0; i < words.size(); ++i) {
            const Text previous = i > 0 ? LCase(words[i - 1]) : before;
            if (visit(words, i, previous, k)) changed = true;
        }
        if (changed) E.slot(k) = Join(words, " ");
        before = LCase(words.back());
    }
}

}  // namespace

// "sama" picks out one known thing or kind: "the same" where no determiner
// or possessive stands before it ("Se on sama": "It is the same", "Teen
// saman virheen": "I make the same mistake", "Sama juttu": "The same
// thing").
void Same_Takes_The(Engine& E, long closing) {
    // (First, cheaply: the Finnish has "sam-" in it.)
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    const Text& written = E.Source_Sentences[E.Sentence_Index];
    if (written.find("sam") == Text::npos && written.find("Sam") == Text::npos) return;
    static constexpr Literal_Words Before_Same =
        " the a an this that these those my your his her its our their very one much all ";
    For_Each_Slot_Word(E, closing, [](std::vector<Text>& words, size_t i, const Text& previous, long) {
        const Text lower = LCase(words[i]);
        bool changed = false;
        if (lower == "same" && !in_list(previous, Before_Same)) {
            words[i] = (words[i] == "Same" ? "The same" : "the same");
            changed = true;
        }
        // ("a same family": "the same family".)
        if (lower == "same" && i > 0 && in_list(previous, " a an ")) {
            words[i - 1] = words[i - 1] == "A" || words[i - 1] == "An" ? "The" : "the";
            changed = true;
        }
        return changed;
    });
}

// "muutama p\xE4iv\xE4 sitten" a few days ago, "pari kertaa" a couple of
// times: a length of time or a number of times counted by "muutama" or
// "pari" keeps its "a", which the article rules took for the noun's ("I met
// him few days ago"). And "muutama" in any case is "a few" before any word
// or alone ("Minulla on muutamia kysymyksi\xE4": I have a few questions),
// where no "harva" or "v\xE4h\xE4n" (few: hardly any) stands in the sentence.
void A_Before_Few_Times(Engine& E, long closing) {
    // (First, cheaply: the Finnish has "muutam-" or "pari" in it.)
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    const Text& written = E.Source_Sentences[E.Sentence_Index];
    if (written.find("uutam") == Text::npos && written.find("ari") == Text::npos) return;
    const Text lower_written = LCase(written);
    const bool any_few = lower_written.find("muutam") != Text::npos && lower_written.find("harv") == Text::npos &&
                         lower_written.find("v\xE4h\xE4") == Text::npos;
    static constexpr Literal_Words Counted_Times = " days weeks months years hours minutes times ";
    For_Each_Slot_Word(E, closing, [&](std::vector<Text>& words, size_t i, const Text& previous, long k) {
        const Text lower = LCase(words[i]);
        const bool last = i + 1 == words.size();
        const bool few = lower == "few" && (any_few || (!last && in_list(LCase(words[i + 1]), Counted_Times)));
        const bool couple = lower == "couple" && !last && i + 2 < words.size() && words[i + 1] == "of" &&
                            in_list(LCase(words[i + 2]), Counted_Times);
        if ((few || couple) && !in_list(previous, " a the very so too quite these those ")) {
            const bool opens = k == 1 && i == 0;
            words[i] = (opens ? "A " : "a ") + lower;
            return true;
        }
        return false;
    });
}

// The English words of the slots before the closing mark, in order, each
// with its slot; a rule changes the words and writes back the slots it
// changed, empty words left out and each slot keeping the blank it opened
// with.
struct Words_In_Order {
    struct Place {
        long slot;
        size_t at;
    };
    std::vector<std::vector<Text>> words;
    std::vector<Place> places;

    Words_In_Order(Engine& E, long closing) : words(static_cast<size_t>(closing) + 1) {
        for (long k = 1; k < closing; ++k) {
            const Text slot = Trim(E.slot(k));
            if (slot.empty()) continue;
            words[static_cast<size_t>(k)] = Split(slot, " ");
            for (size_t i = 0; i < words[static_cast<size_t>(k)].size(); ++i) places.push_back({k, i});
        }
    }
    Text& word(size_t p) { return words[static_cast<size_t>(places[p].slot)][places[p].at]; }
    void Write_Back(Engine& E, const std::vector<long>& slots) const {
        for (long k : slots) {
            Text joined;
            for (const Text& w : words[static_cast<size_t>(k)])
                if (!w.empty()) joined += (joined.empty() ? "" : " ") + w;
            const bool blank = !E.slot(k).empty() && E.slot(k)[0] == ' ';
            E.slot(k) = (blank ? " " : "") + joined;
        }
    }
};

// "v\xE4h\xE4n" (a little) that the look-up gave as "little", or as "the
// little" where the article rules took it for an adjective, is "a little"
// ("Puhun v\xE4h\xE4n ranskaa": I speak a little French; "Odota v\xE4h\xE4n
// kauemmin": wait a little longer), and "few" before a plural ("v\xE4h\xE4n
// ystävi\xE4": few friends). Left where a word of degree or "vain" stands
// before it ("hyvin v\xE4h\xE4n": very little), before a past participle
// ("v\xE4h\xE4n tunnettu": little known) and one of what is to be done
// ("v\xE4h\xE4n luettavaa": little to read), and where the sentence has more
// than one of either word.
void A_Little_Of_Vahan(Engine& E, long closing) {
    // (First, cheaply: the Finnish has "-\xE4h\xE4n" in it.)
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    if (E.Source_Sentences[E.Sentence_Index].find("\xE4h\xE4n") == Text::npos) return;
    static constexpr Literal_Words Degrees_Before =
        " hyvin tosi todella niin liian vain aika eritt\xE4in kovin melko varsin ainoastaan ihan aivan ";
    long found = 0;
    bool fits = false;
    for (long j = 1; j < E.Source_Count; j += 2) {
        if (!Lower_Case_Is(E.token(j), "v\xE4h\xE4n")) continue;
        ++found;
        const Text after = j + 2 <= E.Source_Count ? LCase(E.token(j + 2)) : Text();
        fits = !(j > 2 && stage::in_list_lower(E.token(j - 2), Degrees_Before)) &&
               !ends_in_list(after, 3, " ttu tty vaa v\xE4\xE4 ") && !ends_in_list(after, 2, " tu ty ");
    }
    if (found != 1 || !fits) return;
    Words_In_Order in_order(E, closing);
    const auto& places = in_order.places;
    auto word = [&](size_t p) -> Text& { return in_order.word(p); };
    size_t little = places.size();
    for (size_t p = 0; p < places.size(); ++p)
        if (LCase(word(p)) == "little") {
            if (little != places.size()) return;
            little = p;
        }
    if (little == places.size()) return;
    const Text before = little > 0 ? LCase(word(little - 1)) : Text();
    if (in_list(before, " very so too only just a how as quite ")) return;
    const Text next = little + 1 < places.size() ? LCase(word(little + 1)) : Text();
    const bool plural = stage::in_list_lower(next, " people children men women ") ||
                        (little + 1 < places.size() && !capitalised(word(little + 1)) &&
                        Len(next) > 3 && Right(next, 1) == "s" && Right(next, 2) != "ss" && next != "news");
    size_t first = little;
    if (before == "the") first = little - 1;
    const bool opens = first == 0;
    const Text english = plural ? "few" : "a little";
    word(little) = opens ? Text(plural ? "Few" : "A little") : english;
    if (first != little) word(first).clear();
    std::vector<long> changed = {places[little].slot};
    if (first != little) changed.push_back(places[first].slot);
    in_order.Write_Back(E, changed);
}

// "alkaa" or "alkoi" and the weather's infinitive with no subject: the
// English empty subject "it" ("Alkoi sataa": it started to rain, "kun
// alkaa sataa": when it starts to rain, "Alkoi sataa lunta": it started to
// snow, "Alkaa tulla pime\xE4\xE4": it is getting dark); a present that opens
// the sentence goes on ("it is starting to rain").
struct Weather_Start_Row {
    const char* finnish;  // the infinitive, and the word after it or ""
    const char* after;
    const char* english;  // what starts
    bool getting;         // "getting" + the word: "it is getting dark"
};
constexpr Weather_Start_Row Weather_Starts[] = {
    {"sataa lunta", "", "snow", false},        {"sataa", "lunta", "snow", false},
    {"sataa", "", "rain", false},
    {"tuulla", "", "get windy", false},        {"tulla", "pime\xE4\xE4", "dark", true},
    {"tulla", "pime\xE4", "dark", true},        {"tulla", "kylm\xE4", "cold", true},
    {"tulla", "kylm\xE4\xE4", "cold", true},     {"tulla", "kuuma", "hot", true},
    {"tulla", "l\xE4mmin", "warm", true},       {"tulla", "valoisaa", "light", true},
};

void Weather_Starts_With_It(Engine& E, long closing) {
    // (First, cheaply: the Finnish has "alk-" in it, in either case, read in
    // place: a byte with its bit 32 added is "a", "l" or "k" only where it is
    // that letter, small or capital.)
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return;
    {
        const std::string_view written = E.Source_Sentences[E.Sentence_Index];
        bool alk = false;
        for (size_t i = 1; i + 1 < written.size() && !alk; ++i)
            alk = (written[i] | 0x20) == 'l' && (written[i - 1] | 0x20) == 'a' && (written[i + 1] | 0x20) == 'k';
        if (!alk) return;
    }
    const long n = E.Source_Count;
    long start = 0;
    const Weather_Start_Row* found = nullptr;
    for (long j = 1; j + 2 < n && found == nullptr; j += 2) {
        if (!stage::in_list_lower(E.token(j), " alkaa alkoi ") || !is_blank(E.token(j + 1))) continue;
        const Text infinitive = LCase(E.token(j + 2));
        const Text after = j + 4 < n && is_blank(E.token(j + 3)) ? LCase(E.token(j + 4)) : Text();
        for (const Weather_Start_Row& row : Weather_Starts)
            if (infinitive == row.finnish && (*row.after == 0 || after == row.after)) {
                found = &row;
                start = j;
                break;
            }
        // A subject before the verb says who starts ("Tom alkoi tulla").
        if (found != nullptr && j > 1) {
            const Text before = LCase(E.token(j - 2));
            const bool opener = in_list(before, " kun ennen kuin jos kunnes sitten ja mutta heti pian taas nyt my\xF6hemmin "
                                                "illalla y\xF6ll\xE4 aamulla t\xE4n\xE4\xE4n eilen yht\xE4kki\xE4 ") ||
                                ends_in_list(before, 3, " lla ll\xE4 ssa ss\xE4 ");
            if (!is_blank(E.token(j - 1)) || !opener) found = nullptr;
        }
    }
    if (found == nullptr) return;
    const bool past = Lower_Case_Is(E.token(start), "alkoi");
    // The English words of the slots, to find "began" or "begin" and what
    // follows it.
    Words_In_Order in_order(E, closing);
    const auto& places = in_order.places;
    auto word = [&](size_t p) -> Text& { return in_order.word(p); };
    size_t first = places.size();
    for (size_t p = 0; p < places.size(); ++p)
        if (stage::in_list_lower(word(p), " began begin begins ")) {
            first = p;
            break;
        }
    if (first == places.size()) return;
    // The words the stages made of the infinitive and the word after it,
    // up to four ("to rain", "it is snowing", "to come dark").
    size_t last = first;
    static constexpr Literal_Words Weather_Words = " rain raining snow snowing blow blowing dark cold hot warm light ";
    for (size_t p = first + 1; p < places.size() && p <= first + 4; ++p)
        if (stage::in_list_lower(word(p), Weather_Words)) last = p;
    if (last == first) return;
    const Text before = first > 0 ? LCase(word(first - 1)) : Text();
    if (in_list(before, " it i you he she we they ")) return;
    size_t from = first;
    if (before == "to") from = first - 1;  // "before to begin to rain"
    const bool opens = from == 0;
    // (The stages may have taken "lunta" into the verb's slot, "it is
    // snowing", and left its token empty.)
    Text what = found->english;
    for (size_t p = first; p <= last; ++p)
        if (begins_with(LCase(word(p)), "snow")) what = "snow";
    Text english;
    if (found->getting) english = Text(past ? "it was getting " : "it is getting ") + what;
    else if (past) english = "it started to " + what;
    else english = (opens ? "it is starting to " : "it starts to ") + what;
    if (opens) english = shared::capitalise(english);
    std::vector<long> changed;
    for (size_t p = from; p <= last; ++p) {
        word(p) = p == from ? english : Text();
        if (changed.empty() || changed.back() != places[p].slot) changed.push_back(places[p].slot);
    }
    in_order.Write_Back(E, changed);
    // (A slot emptied between two others leaves one blank, not two.)
    for (long k = 2; k < closing; k += 2)
        if (Trim(E.slot(k - 1)).empty() && k > 2 && E.slot(k) == " " && E.slot(k - 2) == " ") E.slot(k).clear();
}

// A possessive pronoun that the rules left between a modifier and its noun
// ("vanhan autoni": "old my car", "ensimm\xE4isest\xE4 ty\xF6paikastaan": "a
// first his job") goes before the modifier, in the place of its article:
// "my old car", "his first job". The modifier is a slot of its own (code
// "05") before the possessive's slot, or in the possessive's slot an article
// and one word before it. The slots are changed where they stand.
// English words of a slot before a noun that modify no noun.
constexpr Literal_Words No_Modifier_Of_Noun =
    " how why where when what who whom which because also along before after this that these those everything "
    "something nothing anything all some any every each no not very so too only just even still already here there "
    "now then about as is was are were be been am has have had do does did will would can could should must may "
    "might not and or but if than i you he she it we they me him her us them ";

// The Finnish word before the noun of slot k is its modifier by its ending:
// the letter before the noun's possessive suffix ends it too ("vanhan
// autoni", "hyv\xE4 yst\xE4v\xE4ni"), or a superlative ("paras", "pienin").
bool Modifier_Agrees(Engine& E, long k) {
    const Text noun = LCase(E.token(k));
    const Text modifier = LCase(E.token(k - 2));
    const Text english = LCase(Trim(E.slot(k - 2)));
    const Text last = english.substr(english.rfind(' ') == Text::npos ? 0 : english.rfind(' ') + 1);
    if (Len(noun) < 5 || Len(modifier) < 3 || !Phrase_Word_In_Lower_Case(last, false) || ends_with(last, "ly") ||
        ends_with(last, "ing") || in_list(last, No_Modifier_Of_Noun) || (ends_with(modifier, "in") && !ends_with(last, "est")) ||
        ends_with(modifier, "sti"))
        return false;
    const long suffix = ends_in_list(noun, 2, " ni si ") ? 2 : ends_in_list(noun, 3, " mme nne nsa ns\xE4 ") ? 3 : 0;
    if (suffix == 0) return false;
    // (A genitive's "-n" stands before the suffix in the modifier alone:
    // "vanhan autoni".)
    return Right(modifier, 1) == Mid(noun, Len(noun) - suffix, 1) || ends_with(modifier, "n") || modifier == "paras";
}

void Possessive_Before_Modifier(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        const Text& slot = E.slot(k);
        // (First, cheaply: a possessive word in the slot, read in place.)
        bool possessive_word = false;
        for (size_t from = 0; from < slot.size() && !possessive_word;) {
            size_t blank = slot.find(' ', from);
            if (blank == Text::npos) blank = slot.size();
            const std::string_view w = std::string_view(slot).substr(from, blank - from);
            possessive_word = !w.empty() && (in_list(w, Possessives_Before_No_Article) || w == "her");
            from = blank + 1;
        }
        if (!possessive_word) continue;
        std::vector<Text> words = shared::Words_Of(slot);
        for (size_t w = 0; w + 1 < words.size(); ++w) {
            if (!in_list(words[w], Possessives_Before_No_Article) && words[w] != "her") continue;
            if (w >= 2 && in_list(LCase(words[w - 2]), " a an the ")) {
                // In one slot: "[from] a first his job".
                const Text possessive = words[w];
                words[w] = words[w - 1];
                words[w - 1] = possessive;
                words.erase(words.begin() + static_cast<long>(w) - 2);
            } else if (w == 0 && E.slot(k - 1) == " " && E.code_at(k) == "01" &&
                       (E.code_at(k - 2) == "05" || E.code_at(k - 2) == "88") && Modifier_Agrees(E, k)) {
                // Two slots: "old" and "my car".
                std::vector<Text> modifier = shared::Words_Of(E.slot(k - 2));
                // (One word, after an article or a preposition or both.)
                if (modifier.empty() || modifier.size() > 3 || !Phrase_Word_In_Lower_Case(modifier.back(), true)) break;
                bool lead_only = true;
                for (size_t m = 0; m + 1 < modifier.size(); ++m)
                    lead_only = lead_only && in_list(LCase(modifier[m]), " a an the in on at from to with about for of by into ");
                if (!lead_only) break;
                size_t at = 0;
                if (modifier.size() > 1 && in_list(LCase(modifier[0]), " in on at from to with about for of by into "))
                    at = 1;
                if (at < modifier.size() && in_list(LCase(modifier[at]), " a an the ")) modifier.erase(modifier.begin() + static_cast<long>(at));
                modifier.insert(modifier.begin() + static_cast<long>(at), words[0]);
                words.erase(words.begin());
                if (words.size() > 1 && in_list(LCase(words[0]), " a an the ")) words.erase(words.begin());
                Text joined;
                for (const Text& m : modifier) joined += (joined.empty() ? "" : " ") + m;
                E.slot(k - 2) = joined;
            } else {
                break;
            }
            Text out;
            for (const Text& m : words) out += (out.empty() ? "" : " ") + m;
            E.slot(k) = (begins_with(slot, " ") ? " " : "") + out;
            break;
        }
    }
}

void No_Article_Before_Adverb(Engine& E, long closing) {
    struct Place {
        long slot;
        size_t at;
    };
    // Nothing to do in a sentence with no article (a word "the", "a" or "an"
    // of a slot, in any case, between its blanks).
    auto is_article = [](std::string_view w) {
        return (w.size() == 1 && (w[0] == 'a' || w[0] == 'A')) ||
               (w.size() == 2 && Same_Lower_Case_Of_Same_Length(w, "an")) ||
               (w.size() == 3 && Same_Lower_Case_Of_Same_Length(w, "the"));
    };
    // Nor in one whose articles are none followed by a word that the rule
    // moves or drops them before (the words read in place, as the slots'
    // words follow one another; where the next word's token cannot be read,
    // the rule is left to meet that).
    auto may_follow = [](std::string_view w) {
        if (w.size() > 12) return false;
        char mapped[12];
        for (size_t i = 0; i < w.size(); ++i) mapped[i] = static_cast<char>(Lower_Byte(static_cast<unsigned char>(w[i])));
        const std::string_view lower(mapped, w.size());
        return in_list(lower, Time_Words_Without_Article) || in_list(lower, Never_After_Article) ||
               in_list(lower, Article_Degree_Words) || in_list(lower, " only even rather well ");
    };
    // (Nor "other" after "a", an article after a possessive, nor one before
    // a Finnish adverb's English.)
    // (Not a noun in "-isti" or a short one in "-sti": "turisti",
    // "viesti", "posti".)
    auto finnish_adverb = [](const Text& finnish) {
        return Len(finnish) > 2 &&
               ((Len(finnish) > 6 && ends_with(finnish, "sti") && (!ends_with(finnish, "isti") || ends_with(finnish, "iisti"))) ||
                ends_with(finnish, "mmin") || in_list(finnish, Finnish_Adverbs_Without_Article));
    };
    // ("other", "whole", a plural noun two words on and a Finnish word left
    // as it is matter after "a" or "an" only.)
    bool article_found = false;
    bool after_article = false;
    bool after_indefinite = false;
    bool possessive_before_article = false;
    // (The word before, read as a possessive only before an article.)
    std::string_view last_word;
    bool word_after_indefinite = false;
    long last_slot = 0;
    for (long k = 1; k <= closing && !article_found; ++k) {
        const std::string_view slot = E.slot(k);
        for (size_t from = 0; from < slot.size() && !article_found;) {
            size_t blank = slot.find(' ', from);
            if (blank == std::string_view::npos) blank = slot.size();
            const std::string_view w = slot.substr(from, blank - from);
            from = blank + 1;
            if (w.empty()) continue;
            article_found =
                (after_article && (!E.Source_Tokens.Has(k) || may_follow(w) || possessive_before_article ||
                                   (after_indefinite && (w == "other" || w == "whole" ||
                                                         (w.size() > 5 && Same_Lower_Case(w, E.token(k))))) ||
                                   finnish_adverb(LCase(E.token(k))))) ||
                (word_after_indefinite && w.size() > 3 && w.back() == 's' && last_slot == k &&
                 slot.find_first_not_of(' ', blank) == std::string_view::npos && E.code_at(k) == "01");
            word_after_indefinite = after_indefinite;
            last_slot = k;
            after_article = is_article(w);
            possessive_before_article = after_article && in_list(last_word, Possessives_Before_No_Article);
            last_word = w;
            after_indefinite = after_article && w.size() < 3;
        }
    }
    if (!article_found) return;
    std::vector<std::vector<Text>> words(static_cast<size_t>(closing) + 1);
    std::vector<Place> places;
    for (long k = 1; k <= closing; ++k) {
        words[static_cast<size_t>(k)] = shared::Words_Of(E.slot(k));
        for (size_t i = 0; i < words[static_cast<size_t>(k)].size(); ++i) places.push_back({k, i});
    }
    // The words in lower case, each made once and anew where the rule
    // changes the word.
    std::vector<Text> lower(places.size());
    for (size_t n = 0; n < places.size(); ++n) lower[n] = LCase(words[static_cast<size_t>(places[n].slot)][places[n].at]);
    auto relower = [&](size_t n) {
        if (n < places.size()) lower[n] = LCase(words[static_cast<size_t>(places[n].slot)][places[n].at]);
    };
    auto word = [&](size_t n) -> const Text& {
        static const Text none;
        return n < places.size() ? lower[n] : none;
    };
    auto is_word = [&](size_t n) {
        const Text& w = word(n);
        return !w.empty() && w[0] >= 'a' && w[0] <= 'z';
    };
    std::vector<bool> changed(static_cast<size_t>(closing) + 1, false);
    // The article of word n is dropped; the word after it takes its capital.
    auto drop_article = [&](size_t n) {
        Text& article = words[static_cast<size_t>(places[n].slot)][places[n].at];
        if (capitalised(article)) {
            Text& following = words[static_cast<size_t>(places[n + 1].slot)][places[n + 1].at];
            following = UCase(Left(following, 1)) + Mid(following, 2);
            relower(n + 1);
        }
        article.clear();
        relower(n);
        changed[static_cast<size_t>(places[n].slot)] = true;
        changed[static_cast<size_t>(places[n + 1].slot)] = true;
    };
    for (size_t n = 0; n + 1 < places.size(); ++n) {
        if (!in_list(word(n), " the a an ")) continue;
        const Text next = word(n + 1);
        const Text finnish = LCase(E.token(places[n + 1].slot));
        // A noun of the article two or three words on: a countable noun that
        // ends a noun's slot.
        auto noun_at = [&](size_t m) {
            const Text& w = word(m);
            return is_word(m) && E.code_at(places[m].slot) == "01" &&
                   places[m].at + 1 == words[static_cast<size_t>(places[m].slot)].size() && Countable_Singular_Noun(w) && !in_list(w, No_Noun_After_Adverb) &&
                   !in_list(w, No_Noun_After_Modifier) && !in_list(w, Never_After_Article) && !in_list(w, Time_Words_Without_Article) &&
                   !in_list(w, Article_Degree_Words);
        };
        const bool focus = in_list(next, " only even rather ") && in_list(finnish, Finnish_Focus_Adverbs);
        bool move = false;
        if (in_list(next, Time_Words_Without_Article))
            move = noun_at(n + 2) ||
                   (is_word(n + 2) && !ends_with(word(n + 2), "ly") && !in_list(word(n + 2), No_Noun_After_Modifier) &&
                    !in_list(word(n + 2), No_Noun_After_Adverb) && noun_at(n + 3));
        // (A modifier may stand between: "only a careless error".)
        if (focus && next == "only" &&
            (noun_at(n + 2) || (is_word(n + 2) && !ends_with(word(n + 2), "ly") && !in_list(word(n + 2), No_Noun_After_Modifier) &&
                                !in_list(word(n + 2), No_Noun_After_Adverb) && !in_list(word(n + 2), Article_Degree_Words) &&
                                noun_at(n + 3))))
            move = true;
        if (move) {
            // The adverb takes the article's place and the article the adverb's.
            Text& article = words[static_cast<size_t>(places[n].slot)][places[n].at];
            Text& adverb = words[static_cast<size_t>(places[n + 1].slot)][places[n + 1].at];
            const bool capital = capitalised(article);
            Text a = LCase(article);
            if (a != "the" || next == "only") a = Indefinite_Article(word(n + 2));
            article = capital ? UCase(Left(adverb, 1)) + Mid(adverb, 2) : adverb;
            adverb = a;
            relower(n);
            relower(n + 1);
            changed[static_cast<size_t>(places[n].slot)] = true;
            changed[static_cast<size_t>(places[n + 1].slot)] = true;
            ++n;
            continue;
        }
        // "a other" is "another" ("toinen olut": "another beer").
        if (next == "other" && word(n) != "the" && places[n].slot == places[n + 1].slot && is_word(n + 2) &&
            !in_list(word(n + 2), No_Noun_After_Modifier) && !in_list(word(n + 2), Never_After_Article) &&
            !(ends_with(word(n + 2), "s") && !ends_with(word(n + 2), "ss"))) {
            Text& article = words[static_cast<size_t>(places[n].slot)][places[n].at];
            article = capitalised(article) ? "Another" : "another";
            words[static_cast<size_t>(places[n + 1].slot)][places[n + 1].at].clear();
            relower(n);
            relower(n + 1);
            changed[static_cast<size_t>(places[n].slot)] = true;
            ++n;
            continue;
        }
        // "koko" is "the whole" ("koko kuva": "the whole picture").
        if (next == "whole" && word(n) != "the" && finnish == "koko") {
            Text& article = words[static_cast<size_t>(places[n].slot)][places[n].at];
            article = capitalised(article) ? "The" : "the";
            relower(n);
            changed[static_cast<size_t>(places[n].slot)] = true;
            continue;
        }
        // "a" or "an" before a modifier of a plural noun ("an indexed
        // colors") or before a Finnish word left as it is in a plural or a
        // case ("a samankokoisia"): none.
        const auto plural_noun = [&](size_t m) {
            const Text& w = word(m);
            return is_word(m) && Len(w) > 3 && ends_with(w, "s") && !ends_in_list(w, 2, " ss us is ") &&
                   E.code_at(places[m].slot) == "01" && places[m].at + 1 == words[static_cast<size_t>(places[m].slot)].size();
        };
        if (word(n) != "the" && is_word(n + 1) && !plural_noun(n + 1) &&
            !in_list(next, " hundred thousand million billion dozen few lot couple number pair ") &&
            ((plural_noun(n + 2) && places[n + 2].slot == places[n + 1].slot && !in_list(next, Article_Degree_Words)) ||
             (next == finnish && Len(next) > 5 &&
              (ends_with(next, "t") || ends_in_list(next, 2, " ia i\xE4 ") || ends_in_list(next, 3, " una yn\xE4 "))))) {
            drop_article(n);
            continue;
        }
        // Nor an adverb of Finnish manner or degree ("-sti", "-mmin"), nor
        // a word after a possessive.
        bool drop = in_list(next, Never_After_Article) || in_list(next, Time_Words_Without_Article) || focus ||
                    (n > 0 && in_list(word(n - 1), Possessives_Before_No_Article)) ||
                    (finnish_adverb(finnish) && (in_list(next, English_Of_Finnish_Adverbs) || ends_with(next, "ly") ||
                                                 (ends_with(next, "er") && ends_with(finnish, "mmin"))));
        // "hyvin" before a modifier or an adverb is a degree word, "well".
        if (!drop && (in_list(next, Article_Degree_Words) || (next == "well" && finnish == "hyvin"))) {
            // The degree word's modifier, and the word after it.
            const Text modifier = word(n + 2);
            drop = !is_word(n + 2) || ends_with(modifier, "ly") || in_list(modifier, Adverbs_After_Degree) ||
                   in_list(modifier, Article_Degree_Words) || in_list(modifier, No_Noun_After_Modifier) ||
                   in_list(modifier, Never_After_Article) || !is_word(n + 3) ||
                   in_list(word(n + 3), No_Noun_After_Modifier);
        }
        if (drop) drop_article(n);
    }
    for (long k = 1; k <= closing; ++k) {
        if (!changed[static_cast<size_t>(k)]) continue;
        Text out;
        for (const Text& w : words[static_cast<size_t>(k)])
            if (!w.empty()) out += (out.empty() ? "" : " ") + w;
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + out;
    }
}

// A -kO question whose verb the look-up gave with its subject ("do you
// speak", "can you") and the subject pronoun written after it: the pronoun
// once ("Puhutteko te suomea?": Do you speak Finnish?, not "Do you speak
// you Finnish?"); an infinitive after the modal and its subject is the
// plain verb ("Pystytk\xF6 uimaan?": Can you swim?, was "Can you to
// swim?"). The slots are changed where they stand.
constexpr Literal_Words Question_Verb_Openers = " do does did can could will would should must may might ";
constexpr Literal_Words Finnish_Subject_Pronouns = " min\xE4 sin\xE4 h\xE4n me te he ";

void Question_Subject_Once(Engine& E, long closing) {
    // "Kenen kanssa" opening the question is "with whom", the auxiliary after
    // it ("Kenen kanssa menit?": With whom did you go?, was "Whose with you
    // went?").
    if (closing > 6 && Lower_Case_Is(E.token(1), "kenen") && Lower_Case_Is(E.token(3), "kanssa") &&
        LCase(Trim(E.slot(1))) == "whose" && LCase(Trim(E.slot(3))) == "with" && E.slot(2) == " ") {
        E.slot(1) = "with whom";
        E.slot(2).clear();
        E.slot(3).clear();
        return;
    }
    if (closing < 4 || E.slot(2) != " " || !ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ")) return;
    // "he" after the -kO verb is the pronoun "they", which the look-up read
    // as the English article ("Ovatko he opiskelijoita?": Are they students?,
    // was "Are the students?").
    if (Lower_Case_Is(E.token(3), "he") && Trim(E.slot(3)) == "the" && closing > 4) {
        E.slot(3) = "they";
        return;
    }
    const std::vector<Text> opening = Split(LCase(Trim(E.slot(1))), " ");
    if (opening.size() < 2 || !in_list(opening[0], Question_Verb_Openers)) return;
    const Text& subject = opening[1];
    if (!in_list(subject, " i you he she it we they ")) return;
    if (in_list(LCase(E.token(3)), Finnish_Subject_Pronouns) && LCase(Trim(E.slot(3))) == subject && closing > 4) {
        E.slot(3).clear();
        E.slot(4).clear();
        return;
    }
    if (opening.size() == 2 && !in_list(opening[0], " do does did ") && E.code_at(3) == "03" && begins_with(E.slot(3), "to "))
        E.slot(3) = Mid(E.slot(3), 4);
}

// "On pakko" or "Oli pakko" with no person opening the sentence, before an
// infinitive, is the speaker's necessity, as "T\xE4ytyy" is: "On pakko
// menn\xE4" is "I have to go", not "Must go". The look-up read the two words
// as one phrase in slot 1 and the infinitive after it. True when changed.
bool Speaker_Must(Engine& E, long closing) {
    if (closing < 4 || E.Source_Count < 6 || E.slot(2) != " " || E.code_at(3) != "03") return false;
    const Text verb = LCase(E.token(1));
    if (!in_list(verb, " on oli ") || !Lower_In_List(Trim_View(E.slot(1)), " must had to ")) return false;
    if (!E.Source_Sentences.Has(E.Sentence_Index)) return false;
    const std::vector<Text> written = Split(LCase(Trim(E.Source_Sentences[E.Sentence_Index])), " ");
    if (written.size() < 3 || written[0] != verb || written[1] != "pakko") return false;
    E.slot(1) = verb == "on" ? "I have to" : "I had to";
    if (begins_with(E.slot(3), "to ")) E.slot(3) = Mid(E.slot(3), 4);
    return true;
}

// A question word in the case a verb governs, before "do" (or "did"), the
// subject and that verb alone: the question word "who" or "what", and the
// verb with the preposition that English strands after it ("Ket\xE4 sin\xE4
// odotat?": Who do you wait for?, was "Whom do you wait?"; "Mihin sin\xE4
// uskot?": What do you believe in?; "Kenest\xE4 sin\xE4 pid\xE4t?": Who do you
// like?). The government as data: the Finnish question words, the English
// verb the look-up gives, the verb English uses and its preposition.
struct Governed_Question {
    const char* question_words;  // the Finnish forms, "who" ones first
    const char* who_words;       // those of them that ask "who"
    const char* read;            // the look-up's English verb
    const char* verb;
    const char* preposition;     // "" for none
};
constexpr Governed_Question Governed_Questions[] = {
    {" ket\xE4 mit\xE4 ", " ket\xE4 ", "wait", "wait", "for"},
    {" ket\xE4 mit\xE4 ", " ket\xE4 ", "search", "look", "for"},
    {" ket\xE4 mit\xE4 ", " ket\xE4 ", "seek", "look", "for"},
    {" ket\xE4 mit\xE4 ", " ket\xE4 ", "listen", "listen", "to"},
    {" ket\xE4 mit\xE4 ", " ket\xE4 ", "look", "look", "at"},
    {" keneen mihin ", " keneen ", "trust", "trust", ""},
    {" keneen mihin ", " keneen ", "believe", "believe", "in"},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "hold", "like", ""},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "like", "like", ""},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "enjoy", "enjoy", ""},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "speak", "talk", "about"},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "talk", "talk", "about"},
    {" kenest\xE4 mist\xE4 ", " kenest\xE4 ", "dream", "dream", "about"},
};

bool Governed_Question_Word(Engine& E, long closing) {
    if (E.Source_Count < 4 || E.Source_Count > 6) return false;
    const Text question = LCase(E.token(1));
    const std::vector<Text> words = Split(Trim(Joined(E, 1, closing - 1)), " ");
    if (words.size() < 4) return false;
    // The English after the question word's own: "do", the subject, the verb.
    const size_t n = words.size();
    const Text auxiliary = LCase(words[n - 3]), subject = words[n - 2], verb = LCase(words[n - 1]);
    // (Or the progressive: "is Tom waiting", its verb kept.)
    const bool progressive = in_list(auxiliary, " is are was were ") && ends_with(verb, "ing") && Len(verb) > 5;
    if (!in_list(auxiliary, " do does did ") && !progressive) return false;
    if (!Lower_In_List(subject, " i you he she we they ") && !(capitalised(subject) && LCase(subject) != "i")) return false;
    for (const Governed_Question& row : Governed_Questions) {
        if (!in_list(question, row.question_words)) continue;
        if (progressive ? Left(verb, Len(verb) - 3) != row.read || Text(row.verb) != row.read : verb != row.read) continue;
        const Text asked = in_list(question, row.who_words) ? "who" : "what";
        Rebuild(E, asked + " " + auxiliary + " " + (LCase(subject) == "i" ? Text("I") : subject) + " " +
                       (progressive ? verb : Text(row.verb)) +
                       (*row.preposition ? Text(" ") + row.preposition : Text()),
                closing);
        return true;
    }
    return false;
}

// A personal pronoun in the adessive with "-kin", "on" or "oli" and what it
// has: "have" or "had", the thing "too" ("Minullakin on koira": I have a dog
// too, was "With me is a dog"). True when the sentence was rebuilt.
bool Owner_Too(Engine& E, long closing) {
    if (closing < 6 || E.Source_Count < 6 || !Plain_Blanks(E, 1, closing - 1)) return false;
    const Text owner = LCase(E.token(1));
    if (!ends_with(owner, "kin") || !Lower_In_List(E.token(3), " on oli ") || !Lower_In_List(Trim_View(E.slot(3)), " is was "))
        return false;
    const Text bare = Left(owner, Len(owner) - 3);
    Text subject;
    for (const auto& person : Adessive_Persons)
        if (bare == person[0]) subject = person[1];
    if (subject.empty() || !begins_with(LCase(Trim(E.slot(1))), "with ")) return false;
    const Text owned = Joined(E, 5, closing - 1);
    if (owned.empty() || E.code_at(5) != "01") return false;
    // (A state is the person's: "Minullakin on n\xE4lk\xE4", I am hungry too.)
    if (Lower_Case_Is(E.token(E.Source_Count - 1), "olo")) return false;
    for (const State_Row& row : Adessive_States)
        if (Lower_Case_Is(E.token(E.Source_Count - 1), row.finnish) || Lower_Case_Is(E.token(5), row.finnish)) return false;
    const bool past = LCase(E.token(3)) == "oli";
    const Text have = past ? "had" : subject == "he" ? "has" : "have";
    Rebuild(E, subject + " " + have + " " + owned + " too", closing);
    return true;
}

// The same necessity asked, with no person: "Onko pakko menn\xE4?" and
// "T\xE4ytyyk\xF6 l\xE4hte\xE4?" are "Do I have to go?", "Oliko pakko" "Did I have
// to"; the infinitive a plain verb of one word. True when the sentence was
// rebuilt.
bool Speaker_Must_Asked(Engine& E, long closing) {
    const Text first = LCase(E.token(1));
    long verb_at = 0;
    Text auxiliary;
    if (in_list(first, " onko oliko ") && closing == 6 && E.Source_Count == 6 && Lower_Case_Is(E.token(3), "pakko")) {
        verb_at = 5;
        auxiliary = first == "onko" ? "do" : "did";
    } else if (first == "t\xE4ytyyk\xF6" && closing == 4 && E.Source_Count == 4 && LCase(Trim(E.slot(1))) == "do must") {
        verb_at = 3;
        auxiliary = "do";
    } else {
        return false;
    }
    if (!Plain_Blanks(E, 1, closing - 1) || E.code_at(verb_at) != "03") return false;
    Text verb = Trim(E.slot(verb_at));
    if (begins_with(verb, "to ")) verb = Mid(verb, 4);
    if (verb.empty() || shared::contains(verb, " ") || verb != LCase(verb)) return false;
    Rebuild(E, auxiliary + " I have to " + verb, closing);
    return true;
}

// "Eik\xF6" and a modal that the look-up joined with its subject ("Eik\xF6
// sinun pit\xE4isi olla koulussa?": "doesn't" and "you should be"): the
// negated modal leads the question ("Shouldn't you be at school?"). The
// slots are changed where they stand.
void Negated_Modal_Question(Engine& E, long closing) {
    if (closing < 4 || E.slot(2) != " " || !Lower_In_List(Trim_View(E.slot(1)), " doesn't don't didn't ")) return;
    const std::vector<Text> words = Split(Trim(E.slot(3)), " ");
    if (words.size() < 2 || !Lower_In_List(words[0], " i you he she it we they ") ||
        !Lower_In_List(words[1], " should could would can must ")) return;
    const Text modal = LCase(words[1]);
    E.slot(1) = (modal == "can" ? Text("can't") : modal == "must" ? Text("mustn't") : modal + "n't");
    Text rest = LCase(words[0]) == "i" ? Text("I") : LCase(words[0]);
    for (size_t i = 2; i < words.size(); ++i) rest += " " + words[i];
    E.slot(3) = rest;
}

// The rules of the sentence's one clause, over slots 1 .. closing.
// The passive of a verb of saying, believing or knowing opening a statement
// reports what people say or think: "they say" or "it is believed", "it was
// said" ("Sanotaan, ett\xE4 h\xE4n on rikas": They say that he is rich;
// "Uskotaan, ett\xE4 h\xE4n el\xE4\xE4": It is believed that he is alive;
// "Sanotaan h\xE4nen olevan rikas": They say he is rich), never "let's".
constexpr Finnish_English_Row Reporting_Passives[] = {
    {"sanotaan", "they say"},          {"kerrotaan", "they say"},          {"uskotaan", "it is believed"},
    {"luullaan", "it is thought"},     {"v\xE4itet\xE4\xE4n", "it is claimed"}, {"tiedet\xE4\xE4n", "it is known"},
    {"oletetaan", "it is assumed"},    {"huhutaan", "it is rumoured"},     {"sanottiin", "it was said"},
    {"kerrottiin", "it was said"},     {"uskottiin", "it was believed"},   {"luultiin", "it was thought"},
    {"v\xE4itettiin", "it was claimed"}, {"tiedettiin", "it was known"},    {"oletettiin", "it was assumed"},
};


bool Reporting_Passive_Opening(Engine& E) {
    if (E.Source_Count < 3) return false;
    bool reporting = false;
    for (const Finnish_English_Row& row : Reporting_Passives)
        reporting = reporting || Lower_Case_Is(Trim_View(E.token(1)), row.finnish);
    if (!reporting) return false;
    // What follows: a clause of "ett\xE4", or a genitive and its participle
    // ("h\xE4nen olevan", "h\xE4nen olleen"); "Sanotaan se" is "let's say it".
    const Text next = LCase(Trim(E.token(3)));
    return next == "ett\xE4" ||
           (E.Source_Count >= 5 && ends_with(next, "n") && ends_in_list(LCase(E.token(5)), 3, " van v\xE4n een "));
}

namespace {

// The genitive of the stages' "his to be", "his to have been" (or the object
// pronoun) and its subject.
constexpr const char* Reported_Persons[][2] = {
    {"his", "he"}, {"him", "he"}, {"her", "she"}, {"their", "they"}, {"them", "they"}, {"my", "I"},
    {"me", "I"},   {"our", "we"}, {"us", "we"},   {"your", "you"},   {"you", "you"},
};

// The words of the slots from `first` to the one before `closing`, each
// slot split at its blanks.
std::vector<Text> Words_From_Slot(Engine& E, long first, long closing) {
    std::vector<Text> words;
    for (long k = first; k < closing; ++k)
        for (const Text& w : shared::Words_Of(E.slot(k))) words.push_back(w);
    return words;
}

// The one token of the sentence, read in place, that `is_form` takes; 0
// where none does or more than one.
template <class Is_Form>
long Sole_Token_Of(Engine& E, Is_Form is_form) {
    long at = 0;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        if (!is_form(Trim_View(E.token(j)))) continue;
        if (at > 0) return 0;
        at = j;
    }
    return at;
}

// The words joined by blanks, `count` of them from `from` on given as one
// clause.
Text Words_With_Clause(std::vector<Text> words, long from, long count, const Text& clause) {
    words.erase(words.begin() + from + 1, words.begin() + from + count);
    words[static_cast<size_t>(from)] = clause;
    return Join(words, " ");
}

// The English person of a participle's possessive suffix ("-ni" I, "-si"
// and "-nne" you, "-mme" we); the third person's is "he", or the sentence's
// first word where that is "she" or "they".
Text Person_Of_Suffix(const Text& written, const std::vector<Text>& words) {
    if (ends_with(written, "ni")) return "I";
    if (ends_with(written, "si") || ends_with(written, "nne")) return "you";
    if (ends_with(written, "mme")) return "we";
    if (in_list(LCase(words[0]), " she they ")) return LCase(words[0]);
    return "he";
}

bool Reporting_Passive(Engine& E, long closing) {
    if (closing < 3 || !Reporting_Passive_Opening(E)) return false;
    for (const Finnish_English_Row& row : Reporting_Passives) {
        if (!Lower_Case_Is(Trim_View(E.token(1)), row.finnish)) continue;
        // (The slot is the verb's English alone.)
        const Text english = LCase(Trim(E.slot(1)));
        if (english.empty() || shared::contains(english, " that") || shared::contains(english, " he") ||
            shared::contains(english, " him"))
            return false;
        E.slot(1) = row.english;
        // "him to be", "him to have been", "him to have gone": "he is", "he
        // was", "he had gone".
        std::vector<Text> words = Words_From_Slot(E, 3, closing);
        if (words.size() < 3 || !Lower_Case_Is(words[1], "to")) return true;
        Text subject;
        for (const auto& person : Reported_Persons)
            if (Lower_Case_Is(words[0], person[0])) subject = person[1];
        // (A name's genitive: "Tom's" is "Tom".)
        if (subject.empty() && capitalised(words[0]) && ends_with(words[0], "'s")) subject = Left(words[0], Len(words[0]) - 2);
        if (subject.empty()) return true;
        const bool plural = in_list(subject, " they we you ");
        size_t rest = 0;
        Text verb;
        if (Lower_Case_Is(words[2], "be")) {
            verb = subject == "I" ? "am" : plural ? "are" : "is";
            rest = 3;
        } else if (Lower_Case_Is(words[2], "have") && words.size() > 3 && Lower_Case_Is(words[3], "been")) {
            verb = plural ? "were" : "was";
            rest = 4;
        } else if (Lower_Case_Is(words[2], "have")) {
            verb = "had";
            rest = 3;
        } else {
            return true;
        }
        Text text = subject + " " + verb;
        for (size_t m = rest; m < words.size(); ++m) text += " " + words[m];
        E.slot(2) = " ";
        E.slot(3) = text;
        for (long k = 4; k < closing; ++k) E.slot(k).clear();
        return true;
    }
    return false;
}

// The genitive of a pronoun before the passive of saying or believing and
// a participle ("H\xE4nen sanotaan olevan rikas"), which the stages wrote "his
// is said being rich": the pronoun is the subject of the English passive
// and "to be" follows it ("He is said to be rich", "They are believed to be
// at home").
bool Pronoun_Said_To_Be(Engine& E, long closing) {
    if (E.Source_Count < 6 || closing < 2) return false;
    bool reporting = false;
    for (const Finnish_English_Row& row : Reporting_Passives)
        reporting = reporting || Lower_Case_Is(Trim_View(E.token(3)), row.finnish);
    if (!reporting) return false;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    // (An article the stages put before "being" goes: "a being".)
    if (words.size() > 4 && Lower_In_List(words[3], " a an the ") && Lower_Case_Is(words[4], "being"))
        words.erase(words.begin() + 3);
    if (words.size() < 5 || !in_list(LCase(words[1]), " is was ") || !Lower_Case_Is(words[3], "being") ||
        !in_list(LCase(words[2]), " said believed thought claimed known told "))
        return false;
    Text subject;
    for (const auto& person : Reported_Persons)
        if (Lower_Case_Is(words[0], person[0])) subject = person[1];
    if (subject.empty()) return false;
    const bool plural = in_list(subject, " they we you ");
    const bool past = Lower_Case_Is(words[1], "was");
    Text text = (subject == "I" ? subject : Text(1, static_cast<char>(toupper(subject[0]))) + Mid(subject, 2)) + " " +
                (subject == "I" ? (past ? "was" : "am") : plural ? (past ? "were" : "are") : LCase(words[1])) + " " +
                LCase(words[2]) + " to be";
    for (size_t m = 4; m < words.size(); ++m) text += " " + words[m];
    Rebuild(E, text, closing);
    return true;
}

}  // namespace

// "voi" or "voiko" with no subject before an infinitive, asked: the
// generic "you" ("Miss\xE4 voi sy\xF6d\xE4?": Where can you eat?, "Voiko
// t\xE4\xE4ll\xE4 uida?": Can you swim here?, "Mit\xE4 t\xE4\xE4lt\xE4 voi ostaa?":
// What can you buy from here?). Between the question word (or "voiko") and
// the infinitive only adverbs of place or time may stand; they go after
// the infinitive. The slots are changed where they stand.
constexpr Literal_Words Generic_Question_Words = " miss\xE4 mist\xE4 mihin minne mit\xE4 miten kuinka milloin mill\xE4 ";
constexpr Literal_Words Generic_Adverbs =
    " t\xE4\xE4ll\xE4 siell\xE4 t\xE4\xE4lt\xE4 sielt\xE4 t\xE4nne sinne nyt t\xE4n\xE4\xE4n huomenna kotona ulkona ";

// A question word with "do", "does" or "did", its subject and a modal
// ("Mit\xE4 h\xE4n voi tehd\xE4?": what does he can do): the modal takes the
// auxiliary's place ("What can he do?"; after "did", "can" is "could"). The
// slots are changed where they stand.
void Modal_For_Question_Auxiliary(Engine& E, long closing) {
    if (closing < 6) return;
    Text& opening = E.slot(1);
    const long blank = InStrRev(opening, " ");
    if (blank == 0) return;
    const Text auxiliary = LCase(Mid(opening, blank + 1));
    if (!in_list(auxiliary, " do does did ") || E.slot(2) != " " || E.slot(4) != " ") return;
    const Text subject = Trim(E.slot(3));
    if (subject.empty() || (!in_list(LCase(subject), " i you he she it we they ") && !capitalised(subject))) return;
    const Text modal = LCase(Trim(E.slot(5)));
    if (!in_list(modal, " can could must should will would may might ")) return;
    // (A verb after it: "Miten he voivat?" asks how they are.)
    if (closing < 8 || E.slot(6) != " " || Trim(E.slot(7)).empty()) return;
    opening = Left(opening, blank) + (auxiliary == "did" && modal == "can" ? Text("could") : modal);
    E.slot(4).clear();
    E.slot(5).clear();
    // (The infinitive after the modal plain.)
    if (closing > 7 && begins_with(E.slot(7), "to ")) E.slot(7) = Mid(E.slot(7), 4);
}

void Generic_Can_Question(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n != closing || n < 4 || n > 12) return;
    // (The token "voi" or "voiko", looked for in place first.)
    long can = 0;
    for (long j = 1; j < n && can == 0; j += 2) {
        const Text& t = E.token(j);
        if (t.size() >= 3 && (t[0] == 'v' || t[0] == 'V') && (Lower_Case_Is(t, "voi") || Lower_Case_Is(t, "voiko"))) can = j;
    }
    if (can == 0) return;
    const bool asked_verb = Lower_Case_Is(E.token(can), "voiko");
    if (asked_verb ? can != 1 : (can < 3 || !stage::in_list_lower(E.token(1), Generic_Question_Words))) return;
    // The infinitive: the first word after "voi" and the adverbs.
    long first_adverb = asked_verb ? 3 : 3, verb = 0;
    std::vector<long> adverbs;
    for (long j = first_adverb; j < n; j += 2) {
        if (j == can) continue;
        if (stage::in_list_lower(E.token(j), Generic_Adverbs)) {
            adverbs.push_back(j);
            continue;
        }
        if (j < can) return;
        verb = j;
        break;
    }
    // (The infinitive "to eat", or "eat" after the modal's rule.)
    if (verb == 0 || E.code_at(verb) != "03" || Trim(E.slot(verb)).empty()) return;
    for (long j = 2; j < verb; j += 2)
        if (E.slot(j) != " ") return;
    const Text modal = LCase(Trim(E.slot(can)));
    if (modal != "can" && modal != "to can") return;
    E.slot(can) = (asked_verb && capitalised(E.slot(can))) ? "Can you" : "can you";
    if (begins_with(E.slot(verb), "to ")) E.slot(verb) = Mid(E.slot(verb), 4);
    // (The adverbs after the infinitive and what follows it, before the
    // question mark.)
    Text moved;
    for (long j : adverbs) {
        moved += " " + Trim(E.slot(j));
        E.slot(j).clear();
        E.slot(j + 1).clear();
    }
    if (!moved.empty()) E.slot(closing - 1) += moved;
}

// A place or a time, the negated verb and "ket\xE4\xE4n" or "kukaan" as its
// subject after it ("Kokoukseen ei tullut ket\xE4\xE4n": to the meeting did
// not come anyone): "no one" and the verb in the past or the present, then
// the place or time ("No one came to the meeting", "T\xE4nne ei tule ket\xE4\xE4n":
// No one comes here). "olla" is the existential's. True when the sentence
// was rebuilt.
bool No_One_After_Verb(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n != closing || (n != 8 && n != 10)) return false;
    if (!stage::in_list_lower(E.token(n - 1), " ket\xE4\xE4n kukaan ") || !Lower_Case_Is(E.token(n - 5), "ei")) return false;
    if (Lower_Case_Is(E.token(n - 3), "ole") || Lower_Case_Is(E.token(n - 3), "ollut")) return false;
    if (!Lower_Case_Is(Trim_View(E.slot(n - 1)), "anyone") || !Plain_Blanks(E, 1, n - 1)) return false;
    // The negation and the verb: "did not" and "come", or "does not  come"
    // in the verb's slot.
    Text negation = LCase(Trim(E.slot(n - 5)));
    Text verb = Replace(LCase(Trim(E.slot(n - 3))), "  ", " ");
    if (negation.empty()) {
        for (const char* lead : {"does not ", "do not ", "did not "})
            if (begins_with(verb, lead)) {
                negation = Trim(Text(lead));
                verb = Mid(verb, Len(Text(lead)) + 1);
            }
    }
    if (!in_list(negation, " did not does not do not ") || verb.empty() || shared::contains(verb, " ") ||
        E.code_at(n - 3) != "03")
        return false;
    // What opens the sentence: a place with its preposition, or an adverb.
    const Text front = Joined(E, 1, n - 7);
    const Text lead = LCase(shared::first_word(front, front));
    if (!in_list(lead, " to in on at into from here there today yesterday tomorrow now then ")) return false;
    const Text said = negation == "did not" ? English_Past_Of(E, verb) : English_Third_Person_Of(verb);
    Rebuild(E, "No one " + said + " " + LCase(Left(front, 1)) + Mid(front, 2), closing);
    return true;
}

// "ehti\xE4": the forms of "have time" as the look-up and the person rules
// gave them, with their English ("ehdin": i has time, "ehti": have times,
// "ehtii": is having time), and before a place in the illative "make it"
// to the place ("Ehdin kouluun": I made it to school, "H\xE4n ei ehtinyt
// junaan": he did not make it to the train). The slots are changed where
// they stand.
constexpr const char* Time_Forms[][2] = {
    {"i has time", "i had time"}, {"we has time", "we had time"}, {"has times", "had time"},
    {"have times", "had time"},   {"is having time", "has time"}, {"are having time", "have time"},
};
constexpr const char* Made_It_Forms[][2] = {
    {"have time", "make it"}, {"has time", "makes it"}, {"had time", "made it"},
};

void Time_Of_Ehtia(Engine& E, long closing) {
    bool ehtia = false;
    for (long j = 1; j <= E.Source_Count && !ehtia; j += 2) {
        const Text& t = E.token(j);
        if (t.size() < 4) continue;
        const size_t at = (t[0] == 'e' || t[0] == 'E') && t[1] == 'i' && t[2] == ' ' ? 3 : 0;
        ehtia = t.size() > at + 3 && (t[at] == 'e' || t[at] == 'E') && t[at + 1] == 'h' && (t[at + 2] == 'd' || t[at + 2] == 't');
    }
    // (Or the negated past the look-up took as one phrase, "ei ehtinyt":
    // did not have time; the source's tokens after it moved up.)
    for (long k = 1; k < closing && !ehtia; k += 2)
        ehtia = ends_with(E.slot(k), "did not have time") && !ends_in_list(LCase(E.token(1)), 3, " lla ll\xE4 ");
    if (!ehtia) return;
    for (long k = 1; k < closing; k += 2) {
        Text& verb = E.slot(k);
        const Text lower = LCase(verb);
        for (const auto& row : Time_Forms)
            if (ends_with(lower, row[0]) && (Len(lower) == Len(Text(row[0])) || Mid(lower, Len(lower) - Len(Text(row[0])), 1) == " ")) {
                const bool opening = capitalised(verb);
                verb = Left(verb, Len(verb) - Len(Text(row[0]))) + row[1];
                if (opening) verb = shared::capitalise(verb);
                break;
            }
        // The place after it: a noun phrase in "to", "on", "in" or "into".
        if (k + 2 >= closing || E.slot(k + 1) != " " || E.code_at(k + 2) == "03") continue;
        Text& place = E.slot(k + 2);
        const Text where = LCase(place);
        Text after;
        for (const char* lead : {"to ", "on the ", "in the ", "into the "})
            if (after.empty() && begins_with(where, lead)) after = Mid(place, Len(Text(lead)) + 1);
        if (after.empty() || begins_with(LCase(after), "eat") || shared::contains(after, " to ")) continue;
        if (begins_with(where, "to ") && !begins_with(where, "to the ") && !in_list(LCase(after), " school work church bed ")) continue;
        for (const auto& row : Made_It_Forms) {
            const Text now = LCase(verb);
            if (!ends_with(now, row[0])) continue;
            verb = Left(verb, Len(verb) - Len(Text(row[0]))) + row[1];
            if (!begins_with(where, "to ")) place = "to the " + after;
            break;
        }
    }
}

// The adessive owner and an adverb (a statement): "have" of the owner with
// the adverb before it, as English places it. Where the look-up took the
// owner and "on" into one slot ("you have", "certainly much friends"), the
// adverb that opens the next slot goes before "have" ("You certainly have
// many friends"; "ei ... koskaan": "I never have money"). Where the adverb
// stood between the owner and "on" ("with them", "indeed", "was", "fun"),
// the owner is the subject of "have" ("Meill\xE4 tosiaan oli hauskaa": We
// indeed had fun; "Minulla ei ole en\xE4\xE4 rahaa": I no longer have money).
constexpr Literal_Words Owner_Adverbs =
    " certainly surely indeed already always often usually sometimes still also probably ever ";
constexpr const char* Owner_Pronouns[][3] = {
    {"with me", "I", ""}, {"with you", "you", ""}, {"with him", "he", "s"}, {"with her", "she", "s"},
    {"with us", "we", ""}, {"with them", "they", ""},
};

bool Owner_Adverb(Engine& E, long closing) {
    if (closing < 4 || !ends_in_list(LCase(E.token(1)), 3, " lla ll\xE4 ")) return false;
    // The owner and "have" in slot 1.
    {
        const Text owner = E.slot(1);
        const long blank = InStrRev(owner, " ");
        const Text rest = Trim(E.slot(3));
        const long cut = InStr(rest, " ");
        if (blank > 0 && E.slot(2) == " " && cut > 0) {
            const Text adverb = LCase(Left(rest, cut - 1));
            Text noun = Mid(rest, cut + 1);
            Text head = Left(owner, blank - 1);
            Text have = Mid(owner, blank + 1);
            if (in_list(adverb, Owner_Adverbs) && in_list(LCase(have), " have has had ")) {
                // ("paljon" before a plural: "many".)
                if (begins_with(noun, "much ") && ends_with(noun, "s") && !ends_with(noun, "ss")) noun = "many " + Mid(noun, 6);
                Text said = adverb;
                if (adverb == "ever") {
                    // "does not have ever": "never has".
                    Text verb = have;
                    bool negated = false;
                    for (const char* lead : {" does not", " do not", " did not"})
                        if (ends_with(LCase(head), lead)) {
                            negated = true;
                            head = Left(head, Len(head) - Len(Text(lead)));
                            verb = Text(lead) == " did not" ? "had" : Text(lead) == " does not" ? "has" : "have";
                        }
                    if (!negated) return false;
                    said = "never";
                    have = verb;
                    // (The post-editing reads " never has " as a word
                    // order of its own: "does not ever have".)
                    if (verb == "has") {
                        said = "does not ever";
                        have = "have";
                    }
                }
                E.slot(1) = head + " " + said + " " + have;
                E.slot(3) = noun;
                // (The one negation made: no rule of the negation reads it
                // again.)
                return adverb == "ever";
            }
        }
    }
    // The owner in its own slot, "with them", an adverb or none, the verb
    // "be" and what is had.
    if (closing != E.Source_Count || closing < 6) return false;
    const char* const* owner_row = nullptr;
    for (const auto& row : Owner_Pronouns)
        if (Lower_Case_Is(Trim_View(E.slot(1)), row[0])) owner_row = row;
    if (owner_row == nullptr || !Plain_Blanks(E, 1, closing - 1)) return false;
    long verb_slot = 3;
    Text adverb;
    if (in_list(LCase(Trim(E.slot(3))), Owner_Adverbs) && closing > 6) {
        adverb = LCase(Trim(E.slot(3)));
        verb_slot = 5;
    }
    const Text be = LCase(Trim(E.slot(verb_slot)));
    static constexpr const char* Be_Have[][3] = {
        {"was", "had", "had"},   {"is", "have", "has"},   {"is no longer", "no longer have", "no longer has"},
        {"was no longer", "no longer had", "no longer had"},
    };
    const char* have = nullptr;
    for (const auto& row : Be_Have)
        if (be == row[0]) have = *owner_row[2] ? row[2] : row[1];
    if (have == nullptr || (adverb.empty() && be != "is no longer" && be != "was no longer")) return false;
    const Text had = Joined(E, verb_slot + 2, closing - 1);
    if (had.empty() || E.code_at(closing - 1) == "03") return false;
    const Text subject = owner_row[1];
    // (A state the person is in, "n\xE4lk\xE4", "kiire": "be" and the state,
    // "He often was hungry" as "He was often hungry".)
    if (verb_slot + 2 == closing - 1)
        for (const State_Row& row : Adessive_States)
            if (!row.have && Lower_Case_Is(E.token(closing - 1), row.finnish)) {
                const bool past = begins_with(be, "was");
                const bool longer = ends_with(be, "no longer");
                const Text form = subject == "I" ? (past ? "was" : "am")
                                  : *owner_row[2] ? (past ? "was" : "is")
                                                  : (past ? "were" : "are");
                Rebuild(E, shared::capitalise(subject) + " " + form + (longer ? " no longer" : "") +
                               (adverb.empty() ? "" : " " + adverb) + " " + row.english, closing);
                return true;
            }
    // (A singular countable noun had takes "a": "We no longer have a car".)
    Text thing = had;
    if (!shared::contains(had, " ") && E.code_at(closing - 1) == "01" && !capitalised(had) && Countable_Singular_Noun(LCase(had)))
        thing = Indefinite_Article(had) + " " + had;
    Rebuild(E, shared::capitalise(subject) + (adverb.empty() ? "" : " " + adverb) + " " + have + " " + thing, closing);
    return true;
}

// A noun or a name owner in the adessive with "ei ole", which the analysis
// wrote "X hasn't" ("Koiralla ei ole nime\xE4": dog hasn't a name): "does
// not have" before what is had ("The dog does not have a name"); "hasn't"
// before a participle ("hasn't been") stays. The slot is changed where it
// stands.
void Owner_Does_Not_Have(Engine& E, long closing) {
    if (closing < 4 || !ends_in_list(LCase(E.token(1)), 3, " lla ll\xE4 ")) return;
    Text& owner = E.slot(1);
    const bool third = ends_with(owner, " hasn't");
    if (!third && !ends_with(owner, " haven't")) return;
    const Text next = LCase(shared::first_word(Trim(E.slot(3)), Trim(E.slot(3))));
    if (next.empty() || in_list(next, " been had got ") || E.code_at(3) == "03") return;
    owner = Left(owner, Len(owner) - (third ? 7 : 8)) + (third ? " does not have" : " do not have");
}

// A -kO question of "olla" with a past participle is the perfect, "have"
// before the subject, with the words of time between kept ("Oletko koskaan
// ollut Pariisissa?": Have you ever been in Paris?, "Oletko jo sy\xF6nyt?":
// Have you already eaten?, "Olitteko olleet siell\xE4?": Had you been
// there?). The participle is "been" or a verb's; an adjective in the form
// of a participle keeps "be" ("Oletko v\xE4synyt?": Are you tired?). The
// slot is changed where it stands.
constexpr Literal_Words Olla_Questions =
    " olenko oletko olemmeko oletteko ovatko olinko olitko olimmeko olitteko olivatko ";
constexpr Literal_Words Perfect_Question_Between =
    " min\xE4 sin\xE4 me te he koskaan ikin\xE4 jo viel\xE4 juuri aina usein todella ";
constexpr Literal_Words Perfect_Question_Between_English =
    " i you we they he she ever never yet already still just always often really ";
void Perfect_Question_Of_Olla(Engine& E, long closing) {
    if (closing < 4) return;
    const Text first = LCase(E.token(1));
    if (first.size() < 5 || first[0] != 'o' || !in_list(first, Olla_Questions)) return;
    long participle = 0;
    for (long j = 3; j < closing && participle == 0; j += 2) {
        const Text t = LCase(E.token(j));
        if (t.empty()) continue;  // (a token the look-up took into another)
        if (ends_in_list(t, 3, " nut nyt ") || ends_with(t, "neet") || in_list(t, " ollut olleet ")) participle = j;
        else if (!in_list(t, Perfect_Question_Between)) return;
    }
    if (participle == 0) return;
    // (The English slots need not stand at the tokens' places: a pronoun
    // taken into the verb's slot moves the rest.)
    // ("koskaan" of the question, read "never", asks "ever".)
    bool perfect = false;
    long never = 0;
    for (long k = 3; k < closing && !perfect; k += 2) {
        const Text words = LCase(Trim(E.slot(k)));
        if (words.empty()) continue;
        perfect = shared::first_word(words, words) == "been" || E.code_at(k) == "03";
        if (!perfect && !in_list(words, Perfect_Question_Between_English)) return;
        if (words == "never") never = k;
    }
    if (!perfect) return;
    if (never > 0) E.slot(never) = "ever";
    Text& opener = E.slot(1);
    const Text lead = begins_with(opener, " ") ? " " : "";
    const Text words = Trim(opener);
    const long blank = InStr(words, " ");
    const Text be = LCase(blank > 0 ? Left(words, blank - 1) : words);
    static constexpr const char* Be_Have[][2] = {{"am", "have"}, {"are", "have"}, {"is", "has"}, {"was", "had"}, {"were", "had"}};
    for (const auto& row : Be_Have)
        if (be == row[0]) {
            const Text have = capitalised(words) ? shared::capitalise(Text(row[1])) : Text(row[1]);
            opener = lead + have + (blank > 0 ? Mid(words, blank) : Text());
            return;
        }
}

// The tokeniser reads "on aina ollut" as "on ollut" and "aina": the adverb
// of frequency or time after "has been" goes between "has" and "been"
// ("Tomi on aina ollut kiltti": Tom has always been kind, "Olen jo ollut
// siell\xE4": I have already been there). The slots are changed where they
// stand.
constexpr Literal_Words Adverbs_Before_Been = " always already never often just usually sometimes ever ";
void Adverb_Before_Been(Engine& E, long closing) {
    for (long k = 1; k + 2 < closing; k += 2) {
        const Text& slot = E.slot(k);
        if (!ends_with(slot, " been") || E.slot(k + 1) != " ") continue;
        // (The adverb may share its slot with the word after it: "often late".)
        const Text after = Trim(E.slot(k + 2));
        const Text adverb = LCase(shared::first_word(after, after));
        if (!in_list(adverb, Adverbs_Before_Been)) continue;
        const Text head = Left(slot, Len(slot) - 5);
        const long blank = InStrRev(head, " ");
        const Text have = LCase(blank > 0 ? Mid(head, blank + 1) : Trim(head));
        if (!in_list(have, " has have had ")) continue;
        E.slot(k) = head + " " + adverb + " been";
        if (Len(after) > Len(adverb)) {
            E.slot(k + 2) = Mid(after, Len(adverb) + 2);
        } else {
            E.slot(k + 2).clear();
            E.slot(k + 1).clear();
        }
    }
}

void Clause_Rules(Engine& E, long closing) {
    if (Partitive_Feeling(E, closing)) return;
    if (Trim_View(E.slot(closing)) == "?") {
        if (Speaker_Must_Asked(E, closing)) return;
        Perfect_Question_Of_Olla(E, closing);
        Question_Subject_Once(E, closing);
        Negated_Modal_Question(E, closing);
    } else {
        Speaker_Must(E, closing);
        if (Owner_Too(E, closing)) return;
    }
    if (Exclamation_Of_Onpa(E, closing)) return;
    Adverb_Before_Been(E, closing);
    Go_Pastime(E, closing);
    Visited_Been(E, closing);
    Visit_To_Place(E, closing);
    Made_To_Do(E, closing);
    Let_Of_Antaa(E, closing);
    Begin_Of_Alkaa(E, closing);
    Time_Of_Ehtia(E, closing);
    Question_Word_Subject_Verb(E, closing);
    Opinion_Of_Genitive(E, closing);
    Verbal_Noun_Object(E, closing);
    Elative_Frame_Question(E, closing);
    Nothing_But(E, closing);
    Born_In_The_Past(E, closing);
    Infinitive_After_Noun(E, closing);
    if (in_list(Trim_View(E.slot(closing)), " . ! ") && (Reporting_Passive(E, closing) || Pronoun_Said_To_Be(E, closing)))
        return;
    if (in_list(Trim_View(E.slot(closing)), " . ! ") && (Lets_Passive(E, closing) || Joined_Passive(E, closing))) return;
    Became_From_Elative(E, closing);
    Translative_Of_Becoming(E, closing);
    Essive_Of_Staying(E, closing);
    Translative_Of_Making(E, closing);
    if (Perfect_Of_Possession(E, closing)) return;
    Possessive_Standing_Alone(E, closing);
    Reflexive_Of_Self(E, closing);
    Plain_Verb_After_Modal(E, closing);
    Subject_Before_Negated_Auxiliary(E, closing);
    if (in_list(Trim_View(E.slot(closing)), " . ! ")) Empty_Subject_It(E, closing);
    if (closing < 4) return;
    Liked_Elative(E, closing);
    Gladly_Liked(E, closing);
    Considered_Essive(E, closing);
    Genitive_Necessive(E, closing);
    Genitive_Had_Better(E, closing);
    Sensed_Name_Participle(E, closing);
    Subject_Exists(E, closing);
    Appearance_Complements(E, closing);
    Governed_Adjective(E, closing);
    Worth_To_Should(E, closing);
    Temporal_Infinitive(E, closing);
    Preposition_Of_Demonstrative(E, closing);
    Indirect_Question_Comma(E, closing);
    No_Article_Before_Name(E, closing);
    Receiver_For(E, closing);
    if (Time_Question(E, closing)) return;
    if (Trim_View(E.slot(closing)) == "?") {
        if (Feeling_Question(E, closing)) return;
        if (Tag_Question(E, closing)) return;
        if (Adessive_State(E, closing)) return;
        if (Price_Question(E, closing)) return;
        if (Place_Existential_Question(E, closing)) return;
        if (Existential_Question(E, closing)) {
            Question_Word_Known_Noun(E, closing);
            return;
        }
        Generic_Can_Question(E, closing);
        Modal_For_Question_Auxiliary(E, closing);
        Modal_Object_Article(E, closing);
        Question_Object_Article(E, closing);
        Question_Order(E, closing);
        if (Governed_Question_Word(E, closing)) return;
        if (Question_Word_Known_Noun(E, closing)) return;
        Where_From_At_The_End(E, closing);
        return;
    }
    if (!in_list(Trim_View(E.slot(closing)), " . ! ")) return;
    if (Lets_Passive(E, closing)) return;
    if (Counted_Persons(E, closing) || Necessary_Existence(E, closing) || No_Other_Than(E, closing)) return;
    Come_To_Will(E, closing);
    Come_To_Will_Not_Must(E, closing);
    Not_Allowed_To(E, closing);
    Future_Of_Time_Word(E, closing);
    Progressive_Of_Now(E, closing);
    if (Genitive_Ease(E, closing)) return;
    if (Owner_Adverb(E, closing)) return;
    if (Adessive_State(E, closing)) return;
    if (Adjective_Before_Owned(E, closing)) return;
    if (Negated_Have_Object(E, closing)) return;
    if (Thing_Must_Undergo(E, closing)) return;
    if (Indirect_Object_Article(E, closing)) return;
    // A negated existential of "ket\xE4\xE4n" or "mit\xE4\xE4n": "there is no one",
    // "there is nothing" before the one negation of the pronoun.
    if (Negated_Pronoun_Existential(E) && Existential_Clause(E, closing)) return;
    Existential_After_Conjunction(E, closing);
    if (No_One_After_Verb(E, closing)) return;
    // So too "en\xE4\xE4" and "koskaan" after the negated verb of a place
    // ("Kaupassa ei ollut en\xE4\xE4 leip\xE4\xE4": there was no bread in the
    // shop anymore), before the negation's own rules read them.
    if (Negated_Existential_Of_Time(E) && Existential_Clause(E, closing)) return;
    // One negation made: the articles of the clause are chosen as in any
    // statement ("I have never seen a bear").
    if (Negative_Polarity(E, closing)) {
        Subject_Article(E, closing);
        return;
    }
    if (Existential_Clause(E, closing)) {
        Quantity_Articles(E, closing);
        return;
    }
    if (Passive_Clause(E, closing)) return;
    if (Place_State(E, closing)) return;
    if (Clock_Sentence(E, closing)) return;
    if (People_Clause(E, closing)) return;
    if (Subject_After_Place(E, closing)) return;
    if (Day_After_Predicate(E, closing)) return;
    if (Generic_Must_Not(E, closing)) return;
    // The slots stand as the stages left them: the subject's article.
    Subject_Article(E, closing);
}

// "ever" and "never" before the verb, as English places them: after the
// subject of a question ("Tulisitko koskaan takaisin?": Would you ever come
// back?, "K\xE4ytk\xF6 koskaan uimassa?": Do you ever go swimming?), after a modal
// in a statement ("En koskaan tekisi sit\xE4": I would never do it), and after
// the subject of "if" ("Jos koskaan tarvitset apua": If you ever need help).
// The words change places among the slots, which keep their number.
constexpr Literal_Words Question_Auxiliaries = " do does did would could will can should might ";
constexpr Literal_Words Modals_After_Never = " would could will can should might must ";
constexpr Literal_Words Subject_Pronouns = " i you he she it we they ";

void Ever_Before_Verb(Engine& E, long closing) {
    // (Most sentences have no "ever" or "never": looked for in place first.)
    bool ever_in_place = false;
    for (long k = 1; k < closing && !ever_in_place; k += 2)
        ever_in_place = E.slot(k).find("ver") != Text::npos || E.slot(k).find("VER") != Text::npos;
    if (!ever_in_place) return;
    // (Nor one where no word of a slot, read in place between its blanks, is
    // "ever", "never" or "nevers" in lower case.)
    ever_in_place = false;
    for (long k = 1; k < closing && !ever_in_place; k += 2) {
        const std::string_view slot = E.slot(k);
        for (size_t from = 0; from < slot.size() && !ever_in_place;) {
            size_t blank = slot.find(' ', from);
            if (blank == std::string_view::npos) blank = slot.size();
            const std::string_view w = slot.substr(from, blank - from);
            from = blank + 1;
            ever_in_place = Lower_Case_Is(w, "ever") || Lower_Case_Is(w, "never") || Lower_Case_Is(w, "nevers");
        }
    }
    if (!ever_in_place) return;
    struct Place {
        long slot;
        size_t at;
    };
    std::vector<std::vector<Text>> words(static_cast<size_t>(closing) + 1);
    std::vector<Place> places;
    // The words' parts of the sentence between separators other than a
    // blank (a comma): words change places only within one.
    std::vector<long> part;
    long parts = 0;
    bool ever = false;
    for (long k = 1; k < closing; ++k) {
        if (k % 2 == 0) {
            if (E.slot(k) != " " && !E.slot(k).empty()) ++parts;
            continue;
        }
        Text rest = Trim(E.slot(k));
        while (!rest.empty()) {
            const long blank = InStr(rest, " ");
            const Text w = blank > 0 ? Left(rest, blank - 1) : rest;
            rest = blank > 0 ? Trim(Mid(rest, blank + 1)) : Text();
            words[static_cast<size_t>(k)].push_back(w);
            places.push_back({k, words[static_cast<size_t>(k)].size() - 1});
            part.push_back(parts);
            ever = ever || Lower_In_List(w, " ever never nevers ");
        }
    }
    if (!ever || places.size() < 3) return;
    const auto word = [&](size_t n) -> Text& { return words[static_cast<size_t>(places[n].slot)][places[n].at]; };
    const auto lower = [&](size_t n) { return LCase(word(n)); };
    bool changed = false;
    const bool asked = Trim(E.slot(closing)) == "?";
    for (size_t n = 1; n + 1 < places.size(); ++n) {
        const Text w = lower(n);
        if (part[n] != part[n + 1] || part[n] != part[n - 1]) continue;
        // (An article the stages put before the adverb goes: "eat the ever".)
        const bool article = n == 4 && in_list(lower(3), " a an the ");
        if (asked && w == "ever" && (n == 3 || article) && part[0] == part[n] && in_list(lower(0), Question_Auxiliaries) &&
            (in_list(lower(1), Subject_Pronouns) || capitalised(word(1))) &&
            !in_list(lower(2), " not been ever to a an the ")) {
            // "Would you come ever back": "Would you ever come back".
            const Text verb = word(2);
            word(2) = word(n);
            word(3) = verb;
            if (article) word(4).clear();
            changed = true;
        } else if (asked && w == "ever" && n == 2 && lower(n + 1) == "to" && in_list(lower(0), Modals_After_Never) &&
                   in_list(lower(1), Subject_Pronouns)) {
            // "Could you ever to forgive": the plain verb after the modal.
            word(n + 1).clear();
            changed = true;
        } else if (!asked && (w == "never" || w == "nevers") && in_list(lower(n + 1), Modals_After_Never)) {
            // "I never would do it": "I would never do it"; "ever" after "nobody".
            word(n) = in_list(lower(n - 1), " nobody no-one ") ? "ever" : "never";
            std::swap(word(n), word(n + 1));
            changed = true;
        } else if (w == "ever" && lower(n - 1) == "if" && in_list(lower(n + 1), Subject_Pronouns)) {
            // "If ever you need": "If you ever need".
            std::swap(word(n), word(n + 1));
            changed = true;
        }
    }
    if (!changed) return;
    for (long k = 1; k < closing; k += 2) {
        if (words[static_cast<size_t>(k)].empty()) continue;
        Text out;
        for (const Text& w : words[static_cast<size_t>(k)])
            if (!w.empty()) out += (out.empty() ? "" : " ") + w;
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + out;
    }
}

// The English words of the word slots before the closing mark, each with
// its slot and its place there, and the part of the sentence it stands in
// (the parts are apart by a separator other than a blank: a comma). Words
// change places among the slots, which keep their number; `write` joins
// each slot's words back.
struct Words_Of_Slots {
    struct Place {
        long slot;
        size_t at;
        long part;
    };
    Engine& E;
    long closing;
    std::vector<std::vector<Text>> words;
    std::vector<Place> places;

    Words_Of_Slots(Engine& engine, long last) : E(engine), closing(last), words(static_cast<size_t>(last) + 1) {
        long parts = 0;
        for (long k = 1; k < closing; ++k) {
            if (k % 2 == 0) {
                if (E.slot(k) != " " && !E.slot(k).empty()) ++parts;
                continue;
            }
            for (const Text& w : Split(Trim(E.slot(k)), " ")) {
                if (w.empty()) continue;
                words[static_cast<size_t>(k)].push_back(w);
                places.push_back({k, words[static_cast<size_t>(k)].size() - 1, parts});
            }
        }
    }
    Text& word(size_t n) { return words[static_cast<size_t>(places[n].slot)][places[n].at]; }
    Text lower(size_t n) { return LCase(word(n)); }
    void write() {
        for (long k = 1; k < closing; k += 2) {
            if (words[static_cast<size_t>(k)].empty()) continue;
            Text out;
            for (const Text& w : words[static_cast<size_t>(k)])
                if (!w.empty()) out += (out.empty() ? "" : " ") + w;
            E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + out;
        }
    }
};

// "eik\xE4", "enk\xE4" and their persons after a negated clause join what
// they negate with "or": "Han ei osaa englantia eik\xE4 ranskaa" was "cannot
// speak English and not French", now "cannot speak English or French"; "En
// polta enk\xE4 juo" was "I do not smoke and I do not drink", now "I do not
// smoke or drink". The negation stands once, before the first; the words
// change where they stand.
void Nor_After_Negation(Engine& E, long closing) {
    bool nor = false;
    for (long j = 1; j <= E.Source_Count && !nor; j += 2) {
        const Text& t = E.token(j);
        nor = t.size() >= 4 && (t[0] == 'e' || t[0] == 'E') && ends_with(t, "k\xE4") &&
              Lower_In_List(t, " enk\xE4 etk\xE4 eik\xE4 emmek\xE4 ettek\xE4 eiv\xE4tk\xE4 ");
    }
    if (!nor) return;
    Words_Of_Slots S(E, closing);
    const size_t count = S.places.size();
    for (size_t n = 1; n + 1 < count; ++n) {
        if (S.lower(n) != "and" || S.places[n].part != S.places[n - 1].part) continue;
        // A negation before it in the clause.
        bool negated = false;
        for (size_t m = 0; m < n && !negated; ++m)
            negated = S.places[m].part == S.places[n].part && in_list(S.lower(m), " not cannot never ");
        if (!negated) continue;
        // "and not" before a noun or an adjective: "or".
        if (S.lower(n + 1) == "not" && n + 2 < count && !in_list(S.lower(n + 2), " to be have do does did can ")) {
            S.word(n) = "or";
            S.word(n + 1).clear();
            continue;
        }
        // "and I do not", "and does not" before a verb: "or".
        size_t at = n + 1;
        if (at < count && in_list(S.lower(at), " i you he she it we they ")) ++at;
        if (at + 2 < count && in_list(S.lower(at), " do does did ") && S.lower(at + 1) == "not") {
            S.word(n) = "or";
            for (size_t m = n + 1; m <= at + 1; ++m) S.word(m).clear();
            // (A second thing liked, "enk\xE4 teest\xE4": "or tea", its "from"
            // gone.)
            bool liked = false;
            for (size_t m = 0; m < n && !liked; ++m) liked = in_list(S.lower(m), " like likes liked ");
            if (liked && in_list(S.lower(at + 2), " from about ")) S.word(at + 2).clear();
        }
    }
    S.write();
}

// A question of the present that names a time to come ("Tuletko
// huomenna?": do you come tomorrow, "Mit\xE4 teet huomenna?": what do you do
// tomorrow) asks of the future: "will" in the place of "do" or "does"
// before the subject and the plain verb ("Will you come tomorrow?", "What
// will you do tomorrow?"). The words change where they stand.
constexpr Literal_Words Question_Future_Times = " tomorrow later soon tonight ";

void Future_Question_Of_Time_Word(Engine& E, long closing) {
    bool time = false;
    for (long k = 1; k < closing && !time; k += 2) {
        const Text& w = E.slot(k);
        time = w.find("orrow") != Text::npos || w.find("ater") != Text::npos || w.find("oon") != Text::npos ||
               w.find("onight") != Text::npos;
    }
    if (!time) return;
    Words_Of_Slots S(E, closing);
    bool named = false;
    for (size_t n = 0; n < S.places.size() && !named; ++n) named = in_list(S.lower(n), Question_Future_Times);
    if (!named) return;
    // ("Sataako huomenna?": Will it rain tomorrow?)
    if (S.places.size() > 2 && S.lower(0) == "is" && S.lower(1) == "it" && in_list(S.lower(2), " raining snowing ")) {
        S.word(0) = "Will";
        S.word(2) = Left(S.lower(2), Len(S.lower(2)) - 3);
        S.write();
        return;
    }
    // ("Oletko kotona huomenna?": Will you be at home tomorrow?)
    if (S.places.size() > 2 && in_list(S.lower(0), " am are is ") && in_list(S.lower(1), " i you he she it we they ") &&
        !ends_with(S.lower(2), "ing") && S.lower(2) != "not") {
        S.word(0) = "Will";
        S.word(1) = S.word(1) + " be";
        S.write();
        return;
    }
    for (size_t n = 0; n + 2 < S.places.size(); ++n) {
        if (!in_list(S.lower(n), " do does ")) continue;
        const Text subject = S.lower(n + 1);
        // (A noun subject after its determiner: "Does the bus come soon?")
        const size_t noun = in_list(subject, " the my your his her our their this that ") && n + 3 < S.places.size() ? 1 : 0;
        if (!noun && !in_list(subject, " i you he she it we they ") && !capitalised(S.word(n + 1))) continue;
        const Text verb = S.lower(n + 2 + noun);
        if (in_list(verb, " not have be ") || ends_with(verb, "ing")) return;
        S.word(n) = capitalised(S.word(n)) ? "Will" : "will";
        S.write();
        return;
    }
}

// "ei ... koskaan" after "be", "have" or a modal is one negation in
// English: "never" ("Is\xE4 ei ole koskaan v\xE4synyt": The father is never tired, was
// "He is not never tired"). The slots are changed where they stand.
constexpr Literal_Words Verbs_Before_Never =
    " is are was were am has have had can could will would must should may might ";

void Not_Never_Is_Never(Engine& E, long closing) {
    bool never = false;
    for (long k = 1; k < closing && !never; k += 2) never = E.slot(k).find("never") != Text::npos;
    if (!never) return;
    Words_Of_Slots S(E, closing);
    bool changed = false;
    for (size_t n = 1; n + 1 < S.places.size(); ++n)
        if (S.lower(n) == "not" && S.lower(n + 1) == "never" && in_list(S.lower(n - 1), Verbs_Before_Never)) {
            S.word(n).clear();
            changed = true;
        }
    if (changed) S.write();
}

// A subject pronoun and an adverb before the verb ("H\xE4n vain haluaa
// nukkua": He only wants to sleep; "Min\xE4 vain katson": I only look): the
// stages read the verb after the adverb as an infinitive ("to want") or
// wrote the subject again before it ("i want"). The verb of the subject
// stands there: its third person after "he", "she" or "it", the plain verb
// after the pronoun written again. The slots are changed where they stand.
constexpr Literal_Words Adverbs_Before_Subject_Verb =
    " only just really perhaps maybe probably almost nearly certainly surely actually even hardly ";

void Verb_After_Subject_Adverb(Engine& E, long closing) {
    if (closing < 6 || !Plain_Blanks(E, 1, 5)) return;
    const Text subject = LCase(Trim(E.slot(1)));
    if (!in_list(subject, Subject_Pronouns) || !Lower_In_List(E.token(1), " min\xE4 sin\xE4 h\xE4n se me te he ")) return;
    if (!in_list(LCase(Trim(E.slot(3))), Adverbs_Before_Subject_Verb) || E.code_at(5) != "03") return;
    Text& verb = E.slot(5);
    if (begins_with(verb, subject + " ") && subject != "he" && subject != "she" && subject != "it") {
        // "i only i want": the subject once.
        verb = Mid(verb, Len(subject) + 2);
        return;
    }
    // "he only to want": the third person, where the Finnish verb is in
    // the third person of the present too (a long vowel closing it).
    if (!in_list(subject, " he she it ") || !begins_with(verb, "to ")) return;
    if (!ends_in_list(LCase(E.token(5)), 2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")) return;
    const Text rest = Mid(verb, 4);
    const Text head = stage::head_word(rest);
    if (head.empty() || head != LCase(head) || in_list(head, " be have ")) return;
    verb = English_Third_Person_Of(head) + (Len(rest) > Len(head) ? Mid(rest, Len(head) + 1) : Text());
}

// An adverb of degree or time opening the sentence before a verb whose
// slot holds the subject that its ending gave ("Melkein huusin": almost i
// shouted; "Aina her\xE4\xE4n aikaisin": always i wake up early): the subject
// first and the adverb before the verb, after "be", an auxiliary or a modal
// ("Melkein olin my\xF6h\xE4ss\xE4": I was almost late). The slots are changed
// where they stand.
constexpr Literal_Words Adverbs_Before_Verb = " always often usually sometimes also already seldom rarely still ";
constexpr Literal_Words Verbs_Before_Adverb =
    " is are was were am be been being have has had do does did can could will would shall should must may might "
    "not to ";
constexpr const char* Opening_Mid_Adverbs[][2] = {
    {"melkein", "almost"}, {"l\xE4hes", "almost"}, {"tuskin", "hardly"}, {"juuri", "just"},
    {"aina", "always"},    {"usein", "often"},     {"jo", "already"},
};
constexpr Literal_Words Opening_Subjects = " i you he she it we they ";

void Opening_Adverb_After_Subject(Engine& E, long closing) {
    if (closing < 4 || E.slot(2) != " " || E.token(2) != " ") return;
    // (The first letter of the Finnish adverb first.)
    const unsigned char first = Lower_Byte(static_cast<unsigned char>(E.token(1).empty() ? 0 : E.token(1)[0]));
    if (first != 'm' && first != 'l' && first != 't' && first != 'j' && first != 'a' && first != 'u') return;
    const char* adverb = nullptr;
    for (const auto& row : Opening_Mid_Adverbs)
        if (Lower_Case_Is(E.token(1), row[0])) adverb = row[1];
    if (adverb == nullptr || !Lower_Case_Is(Trim_View(E.slot(1)), adverb)) return;
    const std::vector<Text> words = shared::Words_Of(E.slot(3));
    if (words.size() < 2 || !in_list(LCase(words[0]), Opening_Subjects)) return;
    // (The verb's own slot: a verb, or "be" and its complement.)
    if (E.code_at(3) != "03" && E.code_at(3) != "95" && E.code_at(3) != "88") return;
    const Text subject = LCase(words[0]) == "i" ? Text("I") : shared::capitalise(LCase(words[0]));
    size_t at = 1;
    if (in_list(LCase(words[1]), Verbs_Before_Adverb) && LCase(words[1]) != "to" && words.size() > 2) at = 2;
    if (at == 2 && LCase(words[2]) == "not") return;
    Text out = subject;
    for (size_t i = 1; i < words.size(); ++i) {
        if (i == at) out += " " + Text(adverb);
        out += " " + words[i];
    }
    E.slot(1) = out;
    E.slot(2).clear();
    E.slot(3).clear();
}

// An adverb of how often, or "also" or "already", after the plain verb of a
// clause's subject goes before the verb, as English places it ("Puhun aina
// ranskaa": I always speak French, was "I speak always French"; "Tunnetko
// jo h\xE4net?": Do you already know him?; "Is\xE4 lukee usein": The father often
// reads). After "be", an auxiliary or a modal it stays ("He is always at
// home"). The subject: a pronoun or a name opening the clause, or "the" or
// a possessive and a noun, after "do", "does" or "did" in a question.

constexpr Literal_Words Subject_Determiners = " the my your his her its our their this that these those ";

void Adverb_Before_Plain_Verb(Engine& E, long closing) {
    // (Most sentences have none of the adverbs: looked for in place first.)
    bool in_place = false;
    for (long k = 3; k < closing && !in_place; k += 2)
        in_place = Has_Word_In_List(Trim_View(E.slot(k)), Adverbs_Before_Verb);
    if (!in_place) return;
    Words_Of_Slots S(E, closing);
    bool changed = false;
    for (size_t n = 2; n < S.places.size(); ++n) {
        if (!in_list(S.word(n), Adverbs_Before_Verb)) continue;
        const long part = S.places[n].part;
        // ("already" and "also" closing the clause stay: "Did Tom come
        // already?")
        const bool closes = n + 1 == S.places.size() || S.places[n + 1].part != part;
        if (closes && in_list(S.word(n), " already also still ")) continue;
        // (An article the stages put before the adverb goes: "live an also".)
        const bool article = in_list(S.lower(n - 1), " a an the ") && S.places[n - 1].slot == S.places[n].slot;
        const size_t verb = article ? n - 2 : n - 1;
        if (S.places[verb].part != part) continue;
        const Text v = S.word(verb);
        if (v.empty() || capitalised(v) || in_list(v, Verbs_Before_Adverb) || in_list(v, Adverbs_Before_Verb)) continue;
        // The clause's first word.
        size_t start = verb;
        while (start > 0 && S.places[start - 1].part == part) --start;
        size_t subject = start;
        if (verb > start && in_list(S.lower(start), " do does did ")) ++subject;
        // (A pronoun the stages wrote twice, "i i speak", is one.)
        if (verb > subject + 1 && S.lower(subject) == S.lower(subject + 1)) ++subject;
        const bool pronoun = verb == subject + 1 && (in_list(S.lower(subject), Subject_Pronouns) || capitalised(S.word(subject)));
        const bool noun = verb == subject + 2 && in_list(S.lower(subject), Subject_Determiners) &&
                          !capitalised(S.word(subject + 1)) && !in_list(S.lower(subject + 1), Verbs_Before_Adverb);
        if (!pronoun && !noun) continue;
        if (article) S.word(n - 1).clear();
        std::swap(S.word(verb), S.word(n));
        changed = true;
    }
    if (changed) S.write();
}

// A person in the allative after a verb of telling or giving is the English
// indirect object, with no "to": after "tell" always ("Kerro is\xE4lle":
// Tell the father, was "Tell to the father"), after a verb of giving where
// its object follows ("Tom antoi opettajalle kirjan": Tom gave the teacher
// a book); "say" to a person before "that" is "tell" ("H\xE4n sanoi
// naapurille, ett\xE4": He told the neighbour that). The slots are changed where they
// stand.
constexpr Literal_Words Verbs_Of_Telling = " tell tells told telling ";
constexpr Literal_Words Verbs_Of_Giving =
    " give gives gave giving send sends sent sending show shows showed showing bring brings brought bringing "
    "offer offers offered offering lend lends lent lending hand hands handed handing write writes wrote writing "
    "sell sells sold selling teach teaches taught teaching pass passes passed passing ";
constexpr const char* Say_As_Tell[][2] = {{"say", "tell"}, {"says", "tells"}, {"said", "told"}, {"saying", "telling"}};

void Allative_Indirect_Object(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        if (!begins_with(E.slot(k), "to ") || E.slot(k - 1) != " " || !ends_with(LCase(E.token(k)), "lle")) continue;
        Text& verb_slot = E.slot(k - 2);
        const long blank = InStrRev(verb_slot, " ");
        const Text verb = LCase(Mid(verb_slot, blank + 1));
        const bool object_after = k + 2 < closing && E.slot(k + 1) == " " && E.code_at(k + 2) == "01";
        const bool that_after =
            k + 2 < closing && (E.slot(k + 1) == ", " || E.slot(k + 1) == " ") && begins_with(LCase(E.slot(k + 2)), "that") &&
            (Len(E.slot(k + 2)) == 4 || Mid(E.slot(k + 2), 5, 1) == " ");
        bool drop = in_list(verb, Verbs_Of_Telling) || (in_list(verb, Verbs_Of_Giving) && object_after);
        for (const auto& say : Say_As_Tell)
            if (verb == say[0] && that_after) {
                const Text told = say[1];
                verb_slot = Left(verb_slot, blank) + (capitalised(Mid(verb_slot, blank + 1)) ? UCase(Left(told, 1)) + Mid(told, 2) : told);
                drop = true;
            }
        if (drop) E.slot(k) = Mid(E.slot(k), 4);
    }
    // (A question's rules may have joined the verb and the person into one
    // slot: "Tom tell to Mari".)
    bool allative = false;
    // (The last three letters of each token lowered in place.)
    for (long k = 1; k < closing && !allative; k += 2) allative = Lower_Case_Is(Right_View(E.token(k), 3), "lle");
    if (!allative) return;
    for (long k = 1; k < closing; k += 2)
        if (E.slot(k).find(" to ") != Text::npos)
            for (const char* tell : {"tell", "tells", "told", "telling"})
                stage::replace_whole_words_in(E.slot(k), Text(tell) + " to", tell);
}

// "my\xF6s" that the look-up gave as "also", where English puts it: opening
// a statement with no comma, "too" at its end ("My\xF6s is\xE4 on kotona":
// Father is at home, too); last before the closing mark, "too" ("Tule
// my\xF6s!": Come too!), after a lone pronoun "me too" and the like. The
// slots are changed where they stand.
constexpr const char* Also_Object_Pronouns[][2] = {
    {"i", "me"}, {"you", "you"}, {"he", "him"}, {"she", "her"}, {"we", "us"}, {"they", "them"},
};

void Also_In_English_Place(Engine& E, long closing) {
    long j = 0;
    for (long k = 1; k < closing; k += 2)
        if (Lower_Case_Is(E.token(k), "my\xF6s") &&
            (LCase(Trim(E.slot(k))) == "also" || (k == 1 && begins_with(LCase(Trim(E.slot(1))), "also ")))) {
            if (j != 0) return;  // (two of them: left)
            j = k;
        }
    if (j == 0) return;
    const Text mark = Trim(E.slot(closing));
    if (j == 1) {
        // (A rule may have rebuilt the sentence into the first slot, "also"
        // first in it.)
        long end = closing - 1;
        while (end > 1 && E.slot(end).empty()) --end;
        if (!in_list(mark, " . ! ") || shared::contains(Joined(E, 1, closing - 1), ",")) return;
        const Text first = Trim(E.slot(1));
        if (Len(first) > 4) {
            E.slot(1) = Trim(Mid(first, 6));
        } else {
            if (end < 3) return;
            E.slot(1).clear();
            E.slot(2).clear();
        }
        E.slot(end) += ", too";
        return;
    }
    if (j == closing - 1) {
        const Text before = LCase(Trim(E.slot(j - 2)));
        if (j == 3 && in_list(mark, " . ! ")) {
            for (const auto& pronoun : Also_Object_Pronouns)
                if (before == pronoun[0]) {
                    E.slot(1) = pronoun[1];
                    E.slot(3) = "too";
                    return;
                }
        }
        E.slot(j) = "too";
        return;
    }
}

// A question whose first word has the clitic -kohan or -k\xF6h\xE4n wonders:
// "I wonder if" and the question in the order of a statement ("Onkohan h\xE4n
// kotona?": I wonder if he is at home; "Tuleekohan Tom huomenna?": I wonder if
// Tom comes tomorrow; "Miss\xE4k\xF6h\xE4n Tom on?": I wonder where Tom is). The
// subject is a pronoun, a name, or a determiner and its noun; a question whose
// subject is none of them (the question word is the subject: "Mit\xE4k\xF6h\xE4n
// tapahtui?" I wonder what happened) keeps its order.
void Wondering_Question(Engine& E, long closing) {
    static constexpr Literal_Words Question_Words = " what where when why how who whom which whose ";
    static constexpr Literal_Words Auxiliaries =
        " is are was were am do does did can could will would should shall has have had may might must ";
    static constexpr Literal_Words Pronouns = " i you he she it we they there this that ";
    static constexpr Literal_Words Determiners =
        " the a an my your his her its our their these those some any every each no ";
    if (E.Source_Count < 3 || closing < 2) return;
    const Text first = LCase(Trim(E.token(1)));
    if (!ends_in_list(first, 5, " kohan k\xF6h\xE4n ")) return;
    if (!in_list(Trim(E.slot(closing)), " ? . ")) return;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    const long n = static_cast<long>(words.size());
    if (n < 2) return;
    // (A comma or a second clause: left as the question it is.)
    for (const Text& w : words)
        if (shared::contains(w, ",") || Lower_In_List(w, " wonder and or but ")) return;
    long i = 0;
    Text asked;
    if (Lower_In_List(words[0], Question_Words)) {
        // The question word and what belongs to it, up to the auxiliary.
        asked = LCase(words[0]);
        i = 1;
        // ("how many", "what time"; "where", "why" and the like alone, and no
        // subject after the question word joins it: "where my keys are".)
        if (Lower_In_List(words[0], " how what which whose "))
            while (i < n && i < 3 && !Lower_In_List(words[i], Auxiliaries) && !Lower_In_List(words[i], Pronouns) &&
                   !Lower_In_List(words[i], Determiners) && !capitalised(words[i]))
                asked += " " + words[i++];
    }
    Text rest;
    auto tail = [&](long from) {
        Text out;
        for (long m = from; m < n; ++m) out += " " + words[m];
        return out;
    };
    if (i < n && Lower_In_List(words[i], Auxiliaries)) {
        const Text auxiliary = LCase(words[i]);
        // The subject after the auxiliary.
        const long s = i + 1;
        if (s >= n) return;
        long end = 0;
        if (Lower_In_List(words[s], Pronouns) || (capitalised(words[s]) && !Lower_In_List(words[s], Determiners)))
            end = s + 1;
        else if (Lower_In_List(words[s], Determiners) && s + 1 < n)
            end = s + 2;
        if (end == 0) {
            if (asked.empty()) return;
            rest = tail(i);
        } else {
            Text subject;
            for (long m = s; m < end; ++m) subject += (subject.empty() ? "" : " ") + words[m];
            if (LCase(subject) != "i" && s == 0) subject = LCase(subject);
            if (in_list(auxiliary, " do does did ")) {
                if (end >= n || Lower_In_List(words[end], " not ")) return;
                const Text verb = LCase(words[end]);
                // (A Finnish word the look-up left as it is takes no English ending.)
                for (long j = 1; j <= E.Source_Count; j += 2)
                    if (Lower_Case_Is(Trim_View(E.token(j)), verb)) return;
                // ("do" of the look-up before a name or "he" is the third person.)
                const bool third = auxiliary == "does" || (end == s + 1 && !Lower_In_List(subject, " i you we they "));
                const Text form = auxiliary == "did" ? English_Past_Of(E, verb)
                                  : third            ? English_Third_Person_Of(verb)
                                                     : verb;
                if (form.empty()) return;
                rest = " " + subject + " " + form + tail(end + 1);
            } else {
                rest = " " + subject + " " + auxiliary + tail(end);
            }
        }
    } else {
        // Already in the order of a statement ("You could help me?").
        if (asked.empty() && i == 0 && !Lower_In_List(words[0], Pronouns) && !capitalised(words[0])) return;
        rest = tail(i);
        if (asked.empty() && Lower_In_List(words[0], Pronouns) && words[0] != "I")
            rest = " " + LCase(words[0]) + tail(1);
    }
    Rebuild(E, "I wonder " + (asked.empty() ? Text("if") : asked) + rest, closing);
    E.slot(closing) = ".";
}

// The past participle with a possessive suffix after a verb of saying,
// thinking or knowing ("sanoi n\xE4hneens\xE4", "luulin unohtaneeni") says what
// its subject did: the stages wrote "to have" and the participle, which
// English says as a clause of "that" with the perfect of the suffix's person
// ("He said that he had seen a bear", "I think that I have forgotten it"), or
// after "remember", "admit" and "deny" as "having" and the participle ("I
// remember having read the book"). Verbs that take "to have" ("claim",
// "pretend", "seem") keep it.
void Reported_Perfect(Engine& E, long closing) {
    static constexpr std::string_view Suffixed_Participles[] = {"eensa", "eens\xE4", "eeni", "eesi", "eemme", "eenne"};
    static constexpr Literal_Words Taking_To_Have =
        " claim claims claimed pretend pretends pretended seem seems seemed appear appears appeared ";
    static constexpr Literal_Words Taking_Having =
        " remember remembers remembered admit admits admitted deny denies denied recall recalls recalled ";
    // (The endings are lower case.)
    const long at = Sole_Token_Of(E, [](std::string_view t) {
        // (Each ending has "ee" in the word's last five letters.)
        if (t.size() < 8 || t.substr(t.size() - 5).find("ee") == std::string_view::npos) return false;
        // (The participle's "n", "ll", "ss" or "rr" before the ending: the
        // illative "vuoteensa" is none.)
        bool suffixed = false;
        for (const std::string_view ending : Suffixed_Participles) {
            if (!ends_with(t, ending)) continue;
            const std::string_view stem = t.substr(0, t.size() - ending.size());
            suffixed = ends_with(stem, "n") || ends_with(stem, "ll") || ends_with(stem, "ss") || ends_with(stem, "rr");
        }
        return suffixed;
    });
    if (at == 0) return;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    const long n = static_cast<long>(words.size());
    long to = -1;
    for (long i = 1; i + 2 < n && to < 0; ++i)
        if (Lower_Case_Is(words[i], "to") && Lower_Case_Is(words[i + 1], "have")) to = i;
    if (to < 1) return;
    Text verb = LCase(words[to - 1]);
    // ("kielt\xE4\xE4" there denies, not forbids: "H\xE4n kielt\xE4\xE4 rikkoneensa ikkunan".)
    static constexpr const char* Forbid_As_Deny[][2] = {{"forbid", "deny"}, {"forbids", "denies"}, {"forbade", "denied"}};
    for (const auto& row : Forbid_As_Deny)
        if (verb == row[0]) {
            words[to - 1] = row[1];
            verb = row[1];
        }
    if (in_list(verb, Taking_To_Have) || in_list(verb, " is are was were am be been have has had ")) return;
    // The main clause's tense: a past verb, or "did" before it.
    bool past = E.Irregular_Verbs.Past_At(verb) > 0 || ends_with(verb, "ed");
    for (long i = 0; i < to; ++i)
        if (Lower_Case_Is(words[i], "did")) past = true;
    // The suffix's person.
    const Text written = LCase(Trim(E.token(at)));
    const Text person = Person_Of_Suffix(written, words);
    // ("told" with no person told is "said": "He kertoivat tehneens\xE4": they said.)
    for (const auto& row : Say_As_Tell)
        if (verb == row[1]) words[to - 1] = row[0];
    Text clause;
    if (in_list(verb, Taking_Having))
        clause = "having";
    else
        clause = "that " + person + " " + (past ? "had" : in_list(person, " he she ") ? "has" : "have");
    Rebuild(E, Words_With_Clause(words, to, 2, clause), closing);
}

// The present participle with a possessive suffix ("haluavansa",
// "ostavani") that the stages wrote "to be" and the -ing form: after a verb
// of planning or hoping it is "to" and the plain verb ("H\xE4n suunnittelee
// ostavansa talon": He is planning to buy a house); after "tell" or "say" a
// clause of "that" with the verb in the tense of the verb of saying ("Tomi
// kertoi haluavansa auton": Tom said that he wanted a car).
void Reported_Present(Engine& E, long closing) {
    static constexpr std::string_view Suffixed_Participles[] = {"vansa", "v\xE4ns\xE4", "vani", "v\xE4ni", "vasi",
                                                                 "v\xE4si", "vamme", "v\xE4mme", "vanne", "v\xE4nne"};
    static constexpr Literal_Words Planning =
        " plan plans planned planning intend intends intended hope hopes hoped promise promises promised decide "
        "decides decided expect expects expected ";
    static constexpr Literal_Words Telling = " tell tells told say says said ";
    // (The endings are lower case.)
    const long at = Sole_Token_Of(E, [](std::string_view t) {
        // (Each ending has its "v" in the word's last five letters.)
        if (t.size() < 8 || t.substr(t.size() - 5).find('v') == std::string_view::npos) return false;
        bool suffixed = false;
        for (const std::string_view ending : Suffixed_Participles) suffixed = suffixed || ends_with(t, ending);
        return suffixed;
    });
    if (at == 0) return;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    const long n = static_cast<long>(words.size());
    long to = -1;
    for (long i = 1; i + 2 < n && to < 0; ++i)
        if (Lower_Case_Is(words[i], "to") && Lower_Case_Is(words[i + 1], "be") && ends_with(words[i + 2], "ing")) to = i;
    if (to < 1) return;
    const Text base = Base_Of_Ing(LCase(words[to + 2]));
    if (base.empty()) return;
    // The verb before it, or the verb before the person told ("told Mari").
    long verb_at = to - 1;
    if (!in_list(LCase(words[verb_at]), Planning) && !in_list(LCase(words[verb_at]), Telling) && verb_at > 0 &&
        in_list(LCase(words[verb_at - 1]), Telling))
        --verb_at;
    const Text verb = LCase(words[verb_at]);
    Text clause;
    if (in_list(verb, Planning)) {
        clause = "to " + base;
    } else if (in_list(verb, Telling)) {
        const Text written = LCase(Trim(E.token(at)));
        const Text person = Person_Of_Suffix(written, words);
        const bool past = in_list(verb, " told said ");
        const Text form = past ? English_Past_Of(E, base)
                               : in_list(person, " he she ") ? English_Third_Person_Of(base) : base;
        if (form.empty()) return;
        // ("told" with nobody after it is "said".)
        if (verb_at == to - 1)
            for (const auto& row : Say_As_Tell)
                if (verb == row[1]) words[verb_at] = row[0];
        clause = "that " + person + " " + form;
    } else {
        return;
    }
    Rebuild(E, Words_With_Clause(words, to, 3, clause), closing);
}

// A question of two persons joined by "ja" after its -kO verb ("Onko Tom ja
// Mari kotona?", "Olitteko sin\xE4 ja Tom yhdess\xE4?"): the English verb is
// plural ("Are Tom and Mari at home?", "Do Liisa and Tom come?"), with no
// comma after the second person.
void Coordinated_Question_Subject(Engine& E, long closing) {
    static constexpr const char* Plural_Of[][2] = {{"is", "are"}, {"was", "were"}, {"does", "do"}, {"has", "have"}};
    static constexpr Literal_Words Persons = " i you he she we they me him her us them ";
    // (The name rules may have rewritten the token of "ja": the English
    // "and" after the first person tells the two.)
    if (E.Source_Count < 7) return;
    const std::string_view verb = Trim_View(E.token(1));
    if (verb.size() < 4 || (!ends_with(verb, "ko") && !ends_with(verb, "k\xF6"))) return;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    if (words.size() < 5 || !Lower_Case_Is(words[2], "and")) return;
    auto person = [&](const Text& w) {
        const Text bare = ends_with(w, ",") ? Left(w, Len(w) - 1) : w;
        return Lower_In_List(bare, Persons) || (capitalised(bare) && bare != "I");
    };
    if (!person(words[1]) || !person(words[3])) return;
    // (A comma the stages wrote after the second person goes.)
    if (words[4] == ",") words.erase(words.begin() + 4);
    Text auxiliary = LCase(words[0]);
    for (const auto& row : Plural_Of)
        if (auxiliary == row[0]) auxiliary = row[1];
    if (!in_list(auxiliary, " are were do have ")) return;
    if (ends_with(words[3], ",")) words[3] = Left(words[3], Len(words[3]) - 1);
    Text text = auxiliary;
    for (size_t i = 1; i < words.size(); ++i) text += " " + words[i];
    Rebuild(E, text, closing);
}

// "kuin" after a comparative is "than", however many words stand between
// them ("Maito on halvempaa kuin mehu": Milk is cheaper than juice; "Menen
// mieluummin junalla kuin bussilla": I go rather by train than by bus), not
// the "as" of "niin ... kuin" or "yht\xE4 ... kuin" ("as good as"), nor "ennen
// kuin". The k-th "as" of the English is the k-th "kuin" of the Finnish when
// the English has as many of them; otherwise the sentence is left.
// An owner in the adessive after "kuin", when an adessive owner opens the
// sentence, is the one compared ("Minulla on enemm\xE4n rahaa kuin
// sinulla": I have more money than you): the adessive's preposition after
// "as" or "than" goes.
void Owner_After_Than(Engine& E, long closing) {
    const long n = E.Source_Count;
    if (n < 8 || !ends_in_list(LCase(E.token(1)), 3, " lla ll\xE4 ")) return;
    bool compared = false;
    for (long j = 3; j + 2 <= n && !compared; j += 2)
        compared = Lower_Case_Is(Trim_View(E.token(j)), "kuin") && ends_in_list(LCase(E.token(j + 2)), 3, " lla ll\xE4 ");
    if (!compared) return;
    for (long k = 1; k + 2 < closing; ++k) {
        const Text before = LCase(Trim(E.slot(k)));
        if (!(before == "as" || before == "than" || ends_with(before, " as") || ends_with(before, " than"))) continue;
        long next = k + 1;
        if (Trim(E.slot(next)).empty()) ++next;
        if (next >= closing) return;
        Text& owner = E.slot(next);
        for (const char* preposition : {"with ", "in ", "on ", "at "})
            if (begins_with(LCase(owner), preposition) && !shared::contains(Mid(owner, Len(Text(preposition)) + 1), " ")) {
                owner = Mid(owner, Len(Text(preposition)) + 1);
                return;
            }
        return;
    }
}

void Than_After_Comparative(Engine& E, long closing) {
    static constexpr const char* Comparative_Endings[] = {"mpi",   "mpaa",  "mp\xE4\xE4", "mmin",  "mpana",  "mp\xE4n\xE4",
                                                          "mmat",  "mm\xE4t", "mpia",      "mpi\xE4", "mmiksi", "mpien",
                                                          "mman",  "mm\xE4n", "mpaan",     "mp\xE4\xE4n"};
    static constexpr Literal_Words Comparative_Words =
        " enemm\xE4n v\xE4hemm\xE4n mieluummin ennemmin muualla muualle muualta ";
    static constexpr Literal_Words Equal_Words = " niin yht\xE4 samoin sama samaa samanlainen aivan ennen kuten ";
    // (Most sentences have no "kuin": looked for in place first.)
    std::vector<bool> than;
    for (long j = 1; j <= E.Source_Count; j += 2) {
        if (!Lower_Case_Is(Trim_View(E.token(j)), "kuin")) continue;
        bool comparative = false;
        for (long i = j - 2; i >= 1 && i >= j - 12; i -= 2) {
            const Text t = LCase(Trim(E.token(i)));
            if (in_list(t, Equal_Words) || shared::contains(E.token(i + 1), ",")) break;
            bool ending = false;
            for (const char* e : Comparative_Endings) ending = ending || (Len(t) > Len(Text(e)) + 2 && ends_with(t, e));
            if (ending || in_list(t, Comparative_Words)) {
                comparative = true;
                break;
            }
        }
        than.push_back(comparative);
    }
    if (than.empty()) return;
    bool any = false;
    for (bool b : than) any = any || b;
    if (!any) return;
    // The English "as" words, each with its slot.
    std::vector<std::pair<long, size_t>> as_words;
    for (long k = 1; k < closing; k += 2) {
        const std::vector<Text> words = shared::Words_Of(E.slot(k));
        for (size_t i = 0; i < words.size(); ++i) {
            if (Lower_Case_Is(words[i], "as")) as_words.emplace_back(k, i);
            // (A "than" the stages wrote already: the "as" words are another's.)
            if (Lower_Case_Is(words[i], "than")) return;
        }
    }
    if (as_words.size() != than.size()) return;
    for (size_t m = 0; m < than.size(); ++m) {
        if (!than[m]) continue;
        std::vector<Text> words = shared::Words_Of(E.slot(as_words[m].first));
        words[as_words[m].second] = capitalised(words[as_words[m].second]) ? "Than" : "than";
        Text out;
        for (const Text& w : words) out += (out.empty() ? "" : " ") + w;
        E.slot(as_words[m].first) = out;
    }
}

// A genitive and a present participle after a verb of thinking or knowing
// ("En usko Tomin haluavan autoa", "luulet t\xE4m\xE4n olevan kallis"), which
// the stages wrote "believe Tom to be wanting", "think this being": the
// genitive is the subject of a clause in the tense of the verb of thinking
// ("I do not believe Tom wants a car", "you think this is expensive").
void Believed_Subject_Present(Engine& E, long closing) {
    static constexpr Literal_Words Thinking =
        " think thinks thought believe believes believed know knows knew suppose supposes supposed assume "
        "assumes assumed ";
    static constexpr Literal_Words Subjects = " this that it ";
    // (The Finnish participle in -van or -v\xE4n, looked for in place.)
    bool participle = false;
    for (long j = 3; j <= E.Source_Count && !participle; j += 2) {
        const std::string_view t = Trim_View(E.token(j));
        participle = t.size() > 5 && (ends_with(t, "van") || ends_with(t, "v\xE4n"));
    }
    if (!participle) return;
    std::vector<Text> words = Words_From_Slot(E, 1, closing);
    const size_t n = words.size();
    for (size_t i = 0; i + 3 < n; ++i) {
        const Text verb = LCase(words[i]);
        if (!in_list(verb, Thinking)) continue;
        const Text subject = words[i + 1];
        const bool name = capitalised(subject) && subject != "I";
        if (!name && !Lower_In_List(subject, Subjects)) continue;
        bool past = in_list(verb, " thought believed knew supposed assumed ");
        for (size_t m = 0; m < i; ++m) past = past || Lower_Case_Is(words[m], "did");
        Text form;
        size_t rest = 0;
        if (Lower_Case_Is(words[i + 2], "being")) {
            form = past ? "was" : "is";
            rest = i + 3;
        } else if (i + 4 < n && Lower_Case_Is(words[i + 2], "to") && Lower_Case_Is(words[i + 3], "be") &&
                   ends_with(words[i + 4], "ing")) {
            const Text base = Base_Of_Ing(LCase(words[i + 4]));
            if (base.empty() || base == "be") return;
            form = past ? English_Past_Of(E, base) : English_Third_Person_Of(base);
            rest = i + 5;
        } else {
            continue;
        }
        if (form.empty()) return;
        Text text;
        for (size_t m = 0; m <= i + 1; ++m) text += (text.empty() ? "" : " ") + words[m];
        text += " " + form;
        for (size_t m = rest; m < n; ++m) text += " " + words[m];
        Rebuild(E, text, closing);
        return;
    }
}

// The negation verb of the first person alone, or before a comma, is the
// answer "no" ("Tuletko?" "En.": No.; "En, olen ruotsalainen.": No, I am
// Swedish), not "I do not" with no verb after it.
void Negation_Verb_Answer(Engine& E, long closing) {
    if (E.Source_Count < 2 || closing < 2 || !stage::in_list_lower(Trim_View(E.token(1)), " en emme ")) return;
    const std::string_view after = Trim_View(E.token(2));
    if (after.empty() || (after[0] != ',' && !in_list(Text(after), " . ! "))) return;
    const Text english = LCase(Trim(E.slot(1)));
    if (english != "i do not" && english != "we do not") return;
    E.slot(1) = "No";
}

// The pronoun "I" is written with its capital; after "than", "as" or
// "like" that compare it stands as "me" ("kuin min\xE4": than me, "niin kuin
// min\xE4": like me), and a second "I" right after the first goes ("Saanko
// min\xE4?": May I?). The slots are changed where they stand.
void Pronoun_I_Written(Engine& E, long closing) {
    // (First, cheaply: a slot holds the word "i".)
    bool seen = false;
    for (long k = 1; k < closing && !seen; k += 2) {
        const Text& slot = E.slot(k);
        const size_t at = slot.find('i');
        if (at == Text::npos) continue;
        for (size_t i = at; i < slot.size() && !seen; ++i)
            seen = slot[i] == 'i' && (i == 0 || slot[i - 1] == ' ') && (i + 1 == slot.size() || slot[i + 1] == ' ');
    }
    if (!seen) return;
    struct Placed {
        long slot;
        size_t at;
    };
    // The words of the clause in order; a separator that is not a blank
    // closes a clause.
    std::vector<std::vector<Text>> slots(static_cast<size_t>(closing));
    std::vector<std::vector<Placed>> clauses(1);
    bool any = false;
    for (long k = 1; k < closing; ++k) {
        if (k % 2 == 0) {
            if (!Trim(E.slot(k)).empty()) clauses.emplace_back();
            continue;
        }
        slots[static_cast<size_t>(k)] = Split(E.slot(k), " ");
        for (size_t w = 0; w < slots[static_cast<size_t>(k)].size(); ++w) {
            const Text& word = slots[static_cast<size_t>(k)][w];
            if (word.empty()) continue;
            if (word == "i") any = true;
            clauses.back().push_back({k, w});
        }
    }
    if (!any) return;
    std::vector<bool> changed(static_cast<size_t>(closing), false);
    for (const auto& clause : clauses)
        for (size_t c = 0; c < clause.size(); ++c) {
            Text& word = slots[static_cast<size_t>(clause[c].slot)][clause[c].at];
            if (word != "i") continue;
            const Text previous = c > 0 ? slots[static_cast<size_t>(clause[c - 1].slot)][clause[c - 1].at] : Text();
            const bool last = c + 1 == clause.size();
            if (last && Lower_In_List(previous, " than as like ")) word = "me";
            else if (previous == "I") word.clear();
            else word = "I";
            changed[static_cast<size_t>(clause[c].slot)] = true;
        }
    for (long k = 1; k < closing; k += 2) {
        if (!changed[static_cast<size_t>(k)]) continue;
        Text joined;
        for (const Text& w : slots[static_cast<size_t>(k)])
            if (!w.empty()) joined += (joined.empty() ? "" : " ") + w;
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + joined;
    }
}

void Finnish_English_Sentence_End(Engine& E) {
    // The closing mark: empty slots after it (a token the tokeniser moved,
    // "Kuinka vanha talo on?") are no part of the sentence.
    long last = E.Output_Index;
    while (last > 1 && E.slot(last).empty()) --last;
    const long closing = in_list(Trim(E.slot(last)), " . ! ? ") ? last : E.Output_Index;
    Ever_Without_Negation(E, closing);
    Conditional_In_If_Clause(E, closing);
    Demonstrative_Before_Noun(E, closing);
    Clause_Rules(E, closing);
    Owner_Does_Not_Have(E, closing);
    Yet_Under_Negation(E, closing);
    Ever_Before_Verb(E, closing);
    Meal_Without_Article(E, closing);
    Postposition_After_Suffix(E, closing);
    Postposition_After_Its_Case(E, closing);
    Place_Of_Putting(E, closing);
    Possessive_Of_Subject(E, closing);
    Possessive_Before_Modifier(E, closing);
    No_Article_Before_Adverb(E, closing);
    Same_Takes_The(E, closing);
    A_Before_Few_Times(E, closing);
    A_Little_Of_Vahan(E, closing);
    Weather_Starts_With_It(E, closing);
    Time_At_Clause_End(E, closing);
    Every_Time_At_Clause_End(E, closing);
    Manner_Adverb_After_Object(E, closing);
    Which_Of_Two(E, closing);
    Clause_Comma(E, closing);
    Do_Of_Tehda(E, closing);
    Not_Never_Is_Never(E, closing);
    Verb_After_Subject_Adverb(E, closing);
    Opening_Adverb_After_Subject(E, closing);
    Allative_Indirect_Object(E, closing);
    Also_In_English_Place(E, closing);
    Adverb_Before_Plain_Verb(E, closing);
    Negation_Verb_Answer(E, closing);
    Owner_After_Than(E, closing);
    Than_After_Comparative(E, closing);
    if (Trim_View(E.slot(closing)) == "?") Coordinated_Question_Subject(E, closing);
    if (Trim_View(E.slot(closing)) == "?") Future_Question_Of_Time_Word(E, closing);
    Nor_After_Negation(E, closing);
    Wondering_Question(E, closing);
    Reported_Perfect(E, closing);
    Reported_Present(E, closing);
    Believed_Subject_Present(E, closing);
    Pronoun_I_Written(E, closing);
    // (Last: "either" on a slot would change what the article rules read.)
    if (in_list(Trim(E.slot(closing)), " . ! ")) Subject_Either(E, closing);
}

}  // namespace kv
