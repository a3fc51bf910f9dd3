// Finnish clause constructions whose English is built otherwise (see the
// header). Each rule reads the sentence's finished slots and its source
// tokens, and first tests the key word it needs.
#include "finnish_english/shared/clause_constructions.h"

#include "english_finnish/sentence_pass/sentence_pass.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace clause_kinds {

// The English of the slots first .. last joined, blanks trimmed.
Text Slots_Joined(Engine& E, long first, long last) {
    Text out;
    for (long k = first; k <= last; ++k) out += E.slot(k);
    return Trim(out);
}

// Every slot from first to last one word or a blank: the source's tokens
// and the slots stand at the same places.
bool Tokens_Aligned(Engine& E, long closing) { return E.Source_Count == closing; }

// The token's first letter, lowered (0 for an empty token): the rules test
// it before they lower the word.
unsigned char First_Letter(const Text& token) {
    return token.empty() ? 0 : Lower_Byte(static_cast<unsigned char>(token[0]));
}

// The sentence's slots become `text` in slot 1 and its closing mark.
void Rebuild_Sentence(Engine& E, const Text& text, long closing) {
    E.slot(1) = text;
    for (long k = 2; k < closing; ++k) E.slot(k).clear();
}

// The partitive persons that a number counts, with the English after "of".
constexpr const char* Counted_Pronouns[][2] = {
    {"meit\xE4", "us"}, {"teit\xE4", "you"}, {"heit\xE4", "them"},
};

// The frames of verbs that take their topic in the elative: the stem the
// Finnish form begins with, the question word "mist\xE4" becomes, the
// preposition the English verb takes at the clause's end ("" none) and the
// English verb the look-up's verb becomes ("" it stays).
struct Elative_Frame {
    const char* stem;
    const char* question;
    const char* preposition;
    const char* verbs[4][2];
};
constexpr Elative_Frame Elative_Frames[] = {
    {"puhu", "what", "about", {}},
    {"keskustel", "what", "about", {}},
    {"riitel", "what", "about", {}},
    {"riidel", "what", "about", {}},
    {"v\xE4ittel", "what", "about", {}},
    {"haaveil", "what", "about", {}},
    {"unelmoi", "what", "about", {}},
    {"valit", "what", "about", {}},
    {"naura", "what", "at", {}},
    {"naur", "what", "at", {}},
    {"pid", "what", "", {{"hold", "like"}, {"holds", "likes"}, {"held", "liked"}, {"holding", "liking"}}},
    {"pit\xE4", "what", "", {{"hold", "like"}, {"holds", "likes"}, {"held", "liked"}, {"holding", "liking"}}},
    {"tied", "how", "", {}},
    {"tiet", "how", "", {}},
    {"tiesi", "how", "", {}},
};

// The indefinite pronouns that may be what "t\xE4ytyy olla" says is there.
constexpr Literal_Words Indefinite_Subjects =
    " jokin jotain jotakin joku jonkin jonkinlainen jonkinlaista joitakin joitain muutama ";

// The persons of "k\xE4yd\xE4" as the look-up's "go" gives them.
constexpr Literal_Words Going_Forms = " go goes went ";

// Tenses of "made": the look-up's "put" of "laittaa" or "panna" by its slot.
constexpr const char* Made_Forms[][2] = {
    {"put", "made"}, {"puts", "makes"}, {"putting", "making"},
};

// The forms of "give" that the look-up gives "antaa", with the form of
// "let" each is before a person and an infinitive; a progressive is the
// simple form ("is giving": lets).
constexpr const char* Let_Forms[][2] = {
    {"give", "let"}, {"gives", "lets"}, {"gave", "let"}, {"given", "let"}, {"giving", "letting"},
};

// The first and second persons of "antaa" in the present and the past,
// with their English subject.
constexpr const char* Let_Subjects[][2] = {
    {"annan", "I"}, {"annat", "you"}, {"annamme", "we"}, {"annatte", "you"},
    {"annoin", "I"}, {"annoit", "you"}, {"annoimme", "we"}, {"annoitte", "you"},
};

// The present persons of "alkaa" that the look-up reads as forms of "ala",
// with their English subject.
constexpr const char* Begin_Subjects[][2] = {
    {"alan", "i"}, {"alat", "you"}, {"alamme", "we"}, {"alatte", "you"},
};

