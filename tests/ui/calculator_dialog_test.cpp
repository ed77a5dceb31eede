/*
 * Tests of the calculator dialog that a form description builds, covering its layout, accessible
 * names, tab order, result styling, computing, messages, focus, closing, sections, chooser and
 * title bar. Each test builds a dialog on the stack from a description: `ROA_3_2`, a catalogue
 * entry looked up by class name, or one of the local descriptions below. It then fills
 * `InputField(section, field)`, presses `OkButton(section)` or Enter, and reads back
 * `ResultField(section, result)`, the focus widget and the messages. `RecordedMessages` collects
 * the message texts while it lives, and `OnNextModal` answers a real message box. Because each
 * dialog is a local, it is destroyed when its test ends.
 */
#include "ui/calculator_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "catalogue/catalogue.h"
#include "ratios/financial_ratios.h"
#include "support/modal.h"
#include "ui/dialog_title.h"
#include "ui/window_registry.h"

namespace orvanta {
namespace {

using testing::OnNextModal;
using testing::RecordedMessages;

// Returns the name a screen reader reads for the widget, or an empty string when Qt gives no
// accessible interface, so a missing interface fails the name check instead of crashing.
QString AccessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The widget Tab moves to from `w`.
QWidget* NextTabStop(QWidget* w) {
    // Walks the focus chain once around from `w`, skipping widgets that take no Tab focus or are
    // hidden or disabled; the loop ends when the chain comes back to `w`.
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            return next;
    }
    // No other stop in the chain: `w` itself comes back, so a comparison against another widget
    // fails rather than looping.
    return w;
}

TEST(CalculatorDialog, ReturnOnAssetsLayoutNamesAndOrder) {
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    EXPECT_EQ(form.windowTitle(), "2. ROA (Return on Assets)");
    EXPECT_EQ(form.objectName(), "ROA_3_2");
    auto* heading = form.findChild<QLabel*>("heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "2. ROA (Return on Assets)");
    // The ROA heading is framed, unlike the plain heading style that `kLayouts` checks for
    // `NoFrame`.
    EXPECT_NE(heading->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form.font().family(), "Arial");
    EXPECT_EQ(form.font().pointSize(), 10);

    // Inputs and results are indexed by section first, then by position within the section.
    ASSERT_EQ(form.SectionCount(), 1u);
    QWidget* section = form.SectionWidget(0);
    QLineEdit* netProfit = form.InputField(0, 0);
    QLineEdit* totalAssets = form.InputField(0, 1);
    QLineEdit* result = form.ResultField(0, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{netProfit, totalAssets, result, form.OkButton(0)}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(section->isAncestorOf(w)) << w->objectName().toStdString();
    }
    // "Cancel" belongs to the form as a whole, not to a section, unlike each section's "OK".
    EXPECT_FALSE(section->isAncestorOf(form.CancelButton()));
    EXPECT_EQ(AccessibleName(netProfit), "Net profit");
    EXPECT_EQ(AccessibleName(totalAssets), "Total assets");
    EXPECT_EQ(AccessibleName(result), "ROA (Return on Assets) %");
    EXPECT_EQ(AccessibleName(form.OkButton(0)), "OK");
    EXPECT_EQ(AccessibleName(form.CancelButton()), "Cancel");
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_FALSE(netProfit->isReadOnly());
    EXPECT_TRUE(netProfit->text().isEmpty());
    EXPECT_TRUE(result->text().isEmpty());
    // A bare group box around the result.
    auto* group = form.findChild<QGroupBox*>("results0");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->title().isEmpty());

    // Reading order: labels left of fields, "OK" left of "Cancel" on one line.
    EXPECT_LT(netProfit->mapTo(&form, QPoint()).y(), totalAssets->mapTo(&form, QPoint()).y());
    EXPECT_LT(totalAssets->mapTo(&form, QPoint()).y(), result->mapTo(&form, QPoint()).y());
    const QRect ok(form.OkButton(0)->mapTo(&form, QPoint()), form.OkButton(0)->size());
    const QRect cancel(form.CancelButton()->mapTo(&form, QPoint()), form.CancelButton()->size());
    EXPECT_LT(ok.right(), cancel.left());
    // Equal vertical centres put the two buttons on one line.
    EXPECT_EQ(ok.center().y(), cancel.center().y());

    // Tab order follows reading order and starts on the first "OK".
    EXPECT_EQ(form.focusWidget(), form.OkButton(0));
    QWidget* chain[] = {netProfit, totalAssets, result, form.OkButton(0), form.CancelButton()};
    // Checks each consecutive pair; `i + 1 < size` stops before the last entry, so where Tab goes
    // from "Cancel" is not checked.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        EXPECT_EQ(NextTabStop(chain[i]), chain[i + 1]) << i;
    }
}

