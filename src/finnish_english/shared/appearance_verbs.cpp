// Verbs of appearance: "show", "impact", "affect" and "feel" with an
// ablative or participle complement become "look", "seem" and "appear".
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

struct Verb_Row {
    const char* verb;
    const char* replaced;  // nullptr: the verb stays
};

constexpr Verb_Row Appearance_Verbs[] = {
    {"feel", nullptr},           {"felt", nullptr},          {"show", "look"},
    {"shows", "looks"},          {"showed", "looked"},       {"is showing", "is looking"},
    {"impact", "appear"},        {"impacts", "appears"},     {"impacted", "appeared"},
};

// The verbs of appearance and the senses as the look-up gives them, each
// with the verb it is before an ablative complement ("n\xE4ytt\xE4\xE4
// v\xE4syneelt\xE4": looks tired, "vaikuttaa iloiselta": seems happy,
// "maistuu hyv\xE4lt\xE4": tastes good), in its plain, third person, past and
// -ing forms. These verbs are of state: before the complement their English is
// never in the progressive.
struct Sense_Verb {
    const char* forms[4];
    const char* becomes[4];
};
constexpr Sense_Verb Sense_Verbs[] = {
    {{"look", "looks", "looked", "looking"}, {"look", "looks", "looked", "looking"}},
    {{"show", "shows", "showed", "showing"}, {"look", "looks", "looked", "looking"}},
    {{"sound", "sounds", "sounded", "sounding"}, {"sound", "sounds", "sounded", "sounding"}},
    {{"taste", "tastes", "tasted", "tasting"}, {"taste", "tastes", "tasted", "tasting"}},
    {{"smell", "smells", "smelled", "smelling"}, {"smell", "smells", "smelled", "smelling"}},
    {{"feel", "feels", "felt", "feeling"}, {"feel", "feels", "felt", "feeling"}},
    {{"affect", "affects", "affected", "affecting"}, {"seem", "seems", "seemed", "seeming"}},
    {{"impact", "impacts", "impacted", "impacting"}, {"appear", "appears", "appeared", "appearing"}},
};

// The subjects before which an infinitive "to" that the look-up gave the
// verb is its third person ("T\xE4m\xE4 kuulostaa hyv\xE4lt\xE4": this sounds good).
constexpr Literal_Words Third_Person_Subjects = " this that it he she ";

// The verb of appearance in slot `verb` made the one its ablative complement
// asks for: the last word of the slot a form of a sense verb; a progressive
// "is", "are", "was" or "were" before it made the simple tense, an infinitive
// "to" after a singular subject the third person. False when the slot holds
// no such verb.
bool Make_Sense_Verb(Engine& E, long at) {
    Text& verb = E.slot(at);
    const long blank = InStrRev(verb, " ");
    const Text head = blank > 0 ? Left(verb, blank - 1) : Text();
    const Text last = blank > 0 ? Mid(verb, blank + 1) : verb;
    for (const Sense_Verb& row : Sense_Verbs) {
        int form = -1;
        for (int k = 0; k < 4 && form < 0; ++k)
            if (last == row.forms[k]) form = k;
        if (form < 0) continue;
        const long cut = InStrRev(head, " ");
        const Text before = cut > 0 ? Mid(head, cut + 1) : head;
        const Text rest = cut > 0 ? Left(head, cut - 1) : Text();
        Text made;
        if (form == 3) {
            // (Rule 8's own row: "is showing" stays a progressive.)
            if (head == "is" && last == "showing") return false;
            const int simple = before == "is" ? 1 : before == "are" || before == "am" ? 0
                               : before == "was" || before == "were" ? 2 : -1;
            if (simple < 0) return false;
            made = rest.empty() ? Text(row.becomes[simple]) : rest + " " + row.becomes[simple];
        } else if (form == 0 && head == "to") {
            // (After any other word the infinitive stays: "haluan n\xE4ytt\xE4\xE4
            // hyv\xE4lt\xE4": i want to look good.)
            const bool subject = at > 2 && in_list(LCase(E.slot(at - 2)), Third_Person_Subjects);
            made = subject ? Text(row.becomes[1]) : "to " + Text(row.becomes[0]);
        } else if (form == 2 && (head == "is not" || head == "are not" || ends_with(head, " is not") ||
                                 ends_with(head, " are not"))) {
            // A negated verb the negation made a participle ("se ei n\xE4yt\xE4
            // hyv\xE4lt\xE4": it does not look good).
            const bool third = ends_with(head, "is not");
            const Text subject = Left(head, Len(head) - (third ? 6 : 7));
            made = subject + (third ? "does not " : "do not ") + row.becomes[0];
        } else {
            made = head.empty() ? Text(row.becomes[form]) : head + " " + row.becomes[form];
        }
        verb = made;
        return true;
    }
    return false;
}

