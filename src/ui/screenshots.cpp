/*
 * Walks the running program through its windows and saves each as a PNG file. Take_Screenshots
 * fills in and translates the sample text, goes through the windows once per interface language,
 * adds a last picture with the direction switched, and ends the program. Each picture is taken
 * after Settle has let pending events run. A window is hidden before the next one opens, so that
 * it does not appear in the whole-screen pictures.
 */
#include "ui/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "ui/dictionary_window.h"
#include "ui/find_replace_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/user_database_window.h"

namespace kv::ui {

namespace {

// Keeps handling events for the full time, even when none are waiting, because showing or resizing
// a window can bring more of them a little later.
void Settle(int ms = 150) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Save(QWidget* w, const QString& folder, const QString& name) {
    Settle();
    // The widget paints itself into the picture, so the window frame is left out and windows lying
    // over it do not matter.
    w->grab().save(QDir(folder).filePath(name + ".png"));
}

void Save_Screen(const QString& folder, const QString& name) {
    Settle();
    // Window 0 stands for the whole screen, so this picture also has the window frames and
    // whatever else is visible. Without a primary screen no file is written.
    if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

}  // namespace

void Take_Screenshots(Form1& main, const QString& folder, const QString& sample_text) {
    QDir().mkpath(folder);
    Save(&main, folder, "main-start");

    main.Text1[0]->setPlainText(sample_text);
    main.Translate_Command();
    // Each round ends with the window at its smallest, so the size is kept here to be set again.
    const QSize full = main.size();

    // Every window in the Finnish interface, then in the English one.
    for (const char* language : {"fi", "en"}) {
        const QString suffix = QString("-") + language;
        // The first round changes no language: its files show the interface the program started
        // with, which must be Finnish for their names to fit.
        if (QString(language) == "en") main.Label8_Click(0);
        main.resize(full);
        Save(&main, folder, "main" + suffix);

        main.Prepare_Dictionary_Window();
        main.Dictionary->Set_Search_Text("talo");
        main.Dictionary->Show_Window();
        main.Dictionary->Activate();
        Save(main.Dictionary, folder, "dictionary" + suffix);
        if (suffix == "-fi") Save_Screen(folder, "screen-dictionary");
        main.Dictionary->hide();

        main.User_Databases->Show_Window();
        main.User_Databases->Activate();
        Save(main.User_Databases, folder, "user-databases" + suffix);
        main.User_Databases->hide();

        main.Help->Show_Window();
        main.Help->Activate();
        Save(main.Help, folder, "help" + suffix);
        if (suffix == "-fi") Save_Screen(folder, "screen-help");
        main.Help->hide();

        main.Find_Replace->Show_Window();
        main.Find_Replace->Activate();
        main.Find_Replace->Text1[0]->setText("on");
        main.Find_Replace->Text1[1]->setText("on");
        main.Find_Replace->Command1_Click(2);
        Save(main.Find_Replace, folder, "find-replace" + suffix);
        if (suffix == "-fi") Save_Screen(folder, "screen-find-replace");
        main.Find_Replace->hide();

        // The exit question, shown without waiting for an answer.
        const auto box = main.Messages.Make_Box(QMessageBox::Question, main.Message(70), &main);
        // exec would wait for an answer and stop the round here.
        box->show();
        Save(box.get(), folder, "question" + suffix);
        box->hide();

        main.resize(main.minimumSize());
        Save(&main, folder, "main-smallest" + suffix);
    }
    main.resize(full);
    main.Direction_Switch();
    Save(&main, folder, "main-english");

    main.End_Program();
}

}  // namespace kv::ui
