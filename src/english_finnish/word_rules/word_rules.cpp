// The English-to-Finnish per-word rules: one ordered list of rules, run for
// every word, that reworks the word's slot and its neighbours towards Finnish
// forms and word order. A rule that finishes the word itself ends the stage;
// a word that reaches the end of the list gets its code and mark there, and
// the last word of the sentence hands the sentence to the sentence-level
// pass.
#include "english_finnish/english_finnish.h"
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/finnish_word_forms.h"
#include "english_forms/english_forms.h"
#include "english_finnish/source_analysis/source_analysis.h"
#include "lexicon/lexicon.h"

namespace kv {

using namespace word_rules;

namespace {

bool Is_Vowel(char c) { return Text("aeiouy\xE4\xF6").find(c) != Text::npos; }

// A Finnish word that has no comparison: an adverb ("pian" soon,
// "hitaasti") or a case form ("elossa" alive, "hereill\xE4" awake).
bool No_Comparison(const Text& word) {
    for (const char* ending : {"an", "\xE4n", "sti", "ssa", "ss\xE4", "lla", "ll\xE4"})
        if (ends_with(word, ending)) return true;
    return false;
}

// The genitive stem of a Finnish adjective less its "n" ("halva" of
// "halpa"), on which its comparative and superlative are built; "" for a
// word of several words, an adverb or a case form ("pian", "hitaasti",
// "elossa"), and a word whose genitive the tables do not give.
Text Comparison_Stem(Engine& E, const Text& adjective) {
    if (adjective.empty() || InStr(adjective, " ") > 0 || No_Comparison(adjective)) return Text();
    Text word = adjective;
    Make_Finnish_Case_Forms(E, Nominal_Word, word);
    if (E.Case_Form_Table[1].empty() || E.Case_Form_Cut > Len(word)) return Text();
    const Text genitive = Left(word, Len(word) - E.Case_Form_Cut) + E.Case_Form_Table[1];
    return ends_with(genitive, "n") ? Left(genitive, Len(genitive) - 1) : Text();
}

// The comparative of a Finnish adjective: its genitive stem and "mpi"; a
// two-syllable stem in a or \xE4 after a consonant turns the vowel into e
// ("vanhempi", "kylmempi"; "nopeampi", "isompi", "pienempi", "kauniimpi").
// A word of several words, an adverb, or a word whose genitive the tables
// do not give stays as it is.
void Make_Comparative(Engine& E, Text& adjective) {
    if (adjective == "hyv\xE4" || adjective == "pitk\xE4") {
        adjective = adjective == "hyv\xE4" ? "parempi" : "pidempi";
        return;
    }
    Text stem = Comparison_Stem(E, adjective);
    if (stem.empty()) return;
    const long n = Len(stem);
    long syllables = 0;
    for (long i = 0; i < n; ++i) {
        if (Is_Vowel(stem[static_cast<size_t>(i)]) && (i == 0 || !Is_Vowel(stem[static_cast<size_t>(i - 1)]))) ++syllables;
    }
    const char last = stem[static_cast<size_t>(n - 1)];
    if (n >= 3 && (last == 'a' || last == '\xE4') && !Is_Vowel(stem[static_cast<size_t>(n - 2)]) && syllables == 2)
        stem[static_cast<size_t>(n - 1)] = 'e';
    adjective = stem + "mpi";
}

// The superlative of a Finnish adjective: its genitive stem, its last vowel
// dropped, and "in" ("halvin", "pienin", "t\xE4rkein", "vapain"); a stem in o,
// u, y or \xF6 keeps it ("helpoin", "isoin"), a long ii turns into ei
// ("kaunein"), a stem in "de" of a word in "si" takes s ("uusin"). The
// irregular ones are written out; a word of several words, an adverb, or a
// word whose genitive the tables do not give stays as it is.
void Make_Superlative(Engine& E, Text& adjective) {
    if (adjective == "hyv\xE4" || adjective == "pitk\xE4") {
        adjective = adjective == "hyv\xE4" ? "paras" : "pisin";
        return;
    }
    const Text stem = Comparison_Stem(E, adjective);
    if (Len(stem) < 3) return;
    const long n = Len(stem);
    const char last = stem[static_cast<size_t>(n - 1)];
    const char before = stem[static_cast<size_t>(n - 2)];
    if (!Is_Vowel(last)) return;
    if (last == before) {
        adjective = last == 'i' ? Left(stem, n - 2) + "ein" : Left(stem, n - 1) + "in";
    } else if (all(last == 'e', before == 'd', ends_with(adjective, "si"))) {
        adjective = Left(adjective, Len(adjective) - 1) + "in";
    } else if (last == 'a' || last == '\xE4' || last == 'e') {
        adjective = Left(stem, n - 1) + "in";
    } else if (last != 'i') {
        adjective = stem + "in";
    }
    if (ends_with(adjective, "in")) E.Superlatives_Made += adjective + " ";
}

// The words before "more" or "most" that make it the adjective's
// comparison ("a more expensive car", "the most famous singer").
constexpr std::string_view Comparison_Determiners = " a an the my your his her its our their this that these those ";

// The auxiliaries before which "never" is "not" and "koskaan" ("have never
// seen", "will never forget"), and those whose "not" an "ever" or "even"
// may follow ("did not even call", "have not ever been").
constexpr std::string_view Never_Auxiliaries = " have has had will would can could should must is are was were am ";
constexpr std::string_view Not_Auxiliaries =
    " do does did have has had will would can could should must is are was were am ";

// The adverbs that may stand between "not" and its verb, and the Finnish
// word after the negation verb ("ei edes", "ei koskaan", "ei aina", "en
// oikeastaan", "\xE4l\xE4 vain").
struct Negated_Adverb {
    const char* english;
    const char* finnish;
};
constexpr Negated_Adverb Negated_Adverbs[] = {
    {"ever", "koskaan"},        {"even", "edes"},        {"always", "aina"},       {"really", "oikeastaan"},
    {"just", "vain"},           {"actually", "oikeastaan"}, {"usually", "yleens\xE4"}, {"often", "usein"},
    {"necessarily", "v\xE4ltt\xE4m\xE4tt\xE4"}, {"quite", "aivan"}, {"exactly", "tarkalleen"}, {"fully", "t\xE4ysin"},
    {"completely", "t\xE4ysin"}, {"yet", "viel\xE4"},
};

// The adverbs that may stand between a subject and a negated auxiliary
// ("I really don't", "She still can't", "We just haven't"), and the Finnish
// word after the negation verb: the negative "-kAAn" form where Finnish has
// one ("en todellakaan", "ei viel\xE4k\xE4\xE4n").
constexpr Negated_Adverb Adverbs_Before_Negation[] = {
    {"really", "todellakaan"}, {"just", "vain"}, {"simply", "yksinkertaisesti"},
    {"still", "viel\xE4k\xE4\xE4n"}, {"actually", "oikeastaan"}, {"probably", "luultavasti"},
};
constexpr std::string_view Subjects_Before_Adverb = " i you he she it we they ";

// A word of letters (no sign, number or closing mark).
bool Letter_Word(const Text& t) {
    if (t.empty()) return false;
    const char c = LCase(Left(t, 1))[0];
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0;
}

// A negated verb frame with "never", or with an adverb of Negated_Adverbs
// ("ever", "even", "always", "really", "actually", "yet" ...) after its "not": the adverb between the auxiliary and the verb
// hides the frame from the rules that give the verb its form, and Finnish
// puts it after the negation verb anyway ("En ole koskaan n\xE4hnyt", "H\xE4n
// ei edes soittanut"). At the first word of the sentence, "never" after an
// auxiliary becomes "not", and such an adverb after "not" leaves the
// tokens; the end of the sentence pass puts the Finnish adverb back.
void Take_Negation_Adverb(Engine& E) {
    E.Negation_Adverb.clear();
    for (long i = E.Source_Index; i + 4 <= E.Source_Count; i += 2) {
        if (E.token(i + 1) != " ") continue;
        // (The look-up may have joined the auxiliary to its pronoun, or to
        // its pronoun and "not": "we have", "I do not".)
        const Text joined = LCase(E.token(i));
        const long blank = InStrRev(joined, " ");
        const Text word = Mid(joined, blank + 1);
        Text before;
        if (blank > 0) {
            before = Left(joined, blank - 1);
        } else if (i > 2 && E.token(i - 1) == " ") {
            before = LCase(E.token(i - 2));
        }
        if (InStrRev(before, " ") > 0) before = Mid(before, InStrRev(before, " ") + 1);
        // An adverb before the negated auxiliary, after a subject pronoun or
        // the sentence's first word (a name, a plural noun), leaves the
        // tokens in the same way, so that the frame finds its subject next to
        // its auxiliary ("En todellakaan pid\xE4 siit\xE4", "Tom ei vain
        // v\xE4lit\xE4", "En viel\xE4k\xE4\xE4n osaa uida").
        if (blank == 0 && (in_list(before, Subjects_Before_Adverb) || i == 3) && Letter_Word(E.token(i - 2))) {
            const Text next = LCase(E.token(i + 2));
            bool negated = next == "cannot" || (in_list(next, Not_Auxiliaries) && E.token(i + 3) == " " &&
                                                       i + 6 <= E.Source_Count && LCase(E.token(i + 4)) == "not");
            // (Only the sentence's first negation: the adverb comes back
            // after the first negation verb.)
            for (long k = E.Source_Index; negated && k < i; k += 2)
                if (in_list(LCase(E.token(k)), " not cannot never ")) negated = false;
            // (An adverb after "not" as well leaves the tokens too, and both
            // come back after the negation verb, the one before first:
            // "probably won't even notice" ... luultavasti edes huomaa.)
            const long after = next == "cannot" ? i + 4 : i + 6;
            const char* second = nullptr;
            for (const Negated_Adverb& row : Negated_Adverbs)
                if (negated && after <= E.Source_Count && LCase(E.token(after)) == row.english) second = row.finnish;
            if (second != nullptr && !(after + 2 <= E.Source_Count && E.token(after + 1) == " " &&
                                       Letter_Word(E.token(after + 2))))
                negated = false;
            const char* adverb = nullptr;
            if (negated)
                for (const Negated_Adverb& row : Adverbs_Before_Negation)
                    if (word == row.english) adverb = row.finnish;
            if (adverb != nullptr) {
                for (long k = i; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
                E.token(E.Source_Count - 1).clear();
                E.token(E.Source_Count).clear();
                E.Source_Count -= 2;
                E.Negation_Adverb = adverb;
                if (second != nullptr) {
                    for (long k = after - 3; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
                    E.token(E.Source_Count - 1).clear();
                    E.token(E.Source_Count).clear();
                    E.Source_Count -= 2;
                    E.Negation_Adverb = Text(adverb) + " " + second;
                }
                return;
            }
        }
        // An adverb of Adverbs_Before_Negation between a form of "be" and
        // its "not" leaves the tokens in the same way ("I am
        // still not sure." En viel\xE4k\xE4\xE4n ole varma, "She was really not
        // happy").
        if (blank == 0 && in_list(before, " am is are was were ") &&
            all(E.token(i + 1) == " ", LCase(E.token(i + 2)) == "not", E.token(i + 3) == " ", Letter_Word(E.token(i + 4)))) {
            bool first = true;
            for (long k = E.Source_Index; k < i; k += 2)
                if (in_list(LCase(E.token(k)), " not cannot never ")) first = false;
            const char* adverb = nullptr;
            for (const Negated_Adverb& row : Adverbs_Before_Negation)
                if (first && word == row.english) adverb = row.finnish;
            if (adverb != nullptr) {
                for (long k = i; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
                E.token(E.Source_Count - 1).clear();
                E.token(E.Source_Count).clear();
                E.Source_Count -= 2;
                E.Negation_Adverb = adverb;
                return;
            }
        }
        if (word == "never" && in_list(before, Never_Auxiliaries) && Letter_Word(E.token(i + 2))) {
            E.token(i) = Left(E.token(i), blank) + "not";
            E.Negation_Adverb = "koskaan";
            return;
        }
        if (!(word == "cannot" || (word == "not" && in_list(before, Not_Auxiliaries)))) continue;
        const Text next = LCase(E.token(i + 2));
        const char* adverb = nullptr;
        for (const Negated_Adverb& row : Negated_Adverbs)
            if (next == row.english) adverb = row.finnish;
        if (adverb == nullptr) continue;
        if (E.token(i + 3) != " " || !Letter_Word(E.token(i + 4))) continue;
        for (long k = i + 1; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
        E.token(E.Source_Count - 1).clear();
        E.token(E.Source_Count).clear();
        E.Source_Count -= 2;
        E.Negation_Adverb = adverb;
        return;
    }
}

// "do", "does" or "did", a subject pronoun and "not" in a question after a
// question word ("Why do you not answer?") ask what "Why don't you
// answer?" asks, whose tokens stand "do not you": at the first word of the
// sentence "not" goes before the pronoun, and the rules of the negated
// question find their frame ("Miksi et vastaa?").
void Question_Not_After_Subject(Engine& E) {
    if (E.token(E.Source_Count) != "?") return;
    for (long i = E.Source_Index + 2; i + 6 <= E.Source_Count; i += 2) {
        if (!in_list(LCase(E.token(i)), " do does did ")) continue;
        if (!in_list(LCase(E.token(i + 2)), " you he she it we they i ") || LCase(E.token(i + 4)) != "not") return;
        if (E.token(i + 1) != " " || E.token(i + 3) != " " || E.token(i + 5) != " " || !Letter_Word(E.token(i + 6))) return;
        std::swap(E.token(i + 2), E.token(i + 4));
        return;
    }
}

// "please" inside a polite question ("Would you please open the door?",
// "Could someone please help me?") is no word of the Finnish, whose
// conditional question is polite already ("Avaisitko oven?", "Voisiko joku
// auttaa minua?"): at the first word of the sentence it leaves the tokens.
void Take_Polite_Please(Engine& E) {
    for (long i = E.Source_Index; i + 6 <= E.Source_Count; i += 2) {
        if (!in_list(LCase(E.token(i)), " would could can will ")) continue;
        if (!in_list(LCase(E.token(i + 2)), " you someone somebody anyone anybody he she they we ")) continue;
        if (LCase(E.token(i + 4)) != "please" || E.token(i + 5) != " " || !Letter_Word(E.token(i + 6))) continue;
        for (long k = i + 4; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
        E.token(E.Source_Count - 1).clear();
        E.token(E.Source_Count).clear();
        E.Source_Count -= 2;
        return;
    }
}

// A reply of one word, an interjection or an adjective alone before the
// closing mark, in the everyday Finnish of that reply, not the first sense
// of its entry ("Right!" Selv\xE4!, not "Oikeus!"; "Great!" Mahtavaa!, not
// "Suuri!"; "Please." Ole kiltti, not the verb "miellytt\xE4\xE4"). Made by
// hand from the one-word replies of everyday talk, each Finnish checked
// with voikko.
struct One_Word_Reply {
    const char* english;
    const char* finnish;
};
constexpr One_Word_Reply One_Word_Replies[] = {
    {"right", "Selv\xE4"},         {"fine", "Hyv\xE4 on"},        {"great", "Mahtavaa"},
    {"sure", "Selv\xE4"},          {"cool", "Siisti\xE4"},       {"quiet", "Hiljaa"},
    {"damn", "Hitto"},             {"please", "Ole kiltti"},
    {"strange", "Outoa"},          {"weird", "Outoa"},            {"amazing", "Uskomatonta"},
    {"incredible", "Uskomatonta"}, {"seriously", "Oikeasti"},     {"really", "Oikeasti"},
    {"well", "No"},                {"enough", "Riitt\xE4\xE4"},     {"exactly", "Juuri niin"},
    {"perfect", "T\xE4ydellist\xE4"}, {"farewell", "Hyv\xE4sti"},    {"wonderful", "Ihanaa"},
    {"excellent", "Erinomaista"},  {"awesome", "Mahtavaa"},       {"interesting", "Mielenkiintoista"},
    {"congratulations", "Onneksi olkoon"}, {"nice", "Kiva"},      {"terrific", "Loistavaa"},
    {"impossible", "Mahdotonta"},  {"absolutely", "Ehdottomasti"}, {"definitely", "Ehdottomasti"},
    {"careful", "Varovasti"},
};
void One_Word_Sentence(Engine& E) {
    if (!all(E.Source_Index == 1, E.Source_Count == 2, in_list(Trim(E.token(2)), " . ! ? "))) return;
    const Text w = LCase(E.token(1));
    for (const One_Word_Reply& r : One_Word_Replies) {
        if (w != r.english) continue;
        E.slot(E.Output_Index) = r.finnish;
        E.Word_Class = 8;
        return;
    }
}

// "well" that opens the sentence before a comma is the interjection "no"
// of its entry, not the adverb "hyvin" ("Well, I don't know." No, en
// tied\xE4); "well" after its verb keeps the adverb ("She sings well, and
// ...").
// So "still" that opens the sentence before a comma is the concession
// "silti", with no comma after it, not the time "viel\xE4" ("Still, it was
// fun." Silti se oli hauska).
void Opening_Well(Engine& E) {
    if (!all(E.Source_Index == 1, Left(src(E, 1), 1) == ",")) return;
    const bool well = Lower_Case_Is(src(E, 0), "well");
    if (!any(well, Lower_Case_Is(src(E, 0), "still"))) return;
    if (!Lower_Case_Is(E.slot(E.Output_Index), well ? "hyvin" : "viel\xE4")) return;
    const bool capital = capital_letter(E.slot(E.Output_Index));
    E.slot(E.Output_Index) = well ? (capital ? "No" : "no") : (capital ? "Silti" : "silti");
    // ("silti" takes no comma after it.)
    if (!well) E.token(2) = " ";
    E.Word_Class = 8;
}

// The emphatic "do", "does" or "did" of a statement between its subject (a
// subject pronoun, or a name) and a verb in its base form has no word of
// its own: the verb takes its tense and person ("We did warn them." Varoitimme
// heit\xE4, "He does know it.", "I do love Finland." Rakastan Suomea). At the
// first word of the sentence the tokens lose the do-word, and the verb
// becomes its past ("warned", "ran") or its form in -s. The verb is a word
// whose entry leads with its verb sense, so that "did homework" or "does
// yoga" keep theirs.
Text Past_Of(Engine& E, const Text& verb) {
    const long at = E.Irregular_Verbs.Base_At(verb);
    if (at > 0) {
        const long start = at + Len(verb) + 2;
        const long comma = InStr(start, E.Irregular_Verbs, ",");
        if (comma > start) return Mid(E.Irregular_Verbs, start, comma - start);
    }
    const long n = Len(verb);
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    if (ends_with(verb, "e")) return verb + "d";
    if (n > 2 && verb[n - 1] == 'y' && !vowel(verb[n - 2])) return Left(verb, n - 1) + "ied";
    // (One vowel between consonants in a word of one syllable doubles the
    // last: "stopped", "planned".)
    long groups = 0;
    for (long k = 0; k < n; ++k)
        if (vowel(verb[k]) && (k == 0 || !vowel(verb[k - 1]))) ++groups;
    if (groups == 1 && n >= 3 && !vowel(verb[n - 1]) && vowel(verb[n - 2]) && !vowel(verb[n - 3]) &&
        !in_list(Right(verb, 1), " w x y "))
        return verb + Right(verb, 1) + "ed";
    return verb + "ed";
}
Text Third_Person_Of(const Text& verb) {
    if (verb == "have") return "has";
    const long n = Len(verb);
    if (n > 2 && verb[n - 1] == 'y' && !in_list(Mid(verb, n - 1, 1), " a e i o u ")) return Left(verb, n - 1) + "ies";
    for (const char* e : {"s", "sh", "ch", "x", "z", "o"})
        if (ends_with(verb, e)) return verb + "es";
    return verb + "s";
}
bool Entry_Leads_With_Verb(Engine& E, const Text& word) {
    if (word == "like") return true;
    Text line;
    long p = 0;
    DO({
        Select_Dictionary_Bucket(E, word);
        p = Find_Headword_Line(E, word);
        if (p > 0 && !Bucket_Line_At(E, p, line)) line.clear();
    });
    const long colon = InStr(line, ":");
    return colon > 0 && Mid(line, colon + 1, 1) == "3";
}
constexpr std::string_view Not_Verbs_After_Do =
    " not it this that these those so too well what everything nothing something anything all the a an my your "
    "his her our their its me you him us them some any much more enough one yesterday today now again before "
    "badly good great fine right wrong best better worse that's ";
void Take_Emphatic_Do(Engine& E) {
    if (E.Source_Tokens.Get_Or(E.Source_Count, Text()) == "?") return;
    for (long i = 1; i + 4 <= E.Source_Count; i += 2) {
        const Text do_word = LCase(E.token(i + 2));
        if (!in_list(do_word, " do does did ") || E.token(i + 1) != " " || E.token(i + 3) != " ") continue;
        const Text subject = E.token(i);
        const bool pronoun = in_list(LCase(subject), " i you we they he she it ");
        const bool name = all(capitalised(subject), Letter_Word(subject), any(i == 1, InStr(E.token(i - 1), ",") > 0));
        if (!any(pronoun, name)) continue;
        // (The subject opens its clause: "what I did yesterday" has no
        // emphasis.)
        if (i > 2 && InStr(E.token(i - 1), ",") == 0) {
            const Text before = LCase(E.token(i - 2));
            if (!in_list(before, " and but so because "))
                continue;
        }
        const Text verb = LCase(E.token(i + 4));
        if (!Letter_Word(verb) || verb != E.token(i + 4) || in_list(verb, Not_Verbs_After_Do)) continue;
        if (any(ends_with(verb, "ing"), ends_with(verb, "ed"), !Entry_Leads_With_Verb(E, verb))) continue;
        if (do_word == "did") E.token(i + 4) = Past_Of(E, verb);
        if (do_word == "does") E.token(i + 4) = Third_Person_Of(verb);
        for (long k = i + 2; k + 2 <= E.Source_Count; ++k) E.token(k) = E.token(k + 2);
        E.token(E.Source_Count - 1).clear();
        E.token(E.Source_Count).clear();
        E.Source_Count -= 2;
        return;
    }
}

// The verb after "in order to", which the look-up gave as "jotta" and the
// verb's first infinitive, is the infinitive after "jotta" and the
// conditional of "voida" in the person of the clause's subject, after a
// comma ("I study in order to learn." Opiskelen, jotta voisin oppia; "He
// came in order to help me." ... jotta h\xE4n voisi auttaa minua), so that
// the verb gives its object its own case.
void In_Order_To(Engine& E) {
    if (E.Word_Class != 3 || E.Output_Index < 3) return;
    const Text& verb = E.slot(E.Output_Index);
    if (InStr(verb, " ") > 0 || !any(ends_with(verb, "a"), ends_with(verb, "\xE4"))) return;
    long j = E.Output_Index - 2;
    // (The look-up of the phrase leaves its first word in the slot and the
    // token of its "to".)
    while (j > 1 && (E.slot(j).empty() || E.slot(j) == "to" || E.slot(j) == "in")) j -= 2;
    if (j < 2 || E.slot(j) != "jotta") return;
    // The "in order" of the source, and the subject pronoun of its clause.
    long at = 0;
    for (long i = 1; i + 2 < E.Source_Index; i += 2)
        if (all(Lower_Case_Is(E.token(i), "in"), Lower_Case_Is(E.token(i + 2), "order"))) at = i;
    if (at == 0) return;
    const char* could = "jotta h\xE4n voisi";
    for (long i = 1; i < at; i += 2) {
        const Text w = LCase(E.token(i));
        if (w == "i") could = "jotta voisin";
        else if (w == "you") could = "jotta voisit";
        else if (w == "we") could = "jotta voisimme";
        else if (w == "they") could = "jotta he voisivat";
        else if (in_list(w, " he she ")) could = "jotta h\xE4n voisi";
    }
    DO(E.slot(j) = could);
    DO(if (E.slot(j - 1) == " ") E.slot(j - 1) = ", ");
    for (long q = j + 2; q < E.Output_Index; q += 2) {
        DO(E.slot(q).clear());
        DO(E.set_code_at(q, "88"));
    }
}

// An -ing form right after a noun and its determiner (or after "people",
// "children", "men" or "women") is a relative clause of that noun: the
// tokens become "who" and the verb in the present of the noun's number, and
// the relative clause takes it ("The man wearing a hat is my father." Mies,
// joka k\xE4ytt\xE4\xE4 hattua, on minun is\xE4ni; "People living in cities"
// Ihmiset, jotka asuvat kaupungeissa). Not after a noun of time, whose -ing
// form tells what the time was spent on ("spent the day reading"), nor an
// -ing word whose entry has no verb.
constexpr std::string_view Relative_Determiners = " the a an this that these those my your his her our their ";
constexpr std::string_view Plural_Person_Nouns = " people children men women ";
constexpr std::string_view Nouns_Of_Time_Before_Ing =
    " day days morning evening night afternoon week weekend time hours minutes year years life summer winter "
    "holiday holidays vacation while ";
constexpr std::string_view Ing_Words_Not_Verbs =
    " during morning evening nothing something anything everything thing king ring wedding building meeting "
    "feeling beginning ceiling clothing spring string sibling darling pudding according including ";
Text Verb_Of_Ing(Engine& E, const Text& ing) {
    const Text stem = Left(ing, Len(ing) - 3);
    Text candidates[3];
    long n = 0;
    if (Ing_Stem_Lost_E(ing)) candidates[n++] = stem + "e";
    candidates[n++] = stem;
    const long m = Len(stem);
    if (m > 2 && stem[m - 1] == stem[m - 2]) candidates[n++] = Left(stem, m - 1);
    else if (!Ing_Stem_Lost_E(ing)) candidates[n++] = stem + "e";
    for (long k = 0; k < n; ++k) {
        Text line;
        DO({
            Select_Dictionary_Bucket(E, candidates[k]);
            const long p = Find_Headword_Line(E, candidates[k]);
            if (p > 0 && !Bucket_Line_At(E, p, line)) line.clear();
        });
        if (InStr(line, ":3") > 0) return candidates[k];
    }
    return Text();
}
// The class digit of the first sense of the English word's entry, or of
// its singular ("dogs" dog, "cities" city); "" where neither has one.
Text First_Class_Of(Engine& E, const Text& word) {
    Text keys[3] = {word, Text(), Text()};
    if (ends_with(word, "ies")) keys[1] = Left(word, Len(word) - 3) + "y";
    else if (ends_with(word, "s") && !ends_with(word, "ss")) keys[1] = Left(word, Len(word) - 1);
    if (ends_with(word, "es")) keys[2] = Left(word, Len(word) - 2);
    for (const Text& key : keys) {
        if (Len(key) < 2) continue;
        Text line;
        DO({
            Select_Dictionary_Bucket(E, key);
            const long p = Find_Headword_Line(E, key);
            if (p > 0 && !Bucket_Line_At(E, p, line)) line.clear();
        });
        const long colon = InStr(line, ":");
        if (colon > 0) return Mid(line, colon + 1, 1);
    }
    return Text();
}
void Take_Reduced_Relative(Engine& E) {
    if (!E.Source_Tokens.Has(E.Source_Count + 2)) return;
    for (long k = 3; k + 2 <= E.Source_Count; k += 2) {
        const Text ing = E.token(k);
        if (Len(ing) < 6 || !ends_with(ing, "ing") || ing != LCase(ing) || in_list(ing, Ing_Words_Not_Verbs)) continue;
        if (E.token(k - 1) != " " || E.token(k + 1) != " ") continue;
        const Text noun = LCase(E.token(k - 2));
        if (!Letter_Word(noun) || in_list(noun, Nouns_Of_Time_Before_Ing) || ends_with(noun, "ing")) continue;
        const bool plural_person = in_list(noun, Plural_Person_Nouns);
        const bool after_determiner =
            k >= 5 && E.token(k - 3) == " " && in_list(LCase(E.token(k - 4)), Relative_Determiners) &&
            !in_list(noun, " one ones other others same ");
        if (!any(plural_person, after_determiner)) continue;
        // (Not after "there is" and its noun, which the rules of "there is"
        // read as the noun and its verb: "There is a man waiting outside."
        // Mies odottaa ulkona.)
        const long group = after_determiner ? k - 4 : k - 2;
        if (group >= 5 && in_list(LCase(E.token(group - 2)), " is are was were 's ") &&
            Lower_Case_Is(E.token(group - 4), "there"))
            continue;
        // (A noun: the first sense of its entry; "a little warning", "a
        // popular gathering place" have an adjective there.)
        if (!plural_person && First_Class_Of(E, noun) != "1") continue;
        // (Not the progressive of a question: "Where are Tom and his family
        // living?")
        bool be_before = false;
        for (long q = 1; q < k; q += 2)
            if (in_list(LCase(E.token(q)), " is are was were am ")) be_before = true;
        if (all(be_before, E.token(E.Source_Count) == "?")) continue;
        const Text verb = Verb_Of_Ing(E, ing);
        if (verb.empty()) continue;
        const bool plural = plural_person || (ends_with(noun, "s") && !ends_with(noun, "ss"));
        for (long q = E.Source_Count; q >= k; --q) E.token(q + 2) = E.token(q);
        E.Source_Count += 2;
        E.token(k) = "who";
        E.token(k + 1) = " ";
        E.token(k + 2) = plural ? verb : Third_Person_Of(verb);
        return;
    }
}

// "have" a meal is to eat it ("We are having dinner" Sy\xF6mme
// p\xE4iv\xE4llist\xE4, "He had breakfast" H\xE4n s\xF6i aamiaisen), not to own
// it: at the first word of the sentence a form of "have" before a meal,
// with an article or possessive between or none, becomes the same form of
// "eat" for the words after it.
constexpr std::string_view Meal_Words = " breakfast lunch dinner supper brunch meal snack ";
constexpr std::string_view Meal_Determiners = " a an some our my his her their your the ";
struct Have_Eat {
    const char* have;
    const char* eat;
};
constexpr Have_Eat Have_Eat_Forms[] = {
    {"have", "eat"}, {"has", "eats"}, {"had", "ate"}, {"having", "eating"},
};

// (The look-up may have joined a pronoun and its "have" into one slot,
// "minulla on": the slot goes back to the pronoun, and the look-up goes on
// from the "eat".)
struct Pronoun_Subject {
    const char* english;
    const char* finnish;
};
constexpr Pronoun_Subject Pronoun_Subjects[] = {
    {"i", "Min\xE4"}, {"you", "Sin\xE4"}, {"he", "H\xE4n"}, {"she", "H\xE4n"},
    {"it", "Se"},     {"we", "Me"},        {"they", "They"},
};

void Have_A_Meal(Engine& E) {
    const long first = E.Source_Index == 3 ? 3 : E.Source_Index + 2;
    for (long i = first; i + 2 <= E.Source_Count; i += 2) {
        if (E.token(i + 1) != " ") continue;
        const Text have = LCase(E.token(i));
        const char* eat = nullptr;
        for (const Have_Eat& row : Have_Eat_Forms)
            if (have == row.have) eat = row.eat;
        if (eat == nullptr) continue;
        long meal = i + 2;
        if (in_list(LCase(E.token(meal)), Meal_Determiners) && E.token(meal + 1) == " ") meal += 2;
        if (!in_list(LCase(E.token(meal)), Meal_Words) && E.token(meal + 1) == " ") meal += 2;  // "a big lunch"
        if (!in_list(LCase(E.token(meal)), Meal_Words)) continue;
        if (i == E.Source_Index) {
            const Text pronoun = LCase(E.token(1));
            const char* finnish = nullptr;
            for (const Pronoun_Subject& row : Pronoun_Subjects)
                if (pronoun == row.english) finnish = row.finnish;
            if (finnish == nullptr || E.token(2) != " ") return;
            E.slot(E.Output_Index) = finnish;
            E.Word_Class = 29;
            E.Source_Index = 1;
        }
        E.token(i) = eat;
        return;
    }
}

// The words before which "while" is the noun of time ("a while", "for a
// while", "after a while", "quite a while", "all the while").
constexpr std::string_view While_Noun_Before = " a the for after quite little short long good whole worth this that ";

// "while" that opens a clause with its subject ("while I was out", "while
// the iron is hot") is the conjunction "kun", not the noun "hetki"; before
// an -ing word it stays for the rules of that word.
void While_Conjunction(Engine& E) {
    if (E.Current_Word != "while") return;
    const Text before = LCase(E.Source_Tokens.Read_Or_Empty(E.Source_Index - 2));
    const Text after = LCase(E.Source_Tokens.Read_Or_Empty(E.Source_Index + 2));
    if (in_list(before, While_Noun_Before) || after.empty() || ends_with(after, "ing")) return;
    if (!Letter_Word(after)) return;
    const Text& written = E.Source_Tokens.Read_Or_Empty(E.Source_Index);
    E.slot(E.Output_Index) = capitalised(written) ? "Kun" : "kun";
    E.Word_Class = 8;
}

// The words between a form of "be" and a predicate, and between a subject
// and "be".
constexpr std::string_view Degree_Before_Right = " always not never so quite absolutely completely totally also probably ";
constexpr std::string_view Auxiliaries_Before_Be = " has have had will would must may might can could should not ";
// Subjects that are persons: the pronouns and nouns of people (a name is
// one by its capital).
constexpr std::string_view Person_Subjects =
    " i you he she we they who everyone everybody mother father mom mum dad parent parents teacher doctor boss "
    "friend brother sister wife husband son daughter uncle aunt grandmother grandfather man woman boy girl kid "
    "child children people guy lady ";
// Capitalised words that are no name.
constexpr std::string_view Not_Person_Subjects = " it this that there here what which the a an my your his her ";
// "well" after a determiner or a possessive is the noun, a well of water
// ("It fell into the well." Se putosi kaivoon, "Our well is deep." Meid\xE4n kaivomme
// on syv\xE4), not the adverb "hyvin"; elsewhere the adverb stays.
constexpr std::string_view Determiners_Before_Well = " a an the this that my your his her our their its old deep ";
void Well_After_Determiner(Engine& E) {
    if (!Lower_Case_Is(src(E, 0), "well")) return;
    if (!all(E.Source_Index > 2, src(E, -1) == " ", cur(E) == "hyvin", in_list(LCase(src(E, -2)), Determiners_Before_Well)))
        return;
    DO(E.slot(E.Output_Index) = "kaivo");
    E.Word_Class = 1;
}

// "right" before a word of place or time is its degree, "aivan" ("The car
// is right behind the house." Auto on aivan talon takana, "right next to
// the bank"), not
// being right; "right now", "right away" and "right back" are phrases.
constexpr std::string_view Places_After_Right =
    " behind beside next under above below inside outside outside in at on near there here after before ";
void Right_Of_Degree(Engine& E) {
    if (!Lower_Case_Is(src(E, 0), "right")) return;
    // (The look-up's phrase of a person who "is right" holds the form of
    // "be" too: "olin oikeassa".)
    const Text& slot = cur(E);
    const long blank = InStrRev(slot, " ");
    const Text last = Mid(slot, blank + 1);
    if (!all(E.Source_Index > 2, src(E, 1) == " ", in_list(LCase(src(E, 2)), Places_After_Right),
             in_list(last, " oikeassa oikea oikein ")))
        return;
    DO(E.slot(E.Output_Index) = Left(slot, blank) + "aivan");
    if (blank == 0) E.Word_Class = 8;
}

// The current word closes its clause, or "and" follows it.
bool Clause_Ends_At_Word(const Engine& E) {
    const Text& after = src(E, 1);
    return E.Source_Index >= E.Source_Count || (after != " " && !after.empty()) || Lower_Case_Is(src(E, 2), "and");
}

// "left" or "right" after the command "look", or after "and" and the other
// direction, is a direction ("Look right." Katso oikealle, "Look left and
// right." Katso vasemmalle ja oikealle, "turn right and left"), not the
// adjective or the noun.
void Direction_After_And(Engine& E) {
    if (!any(Lower_Case_Is(src(E, 0), "left"), Lower_Case_Is(src(E, 0), "right"))) return;
    const Text word = LCase(src(E, 0));
    if (!all(E.Source_Index > 2, src(E, -1) == " ", E.Output_Index > 2)) return;
    const bool after_look = all(Lower_Case_Is(src(E, -2), "look"), Clause_Ends_At_Word(E), E.Source_Index == 3);
    if (!after_look) {
        if (!all(E.Source_Index > 4, Lower_Case_Is(src(E, -2), "and"), src(E, -3) == " ", E.Output_Index > 4)) return;
        const Text before = LCase(sl(E, E.Output_Index - 4));
        if (!any(ends_with(before, "vasemmalle"), ends_with(before, "oikealle"))) return;
    }
    DO(E.slot(E.Output_Index) = word == "left" ? "vasemmalle" : "oikealle");
    E.Word_Class = 8;
}

// Verbs of direction, after which "right" is the side ("turn right").
constexpr std::string_view Direction_Verbs =
    " turn turns turned turning go goes went going look looks looked looking move moves moved keep keeps kept "
    "stay stays stayed bear steer ";

// "right" that closes its clause (or stands before "about"): after a form of
// "be" whose subject is a person (a subject pronoun, a name, a noun of a
// person) it is being right, "oikeassa" ("Tom is right." Tom on oikeassa,
// "My mother was right about him."); right after a verb, or after a verb and
// its pronoun object, it is the manner, "oikein" ("You guessed right."
// Arvasit oikein, "Do it right." Tee se oikein); after a verb of direction
// it is the side the rows give ("Turn right." oikealle).
void Right_Of_Person_Or_Manner(Engine& E) {
    const long i = E.Source_Index;
    // (A phrase that ends in "right" keeps its own: "you are right" olet
    // oikeassa, "all right" selv\xE4.)
    if (!all(Lower_Case_Is(src(E, 0), "right"), i > 2, E.Output_Index > 2, src(E, -1) == " ",
             InStr(cur(E), " ") == 0, !Lower_Case_Is(src(E, -2), "all")))
        return;
    const Text& after = src(E, 1);
    const bool closes = all(after != " ", !after.empty()) || i >= E.Source_Count ||
                        all(after == " ", Lower_Case_Is(src(E, 2), "about"));
    if (!closes) return;
    long j = i - 2;
    while (j > 2 && in_list(LCase(E.token(j)), Degree_Before_Right) && E.token(j - 1) == " ") j -= 2;
    // (In a question opened by "be" the subject stands between: "Is she
    // right?" Onko h\xE4n oikeassa?, "Was Tom right about it?")
    // ("it", "this" or "that" there asks whether a thing is so, "oikein":
    // "Is this right?" Onko t\xE4m\xE4 oikein?)
    if (all(j == 3, in_list(LCase(E.token(1)), " is are was were am "), last_token(E) == "?")) {
        const Text& subject = E.Source_Tokens.Read_Or_Empty(3);
        if (in_list(LCase(subject), Person_Subjects) ||
            all(capital_letter(subject), !in_list(LCase(subject), Not_Person_Subjects))) {
            DO(E.slot(E.Output_Index) = "oikeassa");
            E.Word_Class = 8;
        } else if (in_list(LCase(subject), " it this that ")) {
            DO(E.slot(E.Output_Index) = "oikein");
            E.Word_Class = 8;
        }
        return;
    }
    if (in_list(LCase(E.token(j)), " is are was were am be been ")) {
        long k = j - 2;
        while (k > 1 && in_list(LCase(E.token(k)), Auxiliaries_Before_Be)) k -= 2;
        const Text& subject = E.Source_Tokens.Read_Or_Empty(k);
        if (k < 1 || E.token(k + 1) != " ") return;
        const bool person = in_list(LCase(subject), Person_Subjects) ||
                            all(capital_letter(subject), !in_list(LCase(subject), Not_Person_Subjects));
        if (!person) return;
        DO(E.slot(E.Output_Index) = "oikeassa");
        E.Word_Class = 8;
        return;
    }
    const Text before = LCase(src(E, -2));
    const bool after_verb = E.code_at(E.Output_Index - 2) == "03" && !in_list(before, Direction_Verbs);
    const bool after_object = in_list(before, " it this that them ") && E.Output_Index > 4 &&
                              E.code_at(E.Output_Index - 4) == "03" && !in_list(LCase(src(E, -4)), Direction_Verbs);
    if (!any(after_verb, after_object) || in_list(before, " is are was were am be been ")) return;
    DO(E.slot(E.Output_Index) = "oikein");
    E.Word_Class = 8;
}

// The words that give "any" and its pronouns their polarity reading
// ("kukaan", "mit\xE4\xE4n"): a negation, a condition, a comparison, "too"
// before an infinitive ("too tired to say anything").
constexpr std::string_view Polarity_Words =
    " not never no nobody nothing none without hardly if whether than unless before ever every too n't ";

// "anyone", "anybody" and "anything" in a statement with no negation, no
// condition and no comparison are the free choice, "kuka tahansa" and "mik\xE4
// tahansa" ("Anyone can do it." Kuka tahansa voi tehd\xE4 sen, "Anything is
// possible."; "I can do anything." Voin tehd\xE4 mit\xE4 tahansa), not the
// "kukaan" and "mit\xE4\xE4n" of a negation or a question. As the subject only
// where they open their clause, as the object only "anything" right after
// its verb.
void Free_Choice_Any(Engine& E) {
    const Text& written = src(E, 0);
    if (written.size() < 6 || (written[0] != 'a' && written[0] != 'A')) return;
    const Text word = LCase(written);
    if (!in_list(word, " anyone anybody anything ") || InStr(cur(E), " ") > 0) return;
    if (last_token(E) == "?") return;
    for (long k = 1; k <= E.Source_Count; k += 2) {
        const Text t = LCase(E.Source_Tokens.Read_Or_Empty(k));
        if (in_list(t, Polarity_Words) || ends_with(t, "n't")) return;
    }
    // (The negation may stand in a slot already, its tokens read on: "I
    // don't want anything." En halua mit\xE4\xE4n.)
    for (long q = 1; q < E.Output_Index; ++q) {
        const Text slot = LCase(sl(E, q));
        const long blank = InStr(slot, " ");
        const Text first = blank > 0 ? Left(slot, blank - 1) : slot;
        if (in_list(first, " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 jos kuin ")) return;
    }
    const bool opens = E.Source_Index == 1 || InStr(src(E, -1), ",") > 0;
    if (opens) {
        const bool capital = capital_letter(src(E, 0));
        DO(E.slot(E.Output_Index) = Text(word == "anything" ? (capital ? "Mik\xE4" : "mik\xE4") : (capital ? "Kuka" : "kuka")) +
                                    " tahansa");
        return;
    }
    if (all(word == "anything", E.Output_Index > 2, E.code_at(E.Output_Index - 2) == "03"))
        DO(E.slot(E.Output_Index) = "mit\xE4 tahansa");
}

}  // namespace

void English_Finnish_Word_Rules(Engine& E) {
    if (E.Output_Index == 1) DO(Take_Negation_Adverb(E));
    if (E.Output_Index == 1) DO(Take_Polite_Please(E));
    if (E.Output_Index == 1) DO(Question_Not_After_Subject(E));
    if (E.Output_Index == 1) DO(Have_A_Meal(E));
    if (E.Output_Index == 1) DO(Opening_Well(E));
    if (E.Output_Index == 1) DO(One_Word_Sentence(E));
    if (E.Output_Index == 1) DO(Take_Emphatic_Do(E));
    if (E.Output_Index == 1) DO(Take_Reduced_Relative(E));
    DO(While_Conjunction(E));
    DO(In_Order_To(E));
    // A verb whose sense depends on what follows it ("save money", "start the car").
    DO(Choose_Sense_By_What_Follows(E));
    DO(Right_Of_Person_Or_Manner(E));
    DO(Right_Of_Degree(E));
    DO(Direction_After_And(E));
    DO(Well_After_Determiner(E));
    DO(Free_Choice_Any(E));
    // An adjective found from an English comparative or superlative takes
    // the Finnish one.
    // "more" and "most" before an adjective are its comparative and
    // superlative ("more expensive" kalliimpi, "the most famous" kuuluisin):
    // "most" after a determiner only, "more" after one or before no other
    // word ("needs more difficult words" is a quantity, enemm\xE4n).
    if (all(E.Comparative_Flag == 0, E.Word_Class == 5, E.Output_Index > 2)) {
        const bool more = Lower_Case_Is(src(E, -2), "more");
        const bool most = Lower_Case_Is(src(E, -2), "most");
        const Text& finnish = sl(E, E.Output_Index - 2);
        if (all(any(more, most), any(finnish == "enemm\xE4n", finnish == "eniten"))) {
            const bool determined = in_list(LCase(src(E, -4)), Comparison_Determiners);
            const bool alone = !Letter_Word(src(E, 2)) || in_list(LCase(src(E, 2)), " than and or to for in at of on with ");
            Text made = cur(E);
            if (all(more, any(determined, alone))) Make_Comparative(E, made);
            if (all(most, determined)) Make_Superlative(E, made);
            if (made != cur(E)) {
                DO(E.slot(E.Output_Index - 2) = "");
                Join_Previous_Slot(E, "");
                DO(E.slot(E.Output_Index) = made);
            }
        }
    }
    if (E.Comparative_Flag > 0) {
        if (all(E.Word_Class == 5, E.Comparative_Flag == 1)) DO(Make_Comparative(E, E.slot(E.Output_Index)));
        if (all(E.Word_Class == 5, E.Comparative_Flag == 2)) DO(Make_Superlative(E, E.slot(E.Output_Index)));
        E.Comparative_Flag = 0;
    }
    if (Word_Rule_List(E) == Flow::Finished) {
        // A modal that ends its sentence ("if I can", "as soon as you can")
        // finishes with the code "av"; its sentence still gets the pass,
        // which would otherwise leave every word of it uninflected.
        if (prev_codes(E) == "av" && Last_Word_Of_Sentence(E)) English_Finnish_Sentence_Rules(E);
        return;
    }
    // The hand-over.
    if (Last_Word_Of_Sentence(E)) English_Finnish_Sentence_Rules(E);
}

namespace word_rules {

Flow Word_Rule_List(Engine& E) {
    // Rules 1 to 70.
    if (Entry_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Phrase_And_Verb_Form_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Nominal_Form_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Name_And_Genitive_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Mark_And_Quantity_Rules(E) == Flow::Finished) return Flow::Finished;
    // Rules B1 to B80.
    if (Word_Fix_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Verb_Context_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Agent_And_Join_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Progressive_Rules(E) == Flow::Finished) return Flow::Finished;
    if (Late_Mark_Rules(E) == Flow::Finished) return Flow::Finished;
    Finish_Word(E);
    return Flow::Go_On;
}

void Finish_Word(Engine& E) {
    const long O = E.Output_Index;
    // The code stands at the slot's position: codes that an earlier step left
    // beyond the slot give way to it.
    if (O >= 1 && Len(E.Class_Codes) > O - 1) E.Class_Codes.resize(static_cast<size_t>(O - 1));
    // The code.
    E.Class_Codes += two_digit(E.Word_Class);
    // The mark: each test that holds overwrites the one before.
    const Text slot = cur(E);
    const bool plural = E.Plural_Flag > 0;
    const bool genitive = gflag(E, O) > 0;
    if (plural) Set_Mark(E, O, "pl");
    if (E.Verb_Form_Code == 1) Set_Mark(E, O, "pt");
    if (E.Verb_Form_Code == 2) Set_Mark(E, O, "pp");
    if (E.Verb_Form_Code == 3) Set_Mark(E, O, "pp");
    if (E.Ing_Form_Flag > 0) Set_Mark(E, O, "ct");
    if (plural) Set_Mark(E, O, "pl");
    if (genitive) Set_Mark(E, O, "g1");
    if (genitive && plural) Set_Mark(E, O, "g2");
    if (Val(slot) > 0) Set_Mark(E, O, "Nu");
    // A numeral that opens the sentence ("Three") is one too.
    if (E.Word_Class == 5 && Is_Number_Word_Slot(E, E.Current_Word_As_Written)) Set_Mark(E, O, "Nu");
}

bool Last_Word_Of_Sentence(const Engine& E) {
    if (E.Source_Index + 1 >= E.Source_Count) return true;
    // The tokens after this word that the driver passes through without the
    // rule stage (blank words) leave this word the last one that reaches it.
    for (long i = E.Source_Index + 2; i <= E.Source_Count; i += 2) {
        const Text t = E.Source_Tokens.Get_Or(i, Text());
        if (!is_blank(t) && InStr(t, "\\") == 0) return false;
    }
    return true;
}

}  // namespace word_rules

}  // namespace kv
