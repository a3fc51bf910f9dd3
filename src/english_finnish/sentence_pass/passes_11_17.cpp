// Sentence pass, passes 11 to 17: codes re-classed and cleaned up, a
// genitive moved before its preposition, the imperative of an opening verb,
// -misen before a preposition phrase, present forms of verbs without a
// subject, the present passive after an auxiliary, an opening plural
// subject, questions with "tehd√§", and a copula with a -va modifier.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

void Pass_11(Engine& E) {
    const long end = pass_end(E) + 2;
    for (long p = 1; p <= end; p += 2) {
        // Rule 1.
        if (WHEN(E.code_at(p) == "Nu")) {
            DO(E.set_mark_at(p, "Nu"));
            DO(E.set_code_at(p, "05"));
        }
        // Rule 2.
        if (WHEN(E.slot(p) == "I")) DO(E.set_code_at(p, "29"));
        // Rule 3.
        if (WHEN(lower_in(E, p, " minun sinun meid\xE4n heid\xE4n h\xE4nen sen "))) DO(E.set_code_at(p, "98"));
        // Rule 4.
        if (WHEN(all(E.code_at(p) == "03", p > 2)) && WHEN(E.slot(p - 2) == "tulee olemaan")) {
            DO(E.slot(p - 2) = "is");
            DO(E.set_code_at(p - 2, "95"));
        }
        // Rule 5.
        if (WHEN(all(codes_at(E, p, "9503"), E.mark_at(p + 2) == "pt"))) DO(E.set_mark_at(p + 2, "pp"));
        // Rule 6.
        if (WHEN(all(codes_at(E, p, "9503"), E.mark_at(p + 2) == "pp", in_list(E.slot(p), " is are am was were "))))
            DO(E.set_code_at(p, "37"));
        // Rule 7.
        if (WHEN(all(codes_at(E, p, "0505"), E.mark_at(p + 2) == "Nu"))) DO(E.set_code_at(p, "88"));
    }
    if (WHEN(all(E.code_at(1) == "03", E.mark_at(1) == "pt"))) DO(E.set_mark_at(1, "pp"));
}

void Pass_12(Engine& E) {
    const long end = pass_end(E) + 2;
    for (long p = 1; p <= end; p += 2) {
        // Rule 1.
        if (WHEN(ends_with(E.slot(p), "'s"))) DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 2));
        // Rule 2.
        if (WHEN(Val(E.slot(p)) > 0)) DO(E.set_code_at(p, "05"));
        // Rule 3. A genitive noun after a preposition moves before it.
        if (WHEN(all(codes_at(E, p, "900101"), marks_at(E, p, "  g1  ")))) {
            DO(E.Pending_Suffix = E.slot(p));
            DO(E.slot(p) = E.slot(p + 2));
            DO(E.slot(p + 2) = E.Pending_Suffix);
            DO(write_codes(E, p, "0190"));
            DO(write_marks(E, p, "g1  "));
        }
    }
}

void Code_Clean_Up(Engine& E) {
    // Repeated until no "0505" is left; each cycle changes the first
    // occurrence found by each step.
    const auto second_code = [&](std::string_view codes) {
        DO({
            const long p = find_codes(E, codes);
            if (p > 0) E.set_code_at(p + 2, "01");
        });
    };
    for (;;) {
        E.Yield();
        DO({
            const long p = find_codes(E, "02");
            if (p > 0) E.set_code_at(p, "01");
        });
        second_code("910501");
        second_code("980501");
        second_code("610501");
        const long p = find_codes(E, "0505");
        if (p == 0) break;
        DO(E.set_code_at(p + 2, "01"));
    }
}

void Pass_13(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1.
        if (WHEN(E.code_at(p) == "02")) DO(E.set_code_at(p, "01"));
        // Rule 2.
        if (WHEN(all(codes_at(E, p, "9503"), p > 3, E.mark_at(p + 2) == "pt"))) DO(E.set_mark_at(p + 2, "pp"));
        // Rule 3.
        if (WHEN(all(p > 2, E.code_at(p) == "03")) &&
            WHEN(in_star_list(E.slot(p - 2), "*on ollut*ollut*ovat olleet*")))
            DO(E.set_mark_at(p, "pp"));
        // Rule 4. A closing "as".
        if (WHEN(E.slot(E.Output_Index) == "as")) {
            DO(E.slot(E.Output_Index) = "kun");
            E.Word_Class = 8;
        }
    }
}

