// Yes/no questions in -ko/-kö: the person read from the question ending,
// and the fallback for the question forms that no verb-ending rule knows.
#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv::analysis {

namespace {

// "#" + question ending + "$" + auxiliary, closed by "#". The first record
// of an ending wins.
constexpr const char* Question_Endings =
    "#vatko$do#tko$do you#tk\xF6$do you#nko$do I#nk\xF6$do I#mmeko$do we#mmek\xF6$do we#vatko$do they#"
    "v\xE4tk\xF6$do they#tteko$do you#ttek\xF6$do you#";

bool Found(const Engine& E) { return E.Found_Flag > 0; }

// The next source word is blanked when it is the pronoun that the auxiliary
// already holds.
void Blank_Subject_Pronoun(Engine& E) {
    const Text& p = E.Pending_Word;
    const Text next = next_word(E);
    bool blank = false;
    if (ends_with(p, " I") && next == "min\xE4") blank = true;
    else if (ends_with(p, " you") && next == "sin\xE4") blank = true;
    else if (ends_with(p, " we") && next == "me") blank = true;
    else if (ends_with(p, " they") && in_list(next, " he ne ")) blank = true;
    if (blank) DO(E.token(E.Source_Index + 2).clear());
}

// "be" and "can" are inverted, never joined to "do": the table's "do you"
// with "be" is "are you", "did I" with "can" is "could I". Empty for any
// other verb.
Text Inverted_Auxiliary(const Text& auxiliary, const Text& verb) {
    const bool past = begins_with(auxiliary, "did");
    const long blank = InStr(auxiliary, " ");
    const Text pronoun = blank > 0 ? Mid(auxiliary, blank + 1) : Text();
    if (verb == "can") return Text(past ? "could" : "can") + (pronoun.empty() ? "" : " " + pronoun);
    if (verb != "be") return Text();
    if (pronoun == "I") return past ? "was I" : "am I";
    return Text(past ? "were" : "are") + (pronoun.empty() ? "" : " " + pronoun);
}

// Rule of our own. A verb of one syllable whose stem is a long vowel or a
// diphthong ("j\xE4\xE4-d\xE4", "tuo-da", "suo-da", "luo-da") has its persons on that
// stem, which is also a noun or a pronoun ("j\xE4\xE4" ice, "tuo" that): a question
// form of such a stem ("j\xE4\xE4tk\xF6", "tuotko", "j\xE4\xE4nk\xF6") is of the verb in
// -dA, not of a verb that the stem rules make of the stem ("j\xE4t\xE4" leave).
// True when it found the verb.
bool One_Syllable_Verb_Question(Engine& E, long cut) {
    const Text stem = Left(E.Current_Word, Len(E.Current_Word) - cut);
    const long n = Len(stem);
    const auto vowel = [&](long at) { return InStr("aeiouy\xE4\xF6", Mid(stem, at, 1)) > 0; };
    if (n < 2 || n > 3 || !vowel(n) || !vowel(n - 1)) return false;
    if (!Look(E, cut, "")) return false;
    const bool other_word = E.Word_Class != 3;
    Withdraw(E);
    if (!other_word) return false;
    const bool back = InStr(stem, "a") > 0 || InStr(stem, "o") > 0 || InStr(stem, "u") > 0;
    if (Look(E, cut, back ? "da" : "d\xE4") && E.Word_Class == 3) return true;
    if (Found(E)) Withdraw(E);
    return false;
}

// The table block; true when it finished the word.
bool Question_Ending_Table(Engine& E, const Text& starting_word) {
    // 1.
    E.Slot_Before_Look_Up = E.Output_Index;
    // 2.
    long k = 5;
    long at = InStr(Question_Endings, "#" + Right(E.Current_Word, 5) + "$");
    if (at == 0) {
        k = 3;
        at = InStr(Question_Endings, "#" + Right(E.Current_Word, 3) + "$");
    }
    if (at == 0) return false;
    // 3.
    {
        const long from = InStr(at, Question_Endings, "$") + 1;
        const long end = InStr(from, Question_Endings, "#");
        E.Pending_Word = Mid(Question_Endings, from, end - from);
    }
    // 4. (A verb of one syllable on its stem is tried first: a rule of our own.)
    if (!One_Syllable_Verb_Question(E, k)) {
        if (k == 5) {
            Look(E, 5, "a");
            if (!Found(E)) Look_Up_Finnish_Verb(E, 1, 5, "");
            if (!Found(E)) Look_Up_Finnish_Verb(E, 2, 5, "");
        } else {
            Look_Up_Finnish_Verb(E, 1, 3, "");
            if (!Found(E)) Look_Up_Finnish_Verb(E, 2, 3, "");
        }
    }
    // 5.
    DO(E.Current_Word = Left(starting_word, Len(starting_word) - k));
    // 6.
    if (!Found(E)) Look_Series(E, {{0, "a"}, {0, ""}, {4, "ella"}});
    // 7. The conditional: "would" with the pronoun waits before the verb.
    if (all(ends_with(E.Current_Word, "isi"), !Found(E))) {
        if (Look_Series(E, {{3, "a"}, {3, "ea"}})) {
            const long blank = InStr(E.Pending_Word, " ");
            E.Pending_Word = "would " + (blank > 0 ? Mid(E.Pending_Word, blank + 1) : E.Pending_Word);
            return true;
        }
    }
    // 8. A past form.
    if (all(Found(E), E.Verb_Form_Code == 1)) {
        E.Verb_Form_Code = 0;
        E.Pending_Word = "did" + Mid(E.Pending_Word, 3);
    }
    // 9.
    if (E.Word_Class != 3) {
        E.Found_Flag = 0;
        E.Pending_Word.clear();
    }
    // 10.
    Blank_Subject_Pronoun(E);
    // 11.
    if (!E.Pending_Word.empty()) {
        Text inverted;
        DO(inverted = Inverted_Auxiliary(E.Pending_Word, slot(E)));
        DO(slot(E) = inverted.empty() ? E.Pending_Word + " " + slot(E) : inverted);
        E.Pending_Word.clear();
        E.Word_Class = 8;
    }
    // 12.
    if (Found(E)) {
        E.Plural_Subject_Flag = 1;
        return true;
    }
    return false;
}

// The fallback; it ends the procedure.
void Question_Fallback(Engine& E, const Text& starting_word) {
    // 1.
    E.Current_Word = starting_word;
    E.Output_Index = E.Slot_Before_Look_Up;
    E.Found_Flag = 0;
    // 2.
    if (!ends_one_of(E.Current_Word, " ko k\xF6 ")) return;
    // 3.
    const Text saved_word = E.Current_Word;
    E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2);
    Text pronoun;
    // 4.
    Text& w = E.Current_Word;
    if (ends_with(w, "isin")) {
        w = Left(w, Len(w) - 1);
        pronoun = "I";
    }
    if (ends_with(w, "isit")) {
        w = Left(w, Len(w) - 1);
        pronoun = "you";
    }
    if (ends_with(w, "isimme")) {
        w = Left(w, Len(w) - 3);
        pronoun = "we";
    }
    if (ends_one_of(w, " isivat isiv\xE4t ")) {
        w = Left(w, Len(w) - 3);
        pronoun = "they";
    }
    // 5. The conditional. "would" and the pronoun are written only before a
    // verb that was found.
    if (ends_with(w, "isi")) {
        if (Look_Series(E, {{3, "a"}, {2, "a"}, {3, "la"}})) {
            E.Pending_Word = "would";
            const Text next = next_word(E);
            if (in_list(next, " h\xE4n se ")) {
                DO(slot(E) = Text("would ") + (next == "se" ? "it" : "he") + " " + slot(E));
                E.Source_Index += 2;
                E.Word_Class = 8;
                return;
            }
            if (!pronoun.empty()) {
                DO(slot(E) = "would " + pronoun + " " + slot(E));
                E.Word_Class = 6;
                return;
            }
        }
    }
    // 6.
    if (all(ends_with(w, "teli"), !Found(E)) && Look(E, 4, "ella")) E.Verb_Form_Code = 1;
    // 7.
    if (all(w == "puuttuu", !Found(E))) Made(E, "lack", 3);
    // 8.
    if (!Found(E)) Look(E, 0, "");
    // 9.
    if (all(ends_with(w, "ii"), !Found(E))) Look(E, 1, "a");
    // 10.
    if (!Found(E)) {
        Look_Up_Finnish_Verb(E, 2, 0, "");
        if (!Found(E)) Look_Up_Finnish_Verb(E, 1, 0, "");
        if (Found(E)) {
            E.Held_Question_Verb = slot(E);
            slot(E) = "do";
            if (E.Verb_Form_Code > 0) {
                slot(E) = "did";
                E.Verb_Form_Code = 0;
            }
            return;
        }
    }
    // 11.
    if (!Found(E)) Look_Up_Finnish_Verb(E, 1, 1, "");
    // 12.
    if (all(!Found(E), in_list(Right_View(E.Current_Word, 2), " aa ee ii oo uu yy \xF6\xF6 \xE4\xE4 ")))
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 1);
    // 13, 14.
    if (!Found(E)) Look_Series(E, {{0, "a"}, {0, "da"}, {2, ""}});
    if (all(Found(E), E.Word_Class != 3)) Withdraw(E);
    // 15.
    if (!Found(E)) Look(E, 0, "a");
    // 16.
    if (all(E.Pending_Word.empty(), Found(E), E.Verb_Form_Code == 0)) E.Pending_Word = "does";
    // 17. "did" and the verb stand in the verb's one slot.
    if (all(Found(E), E.Verb_Form_Code == 1)) {
        E.Verb_Form_Code = 0;
        DO(slot(E) = "did " + slot(E));
        E.Word_Class = 62;
        return;
    }
    // 18. Without an auxiliary the verb stays in its slot (an empty slot
    // would lose the word).
    if (all(Found(E), E.Pending_Word.empty())) {
        E.Word_Class = 89;
        E.Plural_Subject_Flag = 1;
        return;
    }
    if (Found(E)) {
        E.Held_Verb = slot(E);
        slot(E) = E.Pending_Word;
        E.Pending_Word.clear();
        E.Word_Class = 89;
        E.Plural_Subject_Flag = 1;
        return;
    }
    // 19.
    E.Current_Word = saved_word;
}

}  // namespace

void Ko_Question_Endings(Engine& E, const Text& starting_word) {
    bool finished = false;
    DO(finished = Question_Ending_Table(E, starting_word));
    if (!finished) DO(Question_Fallback(E, starting_word));
}

}  // namespace kv::analysis
