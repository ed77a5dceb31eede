// What a screen reader reads from the fields, the press of "OK" and the help
// popup, through the same accessible interfaces that AT-SPI serves.
#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWhatsThis>
#include <vector>

#include "ratios/altman_z.h"
#include "ratios/financial_ratios.h"
#include "support/modal.h"
#include "ui/calculator_dialog.h"
#include "ui/figure_field.h"
#include "ui/window_registry.h"

namespace orvanta {
namespace {

using testing::RecordedMessages;

// A figure field answers a screen reader exactly as Qt's own line edit does,
// except for its attribute runs, which cover the whole text where Qt's are
// empty (the reason Orca read "1000" as "100").
TEST(FieldAccessibility, FiguresReadLikeQtLineEditsButWhole) {
    struct Case {
        QString text;
        bool readOnly;
        int selectionStart;  // -1: no selection
        int selectionLength;
        int cursor;
    };
    const Case cases[] = {
        {"1000", false, -1, 0, 4},
        {"1000", false, 0, 4, 4},
        {"15.00", true, -1, 0, 0},
        {"15.00", true, 1, 3, 4},
        {"", false, -1, 0, 0},
        {"-0.75 abc", false, 2, 5, 3},
        {QString::fromUtf8("Trumpalaikis turtas ąčęėįšųūž 12"), false, -1, 0, 10},
        {QString(5000, QLatin1Char('9')), false, 100, 4000, 4100},
    };
    QWidget window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        ui::FigureField ours(&window);
        QLineEdit stock(&window);
        for (QLineEdit* field : {static_cast<QLineEdit*>(&ours), &stock}) {
            field->setMaxLength(1 << 20);
            field->setText(c.text);
            field->setReadOnly(c.readOnly);
            field->setAccessibleName(QStringLiteral("Total assets"));
            field->setAccessibleDescription(QStringLiteral("A number"));
            if (c.selectionStart >= 0)
                field->setSelection(c.selectionStart, c.selectionLength);
            else
                field->setCursorPosition(c.cursor);
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&ours);
        QAccessibleInterface* q = QAccessible::queryAccessibleInterface(&stock);
        ASSERT_NE(a->textInterface(), nullptr);
        ASSERT_NE(a->editableTextInterface(), nullptr);
        EXPECT_EQ(a->role(), q->role());
        for (auto which : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            EXPECT_EQ(a->text(which), q->text(which)) << which;
        EXPECT_EQ(a->state().readOnly, q->state().readOnly);
        EXPECT_EQ(a->state().editable, q->state().editable);
        EXPECT_EQ(a->state().selectableText, q->state().selectableText);
        EXPECT_EQ(a->state().focusable, q->state().focusable);
        QAccessibleTextInterface* at = a->textInterface();
        QAccessibleTextInterface* qt = q->textInterface();
        const int length = static_cast<int>(c.text.size());
        EXPECT_EQ(at->characterCount(), qt->characterCount());
        EXPECT_EQ(at->text(0, length), qt->text(0, length));
        EXPECT_EQ(at->cursorPosition(), qt->cursorPosition());
        ASSERT_EQ(at->selectionCount(), qt->selectionCount());
        int as = 0, ae = 0, qs = 0, qe = 0;
        at->selection(0, &as, &ae);
        qt->selection(0, &qs, &qe);
        EXPECT_EQ(std::pair(as, ae), std::pair(qs, qe));
        const std::vector<int> offsets = {-2, 0, length / 2, std::max(length - 1, 0), length};
        for (int offset : offsets) {
            for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                  QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
                SCOPED_TRACE(::testing::Message()
                             << "offset " << offset << " boundary " << boundary);
                // Qt's own never returns for some words and sentences (below).
                if (boundary == QAccessible::CharBoundary ||
                    boundary == QAccessible::LineBoundary) {
                    EXPECT_EQ(at->textAtOffset(offset, boundary, &as, &ae),
                              qt->textAtOffset(offset, boundary, &qs, &qe));
                    EXPECT_EQ(std::pair(as, ae), std::pair(qs, qe));
                }
                EXPECT_EQ(at->textBeforeOffset(offset, boundary, &as, &ae),
                          qt->textBeforeOffset(offset, boundary, &qs, &qe));
                EXPECT_EQ(std::pair(as, ae), std::pair(qs, qe));
                EXPECT_EQ(at->textAfterOffset(offset, boundary, &as, &ae),
                          qt->textAfterOffset(offset, boundary, &qs, &qe));
                EXPECT_EQ(std::pair(as, ae), std::pair(qs, qe));
            }
        }
        // One run over the whole text, asked from any offset in it.
        for (int offset = 0; offset <= std::min(length, 64); ++offset) {
            EXPECT_TRUE(at->attributes(offset, &as, &ae).isEmpty());
            EXPECT_EQ(std::pair(as, ae), std::pair(0, length)) << offset;
        }
        EXPECT_TRUE(at->attributes(length + 1, &as, &ae).isEmpty());
        EXPECT_EQ(std::pair(as, ae), std::pair(-1, -1));
    }
}

// The word or sentence at an offset, as Qt 6.4's line edit gives it where it
// gives one at all, and an answer where Qt's loops for ever: at the end of the
// text, where a screen reader asks with the cursor there, and at a start that
// is no word. Any text, any offset: an answer within the text.
TEST(FieldAccessibility, WordsAndSentencesAtAnyOffsetNeverHang) {
    struct Case {
        const char* text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char* expected;
        int start, end;
    };
    constexpr auto kWord = QAccessible::WordBoundary;
    constexpr auto kSentence = QAccessible::SentenceBoundary;
    const Case cases[] = {
        // As Qt's own.
        {"1000", 0, kWord, "1000", 0, 4},
        {"1000", 3, kSentence, "1000", 0, 4},
        {"1000", 5, kWord, "", -1, -1},
        {"-0.75 abc", 2, kWord, "0.75", 1, 5},
        {"-0.75 abc", 5, kWord, " ", 5, 6},
        {"-0.75 abc", 0, kSentence, "-0.75 abc", 0, 9},
        {"abc def.", 3, kWord, " ", 3, 4},
        {"abc def.", 1, kSentence, "abc def.", 0, 8},
        // Where Qt's never returns.
        {"1000", 4, kWord, "", 4, 4},
        {"1000", -1, kSentence, "", 4, 4},
        {"-0.75 abc", 0, kWord, "-", 0, 1},
        {"-0.75 abc", 9, kWord, "", 9, 9},
        {"abc def.", 8, kSentence, "", 8, 8},
    };
    QWidget window;
    ui::FigureField field(&window);
    field.setMaxLength(1 << 20);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    int start = 0, end = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " at " << c.offset << " by " << c.boundary);
        field.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(text->textAtOffset(c.offset, c.boundary, &start, &end), c.expected);
        EXPECT_EQ(std::pair(start, end), std::pair(c.start, c.end));
    }
    // The cursor at the end, as after typing.
    field.setText(QStringLiteral("1000"));
    EXPECT_EQ(text->textAtOffset(-2, kWord, &start, &end), "");
    for (const char* typed : {"", " ", "-", "--1", ".5", "1,5", "  12  ", "ab. cd. ", "ą ž.",
                              "1e308", "\u00a0", "x\ty", "9999999999 9"}) {
        field.setText(QString::fromUtf8(typed));
        const int length = static_cast<int>(field.text().size());
        for (int offset = -2; offset <= length + 1; ++offset) {
            for (auto boundary : {kWord, kSentence}) {
                const QString item = text->textAtOffset(offset, boundary, &start, &end);
                SCOPED_TRACE(::testing::Message() << typed << " at " << offset);
                if (start == -1) {
                    EXPECT_EQ(end, -1);
                    continue;
                }
                EXPECT_LE(0, start);
                EXPECT_LE(start, end);
                EXPECT_LE(end, length);
                EXPECT_EQ(item, field.text().mid(start, end - start));
            }
        }
    }
}

