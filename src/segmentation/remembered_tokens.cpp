// The remembered token positions of one sentence, and the aligned verb and
// particle columns of the verb-and-particle rules.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/text_hash.h"
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// Every remembered position, for the per-sentence reset and for forgetting
// the positions of a dropped word.
constexpr long Tokeniser_State::*Remembered_Positions[] = {
    &Tokeniser_State::Negation_Token,
    &Tokeniser_State::Both_And_Token,
    &Tokeniser_State::Must_Verb_Token,
    &Tokeniser_State::Caught_Particle_Token,
    &Tokeniser_State::Aina_Token,
    &Tokeniser_State::Astuu_Token,
    &Tokeniser_State::Edes_Token,
    &Tokeniser_State::Ei_Ole_Token,
    &Tokeniser_State::Ei_Token,
    &Tokeniser_State::Eiko_Token,
    &Tokeniser_State::Eivat_Token,
    &Tokeniser_State::Ettei_Token,
    &Tokeniser_State::Hyokata_Token,
    &Tokeniser_State::Is_Token,
    &Tokeniser_State::Ja_Token,
    &Tokeniser_State::Jattaa_Token,
    &Tokeniser_State::Joudu_Token,
    &Tokeniser_State::Kaataa_Token,
    &Tokeniser_State::Kaivata_Token,
    &Tokeniser_State::Kavivat_Token,
    &Tokeniser_State::Kirjata_Token,
    &Tokeniser_State::Kutsu_Token,
    &Tokeniser_State::Lahella_Token,
    &Tokeniser_State::Laittaa_Token,
    &Tokeniser_State::Maksaa_Token,
    &Tokeniser_State::Mihin_Token,
    &Tokeniser_State::Mita_Token,
    &Tokeniser_State::Modal_Token,
    &Tokeniser_State::Negative_Verb_Token,
    &Tokeniser_State::Nostaa_Token,
    &Tokeniser_State::Olen_Token,
    &Tokeniser_State::Oli_Token,
    &Tokeniser_State::Olisi_Token,
    &Tokeniser_State::Olisi_Voinut_Token,
    &Tokeniser_State::Ollut_Token,
    &Tokeniser_State::On_Token,
    &Tokeniser_State::Ota_Token,
    &Tokeniser_State::Ottaa_Token,
    &Tokeniser_State::Otti_Token,
    &Tokeniser_State::Ovat_Token,
    &Tokeniser_State::Paasi_Token,
    &Tokeniser_State::Paasta_Token,
    &Tokeniser_State::Paastiin_Token,
    &Tokeniser_State::Particle_Verb_Token,
    &Tokeniser_State::Pelastaa_Token,
    &Tokeniser_State::Peri_Token,
    &Tokeniser_State::Pitaa_Token,
    &Tokeniser_State::Pitaisi_Token,
    &Tokeniser_State::Piti_Token,
    &Tokeniser_State::Pyytamaan_Token,
    &Tokeniser_State::Saada_Token,
    &Tokeniser_State::Second_Eivat_Token,
    &Tokeniser_State::Second_Jattaa_Token,
    &Tokeniser_State::Second_On_Token,
    &Tokeniser_State::Second_Paasta_Token,
    &Tokeniser_State::Second_Vetaa_Token,
    &Tokeniser_State::Second_Voi_Token,
    &Tokeniser_State::Sytyttaa_Token,
    &Tokeniser_State::Tehda_Token,
    &Tokeniser_State::Teki_Token,
    &Tokeniser_State::Third_Jattaa_Token,
    &Tokeniser_State::Vetaa_Token,
    &Tokeniser_State::Voi_Token,
    &Tokeniser_State::Digit_Group_Token,
};

