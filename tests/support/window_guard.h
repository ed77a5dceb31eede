#pragma once

// A test that shows real windows must leave none open and no timer pending:
// a window left up takes the next test's keys, and a timer that fires later
// acts in the next test's window. The guard fails the test that left them,
// names what it left, and clears it away so that the next test starts clean.

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvanta::testing {

namespace detail {
inline std::unique_ptr<QObject>& Scope() {
    static std::unique_ptr<QObject> scope;
    return scope;
}
}  // namespace detail

// The object the current test's timers live on (their parent, or the context
// of a single shot): it dies, and its timers with it, when the test ends.
inline QObject* TestScope() {
    auto& scope = detail::Scope();
    if (!scope) scope = std::make_unique<QObject>();
    return scope.get();
}

class WindowGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        openAtStart_.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) openAtStart_.emplace_back(w);
        singleShotsAtStart_ = SingleShots();
    }

    // Runs before the result is printed (end events go to the listeners in
    // reverse order), so what it adds is part of the test's own result.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || OpenAtStart(w)) continue;
            ADD_FAILURE() << "the test left the window \"" << Name(w) << "\" open";
            w->close();
        }
        if (QObject* scope = detail::Scope().get()) {
            for (QTimer* timer : scope->findChildren<QTimer*>()) {
                if (timer->isActive()) {
                    ADD_FAILURE() << "the test left a timer of " << timer->interval()
                                  << " ms running";
                }
            }
        }
        detail::Scope().reset();
        // Single shots without a context object are parented to the event
        // dispatcher; one the test started and that has not fired yet would
        // fire in the next test.
        for (QObject* shot : SingleShots()) {
            if (singleShotsAtStart_.count(shot)) continue;
            ADD_FAILURE() << "the test left a single-shot timer pending";
            delete shot;
        }
    }

private:
    static std::string Name(const QWidget* w) {
        const QString title = w->windowTitle();
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
                   .toStdString() +
               (title.isEmpty() ? "" : " (" + title.toStdString() + ")");
    }

    static std::set<QObject*> SingleShots() {
        std::set<QObject*> shots;
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            for (QObject* child : dispatcher->children()) {
                if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0)
                    shots.insert(child);
            }
        }
        return shots;
    }

    bool OpenAtStart(const QWidget* w) const {
        for (const QPointer<QWidget>& open : openAtStart_)
            if (open == w) return true;
        return false;
    }

    std::vector<QPointer<QWidget>> openAtStart_;
    std::set<QObject*> singleShotsAtStart_;
};

}  // namespace orvanta::testing
