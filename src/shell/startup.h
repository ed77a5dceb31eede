#pragma once

// What start-up does beside or after the main window's first frame; each
// measure's gain is in bench/README.md.

#include <QCoreApplication>
#include <thread>

namespace orvanta {

// Fontconfig reading its configuration is a third of the work before the
// first frame and needs neither Qt nor the main thread, so it runs on a
// second core. FcInit may be called from any thread; should Qt ask for
// fontconfig meanwhile, one of the two configurations is kept. The thread
// touches nothing of Qt, so it may end before or after the application.
std::jthread ReadFontconfigAhead();

// The large sizes of the main window's icon (128 and 256 px, for task
// switchers) cost more to draw and send than all the small ones together:
// they are given once its first frame is on screen.
void LargeIconAfterFirstFrame(QCoreApplication& app);

}  // namespace orvanta
