// The token split: preparing the sentence text, splitting it at blanks and
// storing the tokens, each word followed by its separator, with the token
// rewrites run for every new word.
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.h"
#include "runtime/rules.h"
#include "segmentation/segmentation.h"
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// (Views: their lengths are counted once, when the program is compiled.)
constexpr std::string_view Replacements_Before_Digits[][2] = {
    {"(siirryt", " (siirryt"},
    {" \"", ", \""},
    {"\x9A", "s"},  // š
    {"\x92", "'"},  // ’
    {"*", " "},
    {"( ", "("},
    {" )", ")"},
    {" do have ", " have "},
    {" does have ", " has "},
    {" did have ", " had "},
    {"A-studiossa", "a-studiossa"},
    {"can't", "cannot"},
    {"Can't", "Cannot"},
    // "shan't" says what "won't" says.
    {"shan't", "will not"},
    {"Shan't", "Will not"},
    // "won't" is "will not": the split of "n't" below would leave "wo".
    {"won't", "will not"},
    {"Won't", "Will not"},
    {"i'm", "i am"},
    {"I'm", "i am"},
    {"[", "("},
    {"]", ")"},
    {"vihr.", "vihr"},
    {"kesk.", "kesk"},
    {"Toista video", " - Toista video"},
};

constexpr std::string_view Replacements_After_Digits[][2] = {
    {"  ", " "},
    {"n't", " not"},
    // "just" before the negation of "do" goes after it, where the negation
    // verb takes its subject's person and "just" is "vain" ("I just do not
    // know" En vain tied\xE4, "Just do not" \xC4l\xE4 vain).
    {" just do not ", " do not just "},
    {" just does not ", " does not just "},
    {" just did not ", " did not just "},
    {"Just do not ", "Do not just "},
    {" ?", "?"},
    {"\n", ""},
    {"ei koskaan ole ollut", "ei ole ollut koskaan"},
    {" has had ", " had "},
    {" have had ", " had "},
    {" had had ", " had "},
};

// Replace on the text itself: a text without the find text is left as it is,
// with no copy made of it (most sentences have few of the texts replaced),
// and one whose pairs of characters it lacks is not searched.
void Replace_If_Found(Text& s, std::string_view find, std::string_view with, Sentence_Pairs& pairs) {
    if (find.empty() || !pairs.May_Hold(find) || Find_Text(s, find, 0) == std::string_view::npos) return;
    s = Replace(s, find, with);
    pairs.Add(s);
}

// Split(s, " ") into `parts`, whose texts and room are used again.
void Split_At_Blanks(std::vector<Text>& parts, std::string_view s) {
    size_t n = 0;
    size_t pos = 0;
    for (;;) {
        const size_t hit = s.find(' ', pos);
        const std::string_view part = s.substr(pos, hit == std::string_view::npos ? std::string_view::npos : hit - pos);
        if (n < parts.size()) parts[n].assign(part);
        else parts.emplace_back(part);
        ++n;
        if (hit == std::string_view::npos) break;
        pos = hit + 1;
    }
    parts.resize(n);
}