// A screen reader edits a field the way Qt's own line edit lets it.
TEST(FieldAccessibility, EditingThroughTheInterfaceMatchesQt) {
    QWidget window;
    ui::FigureField ours(&window);
    QLineEdit stock(&window);
    std::vector<QAccessibleInterface*> both = {QAccessible::queryAccessibleInterface(&ours),
                                               QAccessible::queryAccessibleInterface(&stock)};
    for (QAccessibleInterface* iface : both) {
        iface->setText(QAccessible::Value, QStringLiteral("1000"));
        iface->editableTextInterface()->insertText(4, QStringLiteral(".5"));
        iface->editableTextInterface()->deleteText(0, 1);
        iface->editableTextInterface()->replaceText(0, 1, QStringLiteral("-7"));
        iface->textInterface()->setSelection(0, 1, 3);
    }
    EXPECT_EQ(ours.text(), stock.text());
    EXPECT_EQ(ours.text(), "-700.5");
    EXPECT_EQ(ours.selectedText(), stock.selectedText());
    both[0]->textInterface()->removeSelection(0);
    EXPECT_FALSE(ours.hasSelectedText());
    EXPECT_TRUE(ours.CharacterRect(0).isValid());
    EXPECT_FALSE(ours.CharacterRect(6).isValid());
}