namespace {

struct Pronoun_Partitive {
    const char* total;  // the forms the look-up gives a total object, " minut min\xE4 "
    const char* partitive;
    const char* allative;  // the receiver of a verb of telling or giving
};
constexpr Pronoun_Partitive Pronoun_Partitives[] = {
    {" minut min\xE4 ", "minua", "minulle"},       {" sinut sin\xE4 ", "sinua", "sinulle"},
    {" h\xE4net h\xE4nen h\xE4n ", "h\xE4nt\xE4", "h\xE4nelle"}, {" meid\xE4t me ", "meit\xE4", "meille"},
    {" teid\xE4t te ", "teit\xE4", "teille"},         {" heid\xE4t he ", "heit\xE4", "heille"},
};
// (And in a verb the look-up joined to it, the pronouns of things: "\xC4l\xE4
// nosta sit\xE4" of "nostaa sen", "\xC4l\xE4 tuo niit\xE4 takaisin".)
constexpr Pronoun_Partitive Thing_Pronoun_Partitives[] = {
    {" sen ", "sit\xE4", "sille"},
    {" ne ", "niit\xE4", "niille"},
};

// The object of a forbidding "\xE4l\xE4" and its verb in slot v (its modifiers
// and its noun right after the verb) is the partial one of a negation, in
// the partitive ("\xC4l\xE4 avaa ikkunaa", "\xC4l\xE4 unohda avaimia"); a verb
// whose own object takes another case is left to the rules of its frame.
void Forbidden_Object(Engine& E, long v) {
    Text verb;
    DO(verb = LCase(E.slot(v)));
    // A verb that the look-up joined to its pronoun object ("j\xE4tt\xE4\xE4
    // minut rauhaan"): that pronoun in the partitive ("\xC4l\xE4 j\xE4t\xE4 minua
    // rauhaan").
    if (InStr(verb, " ") > 0) {
        const auto joined_partitive = [&](const Pronoun_Partitive& row) {
            const Text total = Left(row.total, InStr(Mid(row.total, 2), " "));
            if (InStr(" " + verb + " ", total + " ") == 0 || Trim(total).empty()) return false;
            DO(E.slot(v) = Trim(Replace(" " + E.slot(v) + " ", total + " ", Text(" ") + row.partitive + " ")));
            return true;
        };
        for (const Pronoun_Partitive& row : Pronoun_Partitives)
            if (joined_partitive(row)) return;
        for (const Pronoun_Partitive& row : Thing_Pronoun_Partitives)
            if (joined_partitive(row)) return;
        return;
    }
    // ("\xC4l\xE4 ole surullinen": "olla" has a predicate, not an object.)
    if (in_list(verb, " olla ole ")) return;
    const char* governed = Object_Frame_Ending(verb, "object");
    if (governed != nullptr && *governed != 0) return;
    // (A degree word opens a phrase of manner, no object: "\xC4l\xE4 sy\xF6 niin
    // nopeasti".)
    if (WHEN(lower_in(E, v + 2, " niin liian hyvin todella aivan "))) return;
    // A personal pronoun object: its partitive ("\xC4l\xE4 ly\xF6 h\xE4nt\xE4", "\xC4l\xE4
    // j\xE4t\xE4 minua").
    // (Not one before a noun, which is its owner: "her feelings"; the
    // receiver of a verb of telling in the allative: "\xC4l\xE4 kerro h\xE4nelle".)
    bool owner = false;
    if (WHEN(lower_in(E, v + 2, " h\xE4nen "))) {
        // "her" and a word after it other than an article or a preposition.
        Text sentence;
        DO(sentence = LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())));
        const long at = InStr(sentence, " her ");
        if (at > 0) {
            Text next = Mid(sentence, at + 5);
            const long blank = InStr(next, " ");
            if (blank > 0) next = Left(next, blank - 1);
            while (!next.empty() && InStr(".,!?;:", Right(next, 1)) > 0) next = Left(next, Len(next) - 1);
            owner = !next.empty() && !in_list(next, " a an the this that some any to for about ");
        }
    }
    const bool receiver = Object_Frame_Ending(verb, "receiver") != nullptr;
    for (const Pronoun_Partitive& row : Pronoun_Partitives) {
        if (owner || !WHEN(all(E.slot(v + 1) == " ", lower_in(E, v + 2, row.total)))) continue;
        DO(E.slot(v + 2) = receiver ? row.allative : row.partitive);
        DO(E.set_code_at(v + 2, "88"));
        return;
    }
    const long end = pass_end(E);
    long noun = 0;
    for (long q = v + 2; q <= end; q += 2) {
        if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 05 ")))) break;
        if (WHEN(E.code_at(q) == "01")) {
            noun = q;
            break;
        }
    }
    if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) return;
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    for (long q = v + 2; q <= noun; q += 2) {
        if (WHEN(InStr(E.slot(q), " ") > 0)) return;
    }
    for (long q = v + 2; q <= noun; q += 2) {
        build(E, Nominal_Word, q);
        take_form(E, q, plural ? 4 : 7);
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
    }
}

}  // namespace

