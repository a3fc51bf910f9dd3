// Sentence pass, rules of noun groups and clause structure: quantity words
// with the partitive, the opening "there is" with its place phrase first.
#include <cctype>
#include <iterator>
#include <vector>

#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/word_rules/word_rules.h"

namespace kv::sentence_pass {

namespace {

// The English prepositions of place that begin the place phrase of "there is".
constexpr std::string_view Existential_Place_Prepositions =
    " in on at under behind near inside outside above below between beside by ";
// Finnish adverbs of place and time that stand first as the place phrase does
// ("T\xE4\xE4ll\xE4 on", "Eilen oli").
constexpr Literal_Words Existential_Adverbs =
    " t\xE4\xE4ll\xE4 siell\xE4 tuolla t\xE4ss\xE4 siin\xE4 kotona ulkona sis\xE4ll\xE4 eilen t\xE4n\xE4\xE4n huomenna ";

bool Local_Case_Word(const Text& word) {
    const Text w = LCase(word);
    if (InStr(w, " ") > 0 || Len(w) < 5) return false;
    for (std::string_view e : {"ssa", "ss\xE4", "lla", "ll\xE4", "sta", "st\xE4", "lta", "lt\xE4"})
        if (ends_with(w, e)) return true;
    return false;
}

// The form of "be" after an opening "There" of the source sentence ("" when
// none); the look-up of the phrase "there is" writes over its token.
Text Existential_Be(Engine& E) {
    Text sentence;
    DO(sentence = LCase(Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()))));
    if (LCase(E.token(1)) != "there") return Text();
    // "There's" is "there is" (the split gives its "'s" as "has" or "is").
    // ("There's Tom." points at him: "Siell\xE4 on Tom".)
    if (Left(sentence, 8) == "there's " && in_list(LCase(E.token(3)), " has is ")) {
        Text written;
        DO(written = Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())));
        const Text next = Mid(written, 9, 1);
        return next != LCase(next) ? Text() : Text("is");
    }
    if (Left(sentence, 6) != "there ") return Text();
    Text be = Mid(sentence, 7);
    const long blank = InStr(be, " ");
    if (blank > 0) be = Left(be, blank - 1);
    // (The negated "be" written short is "be" and "not": "There isn't any
    // time" as "There is not any time".)
    if (in_list(be, " isn't aren't wasn't weren't isn\x92t aren\x92t wasn\x92t weren\x92t ")) be = Left(be, Len(be) - 3);
    return in_list(be, " is are was were ") ? be : Text();
}

// An English plural noun that the lexicon gives in the Finnish plural
// ("people" ihmiset, "papers" paperit), its slot unmarked: its last word
// becomes the singular that the forms are built from (ihminen, paperi).
void Singular_For_Plural_Forms(Engine& E, long q) {
    if (!WHEN(all(E.code_at(q) == "01", E.mark_at(q) != "pl"))) return;
    DO({
        Text& s = E.slot(q);
        const long n = Len(s);
        const long word = InStrRev(s, " ") + 1;
        if (n - word + 1 > 4 && ends_with(s, "set")) s = Left(s, n - 3) + "nen";
        else if (n - word + 1 > 3 && ends_with(s, "t") && InStr("aeiouy\xE4\xF6", Mid(s, n - 1, 1)) > 0)
            s = Left(s, n - 1);
    });
}

}  // namespace

namespace {

// The Finnish words that open a clause in which "there is" may stand.
constexpr Literal_Words Existential_Clause_Openers = " ett\xE4 jos kun koska vaikka mutta ja etten ettei ";

// Rule 70b. "there is", "there are", "there was" or "there were" right after
// a word that opens a clause ("if there was", "but there's"): no "siell\xE4",
// the verb in the singular, and under a negation what there is not in the
// partitive ("jos ei ollut aurinkoa", "mutta on yksi ehto").
void Clause_Existential(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " siell\xE4 "), E.slot(p - 1) == " ", E.slot(p + 1) == " ",
                      lower_in(E, p - 2, Existential_Clause_Openers))))
            continue;
        const bool present = WHEN(lower_in(E, p + 2, " on ovat has is "));
        if (!present && !WHEN(lower_in(E, p + 2, " oli olivat was were "))) continue;
        absorb(E, p);
        // "no" after it: "ei ole", "ei ollut" ("there is no" "ei ole").
        const bool negated = WHEN(all(E.code_at(p + 4) == "78", lower_in(E, p + 4, " ei "), E.slot(p + 3) == " "));
        if (negated) absorb(E, p + 4);
        DO(E.slot(p + 2) = negated ? (present ? "ei ole" : "ei ollut") : (present ? "on" : "oli"));
        DO(E.set_code_at(p + 2, "xx"));
        if (!negated) return;
        // What there is not: its noun group in the partitive.
        for (long q = p + 6; q <= end && WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 "))); q += 2) {
            const bool plural = WHEN(E.mark_at(q) == "pl");
            if (plural) Singular_For_Plural_Forms(E, q);
            build(E, Nominal_Word, q);
            take_form(E, q, plural ? 4 : 7);
            DO(E.set_code_at(q, "88"));
            DO(E.set_mark_at(q, "  "));
        }
        return;
    }
}

}  // namespace

void Existential_There_Rule(Engine& E) {
    Text be;
    DO(be = Existential_Be(E));
    // "Is there", "Are there", "Was there", "Were there" in a question.
    bool question = false;
    if (be.empty() && WHEN(all(LCase(E.token(3)) == "there", in_list(LCase(E.token(1)), " is are was were "),
                               E.token(E.Source_Count) == "?", lower_in(E, 3, " siell\xE4 ")))) {
        DO(be = LCase(E.token(1)));
        question = true;
    }
    if (be.empty()) {
        // "there is" inside the sentence: "on" ("Vasemmalla on nappi").
        Text sentence;
        DO(sentence = " " + LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())) + " ");
        if (InStr(sentence, " there") == 0) return;
        Clause_Existential(E);
        if (InStr(sentence, " there is ") == 0 && InStr(sentence, " there are ") == 0) return;
        const long end = pass_end(E);
        for (long q = 3; q <= end; q += 2)
            if (WHEN(all(E.code_at(q) == "88", LCase(E.slot(q)) == "on olemassa"))) DO(E.slot(q) = "on");
        return;
    }
    const bool past = be == "was" || be == "were";
    const bool plural = be == "are" || be == "were";
    long verb = 0;
    if (question) {
        absorb(E, 3);
        verb = 1;
        E.Existential_Front = 3;
    } else if (WHEN(LCase(E.slot(1)) == "on olemassa")) {
        verb = 1;
    } else if (WHEN(all(LCase(E.slot(1)) == "siell\xE4", in_list(LCase(E.slot(3)), " on ovat oli olivat has is ")))) {
        absorb(E, 1);
        verb = 3;
    }
    if (verb == 0) return;
    const long end = pass_end(E);
    long first = question ? 5 : verb + 2;
    bool negated = false;
    bool joined = false;
    // "there is no": the negation verb with "ole" or "ollut".
    if (WHEN(all(E.code_at(first) == "78", LCase(E.slot(first)) == "ei"))) {
        negated = true;
        absorb(E, first);
        first += 2;
    } else if (WHEN(Left(LCase(E.slot(first)), 3) == "ei ")) {
        // "no" joined to its noun ("ei ongelmaa"), "nobody", "nothing".
        negated = true;
        joined = true;
        DO({
            Text rest = Mid(E.slot(first), 4);
            if (LCase(rest) == "kukaan") rest = "ket\xE4\xE4n";
            else if (LCase(rest) == "mik\xE4\xE4n") rest = "mit\xE4\xE4n";
            E.slot(first) = rest;
        });
    }
    // "anybody" and "anything" of a question are partial, as the subject
    // is ("Onko t\xE4\xE4ll\xE4 ket\xE4\xE4n?", "Oliko huoneessa ket\xE4\xE4n muuta?").
    if (question && WHEN(all(E.code_at(first) == "88", lower_in(E, first, " kukaan mik\xE4\xE4n "))))
        DO(E.slot(first) = LCase(E.slot(first)) == "kukaan" ? "ket\xE4\xE4n" : "mit\xE4\xE4n");
    if (question) DO(E.slot(verb) = past ? "Oliko" : "Onko");
    else DO(E.slot(verb) = negated ? (past ? "ei ollut" : "ei ole") : (past ? "oli" : "on"));
    // (Not "88": an absorbed "on" would be taken for the preposition.)
    DO(E.set_code_at(verb, "xx"));
    // The subject: nouns, modifiers, numerals and quantity words, with "of"
    // and "and" between them.
    long q = first;
    while (q <= end && WHEN(all(any(in_list(E.code_at(q), " 01 05 91 "), E.mark_at(q) == "Nu",
                                    all(E.code_at(q) == "88", lower_in(E, q, " monet useat harvat jotkut mit\xE4\xE4n ket\xE4\xE4n "))),
                                !lower_in(E, q, Existential_Adverbs),
                                // (an adverb in a local case; a noun such as "kissa" only looks like one)
                                !all(E.code_at(q) == "05", Local_Case_Word(E.slot(q))))))
        q += 2;
    long last = q - 2;
    // (A negated noun group that the look-up joined into one slot stands
    // alone.)
    if (last < first && joined) {
        q += 2;
        last = first - 2;
    }
    // The place phrase right after it begins at a preposition of place, a
    // postposition or an adverb of place or time.
    if (q <= end && WHEN(any(all(E.code_at(q) == "90", in_list(LCase(E.slot(q)), Existential_Place_Prepositions)),
                             E.code_at(q) == "61", in_list(LCase(E.slot(q)), Existential_Adverbs),
                             all(in_list(E.code_at(q), " 05 08 "), Local_Case_Word(E.slot(q))))))
        E.Existential_Place = q;
    // A numeral or a quantity word takes its own group (viisi tuolia, monta
    // ihmist\xE4), and so does a group with "of" ("thousands of books").
    for (long k = first; k <= last; k += 2)
        if (WHEN(any(E.mark_at(k) == "Nu", E.code_at(k) == "91",
                     all(E.code_at(k) == "88", lower_in(E, k, " monet useat harvat ")))))
            return;
    bool mass = false;
    for (long k = first; k <= last; k += 2)
        if (WHEN(E.code_at(k) == "01")) DO(mass = mass || Mass_Noun_Slot(E, k));
    // A question asks for the partial subject ("Onko t\xE4\xE4ll\xE4 pankkia?").
    const long row = plural ? 4 : ((negated || mass || question) ? 7 : 0);
    for (long k = first; k <= last; k += 2) {
        // "any" of a question: the partitive says it alone ("Onko kysymyksi\xE4?").
        // (Alone, or before "muu", it is the pronoun: "Oliko laatikossa mit\xE4\xE4n?".)
        if (WHEN(all(question, E.code_at(k) == "88", lower_in(E, k, " mit\xE4\xE4n ket\xE4\xE4n yht\xE4\xE4n "), k < last,
                     in_list(E.code_at(k + 2), " 01 05 "), !lower_in(E, k + 2, " muu "))))
            DO(E.slot(k).clear());
        // "some" before a plural: "joitakin syit\xE4"; before a mass noun the
        // partitive says it alone ("P\xF6yd\xE4ll\xE4 on leip\xE4\xE4").
        if (WHEN(all(E.code_at(k) == "88", lower_in(E, k, " jotkut ")))) DO(E.slot(k) = plural ? "joitakin" : "");
        if (!WHEN(in_list(E.code_at(k), " 01 05 "))) continue;
        if (row > 0) {
            if (plural) Singular_For_Plural_Forms(E, k);
            build(E, Nominal_Word, k);
            take_form(E, k, row);
        }
        DO(E.set_code_at(k, "88"));
        DO(E.set_mark_at(k, "  "));
    }
}

void Existential_Place_First(Engine& E) {
    const long place = E.Existential_Place;
    if (place < 3) return;
    long last = E.Output_Index;
    if (last % 2 == 0) --last;
    if (place > last) return;
    // The phrase (its words and the separators between them), the separator
    // before it, then the words before it with theirs.
    // In a question the verb stays first.
    const long front = E.Existential_Front;
    if (place <= front) return;
    std::vector<Text> items;
    for (long q = 1; q < front; ++q) items.push_back(E.slot(q));
    for (long q = place; q <= last; ++q) items.push_back(E.slot(q));
    items.push_back(E.slot(place - 1));
    for (long q = front; q <= place - 2; ++q) items.push_back(E.slot(q));
    // The phrase loses the comma that a postposition left after it.
    for (long i = front - 1 + last - place; i >= front - 1; i -= 2) {
        Text& w = items[static_cast<size_t>(i)];
        if (Trim(w).empty()) continue;
        if (ends_with(w, ",")) w = Left(w, Len(w) - 1);
        break;
    }
    bool first_word = true;
    for (long q = 1; q <= last; ++q) {
        Text w = items[static_cast<size_t>(q - 1)];
        if (q % 2 == 1 && !Trim(w).empty()) {
            if (first_word) w = UCase(Left(w, 1)) + Mid(w, 2);
            else if (in_list(Left(w, InStr(w + " ", " ") - 1), " On Oli Ei ")) w = LCase(Left(w, 1)) + Mid(w, 2);
            first_word = false;
        }
        DO(E.slot(q) = w);
    }
}

void Quantity_Word_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "many", "several", "a few" and "few" before a plural noun group
        // (an adjective between or none): "monta" with the partitive
        // singular, "useita", "muutamia" and "v\xE4h\xE4n" with the partitive
        // plural. After a preposition the group takes its case instead.
        if (!WHEN(E.code_at(p) == "88")) continue;
        Text word;
        DO(word = LCase(E.slot(p)));
        if (!in_list(word, " monet useat harvat ")) continue;
        long noun = 0;
        if (WHEN(E.code_at(p + 2) == "01")) noun = p + 2;
        else if (WHEN(codes_at(E, p + 2, "0501"))) noun = p + 4;
        if (noun == 0) continue;
        if (p > 2 && WHEN(in_list(E.code_at(p - 2), " 90 91 "))) {
            // After a preposition "several" is a plural modifier of its
            // noun, and both take the preposition's case ("useissa
            // kaupoissa"). ("moni" is left: the tables give it the plural
            // stem "monei".)
            if (word != "useat") continue;
            DO(E.slot(p) = "usea");
            DO(E.set_code_at(p, "05"));
            DO(E.set_mark_at(p, "pl"));
            if (!WHEN(E.mark_at(noun) == "pl")) {
                Singular_For_Plural_Forms(E, noun);
                DO(E.set_mark_at(noun, "pl"));
            }
            continue;
        }
        // A subject group before a verb in the plural keeps its plural
        // ("Monet lapset eiv\xE4t ole koskaan olleet ulkomailla").
        Text verb;
        DO(verb = LCase(E.slot(noun + 2)));
        if (InStr(verb, " ") > 0) verb = Left(verb, InStr(verb, " ") - 1);
        if (word == "monet" && WHEN(E.slot(noun + 1) == " ") && in_list(verb, " eiv\xE4t ovat olivat ")) continue;
        Text quantity;
        long row = 4;
        if (word == "monet") {
            quantity = "monta";
            row = 7;
        } else if (word == "useat") {
            quantity = "useita";
        } else {
            // The article before "few" is gone from the slots; the source has it.
            bool a_few = false;
            for (long i = 3; i <= E.Source_Count; i += 2)
                if (WHEN(all(LCase(E.token(i)) == "few", LCase(E.token(i - 2)) == "a"))) a_few = true;
            quantity = a_few ? "muutamia" : "v\xE4h\xE4n";
            // "few" as the subject that opens its clause, before its verb:
            // "harva" with the nominative singular and the verb of one
            // ("Harva ihminen tiet\xE4\xE4 t\xE4m\xE4n").
            if (!a_few && (p == 1 || WHEN(lower_in(E, p - 2, " ett\xE4 kun jos mutta ja koska vaikka "))) &&
                WHEN(all(E.code_at(noun + 2) == "03", E.slot(noun + 1) == " "))) {
                quantity = "harva";
                row = 0;
            }
        }
        DO(E.slot(p) = (Left(E.slot(p), 1) == UCase(Left(E.slot(p), 1)) ? UCase(Left(quantity, 1)) + Mid(quantity, 2) : quantity));
        for (long q = p + 2; q <= noun; q += 2) {
            Singular_For_Plural_Forms(E, q);
            if (row != 0) {
                build(E, Nominal_Word, q);
                take_form(E, q, row);
            }
            DO(E.set_mark_at(q, "  "));
            DO(E.set_code_at(q, "88"));
        }
        // As a subject the group takes the verb of one ("monta ihmist\xE4 asuu").
        if (WHEN(all(E.code_at(noun + 2) == "03", E.mark_at(noun + 2) == "  "))) DO(E.set_mark_at(noun + 2, "pl"));
    }
}

namespace {

// Nouns of measure and of containers that "of" joins to what they hold.
constexpr Literal_Words Measure_Nouns =
    " lasi kuppi muki pullo t\xF6lkki purkki kannu kulho lautanen lusikallinen kourallinen pala palanen viipale"
    " siivu pussi laukku laatikko paketti rasia kori \xE4mp\xE4ri kattila kilo gramma litra desilitri metri pari annos"
    " pino kasa nippu ";

}  // namespace

void Measure_Of_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A measure, "of" and what is measured: the measure takes the case
        // of its place in the clause, what it holds the partitive after it
        // ("lasin vett\xE4", "kilo omenoita"), "of" no word.
        if (!WHEN(all(codes_at(E, p, "019101"), lower_in(E, p, Measure_Nouns)))) continue;
        // What is measured keeps its number: a noun that the dictionary
        // gives in the plural ("sakset", "ihmiset") takes the partitive of
        // that plural ("pari saksia"), which its own forms give.
        const bool plural = WHEN(E.mark_at(p + 4) == "pl");
        build(E, Nominal_Word, p + 4);
        take_form(E, p + 4, plural ? 4 : 7);
        DO(E.set_code_at(p + 4, "88"));
        DO(E.set_mark_at(p + 4, "  "));
        absorb(E, p + 2);
    }
}

namespace {

// Verbs after which "that" after their object opens what is said ("He told
// the teacher that ..."), not a relative clause.
constexpr std::string_view Verbs_Of_Saying =
    " kertoa sanoa tiet\xE4\xE4 ilmoittaa luvata muistuttaa vakuuttaa kirjoittaa vastata kysy\xE4 opettaa n\xE4ytt\xE4\xE4 ";

// Nouns whose "that" opens what they hold ("the fact that he came"), not a
// relative clause.
constexpr Literal_Words Content_Clause_Nouns =
    " tosiasia fakta ajatus idea uutinen uutiset toivo mahdollisuus tunne usko pelko v\xE4ite huhu tieto merkki"
    " todiste lupaus ehdotus vaikutelma ";

}  // namespace

bool Negated_Perfect_Clause(const Text& words);

void Relative_Clause_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        // "that", "which" or "who" right after a noun and before the subject
        // or the verb of a clause is the relative pronoun, set off by commas.
        if (!WHEN(all(E.code_at(p) == "88", lower_in(E, p, " ett\xE4 joka kuka miss\xE4 "), E.code_at(p - 2) == "01"))) continue;
        const bool where = WHEN(lower_in(E, p, " miss\xE4 "));
        if (WHEN(all(lower_in(E, p, " ett\xE4 "), lower_in(E, p - 2, Content_Clause_Nouns)))) continue;
        bool said = false;
        for (long q = p - 4; q >= 1 && q >= p - 8 && !said; q -= 2)
            if (WHEN(in_list(LCase(E.slot(q)), Verbs_Of_Saying))) said = true;
        if (said) continue;
        // A subject, or a negation verb of the first or second person, which
        // holds its subject ("jota emme n\xE4hneet").
        // (Or the look-up's possessive clause of a pronoun and "have", which
        // holds its subject, perhaps after "koskaan" or "ei koskaan": "jonka olen
        // n\xE4hnyt", "jonka olen koskaan n\xE4hnyt", "jota en ole koskaan tavannut".)
        Text adverb;
        DO(adverb = LCase(E.slot(p + 2)));
        const long held = (adverb == "koskaan" || adverb == "ei koskaan") && WHEN(E.slot(p + 3) == " ") ? p + 4 : p + 2;
        bool negated_perfect = false;
        DO(negated_perfect = Negated_Perfect_Clause(LCase(E.slot(p + 2))));
        const bool perfect_follows = negated_perfect || WHEN(all(E.code_at(held) == "95", InStr(E.slot(held), " ") > 0));
        // (After "where", a verb phrase of the look-up, which may hold its
        // subject, is the clause's verb: "jossa synnyin", "jossa Tom syntyi".)
        long where_phrase = 0;
        if (where && p + 2 <= end && WHEN(E.code_at(p + 2) == "08")) where_phrase = p + 2;
        else if (where && p + 4 <= end && WHEN(all(in_list(E.code_at(p + 2), " 01 02 29 "), E.slot(p + 3) == " ", E.code_at(p + 4) == "08")))
            where_phrase = p + 4;
        const bool subject_follows = where_phrase > 0 || perfect_follows ||
                                     WHEN(any(in_list(E.code_at(p + 2), " 29 01 98 "),
                                              all(E.code_at(p + 2) == "78", lower_in(E, p + 2, " en et emme ette "))));
        if (!subject_follows && !WHEN(in_list(E.code_at(p + 2), " 03 78 "))) continue;
        // The clause's verb, and the verb of the main clause after it.
        // (After a possessive clause, its participle; without one the clause
        // is possession: "jonka minulla on".)
        long verb = where_phrase;
        if (verb == 0 && perfect_follows && !WHEN(E.code_at(held + 2) == "03")) verb = held;
        for (long q = perfect_follows ? held + 2 : p + 2; q <= end && verb == 0; q += 2)
            if (WHEN(in_list(E.code_at(q), " 03 95 "))) verb = q;
        if (verb == 0) continue;
        long main = 0;
        for (long q = verb + 2; q <= end && main == 0; q += 2)
            if (WHEN(any(E.code_at(q) == "95", all(E.code_at(q) == "03", in_list(E.mark_at(q), " pl pt "))))) main = q;
        // (A noun that the lexicon gives in the plural has no mark: "ihmiset".)
        const bool plural = WHEN(any(E.mark_at(p - 2) == "pl", all(ends_with(E.slot(p - 2), "t"), Len(E.slot(p - 2)) > 4)));
        bool negated = negated_perfect;
        for (long q = p + 2; q <= verb; q += 2)
            if (WHEN(any(E.code_at(q) == "78", lower_in(E, q, " ei "), LCase(E.slot(q)) == "ei koskaan"))) negated = true;
        Text relative = plural ? "jotka" : "joka";
        if (where) {
            if (!subject_follows) continue;
            relative = plural ? "joissa" : "jossa";
        } else if (subject_follows) {
            long governed = 0;
            DO(governed = Governed_Object_Case(E.slot(verb)));
            if (governed == 2) relative = plural ? "joista" : "josta";
            else if (negated || governed == 1) relative = plural ? "joita" : "jota";
            else relative = plural ? "jotka" : "jonka";
        }
        DO(E.slot(p) = relative);
        DO(E.slot(p - 1) = ", ");
        // "jotka" as the subject of a present verb: the third person plural
        // ("jotka asuvat").
        if (plural && !subject_follows && verb == p + 2 && WHEN(all(E.code_at(verb) == "03", E.mark_at(verb) == "  "))) {
            build(E, Verb_Word, verb);
            DO({
                const Text stem = form(E, verb, 1);
                if (!E.Case_Form_Table[1].empty()) {
                    Text ending = "vat";
                    Front_Vowel_Ending(stem, ending);
                    E.slot(verb) = stem + ending;
                    E.set_code_at(verb, "88");
                }
            });
        }
        // A plural subject that the clause follows is in the nominative
        // plural ("Kirjat, jotka luin, olivat hyvi\xE4").
        if (plural && p == 3 && main > 0) {
            build(E, Nominal_Word, 1);
            take_form(E, 1, 3);
            DO(E.set_code_at(1, "88"));
            DO(E.set_mark_at(1, "  "));
        }
        if (main > 0) {
            DO(E.slot(main - 1) = ", ");
            // A verb whose past is its present ("read", "put") takes the
            // tense of the main clause.
            if (WHEN(all(E.mark_at(verb) == "  ", E.code_at(verb) == "03",
                         any(E.mark_at(main) == "pt", lower_in(E, main, " oli olivat was were ")))))
                DO(E.set_mark_at(verb, "pt"));
        }
    }
}

namespace {

// Nouns of time and place that are "pime\xE4" when dark; other things are
// "tumma" (colours, hair, clothes, the areas of a picture).
constexpr Literal_Words Unlit_Nouns =
    " y\xF6 ilta aamu p\xE4iv\xE4 talvi syksy huone talo katu tie mets\xE4 nurkka k\xE4yt\xE4v\xE4 kellari paikka taivas ";

}  // namespace

void Attributive_Dark_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "dark" before a noun: of a time or a place "pime\xE4", of a thing
        // "tumma" ("tummat alueet", "tummat silm\xE4t"); the comparative too.
        if (!WHEN(all(E.code_at(p) == "05", E.code_at(p + 2) == "01", E.slot(p + 1) == " "))) continue;
        const Text word = LCase(E.slot(p));
        if (word != "pime\xE4" && word != "pime\xE4mpi") continue;
        if (WHEN(lower_in(E, p + 2, Unlit_Nouns))) continue;
        const Text dark = word == "pime\xE4" ? "tumma" : "tummempi";
        DO(E.slot(p) = Left(E.slot(p), 1) == "P" ? UCase(Left(dark, 1)) + Mid(dark, 2) : dark);
    }
}

void How_Many_Question_Rule(Engine& E) {
    // "How many" (or "how much") and a noun, do, does or did, the subject and
    // the verb: the noun in the partitive singular, the do-word no word
    // ("Montako kirjaa luit?", "Paljonko vett\xE4 joit?"); with "have" the
    // subject is the possessor ("Montako lasta sinulla on?").
    if (!WHEN(all(E.token(E.Source_Count) == "?", lower_in(E, 1, " montako paljonko "), E.code_at(3) == "01"))) return;
    Text do_word;
    for (long i = 5; i <= 7 && do_word.empty(); i += 2)
        if (WHEN(in_list(LCase(E.token(i)), " do does did "))) DO(do_word = LCase(E.token(i)));
    if (do_word.empty() || !WHEN(lower_in(E, 5, " tehd\xE4 tekee teki did "))) return;
    Singular_For_Plural_Forms(E, 3);
    build(E, Nominal_Word, 3);
    take_form(E, 3, 7);
    DO(E.set_code_at(3, "88"));
    DO(E.set_mark_at(3, "  "));
    absorb(E, 5);
    struct Possessor {
        const char* pronoun;
        const char* adessive;
    };
    static constexpr Possessor Possessors[] = {
        {"min\xE4", "minulla"}, {"sin\xE4", "sinulla"}, {"h\xE4n", "h\xE4nell\xE4"}, {"se", "sill\xE4"},
        {"me", "meill\xE4"},    {"te", "teill\xE4"},    {"he", "heill\xE4"},
    };
    if (WHEN(all(E.code_at(7) == "29", E.code_at(9) == "03", E.slot(9) == "olla"))) {
        for (const Possessor& row : Possessors)
            if (WHEN(LCase(E.slot(7)) == row.pronoun)) DO(E.slot(7) = row.adessive);
        DO(E.slot(9) = do_word == "did" ? "oli" : "on");
        DO(E.set_code_at(7, "88"));
        DO(E.set_code_at(9, "xx"));
    } else if (WHEN(all(E.code_at(7) == "95", ends_with(LCase(E.slot(7)), " on")))) {
        // "you have" is one slot already ("sinulla on").
        if (do_word == "did") DO(E.slot(7) = Left(E.slot(7), Len(E.slot(7)) - 2) + "oli");
        DO(E.set_code_at(7, "xx"));
    } else if (do_word == "did") {
        DO(E.set_mark_at(9, "pt"));
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

struct Possessor_Form {
    const char* word;     // the subject pronoun or the negation verb of its person
    const char* adessive;
};

// A subject pronoun as the possessor of "have" ("h\xE4n" h\xE4nell\xE4).
constexpr Possessor_Form Pronoun_Possessors[] = {
    {"min\xE4", "minulla"}, {"sin\xE4", "sinulla"}, {"h\xE4n", "h\xE4nell\xE4"}, {"se", "sill\xE4"},
    {"me", "meill\xE4"},    {"te", "teill\xE4"},    {"he", "heill\xE4"},
    // The English pronouns that the look-up leaves as they are.
    {"i", "minulla"}, {"you", "sinulla"}, {"she", "h\xE4nell\xE4"}, {"it", "sill\xE4"},
    {"we", "meill\xE4"}, {"they", "heill\xE4"},
};

// A negation verb that holds its pronoun ("I do not" en): the possessor of
// its person.
constexpr Possessor_Form Negation_Possessors[] = {
    {"en", "minulla"}, {"et", "sinulla"}, {"emme", "meill\xE4"}, {"ette", "teill\xE4"},
};

// The adessive of slot q's pronoun or person negation, in the capital of the
// slot; empty when it is neither.
Text Possessor_Of(Engine& E, long q, const Possessor_Form* rows, size_t count) {
    Text out;
    DO({
        const Text word = LCase(E.slot(q));
        for (size_t i = 0; i < count; ++i) {
            if (word != rows[i].word) continue;
            out = rows[i].adessive;
            if (Left(E.slot(q), 1) != Left(word, 1)) out = UCase(Left(out, 1)) + Mid(out, 2);
        }
    });
    return out;
}

Text Pronoun_Possessor(Engine& E, long q) {
    return Possessor_Of(E, q, Pronoun_Possessors, std::size(Pronoun_Possessors));
}

// The words of the source include a form of "have" (the look-up may have
// joined it to its pronoun or its negation).
bool Source_Has_Have(Engine& E) {
    return Source_Word_In(E, " have has had ");
}

// What the possessor has, from slot q on (its modifiers and its noun): "any"
// before it is no word, and the group takes the partitive, singular or
// plural (rows 7 and 4), where `partitive` asks for it ("Minulla ei ole
// autoa", "Onko sinulla leip\xE4\xE4?", "Onko heill\xE4 lapsia?").
void Possessed_Group(Engine& E, long q, bool partitive) {
    const long end = pass_end(E);
    if (q <= end && WHEN(all(lower_in(E, q, " mit\xE4\xE4n yht\xE4\xE4n "), E.code_at(q + 2) == "01" || E.code_at(q + 2) == "05"))) {
        DO(E.slot(q).clear());
        DO(E.set_code_at(q, "88"));
        q += 2;
        partitive = true;
    }
    long noun = 0;
    for (long r = q; r <= end; r += 2) {
        if (!WHEN(all(E.slot(r - 1) == " ", in_list(E.code_at(r), " 01 05 ")))) break;
        if (WHEN(E.mark_at(r) == "Nu")) return;  // a numeral group has its own rule
        if (WHEN(E.code_at(r) == "01")) noun = r;
    }
    if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) return;
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    if (!partitive && !plural) return;
    for (long r = q; r <= noun; r += 2) {
        build(E, Nominal_Word, r);
        take_form(E, r, plural ? 4 : 7);
        DO(E.set_code_at(r, "88"));
        DO(E.set_mark_at(r, "  "));
    }
}

Text Connegative_Form(Engine& E, long verb, bool past, bool plural);
bool Put_Connegative(Engine& E, long verb, bool past, bool plural);

Text Capital_Like(Engine& E, long like, const Text& word);

// The indefinite pronouns that the look-up gives for "everybody",
// "everyone", "somebody", "someone", "nobody" and "no one", and the owner
// each is in the adessive: "Kaikilla on", "Jollakulla on", "Kenell\xE4k\xE4\xE4n
// ei ole" (with the partitive of what no one has).
struct Indefinite_Owner {
    const char* pronoun;
    const char* owner;
    bool negated;
};
constexpr Indefinite_Owner Indefinite_Owners[] = {
    {"jokainen", "kaikilla", false},
    {"joku", "jollakulla", false},
    {"ei kukaan", "kenell\xE4k\xE4\xE4n", true},
};

const Indefinite_Owner* Indefinite_Owner_Of(Engine& E, long q) {
    Text pronoun;
    DO(pronoun = LCase(E.slot(q)));
    for (const Indefinite_Owner& row : Indefinite_Owners)
        if (pronoun == row.pronoun) return &row;
    return nullptr;
}

// Rule 72b. An indefinite pronoun that has something: the owner in the
// adessive, "on" or "oli" (under "nobody", "ei ole" or "ei ollut"), and
// what it has ("Kaikilla on puhelin", "Kenell\xE4k\xE4\xE4n ei ole autoa");
// in a question with "does" or "did", "onko" or "oliko" first ("Onko
// kaikilla lippu?"). Not before a participle, where "have" is the perfect.
bool Indefinite_Possession(Engine& E) {
    const long end = pass_end(E);
    const bool question = WHEN(E.token(E.Source_Count) == "?");
    if (question && end >= 7 &&
        WHEN(all(lower_in(E, 1, " tehd\xE4 tekee teki "), E.code_at(1) == "88", E.slot(2) == " ", E.slot(4) == " ",
                 E.code_at(5) == "03", lower_in(E, 5, " olla "), E.slot(6) == " ", in_list(E.code_at(7), " 01 05 98 ")))) {
        const Indefinite_Owner* row = Indefinite_Owner_Of(E, 3);
        if (row == nullptr || row->negated) return false;
        const bool past = WHEN(lower_in(E, 1, " teki "));
        DO(E.slot(1) = past ? "Oliko" : "Onko");
        DO(E.slot(3) = row->owner);
        absorb(E, 5);
        DO(write_codes(E, 1, "8888"));
        Possessed_Group(E, 7, false);
        return true;
    }
    // (The "on" or "oli" of the look-up may be a "was": the source has a
    // form of "have".)
    if (!Source_Has_Have(E)) return false;
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "88", E.slot(p + 1) == " ", E.code_at(p + 2) == "95",
                      lower_in(E, p + 2, " has had on oli "), E.slot(p + 3) == " ",
                      any(in_list(E.code_at(p + 4), " 01 05 98 "), lower_in(E, p + 4, " mit\xE4\xE4n yht\xE4\xE4n ")),
                      any(p == 1, E.slot(p - 1) != " "))))
            continue;
        const Indefinite_Owner* row = Indefinite_Owner_Of(E, p);
        if (row == nullptr) continue;
        const bool past = WHEN(lower_in(E, p + 2, " had oli "));
        DO(E.slot(p) = Capital_Like(E, p, row->owner));
        DO(E.slot(p + 2) = row->negated ? (past ? "ei ollut" : "ei ole") : (past ? "oli" : "on"));
        DO(E.set_code_at(p + 2, "88"));
        Possessed_Group(E, p + 4, row->negated);
        return true;
    }
    return false;
}

