// The per-word look-up stage: the entry, the main look-up, the found tail,
// and the order in which the rule blocks try the word. The stage ends at the
// first rule that has put the word's translation into a new slot.
#include "english_finnish/source_analysis/source_analysis.h"
#include "lookup/lookup.h"
#include "lookup/lookup_rules.h"
#include "lookup/stage/demonstratives.h"
#include "lookup/stage/present_stems.h"
#include "lookup/token_handlers.h"

namespace kv {

namespace lookup {

void Re_Read(Engine& E, Stage& S) {
    DO(Assign_LCase(E.Current_Word, E.token(E.Source_Index)));
    S.Saved_Word = E.Current_Word;
    E.Word_Is_Capitalised = 0;
    E.Rule_Fired_Flag = 0;
    DO(E.Current_Word_As_Written = E.token(E.Source_Index));
}

void Place_Fixed_Word(Engine& E, const Fixed_Word& row) {
    New_Slot(E, row.slot, row.word_class);
    if (row.genitive) Mark_Genitive(E);
    if (row.plural) E.Plural_Flag = 1;
    if (row.pending) E.Pending_Word = row.pending;
    if (row.verb_form >= 0) E.Verb_Form_Code = row.verb_form;
}

void Skip_Word(Engine& E) {
    E.Source_Index += 2;
    DO(Assign_LCase(E.Current_Word, E.token(E.Source_Index)));
}

namespace {

// "Has" or "have" opening a question with "got" right after its subject, a
// name or a noun with "the", asks of possession as "does" and "have" do: the
// tokens are read so ("Has Tom got a bike?" Onko Tomilla py\xF6r\xE4?, "Have the
// neighbours got a dog?" Onko naapureilla koira?). (The pronouns have
// phrases of their own: "Has she got" onko h\xE4nell\xE4.)
void Has_Got_Question(Engine& E) {
    if (!all(english_source(E), E.Source_Index == 1, has_word(E, 4))) return;
    Text opening_word;
    DO(Assign_LCase(opening_word, E.token(E.Source_Index)));
    if (!in_list(opening_word, " has have ")) return;
    bool question = false;
    long got = 0;
    DO({
        question = E.token(E.Source_Count) == "?";
        const Text subject = LCase(tok(E, 2));
        if (all(tok(E, 1) == " ", tok(E, 3) == " ", !in_list(subject, " i you he she it we they there "))) {
            if (tok(E, 4) == "got") got = 4;
            else if (all(subject == "the", has_word(E, 6), tok(E, 5) == " ", tok(E, 6) == "got")) got = 6;
        }
    });
    if (!question || got == 0) return;
    DO({
        Text& opening = E.token(E.Source_Index);
        const bool capital = capitalised(opening);
        opening = opening_word == "has" ? (capital ? "Does" : "does") : (capital ? "Do" : "do");
        E.token(E.Source_Index + got) = "have";
    });
}

// The entry, before any rule.
void Entry(Engine& E) {
    Has_Got_Question(E);
    DO(E.Source_Word_At_Entry = E.token(E.Source_Index));
    DO(Assign_LCase(E.Current_Word, E.token(E.Source_Index)));
    DO(E.Current_Word_As_Written = E.token(E.Source_Index));
    // A dash between two digits was held as "û" by the sentence split: the
    // first one of the word and of its token is a dash again before any
    // look-up.
    DO({
        const long p = InStr(E.Current_Word, "\xFB");
        if (p > 0) {
            Mid_Set(E.Current_Word, p, 1, "-");
            Text& t = E.token(E.Source_Index);
            const long q = InStr(t, "\xFB");
            if (q > 0) Mid_Set(t, q, 1, "-");
        }
    });
}

// The verbs of saying, thinking and knowing (and the adjectives of feeling
// sure) after which "that" may open a clause.
constexpr Literal_Words Verbs_Of_Saying_And_Knowing =
    " say says said saying tell tells told telling know knows knew known think thinks thought thinking believe "
    "believes believed hope hopes hoped hear hears heard feel feels felt realize realizes realized realise "
    "realises realised understand understands understood mean means meant suppose supposed guess guessed admit "
    "admitted deny denies denied promise promised agree agreed explain explained claim claimed notice noticed "
    "learn learned learnt wish wished expect expected forget forgot forgotten remember remembered hoping "
    "knowing thinking believing sure glad afraid sorry surprised so such ";
// "that" right after a noun or an indefinite pronoun, with no punctuation
// between ("something that"; "Oh boy, that" opens a clause of its own).
bool Relative_That(Engine& E) {
    if (E.Source_Index < 3) return false;
    Text before;
    Text previous;
    DO(before = tok(E, -1));
    DO(previous = LCase(tok(E, -2)));
    return all(before == " ", any(E.code_tail("01"), in_list(previous, " something anything everything nothing all ")));
}

// An English "that" that opens its clause before "is" and a noun phrase or
// an adjective is a demonstrative subject with its verb ("That is a tree"
// Se on puu, "That's not fair"), not the phrase "that is" (eli, in other
// words), which a comma after "is" keeps ("That is, the file is gone"); the
// same after a comma or "and"/"but", and, as the relative pronoun, after a
// noun ("a dog that is old"), and after a verb of saying or knowing, whose
// clause it opens as its subject ("I think that's a good plan." Luulen, ett\xE4
// se on hyv\xE4 suunnitelma). "that is why", "that is to say" and "that is
// right" closing the sentence (aivan oikein) are phrases of their own.
bool That_Is_Not_The_Phrase(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "that", has_word(E, 4))) return false;
    Text before;
    if (E.Source_Index > 1) DO(before = tok(E, -1));
    Text previous;
    if (E.Source_Index > 2) DO(previous = LCase(tok(E, -2)));
    if (!any(E.Source_Index == 1, InStr(before, ",") > 0, InStr(before, ";") > 0, in_list(previous, " and but "),
             Relative_That(E), all(before == " ", in_list(previous, Verbs_Of_Saying_And_Knowing))))
        return false;
    return WHEN(all(tok(E, 1) == " ", Lower_Case_Is(tok(E, 2), "is"), tok(E, 3) == " ",
                    !Lower_Case_Is(tok(E, 4), "why"), !Lower_Case_Is(tok(E, 4), "to"),
                    !(Lower_Case_Is(tok(E, 4), "right") && !has_word(E, 6) &&
                      !in_list(previous, Verbs_Of_Saying_And_Knowing))));
}

// An English "since" that opens the sentence or follows a comma, with a
// subject pronoun after it, opens a clause of cause and is read as
// "because" ("Since it was late, we left." Koska oli my\xF6h\xE4); before a
// time it stays the preposition ("since Monday", "since then").
bool Since_Of_Cause(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "since", has_word(E))) return false;
    Text before;
    if (E.Source_Index > 1) DO(before = tok(E, -1));
    return WHEN(all(any(E.Source_Index == 1, InStr(before, ",") > 0), tok(E, 1) == " ",
                    in_list(LCase(tok(E, 2)), " i you he she it we they there ")));
}

// An English -ing form right after "start" or "begin" is the verb, which
// the English analysis puts in the first infinitive ("She began crying."
// H\xE4n alkoi itke\xE4), not the verbal noun or the adjective of the
// dictionary ("itkeminen", "toimiva").
// So it is after "feel like" and "used to" ("I feel like dancing." Minun
// tekee mieli tanssia; "used to waiting" tottunut odottamaan).
bool Ing_After_Start(Engine& E) {
    if (!all(english_source(E), ends_with(E.Current_Word, "ing"), E.Source_Index > 2)) return false;
    if (Ing_Verb_After(E)) return true;
    return WHEN(all(tok(E, -1) == " ", in_list(LCase(tok(E, -2)), " start starts started begin begins began ")));
}

