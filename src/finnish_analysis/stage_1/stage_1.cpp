// Stage 1 of the Finnish analyser: its entry, the entry's rewrites and
// special words, its rule list (one block a file, called here in order) and
// the hand-off to stage 2.
#include "finnish_analysis/stage_1/stage_1.h"
#include "finnish_analysis/case_endings/case_endings.h"
#include "finnish_analysis/analyser/kept_look_up.h"
#include "finnish_analysis/stage_5/stage_5.h"

#include <vector>

namespace kv {

using namespace analysis;

namespace {

void Analyse_Word(Engine& E);

// A past participle right after the negation verb is its past: "ei tullut"
// did not come, "emme ostaneet" we did not buy, "etk\xF6 tullut" did you not
// come ("ei ole tullut", the perfect, comes with "ei ole", a token of its
// own). As the rules for -tunut and -kaan do, the negation's slot takes "did
// not" and the verb stays in its plain form; a verb in "be " gives "was not"
// ("were not" after a plural person), "can" "could not". The negation is
// then placed, so its code is no longer that of a negation verb waiting for
// its verb.
void Past_After_Negation(Engine& E, const Text& word) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis || E.Word_Class != 3) return;
    // ("voinut" is a headword of its own, "could".)
    const bool could = in_list(word, " voinut voineet ");
    if ((E.Verb_Form_Code != 2 && !could) || !E.Pending_Word.empty()) return;
    if (!ends_one_of(word, " nut nyt lut lyt sut syt ") && !ends_one_of(word, " neet leet reet seet ")) return;
    const Text negator = previous_word(E);
    if (E.Output_Index <= 2 ||
        !in_list(negator, " ei en et emme ette eiv\xE4t enk\xF6 etk\xF6 emmek\xF6 ettek\xF6 "))
        return;
    // "ei voinut" has rules of its own.
    if (could && negator == "ei") return;
    const long q = E.Output_Index - 2;
    // The negation verb is the word before, with its code the last one.
    if (Len(E.Class_Codes) != q + 1) return;
    const Text before = E.slot(q);
    // The person forms come with their pronoun: "i do not", "we do not", in
    // a question "do you not".
    Text pronoun;
    bool question = false;
    if (!in_list(before, " no not don't ")) {
        if (Right_View(before, 7) == " do not") {
            pronoun = Left(before, Len(before) - 7);
        } else if (Left(before, 3) == "do " && Right_View(before, 4) == " not") {
            pronoun = Mid(before, 4, Len(before) - 7);
            question = true;
        }
        if (!in_list(pronoun, " i you we ")) return;
    }
    const bool plural = in_list(negator, " emme ette eiv\xE4t emmek\xF6 ettek\xF6 ") || pronoun == "you";
    const auto negated = [&](const Text& auxiliary) {
        if (question) return auxiliary + " " + pronoun + " not";
        return pronoun.empty() ? auxiliary + " not" : pronoun + " " + auxiliary + " not";
    };
    Text& verb = E.slot(E.Output_Index);
    if (could || verb == "can") {
        DO(verb = negated("could"));
        DO(E.slot(q) = question ? Text() : pronoun);
        if (!question && !pronoun.empty()) DO(verb = "could not");
    } else if (begins_with(verb, "be ")) {
        DO(verb = Mid(verb, 4));
        DO(E.slot(q) = negated(plural ? "were" : "was"));
    } else {
        DO(E.slot(q) = negated("did"));
    }
    DO(E.set_code_at(q, "08"));
    E.Verb_Form_Code = 0;
}

// So is the passive participle after "ei": "ei tallennettu" was not saved.
void Passive_Past_After_Negation(Engine& E, const Text& word) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis || E.Word_Class != 3 || E.Verb_Form_Code != 3 ||
        !E.Pending_Word.empty() || !ends_one_of(word, " tu ty ") || E.Output_Index <= 2 || previous_word(E) != "ei")
        return;
    const long q = E.Output_Index - 2;
    if (!E.code_tail("78") || Len(E.Class_Codes) != q + 1 || !in_list(E.slot(q), " no not ")) return;
    DO(E.slot(q) = "was not");
    DO(E.set_code_at(q, "08"));
    DO(Make_English_Verb_Form(E));
    E.Verb_Form_Code = 0;
}

// And the conditional, whose "would" waits in Pending_Word: "ei tulisi"
// would not come.
void Conditional_After_Negation(Engine& E) {
    if (E.Found_Flag <= 0 || E.In_Compound_Analysis || E.Word_Class != 3 || E.Pending_Word != "would" ||
        E.Output_Index <= 2 || previous_word(E) != "ei" || !E.code_tail("78"))
        return;
    const long q = E.Output_Index - 2;
    if (Len(E.Class_Codes) != q + 1 || !in_list(E.slot(q), " no not ")) return;
    DO(E.slot(q) = "would not");
    DO(E.set_code_at(q, "08"));
    E.Pending_Word.clear();
}

void Analyse_Word(Engine& E);