// The Finnish words after which a subordinate clause begins with its subject
// ("ett\xE4 Tomilla oli sisko", "kun h\xE4nell\xE4 oli aikaa"); not "jos", whose
// "had" is the conditional ("Jos sinulla olisi").
constexpr Literal_Words Had_Owner_Clause_Openers = " ett\xE4 kun koska vaikka kunnes ";

// The owner before "had" opens its clause: the sentence, a separator that is
// not a blank (a comma), or a subordinating word before it.
bool Had_Owner_Opens_Clause(Engine& E, long p) {
    if (p == 1 || WHEN(E.slot(p - 1) != " ")) return true;
    return p > 2 && WHEN(lower_in(E, p - 2, Had_Owner_Clause_Openers));
}

// A noun of one word right after a subordinating word, which an earlier rule
// marked as the clause's subject ("ett\xE4 kaveri oli ase"), also after the
// "ett\xE4" that a rule put between the clauses where English has none ("I
// didn't know Tom had a sister": "ett\xE4 Tomilla oli sisko").
bool Subordinate_Noun_Owner(Engine& E, long p) {
    return p > 2 && WHEN(all(E.code_at(p) == "88", InStr(E.slot(p), " ") == 0,
                             any(all(E.slot(p - 1) == " ", lower_in(E, p - 2, Had_Owner_Clause_Openers)),
                                 ends_with(E.slot(p - 1), " ett\xE4 "))));
}

// The words before a noun that has nothing, and their forms: a
// demonstrative in the adessive or inessive of its noun, a possessive as the
// suffix of the noun (after "h\xE4nen" and "heid\xE4n", "-": the vowel of the
// noun's ending and "n", the pronoun kept).
struct Negated_Owner_Word {
    const char* word;
    const char* adessive;
    const char* inessive;
    const char* suffix;
};
constexpr Negated_Owner_Word Negated_Owner_Words[] = {
    {"t\xE4m\xE4", "t\xE4ll\xE4", "t\xE4ss\xE4", ""}, {"tuo", "tuolla", "tuossa", ""}, {"se", "sill\xE4", "siin\xE4", ""},
    {"minun", "", "", "ni"}, {"sinun", "", "", "si"}, {"meid\xE4n", "", "", "mme"}, {"teid\xE4n", "", "", "nne"},
    {"h\xE4nen", "", "", "-"}, {"heid\xE4n", "", "", "-"},
};

// The row of the word in slot q, null for another word.
const Negated_Owner_Word* Negated_Owner_Word_At(Engine& E, long q) {
    Text word;
    DO(word = LCase(E.slot(q)));
    for (const Negated_Owner_Word& row : Negated_Owner_Words)
        if (word == row.word) return &row;
    return nullptr;
}

// The noun in slot q + 2 after the word of `row` in slot q takes the
// adessive or inessive of a possessor, and the word its form: the
// demonstrative in the noun's case, the possessive as its suffix ("T\xE4ss\xE4
// takissa", "Autossani", "H\xE4nen talossaan").
void Owner_Group_Form(Engine& E, long q, const Negated_Owner_Word& row) {
    const bool inside = Possessor_Noun_Form(E, q + 2);
    const Text ending = E.Pending_Suffix;
    E.Pending_Suffix.clear();
    const bool capital = WHEN(E.slot(q) != LCase(E.slot(q)));
    Text opening;
    if (*row.suffix == 0) {
        opening = inside ? row.inessive : row.adessive;
    } else {
        const Text suffix = *row.suffix == '-' ? last_char(ending) + "n" : Text(row.suffix);
        DO(E.slot(q + 2) += suffix);
        if (*row.suffix == '-') opening = row.word;
    }
    DO(E.slot(q) = capital && !opening.empty() ? UCase(Left(opening, 1)) + Mid(opening, 2) : opening);
    if (opening.empty() && capital) DO(E.slot(q + 2) = UCase(Left(E.slot(q + 2), 1)) + Mid(E.slot(q + 2), 2));
    if (opening.empty()) DO(E.slot(q + 1).clear());
    DO(write_codes(E, q, "8888"));
}

// Rule 72c. "has no", "have no", "had no" after a subject pronoun or a noun
// of one word: the owner in the adessive, "ei ole" or "ei ollut", and the
// partitive of what the owner lacks ("Tomilla ei ole autoa", "H\xE4nell\xE4 ei
// ollut aavistustakaan"). The look-up gave "have" as "olla" and "no" as
// "ei", alone or joined to its noun.
void Have_No_Possession(Engine& E) {
    Text words;
    DO(words = " " + LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())) + " ");
    if (InStr(words, " has no ") + InStr(words, " have no ") + InStr(words, " had no ") == 0) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        // (The owner opens its clause, or its demonstrative or possessive
        // opens the sentence: "Lompakossani ei ole rahaa".)
        const Negated_Owner_Word* owner_word =
            p == 3 && WHEN(all(in_list(E.code_at(p), " 01 02 "), E.slot(2) == " ")) ? Negated_Owner_Word_At(E, 1) : nullptr;
        if (!WHEN(all(E.slot(p + 1) == " ", E.slot(p + 3) == " ", any(p == 1, E.slot(p - 1) != " ", owner_word != nullptr),
                      any(all(E.code_at(p + 2) == "03", lower_in(E, p + 2, " olla ")),
                          all(E.code_at(p + 2) == "95", lower_in(E, p + 2, " has have had "))))))
            continue;
        Text no;
        DO(no = LCase(E.slot(p + 4)));
        const bool alone = WHEN(all(E.code_at(p + 4) == "78", no == "ei"));
        const bool joined = Left(no, 3) == "ei " && InStr(4, no, " ") == 0;
        if (!alone && !joined) continue;
        const bool past = WHEN(any(E.mark_at(p + 2) == "pt", lower_in(E, p + 2, " had "))) && InStr(words, " had no ") > 0;
        if (WHEN(E.code_at(p) == "29")) {
            const Text owner = Pronoun_Possessor(E, p);
            if (owner.empty()) continue;
            DO(E.slot(p) = owner);
        } else if (owner_word != nullptr && WHEN(InStr(E.slot(p), " ") == 0)) {
            Owner_Group_Form(E, p - 2, *owner_word);
        } else if (WHEN(all(in_list(E.code_at(p), " 01 02 "), InStr(E.slot(p), " ") == 0))) {
            // (The adessive, or the inessive of a place or a thing: "Talossa
            // ei ole puutarhaa".)
            Possessor_Noun_Form(E, p);
            E.Pending_Suffix.clear();
        } else {
            continue;
        }
        DO(E.set_code_at(p, "88"));
        DO(E.set_mark_at(p, "  "));
        const Text be = past ? "ollut" : "ole";
        if (alone) {
            DO(E.slot(p + 2) = "ei");
            DO(E.slot(p + 4) = be);
            DO(write_codes(E, p + 2, "8888"));
            Possessed_Group(E, p + 6, true);
        } else {
            DO(E.slot(p + 2) = "ei " + be);
            DO(E.set_code_at(p + 2, "88"));
            DO(E.slot(p + 4) = Mid(E.slot(p + 4), 4));
        }
        return;
    }
}

}  // namespace

namespace {

// The owner of a "has" coordinated after the verb of the sentence's subject
// (in lower case): the subject pronoun's adessive, or for a one-word noun or
// name subject that of "h\xE4n" or "he" ("Tom ty\xF6skentelee ja h\xE4nell\xE4 on
// auto"); empty for none.
Text Coordinated_Owner(Engine& E) {
    if (WHEN(E.code_at(1) == "29")) return LCase(Pronoun_Possessor(E, 1));
    // (So the subject pronoun of a clause that a conjunction opens, before
    // its verb: "Vaikka h\xE4n ty\xF6skentelee ja h\xE4nell\xE4 on kaksi lasta".)
    if (WHEN(all(lower_in(E, 1, " vaikka kun jos koska "), E.slot(2) == " ", E.code_at(3) == "29", E.slot(4) == " ",
                 E.code_at(5) == "03")))
        return LCase(Pronoun_Possessor(E, 3));
    if (WHEN(all(in_list(E.code_at(1), " 01 02 "), InStr(E.slot(1), " ") == 0, E.slot(2) == " ",
                 E.code_at(3) == "03")))
        return WHEN(E.mark_at(1) == "pl") ? "heill\xE4" : "h\xE4nell\xE4";
    return Text();
}

// The causative "have X done" as "antaa" in each person and tense; the
// subject pronoun stays in the third person only.
struct Causative_Person {
    const char* owner;    // the possessive clause the look-up made of the subject and "have"
    const char* subject;  // the subject pronoun
    const char* present;
    const char* past;
};
constexpr Causative_Person Causative_Persons[] = {
    {"minulla", "min\xE4", "annan", "annoin"},          {"sinulla", "sin\xE4", "annat", "annoit"},
    {"h\xE4nell\xE4", "h\xE4n", "h\xE4n antaa", "h\xE4n antoi"}, {"meill\xE4", "me", "annamme", "annoimme"},
    {"teill\xE4", "te", "annatte", "annoitte"},          {"heill\xE4", "he", "he antavat", "he antoivat"},
};

// Rule 72b. "have", "has", "had" or "got" of a subject pronoun, its object
// and a past participle after the object, the sentence's last word: the
// causative, "antaa" and the participle's verb in its first infinitive
// before the object ("Annoin korjata autoni", "H\xE4n antoi pest\xE4 auton");
// not possession ("I had a car") nor the perfect ("I had repaired it").
bool Causative_Have(Engine& E) {
    // The source: pronoun, "have", one to three words of the object, the
    // participle and the closing mark.
    const long last = E.Source_Count - 1;
    // (The look-up that joins the pronoun and "have" into one slot writes
    // the pronoun in the place of "have".)
    if (last < 7 || E.token(2) != " " ||
        (!in_list(LCase(E.token(3)), " have has had got ") && LCase(E.token(3)) != LCase(E.token(1))))
        return false;
    const Text participle = LCase(E.token(last));
    if (!(ends_with(participle, "ed") || E.Irregular_Verbs.Participle_At(participle) > 0)) return false;
    // (The object opens with a possessive or a determiner: "had just
    // arrived" is the pluperfect.)
    if (last > 11 || !in_list(LCase(E.token(5)), " my your his her our their the a an this that these those ")) return false;
    for (long i = 5; i < last; i += 2)
        if (in_list(LCase(E.token(i)), " been to not n't never ") || ends_with(LCase(E.token(i)), "ed")) return false;
    // The output: the subject and "olla" or "saada" (one slot or two), the
    // object's slots and the verb in the last word slot.
    const long end = pass_end(E);
    long verb = 0;
    for (long q = 1; q <= end; q += 2)
        if (WHEN(!Trim(E.slot(q)).empty())) verb = q;
    if (verb < 5 || !WHEN(E.code_at(verb) == "03")) return false;
    const Causative_Person* row = nullptr;
    long object = 0;
    bool past = false;
    Text first;
    DO(first = LCase(E.slot(1)));
    for (const Causative_Person& r : Causative_Persons) {
        if (first == Text(r.owner) + " on" || first == Text(r.owner) + " oli") {
            row = &r;
            object = 3;
            past = ends_with(first, " oli");
        } else if (first == r.subject && WHEN(all(E.code_at(3) == "03", lower_in(E, 3, " olla saada ")))) {
            row = &r;
            object = 5;
            DO(past = E.mark_at(3) == "pt");
        }
    }
    if (row == nullptr || object >= verb) return false;
    Text antaa = past ? row->past : row->present;
    const long pronoun = InStr(antaa, " ");
    if (object == 5) {
        // (The subject pronoun keeps its slot; "antaa" takes that of "olla".)
        DO(if (pronoun == 0) E.slot(1).clear());
        DO(E.slot(3) = Mid(antaa, pronoun + 1));
        DO(E.set_code_at(3, "88"));
        DO(E.set_mark_at(3, "  "));
    } else {
        // (The plural "he" and its verb in one slot would be read as the
        // singular.)
        if (ends_with(antaa, "vat") || ends_with(antaa, "vivat")) return false;
        const bool capital = WHEN(Left(E.slot(1), 1) != LCase(Left(E.slot(1), 1)));
        if (capital) antaa = UCase(Left(antaa, 1)) + Mid(antaa, 2);
        DO(E.slot(1) = antaa);
        DO(E.set_code_at(1, "88"));
        DO(E.set_mark_at(1, "  "));
    }
    // The verb moves before the object, in its dictionary form.
    Text infinitive;
    DO(infinitive = E.slot(verb));
    for (long q = verb; q >= object + 2; --q) {
        DO(E.slot(q) = E.slot(q - 2));
        DO(E.set_code_at(q, E.code_at(q - 2)));
        DO(E.set_mark_at(q, E.mark_at(q - 2)));
    }
    DO(E.slot(object) = infinitive);
    DO(E.set_code_at(object, "03"));
    DO(E.set_mark_at(object, "  "));
    DO(E.slot(object + 1) = " ");
    return true;
}

}  // namespace

void Negated_Possession_Question_Rule(Engine& E) {
    // Rule 72a. A negated question of possession ("Doesn't she have a
    // car?", "Didn't he have a dog?"): the look-up gives the negation verb,
    // the possessor and "olla". "Eik\xF6" opens it, the possessor in the
    // adessive, "ole" or "ollut", and the partitive of the thing ("Eik\xF6
    // h\xE4nell\xE4 ole autoa?", "Eik\xF6 sinulla ole autoa?", "Eik\xF6 Tomilla
    // ollut koiraa?").
    if (!WHEN(all(E.token(E.Source_Count) == "?", E.code_at(1) == "78", lower_in(E, 1, " ei eiv\xE4t "),
                  E.slot(2) == " ", E.slot(4) == " ")))
        return;
    const bool past = WHEN(LCase(E.token(1)) == "did");
    const Text be = past ? "ollut" : "ole";
    // "you have" is one slot already ("sinulla on").
    if (WHEN(all(E.code_at(3) == "95", ends_with(LCase(E.slot(3)), " on")))) {
        DO(E.slot(1) = "Eik\xF6");
        DO(E.slot(3) = LCase(Left(E.slot(3), Len(E.slot(3)) - 3)) + " " + be);
        DO(write_codes(E, 1, "8888"));
        Possessed_Group(E, 5, true);
        return;
    }
    if (!Source_Has_Have(E) || !WHEN(all(E.code_at(5) == "03", LCase(E.slot(5)) == "olla"))) return;
    if (WHEN(E.code_at(3) == "29")) {
        const Text owner = Pronoun_Possessor(E, 3);
        if (owner.empty()) return;
        DO(E.slot(3) = LCase(owner));
    } else if (WHEN(in_list(E.code_at(3), " 01 02 "))) {
        // A noun or a name that has it: "Eik\xF6 Tomilla ole py\xF6r\xE4\xE4?".
        Possessor_Noun_Form(E, 3);
        E.Pending_Suffix.clear();
    } else {
        return;
    }
    DO(E.slot(1) = "Eik\xF6");
    DO(E.slot(5) = be);
    DO(write_codes(E, 1, "888888"));
    Possessed_Group(E, 7, true);
}

void Possession_Frame_Rule(Engine& E) {
    if (Causative_Have(E)) return;
    if (Source_Word_In(E, " everybody everyone somebody someone nobody no ") && Indefinite_Possession(E)) return;
    Have_No_Possession(E);
    // Rule 72. Possession in a question, under negation and in a coordinated
    // clause: the possessor in the adessive and "on", "oli" or "ole" after
    // it ("Onko sinulla auto?", "Minulla ei ole autoa", "ja h\xE4nell\xE4 on").
    const bool have = Source_Has_Have(E);
    const bool question = WHEN(E.token(E.Source_Count) == "?");
    // A question with do, does or did: "onko" or "oliko" opens it, and the
    // possessor follows.
    if (question && WHEN(lower_in(E, 1, " tehd\xE4 tekee teki did "))) {
        const bool past = WHEN(lower_in(E, 1, " teki did "));
        const Text opener = past ? "Oliko" : "Onko";
        if (WHEN(all(E.code_at(3) == "95", ends_with(LCase(E.slot(3)), " on"), E.slot(2) == " "))) {
            // "you have" is one slot already ("sinulla on").
            DO(E.slot(1) = opener);
            DO(E.slot(3) = LCase(Left(E.slot(3), Len(E.slot(3)) - 3)));
            DO(write_codes(E, 1, "8888"));
            Possessed_Group(E, 5, false);
            return;
        }
        if (have && WHEN(all(E.code_at(3) == "29", E.code_at(5) == "03", LCase(E.slot(5)) == "olla"))) {
            const Text owner = Pronoun_Possessor(E, 3);
            if (!owner.empty()) {
                DO(E.slot(1) = opener);
                DO(E.slot(3) = LCase(owner));
                DO(E.slot(5).clear());
                DO(write_codes(E, 1, "888888"));
                Possessed_Group(E, 7, false);
                return;
            }
        }
        // A possessive and its noun that has it: the noun in the adessive
        // with the possessive's suffix ("Onko sinun veljell\xE4si auto?").
        if (have && WHEN(all(E.code_at(3) == "98", in_list(E.code_at(5), " 01 "), E.code_at(7) == "03",
                             LCase(E.slot(7)) == "olla", E.slot(4) == " ", E.slot(6) == " "))) {
            Possessor_Noun_Form(E, 5);
            DO({
                const Text owner = LCase(E.slot(3));
                const char* suffix = owner == "minun" ? "ni" : owner == "sinun" ? "si" : owner == "meid\xE4n" ? "mme"
                                     : owner == "teid\xE4n" ? "nne" : "";
                Text own = suffix;
                if (in_list(owner, " h\xE4nen heid\xE4n ")) own = last_char(E.Pending_Suffix) + "n";
                E.slot(5) += own;
            });
            E.Pending_Suffix.clear();
            DO(E.slot(1) = opener);
            DO(E.slot(7).clear());
            DO(write_codes(E, 1, "88888888"));
            Possessed_Group(E, 9, false);
            return;
        }
        // A noun or a name that has it: "Onko Tomilla auto?".
        if (have && WHEN(all(in_list(E.code_at(3), " 01 02 "), E.code_at(5) == "03", LCase(E.slot(5)) == "olla", E.slot(4) == " "))) {
            Possessor_Noun_Form(E, 3);
            E.Pending_Suffix.clear();
            DO(E.slot(1) = opener);
            DO(E.slot(5).clear());
            DO(write_codes(E, 1, "888888"));
            Possessed_Group(E, 7, false);
            return;
        }
    }
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        // (The tests below ask for "95" at p, or with "have" in the sentence
        // for "78", "29", "01", "02" or the "88" of a clause's subject. Where
        // none of the slots they read can lie past the slots' end, another
        // code is passed over before they are read.)
        if (E.Output_Slots.Has(p + 4) && !codes_at(E, p, "95") &&
            (!have || (!codes_at(E, p, "78") && !codes_at(E, p, "29") && !codes_at(E, p, "01") &&
                       !codes_at(E, p, "02") && !codes_at(E, p, "88"))))
            continue;
        // Negation and "have": "minulla ei ole", "h\xE4nell\xE4 ei ollut", and
        // the partitive after it.
        if (have && WHEN(all(E.code_at(p) == "78", E.code_at(p + 2) == "03", LCase(E.slot(p + 2)) == "olla", E.slot(p + 1) == " "))) {
            Text owner;
            if (p > 2 && WHEN(all(E.code_at(p - 2) == "29", E.slot(p - 1) == " ", lower_in(E, p, " ei eiv\xE4t ")))) {
                owner = Pronoun_Possessor(E, p - 2);
                if (!owner.empty()) {
                    DO(E.slot(p - 2) = owner);
                    DO(E.set_code_at(p - 2, "88"));
                    DO(E.slot(p) = Left(E.slot(p), 1) == "E" ? "Ei" : "ei");
                }
            } else if (p == 3 && WHEN(all(in_list(E.code_at(1), " 01 02 "), E.slot(2) == " ", lower_in(E, p, " ei eiv\xE4t ")))) {
                // A noun or a name that opens the sentence: "Tomilla ei ole",
                // "Talossa ei ole".
                Possessor_Noun_Form(E, 1);
                E.Pending_Suffix.clear();
                DO(owner = E.slot(1));
                DO(E.set_code_at(1, "88"));
                DO(E.slot(p) = "ei");
            } else if (p == 5 && WHEN(all(in_list(E.code_at(3), " 01 02 "), InStr(E.slot(3), " ") == 0, E.slot(2) == " ",
                                          E.slot(4) == " ", lower_in(E, p, " ei eiv\xE4t ")))) {
                // A demonstrative or a possessive and its noun: the
                // demonstrative in the noun's case, the possessive as its
                // suffix ("T\xE4ss\xE4 laukussa ei ole", "Autossani ei ole").
                const Negated_Owner_Word* word = Negated_Owner_Word_At(E, 1);
                if (word == nullptr) continue;
                Owner_Group_Form(E, 1, *word);
                DO(owner = E.slot(3));
                DO(E.slot(p) = "ei");
            } else if (p > 4 && WHEN(all(lower_in(E, p - 2, " ja mutta "), E.slot(p - 1) == " ", lower_in(E, p, " ei "))) &&
                       !Coordinated_Owner(E).empty()) {
                // Coordinated after the subject's verb: "eik\xE4 h\xE4nell\xE4 ole",
                // "mutta h\xE4nell\xE4 ei ole".
                owner = Coordinated_Owner(E);
                if (WHEN(lower_in(E, p - 2, " ja "))) {
                    DO(E.slot(p - 2) = "eik\xE4");
                    DO(E.slot(p) = owner);
                } else {
                    DO(E.slot(p) = owner + " ei");
                }
            } else {
                owner = Possessor_Of(E, p, Negation_Possessors, std::size(Negation_Possessors));
                if (!owner.empty()) DO(E.slot(p) = owner + " ei");
            }
            if (owner.empty()) continue;
            const bool past = WHEN(E.mark_at(p + 2) == "pt");
            DO(E.slot(p + 2) = past ? "ollut" : "ole");
            DO(write_codes(E, p, "8888"));
            DO(E.set_mark_at(p + 2, "  "));
            Possessed_Group(E, p + 4, true);
            continue;
        }
        // "had" of a subject pronoun or noun and a thing it had: the past of
        // possession ("H\xE4nell\xE4 oli koira", "Tomilla oli auto"); "had" before
        // a participle stays the pluperfect.
        if (have && WHEN(all(any(in_list(E.code_at(p), " 29 01 02 "), Subordinate_Noun_Owner(E, p)), E.slot(p + 1) == " ",
                             any(all(E.code_at(p + 2) == "03", LCase(E.slot(p + 2)) == "olla", E.mark_at(p + 2) == "pt"),
                                 all(E.code_at(p + 2) == "95", LCase(E.slot(p + 2)) == "oli")),
                             E.slot(p + 3) == " ", in_list(E.code_at(p + 4), " 01 05 "), !lower_in(E, p + 4, " ei "),
                             any(E.code_at(p) == "29", E.mark_at(p) == "  "), Had_Owner_Opens_Clause(E, p)))) {
            // (Not where a "was" or "were" may have given the "oli".)
            bool had = false;
            bool was = false;
            for (long i = 1; i <= E.Source_Count; i += 2) {
                if (LCase(E.token(i)) == "had") {
                    // ("had left": a participle after it is the pluperfect.)
                    const Text next = LCase(E.token(i + 2));
                    had = !(ends_with(next, "ed") || E.Irregular_Verbs.Participle_At(next) > 0);
                }
                if (in_list(LCase(E.token(i)), " was were ")) was = true;
            }
            if (!had || was) continue;
            if (WHEN(E.code_at(p) == "29")) {
                const Text owner = Pronoun_Possessor(E, p);
                if (owner.empty()) continue;
                DO(E.slot(p) = owner);
            } else {
                Possessor_Noun_Form(E, p);
                E.Pending_Suffix.clear();
            }
            DO(E.slot(p + 2) = "oli");
            DO(E.set_code_at(p, "88"));
            DO(E.set_code_at(p + 2, "95"));
            DO(E.set_mark_at(p + 2, "  "));
            // (A plural noun group, not words of degree: "hieman enemm\xE4n".)
            if (WHEN(any(E.code_at(p + 4) == "01", all(E.slot(p + 5) == " ", E.code_at(p + 6) == "01"))))
                Possessed_Group(E, p + 4, false);
            continue;
        }
        // A plural noun subject and "have" or "had", which the look-up gave
        // as "olla": before a participle the perfect or pluperfect in the
        // plural ("Lapset ovat sy\xF6neet", "Vieraat olivat l\xE4hteneet"),
        // before what it has the adessive possessor ("Pojilla on koira",
        // "Vanhemmillani on auto").
        // (The subject opens the sentence, after its possessive or
        // determiner; not where an "are" or "were" may have given the "olla".)
        if (have && WHEN(all(E.code_at(p) == "01", E.mark_at(p) == "pl", E.slot(p + 1) == " ", E.code_at(p + 2) == "03",
                             LCase(E.slot(p + 2)) == "olla", E.slot(p + 3) == " ",
                             any(p == 1, all(p == 3, E.code_at(1) == "88", E.slot(2) == " "))))) {
            bool be = false;
            bool had = false;
            bool participle_next = false;  // ("have gone": no possession)
            for (long i = 1; i <= E.Source_Count; i += 2) {
                const Text t = LCase(E.token(i));
                if (in_list(t, " am is are was were be been ")) be = true;
                if (t == "had") had = true;
                if (in_list(t, " have had ") && i + 2 <= E.Source_Count) {
                    const Text next = LCase(E.token(i + 2));
                    participle_next = ends_with(next, "ed") || E.Irregular_Verbs.Participle_At(next) > 0;
                }
            }
            if (be) continue;
            if (WHEN(all(E.code_at(p + 4) == "03", E.mark_at(p + 4) == "pp"))) {
                if (!Put_Connegative(E, p + 4, true, true)) continue;
                DO(E.set_mark_at(p + 4, "  "));
                DO(E.slot(p + 2) = had ? "olivat" : "ovat");
                DO(E.set_mark_at(p + 2, "  "));
                continue;
            }
            if (participle_next || !WHEN(all(in_list(E.code_at(p + 4), " 01 05 02 "), !lower_in(E, p + 4, " ei "))))
                continue;
            Possessor_Noun_Form(E, p);
            E.Pending_Suffix.clear();
            // A possessive before it is the suffix of the adessive
            // ("Vanhemmillani", "Naapureillamme"; "h\xE4nen" keeps its word).
            if (p == 3) {
                Text owner;
                DO(owner = LCase(E.slot(1)));
                Text suffix;
                if (owner == "minun") suffix = "ni";
                else if (owner == "sinun") suffix = "si";
                else if (owner == "meid\xE4n") suffix = "mme";
                else if (owner == "teid\xE4n") suffix = "nne";
                else if (in_list(owner, " h\xE4nen heid\xE4n ")) DO(suffix = last_char(E.slot(p)) + "n");
                if (!suffix.empty()) {
                    const bool capital = WHEN(Left(E.slot(1), 1) != Left(owner, 1));
                    DO(E.slot(p) += suffix);
                    if (!in_list(owner, " h\xE4nen heid\xE4n ")) {
                        DO(E.slot(1).clear());
                        if (capital) DO(E.slot(p) = UCase(Left(E.slot(p), 1)) + Mid(E.slot(p), 2));
                    }
                }
            }
            DO(E.slot(p + 2) = had ? "oli" : "on");
            DO(E.set_code_at(p, "88"));
            DO(E.set_mark_at(p, "  "));
            DO(E.set_code_at(p + 2, "95"));
            DO(E.set_mark_at(p + 2, "  "));
            Possessed_Group(E, p + 4, false);
            continue;
        }
        // "and" or "but" and "has", "have" or "had" of the subject pronoun
        // that opens the sentence: "ja h\xE4nell\xE4 on".
        if (p > 4 && WHEN(all(E.code_at(p) == "95", lower_in(E, p, " has have had "), lower_in(E, p - 2, " ja mutta ")))) {
            const Text owner = Coordinated_Owner(E);
            if (!owner.empty()) {
                DO(E.slot(p) = owner + (LCase(E.slot(p)) == "had" ? " oli" : " on"));
                DO(E.set_code_at(p, "95"));
                continue;
            }
        }
        // So after a sentence that opens with a possession of its own: its
        // owner ("H\xE4nell\xE4 ei ole rahaa ja h\xE4nell\xE4 ei ole yst\xE4vi\xE4").
        if (p > 4 && WHEN(all(E.code_at(p) == "95", lower_in(E, p, " has have had "), lower_in(E, p - 2, " ja mutta "),
                              E.code_at(1) == "95", any(ends_with(E.slot(1), " on"), ends_with(E.slot(1), " oli")),
                              InStr(E.slot(1), " ") == Len(E.slot(1)) - (ends_with(E.slot(1), " on") ? 2 : 3)))) {
            Text owner;
            DO(owner = Left(E.slot(1), InStr(E.slot(1), " ") - 1));
            if (!any(ends_with(owner, "lla"), ends_with(owner, "ll\xE4"))) continue;
            DO(E.slot(p) = LCase(owner) + (LCase(E.slot(p)) == "had" ? " oli" : " on"));
        }
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

struct Perfect_Person {
    const char* possession;  // the possessive clause that the look-up made of "have"
    const char* auxiliary;   // the person form of "olla" that the perfect takes
    const char* negated;     // the negation verb, subject and "olla" of its negated perfect
    bool plural;             // the participle in the plural ("olemme olleet")
};

// "have", "has" or "had" of a subject pronoun before "been" or a participle:
// the perfect and the pluperfect of "olla", affirmative and negated.
constexpr Perfect_Person Perfect_Persons[] = {
    {"minulla on", "olen", "en ole", false},
    {"sinulla on", "olet", "et ole", false},
    {"h\xE4nell\xE4 on", "h\xE4n on", "h\xE4n ei ole", false},
    {"sill\xE4 on", "se on", "se ei ole", false},
    {"meill\xE4 on", "olemme", "emme ole", true},
    {"teill\xE4 on", "olette", "ette ole", true},
    {"heill\xE4 on", "he ovat", "he eiv\xE4t ole", true},
    {"minulla oli", "olin", "en ollut", false},
    {"sinulla oli", "olit", "et ollut", false},
    {"h\xE4nell\xE4 oli", "h\xE4n oli", "h\xE4n ei ollut", false},
    {"sill\xE4 oli", "se oli", "se ei ollut", false},
    {"meill\xE4 oli", "olimme", "emme olleet", true},
    {"teill\xE4 oli", "olitte", "ette olleet", true},
    {"heill\xE4 oli", "he olivat", "he eiv\xE4t olleet", true},
};

// The row of the possessive clause `clause` (in lower case); null for none.
const Perfect_Person* Perfect_Person_Of(const Text& clause) {
    const Perfect_Person* row = nullptr;
    for (const Perfect_Person& r : Perfect_Persons)
        if (clause == r.possession) row = &r;
    return row;
}

}  // namespace

