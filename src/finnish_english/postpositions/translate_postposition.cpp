// Postposition phrases: a Finnish postposition after a genitive recognised
// (class 81) and its English phrase completed or replaced; a pending
// preposition placed before the -ing form of a verbal noun in -minen.
#include "finnish_english/postpositions/postposition_rows.h"

#include <cstdint>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

namespace {

enum class Second : char { None, Mark_G1, Genitive_Before };
// Rules whose results act differently, written out in Special_Result.
enum class Special : char { None, Worth, Connection_To, Since_Beginning, Travelling, Life_Of, Starting_At, Behind,
                            Night_Between, By_Means };

// One rule: every test given must hold, then the second test; then the result.
struct Row {
    short no = 0;
    const char* codes = nullptr;         // the codes end
    const char* slot = nullptr;          // slot(p) equals
    const char* slot_lower = nullptr;    // slot(p) in lower case equals
    const char* slot_ends = nullptr;
    const char* slot_begins = nullptr;
    const char* slot_has = nullptr;      // slot(p) contains
    const char* slot_list = nullptr;     // slot(p) in the list
    bool slot_empty = false;
    const char* tok = nullptr;           // token(j) equals
    const char* tok_ends = nullptr;
    const char* tok_not = nullptr;       // token(j) differs from
    const char* written = nullptr;       // Current_Word_As_Written equals
    const char* written_ends = nullptr;
    const char* source = nullptr;        // Current_Source_Token equals
    const char* source_ends = nullptr;
    const char* pending = nullptr;       // Pending_Word equals
    bool pending_given = false;          // Pending_Word is not empty
    bool pending_none = false;           // Pending_Word is empty
    const char* headword = nullptr;
    const char* prev_pending_not = nullptr;
    bool prev_pending_none = false;
    bool prev_pending_to = false;        // Previous_Pending_Word is "to"
    bool prev_pending_possessor = false; // Previous_Pending_Word is Possessor_Pronoun
    short word_class = 0;                // Word_Class equals
    bool class_below_3 = false;
    bool class_not_8 = false;
    bool prev_class_below_3 = false;
    bool prev_plural = false;
    bool separated = false;              // token(j+1) is not a plain blank
    short p_above = 0;
    short p_is = 0;
    Second second = Second::None;
    const char* becomes = nullptr;       // slot(p) := becomes
    const char* prefix = nullptr;        // slot(p) := prefix + slot(p)
    bool pending_prefix = false;         // slot(p) := Pending_Word + " " + slot(p)
    bool clear_pending = false;
    bool keep_class = false;
    Special special = Special::None;

#define KV_SET(name, type, field, value) \
    constexpr Row name(type v) const { Row r = *this; r.field = value; return r; }
    KV_SET(codes_end, const char*, codes, v)
    KV_SET(is, const char*, slot, v)
    KV_SET(lower_is, const char*, slot_lower, v)
    KV_SET(ends, const char*, slot_ends, v)
    KV_SET(begins, const char*, slot_begins, v)
    KV_SET(has, const char*, slot_has, v)
    KV_SET(in, const char*, slot_list, v)
    KV_SET(token, const char*, tok, v)
    KV_SET(token_ends, const char*, tok_ends, v)
    KV_SET(token_is_not, const char*, tok_not, v)
    KV_SET(as_written, const char*, written, v)
    KV_SET(written_end, const char*, written_ends, v)
    KV_SET(source_is, const char*, source, v)
    KV_SET(source_end, const char*, source_ends, v)
    KV_SET(pending_is, const char*, pending, v)
    KV_SET(head_is, const char*, headword, v)
    KV_SET(prev_pending_is_not, const char*, prev_pending_not, v)
    KV_SET(class_is, short, word_class, v)
    KV_SET(p_over, short, p_above, v)
    KV_SET(p_equals, short, p_is, v)
    KV_SET(to, const char*, becomes, v)
    KV_SET(before, const char*, prefix, v)
    KV_SET(special_result, Special, special, v)
#undef KV_SET
#define KV_FLAG(name, field) \
    constexpr Row name() const { Row r = *this; r.field = true; return r; }
    KV_FLAG(empty_slot, slot_empty)
    KV_FLAG(with_pending, pending_given)
    KV_FLAG(no_pending, pending_none)
    KV_FLAG(no_prev_pending, prev_pending_none)
    KV_FLAG(prev_pending_is_to, prev_pending_to)
    KV_FLAG(prev_pending_is_possessor, prev_pending_possessor)
    KV_FLAG(class_under_3, class_below_3)
    KV_FLAG(class_is_not_8, class_not_8)
    KV_FLAG(prev_class_under_3, prev_class_below_3)
    KV_FLAG(prev_plural_given, prev_plural)
    KV_FLAG(not_blank_after, separated)
    KV_FLAG(pending_before, pending_prefix)
    KV_FLAG(drop_pending, clear_pending)
    KV_FLAG(class_kept, keep_class)
#undef KV_FLAG
    constexpr Row g1() const { Row r = *this; r.second = Second::Mark_G1; return r; }
    constexpr Row genitive() const { Row r = *this; r.second = Second::Genitive_Before; return r; }
};

constexpr Row R(short no) { Row r; r.no = no; return r; }

constexpr const char* Ing_Ending = "ing";

// Rules 1 to 149, in the order they run.
constexpr Row Rows[] = {
    R(1).codes_end("01").is("inside").g1(),
    R(2).codes_end("01").is("broke").as_written("poikki").g1().to("across"),
    R(3).is("on the brink").to("on the brink of"),
    R(4).token("ohitse"),
    // Rules 5 to 7 compare the source token with English phrases.
    R(5).token("on the border between"),
    R(6).token("resulted from"),
    R(7).token("with the help of"),
    R(8).token("l\xE4htein").to("as from"),
    R(9).token("kanssa"),
    R(10).is("to the beginning").to("to the beginning of"),
    R(11).is("as the result").to("as a result of"),
    R(12).class_is(81).is("amount").to("amount of").class_kept(),
    R(13).is("amount").prev_class_under_3().to("amount of"),
    R(14).codes_end("01").as_written("p\xE4\xE4lle").is("onto").to("on top of"),
    R(15).ends(Ing_Ending).pending_is("for").written_end("miseksi").before("for ").drop_pending(),
    R(16).ends(Ing_Ending).pending_is("from").written_end("misesta").before("from ").drop_pending(),
    R(17).ends(Ing_Ending).pending_is("from").written_end("misest\xE4").before("from ").drop_pending(),
    R(18).ends(Ing_Ending).pending_is("on").written_end("misella").before("by ").drop_pending(),
    R(19).ends(Ing_Ending).pending_is("on").written_end("misell\xE4").before("by ").drop_pending(),
    R(20).ends(Ing_Ending).pending_is("for").written_end("miseen").before("for ").drop_pending(),
    R(21).is("connected").as_written("liittyen").to("associated"),
    R(22).codes_end("01").g1().special_result(Special::None),  // second test with the slot, below
    R(23).codes_end("01").is("participating").pending_is("from").to("from participating in").drop_pending(),
    R(24).codes_end("01").is("in fear").g1().to("in fear of"),
    R(25).is("to the relationship").prev_class_under_3().prev_pending_is_not("to").to("in relation to"),
    R(26).class_under_3().codes_end("01").ends(Ing_Ending).source_end("miseksi").with_pending().genitive()
        .pending_before().drop_pending(),
    R(27).class_under_3().codes_end("01").ends(Ing_Ending).source_end("miselle").with_pending().genitive()
        .before("for ").drop_pending(),
    R(28).class_under_3().codes_end("01").has("ing ").source_end("miseksi").with_pending().genitive()
        .pending_before().drop_pending(),
    R(29).codes_end("01").is("on the side").to("on the side of"),
    R(30).is("from the value").p_over(2).special_result(Special::Worth),
    R(31).is("back").token("takan").to("behind"),
    R(32).is("in connection to").special_result(Special::Connection_To),
    R(33).is("beside").token("\xE4\xE4rest\xE4"),
    R(34).codes_end("01").is("on the ride").genitive().to("riding on"),
    R(35).codes_end("01").is("past").token("ohi"),
    R(36).codes_end("01").token("syyllinen").is("guilty").not_blank_after().g1().to("guilty party of"),
    R(37).codes_end("01").is("beginning").special_result(Special::Since_Beginning),
    R(38).is("ahead").token("edess\xE4").to("in front of"),
    R(39).codes_end("01").is("in connection").prev_pending_is_to(),
    R(40).codes_end("01").is("ahead").token("edelle").genitive().to("ahead of"),
    R(41).is("with").token("parissa").not_blank_after().to("with regard to"),
    R(42).lower_is("over").not_blank_after(),
    R(43).prev_class_under_3().is("to the middle").to("to the middle of"),
    R(44).is("with the help of").token("varassa"),
    R(45).is("under control").no_prev_pending().class_is_not_8().codes_end("01").to("under control of"),
    R(46).is("amount").token("m\xE4\xE4r\xE4").to("amount of"),
    R(47).is("on the edge").to("on the edge of"),
    R(48).is("full").token("t\xE4ynn\xE4").prev_class_under_3().prev_plural_given().to("full of"),
    R(49).is("among").token("seassa"),
    R(50).is("intervals").token("v\xE4lej\xE4").genitive().to("relations with"),
    R(51).token("edustajalla").pending_is("on").to("in front of").drop_pending(),
    R(52).codes_end("01").is("after being forced"),
    R(53).codes_end("01").is("along with").genitive().to("according to"),
    R(54).token("matkaaville").special_result(Special::Travelling),
    R(55).codes_end("01").token("per\xE4ll\xE4").g1().to("from the rear of"),
    R(56).codes_end("01").is("from nearby").g1(),
    R(57).codes_end("01").is("memory").pending_is("to").g1().to("in memory of").drop_pending(),
    R(58).codes_end("01").is("to be safe").genitive().to("for the safety of"),
    R(59).codes_end("01").is("into consideration").g1().to("in the opinion of"),
    R(60).token("hengen").is("person").p_over(4).special_result(Special::Life_Of),
    R(61).codes_end("01").is("at the top").genitive().to("at the top of"),
    R(62).codes_end("01").token("v\xE4li\xE4").is("any meaning").genitive().to("gap of"),
    R(63).is("deficiency").codes_end("01").to("due to the deficiency of").drop_pending(),
    R(64).codes_end("01").is("conducting").pending_is("for").to("for carrying out"),
    R(65).codes_end("05").is("while starting").special_result(Special::Starting_At),
    R(66).codes_end("01").is("amount").source_is("m\xE4\xE4r\xE4").genitive(),
    R(67).is("inside").source_is("sis\xE4ll\xE4"),
    R(68).is("is").token("p\xE4\xE4ll\xE4").to("on"),
    R(69).token("vastoin").is("against").prev_class_under_3(),
    R(70).is("competition between"),
    R(71).token("my\xF6t\xE4ilev\xE4ksi").is("to be favourable").p_over(2).to("in favour of"),
    R(72).codes_end("01").prev_pending_is_possessor().is("on the ride").to("riding"),
    R(73).token("tilalle").is("to the place").p_over(2).genitive().to("in place of"),
    R(74).is("while starting").to("starting"),
    R(75).is("from the marks").to("from the remains of"),
    R(76).is("in the name of"),
    R(77).codes_end("01").source_is("vasten"),
    R(78).is("until the end").to("until the end of"),
    R(79).is("with the power").to("with the power of"),
    R(80).is("at the end").to("at the end of the "),
    R(81).is("within reach").token("ulottuvilla").to("within reach of"),
    R(82).is("beside").source_is("\xE4\xE4ress\xE4"),
    R(83).is("ahead").source_is("edess\xE4").to("in front of"),
    R(84).is("under").source_is("alla"),
    R(85).codes_end("01").is("under").genitive(),
    R(86).codes_end("01").is("paris").token("parista").genitive().to("in"),
    R(87).codes_end("01").is("until"),
    R(88).is("since the start of"),
    R(89).codes_end("01").is("as target").token("kohteena").to("target of").drop_pending(),
    R(90).is("against").source_is("vastaan"),
    R(91).is("after the beginning").to("since the beginning of"),
    R(92).is("from nearby"),
    R(93).is("after ending"),
    R(94).is("with the help of"),
    R(95).is("on behalf of"),
    R(96).lower_is("in addition to").p_equals(3).to("in addition"),
    R(97).source_is("ymp\xE4rille").p_over(2).genitive().to("around"),
    // (Not the adverb "takaisin" after an object in the genitive: "Anna
    // kirjan takaisin" is "back", nothing stands behind the book.)
    R(98).codes_end("01").in(" back behind ").token_is_not("takaisin").no_pending().genitive()
        .special_result(Special::Behind),
    R(99).codes_end("01").token("suhteen").genitive().to("in relation to"),
    R(100).codes_end("01").is("over").g1(),
    R(101).codes_end("01").is("in the near").to("near"),
    R(102).codes_end("01").source_is("p\xE4\xE4st\xE4").g1(),
    R(103).codes_end("01").is("towards").token("kohden"),
    R(104).codes_end("01").is("from the leadership").token("johdosta").genitive().to("as a result of"),
    R(105).codes_end("01").is("under control").genitive().to("under control of"),
    R(106).in(" over inside ").p_over(2).genitive(),
    R(107).is("amount").source_is("m\xE4\xE4r\xE4t"),
    R(108).is("in the vicinity").source_is("liepeill\xE4").to("in the vicinity of"),
    R(109).codes_end("01").source_is("sijaitseva"),
    R(110).is("about the middle of").prev_class_under_3(),
    R(111).is("reserve").source_is("varalle").to("in case of").drop_pending(),
    R(112).is("reserve").source_is("varalta").to("in case of").drop_pending(),
    R(113).codes_end("01").is("night between").genitive().special_result(Special::Night_Between),
    R(114).is("when basing").to("with regard"),
    R(115).is("up to").token("asti"),
    R(116).is("as compared to"),
    R(117).is("night between"),
    R(118).is("from the middle of"),
    R(119).is("up").token("ylle").prev_class_under_3().to("above"),
    R(120).is("along").token("pitkin").prev_class_under_3(),
    R(121).codes_end("01").is("from the leadership").g1().to("as a result of"),
    R(122).is("in order to get"),
    R(123).empty_slot().source_is("kanssa").to("with"),
    R(124).is("by the beginning of"),
    R(125).is("in the beginning").to("in the beginning of"),
    R(126).codes_end("01").ends(" by").g1(),
    R(127).codes_end("01").is("into use"),
    R(128).codes_end("01").is("opposition").head_is("vastaisia").g1().to("against"),
    R(129).codes_end("01").begins("in order to ").token_ends("kseen"),
    R(130).is("regardless of"),
    R(131).is("to the relationship").source_is("suhteen").genitive().to("in relation to"),
    R(132).is("to the border between"),
    R(133).is("for the time between"),
    R(134).begins("by ").p_over(2).special_result(Special::By_Means),
    R(135).codes_end("01").is("in the shadow").source_is("varjolla").to("in the shadow of"),
    R(136).codes_end("01").is("under control").source_is("hallinnassa").to("under control of"),
    R(137).codes_end("01").is("death").source_is("kuoltua").to("after the death of"),
    R(138).source_end("miseksi").class_is(9).codes_end("01").g1(),
    R(139).codes_end("01").is("is ordering").source_is("m\xE4\xE4r\xE4\xE4").not_blank_after().to("amount of"),
    R(140).codes_end("01").is("is ordering").source_is("m\xE4\xE4r\xE4\xE4").g1().to("amount of"),
    R(141).codes_end("01").is("broke").source_is("poikki").to("across"),
    R(142).is("towards").as_written("kohden"),
    R(143).as_written("v\xE4li\xE4").is("importance").p_over(2).g1().to("between"),
    R(144).codes_end("01").is("since the turn of").g1(),
    R(145).codes_end("01").is("beside").g1(),
    R(146).is("also after").source_is("j\xE4lkeenkin"),
    R(147).is("to times").to("around"),
    R(148).is("tensions between"),
    R(149).codes_end("01").is("on him").source_is("p\xE4\xE4ll\xE4\xE4n").to("wearing"),
};

constexpr int Postposition_Row_Count = int(sizeof Rows / sizeof Rows[0]);

// A set of rows, by their places in Rows.
struct Postposition_Row_Set {
    uint64_t w[(Postposition_Row_Count + 63) / 64] = {};
    constexpr void add(int i) { w[i / 64] |= uint64_t{1} << (i % 64); }
    constexpr void join(const Postposition_Row_Set& o) {
        for (int k = 0; k < int(sizeof w / sizeof w[0]); ++k) w[k] |= o.w[k];
    }
    // The first row of the set at place i or after it (Postposition_Row_Count if none).
    int next(int i) const {
        for (int k = i / 64; k < int(sizeof w / sizeof w[0]); ++k) {
            uint64_t bits = w[k];
            if (k == i / 64) bits &= ~uint64_t{0} << (i % 64);
            if (bits) return k * 64 + __builtin_ctzll(bits);
        }
        return Postposition_Row_Count;
    }
};

// Each row's first equality test (slot, else token, else source token) needs
// a text of its first character and length: the rows kept under a key of the
// two. A row with none of the three that tests how the slot ends or begins,
// or how the source token ends, needs that character there: kept under it.
// The rows with none of these tests every word lets through.
struct Postposition_Row_Keys {
    Postposition_Row_Set free;
    Postposition_Row_Set slot[256], token[256], source[256];
    Postposition_Row_Set slot_last[256], slot_first[256], source_last[256];
};

constexpr unsigned Postposition_Text_Key(unsigned char first, size_t length) {
    return (first + 37u * static_cast<unsigned>(length)) & 255u;
}
constexpr unsigned Postposition_Text_Key(const char* t) {
    size_t n = 0;
    while (t[n]) ++n;
    return Postposition_Text_Key(static_cast<unsigned char>(t[0]), n);
}

constexpr unsigned Last_Byte(const char* t) {
    size_t n = 0;
    while (t[n]) ++n;
    return static_cast<unsigned char>(t[n - 1]);
}

constexpr Postposition_Row_Keys Make_Postposition_Row_Keys() {
    Postposition_Row_Keys k;
    for (int i = 0; i < Postposition_Row_Count; ++i) {
        const Row& r = Rows[i];
        if (r.slot && r.slot[0]) k.slot[Postposition_Text_Key(r.slot)].add(i);
        else if (r.tok && r.tok[0]) k.token[Postposition_Text_Key(r.tok)].add(i);
        else if (r.source && r.source[0]) k.source[Postposition_Text_Key(r.source)].add(i);
        else if (r.slot_ends && r.slot_ends[0]) k.slot_last[Last_Byte(r.slot_ends)].add(i);
        else if (r.slot_begins && r.slot_begins[0]) k.slot_first[static_cast<unsigned char>(r.slot_begins[0])].add(i);
        else if (r.source_ends && r.source_ends[0]) k.source_last[Last_Byte(r.source_ends)].add(i);
        else k.free.add(i);
    }
    return k;
}

constexpr Postposition_Row_Keys Postposition_Keys = Make_Postposition_Row_Keys();

// The slot and the tokens read in place: made again after every write of the
// slot (no rule here writes a token or adds a slot).
struct Word_View {
    std::string_view slot, token, separator, next;
    long p = 0;
};

// a == b, the first characters compared before the whole texts.
inline bool same(std::string_view a, const char* b) { return a.empty() ? *b == '\0' : a[0] == *b && a == b; }

bool Tests_Hold(Engine& E, const Row& r, const Word_View& v) {
    if (r.codes && !stage::tail_is(E, r.codes)) return false;
    if (r.slot && !same(v.slot, r.slot)) return false;
    if (r.slot_lower && !Lower_Case_Is(v.slot, r.slot_lower)) return false;
    if (r.slot_ends && !ends_with(v.slot, r.slot_ends)) return false;
    if (r.slot_begins && !begins_with(v.slot, r.slot_begins)) return false;
    if (r.slot_has && !contains(v.slot, r.slot_has)) return false;
    if (r.slot_list && !in_list(v.slot, r.slot_list)) return false;
    if (r.slot_empty && !v.slot.empty()) return false;
    if (r.tok && !same(v.token, r.tok)) return false;
    if (r.tok_ends && !ends_with(v.token, r.tok_ends)) return false;
    if (r.tok_not && same(v.token, r.tok_not)) return false;
    if (r.written && !same(E.Current_Word_As_Written, r.written)) return false;
    if (r.written_ends && !ends_with(E.Current_Word_As_Written, r.written_ends)) return false;
    if (r.source && !same(E.Current_Source_Token, r.source)) return false;
    if (r.source_ends && !ends_with(E.Current_Source_Token, r.source_ends)) return false;
    if (r.pending && !same(E.Pending_Word, r.pending)) return false;
    if (r.pending_given && E.Pending_Word.empty()) return false;
    if (r.pending_none && !E.Pending_Word.empty()) return false;
    if (r.headword && !same(E.Headword, r.headword)) return false;
    if (r.prev_pending_not && E.Previous_Pending_Word == r.prev_pending_not) return false;
    if (r.prev_pending_none && !E.Previous_Pending_Word.empty()) return false;
    if (r.prev_pending_to && E.Previous_Pending_Word != "to") return false;
    if (r.prev_pending_possessor && E.Previous_Pending_Word != E.Possessor_Pronoun) return false;
    if (r.word_class && E.Word_Class != r.word_class) return false;
    if (r.class_below_3 && E.Word_Class >= 3) return false;
    if (r.class_not_8 && E.Word_Class == 8) return false;
    if (r.prev_class_below_3 && E.Previous_Word_Class >= 3) return false;
    if (r.prev_plural && E.Previous_Plural_Flag <= 0) return false;
    if (r.separated && v.separator == " ") return false;
    if (r.p_above && v.p <= r.p_above) return false;
    if (r.p_is && v.p != r.p_is) return false;
    return true;
}

// A second test that reads before the sentence fails, and so holds.
bool Second_Holds(Engine& E, const Row& r, long p) {
    switch (r.second) {
        case Second::None: return true;
        case Second::Mark_G1: return WHEN(E.mark_at(p - 2) == "g1");
        case Second::Genitive_Before: return WHEN(E.flag(p - 2) > 0);
    }
    return true;
}

enum class Then { Go_On, Return };

Then Special_Result(Engine& E, const Row& r, const Word_View& v) {
    const long p = v.p;
    const long j = E.Source_Index;
    switch (r.special) {
        case Special::None: break;
        case Special::Worth:  // Rule 30.
            if (WHEN(E.mark_at(p - 2) == "Nu")) {
                DO(E.set_code_at(p - 2, "01"));
                E.slot(p) = "worth";
                E.Word_Class = 81;
                E.Pending_Word.clear();
            }
            break;
        case Special::Connection_To:  // Rule 32.
            E.Word_Class = 81;
            if (all(E.Previous_Pending_Word == "to", E.Previous_Word_Class < 3)) {
                DO(E.set_code_at(p - 2, "01"));
                DO(E.flag(p - 2) = 1);
            }
            break;
        case Special::Since_Beginning:  // Rule 37.
            if (WHEN(all(E.flag(p) == 1, E.token(j + 2) == "j\xE4lkeen")) && WHEN(E.flag(p - 2) > 0)) {
                E.slot(p) = "since the beginning of";
                E.Word_Class = 81;
                E.Source_Index = j + 2;
            }
            break;
        case Special::Travelling:  // Rule 54.
            if (WHEN(Lower_Case_Is(Left(E.slot(p - 2), 5), "from "))) {
                E.slot(p) = "to those travelling";
                DO(E.set_code_at(p - 2, "01"));
                E.Word_Class = 81;
            }
            break;
        case Special::Life_Of:  // Rule 60.
            if (WHEN(in_list(E.slot(p - 4), " save saves saved rescue rescues rescued "))) {
                E.slot(p) = "the life of";
                E.Word_Class = 81;
            }
            break;
        case Special::Starting_At:  // Rule 65.
            if (WHEN(E.mark_at(p - 2) == "Nu")) {
                E.slot(p) = "starting at";
                E.Word_Class = 81;
            }
            if (p > 4 && WHEN(E.slot(p - 4) == "at")) DO(E.slot(p - 4).clear());
            break;
        case Special::Behind:  // Rule 98.
            E.Word_Class = 81;
            E.slot(p) = "behind";
            return Then::Return;
        case Special::Night_Between:  // Rule 113.
            E.Word_Class = 81;
            return Then::Return;
        case Special::By_Means:  // Rule 134.
            if (Len(v.token) >= 5 && in_list(Right(v.token, 5), " malla m\xE4ll\xE4 ")) {
                if (E.Previous_Word_Class < 3) {
                    E.Word_Class = 81;
                } else {
                    E.Word_Class = 8;
                    E.Class_Codes += "88";
                    return Then::Return;
                }
            }
            break;
    }
    return Then::Go_On;
}

}  // namespace

