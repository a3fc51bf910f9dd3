// Sentence pass, passes 1 to 5: the opening "That", word-level clean-up,
// do/did questions, the perfect after possession, the adessive possessor of
// have and had, temporal -essa forms, and the agreement and genitives of
// short noun groups.
#include <vector>

#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/intransitive_verbs.h"

namespace kv::sentence_pass {

namespace {

long Object_Group_End(Engine& E, long from, long end);
Text Possessor_Suffix(Engine& E, long q, long& noun);
bool Possessed_Object_Case(Engine& E, long q, const Text& ending);

// A count or a quantity, "of" and a plural noun group or a pronoun: the part
// of the whole, the whole in the elative plural ("yksi selviytyjist\xE4",
// "kaksi yst\xE4vist\xE4ni", "jotkut opiskelijoista", "yksi heist\xE4"); "of"
// goes.
void Part_Of_Whole_Rule(Engine& E) {
    static constexpr Literal_Words Parts =
        " yksi kaksi kolme nelj\xE4 viisi jotkut monet muutama muutamat harvat ";
    static constexpr const char* Pronouns[][2] = {
        {" heit\xE4 heid\xE4t he them ", "heist\xE4"}, {" meit\xE4 meid\xE4t me us ", "meist\xE4"},
        {" teit\xE4 teid\xE4t te ", "teist\xE4"},      {" niit\xE4 ne ", "niist\xE4"},
    };
    // "all", "both", "each" and "most" take the part of a whole only of a
    // pronoun ("kaikki heist\xE4", "molemmat meist\xE4", "jokainen teist\xE4",
    // "useimmat meist\xE4"); of a noun group they stand before it as its
    // modifier.
    static constexpr Literal_Words Pronoun_Parts = " kaikki molemmat jokainen kukin eniten ";
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "91", LCase(E.slot(p + 2)) == "of", E.slot(p + 3) == " ")))
            continue;
        const bool pronouns_only = WHEN(lower_in(E, p, Pronoun_Parts));
        if (!pronouns_only && !WHEN(lower_in(E, p, Parts))) continue;
        const long q = p + 4;
        bool done = false;
        for (const auto& row : Pronouns) {
            if (!WHEN(lower_in(E, q, row[0]))) continue;
            DO(E.slot(q) = row[1]);
            DO(E.set_code_at(q, "88"));
            done = true;
            break;
        }
        if (done && WHEN(lower_in(E, p, " eniten ")))
            DO(E.slot(p) = E.slot(p) == "Eniten" ? "Useimmat" : "useimmat");
        if (!done && pronouns_only) continue;
        long possessed = 0;
        if (!done && !Possessor_Suffix(E, q, possessed).empty() && WHEN(E.mark_at(possessed) == "pl"))
            done = Possessed_Object_Case(E, q, "sta");
        if (!done) {
            const long noun = Object_Group_End(E, q, end);
            if (noun == 0 || !WHEN(E.mark_at(noun) == "pl")) continue;
            // (A genitive in the group owns it: "one of the Earth's
            // treasures".)
            bool genitive = false;
            for (long m = q; m <= noun; m += 2)
                if (WHEN(any(E.flag(m) != 0, in_list(E.mark_at(m), " g1 g2 ")))) genitive = true;
            if (genitive) continue;
            for (long m = q; m <= noun; m += 2) {
                build(E, Nominal_Word, m);
                Text ending = "sta";
                DO(Front_Vowel_Ending(E.slot(m), ending));
                take_form(E, m, 6, ending);
                DO(E.set_code_at(m, "88"));
                DO(E.set_mark_at(m, "  "));
            }
            done = true;
        }
        if (!done) continue;
        absorb(E, p + 2);
        // A part of many that is the subject gives its verb the third person
        // plural ("Kaikki heist\xE4 tuntevat h\xE4net", "Useimmat meist\xE4
        // j\xE4iv\xE4t"); a count or "osa" keeps the singular.
        if (WHEN(lower_in(E, p, " kaikki molemmat eniten useimmat monet jotkut muutamat harvat ")) &&
            WHEN(all(E.code_at(q) == "88", E.slot(q + 1) == " ", E.code_at(q + 2) == "03",
                     any(E.mark_at(q + 2) == "  ", E.mark_at(q + 2) == "pt")))) {
            const long v = q + 2;
            const long row = WHEN(E.mark_at(v) == "pt") ? 2 : 1;
            Text verb;
            Text ending = "v\xE4t";
            DO({
                verb = E.slot(v);
                const long b = InStr(verb, " ");
                ending = last_char(b > 0 ? Left(verb, b - 1) : verb) == "a" ? "vat" : "v\xE4t";
            });
            E.Slot_Tail.clear();
            split_first_blank(E, v);
            DO(verb = E.slot(v));
            build(E, Verb_Word, v);
            if (row == 1) Third_Plural_Row(E, v, verb);
            take_form_with_tail(E, v, row, ending);
            DO(E.set_code_at(v, "88"));
            DO(E.set_mark_at(v, "  "));
            E.Slot_Tail.clear();
            // (The noun after it is its object, which the code hides from
            // the object pass.)
            if (WHEN(all(E.slot(v + 1) == " ", in_list(E.code_at(v + 2), " 01 02 "), InStr(E.slot(v + 2), " ") == 0))) {
                build(E, Nominal_Word, v + 2);
                take_form(E, v + 2, Object_Row(E, v + 2, WHEN(E.mark_at(v + 2) == "pl")));
                DO(E.set_code_at(v + 2, "88"));
            }
        }
        // "one" as the object of a verb: "yhden", partial "yht\xE4" ("S\xF6in
        // yhden omenoista").
        if (p > 2 && WHEN(all(lower_in(E, p, " yksi "), E.slot(p - 1) == " ", E.code_at(p - 2) == "03")))
            DO(E.slot(p) = Object_Row(E, p, false) == 1 ? "yhden" : "yht\xE4");
    }
}

}  // namespace

void Rule_Before_Pass_1(Engine& E) {
    // An opening "That" is the conjunction when a clause's subject follows it
    // ("That he came ..."); before a verb or a noun it is the demonstrative
    // ("That was a good idea.", "That car is red.") and stays "se".
    if (WHEN(all(LCase(E.slot(1)) == "se", E.token(1) == "That",
                 in_list(LCase(E.token(3)), " i you he she it we they the a an my your his her its our their this these those "))))
        DO(E.slot(1) = "ett\xE4");
    // A demonstrative between a preposition and its noun ("in this house",
    // "to that shop"), which the look-up gives a slot of its own and no
    // code of a word (and "that" the conjunction "ett\xE4"): a modifier of
    // the noun, which agrees with it ("t\xE4ss\xE4 talossa", "tuohon
    // kauppaan"); so after an "of" that the word before governs ("ylpe\xE4
    // t\xE4st\xE4 talosta"). Such an "of" before a demonstrative or a
    // cardinal is a preposition from here on, as the later rule of governed
    // "of" makes it, so that no genitive chain takes the pair: the cardinal
    // and its noun take the governed case ("koostuu kolmesta
    // kerroksesta").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(in_list(E.code_at(p), " 90 91 "), E.slot(p + 1) == " ", in_list(E.code_at(p + 2), " 88 05 "),
                      E.slot(p + 3) == " ", E.code_at(p + 4) == "01")))
            continue;
        Text word;
        DO(word = LCase(E.slot(p + 2)));
        const bool that = word == "ett\xE4" && WHEN(LCase(E.token(p + 2)) == "that");
        const bool demonstrative = that || in_list(word, " t\xE4m\xE4 tuo ");
        const bool cardinal = WHEN(all(E.code_at(p + 2) == "05", E.mark_at(p + 2) == "Nu"));
        if (!demonstrative && !cardinal) continue;
        if (WHEN(E.code_at(p) == "91")) {
            if (Governed_Preposition_Case(E, p).empty()) continue;
            DO(E.set_code_at(p, "90"));
        }
        if (that) DO(E.slot(p + 2) = "tuo");
        if (demonstrative) DO(E.set_code_at(p + 2, "05"));
    }
    Part_Of_Whole_Rule(E);
}

void Nationality_Adjective_Rule(Engine& E) {
    struct Nationality {
        const char* english;    // the English adjective, as written
        const char* language;   // the Finnish noun the look-up gives it
        const char* adjective;  // the -lainen adjective
    };
    static constexpr Nationality Nationalities[] = {
        {"French", "ranska", "ranskalainen"},        {"German", "saksa", "saksalainen"},
        {"Japanese", "japani", "japanilainen"},      {"Chinese", "kiina", "kiinalainen"},
        {"Spanish", "espanja", "espanjalainen"},     {"Swedish", "ruotsi", "ruotsalainen"},
        {"English", "englanti", "englantilainen"},   {"Finnish", "suomi", "suomalainen"},
        {"Italian", "italia", "italialainen"},       {"Russian", "ven\xE4j\xE4", "ven\xE4l\xE4inen"},
        {"Korean", "korea", "korealainen"},          {"Greek", "kreikka", "kreikkalainen"},
        {"Dutch", "hollanti", "hollantilainen"},     {"Norwegian", "norja", "norjalainen"},
        {"Danish", "tanska", "tanskalainen"},        {"Polish", "puola", "puolalainen"},
        {"Portuguese", "portugali", "portugalilainen"}, {"Turkish", "turkki", "turkkilainen"},
        {"Hungarian", "unkari", "unkarilainen"},     {"Estonian", "viro", "virolainen"},
        {"British", "britti", "brittil\xE4inen"},     {"Irish", "iiri", "irlantilainen"},
        {"Latin", "latina", "latinalainen"},         {"Icelandic", "islanti", "islantilainen"},
        {"Hebrew", "heprea", "heprealainen"},        {"Ukrainian", "ukraina", "ukrainalainen"},
        {"Romanian", "romania", "romanialainen"},    {"Vietnamese", "vietnam", "vietnamilainen"},
        // (The name "Sami" before a noun is the people: "saamelaiset ihmiset".)
        {"Sami", "sami", "saamelainen"},
    };
    // Nouns of the language itself: "ranskan opettaja", "englannin l\xE4ksyt".
    static constexpr Literal_Words Language_Nouns =
        " opettaja tunti oppitunti kurssi kielioppi sana lause sanakirja kieli l\xE4ksy l\xE4ksyt koe tentti"
        " \xE4\xE4nt\xE4minen aksentti k\xE4\xE4nt\xE4j\xE4 k\xE4\xE4nn\xF6s taito opiskelija opinnot luokka teksti"
        " kirjoitus puhuja sanasto \xE4\xE4nt\xE4mys historia ";
    // English words after the adjective that are no noun of its group.
    static constexpr Literal_Words Not_Nouns =
        " and or nor but as while until when if than to at in on for with by from of is are was were fluently well ";
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        bool before_noun = false;
        DO(before_noun = in_list(E.code_at(p), " 01 02 05 ") && E.slot(p + 1) == " " && E.code_at(p + 2) == "01" &&
                         InStr(E.slot(p + 2), " ") == 0);
        if (!before_noun) continue;
        Text word;
        DO(word = LCase(E.slot(p)));
        const Nationality* found = nullptr;
        for (const Nationality& n : Nationalities)
            if (word == n.language) found = &n;
        if (found == nullptr || WHEN(lower_in(E, p + 2, Language_Nouns))) continue;
        // The English adjective with a noun after it.
        bool english = false;
        for (long i = 1; i + 2 <= E.Source_Count; i += 2) {
            if (E.token(i) != found->english || E.token(i + 1) != " ") continue;
            const Text next = E.token(i + 2);
            if (!next.empty() && next[0] >= 'a' && next[0] <= 'z' && !in_list(next, Not_Nouns)) english = true;
        }
        if (!english) continue;
        Text adjective = found->adjective;
        // Before a noun that the dictionary gives in the nominative plural
        // the adjective is plural too ("ranskalaiset ihmiset").
        Text singular;
        DO(singular = Singular_Of_Nominative_Plural(E, E.slot(p + 2)));
        if (!singular.empty()) adjective = Left(adjective, Len(adjective) - 3) + "set";
        // (The name keeps its capital only where it opens the sentence.)
        if (WHEN(capitalised(E.slot(p))) && (p == 1 || word != "sami")) adjective = UCase(Left(adjective, 1)) + Mid(adjective, 2);
        DO(E.slot(p) = adjective);
        DO(E.set_code_at(p, "05"));
        DO(E.set_mark_at(p, "  "));
    }
}

void Of_Mine_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        if (!WHEN(all(codes_at(E, p, "019198"), E.slot(p + 2) == "of",
                      lower_in(E, p + 4, " minun sinun h\xE4nen meid\xE4n heid\xE4n "))))
            continue;
        // The pronoun stands alone: "the house of his father" is a genitive
        // phrase.
        if (WHEN(in_list(E.code_at(p + 6), " 01 02 05 "))) continue;
        Text noun, pronoun, mark;
        DO(noun = E.slot(p));
        DO(pronoun = LCase(E.slot(p + 4)));
        DO(mark = E.mark_at(p));
        DO(E.slot(p) = pronoun);
        DO(E.slot(p + 2) = noun);
        DO(E.slot(p + 4).clear());
        DO(write_codes(E, p, "980188"));
        DO(write_marks(E, p, "  " + mark + "  "));
    }
}

void Thanks_For_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "90", E.slot(p) == "for"))) continue;
        // "Kiitos", or "kiitt\xE4\xE4" and the one thanked ("I thank you for").
        bool thanks = WHEN(lower_in(E, p - 2, " kiitos kiitokset "));
        if (!thanks && p > 4) thanks = WHEN(Left(LCase(E.slot(p - 4)), 4) == "kiit");
        if (thanks) DO(E.slot(p) = "from");
    }
}

namespace {

// Things that "work" in the sense of functioning: the last parts of their
// Finnish nouns. A noun in "-in" is an instrument as well (tulostin,
// puhelin, laskin).
constexpr const char* Working_Things[] = {
    "kone", "laite", "ohjelma", "sovellus", "j\xE4rjestelm\xE4", "auto", "moottori", "hissi", "kello", "n\xE4ytt\xF6",
    "verkko", "yhteys", "nappi", "painike", "kamera", "radio", "televisio", "lamppu", "valo", "akku", "laturi",
    "hiiri", "n\xE4pp\xE4imist\xF6", "ty\xF6kalu", "komento", "toiminto", "jarru", "suunnitelma", "menetelm\xE4",
    "l\xE4\xE4ke", "skripti", "suodatin", "kaappi", "uuni", "pumppu", "linkki", "sivu", "palvelin", "tiedosto",
};

bool Working_Thing(const Text& noun) {
    if (in_list(noun, " se ne t\xE4m\xE4 tuo ")) return true;
    if (all(Len(noun) > 3, ends_with(noun, "in"))) return true;
    for (const char* thing : Working_Things)
        if (ends_with(noun, thing)) return true;
    return false;
}

}  // namespace

void Working_Thing_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "03", Left(E.slot(p), 12) == "ty\xF6skennell\xE4"))) continue;
        long q = p - 2;
        if (WHEN(all(E.code_at(q) == "78", q > 2))) q -= 2;
        // (The empty slot of "will" before it: "Auto ei toimi" of "The car
        // won't work".)
        if (q > 2 && WHEN(all(E.code_at(q) == "88", E.slot(q).empty()))) q -= 2;
        Text subject;
        DO(subject = LCase(E.slot(q)));
        // An opening "this" or "that" carries the code of a fixed word.
        if (!WHEN(any(in_list(E.code_at(q), " 01 29 "),
                      all(in_list(E.code_at(q), " 08 88 "), in_list(subject, " se t\xE4m\xE4 tuo ")))))
            continue;
        if (!Working_Thing(Mid(subject, InStrRev(subject, " ") + 1))) continue;
        DO(E.slot(p) = "toimia" + Mid(E.slot(p), 13));
    }
}

namespace {

// A year: four digits from 1000 to 2099.
bool Year_Slot(Engine& E, long q) {
    Text t;
    DO(t = E.slot(q));
    if (Len(t) != 4) return false;
    for (long i = 1; i <= 4; ++i)
        if (InStr("0123456789", Mid(t, i, 1)) == 0) return false;
    const double year = Val(t);
    return year >= 1000 && year <= 2099;
}

// A preposition of time before a year, as English or as the look-up gives
// it, and the Finnish: "vuosi" in its case before the number, and a word
// after it.
struct Year_Preposition_Row {
    const char* prepositions;
    const char* before;
    const char* after;
};

constexpr Year_Preposition_Row Year_Phrases[] = {
    {" in during ", "vuonna", ""},
    {" since l\xE4htien ", "vuodesta", " l\xE4htien"},
    {" from ", "vuodesta", ""},
    {" until till asti ", "vuoteen", " asti"},
    {" by ", "vuoteen", " menness\xE4"},
    {" before ennen ", "ennen vuotta", ""},
    {" after j\xE4lkeen ", "vuoden", " j\xE4lkeen"},
};
constexpr Year_Preposition_Row To_Year = {" to ", "vuoteen", ""};

}  // namespace

void Year_Rule(Engine& E) {
    const long end = pass_end(E);
    bool from = false;
    for (long p = 1; p + 2 <= end; p += 2) {
        // A year after a preposition of time is "vuosi" in the case of the
        // preposition before the number, which takes no ending ("vuonna
        // 1990", "vuodesta 2005 l\xE4htien", "ennen vuotta 1950"); "to" after
        // "from" and a year is "vuoteen". A year before a plural noun is a
        // count ("in 1000 steps").
        const bool after_from = from;
        from = false;
        if (!WHEN(all(E.slot(p + 1) == " ", Year_Slot(E, p + 2)))) continue;
        if (WHEN(all(E.slot(p + 3) == " ", E.code_at(p + 4) == "01", E.mark_at(p + 4) == "pl"))) continue;
        Text preposition;
        DO(preposition = LCase(E.slot(p)));
        const Year_Preposition_Row* phrase = nullptr;
        for (const Year_Preposition_Row& row : Year_Phrases)
            if (in_list(preposition, row.prepositions)) phrase = &row;
        if (phrase == nullptr && after_from && preposition == "to") phrase = &To_Year;
        if (phrase == nullptr) continue;
        Text before = phrase->before;
        if (WHEN(capitalised(E.slot(p)))) before = UCase(Left(before, 1)) + Mid(before, 2);
        DO(E.slot(p) = before);
        DO(E.slot(p + 2) += phrase->after);
        DO(write_codes(E, p, "8888"));
        DO(E.set_mark_at(p + 2, "  "));
        from = preposition == "from";
        p += 2;
        from = from && WHEN(E.slot(p + 1) == " ");
    }
}

namespace {

// Rule. "her" as the object of the verb before it: the look-up gives the
// possessive "h\xE4nen" (code 98), which is the object pronoun "h\xE4net"
// (code 08, as "him" gives it) where no noun follows the English "her":
// the end of its clause or a word that is no part of a noun group
// ("Muistan h\xE4net", "N\xE4in h\xE4net eilen"). The slots "h\xE4nen" of code
// 98 go with the English "his" and "her" in their order.
void Object_Her_Rule(Engine& E) {
    static constexpr Literal_Words Not_Of_A_Group =
        " yesterday today tomorrow tonight now then again too also very well often every last next this that at in"
        " on for from with about and or but so when because if after before there here soon later ";
    std::vector<long> owners;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (in_list(LCase(E.token(i)), " his her ")) owners.push_back(i);
    const long end = pass_end(E);
    size_t k = 0;
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "98", LCase(E.slot(p)) == "h\xE4nen"))) continue;
        if (k >= owners.size()) return;
        const long i = owners[k++];
        if (LCase(E.token(i)) != "her") continue;
        if (!WHEN(all(E.code_at(p - 2) == "03", E.slot(p - 1) == " "))) continue;
        // ("to" before a place is no part of her group, "took her to the
        // station"; before a verb she is its subject, "wanted her to stay".)
        const Text next = i + 2 <= E.Source_Count ? LCase(E.token(i + 2)) : Text();
        const bool place = next == "to" && i + 4 <= E.Source_Count &&
                           in_list(LCase(E.token(i + 4)), " the a an my your his her our their ");
        const bool alone = next.empty() || E.token(i + 1) != " " || in_list(next, Not_Of_A_Group) || place;
        if (!alone) continue;
        DO(E.slot(p) = "h\xE4net");
        DO(E.set_code_at(p, "08"));
    }
}

}  // namespace

void Pass_1(Engine& E) {
    Object_Her_Rule(E);
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1. A number, or an empty slot.
        if (WHEN(InStr("0123456789", last_char(E.slot(p))) > 0)) DO(E.set_mark_at(p, "Nu"));
        // Rule 2. Noun, "with", noun.
        if (WHEN(all(codes_at(E, p, "019001"), E.slot(p + 2) == "with"))) {
            DO(E.set_code_at(p + 2, "61"));
            DO(E.slot(p + 2) = "kanssa");
        }
        // Rule 3.
        if (WHEN(all(codes_at(E, p, "9503"), E.mark_at(p + 2) == "pl"))) DO(E.set_mark_at(p + 2, "pp"));
        // Rule 4.
        if (WHEN(all(E.code_at(p) == "05", E.mark_at(p) == "pl"))) DO(E.set_mark_at(p, "  "));
        // Rule 5.
        if (WHEN(E.code_at(p) == "09")) DO(E.set_code_at(p, "88"));
        // Rule 6.
        if (WHEN(all(E.slot(p) == "support", E.slot(p + 2) == "for"))) DO(E.slot(p + 2) = "to");
        // Rule 7.
        if (WHEN(all(E.code_at(p) == "98", E.slot(p) == "with"))) DO(E.set_code_at(p, "61"));
        // Rule 8.
        if (WHEN(all(E.code_at(p) == "03", E.slot(p) == "ovat"))) DO(E.set_code_at(p, "95"));
        // Rule 9.
        if (WHEN(E.code_at(p) == "02")) DO(E.set_code_at(p, "01"));
        // Rule 10.
        if (WHEN(all(codes_at(E, p, "9005"), E.slot(p + 2) == "melkein"))) DO(E.slot(p + 2) = "l\xE4hes");
        // Rule 11. An -ing verb after "on" or "ovat" takes its place.
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "ct", p > 2)) && WHEN(in_list(E.slot(p - 2), " on ovat "))) {
            absorb(E, p - 2);
            DO(E.set_mark_at(p, "pl"));
        }
        // Rule 12. The elative of a -minen noun after a postposition word.
        if (WHEN(all(E.code_at(p) == "61", ends_with(E.slot(p), "miseksi")))) {
            // The harmony of the whole stem ("omaksumisesta", "tekemisest\xE4").
            const Text stem = Left(E.slot(p), Len(E.slot(p)) - 7);
            if (WHEN(any(stem.empty(), stem.find_first_of("aouAOU") != Text::npos)))
                DO(E.Pending_Suffix = "misesta");
            else DO(E.Pending_Suffix = "misest\xE4");
            DO(E.slot(p) = Replace(E.slot(p), "miseksi", E.Pending_Suffix));
        }
    }
}

namespace {

struct Text_Pair {
    const char* from;
    const char* to;
};

// Possession before a participle: the person form of the perfect auxiliary.
constexpr Text_Pair Possession_As_Perfect[] = {
    {"minulla on", "olen"},        {"sinulla on", "olet"},    {"meill\xE4 on", "olemme"},
    {"heill\xE4 on", "he ovat"},   {"h\xE4nell\xE4 on", "h\xE4n on"}, {"sill\xE4 on", "se on"},
};

// A subject pronoun with have or had: the adessive possessor.
constexpr Text_Pair Adessive_Possessor[] = {
    {"min\xE4", "minulla"},  {"sin\xE4", "sinulla"},       {"me", "meill\xE4"},    {"he", "heill\xE4"},
    {"h\xE4n", "h\xE4nell\xE4"}, {"se", "sill\xE4"},      {"you", "sinulla"},     {"we", "meill\xE4"},
    {"they", "heill\xE4"},   {"she", "h\xE4nell\xE4"},     {"it", "sill\xE4"},
};

}  // namespace

