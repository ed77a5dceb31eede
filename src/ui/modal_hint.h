#pragma once

class QGuiApplication;

namespace orvanta::ui {

// GNOME Shell centres a Wayland window over its parent only when the client
// says, through GNOME's own gtk_shell1 extension, that the window is modal (as
// GTK does); the parent alone (xdg_toplevel.set_parent) is not enough, and Qt
// says nothing more. This tells the shell about every modal window that has a
// transient parent, as it is first exposed, before its first frame is drawn.
// Elsewhere (X11, compositors without gtk_shell1) it does nothing.
void TellShellAboutModalWindows(QGuiApplication& app);

}  // namespace orvanta::ui
