// Rule stage 3, second block: a pending preposition placed before a noun,
// "of" phrases after quantity words, numerals and "from", an adessive with
// "on" or "oli" as "has" or "had", a genitive noun joined to "ja" or "tai",
// the classes of pronouns and possessives, and sentences about texts.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {
constexpr Literal_Words Quantity_Words =
    " list bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece group "
    "handful cupful tankful full ";
}

Flow Stage_3::Rules_3_Pending_Words_Quantities() {
    // Rule 32: the pending preposition before a noun after a neutral word.
    if (stage::tail_is(E, "88") && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        Finish_Word_Case(E);
        Sp(E) = E.Pending_Word + " " + Sp(E);
        append(E, "01");
        DO(set_mark(E, p, "pr"));
        return Flow::Finished;
    }
    // Rule 33: a verbal noun in the genitive (-misen) and the noun after it.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(mark(E, p - 2) == "g1" && ends_with(T(E, j - 2), "misen"))) {
        DO(E.slot(p - 2) = E.Pending_Word + " the " + Sr(E) + " of " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 34.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(G(E, p) > 0 && mark(E, p - 2) == "pr")) {
        Finish_Word_Case(E);
        append(E, "01");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 35: two "to be" phrases in a row.
    if (p > 2 && E.Word_Class == 9 && WHEN(begins_with(Sr(E), "to be ") && begins_with(S(E, p - 2), "to be "))) {
        Degree_Rules(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 36.
    if (p > 2 && E.Word_Class < 3 && E.Pending_Word == "for" && WHEN(begins_with(S(E, p - 2), "to be "))) {
        Finish_Word_Case(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 37: a numeral before "from" takes "of".
    if (p > 4 && E.Pending_Word == "from") {
        if (WHEN(S(E, p - 4) == "an one")) DO(E.slot(p - 4) = "one");
        if (WHEN(S(E, p - 4) == "one" || stage::number_word(E, S(E, p - 4)) || mark(E, p - 4) == "Nu")) {
            DO(E.slot(p - 2) = "of " + S(E, p - 2));
            E.Pending_Word.clear();
        }
    }
    // Rule 38.
    if (p > 2 && stage::tail_is(E, "05") && E.Pending_Word == "from" &&
        WHEN(G(E, p) == 0 && stage::in_list_lower(S(E, p - 2), E.Number_Words))) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        DO(E.slot(p - 2) = S(E, p - 2) + " of the " + Sr(E));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 39: an adessive followed by "on" or "oli" has or had.
    if (WHEN(j + 2 < E.Source_Count && among(E.Pending_Word, " on in with ") &&
             ends_in_list(T(E, j), 3, " lla ll\xE4 ") && among(T(E, j + 2), " on oli "))) {
        Finish_Word_Case(E);
        DO(Sp(E) = Sp(E) + (T(E, j + 2) == "on" ? " has" : " had"));
        j += 2;
        append(E, "88");
        E.Rule_Fired_Flag = 1;
        return Flow::Finished;
    }
    // Rule 40: "of" after a quantity word.
    if (p > 2 && E.Word_Class < 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() && WHEN(G(E, p) == 0)) {
        if (WHEN(stage::in_list_lower(S(E, p - 2), Quantity_Words))) DO(E.slot(p - 2) += " of");
        if (WHEN(S(E, p - 2) == "long list")) DO(E.slot(p - 2) += " of");
    }
    // Rule 41.
    if (WHEN(G(E, p) > 0)) {
        E.Word_Class = 1;
        DO(set_G(E, p, 1));
    }
    // Rule 42: a genitive noun takes the "ja" or "tai" after it.
    if (E.Word_Class < 3 && WHEN(G(E, p) > 0 && E.Plural_Flag == 0 && among(T(E, j + 2), " ja tai "))) {
        Finish_Word_Case(E);
        DO(Sp(E) = Sp(E) + " " + (T(E, j + 2) == "ja" ? "and" : "or"));
        j += 2;
        append(E, "01");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rules 43 to 49.
    if (has(Sr(E), " his ") && !stage::owner_suffix(E, T(E, j)))
        Sp(E) = stage::replace_whole_words(Sp(E), " his ", " the ");
    if (has(Sr(E), " her ")) Sp(E) = stage::replace_whole_words(Sp(E), " her ", " the ");
    if (E.Pending_Word == "in the") E.Pending_Word = "in";
    if (E.Previous_Word_Class == 1 && E.Previous_Plural_Flag == 1 && E.Pending_Word == "is") E.Pending_Word = "are";
    if (among(Sr(E), " i you we they he she it ")) E.Word_Class = 29;
    if (among(Sr(E), " my your our their his her its ")) E.Word_Class = 98;
    if (p > 2 && WHEN(Sr(E) == "biscuit" && W == "keksi" && ends_with(S(E, p - 2), " not"))) {
        Sp(E) = "invent";
        E.Word_Class = 8;
    }
    // Rule 50.
    if (p > 2 && WHEN(stage::number_word(E, Sr(E)) && S(E, p - 2) == "are next")) DO(E.slot(p - 2) = "the next");
    // Rule 51.
    if (p > 2 && E.Word_Class < 3 && E.Pending_Word == "to" && WHEN(begins_with(S(E, p - 2), "to be "))) {
        Finish_Word_Case(E);
        Sp(E) = "to the " + Sp(E);
        append(E, "01");
        DO(set_mark(E, p, "pr"));
        return Flow::Finished;
    }
    // Rule 52: a genitive after an all-capitals genitive.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1" && S(E, p - 2) == UCase(S(E, p - 2)))) {
        Finish_Word_Case(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 53.
    if (stage::tail_is(E, "01") && !E.Previous_Pending_Word.empty() && begins_with(Sr(E), "to have ")) {
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 54.
    if (p > 2 && WHEN(Sr(E) == "between" && has(S(E, p - 2), " and "))) {
        DO(E.slot(p - 2) = "between " + S(E, p - 2));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 55.
    if (WHEN(Sr(E) == "for years" && last_digit(T(E, j + 2)) && T(E, j + 4) == "saakka")) {
        DO(Sp(E) = "until the year " + T(E, j + 2));
        j += 4;
        E.Word_Class = 8;
    }
    // Rule 56: a sentence about texts. The driver gives the list the words
    // of Text_Word_List, whose set turns most slots away without a search;
    // another list is searched.
    static constexpr stage::Framed_Words<'*'> Text_Word_List =
        "*text*sentence*paragraph*article*story*book*document*write*";
    if (std::string_view(E.Text_Words) == Text_Word_List.text() ? stage::among_stars(Sr(E), Text_Word_List)
                                                                 : in_star_list(Sr(E), E.Text_Words))
        E.Text_About_Texts = 1;
    return Flow::Go_On;
}

}  // namespace kv