void Rules_Before_Pass_2(Engine& E) {
    // Rule 1. A question with a participle; the words after "Onko" stay.
    if (WHEN(Left(E.Class_Codes, 4) == "8803") && WHEN(all(E.mark_at(3) == "pp", Left(E.slot(1), 5) == "Onko ")))
        DO(E.slot(1) = "onko" + Mid(E.slot(1), 5));
    // Rule 2. A question with do.
    if (WHEN(all(E.slot(1) == "tehd\xE4", E.token(E.Source_Count) == "?"))) {
        DO(E.slot(1) = "onko");
        DO(E.set_code_at(1, "88"));
    }
    // Rule 3. A question with did.
    if (WHEN(all(E.slot(1) == "did", E.token(E.Source_Count) == "?"))) {
        DO(E.slot(1) = "oliko");
        DO(E.set_code_at(1, "88"));
    }
    // Rule 4. The past of two verbs.
    DO({
        const long p = find_codes(E, "0303");
        if (p > 0 && Mid(E.Word_Marks, p, 4) == "plpp") write_marks(E, p, "plpt");
    });
    // Rule 5. The perfect after possession. The clause opens most sentences,
    // so it is compared in lower case; a verb right after it is a participle
    // also when its form was read as a past ("I have opened") or as the base
    // form that its participle shares ("I have read", "I have come").
    DO({
        const long p = find_codes(E, "95");
        if (p > 0) {
            const long q = find_codes(E, "03", p + 2);
            const bool next = q == p + 2 && (Left(E.mark_at(q), 1) == "p" || E.mark_at(q) == "  ");
            if (q > 0 && (E.mark_at(q) == "pp" || next)) {
                for (const Text_Pair& row : Possession_As_Perfect) {
                    if (LCase(E.slot(p)) == row.from) {
                        E.slot(p) = row.to;
                        if (next) E.set_mark_at(q, "pp");
                        break;
                    }
                }
            }
        }
    });
    // The negated perfect ("have not" emme ole): a verb after it read as a
    // simple past, the form its participle shares ("You have not met her"),
    // is the participle.
    DO({
        // (The look-up may have taken "not" into the phrase and rewritten
        // its token.)
        const bool have_not = Source_Word_In(E, " have has ");
        const long end = pass_end(E);
        for (long p = 1; have_not && p + 2 <= end; p += 2) {
            const Text slot = LCase(E.slot(p));
            if (!in_star_list(slot, "*en ole*et ole*ei ole*emme ole*ette ole*eiv\xE4t ole*")) continue;
            if (E.slot(p + 1) == " " && E.code_at(p + 2) == "03" && E.mark_at(p + 2) == "pt") E.set_mark_at(p + 2, "pp");
        }
    });
    // Rule 6.
    E.Yield();
    // Rule 7. Code normalisation.
    DO(replace_codes(E.Class_Codes, "9105", "9101"));
    DO(replace_codes(E.Class_Codes, "05019101", "01019101"));
    DO(replace_codes(E.Class_Codes, "Nu", "05"));
    // Rule 8. A -minen noun after when, while or as: the temporal form.
    const long p = find_code(E.Word_Marks, "ww");
    if (p > 0 && WHEN(all(ends_with(E.slot(p + 2), "minen"), E.slot(p + 2) != "ihminen"))) {
        Text before;
        DO(before = Mid(E.slot(p + 2), Len(E.slot(p + 2)) - 5, 1));
        bool done = false;
        if (WHEN(ends_with(E.slot(p + 2), "aaminen"))) {
            DO(E.slot(p + 2) = Replace(E.slot(p + 2), "aminen", "essa"));
            done = true;
        } else if (WHEN(ends_with(E.slot(p + 2), "\xE4\xE4minen"))) {
            DO(E.slot(p + 2) = Replace(E.slot(p + 2), "\xE4minen", "ess\xE4"));
            done = true;
        }
        if (!done) DO(E.slot(p + 2) = Replace(E.slot(p + 2), "minen", before == "a" ? "essa" : "ess\xE4"));
        if (WHEN(ends_with(E.slot(p), " h\xE4n on"))) DO(E.slot(p + 2) += last_char(E.slot(p + 2)) + "n");
        DO(E.slot(p).clear());
        DO(E.set_code_at(p + 2, "88"));
        DO(E.set_mark_at(p, "  "));
    }
}

void Pass_2(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1. A subject pronoun with have or had.
        DO(E.Rule_Flag = 0);
        if (WHEN(in_list(E.slot(p + 2), " have had "))) DO(E.Rule_Flag = 1);
        if (WHEN(all(codes_at(E, p, "2995"), E.Rule_Flag == 1))) {
            DO(E.slot(p + 2) = E.slot(p + 2) == "have" ? "on" : "oli");
            DO({
                for (const Text_Pair& row : Adessive_Possessor) {
                    if (LCase(E.slot(p)) == row.from) {
                        E.slot(p) = row.to;
                        break;
                    }
                }
            });
            DO(write_codes(E, p, "8888"));
        }
        // Rule 2. Of before a verbal noun (not "ihminen": "t\xE4ynn\xE4 ihmisi\xE4").
        if (WHEN(all(codes_at(E, p, "9101"), Verbal_Noun(E.slot(p + 2))))) {
            DO(E.set_code_at(p, "90"));
            DO(E.slot(p) = "from");
        }
    }
}

namespace {

constexpr std::string_view Units_Of_Time =
    " sekunti minuutti tunti p\xE4iv\xE4 vuorokausi viikko kuukausi vuosi ilta y\xF6 aamu hetki ";

}  // namespace

void Numeral_Group_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A cardinal above one and its noun, with an adjective between or
        // none: the numeral stays, the words after it take the partitive
        // singular ("kolme lintua", "kaksi isoa taloa"). A group after a
        // preposition is left to the preposition's case.
        if (!WHEN(all(E.mark_at(p) == "Nu", E.code_at(p) == "05"))) continue;
        // "yksi" takes its noun in its own case, and so do the ordinals
        // (kolmas, viides).
        if (WHEN(any(LCase(E.slot(p)) == "yksi", Val(E.slot(p)) == 1, ends_with(E.slot(p), "s")))) continue;
        long noun = 0;
        if (WHEN(E.code_at(p + 2) == "01")) noun = p + 2;
        else if (WHEN(codes_at(E, p + 2, "0501"))) noun = p + 4;
        if (noun == 0) continue;
        if (p > 2 && WHEN(in_list(E.code_at(p - 2), " 90 91 "))) {
            // "for" and a length of time is the group itself, without a case
            // ("for five years", viisi vuotta).
            if (!WHEN(all(LCase(E.slot(p - 2)) == "for", in_list(E.slot(noun), Units_Of_Time)))) continue;
            DO(E.slot(p - 2).clear());
            DO(E.set_code_at(p - 2, "88"));
        }
        // A noun that the dictionary gives in the nominative plural
        // ("ihmiset" people) counts in its singular: "kolme ihmist\xE4".
        Text singular;
        DO(singular = Singular_Of_Nominative_Plural(E, E.slot(noun)));
        if (!singular.empty()) {
            DO({
                Text& s = E.slot(noun);
                s = Left(s, InStrRev(s, " ")) + singular;
            });
        }
        for (long q = p + 2; q <= noun; q += 2) {
            build(E, Nominal_Word, q);
            take_form(E, q, 7);
            DO(E.set_mark_at(q, "  "));
        }
        for (long q = p; q <= noun; q += 2) DO(E.set_code_at(q, "88"));
        // As a subject the group takes the verb of one ("kaksi koiraa asuu"):
        // the present verb after it is marked as the English third person.
        if (WHEN(all(E.code_at(noun + 2) == "03", E.mark_at(noun + 2) == "  "))) DO(E.set_mark_at(noun + 2, "pl"));
    }
}

void Negated_Possession_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // What a negated possessive clause ("heill\xE4 on" and "ei") has not
        // is in the partitive ("heill\xE4 ei ole rahaa", "minulla ei ole
        // aikaa").
        if (!WHEN(all(codes_at(E, p, "957801"), ends_with(E.slot(p), " on"), E.slot(p + 2) == "ei"))) continue;
        build(E, Nominal_Word, p + 4);
        take_form(E, p + 4, E.mark_at(p + 4) == "pl" ? 4 : 7);
        DO(E.set_code_at(p + 4, "88"));
        DO(E.set_mark_at(p + 4, "  "));
    }
}

namespace {

// The case that a verb gives its object where it is not the genitive or
// the partitive of the total and partial object ("pit\xE4\xE4 musiikista",
// "auttaa yst\xE4v\xE4\xE4"), the verbs that give it only to a pronoun object
// ("kysy\xE4 h\xE4nelt\xE4") and those whose pronoun after them is the
// receiver ("antoi meille") are the frames "object", "person" and
// "receiver" of data/lexicon/valency.tsv.

struct Pronoun_Row {
    // The English pronoun and the object forms the look-up gives it (not the
    // genitive, which is the possessive before a noun: "myiv\xE4t heid\xE4n autonsa").
    const char* forms;
    const char* allative;
    // The nominative that the look-up leaves after an infinitive ("haluan
    // n\xE4ytt\xE4\xE4 sin\xE4", from "want to show you").
    const char* nominative;
};

constexpr Pronoun_Row Receiver_Pronouns[] = {
    {" me minua minut ", "minulle", " min\xE4 "},
    {" you sinua sinut ", "sinulle", " sin\xE4 "},
    {" him h\xE4nt\xE4 h\xE4net ", "h\xE4nelle", " h\xE4n "},
    {" us meit\xE4 meid\xE4t ", "meille", ""},
    {" them heit\xE4 heid\xE4t ", "heille", ""},
};

// A personal pronoun, by the forms the look-up may give it (the nominative,
// the accusative, the partitive, the genitive of "her", an English subject
// pronoun left in its slot; "he" is the Finnish "they"), and its governed
// cases: partitive, elative, allative, ablative, illative, accusative.
struct Pronoun_Cases {
    const char* forms;
    const char* cases[6];
};

constexpr const char* Governed_Endings[] = {"", "sta", "lle", "lta", "un", "t"};

long Governed_Column(const char* ending) {
    for (long c = 0; c < 6; ++c)
        if (Text(Governed_Endings[c]) == ending) return c;
    return -1;
}

constexpr Pronoun_Cases Object_Pronouns[] = {
    {" minua minut min\xE4 i ", {"minua", "minusta", "minulle", "minulta", "minuun", "minut"}},
    {" sinua sinut sin\xE4 you ", {"sinua", "sinusta", "sinulle", "sinulta", "sinuun", "sinut"}},
    {" heit\xE4 heid\xE4t he they ", {"heit\xE4", "heist\xE4", "heille", "heilt\xE4", "heihin", "heid\xE4t"}},
    {" h\xE4nt\xE4 h\xE4net h\xE4n h\xE4nen she ", {"h\xE4nt\xE4", "h\xE4nest\xE4", "h\xE4nelle", "h\xE4nelt\xE4", "h\xE4neen", "h\xE4net"}},
    {" meit\xE4 meid\xE4t me we ", {"meit\xE4", "meist\xE4", "meille", "meilt\xE4", "meihin", "meid\xE4t"}},
    // (The object of a passive, "se", is the nominative: "Se l\xF6ydettiin".)
    {" se ", {"sit\xE4", "siit\xE4", "sille", "silt\xE4", "siihen", "se"}},
    // "this" and "that" ("Pid\xE4n t\xE4st\xE4", "Tarvitsen tuota").
    {" t\xE4m\xE4 ", {"t\xE4t\xE4", "t\xE4st\xE4", "t\xE4lle", "t\xE4lt\xE4", "t\xE4h\xE4n", "t\xE4m\xE4"}},
    {" tuo ", {"tuota", "tuosta", "tuolle", "tuolta", "tuohon", "tuo"}},
};

// The verb at slot p has its subject before it: a noun, a name or a
// personal pronoun right before it ("Did Tom push you", "Voinko soittaa",
// from "Can I call"), or an opening question word ("Kuka kertoi"). A
// personal pronoun after such a verb is its object, also in a question.
bool Subject_Before_Verb(Engine& E, long p) {
    if (p == 3 && WHEN(all(lower_in(E, 1, " kuka ketk\xE4 mik\xE4 "), E.slot(2) == " "))) return true;
    return p > 2 && WHEN(all(E.slot(p - 1) == " ", in_list(E.code_at(p - 2), " 01 02 29 ")));
}

// The pronoun object right after the verb at slot p takes the case that
// `ending` names ("" partitive, "sta" elative, "lle" allative, "lta"
// ablative, "un" illative); true when it did. Not a possessive before its
// noun ("kysyi h\xE4nen nimens\xE4"), nor the subject of a question.
bool Pronoun_Object_Case(Engine& E, long p, const char* ending) {
    long column = Governed_Column(ending);
    // (The inessive of a place visited and the adessive of a horse ridden
    // are no pronoun's case: a pronoun keeps the accusative, "k\xE4vin sinut".)
    if (column < 0 && ending != nullptr && (Text(ending) == "ssa" || Text(ending) == "lla")) column = Governed_Column("t");
    // "wait for me": the preposition goes.
    long q = p + 2;
    if (WHEN(all(LCase(E.slot(q)) == "for", E.slot(q + 1) == " "))) q += 2;
    if (column < 0 || !WHEN(all(E.slot(p + 1) == " ", in_list(E.code_at(q), " 02 08 29 88 98 ")))) return false;
    const Text form = LCase(E.slot(q));
    // A pronoun before a finite verb is the subject of a clause ("Luulen
    // se on ansa", "Ep\xE4ilin h\xE4n oli vaarallinen").
    // (Not the English preposition "on": "lis\xE4t\xE4 sinut on Facebook".)
    if (WHEN(all(E.slot(q + 1) == " ", any(in_list(E.code_at(q + 2), " 03 95 78 "),
                                           all(E.code_at(q + 2) != "90", lower_in(E, q + 2, " on oli ei ovat olivat "))))))
        return false;
    // ("her" before an article is the person: "asked her a question".)
    const bool her_person = form == "h\xE4nen" && WHEN(all(LCase(E.token(q)) == "her",
                                                         in_list(LCase(E.token(q + 2)), " a an the some ")));
    if (!her_person && in_list(form, " h\xE4nen se t\xE4m\xE4 tuo ") && WHEN(all(E.slot(q + 1) == " ", any(E.code_at(q + 2) == "01",
                                                                 all(E.code_at(q + 2) == "05", E.code_at(q + 4) == "01")))))
        return false;
    // In a question a pronoun after the verb is its subject ("Soittiko
    // h\xE4n?"), unless a question word opening it is the subject ("Kuka
    // soitti sinulle?").
    const bool question = WHEN(E.token(E.Source_Count) == "?") && !Subject_Before_Verb(E, p);
    if (in_list(form, " i you we they she ")) return false;
    if (question && in_list(form, " min\xE4 sin\xE4 h\xE4n me he ")) return false;
    // "it" after an opening verb of a question is its subject ("Toimiiko se").
    if (question && p == 1 && form == "se") return false;
    for (const Pronoun_Cases& row : Object_Pronouns) {
        if (!in_list(form, row.forms)) continue;
        if (q > p + 2) {
            DO(E.slot(p + 2).clear());
            DO(E.set_code_at(p + 2, "88"));
        }
        DO(E.slot(q) = row.cases[column]);
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
        return true;
    }
    return false;
}

// The verb's first word, as the dictionary gives it; a verb of two words
// whose object has a frame of its own ("odottaa innolla", whose object is
// in the partitive: "odotan innolla matkaa") is both words.
Text Verb_Word_Of(Engine& E, long q) {
    Text verb;
    DO({
        verb = LCase(E.slot(q));
        const long b = InStr(verb, " ");
        if (b > 0) {
            const long c = InStr(b + 1, verb, " ");
            const Text two = c > 0 ? Left(verb, c - 1) : verb;
            verb = Object_Frame_Ending(two, "object") != nullptr ? two : Left(verb, b - 1);
        }
    });
    return verb;
}

// The object group from slot `from`: the nouns and modifiers there, up to
// the last noun ("hyv\xE4 ruoka", which the dictionary may give as two nouns);
// 0 when no noun stands there.
long Object_Group_End(Engine& E, long from, long end) {
    long noun = 0;
    for (long q = from; q <= end; q += 2) {
        if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 ")))) break;
        if (WHEN(E.code_at(q) == "01")) noun = q;
    }
    return noun;
}

// The possessive pronoun at q, the modifiers after it and their noun (and
// no second noun after that, as of a noun that modifies the next one,
// "hyv\xE4 onni"): the suffix of its person, the third person's as "3"; ""
// where no such group stands there. `noun` gets the noun's slot.
Text Possessor_Suffix(Engine& E, long q, long& noun) {
    static constexpr const char* Suffixes[][2] = {
        {"minun", "ni"}, {"sinun", "si"}, {"meid\xE4n", "mme"}, {"teid\xE4n", "nne"},
        {"h\xE4nen", "3"}, {"heid\xE4n", "3"},
    };
    if (!WHEN(all(E.slot(q - 1) == " ", E.code_at(q) == "98"))) return Text();
    noun = q + 2;
    while (noun < q + 8 && WHEN(all(E.slot(noun - 1) == " ", E.code_at(noun) == "05"))) noun += 2;
    if (!WHEN(all(E.slot(noun - 1) == " ", E.code_at(noun) == "01"))) return Text();
    if (WHEN(all(E.slot(noun + 1) == " ", E.code_at(noun + 2) == "01"))) return Text();
    Text pronoun;
    DO(pronoun = LCase(E.slot(q)));
    for (const auto& row : Suffixes)
        if (pronoun == row[0]) return row[1];
    return Text();
}

// The possessive pronoun at q and its group after it as an object in the
// case that `ending` names ("" the partitive, "sta", "lta", "lle", "ssa" or
// "lla" a local case, "un" the illative): the noun in that case with the
// pronoun's suffix, its modifiers in the same case ("ajattelen
// is\xE4\xE4ni", "auttaa vanhaa \xE4iti\xE4\xE4n", "pid\xE4n siskostasi",
// "kysy is\xE4lt\xE4si", "luotan yst\xE4viini", "etsii mustaa kissaansa").
// The pronoun stays for the owner rules. False, nothing changed, when no
// such group stands there or its form cannot be built.
bool Possessed_Object_Case(Engine& E, long q, const Text& ending) {
    long noun = 0;
    Text suffix = Possessor_Suffix(E, q, noun);
    if (suffix.empty()) return false;
    const bool partitive = ending.empty();
    const bool illative = ending == "un";
    if (!partitive && !illative && !in_list(ending, " sta lta lle ssa lla ")) return false;
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    const long row = partitive ? (plural ? 4 : 7) : illative ? (plural ? 9 : 8) : (plural ? 6 : 5);
    build(E, Nominal_Word, noun);
    Text own = partitive || illative ? Text() : ending;
    DO(Front_Vowel_Ending(E.slot(noun), own));
    Text case_form;
    DO(case_form = form(E, noun, row) + own);
    const long n = Len(case_form);
    if (partitive) {
        if (n < 3 || InStr("a\xE4", Right(case_form, 1)) == 0) return false;
        // The third person's suffix after a long vowel is "nsa", after a
        // short one the vowel and "n" ("taloaan", "is\xE4\xE4ns\xE4").
        if (suffix == "3") {
            const bool long_vowel = Mid(case_form, n - 1, 1) == Right(case_form, 1);
            suffix = long_vowel ? "ns" + Right(case_form, 1) : Right(case_form, 1) + "n";
        }
    } else if (illative) {
        // The suffix takes the place of the illative's "n" ("kotiin",
        // "kotiini", "kotiinsa").
        if (n < 4 || Right(case_form, 1) != "n") return false;
        case_form = Left(case_form, n - 1);
        if (suffix == "3") {
            suffix = "nsa";
            Front_Vowel_Ending(case_form, suffix);
        }
    } else {
        if (n < 5) return false;
        // The third person's suffix lengthens the case's vowel ("is\xE4lt\xE4\xE4n").
        if (suffix == "3") suffix = Right(case_form, 1) + "n";
    }
    DO(E.slot(noun) = case_form + suffix);
    DO(E.set_code_at(noun, "88"));
    DO(E.set_mark_at(noun, "  "));
    for (long m = q + 2; m < noun; m += 2) {
        build(E, Nominal_Word, m);
        Text modifier_ending = partitive || illative ? Text() : ending;
        DO(Front_Vowel_Ending(E.slot(m), modifier_ending));
        take_form(E, m, row, modifier_ending);
        DO(E.set_code_at(m, "88"));
        DO(E.set_mark_at(m, "  "));
    }
    return true;
}

// The allative of the indefinite pronoun at slot q ("kukaan" of
// "anyone" kenellek\xE4\xE4n, "joku" jollekulle); after "to" also "jokainen"
// ("everyone" jokaiselle), which before a noun is "every". "" for another
// word.
Text Indefinite_Allative(Engine& E, long q, bool after_to) {
    static constexpr const char* Rows[][2] = {
        {"kukaan", "kenellek\xE4\xE4n"}, {"ket\xE4\xE4n", "kenellek\xE4\xE4n"},
        {"joku", "jollekulle"},          {"jokainen", "jokaiselle"},
    };
    Text word;
    DO(word = LCase(E.slot(q)));
    if (word == "jokainen" && (!after_to || WHEN(all(E.slot(q + 1) == " ", in_list(E.code_at(q + 2), " 01 05 ")))))
        return Text();
    for (const auto& row : Rows)
        if (word == row[0]) return Text(row[1]);
    return Text();
}

long Noun_After_Modifiers(Engine& E, long from, long end);

// The receiver that a noun group right after the verb of giving at slot p
// is, before the thing given ("antoi veljelleen kirjan", "n\xE4ytti Marille
// kuvan"): a person or a name, a possessive pronoun and modifiers before it.
// Its words take the allative, a possessive pronoun's suffix on the noun
// ("veljelleen", "is\xE4lleni"); the slot of the noun, 0 when no such group
// stands there.
long Receiver_Noun_Group(Engine& E, long p, long end) {
    // The "to" that the word rules give "kertoa" goes ("told the boy a
    // story": "kertoi pojalle tarinan").
    const bool to = Verb_Word_Of(E, p) == "kertoa" &&
                    WHEN(all(E.code_at(p + 2) == "90", E.slot(p + 2) == "to", E.slot(p + 3) == " "));
    const long start = to ? p + 4 : p + 2;
    long noun = start;
    while (noun <= end && noun <= start + 4 && WHEN(all(E.slot(noun - 1) == " ", in_list(E.code_at(noun), " 05 98 "))))
        noun += 2;
    if (noun > end || !WHEN(in_list(E.code_at(noun), " 01 02 ")) || Receiver_Group_Verb(E, noun) != p) return 0;
    // The thing given follows it; one tells a person with no thing named
    // too ("Kerro Annalle siit\xE4", "Kerroin opettajalle").
    if (Verb_Word_Of(E, p) != "kertoa" && Noun_After_Modifiers(E, noun + 2, end) == 0 &&
        !WHEN(all(E.slot(noun + 1) == " ", lower_in(E, noun + 2, " jotakin jotain kaiken kaikki mit\xE4\xE4n "))))
        return 0;
    Text suffix;
    long from = start;
    if (WHEN(E.code_at(from) == "98")) {
        static constexpr const char* Suffixes[][2] = {
            {"minun", "ni"}, {"sinun", "si"},   {"meid\xE4n", "mme"}, {"teid\xE4n", "nne"},
            {"h\xE4nen", "en"}, {"heid\xE4n", "en"}, {"sen", "en"},
        };
        Text pronoun;
        DO(pronoun = LCase(E.slot(from)));
        for (const auto& row : Suffixes)
            if (pronoun == row[0]) suffix = row[1];
        if (suffix.empty()) return 0;
        from += 2;
    }
    if (to) {
        DO(E.slot(p + 2).clear());
        DO(E.set_code_at(p + 2, "88"));
    }
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    for (long q = from; q <= noun; q += 2) {
        build(E, Nominal_Word, q);
        take_form(E, q, plural ? 6 : 5, Text("lle") + (q == noun ? suffix : Text()));
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
    }
    return noun;
}

}  // namespace

long Governed_Object_Case(const Text& verb) {
    const char* ending = Object_Frame_Ending(verb, "object");
    if (ending == nullptr) return 0;
    if (Text(ending) == "sta") return 2;
    return *ending == 0 ? 1 : 0;
}

