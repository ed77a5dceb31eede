#pragma once

#include <QLineEdit>

namespace orvanta::ui {

// A form's input or result field: a QLineEdit that screen readers read whole
// (see accessibility.h) and whose Shift+F1 help reaches them with its text.
class FigureField final : public QLineEdit {
    Q_OBJECT

public:
    explicit FigureField(QWidget* parent = nullptr);

    // Where the character at `offset` is drawn, in global coordinates; empty
    // past the end of the text.
    QRect CharacterRect(int offset) const;

protected:
    bool event(QEvent* event) override;
};

}  // namespace orvanta::ui