// An English "that" right after the form of "be" that opens a question
// ("Is that true?", "Isn't that strange?") is its subject, the pronoun "se"
// as for "it", not the conjunction "ett\xE4".
bool That_Subject_Of_Question(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "that", has_word(E))) return false;
    if (!any(E.Source_Index == 3, E.Source_Index == 5)) return false;
    return WHEN(all(E.token(E.Source_Count) == "?", in_list(LCase(E.token(1)), " is was "),
                    any(E.Source_Index == 3, in_list(LCase(tok(E, -2)), " not is was ")), tok(E, -1) == " "));
}

// Words that make "about" before them the approximate number "noin" ("about
// ten", "about 5"); "a"/"an" does so before a unit ("about an hour").
constexpr Literal_Words Number_Words =
    " one ten two twenty three thirty four forty five fifty six sixty seven seventy eight eighty nine ninety "
    "eleven twelve fifteen hundred thousand million half ";
constexpr Literal_Words Unit_Words =
    " hour minute second day week month year mile kilometre kilometer metre meter hundred thousand dozen ";

// Rule 23. English "about" before what is spoken or thought of, not before a
// number or "to": the elative as for "from" ("puhua jostakin", "tiet\xE4\xE4
// t\xE4htitieteest\xE4"), not the "noin" of an approximate number.
bool About_Is_The_Topic(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "about", has_word(E))) return false;
    Text next;
    DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
    if (next.empty() || next == "to" || in_list(next, Number_Words)) return false;
    const auto c = static_cast<unsigned char>(next[0]);
    if (c >= '0' && c <= '9') return false;
    if (in_list(next, " a an the this that ") && has_word(E, 4)) {
        Text unit;
        DO(Assign_LCase(unit, tok(E, 4)));
        if (in_list(next, " a an ") && in_list(unit, Unit_Words)) return false;
        // ("the kind of", "that sort of" is read as the adverb "jokseenkin",
        // which has no elative.)
        if (in_list(unit, " kind sort ")) return false;
    }
    return true;
}

// The elative of a pronoun after "about" ("about it" siit\xE4, "about me"
// minusta); "this", "that", "these", "those" and "her" only where they end
// their clause, as before a noun they are its determiner ("about this book").
struct About_Pronoun {
    const char* english;
    const char* elative;
    bool determiner;
};

constexpr About_Pronoun About_Pronouns[] = {
    {"it", "siit\xE4", false},     {"me", "minusta", false},   {"you", "sinusta", false},
    {"him", "h\xE4nest\xE4", false}, {"us", "meist\xE4", false}, {"them", "heist\xE4", false},
    {"her", "h\xE4nest\xE4", true},  {"this", "t\xE4st\xE4", true}, {"that", "siit\xE4", true},
    {"these", "n\xE4ist\xE4", true}, {"those", "noista", true},
};

// The elative of the pronoun after "about", or null.
const char* Pronoun_After_About(Engine& E) {
    Text next;
    DO(Assign_LCase(next, tok(E, 2)));
    for (const About_Pronoun& row : About_Pronouns) {
        if (next != row.english) continue;
        if (!row.determiner) return row.elative;
        Text after;
        DO(after = tok(E, 3));
        const bool ends_clause = !has_word(E, 4) || (after != " " && !after.empty());
        return ends_clause ? row.elative : nullptr;
    }
    return nullptr;
}

// Rule 24. English "like" after a form of "be", "just", "exactly" or a verb
// of seeming, before what something is compared with, is the preposition
// "kuin" ("Se on kuin unta", "kuulostaa kuin laulu"), not the verb "pit\xE4\xE4".
constexpr Literal_Words Indefinites_Before_Like =
    " someone somebody anyone anybody something anything nothing nobody ";
// The words that open a clause of their own before a noun and "like", whose
// "like" may be that clause's verb ("I think kids like it", "The boy who
// lives here likes ...").
constexpr Literal_Words Clause_Openers_Before_Like =
    " who which that think thinks thought know knows knew say says said believe believes hope guess suppose "
    "and or but if when because ";
constexpr Literal_Words Auxiliaries_Before_Like =
    " do does did don't doesn't didn't will would can could should must may might ";
// (The existential "there is" is read as "there there".)
constexpr Literal_Words Forms_Of_Be_Before_Like = " is are was were am been there ";

// A noun or a name before "like" follows the "be" of its clause, with no
// conjunction or relative pronoun between ("Tom is an artist like his
// father", "There is no place like ..."; not "Does Tom like ...", "Kids
// like ...").
bool Noun_After_Its_Verb(Engine& E) {
    if (!any(E.code_tail("01"), E.code_tail("02")) || E.Source_Index < 5) return false;
    for (long k = E.Source_Index - 4; k >= 1; --k) {
        Text t;
        DO(t = E.token(k));
        if (t.find_first_of(",;:") != Text::npos) break;
        const Text word = LCase(t);
        if (in_list(word, Clause_Openers_Before_Like)) return false;
        if (in_list(word, Forms_Of_Be_Before_Like)) return true;
        // (After an auxiliary of a question the noun is its subject, and
        // "like" its verb: "Is it true that many people like it?")
        if (in_list(word, Auxiliaries_Before_Like)) return false;
    }
    return false;
}

bool Like_Is_The_Comparison(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "like", has_word(E))) return false;
    Text next;
    DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
    if (next.empty() || next == "to") return false;
    // Opening the sentence before "a" or "the", or after a comma (not
    // before an -ing form, which has rules of its own), it
    // compares ("Like a child, he ..." Kuin lapsi, "..., like a knight"
    // kuin ritari).
    // (So before an object pronoun and a comma: "Like me, he ...")
    if (E.Source_Index == 1)
        return in_list(next, " a an the ") ||
               (in_list(next, " me him her us them you ") && WHEN(InStr(tok(E, 3), ",") > 0));
    if (E.Source_Index < 3) return false;
    Text previous;
    Text before_like;
    DO(Assign_LCase(previous, tok(E, -2)));
    DO(before_like = tok(E, -1));
    if (InStr(before_like, ",") > 0) return !ends_with(next, "ing");
    if (in_list(previous, " is are was were am be been just exactly sounds sounded seems seemed ")) return true;
    // ("not" after "be": "I'm not like them.")
    if (all(previous == "not", E.Source_Index > 4) && WHEN(in_list(LCase(tok(E, -4)), Forms_Of_Be_Before_Like)))
        return true;
    // (So where the subject pronoun and its negated "be" stand in one slot,
    // whose tokens the negation has moved: "I am not like you." En ole kuin
    // sin\xE4, "We are not like them.")
    if (E.Output_Index > 1) {
        Text negated;
        DO(Assign_LCase(negated, E.slot(E.Output_Index - 1)));
        const long blank = InStr(negated, " ");
        if (blank > 1 && in_list(Left(negated, blank - 1), " en et ei emme ette eiv\xE4t ") &&
            in_list(Mid(negated, blank + 1), " ole ollut olleet "))
            return true;
    }
    if (Noun_After_Its_Verb(E)) return true;
    // (And after a noun that is the object right after its verb, which no
    // verb of thinking or saying opens as a clause and no verb of making or
    // letting has do something: "speak French like Tom" kuin Tom, "eats rice
    // like me"; not "I think kids like it", "Let children like it".)
    if (all(any(Right(E.Class_Codes, 4) == "0301", Right(E.Class_Codes, 4) == "0302"), E.Source_Index > 4)) {
        Text verb;
        Text between;
        DO(Assign_LCase(verb, tok(E, -4)); between = tok(E, -3));
        // (A determiner may stand between: "plays the piano like".)
        if (all(in_list(verb, " the a an my your his her our their this that these those "), E.Source_Index > 6))
            DO(Assign_LCase(verb, tok(E, -6)); between = tok(E, -5));
        if (all(between == " ", !in_list(verb, Clause_Openers_Before_Like), !in_list(verb, Auxiliaries_Before_Like),
                !in_list(verb, " let lets make makes made have has had help helps helped want wants wanted ")))
            return true;
    }
    // After an object pronoun, which is no subject of a verb "like", it
    // compares too ("treats me like a child" kuin lasta), unless a verb of
    // letting or making has the pronoun do it ("let them like it").
    if (in_list(previous, " me him us them ")) {
        Text verb;
        if (E.Source_Index > 4) DO(Assign_LCase(verb, tok(E, -4)));
        return !in_list(verb, " let lets make makes made help helps helped ");
    }
    // After an indefinite pronoun it compares ("someone like me" joku kuin
    // min\xE4, "nothing like this"), unless an auxiliary before the pronoun
    // makes the pronoun the subject of the verb ("Does anyone like tea?").
    if (in_list(previous, Indefinites_Before_Like)) {
        Text before;
        if (E.Source_Index > 4) DO(Assign_LCase(before, tok(E, -4)));
        return !in_list(before, " do does did will would can could should might must may shall ");
    }
    // After a verb that is no auxiliary and no verb of liking it compares
    // ("sings like a bird", "walks like an old man"); after the subject,
    // "do", a modal or an adverb it is the verb ("they really like it").
    return all(E.code_tail("03"), !in_list(previous, " do does did not would 'd will shall can could should "
                                                     "might must may really also still just only always never "
                                                     "usually often "));
}

