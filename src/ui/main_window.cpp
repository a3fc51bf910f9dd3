#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>
#include <cstdio>
#include <exception>

#include "driver/driver.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"
#include "ui/built_in_messages.h"
#include "ui/dictionary_window.h"
#include "ui/find_replace_window.h"
#include "ui/help_window.h"
#include "ui/qt_host.h"
#include "ui/user_database_window.h"

namespace kv::ui {

namespace {

const QColor Grey(0x80, 0x80, 0x80);

// The widths of the pictures of the dictionary, the translate command and
// the user databases (twips).
constexpr long Image2_Width = 1305;
constexpr long Image5_Width = 900;
constexpr long Image6_Width = 700;
const QColor Light_Grey(0xC0, 0xC0, 0xC0);
const QColor Dark_Grey(0x40, 0x40, 0x40);
const QColor Dark_Blue(0x00, 0x00, 0x80);

// The footer, the second title line and the lines under the loading notice:
// texts of our own.
const char* Footer_Line = "Suomi \u21c4 English  \u00b7  FreeDict (CC BY-SA)  \u00b7  WordNet";
const char* Second_Title_Line = "k\u00e4\u00e4nt\u00e4j\u00e4  \u00b7  translator";
const char* Notice_Lines[2] = {"Suomen sanakirja \u00b7 Finnish dictionary", "Englannin sanakirja \u00b7 English dictionary"};

QString Utf8(const char* s) { return QString::fromUtf8(s); }

void Set_Colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The whole text of a box as the window works on it.
QString Box_Text(const Box_Edit* b) { return Box_Plain_Text(b); }

// The box's text replaced by the window's commands: undoable.
void Set_Box_Text(Box_Edit* b, const QString& text) { b->Write_Text(text); }

}  // namespace

Form1::Form1(Engine& engine, Text_Converter& converter, Dialogs& dialogs)
    : E(engine), Converter(converter), Messages(dialogs) {
    setAttribute(Qt::WA_QuitOnClose, true);
    // The captions stay when the settings file is missing or damaged.
    E.Built_In_Messages = &Built_In_Message_Copy();
    // Before any control is made: a screen reader's view of a control is
    // made once.
    Install_Accessible_Controls();
    Build_Controls();
    Build_Menus();
    Dictionary = new Form13(*this);
    User_Databases = new Form2(*this);
    Help = new Form3(*this);
    Find_Replace = new Form4(*this);
    setWindowTitle(fixed_text::Title);
    // The task bar shows the program's name; the title bar the caption with
    // the blanks that move it right (Layout).
    setWindowIconText(fixed_text::Title);
    setAccessibleName(fixed_text::Title);
    // The hourglass until the first activation has ended.
    setCursor(Qt::WaitCursor);
}

Form1::~Form1() = default;

void Form1::Build_Controls() {
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    client->setPalette(white);
    client->setFont(Arial(9.75, true));
    setCentralWidget(client);
    resize(Px(12000), Px(8000));

    Shape3 = new Shape(Qt::white, QColor(0xE0, 0xE0, 0xE0), client);
    Line1 = new Dotted_Line(Light_Grey, client);

    for (int i = 0; i < 2; ++i) {
        Text1[i] = new Box_Edit(client);
        Text1[i]->setFrameShape(QFrame::NoFrame);
        Text1[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Text1[i]->setFont(Arial(12));
        Text1[i]->Set_Window_Keys({Qt::Key_K, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_O, Qt::Key_T});
        connect(Text1[i], &Box_Edit::Got_Focus, this, [this, i] { Text1_GotFocus(i); });
        connect(Text1[i], &Box_Edit::Mouse_Down, this, [this, i] { Text1_MouseDown(i); });
        connect(Text1[i], &Box_Edit::Key_Down, this, [this, i] { Text1_KeyDown(i); });
        connect(Text1[i], &Box_Edit::Mouse_Up, this, [this, i] { Text1_MouseUp(i); });
        connect(Text1[i], &Box_Edit::Double_Clicked, this,
                [this, i] { Text1_DblClick(i, Text1[i]->Double_Click_Position()); });
        connect(Text1[i], &Box_Edit::Command_Key, this,
                [this, i](int key, Qt::KeyboardModifiers m) { Text1_Command_Key(i, key, m); });
        connect(Text1[i], &Box_Edit::Copy_Requested, this, [this] { Copy_Selection(); });
    }

    for (int k = 0; k < 9; ++k) {
        Label1[k] = new Click_Label(client);
        Label1[k]->setAlignment(Qt::AlignCenter);
        Label1[k]->setCursor(Qt::PointingHandCursor);
        Set_Colour(Label1[k], Grey);
        connect(Label1[k], &Click_Label::Clicked, this, [this, k] { Label1_Click(k); });
        connect(Label1[k], &Click_Label::Mouse_Up, this, [this, k] { Label1_MouseUp(k, 1, 0, 0, 0); });
    }

    Image2 = new Picture_Box(Picture::Translate, client);
    Image5 = new Picture_Box(Picture::Dictionary, client);
    Image6 = new Picture_Box(Picture::User_Database, client);
    Image3 = new Picture_Box(Picture::Help, client);
    connect(Image2, &Picture_Box::Clicked, this, [this] { Image2_Click(); });
    connect(Image5, &Picture_Box::Clicked, this, [this] { Image5_Click(); });
    connect(Image6, &Picture_Box::Clicked, this, [this] { Image6_Click(); });
    connect(Image3, &Picture_Box::Clicked, this, [this] { Image3_Click(); });
    for (int i = 0; i < 2; ++i) {
        Image7[i] = new Picture_Box(Picture::Clear, client);
        connect(Image7[i], &Picture_Box::Clicked, this, [this, i] { Image7_Click(i); });
    }

    // The direction: the upper flag is the source language.
    Image1[0] = new Picture_Box(Picture::English_Flag, client);
    Image1[1] = new Picture_Box(Picture::Finnish_Flag, client);
    Flag_Place[0] = {480, 600, 240, 165};
    Flag_Place[1] = {360, 180, 240, 165};
    // Each language name stands beside the flag of its language.
    Language_Name_Place[0] = {960, 580, 1400, 255};
    Language_Name_Place[1] = {840, 120, 1400, 255};
    for (int i = 0; i < 2; ++i) {
        connect(Image1[i], &Picture_Box::Clicked, this, [this] { Direction_Switch(); });
        Label3[i] = new Click_Label(client);
        Label3[i]->setFont(Arial(9.75));
        Label3[i]->setCursor(Qt::PointingHandCursor);
        Set_Colour(Label3[i], Dark_Grey);
        connect(Label3[i], &Click_Label::Clicked, this, [this] { Direction_Switch(); });
    }

    // The interface-language link.
    Image4[0] = new Picture_Box(Picture::English_Flag, client);
    Image4[1] = new Picture_Box(Picture::Finnish_Flag, client);
    Label8[0] = new Click_Label(client);
    Label8[1] = new Click_Label(client);
    Label8[0]->setText(fixed_text::In_English);
    Label8[1]->setText(fixed_text::Suomeksi);
    for (int i = 0; i < 2; ++i) {
        Label8[i]->setFont(Arial(9.75));
        Label8[i]->setCursor(Qt::PointingHandCursor);
        connect(Label8[i], &Click_Label::Clicked, this, [this, i] { Label8_Click(i); });
        connect(Image4[i], &Picture_Box::Clicked, this, [this] { Image4_Click(); });
    }
    Image4[1]->hide();
    Label8[1]->hide();

    Combo1 = new QComboBox(client);
    Combo1->setEditable(false);
    Combo1->setFont(Arial(9.75));
    On_Key_Press(Combo1, [this](int key, Qt::KeyboardModifiers) { Combo1_Command_Key(key); });
    // Tab goes from the left box to the right box, the list and round again.
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Combo1);

    for (int i = 0; i < 4; ++i) {
        Text2[i] = new QLabel(client);
        Text2[i]->setAlignment(Qt::AlignCenter);
        Text2[i]->setAutoFillBackground(true);
        Text2[i]->setWordWrap(i >= 2);
        Text2[i]->setFont(i < 2 ? Arial(14.25, true) : Arial(9.75));
        if (i < 2) Set_Colour(Text2[i], Dark_Blue);
        else Text2[i]->setText(Utf8(Notice_Lines[i - 2]));
        Text2[i]->hide();
    }

    Label2[0] = new QLabel(fixed_text::Title, client);
    QFont times("Times New Roman");
    times.setPointSizeF(18);
    Label2[0]->setFont(times);
    Label2[1] = new QLabel(Utf8(Second_Title_Line), client);
    Label2[1]->setFont(Arial(8.25));
    Set_Colour(Label2[1], Grey);
    Label7 = new QLabel(Utf8(Footer_Line), client);
    Label7->setFont(Arial(9.75));
    for (QLabel* l : {Label2[0], Label2[1], Label7}) l->setAlignment(Qt::AlignCenter);
    // The footer spans the window over the band in which the list of words
    // not found stands: the list stays above it and takes every click.
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Combo1->raise();

    Place_Direction_Controls();
}

void Form1::Build_Menus() {
    for (auto*& m : Menu_Title) m = nullptr;
    Menu_Title[1] = menuBar()->addMenu("&");
    Menu_Title[2] = menuBar()->addMenu("&");
    Menu_Title[4] = menuBar()->addMenu("&");

    Menu_1[0] = nullptr;
    Menu_1[1] = Menu_Title[1]->addAction(QString());
    connect(Menu_1[1], &QAction::triggered, this, [this] { Menu_1_Click(1); });

    Menu_2[0] = nullptr;
    for (int i = 1; i <= 5; ++i) {
        if (i == 4) {
            Menu_2[i] = Menu_Title[2]->addSeparator();
            continue;
        }
        Menu_2[i] = Menu_Title[2]->addAction(QString());
        connect(Menu_2[i], &QAction::triggered, this, [this, i] { Menu_2_Click(i); });
    }
    Menu_2[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Menu_2[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Menu_2[5]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    Menu_6[0] = nullptr;
    for (int i = 1; i <= 2; ++i) {
        Menu_6[i] = Menu_Title[4]->addAction(QString());
        Menu_6[i]->setCheckable(true);
        connect(Menu_6[i], &QAction::triggered, this, [this, i] { Menu_6_Click(i); });
    }
    Menu_6[2]->setChecked(true);
}

// ---------------------------------------------------------------------------
// Loading and activation.

void Form1::Load(const std::filesystem::path& program_folder) {
    std::error_code ec;
    std::filesystem::current_path(program_folder, ec);
    E.Data_Folder = program_folder;
    E.Yield();
    E.Interface_Messages.Size(1500);
    Help->Centre_On_Screen();
    E.Yield();
}

bool Form1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !program_ended_) {
        const bool result = QMainWindow::event(e);
        if (!Messages.Returning_To(this)) Form_Activate();
        return result;
    }
    return QMainWindow::event(e);
}

void Form1::Form_Activate() {
    Activation_Count += 1;
    const bool first = Activation_Count == 1;
    const bool ended_by_itself = Guarded(this, [&] {
        if (first) First_Activation();
        if (program_ended_) return;
        Every_Activation();
    });
    // A start-up that stopped on a fault still ends: the window takes
    // commands with what was loaded.
    if (!ended_by_itself && startup_running_) {
        for (auto* t : Text2) t->hide();
        unsetCursor();
        End_Startup();
    }
}

void Form1::First_Activation() {
    startup_running_ = true;
    for (auto* l : Label1) l->setFont(Arial(8, true));
    Close_Data_Files();

    // The window takes the screen less a margin; the layout follows the resize.
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom());
        const int w = avail.width() - Px(500), h = avail.height() - Px(500);
        if (w > 0 && h > 0) {
            move(avail.left() + Px(1), avail.top() + Px(1));
            resize(w - frame.left() - frame.right(), h - frame.top() - frame.bottom());
        }
    }
    E.Yield();

    // Finnish interface, direction Finnish to English.
    Label8[0]->show();
    Image1[1]->show();
    Image4[0]->show();
    Label8[1]->hide();
    Image4[1]->hide();
    Follow_Interface_Language();
    E.Direction_Marker = "KAVREL_SE";

    // The settings file is read once, for the interface texts and for the
    // linguistic tables that the word lists below need.
    {
        const File_Bytes settings(E.File_Path("Kavrel.mph"));
        if (!settings.Readable()) Warn_Settings_File_Unreadable(E);
        Load_Interface_Texts_From(E, settings.View());
        if (E.Tables_Loaded == 0) Load_Language_Tables_From(E, settings.View(), settings.Readable());
    }
    Update_Minimum_Size();
    E.Yield();
    Menu_6[1]->setChecked(false);
    Menu_6[2]->setChecked(true);
    Set_Accessible_Names();
    E.Yield();

    Set_Direction_Word_Lists(E);
    E.Yield();
    E.Yield();
    Text1[0]->setFocus();
    E.Yield();
    E.Yield();

    if (!program_ended_ && E.Finnish_Bucket_Keys.empty()) {
        const QString notice = English_Interface() ? fixed_text::Loading_English : fixed_text::Loading_Finnish;
        Text2[0]->setText(notice);
        Text2[1]->setText(notice);
        for (auto* t : Text2) {
            t->show();
            t->raise();
        }
        E.Yield();
        Load_Dictionaries(E);
        for (auto* t : Text2) t->hide();
        if (!program_ended_) Text1[0]->setPlainText(Placeholder());
    }
    E.Yield();
    if (!program_ended_) Check_Data_Files(E);
    End_Startup();
}

