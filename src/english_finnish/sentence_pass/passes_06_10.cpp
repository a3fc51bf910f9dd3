// Sentence pass, passes 6 to 10: the passive of "Sallia" with a verb, a modal
// after its noun, the conditional with "olisi", possessor phrases with of,
// the passive past after was or were, questions opening with an auxiliary,
// and the possessive suffixes after a pronoun, with or without a
// preposition before it.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

void Rule_Before_Pass_6(Engine& E) {
    // "Sallia" (let, allow) with a verb: the present passive.
    if (WHEN(all(E.slot(1) == "Sallia", Left(E.Class_Codes, 4) == "0303"))) {
        E.Slot_Tail.clear();
        split_first_blank(E, 3);
        build(E, Verb_Word, 3);
        Passive_Present_Of_Row_6(E);
        take_form_with_tail(E, 3, 6);
        DO(write_codes(E, 1, "8888"));
        DO(E.slot(1).clear());
    }
    E.Slot_Tail.clear();
}

void Pass_6(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule 1. A modal after its noun.
        if (WHEN(codes_at(E, p, "av0103"))) {
            DO(std::swap(E.slot(p), E.slot(p + 2)));
            DO(write_codes(E, p, "01av"));
        }
        // Rule 2. "olisi" with a verb: the conditional with the person ending
        // of a pronoun before it (none at the start of the sentence).
        if (WHEN(all(codes_at(E, p, "av03"), E.slot(p) == "olisi"))) {
            E.Pending_Suffix.clear();
            absorb(E, p);
            const long q = p + 2;
            E.Slot_Tail.clear();
            split_first_blank(E, q);
            build(E, Verb_Word, q);
            if (p > 2) {
                if (WHEN(any(E.slot(p - 2) == "min\xE4", LCase(E.slot(p - 2)) == "i"))) E.Pending_Suffix = "n";
                if (WHEN(any(E.slot(p - 2) == "sin\xE4", LCase(E.slot(p - 2)) == "you"))) E.Pending_Suffix = "t";
                if (WHEN(any(E.slot(p - 2) == "me", LCase(E.slot(p - 2)) == "we"))) E.Pending_Suffix = "mme";
                if (!E.Pending_Suffix.empty()) absorb(E, p - 2);
            }
            take_form_with_tail(E, q, 7, E.Pending_Suffix);
            return;
        }
    }
}

void Pass_7(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A noun, of, a possessive pronoun and a noun: one possessor phrase.
        if (!WHEN(codes_at(E, p, "01919801"))) continue;
        E.Pending_Suffix.clear();
        E.Saved_Text.clear();
        build(E, Nominal_Word, p + 6);
        DO(E.Saved_Text = E.slot(p + 4) + " " + form(E, p + 6, 1));
        build(E, Nominal_Word, p);
        if (WHEN(E.mark_at(p) == "pl")) take_form(E, p, 4);
        DO(E.slot(p) = E.Saved_Text + " " + E.slot(p));
        DO(write_codes(E, p, "88888888"));
        DO(E.set_mark_at(p, "  "));
        DO(E.slot(p + 2).clear());
        DO(E.slot(p + 4).clear());
        DO(E.slot(p + 6).clear());
    }
}

void Pass_8(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // was or were with a verb: the passive past. Only the words of this
        // verb's slot follow it.
        E.Slot_Tail.clear();
        if (WHEN(all(codes_at(E, p, "9503"), in_star_list(E.slot(p), "*was*were*oli*olivat*")))) {
            split_first_blank(E, p + 2);
            build(E, Verb_Word, p + 2);
            take_form_with_tail(E, p + 2, 6);
            DO(write_codes(E, p, "8888"));
            DO(E.slot(p).clear());
        }
        E.Slot_Tail.clear();
    }
}

