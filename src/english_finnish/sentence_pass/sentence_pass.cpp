// The English-to-Finnish sentence pass: after the last word of a sentence,
// 48 passes over the whole output give the Finnish words their cases,
// agreement, possessive suffixes, questions, passives, conditionals, the
// "have" constructions, person endings and final forms. This file holds the
// frame, which runs the passes in their order, and the pieces that every
// pass uses; the passes are in the files of consecutive passes beside it.
#include "english_finnish/english_finnish.h"
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv {

namespace sentence_pass {

void write_codes(Engine& E, long p, std::string_view codes) { Mid_Set(E.Class_Codes, p, Len(codes), codes); }

void write_marks(Engine& E, long p, std::string_view marks) { Mid_Set(E.Word_Marks, p, Len(marks), marks); }

void replace_codes(Text& codes, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (long p = find_code(codes, from, 1); p > 0; p = find_code(codes, from, p + Len(from))) {
        Mid_Set(codes, p, Len(to), to);
        if (p + Len(from) > Len(codes)) break;
    }
}

void absorb(Engine& E, long q) {
    DO(E.slot(q).clear());
    DO(E.set_code_at(q, "88"));
}

void remove_slot(Engine& E, long q) {
    const long end = pass_end(E);
    // (The codes take two places a word: the last word's slot is the one
    // before the end.)
    const long last = end % 2 == 0 ? end - 1 : end;
    DO({
        for (long k = q; k + 2 <= last + 1; ++k) {
            E.slot(k) = E.slot(k + 2);
            if (k % 2 == 1) {
                E.set_code_at(k, E.code_at(k + 2));
                E.set_mark_at(k, E.mark_at(k + 2));
            }
        }
        E.slot(last).clear();
        E.set_code_at(last, "88");
        E.set_mark_at(last, "  ");
    });
}

bool Takes_No_Endings(std::string_view word) {
    // Adverbs, conjunctions and particles that the lexicon gives for English
    // modifiers and that the rules of the noun group would inflect.
    static constexpr std::string_view Words =
        " eniten enemm\xE4n v\xE4hiten v\xE4hemm\xE4n miten kuinka kun kuin ett\xE4 jos sitten nyt jo viel\xE4 "
        "my\xF6s vain jopa aina joskus usein pian liian hyvin eritt\xE4in melko aivan kovin noin l\xE4hes melkein "
        "oikeastaan yhdess\xE4 erikseen erill\xE4\xE4n kokonaan yksin\xE4\xE4n paikallaan helposti selv\xE4sti tarkasti "
        "varmasti vahvasti kovasti tarpeeksi \xE4skett\xE4in koskaan ikin\xE4 todella tarkalleen edes en\xE4\xE4 ehk\xE4 "
        "heti ensin yht\xE4kki\xE4 auki rikki aiemmin aikaisemmin my\xF6hemmin ";
    const Text w = LCase(word);
    const long n = Len(w);
    if (n < 2 || InStr(w, " ") > 0) return false;
    if (in_list(w, Words)) return true;
    // Adverbs built from other words: -iten (eniten, miten), the adessive
    // plural of a participle or adjective in -va/-v\xE4 (saatavilla,
    // n\xE4ht\xE4vill\xE4, n\xE4kyvill\xE4; not the nouns in -villa such as
    // puuvilla and lasivilla), -sesti (automaattisesti) and -sti after two
    // vowels (nopeasti, hitaasti, kauniisti); not the nouns in -sti after a
    // consonant and one vowel (kontrasti, teksti) nor those in -isti after
    // another vowel (muisti, paisti, kuisti, ateisti).
    const auto vowel = [&](long i) { return std::string_view("aeiouy\xE4\xF6").find(w[static_cast<size_t>(i)]) != std::string_view::npos; };
    if (n > 6 && ends_with(w, "iten")) return true;
    if (n > 7 && (ends_with(w, "villa") || ends_with(w, "vill\xE4")) &&
        std::string_view("ae\xE4y\xF6").find(w[static_cast<size_t>(n - 6)]) != std::string_view::npos)
        return true;
    if (n >= 7 && ends_with(w, "sesti")) return true;
    // The adverbs in -ttain/-tt\xE4in (paikoittain, viikoittain) and the
    // comparatives in the essive (kauempana, l\xE4hemp\xE4n\xE4).
    for (std::string_view e : {std::string_view("ttain"), std::string_view("tt\xE4in"), std::string_view("mpana"),
                               std::string_view("mp\xE4n\xE4")})
        if (n > Len(e) + 2 && ends_with(w, e)) return true;
    // An adessive or elative with the possessive suffix: parhaillaan,
    // paikallaan, oikeastaan.
    for (std::string_view e : {std::string_view("llaan"), std::string_view("ll\xE4\xE4n"), std::string_view("staan"),
                               std::string_view("st\xE4\xE4n")})
        if (n > Len(e) + 2 && ends_with(w, e)) return true;
    if (n >= 7 && ends_with(w, "sti") && vowel(n - 4) && vowel(n - 5) && (w[static_cast<size_t>(n - 4)] != 'i' || w[static_cast<size_t>(n - 5)] == 'i'))
        return true;
    return false;
}

void build(Engine& E, long kind, long q) { Make_Finnish_Case_Forms(E, kind, E.slot(q)); }

Text form(Engine& E, long q, long row) {
    const Text& s = E.slot(q);
    return Left(s, Len(s) - E.Case_Form_Cut) + E.Case_Form_Table[row];
}

void take_form(Engine& E, long q, long row, const Text& ending) {
    bool plain = false;
    DO(plain = Takes_No_Endings(E.slot(q)));
    if (plain) return;
    DO(E.slot(q) = form(E, q, row) + ending);
}

void take_form_with_tail(Engine& E, long q, long row, const Text& ending) {
    bool built = false;
    DO(E.slot(q) = form(E, q, row) + ending + E.Slot_Tail; built = true);
    if (!built) DO(E.slot(q) += E.Slot_Tail);
}

void take_third_person(Engine& E, long q) {
    static constexpr std::string_view vowels = "aeiouy\xE4\xF6";
    const auto vowel = [](char c) { return vowels.find(c) != std::string_view::npos; };
    Text verb;
    DO(verb = E.slot(q));
    const long n = Len(verb);
    bool built = false;
    if (verb == "olla") {
        DO(E.slot(q) = "on" + E.Slot_Tail; built = true);
    } else if (ends_with(verb, "aa") || ends_with(verb, "\xE4\xE4")) {
        // antaa, tiet\xE4\xE4: the dictionary form itself.
        DO(E.slot(q) += E.Slot_Tail; built = true);
    } else if (n >= 3 && (ends_with(verb, "a") || ends_with(verb, "\xE4")) && vowel(verb[static_cast<size_t>(n - 2)])) {
        // puhua, kysy\xE4, oppia: the vowel before the last is doubled.
        DO(E.slot(q) = Left(verb, n - 1) + verb[static_cast<size_t>(n - 2)] + E.Slot_Tail; built = true);
    } else {
        // haluta, menn\xE4, tulla, voida: the present stem, its short final
        // vowel doubled; a stem ending in a long vowel or a diphthong is the
        // form itself (saa, voi, juo).
        build(E, Verb_Word, q);
        DO({
            Text stem = form(E, q, 1);
            const long m = Len(stem);
            if (!E.Case_Form_Table[1].empty() && m >= 2 && vowel(stem[static_cast<size_t>(m - 1)])) {
                const Text last_two = Right(stem, 2);
                const bool long_vowel = last_two[0] == last_two[1];
                const bool diphthong = in_list(last_two, " ai ei oi ui yi \xE4i \xF6i au eu iu ou ey iy \xE4y \xF6y ie uo y\xF6 ");
                if (!long_vowel && !diphthong) stem += stem[static_cast<size_t>(m - 1)];
            }
            E.slot(q) = stem + E.Slot_Tail;
            built = true;
        });
    }
    if (!built) DO(E.slot(q) += E.Slot_Tail);
}

void split_first_blank(Engine& E, long q) {
    DO({
        Text& s = E.slot(q);
        const long b = InStr(s, " ");
        if (b > 0) {
            E.Slot_Tail = Mid(s, b);
            s = Left(s, b - 1);
        }
    });
}

// The stems of the words of e and i alone that end many compounds, whose
// front vowels the compound takes whatever its first part has ("palomies",
// "palomiehen\xE4"; "Karibianmeri", "Karibianmeress\xE4"; "muistomerkki").
// (Not "peli", which also ends loan words of back vowels: "kaapeli".)
constexpr std::string_view Front_Compound_Tails[] = {"mies", "miehe", "miehi", "miest", "meri", "mere", "merte",
                                                     "merkki", "merki", "merkke", "merke", "vesi", "vede", "vete",
                                                     "kieli", "kiele", "mieli", "miele", "lehti", "lehde", "lehte"};

// (The word's letters are small ones here: the tails follow a part.)
bool Front_Compound_Tail(std::string_view word) {
    for (std::string_view tail : Front_Compound_Tails)
        if (word.size() > tail.size() + 2 && word.substr(word.size() - tail.size()) == tail) return true;
    return false;
}

void Essive_On_Strong_Stem(Engine& E, long r, const Text& ending) {
    if (ending != "na" && ending != "n\xE4") return;
    const Text& illative = E.Case_Form_Table[r + 3];
    const long n = Len(illative);
    auto at = [&](long i) { return illative[static_cast<size_t>(i)]; };
    long strip = 0;
    if (r == 5) {
        // ("huoneeseen": a vowel before "seen"; "lapseen" doubles its "e".)
        if (n >= 5 && ends_with(illative, "seen") && InStr("aeiouy\xE4\xF6", Text(1, at(n - 5))) > 0) strip = 4;
        else if (n >= 3 && ends_with(illative, "n") && at(n - 3) == 'h') strip = 3;
        else if (n >= 3 && ends_with(illative, "n") && at(n - 2) == at(n - 3)) strip = 2;
    } else if (r == 6) {
        if (ends_with(illative, "ihin")) strip = 3;
        else if (ends_with(illative, "isiin")) strip = 4;
        else if (ends_with(illative, "iin")) strip = 2;
    }
    if (strip > 0 && n > strip) E.Case_Form_Table[r] = Left(illative, n - strip);
}

void Front_Vowel_Ending(const Text& word, Text& ending) {
    bool front = true;
    // In a foreign name the "y" inside the word is an "i" ("Brooklyn",
    // "Brooklynissa"; "Carolyn"): neutral beside a, o or u. (Not a final "y",
    // "Mary", nor a name of e and i, "Sydney".)
    const bool name_y = !word.empty() && word[0] >= 'A' && word[0] <= 'Z' && word.back() != 'y' &&
                        word.find_first_of("aou") != Text::npos && word.find(' ') == Text::npos;
    for (auto it = word.rbegin(); it != word.rend(); ++it) {
        const char c = static_cast<char>(Lower_Byte(static_cast<unsigned char>(*it)));
        if (c == ' ' && it != word.rbegin()) break;
        if (c == 'a' || c == 'o' || c == 'u') {
            front = false;
            break;
        }
        if (c == 'y' && name_y) continue;
        if (c == '\xE4' || c == '\xF6' || c == 'y') break;
    }
    if (!front) front = Front_Compound_Tail(word);
    if (front) ending = Replace(ending, "a", "\xE4");
}

bool Progressive_Sentence(Engine& E) {
    for (long i = 1; i + 2 <= E.Source_Count; i += 2) {
        if (!in_list(LCase(E.token(i)), " is are am was were ")) continue;
        long n = i + 2;
        // In a question the subject pronoun stands between ("Is he reading").
        if (i == 1 && in_list(LCase(E.token(n)), " i you he she it we they ") && n + 2 <= E.Source_Count) n += 2;
        const Text next = LCase(E.token(n));
        // "going to" is the intention (the going-to rule may have written
        // "going" over the "to" of a question).
        const bool going_to = next == "going" && n + 2 <= E.Source_Count && in_list(E.token(n + 2), " to going ");
        if (ends_with(next, "ing") && !going_to) return true;
    }
    return false;
}

// Whether the list's set turns away the word w lowered (as Lower_Into
// lowers it), read from w's length and its first and last bytes in place:
// for a w of 1 to 48 bytes without a blank; false for the rest, which the
// list's own test decides.
static bool Source_Word_Turned_Away(std::string_view w, const Literal_Words& words) {
    if (w.empty() || w.size() > 48) return false;
    const auto lower = [](unsigned char c) {
        return static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c < 0x80 ? c : Lower_Byte(c));
    };
    // (May_Hold reads only the length and the first and last bytes.)
    char ends[48];
    ends[0] = lower(static_cast<unsigned char>(w.front()));
    ends[w.size() - 1] = lower(static_cast<unsigned char>(w.back()));
    if (words.May_Hold(std::string_view(ends, w.size()))) return false;
    for (const char c : w)
        if (c == ' ') return false;
    return true;
}

bool Source_Word_In(Engine& E, const Literal_Words& words, long from) {
    for (long i = from; i <= E.Source_Count; i += 2) {
        const Text& w = E.token(i);
        if (Source_Word_Turned_Away(w, words)) continue;
        if (Lower_In_List(w, words)) return true;
    }
    return false;
}

int Case_Rule_Words(Engine& E) {
    // One look over the source words, by length and first letter before
    // the words themselves.
    int found = 0;
    for (long i = 1; i <= E.Source_Count; i += 2) {
        const Text& w = E.token(i);
        const size_t n = w.size();
        if (n < 2 || n > 9) continue;
        const char c = static_cast<char>(w[0] | 0x20);
        if (c != 'a' && c != 'o' && c != 's' && c != 'n' && c != 'w' && c != 't') continue;
        Text low = w;
        for (char& k : low)
            if (k >= 'A' && k <= 'Z') k = static_cast<char>(k | 0x20);
        if (low == "and" || low == "or") found |= Case_Words_And_Or;
        else if (low == "something" || low == "anything" || low == "nothing") found |= Case_Words_Something;
        else if (low == "about" || low == "without" || low == "against" || low == "toward" || low == "towards")
            found |= Case_Words_About_Without;
    }
    return found;
}

bool Slot_Holds_Negation(const Text& slot) {
    const long blank = InStr(slot, " ");
    if (in_list(blank > 0 ? Left(slot, blank - 1) : slot, " ei eiv\xE4t en et emme ette ")) return true;
    if (blank == 0 || !in_list(Left(slot, blank - 1), " he h\xE4n se ")) return false;
    const Text rest = Mid(slot, blank + 1);
    const long second = InStr(rest, " ");
    return in_list(second > 0 ? Left(rest, second - 1) : rest, " ei eiv\xE4t ");
}

bool Negated_Sentence(Engine& E) {
    if (Source_Word_In(E, " not cannot never ")) return true;
    // The per-word rules may have taken "not" into the negation verb.
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        const Text slot = LCase(E.slot(p));
        if (Slot_Holds_Negation(slot)) return true;
        // "nobody" and "nothing" as a subject ("kukaan ei", "mik\xE4\xE4n ei").
        if (in_star_list(slot, "*kukaan ei*mik\xE4\xE4n ei*")) return true;
    }
    return false;
}