void Form1::End_Startup() {
    startup_running_ = false;
    startup_complete_ = true;
    if (!program_ended_) emit Startup_Finished();
}

void Form1::Every_Activation() {
    E.Yield();
    unsetCursor();
    if (!Work_In_Progress() && !startup_running_) Close_Data_Files();
}

void Form1::Close_Data_Files() { E.Target_Word_List.Close(); }

bool Form1::Work_In_Progress() const { return translate_command_active_ || Dictionary->Search_Active(); }

// ---------------------------------------------------------------------------
// Layout.

void Form1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Layout();
}

void Form1::Layout() {
    const long W = Twips(frameGeometry().width());
    const long H = Twips(frameGeometry().height());
    const long L = W / 2;
    // A size that comes out negative (a very small window) is not applied.
    auto place = [](QWidget* w, long left, long top, long width, long height) {
        if (width < 0 || height < 0) {
            const QRect g = w->geometry();
            w->move(Px(left), Px(top));
            w->resize(g.size());
            return;
        }
        Place(w, left, top, width, height);
    };

    place(Shape3, 0, H - 1420, W + 500, 615);
    const long image2_left = L - 740;
    place(Image2, image2_left, 720, Image2_Width, 660);
    Label1[1]->hide();
    Label1[2]->hide();
    Label1[7]->hide();
    place(Label2[0], L - 1700, 0, 3135, 420);
    place(Label2[1], L - 1700, 420, 3135, 255);
    place(Text1[0], 240, 1920, L - 380, H - 3360);
    place(Text1[1], L + 100, 1920, L - 480, H - 3360);
    place(Combo1, 240, H - 1320, 2805, 360);
    place(Label7, 0, H - 1220, W, 315);
    Set_Colour(Label7, Qt::black);

    // The command row: cells of W / 9 - 30.
    for (int k = 0; k < 9; ++k) {
        const Twip_Rect r = Command_Label_Place(k, W);
        place(Label1[k], r.left, r.top, r.width, r.height);
        Set_Colour(Label1[k], Grey);
    }
    place(Image6, image2_left + 2740, 900, Image6_Width, 440);
    for (const auto& [picture, r] : Row_Pictures(W)) place(picture, r.left, r.top, r.width, r.height);
    place(Image5, image2_left - 2260, 840, Image5_Width, 540);
    // Each caption stands clear of the pictures that its label overlaps.
    for (int k = 0; k < 9; ++k) {
        const QRect region = Caption_Region(k, W, centralWidget()->width());
        if (region.isValid() && !Label1[k]->geometry().contains(region))
            Label1[k]->setGeometry(Label1[k]->geometry().united(region));
        const QRect label = Label1[k]->geometry();
        if (region.isValid() && label.contains(region))
            Label1[k]->setContentsMargins(region.left() - label.left(), 0, label.right() - region.right(), 0);
        else
            Label1[k]->setContentsMargins(0, 0, 0, 0);
    }
    for (int i = 0; i < 2; ++i) {
        place(Label8[i], W - 1400, 120, 1300, 255);
        place(Image4[i], W - 1800, 160, 240, 165);
    }
    const long notice_width = 4215;
    for (int i = 0; i < 2; ++i) {
        const long left = i == 0 ? W / 4 - notice_width / 2 : L + notice_width / 2;
        place(Text2[i], left, 3000, notice_width, 375);
        place(Text2[i + 2], left, 3600, notice_width, 855);
    }
    place(Line1, 120, 1660 - 30, W - 120, 60);
    Place_Direction_Controls();

    const int blanks = static_cast<int>(std::lround(static_cast<double>(W) / 105.0));
    setWindowTitle(QString(blanks > 0 ? blanks : 0, ' ') + fixed_text::Title);
    Text1[0]->setFocus();
}