namespace {

// The noun group from slot `from`: modifiers and the noun after them (at most
// two modifiers); the noun's slot, 0 when none stands there.
long Noun_After_Modifiers(Engine& E, long from, long end) {
    for (long q = from; q <= end && q <= from + 4; q += 2) {
        if (!WHEN(E.slot(q - 1) == " ")) return 0;
        if (WHEN(E.code_at(q) == "01")) return q;
        if (!WHEN(E.code_at(q) == "05")) return 0;
    }
    return 0;
}

// Rule. A noun group after a word of quantity ("paljon", "v\xE4h\xE4n",
// "enemm\xE4n", "v\xE4hemm\xE4n", the "muutamia" of "a few") or after the "mit\xE4\xE4n" of "any" is a part of
// a whole, in the partitive of its number ("joi paljon vett\xE4", "ei ostanut
// mit\xE4\xE4n leip\xE4\xE4"); the "jotkut" of "some" after a verb is "joitakin"
// before a plural ("Minulla on joitakin yst\xE4vi\xE4"), "jotain" before a
// singular. A bare mass noun after
// the "on" of possession is a quantity too ("Onko sinulla maitoa?"). After a
// preposition the group takes the preposition's case instead.
void Quantity_Partitive_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p < end; p += 2) {
        Text word;
        DO(word = LCase(E.slot(p)));
        // (A degree word may share the slot: "hyvin v\xE4h\xE4n", "liian paljon".)
        const long degree_blank = InStr(word, " ");
        const bool degree_quantity =
            degree_blank > 0 && InStr(Mid(word, degree_blank + 1), " ") == 0 &&
            in_list(Left(word, degree_blank - 1), " hyvin liian niin todella aika melko eritt\xE4in ") &&
            in_list(Mid(word, degree_blank + 1), " paljon v\xE4h\xE4n ");
        const bool quantity =
            (degree_quantity || in_list(word, " paljon v\xE4h\xE4n enemm\xE4n v\xE4hemm\xE4n liikaa mit\xE4\xE4n jotkut muutamia ")) &&
            WHEN(in_list(E.code_at(p), " 05 88 "));
        // The "on" of possession has its owner in the adessive before it
        // ("Minulla on", "Tomilla oli"), or after it in a question ("Onko
        // sinulla"); the English "has" a later pass makes "Tomilla on".
        auto adessive = [](const Text& w) { return any(ends_with(w, "lla"), ends_with(w, "ll\xE4")); };
        const long blank = InStrRev(word, " ");
        const Text verb = Mid(word, blank + 1);
        // (Neither a quantity, a verb of possession nor a wish: the words
        // beside it are not read.)
        if (!quantity && !in_list(verb, " on oli ") && !in_list(word, " onko oliko has have had ") &&
            !ends_with(word, " mieli") && !ends_with(word, " mielesi"))
            continue;
        Text before;
        Text after;
        DO(if (p > 2) before = LCase(E.slot(p - 2)));
        DO(after = LCase(E.slot(p + 2)));
        const Text owner = blank > 0 ? Left(word, blank - 1) : before;
        const bool possession =
            !quantity && any(all(in_list(verb, " on oli "), adessive(owner)),
                             all(blank == 0, in_list(word, " onko oliko "), adessive(after)),
                             all(in_list(word, " has have had "), WHEN(E.code_at(p) == "95")));
        // And what one feels like, after the "tehd\xE4 mieli" of "feel like"
        // ("Minun tekee mieli voileip\xE4\xE4", "Tekeek\xF6 mielesi kahvia?").
        const bool desire = !quantity && !possession && any(ends_with(word, " mieli"), ends_with(word, " mielesi"));
        if (!quantity && !possession && !desire) continue;
        if (quantity && p > 2 && WHEN(in_list(E.code_at(p - 2), " 90 91 "))) continue;
        // "any" outside a negation is "kuka tahansa", no part of a whole.
        if (word == "mit\xE4\xE4n" && !Negated_Before_In_Clause(E, p)) continue;
        // The owner after a question's verb ("Onko sinulla").
        long from = p + 2;
        if (possession && in_list(word, " onko oliko ")) from += 2;
        const long noun = Noun_After_Modifiers(E, from, end);
        if (noun == 0) continue;
        // (An adverb in the group, "more severely than": a comparison, no
        // quantity; so is "the more X it is", a pronoun after the group.)
        bool adverb = false;
        for (long q = from; q <= noun; q += 2)
            if (WHEN(any(ends_with(E.slot(q), "sti"), InStr(E.slot(q), " ") > 0))) adverb = true;
        if (adverb || (quantity && WHEN(all(E.slot(noun + 1) == " ", E.code_at(noun + 2) == "29")))) continue;
        // (Before a verb, past the emptied slots of the words joined to it,
        // the noun is the subject of a clause: "I feel like the wind is
        // blowing".)
        if (desire) {
            long next = noun + 2;
            while (next < end && WHEN(all(E.slot(next).empty(), E.slot(next + 1) == " "))) next += 2;
            if (next <= end && WHEN(all(E.slot(next - 1) == " ", in_list(E.code_at(next), " 03 95 xx ")))) continue;
        }
        bool plural = WHEN(E.mark_at(noun) == "pl");
        if (possession && (plural || !Bare_Mass_Noun(E, noun))) continue;
        // A headword in the plural ("ihmiset" of "people") is the plural of
        // its singular ("paljon ihmisi\xE4").
        const bool plural_headword = !plural && quantity && WHEN(all(ends_with(E.slot(noun), "set"),
                                                                     Len(E.slot(noun)) > 5, InStr(E.slot(noun), " ") == 0));
        // ("muutamia" counts things: a plural after it.)
        if (word == "muutamia" && !plural && !plural_headword) continue;
        if (word == "jotkut") {
            // As the subject "some" stays "jotkut" ("Jotkut ihmiset"); before
            // a singular it is "jotain" ("Haluan jotain hedelm\xE4\xE4").
            if (p < 3 || !WHEN(in_list(E.code_at(p - 2), " 03 95 xx "))) continue;
            DO(E.slot(p) = plural || plural_headword ? "joitakin" : "jotain");
        }
        if (plural_headword) {
            DO(E.slot(noun) = Left(E.slot(noun), Len(E.slot(noun)) - 3) + "nen");
            plural = true;
        }
        for (long q = from; q <= noun; q += 2) {
            // (A word of quantity in the group does not decline: "Minulla on
            // liikaa ty\xF6t\xE4".)
            if (WHEN(in_list(LCase(E.slot(q)), " paljon v\xE4h\xE4n liikaa "))) continue;
            build(E, Nominal_Word, q);
            take_form(E, q, plural ? 4 : 7);
            DO(E.set_code_at(q, "88"));
            DO(E.set_mark_at(q, "  "));
        }
        // As a subject the group takes the verb of one, as after "monta"
        // ("Paljon ihmisi\xE4 on kysynyt").
        if (quantity && WHEN(all(E.code_at(noun + 2) == "03", E.mark_at(noun + 2) == "  ")))
            DO(E.set_mark_at(noun + 2, "pl"));
    }
}

}  // namespace

namespace {

// Rule. A person's name after a comma at the end of the sentence is the one
// spoken to, in the nominative ("Tule t\xE4nne, Tom", "N\xE4in elokuvan,
// Maria"): no object or genitive pass takes it.
void Addressed_Name_Rule(Engine& E) {
    const long last = pass_end(E) - 1;
    if (last < 3 || !WHEN(all(Trim(E.slot(last - 1)) == ",", in_list(E.code_at(last), " 01 02 ")))) return;
    if (!Person_Name(E.slot(last))) return;
    DO(E.set_code_at(last, "88"));
}

}  // namespace

namespace {

// Rule. A verb of how a thing looks, sounds, tastes or smells and the
// adjective that ends its predicate: the adjective in the ablative
// ("N\xE4yt\xE4t onnelliselta", "Se kuulostaa oudolta", "Keitto maistuu
// hyv\xE4lt\xE4"); "look" is then "n\xE4ytt\xE4\xE4" and "taste" "maistua". "feel"
// of a thing is "tuntua" with the ablative ("Se tuntuu pehme\xE4lt\xE4"); a
// person feels "olo" with the person's suffix and the translative
// ("Tunnen oloni v\xE4syneeksi"). An adverb of degree may stand between
// ("N\xE4yt\xE4t hyvin v\xE4syneelt\xE4"); an adjective before a noun is no
// predicate ("looks a nice man").
void Appearance_Verb_Rule(Engine& E) {
    struct Verb_Row {
        const char* verb;
        const char* becomes;  // "" where the verb stays
    };
    static constexpr Verb_Row Verbs[] = {
        {"katsoa", "n\xE4ytt\xE4\xE4"}, {"n\xE4ytt\xE4\xE4", ""}, {"kuulostaa", ""}, {"vaikuttaa", ""},
        {"tuntua", ""},          {"maistaa", "maistua"}, {"maistua", ""},    {"haista", ""},
        {"tuoksua", ""},         {"tuntea", ""},
    };
    // The person of the one who feels, by the subject before the verb.
    struct Person_Row {
        const char* subjects;
        const char* olo;
    };
    static constexpr Person_Row Persons[] = {
        {" min\xE4 i ", "oloni"}, {" sin\xE4 you ", "olosi"}, {" h\xE4n he she ", "olonsa"},
        {" me we ", "olomme"}, {" te ", "olonne"}, {" they ", "olonsa"},
    };
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "03")) continue;
        const Text verb = Verb_Word_Of(E, p);
        const Verb_Row* row = nullptr;
        for (const Verb_Row& r : Verbs)
            if (verb == r.verb) row = &r;
        if (row == nullptr) continue;
        bool whole = false;  // the verb's slot holds the verb alone
        DO(whole = LCase(E.slot(p)) == verb && E.slot(p + 1) == " ");
        if (!whole) continue;
        // Past the adverbs of degree to the adjective.
        long a = p + 2;
        for (bool adverb = true; adverb && a <= end; a += 2) {
            adverb = false;
            DO(adverb = in_list(LCase(E.slot(a)), " hyvin niin todella aika melko eritt\xE4in kovin aivan ihan hieman v\xE4h\xE4n liian tosi paljon "));
            if (!adverb) break;
        }
        if (a > end) continue;
        bool adjective = false;
        DO(adjective = E.slot(a - 1) == " " && !E.slot(a).empty() && InStr(E.slot(a), " ") == 0 && E.mark_at(a) != "Nu" &&
                       (E.code_at(a) == "05" || (E.code_at(a) == "01" && in_list(LCase(E.slot(a)), " hyv\xE4 paha huono "))));
        if (!adjective) continue;
        // (A word of time or place after it is no noun it qualifies: "You
        // look fine today." N\xE4yt\xE4t hienolta t\xE4n\xE4\xE4n.)
        bool before_noun = false;
        DO(before_noun = E.slot(a + 1) == " " && in_list(E.code_at(a + 2), " 01 02 05 "));
        if (before_noun && a + 2 <= end)
            DO(before_noun = !lower_in(E, a + 2, " t\xE4n\xE4\xE4n nyt eilen huomenna t\xE4\xE4ll\xE4 siell\xE4 aina taas yh\xE4 "));
        if (before_noun) continue;
        // The subject: the slot before the verb, past the negation verb and
        // an adverb ("Tunnetko koskaan olosi ...").
        long s = p - 2;
        Text negation;
        while (s >= 1 && (WHEN(E.code_at(s) == "78") || WHEN(lower_in(E, s, " koskaan aina usein joskus yh\xE4 viel\xE4 nyt my\xF6s ")) ||
                          Takes_No_Endings(E.slot(s)))) {
            if (negation.empty() && WHEN(E.code_at(s) == "78")) DO(negation = LCase(E.slot(s)));
            s -= 2;
        }
        Text subject;
        if (s >= 1) DO(subject = LCase(E.slot(s)));
        // (A subject pronoun that went into the negation verb opening the
        // sentence tells its person: "I don't feel good." En voi hyvin, "En
        // tunne oloani hyv\xE4ksi".)
        if (subject.empty() && !negation.empty()) {
            const long blank = InStr(negation, " ");
            const Text first = blank > 0 ? Left(negation, blank - 1) : negation;
            if (first == "en") subject = "min\xE4";
            else if (first == "et") subject = "sin\xE4";
            else if (first == "emme") subject = "me";
            else if (first == "ette") subject = "te";
        }
        const Person_Row* person = nullptr;
        // (A thing feels so: "it", "this", "that" or a noun of no person;
        // any other subject, one after "ja" too, is a person, of the third
        // person where no pronoun tells another.)
        bool thing = in_list(subject, " se t\xE4m\xE4 tuo ne n\xE4m\xE4 nuo it this that ");
        if (verb == "tuntea" && !thing && s >= 1 && WHEN(in_list(E.code_at(s), " 01 02 ")) && !Person_Name(E.slot(s))) {
            // A noun subject is a thing unless it, or its last part, is a
            // person ("pikkupoika").
            thing = true;
            for (long i = 1; thing && i + 2 <= Len(subject); ++i)
                if (Person_Noun(Mid(subject, i))) thing = false;
        }
        if (verb == "tuntea" && !thing) {
            person = &Persons[2];
            for (const Person_Row& r : Persons)
                if (in_list(subject, r.subjects)) person = &r;
        }
        // Things or people of more than one look so in the plural ("He
        // n\xE4yttiv\xE4t onnellisilta").
        bool plural_noun = false;
        DO(plural_noun = s >= 1 && E.code_at(s) == "01" && E.mark_at(s) == "pl");
        const bool plural = person == nullptr && (in_list(subject, " me te he they we ") || plural_noun);
        // "true" is the look-up's "totta", the partitive of "tosi", whose
        // forms it takes ("kuulostaa todelta").
        if (WHEN(LCase(E.slot(a)) == "totta")) DO(E.slot(a) = "tosi");
        build(E, Nominal_Word, a);
        Text ending = person != nullptr ? "ksi" : "lta";
        DO(Front_Vowel_Ending(E.slot(a), ending));
        if (person != nullptr) ending = "ksi";
        take_form(E, a, plural ? 6 : 5, ending);
        DO(E.set_code_at(a, "88"));
        DO(E.set_mark_at(a, "  "));
        if (person != nullptr) {
            DO(E.slot(p) = "tuntea " + Text(person->olo));
        } else if (verb == "tuntea") {
            DO(E.slot(p) = "tuntua");
        } else if (*row->becomes != 0) {
            DO(E.slot(p) = row->becomes);
        }
    }
}

// Rule. A reflexive pronoun right after a verb, which the look-up leaves
// "itse", is the verb's object with its person's suffix: in the case of the
// verb's object frame ("Rakasta itse\xE4si"), in the partitive under the
// negation ("En tappaisi itse\xE4ni"), else in the accusative ("H\xE4n
// tappoi itsens\xE4"); before a noun group the one it is done for, in the
// allative ("Ostin itselleni auton"). "itse" elsewhere is the emphatic one
// ("Tein sen itse", "Tee se itse"). Only a verb of giving or buying has
// one it is done for.
void Reflexive_Object_Rule(Engine& E) {
    if (!Source_Word_In(E, " myself yourself himself herself itself ourselves yourselves themselves ")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "03", E.slot(p + 1) == " "))) continue;
        // (The "n't" of a negated verb leaves an empty slot between.)
        long r = p + 2;
        if (r + 2 <= end && WHEN(E.slot(r).empty())) r += 2;
        if (!WHEN(E.slot(r) == "itse")) continue;
        const long t = Reflexive_Token(E, r);
        if (t == 0) continue;
        const Text english = E.token(t);
        Text after;
        if (t + 2 <= E.Source_Count) DO(after = LCase(E.token(t + 2)));
        long column = 7;
        const Text verb = Verb_Word_Of(E, p);
        if (in_list(after, " a an the some another one this these ") && !verb.empty() &&
            Object_Frame_Ending(verb, "receiver") != nullptr) {
            column = 2;
        } else {
            const char* ending = verb.empty() ? nullptr : Object_Frame_Ending(verb, "object");
            if (ending != nullptr) column = Governed_Column(ending);
            bool negated = false;
            // (The English words tell the negation: the Finnish negation
            // verb comes later.)
            for (long q = 1; q < r && !negated; q += 2) {
                Text word;
                DO(word = LCase(E.token(q)));
                negated = in_list(word, " not n't never don't doesn't didn't won't wouldn't can't couldn't shouldn't ");
            }
            if (ending == nullptr && negated) column = 0;
            // (The "t" column is the accusative.)
            if (column == 5) column = 7;
        }
        if (column < 0) continue;
        DO(E.slot(r) = Reflexive_In_Case(english, column));
        DO(E.set_code_at(r, "88"));
        DO(E.set_mark_at(r, "  "));
    }
}

// Rule. What one stays or remains is in the essive: "pysy\xE4" of "stay" or
// "remain" and the adjective that ends its predicate ("Pysy
// rauhallisena", "He pysyiv\xE4t rauhallisina"), past an adverb of degree;
// "hiljainen" is then the adverb "hiljaa" ("Pysy hiljaa"). An adjective
// before a noun is no predicate.
void Remain_Rule(Engine& E) {
    if (!Source_Word_In(E, " stay stays stayed staying remain remains remained remaining ")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "03") || Verb_Word_Of(E, p) != "pysy\xE4") continue;
        bool whole = false;
        DO(whole = LCase(E.slot(p)) == "pysy\xE4" && E.slot(p + 1) == " ");
        if (!whole) continue;
        long a = p + 2;
        for (bool adverb = true; adverb && a <= end; a += 2) {
            adverb = false;
            DO(adverb = in_list(LCase(E.slot(a)), " hyvin niin todella aika melko eritt\xE4in kovin aivan ihan liian tosi "));
            if (!adverb) break;
        }
        if (a > end) continue;
        bool adjective = false;
        DO(adjective = E.slot(a - 1) == " " && !E.slot(a).empty() && InStr(E.slot(a), " ") == 0 &&
                       E.mark_at(a) != "Nu" && E.code_at(a) == "05");
        if (!adjective) continue;
        // (An adverb of place or manner is none: "Pysy t\xE4\xE4ll\xE4", "pysyi
        // poissa", "pysyy hyvin".)
        Text word;
        DO(word = LCase(E.slot(a)));
        if (Takes_No_Endings(word) || in_list(Right(word, 3), " lla ll\xE4 ssa ss\xE4 sta st\xE4 lta lt\xE4 ") ||
            in_list(Right(word, 2), " na n\xE4 an \xE4n ") || in_list(Right(word, 3), " ksi nne ")) continue;
        bool before_noun = false;
        DO(before_noun = E.slot(a + 1) == " " && in_list(E.code_at(a + 2), " 01 02 05 "));
        if (before_noun) continue;
        if (WHEN(LCase(E.slot(a)) == "hiljainen")) {
            DO(E.slot(a) = "hiljaa");
        } else {
            // The subject in the plural: the slot before the verb.
            bool plural = false;
            DO(plural = p >= 3 && (in_list(LCase(E.slot(p - 2)), " me te he we they ") ||
                                   (E.code_at(p - 2) == "01" && E.mark_at(p - 2) == "pl")));
            build(E, Nominal_Word, a);
            const long r = plural ? 6 : 5;
            Text ending = "na";
            DO(Front_Vowel_Ending(E.slot(a), ending));
            // (A word in "nen" has its essive on the stem row: "skeptisen\xE4".)
            if (!ends_with(word, "nen")) Essive_On_Strong_Stem(E, r, ending);
            take_form(E, a, r, ending);
        }
        DO(E.set_code_at(a, "88"));
        DO(E.set_mark_at(a, "  "));
    }
}

}  // namespace

// Rule. What one becomes is in the translative: "tulla" of "become" and the
// noun group or adjective after it ("Haluan tulla opettajaksi", "H\xE4n tuli
// vihaiseksi", "tuli hyv\xE4ksi yst\xE4v\xE4ksi"), past an adverb of degree;
// so is the colour or state that "turn" gives as "muuttua" ("The leaves
// turned yellow." Lehdet muuttuivat keltaiseksi).
void Become_Rule(Engine& E) {
    const bool become = Source_Word_In(E, " become becomes became becoming ");
    const bool turn = Source_Word_In(E, " turn turns turned turning ");
    if (!become && !turn) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "03")) continue;
        const Text verb = Verb_Word_Of(E, p);
        if (!any(all(become, verb == "tulla"), all(turn, verb == "muuttua"))) continue;
        bool whole = false;
        DO(whole = LCase(E.slot(p)) == verb && E.slot(p + 1) == " ");
        if (!whole) continue;
        long a = p + 2;
        for (bool adverb = true; adverb && a <= end; a += 2) {
            adverb = false;
            DO(adverb = E.slot(a + 1) == " " && in_list(LCase(E.slot(a)), " hyvin niin todella aika melko eritt\xE4in kovin aivan liian pian "));
            if (!adverb) break;
        }
        // The group: modifiers and its noun, or an adjective alone ("one of"
        // and a word the look-up left in English are none).
        long last = 0;
        for (long q = a; q <= end; q += 2) {
            bool nominal = false;
            DO(nominal = E.slot(q - 1) == " " && in_list(E.code_at(q), " 01 05 ") && E.mark_at(q) != "Nu" &&
                         !E.slot(q).empty() && InStr(E.slot(q), " ") == 0 && InStr(E.slot(q), "-") == 0 &&
                         !Takes_No_Endings(E.slot(q)) && !in_list(LCase(E.slot(q)), " yksi "));
            if (!nominal) break;
            last = q;
            if (WHEN(E.code_at(q) == "01")) break;
        }
        if (last == 0) continue;
        const bool plural = WHEN(E.mark_at(last) == "pl");
        for (long q = a; q <= last; q += 2) {
            build(E, Nominal_Word, q);
            take_form(E, q, plural ? 6 : 5, "ksi");
            DO(E.set_code_at(q, "88"));
            DO(E.set_mark_at(q, "  "));
        }
    }
}

// Rule. The state that "keep" keeps is in the essive: "pit\xE4\xE4", its object
// and the adjective after it ("Pid\xE4 k\xE4tesi puhtaina", "pit\xE4\xE4 huoneensa
// siistin\xE4", "Pid\xE4 se l\xE4mpim\xE4n\xE4"), past an adverb of degree; with no
// object the one who keeps is the one who stays so, "pysy\xE4" ("Pysy
// rauhallisena"). An adjective before a noun is no state ("keep a clean
// room").
void Kept_State_Rule(Engine& E) {
    if (!Source_Word_In(E, " keep keeps kept keeping ")) return;
    static constexpr Literal_Words Object_Pronouns =
        " minut minua sinut sinua h\xE4net h\xE4nt\xE4 meid\xE4t meit\xE4 teid\xE4t teit\xE4 heid\xE4t heit\xE4 se sen sit\xE4 ne niit\xE4 ";
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "03")) continue;
        const Text verb = Verb_Word_Of(E, p);
        if (verb != "pit\xE4\xE4" && verb != "jatkaa") continue;
        bool whole = false;
        DO(whole = LCase(E.slot(p)) == verb && E.slot(p + 1) == " ");
        if (!whole) continue;
        // "keep" and a verb's "-ing" is going on doing it: "jatkaa" and the
        // action noun in the partitive ("Jatka lukemista", "Todellisuus
        // jatkaa muuttumista").
        bool going_on = false;
        DO(going_on = E.slot(p + 1) == " " && InStr(E.slot(p + 2), " ") == 0 &&
                      (ends_with(LCase(E.slot(p + 2)), "minen") || ends_with(LCase(E.slot(p + 2)), "misen")));
        if (going_on) {
            DO({
                const Text noun = E.slot(p + 2);
                Text ending = "ta";
                Front_Vowel_Ending(noun, ending);
                E.slot(p + 2) = Left(noun, Len(noun) - 3) + "s" + ending;
                E.slot(p) = "jatkaa";
            });
            DO(E.set_code_at(p + 2, "88"));
            DO(E.set_mark_at(p + 2, "  "));
            continue;
        }
        // ("keep on" is "jatkaa" already: only its action noun.)
        if (verb == "jatkaa") continue;
        // The object: a pronoun, or a noun group after a possessive.
        long a = p + 2;
        bool plural = false;
        bool object = false;
        if (WHEN(all(E.slot(p + 1) == " ", lower_in(E, p + 2, Object_Pronouns)))) {
            object = true;
            plural = WHEN(lower_in(E, p + 2, " ne niit\xE4 heid\xE4t heit\xE4 meid\xE4t meit\xE4 teid\xE4t teit\xE4 "));
            a = p + 4;
        } else {
            const long from = WHEN(E.code_at(p + 2) == "98") ? p + 4 : p + 2;
            const long noun = Object_Group_End(E, from, end);
            if (noun > 0) {
                object = true;
                plural = WHEN(E.mark_at(noun) == "pl");
                a = noun + 2;
            }
        }
        for (bool adverb = true; adverb && a <= end; a += 2) {
            adverb = false;
            DO(adverb = E.slot(a + 1) == " " && in_list(LCase(E.slot(a)), " hyvin niin todella aika melko eritt\xE4in kovin aivan liian "));
            if (!adverb) break;
        }
        if (a > end) continue;
        bool state = false;
        DO(state = E.slot(a - 1) == " " && E.code_at(a) == "05" && !E.slot(a).empty() && InStr(E.slot(a), " ") == 0 &&
                   E.mark_at(a) != "Nu" && !Takes_No_Endings(E.slot(a)) &&
                   // (Nor a particle of the verb: "keep up", "keep on".)
                   !in_list(LCase(E.slot(a)), " yl\xF6s alas ulos sis\xE4\xE4n pois takaisin eteenp\xE4in p\xE4\xE4ll\xE4 ") &&
                   !(E.slot(a + 1) == " " && in_list(E.code_at(a + 2), " 01 02 05 ")));
        if (!state) continue;
        const long row = plural ? 6 : 5;
        build(E, Nominal_Word, a);
        Text ending = "na";
        DO(Front_Vowel_Ending(E.slot(a), ending));
        DO(Essive_On_Strong_Stem(E, row, ending));
        take_form(E, a, row, ending);
        DO(E.set_code_at(a, "88"));
        DO(E.set_mark_at(a, "  "));
        if (!object) DO(E.slot(p) = "pysy\xE4");
    }
}

