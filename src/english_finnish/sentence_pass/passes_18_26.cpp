// Sentence pass, passes 18 to 26: a preposition with a possessive pronoun, a
// preposition with the chain of nouns after it, a verbal noun before a noun,
// "to have" with a verb, the perfect after a possessive clause, and the
// adessive possessor of has, have or had.
#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/finnish_word_forms.h"

namespace kv::sentence_pass {

bool Governed_Partitive_With_Suffix(Engine& E, long p, long n) {
    if (Governed_Preposition_Case(E, p) != "partitive") return false;
    const bool plural = WHEN(E.mark_at(n) == "pl");
    build(E, Nominal_Word, n);
    Text suffix;
    DO({
        const Text& pronoun = E.slot(p + 2);
        const Text partitive = E.Case_Form_Table[plural ? 4 : 7];
        if (pronoun == "minun") suffix = "ni";
        else if (pronoun == "sinun") suffix = "si";
        else if (pronoun == "meid\xE4n") suffix = "mme";
        else if (in_list(pronoun, " heid\xE4n h\xE4nen sen ")) {
            // After a long vowel "nsa" ("is\xE4\xE4ns\xE4"), else the vowel
            // lengthened and "n" ("taloaan").
            const long n_letters = Len(partitive);
            const bool long_vowel = n_letters >= 2 && Right(partitive, 1) == Mid(partitive, n_letters - 1, 1);
            suffix = long_vowel ? "ns" + last_char(partitive) : last_char(partitive) + "n";
        }
    });
    take_form(E, n, plural ? 4 : 7, suffix);
    // A modifier between takes the partitive too ("ajattelen uutta
    // ty\xF6t\xE4ni").
    for (long m = p + 4; m < n; m += 2) {
        build(E, Nominal_Word, m);
        take_form(E, m, plural ? 4 : 7);
        DO(E.set_code_at(m, "88"));
    }
    DO(E.slot(p).clear());
    DO(write_codes(E, p, "8888"));
    DO(E.set_code_at(n, "88"));
    return true;
}

namespace {

bool Plural_Predicate_Before(Engine& E, long a);
void Plural_Predicate_Form(Engine& E, long q);

// "of" after a word whose frame governs it is a preposition of the noun or
// the pronoun after it, not the genitive: "ylpe\xE4 tytt\xE4rest\xE4\xE4n",
// "tietoinen vaarasta", "muistuttaa minua is\xE4st\xE4". A possessive and the
// noun that already has its suffix take the case at once.
void Governed_Of_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "91")) continue;
        if (!WHEN(all(LCase(E.slot(p)) == "of", E.slot(p + 1) == " ", in_list(E.code_at(p + 2), " 01 02 05 08 29 98 "))))
            continue;
        // (A numeral and its noun are left to the rules of counted nouns.)
        if (WHEN(E.mark_at(p + 2) == "Nu")) continue;
        const Text governed = Governed_Preposition_Case(E, p);
        if (governed.empty()) continue;
        // ("sure of passing": an -ing form after "of" is left to the rules of
        // the verbal nouns.)
        bool ing = false;
        for (long i = 1; i + 2 <= E.Source_Count; i += 2)
            if (LCase(E.token(i)) == "of" && ends_with(LCase(E.token(i + 2)), "ing")) ing = true;
        if (ing) continue;
        const bool plural_predicate = Plural_Predicate_Before(E, p);
        if (Possessed_Noun_Case(E, p + 2, governed)) {
            if (plural_predicate) Plural_Predicate_Form(E, p - 2);
            DO(E.slot(p).clear());
            DO(E.set_code_at(p, "88"));
            continue;
        }
        DO(E.set_code_at(p, "90"));
    }
}

}  // namespace

bool Possessed_Noun_Case(Engine& E, long q, const Text& case_name) {
    static constexpr std::string_view Cases[][2] = {
        {"elative", "sta"}, {"inessive", "ssa"}, {"adessive", "lla"}, {"ablative", "lta"}, {"allative", "lle"},
    };
    Text ending;
    for (const auto& c : Cases)
        if (case_name == c[0]) ending = Text(c[1]);
    if (ending.empty()) return false;
    // (A plural noun's stem is not that of its suffixed form: left alone.)
    if (!WHEN(all(E.code_at(q) == "98", E.slot(q + 1) == " ", E.code_at(q + 2) == "88", E.mark_at(q + 2) != "pl")))
        return false;
    Text pronoun;
    Text noun;
    DO({
        pronoun = LCase(E.slot(q));
        noun = E.slot(q + 2);
    });
    if (InStr(noun, " ") > 0) return false;
    // The suffix that the pronoun gives, and the one the noun carries.
    struct Suffix_Row {
        const char* from;
        const char* to;
    };
    static constexpr Suffix_Row Suffixes[] = {
        {"minun", "ni"},   {"sinun", "si"},   {"meid\xE4n", "mme"},
        {"teid\xE4n", "nne"}, {"h\xE4nen", "ns"}, {"heid\xE4n", "ns"},
    };
    Text suffix;
    for (const Suffix_Row& row : Suffixes)
        if (pronoun == row.from) suffix = Text(row.to);
    if (suffix.empty()) return false;
    const bool third = suffix == "ns";
    long cut = Len(suffix);
    if (third) {
        if (!any(ends_with(noun, "nsa"), ends_with(noun, "ns\xE4"))) return false;
        cut = 3;
    } else if (!ends_with(noun, suffix)) {
        return false;
    }
    if (Len(noun) <= cut + 1) return false;
    // The stem of the local cases: a suffix stands on the nominative's
    // strong grade ("poikansa", "katuni"), the cases on the weak one
    // ("pojastaan", "kadultani"); a stem in "e" is already that of the cases
    // ("tytt\xE4re", "lapse").
    Text stem = Left(noun, Len(noun) - cut);
    // A noun in -us or -ys: "korkeutesi", "korkeudestasi".
    if (ends_with(stem, "ute") || ends_with(stem, "yte")) stem = Left(stem, Len(stem) - 2) + "de";
    if (!ends_with(stem, "e")) {
        DO(E.slot(q + 2) = stem);
        build(E, Nominal_Word, q + 2);
        Text weak;
        DO(weak = form(E, q + 2, 5));
        DO(E.slot(q + 2) = noun);
        if (!weak.empty() && Left(weak, 1) == Left(stem, 1)) stem = weak;
    }
    DO(Front_Vowel_Ending(stem, ending));
    // The third person: the case's vowel lengthened and "n" ("tytt\xE4rest\xE4\xE4n").
    const Text form = stem + ending + (third ? last_char(ending) + "n" : suffix);
    DO(E.slot(q + 2) = form);
    DO(E.slot(q).clear());
    DO(E.set_code_at(q, "88"));
    return true;
}

namespace {

// A verb whose "person" frame names a local case, and a possessive with its
// noun of a person after it: "kysyi is\xE4lt\xE4\xE4n", "vastasi opettajalleen".
void Possessed_Person_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "03", E.code_at(p + 2) == "98", E.slot(p + 1) == " "))) continue;
        Text verb;
        DO(verb = LCase(E.slot(p)));
        if (InStr(verb, " ") > 0) continue;
        const char* ending = Object_Frame_Ending(verb, "person");
        if (ending == nullptr) continue;
        const Text case_name = Text(ending) == "lta" ? "ablative" : Text(ending) == "lle" ? "allative" : "";
        if (case_name.empty() || !Person_Noun(E.slot(p + 4))) continue;
        Possessed_Noun_Case(E, p + 2, case_name);
    }
}