Twip_Rect Form1::Command_Label_Place(int k, long W) {
    const long C = W / 9 - 30;
    // Label1(6) leaves the row for the top right corner.
    if (k == 6) return {W - 2300, 540, C - 20, 255};
    // The captions of the dictionary, translate and user-database pictures
    // stand centred under them at every width; the cells of the row would
    // take them to one side or the other of their pictures. Each is at most
    // as wide as the room between the pictures' centres, so that no two
    // overlap.
    if (k >= 3 && k <= 5) {
        const long image2_left = W / 2 - 740;
        const long centre = k == 3   ? image2_left - 2260 + Image5_Width / 2
                            : k == 4 ? image2_left + Image2_Width / 2
                                     : image2_left + 2740 + Image6_Width / 2;
        const long width = std::min(C - 20, 2400L);
        return {centre - width / 2, 1400, width, 255};
    }
    return {80 + k * C, 1400, C - 20, 255};
}

std::vector<std::pair<Picture_Box*, Twip_Rect>> Form1::Row_Pictures(long W) const {
    return {{Image3, {W - 2200, 480, 360, 360}},
            {Image7[0], {240, 1200, 360, 360}},
            {Image7[1], {W - 900, 1200, 360, 360}}};
}

QRect Form1::Caption_Region(int k, long W, int client_width) const {
    const Twip_Rect place = Command_Label_Place(k, W);
    QRect region = Px_Rect(place.left, place.top, place.width, place.height);
    const int gap = Px(45);
    for (const auto& [picture, r] : Row_Pictures(W)) {
        const QRect p = Px_Rect(r.left, r.top, r.width, r.height);
        if (!p.intersects(region)) continue;
        if (p.center().x() < region.center().x()) region.setLeft(p.right() + 1 + gap);
        else region.setRight(p.left() - 1 - gap);
    }
    region.setRight(std::min(region.right(), client_width - 1 - gap));
    // In a narrow window the captions beside the clear pictures may reach
    // into the cells of the hidden labels next to them, which stay empty:
    // the first caption rightwards from its picture, the last one leftwards
    // from its picture (never over it, wherever the picture stands in the
    // label).
    const int caption = Label1[k]->fontMetrics().horizontalAdvance(Label1[k]->text());
    if ((k == 0 || k == 8) && region.width() < caption) {
        const Twip_Rect hidden = Command_Label_Place(k == 0 ? 1 : 7, W);
        if (k == 0) {
            region.setRight(std::min(region.left() + caption - 1, Px(hidden.left + hidden.width) - 1));
        } else {
            const Twip_Rect clear = Row_Pictures(W)[2].second;
            const int picture_left = Px(clear.left);
            if (region.left() > picture_left) region.setRight(std::min(picture_left - 1 - gap, region.right()));
            region.setLeft(std::max(region.right() - caption + 1, Px(hidden.left)));
        }
    }
    return region;
}

