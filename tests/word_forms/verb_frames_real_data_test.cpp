// English verb frames and impersonal clauses translated into Finnish on the
// real data, each whole sentence as it must come out: the "it" of the
// weather, the clock, the day and an opinion, which Finnish leaves without a
// subject; "should have" and "could have" with a participle, which Finnish
// says with the perfect of the modal's conditional; the object of the
// imperative; two subjects that "and" joins.
#include <string>

#include "support/real_data.h"

namespace kv {
namespace {

struct Verb_Frames : test::Real_Data_Test<Verb_Frames> {
    static std::string Fi(const std::string& english) { return Trim(Go(english, true)); }
};

struct Frame_Case {
    const char* english;
    const char* finnish;
};

void Expect_Frames(const Frame_Case* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(Verb_Frames::Fi(cases[i].english), cases[i].finnish) << cases[i].english;
}

#define EXPECT_FRAMES(cases) Expect_Frames(cases, sizeof(cases) / sizeof(cases[0]))

// "it is" of the weather and the time of day has no subject; an adverb of
// time or place after it comes first; the adjectives in -inen and a negated
// adjective are in the partitive; "very" under the negation is "kovin".
TEST_F(Verb_Frames, TheWeatherHasNoSubject) {
    const Frame_Case cases[] = {
        {"It is cold.", "On kylm\xE4."},
        {"It was hot.", "Oli kuuma."},
        {"It's too late.", "On liian my\xF6h\xE4."},
        {"It's cold today.", "T\xE4n\xE4\xE4n on kylm\xE4."},
        {"It's dark outside.", "Ulkona on pime\xE4."},
        {"It's foggy.", "On sumuista."},
        {"It isn't cold.", "Ei ole kylm\xE4\xE4."},
        {"It wasn't very cold yesterday.", "Eilen ei ollut kovin kylm\xE4\xE4."},
        // In a second clause too.
        {"It was cold, and it was windy.", "Oli kylm\xE4, ja oli tuulista."},
        {"It's late, let's go.", "On my\xF6h\xE4, l\xE4hdet\xE4\xE4n."},
        // A thing that is cold keeps its subject.
        {"The soup is cold.", "Keitto on kylm\xE4\xE4."},
        {"It is a cold day.", "Se on kylm\xE4 p\xE4iv\xE4."},
    };
    EXPECT_FRAMES(cases);
}

// The clock and the day: "Kello on viisi", "T\xE4n\xE4\xE4n on sunnuntai".
TEST_F(Verb_Frames, TheClockAndTheDay) {
    const Frame_Case cases[] = {
        {"It is three o'clock.", "Kello on kolme."},
        {"It's five o'clock.", "Kello on viisi."},
        {"It's Sunday today.", "T\xE4n\xE4\xE4n on sunnuntai."},
    };
    EXPECT_FRAMES(cases);
}

// "it is going to" of the weather or of a thing is a prediction, which
// Finnish says in the present, with "kohta" when nothing else tells when;
// "going to" of a person is the intention "aikoa".
TEST_F(Verb_Frames, GoingToOfTheWeatherIsAPrediction) {
    const Frame_Case cases[] = {
        {"It is going to rain.", "Kohta sataa."},
        {"It's going to be cold.", "Kohta on kylm\xE4."},
        {"It's going to be cold tomorrow.", "Huomenna on kylm\xE4."},
        {"It's going to be fun.", "Siit\xE4 tulee hauskaa."},
        {"He is going to buy a car.", "H\xE4n aikoo ostaa auton."},
    };
    EXPECT_FRAMES(cases);
}

// "isn't going to": of a person the negated intention "ei aio", of a thing
// or the weather the negated verb itself.
TEST_F(Verb_Frames, NegatedGoingTo) {
    const Frame_Case cases[] = {
        {"Mary isn't going to hurt you.", "Mary ei aio satuttaa sinua."},
        {"We aren't going to win.", "Emme aio voittaa."},
        {"The teacher isn't going to come.", "Opettaja ei aio tulla."},
        {"This is never going to stop.", "T\xE4m\xE4 ei koskaan pys\xE4hdy."},
        {"The bus isn't going to come.", "Bussi ei tule."},
        {"It isn't going to rain.", "Ei sada."},
    };
    EXPECT_FRAMES(cases);
}

// An unreal "if" with "would" in the other clause: "were" and "had" of the
// condition in the conditional ("olisit", the owner of "had" in the
// adessive), "would" after a question word in the second clause too.
TEST_F(Verb_Frames, AnUnrealConditionAndItsQuestion) {
    const Frame_Case cases[] = {
        {"If you were rich, what would you buy?", "Jos olisit rikas, mit\xE4 ostaisit?"},
        {"If Tom were here, he would help us.", "Jos Tom olisi t\xE4\xE4ll\xE4, h\xE4n auttaisi meit\xE4."},
        {"If they were here, they would help.", "Jos he olisivat t\xE4\xE4ll\xE4, he auttaisivat."},
        {"If you had money, what would you buy?", "Jos sinulla olisi rahaa, mit\xE4 ostaisit?"},
        {"If he came, we would leave.", "Jos h\xE4n tulisi, l\xE4htisimme."},
    };
    EXPECT_FRAMES(cases);
}

// "Why doesn't" with a name or noun subject puts the subject before "ei",
// in the tense of the do-word; "so", "then" or "now" before "don't" with no
// subject forbids with "\xE4l\xE4".
TEST_F(Verb_Frames, NegatedQuestionsAndForbidding) {
    const Frame_Case cases[] = {
        {"Why doesn't Tom like cats?", "Miksi Tom ei pid\xE4 kissoista?"},
        {"Why didn't Tom come?", "Miksi Tom ei tullut?"},
        {"Why didn't Mary eat the cake?", "Miksi Mary ei sy\xF6nyt kakkua?"},
        {"Why doesn't she come?", "Miksi h\xE4n ei tule?"},
        {"Then don't go.", "Sitten \xE4l\xE4 mene."},
        {"Now don't touch it.", "Nyt \xE4l\xE4 koske siihen."},
        {"So don't eat the cake.", "Joten \xE4l\xE4 sy\xF6 kakkua."},
        // With a subject it is a statement.
        {"Then they don't come.", "Sitten he eiv\xE4t tule."},
        // "did not" with a verb of a phrase: the past.
        {"Tom didn't go to work.", "Tom ei mennyt t\xF6ihin."},
        {"We didn't give up.", "Emme luovuttaneet."},
        {"I don't go to work.", "En mene t\xF6ihin."},
    };
    EXPECT_FRAMES(cases);
}

// An opinion of an infinitive after a word of degree, or of a clause: the
// adjective in the partitive, the infinitive in its first form.
TEST_F(Verb_Frames, AnOpinionOfAnInfinitiveOrAClause) {
    const Frame_Case cases[] = {
        {"It is very hard to say.", "On hyvin vaikeaa sanoa."},
        {"It's too early to leave.", "On liian aikaista l\xE4hte\xE4."},
        {"It is easy to learn.", "On helppoa oppia."},
        {"It is strange that she left.", "On outoa, ett\xE4 h\xE4n l\xE4hti."},
    };
    EXPECT_FRAMES(cases);
}

// "should have" and "could have" with a participle: the perfect of the
// conditional of "pit\xE4\xE4" or "voida" in the person of the subject, the
// verb in its first infinitive; "should" in the genitive of a name; the
// object of the necessive in the nominative, negated in the partitive.
TEST_F(Verb_Frames, ShouldHaveAndCouldHave) {
    const Frame_Case cases[] = {
        {"I should have called you.", "Minun olisi pit\xE4nyt soittaa sinulle."},
        {"I shouldn't have stayed.", "Minun ei olisi pit\xE4nyt j\xE4\xE4" "d\xE4."},
        {"We shouldn't have come here.", "Meid\xE4n ei olisi pit\xE4nyt tulla t\xE4nne."},
        {"I should have read the book.", "Minun olisi pit\xE4nyt lukea kirja."},
        {"Tom should have bought a car.", "Tomin olisi pit\xE4nyt ostaa auto."},
        {"Mary should've told me.", "Maryn olisi pit\xE4nyt kertoa minulle."},
        {"We shouldn't have sold this house.", "Meid\xE4n ei olisi pit\xE4nyt myyd\xE4 t\xE4t\xE4 taloa."},
        {"I could have helped you.", "Olisin voinut auttaa sinua."},
        {"They could have died.", "He olisivat voineet kuolla."},
        {"My parents could have helped.", "Vanhempani olisivat voineet auttaa."},
        {"Tom couldn't have done it.", "Tom ei olisi voinut tehd\xE4 sit\xE4."},
        // "have" of possession after a modal: the owner in the adessive;
        // "must be" keeps the genitive.
        {"You should have a car.", "Sinulla pit\xE4isi olla auto."},
        {"You must have a ticket.", "Sinulla t\xE4ytyy olla lippu."},
        {"You must be tired.", "Sinun t\xE4ytyy olla v\xE4synyt."},
    };
    EXPECT_FRAMES(cases);
}

// The whole object of an opening imperative is in the nominative, with its
// adjective or demonstrative; its partial object is in the partitive.
TEST_F(Verb_Frames, TheObjectOfTheImperative) {
    const Frame_Case cases[] = {
        {"Buy a new car.", "Osta uusi auto."},
        {"Open the red door.", "Avaa punainen ovi."},
        {"Take the big box.", "Ota iso laatikko."},
        {"Drink hot tea.", "Juo kuumaa teet\xE4."},
        {"Buy new shoes.", "Osta uusia kenki\xE4."},
        {"Don't buy a new car.", "\xC4l\xE4 osta uutta autoa."},
        // A question is no imperative.
        {"Did you buy a new car?", "Ostitko uuden auton?"},
    };
    EXPECT_FRAMES(cases);
}

// Two names or nouns that "and" joins as the subject: the verb in the third
// person plural, present or past, the negation verb and "voida" too; a pair
// with a pronoun of the first person keeps its own person.
TEST_F(Verb_Frames, TwoSubjectsThatAndJoins) {
    const Frame_Case cases[] = {
        {"Tom and Mary live in Boston.", "Tom ja Mary asuvat Bostonissa."},
        {"Tom and Mary like cats.", "Tom ja Mary pit\xE4v\xE4t kissoista."},
        {"Tom and Mary bought a car.", "Tom ja Mary ostivat auton."},
        {"The boy and the girl sing.", "Poika ja tytt\xF6 laulavat."},
        {"Tom and Mary will come.", "Tom ja Mary tulevat."},
        {"Tom and Mary didn't come.", "Tom ja Mary eiv\xE4t tulleet."},
        {"Tom and Mary can swim.", "Tom ja Mary osaavat uida."},
        {"Tom and I live here.", "Tom ja min\xE4 asumme t\xE4\xE4ll\xE4."},
    };
    EXPECT_FRAMES(cases);
}

}  // namespace
}  // namespace kv