// A result reads as a result in a light and a dark palette alike: the window's
// colour behind it, its number against the right edge; still selectable and
// copyable, still a tab stop. Inputs keep the base colour and the left edge.
TEST(CalculatorDialog, ResultsLookReadOnlyInLightAndDarkPalettes) {
    // The application palette is global and would carry into later tests, so it is saved here and
    // restored after the loop; the loop uses only EXPECTs, so the restore is always reached.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {original, dark}) {
        QApplication::setPalette(palette);
        ui::CalculatorDialog form(ROA_3_2);
        form.show();
        QLineEdit* result = form.ResultField(0, 0);
        QLineEdit* input = form.InputField(0, 0);
        // In both palettes the result field's base takes the palette's window colour, while the
        // input's base is left as the palette's base.
        EXPECT_EQ(result->palette().color(QPalette::Base), palette.color(QPalette::Window));
        EXPECT_EQ(input->palette().color(QPalette::Base), palette.color(QPalette::Base));
        EXPECT_TRUE(result->alignment() & Qt::AlignRight);
        EXPECT_FALSE(input->alignment() & Qt::AlignRight);
        EXPECT_TRUE(result->focusPolicy() & Qt::TabFocus);

        input->setText(QStringLiteral("150"));
        form.InputField(0, 1)->setText(QStringLiteral("1000"));
        // 150 over 1000 as a percentage with two decimals gives the "15.00" copied below.
        form.OkButton(0)->click();
        result->setFocus();
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "15.00");
        // Nothing selected: Ctrl+C copies the whole figure all the same.
        result->deselect();
        // Putting other text on the clipboard first proves that the second Ctrl+C wrote the
        // figure, not that the earlier copy remained.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "15.00");
    }
    QApplication::setPalette(original);
}

// Return in a field computes but neither accepts nor closes; `result()` stays `Rejected`.
TEST(CalculatorDialog, EnterInAFieldComputesAndNeverCloses) {
    RecordedMessages messages;
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    QTest::keyClicks(form.InputField(0, 0), "150");
    QTest::keyClicks(form.InputField(0, 1), "1000");
    QTest::keyClick(form.InputField(0, 1), Qt::Key_Return);
    EXPECT_EQ(form.ResultField(0, 0)->text(), "15.00");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // A zero total assets gives "NaN" with no message: a division by zero is not treated as a bad
    // field.
    form.InputField(0, 1)->setText("0");
    QTest::mouseClick(form.OkButton(0), Qt::LeftButton);
    EXPECT_EQ(form.ResultField(0, 0)->text(), "NaN");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(form.isVisible());
}

