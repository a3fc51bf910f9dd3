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

// The adverbs that may open a command before its verb ("Just wait here.",
// "Always lock the door.", "Now go home.", "Then turn left."), and the
// words after them that are no verb of a command: pronouns, determiners,
// auxiliaries and the words of degree or time that follow such an adverb.
constexpr const char* Command_Adverbs = " just always simply now then quickly slowly carefully first please ";
constexpr const char* Not_Command_Verbs =
    " i you he she it we they me him her us them the a an this that these those my your his her our their "
    "there here is are was were am be been do does did have has had can could will would should must may "
    "might shall not no never now then so too very about in on at for to with and or but if when "
    "a little more less once twice again ";

// The Finnish verbs of the weather, whose English "it" has no word.
constexpr const char* Weather_Verbs = " sataa tuulla ukkostaa salamoida tihkua ";

// The numbers in words before which "around" is "noin".
constexpr const char* Number_Words_Of_Place =
    " one two three four five six seven eight nine ten eleven twelve fifteen twenty thirty forty fifty sixty "
    "seventy eighty ninety hundred thousand half midnight noon ";

// Subject pronouns that can only open a clause, and those that may be an
// object too ("after you", "before it"), which open one only before a word
// of their own clause ("before you go", "before it rains").
constexpr const char* Clause_Subjects = " i he she we they ";
constexpr const char* Object_Or_Subject = " you it there ";
constexpr const char* Not_A_Clause_Word = " and or but to of in on at for with from by about as than ";
// The verbs after a name that make it the subject of a clause.
constexpr const char* Verbs_After_Name =
    " is was has had can could will would did does do are were didn't couldn't wasn't isn't doesn't ";

// Names after which a word in -s is no verb ("until Monday mornings").
constexpr const char* Days_And_Months =
    " monday tuesday wednesday thursday friday saturday sunday january february march april may june july "
    "august september october november december christmas easter ";

// A clause follows the word: its subject pronoun (or a name) and a verb
// ("before he came", "after it's done", "until Tom had left").
bool Clause_After(Engine& E) {
    if (!all(tk(E, 1) == " ", has_word(E))) return false;
    const Text next = LCase(tk(E, 2));
    const long apostrophe = InStr(next, "'");
    const Text bare = apostrophe > 1 ? Text(Left(next, apostrophe - 1)) : next;
    if (in_list(bare, Clause_Subjects)) return true;
    const bool word_after = all(tk(E, 3) == " ", has_word(E, 4));
    if (in_list(bare, Object_Or_Subject)) {
        if (apostrophe > 1) return true;
        return word_after && !in_list(LCase(tk(E, 4)), Not_A_Clause_Word) &&
               !in_list(LCase(tk(E, 4)), Place_Subject_Pronouns);
    }
    if (!all(capitalised(tk(E, 2)), word_after, !in_list(LCase(tk(E, 2)), Days_And_Months))) return false;
    const Text verb = LCase(tk(E, 4));
    return any(in_list(verb, Verbs_After_Name), Past_Form_At(E, 4),
               all(ends_with(verb, "s"), !ends_with(verb, "ss"), InStr(verb, "'") == 0));
}

// The sentence before the word, in lower case, from its last comma on.
Text Clause_Before(Engine& E) {
    const Text sentence = LCase(E.Source_Sentences.Get_Or(E.Sentence_Index, Text()));
    const long at = InStr(sentence, " " + E.Current_Word + " ");
    if (at == 0) return Text();
    const Text before = " " + Left(sentence, at - 1) + " ";
    const long comma = InStrRev(before, ",");
    return comma > 0 ? Text(Mid(before, comma + 1)) : before;
}

// A word of negation earlier in the clause: "not", "never" or a form in -n't.
bool Negation_Before(Engine& E) {
    const Text before = Clause_Before(E);
    return any(InStr(before, " not ") > 0, InStr(before, " never ") > 0, InStr(before, "n't ") > 0);
}

// A perfect earlier in the clause: "been", "has" or "have".
bool Perfect_Before(Engine& E) {
    const Text before = Clause_Before(E);
    return any(InStr(before, " been ") > 0, InStr(before, " has ") > 0, InStr(before, " have ") > 0);
}