// Rule. "be afraid of" is "pel\xE4t\xE4" with what one fears in the partitive
// ("Pelk\xE4\xE4n koiria", "H\xE4n pelk\xE4si pime\xE4\xE4", "En pelk\xE4\xE4 h\xE4nt\xE4"), not
// "olla peloissaan" with the elative: the verb in the person of the
// subject and the tense of the English "be". Not in a question that "be"
// opens.
void Afraid_Of_Rule(Engine& E) {
    static constexpr const char* Present[] = {"pelk\xE4\xE4n", "pelk\xE4\xE4t", "pelk\xE4\xE4", "pelk\xE4\xE4mme", "pelk\xE4\xE4tte", "pelk\xE4\xE4v\xE4t"};
    static constexpr const char* Past[] = {"pelk\xE4sin", "pelk\xE4sit", "pelk\xE4si", "pelk\xE4simme", "pelk\xE4sitte", "pelk\xE4siv\xE4t"};
    static constexpr const char* Negations[] = {"en", "et", "ei", "emme", "ette", "eiv\xE4t"};
    static constexpr const char* Subjects[] = {" min\xE4 i ", " sin\xE4 you ", " h\xE4n he she ", " me we ", " te ", " he they "};
    struct Pronoun_Partitive {
        const char* forms;
        const char* partitive;
    };
    static constexpr Pronoun_Partitive Pronouns[] = {
        {" me minut minua min\xE4 ", "minua"}, {" you sinut sinua sin\xE4 ", "sinua"}, {" him her h\xE4net h\xE4nt\xE4 h\xE4n ", "h\xE4nt\xE4"},
        {" us meid\xE4t meit\xE4 me ", "meit\xE4"}, {" teid\xE4t teit\xE4 te ", "teit\xE4"}, {" them heid\xE4t heit\xE4 he ", "heit\xE4"},
        {" it se sen sit\xE4 ", "sit\xE4"},
    };
    const long end = pass_end(E);
    for (long p = 3; p + 4 <= end; p += 2) {
        bool frame = false;
        DO(frame = in_list(LCase(E.slot(p)), " peloissaan peloissani peloissasi peloissamme peloissanne ") &&
                   E.slot(p + 2) == "of" && E.slot(p + 1) == " " && E.slot(p + 3) == " " && E.slot(p - 1) == " ");
        if (!frame) continue;
        const long v = p - 2;
        Text be;
        DO(be = LCase(E.slot(v)));
        const long blank = InStr(be, " ");
        const Text first = blank > 0 ? Left(be, blank - 1) : be;
        long person = -1;
        bool negated = false;
        for (long i = 0; i < 6; ++i)
            if (first == Negations[i]) {
                person = i;
                negated = true;
            }
        if (!negated && !in_list(be, " is am are was were on olen olet olemme olette ovat oli olin olit olimme olitte olivat "))
            continue;
        // (A question opens with its "be": "Are you afraid of dogs?")
        if (!negated && v == 1) continue;
        if (!negated) {
            Text subject;
            DO(subject = LCase(E.slot(v - 2)));
            for (long i = 0; i < 6; ++i)
                if (in_list(subject, Subjects[i])) person = i;
            if (person < 0) person = WHEN(E.mark_at(v - 2) == "pl") ? 5 : 2;
        }
        const bool past = Source_Word_In(E, " was were wasn't weren't ");
        // What one fears: a pronoun, or a noun group (an adjective alone:
        // "the dark").
        const long q = p + 4;
        Text feared;
        DO(feared = LCase(E.slot(q)));
        const Pronoun_Partitive* pronoun = nullptr;
        for (const Pronoun_Partitive& row : Pronouns)
            if (in_list(feared, row.forms)) pronoun = &row;
        long noun = pronoun != nullptr ? q : Object_Group_End(E, q, end);
        if (noun == 0 && WHEN(E.code_at(q) == "05")) noun = q;
        if (noun == 0) continue;
        if (pronoun != nullptr) {
            DO(E.slot(q) = pronoun->partitive);
        } else {
            const bool plural = WHEN(E.mark_at(noun) == "pl");
            for (long w = q; w <= noun; w += 2) {
                build(E, Nominal_Word, w);
                take_form(E, w, plural ? 4 : 7);
            }
        }
        for (long w = q; w <= noun; w += 2) {
            DO(E.set_code_at(w, "88"));
            DO(E.set_mark_at(w, "  "));
        }
        Text verb;
        if (negated) verb = Text(Negations[person]) + " " + (past ? (person >= 3 ? "pel\xE4nneet" : "pel\xE4nnyt") : "pelk\xE4\xE4");
        else verb = past ? Past[person] : Present[person];
        // The person ending tells the first and second persons: their
        // pronoun goes ("Pelk\xE4\xE4n koiria").
        bool own_pronoun = false;
        DO(own_pronoun = !negated && person != 2 && person != 5 && E.code_at(v - 2) == "29" && E.slot(v - 1) == " ");
        if (own_pronoun) {
            const bool opening = v - 2 == 1;
            absorb(E, v - 2);
            DO(E.slot(v - 1).clear());
            if (opening) verb = UCase(Left(verb, 1)) + Mid(verb, 2);
        }
        if (WHEN(capitalised(E.slot(v)))) verb = UCase(Left(verb, 1)) + Mid(verb, 2);
        DO(E.slot(v) = verb);
        DO(E.set_code_at(v, "88"));
        DO(E.set_mark_at(v, "  "));
        absorb(E, p);
        absorb(E, p + 2);
        DO(E.slot(p + 1).clear());
    }
}

// Rule. "everything" as the subject of "be": its predicate adjective in the
// partitive, as of a mass ("Kaikki on valmista", "Kaikki oli
// t\xE4ydellist\xE4"); the subject of the necessive "on oltava" in the genitive
// ("Kaiken on oltava valmista").
void Everything_Subject_Rule(Engine& E) {
    // "everyone" and "someone" as the subject of the necessive: the
    // genitive ("Jokaisen on l\xE4hdett\xE4v\xE4", "Jonkun on teht\xE4v\xE4 se").
    static constexpr const char* Genitives[][2] = {{"jokainen", "jokaisen"}, {"joku", "jonkun"}};
    for (long p = 1; p + 4 <= pass_end(E); p += 2) {
        // (Only a subject of the table's is changed below: another word is
        // passed over, read in place, before the slots after it are read.)
        if (E.Output_Slots.Has(p) && !Lower_Case_Is(E.slot(p), Genitives[0][0]) &&
            !Lower_Case_Is(E.slot(p), Genitives[1][0]))
            continue;
        Text subject;
        Text participle;
        bool necessive = false;
        DO({
            subject = LCase(E.slot(p));
            participle = LCase(E.slot(p + 4));
            necessive = E.slot(p + 1) == " " && in_list(LCase(E.slot(p + 2)), " on oli ") && E.slot(p + 3) == " " &&
                        InStr(participle, " ") == 0 && Len(participle) > 5 &&
                        (ends_with(participle, "va") || ends_with(participle, "v\xE4"));
        });
        if (!necessive) continue;
        for (const auto& row : Genitives) {
            if (subject != row[0]) continue;
            Text genitive = row[1];
            if (WHEN(capitalised(E.slot(p)))) genitive = UCase(Left(genitive, 1)) + Mid(genitive, 2);
            DO(E.slot(p) = genitive);
            DO(E.set_code_at(p, "88"));
        }
    }
    bool everything = false;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (Lower_Case_Is(E.token(i), "everything")) everything = true;
    if (!everything) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        bool subject = false;
        DO(subject = LCase(E.slot(p)) == "kaikki" && E.code_at(p) == "05" && E.slot(p + 1) == " " &&
                     in_list(LCase(E.slot(p + 2)), " on oli is was ") && E.slot(p + 3) == " ");
        if (!subject) continue;
        long a = p + 4;
        if (WHEN(all(LCase(E.slot(a)) == "oltava", E.slot(a + 1) == " "))) {
            DO(E.slot(p) = capitalised(E.slot(p)) ? "Kaiken" : "kaiken");
            DO(E.set_code_at(p, "88"));
            a += 2;
        }
        // (A word in a local case is an adverb of place or state: "on
        // kunnossa", "t\xE4\xE4ll\xE4".)
        const auto local_case = [](const Text& word) {
            for (std::string_view e : {"ssa", "ss\xE4", "lla", "ll\xE4", "sti"})
                if (ends_with(word, e)) return true;
            return false;
        };
        bool adjective = false;
        DO(adjective = E.code_at(a) == "05" && E.mark_at(a) != "Nu" && !E.slot(a).empty() && InStr(E.slot(a), " ") == 0 &&
                       !Takes_No_Endings(E.slot(a)) && !local_case(E.slot(a)));
        bool before_noun = false;
        DO(before_noun = E.slot(a + 1) == " " && (in_list(E.code_at(a + 2), " 01 02 ") ||
                                                  (E.code_at(a + 2) == "05" && !local_case(E.slot(a + 2)))));
        if (!adjective || before_noun) continue;
        build(E, Nominal_Word, a);
        take_form(E, a, 7);
        DO(E.set_code_at(a, "88"));
        DO(E.set_mark_at(a, "  "));
    }
}

namespace {

// The noun group from slot `from` to its noun at `noun` in the case that
// `ending` names ("" the partitive, "sta" ... a local case, "un" the
// illative), in the noun's number; a demonstrative by itself in its slot or
// opening it ("n\xE4m\xE4 vanha" of "these old") takes its own form ("t\xE4t\xE4
// kaupunkia", "n\xE4ist\xE4 vanhoista taloista").
void Put_Group_Case(Engine& E, long from, long noun, const char* ending) {
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    for (long q = from; q <= noun; q += 2) {
        Text first;
        DO(first = E.slot(q));
        const long blank = InStr(first, " ");
        if (blank > 0) first = Left(first, blank - 1);
        const Text pointing = Demonstrative_In_Case(first, ending);
        if (blank == 0 && !pointing.empty()) {
            DO(E.slot(q) = pointing);
        } else {
            build(E, Nominal_Word, q);
            if (*ending == 0) {
                take_form(E, q, plural ? 4 : 7);
            } else if (Text(ending) == "un") {
                // The illative of the tables ("kysymykseen", "kirjeisiin").
                take_form(E, q, plural ? 9 : 8);
            } else {
                Text own = ending;
                Front_Vowel_Ending(E.slot(q), own);
                take_form(E, q, plural ? 6 : 5, own);
            }
            if (!pointing.empty()) DO(E.slot(q) = pointing + Mid(E.slot(q), blank));
        }
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
    }
}

// A verb whose frame is the person's alone has the thing asked as its
// object after the person, whose group ends at slot `person` ("Kysyin
// h\xE4nelt\xE4 kysymyksen", "Kysyin Marylt\xE4 kysymyksen", "kysyi
// is\xE4lt\xE4\xE4n neuvoa").
void Thing_Asked(Engine& E, long person, long end) {
    if (!WHEN(E.slot(person + 1) == " ")) return;
    const long thing_asked = Object_Group_End(E, person + 2, end);
    if (thing_asked == 0 || Person_Noun(E.slot(thing_asked))) return;
    Put_Object_Case(E, person + 2, thing_asked);
}

}  // namespace

bool Name_Slot(Engine& E, long q) {
    Text word;
    DO(word = E.slot(q));
    if (word.empty() || InStr(word, " ") > 0) return false;
    if (Person_Name(word)) return true;
    // (Letters all in capitals are an abbreviation: "TV".)
    if (Left(word, 1) == LCase(Left(word, 1)) || Len(word) < 2 || Mid(word, 2, 1) != LCase(Mid(word, 2, 1))) return false;
    for (long i = 3; i <= E.Source_Count; i += 2)
        if (E.token(i) == word) return true;
    return false;
}

namespace {

// "visit" and a person: the look-up gives "k\xE4yd\xE4", whose frame puts
// the place visited in the inessive ("K\xE4vin Roomassa"); a person
// visited is the genitive and "luona" ("Tom k\xE4vi Maryn luona", "K\xE4vin
// opettajan luona"), a personal pronoun the "luona" form of its person
// ("K\xE4vin h\xE4nen luonaan", "K\xE4ymme luonasi").
constexpr Literal_Words Visit_Words = " visit visits visited visiting ";

// A possessive pronoun at q and a noun of a person after it (one modifier
// may stand between): the noun's genitive less its "n" (in the singular the
// stem of the suffix) with the pronoun's suffix, then "luona"; the suffix
// tells the owner, the pronoun goes ("He k\xE4viv\xE4t vanhempiensa luona",
// "K\xE4vin vanhan yst\xE4v\xE4ni luona"). False, nothing changed, for any
// other group.
bool Visited_Owned_Person(Engine& E, long q) {
    static constexpr std::string_view Suffixes[][2] = {
        {"minun", "ni"}, {"sinun", "si"},  {"meid\xE4n", "mme"}, {"teid\xE4n", "nne"},
        {"h\xE4nen", "nsa"}, {"h\xE4net", "nsa"}, {"heid\xE4n", "nsa"},
    };
    Text suffix;
    for (const auto& row : Suffixes)
        if (WHEN(all(E.code_at(q) == "98", LCase(E.slot(q)) == row[0]))) suffix = Text(row[1]);
    if (suffix.empty() || !WHEN(E.slot(q + 1) == " ")) return false;
    long n = q + 2;
    if (WHEN(all(E.code_at(n) == "05", E.slot(n + 1) == " "))) n += 2;
    if (!WHEN(E.code_at(n) == "01") || !Person_Noun(E.slot(n))) return false;
    const Text owned = Owned_Genitive(E, n, suffix);
    if (owned.empty()) return false;
    const bool plural = WHEN(E.mark_at(n) == "pl");
    DO(E.slot(n) = owned + " luona");
    if (n > q + 2) {
        build(E, Nominal_Word, q + 2);
        take_form(E, q + 2, plural ? 2 : 1);
        DO(E.set_code_at(q + 2, "88"));
    }
    DO(E.slot(q).clear());
    DO(E.set_code_at(q, "88"));
    DO(E.set_code_at(n, "88"));
    DO(E.set_mark_at(n, "  "));
    return true;
}

void Visit_Person_Rule(Engine& E) {
    if (!Source_Word_In(E, Visit_Words)) return;
    const long end = pass_end(E);
    for (long v = 1; v + 2 <= end; v += 2) {
        Text verb;
        DO(verb = LCase(E.slot(v)));
        if (!any(begins_with(verb, "k\xE4y"), begins_with(verb, "k\xE4v")) || InStr(verb, " ") > 0) continue;
        if (!WHEN(all(E.code_at(v) == "03", E.slot(v + 1) == " "))) continue;
        // (A possessed person first: its pronoun and the "her" of a
        // pronoun are told apart by the noun after it.)
        if (!Visited_Owned_Person(E, v + 2)) Person_With_Postposition(E, v + 2, end, "luona", true);
        return;
    }
}

// A verb that a frame rule has finished after the negation verb ("En
// syytt\xE4isi", from "wouldn't blame"), and its object group: the
// partitive ("En syytt\xE4isi Tomia"), unless the verb's forms govern
// another case.
void Negated_Frame_Object(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "xx", E.slot(p - 1) == " ", E.slot(p + 1) == " "))) continue;
        // The negation verb in the last words before it ("ei pit\xE4isi
        // sy\xF6d\xE4 kakkua" of "shouldn't eat cake"), empty slots skipped.
        long before = p - 2;
        while (before > 1 && WHEN(E.slot(before).empty())) before -= 2;
        bool negated = false;
        DO({
            const Text words = " " + LCase(E.slot(before)) + " ";
            for (const char* negation : {" en ", " et ", " ei ", " emme ", " ette ", " eiv\xE4t "})
                if (InStr(words, negation) > 0) negated = true;
        });
        if (!negated) continue;
        Text form;
        DO(form = LCase(E.slot(p)));
        if (InStr(form, " ") > 0 || !Governed_Pronoun_Case_Of_Form(form).empty()) continue;
        // "it": "sit\xE4" ("En tekisi sit\xE4").
        if (WHEN(all(E.slot(p + 2) == "se", !all(E.slot(p + 3) == " ", in_list(E.code_at(p + 4), " 01 05 "))))) {
            DO(E.slot(p + 2) = "sit\xE4");
            DO(E.set_code_at(p + 2, "88"));
            continue;
        }
        const long noun = Object_Group_End(E, p + 2, end);
        if (noun == 0 || WHEN(E.mark_at(noun) == "g1")) continue;
        Put_Group_Case(E, p + 2, noun, "");
    }
}

// The verb at p, its person object (a pronoun, a possessed noun group or a
// noun group) and "to" with a verb after it: "asked him to wait".
bool Asked_To_Do(Engine& E, long p, long end) {
    long object = 0;
    long possessed = 0;
    // ("her" is the possessive "h\xE4nen" of the look-up.)
    if (WHEN(all(E.slot(p + 1) == " ", any(in_list(E.code_at(p + 2), " 08 29 88 "), lower_in(E, p + 2, " h\xE4nen ")))))
        object = p + 2;
    else if (!Possessor_Suffix(E, p + 2, possessed).empty()) object = possessed;
    else object = Object_Group_End(E, p + 2, end);
    return object > 0 && WHEN(all(E.slot(object + 1) == " ", E.code_at(object + 2) == "90", E.slot(object + 2) == "to",
                                  E.slot(object + 3) == " ", E.code_at(object + 4) == "03"));
}

}  // namespace

