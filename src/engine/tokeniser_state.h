// Positions the token rewrites remember within one sentence (indices into
// Source_Tokens, 0 meaning none), and the tokeniser's working values. All
// positions are 0 at the start of every sentence.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/counted_text.h"
#include "runtime/text.h"

namespace kv {

// A token in lower case, and the token it was made from.
struct Newest_Lower_Case {
    Text of;
    Text lower;
};

struct Tokeniser_State {
    // Read by later stages as well.
    long Negation_Token = 0;         // last "eikä"
    long Both_And_Token = 0;         // last "sekä"
    long Must_Verb_Token = 0;        // last "pitää"
    long Caught_Particle_Token = 0;  // last "kiinni"

    // Positions remembered by the token rewrites (the rule that sets each is
    // named where it is set).
    long Aina_Token = 0;
    long Astuu_Token = 0;
    long Edes_Token = 0;
    long Ei_Ole_Token = 0;
    long Ei_Token = 0;
    long Eiko_Token = 0;
    long Eivat_Token = 0;
    long Ettei_Token = 0;
    long Hyokata_Token = 0;
    long Is_Token = 0;
    long Ja_Token = 0;
    long Jattaa_Token = 0;
    long Joudu_Token = 0;
    long Kaataa_Token = 0;
    long Kaivata_Token = 0;
    long Kavivat_Token = 0;
    long Kirjata_Token = 0;
    long Kutsu_Token = 0;
    long Lahella_Token = 0;
    long Laittaa_Token = 0;
    long Maksaa_Token = 0;
    long Mihin_Token = 0;
    long Mita_Token = 0;
    long Modal_Token = 0;
    long Negative_Verb_Token = 0;
    long Nostaa_Token = 0;
    long Olen_Token = 0;
    long Oli_Token = 0;
    long Olisi_Token = 0;
    long Olisi_Voinut_Token = 0;
    long Ollut_Token = 0;
    long On_Token = 0;
    long Ota_Token = 0;
    long Ottaa_Token = 0;
    long Otti_Token = 0;
    long Ovat_Token = 0;
    long Paasi_Token = 0;
    long Paasta_Token = 0;
    long Paastiin_Token = 0;
    long Particle_Verb_Token = 0;
    long Pelastaa_Token = 0;
    long Peri_Token = 0;
    long Pitaa_Token = 0;
    long Pitaisi_Token = 0;
    long Piti_Token = 0;
    long Pyytamaan_Token = 0;
    long Saada_Token = 0;
    long Second_Eivat_Token = 0;
    long Second_Jattaa_Token = 0;
    long Second_On_Token = 0;
    long Second_Paasta_Token = 0;
    long Second_Vetaa_Token = 0;
    long Second_Voi_Token = 0;
    long Sytyttaa_Token = 0;
    long Tehda_Token = 0;
    long Teki_Token = 0;
    long Third_Jattaa_Token = 0;
    long Vetaa_Token = 0;
    long Voi_Token = 0;

    // The aligned verb and particle columns of the verb-and-particle rules,
    // and the counts of their changes at which they were last set to the
    // columns as built (their index of words holds while the count is the
    // same; none before the first sentence).
    Counted_Text Particle_Verb_Columns;
    Counted_Text Particle_Columns;
    uint64_t Particle_Verb_Columns_Built_At = UINT64_MAX;
    uint64_t Particle_Columns_Built_At = UINT64_MAX;

    // The word that the join of digit groups made last ("1 000" gives "1000",
    // which a further group "000" may join).
    long Digit_Group_Token = 0;

    // The newest token of the rewrites in lower case (see newest_lower).
    Newest_Lower_Case Newest_Lower;

    // Working values of one call of Tokenise_Sentence.
    std::vector<Text> Sentence_Words;
    long First_Word_Index = 0;
    long Word_Index = 0;
    Text Pending_Separator = " ";
    Text Closing_Marks = ".,;?!)}]'\"";
    // The separator slot that a closing quote of the newest token was put into
    // in this pass (0 when none): the end of the token step keeps it.
    long Quote_Separator_Slot = 0;
    // The closing marks split off the words of this sentence, in the order
    // they were split off; they go in front of Text_Buffers(1) (the last one
    // first) when the sentence is done.
    Text Split_Off_Marks;
};

}  // namespace kv
