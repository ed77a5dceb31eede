// Every kind of window reaches a Wayland compositor's screen, as a native
// Wayland window or as an X window of its XWayland: the compositor's
// own screenshot (grim, weston-screenshooter) holds, pixel for pixel, what the
// window drew. A window the compositor never maps still gets its expose and
// paints, so only the compositor can tell. Run by run_under_wayland.sh.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include "forms/product.h"
#include "investment/mortgage_plan.h"
#include "shell/catalogue_page.h"
#include "shell/main_tab.h"
#include "shell/tab_ctrl.h"
#include "support/key_mark.h"
#include "support/modal.h"
#include "ui/calculator_dialog.h"
#include "ui/qt_text.h"
#include "ui/report_window.h"
#include "ui/window_registry.h"

namespace orvanta {
namespace {

using testing::OnNextModal;

bool IsSway() { return qEnvironmentVariable("ORVANTA_COMPOSITOR") == QLatin1String("sway"); }

// Runs a program to its end while this process goes on serving the
// compositor (and the clipboard requests the program may make of it). With
// `mayFail`, a non-zero exit is the caller's to judge.
QByteArray RunToEnd(const QString& program, const QStringList& args, bool mayFail = false) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return {};
    }
    (void)QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    if (!mayFail) {
        EXPECT_EQ(process.exitCode(), 0)
            << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    return process.readAllStandardOutput();
}

QImage GrabScreen() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("screen.png"));
    RunToEnd(qEnvironmentVariable("ORVANTA_GRAB_SCREEN"), {file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Where `own` lies in `screen` with at most `allowed` of its pixels changed
// (a blinking text cursor), if anywhere. Sampled points sort out most places
// before a whole comparison.
std::optional<QPoint> Find(const QImage& screen, const QImage& own, double allowed = 0.01) {
    const int w = own.width();
    const int h = own.height();
    std::vector<QPoint> samples;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) samples.emplace_back(x * (w - 1) / 23, y * (h - 1) / 23);
    const auto pixel = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xffffff;
    };
    for (int top = 0; top + h <= screen.height(); ++top) {
        for (int left = 0; left + w <= screen.width(); ++left) {
            int misses = 0;
            for (const QPoint& s : samples) {
                if (pixel(screen, left + s.x(), top + s.y()) != pixel(own, s.x(), s.y()) &&
                    ++misses > 6)
                    break;
            }
            if (misses > 6) continue;
            qint64 differing = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differing += pixel(screen, left + x, top + y) != pixel(own, x, y);
            if (differing <= allowed * w * h) return QPoint(left, top);
        }
    }
    return std::nullopt;
}

// The window, as it has drawn itself, is on the compositor's screen. Asks
// again for a few seconds: the compositor shows a frame some time after the
// window has sent it, later still on a loaded machine.
void ExpectOnScreen(QWidget* window, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QImage screen;
    QImage own;
    std::optional<QPoint> at;
    for (int attempt = 0; attempt < 40 && !at; ++attempt) {
        QTest::qWait(attempt == 0 ? 150 : 250);
        screen = GrabScreen();
        own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(screen.isNull()) << "no screenshot";
        // Sharp: one window pixel to one screen pixel at every output scale.
        ASSERT_EQ(own.devicePixelRatio(), window->devicePixelRatioF());
        at = Find(screen, own);
    }
    const QString dir = qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        screen.save(dir + QLatin1Char('/') + QLatin1String(what) + QStringLiteral(".png"));
    }
    EXPECT_TRUE(at) << what << " (" << own.width() << " x " << own.height()
                    << " px) is not on the compositor's screen";
}

