#include "segmentation/token_rewrites.h"

namespace kv {

void Reset_Remembered_Tokens(Engine& E) {
    E.Negation_Token = 0;
    E.Both_And_Token = 0;
    E.Must_Verb_Token = 0;
    E.Caught_Particle_Token = 0;
    E.Aina_Token = 0;
    E.Astuu_Token = 0;
    E.Edes_Token = 0;
    E.Ei_Ole_Token = 0;
    E.Ei_Token = 0;
    E.Eiko_Token = 0;
    E.Eivat_Token = 0;
    E.Ettei_Token = 0;
    E.Hyokata_Token = 0;
    E.Is_Token = 0;
    E.Ja_Token = 0;
    E.Jattaa_Token = 0;
    E.Joudu_Token = 0;
    E.Kaataa_Token = 0;
    E.Kaivata_Token = 0;
    E.Kavivat_Token = 0;
    E.Kirjata_Token = 0;
    E.Kutsu_Token = 0;
    E.Lahella_Token = 0;
    E.Laittaa_Token = 0;
    E.Maksaa_Token = 0;
    E.Mihin_Token = 0;
    E.Mita_Token = 0;
    E.Modal_Token = 0;
    E.Negative_Verb_Token = 0;
    E.Nostaa_Token = 0;
    E.Olen_Token = 0;
    E.Oli_Token = 0;
    E.Olisi_Token = 0;
    E.Olisi_Voinut_Token = 0;
    E.Ollut_Token = 0;
    E.On_Token = 0;
    E.Ota_Token = 0;
    E.Ottaa_Token = 0;
    E.Otti_Token = 0;
    E.Ovat_Token = 0;
    E.Paasi_Token = 0;
    E.Paasta_Token = 0;
    E.Paastiin_Token = 0;
    E.Particle_Verb_Token = 0;
    E.Pelastaa_Token = 0;
    E.Peri_Token = 0;
    E.Pitaa_Token = 0;
    E.Pitaisi_Token = 0;
    E.Piti_Token = 0;
    E.Pyytamaan_Token = 0;
    E.Saada_Token = 0;
    E.Second_Eivat_Token = 0;
    E.Second_Jattaa_Token = 0;
    E.Second_On_Token = 0;
    E.Second_Paasta_Token = 0;
    E.Second_Vetaa_Token = 0;
    E.Second_Voi_Token = 0;
    E.Sytyttaa_Token = 0;
    E.Tehda_Token = 0;
    E.Teki_Token = 0;
    E.Third_Jattaa_Token = 0;
    E.Vetaa_Token = 0;
    E.Voi_Token = 0;

    E.Closing_Marks = ".,;?!)}]'\"";
}

}  // namespace kv