// "back" after a verb, or after a verb and its object, is the
// adverb "takaisin", not the noun "selk\xE4": "Soita minulle takaisin",
// "Tule takaisin". After a possessive, an article or a modifier it stays
// the noun ("Minun selk\xE4ni on kipe\xE4").
void Back_Adverb_Rule(Engine& E) {
    static constexpr Literal_Words Object_Pronouns =
        " minua minut minulle sinua sinut sinulle h\xE4nt\xE4 h\xE4net h\xE4nelle meit\xE4 meid\xE4t meille"
        " teit\xE4 teid\xE4t teille heit\xE4 heid\xE4t heille sen sit\xE4 sille ";
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        // (The object rules may have given it the object's case.)
        if (!WHEN(in_list(E.code_at(p), " 01 88 "))) continue;
        bool back = false;
        DO(back = in_list(E.slot(p), " selk\xE4 sel\xE4n selk\xE4\xE4 ") && E.slot(p - 1) == " ");
        if (!back) continue;
        // The verb, before a pronoun object or a noun object ("Anna kirja
        // takaisin"); an opening imperative is coded "xx". Right after the
        // verb and before "of" it is the noun ("the back of the chair").
        long v = p - 2;
        if (v > 2 && WHEN(all(any(lower_in(E, v, Object_Pronouns), in_list(E.code_at(v), " 01 88 ")),
                              E.code_at(v) != "98", E.slot(v - 1) == " ")))
            v -= 2;
        if (!WHEN(in_list(E.code_at(v), " 03 xx "))) continue;
        if (v == p - 2 && WHEN(E.code_at(p + 2) == "91")) continue;
        DO(E.slot(p) = "takaisin");
        DO(E.set_code_at(p, "88"));
        DO(E.set_mark_at(p, "  "));
    }
}

// Rule 18b. A place adverb after a verb of going, bringing, putting or
// leaving, or after such a verb and its object, is where to, not where: the
// illative's adverb ("Menin yl\xE4kertaan", "J\xE4tin sen yl\xE4kertaan", "He
// muuttivat ulkomaille", "Tule sis\xE4\xE4n", "Menimme ulos"); after any other
// verb it stays ("H\xE4n on yl\xE4kerrassa", "asuu ulkomailla").
void Whither_Adverb_Rule(Engine& E) {
    // (Looked for in place first: most sentences have none of the adverbs.)
    // (The look-up's phrases "at home" and "on the table", "kotona" and
    // "p\xF6yd\xE4ll\xE4", are slots of code 08.)
    const bool phrase = find_code(E.Class_Codes, "08", 1) > 0;
    if (!phrase && !Source_Word_In(E, " upstairs downstairs abroad overseas inside outside indoors outdoors here there "))
        return;
    // (Also "here" and "there", "J\xE4t\xE4 se t\xE4nne", "Panin sen sinne", and
    // the look-up's "kotona" of "at home" and "p\xF6yd\xE4ll\xE4" of "on the
    // table", "J\xE4tin avaimet kotiin", "Pane se p\xF6yd\xE4lle".)
    static constexpr std::string_view Whither[][2] = {
        {"yl\xE4kerrassa", "yl\xE4kertaan"}, {"alakerrassa", "alakertaan"}, {"ulkomailla", "ulkomaille"},
        {"sis\xE4ll\xE4", "sis\xE4\xE4n"},          {"ulkona", "ulos"},
        {"t\xE4\xE4ll\xE4", "t\xE4nne"},              {"siell\xE4", "sinne"},
        {"kotona", "kotiin"},                   {"p\xF6yd\xE4ll\xE4", "p\xF6yd\xE4lle"},
    };
    // The verbs of bringing, putting and leaving, by the beginnings of
    // their forms; the verbs of going are Motion_Verb's.
    static constexpr std::string_view Putting[] = {
        "j\xE4t", "pane", "pani", "pann", "laitt", "lait", "kanto", "kanno", "kanta", "siirt", "siirs",
        "l\xE4het", "heit", "kiipe", "kiipi", "hypp", "hyp\xE4", "aja", "ajo", "unoh", "aset", "pudot", "piilot",
    };
    auto putting = [](const Text& verb) {
        for (std::string_view stem : Putting)
            if (Len(verb) >= Len(stem) && Left(verb, Len(stem)) == stem) return true;
        return false;
    };
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        const std::string_view* row = nullptr;
        for (const auto& r : Whither)
            if (WHEN(all(E.slot(p - 1) == " ", E.slot(p) == r[0]))) row = r;
        if (row == nullptr) continue;
        // Back to the verb over at most three words of its object, within
        // the clause; the slot right before may be a verb that the plural
        // subject gave its person (coded "88").
        long v = p - 2;
        bool verb_found = false;
        for (; v >= 1 && v >= p - 8; v -= 2) {
            if (WHEN(in_list(E.code_at(v), " 03 xx "))) {
                verb_found = true;
                break;
            }
            // (A slot coded "88" right before is the verb only where it is
            // one of going or putting; else it is the object's noun that
            // took its suffix, "laukkuni".)
            if (v == p - 2 && WHEN(E.code_at(v) == "88")) {
                Text word;
                DO(word = LCase(E.slot(v)));
                word = Mid(word, InStrRev(word, " ") + 1);
                if (!Takes_No_Endings(word) && (Motion_Verb(word) || putting(word))) {
                    verb_found = true;
                    break;
                }
            }
            if (v < 3 || WHEN(any(E.slot(v - 1) != " ", E.code_at(v) == "90"))) break;
        }
        if (!verb_found) continue;
        Text verb;
        DO({
            verb = LCase(E.slot(v));
            const long blank = InStrRev(verb, " ");
            if (blank > 0) verb = Mid(verb, blank + 1);
        });
        // ("viett\xE4\xE4" begins like "vied\xE4" but is spending, no going.)
        if (Takes_No_Endings(verb) || Left(verb, 4) == "viet" || (!Motion_Verb(verb) && !putting(verb))) continue;
        DO(E.slot(p) = Text(row[1]));
        DO(E.set_code_at(p, "88"));
    }
}

}  // namespace

void Pass_18(Engine& E) {
    Back_Adverb_Rule(E);
    Whither_Adverb_Rule(E);
    Possessed_Person_Rule(E);
    Governed_Of_Rule(E);
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A preposition, a possessive pronoun and a noun: the noun's case
        // ending and the suffix of the pronoun.
        if (!WHEN(codes_at(E, p, "9098"))) continue;
        long n = 0;
        if (WHEN(E.code_at(p + 4) == "05")) n = p + 6;
        if (WHEN(E.code_at(p + 4) == "01")) n = p + 4;
        if (WHEN(codes_at(E, p + 4, "0101"))) n = p + 6;
        if (n == 0) continue;
        // The number is the noun's own.
        long plural = 0;
        if (WHEN(E.mark_at(n) == "pl")) {
            plural = 1;
            E.Plural_Flag = 1;
        }
        Text ending;
        Text row_text;
        if (Governed_Partitive_With_Suffix(E, p, n)) continue;
        DO(Case_Ending_For_Preposition(E, E.slot(n), ending, p, row_text, n));
        DO(Front_Vowel_Ending(E.slot(n), ending));
        // A modifier between takes a local case or the translative with the
        // noun, without the suffix ("asun vanhassa talossani", "puhui
        // uudesta ty\xF6st\xE4\xE4n").
        Text modifier_ending = Replace(ending, "\xE4", "a");
        if (!in_list(modifier_ending, " ssa sta lla lta lle ksi ")) modifier_ending.clear();
        DO({
            const Text& pronoun = E.slot(p + 2);
            if (pronoun == "minun") ending += "ni";
            else if (pronoun == "sinun") ending += "si";
            else if (pronoun == "meid\xE4n") ending += "mme";
            else if (in_list(pronoun, " heid\xE4n h\xE4nen sen ")) ending += last_char(ending) + "n";
        });
        build(E, Nominal_Word, n);
        take_form(E, n, 5 + plural, ending);
        for (long m = p + 4; m < n && !modifier_ending.empty(); m += 2) {
            build(E, Nominal_Word, m);
            Text own = modifier_ending;
            DO(Front_Vowel_Ending(E.slot(m), own));
            take_form(E, m, 5 + plural, own);
            DO(E.set_code_at(m, "88"));
        }
        DO(E.slot(p).clear());
        DO(write_codes(E, p, "8888"));
        DO(E.set_code_at(n, "88"));
    }
}

