#pragma once

#include <QProxyStyle>
#include <QString>

#include "forms/form_description.h"

class QLabel;
class QWidget;

namespace orvanta::ui {

// The heading above a catalogue page or a form: its text centred and, when
// framed, inside the style's own panel with a little room around the text.
QLabel* MakeHeadingLabel(const QString& text, HeadingStyle style, QWidget* parent);

// The application's style, unchanged but for framed headings at a fractional
// scale (1.25, 1.5): a widget shows on the device pixels its edges round to,
// so an outline drawn on an edge that falls between two pixels is cut off
// there. A framed heading's outline is drawn onto those whole pixels instead,
// every edge as wide as the others. Any other frame goes to the wrapped style.
class FramedHeadingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of `base`, as QProxyStyle does.
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the style QApplication chose (platform theme, -style or
// QT_STYLE_OVERRIDE) in a FramedHeadingStyle, once.
void InstallFramedHeadingStyle();

}  // namespace orvanta::ui