// The negation verb and "ole" or "ollut" of a negated perfect ("en ole",
// "h\xE4n ei ollut"), which the look-up made of a pronoun and "have not".
bool Negated_Perfect_Clause(const Text& words) {
    for (const Perfect_Person& row : Perfect_Persons)
        if (words == row.negated) return true;
    return false;
}

namespace {

// The source has "been" (the look-up may have joined the "have" before it
// to its pronoun, and its token with it).
bool Source_Has_Been(Engine& E) {
    for (long i = 3; i <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "been") return true;
    return false;
}

// The source has "been" before an -ing word ("has been reading"), which the
// per-word stage made the active past participle of that verb.
bool Source_Has_Been_Ing(Engine& E) {
    for (long i = 3; i + 2 <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "been" && ends_with(LCase(E.token(i + 2)), "ing")) return true;
    return false;
}

// An active past participle in the singular ("lukenut", "asunut", "ollut").
bool Active_Past_Participle(const Text& word) {
    if (InStr(word, " ") > 0 || Len(word) < 5) return false;
    for (std::string_view e : {"nut", "nyt", "lut", "lyt", "rut", "ryt", "sut", "syt"})
        if (ends_with(word, e)) return true;
    return false;
}

// "has not", "have not" or "had not" of a subject pronoun before an active
// past participle: the negated perfect and pluperfect, never possession
// ("H\xE4n ei ole soittanut", "Emme ole n\xE4hneet lunta", "He eiv\xE4t olleet
// tavanneet").
Text Connegative_Form(Engine& E, long verb, bool past, bool plural);
bool Put_Connegative(Engine& E, long verb, bool past, bool plural);

void Negated_Perfect_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        // "had not" that the look-up gave as "ei ollut" after its subject,
        // before the verb: the verb's participle ("H\xE4n ei ollut soittanut",
        // "Lapset eiv\xE4t olleet sy\xF6neet").
        // (The first and second persons hold their pronoun: "Emme olleet
        // tavanneet h\xE4nt\xE4".)
        Text opening;
        DO(opening = LCase(E.slot(p)));
        const bool person =
            any(opening == "en ollut", opening == "et ollut", opening == "emme olleet", opening == "ette olleet");
        const bool third = opening == "ei ollut";
        if ((person || third) &&
            WHEN(all(E.code_at(p) == "88", E.slot(p + 1) == " ", E.code_at(p + 2) == "03",
                     any(E.mark_at(p + 2) == "pt", E.mark_at(p + 2) == "pp"),
                     any(person, all(p > 2, E.slot(p - 1) == " ", in_list(E.code_at(p - 2), " 29 01 ")))))) {
            const bool plural = person ? ends_with(opening, "olleet")
                                       : WHEN(any(E.mark_at(p - 2) == "pl", lower_in(E, p - 2, " he they ")));
            if (!Put_Connegative(E, p + 2, true, plural)) continue;
            DO(E.set_mark_at(p + 2, "  "));
            if (plural && third) DO(E.slot(p) = "eiv\xE4t olleet");
            continue;
        }
        if (p + 4 > end) continue;
        if (!WHEN(all(any(E.code_at(p) == "95", E.code_at(p) == "88"), E.code_at(p + 2) == "78", lower_in(E, p + 2, " ei "),
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        // "been": "ollut", in the number of the person.
        const bool been = WHEN(lower_in(E, p + 4, " ollut "));
        // A participle the look-up took for its adjective ("kokenut").
        Text adjective;
        DO(if (E.code_at(p + 4) == "05" && Active_Past_Participle(LCase(E.slot(p + 4)))) adjective = LCase(E.slot(p + 4)));
        if (!been && adjective.empty() && !WHEN(E.code_at(p + 4) == "03")) continue;
        // The verb of the participle: marked as a past form, or a verb
        // whose participle is its base form ("has not come"); not the "got"
        // of possession nor "had" itself.
        Text verb;
        DO(verb = LCase(E.slot(p + 4)));
        const bool marked = WHEN(any(E.mark_at(p + 4) == "pp", E.mark_at(p + 4) == "pt"));
        if (!been && adjective.empty() && !marked && !WHEN(E.mark_at(p + 4) == "  ")) continue;
        if (!been && in_list(verb, " olla saada ")) continue;
        const Text clause = LCase(E.slot(p));
        const Perfect_Person* row = Perfect_Person_Of(clause);
        if (row == nullptr) continue;
        E.Slot_Tail.clear();
        split_first_blank(E, p + 4);
        const Text participle = been                ? Text(row->plural ? "olleet" : "ollut")
                                : !adjective.empty() ? (row->plural ? Left(adjective, Len(adjective) - 2) + "eet" : adjective)
                                                     : Connegative_Form(E, p + 4, true, row->plural);
        if (participle.empty()) {
            DO(E.slot(p + 4) += E.Slot_Tail);
            E.Slot_Tail.clear();
            continue;
        }
        DO(E.slot(p + 4) = participle + E.Slot_Tail);
        E.Slot_Tail.clear();
        // (The participle keeps its code: the rules of its object find it;
        // one read as an adjective is the verb it comes from.)
        DO(E.set_mark_at(p + 4, "  "));
        if (!adjective.empty()) DO(E.set_code_at(p + 4, "03"));
        Text negated = row->negated;
        if (Left(E.slot(p), 1) != Left(clause, 1)) negated = UCase(Left(negated, 1)) + Mid(negated, 2);
        DO(E.slot(p) = negated);
        DO(E.set_code_at(p, "88"));
        absorb(E, p + 2);
        DO(E.slot(p + 3) = "");
    }
}

// The subject pronouns of a perfect question and the "olla" that opens it,
// present and past ("Oletko n\xE4hnyt?", "Oliko h\xE4n l\xE4htenyt?").
struct Perfect_Question {
    const char* pronoun;
    const char* present;
    const char* past;
    bool keeps_pronoun;
    bool plural;
    const char* finnish_pronoun;
};
constexpr Perfect_Question Perfect_Questions[] = {
    {"min\xE4", "olenko", "olinko", false, false, ""},    {"i", "olenko", "olinko", false, false, ""},
    {"sin\xE4", "oletko", "olitko", false, false, ""},    {"you", "oletko", "olitko", false, false, ""},
    {"me", "olemmeko", "olimmeko", false, true, ""},     {"we", "olemmeko", "olimmeko", false, true, ""},
    {"te", "oletteko", "olitteko", false, true, ""},     {"h\xE4n", "onko", "oliko", true, false, "h\xE4n"},
    {"she", "onko", "oliko", true, false, "h\xE4n"},      {"se", "onko", "oliko", true, false, "se"},
    {"it", "onko", "oliko", true, false, "se"},          {"he", "ovatko", "olivatko", true, true, "he"},
    {"they", "ovatko", "olivatko", true, true, "he"},
};

// "Have you seen ...?", "Has she ever been ...?": the question of the
// perfect, "olla" in the person of the subject pronoun with "-ko", the
// participle in its number ("Oletko koskaan n\xE4hnyt karhua?", "Ovatko he
// l\xF6yt\xE4neet avaimen?").
void Perfect_Question_Rule(Engine& E) {
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    Text first;
    DO(first = LCase(E.token(1)));
    if (!in_list(first, " have has had ")) return;
    if (!WHEN(all(lower_in(E, 1, " olla onko oli "), E.code_at(3) == "29", E.slot(2) == " ",
                  E.slot(4) == " ")))
        return;
    const bool past = first == "had";
    Text pronoun;
    DO(pronoun = LCase(E.slot(3)));
    const Perfect_Question* row = nullptr;
    for (const Perfect_Question& r : Perfect_Questions)
        if (pronoun == r.pronoun) row = &r;
    if (row == nullptr) return;
    // An adverb between ("koskaan", "jo") stays before the participle.
    long verb = 5;
    if (WHEN(all(E.code_at(5) == "05", in_list(LCase(E.slot(5)), " koskaan jo viel\xE4 ikin\xE4 "), E.slot(6) == " ")))
        verb = 7;
    const bool been = WHEN(lower_in(E, verb, " ollut "));
    // "Have you got ...?" asks what one has: "Onko sinulla auto?".
    bool got = false;
    for (long i = 3; i <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "got") got = true;
    if (got && verb == 5 && WHEN(all(E.code_at(verb) == "03", lower_in(E, verb, " saada "), E.slot(verb + 1) == " "))) {
        const Text owner = Pronoun_Possessor(E, 3);
        if (owner.empty()) return;
        DO(E.slot(1) = past ? "Oliko" : "Onko");
        DO(E.slot(3) = LCase(owner));
        DO(E.slot(verb).clear());
        DO(E.slot(verb + 1) = "");
        DO(write_codes(E, 1, "888888"));
        Possessed_Group(E, verb + 2, false);
        return;
    }
    if (!been && !WHEN(all(E.code_at(verb) == "03", any(E.mark_at(verb) == "pp", E.mark_at(verb) == "pt"))))
        return;
    if (!been && WHEN(lower_in(E, verb, " olla saada "))) return;
    if (been) {
        E.Slot_Tail.clear();
        split_first_blank(E, verb);
        DO(E.slot(verb) = Text(row->plural ? "olleet" : "ollut") + E.Slot_Tail);
        E.Slot_Tail.clear();
    } else if (!Put_Connegative(E, verb, true, row->plural)) {
        return;
    }
    DO(E.set_mark_at(verb, "  "));
    const Text opener = past ? row->past : row->present;
    DO(E.slot(1) = UCase(Left(opener, 1)) + Mid(opener, 2));
    DO(E.set_code_at(1, "88"));
    if (row->keeps_pronoun) {
        DO(E.slot(3) = row->finnish_pronoun);
        DO(E.set_code_at(3, "88"));
    } else {
        absorb(E, 3);
        DO(E.slot(4) = "");
    }
}

}  // namespace

// Words of time that stand between "had" or "have" and the participle
// ("had already left", "had never met").
constexpr Literal_Words Perfect_Adverbs = " jo juuri koskaan aina viel\xE4 ikin\xE4 ";

// "had" and a participle after a subject pronoun of the third person or a
// noun, which the look-up gives as "oli" and the verb: the pluperfect, "oli"
// or "olivat" and the active past participle, never the passive of "was"
// ("H\xE4n oli n\xE4hnyt elokuvan", "Tom oli jo l\xE4htenyt", "Lapset olivat
// nukkuneet"); an adverb of time between stays there.
void Pluperfect_Rule(Engine& E) {
    // (The "oli" is the "had" of the source where the source has no "was"
    // or "were" to give it.)
    bool had = false;
    for (long i = 1; i <= E.Source_Count; i += 2) {
        const Text t = LCase(E.token(i));
        if (in_list(t, " was were wasn't weren't ")) return;
        if (t == "had") had = true;
    }
    if (!had) return;
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "95", lower_in(E, p, " oli "), E.slot(p - 1) == " ", E.slot(p + 1) == " ")))
            continue;
        // An adverb of time that the look-up put before it ("already had")
        // goes after it ("olivat jo sy\xF6neet").
        if (p > 4 && WHEN(all(E.code_at(p - 2) == "05", lower_in(E, p - 2, Perfect_Adverbs), E.slot(p - 3) == " "))) {
            DO(std::swap(E.slot(p - 2), E.slot(p)));
            DO(E.set_code_at(p - 2, "95"));
            DO(E.set_code_at(p, "05"));
            p -= 2;
        }
        // (Also a name: "Lucy had seen it." Lucy oli n\xE4hnyt sen.)
        if (!WHEN(in_list(E.code_at(p - 2), " 29 01 02 "))) continue;
        long verb = p + 2;
        if (WHEN(all(E.code_at(verb) == "05", lower_in(E, verb, Perfect_Adverbs), E.slot(verb + 1) == " ")))
            verb += 2;
        if (!WHEN(all(E.code_at(verb) == "03", any(E.mark_at(verb) == "pp", E.mark_at(verb) == "pt"))))
            continue;
        if (WHEN(lower_in(E, verb, " olla saada "))) continue;
        Text subject;
        DO(subject = LCase(E.slot(p - 2)));
        if (WHEN(all(E.code_at(p - 2) == "29", !in_list(subject, " h\xE4n se he ne she he it they ")))) continue;
        // (Two names or nouns joined by "ja" are a plural subject: "Emma and
        // Lucy had left." Emma ja Lucy olivat l\xE4hteneet.)
        const bool joined = p > 6 && WHEN(all(in_list(E.code_at(p - 2), " 01 02 "), lower_in(E, p - 4, " ja "),
                                              in_list(E.code_at(p - 6), " 01 02 "), E.slot(p - 3) == " ",
                                              E.slot(p - 5) == " "));
        const bool plural = any(in_list(subject, " he ne they "), all(E.code_at(p - 2) == "01", WHEN(E.mark_at(p - 2) == "pl")),
                                joined);
        if (!Put_Connegative(E, verb, true, plural)) continue;
        // (The participle keeps its code: the rules of its object find it.)
        DO(E.set_mark_at(verb, "  "));
        DO(E.slot(p) = plural ? "olivat" : "oli");
        DO(E.set_code_at(p, "88"));
        // A plural noun subject in the nominative plural ("Lapset olivat
        // nukkuneet"); after a possessive pronoun its suffix gives its form.
        if (plural && !joined && E.code_at(p - 2) == "01" &&
            !(p > 4 && WHEN(lower_in(E, p - 4, " minun sinun meid\xE4n teid\xE4n heid\xE4n h\xE4nen sen ")))) {
            build(E, Nominal_Word, p - 2);
            take_form(E, p - 2, 3);
            DO(E.set_code_at(p - 2, "88"));
            DO(E.set_mark_at(p - 2, "  "));
        }
    }
}

// "had never" and "have never" of a subject pronoun, which the look-up gives
// as possession and "ei koskaan" before the verb: the negated perfect and
// pluperfect, "koskaan" after the negated "olla" ("Emme olleet koskaan
// tavanneet", "En ole koskaan uinut").
// Rule 73e. "have ever" or "has ever" of a subject pronoun, which the
// look-up gave as "koskaan" before its possessive clause, and a verb: the
// perfect with "koskaan" after its auxiliary ("jonka olen koskaan n\xE4hnyt");
// "have never" given as "ei koskaan" there, the negated perfect ("jota en ole
// koskaan k\xE4ynyt").
void Ever_Perfect_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        Text adverb;
        DO(adverb = LCase(E.slot(p)));
        if (adverb != "koskaan" && adverb != "ei koskaan") continue;
        if (!WHEN(all(E.code_at(p) == "05", E.code_at(p + 2) == "95", E.code_at(p + 4) == "03", E.slot(p + 1) == " ",
                      E.slot(p + 3) == " ")))
            continue;
        Text clause;
        DO(clause = LCase(E.slot(p + 2)));
        const Perfect_Person* row = Perfect_Person_Of(clause);
        if (row == nullptr || WHEN(lower_in(E, p + 4, " olla saada "))) continue;
        if (!Put_Connegative(E, p + 4, true, row->plural)) continue;
        DO(E.set_mark_at(p + 4, "  "));
        Text auxiliary = adverb == "koskaan" ? row->auxiliary : row->negated;
        if (Left(E.slot(p), 1) != Left(adverb, 1)) auxiliary = UCase(Left(auxiliary, 1)) + Mid(auxiliary, 2);
        DO(E.slot(p) = auxiliary);
        DO(E.slot(p + 2) = "koskaan");
        DO(write_codes(E, p, "8888"));
    }
}

void Never_Perfect_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(in_list(E.code_at(p), " 88 95 "), E.code_at(p + 2) == "05", lower_in(E, p + 2, " ei koskaan "),
                      E.code_at(p + 4) == "03", E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        Text clause;
        DO(clause = LCase(E.slot(p)));
        const Perfect_Person* row = Perfect_Person_Of(clause);
        if (row == nullptr || WHEN(lower_in(E, p + 4, " olla saada "))) continue;
        if (!Put_Connegative(E, p + 4, true, row->plural)) continue;
        DO(E.set_mark_at(p + 4, "  "));
        Text negated = row->negated;
        if (Left(E.slot(p), 1) != Left(clause, 1)) negated = UCase(Left(negated, 1)) + Mid(negated, 2);
        DO(E.slot(p) = negated);
        DO(E.set_code_at(p, "88"));
        DO(E.slot(p + 2) = "koskaan");
        DO(E.set_code_at(p + 2, "88"));
    }
}

namespace {

// Rule 73b. "gone" and "left" after a form of "have" (an adverb of time may
// stand between) are the participles of "go" and "leave", which the look-up
// gave as the adverb "poissa" and the adjective "vasen": the verbs "menn\xE4"
// and "l\xE4hte\xE4" marked as participles, for the rules of the perfect
// after it ("He olivat menneet kotiin", "H\xE4n on juuri l\xE4htenyt").
void Gone_Left_Participle(Engine& E) {
    struct Participle_Row {
        Literal_Words english;
        Literal_Words read_as;  // the look-up's word
        const char* verb;
        const char* home;  // "home" after it
    };
    static constexpr Participle_Row Participles[] = {
        {" gone ", " poissa ", "menn\xE4", "kotiin"},
        {" left ", " vasen ", "l\xE4hte\xE4", "kotoa"},
    };
    // (The look-up may have joined "have" to its pronoun: the words of the
    // sentence itself. Most sentences hold neither "gone" nor "left":
    // looked for in place first.)
    const Text& sentence = E.Source_Sentences.Get_Or(E.Sentence_Index, Text());
    if (sentence.find("one") == Text::npos && sentence.find("eft") == Text::npos && sentence.find("ONE") == Text::npos &&
        sentence.find("EFT") == Text::npos)
        return;
    Text words;
    DO(words = " " + LCase(sentence) + " ");
    for (char& c : words)
        if (std::string_view(".,;:!?\"()").find(c) != std::string_view::npos) c = ' ';
    if (InStr(words, " have ") + InStr(words, " has ") + InStr(words, " had ") + InStr(words, "'ve ") +
            InStr(words, "'d ") + InStr(words, " hasn't ") + InStr(words, " haven't ") + InStr(words, " hadn't ") ==
        0)
        return;
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        const Participle_Row* row = nullptr;
        for (const Participle_Row& r : Participles)
            if (WHEN(all(lower_in(E, p, r.read_as), in_list(E.code_at(p), " 01 05 ")))) row = &r;
        if (row == nullptr || InStr(words, Text(row->english.text())) == 0) continue;
        long have = p - 2;
        if (have > 2 && WHEN(all(E.code_at(have) == "05", lower_in(E, have, Perfect_Adverbs), E.slot(have - 1) == " ")))
            have -= 2;
        if (!WHEN(E.slot(p - 1) == " ")) continue;
        Text clause;
        DO(clause = LCase(E.slot(have)));
        const long blank = InStrRev(clause, " ");
        const Text last = blank > 0 ? Mid(clause, blank + 1) : clause;
        // (The form of "olla" that the look-up gave "have", with its subject
        // or alone, "have" itself after a noun, or the negation verb of
        // "hasn't" after it.)
        const bool olla = WHEN(any(all(in_list(E.code_at(have), " 95 88 "), in_list(last, " on oli ole has have had ")),
                                   all(E.code_at(have) == "03", clause == "olla"),
                                   all(E.code_at(have) == "78", clause == "ei", have > 2, E.code_at(have - 2) == "95")));
        if (!olla) continue;
        DO(E.slot(p) = row->verb);
        DO(E.set_code_at(p, "03"));
        DO(E.set_mark_at(p, "pp"));
        // An adverb between the English "has" of a noun and the participle
        // stands before it, where the look-up puts it before a participle
        // it knows ("juuri has"): the rules of the perfect read it there.
        if (have == p - 4 && in_list(last, " has have had ")) {
            DO(std::swap(E.slot(have), E.slot(have + 2)));
            DO({
                const Text code = E.code_at(have);
                E.set_code_at(have, E.code_at(have + 2));
                E.set_code_at(have + 2, code);
            });
        }
        // "home" after it is where one went, or whence one left ("kotiin",
        // "kotoa").
        if (p + 2 <= end && WHEN(all(E.slot(p + 1) == " ", lower_in(E, p + 2, " koti "), InStr(words, " home ") > 0))) {
            DO(E.slot(p + 2) = row->home);
            DO(E.set_code_at(p + 2, "88"));
        }
    }
}

// Rule 73c. "home" after a form of "go" is where one goes, the illative
// "kotiin", in every tense ("Menimme kotiin", "H\xE4n on menossa kotiin",
// "He ovat menneet kotiin"); the look-up's phrase "go home" holds the plain
// verb only.
void Home_After_Go(Engine& E) {
    // (Looked for in place first: most sentences have no "home".)
    const Text& sentence = E.Source_Sentences.Get_Or(E.Sentence_Index, Text());
    if (sentence.find("ome") == Text::npos && sentence.find("OME") == Text::npos) return;
    Text words;
    DO(words = " " + LCase(sentence) + " ");
    if (InStr(words, " home") == 0) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.slot(p + 1) == " ", lower_in(E, p + 2, " koti kodin ")))) continue;
        Text verb;
        DO(verb = LCase(E.slot(p)));
        const long blank = InStrRev(verb, " ");
        if (!begins_with(blank > 0 ? Mid(verb, blank + 1) : verb, "men")) continue;
        DO(E.slot(p + 2) = "kotiin");
        DO(E.set_code_at(p + 2, "88"));
    }
}

// The passive past participle of the verb in slot q, from its passive
// present ("k\xE4\xE4nnet\xE4\xE4n" k\xE4\xE4nnetty, "avataan" avattu, "tehd\xE4\xE4n"
// tehty, "pest\xE4\xE4n" pesty); "" where that form is not at hand.
Text Perfect_Passive_Participle(Engine& E, long q) {
    const Text pending = E.Pending_Suffix;
    build(E, Verb_Word, q);
    Passive_Present_Of_Row_6(E);
    E.Pending_Suffix = pending;
    Text passive;
    DO(passive = E.Case_Form_Table[6].empty() ? Text() : form(E, q, 6));
    const long n = Len(passive);
    if (n < 6) return Text();
    const Text consonant = Mid(passive, n - 3, 1);
    const bool back = ends_with(passive, "aan");
    if (!(back || ends_with(passive, "\xE4\xE4n")) || !in_list(consonant, " t d l n r ")) return Text();
    const bool double_t = consonant == "t" && Mid(passive, n - 4, 1) != "s";
    return Left(passive, n - 4) + (double_t ? "tt" : "t") + (back ? "u" : "y");
}

}  // namespace

void Have_Been_Rule(Engine& E) {
    Gone_Left_Participle(E);
    Home_After_Go(E);
    Negated_Perfect_Rule(E);
    Perfect_Question_Rule(E);
    Pluperfect_Rule(E);
    Never_Perfect_Rule(E);
    Ever_Perfect_Rule(E);
    // Rule 73. "have been", "has been" and "had been": the perfect and the
    // pluperfect of "olla", never possession ("Olen ollut kiireinen", "Tom on
    // ollut sairas", "He olivat olleet kotona"); an adverb of time between
    // stays before the participle ("H\xE4n on aina ollut yst\xE4v\xE4llinen").
    if (!Source_Has_Been(E)) return;
    const bool been_ing = Source_Has_Been_Ing(E);
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        bool plural = false;
        bool noun_subject = false;
        long part = p + 2;
        if (p + 4 <= end &&
            WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "05", lower_in(E, p + 2, Perfect_Adverbs))))
            part = p + 4;
        if (!WHEN(all(E.slot(part - 1) == " ", E.slot(p + 1) == " ",
                      any(LCase(E.slot(part)) == "ollut",
                          all(been_ing, Active_Past_Participle(LCase(E.slot(part))))))))
            continue;
        Text auxiliary;
        if (WHEN(in_list(E.code_at(p), " 95 88 "))) {
            DO({
                const Text clause = LCase(E.slot(p));
                for (const Perfect_Person& row : Perfect_Persons) {
                    if (clause != row.possession) continue;
                    auxiliary = row.auxiliary;
                    plural = row.plural;
                }
                if (!auxiliary.empty() && Left(E.slot(p), 1) != Left(clause, 1))
                    auxiliary = UCase(Left(auxiliary, 1)) + Mid(auxiliary, 2);
            });
        }
        if (auxiliary.empty() && p > 2 &&
            WHEN(all(in_list(E.code_at(p - 2), " 01 02 "), E.slot(p - 1) == " ",
                     any(all(E.code_at(p) == "95", lower_in(E, p, " has have had ")),
                         all(E.code_at(p) == "03", lower_in(E, p, " olla ")))))) {
            // A noun or a name that has been: "Tom on ollut", "Lapset ovat
            // olleet", "Lucy on ollut".
            plural = E.mark_at(p - 2) == "pl";
            noun_subject = true;
            const bool past = WHEN(any(lower_in(E, p, " had "), E.mark_at(p) == "pt"));
            auxiliary = past ? (plural ? "olivat" : "oli") : (plural ? "ovat" : "on");
        }
        if (auxiliary.empty()) continue;
        // Rule 73f. A noun or a name that "has been" given a participle
        // ("has been translated"): the passive perfect, "on" or "oli" and
        // the passive participle, the noun as it stands ("Kirja on
        // k\xE4\xE4nnetty", "Ovi oli avattu").
        // (A participle that the look-up gave as its adjective, "suljettu",
        // keeps "ollut": a state that has lasted, "Kauppa on ollut suljettu".)
        // (In the singular only: a later pass gives a plural before the
        // passive the partitive, "Ovia on avattu".)
        if (noun_subject && !plural && !been_ing && part + 2 <= end &&
            WHEN(all(LCase(E.slot(part)) == "ollut", E.slot(part + 1) == " ", E.code_at(part + 2) == "03",
                     any(E.mark_at(part + 2) == "pp", E.mark_at(part + 2) == "pt"),
                     !lower_in(E, part + 2, " olla saada ")))) {
            E.Slot_Tail.clear();
            split_first_blank(E, part + 2);
            const Text participle = Perfect_Passive_Participle(E, part + 2);
            if (!participle.empty()) {
                const bool past = auxiliary == "oli" || auxiliary == "olivat";
                DO(E.slot(p) = past ? "oli" : "on");
                DO(E.set_code_at(p, "95"));
                DO(E.slot(part + 2) = participle + E.Slot_Tail);
                E.Slot_Tail.clear();
                DO(E.set_code_at(part + 2, "88"));
                DO(E.set_mark_at(part + 2, "  "));
                DO(E.slot(part).clear());
                DO(E.slot(part + 1) = "");
                DO(E.set_code_at(part, "88"));
                if (part != p + 2) DO(E.set_code_at(p + 2, "88"));
                continue;
            }
            DO(E.slot(part + 2) += E.Slot_Tail);
            E.Slot_Tail.clear();
        }
        DO(E.slot(p) = auxiliary);
        DO(E.set_code_at(p, "95"));
        DO(E.set_code_at(part, "88"));
        if (part != p + 2) DO(E.set_code_at(p + 2, "88"));
        // The plural of the participle: "olleet", "odottaneet".
        const bool ollut = WHEN(lower_in(E, part, " ollut "));
        if (plural) DO(E.slot(part) = Left(E.slot(part), Len(E.slot(part)) - 2) + "eet");
        if (ollut) continue;
        // The object right after the participle of an action that has gone
        // on, which the codes now hide from the object pass: the partial
        // object ("on uudistanut koulutusta", "ovat pelanneet jalkapalloa").
        long noun = 0;
        for (long q = part + 2; q <= end; q += 2) {
            if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 ")))) break;
            if (WHEN(E.code_at(q) == "01")) noun = q;
        }
        if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) continue;
        Put_Group_In_Row(E, part + 2, noun, WHEN(E.mark_at(noun) == "pl") ? 4 : 7);
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

