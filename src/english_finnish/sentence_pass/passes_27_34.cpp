// Sentence pass, passes 27 to 34: a pronoun after a verb, genitive phrases
// after of and before a postposition word, absorbed prepositions and
// "kuka", the objects of a verb, and the conditional perfect after a
// possessive clause.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

struct Text_Pair {
    const char* from;
    const char* to;
};

constexpr Text_Pair Pronoun_After_Verb[] = {
    {" i min\xE4 ", "min\xE4"}, {" you sin\xE4 ", "sin\xE4"}, {" us me ", "me"},
    {" h\xE4n him her ", "h\xE4n"}, {" it se ", "se"},
};

// The genitive of slot q, singular or plural by its mark.
void Genitive_By_Mark(Engine& E, long q) {
    build(E, Nominal_Word, q);
    E.Plural_Flag = 0;
    if (WHEN(E.mark_at(q) == "pl")) E.Plural_Flag = 1;
    take_form(E, q, 1 + E.Plural_Flag);
}

// The object of a verb: the genitive singular (the total object, "kirjan");
// in the plural the partitive ("kirjoja"), as the genitive plural is no
// object case; after a progressive the partitive ("kirjett\xE4").
void Object_By_Mark(Engine& E, long q) {
    build(E, Nominal_Word, q);
    E.Plural_Flag = 0;
    if (WHEN(E.mark_at(q) == "pl")) E.Plural_Flag = 1;
    take_form(E, q, Object_Row(E, q, E.Plural_Flag > 0));
}

}  // namespace

// The forms of "olla", after which "se" is the predicate, and the verbs of
// need, whose object is the nominative ("minun t\xE4ytyy tehd\xE4 se").
constexpr Literal_Words Olla_Forms =
    " on oli ovat olivat olen olet olemme olette olin olit olimme olitte ole ollut olleet olla olisi onko oliko ";
constexpr Literal_Words Need_Forms = " t\xE4ytyy t\xE4ytyi pit\xE4\xE4 pit\xE4isi t\xE4ytyisi tarvitsee t\xE4ytyyk\xF6 pit\xE4\xE4k\xF6 ";

// The first word of slot q, lower-cased.
Text First_Word(Engine& E, long q) {
    Text word;
    DO(word = LCase(E.slot(q)));
    const long blank = InStr(word, " ");
    return blank > 0 ? Left(word, blank - 1) : word;
}

