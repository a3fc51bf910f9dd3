// Questions: "do", "does" or "did" after a question word whose verb carries
// its subject in its person ending, and the inverted modal question.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

Text Question_Word_Auxiliary(Engine& E, const Text& pronoun, bool past) {
    // The question word stands alone in slot 1 and the verb in slot 3.
    if (E.Output_Index != 3 || E.Source_Count < 1) return Text();
    if (E.token(E.Source_Count) != "?") return Text();
    const Text opening = LCase(E.slot(1));
    if (!in_list(opening, " what where when why how who ") && opening != "how much" && opening != "how many" &&
        opening != "what time")
        return Text();
    const Text subject = LCase(pronoun);
    if (in_list(subject, " i you we they ")) return past ? "did " : "do ";
    if (in_list(subject, " he she it ")) return past ? "did " : "does ";
    return Text();
}

bool Inverted_Modal_Question(const Text& slot) {
    const Text words = LCase(slot);
    const long blank = stage::blank_at(words);
    if (blank == 0) return false;
    // ("let" and its person close the slot, as the look-up gives "anna
    // minun" and "ei anna meid\xE4n": let me, does not let us.)
    const long last = InStrRev(words, " ");
    const long before = last > 1 ? InStrRev(Left(words, last - 1), " ") : 0;
    if (Mid(words, before + 1, last - before - 1) == "let" && in_list(Mid(words, last + 1), " me him her us them "))
        return true;
    // ("had better" closes the slot too, as the look-up gives "sinun olisi
    // parempi": you had better.)
    if (Mid(words, before + 1) == "had better") return true;
    const Text first = Left(words, blank - 1);
    const Text second = Mid(words, blank + 1);
    // (Also the subject before its modal, as the look-up gives the necessive
    // "minun pit\xE4isi": i should.)
    return (in_list(first, " can could may should must ") && in_list(second, " i you we they he she it ")) ||
           (in_list(first, " i you we they he she it ") && in_list(second, " should must "));
}

}  // namespace kv
