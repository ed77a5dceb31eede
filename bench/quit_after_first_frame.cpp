// Linked into the bench builds of orvanta (orvanta_probed) and into
// bare_dialog, never into the product: the program quits once its first
// window's first frame is painted, so that callgrind counts exec to first
// frame (bench/instructions.sh).
#include <QCoreApplication>
#include <QTimer>

#include "first_frame.h"

namespace {

class QuitAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && orvanta::bench::ExposedWindow(watched, event)) {
            done_ = true;
            // Once this expose has been handled: the frame is painted by then.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

void Install() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstFrame(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
