// Sentence pass, passes 42 to 48: the purpose and "to" infinitives, the
// plural partitive after a copula, numeral attributes, plural noun groups,
// the opening verb, possessive suffixes, and the final forms of the verbs
// and nouns that the earlier passes left unfinished.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

void Pass_42(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "saadakseen" and a verb: the verb takes the purpose ending.
        if (WHEN(all(E.slot(p) == "saadakseen", E.code_at(p + 2) == "03"))) {
            split_first_blank(E, p + 2);
            DO(E.slot(p + 2) += "kseen" + E.Slot_Tail);
            DO(E.set_code_at(p, "88"));
            DO(E.slot(p).clear());
        }
        E.Slot_Tail.clear();
    }
}

namespace {

// The verbs whose infinitive complement is the first infinitive, by the
// beginning of their forms (haluan, aion, aikoo, yritti, tahdon, alkoi, aloin,
// p\xE4\xE4tti, unohdin, muista, tarvitsee).
constexpr const char* First_Infinitive_Verbs[] = {
    "halu", "aio", "aiko", "yrit", "tahdo", "tahto", "alka", "alko", "p\xE4\xE4t", "unoh", "muist", "tarvi",
    "rakast", "viha", "alo",
};

// The forms of "pit\xE4\xE4" (like), whose complement is the elative of the
// verbal noun ("pid\xE4n uimisesta").
constexpr const char* Liking_Verb_Stems[] = {"pid\xE4", "pit\xE4", "piti", "pid"};

// Adverbs that the rules put between a verb and its infinitive ("Haluan
// todella menn\xE4", "Haluatko viel\xE4 tulla?").
constexpr const char* Adverbs_Before_Infinitive = " todella viel\xE4 vain juuri aina usein my\xF6s jo koskaan ";

// The last word before slot p, lower-cased, past an adverb of
// Adverbs_Before_Infinitive, is a form of one of the verbs.
template <size_t N>
bool After_Verb_Of(Engine& E, long p, const char* const (&stems)[N]) {
    bool adverb = false;
    bool pronoun = false;
    for (long q = p - 2; q >= 1; q -= 2) {
        Text slot = LCase(Trim(E.slot(q)));
        if (slot.empty()) continue;
        Text last = Mid(slot, InStrRev(slot, " ") + 1);
        // (The adverb may share the verb's slot: "haluan todella"; the
        // pronoun that a question in the third person plural keeps may
        // stand before it: "Haluavatko he viel\xE4 tulla?")
        if (all(!adverb, in_list(last, Adverbs_Before_Infinitive))) {
            adverb = true;
            if (last == slot) continue;
            slot = Left(slot, InStrRev(slot, " ") - 1);
            last = Mid(slot, InStrRev(slot, " ") + 1);
        }
        if (all(adverb, !pronoun, slot == "he")) {
            pronoun = true;
            continue;
        }
        for (const char* stem : stems)
            if (Left(last, Len(stem)) == stem) return true;
        return false;
    }
    return false;
}

}  // namespace

namespace {

// The -ma forms (-massa, -maan) are built on the strong grade. The present
// stem of the verbs in a vowel and "a" or "\xE4" is in the weak grade for some
// of them (pienenn\xE4-, tied\xE4-, t\xE4ydenn\xE4-): theirs is the dictionary form
// less its last letter (pienent\xE4m\xE4ss\xE4, tiet\xE4m\xE4\xE4n), which row 1 of
// the forms of slot q becomes.
void Strong_Grade_Row(Engine& E, long q) {
    const Text& verb = E.slot(q);
    const long n = Len(verb);
    if (n >= 3 && InStr("a\xE4", Right(verb, 1)) > 0 && InStr("aeiouy\xE4\xF6", Mid(verb, n - 1, 1)) > 0) {
        E.Case_Form_Table[1] = Left(verb, n - 1);
        E.Case_Form_Cut = n;
    }
}

}  // namespace

void Pass_43(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "to" and an unmarked verb: the illative of the third infinitive;
        // after a verb that takes the first infinitive ("haluan oppia",
        // "aion ostaa") the verb keeps its dictionary form; after "pit\xE4\xE4"
        // it is the elative of the verbal noun ("pid\xE4n uimisesta").
        if (WHEN(all(codes_at(E, p, "9003"), E.slot(p) == "to", E.mark_at(p + 2) == "  "))) {
            bool first = false;
            bool liking = false;
            DO(first = After_Verb_Of(E, p, First_Infinitive_Verbs));
            DO(liking = After_Verb_Of(E, p, Liking_Verb_Stems));
            // After the copula the infinitive is what the subject is: the
            // first infinitive ("Tavoitteeni on voittaa", "Unelmani on
            // matkustaa").
            if (p > 2 && WHEN(all(E.code_at(p - 2) == "95", E.slot(p - 1) == " ",
                                  lower_in(E, p - 2, " is are was were am on oli ovat olivat "))))
                first = true;
            if (liking) {
                E.Slot_Tail.clear();
                split_first_blank(E, p + 2);
                Text vowel;
                const Text stem = Ma_Form_Stem(E, p + 2, vowel);
                if (!stem.empty()) DO(E.slot(p + 2) = stem + "misest" + vowel + E.Slot_Tail);
                else DO(E.slot(p + 2) += E.Slot_Tail);
                E.Slot_Tail.clear();
            } else if (!first) {
                // "not to", "never to" after a verb, its person or a word of
                // state (not after the copula, a preposition or a pronoun the
                // later rules read as a subject): "olla" and the abessive of
                // the third infinitive ("P\xE4\xE4tin olla menem\xE4tt\xE4",
                // "lupasi olla koskaan valehtelematta").
                const bool negated = p > 4 && WHEN(all(E.slot(p - 1) == " ", E.slot(p - 3) == " ",
                                                       any(LCase(E.slot(p - 2)) == "ei", LCase(E.slot(p - 2)) == "ei koskaan"),
                                                       !in_list(E.code_at(p - 4), " 78 90 91 95 "),
                                                       !lower_in(E, p - 4, " is are was were am on oli ovat olivat "),
                                                       !lower_in(E, p - 4, " min\xE4 sin\xE4 h\xE4n me te he ")));
                E.Slot_Tail.clear();
                split_first_blank(E, p + 2);
                build(E, Verb_Word, p + 2);
                const bool back = last_char(E.Case_Form_Table[3]) == "u";
                if (negated) {
                    DO(E.slot(p - 2) = "olla" + Mid(E.slot(p - 2), 3));
                    DO(E.set_code_at(p - 2, "88"));
                }
                DO(E.Pending_Suffix = negated ? (back ? "matta" : "m\xE4tt\xE4") : back ? "maan" : "m\xE4\xE4n");
                DO(Strong_Grade_Row(E, p + 2));
                take_form_with_tail(E, p + 2, 1, E.Pending_Suffix);
            }
            DO(E.set_code_at(p, "88"));
            DO(E.slot(p).clear());
        }
        E.Slot_Tail.clear();
    }
}