namespace {

// Adverbs that stand between a forbidding "do not" and its verb.
constexpr std::string_view Forbidding_Adverbs = " koskaan aina edes juuri en\xE4\xE4 viel\xE4 ikin\xE4 ";

// Rule 13b. The object "sen" that a phrase verb holds after its verb ("nostaa
// sen" of "pick it up", "tuoda sen takaisin") is the nominative "se" after
// the imperative, as every total object there ("Nosta se", "Tuo se
// takaisin").
void Imperative_Pronoun_Object(Text& tail) {
    if (tail == " sen") tail = " se";
    else if (begins_with(tail, " sen ")) tail.replace(0, 4, " se");
}

// Rule 13c: the words that call several people at once.
constexpr std::string_view Called_Together = " children people guys everybody everyone men women folks ";

// Rule 13c: the plural imperative of a verb's first infinitive ("kuunnella"
// kuunnelkaa, "istua" istukaa, "juoda" juokaa, "avata" avatkaa); empty for
// a form it does not know.
Text Plural_Imperative(const Text& verb) {
    const long n = Len(verb);
    if (n < 3 || InStr(verb, " ") > 0) return Text();
    const Text last = Right(verb, 1);
    if (last != "a" && last != "\xE4") return Text();
    const Text ending = last == "a" ? "kaa" : "k\xE4\xE4";
    const Text two = Right(verb, 2);
    static constexpr std::string_view Vowels = "aeiouy\xE4\xF6";
    const bool vowel_before = Vowels.find(Mid(verb, n - 1, 1)[0]) != std::string_view::npos;
    if (two == "da" || two == "d\xE4") return Left(verb, n - 2) + ending;
    for (std::string_view e : {"lla", "ll\xE4", "nna", "nn\xE4", "rra", "rr\xE4", "sta", "st\xE4"})
        if (ends_with(verb, e)) return Left(verb, n - 2) + ending;
    if (vowel_before) return Left(verb, n - 1) + ending;
    if ((two == "ta" || two == "t\xE4") && Vowels.find(Mid(verb, n - 2, 1)[0]) != std::string_view::npos)
        return Left(verb, n - 1) + ending;
    return Text();
}

}  // namespace

bool Command_After_Adverb(Engine& E) {
    return WHEN(all(in_list(LCase(E.token(1)), Command_Opening_Adverbs), E.token(2) == " ", E.slot(2) == " ",
                    E.code_at(3) == "03", E.mark_at(3) == "  ", E.token(E.Source_Count) != "?"));
}

