// The main window (Form1): two text boxes side by side, the command row, the
// picture buttons, the direction flags and the interface-language link, the
// list of words not found and the menus File, Edit and Source. Either box may
// hold the source text; the translation goes into the other one.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/text_converter.h"
#include "ui/twips.h"

namespace kv::ui {

class Form13;
class Form2;
class Form3;
class Form4;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Engine& engine, Text_Converter& converter, Dialogs& dialogs);
    ~Form1() override;

    // The Load event: the program's folder becomes the current folder (and
    // the engine's data folder), the help window is centred.
    void Load(const std::filesystem::path& program_folder);
    // The Activate event; the first one does the start-up work.
    void Form_Activate();
    // The exit question; Yes ends the program at once.
    void Exit_Program();
    // The interrupt question of a running translation.
    void Interrupt_Translation();
    // Does nothing.
    void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // Moves the first sentence of element 1 of Text_Buffers into
    // Current_Sentence_Text (no part of the program calls it).
    void Get_The_Sentences();
    Text Current_Sentence_Text;

    // Commands.
    void Translate_Command(bool from_ctrl_t = false);
    void Label1_Click(int index);
    void Image2_Click() { Translate_Command(); }
    void Image3_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click(int index);
    void Menu_1_Click(int index);
    void Menu_2_Click(int index);
    // Source menu item 1 (English to Finnish) or 2 (Finnish to English).
    void Menu_6_Click(int index);
    // Either flag, either language name, Ctrl+K.
    void Direction_Switch();
    // Label8(0) chooses the English interface, Label8(1) the Finnish one.
    void Label8_Click(int index);
    void Image4_Click();
    // Flags and synonym heading of the dictionary window.
    void Prepare_Dictionary_Window();
    // The synonym heading in the chosen interface language.
    QString Synonym_Heading() const;
    // Places the controls for the window's size.
    void Layout();
    // The place of the command label Label1(k) at the outer width W (twips).
    static Twip_Rect Command_Label_Place(int k, long W);
    // The pictures that stand in the command row or beside its labels: the
    // help picture and the two clear pictures, with their places at width W.
    std::vector<std::pair<Picture_Box*, Twip_Rect>> Row_Pictures(long W) const;
    // Where the caption of Label1(k) stands at width W (pixels): its label
    // less the pictures that overlap it and what lies beyond the window's
    // right edge. The caption is centred in it.
    QRect Caption_Region(int k, long W, int client_width) const;
    // The smallest size at which every caption is whole and nothing overlaps,
    // within the room that the screen gives the window's inside: set at
    // start-up and at every interface switch (the captions' widths).
    void Update_Minimum_Size();
    void Update_Minimum_Size(QSize room);
    // Where, on the screen, the help picture, the help caption and the
    // interface-language link stand (what opens and closes the help window).
    QRect Help_Way_Out() const;
    // The names that screen readers give the controls, in the interface
    // language: each picture command the caption of its command, the flags
    // and the boxes the language names (the upper flag's, the source's, in
    // the left box), the interface link its text, the list its tooltip.
    void Set_Accessible_Names();
    // The screen's available size less the window's frame.
    QSize Client_Room() const;

    // Text-box events, with the box's index.
    void Text1_GotFocus(int index);
    void Text1_MouseDown(int index);
    void Text1_KeyDown(int index);
    void Text1_MouseUp(int index);
    void Text1_DblClick(int index, int clicked_position);
    // The shortcuts and Esc of the text boxes, and Esc of the list of words
    // not found: they act when the key is pressed, once per press.
    void Text1_Command_Key(int index, int key, Qt::KeyboardModifiers modifiers);
    void Combo1_Command_Key(int key);

    // State.
    bool Startup_Complete() const { return startup_complete_; }
    bool Translate_Command_Active() const { return translate_command_active_; }
    // A translate command or a dictionary look-up is in progress.
    bool Work_In_Progress() const;
    // The English interface is chosen exactly when Image4(1) is shown.
    bool English_Interface() const { return !Image4[1]->isHidden(); }
    // English to Finnish is in force when the flag of English is the upper one.
    bool English_Is_Source() const { return Flag_Place[0].top < Flag_Place[1].top; }
    bool Program_Ended() const { return program_ended_; }
    // Ends the program without a question: every window closes, nothing is saved.
    void End_Program();
    // The message of the chosen interface language, as text for a window.
    QString Message(long number) const;

    // Runs a command of a window that calls into the core: the translate
    // command, a dictionary search, a user-database save, find and replace,
    // the interface switch, the activation. An exception that leaves it (a
    // fault of the program, never one of the user's text) ends the command as
    // an interrupted run ends: no run is left marked as running, and every
    // command is open again. Both boxes get back the texts they held when the
    // command began, and one message over `window` says, in the interface
    // language, that the command stopped on an internal error. Returns false
    // then, true when the command ended by itself.
    bool Guarded(QWidget* window, const std::function<void()>& command);
    // The text of that message: message Internal_Error_Message_Number of the
    // settings file, or the built-in copy's where the file lacks it.
    QString Internal_Error_Message() const;
    static constexpr long Internal_Error_Message_Number = 83;
    // The placeholder of the left box in the chosen interface language.
    QString Placeholder() const;
    // The captions that the interface texts give: "Menu_Title" 1, 2, 4;
    // "Menu_1" 1; "Menu_2" 1 to 5; "Menu_6" 1, 2; "Label3" 0, 1; "Label1" 0 to 8.
    void Set_Caption(const std::string& control, int index, const QString& text);

    // The box that last received the focus or a mouse press (0 before either).
    int Focused_Box_Index = 0;
    long Activation_Count = 0;

    Engine& E;
    Text_Converter& Converter;
    Dialogs& Messages;

    // Controls, named as the window's design names them.
    Box_Edit* Text1[2];
    Click_Label* Label1[9];
    Picture_Box* Image2;
    Picture_Box* Image5;
    Picture_Box* Image6;
    Picture_Box* Image3;
    Picture_Box* Image7[2];
    Picture_Box* Image1[2];  // 0 flag of English, 1 flag of Finnish
    Click_Label* Label3[2];  // 0 name of English (message 414), 1 name of Finnish (410)
    Picture_Box* Image4[2];
    Click_Label* Label8[2];
    QComboBox* Combo1;
    QLabel* Text2[4];
    QLabel* Label2[2];
    QLabel* Label7;
    Dotted_Line* Line1;
    Shape* Shape3;
    QMenu* Menu_Title[5];
    QAction* Menu_1[2];
    QAction* Menu_2[6];
    QAction* Menu_6[3];
    // Places of the flags and their language names, in twips.
    Twip_Rect Flag_Place[2];
    Twip_Rect Language_Name_Place[2];

    // The tool windows.
    Form13* Dictionary;
    Form2* User_Databases;
    Form3* Help;
    Form4* Find_Replace;

