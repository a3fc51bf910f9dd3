// Kavrel Obrint, the desktop program: the main window and its tool windows.
//
//   kavrel                       the program
//   kavrel --exit-when-ready     starts, prints "ready" when the start-up
//                                work is done, and ends (a smoke test)
//   kavrel --screenshots DIR     starts, saves a picture of each window into
//                                DIR and ends
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/screenshots.h"
#include "ui/text_converter.h"

// Fontconfig and D-Bus keep their caches until the process ends; the leak
// checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace {

// In the test modes nobody answers a message box: notices and warnings go to
// the standard error, questions are answered No.
class Console_Dialogs : public kv::ui::Dialogs {
public:
    bool Ask(QWidget*, const QString& text) override {
        std::fprintf(stderr, "kavrel: question answered No: %s\n", text.toLocal8Bit().constData());
        return false;
    }
    void Tell(QWidget*, const QString& text) override {
        std::fprintf(stderr, "kavrel: %s\n", text.toLocal8Bit().constData());
    }
    void Warn(QWidget*, const QString& text) override {
        std::fprintf(stderr, "kavrel: %s\n", text.toLocal8Bit().constData());
    }
};

std::filesystem::path Program_Folder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kavrel Obrint");

    bool exit_when_ready = false;
    QString screenshots;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--exit-when-ready") exit_when_ready = true;
        else if (a == "--screenshots" && i + 1 < argc) screenshots = QString::fromLocal8Bit(argv[++i]);
    }
    const std::filesystem::path folder = Program_Folder(argv[0]);

    auto engine = std::make_unique<kv::Engine>();
    kv::ui::Text_Converter converter;
    kv::ui::Dialogs message_boxes;
    Console_Dialogs console;
    const bool test_mode = exit_when_ready || !screenshots.isEmpty();
    kv::ui::Form1 window(*engine, converter, test_mode ? static_cast<kv::ui::Dialogs&>(console) : message_boxes);
    kv::ui::Qt_Host host(window, converter);
    engine->host = &host;

    if (exit_when_ready) {
        QObject::connect(&window, &kv::ui::Form1::Startup_Finished, &window, [&window] {
            QTimer::singleShot(0, &window, [&window] {
                std::puts("ready");
                std::fflush(stdout);
                window.End_Program();
            });
        });
    }
    if (!screenshots.isEmpty()) {
        QObject::connect(&window, &kv::ui::Form1::Startup_Finished, &window, [&window, screenshots] {
            QTimer::singleShot(0, &window, [&window, screenshots] {
                QFile sample(QString::fromUtf8(KAVREL_SOURCE_DIR "/data/samples/finnish.txt"));
                QString text = "Suomi on maa Pohjois-Euroopassa. Sen p\u00e4\u00e4kaupunki on Helsinki.";
                if (sample.open(QIODevice::ReadOnly)) text = QString::fromUtf8(sample.readAll());
                kv::ui::Take_Screenshots(window, screenshots, text);
            });
        });
    }

    window.Load(folder);
    window.show();
    // Without a window manager (a bare X server) nothing activates the
    // window; the start-up waits for the activation.
    window.activateWindow();
    const int code = app.exec();
    engine->host = nullptr;
    return code;
}