void Verb_Government_Rule(Engine& E) {
    const long end = pass_end(E);
    Afraid_Of_Rule(E);
    Everything_Subject_Rule(E);
    Addressed_Name_Rule(E);
    Quantity_Partitive_Rule(E);
    Appearance_Verb_Rule(E);
    Remain_Rule(E);
    Reflexive_Object_Rule(E);
    Become_Rule(E);
    Kept_State_Rule(E);
    Visit_Person_Rule(E);
    // An indefinite pronoun after "to" is the one spoken or given to, in
    // the allative ("l\xE4het\xE4 se jollekulle", "ei sanonut sit\xE4
    // kenellek\xE4\xE4n"); "to" goes.
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "90", E.slot(p) == "to", E.slot(p + 1) == " ", E.code_at(p + 2) == "08")))
            continue;
        const Text allative = Indefinite_Allative(E, p + 2, true);
        if (allative.empty()) continue;
        DO(E.slot(p).clear());
        DO(E.set_code_at(p, "88"));
        DO(E.slot(p + 2) = allative);
        DO(E.set_code_at(p + 2, "88"));
    }
    for (long p = 1; p <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "03")) continue;
        Text verb = Verb_Word_Of(E, p);
        if (verb.empty()) continue;
        // "ask" someone "to" do a thing is "pyyt\xE4\xE4", whose person is in
        // the partitive ("Pyysin h\xE4nt\xE4 odottamaan", "Pyysi is\xE4\xE4ns\xE4
        // auttamaan").
        const bool ask_to = verb == "kysy\xE4" && Asked_To_Do(E, p, end);
        if (ask_to) {
            DO(E.slot(p) = "pyyt\xE4\xE4" + Mid(E.slot(p), Len(verb) + 1));
            verb = "pyyt\xE4\xE4";
        }
        // A phrase of the look-up that took the verb's preposition with it
        // ("believe in" uskoa, "look like" n\xE4ytt\xE4\xE4): the frames of its
        // prepositions give the object their case ("Uskotko aaveisiin?",
        // "N\xE4yt\xE4t pellelt\xE4"); a verb of giving whose "like" the phrase
        // took has no receiver there ("look like" n\xE4ytt\xE4\xE4, show).
        const char* taken = nullptr;
        if (Preposition_Taken_By_Phrase(E) && WHEN(E.code_at(p + 2) != "90")) taken = Taken_Preposition_Ending(verb);
        const bool like_taken = taken != nullptr && Object_Frame_Ending(verb, "like") != nullptr;
        // A pronoun after a verb of giving is its receiver.
        if (!like_taken && Object_Frame_Ending(verb, "receiver") != nullptr) {
            // "her" before an article is the receiver, not a possessive
            // ("sent her a letter": "l\xE4hetti h\xE4nelle kirjeen").
            const bool her_receiver = WHEN(all(lower_in(E, p + 2, " h\xE4nen "), LCase(E.token(p + 2)) == "her",
                                               in_list(LCase(E.token(p + 4)), " a an the some ")));
            // An infinitive after "to" or another verb ("want to give you",
            // "can give you").
            // (The look-up gives "I can", "we could" as one word: "voin";
            // negated, with the negation verb before it: "en voi".)
            Text modal;
            DO(if (p > 2) modal = LCase(E.slot(p - 2)));
            modal = Mid(modal, InStrRev(modal, " ") + 1);
            const bool infinitive =
                p > 2 && (WHEN(any(all(E.code_at(p - 2) == "90", E.slot(p - 2) == "to"), in_list(E.code_at(p - 2), " 03 av "))) ||
                          in_list(modal, " voin voit voi voimme voitte voivat voisin voisit voisi voisimme voisitte voisivat voinut voineet "));
            long receiver = 0;  // the receiver's last slot
            // (A subject before the verb makes the pronoun after it the
            // receiver: "Kuka kertoi sinulle?")
            const bool after_subject = infinitive || Subject_Before_Verb(E, p);
            for (const Pronoun_Row& row : Receiver_Pronouns) {
                const bool her = her_receiver && Text(row.allative) == "h\xE4nelle";
                const bool nominative = after_subject && *row.nominative != 0 && WHEN(lower_in(E, p + 2, row.nominative));
                if (!her && !WHEN(all(E.slot(p + 1) == " ", any(nominative, lower_in(E, p + 2, row.forms))))) continue;
                DO(E.slot(p + 2) = row.allative);
                DO(E.set_code_at(p + 2, "88"));
                DO(E.set_mark_at(p + 2, "  "));
                receiver = p + 2;
                break;
            }
            // "anyone", "someone" ("\xC4l\xE4 kerro kenellek\xE4\xE4n").
            if (receiver == 0 && WHEN(all(E.slot(p + 1) == " ", in_list(E.code_at(p + 2), " 08 88 ")))) {
                const Text allative = Indefinite_Allative(E, p + 2, false);
                if (!allative.empty()) {
                    DO(E.slot(p + 2) = allative);
                    DO(E.set_code_at(p + 2, "88"));
                    receiver = p + 2;
                }
            }
            if (receiver == 0) receiver = Receiver_Noun_Group(E, p, end);
            // The "to" that the word rules give "kertoa" before a thing: it
            // goes, the thing is what is told ("kertoi tarinan", not
            // "tarinalle").
            if (receiver == 0 && verb == "kertoa" &&
                WHEN(all(E.code_at(p + 2) == "90", E.slot(p + 2) == "to", E.slot(p + 3) == " "))) {
                const long told = Object_Group_End(E, p + 4, end);
                if (told > 0 && !Person_Noun(E.slot(told)) && Receiver_Group_Verb(E, told) == 0) {
                    absorb(E, p + 2);
                    receiver = p + 2;
                }
            }
            if (receiver == 0) continue;
            // The thing given is the object, which the receiver now
            // hides from the object passes ("l\xE4hetti meille kirjeen");
            // after the opening imperative it stays as it is ("N\xE4yt\xE4
            // heille kuva").
            // A noun before "of" is left to the genitive phrases.
            long noun = p > 1 ? Object_Group_End(E, receiver + 2, end) : 0;
            if (noun > 0 && WHEN(E.code_at(noun + 2) == "91")) noun = 0;
            const bool plural = noun > 0 && WHEN(E.mark_at(noun) == "pl");
            // The noun decides the row of every word of its group.
            const long object_row = noun > 0 ? Object_Row(E, noun, plural) : 1;
            // After a verb of need with its genitive subject the total
            // object is in the nominative ("Meid\xE4n t\xE4ytyy antaa pojalle
            // avain").
            Text need;
            if (p > 2 && WHEN(E.slot(p - 1) == " ")) DO(need = LCase(E.slot(p - 2)));
            const long b = InStrRev(need, " ");
            const bool necessive = b > 0 && in_list(Mid(need, b + 1), " t\xE4ytyy t\xE4ytyi pit\xE4isi piti ") &&
                                   InStr(" " + need + " ", " ei ") == 0;
            for (long q = receiver + 2; noun > 0 && q <= noun; q += 2) {
                if (!(necessive && object_row == 1)) {
                    build(E, Nominal_Word, q);
                    take_form(E, q, object_row);
                }
                DO(E.set_code_at(q, "88"));
                DO(E.set_mark_at(q, "  "));
            }
            continue;
        }
        // The case of any object, and the case of a pronoun object where it
        // is another ("vastata kysymykseen", "vastata minulle").
        const char* object_ending = ask_to ? "" : Object_Frame_Ending(verb, "object");
        const char* person_ending = ask_to ? nullptr : Object_Frame_Ending(verb, "person");
        if (taken != nullptr) {
            object_ending = taken;
            person_ending = nullptr;
        }
        if (object_ending == nullptr && person_ending == nullptr) {
            // "you" right after a verb of no frame, which the look-up left as
            // the subject "sin\xE4", is its total object, in the accusative
            // ("Kutsuin sinut", "Kuka kutsui sinut?"); "olla" and "tulla"
            // take no object, and after a verb of saying or knowing "you"
            // opens a clause ("Sanotko, ett\xE4 sin\xE4 ..."). (The other
            // pronouns the look-up gives in the object's form.)
            if (!in_list(verb, " olla tulla sanoa luulla tiet\xE4\xE4 huomata ") && WHEN(all(E.code_at(p + 2) == "29", lower_in(E, p + 2, " sin\xE4 "))))
                Pronoun_Object_Case(E, p, "t");
            continue;
        }
        // "pit\xE4\xE4" is also "keep", whose object is the total one ("pid\xE4
        // ovi kiinni"): the elative only for "like".
        if (verb == "pit\xE4\xE4") {
            // "like" after a verb is the preposition ("work like ...").
            if (p > 2 && WHEN(E.code_at(p - 2) == "03")) continue;
            const bool like = Source_Word_In(E, " like likes liked liking ");
            if (!like) continue;
        }
        // "soittaa" of "play" is playing an instrument, whose object is in
        // the partitive ("soittaa pianoa"); of "call" (or in a sentence
        // that has both) the one called.
        if (verb == "soittaa") {
            bool play = false;
            bool call = false;
            for (long i = 1; i <= E.Source_Count; i += 2) {
                const Text t = LCase(E.token(i));
                if (in_list(t, " play plays played playing ")) play = true;
                if (in_list(t, " call calls called calling phone phones phoned ring rang ")) call = true;
            }
            if (play && !call) object_ending = "";
        }
        // A personal pronoun object takes the verb's case as well.
        // "se" is a thing, which takes the case of any object ("vastata
        // siihen"), a person pronoun the person's ("vastata minulle").
        const bool thing = WHEN(lower_in(E, p + 2, " se ")) && object_ending != nullptr;
        if (Pronoun_Object_Case(E, p, person_ending != nullptr && !thing ? person_ending : object_ending)) {
            // A verb whose frame is the person's alone has the thing asked
            // as its object after the person ("Kysyin h\xE4nelt\xE4
            // kysymyksen").
            long person = p + 2;
            if (WHEN(E.slot(person).empty())) person += 2;
            if (object_ending == nullptr) Thing_Asked(E, person, end);
            continue;
        }
        // A possessed noun group as the object: the verb's case before the
        // noun's suffix ("ajattelen is\xE4\xE4ni", "Pid\xE4n siskostasi",
        // "Luotan yst\xE4viini"); where the verb gives a person another case,
        // a noun of a person takes that one ("Kysy is\xE4lt\xE4si", "Vastaa
        // \xE4idillesi").
        {
            long possessed = 0;
            const bool person = person_ending != nullptr && !Possessor_Suffix(E, p + 2, possessed).empty() &&
                                Person_Noun(E.slot(possessed));
            const char* possessed_ending = person ? person_ending : object_ending;
            if (possessed_ending != nullptr && (person || person_ending == nullptr || *possessed_ending == 0 ||
                                                Text(possessed_ending) == person_ending) &&
                Possessed_Object_Case(E, p + 2, Text(possessed_ending))) {
                if (person && object_ending == nullptr) Thing_Asked(E, possessed, end);
                continue;
            }
        }
        // The object group right after the verb: its words take the verb's
        // case in the number of its last noun. "wait for the bus": the
        // preposition goes (odottaa bussia).
        long from = p + 2;
        const char* ending = object_ending;
        const bool wait_for = WHEN(all(verb == "odottaa", LCase(E.slot(from)) == "for", E.slot(from + 1) == " "));
        if (wait_for) from += 2;
        // A demonstrative that the look-up gave a slot of its own before the
        // group ("t\xE4m\xE4 kaupunki") takes the group's case with it.
        const bool demonstrative = WHEN(all(E.slot(from - 1) == " ", E.code_at(from) == "88",
                                            !Demonstrative_In_Case(E.slot(from), "").empty()));
        const long group = demonstrative ? from + 2 : from;
        if (wait_for) {
            ending = person_ending;
        } else if (const long person = person_ending != nullptr ? Object_Group_End(E, group, end) : 0;
                   person > 0 && (Person_Noun(E.slot(person)) || Name_Slot(E, person))) {
            // A noun of a person or a name takes the person's case ("kysyi
            // is\xE4lt\xE4\xE4n", "vastasi opettajalle", "Kysy Marylt\xE4").
            ending = person_ending;
        } else if (object_ending == nullptr) {
            continue;
        }
        if (ending == nullptr) continue;
        long noun = Object_Group_End(E, group, end);
        if (noun == 0) continue;
        // A verb whose frame is the person's alone: a person or a name with
        // the thing asked after it ("Kysyin opettajalta kysymyksen", "kysyi
        // Marylt\xE4 kysymyksen") ends the person's group at its noun.
        if (object_ending == nullptr && person_ending != nullptr) {
            long first = group;
            while (first < noun && !WHEN(E.code_at(first) == "01")) first += 2;
            if (first < noun && (Person_Noun(E.slot(first)) || Name_Slot(E, first))) {
                noun = first;
                ending = person_ending;
            }
        }
        // After a verb of thinking a noun before a finite verb is the
        // subject of a clause, which keeps the nominative ("Ajattelen Tom on
        // heikko"): the object passes leave it.
        // (An adverb may stand between: "Ajattelin Tom juuri tarvitsi".)
        const long after = WHEN(all(E.slot(noun + 1) == " ", E.code_at(noun + 2) == "05")) ? noun + 2 : noun;
        if (in_list(verb, " ajatella uskoa toivoa pel\xE4t\xE4 ") &&
            WHEN(all(E.slot(after + 1) == " ", any(in_list(E.code_at(after + 2), " 03 95 78 "),
                                                    lower_in(E, after + 2, " on oli ei ovat olivat "))))) {
            for (long q = from; q <= noun; q += 2) DO(E.set_code_at(q, "88"));
            continue;
        }
        if (from > p + 2) {
            DO(E.slot(p + 2).clear());
            DO(E.set_code_at(p + 2, "88"));
        }
        Put_Group_Case(E, from, noun, ending);
        if (object_ending == nullptr && ending == person_ending) Thing_Asked(E, noun, end);
    }
    Negated_Frame_Object(E);
}

void Pass_3(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // An -nen adjective after "olla" and the article: the partitive;
        // only for a noun of matter ("on suomalaista kahvia"): a thing or a
        // person counted keeps the nominative ("H\xE4n on yst\xE4v\xE4llinen
        // mies", not "yst\xE4v\xE4llist\xE4 mies\xE4").
        if (!WHEN(all(codes_at(E, p, "950501"), marks_at(E, p + 2, "aa  ")))) continue;
        if (!Mass_Noun_Slot(E, p + 4)) continue;
        build(E, Nominal_Word, p + 2);
        DO(E.Case_Form_Table[4] = ends_with(E.Case_Form_Table[4], "a") ? "sta" : "st\xE4");
        take_form(E, p + 2, 4);
        build(E, Nominal_Word, p + 4);
        DO(E.Pending_Suffix = ends_with(E.Case_Form_Table[4], "a") ? "a" : "\xE4");
        DO(E.slot(p + 4) += E.Pending_Suffix);
        DO(write_codes(E, p, "888888"));
    }
}

namespace {

// The modifier at slot q before a plural subject in the nominative plural
// takes that form too; "kaikki" is the same in both numbers. An adverb
// before the subject ("T\xE4\xE4ll\xE4 n\xE4m\xE4 koirat", "yleens\xE4"), a word
// already in a case or a question word in -ko keeps its form.
void Agree_With_Plural_Subject(Engine& E, long q) {
    Text modifier;
    DO(modifier = LCase(E.slot(q)));
    for (const char* ending : {"ll\xE4", "lla", "ss\xE4", "ssa", "st\xE4", "sta", "sti", "ns\xE4", "nsa", "ko", "k\xF6"})
        if (ends_with(modifier, ending)) return;
    // Words of quantity ("montako", "monta") take their noun in the partitive.
    if (in_list(modifier, " monta paljon useita enemm\xE4n v\xE4hemm\xE4n muutama ")) return;
    if (!in_list(modifier, " kaikki ")) {
        build(E, Nominal_Word, q);
        take_form(E, q, 3);
    }
    DO(E.set_code_at(q, "88"));
    // A list of modifiers before the subject, commas between: each agrees
    // ("L\xE4mpim\xE4t, aurinkoiset p\xE4iv\xE4t").
    if (q > 2 && WHEN(all(E.code_at(q - 2) == "05", Trim(E.slot(q - 1)) == ",")))
        Agree_With_Plural_Subject(E, q - 2);
}

}  // namespace

void Pass_4(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A plural subject and its verb.
        long row = 0;
        if (WHEN(marks_at(E, p, "pl  "))) row = 1;
        if (WHEN(marks_at(E, p, "plpt"))) row = 2;
        // (Not the one called before a command: "Lapset, kuunnelkaa".)
        if (WHEN(codes_at(E, p, "0103")) && row > 0 && !(p == 1 && Command_After_Called(E))) {
            // After a possessive pronoun the noun is left to the possessive
            // suffix pass ("heid\xE4n lapsensa"), which needs its code.
            bool possessed = false;
            if (p > 2) possessed = WHEN(lower_in(E, p - 2, " minun sinun meid\xE4n heid\xE4n h\xE4nen sen "));
            if (!possessed) {
                build(E, Nominal_Word, p);
                take_form(E, p, 3);
                // An adjective before the noun agrees with it ("isot koirat"),
                // unless a preposition governs the two ("to small ripples").
                if (p > 2 && WHEN(all(E.code_at(p - 2) == "05", E.slot(p - 1) == " ",
                                      any(p < 5, E.code_at(p - 4) != "90"))))
                    Agree_With_Plural_Subject(E, p - 2);
            }
            Text ending = "v\xE4t";
            DO({
                const Text& verb = E.slot(p + 2);
                const long b = InStr(verb, " ");
                ending = last_char(b > 0 ? Left(verb, b - 1) : verb) == "a" ? "vat" : "v\xE4t";
            });
            split_first_blank(E, p + 2);
            Text verb;
            DO(verb = E.slot(p + 2));
            build(E, Verb_Word, p + 2);
            if (row == 1) Third_Plural_Row(E, p + 2, verb);
            take_form_with_tail(E, p + 2, row, ending);
            DO(write_codes(E, p, possessed ? "0188" : "8888"));
            E.Slot_Tail.clear();
            // A second verb after "ja" has the same subject ("Tyt\xF6t
            // tanssivat ja laulavat").
            if (WHEN(all(E.slot(p + 3) == " ", lower_in(E, p + 4, " ja "), E.slot(p + 5) == " ",
                         E.code_at(p + 6) == "03", InStr(E.slot(p + 6), " ") == 0))) {
                const Text second = ends_with(E.slot(p + 6), "a") ? "vat" : "v\xE4t";
                build(E, Verb_Word, p + 6);
                take_form_with_tail(E, p + 6, row, second);
                DO(E.set_code_at(p + 6, "88"));
            }
            // The noun after them is the verb's object, which the codes now
            // hide from the object pass: the genitive singular, the
            // partitive plural ("koirat n\xE4kev\xE4t kissan").
            if (WHEN(all(E.code_at(p + 4) == "01", E.slot(p + 3) == " "))) {
                const bool plural = E.mark_at(p + 4) == "pl";
                build(E, Nominal_Word, p + 4);
                take_form(E, p + 4, Object_Row(E, p + 4, plural));
                DO(E.set_code_at(p + 4, "88"));
            }
        }
        E.Slot_Tail.clear();
    }
}

// The negated plural copula as the look-up's phrases give it ("we are not").
bool Is_Negated_Plural_Copula(const Text& slot) {
    for (const char* phrase : {"emme ole", "ette ole", "eiv\xE4t ole", "emme olleet", "ette olleet", "eiv\xE4t olleet"})
        if (slot == phrase) return true;
    return false;
}

void Plural_Subject_Of_Olla_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A plural noun before "ovat" or "olivat" is their subject: the
        // nominative plural ("Avaimet ovat lattialla"). After a possessive
        // pronoun the possessive suffix gives it its form later, and after a
        // modifier ("enemm\xE4n ty\xF6ntekij\xF6it\xE4") the later passes.
        // (Also before the negated copula: "Kissat eiv\xE4t ole".)
        if (!WHEN(all(E.code_at(p) == "01", E.mark_at(p) == "pl",
                      any(all(E.code_at(p + 2) == "95", in_list(E.slot(p + 2), " ovat olivat ")),
                          Is_Negated_Plural_Copula(LCase(E.slot(p + 2)))))))
            continue;
        if (p > 2 && WHEN(any(lower_in(E, p - 2, " minun sinun meid\xE4n heid\xE4n h\xE4nen sen enemm\xE4n v\xE4hemm\xE4n "),
                              all(E.code_at(p - 2) == "05", E.slot(p - 1) != " "))))
            continue;
        build(E, Nominal_Word, p);
        take_form(E, p, 3);
        DO(E.set_code_at(p, "88"));
        DO(E.set_mark_at(p, "  "));
        // An adjective before the noun agrees with it ("Isot koirat ovat").
        if (p > 2 && WHEN(E.code_at(p - 2) == "05")) Agree_With_Plural_Subject(E, p - 2);
    }
}

namespace {

// A subject pronoun and the person of "olla" after it: the present (row 1)
// and the past (row 2); the pronoun is dropped where the ending tells the
// person, as with any other verb.
struct Copula_Person {
    const char* pronouns;
    const char* present;
    const char* past;
    const char* suffix;  // the possessive suffix of the person
    bool drop;
};

constexpr Copula_Person Copula_Persons[] = {
    {" min\xE4 i ", "olen", "olin", "ni", true},        {" sin\xE4 you ", "olet", "olit", "si", true},
    {" me we ", "olemme", "olimme", "mme", true},      {" te ", "olette", "olitte", "nne", true},
    {" he they ", "ovat", "olivat", "", false},        {" h\xE4n se ", "on", "oli", "", false},
};

}  // namespace

// "olla" before "ei" (are not, was not): the negation verb in the person of
// "olla" and "ole", in the past the participle ("emme ole", "en ollut", "he
// eiv\xE4t olleet").
constexpr Text_Pair Negated_Copula[] = {
    {"olen", "en ole"},        {"olet", "et ole"},         {"olemme", "emme ole"},
    {"olette", "ette ole"},    {"ovat", "eiv\xE4t ole"},     {"olin", "en ollut"},
    {"olit", "et ollut"},      {"olimme", "emme olleet"},  {"olitte", "ette olleet"},
    {"olivat", "eiv\xE4t olleet"}, {"oli", "ei ollut"},      {"on", "ei ole"},
};

namespace {

// Verbs of telling and giving whose receiver, the subject of their passive,
// is in the allative ("Minulle kerrottiin", "Meille n\xE4ytettiin").
constexpr Literal_Words Passive_Receiving_Verbs = " antaa n\xE4ytt\xE4\xE4 kertoa tarjota sanoa opettaa ";

// The personal pronoun at slot p, the subject of the passive of the verb at
// slot v, is its object: the case the verb governs ("Minua autettiin",
// "H\xE4nelt\xE4 kysyttiin", "H\xE4nest\xE4 pidettiin"), else the accusative
// ("Minut n\xE4htiin").
void Passive_Subject_Case(Engine& E, long p, long v) {
    const Text verb = Verb_Word_Of(E, v);
    const char* ending = "t";
    if (in_list(verb, Passive_Receiving_Verbs)) ending = "lle";
    if (const char* governed = Object_Frame_Ending(verb, "object")) ending = governed;
    if (const char* governed = Object_Frame_Ending(verb, "person")) ending = governed;
    const long column = Governed_Column(ending);
    if (column < 0) return;
    for (const Pronoun_Cases& row : Object_Pronouns) {
        if (!WHEN(lower_in(E, p, row.forms))) continue;
        DO(E.slot(p) = row.cases[column]);
        DO(E.set_code_at(p, "88"));
        return;
    }
}

}  // namespace

void Copula_Person_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // (Both tests below ask for the pronoun's code "29" at p. Where the
        // slot after it can be read, another code is passed over first.)
        if (E.Output_Slots.Has(p + 2) && !codes_at(E, p, "29")) continue;
        // The negated copula that the look-up gives as one phrase ("was not"
        // ei ollut, "were not" eiv\xE4t olleet) takes the person of the pronoun
        // before it as well ("en ollut", "emme olleet").
        Text phrase;
        DO(phrase = LCase(E.slot(p + 2)));
        const bool negated_past = phrase == "ei ollut" || phrase == "eiv\xE4t olleet";
        if (WHEN(all(E.code_at(p) == "29", any(negated_past, phrase == "ei ole", phrase == "eiv\xE4t ole")))) {
            for (const Copula_Person& row : Copula_Persons) {
                if (!WHEN(lower_in(E, p, row.pronouns))) continue;
                const Text form = negated_past ? row.past : row.present;
                for (const Text_Pair& negated : Negated_Copula)
                    if (form == negated.from) DO(E.slot(p + 2) = negated.to);
                if (row.drop) {
                    DO(E.slot(p).clear());
                    DO(E.set_code_at(p, "88"));
                }
                break;
            }
            continue;
        }
        // "ovat", "oli" and "olivat" as the look-up gives "are", "was" and
        // "were" take the person of the pronoun before them ("olemme",
        // "olin", "he olivat"); "olen" of "am" has it already, and its
        // "min\xE4" goes as the others do ("Olen kotona").
        if (!WHEN(any(all(codes_at(E, p, "2995"), lower_in(E, p + 2, " ovat oli olivat ")),
                      all(codes_at(E, p, "2988"), LCase(E.slot(p + 2)) == "olen"))))
            continue;
        // "was born" is the Finnish perfect ("olen syntynyt"): the past of
        // "olla" with "syntynyt" would be the pluperfect.
        const bool past = WHEN(all(lower_in(E, p + 2, " oli olivat "), E.slot(p + 4) != "syntynyt"));
        // "was" or "were" with a participle is the passive past, which a
        // later pass makes without a person ("Minut n\xE4htiin").
        if (past && WHEN(all(E.code_at(p + 4) == "03", E.slot(p + 3) == " ", in_list(E.mark_at(p + 4), " pp pt ")))) {
            Passive_Subject_Case(E, p, p + 4);
            continue;
        }
        for (const Copula_Person& row : Copula_Persons) {
            if (!WHEN(lower_in(E, p, row.pronouns))) continue;
            DO(E.slot(p + 2) = past ? row.past : row.present);
            // The last of two pronouns that "or" or "and" join keeps its
            // place ("Joko h\xE4n tai min\xE4 olen").
            const bool joined = p > 4 && WHEN(all(lower_in(E, p - 2, " tai ja "), E.code_at(p - 4) == "29"));
            if (row.drop && !joined) {
                DO(E.slot(p).clear());
                DO(E.set_code_at(p, "88"));
            }
            break;
        }
    }
    for (long p = 1; p <= end; p += 2) {
        // "olla" before "ei" (are not, was not), in two slots.
        if (!WHEN(all(E.slot(p + 1) == " ", E.slot(p + 2) == "ei"))) continue;
        for (const Text_Pair& row : Negated_Copula) {
            if (!WHEN(LCase(E.slot(p)) == row.from)) continue;
            const long b = InStr(row.to, " ");
            DO(E.slot(p) = Left(row.to, b - 1));
            DO(E.slot(p + 2) = Mid(row.to, b + 1));
            break;
        }
    }
    for (long p = 1; p <= end; p += 2) {
        // A predicate in the adessive or inessive with the possessive suffix
        // of the third person ("pahoillaan", "mieliss\xE4\xE4n") takes the suffix
        // of the copula's person ("olen pahoillani", "olemme mieliss\xE4mme").
        if (!WHEN(all(E.code_at(p + 2) == "05", E.slot(p + 3) != ", "))) continue;
        const Copula_Person* person = nullptr;
        for (const Copula_Person& row : Copula_Persons) {
            if (WHEN(any(E.slot(p) == row.present, E.slot(p) == row.past))) person = &row;
        }
        if (person == nullptr || *person->suffix == 0) continue;
        Text word;
        DO(word = E.slot(p + 2));
        if (!any(ends_with(word, "llaan"), ends_with(word, "ssaan"), ends_with(word, "ll\xE4\xE4n"),
                 ends_with(word, "ss\xE4\xE4n")))
            continue;
        // (The word ends in one of them, so it is long enough to lose two.)
        const Text stem = Left(word, Len(word) - 2);
        DO(E.slot(p + 2) = stem + person->suffix);
        DO(E.set_code_at(p + 2, "88"));
    }
}

namespace {

// "what" before the copula, its subject and an -ing verb is the verb's
// object: "mit\xE4" ("What are you doing?" Mit\xE4 teet?).
void What_As_Object(Engine& E) {
    if (!WHEN(all(LCase(E.token(1)) == "what", LCase(E.slot(1)) == "mik\xE4"))) return;
    DO(E.slot(1) = E.slot(1) == "Mik\xE4" ? "Mit\xE4" : "mit\xE4");
}

}  // namespace