// A participle in -nut or -nyt, as the ablative "-neelt\xE4" of an appearance
// verb's complement, that the look-up gave as a verb of becoming ("get
// tired", "be disappointed"): the state it names ("n\xE4ytt\xE4\xE4
// v\xE4syneelt\xE4": looks tired).
// The plural "-neilt\xE4" is the same state ("n\xE4ytt\xE4v\xE4t
// v\xE4syneilt\xE4": look tired), and a look-up may give the verb that causes
// it ("make tired").
Text Participle_State(std::string_view source, const Text& slot) {
    if (!ends_in_list(source, 6, " neelta neelt\xE4 neilta neilt\xE4 ")) return slot;
    for (const char* lead : {"get ", "be ", "become ", "make "})
        if (begins_with(slot, lead) && !shared::contains(Mid(slot, Len(Text(lead)) + 1), " "))
            return Mid(slot, Len(Text(lead)) + 1);
    return slot;
}

// The slot is a subject pronoun and a form of a sense verb ("he felt", "do
// you look").
bool Subject_And_Sense_Verb(const Text& text) {
    // (A -ko question may hold "do" before it, "do I look", or a blank, " I
    // look".)
    Text slot = Trim(text);
    const Text opening = LCase(shared::first_word(slot));
    if (in_list(opening, " do does did ")) slot = Mid(slot, Len(opening) + 2);
    const long blank = InStr(slot, " ");
    if (blank == 0 || !in_list(LCase(Left(slot, blank - 1)), " i you he she it we they ")) return false;
    const Text last = Mid(slot, blank + 1);
    for (const Sense_Verb& row : Sense_Verbs)
        for (const char* form : row.forms)
            if (last == form) return true;
    return false;
}

// The subjects of a -ko question between "do" and the verb.
constexpr Literal_Words Question_Subjects = " i you he she it we they this that ";

// The degree words that may stand between a verb of appearance and its
// complement.
constexpr Literal_Words Degree_Words = " very really quite so too slightly rather somewhat a bit a little ";

// The Finnish degree words before an adjective, with their English there
// ("hyvin" very, not "well"; "v\xE4h\xE4n" a little, not "little"): the
// look-up's own sense is that of a word standing alone.
constexpr const char* Finnish_Degree_Words[][2] = {
    {"kovin", "very"},     {"hyvin", "very"},      {"eritt\xE4in", "very"}, {"todella", "really"},
    {"tosi", "really"},    {"niin", "so"},         {"liian", "too"},        {"v\xE4h\xE4n", "a little"},
    {"hieman", "slightly"}, {"hiukan", "a bit"},   {"aika", "quite"},       {"melko", "rather"},
    {"varsin", "quite"},   {"aivan", "quite"},     {"ihan", "quite"},       {"jotenkin", "somehow"},
};

// The English of a Finnish degree word; "" for another word.
Text Degree_English(std::string_view finnish) {
    const Text word = LCase(Text(finnish));
    for (const auto& row : Finnish_Degree_Words)
        if (word == row[0]) return row[1];
    return Text();
}