namespace {

struct Text_Pair {
    const char* from;
    const char* to;
};

constexpr Text_Pair Genitive_Pronoun[] = {
    {"i", "minun"},       {"you", "sinun"}, {"we", "meid\xE4n"}, {"they", "heid\xE4n"},
    {"he", "h\xE4nen"},  {"she", "h\xE4nen"}, {"it", "sen"},
};

// A subject pronoun after an opening modal question verb: the person ending
// the modal takes, the genitive "pit\xE4\xE4k\xF6" takes, and whether the
// ending carries the person so that the pronoun goes.
struct Modal_Subject {
    const char* pronouns;
    const char* ending;
    const char* genitive;
    bool dropped;
};
constexpr Modal_Subject Modal_Subjects[] = {
    {" min\xE4 i ", "n", "minun", true},       {" sin\xE4 you ", "t", "sinun", true},
    {" me we ", "mme", "meid\xE4n", true},       {" te ", "tte", "teid\xE4n", true},
    {" h\xE4n she ", "", "h\xE4nen", false},    {" se it ", "", "sen", false},
    {" they ", "vat", "heid\xE4n", false},
};

// The row of the subject pronoun in slot 3 (the Finnish "he", they, in
// small letters, as pass 35 reads it); none for another word.
const Modal_Subject* Modal_Subject_At_3(Engine& E) {
    const Modal_Subject* subject = nullptr;
    DO({
        const Text pronoun = LCase(E.slot(3));
        for (const Modal_Subject& row : Modal_Subjects)
            if (in_list(pronoun, row.pronouns)) subject = &row;
        if (E.slot(3) == "he") subject = &Modal_Subjects[6];
    });
    return subject;
}

// The first verb after the opening auxiliary (at a code position).
long First_Verb(Engine& E) { return find_codes(E, "03", 3); }

}  // namespace

