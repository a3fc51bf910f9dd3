// The English-to-Finnish per-word rules B52 to B80: the agent "by" after a
// passive verb, joins of numerals, titles and coordinated words, the
// intention with "menossa" and "to", progressive forms after a form of
// "olla", the realignment with the code string, and the prepositions "to"
// and "from" put in as words of their own.
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/source_analysis/rules.h"
#include "english_finnish/finnish_word_forms.h"
#include "lookup/token_handlers.h"

namespace kv::word_rules {

namespace {

// Rule B70: a subject-and-auxiliary slot, its subject and the person ending
// of the verb; past rows make the verb past.
struct Progressive_Subject {
    const char* slot;
    const char* subject;
    const char* ending;
    bool past;
};
constexpr Progressive_Subject Progressive_Subjects[] = {
    {"olen", "min\xE4", "n", false},      {"olet", "sin\xE4", "t", false},     {"olemme", "me", "mme", false},
    {"he ovat", "they", "vat", false},    {"h\xE4n on", "h\xE4n", "", false},  {"se on", "se", "", false},
    {"olin", "min\xE4", "n", true},       {"olit", "sin\xE4", "t", true},      {"olimme", "me", "mme", true},
    {"he olivat", "they", "vat", true},   {"h\xE4n oli", "h\xE4n", "", true},  {"se oli", "se", "", true},
};

// Rule B70: the slots of a subject and its auxiliary.
constexpr const char* Subject_Auxiliaries =
    "*olen*olet*olemme*he ovat*h\xE4n on*se on*olin*olit*olimme*he olivat*h\xE4n oli*se oli*";

// The English pronouns of a subject of rule B70.
const char* Subject_Pronouns(const Text& subject) {
    if (subject == "min\xE4") return " i ";
    if (subject == "sin\xE4") return " you ";
    if (subject == "me") return " we ";
    if (subject == "they") return " they ";
    if (subject == "h\xE4n") return " he she ";
    if (subject == "se") return " it ";
    return " ";
}

// Rules B70 and B71, steps 1 and 2: the verb under the -ing word after the
// current one, in a slot after the current word's; true on a hit.
bool Find_Ing_Verb(Engine& E) {
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Request = 1;
    E.Current_Word = LCase(src(E, 2));
    if (!english_analysis::Ing_Verb_Probe(E)) return false;
    // A phrasal verb from the form's base takes the slot ("are looking for"
    // etsi\xE4, "were coming back" palata), Source_Index then two words short
    // of its last word, as the callers step on to the form.
    E.Source_Index += 2;
    DO(Look_Up_Ing_Form_Phrase(E));
    E.Source_Index -= 2;
    return true;
}

// The words right before a "left" that is the verb of its subject ("They
// had left.", "The train has already left.", "Everyone left.") or the
// noun of a side ("on your left", "to the left").
constexpr const char* Not_Before_Remaining_Left =
    " has have had i you he she it we they who everyone everybody someone somebody nobody already just "
    "not never and the a my your his her our their its on to at from ";

// The source word at i closes its clause: a mark or the sentence's end
// follows it.
bool Clause_Ends_At(const Engine& E, long i) {
    const Text& after = E.Source_Tokens.Read_Or_Empty(i + 1);
    return i >= E.Source_Count || (after != " " && !after.empty());
}

// The clause before the current word holds "there", or a quantity of what
// remains ("no", "any", "some", "much", "many", "little", "few", "enough",
// a number, "nothing") within its last eight words after its opening mark,
// with a form of "olla" before it, the possession of "have" ("We have two
// days left." Meill\xE4 on; "Many people left." has none: its "left" is
// their verb).
bool Remainder_Before(const Engine& E) {
    bool quantity = false;
    for (long k = E.Source_Index - 2, n = 0; k >= 1 && n < 8; k -= 2, ++n) {
        const Text w = LCase(E.Source_Tokens.Read_Or_Empty(k));
        if (w == "there") return true;
        if (in_list(w, " no any some much many little few enough nothing anything none ")) quantity = true;
        if (!w.empty() && (InStr("0123456789", Left(w, 1)) > 0 ||
                           in_list(w, " two three four five six seven eight nine ten twenty hundred ")))
            quantity = true;
        if (E.Source_Tokens.Read_Or_Empty(k - 1) != " ") break;
    }
    if (!quantity) return false;
    for (long q = 1; q < E.Output_Index; ++q) {
        const Text slot = LCase(sl(E, q));
        if (in_list(Mid(slot, InStrRev(slot, " ") + 1), " on oli ole ollut onko oliko ")) return true;
    }
    return false;
}

// The words before an adjective and "one" (rule B80a): the determiners and
// the degree words (not a possessive, whose suffix an adjective heading the
// phrase would take: "my new one").
constexpr const char* Before_Adjective_And_One = " a an the this that these those very even much really so too quite ";

// Rules B70 and B71: the -ing word after the current one closes its clause
// and its own entry leads with an adjective ("The film was boring." Elokuva
// oli tyls\xE4, "You were amazing." Olit h\xE4mm\xE4stytt\xE4v\xE4): it stays
// the adjective and is no progressive, as after "is"; not an adjective that
// is the verb's own present participle in -va or -v\xE4 ("was working"
// toimiva, "were moving"), whose verb the progressive takes, though the
// participle of a causative verb is the adjective of a feeling ("were
// annoying" \xE4rsytt\xE4v\xE4) and so are the adjectives of praise ("were
// charming" hurmaava) and "missing", whose verb is another.
bool Ing_Adjective_Closes_Clause(Engine& E) {
    if (!Clause_Ends_At(E, E.Source_Index + 2)) return false;
    const Text kept_word = E.Current_Word;
    const long kept_noun = E.Noun_Sense_Request;
    const long kept_verb = E.Verb_Sense_Request;
    const long kept_class = E.Word_Class;
    const long kept_found = E.Found_Flag;
    E.Current_Word = LCase(src(E, 2));
    english_analysis::Ask(E, english_analysis::Request::Neither);
    Text adjective;
    // (A verbal noun in -minen that the look-up gives the class of an
    // adjective, "sleeping" nukkuminen, is none.)
    if (english_analysis::Look(E, 0) && E.Word_Class == 5 && !ends_with(cur(E), "minen")) adjective = cur(E);
    english_analysis::Undo(E);
    E.Current_Word = kept_word;
    E.Noun_Sense_Request = kept_noun;
    E.Verb_Sense_Request = kept_verb;
    E.Word_Class = kept_class;
    E.Found_Flag = kept_found;
    const bool participle = any(ends_with(adjective, "va"), ends_with(adjective, "v\xE4")) &&
                            !any(ends_with(adjective, "ttava"), ends_with(adjective, "tt\xE4v\xE4"));
    return all(!adjective.empty(),
               any(!participle, in_list(LCase(src(E, 2)), " promising caring loving willing winning charming missing ")));
}

// Rules B70 and B71: "left" after a form of "be" that closes its clause or
// stands before "alone", a place or "with" is one who stays, "j\xE4\xE4d\xE4"
// in the tense of "be" ("The boy was left alone." Poika j\xE4i yksin, "The children were
// left at home." Lapset j\xE4iv\xE4t kotiin), not "vasen"; what remains in a
// clause of "there" or after a quantity is rule B71c's ("There was nothing
// left."). The verb is placed in a slot after the current word's.
constexpr const char* After_Staying_Left = " alone behind with at in on here there home outside without over ";
bool Left_Of_Staying(Engine& E) {
    if (!Lower_Case_Is(src(E, 2), "left")) return false;
    if (!all(src(E, 1) == " ", in_list(LCase(src(E, 0)), " am is are was were "))) return false;
    const long at = E.Source_Index + 2;
    if (!any(Clause_Ends_At(E, at), all(src(E, 3) == " ", in_list(LCase(src(E, 4)), After_Staying_Left))))
        return false;
    for (long k = 1; k < E.Source_Index; k += 2) {
        const Text w = LCase(E.token(k));
        if (any(w == "there", in_list(w, " no any some much many little few enough nothing anything none only ")))
            return false;
    }
    return english_analysis::Place(E, "j\xE4\xE4" "d\xE4", 3);
}

}  // namespace

constexpr std::string_view Forms_Of_Be = " is are am was were be been being ";
// The words that open a place after "been to" (rule B71b): the determiners
// and possessives, and the places one goes to and comes back from.
constexpr const char* Place_Openers =
    " the a an my your his her its our their this that these those school church work prison hospital "
    "college university class town sea ";

Flow Agent_And_Join_Rules(Engine& E) {
    long O = E.Output_Index;
    // Rule B52: the agent "by" after a passive verb, a participle after a
    // form of "be" ("was sent by"); after a simple past "by" is the
    // preposition ("went by car", autolla).
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 0, src(E, 2) == "by",
            any(in_list(LCase(src(E, -2)), Forms_Of_Be), in_list(LCase(src(E, -4)), Forms_Of_Be)))) {
        const Text tail = Split_Off_Tail(E, O);
        Make_Forms(E, Verb_Word, O);
        const Text suffix = Right(Row(E, 4), 3) == "nut" ? "malla" : "m\xE4ll\xE4";
        DO(E.slot(O) = Stem(E, O) + Row(E, 1) + suffix + tail);
        E.Source_Index += 2;
        E.Word_Class = 61;
    }
    // Rule B53.
    if (all(O > 2, prev_codes(E, 2) == "0188", E.Word_Class < 3) && in_list(sl(E, O - 2), " ja tai ")) {
        Join_Previous_Slot(E, " ");
        E.Word_Class = 1;
    }
    O = E.Output_Index;
    // Rule B54.
    if (all(E.Word_Class < 3, E.Plural_Flag > 0)) Set_Mark(E, O, "pl");
    // Rule B55.
    if (O > 2 && prev_codes(E) == "02" && mark(E, O - 2) == "Nu") Set_Code(E, O - 2, "05");
    // Rule B56.
    if (all(O > 2, E.Word_Class == 5, in_list(Right(cur(E), 2), " va v\xE4 ")) && sl(E, O - 2) == "olevan")
        DO(E.slot(O - 2).clear());
    // Rule B57: a number joins its noun.
    if (all(O > 2, in_list(prev_codes(E, 2), " 0302 0301 "), E.Word_Class < 3) && Val(sl(E, O - 2)) > 0) {
        Join_Previous_Slot(E, " ");
        const long J = E.Output_Index;
        if (mark(E, J) == "Nu") Set_Mark(E, J, "  ");
        if (gflag(E, J + 2) > 0) {
            Set_Mark(E, J, "g1");
            DO(E.flag(J + 2) = 0);
        }
        E.Word_Class = 1;
    }
    O = E.Output_Index;
    // Rule B58.
    if (all(O > 2, prev_codes(E, 2) == "0188", E.Word_Class < 3) && in_list(sl(E, O - 2), " ja tai "))
        Join_Previous_Slot(E, " ");
    O = E.Output_Index;
    // Rule B59.
    if (all(O > 2, E.Word_Class == 3) && sl(E, O - 2) == "ett\xE4") DO(E.slot(O - 2) = "joka");
    // Rules B60 to B64.
    if (all(E.Word_Class == 3, E.Plural_Flag == 1)) Set_Mark(E, O, "pl");
    if (all(prev_codes(E) == "03", E.Word_Class == 3, E.Verb_Form_Code == 1)) E.Verb_Form_Code = 2;
    if (all(cur(E) == "is", src(E, 0) == "on")) {
        DO(E.slot(O) = "on");
        E.Word_Class = 95;
    }
    // The forms of the negation verb with a person of their own ("en", "et",
    // "emme", "ette", from "I do not" and the like) are negation verbs too, and
    // so is one that opens the sentence with a capital.
    if (in_list(LCase(cur(E)), " ei eiv\xE4t en et emme ette ")) E.Word_Class = 78;
    if (all(E.Word_Class < 3, in_list(E.Current_Source_Token, E.Number_Words))) E.Word_Class = 5;
    return Flow::Go_On;
}