// Rule 24a. English "as" before an adjective or adverb and a second "as"
// ("as tall as", "as fast as") is the degree word "yht\xE4", the second "as"
// the comparison "kuin" ("yht\xE4 pitk\xE4 kuin h\xE4nen \xE4itins\xE4"); "as soon as",
// "as well as" and "as long as" have entries of their own. The word that
// "as" takes: "yht\xE4", "kuin", or null.
constexpr Literal_Words Quantity_Words_Compared = " many much ";
// (Words after "as much" that are no noun compared: "as much as", "as much
// again".)
constexpr Literal_Words Not_Compared_Nouns = " as again more ";
const char* As_As_Comparison(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "as", has_word(E))) return nullptr;
    Text next;
    Text after_next;
    DO({
        if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2));
        if (has_word(E, 4) && tok(E, 3) == " ") Assign_LCase(after_next, tok(E, 4));
    });
    if (after_next == "as" && !next.empty() && !in_list(next, " soon well long far much many good ")) return "yht\xE4";
    // (So "as many" or "as much" and a noun before the second "as": "as
    // many pears as Tom" yht\xE4 monta p\xE4\xE4ryn\xE4\xE4 kuin Tom.)
    if (in_list(next, Quantity_Words_Compared) && has_word(E, 6) && WHEN(tok(E, 5) == " ")) {
        Text third;
        DO(Assign_LCase(third, tok(E, 6)));
        if (third == "as" && !in_list(after_next, Not_Compared_Nouns)) return "yht\xE4";
    }
    if (E.Source_Index < 5) return nullptr;
    Text before;
    Text first;
    DO({
        Assign_LCase(before, tok(E, -2));
        Assign_LCase(first, tok(E, -4));
    });
    if (first == "as" && tok(E, -1) == " " && tok(E, -3) == " " && !in_list(before, " soon well long far much many good "))
        return "kuin";
    if (E.Source_Index < 7 || !in_list(first, Quantity_Words_Compared) || in_list(before, Not_Compared_Nouns))
        return nullptr;
    Text opening;
    DO(Assign_LCase(opening, tok(E, -6)));
    if (all(opening == "as", tok(E, -1) == " ", tok(E, -3) == " ", tok(E, -5) == " ")) return "kuin";
    return nullptr;
}

// Rule 25. English "even" right after "not" or "never" is "edes" ("En edes
// tunne h\xE4nt\xE4"); elsewhere it stays "jopa".
bool Even_Under_Negation(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "even", E.Source_Index > 2)) return false;
    Text previous;
    DO(Assign_LCase(previous, tok(E, -2)));
    if (in_list(previous, " not never ")) return true;
    // ("do not" stands as the negation verb in the slot before.)
    Text negation;
    if (E.Output_Index > 1) DO(Assign_LCase(negation, out_before(E)));
    return in_list(negation, " ei en et emme ette eiv\xE4t ");
}

// (Ours.) English "even" before a comparative is "viel\xE4" ("an even better
// one" viel\xE4 parempi, "even more" viel\xE4 enemm\xE4n, "even colder").
constexpr Literal_Words Comparatives_After_Even =
    " better worse more less bigger smaller larger longer shorter harder faster slower older younger higher lower "
    "colder warmer hotter richer cheaper stronger weaker greater closer further farther sooner later darker "
    "brighter louder quieter nicer ";
bool Even_Before_Comparative(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "even", has_word(E))) return false;
    Text next;
    DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
    return any(in_list(next, Comparatives_After_Even), all(Len(next) > 5, ends_with(next, "ier")));
}

// Rule 25a. English "yet" in a question that no negation governs asks
// whether something has already happened: "jo" ("Have you eaten yet?"
// Oletko jo sy\xF6nyt?); under a negation and in a statement it stays
// "viel\xE4" ("not yet" ei viel\xE4).
bool Yet_In_Question(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "yet", E.Source_Index > 2)) return false;
    Text last;
    DO(last = E.token(E.Source_Count));
    if (last != "?") return false;
    for (long k = 1; k < E.Source_Index; k += 2) {
        Text word;
        DO(Assign_LCase(word, E.token(k)));
        if (in_list(word, " not never no nobody nothing isn't aren't wasn't weren't don't doesn't didn't haven't "
                          "hasn't can't won't "))
            return false;
    }
    // (A question opened by a negated auxiliary has its negation verb in the
    // slots already: "Etk\xF6 ole ...".)
    for (long p = 1; p <= E.Output_Index; p += 2) {
        Text slot;
        DO(Assign_LCase(slot, E.slot(p)));
        const size_t blank = slot.find(' ');
        if (in_list(slot.substr(0, blank), " ei en et emme ette eiv\xE4t eik\xF6 enk\xF6 etk\xF6 emmek\xF6 ettek\xF6 "
                                           "eiv\xE4tk\xF6 "))
            return false;
    }
    return true;
}

// Rule 25b. English "just" before an article is "vain" ("It is just a
// game" Se on vain peli), before "like" of a comparison "aivan" ("just like
// me" aivan kuin min\xE4); a particle, which takes no case of the noun after
// it. Null elsewhere ("I just arrived" keeps "juuri"; "I'd just like to"
// has the verb).
const char* Just_Before_Article_Or_Like(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "just", has_word(E, 2))) return nullptr;
    Text next;
    Text after_next;
    DO(if (tok(E, 1) == " ") Assign_LCase(next, tok(E, 2)));
    if (in_list(next, " a an ")) return "vain";
    if (next != "like" || E.Source_Index < 3) return nullptr;
    DO(if (tok(E, 3) == " ") Assign_LCase(after_next, tok(E, 4)));
    if (after_next.empty() || after_next == "to") return nullptr;
    Text previous;
    DO(Assign_LCase(previous, tok(E, -2)));
    return in_list(previous, " is are was were am be been looks look looked sounds sounded seems seemed ") ? "aivan"
                                                                                                             : nullptr;
}

// The English questions of rules 26 to 26c: seven tokens or more, the
// closing mark "?"; their first word and the word before the mark, in lower
// case.
bool Closing_Word_Question(Engine& E, Text& first, Text& closing) {
    if (!all(english_source(E), E.Source_Count >= 7)) return false;
    Text last;
    DO(last = E.token(E.Source_Count));
    if (last != "?") return false;
    DO(Assign_LCase(closing, E.token(E.Source_Count - 1)));
    DO(Assign_LCase(first, E.token(1)));
    return true;
}

// Rule 26. A question that opens with "what", a form of "be" and ends in
// "like" asks what something is like: "what" is "millainen" and the closing
// "like" has no word of its own ("What is it like?" Millainen se on?).
bool What_Like_Question(Engine& E) {
    Text first;
    Text like;
    if (!Closing_Word_Question(E, first, like)) return false;
    Text be;
    DO(Assign_LCase(be, E.token(3)));
    return all(like == "like", first == "what", in_list(be, " is are was were "));
}

