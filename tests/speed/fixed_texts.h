// The fixed texts that the results test translates: several paragraphs of
// running text in each language, and words looked up one by one.
#pragma once

namespace kv::test {

constexpr const char* Finnish_Text =
    "Suomi on maa Pohjois-Euroopassa, ja sen p\xE4\xE4kaupunki on Helsinki. "
    "Talvella on kylm\xE4\xE4 ja pime\xE4\xE4, mutta kes\xE4ll\xE4 aurinko paistaa melkein koko y\xF6n. "
    "Monet suomalaiset viett\xE4v\xE4t kes\xE4ns\xE4 m\xF6kill\xE4 j\xE4rven rannalla.\r\n"
    "\r\n"
    "Min\xE4 luen kirjaa kotona, kun sataa. "
    "Sin\xE4 et lue mit\xE4\xE4n, koska olet v\xE4synyt. "
    "H\xE4n kirjoitti eilen kolme pitk\xE4\xE4 kirjett\xE4 yst\xE4villeen. "
    "Me emme tienneet, ett\xE4 he olivat jo l\xE4hteneet kaupunkiin.\r\n"
    "\r\n"
    "Huomenna menemme kauppaan ostamaan leip\xE4\xE4, maitoa ja juustoa. "
    "Kauppa aukeaa kello 8.30 ja sulkeutuu kello 21. "
    "Onko sinulla aikaa puhua hetki? "
    "Voisitko auttaa minua n\xE4iden laatikoiden kanssa?\r\n"
    "\r\n"
    "Presidentti Sauli Niinist\xF6 tapasi maanantaina Ruotsin kuninkaan. "
    "Tapaamisen j\xE4lkeen he kertoivat toimittajille, ett\xE4 keskustelu oli ollut hy\xF6" "dyllinen. "
    "P\xE4\xE4ministeri ei osallistunut tapaamiseen, koska h\xE4n oli matkoilla.\r\n"
    "\r\n"
    "Vuonna 2020 yrityksen liikevaihto kasvoi 15 prosenttia. "
    "Uusi tehdas rakennetaan joen varrelle kaupungin ulkopuolelle. "
    "Ty\xF6ntekij\xF6it\xE4 tarvitaan lis\xE4\xE4, ja palkat nousevat ensi vuonna. "
    "Hinta oli 10:ll\xE4 eurolla halvempi kuin viime vuonna.\r\n"
    "\r\n"
    "Koira juoksi talon ymp\xE4ri ja haukkui naapurin kissaa. "
    "Lapset leikkiv\xE4t pihalla koko p\xE4iv\xE4n, vaikka \xE4iti kutsui heit\xE4 sy\xF6m\xE4\xE4n. "
    "\"Tule sis\xE4\xE4n\", sanoi is\xE4, \"ruoka j\xE4\xE4htyy.\" Pojat eiv\xE4t kuulleet mit\xE4\xE4n.\r\n"
    "\r\n"
    "Tietokoneen n\xE4yt\xF6ll\xE4 n\xE4kyy kuva, jota voit muokata ty\xF6kaluilla. "
    "Valitse ensin alue, ja paina sitten hiiren oikeaa painiketta. "
    "Jos kuva on liian suuri, pienenn\xE4 sit\xE4 ennen tallentamista. "
    "Ohjelma tallentaa tiedostot automaattisesti kymmenen minuutin v\xE4lein.\r\n"
    "\r\n"
    "Kirjastossa on tuhansia kirjoja, lehti\xE4 ja elokuvia. "
    "Opiskelijat istuvat hiljaa p\xF6ytien \xE4\xE4ress\xE4 ja lukevat tenttiin. "
    "Kirjastonhoitaja neuvoo, mist\xE4 l\xF6ytyv\xE4t historian ja maantieteen teokset. "
    "Kirjasto on auki my\xF6s sunnuntaisin.\r\n"
    "\r\n"
    "S\xE4\xE4 muuttui yll\xE4tt\xE4" "en iltap\xE4iv\xE4ll\xE4: taivas pimeni, ja alkoi sataa rakeita. "
    "Autot pys\xE4htyiv\xE4t tien varteen, ja ihmiset juoksivat suojaan. "
    "Myrskyn j\xE4lkeen ilma oli raikas ja puhdas. "
    "Seuraavana aamuna j\xE4rvi oli tyyni kuin peili.\r\n";

constexpr const char* English_Text =
    "Finland is a country in Northern Europe, and its capital is Helsinki. "
    "In winter it is cold and dark, but in summer the sun shines almost all night. "
    "Many people spend their holidays at a cottage by a lake.\r\n"
    "\r\n"
    "I am reading a book at home because it is raining. "
    "You don't read anything, because you are tired. "
    "She wrote three long letters to her friends yesterday. "
    "We didn't know that they had already gone to the city.\r\n"
    "\r\n"
    "Tomorrow we will go to the shop to buy bread, milk and cheese. "
    "The shop opens at 8.30 and closes at 9 pm. "
    "Do you have time to talk for a moment? "
    "Could you help me with these boxes?\r\n"
    "\r\n"
    "The President met the King of Sweden on Monday. "
    "After the meeting they told the journalists that the discussion had been useful. "
    "The Prime Minister did not take part in the meeting, because he was travelling abroad.\r\n"
    "\r\n"
    "In 2020 the company's turnover grew by 15 percent. "
    "A new factory will be built by the river outside the town. "
    "More workers are needed, and wages will rise next year. "
    "The price was ten euros cheaper than last year.\r\n"
    "\r\n"
    "The dog ran around the house and barked at the neighbour's cat. "
    "The children were playing in the garden all day, although their mother called them to eat. "
    "\"Come inside,\" said father, \"the food is getting cold.\" The boys didn't hear anything.\r\n"
    "\r\n"
    "The screen of the computer shows a picture that you can edit with the tools. "
    "First select an area, and then press the right mouse button. "
    "If the image is too large, make it smaller before saving it. "
    "The program saves the files automatically every ten minutes.\r\n"
    "\r\n"
    "There are thousands of books, magazines and films in the library. "
    "Students sit quietly at the tables and study for their exams. "
    "The librarian tells them where the books of history and geography can be found. "
    "The library is also open on Sundays.\r\n"
    "\r\n"
    "The weather changed suddenly in the afternoon: the sky grew dark, and it began to hail. "
    "Cars stopped at the side of the road, and people ran for shelter. "
    "After the storm the air was fresh and clean. "
    "The next morning the lake was as calm as a mirror.\r\n";

// Words looked up one by one, in each direction.
constexpr const char* Finnish_Words[] = {
    "talo", "talossa", "kirja", "kirjan", "juoksi", "koirat", "hyv\xE4", "paremmin", "kaunis",
    "menemme", "tietokone", "k\xE4ytt\xE4j\xE4", "ei", "j\xE4lkeen", "aikana", "helsinki", "xyzzy",
    "on", "olla", "vuonna", "kolme",
};
constexpr const char* English_Words[] = {
    "house", "houses", "book", "books", "ran", "running", "dogs", "good", "better", "beautiful",
    "computer", "user", "not", "after", "during", "london", "xyzzy", "is", "be", "three", "went",
    "children",
};

}  // namespace kv::test
