#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStringDecoder>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>

#include "ui/text_converter.h"

namespace kv::ui {

Box_Edit::Box_Edit(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab and Shift+Tab move the focus on, as in the platform's multi-line
    // boxes; Ctrl+Tab types a tab (keyPressEvent).
    setTabChangesFocus(true);
}

void Box_Edit::Write_Text(const QString& text) {
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    if (text.isEmpty()) c.removeSelectedText();
    else c.insertText(text);
    c.endEditBlock();
    // The caret at the start, as after setPlainText.
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
}

void Box_Edit::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    emit Got_Focus();
}

void Box_Edit::mousePressEvent(QMouseEvent* e) {
    emit Mouse_Down();
    QPlainTextEdit::mousePressEvent(e);
}

void Box_Edit::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    emit Mouse_Up();
}

void Box_Edit::mouseDoubleClickEvent(QMouseEvent* e) {
    emit Mouse_Down();
    double_click_position_ = cursorForPosition(e->position().toPoint()).position();
    QPlainTextEdit::mouseDoubleClickEvent(e);
    emit Double_Clicked();
}

void Box_Edit::keyPressEvent(QKeyEvent* e) {
    emit Key_Down();
    const bool window_key = e->modifiers() == Qt::ControlModifier &&
                            std::find(window_keys_.begin(), window_keys_.end(), e->key()) != window_keys_.end();
    if (window_key || e->key() == Qt::Key_Escape) {
        e->accept();
        if (!e->isAutoRepeat()) emit Command_Key(e->key(), e->modifiers());
        return;
    }
    if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::ControlModifier) {
        e->accept();
        insertPlainText("\t");
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        e->accept();
        emit Copy_Requested();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

namespace {

// The files of a drop: true when the drop carries any local file.
bool Dropped_Files(const QMimeData* source, QStringList& paths) {
    if (!source->hasUrls()) return false;
    for (const QUrl& url : source->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return !paths.isEmpty();
}

// The most of a file that a drop reads, and what a drag over the box looks
// at to tell a text file.
constexpr qint64 Dropped_File_Limit = 64 * 1024 * 1024;
constexpr qint64 Probe_Length = 64 * 1024;

// A readable file whose beginning holds no NUL byte (which a binary file does).
bool Looks_Like_Text_File(const QString& path, QByteArray* whole = nullptr) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > Dropped_File_Limit || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = whole ? file.readAll() : file.read(Probe_Length);
    if (whole) *whole = bytes;
    return !bytes.contains('\0');
}

}  // namespace

bool Text_File_Contents(const QString& path, QString& text) {
    QByteArray bytes;
    if (!Looks_Like_Text_File(path, &bytes)) return false;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) text = Text_Converter::From_Code_Page(std::string_view(bytes.constData(), bytes.size()));
    // Line ends as the box keeps them.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return true;
}

bool Box_Edit::canInsertFromMimeData(const QMimeData* source) const {
    QStringList paths;
    if (!Dropped_Files(source, paths)) return QPlainTextEdit::canInsertFromMimeData(source);
    return std::all_of(paths.begin(), paths.end(), [](const QString& p) { return Looks_Like_Text_File(p); });
}

void Box_Edit::insertFromMimeData(const QMimeData* source) {
    QStringList paths;
    if (!Dropped_Files(source, paths)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString all;
    for (const QString& p : paths) {
        QString text;
        if (!Text_File_Contents(p, text)) return;
        if (!all.isEmpty() && !all.endsWith('\n')) all += '\n';
        all += text;
    }
    textCursor().insertText(all);
    ensureCursorVisible();
}

Click_Label::Click_Label(QWidget* parent) : QLabel(parent) {}

void Click_Label::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(e);
}

void Click_Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    emit Mouse_Up();
    if (click) emit Clicked();
}

Picture_Box::Picture_Box(Picture picture, QWidget* parent, bool clickable)
    : QWidget(parent), picture_(picture), clickable_(clickable) {
    if (clickable) setCursor(Qt::PointingHandCursor);
}

void Picture_Box::Act_As_Button() {
    button_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

void Picture_Box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint_Picture(p, picture_, QRectF(rect()));
    if (button_ && hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture_Box::keyPressEvent(QKeyEvent* e) {
    if (!button_ || e->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (!e->isAutoRepeat()) emit Clicked();
        return;
    }
    if (e->key() == Qt::Key_Space) {
        e->accept();
        if (!e->isAutoRepeat()) space_down_ = true;
        return;
    }
    QWidget::keyPressEvent(e);
}

void Picture_Box::keyReleaseEvent(QKeyEvent* e) {
    if (button_ && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        e->accept();
        const bool click = space_down_ && window()->focusWidget() == this;
        space_down_ = false;
        if (click) emit Clicked();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void Picture_Box::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void Picture_Box::focusOutEvent(QFocusEvent* e) {
    // A Space let go elsewhere does not act.
    space_down_ = false;
    update();
    QWidget::focusOutEvent(e);
}

void Picture_Box::mousePressEvent(QMouseEvent* e) {
    if (clickable_ && e->button() == Qt::LeftButton) pressed_ = true;
    QWidget::mousePressEvent(e);
}

void Picture_Box::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit Clicked();
    QWidget::mouseReleaseEvent(e);
}

Shape::Shape(QColor fill, QColor border, QWidget* parent) : QWidget(parent), fill_(fill), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    if (border_.isValid()) {
        p.setPen(border_);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

Dotted_Line::Dotted_Line(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Dotted_Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, 1, Qt::DotLine));
    p.drawLine(0, height() / 2, width(), height() / 2);
}

namespace {
class Key_Filter : public QObject {
public:
    Key_Filter(QWidget* w, QEvent::Type type, std::function<void(int, Qt::KeyboardModifiers)> h)
        : QObject(w), type_(type), handler_(std::move(h)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == type_) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) handler_(k->key(), k->modifiers());
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QEvent::Type type_;
    std::function<void(int, Qt::KeyboardModifiers)> handler_;
};
}  // namespace

void On_Key_Up(QWidget* w, std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler) {
    w->installEventFilter(new Key_Filter(w, QEvent::KeyRelease, std::move(handler)));
}

void On_Key_Press(QWidget* w, std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler) {
    w->installEventFilter(new Key_Filter(w, QEvent::KeyPress, std::move(handler)));
}

namespace {

class Pressable : public QAccessibleWidget {
public:
    explicit Pressable(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        if (!name.isEmpty()) return name;
        if (const auto* l = qobject_cast<const QLabel*>(widget())) return l->text();
        return QString();
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        if (auto* p = qobject_cast<Picture_Box*>(widget())) p->Press();
        else if (auto* l = qobject_cast<Click_Label*>(widget())) l->Press();
    }
};

QAccessibleInterface* Accessible_Control(const QString&, QObject* object) {
    if (auto* p = qobject_cast<Picture_Box*>(object); p && p->Clickable()) return new Pressable(p);
    if (auto* l = qobject_cast<Click_Label*>(object)) return new Pressable(l);
    return nullptr;
}

}  // namespace

void Install_Accessible_Controls() {
    static const bool installed = [] {
        QAccessible::installFactory(Accessible_Control);
        return true;
    }();
    (void)installed;
}

QFont Arial(double points, bool bold) {
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace kv::ui
