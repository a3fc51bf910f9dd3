// Stage 7, a block of 33 rules: elatives with and without a possessive
// suffix, possessive and temporal forms, comparatives, plural illatives,
// words in -taan after a verb, the clitics -han and -kaan cut off, negated
// verbs, genitive plurals, short words, past forms in -eli, participles and
// the illative of the third infinitive in -maan.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// Works through 33 rules for possessive, case and verb endings, with tables and functions
// alternating in rule order. Where one ending fits several forms, the class of the hit or the word
// before decides, and a hit that fails the test is withdrawn so that the next reading can be
// tried. Rules 10 and 11 only strip a clitic and go on, so the rules after them see the shortened
// word. If nothing finishes, rule 33 puts S.W0 back and the next block takes over.
bool After_Verb_Code(Engine& E) {
    return all(!ends(E.Current_Word, " tetaan tet\xE4\xE4n "), last_code(E) == "03");
}

// Examples: "hyvässä" minus 3 is "hyvä" with "in"; "kalaansa" minus 4 is "kala" with the
// possessor.
const Rule Rules_4_To_7[] = {
    {.n = 4, .list = " vassa v\xE4ss\xE4 ", .tries = {L(3)}, .pending = "in"},
    {.n = 5, .list = " aansa \xE4\xE4ns\xE4 ", .tries = {L(4)}, .pending = Possessor},
    {.n = 6, .list = " mat m\xE4t ", .tries = {L(1), L(3, "n")}, .plural = 1},
    {.n = 7, .list = " mman mm\xE4n mmat mm\xE4t mmin ",
     .then = [](Engine& E) {
         // This rule has no look-ups of its own, so success has to be read back through found;
         // otherwise the later rules get their turn.
         DO(Translate_Comparison(E));
         return found(E) ? Flow::Finished : Flow::Go_On;
     }},
};

// In rule 9 the first entry is an illative with "to" and refuses verbs; the second cuts two
// letters more and gives the possessor instead. In rule 12 "talostaan" misses with 4 letters cut,
// then gives "talo" with 5 and "from".
const Rule Rules_9_To_12[] = {
    {.n = 9, .list = " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ", .when = After_Verb_Code, .tries = {L(2)},
     .guard = Guard::Not_Verb, .pending = "to"},
    {.n = 9, .list = " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ", .when = After_Verb_Code, .tries = {L(4)},
     .pending = Possessor},
    // Rules 10 and 11: the clitics -han and -kaan cut off.
    {.n = 10, .list = " han h\xE4n ",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 3);
         return Flow::Go_On;
     }},
    {.n = 11, .list = " kaan k\xE4\xE4n ",
     .then = [](Engine& E) {
         // The cut prepares rule 14: in "ei puhukaan" the word becomes "puhu", and adding "a"
         // after "ei" finds "puhua".
         E.Current_Word = cut_by(E.Current_Word, 4);
         return Flow::Go_On;
     }},
    {.n = 12, .list = " staan st\xE4\xE4n ", .tries = {L(4)}, .pending = "to"},
    {.n = 12, .list = " staan st\xE4\xE4n ", .tries = {L(5)}, .pending = "from",
     .then = [](Engine& E) {
         // "juuri" is both "just" and "root"; with a case ending only the noun makes sense, so
         // "juuristaan" gets "root".
         if (slot(E) == "just") slot(E) = "root";
         return Flow::Finished;
     }},
    {.n = 12, .list = " staan st\xE4\xE4n ", .tries = {L(5, "nen")}, .pending = "from"},
};

// Rule 16 undoes a consonant change: "hampaiden" minus 6 is "ham", plus "mas" gives "hammas". In
// rule 18 "kieleen" minus 3 plus "i" gives "kieli" with "to".
const Rule Rules_14_To_19[] = {
    {.n = 14, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return E.Source_Index > 2 && token_at(E, -2) == "ei"; }, .tries = {L(0, "a")}},
    {.n = 15, .list = " avia \xE4vi\xE4 ", .tries = {L(2, "a")}, .plural = 1},
    {.n = 16, .list = " paiden p\xE4iden ", .tries = {L(6, "mas")}, .plural = 1, .genitive = true},
    {.n = 17, .list = " aisen \xE4isen ", .tries = {L(3, "nen")}, .genitive = true},
    {.n = 18, .list = " leen ", .tries = {L(3, "i")}, .pending = "to"},
    {.n = 19, .list = " aisesta \xE4isest\xE4 ", .tries = {L(5, "nen")}, .pending = "from"},
};