QRect Form1::Help_Way_Out() const {
    QRect r;
    for (const QWidget* c : {static_cast<const QWidget*>(Image3), static_cast<const QWidget*>(Label1[6]),
                             static_cast<const QWidget*>(Label8[0]), static_cast<const QWidget*>(Label8[1]),
                             static_cast<const QWidget*>(Image4[0]), static_cast<const QWidget*>(Image4[1])})
        if (!c->isHidden()) r = r.united(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
    return r;
}

QSize Form1::Client_Room() const { return Screen_Room(*this) - (frameGeometry().size() - size()); }

void Form1::Update_Minimum_Size() { Update_Minimum_Size(Client_Room()); }

void Form1::Update_Minimum_Size(QSize room) {
    // The narrowest width from which on, at every width up to the screen's,
    // every caption of the command row stands whole in its place, clear of
    // the pictures and of the other captions, and the footer clear of the
    // list of words not found; the boxes keep a few lines of height.
    const int frame_width = frameGeometry().width() - width();
    const int frame_height = frameGeometry().height() - height();
    auto fits = [&](int client_width) {
        const long W = Twips(client_width + frame_width);
        // What the captions must keep clear of: the pictures, as Layout
        // places them, and the captions already placed.
        const long image2_left = W / 2 - 740;
        std::vector<QRect> taken = {Px_Rect(image2_left, 720, Image2_Width, 660),
                                    Px_Rect(image2_left + 2740, 900, Image6_Width, 440),
                                    Px_Rect(image2_left - 2260, 840, Image5_Width, 540)};
        for (const auto& [picture, r] : Row_Pictures(W)) taken.push_back(Px_Rect(r.left, r.top, r.width, r.height));
        for (int k = 0; k < 9; ++k) {
            if (k == 1 || k == 2 || k == 7) continue;  // hidden at every layout
            // The caption, and between two captions side by side a little
            // room (the cells beside Label1(0) and Label1(8) stay empty).
            const int room_between = k == 3 || k == 4 || k == 5 ? Px(120) : 0;
            const int caption = Label1[k]->fontMetrics().horizontalAdvance(Label1[k]->text());
            const QRect region = Caption_Region(k, W, client_width);
            if (region.width() < caption + room_between) return false;
            // Centred in its region, as the label draws it.
            const QRect text(region.left() + (region.width() - caption) / 2, region.top(), caption, region.height());
            if (text.left() < 0 || text.right() >= client_width) return false;
            for (const QRect& t : taken)
                if (t.intersects(text)) return false;
            taken.push_back(text);
        }
        const int footer = Label7->fontMetrics().horizontalAdvance(Label7->text());
        return Px(W) / 2 - footer / 2 >= Px(240 + 2805 + 120) && Px(W) / 2 + footer / 2 <= client_width;
    };
    // The smallest size never exceeds what the screen gives the window: on a
    // screen too narrow for the captions at their size (8 points, the footer
    // 9.75), they become smaller, half a point at a time, down to 5 points.
    const int widest = std::max(1, room.width());
    for (double points = 8;; points -= 0.5) {
        for (auto* l : Label1) l->setFont(Arial(points, true));
        Label7->setFont(Arial(9.75 * points / 8));
        if (points <= 5 || fits(widest)) break;
    }
    // From the screen's width down, as long as every width fits: a width
    // between two that fit may not (a picture and a caption that cross).
    const int narrowest = std::min(Px(9000), widest);
    int client_width = widest;
    while (client_width > narrowest && fits(client_width - 1)) --client_width;
    // The boxes are H - 3360 high (H the outer height): at least 2400.
    const int client_height = std::min(Px(3360 + 2400) - frame_height, std::max(1, room.height()));
    setMinimumSize(client_width, client_height);
    // The captions' places follow their texts and size: a window that keeps
    // its size (larger than the smallest) is laid out again for them. The
    // focus stays where it was.
    QWidget* focus = focusWidget();
    Layout();
    if (focus && focusWidget() != focus) focus->setFocus();
}

void Form1::Place_Direction_Controls() {
    for (int i = 0; i < 2; ++i) {
        Place(Image1[i], Flag_Place[i]);
        Place(Label3[i], Language_Name_Place[i]);
    }
}

// ---------------------------------------------------------------------------
// Interface texts.

QString Form1::Message(long number) const {
    return Text_Converter::From_Code_Page(E.Interface_Messages.Get_Or(number, ""));
}

QString Form1::Internal_Error_Message() const {
    const QString from_file = Message(Internal_Error_Message_Number);
    if (!from_file.trimmed().isEmpty()) return from_file;
    // A settings file older than the message (the built-in copy is made
    // from the same sources as the file, so it has it).
    const Message_Copy* copy = E.Built_In_Messages;
    if (!copy || copy->Count < Internal_Error_Message_Number) return QString();
    const char* const* messages = English_Interface() ? copy->English : copy->Finnish;
    return Text_Converter::From_Code_Page(messages[Internal_Error_Message_Number - 1]);
}

bool Form1::Guarded(QWidget* window, const std::function<void()>& command) {
    const QString before[2] = {Box_Text(Text1[0]), Box_Text(Text1[1])};
    // A command may run during a yield of another one (a save while a
    // translation runs): a fault of the inner one leaves the outer run as it
    // was.
    const long running_before = E.Translation_Running;
    const long single_word_before = E.Single_Word_Mode;
    const bool outermost = !Work_In_Progress();
    std::string what = "an exception of unknown type";
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // The run ends as an interrupted one does; the next one sets everything
    // up anew.
    E.Translation_Running = running_before;
    E.Single_Word_Mode = single_word_before;
    if (auto* qt = dynamic_cast<Qt_Host*>(E.host); qt && outermost) qt->Drop_Carets();
    std::fprintf(stderr, "kavrel: a command stopped on an internal error: %s\n", what.c_str());
    if (program_ended_) return false;
    for (int i = 0; i < 2; ++i)
        if (Box_Text(Text1[i]) != before[i]) Set_Box_Text(Text1[i], before[i]);
    Messages.Warn(window ? window : this, Internal_Error_Message());
    return false;
}

QString Form1::Placeholder() const {
    return Utf8(English_Interface() ? fixed_text::Placeholder_English : fixed_text::Placeholder_Finnish);
}

void Form1::Set_Caption(const std::string& control, int index, const QString& text) {
    auto in = [&](int hi) { return index >= 0 && index <= hi; };
    if (control == "Menu_Title" && (index == 1 || index == 2 || index == 4)) Menu_Title[index]->setTitle(text);
    else if (control == "Menu_1" && index == 1) Menu_1[1]->setText(text);
    else if (control == "Menu_2" && in(5) && index >= 1 && index != 4) Menu_2[index]->setText(text);
    else if (control == "Menu_6" && (index == 1 || index == 2)) Menu_6[index]->setText(text);
    else if (control == "Label3" && in(1)) Label3[index]->setText(text);
    else if (control == "Label1" && in(8)) Label1[index]->setText(text);
}

void Form1::Show_Direction_Checks() {
    Menu_6[1]->setChecked(English_Is_Source());
    Menu_6[2]->setChecked(!English_Is_Source());
    Set_Accessible_Names();
}

void Form1::Set_Accessible_Names() {
    const std::pair<Picture_Box*, int> commands[] = {{Image7[0], 0}, {Image5, 3}, {Image2, 4},
                                                     {Image6, 5},    {Image3, 6}, {Image7[1], 8}};
    for (const auto& [picture, k] : commands) picture->setAccessibleName(Label1[k]->text());
    for (int i = 0; i < 2; ++i) {
        Image1[i]->setAccessibleName(Label3[i]->text());
        Image4[i]->setAccessibleName(Label8[i]->text());
    }
    const int source = English_Is_Source() ? 0 : 1;
    Text1[0]->setAccessibleName(Label3[source]->text());
    Text1[1]->setAccessibleName(Label3[1 - source]->text());
    Combo1->setAccessibleName(Combo1->toolTip());
}

// ---------------------------------------------------------------------------
// The translate command, the interrupt and the exit.

void Form1::Translate_Command(bool from_ctrl_t) {
    Guarded(this, [&] { Run_Translate_Command(from_ctrl_t); });
}

void Form1::Run_Translate_Command(bool from_ctrl_t) {
    if (!startup_complete_ || Work_In_Progress() || program_ended_) return;
    translate_command_active_ = true;
    // However the command ends: the running state cleared, the pointer back.
    struct Command_End {
        Form1& w;
        bool running = false;
        ~Command_End() {
            w.translate_command_active_ = false;
            if (!running) return;
            w.E.Translation_Running = 0;
            QApplication::restoreOverrideCursor();
        }
    } command_end{*this};

    E.Input_Text.clear();
    E.Word_Pick_Mode = 0;
    E.Yield();
    if (program_ended_) return;

    Converter.Begin_Crossing();
    const Text left = E.host->Box_Text(0);
    const Text right = E.host->Box_Text(1);
    if (Trim(left).empty() && Trim(right).empty()) return;
    Close_Data_Files();
    if (!Trim(left).empty() && !Trim(right).empty()) {
        Messages.Tell(this, Message(71));
        return;
    }
    if (!Trim(left).empty()) {
        E.Source_Box_Index = 0;
        E.Target_Box_Index = 1;
    } else {
        E.Source_Box_Index = 1;
        E.Target_Box_Index = 0;
    }
    E.Yield();
    if (program_ended_) return;

    const Text typed = E.host->Box_Text(static_cast<int>(E.Source_Box_Index));
    const Text input = Normalise_Typed_Text(typed);
    E.Input_Text = input;
    // A text that the normalisation left as it was is not written again (a
    // long text costs a rewrite of the box and a step of its undo history).
    if (input != typed) E.host->Set_Box_Text(static_cast<int>(E.Source_Box_Index), input);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    command_end.running = true;
    E.Translation_Running = 1;
    Translate_Text(E);
    if (!program_ended_) {
        if (from_ctrl_t) E.Yield();
        Show_Translation(E);
        // The carets that the output step put, at once.
        if (auto* qt = dynamic_cast<Qt_Host*>(E.host)) qt->Apply_Carets();
        E.Yield();
    }
}

void Form1::Interrupt_Translation() {
    if (Messages.Ask(this, Message(82))) {
        E.Interrupt_Request = 1;
        E.Translation_Running = 0;
    }
}

void Form1::Exit_Program() {
    if (program_ended_) return;
    if (Messages.Ask(this, Message(70))) End_Program();
}

void Form1::End_Program() {
    if (program_ended_) return;
    program_ended_ = true;
    // A run in progress stops at its next test; no event is processed any more.
    E.Interrupt_Request = 1;
    Close_Data_Files();
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent* e) {
    if (program_ended_) {
        e->accept();
        return;
    }
    if (Messages.Ask(this, Message(70))) {
        End_Program();
        e->accept();
    } else {
        e->ignore();
    }
}

// ---------------------------------------------------------------------------
// Commands, menus and shortcuts.

void Form1::Label1_Click(int index) {
    switch (index) {
        case 0:
            Set_Box_Text(Text1[0], QString());
            Text1[0]->setFocus();
            break;
        case 3:
            Prepare_Dictionary_Window();
            if (Dictionary->isVisible()) Dictionary->hide();
            else Dictionary->Show_Window();
            break;
        case 4: Translate_Command(); break;
        case 5: User_Databases->Show_Window(); break;
        case 6:
            if (Help->isVisible()) Help->hide();
            else Help->Show_Window();
            break;
        case 8:
            Set_Box_Text(Text1[1], QString());
            Text1[0]->setFocus();
            break;
        default: break;  // the hidden labels have no command
    }
}

void Form1::Label1_MouseUp(int, int, int, float, float) {}

void Form1::Image3_Click() {
    if (Help->isVisible()) Help->hide();
    else Help->Show_Window();
}

void Form1::Image5_Click() {
    if (Dictionary->isVisible()) Dictionary->hide();
    else Label1_Click(3);
}

void Form1::Image6_Click() {
    if (User_Databases->isVisible()) User_Databases->hide();
    else Label1_Click(5);
}

void Form1::Image7_Click(int index) { Set_Box_Text(Text1[index], QString()); }

void Form1::Menu_1_Click(int) { Exit_Program(); }

void Form1::Copy_Selection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QString selected = Text1[Focused_Box_Index]->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, '\n');
    selected.replace(QChar::LineSeparator, '\n');
    if (!selected.isEmpty()) clipboard->setText(selected);
}