// The modals after which "just" is "only", and the "to" of an infinitive
// ("You have to just listen." Sinun t\xE4ytyy vain kuunnella).
constexpr const char* Modals_Before_Just =
    " would could can will should might may must to i'll you'll we'll they'll he'll she'll ";

// The last word of a text of words and blanks.
Text Last_Word(const Text& text) {
    const Text trimmed = Trim(text);
    const long blank = InStrRev(trimmed, " ");
    return blank > 0 ? Text(Mid(trimmed, blank + 1)) : trimmed;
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
    // (After a modal, before its verb: "He would just laugh." H\xE4n vain
    // nauraisi, "I could just leave"; the sentence as written tells, where
    // the look-up has joined the modal to its pronoun.)
    if (!Past_Form_At(E, 2) && WHEN(in_list(Last_Word(Clause_Before(E)), Modals_Before_Just))) return "vain";
    if (Past_Form_At(E, 2)) return nullptr;
    // (After the look-up's necessive phrase of a subject and "need to",
    // whose tokens it has taken: "She just needs to rest." read as "She
    // needs to just rest", H\xE4nen t\xE4ytyy vain lev\xE4t\xE4.)
    for (long q = E.Output_Index; q >= E.Output_Index - 3 && q >= 1; --q) {
        const Text slot = LCase(sl(E, q));
        if (any(ends_with(slot, " t\xE4ytyy"), ends_with(slot, " t\xE4ytyi"))) return "vain";
    }
    // (After the subject pronoun that opens its clause, before the verb in
    // the present: "I just want to sleep." Haluan vain nukkua.)
    if (!in_list(before, Place_Subject_Pronouns)) return nullptr;
    if (!any(E.Source_Index == 3, tk(E, -3) == ", ")) return nullptr;
    return ends_with(after, "ing") ? nullptr : "vain";
}

const char* Too_Of_Also(Engine& E) {
    // (After a word or a comma: "I like it too.", "Me, too.")
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "too", E.Source_Index > 2,
             any(tk(E, -1) == " ", tk(E, -1) == ", ")))
        return nullptr;
    // (A mark follows it, or nothing: the end of its clause, "I like it
    // too.", "She came too, and ..."; before a word it is the degree "liian".)
    return tk(E, 1) == " " ? nullptr : "my\xF6s";
}

const char* Conjunction_Of_Time(Engine& E) {
    if (E.Source_Letter() != 'E') return nullptr;
    const Text& w = E.Current_Word;
    // (The cheap test of the first letter before the list.)
    if (w.size() < 4 || w.size() > 6 || std::string_view("bauts").find(w[0]) == std::string_view::npos ||
        !in_list(w, " before after until till since "))
        return nullptr;
    // ("before" that closes its clause is the adverb "aiemmin":
    // "I have met her before.")
    if (w == "before" && tk(E, 1) != " ") return all(E.Source_Index > 1, tk(E, -1) == " ") ? "aiemmin" : nullptr;
    if (!Clause_After(E)) return nullptr;
    if (w == "before") return "ennen kuin";
    if (w == "after") return "sen j\xE4lkeen kun";
    // ("since" of a time after a perfect, "has lived here since she was
    // small"; the "since" of a cause opening the sentence has its own rule.)
    if (w == "since") return Perfect_Before(E) ? "siit\xE4 l\xE4htien kun" : nullptr;
    // ("until" under a negation is "ennen kuin": "He did not come until I
    // called." H\xE4n ei tullut ennen kuin soitin.)
    return Negation_Before(E) ? "ennen kuin" : "kunnes";
}

const char* Around_A_Number(Engine& E) {
    if (E.Source_Letter() != 'E' || E.Current_Word != "around") return nullptr;
    if (!all(E.Source_Index > 1, tk(E, 1) == " ", has_word(E))) return nullptr;
    // (A number in figures or in words after it: "around seven", "around 20
    // people"; "around the house" keeps "ymp\xE4ri".)
    const Text next = LCase(tk(E, 2));
    const auto c = static_cast<unsigned char>(next[0]);
    return any(all(c >= '0', c <= '9'), in_list(next, Number_Words_Of_Place)) ? "noin" : nullptr;
}