void Translate_Postposition_Rows(Engine& E, bool through_index) {
    const long p = E.Output_Index;
    if (!E.Output_Slots.Has(p)) return;
    // Entry rules.
    if (in_list(E.Current_Word_As_Written, E.Finnish_Postpositions)) {
        E.Word_Class = 81;
        return;
    }
    if (E.Postposition_Phrase_Set.Contains(E.Postposition_Phrases, E.slot(p), '*')) {
        E.Word_Class = 81;
        return;
    }
    Word_View v;
    auto view = [&] {
        const long k = E.Source_Index;
        v = Word_View{E.slot(p), stage::tok_or(E, k), stage::tok_or(E, k + 1), stage::tok_or(E, k + 2), p};
    };
    // The rows that the word's texts now let through: all of them, or those
    // of the index (a row left out has an equality test that fails, as its
    // text differs in its first character or its length, or an end or a
    // beginning that fails, as the text has another character there).
    Postposition_Row_Set let_through;
    auto rows_now = [&] {
        if (!through_index) {
            for (int i = 0; i < Postposition_Row_Count; ++i) let_through.add(i);
            return;
        }
        // An empty text has no key of a row (every row's text has a character).
        const auto key = [](std::string_view t) {
            return t.empty() ? 256u : Postposition_Text_Key(static_cast<unsigned char>(t[0]), t.size());
        };
        const Postposition_Row_Set none;
        const auto rows_of = [&](const Postposition_Row_Set* keys, unsigned k) -> const Postposition_Row_Set& {
            return k < 256 ? keys[k] : none;
        };
        let_through = Postposition_Keys.free;
        let_through.join(rows_of(Postposition_Keys.slot, key(v.slot)));
        let_through.join(rows_of(Postposition_Keys.token, key(v.token)));
        let_through.join(rows_of(Postposition_Keys.source, key(E.Current_Source_Token)));
        // A row that tests an end or a beginning fails on an empty text.
        if (!v.slot.empty()) {
            let_through.join(Postposition_Keys.slot_last[static_cast<unsigned char>(v.slot.back())]);
            let_through.join(Postposition_Keys.slot_first[static_cast<unsigned char>(v.slot.front())]);
        }
        if (!E.Current_Source_Token.empty())
            let_through.join(Postposition_Keys.source_last[static_cast<unsigned char>(E.Current_Source_Token.back())]);
    };
    auto look_again = [&] {
        view();
        rows_now();
    };
    look_again();
    for (int i = let_through.next(0); i < Postposition_Row_Count; i = let_through.next(i + 1)) {
        const Row& r = Rows[i];
        if (!Tests_Hold(E, r, v)) continue;
        // Rule 22: the mark and the slot are its second test.
        if (r.no == 22) {
            if (WHEN(all(E.mark_at(p - 2) == "g1", E.slot(p) == "to inside"))) {
                E.slot(p) = "inside";
                E.Word_Class = 81;
                look_again();
            }
            continue;
        }
        if (!Second_Holds(E, r, p)) continue;
        if (r.special != Special::None) {
            if (Special_Result(E, r, v) == Then::Return) return;
            look_again();
            continue;
        }
        if (r.becomes) E.slot(p) = r.becomes;
        if (r.prefix) E.slot(p) = Text(r.prefix) + E.slot(p);
        if (r.pending_prefix) E.slot(p) = E.Pending_Word + " " + E.slot(p);
        if (r.clear_pending) E.Pending_Word.clear();
        if (!r.keep_class) E.Word_Class = 81;
        look_again();
    }
}