// No `RecordedMessages` here, so the dialog's real message boxes open and are answered through
// `OnNextModal`.
TEST(CalculatorDialog, BadFieldsShowRealMessageBoxesInOrder) {
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    form.InputField(0, 1)->setText("abc");
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        int buttons;
        QWidget* parent;
        QFont buttonFont;
        bool buttonIcon;
        QString buttonText;
    };
    std::vector<Seen> seen;
    // Held in a `std::function` so that the lambda can name itself and re-arm for the next box.
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // An ASSERT in a void lambda returns from the lambda only, not from the test.
        ASSERT_NE(box, nullptr);
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(box->buttons().size()), box->parentWidget(),
                        box->buttons().front()->font(), !box->buttons().front()->icon().isNull(),
                        box->buttons().front()->text()});
        // The handler is re-armed before the click that closes this box, so it is already waiting
        // when the dialog opens the next box; it stops after the two boxes this case expects.
        if (seen.size() < 2) OnNextModal(answer, box);
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    };
    OnNextModal(answer, &form);
    QTest::mouseClick(form.OkButton(0), Qt::LeftButton);
    // Net profit is empty and total assets is "abc": one box per bad field, in field order.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Net profit must be real number !!!");
    EXPECT_EQ(seen[1].text, "Total assets must be real number !!!");
    for (const Seen& s : seen) {
        EXPECT_EQ(s.title, "ERROR !!!");
        EXPECT_EQ(s.icon, QMessageBox::NoIcon);
        EXPECT_EQ(s.buttons, 1);
        EXPECT_EQ(s.parent, &form);
        // Its "OK" looks like the form's.
        EXPECT_EQ(s.buttonFont, form.OkButton(0)->font());
        EXPECT_FALSE(s.buttonIcon);
        EXPECT_EQ(s.buttonText, form.OkButton(0)->text());
    }
    // Any message for the pressed section leaves its result as "NaN".
    EXPECT_EQ(form.ResultField(0, 0)->text(), "NaN");
}