// The word with a capital when the word in slot `like` has one.
Text Capital_Like(Engine& E, long like, const Text& word) {
    Text out = word;
    DO(if (Left(E.slot(like), 1) != LCase(Left(E.slot(like), 1))) out = UCase(Left(out, 1)) + Mid(out, 2));
    return out;
}

struct Person_Negation {
    const char* pronoun;
    const char* negation;
    bool keeps_pronoun;  // the third persons keep their pronoun ("h\xE4n ei")
};

// A subject pronoun and the negation verb of its person.
constexpr Person_Negation Person_Negations[] = {
    {"min\xE4", "en", false}, {"sin\xE4", "et", false}, {"me", "emme", false}, {"te", "ette", false},
    {"h\xE4n", "ei", true},   {"se", "ei", true},       {"he", "eiv\xE4t", true},
    {"i", "en", false},       {"you", "et", false},     {"we", "emme", false}, {"she", "ei", true},
    {"it", "ei", true},       {"they", "eiv\xE4t", true},
};

// The negation verb of a name or a noun subject, singular and plural.
constexpr Person_Negation Noun_Negations[] = {{"", "ei", true}, {"", "eiv\xE4t", true}};

// A subject pronoun and the present of "saattaa" in its person ("might").
struct Person_Form {
    const char* pronoun;
    const char* form;
};
constexpr Person_Form Saattaa_Persons[] = {
    {"min\xE4", "saatan"}, {"sin\xE4", "saatat"}, {"h\xE4n", "saattaa"}, {"se", "saattaa"},
    {"me", "saatamme"},    {"te", "saatatte"},    {"he", "saattavat"},
    // The English pronouns that the look-up leaves as they are.
    {"i", "saatan"},       {"you", "saatat"},     {"she", "saattaa"},    {"it", "saattaa"},
    {"we", "saatamme"},    {"they", "saattavat"},
};

// Verbs of the weather, whose "it" is no word ("Saattaa sataa").
constexpr std::string_view Weather_Verbs = " sataa tuulla ukkostaa salamoida tihkua ";

}  // namespace

void Lets_Rule(Engine& E) {
    // Rule 74. "let's" and a verb: the present passive, which is how Finnish
    // proposes what we do ("Sy\xF6d\xE4\xE4n", "Aloitetaan"); "let's not": "ei" and
    // the passive without its last "an" ("Ei odoteta").
    if (LCase(E.token(1)) != "let's") return;
    // "let's be": "ollaan", a predicate after it in the partitive plural
    // ("Ollaan varovaisia", "Ollaan yst\xE4vi\xE4").
    if (WHEN(all(E.code_at(1) == "03", LCase(E.slot(1)) == "antaa olla"))) {
        DO(E.slot(1) = "Ollaan");
        DO(E.set_code_at(1, "xx"));
        DO(E.set_mark_at(1, "  "));
        if (WHEN(all(any(E.code_at(3) == "05", all(E.code_at(3) == "01", E.mark_at(3) == "pl")), E.slot(2) == " ",
                     InStr(E.slot(3), " ") == 0,
                     any(pass_end(E) < 5, E.slot(4) != " ", E.code_at(5) != "01")))) {
            build(E, Nominal_Word, 3);
            take_form(E, 3, 4);
            DO(E.set_code_at(3, "88"));
            DO(E.set_mark_at(3, "  "));
        }
        return;
    }
    if (!WHEN(all(E.code_at(1) == "03", lower_in(E, 1, " antaa ")))) return;
    const bool negated = WHEN(all(E.code_at(3) == "78", lower_in(E, 3, " ei ")));
    const long verb = negated ? 5 : 3;
    if (!WHEN(all(E.code_at(verb) == "03", E.mark_at(verb) == "  ", E.slot(verb - 1) == " "))) return;
    // "let's have" something is to eat or drink it, not "ollaan".
    if (WHEN(lower_in(E, verb, " olla ")) && Source_Has_Have(E)) return;
    const Text pending = E.Pending_Suffix;
    E.Slot_Tail.clear();
    split_first_blank(E, verb);
    build(E, Verb_Word, verb);
    Passive_Present_Of_Row_6(E);
    E.Pending_Suffix = pending;
    Text passive;
    DO(passive = E.Case_Form_Table[6].empty() ? Text() : form(E, verb, 6));
    if (!ends_with(passive, "aan") && !ends_with(passive, "\xE4\xE4n")) {
        DO(E.slot(verb) += E.Slot_Tail);
        E.Slot_Tail.clear();
        return;
    }
    if (negated) passive = Left(passive, Len(passive) - 2);
    DO(E.slot(verb) = passive + E.Slot_Tail);
    E.Slot_Tail.clear();
    DO(E.set_code_at(verb, "xx"));
    absorb(E, 1);
    DO(E.set_mark_at(1, "  "));
    if (negated) {
        DO(E.slot(3) = "Ei");
        DO(E.set_code_at(3, "xx"));
    } else {
        DO(E.slot(verb) = UCase(Left(E.slot(verb), 1)) + Mid(E.slot(verb), 2));
    }
}

namespace {

// "will not" (won't, shan't) after a subject pronoun, which the look-up
// leaves as "ei": the negation verb of the pronoun's person, the first and
// second persons without their pronoun ("En mene", "Emme odota sinua", "He
// eiv\xE4t tule").
void Will_Not_Person(Engine& E) {
    // (Most sentences have no pronoun before a negation.)
    if (find_codes(E, "2978") == 0) return;
    const bool will = Source_Word_In(E, " will won't ");
    if (!will) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "29", E.code_at(p + 2) == "78", lower_in(E, p + 2, " ei "), E.code_at(p + 4) == "03",
                      E.mark_at(p + 4) == "  ", E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        Text pronoun;
        DO(pronoun = LCase(E.slot(p)));
        const Person_Negation* person = nullptr;
        for (const Person_Negation& row : Person_Negations)
            if (pronoun == row.pronoun) person = &row;
        if (person == nullptr || Text(person->negation) == "ei") continue;
        if (person->keeps_pronoun) {
            DO(E.slot(p + 2) = person->negation);
            DO(if (pronoun == "they") E.slot(p) = Capital_Like(E, p, "he"));
        } else {
            DO(E.slot(p + 2) = Capital_Like(E, p, person->negation));
            absorb(E, p);
        }
    }
}

// A plural noun subject of one word in slot q before a negation verb is in
// the nominative plural ("Lapset eiv\xE4t koskaan kuuntele", "Kaupat eiv\xE4t
// ehk\xE4 aukea"), unless an owner's word or a word of quantity before it
// gives it its form ("paljon lapsia", "minun lapseni").
void Plural_Subject_Nominative(Engine& E, long q) {
    if (!WHEN(all(E.code_at(q) == "01", E.mark_at(q) == "pl", InStr(E.slot(q), " ") == 0))) return;
    Text before;
    if (q > 2) DO(before = LCase(E.slot(q - 2)));
    if (in_list(before, " minun sinun meid\xE4n teid\xE4n heid\xE4n h\xE4nen sen paljon monta useita muutama muutamia "
                        "v\xE4h\xE4n enemm\xE4n eniten liian ") ||
        Val(before) > 0 || Left(before, 1) == "0")
        return;
    build(E, Nominal_Word, q);
    take_form(E, q, 3);
    DO(E.set_code_at(q, "88"));
    DO(E.set_mark_at(q, "  "));
}

}  // namespace

void Modal_Frame_Rule(Engine& E) {
    // Rule 75. The conditional frames of "would", "should" and "might".
    Will_Not_Person(E);
    const long end = pass_end(E);
    // "would like" is a wish: "haluta", not "pit\xE4\xE4" ("Haluaisitko
    // teet\xE4?"), before the government of "pit\xE4\xE4" gives the elative.
    bool would_like = false;
    for (long i = 1; i + 2 <= E.Source_Count; i += 2) {
        if (Lower_Case_Is(E.token(i), "would") && (LCase(E.token(i + 2)) == "like" ||
                             (i + 4 <= E.Source_Count && LCase(E.token(i + 4)) == "like")))
            would_like = true;
    }
    if (would_like)
        for (long p = 1; p <= end; p += 2)
            if (WHEN(all(E.code_at(p) == "03", lower_in(E, p, " pit\xE4\xE4 ")))) DO(E.slot(p) = "haluta");
    for (long p = 1; p + 2 <= end; p += 2) {
        // (Each test below asks for "88", "av" or "03" at p. Where none of
        // the slots they read can lie past the slots' end, another code is
        // passed over before they are read.)
        if (E.Output_Slots.Has(p + 4) && !codes_at(E, p, "88") && !codes_at(E, p, "av") && !codes_at(E, p, "03"))
            continue;
        // "should not": the negation before "pit\xE4isi", the verb in its
        // first infinitive ("Sinun ei pit\xE4isi tupakoida").
        if (WHEN(all(E.code_at(p) == "88", ends_with(LCase(E.slot(p)), " pit\xE4isi"), E.code_at(p + 2) == "78",
                     lower_in(E, p + 2, " ei "), E.code_at(p + 4) == "03"))) {
            DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 8) + " ei pit\xE4isi");
            absorb(E, p + 2);
            DO(E.set_code_at(p + 4, "xx"));
            continue;
        }
        // "would not" and a verb: the negation verb of the subject's person
        // and the conditional of the verb ("En olisi yll\xE4ttynyt", "H\xE4n ei
        // tulisi"); after a name or a noun "ei" or "eiv\xE4t" of its number
        // ("Tom ei olisi iloinen"), an adverb after the subject kept before
        // the negation ("Tom ehk\xE4 ei olisi iloinen").
        const long subject =
            p > 4 && WHEN_ALL_WHERE(E.Output_Slots.Has(p - 2), FACT(E.code_at(p - 2) == "05"),
                                    FACT(in_list(E.code_at(p - 4), " 01 02 ")), Takes_No_Endings(E.slot(p - 2)))
                ? p - 4
                : p - 2;
        if (p > 2 && WHEN_ALL_WHERE(E.Output_Slots.Has(p), in_list(E.code_at(subject), " 29 01 02 "),
                                    FACT(E.code_at(p) == "av"), lower_in(E, p, " olisi "), E.code_at(p + 2) == "78",
                                    E.code_at(p + 4) == "03", E.mark_at(p + 4) == "  ")) {
            const bool noun = WHEN(E.code_at(subject) != "29");
            if (subject != p - 2 && !noun) continue;
            Text pronoun;
            DO(pronoun = LCase(E.slot(subject)));
            const Person_Negation* person = nullptr;
            for (const Person_Negation& row : Person_Negations)
                if (pronoun == row.pronoun) person = &row;
            if (noun) person = WHEN(E.mark_at(subject) == "pl") ? &Noun_Negations[1] : &Noun_Negations[0];
            if (person == nullptr) continue;
            E.Slot_Tail.clear();
            split_first_blank(E, p + 4);
            build(E, Verb_Word, p + 4);
            Text conditional;
            DO(conditional = E.Case_Form_Table[7].empty() ? Text() : form(E, p + 4, 7));
            if (conditional.empty()) {
                DO(E.slot(p + 4) += E.Slot_Tail);
                E.Slot_Tail.clear();
                continue;
            }
            DO(E.slot(p + 4) = conditional + E.Slot_Tail);
            E.Slot_Tail.clear();
            DO(E.set_code_at(p + 4, "xx"));
            absorb(E, p);
            DO(E.slot(p + 2) = person->negation);
            DO(E.set_code_at(p + 2, "xx"));
            if (!person->keeps_pronoun) {
                DO(E.slot(p + 2) = Capital_Like(E, p - 2, person->negation));
                absorb(E, p - 2);
            }
            continue;
        }
        // "might not" (or "may not", "saattaa") and a verb: the negation
        // verb of the subject's person and "ehk\xE4" before the verb, which
        // takes the form the negation gives it ("Tom ei ehk\xE4 tule", "En
        // ehk\xE4 ehdi", "Et ehk\xE4 halua tiet\xE4\xE4").
        if (p + 4 <= end && WHEN(all(E.code_at(p) == "03", lower_in(E, p, " saattaisi saattaa "), E.code_at(p + 2) == "78",
                                     lower_in(E, p + 2, " ei "), E.code_at(p + 4) == "03", E.slot(p + 1) == " ",
                                     E.slot(p + 3) == " "))) {
            const Person_Negation* person = nullptr;
            bool weather = false;
            if (p > 2 && WHEN(E.code_at(p - 2) == "29")) {
                Text pronoun;
                DO(pronoun = LCase(E.slot(p - 2)));
                for (const Person_Negation& row : Person_Negations)
                    if (pronoun == row.pronoun) person = &row;
                weather = (pronoun == "se" || pronoun == "it") && WHEN(in_list(LCase(E.slot(p + 4)), Weather_Verbs));
            }
            const bool plural_noun = p > 2 && WHEN(all(E.code_at(p - 2) == "01", E.mark_at(p - 2) == "pl"));
            const Text negation = person != nullptr ? Text(person->negation) : Text(plural_noun ? "eiv\xE4t" : "ei");
            absorb(E, p);
            DO(E.slot(p + 2) = negation + " ehk\xE4");
            if (plural_noun) Plural_Subject_Nominative(E, p - 2);
            if (person != nullptr && (weather || !person->keeps_pronoun)) {
                DO(E.slot(p + 2) = Capital_Like(E, p - 2, negation) + " ehk\xE4");
                absorb(E, p - 2);
            }
            DO(if (person != nullptr && LCase(E.slot(p - 2)) == "they") E.slot(p - 2) = Capital_Like(E, p - 2, "he"));
            continue;
        }
        // "might" and a verb: "saattaa" in the subject's person; the "it" of
        // the weather is no word ("Saattaa sataa", "H\xE4n saattaa tulla").
        if (WHEN(all(E.code_at(p) == "03", lower_in(E, p, " saattaisi "), E.code_at(p + 2) == "03", E.slot(p + 1) == " "))) {
            Text saattaa = "saattaa";
            bool weather = false;
            if (p > 2 && WHEN(E.code_at(p - 2) == "29")) {
                Text pronoun;
                DO(pronoun = LCase(E.slot(p - 2)));
                for (const Person_Form& row : Saattaa_Persons)
                    if (pronoun == row.pronoun) saattaa = row.form;
                weather = (pronoun == "se" || pronoun == "it") && WHEN(in_list(LCase(E.slot(p + 2)), Weather_Verbs));
            }
            if (weather) {
                saattaa = Capital_Like(E, p - 2, saattaa);
                absorb(E, p - 2);
            }
            DO(E.slot(p) = Left(E.slot(p), 1) == "S" ? UCase(Left(saattaa, 1)) + Mid(saattaa, 2) : saattaa);
            // (The verb after it keeps its code: the rules of its object
            // still find it.)
            DO(E.set_code_at(p, "xx"));
        }
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

// The negated auxiliaries of a question tag and the pronouns after them.
constexpr std::string_view Tag_Auxiliaries =
    " isn't aren't wasn't weren't don't doesn't didn't can't couldn't won't wouldn't haven't hasn't hadn't shouldn't ";
constexpr std::string_view Tag_Pronouns = " it you he she they we i there ";
// The positive auxiliaries of a tag after a negated statement.
constexpr std::string_view Positive_Tag_Auxiliaries =
    " is are was were am do does did can could will would have has had should ";

// A question tag after a comma ("..., isn't it?", "..., don't you?"): the
// Finnish asks it with "eik\xF6 niin" ("On kylm\xE4\xE4, eik\xF6 niin?").
// A positive tag after a negated statement ("He didn't come, did he?") asks
// with "vai mit\xE4" ("H\xE4n ei tullut, vai mit\xE4?").
void Question_Tag(Engine& E) {
    Text sentence;
    DO(sentence = LCase(Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()))));
    if (!ends_with(sentence, "?")) return;
    const long comma = InStrRev(sentence, ",");
    if (comma == 0) return;
    Text tag = Trim(Mid(sentence, comma + 1));
    tag = Left(tag, Len(tag) - 1);
    const long blank = InStr(tag, " ");
    const Text statement = " " + Left(sentence, comma - 1) + " ";
    const bool negated = InStr(statement, "n't ") > 0 || InStr(statement, " not ") > 0 ||
                         InStr(statement, " never ") > 0 || InStr(statement, " cannot ") > 0;
    const bool positive_tag = negated && blank > 0 && in_list(Left(tag, blank - 1), Positive_Tag_Auxiliaries) &&
                              in_list(Trim(Mid(tag, blank + 1)), Tag_Pronouns);
    // (", right?" asks the same.)
    if (tag != "right" && !positive_tag &&
        (blank == 0 || !in_list(Left(tag, blank - 1), Tag_Auxiliaries) || !in_list(Trim(Mid(tag, blank + 1)), Tag_Pronouns)))
        return;
    // The slots after the last comma of the output: at most three words.
    const long end = pass_end(E);
    long first = 0;
    for (long q = 3; q <= end; q += 2)
        if (WHEN(InStr(E.slot(q - 1), ",") > 0)) first = q;
    if (first == 0) return;
    long words = 0;
    for (long q = first; q <= end; q += 2)
        if (WHEN(!Trim(E.slot(q)).empty())) ++words;
    if (words == 0 || words > 3) return;
    DO(E.slot(first) = positive_tag ? "vai mit\xE4" : "eik\xF6 niin");
    DO(E.set_code_at(first, "xx"));
    // The clause before the tag is a statement: the question rules, which
    // read the closing token, leave it ("Pid\xE4t teest\xE4, eik\xF6 niin?").
    DO(E.token(E.Source_Count) = ".");
    for (long q = first + 2; q <= end; q += 2) {
        absorb(E, q);
        DO(if (q + 1 <= E.Output_Index && Trim(E.slot(q - 1)).empty()) E.slot(q - 1) = "");
    }
}

}  // namespace

void Question_Tag_End(Engine& E) {
    Text sentence;
    DO(sentence = Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())));
    if (ends_with(sentence, "?") && WHEN(all(E.Source_Count > 1, E.token(E.Source_Count) == ".")))
        DO(E.token(E.Source_Count) = "?");
}

namespace {

// The negation verbs of the statements and of the imperative.
constexpr std::string_view Negation_Verbs = " en et ei emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 \xE4lk\xE4\xE4mme ";
// The forms of "olla" after a negation verb ("ei ole", "ei ollut").
constexpr std::string_view Negated_Olla = " ole ollut olleet ";

// Where slot q's words hold a negation verb that a word follows (not a
// comma: the "Ei," of an answer): the character after it, or after its
// "ole"; 0 when none. `next_olla` tells that the next word slot begins with
// such an "ole".
long After_Negation_In_Slot(const Text& slot, bool next_olla, bool blank_after) {
    const Text words = LCase(slot);
    long start = 1;
    const long n = Len(words);
    while (start <= n) {
        long stop = InStr(start, words, " ");
        if (stop == 0) stop = n + 1;
        const Text word = Mid(words, start, stop - start);
        if (in_list(word, Negation_Verbs)) {
            if (stop > n) return blank_after ? (next_olla ? -1 : stop) : 0;
            long after = InStr(stop + 1, words, " ");
            if (after == 0) after = n + 1;
            if (in_list(Mid(words, stop + 1, after - stop - 1), Negated_Olla)) return after;
            return stop;
        }
        start = stop + 1;
    }
    return 0;
}

}  // namespace

void Negated_Copula_Rule(Engine& E) {
    // A finite form of "olla" next to a negation verb takes the form the
    // negation gives it, after it: "ole" for the present, the participle
    // "ollut" or "olleet" for the past ("Se ei ollut ongelma", "He eiv\xE4t
    // ole t\xE4\xE4ll\xE4"), never "ei oli", "eiv\xE4t ovat" or "oli ei" (the
    // "no" of "was no", "had no").
    static constexpr Literal_Words Negations = " ei eiv\xE4t en et emme ette ";
    static constexpr Literal_Words Present = " on ovat olen olet olemme olette ";
    static constexpr Literal_Words Past = " oli olivat olin olit olimme olitte ";
    // The words of the slots in order, each with its slot; a break where
    // two slots are not joined by one blank.
    struct Word_At {
        long slot;
        Text word;
    };
    std::vector<Word_At> words;
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        Text slot;
        DO(slot = E.slot(p));
        if (slot.empty()) continue;
        if (!words.empty() && !WHEN(E.slot(p - 1) == " ")) words.push_back({0, Text()});
        for (long at = 1; at <= Len(slot);) {
            long blank = InStr(at, slot, " ");
            if (blank == 0) blank = Len(slot) + 1;
            if (blank > at) words.push_back({p, Mid(slot, at, blank - at)});
            at = blank + 1;
        }
    }
    bool changed = false;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        Word_At& a = words[i];
        Word_At& b = words[i + 1];
        if (a.slot == 0 || b.slot == 0) continue;
        const Text first = LCase(a.word);
        const Text second = LCase(b.word);
        long negation = 0;
        long copula = 0;
        if (in_list(first, Negations) && (in_list(second, Present) || in_list(second, Past))) {
            negation = 1;
            copula = 2;
        } else if ((in_list(first, Present) || in_list(first, Past)) && in_list(second, " ei ")) {
            copula = 1;
            negation = 2;
        }
        if (negation == 0) continue;
        Text neg = negation == 1 ? first : second;
        const Text cop = copula == 1 ? first : second;
        // (The "ei" of "no" after the copula takes the copula's person:
        // "olivat ei" eiv\xE4t olleet.)
        if (copula == 1) {
            static constexpr const char* Persons[][2] = {
                {" olen olin ", "en"}, {" olet olit ", "et"}, {" olemme olimme ", "emme"},
                {" olette olitte ", "ette"}, {" ovat olivat ", "eiv\xE4t"},
            };
            for (const auto& row : Persons)
                if (InStr(row[0], " " + cop + " ") > 0) neg = row[1];
            b.word = neg;
        }
        const bool plural = in_list(neg, " eiv\xE4t emme ette ");
        const Text form = in_list(cop, Present) ? "ole" : (plural ? "olleet" : "ollut");
        // (The first word keeps the capital of the first place.)
        const bool capital = Left(a.word, 1) != LCase(Left(a.word, 1));
        Text lead = negation == 1 ? a.word : b.word;
        lead = LCase(lead);
        if (capital) lead = UCase(Left(lead, 1)) + Mid(lead, 2);
        a.word = lead;
        b.word = form;
        changed = true;
        ++i;
    }
    if (!changed) return;
    for (long p = 1; p <= end; p += 2) {
        Text slot;
        bool any_word = false;
        for (const Word_At& w : words) {
            if (w.slot != p) continue;
            slot += (any_word ? " " : "") + w.word;
            any_word = true;
        }
        if (any_word) DO(E.slot(p) = slot);
    }
}

void Negation_Adverb_Rule(Engine& E) {
    // "koskaan" and "edes" of a negated frame follow the negation
    // verb and its "ole" ("En ole koskaan n\xE4hnyt karhua", "He eiv\xE4t edes
    // tied\xE4", "\xC4l\xE4 koskaan tee sit\xE4").
    if (E.Negation_Adverb.empty()) return;
    const Text adverb = E.Negation_Adverb;
    E.Negation_Adverb.clear();
    const long end = E.Output_Index;
    for (long q = 1; q <= end; q += 2) {
        Text slot;
        DO(slot = E.slot(q));
        if (Trim(slot).empty()) continue;
        long next = q + 2;
        while (next <= end && WHEN(Trim(E.slot(next)).empty())) next += 2;
        Text next_first;
        DO(if (next <= end) next_first = LCase(Trim(E.slot(next))));
        if (InStr(next_first, " ") > 0) next_first = Left(next_first, InStr(next_first, " ") - 1);
        bool blank_after = false;
        DO(blank_after = Trim(E.slot(q + 1)).empty());
        const long at = After_Negation_In_Slot(slot, in_list(next_first, Negated_Olla), blank_after);
        if (at == 0) continue;
        if (at == -1) {
            // After the "ole" that begins the next word slot.
            DO({
                Text& later = E.slot(next);
                const long lead = Len(later) - Len(LTrim(later));
                const long word_end = lead + Len(next_first);
                later = Left(later, word_end) + " " + adverb + Mid(later, word_end + 1);
            });
            return;
        }
        DO(E.slot(q) = Left(slot, at - 1) + " " + adverb + Mid(slot, at));
        return;
    }
}

namespace {

struct Person_Negation;
const Person_Negation* Person_Negation_Of(const Text& pronoun);

// The forms of "voida" and those of "osata" in the same person, tense and
// mood; the past of the present's forms after an English "could".
struct Voida_Osata {
    const char* voida;
    const char* osata;
    const char* osata_past;
};
constexpr Voida_Osata Voida_Osata_Forms[] = {
    {"voin", "osaan", "osasin"},           {"voit", "osaat", "osasit"},
    {"voi", "osaa", "osasi"},              {"voimme", "osaamme", "osasimme"},
    {"voitte", "osaatte", "osasitte"},     {"voivat", "osaavat", "osasivat"},
    {"voinko", "osaanko", "osasinko"},     {"voitko", "osaatko", "osasitko"},
    {"voiko", "osaako", "osasiko"},        {"voimmeko", "osaammeko", "osasimmeko"},
    {"voitteko", "osaatteko", "osasitteko"}, {"voivatko", "osaavatko", "osasivatko"},
    {"voinut", "osannut", "osannut"},      {"voineet", "osanneet", "osanneet"},
    {"voisin", "osaisin", "osaisin"},      {"voisit", "osaisit", "osaisit"},
    {"voisi", "osaisi", "osaisi"},         {"voisimme", "osaisimme", "osaisimme"},
    {"voisitte", "osaisitte", "osaisitte"}, {"voisivat", "osaisivat", "osaisivat"},
    {"voisitko", "osaisitko", "osaisitko"}, {"voisiko", "osaisiko", "osaisiko"},
    {"voida", "osata", "osata"},
};

// Skills that one learns, whose "can" is "osata": the Finnish infinitive,
// and the English verb it must come from where the Finnish verb has other
// senses ("soittaa" is also to call, "ajaa" to chase, "puhua" to speak to
// someone: "speak" is a skill before a language only).
struct Skill_Verb {
    const char* finnish;
    const char* english;
};
constexpr Skill_Verb Skill_Verbs[] = {
    {"uida", ""},         {"tanssia", ""},      {"laulaa", ""},     {"hiiht\xE4\xE4", ""},
    {"luistella", ""},    {"neuloa", ""},       {"ratsastaa", ""},  {"kokata", ""},
    {"py\xF6r\xE4ill\xE4", ""}, {"keitt\xE4\xE4", "cook"}, {"ajaa", "drive"},  {"soittaa", "play"}, {"puhua", "speak"},
};

// The words of the source sentence in lower case, each between blanks, its
// signs blanks (the per-word stage rewrites some of the tokens).
Text Source_Words(Engine& E) {
    Text sentence;
    DO(sentence = LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())));
    for (char& c : sentence)
        if (std::string_view(".,;:!?\"()").find(c) != std::string_view::npos) c = ' ';
    return " " + sentence + " ";
}

// The source has the English verb `verb` of a skill: "speak" before a
// language (or "a foreign language"), "play" and "drive" anywhere.
bool Source_Skill(const Text& words, const Text& verb) {
    const long at = InStr(words, " " + verb + " ");
    if (at == 0) return false;
    if (verb != "speak") return true;
    Text rest = Mid(words, at + Len(verb) + 2);
    for (int k = 0; k < 3 && !Trim(rest).empty(); ++k) {
        rest = LTrim(rest);
        long blank = InStr(rest, " ");
        if (blank == 0) blank = Len(rest) + 1;
        const Text w = Left(rest, blank - 1);
        if (in_list(w, word_rules::Language_Words) || w == "language" || w == "languages") return true;
        rest = Mid(rest, blank);
    }
    return false;
}

}  // namespace

namespace {

// The negation verb of each person joined to "jos" as "ellei" joins it:
// "ellen", "ellet", "ellei", "ellemme", "ellette", "elleiv\xE4t".
struct Unless_Person {
    const char* pronoun;
    const char* unless;
    bool keeps_pronoun;
    bool plural;
};
constexpr Unless_Person Unless_Persons[] = {
    {"min\xE4", "ellen", false, false}, {"i", "ellen", false, false},     {"sin\xE4", "ellet", false, false},
    {"you", "ellet", false, false},    {"me", "ellemme", false, true},   {"we", "ellemme", false, true},
    {"te", "ellette", false, true},    {"h\xE4n", "ellei", true, false},  {"she", "ellei", true, false},
    {"se", "ellei", true, false},      {"it", "ellei", true, false},     {"he", "elleiv\xE4t", true, true},
    {"they", "elleiv\xE4t", true, true},
};

Text Connegative_Form(Engine& E, long verb, bool past, bool plural);
bool Put_Connegative(Engine& E, long verb, bool past, bool plural);

}  // namespace

void Unless_Rule(Engine& E) {
    // "unless" is "ellei" in the person of its subject, the verb after it in
    // the form the negation verb gives it ("ellet soita minulle", "ellei
    // Tom tule", "elleiv\xE4t he odota").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " ellei "), E.slot(p + 1) == " ", E.slot(p + 3) == " "))) continue;
        const bool pronoun = WHEN(E.code_at(p + 2) == "29");
        const bool noun = WHEN(E.code_at(p + 2) == "01");
        if (!pronoun && !noun) continue;
        const long verb = p + 4;
        if (!WHEN(all(E.code_at(verb) == "03", E.mark_at(verb) == "  "))) continue;
        const Unless_Person* person = nullptr;
        if (pronoun) {
            Text word;
            DO(word = LCase(E.slot(p + 2)));
            for (const Unless_Person& row : Unless_Persons)
                if (word == row.pronoun) person = &row;
            if (person == nullptr) continue;
        }
        const bool plural = person != nullptr ? person->plural : WHEN(E.mark_at(p + 2) == "pl");
        if (!Put_Connegative(E, verb, false, plural)) continue;
        DO(E.set_code_at(verb, "xx"));
        Text unless = person != nullptr ? Text(person->unless) : Text(plural ? "elleiv\xE4t" : "ellei");
        DO(if (Left(E.slot(p), 1) == "E") unless = "E" + Mid(unless, 2));
        DO(E.slot(p) = unless);
        DO(E.set_code_at(p, "xx"));
        if (person != nullptr && !person->keeps_pronoun) {
            absorb(E, p + 2);
            DO(E.slot(p + 3) = "");
        } else if (person != nullptr) {
            Text word;
            DO(word = LCase(E.slot(p + 2)));
            if (word == "they") DO(E.slot(p + 2) = "he");
            if (word == "she") DO(E.slot(p + 2) = "h\xE4n");
            if (word == "it") DO(E.slot(p + 2) = "se");
        }
    }
}

