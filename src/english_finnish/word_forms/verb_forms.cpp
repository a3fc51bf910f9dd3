// The verb path of the case-form builder: the stems and participles of a
// Finnish verb from the verb paradigm record of its last four, five or six
// letters, then the ordered corrections of particular verbs and endings.
#include "english_finnish/finnish_word_forms.h"

#include <iterator>

#include "runtime/rules.h"

namespace kv::word_forms {

namespace {

enum class Verb_Test {
    Ends_Exactly,    // the verb ends in the text, capitals as written
    Word_Any_Case,   // the verb in lower case is the text
    Word_Exactly,    // the verb as written is the text
    Ends_Ttaa,       // its last four characters are "ttaa" or "ttää"
    Row_6_Is,        // row 6 is the text
};

enum class Verb_Action {
    Rows,
    Rows_When_Plural,     // only when Plural_Flag is above 0
    Row_3_From_Row_6_U,   // row 3: row 6 less its last three characters, then "u"
    Row_3_From_Row_6_Y,   // the same with "y"
};

struct Verb_Correction {
    Verb_Test test;
    std::string_view text;
    Verb_Action action;
    int cut;               // Case_Form_Cut after the correction, 0 for unchanged
    Row_Text rows[7];      // in the order the correction writes them; ends at row 0
};

// The passive past participle of row 3 from the passive past of row 6
// ("iedettiin" gives "iedetty"); empty when row 6 is too short to give one.
Text Participle_From_Passive(const Text& passive, const char* letter) {
    if (Len(passive) < 3) return Text();
    return Left(passive, Len(passive) - 3) + letter;
}

constexpr Verb_Correction Verb_Corrections[] = {
    /*  1 */ {Verb_Test::Ends_Exactly, "\xE4hte\xE4", Verb_Action::Rows, 0, {{4, "htenyt"}, {5, "hteneet"}}},
    /*  2 */ {Verb_Test::Ends_Exactly, "iet\xE4\xE4", Verb_Action::Rows, 0, {{2, "iesi"}}},
    /*  3 */ {Verb_Test::Word_Any_Case, "halua", Verb_Action::Rows, 0, {{1, "alua"}, {2, "alusi"}}},
    /*  4 */ {Verb_Test::Ends_Ttaa, "", Verb_Action::Rows, 0, {{6, "tettiin"}}},
    /*  5 */ {Verb_Test::Word_Any_Case, "katoa", Verb_Action::Rows, 0, {{4, "adonnut"}, {5, "adonneet"}}},
    /*  6 */ {Verb_Test::Word_Any_Case, "joutua", Verb_Action::Rows, 0, {{2, "udui"}}},
    /*  7 */ {Verb_Test::Word_Any_Case, "antaa", Verb_Action::Rows_When_Plural, 0, {{1, "ntaa"}}},
    /*  8 */ {Verb_Test::Word_Any_Case, "luvata", Verb_Action::Rows, 0, {{1, "paa"}, {2, "pasi"}, {7, "paisi"}}},
    /*  9 */ {Verb_Test::Word_Any_Case, "tavata", Verb_Action::Rows, 0, {{1, "paa"}, {2, "pasi"}, {7, "paisi"}}},
    /* 10 */ {Verb_Test::Ends_Exactly, "kaivata", Verb_Action::Rows, 0, {{1, "ipaa"}, {2, "ipasi"}, {4, "ivannut"}, {6, "ivattiin"}}},
    /* 11 */ {Verb_Test::Ends_Exactly, "ijy\xE4", Verb_Action::Rows, 0, {{1, "ijy"}, {2, "ijyi"}, {3, "ijytty"}, {4, "ijynyt"}, {5, "ijyneet"}, {6, "ijyttiin"}, {7, "ijyisi"}}},
    /* 12 */ {Verb_Test::Ends_Exactly, "ret\xE4", Verb_Action::Rows, 0, {{1, "retse"}, {2, "resi"}, {3, "retty"}, {4, "rennyt"}, {5, "renneet"}, {6, "rettiin"}, {7, "retisi"}}},
    /* 13 */ {Verb_Test::Ends_Exactly, "ent\xE4\xE4", Verb_Action::Rows, 0, {{1, "nn\xE4"}}},
    /* 14 */ {Verb_Test::Ends_Exactly, "aittaa", Verb_Action::Rows, 0, {{2, "ttoi"}}},
    // Verbs of two syllables in -aa with "a" in the first take -oi in the
    // past (antaa, antoi; auttaa, auttoi), where the longer verbs of their
    // endings take -i or -si (lopettaa, lopetti).
    /*    */ {Verb_Test::Word_Any_Case, "antaa", Verb_Action::Rows, 0, {{2, "ntoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "kantaa", Verb_Action::Rows, 0, {{2, "ntoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "auttaa", Verb_Action::Rows, 0, {{2, "ttoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "saattaa", Verb_Action::Rows, 0, {{2, "ttoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "maistaa", Verb_Action::Rows, 0, {{2, "stoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "paistaa", Verb_Action::Rows, 0, {{2, "stoi"}}},
    /*    */ {Verb_Test::Word_Any_Case, "haistaa", Verb_Action::Rows, 0, {{2, "stoi"}}},
    /* 15 */ {Verb_Test::Word_Exactly, "t\xE4yty\xE4", Verb_Action::Rows, 0, {{1, "yty"}, {2, "ytyi"}}},
    /* 16 */ {Verb_Test::Word_Any_Case, "tiet\xE4\xE4", Verb_Action::Rows, 0, {{2, "iesi"}}},
    /* 17 */ {Verb_Test::Row_6_Is, "tuttiin", Verb_Action::Rows, 0, {{6, "tettiin"}}},
    /* 18 */ {Verb_Test::Row_6_Is, "tyttiin", Verb_Action::Rows, 0, {{6, "tettiin"}}},
    /* 19 */ {Verb_Test::Ends_Exactly, "pest\xE4", Verb_Action::Rows, 0, {{6, "estiin"}}},
    /* 20 */ {Verb_Test::Ends_Exactly, "\xE4mpi\xE4", Verb_Action::Rows, 4, {{1, "mpi"}, {2, "mpisi"}, {3, "mmitty"}, {4, "mpinyt"}, {5, "mpineet"}, {6, "mmittiin"}, {7, "mpisi"}}},
    /* 21 */ {Verb_Test::Word_Exactly, "makaa", Verb_Action::Rows, 0, {{1, "akaa"}, {4, "aannut"}}},
    /* 22 */ {Verb_Test::Word_Exactly, "vaihtaa", Verb_Action::Rows, 0, {{2, "htoi"}}},
    /* 23 */ {Verb_Test::Ends_Exactly, "vet\xE4", Verb_Action::Rows, 0, {{1, "vene"}, {2, "veni"}, {7, "venisi"}}},
    /* 24 */ {Verb_Test::Ends_Exactly, "tella", Verb_Action::Rows, 0, {{4, "tellut"}, {7, "ttelisi"}}},
    /* 25 */ {Verb_Test::Ends_Exactly, "tell\xE4", Verb_Action::Rows, 0, {{7, "ttelisi"}}},
    /* 26 */ {Verb_Test::Word_Exactly, "alkaa", Verb_Action::Rows, 0, {{1, "alka"}}},
    /* 27 */ {Verb_Test::Ends_Exactly, "tympi\xE4", Verb_Action::Rows, 0, {{1, "mmin"}, {2, "mpi"}, {3, "mpitty"}, {4, "mpinyt"}, {5, "mpineet"}, {6, "mmittiin"}, {7, "mpisi"}}},
    /* 28 */ {Verb_Test::Ends_Exactly, "mella", Verb_Action::Rows, 0, {{1, "mele"}, {2, "meli"}, {3, "meltu"}, {4, "mellut"}, {5, "melleet"}, {6, "meltiin"}, {7, "melisi"}}},
    /* 29 */ {Verb_Test::Word_Exactly, "irrota", Verb_Action::Rows, 0, {{1, "rtoa"}, {2, "rtosi"}, {3, "rrottu"}, {4, "rronnut"}, {5, "rronneet"}, {6, "rrottiin"}, {7, "rtoaisi"}}},
    /* 30 */ {Verb_Test::Ends_Exactly, "ittua", Verb_Action::Rows, 0, {{6, "tuttiin"}}},
    /* 31 */ {Verb_Test::Ends_Exactly, "rella", Verb_Action::Rows, 0, {{3, "reltu"}}},
    /* 32 */ {Verb_Test::Ends_Exactly, "rantaa", Verb_Action::Rows, 0, {{2, "nsi"}}},
    /* 33 */ {Verb_Test::Ends_Exactly, "lahtaa", Verb_Action::Rows, 0, {{2, "hti"}}},
    /* 34 */ {Verb_Test::Word_Exactly, "katoa", Verb_Action::Rows, 0, {{2, "atosi"}}},
    /* 35 */ {Verb_Test::Ends_Exactly, "idata", Verb_Action::Rows, 0, {{1, "taa"}, {2, "tasi"}, {7, "taisi"}}},
    /* 36 */ {Verb_Test::Ends_Exactly, "loa", Verb_Action::Rows, 0, {{4, "ullut"}}},
    /* 37 */ {Verb_Test::Ends_Exactly, "da", Verb_Action::Row_3_From_Row_6_U, 0, {}},
    /* 38 */ {Verb_Test::Ends_Exactly, "d\xE4", Verb_Action::Row_3_From_Row_6_Y, 0, {}},
    /* 39 */ {Verb_Test::Ends_Exactly, "rvet\xE4", Verb_Action::Rows, 0, {{1, "rve\xE4"}}},
    /* 40 */ {Verb_Test::Ends_Exactly, "aapua", Verb_Action::Rows, 0, {{1, "apu"}}},
    /* 41 */ {Verb_Test::Word_Any_Case, "ladata", Verb_Action::Rows, 0, {{1, "taa"}, {2, "tasi"}, {7, "taisi"}}},
    /* 42 */ {Verb_Test::Ends_Exactly, "entaa", Verb_Action::Rows, 0, {{2, "nsi"}}},
    /* 43 */ {Verb_Test::Ends_Exactly, "stella", Verb_Action::Rows, 0, {{4, "stellut"}, {7, "stelisi"}}},
    /* 44 */ {Verb_Test::Word_Exactly, "ruveta", Verb_Action::Rows, 0, {{2, "pesi"}}},
    /* 45 */ {Verb_Test::Word_Exactly, "uhata", Verb_Action::Rows, 0, {{1, "uhkaa"}}},
    /* 46 */ {Verb_Test::Ends_Exactly, "gaista", Verb_Action::Rows, 6, {{1, "kaise"}, {2, "kaisi"}, {3, "gaistu"}, {4, "gaissut"}, {5, "gaisseet"}, {6, "gaistiin"}, {7, "kaisisi"}}},
    // "kiivet\xE4" and "h\xE4vet\xE4" keep the stems of their record ("kiipe\xE4n",
    // "kiipesi", "h\xE4pe\xE4n"), which rule 23 gives the "-vene-" of "levet\xE4"
    // ("levenen", "leveni").
    /* 47 */ {Verb_Test::Ends_Exactly, "iivet\xE4", Verb_Action::Rows, 0, {{1, "pe\xE4"}, {2, "pesi"}, {7, "peisi"}}},
    /* 48 */ {Verb_Test::Ends_Exactly, "h\xE4vet\xE4", Verb_Action::Rows, 0, {{1, "pe\xE4"}, {2, "pesi"}, {7, "peisi"}}},
    // "seist\xE4" takes the stems of "seisoa" in the present, the past, the
    // passive past and the conditional ("seisoo", "seisoi", "seisottiin",
    // "seisoisi"), its own in the participles ("seissyt", "seisty").
    /*    */ {Verb_Test::Word_Any_Case, "seist\xE4", Verb_Action::Rows, 6, {{1, "seiso"}, {2, "seisoi"}, {3, "seisty"}, {4, "seissyt"}, {5, "seisseet"}, {6, "seisottiin"}, {7, "seisoisi"}}},
    // "-st-" does not grade: the verbs in "-stell\xE4" keep the "t" of the record
    // "-tell\xE4" single ("v\xE4\xE4ristelee", not "v\xE4\xE4ristt-"); the verbs in
    // "-rrella" have "rt" in their strong grade ("imarrella", "imartelee"),
    // which the record "-ella" would give as "-rrt-".
    /*    */ {Verb_Test::Ends_Exactly, "stell\xE4", Verb_Action::Rows, 5, {{1, "tele"}, {2, "teli"}, {3, "telty"}, {4, "tellyt"}, {5, "telleet"}, {6, "teltiin"}, {7, "telisi"}}},
    /*    */ {Verb_Test::Ends_Exactly, "rrella", Verb_Action::Rows, 5, {{1, "tele"}, {2, "teli"}, {3, "reltu"}, {4, "rellut"}, {5, "relleet"}, {6, "reltiin"}, {7, "telisi"}}},
};

bool Correction_Holds(const Verb_Correction& c, const Text& verb, const Text& lower_verb, const Text& row_6) {
    switch (c.test) {
        case Verb_Test::Ends_Exactly:
            return ends_with(verb, c.text);
        case Verb_Test::Word_Any_Case:
            return lower_verb == c.text;
        case Verb_Test::Word_Exactly:
            return verb == c.text;
        case Verb_Test::Ends_Ttaa:
            return Len(verb) >= 4 && in_list(Right(verb, 4), " ttaa tt\xE4\xE4 ");
        case Verb_Test::Row_6_Is:
            // A verb in "-ttua" or "-tty�" keeps its passive past
            // ("tarttua": "tartuttiin", not "tartettiin").
            return row_6 == c.text && !ends_with(lower_verb, "ttua") && !ends_with(lower_verb, "tty\xE4");
    }
    return false;
}

}  // namespace

void Make_Finnish_Verb_Forms(Engine& E, const Text& word) {
    auto& table = E.Case_Form_Table;
    const Text lw = LCase(word);
    const long n = Len(word);
    const Text& records = E.Finnish_Verb_Paradigms.Read_Or_Empty(2);
    // Searching the record: the longest key of six, five or four letters.
    long position = 0;
    E.Verb_Record_Index.Refresh(records, '#', {6, 7, 8});
    E.Case_Form_Cut = 4;
    if (n > 5) {
        position = E.Verb_Record_Index.Find("/" + Right(lw, 6) + "#");
        if (position > 0) E.Case_Form_Cut = 6;
    }
    if (position == 0 && n > 4) {
        position = E.Verb_Record_Index.Find("/" + Right(lw, 5) + "#");
        if (position > 0) E.Case_Form_Cut = 5;
    }
    if (position == 0) {
        position = E.Verb_Record_Index.Find("/" + Right(lw, 4) + "#");
        E.Case_Form_Cut = 4;
    }
    if (position > 0) {
        // Filling rows 1 to 6 (present stem, past stem, conditional stem,
        // active past participle and its plural, passive past); a record
        // that ends early fills what it holds.
        long place = position + E.Case_Form_Cut + 2;
        for (long i = 1; i <= 6; ++i) {
            const long end = InStr(place, records, "#");
            if (end == 0) break;
            table[i] = Mid(records, place, end - place);
            place = end + 1;
        }
        // The derived rows.
        const char* harmony = Right(word, 1) == "a" ? "u" : "y";
        if (ends_with(word, "est\xE4")) table[6] = "estiin";
        table[7] = table[3];
        table[3] = Participle_From_Passive(table[6], harmony);
    }
    // The corrections, in order.
    for (const Verb_Correction& c : Verb_Corrections) {
        if (!Correction_Holds(c, word, lw, table[6])) continue;
        switch (c.action) {
            case Verb_Action::Rows_When_Plural:
                if (E.Plural_Flag <= 0) continue;
                break;
            case Verb_Action::Row_3_From_Row_6_U:
                if (Len(table[6]) >= 3) table[3] = Participle_From_Passive(table[6], "u");
                break;
            case Verb_Action::Row_3_From_Row_6_Y:
                if (Len(table[6]) >= 3) table[3] = Participle_From_Passive(table[6], "y");
                break;
            case Verb_Action::Rows:
                break;
        }
        for (const Row_Text& rt : c.rows) {
            if (rt.row == 0) break;
            table[rt.row] = rt.text;
        }
        if (c.cut != 0) E.Case_Form_Cut = c.cut;
    }
}

}  // namespace kv::word_forms
