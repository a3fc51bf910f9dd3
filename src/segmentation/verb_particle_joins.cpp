// Verb and particle joins: the sixth stretch of the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {
constexpr char Soft_Hyphen = '\xAD';
}  // namespace

// The words of rule 5 and the rules after it.
constexpr Newest_Word_Gate Verb_Particle_Words_5_On{
    " sek\xE4 maksaa en\xE4\xE4 ett\xE4 v\xE4list\xE4 pois syytteen against huomioon veti "
    "vet\xE4\xE4 p\xE4\xE4lle not yl\xF6s hengen anteeksi eroon ollut kokoon "};

// The tokens of every rule of the block: the words of rules 1, 2 and 5 on,
// and a token with a soft hyphen (rules 3 and 4).
constexpr Newest_Word_Gate Verb_Particle_Tokens = Newest_Word_Gate(
    " hein\xE4-sirkat ole sek\xE4 maksaa en\xE4\xE4 ett\xE4 v\xE4list\xE4 pois syytteen against huomioon "
    "veti vet\xE4\xE4 p\xE4\xE4lle not yl\xF6s hengen anteeksi eroon ollut kokoon ").Holding("\xAD");

template <bool Passing_Over>
Flow Verb_And_Particle_Joins(Engine& E) {
    if (!Verb_Particle_Tokens.May_Act<Passing_Over>(E)) return Flow::Go_On;
    // Rule 1.
    if (WHEN(newest(E) == "hein\xE4-sirkat")) DO(newest(E) = "hein\xE4sirkat");
    // Rule 2. A coordinated "ole" ("eivät ja ole") takes no negation.
    if (E.Source_Count > 2) {
        if (WHEN(all(newest(E) == "ole", in_list(previous_word(E), " ja tai ")))) {
            E.Second_Eivat_Token = 0;
            E.Ei_Token = 0;
            E.On_Token = 0;
            E.Particle_Verb_Token = 0;
        }
    }
    // Rule 3.
    if (WHEN(Place_Of_Byte(newest(E), Soft_Hyphen) > 0)) DO(Mid_Set(newest(E), Place_Of_Byte(newest(E), Soft_Hyphen), 1, "-"));
    // Rule 4.
    if (WHEN(Place_Of_Byte(newest(E), Soft_Hyphen) > 0)) DO(Mid_Set(newest(E), Place_Of_Byte(newest(E), Soft_Hyphen), 1, "-"));
    if (Verb_Particle_Words_5_On.May_Act<Passing_Over>(E)) {
        // Rule 5.
        if (WHEN(newest(E) == "sek\xE4")) E.Both_And_Token = E.Source_Count;
        // Rule 6.
        if (WHEN(newest(E) == "maksaa")) E.Maksaa_Token = E.Source_Count;
        // Rule 7.
        if (WHEN(all(newest(E) == "en\xE4\xE4", E.Second_Voi_Token > 0))) {
            DO(E.token(E.Second_Voi_Token) = "ei voi en\xE4\xE4");
            E.Second_Voi_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 8. "sekä A että B" reads "molemmat A ja B".
        if (WHEN(all(newest(E) == "ett\xE4", E.Both_And_Token > 0))) {
            DO(E.token(E.Both_And_Token) = "molemmat");
            DO(newest(E) = "ja");
            E.Both_And_Token = 0;
        }
        // Rule 9.
        if (WHEN(all(newest(E) == "v\xE4list\xE4", E.Third_Jattaa_Token > 0))) {
            DO(E.token(E.Third_Jattaa_Token) = "j\xE4tt\xE4\xE4 v\xE4list\xE4");
            E.Third_Jattaa_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 10.
        if (WHEN(all(newest(E) == "pois", E.Maksaa_Token > 0))) {
            if (ended(join_onto(E, E.Maksaa_Token, "pois"))) return Flow::Finished;
            E.Maksaa_Token = 0;
        }
        // Rule 11.
        if (WHEN(all(newest(E) == "syytteen", E.Nostaa_Token > 0))) {
            DO(E.token(E.Nostaa_Token) = "nostaa syytteen");
            E.Nostaa_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 12.
        if (WHEN(all(newest(E) == "against", E.Ota_Token > 0))) {
            DO(E.token(E.Ota_Token) = "ottaa vastaan");
            E.Ota_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 13.
        if (WHEN(all(newest(E) == "huomioon", E.Ota_Token > 0))) {
            if (ended(join_onto(E, E.Ota_Token, "huomioon"))) return Flow::Finished;
            E.Ota_Token = 0;
        }
        // Rule 14.
        if (WHEN(any(newest(E) == "veti", newest(E) == "vet\xE4\xE4"))) E.Second_Vetaa_Token = E.Source_Count;
        // Rule 15.
        if (WHEN(all(newest(E) == "p\xE4\xE4lle", E.Second_Vetaa_Token > 0))) {
            if (ended(join_onto(E, E.Second_Vetaa_Token, "p\xE4\xE4lle"))) return Flow::Finished;
            E.Second_Vetaa_Token = 0;
        }
        // Rule 16. "Is it not" reads "it is not".
        if (WHEN(all(newest(E) == "not", E.Is_Token > 0, E.Source_Count == E.Is_Token + 4))) {
            DO(E.token(E.Is_Token) = E.token(E.Is_Token + 2));
            DO(E.token(E.Is_Token + 2) = "is");
            E.Is_Token = 0;
        }
        // Rule 17.
        if (WHEN(all(newest(E) == "yl\xF6s", E.Kirjata_Token > 0))) {
            if (ended(join_onto(E, E.Kirjata_Token, "yl\xF6s"))) return Flow::Finished;
            E.Kirjata_Token = 0;
        }
        // Rule 18.
        if (WHEN(all(newest(E) == "hengen", E.Pelastaa_Token > 0))) {
            DO(E.token(E.Pelastaa_Token) = "pelastaa hengen");
            E.Pelastaa_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 19.
        if (WHEN(all(newest(E) == "anteeksi", E.Pyytamaan_Token > 0))) {
            if (ended(join_onto(E, E.Pyytamaan_Token, "anteeksi"))) return Flow::Finished;
            E.Pyytamaan_Token = 0;
        }
        // Rule 20.
        if (WHEN(all(newest(E) == "eroon", E.Paasta_Token > 0))) {
            DO(E.token(E.Paasta_Token) = "p\xE4\xE4st\xE4 eroon");
            E.Paasta_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 21.
        if (WHEN(all(newest(E) == "ollut", E.Olen_Token > 0))) {
            if (ended(join_onto(E, E.Olen_Token, "ollut"))) return Flow::Finished;
            E.Olen_Token = 0;
        }
        // Rule 22.
        if (WHEN(all(newest(E) == "kokoon", E.Kutsu_Token > 0))) {
            if (ended(join_onto(E, E.Kutsu_Token, "kokoon"))) return Flow::Finished;
            E.Kutsu_Token = 0;
        }
    }
    return Flow::Go_On;
}

template Flow Verb_And_Particle_Joins<true>(Engine& E);
template Flow Verb_And_Particle_Joins<false>(Engine& E);

}  // namespace kv