bool Command_After_Called(Engine& E) {
    // (The verb after a plural word called is marked plural: "Kids, sit".)
    return WHEN(all(E.code_at(1) != "03", Trim(E.slot(2)) == ",", E.code_at(3) == "03",
                    any(E.mark_at(3) == "  ", E.mark_at(3) == "pl"), E.token(E.Source_Count) != "?",
                    !in_list(LCase(E.token(1)), " i you he she it we they this that there "),
                    !ends_with(LCase(E.token(3)), "s")));
}

void Imperative_Rule(Engine& E) {
    // An opening unmarked verb: the present stem, in the grade of the first
    // and second persons (odota, lue, anna), which is the imperative.
    E.Slot_Tail.clear();
    // An opening "do not" with no subject forbids: the negation verb of the
    // imperative, "\xE4l\xE4", and the verb after it as it stands, in the
    // form the negation verb gives it ("\xC4l\xE4 koske", "\xC4l\xE4 ole");
    // so too the phrase of "let" and a person ("\xC4l\xE4 anna h\xE4nen menn\xE4").
    if (WHEN(all(LCase(E.token(1)) == "do", lower_in(E, 1, " eiv\xE4t "),
                 any(E.code_at(3) == "03", all(E.code_at(3) == "88", begins_with(LCase(E.slot(3)), "anna "))),
                 E.token(E.Source_Count) != "?"))) {
        DO(E.slot(1) = "\xE4l\xE4");
        Forbidden_Object(E, 3);
    } else if (WHEN(all(LCase(E.token(1)) == "do", lower_in(E, 1, " eiv\xE4t "), E.code_at(5) == "03",
                        E.mark_at(5) == "  ", lower_in(E, 3, Forbidding_Adverbs), E.slot(2) == " ", E.slot(4) == " ",
                        E.token(E.Source_Count) != "?"))) {
        // An adverb between them stays before the verb, which takes the form
        // the negation verb gives it ("\xC4l\xE4 koskaan palaa", "\xC4l\xE4 aina
        // syyt\xE4 minua").
        E.Slot_Tail.clear();
        split_first_blank(E, 5);
        Text verb;
        DO(verb = LCase(E.slot(5)));
        build(E, Verb_Word, 5);
        Text stem;
        DO(if (!E.Case_Form_Table[1].empty()) stem = Person_Stem(verb, LCase(form(E, 5, 1))));
        if (!stem.empty()) {
            DO(E.slot(1) = "\xE4l\xE4");
            DO(E.slot(5) = stem + E.Slot_Tail);
            DO(E.set_code_at(5, "xx"));
            DO(E.set_code_at(3, "88"));
            Forbidden_Object(E, 5);
        } else {
            DO(E.slot(5) += E.Slot_Tail);
        }
        E.Slot_Tail.clear();
    }
    // A question is no imperative: its opening verb ("tehd\xE4" of "Do you ...?",
    // "voiko") is left to the question rules.
    // Rule 13c (new). After one opening word and a comma, a person called or
    // a word like "hey" or "now", the verb opens the command ("Hei, katso",
    // "Mary, tule"); not after a pronoun, nor a verb in -s.
    // Rule 13d. After an adverb that opens a command ("Always lock the
    // door.", "Now go home."), the verb opens it as well; the adverb
    // follows the verb ("Lukitse aina ovi", "Mene nyt kotiin", "Odota vain
    // t\xE4\xE4ll\xE4"), but "then" keeps its place ("Sitten k\xE4\xE4nny
    // vasemmalle").
    const bool adverb_opens = Command_After_Adverb(E);
    const long v = (adverb_opens || Command_After_Called(E)) ? 3 : 1;
    if (WHEN(all(E.code_at(v) == "03", any(E.mark_at(v) == "  ", v == 3), E.token(E.Source_Count) != "?"))) {
        split_first_blank(E, v);
        Imperative_Pronoun_Object(E.Slot_Tail);
        Text verb;
        DO(verb = E.slot(v));
        // (Those called are several: the plural imperative, "Lapset,
        // kuunnelkaa", "Pojat, tulkaa".)
        Text plural;
        if (v == 3 && WHEN(any(E.mark_at(1) == "pl", in_list(LCase(E.token(1)), Called_Together))))
            DO(plural = Plural_Imperative(LCase(verb)));
        if (!plural.empty()) {
            DO(E.slot(v) = plural + E.Slot_Tail);
            // Those called, in the nominative plural ("Lapset").
            if (WHEN(all(E.code_at(1) == "01", E.mark_at(1) == "pl"))) {
                build(E, Nominal_Word, 1);
                take_form(E, 1, 3);
                DO(E.set_code_at(1, "88"));
                DO(E.set_mark_at(1, "  "));
            }
        } else {
            // (The imperative is singular whatever its object: a plural object
            // read before, "Anna minulle avaimesi", gives the verb no plural rows.)
            const long plural_flag = E.Plural_Flag;
            E.Plural_Flag = 0;
            build(E, Verb_Word, v);
            E.Plural_Flag = plural_flag;
            // The whole stem takes the word's place: its weak grade can fall in
            // the part of the word that the table's cut keeps (vet\xE4\xE4, ved\xE4);
            // both are taken in lower case (the sentence gets its capital later).
            Text stem;
            DO(stem = Person_Stem(LCase(verb), LCase(form(E, v, 1))));
            DO(E.Case_Form_Table[1] = stem; E.Case_Form_Cut = Len(E.slot(v)));
            take_form_with_tail(E, v, 1);
        }
        DO(E.set_code_at(v, "xx"));
        if (adverb_opens && !Lower_Case_Is(E.token(1), "then")) {
            DO({
                const Text verb_slot = E.slot(3);
                const long blank = InStr(verb_slot, " ");
                // ("just" of a command is "only", "vain".)
                const Text adverb = Lower_Case_Is(E.token(1), "just") ? Text("vain") : LCase(Trim(E.slot(1)));
                E.slot(3) = blank > 0 ? Left(verb_slot, blank - 1) + " " + adverb + Mid(verb_slot, blank)
                                      : verb_slot + " " + adverb;
                E.slot(1) = "";
                E.set_code_at(1, "88");
            });
        }
        // The thing right after the verb, or after its receiver ("Tuo
        // minulle"; the look-up may have joined "give me" into one slot).
        const long thing =
            WHEN(lower_in(E, v + 2, " minulle sinulle h\xE4nelle meille teille heille ")) ? v + 4 : v + 2;
        // Its definite plural object is the total object, which after an
        // imperative is the nominative plural ("Lue ohjeet", "Anna minulle
        // omenat").
        // (The article stands one word further when the verb's slot holds
        // its receiver too; a preposition before it gives its own case:
        // "Katso tytt\xF6j\xE4".)
        bool joined = false;
        DO(joined = InStr(E.slot(v), " ") > 0);
        const bool definite = any(in_list(LCase(E.token(thing)), " the these those "),
                                  all(joined, in_list(LCase(E.token(thing + 2)), " the these those ")));
        if (definite && WHEN(all(E.code_at(thing) == "01", E.mark_at(thing) == "pl", E.slot(thing - 1) == " "))) {
            build(E, Nominal_Word, thing);
            take_form(E, thing, 3);
            DO(E.set_code_at(thing, "88"));
            DO(E.set_mark_at(thing, "  "));
        }
        // A mass noun with nothing before it is a part of its kind, in the
        // partitive ("Tuo minulle vett\xE4", "Juo maitoa").
        if (WHEN(all(E.code_at(thing) == "01", E.mark_at(thing) == "  ", E.slot(thing - 1) == " ")) &&
            Bare_Mass_Noun(E, thing)) {
            build(E, Nominal_Word, thing);
            take_form(E, thing, 7);
            DO(E.set_code_at(thing, "88"));
        }
    }
    E.Slot_Tail.clear();
}