// Rule 26a. A question that opens with "what" and ends in "about" asks what
// is spoken or thought of: "what" is the elative "mist\xE4" and the closing
// "about" has no word of its own ("What were they talking about?" Mist\xE4
// he puhuivat?, "What are you worried about?"), and so does a closing "from"
// ("What is it made from?" Mist\xE4 se on tehty?); "What about ...?"
// (Ent\xE4) is a phrase of its own.
bool What_About_Question(Engine& E) {
    Text first;
    Text about;
    if (!Closing_Word_Question(E, first, about)) return false;
    // (Not after "think", which takes the partitive: "What are you thinking
    // about?" Mit\xE4 ajattelet?)
    Text verb;
    DO(Assign_LCase(verb, E.token(E.Source_Count - 3)));
    return all(in_list(about, " about from "), first == "what",
               !in_list(verb, " think thinks thinking thought "));
}

// Rule 26c. A question that opens with "what" and closes with "for": the
// closing "for" has no word of its own, "what" asks with the verb's case
// ("What are you waiting for?" Mit\xE4 odotat?) or, after a form of "be",
// for the purpose: "mit\xE4 varten" ("What is this for?" Mit\xE4 varten t\xE4m\xE4
// on?).
bool What_For_Question(Engine& E) {
    Text first;
    Text closing;
    if (!Closing_Word_Question(E, first, closing)) return false;
    return all(closing == "for", first == "what");
}

// Rule 26b. A question that opens with "who" and closes with "to", "with",
// "for" or "from" asks for the person in the case that the preposition
// gives: "kenelle", "kenen kanssa", "kenelle" (after "wait", "look" and
// "vote" the partitive "ket\xE4") and "kenelt\xE4"; the closing preposition
// has no word of its own ("Who are you talking to?" Kenelle puhut?, "Who
// do you live with?" Kenen kanssa asut?). The question word, or null.
const char* Who_Preposition_Question(Engine& E) {
    Text first;
    Text closing;
    if (!Closing_Word_Question(E, first, closing)) return nullptr;
    Text verb;
    DO(Assign_LCase(verb, E.token(E.Source_Count - 3)));
    if (!in_list(first, " who whom ")) return nullptr;
    if (closing == "to") return "kenelle";
    if (closing == "with") return "kenen kanssa";
    if (closing == "from") return "kenelt\xE4";
    if (closing != "for") return nullptr;
    return in_list(verb, " wait waiting waited look looking looked vote voted voting ") ? "ket\xE4" : "kenelle";
}

// Rule 27. "who" opening a question before "are" or "were" asks for more than
// one: the plural partitive "keit\xE4" ("Who are they?" Keit\xE4 he ovat?).
// (So "what" there, the plural "mitk\xE4": "What are your plans?" Mitk\xE4 ovat
// suunnitelmasi?; "What are you?" keeps "mik\xE4".)
bool Who_Are_Question(Engine& E, const char* word = "who") {
    if (!english_source(E)) return false;
    if (!all(E.Current_Word == word, E.Source_Index == 1, has_word(E))) return false;
    Text next;
    Text last;
    DO(Assign_LCase(next, tok(E, 2)));
    DO(last = E.token(E.Source_Count));
    if (!all(last == "?", in_list(next, " are were "))) return false;
    // (Not "you", most often one person, nor a progressive, whose "who" is
    // the object: "Who are you calling?")
    for (long k = 5; k < E.Source_Count; k += 2) {
        Text word;
        DO(Assign_LCase(word, E.token(k)));
        if (k == 5 && word == "you") return false;
        // (Nor "what" before a pronoun, which the sentence pass gives
        // "mit\xE4": "What are these?" Mit\xE4 n\xE4m\xE4 ovat?)
        if (k == 5 && E.Current_Word == "what" && in_list(word, " they these those we ")) return false;
        if (ends_with(word, "ing")) return false;
    }
    return true;
}

// "who" opening a question whose auxiliary, subject and verb close it is
// the verb's object: "kenet" ("Who did you see?" Kenet n\xE4it?, "Who will
// you invite?"), "ket\xE4" of a verb whose object is partitive ("Who do you
// love?" Ket\xE4 rakastat?), "kenelle" of a verb of calling; null elsewhere.
// So "whom" there ("Whom will you invite?" Kenet kutsut?).
constexpr Literal_Words Partitive_Object_Verbs = " love like hate help miss want need thank trust blame believe ";
const char* Who_Object_Question(Engine& E) {
    if (!all(english_source(E), in_list(E.Current_Word, " who whom "), E.Source_Index == 1, E.Source_Count == 8))
        return nullptr;
    Text auxiliary;
    Text subject;
    Text verb;
    Text last;
    DO(Assign_LCase(auxiliary, E.token(3)); Assign_LCase(subject, E.token(5)); Assign_LCase(verb, E.token(7));
       last = E.token(8));
    if (!all(last == "?", in_list(auxiliary, " did do does will would can could should "),
             in_list(subject, " i you he she we they "), E.token(2) == " ", E.token(4) == " ", E.token(6) == " "))
        return nullptr;
    // (A verb of calling has its person in the allative: "Who did you
    // call?" Kenelle soitit?)
    if (in_list(verb, " call phone ring text ")) return "kenelle";
    return in_list(verb, Partitive_Object_Verbs) ? "ket\xE4" : "kenet";
}

// "which" opening a question before a plural noun and the plural "are" or
// "were" asks in the plural "mitk\xE4" ("Which books are
// yours?" Mitk\xE4 kirjat ovat sinun?, "Which shoes were cheap?"); the
// singular keeps "mik\xE4" ("Which book is yours?").
bool Which_Before_Plural(Engine& E) {
    if (!all(E.Current_Word == "which", E.Source_Index == 1, E.Source_Count > 6)) return false;
    Text noun;
    Text verb;
    DO(Assign_LCase(noun, E.token(3)); Assign_LCase(verb, E.token(5)));
    if (!all(E.token(2) == " ", E.token(4) == " ", in_list(verb, " are were "))) return false;
    if (in_list(noun, " people children men women ")) return true;
    return all(ends_with(noun, "s"), !ends_with(noun, "ss"), !ends_with(noun, "us"), Len(noun) > 3);
}

// Rule 28. English "please" after a comma at the end of its sentence (or of
// its request, before a semicolon) is the word of politeness "kiitos"
// ("Two coffees, please." Kaksi kahvia, kiitos.; "Close the window, please."), not the
// verb "miellytt\xE4\xE4" ("hard to please" keeps it).
bool Closing_Please(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "please", E.Source_Index > 1, E.Source_Index < E.Source_Count))
        return false;
    // (Also before a semicolon that closes the request: "Close it, please;
    // it is cold.")
    Text after;
    DO(after = tok(E, 1));
    if (E.Source_Index != E.Source_Count - 1 && InStr(after, ";") == 0) return false;
    Text before;
    DO(before = tok(E, -1));
    return InStr(before, ",") > 0;
}

// English "longer" right after a verb other than "be" is the adverb of time
// "pidemp\xE4\xE4n" ("He slept longer." H\xE4n nukkui pidemp\xE4\xE4n; "Stay
// longer."), not the adjective "pidempi" ("The road is longer").
bool Longer_After_Verb(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "longer", E.Source_Index > 2, E.code_tail("03"))) return false;
    return WHEN(all(tok(E, -1) == " ", !in_list(LCase(tok(E, -2)), " be is am are was were been being ")));
}

// An English word written with a capital right after a title ("Mr", "Mrs",
// "Ms", "Miss", "Dr") is a name and stays as written ("Mr Brown" keeps "Brown").
bool Name_After_Title(Engine& E) {
    if (!all(english_source(E), E.Source_Index > 2, !E.Current_Word_As_Written.empty())) return false;
    const auto first = static_cast<unsigned char>(E.Current_Word_As_Written[0]);
    if (Lower_Byte(first) == first) return false;
    return WHEN(all(tok(E, -1) == " ", in_list(tok(E, -2), " Mr Mrs Ms Dr Miss ")));
}