void Form1::Menu_2_Click(int index) {
    QWidget* focused = QApplication::focusWidget();
    switch (index) {
        case 1:  // cut, as Shift+Delete does in the focused box
            if (auto* t = qobject_cast<QPlainTextEdit*>(focused)) t->cut();
            else if (auto* l = qobject_cast<QLineEdit*>(focused)) l->cut();
            break;
        case 2: Copy_Selection(); break;
        case 3:  // paste, as Shift+Insert does in the focused box
            if (auto* t = qobject_cast<QPlainTextEdit*>(focused)) t->paste();
            else if (auto* l = qobject_cast<QLineEdit*>(focused)) l->paste();
            break;
        case 5: {
            Box_Edit* box = Text1[Focused_Box_Index];
            QTextCursor c(box->document());
            c.select(QTextCursor::Document);
            box->setTextCursor(c);
            break;
        }
        default: break;
    }
}

QString Form1::Synonym_Heading() const {
    return English_Interface() ? "Synonyms and antonyms" : "Synonyymit ja antonyymit";
}

void Form1::Prepare_Dictionary_Window() {
    Dictionary->Show_Flags(!English_Is_Source());
    Dictionary->Set_Synonym_Heading(Synonym_Heading());
}

void Form1::Text1_Command_Key(int index, int key, Qt::KeyboardModifiers modifiers) {
    (void)index;
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (ctrl && key == Qt::Key_K) {
        Direction_Switch();
    } else if (ctrl && key == Qt::Key_D) {
        Prepare_Dictionary_Window();
        Dictionary->Show_Window();
    } else if (ctrl && key == Qt::Key_E) {
        Set_Box_Text(Text1[0], QString());
        Set_Box_Text(Text1[1], QString());
        Text1[0]->setFocus();
    } else if (ctrl && key == Qt::Key_F) {
        Find_Replace->Show_Window();
    } else if (ctrl && key == Qt::Key_O) {
        User_Databases->Show_Window();
    } else if (ctrl && key == Qt::Key_T) {
        Translate_Command(true);
    } else if (key == Qt::Key_Escape) {
        if (E.Translation_Running > 0) Interrupt_Translation();
        else Exit_Program();
    }
}

