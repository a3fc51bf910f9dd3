#include "ui/user_database_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "lexicon/user_database_files.h"
#include "ui/main_window.h"
#include "ui/task_bar.h"
#include "ui/twips.h"

namespace kv::ui {

namespace {

// The class options: their places, and the class digit each writes.
struct Class_Option {
    long left, top, width;
    char digit;
};
constexpr Class_Option Class_Options[6] = {
    {240, 1800, 1455, '1'}, {240, 2040, 1455, '3'}, {1680, 1800, 1125, '5'},
    {1680, 2040, 1125, '9'}, {3000, 1800, 645, '4'}, {3000, 2040, 645, '8'},
};

// Why a pair is refused, in the two interface languages.
struct Refusal {
    const char* finnish;
    const char* english;
};
constexpr Refusal Separator_Refusal = {
    "Sanaparia ei tallennettu: sanassa \"%1\" on merkki, jota k\u00e4ytt\u00e4j\u00e4n sanakirja ei voi "
    "tallentaa l\u00e4ht\u00f6sanaan ({, } tai ,).",
    "The pair was not saved: the word \"%1\" holds a character that the user database cannot store in a "
    "source word ({, } or ,)."};
constexpr Refusal Line_Break_Refusal = {"Sanaparia ei tallennettu: sanassa ei saa olla rivinvaihtoa.",
                                        "The pair was not saved: a word may not hold a line break."};
constexpr Refusal Empty_Target_Refusal = {"Sanaparia ei tallennettu: kirjoita k\u00e4\u00e4nn\u00f6s alempaan ruutuun.",
                                          "The pair was not saved: type the translation into the lower box."};
constexpr Refusal Code_Page_Refusal = {
    "Sanaparia ei tallennettu: sanassa \"%1\" on merkki, jota k\u00e4ytt\u00e4j\u00e4n sanakirja ei voi tallentaa.",
    "The pair was not saved: the word \"%1\" holds a character that the user database cannot store."};
constexpr Refusal Write_Failure = {"Sanaparia ei voitu kirjoittaa tiedostoon %1.",
                                   "The pair could not be written to the file %1."};

// Text that fits the code page, as bytes.
Text Bytes_Of(const QString& s) { return Text_Converter::To_Code_Page(s); }

bool Has_Line_Break(const QString& s) {
    for (QChar c : s)
        if (c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return true;
    return false;
}

}  // namespace

Form2::Form2(Form1& main) : QWidget(&main, Qt::Tool), main_(main), E(main.E) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Keep_Out_Of_Task_Bar(this);
    setWindowTitle("User-databases");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    Set_Outer_Size(this, 4110, 3645);

    Shape3 = new Shape(QColor(0, 128, 128), QColor(), this);
    Place(Shape3, 0, 0, 4095, 3375);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(false);
    Combo2->setFont(Arial(12));
    Place(Combo2, 600, 240, 2895, 420);
    Image3 = new Picture_Box(Picture::Save, this);
    Place(Image3, 3600, 240, 345, 345);
    Image1[0] = new Picture_Box(Picture::English_Flag, this, false);
    Image1[1] = new Picture_Box(Picture::Finnish_Flag, this, false);
    Image6[0] = new Picture_Box(Picture::English_Flag, this, false);
    Image6[1] = new Picture_Box(Picture::Finnish_Flag, this, false);
    for (int i = 0; i < 2; ++i) {
        Place(Image1[i], 120, 960, 240, 165);
        Place(Image6[i], 120, 1440, 240, 165);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setFont(Arial(12));
        Place(Text1[i], 600, i == 0 ? 840 : 1320, 3255, 360);
        On_Key_Up(Text1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) Text1[0]->setFocus();
        });
        On_Key_Press(Text1[i], [this](int key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_Escape) return;
            hide();
            main_.activateWindow();
            main_.Text1[main_.Focused_Box_Index]->setFocus();
        });
    }
    Shape1 = new Shape(Qt::white, QColor(), this);
    Place(Shape1, 120, 1740, 3735, 660);
    for (int i = 0; i < 6; ++i) {
        Option1[i] = new QRadioButton(this);
        Option1[i]->setFont(Arial(8.25));
        Option1[i]->setAutoFillBackground(true);
        Option1[i]->setPalette(white);
        Place(Option1[i], Class_Options[i].left, Class_Options[i].top, Class_Options[i].width, 255);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Option1[4]->setText("#4");
    Option1[5]->setText("#8");
    Shape2 = new Shape(Qt::white, QColor(), this);
    Place(Shape2, 120, 2600, 3735, 375);
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setFont(Arial(8.25));
        QPalette grey = white;
        grey.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        Check1[i]->setPalette(grey);
        Check1[i]->setAutoFillBackground(true);
    }
    Place(Check1[0], 240, 2640, 1695, 255);
    Place(Check1[1], 1920, 2640, 1815, 255);

    connect(Image3, &Picture_Box::Clicked, this, [this] { Save(); });
    // Tab goes from the list to the two word boxes and on to the save
    // picture, which saves on Enter or Space as a button does; Enter in a
    // word box still goes back to the source word.
    Image3->Act_As_Button();
    setTabOrder(Combo2, Text1[0]);
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Image3);
    connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });
}