// A fault that no statement of the rules takes ends the procedure.
void Translate_Postposition(Engine& E) { DO(Translate_Postposition_Rows(E, true)); }

namespace {

// A postposition, the English the stages gave it, and the endings of the
// case it governs (" " around each). A postposition that the stages read as
// another word ("menness\xE4", a form of "menn\xE4") has its English whatever
// they gave it: the row's English is what it becomes.
struct After_Case {
    const char* finnish;
    const char* english;
    const char* endings;
    bool read_as_other = false;
};
constexpr After_Case After_Cases[] = {
    {"vasten", "against", " a \xE4 "},
    {"asti", "until", " n lle "},
    {"saakka", "until", " n lle "},
    {"l\xE4pi", "through", " n "},
    {"l\xE4vitse", "through", " n "},
    // ("kuuteen menness\xE4": by six, "perjantaihin menness\xE4": by Friday,
    // "vuoteen 2030 menness\xE4": by 2030.)
    {"menness\xE4", "by", " n ", true},
};

// Words of a time: "asti" after them is "until"; after a place "as far as".
constexpr Literal_Words Time_Words =
    " tomorrow today tonight now morning evening night noon midnight day week month year weekend end death "
    "monday tuesday wednesday thursday friday saturday sunday spring summer autumn fall winter christmas easter "
    "january february march april may june july august september october november december o'clock ";

// The possessives that leave no room for "the" after them.
constexpr Literal_Words Owners = " my your his her its our their ";

}  // namespace