// Rule 27a. "it" as the object of a verb that has its subject before it:
// the accusative "sen" ("Voin tehd\xE4 sen", "N\xE4in sen"), the
// partitive "sit\xE4" under a negation and in a progressive ("En ymm\xE4rr\xE4
// sit\xE4", "Luen sit\xE4").
// Not after an opening verb (the imperative "Tee se!" and a question),
// after "olla" or a verb of need, nor where a verb follows the pronoun,
// whose subject it then is ("Luulen se on").
// "this" and "that" take the same cases ("Ymm\xE4rr\xE4n t\xE4m\xE4n", "En
// ymm\xE4rr\xE4 t\xE4t\xE4", "En usko tuota").
void It_Object(Engine& E, long p, long end, long at) {
    struct Object_Forms {
        const char* words;
        const char* english;
        const char* total;
        const char* partial;
    };
    static constexpr Object_Forms Pronouns[] = {
        {" se it ", "it", "sen", "sit\xE4"},
        {" t\xE4m\xE4 ", "this", "t\xE4m\xE4n", "t\xE4t\xE4"},
        {" tuo ", "that", "tuon", "tuota"},
    };
    const Object_Forms* pronoun = nullptr;
    for (const Object_Forms& row : Pronouns)
        if (pronoun == nullptr && WHEN(lower_in(E, at, row.words))) pronoun = &row;
    if (pronoun == nullptr) return;
    // An opening verb is the imperative ("Tee se!") or, in a question, the
    // verb of the subject "se" ("Toimiiko se?"), but for a verb of the
    // first or second person ("Ostitko sen?").
    if (p < 3) {
        Text verb;
        DO(verb = LCase(E.slot(p)));
        const bool person = any(ends_with(verb, "nko"), ends_with(verb, "nk\xF6"), ends_with(verb, "tko"),
                                ends_with(verb, "tk\xF6"), ends_with(verb, "mmeko"), ends_with(verb, "mmek\xF6"),
                                ends_with(verb, "tteko"), ends_with(verb, "ttek\xF6"));
        if (!person || !WHEN(E.token(E.Source_Count) == "?")) return;
    }
    // A verb or a noun after it: the subject of a clause, or the
    // determiner "se" of a noun.
    if (at + 2 <= end && WHEN(all(E.slot(at + 1) == " ", any(in_list(E.code_at(at + 2), " 01 03 78 95 "),
                                                              codes_at(E, at + 2, "0501"),
                                                              in_list(First_Word(E, at + 2), " on oli ei ovat olivat ")))))
        return;
    // An opening imperative gives the objects of its infinitives the
    // nominative too ("Anna minun yritt\xE4\xE4 se"); a negated one the
    // partitive ("\xC4l\xE4 anna sit\xE4").
    const bool question = WHEN(E.token(E.Source_Count) == "?");
    bool prohibition = false;
    DO(prohibition = lower_in(E, 1, " \xE4l\xE4 \xE4lk\xE4\xE4 "));
    const bool subject_first = WHEN(in_list(LCase(E.token(1)), " i you he she we they "));
    if (!question && !prohibition && !subject_first && WHEN(E.code_at(1) == "03")) return;
    // The English "it" that opens the sentence is its subject wherever the
    // rules have put it ("It was found": "Se l\xF6ydettiin").
    long its = 0;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == pronoun->english) ++its;
    if (its == 1 && WHEN(LCase(E.token(1)) == pronoun->english)) return;
    // "olla" as the verb itself; a verb of need anywhere before.
    for (long q = 1; q <= p; q += 2) {
        Text words;
        DO(words = LCase(E.slot(q)) + " ");
        for (long at = 1, blank = InStr(words, " "); blank > 0; at = blank + 1, blank = InStr(at, words, " ")) {
            const Text word = Mid(words, at, blank - at);
            if (in_list(word, Need_Forms) || (q == p && in_list(word, Olla_Forms))) return;
        }
    }
    // (A verb that governs a case of its own has given "se" that case in
    // the verb-government rule.)
    bool partial = false;
    DO(partial = prohibition || Negated_Sentence(E) || Progressive_Sentence(E));
    DO(E.slot(at) = partial ? pronoun->partial : pronoun->total);
    DO(E.set_code_at(at, "88"));
}

void Pass_27(Engine& E) {
    const long end = pass_end(E);

    for (long p = 1; p <= end; p += 2) {
        // A pronoun after a verb: its nominative, and "it" as an object its
        // object case.
        if (WHEN(codes_at(E, p, "0329"))) {
            for (const Text_Pair& row : Pronoun_After_Verb) {
                if (WHEN(InStr(row.from, " " + E.slot(p + 2) + " ") > 0)) DO(E.slot(p + 2) = row.to);
            }
            It_Object(E, p, end, p + 2);
        }
        // (An adverb that the rules moved after the verb has joined the
        // verb's slot and left its own empty: "n\xE4hd\xE4 lopulta", "", "se".)
        if (WHEN(all(codes_at(E, p, "038829"), E.slot(p + 2).empty())) && InStr(E.slot(p), " ") > 0)
            It_Object(E, p, end, p + 4);
        // (So "this" and "that", coded "08" at the end: "N\xE4in jo t\xE4m\xE4n".)
        if (WHEN(all(codes_at(E, p, "0388"), E.slot(p + 2).empty(), in_list(E.code_at(p + 4), " 88 08 "),
                     lower_in(E, p + 4, " t\xE4m\xE4 tuo "))) &&
            InStr(E.slot(p), " ") > 0)
            It_Object(E, p, end, p + 4);
        // (The per-word rules leave "this" and "that" coded "88", or "08" at
        // the end.)
        if (WHEN(all(E.code_at(p) == "03", in_list(E.code_at(p + 2), " 88 08 "), lower_in(E, p + 2, " t\xE4m\xE4 tuo "))))
            It_Object(E, p, end, p + 2);
        E.Slot_Tail.clear();
    }
}

