#include "ui/qt_host.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "engine/engine.h"
#include "ui/dictionary_window.h"
#include "ui/main_window.h"
#include "ui/user_database_window.h"

namespace kv::ui {

Qt_Host::Qt_Host(Form1& main, Text_Converter& converter) : main_(main), converter_(converter) {
    clock_.start();
}

void Qt_Host::Yield() {
    // A run yields several times a microsecond at its busiest: the clock is
    // read at every few yields only.
    if (++yields_since_check_ < Yields_Per_Clock_Check) return;
    yields_since_check_ = 0;
    if (Clock_Ms() - events_at_ < Yield_Interval_Ms) return;
    Yield_Now();
}

void Qt_Host::Yield_Now() {
    // Once the program has ended, a run that is still on the stack finishes
    // without the windows.
    if (main_.Program_Ended()) return;
    if (carets_at_ < 0 || Clock_Ms() - carets_at_ >= Caret_Interval_Ms) {
        Apply_Carets();
        carets_at_ = Clock_Ms();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    events_at_ = Clock_Ms();
}

Host::Menu_State Qt_Host::English_To_Finnish_Checked() {
    return main_.Menu_6[1]->isChecked() ? Menu_State::Checked : Menu_State::Unchecked;
}

void Qt_Host::Set_Source_Menu_Checks(bool english_to_finnish, bool finnish_to_english) {
    main_.Menu_6[1]->setChecked(english_to_finnish);
    main_.Menu_6[2]->setChecked(finnish_to_english);
}

void Qt_Host::Clear_Words_Not_Found() {
    // A dictionary search keeps the words that the last translation did not
    // find: the user may still want to add them to the user database.
    if (main_.E.Single_Word_Mode > 0) return;
    main_.Combo1->clear();
    main_.User_Databases->Combo2->clear();
}

void Qt_Host::Add_Word_Not_Found(const std::string& word) { main_.Combo1->addItem(converter_.To_Box(word)); }

int Qt_Host::Words_Not_Found_Count() { return main_.Combo1->count(); }

void Qt_Host::Select_First_Word_Not_Found() {
    if (main_.Combo1->count() > 0) main_.Combo1->setCurrentIndex(0);
}

bool Qt_Host::Dictionary_Window_Shown() { return main_.Dictionary->isVisible(); }

std::string Qt_Host::Box_Text(int box) {
    if (box != 0 && box != 1) return std::string();
    return converter_.To_Core(Box_Plain_Text(main_.Text1[box]));
}

void Qt_Host::Set_Box_Text(int box, const std::string& text) {
    if (box != 0 && box != 1) return;
    main_.Text1[box]->Write_Text(converter_.To_Box(text));
}

void Qt_Host::Place_Caret(int box, long pos) {
    if (box != 0 && box != 1) return;
    Box_Edit* b = main_.Text1[box];
    Caret_Memo& m = caret_[box];
    const int revision = b->document()->revision();
    if (m.revision != revision) {
        m = Caret_Memo{};
        m.revision = revision;
        m.text = Box_Plain_Text(b);
    }
    if (pos < m.core) {
        m.core = 0;
        m.at = 0;
    }
    long reached = 0;
    const int at = converter_.Box_Position(m.text, pos, m.at, m.core, &reached);
    m.at = at;
    m.core = reached;
    // The latest caret of a box replaces an earlier one and moves it last.
    std::erase_if(pending_, [box](const Pending_Caret& p) { return p.box == box; });
    pending_.push_back({box, std::min(at, static_cast<int>(m.text.size()))});
    if (!flush_scheduled_) Schedule_Caret_Flush();
}

void Qt_Host::Schedule_Caret_Flush() {
    // A run that ends without a yield after its last caret (a dictionary
    // search) still shows it; while a run goes on, its yields show them.
    flush_scheduled_ = true;
    QTimer::singleShot(Caret_Interval_Ms, &caret_context_, [this] {
        flush_scheduled_ = false;
        if (pending_.empty()) return;
        if (main_.Work_In_Progress()) Schedule_Caret_Flush();
        else Apply_Carets();
    });
}

void Qt_Host::Apply_Carets() {
    const std::vector<Pending_Caret> carets = std::move(pending_);
    pending_.clear();
    for (const Pending_Caret& p : carets) {
        Box_Edit* b = main_.Text1[p.box];
        b->setFocus();
        QTextCursor c = b->textCursor();
        c.setPosition(std::clamp(p.at, 0, b->document()->characterCount() - 1));
        b->setTextCursor(c);
    }
}

void Qt_Host::Set_Loading_Notice_Visible(int line, bool visible) {
    // Each line of the notice has its fixed line under it.
    if (line < 0 || line > 1) return;
    main_.Text2[line]->setVisible(visible);
    main_.Text2[line + 2]->setVisible(visible);
}

bool Qt_Host::English_Interface_Shown() { return main_.English_Interface(); }

void Qt_Host::Set_Caption(const std::string& control, int index, const std::string& text) {
    main_.Set_Caption(control, index, Text_Converter::From_Code_Page(text));
}

void Qt_Host::Set_Tooltip(const std::string& control, const std::string& text) {
    if (control == "Combo1") main_.Combo1->setToolTip(Text_Converter::From_Code_Page(text));
}

void Qt_Host::Warn(const std::string& message) {
    main_.Messages.Warn(&main_, Text_Converter::From_Code_Page(message));
}

}  // namespace kv::ui