// Verbs of motion, by the part that all their forms begin with: "to" after
// one of them is the illative ("meni kouluun", "tulevat kotiin"), elsewhere
// the allative ("antoi pojalle", "tie kyl\xE4lle"). By pass 19 the verb may
// already carry its person ending.
namespace {

constexpr std::string_view Motion_Verb_Stems[] = {
    "men", "tul", "pala", "saapu", "l\xE4hte", "l\xE4hd", "k\xE4vel", "juoks", "juos", "lent", "matkust",
    "muutt", "muut", "virra", "virta", "puto", "pudo", "kaatu", "astu", "siirty", "kiirehti", "p\xE4\xE4s",
    "kulke", "kulj", "tuo", "vie", "vei",
};

}  // namespace

bool Motion_Verb(const Text& verb) {
    for (std::string_view stem : Motion_Verb_Stems)
        if (Len(verb) >= Len(stem) && Left(verb, Len(stem)) == stem) return true;
    return false;
}

namespace {

// The preposition at a governs the illative: "into", or "to" after a verb of
// motion (the slot before it, coded as a verb, or "88" once the plural
// subject has given the verb its person).
bool Illative_After(Engine& E, long a) {
    bool illative = false;
    DO(illative = LCase(E.slot(a)) == "into" ||
                  (LCase(E.slot(a)) == "to" && in_list(E.code_at(a - 2), " 03 88 ") &&
                   Motion_Verb(LCase(E.slot(a - 2)))));
    return illative;
}

// "to" after a verb of motion and its object of at most three words, within
// the clause ("vei Tomin sairaalaan", "toi vanhan koiran kotiin").
bool Illative_After_Object(Engine& E, long a) {
    if (a < 5 || !WHEN(LCase(E.slot(a)) == "to")) return false;
    for (long v = a - 4; v >= 1 && v >= a - 8; v -= 2) {
        Text code;
        DO(code = E.code_at(v));
        if (in_list(code, " 03 88 ") && WHEN(Motion_Verb(LCase(E.slot(v))))) return true;
        bool object = false;
        DO(object = E.slot(v + 1) == " " && in_list(E.code_at(v + 2), " 01 02 05 08 29 88 98 ") && E.slot(v + 2) != " ");
        if (!object || code == "03") return false;
    }
    return false;
}

// The adjective before the preposition at a is the predicate of a plural
// "olla" and governs the preposition ("olemme ylpe\xE4 sinusta", "ovatko he
// vihainen meille"): it takes the partitive plural, which the rules of the
// plural predicate leave to it as it does not end its clause.
bool Plural_Predicate_Before(Engine& E, long a) {
    if (a < 5 || !WHEN(all(E.code_at(a - 2) == "05", E.slot(a - 1) == " ", E.slot(a - 3) == " "))) return false;
    Text slot;
    DO(slot = LCase(E.slot(a - 4)));
    const Text copula = Mid(slot, InStrRev(slot, " ") + 1);
    bool plural = in_list(copula, " olemme olette ovat olimme olitte olivat olleet ");
    // A negated copula: "emme ole", "eiv\xE4t ole", in one slot or two.
    if (!plural && copula == "ole") {
        Text negation = InStr(slot, " ") > 0 ? Left(slot, InStr(slot, " ") - 1) : Text();
        if (negation.empty() && a >= 7) DO(negation = LCase(E.slot(a - 6)));
        plural = in_list(negation, " emme ette eiv\xE4t ");
    }
    // A question: the copula, its pronoun, the adjective.
    if (!plural && in_list(copula, " me te he ") && a >= 7) {
        Text question;
        DO(question = LCase(E.slot(a - 6)));
        plural = in_list(question, " olemmeko oletteko ovatko olimmeko olitteko olivatko ");
    }
    return plural && !Governed_Preposition_Case(E, a).empty();
}

void Plural_Predicate_Form(Engine& E, long q) {
    build(E, Nominal_Word, q);
    take_form(E, q, 4);
    DO(E.set_code_at(q, "88"));
}

}  // namespace

Text Reflexive_In_Case(const Text& english, long column) {
    // The cases' endings before the suffix (the third person's "-Vn" after
    // a vowel, "-nsa" after the illative's), then the suffixes.
    static constexpr const char* Cases[8] = {"itse\xE4", "itsest\xE4", "itselle", "itselt\xE4",
                                             "itseen", "itsess\xE4", "itsell\xE4", "itse"};
    static constexpr const char* Words[][2] = {
        {" myself ", "ni"}, {" yourself ", "si"}, {" ourselves ", "mme"}, {" yourselves ", "nne"},
        {" himself herself itself themselves oneself ", ""},
    };
    if (column < 0 || column > 7) return Text();
    const Text word = LCase(english);
    for (const auto& row : Words) {
        if (!in_list(word, row[0])) continue;
        const Text stem = Cases[column];
        if (*row[1] != 0) return stem + row[1];
        // The third person: "itsens\xE4", "itseens\xE4", else the last vowel
        // long and "n" ("itse\xE4\xE4n", "itselleen").
        if (column == 7) return stem + "ns\xE4";
        if (column == 4) return stem + "s\xE4";
        return stem + Right(stem, 1) + "n";
    }
    return Text();
}

long Reflexive_Token(Engine& E, long q) {
    for (long i = q; i <= E.Source_Count && i <= q + 4; i += 2)
        if (!Reflexive_In_Case(E.token(i), 0).empty()) return i;
    return 0;
}

