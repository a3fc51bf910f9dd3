// Stage 5, rules 1 to 89: genitives whose stem changes before the ending,
// plurals, participles and personal forms, the clitics -kin and -kaan, and
// the -essa form with a possessive suffix of the first or second person.
#include "finnish_analysis/stage_5/stage_5.h"

#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

// The rows are split into several tables so that the rules written as functions can run between
// them in numeric order. Rule 1 turns "sateen" into "sade" (4 letters off, "de" on). Rule 3
// accepts a verb only; rule 33 repeats its ending and cut without that guard, as a plural
// genitive, so rule 3 has to stay ahead of it.
const Row Rows_1_To_3[] = {
    {.n = 1, .list = " sateen ", .look = {{{4, "de"}}}, .genitive = true},
    {.n = 2, .list = " lut lyt ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 3, .list = " iden ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 3, .genitive = true},
};

// Shared last step of rules 20 and 23, run once their look-up has hit: "puhuen" loses 2 letters,
// is found as "puhua", and the flag then marks the slot for the -ing form.
Flow Ing_Flag(Engine& E) {
    E.Ing_Form_Flag = 1;
    return Flow::Finished;
}

// Several of these rows undo a stem change as well as an ending. Rule 9 turns "vastaukset" into
// "vastaus" (4 off, "s" on); rule 10 turns "hampaaseen" into "hammas" (7 off, "mas" on), which
// also restores the "mm" that appears as "mp" in the inflected form. Rule 11 applies only when the
// previous word was left with the possessor pronoun pending.
const Row Rows_5_To_11[] = {
    {.n = 5, .list = " lkin ikin ", .look = {{{2, "ki"}}}, .genitive = true},
    {.n = 6, .list = " toon t\xF6\xF6n ", .look = {{{3, "to"}}}, .pending = "to"},
    {.n = 7, .list = " loita l\xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 8, .list = " tun tyn ", .look = {{{3, "a"}}}, .verb_form = 3},
    {.n = 9, .list = " kset ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 10, .list = " paaseen p\xE4\xE4seen ", .look = {{{7, "mas"}}}, .plural = 1},
    {.n = 11, .list = " lista list\xE4 mista mist\xE4 ",
     .when = [](Engine& E) { return all(E.Output_Index > 1, E.Previous_Pending_Word == E.Possessor_Pronoun); },
     .look = {{{3, "nen"}}}, .word_class = 81},
};

// The weak grade of the consonants that end a verb stem in the strong grade
// ("tap" of "tapaa-" gives "tav" of "tavata"); "" when they do not alternate.
Text Weak_Grade(const Text& stem) {
    struct Grade {
        const char* strong;
        const char* weak;
    };
    // The pairs have different strong endings of two letters each, so a stem can match one of them
    // at most and their order does not matter. "hakk" loses 2 letters and gains "k", giving "hak".
    static constexpr Grade Clusters[] = {{"kk", "k"}, {"pp", "p"},  {"tt", "t"},  {"mp", "mm"}, {"nt", "nn"},
                                         {"nk", "ng"}, {"lt", "ll"}, {"rt", "rr"}, {"ht", "hd"}, {"lk", "l"},
                                         {"rk", "r"},  {"hk", "h"}};
    for (const Grade& g : Clusters)
        if (ends_with(stem, g.strong)) return Left(stem, Len(stem) - 2) + g.weak;
    // A single "k" disappears altogether, hence its empty weak form.
    static constexpr Grade Singles[] = {{"p", "v"}, {"t", "d"}, {"k", ""}};
    const Text before = Mid(stem, Len(stem) - 1, 1);
    // A single consonant alternates only after a vowel: "tap" passes, while a stem in "st" matches
    // no cluster and stops here. The minimum of two letters also means that a real weak grade is
    // never empty, so "" can safely stand for "does not alternate".
    if (Len(stem) < 2 || InStr("aeiouy\xE4\xF6", before) == 0) return "";
    for (const Grade& g : Singles)
        if (ends_with(stem, g.strong)) return Left(stem, Len(stem) - 1) + g.weak;
    return "";
}

// Rule 12: the present participle with -nsa of a verb in -ata after a verb
// ("sanoo tapaavansa": "he" and the verb). Its stem is in the strong grade
// and the infinitive in the weak one, so the weak grade is looked up first:
// "tapaavansa" is "tavata" (meet), not "tapata"; a stem that does not
// alternate ("avaavansa", "tilaavansa") is looked up as it stands.
Flow Aavansa(Engine& E) {
    const Text& W = E.Current_Word;
    // Besides the ending, the last code must be "03", the verb that the participle depends on.
    // Otherwise the word is left to the later rules.
    if (!ends_one_of(W, " aavansa \xE4\xE4v\xE4ns\xE4 ") || last_code(E) != "03") return Flow::Go_On;
    // 7 is the length of "aavansa": "tapaavansa" has 10 letters, so the stem is "tap" and its weak
    // grade "tav".
    const Text stem = Left(W, Len(W) - 7);
    const Text weak = Weak_Grade(stem);
    bool hit = false;
    if (!weak.empty()) {
        // The letters that the grade changes, and the ending after them.
        long same = 0;
        while (same < Len(weak) && weak[static_cast<size_t>(same)] == stem[static_cast<size_t>(same)]) ++same;
        // Look takes a number of letters to cut and an ending to add, so the changed consonant has
        // to travel with the ending. For "tap" and "tav" the shared part is "ta", so 10 - 2 = 8
        // letters go and "vata" is added: "tavata". For "hakkaavansa" the whole of "hak" is
        // shared, so 11 - 3 = 8 go and "ata" is added: "hakata".
        hit = Look(E, Len(W) - same, (Mid(weak, same + 1) + "ata").c_str());
    }
    // Reached when the stem has no weak grade and also when the weak form was not found. Cutting 6
    // letters keeps the first "a" of the ending: "avaavansa" becomes "ava" and then "avata".
    if (!hit) hit = Look(E, 6, "ta");
    if (!hit) return Flow::Go_On;
    E.Pending_Word = "he";
    return Flow::Finished;
}

// Some endings come up twice, and the guarded row goes first. Rule 15 tries -dan as a verb,
// "ahdan" to "ahtaa", with "i" pending; rule 30 later reads the same ending as a genitive, "sodan"
// to "sota". Swapping them would offer verbs to the noun reading first.
const Row Rows_13_To_50[] = {
    {.n = 13, .list = " aamat \xE4\xE4m\xE4t ", .look = {{{6, "ata"}}}, .verb_form = 2, .suffix = " by"},
    {.n = 14, .list = " oisen \xF6isen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 15, .list = " dan d\xE4n ", .look = {{{3, "taa"}}}, .guard = Guard::Verb, .pending = "i"},
    {.n = 16, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return all(E.Class_Codes == "01", last_is(next_word(E), "t")); }, .look = {{{1, ""}}}},
    {.n = 17, .list = " toista t\xF6ist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 17, .list = " toista t\xF6ist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 18, .list = " lia li\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 19, .list = " teiden ", .look = {{{6, "de"}, {6, "e"}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " oen uen yen ", .look = {{{2, "a"}}}, .then = Ing_Flag},
    {.n = 21, .list = " uneinta yneint\xE4 ", .look = {{{6, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The form is made at once with code 2; afterwards the stored code becomes 1 and the
         // class 5, the class that rule 31 tests for participles.
         Verb_Form(E, 2);
         E.Verb_Form_Code = 1;
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 22, .list = " ni ", .look = {{{1, "n\xE4"}}}, .verb_form = 1},
    {.n = 23, .list = " ten ", .look = {{{2, "taa"}}}, .then = Ing_Flag},
    {.n = 24, .list = " eteen hteen ", .look = {{{4, "de"}}}, .genitive = true},
    {.n = 25, .list = " pan p\xE4n ", .look = {{{2, "pa"}}}, .genitive = true},
    {.n = 26, .list = " ren ", .look = {{{2, "i"}}}, .genitive = true},
    {.n = 27, .list = " iota i\xF6t\xE4 ", .look = {{{2, ""}}}, .guard = Guard::Below_3},
    {.n = 28, .list = " oinut \xF6inyt ", .look = {{{3, "da"}}}, .verb_form = 2},
    {.n = 29, .list = " eltua elty\xE4 ", .look = {{{3, "la"}}}, .verb_form = 3},
    {.n = 30, .list = " dan d\xE4n ", .look = {{{3, "ta"}}}, .genitive = true},
    // A verb: "i"; a participle in -avan: "to be"; anything else a genitive.
    {.n = 31, .list = " n ", .look = {{{1, ""}, {1, "da"}, {3, "tia"}}},
     .then = [](Engine& E) {
         // The row's look-up sets no guard, so the class found decides here. "talon" is found as
         // "talo" and gets the genitive flag. A class 5 word in -avan with 7 letters or fewer
         // misses the length test and is flagged as a genitive too.
         if (E.Word_Class == 3) E.Pending_Word = "i";
         else if (all(E.Word_Class == 5, Len(E.Current_Word) > 7, ends_one_of(E.Current_Word, " avan \xE4v\xE4n ")))
             E.Pending_Word = "to be";
         else DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 32, .list = " leen ", .look = {{{3, "i"}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 33, .list = " iden ", .look = {{{4, "a"}}}, .plural = 1, .genitive = true},
    {.n = 34, .list = " tettanut tett\xE4nyt ", .look = {{{7, "taa"}}}, .verb_form = 2},
    // The slot is placed without a look-up, found.
    {.n = 35, .list = " halutaan ", .match = Match::Word,
     .when = [](Engine& E) {
         return all(E.Output_Index > 1, last_code(E) == "01", E.Previous_Pending_Word.empty());
     },
     .then = [](Engine& E) {
         // "want" goes in as a verb (class 3), and with "is" pending and form code 2 the slot
         // stands for the English passive, "is wanted".
         Made(E, "want", 3);
         E.Pending_Word = "is";
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    // (Not the weak stem of an e-stem noun that is also a noun in -e of its
    // own: "vuodelle" is of "vuosi", "vuode" makes "vuoteelle".)
    {.n = 36, .list = " lta lt\xE4 ", .when = [](Engine& E) { return !Stem_Of_Another_Noun(E, 3); },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 37, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "01", flag_before(E, 1) == 0); }, .look = {{{1, "ta"}}}},
    {.n = 38, .list = " misten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 39, .list = " tun ", .look = {{{2, "a"}}}, .verb_form = 3, .genitive = true},
    {.n = 40, .list = " veni ", .look = {{{1, "taa"}}}, .verb_form = 1},
    {.n = 41, .list = " den ", .look = {{{3, "ti"}}}, .genitive = true},
    {.n = 42, .list = " kkaan kk\xE4\xE4n ", .look = {{{4, "as"}}}, .genitive = true},
    // Rule 43, in five steps.
    {.n = 43, .list = " kaan k\xE4\xE4n ", .look = {{{4, "a"}}}, .guard = Guard::Verb},
    {.n = 43, .list = " kaan k\xE4\xE4n ", .look = {{{3, "ka"}, {2, ""}}}, .pending = "to"},
    {.n = 43, .list = " kaan k\xE4\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 43, .list = " kaan k\xE4\xE4n ", .look = {{{4, ""}}}, .guard = Guard::Class_5},
    {.n = 43, .list = " kaan k\xE4\xE4n ", .look = {{{5, ""}}}, .guard = Guard::Below_3},
    // An empty next token passes: the position of an empty text is 1.
    {.n = 44, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(E.Output_Index < 2, last_part(next_word(E), 1, "a\xE4")); },
     .look = {{{1, ""}}}},
    {.n = 45, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(E.Output_Index > 1, in_list(word_at(E, -2), " ei eiv\xE4t ")); },
     .look = {{{3, "ata"}}}},
    {.n = 46, .list = " ttua tty\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 47, .list = " jien ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 48, .list = " nikin ", .look = {{{3, ""}}}, .pending = "also"},
    {.n = 49, .list = " jen ", .look = {{{3, ""}, {4, "a"}}}, .plural = 1, .genitive = true},
    {.n = 49, .list = " jen ", .look = {{{2, "a"}}}, .genitive = true},
    {.n = 50, .list = " euteen ", .look = {{{4, "s"}}}, .pending = "to"},
};

// Rule 53 restores a numeral's stem: "yhden" loses 4 letters and becomes "yksi", "kahden" becomes
// "kaksi". Rule 61 makes the same cut as rules 1 and 24 but with "to" pending; those run earlier,
// so a word in -sateen, -eteen or -hteen that is found has already become a genitive.
const Row Rows_53_To_64[] = {
    {.n = 53, .list = " hden ", .look = {{{4, "ksi"}}}, .genitive = true},
    {.n = 54, .list = " suun syyn ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 55, .list = " teita teit\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 56, .list = " miinsa miins\xE4 ", .look = {{{5, "a"}}}, .pending = Possessor, .plural = 1},
    {.n = 57, .list = " tetuiden tetyiden ", .look = {{{7, "taa"}}}, .verb_form = 3, .genitive = true},
    {.n = 58, .list = " lun lyn ", .look = {{{2, "ku"}, {2, "ky"}}}, .genitive = true},
    {.n = 59, .list = " tettua tetty\xE4 ", .look = {{{5, "taa"}}}, .verb_form = 3},
    {.n = 60, .list = " tut tyt ", .look = {{{2, "a"}, {3, "a"}}}, .guard = Guard::Verb_Each, .verb_form = 3},
    {.n = 60, .list = " tut tyt ", .look = {{{2, "taa"}}}, .verb_form = 3},
    {.n = 61, .list = " teen ", .look = {{{4, "de"}}}, .pending = "to"},
    {.n = 62, .list = " nnen ", .look = {{{4, "s"}}}, .genitive = true},
    {.n = 63, .list = " viseen ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 64, .list = " hdin ", .look = {{{3, "ta"}}}, .plural = 1, .genitive = true},
};

// Rule 66 is very broad, any word in -a or -ä with one letter cut, so endings that need a special
// reading must be handled before it. Rule 70 rebuilds "aika" from "ajan". Rules 78 and 81 overlap:
// "ajatteli" is first tried as "ajattella", and only if that misses does rule 81 cut 4 letters and
// find "ajatella".
const Row Rows_66_To_82[] = {
    {.n = 66, .list = " a \xE4 ", .look = {{{1, ""}}}},
    {.n = 67, .list = " in ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 68, .list = " keita keit\xE4 ", .look = {{{3, "a"}, {4, "ki"}}}, .plural = 1},
    {.n = 69, .list = " den ", .look = {{{3, "s"}}}, .genitive = true},
    {.n = 70, .list = " ajan \xE4j\xE4n ", .look = {{{3, "ika"}}}, .genitive = true},
    {.n = 71, .list = " isen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 72, .list = " kon k\xF6n ", .look = {{{2, "ko"}}}, .genitive = true},
    {.n = 73, .list = " levat lev\xE4t ", .look = {{{4, "la"}}}},
    {.n = 74, .list = " nan n\xE4n nin ", .look = {{{3, "ta"}, {3, "ti"}}}, .genitive = true},
    {.n = 75, .list = " miseksi ", .look = {{{5, "nen"}}}, .pending = "for"},
    {.n = 76, .list = " aisena \xE4isen\xE4 ", .look = {{{4, "nen"}}}, .pending = "as"},
    {.n = 77, .list = " issa iss\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = "in"},
    {.n = 77, .list = " issa iss\xE4 ", .look = {{{4, ""}}}, .guard = Guard::Below_3, .pending = "in", .plural = 1},
    {.n = 78, .list = " li ", .look = {{{1, "la"}}}, .verb_form = 1},
    {.n = 79, .list = " telee ", .look = {{{5, "ella"}}}, .plural = 1},
    {.n = 80, .list = " tsee ", .look = {{{3, "a"}}}, .plural = 1},
    {.n = 81, .list = " teli ", .look = {{{4, "ella"}}}, .verb_form = 1},
    {.n = 82, .list = " tele ", .look = {{{4, "ella"}}}},
};

// In rule 88 a long final vowel marks the third person of a verb: "puhuu" loses 1 letter and
// becomes "puhua", "tulee" loses 2 and becomes "tulla". The plural setting is used there although
// the word is a singular verb.
const Row Rows_84_To_88[] = {
    {.n = 84, .list = " ia i\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 85, .list = " aiset \xE4iset ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 86, .list = " tonta t\xF6nt\xE4 ", .look = {{{2, ""}}}},
    {.n = 87, .list = " tamme t\xE4mme ", .look = {{{4, "taa"}}}, .pending = "we"},
    {.n = 88, .list = " oo ee ii uu yy ", .look = {{{1, "a"}, {2, "la"}}}, .plural = 1},
};

// Rule 4: -vansa/-vänsä, a word of more than 7 letters.
Flow Vansa(Engine& E) {
    if (!ends_one_of(E.Current_Word, " vansa v\xE4ns\xE4 ") || Len(E.Current_Word) <= 7) return Flow::Go_On;
    // First without the possessive suffix only: "nsa" goes and the participle is looked up as a
    // word of its own. It is kept as a participle with an -ing translation or as a class below 3;
    // anything else is withdrawn before the next attempt.
    if (Look(E, 3, "")) {
        if (all(E.Word_Class == 5, ends_with(slot(E), "ing"))) {
            E.Pending_Word = "to be";
            return Flow::Finished;
        }
        if (E.Word_Class < 3) {
            E.Pending_Word = E.Possessor_Pronoun;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Next the whole "vansa" is cut to reach the verb: "sanovansa" becomes "sanoa". Ing_Form must
    // come before the prefix, since it works on the bare verb in the slot: "say", "saying", "to be
    // saying".
    if (Look_Series(E, {{5, "a"}, {5, ""}})) {
        Ing_Form(E);
        DO(slot(E) = "to be " + slot(E));
        E.Word_Class = 9;
        return Flow::Finished;
    }
    // The same look-up as the first, now with no test of the class. It picks up a hit that was
    // withdrawn above, once the verb reading has failed as well.
    if (Look(E, 3, "")) {
        E.Pending_Word = "to be";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 51: the clitics -kin and -kaan cut off passive forms, for the rest of
// the stage.
void Passive_Clitics(Engine& E, Stage5_Run& S) {
    // The shortened word is saved because later rules call Restore, which would otherwise bring
    // the clitic back. "annetaankin" becomes "annetaan", which rule 52 can then read. After a cut
    // the word ends in -taan or -tään, which none of the lists below contain, so no second cut
    // follows.
    if (ends_one_of(E.Current_Word, " tetaankin tet\xE4\xE4nkin detaankin det\xE4\xE4nkin netaankin net\xE4\xE4nkin ")) {
        cut_word(E, 3);
        S.Save(E);
    }
    if (ends_one_of(E.Current_Word,
                    " tetaankaan tet\xE4\xE4nk\xE4\xE4n detaankaan det\xE4\xE4nk\xE4\xE4n netaankaan net\xE4\xE4nk\xE4\xE4n ")) {
        cut_word(E, 4);
        S.Save(E);
    }
    if (ends_one_of(E.Current_Word, " tetakaan tet\xE4k\xE4\xE4n detakaan det\xE4k\xE4\xE4n netakaan net\xE4k\xE4\xE4n ")) {
        cut_word(E, 4);
        // The negative passive lacks the final "an", so it is rebuilt by doubling the last vowel
        // and adding "n": "annetakaan" is cut to "anneta" and becomes "annetaan". Taking the vowel
        // from the word itself keeps "ä" for front-vowel words.
        E.Current_Word += Right(E.Current_Word, 1) + "n";
        S.Save(E);
    }
}

// Rule 52: the passive in -taan/-tään.
Flow Passive(Engine& E) {
    if (!ends_one_of(E.Current_Word, " taan t\xE4\xE4n ")) return Flow::Go_On;
    // With "an" cut, a verb takes the passive with "be", while a noun is an illative: "rantaan" is
    // found as "ranta" with "to" pending. Any other class is withdrawn.
    if (Look(E, 2, "")) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 2;
            E.Pending_Word = "be";
            return Flow::Finished;
        }
        if (E.Word_Class < 3) {
            E.Pending_Word = "to";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Tried only after a word coded "29": "puhutaan" loses 4 letters and becomes "puhua", with
    // "is" pending. A hit that is not a verb is dropped.
    if (last_code(E) == "29" && Look(E, 4, "a")) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "is";
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Here -taan is a partitive with a possessive suffix: "maataan" loses 4 letters and is found
    // as "maa". A preceding "01" rules this reading out, and it is accepted for classes below 3
    // only.
    if (last_code(E) != "01" && Look(E, 4, "")) {
        if (E.Word_Class < 3) {
            E.Pending_Word = E.Possessor_Pronoun;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Rule 65: -kseen, the translative with a possessive suffix.
Flow Kseen(Engine& E, Stage5_Run& S) {
    if (!ends_one_of(E.Current_Word, " kseen ")) return Flow::Go_On;
    // A noun in -s comes first, as an illative and not a translative: "vastaukseen" loses 5
    // letters, gains "s" and is found as "vastaus", with "to" pending.
    if (Look(E, 5, "s")) {
        if (E.Word_Class < 3) {
            E.Pending_Word = "to";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    DO(Look_Up_Finnish_Stem(E, 8, 0, ""));
    if (E.Found_Flag > 0) return Flow::Finished;
    // The bare cut also exposes an infinitive: "juodakseen" without "kseen" is "juoda". The verb
    // look-up is made only when both entries of the series miss, and Found_Flag is read below for
    // either route.
    if (!Look_Series(E, {{5, ""}, {5, "a"}})) DO(Look_Up_Finnish_Verb(E, 1, 5, ""));
    // Translate_Comparison needs the word without "kseen", so the word itself is shortened.
    // Restore then puts the saved word back, because the look-ups further down count their letters
    // from the full ending.
    if (E.Found_Flag <= 0 && ends_one_of(E.Current_Word, " vakseen v\xE4kseen ")) {
        cut_word(E, 5);
        DO(Translate_Comparison(E));
        S.Restore(E);
    }
    if (E.Found_Flag > 0) {
        // A verb here expresses purpose: "juodakseen" gives "in order to drink". Any other class
        // gets "for".
        if (E.Word_Class == 3) {
            DO(slot(E) = "in order to " + slot(E));
            E.Word_Class = 8;
        } else {
            E.Pending_Word = "for";
        }
        return Flow::Finished;
    }
    // Each attempt runs only if the one before missed. The last cuts 6 letters instead of 5,
    // taking the letter before "kseen" as the plural mark, and so it alone sets Plural_Flag.
    if (!Look(E, 6, "s")) {
        DO(Look_Up_Finnish_Stem(E, 5, 5, ""));
        if (E.Found_Flag <= 0) {
            DO(Look_Up_Finnish_Stem(E, 6, 5, ""));
            if (E.Found_Flag > 0) E.Plural_Flag = 1;
        }
    }
    if (E.Found_Flag > 0) {
        E.Pending_Word = "for";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 83: -aisilla, first as a case ending.
Flow Aisilla(Engine& E, Stage5_Run& S) {
    if (!ends_one_of(E.Current_Word, " aisilla \xE4isill\xE4 ")) return Flow::Go_On;
    DO(Translate_Case_Ending(E, 0, ""));
    if (E.Found_Flag > 0) return Flow::Finished;
    // The attempt at a case ending may have altered the word, so the saved one is put back before
    // the next cut is counted: "suomalaisilla" loses 5 letters and becomes "suomalainen".
    S.Restore(E);
    if (Look(E, 5, "nen")) {
        E.Pending_Word = "with";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 89: -essani, -essasi, -essamme, -essanne: "when I am" and the -ing form.
Flow Essa_Person(Engine& E, Stage5_Run& S) { return Essa_Person_Form(E, S.Chosen_Phrase, S.Chosen_Number); }

}  // namespace

// Both output parameters are cleared first and keep what was recognised even when the result is
// Go_On. Rule 89 passes fields of the stage's run state, so a phrase and number set here outlast a
// failed look-up.
Flow Essa_Person_Form(Engine& E, Text& phrase, long& number) {
    phrase.clear();
    number = 0;
    // (Read in place: nothing writes the word before the look-ups.)
    const std::string_view w6 = Right_View(E.Current_Word, 6);
    // Two lengths are needed because -ni and -si endings take 6 letters and -mme and -nne endings
    // 7. The four tests exclude one another, and "number" doubles as the count of letters to cut,
    // with 0 for no match.
    const std::string_view w7 = Right_View(E.Current_Word, 7);
    if (w6 == "essani" || w6 == "ess\xE4ni") {
        number = 6;
        phrase = "I am";
    }
    if (w6 == "essasi" || w6 == "ess\xE4si") {
        number = 6;
        phrase = "you are";
    }
    if (w7 == "essamme" || w7 == "ess\xE4mme") {
        number = 7;
        phrase = "we are";
    }
    if (w7 == "essanne" || w7 == "ess\xE4nne") {
        number = 7;
        phrase = "you are";
    }
    if (number <= 0) return Flow::Go_On;
    const long n = number;
    // The third entry cuts one letter more, for verbs in -ea whose "e" has turned into "i":
    // "lukiessani" with 6 letters off is "luki", with 7 off and "ea" added "lukea". "sanoessani"
    // already succeeds with the first entry, as "sanoa".
    if (Look_Series(E, {{n, "a"}, {n, ""}, {n + 1, "ea"}})) {
        if (E.Word_Class == 3) {
            // (Ours: "olla" is the person's "am", "are" alone, not "am
            // being": "ollessani nuori" when I am young.)
            if (slot(E) == "be") {
                DO(slot(E) = "when " + phrase);
            } else {
                Ing_Form(E);
                DO(slot(E) = "when " + phrase + " " + slot(E));
            }
            E.Word_Class = 81;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// The calls follow the rule numbers, and each later rule relies on the earlier ones having failed.
// Passive_Clitics stands outside KV_RUN because it returns no result: it only shortens the word.
// Rules 1 to 50 therefore see a passive with its clitic, and rules 52 onwards see it without.
Flow Stage5_Genitive_Stems_Clitics(Engine& E, Stage5_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_3));
    // Rule 4.
    KV_RUN(Vansa(E));
    KV_RUN(Run_Rows(E, Rows_5_To_11));
    KV_RUN(Aavansa(E));
    KV_RUN(Run_Rows(E, Rows_13_To_50));
    // Rule 51.
    Passive_Clitics(E, S);
    // Rule 52.
    KV_RUN(Passive(E));
    KV_RUN(Run_Rows(E, Rows_53_To_64));
    // Rule 65.
    KV_RUN(Kseen(E, S));
    KV_RUN(Run_Rows(E, Rows_66_To_82));
    // Rule 83.
    KV_RUN(Aisilla(E, S));
    KV_RUN(Run_Rows(E, Rows_84_To_88));
    // Rule 89.
    KV_RUN(Essa_Person(E, S));
    return Flow::Go_On;
}

}  // namespace kv::analysis
