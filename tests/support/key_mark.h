#pragma once

// Proof that every key typed so far has been handled: a Shift, which nothing
// in the program acts on, typed behind them comes through the same queue
// after them. Waiting for it replaces waiting "long enough" to show that a
// key did nothing more, and shows that the window has the keyboard.

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTest>

namespace orvanta::testing {

class KeyMark : public QObject {
public:
    KeyMark() { QCoreApplication::instance()->installEventFilter(this); }

    // Call before typing the keys and the Shift behind them.
    void Expect() { arrived_ = false; }
    bool Arrived() const { return arrived_; }
    bool WaitArrived(int timeoutMs = 10000) {
        return QTest::qWaitFor([this] { return arrived_; }, timeoutMs);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
            arrived_ = true;
        }
        return false;
    }

private:
    bool arrived_ = false;
};

}  // namespace orvanta::testing