namespace {

// A personal pronoun after the preposition at a takes the case that the
// word before the preposition governs ("vihainen minulle", "ylpe\xE4
// sinusta", "uskon sinuun", "kuuntele minua"), else that of the preposition
// ("puhua sinulle", "kirje h\xE4nelt\xE4", "tarina meist\xE4", "lahja
// sinulle"); the preposition goes. True when it did. "it" only by a frame
// ("maksaa siit\xE4"), "her" not before its noun ("h\xE4nen \xE4idilleen"),
// and "to" after a verb of motion is left alone. The pronoun is known by its
// Finnish form: the articles the look-up absorbed part the slots from the
// English words.
bool Pronoun_After_Preposition(Engine& E, long a) {
    struct Pronoun {
        const char* forms;     // the forms the look-up gives the pronoun
        const char* cases[7];  // partitive, elative, allative, ablative, illative, inessive, adessive
        const char* with;      // "with" the person: "kanssa" with the person's suffix
    };
    static constexpr Pronoun Pronouns[] = {
        {" min\xE4 minua minut ", {"minua", "minusta", "minulle", "minulta", "minuun", "minussa", "minulla"}, "kanssani"},
        {" sin\xE4 sinua sinut ", {"sinua", "sinusta", "sinulle", "sinulta", "sinuun", "sinussa", "sinulla"}, "kanssasi"},
        {" h\xE4n h\xE4nt\xE4 h\xE4net h\xE4nen ",
         {"h\xE4nt\xE4", "h\xE4nest\xE4", "h\xE4nelle", "h\xE4nelt\xE4", "h\xE4neen", "h\xE4ness\xE4", "h\xE4nell\xE4"}, "h\xE4nen kanssaan"},
        {" me meit\xE4 meid\xE4t ",
         {"meit\xE4", "meist\xE4", "meille", "meilt\xE4", "meihin", "meiss\xE4", "meill\xE4"}, "kanssamme"},
        {" he heit\xE4 heid\xE4t ",
         {"heit\xE4", "heist\xE4", "heille", "heilt\xE4", "heihin", "heiss\xE4", "heill\xE4"}, "heid\xE4n kanssaan"},
        {" se sit\xE4 sen ", {"sit\xE4", "siit\xE4", "sille", "silt\xE4", "siihen", "siin\xE4", "sill\xE4"}, ""},
    };
    static constexpr std::string_view Case_Names[] = {"partitive", "elative", "allative", "ablative",
                                                      "illative", "inessive", "adessive"};
    const long q = a + 2;
    if (!WHEN(all(E.slot(a + 1) == " ", in_list(E.code_at(q), " 02 08 29 88 98 ")))) return false;
    Text form;
    Text preposition;
    DO({
        form = LCase(E.slot(q));
        preposition = LCase(E.slot(a));
    });
    const Pronoun* pronoun = nullptr;
    for (const Pronoun& row : Pronouns)
        if (in_list(form, row.forms)) pronoun = &row;
    // A reflexive pronoun takes the same case with its person's suffix
    // ("puhui itsest\xE4\xE4n", "Ole ylpe\xE4 itsest\xE4si", "ostin sen
    // itselleni").
    if (pronoun == nullptr && form == "itse") {
        const long t = Reflexive_Token(E, q);
        if (t == 0) return false;
        const Text english = E.token(t);
        Text case_name = Governed_Preposition_Case(E, a);
        // ("about" is the elative after a person object: "Kerro minulle
        // itsest\xE4si".)
        if (case_name.empty() || (preposition == "about" && case_name == "ablative")) {
            if (preposition == "about" || preposition == "of") case_name = "elative";
            else if (preposition == "for" || preposition == "to") case_name = "allative";
            else if (preposition == "from") case_name = "ablative";
        }
        long column = -1;
        for (long c = 0; c < 7; ++c)
            if (case_name == Case_Names[c]) column = c;
        if (column < 0) return false;
        DO(E.slot(q) = Reflexive_In_Case(english, column));
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
        DO(E.slot(a) = " ");
        DO(E.set_code_at(a, "88"));
        return true;
    }
    if (pronoun == nullptr) return false;
    // A genitive or "se" before a noun or a modifier is its determiner
    // ("h\xE4nen talolleen", "sen j\xE4lkeen").
    Text next;
    DO(next = E.slot(q + 2));
    if (in_list(form, " h\xE4nen sen se ") && WHEN(all(E.slot(q + 1) == " ", !next.empty())) &&
        (WHEN(in_list(E.code_at(q + 2), " 01 05 ")) || ends_with(next, "nsa") || ends_with(next, "ns\xE4")))
        return false;
    const bool it = pronoun == &Pronouns[5];
    Text case_name = Governed_Preposition_Case(E, a);
    if (case_name.empty() && !it) {
        if (preposition == "to" && !Illative_After(E, a)) case_name = "allative";
        // ("different from you" is "erilainen kuin sin\xE4": not after an adjective.)
        else if (preposition == "from" && !WHEN(E.code_at(a - 2) == "05")) case_name = "ablative";
        else if (preposition == "about") case_name = "elative";
        else if (preposition == "for") case_name = "allative";
        // ("in" and "into" a person or a thing: "reiki\xE4 niiss\xE4", "luotan
        // sinuun" by its frame, "t\xF6rm\xE4sin niihin".)
        else if (preposition == "in") case_name = "inessive";
        else if (preposition == "into") case_name = "illative";
    }
    // "with" a person is the postposition "kanssa" with that person's
    // suffix ("Tuletko kanssani?", "Puhuin h\xE4nen kanssaan"); "among"
    // is "joukossa" so ("meid\xE4n joukossamme" as "joukossamme").
    const bool among = case_name.empty() && in_list(preposition, " among joukossa ") && *pronoun->with != 0;
    if (among) {
        DO(E.slot(q) = Replace(Text(pronoun->with), "kanssa", "joukossa"));
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
        DO(E.slot(a) = " ");
        DO(E.set_code_at(a, "88"));
        return true;
    }
    const bool with = case_name.empty() && preposition == "with" && *pronoun->with != 0;
    long column = -1;
    for (long c = 0; c < 7; ++c)
        if (case_name == Case_Names[c]) column = c;
    if (column < 0 && !with) return false;
    DO(E.slot(q) = with ? pronoun->with : pronoun->cases[column]);
    DO(E.set_code_at(q, "88"));
    DO(E.set_mark_at(q, "  "));
    DO(E.slot(a) = " ");
    DO(E.set_code_at(a, "88"));
    return true;
}

// The preposition at a is "with" and the head noun at h a person ("is\xE4",
// "lapset"), a given name, or a name with its capital inside the sentence
// ("Italia", "Kevin"): one is with them, not on them.
bool With_Person(Engine& E, long a, long h) {
    Text preposition;
    Text noun;
    DO({
        preposition = LCase(E.slot(a));
        noun = E.slot(h);
    });
    // (A noun after "ja" or "tai" shares its slot: "Tomin ja Maria".)
    if (Left(noun, 3) == "ja ") noun = Mid(noun, 4);
    else if (Left(noun, 4) == "tai ") noun = Mid(noun, 5);
    if (preposition != "with" || noun.empty() || InStr(noun, " ") > 0) return false;
    // (Pets and animals one plays with count as well: "kissan kanssa".)
    if (Person_Noun(noun) || Person_Name(noun) || in_list(LCase(noun), " koira kissa hevonen pentu koiranpentu kissanpentu "))
        return true;
    const bool capital = (noun[0] >= 'A' && noun[0] <= 'Z') || noun[0] == '\xC4' || noun[0] == '\xD6';
    return capital && h > 3;
}

// The preposition at a is "at", "to" or "from" and the noun at h a
// genitive of "'s" that ends its group: the noun's genitive and the
// postposition of the home; true when it was written.
bool Home_Of_Person(Engine& E, long a, long h) {
    Text preposition;
    DO(preposition = LCase(E.slot(a)));
    const char* postposition = preposition == "at" ? " luona" : preposition == "to" ? " luo" : preposition == "from" ? " luota" : nullptr;
    if (postposition == nullptr || !WHEN(E.mark_at(h) == "g1")) return false;
    bool followed = false;
    DO(followed = E.slot(h + 1) == " " && in_list(E.code_at(h + 2), " 01 02 05 "));
    if (followed) return false;
    build(E, Nominal_Word, h);
    take_form(E, h, 1, postposition);
    DO(E.set_code_at(h, "88"));
    DO(E.set_mark_at(h, "  "));
    DO(E.slot(a) = " ");
    if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
    return true;
}

// Step 4 of pass 19: the head noun at h of the preposition at a, its case
// ending and its corrections. `kept_ending` gets the ending the preposition
// governs, for a noun joined to the head.
void Head_Noun(Engine& E, long a, long h, Text& kept_ending) {
    Text head_text;
    DO(head_text = E.slot(h));
    const bool surface = Surface_Noun(head_text);
    // A case that the word before the preposition governs: an illative on
    // a surface too ("keskittyy peliin"), an allative never made an
    // illative ("nauraa vitsille", "vihainen pojalle").
    Text governed = Governed_Preposition_Case(E, a);
    // (One is in a vehicle, not on it: what is left "on the bus" is left in
    // it, "j\xE4tti laukkunsa bussiin".)
    if (governed == "allative" && WHEN(all(LCase(E.slot(a)) == "on",
                                           in_list(LCase(head_text), " bussi juna laiva vene lentokone kone metro "
                                                                     "raitiovaunu taksi auto lautta "))))
        governed = "illative";
    // A verb whose object the preposition brings takes it in the partitive
    // ("kuuntelee radiota", "etsii avaimia"): the preposition goes.
    if (governed == "partitive") {
        const bool plural = WHEN(E.mark_at(h) == "pl");
        E.Plural_Flag = plural ? 1 : 0;
        kept_ending = "partitive";
        build(E, Nominal_Word, h);
        DO(E.set_code_at(h, "88"));
        DO(E.slot(a) = " ");
        take_form(E, h, plural ? 4 : 7);
        if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
        return;
    }
    // "at", "to" or "from" a person's "'s" with no noun after it is their
    // home: "luona", "luo", "luota" after the genitive ("Olin Tomin luona",
    // "Menimme Marian luo").
    if (governed.empty() && Home_Of_Person(E, a, h)) return;
    // "with" a person, a name or a people's group is the postposition
    // "kanssa" after the genitive ("Tomin kanssa", "lasten kanssa"); after
    // a noun joined by "ja" or "tai" it follows that noun ("Tomin ja Marian
    // kanssa").
    if (governed.empty() && With_Person(E, a, h)) {
        const bool plural = WHEN(E.mark_at(h) == "pl");
        E.Plural_Flag = plural ? 1 : 0;
        // (The look-up may give "and" and the noun after it one slot: "ja
        // Maria". Past the sentence's end neither holds.)
        bool joined = false;
        bool joined_slot = false;
        DO(joined = in_list(E.slot(h + 2), " ja tai ") && E.code_at(h + 4) == "01");
        DO(joined_slot = (Left(E.slot(h + 2), 3) == "ja " || Left(E.slot(h + 2), 4) == "tai ") &&
                         E.code_at(h + 2) == "01" && E.slot(h + 1) == " ");
        kept_ending = "genitive";
        build(E, Nominal_Word, h);
        DO(E.set_code_at(h, "88"));
        DO(E.slot(a) = " ");
        take_form(E, h, plural ? 2 : 1, joined || joined_slot ? "" : " kanssa");
        if (joined_slot) {
            build(E, Nominal_Word, h + 2);
            take_form(E, h + 2, WHEN(E.mark_at(h + 2) == "pl") ? 2 : 1, " kanssa");
            DO(E.set_code_at(h + 2, "88"));
            h += 2;
        }
        if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
        return;
    }
    // (The "lle" of "for" a person is the allative too: "lapsille".)
    const bool allative = governed == "allative" || WHEN(LCase(E.slot(a)) == "for");
    bool illative = governed == "illative" || (Illative_After(E, a) && !surface && !allative);
    // A place taken or brought to after the verb's object ("vei Tomin
    // sairaalaan", "toi lapset kouluun"); a person is given to ("toi kukkia
    // \xE4idilleen").
    if (!illative && governed.empty() && !surface && !allative && Illative_After_Object(E, a) &&
        !Person_Noun(LCase(head_text)) && !Person_Name(head_text))
        illative = true;
    // A person's name is no place: one goes to a person "Tomin luo" and
    // comes back from one "Tomilta", not "Tomiin", "Tomista".
    if (governed.empty() && Person_Name(head_text)) {
        Text preposition;
        DO(preposition = LCase(E.slot(a)));
        // "from" also stands here for the elative of other words ("hear
        // about Tom"): the ablative only after a verb of motion.
        if (preposition == "from" && !WHEN(all(in_list(E.code_at(a - 2), " 03 88 "),
                                                 Motion_Verb(LCase(E.slot(a - 2))))))
            preposition.clear();
        if (preposition == "to" && illative) {
            build(E, Nominal_Word, h);
            take_form(E, h, 1, " luo");
        } else if (preposition == "from") {
            build(E, Nominal_Word, h);
            Text ending = "lta";
            DO(Front_Vowel_Ending(E.slot(h), ending));
            take_form(E, h, 5, ending);
        } else {
            preposition.clear();
        }
        if (!preposition.empty()) {
            kept_ending = "";
            DO(E.set_code_at(h, "88"));
            DO(E.slot(a) = " ");
            if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
            return;
        }
    }
    Text ending;
    Text form_text;
    DO(Case_Ending_For_Preposition(E, E.slot(h), ending, a, form_text, h));
    kept_ending = ending;
    build(E, Nominal_Word, h);
    const long saved_cut = E.Case_Form_Cut;
    if (WHEN(E.code_at(h + 2) == "44")) DO(E.set_code_at(h, "01"));
    else DO(E.set_code_at(h, "88"));
    DO(E.slot(a) = " ");
    // A noun in "i" after "to" takes the illative, which the form builder
    // makes in the strong grade and on the right stem (kaupunkiin, kotiin,
    // mereen), not its stem row and "in" (kaupungiin, merein); a surface
    // keeps the allative (torille).
    if (WHEN(all(!surface, !allative, ending == "lle", ends_with(E.slot(h), "i")))) illative = true;
    if (illative && ending == "lle" && !E.Case_Form_Table[8].empty()) {
        // "into", and "to" after a verb of motion: the illative (kouluun,
        // mereen, taloihin), singular or plural by the noun's own mark or
        // that of the word after it.
        const bool plural = WHEN(E.mark_at(h) == "pl") || WHEN(E.mark_at(h + 2) == "pl");
        E.Plural_Flag = plural ? 1 : 0;
        kept_ending = "";
        take_form(E, h, plural ? 9 : 8);
        if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
        return;
    }
    if (WHEN(all(!allative, ending == "lle", InStr(E.slot(h), "in ") > 0))) ending = "in";
    if (WHEN(all(!surface, !allative, ending == "lle", ends_with(E.slot(h), "i")))) ending = "in";
    E.Plural_Flag = 0;
    if (WHEN(E.mark_at(h) == "pl")) E.Plural_Flag = 1;
    E.Case_Form_Cut = saved_cut;
    const long r = 5 + (E.Plural_Flag != 0 ? 1 : 0);
    if (WHEN(all(!allative, ending == "lle", in_list(Right(E.Case_Form_Table[r], 2), " oi \xF6i ")))) ending = "hin";
    if (WHEN(all(!allative, ending == "lle", in_list(Right(E.slot(h), 2), " ma m\xE4 ")))) {
        DO(ending = last_char(E.slot(h)) + "n");
        E.Case_Form_Cut = 0;
        E.Case_Form_Table[r].clear();
    }
    if (WHEN(all(!allative, ending == "lle", ends_with(E.Case_Form_Table[r], "kse")))) {
        E.Case_Form_Table[r] += last_char(E.Case_Form_Table[r]) + "n";
        ending.clear();
    }
    if (WHEN(all(!allative, ending == "lle", ends_with(E.Case_Form_Table[r], "ksi")))) {
        E.Case_Form_Table[r] += last_char(E.Case_Form_Table[r]) + "n";
        ending.clear();
    }
    if (WHEN(E.mark_at(h + 2) == "pl")) E.Plural_Flag = 1;
    // The ending takes the vowel harmony of the noun.
    DO(Front_Vowel_Ending(E.slot(h), ending));
    // The illative of a word in "i" is the illative of the tables, in the
    // strong grade and with the stem's own vowel ("mereen", "kaupunkiin"),
    // not the singular stem and "in" ("merein", "kaupungiin").
    // So is an illative in "-ihin" of a stem in "oi" or "\xF6i", whose stem
    // may be in the weak grade ("Yhdysvaltoihin", not "Yhdysvalloihin").
    const long illative_row = E.Plural_Flag != 0 ? 9 : 8;
    if (WHEN(all(ending == "in", E.Plural_Flag == 0, !E.Case_Form_Table[8].empty())))
        take_form(E, h, 8);
    else if (WHEN(all(ending == "hin", ends_with(E.Case_Form_Table[illative_row], "ihin"))))
        take_form(E, h, illative_row);
    else {
        DO(Essive_On_Strong_Stem(E, 5 + (E.Plural_Flag != 0 ? 1 : 0), ending));
        take_form(E, h, 5 + (E.Plural_Flag != 0 ? 1 : 0), ending);
    }
    if (WHEN(all(E.slot(h + 1) == head_text, E.slot(h + 2) == head_text))) {
        DO(E.slot(h + 1).clear());
        DO(E.slot(h + 2).clear());
    }
    if (WHEN(E.slot(h + 1) != " ")) DO(E.slot(h + 1) = ", ");
}

// Modifiers that keep their form before a noun.
constexpr Literal_Words Invariable_Modifiers =
    " enemm\xE4n v\xE4hemm\xE4n eniten v\xE4hiten paljon v\xE4h\xE4n hyvin liian eritt\xE4in melko aivan kovin "
    "yli noin l\xE4hes melkein kohtaa pian joskus aina jo viel\xE4 eri kunnon ";

// The modifier at m takes the case of its head noun at h, which the head
// noun's step has just inflected with `ending` ("pieness\xE4 kyl\xE4ss\xE4",
// "isoon taloon"): the same ending on the modifier's own stem and in its own
// vowel harmony; where the head took an illative form, the modifier takes its
// own illative.
// The demonstrative at m before the modifier of the head noun at h, in the
// case that the head took (`ending` as Head_Noun leaves it).
void Demonstrative_Of_Head(Engine& E, long m, long h, const Text& ending) {
    Text head, word;
    DO(head = E.slot(h));
    DO(word = E.slot(m));
    Text form;
    if (ending == "genitive") {
        static constexpr std::string_view Genitives[][2] = {
            {"t\xE4m\xE4", "t\xE4m\xE4n"}, {"tuo", "tuon"}, {"n\xE4m\xE4", "n\xE4iden"}, {"nuo", "noiden"}};
        for (const auto& row : Genitives)
            if (LCase(word) == row[0]) form = Text(row[1]);
        if (!form.empty() && word != LCase(word)) form = UCase(Left(form, 1)) + Mid(form, 2);
    } else if (ending == "partitive") {
        form = Demonstrative_In_Case(word, "");
    } else if (ending.empty() || (ending == "lle" && !ends_with(head, "lle"))) {
        form = Demonstrative_In_Case(word, "un");
    } else {
        form = Demonstrative_In_Case(word, ending);
    }
    if (!form.empty()) DO(E.slot(m) = form);
}

void Modifier_Of_Head(Engine& E, long m, long h, const Text& ending) {
    const bool plural = E.Plural_Flag != 0;
    Text head;
    DO(head = E.slot(h));
    const bool partitive = ending == "partitive";
    const bool illative = !partitive && any(ending.empty(), all(ending == "lle", !ends_with(head, "lle")));
    // An adverb or a quantity word does not inflect ("enemm\xE4n tiedoksi",
    // "nopeasti").
    Text word;
    DO(word = LCase(E.slot(m)));
    if (any(ends_with(word, "sti"), in_list(word, Invariable_Modifiers), InStr(word, " ") > 0)) return;
    // Nor does a number in digits.
    if (all(!word.empty(), InStr("0123456789", Left(word, 1)) > 0)) return;
    build(E, Nominal_Word, m);
    if (partitive) {
        take_form(E, m, plural ? 4 : 7);
        return;
    }
    if (ending == "genitive") {
        take_form(E, m, plural ? 2 : 1);
        return;
    }
    if (illative) {
        if (!E.Case_Form_Table[plural ? 9 : 8].empty()) take_form(E, m, plural ? 9 : 8);
        return;
    }
    Text own = ending;
    DO(Front_Vowel_Ending(E.slot(m), own));
    take_form(E, m, plural ? 6 : 5, own);
}

// Step 5 of pass 19: a second noun at h joined by "ja" or "tai" takes the
// case of the head.
void Joined_Noun(Engine& E, long p, long h, const Text& kept_ending) {
    Text ending = kept_ending;
    E.Plural_Flag = 0;
    if (WHEN(E.mark_at(h) == "pl")) E.Plural_Flag = 1;
    build(E, Nominal_Word, h);
    if (ending == "partitive") {
        take_form(E, h, E.Plural_Flag != 0 ? 4 : 7);
        DO(E.set_code_at(p, "88"));
        DO(E.set_code_at(h, "88"));
        return;
    }
    if (ending == "genitive") {
        take_form(E, h, E.Plural_Flag != 0 ? 2 : 1, " kanssa");
        DO(E.set_code_at(p, "88"));
        DO(E.set_code_at(h, "88"));
        return;
    }
    const long r = 5 + (E.Plural_Flag != 0 ? 1 : 0);
    Text form_text;
    DO(form_text = E.Case_Form_Table[r] + ending);
    if (WHEN(all(ending == "lle", InStr(E.slot(h), "in ") > 0))) ending = "in";
    if (WHEN(ends_with(form_text, "lle"))) DO(ending = last_char(E.slot(h)) + "n");
    if (WHEN(all(ending == "lle", in_list(Right(E.Case_Form_Table[r], 2), " oi \xF6i ")))) ending = "hin";
    DO(Front_Vowel_Ending(E.slot(h), ending));
    // (The illative of the tables, in the strong grade: "Yhdysvaltoihin".)
    if (WHEN(all(ending == "hin", ends_with(E.Case_Form_Table[r + 3], "ihin"))))
        take_form(E, h, r + 3);
    else {
        DO(Essive_On_Strong_Stem(E, r, ending));
        take_form(E, h, r, ending);
    }
    DO(E.set_code_at(p, "88"));
    DO(E.set_code_at(h, "88"));
}

}  // namespace