bool Is_Lower_Letter(char c) {
    return (c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6';  // ä ö
}

// An empty line (two line ends with nothing but blanks between them) stands
// right before the place in the full text: the sentence there opens a
// paragraph.
bool Empty_Line_Before(std::string_view full, size_t at) {
    long line_ends = 0;
    while (at > 0) {
        const char c = full[at - 1];
        if (c == '\n') ++line_ends;
        else if (c != '\r' && c != ' ' && c != '\t') break;
        --at;
    }
    return line_ends >= 2;
}

// Step 3: the caret of the source box goes to the sentence being translated.
// The sentence is looked for in the full text from where the last one was
// found, within a window, so that the search costs no more than the text.
void Place_Caret_At_Sentence(Engine& E, const Text& sentence) {
    if (sentence.empty() || !E.Text_Buffers.Has(4)) return;
    const Text& full = E.Text_Buffers[4];
    if (full.empty()) return;
    const size_t from = static_cast<size_t>(E.Sentence_Search_Start > 1 ? E.Sentence_Search_Start - 1 : 0);
    if (from >= full.size()) return;
    const size_t window = sentence.size() * 4 + 4096;
    const std::string_view rest = std::string_view(full).substr(from, window);
    const size_t hit = rest.find(sentence);
    if (hit == std::string_view::npos) return;
    const long p = static_cast<long>(from + hit) + 1;
    if (p > E.Sentence_Search_Start) {
        E.host->Place_Caret(static_cast<int>(E.Source_Box_Index), p);
        E.Sentence_Search_Start = p;
    }
}

// Whether the sentence opens a paragraph: it is looked for in the full text
// after the end of the last sentence found there (a sentence said twice is
// found the second time), within a window as above.
void Note_Paragraph_Start(Engine& E, const Text& sentence) {
    E.Sentence_Opens_Paragraph = false;
    if (sentence.empty() || !E.Text_Buffers.Has(4)) return;
    const Text& full = E.Text_Buffers[4];
    const size_t from = E.Paragraph_Search_From;
    if (from >= full.size()) return;
    const size_t hit = std::string_view(full).substr(from, sentence.size() * 4 + 4096).find(sentence);
    if (hit == std::string_view::npos) return;
    E.Sentence_Opens_Paragraph = Empty_Line_Before(full, from + hit);
    E.Paragraph_Search_From = from + hit + sentence.size();
}

// Rule 29a. An adverb between the English sentence's opening subject pronoun and
// "must", "have to", "has to", "had to", "need to" or "needs to" is read
// after the modal (after its "to"), where the look-up's necessive phrase of
// the subject and the modal leaves it before the verb ("You just have to
// listen." Sinun t\xE4ytyy vain kuunnella, "She really must go.").
void Adverb_After_Necessity(Text& work) {
    // (The cheap test first: the word "to" or "must" stands in the sentence.)
    if (work.find(" to ") == Text::npos && work.find(" must ") == Text::npos) return;
    const size_t first_end = work.find(' ');
    if (first_end == Text::npos || first_end == 0) return;
    // (A subject pronoun: after a name the modal's phrase has rules of its
    // own.)
    if (!in_list(LCase(work.substr(0, first_end)), " i you we they he she ")) return;
    const size_t adverb_end = work.find(' ', first_end + 1);
    if (adverb_end == Text::npos) return;
    const Text adverb = work.substr(first_end + 1, adverb_end - first_end - 1);
    if (!in_list(adverb, " just really still also only simply definitely probably certainly absolutely actually ")) return;
    const size_t modal_end = work.find(' ', adverb_end + 1);
    if (modal_end == Text::npos) return;
    const Text modal = work.substr(adverb_end + 1, modal_end - adverb_end - 1);
    size_t end = 0;
    if (modal == "must") end = modal_end;
    if (in_list(modal, " have has had need needs ") && work.compare(modal_end, 4, " to ") == 0) end = modal_end + 3;
    if (end == 0) return;
    work = work.substr(0, first_end + 1) + work.substr(adverb_end + 1, end - adverb_end - 1) + " " + adverb +
           work.substr(end);
}

// Rule 29b. An English question opened by "What kind of" or "What sort of",
// its noun and "do", "does" or "did" (the noun the verb's object) is read as
// "What" and the noun, which the question rules take as they take "What
// music do you like?"; the flag tells the end of the sentence pass to make
// the question word "millainen" ("Millaisesta musiikista pid\xE4t?",
// "Millaisia kirjoja luet?"). (Not before "think" or "believe", whose
// clause the phrase "millainen" opens: "What kind of man do you think he
// is?")
void Kind_Of_Question(Engine& E, Text& work) {
    if (work.empty() || work.back() != '?') return;
    for (const char* opening : {"What kind of ", "What sort of ", "what kind of ", "what sort of "}) {
        const size_t n = Text(opening).size();
        if (work.compare(0, n, opening) != 0) continue;
        const std::vector<Text> words = Split(LCase(work.substr(n, work.size() - n - 1)), " ");
        if (words.size() < 4 || words[0].empty() || !(words[0][0] >= 'a' && words[0][0] <= 'z')) return;
        const size_t d = in_list(words[1], " do does did ") ? 1 : 2;
        if (d + 2 >= words.size() || !in_list(words[d], " do does did ")) return;
        if (in_list(words[d + 2], " think believe suppose guess say ")) return;
        work = work.substr(0, 5) + work.substr(n);
        E.Kind_Question = true;
        return;
    }
}

// Rule 29. An English request that opens with "please" ("Please sit down.",
// "Please, do not go!") is read with "please" at its end ("Sit down,
// please."), where the closing "please" is the word of politeness "kiitos"
// and the verb opens the sentence as the imperative ("Istu alas, kiitos.",
// "\xC4l\xE4 mene, kiitos."). A question ("Please, could you ...?") and
// "please" with an object pronoun (the verb: "Please him.") are left as
// they are, and so is a request the dictionary has as a phrase of its own
// ("please sit down").
void Opening_Please_To_The_End(Engine& E, Text& work) {
    size_t from = 0;
    if (begins_with(work, "Please ") || begins_with(work, "please ")) from = 7;
    else if (begins_with(work, "Please, ") || begins_with(work, "please, ")) from = 8;
    if (from == 0 || work.size() < from + 3) return;
    const char mark = work.back();
    if (mark != '.' && mark != '!') return;
    Text body = Trim(work.substr(from, work.size() - from - 1));
    if (body.empty() || !(body[0] >= 'a' && body[0] <= 'z')) return;
    const char last = body.back();
    if (!((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9'))) return;
    const size_t blank = body.find(' ');
    const Text first = body.substr(0, blank);
    if (in_list(first, " him her them me us it you ")) return;
    const Text lower = LCase(body);
    if (InStr(lower, "please") > 0) return;
    Text key = "please";
    size_t at = 0;
    for (int words = 0; words < 5 && at != Text::npos && from == 7; ++words) {
        const size_t next = lower.find(' ', at);
        // (An article stands in a phrase key as "#".)
        const Text word = lower.substr(at, next == Text::npos ? Text::npos : next - at);
        key += in_list(word, " a an the ") ? Text(" #") : " " + word;
        bool found = false;
        DO({
            Select_Dictionary_Bucket(E, key);
            found = Find_Headword_Line(E, key) > 0;
        });
        if (found) return;
        at = next == Text::npos ? next : next + 1;
    }
    body[0] = static_cast<char>(body[0] - 32);
    work = body + ", please" + Text(1, mark);
}

// Rule 29a. A "please" that closes a request without a comma before it
// ("Close the door please.", "Can you help me please?") is the closing
// "please" after a comma, "kiitos", not the verb "miellytt\xE4\xE4" ("Answer
// it please.": "it" closing a request is its object).
void Closing_Please(Text& work) {
    if (work.size() < 9) return;
    const char mark = work.back();
    if (mark != '.' && mark != '!' && mark != '?') return;
    const size_t at = work.size() - 8;
    if (LCase(work.substr(at, 7)) != " please") return;
    const char before = work[at - 1];
    if (!(Is_Lower_Letter(before) || (before >= 'A' && before <= 'Z') || (before >= '0' && before <= '9'))) return;
    // (Not the verb after "to", a subject or a modal: "I want to please",
    // "Do as you please".)
    const size_t blank = work.rfind(' ', at - 1);
    const size_t start = blank == Text::npos ? 0 : blank + 1;
    const Text word = LCase(work.substr(start, at - start));
    if (in_list(word, " to i you we they he she who may might can could will would should must ")) return;
    work.insert(at, ",");
}

// Rule 30. "go", "goes" or "went" and the -ing form of a pastime ("go
// swimming", "went fishing") is read as "go to" and the verb, which the
// sentence rules make the verb of motion and the -maan form ("Menemme
// uimaan", "H\xE4n meni kalastamaan"), not the object noun ("uinnin").
// The pastimes are verbs whose -maan form after "menn\xE4" says it; "going"
// (of "be going to") and "gone" (of the perfect) are left as they are.
struct Pastime {
    const char* ing;
    const char* verb;
};
constexpr Pastime Pastimes[] = {
    {"swimming", "swim"}, {"fishing", "fish"},   {"skiing", "ski"},     {"skating", "skate"},
    {"running", "run"},   {"jogging", "jog"},    {"hiking", "hike"},    {"camping", "camp"},
    {"sailing", "sail"},  {"dancing", "dance"},  {"shopping", "shop"},  {"hunting", "hunt"},
    {"riding", "ride"},   {"climbing", "climb"}, {"cycling", "cycle"},  {"diving", "dive"},
    {"surfing", "surf"},  {"walking", "walk"},   {"rowing", "row"},     {"canoeing", "canoe"},
};

void Go_And_Pastime(Text& work) {
    if (InStr(work, "ing") == 0) return;
    for (const Pastime& p : Pastimes) {
        const Text ing = p.ing;
        size_t at = 0;
        while ((at = work.find(ing, at)) != Text::npos) {
            const size_t end = at + ing.size();
            const bool word_ends =
                end == work.size() || !(Is_Lower_Letter(work[end]) || (work[end] >= 'A' && work[end] <= 'Z'));
            if (at >= 2 && work[at - 1] == ' ' && word_ends) {
                const size_t blank = work.rfind(' ', at - 2);
                const size_t start = blank == Text::npos ? 0 : blank + 1;
                const Text before = LCase(work.substr(start, at - 1 - start));
                if (in_list(before, " go goes went ")) {
                    work.replace(at, ing.size(), Text("to ") + p.verb);
                    at += 3;
                    continue;
                }
            }
            at = end;
        }
    }
}

// Rule 30b. A clause of a subject pronoun right after a noun, with no
// relative word ("the best film I have ever seen", "a man I've never met"),
// is read with "that", which the sentence rules make the relative pronoun
// ("paras elokuva, jonka olen koskaan n\xE4hnyt", "mies, jota en ole koskaan
// tavannut"): after a superlative, "first", "last" or "only" and its noun
// (the determiner before it), whatever verb the clause has; after an article
// and a noun where the clause is a perfect with "ever" or "never" (not after
// a preposition that opens the sentence, whose noun ends a phrase of time or
// place: "After the war we ...").
constexpr std::string_view Contact_Subjects =
    " i you we they he she i've you've we've they've i'd you'd we'd they'd he'd she'd he's she's ";
constexpr std::string_view Contact_Superlatives = " best worst first last only most least ";
constexpr std::string_view Contact_Determiners = " the my your his her our their its ";
constexpr std::string_view Contact_Articles = " a an the this every ";
constexpr std::string_view Contact_Not_Superlative =
    " interest honest forest rest guest west test request suggest modest protest harvest chest nest pest vest"
    " quest digest contest earnest arrest ";
constexpr std::string_view Contact_Phrase_Ends =
    " of in on at to for with from by and or but than as that which who whom whose when where time times one ";
// (A modal after the subject: the clause is read as it stands.)
constexpr std::string_view Contact_Modals = " can could will would should must may might cannot can't won't ";
constexpr std::string_view Contact_Prepositions =
    " in on at after before during since from to for with by of about under over ";

bool Contact_Plain_Word(const Text& word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!(Is_Lower_Letter(c) || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool Contact_Superlative(const Text& word) {
    if (in_list(word, Contact_Superlatives)) return true;
    return word.size() > 4 && ends_with(word, "est") && !in_list(word, Contact_Not_Superlative);
}

void Contact_Relative_That(Text& work) {
    const Text lower = LCase(work);
    if (lower.find("est ") == Text::npos && lower.find("first ") == Text::npos && lower.find("last ") == Text::npos &&
        lower.find("only ") == Text::npos && lower.find("most ") == Text::npos && lower.find("least ") == Text::npos &&
        lower.find("ever ") == Text::npos)
        return;
    std::vector<Text> words;
    Split_At_Blanks(words, lower);
    const long n = static_cast<long>(words.size());
    long at = -1;
    for (long k = 2; k < n - 1 && at < 0; ++k) {
        if (!in_list(words[k], Contact_Subjects)) continue;
        if (in_list(words[k + 1], Contact_Modals)) continue;
        const Text& noun = words[k - 1];
        if (!Contact_Plain_Word(noun) || in_list(noun, Contact_Phrase_Ends)) continue;
        for (long s = k - 2; s >= 1 && s >= k - 4 && at < 0; --s) {
            if (!Contact_Plain_Word(words[s]) || in_list(words[s], Contact_Phrase_Ends)) break;
            if (Contact_Superlative(words[s]) && in_list(words[s - 1], Contact_Determiners)) at = k;
        }
        if (at >= 0 || !in_list(words[k - 2], Contact_Articles)) continue;
        if (k == 3 && in_list(words[0], Contact_Prepositions)) continue;
        const bool contracted = ends_with(words[k], "'ve") || ends_with(words[k], "'d") || ends_with(words[k], "'s");
        const long adverb = contracted ? k + 1 : k + 2;
        if (!contracted && !in_list(words[k + 1], " have has had ")) continue;
        if (adverb < n && (begins_with(words[adverb], "ever") || begins_with(words[adverb], "never"))) at = k;
    }
    if (at < 0) return;
    // The place of word `at` in the text: count the blanks before it.
    size_t pos = 0;
    for (long w = 0; w < at; ++w) {
        pos = work.find(' ', pos);
        if (pos == Text::npos) return;
        while (pos < work.size() && work[pos] == ' ') ++pos;
    }
    work.insert(pos, "that ");
}

}  // namespace

void Tokenise_Sentence(Engine& E) {
    Text sentence;
    DO(sentence = E.Source_Sentences[E.Sentence_Index]);
    sentence = Trim(sentence);
    DO(E.Source_Sentences[E.Sentence_Index] = sentence);

    E.Source_Count = 0;
    E.Target_Sentence.clear();
    E.Class_Codes.clear();
    E.Word_Marks.assign(2000, ' ');

    Place_Caret_At_Sentence(E, sentence);
    Note_Paragraph_Start(E, sentence);

    sentence = Trim(sentence);
    if (ends_with(sentence, " :")) sentence = Left(sentence, Len(sentence) - 2) + ":";
    DO(E.Source_Sentences[E.Sentence_Index] = sentence);
    if (sentence.empty()) return;

    E.Yield();

    if (begins_with(sentence, "- ")) sentence = sentence.substr(2);
    if (begins_with(sentence, "'")) sentence = sentence.substr(1);
    DO(E.Source_Sentences[E.Sentence_Index] = sentence);

    Text work = sentence;
    Sentence_Pairs pairs(work);
    for (const auto& r : Replacements_Before_Digits) Replace_If_Found(work, r[0], r[1], pairs);

    // Step 9: a digit written right after a letter gets a blank before it
    // ("talo3" is "talo 3"). Only a digit at that boundary: a blank before
    // every digit of the sentence would split the numbers elsewhere in it.
    // (A sentence without such a digit is left as it is.)
    {
        size_t first = 1;
        while (first < work.size() && !(work[first] >= '0' && work[first] <= '9' && Is_Lower_Letter(work[first - 1])))
            ++first;
        if (first < work.size()) {
            Text spaced;
            spaced.reserve(work.size() + 8);
            for (size_t i = 0; i < work.size(); ++i) {
                if (i > 0 && work[i] >= '0' && work[i] <= '9' && Is_Lower_Letter(work[i - 1])) spaced.push_back(' ');
                spaced.push_back(work[i]);
            }
            work = std::move(spaced);
            pairs.Add(work);
        }
    }
    {
        const size_t p = work.find('+');
        if (p != Text::npos && p > 0 && Is_Lower_Letter(work[p - 1])) {
            work = Replace(work, "+", " + ");
            pairs.Add(work);
        }
    }

    for (const auto& r : Replacements_After_Digits) Replace_If_Found(work, r[0], r[1], pairs);

    if (InStr(work, " asettaa ") > 0 && InStr(work, " syytteeseen") > 0) {
        work = Replace(work, "syytteeseen", "");
        work = Replace(work, " asettaa ", " asettaa syytteeseen ");
    }
    if (work.empty() || InStr(".!:;?", Right(work, 1)) == 0) work += ".";
    E.Kind_Question = false;
    if (ends_with(E.Direction_Marker, "S")) Kind_Of_Question(E, work);
    if (ends_with(E.Direction_Marker, "S")) Opening_Please_To_The_End(E, work);
    if (ends_with(E.Direction_Marker, "S")) Adverb_After_Necessity(work);
    if (ends_with(E.Direction_Marker, "S")) Closing_Please(work);
    if (ends_with(E.Direction_Marker, "S")) Go_And_Pastime(work);
    if (ends_with(E.Direction_Marker, "S")) Contact_Relative_That(work);

    Split_At_Blanks(E.Sentence_Words, work);
    // A closing bracket that opens the sentence is passed over, and so is a
    // straight quotation mark standing alone before another word (the window
    // has made the right double quotation marks straight): the closing mark of
    // a quotation that ended with the sentence before ("Kuka?" "Min\xE4.").
    {
        const Text& first = E.Sentence_Words[0];
        // (The replacements above have put a comma before the blank and
        // the quotation mark after it.)
        const size_t marks = first.find_first_not_of('"');
        const bool lone_quotes = E.Sentence_Words.size() > 1 && marks > 0 &&
                                 (marks == Text::npos || (marks + 1 == first.size() && first[marks] == ','));
        E.First_Word_Index = (first == ")" || lone_quotes) ? 1 : 0;
    }
    Reset_Remembered_Tokens(E);
    E.Split_Off_Marks.clear();

    for (E.Word_Index = E.First_Word_Index; E.Word_Index < static_cast<long>(E.Sentence_Words.size());
         ++E.Word_Index) {
        E.Pending_Separator = " ";
        E.Source_Count += 1;
        DO(E.token(E.Source_Count).assign(Trim_View(E.Sentence_Words[static_cast<size_t>(E.Word_Index)])));
        Run_Token_Rewrites(E);
    }

    // The marks split off the words go in front of the input text, the last
    // one split off first.
    DO(E.Text_Buffers[1].insert(0, Text(E.Split_Off_Marks.rbegin(), E.Split_Off_Marks.rend())));
    E.Split_Off_Marks.clear();

    // After the loop.
    DO(if (begins_with(E.token(1), "\x93")) E.token(1) = Mid(E.token(1), 2));
    DO(E.token(E.Source_Count) = Trim(E.token(E.Source_Count)));
    // (Only when a word stands before the empty one: a sentence of nothing
    // but its closing marks keeps its one empty word.)
    if (E.Source_Count > 2) {
        DO(if (E.token(E.Source_Count) == "." && E.token(E.Source_Count - 1).empty()) {
            E.Source_Count -= 2;
            E.token(E.Source_Count) = "\".";
        });
    }
}

}  // namespace kv