// The genitive pronouns as the look-up gives them, with the object form
// that "let" takes ("antoi minun": let me).
constexpr const char* Let_Persons[][2] = {
    {"my", "me"}, {"your", "you"}, {"his", "him"}, {"her", "her"}, {"our", "us"}, {"their", "them"},
    {"its", "it"}, {"anyone's", "anyone"}, {"no one's", "no one"}, {"everyone's", "everyone"},
};

// A genitive pronoun's subject ("my": I) for "X:n mielest\xE4" or "X:n on
// parempi".
constexpr const char* Genitive_Subjects[][2] = {
    {"my", "I"}, {"your", "you"}, {"his", "he"}, {"her", "she"}, {"our", "we"}, {"their", "they"},
};

// The quantifiers in the genitive whose opinion "mielest\xE4" gives, by the
// Finnish form, with the English subject and whether it is plural.
struct Opinion_Holder {
    const char* finnish;
    const char* english;
    bool plural;
};
constexpr Opinion_Holder Opinion_Holders[] = {
    {"joidenkin", "some people", true}, {"monien", "many people", true}, {"useimpien", "most people", true},
    {"kaikkien", "everyone", false},    {"jokaisen", "everyone", false}, {"muiden", "the others", true},
};

// The words that begin a noun phrase that takes no "the" of its own.
constexpr Literal_Words Opinion_Determiners = " a an the this that these those some any every each no ";

// The endings of the verbal noun in -minen as an object (nominative,
// genitive, partitive), each of five letters.
constexpr const char* Verbal_Noun_Endings = " minen misen mist\xE4 mista ";

// The verbal noun's object pronouns in the genitive, with their English
// (the demonstrative rules may have made "sen" "the" before the noun).
constexpr const char* Genitive_Object_Pronouns[][2] = {
    {"sen", "it"}, {"t\xE4m\xE4n", "this"}, {"tuon", "that"}, {"niiden", "them"},
};

// A verbal noun in -minen as the source gives it after slot k: its ending.
bool Verbal_Noun_After(Engine& E, long k) {
    if (k + 2 > E.Source_Count) return false;
    // (Each ending has an "m" five letters from the end.)
    const Text& next = E.token(k + 2);
    if (next.size() < 7 || Lower_Byte(static_cast<unsigned char>(next[next.size() - 5])) != 'm') return false;
    return ends_in_list(LCase(next), 5, Verbal_Noun_Endings);
}

// The elative persons of "tuntua" as the look-up gives them ("sinusta": to
// you), with the subject of "feel".
constexpr const char* Feeling_Persons[][2] = {
    {"to me", "I"}, {"to you", "you"}, {"to him", "he"}, {"to her", "she"}, {"to us", "we"}, {"to them", "they"},
};

}  // namespace clause_kinds

// Rule 1. A personal pronoun in the partitive, "on" or "oli" and a number
// count the persons ("Meit\xE4 on seitsem\xE4n": there are seven of us, "Heit\xE4
// oli kolme": there were three of them), not "them is".
bool Counted_Persons(Engine& E, long closing) {
    if (closing < 6 || E.Source_Count < 6) return false;
    const char* of = nullptr;
    for (const auto& row : clause_kinds::Counted_Pronouns)
        if (Lower_Case_Is(E.token(1), row[0])) of = row[1];
    if (!of || !stage::in_list_lower(E.token(3), " on oli ") || !in_list(LCase(E.slot(3)), " is was ")) return false;
    // (The count's words may share a slot: "vain kaksi", only two.)
    Text count = clause_kinds::Slots_Joined(E, 5, closing - 1);
    // (One count, no clause after it: "Heit\xE4 oli kolme ja meit\xE4 kaksi".)
    if (shared::contains(count, ",") || shared::contains(count, " and ")) return false;
    const long blank = InStrRev(count, " ");
    const Text last = LCase(blank > 0 ? Mid(count, blank + 1) : count);
    const Text last_token = LCase(E.token(E.Source_Count - 1));
    if (last_token == "paljon" && last == "much") count = Left(count, Len(count) - 4) + "many";
    else if (count.empty() || last == "one" || (Val(last) <= 1 && !stage::number_word(E, last))) return false;
    const bool past = Lower_Case_Is(E.token(3), "oli");
    clause_kinds::Rebuild_Sentence(E, Text("there ") + (past ? "were " : "are ") + count + " of " + of, closing);
    return true;
}