namespace {

// A personal pronoun as an object: its accusative, and the forms of the
// endings a verb's frames give it (Object_Frame_Ending: "" the partitive,
// "sta", "lle", "lta", "un").
struct Object_Pronoun {
    const char* nominative;
    const char* forms[6];
};
constexpr const char* Object_Endings[] = {"", "sta", "lle", "lta", "un"};
constexpr Object_Pronoun Object_Pronouns[] = {
    {"min\xE4", {"minut", "minua", "minusta", "minulle", "minulta", "minuun"}},
    {"sin\xE4", {"sinut", "sinua", "sinusta", "sinulle", "sinulta", "sinuun"}},
    {"h\xE4n", {"h\xE4net", "h\xE4nt\xE4", "h\xE4nest\xE4", "h\xE4nelle", "h\xE4nelt\xE4", "h\xE4neen"}},
    {"se", {"sen", "sit\xE4", "siit\xE4", "sille", "silt\xE4", "siihen"}},
    {"me", {"meid\xE4t", "meit\xE4", "meist\xE4", "meille", "meilt\xE4", "meihin"}},
    {"te", {"teid\xE4t", "teit\xE4", "teist\xE4", "teille", "teilt\xE4", "teihin"}},
    {"he", {"heid\xE4t", "heit\xE4", "heist\xE4", "heille", "heilt\xE4", "heihin"}},
};

// The English subject pronouns that the look-up leaves as they are.
struct Pronoun_Subject_English {
    const char* english;
    const char* finnish;
};
constexpr Pronoun_Subject_English Pronoun_English[] = {
    {"i", "min\xE4"}, {"you", "sin\xE4"}, {"she", "h\xE4n"}, {"it", "se"}, {"we", "me"}, {"they", "he"},
};

}  // namespace

void Negated_Passive_Rule(Engine& E) {
    // "was not" or "were not" and a participle, which the look-up gives as
    // "ei" and the passive participle ("ei kutsuttu"): the Finnish negated
    // passive past, whose English subject is its object, in the partitive
    // that the negation gives it, or the allative of one told or given
    // something, the ablative of one asked ("Meit\xE4 ei kutsuttu", "Ovea ei
    // avattu", "H\xE4nelle ei kerrottu").
    // "was never" and a participle, which the look-up gives as "ei koskaan",
    // "oli" and the verb: the participle is made here ("Minulle ei koskaan
    // kerrottu").
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        // (The tests below ask for "05" or "88" at p. Where none of the
        // slots they read can lie past the slots' end, another code is
        // passed over before they are read.)
        if (E.Output_Slots.Has(p + 4) && !codes_at(E, p, "05") && !codes_at(E, p, "88")) continue;
        if (p + 4 <= end && WHEN(all(E.code_at(p) == "05", LCase(E.slot(p)) == "ei koskaan", E.slot(p + 1) == " ",
                                     E.code_at(p + 2) == "95", lower_in(E, p + 2, " oli olivat "), E.slot(p + 3) == " ",
                                     E.code_at(p + 4) == "03", in_list(E.mark_at(p + 4), " pp pt ") || E.mark_at(p + 4) == "  "))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p + 4);
            const Text pending = E.Pending_Suffix;
            build(E, Verb_Word, p + 4);
            Passive_Present_Of_Row_6(E);
            E.Pending_Suffix = pending;
            Text passive;
            DO(passive = E.Case_Form_Table[6].empty() ? Text() : form(E, p + 4, 6));
            const long n = Len(passive);
            const Text consonant = n > 5 ? Mid(passive, n - 3, 1) : Text();
            const bool back = ends_with(passive, "aan");
            if (!(back || ends_with(passive, "\xE4\xE4n")) || !in_list(consonant, " t d l n r ")) {
                DO(E.slot(p + 4) += E.Slot_Tail);
                E.Slot_Tail.clear();
                continue;
            }
            const Text stem = Left(passive, n - 4);
            DO(E.slot(p + 4) = stem + (consonant == "t" ? "tt" : "t") + (back ? "u" : "y") + E.Slot_Tail);
            E.Slot_Tail.clear();
            DO(E.set_code_at(p + 4, "08"));
            DO(E.set_mark_at(p + 4, "  "));
            absorb(E, p + 2);
            DO(E.slot(p + 3) = "");
            DO(E.slot(p) = "ei");
            DO(E.set_code_at(p, "88"));
            E.Negation_Adverb = "koskaan";
            // (The "ei" and the participle are those of "was not" now.)
            DO(E.slot(p + 1) = " ");
            DO(E.slot(p + 2) = E.slot(p + 4));
            DO(E.set_code_at(p + 2, "08"));
            DO(E.slot(p + 4) = "");
            DO(E.set_code_at(p + 4, "88"));
        }
        if (!WHEN(all(E.code_at(p) == "88", lower_in(E, p, " ei eiv\xE4t "), E.slot(p - 1) == " ", E.slot(p + 1) == " ",
                      in_list(E.code_at(p - 2), " 29 01 "), in_list(E.code_at(p + 2), " 05 08 88 "))))
            continue;
        Text participle;
        DO(participle = LCase(E.slot(p + 2)));
        if (InStr(participle, " ") > 0 || Len(participle) < 5 ||
            !any(ends_with(participle, "tu"), ends_with(participle, "ty")))
            continue;
        const Text words = Source_Words(E);
        if (!any(InStr(words, " was not ") > 0, InStr(words, " were not ") > 0, InStr(words, " wasn't ") > 0,
                 InStr(words, " weren't ") > 0, InStr(words, " was never ") > 0, InStr(words, " were never ") > 0))
            continue;
        long form = 1;  // the partitive
        for (std::string_view given : {" told ", " given ", " shown ", " offered ", " taught ", " promised ", " sent "})
            if (InStr(words, Text(given)) > 0) form = 3;
        if (InStr(words, " asked ") > 0) form = 4;
        const long subject = p - 2;
        if (WHEN(E.code_at(subject) == "29")) {
            Text word;
            DO(word = LCase(E.slot(subject)));
            for (const Pronoun_Subject_English& row : Pronoun_English)
                if (word == row.english) word = row.finnish;
            const Object_Pronoun* pronoun = nullptr;
            for (const Object_Pronoun& row : Object_Pronouns)
                if (word == row.nominative) pronoun = &row;
            if (pronoun == nullptr) continue;
            DO(E.slot(subject) = Capital_Like(E, subject, pronoun->forms[form]));
        } else {
            // (A thing is what is given or told: the partitive.)
            build(E, Nominal_Word, subject);
            take_form(E, subject, WHEN(E.mark_at(subject) == "pl") ? 4 : 7);
            DO(E.set_mark_at(subject, "  "));
        }
        DO(E.set_code_at(subject, "88"));
        DO(E.slot(p) = "ei");
        DO(E.set_code_at(p + 2, "88"));
    }
}

void Coordinated_Subject_Rule(Engine& E) {
    // Two subjects that "ja" joins, one of them "I" or "you", before "are"
    // or "were" or a verb of their own: the verb takes the person of the
    // pair, the first person before the second ("Tom ja min\xE4 olemme
    // yst\xE4vi\xE4", "Sin\xE4 ja Tom olitte my\xF6h\xE4ss\xE4", "Tom ja min\xE4
    // menimme kotiin"); both pronouns stay.
    const long end = pass_end(E);
    for (long p = 1; p + 6 <= end; p += 2) {
        // (At the start of the sentence or its clause, or after a possessive
        // pronoun there: "Minun vaimoni ja min\xE4".)
        const bool opens = p == 1 || WHEN(Trim(E.slot(p - 1)) == ",") ||
                           (p == 3 && WHEN(all(E.code_at(1) == "88", lower_in(E, 1, " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n "))));
        if (!opens) continue;
        if (!WHEN(all(in_list(E.code_at(p), " 29 01 02 "), E.slot(p + 1) == " ", lower_in(E, p + 2, " ja "), E.slot(p + 3) == " ",
                      in_list(E.code_at(p + 4), " 29 01 02 "), E.slot(p + 5) == " ")))
            continue;
        const bool copula = WHEN(all(E.code_at(p + 6) == "95", lower_in(E, p + 6, " ovat olivat ")));
        // (Or a verb of its own, present or past: "Tom ja min\xE4 menimme".)
        const bool verb = WHEN(all(E.code_at(p + 6) == "03", in_list(E.mark_at(p + 6), " pt pl ") || E.mark_at(p + 6) == "  "));
        if (!copula && !verb) continue;
        Text first;
        Text second;
        DO(first = LCase(E.slot(p)));
        DO(second = LCase(E.slot(p + 4)));
        const Text pair = " " + first + " " + second + " ";
        const bool we = any(InStr(pair, " min\xE4 ") > 0, InStr(pair, " i ") > 0);
        const bool you = any(InStr(pair, " sin\xE4 ") > 0, InStr(pair, " you ") > 0);
        if (!we && !you) continue;
        if (verb) {
            const bool past = WHEN(E.mark_at(p + 6) == "pt");
            E.Slot_Tail.clear();
            split_first_blank(E, p + 6);
            Text base;
            DO(base = LCase(E.slot(p + 6)));
            build(E, Verb_Word, p + 6);
            Text stem;
            DO(if (!E.Case_Form_Table[past ? 2 : 1].empty())
                   stem = past ? Past_Person_Stem(base, form(E, p + 6, 2)) : Person_Stem(base, form(E, p + 6, 1)));
            if (stem.empty() || base == "olla") {
                DO(E.slot(p + 6) += E.Slot_Tail);
                E.Slot_Tail.clear();
                continue;
            }
            DO(E.slot(p + 6) = stem + (we ? "mme" : "tte") + E.Slot_Tail);
            E.Slot_Tail.clear();
            DO(E.set_mark_at(p + 6, "  "));
            DO(E.set_code_at(p + 4, "88"));
        } else {
            const bool past = WHEN(lower_in(E, p + 6, " olivat "));
            DO(E.slot(p + 6) = we ? (past ? "olimme" : "olemme") : (past ? "olitte" : "olette"));
        }
        for (const long q : {p, p + 4}) {
            DO(if (LCase(E.slot(q)) == "i") E.slot(q) = Capital_Like(E, q, "min\xE4"));
            DO(if (LCase(E.slot(q)) == "you") E.slot(q) = Capital_Like(E, q, "sin\xE4"));
        }
    }
}

namespace {
bool Single_Adverb(Engine& E, long q);

// The verb at slot `verb` has its subject before the negation: a subject
// pronoun that the look-up left right after it, where the verb is one of
// giving or telling, is its receiver, in the allative ("En kertonut
// sinulle", "Emme koskaan antaneet sinulle mit\xE4\xE4n").
void Receiver_After_Negation(Engine& E, long verb) {
    Text verb_word;
    DO(verb_word = LCase(E.slot(verb)));
    verb_word = Left(verb_word, InStr(verb_word + " ", " ") - 1);
    if (Object_Frame_Ending(verb_word, "receiver") == nullptr ||
        !WHEN(all(E.slot(verb + 1) == " ", E.code_at(verb + 2) == "29")))
        return;
    static constexpr const char* Receivers[][2] = {
        {" min\xE4 ", "minulle"}, {" sin\xE4 ", "sinulle"}, {" h\xE4n ", "h\xE4nelle"}};
    long receiver = 0;
    for (const auto& row : Receivers) {
        if (!WHEN(lower_in(E, verb + 2, std::string_view(row[0])))) continue;
        DO(E.slot(verb + 2) = row[1]);
        DO(E.set_code_at(verb + 2, "88"));
        receiver = verb + 2;
    }
    if (receiver == 0) return;
    // The noun group after the receiver is the thing given or told, the
    // object of the negated verb: the partitive ("Et n\xE4ytt\xE4nyt
    // sinulle huonetta"); a noun before "of" is left to the genitive
    // phrases.
    const long end = pass_end(E);
    long noun = 0;
    for (long q = receiver + 2; q <= end; q += 2) {
        if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 ")))) break;
        if (WHEN(E.code_at(q) == "01")) noun = q;
    }
    if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) return;
    Put_Object_Case(E, receiver + 2, noun);
}
}  // namespace

void Negated_Receiver_Rule(Engine& E) {
    // A verb of giving or telling after the negation verb of its subject
    // ("didn't tell you", "doesn't give you"): the pronoun after it is the
    // receiver.
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "03", E.slot(p - 1) == " ",
                      lower_in(E, p - 2, " en et ei emme ette eiv\xE4t "))))
            continue;
        Receiver_After_Negation(E, p);
    }
}

void Negated_Again_Rule(Engine& E) {
    // "again" after a negation verb of its clause is "en\xE4\xE4" ("En
    // koskaan n\xE4hnyt h\xE4nt\xE4 en\xE4\xE4", "\xC4l\xE4 tee sit\xE4 en\xE4\xE4");
    // a mark between or a conjunction opens another clause ("Se ei toiminut,
    // joten yritimme taas").
    if (!Source_Word_In(E, " again ")) return;
    const long end = pass_end(E);
    bool negated = false;
    for (long q = 1; q <= end; q += 2) {
        if (q > 1 && !WHEN(E.slot(q - 1) == " ")) negated = false;
        Text word;
        DO(word = LCase(E.slot(q)));
        word = Left(word, InStr(word + " ", " ") - 1);
        if (in_list(word, " ja joten mutta sill\xE4 vaan kun jos koska ett\xE4 ")) negated = false;
        if (in_list(word, " ei eiv\xE4t en et emme ette \xE4l\xE4 \xE4lk\xE4\xE4 ")) negated = true;
        if (negated && WHEN(lower_in(E, q, " taas uudelleen uudestaan "))) DO(E.slot(q) = "en\xE4\xE4");
    }
}

void Never_Person_Rule(Engine& E) {
    // "never" before the verb of its subject is the negation verb in the
    // subject's person, "koskaan" after it, and the verb in the form the
    // negation gives it: the present stem ("En koskaan unohda", "H\xE4n ei
    // koskaan valehtele"), the past participle in the subject's number ("He
    // eiv\xE4t koskaan palanneet"); the first and second persons drop their
    // pronoun.
    // A "never" that opens the sentence before a plain verb forbids: "\xC4l\xE4
    // koskaan" ("\xC4l\xE4 koskaan luovuta").
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text never;
        DO(never = LCase(E.slot(p)));
        if (never != "ei koskaan") continue;
        const long subject = p - 2;
        // A second adverb may stand between "never" and the verb ("I never
        // really cared" En koskaan oikeastaan v\xE4litt\xE4nyt); it keeps its
        // place.
        const bool between = p + 4 <= end && Single_Adverb(E, p + 2) && WHEN(E.slot(p + 3) == " ");
        const long verb = between ? p + 4 : p + 2;
        if (!WHEN(all(E.code_at(p) == "05", E.slot(p + 1) == " ", E.code_at(verb) == "03",
                      any(E.mark_at(verb) == "  ", E.mark_at(verb) == "pl", E.mark_at(verb) == "pp"))))
            continue;
        if (p == 1) {
            if (!WHEN(all(E.mark_at(verb) == "  ", LCase(E.token(1)) == "never"))) continue;
            if (!Put_Connegative(E, verb, false, false)) continue;
            DO(E.slot(p) = Capital_Like(E, p, "\xE4l\xE4 koskaan"));
            continue;
        }
        if (!WHEN(E.slot(p - 1) == " ")) continue;
        const bool pronoun = WHEN(E.code_at(subject) == "29");
        if (!pronoun && !WHEN(E.code_at(subject) == "01")) continue;
        const Person_Negation* person = nullptr;
        if (pronoun) {
            DO(person = Person_Negation_Of(LCase(E.slot(subject))));
            if (person == nullptr) continue;
        }
        const Text negation = person != nullptr ? Text(person->negation)
                              : WHEN(E.mark_at(subject) == "pl") ? Text("eiv\xE4t")
                                                                 : Text("ei");
        const bool plural = any(negation == "emme", negation == "ette", negation == "eiv\xE4t");
        // (An irregular past the look-up gave without its mark: "never
        // went"; also one that is the base of another verb, "never saw" of
        // "see", and after a subject of one in the third person a past
        // without the "-s" of the present, "She never read it".)
        bool past = WHEN(E.mark_at(verb) == "pp");
        if (!past) {
            const Text words = Source_Words(E);
            const long at = InStr(words, " never ");
            if (at > 0) {
                Text next = Mid(words, at + 7);
                if (between) next = Mid(next, InStr(next + " ", " ") + 1);
                next = Left(next, InStr(next + " ", " ") - 1);
                const long past_at = E.Irregular_Verbs.Past_At(next);
                Text base_of_past;
                if (past_at > 0) {
                    const long star = InStrRev(Left(E.Irregular_Verbs, past_at), "*");
                    if (star > 0) base_of_past = Mid(E.Irregular_Verbs, star + 1, past_at - star - 1);
                }
                past = (past_at > 0 && (E.Irregular_Verbs.Base_At(next) == 0 || base_of_past != next ||
                                        negation == "ei")) ||
                       (Len(next) > 3 && ends_with(next, "ed"));
            }
        }
        // (The subject stands before "never".)
        Receiver_After_Negation(E, verb);
        if (!Put_Connegative(E, verb, past, plural)) continue;
        DO(E.set_mark_at(verb, "  "));
        // (The adverb between is done: it takes no ending, and no rule reads
        // it as a noun before the verb.)
        if (between) DO(E.set_code_at(p + 2, "88"));
        if (person != nullptr && !person->keeps_pronoun) {
            DO(E.slot(p) = Capital_Like(E, subject, negation) + " koskaan");
            absorb(E, subject);
            DO(E.slot(subject + 1) = "");
        } else {
            DO(E.slot(p) = negation + " koskaan");
            if (!pronoun) Plural_Subject_Nominative(E, subject);
            DO(if (LCase(E.slot(subject)) == "they") E.slot(subject) = Capital_Like(E, subject, "he"));
            DO(if (LCase(E.slot(subject)) == "she") E.slot(subject) = Capital_Like(E, subject, "h\xE4n"));
            DO(if (LCase(E.slot(subject)) == "it") E.slot(subject) = Capital_Like(E, subject, "se"));
        }
    }
}

namespace {

// English verbs that take a clause of what one thinks, knows or says, and
// the Finnish verbs the look-up gives them; the words that open such a
// clause with its subject, those that open it only when a finite verb
// follows ("I know it is late", not "I know it"), those finite verbs, and
// the words after a subject pronoun that show it was an object ("I know you
// well").
constexpr Literal_Words Clause_Verbs_English{
    " think thinks thought believe believes believed hope hopes hoped know knows knew say says said guess suppose "
    "supposed sure "};
constexpr Literal_Words Clause_Verbs_Finnish{" ajatella luulla uskoa toivoa tiet\xE4\xE4 sanoa arvata olettaa varmistaa "};
constexpr Literal_Words Clause_Subjects{
    " i you he she we they i'm you're he's she's it's we're they're there's that's i'll you'll he'll she'll we'll "
    "they'll i've you've we've they've i'd you'd he'd she'd we'd they'd "};
constexpr Literal_Words Clause_Openers_With_Verb{" it that the this these those my your his her our their there "};
constexpr Literal_Words Finite_Words{
    " am is are was were will would can could should must has have had does did don't doesn't didn't won't can't "
    "isn't aren't wasn't weren't "};
constexpr Literal_Words Object_Pronoun_Followers{
    " well too both all very so now here there again already better and or how what why where who when if to "
    "for at in on about "};

bool Letter_Text(const Text& t) {
    if (t.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(LCase(Left(t, 1))[0]);
    return (c >= 'a' && c <= 'z') || c >= 0xC0;
}

// The source has a verb of thinking, knowing or saying with a clause
// after it that no "that" opens ("I think you're right", "She says Tom
// left", "I hope the bus is on time").
bool Source_Clause_Without_That(Engine& E) {
    Text sentence;
    DO(sentence = E.Source_Sentences.Get_Or(E.Sentence_Index, Text()));
    std::vector<Text> words;
    std::vector<bool> capital;
    Text word;
    for (char c : sentence + " ") {
        if (std::string_view(" .,;:!?\"()").find(c) != std::string_view::npos) {
            if (!word.empty()) {
                capital.push_back(word != LCase(word));
                words.push_back(LCase(word));
            }
            word.clear();
            if (c != ' ') {
                words.push_back(Text(1, c));
                capital.push_back(false);
            }
            continue;
        }
        word += c;
    }
    const size_t n = words.size();
    for (size_t k = 0; k + 2 < n; ++k) {
        if (!in_list(words[k], Clause_Verbs_English)) continue;
        const Text& next = words[k + 1];
        if (in_list(next, Clause_Subjects)) {
            if (ends_with(next, "'s") || ends_with(next, "'re") || ends_with(next, "'m") || InStr(next, "'") > 0) return true;
            if (Letter_Text(words[k + 2]) && !in_list(words[k + 2], Object_Pronoun_Followers)) return true;
            continue;
        }
        const bool name = capital[k + 1] && Letter_Text(next) && next != "i";
        if (!name && !in_list(next, Clause_Openers_With_Verb)) continue;
        for (size_t j = k + 2; j < n && j <= k + 4; ++j) {
            if (in_list(words[j], " who which that , . ? ! ")) break;
            if (in_list(words[j], Finite_Words) || (name && j == k + 2 && ends_with(words[j], "s") && !ends_with(words[j], "'s")))
                return true;
        }
    }
    return false;
}

}  // namespace

void Clause_After_Thinking_Rule(Engine& E) {
    // A verb of thinking, knowing or saying and its clause: Finnish joins
    // the clause with ", ett\xE4" whether or not the English has "that", and
    // the "think" of an opinion is "luulla" ("Luulen, ett\xE4 olet oikeassa",
    // "Luuletko, ett\xE4 olen tyhm\xE4?", "H\xE4n sanoo, ett\xE4 h\xE4n on v\xE4synyt").
    const long end = pass_end(E);
    for (long v = 1; v + 2 <= end; v += 2) {
        if (!WHEN(all(any(all(E.code_at(v) == "03", lower_in(E, v, Clause_Verbs_Finnish)),
                          all(E.code_at(v) == "88", lower_in(E, v, " tied\xE4n tiesin tied\xE4mme tiesimme "))),
                      E.slot(v + 1) == " ")))
            continue;
        const bool that = WHEN(all(lower_in(E, v + 2, " ett\xE4 "), E.slot(v + 3) == " "));
        if (!that && !Source_Clause_Without_That(E)) return;
        if (that) {
            DO(E.slot(v + 1) = ", ");
        } else {
            Text next;
            DO(next = LCase(E.slot(v + 2)));
            if (Trim(next).empty() || in_list(next, " ett\xE4 kun jos ")) return;
            DO(E.slot(v + 1) = ", ett\xE4 ");
        }
        // A noun that opens the clause is its subject, in the nominative
        // ("Luulen, ett\xE4 Tom on oikeassa"), not the verb's object.
        // (A "will" before the verb may have left an empty slot; "has" of
        // possession keeps the noun for the rules of possession.)
        const long subject = that ? v + 4 : v + 2;
        long next = subject + 2;
        while (next + 2 <= end && WHEN(all(Trim(E.slot(next)).empty(), E.slot(next + 1) == " "))) next += 2;
        if (WHEN(all(E.code_at(subject) == "01", E.mark_at(subject) == "  ", E.slot(subject + 1) == " ",
                     in_list(E.code_at(next), " 95 03 78 av "), !lower_in(E, next, " has have had "))))
            DO(E.set_code_at(subject, "88"));
        return;
    }
}

void Clause_Comma_Rule(Engine& E) {
    // A comma stands before the conjunctions "ett\xE4", "koska", "mutta" and
    // "vaan" inside a sentence ("Tom kertoi minulle, ett\xE4 h\xE4n tulisi",
    // "J\xE4in kotiin, koska olin sairas", "ei punainen, vaan sininen"), also
    // where the English has none.
    // (A phrase's Finnish that opens the clause inside its slot, "ei ihme
    // ett\xE4", "n\xE4ytt\xE4\xE4 silt\xE4 ett\xE4", takes the comma there.)
    const long end = pass_end(E);
    for (long q = 1; q <= end; q += 2) {
        const Text& slot = E.slot(q);
        const long at = InStr(slot, " ett\xE4");
        if (at < 2 || !(Len(slot) == at + 4 || Mid(slot, at + 5, 1) == " ")) continue;
        const Text before = Left(slot, at - 1);
        const long blank = InStrRev(before, " ");
        const Text last = LCase(blank > 0 ? Mid(before, blank + 1) : before);
        if (!Letter_Text(Right(last, 1)) || in_list(last, " niin ja tai sit\xE4 ")) continue;
        DO(E.slot(q) = before + "," + Mid(slot, at));
    }
    for (long q = 3; q <= end; q += 2) {
        Text word;
        DO(word = LCase(E.slot(q)));
        if (InStr(word, " ") > 0) word = Left(word, InStr(word, " ") - 1);
        if (!in_list(word, " ett\xE4 koska mutta vaan ") || !WHEN(E.slot(q - 1) == " ")) continue;
        long before = q - 2;
        while (before >= 1 && WHEN(all(Trim(E.slot(before)).empty(), any(before == 1, E.slot(before - 1) == " ")))) before -= 2;
        if (before < 1) continue;
        Text last;
        DO(last = Trim(E.slot(before)));
        if (last.empty() || in_list(LCase(last), " niin ja tai sit\xE4 ") || !Letter_Text(Right(last, 1))) continue;
        DO(E.slot(q - 1) = ", ");
    }
}

namespace {

// The English words after which "if" and "whether" open an indirect
// question ("I don't know if", "I wonder whether", "ask him if", "not sure
// if"), and the subjects such a clause may open with.
constexpr Literal_Words Asking_Words =
    " know knows knew wonder wonders wondered wondering ask asks asked asking sure doubt doubts doubted idea check ";
constexpr Literal_Words Dropped_Subjects = " i you we ";
constexpr Literal_Words Kept_Subjects = " he she it they ";
// The Finnish subjects kept after the verb, and the genitive subjects of a
// verb of necessity ("pit\xE4isik\xF6 minun").
constexpr Literal_Words Indirect_Question_Pronouns = " h\xE4n he se ne min\xE4 sin\xE4 me te ";
constexpr Literal_Words Necessity_Subjects = " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n sen ";

// The word after an "if" or "whether" that opens an indirect question, a
// word of asking at most three words before it, in the words of the sentence
// itself (the rules before may have changed its tokens); "" where there is
// none.
Text Indirect_Question_Subject(const Text& sentence) {
    Text words = " " + sentence + " ";
    for (char& c : words)
        if (std::string_view(".,;:!?\"()").find(c) != std::string_view::npos) c = ' ';
    std::vector<Text> list;
    for (long at = 1; at <= Len(words);) {
        const long next = InStr(at, words, " ");
        if (next == 0) break;
        if (next > at) list.push_back(Mid(words, at, next - at));
        at = next + 1;
    }
    for (size_t i = 1; i + 1 < list.size(); ++i) {
        const Text word = LCase(list[i]);
        if (word != "if" && word != "whether") continue;
        for (size_t k = i; k > 0 && k + 3 >= i; --k)
            if (in_list(LCase(list[k - 1]), Asking_Words)) {
                // (A joined auxiliary goes: "it'll" it, "he's" he.)
                const long apostrophe = InStr(list[i + 1], "'");
                return apostrophe > 1 ? Left(list[i + 1], apostrophe - 1) : list[i + 1];
            }
    }
    return Text();
}

// The next slot after q that holds a word, across blank separators only; 0
// at a mark or the end.
long Next_Word_Slot(Engine& E, long q, long end) {
    for (long r = q + 2; r <= end; r += 2) {
        if (!WHEN(Trim(E.slot(r - 1)).empty())) return 0;
        if (WHEN(!Trim(E.slot(r)).empty())) return r;
    }
    return 0;
}

}  // namespace

// Rule 74. "if" or "whether" after a verb of knowing or asking opens an
// indirect question: the clause's finite verb with "-ko" or "-k\xF6" opens
// it after a comma, its subject after the verb ("En tied\xE4, tuleeko h\xE4n",
// "Ihmettelen, pit\xE4isik\xF6 minun l\xE4hte\xE4", "Kysyin, voinko auttaa"), in
// place of the "jos" or "onko" that the look-up gave.
void Indirect_Question_Rule(Engine& E) {
    const Text& sentence = E.Source_Sentences.Get_Or(E.Sentence_Index, Text());
    // (The rule reads a subject after the conjunction: "if " itself, with
    // its blank, is looked for first.)
    if (sentence.find("if ") == Text::npos && sentence.find("hether ") == Text::npos &&
        sentence.find("IF ") == Text::npos && sentence.find("HETHER ") == Text::npos)
        return;
    Text source_subject;
    DO(source_subject = Indirect_Question_Subject(sentence));
    if (source_subject.empty()) return;
    const Text subject = LCase(source_subject);
    const bool dropped = in_list(subject, Dropped_Subjects);
    const bool name = !dropped && Len(subject) > 1 && Left(source_subject, 1) != Left(subject, 1);
    if (!dropped && !name && !in_list(subject, Kept_Subjects)) return;
    const long end = pass_end(E);
    for (long q = 3; q <= end; q += 2) {
        Text word;
        DO(word = LCase(E.slot(q)));
        if (word != "jos" && word != "onko") continue;
        const long first = Next_Word_Slot(E, q, end);
        if (first == 0) return;
        // The words after the conjunction, the look-up may have put two in
        // a slot ("minun pit\xE4isi", "olen oikeassa").
        Text lead;
        DO(lead = E.slot(first));
        const long blank = InStr(lead, " ");
        Text head = blank > 0 ? Left(lead, blank - 1) : lead;
        // (The subject pronoun may still be in English here: "they".)
        if (!name && LCase(head) == subject && in_list(subject, Kept_Subjects))
            head = subject == "they" ? "he" : subject == "it" ? "se" : "h\xE4n";
        const Text lower_head = LCase(head);
        const bool kept = in_list(lower_head, Indirect_Question_Pronouns) || (name && head != lower_head);
        const bool necessity = in_list(lower_head, Necessity_Subjects);
        // The "it" of the weather, which the look-up left out ("jos sataa").
        const bool weather_verb = subject == "it" && in_list(lower_head, " sataa satoi tuulee tuuli ");
        if (!kept && !necessity && !dropped && !weather_verb) return;
        // The slot of the finite verb and the words after it in that slot.
        long verb = first;
        Text finite = head;
        Text rest = blank > 0 ? Mid(lead, blank + 1) : Text();
        if (kept || necessity) {
            if (blank > 0) {
                const long second = InStr(rest, " ");
                finite = second > 0 ? Left(rest, second - 1) : rest;
                rest = second > 0 ? Mid(rest, second + 1) : Text();
            } else {
                verb = Next_Word_Slot(E, first, end);
                if (verb == 0) return;
                Text slot;
                DO(slot = E.slot(verb));
                const long second = InStr(slot, " ");
                finite = second > 0 ? Left(slot, second - 1) : slot;
                rest = second > 0 ? Mid(slot, second + 1) : Text();
            }
        }
        // (A "be" the look-up left in English: its Finnish of the third
        // person.)
        if (finite == "is" || finite == "was") finite = finite == "is" ? "on" : "oli";
        if (finite != LCase(finite) || Len(finite) < 2 || !Letter_Text(Right(finite, 1)) ||
            in_list(finite, " are were am been "))
            return;
        // (A verb of necessity after its genitive subject: "pit\xE4isi",
        // "t\xE4ytyy", "tarvitsee".)
        if (necessity && !in_list(finite, " pit\xE4isi pit\xE4\xE4 t\xE4ytyy t\xE4ytyisi tarvitsee tarvitsisi ")) return;
        // The subject "it" of the weather goes with the question ("sataako").
        const bool weather = lower_head == "se" && in_list(finite, " sataa satoi tuulee tuuli ");
        const bool back = finite.find_first_of("aou") != Text::npos;
        DO(E.slot(q) = Capital_Like(E, q, finite + (back ? "ko" : "k\xF6")));
        if (verb != first) {
            DO(E.slot(verb) = rest);
            if (rest.empty()) DO(E.slot(verb - 1) = "");
            DO(E.slot(first) = head);
        } else if (kept || necessity) {
            DO(E.slot(first) = weather ? rest : head + (rest.empty() ? Text() : " " + rest));
        } else {
            DO(E.slot(first) = rest);
        }
        if (weather && verb != first) {
            DO(E.slot(first).clear());
            DO(E.slot(first - 1) = "");
        }
        if (WHEN(Trim(E.slot(first)).empty())) DO(E.slot(first - 1) = "");
        if (WHEN(E.slot(q - 1) == " ")) DO(E.slot(q - 1) = ", ");
        return;
    }
}

void Opinion_Think_Rule(Engine& E) {
    // The "think" of an opinion, whose clause ", ett\xE4" joins, is "luulla"
    // in the person and tense that "ajatella" took ("Luulen, ett\xE4 ...",
    // "Luulitko, ett\xE4 ...", "he ovat luulleet, ett\xE4").
    const long end = pass_end(E);
    for (long v = 1; v + 1 <= end; v += 2) {
        Text verb;
        DO(verb = E.slot(v));
        const Text lower = LCase(verb);
        const long stem = begins_with(lower, "ajattel") ? 7 : begins_with(lower, "ajatel") ? 6 : 0;
        if (stem == 0 || InStr(verb, " ") > 0) continue;
        // (A question may have left empty slots after the verb.)
        Text gap;
        for (long k = v + 1; k <= end; ++k) {
            DO(gap += E.slot(k));
            if (k % 2 == 1 && WHEN(!Trim(E.slot(k)).empty())) break;
        }
        if (!begins_with(Replace(gap, " ", ""), ",ett\xE4")) continue;
        DO(E.slot(v) = Capital_Like(E, v, "luul") + Mid(verb, stem + 1));
        return;
    }
}

namespace {

// The subject pronouns and the person endings of the conditional ("tulisin",
// "tulisimme", "tulisivat"); the first and second persons drop the pronoun.
struct Conditional_Person {
    const char* pronoun;
    const char* ending;
    bool keeps_pronoun;
    const char* finnish_pronoun;
};
constexpr Conditional_Person Conditional_Persons[] = {
    {"min\xE4", "n", false, ""},  {"i", "n", false, ""},      {"sin\xE4", "t", false, ""},
    {"you", "t", false, ""},     {"me", "mme", false, ""},   {"we", "mme", false, ""},
    {"te", "tte", false, ""},    {"h\xE4n", "", true, "h\xE4n"}, {"she", "", true, "h\xE4n"},
    {"se", "", true, "se"},      {"it", "", true, "se"},     {"he", "vat", true, "he"},
    {"they", "vat", true, "he"},
};

// The row of a subject pronoun, written in either case (nullptr: none).
const Conditional_Person* Conditional_Person_Of(std::string_view pronoun) {
    const Conditional_Person* person = nullptr;
    for (const Conditional_Person& row : Conditional_Persons)
        if (Lower_Case_Is(pronoun, row.pronoun)) person = &row;
    return person;
}

// The verb of slot `verb` (its dictionary form, the other words of the slot
// kept after it) in the conditional with the person's `ending` ("n", "mme",
// "vat", whose vowel follows the verb's): true when the conditional was
// built; the slot as it was otherwise.
bool Conditional_With_Ending(Engine& E, long verb, const Text& ending) {
    E.Slot_Tail.clear();
    split_first_blank(E, verb);
    build(E, Verb_Word, verb);
    Text conditional;
    DO(conditional = E.Case_Form_Table[7].empty() ? Text() : form(E, verb, 7));
    if (!ends_with(conditional, "isi")) {
        DO(E.slot(verb) += E.Slot_Tail);
        E.Slot_Tail.clear();
        return false;
    }
    const bool back = InStr(conditional, "a") + InStr(conditional, "o") + InStr(conditional, "u") > 0;
    const Text suffix = ending == "vat" && !back ? Text("v\xE4t") : ending;
    DO(E.slot(verb) = conditional + suffix + E.Slot_Tail);
    E.Slot_Tail.clear();
    return true;
}

}  // namespace

void If_Would_Rule(Engine& E) {
    // "if" with a past in a sentence whose other clause has "would": the
    // condition is unreal, and Finnish puts its verb in the conditional too
    // ("Jos tiet\xE4isin, kertoisin", "Jos h\xE4n tulisi, menisimme", "Jos
    // minulla olisi aikaa").
    const long end = pass_end(E);
    bool would = false;
    for (long p = 1; p <= end; p += 2)
        if (WHEN(all(E.code_at(p) == "av", lower_in(E, p, " olisi ")))) would = true;
    if (!would) return;
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " jos "), E.slot(p + 1) == " "))) continue;
        Text next;
        DO(next = E.slot(p + 2));
        if (ends_with(LCase(next), " oli") && InStr(Mid(next, 1, Len(next) - 4), " ") == 0) {
            // Possession: "minulla oli" "minulla olisi".
            DO(E.slot(p + 2) = next + "si");
            continue;
        }
        if (p + 4 > end) continue;
        const bool pronoun = WHEN(E.code_at(p + 2) == "29");
        const bool noun = WHEN(E.code_at(p + 2) == "01");
        if (!pronoun && !noun) continue;
        const long verb = p + 4;
        // "had" of possession after a pronoun: the owner in the adessive and
        // "olisi" ("Jos sinulla olisi auto").
        if (pronoun && WHEN(all(E.slot(p + 3) == " ", E.code_at(verb) == "95", lower_in(E, verb, " oli "),
                                LCase(E.token(verb)) == "had", E.slot(verb + 1) == " ", in_list(E.code_at(verb + 2), " 01 05 ")))) {
            static constexpr const char* Owners[][2] = {
                {"min\xE4", "minulla"}, {"i", "minulla"},       {"sin\xE4", "sinulla"}, {"you", "sinulla"},
                {"h\xE4n", "h\xE4nell\xE4"}, {"she", "h\xE4nell\xE4"}, {"me", "meill\xE4"},   {"we", "meill\xE4"},
                {"te", "teill\xE4"},      {"he", "heill\xE4"},     {"they", "heill\xE4"},
            };
            Text word;
            DO(word = LCase(next));
            for (const auto& row : Owners) {
                if (word != row[0]) continue;
                DO(E.slot(p + 2) = row[1]);
                DO(E.set_code_at(p + 2, "88"));
                DO(E.slot(verb) = "olisi");
                DO(E.set_code_at(verb, "xx"));
                // (A mass noun is a part of its kind: "Jos meill\xE4 olisi aikaa".)
                bool mass = false;
                DO(mass = E.code_at(verb + 2) == "01" && E.mark_at(verb + 2) == "  " && Bare_Mass_Noun(E, verb + 2));
                if (mass) {
                    build(E, Nominal_Word, verb + 2);
                    take_form(E, verb + 2, 7);
                    DO(E.set_code_at(verb + 2, "88"));
                }
            }
            continue;
        }
        // The past of "be" (If you were ...): the conditional of "olla" in
        // the person ("Jos olisit rikas", "Jos Tom olisi t\xE4\xE4ll\xE4").
        if (WHEN(all(E.slot(p + 3) == " ", E.code_at(verb) == "95", lower_in(E, verb, " oli olivat olin olit olimme olitte "),
                     in_list(LCase(E.token(verb)), " was were ")))) {
            const Conditional_Person* person = nullptr;
            if (pronoun) {
                DO(person = Conditional_Person_Of(next));
                if (person == nullptr) continue;
            }
            const Text ending = person != nullptr ? Text(person->ending) : Text(WHEN(E.mark_at(p + 2) == "pl") ? "vat" : "");
            DO(E.slot(verb) = "olisi" + ending);
            DO(E.set_code_at(verb, "xx"));
            if (person != nullptr && !person->keeps_pronoun) {
                absorb(E, p + 2);
                DO(E.slot(p + 3) = "");
            } else if (person != nullptr) {
                DO(E.slot(p + 2) = person->finnish_pronoun);
            }
            continue;
        }
        if (!WHEN(all(E.slot(p + 3) == " ", E.code_at(verb) == "03", E.mark_at(verb) == "pt"))) continue;
        const Conditional_Person* person = nullptr;
        if (pronoun) {
            DO(person = Conditional_Person_Of(next));
            if (person == nullptr) continue;
        }
        const Text ending = person != nullptr ? Text(person->ending) : Text(WHEN(E.mark_at(p + 2) == "pl") ? "vat" : "");
        if (!Conditional_With_Ending(E, verb, ending)) continue;
        DO(E.set_code_at(verb, "xx"));
        DO(E.set_mark_at(verb, "  "));
        if (person != nullptr && !person->keeps_pronoun) {
            absorb(E, p + 2);
            DO(E.slot(p + 3) = "");
        } else if (person != nullptr) {
            DO(E.slot(p + 2) = person->finnish_pronoun);
        }
    }
}

