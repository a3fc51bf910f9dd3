// English question order on a finished question: the subject after "do",
// "does" or "did" ("Asuuko h\xE4n t\xE4\xE4ll\xE4?": "Does he live here?"), the
// auxiliary that a question word and a subject before a plain verb need
// ("Miss\xE4 sin\xE4 asut?": "Where do you live?"), the subject after a
// question word's "be" or modal and after a negation ("Miksi et tullut?":
// "Why didn't you come?"), and a demonstrative subject after "is" ("Kenen
// t\xE4m\xE4 kirja on?": "Whose book is this?").
#include <string>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

constexpr Literal_Words Subject_Pronouns = " i you he she it we they ";
constexpr Literal_Words Third_Person = " he she it ";
constexpr Literal_Words Question_Words = " what where when why how who whom which whose ";
// Auxiliaries and forms of "be" and "have" that go before the subject
// themselves ("Where has she been?").
constexpr Literal_Words Inverting_Verbs =
    " am is are was were can could will would shall should must may might have has had ";
constexpr Literal_Words Demonstratives = " this that it these those ";
constexpr Literal_Words Be_Forms = " is was are were ";
// The forms of "tehd\xE4" ("Mit\xE4 teet?" asks what one does, not what one
// makes).
constexpr Literal_Words Forms_Of_Tehda =
    " teen teet tekee teemme teette tekev\xE4t tein teit teki teimme teitte tekiv\xE4t ";

Text Lower_First(const Text& x) { return x.empty() ? x : LCase(Left(x, 1)) + Mid(x, 2); }
Text Upper_First(const Text& x) { return x.empty() ? x : UCase(Left(x, 1)) + Mid(x, 2); }


// The base form of an English past ("came": "come", "worked": "work"); ""
// when `w` is no past.
Text Base_Of_Past(Engine& E, const Text& w) {
    const long at = E.Irregular_Verbs.Past_At(w);
    if (at > 0) {
        const long star = InStrRev(Left(E.Irregular_Verbs, at), "*");
        if (star > 0 && star < at) return Mid(E.Irregular_Verbs, star + 1, at - star - 1);
    }
    if (Len(w) < 4 || !ends_with(w, "ed")) return "";
    if (E.Irregular_Verbs.Base_At(w) > 0) return "";
    const Text stem = Left(w, Len(w) - 2);
    if (ends_with(stem, "i")) return Left(stem, Len(stem) - 1) + "y";  // tried
    const long n = Len(stem);
    if (n >= 3 && Mid(stem, n, 1) == Mid(stem, n - 1, 1) && !in_list(Mid(stem, n, 1), " l s f z "))
        return Left(stem, n - 1);  // stopped
    // Verbs whose base ends in "e" ("lived", "liked", "used", "closed").
    if (n >= 2 && in_list(Mid(stem, n, 1), " v c z g s k u ") && !ends_with(stem, "ss") && !ends_with(stem, "ck") &&
        !ends_with(stem, "sk"))
        return stem + "e";
    return stem;
}

// A third-person singular present ("lives": "live"); the word itself when it
// has no -s.
Text Base_Of_Present(const Text& w) {
    if (w == "has") return "have";
    if (w == "does") return "do";
    if (w == "goes") return "go";
    if (Len(w) > 4 && ends_with(w, "ies")) return Left(w, Len(w) - 3) + "y";
    if (Len(w) > 4 && (ends_with(w, "ches") || ends_with(w, "shes") || ends_with(w, "sses") || ends_with(w, "xes")))
        return Left(w, Len(w) - 2);
    if (Len(w) > 3 && ends_with(w, "s") && !ends_with(w, "ss") && !ends_with(w, "us")) return Left(w, Len(w) - 1);
    return w;
}

// The word slots between 1 and `closing`, when every separator among them is
// a plain blank.
bool Word_Slots(Engine& E, long closing, std::vector<long>& out) {
    for (long k = 1; k < closing; ++k) {
        if (k % 2 == 0) {
            if (E.slot(k) != " " && !Trim(E.slot(k)).empty()) return false;
            continue;
        }
        if (!Trim(E.slot(k)).empty()) out.push_back(k);
    }
    return !out.empty();
}

