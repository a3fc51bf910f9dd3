// The linguistic tables: read from the scrambled first section of the
// settings file "Kavrel.mph" and completed by rows of their own.
#include "lexicon/lexicon.h"
#include "lexicon/line_reader.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The scrambling: a running key from Lowest_Key up to Highest_Key and again
// from Lowest_Key, one step per character of the section (line ends do not
// count); a character's code is its stored code less the key. The highest
// key keeps every stored byte of the code page below 256.
constexpr int Lowest_Key = 1;
constexpr int Highest_Key = 9;

class Table_Section_Reader {
public:
    explicit Table_Section_Reader(std::string_view bytes) : lines_(bytes) {}

    // The next line unscrambled (and as stored); false at the end of the file.
    bool Next(Text& plain, std::string_view* stored = nullptr) {
        std::string_view line;
        plain.clear();
        if (!lines_.Next(line)) return false;
        plain.resize(line.size());
        size_t kept = 0;
        for (unsigned char c : line) {
            const int key = key_;
            key_ = key_ == Highest_Key ? Lowest_Key : key_ + 1;
            if (c >= key) plain[kept++] = static_cast<char>(c - key);
        }
        plain.resize(kept);
        if (stored) *stored = line;
        return true;
    }
    void Pass_Over_Line() {
        Text dropped;
        Next(dropped);
    }
    // Joins a block, line after line and its end line included, onto `row`.
    void Join_Block(Text& row) {
        Text line;
        while (Next(line)) {
            row += line;
            if (begins_with(line, "***")) break;
        }
    }
    long Position() const { return lines_.Position(); }

private:
    Line_Reader lines_;
    // The key of the next character.
    int key_ = Lowest_Key;
};

// Reads a block of paradigm rows into rows first..last, its end line (a line
// beginning with `end`) included; lines beyond the last row are left out
// rather than stored over the rows of the next block.
void Read_Paradigm_Block(Engine& E, Table_Section_Reader& reader, long first, long last, const char* end) {
    Text line;
    long row = first;
    while (reader.Next(line)) {
        if (row <= last) DO(E.Noun_Paradigms[row] = line);
        else Warn_Once(E, "Kavrel.mph: a block of noun paradigms holds more than " + Str_Of(last - first + 1) +
                              " rows; the rest are left out");
        row += 1;
        if (begins_with(line, end)) break;
    }
}