bool Mass_Noun_Slot(Engine& E, long q) {
    Text word;
    DO(word = LCase(E.slot(q)));
    word = Mid(word, InStrRev(word, " ") + 1);
    return !word.empty() && Find_Text(Mass_Nouns, "#" + word + "*", 0) != std::string_view::npos;
}

bool Verbal_Noun(const Text& slot) {
    const long n = Len(slot);
    return n >= 7 && in_list(Right(slot, 5), " minen misen ") && InStr("aeiouy\xE4\xF6", Mid(slot, n - 5, 1)) > 0;
}

bool Bare_Mass_Noun(Engine& E, long q) {
    // The noun is the slot's last word: a noun after "ja" or "tai" shares
    // the slot with it ("tai kahvi").
    Text word = LCase(E.slot(q));
    word = Mid(word, InStrRev(word, " ") + 1);
    if (word.empty()) return false;
    // (The list is read in place; a Finnish word may stand for two English
    // ones, "tieto" of "knowledge" and "information".)
    const std::string_view list = Mass_Nouns;
    const Text key = "#" + word + "*";
    for (size_t at = Find_Text(list, key, 0); at != std::string_view::npos; at = Find_Text(list, key, at + 1)) {
        // The English word runs from the "*" before the "#" to the "#".
        const size_t start = list.rfind('*', at - 1) + 1;
        const std::string_view english = list.substr(start, at - start);
        for (long i = 1; i <= E.Source_Count; i += 2) {
            if (LCase(E.token(i)) != english) continue;
            if (i < 3 || !in_list(LCase(E.token(i - 2)), " the this that these those my your his her its our their a an one "))
                return true;
        }
    }
    return false;
}