namespace {

// The object pronoun after the verb of slot `verb` (in its dictionary
// form `lemma`), which has left the form the object rules find: the case
// the verb's frames give it ("Auttaisin sinua", "Tapaisin h\xE4net",
// "Kysyisin h\xE4nelt\xE4"); a verb of giving or telling gives it the allative
// before what is given, "kertoa" always ("Kertoisin sinulle").
void Object_Pronoun_After(Engine& E, long verb, const Text& lemma) {
    // (The look-up gives "me", "us", "him" and "them" their accusative,
    // "minut", coded "08"; "you" and "it" their nominative, coded "29".)
    if (!WHEN(all(E.slot(verb + 1) == " ", in_list(E.code_at(verb + 2), " 29 08 ")))) return;
    Text word;
    DO(word = LCase(E.slot(verb + 2)));
    const Object_Pronoun* pronoun = nullptr;
    for (const Object_Pronoun& row : Object_Pronouns)
        if (word == row.nominative || (word == row.forms[0] && Text(row.nominative) != "se")) pronoun = &row;
    if (pronoun == nullptr) return;
    const char* ending = sentence_pass::Object_Frame_Ending(lemma, "person");
    if (ending == nullptr && sentence_pass::Object_Frame_Ending(lemma, "receiver") != nullptr &&
        (lemma == "kertoa" || WHEN(all(E.slot(verb + 3) == " ", in_list(E.code_at(verb + 4), " 01 05 29 ")))))
        ending = "lle";
    if (ending == nullptr) ending = sentence_pass::Object_Frame_Ending(lemma, "object");
    long form = 0;
    if (ending != nullptr)
        for (long k = 0; k < 5; ++k)
            if (Text(ending) == Object_Endings[k]) form = k + 1;
    DO(E.slot(verb + 2) = pronoun->forms[form]);
    DO(E.set_code_at(verb + 2, "88"));
}

}  // namespace

void Would_Person_Rule(Engine& E) {
    // A question word, "would", a subject pronoun and a verb: the pronoun
    // before the "olisi", so that the verb takes the conditional in its
    // person below; "what" as its object is "mit\xE4" ("Mit\xE4 tekisit?",
    // "Miksi h\xE4n tekisi sen?", "Minne menisit?").
    // (At the start of the sentence or of a clause after a comma: "Jos
    // olisit rikas, mit\xE4 ostaisit?".)
    for (long q = 1; q + 6 <= pass_end(E); q += 2) {
        if (q > 1 && !WHEN(InStr(E.slot(q - 1), ",") > 0)) continue;
        if (!WHEN(all(in_list(E.code_at(q), " 88 05 "), lower_in(E, q, " mik\xE4 miss\xE4 minne mihin miksi miten milloin kuinka "),
                      E.code_at(q + 2) == "av", lower_in(E, q + 2, " olisi "), E.code_at(q + 4) == "29", E.code_at(q + 6) == "03",
                      E.mark_at(q + 6) == "  ", E.slot(q + 1) == " ", E.slot(q + 3) == " ", E.slot(q + 5) == " ")))
            continue;
        const Text pronoun = E.slot(q + 4);
        const Text code = E.code_at(q + 4);
        DO(E.slot(q + 4) = E.slot(q + 2));
        DO(E.set_code_at(q + 4, "av"));
        DO(E.slot(q + 2) = pronoun);
        DO(E.set_code_at(q + 2, code));
        if (WHEN(all(lower_in(E, q, " mik\xE4 "), any(pass_end(E) < q + 8, Trim(E.slot(q + 8)).empty()))))
            DO(E.slot(q) = Capital_Like(E, q, "mit\xE4"));
    }

    // "would" and a verb after a subject pronoun: the conditional with the
    // pronoun's person ending, also where the pronoun opens the sentence
    // with its capital ("Min\xE4 tulisin" "Tulisin", "He auttaisivat").
    const long end = pass_end(E);
    for (long p = 3; p + 2 <= end; p += 2) {
        // (The test below asks for "av" at p. Where none of the slots it
        // reads can lie past the slots' end, another code is passed over
        // before they are read.)
        if (E.Output_Slots.Has(p + 4) && !codes_at(E, p, "av")) continue;
        // (An adverb may stand between "would" and its verb: "would always
        // come", "would never leave", whose "never" is the negation verb in
        // the person and "koskaan": "Emme koskaan l\xE4htisi".)
        const bool adverb = WHEN(all(E.code_at(p + 2) == "05", InStr(E.slot(p + 2), " ") == 0 || LCase(E.slot(p + 2)) == "ei koskaan",
                                     E.slot(p + 3) == " ", E.code_at(p + 4) == "03", E.mark_at(p + 4) == "  "));
        const long verb = adverb ? p + 4 : p + 2;
        if (!WHEN(all(E.code_at(p - 2) == "29", E.code_at(p) == "av", lower_in(E, p, " olisi "), E.code_at(verb) == "03",
                      E.mark_at(verb) == "  ", E.slot(p - 1) == " ", E.slot(p + 1) == " ")))
            continue;
        Text word;
        DO(word = LCase(E.slot(p - 2)));
        const Conditional_Person* person = Conditional_Person_Of(word);
        if (person == nullptr) continue;
        // (Before an object pronoun of the form of a genitive, "her", the later
        // pass of "olisi" leaves the rules of the object what they expect.)
        if (WHEN(all(E.slot(verb + 1) == " ", E.code_at(verb + 2) == "98"))) continue;
        const bool never = adverb && WHEN(LCase(E.slot(p + 2)) == "ei koskaan");
        if (never) {
            const Person_Negation* negation = Person_Negation_Of(word);
            if (negation == nullptr || !Conditional_With_Ending(E, verb, "")) continue;
            DO(E.slot(p + 2) = Capital_Like(E, p - 2, negation->negation) + " koskaan");
            absorb(E, p);
            DO(E.slot(p + 1) = "");
            if (!negation->keeps_pronoun) {
                absorb(E, p - 2);
                DO(E.slot(p - 1) = "");
            } else {
                DO(E.slot(p + 2) = LCase(E.slot(p + 2)));
                DO(E.slot(p - 2) = Capital_Like(E, p - 2, person->finnish_pronoun));
            }
            continue;
        }
        Text lemma;
        DO(lemma = LCase(E.slot(verb)));
        if (!Conditional_With_Ending(E, verb, person->ending)) continue;
        if (InStr(lemma, " ") == 0) Object_Pronoun_After(E, verb, lemma);
        // (The verb keeps its code: the rules of its object find it.)
        absorb(E, p);
        DO(E.slot(p + 1) = "");
        if (!person->keeps_pronoun) {
            DO(E.slot(p + 2) = Capital_Like(E, p - 2, E.slot(p + 2)));
            absorb(E, p - 2);
            DO(E.slot(p - 1) = "");
        }
    }
}

namespace {

// The object pronoun of "want ... to" in the forms the look-up gives it, and
// its genitive, the subject of the participle ("haluan sinun tulevan").
struct Pair_Of_Words {
    const char* from;
    const char* to;
};
constexpr Pair_Of_Words Wanted_Persons[] = {
    {"min\xE4", "minun"}, {"minua", "minun"}, {"minut", "minun"}, {"sin\xE4", "sinun"},  {"sinua", "sinun"},
    {"sinut", "sinun"},   {"h\xE4n", "h\xE4nen"}, {"h\xE4nt\xE4", "h\xE4nen"}, {"h\xE4net", "h\xE4nen"},
    {"meit\xE4", "meid\xE4n"}, {"meid\xE4t", "meid\xE4n"}, {"teit\xE4", "teid\xE4n"}, {"teid\xE4t", "teid\xE4n"},
    {"he", "heid\xE4n"},   {"heit\xE4", "heid\xE4n"}, {"heid\xE4t", "heid\xE4n"}, {"they", "heid\xE4n"},
    {"them", "heid\xE4n"},
};

}  // namespace

void Want_Someone_To_Rule(Engine& E) {
    // "want" someone "to" do something: the person in the genitive and the
    // verb in the present active participle's genitive ("Haluan sinun
    // tulevan", "H\xE4n haluaa minun auttavan h\xE4nt\xE4", "Halusimme heid\xE4n
    // pysyv\xE4n"); "would like" so too, with the conditional that the
    // look-up gives it ("Haluaisin sinun auttavan minua").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(any(all(E.code_at(p) == "03", lower_in(E, p, " haluta ")),
                          lower_in(E, p, " haluaisin haluaisit haluaisi haluaisimme haluaisitte haluaisivat ")),
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        Text person;
        DO(person = LCase(E.slot(p + 2)));
        const char* genitive = nullptr;
        for (const Pair_Of_Words& row : Wanted_Persons)
            if (person == row.from) genitive = row.to;
        if (genitive == nullptr) continue;
        long verb = p + 4;
        const bool to = WHEN(all(E.code_at(verb) == "90", LCase(E.slot(verb)) == "to", E.slot(verb + 1) == " "));
        if (to) verb += 2;
        Text participle;
        Text word;
        DO(word = LCase(E.slot(verb)));
        if (WHEN(all(!to, E.code_at(verb) == "05")) && (ends_with(word, "va") || ends_with(word, "v\xE4")) &&
            InStr(word, " ") == 0) {
            // ("to come" the look-up already made the participle "tuleva".)
            participle = word + "n";
        } else {
            if (!WHEN(all(E.code_at(verb) == "03", E.mark_at(verb) == "  "))) continue;
            E.Slot_Tail.clear();
            split_first_blank(E, verb);
            Text base;
            DO(base = LCase(E.slot(verb)));
            build(E, Verb_Word, verb);
            DO(if (!E.Case_Form_Table[1].empty()) {
                const Text stem = Third_Plural_Stem(base, LCase(form(E, verb, 1)));
                const bool back = InStr(base, "a") + InStr(base, "o") + InStr(base, "u") > 0;
                participle = stem + (back ? "van" : "v\xE4n");
            });
            if (participle.empty()) {
                DO(E.slot(verb) += E.Slot_Tail);
                E.Slot_Tail.clear();
                continue;
            }
            participle += E.Slot_Tail;
            E.Slot_Tail.clear();
        }
        DO(E.slot(p + 2) = genitive);
        DO(E.set_code_at(p + 2, "88"));
        if (to) {
            absorb(E, p + 4);
            DO(E.slot(p + 5) = "");
        }
        DO(E.slot(verb) = participle);
        DO(E.set_mark_at(verb, "  "));
        // (The participle keeps its code: the rules of its object find it.)
    }
}

void Ability_Verb_Rule(Engine& E) {
    // "can" of a skill one has learnt is "osata" ("En osaa uida", "Osaatko
    // ajaa?", "Tom osaa puhua ranskaa"); "voida" stays for what one may do or
    // what is possible ("En voi tulla huomenna").
    const Text words = Source_Words(E);
    const bool can = InStr(words, " can ") > 0 || InStr(words, " cannot ") > 0 || InStr(words, " can't ") > 0;
    const bool could = InStr(words, " could ") > 0 || InStr(words, " couldn't ") > 0;
    if (!can && !could) return;
    const long end = E.Output_Index;
    for (long q = 1; q <= end; q += 2) {
        Text slot;
        DO(slot = E.slot(q));
        const Text lower = LCase(slot);
        // The voida form: the slot's last word, the verb the first word of
        // the next slot that holds words.
        long blank = InStrRev(lower, " ");
        long stop = Len(lower) + 1;
        const Voida_Osata* row = nullptr;
        for (const Voida_Osata& r : Voida_Osata_Forms)
            if (Mid(lower, blank + 1) == r.voida) row = &r;
        // A question's "Voivatko he": the voida form first, its subject
        // pronoun after it in the slot.
        const long first_blank = InStr(lower, " ");
        if (row == nullptr && first_blank > 0 && Person_Negation_Of(Mid(lower, first_blank + 1)) != nullptr) {
            for (const Voida_Osata& r : Voida_Osata_Forms)
                if (Left(lower, first_blank - 1) == r.voida) row = &r;
            blank = 0;
            stop = first_blank;
        }
        if (row == nullptr) continue;
        long next = q + 2;
        while (next <= end && WHEN(Trim(E.slot(next)).empty())) next += 2;
        if (next > end || !WHEN(Trim(E.slot(q + 1)).empty())) continue;
        // (The subject pronoun of a question stands between: "Voivatko he uida?")
        if (WHEN(all(stop > Len(lower), Trim(E.slot(next + 1)).empty())) &&
            Person_Negation_Of(LCase(Trim(E.slot(next)))) != nullptr) {
            next += 2;
            while (next <= end && WHEN(Trim(E.slot(next)).empty())) next += 2;
            if (next > end) continue;
        }
        Text verb;
        DO(verb = LCase(Trim(E.slot(next))));
        if (InStr(verb, " ") > 0) verb = Left(verb, InStr(verb, " ") - 1);
        const Skill_Verb* skill = nullptr;
        for (const Skill_Verb& v : Skill_Verbs)
            if (verb == v.finnish) skill = &v;
        if (skill == nullptr || (*skill->english != '\0' && !Source_Skill(words, skill->english))) continue;
        // The past "voin", "voi" of "could" (not the conditional "voisin").
        const Text osata = could && !can ? row->osata_past : row->osata;
        const Text written = Mid(slot, blank + 1, stop - blank - 1);
        const Text form = Left(written, 1) == UCase(Left(written, 1)) && Left(written, 1) != LCase(Left(written, 1))
                              ? UCase(Left(osata, 1)) + Mid(osata, 2)
                              : osata;
        DO(E.slot(q) = Left(slot, blank) + form + Mid(slot, stop));
    }
}

namespace {

const Person_Negation* Person_Negation_Of(const Text& pronoun) {
    for (const Person_Negation& row : Person_Negations)
        if (pronoun == row.pronoun) return &row;
    return nullptr;
}

// The verb of slot `verb` (its dictionary form, its other words split off
// into Slot_Tail) in the form the negation verb gives it: the present stem
// in the grade of the first and second persons ("tule", "auta"), or the
// past participle ("tullut", "tulleet"); empty when no form is built.
Text Connegative_Form(Engine& E, long verb, bool past, bool plural) {
    Text base;
    DO(base = LCase(E.slot(verb)));
    build(E, Verb_Word, verb);
    Text connegative;
    DO({
        const long row = past ? (plural ? 5 : 4) : 1;
        if (!E.Case_Form_Table[static_cast<size_t>(row)].empty()) {
            connegative = form(E, verb, row);
            if (!past) connegative = Person_Stem(base, LCase(connegative));
        }
    });
    return connegative;
}

// The verb of slot `verb` put in its connegative form (`Connegative_Form`),
// the words after it kept: false, with the slot as it was, where no form is
// built.
bool Put_Connegative(Engine& E, long verb, bool past, bool plural) {
    E.Slot_Tail.clear();
    split_first_blank(E, verb);
    const Text connegative = Connegative_Form(E, verb, past, plural);
    DO(E.slot(verb) = (connegative.empty() ? E.slot(verb) : connegative) + E.Slot_Tail);
    E.Slot_Tail.clear();
    return !connegative.empty();
}

bool Negated_Modal_Question(Engine& E) {
    Text opening;
    DO(opening = LCase(E.slot(1)));
    const bool can = any(opening == "ei voi", opening == "ei voinut");
    const bool will = WHEN(all(opening == "tulla", in_list(LCase(E.token(1)), " will won't "), E.code_at(3) == "78",
                               lower_in(E, 3, " ei ")));
    if (!can && !will) return false;
    const long pronoun_slot = can ? 3 : 5;
    const long verb = pronoun_slot + 2;
    if (!WHEN(all(E.code_at(pronoun_slot) == "29", E.code_at(verb) == "03", E.mark_at(verb) == "  ",
                  E.slot(pronoun_slot - 1) == " ", E.slot(verb - 1) == " ")))
        return false;
    Text pronoun;
    DO(pronoun = LCase(E.slot(pronoun_slot)));
    const Person_Negation* person = Person_Negation_Of(pronoun);
    if (person == nullptr) return false;
    const bool plural = in_list(person->negation, " emme ette eiv\xE4t ");
    const Text finnish_pronoun = pronoun == "they" ? Text("he") : pronoun;
    Text after;
    if (can) {
        after = opening == "ei voinut" ? (plural ? "voineet" : "voinut") : "voi";
        DO(E.set_code_at(verb, "xx"));
    } else {
        if (!Put_Connegative(E, verb, false, plural)) return false;
        DO(E.set_code_at(verb, "xx"));
        absorb(E, 3);
    }
    const Text negation = person->negation;
    DO(E.slot(1) = UCase(Left(negation, 1)) + Mid(negation, 2) + "k\xF6");
    DO(E.set_code_at(1, "xx"));
    Text middle = person->keeps_pronoun ? finnish_pronoun : Text();
    if (!after.empty()) middle = middle.empty() ? after : middle + " " + after;
    if (middle.empty()) {
        absorb(E, pronoun_slot);
    } else {
        DO(E.slot(pronoun_slot) = middle);
        DO(E.set_code_at(pronoun_slot, "88"));
    }
    return true;
}

// The one-word adverb of slot `adverb` moved to slot `to` (further on, after
// its verb), the words between moving back one place; the rules of the
// noun group after the verb give it no ending ("N\xE4itk\xF6 todella
// karhun?"). Every slot between is one blank.
bool Adverb_After_Verb(Engine& E, long adverb, long to) {
    for (long q = adverb + 1; q < to; q += 2)
        if (!WHEN(E.slot(q) == " ")) return false;
    Text word;
    DO(word = E.slot(adverb));
    for (long q = adverb; q < to; q += 2) {
        DO(E.slot(q) = E.slot(q + 2));
        DO(E.set_code_at(q, E.code_at(q + 2)));
        DO(E.set_mark_at(q, E.mark_at(q + 2)));
    }
    DO(E.slot(to) = word);
    // (After a pronoun object it is done: the object rules read the pronoun
    // as the last word of its clause.)
    DO(E.set_code_at(to, in_list(E.code_at(to - 2), " 29 08 ") ? "88" : "05"));
    DO(E.set_mark_at(to, "  "));
    return true;
}

// A one-word adverb of the per-word stage, a word that takes no endings or
// an adverb of time ("koskaan", "todella", "juuri"; not "muu" of "else").
bool Single_Adverb(Engine& E, long q) {
    return WHEN(all(E.code_at(q) == "05", InStr(E.slot(q), " ") == 0, Len(E.slot(q)) > 1,
                    any(Takes_No_Endings(E.slot(q)), lower_in(E, q, Perfect_Adverbs))));
}

}  // namespace

