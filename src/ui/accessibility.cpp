#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "ui/figure_field.h"

namespace orvanta::ui {
namespace {

// The word or sentence at `offset`, as Qt 6.4's QAccessibleTextInterface
// finds it, without its endless loops: Qt's never returns for the end of the
// text ("1000" asked at 4, as a screen reader does with the cursor there) nor
// where the text starts with no word ("-0.75" asked at 0), and the program
// would freeze.
QString ItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
               int* end) {
    *start = *end = -1;
    const int length = static_cast<int>(text.size());
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return {};
    QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary
                                   ? QTextBoundaryFinder::Word
                                   : QTextBoundaryFinder::Sentence,
                               text);
    finder.setPosition(offset);
    const auto edge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    // Back to the edge of the item, or the start of the text.
    while (!(finder.boundaryReasons() & edge)) {
        if (finder.position() <= 0 || finder.toPreviousBoundary() <= 0) break;
    }
    *start = static_cast<int>(std::max(finder.position(), qsizetype{0}));
    finder.setPosition(*start);
    // On to the next edge, or the end of the text.
    while (finder.position() < length) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next >= length || (finder.boundaryReasons() & edge)) break;
    }
    *end = finder.position() < 0 ? length : static_cast<int>(finder.position());
    return text.mid(*start, *end - *start);
}

// QLineEdit's own interface as Qt 6.4 gives it (name, description, role, the
// read-only and editable states, text, cursor, selection and editing), with
// attribute runs that cover the text.
class FigureFieldAccessible final : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit FigureFieldAccessible(FigureField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    FigureField* Field() const { return static_cast<FigureField*>(widget()); }
    bool Shown() const { return Field()->echoMode() == QLineEdit::Normal; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        QString text;
        if (which == QAccessible::Value) {
            if (Shown())
                text = Field()->text();
            else if (Field()->echoMode() != QLineEdit::NoEcho)
                text = QString(Field()->text().size(), QLatin1Char('*'));
        }
        if (text.isEmpty()) text = QAccessibleWidget::text(which);
        if (text.isEmpty() && which == QAccessible::Description) text = Field()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text which, const QString& text) override {
        if (which != QAccessible::Value) {
            QAccessibleWidget::setText(which, text);
            return;
        }
        Field()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Qt's says "editable" of a read-only field too.
        state.editable = true;
        state.readOnly = Field()->isReadOnly();
        if (!Shown()) state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0) return;
        *start = Field()->selectionStart();
        *end = *start + static_cast<int>(Field()->selectedText().size());
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        if (start > end || !Shown()) return {};
        return Field()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    QRect characterRect(int offset) const override { return Field()->CharacterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        Field()->setCursorPosition(end);
        Field()->setCursorPosition(start);
    }
    // A field has no attributes of its own: its whole text is one run. A
    // screen reader reads up to the end of the run it is given.
    QString attributes(int offset, int* start, int* end) const override {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = length;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (!Shown()) return Hidden(start, end);
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (!Shown()) return Hidden(start, end);
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (!Shown()) return Hidden(start, end);
        if (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary)
            return ItemAt(Field()->text(), AtCursor(offset), boundary, start, end);
        return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundary, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override {
        Field()->setText(Field()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        Field()->setText(Field()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        Field()->setText(Field()->text().replace(start, end - start, text));
    }

private:
    // -2 asks for the cursor's offset.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    static QString Hidden(int* start, int* end) {
        *start = *end = -1;
        return {};
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(FigureField::staticMetaObject.className()))
        return new FigureFieldAccessible(static_cast<FigureField*>(object));
    if (className == QLatin1String(PressAnnouncement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Qt's What's This popup; its class is Qt's own, known to us by name only.
    if (className == QLatin1String("QWhatsThat") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ToolTip);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void NameHelpPopup(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QWhatsThat") && window->isVisible() &&
            window->accessibleName().isEmpty()) {
            window->setAccessibleName(text);
        }
    }
}

PressAnnouncement::PressAnnouncement(QWidget* parent) : QWidget(parent) {
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("announcement"));
    // Never on screen, never in the tab chain: screen readers alone hear it.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

void PressAnnouncement::Announce(const QString& text) {
    if (text.isEmpty()) return;
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}

}  // namespace orvanta::ui
