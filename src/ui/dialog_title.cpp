#include "ui/dialog_title.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <optional>

namespace orvanta::ui {
namespace {

const char* const kTitleBarName = "titlebar";

std::optional<bool>& OwnTitleBarsChosen() {
    static std::optional<bool> chosen;
    return chosen;
}

// Space round the title, and the Close button's side, in font heights.
int BarHeight(const QFontMetrics& metrics) { return metrics.height() * 2; }

// The "×" of the title bar: drawn as two strokes in the text colour, sharp at
// any scale, with the hover and pressed tint of a flat button.
class CloseButton : public QAbstractButton {
public:
    explicit CloseButton(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("close"));
        setFocusPolicy(Qt::NoFocus);       // Escape closes; the tab chain stays the form's own
        setText(QStringLiteral("Close"));  // its name; the cross is drawn
        setToolTip(QStringLiteral("Close"));
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse()) {
            QColor tint = palette().color(QPalette::WindowText);
            tint.setAlphaF(isDown() ? 0.25 : 0.12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
        }
        const qreal arm = height() * 0.17;
        const QPointF centre = QRectF(rect()).center();
        painter.setPen(
            QPen(palette().color(QPalette::WindowText), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }
};

// The bar across the top of a dialog: its title, centred and elided to fit,
// and Close at the right. Dragging it moves the window, as the platform's
// title bar does.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QDialog& dialog) : QWidget(&dialog), close_(new CloseButton(this)) {
        setObjectName(QLatin1String(kTitleBarName));
        QFont bold = dialog.font();
        bold.setBold(true);
        setFont(bold);
        setAccessibleName(dialog.windowTitle());
        connect(close_, &QAbstractButton::clicked, &dialog, &QWidget::close);
    }

    void Place() {
        const QWidget& dialog = *parentWidget();
        const int height = BarHeight(fontMetrics());
        setGeometry(1, 1, dialog.width() - 2, height);
        close_->setGeometry(width() - height, 0, height, height);
        setAccessibleName(dialog.windowTitle());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(106));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
        // Centred in the whole bar, clear of Close on both sides.
        const int side = close_->width();
        const QRect space = rect().adjusted(side, 0, -side, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(
            space, Qt::AlignCenter,
            fontMetrics().elidedText(parentWidget()->windowTitle(), Qt::ElideRight, space.width()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        QWindow* window = this->window()->windowHandle();
        grabbed_.reset();
        if (window == nullptr || !window->startSystemMove())
            grabbed_ = event->globalPosition().toPoint() - this->window()->pos();
    }

    // Where the platform cannot move windows itself, the bar moves its window.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (grabbed_ && (event->buttons() & Qt::LeftButton))
            window()->move(event->globalPosition().toPoint() - *grabbed_);
    }

    void mouseReleaseEvent(QMouseEvent*) override { grabbed_.reset(); }

private:
    CloseButton* close_;
    std::optional<QPoint> grabbed_;
};

// Qt 6.4 on X11 can lose where a frameless window is: when the window
// manager takes the new window into its frame, Qt asks the server where the
// window is while the frame still stands at the origin, and keeps that answer
// (popups then open, and mapToGlobal points, beside the dialog). The widget
// keeps the place the window really has, so once the window is on screen its
// handle is told that place again.
void MendStalePosition(QWidget& dialog) {
    QWindow* window = dialog.windowHandle();
    if (window != nullptr && window->position() != dialog.geometry().topLeft())
        window->setPosition(dialog.geometry().topLeft());
}

// Keeps the bar across the top as the dialog's size or title changes, and
// draws the dialog's edge, which the platform no longer frames.
class TitleBarKeeper : public QObject {
public:
    TitleBarKeeper(QDialog& dialog, TitleBar& bar) : QObject(&dialog), dialog_(dialog), bar_(bar) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) {  // the dialog's window
            if (event->type() == QEvent::Expose && dialog_.isVisible()) MendStalePosition(dialog_);
            return false;
        }
        auto* dialog = &dialog_;
        switch (event->type()) {
            case QEvent::Show:
                if (QGuiApplication::platformName() == QLatin1String("xcb") &&
                    dialog->windowHandle() != nullptr)
                    dialog->windowHandle()->installEventFilter(this);
                break;
            case QEvent::Resize:
            case QEvent::WindowTitleChange:
            case QEvent::FontChange: bar_.Place(); break;
            case QEvent::Paint: {
                QPainter painter(dialog);
                painter.setPen(dialog->palette().color(QPalette::Mid));
                painter.drawRect(dialog->rect().adjusted(0, 0, -1, -1));
                break;
            }
            default: break;
        }
        return false;
    }

private:
    QDialog& dialog_;
    TitleBar& bar_;
};

}  // namespace

bool DialogsDrawOwnTitleBar() {
    if (const std::optional<bool>& chosen = OwnTitleBarsChosen()) return *chosen;
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("xcb");
}

void SetDialogsDrawOwnTitleBar(bool yes) { OwnTitleBarsChosen() = yes; }

void GiveDialogTitleBar(QDialog& dialog) {
    if (!DialogsDrawOwnTitleBar() || DialogTitleBar(dialog) != nullptr) return;
    dialog.setWindowFlag(Qt::FramelessWindowHint, true);
    auto* bar = new TitleBar(dialog);
    const QMargins margins = dialog.contentsMargins();
    dialog.setContentsMargins(margins.left() + 1, margins.top() + 1 + BarHeight(bar->fontMetrics()),
                              margins.right() + 1, margins.bottom() + 1);
    new TitleBarKeeper(dialog, *bar);
    bar->Place();
}

QWidget* DialogTitleBar(const QWidget& dialog) {
    return dialog.findChild<QWidget*>(QLatin1String(kTitleBarName), Qt::FindDirectChildrenOnly);
}

}  // namespace orvanta::ui