// The complement `s` of source word `source` made the state its participle
// names; the state is an adjective then, that no later rule makes a participle.
void Name_State(Engine& E, std::string_view source, Text& s) {
    const Text state = Participle_State(source, s);
    if (state == s) return;
    s = state;
    E.Word_Class = 5;
    E.Verb_Form_Code = 0;
}

// The verb of appearance in slot `at` and its ablative complement `s` (source
// word `source`, the next source word `next`): the verb made, the "from"
// gone; a noun is what the thing looks like ("n\xE4ytt\xE4\xE4 luurangolta":
// looks like a skeleton). An adjective before an ablative noun is left to
// the rules of the noun phrase.
// After a degree word (`degree`) the complement is an adjective whatever
// sense the look-up gave it ("todella hassulta": really funny).
// True when the verb took the complement.
bool Take_Complement(Engine& E, long at, std::string_view source, std::string_view next, Text& s, bool degree) {
    if (E.Word_Class == 5 && ends_in_list(next, 3, " lta lt\xE4 ")) return false;
    if (!Make_Sense_Verb(E, at)) return false;
    E.Pending_Word.clear();
    if (E.Word_Class < 3 && !degree) {
        DO(E.slot(at) += " like");
        return true;
    }
    Name_State(E, source, s);
    return true;
}


// Verbs of saying, thinking, knowing and the senses whose complement is a
// participle clause ("sanoi olevansa": said he was, "luulin sinun olevan":
// I thought you were, "kuulin h\xE4nen laulavan": I heard him singing), as
// the look-up gives them, each with the verb the clause asks for ("forbid"
// is "kielt\xE4\xE4" read as a ban, "deny" before a clause) and whether the
// verb is of the senses (its clause's subject an object, its verb the -ing
// form) and past.
struct Clause_Verb {
    const char* form;
    const char* becomes;  // nullptr: the verb stays
    bool past;
    bool senses;
};
constexpr Clause_Verb Clause_Verbs[] = {
    {"said", nullptr, true, false},      {"say", nullptr, false, false},       {"says", nullptr, false, false},
    {"told", "said", true, false},       {"tell", "say", false, false},        {"tells", "says", false, false},
    {"thought", nullptr, true, false},   {"think", nullptr, false, false},     {"thinks", nullptr, false, false},
    {"believed", nullptr, true, false},  {"believe", nullptr, false, false},   {"believes", nullptr, false, false},
    {"knew", nullptr, true, false},      {"know", nullptr, false, false},      {"knows", nullptr, false, false},
    {"claimed", nullptr, true, false},   {"claim", nullptr, false, false},     {"claims", nullptr, false, false},
    {"denied", nullptr, true, false},    {"deny", nullptr, false, false},      {"denies", nullptr, false, false},
    {"forbade", "denied", true, false},  {"forbid", "deny", false, false},     {"forbids", "denies", false, false},
    {"admitted", nullptr, true, false},  {"admit", nullptr, false, false},     {"admits", nullptr, false, false},
    {"accepted", "admitted", true, false}, {"accept", "admit", false, false},  {"accepts", "admits", false, false},
    {"hoped", nullptr, true, false},     {"hope", nullptr, false, false},      {"hopes", nullptr, false, false},
    {"promised", nullptr, true, false},  {"promise", nullptr, false, false},   {"promises", nullptr, false, false},
    {"realized", nullptr, true, false},  {"realize", nullptr, false, false},   {"realizes", nullptr, false, false},
    {"dug", "realized", true, false},    {"dig", "realize", false, false},     {"digs", "realizes", false, false},
    {"noticed", nullptr, true, false},   {"notice", nullptr, false, false},    {"notices", nullptr, false, false},
    {"supposed", nullptr, true, false},  {"suppose", nullptr, false, false},   {"assumed", nullptr, true, false},
    {"assume", nullptr, false, false},   {"imagined", nullptr, true, false},   {"imagine", nullptr, false, false},
    {"pretended", nullptr, true, false}, {"pretend", nullptr, false, false},   {"pretends", nullptr, false, false},
    {"planned", nullptr, true, false},   {"plan", nullptr, false, false},      {"plans", nullptr, false, false},
    {"feared", nullptr, true, false},    {"fear", nullptr, false, false},      {"fears", nullptr, false, false},
    {"felt", nullptr, true, false},      {"feel", nullptr, false, false},      {"feels", nullptr, false, false},
    {"heard", nullptr, true, true},      {"hear", nullptr, false, true},       {"hears", nullptr, false, true},
    {"saw", nullptr, true, true},        {"see", nullptr, false, true},        {"sees", nullptr, false, true},
};

