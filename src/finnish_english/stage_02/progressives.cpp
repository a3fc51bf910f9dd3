// Rule stage 2, seventh block: postpositions before their genitive, "'s"
// for possessors, "is" and "are" as "has" and "have" before perfects,
// person words dropped from the previous slot, progressive -ing forms and
// infinitives, genitives from the headword, "has no", translative "to be",
// a few word senses, and capitals of nouns.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 8: person words dropped from the end of the previous slot, tried in
// this order.
constexpr std::string_view Person_Words[] = {" resident", " residents", " person", " persons", " people"};

// Rules 30 and 31: "take" with a Finnish object two words on.
struct Take_Object {
    std::string_view token;
    std::string_view appended;
};
constexpr Take_Object Take_Objects[] = {
    {"vastuun", " responsibility"},
    {"kantaa", " responsibility"},
};

// The perfect auxiliary for a form of "be" (rules 3, 4 and 20).
void Be_As_Have(Engine& E, long n, const char* is_as, const char* are_as) {
    if (slot_or(E, n) == "is") DO(E.slot(n) = is_as);
    if (slot_or(E, n) == "are") DO(E.slot(n) = are_as);
}

}  // namespace

void Make_Simple_Present(Engine& E) {
    Text verb;
    if (!WHEN((verb = E.slot(E.Output_Index), true)) || verb.empty()) return;
    const long b = stage::blank_at(verb);
    const Text first = b > 0 ? Left(verb, b - 1) : verb;
    const Text rest = b > 0 ? Mid(verb, b) : Text();
    // A phrase with a form of "be" or a modal keeps it ("is located"); after
    // a modal, "to" or a subject that is not the third person singular the
    // verb stays in its base form ("Voitteko te kirjoittaa?": "Can you
    // write?").
    if (among(LCase(first), " is are am was were can will must may shall should would could might ")) return;
    Text before;
    if (E.Output_Index > 2 && !WHEN((before = E.slot(E.Output_Index - 2), true))) return;
    const size_t last_blank = before.rfind(' ');
    const Text before_last = LCase(last_blank == Text::npos ? before : before.substr(last_blank + 1));
    if (among(before_last, " i you we they can could must will would should may might shall to not ")) return;
    Text formed;
    if (first == "be") formed = "is";
    else if (first == "have") formed = "has";
    else if (first == "do" || first == "go") formed = first + "es";
    else if (Len(first) > 1 && ends_with(first, "y") && InStr("aeiou", Mid(first, Len(first) - 1, 1)) == 0)
        formed = Left(first, Len(first) - 1) + "ies";
    else if (ends_with(first, "s") || ends_with(first, "x") || ends_with(first, "z") || ends_with(first, "ch") ||
             ends_with(first, "sh"))
        formed = first + "es";
    else formed = first + "s";
    DO(E.slot(E.Output_Index) = formed + rest);
}