void Pass_14(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A -minen noun, a preposition and a noun: the preposition phrase,
        // then the -misen genitive. (Not "ihminen", whose "minen" is no
        // verbal noun's: "Tapasin ihmisi\xE4 koulussa".)
        if (!WHEN(all(codes_at(E, p, "019001"), ends_with(E.slot(p), "minen"), Verbal_Noun(E.slot(p)),
                      E.code_at(p + 6) != "01")))
            continue;
        DO(E.Pending_Suffix = Replace(E.slot(p), "minen", "misen"));
        DO(E.slot(p) = E.slot(p + 2));
        DO(E.slot(p + 2) = E.slot(p + 4));
        DO(E.slot(p + 4) = E.Pending_Suffix);
        DO(write_codes(E, p, "900188"));
    }
}

void Pass_15(Engine& E) {
    const long end = pass_end(E);
    bool subject = false;
    for (long p = 1; p <= end; p += 2) {
        // Rules 1 and 2. A subject pronoun or an auxiliary with its verb.
        if (WHEN(codes_at(E, p, "2903"))) subject = true;
        if (WHEN(codes_at(E, p, "9503"))) subject = true;
        // Rule 3. A plural-marked verb before them: the third person
        // singular present.
        if (WHEN(all(E.code_at(p) == "03", !subject, E.mark_at(p) == "pl"))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p);
            take_third_person(E, p);
            DO(E.set_mark_at(p, "xx"));
            E.Slot_Tail.clear();
        }
    }
}