// (The pass leaves the source box's caret search alone: setting it back to
// the start at every step would send the caret back to the first copy of a
// sentence that the text holds twice.)
void Pass_19(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Step 1. A genitive before a modifier after a preposition.
        if (WHEN(codes_at(E, p, "900105"))) {
            if (WHEN(E.mark_at(p + 2) == "g1")) DO(E.set_code_at(p + 4, "01"));
            if (WHEN(E.mark_at(p + 2) == "g2")) DO(E.set_code_at(p + 4, "01"));
        }
        // Step 2. The preposition.
        if (!WHEN(E.code_at(p) == "90")) continue;
        const long a = p;
        const bool plural_predicate = Plural_Predicate_Before(E, a);
        if (Pronoun_After_Preposition(E, a)) {
            if (plural_predicate) Plural_Predicate_Form(E, a - 2);
            continue;
        }
        // A modifier right after the preposition (not a numeral) agrees
        // with its head noun below, rather than standing in the genitive;
        // before a chain of nouns it stays with the first of them, in the
        // genitive ("aktiivisen v\xE4rin palettiin").
        long modifier = 0;
        // A demonstrative before the modifier ("in this small town") takes
        // the case of the head too: the group after it is read as after the
        // preposition ("t\xE4ss\xE4 pieness\xE4 kaupungissa").
        long pointing = 0;
        if (WHEN(all(E.code_at(p + 2) == "88", lower_in(E, p + 2, " t\xE4m\xE4 tuo n\xE4m\xE4 nuo "), E.slot(p + 3) == " ",
                     codes_at(E, p + 4, "0501"), E.slot(p + 5) == " ", E.mark_at(p + 4) != "Nu"))) {
            pointing = p + 2;
            p += 2;
        }
        if (WHEN(E.code_at(p + 2) == "05")) {
            // (An ordinal in -s is a modifier too: "kolmannessa talossa".)
            if (WHEN(all(any(E.mark_at(p + 2) != "Nu", ends_with(E.slot(p + 2), "s")), codes_at(E, p + 4, "01"),
                         E.slot(p + 3) == " ",
                         !all(E.code_at(p + 6) == "01", E.slot(p + 5) == " "))))
                modifier = p + 2;
            // A cardinal above one (in letters or digits) and its noun: the
            // noun in the singular of the case, and the cardinal in the same
            // case ("kahdessa talossa", "kolmesta kirjasta", "25
            // prosentilla"), not the genitive and the plural.
            if (WHEN(all(E.mark_at(p + 2) == "Nu", codes_at(E, p + 4, "01"), E.slot(p + 3) == " ",
                         any(Cardinal_Word(E.slot(p + 2)), Val(E.slot(p + 2)) > 1)))) {
                modifier = p + 2;
                if (WHEN(E.mark_at(p + 4) == "pl")) DO(E.set_mark_at(p + 4, "  "));
            }
            DO(E.set_code_at(p + 2, "01"));
        }
        p += 2;
        // Step 3. Up to three nouns before the head: the genitive, singular
        // or plural by each noun's own mark.
        for (int time = 1; time <= 3; ++time) {
            if (!WHEN(all(codes_at(E, p, "0101"), E.slot(p + 1) == " "))) break;
            build(E, Nominal_Word, p);
            if (WHEN(in_list(E.mark_at(p), " pl g2 "))) E.Plural_Flag = 1;
            else E.Plural_Flag = 0;
            if (!(time == 1 && WHEN(in_list(E.slot(p), " l\xE4hes melkein kohtaa pian liian joskus aina "))) &&
                p != modifier)
                take_form(E, p, 1 + (E.Plural_Flag != 0 ? 1 : 0));
            DO(E.set_code_at(p, "88"));
            p += 2;
        }
        // Step 4. The head noun.
        if (!WHEN(E.code_at(p) == "01")) continue;
        long h = p;
        Text kept_ending;
        Head_Noun(E, a, h, kept_ending);
        if (all(modifier > 0, h == modifier + 2)) Modifier_Of_Head(E, modifier, h, kept_ending);
        if (pointing > 0 && h == pointing + 4) Demonstrative_Of_Head(E, pointing, h, kept_ending);
        // Step 5. A noun joined by "ja" or "tai".
        if (WHEN(all(in_list(E.slot(h + 2), " ja tai "), E.code_at(h + 4) == "01"))) {
            h += 4;
            Joined_Noun(E, p, h, kept_ending);
        }
        if (plural_predicate) Plural_Predicate_Form(E, a - 2);
        // Step 6. The preposition's remains.
        DO(E.slot(a + 1) = " ");
        DO(E.set_code_at(a, "88"));
        if (WHEN(E.code_at(a + 4) == "91")) {
            DO(E.set_code_at(a + 2, "01"));
            DO(E.set_mark_at(a + 2, "  "));
        }
    }
}