// Rule 2. "T\xE4ytyy olla" with no person and an indefinite pronoun after it
// says what must be there ("T\xE4ytyy olla jokin syy": there must be some
// reason), not "I have to be"; a place opening the sentence goes after it.
bool Necessary_Existence(Engine& E, long closing) {
    if (closing < 6 || E.Source_Count < 6) return false;
    // The source: a place may open it ("Laatikossa t\xE4ytyy olla jotain":
    // there must be something in the drawer), then "t\xE4ytyy olla" and the
    // pronoun.
    long t = 1;
    while (t + 4 <= E.Source_Count && t <= 5 && !stage::in_list_lower(E.token(t), " t\xE4ytyy t\xE4ytyi ")) t += 2;
    if (t + 4 > E.Source_Count || t > 5 || !Lower_Case_Is(E.token(t + 2), "olla")) return false;
    if (!stage::in_list_lower(E.token(t + 4), clause_kinds::Indefinite_Subjects)) return false;
    // The English: the place's slots, the modal's ("must", "is must", "i
    // have to"), "to be" (or "be" after the modal) and the rest.
    long m = 1;
    while (m + 4 < closing && !Lower_Case_Is(E.slot(m + 2), "to be") && !Lower_Case_Is(E.slot(m + 2), "be")) m += 2;
    if (m + 4 >= closing || (t == 1) != (m == 1)) return false;
    const Text modal = LCase(E.slot(m));
    if (!ends_with(modal, "must") && !ends_with(modal, "have to") && !ends_with(modal, "had to")) return false;
    const Text rest = clause_kinds::Slots_Joined(E, m + 4, closing - 1);
    if (rest.empty()) return false;
    Text place;
    if (m > 1) {
        place = clause_kinds::Slots_Joined(E, 1, m - 1);
        if (ends_with(place, ",")) place = Trim(Left(place, Len(place) - 1));
        const Text lead = LCase(shared::first_word(place));
        if (!in_list(lead, " in on at inside outside under behind near here there ")) return false;
        place = " " + LCase(Left(place, 1)) + Mid(place, 2);
        if (place == " there") place.clear();
    }
    const bool past = Lower_Case_Is(E.token(t), "t\xE4ytyi");
    clause_kinds::Rebuild_Sentence(E, Text(past ? "there had to be " : "there must be ") + rest + place, closing);
    return true;
}

// Rule 8. "Tuntuuko" or "tuntuiko", an adjective in the ablative and a
// person in the elative ask how the person feels ("Tuntuuko sinusta
// hyv\xE4lt\xE4?": do you feel good?), not "do feel good to you".
bool Feeling_Question(Engine& E, long closing) {
    if (closing != 6 || E.Source_Count != 6 || !stage::in_list_lower(E.token(1), " tuntuuko tuntuiko ")) return false;
    if (!Lower_Case_Is(E.slot(1), "do feel") && !Lower_Case_Is(E.slot(1), "did feel")) return false;
    if (!begins_with(E.slot(3), "from ") || shared::contains(Mid(E.slot(3), 6), " ")) return false;
    const char* person = nullptr;
    for (const auto& row : clause_kinds::Feeling_Persons)
        if (Lower_Case_Is(E.slot(5), row[0])) person = row[1];
    if (!person) return false;
    const bool past = Lower_Case_Is(E.token(1), "tuntuiko");
    const Text auxiliary = past ? "did" : (Text(person) == "he" || Text(person) == "she") ? "does" : "do";
    clause_kinds::Rebuild_Sentence(E, shared::capitalise(auxiliary) + " " + person + " feel " + Mid(E.slot(3), 6), closing);
    return true;
}

// Rule 9. "Ei ole muuta" and a noun says there is no other ("Ei ole muuta
// keinoa": there is no other way), "kuin" after it "than" what follows;
// "muuta kuin" with no noun "nothing but".
bool No_Other_Than(Engine& E, long closing) {
    // (The clause rules may have given it "it" before this rule.)
    if (closing < 4 || !Lower_Case_Is(E.token(1), "ei ole") ||
        !(Lower_Case_Is(E.slot(1), "is not") || Lower_Case_Is(E.slot(1), "it is not")))
        return false;
    if (E.Source_Count < 4 || !Lower_Case_Is(E.token(3), "muuta")) return false;
    // ("muuta" alone before "kuin": "there is nothing but".)
    const bool alone = Lower_Case_Is(E.slot(3), "else");
    if (!alone && !begins_with(E.slot(3), "else ")) return false;
    const Text noun = alone ? Text() : Mid(E.slot(3), 6);
    if (shared::contains(noun, " ")) return false;
    // ("no" is written "nx", which the post-editing gives back as "no": a
    // plain "no" it reads as the negation.)
    Text text = alone ? Text("there is nothing") : "there is nx other " + noun;
    if (closing > 4 || alone) {
        if (closing < 6 || E.slot(4) != " " || !Lower_Case_Is(E.slot(5), "as")) return false;
        const Text rest = clause_kinds::Slots_Joined(E, 6, closing - 1);
        if (rest.empty()) return false;
        text += (alone ? " but " : " than ") + rest;
    }
    clause_kinds::Rebuild_Sentence(E, text, closing);
    return true;
}