void Form2::Load() {
    if (const QScreen* s = main_.screen()) {
        const QRect a = s->availableGeometry();
        move(a.left() + a.width() / 2 - width() / 2, a.top() + a.height() / 2 - height() / 2);
    }
    Check1[0]->setChecked(true);
    Check1[1]->setChecked(true);
    loaded_ = true;
}

void Form2::Show_Window() {
    if (!loaded_) Load();
    show();
    raise();
    activateWindow();
}

void Form2::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(50, this, [this] { Set_Outer_Size(this, 4110, 3645); });
}

bool Form2::event(QEvent* e) {
    const bool result = QWidget::event(e);
    // An activation that arrives after the window was hidden again (queued
    // while it was shown) takes nothing over: the words not found stay in
    // the main window's list.
    if (e->type() == QEvent::WindowActivate && isVisible() && !main_.Program_Ended() &&
        !main_.Messages.Returning_To(this))
        Activate();
    return result;
}

void Form2::closeEvent(QCloseEvent* e) {
    // Closing discards the window: the next show loads it again.
    loaded_ = false;
    e->accept();
}

void Form2::Activate() {
    Set_Outer_Size(this, 4110, 3645);
    Combo2->clear();
    const bool english_source = main_.Menu_6[1]->isChecked();
    Set_Captions();
    Image1[0]->setVisible(english_source);
    Image1[1]->setVisible(!english_source);
    Image6[0]->setVisible(!english_source);
    Image6[1]->setVisible(english_source);
    for (int i = 0; i < main_.Combo1->count(); ++i) Combo2->addItem(main_.Combo1->itemText(i));
    if (Combo2->count() > 0) Combo2->setCurrentIndex(0);
    Text1[0]->clear();
    Text1[1]->clear();
    main_.Combo1->clear();
    Option1[0]->setChecked(true);
    Option1_Click(0);
    // The source word box takes the keys at once: typing goes into it and
    // Esc closes the window.
    Text1[0]->setFocus();
}

void Form2::Set_Captions() {
    const bool english_source = main_.Menu_6[1]->isChecked();
    Check1[0]->setText(main_.Menu_6[english_source ? 1 : 2]->text());
    Check1[1]->setText(main_.Menu_6[english_source ? 2 : 1]->text());
    for (int i = 0; i < 4; ++i) Option1[i]->setText(main_.Message(77 + i));
    // For screen readers: the word boxes by their languages, the list by
    // the main window's list's tooltip, the save picture by the caption of
    // the command that opens the window.
    Text1[0]->setAccessibleName(main_.Label3[english_source ? 0 : 1]->text());
    Text1[1]->setAccessibleName(main_.Label3[english_source ? 1 : 0]->text());
    Combo2->setAccessibleName(main_.Combo1->toolTip());
    Image3->setAccessibleName(main_.Label1[5]->text());
}

