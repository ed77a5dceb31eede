#include "shell/orvanta_app.h"

#include "forms/product.h"
#include "shell/main_tab.h"
#include "shell/register_windows.h"
#include "ui/framed_heading.h"
#include "ui/logo.h"
#include "ui/modal_hint.h"
#include "ui/qt_text.h"

namespace orvanta {

COrvantaApp::COrvantaApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ui::ToQString(kProductName));
    setApplicationVersion(ui::ToQString(kVersion));
    setDesktopFileName(ui::ToQString(kDesktopFileName));
    // Every window's icon; the main window adds the large sizes after its first frame.
    setWindowIcon(ui::ApplicationIcon(ui::IconSizes::UpTo64));
    ui::InstallFramedHeadingStyle();  // framed headings closed at fractional scales
    RegisterWindows();
    ui::TellShellAboutModalWindows(*this);  // GNOME Shell: dialogs over their windows
}

int COrvantaApp::Run() {
    MAIN_TAB window;
    window.exec();
    return 0;
}

}  // namespace orvanta