void Question_Rules_Before_Pass_9(Engine& E) {
    // A question word, do, does or did, a subject pronoun and a verb: the
    // do-word has no Finnish of its own; the verb takes the person ending
    // (pass 35), and after did the past ("Miksi l\xE4hdit?", "Miksi h\xE4n menee?").
    // (So after "whom": "Whom did you meet?" Kenet tapasit?)
    // "how" and an adverb of time or distance ("how often", "how long")
    // is one slot of the look-up ("kuinka usein"), which asks as a question
    // word of one word does ("Kuinka usein uit?", "Kuinka kauan h\xE4n
    // pysyy?"): its do-word is the token after the adverb.
    long d = 3;
    if (WHEN(all(LCase(E.token(1)) == "how", E.token(4) == " ", begins_with(LCase(E.slot(1)), "kuinka "))))
        d = 5;
    if (WHEN(all(E.token(E.Source_Count) == "?", E.token(2) == " ",
                 in_list(LCase(E.token(1)), " what where when why how which who whom "),
                 in_list(LCase(E.token(d)), " do does did "), codes_at(E, 5, "2903")))) {
        DO(E.slot(3).clear());
        DO(E.set_code_at(3, "88"));
        if (WHEN(LCase(E.token(d)) == "did")) DO(write_marks(E, 7, "pt"));
    }
    // The same with a noun subject, bare or after an article: the verb keeps
    // the third person it has ("Milloin juna l\xE4htee?", "Miss\xE4 Anna asuu?").
    if (WHEN(all(E.token(E.Source_Count) == "?", E.token(2) == " ",
                 in_list(LCase(E.token(1)), " what where when why how which "),
                 in_list(LCase(E.token(3)), " do does did ")))) {
        long v = 0;
        if (WHEN(codes_at(E, 5, "0103"))) v = 7;
        else if (WHEN(all(in_list(LCase(E.token(5)), " the a an this that these those "), codes_at(E, 7, "0103"))))
            v = 9;
        if (v > 0) {
            DO(E.slot(3).clear());
            DO(E.set_code_at(3, "88"));
            if (WHEN(LCase(E.token(3)) == "did")) DO(write_marks(E, v, "pt"));
        }
    }
    // A question word of two words ("how much", one slot), or a subject
    // "this" or "that", or a possessive and a noun: the do-word goes too,
    // and after "does" the verb takes the third person, after "did" the
    // past ("Paljonko t\xE4m\xE4 maksaa?", "Miss\xE4 veljesi ty\xF6skentelee?").
    // A question word that a do-word follows is the object: "what" is
    // "mit\xE4" ("Mit\xE4 h\xE4n tekee?").
    Text do_word;
    if (WHEN(all(E.token(E.Source_Count) == "?", in_list(LCase(E.token(1)), " what where when why how which "))))
        for (long i = 3; i <= 5 && do_word.empty(); i += 2)
            if (WHEN(in_list(LCase(E.token(i)), " do does did "))) DO(do_word = LCase(E.token(i)));
    if (!do_word.empty()) {
        // A do-word that the look-up left as it is after a question phrase
        // of one slot or a question word and its noun ("how much", "what
        // time"), before the subject and its verb: no word, and the verb
        // after "did" in the past ("Paljonko se maksoi?", "Mihin aikaan
        // nousit?"). "what time" of an action asks "mihin aikaan".
        for (long d = 3; d <= 5; d += 2) {
            if (!WHEN(all(any(all(lower_in(E, d, " do does did "), E.code_at(d) == "95"),
                              all(lower_in(E, d, " tehd\xE4 tekee teki "), in_list(E.code_at(d), " 03 88 "))),
                          any(codes_at(E, d + 2, "2903"), codes_at(E, d + 2, "0103")))))
                continue;
            if (d == 5 && !WHEN(all(E.code_at(1) == "88", E.code_at(3) == "01"))) continue;
            DO(E.slot(d).clear());
            DO(E.set_code_at(d, "88"));
            if (do_word == "did") DO(write_marks(E, d + 4, "pt"));
            if (d == 5 && WHEN(all(lower_in(E, 1, " mik\xE4 "), lower_in(E, 3, " aika ")))) {
                DO(E.slot(1) = Left(E.slot(1), 1) == "M" ? "Mihin" : "mihin");
                DO(E.slot(3) = "aikaan");
                DO(E.set_code_at(3, "88"));
            }
        }
        long v = 0;
        if (WHEN(all(E.code_at(5) == "88", lower_in(E, 5, " t\xE4m\xE4 tuo se n\xE4m\xE4 nuo "), E.code_at(7) == "03"))) v = 7;
        else if (WHEN(codes_at(E, 5, "9801")) && WHEN(E.code_at(9) == "03")) v = 9;
        else if (WHEN(all(codes_at(E, 5, "0103"), E.slot(3) != ""))) v = 7;
        // A plural noun subject that an earlier pass has finished
        // ("Paljonko omenat maksavat?").
        else if (WHEN(all(E.code_at(5) == "88", E.code_at(7) == "88", lower_in(E, 3, " tehd\xE4 tekee teki "))))
            v = 7;
        if (v > 0) {
            DO(E.slot(3).clear());
            DO(E.set_code_at(3, "88"));
            if (do_word == "did") DO(write_marks(E, v, "pt"));
            else if (WHEN(all(do_word == "does", E.mark_at(v) == "  "))) DO(write_marks(E, v, "pl"));
        }
        if (WHEN(all(LCase(E.token(1)) == "what", lower_in(E, 1, " mik\xE4 "))))
            DO(E.slot(1) = Left(E.slot(1), 1) == "M" ? "Mit\xE4" : "mit\xE4");
        // A verb of seeming whose "like" closes the question (the phrase
        // "look like" leaves a copy of its verb in the token of "like"):
        // "what" asks the ablative of the manner ("What does it look like?"
        // Milt\xE4 se n\xE4ytt\xE4\xE4?, "Milt\xE4 se kuulosti?").
        Text last;
        Text before_last;
        DO({
            last = LCase(E.token(E.Source_Count - 1));
            before_last = LCase(E.token(E.Source_Count - 3));
        });
        if (WHEN(all(LCase(E.token(1)) == "what", lower_in(E, 1, " mit\xE4 "), last == before_last,
                     in_list(last, " look looks looked sound sounds sounded feel feels felt taste tastes tasted "
                                   "smell smells smelled "))))
            DO(E.slot(1) = Left(E.slot(1), 1) == "M" ? "Milt\xE4" : "milt\xE4");
        // "like" closing it is "pit\xE4\xE4", which asks the elative ("What do you
        // like?" Mist\xE4 pid\xE4t?).
        if (WHEN(all(LCase(E.token(1)) == "what", lower_in(E, 1, " mit\xE4 "), last == "like")))
            DO(E.slot(1) = Left(E.slot(1), 1) == "M" ? "Mist\xE4" : "mist\xE4");
    }
    // An opening modal question verb ("Voiko", "Voisiko", "Olisiko",
    // "Pit\xE4\xE4k\xF6"), a subject pronoun and a verb: the modal takes the
    // person ending before its clitic ("Voitko avata", "Voivatko he tulla"),
    // "pit\xE4\xE4k\xF6" the pronoun's genitive ("Pit\xE4\xE4k\xF6 meid\xE4n menn\xE4");
    // the verb stays in the infinitive.
    // "would", a subject pronoun and a verb other than "be": the verb itself
    // in the conditional with the person ending and the clitic ("Auttaisitko
    // minua?", "Haluaisitko teet\xE4?").
    // ("Would you mind" and "would you please" ask a favour: left.)
    if (WHEN(all(E.token(E.Source_Count) == "?", LCase(E.token(1)) == "would", lower_in(E, 1, " olisiko "),
                 !in_list(LCase(E.token(5)), " mind please "),
                 codes_at(E, 3, "2903"), E.mark_at(5) == "  ", !lower_in(E, 5, " olla "), E.slot(4) == " "))) {
        const Modal_Subject* subject = Modal_Subject_At_3(E);
        if (subject) {
            E.Slot_Tail.clear();
            split_first_blank(E, 5);
            build(E, Verb_Word, 5);
            Text conditional;
            DO(conditional = E.Case_Form_Table[7].empty() ? Text() : form(E, 5, 7));
            if (!ends_with(conditional, "isi")) {
                DO(E.slot(5) += E.Slot_Tail);
            } else {
                Text ending = subject->ending;
                const bool back = conditional.find_first_of("aou") != Text::npos;
                if (ending == "vat" && !back) ending = "v\xE4t";
                DO(E.slot(1) = UCase(Left(conditional, 1)) + Mid(conditional, 2) + ending + (back ? "ko" : "k\xF6"));
                DO(E.set_code_at(1, "88"));
                DO(E.slot(5) = LTrim(E.Slot_Tail));
                DO(E.set_code_at(5, E.Slot_Tail.empty() ? "88" : "xx"));
                if (subject->dropped) {
                    DO(E.slot(3).clear());
                    DO(E.set_code_at(3, "88"));
                }
                // The object right after the verb, which no later pass
                // finds once the verb has moved ("Auttaisitko minua?",
                // "Haluaisitko teet\xE4?"); a mass noun the partitive. The
                // receiver that the look-up gave with the verb may stand
                // between ("Antaisitko minulle kirjan?").
                const bool receiver = InStr(LTrim(E.Slot_Tail), " ") == 0 && ends_with(E.Slot_Tail, "lle");
                if ((E.Slot_Tail.empty() || receiver) && WHEN(all(E.code_at(7) == "01", E.slot(6) == " "))) {
                    const bool plural = E.mark_at(7) == "pl";
                    bool mass = false;
                    DO(mass = Mass_Noun_Slot(E, 7));
                    const long row = plural ? 4 : (mass ? 7 : Object_Row(E, 7, false));
                    build(E, Nominal_Word, 7);
                    take_form(E, 7, row);
                    DO(E.set_code_at(7, "88"));
                }
            }
            E.Slot_Tail.clear();
        }
    }
    if (WHEN(all(E.token(E.Source_Count) == "?", lower_in(E, 1, " voiko voisiko olisiko pit\xE4\xE4k\xF6 "),
                 codes_at(E, 3, "2903")))) {
        const Modal_Subject* subject = Modal_Subject_At_3(E);
        if (subject) {
            DO({
                const Text opener = E.slot(1);
                if (LCase(opener) == "pit\xE4\xE4k\xF6") {
                    E.slot(3) = subject->genitive;
                } else {
                    E.slot(1) = Left(opener, Len(opener) - 2) + subject->ending + Right(opener, 2);
                    if (subject->dropped) E.slot(3).clear();
                }
            });
            DO(E.set_code_at(3, "88"));
        }
    }
    // An opening do, does, did or will: the question verb with the person
    // ending and "ko" or "kö". A noun subject stays in its slot.
    long v = 0;
    if (WHEN(lower_in(E, 1, " do does did will ")) && (v = First_Verb(E)) > 0) {
        E.Pending_Suffix.clear();
        Text verb;
        DO(verb = E.slot(v));
        build(E, Verb_Word, v);
        long row = 1;
        if (WHEN(LCase(E.slot(1)) == "did")) row = 2;
        DO(E.Pending_Suffix = last_char(E.Case_Form_Table[3]) != "u" ? "k\xF6" : "ko");
        bool pronoun = false;
        if (WHEN(any(E.slot(3) == "min\xE4", LCase(E.slot(3)) == "i"))) {
            E.Pending_Suffix = "n" + E.Pending_Suffix;
            pronoun = true;
        }
        if (WHEN(any(E.slot(3) == "sin\xE4", LCase(E.slot(3)) == "you"))) {
            E.Pending_Suffix = "t" + E.Pending_Suffix;
            pronoun = true;
        }
        if (WHEN(any(E.slot(3) == "me", LCase(E.slot(3)) == "we"))) {
            E.Pending_Suffix = "mme" + E.Pending_Suffix;
            pronoun = true;
        }
        if (WHEN(lower_in(E, 3, " he she it they h\xE4n se "))) pronoun = true;
        if (row == 1 && Len(E.Pending_Suffix) == 2) {
            // No person ending: the third person singular present.
            const Text clitic = E.Pending_Suffix;
            E.Slot_Tail.clear();
            take_third_person(E, v);
            DO(E.slot(1) = E.slot(v) + clitic);
        } else if (row == 1) {
            DO(E.slot(1) = Person_Stem(verb, form(E, v, row)) + E.Pending_Suffix);
        } else if (Len(E.Pending_Suffix) > 2) {
            // The past before the first and second persons: the weak grade
            // ("n\xE4itk\xF6", "ostitko").
            DO(E.slot(1) = Past_Person_Stem(verb, form(E, v, row)) + E.Pending_Suffix);
        } else {
            DO(E.slot(1) = form(E, v, row) + E.Pending_Suffix);
        }
        DO(E.slot(v).clear());
        if (pronoun) DO(E.slot(3).clear());
        DO(E.set_code_at(v, "88"));
        // The noun right after the verb is its object, which the verb's
        // code no longer shows to the object pass ("N\xE4itk\xF6 elokuvan?").
        if (WHEN(all(E.code_at(v + 2) == "01", E.slot(v + 1) == " "))) {
            const bool plural = E.mark_at(v + 2) == "pl";
            build(E, Nominal_Word, v + 2);
            take_form(E, v + 2, Object_Row(E, v + 2, plural));
            DO(E.set_code_at(v + 2, "88"));
        }
    }
    // An opening form of have or be with a verb: "onko" or "oliko" and the
    // active past participle.
    if (WHEN(lower_in(E, 1, " has have had is are am was were ")) && (v = First_Verb(E)) > 0) {
        if (WHEN(lower_in(E, 1, " is are has have is are am "))) DO(E.slot(1) = "onko");
        if (WHEN(lower_in(E, 1, " had was were "))) DO(E.slot(1) = "oliko");
        build(E, Verb_Word, v);
        take_form(E, v, 4);
        DO(E.set_code_at(v, "88"));
        DO({
            for (const Text_Pair& row : Genitive_Pronoun) {
                if (LCase(E.slot(3)) == row.from) {
                    E.slot(3) = row.to;
                    break;
                }
            }
        });
    }
}