void Pass_28(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A noun, of and nouns: the run of genitives before the head.
        if (!WHEN(codes_at(E, p, "019101"))) continue;
        E.Pending_Suffix.clear();
        long receiving = p;
        if (p - 2 > 0 && WHEN(in_list(E.code_at(p - 2), " 01 05 "))) receiving = p - 2;
        // Pass 29.
        const long inner_end = Len(E.Class_Codes);
        for (long k = p + 4; k <= inner_end; k += 2) {
            build(E, Nominal_Word, k);
            E.Plural_Flag = 0;
            if (WHEN(E.mark_at(k) == "pl")) {
                E.Plural_Flag = 1;
                DO(E.set_mark_at(k, "  "));
            }
            // (An adverb among them keeps its form: "parhaillaan".)
            DO(E.Pending_Suffix += (Takes_No_Endings(E.slot(k)) ? E.slot(k) : form(E, k, 1 + E.Plural_Flag)) + " ");
            absorb(E, k);
            if (WHEN(any(E.slot(k + 1) != " ", E.code_at(k + 2) != "01"))) break;
        }
        DO(E.slot(receiving) = E.Pending_Suffix + E.slot(receiving));
        E.Pending_Suffix.clear();
        absorb(E, p + 2);
    }
}

namespace {

// The personal pronouns after a postposition word, in the forms the look-up
// leaves ("sin\xE4", "h\xE4net", "heit\xE4", English "him"), with the genitive
// that goes before the word and the possessive suffix it takes ("3": the
// third person's vowel and "n", "takanaan"; none for a thing's "sen").
struct Postposition_Person {
    const char* forms;
    const char* genitive;
    const char* suffix;
};
constexpr Postposition_Person Postposition_Persons[] = {
    {" min\xE4 minua minut i ", "", "ni"},
    {" sin\xE4 sinua sinut you ", "", "si"},
    {" h\xE4n h\xE4nt\xE4 h\xE4net h\xE4nen him her she he ", "h\xE4nen ", "3"},
    {" me meit\xE4 meid\xE4t us we ", "", "mme"},
    {" te teit\xE4 teid\xE4t ", "", "nne"},
    {" he heit\xE4 heid\xE4t they them ", "heid\xE4n ", "3"},
    {" se sit\xE4 sen it ", "sen ", ""},
    {" ne niit\xE4 ", "niiden ", ""},
};

// Our rule: a postposition word before a personal pronoun ("behind you",
// "beside me", "behind them"): the word with the pronoun's possessive
// suffix, after the genitive of the third person ("takanasi", "vieress\xE4ni",
// "heid\xE4n takanaan", "sen alla"). A word that ends in "n" drops it before
// a suffix ("j\xE4lkeeni"); one that ends in another consonant is left.
void Postposition_Before_Pronoun(Engine& E, long p) {
    Text word;
    Text pronoun;
    DO({
        word = LCase(E.slot(p));
        pronoun = LCase(E.slot(p + 2));
    });
    if (word.empty() || InStr(word, " ") > 0 || !WHEN(E.slot(p + 1) == " ")) return;
    // (Around a person is where: "ymp\xE4rill\xE4si", "h\xE4nen ymp\xE4rill\xE4\xE4n".)
    if (word == "ymp\xE4ri") word = "ymp\xE4rill\xE4";
    for (const Postposition_Person& row : Postposition_Persons) {
        if (!in_list(pronoun, row.forms)) continue;
        const Text last = last_char(word);
        const bool vowel = InStr("aeiouy\xE4\xF6", last) > 0;
        Text stem = word;
        if (*row.suffix != 0 && !vowel) {
            if (last != "n") return;
            stem = Left(word, Len(word) - 1);
        }
        Text suffix = row.suffix;
        if (suffix == "3") {
            const bool back = word.find_first_of("aou") != Text::npos;
            suffix = vowel ? last + "n" : Text(back ? "nsa" : "ns\xE4");
        }
        DO(E.slot(p) = Text(row.genitive) + stem + suffix);
        DO(E.set_code_at(p, "88"));
        absorb(E, p + 2);
        return;
    }
}

}  // namespace

void Pass_30(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A postposition word and nouns: the genitives, then the word.
        if (WHEN(codes_at(E, p, "6101"))) {
            // Pass 31.
            const long inner_end = E.Output_Index;
            long last = p + 2;
            for (long k = p + 2; k <= inner_end; k += 2) {
                last = k;
                Genitive_By_Mark(E, k);
                DO(E.set_code_at(k, "88"));
                if (WHEN(any(E.code_at(k + 2) != "01", E.slot(k + 1) != " "))) break;
            }
            DO(E.slot(last) += " " + LCase(E.slot(p)) + ",");
            absorb(E, p);
        } else if (WHEN(any(codes_at(E, p, "6129"), codes_at(E, p, "6108")))) {
            Postposition_Before_Pronoun(E, p);
        } else if (WHEN(codes_at(E, p, "6198"))) {
            // Our rule: a postposition word before a possessive and its noun
            // ("behind our house", "next to my bag"): the possessive group
            // whose noun has its suffix, then the word ("meid\xE4n talomme
            // takana", "minun laukkuni vieress\xE4").
            long last = 0;
            for (long k = p + 4; k <= E.Output_Index; k += 2) {
                if (WHEN(any(E.slot(k - 1) != " ", !in_list(E.code_at(k), " 01 05 88 ")))) break;
                last = k;
            }
            if (last > 0 && WHEN(E.code_at(last) == "88")) {
                DO(E.slot(last) += " " + LCase(E.slot(p)) + ",");
                absorb(E, p);
            }
        }
        E.Slot_Tail.clear();
    }
}

