// The rules before the main look-up: roman numerals, token repairs, a few
// names and fixed forms, "on" before a participle, -va/-vä participles,
// numbers with punctuation after them, articles and "US".
#include "english_forms/english_forms.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rules 5 and 6: a place with the inessive after a colon.
constexpr Fixed_Word Colon_Inessives[] = {
    {.key = "x:ss\xE4", .slot = "X", .word_class = 2, .pending = "in"},
    {.key = "eu:ssa", .slot = "EU", .word_class = 2, .pending = "in"},
};

// Rules 19 to 21, tested on the word as written.
constexpr Fixed_Word Written_Words[] = {
    {"koske", "touch", 3},
    {"IT", "IT", 2},
    {"\xF6iden", "nights", 4},
};

// Rule 7: a female name that is also a Finnish word. Rule 8: a female name
// in its Finnish form and its English form.
constexpr const char* Female_Name = "Satu";
constexpr const char* Female_Name_Finnish = "Elisabet";
constexpr const char* Female_Name_English = "Elizabeth";

// Words that follow an opening imperative: articles, determiners and object
// pronouns.
constexpr const char* Imperative_Objects =
    " the a an this these those my your his her our their me him us them it ";

}  // namespace

Next Rules_Before_Main_Look_Up(Engine& E, Stage& S) {
    // Rule 1. In English text "I" is the pronoun, not the numeral one.
    if (all(in_list(E.Current_Word, " i ii iii iv v vi vii viii ix x "), !(english_source(E) && E.Current_Word == "i"))) {
        DO(New_Slot(E, tok(E), 2));
        return Next::Ends;
    }
    // Rule 2. English "a fix": the noun is the Finnish "korjaus", which the
    // token now holds (the word itself is kept in its place).
    if (all(E.Current_Word == "fix", E.Source_Index > 2)) {
        if (WHEN(tok(E, -2) == "a")) {
            DO(tok(E) = "korjaus");
            DO(E.Current_Word = tok(E));
        }
    }
    // Rule 3.
    if (all(E.Current_Word == "oleva", has_word(E))) {
        E.Source_Index += 2;
        DO(E.Current_Word = tok(E));
    }
    // Rule 4.
    if (WHEN(tok(E) == "Muista")) {
        New_Slot(E, "remember", 3);
        return Next::Ends;
    }
    // Rules 5 and 6.
    if (const Next next = Fixed_Words(E, E.Current_Word, Colon_Inessives); next != Next::Go_On) return next;
    // Rule 7.
    if (WHEN(tok(E) == Female_Name)) {
        DO(New_Slot(E, tok(E), 2));
        E.Possessor_Pronoun = "her";
        return Next::Ends;
    }
    // Rule 8.
    if (WHEN(tok(E) == Female_Name_Finnish)) {
        New_Slot(E, Female_Name_English, 2);
        E.Possessor_Pronoun = "her";
        return Next::Ends;
    }
    // Rule 9.
    if (WHEN(tok(E) == "Pyry")) {
        New_Slot(E, "Pyry", 2);
        return Next::Ends;
    }
    // Rule 10.
    if (WHEN(InStr(tok(E), "-on-") > 0)) {
        DO(New_Slot(E, tok(E), 2));
        return Next::Ends;
    }
    // Rule 11. The bracket goes in front of the separator after the word,
    // which keeps its own punctuation.
    if (WHEN(ends_with(tok(E), ")"))) {
        DO(tok(E) = Replace(tok(E), ")", ""));
        DO(tok(E, 1) = word_forms::Bracket_Separator(tok(E, 1)));
    }
    // Rule 12.
    if (has_word(E) && WHEN(all(tok(E) == "M", tok(E, 2) == "S"))) {
        DO(tok(E, 2) = "M/S");
        E.Source_Index += 2;
    }
    // Rule 13.
    if (WHEN(all(finnish_source(E), E.Current_Word == "on", tok(E, 1) != " ",
                 in_list(Right(tok(E, 2), 2), " va v\xE4 ")))) {
        New_Slot(E, "is", 95);
        return Next::Found_Tail;
    }
    // Rule 14.
    if (all(finnish_source(E), any(ends_with(E.Current_Word, "va"), ends_with(E.Current_Word, "v\xE4")))) {
        E.Rule_Fired_Flag = 0;
        DO(Translate_Must_Participle(E, E.Rule_Fired_Flag));
        if (E.Rule_Fired_Flag > 0) return Next::Ends;
        if (E.Found_Flag > 0) return Next::Found_Tail;
    }
    // Rule 15.
    Re_Read(E, S);
    // Rule 16.
    if (WHEN(all(ends_in_digit(E.Current_Word), tok(E, 1) != " "))) {
        New_Slot(E, LCase(E.Current_Word), 5);
        return Next::Ends;
    }
    // Rule 17.
    if (all(in_list(E.Current_Word, " a an the "), has_word(E))) {
        E.Source_Index += 2;
        Re_Read(E, S);
    }
    // Rule 18.
    DO(E.Current_Word_As_Written = tok(E));
    // Rules 19 to 21.
    if (const Next next = Fixed_Words(E, E.Current_Word_As_Written, Written_Words); next != Next::Go_On)
        return next;
    // Rule 22.
    if (E.Current_Word_As_Written == "US") {
        E.Current_Word_As_Written = "United States";
        DO(tok(E) = "United States");
        E.Current_Word = "united states";
    }
    // An English -ing form after a form of "be" is the verb ("is sleeping"
    // nukkuu) before the dictionary's -ing nouns can take it ("nukkuminen");
    // a word whose first sense is an adjective stays one ("is interesting").
    if (all(english_source(E), Right(E.Current_Word, 3) == "ing", E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(out_before(E)), " olen olet olemme is am are was were "))) {
            E.Noun_Sense_Request = 0;
            E.Verb_Sense_Request = 0;
            const bool adjective = Look(E, 0) && E.Word_Class == 5;
            Undo(E);
            if (!adjective) {
                Next next = Next::Go_On;
                DO(next = Ing_After_Be(E));
                if (next != Next::Go_On) return next;
            }
        }
    }
    // The irregular past of a verb right after its subject (a pronoun, a
    // noun or a name) is that verb, before an entry of its own can take it:
    // "said" is not "kyseinen", "left" not "vasen", "rose" not "ruusu". A
    // word that is also the base form of an irregular verb ("lay", "read")
    // keeps the ordinary look-up, and so does a word that a verb follows ("a
    // red rose is"): it is the subject itself. The auxiliaries ("did", "was",
    // "had", "could") have rules of their own.
    if (all(english_source(E), E.Output_Index > 1, any(E.code_tail("29"), E.code_tail("01"), E.code_tail("02")),
            !WHEN(in_list(LCase(tok(E, 2)), " is are was were has have had will would can could must may "
                                           "might should does did ")))) {
        const Text word = E.Current_Word;
        const long at = E.Irregular_Verbs.Past_At(word);
        if (all(at > 0, InStr(E.Irregular_Verbs, "*" + word + "#") == 0)) {
            long star = at;
            while (star > 1 && E.Irregular_Verbs[static_cast<size_t>(star - 1)] != '*') --star;
            const long hash = InStr(star, E.Irregular_Verbs, "#");
            const Text base = Mid(E.Irregular_Verbs, star + 1, hash - star - 1);
            if (all(E.Irregular_Verbs[static_cast<size_t>(star - 1)] == '*', !base.empty(),
                    !in_list(base, " be have do can will shall may must "))) {
                E.Current_Word = base;
                Verb_Request(E);
                if (Look_Only(E, 3, 0)) {
                    E.Verb_Form_Code = 1;
                    // The headword of a short key is padded ("go "); the
                    // phrases of the verb ("go to work") are found by the
                    // word itself.
                    E.Headword = Trim(E.Headword);
                    return Next::Found_Tail;
                }
                E.Current_Word = word;
                E.Verb_Sense_Request = 0;
            }
        }
    }
    // An English sentence that opens with a word before an article, a
    // determiner or an object pronoun opens with a verb, the imperative
    // ("Open the door", "Click the button", "Help me"): the verb is taken
    // where the word has one.
    if (all(english_source(E), E.Source_Index == 1, has_word(E))) {
        if (WHEN(in_list(LCase(tok(E, 2)), Imperative_Objects))) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