// The progressive the look-up may give a present verb of saying ("sanoo":
// is saying), and its simple present: these verbs take a clause in the
// simple tense.
constexpr const char* Progressive_Clause_Verbs[][2] = {
    {"saying", "says"},     {"telling", "says"},  {"thinking", "thinks"}, {"claiming", "claims"},
    {"believing", "believes"}, {"hoping", "hopes"}, {"pretending", "pretends"},
};

// The row of the verb that ends a slot ("i thought", "did not dig"); the
// text before the verb in `head`. nullptr for none. A progressive "is
// saying" is read as "says" (`head` then without "is").
const Clause_Verb* Clause_Verb_Of(const Text& slot, Text& head) {
    const long blank = InStrRev(slot, " ");
    Text last = LCase(blank > 0 ? Mid(slot, blank + 1) : slot);
    head = blank > 0 ? Left(slot, blank) : Text();
    for (const auto& row : Progressive_Clause_Verbs)
        if (last == row[0] && (head == "is " || ends_with(head, " is "))) {
            last = row[1];
            head = Left(head, Len(head) - 3);
        }
    for (const Clause_Verb& row : Clause_Verbs)
        if (last == row.form) return &row;
    return nullptr;
}

// The object pronouns that may stand between a verb of saying and its
// clause ("kertoi meille olevansa": told us he was).
constexpr Literal_Words Told_Objects = " me you him her us them ";

// The endings of the participle of a clause with its own subject, and the
// subject each stands for ("" for the third person: the main clause's).
constexpr const char* Own_Subject_Endings[][2] = {
    {"vansa", ""},  {"v\xE4ns\xE4", ""}, {"vani", "I"},       {"v\xE4ni", "I"},  {"vasi", "you"},
    {"v\xE4si", "you"}, {"vamme", "we"},  {"v\xE4mme", "we"},  {"vanne", "you"}, {"v\xE4nne", "you"},
    {"neensa", ""}, {"neens\xE4", ""},   {"neeni", "I"},      {"neesi", "you"},  {"neemme", "we"},
    {"neenne", "you"},
};

// A subject pronoun for a genitive one ("your": you), or the object one of
// the senses' clause; "" for another word.
constexpr const char* Genitive_Persons[][3] = {
    {"my", "I", "me"},       {"your", "you", "you"}, {"his", "he", "him"},   {"her", "she", "her"},
    {"its", "it", "it"},     {"our", "we", "us"},    {"their", "they", "them"},
};

// The verbs whose clause in the past is the simple past, not the -ing form
// ("halusi": wanted), with that past.
constexpr const char* State_Verbs[][3] = {
    {"wanting", "wanted", "want"}, {"knowing", "knew", "know"},   {"having", "had", "have"},
    {"needing", "needed", "need"}, {"liking", "liked", "like"},    {"loving", "loved", "love"},
    {"hating", "hated", "hate"},   {"owning", "owned", "own"},
};