void Pass_16(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // An auxiliary coded "37" with a verb: the present passive.
        if (WHEN(codes_at(E, p, "3703"))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p + 2);
            build(E, Verb_Word, p + 2);
            Passive_Present_Of_Row_6(E);
            take_form_with_tail(E, p + 2, 6);
            DO(write_codes(E, p, "3737"));
            DO(E.slot(p).clear());
            if (WHEN(codes_at(E, p + 4, "9003"))) DO(write_codes(E, p + 4, "8888"));
        }
        E.Slot_Tail.clear();
    }
}

namespace {

// Slot 1's plural noun in the nominative plural and, where `v` is a verb's
// slot (not 0), that verb in the third person plural.
void Nominative_Plural_Subject(Engine& E, long v) {
    build(E, Nominal_Word, 1);
    E.Plural_Flag = 1;
    take_form(E, 1, 3);
    if (v == 0) return;
    E.Slot_Tail.clear();
    split_first_blank(E, v);
    DO(E.Pending_Suffix = last_char(E.slot(v)) == "a" ? "vat" : "v\xE4t");
    Text verb;
    DO(verb = E.slot(v));
    build(E, Verb_Word, v);
    Third_Plural_Row(E, v, verb);
    take_form_with_tail(E, v, 1, E.Pending_Suffix);
}

}  // namespace

void Plural_Subject_Rule(Engine& E) {
    // An opening plural noun, a place phrase after it and its verb ("Lapset
    // koulussa ovat iloisia", "Ihmiset Suomessa puhuvat suomea"): the noun
    // in the nominative plural, which the plural fallback would make a
    // partitive; an unmarked verb in the third person plural.
    if (WHEN(all(Left(E.Class_Codes, 6) == "019001", in_list(Mid(E.Class_Codes, 7, 2), " 03 95 "),
                 Left(E.Word_Marks, 2) == "pl", E.slot(2) == " ", E.slot(4) == " ", E.slot(6) == " "))) {
        const bool verb = Mid(E.Class_Codes, 7, 2) == "03" && WHEN(E.mark_at(7) == "  ");
        Nominative_Plural_Subject(E, verb ? 7 : 0);
        DO(E.set_code_at(1, "88"));
        return;
    }
    // An opening plural noun and an unmarked verb: the third person plural.
    if (!WHEN(all(Left(E.Class_Codes, 4) == "0103", Left(E.Word_Marks, 4) == "pl  "))) return;
    Nominative_Plural_Subject(E, 3);
    DO(write_codes(E, 1, "8888"));
}