Text Owned_Genitive(Engine& E, long n, const Text& suffix) {
    build(E, Nominal_Word, n);
    const bool plural = WHEN(E.mark_at(n) == "pl");
    Text genitive;
    DO(genitive = form(E, n, plural ? 2 : 1));
    if (!ends_with(genitive, "n") || Len(genitive) < 3) return Text();
    genitive = Left(genitive, Len(genitive) - 1);
    // The singular's suffix stands on the strong grade of the nominative
    // ("poikansa kanssa", not "pojansa").
    if (!plural) {
        Text stem;
        DO(stem = Possessive_Stem(E, n));
        if (!stem.empty()) genitive = stem;
    }
    Text own = suffix;
    if (own == "nsa") DO(Front_Vowel_Ending(genitive, own));
    return genitive + own;
}

namespace {

// "with", a possessive pronoun at p + 2 and a noun of a person or a pet at
// p + 4: the noun's genitive less its "n" (in the singular the stem of the
// suffix) with the pronoun's suffix, then "kanssa"; the suffix tells the
// owner, the pronoun goes. False, nothing changed, for any
// other group.
bool Possessed_Person_With(Engine& E, long p) {
    // (A word before "with" that governs its case keeps it: "vihainen
    // veljelleen".)
    if (!Governed_Preposition_Case(E, p).empty()) return false;
    // One modifier may stand between: "vanhan yst\xE4v\xE4ni kanssa".
    long n = p + 4;
    if (WHEN(all(E.code_at(n) == "05", E.slot(n + 1) == " "))) n += 2;
    Text noun;
    DO(noun = E.slot(n));
    const bool pet = in_list(LCase(noun), " koira kissa hevonen pentu koiranpentu kissanpentu ");
    if (!WHEN(all(LCase(E.slot(p)) == "with", E.slot(p + 3) == " ")) || !(Person_Noun(noun) || pet)) return false;
    static constexpr std::string_view Suffixes[][2] = {
        {"minun", "ni"}, {"sinun", "si"}, {"meid\xE4n", "mme"}, {"teid\xE4n", "nne"}, {"h\xE4nen", "nsa"}, {"heid\xE4n", "nsa"},
    };
    Text suffix;
    for (const auto& row : Suffixes)
        if (WHEN(E.slot(p + 2) == row[0])) suffix = Text(row[1]);
    if (suffix.empty()) return false;
    const Text owned = Owned_Genitive(E, n, suffix);
    if (owned.empty()) return false;
    const bool plural = WHEN(E.mark_at(n) == "pl");
    DO(E.slot(n) = owned + " kanssa");
    if (n > p + 4) {
        build(E, Nominal_Word, p + 4);
        take_form(E, p + 4, plural ? 2 : 1);
    }
    DO(E.slot(p).clear());
    DO(E.slot(p + 2).clear());
    DO(write_codes(E, p, "888888"));
    if (n > p + 4) DO(E.set_code_at(n, "88"));
    return true;
}

}  // namespace

