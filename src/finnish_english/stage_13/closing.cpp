// Rule stage 13, rules 292 to 304, the last before the chain end: a noun
// before a hyphen separator finished and the word after it joined to it, a
// pending preposition placed before a modifier, "get" and "sitten", the
// codes of earlier words repaired (years, postposition phrases, "as"
// phrases, participles used as modifiers), a negated perfect as "has not"
// or "have not", "are" as "have" before a plural perfect, "then" as
// "since" before a month or day name, and the article of a genitive after
// a participle.
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Rule 301: the negation two words back taken into the pending word, by
// the number of the subject.
struct Negated_Perfect_Row {
    bool plural;
    const char* pending;
};
constexpr Negated_Perfect_Row Negated_Perfects[] = {
    {false, "has not"},
    {true, "have not"},
};
}  // namespace

Flow Stage_13::Closing_Rules() {
    // Rule 292: a noun before a hyphen separator.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), G_at(P) == 0, E.Previous_Pending_Word.empty(),
            T_in(i + 1) == " -")) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 293: a word after a hyphen separator joins the previous word
    // ("X -Y"), which gives up its code; the joined slot goes on as the
    // current word with the current word's genitive flag.
    if (all(right("01"), E.Word_Class < 3, E.Previous_Pending_Word.empty(), pending.empty()) && S_at(P - 1) == " -") {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        G(P) = G(P + 2);
        strict_cut(1);
    }
    // Rule 294: a count of years.
    if (all(right("05"), E.Word_Class == 3) && Right_View(S_at(P - 2), 6) == " years") set_C(P - 2, "88");
    // Rule 295: a modifier with a pending word.
    if (all(E.Word_Class == 5, !pending.empty())) {
        const char* joiner = capitalised(S(P)) ? " " : " the ";
        S(P) = pending + joiner + S(P);
        return preposition_placed("05");
    }
    // Rule 296: a postposition after a genitive after a verb.
    if (all(right("03"), E.Word_Class < 3, G_at(P) > 0, !is_blank(T_in(i + 2))) &&
        listed(T_in(i + 2), E.Finnish_Postpositions))
        set_C(P - 2, "88");
    // Rule 297: an "as" phrase after punctuation.
    if (all(right("01"), E.Word_Class == 9, Left_View(S_at(P), 3) == "as ") && !is_blank(S_at(P - 1))) set_C(P - 2, "88");
    // Rule 298: "get" after a plural word.
    if (all(right("01"), S_at(P) == "get", E.Previous_Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0))
        return finish("03");
    // Rule 299: "sitten" rendered "then".
    if (all(T_at(i) == "sitten", S_at(P) == "then")) return finish("09");
    // Rule 300: a past participle used as a modifier before a plural noun.
    if (all(right("03"), E.Word_Class < 3, E.Plural_Flag > 0, E.Previous_Verb_Form_Code == 3) &&
        ends_with(T_at(i - 2), "t"))
        set_C(P - 2, "05");
    // Rule 301: a negated perfect.
    if (all(right("7801"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty()))
        for (const Negated_Perfect_Row& row : Negated_Perfects)
            if (all(S_at(P - 4) == "not", (E.Previous_Plural_Flag > 0) == row.plural)) {
                S(P - 4) = "";
                pending = row.pending;
            }
    // Rule 302: "are" before a plural perfect.
    if (all(right("9501"), E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(E.Current_Source_Token, "eet")) &&
        S_at(P - 4) == "are")
        S(P - 4) = "have";
    // Rule 303: "then" before a month or day name.
    if (all(P > 2, listed(S_at(P), E.Month_And_Day_Names)) && S_at(P - 2) == "then") S(P - 2) = "since";
    // Rule 304: a genitive after a past participle.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty()) &&
        all(listed(Right_View(T_at(i - 4), 2), " ut yt "), marks(P - 4, 4) == "ppg1")) {
        if (InStr(S_at(P - 2), " ") == 0) S(P - 2) = "the " + S(P - 2);
        set_C(P - 2, "88");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