// The verbs that wait for a particle, each with its particle, in the order of
// the columns. "on" is a verb without a particle; the repeated pairs are part
// of the lists.
constexpr const char* Verb_Particle_Pairs[][2] = {
    {"kiivet\xE4", "yli"},
    {"eiv\xE4t", "en\xE4\xE4"},
    {"ei", "en\xE4\xE4"},
    {"saada", "aikaan"},
    {"emme", "voi"},
    {"piti", "kiinni"},
    {"antamaan", "anteeksi"},
    {"ei", "ikin\xE4"},
    {"l\xE4hte\xE4", "k\xE4yntiin"},
    {"hy\xF6kk\xE4si", "kimppuun"},
    {"poistuu", "k\xE4yt\xF6st\xE4"},
    {"sytytt\xE4\xE4", "palamaan"},
    {"ottaa", "vastaan"},
    {"tulisi", "toimeen"},
    {"sulkemaan", "pois"},
    {"ottaa", "k\xE4ytt\xF6\xF6n"},
    {"ei", "voida"},
    {"ottamaan", "vastaan"},
    {"p\xE4\xE4st\xE4", "eroon"},
    {"en", "voi"},
    {"ei", "pysty"},
    {"ottaa", "vastaan"},
    {"mik\xE4", "tahansa"},
    {"kertoa", "lis\xE4\xE4"},
    {"tuli", "voimaan"},
    {"otti", "haltuun"},
    {"ei", "olekaan"},
    {"sai", "kiinni"},
    {"olisi", "ollut"},
    {"ei", "olisi"},
    {"hy\xF6kk\xE4si", "kimppuun"},
    {"eik\xE4", "ole"},
    {"eiv\xE4t", "olleet"},
    {"heitell\xE4", "kivill\xE4"},
    {"eiv\xE4t", "saa"},
    {"ei", "voisi"},
    {"ei", "l\xE4hde"},
    {"ei", "pysty"},
    {"eiv\xE4t", "olisi"},
    {"eiv\xE4t", "ole"},
    {"ei", "ole"},
    {"ei", "voi"},
    {"ovat", "olleet"},
    {"ei", "ollut"},
    {"olen", "ollut"},
    {"olet", "ollut"},
    {"vuoden", "alusta"},
    {"eik\xE4", "en\xE4\xE4"},
    {"otti", "haltuunsa"},
    {"ottaa", "haltuunsa"},
    {"sytytti", "palamaan"},
    {"ottaa", "vastaan"},
    {"ei", "osaa"},
    {"eiv\xE4t", "osaa"},
    {"koko", "ajan"},
    {"k\xE4yd\xE4\xE4n", "kimppuun"},
    {"k\xE4yd\xE4", "kimppuun"},
    {"k\xE4yneen", "kimppuun"},
    {"k\xE4vi", "kimppuun"},
    {"k\xE4y", "kimppuun"},
    {"meni", "m\xF6nk\xE4\xE4n"},
    {"pukea", "p\xE4\xE4lleen"},
    {"oliko", "ollut"},
    {"kytke\xE4", "irti"},
    {"jollei", "oli"},
    {"ajoi", "p\xE4\xE4lle"},
    {"pit\xE4\xE4", "paikka"},
    {"pit\xE4\xE4", "paikkansa"},
    {"ei", "ole"},
    {"k\xE4ytt\xE4nyt", "hyv\xE4kseen"},
    {"k\xE4ytt\xE4\xE4", "hyv\xE4kseen"},
    {"ettei", "edes"},
    {"ottaa", "kiinni"},
    {"otetaan", "vastaan"},
    {"saada", "hallintaan"},
    {"ottaa", "k\xE4ytt\xF6\xF6n"},
    {"otti", "k\xE4ytt\xF6\xF6n"},
    {"ei", "saa"},
    {"osaatko", "ulkoa"},
    {"j\xE4tt\xE4\xE4", "kesken"},
    {"k\xE4yd\xE4\xE4n", "kimppuun"},
    {"k\xE4visi", "kimppuun"},
    {"asettua", "ehdolle"},
    {"sek\xE4", "ett\xE4"},
    {"asettui", "ehdolle"},
    {"l\xE4htenyt", "k\xE4yntiin"},
    {"saa", "turpaan"},
    {"tulee", "vastaan"},
    {"ei", "kuulu"},
    {"saattaa", "olla"},
    {"voi", "olla"},
    {"pit\xE4\xE4", "k\xE4yt\xF6ss\xE4"},
    {"saatu", "en\xE4\xE4"},
    {"eip\xE4", "n\xE4y"},
    {"ei", "ole"},
    {"p\xE4\xE4st\xE4", "mukaan"},
    {"emme", "ole"},
    {"pois", "k\xE4yntiin"},
    {"otti", "kantaa"},
    {"l\xE4hte\xE4", "mukaan"},
    {"l\xE4htee", "mukaan"},
    {"eik\xE4", "n\xE4y"},
    {"on", ""},
    {"eiv\xE4t", "en\xE4\xE4"},
    {"pit\xE4\xE4", "kiinni"},
    {"menn\xE4", "yhdexx\xE4"},
    {"teen", "itse"},
    {"teet", "itse"},
    {"teemme", "itse"},
    {"ei", "pit\xE4isi"},
    {"kantaa", "vastuuta"},
    {"olen", "ollut"},
    {"olet", "ollut"},
    {"olemme", "ollut"},
    {"pyyt\xE4\xE4", "anteeksi"},
    {"ottaa", "kantaa"},
    {"otti", "kiinni"},
    {"ajoivat", "takaa"},
    {"saada", "kiinni"},
    {"ei", "kerrota"},
    {"tekeek\xF6", "mieli"},
    {"pyysi", "anteeksi"},
    {"ottavat", "yhteen"},
    {"ajoi", "takaa"},
    {"otettiin", "kiinni"},
    {"j\xE4i", "kiinni"},
    {"ajaa", "p\xE4\xE4lle"},
    {"muita", "parempia"},
    {"muita", "huonempia"},
    {"pit\xE4\xE4", "yll\xE4"},
    {"nouse", "esiin"},
    {"lensi", "yli"},
    {"k\xE4ymme", "l\xE4pi"},
    {"nouse", "esiin"},
    {"pit\xE4\xE4", "huolta"},
    {"pit\xE4v\xE4t", "huolta"},
    {"maksamaan", "takaisin"},
    {"l\xE4hte\xE4", "k\xE4yntiin"},
    {"l\xE4htenyt", "k\xE4yntiin"},
    {"l\xE4hteneet", "mukaan"},
    {"l\xF6iv\xE4t", "\xE4llik\xE4ll\xE4"},
    {"ettei", "ole"},
    {"eiv\xE4t", "tunne"},
    {"sulkeneet", "pois"},
    {"l\xE4hte\xE4", "pois"},
    {"ottaa", "mukaan"},
    {"sai", "haltuunsa"},
    {"meni", "pieleen"},
    {"k\xE4ym\xE4\xE4n", "kimppuun"},
    {"miten", "k\xE4y"},
    {"k\xE4ytti", "hyv\xE4ksi"},
    {"sytytti", "tuleen"},
    {"j\xE4tt\xE4\xE4", "v\xE4liin"},
    {"j\xE4tti", "v\xE4liin"},
    {"pyyt\xE4nyt", "anteeksi"},
    {"sataa", "lunta"},
    {"k\xE4yd\xE4", "l\xE4pi"},
    {"kysyy", "neuvoa"},
    {"ollaan", "oltu"},
    {"marssi", "ulos"},
    {"p\xE4\xE4st\xE4\xE4", "vapaaksi"},
    {"nostin", "yl\xF6s"},
    {"pid\xE4", "p\xE4iv\xE4kirjaa"},
    {"eiv\xE4t", "toimi"},
    {"tulla", "toimeen"},
    {"istua", "linnassa"},
    {"vuoden", "lopussa"},
    {"voidaan", "ottaa"},
    {"saa", "kenk\xE4\xE4"},
    {"meni", "naimisiin"},
    {"pit\xE4\xE4", "hengiss\xE4"},
    {"ottaneet", "vastaan"},
    {"ottavat", "vastaan"},
    {"pit\xE4m\xE4\xE4n", "kiinni"},
    {"puukotti", "hengilt\xE4"},
    {"eih\xE4n", "ole"},
    {"j\xE4tti", "pois"},
    {"en", "olisi"},
    {"et", "olisi"},
    {"emme", "olisi"},
    {"t\xE4xll\xE4", "on"},
    {"en", "en\xE4\xE4"},
    {"k\xE4ytti", "hyv\xE4kseen"},
    {"taistella", "vastaan"},
    {"eih\xE4n", "anneta"},
    {"anna", "anteeksi"},
    {"ei", "usko"},
    {"ei", "aleta"},
    {"pitiv\xE4t", "enemm\xE4n"},
    {"puhua", "\xE4\xE4neen"},
    {"j\xE4\xE4" "d\xE4", "kiinni"},
    {"ettei", "l\xE4hde"},
    {"pian", "j\xE4lkeen"},
    {"ottamaan", "mukaan"},
    {"k\xE4ymme", "k\xE4siksi"},
    {"ajamaan", "takaa"},
    {"tullut", "ilmi"},
    {"eiv\xE4tk\xE4", "voi"},
    {"emmek\xE4", "voi"},
    {"osoittivat", "mielt\xE4\xE4n"},
    {"pyytell\xE4", "anteeksi"},
    {"k\xE4ytt\xE4nyt", "hyv\xE4ksi"},
    {"meniv\xE4t", "naimisiin"},
    {"k\xE4yv\xE4t", "sotaa"},
    {"p\xE4\xE4stiin", "sopuun"},
    {"aina", "asti"},
    {"pit\xE4nyt", "kiinni"},
    {"todistaa", "vastaan"},
    {"saa", "aikaan"},
    {"k\xE4yd\xE4\xE4n", "l\xE4pi"},
    {"tulee", "voimaan"},
    {"juoksi", "karkuun"},
    {"sytyttiv\xE4t", "palamaan"},
    {"sulkea", "pois"},
    {"otti", "vastaan"},
    {"ottaa", "kantaa"},
    {"tuli", "ilmi"},
    {"ottaa", "huomioon"},
    {"menn\xE4", "pieleen"},
    {"mennyt", "pieleen"},
    {"ampua", "alas"},
    {"ampui", "alas"},
};

