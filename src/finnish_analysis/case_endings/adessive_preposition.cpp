// The preposition of an adessive word (-lla/-llä): "on" for surfaces, "in"
// for lakes, seas and places, "by" for means, "with" for instruments.
//
// Strict: the first fault ends the choice, with Pending_Word as far as it was
// set; the caller goes on after the call.
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv {

namespace {

// Rules 6g to 6o: the source token's last k letters in a list.
struct Ending_Rule {
    long k;
    const char* list;
    const char* preposition;
    bool go_on;
};
constexpr Ending_Rule Ending_Rules_6g_To_6l[] = {
    {8, " j\xE4rvell\xE4 kaudella k\xE4ydell\xE4 ", "in", false},
    {6, " teill\xE4 ", "on", false},
    {7, " vesill\xE4 ", "in", false},
    {6, " noilla ueilla opalla \xF6p\xE4ll\xE4 neill\xE4 neilla reilla reill\xE4 st\xF6ll\xE4 stolla k\xF6ill\xE4 koilla ",
     "in", false},
    {5, " dell\xE4 della m\xE4ll\xE4 malla l\xE4ll\xE4 lalla eella eell\xE4 ", "in", false},
    {5, " v\xE4ll\xE4 valla ", "by", false},
};
constexpr Ending_Rule Ending_Rules_6n_To_6o[] = {
    {5, " oilla \xF6ill\xE4 rell\xE4 rella lill\xE4 lilla mill\xE4 milla eilla eill\xE4 eill\xE4 ", "with", false},
    {5, " k\xF6ll\xE4 kolla ", "by", true},
};

// The rules; true when a rule has ended the choice.
bool Choose(Engine& E, long cut, const Text& ending) {
    // Steps 1 to 5.
    const Text kept = E.Current_Word;
    if (E.token(E.Source_Index + 2) == "olevan") return true;
    const Text token = E.token(E.Source_Index);
    if (E.Output_Index > 1 && UCase(Left(token, 1)) == Left(token, 1)) {
        E.Pending_Word = "in";
        return true;
    }
    if (cut > 0) E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - cut);
    E.Current_Word += ending;
    if (E.Pending_Word != "on") return true;
    // 6a to 6e: the neighbours.
    if (E.Output_Index > 2 && Left(E.slot(E.Output_Index - 2), 3) == "by ") {
        E.Pending_Word = "by";
        return true;
    }
    const Text& before = E.Previous_Pending_Word;
    if (before == "by") {
        E.Pending_Word = "by";
        return true;
    }
    if (before == "with") E.Pending_Word = "with";
    if (before == "on") {
        E.Pending_Word = "on";
        return true;
    }
    if (before == "in" && in_list(Right_View(E.token(E.Source_Index - 2), 3), " lla ll\xE4 ")) {
        E.Pending_Word = "in";
        return true;
    }
    // 6f: a lake.
    if (InStr(E.Look_Up_Record, "j\xE4rvi{") > 0) E.Pending_Word = "in";
    // 6g to 6l: the endings.
    for (const Ending_Rule& r : Ending_Rules_6g_To_6l)
        if (in_list(Right(token, r.k), r.list)) {
            E.Pending_Word = r.preposition;
            return true;
        }
    // 6m: a sea.
    if (Right_View(E.Headword, 4) == "meri") {
        E.Pending_Word = "in";
        return true;
    }
    for (const Ending_Rule& r : Ending_Rules_6n_To_6o)
        if (in_list(Right(token, r.k), r.list)) {
            E.Pending_Word = r.preposition;
            if (!r.go_on) return true;
        }
    // Step 7.
    E.Current_Word = kept;
    return false;
}

}  // namespace

void Choose_Adessive_Preposition(Engine& E, long cut, const Text& ending) {
    Run_Strict([&] { Choose(E, cut, ending); });
}

}  // namespace kv
