// Sentence pass, passes 35 to 41: person endings after a subject pronoun and
// yes/no questions with "ko" or "kö", the conditional with "olisi", the
// third person present, the verb after the negation verb, the perfect and
// the present passive after an auxiliary, and the simple past.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// "ko" for a back-vowel verb (its passive participle, row 3, ends in "u"),
// else "kö".
Text Question_Clitic(Engine& E) {
    Text clitic = "k\xF6";
    DO(if (last_char(E.Case_Form_Table[3]) == "u") clitic = "ko");
    return clitic;
}

// Whether the word at p stands in a clause that a relative or subordinating
// word opens ("kuva, jonka h\xE4n piirsi", "totta, ett\xE4 h\xE4n l\xE4hti",
// "tied\xE4tk\xF6, miss\xE4 h\xE4n asuu"): the question clitic belongs to the
// verb of the main clause alone. A clause that opens the sentence ends at
// its comma ("Jos sataa, j\xE4\xE4tk\xF6 kotiin?").
bool In_Opened_Clause(Engine& E, long p) {
    static constexpr std::string_view Clause_Words =
        " joka jonka jota jotka joita jossa josta joissa joista johon joihin jolla joilla mik\xE4 mit\xE4 miss\xE4 mist\xE4"
        " mihin milloin kuka ket\xE4 miksi miten kuinka ett\xE4 kun jos koska vaikka kunnes ennen kuin ";
    bool leading = false;
    DO(leading = in_list(LCase(E.slot(1)), " jos kun koska vaikka kunnes "));
    // (A phrase that ends in its own "jos" opens the clause after it, the
    // "haittaisiko sinua jos" of "would you mind if".)
    bool phrase_opens = false;
    DO(phrase_opens = ends_with(LCase(E.slot(1)), " jos"));
    bool open = leading || phrase_opens;
    for (long i = 3; i < p; i += 2) {
        if (WHEN(all(leading, InStr(E.slot(i - 1), ",") > 0))) open = false;
        if (WHEN(in_list(LCase(E.slot(i)), Clause_Words))) open = true;
    }
    return open;
}

}  // namespace

