// Questions from Finnish translated into English on the real data: the
// -ko questions of "olla" and "voida", which English inverts, and the
// questions opened by a question word, whose verb takes "do", "does" or
// "did" before its subject. Each table holds sentences of one kind, with
// verbs, persons and question words beyond the ones a rule was made for.
#include <string>

#include "support/real_data.h"

namespace kv {
namespace {

struct Questions : test::Real_Data_Test<Questions> {};

struct Case {
    const char* finnish;
    const char* english;
};

template <size_t N>
void Expect_All(const Case (&cases)[N]) {
    for (const Case& c : cases) EXPECT_EQ(Trim(Questions::Go(c.finnish)), c.english) << c.finnish;
}

// "do you be", "did I be", "do I can" are inverted; a subject pronoun after
// the question form is written once.
TEST_F(Questions, TheQuestionFormsOfBeAndCanAreInverted) {
    const Case cases[] = {
        {"Oletko v\xE4synyt?", "Are you tired?"},
        {"Olenko my\xF6h\xE4ss\xE4?", "Am I late?"},
        {"Olemmeko valmiita?", "Are we ready?"},
        {"Oletteko kotona?", "Are you at home?"},
        {"Olitko kotona?", "Were you at home?"},
        {"Olimmeko my\xF6h\xE4ss\xE4?", "Were we late?"},
        {"Olitteko kotona eilen?", "Were you at home yesterday?"},
        {"Oletko sin\xE4 kotona?", "Are you at home?"},
        {"Voinko tulla sis\xE4\xE4n?", "Can I come in?"},
        {"Voimmeko menn\xE4 nyt?", "Can we go now?"},
        {"Voitteko auttaa minua?", "Can you help me?"},
        {"Voinko auttaa?", "Can I help?"},
    };
    Expect_All(cases);
}

// Other verbs keep "do", and the conditional "would".
TEST_F(Questions, OtherQuestionFormsKeepTheirAuxiliary) {
    const Case cases[] = {
        {"Asutko t\xE4\xE4ll\xE4?", "Do you live here?"},
        {"Puhutko englantia?", "Do you speak English?"},
        {"Haluatko kahvia?", "Do you want coffee?"},
        {"Haluaisitko kahvia?", "Would you like coffee?"},
    };
    Expect_All(cases);
}

// A verb whose person ending is its subject, right after a question word:
// "do" in the present, "did" and the plain verb in the past.
TEST_F(Questions, AQuestionWordBeforeAPersonFormTakesDoOrDid) {
    const Case cases[] = {
        {"Mit\xE4 haluat?", "What do you want?"},
        {"Miksi itket?", "Why do you cry?"},
        {"Mit\xE4 luet?", "What do you read?"},
        {"Miss\xE4 asutte?", "Where do you live?"},
        {"Miksi l\xE4hdit?", "Why did you leave?"},
        {"Mihin menit?", "Where did you go?"},
        {"Miksi nauroit?", "Why did you laugh?"},
        {"Mit\xE4 ostitte?", "What did you buy?"},
    };
    Expect_All(cases);
}

// A question word, a noun or pronoun subject and the verb: "does" or "do" by
// the subject's number, "did" for a past verb, the article before the noun.
TEST_F(Questions, AQuestionWordBeforeASubjectAndItsVerb) {
    const Case cases[] = {
        {"Milloin juna l\xE4htee?", "When does the train leave?"},
        {"Milloin bussi tulee?", "When does the bus come?"},
        {"Miss\xE4 kissa nukkuu?", "Where does the cat sleep?"},
        {"Mit\xE4 \xE4iti sanoo?", "What does the mother say?"},
        {"Mit\xE4 lapset sy\xF6v\xE4t?", "What do the children eat?"},
        {"Miksi koira haukkuu?", "Why does the dog bark?"},
        {"Milloin kauppa aukeaa?", "When does the shop open?"},
        {"Miksi poika itki?", "Why did the boy cry?"},
        {"Mit\xE4 h\xE4n sanoi?", "What did he say?"},
        {"Miss\xE4 h\xE4n asuu?", "Where does he live?"},
        {"Milloin juna l\xE4hti?", "When did the train leave?"},
    };
    Expect_All(cases);
}

// A person form of "olla" closing a question after a question word.
TEST_F(Questions, APersonFormOfBeAfterAQuestionWordIsInverted) {
    const Case cases[] = {
        {"Miss\xE4 olet?", "Where are you?"},
        {"Kuka olet?", "Who are you?"},
        {"Miss\xE4 olitte?", "Where were you?"},
        {"Miss\xE4 olin?", "Where was I?"},
        {"Miss\xE4 me olemme?", "Where are we?"},
    };
    Expect_All(cases);
}

// The same verb forms outside a question are left as they were.
TEST_F(Questions, StatementsKeepTheirOrder) {
    const Case cases[] = {
        {"Me menimme kotiin.", "We went home."},
        {"L\xE4hdit kotiin.", "You went home."},
        {"H\xE4n voi tulla.", "He can come."},
        {"Olet kotona.", "You are at home."},
        {"Poika itki.", "The boy cried."},
    };
    Expect_All(cases);
}

}  // namespace
}  // namespace kv
