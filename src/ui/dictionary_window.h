// The dictionary window (Form13): the dictionary lines of a word's base form,
// with word-class labels and translations, and the synonym line of the
// English word. The word is reduced to its base form by a single-word run of
// the translator, as during a translation.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "engine/engine.h"
#include "ui/controls.h"

namespace kv::ui {

class Form1;

class Form13 : public QWidget {
    Q_OBJECT
public:
    explicit Form13(Form1& main);

    // The search: runs the single-word look-up of Searchword (in: the word or
    // phrase; out: its base form) and shows WordString (the formatted lines,
    // or "Ei löydy") in the entry box and Synonym in the synonym box.
    // Inflectedword is not used.
    void GetDictionaryWords(Text& Searchword, Text& Inflectedword, Text& WordString, Text& Synonym);
    // Formats one dictionary line (SourceWord, consumed) into GotWord, reading
    // the translations from the target word list.
    void Get_DicWord(Text& SourceWord, Text& GotWord);

    // The search of the search box's text (button, Enter, activation).
    void Search();
    // The activation handler.
    void Activate();
    // Shows the window modeless (created anew after a close).
    void Show_Window();
    void Set_Search_Text(const QString& word);
    // Finnish to English: flag of Finnish as the source, of English as the target.
    void Show_Flags(bool finnish_to_english);
    bool Flags_Show_Finnish_To_English() const { return !Image1[1]->isHidden(); }
    void Set_Synonym_Heading(const QString& text) {
        Label1->setText(text);
        Set_Accessible_Names();
    }
    // For screen readers, in the interface language: the search box, the
    // search picture and the entry box by the dictionary command's caption,
    // the synonym box by its heading, the flags by the language names.
    void Set_Accessible_Names();
    // A flag clicked: the other direction.
    void Flag_Click();
    bool Search_Active() const { return search_active_; }
    // Sizes the window to its design, or to the room (pixels, frame
    // included) of a smaller screen, every control kept inside.
    void Fit_To(QSize room);

    // Controls, named as the window's design names them.
    Shape* Shape1;
    QLineEdit* Text1;
    Picture_Box* Image4;
    Picture_Box* Image2;
    Picture_Box* Image1[2];  // source flag: 0 English, 1 Finnish
    Picture_Box* Image9;
    Picture_Box* Image8[2];  // target flag: 0 English, 1 Finnish
    QPlainTextEdit* Text3;
    Shape* Shape3;
    QLabel* Label1;
    QPlainTextEdit* Text2;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Run_Search();

    Form1& main_;
    Engine& E;
    bool search_active_ = false;
    bool discarded_ = false;
    bool shown_before_ = false;
};

// "Ei löydy": the word was not found.
inline const char* Not_Found_Text = "Ei l\xF6ydy";
// The greatest number of lines one search lists.
constexpr int Dictionary_Line_Limit = 5000;

}  // namespace kv::ui