namespace {

// Our rule: the subject pronoun at s before the copula at c that a question
// word opens; "mik\xE4" before a plural subject is "mit\xE4".
void Question_Word_Subject_First(Engine& E, long c, long s) {
    if (!WHEN(all(E.slot(c + 1) == " ", E.slot(s - 1) == " ", s == c + 2))) return;
    Text copula;
    Text pronoun;
    DO({
        copula = E.slot(c);
        pronoun = E.slot(s);
        E.slot(c) = pronoun;
        E.slot(s) = copula;
        E.set_code_at(c, "29");
        E.set_code_at(s, "95");
    });
    if (in_list(LCase(pronoun), " he ne n\xE4m\xE4 nuo ") && WHEN(LCase(E.slot(1)) == "mik\xE4"))
        DO(E.slot(1) = E.slot(1) == "Mik\xE4" ? "Mit\xE4" : "mit\xE4");
}

}  // namespace

void Copula_Question_Rule(Engine& E) {
    // The look-up gives the opening "are", "was" and "were" as "ovat",
    // "oli" and "olivat", and the per-word rules "is" and "am" as "onko";
    // the question takes the person and number of its subject: a pronoun
    // as "olla" does after it, dropped where the ending tells the person
    // ("Oletko v\xE4synyt?", "Ovatko he valmiita?"), a noun by its number
    // ("Ovatko lapset valmiita?", "Oliko elokuva hyv\xE4?").
    // After a question word the copula takes the person alone ("Miss\xE4
    // olit?", "Miksi olet surullinen?").
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    Text opener;
    DO(opener = LCase(E.token(1)));
    long c = 1;
    if (in_list(opener, " where what when why how which who whose ")) {
        DO(opener = LCase(E.token(3)));
        c = 3;
    }
    if (!WHEN(all(in_list(opener, " is are am was were "),
                  lower_in(E, c, " on onko ovat ovatko olen oli olivat is are am was were "),
                  in_list(E.code_at(c), c == 1 ? " 95 88 " : " 95 "))))
        return;
    const bool past = in_list(opener, " was were ");
    const Text clitic = c == 1 ? "ko" : "";
    const long s = c + 2;
    // Before a verb ("Are you coming?", "Are you going to buy it?" with
    // "aikoa") the copula goes, and the verb takes the person and the
    // clitic from its pronoun.
    const bool intention = WHEN(all(E.code_at(s + 2) == "88", LCase(E.slot(s + 2)) == "aikoa"));
    if (WHEN(all(E.code_at(s) == "29", any(E.code_at(s + 2) == "03", intention)))) {
        DO(E.slot(c).clear());
        DO(E.set_code_at(c, "88"));
        if (c == 3) What_As_Object(E);
        if (intention) DO(E.set_code_at(s + 2, "03"));
        return;
    }
    if (WHEN(E.code_at(s) == "29")) {
        for (const Copula_Person& row : Copula_Persons) {
            if (!WHEN(lower_in(E, s, row.pronouns))) continue;
            DO(E.slot(c) = Text(past ? row.past : row.present) + clitic);
            if (WHEN(LCase(E.slot(s)) == "they")) DO(E.slot(s) = "he");
            // After a question word a pronoun that stays comes before the
            // copula, "mik\xE4" of a plural one in the partitive ("Keit\xE4 he
            // ovat?", "Kuka h\xE4n on?", "Mit\xE4 he ovat?", "Miss\xE4 se oli?").
            if (!row.drop && c == 3) Question_Word_Subject_First(E, c, s);
            if (row.drop) {
                DO(E.slot(s).clear());
                DO(E.set_code_at(s, "88"));
            }
            return;
        }
        return;
    }
    // So does a demonstrative after a question word, the copula in its
    // number ("Mit\xE4 n\xE4m\xE4 ovat?", "Kuka tuo on?").
    if (c == 3 && WHEN(all(E.code_at(s) == "08", lower_in(E, s, " n\xE4m\xE4 nuo t\xE4m\xE4 tuo ")))) {
        const bool plural = WHEN(lower_in(E, s, " n\xE4m\xE4 nuo "));
        DO(E.slot(c) = plural ? (past ? "olivat" : "ovat") : (past ? "oli" : "on"));
        Question_Word_Subject_First(E, c, s);
        return;
    }
    // A noun subject before a verb ("Where is the bus going?"): the copula
    // goes, and the verb takes the person of the noun. A plural noun has
    // taken its nominative and given the verb its person already ("What are
    // the boys doing?" pojat tekev\xE4t).
    const bool progressive = WHEN(all(E.Source_Count > 2, ends_with(LCase(E.token(E.Source_Count - 1)), "ing")));
    const bool done_plural = WHEN(all(progressive, E.code_at(s) == "88", E.code_at(s + 2) == "88", !E.slot(s).empty(),
                                      !E.slot(s + 2).empty(), lower_in(E, c, " ovat olivat ")));
    if (!WHEN(any(E.code_at(s) == "01", done_plural))) return;
    if (WHEN(all(c == 3, E.slot(s + 1) == " ",
                 any(E.code_at(s + 2) == "03", all(progressive, E.code_at(s + 2) == "88", !E.slot(s + 2).empty()))))) {
        DO(E.slot(c).clear());
        DO(E.set_code_at(c, "88"));
        What_As_Object(E);
        return;
    }
    if (done_plural) return;
    const bool plural = WHEN(E.mark_at(s) == "pl");
    if (c == 1) DO(E.slot(c) = plural ? (past ? "olivatko" : "ovatko") : (past ? "oliko" : "onko"));
    if (plural) {
        // The plural subject in the nominative plural ("lapset").
        build(E, Nominal_Word, s);
        take_form(E, s, 3);
        DO(E.set_code_at(s, "88"));
        DO(E.set_mark_at(s, "  "));
    }
}

namespace {

// The copula that a question phrase of the look-up ends in ("where are you"
// miss\xE4 olet) and the ending its person gives a verb in the present.
struct Phrase_Person {
    const char* copula;
    const char* ending;  // empty: the third person
    bool plural;
};
constexpr Phrase_Person Phrase_Persons[] = {
    {"olen", "n", false},    {"olet", "t", false},     {"olemme", "mme", false},
    {"olette", "tte", false}, {"on", "", false},       {"ovat", "", true},
};

}  // namespace

void Question_Phrase_Verb_Rule(Engine& E) {
    // A question phrase that ends in the copula with its person ("where are
    // you" miss\xE4 olet) before an -ing verb ("Where are you going?") is
    // the question word and the verb in the present, in that person
    // ("Miss\xE4 menet?"): the Finnish present is the progressive.
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    if (!WHEN(all(in_list(E.code_at(1), " 08 88 "), E.code_at(3) == "03", E.slot(2) == " "))) return;
    Text phrase;
    DO(phrase = E.slot(1));
    const long blank = InStrRev(phrase, " ");
    if (blank == 0) return;
    const Text copula = LCase(Mid(phrase, blank + 1));
    for (const Phrase_Person& row : Phrase_Persons) {
        if (copula != row.copula) continue;
        E.Slot_Tail.clear();
        split_first_blank(E, 3);
        build(E, Verb_Word, 3);
        bool built = false;
        if (*row.ending != 0) {
            DO(E.slot(3) = Person_Stem(E.slot(3), form(E, 3, 1)) + row.ending + E.Slot_Tail; built = true);
        } else if (row.plural) {
            Text stem;
            DO(stem = form(E, 3, 1));
            Text ending = "vat";
            Front_Vowel_Ending(stem, ending);
            if (!stem.empty()) DO(E.slot(3) = stem + ending + E.Slot_Tail; built = true);
        } else {
            DO(E.slot(3) += E.Slot_Tail);
            E.Slot_Tail.clear();
            split_first_blank(E, 3);
            take_third_person(E, 3);
            built = true;
        }
        if (!built) DO(E.slot(3) += E.Slot_Tail);
        E.Slot_Tail.clear();
        DO(E.slot(1) = Left(phrase, blank - 1));
        DO(E.set_code_at(3, "88"));
        DO(E.set_mark_at(3, "  "));
        return;
    }
}

void Where_Of_Motion_Rule(Engine& E) {
    // "where" with a verb of motion asks for the goal: "minne" ("Where are
    // you going?" Minne menet?, "Where did she go?"); with "from" it is
    // the source, left to the preposition.
    // The question word may share its slot with a phrase's subject ("miss\xE4
    // vanhempasi").
    Text opening;
    DO(opening = LCase(E.slot(1)));
    if (!WHEN(all(E.token(E.Source_Count) == "?", LCase(E.token(1)) == "where",
                  any(opening == "miss\xE4", begins_with(opening, "miss\xE4 ")))))
        return;
    const auto to_minne = [&E] { DO(E.slot(1) = (Left(E.slot(1), 1) == "M" ? "Minne" : "minne") + Mid(E.slot(1), 6)); };
    for (long k = 3; k <= E.Source_Count; k += 2)
        if (WHEN(LCase(E.token(k)) == "from")) return;
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        // "menossa", "tulossa" ("Where are they going?" with the copula).
        Text word;
        DO(word = LCase(E.slot(p)));
        if (all(Motion_Verb(word), any(ends_with(word, "ossa"), ends_with(word, "\xF6ss\xE4")))) {
            to_minne();
            return;
        }
        if (!WHEN(in_list(E.code_at(p), " 03 88 "))) continue;
        if (!WHEN(all(E.code_at(p) == "03", Motion_Verb(LCase(E.slot(p)))))) {
            if (!WHEN(all(E.code_at(p) == "88", E.mark_at(p) == "  ", Motion_Verb(LCase(E.slot(p))), p == 3)))
                continue;
        }
        to_minne();
        return;
    }
}

Text Ma_Form_Stem(Engine& E, long v, Text& vowel) {
    Text verb;
    DO(verb = E.slot(v));
    vowel = Right(verb, 1);
    if (vowel != "a" && vowel != "\xE4") {
        vowel = "a";
        Front_Vowel_Ending(verb, vowel);
    }
    // The strong grade: for the verbs in a vowel and "a" or "\xE4" the
    // dictionary form less its last letter (otta-, luke-), for the others
    // the present stem (tule-, juokse-, sy\xF6-).
    Text stem;
    const long n = Len(verb);
    if (n >= 3 && InStr("a\xE4", Right(verb, 1)) > 0 && InStr("aeiouy\xE4\xF6", Mid(verb, n - 1, 1)) > 0) {
        stem = Left(verb, n - 1);
    } else if (n > 0) {
        build(E, Verb_Word, v);
        DO(stem = form(E, v, 1));
    }
    return stem;
}

namespace {

// The genitive of the object pronouns of things; a personal pronoun's
// genitive would need the possessive suffix on the verbal noun.
constexpr Text_Pair Pronoun_Genitives[] = {
    {"se", "sen"}, {"it", "sen"}, {"ne", "niiden"}, {"them", "niiden"},
};

}  // namespace

void Action_Before_After_Rule(Engine& E) {
    // "before" or "after" and an -ing verb (the look-up gives the verb) is
    // the verbal noun in -minen: after "ennen" in the partitive ("ennen
    // l\xE4htemist\xE4"), before "j\xE4lkeen" in the genitive ("sy\xF6misen
    // j\xE4lkeen"); the verb's object goes before it in the genitive ("ennen
    // ohjelman sulkemista", "kirjan lukemisen j\xE4lkeen").
    bool english = false;
    for (long i = 1; i + 2 <= E.Source_Count; i += 2) {
        if (WHEN(all(in_list(LCase(E.token(i)), " before after "), ends_with(LCase(E.token(i + 2)), "ing"))))
            english = true;
    }
    if (!english) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text word;
        DO(word = LCase(E.slot(p)));
        if (!in_list(word, " ennen j\xE4lkeen ")) continue;
        if (!WHEN(all(in_list(E.code_at(p), " 08 61 88 90 "), E.code_at(p + 2) == "03", E.slot(p + 1) == " ")))
            continue;
        const bool before = word == "ennen";
        const long v = p + 2;
        E.Slot_Tail.clear();
        split_first_blank(E, v);
        Text vowel;
        const Text stem = Ma_Form_Stem(E, v, vowel);
        if (stem.empty()) {
            DO(E.slot(v) += E.Slot_Tail);
            E.Slot_Tail.clear();
            continue;
        }
        const Text noun = stem + (before ? "mist" + vowel : Text("misen")) + E.Slot_Tail;
        E.Slot_Tail.clear();
        // The object's group: its modifiers and nouns up to the head noun;
        // the modifiers and the head take the genitive.
        std::vector<Text> group;
        long head = v;
        for (long q = v + 2; q <= end; q += 2) {
            if (!WHEN(all(in_list(E.code_at(q), " 01 05 "), E.slot(q - 1) == " "))) break;
            head = q;
            if (WHEN(E.code_at(q) == "01")) {
                if (q + 2 > end || !WHEN(all(E.code_at(q + 2) == "01", E.slot(q + 1) == " "))) break;
            }
        }
        if (head > v && !WHEN(E.code_at(head) == "01")) head = v;
        // An object pronoun takes its genitive ("ennen sen tallentamista").
        if (head == v && v + 2 <= end && WHEN(E.slot(v + 1) == " ")) {
            Text pronoun;
            DO(pronoun = LCase(E.slot(v + 2)));
            for (const Text_Pair& row : Pronoun_Genitives) {
                if (pronoun != row.from) continue;
                DO(E.slot(v + 2) = row.to);
                head = v + 2;
                break;
            }
        }
        for (long q = v + 2; q <= head; q += 2) {
            if (WHEN(all(in_list(E.code_at(q), " 01 05 "), any(E.code_at(q) == "05", q == head)))) {
                const bool plural = WHEN(E.mark_at(head) == "pl");
                build(E, Nominal_Word, q);
                take_form(E, q, plural ? 2 : 1);
            }
            Text word_q;
            DO(word_q = E.slot(q));
            group.push_back(word_q);
        }
        // The order: "ennen", the group, the noun; or the group, the noun,
        // "j\xE4lkeen".
        std::vector<Text> order;
        if (before) order.push_back("ennen");
        for (const Text& w : group) order.push_back(w);
        order.push_back(noun);
        if (!before) order.push_back("j\xE4lkeen");
        for (size_t k = 0; k < order.size(); ++k) {
            const long q = p + 2 * static_cast<long>(k);
            DO(E.slot(q) = order[k]);
            DO(E.set_code_at(q, "88"));
            DO(E.set_mark_at(q, "  "));
        }
    }
}

void Intransitive_Present_Rule(Engine& E) {
    // The subject does the verb to itself when no object follows: a noun
    // after its determiner, opening the sentence, and a present in -s.
    if (!WHEN(all(E.Source_Count >= 5, codes_at(E, 1, "0103"), E.slot(2) == " "))) return;
    if (!WHEN(all(in_list(LCase(E.token(1)), " the a an my your his her our its their this that "),
                  ends_with(LCase(E.token(5)), "s"))))
        return;
    const long end = pass_end(E);
    // An adverb in -ly may follow ("opens slowly").
    // So may a time or a place ("opens tomorrow", "closes at six", "opens
    // every morning"): a preposition or a word of time opens no object.
    const bool adverb =
        E.Source_Count >= 7 &&
        WHEN(all(E.code_at(5) == "05",
                 any(ends_with(LCase(E.token(7)), "ly"),
                     in_list(LCase(E.token(7)), " at on in every tomorrow today tonight now soon again early late "))));
    if (!(end <= 3 || adverb || WHEN(any(E.slot(4) != " ", !in_list(E.code_at(5), " 01 02 05 09 29 88 98 ")))))
        return;
    Text verb;
    DO(verb = LCase(E.slot(3)));
    Text english;
    DO(english = LCase(E.token(5)));
    for (const Intransitive_Pair& pair : Intransitive_Verb_Pairs) {
        if (any(verb != pair.transitive, !Intransitive_Pair_For(pair, english))) continue;
        DO(E.slot(3) = pair.intransitive);
        return;
    }
}

void Adverb_After_Verb_Rule(Engine& E) {
    // An adverb between a subject pronoun and its verb ("We also built a
    // house") follows the verb in Finnish, which then takes the person of
    // the pronoun ("Rakensimme my\xF6s talon").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        // (Also an adverb of manner or likelihood in -sti: "He nopeasti
        // l\xF6ysiv\xE4t" of "They quickly found" is "He l\xF6ysiv\xE4t nopeasti".)
        // (So also after a plural noun that opens the sentence, whose verb
        // a later pass gives the plural: "Koirat haukkuvat usein".)
        const bool noun_subject = p <= 5 && WHEN(all(codes_at(E, p, "010503"), E.mark_at(p) == "pl"));
        if (!WHEN(all(any(noun_subject, codes_at(E, p, "290503")),
                      any(lower_in(E, p + 2, Adverbs_Moved_After_Verb), ends_with(LCase(E.slot(p + 2)), "sti"),
                          all(noun_subject, lower_in(E, p + 2, " joskus yleens\xE4 "))),
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        // The verb takes the adverb's place with the adverb after it in its
        // slot; the forms go on its first word.
        DO({
            E.slot(p + 2) = E.slot(p + 4) + " " + E.slot(p + 2);
            E.slot(p + 4).clear();
            E.set_mark_at(p + 2, E.mark_at(p + 4));
            E.set_mark_at(p + 4, "  ");
            write_codes(E, p + 2, "0388");
        });
        // Its object noun (and an adjective before it) takes the object
        // case here, as after any verb.
        long noun = p + 6;
        if (noun + 2 <= end && WHEN(all(E.code_at(noun) == "05", E.code_at(noun + 2) == "01", E.slot(noun + 1) == " ")))
            noun += 2;
        if (noun <= end && WHEN(all(E.code_at(noun) == "01", E.slot(p + 5) == " "))) Put_Object_Case(E, p + 6, noun);
    }
}

void Negative_Subject_Rule(Engine& E) {
    // "nobody" and "nothing" are "ei kukaan" and "ei mit\xE4\xE4n" in the
    // look-up; as a subject the pronoun comes first, and the verb after the
    // negation verb takes its negative form: the present stem ("Kukaan ei
    // tied\xE4"), in the past the active past participle ("Mik\xE4\xE4n ei
    // tapahtunut"); "olla" is "ole" and "ollut".
    // "none of" and a group is the pronoun and the group in the elative,
    // "kukaan" of persons, "mik\xE4\xE4n" of things, the negation verb after
    // the group ("Kukaan meist\xE4 ei tiennyt", "Mik\xE4\xE4n kirjoista ei ollut
    // hyv\xE4").
    static constexpr Text_Pair Elative_Pronouns[] = {
        {"meit\xE4", "meist\xE4"}, {"teit\xE4", "teist\xE4"}, {"heit\xE4", "heist\xE4"}, {"niit\xE4", "niist\xE4"},
        {"meid\xE4t", "meist\xE4"}, {"teid\xE4t", "teist\xE4"}, {"heid\xE4t", "heist\xE4"},
    };
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        Text subject;
        DO(subject = LCase(E.slot(p)));
        Text pronoun = subject == "ei kukaan" ? "kukaan" : subject == "ei mit\xE4\xE4n" ? "mik\xE4\xE4n" : "";
        if (subject == "ei mik\xE4\xE4n") pronoun = "mik\xE4\xE4n";
        if (pronoun.empty()) continue;
        long v = p + 2;
        long group = 0;
        if (WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "91", LCase(E.slot(p + 2)) == "of", E.slot(p + 3) == " "))) {
            Text word;
            DO(word = LCase(E.slot(p + 4)));
            for (const Text_Pair& row : Elative_Pronouns) {
                if (word != row.from) continue;
                DO(E.slot(p + 4) = row.to);
                pronoun = word == "niit\xE4" ? "mik\xE4\xE4n" : "kukaan";
                group = p + 4;
            }
            if (group == 0 && WHEN(all(E.code_at(p + 4) == "01", InStr(E.slot(p + 4), " ") == 0))) {
                const bool person = Person_Noun(word);
                build(E, Nominal_Word, p + 4);
                Text ending = "sta";
                DO(Front_Vowel_Ending(E.slot(p + 4), ending));
                take_form(E, p + 4, 6, ending);
                pronoun = person ? "kukaan" : "mik\xE4\xE4n";
                group = p + 4;
            }
            if (group == 0) continue;
            DO(E.slot(p + 2).clear());
            DO(E.set_code_at(p + 2, "88"));
            DO(E.set_code_at(group, "88"));
            DO(E.set_mark_at(group, "  "));
            v = p + 6;
        }
        if (!WHEN(all(E.slot(v - 1) == " ", in_list(E.code_at(v), " 03 95 ")))) continue;
        if (WHEN(E.code_at(v) == "95")) {
            Text verb;
            DO(verb = LCase(E.slot(v)));
            // (After "none of" a plural verb: "Kukaan meist\xE4 ei ole valmis".)
            if (!in_list(verb, group > 0 ? " on is oli was ovat are olivat were " : " on is oli was ")) continue;
            DO(E.slot(v) = in_list(verb, " on is ovat are ") ? "ole" : "ollut");
        } else {
            const bool past = WHEN(E.mark_at(v) == "pt");
            E.Slot_Tail.clear();
            split_first_blank(E, v);
            build(E, Verb_Word, v);
            if (past) {
                take_form_with_tail(E, v, 4);
            } else {
                // The present stem in the weak grade, as before a person
                // ending ("tapahdu", "tied\xE4").
                bool built = false;
                DO(E.slot(v) = Person_Stem(E.slot(v), form(E, v, 1)) + E.Slot_Tail; built = true);
                if (!built) DO(E.slot(v) += E.Slot_Tail);
            }
            E.Slot_Tail.clear();
            DO(E.set_mark_at(v, "  "));
            // Its object is partial, as after any negation ("Kukaan ei
            // n\xE4hnyt autoa").
            if (WHEN(all(E.slot(v + 1) == " ", E.code_at(v + 2) == "01"))) {
                const bool plural = WHEN(E.mark_at(v + 2) == "pl");
                build(E, Nominal_Word, v + 2);
                take_form(E, v + 2, Object_Row(E, v + 2, plural));
                DO(E.set_code_at(v + 2, "88"));
                DO(E.set_mark_at(v + 2, "  "));
            }
            // So is "it" or "them" ("Kukaan ei n\xE4hnyt sit\xE4").
            if (WHEN(all(E.slot(v + 1) == " ", E.code_at(v + 2) == "29", lower_in(E, v + 2, " se it ne them ")))) {
                DO(E.slot(v + 2) = lower_in(E, v + 2, " se it ") ? "sit\xE4" : "niit\xE4");
                DO(E.set_code_at(v + 2, "88"));
            }
        }
        if (group > 0) {
            DO(E.slot(p) = pronoun);
            DO(E.slot(group) += " ei");
        } else {
            DO(E.slot(p) = pronoun + " ei");
        }
        DO(E.set_code_at(v, "88"));
    }
}

void What_As_Clause_Object_Rule(Engine& E) {
    // "what" inside the sentence before a subject and its verb opens a
    // clause whose object it is: the partitive "mit\xE4" ("Tied\xE4tk\xF6
    // mit\xE4 h\xE4n sanoi?", "Kerro minulle mit\xE4 n\xE4it"); before its own
    // verb it stays the subject "mik\xE4" ("Tied\xE4n mik\xE4 on vialla").
    // The subject may be a pronoun or a name (a capital) whose verb an
    // earlier pass has given its person ("En tied\xE4, mit\xE4 Tom tekee",
    // "Tied\xE4tk\xF6 mit\xE4 t\xE4m\xE4 maksaa?"); before a form of "olla"
    // the word is its predicate and stays ("Tied\xE4n mik\xE4 t\xE4m\xE4 on").
    const long end = pass_end(E);
    for (long p = 3; p + 4 <= end; p += 2) {
        if (!WHEN(all(LCase(E.slot(p)) == "mik\xE4", E.slot(p + 1) == " ", E.slot(p + 3) == " "))) continue;
        bool object = false;
        DO(object = in_list(E.code_at(p + 2), " 29 01 02 ") && E.code_at(p + 4) == "03");
        if (!object) {
            Text subject, verb;
            DO(subject = LCase(E.slot(p + 2)));
            DO(verb = LCase(E.slot(p + 4)));
            const bool named = in_list(subject, " min\xE4 sin\xE4 h\xE4n me te he t\xE4m\xE4 tuo se ") ||
                               WHEN(all(in_list(E.code_at(p + 2), " 01 02 "), InStr(subject, " ") == 0,
                                        Left(E.slot(p + 2), 1) != Left(subject, 1)));
            object = named && InStr(verb, " ") == 0 && !verb.empty() && WHEN(in_list(E.code_at(p + 4), " 03 08 88 ")) &&
                     !in_list(verb, " on oli ovat olivat olen olet olemme olette olin olit olimme olitte ") &&
                     !in_list(verb, " min\xE4 sin\xE4 h\xE4n me te he t\xE4m\xE4 tuo se ");
        }
        if (!object) continue;
        DO(E.slot(p) = "mit\xE4");
    }
}