long Object_Row(Engine& E, long q, bool plural) {
    if (plural) return 4;
    // The object of a negated verb is always partial ("En n\xE4e lippua");
    // so is that of a progressive ("Lukee kirjett\xE4") and a mass noun
    // without a bound ("Juo teet\xE4").
    bool partial = false;
    DO(partial = Progressive_Sentence(E) || Negated_Before_In_Clause(E, q) || Bare_Mass_Noun(E, q));
    return partial ? 7 : 1;
}

void Put_Group_In_Row(Engine& E, long from, long noun, long row) {
    for (long q = from; q <= noun; q += 2) {
        build(E, Nominal_Word, q);
        take_form(E, q, row);
        DO(E.set_code_at(q, "88"));
        DO(E.set_mark_at(q, "  "));
    }
}

void Put_Object_Case(Engine& E, long from, long noun) {
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    Put_Group_In_Row(E, from, noun, Object_Row(E, noun, plural));
}

bool Negated_Before_In_Clause(Engine& E, long q) {
    if (!Negated_Sentence(E)) return false;
    // The negation verb of the slots before q; a clause that a conjunction
    // opens after it has a verb of its own ("En usko, ett\xE4 h\xE4n n\xE4ki
    // auton"). Where no negation verb stands before q yet, the sentence's
    // negation holds.
    long negation = 0;
    for (long p = 1; p < q; p += 2) {
        Text slot;
        DO(slot = LCase(E.slot(p)));
        if (Slot_Holds_Negation(slot)) negation = p;
    }
    if (negation == 0) return true;
    // (A conjunction before a verb without its subject, "kun tehd\xE4" of
    // "when doing", opens no clause of its own.)
    for (long p = negation + 2; p < q; p += 2) {
        Text slot;
        DO(slot = LCase(E.slot(p)));
        if (!in_list(slot, " ett\xE4 kun jos koska mutta ")) continue;
        if (!WHEN(in_list(E.code_at(p + 2), " 03 xx "))) return false;
    }
    return true;
}

