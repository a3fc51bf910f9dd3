// The English "it" that stands for no thing: the weather, the time of day,
// the day and an opinion of an infinitive or a clause. Finnish says these
// with no subject ("On kylm\xE4", "Kello on viisi", "On outoa, ett\xE4 ...").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The adjectives of the weather and the time of day, which the Finnish says
// in the nominative ("On kylm\xE4", "On jo my\xF6h\xE4").
constexpr Literal_Words Dummy_It_Weather_Plain =
    " kylm\xE4 kuuma l\xE4mmin viile\xE4 kolea pime\xE4 valoisa my\xF6h\xE4 kostea helle ";
// Those of the weather that the Finnish says in the partitive ("On
// sumuista", "On tuulista").
constexpr Literal_Words Dummy_It_Weather_Partitive =
    " sumuinen tuulinen aurinkoinen pilvinen sateinen myrskyinen luminen liukas helteinen ";
// The words of degree that may stand between the copula and the adjective.
constexpr Literal_Words Dummy_It_Degree =
    " hyvin liian melko todella niin aika tosi eritt\xE4in kovin jo viel\xE4 aivan ";
// The adverbs of time and place after the weather, which the Finnish puts
// first ("T\xE4n\xE4\xE4n on kylm\xE4", "Ulkona on pime\xE4").
constexpr Literal_Words Dummy_It_Setting =
    " t\xE4n\xE4\xE4n eilen huomenna ulkona sis\xE4ll\xE4 t\xE4\xE4ll\xE4 siell\xE4 nyt ";
// The days of the week ("T\xE4n\xE4\xE4n on maanantai").
// The verbs of the weather ("sataa lunta" of "snow" too).
constexpr Literal_Words Dummy_It_Weather_Verbs = " sataa tuulla ukkostaa salamoida tihkua pyrytt\xE4\xE4 ";
// The English words of a time to come, after which a prediction needs no
// "kohta" (soon).
constexpr Literal_Words Dummy_It_Future_Words =
    " tomorrow tonight today soon later morning evening afternoon week weekend month year next ";
// The word of the rule, looked for in the source first.
constexpr Literal_Words Dummy_It_Word = " it ";
constexpr Literal_Words Dummy_It_Days =
    " maanantai tiistai keskiviikko torstai perjantai lauantai sunnuntai ";

// The word that opens the clause at slot s: with a capital at the sentence's
// start.
Text Dummy_It_Opening(long s, const Text& word) {
    return s > 1 || word.empty() ? word : UCase(Left(word, 1)) + Mid(word, 2);
}

// The partitive of the adjective in slot q; empty when it cannot be built.
Text Dummy_It_Partitive(Engine& E, long q) {
    Text adjective;
    DO(adjective = LCase(E.slot(q)));
    if (adjective == "my\xF6h\xE4") return adjective;
    if (adjective == "aikaisin") return "aikaista";
    if (Takes_No_Endings(adjective) || InStr(adjective, " ") > 0) return Text();
    build(E, Nominal_Word, q);
    Text partitive;
    DO(partitive = E.Case_Form_Table[7].empty() ? Text() : form(E, q, 7));
    return partitive;
}


bool Dummy_It_Clause(Engine& E, long s);

// No word stands in the slots from `from` on (the slots that the rules have
// emptied or moved to the end).
bool Dummy_It_Rest_Empty(Engine& E, long from) {
    const long end = pass_end(E);
    for (long q = from; q <= end; ++q)
        if (!WHEN(Trim(E.slot(q)).empty())) return false;
    return true;
}

