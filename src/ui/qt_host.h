// What the core asks of the windows, done with the Qt windows.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <vector>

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

    // Processes the windows' pending events, at most once every
    // Yield_Interval_Ms, so that a yield costs nothing measurable.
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

    // Puts the carets that Place_Caret asked for into the boxes, in the order
    // asked (the focus ends in the box named last). A run asks for one at
    // every sentence; they are put at a yield that processes events, every
    // Caret_Interval_Ms, and when the translate command has written its
    // result, not one by one, since each scrolls and repaints its box.
    void Apply_Carets();
    // Forgets the carets asked for and not yet put (a command that stopped
    // on a fault leaves the boxes as they were).
    void Drop_Carets() { pending_.clear(); }

    // Milliseconds between two yields that process events: often enough for
    // the windows to answer at once, seldom enough that their repainting
    // (the boxes, the caret that follows the sentence being translated)
    // costs the run little.
    static constexpr int Yield_Interval_Ms = 40;
    // Yields between two looks at the clock.
    static constexpr int Yields_Per_Clock_Check = 16;
    // Milliseconds between two moves of the caret to the sentence being
    // translated (each scrolls and repaints the source box).
    static constexpr int Caret_Interval_Ms = 200;

protected:
    // Milliseconds on a steady clock: when to process events and to put
    // the carets (a test host runs a clock of its own).
    virtual qint64 Clock_Ms() const { return clock_.elapsed(); }

private:
    Form1& main_;
    Text_Converter& converter_;
    QElapsedTimer clock_;
    // When events were last processed, and the carets last put (-1: never).
    qint64 events_at_ = 0;
    qint64 carets_at_ = -1;
    int yields_since_check_ = 0;
    // Where the last caret of each box was put, so that the sentence-by-
    // sentence caret of a long text costs one pass over it.
    struct Caret_Memo {
        int revision = -1;
        QString text;
        long core = 0;
        int at = 0;
    } caret_[2];
    // The carets asked for and not yet put, boxes in the order asked.
    struct Pending_Caret {
        int box;
        int at;
    };
    std::vector<Pending_Caret> pending_;
    bool flush_scheduled_ = false;
    void Schedule_Caret_Flush();
    // The context of the timed call that puts them after a run: it goes with
    // the host.
    QObject caret_context_;
};

}  // namespace kv::ui