void Pass_35(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A subject pronoun and the modal "voi" or "voisi" (can, could),
        // which the per-word stage leaves as a word of its own: the modal
        // takes the person ending ("voin", "voit", "voimme", "he voivat"),
        // and the pronoun is dropped where the ending carries the person.
        if (WHEN(all(codes_at(E, p, "29av"), in_list(E.slot(p + 2), " voi voisi ")))) {
            Text ending;
            bool drop = true;
            if (WHEN(lower_in(E, p, " min\xE4 i "))) ending = "n";
            else if (WHEN(lower_in(E, p, " sin\xE4 you "))) ending = "t";
            else if (WHEN(lower_in(E, p, " me we "))) ending = "mme";
            else if (WHEN(lower_in(E, p, " they he "))) {
                ending = "vat";
                drop = false;
            }
            if (!ending.empty()) {
                DO(E.slot(p + 2) += ending);
                if (drop) {
                    DO(E.slot(p).clear());
                    DO(E.set_code_at(p, "88"));
                }
            }
            continue;
        }
        // A subject pronoun and a verb: the person ending; in a yes/no
        // question also the clitic, and the pronoun is dropped.
        if (!WHEN(codes_at(E, p, "2903"))) continue;
        Text person;
        E.Slot_Tail.clear();
        split_first_blank(E, p + 2);
        // The tense is the verb's own.
        long row = 1;
        if (WHEN(E.mark_at(p + 2) == "pt")) {
            E.Verb_Form_Code = 1;
            row = 2;
        }
        if (WHEN(lower_in(E, p, " min\xE4 i "))) {
            person = "n";
            DO(E.slot(p).clear());
        }
        if (WHEN(lower_in(E, p, " sin\xE4 you "))) {
            person = "t";
            DO(E.slot(p).clear());
        }
        if (WHEN(lower_in(E, p, " me we "))) {
            person = "mme";
            DO(E.slot(p).clear());
        }
        // "they" is the slot of the Finnish "he" as the dictionary gives it
        // (the Finnish post-edit writes it "he"); in any case of letters it takes
        // the plural like "he" itself.
        bool plural = false;
        if (WHEN(any(E.slot(p) == "he", lower_in(E, p, " they ")))) plural = true;
        if (WHEN(all(plural, last_char(E.slot(p + 2)) == "a"))) person = "vat";
        if (WHEN(all(plural, last_char(E.slot(p + 2)) == "\xE4"))) person = "v\xE4t";
        // The third person singular: the present stem with its vowel
        // lengthened ("h\xE4n n\xE4kee", not the bare stem "n\xE4ke").
        bool singular = false;
        if (WHEN(all(row == 1, lower_in(E, p, " h\xE4n se ")))) singular = true;
        Text verb;
        DO(verb = E.slot(p + 2));
        build(E, Verb_Word, p + 2);
        // The first and second persons take the weak grade of the stem.
        if (row == 1 && in_list(person, " n t mme "))
            DO(E.Case_Form_Table[1] = Mid(Person_Stem(verb, form(E, p + 2, 1)), Len(E.slot(p + 2)) - E.Case_Form_Cut + 1));
        if (row == 2 && in_list(person, " n t mme "))
            DO(E.Case_Form_Table[2] = Mid(Past_Person_Stem(verb, form(E, p + 2, 2)), Len(E.slot(p + 2)) - E.Case_Form_Cut + 1));
        // The third person plural takes the strong grade ("he tiet\xE4v\xE4t").
        if (row == 1 && plural) Third_Plural_Row(E, p + 2, verb);
        // In a yes/no question the clitic follows the verb itself, before the
        // words after it.
        // A pronoun of the third person, whose person the ending does not
        // tell, follows the verb ("Tuleeko h\xE4n?", "Nukkuvatko he?").
        Text clitic;
        if (WHEN(all(E.token(E.Source_Count) == "?",
                     !in_list(LCase(E.token(1)), " what where when why how which who whom "),
                     !In_Opened_Clause(E, p)))) {
            E.Pending_Suffix = Question_Clitic(E);
            clitic = E.Pending_Suffix;
            Text pronoun;
            DO(pronoun = LCase(E.slot(p)));
            if (pronoun == "they") pronoun = "he";
            // The "it" of the weather has no Finnish word ("Sataako?").
            const bool weather = all(pronoun == "se", in_list(LCase(E.slot(p + 2)), " sataa tuulla "));
            if (all(in_list(pronoun, " h\xE4n se he "), !weather)) clitic += " " + pronoun;
            DO(E.slot(p).clear());
            if (p > 2 && WHEN(LCase(E.slot(p - 2)) == "tulla")) DO(E.slot(p - 2).clear());
        }
        if (singular && person.empty()) {
            // The clitic goes before the verb's other words here too.
            const Text tail = E.Slot_Tail;
            E.Slot_Tail.clear();
            DO(E.slot(p + 2) = verb);
            take_third_person(E, p + 2);
            DO(E.slot(p + 2) += clitic + tail);
            E.Slot_Tail = tail;
        } else {
            take_form_with_tail(E, p + 2, row, person + clitic);
        }
        DO(write_codes(E, p, "8888"));
    }
}

void Pass_36(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A subject pronoun, "olisi" and a verb: the conditional with the
        // person ending; the Finnish "he" (they) takes the plural.
        E.Slot_Tail.clear();
        if (WHEN(all(codes_at(E, p, "298403"), E.mark_at(p + 4) == "  "))) {
            // A pronoun outside the lists takes no ending.
            E.Pending_Suffix.clear();
            bool plural = false;
            if (WHEN(in_list(E.slot(p), " i min\xE4 "))) E.Pending_Suffix = "n";
            if (WHEN(in_list(E.slot(p), " you sin\xE4 "))) E.Pending_Suffix = "t";
            if (WHEN(in_list(E.slot(p), " we me "))) E.Pending_Suffix = "mme";
            if (WHEN(in_list(E.slot(p), " she it h\xE4n se "))) E.Pending_Suffix.clear();
            if (WHEN(in_list(E.slot(p), " they he "))) plural = true;
            split_first_blank(E, p + 4);
            build(E, Verb_Word, p + 4);
            if (plural) E.Pending_Suffix = last_char(E.Case_Form_Table[3]) == "u" ? "vat" : "v\xE4t";
            take_form_with_tail(E, p + 4, 7, E.Pending_Suffix);
            DO(E.slot(p + 2).clear());
            if (!E.Pending_Suffix.empty()) {
                DO(E.slot(p).clear());
                DO(write_codes(E, p, "888888"));
            } else {
                DO(write_codes(E, p + 2, "8888"));
            }
        }
        E.Slot_Tail.clear();
    }
}