void Pass_44(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A copula, an adjective and a plural noun: the partitive plural.
        if (WHEN(all(codes_at(E, p, "950501"), E.mark_at(p + 4) == "pl"))) {
            build(E, Nominal_Word, p + 2);
            take_form(E, p + 2, 4);
            build(E, Nominal_Word, p + 4);
            take_form(E, p + 4, 4);
            DO(write_codes(E, p, "888888"));
        }
        E.Slot_Tail.clear();
    }
}

void Pass_45(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A numeral before a noun is its modifier.
        if (WHEN(all(codes_at(E, p, "0101"), E.mark_at(p) == "Nu"))) DO(E.set_code_at(p, "05"));
    }
}

namespace {

bool Ends_In_Kuu_Or_Tai(Engine& E, long q) { return in_list(Right(E.slot(q), 3), " kuu tai "); }

}  // namespace

void Pass_46(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A cardinal above one before its plural noun, with an adjective
        // between or none: the numeral stays and the words after it take
        // the partitive singular ("kaksi komponenttia"), not the partitive
        // plural of rule 2.
        if (WHEN(all(in_list(E.code_at(p), " 01 05 "), Cardinal_Word(E.slot(p)), E.code_at(p + 2) == "01",
                     E.slot(p + 1) == " "))) {
            long noun = p + 2;
            if (WHEN(all(E.code_at(p + 4) == "01", E.slot(p + 3) == " ", E.mark_at(p + 4) == "pl"))) noun = p + 4;
            if (WHEN(E.mark_at(noun) == "pl")) {
                for (long q = p + 2; q <= noun; q += 2) {
                    build(E, Nominal_Word, q);
                    take_form(E, q, 7);
                    DO(E.set_code_at(q, "88"));
                    DO(E.set_mark_at(q, "  "));
                }
                DO(E.set_code_at(p, "88"));
                DO(E.set_mark_at(p, "  "));
            }
        }
        // Rule 1. A numeral, an adjective and a plural noun.
        if (WHEN(all(codes_at(E, p, "010501"), E.mark_at(p) == "Nu", E.mark_at(p + 4) == "pl")) &&
            !WHEN(Ends_In_Kuu_Or_Tai(E, p + 2))) {
            build(E, Nominal_Word, p + 2);
            if (WHEN(ends_with(E.slot(p + 2), "nen"))) {
                E.Case_Form_Cut = 3;
                DO(E.Case_Form_Table[2] = "st" + last_char(E.Case_Form_Table[4]));
            }
            take_form(E, p + 2, 2);
            build(E, Nominal_Word, p + 4);
            take_form(E, p + 4, 4);
            DO(write_codes(E, p, "888888"));
        }
        // Rule 2. An adjective and a plural noun.
        if (WHEN(all(codes_at(E, p, "0501"), E.mark_at(p + 2) == "pl")) && !WHEN(Ends_In_Kuu_Or_Tai(E, p))) {
            if (!WHEN(ends_with(E.slot(p), "sti"))) {
                build(E, Nominal_Word, p);
                if (WHEN(any(ends_with(E.slot(p), "ainen"), ends_with(E.slot(p), "linen"))))
                    DO(E.slot(p) = Replace(E.slot(p), "inen", "ista"));
                else if (WHEN(ends_with(E.slot(p), "\xE4inen")))
                    DO(E.slot(p) = Replace(E.slot(p), "inen", "ist\xE4"));
                else
                    take_form(E, p, 4);
            }
            build(E, Nominal_Word, p + 2);
            take_form(E, p + 2, 4);
            DO(write_codes(E, p, "xxxx"));
            DO(E.set_mark_at(p + 2, "  "));
            if (WHEN(E.code_at(p + 4) == "01")) {
                build(E, Nominal_Word, p + 4);
                take_form(E, p + 4, 4);
                DO(E.set_code_at(p + 4, "xx"));
                DO(E.set_mark_at(p + 4, "  "));
            }
        }
        // Rule 3. A noun and a plural noun.
        if (WHEN(all(codes_at(E, p, "0101"), E.mark_at(p + 2) == "pl"))) {
            build(E, Nominal_Word, p);
            long row = 4;
            if (WHEN(E.mark_at(p) == "g1")) row = 1;
            if (WHEN(E.mark_at(p) == "g2")) row = 2;
            take_form(E, p, row);
            build(E, Nominal_Word, p + 2);
            take_form(E, p + 2, 4);
            DO(write_codes(E, p, "888888"));
        }
    }
}

void Step_Before_Pass_47(Engine& E) {
    // An opening unmarked verb: the present stem. Not in a question, whose
    // opening verb the question rules have already given its form ("voiko").
    if (WHEN(all(E.code_at(1) == "03", E.mark_at(1) == "  ", E.token(E.Source_Count) != "?"))) {
        build(E, Verb_Word, 1);
        take_form(E, 1, 1);
        DO(E.set_code_at(1, "88"));
    }
}

namespace {

struct Text_Pair {
    const char* from;
    const char* to;
};

constexpr Text_Pair Possessive_Suffix[] = {
    {"minun", "ni"}, {"sinun", "si"}, {"meid\xE4n", "mme"}, {"heid\xE4n", "nsa"}, {"h\xE4nen", "nsa"}, {"sen", "nsa"},
};

// The beginnings of the forms of the verbs whose object is always partial
// ("rakastaa", "vihata", "auttaa", "odottaa", "etsi\xE4", "kuunnella",
// "ajatella", "seurata", "pel\xE4t\xE4", "kiitt\xE4\xE4", "suudella",
// "halata"), in their strong and weak grades.
constexpr std::string_view Partitive_Verb_Stems[] = {
    "rakast", "vihaa", "vihas", "vihat", "autta", "autto", "autan", "autat", "autamme", "autatte", "odott",
    "odotan", "odotat", "odotamme", "odotatte", "etsi", "kuuntel", "kuuntele", "ajattel", "seuraa", "seuras",
    "pelk\xE4", "pel\xE4t", "kiitt", "kiit\xE4n", "kiit\xE4t", "suutel", "halaa", "halas",
};

// The possessed noun after slot p (its pronoun) is a partial object: the
// word before it is a verb of that kind, or a verb other than "olla" after
// a negation of its clause ("En l\xF6yd\xE4 avaimiani"; not "ei ole minun
// kotini").
bool Partial_Possessed_Object(Engine& E, long p) {
    long v = p - 2;
    while (v > 1 && WHEN(E.slot(v).empty())) v -= 2;
    if (v < 1) return false;
    Text words;
    DO(words = LCase(E.slot(v)));
    const Text last = Mid(words, InStrRev(words, " ") + 1);
    if (Len(last) < 2) return false;
    for (std::string_view stem : Partitive_Verb_Stems)
        if (begins_with(last, stem)) return true;
    // So is the noun after "ilman" and "kohti" ("ilman autoaan", "kohti
    // kotiaan").
    if (in_list(words, " ilman kohti ")) return true;
    if (in_list(last, " ole ollut olleet olla on oli ei en et emme ette eiv\xE4t mik\xE4\xE4n mit\xE4\xE4n kukaan ket\xE4\xE4n "))
        return false;
    // A negated "be" names what a thing is not ("It is not my problem"), and
    // "none of" a subject.
    for (long i = 1; i <= E.Source_Count; i += 2) {
        const Text t = LCase(E.token(i));
        if (in_list(t, " is are was were am isn't aren't wasn't weren't it's that's 's 're 'm none ")) return false;
    }
    for (long q = v; q >= 1; q -= 2) {
        Text slot;
        DO(slot = LCase(E.slot(q)));
        if (in_list(slot, " ett\xE4 kun jos koska joka jota jonka ja mutta ")) return false;
        // A negated "olla" names what the subject is not ("Se ei ole minun
        // kuppini").
        const Text padded = " " + slot + " ";
        if (InStr(padded, " ole ") > 0 || InStr(padded, " ollut ") > 0 || InStr(padded, " olleet ") > 0) return false;
        const long blank = InStr(slot, " ");
        if (in_list(blank > 0 ? Left(slot, blank - 1) : slot, " ei en et emme ette eiv\xE4t ")) return true;
        if (q > 1 && WHEN(InStr(E.slot(q - 1), ",") > 0)) return false;
    }
    return false;
}

}  // namespace

