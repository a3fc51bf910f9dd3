// The sub-stage of rule stage 9, rules 214 to 236: articles for a modifier or
// an object after a verb, the genitive flag at the sentence's end and before a
// comma, two noun phrases joined by "and" or "or", a possessed noun made an
// "of" phrase, "already" after a verb, "can" in a question, "being" after a
// noun, present forms in -aa, "has" after a perfect, postpositions after a
// numeral, participle endings, a genitive participle phrase rebuilt, and
// "she" after the possessor "her".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 218 and 219: the marks from slot p-4 before a joined "and" or "or".
struct And_Or_Row {
    bool pending;  // a pending word that slot p-4 begins with
    const char* marks;
};
constexpr And_Or_Row And_Or_Rows[] = {{true, "pr  "}, {false, "    "}};

// Rules 228 and 229: "is" before a perfect or past participle.
struct Has_Row {
    long verb_form;
    const char* from;
    const char* to;
};
constexpr Has_Row Has_Rows[] = {{2, "is", "has"}, {3, "is not", "has not"}};

}  // namespace

Flow Substage_9::Articles_Coordination_Participles() {
    // Rule 214: the article for a one-word modifier between a verb and a noun.
    if (all(right("0305"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, !contains(S_at(P - 2), " "), M(P - 2) != "Nu"))) {
        if (E.Plural_Flag > 0) {
            DO(S(P - 2) = "the " + S(P - 2));
        } else if (WHEN(M(P - 4) != "pp")) {
            Text article;
            Article_For_Slot(E, P - 2, article);
            Text joined;
            bool read = false;
            DO(joined = article + " " + S(P - 2) + S(P - 1) + S(P); read = true);
            if (read && move_to(2, joined)) {
                DO(set_C(P, "01"));
                return finish();
            }
        }
    }
    // Rule 215.
    if (all(right("0301"), E.Previous_Pending_Word.empty(), E.Previous_Plural_Flag == 0) &&
        WHEN(!contains(S_at(P - 2), " "))) {
        Text article;
        Article_For_Slot(E, P - 2, article);
        DO(S(P - 2) = article + " " + S(P - 2));
    }
    // Rule 216.
    if (all(right("01"), E.Word_Class < 3, i + 2 >= E.Source_Count, !E.Previous_Pending_Word.empty()) && WHEN(G_at(P) > 0))
        DO(G(P) = 0);
    // Rule 217.
    if (all(right("01"), E.Word_Class != 3, !pending.empty()) && WHEN(all(M(P - 2) == "g1", T_at(i - 1) != " "))) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rules 218 and 219: two noun phrases joined by "and" or "or".
    for (const And_Or_Row& row : And_Or_Rows) {
        if (!(all(right("0188"), E.Word_Class < 3, pending.empty() != row.pending) &&
              WHEN(all(G_at(P) == 0, in_list(S_at(P - 2), " and or "), M4(P - 4) == row.marks,
                       !row.pending || begins_with(S_at(P - 4), pending)))))
            continue;
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) {
            cut();
            return finish();
        }
    }
    // Rule 220.
    if (all(right("01"), ends_with(source, "i"), E.Word_Class == 8) && WHEN(begins_with(S_at(P), "to be ")))
        return finish("88");
    // Rule 221: a noun after a preposition phrase, made an "of" phrase after a
    // possessive.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty(), !right("0301")) &&
        WHEN(all(G_at(P) == 0, M(P - 2) == "pr"))) {
        const bool of = in_list(E.Previous_Pending_Word, " my your our their his her its ");
        const Text joiner = of ? " of " : " ";
        const Text lead = of ? "the " : "";
        Text article;
        if (all(E.Plural_Flag == 0, !of) && WHEN(!contains(S_at(P), " "))) Article_For_Slot(E, P, article);
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = lead + article + " " + S(P) + joiner + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "xx"));
            return finish();
        }
    }
    // Rule 222: "jo" after a verb, into the verb's slot.
    if (all(right("03"), E.Previous_Verb_Form_Code == 0) && WHEN(all(T_at(i) == "jo", S_at(P) == "already"))) {
        bool done = false;
        DO({
            if (begins_with(S_at(P - 2), "is "))
                S(P - 2) = stage::replace_whole_words(S(P - 2), "is ", "is already ");
            else
                S(P - 2) = "already " + S(P - 2);
            done = true;
        });
        if (done && back(2)) return finish();
    }
    // Rule 223: "voi" after a question word, the token taken.
    if (WHEN(all(in_list(S_at(P), " what where when why how "), T_at(E.Source_Count) == "?", T_in(i + 4) == "voi"))) {
        DO(S(P) += " can");
        DO(T(i + 4) = "");
    }
    // Rule 224.
    if (right("88")) DO(set_C(P - 2, "88"));
    // Rule 225.
    if (all(P > 2, !E.Previous_Pending_Word.empty()) && WHEN(all(S_at(P) == "being", T_at(i) == "olevia"))) {
        bool done = false;
        DO(S(P - 2) = "those " + S(P - 2); done = true);
        if (done && back(2)) return finish();
    }
    // Rule 226.
    if (all(P > 2, E.Word_Class == 3, E.Headword == source) &&
        WHEN(all(in_list(Right_View(T_at(i), 2), " aa \xE4\xE4 "), S_at(P - 1) != " "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 227.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word,
            E.Last_Genitive_Slot == P - 2)) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " the " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rules 228 and 229.
    for (const Has_Row& row : Has_Rows)
        if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == row.verb_form) && WHEN(S_at(P - 2) == row.from))
            DO(S(P - 2) = row.to);
    // Rule 230.
    if (all(right("92"), E.Word_Class < 3) && WHEN(G_at(P) > 0)) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 231: a postposition after a numeral goes before it.
    if (all(right("05"), E.Word_Class == 81) && WHEN(M(P - 2) == "Nu")) {
        DO(set_C(P - 2, "88"));
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 232: the ending itself and a blank in " van v\xE4n " (a shorter
    // token counts whole).
    if (E.Word_Class == 9 && WHEN(all(contains(" van v\xE4n ", Right_View(T_at(i), 3) + " "), begins_with(S_at(P), "to be "))))
        return finish("92");
    // Rule 233.
    if (all(E.Word_Class == 3, in_list(Right_View(source, 3), " vat v\xE4t "))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(S(P) = "are " + S(P));
        return finish("03");
    }
    // Rule 234: a genitive participle phrase rebuilt, the merged slot the
    // current word.
    if (all(right("018801"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, Mid(E.Word_Marks, P - 6, 6) == "g1ppg1"))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P - 2, "03"));
            DO(set_M(P, "  "));
            cut();
            DO(G(P) = 0);
            if (restructured()) return finish();
        }
    }
    // Rule 235.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3) && WHEN(G_at(P) > 0)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        code("05");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 236.
    if (E.Possessor_Pronoun == "her" && WHEN(contains(S_at(P), " he "))) DO(S(P) = stage::replace_whole_words(S(P), " he ", " she "));
    return Flow::Go_On;
}

}  // namespace kv::substage_9
