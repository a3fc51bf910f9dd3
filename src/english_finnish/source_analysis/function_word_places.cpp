// English adverbs and conjunctions whose Finnish depends on their place in
// the sentence: "just" of "only", "too" of "also", "so" of a consequence,
// and the verb after a subject pronoun and an adverb.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

// The subject pronouns before an adverb and the verb.
constexpr const char* Place_Subject_Pronouns = " i you we they he she it ";
// The present forms of "be" after which "just" is "only" ("I'm just
// looking." Katselen vain).
constexpr const char* Place_Present_Be = " am is are ";
// Words after "just" that keep "juuri" (right now, about to): "just now",
// "just about", "just in time", "just as", "I'm just going to".
constexpr const char* Just_Of_Time = " now about in as then before after when going ";
// Words after "so" that make it the degree "niin" or the rules of "so do I":
// modifiers of degree, auxiliaries and forms of "be".
constexpr const char* So_Of_Degree =
    " much many far long do does did am is are was were have has had can could will would should that ";
// Verbs in -ed of their own ("need"), no past forms.
constexpr const char* Verbs_In_Ed = " need feed bleed breed speed ";
// What may open the clause after a "so" of a consequence: its subject.
constexpr const char* So_Clause_Subjects = " i you we they he she it there the my your his her our their this ";

// The word that k places away is a past form: in -ed, or an irregular
// past or participle.
bool Past_Form_At(Engine& E, long k) {
    const Text word = LCase(tk(E, k));
    if (word.empty()) return false;
    if (all(Len(word) > 3, ends_with(word, "ed"), !in_list(word, Verbs_In_Ed))) return true;
    Text base;
    long code = 0;
    return Irregular_Base(E.Irregular_Verbs, word, base, code) && base != word;
}

}  // namespace

const char* Just_Of_Only(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "just", E.Source_Index > 2, has_word(E),
             tk(E, 1) == " ", tk(E, -1) == " "))
        return nullptr;
    const Text before = LCase(tk(E, -2));
    const Text after = LCase(tk(E, 2));
    if (in_list(after, Just_Of_Time)) return nullptr;
    if (in_list(before, Place_Present_Be)) return "vain";
    if (Past_Form_At(E, 2)) return nullptr;
    // (After the subject pronoun that opens its clause, before the verb in
    // the present: "I just want to sleep." Haluan vain nukkua.)
    if (!in_list(before, Place_Subject_Pronouns)) return nullptr;
    if (!any(E.Source_Index == 3, tk(E, -3) == ", ")) return nullptr;
    return ends_with(after, "ing") ? nullptr : "vain";
}

const char* Too_Of_Also(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "too", E.Source_Index > 2, tk(E, -1) == " ")) return nullptr;
    // (A mark follows it, or nothing: the end of its clause, "I like it
    // too.", "She came too, and ..."; before a word it is the degree "liian".)
    return tk(E, 1) == " " ? nullptr : "my\xF6s";
}

const char* So_Of_Consequence(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "so", has_word(E), tk(E, 1) == " ")) return nullptr;
    // (After a comma, or opening the sentence: "It rained, so we stayed in."
    // Satoi, joten j\xE4imme sis\xE4\xE4n.)
    if (!any(E.Source_Index == 1, tk(E, -1) == ", ")) return nullptr;
    const Text& next_written = tk(E, 2);
    const Text next = LCase(next_written);
    if (in_list(next, So_Of_Degree)) return nullptr;
    // (A subject pronoun and a modal after it say what for: "..., so I can
    // sleep." jotta voin nukkua.)
    if (all(in_list(next, Place_Subject_Pronouns), tk(E, 3) == " ",
            in_list(LCase(tk(E, 4)), " can could will would ")))
        return "jotta";
    if (in_list(next, So_Clause_Subjects)) return "joten";
    return all(capitalised(next_written), Len(next_written) > 1) ? "joten" : nullptr;
}

const char* Like_This_Or_That(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "like", E.Source_Index > 2, has_word(E), tk(E, 1) == " "))
        return nullptr;
    // ("this" or "that" ends the clause: "like this one" is a comparison of
    // its own.)
    const Text next = LCase(tk(E, 2));
    if (!all(in_list(next, " this that "), tk(E, 3) != " ")) return nullptr;
    // After an object pronoun ("Do it like this.") or a verb that is no
    // auxiliary and no verb of liking after its adverb ("Don't talk like
    // that."; "I like that", "They really like this" keep the verb).
    const Text previous = LCase(tk(E, -2));
    const bool compared = in_list(previous, " it me him her them us ") ||
                          all(E.code_tail("03"), !in_list(previous, " do does did not would will can could should "
                                                                    "might must may really also still just only "
                                                                    "always never usually often "));
    if (!compared) return nullptr;
    return next == "this" ? "n\xE4in" : "noin";
}

bool Verb_After_Pronoun_And_Adverb(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Source_Index > 4, Len(E.Current_Word) > 1)) return false;
    const Text& w = E.Current_Word;
    // (The auxiliaries and "have" of possession have rules of their own.)
    if (in_list(w, " have be do can will would could should must may might ")) return false;
    if (any(ends_with(w, "ing"), all(ends_with(w, "ed"), !in_list(w, Verbs_In_Ed)),
            all(ends_with(w, "s"), !ends_with(w, "ss"))))
        return false;
    if (!all(tk(E, -1) == " ", tk(E, -3) == " ")) return false;
    if (!in_list(LCase(tk(E, -2)), " just really still only never always often usually sometimes also ever even "))
        return false;
    const Text pronoun = LCase(tk(E, -4));
    // (After "do", "does" or "did" of a question, any subject pronoun: "Do
    // you still want it?" Haluatko sit\xE4 viel\xE4?, "Does she ever cook?")
    if (all(E.Source_Index > 6, tk(E, -5) == " ", in_list(LCase(tk(E, -6)), " do does did "),
            in_list(pronoun, " i you we they he she it ")))
        return true;
    // (The pronoun opens its clause.)
    if (!in_list(pronoun, " i you we they ")) return false;
    return any(E.Source_Index == 5, tk(E, -5) == ", ");
}

}  // namespace kv