void Passive_Present_Of_Row_6(Engine& E) {
    // The present passive from the passive past: "tiin" after "t" becomes
    // "aan" (puhuttiin, puhutaan), after "s" "taan" (pestiin, pest\xE4\xE4n),
    // after l, n or r that letter and "aan" (tultiin, tullaan), after any
    // other letter "daan" (voitiin, voidaan); the vowel is that of the
    // passive participle (row 3: "u" back, "y" front). A verb whose passive
    // past has no "tiin" (not in the tables) keeps its row 6, and
    // Pending_Suffix keeps what it held.
    DO({
        const Text& participle = E.Case_Form_Table[3];
        const Text& passive = E.Case_Form_Table[6];
        const long t = InStr(passive, "tiin");
        if (t > 1 && !participle.empty()) {
            Text vowels = "aan";
            if (last_char(participle) != "u") {
                vowels = "a";
                Front_Vowel_Ending(passive, vowels);
                vowels = vowels == "a" ? "aan" : "\xE4\xE4n";
            }
            const Text before = Mid(passive, t - 1, 1);
            if (before == "t") E.Pending_Suffix = vowels;
            else if (before == "s") E.Pending_Suffix = "t" + vowels;
            else if (before == "l" || before == "n" || before == "r") E.Pending_Suffix = before + vowels;
            else E.Pending_Suffix = "d" + vowels;
            E.Case_Form_Table[6] = Replace(passive, "tiin", E.Pending_Suffix);
        }
    });
}

