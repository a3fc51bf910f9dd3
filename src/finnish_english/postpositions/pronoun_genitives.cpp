// The genitives of quantifying and indefinite pronouns before a
// postposition, and the English that follows the postposition's preposition
// ("kaikkien edess\xE4": in front of everyone, "muiden kanssa": with the
// others, "toistensa kanssa": with each other).
#include <string_view>

#include "finnish_english/shared/shared_procedures.h"

namespace kv {

namespace {

struct Pronoun_Genitive {
    std::string_view genitive;
    std::string_view object;
};
constexpr Pronoun_Genitive Pronoun_Genitives[] = {
    {"kaikkien", "everyone"}, {"muiden", "the others"},     {"toisten", "the others"}, {"jonkun", "someone"},
    {"jonkin", "something"},  {"toistensa", "each other"}, {"molempien", "both"},     {"jokaisen", "everyone"},
    {"kenenk\xE4\xE4n", "anyone"},
};

}  // namespace

std::string_view Pronoun_Genitive_Object(std::string_view token) {
    // (Every genitive of the table opens with "k", "m", "t" or "j".)
    if (token.size() < 5 || std::string_view("kmtjKMTJ").find(token[0]) == std::string_view::npos) return {};
    const Text lower = LCase(token);
    for (const Pronoun_Genitive& row : Pronoun_Genitives)
        if (lower == row.genitive) return row.object;
    return {};
}

}  // namespace kv