bool Partitive_With_Suffix(Engine& E, long p) {
    // A partial object takes the partitive before its suffix ("Rakastan
    // koiraani", "H\xE4n odottaa yst\xE4v\xE4\xE4ns\xE4", "En l\xF6yd\xE4
    // avaimiani"); the third person's suffix after a short vowel is that
    // vowel and "n" ("lapsiaan").
    if (E.Pending_Suffix.empty() || !Partial_Possessed_Object(E, p)) return false;
    // Not a modifier the dictionary gives as a noun before the noun it
    // modifies ("hyv\xE4 onni").
    if (WHEN(all(E.slot(p + 3) == " ", E.code_at(p + 4) == "01"))) return false;
    const bool plural = WHEN(E.mark_at(p + 2) == "pl");
    Text partitive;
    DO(partitive = form(E, p + 2, plural ? 4 : 7));
    const long n = Len(partitive);
    if (n < 3 || InStr("a\xE4", Right(partitive, 1)) == 0) return false;
    Text suffix = E.Pending_Suffix;
    if (Left(suffix, 2) == "ns") {
        const bool long_vowel = Mid(partitive, n - 1, 1) == Right(partitive, 1);
        suffix = long_vowel ? "ns" + Right(partitive, 1) : Right(partitive, 1) + "n";
    }
    DO(E.slot(p + 2) = partitive + suffix);
    DO(write_codes(E, p, "8888"));
    E.Pending_Suffix.clear();
    return true;
}

namespace {

// A plural person of "olla" as the last word of a slot ("olemme", "he
// ovat"), also negated ("emme ole", "eiv\xE4t ole").
bool Plural_Olla(const Text& slot) {
    const Text lower = LCase(slot);
    const long blank = InStrRev(lower, " ");
    const Text last = Mid(lower, blank + 1);
    if (last == "ole" && blank > 1) {
        const Text before = Left(lower, blank - 1);
        const Text negation = Mid(before, InStrRev(before, " ") + 1);
        return negation == "emme" || negation == "ette" || negation == "eiv\xE4t";
    }
    // (A question opening, "ovatko he", "olemmeko", counts as well.)
    // (So does the plural participle of a negated pluperfect, "emme olleet".)
    static constexpr const char* Plural_Forms =
        " olemme olette ovat olimme olitte olivat olemmeko oletteko ovatko olimmeko olitteko olivatko olleet ";
    if (last == "he" && blank > 1) return in_list(Mid(Left(lower, blank - 1), InStrRev(Left(lower, blank - 1), " ") + 1), Plural_Forms);
    return in_list(last, Plural_Forms);
}

}  // namespace

Text Possessive_Stem(Engine& E, long q) {
    if (E.Case_Form_Table[8].empty()) return Text();
    // A noun whose dictionary form is its nominative plural ("housut",
    // "silm\xE4lasit") takes the suffix on that form less its "t"
    // ("housuni", "silm\xE4lasini"), not on the stem of the cases.
    if (ends_with(E.slot(q), "t")) {
        if (Len(E.slot(q)) > 3 && form(E, q, 3) == E.slot(q)) return Left(E.slot(q), Len(E.slot(q)) - 1);
        return Text();
    }
    const Text illative = form(E, q, 8);
    const long n = Len(illative);
    if (n < 4 || Right(illative, 1) != "n") return Text();
    // A long vowel before "seen" ("huoneeseen", "vapaaseen") ends the stem;
    // "punaiseen" and "k\xE4\xE4nn\xF6kseen" end in the vowel and "n".
    const bool long_vowel = n > 6 && Mid(illative, n - 5, 1) == Mid(illative, n - 4, 1);
    if (long_vowel && (ends_with(illative, "seen") || ends_with(illative, "siin"))) return Left(illative, n - 4);
    if (Mid(illative, n - 2, 1) == "h") return Left(illative, n - 3);
    return Left(illative, n - 2);
}

namespace {

bool Owner_Of_Genitive_Group(Engine& E, long p) {
    Text group;
    DO(group = E.slot(p + 2));
    const long b = InStr(group, " ");
    if (b < 5 || InStr(b + 1, group, " ") > 0 || Mid(group, b - 1, 1) != "n") return false;
    bool genitive_source = false;
    for (long i = 1; i <= E.Source_Count && !genitive_source; i += 2)
        DO(genitive_source = ends_with(LCase(E.token(i)), "'s"));
    if (!genitive_source) return false;
    Text owner;
    DO(owner = LCase(E.slot(p)));
    Text suffix;
    for (const Text_Pair& row : Possessive_Suffix)
        if (owner == row.from) suffix = row.to;
    if (suffix.empty()) return false;
    const Text genitive = Left(group, b - 2);
    if (suffix == "nsa" && genitive.find_first_of("aouAOU") == Text::npos) suffix = "ns\xE4";
    const bool capital = WHEN(E.slot(p) != owner);
    const bool kept = in_list(owner, " h\xE4nen heid\xE4n ");
    Text joined = genitive + suffix + Mid(group, b);
    if (capital && !kept) joined = UCase(Left(joined, 1)) + Mid(joined, 2);
    DO(E.slot(p + 2) = joined);
    if (!kept) {
        DO(E.slot(p).clear());
        DO(E.slot(p + 1).clear());
    }
    DO(write_codes(E, p, "8888"));
    return true;
}

}  // namespace