// Rule 23 takes any word under four letters, whatever its ending. In rule 24 "ajatteli" minus 4
// plus "ella" is "ajatella" in the past; in rule 26 "toiseen" minus 4 plus "nen" is "toinen".
const Rule Rules_21_To_26[] = {
    {.n = 21, .list = " tomien t\xF6mien ", .tries = {L(6, "on"), L(6, "\xF6n")}, .genitive = true},
    {.n = 22, .list = " teiden ", .tries = {L(6, "de")}, .plural = 1, .genitive = true},
    {.n = 23, .list = "", .match = Match::Always, .when = [](Engine& E) { return Len(E.Current_Word) < 4; },
     .tries = {V(1, 0), V(2, 0)}},
    {.n = 24, .list = " peli teli ", .tries = {V(2, 0)}},
    {.n = 24, .list = " peli teli ", .tries = {L(4, "ella")}, .verb_form = 1},
    {.n = 25, .list = " eja ej\xE4 ", .tries = {L(3, "i")}, .plural = 1},
    {.n = 26, .list = " seen ", .tries = {L(4, "nen")}, .pending = "to"},
    {.n = 26, .list = " seen ", .tries = {V(5, 1, "t")}, .genitive = true},
};

// "parempia" minus 1 is "parempi", a comparative found as such. "punaisempia" has to go back to
// "punainen", and so needs "more".
const Rule Rule_28[] = {
    {.n = 28, .list = " pia pi\xE4 ", .tries = {L(1), L(5, "empi")}},
    {.n = 28, .list = " pia pi\xE4 ", .tries = {L(6, "nen")}, .pending = "more"},
};

const Rule Rules_30_To_31[] = {
    {.n = 30, .list = " tu ty du dy ", .tries = {L(1, "a"), F(0)}},
    {.n = 31, .list = " aa \xE4\xE4 ", .tries = {L(1, "ta")}, .guard = Guard::Not_Verb},
};

// Rule 1.
const Rule Rule_1[] = {{.n = 1, .list = " mista mist\xE4 ", .tries = {L(3)}, .pending = "from"}};

