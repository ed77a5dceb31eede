#pragma once

class QDialog;
class QWidget;

namespace orvanta::ui {

// A dialog offers Close and nothing else: it cannot be minimised away from
// the window it blocks, and its size is fixed. The platform's title bar cannot
// be told so everywhere: Qt's own Wayland decoration draws Minimise and
// Maximise on every window, KWin offers Minimise on every Wayland window, and
// some X11 window managers (openbox) keep their buttons whatever the window
// asks. So a dialog goes without the platform's title bar and draws its own,
// the same on every desktop: its title, a Close button, and dragging it moves
// the window. The main window and the report keep the platform's.
//
// Call it in the dialog's constructor, before the dialog is first shown.
void GiveDialogTitleBar(QDialog& dialog);

// The title bar `GiveDialogTitleBar` put on `dialog`, if any.
QWidget* DialogTitleBar(const QWidget& dialog);

}  // namespace orvanta::ui
