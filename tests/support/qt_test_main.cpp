// Widget tests run inside the real application object, offscreen, each
// watched by the guard against windows and timers it leaves behind.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "shell/orvanta_app.h"
#include "support/window_guard.h"
#include "ui/print_module.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    orvanta::COrvantaApp app(argc, argv);
    orvanta::ui::UsePrintModuleAt(QStringLiteral(ORVANTA_TEST_PRINT_MODULE));
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvanta::testing::WindowGuard);
    return RUN_ALL_TESTS();
}