void When_In_A_Question_Rule(Engine& E) {
    // "when" inside a question asks the time only after a verb of knowing,
    // asking or telling ("Tied\xE4tk\xF6 milloin h\xE4n tulee?"); elsewhere it
    // is the conjunction "kun" ("Oletko onnellinen, kun laulat?").
    static constexpr std::string_view Asking_Stems[] = {
        "tie", "kysy", "muist", "kerto", "kerro", "sano", "ihmet", "arva", "selvi", "p\xE4\xE4tt", "unoh", "n\xE4yt",
    };
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(LCase(E.slot(p)) == "milloin")) continue;
        Text before;
        DO(before = LCase(E.slot(p - 2)));
        bool asking = false;
        for (std::string_view stem : Asking_Stems)
            if (begins_with(before, Text(stem))) asking = true;
        if (asking) continue;
        DO(E.slot(p) = "kun");
        if (WHEN(E.slot(p - 1) == " ")) DO(E.slot(p - 1) = ", ");
    }
}

void Some_More_Rule(Engine& E) {
    // "some more" before what one wants more of is "lis\xE4\xE4", the noun in
    // the partitive after it as before ("Haluan lis\xE4\xE4 kahvia", "Ostin
    // lis\xE4\xE4 omenoita").
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " jotain jotakin joitain joitakin jotkut "), E.slot(p + 1) == " ",
                      LCase(E.slot(p + 2)) == "enemm\xE4n")))
            continue;
        const bool capital = WHEN(E.slot(p) != LCase(E.slot(p)));
        DO(E.slot(p) = capital ? "Lis\xE4\xE4" : "lis\xE4\xE4");
        DO(E.slot(p + 2).clear());
        DO(write_codes(E, p, "8888"));
    }
}

void All_Of_Us_Subject_Rule(Engine& E) {
    // "we all", "you all" and "they all" before their verb: the pronoun
    // stays before "kaikki", and the verb takes the plural person of the
    // pronoun ("Me kaikki asumme t\xE4\xE4ll\xE4", "He kaikki tulivat"); so
    // with "both" ("He molemmat tupakoivat"), and "you" is then the plural
    // "te" ("Te kaikki n\xE4yt\xE4tte v\xE4syneilt\xE4").
    // A regular past, which the look-up marks as the participle ("wanted"),
    // is the past where no "have" stands before it.
    if (WHEN(E.token(E.Source_Count) == "?")) return;
    const bool have = Source_Word_In(E, " have has had 've 'd ");
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "29", E.slot(p + 1) == " ", lower_in(E, p + 2, " kaikki molemmat "), E.slot(p + 3) == " ",
                      E.code_at(p + 4) == "03",
                      any(E.mark_at(p + 4) == "  ", E.mark_at(p + 4) == "pt", all(E.mark_at(p + 4) == "pp", !have)))))
            continue;
        Text pronoun;
        DO(pronoun = LCase(E.slot(p)));
        const char* finnish = in_list(pronoun, " me we ") ? "me" : in_list(pronoun, " te sin\xE4 you ") ? "te"
                              : in_list(pronoun, " he they ") ? "he" : "";
        if (*finnish == 0) continue;
        if (in_list(pronoun, " sin\xE4 you "))
            DO(E.slot(p) = E.slot(p) != LCase(E.slot(p)) ? "Te" : "te");
        const bool past = WHEN(E.mark_at(p + 4) != "  ");
        E.Slot_Tail.clear();
        split_first_blank(E, p + 4);
        Text base;
        DO(base = LCase(E.slot(p + 4)));
        if (base == "olla") {
            DO(E.slot(p + 4) += E.Slot_Tail);
            E.Slot_Tail.clear();
            continue;
        }
        build(E, Verb_Word, p + 4);
        Text ending = Text(finnish) == "me" ? "mme" : Text(finnish) == "te" ? "tte" : "vat";
        DO(Front_Vowel_Ending(base, ending));
        Text verb;
        if (Text(finnish) == "he") {
            if (!past) Third_Plural_Row(E, p + 4, base);
            DO(verb = form(E, p + 4, past ? 2 : 1));
        } else {
            DO(if (!E.Case_Form_Table[past ? 2 : 1].empty())
                   verb = past ? Past_Person_Stem(base, form(E, p + 4, 2)) : Person_Stem(base, form(E, p + 4, 1)));
        }
        if (verb.empty()) {
            DO(E.slot(p + 4) = base + E.Slot_Tail);
            E.Slot_Tail.clear();
            continue;
        }
        DO(E.slot(p + 4) = verb + ending + E.Slot_Tail);
        E.Slot_Tail.clear();
        // (The slot of "they" is the Finnish "he", as the post-edit writes it.)
        DO(E.set_mark_at(p + 4, "  "));
        DO(E.set_code_at(p, "88"));
    }
}

namespace {

// The negation verb of a subject pronoun, and whether the pronoun goes.
struct Negation_Person {
    const char* pronouns;
    const char* negation;
    bool plural;
    bool drop;
};
constexpr Negation_Person Negation_Persons[] = {
    {" min\xE4 i ", "en", false, true},     {" sin\xE4 you ", "et", false, true},
    {" me we ", "emme", true, true},       {" te ", "ette", true, true},
    {" he they ", "eiv\xE4t", true, false}, {" h\xE4n se ", "ei", false, false},
};

}  // namespace

void Negative_Object_Rule(Engine& E) {
    // "nothing" and "nobody" as the object of a verb: the negation verb in
    // the person of the subject, the verb's negative form and "mit\xE4\xE4n"
    // or "ket\xE4\xE4n" ("I saw nothing" En n\xE4hnyt mit\xE4\xE4n, "He knows
    // nobody" H\xE4n ei tunne ket\xE4\xE4n).
    const long end = pass_end(E);
    for (long p = 5; p <= end; p += 2) {
        Text object;
        DO(object = LCase(E.slot(p)));
        const Text pronoun = object == "ei kukaan" ? "ket\xE4\xE4n" : object == "ei mit\xE4\xE4n" ? "mit\xE4\xE4n" : "";
        if (pronoun.empty()) continue;
        const long v = p - 2;
        const long s = p - 4;
        if (!WHEN(all(E.code_at(v) == "03", in_list(E.code_at(s), " 29 01 "), E.slot(v - 1) == " ", E.slot(v + 1) == " ")))
            continue;
        Text negation = "ei";
        bool plural = false;
        bool drop = false;
        Text subject;
        DO(subject = E.slot(s));
        if (WHEN(E.code_at(s) == "29")) {
            const Negation_Person* person = nullptr;
            for (const Negation_Person& row : Negation_Persons)
                if (WHEN(lower_in(E, s, row.pronouns))) person = &row;
            if (person == nullptr) continue;
            negation = person->negation;
            plural = person->plural;
            drop = person->drop;
        } else if (WHEN(E.mark_at(s) == "pl")) {
            negation = "eiv\xE4t";
            plural = true;
        }
        const bool past = WHEN(E.mark_at(v) == "pt");
        E.Slot_Tail.clear();
        split_first_blank(E, v);
        build(E, Verb_Word, v);
        if (past) {
            take_form_with_tail(E, v, plural ? 5 : 4);
        } else {
            bool built = false;
            DO(E.slot(v) = Person_Stem(E.slot(v), form(E, v, 1)) + E.Slot_Tail; built = true);
            if (!built) DO(E.slot(v) += E.Slot_Tail);
        }
        E.Slot_Tail.clear();
        DO(E.set_mark_at(v, "  "));
        DO(E.set_code_at(v, "88"));
        if (WHEN(E.code_at(s) == "29")) {
            DO(E.slot(s) = drop ? negation : subject + " " + negation);
            DO(E.set_code_at(s, "88"));
        } else {
            // The negation goes before the verb; a plural noun subject takes
            // the nominative plural ("Lapset eiv\xE4t n\xE4hneet"), unless a
            // possessive before it gives it its suffix later.
            DO(E.slot(v) = negation + " " + E.slot(v));
            if (plural && !(s > 2 && WHEN(E.code_at(s - 2) == "98"))) {
                build(E, Nominal_Word, s);
                take_form(E, s, 3);
                DO(E.set_code_at(s, "88"));
                DO(E.set_mark_at(s, "  "));
            }
        }
        DO(E.slot(p) = pronoun);
        DO(E.set_code_at(p, "88"));
    }
}

// Words before a predicate adjective that modify it and keep their form
// ("yht\xE4" of "as ... as": "ovat yht\xE4 kalliita kuin").
constexpr Literal_Words Degree_Words = " liian hyvin todella eritt\xE4in aika melko niin t\xE4\xE4ll\xE4 siell\xE4 yht\xE4 ";

// Adverbs of time that may follow a predicate adjective in its clause
// ("Olemme v\xE4syneit\xE4 t\xE4n\xE4\xE4n", "He olivat kiireisi\xE4 eilen").
constexpr Literal_Words Time_Adverbs = " t\xE4n\xE4\xE4n eilen huomenna nyt taas aina usein yh\xE4 viel\xE4 joskus nyky\xE4\xE4n ";

// Participles in -nut that name a state of mind or body, adjectives after
// "olla" ("v\xE4synyt", "kiinnostunut", "yll\xE4ttynyt").
constexpr Literal_Words State_Participles =
    " v\xE4synyt kiinnostunut yll\xE4ttynyt huolestunut innostunut pettynyt rakastunut kyll\xE4stynyt hermostunut "
    "j\xE4rkyttynyt h\xE4mm\xE4stynyt ihastunut tottunut kiintynyt loukkaantunut suuttunut vihastunut masentunut "
    "\xE4rtynyt h\xE4mmentynyt helpottunut eksynyt ";

namespace {

// The English word of a mass noun whose Finnish word ends slot q, where
// the source holds it ("water" for "vesi"), else "".
Text Mass_Noun_In_Source(Engine& E, long q) {
    Text word;
    DO(word = LCase(E.slot(q)));
    word = Mid(word, InStrRev(word, " ") + 1);
    if (word.empty()) return Text();
    const Text list = Mass_Nouns;
    for (long at = InStr(list, "#" + word + "*"); at > 0; at = InStr(at + 1, list, "#" + word + "*")) {
        const size_t start = list.rfind('*', static_cast<size_t>(at - 2)) + 1;
        const Text english = list.substr(start, static_cast<size_t>(at - 1) - start);
        for (long i = 1; i <= E.Source_Count; i += 2)
            if (LCase(E.token(i)) == english) return english;
    }
    return Text();
}

// Rule. The predicate adjective of a mass subject is in the partitive,
// as the matter is a quantity without a bound ("Vesi on kylm\xE4\xE4", "T\xE4m\xE4
// kahvi oli liian kuumaa", "Leip\xE4 ei ole tuoretta", "Onko keitto
// kuumaa?"). Not a language ("Suomi on vaikea" of "Finnish"; "Suomi" is
// also the country) nor "time" ("Aika on lyhyt"), nor "valmis" of a thing
// finished. The subject is the noun
// right before "is" or "was" (or after the "onko" of a question); of a
// noun, a preposition and a noun that open the sentence, the first
// ("J\xE4rven vesi on kylm\xE4\xE4" of "The water of the lake"); the
// adjective, degree words before it, ends the
// clause or comes before "ja" and a second adjective, which takes the form
// too.
void Mass_Subject_Predicate_Rule(Engine& E) {
    const long end = pass_end(E);
    // (The English sentence opens with an -ing form: "Swimming", "Speaking".)
    const bool opening_action = all(ends_with(LCase(E.token(1)), "ing"), Len(E.token(1)) > 5);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text copula;
        DO(copula = LCase(E.slot(p)));
        const bool question = p == 1 && in_list(copula, " onko oliko ");
        if (!question && !in_list(copula, " is was on oli ei ole ei ollut ")) continue;
        if (!question && !WHEN(in_list(E.code_at(p), " 95 88 "))) continue;
        long subject = question ? p + 2 : p - 2;
        if (subject < 1 || !WHEN(E.slot(question ? p + 1 : p - 1) == " ")) continue;
        // (The verbal noun of an opening -ing form with its object before
        // it, "englannin puhuminen", has left its code behind.)
        bool verbal_noun = false;
        DO(verbal_noun = opening_action && Verbal_Noun(LCase(E.slot(subject))));
        if (!verbal_noun && !WHEN(E.code_at(subject) == "01")) continue;
        if (!question && subject == 5 && WHEN(all(in_list(E.code_at(3), " 90 91 "), E.code_at(1) == "01"))) subject = 1;
        if (subject > 2 && WHEN(in_list(E.code_at(subject - 2), " 90 91 "))) continue;
        // An action named by the English -ing form that opens the sentence
        // is a matter too ("Uiminen on terveellist\xE4", "Pysyminen on
        // vaarallista", "Englannin puhuminen ei ole helppoa").
        const bool action = opening_action && (subject == 1 || verbal_noun);
        const Text english = action ? Text("ing") : Mass_Noun_In_Source(E, subject);
        if (english.empty() || english == "time" || in_list(english, word_rules::Language_Words)) continue;
        long q = (question ? subject : p) + 2;
        while (q <= end && WHEN(all(E.slot(q - 1) == " ", lower_in(E, q, Degree_Words)))) q += 2;
        for (; q <= end; q += 4) {
            if (!WHEN(all(E.slot(q - 1) == " ", E.code_at(q) == "05", InStr(E.slot(q), " ") == 0))) break;
            Text next;
            DO(if (q + 2 <= end && E.slot(q + 1) == " ") next = LCase(E.slot(q + 2)));
            // (A comparative before "kuin" ends it too: "Olut on halvempaa kuin
            // viini".)
            const bool last = next.empty() || (begins_with(next, "kuin ") && WHEN(ends_with(E.slot(q), "mpi")));
            const bool and_next = !last && next == "ja";
            if (!last && !and_next) break;
            Text word;
            DO(word = E.slot(q));
            if (any(ends_with(word, "sti"), ends_with(word, "ksi"))) break;
            // ("valmis" of a thing finished stays: "Ty\xF6 on valmis".)
            if (LCase(word) == "valmis") break;
            build(E, Nominal_Word, q);
            take_form(E, q, 7);
            DO(E.set_code_at(q, "88"));
            if (last) break;
        }
    }
}

// Rule. A predicate adjective that judges a matter, a doing or a state of
// things, after "se", "t\xE4m\xE4" or "tuo" and a form of "olla" (degree
// words between), is in the partitive, as the predicate of a mass subject
// ("Se on helppoa", "T\xE4m\xE4 ei ole reilua", "Se oli todella vaikeaa",
// "Se voi olla vaarallista", "Onko se mahdollista?"); so the adjective of
// an exclamation that "miten" opens ("Miten mielenkiintoista!"). Not one
// before a noun it modifies ("Se on vaarallinen paikka"), nor an adjective
// that tells what a thing is like ("Se on iso").
constexpr Literal_Words Judging_Adjectives =
    " helppo vaikea hauska tyhm\xE4 typer\xE4 h\xF6lm\xF6 vakava nolo laiton laillinen mahdollinen mahdoton "
    "v\xE4ltt\xE4m\xE4t\xF6n tarpeellinen tarpeeton turha vaarallinen turvallinen kiusallinen uskomaton t\xE4rke\xE4 "
    "mielenkiintoinen kiinnostava tyls\xE4 outo kummallinen ihmeellinen mukava ik\xE4v\xE4 surullinen j\xE4rkev\xE4 "
    "j\xE4rjet\xF6n ep\xE4reilu reilu hy\xF6" "dyllinen hy\xF6" "dyt\xF6n \xE4ll\xF6tt\xE4v\xE4 inhottava kamala naurettava "
    "j\xE4nnitt\xE4v\xE4 h\xE4mment\xE4v\xE4 turhauttava ennenaikainen ep\xE4todenn\xE4k\xF6inen todenn\xE4k\xF6inen "
    "v\xE4sytt\xE4v\xE4 rasittava hankala ";

// Words of degree before a judging adjective ("todella", "hirve\xE4n", "v\xE4h\xE4n").
bool Judging_Degree_Word(const Text& word) {
    return in_list(word, Degree_Words) ||
           in_list(word, " v\xE4h\xE4n lainkaan yht\xE4\xE4n ollenkaan kovin aivan ihan melkein vain ") ||
           any(ends_with(word, "sti"), ends_with(word, "ttoman"), ends_with(word, "tt\xF6m\xE4n"),
               in_list(word, " kauhean hirve\xE4n ihanan "));
}

void Judged_Predicate_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text copula;
        DO(copula = LCase(E.slot(p)));
        // The first slot after the copula (and the subject, in a question).
        long q = 0;
        if (p == 1 && in_list(copula, " onko oliko olisiko voiko voisiko ")) {
            if (WHEN(all(E.slot(2) == " ", lower_in(E, 3, " se t\xE4m\xE4 tuo ")))) q = 5;
        } else if (p == 1 && copula == "miten") {
            q = 3;
        } else if (in_list(copula, " is was on oli ei ole ei ollut olisi olla ") && WHEN(E.slot(p + 1) == " ")) {
            // The subject before, past the slots that "would" or "can" left
            // empty or holds ("Se olisi", "Se voi olla").
            long s = p - 2;
            while (s >= 1 && WHEN(any(E.slot(s).empty(), all(E.code_at(s) == "av", E.slot(s + 1) == " ")))) s -= 2;
            // (It opens the sentence or a clause: "Luulen, ett\xE4 se on tyhm\xE4\xE4".)
            if (s >= 1 && WHEN(lower_in(E, s, " se t\xE4m\xE4 tuo ")) &&
                (s == 1 || WHEN(any(InStr(E.slot(s - 1), ",") > 0,
                                    all(E.slot(s - 1) == " ", lower_in(E, s - 2, " ett\xE4 jos kun koska mutta ja vaikka "))))))
                q = p + 2;
        }
        if (q == 0 || q > end) continue;
        for (long k = 0; k < 2 && q + 2 <= end; ++k) {
            Text word;
            DO(word = LCase(E.slot(q)));
            if (!WHEN(E.slot(q + 1) == " ") || !Judging_Degree_Word(word)) break;
            q += 2;
        }
        if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 05 01 "), lower_in(E, q, Judging_Adjectives)))) continue;
        // (Before a noun it is the noun's modifier.)
        bool modifier = false;
        DO(modifier = q + 2 <= end && E.slot(q + 1) == " " && in_list(E.code_at(q + 2), " 01 02 "));
        if (modifier) continue;
        build(E, Nominal_Word, q);
        take_form(E, q, 7);
        // (The adjective keeps its code for the rules of what follows it:
        // "helppoa apinalle".) A second adjective after "ja" shares the
        // predicate ("mukavaa ja hiljaista").
        bool second = false;
        DO(second = q + 4 <= end && E.slot(q + 1) == " " && LCase(E.slot(q + 2)) == "ja" && E.slot(q + 3) == " " &&
                    E.code_at(q + 4) == "05" && InStr(E.slot(q + 4), " ") == 0 &&
                    !(q + 6 <= end && E.slot(q + 5) == " " && in_list(E.code_at(q + 6), " 01 02 ")));
        if (second && !Takes_No_Endings(E.slot(q + 4))) {
            build(E, Nominal_Word, q + 4);
            take_form(E, q + 4, 7);
        }
    }
}

}  // namespace

// Rule. After "olla" of an infinitive whose subject is "we" or "they"
// ("Meid\xE4n t\xE4ytyy olla nopeita", "He haluavat olla rikkaita") the
// predicate adjective is plural: the partitive plural, as after "olemme".
// Not when the sentence names another person after its subject ("They want
// me to be happy"); a participle in -nut, a word that takes no endings and
// one not ending the clause stay.
void Plural_Infinitive_Predicate_Rule(Engine& E) {
    if (E.Source_Count < 5 || !in_list(LCase(E.token(1)), " we they ")) return;
    for (long i = 3; i <= E.Source_Count; i += 2)
        if (in_list(LCase(E.token(i)), " me you him her it us them i he she ")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(LCase(E.slot(p)) == "olla", E.slot(p + 1) == " "))) continue;
        long q = p + 2;
        while (q <= end && WHEN(all(E.slot(q - 1) == " ", lower_in(E, q, Degree_Words)))) q += 2;
        for (; q <= end; q += 4) {
            if (!WHEN(all(E.slot(q - 1) == " ", E.code_at(q) == "05", InStr(E.slot(q), " ") == 0))) break;
            Text word, next;
            DO(word = E.slot(q));
            DO(if (q + 2 <= end && E.slot(q + 1) == " ") next = LCase(E.slot(q + 2)));
            const bool last = next.empty();
            if (!last && next != "ja") break;
            // (A participle that names a state of mind or body is an
            // adjective: "olla v\xE4syneit\xE4"; another one the nominative
            // plural.)
            const bool participle = any(ends_with(word, "nut"), ends_with(word, "nyt"));
            if (Takes_No_Endings(word) ||
                any(ends_with(word, "sti"), ends_with(word, "ksi"), ends_with(word, "ssa"), ends_with(word, "ss\xE4")))
                break;
            build(E, Nominal_Word, q);
            take_form(E, q, participle && !in_list(LCase(word), State_Participles) ? 3 : 4);
            DO(E.set_code_at(q, "88"));
            if (last) break;
        }
    }
}

