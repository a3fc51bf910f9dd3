// The passive with an object pronoun: the pronoun before a passive verb made
// the subject ("me" becomes "I was"), and in the present the pronoun alone.
#include "finnish_english/stage_09/substage/substage.h"

namespace kv {

namespace {

struct Pronoun_Row {
    const char* object;
    const char* subject;
};
constexpr Pronoun_Row Pronoun_Rows[] = {
    {"me", "I was"},       {"you", "you were"}, {"us", "we were"}, {"them", "they were"},
    {"him", "he was"},     {"her", "she was"},  {"its", "it was"},
};

}  // namespace

void Passive_Object_Pronoun(Engine& E) {
    const long p = E.Output_Index;
    DO({
        Text& before = E.slot(p - 2);
        for (const Pronoun_Row& row : Pronoun_Rows)
            if (before == row.object) {
                before = row.subject;
                break;
            }
    });
    DO({
        Text& before = E.slot(p - 2);
        const long k = InStr(before, " ");
        if (E.Verb_Form_Code == 0 && k > 0) before = Left(before, k - 1);
    });
}

}  // namespace kv