// The verb phrase of the participle clause of `subject` from the look-up's
// text of the participle ("being", "to be wanting", "to have made"), in the
// tense of the main verb; "" when the text is none of these.
Text Clause_Predicate(const Text& text, const Text& subject, bool past) {
    const bool singular = in_list(subject, " he she it ") || (subject != "I" && subject != "you" && subject != "we" &&
                                                                subject != "they");
    const Text be = past ? (subject == "I" || singular ? "was" : "were")
                         : (subject == "I" ? "am" : singular ? "is" : "are");
    Text rest = text;
    if (begins_with(rest, "to have ") && !shared::contains(Mid(rest, 9), " "))
        return (past ? "had" : singular ? "has" : "have") + Text(" ") + Mid(rest, 9);
    if (begins_with(rest, "to be ")) rest = Mid(rest, 7);
    if (rest == "being") return be;
    if (!ends_with(rest, "ing") || shared::contains(rest, " ") || Len(rest) < 5) return Text();
    for (const auto& row : State_Verbs)
        if (rest == row[0]) return past ? Text(row[1]) : singular ? Text(row[2]) + "s" : Text(row[2]);
    return be + " " + rest;
}

// The participles the look-up reads as adjectives ("tuleva": future,
// "l\xE4htev\xE4": outbound), by the stem before the participle's ending, with
// the clause's verb after a past and a present main verb: a verb of going
// says what one would do ("sanoi tulevansa": said he would come), "voida"
// and "osata" what one could do.
constexpr const char* Lexical_Participles[][3] = {
    {"tule", "would come", "will come"}, {"l\xE4hte", "would leave", "will leave"}, {"mene", "would go", "will go"},
    {"voi", "could", "can"},             {"osaa", "could", "can"},            {"tiet\xE4", "knew", "knows"},
};

// The clause's verb of a participle listed above, `stem` the Finnish before
// the ending; "" for another. "knows" after I or a plural person is "know".
Text Lexical_Participle_Predicate(const Text& stem, const Text& subject, bool past) {
    for (const auto& row : Lexical_Participles)
        if (stem == row[0]) {
            const Text verb = past ? row[1] : row[2];
            if (!past && verb == "knows" && !in_list(subject, " he she it ")) return "know";
            return verb;
        }
    return Text();
}

// The subject of the main clause as a pronoun: the pronoun the verb's slot
// opens with, else the slot before it, else the pronoun of the possessor.
// A name or a noun as the subject: "they" after a verb of the third
// person plural ("sanoivat"), "she" for a woman's name or noun, else "he".
constexpr Literal_Words Woman_Nouns = " girl woman mother sister daughter wife aunt grandmother lady queen ";

Text Main_Subject(Engine& E, const Text& head, long verb_at, std::string_view verb_token) {
    const Text first = LCase(shared::first_word(head));
    Text subject = in_list(first, " i you he she it we they ") ? first : Text();
    Text before;
    if (subject.empty() && verb_at > 2) {
        before = LCase(Trim(E.slot(verb_at - 2)));
        if (in_list(before, " i you he she it we they ")) subject = before;
    }
    if (subject.empty()) {
        const long blank = InStrRev(before, " ");
        const Text noun = blank > 0 ? Mid(before, blank + 1) : before;
        subject = ends_in_list(LCase(Text(verb_token)), 3, " vat v\xE4t ")  ? "they"
                  : in_list(noun, Woman_Nouns) || stage::in_list_lower(noun, E.Finnish_Female_Names) ? "she"
                                                                                                   : "he";
    }
    return subject == "i" ? Text("I") : subject;
}

