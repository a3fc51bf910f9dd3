// What the core needs of the windows. The Qt layer implements it; tests use a
// scripted fake. Every call may be made while a translation runs; none of them
// may start a second translation.
#pragma once

#include <string>
#include <vector>

namespace kv {

class Host {
public:
    virtual ~Host() = default;

    // Lets the windows process pending events during long work.
    virtual void Yield() {}

    // The Source menu: item 1 (English to Finnish) checked. Throws nothing;
    // a host that cannot tell answers `Menu_Unreadable`.
    enum class Menu_State { Unchecked, Checked, Unreadable };
    virtual Menu_State English_To_Finnish_Checked() { return Menu_State::Unchecked; }
    // Sets the check marks of the Source menu's items 1 and 2.
    virtual void Set_Source_Menu_Checks(bool /*english_to_finnish*/, bool /*finnish_to_english*/) {}

    // The main window's list of words not found (and the user-database
    // window's copy of it).
    virtual void Clear_Words_Not_Found() {}
    virtual void Add_Word_Not_Found(const std::string& /*word*/) {}
    virtual int Words_Not_Found_Count() { return 0; }
    virtual void Select_First_Word_Not_Found() {}

    // Whether the dictionary window is shown.
    virtual bool Dictionary_Window_Shown() { return false; }

    // The main window's two text boxes (0 left, 1 right), text in Windows-1252.
    virtual std::string Box_Text(int /*box*/) { return std::string(); }
    virtual void Set_Box_Text(int /*box*/, const std::string& /*text*/) {}
    // Gives the box the focus, puts the caret at pos (from 0) with no selection.
    virtual void Place_Caret(int /*box*/, long /*pos*/) {}

    // The loading notice's two lines (shown while the dictionaries load).
    virtual void Set_Loading_Notice_Visible(int /*line*/, bool /*visible*/) {}
    // Whether the English interface is chosen (its flag is the one shown).
    virtual bool English_Interface_Shown() { return false; }
    // Sets the caption of a main-window control that the interface texts
    // name: "Menu_Title" 1, 2, 4; "Menu_1" 1; "Menu_2" 1 to 5; "Menu_6" 1, 2;
    // "Label3" 0, 1; "Label1" 0 to 8.
    virtual void Set_Caption(const std::string& /*control*/, int /*index*/, const std::string& /*text*/) {}
    // Sets the tooltip of a main-window control ("Combo1").
    virtual void Set_Tooltip(const std::string& /*control*/, const std::string& /*text*/) {}

    // Sees the tokens 1 to Source_Count of each sentence as the token split
    // left them (the harness prints them; the windows ignore them).
    virtual void Sentence_Tokenised(const std::vector<std::string>& /*tokens*/) {}

    // Reports a problem with the program's data (a missing file) to the user.
    virtual void Warn(const std::string& /*message*/) {}
};

}  // namespace kv