bool Action_Going_On(const Engine& E) {
    // A verb of a state ("asua" live, "tiet\xE4\xE4" know, "tarvita" need).
    if (in_list(E.Headword, " asua tiet\xE4\xE4 tarvita pit\xE4\xE4 rakastaa haluta uskoa tuntea ymm\xE4rt\xE4\xE4 muistaa "
                            "omistaa maksaa sijaita kuulua riippua tarkoittaa sis\xE4lt\xE4\xE4 vihata toivoa luulla osata "
                            "merkit\xE4 tyk\xE4t\xE4 inhota koostua n\xE4ytt\xE4\xE4 tuntua kuulostaa k\xE4ytt\xE4yty\xE4 haista "
                            "sattua maistua pel\xE4t\xE4 v\xE4litt\xE4\xE4 kuulla n\xE4hd\xE4 ep\xE4ill\xE4 ansaita vaikuttaa "
                            "muistuttaa sopia riitt\xE4\xE4 kest\xE4\xE4 olettaa harrastaa "))
        return false;
    // The same by the English verb, whatever form of the Finnish verb the
    // look-up found it under ("haluaa" under its stem "halua": "wants").
    {
        const std::string_view english = slot_or(E, E.Output_Index);
        const size_t blank = english.find(' ');
        if (in_list(english.substr(0, blank), " want need know like love hate prefer believe understand remember own "
                                               "belong mean fear seem contain cost depend deserve resemble suit wish "
                                               "hope suppose doubt matter consist include exist weigh "))
            return false;
        // A passive or a state of "be" after a singular subject
        // ("valmistetaan": "is made", not "is being made").
        if (begins_with(english, "be ") && E.Previous_Plural_Flag == 0) return false;
    }
    // A verb with "mielell\xE4\xE4n" or another of its persons after it says
    // what the person likes to do, no action going on ("lukee mielell\xE4\xE4n":
    // likes to read).
    for (long i = E.Source_Index + 2; i <= E.Source_Count && i <= E.Source_Index + 6; i += 2) {
        const std::string_view t = tok_or(E, i);
        if (t.size() >= 9 && (t[0] == 'm' || t[0] == 'M') && in_list(LCase(Text(t)), " mielell\xE4ni mielell\xE4si "
                                                                                      "mielell\xE4\xE4n mielell\xE4mme mielell\xE4nne "))
            return false;
    }
    // A verb with "hyvin", "huonosti" or "sujuvasti" after it (and its
    // object) says how well one does it, a skill ("puhuu hyvin": speaks
    // well, "laulaa huonosti": sings badly).
    for (long i = E.Source_Index + 2; i <= E.Source_Count && i <= E.Source_Index + 6; i += 2) {
        const std::string_view t = tok_or(E, i);
        if (t.size() >= 5 && in_list(LCase(Text(t)), " hyvin huonosti sujuvasti ")) return false;
    }
    // A verb of saying or thinking before the clause it reports ("sanoo,
    // ett\xE4": "says that").
    for (long i = E.Source_Index + 1; i <= E.Source_Count && i <= E.Source_Index + 3; ++i) {
        const std::string_view t = tok_or(E, i);
        if (t == "ett\xE4" || t == "ettei") return false;
        if (t != " " && t != ", ") break;
    }
    // A clause that a conjunction opens ("ett\xE4 h\xE4n tulee": that he will
    // come, "ennen kuin h\xE4n tekee": before he does), the words back to the
    // last comma.
    for (long i = E.Source_Index - 1; i >= 1 && E.Headword != "saattaa"; --i) {
        const Text t = LCase(Text(tok_or(E, i)));
        if (shared::contains(t, ",")) break;
        if (in_list(t, " ett\xE4 kun jos koska kunnes jotta ettei jollei vaikka kuin "))
            return false;
    }
    // Speaking a language ("puhuu ranskaa": speaks French).
    if (E.Headword == "puhua")
        for (long i = E.Source_Index + 1; i <= E.Source_Count && i <= E.Source_Index + 4; ++i)
            if (in_list(LCase(Text(tok_or(E, i))), " suomea englantia ruotsia ranskaa saksaa espanjaa ven\xE4j\xE4\xE4 "
                                                   "japania kiinaa italiaa portugalia viroa "))
                return false;
    // A habit: "aina", "usein", "joskus", "yleens\xE4", "joka p\xE4iv\xE4".
    for (long i = 1; i <= E.Source_Count; ++i) {
        const Text t = LCase(Text(tok_or(E, i)));
        if (in_list(t, " aina usein joskus yleens\xE4 harvoin tavallisesti arkisin koskaan joka jokainen ikin\xE4 "
                       "nyky\xE4\xE4n kahdesti kolmesti vuodessa kuukaudessa viikossa p\xE4iv\xE4ss\xE4 "))
            return false;
        // A time on the clock, of a timetable ("alkaa kello yhdeks\xE4n",
        // "sulkeutuu seitsem\xE4lt\xE4": "begins at nine", "closes at seven").
        if (t == "kello") return false;
        for (const auto& hour : Hour_Ablatives)
            if (t == hour[0]) return false;
    }
    return true;
}