// The emphatic clitics "-han"/"-h\xE4n" and "-pa"/"-p\xE4" add no word of their
// own: a verb form, the negation verb, a pronoun or an adverb with one
// ("katsokaahan" do look, "tulehan" come, "onhan" is, "eih\xE4n" no,
// "menn\xE4\xE4np\xE4" let's go, "tied\xE4th\xE4n" you know, "nyth\xE4n" now) is read as the
// word without it, and its token loses the clitic, so that the later rules
// see the plain form. The clitic follows a vowel or a person ending ("-n",
// "-t") and takes the vowel harmony of the word. A noun's form in -han or
// -pa ("rahan", "kauppa", "lupa") is its own: the word less the letters is
// taken only where it is a verb, a pronoun, the copula or an adverb.
Flow Emphatic_Clitic(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    long cut = 0;
    if (ends_one_of(word, " han h\xE4n ")) cut = 3;
    else if (ends_one_of(word, " pa p\xE4 ")) cut = 2;
    if (cut == 0 || Len(word) - cut < 2) return Flow::Go_On;
    const Text rest = Left(word, Len(word) - cut);
    // (A passive with "-pa" has rules of its own: "K\xE4yd\xE4\xE4np\xE4" let's go.)
    if (ends_one_of(rest, " aan \xE4\xE4n ")) return Flow::Go_On;
    const char last = rest.back();
    if (InStr("aeiouy\xE4\xF6nt", Text(1, last)) == 0) return Flow::Go_On;
    const bool back = InStr(rest, "a") > 0 || InStr(rest, "o") > 0 || InStr(rest, "u") > 0;
    if (back != (Mid(word, Len(word) - cut + 2, 1) == "a")) return Flow::Go_On;
    const auto plain = [](long c) { return c == 3 || c == 8 || c == 9 || c == 89 || c == 95; };
    // A question word with "-kohan"/"-k\xF6h\xE4n" ("mit\xE4k\xF6h\xE4n", "miss\xE4k\xF6h\xE4n") is
    // the question word (a pronoun, or an adverb of class 5 or 8).
    // A verb's question with it ("toimiikohan", "ymm\xE4rr\xE4tk\xF6h\xE4n") is read as the
    // question without "-han" ("toimiiko"), as any verb form with the clitic.
    if (cut == 3 && ends_one_of(rest, " ko k\xF6 ")) {
        if (Len(rest) <= 4) return Flow::Go_On;
        E.Current_Word = Left(rest, Len(rest) - 2);
        if (Look(E, 0, "")) {
            if (E.Word_Class == 9 || E.Word_Class == 8 || E.Word_Class == 5) {
                cut += 2;
            } else {
                Withdraw(E);
            }
        }
        E.Current_Word = word;
    }
    E.Current_Word = rest;
    if (E.Found_Flag > 0) {
    } else if (Look(E, 0, "")) {
        if (!plain(E.Word_Class)) Withdraw(E);
    } else {
        Analyse_Word(E);
        if (E.Found_Flag > 0 && !plain(E.Word_Class)) Withdraw(E);
    }
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    const Text token = E.token(E.Source_Index);
    DO(E.token(E.Source_Index) = Left(token, Len(token) - cut));
    return Flow::Finished;
}

// Rule of our own. A form of a pronoun or a demonstrative that the dictionary
// holds ("heist\xE4", "sen", "tuosta", "h\xE4net", "siit\xE4", "t\xE4h\xE4n") with "-kin"
// (also) or with the question's "-ko"/"-k\xF6" ("Pid\xE4n heist\xE4kin", I also like
// them; "Siit\xE4k\xF6 on kyse?"): the form, with "also" for "-kin". The later
// rules cut into the form ("heist\xE4kin" hei, "senkin" senkki, "t\xE4h\xE4nk\xF6"
// t\xE4ht\xE4\xE4) or left it untranslated. ("tuon", also I bring, keeps its
// question to the verb rules: "Tuonko sen?")
constexpr const char* Pronoun_Form_Words =
    " i you he she it we they me him her us them this that these those who whom what which its my your his our "
    "their in into about from with to on at of by for as ";
Flow Clitic_On_Pronoun_Form(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    const bool kin = ends_with(word, "kin");
    long cut = kin ? 3 : 0;
    if (!kin && ends_one_of(word, " ko k\xF6 ")) cut = 2;
    if (cut == 0 || Len(word) - cut < 3) return Flow::Go_On;
    const Text rest = Left(word, Len(word) - cut);
    if (!kin) {
        const bool back = InStr(rest, "a") > 0 || InStr(rest, "o") > 0 || InStr(rest, "u") > 0;
        if (back != (Right(word, 1) == "o") || rest == "tuon") return Flow::Go_On;
    }
    E.Current_Word = rest;
    const bool found = Look(E, 0, "");
    E.Current_Word = word;
    if (!found) return Flow::Go_On;
    // (The dictionary holds verb forms in the class too, "olet" you are,
    // "voin" I can: a pronoun's English is its pronoun with or without a
    // preposition.)
    bool pronoun = E.Word_Class == 9;
    for (const Text& w : Split(slot(E), " "))
        if (!w.empty() && !in_list(LCase(w), Pronoun_Form_Words)) pronoun = false;
    if (!pronoun) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Analysed_Word_Memo = word;
    if (kin) E.Pending_Word = "also";
    return Flow::Finished;
}

// Rule of our own. A verb's first or second person with "-kin" ("tied\xE4nkin"
// as it happens I know, "olinkin", "tiesitk\xF6" no: "tiesitkin",
// "tied\xE4ttekin", "menimmekin") is read as the person form without it, and
// its token loses the clitic, as with "-han": the person's pronoun is in
// the form, and "also" before it took the pronoun's place ("Also know it")
// or the later rules cut the word elsewhere ("tied�ttek").
Flow Kin_On_Person_Form(Engine& E) {
    if (E.In_Compound_Analysis || E.Current_Word.size() < 7 || !ends_with(E.Current_Word, "kin")) return Flow::Go_On;
    const Text word = E.Current_Word;
    const Text rest = Left(word, Len(word) - 3);
    if (!ends_one_of(rest, " n t ") && !ends_one_of(rest, " mme tte ")) return Flow::Go_On;
    E.Current_Word = rest;
    if (!Look(E, 0, "")) Analyse_Word(E);
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // (A verb, or a form of "olla" or a modal whose English holds its
    // pronoun: "olin" i was, "osaat" you can.)
    bool verb = E.Word_Class == 3 || E.Word_Class == 89;
    if (E.Word_Class == 9) {
        const std::vector<Text> words = Split(LCase(slot(E)), " ");
        verb = words.size() >= 2 && in_list(words[0], " i you we ") &&
               in_list(words[1], " am are was were can could have had will would may might must should ");
    }
    if (!verb) {
        Withdraw(E);
        return Flow::Go_On;
    }
    const Text token = E.token(E.Source_Index);
    DO(E.token(E.Source_Index) = Left(token, Len(token) - 3));
    return Flow::Finished;
}