namespace {

bool Is_Stem_Vowel(char c) {
    static constexpr std::string_view vowels = "aeiouy\xE4\xF6";
    return vowels.find(c) != std::string_view::npos;
}

// `body`, which ends in a consonant, in the weak grade with `end` after it
// (kk k, nt nn, ht hd ...; lk l, before e and i lj; t d, k dropped, p v
// after a vowel); `unchanged` where no grade applies.
Text Weak_Grade_Of_Stem(const Text& body, const Text& end, const Text& unchanged) {
    struct Grade {
        const char* strong;
        const char* weak;
    };
    static constexpr Grade Grades[] = {
        {"kk", "k"}, {"pp", "p"}, {"tt", "t"}, {"nt", "nn"}, {"lt", "ll"}, {"rt", "rr"},
        {"mp", "mm"}, {"nk", "ng"}, {"ht", "hd"},
    };
    for (const Grade& g : Grades) {
        if (ends_with(body, g.strong)) return Left(body, Len(body) - 2) + g.weak + end;
    }
    const long n = Len(body);
    // lk and rk lose their k, which becomes j before e and i (sulje, kuljin,
    // s\xE4rje; ala, aloin).
    if (ends_with(body, "lk") || ends_with(body, "rk"))
        return Left(body, n - 1) + ((Left(end, 1) == "e" || Left(end, 1) == "i") ? "j" : "") + end;
    if (n >= 2 && Is_Stem_Vowel(body[static_cast<size_t>(n - 2)])) {
        const char c = body[static_cast<size_t>(n - 1)];
        if (c == 't') return Left(body, n - 1) + "d" + end;
        if (c == 'k') return Left(body, n - 1) + end;
        if (c == 'p') return Left(body, n - 1) + "v" + end;
    }
    return unchanged;
}

}  // namespace