// Rule 10. A negation and "muuta kuin" say that one does nothing but the
// rest ("En voinut muuta kuin odottaa": I could not do anything but wait,
// "Se ei ollut mit\xE4\xE4n muuta kuin leikki": it was not anything but a
// game): "anything but", "do" after a modal or for "tehd\xE4", not "else
// as".
void Nothing_But(Engine& E, long closing) {
    for (long k = 3; k + 2 < closing; k += 2) {
        // (An article the stages gave "else" as a noun: "the else". The
        // slot's length first: four, seven or eight letters.)
        const size_t size = E.slot(k).size();
        if (size != 4 && size != 7 && size != 8) continue;
        const Text word = LCase(E.slot(k));
        if (!in_list(word, " else ") && word != "the else" && word != "an else") continue;
        if (E.slot(k + 1) != " " || !Lower_Case_Is(E.slot(k + 2), "as")) continue;
        bool negated = false;
        for (long j = 1; j < k; j += 2)
            negated = negated || shared::contains(" " + LCase(E.slot(j)) + " ", " not ") ||
                      shared::contains(LCase(E.slot(j)), "cannot");
        // ("Ei ole muuta kuin": there is nothing but, the rule of "ei ole".)
        if (!negated || E.slot(k - 1) != " " || (k == 3 && Lower_Case_Is(E.token(1), "ei ole"))) continue;
        Text& before = E.slot(k - 2);
        const long blank = InStrRev(before, " ");
        const Text last = LCase(blank > 0 ? Mid(before, blank + 1) : before);
        // (After "do" the verb that follows is plain: "do anything but wait";
        // after another verb it keeps its "to".)
        bool done = true;
        if (last == "anything") {
            E.slot(k).clear();
            E.slot(k + 1).clear();
        } else if (last == "make") {
            before = Left(before, Len(before) - 4) + "do";
            E.slot(k) = "anything";
        } else if (in_list(last, " not cannot ")) {
            E.slot(k) = "do anything";
        } else {
            E.slot(k) = "anything";
            done = false;
        }
        E.slot(k + 2) = "but";
        if (done && k + 4 < closing && E.slot(k + 3) == " " && begins_with(E.slot(k + 4), "to ")) E.slot(k + 4) = Mid(E.slot(k + 4), 4);
        return;
    }
}

// Rule 3. A genitive and "mielest\xE4" say whose opinion it is: the person
// "thinks" (or "thought" before a past) the rest ("Tomin mielest\xE4 kirja on
// hyv\xE4": Tom thinks the book is good). A noun that is no name takes "the".
void Opinion_Of_Genitive(Engine& E, long closing) {
    for (long k = 3; k < closing; k += 2) {
        // (The slot's first letter first.)
        if (E.slot(k).empty() || E.slot(k)[0] != 'i') continue;
        if (!begins_with(E.slot(k), "in the opinion") || !Lower_Case_Is(E.token(k), "mielest\xE4")) continue;
        if (E.slot(k - 1) != " ") continue;
        Text person = Trim(E.slot(k - 2));
        if (person.empty() || !ends_with(LCase(E.token(k - 2)), "n")) continue;
        if (ends_with(person, "'s")) person = Left(person, Len(person) - 2);
        bool pronoun = false;
        for (const auto& row : clause_kinds::Genitive_Subjects)
            if (LCase(person) == row[0]) {
                person = row[1];
                pronoun = true;
            }
        bool plural = false;
        for (const auto& holder : clause_kinds::Opinion_Holders)
            if (Lower_Case_Is(E.token(k - 2), holder.finnish)) {
                person = holder.english;
                pronoun = true;
                plural = holder.plural;
            }
        if (!pronoun && in_list(LCase(shared::first_word(person)), clause_kinds::Opinion_Determiners) &&
            !shared::contains(person, " "))
            continue;
        const Text bare = Left(E.token(k - 2), Len(E.token(k - 2)) - 1);
        const bool name = stage::in_list_lower(bare, E.Finnish_Male_Names) ||
                          stage::in_list_lower(bare, E.Finnish_Female_Names) || (k > 3 && capitalised(E.token(k - 2)));
        if (!pronoun && !name && !shared::contains(person, " ")) person = "the " + LCase(person);
        if (pronoun && !plural) plural = person != "he" && person != "she" && person != "everyone";
        bool past = false;
        for (long j = k + 2; j < closing && j <= E.Source_Count; j += 2)
            if (stage::in_list_lower(E.token(j), " oli olivat olin olit olimme olitte ") || E.mark_at(j) == "pt")
                past = true;
        E.slot(k - 2) = person + (past ? " thought" : plural ? " think" : " thinks");
        // (A clause with no subject of its own, "ei ole mahdollista", takes
        // "it".)
        if (k + 2 < closing && in_list(LCase(shared::first_word(E.slot(k + 2))), " is was ")) E.slot(k + 2) = "it " + E.slot(k + 2);
        E.slot(k - 1).clear();
        E.slot(k).clear();
        // (A comma after "mielest\xE4" goes with it.)
        if (Trim(E.slot(k + 1)) == ",") E.slot(k + 1) = " ";
    }
}