// The first field of the pressed section that gave a message takes the focus
// with its text selected; a press without messages leaves the focus alone.
TEST(CalculatorDialog, TheFirstBadFieldOfThePressTakesTheFocus) {
    // `badField` is the index within the pressed section of the field expected to take the focus.
    struct Case {
        const char* form;
        std::size_t section;
        std::vector<const char*> inputs;
        int badField;  // -1: no message, the focus stays on "OK"
    };
    const Case cases[] = {
        {"ROA_3_2", 0, {"abc", "1000"}, 0},
        {"ROA_3_2", 0, {"150", "1,5"}, 1},
        {"ROA_3_2", 0, {"", "x"}, 0},
        {"ROA_3_2", 0, {"150", "0"}, -1},
        {"NORIMAS_GAUTI_PELNAS_5_9", 1, {"1000", "50", "-3", "x"}, 2},
        {"NORIMAS_GAUTI_PELNAS_5_9", 2, {"1200", "1000"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.inputs.front());
        RecordedMessages messages;
        const FormDescription* description = FindFormDescription(c.form);
        ASSERT_NE(description, nullptr);
        ui::CalculatorDialog form(*description);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Another section's bad text gives no message and keeps its focus.
        if (form.SectionCount() > 1) form.InputField(0, 0)->setText("bad");
        for (std::size_t f = 0; f < c.inputs.size(); ++f)
            form.InputField(c.section, f)->setText(c.inputs[f]);
        // `click()` does not move the focus itself, so the focus is put on "OK" first; the
        // no-message cases expect it to stay there.
        form.OkButton(c.section)->setFocus();
        form.OkButton(c.section)->click();
        if (c.badField < 0) {
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_EQ(form.focusWidget(), form.OkButton(c.section));
            continue;
        }
        QLineEdit* bad = form.InputField(c.section, static_cast<std::size_t>(c.badField));
        EXPECT_EQ(form.focusWidget(), bad);
        // The whole text is selected, so the next keystroke replaces the bad entry.
        EXPECT_EQ(bad->selectedText(), bad->text());
        // The dialog is marked as having had a keyboard focus change, as after Tab, so the moved
        // focus is drawn as keyboard focus.
        EXPECT_TRUE(form.testAttribute(Qt::WA_KeyboardFocusChange));
    }
}

TEST(CalculatorDialog, EscapeAndCancelClose) {
    ui::CalculatorDialog byEscape(ROA_3_2);
    byEscape.show();
    // Escape is sent to an input field, not to a button, and still closes the dialog.
    QTest::keyClick(byEscape.InputField(0, 0), Qt::Key_Escape);
    EXPECT_FALSE(byEscape.isVisible());
    ui::CalculatorDialog byCancel(ROA_3_2);
    byCancel.show();
    QTest::mouseClick(byCancel.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(byCancel.isVisible());
}

TEST(CalculatorDialog, LongAndForeignPastesGetAMessageNotACrash) {
    RecordedMessages messages;
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    // Very long digits, Arabic-Indic digits, an emoji before a digit, Hebrew letters, and very
    // long letters.
    const QString pastes[] = {QString(100000, QLatin1Char('9')), QString::fromUtf8("١٢٣"),
                              QString::fromUtf8("😀5"), QString::fromUtf8("שלום"),
                              QString(100000, QLatin1Char('x'))};
    for (const QString& paste : pastes) {
        messages.messages.clear();
        form.InputField(0, 0)->setText(paste);
        form.InputField(0, 1)->setText("7");
        QTest::mouseClick(form.OkButton(0), Qt::LeftButton);
        EXPECT_EQ(form.InputField(0, 0)->text(), paste);  // nothing cut off
        // Only the first paste starts with '9', and it is the only one expected to pass without a
        // message.
        const bool digits = paste.front() == QLatin1Char('9');
        EXPECT_EQ(messages.messages.size(), digits ? 0u : 1u);
        EXPECT_EQ(form.ResultField(0, 0)->text(), "NaN");  // 10^100000 has no figure
    }
}

// A form with every layout hint, to check what later calculators rely on.
const FormDescription kLayouts{
    .className = "LAYOUTS",
    .title = "Layouts",
    .heading = "All the layouts",
    .headingStyle = HeadingStyle::Plain,
    .labelAlignment = LabelAlignment::Right,
    .sections =
        {
            {.inputs = {{"a", ValidationKind::SignedDecimal, "a"},
                        {"b", ValidationKind::SignedDecimal, "b"},
                        {"c", ValidationKind::SignedDecimal, "c"},
                        {"d", ValidationKind::SignedDecimal, "d"}},
             .resultCaption = "Grid",
             .resultLabels = {"sum"},
             .compute =
                 formula::Calculation{.results = {formula::Input("a") + formula::Input("b") +
                                                  formula::Input("c") + formula::Input("d")}},
             .inputLayout = InputLayout::TwoColumnGrid,
             .inputGroupCaption = "Months"},
            {.inputs = {{"e", ValidationKind::SignedDecimal, "e"}},
             .resultLabels = {"e"},
             .compute = formula::Calculation{.results = {formula::Input("e")}}},
            {.inputs = {{"f", ValidationKind::SignedDecimal, "f"}},
             .resultCaption = "Inside",
             .resultLabels = {"f"},
             .compute = formula::Calculation{.results = {formula::Input("f")}},
             .column = 1,
             .groupStyle = ResultGroupStyle::InputsInside},
        },
};

// The widget's rectangle in `top`'s coordinates, for comparing widgets across nested layouts.
QRect Frame(QWidget* w, QWidget* top) { return QRect(w->mapTo(top, QPoint()), w->size()); }

// Uses `kLayouts` to check the two-column input grid, the input group caption, placement by
// column, inputs inside the result group, the plain heading, and that each "OK" computes only its
// own section.
TEST(CalculatorDialog, SectionsColumnsGridsAndHeadings) {
    RecordedMessages messages;
    ui::CalculatorDialog form(kLayouts);
    form.show();
    auto* heading = form.findChild<QLabel*>("heading");
    EXPECT_EQ(heading->text(), "All the layouts");
    EXPECT_EQ(heading->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form.windowTitle(), "Layouts");

    // Two columns of two rows in the month grid: a, b left; c, d right.
    const QRect a = Frame(form.InputField(0, 0), &form), b = Frame(form.InputField(0, 1), &form),
                c = Frame(form.InputField(0, 2), &form);
    // The grid fills by column: fields 0 and 1 go in the left column, fields 2 and 3 in the right,
    // so a is level with c and above b.
    EXPECT_LT(a.top(), b.top());
    EXPECT_EQ(a.top(), c.top());
    EXPECT_LT(a.right(), c.left());
    // An input group caption puts the section's inputs in a group box named "inputs" followed by
    // its section index.
    auto* months = form.findChild<QGroupBox*>("inputs0");
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->title(), "Months");
    EXPECT_TRUE(months->isAncestorOf(form.InputField(0, 3)));

    // Section 1 under section 0, section 2 in the right column; each "OK"
    // under its own group; "Cancel" at the bottom right.
    const QRect s0 = Frame(form.SectionWidget(0), &form), s1 = Frame(form.SectionWidget(1), &form),
                s2 = Frame(form.SectionWidget(2), &form);
    // A section with no column given goes under the one before it; `.column = 1` starts the right
    // column, level with section 0.
    EXPECT_LT(s0.bottom(), s1.top());
    EXPECT_LT(s0.right(), s2.left());
    EXPECT_EQ(s0.top(), s2.top());
    // With `InputsInside`, the section's inputs sit in its result group, and its "OK" goes below
    // that group.
    auto* inside = form.findChild<QGroupBox*>("results2");
    EXPECT_TRUE(inside->isAncestorOf(form.InputField(2, 0)));
    EXPECT_LT(Frame(inside, &form).bottom(), Frame(form.OkButton(2), &form).top());
    const QRect cancel = Frame(form.CancelButton(), &form);
    // "Cancel" is in the right column and no higher than section 1's "OK", overlapping no
    // section's "OK".
    EXPECT_GE(cancel.left(), s2.left());
    EXPECT_GE(cancel.top(), Frame(form.OkButton(1), &form).top());
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_FALSE(Frame(form.OkButton(s), &form).intersects(cancel)) << s;
    }

    // Each "OK" computes its own section only; Enter in any field presses the
    // form's default button, the first section's "OK".
    form.InputField(1, 0)->setText("5");
    form.InputField(2, 0)->setText("6");
    QTest::mouseClick(form.OkButton(2), Qt::LeftButton);
    EXPECT_EQ(form.ResultField(2, 0)->text(), "6.00");
    EXPECT_TRUE(form.ResultField(1, 0)->text().isEmpty());
    EXPECT_TRUE(form.ResultField(0, 0)->text().isEmpty());
    EXPECT_TRUE(messages.messages.empty());
    // Return in section 1's field presses the default button, section 0's "OK"; its four empty
    // fields give four messages, and sections 1 and 2 keep what they had.
    QTest::keyClick(form.InputField(1, 0), Qt::Key_Return);
    EXPECT_EQ(messages.messages.size(), 4u);  // section 0's four empty fields
    EXPECT_EQ(form.ResultField(0, 0)->text(), "NaN");
    EXPECT_TRUE(form.ResultField(1, 0)->text().isEmpty());
    EXPECT_EQ(form.ResultField(2, 0)->text(), "6.00");
}

