// The English-to-Finnish per-word rules 1 to 42: the entry steps and first
// class fixes, numbers, phrases and possessives, question openers and modal
// verbs, verb forms, joins and source rewrites, nominal forms and particles.
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/finnish_word_forms.h"
#include "lookup/token_handlers.h"

namespace kv::word_rules {

namespace {

struct Pair {
    const char* from;
    const char* to;
};

// Rule 14.
constexpr Pair Possessive_Pronouns[] = {
    {"my", "minun"}, {"your", "sinun"}, {"our", "meid\xE4n"}, {"their", "heid\xE4n"},
    {"his", "h\xE4nen"}, {"her", "h\xE4nen"}, {"its", "sen"},
};
// Rule 16.
constexpr Pair Question_Openers[] = {
    {"is", "onko"},        {"am", "onko"},   {"are", "ovatko"},     {"pit\xE4isi", "pit\xE4\xE4k\xF6"},
    {"voi", "voiko"},      {"voisi", "voisiko"}, {"olisi", "olisiko"},
};

// Rule 25: the object forms of the pronouns and their subject forms.
constexpr Pair Pronoun_After_Than[] = {
    {"minua", "min\xE4"}, {"sinua", "sin\xE4"}, {"h\xE4nt\xE4", "h\xE4n"},
    {"meit\xE4", "me"},   {"teit\xE4", "te"},   {"heit\xE4", "he"},
    {"minut", "min\xE4"}, {"sinut", "sin\xE4"}, {"h\xE4net", "h\xE4n"},
    {"meid\xE4t", "me"},  {"teid\xE4t", "te"},  {"heid\xE4t", "he"},
};

// Rules 24 and 26: a word with a capital after a name or noun that stands
// untranslated joins it.
void Name_Join(Engine& E, bool names_only) {
    const long O = E.Output_Index;
    const bool previous = names_only ? prev_codes(E) == "02" : in_list(prev_codes(E), " 01 02 ");
    if (!all(O > 2, previous, E.Word_Class < 3, capitalised(E.Current_Word_As_Written),
             LCase(sl(E, O - 2)) == LCase(src(E, -2))))
        return;
    Capitalise_Slot(E);
    DO(E.slot(O - 2) += " " + E.slot(O));
    E.Output_Index -= 2;
    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 2));
    Cut_Last_Code(E);
}

}  // namespace

Flow Entry_Rules(Engine& E) {
    // Rule 1.
    E.Yield();
    // Rule 2.
    DO(E.slot(E.Output_Index) = Trim(E.slot(E.Output_Index)));
    // Rule 3.
    E.Rule_Fired_Flag = 0;
    // Rule 4. (At code positions only: a preposition's "90" before an
    // absorbed "88" stays a preposition.)
    Absorb_Particle_Codes(E, true);
    // Rules 5 to 7.
    if (cur(E) == "yksi") E.Word_Class = 5;
    if (cur(E) == "oli ollut") E.Word_Class = 95;
    if (all(E.Current_Word_As_Written == "On", cur(E) == "is")) {
        DO(E.slot(E.Output_Index) = "on");
        E.Word_Class = 90;
    }
    // Rule 8.
    if (Len(E.Class_Codes) + 1 < E.Output_Index) {
        const long p = Len(E.Class_Codes) + 1;
        DO(E.slot(p) = E.slot(E.Output_Index));
        DO(E.slot(E.Output_Index).clear());
        E.Output_Index = p;
    }
    // Rule 9.
    if (E.Output_Index >= 2 && E.Output_Index % 2 == 0) {
        E.Output_Index -= 1;
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index + 1));
        DO(E.slot(E.Output_Index + 1).clear());
        DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
    }
    // Rule 10.
    E.English_Previous_Class = E.Word_Class;
    return Flow::Go_On;
}