// What a dialog's announcement told, as a screen reader reads it: the
// notification's name at each telling.
struct Heard {
    explicit Heard(QWidget& dialog) {
        announcement = dialog.findChild<ui::PressAnnouncement*>();
        if (!announcement) return;
        QObject::connect(announcement, &ui::PressAnnouncement::announced, [this](const QString&) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcement);
            said.push_back(iface->role() == QAccessible::Notification
                               ? iface->text(QAccessible::Name)
                               : QStringLiteral("not a notification"));
        });
    }
    std::vector<QString> Take() { return std::exchange(said, {}); }
    ui::PressAnnouncement* announcement = nullptr;
    std::vector<QString> said;
};

// After a press the results are heard with their captions, or "NaN" after the
// messages, and the focus stays where the press left it.
TEST(PressAnnouncement, APressIsHeardWhereverTheFocusIs) {
    RecordedMessages messages;
    ui::CalculatorDialog form(ROA_3_2);
    Heard heard(form);
    ASSERT_NE(heard.announcement, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.InputField(0, 0)->setText("150");
    form.InputField(0, 1)->setText("1000");
    form.InputField(0, 1)->setFocus();
    QTest::keyClick(form.InputField(0, 1), Qt::Key_Return);
    EXPECT_EQ(heard.Take(), std::vector<QString>{"ROA (Return on Assets) % 15.00"});
    EXPECT_EQ(form.focusWidget(), form.InputField(0, 1));

    form.InputField(0, 1)->setText("abc");
    form.OkButton(0)->setFocus();
    form.OkButton(0)->click();
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Total assets must be real number !!!"});
    EXPECT_EQ(heard.Take(), std::vector<QString>{"ROA (Return on Assets) % NaN"});
    EXPECT_EQ(form.focusWidget(), form.InputField(0, 1));

    // Several results: each by its caption, in order.
    ui::CalculatorDialog scores(ALTMAN_Z_3);
    Heard scoresHeard(scores);
    scores.show();
    const char* figures[] = {"100", "50", "30", "20", "200", "100", "400"};
    for (std::size_t f = 0; f < std::size(figures); ++f)
        scores.InputField(0, f)->setText(figures[f]);
    scores.OkButton(0)->click();
    const std::vector<QString> scoresSaid = scoresHeard.Take();
    ASSERT_EQ(scoresSaid.size(), 1u);
    EXPECT_EQ(scoresSaid[0],
              QStringLiteral("Service and private enterprises %1. Not listed enterprises "
                             "%2. Listed enterprises %3")
                  .arg(scores.ResultField(0, 0)->text(), scores.ResultField(0, 1)->text(),
                       scores.ResultField(0, 2)->text()));
    // The notification is never on screen and never takes the focus.
    EXPECT_FALSE(heard.announcement->isVisible());
    EXPECT_EQ(heard.announcement->focusPolicy(), Qt::NoFocus);
}

// Shift+F1 shows the field's help in a popup that a screen reader reads as a
// tool tip with that help.
TEST(HelpPopup, ShiftF1PopupIsAToolTipNamedByTheHelp) {
    ui::CalculatorDialog form(ROA_3_2);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QLineEdit* field : {form.InputField(0, 0), form.ResultField(0, 0)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
        QWidget* popup = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QWhatsThat")) popup = w;
        ASSERT_NE(popup, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(popup);
        EXPECT_EQ(iface->role(), QAccessible::ToolTip);
        EXPECT_EQ(iface->text(QAccessible::Name), field->whatsThis());
        QWhatsThis::hideText();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orvanta
