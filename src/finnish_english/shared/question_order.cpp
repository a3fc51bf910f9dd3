// English question order on a finished question: the subject after "do",
// "does" or "did" ("Asuuko h\xE4n t\xE4\xE4ll\xE4?": "Does he live here?"), the
// auxiliary that a question word and a subject before a plain verb need
// ("Miss\xE4 sin\xE4 asut?": "Where do you live?"), the subject after a
// question word's "be" or modal and after a negation ("Miksi et tullut?":
// "Why didn't you come?"), and a demonstrative subject after "is" ("Kenen
// t\xE4m\xE4 kirja on?": "Whose book is this?").
#include <string>
#include <vector>

#include "finnish_english/shared/indirect_question.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "english_finnish/sentence_pass/sentence_pass.h"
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
// Words that lead a subject and leave no room for "the".
constexpr Literal_Words Object_Determiners_Before_Subject =
    " a an this that these those my your his her its our their some any no every each one all both "
    "anyone anybody someone somebody everyone everybody nobody anything something everything nothing ";
// The forms of "tehd\xE4" ("Mit\xE4 teet?" asks what one does, not what one
// makes).
constexpr Literal_Words Forms_Of_Tehda =
    " teen teet tekee teemme teette tekev\xE4t tein teit teki teimme teitte tekiv\xE4t ";

// An English mass noun of the shared list ("milk", "water").
bool Mass_Noun_Word(const Text& word) {
    return !word.empty() && InStr(std::string_view(sentence_pass::Mass_Nouns), "*" + word + "#") > 0;
}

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
    // Verbs whose base ends in "e" ("lived", "liked", "used", "closed"); a
    // "k" after two vowels has none ("looked", "cooked").
    if (n >= 2 && in_list(Mid(stem, n, 1), " v c z g s k u ") && !ends_with(stem, "ss") && !ends_with(stem, "ck") &&
        !ends_with(stem, "sk") && !(in_list(Mid(stem, n, 1), " k s ") && !in_list(Mid(stem, n - 1, 1), " a e i o u ")) &&
        !(n >= 3 && Mid(stem, n, 1) == "k" && in_list(Mid(stem, n - 2, 1), " a e i o u ")))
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

// The indefinite pronouns that may stand as the subject of a -kO question,
// with their English as a subject ("Tiet\xE4\xE4k\xF6 kukaan?": Does anyone
// know?), and the reading the look-up may give them before a noun ("any",
// "some"), which the noun then keeps as the verb's object.
struct Indefinite_Subject {
    const char* finnish;
    const char* english;
    const char* determiner;
};
constexpr Indefinite_Subject Indefinite_Subjects[] = {
    {"kukaan", "anyone", "any"},
    {"joku", "someone", "some"},
    {"jokainen", "everyone", "every"},
};
constexpr Literal_Words Modals_After_Do = " can could will would should must may might ";

