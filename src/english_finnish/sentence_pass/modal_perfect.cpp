// "should have", "could have" and "couldn't have" with a participle: what
// was due or possible and did not happen. Finnish puts the modal verb in the
// perfect of the conditional and the verb in its first infinitive ("Minun
// olisi pit\xE4nyt soittaa", "Olisimme voineet voittaa", "Tom ei olisi voinut
// tiet\xE4\xE4"), not the English order word for word ("pit\xE4isi olla
// soittanut").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Modal_Perfect_Words = " have 've ";
// "have" of possession, and the words of a copula that make "olla" no
// possession.
constexpr Literal_Words Modal_Perfect_Possession_Words = " have ";
constexpr Literal_Words Modal_Perfect_Copula_Words = " be been being ";

// "voida" in the conditional of each person as the look-up gives it, and its
// perfect of the conditional.
struct Modal_Perfect_Form {
    const char* conditional;
    const char* perfect;
};
constexpr Modal_Perfect_Form Could_Have_Forms[] = {
    {"voisin", "olisin voinut"},      {"voisit", "olisit voinut"},       {"voisi", "olisi voinut"},
    {"voisimme", "olisimme voineet"}, {"voisitte", "olisitte voineet"},  {"voisivat", "olisivat voineet"},
};
// The negated past of "voida" ("couldn't") and its negated perfect of the
// conditional.
constexpr Modal_Perfect_Form Could_Not_Have_Forms[] = {
    {"en voinut", "en olisi voinut"},       {"et voinut", "et olisi voinut"},
    {"ei voinut", "ei olisi voinut"},       {"emme voineet", "emme olisi voineet"},
    {"ette voineet", "ette olisi voineet"}, {"eiv\xE4t voineet", "eiv\xE4t olisi voineet"},
};
// The subject pronouns of the plural, which take "olisivat voineet".
constexpr Literal_Words Modal_Perfect_Plural = " he they ";

Text Modal_Perfect_Capital(const Text& like, const Text& word) {
    return !like.empty() && Left(like, 1) != LCase(Left(like, 1)) && !word.empty() ? UCase(Left(word, 1)) + Mid(word, 2)
                                                                                   : word;
}

const Modal_Perfect_Form* Modal_Perfect_Row(const Text& word, const Modal_Perfect_Form* rows, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (word == rows[i].conditional) return &rows[i];
    return nullptr;
}

// The "olla" of slot `have` goes, and the verb after it, a participle of the
// perfect that the look-up gave in its dictionary form, stays in that form,
// the first infinitive. The slots after "olla" move up to its place and the
// empty slot goes to the end, so that the later rules find the modal, the
// verb and its object side by side.
void Modal_Perfect_Infinitive(Engine& E, long have) {
    DO(E.set_mark_at(have + 2, "  "));
    remove_slot(E, have);
}


// The genitive subject pronouns before "pit\xE4isi" or "t\xE4ytyy" and their
// adessive, the owner of a "have" of possession.
struct Modal_Owner {
    const char* genitive;
    const char* adessive;
};
constexpr Modal_Owner Modal_Owners[] = {
    {"minun", "minulla"}, {"sinun", "sinulla"}, {"h\xE4nen", "h\xE4nell\xE4"},
    {"meid\xE4n", "meill\xE4"},   {"teid\xE4n", "teill\xE4"},  {"heid\xE4n", "heill\xE4"},
};

// "should have" or "must have" of possession, no participle after "olla":
// the owner in the adessive ("Minulla pit\xE4isi olla enemm\xE4n aikaa",
// "Sinulla t\xE4ytyy olla lippu"); "must be" stays ("Sinun t\xE4ytyy olla
// v\xE4synyt").
void Modal_Have_Possession(Engine& E, long p) {
    if (!Source_Word_In(E, Modal_Perfect_Possession_Words) || Source_Word_In(E, Modal_Perfect_Copula_Words)) return;
    Text modal;
    DO(modal = E.slot(p));
    const long blank = InStr(modal, " ");
    if (blank == 0 || !WHEN(E.code_at(p) == "88")) return;
    const Text owner = LCase(Left(modal, blank - 1));
    const Text rest = Mid(modal, blank);
    if (!in_list(LCase(Mid(rest, 2)), " pit\xE4isi t\xE4ytyy ")) return;
    for (const Modal_Owner& row : Modal_Owners)
        if (owner == row.genitive) DO(E.slot(p) = Modal_Perfect_Capital(modal, row.adessive) + rest);
}

}  // namespace

