// Possessive suffixes (-ni, -si, -mme, -nne, -nsa): the entry, the person
// table and the whole-word rules (plural genitives, purpose infinitives,
// temporal participles, -kaamme, present participles).
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv {

using namespace analysis;

namespace analysis {

Text Person_Of(const Engine& E, const Possessive_Call& P, Person column) {
    struct Column {
        const char* their;
        const char* his;
        const char* its;
        const char* ni;
        const char* si;
        const char* ne;
        const char* me;
    };
    constexpr Column Columns[] = {
        {nullptr, nullptr, nullptr, "my", "your", "your", "our"},
        {"they", "he", "it", "i", "you", "you", "we"},
        {"they", "he", "it", "I", "you", "you", "we"},
        {"they had", "he had", "it had", "i had", "you had", "you had", "we had"},
        {"them", "him", "it", "me", "you", "you", "us"},
        {"they have", "he has", "it has", "i have", "you have", "you have", "we have"},
    };
    const Column& c = Columns[static_cast<int>(column)];
    Text v = column == Person::C ? E.Pending_Word : E.Possessor_Pronoun;
    const Text& p = E.Possessor_Pronoun;
    if (p == "their" && c.their) v = c.their;
    if (p == "his" && c.his) v = c.his;
    if (p == "its" && c.its) v = c.its;
    const Text tail = Right(P.Received_Word, 2);
    if (tail == "ni") v = c.ni;
    if (tail == "si") v = c.si;
    if (tail == "ne") v = c.ne;
    if (tail == "me") v = c.me;
    return v;
}

}  // namespace analysis

namespace {

bool last_in(const Engine& E, long k, const char* L) { return in_list(Right(E.Current_Word, k), L); }
bool found(const Engine& E) { return E.Found_Flag > 0; }

// The clause of a present participle by the possessor ("her" was missing:
// the slot began with a bare blank).
Text Participle_Clause(const Engine& E) {
    const Text& p = E.Possessor_Pronoun;
    if (p == "their") return "that they are";
    if (p == "his") return "that he is";
    if (p == "her") return "that she is";
    if (p == "its") return "that it is";
    return Text();
}

// A look-up whose hit must be of class 3 (class_3) or below 3; a failing
// hit is taken back. True when the hit stands.
bool Look_Class(Engine& E, long cut, bool class_3) {
    if (!Look(E, cut, "")) return false;
    if (class_3 ? E.Word_Class == 3 : E.Word_Class < 3) return true;
    Withdraw(E);
    return false;
}

// Rule 8: the temporal participle, "after" and the -ing form ("sy\xF6ty\xE4ni":
// after eating; "v\xE4sytty\xE4ni": after being tired). The person of the
// suffix is the main clause's subject, and the -ing form keeps the tense
// of the main clause, past or present ("Sy\xF6ty\xE4ni l\xE4hdin": after
// eating I left, not "when i have eaten I left").
Flow Temporal(Engine& E, Possessive_Call& P) {
    long length = 0;
    if (last_in(E, 5, " tuasi ty\xE4si ")) length = 2, P.Possessive_Text = "you";
    if (last_in(E, 5, " tuani ty\xE4ni ")) length = 2, P.Possessive_Text = "i";
    if (last_in(E, 6, " tuamme ty\xE4mme ")) length = 3, P.Possessive_Text = "we";
    if (last_in(E, 6, " tuanne ty\xE4nne ")) length = 3, P.Possessive_Text = "you";
    if (length == 0) return Flow::Go_On;
    Look_Class(E, length, true);
    Look_Series(E, {{length + 3, "da"}, {length + 2, "taa"}, {length + 2, "aa"}});
    if (!found(E)) return Flow::Go_On;
    if (Left(slot(E), 3) == "be ") DO(slot(E) = "being " + Mid(slot(E), 4));
    else Ing_Form(E);
    DO(slot(E) = "after " + slot(E));
    E.Word_Class = 9;
    return Flow::Finished;
}

struct Simple_Rule {
    long k;
    const char* list;
    long cut;
    const char* ending;
    const char* pending;  // Possessor: Possessor_Pronoun
    long plural;
    bool genitive;
};

constexpr Simple_Rule Rules_13_To_19[] = {
    {5, " viesi ", 4, "a", "your", 1, false},
    {0, " lastensa ", 6, "psi", Possessor, 1, false},  // the whole word
    {8, " kaidemme ", 8, "as", "our", 0, true},
    {8, " kaideni ", 8, "as", "my", 0, true},
    {8, " kaidenne ", 8, "as", "your", 0, true},
    {8, " kaidensa ", 8, "as", Possessor, 0, true},
    {9, " kaittensa ", 9, "as", Possessor, 1, false},
};
constexpr Simple_Rule Rules_23_To_28[] = {
    {6, " teensa teens\xE4 ", 6, "de", Possessor, 0, false},
    {5, " teeni teeni ", 5, "ne", "my", 1, false},
    {5, " teesi teesi ", 5, "ne", "your", 1, false},
    {6, " teemme teemme ", 6, "ne", "our", 1, false},
    {6, " teensa teens\xE4 ", 6, "ne", Possessor, 1, false},
    {6, " kaamme k\xE4\xE4mme ", 6, "la", "let's", 0, false},
};

template <size_t N>
Flow Simple_Rules(Engine& E, const Simple_Rule (&rules)[N]) {
    for (const Simple_Rule& r : rules) {
        const bool holds = r.k == 0 ? in_list(E.Current_Word, r.list) : last_in(E, r.k, r.list);
        if (!holds || !Look(E, r.cut, r.ending)) continue;
        E.Pending_Word = std::string_view(r.pending) == Possessor ? E.Possessor_Pronoun : Text(r.pending);
        if (r.plural) E.Plural_Flag = 1;
        if (r.genitive) DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

namespace analysis {

Flow Possessive_Whole_Word_Rules(Engine& E, Possessive_Call& P) {
    // Rules 1 to 7: plural genitives and purpose infinitives.
    struct Guarded {
        long k;
        const char* list;
        long cut;
        bool class_3;
        const char* pending;
    };
    constexpr Guarded Rules_1_To_7[] = {
        {5, " jemme ", 5, false, "our"},
        {4, " jeni ", 4, false, "my"},
        {4, " jesi ", 4, false, "your"},
        {7, " aksenne \xE4ksenne ", 6, true, "in order for you to"},
        {7, " aakseni \xE4\xE4kseni ", 5, true, "in order for me to"},
        {7, " aaksesi \xE4\xE4ksesi ", 5, true, "in order for you to"},
        {8, " aaksemme \xE4\xE4ksemme ", 6, true, "in order for us to"},
    };
    for (const Guarded& r : Rules_1_To_7)
        if (last_in(E, r.k, r.list) && Look_Class(E, r.cut, r.class_3)) {
            E.Pending_Word = r.pending;
            return Flow::Finished;
        }
    KV_RUN(Temporal(E, P));
    // Rule 9.
    if (last_in(E, 5, " vieni ") && Look(E, 4, "a")) {
        E.Pending_Word = "my";
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rules 10 to 12: "for me to" in the slot.
    struct For_Rule {
        long k;
        const char* list;
        long cut;
        const char* prefix;
    };
    constexpr For_Rule Rules_10_To_12[] = {
        {7, " aakseni \xE4\xE4kseni ", 6, "for me to "},
        {6, " akseni \xE4kseni ", 5, "for me to "},
        {6, " aksesi \xE4ksesi ", 5, "for you to "},
    };
    for (const For_Rule& r : Rules_10_To_12)
        if (last_in(E, r.k, r.list) && Look_Class(E, r.cut, true)) {
            DO(slot(E) = r.prefix + slot(E));
            E.Word_Class = 9;
            return Flow::Finished;
        }
    KV_RUN(Simple_Rules(E, Rules_13_To_19));
    // Rule 20: a verb form in -si.
    if (last_in(E, 2, " si ni ")) {
        DO(Look_Up_Finnish_Verb(E, 2, 0, ""));
        if (found(E) && last_is(E.Current_Word, "i") && Right_View(E.Current_Word, 2) == "ni" && E.Word_Class == 3)
            Withdraw(E);
        if (found(E) && E.Word_Class == 3) {
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Rule 21: a partitive after a modifier in -aa/-ää.
    P.Subject_Pronoun = "xxx";
    if (in_list(last_code(E), " 05 01 ")) P.Subject_Pronoun = Right(word_at(E, -2), 2);
    if (last_code(E) == "05" && last_in(E, 4, " aani \xE4\xE4ni aasi \xE4\xE4si ") && in_list(P.Subject_Pronoun, " aa \xE4\xE4 ") &&
        Look(E, 3, "")) {
        if (Right_View(E.Current_Word, 2) == "ni") E.Pending_Word = "my";
        if (Right_View(E.Current_Word, 2) == "si") E.Pending_Word = "your";
        if (Left(slot_before(E, 2), Len(E.Pending_Word) + 1) == E.Pending_Word + " ") E.Pending_Word.clear();
        return Flow::Finished;
    }
    // Rule 22: an illative or partitive in -nsa.
    if (last_in(E, 5, " eensa eens\xE4 aansa \xE4\xE4ns\xE4 ")) {
        if (E.Output_Index > 1 && E.Previous_Word_Class < 3 &&
            (mark_before(E, 1) == "Nu" || Val(slot_before(E, 1)) > 0) && Look(E, 4, "")) {
            E.Pending_Word = E.Possessor_Pronoun;
            if (slot(E) == "wedding day") DO(slot(E) = "anniversary");
            return Flow::Finished;
        }
        if (E.Output_Index > 3 && E.Previous_Word_Class < 3 && mark_before(E, 3) == "Nu" && Look(E, 4, "")) {
            E.Pending_Word = E.Possessor_Pronoun;
            return Flow::Finished;
        }
        DO(Look_Up_Finnish_Stem(E, 1, 2, ""));
        if (found(E)) {
            E.Pending_Word = E.Possessor_Pronoun;
            DO(E.flag(E.Output_Index) = 0);
            return Flow::Finished;
        }
        if (!Look(E, 4, "")) DO(Look_Up_Finnish_Stem(E, 8, 2, ""));
        if (found(E)) {
            E.Pending_Word = "to " + E.Possessor_Pronoun;
            return Flow::Finished;
        }
    }
    KV_RUN(Simple_Rules(E, Rules_23_To_28));
    // Rule 29: the -ing form found directly.
    if (last_in(E, 6, " avansa \xE4v\xE4ns\xE4 evansa ev\xE4ns\xE4 ") && Look(E, 3, "")) {
        if (Right_View(slot(E), 3) == "ing") {
            const Text clause = Participle_Clause(E);
            DO(slot(E) = (clause.empty() ? Text() : clause + " ") + slot(E));
            E.Word_Class = 9;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Rule 30: the present participle ("that he is saying").
    if (last_in(E, 6, " avansa \xE4v\xE4ns\xE4 evansa ev\xE4ns\xE4 ") &&
        Look_Series(E, {{5, "a"}, {6, "ta"}, {7, "taa"}})) {
        if (slot(E) == "take" && word_at(E, 2) == "vastaan") {
            DO(slot(E) = "accept");
            E.Source_Index += 2;
        }
        Ing_Form(E);
        const Text clause = Participle_Clause(E);
        DO(slot(E) = (clause.empty() ? Text() : clause + " ") + slot(E));
        E.Word_Class = 9;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace analysis

void Translate_Possessive_Suffix(Engine& E) {
    // The entry guard: a capitalised word only as the sentence's first.
    if (When([&] { return capitalised(E.token(E.Source_Index)) && E.Output_Index > 1; })) return;
    Possessive_Call P;
    P.Received_Word = E.Current_Word;
    if (Possessive_Whole_Word_Rules(E, P) == Flow::Finished) return;
    if (Possessive_Stem_Rules(E, P) == Flow::Finished) return;
    Possessive_Closing_Rules(E, P);
}

}  // namespace kv