void Pass_9(Engine& E) {
    const long end = E.Output_Index;
    for (long p = 1; p <= end; p += 2) {
        // "with", a possessive pronoun, a modifier and a person ("vanhan
        // yst\xE4v\xE4ni kanssa").
        if (WHEN(codes_at(E, p, "90980501")) && Possessed_Person_With(E, p)) continue;
        // A preposition, a possessive pronoun and a noun: the case ending and
        // the possessive suffix.
        if (!WHEN(codes_at(E, p, "909801"))) continue;
        // A verb that governs the partitive ("odottaa \xE4iti\xE4\xE4n").
        if (Governed_Partitive_With_Suffix(E, p, p + 4)) continue;
        // "with" and a person: the genitive with the suffix before "kanssa"
        // ("is\xE4ni kanssa", "yst\xE4viens\xE4 kanssa").
        if (Possessed_Person_With(E, p)) continue;
        Text ending;
        Text row_text;
        DO(Case_Ending_For_Preposition(E, E.slot(p + 4), ending, p, row_text, p + 4));
        // The ending takes the vowel harmony of the noun.
        DO(Front_Vowel_Ending(E.slot(p + 4), ending));
        // The translative before a possessive suffix is "kse" ("avuksesi",
        // "talokseen").
        if (WHEN(all(ends_with(ending, "ksi"), in_list(E.slot(p + 2), " minun sinun meid\xE4n heid\xE4n h\xE4nen sen "))))
            ending = Left(ending, Len(ending) - 1) + "e";
        if (WHEN(E.slot(p + 2) == "minun")) E.Pending_Suffix = "ni";
        if (WHEN(E.slot(p + 2) == "sinun")) E.Pending_Suffix = "si";
        if (WHEN(E.slot(p + 2) == "meid\xE4n")) E.Pending_Suffix = "mme";
        if (WHEN(in_list(E.slot(p + 2), " heid\xE4n h\xE4nen sen "))) {
            ending += last_char(ending) + "n";
            E.Pending_Suffix.clear();
        }
        build(E, Nominal_Word, p + 4);
        long row = 5;
        if (WHEN(E.mark_at(p + 4) == "pl")) row = 6;
        // A governed illative (the "lle" of Case_Ending_For_Preposition):
        // the suffix takes the place of the illative's "n" ("lukitsi
        // avaimensa autoonsa", "Puutu el\xE4m\xE4\xE4ni"), not "lle".
        if (Left(Replace(ending, "\xE4", "a"), 3) == "lle" && ends_with(E.Case_Form_Table[row + 3], "n") &&
            Governed_Preposition_Case(E, p) == "illative") {
            Text suffix = E.Pending_Suffix;
            if (suffix.empty()) {
                suffix = "nsa";
                DO(Front_Vowel_Ending(E.slot(p + 4), suffix));
            }
            take_form(E, p + 4, row + 3, "");
            DO(E.slot(p + 4) = Left(E.slot(p + 4), Len(E.slot(p + 4)) - 1) + suffix);
            DO(write_codes(E, p, "888888"));
            continue;
        }
        take_form(E, p + 4, row, ending + E.Pending_Suffix);
        DO(write_codes(E, p, "888888"));
    }
}