// The words of one column, each with the places of the blank before it, in
// order, filed in an open-addressed table by the hash of the word (a table
// of at least four places a word, so that a token that is no verb and no
// particle mostly meets an empty place at once).
class Column_Word_Index {
public:
    void Add(const Text& w, long place) { building_[w].push_back(place); }
    // The words added become the index.
    void Finish() {
        size_t size = 16;
        while (size < building_.size() * 4) size *= 2;
        table_.assign(size, 0);
        mask_ = size - 1;
        for (auto& [w, places] : building_) {
            words_.push_back(w);
            places_.push_back(std::move(places));
            size_t k = Text_Hash(w) & mask_;
            while (table_[k] != 0) k = (k + 1) & mask_;
            table_[k] = static_cast<uint32_t>(words_.size());
        }
        building_.clear();
    }
    // The places of w (not empty), or nullptr when w is no word of the column.
    const std::vector<long>* Find(std::string_view w) const {
        for (size_t k = Text_Hash(w) & mask_;; k = (k + 1) & mask_) {
            const uint32_t n = table_[k];
            if (n == 0) return nullptr;
            if (words_[n - 1] == w) return &places_[n - 1];
        }
    }

private:
    std::map<Text, std::vector<long>> building_;
    // The number of the word (from 1) at each place, 0 where none is.
    std::vector<uint32_t> table_;
    size_t mask_ = 0;
    std::vector<Text> words_;
    std::vector<std::vector<long>> places_;
};