// Rule 15: the participle clause of a verb of saying, thinking or the
// senses ("Tom sanoi olevansa v\xE4synyt": Tom said he was tired; "Luulin
// sinun olevan kotona": I thought you were at home; "Kuulin h\xE4nen
// laulavan": I heard him singing). The participle's slot becomes the
// clause's subject and verb, in the main verb's tense; a genitive person
// before it is the subject. True when the clause was made.
bool Participle_Clause(Engine& E, long p, std::string_view token) {
    // (A word whose last letter ends none of the clause's endings is passed
    // over before it is lowered: each ends in "a", "\xE4", "i", "e" or,
    // "-van", "n".)
    {
        const unsigned char last = token.empty() ? 0 : Lower_Byte(static_cast<unsigned char>(token.back()));
        if (last != 'a' && last != 0xE4 && last != 'i' && last != 'e' && last != 'n') return false;
    }
    // (Every ending of the clause has a "v" or "ee": so too a word with
    // neither.)
    if (token.find_first_of("vV") == std::string_view::npos && token.find("ee") == std::string_view::npos &&
        token.find("EE") == std::string_view::npos)
        return false;
    const Text word = LCase(Text(token));
    Text own;
    bool own_subject = false;
    size_t ending_size = 0;
    for (const auto& row : Own_Subject_Endings) {
        const std::string_view ending(row[0]);
        if (word.size() > ending.size() + 2 && ends_with(word, ending)) {
            own = row[1];
            own_subject = true;
            ending_size = ending.size();
        }
    }
    const bool plain = !own_subject && Len(word) > 5 && ends_in_list(word, 3, " van v\xE4n ");
    if (!own_subject && !plain) return false;
    Text& slot = E.slot(p);
    Text head;
    if (own_subject) {
        if (p < 3) return false;
        long at = p - 2;
        const Clause_Verb* verb = Clause_Verb_Of(E.slot(at), head);
        // (The person told: the verb stays "told".)
        // (A person in the allative: "kertoi \xE4idilleen": told his mother.)
        const Text person = LCase(Trim(E.slot(p - 2)));
        const bool allative = p > 4 && begins_with(person, "to ") &&
                              shared::contains(LCase(Text(stage::tok_or(E, E.Source_Index - 2))), "lle");
        const bool told = !verb && p > 4 && (in_list(person, Told_Objects) || allative);
        if (told) verb = Clause_Verb_Of(E.slot(at = p - 4), head);
        if (!verb || verb->senses) return false;
        // (A verb whose English takes an infinitive of the same subject:
        // "teeskenteli olevansa", pretended to be; "suunnitteli olevansa",
        // planned to be.)
        if (!told && in_list(LCase(Text(verb->form)), " pretended pretend pretends planned plan plans ")) {
            if (slot != "being" && slot != "to be being") return false;
            slot = "to be";
            E.Pending_Word.clear();
            E.Word_Class = 9;
            E.Verb_Form_Code = 0;
            return true;
        }
        const long j = E.Source_Index;
        const Text subject = own.empty() ? Main_Subject(E, head, at, stage::tok_or(E, told ? j - 4 : j - 2)) : own;
        Text predicate = Clause_Predicate(slot, subject, verb->past);
        if (predicate.empty()) predicate = Lexical_Participle_Predicate(Left(word, Len(word) - static_cast<long>(ending_size)), subject, verb->past);
        if (predicate.empty()) return false;
        if (verb->becomes && !(told && in_list(Text(verb->form), " told tell tells ")))
            E.slot(at) = head + verb->becomes;
        else if (E.slot(at) != head + verb->form && !told)
            E.slot(at) = head + verb->form;
        // (The person told is no object of the clause's verb.)
        if (told) E.set_code_at(p - 2, "88");
        if (told && allative && in_list(Text(verb->form), " told tell tells "))
            E.slot(p - 2) = Mid(Trim(E.slot(p - 2)), 4);
        slot = subject + " " + predicate;
    } else {
        if (p < 5 || E.slot(p - 1) != " ") return false;
        const Clause_Verb* verb = Clause_Verb_Of(E.slot(p - 4), head);
        if (!verb) return false;
        const Text genitive = Trim(E.slot(p - 2));
        Text subject;
        for (const auto& row : Genitive_Persons)
            if (LCase(genitive) == row[0]) subject = verb->senses ? row[2] : row[1];
        // (A name: "Tomin": Tom.)
        if (subject.empty() && capitalised(genitive) && !shared::contains(genitive, " ") &&
            (E.Genitive_Flags.Get_Or(p - 2, 0) > 0 || E.mark_at(p - 2) == "g1") &&
            capitalised(Text(stage::tok_or(E, E.Source_Index - 2))))
            subject = genitive;
        if (subject.empty()) return false;
        Text predicate;
        if (verb->senses) {
            Text rest = begins_with(slot, "to be ") ? Mid(slot, 7) : slot;
            if (!ends_with(rest, "ing") || shared::contains(rest, " ")) return false;
            predicate = rest;
        } else {
            predicate = Clause_Predicate(slot, subject, verb->past);
        }
        if (predicate.empty()) return false;
        if (verb->becomes) E.slot(p - 4) = head + verb->becomes;
        E.slot(p - 2) = subject;
        DO(E.flag(p - 2) = 0);
        E.set_mark_at(p - 2, "  ");
        slot = predicate;
    }
    E.Pending_Word.clear();
    E.Word_Class = 9;
    E.Verb_Form_Code = 0;
    return true;
}

