#include "ui/dictionary_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "driver/driver.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"
#include "ui/main_window.h"
#include "ui/task_bar.h"
#include "ui/twips.h"

namespace kv::ui {

namespace {

// Class labels by class digit: before the first sense group, and before a
// later one.
struct Class_Label {
    char digit;
    const char* first;
    const char* later;
};
constexpr Class_Label Class_Labels[] = {
    {'1', " (n) ", " (n) "}, {'2', " (n) ", " (n) "}, {'3', " (v) ", " (v) "}, {'4', " (-) ", ","},
    {'5', " (a) ", " (a) "}, {'6', " (-) ", ","},     {'7', " (-) ", ","},     {'8', " (-) ", ","},
    {'9', " (-) ", ","},
};

Text Label_Of(char digit, bool first) {
    for (const auto& row : Class_Labels)
        if (row.digit == digit) return first ? row.first : row.later;
    return first ? "" : ",";
}

// The value of a hexadecimal number, or -1 when the text is not one.
long Hex_Value(const Text& text) {
    const Text t = Trim(text);
    if (t.empty() || t.size() > 12) return -1;
    long v = 0;
    for (char c : t) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return -1;
        v = v * 16 + d;
    }
    return v;
}

// The line begins with the base form followed by a blank or by ";".
bool Begins_With_Base(const Text& line, const Text& base) {
    return begins_with(line, base + " ") || begins_with(line, base + ";");
}

}  // namespace

Form13::Form13(Form1& main) : QWidget(&main, Qt::Tool), main_(main), E(main.E) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Keep_Out_Of_Task_Bar(this);
    setWindowTitle("Kavrel Obrint dictionary");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);

    Shape1 = new Shape(QColor(0, 128, 128), QColor(), this);
    Text1 = new QLineEdit(this);
    Text1->setFont(Arial(12));
    Place(Text1, 120, 120, 3015, 375);
    Image4 = new Picture_Box(Picture::Search_Frame, this, false);
    Place(Image4, 3240, 120, 440, 375);
    Image2 = new Picture_Box(Picture::Search, this);
    Place(Image2, 3300, 180, 315, 270);
    Image1[0] = new Picture_Box(Picture::English_Flag, this);
    Image1[1] = new Picture_Box(Picture::Finnish_Flag, this);
    Image8[0] = new Picture_Box(Picture::English_Flag, this);
    Image8[1] = new Picture_Box(Picture::Finnish_Flag, this);
    for (int i = 0; i < 2; ++i) {
        connect(Image1[i], &Picture_Box::Clicked, this, [this] { Flag_Click(); });
        connect(Image8[i], &Picture_Box::Clicked, this, [this] { Flag_Click(); });
    }
    Image9 = new Picture_Box(Picture::Arrow, this, false);
    Text3 = new QPlainTextEdit(this);
    Text3->setFont(Arial(9.75));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Shape3 = new Shape(QColor(245, 245, 240), QColor(180, 180, 180), this);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    QFont narrow("Arial Narrow");
    narrow.setPointSizeF(12);
    narrow.setBold(true);
    Label1->setFont(narrow);
    Text2 = new QPlainTextEdit(this);
    Text2->setFont(Arial(9.75));
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(Image2, &Picture_Box::Clicked, this, [this] { Search(); });
    On_Key_Up(Text1, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) Search();
    });
    On_Key_Press(Text1, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape) return;
        hide();
        main_.activateWindow();
        main_.Text1[0]->setFocus();
    });
    Show_Flags(true);
    Fit_To(Screen_Room(main_));
}

void Form13::Fit_To(QSize room) {
    // On a screen smaller than the design, the entry box and the synonym box
    // give up the room (each keeps half of its own), and what stands right
    // of the entry box moves left with it.
    const QSize inside = Inside_Room(this, room);
    const long less_width = std::clamp(12135 - Twips(inside.width()), 0L, 3960L);
    const long less_height = std::clamp(5865 - Twips(inside.height()), 0L, 2000L);
    const long right = 7920 - less_width;
    Place(Shape1, 0, 0, 12135 - less_width, 700);
    for (int i = 0; i < 2; ++i) {
        Place(Image1[i], 11040 - less_width, 240, 240, 165);
        Place(Image8[i], 11760 - less_width, 240, 240, 165);
    }
    Place(Image9, 11400 - less_width, 195, 240, 240);
    Place(Text3, 0, 720, right, 4815 - less_height);
    Place(Shape3, right, 700, 4120, 4935 - less_height);
    Place(Label1, right + 120, 960, 3735, 375);
    Place(Text2, right + 120, 1320, 3975, 4000 - less_height);
    Set_Outer_Size(this, 12135 - less_width, 5865 - less_height);
}

