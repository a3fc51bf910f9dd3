// What the core asks of the windows, done with the Qt windows.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "engine/host.h"
#include "ui/text_converter.h"

namespace kv {
struct Engine;
}

namespace kv::ui {

class Form1;

class Qt_Host : public Host {
public:
    Qt_Host(Form1& main, Text_Converter& converter);

    // Processes the windows' pending events, at most once every few
    // milliseconds, so that a yield costs nothing measurable.
    void Yield() override;
    // Processes pending events now (the throttle aside).
    void Yield_Now();

    Menu_State English_To_Finnish_Checked() override;
    void Set_Source_Menu_Checks(bool english_to_finnish, bool finnish_to_english) override;

    void Clear_Words_Not_Found() override;
    void Add_Word_Not_Found(const std::string& word) override;
    int Words_Not_Found_Count() override;
    void Select_First_Word_Not_Found() override;

    bool Dictionary_Window_Shown() override;

    std::string Box_Text(int box) override;
    void Set_Box_Text(int box, const std::string& text) override;
    void Place_Caret(int box, long pos) override;

    void Set_Loading_Notice_Visible(int line, bool visible) override;
    bool English_Interface_Shown() override;
    void Set_Caption(const std::string& control, int index, const std::string& text) override;
    void Set_Tooltip(const std::string& control, const std::string& text) override;

    void Warn(const std::string& message) override;

    // Milliseconds between two yields that process events.
    static constexpr int Yield_Interval_Ms = 5;

private:
    Form1& main_;
    Text_Converter& converter_;
    QElapsedTimer since_events_;
    // Where the last caret of each box was put, so that the sentence-by-
    // sentence caret of a long text costs one pass over it.
    struct Caret_Memo {
        int revision = -1;
        QString text;
        long core = 0;
        int at = 0;
    } caret_[2];
};

}  // namespace kv::ui
