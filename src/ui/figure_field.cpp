#include "ui/figure_field.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/accessibility.h"

namespace orvanta::ui {

FigureField::FigureField(QWidget* parent) : QLineEdit(parent) { InstallAccessibleInterfaces(); }

QRect FigureField::CharacterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size() || echoMode() != Normal) return {};
    // From the cursor, which QLineEdit places for us, to the character: the
    // text scrolls inside the field, so only the cursor knows where it is.
    const QFontMetrics metrics(font());
    const int cursor = cursorPosition();
    const QRect at = cursorRect();
    const int x =
        offset >= cursor
            ? at.center().x() + metrics.horizontalAdvance(shown.mid(cursor, offset - cursor))
            : at.center().x() - metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
    const QRect rect(x, at.top(), metrics.horizontalAdvance(shown.at(offset)), at.height());
    return QRect(mapToGlobal(rect.topLeft()), rect.size());
}

bool FigureField::event(QEvent* event) {
    const bool help = event->type() == QEvent::KeyPress &&
                      static_cast<QKeyEvent*>(event)->matches(QKeySequence::WhatsThis) &&
                      !whatsThis().isEmpty();
    const bool handled = QLineEdit::event(event);
    // QWidget has just shown its What's This popup; it carries no text a
    // screen reader could read, so it gets ours.
    if (help) NameHelpPopup(whatsThis());
    return handled;
}

}  // namespace orvanta::ui