void Direction_Adverb_Rule(Engine& E) {
    struct Adverb {
        const char* place;
        const char* direction;
    };
    static constexpr Adverb Adverbs[] = {{"t\xE4\xE4ll\xE4", "t\xE4nne"}, {"siell\xE4", "sinne"}};
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        Text word;
        DO(word = E.slot(p));
        const Adverb* adverb = nullptr;
        for (const Adverb& a : Adverbs)
            if (LCase(word) == a.place) adverb = &a;
        if (adverb == nullptr) continue;
        // The verb is at most three words back in the same clause ("Tuo
        // kirja t\xE4nne", "Menimme sinne eilen").
        for (long q = p - 2; q >= 1 && q >= p - 6; q -= 2) {
            Text separator;
            DO(separator = E.slot(q + 1));
            if (InStr(separator, ",") > 0) break;
            Text verb;
            DO(verb = LCase(E.slot(q)));
            if (InStr(verb, " ") > 0) verb = Left(verb, InStr(verb, " ") - 1);
            if (!WHEN(in_list(E.code_at(q), " 03 88 xx "))) continue;
            if (verb.empty()) continue;
            // ("muuttaa" is also "change": "change there the colour".)
            if (all(Motion_Verb(verb), Left(verb, 4) != "muut")) DO(E.slot(p) = Left(word, 1) == "T" || Left(word, 1) == "S"
                                                    ? UCase(Left(adverb->direction, 1)) + Mid(adverb->direction, 2)
                                                    : Text(adverb->direction));
            break;
        }
    }
}