// Rule 4. "laittaa" or "panna", a person and a -maan infinitive make the
// person do it ("H\xE4n laittoi minut odottamaan": he made me wait);
// "nukkumaan" puts one to bed ("pani lapset nukkumaan": put the children
// to bed).
void Made_To_Do(Engine& E, long closing) {
    if (!clause_kinds::Tokens_Aligned(E, closing)) return;
    for (long k = 1; k + 4 < closing; k += 2) {
        // (The letter first: "l" or "p".)
        const unsigned char first = clause_kinds::First_Letter(E.token(k));
        if (first != 'l' && first != 'p') continue;
        const Text token = LCase(E.token(k));
        if (!begins_with(token, "lait") && !begins_with(token, "pan")) continue;
        if (E.slot(k + 1) != " " || E.slot(k + 3) != " " || !begins_with(E.slot(k + 4), "to ")) continue;
        if (!ends_in_list(LCase(E.token(k + 4)), 4, " maan m\xE4\xE4n ")) continue;
        Text& verb = E.slot(k);
        const long blank = InStrRev(verb, " ");
        const Text head = blank > 0 ? Left(verb, blank) : Text();
        const Text last = blank > 0 ? Mid(verb, blank + 1) : verb;
        const char* made = nullptr;
        for (const auto& row : clause_kinds::Made_Forms)
            if (LCase(last) == row[0]) made = row[1];
        if (!made) continue;
        if (Lower_Case_Is(E.token(k + 4), "nukkumaan")) {
            E.slot(k + 4) = "to bed";
            continue;
        }
        // (The past of "laittaa" and "panna": "laittoi", "pani".)
        const bool past = shared::contains(token, "oi") || begins_with(token, "pani");
        const Text form = past ? Text("made") : LCase(last) == "put" ? Text("make") : Text(made);
        verb = head + form;
        E.slot(k + 4) = Mid(E.slot(k + 4), 4);
    }
}