Text Person_Stem(const Text& verb, const Text& stem) {
    // Only a stem that is the dictionary form less its last letter (ottaa,
    // otta; lukea, luke) is in the strong grade.
    if (verb == "n\xE4hd\xE4" && stem == "n\xE4ke") return "n\xE4" "e";
    if (verb == "tehd\xE4" && stem == "teke") return "tee";
    if (Len(verb) < 3 || Left(verb, Len(verb) - 1) != stem || Len(stem) < 3) return stem;
    const long n = Len(stem);
    if (!Is_Stem_Vowel(stem[static_cast<size_t>(n - 1)])) return stem;
    const Text body = Left(stem, n - 1);
    const Text end_vowel = Right(stem, 1);
    return Weak_Grade_Of_Stem(body, end_vowel, stem);
}

Text Third_Plural_Stem(const Text& verb, const Text& stem) {
    // Verbs whose dictionary form ends in a vowel and "a" or "\xE4" (tiet\xE4\xE4,
    // ottaa, lukea): that form less its last letter, whatever grade the
    // builder gave the stem; n\xE4hd\xE4 and tehd\xE4 "n\xE4ke" and "teke", olla
    // "o" ("ovat").
    if (verb == "olla") return "o";
    if (verb == "n\xE4hd\xE4") return "n\xE4ke";
    if (verb == "tehd\xE4") return "teke";
    const long v = Len(verb);
    if (v >= 3 && (verb[static_cast<size_t>(v - 1)] == 'a' || verb[static_cast<size_t>(v - 1)] == '\xE4') &&
        Is_Stem_Vowel(verb[static_cast<size_t>(v - 2)]) && InStr(verb, " ") == 0)
        return Left(verb, v - 1);
    return stem;
}

void Third_Plural_Row(Engine& E, long q, const Text& verb) {
    DO(E.Case_Form_Table[1] = Mid(Third_Plural_Stem(verb, form(E, q, 1)), Len(E.slot(q)) - E.Case_Form_Cut + 1));
}

Text Past_Person_Stem(const Text& verb, const Text& stem) {
    // Verbs whose dictionary form ends in a vowel and "a" or "\xE4" (ottaa,
    // lukea, pys\xE4hty\xE4), and n\xE4hd\xE4 and tehd\xE4: the past stem before the
    // first and second persons takes the weak grade of its last consonant
    // (otti, otin; luki, luin; pys\xE4htyi, pys\xE4hdyimme; n\xE4ki, n\xE4in).
    const long v = Len(verb);
    const bool first_type = v >= 3 && (verb[static_cast<size_t>(v - 1)] == 'a' || verb[static_cast<size_t>(v - 1)] == '\xE4') &&
                            Is_Stem_Vowel(verb[static_cast<size_t>(v - 2)]);
    if (!first_type && verb != "n\xE4hd\xE4" && verb != "tehd\xE4") return stem;
    long n = Len(stem);
    while (n > 0 && Is_Stem_Vowel(stem[static_cast<size_t>(n - 1)])) --n;
    if (n < 2 || n == Len(stem)) return stem;
    return Weak_Grade_Of_Stem(Left(stem, n), Mid(stem, n + 1), stem);
}

}  // namespace sentence_pass