Flow Progressive_Rules(Engine& E) {
    using english_analysis::Look;
    using english_analysis::Undo;
    long O = E.Output_Index;
    // "going" and "to" after a form of "olla" are the intention, not a
    // progressive "go": the form takes "menossa" and the source stands on
    // "going", as rule B65 reads them.
    if (all(src(E, 2) == "going", src(E, 4) == "to",
            any(in_star_list(LCase(cur(E)), Subject_Auxiliaries),
                in_list(LCase(cur(E)), " on ovat oli olivat is am are was were ")))) {
        DO(E.slot(O) += " menossa");
        E.Source_Index += 2;
    }
    // Rule B65: the intention with "menossa" and "to"; before a word that is
    // no verb, the going to a place (rule B65a).
    if (all(ends_with(cur(E), " menossa"), src(E, 2) == "to")) {
        E.Current_Word = src(E, 4);
        E.Noun_Sense_Request = 0;
        E.Verb_Sense_Request = 1;
        Look(E, 0);
        if (all(E.Found_Flag > 0, E.Word_Class != 3)) Undo(E);
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) {
            E.Output_Index -= 1;
            Translate_Going_To(E);
        } else {
            Going_To_A_Place(E);
        }
    }
    O = E.Output_Index;
    // Rule B66: a title before a name.
    if (all(O > 2, E.Word_Class < 3, E.Capitalised_Mid_Sentence > 0) && in_list(sl(E, O - 2), " rouva herra ")) {
        Capitalise_Slot(E);
        Capitalise_Slot(E, O - 2);
        Join_Previous_Slot(E, " ");
        E.Word_Class = 1;
    }
    O = E.Output_Index;
    // Rules B67 to B69.
    if (all(prev_codes(E) == "01", E.Word_Class < 3, gflag(E, O) == 0, E.Plural_Flag > 0)) {
        Set_Mark(E, O, "pl");
        E.Word_Class = 1;
    }
    if (all(prev_codes(E, 2) == "9001", E.Word_Class == 3, E.Verb_Form_Code == 1)) {
        E.Verb_Form_Code = 3;
        Set_Mark(E, O, "p3");
        E.Word_Class = 3;
    }
    if (all(prev_codes(E, 3) == "900505", E.Word_Class < 3)) DO(Mid_Set(E.Class_Codes, Len(E.Class_Codes), 1, "1"));
    // Rule B70: a progressive after a subject-and-auxiliary slot.
    if (in_star_list(LCase(cur(E)), Subject_Auxiliaries) &&
        ((ends_with(src(E, 2), "ing") && !Ing_Adjective_Closes_Clause(E) && Find_Ing_Verb(E)) ||
         Left_Of_Staying(E))) {
        const long V = E.Output_Index;
        const Text word_before = LCase(src(E, -2));
        E.Source_Index += 2;
        Make_Forms(E, Verb_Word, V);
        Text subject;
        Text ending;
        const Text auxiliary = LCase(sl(E, V - 1));
        for (const Progressive_Subject& p : Progressive_Subjects)
            if (auxiliary == p.slot) {
                DO(E.slot(V - 1) = p.subject);
                subject = p.subject;
                ending = p.ending;
                if (p.past) E.Verb_Form_Code = 1;
            }
        // A subject that the word before already gives, in Finnish or as the
        // English pronoun, is not written twice.
        const Text before = LCase(sl(E, V - 3));
        const bool said = V > 3 && (before == subject || (subject == "they" && before == "he") ||
                                    in_list(word_before, Subject_Pronouns(subject)));
        // After the subject the verb stands in its dictionary form, and the
        // sentence pass gives it the subject's person as to a simple verb
        // ("min\xE4 luen").
        if (said) {
            DO(E.slot(V - 1) = E.slot(V));
        } else {
            DO(E.slot(V - 1) = subject + " " + Stem(E, V) + Row(E, E.Verb_Form_Code + 1) + ending);
        }
        E.Output_Index -= 1;
        E.Word_Class = 3;
    }
    // Rule B71: a progressive after a bare auxiliary. The auxiliary gives
    // way to the verb in its dictionary form, whose person and tense the
    // sentence pass makes as for a simple verb: "on" the third person
    // singular, "ovat" the plural of its subject ("naiset puhuvat"), "oli"
    // and "olivat" the past.
    if (in_list(LCase(cur(E)), " on ovat oli olivat ") &&
        ((ends_with(src(E, 2), "ing") && !Ing_Adjective_Closes_Clause(E) && Find_Ing_Verb(E)) ||
         Left_Of_Staying(E))) {
        const long V = E.Output_Index;
        E.Source_Index += 2;
        const Text auxiliary = LCase(sl(E, V - 1));
        if (auxiliary == "on") E.Plural_Flag = 1;
        if (in_list(auxiliary, " oli olivat ")) E.Verb_Form_Code = 1;
        DO(E.slot(V - 1) = E.slot(V));
        E.Output_Index -= 1;
        E.Word_Class = 3;
    }
    // Rule B71a: "been" and an -ing verb ("have been reading"): the action
    // that has gone on is the perfect of that verb, so "ollut" gives way to
    // its active past participle ("olen lukenut", "on asunut"); the sentence
    // pass gives it the auxiliary's person.
    if (all(LCase(cur(E)) == "ollut", LCase(src(E, 0)) == "been", ends_with(src(E, 2), "ing"))) {
        const long word_class = E.Word_Class;
        if (Find_Ing_Verb(E)) {
            const long V = E.Output_Index;
            const Text tail = Split_Off_Tail(E, V);
            Make_Forms(E, Verb_Word, V);
            const Text participle_row = Row(E, 4);
            if (ends_with(participle_row, "ut") || ends_with(participle_row, "yt")) {
                E.Source_Index += 2;
                DO(E.slot(V - 1) = Stem(E, V) + participle_row + tail);
                E.Output_Index -= 1;
            } else {
                // (No participle: the -ing word is left to the rules after.)
                Undo(E);
            }
            E.Word_Class = word_class;
        }
    }
    // Rule B71b: "been to" a place is having been there, not going there:
    // the "to" reads as "in", whose place is where one was ("I have been to
    // Rome." Olen ollut Roomassa, "Have you been to the zoo?" Oletko ollut
    // el\xE4intarhassa?). Only before a name, a determiner or a possessive,
    // or a place one visits; "been to" before a verb keeps its "to".
    if (Lower_Case_Is(src(E, 0), "been") &&
        all(in_list(LCase(cur(E)), " ollut olleet olla "), Lower_Case_Is(src(E, 2), "to"), src(E, 3) == " ") &&
        any(capital_letter(src(E, 4)), in_list(LCase(src(E, 4)), Place_Openers)))
        DO(E.token(E.Source_Index + 2) = "in");
    // Rule B71c: "left" closing its clause after what remains, in a clause
    // of "there" or after a quantity ("There is no milk left." Maitoa ei ole
    // j\xE4ljell\xE4, "We have two days left.", "How many are there left?"), is
    // what is still there, "j\xE4ljell\xE4", not the verb "leave" nor "vasen".
    if (Lower_Case_Is(src(E, 0), "left") &&
        all(E.Source_Index > 2, src(E, -1) == " ", !in_list(LCase(src(E, -2)), Not_Before_Remaining_Left)) &&
        Clause_Ends_At(E, E.Source_Index) && Remainder_Before(E)) {
        DO(E.slot(E.Output_Index) = "j\xE4ljell\xE4");
        E.Word_Class = 8;
        E.Verb_Form_Code = 0;
    }
    // Rule B72: realignment with the code string.
    if (E.Output_Index > Len(E.Class_Codes) + 1) {
        const long p = Len(E.Class_Codes) + 1;
        DO(E.slot(p) = E.slot(E.Output_Index));
        E.Output_Index = p;
    }
    return Flow::Go_On;
}