// Rule 11. "antaa", a person in the genitive and a first infinitive let
// the person do it, in every person and tense ("He antoivat meid\xE4n
// menn\xE4": they let us go, "Is\xE4 ei antanut Tomin ajaa": father did not
// let Tom drive, "Antaisitko minun yritt\xE4\xE4?": would you let me
// try?): the verb "let", the person's object form, the infinitive plain.
// An accusative object of giving ("antoi kirjan") has no infinitive after
// it and stays.
void Let_Of_Antaa(Engine& E, long closing) {
    // (A first or second person the look-up read with the command's phrase,
    // "annoin h\xE4nen" as "anna h\xE4nen": "let him" takes the person's
    // subject, "Annoin h\xE4nen nukkua": I let him sleep.)
    for (long k = 1; k < closing && k <= E.Source_Count; k += 2) {
        if (clause_kinds::First_Letter(E.token(k)) != 'a' || !Lower_Case_Is(Left(E.slot(k), 4), "let ")) continue;
        const Text token = LCase(E.token(k));
        const char* subject = nullptr;
        for (const auto& row : clause_kinds::Let_Subjects)
            if (token == row[0]) subject = row[1];
        if (!subject) continue;
        long before = k - 1;
        while (before > 0 && Trim_View(E.slot(before)).empty()) --before;
        if (before > 0) {
            const Text words = LCase(Trim(E.slot(before)));
            const long blank = InStrRev(words, " ");
            if (in_list(blank > 0 ? Mid(words, blank + 1) : words, " i you we he she they ")) continue;
        }
        E.slot(k) = (k == 1 ? shared::capitalise(subject) : Text(subject)) + " let " + Mid(E.slot(k), 5);
    }
    if (!clause_kinds::Tokens_Aligned(E, closing)) return;
    for (long k = 1; k + 4 < closing; k += 2) {
        // (The letter first: "a" of "antaa", "anna", "annoin".)
        if (clause_kinds::First_Letter(E.token(k)) != 'a') continue;
        const Text token = LCase(E.token(k));
        if (!begins_with(token, "ant") && !begins_with(token, "ann")) continue;
        if (E.slot(k + 1) != " " || E.slot(k + 3) != " ") continue;
        const Text person_token = LCase(E.token(k + 2));
        const Text infinitive_token = LCase(E.token(k + 4));
        if (!ends_with(person_token, "n") || !ends_in_list(infinitive_token, 1, " a \xE4 ")) continue;
        // (The infinitive's slot: "to go", or "go" after a question's
        // subject.)
        Text infinitive = E.slot(k + 4);
        if (begins_with(infinitive, "to ")) infinitive = Mid(infinitive, 4);
        else if (E.code_at(k + 4) != "03") continue;
        if (infinitive.empty() || shared::contains(infinitive, ",")) continue;
        Text& verb = E.slot(k);
        const long blank = InStrRev(verb, " ");
        Text head = blank > 0 ? Left(verb, blank) : Text();
        const Text last = LCase(blank > 0 ? Mid(verb, blank + 1) : verb);
        const char* let = nullptr;
        for (const auto& row : clause_kinds::Let_Forms)
            if (last == row[0]) let = row[1];
        if (!let) continue;
        Text person = Trim(E.slot(k + 2));
        bool pronoun = false;
        for (const auto& row : clause_kinds::Let_Persons)
            if (LCase(person) == row[0]) {
                person = row[1];
                pronoun = true;
            }
        if (!pronoun) {
            if (ends_with(person, "'s")) person = Left(person, Len(person) - 2);
            else if (ends_with(person, "s'")) person = Left(person, Len(person) - 1);
        }
        if (person.empty() || in_list(LCase(person), " to for from in on at with by ")) continue;
        // (A noun with no determiner is a known one: "Anna koiran juosta",
        // let the dog run.)
        if (!pronoun && !capitalised(person) && !shared::contains(person, " ")) person = "the " + person;
        // ("is giving" of the present: "lets"; "are giving": "let".)
        Text form = let;
        const Text lower_head = LCase(head);
        if (form == "letting" && (ends_with(lower_head, "is ") || ends_with(lower_head, "are ") || ends_with(lower_head, "am "))) {
            const bool third = ends_with(lower_head, "is ");
            head = Left(head, Len(head) - (third ? 3 : ends_with(lower_head, "are ") ? 4 : 3));
            form = third ? "lets" : "let";
        }
        const bool opening = head.empty() && capitalised(verb);
        verb = head + (opening ? shared::capitalise(form) : form);
        E.slot(k + 2) = person;
        E.slot(k + 4) = infinitive;
    }
}

// Rule 12. "kuka", "mik\xE4", "kumpi" or "joka" as the subject before a
// verb in -aa/-\xE4\xE4, which the look-up read as the first infinitive
// ("Kuka auttaa minua?": who to help me): the verb is the third person of
// the present ("Who helps me?", "Tied\xE4tk\xF6, kuka tiet\xE4\xE4?": who knows).
void Question_Word_Subject_Verb(Engine& E, long closing) {
    for (long k = 1; k + 2 < closing && k + 2 <= E.Source_Count; k += 2) {
        // (The letters first: "k", "m" or "j".)
        const unsigned char first = clause_kinds::First_Letter(E.token(k));
        if (first != 'k' && first != 'm' && first != 'j') continue;
        if (!stage::in_list_lower(E.token(k), " kuka mik\xE4 kumpi joka ")) continue;
        if (!Lower_In_List(Trim_View(E.slot(k)), " who what which ") || E.slot(k + 1) != " " || E.token(k + 1) != " ") continue;
        const Text& verb_token = E.token(k + 2);
        if (!ends_in_list(LCase(verb_token), 2, " aa \xE4\xE4 ") || E.code_at(k + 2) != "03") continue;
        const Text verb = E.slot(k + 2);
        if (!begins_with(verb, "to ") || shared::contains(Mid(verb, 4), " ")) continue;
        const Text plain = Mid(verb, 4);
        if (plain.empty() || plain == "be") continue;
        // ("osaa" and "voi" are "can", with the next infinitive plain: "Kuka
        // osaa uida?", who can swim.)
        if (in_list(plain, " can must may ")) {
            E.slot(k + 2) = plain;
            if (k + 4 < closing && E.slot(k + 3) == " " && begins_with(E.slot(k + 4), "to ")) E.slot(k + 4) = Mid(E.slot(k + 4), 4);
            continue;
        }
        E.slot(k + 2) = English_Third_Person_Of(plain);
    }
}