void Form13::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(50, this, [this] { Fit_To(Screen_Room(main_)); });
}

bool Form13::event(QEvent* e) {
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && !main_.Program_Ended() && !main_.Messages.Returning_To(this))
        Activate();
    return result;
}

void Form13::closeEvent(QCloseEvent* e) {
    // Closing discards the window: the next show makes it anew.
    discarded_ = true;
    e->accept();
}

void Form13::Show_Window() {
    if (discarded_) {
        discarded_ = false;
        Text1->clear();
        Text2->clear();
        Text3->clear();
        shown_before_ = false;
    }
    if (!shown_before_) {
        // Centred on the screen when first shown.
        shown_before_ = true;
        if (const QScreen* s = main_.screen()) {
            const QRect a = s->availableGeometry();
            move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
        }
    }
    show();
    raise();
    activateWindow();
}

void Form13::Set_Search_Text(const QString& word) { Text1->setText(word); }

void Form13::Show_Flags(bool finnish_to_english) {
    Image1[1]->setVisible(finnish_to_english);
    Image8[0]->setVisible(finnish_to_english);
    Image1[0]->setVisible(!finnish_to_english);
    Image8[1]->setVisible(!finnish_to_english);
}

void Form13::Set_Accessible_Names() {
    const QString dictionary = main_.Label1[3]->text();
    for (QWidget* c : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Image2), static_cast<QWidget*>(Text3)})
        c->setAccessibleName(dictionary);
    Text2->setAccessibleName(Label1->text());
    for (int i = 0; i < 2; ++i) {
        Image1[i]->setAccessibleName(main_.Label3[i]->text());
        Image8[i]->setAccessibleName(main_.Label3[i]->text());
    }
}

void Form13::Activate() {
    Set_Accessible_Names();
    Text1->selectAll();
    Text1->setFocus();
    Text3->clear();
    Text2->clear();
    Show_Flags(Right(E.Direction_Marker, 2) == "SE");
    if (!Text1->text().isEmpty()) {
        E.Word_Pick_Mode = 0;
        Search();
    }
}

void Form13::Flag_Click() {
    // The flags name the direction of the searches: a click switches the main
    // window's direction too, so that the next search follows the flags.
    if (main_.Work_In_Progress()) return;
    main_.Direction_Switch();
    Show_Flags(!main_.English_Is_Source());
    E.Direction_Marker = Flags_Show_Finnish_To_English() ? "KAVREL_SE" : "KAVREL_ES";
}

void Form13::Search() {
    main_.Guarded(this, [this] { Run_Search(); });
}

void Form13::Run_Search() {
    Text text = main_.Converter.To_Core(Text1->text());
    text = Replace(text, " a ", " ");
    text = Replace(text, " an ", " ");
    text = Replace(text, " the ", " ");
    Text inflected, word_string, synonym;
    GetDictionaryWords(text, inflected, word_string, synonym);
}