void Form1::Combo1_Command_Key(int key) {
    if (key == Qt::Key_Escape) Exit_Program();
}

void Form1::Get_The_Sentences() {
    DO({
        Text& text = E.Text_Buffers[1];
        text = Replace(text, ":", ".");
        const long cr = InStr(text, "\r");
        if (cr == 0) {
            Current_Sentence_Text.clear();
            return;
        }
        long end = 0;
        for (long i = 1; i < cr; ++i) {
            const char c = text[static_cast<size_t>(i - 1)];
            if (c == '.' || c == '!' || c == '?') {
                end = i;
                break;
            }
        }
        if (end > 0) {
            Current_Sentence_Text = Left(text, end);
            text = Mid(text, end + 1);
        } else {
            Current_Sentence_Text = Left(text, cr - 1);
            text = Mid(text, cr);
        }
    });
}

// ---------------------------------------------------------------------------
// Direction and interface language.

void Form1::Direction_Switch() {
    if (Work_In_Progress()) return;
    std::swap(Flag_Place[0], Flag_Place[1]);
    // The flags have exchanged places; the upper one is the new source.
    if (English_Is_Source()) {
        Menu_6[1]->setChecked(true);
        Menu_6[2]->setChecked(false);
        DO(Mid_Set(E.Direction_Marker, 8, 2, "ES"));
    } else {
        Menu_6[2]->setChecked(true);
        Menu_6[1]->setChecked(false);
        DO(Mid_Set(E.Direction_Marker, 8, 2, "SE"));
    }
    for (int i = 0; i < 2; ++i) {
        Language_Name_Place[i].left = Flag_Place[i].left + 400;
        Language_Name_Place[i].top = Flag_Place[i].top;
    }
    Place_Direction_Controls();
    Set_Accessible_Names();
}