Flow Phrase_And_Verb_Form_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    // Rule 11.
    if (all(E.Word_Class < 3, E.Plural_Flag > 0, written == E.Headword)) E.Plural_Flag = 0;
    // Rule 12.
    if (all(E.Word_Class == 3, !contains(cur(E), " "))) {
        long copy = E.Rule_Fired_Flag;
        DO(Look_Up_Base_Form_Phrase(E, copy));
    }
    // Rule 13.
    if (cur(E) == "alusta l\xE4htein") E.Word_Class = 61;
    // Rule 14.
    if (E.Word_Class == 98)
        for (const Pair& p : Possessive_Pronouns)
            if (cur(E) == p.from) DO(E.slot(E.Output_Index) = p.to);
    // Rule 15.
    if (in_star_list(cur(E), "*minulla on*sinulla on*meill\xE4 on*heill\xE4 on*h\xE4nell\xE4 on*sill\xE4 on*"))
        E.Word_Class = 95;
    // Rule 16.
    if (E.Output_Index == 1)
        for (const Pair& p : Question_Openers)
            if (cur(E) == p.from) DO(E.slot(E.Output_Index) = p.to);
    if (E.Output_Index > 2) {
        // Rule 17.
        for (const char* modal : {"pit\xE4isi", "voi", "voisi", "olisi"})
            if (cur(E) == modal) return Finish_With_Code(E, "av");
        // Rule 18.
        if (all(cur(E) == "tuki", src(E, 2) == "for")) DO(E.token(E.Source_Index + 2) = "to");
        // Rule 19.
        if (all(E.Word_Class == 3, E.Verb_Form_Code == 2))
            for (const char* negated : {"is not", "are not", "am not"})
                if (ends_with(E.Previous_Headword, negated)) E.Verb_Form_Code = 3;
        // "was not" or "were not" before a past participle is the negated
        // passive past: the negation verb "ei" of every person and the
        // passive past participle ("ei l\xF6ydetty"); a noun before it is the
        // passive's object, which the negation puts in the partitive
        // ("Tiedostoa ei l\xF6ydetty", "Avaimia ei l\xF6ydetty").
        const long O = E.Output_Index;
        if (all(E.Word_Class == 3, E.Verb_Form_Code > 0,
                any(ends_with(E.Previous_Headword, "was not"), ends_with(E.Previous_Headword, "were not")),
                in_star_list(sl(E, O - 2), "*ei ollut*eiv\xE4t olleet*"))) {
            DO(E.slot(O - 2) = "ei");
            E.Verb_Form_Code = 3;
            if (all(O > 4, code_at(E, O - 4) == "01")) {
                Rebuild_From_Case_Form(E, Nominal_Word, O - 4, mark(E, O - 4) == "pl" ? 4 : 7, Text());
                Set_Code(E, O - 4, "88");
            }
        }
    }
    // Rule 20.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3)) {
        const Text rest = Split_Off_Tail(E, E.Output_Index);
        Rebuild_From_Case_Form(E, Verb_Word, E.Output_Index, 3, Text(), nullptr, rest);
        E.Word_Class = 8;
        E.Verb_Form_Code = 0;
    }
    // Rule 21.
    if (all(cur(E) == "viime", written == "last")) {
        DO(E.slot(E.Output_Index) = "viimeinen");
        E.Word_Class = 5;
    }
    // (Rule 25: "still" between a subject and its verb; also where the
    // "be" of a progressive stands between, with no word: "We are still
    // hoping" Toivomme viel\xE4.)
    const auto Verb_After_Still = [](Engine& E) {
        const long o = E.Output_Index;
        if (E.Word_Class != 3 || o <= 4 || Len(E.Class_Codes) < o - 2) return false;
        if (!WHEN(in_list(LCase(sl(E, o - 2)), " viel\xE4 yh\xE4 "))) return false;
        if (WHEN(in_list(E.code_at(o - 4), " 29 01 02 "))) return true;
        return o > 6 && WHEN(all(E.code_at(o - 4) == "88", sl(E, o - 4).empty(), in_list(E.code_at(o - 6), " 29 01 02 ")));
    };
    const long O = E.Output_Index;
    // Rule 22.
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code == 1, ends_with(sl(E, O - 2), "voinut")))
        E.Verb_Form_Code = 0;
    // Rule 23.
    if (written == "m\xE4\xE4r\xE4st\xE4") E.Word_Class = 61;
    // Rule 24.
    Name_Join(E, false);
    // Rule 25. The subject pronoun of a "kun" clause stays a word of its
    // own, so that its verb takes its person ("kun tulin").
    if (all(E.Output_Index > 2, sl(E, E.Output_Index - 1) == " ",
            in_list(LCase(sl(E, E.Output_Index - 2)), " kun kuin viel\xE4 yh\xE4 kesken eri n\xE4m\xE4 n\xE4it\xE4 niit\xE4 noita "),
            !all(LCase(sl(E, E.Output_Index - 2)) == "kun",
                 in_list(LCase(cur(E)), " min\xE4 sin\xE4 h\xE4n me te he they ")),
            // The English preposition "on", which the driver wrote as "is",
            // stays a word of its own ("than on the bar").
            !all(cur(E) == "is", E.Current_Source_Token == "on"),
            // A name after "kuin" (than) stays a word of its own, which keeps
            // its capital ("vanhempi kuin Tom").
            !all(LCase(sl(E, E.Output_Index - 2)) == "kuin", !E.Current_Source_Token.empty(),
                 E.Current_Source_Token[0] >= 'A', E.Current_Source_Token[0] <= 'Z'),
            // A verb after "still" and its subject stays a word of its own,
            // which then takes the subject's person ("I still love her"
            // Rakastan yh\xE4 h\xE4nt\xE4).
            !Verb_After_Still(E)))
    {
        // A pronoun after "kuin" (than) is compared with the subject and
        // stands in its case ("vanhempi kuin min\xE4").
        if (all(E.Output_Index > 2, LCase(sl(E, E.Output_Index - 2)) == "kuin"))
            for (const Pair& row : Pronoun_After_Than)
                if (cur(E) == row.from) DO(E.slot(E.Output_Index) = row.to);
        Join_Previous_Slot(E, " ");
    }
    // Rule 26.
    Name_Join(E, true);
    // Rule 27.
    if (all(E.Output_Index > 2, E.Word_Class == 3, E.Verb_Form_Code > 0, sl(E, E.Output_Index - 2) == "voi olla")) {
        DO(E.slot(E.Output_Index - 2) = "voidaan");
        E.Verb_Form_Code = 0;
    }
    // Rule 28.
    if (all(E.Headword == "many", src(E, 2) == "of")) DO(E.token(E.Source_Index + 2) = "from");
    // Rule 29.
    if (all(in_star_list(E.Headword,
                         "*information*inform*notify*warn*disagreement*press conference*thought*thoughts*argue*dream*"
                         "explain*ponder*complain*complaint*shock*remind*conversation*publicity*negotiation*"
                         "negotiate*talk*speak*shout*whisper*"),
            src(E, 2) == "about"))
        DO(E.token(E.Source_Index + 2) = "from");
    return Flow::Go_On;
}