void Form13::GetDictionaryWords(Text& Searchword, Text& Inflectedword, Text& WordString, Text& Synonym) {
    (void)Inflectedword;
    if (Trim(Searchword).empty()) return;
    // No search while a translation or another search is in progress.
    if (main_.Work_In_Progress() || E.Translation_Running > 0 || !main_.Startup_Complete()) return;
    search_active_ = true;
    struct Search_End {
        bool& flag;
        ~Search_End() { flag = false; }
    } search_end{search_active_};

    E.Single_Word_Mode = 1;
    E.Input_Text = Searchword;
    Translate_Text(E);
    E.Single_Word_Mode = 0;
    if (main_.Program_Ended()) return;

    if (E.Headword.empty()) E.Headword = Searchword;
    const Text base = E.Headword;
    Searchword = base;

    // Every search that lists no line says so, whether the run found no
    // word or found one (a name, a number, a sign, a word of the user
    // database only) that the dictionary has no line for.
    auto not_found = [&] {
        WordString = Not_Found_Text;
        Text3->setPlainText(Text_Converter::From_Code_Page(WordString));
        Text2->clear();
    };
    if (E.Found_Flag == 0 || is_blank(base)) {
        not_found();
        return;
    }
    DO(if (ends_with(E.Output_Slots[1], ".")) E.Output_Slots[1].pop_back());

    Select_Dictionary_Bucket(E, base);
    const Text bucket = Replace(E.Current_Dictionary_Bucket, "#", "the");

    // The lines of the bucket, each without its CR; a line begins after a LF.
    std::vector<Text> lines;
    {
        size_t at = bucket.find('\n');
        while (at != Text::npos) {
            const size_t next = bucket.find('\n', at + 1);
            Text line = bucket.substr(at + 1, next == Text::npos ? Text::npos : next - at - 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            at = next;
        }
    }
    size_t first = 0;
    while (first < lines.size() && !Begins_With_Base(lines[first], base)) ++first;
    if (first == lines.size()) {
        not_found();
        return;
    }
    std::vector<Text> entries;
    for (size_t i = first; i < lines.size() && static_cast<int>(entries.size()) < Dictionary_Line_Limit; ++i)
        if (Begins_With_Base(lines[i], base)) entries.push_back(lines[i]);

    // A line whose headword is the base form itself changes places with the
    // line that is first at that moment.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Text headword = entries[i].substr(0, entries[i].find(';'));
        if (headword == base) std::swap(entries[i], entries[0]);
    }

    WordString.clear();
    for (Text& entry : entries) {
        Text formatted;
        Get_DicWord(entry, formatted);
        formatted = Replace(formatted, ",", ", ");
        // The blank that the formatted line begins with is not shown: each
        // line of the entry box begins with its headword.
        if (begins_with(formatted, " ")) formatted.erase(0, 1);
        if (InStr(formatted, "(-)") == 0) WordString += formatted + "\r\n";
    }
    E.Yield();
    if (main_.Program_Ended()) return;

    Text english;
    DO(english = UCase(E.Direction_Marker) == "KAVREL_SE" ? E.Output_Slots[1] : base);
    Synonym = Find_Synonym_Line(E, LCase(Trim(english)));

    Searchword = Trim(base);
    if (WordString.empty()) WordString = Not_Found_Text;  // every line left out
    Text3->setPlainText(Text_Converter::From_Code_Page(WordString));
    Text2->setPlainText(Text_Converter::From_Code_Page(Synonym));
}

void Form13::Get_DicWord(Text& SourceWord, Text& GotWord) {
    const size_t semicolon = SourceWord.find(';');
    const Text headword = SourceWord.substr(0, semicolon);
    const size_t colon = SourceWord.find(':');
    const char digit = colon != Text::npos && colon + 1 < SourceWord.size() ? SourceWord[colon + 1] : ' ';
    GotWord = " " + headword + Label_Of(digit, true);
    Text rest = semicolon == Text::npos ? Text() : SourceWord.substr(semicolon + 1);

    // Every step consumes at least one character, so the formatting ends.
    while (!is_blank(rest)) {
        const size_t comma = rest.find(','), mark = rest.find(':');
        if (comma == Text::npos && mark == Text::npos) break;
        const bool by_comma = comma != Text::npos && (mark == Text::npos || comma < mark);
        const size_t sep = by_comma ? comma : mark;

        // The number before the separator: the byte position of a line of
        // the target word list; an unreadable one gives no translation.
        Text translation;
        const long position = Hex_Value(rest.substr(0, sep));
        if (position > 0 && !E.Target_Word_List.Read_Line_At(position, translation)) translation.clear();

        Text follows;
        if (by_comma) {
            follows = ",";
        } else {
            const size_t later = rest.find(':', sep + 1);
            if (later != Text::npos) {
                const char next_digit = later + 1 < rest.size() ? rest[later + 1] : ' ';
                follows = Label_Of(next_digit, false);
            } else {
                follows = ",";
            }
        }
        rest.erase(0, by_comma ? sep + 1 : std::min(rest.size(), sep + 2));
        if (is_blank(rest)) follows.clear();
        GotWord += translation + follows;
        E.Yield();
    }
    SourceWord = rest;
}

}  // namespace kv::ui