namespace {

// Rule. The word compared after "than" (or "as" and "like"), which the
// look-up joins to "kuin" in one slot, stands in the case of the word it is compared with, the
// subject's nominative: a pronoun's object form is its nominative
// ("nuorempi kuin h\xE4n" of "than him", "kuin min\xE4" of "than me"), a
// plural noun the nominative plural, and "that" before a noun is the
// demonstrative ("nopeampi kuin tuo bussi"), not the conjunction.
void Compared_Word_Rule(Engine& E) {
    struct Object_Form {
        const char* from;
        const char* to;
    };
    static constexpr Object_Form Nominatives[] = {
        {"minut", "min\xE4"}, {"minua", "min\xE4"}, {"sinut", "sin\xE4"}, {"sinua", "sin\xE4"},
        {"h\xE4net", "h\xE4n"}, {"h\xE4nt\xE4", "h\xE4n"}, {"meid\xE4t", "me"},  {"meit\xE4", "me"},
        {"teid\xE4t", "te"},    {"teit\xE4", "te"},   {"heid\xE4t", "he"},   {"heit\xE4", "he"},
    };
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        Text slot;
        DO(slot = LCase(E.slot(p)));
        if (!begins_with(slot, "kuin ")) continue;
        const Text word = Mid(slot, 6);
        for (const Object_Form& row : Nominatives)
            if (word == row.from) DO(E.slot(p) = Left(E.slot(p), 5) + Text(row.to));
        if (word == "ett\xE4" && WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "01")))
            DO(E.slot(p) = Left(E.slot(p), 5) + "tuo");
        // A plural noun compared after a comparative (or "yht\xE4" and an
        // adjective) is in the nominative plural, as the subject is ("Keng\xE4t ovat halvempia kuin
        // saappaat").
        Text before;
        DO(before = LCase(E.slot(p - 2)));
        bool comparative = false;
        for (const char* ending : {"mpi", "mpia", "mpi\xE4", "mpaa", "mp\xE4\xE4", "mmat", "mm\xE4t"})
            if (ends_with(before, ending)) comparative = true;
        // (So after "yht\xE4" and an adjective: "yht\xE4 kalliita kuin saappaat".)
        if (p > 4 && WHEN(all(lower_in(E, p - 4, " yht\xE4 "), E.slot(p - 3) == " "))) comparative = true;
        if (comparative && InStr(word, " ") == 0 &&
            WHEN(all(E.slot(p - 1) == " ", E.code_at(p) == "01", E.mark_at(p) == "pl"))) {
            build(E, Nominal_Word, p);
            take_form(E, p, 3);
            DO(E.set_code_at(p, "88"));
            DO(E.set_mark_at(p, "  "));
        }
    }
}

}  // namespace