void Pass_47(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A possessive pronoun and a noun: the noun's possessive suffix; with a
        // second noun after it, the first is its genitive.
        if (!WHEN(codes_at(E, p, "9801"))) continue;
        // A noun's "'s" that the look-up joined to the noun after it
        // ("veljen talo" of "brother's house"): the possessive is the
        // genitive's, whose suffix replaces its "n" ("Veljeni talo",
        // "H\xE4nen yst\xE4v\xE4ns\xE4 auto").
        if (Owner_Of_Genitive_Group(E, p)) continue;
        long r = p;
        DO(E.slot(p) = LCase(E.slot(p)));
        if (WHEN(E.code_at(p + 4) == "01")) {
            build(E, Nominal_Word, p + 2);
            long plural = 0;
            if (WHEN(E.mark_at(p + 2) == "pl")) {
                plural = 1;
                E.Plural_Flag = 1;
            }
            take_form(E, p + 2, 1 + plural);
            DO(E.set_code_at(p, "88"));
            r = p + 2;
        }
        DO({
            for (const Text_Pair& row : Possessive_Suffix) {
                if (E.slot(p) == row.from) {
                    E.Pending_Suffix = row.to;
                    break;
                }
            }
        });
        build(E, Nominal_Word, r + 2);
        if (WHEN(all(E.Pending_Suffix == "nsa", ends_with(E.Case_Form_Table[4], "\xE4")))) E.Pending_Suffix = "ns\xE4";
        if (r == p && Partitive_With_Suffix(E, p)) continue;
        // The noun with its suffix stands in the nominative, singular or
        // plural alike ("laukkuni", "k\xE4teni", "avaimensa"), in the strong
        // grade; a noun used in the plural only keeps the stem of its number.
        Text stem;
        DO(stem = Possessive_Stem(E, r + 2));
        if (!stem.empty()) DO(E.slot(r + 2) = stem + E.Pending_Suffix);
        else if (WHEN(E.mark_at(r + 2) == "pl")) take_form(E, r + 2, 6, E.Pending_Suffix);
        else take_form(E, r + 2, 5, E.Pending_Suffix);
        DO(write_codes(E, p, "8888"));
        E.Pending_Suffix.clear();
    }
}

void Passive_Subject_Rule(Engine& E) {
    // The English subject of a passive is the Finnish passive's object: a
    // mass noun or a language without a determiner is partial ("Suomea
    // puhutaan t\xE4\xE4ll\xE4", "Leip\xE4\xE4 myyd\xE4\xE4n"); with one it is
    // whole and stays ("Talo rakennettiin").
    // The copula's slot is emptied when the passive is made: the verb is
    // the first word after the subject.
    if (!WHEN(all(E.Source_Count >= 5, in_list(LCase(E.token(3)), " is are was were "), E.slot(2) == " "))) return;
    Text verb;
    const long end = pass_end(E);
    for (long q = 3; q <= end && verb.empty(); q += 2) DO(verb = LCase(Trim(E.slot(q))));
    verb = Left(verb, InStr(verb + " ", " ") - 1);
    if (!in_list(Right(verb, 4), " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n naan n\xE4\xE4n raan r\xE4\xE4n ") &&
        !ends_with(verb, "tiin"))
        return;
    if (!WHEN(all(InStr(E.slot(1), " ") == 0, Bare_Mass_Noun(E, 1)))) return;
    build(E, Nominal_Word, 1);
    take_form(E, 1, 7);
    DO(E.set_code_at(1, "88"));
}

namespace {

// The English sentence sets one owner against another or stresses the
// owner: "own", "mine", "yours", "ours", or possessives of two persons with
// "and", "or" or "than" ("My sister and your sister").
bool Stressed_Owner(Engine& E) {
    bool joined = false;
    Text first_owner;
    bool two_owners = false;
    for (long i = 1; i <= E.Source_Count; i += 2) {
        const Text t = LCase(E.token(i));
        if (in_list(t, " own mine yours ours ")) return true;
        if (in_list(t, " and or than ")) joined = true;
        if (!in_list(t, " my your our his her their ")) continue;
        if (first_owner.empty()) first_owner = t;
        else if (t != first_owner) two_owners = true;
    }
    return joined && two_owners;
}

}  // namespace