// Rule 13. The first and second persons of "alkaa" in the present, which
// the look-up read as the genitive or the possessive of "ala" (field),
// before a first infinitive begin it ("Alan ymm\xE4rt\xE4\xE4": I begin to
// understand, "Me alamme sy\xF6d\xE4": we begin to eat).
void Begin_Of_Alkaa(Engine& E, long closing) {
    if (!clause_kinds::Tokens_Aligned(E, closing)) return;
    for (long k = 1; k + 2 < closing; k += 2) {
        if (clause_kinds::First_Letter(E.token(k)) != 'a') continue;
        const char* subject = nullptr;
        for (const auto& row : clause_kinds::Begin_Subjects)
            if (Lower_Case_Is(E.token(k), row[0])) subject = row[1];
        if (!subject || E.slot(k + 1) != " " || !begins_with(E.slot(k + 2), "to ") || E.code_at(k + 2) != "03") continue;
        if (!ends_in_list(LCase(E.token(k + 2)), 1, " a \xE4 ")) continue;
        // (The subject pronoun written before it: the verb alone.)
        const bool written = k > 2 && Lower_Case_Is(Trim_View(E.slot(k - 2)), subject);
        if (k > 2 && !written) continue;
        E.slot(k) = written ? Text("begin") : shared::capitalise(subject) + " begin";
    }
}

// Rule 5. "k\xE4yd\xE4" with a place in the inessive is a visit: "go to" the
// place, not "go in" ("K\xE4vin eilen kaupassa": I went to the shop
// yesterday). The perfect's "been to" is made by its own rule.
void Visit_To_Place(Engine& E, long closing) {
    if (!clause_kinds::Tokens_Aligned(E, closing)) return;
    long going = 0;
    for (long k = 1; k < closing; k += 2) {
        if (going == 0) {
            if (clause_kinds::First_Letter(E.token(k)) != 'k' ||
                !stage::in_list_lower(Left(E.token(k), 3), " k\xE4v k\xE4y "))
                continue;
            const Text verb = LCase(E.slot(k));
            const long blank = InStrRev(verb, " ");
            if (in_list(blank > 0 ? Mid(verb, blank + 1) : verb, clause_kinds::Going_Forms)) going = k;
            continue;
        }
        if (begins_with(E.slot(k), "in ") && ends_in_list(E.token(k), 3, " ssa ss\xE4 ")) {
            E.slot(k) = "to " + Mid(E.slot(k), 4);
            return;
        }
    }
}

// Rule 7. A verbal noun in -minen with its object in the genitive is the
// -ing form and its object ("Aloitin kirjan lukemisen": I started reading
// the book, "Lopeta sen tekeminen": stop doing it): a noun after the -ing
// form takes "the" (not a mass or a plural), a pronoun stands after it, and
// "making" of a pronoun is "doing".
void Verbal_Noun_Object(Engine& E, long closing) {
    if (closing < 4) return;
    // (The look-up may join the genitive and the verbal noun in one slot:
    // the tokens are read at the slot's place, which is the genitive's.)
    for (long k = 3; k < closing && k + 2 <= E.Source_Count; k += 2) {
        // (The genitive's last letter first.)
        const Text& genitive = E.token(k);
        if (genitive.empty() || (genitive.back() != 'n' && genitive.back() != 'N')) continue;
        if (!clause_kinds::Verbal_Noun_After(E, k) || E.code_at(k - 2) != "03") continue;
        Text& words = E.slot(k);
        const long blank = InStr(words, " ");
        if (blank > 0 && E.mark_at(k) == "g1" && !shared::contains(Mid(words, blank + 1), " ")) {
            // "reading book" the look-up joined: "reading the book".
            const Text ing = Left(words, blank - 1);
            const Text noun = Mid(words, blank + 1);
            if (!ends_with(ing, "ing") || ends_with(noun, "s") ||
                InStr(std::string_view(sentence_pass::Mass_Nouns), "*" + LCase(noun) + "#") > 0)
                continue;
            words = ing + " the " + noun;
            continue;
        }
        // "it" and "making" in slots of their own: "doing it".
        if (k + 2 >= closing || E.slot(k + 1) != " " || !in_list(LCase(words), " it its the this that them ")) continue;
        const char* pronoun = nullptr;
        for (const auto& row : clause_kinds::Genitive_Object_Pronouns)
            if (Lower_Case_Is(E.token(k), row[0])) pronoun = row[1];
        Text ing = Trim(E.slot(k + 2));
        if (begins_with(ing, "the ")) ing = Mid(ing, 5);
        if (!pronoun || !ends_with(ing, "ing") || shared::contains(ing, " ")) continue;
        E.slot(k + 2) = (ing == "making" ? Text("doing") : ing) + " " + pronoun;
        words.clear();
        E.slot(k + 1).clear();
    }
}