void Pass_32(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1. An absorbed preposition stays as written.
        if (WHEN(all(E.code_at(p) == "88", InStr(E.Preposition_Columns, " " + E.slot(p) + " ") > 0)))
            DO(E.set_code_at(p, "90"));
        // Rule 2: "who" before its verb is the relative "joka"; not where it
        // opens the sentence, which is the question ("Who came?" Kuka tuli?),
        // nor after a verb, whose indirect question it opens ("Tied\xE4n kuka
        // tuli").
        if (WHEN(all(codes_at(E, p, "8803"), E.slot(p) == "kuka", p > 1, E.code_at(p > 2 ? p - 2 : 1) != "03")))
            DO(E.slot(p) = "joka");
        // Rule 3.
        if (WHEN(codes_at(E, p, "8861"))) DO(E.set_code_at(p + 2, "88"));
        E.Slot_Tail.clear();
    }
}

void Pass_33(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A verb and its object nouns: the genitive (the total object). The
        // "olla" of English "be" takes none: the noun after it is its
        // predicate ("H\xE4n oli opettaja", "Se voi olla ongelma").
        if (WHEN(all(codes_at(E, p, "0301"), !codes_at(E, p, "030191"))) &&
            !WHEN(all(lower_in(E, p, Olla_Forms), in_list(LCase(E.token(p)), " is are am was were be been "))) &&
            // (Nor a comparison that "kuin" opens: "laulaa kuin lintu".)
            !WHEN(begins_with(LCase(E.slot(p + 2)), "kuin "))) {
            if (WHEN(E.mark_at(p) == "pl")) {
                // "pl" on a verb is the English third person singular: the
                // verb takes that person's form ("n\xE4kee", "haluaa"), as
                // pass 38 gives it, not the bare present stem ("n\xE4ke").
                E.Slot_Tail.clear();
                split_first_blank(E, p);
                take_third_person(E, p);
                DO(E.set_code_at(p, "88"));
            }
            Object_By_Mark(E, p + 2);
            DO(E.set_code_at(p + 2, "88"));
            if (WHEN(E.code_at(p + 4) == "01")) {
                Object_By_Mark(E, p + 4);
                DO(E.set_code_at(p + 4, "88"));
            }
            p += 2;
        }
        E.Slot_Tail.clear();
    }
}

namespace {

struct Conditional_Possession {
    const char* from;
    const char* to;
    long persons;
};

constexpr Conditional_Possession Conditional_Perfect[] = {
    {"minulla olisi", "minun olisin", 1},           {"sinulla olisi", "sinun olisit", 1},
    {"meill\xE4 olisi", "meid\xE4n olisimme", 2},    {"heill\xE4 olisi", "heid\xE4n olisi", 2},
    {"h\xE4nell\xE4 olisi", "h\xE4nen olisi", 1},    {"sill\xE4 olisi", "sen olisi", 1},
};

}  // namespace

void Pass_34(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A conditional possessive clause before a verb: the conditional
        // perfect.
        if (WHEN(all(codes_at(E, p, "8803"), E.mark_at(p + 2) != "  "))) {
            long persons = 0;
            DO({
                for (const Conditional_Possession& row : Conditional_Perfect) {
                    if (E.slot(p) == row.from) {
                        E.slot(p) = row.to;
                        persons = row.persons;
                        break;
                    }
                }
            });
            if (persons > 0) {
                split_first_blank(E, p + 2);
                build(E, Verb_Word, p + 2);
                take_form_with_tail(E, p + 2, 3 + persons);
                DO(E.set_code_at(p, "88"));
                DO(E.set_code_at(p + 2, "88"));
            }
        }
        E.Slot_Tail.clear();
    }
}

}  // namespace kv::sentence_pass