// A title written with its capital before a name written with one is the
// Finnish title in small letters, in one slot with the name, so that the
// case rules put the ending on the name alone ("to Mr Brown" herra
// Brownille, "with Mrs Green" rouva Greenin kanssa, "Dr Smith" tohtori
// Smith). The Finnish title, or none.
struct Title_Row {
    const char* english;
    const char* finnish;
};
constexpr Title_Row Titles[] = {
    {"Mr", "herra"}, {"Mrs", "rouva"}, {"Ms", "neiti"}, {"Miss", "neiti"}, {"Dr", "tohtori"}};

const char* Title_Before_Name(Engine& E) {
    if (!all(english_source(E), has_word(E))) return nullptr;
    const Title_Row* title = nullptr;
    for (const Title_Row& row : Titles)
        if (token_text(E) == row.english) title = &row;
    if (title == nullptr) return nullptr;
    Text next;
    DO(if (tok(E, 1) == " ") next = tok(E, 2));
    if (any(Len(next) < 2, !capitalised(next), LCase(next) == next)) return nullptr;
    return title->finnish;
}

// Rule 23a. "about" after a verb of speaking or knowing reads "from" from
// the token split on ("talked about it"); a pronoun after it is its elative
// as after "about" ("puhuimme siit\xE4", "kerro minulle heist\xE4"), not the
// pronoun as the verb's object. ("from" elsewhere keeps its own rules: "a
// letter from him" is no topic.)
bool From_Is_The_Topic(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "from", E.Source_Index > 2, has_word(E))) return false;
    Text previous;
    DO(Assign_LCase(previous, tok(E, -2)));
    return in_list(previous, " hear heard know knew known tell tells told telling talk talked talks talking speak "
                             "speaks spoke spoken inform informs informed informing ");
}

// Rule 30. English "some of" before a possessive or a pronoun is "osa", and
// what follows is its elative, read as after "about" ("some of my books"
// osa kirjoistani, "some of them" osa heist\xE4). (Before "the" the noun
// keeps the case of "of the", so "some" stays "jotkut" there.)
bool Some_Of(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "some", has_word(E, 4))) return false;
    Text of;
    Text next;
    DO(Assign_LCase(of, tok(E, 2)));
    DO(Assign_LCase(next, tok(E, 4)));
    bool joined = false;
    DO(joined = tok(E, 1) == " " && tok(E, 3) == " ");
    return all(joined, of == "of",
               in_list(next, " my your his her our their them us "));
}

// Rule 31. English "that" by what it does after a verb or a preposition.
// After a verb of saying, thinking or knowing it is the conjunction "ett\xE4"
// as the dictionary gives it ("I think that school is ..."); after another
// verb or a preposition it is the demonstrative: before a noun the
// determiner "tuo" ("I like that song" Pid\xE4n tuosta laulusta), at the end
// of its clause the pronoun, which the sentence rules put in the object's
// case as "it" ("I can fix that" Voin korjata sen); after "be" or "not"
// before an adjective that ends the clause the degree word "niin" ("It is
// not that bad" ei niin paha).
// After a noun before a modal or a finite auxiliary it is the relative
// pronoun, the subject of its clause ("a dog that can swim" koira, joka osaa
// uida); after a semicolon before a noun it opens its clause as the
// determiner ("; that music is loud" tuo musiikki).
enum class That_Reading { Conjunction, Pronoun, Determiner, Degree, Relative };

// The words that may follow "that" as a pronoun ending its clause.
constexpr Literal_Words After_Pronoun_That =
    " to for with again now immediately too either anymore yet here there if unless when because in on at ";
// The auxiliaries and modals after which "that" after a noun is the
// relative pronoun ("is", "are" and "have" have rules of their own).
constexpr Literal_Words Auxiliaries_After_Relative_That =
    " can could will would should must may might was were has had does did "
    "can't couldn't won't wouldn't isn't wasn't doesn't didn't ";
// The object pronouns and the prepositions (beside the look-up's own) after
// which "that" before a noun is its determiner ("pass me that cup", "against
// that plan").
constexpr Literal_Words Before_Determiner_That = " me him us them against without across behind near ";
// The verbs of knowing after which "that" before a noun that ends the
// clause is its determiner.
constexpr Literal_Words Knowing_Before_Determiner_That =
    " know knows knew known remember remembers remembered forget forgets forgot forgotten hear hears heard ";
// Words of time that end a clause after "that" as the pronoun, also after
// a verb of saying or knowing ("I said that yesterday." Sanoin sen eilen).
constexpr Literal_Words Time_After_Pronoun_That = " yesterday today tomorrow before once twice ";
// The words after which "that" is not taken for the determiner: the
// auxiliaries ("Will that help?" keeps its rules).
constexpr Literal_Words Before_Conjunction_That =
    " do does did don't doesn't didn't will would can could should must may might shall has have had ";

// Whether the text holds one of the characters.
bool Has_Any_Char(const Text& text, std::string_view chars) {
    return text.find_first_of(chars) != Text::npos;
}

// The class of the first sense of the source word `k` tokens on (0: none).
long Class_Of_Word_At(Engine& E, long k) {
    Text word;
    DO(Assign_LCase(word, tok(E, k)));
    if (word.empty()) return 0;
    const Text kept = E.Current_Word;
    const long kept_class = E.Word_Class;
    const Text kept_headword = E.Headword;
    // (The sense chosen by the context is kept for the word's own turn only
    // when it was chosen there: the peek leaves none behind.)
    const Text kept_choice = E.Sense_Choice_Word;
    const Text kept_examined = E.Sense_Examined_Word;
    const Text kept_second = E.Sense_Second_Group_Word;
    const long want_noun = E.Want_Noun_Sense;
    const long want_verb = E.Want_Verb_Sense;
    const long noun_request = E.Noun_Sense_Request;
    const long verb_request = E.Verb_Sense_Request;
    E.Current_Word = word;
    long found_class = 0;
    if (Look(E, 0) || (ends_with(word, "s") && Look(E, 1))) found_class = E.Word_Class;
    Undo(E);
    E.Current_Word = kept;
    E.Word_Class = kept_class;
    E.Headword = kept_headword;
    E.Sense_Choice_Word = kept_choice;
    E.Sense_Examined_Word = kept_examined;
    E.Sense_Second_Group_Word = kept_second;
    E.Want_Noun_Sense = want_noun;
    E.Want_Verb_Sense = want_verb;
    E.Noun_Sense_Request = noun_request;
    E.Verb_Sense_Request = verb_request;
    return found_class;
}

constexpr Literal_Words Indefinites_Before_Relative_That = " everything anything something nothing all ";

// The clause goes on after a noun at the token k places on with an adverb
// of manner, time or place, or with a preposition, and holds no verb of its
// own up to its end: no form of "be", "have" or "do", no modal, no word in
// -s or -ed ("that man very well", "that song on the radio"; not "that
// people in Finland like", "that man in the car is").
constexpr Literal_Words Adverbs_After_Object = " well very so yesterday today tomorrow again before twice once somewhere everywhere here there now ";
constexpr Literal_Words Prepositions_After_Object = " in on at from with of for by near ";
constexpr Literal_Words Clause_Verb_Words =
    " is are was were am be been has have had do does did will would can could should must may might shall "
    "'s 're 'm 'll 'd ";
bool Noun_Phrase_Ends_Clause_After(Engine& E, long k) {
    Text first;
    if (has_word(E, k)) DO(Assign_LCase(first, tok(E, k)));
    if (!any(in_list(first, Adverbs_After_Object), in_list(first, Prepositions_After_Object))) return false;
    for (long q = E.Source_Index + k; q <= E.Source_Count; q += 2) {
        Text w;
        Text after;
        DO(Assign_LCase(w, E.token(q)));
        if (q + 1 <= E.Source_Count) DO(after = E.token(q + 1));
        if (in_list(w, Clause_Verb_Words)) return false;
        if (all(Len(w) > 3, any(all(ends_with(w, "s"), !ends_with(w, "ss")), ends_with(w, "ed")))) return false;
        if (Has_Any_Char(after, ",.!?;:")) break;
    }
    return true;
}