void Postposition_After_Its_Case(Engine& E, long closing) {
    for (long k = 3; k < closing && k <= E.Source_Count; k += 2) {
        // (Every postposition of the table opens with "v", "a", "s", "l" or
        // "m": another token is passed over before it is lowered.)
        if (E.token(k).empty() || std::string_view("vaslmVASLM").find(E.token(k)[0]) == std::string_view::npos) continue;
        const Text postposition = LCase(E.token(k));
        const After_Case* row = nullptr;
        for (const auto& r : After_Cases)
            if (postposition == r.finnish) row = &r;
        if (!row || E.token(k - 1) != " " || E.slot(k - 1) != " " ||
            (row->read_as_other ? Trim(E.slot(k)).empty() : LCase(Trim(E.slot(k))) != row->english))
            continue;
        // A year's number after "vuoteen": "by 2030", the year's slot emptied
        // (the number may have joined the slot before it).
        if (row->read_as_other && k >= 5 && !E.token(k - 2).empty() && E.token(k - 2)[0] >= '0' &&
            E.token(k - 2)[0] <= '9' && E.token(k - 3) == " " && LCase(E.token(k - 4)) == "vuoteen") {
            const Text year = E.token(k - 2);
            const bool own = Trim(E.slot(k - 2)) == year;
            if (!own && !(Trim(E.slot(k - 2)).empty() && ends_with(Trim(E.slot(k - 4)), " " + year))) continue;
            const bool capital = not_lower(first_char(Trim(E.slot(k - 4))));
            E.slot(k - 4) = (begins_with(E.slot(k - 4), " ") ? " " : "") + Text(capital ? "By " : "by ") + year;
            E.slot(k - 2).clear();
            E.slot(k - 3).clear();
            E.slot(k).clear();
            E.slot(k - 1).clear();
            continue;
        }
        // A part of a time in the illative after its genitive: "vuosisadan
        // loppuun menness\xE4" by the end of the century.
        if (row->read_as_other && k >= 5 && E.token(k - 3) == " " && E.slot(k - 3) == " " &&
            ends_with(E.token(k - 4), "n") && !capitalised(E.token(k - 4))) {
            const Text part = LCase(E.token(k - 2));
            const char* english_part = part == "loppuun" ? "end" : part == "alkuun" ? "beginning"
                                       : part == "puoliv\xE4liin" ? "middle" : nullptr;
            std::vector<Text> owner = Split(Trim(E.slot(k - 4)), " ");
            if (english_part != nullptr && !owner.empty() && owner.size() <= 3) {
                const bool capital = not_lower(first_char(owner[0]));
                if (in_list(LCase(owner[0]), " a an the ")) owner.erase(owner.begin());
                Text of;
                for (const Text& w : owner) of += " " + LCase(w);
                if (!of.empty() && !in_list(stage::head_word(Trim(of)), Owners)) of = " the" + of;
                if (!of.empty()) {
                    E.slot(k - 4) = (begins_with(E.slot(k - 4), " ") ? " " : "") + Text(capital ? "By" : "by") +
                                    " the " + english_part + " of" + of;
                    E.slot(k - 2).clear();
                    E.slot(k - 3).clear();
                    E.slot(k).clear();
                    E.slot(k - 1).clear();
                    continue;
                }
            }
        }
        const Text finnish = LCase(E.token(k - 2));
        bool governed = false;
        for (const Text& e : Split(Trim(Text(row->endings)), " "))
            if (!e.empty() && ends_with(finnish, e)) governed = true;
        // ("kaupunkimme l\xE4pi", "kuolemaansa asti": a possessive suffix
        // after the case.)
        if (Text(row->english) != "against" &&
            (ends_in_list(finnish, 3, " mme nne nsa ns\xE4 ") || (Len(finnish) > 4 && ends_in_list(finnish, 2, " ni si "))))
            governed = true;
        if (!governed) continue;
        Text& owned = E.slot(k - 2);
        std::vector<Text> words = Split(Trim(owned), " ");
        if (words.empty()) continue;
        for (const Text& w : words)
            for (const char c : w)
                if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'')) words.clear();
        if (words.empty()) continue;
        Text english = row->english;
        if (english == "until") {
            // The case's own "to" goes ("to Monday"); a place: "as far as".
            if (LCase(words[0]) == "to" && words.size() > 1) words.erase(words.begin());
            // (The greeting's sense of an illative of time, "huomiseen": "see
            // tomorrow".)
            if (words.size() == 2 && LCase(words[0]) == "see" && in_list(LCase(words[1]), Time_Words)) words.erase(words.begin());
            if (!in_list(LCase(words.back()), Time_Words) && !stage::number_word(E, LCase(words.back()))) english = "as far as";
        } else if (row->read_as_other) {
            // The illative's own "to" goes ("to six": "by six"); a word left
            // without it is no illative of a time or a place.
            if (words.size() > 1 && in_list(LCase(words[0]), " to into ")) words.erase(words.begin());
            else if (words.size() == 2 && LCase(words[0]) == "see" && in_list(LCase(words[1]), Time_Words))
                words.erase(words.begin());
            else
                continue;
        } else if (english == "through") {
            // "its": "it"; "our the city": "our city"; "the man's": "the man".
            if (words.size() == 1 && LCase(words[0]) == "its") words[0] = "it";
            if (words.size() > 2 && in_list(LCase(words[0]), Owners) && LCase(words[1]) == "the") words.erase(words.begin() + 1);
            if (ends_with(words.back(), "'s")) words.back() = Left(words.back(), Len(words.back()) - 2);
        } else {
            // "a wall": the thing leaned on is known, "the wall".
            if (in_list(LCase(words[0]), " a an ") && words.size() > 1) words[0] = "the";
            else if (!in_list(LCase(words[0]), Owners) && !in_list(LCase(words[0]), " the this that these those ") &&
                     !in_list(LCase(words[0]), " it him her them me us you ") && !not_lower(first_char(words[0])))
                words.insert(words.begin(), "the");
        }
        if (in_list(LCase(words[0]), " in on at to from into with by for of about ")) continue;
        Text phrase = english;
        for (const Text& w : words) phrase += " " + w;
        owned = (begins_with(owned, " ") ? " " : "") + phrase;
        E.slot(k).clear();
        E.slot(k - 1).clear();
    }
}

}  // namespace kv
