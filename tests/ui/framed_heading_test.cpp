// A framed heading shows all four edges of its outline at every scale: at a
// fractional one (1.25, 1.5) its panel is drawn onto the whole device pixels
// it shows on. Every other frame, and every heading on whole pixels, is drawn
// exactly as the wrapped style draws it.
#include "ui/framed_heading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtMath>
#include <memory>
#include <string>

namespace orvanta {
namespace {

const QColor kBackground(0xff, 0xff, 0xff);
// Its edges fall between device pixels at 1.25 and 1.5.
const QRect kPanel(7, 5, 151, 31);

// The panel of `widget` at kPanel drawn by `style` at `ratio`, in device
// pixels.
QImage Draw(const QStyle& style, const QWidget& widget, qreal ratio) {
    QImage image(QSize(qCeil(200 * ratio), qCeil(50 * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    QPainter painter(&image);
    QStyleOptionFrame option;
    option.initFrom(&widget);
    option.rect = kPanel;
    option.lineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    style.drawPrimitive(QStyle::PE_Frame, &option, &painter, &widget);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// Every pixel the drawing touched.
QRect DrawnBounds(const QImage& image) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != kBackground) drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// Whether the drawing holds an outline closed on all four sides: the rows and
// columns bounding every drawn pixel are drawn along nine tenths of their
// length.
bool OutlineClosed(const QImage& image) {
    const QRect drawn = DrawnBounds(image);
    if (drawn.isEmpty()) return false;
    auto covered = [&](QPoint from, QPoint step, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            if (image.pixelColor(from + step * i) != kBackground) ++count;
        }
        return count * 10 >= length * 9;
    };
    return covered(drawn.topLeft(), {1, 0}, drawn.width()) &&
           covered(drawn.bottomLeft(), {1, 0}, drawn.width()) &&
           covered(drawn.topLeft(), {0, 1}, drawn.height()) &&
           covered(drawn.topRight(), {0, 1}, drawn.height());
}

// The device pixels a widget at `kPanel` shows on: those its edges round to.
QRect ShownOn(qreal ratio) {
    return QRect(QPoint(qRound(kPanel.left() * ratio), qRound(kPanel.top() * ratio)),
                 QPoint(qRound((kPanel.right() + 1) * ratio), qRound((kPanel.bottom() + 1) * ratio)) -
                     QPoint(1, 1));
}

TEST(FramedHeading, OutlineClosedAtEveryScaleOtherFramesUntouched) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(plain);
    ui::FramedHeadingStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    std::unique_ptr<QLabel> heading(
        ui::MakeHeadingLabel(QStringLiteral("Ratios"), HeadingStyle::Framed, nullptr));
    std::unique_ptr<QLabel> unframed(
        ui::MakeHeadingLabel(QStringLiteral("Ratios"), HeadingStyle::Plain, nullptr));
    QLabel other(QStringLiteral("Ratios"));
    other.setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage drawn = Draw(style, *heading, ratio);
        EXPECT_TRUE(OutlineClosed(drawn));
        // Not a framed heading: the wrapped style's own picture.
        EXPECT_EQ(Draw(style, other, ratio), Draw(*plain, other, ratio));
        EXPECT_EQ(Draw(style, *unframed, ratio), Draw(*plain, *unframed, ratio));
        if (ratio == 1.0 || ratio == 2.0) {
            EXPECT_EQ(drawn, Draw(*plain, *heading, ratio));
        } else {
            // The outline lies on the pixels the heading shows on, all of it.
            EXPECT_EQ(DrawnBounds(drawn), ShownOn(ratio));
        }
    }
}

}  // namespace
}  // namespace orvanta