void Plural_Negation_Rule(Engine& E) {
    // Rule 76b. A plural subject before the negation verb "ei" that the
    // look-up gives for "didn't" (and "did not"), which holds no number: the
    // negation verb in the third person plural, "eiv\xE4t" (the participle
    // takes its number); a plural subject noun before the negation verb is
    // in the nominative plural ("He eiv\xE4t puhuneet", "Pojat eiv\xE4t
    // tulleet", "Kissat eiv\xE4t ui").
    // ("doesn't" is of one: "did" and the modals leave the number to the
    // subject.)
    const bool did = Source_Word_In(E, " did didn't ");
    const long end = pass_end(E);
    // "can't", "cannot", "won't", "couldn't", "wouldn't" and "shouldn't"
    // hold no number either: the look-up gives them in one slot with their
    // verb ("ei voi", "ei tule"), whose negation verb takes the number of a
    // plural subject noun before it ("Pojat eiv\xE4t osaa uida", "Lapset
    // eiv\xE4t tule").
    const bool numberless = Source_Word_In(E, " can't cannot won't couldn't wouldn't shouldn't will can could would should ");
    if (numberless) {
        for (long p = 3; p <= end; p += 2) {
            Text slot;
            DO(slot = E.slot(p));
            if (Left(slot, 3) != "ei " || InStr(Mid(slot, 4), " ") > 0) continue;
            if (!WHEN(all(E.slot(p - 1) == " ", E.code_at(p - 2) == "01", E.mark_at(p - 2) == "pl",
                          InStr(E.slot(p - 2), " ") == 0)))
                continue;
            if (p > 4 && WHEN(all(E.slot(p - 3) == " ", in_list(E.code_at(p - 4), " 03 95 90 91 ")))) continue;
            // (A past participle takes the plural: "eiv\xE4t voineet".)
            Text verb = Mid(slot, 4);
            if (Active_Past_Participle(verb)) verb = Left(verb, Len(verb) - 2) + "eet";
            DO(E.slot(p) = "eiv\xE4t " + verb);
            // (After a possessive pronoun the suffix gives the noun its form.)
            if (p > 4 && WHEN(lower_in(E, p - 4, " minun sinun meid\xE4n teid\xE4n heid\xE4n h\xE4nen sen "))) continue;
            build(E, Nominal_Word, p - 2);
            take_form(E, p - 2, 3);
            DO(E.set_code_at(p - 2, "88"));
            DO(E.set_mark_at(p - 2, "  "));
        }
    }
    for (long p = 3; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "78", lower_in(E, p, " ei eiv\xE4t "), E.slot(p - 1) == " ", E.slot(p + 1) == " ",
                      E.code_at(p + 2) == "03")))
            continue;
        // The subject before it; the slot that "will" left empty may stand
        // between ("Lapset eiv\xE4t tule").
        long n = p - 2;
        if (n > 2 && WHEN(all(E.slot(n).empty(), E.code_at(n) == "88", E.slot(n - 1) == " "))) n -= 2;
        Text subject;
        DO(subject = LCase(E.slot(n)));
        const bool pronoun = all(WHEN(E.code_at(n) == "29"), in_list(subject, " they he "));
        const bool noun = WHEN(all(E.code_at(n) == "01", E.mark_at(n) == "pl", InStr(E.slot(n), " ") == 0));
        if (!pronoun && !noun) continue;
        // (Not the object of a verb before it, nor a noun after a
        // preposition: "I saw the boys, who ...".)
        if (n > 2 && WHEN(all(E.slot(n - 1) == " ", in_list(E.code_at(n - 2), " 03 95 90 91 ")))) continue;
        // (After a possessive pronoun the suffix gives the noun its form;
        // after a number or a word of quantity it is partial: "paljon
        // lapsia", "kolme naista".)
        Text before;
        if (n > 2) DO(before = LCase(E.slot(n - 2)));
        const bool owner = in_list(before, " minun sinun meid\xE4n teid\xE4n heid\xE4n h\xE4nen sen ");
        if (noun && (Val(before) > 0 || Left(before, 1) == "0" ||
                     in_list(before, " paljon monta useita muutama muutamia v\xE4h\xE4n enemm\xE4n eniten liian ")))
            continue;
        if (WHEN(lower_in(E, p, " ei "))) {
            if (!did && !numberless) continue;
            DO(E.slot(p) = Capital_Like(E, p, "eiv\xE4t"));
            // A past participle after it takes the plural ("eiv\xE4t voineet").
            DO({
                Text& verb = E.slot(p + 2);
                const long blank = InStr(verb, " ");
                const Text first = blank > 0 ? Left(verb, blank - 1) : verb;
                if (Active_Past_Participle(first)) verb = Left(first, Len(first) - 2) + "eet" + Mid(verb, Len(first) + 1);
            });
        }
        if (!noun || owner) continue;
        build(E, Nominal_Word, n);
        take_form(E, n, 3);
        DO(E.set_code_at(n, "88"));
        DO(E.set_mark_at(n, "  "));
    }
}

void Perfect_Adverb_Order(Engine& E) {
    // Rule 73a. "have just", "has already": the adverb that the look-up put
    // before the "have" of a perfect goes after the finite "olla", where
    // Finnish has it, before the participle ("Olen juuri saapunut", "Tom on
    // jo l\xE4htenyt").
    // (The look-up may have joined the "have" to its pronoun, and its token
    // with it: the adverb's own token tells.)
    const bool adverb = Source_Word_In(E, " just already ", 3);
    if (!adverb) return;
    static constexpr Literal_Words Finite_Olla = " olen olet on olemme olette ovat olin olit oli olimme olitte olivat ";
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        Text word;
        Text olla;
        Text participle;
        DO({
            word = E.slot(p);
            olla = E.slot(p + 2);
            participle = LCase(E.slot(p + 4)) + " ";
        });
        if (!in_list(LCase(word), Perfect_Adverbs) || !WHEN(all(E.slot(p + 1) == " ", E.slot(p + 3) == " "))) continue;
        const long blank = InStrRev(olla, " ");
        if (!in_list(LCase(blank > 0 ? Mid(olla, blank + 1) : olla), Finite_Olla)) continue;
        participle = Left(participle, InStr(participle, " ") - 1);
        const Text plural_ending = Right(participle, 4);
        if (!Active_Past_Participle(participle) && !in_list(plural_ending, " neet leet reet seet ")) continue;
        // The capital of the first word stays first.
        if (Left(word, 1) != LCase(Left(word, 1))) {
            word = LCase(word);
            olla = UCase(Left(olla, 1)) + Mid(olla, 2);
        }
        DO({
            E.slot(p) = olla;
            E.slot(p + 2) = word;
        });
        return;
    }
}

// The object of the infinitive in slot `verb`, where no subject in the
// nominative stands in its clause (after a verb of need, in "on helppoa
// l\xF6yt\xE4\xE4"): the nominative, so the object rules leave the group
// ("lukea t\xE4m\xE4 kirja"); one noun, not a name, with its modifiers and a
// demonstrative before it, nothing of a noun after it (a second noun is the
// object after a receiver or the head of a compound: "antaa Tomille
// mahdollisuus", "englannin koe"). A verb that gives its object a case of its
// own keeps it ("auttaa naapuria"), a mass noun its partitive ("l\xF6yt\xE4\xE4
// ty\xF6t\xE4"), a plural its own rules.
namespace {
constexpr Literal_Words Quantity_Before_Object =
    " enemm\xE4n v\xE4hemm\xE4n paljon v\xE4h\xE4n liikaa tarpeeksi hieman ";

void Keep_Nominative_Object(Engine& E, long verb) {
    const long end = pass_end(E);
    long noun = 0;
    for (long q = verb + 2; q <= end; q += 2) {
        if (!WHEN(all(E.slot(q - 1) == " ", any(in_list(E.code_at(q), " 01 05 "), lower_in(E, q, " t\xE4m\xE4 tuo se "))))) break;
        if (WHEN(E.code_at(q) == "01")) {
            noun = q;
            break;
        }
    }
    if (noun == 0 ||
        WHEN(any(E.mark_at(noun) == "pl", in_list(E.code_at(noun + 2), " 91 01 02 05 "), Person_Name(E.slot(noun)))))
        return;
    // (A word of quantity before the noun gives it the partitive: "maksaa
    // enemm\xE4n huomiota".)
    for (long q = verb + 2; q < noun; q += 2)
        if (WHEN(lower_in(E, q, Quantity_Before_Object))) return;
    Text infinitive;
    DO(infinitive = LCase(E.slot(verb)));
    if (Object_Frame_Ending(infinitive, "object") != nullptr) return;
    bool mass = false;
    DO(mass = Bare_Mass_Noun(E, noun));
    if (mass) return;
    for (long q = verb + 2; q <= noun; q += 2) DO(E.set_code_at(q, "88"));
}
}  // namespace

// The forms of "tiet\xE4\xE4" and those of "osata" in the same person, tense
// and mood ("know how to" is a skill: "osata").
struct Know_Form {
    const char* know;
    const char* can;
};
constexpr Know_Form Know_To_Can[] = {
    {"tiet\xE4\xE4", "osata"},        {"tied\xE4n", "osaan"},          {"tied\xE4t", "osaat"},
    {"tied\xE4mme", "osaamme"},      {"tied\xE4tte", "osaatte"},      {"tiet\xE4v\xE4t", "osaavat"},
    {"tied\xE4nk\xF6", "osaanko"},   {"tied\xE4tk\xF6", "osaatko"},   {"tiet\xE4\xE4k\xF6", "osaako"},
    {"tied\xE4mmek\xF6", "osaammeko"}, {"tied\xE4ttek\xF6", "osaatteko"}, {"tiet\xE4v\xE4tk\xF6", "osaavatko"},
    {"tiesin", "osasin"},            {"tiesit", "osasit"},            {"tiesi", "osasi"},
    {"tiesimme", "osasimme"},        {"tiesitte", "osasitte"},        {"tiesiv\xE4t", "osasivat"},
    {"tied\xE4", "osaa"},            {"tiennyt", "osannut"},          {"tienneet", "osanneet"},
};

void How_To_Rule(Engine& E) {
    // Rule 77a. "how to" and a verb: "miten" and the first infinitive, not
    // the -maan form of "to" ("N\xE4yt\xE4 minulle miten korjata se"); after
    // "know" it is a skill, "osata" and the infinitive without "miten"
    // ("Osaatko ajaa?", "En osaa uida", "H\xE4n osaa soittaa pianoa").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, " miten kuinka "), lower_in(E, p + 2, " to "), E.code_at(p + 4) == "03",
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        absorb(E, p + 2);
        DO(E.slot(p + 3) = "");
        if (p < 3 || !WHEN(E.slot(p - 1) == " ")) continue;
        Text know;
        DO(know = E.slot(p - 2));
        const Text lower = LCase(know);
        for (const Know_Form& row : Know_To_Can) {
            if (lower != row.know) continue;
            Text can = row.can;
            if (Left(know, 1) != Left(lower, 1)) can = UCase(Left(can, 1)) + Mid(can, 2);
            DO(E.slot(p - 2) = can);
            absorb(E, p);
            DO(E.slot(p + 1) = "");
            break;
        }
    }
}

void Just_Dont_Rule(Engine& E, bool at_end) {
    // Rule 78a. An opening "just don't" and a verb forbids as "don't" does,
    // "just" after the negation verb of the imperative as "vain": "\xC4l\xE4
    // vain koske siihen", "\xC4l\xE4 vain sy\xF6 kakkua". The negation verb
    // stays in its slot through the pass, so that the verb and its object
    // take the forms of a negation; at the end it is "vain".
    if (LCase(E.token(1)) != "just" || E.token(E.Source_Count) == "?") return;
    if (at_end) {
        if (WHEN(all(E.slot(1) == "\xC4l\xE4", lower_in(E, 3, " ei eiv\xE4t ")))) DO(E.slot(3) = "vain");
        return;
    }
    if (!WHEN(all(lower_in(E, 1, " juuri vain "), E.code_at(3) == "78", lower_in(E, 3, " ei eiv\xE4t "), E.code_at(5) == "03",
                  E.slot(2) == " ", E.slot(4) == " ")))
        return;
    DO(E.slot(1) = "\xC4l\xE4");
    DO(E.set_code_at(1, "88"));
}

void Going_Doing_Rule(Engine& E) {
    // Rule 78b. "go" (or "set off") and an -ing verb of what one goes to do:
    // the illative of the -ma infinitive, not the -massa of an ongoing
    // action ("Menen juoksemaan joka aamu", "L\xE4hdimme kalastamaan"); so
    // too a forbidden "come" ("\xC4l\xE4 tule valittamaan"). The -ing verb is
    // marked "im"; the last pass builds its form.
    const Text first = LCase(E.token(1));
    const bool forbidden = all(in_list(first, " do don't "), WHEN(all(E.code_at(1) == "78", lower_in(E, 1, " eiv\xE4t ei "))),
                               E.token(E.Source_Count) != "?");
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "03", E.code_at(p + 2) == "03", E.mark_at(p + 2) == "ct", E.slot(p + 1) == " ")))
            continue;
        Text verb;
        DO(verb = LCase(E.slot(p)));
        if (in_list(verb, " menn\xE4 l\xE4hte\xE4 ") || (forbidden && verb == "tulla")) DO(E.set_mark_at(p + 2, "im"));
    }
}

void Necessive_Object_Rule(Engine& E) {
    // Rule 75a. After a verb of need with its subject in the genitive
    // ("minun t\xE4ytyy", "meid\xE4n piti", "on pakko") the object of the
    // infinitive is in the nominative, and so is the predicate of "olla"
    // ("Sinun t\xE4ytyy lopettaa tupakointi", "H\xE4nen t\xE4ytyy olla hyv\xE4
    // poika").
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        Text need;
        DO(need = LCase(E.slot(p)));
        const long blank = InStrRev(need, " ");
        const Text last = blank > 0 ? Mid(need, blank + 1) : need;
        if (!in_list(last, " t\xE4ytyy t\xE4ytyi t\xE4ytyisi piti pit\xE4isi pit\xE4nyt pakko ")) continue;
        // (Negated, the object is the partial one: "Meid\xE4n ei olisi pit\xE4nyt
        // ostaa t\xE4t\xE4 autoa".)
        if (InStr(" " + need + " ", " ei ") > 0) continue;
        // (Alone, "t\xE4ytyy" and "piti" need the genitive before them.)
        if (blank == 0 && !all(p > 2, WHEN(ends_with(LCase(E.slot(p - 2)), "n")), WHEN(E.slot(p - 1) == " "))) continue;
        if (!WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "03", InStr(E.slot(p + 2), " ") == 0, E.slot(p + 3) == " ")))
            continue;
        Keep_Nominative_Object(E, p + 2);
    }
}

void Do_Question_Adverb_Rule(Engine& E) {
    // Rule 76a. An adverb between the do-word's subject and its verb ("Did
    // you really see ...?", "Does she still live ...?"), or before the
    // do-word after a question word ("What exactly did he buy?"), stands
    // after the verb, so that the do-frame finds its subject and verb side
    // by side: "N\xE4itk\xF6 todella ...?", "Asuuko h\xE4n viel\xE4 ...?",
    // "Mit\xE4 h\xE4n osti tarkalleen?".
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    const long end = pass_end(E);
    for (long d = 1; d + 4 <= end; d += 2) {
        const bool opening = all(d == 1, lower_in(E, 1, " tehd\xE4 tekee teki do does did "));
        const bool inner = WHEN(all(d > 4, E.code_at(d) == "95", lower_in(E, d, " do does did ")));
        if (!opening && !inner) continue;
        if (!WHEN(in_list(E.code_at(d + 2), " 29 01 "))) return;
        long adverb = 0;
        long verb = 0;
        if (d + 6 <= end && Single_Adverb(E, d + 4) && WHEN(all(E.code_at(d + 6) == "03", E.mark_at(d + 6) == "  "))) {
            adverb = d + 4;
            verb = d + 6;
        } else if (inner && Single_Adverb(E, d - 2) && WHEN(all(E.code_at(d + 4) == "03", E.mark_at(d + 4) == "  "))) {
            adverb = d - 2;
            verb = d + 4;
        }
        // (Not before a clause that the verb opens: "Ajatteletko todella,
        // ett\xE4 ...?" keeps its order.)
        if (adverb == 0 || (verb + 1 <= end && !WHEN(any(E.slot(verb + 1) == " ", E.slot(verb + 1).empty())))) return;
        // A pronoun object stays next to its verb: the adverb goes after it
        // ("Pid\xE4tk\xF6 siit\xE4 todella?").
        long to = verb;
        if (verb + 2 <= end && WHEN(all(E.slot(verb + 1) == " ", InStr(E.slot(verb + 2), " ") == 0,
                                         in_list(E.code_at(verb + 2), " 29 08 "))))
            to = verb + 2;
        // (Not before a predicate word that ends the question: the rule of
        // "feel" and "look" reads the adverb before the verb, "Tunnetko
        // koskaan olosi yksin\xE4iseksi?".)
        const bool last_word = to == verb && verb + 2 <= end &&
                               WHEN(all(E.slot(verb + 1) == " ", E.code_at(verb + 2) == "05", verb + 3 >= end));
        if (last_word) to = verb + 2;
        Adverb_After_Verb(E, adverb, to);
        if (last_word) DO(E.set_code_at(to, "88"));
        return;
    }
}

void Question_Word_Modal_Rule(Engine& E) {
    // Rule 79. A question word, "can", "could", "should", "must" or "will", a
    // subject pronoun and a verb: the modal takes the person of the subject ("voin",
    // "voisit"), after the pronoun for the third persons; "should" and
    // "must" are "pit\xE4isi" and "t\xE4ytyy" after the pronoun in the
    // genitive; the verb stays in its first infinitive, and "what" of such a
    // verb is its object "mit\xE4" ("Miss\xE4 voin ostaa lipun?", "Miten h\xE4n
    // voi auttaa?", "Mit\xE4 meid\xE4n pit\xE4isi tehd\xE4?").
    struct Modal_Person {
        const char* pronoun;
        const char* ending;  // after "voi" and "voisi"
        const char* genitive;
        bool keeps_pronoun;
    };
    static constexpr Modal_Person Persons[] = {
        {"min\xE4", "n", "minun", false}, {"sin\xE4", "t", "sinun", false}, {"h\xE4n", "", "h\xE4nen", true},
        {"me", "mme", "meid\xE4n", false}, {"te", "tte", "teid\xE4n", false}, {"he", "vat", "heid\xE4n", true},
        {"se", "", "sen", true},
    };
    if (!WHEN(all(E.token(E.Source_Count) == "?", E.token(2) == " ",
                  in_list(LCase(E.token(1)), " what where when why how "),
                  in_list(LCase(E.token(3)), " can could should must will "), E.slot(2) == " ", E.slot(4) == " ", E.slot(6) == " ",
                  E.code_at(5) == "29", E.code_at(7) == "03", E.mark_at(7) == "  ")))
        return;
    Text pronoun;
    DO(pronoun = LCase(E.slot(5)));
    if (pronoun == "they") pronoun = "he";
    const Modal_Person* person = nullptr;
    for (const Modal_Person& row : Persons)
        if (pronoun == row.pronoun) person = &row;
    if (person == nullptr) return;
    const Text modal = LCase(E.token(3));
    Text finite;
    if (modal == "will") {
        // (The look-up leaves "will" no word, and the passes give the verb
        // its person: only "what" is left to the rule.)
        if (!WHEN(all(E.slot(3).empty(), E.code_at(3) == "88"))) return;
    } else if (in_list(modal, " can could ")) {
        if (!WHEN(lower_in(E, 3, " voi voisi "))) return;
        finite = Text(modal == "can" ? "voi" : "voisi") + person->ending;
        if (person->keeps_pronoun) finite = pronoun + " " + finite;
    } else {
        finite = Text(person->genitive) + (modal == "should" ? " pit\xE4isi" : " t\xE4ytyy");
    }
    Text verb;
    DO(verb = LCase(E.slot(7)));
    if (!finite.empty()) {
        DO(E.slot(3) = finite);
        DO(E.set_code_at(3, "88"));
        absorb(E, 5);
    }
    // "what" of a verb other than "olla" is its object: "mit\xE4", of a verb
    // whose object is in the elative "mist\xE4".
    if (WHEN(all(LCase(E.token(1)) == "what", lower_in(E, 1, " mik\xE4 "))) && verb != "olla") {
        const Text what = Governed_Object_Case(verb) == 2 ? "ist\xE4" : "it\xE4";
        DO(E.slot(1) = Left(E.slot(1), 1) + what);
        DO(E.set_code_at(1, "88"));
    }
}

void Will_Noun_Subject_Rule(Engine& E) {
    // Rule 80. A noun subject, "will" and a verb: Finnish says the future in
    // the present, so the verb takes the present of the third person, of
    // the plural after a plural noun ("Juna l\xE4htee pian", "Anna on
    // vihainen", "Lapset ovat onnellisia"). The empty slot of "will" goes
    // to the end, so that the passes find the subject and its verb side by
    // side.
    // (Also the subject of a clause after the "ett\xE4" that a rule put
    // between the clauses, which that rule coded "88": "Luulen, ett\xE4 Tom
    // haluaa tulla".)
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        if (!WHEN(all(any(E.code_at(p) == "01", all(p > 2, E.code_at(p) == "88", ends_with(E.slot(p - 1), " ett\xE4 "),
                                                    InStr(E.slot(p), " ") == 0)),
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ", E.slot(p + 2).empty(),
                      E.code_at(p + 2) == "88", E.code_at(p + 4) == "03", E.mark_at(p + 4) == "  ",
                      InStr(E.slot(p + 4), " ") == 0)))
            continue;
        // (The look-up may have left an article before the noun without a
        // slot: "will" is one or two tokens after the noun's slot.)
        bool will = false;
        DO(will = LCase(E.token(p + 2)) == "will" || (p + 4 <= E.Source_Count && LCase(E.token(p + 4)) == "will"));
        if (!will) continue;
        remove_slot(E, p + 2);
        const bool plural = WHEN(E.mark_at(p) == "pl");
        if (WHEN(LCase(E.slot(p + 2)) == "olla")) {
            DO(E.slot(p + 2) = plural ? "ovat" : "on");
            DO(E.set_code_at(p + 2, "95"));
        } else if (!plural) {
            DO(E.set_mark_at(p + 2, "pl"));
        }
    }
}

void Do_Question_That_Rule(Engine& E) {
    // Rule 76c. "that" right after the do-word of a question is its subject,
    // which the look-up gave as the relative "joka": the demonstrative
    // "se", as "this" is "t\xE4m\xE4" there, so that the do-frame finds its
    // subject ("What did that cost?" Mit\xE4 se maksoi?, "Miksi se
    // tapahtui?").
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    for (long i = 1; i + 2 < E.Source_Count; i += 2) {
        if (!WHEN(all(in_list(LCase(E.token(i)), " do does did "), LCase(E.token(i + 2)) == "that"))) continue;
        // The slot of "that": the first "joka" after the do-word's slot.
        const long end = pass_end(E);
        for (long p = 1; p + 4 <= end; p += 2) {
            if (!WHEN(all(lower_in(E, p, " do does did tehd\xE4 tekee teki "), lower_in(E, p + 2, " joka "),
                          E.slot(p + 1) == " ", E.code_at(p + 4) == "03")))
                continue;
            DO(E.slot(p + 2) = "se");
            DO(E.set_code_at(p + 2, "29"));
            return;
        }
        return;
    }
}

void Question_Noun_Object_Rule(Engine& E) {
    // Rule 76d. "what" or "which" and a noun, a do-word, the subject and its
    // verb: the question word and its noun are the verb's object, in the
    // case the verb gives it, and the do-word is no word ("Which book did
    // you read?" Mink\xE4 kirjan luit?, "What music do you like?" Mist\xE4
    // musiikista pid\xE4t?). The whole object "mink\xE4" and the singular
    // genitive, or "mitk\xE4" and the plural nominative after "which"; the
    // part "mit\xE4" and the partitive after a verb that takes it, for a
    // mass noun, and after "what" in the present, which asks of a kind.
    if (!WHEN(all(E.token(E.Source_Count) == "?", E.token(2) == " ", E.token(4) == " ",
                  in_list(LCase(E.token(1)), " what which "), in_list(LCase(E.token(5)), " do does did "),
                  lower_in(E, 1, " mik\xE4 joka "), E.code_at(3) == "01", InStr(E.slot(3), " ") == 0,
                  lower_in(E, 5, " do does did tehd\xE4 tekee teki "), E.slot(2) == " ", E.slot(4) == " ",
                  E.slot(6) == " ", E.slot(8) == " ", in_list(E.code_at(7), " 29 01 02 "), E.code_at(9) == "03",
                  E.mark_at(9) == "  ", InStr(E.slot(9), " ") == 0)))
        return;
    // (Not "what time" nor the nouns of a time, which ask "mihin aikaan"
    // and the essive; not a question whose verb has an object of its own or
    // ends in a preposition.)
    if (in_list(LCase(E.token(3)), " time times day days year years month months week weeks morning evening night kind sort type "))
        return;
    const long end = pass_end(E);
    if (9 + 2 <= end && !WHEN(all(E.slot(10) == " ", E.code_at(11) == "05"))) return;
    if (in_list(LCase(E.token(E.Source_Count - 1)), " to for with about at on in from of into "))
        return;
    const Text do_word = LCase(E.token(5));
    const bool which = LCase(E.token(1)) == "which";
    const bool plural = WHEN(E.mark_at(3) == "pl");
    Text verb;
    DO(verb = LCase(E.slot(9)));
    const long governed = Governed_Object_Case(verb);
    bool partial = governed == 1 || (!which && do_word != "did");
    DO(partial = partial || Bare_Mass_Noun(E, 3));
    Text question;
    build(E, Nominal_Word, 3);
    const long row = governed == 2 ? (plural ? 6 : 5) : partial ? (plural ? 4 : 7) : (plural ? 3 : 1);
    bool formed = false;
    DO(formed = !E.Case_Form_Table[row].empty());
    if (!formed) return;
    if (governed == 2) {
        question = "mist\xE4";
        DO({
            Text ending = "sta";
            const Text stem = form(E, 3, row);
            Front_Vowel_Ending(stem, ending);
            E.slot(3) = stem + ending;
        });
    } else {
        question = partial ? "mit\xE4" : (plural ? "mitk\xE4" : "mink\xE4");
        take_form(E, 3, row);
    }
    DO(E.slot(1) = UCase(Left(question, 1)) + Mid(question, 2));
    DO(E.set_code_at(1, "88"));
    DO(E.set_code_at(3, "88"));
    DO(E.set_mark_at(3, "  "));
    absorb(E, 5);
    if (do_word == "did") DO(E.set_mark_at(9, "pt"));
    else if (WHEN(all(do_word == "does", E.code_at(7) != "29"))) DO(E.set_mark_at(9, "pl"));
}

void So_Do_I_Rule(Engine& E) {
    // Rule 81. "so", an auxiliary and a subject pronoun that close the
    // sentence say that the same holds for the pronoun: "niin" and the
    // pronoun with "-kin" ("So do I." Niin min\xE4kin.); "neither" or "nor"
    // the same of a negation: the negation verb of the person and the
    // pronoun with "-k\xE4\xE4n" ("Neither do we." Emme mek\xE4\xE4n.).
    struct Also_Person {
        const char* pronouns;
        const char* finnish;
        const char* negation;
    };
    static constexpr Also_Person Persons[] = {
        {" min\xE4 i ", "min\xE4", "en"}, {" sin\xE4 you ", "sin\xE4", "et"},  {" h\xE4n he she ", "h\xE4n", "ei"},
        {" me we ", "me", "emme"},        {" te ", "te", "ette"},             {" he they ", "he", "eiv\xE4t"},
    };
    // The English: "so" or "neither"/"nor", an auxiliary and the pronoun
    // before the closing mark.
    const long n = E.Source_Count;
    // "Me neither.": the object pronoun alone and "neither" say the same:
    // "En min\xE4k\xE4\xE4n.", "Ei h\xE4nk\xE4\xE4n.".
    if (n == 4 && WHEN(all(LCase(E.token(3)) == "neither", in_list(E.token(4), " . ! "), E.slot(2) == " ", pass_end(E) <= 4))) {
        static constexpr Also_Person Objects[] = {
            {" me ", "min\xE4", "en"}, {" you ", "sin\xE4", "et"}, {" him her ", "h\xE4n", "ei"},
            {" us ", "me", "emme"},   {" them ", "he", "eiv\xE4t"},
        };
        const Text object = LCase(E.token(1));
        for (const Also_Person& row : Objects) {
            if (!in_list(object, row.pronouns)) continue;
            DO(E.slot(1) = UCase(Left(row.negation, 1)) + Mid(row.negation, 2) + " " + row.finnish + "k\xE4\xE4n");
            DO(E.set_code_at(1, "88"));
            absorb(E, 3);
            DO(E.slot(2) = "");
            return;
        }
        return;
    }
    if (n < 6) return;
    // Rule 81a. A subject pronoun, its auxiliary and "too" alone ("I am
    // too.", "She does too.") say the same as "so" and the auxiliary first:
    // "Niin min\xE4kin.".
    if (n == 6 && WHEN(all(LCase(E.token(5)) == "too", in_list(E.token(6), " . ! "), pass_end(E) <= 6))) {
        if (!in_list(LCase(E.token(3)), " do does did am is are was were have has had can could will would should "))
            return;
        const Text subject = LCase(E.token(1));
        for (const Also_Person& row : Persons) {
            if (!in_list(subject, row.pronouns) || subject == row.finnish) continue;
            DO(E.slot(1) = Text("Niin ") + row.finnish + "kin");
            DO(E.set_code_at(1, "88"));
            for (long q = 3; q <= 5; q += 2) {
                absorb(E, q);
                DO(E.slot(q - 1) = "");
            }
            return;
        }
        return;
    }
    Text word;
    Text auxiliary;
    DO({
        word = LCase(E.token(n - 5));
        auxiliary = LCase(E.token(n - 3));
    });
    if (!in_list(word, " so neither nor ") || !in_list(E.token(n), " . ! ") ||
        !in_list(auxiliary, " do does did am is are was were have has had can could will would should "))
        return;
    const bool negative = word != "so";
    // The slots: "niin" (or the look-up's words of "neither"), the
    // auxiliary's slot and the pronoun, the last slot.
    const long end = pass_end(E);
    const long last = end % 2 == 0 ? end - 1 : end;
    if (last < 5 || !WHEN(all(E.code_at(last) == "29", E.slot(last - 1) == " ", E.slot(last - 3) == " "))) return;
    Text pronoun;
    DO(pronoun = LCase(E.slot(last)));
    const Also_Person* person = nullptr;
    for (const Also_Person& row : Persons)
        if (in_list(pronoun, row.pronouns)) person = &row;
    if (person == nullptr) return;
    const long opening = last - 4;
    Text first;
    DO(first = LCase(E.slot(opening)));
    if (!(negative ? in_list(first, " ei kumpikaan eik\xE4 kumpikaan ei-tai eik\xE4 ") : first == "niin")) return;
    // ("nor" joins its clause to the one before: the negation verb with
    // "-k\xE4", "Eiv\xE4tk\xE4 hek\xE4\xE4n.")
    const Text lead = negative ? Text(person->negation) + (word == "nor" ? "k\xE4" : "") : Text("niin");
    DO({
        // (The look-up's "EI-TAI" of "nor" is all capitals: a capital only
        // where it opens the sentence.)
        const bool capital = first == "ei-tai" ? opening == 1 : Left(E.slot(opening), 1) != LCase(Left(E.slot(opening), 1));
        E.slot(opening) = capital ? UCase(Left(lead, 1)) + Mid(lead, 2) : lead;
    });
    DO(E.set_code_at(opening, "88"));
    absorb(E, last - 2);
    DO(E.slot(last) = Text(person->finnish) + (negative ? "k\xE4\xE4n" : "kin"));
    DO(E.set_code_at(last, "88"));
}