bool Is_Name(const Text& w) { return capitalised(w) && !shared::contains(w, " ") && !in_list(LCase(w), Subject_Pronouns); }

bool Singular_Subject(const Text& subject) {
    return in_list(LCase(subject), Third_Person) || Is_Name(subject);
}

// "Do live he here?": the subject after the verb that "do" leads.
bool Subject_After_Do_Verb(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text first = Lower_First(Trim(E.slot(w[0])));
    const long blank = stage::blank_at(first);
    if (blank <= 0) return false;
    const Text auxiliary = Left(first, blank - 1);
    const Text verb = Mid(first, blank + 1);
    if (!in_list(auxiliary, " do does did ") || verb.empty() || shared::contains(verb, " ")) return false;
    if (in_list(verb, Inverting_Verbs)) return false;
    const Text subject = Trim(E.slot(w[1]));
    if (!in_list(LCase(subject), Subject_Pronouns) && !Is_Name(subject)) return false;
    const Text written_subject = LCase(subject) == "i" || Is_Name(subject) ? subject : LCase(subject);
    const Text new_auxiliary = auxiliary == "did" ? "did" : (Singular_Subject(subject) ? "does" : "do");
    E.slot(w[0]) = Upper_First(new_auxiliary) + " " + written_subject;
    E.slot(w[1]) = verb;
    return true;
}