// "it is going to" and a verb of the weather, or "be" and an adjective of
// the weather: a prediction, which Finnish says in the present, with "kohta"
// when no other word tells when ("Kohta sataa", "Huomenna sataa lunta",
// "Kohta on kylm\xE4"); the "aikoa" of intention is a person's.
bool Dummy_It_Going_To(Engine& E, long s) {
    if (!WHEN(all(E.code_at(s + 2) == "03", lower_in(E, s + 2, " aikoa "), E.mark_at(s + 2) != "pt", E.slot(s + 3) == " ",
                  lower_in(E, s + 4, " to "), E.slot(s + 5) == " ", E.code_at(s + 6) == "03")))
        return false;
    const bool when = Source_Word_In(E, Dummy_It_Future_Words);
    const long verb = s + 6;
    Text first;
    DO(first = LCase(Left(E.slot(verb), InStr(E.slot(verb) + " ", " ") - 1)));
    if (in_list(first, Dummy_It_Weather_Verbs)) {
        E.Slot_Tail.clear();
        split_first_blank(E, verb);
        take_third_person(E, verb);
        E.Slot_Tail.clear();
        DO(E.set_code_at(verb, "88"));
        remove_slot(E, s + 4);
        remove_slot(E, s + 2);
        if (when) {
            remove_slot(E, s);
        } else {
            DO(E.slot(s) = Dummy_It_Opening(s, "kohta"));
            DO(E.set_code_at(s, "xx"));
        }
        return true;
    }
    if (first != "olla" || !WHEN(all(E.code_at(verb + 2) == "05", E.slot(verb + 1) == " "))) return false;
    Text adjective;
    DO(adjective = LCase(E.slot(verb + 2)));
    if (!in_list(adjective, Dummy_It_Weather_Plain) && !in_list(adjective, Dummy_It_Weather_Partitive)) {
        // Of a thing or an event: "siit\xE4 tulee" and the adjective in the
        // partitive, which ends the clause ("Siit\xE4 tulee hauskaa").
        if (!Dummy_It_Rest_Empty(E, verb + 4)) return false;
        const Text partitive = Dummy_It_Partitive(E, verb + 2);
        if (partitive.empty()) return false;
        DO(E.slot(verb + 2) = partitive);
        DO(E.set_code_at(verb + 2, "88"));
        DO(E.slot(s) = Dummy_It_Opening(s, "siit\xE4"));
        DO(E.set_code_at(s, "xx"));
        DO(E.slot(s + 2) = "tulee");
        DO(E.set_code_at(s + 2, "xx"));
        DO(E.set_mark_at(s + 2, "  "));
        remove_slot(E, verb);
        remove_slot(E, s + 4);
        return true;
    }
    // ("be" is "on", and the rule of the weather gives the clause its form.)
    DO(E.slot(s + 2) = "on");
    DO(E.set_code_at(s + 2, "95"));
    DO(E.set_mark_at(s + 2, "  "));
    remove_slot(E, verb);
    remove_slot(E, s + 4);
    if (!Dummy_It_Clause(E, s)) return false;
    if (!when) DO(if (LCase(E.slot(s)) == "on") E.slot(s) = Dummy_It_Opening(s, "kohta on"));
    return true;
}