void Own_Possessor_Rule(Engine& E) {
    // A possessive pronoun of the subject's own person is left out before
    // the noun with its suffix, which tells the person ("I washed my hands"
    // Pesin k\xE4teni, "He lost his keys" H\xE4n menetti avaimensa).
    static constexpr struct {
        const char* genitive;
        const char* subjects;
        const char* suffix;
    } Own[] = {
        {"minun", " i ", "ni"},          {"sinun", " you ", "si"}, {"meid\xE4n", " we ", "mme"},
        {"h\xE4nen", " he she ", "ns"}, {"heid\xE4n", " they ", "ns"},
    };
    // A subject of the third person that is a noun ("Tom", "My brother",
    // "The children"): the sentence, no question, opens with no pronoun,
    // question word or auxiliary. A possessive of the third person that
    // follows it in the same clause is the subject's own ("Tom rakastaa
    // vaimoaan", "Lapset siivosivat huoneensa"); "h\xE4nen" stays only for
    // another owner.
    static constexpr std::string_view Not_A_Noun_Subject =
        " i you we they he she it there this that these those his her their its what who whom whose where when how "
        "why which do does did is are am was were have has had can could will would shall should may might must "
        "let please don't doesn't didn't none all some any each every both nobody everyone everybody someone "
        "somebody anyone anybody nothing ";
    bool noun_subject = false;
    DO(noun_subject = E.Source_Count >= 5 && E.token(E.Source_Count) != "?" &&
                      !in_list(LCase(E.token(1)), Not_A_Noun_Subject));
    // Its number: a plural subject stands in the nominative plural
    // ("Lapset"), whose owner is "heid\xE4n"; a singular one's "h\xE4nen".
    bool plural_subject = false;
    for (long q = 1, end_q = pass_end(E); q <= end_q; q += 2) {
        Text first;
        DO(first = E.slot(q));
        if (first.empty()) continue;
        plural_subject = ends_with(Mid(first, InStrRev(first, " ") + 1), "t");
        break;
    }
    // "their" also names the owner of a subject that English makes plural
    // where the Finnish words do not show it: two names or nouns joined by
    // "and" ("Tom and Mary sold their car" Tom ja Mary myiv\xE4t autonsa), a
    // plural noun after a possessive ("My friends", "Yst\xE4v\xE4ni"), "few" or
    // "many" with their noun in the singular ("Harva ihminen my\xF6nt\xE4\xE4
    // virheens\xE4"). "Everyone", "nobody" and the like own with "their" too.
    const Text first_word = E.Source_Count >= 3 ? LCase(E.token(1)) : Text();
    bool their_subject = false;
    DO(their_subject =
           E.Source_Count >= 7 &&
           (LCase(E.token(3)) == "and" || in_list(first_word, " few many several ") ||
            (in_list(first_word, " my your our ") && ends_with(E.token(3), "s") && !ends_with(E.token(3), "ss"))));
    const bool everyone_subject = in_list(first_word, " everyone everybody someone somebody nobody each ");
    bool clause_break = false;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        Text slot;
        Text noun;
        DO(slot = E.slot(p));
        // (A noun that a postposition follows, "laukkunsa vieress\xE4,":
        // its own word.)
        const auto own_word = [](Text word) {
            if (ends_with(word, ",") && InStr(word, " ") > 0) word = Left(word, InStr(word, " ") - 1);
            return word;
        };
        DO(noun = own_word(E.slot(p + 2)));
        // A clause of its own after the subject's ("ett\xE4 h\xE4nen is\xE4ns\xE4").
        if (WHEN(any(lower_in(E, p, " ett\xE4 kun jos koska joka jota jonka jotka jossa mutta ja kuin "),
                     all(p > 1, InStr(E.slot(p - 1), ",") > 0))))
            clause_break = true;
        for (const auto& row : Own) {
            if (slot != row.genitive || E.slot(p + 1) != " ") continue;
            const Text suffix = row.suffix;
            // The third person's suffix is -nsa/-ns\xE4, or a long vowel and
            // "n" after a case ending ("yst\xE4villeen", "kotonaan").
            const auto suffixed_word = [&](const Text& word) {
                const long n = Len(word);
                const bool long_vowel_n = n > 4 && ends_with(word, "n") && Mid(word, n - 2, 1) == Mid(word, n - 1, 1) &&
                                          InStr("aeiouy\xE4\xF6", Mid(word, n - 1, 1)) > 0;
                return suffix == "ns" ? any(ends_with(word, "nsa"), ends_with(word, "ns\xE4"), long_vowel_n)
                                      : ends_with(word, suffix);
            };
            // One or two modifiers may stand before the noun ("vanhaa
            // \xE4iti\xE4\xE4n").
            bool suffixed = suffixed_word(noun);
            Text owned = noun;
            for (long m = p + 2; !suffixed && m <= p + 4 && WHEN(all(E.slot(m + 1) == " ", InStr(E.slot(m), " ") == 0));
                 m += 2) {
                Text next;
                DO(next = own_word(E.slot(m + 2)));
                suffixed = !next.empty() && InStr(next, " ") == 0 && suffixed_word(next);
                owned = next;
            }
            if (!suffixed) break;
            // Not the predicate of "olla", which names another owner ("Ranska
            // on h\xE4nen \xE4idinkielens\xE4", "Tom on heid\xE4n poikansa").
            // (The words between may have left their slots empty; the
            // copula may still stand in English.)
            bool predicate = false;
            long before = p - 2;
            while (before > 1 && WHEN(E.slot(before).empty())) before -= 2;
            DO({
                const Text words = LCase(E.slot(before));
                predicate = in_list(Mid(words, InStrRev(words, " ") + 1), " on oli ovat olivat is was are were ");
            });
            // (A noun in a case is no predicate: "H\xE4n on huoneessaan".)
            // The English says "be" ("had" may give "oli" too: "Tom oli vuokransa").
            if (!ends_with(owned, "nsa") && !ends_with(owned, "ns\xE4")) predicate = false;
            if (predicate) {
                static constexpr Literal_Words Be_Forms = " is are was were am be 's 're 'm ";
                bool be = false;
                for (long i = 1; i < E.Source_Count && !be; i += 2) be = in_list(LCase(E.token(i)), Be_Forms);
                predicate = be;
            }
            bool subject = suffix == "ns" && noun_subject && !clause_break && !predicate && p > 3 &&
                           (plural_subject || (their_subject && slot == "heid\xE4n")) == (slot == "heid\xE4n");
            if (suffix == "ns" && slot == "heid\xE4n" && everyone_subject && !clause_break && !predicate && p > 3)
                subject = true;
            // The suffix of the first and second persons names the owner
            // alone, whoever the subject is: the pronoun stays only for a
            // stressed owner, set against another ("my own", "mine",
            // "yours") ("Kissani nukkuu", "Tapasin yst\xE4v\xE4si", "Tom on
            // poikani").
            if (suffix != "ns" && !Stressed_Owner(E) && before < 1) subject = true;
            // A pronoun subject of the third person owns its predicate's noun
            // only through "own" ("H\xE4n on h\xE4nen siskonsa").
            for (long i = 1; i < E.Source_Count && !subject && !predicate; i += 2)
                if (in_list(LCase(E.token(i)), row.subjects)) subject = true;
            if (subject) DO(E.slot(p).clear());
            break;
        }
    }
}

namespace {

// Slot "kun" + a verb (and the words after it) becomes the verb's form in
// -essa/-ess\xE4 and those words; false, the slot unchanged, for any other
// slot.
bool Temporal_Form_After_Kun(Text& slot) {
    const long b = InStr(slot, " ");
    if (b != 4 || LCase(Left(slot, 3)) != "kun") return false;
    const Text rest = Mid(slot, b + 1);
    const long e = InStr(rest, " ");
    const Text verb = e > 0 ? Left(rest, e - 1) : rest;
    const Text tail = e > 0 ? Mid(rest, e) : Text();
    const long n = Len(verb);
    if (n < 3) return false;
    const Text vowel = Right(verb, 1);
    if (vowel != "a" && vowel != "\xE4") return false;
    // lukea: lukiessa; ottaa, tulla, luoda: ottaessa, tullessa, luodessa.
    Text stem = Left(verb, n - 1);
    if (Right(stem, 1) == "e") stem = Left(stem, n - 2) + "i";
    Text form = stem + "ess" + vowel;
    if (Left(slot, 1) == "K") form = UCase(Left(form, 1)) + Mid(form, 2);
    slot = form + tail;
    return true;
}

}  // namespace