void Form1::Menu_6_Click(int index) {
    // The action has toggled its own mark; the direction decides the marks.
    Show_Direction_Checks();
    if (index == 1 && !English_Is_Source()) Direction_Switch();
    if (index == 2 && English_Is_Source()) Direction_Switch();
}

void Form1::Label8_Click(int index) {
    Guarded(this, [&] { Switch_Interface_Language(index); });
}

void Form1::Switch_Interface_Language(int index) {
    if (Work_In_Progress()) return;
    for (int i = 0; i < 2; ++i) {
        Label8[i]->hide();
        Image4[i]->hide();
    }
    const int shown = index == 0 ? 1 : 0;
    Label8[shown]->show();
    Image4[shown]->show();
    Follow_Interface_Language();
    Load_Interface_Texts(E);
    Update_Minimum_Size();
    Show_Direction_Checks();
    // A tool window left open follows the switch at once, not at its next
    // activation only.
    if (Help->isVisible()) Help->Activate();
    if (Find_Replace->isVisible()) Find_Replace->Set_Captions();
    if (User_Databases->isVisible()) User_Databases->Set_Captions();
    if (Dictionary->isVisible()) Dictionary->Set_Synonym_Heading(Synonym_Heading());
}

void Form1::Follow_Interface_Language() {
    Messages.Set_English_Interface(English_Interface());
    // Qt's own texts (the boxes' context menus among them) in Finnish too.
    QCoreApplication::removeTranslator(&qt_finnish_);
    if (English_Interface()) return;
    if (qt_finnish_.isEmpty())
        (void)qt_finnish_.load(QLocale(QLocale::Finnish, QLocale::Finland), "qtbase", "_",
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qt_finnish_.isEmpty()) QCoreApplication::installTranslator(&qt_finnish_);
}

