// Sentence splitting: normalising the text, marking every sentence end with
// "@@" and splitting at the marks.
#include "lexicon/lexicon.h"
#include "lexicon/sense_groups.h"
#include "runtime/rules.h"
#include "segmentation/segmentation.h"

namespace kv {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Splits a sentence too long for the token and slot arrays into pieces at
// blanks. Each word counts once, and each digit and "+" once more, since the
// token split may part them from the letters before them.
void Append_In_Pieces(std::vector<Text>& out, std::vector<bool>& continued, const Text& sentence) {
    long units = 0;
    size_t piece_start = 0;
    for (size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (Is_Digit(c) || c == '+') ++units;
        if (c != ' ') continue;
        if (i > 0 && sentence[i - 1] != ' ') ++units;
        if (units >= Longest_Sentence_Units) {
            out.push_back(sentence.substr(piece_start, i - piece_start));
            continued.push_back(piece_start > 0);
            piece_start = i + 1;
            units = 0;
        }
    }
    out.push_back(sentence.substr(piece_start));
    continued.push_back(piece_start > 0);
}


// An English "'s" after a name or a subject pronoun is the verb, not the
// genitive, before what only a verb takes: "is" before an -ing form, "not",
// a degree word, a determiner or "been" ("Tom's losing his keys", "Mary's not
// here", "Tom's a doctor", "Tom's been ill"); "has" before another past
// participle ("He's eaten", "Tom's seen it"). "it's", "that's" and the other
// pronouns before anything else are split by the token rewrites.
// ("just", "never" and "already" are left out: "Tom's just left" is
// "has", as is a participle after one of them: Perfect_Adverbs_After_S.)
// A preposition or a place word too ("Tom's in Turku", "Tom's
// here"); and an adjective in lower case that ends its clause ("Tom's
// busy", "Tom's happy to help"), not one before its noun ("Tom's new car"),
// nor a language ("Mary's French").
constexpr const char* Is_After_Name =
    " a an the my your his her our their its no this these those some such not too really very quite still almost "
    "so probably in at on from with about under behind over here there ";
// Words after which a predicate adjective still ends its clause.
constexpr const char* After_Predicate_Adjective = " and but to for of at with about enough now today again too ";
// Nouns in -ing that a genitive may stand before ("Tom's wedding").
constexpr const char* Ing_Nouns =
    " thing something nothing anything everything morning evening wedding building meeting painting drawing feeling "
    "ceiling clothing pudding string spring king ring wing sibling darling earring ending beginning opening ";
// Participles that are not also the simple past. ("been" is left to "is":
// the sentence rules read "is been" as the perfect of "olla", "has been" as
// possession.)
constexpr const char* Has_Participles =
    " got gotten had seen eaten taken given written chosen driven fallen forgotten ridden risen shaken spoken "
    "stolen thrown woken begun sung swum flown drawn grown shown ";
// Pronouns whose "'s" before a participle is "has".
constexpr const char* Has_Pronouns = " he she it that who what ";
// After a name, "what", "who" and the indefinite pronouns the regular
// participles of the verbs of change are "has" too ("What's happened?",
// "Something's changed", "Tom's arrived"); another participle there may be
// the passive ("What's needed").
constexpr const char* Change_Participles = " happened changed arrived started stopped finished died ";
constexpr const char* Change_Subjects =
    " what who something everything nothing someone somebody everyone everybody nobody ";
// The determiners before a noun whose "'s" is read as a name's.
constexpr const char* Noun_Determiners = " the my your his her our their this that ";
// Capitalised words whose "'s" is no name's: the pronouns and "let".
constexpr const char* Not_Names = " let it that what who where there here how when why he she ";

bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The English dictionary's first sense of the word is an adjective (class 5).
bool First_Sense_Is_Adjective(Engine& E, const Text& word) {
    if (word.size() < 3) return false;
    bool adjective = false;
    DO({
        Select_Dictionary_Bucket(E, word);
        const long at = Find_Headword_Line(E, word);
        Text line;
        if (at > 0 && Bucket_Line_At(E, at, line)) {
            const long semicolon = InStr(line, ";");
            adjective = semicolon > 0 && First_Group_Digit(Mid(line, semicolon + 1)) == "5";
        }
    });
    return adjective;
}

// The adjective at [p, e) of the text ends its clause: punctuation or the
// end after it, or a word that may follow a predicate adjective.
bool Ends_Clause(const Text& text, size_t e) {
    if (e >= text.size() || text[e] != ' ') return true;
    size_t f = e + 1;
    while (f < text.size() && Is_Letter(text[f])) ++f;
    return f > e + 1 && in_list(LCase(text.substr(e + 1, f - e - 1)), After_Predicate_Adjective);
}

// Adverbs between "'s" and a participle that make it "has" ("She's just
// arrived", "He's already eaten", "Tom's never left").
constexpr const char* Perfect_Adverbs_After_S = " just already never ever finally recently ";
// Irregular participles that are also the simple past.
constexpr const char* Past_And_Participles =
    " left lost found made done gone come become bought brought kept told sent ";
// Verbs in -ed in their base form.
constexpr const char* Base_Forms_In_Ed = " need feed bleed speed breed proceed succeed exceed ";

// The word after the blank at e of the text is a past participle: an
// irregular one, or a regular one in -ed whose first sense is no adjective
// ("She's just tired" keeps "is").
bool Participle_After(Engine& E, const Text& text, size_t e) {
    if (e >= text.size() || text[e] != ' ') return false;
    size_t f = e + 1;
    while (f < text.size() && Is_Letter(text[f])) ++f;
    const Text word = LCase(text.substr(e + 1, f - e - 1));
    if (in_list(word, Has_Participles) || in_list(word, Change_Participles) || in_list(word, Past_And_Participles))
        return true;
    return word.size() > 3 && ends_with(word, "ed") && !in_list(word, Base_Forms_In_Ed) &&
           !First_Sense_Is_Adjective(E, word);
}

// Words that open the object of a verb.
constexpr const char* Object_Openers =
    " a an the my your his her our their its this these those it me him us them some ";

// The word at [b, e) of the text is a past participle (in -ed, or one of
// the irregular ones that are also the simple past) and an object follows
// it: the perfect of a transitive verb, whose "'s" is "has" ("She's created
// a problem", "He's lost his keys", "Tom's called me"), not "is" of a
// passive or a state ("It's broken", "She's married", "He's called John").
bool Participle_Before_Object(Engine& E, const Text& text, size_t b, size_t e) {
    if (b >= e || e >= text.size() || text[e] != ' ') return false;
    size_t f = e + 1;
    while (f < text.size() && Is_Letter(text[f])) ++f;
    if (f == e + 1 || !in_list(text.substr(e + 1, f - e - 1), Object_Openers)) return false;
    const Text word = LCase(text.substr(b + 1, e - b - 1));
    if (in_list(word, Past_And_Participles) || in_list(word, Change_Participles)) return true;
    return word.size() > 4 && ends_with(word, "ed") && !in_list(word, Base_Forms_In_Ed) &&
           !First_Sense_Is_Adjective(E, word);
}

// The words after "gone" that give where one went: its "'s" is "has" ("She's
// gone home." H\xE4n on mennyt kotiin, "Tom's gone to bed"); "gone" that
// ends its clause is the state of being away ("He's gone." H\xE4n on poissa).
constexpr const char* Goals_After_Gone = " home to out away back abroad up down off into ";

bool Goal_After_Gone(const Text& text, size_t e) {
    if (e >= text.size() || text[e] != ' ') return false;
    size_t f = e + 1;
    while (f < text.size() && Is_Letter(text[f])) ++f;
    return f > e + 1 && in_list(LCase(text.substr(e + 1, f - e - 1)), Goals_After_Gone);
}

Text Contracted_Verbs(Engine& E, const Text& text) {
    Text out;
    size_t from = 0;
    for (size_t p = text.find("'s "); p != Text::npos; p = text.find("'s ", p + 3)) {
        size_t b = p;
        while (b > 0 && Is_Letter(text[b - 1])) --b;
        size_t e = p + 3;
        while (e < text.size() && Is_Letter(text[e])) ++e;
        if (b == p || e == p + 3) continue;
        const Text word = LCase(text.substr(b, p - b));
        const Text next = LCase(text.substr(p + 3, e - p - 3));
        // (So is a noun after a determiner: "The night's still young", "My
        // dad's always late", "The soup's cold".)
        size_t d = b >= 2 && text[b - 1] == ' ' ? b - 1 : 0;
        while (d > 0 && Is_Letter(text[d - 1])) --d;
        const bool determined = b >= 2 && text[b - 1] == ' ' && d < b - 1 && (d == 0 || !Is_Letter(text[d - 1])) &&
                                in_list(LCase(text.substr(d, b - 1 - d)), Noun_Determiners);
        const bool name = (text[b] >= 'A' && text[b] <= 'Z' && !in_list(word, Not_Names)) || determined;
        // (A noun after "a" or "an" only before "been", which no noun
        // follows: "A guard's been hurt", not "a friend's house".)
        const bool been_after_article = next == "been" && b >= 2 && text[b - 1] == ' ' && d < b - 1 &&
                                        (d == 0 || !Is_Letter(text[d - 1])) &&
                                        in_list(LCase(text.substr(d, b - 1 - d)), " a an ");
        const char* verb = nullptr;
        if (in_list(next, Has_Participles) && (name || in_list(word, Has_Pronouns))) verb = " has ";
        else if ((name || in_list(word, Has_Pronouns)) && Participle_Before_Object(E, text, p + 2, e))
            verb = " has ";
        else if (in_list(next, Perfect_Adverbs_After_S) &&
                 (name || in_list(word, Has_Pronouns) || in_list(word, Change_Subjects)) &&
                 Participle_After(E, text, e))
            verb = " has ";
        else if (in_list(next, Change_Participles) && (name || in_list(word, Change_Subjects))) verb = " has ";
        else if (next == "gone" && (name || in_list(word, Has_Pronouns) || in_list(word, Change_Subjects)) &&
                 Goal_After_Gone(text, e))
            verb = " has ";
        else if (been_after_article) verb = " is ";
        else if (name && (in_list(next, Is_After_Name) || next == "been" ||
                          (next.size() > 4 && ends_with(next, "ing") && !in_list(next, Ing_Nouns)) ||
                          (text[p + 3] >= 'a' && text[p + 3] <= 'z' && Ends_Clause(text, e) &&
                           First_Sense_Is_Adjective(E, next))))
            verb = " is ";
        if (verb == nullptr) continue;
        out += text.substr(from, p - from);
        out += verb;
        from = p + 3;
    }
    if (from == 0) return text;
    out += text.substr(from);
    return out;
}
// An English "have got" (also "'ve got", and "'s got" after a name or a
// pronoun, which the step before has made "has got") before what is had is
// "have" of possession ("I've got a car" Minulla on auto, "Tom's got a
// dog"), and "have got to" is "have to" (must: "I've got to go"), not the
// perfect of "get"; "got" before a pronoun object ("I've got it") or a state
// ("got married") stays.
constexpr const char* Got_Not_Possession =
    " it them him me us you used better worse up off away back lost married ready ";

Text Possessive_Got(const Text& text) {
    Text out;
    size_t from = 0;
    for (size_t p = text.find("got "); p != Text::npos; p = text.find("got ", p + 4)) {
        if (p < 2 || text[p - 1] != ' ') continue;
        size_t b = p - 1;
        while (b > 0 && (Is_Letter(text[b - 1]) || text[b - 1] == '\'')) --b;
        const Text before = LCase(text.substr(b, p - 1 - b));
        if (!any(before == "have", before == "has", ends_with(before, "'ve"))) continue;
        size_t e = p + 4;
        while (e < text.size() && Is_Letter(text[e])) ++e;
        if (e == p + 4 || in_list(LCase(text.substr(p + 4, e - p - 4)), Got_Not_Possession)) continue;
        out += text.substr(from, p - from);
        from = p + 4;
    }
    if (from == 0) return text;
    out += text.substr(from);
    return out;
}

// An English "'d" after a subject pronoun is "would" before a verb in its
// base form ("I'd like a map" Haluaisin kartan, "you'd help"), and stays
// "had" (as the token rewrites read it) before a past participle ("I'd seen
// it", "he'd studied") and in "'d better"; an adverb between is passed over
// ("I'd never met", "I'd just like"). "'d rather" is "would rather".
constexpr const char* Would_Pronouns = " i you he she it we they who there ";
constexpr const char* Had_Words = " better been got gotten had ";
constexpr const char* Adverbs_Before_Verb = " never already just always also probably really ever still only ";

Text Contracted_Would(const Text& text) {
    Text out;
    size_t from = 0;
    for (size_t p = text.find("'d "); p != Text::npos; p = text.find("'d ", p + 3)) {
        size_t b = p;
        while (b > 0 && Is_Letter(text[b - 1])) --b;
        if (b == p || !in_list(LCase(text.substr(b, p - b)), Would_Pronouns)) continue;
        // The word after, past an adverb.
        size_t n = p + 3;
        Text next;
        for (int k = 0; k < 2; ++k) {
            size_t e = n;
            while (e < text.size() && Is_Letter(text[e])) ++e;
            next = LCase(text.substr(n, e - n));
            if (k == 0 && in_list(next, Adverbs_Before_Verb) && e < text.size() && text[e] == ' ') {
                n = e + 1;
                continue;
            }
            break;
        }
        if (next.empty() || in_list(next, Had_Words) || in_list(next, Has_Participles)) continue;
        if (ends_with(next, "ed") && !in_list(next, Base_Forms_In_Ed)) continue;
        if (in_list(next, " seen done gone made said told found left met known heard thought brought bought "
                          "caught taught felt kept lost sent spent built ")) continue;
        out += text.substr(from, p - from);
        out += " would ";
        from = p + 3;
    }
    if (from == 0) return text;
    out += text.substr(from);
    return out;
}

// What stands at p, after a period and a quotation mark, ends the sentence:
// the end of the text, a line break, or a blank before anything but a
// lower-case letter.
bool Closes_Sentence_After_Quote(const Text& text, size_t p) {
    if (p >= text.size() || text[p] == '\r' || text[p] == '\n') return true;
    if (text[p] != ' ') return false;
    if (p + 1 >= text.size()) return true;
    const char c = text[p + 1];
    return !((c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5');
}

}  // namespace

// A Finnish question opened by one word and a comma, a name or a word of
// address ("Anteeksi, mit\xE4 sanoit?", "Tomi, miss\xE4 olet?"): the question
// from its question word is a sentence of its own, which the comma before it
// keeps in lower case, so that the question rules read it from its start
// ("Sorry, what did you say?", was "Sorry does what you said?").
constexpr Literal_Words Question_Words_After_Address =
    " mit\xE4 miss\xE4 mist\xE4 mihin miksi miten kuka ketk\xE4 kenen kenelle kenet ket\xE4 milloin kuinka mik\xE4 "
    "mitk\xE4 minne mink\xE4 ";
Text Split_Address_Before_Question(const Text& text) {
    if (text.find(", ") == Text::npos) return text;
    Text out;
    out.reserve(text.size() + 16);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("@@", start);
        if (end == Text::npos) end = text.size();
        const std::string_view sentence(text.data() + start, end - start);
        size_t b = 0;
        while (b < sentence.size() && sentence[b] == ' ') ++b;
        size_t e = b;
        while (e < sentence.size() && sentence[e] != ' ' && sentence[e] != ',') ++e;
        bool split = false;
        // (Not after a -kO verb, whose comma opens an indirect question:
        // "Tied\xE4tk\xF6, kuka tuli?")
        const std::string_view first = sentence.substr(b, e - b);
        const bool asked = first.size() > 3 && (ends_with(first, "ko") || ends_with(first, "k\xF6"));
        if (e > b + 1 && !asked && e + 2 < sentence.size() && sentence[e] == ',' && sentence[e + 1] == ' ' &&
            sentence.back() == '?') {
            const size_t q = e + 2;
            const size_t qe = sentence.find(' ', q);
            if (qe != std::string_view::npos && in_list(LCase(Text(sentence.substr(q, qe - q))), Question_Words_After_Address))
                split = true;
        }
        if (split) {
            out.append(sentence.substr(0, e + 2));
            out += "@@";
            out.append(sentence.substr(e + 2));
        } else {
            out.append(sentence);
        }
        if (end < text.size()) out += "@@";
        start = end + 2;
    }
    return out;
}

void Split_Sentences(Engine& E) {
    Text& text = E.Text_Buffers[1];
    text = Hold_Split_Marks(text);

    // 1.
    if (begins_with(text, "\x96")) text = " " + text;

    // 2. A period before a blank and a lower-case letter does not end a sentence.
    {
        long p = InStr(text, ". ");
        while (p > 0) {
            const char c = p + 2 <= Len(text) ? text[static_cast<size_t>(p + 1)] : '\0';
            if (c >= 'a' && c <= 'z') Mid_Set(text, p, 1, " ");
            E.Yield();
            p = p + 2 <= Len(text) ? InStr(p + 2, text, ". ") : 0;
        }
    }

    // 2a. Into Finnish, the period of a title before a name ends no
    // sentence ("Mr. Brown came." is one sentence, its title "Mr").
    if (Upper_Byte(static_cast<unsigned char>(E.Target_Letter())) == 'S') {
        for (const char* title : {"Mr", "Mrs", "Ms", "Dr"}) {
            const Text dotted = Text(title) + ". ";
            if (begins_with(text, dotted)) text = Text(title) + " " + text.substr(dotted.size());
            for (const char* before : {" ", "\n", "\""}) Replace_In_Place(text, before + dotted, before + Text(title) + " ");
        }
    }

    // 3.
    if (Upper_Byte(static_cast<unsigned char>(E.Target_Letter())) == 'S') Replace_In_Place(text, " all set ", " ready ");
    // 4.
    if (begins_with(text, "- ")) text = text.substr(2);
    // 5.
    Replace_In_Place(text, "\".", " \".");
    // Before 6: an English "'s" that is "is" or "has", "have got" of
    // possession and a "'d" that is "would" (into Finnish). A typographic
    // apostrophe between two letters is the plain one first, so that
    // "there\x92s", "he\x92d" and "she\x92s" are read as "there's", "he'd"
    // and "she's".
    if (Upper_Byte(static_cast<unsigned char>(E.Target_Letter())) == 'S') {
        for (size_t p = text.find('\x92'); p != Text::npos; p = text.find('\x92', p + 1)) {
            if (p > 0 && p + 1 < text.size() && Is_Letter(text[p - 1]) && Is_Letter(text[p + 1])) text[p] = '\'';
        }
        text = Contracted_Would(Possessive_Got(Contracted_Verbs(E, text)));
    }
    // 6. Fixed replacements.
    static constexpr const char* Fixed[][2] = {
        {": ", ". "},   {" mm.", " mm"},   {".)", ")"},        {". p", " p"},
        {"\x97 ", ""},  {" \x97", ".."},   {" | ", ". "},      {"\x96", "-"},
        {" - ", ". "},  {"ym.", "ym"},     {"\xAD", ""},       {". p\xE4iv\xE4", " p\xE4iv\xE4"},
        {"|", ": "},    {"he's", "he is"}, {"He's", "He is"},  {"Toista video", ""},
        {": ", ". "},
    };
    for (const auto& r : Fixed) Replace_In_Place(text, r[0], r[1]);

    // 7. A dash between two digits is held as "û".
    {
        long p = InStr(text, "-");
        while (p > 0) {
            if (p > 1 && p < Len(text) && Is_Digit(text[static_cast<size_t>(p - 2)]) &&
                Is_Digit(text[static_cast<size_t>(p)]))
                text[static_cast<size_t>(p - 1)] = '\xFB';
            E.Yield();
            p = p + 1 <= Len(text) ? InStr(p + 1, text, "-") : 0;
        }
    }

    // 8. The full source text, from which the output is laid out.
    E.Text_Buffers[4] = text;

    // 9. A period followed by a character above the blank is protected as "*"
    // (but for one before a quotation mark that closes the sentence: the end
    // of the text or a line after the mark, or a blank and no lower-case letter).
    // (Each period found by the search, the text's other characters passed
    // over.)
    for (size_t i = text.find('.'); i != Text::npos && i + 1 < text.size(); i = text.find('.', i + 1)) {
        if (static_cast<unsigned char>(text[i + 1]) <= 32) continue;
        if (text[i + 1] == '"' && Closes_Sentence_After_Quote(text, i + 2)) continue;
        text[i] = '*';
    }
    // 10. A dash before a digit 1 to 9 is held as "^".
    for (size_t i = text.find('-'); i != Text::npos && i + 1 < text.size(); i = text.find('-', i + 1)) {
        if (text[i + 1] >= '1' && text[i + 1] <= '9') text[i] = '^';
    }
    // 11.
    text += "@@";
    Replace_In_Place(text, ". )", ")");
    // 12. Sentence marks.
    Replace_In_Place(text, "\r\n\r\n", "@@");
    Replace_In_Place(text, "\r\n", "@@");
    Replace_In_Place(text, "?", "?@@");
    Replace_In_Place(text, "!", "!@@");
    Replace_In_Place(text, ".", ".@@");
    // 13.
    Replace_In_Place(text, "*", ".");
    Replace_In_Place(text, "@@ @@", "@@");
    Replace_In_Place(text, "@@@@", "@@");
    if (Upper_Byte(static_cast<unsigned char>(E.Target_Letter())) == 'E') text = Split_Address_Before_Question(text);
    // 14.
    Replace_In_Place(text, "ym.", "ym");
    Replace_In_Place(text, "\xAD", "");
    Replace_In_Place(text, "^", "-");

    text = Give_Back_Split_Marks(text);
    E.Text_Buffers[4] = Give_Back_Split_Marks(E.Text_Buffers[4]);

    // 15. The split; a sentence longer than the arrays hold is split into
    // pieces at blanks, each translated on its own.
    std::vector<Text> sentences;
    E.Continued_Sentences.clear();
    for (const Text& s : Split(text, "@@")) Append_In_Pieces(sentences, E.Continued_Sentences, s);
    E.Translated_Sentences.Size(static_cast<long>(sentences.size()) - 1);
    E.Source_Sentences.Size(static_cast<long>(sentences.size()) - 1);
    for (size_t i = 0; i < sentences.size(); ++i) {
        E.Translated_Sentences.Items()[i] = sentences[i];
        E.Source_Sentences.Items()[i] = sentences[i];
    }
    E.Last_Sentence_Index = static_cast<long>(sentences.size()) - 1;
}

}  // namespace kv