// Rule of our own. A noun with a possessive suffix and a clitic after it
// ("kirjasi-kin" your book too, "avaimiani-kaan", "is\xE4ni-k\xF6", "autosi-kaan",
// "yst\xE4v\xE4ni-k\xE4\xE4n"): the noun with its possessive, "also" for "-kin". The
// later rules cut the word elsewhere ("kirjasikin" also logged, "autosikaan"
// to the car pig) or left it untranslated.
Flow Clitic_On_Possessive_Form(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    // (Each clitic below ends in "n", "o" or "\xF6".)
    if (!ends_with(E.Current_Word, "n") && !ends_with(E.Current_Word, "o") && !ends_with(E.Current_Word, "\xF6"))
        return Flow::Go_On;
    const Text word = E.Current_Word;
    long cut = 0;
    if (ends_with(word, "kin")) cut = 3;
    else if (ends_one_of(word, " kaan k\xE4\xE4n ")) cut = 4;
    else if (ends_one_of(word, " ko k\xF6 ")) cut = 2;
    if (cut == 0 || Len(word) - cut < 5) return Flow::Go_On;
    const Text rest = Left(word, Len(word) - cut);
    if (!ends_one_of(rest, " ni si ") && !ends_one_of(rest, " mme nne nsa ns\xE4 ")) return Flow::Go_On;
    // (A word of its own with the letters of a suffix is left to the later
    // rules: "minne-k\xE4\xE4n" anywhere.)
    if (Is_Key_Held(E, rest, nullptr)) return Flow::Go_On;
    E.Current_Word = rest;
    Analyse_Word(E);
    E.Current_Word = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // (A noun's or a name's only: "tulisitko", "l\xE4htisik\xF6" are verbs'
    // questions.)
    if (E.Word_Class != 1 && E.Word_Class != 2) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Analysed_Word_Memo = word;
    if (cut == 3) E.Pending_Word = "also " + E.Pending_Word;
    return Flow::Finished;
}

