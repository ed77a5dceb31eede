#pragma once

#include <QString>
#include <QWidget>

namespace orvanta::ui {

// Accessible interfaces that Qt 6.4's own get wrong for a screen reader:
// - a FigureField answers a request for its text attribute runs with one run
//   over the whole text (Qt's line edit answers with an empty run, and Orca
//   then reads "1000" as "100");
// - the What's This popup is a tool tip with the help as its name (Qt's is an
//   unnamed filler, which Orca never reads);
// - a PressAnnouncement is a notification, which Orca speaks when it shows.
// Installed once, by the first field or announcement made.
void InstallAccessibleInterfaces();

// Names the What's This popup on screen, just shown for a field, by its text.
void NameHelpPopup(const QString& text);

// Tells a screen reader what a press of "OK" gave without moving the focus:
// an invisible notification of the dialog, shown once per press.
class PressAnnouncement final : public QWidget {
    Q_OBJECT

public:
    explicit PressAnnouncement(QWidget* parent);
    void Announce(const QString& text);

signals:
    // Each text told, for tests: without a screen reader Qt tells no one.
    void announced(const QString& text);
};

}  // namespace orvanta::ui