// "Do live he here?": the subject after the verb that "do" leads; an
// indefinite pronoun as the subject ("Do speak anyone French?": Does anyone
// speak French?); a modal that "do" took leads the question itself ("Do
// can anyone to drive?": Can anyone drive?).
bool Subject_After_Do_Verb(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text first = Lower_First(Trim(E.slot(w[0])));
    const long blank = stage::blank_at(first);
    if (blank <= 0) return false;
    const Text auxiliary = Left(first, blank - 1);
    const Text verb = Mid(first, blank + 1);
    if (!in_list(auxiliary, " do does did ") || verb.empty() || shared::contains(verb, " ")) return false;
    const bool modal = in_list(verb, Modals_After_Do) && auxiliary != "did";
    if (in_list(verb, Inverting_Verbs) && !modal) return false;
    Text subject = Trim(E.slot(w[1]));
    Text object;  // (what the look-up's "any" or "some" led)
    const Text token = LCase(E.token(w[1]));
    const Indefinite_Subject* indefinite = nullptr;
    for (const Indefinite_Subject& row : Indefinite_Subjects)
        if (token == row.finnish) indefinite = &row;
    if (indefinite != nullptr) {
        const Text read = LCase(subject);
        if (read == indefinite->determiner && w.size() > 2) {
        } else if (begins_with(read, Text(indefinite->determiner) + " ")) {
            object = Mid(subject, Len(Text(indefinite->determiner)) + 2);
        } else if (read != indefinite->english) {
            return false;
        }
        subject = indefinite->english;
    } else if (!in_list(LCase(subject), Subject_Pronouns) && !Is_Name(subject)) {
        return false;
    }
    const Text written_subject = LCase(subject) == "i" || Is_Name(subject) ? subject : LCase(subject);
    if (modal) {
        E.slot(w[0]) = Upper_First(verb) + " " + written_subject;
        E.slot(w[1]) = "";
        E.slot(w[1] - 1) = "";
        // (The infinitive after the modal is the plain verb.)
        if (w.size() > 2 && begins_with(E.slot(w[2]), "to ")) E.slot(w[2]) = Mid(E.slot(w[2]), 4);
        return true;
    }
    const bool singular = Singular_Subject(subject) || indefinite != nullptr;
    const Text new_auxiliary = auxiliary == "did" ? "did" : (singular ? "does" : "do");
    E.slot(w[0]) = Upper_First(new_auxiliary) + " " + written_subject;
    E.slot(w[1]) = verb + (object.empty() ? "" : " " + object);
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

// The -ing form of a verb of going ("come": "coming").
Text Going_Form(const Text& verb) {
    if (verb == "come") return "coming";
    if (verb == "leave") return "leaving";
    if (verb == "go") return "going";
    return "";
}

// Empties the word slot w[i] and the blank before it, and takes it out of
// the list.
void Drop_Word_Slot(Engine& E, std::vector<long>& w, size_t i) {
    E.slot(w[i]) = "";
    E.slot(w[i] - 1) = "";
    w.erase(w.begin() + static_cast<long>(i));
}

// Repairs before the question order: an auxiliary that a verb before an
// indirect question took ("do you know does what happened": "do you know
// what happened"), a negative past ("doesn't it surprised": "didn't it
// surprise"), the perfect with "koskaan" ("are you never eaten": "have you
// ever eaten") and "how" with its adverb ("how late Tom worked": "how late"
// as one question phrase).
// The plain verb of an English past participle ("come", "eaten": "eat",
// "answered": "answer"); "" when there is none.
Text Base_Of_Participle(Engine& E, const Text& w) {
    const long at = E.Irregular_Verbs.Participle_At(w);
    if (at > 0) {
        const long star = InStrRev(Left(E.Irregular_Verbs, at), "*");
        const long hash = star > 0 ? InStr(star, E.Irregular_Verbs, "#") : 0;
        if (hash > star && hash < at) return Mid(E.Irregular_Verbs, star + 1, hash - star - 1);
    }
    return Base_Of_Past(E, w);
}

void Question_Repairs(Engine& E, std::vector<long>& w) {
    if (w.size() < 2) return;
    // "miksei" + subject + participle ("Miksei h\xE4n tullut?", read "why has
    // not he come"): no "olla" in the sentence, so it is the past, "why did
    // not he come": "Why didn't he come?".
    if (w.size() >= 4 && in_list(LCase(Trim(E.slot(w[0]))), Question_Words) &&
        (LCase(Trim(E.slot(w[1]))) == "has not" || LCase(Trim(E.slot(w[1]))) == "have not") &&
        (in_list(LCase(Trim(E.slot(w[2]))), Subject_Pronouns) || Is_Name(Trim(E.slot(w[2])))) && E.code_at(w[3]) == "03") {
        bool olla = false;
        for (long j = 1; j <= E.Source_Count; j += 2)
            for (const Text& t : Split(LCase(E.token(j)), " "))
                if (in_list(t, " ole ollut olleet olisi ")) olla = true;
        const std::vector<Text> verb = Split(Trim(E.slot(w[3])), " ");
        const Text base = verb.empty() ? Text() : Base_Of_Participle(E, LCase(verb[0]));
        if (!olla && !base.empty()) {
            Text rest;
            for (size_t k = 1; k < verb.size(); ++k) rest += " " + verb[k];
            E.slot(w[1]) = "didn't";
            E.slot(w[3]) = base + rest;
        }
    }
    const Text first = Trim(E.slot(w[0]));
    // "Don't they likes": the plain verb after the subject.
    if (w.size() >= 3 && stage::in_list_lower(first, " don't doesn't ") &&
        (in_list(LCase(Trim(E.slot(w[1]))), Subject_Pronouns) || Is_Name(Trim(E.slot(w[1])))) &&
        in_list(E.code_at(w[2]), " 03 88 ")) {
        const Text verb = Trim(E.slot(w[2]));
        const Text head = stage::head_word(verb);
        const Text rest = stage::after_head(verb);
        if (head == LCase(head)) E.slot(w[2]) = Base_Of_Present(head) + (rest.empty() ? "" : " " + rest);
    }
    const Text next_head = LCase(stage::head_word(Trim(E.slot(w[1]))));
    for (const char* a : {" does", " do", " did"}) {
        if (!ends_with(LCase(first), a) || Len(first) == Len(Text(a)) - 1) continue;
        const Text kept = Left(first, Len(first) - Len(Text(a)));
        if (!shared::contains(kept, " ") || !in_list(next_head, Question_Words)) continue;
        E.slot(w[0]) = kept;
        break;
    }
    if (w.size() >= 3 && stage::in_list_lower(first, " doesn't don't ") && in_list(LCase(Trim(E.slot(w[1]))), Subject_Pronouns) &&
        E.mark_at(w[2]) == "pp" && in_list(E.code_at(w[2]), " 03 88 ")) {
        const Text base = Base_Of_Past(E, LCase(Trim(E.slot(w[2]))));
        if (!base.empty()) {
            E.slot(w[0]) = Upper_First(Text("didn't"));
            E.slot(w[2]) = base;
        }
    }
    if (w.size() >= 3 && stage::in_list_lower(Trim_View(E.slot(w[1])), " never ever ") && E.mark_at(w[2]) == "pp" && E.code_at(w[2]) == "03") {
        const Text be = LCase(stage::head_word(first));
        const Text who = stage::after_head(first);
        if (in_list(be, " are is am ") && in_list(LCase(who), Subject_Pronouns)) {
            E.slot(w[0]) = Upper_First(Text(be == "is" ? "has" : "have")) + " " + who;
            E.slot(w[1]) = "ever";
        }
    }
    // "Doesn't he come?": a verb of going in the present asks what is
    // planned, as after "do you not" ("Isn't he coming?").
    if (w.size() == 3 && stage::in_list_lower(first, " doesn't don't ")) {
        const Text who = Trim(E.slot(w[1]));
        const Text going = Going_Form(LCase(Trim(E.slot(w[2]))));
        if (!going.empty() && (in_list(LCase(who), Subject_Pronouns) || Is_Name(who)) && LCase(who) != "i") {
            E.slot(w[0]) = Upper_First(Text(LCase(first) == "doesn't" ? "isn't" : "aren't"));
            E.slot(w[2]) = going;
        }
    }
    // "Has he never gone": the subject in a slot of its own.
    if (w.size() >= 4 && stage::in_list_lower(first, " have has ") && in_list(LCase(Trim(E.slot(w[1]))), Subject_Pronouns) &&
        stage::in_list_lower(Trim_View(E.slot(w[2])), " never ever ") && E.mark_at(w[3]) == "pp")
        E.slot(w[2]) = "ever";
    if (w.size() >= 4 && LCase(first) == "how" && !shared::contains(Trim(E.slot(w[1])), " ") &&
        in_list(E.code_at(w[1]), " 88 05 ") && !in_list(next_head, Subject_Pronouns) && !capitalised(Trim(E.slot(w[1])))) {
        E.slot(w[0]) = first + " " + Trim(E.slot(w[1]));
        Drop_Word_Slot(E, w, 1);
    }
}

// A question word, a subject and its verb: "do"/"does"/"did" before a plain
// verb, the auxiliary or "be" before the subject, "didn't"/"don't" before
// it after a negation. The person form's own subject may share the verb's
// slot ("you make") or the negation's ("you did not").
bool Auxiliary_After_Question_Word(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text opener = Trim(E.slot(w[0]));
    // (Or a preposition and "whom" or "what" of a question word in a local
    // case: "Kenelle sin\xE4 kirjoitit?", To whom did you write?)
    const bool preposition = stage::in_list_lower(stage::head_word(opener), " to into from with for about of ") &&
                             stage::in_list_lower(stage::after_head(opener), " whom what ");
    if (!in_list(LCase(stage::head_word(opener)), Question_Words) && !preposition) return false;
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


// "Do you not come?", "Do you not you know?": a negative question opens with
// "don't", "doesn't" or "didn't" and its subject, the verb after them; a
// verb of going in the present asks about what is planned ("Etk\xF6
// tule?": "Aren't you coming?").
bool Negative_Yes_No_Question(Engine& E, const std::vector<long>& w) {
    const Text first = LCase(Trim(E.slot(w[0])));
    Text auxiliary, subject;
    for (const char* a : {"do ", "does ", "did "}) {
        if (!begins_with(first, a)) continue;
        const Text rest = Mid(first, Len(Text(a)) + 1);
        const Text who = stage::head_word(rest);
        if (stage::after_head(rest) != "not" || !in_list(who, Subject_Pronouns)) return false;
        auxiliary = Trim(Text(a));
        subject = who == "i" ? "I" : who;
    }
    if (auxiliary.empty() || w.size() < 2) return false;
    Text after;
    for (size_t i = 1; i < w.size(); ++i) after += (after.empty() ? "" : " ") + Trim(E.slot(w[i]));
    // The subject written again before the verb ("you know").
    if (LCase(stage::head_word(after)) == LCase(subject) && !stage::after_head(after).empty())
        after = stage::after_head(after);
    const Text verb = LCase(stage::head_word(after));
    if (verb.empty() || in_list(verb, Inverting_Verbs) || in_list(verb, " do does did not ")) return false;
    const Text tail = stage::after_head(after);
    const bool singular = in_list(LCase(subject), Third_Person);
    const Text going = auxiliary == "did" ? Text() : Going_Form(verb);
    Text text;
    if (!going.empty())
        text = Text(singular ? "isn't" : (LCase(subject) == "i" ? "am" : "aren't")) + " " + subject + (LCase(subject) == "i" ? " not " : " ") + going;
    else
        // (The plain verb after "don't": "likes" of a plural "you" is "like".)
        text = Text(auxiliary == "did" ? "didn't" : (singular ? "doesn't" : "don't")) + " " + subject + " " +
               (auxiliary == "did" ? verb : Base_Of_Present(verb));
    E.slot(w[0]) = Upper_First(text) + (tail.empty() ? "" : " " + tail);
    for (size_t i = 1; i < w.size(); ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
    return true;
}

// "Do you not can come?", "Don't they is be here?", "Do you not have a never
// seen it?": a negative question of "be", of a modal or of the perfect opens
// with that verb and "n't", its subject after it ("Etk\xF6 voi tulla?":
// "Can't you come?", "Eiv\xE4tk\xF6 he ole t\xE4\xE4ll\xE4?": "Aren't they here?",
// "Etk\xF6 ole koskaan n\xE4hnyt sit\xE4?": "Haven't you ever seen it?").
bool Negative_Be_Or_Modal_Question(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text first = LCase(Trim(E.slot(w[0])));
    Text subject;
    size_t verb_at = 1;
    bool past = false;
    for (const char* a : {"do ", "does ", "did "})
        if (begins_with(first, a)) {
            const Text rest = Mid(first, Len(Text(a)) + 1);
            if (stage::after_head(rest) != "not") return false;
            subject = stage::head_word(rest);
            past = Text(a) == "did ";
        }
    if (subject.empty()) {
        // "don't" and its subject in the next slot.
        if (!in_list(first, " don't doesn't didn't ") || w.size() < 3) return false;
        subject = LCase(Trim(E.slot(w[1])));
        past = first == "didn't";
        verb_at = 2;
    }
    if (!in_list(subject, Subject_Pronouns)) return false;
    Text after;
    for (size_t i = verb_at; i < w.size(); ++i) after += (after.empty() ? "" : " ") + Trim(E.slot(w[i]));
    if (LCase(stage::head_word(after)) == subject) after = stage::after_head(after);
    Text verb = LCase(stage::head_word(after));
    Text tail = stage::after_head(after);
    const bool singular = in_list(subject, Third_Person);
    Text opener;
    if (in_list(verb, " is are am be ") && !past) {
        // "is be tired", "be in right": the predicate after "be".
        if (verb != "be" && LCase(stage::head_word(tail)) == "be") tail = stage::after_head(tail);
        // "ole ollut": the perfect, "Haven't you been there?".
        opener = LCase(stage::head_word(tail)) == "been" ? (singular ? "hasn't" : "haven't") : (singular ? "isn't" : "aren't");
    } else if (in_list(verb, " was were been ") || (past && in_list(verb, " is are am be "))) {
        // "ollut" after the negation: "been" is the past of "be".
        opener = singular || subject == "i" ? "wasn't" : "weren't";
        if (LCase(stage::head_word(tail)) == "be") tail = stage::after_head(tail);
    } else if (in_list(verb, " can could would should must ")) {
        if (begins_with(tail, "to ")) tail = Mid(tail, 4);
        opener = verb == "can" ? Text("can't") : verb == "must" ? Text("mustn't") : verb + "n't";
    } else if (verb == "have" && begins_with(LCase(tail), "a never ")) {
        // The perfect with "koskaan": "ever" in a question.
        tail = "ever " + Mid(tail, 9);
        opener = singular ? "hasn't" : "haven't";
    } else {
        return false;
    }
    if (tail.empty()) return false;
    E.slot(w[0]) = Upper_First(opener) + " " + (subject == "i" ? Text("I") : subject) + " " + tail;
    for (size_t i = 1; i < w.size(); ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
    return true;
}

// The possessive pronoun of a Finnish possessive suffix ("veljesi": "your
// brother"); "" for none. The third person's "-nsa" may be "his", "her" or
// "their": left as it is.
Text Possessive_Of_Suffix(const Text& finnish) {
    const Text l = LCase(finnish);
    if (Len(l) < 5) return "";
    if (ends_with(l, "si") || ends_with(l, "nne")) return "your";
    if (ends_with(l, "ni")) return "my";
    if (ends_with(l, "mme")) return "our";
    return "";
}

// A -ko question with a noun subject: "does" before a singular subject,
// "do" before a plural one, "the" before a singular common noun ("Sy\xF6k\xF6
// kissa kalaa?": "Does the cat eat fish?", "Rakastaako Mari Tomia?": "Does
// Mari love Tom?"). The subject is the Finnish word after the verb; the
// verb stands after the subject's English in the same slot.
bool Noun_Subject_After_Do(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2 || E.Source_Count < 6) return false;
    const Text first = LCase(Trim(E.slot(w[0])));
    if (!in_list(first, " do does did ")) return false;
    if (!ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ") || E.token(2) != " ") return false;
    const Text noun = E.token(3);
    Text after;
    for (size_t i = 1; i < w.size(); ++i) after += (after.empty() ? "" : " ") + Trim(E.slot(w[i]));
    Text subject = stage::head_word(after);
    Text rest = stage::after_head(after);
    if (rest.empty() || in_list(LCase(subject), Subject_Pronouns)) return false;
    // A possessive suffix: its pronoun for the article ("Pelaako veljesi
    // tennist\xE4?": "Does your brother play tennis?").
    const Text possessive = Possessive_Of_Suffix(noun);
    bool owned = false;
    // (Not when a verb was held and never placed: the slot lacks it.)
    if (!possessive.empty() && stage::in_list_lower(subject, " a an the ") && !stage::after_head(rest).empty() &&
        Trim(E.Held_Question_Verb).empty()) {
        subject = possessive + " " + stage::head_word(rest);
        rest = stage::after_head(rest);
        owned = true;
    }
    if (!owned && in_list(LCase(subject), Object_Determiners_Before_Subject)) return false;
    const bool name = capitalised(noun) && capitalised(subject);
    const bool article = LCase(subject) == "the" || owned;
    if (article && !owned) {
        subject += " " + stage::head_word(rest);
        rest = stage::after_head(rest);
        if (rest.empty()) return false;
    }
    // The Finnish plural nominative ends in -t.
    const bool plural = !name && ends_with(LCase(noun), "t");
    if (!name && capitalised(subject)) return false;
    if (!name && !plural && !article) subject = "the " + subject;
    // A modal after the subject goes before it ("Osaako Tom uida?": "Can
    // Tom swim?").
    const Text modal = LCase(stage::head_word(rest));
    if (in_list(modal, " can could will would should must may might ")) {
        Text verb = stage::after_head(rest);
        if (begins_with(verb, "to ")) verb = Mid(verb, 4);
        if (verb.empty()) return false;
        E.slot(w[0]) = Upper_First(modal);
        Write_After_Opener(E, w, subject + " " + verb);
        return true;
    }
    if (in_list(modal, Inverting_Verbs) || in_list(modal, " do does did not ")) return false;
    const Text auxiliary = first == "did" ? "did" : (plural ? "do" : "does");
    E.slot(w[0]) = Upper_First(auxiliary);
    Write_After_Opener(E, w, subject + " " + rest);
    return true;
}

// "Where is he been?": the perfect of "be" after a question word is "has"
// or "have been".
bool Perfect_Of_Be(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3) return false;
    const Text opener = Trim(E.slot(w[0]));
    const Text question_word = LCase(stage::head_word(opener));
    if (!in_list(question_word, Question_Words)) return false;
    const Text be = LCase(stage::after_head(opener));
    if (!in_list(be, " is are am ")) return false;
    const Text subject = LCase(Trim(E.slot(w[1])));
    if (!in_list(subject, Subject_Pronouns) || LCase(Trim(E.slot(w[2]))) != "been") return false;
    const Text have = in_list(subject, Third_Person) ? "has" : "have";
    E.slot(w[0]) = stage::head_word(opener) + " " + have;
    return true;
}

// "Whose pen is?": "it" after "is" when no subject stands there ("Kenen
// kyn\xE4 on?": "Whose pen is it?").
bool Whose_Noun_Is(Engine& E, const std::vector<long>& w) {
    if (w.size() != 3) return false;
    if (LCase(Trim(E.slot(w[0]))) != "whose") return false;
    const Text be = LCase(Trim(E.slot(w[2])));
    if (!in_list(be, Be_Forms) || Trim(E.slot(w[1])).empty()) return false;
    if (in_list(LCase(Trim(E.slot(w[1]))), Demonstratives)) return false;
    E.slot(w[2]) = be + (in_list(be, " is was ") ? " it" : " they");
    return true;
}

// The English of a noun subject after a -ko verb: its possessive for a
// possessive suffix, "the" before a singular common noun, a name or a
// plural as it is. "" when the subject is no plain noun.
Text Noun_Subject_Text(const Text& english, const Text& finnish, bool& plural) {
    Text noun = english;
    for (const char* a : {"a ", "an ", "the "})
        if (begins_with(LCase(noun), a)) noun = Mid(noun, Len(Text(a)) + 1);
    if (noun.empty() || shared::contains(noun, " ")) return "";
    const bool name = capitalised(finnish) && capitalised(noun);
    plural = !name && ends_with(LCase(finnish), "t");
    if (name) return noun;
    if (capitalised(noun)) return "";
    const Text possessive = Possessive_Of_Suffix(finnish);
    if (!possessive.empty()) return possessive + " " + noun;
    return plural ? noun : "the " + noun;
}

// A -ko question whose verb the stages held and never placed ("Ostiko Mari
// auton?": "did" "Mari" "car"): the verb after the subject, "does" or "do"
// by the subject's number, "a" or "an" before a singular object in the
// accusative ("Did Mari buy a car?", "Nukkuuko kissa?": "Does the cat
// sleep?").
bool Held_Verb_After_Subject(Engine& E, const std::vector<long>& w) {
    const Text verb = Trim(E.Held_Question_Verb);
    if (verb.empty() || w.size() < 2 || w.size() > 3 || E.Source_Count < 4) return false;
    const Text first = LCase(Trim(E.slot(w[0])));
    if (!in_list(first, " do does did ")) return false;
    if (!ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ") || E.token(2) != " ") return false;
    // One Finnish word for each slot: the subject token 3, the object 5.
    if (E.Source_Count != static_cast<long>(2 * w.size() + 0)) return false;
    const Text english = Trim(E.slot(w[1]));
    Text subject;
    bool plural = false;
    if (in_list(LCase(english), Subject_Pronouns)) {
        subject = LCase(english) == "i" ? english : LCase(english);
        plural = !in_list(LCase(english), Third_Person);
    } else {
        subject = Noun_Subject_Text(english, E.token(3), plural);
    }
    if (subject.empty()) return false;
    Text object;
    if (w.size() == 3) {
        object = Trim(E.slot(w[2]));
        const Text finnish = LCase(E.token(5));
        if (object.empty() || !in_list(E.code_at(w[2]), " 01 02 ")) return false;
        if (!shared::contains(object, " ") && !capitalised(object) && !capitalised(E.token(5)) && ends_with(finnish, "n") &&
            !ends_with(LCase(object), "s"))
            object = Indefinite_Article(object) + " " + object;
    }
    const Text auxiliary = first == "did" ? "did" : (plural ? "do" : "does");
    E.slot(w[0]) = Upper_First(auxiliary);
    E.slot(w[1]) = subject + " " + verb + (object.empty() ? "" : " " + object);
    if (w.size() == 3) {
        E.slot(w[2]) = "";
        E.slot(w[2] - 1) = "";
    }
    E.Held_Question_Verb.clear();
    return true;
}

// A -ko question whose subject is "t\xE4m\xE4", "tuo", "n\xE4m\xE4" or "nuo",
// alone or before its noun ("Kest\xE4\xE4k\xF6 t\xE4m\xE4 kauan?": "do last"
// "this" "long"; "Auttaako t\xE4m\xE4?", its verb still held): the verb after
// the subject, "does" or "do" by the demonstrative's number ("Does this last
// long?", "Does this help?", "Does that soup contain onion?"). A noun after the
// demonstrative is the first word of its slot; the words after it there are
// the object that the noun's slot took.
constexpr Literal_Words Finnish_Demonstratives = " t\xE4m\xE4 tuo n\xE4m\xE4 nuo ";
constexpr Literal_Words Words_Before_No_Noun =
    " to in on at from with for of about into by me you him her us them it its my your his our their ";
bool Demonstrative_Subject_After_Do(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2 || w[1] != 3 || E.Source_Count < 4) return false;
    if (!ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ") || E.token(2) != " ") return false;
    const Text finnish = LCase(E.token(3));
    if (!in_list(finnish, Finnish_Demonstratives)) return false;
    const Text demonstrative = LCase(Trim(E.slot(3)));
    if (!in_list(demonstrative, " this that these those ")) return false;
    const Text first = Lower_First(Trim(E.slot(w[0])));
    const Text auxiliary = stage::head_word(first);
    if (!in_list(auxiliary, " do does did ")) return false;
    Text verb = stage::after_head(first);
    const bool held = verb.empty();
    if (held) verb = Trim(!E.Held_Verb.empty() ? E.Held_Verb : E.Held_Question_Verb);
    if (verb.empty() || in_list(stage::head_word(verb), Inverting_Verbs)) return false;
    Text subject = demonstrative;
    Text object;
    size_t rest_from = 2;
    if (w.size() > 2 && w[2] == 5 && E.code_at(5) == "01") {
        const Text noun_slot = Trim(E.slot(5));
        const Text noun = stage::head_word(noun_slot);
        if (!noun.empty() && noun == LCase(noun) && !in_list(noun, Words_Before_No_Noun) &&
            !in_list(noun, Object_Determiners_Before_Subject)) {
            subject += " " + noun;
            object = stage::after_head(noun_slot);
            rest_from = 3;
        }
    }
    Text text = subject + " " + verb + (object.empty() ? "" : " " + object);
    for (size_t i = rest_from; i < w.size(); ++i) text += " " + Trim(E.slot(w[i]));
    const bool plural = in_list(finnish, " n\xE4m\xE4 nuo ");
    E.slot(w[0]) = Upper_First(Text(auxiliary == "did" ? "did" : plural ? "do" : "does"));
    Write_After_Opener(E, w, text);
    if (held) {
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
    }
    return true;
}

// "Onko h\xE4n opettaja?": a yes/no question of "be" with a singular
// countable noun as its predicate takes "a" or "an" ("Is he a teacher?");
// none for a partitive, a plural, a mass noun or a name.
bool Predicate_Noun_Article(Engine& E, const std::vector<long>& w) {
    // "is" "your sister teacher": the owned subject and the predicate in one
    // slot ("Onko siskosi opettaja?": "Is your sister a teacher?").
    if (w.size() == 2 && E.Source_Count == 6 && stage::in_list_lower(Trim_View(E.slot(w[0])), " is was ") &&
        ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ")) {
        const Text words = Trim(E.slot(w[1]));
        const Text owner = LCase(stage::head_word(words));
        const Text owned = stage::head_word(stage::after_head(words));
        const Text noun = stage::after_head(stage::after_head(words));
        const Text finnish = LCase(E.token(5));
        if (!in_list(owner, " my your his her our their ") || owned.empty() || noun.empty() ||
            shared::contains(noun, " ") || capitalised(E.token(5)) || !Countable_Singular_Noun(noun) ||
            ends_in_list(finnish, 1, " t ") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 "))
            return false;
        E.slot(w[1]) = stage::head_word(words) + " " + owned + " " + Indefinite_Article(noun) + " " + noun;
        return true;
    }
    // "Oletko opettaja?", "Olitko sin\xE4 sotilas?", "Olenko min\xE4 ...": the
    // verb and its one person in one slot, "are you", "am i" ("Are you a
    // teacher?"), also of the polite "oletteko".
    if (w.size() == 2 && (E.Source_Count == 4 || E.Source_Count == 6) &&
        stage::in_list_lower(E.token(1), " olenko oletko olitko olinko oletteko olitteko ")) {
        const Text be = LCase(Trim(E.slot(w[0])));
        const Text finnish = LCase(E.token(E.Source_Count - 1));
        const Text noun = Trim(E.slot(w[1]));
        // (The pronoun after the verb, taken into the verb's slot, leaves its
        // token empty.)
        const bool pronoun = E.Source_Count == 4 || E.token(3).empty() || stage::in_list_lower(E.token(3), " sin\xE4 min\xE4 te ");
        if (!pronoun || !(be == "are you" || be == "were you" || be == "am i" || be == "was i")) return false;
        if (E.code_at(w[1]) != "01" || noun.empty() || shared::contains(noun, " ") || capitalised(noun) ||
            capitalised(E.token(E.Source_Count - 1)))
            return false;
        for (const char c : noun)
            if (c < 'a' || c > 'z') return false;
        if (ends_in_list(finnish, 1, " t ") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ")) return false;
        if (ends_with(noun, "s") || ends_with(noun, "ing") || Mass_Noun_Word(noun)) return false;
        E.slot(w[1]) = Indefinite_Article(noun) + " " + noun;
        return true;
    }
    if (w.size() != 3 || E.Source_Count != 6) return false;
    if (!stage::in_list_lower(Trim_View(E.slot(w[0])), " is was ")) return false;
    if (!ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ")) return false;
    const Text subject = LCase(Trim(E.slot(w[1])));
    // A noun with a possessive or "the" ("Onko siskosi opettaja?": "Is your
    // sister a teacher?").
    const Text owner = stage::head_word(subject);
    const Text owned = stage::after_head(subject);
    const bool owned_noun = in_list(owner, " my your his her our their the ") && !owned.empty() &&
                            !shared::contains(owned, " ") && !capitalised(Trim(E.slot(w[1])).substr(Len(owner) + 1));
    if (!in_list(subject, " he she it this that ") && !Is_Name(Trim(E.slot(w[1]))) && !owned_noun) return false;
    const Text noun = Trim(E.slot(w[2]));
    const Text finnish = LCase(E.token(5));
    if (E.code_at(w[2]) != "01" || noun.empty() || shared::contains(noun, " ") || capitalised(noun) ||
        capitalised(E.token(5)))
        return false;
    for (const char c : noun)
        if (c < 'a' || c > 'z') return false;
    // A plural or a partitive ("kirjat", "vett\xE4", "kahvia") takes none.
    if (ends_in_list(finnish, 1, " t ") || ends_in_list(finnish, 2, " ta t\xE4 aa \xE4\xE4 ia i\xE4 ")) return false;
    if (ends_with(noun, "s") || ends_with(noun, "ing") || Mass_Noun_Word(noun)) return false;
    E.slot(w[2]) = Indefinite_Article(noun) + " " + noun;
    return true;
}
// "Onko Tomilla auto?": the adessive possessor of a question of "olla"
// asks what the possessor has, its English "does the X have": no "the"
// before a name, "have" in lower case ("Does Tom have a car?"), "did" in the
// past ("Oliko"), and "a" or "an" before a singular countable thing, in the
// nominative or in the partitive that the question takes ("Onko sinulla
// siskoa?": "Do you have a sister?"); none before a plural or a mass noun.
bool Adessive_Have_Question(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2 || w.size() > 3 || E.Source_Count != 6) return false;
    const Text verb = LCase(E.token(1));
    if (!in_list(verb, " onko oliko ") || E.token(2) != " " || E.token(4) != " ") return false;
    const Text first = LCase(Trim(E.slot(w[0])));
    bool changed = false;
    if (w.size() == 3) {
        if (!ends_in_list(LCase(E.token(3)), 3, " lla ll\xE4 ")) return false;
        // [does the] [X have] [thing]
        if (!in_list(first, " does the do the ")) return false;
        const Text owner = Trim(E.slot(w[1]));
        const long at = InStrRev(LCase(owner), " have");
        if (at <= 1 || at != Len(owner) - 4) return false;
        const Text who = Left(owner, at - 1);
        const bool name = capitalised(E.token(3)) && capitalised(who) && !shared::contains(who, " ");
        const Text auxiliary = verb == "oliko" ? "did" : stage::head_word(first);
        E.slot(w[0]) = Upper_First(auxiliary) + (name ? "" : " the");
        E.slot(w[1]) = who + " have";
        changed = true;
    } else {
        // [do you have] [thing]: the possessor's pronoun in the opener.
        const Text h = stage::head_word(first);
        const Text rest = stage::after_head(first);
        if (!in_list(h, " do does did ") || !in_list(stage::head_word(rest), Subject_Pronouns) ||
            stage::after_head(rest) != "have")
            return false;
    }
    const long thing = w.back();
    const Text noun = Trim(E.slot(thing));
    const Text finnish = LCase(E.token(E.Source_Count - 1));
    if (E.code_at(thing) != "01" || capitalised(E.token(E.Source_Count - 1)) || !Countable_Singular_Noun(noun))
        return changed;
    // The Finnish plural: the nominative in -t, the partitive in -ja/-ia/-ita.
    if (ends_with(finnish, "t") || ends_in_list(finnish, 2, " ja j\xE4 ia i\xE4 ") ||
        ends_in_list(finnish, 3, " ita it\xE4 "))
        return changed;
    E.slot(thing) = Indefinite_Article(noun) + " " + noun;
    return true;
}

// "How late shop is open?", "How long train is late?", "How often bus
// goes?": "how" with its adverb or adjective, then a noun subject and its
// verb: the verb or "do"/"does"/"did" before the subject, "the" before a
// common noun ("Kuinka my\xF6h\xE4\xE4n kauppa on auki?": "How late is the shop
// open?"); "How old is a house?": "the" before the subject after "be"
// ("Kuinka vanha talo on?": "How old is the house?").
bool How_Noun_Subject(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2) return false;
    const Text opener = Trim(E.slot(w[0]));
    if (LCase(stage::head_word(opener)) != "how") return false;
    const Text modifier = stage::head_word(stage::after_head(opener));
    // "how many", "how much" count, "how this word" has no modifier.
    if (modifier.empty() || stage::in_list_lower(modifier, " many much this that these those my your his her its our their the a an "))
        return false;
    const Text question = stage::head_word(opener) + " " + modifier;
    // The subject: after the modifier in the opener's slot, or the next slot.
    Text subject = stage::after_head(stage::after_head(opener));
    size_t verb_at = 1;
    // A noun in the opener's slot gives it the code of a noun.
    if (!subject.empty() && E.code_at(w[0]) != "01") return false;
    if (subject.empty()) {
        // "how old" "is" "a house": the subject after "be", last.
        const Text be = LCase(Trim(E.slot(w[1])));
        if (w.size() == 3 && in_list(be, Be_Forms)) {
            Text noun = Trim(E.slot(w[2]));
            for (const char* article : {"a ", "an "})
                if (begins_with(noun, article)) noun = Mid(noun, Len(article) + 1);
            if (noun.empty() || shared::contains(noun, " ") || capitalised(noun) || E.code_at(w[2]) != "01") return false;
            // The Finnish: "on" or "oli" and the subject in the nominative
            // singular, no partitive ("Kuinka paljon vett\xE4 on?").
            bool be_verb = false;
            Text finnish;
            for (long k = 3; k <= E.Source_Count; k += 2) {
                const Text t = E.token(k);
                if (stage::in_list_lower(t, " on oli ")) be_verb = true;
                else if (!Trim(t).empty() && t != "?") finnish = t;
            }
            if (!be_verb || finnish.empty() || capitalised(finnish) || !Countable_Singular_Noun(noun) ||
                ends_in_list(LCase(finnish), 1, " t ") || ends_in_list(LCase(finnish), 2, " ta t\xE4 "))
                return false;
            E.slot(w[2]) = "the " + noun;
            return true;
        }
        if (w.size() < 3) return false;
        subject = Trim(E.slot(w[1]));
        if (E.code_at(w[1]) != "01") return false;
        verb_at = 2;
    }
    if (subject.empty() || shared::contains(subject, " ") || in_list(LCase(subject), Subject_Pronouns)) return false;
    for (const char c : LCase(subject))
        if (c < 'a' || c > 'z') return false;
    const bool name = Is_Name(subject);
    const bool plural = !name && ends_with(subject, "s") && !ends_with(subject, "ss") && !ends_with(subject, "us");
    const Text written_subject = name ? subject : "the " + LCase(subject);
    Text rest;
    for (size_t i = verb_at; i < w.size(); ++i) rest += (rest.empty() ? "" : " ") + Trim(E.slot(w[i]));
    const Text verb_word = LCase(stage::head_word(rest));
    const Text tail = stage::after_head(rest);
    if (verb_word.empty() || in_list(verb_word, " do does did not ")) return false;
    Text text;
    if (in_list(verb_word, Inverting_Verbs)) {
        // A modal takes the plain verb ("can Tom swim").
        Text after = tail;
        if (in_list(verb_word, " can could must should will would may might ") && begins_with(after, "to "))
            after = Mid(after, 4);
        text = verb_word + " " + written_subject + (after.empty() ? "" : " " + after);
    } else {
        // A plain verb in the slot after the subject.
        if (E.code_at(w[verb_at]) != "03") return false;
        Text base = Base_Of_Past(E, verb_word);
        Text auxiliary = "did";
        if (base.empty()) {
            base = Base_Of_Present(verb_word);
            auxiliary = plural ? "do" : "does";
        }
        text = auxiliary + " " + written_subject + " " + base + (tail.empty() ? "" : " " + tail);
    }
    E.slot(w[0]) = question;
    if (verb_at == 1) {
        // The subject was in the opener: the words from w[1] on.
        E.slot(w[1]) = text;
        for (size_t i = 2; i < w.size(); ++i) {
            E.slot(w[i]) = "";
            E.slot(w[i] - 1) = "";
        }
    } else {
        Write_After_Opener(E, w, text);
    }
    return true;
}

// The English plural of a counted noun ("book": "books", "child":
// "children"); the noun itself when it is plural already.
Text Counted_Plural(const Text& noun) {
    static constexpr const char* Irregular[][2] = {
        {"man", "men"}, {"woman", "women"}, {"child", "children"}, {"person", "people"}, {"foot", "feet"}, {"tooth", "teeth"}};
    for (const auto& row : Irregular)
        if (noun == row[0]) return row[1];
    if (ends_with(noun, "s") || noun == "people" || noun == "children" || noun == "men" || noun == "women") return noun;
    const long n = Len(noun);
    if (n > 1 && ends_with(noun, "y") && !in_list(Mid(noun, n - 1, 1), " a e i o u ")) return Left(noun, n - 1) + "ies";
    for (const char* ending : {"sh", "ch", "x", "z"})
        if (ends_with(noun, ending)) return noun + "es";
    return noun + "s";
}

// "How many cakes you baked?": "how many", the counted noun in the plural,
// "do"/"does"/"did", the subject pronoun and the plain verb ("Kuinka monta
// kakkua sin\xE4 leivoit?": "How many cakes did you bake?").
bool How_Many_Subject(Engine& E, const std::vector<long>& w) {
    std::vector<Text> words;
    for (long k : w)
        for (const Text& word : Split(Trim(E.slot(k)), " "))
            if (!word.empty()) words.push_back(word);
    if (words.size() < 5 || LCase(words[0]) != "how" || LCase(words[1]) != "many") return false;
    const Text noun = LCase(words[2]);
    for (const char c : noun)
        if (c < 'a' || c > 'z') return false;
    const Text subject = LCase(words[3]);
    if (!in_list(subject, Subject_Pronouns)) return false;
    size_t verb_at = 4;
    if (LCase(words[verb_at]) == subject && words.size() > 5) ++verb_at;
    const Text verb = LCase(words[verb_at]);
    if (in_list(verb, Inverting_Verbs) || in_list(verb, " do does did not ")) return false;
    Text base = Base_Of_Past(E, verb);
    Text auxiliary = "did";
    if (base.empty()) {
        base = Base_Of_Present(verb);
        auxiliary = in_list(subject, Third_Person) ? "does" : "do";
    }
    Text text = "How many " + Counted_Plural(noun) + " " + auxiliary + " " + (subject == "i" ? Text("I") : subject) + " " + base;
    for (size_t i = verb_at + 1; i < words.size(); ++i) text += " " + words[i];
    E.slot(w[0]) = text;
    for (size_t i = 1; i < w.size(); ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
    return true;
}

// "Onko veljesi kotona?": a -ko question of "be" whose subject has a possessive
// suffix that its reading dropped ("is a brother at home") takes the
// suffix's pronoun ("Is your brother at home?").
void Owned_Subject_Of_Question(Engine& E, const std::vector<long>& w) {
    if (w.size() < 2 || w[1] != 3 || !ends_in_list(LCase(E.token(1)), 2, " ko k\xF6 ") || E.token(2) != " ") return;
    if (E.code_at(3) != "01" || !in_list(LCase(Trim(E.slot(w[0]))), Be_Forms)) return;
    Text noun = Trim(E.slot(3));
    for (const char* article : {"a ", "an ", "the "})
        if (begins_with(noun, article)) noun = Mid(noun, Len(article) + 1);
    if (noun.empty() || shared::contains(noun, " ")) return;
    for (const char c : noun)
        if (c < 'a' || c > 'z') return;
    const Text pronoun = Subject_Suffix_Pronoun(E, LCase(E.token(3)));
    if (!pronoun.empty()) E.slot(3) = pronoun + " " + noun;
}

}  // namespace

// A question word, a subject and a negated modal or "do not" ("Why i
// cannot to go", "Why he cannot come", "Why this does not  work"): the
// contracted auxiliary before the subject, the plain verb after it ("Miksi
// en voi menn\xE4?": "Why can't I go?", "Miksi t\xE4m\xE4 ei toimi?": "Why
// doesn't this work?").
bool Negated_Auxiliary_After_Question_Word(Engine& E, std::vector<long> w) {
    static constexpr const char* Contracted[][2] = {
        {"cannot", "can't"},       {"can not", "can't"},        {"could not", "couldn't"}, {"would not", "wouldn't"},
        {"will not", "won't"},     {"should not", "shouldn't"}, {"must not", "mustn't"},   {"does not", "doesn't"},
        {"do not", "don't"},       {"did not", "didn't"}};
    if (w.size() < 3 || !stage::in_list_lower(Trim_View(E.slot(w[0])), " why where when how what who ")) return false;
    const auto single = [](const Text& x) {
        Text out;
        for (const char c : Trim(x))
            if (c != ' ' || out.empty() || out.back() != ' ') out += c;
        return out;
    };
    // A pronoun, a name, or a determiner and a noun ("this door").
    const auto subject_word = [](const Text& x) {
        if (in_list(LCase(x), Subject_Pronouns) || stage::in_list_lower(x, " this that ") || Is_Name(x)) return true;
        const std::vector<Text> two = Split(x, " ");
        if (two.size() != 2 || !stage::in_list_lower(two[0], " this that the my your his her our their ") || two[1].empty())
            return false;
        for (const char c : two[1])
            if (c < 'a' || c > 'z') return false;
        return true;
    };
    Text subject, negation, verb;
    size_t verb_at = 0;
    Text second = single(E.slot(w[1]));
    // A determiner and its noun in two slots ("this" "door"): one subject.
    long noun_slot = 0;
    if (w.size() >= 4 && stage::in_list_lower(second, " this that the my your his her our their ") && E.code_at(w[2]) == "01" &&
        !shared::contains(Trim(E.slot(w[2])), " ")) {
        noun_slot = w[2];
        second += " " + Trim(E.slot(w[2]));
        w.erase(w.begin() + 2);
    }
    for (const auto& c : Contracted) {
        const Text n(c[0]);
        // "i cannot" in one slot, the verb in the next.
        if (ends_with(LCase(second), " " + n) && subject_word(Left(second, Len(second) - Len(n) - 1))) {
            subject = Left(second, Len(second) - Len(n) - 1);
            negation = c[1];
            verb_at = 2;
            break;
        }
        // The subject in its slot, then "cannot" or "does not work".
        if (subject_word(second) && w.size() >= 3) {
            const Text third = single(E.slot(w[2]));
            if (LCase(third) == n && w.size() >= 4) {
                subject = second;
                negation = c[1];
                verb_at = 3;
                break;
            }
            if (in_list(Left(n, 3), " do doe did ") && begins_with(LCase(third), n + " ")) {
                subject = second;
                negation = c[1];
                verb = Mid(third, Len(n) + 2);
                verb_at = 2;
                break;
            }
        }
    }
    if (subject.empty()) return false;
    // The subject written again ("you do not" "you").
    if (verb.empty() && verb_at + 1 < w.size() && LCase(Trim(E.slot(w[verb_at]))) == LCase(subject)) ++verb_at;
    if (verb.empty()) {
        if (verb_at >= w.size() || !in_list(E.code_at(w[verb_at]), " 03 88 ")) return false;
        verb = single(E.slot(w[verb_at]));
        if (begins_with(verb, "to ")) verb = Mid(verb, 4);
    }
    if (verb.empty() || LCase(stage::head_word(verb)) != stage::head_word(verb) ||
        in_list(stage::head_word(verb), " is are am was were "))
        return false;
    if (noun_slot > 0) {
        E.slot(noun_slot) = "";
        E.slot(noun_slot - 1) = "";
    }
    const Text who = LCase(subject) == "i" ? Text("I") : subject;
    E.slot(w[1]) = negation + " " + who;
    E.slot(w[2]) = verb;
    for (size_t i = 3; i <= verb_at; ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
    return true;
}

// "Miten/Kuinka" + subject + "voi" asks how one is ("Miten is\xE4si voi?":
// "How is your father?"), "Mist\xE4" + subject + "kertoo" what a thing is
// about ("Mist\xE4 kirja kertoo?": "What is the book about?"): three Finnish
// words, the subject between.
bool How_Is_Or_What_About(Engine& E, const std::vector<long>& w) {
    // The opener, a subject of one word or a demonstrative and a noun, the
    // verb, the question mark.
    const long n = E.Source_Count;
    if ((n != 6 && n != 8) || w.size() < 2) return false;
    for (long j = 2; j < n; j += 2)
        if (E.token(j) != " ") return false;
    if (n == 8 && !stage::in_list_lower(E.token(3), " t\xE4m\xE4 tuo se ")) return false;
    const Text opener = LCase(E.token(1));
    const Text verb = LCase(E.token(n - 1));
    const bool how = in_list(opener, " miten kuinka ") && in_list(verb, " voi voivat ");
    const bool about = opener == "mist\xE4" && in_list(verb, " kertoo kertovat ");
    if (!how && !about) return false;
    // The subject's English: the slots between, or what follows "where from"
    // in the first.
    Text subject;
    const Text first = Trim(E.slot(w[0]));
    const Text lead = how ? Text("how") : Text("where from");
    if (!begins_with(LCase(first), lead)) return false;
    const Text rest = Trim(Mid(first, Len(lead) + 1));
    if (!rest.empty() && !in_list(rest, " does do ")) subject = rest;
    for (size_t i = 1; i + 1 < w.size(); ++i) subject += (subject.empty() ? "" : " ") + Trim(E.slot(w[i]));
    if (subject.empty() || !in_list(E.code_at(w.back()), " 03 88 ")) return false;
    for (const char c : subject)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ')) return false;
    const Text pronoun = LCase(subject);
    Text noun, be;
    if (in_list(pronoun, Subject_Pronouns)) {
        // "How is he?", "How are they?", "What is it about?".
        noun = pronoun == "i" ? Text("I") : pronoun;
        be = pronoun == "i" ? "am" : in_list(pronoun, " he she it ") ? "is" : "are";
    } else {
        std::vector<Text> words = Split(subject, " ");
        // No "the" before a name; "the" before a common noun alone.
        if (words.size() == 2 && words[0] == "the" && capitalised(words[1])) words.erase(words.begin());
        // ("veljesi": "your brother".)
        const Text owner = n == 6 ? Subject_Suffix_Pronoun(E, LCase(E.token(3))) : Text();
        if (words.size() == 1 && !capitalised(words[0])) words.insert(words.begin(), owner.empty() ? Text("the") : owner);
        else if (words.size() == 2 && words[0] == "the" && !owner.empty()) words[0] = owner;
        for (const Text& x : words) noun += (noun.empty() ? "" : " ") + x;
        be = ends_in_list(verb, 3, " vat ") || stage::in_list_lower(words.back(), " children people men women ") ? "are" : "is";
    }
    E.slot(w[0]) = how ? "How " + be + " " + noun : "What " + be + " " + noun + " about";
    for (size_t i = 1; i < w.size(); ++i) {
        E.slot(w[i]) = "";
        E.slot(w[i] - 1) = "";
    }
    return true;
}

// A question word, a demonstrative with its noun and a plain verb ("Mit\xE4
// t\xE4m\xE4 sana tarkoittaa?": what does this word mean?; "Miksi nuo lapset
// nauroivat?": why did those children laugh?): "do", "does" or "did" after
// the question word, the plain verb after the subject.
bool Demonstrative_Noun_Subject(Engine& E, const std::vector<long>& w) {
    if (w.size() < 4) return false;
    const Text opener = LCase(Trim(E.slot(w[0])));
    if (!in_list(opener, Question_Words) || in_list(opener, " who whose which ")) return false;
    const Text demonstrative = LCase(Trim(E.slot(w[1])));
    if (!in_list(demonstrative, " this that these those ")) return false;
    const Text noun = Trim(E.slot(w[2]));
    const Text verb = Trim(E.slot(w[3]));
    if (E.code_at(w[2]) != "01" || E.code_at(w[3]) != "03") return false;
    if (noun.empty() || shared::contains(noun, " ") || verb.empty() || verb != LCase(verb)) return false;
    const bool plural = in_list(demonstrative, " these those ");
    // The progressive of the look-up ("is barking"): its "be" before the
    // subject.
    const Text be = stage::head_word(verb);
    const Text ing = stage::after_head(verb);
    if (in_list(be, plural ? " are were " : " is was ") && ends_with(ing, "ing") && !shared::contains(ing, " ")) {
        E.slot(w[0]) = Trim(E.slot(w[0])) + " " + be;
        E.slot(w[3]) = ing;
        return true;
    }
    if (shared::contains(verb, " ") || in_list(verb, Inverting_Verbs) || in_list(verb, " do does did not ")) return false;
    Text base = Base_Of_Past(E, verb);
    // (A past the same as its plain verb, "cost": past only when the
    // Finnish verb is, "maksoi", "maksoivat".)
    const Text finnish = LCase(E.token(w[3]));
    if (base == verb && !ends_with(finnish, "i") && !ends_in_list(finnish, 4, " ivat iv\xE4t ")) base.clear();
    Text auxiliary = "did";
    if (base.empty()) {
        base = Base_Of_Present(verb);
        auxiliary = plural ? "do" : "does";
        if (plural && base != verb) return false;
    }
    if (base == "make" && opener == "what" && in_list(LCase(E.token(w[3])), Forms_Of_Tehda)) base = "do";
    E.slot(w[0]) = Trim(E.slot(w[0])) + " " + auxiliary;
    E.slot(w[3]) = base;
    return true;
}

// "Mit\xE4 v\xE4ri\xE4 haluat?": a question word with its noun before the subject
// and a verb that is not "be" takes "do" as a question word alone does
// ("What colour do you want?", "Mit\xE4 kirjaa luit?": "What book did you
// read?"). The noun joins the question word's slot for the order rule; where
// that rule changes nothing the slots stay as they were.
bool Finnish_Past(const Text& verb) {
    Text stem = verb;
    for (const char* ending : {"mme", "tte", "vat", "v\xE4t", "n", "t"})
        if (ends_with(stem, ending) && Len(stem) > Len(Text(ending)) + 1) {
            stem = Left(stem, Len(stem) - Len(Text(ending)));
            break;
        }
    return ends_with(stem, "i");
}

bool Question_Word_Noun_Order(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3 || w[0] != 1 || w[1] != 3 || E.slot(2) != " ") return false;
    if (!stage::in_list_lower(E.token(1), " mit\xE4 mik\xE4 mink\xE4 millaista millaisen kumpaa kumman ")) return false;
    const Text opener = Trim(E.slot(w[0]));
    if (!stage::in_list_lower(opener, " what which ")) return false;
    const Text noun = Trim(E.slot(w[1]));
    if (E.code_at(w[1]) != "01" || noun.empty() || capitalised(E.token(w[1]))) return false;
    for (const char c : noun)
        if (c < 'a' || c > 'z') return false;
    if (in_list(noun, Subject_Pronouns)) return false;
    const Text kept_noun = E.slot(w[1]);
    const Text kept_blank = E.slot(w[1] - 1);
    E.slot(w[0]) = opener + " " + noun;
    E.slot(w[1]) = "";
    E.slot(w[1] - 1) = "";
    std::vector<long> joined(w);
    joined.erase(joined.begin() + 1);
    const Text finnish_verb = LCase(E.token(w.back()));
    if (Auxiliary_After_Question_Word(E, joined)) {
        // A past that is its own base ("read", "put") of a Finnish present
        // ("luet", "lukee": no "i" before the person's ending) is the present.
        Text& made = E.slot(w[2]);
        const std::vector<Text> words = Split(made, " ");
        if (words.size() == 3 && words[0] == "did" && Base_Of_Past(E, words[2]) == words[2] && !Finnish_Past(finnish_verb))
            made = (Singular_Subject(words[1]) ? "does " : "do ") + words[1] + " " + words[2];
        return true;
    }
    E.slot(w[0]) = opener;
    E.slot(w[1]) = kept_noun;
    E.slot(w[1] - 1) = kept_blank;
    return false;
}

// "Mit\xE4 ruokaa Tom sy\xF6?": the question word took "does" and its noun
// joined the subject after it ("what does" | "food Tom" | "eat"); the noun
// goes with the question word, before "does": "What food does Tom eat?", and
// a noun subject takes "the" ("Mit\xE4 kielt\xE4 opettaja puhuu?": "What
// language does the teacher speak?", "What language do the children
// speak?").
bool Question_Word_Noun_Before_Do(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3 || w[0] != 1 || w[1] != 3 || E.Source_Count < 7) return false;
    const std::vector<Text> opener = shared::Words_Of(Trim(E.slot(1)));
    if (opener.size() != 2 || !stage::in_list_lower(opener[0], " what which ") || !in_list(opener[1], " do does did "))
        return false;
    // (The question word and its noun in the partitive or the accusative,
    // not a place: "Mit\xE4 markkinoilta": what from the markets.)
    const Text noun = LCase(E.token(3));
    if (!stage::in_list_lower(E.token(1), " mit\xE4 mink\xE4 kumpaa ") || capitalised(E.token(3)) ||
        ends_in_list(noun, 3, " sta st\xE4 lla ll\xE4 ssa ss\xE4 lle "))
        return false;
    const std::vector<Text> pair = shared::Words_Of(Trim(E.slot(3)));
    if (pair.size() != 2 || in_list(LCase(pair[1]), Subject_Pronouns) ||
        in_list(pair[0], " the a an from to in on at of with by for about "))
        return false;
    for (const char c : pair[0])
        if (c < 'a' || c > 'z') return false;
    const bool name = capitalised(pair[1]) && capitalised(E.token(5));
    if (!name) {
        for (const char c : pair[1])
            if (c < 'a' || c > 'z') return false;
    }
    E.slot(1) = opener[0] + " " + pair[0] + " " + opener[1];
    E.slot(3) = name ? pair[1] : "the " + pair[1];
    return true;
}

// The objects in the partitive or the accusative that may follow "kuka" as
// the subject, with their English.
constexpr const char* Object_Pronouns_After_Who[][2] = {
    {"minua", "me"},   {"minut", "me"},   {"sinua", "you"},  {"sinut", "you"},  {"h\xE4nt\xE4", "him"},
    {"h\xE4net", "him"}, {"meit\xE4", "us"},  {"meid\xE4t", "us"},  {"teit\xE4", "you"},  {"teid\xE4t", "you"},
    {"heit\xE4", "them"}, {"heid\xE4t", "them"}, {"t\xE4m\xE4n", "this"}, {"t\xE4t\xE4", "this"},  {"sen", "it"},
    {"sit\xE4", "it"},   {"tuon", "that"},  {"tuota", "that"},
};

// "kuka" or "ketk\xE4", the subject, before an object pronoun and the verb:
// English puts the verb after "who" and the object after it, with no "do"
// ("Kuka sinua auttoi?": Who helped you?, was "Who did you help?"; "Kuka
// sen teki?": Who did it?). The look-up's verb stays, "made" of a form
// of "tehd\xE4" with a demonstrative alone being "did".
bool Who_Before_Object_Pronoun(Engine& E, const std::vector<long>& w) {
    if (w.size() != 3 || !stage::in_list_lower(E.token(w[0]), " kuka ketk\xE4 ") || LCase(Trim(E.slot(w[0]))) != "who") return false;
    if (E.code_at(w[2]) != "03") return false;
    const Text object_token = LCase(E.token(w[1]));
    Text object;
    for (const auto& row : Object_Pronouns_After_Who)
        if (object_token == row[0]) object = row[1];
    if (object.empty()) return false;
    Text verb = Trim(E.slot(w[2]));
    // (A plain verb, or the progressive "is helping".)
    const bool progressive = begins_with(verb, "is ") && ends_with(verb, "ing") && !shared::contains(Mid(verb, 4), " ");
    if (verb.empty() || (shared::contains(verb, " ") && !progressive) || verb != LCase(verb)) return false;
    if (in_list(verb, Inverting_Verbs) || in_list(verb, " do does did ")) return false;
    if (in_list(object, " this that it ") && in_list(LCase(E.token(w[2])), Forms_Of_Tehda)) {
        if (verb == "made") verb = "did";
        if (verb == "makes") verb = "does";
    }
    E.slot(w[0]) = Upper_First(Trim(E.slot(w[0])));
    E.slot(w[1]) = verb;
    E.slot(w[2]) = object;
    return true;
}

// A question word, a determiner and a noun, and "is" or "was" (alone or
// before a participle or an -ing form): "be" goes before the subject ("Miksi
// t\xE4m\xE4 ovi on kiinni?": Why is this door closed?, was "Why this door is
// closed?"; "Miksi tuo koira haukkuu?": Why is that dog barking?).
constexpr Literal_Words Subject_Determiners = " this that these those the my your his her our their ";

bool Be_Before_Noun_Subject(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3) return false;
    const Text question = LCase(Trim(E.slot(w[0])));
    if (!in_list(question, " how why where when ")) return false;
    // The subject with its determiner in one slot, "be" alone in the next
    // ("Miksi taivas on sininen?": "why" "the sky" "is" "blue": "Why is the
    // sky blue?").
    if (E.code_at(w[1]) == "01" && in_list(LCase(Trim(E.slot(w[2]))), Be_Forms)) {
        const Text subject = Trim(E.slot(w[1]));
        const Text determiner = LCase(stage::head_word(subject));
        const Text noun = stage::after_head(subject);
        if (!in_list(determiner, Subject_Determiners) || noun.empty() || noun != LCase(noun) ||
            shared::contains(noun, ",") || Trim(E.slot(w[1] + 1)) != "")
            return false;
        Text text = LCase(Trim(E.slot(w[2]))) + " " + LCase(determiner) + " " + noun;
        for (size_t i = 3; i < w.size(); ++i) text += " " + Trim(E.slot(w[i]));
        Write_After_Opener(E, w, text);
        return true;
    }
    if (w.size() < 4) return false;
    if (!in_list(LCase(Trim(E.slot(w[1]))), Subject_Determiners) || E.code_at(w[2]) != "01") return false;
    const Text noun = Trim(E.slot(w[2]));
    if (noun.empty() || shared::contains(noun, " ") || noun != LCase(noun)) return false;
    const Text verb = Trim(E.slot(w[3]));
    const Text be = LCase(stage::head_word(verb));
    if (!in_list(be, Be_Forms)) return false;
    Text text = be + " " + LCase(Trim(E.slot(w[1]))) + " " + noun;
    const Text after_be = stage::after_head(verb);
    if (!after_be.empty()) text += " " + after_be;
    for (size_t i = 4; i < w.size(); ++i) text += " " + Trim(E.slot(w[i]));
    Write_After_Opener(E, w, text);
    return true;
}

// A question word, its subject and verb with an adverb of frequency or
// degree between them ("Mit\xE4 oikeasti teet?": "what" "really" "you
// make"; "Mit\xE4 h\xE4n yleens\xE4 sy\xF6?": "what" "he" "usually" "to eat"):
// "do", "does" or "did", the subject, the adverb and the plain verb ("What
// do you really do?", "What does he usually eat?"); a verb phrase of "be"
// puts "be" before the subject ("Miksi aina my\xF6h\xE4styt?": Why are you
// always late?).
constexpr Literal_Words Adverbs_Before_Verb =
    " really usually always often ever never sometimes actually normally generally still already just ";
bool Adverb_In_Question(Engine& E, const std::vector<long>& w) {
    if (w.size() < 3) return false;
    const Text opener = LCase(Trim(E.slot(w[0])));
    if (!in_list(opener, " what where when why how ")) return false;
    size_t at = 1;
    Text subject;
    if (in_list(LCase(Trim(E.slot(w[1]))), Subject_Pronouns)) {
        subject = Trim(E.slot(w[1]));
        at = 2;
    }
    if (at + 1 >= w.size()) return false;
    const Text adverb = LCase(Trim(E.slot(w[at])));
    if (!in_list(adverb, Adverbs_Before_Verb)) return false;
    const long verb_at = w[at + 1];
    if (!in_list(E.code_at(verb_at), " 03 88 ")) return false;
    Text verb = Trim(E.slot(verb_at));
    const Text first = LCase(stage::head_word(verb));
    if (in_list(first, Subject_Pronouns) && (subject.empty() || first == LCase(subject))) {
        if (subject.empty()) subject = stage::head_word(verb);
        verb = stage::after_head(verb);
    } else if (first == "to" && !subject.empty()) {
        verb = stage::after_head(verb);
    } else if (subject.empty() || E.code_at(verb_at) != "03") {
        return false;
    }
    if (subject.empty() || verb.empty()) return false;
    Text verb_word = stage::head_word(verb);
    Text tail = stage::after_head(verb);
    if (verb_word != LCase(verb_word) || in_list(verb_word, Inverting_Verbs) || in_list(verb_word, " do does did not to "))
        return false;
    const bool past = Finnish_Past(LCase(E.token(verb_at)));
    Text base = past ? Base_Of_Past(E, verb_word) : Base_Of_Present(verb_word);
    if (base.empty()) return false;
    if (base == "make" && opener == "what" && in_list(LCase(E.token(verb_at)), Forms_Of_Tehda)) base = "do";
    const Text written_subject = LCase(subject) == "i" ? Text("I") : LCase(subject);
    const bool singular = in_list(LCase(subject), Third_Person);
    Text text;
    if (base == "be" && !tail.empty()) {
        const Text be = past ? (singular || LCase(subject) == "i" ? "was" : "were")
                             : LCase(subject) == "i" ? "am" : singular ? "is" : "are";
        text = be + " " + written_subject + " " + adverb + " " + tail;
    } else {
        const Text auxiliary = past ? "did" : singular ? "does" : "do";
        text = auxiliary + " " + written_subject + " " + adverb + " " + base + (tail.empty() ? "" : " " + tail);
    }
    for (size_t i = at + 2; i < w.size(); ++i) text += " " + Trim(E.slot(w[i]));
    Write_After_Opener(E, w, text);
    return true;
}

bool Question_Order(Engine& E, long closing) {
    std::vector<long> w;
    if (!Word_Slots(E, closing, w)) return false;
    if (Who_Before_Object_Pronoun(E, w)) return true;
    if (Be_Before_Noun_Subject(E, w)) return true;
    if (How_Is_Or_What_About(E, w)) return true;
    if (Question_Word_Noun_Before_Do(E, w)) return true;
    if (Adverb_In_Question(E, w)) return true;
    Question_Repairs(E, w);
    if (Negated_Auxiliary_After_Question_Word(E, w)) return true;
    Owned_Subject_Of_Question(E, w);
    if (Negative_Be_Or_Modal_Question(E, w)) return true;
    if (Negative_Yes_No_Question(E, w)) return true;
    if (Adessive_Have_Question(E, w)) return true;
    if (Demonstrative_Subject_After_Do(E, w)) return true;
    if (Held_Verb_After_Subject(E, w)) return true;
    if (Subject_After_Do_Verb(E, w)) return true;
    if (Noun_Subject_After_Do(E, w)) return true;
    if (How_Many_Subject(E, w)) return true;
    if (How_Noun_Subject(E, w)) return true;
    if (Predicate_Noun_Article(E, w)) return true;
    if (Perfect_Of_Be(E, w)) return true;
    if (Whose_Noun_Is(E, w)) return true;
    if (Demonstrative_After_Be(E, w)) return true;
    if (Demonstrative_Noun_Subject(E, w)) return true;
    if (Question_Word_Noun_Order(E, w)) return true;
    return Auxiliary_After_Question_Word(E, w);
}

// Verbs of knowing, asking and telling that an indirect question follows.
constexpr Literal_Words Verbs_Before_Indirect_Question =
    " know knows knew known ask asks asked wonder wonders wondered tell tells told remember remembers remembered "
    "understand understands understood forget forgets forgot see sees saw decide decided ";
// And the words before a -kO question alone ("En ole varma, onko": I am not
// sure if).
constexpr Literal_Words Words_Before_Yes_No_Question = " sure wonder wonders wondered check checked ";

// The subject pronoun of an object one that a modal question's look-up may
// give ("osaako h\xE4n": can him); "" for another word.
Text Indirect_Subject_Of(const Text& word) {
    constexpr const char* Objects[][2] = {{"him", "he"}, {"her", "she"}, {"them", "they"}, {"us", "we"}, {"me", "I"}};
    for (const auto& row : Objects)
        if (LCase(word) == row[0]) return row[1];
    if (in_list(LCase(word), Subject_Pronouns)) return LCase(word) == "i" ? Text("I") : LCase(word);
    return Is_Name(word) ? word : Text();
}

// The clause of a -kO question after a verb of knowing or asking, in the
// order of a statement after "if" ("En tied\xE4, onko h\xE4n kotona": I do not
// know if he is at home; "Kysy h\xE4nelt\xE4, haluaako h\xE4n kahvia": ask him
// if he wants coffee). The question's verb opens slot k + 1 ("is", "was I",
// "does want", "does"), its subject a pronoun or a name in that slot or in
// slot k + 3 (which the clause then takes in). True when made.
bool Indirect_Yes_No_Clause(Engine& E, long k, long closing) {
    const bool takes_next = k + 3 < closing && E.slot(k + 2) == " ";
    std::vector<Text> w = Split(Trim(E.slot(k + 1)), " ");
    if (takes_next)
        for (const Text& x : Split(Trim(E.slot(k + 3)), " ")) w.push_back(x);
    if (w.size() < 2) return false;
    const Text auxiliary = LCase(w[0]);
    Text subject;
    size_t rest_from = 0;
    Text verb;
    if (in_list(auxiliary, Inverting_Verbs)) {
        subject = Indirect_Subject_Of(w[1]);
        if (subject.empty()) return false;
        verb = auxiliary;
        rest_from = 2;
    } else if (in_list(auxiliary, " do does did ")) {
        if (w.size() < 3) return false;
        Text main;
        subject = in_list(LCase(w[1]), Subject_Pronouns) || Is_Name(w[1]) ? Indirect_Subject_Of(w[1]) : Text();
        if (!subject.empty()) {
            main = w[2];
        } else {
            subject = in_list(LCase(w[2]), Subject_Pronouns) || Is_Name(w[2]) ? Indirect_Subject_Of(w[2]) : Text();
            main = w[1];
        }
        if (subject.empty() || main != LCase(main) || in_list(main, Inverting_Verbs) || in_list(main, " do does did not ")) return false;
        verb = auxiliary == "did" ? English_Past_Of(E, main) : Singular_Subject(subject) ? English_Third_Person_Of(main) : main;
        if (verb.empty()) return false;
        rest_from = 3;
    } else {
        return false;
    }
    // ("do we hold he": a second subject, the look-up's reading astray.)
    if (rest_from < w.size() && in_list(LCase(w[rest_from]), Subject_Pronouns)) return false;
    Text clause = "if " + subject + " " + verb;
    for (size_t i = rest_from; i < w.size(); ++i) clause += " " + w[i];
    E.slot(k) = " ";
    E.slot(k + 1) = clause;
    if (takes_next) {
        E.slot(k + 2) = "";
        E.slot(k + 3) = "";
    }
    return true;
}

void Indirect_Question_Comma(Engine& E, long closing) {
    for (long k = 2; k + 1 < closing; k += 2) {
        if (E.slot(k) != ", ") continue;
        Text before = Trim(E.slot(k - 1));
        long blank = InStrRev(before, " ");
        Text last = LCase(blank > 0 ? Mid(before, blank + 1) : before);
        // Rule 1: a -kO question after the verb and its object pronoun
        // ("Kysy h\xE4nelt\xE4, onko": ask him if).
        const std::string_view opening = E.token(k + 1);
        const bool yes_no = opening.size() > 3 && ends_in_list(LCase(Text(opening)), 2, " ko k\xF6 ") &&
                            !capitalised(Text(opening));
        if (yes_no) {
            bool after_verb = in_list(last, Verbs_Before_Indirect_Question) || in_list(last, Words_Before_Yes_No_Question);
            if (!after_verb && k > 3 && (in_list(last, " me you him her us them ") || Is_Name(last) || Is_Name(before)) &&
                E.slot(k - 2) == " ") {
                const Text verb_slot = LCase(Trim(E.slot(k - 3)));
                const long b = InStrRev(verb_slot, " ");
                after_verb = in_list(b > 0 ? Mid(verb_slot, b + 1) : verb_slot, Verbs_Before_Indirect_Question);
            }
            if (after_verb && Indirect_Yes_No_Clause(E, k, closing)) continue;
        }
        // "do you know does": the auxiliary that the question took.
        bool auxiliary = false;
        if (blank > 0 && in_list(last, " do does did ")) {
            const Text kept = Left(before, blank - 1);
            const long b = InStrRev(kept, " ");
            last = LCase(b > 0 ? Mid(kept, b + 1) : kept);
            auxiliary = true;
            before = kept;
        }
        if (!in_list(last, Verbs_Before_Indirect_Question)) continue;
        const Text next = LCase(stage::head_word(Trim(E.slot(k + 1))));
        if (!in_list(next, Question_Words) && next != "whether") continue;
        if (auxiliary) E.slot(k - 1) = before;
        E.slot(k) = " ";
    }
}

// (Declared in shared_procedures.h.)
Text Base_Verb_Of_English_Participle(Engine& E, const Text& participle) { return Base_Of_Participle(E, participle); }

}  // namespace kv