void Do_Question_Rule(Engine& E) {
    // A question opening with "tehd√§", a pronoun and a verb: the verb with the
    // person ending and "ko" or "k√∂" in the first slot.
    // (Also a possessive or "this" or "that" and its noun before the verb,
    // the noun with its suffix or its code: "Does your watch work?"
    // Toimiiko sinun kellosi?, "Does this key fit?" Sopiiko t\xE4m\xE4 avain?)
    if (!WHEN(all(E.token(E.Source_Count) == "?", LCase(E.slot(1)) == "tehd\xE4"))) return;
    const long v = WHEN(all(any(E.code_at(3) == "98", lower_in(E, 3, " t\xE4m\xE4 tuo ")),
                            in_list(E.code_at(5), " 01 02 88 "), E.slot(4) == " ", E.slot(6) == " ")) ? 7 : 5;
    if (!WHEN(E.code_at(v) == "03")) return;
    Verb_First_In_Question(E, v, Text());
}

void Verb_First_In_Question(Engine& E, long v, const Text& joined_person) {
    Text plural_ending;
    DO({
        // (The harmony is the first word's, which takes the ending: "syˆd‰
        // ulkona" gives "Syˆtkˆ ulkona".)
        const Text verb = E.slot(v);
        const long b = InStr(verb, " ");
        const Text first = b > 0 ? Left(verb, b - 1) : verb;
        const Text last = last_char(first);
        if (last == "a") {
            E.Pending_Suffix = "ko";
            plural_ending = "vat";
        } else if (last == "\xE4") {
            E.Pending_Suffix = "k\xF6";
            plural_ending = "v\xE4t";
        } else {
            // A first word that ends in neither: the harmony of its vowels.
            const bool back = first.find_first_of("aou") != Text::npos;
            E.Pending_Suffix = back ? "ko" : "k\xF6";
            plural_ending = back ? "vat" : "v\xE4t";
        }
    });
    E.Slot_Tail.clear();
    split_first_blank(E, v);
    DO({
        const Text pronoun = LCase(E.slot(3));
        Text person;
        bool found = true;
        // (The look-up leaves some English pronouns as they are.)
        if (pronoun == "i" || pronoun == "min\xE4") person = "n";
        else if (pronoun == "sin\xE4" || pronoun == "you") person = "t";
        else if (pronoun == "me" || pronoun == "we") person = "mme";
        else if (pronoun == "he" || pronoun == "they") person = plural_ending;
        else found = false;
        // Subjects that "ja" joins keep their words; the verb takes the
        // person of the pair ("Asutteko sin\xE4 ja Tom t\xE4\xE4ll\xE4?").
        if (!joined_person.empty()) {
            person = joined_person == "we" ? Text("mme") : joined_person == "you" ? Text("tte") : plural_ending;
            E.Pending_Suffix = person + E.Pending_Suffix;
        } else if (found) {
            E.Pending_Suffix = person + E.Pending_Suffix;
            // The third person plural keeps its pronoun ("Tiet\xE4v\xE4tk\xF6 he?").
            if (person == plural_ending) E.slot(3) = "he";
            else E.slot(3).clear();
        }
    });
    Text verb;
    DO(verb = E.slot(v));
    build(E, Verb_Word, v);
    // The first and second persons take the weak grade of the stem
    // ("ymm\xE4rr\xE4tk\xF6", "n\xE4itk\xF6").
    const bool first_or_second = in_list(Left(E.Pending_Suffix, Len(E.Pending_Suffix) - 2), " n t mme tte ");
    if (WHEN(E.mark_at(1) == "pt")) E.Verb_Form_Code = 1;
    const long row = E.Verb_Form_Code == 1 ? 2 : 1;
    if (first_or_second && row == 1)
        DO(E.Case_Form_Table[1] = Mid(Person_Stem(verb, form(E, v, 1)), Len(E.slot(v)) - E.Case_Form_Cut + 1));
    if (first_or_second && row == 2)
        DO(E.Case_Form_Table[2] = Mid(Past_Person_Stem(verb, form(E, v, 2)), Len(E.slot(v)) - E.Case_Form_Cut + 1));
    // The third person plural takes the strong grade, which is the
    // dictionary form less its last letter where that ends in two vowels
    // ("tiet\xE4v\xE4tk\xF6", "ottavatko", "lukevatko").
    if (row == 1 && begins_with(E.Pending_Suffix, "v")) Third_Plural_Row(E, v, verb);
    // The rest of a verb of more words stays after a subject that stays
    // ("Menik\xF6 Tom naimisiin?", "Olemmeko sin\xE4 ja min\xE4 samaa mielt\xE4?").
    bool subject_stays = !joined_person.empty();
    DO(subject_stays = subject_stays || !E.slot(3).empty());
    const Text rest = subject_stays ? Trim(E.Slot_Tail) : Text();
    if (subject_stays) E.Slot_Tail.clear();
    if (row == 1 && Len(E.Pending_Suffix) == 2) {
        // No person ending: the third person singular present.
        const Text clitic = E.Pending_Suffix;
        const Text tail = E.Slot_Tail;
        E.Slot_Tail.clear();
        take_third_person(E, v);
        DO(E.slot(1) = E.slot(v) + clitic + tail);
    } else {
        DO(E.slot(1) = form(E, v, row) + E.Pending_Suffix + E.Slot_Tail);
    }
    DO(E.set_code_at(1, "88"));
    DO(E.slot(v) = rest);
    // The verb and a pronoun that went into the first slot are absorbed, so
    // that the pronoun-and-verb pass does not build a form from the emptied
    // slots (a stray "ko").
    DO(E.set_code_at(v, "88"));
    if (E.slot(3).empty()) DO(E.set_code_at(3, "88"));
    // The object right after the verb (its modifiers and its noun), which
    // no later pass finds once the verb has moved: the object case of a
    // statement ("Tarvitsetko lipun?", "Juotko maitoa?", "Puhutko suomea?").
    // "it" right after the verb: the accusative "sen", or the case its verb
    // governs ("Tiesik\xF6 Tom sen?", "Pit\xE4\xE4k\xF6 Mary siit\xE4?").
    if (WHEN(all(E.slot(v + 1) == " ", E.code_at(v + 2) == "29", lower_in(E, v + 2, " se it ")))) {
        const long governed = Governed_Object_Case(verb);
        DO(E.slot(v + 2) = governed == 2 ? "siit\xE4" : governed == 1 ? "sit\xE4" : "sen");
        DO(E.set_code_at(v + 2, "88"));
        return;
    }
    const long end = pass_end(E);
    long noun = 0;
    // (A language is coded as a name: "Puhutteko sin\xE4 ja Tom ranskaa?")
    for (long q = v + 2; q <= end; q += 2) {
        if (!WHEN(all(E.slot(q - 1) == " ", in_list(E.code_at(q), " 01 02 05 ")))) break;
        if (WHEN(in_list(E.code_at(q), " 01 02 "))) noun = q;
    }
    if (noun == 0 || WHEN(E.code_at(noun + 2) == "91")) return;
    Put_Object_Case(E, v + 2, noun);
}