void Pass_37(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // "olisi" and a verb without a pronoun: the conditional.
        if (WHEN(all(codes_at(E, p, "8403"), E.mark_at(p + 2) == "  "))) {
            split_first_blank(E, p + 2);
            build(E, Verb_Word, p + 2);
            take_form_with_tail(E, p + 2, 7);
            DO(E.slot(p).clear());
            DO(write_codes(E, p, "8888"));
        }
        E.Slot_Tail.clear();
    }
}

void Pass_38(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A verb marked "pl" (the English third person singular): its third
        // person singular present.
        E.Slot_Tail.clear();
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "pl"))) {
            split_first_blank(E, p);
            take_third_person(E, p);
            DO(E.set_code_at(p, "88"));
        }
        E.Slot_Tail.clear();
    }
}

void Pass_39(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // The verb after the negation verb: the present stem, with no ending
        // of its own (the negation verb carries the person).
        if (WHEN(all(codes_at(E, p, "7803"), E.mark_at(p) == "  "))) {
            split_first_blank(E, p + 2);
            Text verb;
            DO(verb = E.slot(p + 2));
            build(E, Verb_Word, p + 2);
            // The present stem after the negation verb is in the weak grade,
            // as before the first and second persons ("en ymm\xE4rr\xE4").
            DO(E.Case_Form_Table[1] = Mid(Person_Stem(verb, form(E, p + 2, 1)), Len(E.slot(p + 2)) - E.Case_Form_Cut + 1));
            if (in_list(E.mark_at(p + 2), " pt pp ")) {
                // A past or a perfect after the negation verb is its active
                // past participle ("ei ostanut", "emme ostaneet", "ei ole
                // n\xE4hnyt"); the mark goes, so that the simple past of pass 41
                // does not build a past stem from the participle.
                take_form_with_tail(E, p + 2, in_list(LCase(E.slot(p)), " eiv\xE4t emme ette ") ? 5 : 4);
                DO(E.set_mark_at(p + 2, "88"));
            } else {
                take_form_with_tail(E, p + 2, 1);
            }
        }
        E.Slot_Tail.clear();
    }
}

void Pass_40(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // Rule A. has, have or had with a verb: the perfect.
        if (WHEN(all(codes_at(E, p, "9503"), in_star_list(E.slot(p), "*has*have*had*")))) {
            split_first_blank(E, p + 2);
            build(E, Verb_Word, p + 2);
            long row = 4;
            DO({
                if (E.slot(p) == "has") E.slot(p) = "on";
                else if (E.slot(p) == "have") {
                    E.slot(p) = "ovat";
                    row = 5;
                } else E.slot(p) = "oli";
            });
            take_form_with_tail(E, p + 2, row);
            DO(write_codes(E, p, "8888"));
        }
        // Rule B.
        if (WHEN(all(codes_at(E, p, "9503"), E.slot(p) == "tulee"))) DO(E.slot(p) = "is");
        // Rule C. is, are or am with a verb: the present passive.
        if (WHEN(all(codes_at(E, p, "9503"), in_star_list(E.slot(p), "*is*are*am*tulee olemaan*")))) {
            split_first_blank(E, p + 2);
            build(E, Verb_Word, p + 2);
            // The passive past's "tiin" gives way to the present passive;
            // the ending chosen stays out of Pending_Suffix.
            const Text kept = E.Pending_Suffix;
            Passive_Present_Of_Row_6(E);
            E.Pending_Suffix = kept;
            if (WHEN(Right(E.slot(p + 2), 4) == "mata")) {
                E.Case_Form_Cut = 0;
                E.Case_Form_Table[6] = "an";
            }
            take_form_with_tail(E, p + 2, 6);
            DO(write_codes(E, p, "8888"));
            DO(E.slot(p).clear());
        }
        E.Slot_Tail.clear();
    }
}

void Pass_41(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        // A verb marked "pt": the past stem.
        E.Slot_Tail.clear();
        if (WHEN(all(E.code_at(p) == "03", E.mark_at(p) == "pt"))) {
            split_first_blank(E, p);
            build(E, Verb_Word, p);
            take_form_with_tail(E, p, 2);
            DO(E.set_mark_at(p, "88"));
        }
        E.Slot_Tail.clear();
    }
}

}  // namespace kv::sentence_pass