void Form2::Combo2_Click(int index) {
    const QString word = Combo2->itemText(index);
    Text1[0]->setText(word);
    Text1[1]->setText(word);
}

void Form2::Option1_Click(int index) {
    for (int i = 0; i < 6; ++i) {
        QFont f = Option1[i]->font();
        f.setBold(i == index);
        Option1[i]->setFont(f);
    }
}

char Form2::Selected_Class_Digit() const {
    char digit = '9';
    for (int i = 0; i < 6; ++i)
        if (Option1[i]->isChecked()) digit = Class_Options[i].digit;
    return digit;
}

bool Form2::Refuse(const QString& source, const QString& target) {
    const bool english = main_.English_Interface();
    auto tell = [&](const Refusal& r, const QString& word = QString()) {
        QString text = QString::fromUtf8(english ? r.english : r.finnish);
        if (text.contains("%1")) text = text.arg(word);
        main_.Messages.Tell(this, text);
        return true;
    };
    if (Has_Line_Break(source) || Has_Line_Break(target)) return tell(Line_Break_Refusal);
    for (const QString& w : {source, target})
        if (!Text_Converter::Fits_Code_Page(w)) return tell(Code_Page_Refusal, w.trimmed());
    if (target.trimmed().isEmpty()) return tell(Empty_Target_Refusal);
    // "{" and "}" frame the class digit of a line, and "," separates the
    // alternatives the look-up reads from a source word.
    auto separators = [](const QString& w, bool with_comma) {
        return w.contains('{') || w.contains('}') || (with_comma && w.contains(','));
    };
    if (separators(source, Check1[0]->isChecked())) return tell(Separator_Refusal, source.trimmed());
    if (separators(target, Check1[1]->isChecked())) return tell(Separator_Refusal, target.trimmed());
    return false;
}

bool Form2::Save() {
    bool saved = false;
    main_.Guarded(this, [&] { saved = Save_Pair(); });
    return saved;
}

bool Form2::Save_Pair() {
    const QString source_typed = Text1[0]->text();
    const QString target_typed = Text1[1]->text();
    if (Trim(Bytes_Of(source_typed)).empty()) return true;
    if (Refuse(source_typed, target_typed)) return false;

    // The databases of the direction that the window's captions show.
    const bool english_source = main_.Menu_6[1]->isChecked();
    const char* own_name = english_source ? "English.oma" : "Finnish.oma";
    const char* other_name = english_source ? "Finnish.oma" : "English.oma";
    auto failed = [&](const std::string& name) {
        const bool english = main_.English_Interface();
        main_.Messages.Tell(this, QString::fromUtf8(english ? Write_Failure.english : Write_Failure.finnish)
                                      .arg(QString::fromStdString(name)));
        return false;
    };
    const Text source_bytes = Bytes_Of(source_typed);
    char digit = Selected_Class_Digit();
    if (capitalised(source_bytes)) digit = '2';
    const Text source = LCase(Trim(source_bytes));
    const Text target = LCase(Trim(Bytes_Of(target_typed)));
    const Text marks = Text("{") + digit + "}";

    // Both entries in one save: the pair is in both files or in neither. Both
    // files are prepared whatever the check boxes say.
    std::vector<User_Database_Entry> entries;
    entries.push_back({own_name, Check1[0]->isChecked() ? source + marks + target : Text()});
    entries.push_back({other_name, Check1[1]->isChecked() ? target + marks + source : Text()});
    const std::string failed_file = Save_User_Database_Entries(E.Data_Folder, entries, E.User_Database_Save_Hook);
    if (!failed_file.empty()) return failed(failed_file);

    Text1[0]->clear();
    Text1[1]->clear();
    Text1[0]->setFocus();
    return true;
}

}  // namespace kv::ui
