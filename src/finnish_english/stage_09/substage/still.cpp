// The adverbs "already", "still", "also", "again", "now" taken into the
// pending auxiliary, and a "still" after its verb moved into the verb's slot.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv {

namespace {

// The Finnish adverbs taken after an auxiliary, and what each appends.
struct Adverb_Row {
    const char* finnish;
    const char* english;
};
constexpr Adverb_Row Adverb_Rows[] = {
    {"jo", " already"}, {"nyt", " now"}, {"yh\xE4", " still"}, {"my\xF6s", " also"}, {"taas", " again"}, {"j\xE4lleen", " again"},
};
constexpr Literal_Words Adverbs = " jo yh\xE4 my\xF6s taas nyt j\xE4lleen ";

// "still" put into the verb of slot q; true when it was (a leading verb
// with "still " in front, or a form of "be" with "still " after it).
bool Still_Into(Engine& E, long q) {
    const Text verb = E.slot(q);
    long b = InStr(verb, " ");
    if (begins_with(verb, "to ")) b = 0;
    if (b == 0) {
        E.slot(q) = "still " + verb;
        return true;
    }
    const Text first = Left(verb, b);
    if (!in_list(Trim(first), " is am are was were ")) return false;
    E.slot(q) = stage::replace_whole_words(verb, first, first + "still ");
    return true;
}

}  // namespace

void Place_Adverb_Still(Engine& E, long& flag) {
    Rule_Stage R(E);
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    // Rule 1: agreement with a plural subject.
    if (all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0, pending == "is")) pending = "are";
    // Rule 2: the adverb one or two words on (never a token past the end).
    long k = 0;
    if (i + 2 <= E.Source_Count && WHEN(in_list(R.T_at(i + 2), Adverbs))) k = 2;
    if (i + 4 <= E.Source_Count && WHEN(in_list(R.T_at(i + 4), Adverbs))) k = 4;
    // Rule 3.
    if (k > 0) {
        DO(for (const Adverb_Row& row : Adverb_Rows) {
            if (R.T_at(i + k) == row.finnish) {
                pending += row.english;
                break;
            }
        });
        if (k == 4) DO(R.T(i + 4) = R.T(i + 2));
        i += 2;
    }
    // Rules 4 and 5: "still" after a verb, or after a verb and a noun.
    long verb = 0;
    if (R.right("03")) verb = P - 2;
    else if (R.right("0301")) verb = P - 4;
    if (verb < 1 || !WHEN(R.S_at(P) == "still")) return;
    bool moved = false;
    DO(moved = Still_Into(E, verb));
    if (moved && R.back(2)) flag = 1;
}

}  // namespace kv