That_Reading Read_That(Engine& E) {
    if (!all(english_source(E), E.Current_Word == "that", E.Source_Index > 2, E.Output_Index > 0))
        return That_Reading::Conjunction;
    Text before;
    Text previous;
    DO(before = tok(E, -1));
    DO(Assign_LCase(previous, tok(E, -2)));
    Text after;
    Text next;
    if (has_word(E)) DO(after = tok(E, 1); if (after == " ") Assign_LCase(next, tok(E, 2)));
    if (before != " ") {
        const bool clause_noun = all(InStr(before, ";") > 0, !next.empty(), has_word(E, 4)) &&
                                 WHEN(tok(E, 3) == " ") && Class_Of_Word_At(E, 2) == 1;
        return clause_noun ? That_Reading::Determiner : That_Reading::Conjunction;
    }
    if (all(E.code_tail("01"), in_list(next, Auxiliaries_After_Relative_That))) return That_Reading::Relative;
    // (After a question word that opens a clause "that" is its subject, the
    // pronoun: "I don't know what that means." mit\xE4 se tarkoittaa.)
    if (all(in_list(previous, " what how why where when "), !next.empty(), ends_with(next, "s"),
            !in_list(next, " is was has does ")))
        return That_Reading::Pronoun;
    // (After "everything", "anything", "something", "nothing" or "all" and
    // before the subject of its clause, the relative "mit\xE4": "all that I
    // know" kaikki mit\xE4 tied\xE4n, "anything that you need".)
    if (all(in_list(previous, Indefinites_Before_Relative_That), !next.empty(), has_word(E, 4)) &&
        (in_list(next, " i you he she we they the my your his her our their this ") ||
         WHEN(all(capitalised(tok(E, 2)), tok(E, 2) != "I"))))
        return That_Reading::Relative;
    const bool be = in_list(previous, " is are was were am be been not ");
    // At the end of its clause (or before a word that may follow an object)
    // "that" is no conjunction: after a verb it is the pronoun, also after
    // one of knowing ("I know that." Tied\xE4n sen).
    const bool ends_clause = !has_word(E) || Has_Any_Char(after, ",.!?;:");
    const bool knowing = in_list(previous, Verbs_Of_Saying_And_Knowing);
    // (After a verb of knowing too where an adverb after it ends the clause:
    // "I knew that already." Tiesin sen jo.)
    bool adverb_ends = false;
    if (all(!next.empty(), in_list(next, " already too again yet anymore either better worse "))) {
        Text after_adverb;
        DO(after_adverb = tok(E, 3));
        adverb_ends = after_adverb != " ";
    }
    // ("and that, as ..." goes on with the clause the conjunction opens;
    // "felt that now ..." is the conjunction.)
    if (all(!next.empty(), in_list(next, Time_After_Pronoun_That))) {
        Text after_time;
        DO(after_time = tok(E, 3));
        adverb_ends = adverb_ends || all(after_time != " ", !after_time.empty());
    }
    if (!be && !in_list(previous, " so such and but or ") &&
        (ends_clause || adverb_ends || (!knowing && in_list(next, After_Pronoun_That))))
        return E.code_tail("01") ? That_Reading::Conjunction : That_Reading::Pronoun;
    if (be) {
        // After the "be" of an opening question word "that" is the subject:
        // the determiner before a noun ("Who is that man?" Kuka on tuo mies?),
        // the pronoun alone ("Who is that?").
        Text first;
        Text last;
        DO(Assign_LCase(first, E.token(1)));
        DO(last = E.token(E.Source_Count));
        if (all(E.Source_Index == 5, last == "?", in_list(first, " who what which whose where "))) {
            if (ends_clause) return That_Reading::Pronoun;
            const long next_class = Class_Of_Word_At(E, 2);
            if (next_class == 1) return That_Reading::Determiner;
            // (Also before an adjective and its noun: "Who is that tall
            // man?" Kuka on tuo pitk\xE4 mies?)
            if (all(next_class == 5, has_word(E, 4)) && WHEN(tok(E, 3) == " ") && Class_Of_Word_At(E, 4) == 1)
                return That_Reading::Determiner;
        }
        if (next.empty() || !has_word(E, 2)) return That_Reading::Conjunction;
        Text after_next;
        DO(after_next = tok(E, 3));
        const bool adjective_ends = (!has_word(E, 4) || (after_next != " " && !after_next.empty())) &&
                                    Class_Of_Word_At(E, 2) == 5;
        return adjective_ends ? That_Reading::Degree : That_Reading::Conjunction;
    }
    // (Nor before a name, which opens the clause: "forgot that Tom ...".)
    Text next_written;
    DO(next_written = tok(E, 2));
    // (After a verb of knowing, a noun that ends the clause after it is the
    // determiner's: "I know that man." Tunnen tuon miehen, "I remember that
    // day.")
    // (Not after a verb of thinking, whose clause may have lost its
    // auxiliary: "think that'll work".)
    if (all(knowing, in_list(previous, Knowing_Before_Determiner_That), !next.empty(), !capitalised(next_written),
            has_word(E, 2))) {
        Text after_next;
        DO(after_next = tok(E, 3));
        if (all(after_next != " ", !after_next.empty(), !in_list(next, " i you he she we they it there this "),
                Class_Of_Word_At(E, 2) == 1))
            return That_Reading::Determiner;
        // (So where a singular noun is followed by an adverb of manner, time
        // or place, or by a preposition, and the clause has no verb of its
        // own after it: "I know that man very well." Tunnen tuon miehen
        // hyvin, "I heard that song on the radio.", "I know that boy in the
        // red shirt.")
        if (all(after_next == " ", !ends_with(next, "s"), !in_list(next, " people children men women police "),
                Noun_Phrase_Ends_Clause_After(E, 4),
                !in_list(next, " i you he she we they it there this "), Class_Of_Word_At(E, 2) == 1))
            return That_Reading::Determiner;
        // (An adjective and the noun that ends the clause too: "I heard that
        // new song." Kuulin tuon uuden laulun.)
        if (all(after_next == " ", has_word(E, 4))) {
            Text after_noun;
            DO(after_noun = tok(E, 5));
            if (all(after_noun != " ", Class_Of_Word_At(E, 2) == 5) && Class_Of_Word_At(E, 4) == 1)
                return That_Reading::Determiner;
        }
    }
    // ("that much" and "that many" after a verb that takes no clause are
    // the degree, "niin paljon": "I can't eat that much.", "Don't drink
    // that much.")
    if (all(!knowing, E.code_tail("03"), in_list(next, " much many "))) return That_Reading::Degree;
    if (knowing || in_list(previous, Before_Conjunction_That) || capitalised(next_written))
        return That_Reading::Conjunction;
    const bool after_verb_or_preposition = E.code_tail("03") || in_list(previous, E.Preposition_Columns) ||
                                           in_list(previous, Before_Determiner_That);
    if (after_verb_or_preposition && !next.empty() && Class_Of_Word_At(E, 2) == 1) return That_Reading::Determiner;
    // (So before an adjective and its noun: "We visited that old church."
    // Vierailimme tuossa vanhassa kirkossa.)
    if (all(after_verb_or_preposition, !next.empty(), has_word(E, 4)) && WHEN(tok(E, 3) == " ") &&
        Class_Of_Word_At(E, 2) == 5 && Class_Of_Word_At(E, 4) == 1)
        return That_Reading::Determiner;
    return That_Reading::Conjunction;
}

// The main look-up: the longest phrase, the word alone, the Finnish analysis;
// an inflected verb found is tried once more as a phrase from its base form.
// True when it found the word (the stage then ends).
// The rule's word in a new slot of its class: the rule has acted.
bool Fire_New_Slot(Engine& E, const Text& word, long word_class) {
    New_Slot(E, word, word_class);
    E.Rule_Fired_Flag = 1;
    return true;
}

