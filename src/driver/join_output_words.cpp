// Joining the output slots of a finished sentence into Target_Sentence.
#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// Corrections of single slots for Finnish output of English source.
void Correct_Finnish_Slots(Engine& E, long first, long join_end) {
    // The slot in lower case, made again only when the slot is another text
    // than the one it was made from (a correction changed it, or the next
    // slot). LCase and Trim take the same blanks away in either order.
    Text lower_of;
    Text lower;
    const auto low = [&](const Text& s) -> const Text& {
        if (s != lower_of) {
            lower = LCase(s);
            lower_of = s;
        }
        return lower;
    };
    for (long j = first; j <= join_end; ++j) {
        DO(if (Slot_In_Word_List(low(E.slot(j)), " has have is ")) E.slot(j) = "on");
        DO(if (Slot_In_Word_List(low(E.slot(j)), " the of to in at ")) E.slot(j) = "");
        DO(if (low(E.slot(j)) == "n\xE4m\xE4t") E.slot(j) = "n\xE4it\xE4");
        DO(if (low(E.slot(j)) == "n\xE4\x65\x65") E.slot(j) = "n\xE4kee");
        DO(if (low(E.slot(j)) == "teee") E.slot(j) = "tekee");
        DO(if (Trim(low(E.slot(j))) == "tei") E.slot(j) = "teki");
        DO(if (Trim(low(E.slot(j))) == "lukki") E.slot(j) = "luki");
        DO(if (Slot_In_Word_List(low(E.slot(j)), " min\xE4 sin\xE4 me he h\xE4n se ") && E.slot(j + 2) == "olla") {
            static constexpr const char* Persons[][2] = {{"min\xE4", "olen"}, {"sin\xE4", "olet"}, {"me", "olemme"},
                                                         {"he", "ovat"},      {"h\xE4n", "on"},    {"se", "on"}};
            for (const auto& p : Persons)
                if (E.slot(j) == p[0]) E.slot(j + 2) = p[1];
        });
    }
}

// English output of Finnish source: the "which" that the rules kept for a
// person becomes "who", where it still opens its slot.
void Write_Person_Relative(Engine& E) {
    const long k = E.Person_Relative_Slot;
    E.Person_Relative_Slot = 0;
    if (k < 1 || k > E.Output_Index) return;
    Text& s = E.slot(k);
    if (s == "which" || begins_with(s, "which ")) s = "who" + Mid(s, 6);
    else if (s == "Which" || begins_with(s, "Which ")) s = "Who" + Mid(s, 6);
}

// Phrase corrections of the joined sentence, in order, each over the whole text
// (views: their lengths are counted when the program is compiled).
constexpr std::string_view Phrase_Corrections[][2] = {
    {" the the ", " the "},         {" the a ", " the "},           {" a the ", " the "},
    {"  ", " "},                    {" has be ", " has to be "},    {" have be ", " have to be "},
    {" had be ", " had to be "},    {" is be ", " is to be "},      {" on to ", " on "},
    {" could will ", " could be "}, {" would will ", " would be "}, {" should will ", " should be "},
    {" be will ", " be "},          {" , ,", ","},                  {", ,", ","},
};

}  // namespace

void Join_Output_Words(Engine& E) {
    E.Target_Sentence.clear();
    long first = E.Output_Index + 1;
    for (long j = 1; j <= E.Output_Index; ++j) {
        if (!is_blank(E.Output_Slots.Get_Or(j, ""))) {
            first = j;
            break;
        }
    }
    const long join_end = E.Output_Index;

    if (E.Target_Letter() == 'S') {
        DO(if (E.slot(1) == "Are" && Trim(E.slot(E.Output_Index)) == "?") E.slot(1) = "Onko");
        DO(if (E.slot(1) == "Is" && Trim(E.slot(E.Output_Index)) == "?") E.slot(1) = "Onko");
    }
    if (E.Direction_Letters() == "ES") Correct_Finnish_Slots(E, first, join_end);
    if (E.Direction_Letters() == "SE") DO(Write_Person_Relative(E));

    for (long j = first; j <= join_end; ++j) {
        DO({
            Text& s = E.slot(j);
            if (s == "tei") s = "teki";
            if (s == "teiv\xE4t") s = "teki";
            E.Target_Sentence += s;
        });
    }

    Text& t = E.Target_Sentence;
    t = LTrim(t);
    if (t.empty()) {
        t = " ";
        return;
    }
    // (A correction whose text is not in the sentence makes no copy of it.)
    for (const auto& c : Phrase_Corrections)
        if (Find_Text(t, c[0], 0) != std::string_view::npos) t = Replace(t, c[0], c[1]);
    // The closing mark after a last slot that was left empty stands right
    // behind the last word ("Ymm\xE4rr\xE4tk\xF6?", not "Ymm\xE4rr\xE4tk\xF6 ?";
    // "Where is the book?" after "Miss\xE4 kirja on?" moved its "on" forward).
    {
        size_t end = t.size();
        while (end > 0 && t[end - 1] == ' ') --end;
        if (end > 2 && t[end - 2] == ' ' && in_list(t.substr(end - 1, 1), " . ? ! ")) t.erase(end - 2, 1);
    }
    // A sentence that begins with ". " loses only that mark, not its words.
    while (begins_with(t, ". ")) t = LTrim(t.substr(2));
    if (t.empty()) {
        t = " ";
        return;
    }

    // A piece of the source that ends in a comma (the word of address the
    // split took from the question after it: "Anteeksi, " of "Anteeksi,
    // mit\xE4 sanoit?") ends in a comma too, so that the next goes on in
    // lower case ("Sorry, what did you say?").
    if (E.Source_Letter() == 'S' && E.Goes_On_After_Comma(E.Sentence_Index + 1)) {
        while (!t.empty() && (t.back() == '.' || t.back() == ':' || t.back() == ' ' || t.back() == ',')) t.pop_back();
        if (t.empty()) t = " ";
        else t += ",";
    }
    if (E.Continues(E.Sentence_Index)) {
        // A piece that goes on from the previous one keeps its first letter.
    } else if (E.Previous_Sentence_End != ",") {
        t[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(t[0])));
    } else {
        t[0] = static_cast<char>(Lower_Byte(static_cast<unsigned char>(t[0])));
    }
    E.Previous_Sentence_End = Right(Trim(t), 1);
}

}  // namespace kv
