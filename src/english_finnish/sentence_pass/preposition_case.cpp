// The case ending that renders an English preposition on the noun after it.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/word_rules/word_rules.h"

namespace kv {

using sentence_pass::last_char;

namespace sentence_pass {

namespace {

// The word is the frame's head, or for a verb begins with one of its stems.
bool Frame_Word(const Valency_Frame& frame, const Text& word) {
    // (Every head and every beginning of its forms share the head's first
    // letter: a word of another is none of them.)
    if (word.empty() || word[0] != frame.head[0]) return false;
    if (word == frame.head) return true;
    // A head in the third person's suffix ("peloissaan", "innoissaan")
    // takes the other persons' too ("olen peloissani").
    const Text head = frame.head;
    if (*frame.stems == 0 && Len(head) > 4 && any(ends_with(head, "aan"), ends_with(head, "\xE4\xE4n"))) {
        const Text stem = Left(head, Len(head) - 2);
        for (const char* suffix : {"ni", "si", "mme", "nne"})
            if (word == stem + suffix) return true;
    }
    // An adjective head in the partitive of a judged matter ("Se on helppoa
    // apinalle", "mahdotonta", "mahdollista") keeps its frame.
    if (*frame.stems == 0 && Len(head) > 3 && Len(word) > Len(head) &&
        Left(word, Len(head) - 3) == Left(head, Len(head) - 3)) {
        const Text rest = Mid(word, Len(head) + 1);
        if (Left(word, Len(head)) == head && in_list(rest, " a \xE4 ta t\xE4 ")) return true;
        if (ends_with(head, "nen") && word == Left(head, Len(head) - 3) + "st" + Right(word, 1) &&
            in_list(Right(word, 1), " a \xE4 "))
            return true;
    }
    const std::string_view stems = frame.stems;
    for (long at = 2; at < Len(stems);) {
        const long comma = InStr(at, stems, ",");
        if (comma == 0) break;
        const Text stem(Mid(stems, at, comma - at));
        if (Len(word) >= Len(stem) && Left(word, Len(stem)) == stem) return true;
        at = comma + 1;
    }
    return false;
}

// Rule. A predicate adjective after a plural subject stands in the plural
// partitive ("he ovat kiinnostuneita taiteesta", "olemme ylpeit\xE4
// h\xE4nest\xE4", "he ovat vihaisia meille"): the dictionary forms it may
// come from, for an adjective's frame. Only an adjective frame's head is
// compared with them, so a wrong guess matches nothing.
std::vector<Text> Plural_Partitive_Bases(const Text& word) {
    std::vector<Text> bases;
    const long n = Len(word);
    if (n < 5) return bases;
    const Text a = Right(word, 1);  // the vowel harmony: "a" or "\xE4"
    if (a != "a" && a != "\xE4") return bases;
    const bool back = a == "a";
    auto stem = [&](long cut) { return Left(word, n - cut); };
    if (ends_with(word, back ? "neita" : "neit\xE4")) bases.push_back(stem(5) + (back ? "nut" : "nyt"));
    if (ends_with(word, back ? "isia" : "isi\xE4")) bases.push_back(stem(4) + "inen");
    if (ends_with(word, back ? "iita" : "iit\xE4")) bases.push_back(stem(3) + "s");
    if (ends_with(word, back ? "eita" : "eit\xE4")) bases.push_back(stem(3) + a);
    if (ends_with(word, back ? "oja" : "\xF6j\xE4")) {
        bases.push_back(stem(3) + a);
        bases.push_back(stem(3) + (back ? "o" : "\xF6"));
    }
    if (ends_with(word, back ? "ia" : "i\xE4")) bases.push_back(stem(2) + a);
    if (ends_with(word, back ? "ita" : "it\xE4")) bases.push_back(stem(3) + Mid(word, n - 3, 1) + a);
    return bases;
}

// The object forms of the personal pronouns, and of "se" and "ne" ("Selit\xE4
// se lapsille", "myi sen veljelleen").
constexpr std::string_view Object_Pronoun_Forms =
    " minua minut sinua sinut h\xE4nt\xE4 h\xE4net meit\xE4 meid\xE4t teit\xE4 teid\xE4t heit\xE4 heid\xE4t"
    " se sen sit\xE4 ne niit\xE4 ";

// The rows of a verb's own object name one of these words where the others
// name a preposition.
bool Own_Object_Kind(const Text& word) { return word == "object" || word == "person" || word == "receiver"; }

// The frames of each head, in the order of the data: built once, so that a
// verb costs one search and not a pass over every frame.
const std::vector<const Valency_Frame*>* Frames_Of(const Text& head) {
    static const auto index = [] {
        std::unordered_map<std::string_view, std::vector<const Valency_Frame*>> frames;
        for (long i = 0; i < Valency_Frame_Count; ++i) frames[Valency_Frames[i].head].push_back(&Valency_Frames[i]);
        return frames;
    }();
    const auto found = index.find(head);
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace

const char* Taken_Preposition_Ending(const Text& verb) {
    static constexpr std::string_view Cases[][2] = {
        {"partitive", ""}, {"elative", "sta"}, {"allative", "lle"}, {"ablative", "lta"}, {"illative", "un"},
    };
    const auto* frames = Frames_Of(LCase(verb));
    if (frames == nullptr) return nullptr;
    const char* ending = nullptr;
    for (const Valency_Frame* frame : *frames) {
        if (Own_Object_Kind(frame->preposition) || *frame->stems == 0) continue;
        const char* own = nullptr;
        for (const auto& c : Cases)
            if (c[0] == frame->case_name) own = c[1].data();
        // Frames that differ leave the case open.
        if (own == nullptr || (ending != nullptr && Text(ending) != own)) return nullptr;
        ending = own;
    }
    return ending;
}

bool Preposition_Taken_By_Phrase(Engine& E) {
    for (long i = 5; i <= E.Source_Count; i += 2) {
        // (A copy is the word before it again, in either case: most words
        // are none, told without the lower-case texts.)
        if (E.token(i).empty() || E.token(i).size() != E.token(i - 2).size() ||
            !Same_Lower_Case_Of_Same_Length(E.token(i), E.token(i - 2)))
            continue;
        Text word;
        Text before;
        DO({
            word = LCase(E.token(i));
            before = LCase(E.token(i - 2));
        });
        if (word.empty() || word != before || !(word[0] >= 'a' && word[0] <= 'z')) continue;
        // (The "n't" of "don't" leaves a copy of "do" too.)
        if (in_list(word, " do does did have has had is are was were will would can could should must ")) continue;
        // The verb's word follows its subject pronoun or "not" ("I believe
        // in", "do you believe in"); a copy elsewhere is another phrase's
        // ("know them very well", "to go out").
        Text subject;
        Text before_subject;
        DO(subject = LCase(E.token(i - 4)));
        DO(if (i >= 7) before_subject = LCase(E.token(i - 6)));
        if (in_list(subject, " i he she we they not nobody everybody everyone somebody someone ")) return true;
        // (The "n't" of "doesn't" leaves a copy of "does" where "not" would
        // stand: "She doesn't believe in God".)
        if (in_list(subject, " do does did ") && subject == before_subject) return true;
        // "look", "sound", "feel", "taste" and "smell" with their "like" are a phrase of the
        // verb whatever its subject ("It sounds like a plan", "Tom looks
        // like his father").
        if (in_list(word, " look looks looked seem seems seemed sound sounds sounded feel feels felt taste tastes tasted smell smells smelled "))
            return true;
        // "believe in" after a name ("Tom believes in ghosts") or a noun
        // after its determiner ("My father believes in luck").
        if (Left(word, 6) == "believ") {
            Text subject_as_written;
            DO(subject_as_written = E.token(i - 4));
            const bool name = !subject_as_written.empty() && subject_as_written[0] >= 'A' &&
                              subject_as_written[0] <= 'Z' && !in_list(subject, " do does did you ");
            if (name || in_list(before_subject, " the my your his her our their this that ")) return true;
        }
        // "you" opens the sentence or follows the do-word of a question;
        // after a verb it is an object ("ask you a few").
        if (subject == "you" && (i < 7 || in_list(before_subject, " do does did don't can could will would ")))
            return true;
    }
    return false;
}

const char* Object_Frame_Ending(const Text& verb, std::string_view kind) {
    // (A place visited is in the inessive, "k\xE4vi Pariisissa"; a horse
    // ridden in the adessive, "ratsastaa hevosella".)
    static constexpr std::string_view Cases[][2] = {
        {"partitive", ""}, {"elative", "sta"}, {"allative", "lle"}, {"ablative", "lta"}, {"illative", "un"},
        {"inessive", "ssa"}, {"adessive", "lla"},
    };
    const auto* frames = Frames_Of(LCase(verb));
    if (frames == nullptr) return nullptr;
    for (const Valency_Frame* frame : *frames) {
        if (kind != frame->preposition) continue;
        for (const auto& c : Cases)
            if (c[0] == frame->case_name) return c[1].data();
    }
    return nullptr;
}

Text Governed_Pronoun_Case_Of_Form(const Text& form) {
    // The "object" and "person" frames that name the beginnings of their
    // verb's forms, gathered once.
    static const auto frames = [] {
        std::vector<const Valency_Frame*> named;
        for (long i = 0; i < Valency_Frame_Count; ++i) {
            const std::string_view kind = Valency_Frames[i].preposition;
            if ((kind == "object" || kind == "person") && *Valency_Frames[i].stems != 0)
                named.push_back(&Valency_Frames[i]);
        }
        return named;
    }();
    const Text word = LCase(form);
    for (const Valency_Frame* frame : frames)
        if (Frame_Word(*frame, word)) return Text(frame->case_name);
    return Text();
}

Text Governed_Preposition_Case(Engine& E, long a) {
    if (a < 3) return Text();
    Text preposition;
    Text before;
    bool joined = false;
    DO({
        preposition = LCase(E.slot(a));
        before = LCase(E.slot(a - 2));
        joined = E.slot(a - 1) == " ";
        // A question's verb that went first with its pronoun's person left
        // its own slot and the pronoun's empty ("Kuuntelitko radiota?",
        // "Odotitko bussia?"): the verb in the first slot.
        long b = a - 2;
        while (joined && b >= 3 && E.slot(b).empty() && E.code_at(b) == "88" && E.slot(b - 1) == " ") b -= 2;
        // (The third person plural keeps its pronoun: "Nauroivatko he sinulle?")
        if (b == 3 && b < a - 2 && LCase(E.slot(3)) == "he" && E.code_at(1) == "88" && E.slot(2) == " ") b = 1;
        if (b == 1 && b < a - 2) before = LCase(E.slot(1));
    });
    if (!joined || preposition.empty() || before.empty()) return Text();
    // The slot's last word is an adjective after its adverb ("hyvin
    // kiinnostunut"); its first a verb with the words split off after it.
    const long blank = InStr(before, " ");
    const Text first = blank > 0 ? Left(before, blank - 1) : before;
    const Text last = Mid(before, InStrRev(before, " ") + 1);
    if (Own_Object_Kind(preposition)) return Text();
    // A pronoun object between the verb and the preposition ("syytti
    // h\xE4nt\xE4 virheest\xE4", "muistutat minua is\xE4st\xE4"): the verb's frame.
    Text verb_before_object;
    // (Also a person in the ablative that the verb asks from: "pyysi
    // tarjoilijalta kahvia", "pyysi is\xE4lt\xE4\xE4n rahaa".)
    const bool asked_from = any(ends_with(last, "lta"), ends_with(last, "lt\xE4"), ends_with(last, "ltaan"),
                                ends_with(last, "lt\xE4\xE4n"));
    if (a >= 5 && (in_list(before, Object_Pronoun_Forms) || asked_from)) {
        DO({
            if (E.slot(a - 3) == " ") verb_before_object = LCase(E.slot(a - 4));
        });
        const long b = InStr(verb_before_object, " ");
        if (b > 0) verb_before_object = Left(verb_before_object, b - 1);
    }
    // The frames of each preposition, in the order of the data: built once.
    static const auto index = [] {
        std::unordered_map<std::string_view, std::vector<const Valency_Frame*>> frames;
        for (long i = 0; i < Valency_Frame_Count; ++i)
            frames[Valency_Frames[i].preposition].push_back(&Valency_Frames[i]);
        return frames;
    }();
    auto frame_case = [&](const Text& word) {
        const auto found = index.find(word);
        if (found == index.end()) return Text();
        for (const Valency_Frame* frame : found->second) {
            if (Frame_Word(*frame, last) || Frame_Word(*frame, first)) return Text(frame->case_name);
            if (*frame->stems != 0 && Frame_Word(*frame, verb_before_object)) return Text(frame->case_name);
        }
        for (const Text& base : Plural_Partitive_Bases(last))
            for (const Valency_Frame* frame : found->second)
                if (*frame->stems == 0 && base == frame->head) return Text(frame->case_name);
        return Text();
    };
    Text governed = frame_case(preposition);
    // Rule. "in", "on" and "at" after a verb of putting, leaving or dropping
    // and its object of at most three words are where the thing goes: the
    // lative of the verb's frame ("j\xE4tti avaimet autoon", "pani kirjan
    // p\xF6yd\xE4lle"). Back over the object to the verb, within the clause.
    if (governed.empty() && a >= 7 && in_list(preposition, " in on at ")) {
        for (long v = a - 4; v >= 1 && v >= a - 8; v -= 2) {
            Text code;
            Text verb;
            DO({
                code = E.code_at(v);
                if (code == "03") verb = LCase(E.slot(v));
            });
            if (code == "03") {
                const long b = InStr(verb, " ");
                const Text verb_word = b > 0 ? Left(verb, b - 1) : verb;
                const auto found = index.find(preposition);
                if (found != index.end())
                    for (const Valency_Frame* frame : found->second)
                        if (*frame->stems != 0 && Text(frame->case_name) != "elative" &&
                            Text(frame->case_name) != "partitive" && Frame_Word(*frame, verb_word)) {
                            governed = Text(frame->case_name);
                            break;
                        }
                break;
            }
            // (A preposition that took its noun's case left a blank: the
            // noun after it is no object, "saapui Lontooseen toukokuussa".)
            bool open = false;
            DO(open = E.slot(v + 1) == " " && in_list(code, " 01 05 98 88 ") && E.slot(v) != " ");
            if (!open) break;
        }
    }
    // The word rules write "from" for the "about" after a word of worry
    // or thought ("thinking about the trip"): the "about" frames hold for
    // it too ("ajattelen matkaa").
    if (governed.empty() && preposition == "from") return frame_case("about");
    return governed;
}

Text Frame_Case_Of(const Text& word, std::string_view preposition) {
    for (long i = 0; i < Valency_Frame_Count; ++i) {
        const Valency_Frame& frame = Valency_Frames[i];
        if (preposition == frame.preposition && Frame_Word(frame, word)) return Text(frame.case_name);
    }
    return Text();
}

Text Demonstrative_In_Case(const Text& word, const Text& ending) {
    // The partitive, elative, inessive, adessive, ablative, allative and
    // illative of each.
    static constexpr struct {
        const char* word;
        const char* cases[7];
    } Demonstratives[] = {
        {"t\xE4m\xE4", {"t\xE4t\xE4", "t\xE4st\xE4", "t\xE4ss\xE4", "t\xE4ll\xE4", "t\xE4lt\xE4", "t\xE4lle", "t\xE4h\xE4n"}},
        {"n\xE4m\xE4", {"n\xE4it\xE4", "n\xE4ist\xE4", "n\xE4iss\xE4", "n\xE4ill\xE4", "n\xE4ilt\xE4", "n\xE4ille", "n\xE4ihin"}},
        {"tuo", {"tuota", "tuosta", "tuossa", "tuolla", "tuolta", "tuolle", "tuohon"}},
        {"nuo", {"noita", "noista", "noissa", "noilla", "noilta", "noille", "noihin"}},
        {"se", {"sit\xE4", "siit\xE4", "siin\xE4", "sill\xE4", "silt\xE4", "sille", "siihen"}},
        {"ne", {"niit\xE4", "niist\xE4", "niiss\xE4", "niill\xE4", "niilt\xE4", "niille", "niihin"}},
    };
    static constexpr std::string_view Endings[] = {"", "sta", "ssa", "lla", "lta", "lle", "un"};
    const Text back = Replace(ending, "\xE4", "a");
    const Text lower = LCase(word);
    for (const auto& row : Demonstratives) {
        if (lower != row.word) continue;
        for (long c = 0; c < 7; ++c) {
            if (back != Endings[c]) continue;
            Text out = row.cases[c];
            if (word != lower) Mid_Set(out, 1, 1, UCase(Left(out, 1)));
            return out;
        }
    }
    return Text();
}

bool Person_Noun(const Text& noun) {
    // People by kin, age, friendship and work; an agent noun in -ja or -j\xE4
    // (opettaja, myyj\xE4, kuljettaja) is one as well. A possessive suffix
    // may stand on it ("is\xE4ni", "opettajansa", "tytt\xE4rens\xE4").
    static constexpr Literal_Words People =
        " mies nainen ihminen henkil\xF6 lapsi poika tytt\xF6 vauva yst\xE4v\xE4 kaveri tuttava \xE4iti is\xE4"
        " vanhempi vanhemmat veli sisko sisar vaimo puoliso serkku set\xE4 eno t\xE4ti mummo ukki"
        " isois\xE4 iso\xE4iti naapuri l\xE4\xE4k\xE4ri oppilas opiskelija poliisi sairaanhoitaja asiakas vieras"
        " turisti potilas herra rouva kollega ty\xF6toveri esimies pomo pappi taiteilija kirjailija muusikko"
        " sotilas tytt\xF6yst\xE4v\xE4 poikayst\xE4v\xE4 aviomies tyt\xE4r ";
    // The stems that a possessive suffix stands on where they differ from
    // the dictionary form.
    static constexpr Literal_Words Stems =
        " tytt\xE4re velje poja miehe naise lapse sisare vanhempa vanhempie oppilaa vieraa ";
    Text word = LCase(noun);
    word = Mid(word, InStrRev(word, " ") + 1);
    static constexpr std::string_view Suffixes[] = {"nsa", "ns\xE4", "mme", "nne", "ni", "si"};
    auto person = [](const Text& w) {
        if (in_list(w, People)) return true;
        return Len(w) >= 5 && in_list(Right(w, 3), " aja ij\xE4 yj\xE4 \xE4j\xE4 ija uja ");
    };
    if (person(word)) return true;
    for (std::string_view suffix : Suffixes) {
        if (!ends_with(word, suffix) || Len(word) <= Len(suffix) + 2) continue;
        const Text stem = Left(word, Len(word) - Len(suffix));
        if (person(stem) || in_list(stem, Stems)) return true;
    }
    return false;
}

bool Person_Name(const Text& noun) {
    // The given names of everyday text in the forms the look-up gives them:
    // an English name as written ("Mary", "John"), a Finnish one as it is.
    static constexpr Literal_Words Names =
        " Tom Maria Mari Johannes Yanni Aliisa Alice Bob Jim Tim Linda Lucia Emilia Layla Ziri Tony Johanna"
        " Hanna Paavali Taavetti Saara Emma Lisa Yrj\xF6 Mikko Ken Jack Mike Dan Sami Skura Rima Kate Jane"
        " Mary John Lucy Emily Joanna Anna Hannah Paul David Sarah George Peter ";
    return InStr(noun, " ") == 0 && in_list(noun, Names);
}

long Receiver_Group_Verb(Engine& E, long noun) {
    if (noun < 3) return 0;
    Text word;
    DO(word = E.slot(noun));
    // A name: a capital letter after the first word of the sentence.
    const bool name = !word.empty() && InStr(word, " ") == 0 && ((word[0] >= 'A' && word[0] <= 'Z') ||
                                                                  word[0] == '\xC4' || word[0] == '\xD6');
    // Animals receive too ("gave the dog a bone").
    static constexpr Literal_Words Animals = " koira kissa hevonen lehm\xE4 lintu koirat kissat ";
    if (!name && !Person_Noun(word) && !in_list(LCase(word), Animals)) return 0;
    // A name after an article is a modifier ("a Swahili translation").
    if (name) {
        for (long i = 3; i <= E.Source_Count; i += 2) {
            bool modifier = false;
            DO(modifier = E.token(i) == word && in_list(LCase(E.token(i - 2)), " a an the "));
            if (modifier) return 0;
        }
    }
    // A genitive ("my friend's car") is no receiver.
    if (WHEN(any(E.flag(noun) != 0, E.mark_at(noun) == "g1"))) return 0;
    // Back over the modifiers and the possessive pronoun, at most three words.
    long v = noun - 2;
    while (v >= noun - 6 && v >= 1 && WHEN(all(E.slot(v + 1) == " ", in_list(E.code_at(v), " 05 98 ")))) v -= 2;
    // The "to" that the word rules give "kertoa" ("told the boy a story").
    if (v > 2 && WHEN(all(E.code_at(v) == "90", E.slot(v) == "to", E.slot(v - 1) == " ", E.slot(v - 2) == "kertoa")))
        v -= 2;
    if (v < 1 || !WHEN(all(E.code_at(v) == "03", E.slot(v + 1) == " "))) return 0;
    Text verb;
    DO({
        verb = LCase(E.slot(v));
        const long b = InStr(verb, " ");
        if (b > 0) verb = Left(verb, b - 1);
    });
    return Object_Frame_Ending(verb, "receiver") != nullptr ? v : 0;
}

}  // namespace sentence_pass

bool Surface_Noun(const Text& noun) {
    static constexpr std::string_view Surfaces =
        " p\xF6yt\xE4 lattia katto sein\xE4 tuoli penkki sohva hylly kentt\xE4 pelto tori asema katu piha"
        " parveke ranta saari vuori m\xE4ki lentokentt\xE4 lentoasema pys\xE4kki laituri ovi ";
    return in_list(LCase(noun), Surfaces);
}

namespace {

// The noun, in lower case, is one of the words, or a compound whose last
// part is one of them of four letters or more ("kotipiha", "tietokone").
template <size_t N>
bool Word_Or_Compound_Of(const Text& noun, const std::string_view (&words)[N]) {
    const Text w = LCase(noun);
    if (InStr(w, " ") > 0) return false;
    for (std::string_view word : words) {
        if (w == word) return true;
        if (Len(word) >= 4 && Len(w) > Len(word) + 2 && ends_with(w, word)) return true;
    }
    return false;
}

}  // namespace

bool Inessive_Possessor_Noun(const Text& noun) {
    // Places, buildings, rooms, vehicles, containers (a coat with its
    // pockets), machines and texts:
    // what they have is in them. A compound takes the case of its last part
    // (kotikaupunki, tietokone, j\xE4\xE4kaappi).
    static constexpr std::string_view Containers[] = {
        "kaupunki", "kyl\xE4", "maa", "valtio", "talo", "huone", "koti", "rakennus", "asunto", "keitti\xF6",
        "kylpyhuone", "koulu", "hotelli", "ravintola", "kauppa", "kirjasto", "sairaala", "museo", "toimisto",
        "yliopisto", "kirkko", "puisto", "mets\xE4", "j\xE4rvi", "puutarha", "auto", "bussi", "juna", "laiva",
        "vene", "kone", "puhelin", "laatikko", "laukku", "pullo", "kaappi", "kirja", "lehti", "sivu", "kirje",
        "tiedosto", "ohjelma", "sovellus", "kuva", "teksti", "valikko", "ikkuna", "kansio", "tietokanta",
        "sana", "lause", "elokuva", "peli", "takki", "lompakko", "reppu", "kassi", "pussi", "rasia", "purkki",
    };
    return Word_Or_Compound_Of(noun, Containers);
}

namespace {

// A gathering, a building or an institution that one is in, not on: "at"
// is its inessive ("kokouksessa", "konsertissa", "sairaalassa",
// "kahvilassa"); a compound takes the case of its last part
// ("rock-konsertissa", "lastensairaalassa"). A surface or an open place
// (asema, tori, ranta), a lesson (luento, tunti) and a cottage ("m\xF6kill\xE4")
// keep the adessive.
// Open places one is "in" in English and on in Finnish: the adessive
// ("pihalla", "torilla", "taivaalla", "t\xE4ll\xE4 alueella", "parkkipaikalla"); a
// compound by its last part ("kotipihalla"), not a name ("Lappeenrannassa").
bool In_Open_Place_Noun(const Text& noun) {
    if (noun.empty() || noun != LCase(noun)) return false;
    static constexpr std::string_view Places[] = {
        "piha", "tori", "kentt\xE4", "pelto", "katu", "taivas", "alue", "parkkipaikka", "maaseutu", "seutu",
        "leiri", "ranta", "saari", "aukio", "niitty", "laidun", "parveke", "terassi",
    };
    return Word_Or_Compound_Of(noun, Places);
}

// A site of the net one is "on" in English and in in Finnish: the inessive
// ("Facebookissa", "Internetiss\xE4", "verkossa").
bool On_Site_Noun(const Text& noun) {
    return in_list(LCase(noun), " facebook twitter youtube instagram wikipedia tatoeba internet netti verkko skype tiktok ");
}

bool At_Inside_Noun(const Text& noun) {
    static constexpr std::string_view Places[] = {
        "juhla", "kokous", "konsertti", "h\xE4\xE4juhla", "hautajaiset", "tapaaminen", "esitys", "n\xE4yttely",
        "ottelu", "peli", "konferenssi", "seminaari", "koulu", "yliopisto", "sairaala", "kirjasto", "museo",
        "ravintola", "hotelli", "kirkko", "toimisto", "pankki", "kauppa", "teatteri", "el\xE4intarha", "tehdas",
        "kahvila", "baari", "kerho", "apteekki", "kampaamo", "vankila", "hammasl\xE4\xE4k\xE4ri", "supermarket", "talo",
        "asunto",
    };
    return Word_Or_Compound_Of(noun, Places);
}

// The noun is the Finnish name of a language and the English text has "in"
// before a language ("in English", "in Finnish"; not "in Finland").
bool Language_After_In(Engine& E, const Text& noun) {
    static constexpr Literal_Words Languages =
        " suomi ruotsi englanti saksa ranska espanja ven\xE4j\xE4 viro italia norja tanska hollanti puola portugali"
        " kreikka unkari kiina japani arabia turkki latina korea heprea islanti ukraina romania vietnam ";
    if (!in_list(LCase(noun), Languages)) return false;
    for (long i = 1; i + 2 <= E.Source_Count; i += 2)
        if (LCase(E.token(i)) == "in" && in_list(LCase(E.token(i + 2)), word_rules::Language_Words)) return true;
    return false;
}

}  // namespace

void Case_Ending_For_Preposition(Engine& E, Text& noun, Text& ending, long preposition_slot, Text& form,
                                 long noun_slot) {
    // Step 1. The ending in the column of the preposition ("ssa" when the
    // preposition is not in the list).
    DO({
        const long p = InStr(E.Preposition_Columns, " " + LCase(E.slot(preposition_slot)) + " ");
        const long start = p + 1;
        const long e = InStr(start + 1, E.Case_Ending_Columns, " ");
        ending = Trim(Mid(E.Case_Ending_Columns, start, e - start));
    });
    // The case that the verb or adjective before the preposition governs
    // ("kiinnostunut musiikista", "hyv\xE4 shakissa", "nauraa vitsille"); an
    // illative is "lle" here, which pass 19 makes the noun's illative
    // ("uskoo onneen").
    const Text governed = sentence_pass::Governed_Preposition_Case(E, preposition_slot);
    if (!governed.empty()) {
        static constexpr std::string_view Cases[][2] = {
            {"elative", "sta"}, {"inessive", "ssa"}, {"adessive", "lla"},
            {"ablative", "lta"}, {"allative", "lle"}, {"illative", "lle"},
        };
        for (const auto& c : Cases)
            if (governed == c[0]) ending = Text(c[1]);
    }
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "at", At_Inside_Noun(noun)))) ending = "ssa";
    // ("taivas" is also "heaven", where one is in it: "taivaassa".)
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "in", ending == "ssa", In_Open_Place_Noun(noun))) &&
        !(LCase(noun) == "taivas" && sentence_pass::Source_Word_In(E, " heaven Heaven heavens ")))
        ending = "lla";
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "on", ending == "lla", On_Site_Noun(noun))))
        ending = "ssa";
    // "for" a person is the one who gets or profits: the allative, not the
    // translative of a purpose ("Ostin lahjan \xE4idilleni", "Tein kakun
    // Annalle", "lahja opettajalle"); so for a name, a word with a capital
    // that stands in the source as written ("Christmas" "joulu" is none).
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "for", !noun.empty()))) {
        bool person = sentence_pass::Person_Noun(noun);
        // (After a verb of motion a name is the place one leaves for:
        // "l\xE4hti Australiaan".)
        bool motion = false;
        DO(motion = preposition_slot > 2 && in_list(E.code_at(preposition_slot - 2), " 03 88 ") &&
                    sentence_pass::Motion_Verb(LCase(E.slot(preposition_slot - 2))));
        if (!person && !motion && Left(noun, 1) != LCase(Left(noun, 1)))
            for (long i = 1; i <= E.Source_Count; i += 2)
                if (E.token(i) == noun) person = true;
        if (person) ending = "lle";
    }
    // "from" a person is the one one gets, hears or buys from: the
    // ablative, not the elative of a place ("Sain kirjeen \xE4idilt\xE4ni",
    // "Ostin sen myyj\xE4lt\xE4", "kuuli sen yst\xE4v\xE4lt\xE4"). (The word rules
    // also write "from" for an "about", "thinking about my mother": only
    // where the English has "from".)
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "from", !noun.empty(),
                 sentence_pass::Person_Noun(noun)))) {
        // (The sentence as written: the analysis also makes "of" after a
        // part "from", "some of her friends" "osa yst\xE4vist\xE4\xE4n".)
        Text words;
        DO(words = " " + LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text())) + " ");
        if (InStr(words, " from ") > 0) ending = "lta";
    }
    // "in" a language is the language one speaks or writes in: the
    // translative, in small letters ("kirjoitti englanniksi", "Sano se
    // ranskaksi"), not the inessive of a place.
    // (Not the subject one is good, bad or new at, "hyv\xE4 englannissa",
    // "aloittelija ranskassa", nor a language that holds a word, "olemassa
    // ranskassa".)
    if (WHEN(all(governed.empty(), LCase(E.slot(preposition_slot)) == "in", !noun.empty(), preposition_slot > 2,
                 !sentence_pass::lower_in(E, preposition_slot - 2,
                                          " hyv\xE4 huono parempi huonompi paras heikko taitava aloittelija vaikeus"
                                          " vaikeuksia olemassa "))) &&
        Language_After_In(E, noun)) {
        ending = "ksi";
        noun = LCase(noun);
    }
    // Step 2. "to" before a name that ends in a vowel: the illative made by
    // doubling that vowel (Helsinki, Helsinkiin).
    if (WHEN(all(E.slot(preposition_slot) == "to", !noun.empty(), capitalised(noun),
                 InStr("aeiouy\xE4\xF6", last_char(noun)) > 0))) {
        DO(form = last_char(noun) + "n");
        E.Case_Form_Cut = 0;
        return;
    }
    // Step 3.
    Make_Finnish_Case_Forms(E, Nominal_Word, noun);
    // Step 4 (not for a governed case: "kiinnostunut tiest\xE4").
    if (WHEN(all(governed.empty(), ends_with(noun, "tie"), ending == "sta"))) ending = "lt\xE4";
    // (A word in "ko" takes the back vowel: valikolta, not "valikolt\xE4".)
    if (WHEN(all(governed.empty(), ends_with(noun, "ko"), ending == "sta"))) ending = "lta";
    // What lies on a surface or an open place comes off it: the ablative
    // (p\xF6yd\xE4lt\xE4, lattialta, asemalta).
    if (WHEN(all(governed.empty(), Surface_Noun(noun), ending == "sta"))) ending = "lta";
    // Step 5.
    const long r = E.Plural_Flag != 0 ? 6 : 5;
    Text& row = E.Case_Form_Table[r];
    // Step 6. The illative plural after "lle" ("hinlle" becomes "hin" in the
    // post-editing of the sentence), unless a verb stands before the
    // preposition.
    if (WHEN(all(ending == "lle", governed != "allative", noun_slot > 4, E.code_at(noun_slot - 4) != "03"))) {
        // (The illative of the tables where it has one, in the strong grade:
        // "Yhdysvaltoihin", not the weak stem's "Yhdysvalloihin".)
        if ((ends_with(row, "oi") || ends_with(row, "\xF6i")) && ends_with(E.Case_Form_Table[r + 3], "ihin"))
            row = E.Case_Form_Table[r + 3];
        else if (ends_with(row, "oi")) row += "hin";
        else if (ends_with(row, "\xF6i")) row += "hin";
    }
    // Step 7.
    if (row == "kyloi" || row == "kyl\xF6i") row = "kyli";
    if (row == "saude") row = "saukse";
    sentence_pass::Essive_On_Strong_Stem(E, r, ending);
    // Step 8.
    row += ending;
    // Step 9. The ablative after an ablative.
    if (WHEN(all(Mid(E.Class_Codes, noun_slot - 2, 4) == "9001",
                 any(ends_with(E.slot(noun_slot - 2), "lta"), ends_with(E.slot(noun_slot - 2), "lt\xE4")),
                 any(Right(ending, 3) == "sta", Right(ending, 3) == "st\xE4"))))
        DO(ending = "l" + Mid(ending, 2));
    // Step 10.
    form = row;
}

}  // namespace kv