void Do_Frame_Rule(Engine& E) {
    // Rule 76. "do", "does" and "did" of a question or a negation are no
    // word: the main verb takes their tense and person.
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    Question_Tag(E);
    // "isn't", "aren't", "wasn't", "weren't" and a subject pronoun: the
    // negation verb of its person with "-k\xF6" first, "ole", "ollut" or
    // "olleet" after the pronoun ("Eik\xF6 se ole turvallinen?", "Etk\xF6 ole
    // v\xE4synyt?", "Eiv\xE4tk\xF6 he ole onnellisia?").
    Text opening;
    DO(opening = LCase(E.slot(1)));
    if (any(opening == "ei ole", opening == "ei ollut", opening == "eiv\xE4t ole", opening == "eiv\xE4t olleet") &&
        WHEN(all(E.code_at(3) == "29", E.slot(2) == " "))) {
        Text pronoun;
        DO(pronoun = LCase(E.slot(3)));
        const Person_Negation* person = Person_Negation_Of(pronoun);
        if (person == nullptr) return;
        const Text negation = person->negation;
        const bool plural = in_list(negation, " emme ette eiv\xE4t ");
        const bool past = WHEN(any(ends_with(LCase(E.slot(1)), "ollut"), ends_with(LCase(E.slot(1)), "olleet")));
        const Text be = past ? (plural ? "olleet" : "ollut") : "ole";
        DO(E.slot(1) = UCase(Left(negation, 1)) + Mid(negation, 2) + "k\xF6");
        DO(E.set_code_at(1, "xx"));
        const Text finnish_pronoun = pronoun == "they" ? Text("he") : Text(E.slot(3));
        DO(E.slot(3) = person->keeps_pronoun ? finnish_pronoun + " " + be : be);
        DO(E.set_code_at(3, "88"));
        // An -ing verb after it, which the look-up gave as its -minen noun,
        // is the ongoing action: the -massa form ("Etk\xF6 ole tulemassa?").
        if (!past && LCase(Right(E.token(E.Source_Count - 1), 3)) == "ing" &&
            WHEN(all(E.slot(4) == " ", E.code_at(5) == "01", InStr(E.slot(5), " ") == 0, ends_with(LCase(E.slot(5)), "minen")))) {
            DO({
                const Text w = E.slot(5);
                const bool back = Text(Left(w, Len(w) - 5)).find_first_of("aouAOU") != Text::npos;
                E.slot(5) = Left(w, Len(w) - 5) + (back ? "massa" : "m\xE4ss\xE4");
            });
            DO(E.set_code_at(5, "88"));
            return;
        }
        // A plural predicate adjective that ends the question: the
        // partitive plural.
        if (plural && WHEN(all(E.code_at(5) == "05", E.slot(4) == " ", any(pass_end(E) < 7, E.slot(6) != " ")))) {
            build(E, Nominal_Word, 5);
            take_form(E, 5, 4);
            DO(E.set_code_at(5, "88"));
        }
        return;
    }
    // "can't", "couldn't" and "won't" with a subject pronoun: the negation
    // verb of its person with "-k\xF6" first; "voi" or "voinut" after the
    // pronoun of a third person and the verb in its first infinitive ("Etk\xF6
    // voi uida?", "Eik\xF6 h\xE4n voinut tulla?"); after "won't" the verb in
    // the form the negation verb gives it ("Etk\xF6 auta minua?").
    if (Negated_Modal_Question(E)) return;
    // "have to" in a question: "t\xE4ytyy" first with -k\xF6, the person in
    // the genitive after it and the verb in its first infinitive
    // ("T\xE4ytyyk\xF6 sinun menn\xE4?", "T\xE4ytyik\xF6 h\xE4nen odottaa?").
    if (WHEN(all(lower_in(E, 1, " tehd\xE4 tekee teki did "), E.code_at(3) == "88", ends_with(LCase(E.slot(3)), " t\xE4ytyy"),
                 E.code_at(5) == "03", E.slot(2) == " ", E.slot(4) == " "))) {
        const bool past = WHEN(lower_in(E, 1, " teki did "));
        DO(E.slot(1) = past ? "T\xE4ytyik\xF6" : "T\xE4ytyyk\xF6");
        DO(E.slot(3) = LCase(Left(E.slot(3), Len(E.slot(3)) - 7)));
        DO(write_codes(E, 1, "8888"));
        DO(E.set_code_at(5, "xx"));
        return;
    }
    // "do" (or "did") with a plural noun subject and its verb: the verb
    // first in the third person plural with -ko or -k\xF6, the noun in the
    // nominative plural after it ("Tiet\xE4v\xE4tk\xF6 lapset?", "Tulivatko
    // vieraat?"); a possessive pronoun before the noun stays before it
    // ("Tiet\xE4v\xE4tk\xF6 sinun vanhempasi?").
    const long subject = WHEN(all(E.code_at(3) == "98", E.slot(2) == " ")) ? 5 : 3;
    const long v = subject + 2;
    if (WHEN(all(lower_in(E, 1, " tehd\xE4 teki did "), E.code_at(subject) == "01", E.mark_at(subject) == "pl",
                 InStr(E.slot(subject), " ") == 0, E.code_at(v) == "03", E.mark_at(v) == "  ", E.slot(subject - 1) == " ",
                 E.slot(v - 1) == " ")) &&
        LCase(E.token(1)) != "does") {
        const bool past = WHEN(lower_in(E, 1, " teki did "));
        E.Slot_Tail.clear();
        split_first_blank(E, v);
        Text verb;
        DO(verb = LCase(E.slot(v)));
        build(E, Verb_Word, v);
        Text finite;
        DO({
            if (past) {
                if (!E.Case_Form_Table[2].empty()) finite = form(E, v, 2);
            } else {
                Third_Plural_Row(E, v, verb);
                if (!E.Case_Form_Table[1].empty()) finite = form(E, v, 1);
            }
        });
        if (finite.empty() || verb.empty()) {
            DO(E.slot(v) += E.Slot_Tail);
            E.Slot_Tail.clear();
            return;
        }
        const bool back = verb.find_first_of("aou") != Text::npos;
        finite += back ? "vatko" : "v\xE4tk\xF6";
        DO(E.slot(1) = UCase(Left(finite, 1)) + Mid(finite, 2) + E.Slot_Tail);
        E.Slot_Tail.clear();
        DO(E.set_code_at(1, "xx"));
        // (The noun keeps its code after a possessive: the suffix pass
        // finds it.)
        if (subject == 3) {
            build(E, Nominal_Word, 3);
            take_form(E, 3, 3);
            DO(E.set_code_at(3, "88"));
            DO(E.set_mark_at(3, "  "));
        }
        absorb(E, v);
        // A personal pronoun or "it" right after the verb: the accusative, or
        // the partitive or elative its verb governs ("Tuntevatko yst\xE4v\xE4ni
        // sinut?", "N\xE4kiv\xE4tk\xF6 vanhempasi sen?", "Auttavatko lapset sinua?").
        // ("her" with no noun after it is the pronoun: "Auttavatko tyt\xF6t h\xE4nt\xE4?")
        const bool her = WHEN(all(E.code_at(v + 2) == "98", lower_in(E, v + 2, " h\xE4nen "),
                                  any(v + 4 > pass_end(E), !in_list(E.code_at(v + 4), " 01 05 98 "))));
        if (WHEN(all(E.slot(v + 1) == " ", any(her, in_list(E.code_at(v + 2), " 08 29 "))))) {
            static constexpr const char* Object_Forms[][4] = {
                // nominative, accusative, partitive, elative
                {"min\xE4", "minut", "minua", "minusta"}, {"sin\xE4", "sinut", "sinua", "sinusta"},
                {"h\xE4n", "h\xE4net", "h\xE4nt\xE4", "h\xE4nest\xE4"}, {"me", "meid\xE4t", "meit\xE4", "meist\xE4"},
                {"te", "teid\xE4t", "teit\xE4", "teist\xE4"},     {"he", "heid\xE4t", "heit\xE4", "heist\xE4"},
                {"se", "sen", "sit\xE4", "siit\xE4"},
            };
            const long governed = Governed_Object_Case(verb);
            Text pronoun;
            DO(pronoun = her ? Text("h\xE4n") : LCase(E.slot(v + 2)));
            for (const auto& row : Object_Forms) {
                if (pronoun != row[0]) continue;
                DO(E.slot(v + 2) = row[governed == 2 ? 3 : governed == 1 ? 2 : 1]);
                DO(E.set_code_at(v + 2, "88"));
                return;
            }
        }
        // Its object after it (its modifiers and its noun), which the object
        // passes no longer find: the object case of a statement
        // ("Pelaavatko pojat jalkapalloa?", "Haluavatko lapset kakkua?").
        const long end = pass_end(E);
        long noun = 0;
        // (A language is coded as a name: "puhua ranskaa".)
        for (long q = v + 2; q <= end; q += 2) {
            if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 02 05 ")))) break;
            if (WHEN(in_list(E.code_at(q), " 01 02 "))) noun = q;
        }
        if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) return;
        const bool plural = WHEN(E.mark_at(noun) == "pl");
        // (A verb whose object is partial takes the partitive: "Ty\xF6nsiv\xE4tk\xF6
        // pojat autoa?")
        const long object_row = Governed_Object_Case(verb) == 1 ? (plural ? 4 : 7) : Object_Row(E, noun, plural);
        // A verb whose object is in the elative ("pit\xE4\xE4"): the stem of
        // the singular or the plural and "sta" ("Pit\xE4v\xE4tk\xF6 lapset
        // kakusta?").
        const bool elative = Governed_Object_Case(verb) == 2;
        for (long q = v + 2; q <= noun; q += 2) {
            build(E, Nominal_Word, q);
            if (elative) {
                Text ending = "sta";
                DO({
                    const Text stem = form(E, q, plural ? 6 : 5);
                    Front_Vowel_Ending(stem, ending);
                    if (!Takes_No_Endings(LCase(E.slot(q))) && !E.Case_Form_Table[plural ? 6 : 5].empty())
                        E.slot(q) = stem + ending;
                });
            } else {
                take_form(E, q, object_row);
            }
            DO(E.set_code_at(q, "88"));
            DO(E.set_mark_at(q, "  "));
        }
        return;
    }
    // A yes-or-no question with "does" or "did", its subject and its verb:
    // the verb first with -ko or -k\xF6, in the past after "did" ("Asuuko
    // h\xE4n t\xE4\xE4ll\xE4?", "Tuliko h\xE4n?"); the question rule builds it from
    // the do-word "Tehd\xE4".
    // (Also a possessive or "this" or "that" and its noun in the singular
    // before the verb: "Does your watch work?" Toimiiko sinun kellosi?,
    // "Does this key fit?" Sopiiko t\xE4m\xE4 avain?)
    const bool possessed = WHEN(all(any(E.code_at(3) == "98", lower_in(E, 3, " t\xE4m\xE4 tuo ")),
                                    in_list(E.code_at(5), " 01 02 "), E.mark_at(5) != "pl", E.slot(6) == " "));
    const long verb_slot = possessed ? 7 : 5;
    // (Also an indefinite pronoun or "this" or "that" alone: "Does anybody
    // know?" Tiet\xE4\xE4k\xF6 kukaan?, "Does this fit?" Sopiiko t\xE4m\xE4?)
    const bool pronoun = !possessed && WHEN(lower_in(E, 3, " kukaan joku jokin jokainen kaikki t\xE4m\xE4 tuo "));
    if (WHEN(all(lower_in(E, 1, " tekee teki did "), any(possessed, pronoun, in_list(E.code_at(3), " 29 01 02 ")),
                 E.code_at(verb_slot) == "03", E.mark_at(verb_slot) == "  ", E.slot(2) == " ", E.slot(4) == " "))) {
        const bool past = WHEN(lower_in(E, 1, " teki did "));
        DO(E.slot(1) = "Tehd\xE4");
        DO(E.set_code_at(1, "88"));
        DO(E.set_mark_at(1, past ? "pt" : "  "));
        return;
    }
    // A question word, "don't", "doesn't" or "didn't", the subject pronoun
    // and the verb: the negation verb of its person, the verb in the form
    // the negation verb gives it ("Miksi et tullut?", "Miksi h\xE4n ei
    // vastaa?"). A question that opens with the negated do-word asks with
    // the negation verb itself, "-k\xF6" on it ("Etk\xF6 tiennyt?", "Eik\xF6
    // h\xE4n tule?").
    Text sentence;
    DO(sentence = LCase(Trim(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()))));
    const bool negated_opening = any(Left(sentence, 6) == "don't ", Left(sentence, 8) == "doesn't ", Left(sentence, 7) == "didn't ");
    for (long p = negated_opening ? 1 : 3; p + 4 <= pass_end(E); p += 2) {
        if (!WHEN(all(E.code_at(p) == "78", E.code_at(p + 2) == "29", E.code_at(p + 4) == "03", E.mark_at(p + 4) == "  ",
                      E.slot(p + 1) == " ", E.slot(p + 3) == " ")))
            continue;
        bool past = false;
        bool done = false;
        for (long i = 1; i <= E.Source_Count; i += 2) {
            const Text t = LCase(E.token(i));
            if (t == "did" || t == "didn't") past = true;
            if (in_list(t, " do does don't doesn't ")) done = true;
        }
        if (!past && !done) return;
        Text pronoun;
        DO(pronoun = LCase(E.slot(p + 2)));
        const Person_Negation* person = Person_Negation_Of(pronoun);
        if (person == nullptr) return;
        const bool plural = in_list(person->negation, " emme ette eiv\xE4t ");
        const long verb = p + 4;
        // (The verb's first word, before its form is built.)
        Text base;
        DO(base = LCase(Left(E.slot(verb), InStr(E.slot(verb) + " ", " ") - 1)));
        if (!Put_Connegative(E, verb, past, plural)) return;
        DO(E.set_code_at(verb, "xx"));
        if (p == 1) {
            const Text negation = person->negation;
            DO(E.slot(1) = UCase(Left(negation, 1)) + Mid(negation, 2) + "k\xF6");
            DO(E.set_code_at(1, "xx"));
            if (person->keeps_pronoun) {
                DO(if (LCase(E.slot(3)) == "they") E.slot(3) = "he");
                DO(E.set_code_at(3, "88"));
            } else {
                absorb(E, 3);
            }
            // The object after the verb, which the codes now hide from the
            // object pass: under the negation the partitive ("Etk\xF6 puhu
            // suomea?"); "it" of "pit\xE4\xE4" the elative ("Etk\xF6 pid\xE4 siit\xE4?").
            const long governed = Governed_Object_Case(base);
            if (WHEN(all(E.slot(verb + 1) == " ", E.code_at(verb + 2) == "29", lower_in(E, verb + 2, " se it ")))) {
                DO(E.slot(verb + 2) = governed == 2 ? "siit\xE4" : "sit\xE4");
                DO(E.set_code_at(verb + 2, "88"));
            } else if (governed != 2 && WHEN(all(E.slot(verb + 1) == " ", E.code_at(verb + 2) == "01"))) {
                const bool plural = WHEN(E.mark_at(verb + 2) == "pl");
                build(E, Nominal_Word, verb + 2);
                take_form(E, verb + 2, plural ? 4 : 7);
                DO(E.set_code_at(verb + 2, "88"));
                DO(E.set_mark_at(verb + 2, "  "));
            }
            return;
        }
        DO(E.slot(p) = person->keeps_pronoun ? E.slot(p + 2) + " " + person->negation : Text(person->negation));
        DO(E.set_code_at(p, "xx"));
        absorb(E, p + 2);
        return;
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

void It_Is_Adjective_To_Rule(Engine& E) {
    // Rule 77. "it is", an adjective, "to" and a verb: no subject, "on" or
    // "oli", the adjective in the partitive and the verb in its first
    // infinitive ("On helppoa oppia", "Oli mukavaa tavata"); asked, "onko"
    // or "oliko" first ("Onko vaikeaa uida?", "Oliko helppoa l\xF6yt\xE4\xE4
    // talo?").
    const bool question = all(in_list(LCase(E.token(1)), " is was "), LCase(E.token(3)) == "it",
                              WHEN(all(E.code_at(1) == "95", lower_in(E, 1, " onko oliko on oli "), E.code_at(3) == "29",
                                       lower_in(E, 3, " se "))));
    if (!question && (LCase(E.token(1)) != "it" ||
                      !WHEN(all(E.code_at(1) == "29", lower_in(E, 1, " se "), E.code_at(3) == "95",
                                lower_in(E, 3, " is was on oli ")))))
        return;
    if (!WHEN(all(E.code_at(5) == "05", lower_in(E, 7, " to "), E.code_at(9) == "03", E.slot(6) == " ", E.slot(8) == " ")))
        return;
    if (WHEN(InStr(E.slot(5), " ") > 0)) return;
    // (Not an adverb of place: "kaukana".)
    Text adjective;
    DO(adjective = LCase(E.slot(5)));
    if (Takes_No_Endings(adjective) || ends_with(adjective, "na") || ends_with(adjective, "n\xE4")) return;
    Keep_Nominative_Object(E, 9);
    if (question) {
        build(E, Nominal_Word, 5);
        Text partitive;
        DO(partitive = E.Case_Form_Table[7].empty() ? Text() : form(E, 5, 7));
        if (partitive.empty()) return;
        DO(E.slot(5) = partitive);
        DO(E.set_code_at(5, "88"));
        DO(if (lower_in(E, 1, " on oli ")) E.slot(1) += "ko");
        DO(E.set_code_at(1, "xx"));
        absorb(E, 3);
        absorb(E, 7);
        return;
    }
    const bool past = WHEN(lower_in(E, 3, " was oli "));
    build(E, Nominal_Word, 5);
    Text partitive;
    DO(partitive = E.Case_Form_Table[7].empty() ? Text() : form(E, 5, 7));
    if (partitive.empty()) return;
    DO(E.slot(5) = partitive);
    DO(E.set_code_at(5, "88"));
    DO(E.slot(1) = past ? "Oli" : "On");
    DO(E.set_code_at(1, "xx"));
    absorb(E, 3);
    absorb(E, 7);
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

// The copula of each person, its tense and sentence type, and the third
// person singular that a felt state takes ("olin" "oli", "oletko" "onko").
struct Felt_Copula {
    const char* form;
    const char* person;  // the adessive of the subject it implies, or ""
    const char* third;
};

constexpr Felt_Copula Felt_Copulas[] = {
    {"olen", "minulla", "on"},        {"olet", "sinulla", "on"},         {"on", "", "on"},
    {"olemme", "meill\xE4", "on"},    {"olette", "teill\xE4", "on"},     {"ovat", "", "on"},
    {"olin", "minulla", "oli"},       {"olit", "sinulla", "oli"},        {"oli", "", "oli"},
    {"olimme", "meill\xE4", "oli"},   {"olitte", "teill\xE4", "oli"},    {"olivat", "", "oli"},
    {"olenko", "minulla", "onko"},    {"oletko", "sinulla", "onko"},     {"onko", "", "onko"},
    {"olemmeko", "meill\xE4", "onko"}, {"oletteko", "teill\xE4", "onko"}, {"ovatko", "", "onko"},
    {"olinko", "minulla", "oliko"},   {"olitko", "sinulla", "oliko"},    {"oliko", "", "oliko"},
    {"olimmeko", "meill\xE4", "oliko"}, {"olitteko", "teill\xE4", "oliko"}, {"olivatko", "", "oliko"},
    {"ole", "", "ole"},               {"ollut", "", "ollut"},            {"olleet", "", "ollut"},
    // The present of the third person is still the English word here.
    {"is", "", "on"},                 {"are", "", "on"},
};

// The negation verb of each person and the subject it implies.
constexpr Felt_Copula Felt_Negations[] = {
    {"en", "minulla", "ei"}, {"et", "sinulla", "ei"},       {"ei", "", "ei"},
    {"emme", "meill\xE4", "ei"}, {"ette", "teill\xE4", "ei"}, {"eiv\xE4t", "", "ei"},
};

// The personal pronouns and their adessive.
constexpr Felt_Copula Felt_Pronouns[] = {
    {"min\xE4", "minulla", ""}, {"sin\xE4", "sinulla", ""}, {"h\xE4n", "h\xE4nell\xE4", ""},
    {"me", "meill\xE4", ""},    {"te", "teill\xE4", ""},    {"he", "heill\xE4", ""},
    // (still the English word before a present copula)
    {"they", "heill\xE4", ""},
};

const Felt_Copula* Felt_Row(const Text& word, const Felt_Copula* rows, long count) {
    for (long i = 0; i < count; ++i)
        if (word == rows[i].form) return &rows[i];
    return nullptr;
}

Text Capital_Like(const Text& text, bool capital) {
    return capital && !text.empty() ? UCase(Left(text, 1)) + Mid(text, 2) : text;
}

}  // namespace

void Felt_Question_Subject_Rule(Engine& E) {
    // The question verb of feeling with its "olo" in the first slot and the
    // subject pronoun of a third person after it: the pronoun between the
    // verb and "olo" ("Tunteeko h\xE4n olonsa yksin\xE4iseksi?", "Tunsivatko
    // he olonsa onnelliseksi?").
    // (So too a noun subject of one word: "Tunteeko Tom olonsa sairaaksi?".)
    if (!WHEN(all(E.token(E.Source_Count) == "?", E.slot(2) == " ",
                  any(all(E.code_at(3) == "29", lower_in(E, 3, " h\xE4n he ")),
                      all(E.code_at(3) == "01", InStr(E.slot(3), " ") == 0, !E.slot(3).empty())))))
        return;
    Text first;
    DO(first = E.slot(1));
    const long blank = InStr(first, " ");
    if (blank == 0) return;
    const Text verb = LCase(Left(first, blank - 1));
    const Text rest = Mid(first, blank + 1);
    if (!any(ends_with(verb, "ko"), ends_with(verb, "k\xF6")) || !in_list(rest, " olonsa ")) return;
    DO(E.slot(1) = Left(first, blank - 1));
    DO(E.slot(3) = E.slot(3) + " " + rest);
}

void Felt_State_Rule(Engine& E) {
    // A person who is cold or hot feels it: "Minulla on kylm\xE4", "Onko
    // sinulla kuuma?", "Meill\xE4 ei ollut kylm\xE4", not "Min\xE4 olen kylm\xE4".
    // The subject in the adessive, the copula in the third person singular,
    // the state in the nominative; a thing that is cold keeps its copula
    // ("Keitto on kylm\xE4").
    const bool felt = Source_Word_In(E, " cold hot ");
    if (!felt) return;
    static constexpr Literal_Words States = " kylm\xE4 kylmi\xE4 kuuma kuumia ";
    static constexpr Literal_Words Degrees = " hyvin niin todella liian aika tosi melko kovin ";
    const long end = pass_end(E);
    // The words of slot q, in order.
    auto words_of = [](const Text& slot) {
        std::vector<Text> parts;
        for (long at = 1; at <= Len(slot);) {
            long blank = InStr(at, slot, " ");
            if (blank == 0) blank = Len(slot) + 1;
            if (blank > at) parts.push_back(Mid(slot, at, blank - at));
            at = blank + 1;
        }
        return parts;
    };
    for (long p = 1; p <= end; p += 2) {
        Text whole;
        DO(whole = E.slot(p));
        std::vector<Text> words = words_of(whole);
        if (words.empty() || !in_list(LCase(words.back()), States)) continue;
        const Text state = LCase(words.back());
        words.pop_back();
        // The state ends its clause.
        if (p + 1 <= end && WHEN(all(E.slot(p + 1) == " ", !E.slot(p + 2).empty()))) continue;
        // The words of the clause before it, back to the copula: one slot
        // may hold several ("en ole", "Min\xE4 olen").
        std::vector<long> slots(words.size(), p);
        for (long q = p - 2; q >= 1 && words.size() < 6; q -= 2) {
            Text sep, slot;
            DO({
                sep = E.slot(q + 1);
                slot = E.slot(q);
            });
            if (sep != " ") break;
            const std::vector<Text> parts = words_of(slot);
            words.insert(words.begin(), parts.begin(), parts.end());
            slots.insert(slots.begin(), parts.size(), q);
        }
        // Read: [subject] [negation] copula [subject] [degree], the last
        // word before the state.
        long w = static_cast<long>(words.size()) - 1;
        if (w >= 0 && in_list(LCase(words[w]), Degrees)) --w;
        // The adessive of a pronoun or a name.
        auto adessive = [&](const Text& word) {
            if (const Felt_Copula* pronoun = Felt_Row(LCase(word), Felt_Pronouns, std::size(Felt_Pronouns))) return Text(pronoun->person);
            if (!Person_Name(word)) return Text();
            Text name = word;
            Make_Finnish_Case_Forms(E, Nominal_Word, name);
            Text ending = "lla";
            Front_Vowel_Ending(word, ending);
            return Case_Form(E, name, 5) + ending;
        };
        Text after;  // a subject after a question verb
        if (w >= 1 && ends_with(LCase(words[w - 1]), "ko")) {
            after = adessive(words[w]);
            if (!after.empty()) --w;
        }
        if (w < 0) continue;
        const Felt_Copula* copula = Felt_Row(LCase(words[w]), Felt_Copulas, std::size(Felt_Copulas));
        if (copula == nullptr) continue;
        const long verb = w;
        const bool connegative = in_list(copula->form, " ole ollut olleet ");
        const Felt_Copula* negation = nullptr;
        if (connegative) {
            if (w < 1) continue;
            negation = Felt_Row(LCase(words[w - 1]), Felt_Negations, 6);
            if (negation == nullptr) continue;
            --w;
        }
        const bool question = ends_with(copula->form, "ko");
        Text subject = after;  // the adessive
        long subject_word = -1;
        if (subject.empty() && w >= 1) {
            subject = adessive(words[w - 1]);
            if (!subject.empty()) subject_word = w - 1;
            // A subject of several ("Tom ja Mary") is left as it is.
            if (w >= 2 && in_list(LCase(words[w - 2]), " ja tai sek\xE4 ")) continue;
        }
        const Text implied = negation != nullptr ? negation->person : copula->person;
        if (subject.empty()) subject = implied;
        if (subject.empty()) continue;
        // A subject of the first or second person agrees with its verb.
        if (!implied.empty() && subject != implied) continue;
        // Write the clause again from the first word read to the state.
        const long first = subject_word >= 0 ? subject_word : w;
        // Words of the first slot before the clause stay ("ja").
        Text kept;
        for (long k = 0; k < first; ++k)
            if (slots[k] == slots[first]) kept += words[k] + " ";
        const bool capital = kept.empty() && words[first] != LCase(words[first]);
        Text clause;
        if (question) clause = Text(copula->third) + " " + subject;
        else if (negation != nullptr) clause = subject + " ei " + (Text(copula->form) == "ole" ? "ole" : "ollut");
        else clause = subject + " " + copula->third;
        clause = kept + Capital_Like(clause, capital);
        // The degree word stays before the state.
        for (long k = verb + 1; k < static_cast<long>(words.size()); ++k)
            if (in_list(LCase(words[k]), Degrees)) clause += " " + words[k];
        const Text felt = Left(state, 3) == "kyl" ? "kylm\xE4" : "kuuma";
        const long from_slot = slots[first];
        if (from_slot == p) {
            DO(E.slot(p) = clause + " " + felt);
            continue;
        }
        DO(E.slot(from_slot) = clause);
        for (long s = from_slot + 1; s < p - 1; ++s) DO(E.slot(s).clear());
        DO(E.slot(p) = felt);
    }
}

}  // namespace kv::sentence_pass

namespace kv::sentence_pass {

namespace {

// The possessive suffix that the temporal form takes from the subject
// pronoun of its sentence ("yritt\xE4ess\xE4ni", "juostessaan"); the third
// person lengthens the vowel of the ending.
struct Temporal_Person {
    const char* pronoun;
    const char* suffix;  // "" for the third person: the vowel and "n"
};
constexpr Temporal_Person Temporal_Persons[] = {
    {"min\xE4", "ni"}, {"sin\xE4", "si"}, {"me", "mme"}, {"te", "nne"},
    {"h\xE4n", ""},    {"he", ""},       {"se", ""},    {"ne", ""},
};

// The sentence holds "while", "when" or "as" and an -ing word right after it.
bool Conjunction_Before_Ing(const Text& sentence) {
    if (sentence.find("ing") == Text::npos && sentence.find("ING") == Text::npos) return false;
    const Text words = " " + LCase(sentence) + " ";
    for (std::string_view conjunction : {" while ", " when ", " as "}) {
        for (long at = InStr(words, conjunction); at > 0; at = InStr(at + 1, words, conjunction)) {
            const long start = at + Len(conjunction);
            long stop = start;
            while (stop <= Len(words) && std::isalpha(static_cast<unsigned char>(words[stop - 1]))) ++stop;
            if (stop - start > 4 && Mid(words, stop - 3, 3) == "ing") return true;
        }
    }
    return false;
}

}  // namespace

// Rule 8b. "while", "when" or "as" and an -ing form that the look-up gave as
// the verb's infinitive: the temporal form of the second infinitive, "-essa"
// or "-ess\xE4" on the stem of the infinitive ("juosta" juostessa, "yritt\xE4\xE4"
// yritt\xE4ess\xE4, "l\xE4hte\xE4" l\xE4htiess\xE4), with the possessive suffix of the
// sentence's subject pronoun, or of the third person after a noun or a name
// that opens it ("Kuulin melun yritt\xE4ess\xE4ni nukkua", "Tom kaatui
// juostessaan"); the conjunction goes.
void While_Ing_Rule(Engine& E) {
    // (Most sentences hold no "ww" mark: looked for first.)
    if (E.Word_Marks.find("ww") == Text::npos) return;
    const long p = find_code(E.Word_Marks, "ww");
    if (p < 1 || p + 2 > pass_end(E)) return;
    if (!WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "03", E.mark_at(p + 2) == "  "))) return;
    if (!Conjunction_Before_Ing(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()))) return;
    Text verb;
    DO(verb = E.slot(p + 2));
    const long blank = InStr(verb, " ");
    const Text tail = blank > 0 ? Mid(verb, blank) : Text();
    const Text infinitive = LCase(blank > 0 ? Left(verb, blank - 1) : verb);
    const long n = Len(infinitive);
    if (n < 4) return;
    const Text last = Right(infinitive, 1);
    if (last != "a" && last != "\xE4") return;
    Text stem = Left(infinitive, n - 1);
    // (An "e" before the ending after a consonant is "i": "lukea" lukiessa.)
    if (ends_with(stem, "e") && InStr("aeiouy\xE4\xF6", Mid(stem, n - 2, 1)) == 0) stem = Left(stem, n - 2) + "i";
    const Text vowel = last;
    // The subject: the first subject pronoun outside the clause, or a noun
    // or a name that opens the sentence.
    const long end = pass_end(E);
    Text suffix;
    bool person = false;
    for (long q = 1; q <= end && !person; q += 2) {
        if (q == p + 2 || !WHEN(E.code_at(q) == "29")) continue;
        Text pronoun;
        DO(pronoun = LCase(E.slot(q)));
        for (const Temporal_Person& row : Temporal_Persons) {
            if (pronoun != row.pronoun) continue;
            suffix = *row.suffix ? Text(row.suffix) : vowel + "n";
            person = true;
            break;
        }
    }
    if (!person && p > 1 && WHEN(in_list(E.code_at(1), " 01 02 "))) suffix = vowel + "n";
    Text temporal = stem + "ess" + vowel + suffix;
    DO(if (Left(E.slot(p), 1) != LCase(Left(E.slot(p), 1))) temporal = UCase(Left(temporal, 1)) + Mid(temporal, 2));
    DO(E.slot(p + 2) = temporal + tail);
    DO(E.set_code_at(p + 2, "88"));
    DO(E.slot(p).clear());
    DO(E.slot(p + 1) = "");
    DO(E.set_mark_at(p, "  "));
}

}  // namespace kv::sentence_pass