// Rule 16: "olevan" or "olleen" after "tuntua", "n\xE4ytt\xE4\xE4" or
// "vaikuttaa" read as feel, look or seem ("Tunnut olevan v\xE4synyt": you
// seem to be tired; "Se tuntui olleen rikki": it seemed to have been
// broken): the verb is "seem" in its form, the participle "to be" or "to
// have been". True when it was made.
bool Seems_To_Be(Engine& E, long p, std::string_view token) {
    // (Both forms have six letters and open with "o".)
    if (p < 3 || token.size() != 6 || (token[0] != 'o' && token[0] != 'O')) return false;
    const Text word = LCase(Text(token));
    if (p < 3 || !in_list(word, " olevan olleen ")) return false;
    Text& verb = E.slot(p - 2);
    const long blank = InStrRev(verb, " ");
    const Text head = blank > 0 ? Left(verb, blank) : Text();
    const Text last = LCase(blank > 0 ? Mid(verb, blank + 1) : verb);
    constexpr const char* Seem_Forms[][2] = {
        {"feel", "seem"},     {"feels", "seems"},   {"felt", "seemed"},    {"seem", "seem"},
        {"seems", "seems"},   {"seemed", "seemed"}, {"look", "seem"},      {"looks", "seems"},
        {"looked", "seemed"}, {"affect", "seem"},   {"affects", "seems"},  {"affected", "seemed"},
    };
    for (const auto& row : Seem_Forms) {
        if (last != row[0]) continue;
        verb = head + (capitalised(Right(verb, Len(verb) - blank)) && blank == 0 ? shared::capitalise(row[1]) : Text(row[1]));
        E.slot(p) = word == "olevan" ? "to be" : "to have been";
        E.Pending_Word.clear();
        E.Word_Class = 9;
        E.Verb_Form_Code = 0;
        return true;
    }
    return false;
}

}  // namespace