void Pass_48(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Before rule 1: "kun" and a continuous verb ("when exporting") are
        // the verb's temporal form in -essa/-ess\xE4, "kun" dropped
        // (viedess\xE4, luodessa, lukiessa); the particle takes no ending.
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "ct")) && WHEN(Temporal_Form_After_Kun(E.slot(p))))
            DO(E.set_code_at(p, "88"));
        // Rule 1. A continuous verb: "massa" or "m\xE4ss\xE4"; one of what one
        // goes to do (marked "im"): "maan" or "m\xE4\xE4n".
        const bool illative = WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "im"));
        if (illative || WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "ct"))) {
            E.Slot_Tail.clear();
            Text vowel;
            DO({
                // The harmony of the verb, the slot's first word ("tehd\xE4
                // muistiinpanoja" tekem\xE4ss\xE4).
                const long blank = InStr(E.slot(p), " ");
                const Text verb = blank > 0 ? Left(E.slot(p), blank - 1) : E.slot(p);
                vowel = last_char(verb);
                if (vowel != "a" && vowel != "\xE4") {
                    vowel = "a";
                    Front_Vowel_Ending(verb, vowel);
                }
            });
            split_first_blank(E, p);
            build(E, Verb_Word, p);
            // The -ma form is built on the strong grade.
            DO(Strong_Grade_Row(E, p));
            DO(E.Case_Form_Table[1] += illative ? "m" + vowel + vowel + "n" : "m" + vowel + "ss" + vowel);
            take_form_with_tail(E, p, 1);
            DO(E.set_code_at(p, "88"));
            if (illative) DO(E.set_mark_at(p, "  "));
            E.Slot_Tail.clear();
        }
        // Rule 2. A simple past: the past stem.
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "pt"))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p);
            build(E, Verb_Word, p);
            take_form_with_tail(E, p, 2);
            DO(E.set_code_at(p, "88"));
            E.Slot_Tail.clear();
        }
        // Rule 3. A noun and an unmarked verb: the third person present.
        if (WHEN(all(codes_at(E, p, "0103"), E.mark_at(p + 2) == "  "))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p + 2);
            take_third_person(E, p + 2);
            DO(E.set_code_at(p + 2, "88"));
            E.Slot_Tail.clear();
        }
        // Rule 4.
        if (WHEN(all(codes_at(E, p, "0101"), E.mark_at(p) == "g1"))) {
            build(E, Nominal_Word, p);
            take_form(E, p, 1);
            DO(E.set_code_at(p, "88"));
        }
        // Rule 5.
        if (WHEN(all(codes_at(E, p, "0101"), E.mark_at(p) == "g2"))) {
            build(E, Nominal_Word, p);
            take_form(E, p, 2);
            DO(E.set_code_at(p, "88"));
        }
        // Rule 6. A noun and a word coded "44": the genitive moves before it.
        if (WHEN(codes_at(E, p, "0144"))) {
            build(E, Nominal_Word, p + 2);
            take_form(E, p + 2, 1);
            DO(E.slot(p) = E.slot(p + 2) + " " + E.slot(p));
            DO(E.slot(p + 2).clear());
            DO(write_codes(E, p, "8888"));
        }
        // (The "been" of the perfect is "ollut" already: "eiv\xE4t ole olleet".)
        if (p > 2 && WHEN(all(LCase(E.slot(p)) == "ollut", E.slot(p - 1) == " ")) && Plural_Olla(E.slot(p - 2)))
            DO(E.slot(p) = Left(E.slot(p), 2) + "leet");
        // Rule 7. A perfect or past participle; after a plural person of
        // "olla" the plural one ("olemme syöneet", "he ovat ostaneet").
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "pp"))) {
            E.Slot_Tail.clear();
            split_first_blank(E, p);
            build(E, Verb_Word, p);
            // (An adverb may stand between: "Olimme juuri saapuneet".)
            const bool plural = p > 2 && (Plural_Olla(E.slot(p - 2)) ||
                                          (p > 4 && WHEN(all(E.code_at(p - 2) == "05", E.slot(p - 3) == " ")) &&
                                           Plural_Olla(E.slot(p - 4))));
            take_form_with_tail(E, p, plural ? 5 : 4);
            DO(E.set_code_at(p, "88"));
            E.Slot_Tail.clear();
        }
        // Rule 8. A plural noun: the partitive plural.
        if (WHEN(all(E.code_at(p) == "01", E.mark_at(p) == "pl", !Ends_In_Kuu_Or_Tai(E, p)))) {
            build(E, Nominal_Word, p);
            // (The noun that opens a statement is its subject, in the
            // nominative: "Ihmiset, jotka puhuvat monia kieliä, ...".)
            const bool subject = p == 1 && E.Source_Count > 5 && E.token(E.Source_Count) != "?";
            if (!WHEN(ends_with(E.slot(p), "sti"))) take_form(E, p, subject ? 3 : 4);
            DO(E.set_code_at(p, "88"));
        }
        // Rule 9 (an -ainen word before an unmarked noun in the partitive)
        // is not done: the second noun keeps its case here, so the -ainen
        // word would not agree with it ("viikon ensimm\xE4inen p\xE4iv\xE4", not
        // "ensimm\xE4ist\xE4 p\xE4iv\xE4").
        // Rule 10.
        if (WHEN(all(E.code_at(p) == "01", E.mark_at(p) == "g1"))) {
            build(E, Nominal_Word, p);
            take_form(E, p, 1);
            DO(E.set_code_at(p, "88"));
            DO(E.set_mark_at(p, "  "));
        }
        // Rule 11.
        if (WHEN(all(E.code_at(p) == "01", E.mark_at(p) == "g2"))) {
            build(E, Nominal_Word, p);
            take_form(E, p, 2);
            DO(E.set_code_at(p, "88"));
            DO(E.set_mark_at(p, "  "));
        }
        // Rule 12. An adjective after a numeral.
        if (WHEN(E.mark_at(p) == "Nu")) {
            if (WHEN(ends_with(E.slot(p + 2), "lainen"))) DO(E.slot(p + 2) = Replace(E.slot(p + 2), "lainen", "laista"));
            if (WHEN(ends_with(E.slot(p + 2), "l\xE4inen")))
                DO(E.slot(p + 2) = Replace(E.slot(p + 2), "l\xE4inen", "l\xE4ist\xE4"));
        }
    }
}

// The personal pronouns' accusatives and their partitives.
constexpr Text_Pair Partitive_Pronouns[] = {
    {"minut", "minua"}, {"sinut", "sinua"}, {"h\xE4net", "h\xE4nt\xE4"},
    {"meid\xE4t", "meit\xE4"}, {"teid\xE4t", "teit\xE4"}, {"heid\xE4t", "heit\xE4"},
};