struct Columns {
    Text verbs;
    Text particles;
    Column_Word_Index verb_places;
    Column_Word_Index particle_places;
};

// The two lists in aligned columns: each begins with a blank, and each pair
// takes the width of its longer word and one blank, so that a particle begins
// at the same character position as its verb.
const Columns& Particle_Column_Lists() {
    static const Columns columns = [] {
        Columns c;
        c.verbs = " ";
        c.particles = " ";
        for (const auto& pair : Verb_Particle_Pairs) {
            const Text verb = pair[0];
            const Text particle = pair[1];
            const long place = Len(c.verbs);
            c.verb_places.Add(verb, place);
            if (!particle.empty()) c.particle_places.Add(particle, place);
            const size_t width = std::max(verb.size(), particle.size()) + 1;
            c.verbs += verb + Text(width - verb.size(), ' ');
            c.particles += particle + Text(width - particle.size(), ' ');
        }
        c.verb_places.Finish();
        c.particle_places.Finish();
        return c;
    }();
    return columns;
}

}  // namespace

void Forget_Positions_Beyond(Engine& E, long last) {
    Tokeniser_State& T = E;
    for (auto position : Remembered_Positions) {
        if (T.*position > last) T.*position = 0;
    }
}

long Highest_Remembered_Position(const Engine& E) {
    const Tokeniser_State& T = E;
    long highest = 0;
    for (auto position : Remembered_Positions) highest = std::max(highest, T.*position);
    return highest;
}