// The elative of the pronoun after "about" (or the "from" that stands for
// it) takes the place of both words; false where no pronoun follows.
bool Pronoun_Elative(Engine& E) {
    const char* elative = Pronoun_After_About(E);
    if (elative == nullptr) return false;
    E.Source_Index += 2;
    return Fire_New_Slot(E, elative, 8);
}

// (Ours.) A Finnish word written with a capital inside the sentence that
// is one of the listed given names is that name where the main look-up took
// its letters to another word: "Tom ja Anna" (not "anna" give), "Tuuli ja
// Satu" (not the wind). The sentence's first word has its capital from its
// place ("Anna minulle kirja") and keeps what was found but before "ja" and
// a name; so does a phrase.
void Listed_Name_Inside_Sentence(Engine& E) {
    if (E.Source_Letter() != 'S' || E.Word_Class == 2 || E.Source_Index < 1 || E.Output_Index < 1) return;
    if (!E.Source_Tokens.Has(E.Source_Index)) return;
    const Text& token = E.Source_Tokens[E.Source_Index];
    // (The first word only before "ja" and another word with a capital:
    // "Anna ja Tom".)
    if (E.Source_Index == 1) {
        const Text next = E.Source_Tokens.Get_Or(E.Source_Index + 2, Text());
        const Text after = E.Source_Tokens.Get_Or(E.Source_Index + 4, Text());
        if (next != "ja" || after.empty() || LCase(Left(after, 1)) == Left(after, 1)) return;
    }
    if (Len(token) < 3 || !capitalised(token) || LCase(Left(token, 1)) == Left(token, 1)) return;
    if (!E.Given_Name(LCase(token)) || InStr(E.slot(E.Output_Index), " ") > 0) return;
    E.slot(E.Output_Index) = token;
    E.Headword = token;
    if (E.Slot_Sense_Lists.Has(E.Output_Index)) E.Slot_Sense_Lists[E.Output_Index].clear();
    E.Word_Class = 2;
}