void Negated_Object_Pronoun_Rule(Engine& E) {
    // The object of a negated verb is partial: a personal pronoun in the
    // accusative takes the partitive ("Emme ole n\xE4hneet h\xE4nt\xE4"). The
    // negation holds up to the end of its clause.
    // So is a cardinal from two to ten with its noun after it ("En n\xE4e
    // kahta autoa", "Meill\xE4 ei ole kolmea lasta"); not a count of times
    // ("kaksi kertaa").
    static constexpr Text_Pair Partitive_Cardinals[] = {
        {"kaksi", "kahta"},         {"kolme", "kolmea"},         {"nelj\xE4", "nelj\xE4\xE4"},
        {"viisi", "viitt\xE4"},     {"kuusi", "kuutta"},         {"seitsem\xE4n", "seitsem\xE4\xE4"},
        {"kahdeksan", "kahdeksaa"}, {"yhdeks\xE4n", "yhdeks\xE4\xE4"}, {"kymmenen", "kymment\xE4"},
    };
    const long end = pass_end(E);
    bool negated = false;
    for (long p = 1; p <= end; p += 2) {
        Text slot;
        DO(slot = LCase(E.slot(p)));
        if (p > 1 && WHEN(InStr(E.slot(p - 1), ",") > 0)) negated = false;
        if (in_list(slot, " ett\xE4 kun jos koska ja mutta ")) negated = false;
        const long blank = InStr(slot, " ");
        const Text first = blank > 0 ? Left(slot, blank - 1) : slot;
        const Text last = blank > 0 ? Mid(slot, InStrRev(slot, " ") + 1) : slot;
        // (So is a negated question: "Etk\xF6 auta minua?")
        if (in_list(first, " ei en et emme ette eiv\xE4t enk\xF6 etk\xF6 eik\xF6 emmek\xF6 ettek\xF6 eiv\xE4tk\xF6 ") ||
            (last == "ei" && blank > 0) ||
            (blank > 0 && in_list(first, " he h\xE4n se ") && Slot_Holds_Negation(slot))) {
            negated = true;
            continue;
        }
        if (!negated) continue;
        // A verb that governs a case of its own keeps it ("Miksi et
        // soittanut minulle?", "En kysynyt h\xE4nelt\xE4").
        Text before;
        DO(if (p > 2) before = LCase(E.slot(p - 2)));
        const Text governed = Governed_Pronoun_Case_Of_Form(Mid(before, InStrRev(before, " ") + 1));
        const bool own_case = governed == "allative" || governed == "ablative";
        // "anyone" and "anything" after the negated verb are its object, in
        // the partitive ("En n\xE4hnyt ket\xE4\xE4n", "H\xE4n ei sanonut mit\xE4\xE4n");
        // right after "ei" they are the subject ("Ei kukaan tullut"), after
        // "olla" its predicate ("Se ei ole kenenk\xE4\xE4n asia").
        if (in_list(slot, " kukaan mik\xE4\xE4n ") && !before.empty() &&
            !in_list(Mid(before, InStrRev(before, " ") + 1), " ei en et emme ette eiv\xE4t ole ollut olleet ")) {
            DO(E.slot(p) = slot == "kukaan" ? "ket\xE4\xE4n" : "mit\xE4\xE4n");
            continue;
        }
        for (const Text_Pair& row : Partitive_Pronouns) {
            // (The frame rules may have written the partitive already.)
            if (slot != row.from && !(own_case && slot == row.to)) continue;
            DO(E.slot(p) = row.to);
            if (own_case) {
                // The partitive's stem: "minu", "sinu", "h\xE4ne", "mei", "tei", "hei".
                Text stem = row.to;
                stem = ends_with(stem, "ua") ? Left(stem, Len(stem) - 1)
                       : ends_with(stem, "nt\xE4") ? Left(stem, Len(stem) - 3) + "ne"
                                                   : Left(stem, Len(stem) - 2);
                DO(E.slot(p) = stem + (governed == "allative" ? "lle" : (ends_with(stem, "u") ? "lta" : "lt\xE4")));
            }
            break;
        }
        if (p + 2 > end || !WHEN(all(E.slot(p + 1) == " ", !E.slot(p + 2).empty(), LCase(E.slot(p + 2)) != "kertaa")))
            continue;
        for (const Text_Pair& row : Partitive_Cardinals) {
            if (slot != row.from) continue;
            DO(E.slot(p) = row.to);
            break;
        }
    }
}

void Predicate_Pronoun_Rule(Engine& E) {
    static constexpr Text_Pair Subject_Pronouns[] = {
        {"minut", "min\xE4"}, {"sinut", "sin\xE4"}, {"h\xE4net", "h\xE4n"},
        {"meid\xE4t", "me"},  {"teid\xE4t", "te"},  {"heid\xE4t", "he"},
    };
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        Text slot;
        DO(slot = LCase(E.slot(p)));
        const Text_Pair* row = nullptr;
        for (const Text_Pair& r : Subject_Pronouns)
            if (slot == r.from) row = &r;
        if (row == nullptr) continue;
        // The words before and after, past their blanks (the punctuation
        // stands in no slot: a sentence's first word opens it, an empty
        // slot after a word closes it).
        Text before;
        Text after;
        DO({
            if (p > 2 && E.slot(p - 1) == " ") before = LCase(E.slot(p - 2));
            if (p + 2 <= end && E.slot(p + 1) == " ") after = LCase(E.slot(p + 2));
        });
        const Text word_before = Mid(before, InStrRev(before, " ") + 1);
        // After an action noun the pronoun is its object, partial as the
        // action goes on ("Lopeta kiusaaminen minua", "h\xE4nen
        // auttamisensa meit\xE4").
        if (any(ends_with(word_before, "minen"), ends_with(word_before, "misen"), ends_with(word_before, "mista"),
                ends_with(word_before, "mist\xE4"))) {
            for (const Text_Pair& r : Partitive_Pronouns)
                if (slot == r.from) DO(E.slot(p) = r.to);
            continue;
        }
        // (Not the English preposition "on" that no rule rendered: "hung up
        // on him".)
        bool preposition_before = false;
        DO(preposition_before = p > 2 && in_list(E.code_at(p - 2), " 90 91 "));
        // (In a question the verb opens it: "Onko se min\xE4?")
        bool question = false;
        DO(question = p > 4 && in_list(word_before, " se t\xE4m\xE4 tuo ") && E.slot(p - 3) == " " &&
                      lower_in(E, p - 4, " onko oliko is was "));
        const bool predicate =
            question || (!preposition_before && in_list(word_before, " is was are were am on oli ovat olivat onko oliko "));
        bool closes = false;
        DO(closes = E.slot(p + 1).empty());
        // ("Us, too", "Me and my sister ...": the subject.)
        const bool alone = p == 1 && (closes || in_list(after, " my\xF6s ja "));
        if (!predicate && !alone) continue;
        Text form = row->to;
        DO(if (E.slot(p) != slot) form = UCase(Left(form, 1)) + Mid(form, 2));
        DO(E.slot(p) = form);
    }
}

