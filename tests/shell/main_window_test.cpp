/*
 * Drives a shown MAIN_TAB through its public parts and checks what the user meets. It covers the
 * start state, menu and icon, the tab and entry texts against the table below, how entries sit in
 * columns, per-page choices, tab and wheel input, fresh forms, the window registry, the About box,
 * and Exit and Escape. Each fixture test builds its own window, and SetUp shows it before any
 * geometry is read. PressOk and OpenAndClose press "OK" (or run another opener) and collect the
 * windows that opened, so an empty result means nothing opened. The registry test needs no window
 * and calls RegisterWindows itself.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "investment/mortgage_plan.h"
#include "shell/about_dlg.h"
#include "shell/main_tab.h"
#include "shell/register_windows.h"
#include "shell/tab_ctrl.h"
#include "support/modal.h"
#include "ui/calculator_dialog.h"
#include "ui/logo.h"
#include "ui/qt_text.h"
#include "ui/report_window.h"
#include "ui/window_registry.h"

namespace orvanta {
namespace {

using testing::OpenAndClose;

// Expected texts of one page: its tab, its heading (also the entries group's accessible name) and
// its entries in reading order. rightColumnHead stays null for a one-column page.
struct PageTexts {
    const char* tab;
    const char* heading;
    std::vector<const char*> entries;
    const char* rightColumnHead = nullptr;  // the entry atop the right column, if any
};

// What the user reads, written out independently of the catalogue table. A
// calculator added later reads as its catalogue entry says; these stay as
// written, in this order.
const PageTexts kPages[] = {
    {"1. Enterprise financial ratios",
     "1. Enterprise financial ratios",
     {"1. Altman Z bankrupt probability model", "2. ROA (Return on Assets)", "3. Leverage ratio",
      "4. Absolute solvency ratio", "5. Short term solvency ratio",
      "6. Non-current liabilities to Total assets ratio", "7. Working capital ratio",
      "8. Working capital turnover ratio"}},
    {"2. Staff accounting",
     "2. Staff accounting",
     {"1. Employee turnover rate", "2. Ratio of administrative staff"}},
    {"3. Solvency ratios",
     "3. Solvency ratios",
     {"1. Net profit to sales ratio", "2. Profit percentage", "3. Return on equity (ROE)",
      "4. Operating cash flow to sales ratio", "5. Operating cash flow to current assets ratio %",
      "6. Cash flow to net profit ratio", "7. Cash flow to total debt ratio",
      "8. Cash coverage of all liabilities"}},
    {"4. Enterprise economics",
     "4. Enterprise economics",
     {"1. Break-even point (BEP)", "2. Break-even point (BEP) in units", "3. Marginal revenue",
      "4. Economies of scale", "5. Optimal capital structure", "6. Cost of capital",
      "7. Variable cost (min-max method)", "8. Variable cost (least squares method)",
      "9. Fixed cost (least squares method)", "10. Profit wanted",
      "11. Wanted net profit after taxes", "12. Cash turnover cycle length",
      "13. Storing of production length period (days)", "14. Inventory turnover (times)",
      "15. Inventory turnover (days)", "16. Asset turnover (times)",
      "17.  Accounts receivable turnover (in days)", "18. Economic Order Quantity (EOQ)",
      "19.  Economic Order Value"},
     "11. Wanted net profit after taxes"},
    {"5. Discounting \\ Project economics \\ Mortgage calc.",
     "6. Discounting \\ Project economics \\ Mortgage calc.",
     {"1. ROI (Return on Investment)", "2. Economic Value Added (EVA) ratio",
      "3. ROCE (Return on Capital Emplyed)", "4. ARR (Accounting Rate of Return)", "5. Discounting",
      "6. Compounding", "7. Mortgage calculator"},
     "7. Mortgage calculator"},
};

// The window is a member, so each test gets a fresh one and no choice or page carries over between
// tests.
class MainWindowTest : public ::testing::Test {
protected:
    // The window is shown and pending events are run so that layout, visibility and x/y positions
    // are settled before the first check.
    void SetUp() override {
        window.show();
        QApplication::processEvents();
    }
    TAB_Ctrl* Tabs() { return window.TabControl(); }
    // Sends a real mouse click to the centre of the tab's rectangle, so the page changes through
    // the tab bar's own handling of the click.
    void ClickTab(int index) {
        QTabBar* bar = Tabs()->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QRadioButton* Entry(int page, int entry) {
        return Tabs()->CatalogPageTable(page)->Entry(static_cast<std::size_t>(entry));
    }
    // Empty when "OK" opened nothing, for instance when the shown page has no chosen entry.
    std::vector<testing::Opened> PressOk() {
        return OpenAndClose(&window, [&] { window.OkButton()->click(); });
    }

    MAIN_TAB window;
};

TEST_F(MainWindowTest, WindowMenuAndStartState) {
    EXPECT_EQ(window.windowTitle(), "Orvanta");
    EXPECT_EQ(window.font().family(), "Arial");
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // fixed layout
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.OkButton()->isDefault());
    EXPECT_EQ(window.focusWidget(), window.OkButton());
    // "OK" must stand to the left of "Cancel".
    EXPECT_LT(window.OkButton()->x(), window.CancelButton()->x());

    // Menus and their items are flattened into one list, with items indented by two spaces, so one
    // comparison checks names, nesting and order together.
    QStringList menus;
    for (QAction* menu : window.MenuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions()) menus << "  " + item->text();
    }
    EXPECT_EQ(menus, QStringList({"&File", "  E&xit", "&Help", "  &About Orvanta..."}));

    EXPECT_EQ(Tabs()->CurrentPageIndex(), 0);
    EXPECT_EQ(Tabs()->PageCount, 5);
    EXPECT_EQ(Tabs()->TabBar()->focusPolicy(), Qt::NoFocus);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(Tabs()->CatalogPageTable(p)->isVisible(), p == 0);
        for (std::size_t e = 0; e < Tabs()->CatalogPageTable(p)->EntryCount(); ++e) {
            EXPECT_FALSE(Tabs()->CatalogPageTable(p)->IsEntryChecked(e));
        }
    }
    EXPECT_TRUE(PressOk().empty());  // nothing chosen: nothing happens
    EXPECT_TRUE(window.isVisible());

    // The icon is drawn when asked; every size the window manager is offered
    // is a real drawing of that size.
    const QIcon icon = ui::ApplicationIcon();
    // Each of the seven offered sizes must come back at exactly that size. The pixel halfway
    // across and a fifth of the way down must be fully opaque: for 16x16 that is pixel (8, 3).
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 7);
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 5)), 255) << size.width();
    }
}

TEST_F(MainWindowTest, EveryTabHeadingAndEntryReadsAsWritten) {
    QStringList pageClasses;
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        const PageTexts& expected = kPages[p];
        CataloguePage* page = Tabs()->CatalogPageTable(p);
        pageClasses << page->objectName();
        // The fifth tab reads "5." while its heading reads "6."; both are checked exactly as
        // written in kPages.
        EXPECT_EQ(Tabs()->TabBar()->tabText(p), QString::fromUtf8(expected.tab));
        EXPECT_EQ(page->findChild<QLabel*>("heading")->text(), QString::fromUtf8(expected.heading));
        EXPECT_EQ(page->findChild<QWidget*>("entries")->accessibleName(),
                  QString::fromUtf8(expected.heading));
        EXPECT_EQ(page->font().pointSize(), 10);
        const std::vector<CatalogueEntry>& entries = Catalogue()[p].entries;
        ASSERT_EQ(page->EntryCount(), entries.size());
        ClickTab(p);
        const int leftX = Entry(p, 0)->x();
        std::size_t written = 0;  // entries of `expected` found so far
        for (std::size_t e = 0; e < entries.size(); ++e) {
            QRadioButton* radio = page->Entry(e);
            EXPECT_EQ(radio->text(), ui::ToQString(entries[e].text)) << e;
            // The counter advances only when the next expected text turns up. Catalogue entries
            // that kPages does not list may sit between them, but the listed ones must appear in
            // this order.
            if (written < expected.entries.size() &&
                radio->text() == QString::fromUtf8(expected.entries[written])) {
                ++written;
            }
            // An entry counts as left-column exactly when its x equals the first entry's x, so
            // every left entry must line up with it.
            EXPECT_EQ(radio->x() == leftX, entries[e].column == kLeftColumn) << e;
            // Down its column; the right column starts at the top.
            if (e > 0 && entries[e].column == entries[e - 1].column) {
                EXPECT_GT(radio->y(), page->Entry(e - 1)->y()) << e;
            } else if (e > 0) {
                EXPECT_EQ(radio->y(), Entry(p, 0)->y()) << e;
                EXPECT_EQ(radio->text(), QString::fromUtf8(expected.rightColumnHead));
            }
        }
        // The page has two columns when the last entry sits away from the left edge, and only
        // pages with a rightColumnHead may have two.
        const bool twoColumns = page->Entry(entries.size() - 1)->x() != leftX;
        EXPECT_EQ(twoColumns, expected.rightColumnHead != nullptr);
        // gtest evaluates the streamed message only on failure, when written is below the size, so
        // the index there stays in range.
        EXPECT_EQ(written, expected.entries.size())
            << "missing or out of order: " << expected.entries[written];
    }
    EXPECT_EQ(pageClasses,
              QStringList({"CTabThree", "CTabOne", "CTabFour", "CTabFive", "CTabSix"}));
}

// Each page keeps its own chosen entry, and "OK" acts only on the page that is shown.
TEST_F(MainWindowTest, PagesKeepTheirChoiceAndOnlyTheShownPageOpens) {
    Entry(0, 1)->click();  // "2. ROA (Return on Assets)"
    ClickTab(2);
    EXPECT_EQ(Tabs()->CurrentPageIndex(), 2);
    EXPECT_FALSE(Tabs()->CatalogPageTable(0)->isVisible());
    EXPECT_TRUE(Tabs()->CatalogPageTable(2)->isVisible());
    EXPECT_TRUE(PressOk().empty());  // the ROA entry is on another page

    ClickTab(0);
    EXPECT_TRUE(Entry(0, 1)->isChecked());
    const auto opened = PressOk();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].title, "2. ROA (Return on Assets)");
    EXPECT_TRUE(Entry(0, 1)->isChecked());
    EXPECT_EQ(Tabs()->CurrentPageIndex(), 0);

    // Entries of one page exclude one another, so choosing another clears the previous one.
    Entry(0, 2)->click();  // "3. Leverage ratio" clears the ROA entry
    EXPECT_FALSE(Entry(0, 1)->isChecked());
}

TEST_F(MainWindowTest, ClickingTheShownTabOrBesideTheTabsChangesNothing) {
    Entry(0, 3)->setFocus();
    QWidget* focus = window.focusWidget();
    ClickTab(0);
    QTabBar* bar = Tabs()->TabBar();
    // A click two pixels inside the bar's right end, past the last tab, must not change the page
    // or the focus.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->height() / 2));
    EXPECT_EQ(Tabs()->CurrentPageIndex(), 0);
    EXPECT_TRUE(Tabs()->CatalogPageTable(0)->isVisible());
    EXPECT_EQ(window.focusWidget(), focus);
    // The wheel does not turn pages behind the user's back.
    QWheelEvent wheel(QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(bar->currentIndex(), 0);
    // A newly shown page takes the focus on its chosen (or first) entry.
    ClickTab(3);
    EXPECT_EQ(window.focusWidget(), Entry(3, 0));
}

// Both openings of the ROA form must start with empty fields. `before` joins the first input and
// the first result with "|", so "|" means both were empty.
TEST_F(MainWindowTest, EachOpeningIsAFreshEmptyForm) {
    Entry(0, 1)->click();
    QString before;
    auto typeAndClose = [&](QWidget* modal) {
        auto* form = qobject_cast<ui::CalculatorDialog*>(modal);
        ASSERT_NE(form, nullptr);
        before = form->InputField(0, 0)->text() + "|" + form->ResultField(0, 0)->text();
        QTest::keyClicks(form->InputField(0, 0), "150");
        QTest::keyClicks(form->InputField(0, 1), "1000");
        QTest::keyClick(form->InputField(0, 0), Qt::Key_Return);
        // With 150 and 1000 typed in, Enter in the first field must show "15.00" while the form
        // stays modal.
        EXPECT_EQ(form->ResultField(0, 0)->text(), "15.00");
        EXPECT_EQ(QApplication::activeModalWidget(), form);
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
    };
    OpenAndClose(
        &window, [&] { window.OkButton()->click(); }, typeAndClose);
    EXPECT_EQ(before, "|");
    OpenAndClose(
        &window, [&] { window.OkButton()->click(); }, typeAndClose);
    EXPECT_EQ(before, "|");
    EXPECT_TRUE(window.isVisible());
}

// An entry whose class name is not registered opens nothing. A registered one opens exactly one
// window named after that class. At least one entry must open something.
TEST_F(MainWindowTest, EveryEntryThatHasAFormOpensIt) {
    const auto& catalogue = Catalogue();
    int opened = 0;
    for (int p = 0; p < kCataloguePageCount; ++p) {
        ClickTab(p);
        for (std::size_t e = 0; e < catalogue[p].entries.size(); ++e) {
            const std::string_view className = catalogue[p].entries[e].opens;
            Entry(p, static_cast<int>(e))->click();
            const auto windows = PressOk();
            SCOPED_TRACE(std::string(className));
            if (!ui::IsWindowRegistered(className)) {
                EXPECT_TRUE(windows.empty());
                continue;
            }
            ASSERT_EQ(windows.size(), 1u);
            EXPECT_EQ(windows[0].objectName.toStdString(), className);
            ++opened;
        }
    }
    EXPECT_GE(opened, 1);
}

// The windows opened by name are the forms the catalogue reaches (the mortgage
// chooser's three tools too), each under its own name, the payment plan and
// the About box; nothing else.
TEST(WindowRegistry, HoldsTheCatalogueFormsThePlanAndTheAboutBox) {
    // The expected set starts with the payment plan and the About box, then gains every form
    // description's class name. insert() failing flags a class name used twice. The registered
    // names must then match this set exactly, with none extra or missing.
    RegisterWindows();
    std::set<std::string> expected = {std::string(kPaymentPlanReport),
                                      std::string(ui::kAboutWindow)};
    for (const FormDescription* form : AllFormDescriptions()) {
        EXPECT_TRUE(expected.insert(std::string(form->className)).second) << form->className;
    }
    EXPECT_EQ(expected.count("PASKOLOS_GRAF_6_7"), 1u);  // a tool the chooser offers
    const std::vector<std::string> registered = ui::RegisteredWindows();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()), expected);
    // The lookup by name must return the very object the entry points to, not an equal copy.
    for (const CataloguePageInfo& page : Catalogue()) {
        for (const CatalogueEntry& entry : page.entries) {
            EXPECT_EQ(FindFormDescription(entry.opens), &entry.opens.Form()) << entry.opens;
        }
    }
}

TEST_F(MainWindowTest, AboutBoxAndExit) {
    QString version, maker, link, title;
    OpenAndClose(
        &window, [&] { window.ShowAbout(); },
        [&](QWidget* modal) {
            title = modal->windowTitle();
            version = modal->findChild<QLabel*>("version")->text();
            maker = modal->findChild<QLabel*>("maker")->text();
            // Link() exists only on CAboutDlg, so the modal is cast to it first and the test stops
            // if it is something else.
            auto* about = qobject_cast<CAboutDlg*>(modal);
            ASSERT_NE(about, nullptr);
            link = about->Link()->text();
            EXPECT_TRUE(about->Link()->openExternalLinks());
            EXPECT_TRUE(about->Link()->toolTip().isEmpty());
            modal->findChild<QPushButton*>("ok")->click();
        });
    EXPECT_EQ(title, "ABOUT Orvanta");
    EXPECT_EQ(version, "Orvanta v.1.8.2");
    EXPECT_TRUE(maker.contains("2026"));
    EXPECT_EQ(link, "<a href=\"https://orvanta.example/\">https://orvanta.example/</a>");
    EXPECT_EQ(QString("https://orvanta.example/").size(), 24);

    QAction* exit = window.findChild<QAction*>("exit");
    ASSERT_NE(exit, nullptr);
    // Triggering Exit hides the window and leaves the dialog result Rejected.
    exit->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(MainWindowTest, EscapeClosesTheMainWindow) {
    // Escape reaches the dialog as a key event and closes it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace orvanta