// Rule 6. "Mist\xE4" and a verb whose frame takes its topic in the elative ask
// for the topic: "what" and the verb's preposition after the verb ("Mist\xE4
// te riitelitte?": what did you argue about?, "Mist\xE4 pid\xE4t?": what do you
// like?), in a question or a clause ("Unohda, mist\xE4 puhuimme": forget what
// we talked about); in a question with "tiet\xE4\xE4" how one knows ("Mist\xE4
// tied\xE4t?": how do you know?).
void Elative_Frame_Question(Engine& E, long closing) {
    // The source's "mist\xE4" and the verb after at most three words (its
    // subject), read from the tokens: the slots may have joined words ("where
    // from Mari").
    long j = 1;
    // (The token's length and first letter first.)
    while (j + 2 <= E.Source_Count && (E.token(j).size() != 5 || clause_kinds::First_Letter(E.token(j)) != 'm' ||
                                       !Lower_Case_Is(E.token(j), "mist\xE4")))
        j += 2;
    if (j + 2 > E.Source_Count) return;
    const clause_kinds::Elative_Frame* found = nullptr;
    // (An elative noun right after "mist\xE4" is what it asks of: "Mist\xE4
    // kukasta pid\xE4t?", which flower do you like?)
    const bool which = ends_in_list(LCase(E.token(j + 2)), 3, " sta st\xE4 ");
    for (long v = which ? j + 4 : j + 2; v <= E.Source_Count && v <= j + 8 && !found; v += 2) {
        const Text word = LCase(E.token(v));
        if (ends_in_list(word, 3, " sta st\xE4 ")) return;
        for (const clause_kinds::Elative_Frame& frame : clause_kinds::Elative_Frames)
            if (begins_with(word, frame.stem)) found = &frame;
    }
    if (!found || (which && Text(found->question) != "what")) return;
    // The slot of "where from" and the first verb's slot after it.
    long m = 1;
    while (m < closing && !begins_with(LCase(Trim(E.slot(m))), "where from")) ++m;
    long k = m + 1;
    while (k < closing && E.code_at(k) != "03") ++k;
    if (m >= closing || k >= closing) return;
    const bool question = m == 1 && Trim_View(E.slot(closing)) == "?";
    if (!question && Text(found->question) != "what") return;
    Text& asked = E.slot(m);
    if (which) {
        // "where from" and "from the flower" in the next slot, or the noun
        // joined to it ("where from booklet"): "which" and the noun.
        Text noun;
        if (LCase(Trim(asked)) == "where from" && m + 2 < k && begins_with(E.slot(m + 2), "from the ") &&
            !shared::contains(Mid(E.slot(m + 2), 10), " ")) {
            noun = Mid(E.slot(m + 2), 10);
            E.slot(m + 1).clear();
            E.slot(m + 2).clear();
        } else if (begins_with(LCase(Trim(asked)), "where from ") && !shared::contains(Mid(Trim(asked), 12), " ")) {
            noun = Mid(Trim(asked), 12);
        }
        if (noun.empty()) return;
        asked = (capitalised(Trim(asked)) ? "Which " : "which ") + noun;
    } else {
        const long at = InStr(LCase(asked), "where from");
        const Text word = capitalised(Trim(asked)) ? shared::capitalise(found->question) : Text(found->question);
        asked = Left(asked, at - 1) + word + Mid(asked, at + 10);
    }
    for (const auto& row : found->verbs) {
        if (!row[0]) break;
        Text& slot = E.slot(k);
        const long blank = InStrRev(slot, " ");
        if (LCase(blank > 0 ? Mid(slot, blank + 1) : slot) == row[0]) slot = (blank > 0 ? Left(slot, blank) : Text()) + row[1];
    }
    if (*found->preposition) E.slot(k) += Text(" ") + found->preposition;
}

}  // namespace kv
