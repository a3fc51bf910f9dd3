// How often, per unit of time: "once a month", "three times a week", "eight
// hours a day", "ninety miles per hour". Finnish gives the unit in the
// inessive: "kerran kuukaudessa", "kolme kertaa viikossa", "kahdeksan
// tuntia p\xE4iv\xE4ss\xE4", "yhdeks\xE4nkymment\xE4 mailia tunnissa".
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Frequency_Words = " a an per ";

struct Time_Unit {
    const char* english;
    const char* finnish;
    const char* inessive;
};

constexpr Time_Unit Time_Units[] = {
    {"day", "p\xE4iv\xE4", "p\xE4iv\xE4ss\xE4"},       {"week", "viikko", "viikossa"},
    {"month", "kuukausi", "kuukaudessa"},              {"year", "vuosi", "vuodessa"},
    {"hour", "tunti", "tunnissa"},                     {"minute", "minuutti", "minuutissa"},
    {"second", "sekunti", "sekunnissa"},               {"night", "y\xF6", "y\xF6ss\xE4"},
};

// The counts of times that come before the unit ("kerran", "kahdesti",
// "kolme kertaa").
constexpr Literal_Words Times_Words = " kerran kahdesti kolmesti kertaa ";

}  // namespace

void Frequency_Unit_Rule(Engine& E) {
    // Rule 137. A unit of time after "a", "an" or "per", after a count of
    // times or a plural noun of what is counted: the unit in the inessive;
    // "kohti" of "per" goes.
    // (The source is read first, "a", "an" or "per" and a unit after it,
    // with the cheap tests of length before the words themselves.)
    bool per_unit_in_source = false;
    for (long i = 1; i + 2 <= E.Source_Count && !per_unit_in_source; i += 2) {
        const Text& article = E.token(i);
        const Text& unit = E.token(i + 2);
        if (article.size() > 3 || unit.size() < 3 || unit.size() > 6) continue;
        if (!in_list(LCase(article), Frequency_Words)) continue;
        for (const Time_Unit& u : Time_Units)
            if (LCase(unit) == u.english) per_unit_in_source = true;
    }
    if (!per_unit_in_source) return;
    const long end = pass_end(E);
    for (long p = 3; p <= end; p += 2) {
        if (!WHEN(E.code_at(p) == "01") || !WHEN(all(E.mark_at(p) == "  ", E.slot(p - 1) == " "))) continue;
        const Time_Unit* unit = nullptr;
        Text slot;
        DO(slot = LCase(E.slot(p)));
        for (const Time_Unit& u : Time_Units)
            if (slot == u.finnish) unit = &u;
        if (unit == nullptr) continue;
        bool per_unit = false;
        for (long i = 1; i + 2 <= E.Source_Count; i += 2)
            if (WHEN(all(in_list(LCase(E.token(i)), Frequency_Words), LCase(E.token(i + 2)) == unit->english))) per_unit = true;
        if (!per_unit) continue;
        long count = p - 2;
        const bool per = WHEN(lower_in(E, count, " kohti "));
        if (per) {
            if (count < 3 || !WHEN(E.slot(count - 1) == " ")) continue;
            count -= 2;
        }
        const bool times = WHEN(lower_in(E, count, Times_Words));
        const bool counted = WHEN(all(E.code_at(count) == "01", E.mark_at(count) == "pl"));
        if (!times && !counted) continue;
        if (per) {
            absorb(E, p - 2);
            DO(E.slot(p - 1).clear());
        }
        DO(E.slot(p) = E.slot(p) == slot ? Text(unit->inessive) : UCase(Left(unit->inessive, 1)) + Mid(unit->inessive, 2));
        DO(E.set_code_at(p, "88"));
        // (The count keeps its form: "kahdesti", not the genitive of a
        // modifier.)
        if (times) DO(E.set_code_at(count, "88"));
    }
}

}  // namespace kv::sentence_pass
