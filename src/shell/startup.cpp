#include "shell/startup.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/logo.h"

namespace orvanta {
namespace {

// Only the main window gets the large sizes: the forms are its transient
// dialogs.
class LargeIcon : public QObject {
public:
    explicit LargeIcon(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !waiting_ && qobject_cast<QWindow*>(watched)) {
            // Should the window never be exposed (a window manager that starts
            // the program minimised), its task bar entry still gets the icon.
            waiting_ = true;
            QTimer::singleShot(3000, this, &LargeIcon::Give);
        } else if (event->type() == QEvent::Expose) {
            // Qt paints the window in the handler of the expose that finds it
            // exposed, so the frame is on screen once this one is handled.
            if (const auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                QTimer::singleShot(0, this, &LargeIcon::Give);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Give() {
        if (given_) return;
        given_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) window->setWindowIcon(ui::ApplicationIcon());
        }
    }

    bool waiting_ = false;
    bool given_ = false;
};

}  // namespace

FontsAhead::FontsAhead()
    : thread_([this] {
          FcInit();
          if (appReady_.get_future().get()) QFontDatabase::families();
      }) {}

void FontsAhead::Finish() {
    Tell(false);
    if (thread_.joinable()) thread_.join();
}

void FontsAhead::Tell(bool appExists) {
    if (told_) return;
    told_ = true;
    appReady_.set_value(appExists);
}

void LargeIconAfterFirstFrame(QCoreApplication& app) { new LargeIcon(app); }

}  // namespace orvanta
