// "tehd\xE4" as "do": the look-up's "make" is the everyday "do" unless what is
// made is a thing English makes.
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The forms of "tehd\xE4" (a clitic taken off first).
constexpr Literal_Words Tehda_Forms =
    " teen teet tekee teemme teette tekev\xE4t tein teit teki teimme teitte tekiv\xE4t tehnyt tehneet tehd\xE4 "
    "tehd\xE4\xE4n tehtiin tehty tee tehk\xE4\xE4 tehk\xE4\xE4mme tekisin tekisit tekisi tekisimme tekisitte tekisiv\xE4t "
    "tekem\xE4\xE4n tekem\xE4ss\xE4 tekem\xE4st\xE4 tekem\xE4ll\xE4 tekem\xE4tt\xE4 tehden tehdess\xE4 tehdess\xE4\xE4n "
    "tehd\xE4kseni tehd\xE4ksesi tehd\xE4kseen tehd\xE4ksemme tehd\xE4ksenne tekev\xE4 tekem\xE4 ";
constexpr Literal_Words Clitics = " ko k\xF6 kin han h\xE4n pa p\xE4 kaan k\xE4\xE4n ";

// The words after "make" with which English says "do": what is done as a
// pronoun, a quantity or a chore ("do it", "do anything", "do the homework"),
// or no object at all ("Mit\xE4 teet?": what do you do).
constexpr Literal_Words Done_Things =
    " it this that these those so anything something nothing everything what whatever all much lot more less "
    "homework work job jobs best exercise exercises test tests business duty favour favor good harm damage "
    "shopping dishes laundry research task tasks things thing same rest part ";
constexpr Literal_Words No_Object =
    " to for with in at on here there now today tomorrow yesterday again yet already then soon later too also "
    "together alone first quickly fast slowly carefully well badly right wrong differently about ";
// "make it" with what it is made into stays ("make it clear").
constexpr Literal_Words Made_Into = " clear easy easier possible impossible better worse sure happen work ";

// The form of "do" for a form of "make".
struct Make_Form {
    const char* make;
    const char* done;
};
constexpr Make_Form Make_Forms[] = {
    {"make", "do"}, {"makes", "does"}, {"making", "doing"}, {"made", "did"},
};

bool Tehda_Token(const Text& token) {
    const Text w = LCase(token);
    if (in_list(w, Tehda_Forms)) return true;
    for (long n : {2, 3, 4})
        if (Len(w) > n && in_list(Right(w, n), Clitics) && in_list(Left(w, Len(w) - n), Tehda_Forms)) return true;
    return false;
}

// The words of the slots from k on up to the closing mark, lower case.
std::vector<Text> Words_From(Engine& E, long k, long closing) {
    std::vector<Text> words;
    for (long m = k; m < closing; ++m) {
        Text w;
        for (char c : LCase(E.slot(m)) + " ") {
            if (c == ' ' || c == ',' || c == '.') {
                if (!w.empty()) words.push_back(w);
                w.clear();
            } else {
                w += c;
            }
        }
        if (shared::contains(E.slot(m), ",")) break;
    }
    return words;
}

}  // namespace

void Do_Of_Tehda(Engine& E, long closing) {
    // The forms of "tehd\xE4" in order: each is a participle ("tehnyt",
    // "tehty": "done") or not.
    std::vector<bool> participles;
    bool translative = false;
    for (long j = 1; j <= E.Source_Count; ++j) {
        // (Every form opens with "te" and every translative ends in "ksi":
        // most tokens are passed over unread.)
        const Text& t = E.token(j);
        if (t.size() < 3 || (!ends_with(t, "ksi") && !((t[0] == 't' || t[0] == 'T') && t[1] == 'e'))) continue;
        const Text w = LCase(t);
        if (Tehda_Token(w)) participles.push_back(begins_with(w, "tehn") || begins_with(w, "tehty") || begins_with(w, "tehdy"));
        if (ends_with(w, "ksi")) translative = true;
    }
    if (participles.empty() || translative) return;
    size_t next_form = 0;
    for (long k = 1; k <= closing && next_form < participles.size(); ++k) {
        Text& slot = E.slot(k);
        if (slot.find("mak") == Text::npos && slot.find("Mak") == Text::npos && slot.find("made") == Text::npos)
            continue;
        const Text lower = LCase(slot);
        for (long at = 1; at <= Len(lower) && next_form < participles.size();) {
            long end = InStr(at, lower, " ");
            if (end == 0) end = Len(lower) + 1;
            const Text word = Mid(lower, at, end - at);
            const Make_Form* form = nullptr;
            for (const Make_Form& f : Make_Forms)
                if (word == f.make) form = &f;
            if (form == nullptr) {
                at = end + 1;
                continue;
            }
            const bool participle = participles[next_form++];
            // The words after it, in this slot and the next ones of its clause.
            std::vector<Text> after = shared::Words_Of(Mid(lower, end + 1));
            const std::vector<Text> later = Words_From(E, k + 1, closing);
            after.insert(after.end(), later.begin(), later.end());
            const Text next = after.empty() ? Text() : after[0];
            const Text second = after.size() > 1 ? after[1] : Text();
            bool done_thing = next.empty() || in_list(next, No_Object) ||
                              (in_list(next, Done_Things) && !in_list(second, Made_Into));
            if (next == "the" || next == "my" || next == "your" || next == "his" || next == "her" || next == "our" ||
                next == "their")
                done_thing = in_list(second, Done_Things);
            if (!done_thing) {
                at = end + 1;
                continue;
            }
            Text done = form->done;
            // "made" is "done" for a Finnish participle and after "have"
            // or "be" within three words ("could not have made", "is made").
            if (word == "made") {
                Text earlier;
                for (long m = 1; m < k; ++m) earlier += LCase(E.slot(m));
                earlier += " " + Left(lower, at - 1);
                const std::vector<Text> back = shared::Words_Of(earlier);
                bool after_auxiliary = false;
                for (size_t i = back.size() > 3 ? back.size() - 3 : 0; i < back.size(); ++i)
                    if (in_list(back[i], " have has had is are was were be been being ")) after_auxiliary = true;
                done = participle || after_auxiliary ? "done" : "did";
            }
            if (capitalised(Mid(slot, at, 1))) done = shared::capitalise(done);
            slot = Left(slot, at - 1) + done + Mid(slot, end);
            at = at + Len(done) + 1;
        }
    }
}

}  // namespace kv