static void Translate_Appearance_Verb_Rule_List(Engine& E) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!E.Output_Slots.Has(p)) return;
    Text& s = E.slot(p);
    // The tokens read in place: no rule here writes a token.
    const std::string_view t = stage::tok_or(E, j);
    const std::string_view next = stage::tok_or(E, j + 2);
    // Rule 1.
    if (begins_with(s, "to have ") && p > 2) {
        if (E.slot(p - 2) == "impact") E.slot(p - 2) = "look";
        if (E.slot(p - 2) == "impacts") E.slot(p - 2) = "looks";
    }
    // Rules 2 to 4: a participle complement.
    if (s == "impact on" && ends_in_list(next, 3, " van v\xE4n ")) s = "seem";
    if (s == "impact on" && ends_in_list(next, 4, " neen ")) s = "appear";
    if (s == "affect" && ends_in_list(next, 3, " van v\xE4n ")) s = "seem";
    // Rule 14: "silt\xE4" or "t\xE4lt\xE4" after a verb of appearance
    // that opens the sentence with no subject ("Vaikuttaa silt\xE4, ett\xE4":
    // it seems that): the verb is the one of appearance, and "from it" is
    // left for the rule of the sentence's opening.
    if (p == 3 && in_list(LCase(Text(t)), " silt\xE4 t\xE4lt\xE4 ") && begins_with(s, "from ")) {
        Text& verb = E.slot(1);
        const Text lower = LCase(verb);
        for (const Sense_Verb& row : Sense_Verbs)
            for (int k = 0; k < 3; ++k)
                if (lower == row.forms[k] && lower != row.becomes[k]) {
                    verb = lower == verb ? Text(row.becomes[k]) : shared::capitalise(row.becomes[k]);
                    return;
                }
        return;
    }
    // Rule 15.
    if (Participle_Clause(E, p, t)) return;
    // Rule 16.
    if (Seems_To_Be(E, p, t)) return;
    // Rules 5 to 7: an ablative complement.
    long ablative = 0;
    const bool lta = ends_in_list(t, 3, " lta lt\xE4 ");
    if (all(stage::tail_is(E, "03"), E.Pending_Word == "from", lta)) ablative = 1;
    if (all(stage::tail_is(E, "03"), begins_with(s, "from "), lta)) ablative = 1;
    // Rule 12: a subject pronoun and its sense verb in one slot, as the
    // look-up gives an experiencer ("h\xE4nest\xE4 tuntui": he felt).
    if (lta && p > 2 && stage::tail_is(E, "88") && (E.Pending_Word == "from" || begins_with(s, "from ")) &&
        Subject_And_Sense_Verb(E.slot(p - 2)))
        ablative = 1;
    // Rule 13: a -ko question, the verb with "do" before the subject
    // ("N\xE4ytt\xE4\xE4k\xF6 se hyv\xE4lt\xE4?": does it look good?).
    if (ablative == 0 && lta && p > 4 && (E.Pending_Word == "from" || begins_with(s, "from ")) &&
        in_list(LCase(E.slot(p - 2)), Question_Subjects) && in_list(LCase(shared::first_word(E.slot(p - 4))), " do does did ")) {
        s = stage::replace_whole_words(s, "from ", "");
        Take_Complement(E, p - 4, t, next, s, false);
        return;
    }
    if (!(ablative == 1 && p > 2)) {
        // Rule 11: a degree word between the verb and its ablative
        // complement ("n\xE4ytti hieman v\xE4syneelt\xE4": looked slightly tired).
        // A Finnish degree word is the English one its place asks for, with
        // no article that an earlier rule gave it as a noun ("ei kuulosta
        // kovin hyv\xE4lt\xE4": does not sound very good, not "a very from
        // good").
        if (!(lta && p > 4 && (E.Pending_Word == "from" || begins_with(s, "from ")))) return;
        const Text degree = Degree_English(stage::tok_or(E, j - 2));
        const bool listed = stage::tail_is(E, "0305") && in_list(LCase(E.slot(p - 2)), Degree_Words);
        // (By then an earlier rule may have coded the degree word a noun or
        // a phrase.)
        const bool after_verb = stage::tail_is(E, "0305") || stage::tail_is(E, "0301") || stage::tail_is(E, "0388");
        if (!listed && !(!degree.empty() && after_verb)) return;
        s = stage::replace_whole_words(s, "from ", "");
        if (Take_Complement(E, p - 4, t, next, s, true) && !degree.empty()) {
            E.slot(p - 2) = degree;
            E.set_code_at(p - 2, shared::contains(degree, " ") ? "88" : "05");
        }
        return;
    }
    // Rules 8 and 9.
    s = stage::replace_whole_words(s, "from ", "");
    Text& verb = E.slot(p - 2);
    for (const Verb_Row& r : Appearance_Verbs) {
        if (verb != r.verb) continue;
        if (r.replaced) verb = r.replaced;
        E.Pending_Word.clear();
        return;
    }
    // Rule 10: every other verb of appearance or sense, in any person and
    // tense, and a participle complement as its state.
    Take_Complement(E, p - 2, t, next, s, false);
}

bool Make_Participle_Clause(Engine& E) {
    bool made = false;
    DO(made = E.Output_Slots.Has(E.Output_Index) &&
              Participle_Clause(E, E.Output_Index, stage::tok_or(E, E.Source_Index)));
    return made;
}

// A fault that no statement of the rules takes ends the procedure.
void Translate_Appearance_Verb(Engine& E) { DO(Translate_Appearance_Verb_Rule_List(E)); }

}  // namespace kv