// Rules 1 to 20.
Flow Stage_2::Auxiliaries_And_Progressives() {
    const bool genitive = flag_or(E, k) > 0;

    // Rule 1: a postposition before its genitive after noun, verb, noun.
    if (k > 6 && stage::tail_is(E, "010301") && E.Word_Class == 81 && mark_or(E, k - 2) == "g1") {
        DO(E.slot(k - 2) = S(k) + " the " + S(k - 2));
        k -= 2;
        DO(E.set_code_at(k - 4, "88"));
        return Flow::Finished;
    }
    // Rule 2.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 && !E.Pending_Word.empty() && mark_or(E, k - 2) == "g1") {
        DO(E.slot(k - 2) += "'s");
        E.Word_Class = 1;
    }
    // Rules 3 and 4: "is" and "are" before perfects and past participles.
    if (k > 4 && stage::tail_is(E, "9588") && E.Word_Class == 3 && E.Verb_Form_Code == 2) Be_As_Have(E, k - 4, "has", "have");
    if (k > 2 && stage::tail_is(E, "95") && E.Word_Class == 3 && E.Verb_Form_Code == 3)
        Be_As_Have(E, k - 2, "has been", "have been");
    // Rules 5 and 6.
    if (k > 2 && E.Word_Class < 3 && E.Headword == tok_or(E, s) && S(k - 2) == "them") DO(E.slot(k - 2) = "their");
    if (k > 2 && genitive && S(k - 2) == "to be") DO(E.slot(k - 2).clear());
    // Rule 7: "tapaa" as the verb "meet".
    if (k > 2 && S(k) == "way" && tok_or(E, s) == "tapaa" && S(k - 1) != " ") {
        DO(E.slot(k) = "meet");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 8: a person word dropped from the previous slot.
    if (k > 2 && E.Word_Class < 3) {
        // A view: the rule writes no token.
        const std::string_view before = tok_or(E, s - 2);
        if (WHEN(!among(Left(before, 3), " ihm hen asu ")))
            // Every person word begins with a blank: a slot without one
            // ends in none of them.
            if (has_blank(S(k - 2)))
                for (std::string_view person : Person_Words)
                    if (ends_with(S(k - 2), person)) DO(E.slot(k - 2) = Left(S(k - 2), Len(S(k - 2)) - Len(person)));
        if (ends_with(before, "lainen")) DO(E.set_code_at(k - 2, "05"));
    }
    // Rule 9.
    if (S(k) == "is expected") return finish(E, "03", "pp");
    // Rule 10: "from year" and its number.
    if (S(k) == "from year" && Val(tok_or(E, s + 2)) > 0) {
        DO(E.slot(k) += " " + Text(tok_or(E, s + 2)));
        s += 2;
    }
    // Rule 11: "he" for a female possessor.
    if (begins_with(S(k), "he ") && E.Possessor_Pronoun == "her") DO(E.slot(k) = "she " + Mid(S(k), 4));
    // Rules 12 and 13: genitive modifiers.
    if (genitive && S(k) == "hundreds of") {
        E.Word_Class = 5;
        DO(E.flag(k) = 1);
    }
    if (k > 2 && E.Word_Class == 5 && flag_or(E, k) > 0) return finish(E, "05", "g1");
    // Rule 14: words before a genitive.
    if (k > 2 && flag_or(E, k) > 0) {
        if (S(k - 2) == "almost") DO(E.set_mark_at(k - 2, "g1"));
        if (S(k - 2) == "way") DO(E.slot(k - 2) = "meets");
    }
    // Rule 15: the genitive from the headword.
    // (The written form is the headword and "n" or "in", compared in place.)
    if (E.Word_Class < 3 && E.Pending_Word.empty() && begins_with(written, E.Headword) &&
        ((written.size() == E.Headword.size() + 1 && written.back() == 'n') ||
         (written.size() == E.Headword.size() + 2 && ends_with(written, "in"))))
        DO(E.flag(k) = 1);
    // Rule 16: a verb with a doubled-vowel ending, the Finnish present: the
    // English simple present for a state or a habit ("asuu": "lives",
    // "opiskelee aina": "always studies"), the progressive for an action going
    // on ("lukee kirjaa": "is reading a book").
    // (A plural imperative keeps the plain verb: "Lapset, kuunnelkaa!")
    if (E.Word_Class == 3 && E.Verb_Form_Code == 0 && Plural_Imperative(E)) return finish(E, "03");
    if (E.Word_Class == 3 && ends_in_list(written, 2, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ") && !Action_Going_On(E)) {
        if (E.Previous_Plural_Flag == 0) Make_Simple_Present(E);
        return finish(E, "03");
    }
    if (E.Word_Class == 3 && ends_in_list(written, 2, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ")) {
        // (After a subject pronoun of the first or second person, its own
        // form of "be": "Min\xE4 pid\xE4n lomaa" I am taking a holiday.)
        const Text subject = k > 2 ? LCase(slot_or(E, k - 2)) : Text();
        const char* auxiliary = subject == "i"                                             ? "am "
                                : E.Previous_Plural_Flag > 0 || in_list(subject, " you we ") ? "are "
                                                                                            : "is ";
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(k) = auxiliary + S(k));
        return finish(E, "03");
    }
    // Rule 17: the infinitive after a pending "to".
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && !stage::tail_is(E, "88") &&
        E.Previous_Pending_Word == "to") {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 18: a base-form verb after punctuation as a progressive.
    if (k > 2 && E.Word_Class == 3 && E.Headword == written && tok_or(E, s - 1) != " ") {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(k) = "is " + S(k));
        return finish(E, "03");
    }
    // Rule 19.
    if (k > 2 && E.Previous_Pending_Word == "at" && E.Pending_Word == "in") DO(E.set_code_at(k - 2, "88"));
    // Rule 20: a perfect verb as the third word.
    if (k > 2 && E.Class_Codes == "0195" && E.Word_Class == 3 && E.Verb_Form_Code == 2 && flag_or(E, k) == 0 &&
        E.Pending_Word.empty()) {
        Be_As_Have(E, k - 2, "has", "have");
        Make_English_Verb_Form(E);
        E.Class_Codes += "03";
        DO(E.set_mark_at(k, "pp"));
        DO(E.set_code_at(k - 2, "88"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 21 to 38.
Flow Stage_2::Genitives_Senses_Capitals() {
    // Rule 21: "with" and "ei" as "has no" (the post-editing makes " nox "
    // " no ").
    if (begins_with(S(k), "with ") && E.Word_Class == 9 && tok_or(E, s + 2) == "ei" && tok_or(E, s + 4) != "ole") {
        Degree_Rules(E);
        if (word_done(E)) return Flow::Finished;
        DO(E.slot(k) += " has nox");
        s += 2;
        return finish(E, "88");
    }
    // Rule 22: a genitive noun joined before a capitalised genitive.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && not_upper_first(tok_or(E, s)) &&
        capitalised(tok_or(E, s + 2)) && ends_with(tok_or(E, s + 2), "n")) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 23: a translative "to be" after a "to" slot.
    if (k > 2 && begins_with(S(k), "to be ") && ends_with(written, "n") && begins_with(S(k - 2), "to ")) {
        DO(E.slot(k) = Mid(S(k), 7));
        return finish(E, "05", "g1");
    }
    // Rule 24: a translative "to be" in front of a genitive. The word goes
    // on without a code; a "to be" that the modifier rules took into the
    // pending word now stands before the genitive.
    if (k > 2 && stage::tail_is(E, "01") && begins_with(S(k), "to be ") && ends_with(written, "ksi") &&
        mark_or(E, k - 2) == "g1") {
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (left_by_flag(E) || word_done(E)) return Flow::Finished;
        DO(E.slot(k - 2) = "to be " + S(k - 2));
        if (E.Pending_Word == "to be") E.Pending_Word.clear();
    }
    // Rules 25 to 27: word senses.
    if (stage::tail_is(E, "01") && S(k) == "bit" && tok_or(E, s) == "palaa") {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
        DO(E.slot(k) = "burn");
    }
    if (E.Previous_Word_Class < 3 && S(k) == "company" && tok_or(E, s) == "seuraa" && E.Previous_Plural_Flag == 0) {
        DO(E.slot(k) = "follow");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (S(k) == "smash" && written == "Hamas") DO(E.slot(k) = "Hamas");
    // Rule 28: "is" two words back before a perfect.
    if (k > 4 && E.Word_Class == 3 && E.Verb_Form_Code > 1 && ends_with(S(k - 4), " is"))
        DO(E.slot(k - 4) = Left(S(k - 4), Len(S(k - 4)) - 3) + " has");
    // Rule 29: a "to have" slot neutralised.
    if (k > 2 && E.Word_Class < 3 && flag_or(E, k) == 0 && E.Pending_Word.empty() && begins_with(S(k - 2), "to have ")) {
        DO(E.set_code_at(k - 2, "88"));
        DO(E.set_mark_at(k - 2, "  "));
    }
    // Rules 30 and 31: "take" with "vastuun" or "kantaa".
    // The rows tried only for a slot that is "take", as each of them asks.
    if (S(k) == "take")
        for (const Take_Object& row : Take_Objects)
            if (S(k) == "take" && tok_or(E, s + 4) == row.token) {
                DO(E.slot(k) += row.appended);
                DO(E.token(s + 4).clear());
            }
    // Rules 32 and 33.
    if (k == 1 && S(k) == "sea") DO(E.slot(k) = "meri");
    if (tok_or(E, s) == "me" && S(k) == "me") DO(E.slot(k) = "minun");
    // Rule 34: a capitalised noun.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && capitalised(written)) DO(E.slot(k) = shared::capitalise(S(k)));
    // Rule 35: "clock" before a time (the last word has none after it).
    if (S(k) == "clock") {
        const Text next(tok_or(E, s + 2));
        if (WHEN(!next.empty() && InStr("0123456789", Left(next, 1)) > 0)) DO(E.slot(k) = "at");
    }
    // Rule 36.
    if (k > 4 && E.Word_Class == 3 && E.Verb_Form_Code > 1 && ends_with(S(k - 4), " are"))
        DO(E.slot(k - 4) = Left(S(k - 4), Len(S(k - 4)) - 4) + " have");
    // Rule 37: "the" before a first noun followed by a number.
    if (k == 1) {
        const Text next(tok_or(E, s + 2));
        if (WHEN(E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 && E.Plural_Flag == 0 &&
                 not_upper_first(next) && Val(next) != 0 && !Same_Lower_Case(Left(S(k), 1), Left(tok_or(E, s), 1))))
            DO(E.slot(k) = "the " + S(k));
    }
    // Rule 38: "has got" with "kiinni" two words on.
    if (S(k) == "has got" && tok_or(E, s + 4) == "kiinni") {
        DO(E.slot(k) = "has caught");
        DO(E.token(s + 4).clear());
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Auxiliaries_Progressives() {
    if (Auxiliaries_And_Progressives() == Flow::Finished) return Flow::Finished;
    return Genitives_Senses_Capitals();
}

}  // namespace kv
