// "something", "anything" and "nothing" with an adjective or a verb of what
// to do with it: the adjective in the partitive after "jotakin" or "mit\xE4\xE4n"
// ("jotakin tyhm\xE4\xE4", "mit\xE4\xE4n outoa"), and "to" and the verb the passive
// present participle in the partitive ("jotakin sy\xF6t\xE4v\xE4\xE4", "ei mit\xE4\xE4n
// teht\xE4v\xE4\xE4", "jotakin t\xE4rke\xE4\xE4 kerrottavaa").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// (The frame runs the rule only in a sentence with "something",
// "anything" or "nothing".)
// The pronouns that the look-up gives them.
constexpr Literal_Words Something_Pronouns = " jotakin jotain mit\xE4\xE4n ei mit\xE4\xE4n ";
// The verbs whose participle tells what there is to do with the thing
// ("jotakin luettavaa"); after another verb "to" tells why ("tein jotakin
// auttaakseni").
constexpr Literal_Words Something_Verbs =
    " sy\xF6" "d\xE4 juoda lukea tehd\xE4 sanoa kertoa kirjoittaa katsoa n\xE4hd\xE4 kuunnella pel\xE4t\xE4 salata piilottaa "
    "menett\xE4\xE4 tarjota lis\xE4t\xE4 kysy\xE4 oppia selitt\xE4\xE4 valittaa juhlia ostaa antaa n\xE4ytt\xE4\xE4 pest\xE4 "
    "pukea hoitaa korjata odottaa ";

// The partitive of the passive present participle of the verb of slot v
// (sy\xF6ty: "sy\xF6t\xE4v\xE4\xE4"); empty when its forms cannot be built.
Text Something_Participle(Engine& E, long v) {
    build(E, Verb_Word, v);
    Text participle;
    DO(participle = E.Case_Form_Table[3]);
    if (Len(participle) < 3) return Text();
    const Text last = Right(participle, 1);
    if (last != "u" && last != "y") return Text();
    DO(participle = form(E, v, 3));
    return Left(participle, Len(participle) - 1) + (last == "u" ? "avaa" : "\xE4v\xE4\xE4");
}

}  // namespace

void Something_Partitive_Rule(Engine& E) {
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(lower_in(E, p, Something_Pronouns), E.slot(p + 1) == " "))) continue;
        long q = p + 2;
        // The adjective after the pronoun (not an adverb the look-up gave
        // as a modifier).
        if (WHEN(all(E.code_at(q) == "05", InStr(E.slot(q), " ") == 0)) && !Takes_No_Endings(E.slot(q))) {
            build(E, Nominal_Word, q);
            take_form(E, q, 7);
            DO(E.set_code_at(q, "88"));
            q += 2;
        }
        // "to" and a verb of the list.
        if (q + 2 > end || !WHEN(all(E.slot(q - 1) == " ", lower_in(E, q, " to "), E.code_at(q) == "90",
                                     E.slot(q + 1) == " ", E.code_at(q + 2) == "03", lower_in(E, q + 2, Something_Verbs))))
            continue;
        Text verb;
        DO(verb = LCase(E.slot(q + 2)));
        const Text participle = Something_Participle(E, q + 2);
        if (participle.empty()) continue;
        DO(E.slot(q + 2) = participle);
        DO(E.set_code_at(q + 2, "88"));
        // A person after a verb of giving or telling receives it: the
        // allative ("jotakin kerrottavaa sinulle").
        if (q + 4 <= end && Object_Frame_Ending(verb, "receiver") != nullptr &&
            WHEN(all(E.slot(q + 3) == " ", E.code_at(q + 4) == "29"))) {
            static constexpr std::string_view Receivers[][2] = {{"min\xE4", "minulle"}, {"sin\xE4", "sinulle"},
                                                                {"h\xE4n", "h\xE4nelle"}, {"me", "meille"},
                                                                {"te", "teille"},          {"he", "heille"}};
            for (const auto& r : Receivers)
                if (WHEN(LCase(E.slot(q + 4)) == r[0])) {
                    DO(E.slot(q + 4) = Text(r[1]));
                    DO(E.set_code_at(q + 4, "88"));
                }
        }
        remove_slot(E, q);
    }
}

}  // namespace kv::sentence_pass