void Form1::Image4_Click() { Label8_Click(Image4[0]->isHidden() ? 1 : 0); }

// ---------------------------------------------------------------------------
// Text-box events.

void Form1::Text1_GotFocus(int index) { Focused_Box_Index = index; }

void Form1::Remove_Placeholder() {
    const QString t = Box_Text(Text1[0]);
    // The placeholder goes for good: Ctrl+Z does not bring it back.
    if (t == Utf8(fixed_text::Placeholder_Finnish) || t == Utf8(fixed_text::Placeholder_English))
        Text1[0]->setPlainText(QString());
}

void Form1::Text1_MouseDown(int index) {
    Remove_Placeholder();
    Focused_Box_Index = index;
}

void Form1::Text1_KeyDown(int) { Remove_Placeholder(); }

void Form1::Text1_MouseUp(int index) {
    Text opposite;
    if (Menu_6[2]->isChecked()) {
        E.Direction_Marker = "KAVREL_SE";
        opposite = "KAVREL_ES";
    }
    if (Menu_6[1]->isChecked()) {
        E.Direction_Marker = "KAVREL_ES";
        opposite = "KAVREL_SE";
    }
    if (index != E.Source_Box_Index && !opposite.empty()) E.Direction_Marker = opposite;
}

void Form1::Text1_DblClick(int index, int clicked_position) {
    if (!startup_complete_) return;
    Prepare_Dictionary_Window();
    const QString S = Box_Text(Text1[index]);
    // A word character has a code not lower than that of "A".
    auto word_char = [&](int i) { return S[i].unicode() >= 65; };
    const int p = std::clamp(clicked_position, 0, static_cast<int>(S.size()));
    int start = 0;
    for (int i = p - 1; i >= 0; --i) {
        if (!word_char(i)) {
            start = i + 1;
            break;
        }
    }
    int end = start;
    while (end < S.size() && word_char(end)) ++end;
    const QString word = S.mid(start, end - start);

    E.Word_Pick_Mode = 9;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!word.isEmpty()) clipboard->setText(word);
    Dictionary->Set_Search_Text(word);
    Dictionary->Show_Window();
}

}  // namespace kv::ui