TEST(WaylandScreen, MainWindowFormAndErrorMessageAppearAndTheFormComputes) {
    // Native, or an X client of the compositor's XWayland.
    ASSERT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    MAIN_TAB window;
    window.show();
    ExpectOnScreen(&window, "main-window");

    window.TabControl()->CatalogPageTable(0)->Entry(1)->click();
    bool opened = false;
    OnNextModal([&](QWidget* modal) {
        opened = true;
        auto* form = qobject_cast<ui::CalculatorDialog*>(modal);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->objectName(), QStringLiteral("ROA_3_2"));
        // Set, not typed: Qt 6.4's Wayland input context fails on a
        // synthetic key where the seat has no keyboard (weston's headless
        // one). Real keys are typed by the key road (key_road.sh).
        form->InputField(0, 0)->setText(QStringLiteral("150"));
        form->InputField(0, 1)->setText(QStringLiteral("1000"));
        form->OkButton()->click();
        EXPECT_EQ(form->ResultField(0, 0)->text(), QStringLiteral("15.00"));
        ExpectOnScreen(form, "form-ROA_3_2");

        form->InputField(0, 0)->setText(QStringLiteral("15O"));
        bool shown = false;
        OnNextModal(
            [&](QWidget* box) {
                shown = true;
                EXPECT_EQ(box->windowTitle(), QStringLiteral("ERROR !!!"));
                ExpectOnScreen(box, "error-message");
                box->close();
            },
            form);
        form->OkButton()->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(form->ResultField(0, 0)->text(), QStringLiteral("NaN"));
        form->close();
    });
    window.OkButton()->click();
    EXPECT_TRUE(opened);
}

TEST(WaylandScreen, ChooserReportAndAboutAppearAndCopyReachesTheClipboard) {
    std::unique_ptr<QDialog> chooser = ui::CreateWindow("PASKOLOS_MAIN_6_7", nullptr);
    ASSERT_TRUE(chooser);
    chooser->show();
    ExpectOnScreen(chooser.get(), "mortgage-chooser");
    chooser->close();

    const std::string text = BuildPaymentPlanText({100000, 1, 120});
    ui::ReportWindow report(kPaymentPlanReport, text);
    report.show();
    ExpectOnScreen(&report, "report-120-periods");

    bool about = false;
    OnNextModal(
        [&](QWidget* box) {
            about = true;
            EXPECT_EQ(box->objectName(), QStringLiteral("CAboutDlg"));
            ExpectOnScreen(box, "about-box");
            box->close();
        },
        &report);
    report.AboutAction()->trigger();
    EXPECT_TRUE(about);

    // The compositor takes a selection only with the serial of a real input
    // event: a key stroke (Shift, which does nothing here) gives the report
    // one, as the user's own keys or clicks do. Only sway takes virtual
    // keyboards; weston's headless seat has none. (The X clipboard is
    // XWayland's to hand over, only while an X window has the focus.)
    if (IsSway() && QGuiApplication::platformName() == QLatin1String("wayland")) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
        testing::KeyMark shift;
        shift.Expect();
        RunToEnd(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
        // The key reaches the program some time after wtype has ended.
        ASSERT_TRUE(shift.WaitArrived()) << "the report never had the keyboard";
        report.CopyAction()->trigger();
        // The selection reaches the compositor some time after Copy: ask
        // until it is there (wl-paste fails while there is none).
        QByteArray pasted;
        for (int attempt = 0; attempt < 50 && pasted.toStdString() != text; ++attempt) {
            QTest::qWait(attempt == 0 ? 0 : 100);
            pasted = RunToEnd(QStringLiteral("wl-paste"),
                              {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                               QStringLiteral("text/plain;charset=utf-8")},
                              true);
        }
        EXPECT_TRUE(pasted.toStdString() == text)
            << "pasted " << pasted.size() << " bytes, the report holds " << text.size();
        EXPECT_EQ(pasted.count("\r\n"), pasted.count('\n'));  // every line ends in CR LF
    }
}

// Docks and task switchers find the launcher, and with it the icon, by the
// window's app id.
TEST(WaylandScreen, WindowsCarryTheLaunchersName) {
    if (!IsSway() || QGuiApplication::platformName() != QLatin1String("wayland")) {
        GTEST_SKIP() << "asks sway's window tree for a native window";
    }
    MAIN_TAB window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList ids;
    for (int attempt = 0; attempt < 100 && ids.isEmpty(); ++attempt) {
        QTest::qWait(100);
        const QJsonDocument tree = QJsonDocument::fromJson(
            RunToEnd(QStringLiteral("swaymsg"),
                     {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}));
        std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
            if (node.value(QStringLiteral("name")).toString() == window.windowTitle()) {
                ids << node.value(QStringLiteral("app_id")).toString();
            }
            for (const char* key : {"nodes", "floating_nodes"})
                for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
                    walk(child.toObject());
        };
        walk(tree.object());
    }
    EXPECT_EQ(ids, QStringList{ui::ToQString(kDesktopFileName)});
}

}  // namespace
}  // namespace orvanta
