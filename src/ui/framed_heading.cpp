#include "ui/framed_heading.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace orvanta::ui {
namespace {

// A heading in the style's own panel; the style tells it from other frames by
// its class.
class FramedHeading final : public QLabel {
public:
    using QLabel::QLabel;
};

// Where a panel drawn in `rect` shows on the device, in whole device pixels,
// when the painter only scales and moves. False where the panel's edges are
// whole device pixels already, as they always are at ratios 1 and 2.
bool FallsBetweenDevicePixels(const QPainter* painter, const QRect& rect, QRect& onDevice) {
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) return false;
    const QRectF exact = t.mapRect(QRectF(rect));
    onDevice = QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                     QPoint(qRound(exact.right()), qRound(exact.bottom())) - QPoint(1, 1));
    if (onDevice.isEmpty()) return false;
    return exact != QRectF(onDevice.topLeft(), onDevice.size());
}

}  // namespace

QLabel* MakeHeadingLabel(const QString& text, HeadingStyle style, QWidget* parent) {
    QLabel* heading = nullptr;
    if (style == HeadingStyle::Framed) {
        heading = new FramedHeading(text, parent);
        // The style's own panel: a closed outline in light and dark palettes,
        // where a sunken bevel loses its light edges on a light window.
        heading->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        heading->setMargin(4);
    } else {
        heading = new QLabel(text, parent);
    }
    heading->setObjectName(QStringLiteral("heading"));
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

// The wrapped style draws the panel at the nearest whole ratio below (1 at
// 1.25 and 1.5), as at that ratio, into the device pixels the heading shows
// on, and the picture is put there pixel for pixel.
void FramedHeadingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    QRect onDevice;
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_Frame || !frame || !painter ||
        !dynamic_cast<const FramedHeading*>(widget) ||
        !FallsBetweenDevicePixels(painter, option->rect, onDevice)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const int whole = std::max(1, static_cast<int>(painter->deviceTransform().m11()));
    // An image, not a pixmap: the style may be asked off the GUI thread.
    QImage image(onDevice.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(whole);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Drawn as the heading's own painter would draw it.
    p.setRenderHints(painter->renderHints());
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setFont(painter->font());
    QStyleOptionFrame copy(*frame);
    // At a whole ratio above 1 an odd pixel left over stays empty inside.
    copy.rect = QRect(0, 0, onDevice.width() / whole, onDevice.height() / whole);
    QProxyStyle::drawPrimitive(element, &copy, &p, widget);
    p.end();
    image.setDevicePixelRatio(1);  // copied pixel for pixel
    painter->save();
    // The painter's own coordinates, made device pixels.
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    painter->drawImage(onDevice.topLeft(), image);
    painter->restore();
}

void InstallFramedHeadingStyle() {
    QStyle* current = QApplication::style();
    if (!current || qobject_cast<FramedHeadingStyle*>(current)) return;
    QApplication::setStyle(new FramedHeadingStyle(current));
}

}  // namespace orvanta::ui