namespace {

void Keep_Slots(const Engine& E, std::vector<Text>& slots) {
    slots.clear();
    for (long i = 0; i <= E.Output_Index; ++i) slots.push_back(E.Output_Slots.Get_Or(i, Text()));
}

}  // namespace

void English_Finnish_Sentence_Rules(Engine& E) {
    using namespace sentence_pass;
    E.Pending_Suffix.clear();
    E.Slot_Tail.clear();
    E.Saved_Text.clear();
    E.Rule_Flag = 0;
    E.Word_Position = 0;
    E.Existential_Place = 0;
    E.Existential_Front = 1;
    if (E.Keep_Pass_Slots) Keep_Slots(E, E.Slots_Before_Pass);
    // (The rules of the cases below are read only in a sentence with one of
    // their key words.)
    const int case_words = Case_Rule_Words(E);
    E.Coordination_Slots.clear();
    if (case_words & Case_Words_And_Or) Keep_Coordinated_Slots(E);

    Verbal_Noun_Subject_Rule(E);
    Existential_Any_Rule(E);
    Better_Off_Rule(E);
    if (case_words & Case_Words_Something) Something_Partitive_Rule(E);
    if (case_words & Case_Words_About_Without) Governed_Partitive_Rule(E);
    Existential_There_Rule(E);
    Measure_Of_Rule(E);
    Relative_Possession_Rule(E);
    Relative_Clause_Rule(E);
    Attributive_Dark_Rule(E);
    Nationality_Adjective_Rule(E);
    How_Many_Question_Rule(E);
    Have_Been_Rule(E);
    Lets_Rule(E);
    Clause_After_Thinking_Rule(E);
    Modal_Perfect_Rule(E);
    Should_Noun_Subject_Rule(E);
    Modal_Frame_Rule(E);
    Plural_Negation_Rule(E);
    How_To_Rule(E);
    Just_Dont_Rule(E, false);
    Going_Doing_Rule(E);
    Make_Someone_Do_Rule(E);
    Made_So_Rule(E);
    Noun_Used_To_Rule(E);
    Going_To_Place_Question_Rule(E);
    Marry_With_Rule(E);
    Necessive_Object_Rule(E);
    So_Do_I_Rule(E);
    Do_Question_That_Rule(E);
    Question_Noun_Object_Rule(E);
    Do_Question_Adverb_Rule(E);
    Negated_Possession_Question_Rule(E);
    Possession_Frame_Rule(E);
    Coordinated_Do_Question_Rule(E);
    Do_Frame_Rule(E);
    Question_Word_Modal_Rule(E);
    Will_Noun_Subject_Rule(E);
    Unless_Rule(E);
    Coordinated_Subject_Rule(E);
    Negated_Passive_Rule(E);
    Want_Someone_To_Rule(E);
    If_Would_Rule(E);
    Would_Person_Rule(E);
    It_Is_Adjective_To_Rule(E);
    Dummy_It_Rule(E);
    Negated_Going_To_Rule(E);
    Why_Not_Noun_Rule(E);
    Did_Not_Past_Rule(E);
    Action_Before_After_Rule(E);
    Intransitive_Present_Rule(E);
    Rule_Before_Pass_1(E);
    Of_Mine_Rule(E);
    Thanks_For_Rule(E);
    Working_Thing_Rule(E);
    Year_Rule(E);
    Frequency_Unit_Rule(E);
    Pass_1(E);
    While_Ing_Rule(E);
    Rules_Before_Pass_2(E);  // yields once among its rules
    Pass_2(E);
    Quantity_Word_Rule(E);
    Numeral_Group_Rule(E);
    Negated_Possession_Rule(E);
    Verb_Government_Rule(E);
    Coordinated_Names_Rule(E);
    // (After the frames, which read the verb's dictionary form: "En koskaan
    // pit\xE4nyt h\xE4nest\xE4".)
    Never_Person_Rule(E);
    Negated_Receiver_Rule(E);
    Negative_Object_Rule(E);
    Adverb_After_Verb_Rule(E);
    Pass_3(E);
    Pass_4(E);
    Plural_Subject_Of_Olla_Rule(E);
    Copula_Person_Rule(E);
    Copula_Question_Rule(E);
    Question_Phrase_Verb_Rule(E);
    Where_Of_Motion_Rule(E);
    Negative_Subject_Rule(E);
    All_Of_Us_Subject_Rule(E);
    Some_More_Rule(E);
    When_In_A_Question_Rule(E);
    What_As_Clause_Object_Rule(E);
    Plural_Predicate_Rule(E);
    Recently_Negated_Rule(E);
    Pass_5(E);
    E.Yield();
    Rule_Before_Pass_6(E);
    E.Yield();
    Pass_6(E);
    Pass_7(E);
    Pass_8(E);
    Question_Rules_Before_Pass_9(E);
    Pass_9(E);
    Pass_10(E);
    Pass_11(E);
    Pass_12(E);
    Code_Clean_Up(E);  // yields at the start of each cycle
    Pass_13(E);
    Imperative_Rule(E);
    Pass_14(E);
    E.Yield();
    Pass_15(E);
    E.Yield();
    Pass_16(E);
    E.Yield();
    Plural_Subject_Rule(E);
    E.Yield();
    Do_Question_Rule(E);
    E.Yield();
    Pass_17(E);
    E.Yield();
    Pass_18(E);
    E.Yield();
    Pass_19(E);
    Direction_Adverb_Rule(E);
    Before_Noun_Rule(E);
    E.Yield();
    Pass_20(E);
    E.Yield();
    Pass_21(E);
    E.Yield();
    Pass_22(E);
    E.Yield();
    Pass_23(E);
    E.Yield();
    Pass_24(E);
    E.Yield();
    Pass_25(E);
    E.Yield();
    Pass_26(E);
    E.Yield();
    Pass_27(E);
    E.Yield();
    Pass_28(E);  // runs pass 29 inside
    Pass_30(E);  // runs pass 31 inside
    E.Yield();
    Pass_32(E);
    E.Yield();
    Pass_33(E);
    E.Yield();
    Pass_34(E);
    E.Yield();
    Pass_35(E);
    E.Yield();
    Pass_36(E);
    E.Yield();
    Pass_37(E);
    E.Yield();
    Pass_38(E);
    E.Yield();
    Pass_39(E);
    E.Yield();
    Pass_40(E);
    E.Yield();
    Pass_41(E);
    E.Yield();
    Pass_42(E);
    E.Yield();
    Pass_43(E);
    E.Yield();
    Pass_44(E);
    E.Yield();
    Pass_45(E);
    Pass_46(E);
    E.Yield();
    Step_Before_Pass_47(E);
    E.Yield();
    Pass_47(E);
    Own_Possessor_Rule(E);
    E.Yield();
    Pass_48(E);
    Negated_Object_Pronoun_Rule(E);
    Predicate_Pronoun_Rule(E);
    Question_It_Object_Rule(E);
    Plural_You_Predicate_Rule(E);
    Forbidding_After_Adverb_Rule(E);
    Felt_State_Rule(E);
    Felt_Question_Subject_Rule(E);
    Question_Choice_With_Vai(E);
    Passive_Subject_Rule(E);
    Existential_Place_First(E);
    Question_Tag_End(E);
    Negation_Adverb_Rule(E);
    Negated_Again_Rule(E);
    Negated_Copula_Rule(E);
    Ability_Verb_Rule(E);
    Liked_And_Sensed_Action_Rules(E);
    Existential_Action_Rule(E);
    Just_Cannot_Rule(E);
    Negation_Person_Rule(E);
    Born_Question_Rule(E);
    Opinion_Think_Rule(E);
    Indirect_Question_Rule(E);
    Clause_Comma_Rule(E);
    Perfect_Adverb_Order(E);
    Just_Dont_Rule(E, true);
    Coordinated_Members_Rule(E);
    Stranded_Preposition_Rule(E);
    Do_Word_Left_Rule(E);
    Cannot_Help_Rule(E);
    First_Person_Subject_Rule(E);
    Kind_Question_Rule(E);
    if (E.Keep_Pass_Slots) Keep_Slots(E, E.Slots_After_Pass);
}

}  // namespace kv
