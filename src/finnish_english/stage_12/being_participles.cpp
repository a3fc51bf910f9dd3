// A Finnish participial attribute before its noun (a place or state phrase,
// "being" and the noun) turned into the English order: the noun phrase and
// then the phrase, without "being". A noun joined to the noun or adjective
// after "being" waits in that slot; the noun phrase moves in front of the
// phrase when its clause ends or when a word that is no noun follows.
#include "finnish_english/stage_12/stage_12.h"

namespace kv {

namespace {
// The current slot emptied into an earlier one: it keeps a neutral code, so
// that the codes stay one per output word.
void Code_Emptied_Slot(Rule_Stage& R) {
    if (Len(R.C) == R.P - 1) R.code("88");
}
}  // namespace

void Reorder_Being_Participle(Engine& E, long& flag) {
    Rule_Stage R(E);
    long& P = R.P;
    long& i = R.i;

    // Rule 1: a clause-final word after "being".
    if (WHEN(all(R.right("0188"), R.T_at(i + 1) != " ")) && WHEN(all(R.M(P - 4) == "pr", R.S_at(P - 2) == "being"))) {
        DO(R.S(P - 4) = R.S(P) + " " + R.S(P - 4));
        DO(R.S(P).clear());
        DO(R.S(P - 2).clear());
        DO(R.set_C(P - 4, "88"); R.set_C(P - 2, "88"));
        Code_Emptied_Slot(R);
        flag = 1;
        return;
    }
    // Rule 2: a noun after a noun after "being".
    if (all(R.right("018801"), E.Word_Class < 3, E.Pending_Word.empty()) &&
        WHEN(all(R.M(P - 6) == "pr", R.S_at(P - 4) == "being"))) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        if (R.join() && WHEN(R.T_at(i + 1) == " ")) {
            flag = 1;
            return;
        }
    }
    // Rule 3: a noun after an adjective after "being".
    if (all(R.right("018805"), E.Word_Class < 3, E.Pending_Word.empty()) &&
        WHEN(all(R.M(P - 6) == "pr", R.S_at(P - 4) == "being"))) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        if (R.join()) {
            R.cut();
            R.code("01");
            if (WHEN(R.T_at(i + 1) == " ")) {
                flag = 1;
                return;
            }
        }
    }
    // Rule 4: a noun after "being", before a word that is no noun.
    if (all(R.right("018801"), E.Word_Class > 2) && WHEN(all(R.M(P - 6) == "pr", R.S_at(P - 4) == "being"))) {
        DO(R.S(P - 6) = R.S(P - 2) + " " + R.S(P - 6));
        DO(R.S(P - 2).clear());
        DO(R.S(P - 4).clear());
        DO(R.set_C(P - 6, "88"); R.set_C(P - 4, "88"); R.set_C(P - 2, "88"));
        return;
    }
    // Rule 5: a clause-final noun phrase after "being".
    if (R.right("018801") && WHEN(all(R.M(P - 4) == "pr", R.S_at(P - 2) == "being"))) {
        DO(R.S(P - 4) = R.S(P) + " " + R.S(P - 4));
        DO(R.S(P).clear());
        DO(R.S(P - 2).clear());
        DO(R.set_C(P - 4, "88"); R.set_C(P - 2, "88"));
        Code_Emptied_Slot(R);
        flag = 1;
    }
}

}  // namespace kv