bool Main_Look_Up(Engine& E, Stage& S) {
    if (Since_Of_Cause(E)) {
        E.Current_Word = "because";
        if (Look(E, 0)) {
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (That_Subject_Of_Question(E)) {
        E.Current_Word = "it";
        if (Look(E, 0)) {
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (That_Is_Not_The_Phrase(E)) {
        // After a noun or an indefinite pronoun "that" is the relative pronoun,
        // as "which" is ("a dog that is old" koira joka on vanha); after a
        // comma or a conjunction the subject is the pronoun "se" as for "it";
        // the opening "that" has rules of its own.
        if (Relative_That(E)) E.Current_Word = "which";
        else if (E.Source_Index > 1) E.Current_Word = "it";
        if (Look(E, 0)) {
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (const That_Reading that = Read_That(E); that == That_Reading::Degree) {
        return Fire_New_Slot(E, "niin", 5);
    } else if (that == That_Reading::Relative) {
        // (After a plural noun "jotka": "friends that can help" yst\xE4vi\xE4,
        // jotka voivat auttaa.)
        const bool plural = E.Output_Index > 1 && WHEN(E.mark_at(E.Output_Index - 1) == "pl");
        Text previous;
        DO(Assign_LCase(previous, tok(E, -2)));
        const bool indefinite = in_list(previous, Indefinites_Before_Relative_That);
        E.Current_Word = "which";
        if (Look(E, 0)) {
            if (plural) E.slot(E.Output_Index) = "jotka";
            if (indefinite) E.slot(E.Output_Index) = "mit\xE4";
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    } else if (that != That_Reading::Conjunction) {
        // (Looked up and read on as "it" or "this", so that the rules that
        // follow take it as they take those.)
        const bool pronoun = that == That_Reading::Pronoun;
        E.Current_Word = pronoun ? "it" : "this";
        E.Current_Word_As_Written = E.Current_Word;
        DO(E.token(E.Source_Index) = E.Current_Word);
        if (Look(E, 0)) {
            // (The determiner is a modifier of the noun after it, which the
            // sentence rules then put in the noun's case: "tuossa talossa".)
            if (!pronoun) {
                E.slot(E.Output_Index) = "tuo";
                E.Word_Class = 5;
            }
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (What_Like_Question(E)) {
        if (all(E.Current_Word == "what", E.Source_Index == 1)) {
            // (With "are" or "were" and a subject other than "you" the
            // plural: "What are they like?" Millaisia he ovat?)
            Text be;
            Text subject;
            DO(Assign_LCase(be, E.token(3)));
            DO(Assign_LCase(subject, E.token(5)));
            const bool plural = in_list(be, " are were ") && subject != "you";
            if (Look(E, 0)) {
                E.slot(E.Output_Index) = plural ? "millaisia" : "millainen";
                E.Rule_Fired_Flag = 1;
                return true;
            }
            Re_Read(E, S);
        } else if (all(E.Current_Word == "like", E.Source_Index == E.Source_Count - 1)) {
            return Fire_New_Slot(E, "", 8);
        }
    }
    if (const char* whom = Who_Preposition_Question(E)) {
        if (all(in_list(E.Current_Word, " who whom "), E.Source_Index == 1)) {
            if (Look(E, 0)) {
                E.slot(E.Output_Index) = whom;
                E.Rule_Fired_Flag = 1;
                return true;
            }
            Re_Read(E, S);
        } else if (E.Source_Index == E.Source_Count - 1) {
            if (E.Output_Index > 1 && E.slot(E.Output_Index) == " ") E.slot(E.Output_Index).clear();
            return Fire_New_Slot(E, "", 8);
        }
    }
    if (What_For_Question(E)) {
        // (Not the "be" of a progressive: "What are you waiting for?")
        Text be;
        Text verb;
        DO(Assign_LCase(be, E.token(3)));
        DO(Assign_LCase(verb, E.token(E.Source_Count - 3)));
        // (Nor one whose subject has a predicate noun between: "What is
        // GNP an abbreviation for?")
        if (all(E.Current_Word == "what", E.Source_Index == 1, in_list(be, " is are was were "),
                !ends_with(verb, "ing"), E.Source_Count <= 10)) {
            if (Look(E, 0)) {
                E.slot(E.Output_Index) = "mit\xE4 varten";
                E.Rule_Fired_Flag = 1;
                return true;
            }
            Re_Read(E, S);
        } else if (all(E.Current_Word == "for", E.Source_Index == E.Source_Count - 1)) {
            if (E.Output_Index > 1 && E.slot(E.Output_Index) == " ") E.slot(E.Output_Index).clear();
            return Fire_New_Slot(E, "", 8);
        }
    }
    if (What_About_Question(E)) {
        if (all(E.Current_Word == "what", E.Source_Index == 1)) {
            if (Look(E, 0)) {
                E.slot(E.Output_Index) = "mist\xE4";
                E.Rule_Fired_Flag = 1;
                return true;
            }
            Re_Read(E, S);
        } else if (all(in_list(E.Current_Word, " about from "), E.Source_Index == E.Source_Count - 1)) {
            // (With no blank before the empty slot: "Mist\xE4 puhut?")
            if (E.Output_Index > 1 && E.slot(E.Output_Index) == " ") E.slot(E.Output_Index).clear();
            return Fire_New_Slot(E, "", 8);
        }
    }
    if (const Embedded_About embedded = Embedded_What_About(E); embedded == Embedded_About::What) {
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = "mist\xE4";
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    } else if (embedded == Embedded_About::About) {
        if (E.Output_Index > 1 && E.slot(E.Output_Index) == " ") E.slot(E.Output_Index).clear();
        return Fire_New_Slot(E, "", 8);
    }
    if (const char* question = Opening_Question_Word(E)) {
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = question == Text("mik\xE4") && Which_Before_Plural(E) ? "mitk\xE4" : question;
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (Who_Are_Question(E)) {
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = "keit\xE4";
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (const char* whom = Who_Object_Question(E)) {
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = whom;
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (Who_Are_Question(E, "what")) {
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = "mitk\xE4";
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
    }
    if (Some_Of(E)) {
        New_Slot(E, "osa", 1);
        DO(E.token(E.Source_Index + 2) = "about");
        E.Rule_Fired_Flag = 1;
        return true;
    }
    if (Name_After_Title(E)) return Fire_New_Slot(E, E.Current_Word_As_Written, 2);
    if (const char* title = Title_Before_Name(E)) {
        Text name;
        DO(name = tok(E, 2));
        E.Source_Index += 2;
        return Fire_New_Slot(E, Text(title) + " " + name, 2);
    }
    if (Closing_Please(E)) return Fire_New_Slot(E, "kiitos", 8);
    if (Longer_After_Verb(E)) return Fire_New_Slot(E, "pidemp\xE4\xE4n", 5);
    if (Even_Under_Negation(E)) return Fire_New_Slot(E, "edes", 5);
    if (Even_Before_Comparative(E)) return Fire_New_Slot(E, "viel\xE4", 5);
    if (Yet_In_Question(E)) return Fire_New_Slot(E, "jo", 5);
    if (const char* just = Just_Before_Article_Or_Like(E)) return Fire_New_Slot(E, just, 8);
    // (Looked up first, so that the word keeps its entry: only its Finnish
    // changes.)
    for (const char* placed : {Just_Of_Only(E), Too_Of_Also(E), So_Of_Consequence(E), Conjunction_Of_Time(E),
                                Around_A_Number(E), Particle_After_Be(E)}) {
        if (placed == nullptr) continue;
        if (Look(E, 0)) {
            E.slot(E.Output_Index) = placed;
            // ("too" after a comma loses the comma: "Me, too." Minua my\xF6s.)
            if (all(E.Current_Word == "too", E.Output_Index > 1) && WHEN(E.slot(E.Output_Index - 1) == ", "))
                DO(E.slot(E.Output_Index - 1) = " ");
            E.Rule_Fired_Flag = 1;
            return true;
        }
        Re_Read(E, S);
        break;
    }
    if (const char* manner = Like_This_Or_That(E)) {
        E.Source_Index += 2;
        return Fire_New_Slot(E, manner, 8);
    }
    if (Like_Is_The_Comparison(E)) return Fire_New_Slot(E, "kuin", 8);
    if (const char* as = As_As_Comparison(E)) return Fire_New_Slot(E, as, 8);
    if (From_Is_The_Topic(E) && Pronoun_Elative(E)) return true;
    if (About_Is_The_Topic(E)) {
        if (Pronoun_Elative(E)) return true;
        E.Current_Word = "from";
        E.Current_Word_As_Written = "from";
        DO(E.token(E.Source_Index) = "from");
    }
    if (Ing_After_Start(E)) return false;
    if (Place_Given_Name(E)) return true;
    DO(Look_Up_Longest_Phrase(E, E.Rule_Fired_Flag));
    if (WHEN(all(E.Current_Word_As_Written != E.Headword, E.Word_Class == 3, E.Rule_Fired_Flag > 0))) {
        DO(Look_Up_Base_Form_Phrase(E, E.Rule_Fired_Flag));
        E.Rule_Fired_Flag = 1;
    }
    if (E.Rule_Fired_Flag > 0) {
        Keep_Given_Name_Capital(E);
        return true;
    }
    Re_Read(E, S);
    return false;
}

// The found tail: the word is set back to its token; an inflected verb, or a
// word whose translation begins with "to have ", is tried once more as a
// phrase from its base form.
void Found_Tail(Engine& E) {
    if (E.Found_Flag == 0) {
        DO(Assign_LCase(E.Current_Word, E.token(E.Source_Index)));
    } else {
        E.Current_Word = E.Current_Source_Token;
    }
    if (WHEN(all(E.Found_Flag > 0, E.Current_Word_As_Written != E.Headword, E.Word_Class == 3))) {
        DO(Look_Up_Base_Form_Phrase(E, E.Rule_Fired_Flag));
        return;
    }
    if (WHEN(all(E.Found_Flag > 0, begins_with(E.slot(E.Output_Index), "to have ")))) {
        E.Current_Word_As_Written = E.Headword;
        DO(Look_Up_Base_Form_Phrase(E, E.Rule_Fired_Flag));
    }
}

using Block = Next (*)(Engine&, Stage&);

// The cascade after the main look-up, in its order.
constexpr Block Cascade[] = {
    First_Rules_After_Main_Look_Up,               // abessive, -vat after a nominal, acronyms, English analysis
    Finnish_Verb_Forms,                           // -vat/-vät, -aa/-ää, hyphens, "on" + -ttava, phrases
    Fixed_Words_And_Genitives,                    // fixed words, "yli" + ":een", "'s" and "'"
    Capitals_And_English_Function_Words,          // capital state, "will", "do not", one-word sentences
    Quotes_Acronym_Endings_And_First_Names,       // opening quotes, ":hon", first names, two-word keys
    English_Context_And_Word_Pairs,               // English senses by context, capitalised names
    Analysis_Dispatch_And_Numbers,                // found words leave; analysis; numbers
    Fixed_Finnish_Words_And_Obligation,           // fixed words, "has to", "must"
    Plural_Verbs_After_Nominals_And_Negated_And,  // long -vat words; "and did not"
    Special_Words_Partitives_And_Number_Tokens,   // idioms, skipped participles, partitives
    Pronouns_Verbs_And_Number_Pairs,              // "se", -aa/-ää verbs, "on" + -ava, number pairs
    Second_Special_Words_And_Sense_Look_Ups,      // second special words, number joins, English senses
    Olla_Forms_Names_And_Finnish_Context,         // skipped "oliva-", fixed words, Finnish context
    Finnish_Plural_Verbs,                         // third-person plural verbs in -vat/-vät
    Questions_Numbers_Clock_And_Colon_Endings,    // "is ... -ava?", numbers, "kello", ":een"
    Fixed_Words_Kello_And_Postpositions,          // fixed words, "kello" + ":n", postpositions
    English_Verbs_Nouns_And_Closing_Words,        // English verbs and nouns by context
    Last_Fixed_Words_And_Late_Look_Up,            // last fixed words, the whole word once more
    Token_Fixes_And_Abbreviations,                // "%", "tammi-", kept abbreviations
    Numbers_With_Endings_And_Web_Names,           // "10:llä", abbreviations, ".fi"
    Clock_Times_Pronouns_And_Number_Joins,        // "kello 9", "mä", split numbers, clock times
    Word_Pairs_And_Plural_Verb_Forms,             // capitalised pairs, plural verb forms
    Last_Attempts,                                // numerals, "must", the last analysis
};

}  // namespace

}  // namespace lookup

void Look_Up_Current_Word(Engine& E) {
    using namespace lookup;
    Stage S;
    Entry(E);
    // (Before the look-ups, which would give an -ing form with a noun
    // headword of its own that noun, "Learning languages", "came home
    // crying", and "are" the "ovat" that takes a participle for a perfect.)
    if (english_source(E) && english_analysis::Ing_Form_By_Its_Place(E)) return;
    if (english_source(E) && english_analysis::Are_Before_Participle(E)) return;

    // The rules before the main look-up.
    Next next = Next::Go_On;
    DO(next = Rules_Before_Main_Look_Up(E, S));
    if (next == Next::Ends) return;
    if (next == Next::Found_Tail) {
        Found_Tail(E);
        return;
    }

    DO(next = Present_Person_Of_Noun_Stem(E));
    if (next == Next::Found_Tail) {
        Found_Tail(E);
        return;
    }
    DO(next = Demonstrative_Before_Its_Noun(E));
    if (next == Next::Ends) return;
    if (Main_Look_Up(E, S)) {
        Listed_Name_Inside_Sentence(E);
        return;
    }

    for (Block block : Cascade) {
        next = Next::Go_On;
        DO(next = block(E, S));
        if (next == Next::Ends) return;
        if (next == Next::Found_Tail) {
            Found_Tail(E);
            return;
        }
    }
}

}  // namespace kv