// The noun paradigm rows set in code.
constexpr struct {
    long row;
    const char* forms;
} Paradigm_Rows[] = {
    {1431, "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {1277, "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {1712, "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {1713, "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {1714, "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {1715, "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
};

constexpr const char* Irregular_Verbs_Of_Code[] = {
    "*abide#abode,abode%*bereave#bereft,bereft%*beseech#besought,besought%*browbeat#browbeat,browbeaten%"
    "*deepfreeze#deepfroze,deepfrozen%*fit#fit,fit%",
    "*forecast#forecast,forecast%*forego#forewent,foregone%*forgo#forwent,forgone%*hamstring#hamstrung,hamstrung%"
    "*heave#hove,hove%*inset#inset,inset%",
    "*knit#knit,knit%*miscast#miscast,miscast%*misgive#misgave,misgiven%*mishear#misheard,misheard%"
    "*mislead#misled,misled%",
    "*misread#misread,misread%*misspend#misspent,misspent%*mow#mowed,mown%*mow#mowed,mown%*outbid#outbid,outbidden%",
    "*outfight#outfought,outfought%*outgrow#outgrew,outgrown%*outrun#outran,outrun%*outsell#outsold,outsold%"
    "*overbear#overbore,overborne%*overcast#overcast,overcast%",
    "*overeat#overate,overeaten%*overfeed#overfed,overfed%*overhang#overhung,overhung%*overhear#overheard,overheard%"
    "*overpay#overpaid,overpaid%",
    "*override#overrode,overridden%*overshoot#overshot,overshot%*prepay#prepaid,prepaid%*prove#proved,proven%"
    "*quit#quit,quit%",
    "*rebind#rebound,rebound%*recast#recast,recast%*reread#reread,reread%*resell#resold,resold%"
    "*restring#restrung,restrung%*retake#retook,retaken%",
    "*rethink#rethought,rethought%*rid#rid,rid%*shave#shaved,shaven%*shear#sheared,shorn%*shit#shat,shit%"
    "*shred#shred,shred%",
    "*shrive#shrove,shriven%*smite#smote,smitten%*sweat#sweat,sweat%*swell#swelled,swollen%*thrive#throve,thriven%"
    "*thrust#thrust,thrust%",
    "*typeset#typeset,typeset%*unbind#unbound,unbound%*undercut#undercut,undercut%"
    "*underwrite#underwrote,underwritten%*unfreeze#unfroze,unfrozen%",
    "*unmake#unmade,unmade%*wed#wed,wed%*wet#wet,wet%",
};

constexpr const char* Postpositions_Of_Code[] = {
    " alkupuolella ", " v\xE4li ", " alkuun ", " kesken ", " ymp\xE4ri ", " j\xE4ljess\xE4 ", " eduksi ",
    " vastuulla ", " v\xE4lityksell\xE4 ", " mukaan ", " seurauksena ", " m\xE4\xE4r\xE4 ",
    " osalta mukana takia edest\xE4 p\xE4\xE4tteeksi puolestaan kesken mukaisesti mukaisia my\xF6ten ",
};

// The postpositions that every run adds, added once (a list that grew by
// them at every run would grow without end).
constexpr const char* Postpositions_Of_Each_Run = "sis\xE4\xE4n puolesta rinnalle ";

// The stem-alternation rules placed in front of each row's rules from the file.
// (Each row but row 7 ends with our rule of the stem of "l\xE4mmin", whose
// gradation mm to mp no other rule makes: "l\xE4mpim\xE4n", "l\xE4mpimiss\xE4",
// "l\xE4mpimi\xE4" found nothing.)
constexpr const char* Noun_Stem_Rules_Of_Code[] = {
    "",
    "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/\xE4rjin#\xE4rki/pim\xE4n#min",
    "/int\xE4#inn\xF6i/ljien#li/sten#sa/ojen#a/min#m\xE4/sin#nen/teiden#de/eiden#e\xE4/si#nen/kein#kki/iden#a/sten#nen/isin#"
    "inen/tein#tti/piin#pi/pimien#min",
    "/let#li/nit#ti/nat#ta/ot#to/kot#kko/pim\xE4t#min",
    "/lji\xE4#li/li\xE4#l/eja#i/ksi\xE4#s/sia#nen/eni\xE4#en/k\xF6j\xE4#k\xF6/koita#kko/teisia#te/pimi\xE4#min",
    "/g\xF6#k\xF6/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/\xF6i#\xF6inti/i#ki/ne#n/ni#ti/o#to/\xE4\xE4ne#\xE4\xE4ni/ubi#"
    "ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mm\xE4#mpi/pim\xE4#min",
    "/oi#to/vi#p\xE4/oi#ka/g\xF6i#k\xF6/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kk\xE4/lai#las/oi#po/poi#ppo/semm#nen/ehi#"
    "es/mmi#n/impa#empi/uvi#uva/avi#ava/\xE4vi#\xE4v\xE4/oisi#oinen/mmi#mpi/k\xF6i#kk\xE4/keide#e/koi#kka/goi#"
    "ka/koi#kka/anoi#ana/pimi#min",
    "/ita#s/tia#tti/aa#a/\xE4\xE4#\xE4/otta#o/\xF6tt\xE4#\xF6/",
    "/yyn#y/teen#si/neen#nen/y\xF6h\xF6n#y\xF6/pim\xE4\xE4n#min/",
    "/teisiin#ne/oihin#a/pimiin#min/",
};

// (Row 2 ends with the past stem of "tuntea", tunsi- tuntea, our own: its
// persons "tunsin", "tunsit", "tunsivat" found nothing or "tunti".)
constexpr const char* Verb_Stem_Rules_Of_Code[] = {
    "",
    "/io#ikoa/ne#\xE4/pele#ella/taa#nata/o#koa/me#me\xE4/se#sta/lpa#lvata/ene#ent\xE4\xE4/p\xE4\xE4#v\xE4t\xE4/"
    "tele#nell\xE4",
    "/peli#ella/peli#ell\xE4/pusi#vuta/udui#utua/iesi#ied\xE4/teli#dell\xE4/di#t\xE4\xE4/ui#kua/di#te\xE4/ki#kea/ni#"
    "nt\xE4\xE4/eni#enna/dyi#ty\xE4/eni#enn\xE4/dutti#tua/tti#ttaa/tui#ta/epi#epi\xE4/itui#ida/tasi#ata/teni#"
    "dent\xE4\xE4/eni#ent\xE4\xE4/nsi#ntea",
    "/keaisi#eta/k\xE4isi#\xE4t\xE4/telisi#nell\xE4/\xE4isi#\xE4\xE4" "d\xE4/isi#\xE4/lisi#lla/paisi#vata",
    "/ennyt#ent\xE4\xE4/iennyt#iet\xE4\xE4/inut#ata/t\xE4nyt#d\xE4/oitunut#oida",
    "/visi#yd\xE4",
    "/dettiin#taa",
    "/oisi#oa",
};

// A list of given names from the program's folder: one name a line, in
// UTF-8; each name gets a blank before and after, in lower case.
Text Read_Name_List(Engine& E, const char* file) {
    const auto path = E.Data_Folder / "names" / file;
    Text bytes;
    if (!Read_File_Bytes(path, bytes)) {
        Warn_Once(E, "cannot read the name list " + path.string() + ": its names are not known");
        return Text();
    }
    if (begins_with(bytes, "\xEF\xBB\xBF")) bytes.erase(0, 3);
    Text names;
    for (const Text& line : Split_Lines(Utf8_To_Cp1252(bytes))) {
        const Text name = Trim(line);
        if (!name.empty()) names += " " + name;
    }
    if (!names.empty()) names += " ";
    return LCase(names);
}

}  // namespace

void Load_Language_Tables(Engine& E) {
    // 2. A settings file that cannot be read counts as empty.
    Text bytes;
    const bool readable = Read_Settings_File(E, bytes);
    Load_Language_Tables_From(E, bytes, readable);
}

void Load_Language_Tables_From(Engine& E, std::string_view bytes, bool readable) {
    // 1.
    E.Noun_Paradigms.Size(3000);
    E.Finnish_Verb_Paradigms.Size(2);
    E.Noun_Stem_Rules.Size(10);
    E.Verb_Stem_Rules.Size(10);
    Table_Section_Reader reader(bytes);
    // 3. The two header lines.
    reader.Pass_Over_Line();
    reader.Pass_Over_Line();
    // 4. Blocks 1 and 2: noun paradigms, rows 1 to 1950 and 1951 to 3000.
    Read_Paradigm_Block(E, reader, 1, 1950, "**");
    reader.Pass_Over_Line();
    Read_Paradigm_Block(E, reader, 1951, 3000, "***");
    reader.Pass_Over_Line();
    // 5.
    for (const auto& p : Paradigm_Rows) E.Noun_Paradigms[p.row] = p.forms;
    // 6. Block 3: verb paradigm records.
    E.Finnish_Verb_Paradigms[2] = "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#";
    reader.Join_Block(E.Finnish_Verb_Paradigms[2]);
    reader.Pass_Over_Line();
    // 7. Block 4 is not used.
    {
        Text unused;
        reader.Join_Block(unused);
    }
    reader.Pass_Over_Line();
    // 8. Block 5: irregular verbs.
    {
        Text records;
        reader.Join_Block(records);
        E.Irregular_Verbs = records;
    }
    reader.Pass_Over_Line();
    for (const char* records : Irregular_Verbs_Of_Code) E.Irregular_Verbs += records;
    // 9. Block 6: postpositions.
    {
        Text postpositions;
        reader.Join_Block(postpositions);
        E.Finnish_Postpositions = postpositions;
    }
    reader.Pass_Over_Line();
    for (const char* words : Postpositions_Of_Code) E.Finnish_Postpositions += words;
    E.Finnish_Postpositions += Postpositions_Of_Each_Run;
    // 10.
    E.Postposition_Phrases =
        "*in the area between*alongside*as a result of*in a dispute between*despite*in the region of*in accordance "
        "with*in the latter half of*until the end of*at the end of*in front of*to be contrary to*amongst*in the middle "
        "of*at the end of*by the end of*since the beginning of*in honour of*"
        "notwithstanding*in case of*through*depending on*on the basis of*according to*on the basis of*as  a result "
        "of*to the beginning  of*in violation of*during*by the end of*in connection with*between*in the grip of*from "
        "the vicinity of*on the border between*for re-taking*in the war between*with regard to*until the end of*in "
        "memory of*from within*because of*as a result of*on the brink of*after*by way of*amongst*opposing*from "
        "under*behind*from the direction of*in fear of*";
    // 11. Block 7: the short stem endings, entries 1 to 1711, then the four
    //     that name rows 1712 to 1715.
    E.Stem_Endings_Short.clear();
    reader.Join_Block(E.Stem_Endings_Short);
    reader.Pass_Over_Line();
    E.Stem_Endings_Short += "unta/uste/unti/ulli/";
    // 12. Block 8: the long stem endings.
    E.Stem_Endings_Long.clear();
    reader.Join_Block(E.Stem_Endings_Long);
    reader.Pass_Over_Line();
    // 13. Blocks 9 to 18: noun stem rules.
    for (long row = 1; row <= 10; ++row) {
        {
            Text joined;
            reader.Join_Block(joined);
            E.Noun_Stem_Rules[row] = joined;
        }
        reader.Pass_Over_Line();
    }
    // 14.
    for (long row = 1; row <= 9; ++row) E.Noun_Stem_Rules[row] = Noun_Stem_Rules_Of_Code[row] + E.Noun_Stem_Rules[row].str();
    // 15. Blocks 19 to 24: verb stem rules.
    for (long row = 1; row <= 6; ++row) {
        {
            Text joined;
            reader.Join_Block(joined);
            E.Verb_Stem_Rules[row] = joined;
        }
        reader.Pass_Over_Line();
    }
    for (long row = 1; row <= 7; ++row) E.Verb_Stem_Rules[row] = Verb_Stem_Rules_Of_Code[row] + E.Verb_Stem_Rules[row].str();
    // 16. Block 25 ends at the line stored beginning with "xxxxx"; the
    //     synonym section begins on the next line.
    {
        Text line;
        std::string_view stored;
        while (reader.Next(line, &stored))
            if (begins_with(stored, "xxxxx")) break;
    }
    E.Synonyms_Section_Position = readable ? reader.Position() : 0;
    // (The synonym index is built at the first look-up of a synonym.)
    E.Synonyms_By_Headword = Synonym_Index();
    // 17.
    E.Finnish_Male_Names = Read_Name_List(E, "finnish_male.txt");
    E.Finnish_Female_Names = Read_Name_List(E, "finnish_female.txt");
    E.English_Female_Names = Read_Name_List(E, "english_female.txt");
    E.English_Male_Names = Read_Name_List(E, "english_male.txt");
    // 18.
    E.Tables_Loaded = 1;
    // 19.
    E.Complex_Prepositions =
        "*in favour of*alongside*towards*because of*in the opinion of*as a consequence of*according to*by way "
        "of*refering*in honour of*as from the beginning of*with the help of"
        "*to different parts of*in the middle of*at the end of*at the end of*in return for*with the safety of*from "
        "under*in the care of*in memory of*by way of*with the help of*on the brink of*in connection with*at the end of"
        "*under the leadership of*since the start of*to the middle of*from under*towards*with the help of*from "
        "over*in the grip of*alongside*in honour of*to the middle of*in the middle of*at the end of*in order to "
        "help*gap between*in connection with*cease-fire between*";
}

}  // namespace kv