void Plural_Predicate_Rule(Engine& E) {
    Mass_Subject_Predicate_Rule(E);
    Judged_Predicate_Rule(E);
    Plural_Infinitive_Predicate_Rule(E);
    const long end = pass_end(E);
    // "are the" or "were the" before the predicate noun: the ones meant, in
    // the nominative plural ("Nuo ovat avaimet"), and "ne" before it when a
    // relative clause follows ("N\xE4m\xE4 ovat ne keng\xE4t, jotka haluan").
    // (Read only in a sentence with a plural copula or a slot that may hold
    // one, and then once.)
    int the_state = -1;
    const auto the_predicate_of = [&E, &the_state]() {
        if (the_state < 0) {
            the_state = 0;
            for (long i = 1; i + 2 <= E.Source_Count; i += 2)
                if (E.token(i + 2) == "the" && in_list(LCase(E.token(i)), " are were ")) the_state = 1;
        }
        return the_state == 1;
    };
    for (long p = 1; p <= end; p += 2) {
        // (Each copula and negation below opens with "o" or "e": a slot
        // that can be read and opens with another letter is passed over
        // first.)
        if (E.Output_Slots.Has(p) && !Opens_With_One_Of(E.slot(p), "oOeE") &&
            !(Opens_With_One_Of(E.slot(p), "nNhH") && InStr(E.slot(p), " ") > 0 &&
              (ends_with(E.slot(p), " ennen") || the_predicate_of())))
            continue;
        // After a plural form of "olla" the predicate adjective is plural:
        // the partitive plural ("keng\xE4t ovat pieni\xE4", "olemme v\xE4syneit\xE4");
        // a participle in -nut takes the nominative plural ("ovat
        // syntyneet"). The words before the adjective that are modifiers of
        // it ("liian", "hyvin") stay; adjectives joined by "ja" take the
        // form each.
        const bool negated = (p > 2 && WHEN(all(E.slot(p) == "ole", lower_in(E, p - 2, " emme ette eiv\xE4t ")))) ||
                             WHEN(Is_Negated_Plural_Copula(LCase(E.slot(p))));
        // A question form ("ovatko", "olemmeko") counts as well; its subject
        // after it, a pronoun or a noun, comes before the predicate.
        Text copula;
        DO(copula = LCase(E.slot(p)));
        const bool question = WHEN(all(any(p == 1, p == 3), E.token(E.Source_Count) == "?"));
        if (question && ends_with(copula, "ko")) copula = Left(copula, Len(copula) - 2);
        // (The phrase of "used to be" gives the copula and "ennen" one slot:
        // "Olimme ennen onnellisia".)
        // (With "they" the pronoun is in that slot too: "He olivat ennen".)
        const bool used_to = ends_with(copula, " ennen");
        if (used_to) copula = Left(copula, Len(copula) - 6);
        // (The phrase look-up may give a demonstrative subject and its copula
        // one slot: "N\xE4m\xE4 ovat".)
        if (InStr(copula, " ") > 0 && (used_to || the_predicate_of()) &&
            in_list(Left(copula, InStr(copula, " ") - 1), " n\xE4m\xE4 nuo ne he "))
            copula = Mid(copula, InStr(copula, " ") + 1);
        if (!negated && !in_list(copula, " ovat olivat olemme olette olimme olitte olleet ")) continue;
        // Right after the copula of a question that a question word opens, a
        // noun (with a demonstrative before it or not) is the subject, not
        // the predicate: "Keit\xE4 olivat nuo ihmiset?", "Miss\xE4 ovat lapset?".
        if (question && p == 3 && WHEN(in_list(LCase(E.token(1)), " who what where which whose when why how "))) {
            long k = p + 2;
            if (WHEN(lower_in(E, k, " nuo n\xE4m\xE4 ne "))) k += 2;
            if (WHEN(E.code_at(k) == "01")) {
                // (A plural one in the nominative plural, not the partitive
                // of a plural left alone: "Keit\xE4 olivat nuo lapset?".)
                if (WHEN(E.mark_at(k) == "pl")) {
                    build(E, Nominal_Word, k);
                    E.Plural_Flag = 1;
                    take_form(E, k, 3);
                    DO(E.set_code_at(k, "88"));
                }
                continue;
            }
        }
        long q = p + 2;
        if (question && WHEN(all(in_list(E.code_at(q), " 29 88 "), !E.slot(q).empty()))) q += 2;
        while (q <= end) {
            long last = 0;
            for (long k = q; k <= end && WHEN(all(any(E.code_at(k) == "05", lower_in(E, k, Degree_Words)), E.slot(k - 1) == " ",
                                                  !lower_in(E, k, Time_Adverbs)));
                 k += 2)
                last = k;
            // The dictionary may give an adjective its noun sense ("punainen",
            // "valkoinen"); a noun that ends the clause or comes before "ja"
            // is the predicate all the same, and takes the same form ("he
            // ovat opettajia").
            if (last == 0 && WHEN(all(E.code_at(q) == "01", E.slot(q - 1) == " ")) &&
                WHEN(any(q + 2 > end, E.slot(q + 1) != " ", E.slot(q + 2) == "ja", begins_with(E.slot(q + 2), "ja "))))
                last = q;
            if (last == 0 || WHEN(all(E.code_at(last + 2) == "01", !begins_with(E.slot(last + 2), "ja "),
                                      !begins_with(E.slot(last + 2), "kuin "))))
                break;
            Text word;
            DO(word = E.slot(last));
            // An adverb the dictionary gives as a modifier ("yleens\xE4", "tarpeeksi")
            // keeps its form, and so does a word that does not end the clause
            // (a participle in -nut is the predicate wherever it stands).
            const bool participle = any(ends_with(word, "nut"), ends_with(word, "nyt"));
            // (A comparative, or "yht\xE4" and an adjective, before "kuin" and
            // what it is compared with ends it too: "He ovat vanhempia kuin
            // me", "Keng\xE4t ovat yht\xE4 kalliita kuin saappaat".)
            const bool compared = (ends_with(word, "mpi") || WHEN(all(last > 2, lower_in(E, last - 2, " yht\xE4 ")))) &&
                                  WHEN(all(E.slot(last + 1) == " ", begins_with(E.slot(last + 2), "kuin ")));
            // (So does one before the infinitive it governs, "to" and a verb,
            // or before an adverb of time: "Olemme valmiita l\xE4htem\xE4\xE4n",
            // "Kadut ovat m\xE4rki\xE4 t\xE4n\xE4\xE4n".)
            // (Not a comparative adverb before it: "ennemmin tai my\xF6hemmin".)
            const bool comparative_adverb = ends_with(word, "mmin");
            const bool before_infinitive =
                !comparative_adverb && last + 4 <= end &&
                WHEN(all(E.slot(last + 1) == " ", E.slot(last + 2) == "to", E.code_at(last + 2) == "90",
                         E.slot(last + 3) == " ", E.code_at(last + 4) == "03"));
            const bool before_time = !comparative_adverb && last + 2 <= end &&
                                     WHEN(all(E.slot(last + 1) == " ", lower_in(E, last + 2, Time_Adverbs)));
            const bool ends_clause = participle || compared || before_infinitive || before_time ||
                                     WHEN(any(last + 2 > end, E.slot(last + 1) != " ", E.slot(last + 2) == "ja",
                                              begins_with(E.slot(last + 2), "ja ")));
            // A predicate in a local case ("menossa", "hereill\xE4") keeps
            // its form too, and so does "totta" of "true", the same in both
            // numbers ("Huhut ovat totta").
            const bool local = any(ends_with(word, "ssa"), ends_with(word, "ss\xE4"), ends_with(word, "lla"),
                                   ends_with(word, "ll\xE4"), LCase(word) == "totta");
            if (ends_clause && !local && !any(ends_with(word, "sti"), ends_with(word, "ksi"), ends_with(word, "ns\xE4"),
                                              ends_with(word, "nsa"), in_list(word, Degree_Words))) {
                const bool definite_noun = the_predicate_of() && WHEN(all(E.code_at(last) == "01", E.mark_at(last) == "pl")) && last == q;
                build(E, Nominal_Word, last);
                // A participle that names a state of mind or body is an
                // adjective: the partitive plural ("olimme v\xE4syneit\xE4"),
                // and so is any participle after "olleet", the state itself
                // ("olemme olleet v\xE4syneit\xE4").
                // A superlative picks out the ones meant: the nominative
                // plural too ("He ovat parhaat", "Ne ovat halvimmat").
                take_form(E, last,
                          any(all(participle, !in_list(LCase(word), State_Participles), copula != "olleet"),
                              Finnish_Superlative(E, word), definite_noun)
                              ? 3
                              : 4);
                DO(E.set_code_at(last, "88"));
                if (definite_noun && last + 2 <= end &&
                    WHEN(all(InStr(E.slot(last + 1), ",") > 0, begins_with(LCase(E.slot(last + 2)), "jo"))))
                    DO(E.slot(last) = "ne " + E.slot(last));
            }
            // "ja" and the next adjective may stand in one slot ("ja sininen").
            Text joined;
            // It ends the clause; "ja" and a subject of a clause of its own
            // ("ja kissat ovat pieni\xE4") are left alone.
            DO(if (E.slot(last + 1) == " " && begins_with(E.slot(last + 2), "ja ") &&
                   (last + 4 > end || E.slot(last + 3) != " "))
                   joined = Mid(E.slot(last + 2), 4));
            if (!joined.empty() && InStr(joined, " ") == 0) {
                DO({
                    Make_Finnish_Case_Forms(E, Nominal_Word, joined);
                    if (!E.Case_Form_Table[4].empty() && E.Case_Form_Cut <= Len(joined))
                        E.slot(last + 2) = "ja " + Left(joined, Len(joined) - E.Case_Form_Cut) + E.Case_Form_Table[4];
                });
                break;
            }
            if (!WHEN(all(E.slot(last + 2) == "ja", E.slot(last + 1) == " "))) break;
            q = last + 4;
        }
    }
}

namespace {

// "everything" as the object right after the verb, the whole of it: the
// genitive "kaiken" ("Tied\xE4n kaiken"); a partial object, of a negation
// or a progressive, "kaikkea" ("En tied\xE4 kaikkea"). The verb's slot at p.
bool Everything_Object(Engine& E, long p) {
    bool alone = false;
    DO(alone = codes_at(E, p, "0305") && E.slot(p + 1) == " " && LCase(E.slot(p + 2)) == "kaikki" &&
               !in_list(E.code_at(p + 4), " 01 02 05 "));
    if (!alone) {
        // (At the sentence's end no code follows.)
        DO(alone = codes_at(E, p, "0305") && E.slot(p + 1) == " " && LCase(E.slot(p + 2)) == "kaikki" &&
                   p + 4 > pass_end(E));
    }
    if (!alone) return false;
    bool everything = false;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "everything") everything = true;
    if (!everything) return false;
    DO(E.slot(p + 2) = Object_Row(E, p + 2, false) == 1 ? "kaiken" : "kaikkea");
    DO(E.set_code_at(p + 2, "88"));
    return true;
}

// Two adjectives and their noun after the verb at p ("osti ison mustan
// laivan", "l\xF6ysi likaisen pienen kissan"): every word in the object's
// case and number, as the noun decides.
bool Two_Modifier_Object(Engine& E, long p) {
    // Not after the opening imperative, whose object is the nominative, nor
    // after a verb with no object that a subject may follow ("asui turha
    // keisari", "kysyi pieni kani"); not a phrase of time ("toinen kerta").
    bool group = false;
    DO(group = p > 1 && codes_at(E, p, "03050501") && E.slot(p + 1) == " " && E.slot(p + 3) == " " &&
               E.slot(p + 5) == " " && E.mark_at(p + 2) != "Nu" &&
               !in_list(Verb_Word_Of(E, p), " olla asua el\xE4\xE4 tulla menn\xE4 kysy\xE4 sanoa vastata huutaa ") &&
               !in_list(LCase(E.slot(p + 6)), " aika kerta ") && !in_list(LCase(E.slot(p + 6)), Units_Of_Time));
    if (!group) return false;
    // Each word a nominal of small letters that takes endings ("eritt\xE4in",
    // "ulos" and the marks of "neither ... nor" do not); a comparative in
    // -mpi or -mmin may be an adverb ("aikaisemmin ladattuja").
    for (long q = p + 2; q <= p + 6; q += 2) {
        Text word;
        DO(word = E.slot(q));
        if (word.empty() || Takes_No_Endings(word) || ends_with(word, "mpi") || ends_with(word, "mmin") ||
            in_list(LCase(word), " ulos sis\xE4\xE4n pois yl\xF6s alas "))
            return false;
        for (char c : word)
            if (!((c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5')) return false;
    }
    bool plural = false;
    DO(plural = E.mark_at(p + 6) == "pl" || E.mark_at(p + 4) == "pl");
    if (plural) E.Plural_Flag = 1;
    long row = Object_Row(E, p + 6, plural);
    // "all" makes the plural whole ("tiet\xE4\xE4 kaikki siistit paikat").
    const bool all_of_them = plural && WHEN(lower_in(E, p + 2, " kaikki ")) && Object_Row(E, p + 6, false) == 1;
    if (all_of_them) row = 3;
    for (long q = all_of_them ? p + 4 : p + 2; q <= p + 6; q += 2) {
        build(E, Nominal_Word, q);
        take_form(E, q, row);
    }
    DO(write_codes(E, p + 2, "888888"));
    return true;
}

}  // namespace

namespace {

// The English text has one past form of a verb with "the" and a plural
// noun group after it ("bought the books", "washed the old plates"): the
// set of things that the finished act took whole, the total object.
bool Definite_Plural_After_Past(Engine& E) {
    long found = 0;
    for (long i = 1; i + 4 <= E.Source_Count; i += 2) {
        if (E.token(i + 1) != " " || LCase(E.token(i + 2)) != "the" || E.token(i + 3) != " ") continue;
        const Text verb = LCase(E.token(i));
        Text base;
        long code = 0;
        const bool past = (Len(verb) > 3 && ends_with(verb, "ed") && !in_list(verb, " need feed bleed breed speed ")) ||
                          (english_analysis::Irregular_Base(E.Irregular_Verbs, verb, base, code) && base != verb);
        if (!past) continue;
        // The group's last word: before a mark, the end, or a word that
        // joins or relates ("the books and", "the plates in").
        long last = i + 4;
        while (last + 2 <= E.Source_Count && last < i + 8 && E.token(last + 1) == " " &&
               !in_list(LCase(E.token(last + 2)), " and or but to in on at for with from of by about into that which who "))
            last += 2;
        const Text noun = LCase(E.token(last));
        const bool plural = (Len(noun) > 3 && ends_with(noun, "s") && !ends_with(noun, "ss") && !ends_with(noun, "us") &&
                             !ends_with(noun, "is")) ||
                            in_list(noun, " children people men women feet teeth mice geese ");
        if (plural) ++found;
    }
    return found == 1;
}

// The object group after a verb: a wish in the conditional that the
// look-up gives as one finished word ("I would like" "haluaisin", "they'd
// like" "he haluaisivat") has the object of any verb, the accusative of a
// thing counted and the partitive of a mass and of a plural ("Haluaisin
// uuden py\xF6r\xE4n", "Haluaisin vett\xE4", "Haluaisin uusia kenki\xE4"),
// never the nominative. A plural that "these" or "those" makes whole is the
// total object of any verb, in the nominative plural ("Luen n\xE4m\xE4
// kirjat", "Haluaisin nuo keng\xE4t"); negated, the partitive of both words
// ("En ostanut n\xE4it\xE4 kirjoja"). So is a plural with "the" after a
// past form ("Ostin kirjat", "Pesin vanhat lautaset"). The group is a demonstrative,
// adjectives and the noun, or nouns, of a compound group.
void Object_Group_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(E.slot(p + 1) == " ")) continue;
        Text verb;
        DO(verb = LCase(E.slot(p)));
        verb = Mid(verb, InStrRev(verb, " ") + 1);
        const bool wish = in_list(verb, " haluaisin haluaisit haluaisi haluaisimme haluaisitte haluaisivat ") &&
                          WHEN(E.code_at(p) == "88");
        // (A verb that a frame rule has finished is coded "xx": "En
        // haluaisi".)
        const bool other_verb = !wish && WHEN(all(in_list(E.code_at(p), " 03 xx "), !lower_in(E, p, " olla ")));
        if (!wish && !other_verb) continue;
        const long from = p + 2;
        Text first;
        DO(first = LCase(E.slot(from)));
        if (InStr(first, " ") > 0) first = Left(first, InStr(first, " ") - 1);
        const bool pointing = in_list(first, " t\xE4m\xE4 tuo n\xE4m\xE4 nuo ");
        const bool these = in_list(first, " n\xE4m\xE4 nuo ");
        // (Not a verb whose own frame gives its object a case, "rakastaa"
        // the partitive, "pit\xE4\xE4" the elative, nor "k\xE4yd\xE4" of
        // "visit", whose place is no object.)
        const bool whole = !wish && !these && !pointing && Definite_Plural_After_Past(E) &&
                           Object_Frame_Ending(Verb_Word_Of(E, p), "object") == nullptr &&
                           !in_list(Verb_Word_Of(E, p), " k\xE4yd\xE4 ");
        if (!wish && !these && !whole) continue;
        long noun = 0;
        bool plural = these;
        for (long q = from; q <= end; q += 2) {
            const bool alone = q == from && pointing && WHEN(all(E.code_at(q) == "88", InStr(E.slot(q), " ") == 0));
            if (!alone && !WHEN(in_list(E.code_at(q), " 01 05 "))) break;
            if (noun > 0 && WHEN(E.code_at(q) != "01")) break;
            if (WHEN(E.mark_at(q) == "pl")) plural = true;
            if (WHEN(E.code_at(q) == "01")) noun = q;
            if (!WHEN(E.slot(q + 1) == " ")) break;
        }
        if (noun == 0 || (whole && !plural)) continue;
        // (A noun that an "of" follows heads a chain of genitives that a
        // later pass builds, "kaupungin kartta", and is left.)
        if (WHEN(all(E.slot(noun + 1) == " ", E.code_at(noun + 2) == "91"))) {
            if (wish && noun == from && !plural) {
                build(E, Nominal_Word, noun);
                take_form(E, noun, Object_Row(E, noun, plural));
            }
            continue;
        }
        long row = Object_Row(E, noun, plural);
        const bool partial = Progressive_Sentence(E) || Negated_Before_In_Clause(E, noun);
        if (these || whole) row = partial ? 4 : 3;
        // The demonstrative's own form: "t\xE4m\xE4n" and "tuon" in the
        // accusative, the partitive of the table otherwise; the nominative
        // plural is the word itself.
        Text own;
        if (pointing && row == 1) own = first == "t\xE4m\xE4" ? "t\xE4m\xE4n" : "tuon";
        else if (pointing && row != 3) own = Demonstrative_In_Case(first, "");
        for (long q = from; q <= noun; q += 2) {
            const bool by_itself = q == from && pointing && WHEN(E.code_at(q) == "88");
            if (by_itself) {
                if (!own.empty()) DO(E.slot(q) = own);
            } else {
                build(E, Nominal_Word, q);
                take_form(E, q, row);
                if (q == from && !own.empty()) DO(E.slot(q) = own + Mid(E.slot(q), InStr(E.slot(q), " ")));
            }
            DO(E.set_code_at(q, "88"));
        }
        // A noun that "ja" or "tai" joins to the group takes the case of
        // its own number ("Haluaisin kahvin ja voileiv\xE4n").
        if (these || whole) continue;
        for (long q = noun + 2; q <= end; q += 2) {
            if (!WHEN(all(E.slot(q - 1) == " ", E.code_at(q) == "01",
                          any(begins_with(LCase(E.slot(q)), "ja "), begins_with(LCase(E.slot(q)), "tai ")))))
                break;
            build(E, Nominal_Word, q);
            take_form(E, q, Object_Row(E, q, WHEN(E.mark_at(q) == "pl")));
            DO(E.set_code_at(q, "88"));
        }
    }
}

}  // namespace

// Rule. A comparative after a verb of action, or after its object, that
// ends the clause or comes before "kuin" tells how: the comparative adverb
// in "-mmin" ("juoksee nopeammin kuin veljens\xE4", "Sinun pit\xE4isi
// ty\xF6skennell\xE4 kovemmin", "puhuu ranskaa paremmin"). Not after "olla" and
// the verbs of seeming, becoming and staying, whose predicate it is ("kasvoi
// pidemm\xE4ksi"), nor after a verb that makes or gets a thing so.
void Comparative_Adverb_Rule(Engine& E) {
    static constexpr Literal_Words Predicate_Verbs =
        " olla tulla n\xE4ytt\xE4\xE4 tuntua kuulostaa maistua vaikuttaa pysy\xE4 j\xE4\xE4" "d\xE4 muuttua kasvaa tehd\xE4"
        " saada pit\xE4\xE4 haluta tarvita l\xF6yt\xE4\xE4 valita ostaa ";
    const long end = pass_end(E);
    for (long q = 3; q <= end; q += 2) {
        Text word;
        DO(word = E.slot(q));
        if (InStr(word, " ") > 0 || !WHEN(all(E.code_at(q) == "05", E.slot(q - 1) == " "))) continue;
        // "as fast as": "yhtä" and the adjective's adverb ("juoksee yht\xE4
        // nopeasti kuin", "yht\xE4 hyvin kuin"), before "kuin" only.
        // (An adverb the look-up gave, "ihanasti" of "beautifully", is one.)
        const bool as = q > 4 && !ends_with(word, "sti") && WHEN(all(lower_in(E, q - 2, " yht\xE4 "), E.slot(q - 3) == " "));
        if (!ends_with(word, "mpi") && !as) continue;
        Text next;
        DO(if (q + 2 <= end && E.slot(q + 1) == " ") next = LCase(E.slot(q + 2)));
        if (!next.empty() && next != "kuin" && !begins_with(next, "kuin ")) continue;
        if (as && next.empty()) continue;
        long verb = as ? q - 4 : q - 2;
        // (An object that an earlier rule gave its case is coded "88".)
        if (verb > 2 && WHEN(all(in_list(E.code_at(verb), " 01 88 "), !E.slot(verb).empty(), E.slot(verb - 1) == " ")))
            verb -= 2;
        if (!WHEN(E.code_at(verb) == "03")) continue;
        if (in_list(Verb_Word_Of(E, verb), Predicate_Verbs)) continue;
        if (!as) {
            DO(E.slot(q) = Left(word, Len(word) - 3) + "mmin");
        } else if (LCase(word) == "hyv\xE4") {
            DO(E.slot(q) = "hyvin");
        } else {
            // The adverb in "-sti" on the genitive's stem (nopea nopeasti,
            // hidas hitaasti, helppo helposti).
            build(E, Nominal_Word, q);
            take_form(E, q, 1);
            if (!WHEN(ends_with(E.slot(q), "n"))) continue;
            DO(E.slot(q) = Left(E.slot(q), Len(E.slot(q)) - 1) + "sti");
        }
        DO(E.set_code_at(q, "88"));
    }
}

void Pass_5(Engine& E) {
    Object_Group_Rule(E);
    Comparative_Adverb_Rule(E);
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // The noun group after a verb: the genitive. The number is the
        // group's own: a plural mark in it gives the plural, whose object
        // case is the partitive ("uusia kenkiä"), not the genitive.
        // A singular demonstrative before the noun ("t\xE4m\xE4n kirjan", "tuon
        // talon"), which the per-word rules leave coded "88", takes the
        // noun's case the same way; not after an opening verb, the
        // imperative, whose object is the nominative ("Avaa t\xE4m\xE4 ovi").
        // So does "jokainen" of "every" ("luki jokaisen kirjan"), but not
        // before a unit of time, which tells when ("joka viikko").
        const bool demonstrative =
            p > 1 && WHEN(all(codes_at(E, p, "038801"), lower_in(E, p + 2, " t\xE4m\xE4 tuo jokainen "), E.mark_at(p + 4) != "pl")) &&
            !(WHEN(lower_in(E, p + 2, " jokainen ")) && WHEN(lower_in(E, p + 4, Units_Of_Time)));
        if (Everything_Object(E, p)) continue;
        if (Two_Modifier_Object(E, p)) continue;
        if (!demonstrative && !WHEN(any(codes_at(E, p, "030101"), codes_at(E, p, "030501")))) continue;
        long plural = 0;
        if (WHEN(any(E.mark_at(p + 2) == "pl", E.mark_at(p + 4) == "pl"))) {
            plural = 1;
            E.Plural_Flag = 1;
        }
        // The noun decides the row of both words ("kuumaa teet\xE4"). A
        // plural that "all" makes whole is the total object where a single
        // thing's object would be: the nominative plural ("Silitin kaikki
        // paidat"; "En silittänyt kaikkia paitoja").
        long row = Object_Row(E, p + 4, plural > 0);
        // "olla" has no object: a countable predicate after it stays in the
        // nominative, negated too ("Tom oli hyv\xE4 opettaja", "Se ei ollut
        // hyv\xE4 idea"); a mass noun and a plural take the partitive as
        // before ("Joulu on onnellista aikaa").
        if (plural == 0 && WHEN(lower_in(E, p, " olla "))) {
            bool mass = false;
            DO(mass = Bare_Mass_Noun(E, p + 4));
            if (!mass) {
                // A noun before the noun is its genitive ("Se oli
                // tietokoneen virhe").
                if (WHEN(codes_at(E, p, "030101"))) {
                    build(E, Nominal_Word, p + 2);
                    take_form(E, p + 2, 1);
                    DO(write_codes(E, p + 2, "88"));
                }
                continue;
            }
        }
        if (plural > 0 && WHEN(lower_in(E, p + 2, " kaikki ")) && Object_Row(E, p + 4, false) == 1) row = 3;
        // After the opening imperative the whole object is the nominative,
        // its adjective too ("Osta uusi auto", "Avaa punainen ovi"); its
        // partial object is the partitive as after any verb ("Juo kuumaa
        // teet\xE4").
        if (p == 1 && row == 1 && WHEN(all(codes_at(E, p, "030501"), E.mark_at(p) == "  ", E.token(E.Source_Count) != "?")))
            continue;
        // ("kaikki" is its own nominative plural.) A comparison before the
        // noun ("v\xE4hemm\xE4n kuin", "enemm\xE4n kuin") is no modifier and
        // keeps its words ("v\xE4hemm\xE4n kuin tunnin").
        // Nor is a clause word ("milloin", "kun").
        const bool comparison = WHEN(any(ends_with(LCase(E.slot(p + 2)), " kuin"),
                                         lower_in(E, p + 2, " kuin milloin kun jos ett\xE4 miss\xE4 miksi ")));
        if (!comparison && (row != 3 || !WHEN(lower_in(E, p + 2, " kaikki ")))) {
            build(E, Nominal_Word, p + 2);
            take_form(E, p + 2, row);
        }
        build(E, Nominal_Word, p + 4);
        take_form(E, p + 4, row);
        DO(write_codes(E, p + 2, "8888"));
    }
}

}  // namespace kv::sentence_pass