// Rule 2.
Flow Lista(Engine& E) {
    if (!ends(E.Current_Word, " lista list\xE4 mista mist\xE4 ")) return Flow::Go_On;
    // Only at the start, with no verb or higher class before, is the ending read as "from":
    // "silmistä" gives plural "silmä", "tulista" singular "tuli". Verbs are withdrawn in both
    // attempts.
    if (all(E.Output_Index < 2, E.Previous_Word_Class < 3)) {
        if (Tries(E, {L(4, "a")})) {
            if (E.Word_Class != 3) {
                E.Pending_Word = "from";
                E.Plural_Flag = 1;
                return Flow::Finished;
            }
            Withdraw(E);
        }
        if (Tries(E, {L(3)})) {
            if (E.Word_Class != 3) {
                E.Pending_Word = "from";
                return Flow::Finished;
            }
            Withdraw(E);
        }
    }
    // Here -sta belongs to the partitive of a noun in -nen, "tekemistä" from "tekeminen", so no
    // "from" is set.
    if (Tries(E, {L(3, "nen")})) return Flow::Finished;
    if (Tries(E, {V(1, 5)})) {
        Ing_Form(E);
        E.Word_Class = 2;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 3.
Flow Ista(Engine& E) {
    if (!ends(E.Current_Word, " ista ist\xE4 ")) return Flow::Go_On;
    // "kaunista" minus 2 is "kaunis", a partitive, and finishes before "from" can be added.
    if (Tries(E, {L(2)})) return Flow::Finished;
    Tries(E, {L(3), L(5, "i"), L(4, "a")});
    if (found(E) && E.Word_Class > 2) Withdraw(E);
    if (!found(E)) return Flow::Go_On;
    // The i before -sta marks a plural only if the headword lacks it: "koirista" from "koira" is
    // plural, "baarista" from "baari" is not.
    if (Right_View(E.Headword, 1) != "i") E.Plural_Flag = 1;
    E.Pending_Word = "from";
    return Flow::Finished;
}

// Rule 8.
Flow Ksiin(Engine& E) {
    if (!ends(E.Current_Word, " ksiin ")) return Flow::Go_On;
    // "to" goes only with the last look-up; a hit in the first two leaves the pending word alone.
    if (!Tries(E, {St(8, 0), St(9, 0)}) && Tries(E, {L(6)})) E.Pending_Word = "to";
    return found(E) ? Flow::Finished : Flow::Go_On;
}

// Rule 13: the temporal form with a possessive suffix.
Flow Iessaan(Engine& E, const Stage7_Call& S) {
    // Tests S.W0, so an ending that appears only once a clitic is cut does not count.
    if (!ends(S.W0, " iessaan iess\xE4\xE4n ")) return Flow::Go_On;
    if (!Tries(E, {L(7, "ea")})) return Flow::Go_On;
    // The -ing form must be made before the words go in front: "kulkiessaan" gives "kulkea", "go",
    // "going", and with "his" then "when he was going".
    Ing_Form(E);
    // The subject of the possessor; any other possessor is "it".
    const Text& p = E.Possessor_Pronoun;
    const char* subject = p == "their" ? "they were" : p == "his" ? "he was" : p == "her" ? "she was" : "it was";
    DO(slot(E) = Text("when ") + subject + " " + slot(E));
    E.Word_Class = 81;
    return Flow::Finished;
}

// Rule 20.
Flow Naan(Engine& E) {
    if (!ends(E.Current_Word, " naan n\xE4\xE4n ")) return Flow::Go_On;
    // "isänään" minus 4 is "isä", an essive with a suffix; it is not tried after a genitive. The
    // found test below keeps such a hit from the illative reading, "Kiinaan" to "Kiina", which
    // takes "to".
    if (E.Output_Index > 1 && flag_before(E, 1) == 0) Tries(E, {L(4)});
    if (!found(E) && Tries(E, {L(2)})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    if (!Tries(E, {St(5, 4)})) return Flow::Go_On;
    E.Pending_Word = "as " + E.Possessor_Pronoun;
    return Flow::Finished;
}

// Rule 27.
Flow Lleen(Engine& E, const Stage7_Call& S) {
    if (!ends(E.Current_Word, " lleen ")) return Flow::Go_On;
    if (Tries(E, {K(2)})) return Flow::Finished;
    // After a miss the remaining rules continue with S.W0.
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Rule 29.
Flow Dun(Engine& E) {
    if (!ends(E.Current_Word, " dun dyn tun tyn lun ")) return Flow::Go_On;
    Tries(E, {L(3, "tu"), L(1), L(2, "a"), F(1)});
    // Dropping a hit that is no verb gives the second list its chance: "puhdistetun" minus 4 plus
    // "aa" is "puhdistaa". That list is checked for class 3 below.
    Undo_Non_Verb(E);
    Tries(E, {L(4, "taa"), L(4, "aa")});
    if (!found(E)) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    Verb_Form(E, 2);
    E.Word_Class = 5;
    // The participle stands in the genitive, so it is marked like a genitive noun.
    DO(E.flag(E.Output_Index) = 1);
    return Flow::Finished;
}

// Rule 32: the illative of the third infinitive.
Flow Maan(Engine& E, const Stage7_Call& S) {
    if (!ends(E.Current_Word, " maan m\xE4\xE4n ")) return Flow::Go_On;
    const auto to_word = [&] {
        E.Pending_Word = S.C.empty() ? "to" : "also to";
        return Flow::Finished;
    };
    if (E.Compound_Parts_Pass > 0 && Tries(E, {L(2)})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    // A compound of "maa" comes before the infinitive: "Suomenmaan" minus 1 is "Suomenmaa", a
    // genitive.
    if (Tries(E, {L(1)})) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // After a verb or at the start the verb reading leads: "puhumaan" minus 4 plus "a" is "puhua".
    // A hit of any class is accepted here, unlike in the next general attempt.
    if (any(E.Previous_Word_Class == 3, E.Output_Index < 2) && Tries(E, {L(4, "a"), L(2)})) return to_word();
    if (all(last_code(E) == "05", ends(token_at(E, -2), " tu ty du dy ")) && Tries(E, {L(2)})) return to_word();
    // Without such a context only a verb counts, as when "pelaamaan" minus 5 plus "ta" gives
    // "pelata".
    if (Tries(E, {L(4, "a"), L(4, "ta"), L(5, "ta"), L(7, "data")})) {
        if (E.Word_Class == 3) return to_word();
        Withdraw(E);
    }
    if (Tries(E, {L(2)})) {
        if (E.Word_Class == 5) return to_word();
        Withdraw(E);
    }
    // Repeats the cut of 4 plus "a" without the class test, so a word withdrawn above can still be
    // taken, now that the stricter readings have failed.
    if (Tries(E, {L(4, "a"), L(4, "da")})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    if (Tries(E, {St(8, 0)})) return Flow::Finished;
    Tries(E, {L(4), L(4, "ata"), V(1, 4), L(8, "della")});
    // Only while nothing is found: a second hit would leave the first one in
    // the separator slot before it.
    if (ends(E.Current_Word, " kaisemaan kaisem\xE4\xE4n ")) Tries(E, {L(9, "gaista")});
    if (found(E)) return to_word();
    return Flow::Go_On;
}

}  // namespace

// Rule 33 must stay last: it discards the cuts of rules 10 and 11, which rules 12 to 32 may rely
// on.
Flow Stage7_Possessives_Maan(Engine& E, Stage7_Call& S) {
    KV_RUN(Run_Rules(E, Rule_1));
    KV_RUN(Lista(E));
    KV_RUN(Ista(E));
    KV_RUN(Run_Rules(E, Rules_4_To_7));
    KV_RUN(Ksiin(E));
    KV_RUN(Run_Rules(E, Rules_9_To_12));
    KV_RUN(Iessaan(E, S));
    KV_RUN(Run_Rules(E, Rules_14_To_19));
    KV_RUN(Naan(E));
    KV_RUN(Run_Rules(E, Rules_21_To_26));
    KV_RUN(Lleen(E, S));
    KV_RUN(Run_Rules(E, Rule_28));
    KV_RUN(Dun(E));
    KV_RUN(Run_Rules(E, Rules_30_To_31));
    KV_RUN(Maan(E, S));
    // Rule 33.
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

}  // namespace kv::analysis