Flow Nominal_Form_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    // Rule 30.
    if (all(prev_codes(E) == "05", E.Word_Class < 3, ends_with(cur(E), "minen"), cur(E) != "ihminen")) {
        Make_Forms(E, Nominal_Word, E.Output_Index);
        const Harmony h{"massa", "m\xE4ss\xE4", 4, 'a'};
        const Text suffix = Harmony_Suffix(E, h);
        DO(E.slot(E.Output_Index) = Left(cur(E), Len(cur(E)) - 5) + suffix);
        E.Word_Class = 8;
    }
    // Rule 31. (Not for a phrase that opens with the preposition and is a
    // Finnish postposition, "in front of" edess\xE4: rule 49 makes it one,
    // and the noun before it takes the genitive, "talon edess\xE4", not the
    // inessive of the passed-on "in".)
    if (all(E.Word_Class == 9, in_list(written, E.Preposition_Columns),
            !all(InStr(E.Headword, " ") > 0, Postposition_Word(E, LCase(cur(E))))))
        Open_Following_Slot(E, "08", written, 90);
    // Rule 32. Not after an ordinal ("kolmas p\xE4iv\xE4", the third day).
    if (all(prev_codes(E) == "05", E.Word_Class < 3, mark(E, E.Output_Index - 2) == "Nu",
            !ends_with(sl(E, E.Output_Index - 2), "s")))
        E.Plural_Flag = 1;
    // Rule 33.
    if (all(prev_codes(E) == "95", E.Word_Class == 5, in_list(sl(E, E.Output_Index - 2), " is was "),
            src(E, -2) == "a", ends_with(cur(E), "nen")))
        Set_Mark(E, E.Output_Index, "aa");
    // Rule 34. (Not when the compass word is part of the current word's own
    // look-up, "Northern Europe" found whole: the slot before is another
    // word.)
    if (all(E.Output_Index > 2, E.Word_Class < 3, Val(cur(E)) == 0, capitalised(written),
            in_list(LCase(src(E, -2)), " north east south west northern eastern southern western "),
            LCase(E.Current_Source_Token) != LCase(src(E, -2)))) {
        Capitalise_Slot(E);
        DO(E.slot(E.Output_Index - 2) += "-" + E.slot(E.Output_Index));
        Cut_Last_Code(E);
        E.Word_Class = 1;
        E.Output_Index -= 2;
    }
    long O = E.Output_Index;
    // Rules 35 and 36.
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code == 1)) {
        if (ends_with(sl(E, O - 2), " voida")) E.Verb_Form_Code = 0;
        if (sl(E, O - 2) == "voida") E.Verb_Form_Code = 0;
    }
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code == 1, sl(E, O - 1) != " ")) E.Verb_Form_Code = 2;
    // Rule 37.
    if (cur(E) == "tapahtumapaikalla") E.Word_Class = 61;
    // Rule 38. (Also before a verb phrase, whose first word stands after
    // "will": "Tom will give up." Tom luovuttaa, "The baby will fall
    // asleep." Vauva nukahtaa, "Tom will come home." Tom tulee kotiin.)
    long phrase_start = 0;
    if (all(O > 2, sl(E, O - 2) == "tulla", src(E, -2) != "will", E.Word_Class == 3)) {
        for (long k = -2; k >= -8 && E.Source_Index + k > 2; k -= 2) {
            if (src(E, k) != E.Current_Source_Token) continue;
            phrase_start = k;
            break;
        }
    }
    if (all(O > 2, sl(E, O - 2) == "tulla", any(src(E, -2) == "will", all(phrase_start < 0, src(E, phrase_start - 2) == "will")))) {
        DO(E.slot(O - 2).clear());
        Set_Code(E, O - 2, "88");
    }
    // Rule 39.
    if (all(prev_codes(E) == "95", E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0,
            ends_with(written, "ing"), in_list(src(E, -2), " is are am "))) {
        const Text rest = Split_Off_Tail(E, O);
        const Harmony h{"massa", "m\xE4ss\xE4", 1, 'a'};
        Rebuild_From_Case_Form(E, Verb_Word, O, 1, Text(), &h, rest);
        E.Word_Class = 8;
    }
    // Rule 40.
    if (all(E.Word_Class == 3, E.Pending_Word == "van")) {
        Make_Forms(E, Verb_Word, O);
        const Text suffix = ends_with(cur(E), "a") ? "van" : "v\xE4n";
        DO(E.slot(O) = Stem(E, O) + Row(E, 1) + suffix);
        E.Word_Class = 8;
        E.Pending_Word.clear();
    }
    // Rule 41.
    if (all(O > 4, prev_codes(E, 2) == "ww03", E.Word_Class < 3)) {
        const Harmony h{"essa", "ess\xE4", 1, 'a'};
        Rebuild_From_Case_Form(E, Verb_Word, O - 2, 1, Text(), &h);
        DO(Mid_Set(E.Class_Codes, O - 4, 4, "8861"));
        DO(E.slot(O - 4).clear());
    }
    // Rule 42.
    if (all(prev_codes(E) == "61", E.Word_Class == 5, E.Pending_Word.empty(), ends_in_digit(src(E, 2)))) {
        Rebuild_From_Case_Form(E, Nominal_Word, O, 1, " " + src(E, 2));
        E.Source_Index += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::word_rules