// Only a class name, with no window registered for it, so choosing it opens nothing.
const FormDescription kUnregistered{.className = "NO_SUCH_WINDOW"};
const FormDescription kChooser{
    .className = "CHOOSER",
    .title = "Chooser",
    .choices = {{"first", ROA_3_2}, {"second", kUnregistered}},
};

TEST(CalculatorDialog, ChooserOpensTheChosenWindowAndKeepsItsChoice) {
    // Registers a factory for the chooser's first choice; it builds the ROA dialog owned by the
    // window passed in.
    ui::RegisterWindow("ROA_3_2", [](QWidget* owner) {
        return std::make_unique<ui::CalculatorDialog>(ROA_3_2, owner);
    });
    ui::CalculatorDialog chooser(kChooser);
    chooser.show();
    EXPECT_FALSE(chooser.ChoiceButton(0)->isChecked());
    EXPECT_FALSE(chooser.ChoiceButton(1)->isChecked());
    // `OpenAndClose` gives the list of windows opened while the press runs; with no choice
    // checked, "OK" opens none.
    EXPECT_TRUE(testing::OpenAndClose(&chooser, [&] { chooser.OkButton()->click(); }).empty());

    chooser.ChoiceButton(0)->click();
    const auto opened = testing::OpenAndClose(&chooser, [&] { chooser.OkButton()->click(); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].objectName, "ROA_3_2");
    // The chooser stays open after opening the chosen window and keeps its choice checked.
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(chooser.ChoiceButton(0)->isChecked());

    // Checking the second choice unchecks the first, and its unregistered class opens no window.
    chooser.ChoiceButton(1)->click();
    EXPECT_FALSE(chooser.ChoiceButton(0)->isChecked());
    EXPECT_TRUE(testing::OpenAndClose(&chooser, [&] { chooser.OkButton()->click(); }).empty());
}

