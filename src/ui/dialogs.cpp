/*
 * Each call builds a fresh box, blocks in exec() until it is closed, then records the parent's
 * window for Returning_To.
 */
#include "ui/dialogs.h"

#include <QPushButton>

namespace kv::ui {

std::unique_ptr<QMessageBox> Dialogs::Make_Box(QMessageBox::Icon icon, const QString& text, QWidget* parent) const {
    const bool question = icon == QMessageBox::Question;
    auto box = std::make_unique<QMessageBox>(icon, Message_Box_Title, text,
                                             question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Index into the caption pairs, read anew for each box, so a language switch shows in the next
    // one.
    const int language = english_ ? 1 : 0;
    if (question) {
        box->button(QMessageBox::Yes)->setText(QString::fromUtf8(Yes_Caption[language]));
        box->button(QMessageBox::No)->setText(QString::fromUtf8(No_Caption[language]));
        // Every question of the program ends or stops something: Enter
        // pressed without a look (after the Esc that asked it) keeps the
        // texts and the run.
        box->setDefaultButton(QMessageBox::No);
        // Esc or the title bar's close button counts as No, so Ask returns false.
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->button(QMessageBox::Ok)->setText(QString::fromUtf8(Ok_Caption[language]));
    }
    return box;
}

bool Dialogs::Ask(QWidget* parent, const QString& text) {
    const auto box = Make_Box(QMessageBox::Question, text, parent);
    const bool yes = box->exec() == QMessageBox::Yes;
    // Noted only after exec(): a window activation checked while the box is open would use the
    // note up.
    Closed_Over(parent);
    return yes;
}

void Dialogs::Tell(QWidget* parent, const QString& text) {
    // The temporary box lasts until this statement ends, so it is destroyed before Closed_Over
    // runs.
    Make_Box(QMessageBox::Information, text, parent)->exec();
    Closed_Over(parent);
}

void Dialogs::Warn(QWidget* parent, const QString& text) {
    Make_Box(QMessageBox::Warning, text, parent)->exec();
    Closed_Over(parent);
}

}  // namespace kv::ui