// The slots w[1] .. as one text in w[1], the others emptied with the blanks
// before them.
void Write_After_Opener(Engine& E, const std::vector<long>& w, const Text& text) {
    E.slot(w[1]) = text;
    for (size_t i = 2; i < w.size(); ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
}

// A question word, a subject and its verb: "do"/"does"/"did" before a plain
// verb, the auxiliary or "be" before the subject, "didn't"/"don't" before
// it after a negation. The person form's own subject may share the verb's
// slot ("you make") or the negation's ("you did not").
bool Auxiliary_After_Question_Word(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text opener = Trim(E.slot(w[0]));
    if (!in_list(LCase(stage::head_word(opener)), Question_Words)) return false;
    // The question word's rules gave the auxiliary already ("where does").
    for (const char* auxiliary : {" do", " does", " did", " is", " are", " was", " were", " can", " could"}) {
        if (!ends_with(LCase(opener), auxiliary)) continue;
        // "What do they make?" of "tehd\xE4": "What do they do?".
        if (LCase(stage::head_word(opener)) == "what" && (Left(auxiliary, 3) == " do" || Left(auxiliary, 4) == " did"))
            for (size_t i = 1; i < w.size(); ++i)
                if (in_list(LCase(E.token(w[i])), Forms_Of_Tehda) && LCase(stage::head_word(Trim(E.slot(w[i])))) == "make" &&
                    Trim(E.slot(w[i])).find(' ') == Text::npos)
                    E.slot(w[i]) = "do";
        return false;
    }
    Text after;
    for (size_t i = 1; i < w.size(); ++i) after += (after.empty() ? "" : " ") + Trim(E.slot(w[i]));
    const Text subject = stage::head_word(after);
    const bool pronoun = in_list(LCase(subject), Subject_Pronouns);
    if (!pronoun && !Is_Name(subject)) return false;
    Text rest = stage::after_head(after);
    // "you you came": the subject written twice.
    if (LCase(stage::head_word(rest)) == LCase(subject)) rest = stage::after_head(rest);
    if (rest.empty()) return false;
    const Text written_subject = LCase(subject) == "i" || !pronoun ? subject : LCase(subject);
    const bool singular = Singular_Subject(subject);
    // "you did not come": "didn't you come".
    for (const char* negation : {"did not ", "do not ", "does not "}) {
        if (!begins_with(LCase(rest), negation)) continue;
        const Text verb = Mid(rest, Len(negation) + 1);
        if (verb.empty()) return false;
        const Text auxiliary = Left(negation, 3) == "did" ? "didn't" : (singular ? "doesn't" : "don't");
        Write_After_Opener(E, w, auxiliary + " " + written_subject + " " + verb);
        return true;
    }
    const Text verb_word = LCase(stage::head_word(rest));
    const Text tail = stage::after_head(rest);
    if (in_list(verb_word, " do does did not ")) return false;
    if (in_list(verb_word, Inverting_Verbs)) {
        // "Where they has gone?": "Where have they gone?"; "is been" is the
        // perfect "has been".
        Text inverted = verb_word;
        const bool perfect = in_list(verb_word, " have has ") ||
                             (in_list(verb_word, " am is are ") && stage::head_word(tail) == "been");
        if (perfect) inverted = singular ? "has" : "have";
        Write_After_Opener(E, w, inverted + " " + written_subject + (tail.empty() ? "" : " " + tail));
        return true;
    }
    // A plain verb: the slot after the subject's is a verb in a person
    // form, or the subject's own slot holds the verb ("you make").
    const bool verb_slot = w.size() >= 3 && E.code_at(w[2]) == "03";
    const bool joined = LCase(stage::head_word(Trim(E.slot(w[w.size() >= 3 && Trim(E.slot(w[1])).empty() ? 2 : 1])))) ==
                            LCase(subject) &&
                        !stage::after_head(Trim(E.slot(w.size() >= 3 && Trim(E.slot(w[1])).empty() ? w[2] : w[1]))).empty();
    if (!verb_slot && !joined) return false;
    Text base = Base_Of_Past(E, verb_word);
    Text auxiliary = "did";
    if (base.empty()) {
        base = Base_Of_Present(verb_word);
        auxiliary = singular ? "does" : "do";
        if (!singular && base != verb_word) return false;
    }
    if (base == "make" && LCase(stage::head_word(opener)) == "what") {
        for (long k : w)
            if (in_list(LCase(E.token(k)), Forms_Of_Tehda)) base = "do";
    }
    Write_After_Opener(E, w, auxiliary + " " + written_subject + " " + base + (tail.empty() ? "" : " " + tail));
    return true;
}

// "Whose this book is?", "Whose book this is?": the demonstrative after "is".
bool Demonstrative_After_Be(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3) return false;
    const Text question_word = LCase(stage::head_word(Trim(E.slot(w[0]))));
    if (!in_list(question_word, Question_Words)) return false;
    const long last = w.back();
    const Text be = Trim(E.slot(last));
    if (!in_list(be, Be_Forms)) return false;
    const long before = w[w.size() - 2];
    const Text demonstrative_last = LCase(Trim(E.slot(before)));
    const Text demonstrative_first = LCase(Trim(E.slot(w[1])));
    if (w.size() >= 4 && in_list(demonstrative_last, Demonstratives)) {
        // [Q] [noun ...] [this] [is]: "is" before "this".
        E.slot(before) = be;
        E.slot(last) = demonstrative_last;
        return true;
    }
    if (in_list(demonstrative_first, Demonstratives) && !in_list(question_word, " whose which ")) {
        // [who] [that] [man] [is]: "Who is that man?".
        E.slot(w[1]) = be + " " + demonstrative_first;
        if (begins_with(E.slot(w[2]), "the ")) E.slot(w[2]) = Mid(E.slot(w[2]), 5);
        E.slot(last) = "";
        E.slot(last - 1) = "";
        return true;
    }
    if (in_list(demonstrative_first, Demonstratives)) {
        // [whose] [this] [noun ...] [is]: the noun with "whose", "this"
        // after "is".
        for (size_t i = 1; i + 1 < w.size(); ++i) E.slot(w[i]) = Trim(E.slot(w[i + 1]));
        if (begins_with(E.slot(w[1]), "the ")) E.slot(w[1]) = Mid(E.slot(w[1]), 5);
        E.slot(w[w.size() - 2]) = be;
        E.slot(last) = demonstrative_first;
        return true;
    }
    return false;
}

}  // namespace

bool Question_Order(Engine& E, long closing) {
    std::vector<long> w;
    if (!Word_Slots(E, closing, w)) return false;
    if (Subject_After_Do_Verb(E, w)) return true;
    if (Demonstrative_After_Be(E, w)) return true;
    return Auxiliary_After_Question_Word(E, w);
}

}  // namespace kv