void Before_Noun_Rule(Engine& E) {
    // "ennen" as a preposition governs the partitive: its noun group after
    // it, the modifiers and the noun in the noun's number ("ennen sotaa",
    // "ennen pitki\xE4 iltoja"). A number in digits, a time of the clock
    // ("ennen kello viitt\xE4") or an -ing verb (the verbal noun of its own
    // rule) is no such group.
    // After a verb of standing, sitting or kneeling "before" is the place in
    // front: the genitive and "edess\xE4" ("seisoi kuninkaan edess\xE4",
    // "istui h\xE4nen edess\xE4\xE4n"). A personal pronoun after "ennen" is
    // its partitive ("ennen h\xE4nt\xE4").
    static constexpr const char* Pronouns[][3] = {
        // the forms the look-up gives, the partitive, the place in front
        // (The nominatives are the subject pronouns of a clause, "before he
        // came"; "sin\xE4" stands for both.)
        {" minut minua ", "minua", "edess\xE4ni"},
        {" sin\xE4 sinut sinua ", "sinua", "edess\xE4si"},
        {" h\xE4net h\xE4nt\xE4 ", "h\xE4nt\xE4", "h\xE4nen edess\xE4\xE4n"},
        {" meid\xE4t meit\xE4 ", "meit\xE4", "edess\xE4mme"},
        {" heid\xE4t heit\xE4 ", "heit\xE4", "heid\xE4n edess\xE4\xE4n"},
    };
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " ennen "), E.slot(p + 1) == " "))) continue;
        const bool in_front = p > 2 && WHEN(all(E.slot(p - 1) == " ", lower_in(E, p - 2, " seisoa istua polvistua ")));
        bool pronoun = false;
        // (A pronoun before a verb is the subject of a clause: "ennen kuin
        // h\xE4n tuli".)
        const bool subject = WHEN(all(E.slot(p + 3) == " ", any(in_list(E.code_at(p + 4), " 03 95 78 "),
                                                               lower_in(E, p + 4, " on oli ei ovat olivat "))));
        for (const auto& row : Pronouns) {
            if (subject) break;
            if (!WHEN(all(lower_in(E, p + 2, row[0]), E.slot(p + 3) != "'"))) continue;
            if (in_front) DO(E.slot(p).clear());
            DO(E.slot(p + 2) = in_front ? row[2] : row[1]);
            DO(E.set_code_at(p + 2, "88"));
            pronoun = true;
            break;
        }
        if (pronoun) continue;
        long noun = 0;
        for (long q = p + 2; q <= end; q += 2) {
            if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 "), E.mark_at(q) != "Nu"))) break;
            if (WHEN(E.code_at(q) == "01")) noun = q;
            else if (noun > 0) break;
        }
        if (noun == 0) continue;
        bool plain = true;
        for (long q = p + 2; q <= noun; q += 2) {
            Text word;
            DO(word = LCase(E.slot(q)));
            if (word.empty() || InStr("0123456789", Left(word, 1)) > 0 || in_list(word, " kello kuin ")) plain = false;
        }
        if (!plain) continue;
        const bool plural = WHEN(E.mark_at(noun) == "pl");
        for (long q = p + 2; q <= noun; q += 2) {
            build(E, Nominal_Word, q);
            if (in_front) take_form(E, q, plural ? 2 : 1, q == noun ? Text(" edess\xE4") : Text());
            else take_form(E, q, plural ? 4 : 7);
            DO(E.set_code_at(q, "88"));
        }
        if (in_front) DO(E.slot(p).clear());
    }
}

void Pass_20(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A verbal noun before a noun: the genitive noun, then -misen.
        if (WHEN(all(codes_at(E, p, "0101"), Verbal_Noun(E.slot(p))))) {
            build(E, Nominal_Word, p + 2);
            E.Plural_Flag = 0;
            if (WHEN(E.mark_at(p + 2) == "pl")) E.Plural_Flag = 1;
            take_form(E, p + 2, 1 + E.Plural_Flag);
            DO(E.slot(p) = Replace(E.slot(p), "minen", "misen"));
            DO(E.Pending_Suffix = E.slot(p));
            DO(E.slot(p) = E.slot(p + 2));
            DO(E.slot(p + 2) = E.Pending_Suffix);
            DO(E.set_code_at(p, "88"));
            DO(E.set_code_at(p + 2, "88"));
        }
        E.Slot_Tail.clear();
    }
}

// Passes 21 and 22 have no rule: what they would do is done by pass 48 and
// by pass 16.
void Pass_21(Engine&) {}
void Pass_22(Engine&) {}

void Pass_23(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "to have" with a verb: the participle in "een".
        if (!WHEN(codes_at(E, p, "7703"))) continue;
        E.Slot_Tail.clear();
        split_first_blank(E, p + 2);
        build(E, Verb_Word, p + 2);
        DO(E.Case_Form_Table[4] = Left(E.Case_Form_Table[4], Len(E.Case_Form_Table[4]) - 2) + "een");
        take_form_with_tail(E, p + 2, 4);
        DO(E.set_code_at(p, "88"));
        DO(E.set_code_at(p + 2, "88"));
        DO(E.slot(p).clear());
    }
}

