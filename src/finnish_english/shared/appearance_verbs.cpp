// Verbs of appearance: "show", "impact", "affect" and "feel" with an
// ablative or participle complement become "look", "seem" and "appear".
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

struct Verb_Row {
    const char* verb;
    const char* replaced;  // nullptr: the verb stays
};

constexpr Verb_Row Appearance_Verbs[] = {
    {"feel", nullptr},           {"felt", nullptr},          {"show", "look"},
    {"shows", "looks"},          {"showed", "looked"},       {"is showing", "is looking"},
    {"impact", "appear"},        {"impacts", "appears"},     {"impacted", "appeared"},
};

}  // namespace

static void Translate_Appearance_Verb_Rule_List(Engine& E) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!E.Output_Slots.Has(p)) return;
    Text& s = E.slot(p);
    // The tokens read in place: no rule here writes a token.
    const std::string_view t = stage::tok_or(E, j);
    const std::string_view next = stage::tok_or(E, j + 2);
    // Rule 1.
    if (begins_with(s, "to have ") && p > 2) {
        if (E.slot(p - 2) == "impact") E.slot(p - 2) = "look";
        if (E.slot(p - 2) == "impacts") E.slot(p - 2) = "looks";
    }
    // Rules 2 to 4: a participle complement.
    if (s == "impact on" && ends_in_list(next, 3, " van v\xE4n ")) s = "seem";
    if (s == "impact on" && ends_in_list(next, 4, " neen ")) s = "appear";
    if (s == "affect" && ends_in_list(next, 3, " van v\xE4n ")) s = "seem";
    // Rules 5 to 7: an ablative complement.
    long ablative = 0;
    const bool lta = ends_in_list(t, 3, " lta lt\xE4 ");
    if (all(stage::tail_is(E, "03"), E.Pending_Word == "from", lta)) ablative = 1;
    if (all(stage::tail_is(E, "03"), begins_with(s, "from "), lta)) ablative = 1;
    if (!(ablative == 1 && p > 2)) return;
    // Rules 8 and 9.
    s = stage::replace_whole_words(s, "from ", "");
    Text& verb = E.slot(p - 2);
    for (const Verb_Row& r : Appearance_Verbs) {
        if (verb != r.verb) continue;
        if (r.replaced) verb = r.replaced;
        E.Pending_Word.clear();
        break;
    }
}

// A fault that no statement of the rules takes ends the procedure.
void Translate_Appearance_Verb(Engine& E) { DO(Translate_Appearance_Verb_Rule_List(E)); }

}  // namespace kv