// The forms of "be" as the per-word stage leaves them, English and Finnish.
constexpr Literal_Words Be_Forms = " is am are was were be been on oli ovat olivat olen olet olemme olette olin olit ";

void Pass_17(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1. "ovat" as a copula.
        if (WHEN(all(E.code_at(p) == "88", E.slot(p) == "ovat"))) DO(E.set_code_at(p, "95"));
        // Rule 2. A copula and a -va modifier that no noun follows: the
        // ablative. The ending is compared whole. A form of "be" is no such
        // copula: its predicate adjective keeps the nominative ("Koe on
        // kova", "Kirja oli hyv\xE4"), and the verb stays.
        if (WHEN(all(codes_at(E, p, "9505"), E.code_at(p + 4) != "01",
                     in_list(Right(E.slot(p + 2), 2), " va v\xE4 "), !in_list(LCase(E.slot(p)), Be_Forms)))) {
            DO(E.Pending_Suffix = Right(E.slot(p + 2), 2) == "va" ? "lta" : "lt\xE4");
            DO(E.slot(p + 2) += E.Pending_Suffix);
            E.Pending_Suffix.clear();
            DO(E.slot(p).clear());
            DO(write_codes(E, p, "8888"));
        }
    }
}

}  // namespace kv::sentence_pass