// Rule of our own. The genitive plural with a possessive suffix, which drops
// the genitive's "n" ("yst\xE4vie-ni" of my friends, "poikie-si", "tytt\xF6je-mme",
// "yst\xE4vie-ns\xE4"): the genitive plural with the suffix's possessive ("Se on
// yst\xE4vieni talo" It is my friends' house). The later rules read the noun
// without its genitive ("House my friends").
Flow Plural_Genitive_With_Suffix(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    struct Suffix {
        const char* text;
        const char* possessive;
    };
    static constexpr Suffix Suffixes[] = {{"ni", "my"},   {"si", "your"}, {"mme", "our"},
                                          {"nne", "your"}, {"nsa", ""},    {"ns\xE4", ""}};
    // (Each stem below ends in "ie" or "je".)
    if (E.Current_Word.find("ie") == Text::npos && E.Current_Word.find("je") == Text::npos) return Flow::Go_On;
    for (const Suffix& x : Suffixes) {
        const std::string_view suffix = x.text;
        const long n = Len(E.Current_Word) - static_cast<long>(suffix.size());
        if (n < 5 || !ends_with(E.Current_Word, suffix)) continue;
        const Text word = E.Current_Word;
        const Text stem = Left(word, n);
        // (Not the agent participle's "-mien", "saamiesi muffinien" of the
        // muffins you got, which its own rules read.)
        // (The plural's "j" follows a vowel, "tytt\xF6-j-en": "velje-si" is of
        // "veli", your brother.)
        const bool j_plural = ends_with(stem, "je") && InStr("aeiouy\xE4\xF6", Mid(stem, n - 2, 1)) > 0;
        if ((!ends_with(stem, "ie") && !j_plural) || ends_with(stem, "mie")) return Flow::Go_On;
        E.Current_Word = stem + "n";
        if (!Look(E, 0, "")) Analyse_Word(E);
        E.Current_Word = word;
        if (E.Found_Flag <= 0) return Flow::Go_On;
        bool genitive = false;
        DO(genitive = E.flag(E.Output_Index) > 0);
        // (A genitive singular of a j-stem stays with the later rules:
        // "velje-ni" my brother.)
        if (E.Word_Class != 1 || !genitive || E.Plural_Flag <= 0) {
            Withdraw(E);
            return Flow::Go_On;
        }
        E.Analysed_Word_Memo = word;
        // (The person's possessive stands in the slot, before the genitive's
        // noun; the third person's waits, as with the other suffixes, for
        // the rules that find its owner.)
        if (*x.possessive != 0) DO(slot(E) = Text(x.possessive) + " " + slot(E));
        else E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// The abessive of a noun ("raha-tta" without money, "syy-tt\xE4" for no
// reason, "luva-tta" of "lupa"): the noun with "without", where the word
// less "-tta"/"-tt\xE4" ends in a vowel and is a noun of the dictionary, or is
// one with the strong grade of its last consonant (v to p, d to t, a single
// k, p, t doubled). The later rules took the same cut without the
// preposition ("He made it money"). The partitive of a noun in -si has the
// same letters ("vuotta" of "vuosi", "kuutta", "uutta"): where the stem and
// "si" is a headword, the word is left to the later rules, as is one in
// -matta/-m\xE4tt\xE4.
Flow Abessive_Of_Noun(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    if (Len(word) < 6 || !ends_one_of(word, " tta tt\xE4 ")) return Flow::Go_On;
    Text stem = Left(word, Len(word) - 3);
    // A noun in -e has its abessive of the long vowel ("huonee-tta"): the
    // word less "-tta" with one "e" is the partitive ("huone-tta").
    if (ends_with(stem, "e")) {
        if (!ends_with(stem, "ee")) return Flow::Go_On;
        stem = Left(stem, Len(stem) - 1);
    }
    const Text vowel = Right(stem, 1);
    if (InStr("aeiouy\xE4\xF6", vowel) == 0 || Is_Key_Held(E, stem + "si", nullptr)) return Flow::Go_On;
    // (The third infinitive's abessive, "sanomatta" without saying, is the
    // verb's.)
    if (ends_one_of(stem, " ma m\xE4 ")) return Flow::Go_On;
    // After a form of "olla" the adjective in -ton that the later rules find
    // (the word less "ta" and "on", where the word less "-tta" is no
    // headword) is the predicate ("on luvatta" is unauthorized).
    if (in_list(previous_word(E), " on oli olen olet olemme olette ovat olivat olin olit ole ollut olla ") &&
        Is_Key_Held(E, Left(word, Len(word) - 2) + "on", nullptr) && !Is_Key_Held(E, stem, nullptr))
        return Flow::Go_On;
    std::vector<Text> nouns = {stem};
    const Text weak = Mid(stem, Len(stem) - 1, 1);
    const Text head = Left(stem, Len(stem) - 2);
    const bool after_vowel = InStr("aeiouy\xE4\xF6lmnr", Right(head, 1)) > 0 && !head.empty();
    if (weak == "v") nouns.push_back(head + "p" + vowel);
    if (weak == "d") nouns.push_back(head + "t" + vowel);
    if (after_vowel && InStr("kpt", weak) > 0) nouns.push_back(head + weak + weak + vowel);
    for (const Text& noun : nouns) {
        if (!Look_As_Class(E, noun, 1)) continue;
        slot(E) = "without " + slot(E);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule of our own. The instructive plural of a noun in -us/-ys or in -e
// ("vaikeuksin" with difficulties, "kysymyksin", "v\xE4ittein" with claims,
// "ohjein"): the noun in the plural with "with". No past or superlative of
// the dictionary has these letters ("pienein", "kaunein" give no noun in
// -e). The later rules left the word untranslated.
Flow Instructive_Plural(Engine& E) {
    if (E.In_Compound_Analysis || E.Current_Word.size() < 7 || !ends_with(E.Current_Word, "in")) return Flow::Go_On;
    const Text word = E.Current_Word;
    const long n = Len(word);
    Text noun;
    if (ends_one_of(word, " uksin yksin ")) {
        noun = Left(word, n - 4) + "s";
    } else if (ends_with(word, "ein")) {
        // (The plural's stem has the strong grade: "v\xE4itte-i-n" of "v\xE4ite".)
        const Text stem = Left(word, n - 3);
        noun = stem + "e";
        for (const char* strong : {"tt", "kk", "pp"})
            if (ends_with(stem, strong)) noun = Left(stem, Len(stem) - 1) + "e";
    } else {
        return Flow::Go_On;
    }
    if (!Is_Key_Held(E, noun, nullptr)) return Flow::Go_On;
    if (!Look_As_Class(E, noun, 1)) return Flow::Go_On;
    E.Plural_Flag = 1;
    E.Pending_Word = "with";
    return Flow::Finished;
}

// Rule of our own. The illative of a noun used in the plural only in
// -aiset/-\xE4iset ("hautajais-iin" to the funeral, "myyj\xE4is-iin"), where no
// singular in -ainen is a headword: the noun with "to". The later rules split the word ("to the grave and") or
// took a shorter word ("myyj\xE4").
Flow Illative_Of_Plural_Noun(Engine& E) {
    if (E.In_Compound_Analysis || E.Current_Word.size() < 9 || !ends_one_of(E.Current_Word, " aisiin \xE4isiin "))
        return Flow::Go_On;
    const Text word = E.Current_Word;
    // (A noun of the singular in -ainen keeps its reading: "muurahaisiin"
    // to the ants, of "muurahainen".)
    const Text noun = Left(word, Len(word) - 3) + "et";
    if (!Is_Key_Held(E, noun, nullptr) || Is_Key_Held(E, Left(word, Len(word) - 4) + "nen", nullptr))
        return Flow::Go_On;
    if (!Look_As_Class(E, noun, 1)) return Flow::Go_On;
    E.Pending_Word = "to";
    return Flow::Finished;
}

// Rule of our own. An adjective of a language, the language's genitive
// and "-kielinen" in any case ("islanninkielinen" Icelandic,
// "arabiankielisen", "norjankielisi\xE4"), where the dictionary holds the
// language's translative ("islanniksi" in Icelandic) and not the adjective:
// the language's English. The later rules split the word elsewhere
// ("tanskankielisen" Denmark language) or found nothing.
Flow Adjective_Of_Language(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const size_t at = E.Current_Word.find("nkieli");
    if (at == Text::npos || at < 3) return Flow::Go_On;
    const Text word = E.Current_Word;
    const Text after = word.substr(at + 6);
    if (after != "nen" && !begins_with(after, "s")) return Flow::Go_On;
    // (An adjective of the dictionary keeps its own entry and the rules of
    // its cases: "japaninkieliseen lauseeseen" to a Japanese sentence.)
    const Text adjective = word.substr(0, at + 6) + "nen";
    const Text translative = word.substr(0, at) + "ksi";
    if (Is_Key_Held(E, adjective, nullptr) || !Is_Key_Held(E, translative, nullptr)) return Flow::Go_On;
    E.Current_Word = translative;
    const bool found = Look(E, 0, "");
    E.Current_Word = word;
    if (!found) return Flow::Go_On;
    if (E.Word_Class != 5 || !begins_with(slot(E), "in ")) {
        Withdraw(E);
        return Flow::Go_On;
    }
    DO(slot(E) = Mid(slot(E), 4));
    E.Headword = adjective;
    if (ends_with(word, "t")) E.Plural_Flag = 1;
    return Flow::Finished;
}

// Rule of our own. The genitive of a noun whose "p" or "k" is "v" in the
// weak grade ("kylpy" kylvyn, "suku" suvun, "apu" avun): the noun in the
// genitive, where the weak stem is no headword of its own ("kasvu-n" stays
// "kasvu"). The later rules took the word to a verb ("kylv\xE4\xE4" sow,
// "sutia").
Flow Genitive_Of_V_Grade_Noun(Engine& E) {
    if (E.In_Compound_Analysis || E.Current_Word.size() < 5 || !ends_one_of(E.Current_Word, " vun vyn "))
        return Flow::Go_On;
    const Text word = E.Current_Word;
    const long n = Len(word);
    if (Is_Key_Held(E, Left(word, n - 1), nullptr)) return Flow::Go_On;
    const Text head = Left(word, n - 3);
    const Text vowel = Mid(word, n - 1, 1);
    // ("k" is "v" only between two of the same "u" or "y", "suku", "kyky",
    // and there it comes first: "puvun" of "puku", not "pupu".)
    std::vector<Text> nouns;
    if (Right(head, 1) == vowel) nouns.push_back(head + "k" + vowel);
    nouns.push_back(head + "p" + vowel);
    for (const Text& noun : nouns) {
        if (!Is_Key_Held(E, noun, nullptr)) continue;
        if (!Look_As_Class(E, noun, 1)) continue;
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Spoken forms of everyday talk that no ending rule reaches, with their
// written forms: the persons and question of "olla" ("oo" ole, "oon" olen,
// "ootko" oletko), the -ee- of -ea ("vaikee" vaikea, "oikeesti" oikeasti), "ny" nyt,
// the conditional of "olla" ("ois", "olis" olisi, "oispa"),
// "tii\xE4" tied\xE4, "kyl" kyll\xE4, "kans" (kanssa) where everyday talk
// uses it most, at the end of a clause: "my\xF6s" (too). The stem rules read them as another word
// ("ootko" the interjection "oo", "vaikee" vaihtaa) or found nothing.
struct Spoken_Form {
    std::string_view spoken;
    const char* written;
};
constexpr Spoken_Form Spoken_Forms[] = {
    {"oo", "ole"},           {"oon", "olen"},        {"ootko", "oletko"},     {"ootte", "olette"},
    {"vaikee", "vaikea"},    {"vaikeet", "vaikeat"}, {"vaikeeta", "vaikeaa"}, {"oikeesti", "oikeasti"},
    {"pimee", "pime\xE4"},   {"tii\xE4", "tied\xE4"}, {"tii\xE4n", "tied\xE4n"}, {"kyl", "kyll\xE4"},
    {"kans", "my\xF6s"},     {"ny", "nyt"},          {"ois", "olisi"},        {"olis", "olisi"},
    {"oisko", "olisiko"},   {"oispa", "olisipa"},
};

// The word's token takes its written form, with the token's capital, so
// that the later rules see that form.
void Token_Takes_Written_Form(Engine& E, const Text& written) {
    DO(E.token(E.Source_Index) = capitalised(E.token(E.Source_Index)) ? UCase(Left(written, 1)) + Mid(written, 2)
                                                                       : written);
}

// A spoken form of the table: its written form is read in its place, and its
// token takes the written form, so that the later rules see it.
Flow Spoken_Word(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    // (No spoken form of the table is longer than eight letters.)
    if (E.Current_Word.size() > 8) return Flow::Go_On;
    const Spoken_Form* form = nullptr;
    for (const Spoken_Form& f : Spoken_Forms)
        if (E.Current_Word == f.spoken) form = &f;
    if (form == nullptr) return Flow::Go_On;
    const Text word = E.Current_Word;
    E.Current_Word = form->written;
    if (!Look(E, 0, "")) Analyse_Word(E);
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    const Text written = form->written;
    Token_Takes_Written_Form(E, written);
    return Flow::Finished;
}

// Whether a spoken form may be one that the two rules below write out: a
// word with none of the letters Finnish words lack (c, q, w, x, z), which
// the English words of a Finnish text have ("click", "quick"), and with the
// back or the front vowels of its ending's only ("-nu" after a, o, u; "-ny"
// after none). (Each rule analyses its written form whole, as much work as
// the word's own analysis.)
bool May_Be_Spoken_Form(std::string_view word, bool back_ending) {
    if (word.find_first_of("cqwxz") != std::string_view::npos) return false;
    return back_ending || word.find_first_of("aou") == std::string_view::npos;
}

// Rule of our own. The spoken past participle, which drops the "-t" of
// "-nut"/"-nyt" and of its assimilated "-lut", "-rut", "-sut" ("tienny"
// tiennyt, "kertonu" kertonut, "menny", "tullu", "noussu"): the written form
// is read in its place where it is a verb's, and the token takes it, as with
// the table above, so that the later rules see the perfect ("En oo tienny" I
// have not known). The later rules left the form untranslated.
Flow Spoken_Past_Participle(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    if (Len(word) < 4 || !ends_one_of(word, " nu ny lu ly ru ry su sy ")) return Flow::Go_On;
    // (The "-t" is dropped after a vowel or "n" in "-nut", after the
    // consonant it assimilated to in the others: "tullu", "purru", "noussu".)
    {
        const std::string_view w(word);
        const char ending = w[w.size() - 2];
        const char before = w[w.size() - 3];
        const bool doubled = ending == 'n' ? (before == 'n' || std::string_view("aeiouy\xE4\xF6").find(before) != std::string_view::npos)
                                           : before == ending;
        if (!doubled || !May_Be_Spoken_Form(w, w.back() == 'u')) return Flow::Go_On;
    }
    const Text written = word + "t";
    E.Current_Word = written;
    if (!Look(E, 0, "")) Analyse_Word(E);
    E.Current_Word = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Analysed_Word_Memo = word;
    Token_Takes_Written_Form(E, written);
    return Flow::Finished;
}

// Rule of our own. The spoken question's clitic "-ks" or "-k" for "-ko"/"-k\xF6"
// ("onks" onko, "voiks" voiko, "tykk\xE4\xE4ks" tykk\xE4\xE4k\xF6, "n\xE4yt\xE4nks" n\xE4yt\xE4nk\xF6,
// "tykk\xE4\xE4k"): the written question is read in its place where it is a verb's
// form, and the token takes it, so that the question's rules see it. The
// later rules left the form untranslated.
Flow Spoken_Question_Clitic(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    const long n = Len(word);
    const bool ks = n >= 4 && ends_with(word, "ks");
    if (!ks && (n < 5 || !ends_with(word, "k"))) return Flow::Go_On;
    const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
    // (A bare "-k" follows the verb form's last vowel: "tykk\xE4\xE4k".)
    if (!May_Be_Spoken_Form(word, true) ||
        (!ks && std::string_view("aeiouy\xE4\xF6").find(std::string_view(word)[n - 2]) == std::string_view::npos))
        return Flow::Go_On;
    const Text written = (ks ? Left(word, n - 1) : word) + (back ? "o" : "\xF6");
    E.Current_Word = written;
    // (A question the dictionary holds whole, "onko", "voiko", may be of the
    // function words' classes; one the analysis reads is a verb's, or its
    // auxiliary's with the verb held, "n\xE4yt\xE4nk\xF6" do I look. A form the
    // analysis reads as a noun's question, "saksako", gives back the verb it
    // held.)
    const Text held = E.Held_Verb;
    const Text held_question = E.Held_Question_Verb;
    const bool whole = Look(E, 0, "");
    if (!whole) Analyse_Word(E);
    E.Current_Word = word;
    if (E.Found_Flag <= 0) {
        E.Held_Verb = held;
        E.Held_Question_Verb = held_question;
        return Flow::Go_On;
    }
    const bool verb = E.Word_Class == 3 || E.Word_Class == 8 || (whole && (E.Word_Class == 9 || E.Word_Class == 16));
    if (!verb) {
        Withdraw(E);
        E.Held_Verb = held;
        E.Held_Question_Verb = held_question;
        return Flow::Go_On;
    }
    E.Analysed_Word_Memo = word;
    Token_Takes_Written_Form(E, written);
    return Flow::Finished;
}

// Rule of our own. A numeral of the teens in a case form: the first part
// inflected, then "toista" ("kahde-sta-toista" from twelve, "viide-n-toista"
// fifteen's, "nelj\xE4nne-n-toista" fourteenth's): the first part is analysed
// as a word, with the effects of its case, and its cardinal or ordinal from
// one to nine takes the teen. So do the tens, the first part inflected
// before the case form of "kymmenen" ("kahde-sta-kymmenest\xE4" from twenty).
// The later rules split the word into two others ("two bring", "from the
// fifth this") or left it untranslated.
Flow Teen_Numeral(Engine& E) {
    static constexpr const char* Teens[][2] = {
        {"one", "eleven"},      {"two", "twelve"},        {"three", "thirteen"},   {"four", "fourteen"},
        {"five", "fifteen"},    {"six", "sixteen"},       {"seven", "seventeen"},  {"eight", "eighteen"},
        {"nine", "nineteen"},   {"first", "eleventh"},    {"second", "twelfth"},   {"third", "thirteenth"},
        {"fourth", "fourteenth"}, {"fifth", "fifteenth"}, {"sixth", "sixteenth"},  {"seventh", "seventeenth"},
        {"eighth", "eighteenth"}, {"ninth", "nineteenth"},
    };
    static constexpr const char* Tens[][2] = {
        {"two", "twenty"}, {"three", "thirty"}, {"four", "forty"},  {"five", "fifty"},
        {"six", "sixty"},  {"seven", "seventy"}, {"eight", "eighty"}, {"nine", "ninety"},
    };
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    const long n = Len(word);
    // The first part: before "toista", or before the case form of
    // "kymmenen" that ends the word ("kahde-lle-kymmenelle" to twenty).
    long first = 0;
    bool teen = false;
    if (n >= 9 && ends_with(word, "toista")) {
        first = n - 6;
        teen = true;
    } else {
        const long at = InStr(word, "kymmen");
        if (at > 3 && n - at + 1 <= 11 &&
            in_list(Mid(word, at + 6), " t\xE4 en een eksi ell\xE4 elt\xE4 elle ess\xE4 est\xE4 en\xE4 "))
            first = at - 1;
    }
    if (first < 3) return Flow::Go_On;
    E.Current_Word = Left(word, first);
    if (!Look(E, 0, "")) Analyse_Word(E);
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // (A cardinal's headword takes the second part: "viisi" viisitoista.)
    const bool cardinal = in_list(E.Headword, " yksi kaksi kolme nelj\xE4 viisi kuusi ");
    if (teen) {
        for (const auto& t : Teens) {
            if (slot(E) != t[0]) continue;
            DO(slot(E) = t[1]);
            E.Word_Class = 5;
            if (cardinal) E.Headword += "toista";
            return Flow::Finished;
        }
    } else {
        for (const auto& t : Tens) {
            if (slot(E) != t[0]) continue;
            DO(slot(E) = t[1]);
            E.Word_Class = 5;
            if (cardinal) E.Headword += "kymment\xE4";
            return Flow::Finished;
        }
    }
    Withdraw(E);
    return Flow::Go_On;
}

// Spoken forms that drop a final "n" ("mit\xE4\xE4" mit\xE4\xE4n, "ket\xE4\xE4", "kukaa",
// "ollenkaa", "t\xE4n\xE4\xE4", "jotaki" jotakin, "ainaki"), and the clitic "-ki" for
// "-kin" ("nytki", "sin\xE4ki"): the word with its "n" is read where it is a
// function word, an adverb or a particle of the dictionary, or (for "-ki")
// where the word less the clitic is one; its token takes the "n", so that
// the later rules see the written form. A form of the other classes with the
// "n" ("tule" tulen, "pala" palan) is a word of its own and stays as it is.
// The later rules read these forms as another word or without their clitic
// ("mit\xE4\xE4" what, "kukaa" who, "ollenkaa" not found, "nytki" fidget).
Flow Spoken_Final_N(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    // (Only the clitics' and the pronouns' long vowel and "-ki": a
    // conditional with its "n" is a person of its own, "tulisi" tulisin.)
    if (Len(E.Current_Word) < 4 || !ends_one_of(E.Current_Word, " aa \xE4\xE4 ki ")) return Flow::Go_On;
    const Text word = E.Current_Word;
    const auto function_word = [](long c) { return c == 5 || c == 8 || c == 9 || c == 95; };
    const Text written = word + "n";
    // The partitive of a noun or an adjective in a long vowel ("pitk\xE4\xE4"
    // of "pitk\xE4", not "pitk\xE4\xE4n" for long) is its own.
    if (Right(word, 1) == Mid(word, Len(word) - 1, 1)) {
        E.Current_Word = Left(word, Len(word) - 1);
        bool partitive = false;
        if (Look(E, 0, "")) {
            partitive = E.Word_Class == 1 || E.Word_Class == 5;
            Withdraw(E);
        }
        E.Current_Word = word;
        if (partitive) return Flow::Go_On;
    }
    bool read = false;
    if (Is_Key_Held(E, written, nullptr)) {
        E.Current_Word = written;
        if (Look(E, 0, "")) {
            read = function_word(E.Word_Class);
            if (!read) Withdraw(E);
        }
    } else if (ends_with(word, "ki") && Len(word) >= 5) {
        E.Current_Word = Left(word, Len(word) - 2);
        bool plain = false;
        if (Look(E, 0, "")) {
            plain = function_word(E.Word_Class);
            Withdraw(E);
        }
        if (plain) {
            E.Current_Word = written;
            Analyse_Word(E);
            read = E.Found_Flag > 0;
        }
    }
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (!read) return Flow::Go_On;
    DO(E.token(E.Source_Index) = E.token(E.Source_Index) + "n");
    return Flow::Finished;
}

// The present participle in -va/-v\xE4 in a case of either number ("asuvia"
// living, "lukevassa", "odottaville", "tekev\xE4n"): the participle's base form
// ("asuva") is analysed as the word, and where that gives the verb's -ing
// form (stage 7, rule 11) the case form takes it: an attribute's case stays
// on its noun, as an adjective's does ("pieniss\xE4" small). The singular "-van"
// is the participle of the reported clause ("sanoi asuvan" to be living), as
// rule 32 reads it. Left to the later rules: a base form that is a headword
// ("nukkuva", "lava", "kiva"), the singular of a noun in -vi ("kiivi\xE4" of
// "kiivi"), the weak grade of a noun in -pa ("sy\xF6v\xE4n" cancer's), and a word whose base the analysis gives no -ing form. The later
// rules found the case forms only of the participles whose verb is a headword
// of the form less "-va" plus "a" ("haluavan" gave want Van, "asuvia" nothing).
Flow Participle_In_Case(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text word = E.Current_Word;
    if (Len(word) < 5) return Flow::Go_On;
    // The ending after the participle's "va"/"v\xE4" (singular) or its plural
    // "vi" (the letters cut, the vowel given back).
    long cut = 0;
    bool plural = false;
    if (ends_one_of(word, " vassa v\xE4ss\xE4 vasta v\xE4st\xE4 valla v\xE4ll\xE4 valta v\xE4lt\xE4 valle v\xE4lle vaksi v\xE4ksi ")) {
        cut = 3;
    } else if (ends_one_of(word, " vaa v\xE4\xE4 vana v\xE4n\xE4 vaan v\xE4\xE4n ")) {
        cut = ends_one_of(word, " vaa v\xE4\xE4 ") ? 1 : 2;
    } else if (ends_one_of(word, " van v\xE4n ")) {
        cut = 1;
    } else if (ends_one_of(word, " vissa viss\xE4 vista vist\xE4 villa vill\xE4 vilta vilt\xE4 ville viksi vien viin vina vin\xE4 ")) {
        cut = ends_one_of(word, " vien viin vina vin\xE4 ") ? 2 : 3;
        plural = true;
    } else if (ends_one_of(word, " via vi\xE4 ")) {
        cut = 1;
        plural = true;
    } else {
        return Flow::Go_On;
    }
    const Text stem = Left(word, Len(word) - cut - (plural ? 1 : 0));
    const bool back = InStr(stem, "a") > 0 || InStr(stem, "o") > 0 || InStr(stem, "u") > 0;
    const Text base = plural ? stem + (back ? "a" : "\xE4") : stem;
    // (A base of four letters too, of a verb of one syllable: "uiva" of
    // "uida", "N\xE4in kalojen uivan".)
    if (Len(base) < 4 || !ends_one_of(base, " va v\xE4 ") || Is_Key_Held(E, base, nullptr)) return Flow::Go_On;
    // (A noun in -vi has the same letters in its singular: "kiivi\xE4" of
    // "kiivi".)
    if (plural && Is_Key_Held(E, Left(word, Len(word) - cut), nullptr)) return Flow::Go_On;
    // (Nor is the weak grade of a noun in -pa/-p\xE4: "sy\xF6v\xE4n" of "sy\xF6p\xE4",
    // "luvan" of "lupa"; its plural and its strong-grade cases are "sy\xF6pi\xE4",
    // "sy\xF6p\xE4\xE4".)
    if (!plural && !ends_one_of(word, " vaa v\xE4\xE4 vana v\xE4n\xE4 vaan v\xE4\xE4n ") &&
        Is_Key_Held(E, Left(base, Len(base) - 2) + "p" + Right(base, 1), nullptr))
        return Flow::Go_On;
    const bool reported = ends_one_of(word, " van v\xE4n ");
    E.Current_Word = base;
    Analyse_Word(E);
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (E.Word_Class != 5 || Right_View(slot(E), 3) != "ing" || InStr(slot(E), " ") > 0) {
        Withdraw(E);
        return Flow::Go_On;
    }
    if (reported) {
        DO(slot(E) = "to be " + slot(E));
        E.Word_Class = 9;
    }
    return Flow::Finished;
}

}  // namespace

void Analyse_Finnish_Word(Engine& E) {
    const Text word = E.Current_Word;
    Analyse_Word(E);
    Past_After_Negation(E, word);
    Passive_Past_After_Negation(E, word);
    Conditional_After_Negation(E);
    DO(Noun_Own_Preposition(E));
}

namespace {

void Analyse_Word(Engine& E) {
    Stage1_Call S;
    // 1.
    E.Found_Flag = 0;
    // 2.
    E.Previous_Plural_Flag = E.Plural_Noun_Pending;
    // 3. The memo: a word just analysed at this slot without a hit.
    if (all(E.Current_Word == E.Analysed_Word_Memo, !E.In_Compound_Analysis,
            E.Output_Index == E.Analysed_Slot_Memo))
        return;
    E.Analysed_Word_Memo = E.Current_Word;
    E.Analysed_Slot_Memo = E.Output_Index;
    // 4.
    E.Analysis_Start_Word = E.Current_Word;
    const Text entry_pending = E.Pending_Word;
    S.Saved_Word = E.Current_Word;
    // 5. The first negation verb of the sentence (a code at a code position).
    S.Negation_Position = find_code(E.Class_Codes, "78");
    const Analysis_Scope scope(E);
    // 6. Negated passive: "tehdä" after a negation verb is tried as "tehdään".
    if (all(in_list(Right_View(E.Current_Word, 2), " ta t\xE4 da d\xE4 "), S.Negation_Position > 0))
        E.Current_Word += Right(E.Current_Word, 1) + "n";
    // 7. The two passive rules.
    if (Stage1_Passive_Rows(E, S) == Flow::Finished) return;
    // 8. Leading hyphen. The token keeps its text while a compound is being
    // analysed, since the word is then only a part of it.
    if (Left(E.Current_Word, 1) == "-") {
        E.Current_Word = Replace(E.Current_Word, "-", "");
        if (!E.In_Compound_Analysis) DO(E.token(E.Source_Index) = E.Current_Word);
    }
    // 9.
    if (all(E.code_tail("78"), in_list(Right_View(E.Current_Word, 4), " deta det\xE4 ")))
        E.Current_Word = Replace(E.Current_Word, "det", "tet");
    // 10.
    if (E.Current_Word == "pelk\xE4\xE4m\xE4\xE4n") {
        Made(E, "fear", 3);
        E.Pending_Word = "to";
        return;
    }
    S.Saved_Word = E.Current_Word;
    // 11.
    if (E.Current_Word == "degette") return;
    // 12. The rule list, after the emphatic clitics.
    if (Emphatic_Clitic(E) == Flow::Finished) return;
    if (Clitic_On_Pronoun_Form(E) == Flow::Finished) return;
    if (Kin_On_Person_Form(E) == Flow::Finished) return;
    if (Plural_Genitive_With_Suffix(E) == Flow::Finished) return;
    if (Clitic_On_Possessive_Form(E) == Flow::Finished) return;
    if (Possessive_Of_Plural_Noun(E) == Flow::Finished) return;
    if (Possessive_Of_Verbal_Noun(E) == Flow::Finished) return;
    {
        long fired = 0;
        if (!E.In_Compound_Analysis) Translate_Matta_Form(E, fired);
        if (fired > 0) return;
    }
    if (Abessive_Of_Noun(E) == Flow::Finished) return;
    if (Genitive_Of_V_Grade_Noun(E) == Flow::Finished) return;
    if (Instructive_Plural(E) == Flow::Finished) return;
    if (Adjective_Of_Language(E) == Flow::Finished) return;
    if (Illative_Of_Plural_Noun(E) == Flow::Finished) return;
    if (Spoken_Word(E) == Flow::Finished) return;
    if (Spoken_Past_Participle(E) == Flow::Finished) return;
    if (Spoken_Question_Clitic(E) == Flow::Finished) return;
    if (Teen_Numeral(E) == Flow::Finished) return;
    if (Spoken_Final_N(E) == Flow::Finished) return;
    if (Participle_In_Case(E) == Flow::Finished) return;
    // The second infinitive with a first or second person's suffix after a
    // consonant ("ollessani", "tullessasi", "sy\xF6dess\xE4mme"), which the rules
    // below took to another word ("o", "tulli", "sy\xF6te"): stage 5's rule 89
    // first. (After a vowel, "kirjoittaessani", the -aessa rule of this stage
    // reads it.)
    const long essa = InStr(E.Current_Word, "ess");
    if (!E.In_Compound_Analysis && essa > 1 && InStr("aeiouy\xE4\xF6", Mid(E.Current_Word, essa - 1, 1)) == 0) {
        Text phrase;
        long number = 0;
        if (Essa_Person_Form(E, phrase, number) == Flow::Finished) return;
    }
    if (Stage1_Person_Forms(E, S) == Flow::Finished) return;
    if (Superlative_In_In(E) == Flow::Finished) return;
    if (Superlative_In_Case(E) == Flow::Finished) return;
    if (Superlative_In_Local_Case(E) == Flow::Finished) return;
    if (Comparative_Of_Adjective(E) == Flow::Finished) return;
    if (Possessive_Of_Long_E_Noun(E) == Flow::Finished) return;
    if (Possessive_Of_Ma_Noun(E) == Flow::Finished) return;
    if (Stage1_Passives_Streets_Participles(E, S) == Flow::Finished) return;
    if (Stage1_Case_Endings_Genitives(E, S) == Flow::Finished) return;
    if (Stage1_Possessives_Essa_Participles(E, S) == Flow::Finished) return;
    if (Stage1_Derivatives_Comparatives(E, S) == Flow::Finished) return;
    if (Stage1_Genitives_Plurals_Local_Cases(E, S) == Flow::Finished) return;
    if (Stage1_Essa_Clitics_Ma_Participles(E, S) == Flow::Finished) return;
    if (Stage1_Past_Conditional_Partitives(E, S) == Flow::Finished) return;
    if (Stage1_Obligation_Partitives_Elatives(E, S) == Flow::Finished) return;
    if (Stage1_Restored_Word_Questions(E, S) == Flow::Finished) return;
    if (Stage1_Plural_Verbs_Conditionals(E, S) == Flow::Finished) return;
    // The hand-off.
    Analyse_Finnish_Word_2(E);
    // A word that no stage found keeps no preposition of a try that failed
    // ("in" of "GIMPiss\xE4" would make an acronym handler write it in
    // capitals).
    if (E.Found_Flag <= 0) E.Pending_Word = entry_pending;
}

}  // namespace

}  // namespace kv
