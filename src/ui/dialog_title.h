#pragma once

class QDialog;
class QWidget;

namespace orvanta::ui {

// A dialog offers Close and nothing else: it cannot be minimised away from
// the window it blocks, and its size is fixed. On X11 the window manager
// draws the title bar and is told so (Qt's Motif hints for a dialog; openbox
// alone keeps its buttons whatever a window asks). A frameless dialog is no
// answer there: Qt 6.4 then loses track of where the window is under some
// window managers, and places its popups wrong. On
// Wayland the title bars come from Qt's own decoration, which draws Minimise
// and Maximise on every window, or from a compositor that offers Minimise on
// every window, and no Wayland protocol lets a client take them away. There a
// dialog goes without the platform's title bar and draws its own: its title,
// a Close button, and dragging it moves the window.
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