bool Dummy_It_Clause(Engine& E, long s) {
    if (LCase(E.token(s)) != "it") return false;
    if (!WHEN(all(E.code_at(s) == "29", lower_in(E, s, " se "), E.slot(s + 1) == " ", E.slot(s + 3) == " "))) return false;
    if (Dummy_It_Going_To(E, s)) return true;
    const bool copula = WHEN(all(E.code_at(s + 2) == "95", lower_in(E, s + 2, " is was on oli ")));
    const bool negated = !copula && WHEN(all(E.code_at(s + 2) == "88", lower_in(E, s + 2, " ei ole ei ollut ")));
    if (!copula && !negated) return false;
    const long end = pass_end(E);
    const bool past = WHEN(lower_in(E, s + 2, " was oli ei ollut "));
    Text verb;
    if (negated) DO(verb = LCase(E.slot(s + 2)));
    else verb = past ? "oli" : "on";
    // (The words after the copula: a word of degree, the adjective and what
    // follows it.)
    long adjective = s + 4;
    if (WHEN(all(lower_in(E, s + 4, Dummy_It_Degree), E.slot(s + 5) == " "))) adjective = s + 6;
    const long next = adjective + 2;
    // (The clause ends with the adjective at the sentence's end or at a
    // comma: "On my\xF6h\xE4, l\xE4hdet\xE4\xE4n".)
    const bool last = next > end || WHEN(Trim(E.slot(next - 1)) == ",") || Dummy_It_Rest_Empty(E, next);
    // The clock and the day.
    if (adjective == s + 4 && WHEN(all(Left(LCase(E.slot(s + 4)), 6) == "kello ", E.mark_at(s + 4) == "Nu"))) {
        DO(E.slot(s) = Dummy_It_Opening(s, "kello"));
        DO(E.set_code_at(s, "xx"));
        DO(E.slot(s + 2) = verb);
        DO(E.set_code_at(s + 2, "xx"));
        DO(E.slot(s + 4) = Mid(E.slot(s + 4), 7));
        DO(E.set_code_at(s + 4, "88"));
        return true;
    }
    if (adjective == s + 4 && copula && WHEN(all(E.code_at(s + 4) == "01", lower_in(E, s + 4, Dummy_It_Days), E.slot(s + 5) == " ",
                                              lower_in(E, s + 6, " t\xE4n\xE4\xE4n huomenna eilen "), next + 2 > end))) {
        DO(E.slot(s) = Dummy_It_Opening(s, LCase(E.slot(s + 6))));
        DO(E.set_code_at(s, "xx"));
        DO(E.slot(s + 2) = verb);
        DO(E.set_code_at(s + 2, "xx"));
        DO(E.slot(s + 4) = LCase(E.slot(s + 4)));
        DO(E.set_code_at(s + 4, "88"));
        absorb(E, s + 6);
        return true;
    }
    if (!WHEN(E.code_at(adjective) == "05")) return false;
    const bool infinitive = !last && WHEN(all(E.slot(next - 1) == " ", lower_in(E, next, " to "), E.code_at(next + 2) == "03"));
    const bool clause = !last && WHEN(all(lower_in(E, next, " ett\xE4 "), E.code_at(next) == "88"));
    // (An opinion of an infinitive without a word of degree is the rule
    // before this one's.)
    if (infinitive || clause) {
        if (negated) return false;
        const Text partitive = Dummy_It_Partitive(E, adjective);
        if (partitive.empty()) return false;
        DO(E.slot(adjective) = partitive);
        DO(E.set_code_at(adjective, "88"));
        DO(E.slot(s) = Dummy_It_Opening(s, verb));
        DO(E.set_code_at(s, "xx"));
        absorb(E, s + 2);
        if (infinitive) absorb(E, next);
        return true;
    }
    // The weather: the sentence ends with the adjective or with one adverb of
    // time or place after it.
    const bool setting = !last && (next + 2 > end || Dummy_It_Rest_Empty(E, next + 2)) &&
                         WHEN(all(E.slot(next - 1) == " ", lower_in(E, next, Dummy_It_Setting)));
    if (!last && !setting) return false;
    Text word;
    DO(word = LCase(E.slot(adjective)));
    const bool plain = in_list(word, Dummy_It_Weather_Plain);
    if (!plain && !in_list(word, Dummy_It_Weather_Partitive)) return false;
    // (Negated, the adjective is in the partitive: "Ei ole kylm\xE4\xE4".)
    if (!plain || negated) {
        const Text partitive = Dummy_It_Partitive(E, adjective);
        if (partitive.empty()) return false;
        DO(E.slot(adjective) = partitive);
    }
    DO(E.set_code_at(adjective, "88"));
    // (Negated, "very" is "kovin": "Ei ollut kovin kylm\xE4\xE4".)
    if (negated && adjective == s + 6) DO(if (lower_in(E, s + 4, " hyvin ")) E.slot(s + 4) = "kovin");
    if (setting) {
        DO(E.slot(s) = Dummy_It_Opening(s, LCase(E.slot(next))));
        DO(E.set_code_at(s, "xx"));
        DO(E.slot(s + 2) = verb);
        DO(E.set_code_at(s + 2, "xx"));
        absorb(E, next);
        return true;
    }
    DO(E.slot(s) = Dummy_It_Opening(s, verb));
    DO(E.set_code_at(s, "xx"));
    absorb(E, s + 2);
    return true;
}

}  // namespace

void Dummy_It_Rule(Engine& E) {
    // Rule 77b. "it is" (was, isn't, wasn't) of no thing opens the sentence
    // or a clause after a comma or a conjunction, with no subject in
    // Finnish:
    // - a word of degree and an adjective before "to" and a verb, or an
    //   adjective before "that": the adjective in the partitive ("On liian
    //   aikaista l\xE4hte\xE4", "On outoa, ett\xE4 h\xE4n l\xE4hti");
    // - the weather and the time of day: the adjective in the nominative, or
    //   in the partitive for those in -inen, an adverb of time or place
    //   after it first ("On kylm\xE4", "T\xE4n\xE4\xE4n on sumuista", "Ulkona
    //   ei ole pime\xE4\xE4");
    // - the clock and the day: "Kello on viisi", "T\xE4n\xE4\xE4n on sunnuntai".
    if (!Source_Word_In(E, Dummy_It_Word)) return;
    const long end = pass_end(E);
    for (long s = 1; s + 4 <= end; s += 2) {
        if (s > 1 && !WHEN(any(InStr(E.slot(s - 1), ",") > 0,
                               all(s > 3, lower_in(E, s - 2, " ja mutta kun koska jos vaikka ett\xE4 "), InStr(E.slot(s - 3), ",") > 0))))
            continue;
        Dummy_It_Clause(E, s);
    }
}

}  // namespace kv::sentence_pass