void Pass_10(Engine& E) {
    Compared_Word_Rule(E);
    const long end = E.Output_Index;
    for (long p = 1; p <= end; p += 2) {
        // A possessive pronoun and a noun: the stem and the suffix. "than
        // my" is one slot of the look-up ("kuin minun"), whose pronoun owns
        // the noun the same way ("pidempi kuin minun is\xE4ni").
        Text owner;
        DO(owner = E.slot(p));
        const bool compared =
            begins_with(owner, "kuin ") && in_list(Mid(owner, 6), " minun sinun meid\xE4n heid\xE4n h\xE4nen ") &&
            WHEN(all(E.code_at(p) == "88", E.slot(p + 1) == " ", E.code_at(p + 2) == "01"));
        if (compared) owner = Mid(owner, 6);
        else if (!WHEN(codes_at(E, p, "9801"))) continue;
        // (A noun that has something takes the suffix on its adessive, in
        // pass 26: "ett\xE4 veljell\xE4ni on koira".)
        if (!compared && WHEN(all(E.slot(p + 3) == " ", E.code_at(p + 4) == "95", lower_in(E, p + 4, " has have had "))))
            continue;
        if (owner == "minun") E.Pending_Suffix = "ni";
        if (owner == "sinun") E.Pending_Suffix = "si";
        if (owner == "meid\xE4n") E.Pending_Suffix = "mme";
        if (in_list(owner, " heid\xE4n h\xE4nen sen ")) E.Pending_Suffix = "nsa";
        build(E, Nominal_Word, p + 2);
        if (WHEN(all(E.Pending_Suffix == "nsa", last_char(E.Case_Form_Table[4]) == "\xE4"))) E.Pending_Suffix = "ns\xE4";
        if (Partitive_With_Suffix(E, p)) continue;
        // The nominative with the suffix, singular or plural alike, in the
        // strong grade ("laukkusi", "k\xE4teni"); a noun used in the plural
        // only keeps the stem of its number.
        Text stem;
        DO(stem = Possessive_Stem(E, p + 2));
        long row = 5;
        if (WHEN(E.mark_at(p + 2) == "pl")) row = 6;
        if (!stem.empty()) DO(E.slot(p + 2) = stem + E.Pending_Suffix);
        else take_form(E, p + 2, row, E.Pending_Suffix);
        DO(write_codes(E, p, "8888"));
    }
}

}  // namespace kv::sentence_pass