// Dialogs offer Close and nothing else. Where the platform's title bar would
// offer more (Wayland), a form, the chooser and a message box draw their own:
// the title across the top, Close at the right, outside the tab chain, and
// nothing of the dialog under it.
TEST(CalculatorDialog, DialogsOfferCloseOnly) {
    {
        // Scoped so this form is gone before the dialogs switch to drawing their own title bar.
        ui::CalculatorDialog form(ROA_3_2);
        EXPECT_FALSE(form.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(ui::DialogTitleBar(form), nullptr);  // the platform's own, offscreen
    }
    // A global switch that affects every dialog built afterwards; it is turned back off at the end
    // of the test.
    ui::SetDialogsDrawOwnTitleBar(true);
    // Checks one dialog's own title bar and returns its Close button, or records a failure and
    // returns null so the caller can close the dialog another way.
    const auto checkBar = [](QWidget& dialog, QWidget* firstStop) -> QAbstractButton* {
        SCOPED_TRACE(dialog.windowTitle().toStdString());
        QWidget* bar = ui::DialogTitleBar(dialog);
        auto* close = bar ? bar->findChild<QAbstractButton*>(QStringLiteral("close")) : nullptr;
        if (close == nullptr) {
            ADD_FAILURE() << "no title bar with Close";
            return nullptr;
        }
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(dialog.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // The bar is inset one pixel on each side and spans the width less two pixels, at the top
        // of the dialog.
        EXPECT_EQ(bar->geometry(), QRect(1, 1, dialog.width() - 2, bar->height()));
        EXPECT_EQ(AccessibleName(bar), dialog.windowTitle());
        // Only visible direct children are checked; each must lie wholly below the bar.
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != bar && child->isVisible()) {
                EXPECT_GT(child->y(), bar->geometry().bottom());
            }
        }
        EXPECT_EQ(AccessibleName(close), "Close");
        EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
        // `firstStop` is the last tab stop before the chain wraps; Tab from it must not land on
        // Close. Message boxes pass null.
        if (firstStop) {
            EXPECT_NE(NextTabStop(firstStop), close);
        }
        return close;
    };
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    QAbstractButton* close = checkBar(form, form.CancelButton());
    ASSERT_NE(close, nullptr);
    // Renaming the dialog updates the accessible name of the bar that draws its title.
    form.setWindowTitle("Renamed");
    EXPECT_EQ(AccessibleName(ui::DialogTitleBar(form)), "Renamed");
    ui::CalculatorDialog chooser(kChooser);
    chooser.show();
    checkBar(chooser, chooser.OkButton());

    form.InputField(0, 0)->setText("abc");
    form.InputField(0, 1)->setText("1000");
    // Checks the message box's own bar and closes the box with its Close button; with no bar, the
    // box is closed directly so the press does not stay blocked on a modal.
    OnNextModal(
        [&](QWidget* box) {
            if (QAbstractButton* boxClose = checkBar(*box, nullptr)) {
                QTest::mouseClick(boxClose, Qt::LeftButton);
            } else {
                box->close();
            }
        },
        &form);
    QTest::mouseClick(form.OkButton(0), Qt::LeftButton);
    // Closing the box left no modal window open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Close on the form's own bar hides the form, just as the platform's close would.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    ui::SetDialogsDrawOwnTitleBar(false);
}

}  // namespace
}  // namespace orvanta