void Modal_Perfect_Rule(Engine& E) {
    // Rule 75b. A modal, "have" ("olla") and a participle (a verb marked
    // "pp"):
    // - "should have": "pit\xE4isi" after the subject in the genitive becomes
    //   "olisi pit\xE4nyt", negated "ei olisi pit\xE4nyt"; a name or noun
    //   subject takes the genitive ("Minun olisi pit\xE4nyt soittaa", "Tomin
    //   olisi pit\xE4nyt ostaa auto");
    // - "could have": the conditional of "voida" becomes its perfect in the
    //   same person, in the plural after a plural subject ("Olisin voinut
    //   auttaa", "He olisivat voineet kuolla");
    // - "couldn't have": "ei voinut" becomes "ei olisi voinut".
    // "olla" goes, and the verb stays in its first infinitive.
    if (!Source_Word_In(E, Modal_Perfect_Words)) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        // (The modal, then "ei" of "should not", then "olla" and the verb.)
        const bool negated = WHEN(all(E.code_at(p + 2) == "78", lower_in(E, p + 2, " ei "), E.slot(p + 3) == " "));
        const long have = negated ? p + 4 : p + 2;
        const long verb = have + 2;
        if (verb > end) continue;
        if (!WHEN(all(E.slot(p + 1) == " ", E.slot(have + 1) == " ", E.code_at(have) == "03", lower_in(E, have, " olla "))))
            continue;
        if (!WHEN(all(E.code_at(verb) == "03", any(E.mark_at(verb) == "pp", E.mark_at(verb) == "  ")))) {
            Modal_Have_Possession(E, p);
            continue;
        }
        Text modal;
        DO(modal = LCase(E.slot(p)));
        // "should have" after its subject in the genitive, in one slot.
        if (WHEN(E.code_at(p) == "88") && ends_with(modal, " pit\xE4isi")) {
            DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 8) + (negated ? " ei olisi pit\xE4nyt" : " olisi pit\xE4nyt"));
            Modal_Perfect_Infinitive(E, have);
            if (negated) Modal_Perfect_Infinitive(E, p + 2);
            continue;
        }
        // "should have" after a name or a noun in the singular, alone (not
        // after an adjective of its group); negated "ei olisi pit\xE4nyt"
        // ("Tomin ei olisi pit\xE4nyt l\xE4hte\xE4").
        if (modal == "pit\xE4isi" && p > 2 &&
            WHEN(all(E.code_at(p) == "av", in_list(E.code_at(p - 2), " 01 02 "), E.mark_at(p - 2) == "  ",
                     any(p == 3, E.code_at(p - 4) != "05"),
                     E.slot(p - 1) == " ", InStr(E.slot(p - 2), " ") == 0))) {
            build(E, Nominal_Word, p - 2);
            Text genitive;
            DO(genitive = E.Case_Form_Table[1].empty() ? Text() : form(E, p - 2, 1));
            if (!ends_with(genitive, "n")) continue;
            DO(E.slot(p - 2) = genitive);
            DO(E.set_code_at(p - 2, "88"));
            DO(E.slot(p) = negated ? "ei olisi pit\xE4nyt" : "olisi pit\xE4nyt");
            DO(E.set_code_at(p, "88"));
            Modal_Perfect_Infinitive(E, have);
            if (negated) Modal_Perfect_Infinitive(E, p + 2);
            continue;
        }
        if (negated) continue;
        // "could have": the person of the conditional, or of the subject
        // before a "voisi" of its own.
        const Modal_Perfect_Form* row = Modal_Perfect_Row(modal, Could_Have_Forms, std::size(Could_Have_Forms));
        if (row != nullptr && WHEN(in_list(E.code_at(p), " 88 av "))) {
            Text perfect = row->perfect;
            if (modal == "voisi" && p > 2 &&
                WHEN(all(E.slot(p - 1) == " ", any(all(E.code_at(p - 2) == "29", lower_in(E, p - 2, Modal_Perfect_Plural)),
                                                   all(in_list(E.code_at(p - 2), " 01 02 "), E.mark_at(p - 2) == "pl")))))
                perfect = "olisivat voineet";
            DO(E.slot(p) = Modal_Perfect_Capital(E.slot(p), perfect));
            DO(E.set_code_at(p, "88"));
            Modal_Perfect_Infinitive(E, have);
            continue;
        }
        // "couldn't have".
        row = Modal_Perfect_Row(modal, Could_Not_Have_Forms, std::size(Could_Not_Have_Forms));
        if (row != nullptr && WHEN(E.code_at(p) == "88")) {
            DO(E.slot(p) = Modal_Perfect_Capital(E.slot(p), row->perfect));
            Modal_Perfect_Infinitive(E, have);
        }
    }
}

}  // namespace kv::sentence_pass
