#pragma once

class QDialog;
class QWidget;

namespace orvanta::ui {

// A dialog offers Close and nothing else: it cannot be minimised away from
// the window it blocks, and its size is fixed. No platform lets a program say
// so to every desktop: Qt's own Wayland decoration draws Minimise and Maximise
// on every window, some compositors offer Minimise on every window, no Wayland
// protocol takes them away, and on X11 some window managers (openbox) keep
// their buttons whatever a window asks. So on Wayland and X11 a dialog goes
// without the platform's title bar and draws its own: its title, a Close
// button, and dragging it moves the window.
//
// Call it in the dialog's constructor, before the dialog is first shown.
void GiveDialogTitleBar(QDialog& dialog);

// Whether dialogs draw their own title bar on this platform. Tests can say
// yes everywhere.
bool DialogsDrawOwnTitleBar();
void SetDialogsDrawOwnTitleBar(bool yes);

// The title bar `GiveDialogTitleBar` put on `dialog`, if any.
QWidget* DialogTitleBar(const QWidget& dialog);

}  // namespace orvanta::ui