void Question_It_Object_Rule(Engine& E) {
    // "Did you see it?": the opening verb in the first or second person with
    // "-ko" ("N\xE4itk\xF6", "Haluatko") has its subject in it, and "se"
    // after it is the object: "sen", under a negation "sit\xE4".
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    // The slots the rules have emptied ("Did") are passed over.
    const long end = pass_end(E);
    long v = 1;
    while (v < end && WHEN(E.slot(v).empty())) v += 2;
    long q = v + 2;
    while (q < end && WHEN(E.slot(q).empty())) q += 2;
    Text verb;
    DO(verb = LCase(E.slot(v)));
    static constexpr std::string_view Person_Endings[] = {"nko", "nk\xF6", "tko", "tk\xF6", "mmeko", "mmek\xF6", "tteko", "ttek\xF6"};
    bool person = false;
    for (std::string_view ending : Person_Endings)
        if (ends_with(verb, ending)) person = true;
    // "olla" has no object ("Onko se sinun?"); a question word is no verb,
    // though "paljonko" ends as one ("Paljonko se maksoi?").
    if (begins_with(verb, "ol") || verb == "onko") return;
    if (v == 1 && WHEN(in_list(LCase(E.token(1)), " how what when where why who which "))) return;
    // A verb of the third person with a name after it ("Ostiko Mary"): the
    // name is the subject, and what follows it the object.
    bool named = false;
    if (!person && v == 1 && (ends_with(verb, "ko") || ends_with(verb, "k\xF6")) &&
        WHEN(all(E.code_at(q) == "01", E.slot(q + 1) == " ", InStr(E.slot(q), " ") == 0,
                 Left(E.slot(q), 1) != LCase(Left(E.slot(q), 1))))) {
        named = true;
        q += 2;
        while (q < end && WHEN(E.slot(q).empty())) q += 2;
    }
    if (!person && !named) return;
    Text object;
    DO(object = LCase(E.slot(q)));
    // Not the determiner of a noun, nor the subject of a verb after it
    // ("Ajatteletko se on ansa?").
    Text next;
    DO(next = LCase(E.slot(q + 2)) + " ");
    next = Left(next, InStr(next, " ") - 1);
    const bool word_after = WHEN(all(E.slot(q + 1) == " ", any(in_list(E.code_at(q + 2), " 01 03 05 78 95 "),
                                                             in_list(next, " on oli ei ovat olivat "))));
    bool negated = false;
    DO(negated = Negated_Sentence(E));
    if (object == "se" && person) {
        if (!word_after) DO(E.slot(q) = negated ? "sit\xE4" : "sen");
        return;
    }
    // "this" and "that" alone take the same cases ("Ostiko Mary t\xE4m\xE4n?");
    // before their noun the noun group is the object, in its case
    // ("Tied\xE4tk\xF6 t\xE4m\xE4n laulun?"), as a noun group after a verb of the
    // first or second person is ("Tied\xE4tk\xF6 vastauksen?").
    const bool pointing = in_list(object, " t\xE4m\xE4 tuo ") && WHEN(in_list(E.code_at(q), " 88 08 05 "));
    if (pointing && !word_after) {
        DO(E.slot(q) = object == "t\xE4m\xE4" ? (negated ? "t\xE4t\xE4" : "t\xE4m\xE4n") : (negated ? "tuota" : "tuon"));
        return;
    }
    if (!person) return;
    // (A question with a clause of its own may have its subject there:
    // "Did Tom say when he came?")
    // (The rules may have moved the question word: "Kunko".)
    static constexpr Literal_Words Clause_Words =
        " kun ett\xE4 jos miss\xE4 mit\xE4 mik\xE4 kuka miksi miten milloin minne mist\xE4 mihin joka mik\xE4li ";
    if (in_list(Left(verb, Len(verb) - 2), Clause_Words)) return;
    for (long i = 3; i <= E.Source_Count; i += 2)
        if (in_list(LCase(E.token(i)), " when where what who why how if whether that which ")) return;
    for (long r = q; r <= end; r += 2) {
        Text word;
        DO(word = LCase(E.slot(r)) + " ");
        if (in_list(Left(word, InStr(word, " ") - 1), Clause_Words)) return;
    }
    const long from = pointing ? q + 2 : q;
    if (pointing && !WHEN(E.slot(q + 1) == " ")) return;
    long noun = 0;
    for (long r = from; r <= end; r += 2) {
        if (!WHEN(all(E.slot(r - 1) == " ", in_list(E.code_at(r), " 01 05 "), InStr(E.slot(r), " ") == 0))) break;
        if (Takes_No_Endings(E.slot(r))) break;
        if (WHEN(E.code_at(r) == "01")) noun = r;
        if (!WHEN(E.slot(r + 1) == " ")) break;
    }
    // (A noun that "of" follows heads a chain of genitives of its own; one
    // before a verb is the subject of a clause.)
    if (noun == 0 || WHEN(all(E.slot(noun + 1) == " ", in_list(E.code_at(noun + 2), " 91 90 03 78 95 ")))) return;
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    const long row = Object_Row(E, noun, plural);
    if (pointing) {
        const Text own = row == 1 ? Text(object == "t\xE4m\xE4" ? "t\xE4m\xE4n" : "tuon")
                         : row == 3 ? Text(object) : Demonstrative_In_Case(object, "");
        if (own.empty()) return;
        DO(E.slot(q) = own);
    }
    Put_Object_Case(E, from, noun);
}

void Plural_You_Predicate_Rule(Engine& E) {
    // "you" is one person or several; a plural predicate noun after its
    // copula tells: "You are students" "Olette opiskelijoita", "Are you
    // teachers?" "Oletteko opettajia?".
    static constexpr Text_Pair Plural_Copula[] = {
        {"olet", "olette"}, {"olit", "olitte"}, {"oletko", "oletteko"}, {"olitko", "olitteko"},
        {"et ole", "ette ole"}, {"et ollut", "ette olleet"}, {"sin\xE4", "te"},
    };
    bool you = false;
    for (long i = 1; i <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "you") you = true;
    if (!you) return;
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        Text copula;
        DO(copula = LCase(E.slot(p)));
        const Text_Pair* row = nullptr;
        for (const Text_Pair& r : Plural_Copula)
            if (copula == r.from && Text(r.from) != "sin\xE4") row = &r;
        if (row == nullptr) continue;
        // The predicate noun, after at most one modifier, in the same clause.
        bool plural = false;
        for (long q = p + 2; q <= p + 4 && q <= end; q += 2) {
            if (!WHEN(E.slot(q - 1) == " ")) break;
            if (WHEN(all(E.mark_at(q) == "pl", any(E.code_at(q) == "01", E.code_at(q) == "88")))) plural = true;
        }
        if (!plural) continue;
        const bool capital = WHEN(E.slot(p) != copula);
        DO(E.slot(p) = capital ? UCase(Left(row->to, 1)) + Mid(row->to, 2) : Text(row->to));
        if (p > 2 && WHEN(all(LCase(E.slot(p - 2)) == "sin\xE4", E.slot(p - 1) == " ")))
            DO(E.slot(p - 2) = E.slot(p - 2) == "Sin\xE4" ? "Te" : "te");
    }
}

void Question_Choice_With_Vai(Engine& E) {
    if (!WHEN(E.token(E.Source_Count) == "?")) return;
    bool choice = false;
    for (long i = 1; i <= E.Source_Count; i += 2) {
        if (LCase(E.token(i)) == "or") choice = true;
    }
    if (!choice) return;
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        const Text padded = " " + E.slot(p) + " ";
        if (InStr(padded, " tai ") == 0) continue;
        DO(E.slot(p) = Mid(Replace(padded, " tai ", " vai "), 2, Len(padded) - 2));
    }
}

}  // namespace kv::sentence_pass