// Lights and machines that are switched on and off.
constexpr const char* Switched_Things =
    " light lights lamp lamps tv tvs television radio computer computers oven stove heater heating heat "
    "machine engine motor power phone alarm fan fans air-conditioning iron kettle dishwasher printer "
    "microwave projector camera ";

const char* Particle_After_Be(Engine& E) {
    if (E.Source_Letter() != 'E') return nullptr;
    const Text& w = E.Current_Word;
    if (w.size() < 2 || w.size() > 6 || (w[0] != 'o' && w[0] != 'a') || !in_list(w, " over out away around on off "))
        return nullptr;
    if (!all(E.Source_Index > 2, tk(E, -1) == " ", tk(E, 1) != " ")) return nullptr;
    // ("on" and "off" of a light or a machine whose name stands before the
    // form of "be": "The TV is on." TV on p\xE4\xE4ll\xE4, "The lights are off."
    // Valot ovat pois p\xE4\xE4lt\xE4; a game or a plan that is on or off keeps
    // its own.)
    // (Also closing a question that opens with the form of "be": "Is the
    // oven on?")
    if (w == "on" || w == "off") {
        const bool question = all(tk(E, 1) == "?", in_list(LCase(tk(E, -2)), Switched_Things),
                                  in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), " is are was were "));
        if (!question && !all(E.Source_Index > 4, in_list(LCase(tk(E, -2)), " is are was were "),
                              in_list(LCase(tk(E, -4)), Switched_Things)))
            return nullptr;
        return w == "on" ? "p\xE4\xE4ll\xE4" : "pois p\xE4\xE4lt\xE4";
    }
    // (After a form of "be", closing its clause: "The game is over." Peli on
    // ohi, "while I am out" kun olen poissa, "when she is around" kun h\xE4n
    // on paikalla.)
    // ("over" also closing a question that opens with it: "Is the party
    // over?")
    const bool question = all(w == "over", tk(E, 1) == "?") &&
                          in_list(LCase(E.Source_Tokens.Get_Or(1, Text())), " is are was were ");
    if (!question && !in_list(LCase(tk(E, -2)), " is are was were am be been ")) return nullptr;
    if (w == "over") return "ohi";
    return w == "around" ? "paikalla" : "poissa";
}

const char* So_Of_Consequence(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Current_Word == "so", has_word(E), tk(E, 1) == " ")) return nullptr;
    // (After a comma, or opening the sentence: "It rained, so we stayed in."
    // Satoi, joten j\xE4imme sis\xE4\xE4n.)
    if (!any(E.Source_Index == 1, tk(E, -1) == ", ")) return nullptr;
    const Text& next_written = tk(E, 2);
    const Text next = LCase(next_written);
    // (So before a command, "do not" or "let's": "So don't worry." Joten
    // \xE4l\xE4 huolestu, "..., so let's go." joten l\xE4hdet\xE4\xE4n; "so do I" keeps
    // its own.)
    if (any(next == "let's", all(next == "do", tk(E, 3) == " ", LCase(tk(E, 4)) == "not"))) return "joten";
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

