#pragma once

// What start-up does beside or after the main window's first frame; each
// measure's gain is in bench/README.md.

#include <QCoreApplication>
#include <future>
#include <thread>

namespace orvanta {

// Fonts take a third of the work before the first frame: fontconfig reading
// its configuration, then Qt listing every installed font. Neither needs the
// main thread, so both run on a second core while the main thread connects to
// the display and builds the window. Qt's list needs the application object,
// so that part waits for AppReady(). FcInit may be called from any thread:
// should Qt ask for fontconfig meanwhile, one of the two configurations is
// kept. Finish() before the application object goes.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead() { Finish(); }
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // The application object exists: Qt's font list may be built now.
    void AppReady() { Tell(true); }
    // Waits for the thread; without AppReady() it stops after fontconfig.
    void Finish();

private:
    void Tell(bool appExists);

    std::promise<bool> appReady_;
    bool told_ = false;
    std::thread thread_;
};

// The large sizes of the main window's icon (128 and 256 px, for task
// switchers) cost more to draw and send than all the small ones together:
// they are given once its first frame is on screen.
void LargeIconAfterFirstFrame(QCoreApplication& app);

}  // namespace orvanta