namespace {

struct Text_Pair {
    const char* from;
    const char* to;
};

constexpr Text_Pair Possession_As_Perfect[] = {
    {"minulla on", "olen"},           {"sinulla on", "olet"},         {"meill\xE4 on", "olemme"},
    {"heill\xE4 on", "heid\xE4t on"}, {"h\xE4nell\xE4 on", "h\xE4n on"}, {"sill\xE4 on", "sit\xE4 on"},
    // "had" and a participle: the pluperfect ("Olin unohtanut", "He olivat
    // sy\xF6neet").
    {"minulla oli", "olin"},          {"sinulla oli", "olit"},        {"meill\xE4 oli", "olimme"},
    {"teill\xE4 oli", "olitte"},      {"heill\xE4 oli", "he olivat"}, {"h\xE4nell\xE4 oli", "h\xE4n oli"},
    {"sill\xE4 oli", "se oli"},
};

// Slot p, a possessive clause, becomes the perfect auxiliary; the verb at
// `verb` is marked as a participle.
void Perfect_After_Possession(Engine& E, long p, long verb) {
    // (Compared in small letters: a slot that is no possessive clause keeps
    // its capital, "ett\xE4 Tom".)
    DO({
        const Text clause = LCase(E.slot(p));
        for (const Text_Pair& row : Possession_As_Perfect) {
            if (clause == row.from) {
                E.slot(p) = row.to;
                E.set_mark_at(verb, "pp");
                break;
            }
        }
    });
}

}  // namespace

void Pass_24(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        if (WHEN(all(codes_at(E, p, "8803"), Left(E.mark_at(p + 2), 1) == "p"))) Perfect_After_Possession(E, p, p + 2);
    }
}

void Pass_25(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        if (WHEN(all(codes_at(E, p, "880503"), Left(E.mark_at(p + 4), 1) == "p"))) Perfect_After_Possession(E, p, p + 4);
    }
}

// Slot p, a noun that has something, in the adessive ("Tomilla"), or of a
// place or a thing that has it in it, the inessive ("Talossa"); true for the
// inessive. Pending_Suffix holds the ending taken.
bool Possessor_Noun_Form(Engine& E, long p) {
    E.Plural_Flag = 0;
    if (WHEN(E.mark_at(p) == "pl")) E.Plural_Flag = 1;
    bool inside = false;
    DO(inside = Inessive_Possessor_Noun(E.slot(p)));
    build(E, Nominal_Word, p);
    // The harmony of row 4 (the partitive plural); a row that ends in
    // neither vowel, as of a foreign name ("Tom"), leaves it to the
    // vowels of the form ("Tomilla", not "Tomill\xE4").
    DO({
        const Text row = E.Case_Form_Table[4];
        if (last_char(row) == "a" || last_char(row) == "\xE4") {
            E.Pending_Suffix = last_char(row) == "a" ? (inside ? "ssa" : "lla") : (inside ? "ss\xE4" : "ll\xE4");
        } else {
            Text ending = inside ? "ssa" : "lla";
            Front_Vowel_Ending(E.Case_Form_Table[5 + E.Plural_Flag], ending);
            E.Pending_Suffix = ending;
        }
    });
    take_form(E, p, 5 + E.Plural_Flag, E.Pending_Suffix);
    return inside;
}

namespace {

// Adverbs between a noun and "has" that Takes_No_Endings does not know.
constexpr Literal_Words Adverbs_Of_Having = " yleens\xE4 yh\xE4 harvoin tavallisesti luultavasti varmaan kuitenkin ";

}  // namespace

void Pass_26(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // An adverb between the noun and "has" ("Tom always has a plan") goes
        // after the verb ("Tomilla on aina suunnitelma").
        if (p + 6 <= end &&
            WHEN_ALL_WHERE(E.Output_Slots.Has(p + 4), FACT(codes_at(E, p, "010595")), E.slot(p + 1) == " ",
                           E.slot(p + 3) == " ", in_list(E.slot(p + 4), " has have had "),
                           in_list(E.code_at(p + 6), " 01 05 88 "),
                           any(Takes_No_Endings(E.slot(p + 2)), lower_in(E, p + 2, Adverbs_Of_Having)))) {
            DO(std::swap(E.slot(p + 2), E.slot(p + 4)));
            DO(write_codes(E, p + 2, "9505"));
        }
        // A noun that has something: the adessive possessor; a place or a
        // thing has it in it, in the inessive ("Talossa on kolme huonetta").
        if (!WHEN(all(any(codes_at(E, p, "019505"), codes_at(E, p, "019501"), codes_at(E, p, "019588")),
                      in_list(E.slot(p + 2), " has have had "))))
            continue;
        const bool inside = Possessor_Noun_Form(E, p);
        const Text noun_ending = E.Pending_Suffix;
        const long plural = E.Plural_Flag;
        // The adjectives before it take its case ("Vanhassa talossa on",
        // "Pienell\xE4 pojalla on").
        long first = p;
        for (long a = p - 2; a >= 1 && WHEN(all(E.code_at(a) == "05", E.slot(a + 1) == " ", InStr(E.slot(a), " ") == 0)) &&
                             !Takes_No_Endings(E.slot(a));
             a -= 2) {
            build(E, Nominal_Word, a);
            Text ending = inside ? "ssa" : "lla";
            DO(if (last_char(E.Case_Form_Table[4]) == "\xE4") ending = inside ? "ss\xE4" : "ll\xE4");
            take_form(E, a, 5 + plural, ending);
            DO(E.set_code_at(a, "88"));
            first = a;
        }
        E.Pending_Suffix = noun_ending;
        E.Plural_Flag = plural;
        // After a possessive pronoun the noun takes its suffix ("Minun
        // talossani on", "H\xE4nen yst\xE4v\xE4ll\xE4\xE4n on").
        if (first > 2 && WHEN(E.code_at(first - 2) == "98")) {
            Text suffix;
            DO({
                const Text owner = LCase(E.slot(first - 2));
                if (owner == "minun") suffix = "ni";
                else if (owner == "sinun") suffix = "si";
                else if (owner == "meid\xE4n") suffix = "mme";
                else if (owner == "teid\xE4n") suffix = "nne";
                else if (owner == "h\xE4nen" || owner == "heid\xE4n") suffix = last_char(E.Pending_Suffix) + "n";
            });
            if (!suffix.empty()) DO(E.slot(p) += suffix);
        }
        // A demonstrative before it takes the same case ("T\xE4ss\xE4
        // huoneessa on", "T\xE4ll\xE4 miehell\xE4 on").
        if (first > 2) {
            struct Demonstrative_Case {
                const char* word;
                const char* adessive;
                const char* inessive;
            };
            static constexpr Demonstrative_Case Demonstratives[] = {
                {"t\xE4m\xE4", "t\xE4ll\xE4", "t\xE4ss\xE4"}, {"tuo", "tuolla", "tuossa"}, {"se", "sill\xE4", "siin\xE4"},
                {"n\xE4m\xE4", "n\xE4ill\xE4", "n\xE4iss\xE4"}, {"nuo", "noilla", "noissa"},
            };
            DO({
                const Text word = LCase(E.slot(first - 2));
                for (const Demonstrative_Case& row : Demonstratives) {
                    if (word != row.word) continue;
                    const Text form = inside ? row.inessive : row.adessive;
                    E.slot(first - 2) = Left(E.slot(first - 2), 1) == UCase(Left(E.slot(first - 2), 1)) ? UCase(Left(form, 1)) + Mid(form, 2) : form;
                }
            });
        }
        DO(E.set_code_at(p, "88"));
        DO(E.set_code_at(p + 2, "88"));
        E.Pending_Suffix.clear();
        if (WHEN(E.token(E.Source_Count) == "?")) DO(E.slot(p + 2).clear());
    }
}

}  // namespace kv::sentence_pass
