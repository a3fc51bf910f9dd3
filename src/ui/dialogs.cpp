#include "ui/dialogs.h"

#include <QMessageBox>

namespace kv::ui {

bool Dialogs::Ask(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, Message_Box_Title, text, QMessageBox::Yes | QMessageBox::No, parent);
    const bool yes = box.exec() == QMessageBox::Yes;
    Closed_Over(parent);
    return yes;
}

void Dialogs::Tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, Message_Box_Title, text, QMessageBox::Ok, parent);
    box.exec();
    Closed_Over(parent);
}

void Dialogs::Warn(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, Message_Box_Title, text, QMessageBox::Ok, parent);
    box.exec();
    Closed_Over(parent);
}

}  // namespace kv::ui