Flow Late_Mark_Rules(Engine& E) {
    long O = E.Output_Index;
    // Rule B73.
    if (O > 4) {
        const bool of_phrase = all(Mid(E.Class_Codes, O - 4, 4) == "0190", sl(E, O - 2) == "of");
        if (all(of_phrase, E.Word_Class < 3)) Set_Code(E, O - 2, "91");
        if (all(of_phrase, E.Word_Class == 5)) Set_Code(E, O - 2, "91");
    }
    // Rules B74 to B78.
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3, E.Plural_Flag > 0)) Set_Mark(E, O - 2, "pl");
    // A numeral keeps its mark "Nu": the sentence pass builds its noun from it.
    if (all(O > 2, prev_codes(E) == "05", E.Word_Class < 3, E.Plural_Flag > 0, mark(E, O - 2) != "Nu"))
        Set_Mark(E, O - 2, "pl");
    if (in_list(cur(E), " minun sinun meid\xE4n heid\xE4n h\xE4nen sen ")) E.Word_Class = 98;
    if (in_list(cur(E), " min\xE4 sin\xE4 me he h\xE4n se ")) E.Word_Class = 29;
    if (cur(E) == "on") E.Word_Class = 90;
    // Rule B79: "to" after "menossa", "from" after a form of "leave".
    if (all(E.Source_Index > 2, O > 2, E.Word_Class < 3)) {
        if (LCase(sl(E, O - 2)) == "menossa") Open_Following_Slot(E, "88", "to", 90);
        if (in_list(src(E, -2), " leave leaves leaving left ")) Put_Preposition_Before(E, "from");
    }
    O = E.Output_Index;
    // Rule B80: "to" after "puhua" and "kertoa"; not before a language,
    // which is what is spoken ("speak Finnish" puhua suomea).
    if (all(O > 2, prev_codes(E) == "03", E.Word_Class < 3, !in_list(LCase(E.Current_Word_As_Written), Language_Words)) &&
        in_list(sl(E, O - 2), " puhua kertoa "))
        Put_Preposition_Before(E, "to");
    // Rule B80a: "one" after an adjective that follows a determiner or a
    // degree word stands for a noun that Finnish leaves out: the adjective
    // is the noun phrase's head and takes its case ("I want the red one."
    // Haluan punaisen, "She bought a new one." H\xE4n osti uuden, "the old
    // ones" vanhat).
    const bool one = any(Lower_Case_Is(src(E, 0), "one"), Lower_Case_Is(src(E, 0), "ones"));
    if (one && all(O > 2, src(E, -1) == " ", prev_codes(E) == "05", E.Source_Index > 4, src(E, -3) == " ") &&
        in_list(LCase(src(E, -4)), Before_Adjective_And_One)) {
        E.Output_Index -= 2;
        E.Word_Class = 1;
        if (LCase(src(E, 0)) == "ones") E.Plural_Flag = 1;
    }
    // (So "one" after "which" opening a question: "mik\xE4" stands for both
    // words, "Which one is yours?" Mik\xE4 on sinun?)
    if (one && all(O > 2, Lower_Case_Is(src(E, 0), "one"), E.Source_Index == 3, src(E, -1) == " ",
                   Lower_Case_Is(src(E, -2), "which"))) {
        const long which_class = Val(prev_codes(E));
        E.Output_Index -= 2;
        E.Word_Class = which_class;
    }
    return Flow::Go_On;
}

}  // namespace kv::word_rules