signals:
    // The start-up work of the first activation has finished.
    void Startup_Finished();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Build_Controls();
    void Build_Menus();
    void Run_Translate_Command(bool from_ctrl_t);
    void Switch_Interface_Language(int index);
    void First_Activation();
    // The start-up work has ended (by itself or on a fault).
    void End_Startup();
    void Every_Activation();
    void Remove_Placeholder();
    void Place_Direction_Controls();
    // One check mark, on the item of the direction in force.
    void Show_Direction_Checks();
    void Close_Data_Files();
    void Copy_Selection();
    // The message boxes and Qt's own texts follow the interface language.
    void Follow_Interface_Language();

    bool startup_running_ = false;
    bool startup_complete_ = false;
    bool translate_command_active_ = false;
    bool program_ended_ = false;
    // Qt's Finnish texts, installed while the interface is Finnish.
    QTranslator qt_finnish_;
};

// The fixed texts of the program, in the two interface languages.
namespace fixed_text {
inline const char* Title = "Kavrel Obrint";
inline const char* Loading_Finnish = "TIETOKANNAN LATAAMINEN";
inline const char* Loading_English = "LOADING DATABASES";
inline const char* Placeholder_Finnish = "Liit\u00e4 tai kirjoita tekstinne t\u00e4h\u00e4n";
inline const char* Placeholder_English = "Type or paste your text here";
inline const char* In_English = "In English";
inline const char* Suomeksi = "Suomeksi";
}  // namespace fixed_text

}  // namespace kv::ui