void Adverb_After_Progressive_Verb(Engine& E, bool present) {
    // (The adverb takes the slot of "be", the verb that of the adverb: the
    // slots read as those of "We still hope".)
    // (After a noun, a name or an indefinite pronoun "be" only loses its
    // word, the verb takes the subject's person from there: "Tom is also
    // studying" Tom my\xF6s opiskelee.)
    // (So in the past, whose verb form the rules read from there, and
    // after "he", "she" and "it", whose verb has the person it takes with
    // no subject: "She is really trying." H\xE4n todella yritt\xE4\xE4.)
    const long o = E.Output_Index;
    // (The "it" of the weather has no word, as with no adverb: "It is still
    // raining." Viel\xE4 sataa.)
    Text verb;
    DO(verb = LCase(E.slot(o)));
    const long blank = InStr(verb, " ");
    if (blank > 0) verb = Left(verb, blank - 1);
    if (all(o > 6, E.Source_Index > 6, LCase(tk(E, -6)) == "it", in_list(verb, Weather_Verbs),
            any(E.Source_Index == 7, tk(E, -7) == ", "), in_list(LCase(sl(E, o - 6)), " se it "))) {
        DO(E.slot(o - 6) = E.slot(o - 2));
        DO(E.set_code_at(o - 6, E.code_at(o - 2)));
        DO(E.slot(o - 2) = "");
        DO(E.set_code_at(o - 2, "88"));
    }
    if (!all(present, o > 6, E.code_at(o - 6) == "29", E.Source_Index > 6,
             in_list(LCase(tk(E, -6)), " i you we they "))) {
        DO(E.slot(o - 4) = "");
        DO(E.set_code_at(o - 4, "88"));
        return;
    }
    DO({
        E.slot(o - 4) = E.slot(o - 2);
        E.set_code_at(o - 4, E.code_at(o - 2));
        E.set_mark_at(o - 4, E.mark_at(o - 2));
        E.flag(o - 4) = E.flag(o - 2);
        E.slot(o - 2) = E.slot(o);
        E.flag(o - 2) = E.flag(o);
        if (E.Slot_Sense_Lists.Has(o)) {
            E.Slot_Sense_Lists[o - 4] = E.Slot_Sense_Lists.Get_Or(o - 2, Text());
            E.Slot_Sense_Lists[o - 2] = E.Slot_Sense_Lists[o];
            E.Slot_Sense_Lists[o].clear();
        }
    });
    E.Output_Index = o - 2;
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
    if (!in_list(LCase(tk(E, -2)), " just really still only never always often usually sometimes also ever even last "))
        return false;
    const Text pronoun = LCase(tk(E, -4));
    // (After a modal and the adverb: "He would just laugh." H\xE4n vain
    // nauraisi, "You can always ask"; after "to" too: "I want to really
    // try.", "You have to just learn.")
    if (in_list(pronoun, " would could can will should must might may shall to ")) return true;
    // (After "do", "does" or "did" of a question, any subject pronoun: "Do
    // you still want it?" Haluatko sit\xE4 viel\xE4?, "Does she ever cook?")
    if (all(E.Source_Index > 6, tk(E, -5) == " ", in_list(LCase(tk(E, -6)), " do does did "),
            in_list(pronoun, " i you we they he she it ")))
        return true;
    // (After the look-up's phrase of a subject and "must", "have to" or
    // "need to", the necessive "sinun t\xE4ytyy": "You need to just
    // rest." Sinun t\xE4ytyy vain lev\xE4t\xE4.)
    const Text necessive = LCase(sl(E, E.Output_Index - 3));
    if (any(ends_with(necessive, " t\xE4ytyy"), ends_with(necessive, " t\xE4ytyi"), ends_with(necessive, " pit\xE4\xE4"),
            ends_with(necessive, " piti")))
        return true;
    // (The pronoun opens its clause.)
    if (!in_list(pronoun, " i you we they ")) return false;
    return any(E.Source_Index == 5, tk(E, -5) == ", ");
}

}  // namespace kv

namespace kv {

bool English_Command_Opened_By_Adverb(Engine& E) {
    if (!all(E.Source_Letter() == 'E', E.Source_Index == 3, E.Output_Index == 2)) return false;
    const Text& w = E.Current_Word;
    if (any(Len(w) < 2, ends_with(w, "ing"), all(ends_with(w, "ed"), !in_list(w, Verbs_In_Ed)),
            all(ends_with(w, "s"), !ends_with(w, "ss"))))
        return false;
    if (!all(tk(E, -1) == " ", in_list(LCase(tk(E, -2)), Command_Adverbs), !in_list(w, Not_Command_Verbs),
             E.Source_Tokens.Get_Or(E.Source_Count, Text()) != "?"))
        return false;
    // (The word is written small: a name after "now" is the subject.)
    return tk(E) == w;
}

}  // namespace kv
