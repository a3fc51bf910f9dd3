// The windows on the offscreen platform, over a small data folder written by
// the tests themselves, with message boxes answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "runtime/files.h"
#include "support/temp_folder.h"
#include "ui/dialogs.h"
#include "ui/dictionary_window.h"
#include "ui/find_replace_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/text_converter.h"
#include "ui/user_database_window.h"

namespace kv::test {

// How long a test waits for the windows (an activation, a focus, a click)
// before the wait counts as failed. A wait ends as soon as what it waits for
// has happened, so only a failing test waits that long; a loaded machine
// may take seconds.
constexpr int Patience_Ms = 20000;

// The application of the test program, made once, on the offscreen platform.
inline QApplication& Test_Application() {
    static int argc = 1;
    static char name[] = "kavrel_tests_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Message boxes answered from a script: every question and notice is kept.
class Scripted_Dialogs : public ui::Dialogs {
public:
    std::vector<QString> asked, told, warned;
    std::deque<bool> answers;  // for the questions, in order; then No
    bool Ask(QWidget*, const QString& text) override {
        asked.push_back(text);
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Tell(QWidget*, const QString& text) override { told.push_back(text); }
    void Warn(QWidget*, const QString& text) override { warned.push_back(text); }
};

// The Qt host as the tests drive it: a clock that moves only with the core's
// yields (when the test gives it a step), the carets that the core asks for,
// and hooks run at each yield and each caret, from which a test acts as an
// event arriving during a run would, or throws as a fault of the core would.
class Test_Host : public ui::Qt_Host {
public:
    using ui::Qt_Host::Qt_Host;

    // Milliseconds the clock moves at each yield; 0 leaves the steady clock.
    qint64 ms_per_yield = 0;
    std::function<void()> on_yield;
    std::function<void()> on_caret;
    // The carets asked for: box, position.
    std::vector<std::pair<int, long>> carets;

    void Yield() override {
        clock_ms_ += ms_per_yield;
        ui::Qt_Host::Yield();
        if (on_yield) on_yield();
    }
    void Place_Caret(int box, long pos) override {
        carets.emplace_back(box, pos);
        ui::Qt_Host::Place_Caret(box, pos);
        if (on_caret) on_caret();
    }

protected:
    qint64 Clock_Ms() const override { return ms_per_yield > 0 ? clock_ms_ : ui::Qt_Host::Clock_Ms(); }

private:
    qint64 clock_ms_ = 0;
};

// The fault that the tests inject.
struct Injected_Fault : std::runtime_error {
    Injected_Fault() : std::runtime_error("a fault injected by the test") {}
};

// A hook that throws once, the first time `when` holds.
inline std::function<void()> Throw_Once_When(std::function<bool()> when) {
    auto thrown = std::make_shared<bool>(false);
    return [when = std::move(when), thrown] {
        if (*thrown || !when()) return;
        *thrown = true;
        throw Injected_Fault();
    };
}

inline std::string Crlf_Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The settings file: a table section of empty blocks (scrambled as the
// program reads it), synonyms, the messages of both interfaces, help texts.
// With `internal_error`, message 83 too (a settings file older than it has
// an empty line there).
inline std::string Settings_File_Bytes(bool internal_error = false) {
    std::vector<std::string> tables = {"Kavrel tables", "", "**", "-", "***", "-"};
    for (int block = 3; block <= 24; ++block) {
        tables.push_back("***");
        tables.push_back("-");
    }
    std::string out;
    long count = 0;
    for (const auto& line : tables) {
        for (unsigned char c : line) out.push_back(static_cast<char>(c + 1 + count++ % 9));
        out += "\r\n";
    }
    out += "xxxxx end of the tables\r\n";
    out += Crlf_Lines({"house (home, dwelling)", "cat (true cat; antonym: dog)", "zzzzz"});

    auto block = [](const std::vector<std::pair<int, std::string>>& given, const char* prefix) {
        std::vector<std::string> lines;
        for (int n = 1; n <= 450; ++n) lines.push_back(std::string(prefix) + std::to_string(n));
        for (const auto& [n, text] : given) lines[static_cast<size_t>(n - 1)] = text;
        lines.push_back("xxxxx");
        return Crlf_Lines(lines);
    };
    out += block({{83, internal_error ? "Internal error." : ""}, {1, "File"},         {2, "Edit"},        {12, "Exit"},          {17, "Cut"},
                  {18, "Copy"},        {19, "Paste"},      {20, "-"},             {21, "Select all"},
                  {24, "Source"},      {70, "Quit?"},      {71, "Both boxes hold text."},
                  {77, "Noun"},        {78, "Verb"},       {79, "Adjective"},     {80, "Other"},
                  {82, "Stop?"},       {123, "Find next"}, {124, "Replace"},      {125, "Replace all"},
                  {195, "Words not found"}, {410, "Finnish"}, {414, "English"},   {435, "clear"},
                  {436, "print"},      {437, "find"},      {438, "help"},         {439, "translate"},
                  {440, "dictionary"}, {441, "own words"}, {442, "print"},        {443, "clear"}},
                 "en ");
    out += block({{83, internal_error ? "Sis\xE4inen virhe." : ""}, {1, "Tiedosto"},     {2, "Muokkaa"},     {12, "Lopeta"},        {17, "Leikkaa"},
                  {18, "Kopioi"},      {19, "Liit\xE4"},   {20, "-"},             {21, "Valitse kaikki"},
                  {24, "L\xE4hdekieli"}, {70, "Lopetetaanko?"}, {71, "Molemmissa ruuduissa on teksti\xE4."},
                  {77, "Substantiivi"}, {78, "Verbi"},     {79, "Adjektiivi"},    {80, "Muu"},
                  {82, "Keskeytet\xE4\xE4nk\xF6?"}, {123, "Etsi"}, {124, "Korvaa"}, {125, "Korvaa kaikki"},
                  {195, "Sanat, joita ei l\xF6ytynyt"}, {410, "Suomi"}, {414, "Englanti"},
                  {435, "tyhjenn\xE4"}, {436, "tulosta"}, {437, "etsi"}, {438, "ohje"}, {439, "k\xE4\xE4nn\xE4"},
                  {440, "sanakirja"}, {441, "omat sanat"}, {442, "tulosta"}, {443, "tyhjenn\xE4"}},
                 "fi ");
    out += Crlf_Lines({"English help.", "Second line.", "xxxxx"});
    out += Crlf_Lines({"Suomenkielinen ohje.", "xxxxx"});
    return out;
}

// The lines of a word list with the hexadecimal position of each.
inline std::string Word_List(const std::vector<std::string>& lines, std::vector<std::string>& at) {
    long pos = 1;
    char hex[16];
    for (const auto& l : lines) {
        std::snprintf(hex, sizeof hex, "%lX", pos);
        at.push_back(hex);
        pos += static_cast<long>(l.size()) + 2;
    }
    return Crlf_Lines(lines);
}

// The program's windows over a fresh data folder.
struct Ui_Test : ::testing::Test {
    std::filesystem::path folder;
    std::filesystem::path cwd;
    Scripted_Dialogs dialogs;
    ui::Text_Converter converter;
    std::unique_ptr<Engine> E;
    std::unique_ptr<ui::Form1> w;
    std::unique_ptr<Test_Host> host;

    void SetUp() override {
        Test_Application();
        folder = New_Temp_Folder("kavrel-ui");
        std::filesystem::create_directories(folder / "names");
        cwd = std::filesystem::current_path();
        Write_Data();
        E = std::make_unique<Engine>();
        w = std::make_unique<ui::Form1>(*E, converter, dialogs);
        host = std::make_unique<Test_Host>(*w, converter);
        E->host = host.get();
        Before_Start();
        w->Load(folder);
        w->show();
        // Without a window manager (Xvfb) nothing activates a shown window.
        w->activateWindow();
        // The start-up runs at the first activation.
        if (!QTest::qWaitForWindowActive(w.get(), Patience_Ms) || w->Activation_Count == 0) w->Form_Activate();
        Wait_For([&] { return w->Startup_Complete(); });
        ASSERT_TRUE(w->Startup_Complete());
    }

    // Runs before the window is loaded and shown (and so before its start-up work).
    virtual void Before_Start() {}

    void TearDown() override {
        // The hooks hold the test's own variables.
        host->on_yield = nullptr;
        host->on_caret = nullptr;
        for (QWidget* tool : {static_cast<QWidget*>(w->Dictionary), static_cast<QWidget*>(w->User_Databases),
                              static_cast<QWidget*>(w->Help), static_cast<QWidget*>(w->Find_Replace)})
            tool->hide();
        w->hide();
        QCoreApplication::processEvents();
        host.reset();
        w.reset();
        E.reset();
        std::error_code ec;
        std::filesystem::current_path(cwd, ec);
        std::filesystem::remove_all(folder, ec);
    }

    // Finnish.db points into English.wds and English.db into finnish.wds.
    void Write_Data() {
        std::vector<std::string> en, fi;
        const std::string english_words =
            Word_List({"house", "home", "cat", "big", "is", "full house", "village;a note"}, en);
        const std::string finnish_words = Word_List({"kissa", "talo", "iso", "on", "koti"}, fi);
        Write("English.wds", english_words);
        Write("finnish.wds", finnish_words);
        Write("Finnish.db", Crlf_Lines({
                                "iso;" + en[3] + ":5",
                                "kissa;" + en[2] + ":1",
                                "kyl\xE4;" + en[6] + ":1",
                                "on;" + en[4] + ":3",
                                "talo t\xE4ynn\xE4;" + en[5] + ":1",
                                "talo;" + en[0] + "," + en[1] + ":1",
                                "talo sein\xE4;" + en[0] + ":4",
                            }));
        Write("English.db", Crlf_Lines({
                                "big;" + fi[2] + ":5",
                                "cat;" + fi[0] + ":1",
                                "house;" + fi[1] + "," + fi[4] + ":1",
                                "is;" + fi[3] + ":3",
                            }));
        Write("Kavrel.mph", Settings_File_Bytes());
        for (const char* n : {"finnish_male.txt", "finnish_female.txt", "english_male.txt", "english_female.txt"})
            Write(std::string("names/") + n, "");
    }

    void Write(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(Write_File_Bytes(folder / name, bytes));
    }
    std::string Read(const std::string& name) const {
        Text bytes;
        Read_File_Bytes(folder / name, bytes);
        return bytes;
    }

    template <class F>
    static void Wait_For(F done, int ms = Patience_Ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Translates `sentence` repeated `n` times (and `tail`) from the source
    // box, the target box emptied, with `at_yield` run at every yield of the
    // run, where the events that arrive while it runs are taken.
    void Translate_With(const QString& sentence, const QString& tail, std::function<void()> at_yield, int n = 60) {
        QString text;
        for (int i = 0; i < n; ++i) text += sentence;
        Set_Box(0, text + tail);
        Set_Box(1, "");
        host->on_yield = std::move(at_yield);
        w->Translate_Command();
        host->on_yield = nullptr;
    }

    QString Box(int i) const { return ui::Box_Plain_Text(w->Text1[i]); }
    void Set_Box(int i, const QString& t) { w->Text1[i]->setPlainText(t); }
    // A key released in a box, with the given modifiers.
    void Key_Up(QWidget* target, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyRelease, key, m);
        QCoreApplication::sendEvent(target, &e);
    }
    // A key pressed in a box (held down: an auto-repeated press when `repeat`).
    void Key_Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier, bool repeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, m, QString(), repeat);
        QCoreApplication::sendEvent(target, &e);
    }
    // A key pressed and released in a box.
    void Key_Click(QWidget* target, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(target, key, m);
    }
    std::vector<QString> Combo_Items(const QComboBox* c) const {
        std::vector<QString> items;
        for (int i = 0; i < c->count(); ++i) items.push_back(c->itemText(i));
        return items;
    }
};

}  // namespace kv::test
