// The word lists of a run, which depend on its source language.
#include "lexicon/lexicon.h"

namespace kv {

namespace {

// The characters 34, 148, 160 and 147 of the code page: the straight double
// quote, the right double quotation mark, the no-break space and the left
// double quotation mark.
constexpr const char* Quote_Marks = "\"\x94\xA0\x93";

}  // namespace

// Fills the word lists in an order that matters: the tables if they are not loaded, the common
// lists, then those of the source language, which replace some of the common ones. Each word list
// begins and ends with a blank, so that every word in it has a blank on both sides.
void Set_Direction_Word_Lists(Engine& E) {
    // 1.
    if (E.Tables_Loaded == 0) Load_Language_Tables(E);

    // 2. The lists of both directions.
    E.Degree_Words =
        " liian entist\xE4 ensi l\xE4hes pian v\xE4h\xE4n enemm\xE4n lis\xE4\xE4 alle varsin yleis "
        "jo v\xE4\xE4rin nyky niin my\xF6s melkein koko joka yll\xE4 alla yli entinen noin aivan "
        "viime kovin hyvin oma eri minun sinun meid\xE4n heid\xE4n h\xE4nen sen ";
    // Aligned columns: a preposition begins where its ending begins.
    E.Case_Ending_Columns = " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  hin h\xF6n hun lla  lle  lla lla  lta lla  lla ";
    // In the finished strings "sta" and "from" both begin at the 13th character, and "sta" is
    // followed by two blanks because "from" is one letter longer. A change in one string needs the
    // same shift in the other. An escape such as \xE4 is four characters in the source but one in
    // the string, so the columns do not line up on the screen.
    E.Preposition_Columns = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    // (Eversti and luutnantti are two titles, each found on its own.)
    E.Title_Words =
        " al\xE4\xE4k\xE4ri ylil\xE4\xE4k\xE4ri terveydenhoitaja herttua duke herttuatar duchess "
        "keisari miljon\xE4\xE4ri liittokansleri psykologi admiral senator doctor inventor "
        "solicitor lawyer ambassador kaupunginjohtaja journalist herra rouva p\xE4\xE4valmentaja "
        "poliisiylijohtaja poliisip\xE4\xE4llikk\xF6 varapresidentti johtaja leader professori "
        "professor sis\xE4ministeri meteorologi dosentti ministeri sanomalehti kansanedustaja "
        "senaattori marsalkka ylipormestari amiraali puoluesihteeri government-arbitrator "
        "p\xE4\xE4ministeri ministeri palop\xE4\xE4llikk\xF6 kuvern\xF6\xF6ri rehtori presidentti "
        "tiedottaja kauppaneuvos prinssi rouva johtohahmo kansanedustaja rouva prinsessa johtaja "
        "liikemies chairlady ambassador professor chief inspector chairman judge princess prince "
        "king queen governor president minister prime minister managing director boss madam "
        "rahtilaiva freighter businessman manager lady mister mr mrs kauppaneuvos president "
        "prime-minister spokesperson puhemies philosopher filosofi edustaja representative "
        "kuningatar prinssi prinssesa chancellor "
        "superintendent oligarkki pormestari marsalkka prince princess prinssi kansanedustaja "
        "majuri eversti "
        "luutnantti toimittaja valtakunnansyytt\xE4j\xE4 admiraali kapiteeni ";
    // The first literal is made a Text so that the plus sign joins strings; two bare literals
    // cannot be added.
    E.Punctuation_Marks = Text("?.!:;,/()]\xBB\xAB{}\x94'-<>") + Quote_Marks;

    // 3.
    if (E.Source_Letter() == 'E') Set_English_Source_Lists(E);
    // This must follow step 2, or the common lists would overwrite the ones set here. A source
    // letter other than E or S keeps the common lists and leaves the number words and the month
    // names as they were.
    if (E.Source_Letter() == 'S') Set_Finnish_Source_Lists(E);

    // 4.
    E.Quantity_Adverbs =
        " paljon lis\xE4\xE4 lis\xE4 noin v\xE4hint\xE4\xE4n yksin pian vakavin viime ensin joskus "
        "nyt yh\xE4 still eniten tuskin Yk v\xE4h\xE4n v\xE4\xE4rin aivan koko joitakin naita "
        "noita melkein kovin hyvin lis\xE4 libya viel\xE4 voimassa ulos jos joskus sek\xE4 liian "
        "joko ennen juuri joka mit\xE4 mik\xE4 miss\xE4 sijaan niin n\xE4in eilen t\xE4n\xE4\xE4n "
        "huomenna er\xE4s liikaa runsas my\xF6s ehk\xE4 vaikka eniten monta yleis eri ennen nyky "
        "lis\xE4\xE4 monta vahan hieman pari yht\xE4\xE4n mit\xE4\xE4n lis\xE4 nuo tuo yli alla "
        "yll\xE4 several many some few couple any more these those under over this that jopa joka "
        "perus suomen englannin ranskan ven\xE4j\xE4n ruotsin saksan monta paljon usein nuo these "
        "those suomen saksan ruotsin ven\xE4j\xE4n ranskan englannin seitsem\xE4n kahdeksan "
        "yhdeks\xE4n kymmenen ";
}

void Set_Finnish_Source_Lists(Engine& E) {
    // Neighbouring literals are joined without anything between them, so each line must end with
    // its own blank. Without it "fifteen" and "sixteen" would become one word, "fifteensixteen".
    E.Number_Words =
        " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
        "sixteen seventeen eighteen nineteen twenty "
        "thirty forty fourty fifty sixty seventy eighty ninety "
        "hundred thousand million billion hundreds thousands millions ";
    E.Month_And_Day_Names =
        " january february march april may june july august september october november december "
        "monday tuesday wednesday thursday friday saturday sunday ";
    // Aligned with the prepositions below: "ksi" and "for" both begin at the 24th character. The
    // wide gaps are deliberate columns, since prepositions such as "about" have no ending above
    // them.
    E.Case_Ending_Columns = " sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  ssa ss\xE4 hin h\xF6n hun                     ssa          lla ";
    E.Preposition_Columns = " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
    E.Degree_Words =
        " extremely most next too even all under this these those quite so other almost whole "
        "every all above below over almost previous former next about quite last very own over "
        "above below under different my your our their his its ";
    // Unlike the common set, this one leaves out the apostrophe, the hyphen and the angle
    // brackets.
    E.Punctuation_Marks = Text("?.!:;,/()]\xBB\xAB{}\x94") + Quote_Marks;
}

// Sets four lists and leaves the degree words, the two column strings and the punctuation marks as
// step 2 filled them, while the Finnish counterpart replaces all of these.
void Set_English_Source_Lists(Engine& E) {
    // Words in columns padded with blanks.
    E.English_Special_Words =
        " Commons  Labour Mps            mp             people  foods       involved Dr      "
        "marched GP           and but   what where when    how    why   now also if  or  nor  "
        "children and but   if  or  as   though however   because eg may     May      US March     "
        "When    when WHO mph I    That again each     every Dear  Ltd ie Inc PAL down TV up   & "
        "UP   NUT Cabinet        Mr    Mrs   Ms    No  PC ON     OFF         so   op        me "
        "founded  children offences ai ao avi ent jaa  ks  mua nai     pj       sua tee  van vie  "
        "yt      \xF6i    ";
    // Sense rules 127 and 133 look up the next word here. The list starts at "two", so "level one"
    // is not caught by rule 127. The Finnish numbers from one to ten are included.
    E.Number_Words =
        " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
        "sixteen seventeen eighteen nineteen twenty "
        "thirty fourty fifty sixty seventy eighty ninety "
        "hundred thousand million billion third fourth fifth sixth seventh eighth ninth tenth half "
        " yksi kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen ";
    // Sense rule 93 looks up the previous word here in lower case and then chooses the noun, so
    // entries must be in lower case, and a word added here also changes that choice.
    E.English_Quantifiers = " all much several many some few couple any more these those under over little small large big ";
    E.Month_And_Day_Names =
        " january february march april may june july august september october november december "
        "monday tuesday wednesday thursday friday saturday sunday christmas easter ";
}

}  // namespace kv