long Lowest_Remembered_Position(const Engine& E) {
    const Tokeniser_State& T = E;
    long lowest = 0;
    for (auto position : Remembered_Positions) lowest = std::min(lowest, T.*position);
    return lowest;
}

std::vector<long> Column_Places(const Engine& E, Column column, std::string_view w) {
    std::vector<long> places;
    if (w.empty()) return places;
    const Columns& lists = Particle_Column_Lists();
    const Counted_Text& text = column == Column::Verbs ? E.Particle_Verb_Columns : E.Particle_Columns;
    const uint64_t built_at = column == Column::Verbs ? E.Particle_Verb_Columns_Built_At : E.Particle_Columns_Built_At;
    if (w.find(' ') == std::string_view::npos && text.Changes() == built_at) {
        // A word without a blank stands framed in the column exactly where it
        // is one of the column's words.
        const auto& index = column == Column::Verbs ? lists.verb_places : lists.particle_places;
        if (const std::vector<long>* hit = index.Find(w)) places = *hit;
        return places;
    }
    const Text framed = " " + Text(w) + " ";
    // (The search by the characters inside the blanks: a search by the
    // opening blank would stop at every blank of the column.)
    for (size_t p = Find_Text(text, framed, 0); p != Text::npos; p = Find_Text(text, framed, p + 1))
        places.push_back(static_cast<long>(p) + 1);
    return places;
}

bool Stands_In_Column(const Engine& E, Column column, std::string_view w) {
    if (w.empty()) return false;
    const Counted_Text& text = column == Column::Verbs ? E.Particle_Verb_Columns : E.Particle_Columns;
    const uint64_t built_at = column == Column::Verbs ? E.Particle_Verb_Columns_Built_At : E.Particle_Columns_Built_At;
    // (The blank looked for in the word's few bytes in place.)
    if (!Word_Has_Blank(w) && text.Changes() == built_at) {
        const Columns& lists = Particle_Column_Lists();
        const auto& index = column == Column::Verbs ? lists.verb_places : lists.particle_places;
        const std::vector<long>* hit = index.Find(w);
        return hit != nullptr && !hit->empty();
    }
    const Text framed = " " + Text(w) + " ";
    return Find_Text(text, framed, 0) != Text::npos;
}

void Reset_Remembered_Tokens(Engine& E) {
    Tokeniser_State& T = E;
    for (auto position : Remembered_Positions) T.*position = 0;
    E.Closing_Marks = ".,;?!)}]'\"";
    // The columns are laid anew from the lists where a change was made to
    // them since they were last laid (a column unchanged since then holds
    // the list's text still: it is not copied again for each sentence).
    const Columns& columns = Particle_Column_Lists();
    if (E.Particle_Verb_Columns.Changes() != E.Particle_Verb_Columns_Built_At) {
        E.Particle_Verb_Columns = columns.verbs;
        E.Particle_Verb_Columns_Built_At = E.Particle_Verb_Columns.Changes();
    }
    if (E.Particle_Columns.Changes() != E.Particle_Columns_Built_At) {
        E.Particle_Columns = columns.particles;
        E.Particle_Columns_Built_At = E.Particle_Columns.Changes();
    }
}

}  // namespace kv
