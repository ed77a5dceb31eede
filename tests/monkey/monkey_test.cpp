// The monkey: through the real main window it opens every entry of every
// catalogue page (and every tool of the mortgage chooser), types generated
// texts of every kind into the fields of a random section, presses that
// section's "OK" and answers every message box. After each press the form
// must still be up, no field outside the pressed section's results may have
// changed, the messages must be exactly one per bad field, and every result
// must read "NaN" or a fixed-notation number with the section's decimals.
//
// Environment:
//   ORVANTA_MONKEY_SEED       seed of the generated texts (printed on failure)
//   ORVANTA_MONKEY_PRESSES    presses per section (default 60)
//   ORVANTA_MONKEY_DIGEST_OUT file to write a digest of every result text to
//   ORVANTA_MONKEY_DIGEST_IN  file holding the digest this run must reproduce
//   ORVANTA_EXPECTED_LOCALE   LC_NUMERIC the run must be under

#include <gtest/gtest.h>
#include <locale.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "forms/form_description.h"
#include "fuzz/reference_grammar.h"
#include "shell/main_tab.h"
#include "shell/tab_ctrl.h"
#include "support/modal.h"
#include "ui/calculator_dialog.h"
#include "ui/window_registry.h"

namespace orvanta {
namespace {

using ui::CalculatorDialog;

// An unset or empty variable gives the fallback; text strtoull cannot read gives 0, so
// ORVANTA_MONKEY_PRESSES=abc runs no presses.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Texts a user may type or paste, weighted towards numbers so that most
// presses reach the formulas.
class TextSource {
public:
    // One engine feeds Next, Plausible and the Pick calls in SetField and Press, so a seed repeats
    // its texts only while those calls come in the same order.
    explicit TextSource(std::uint64_t seed) : random_(seed) {}

    QString Next() {
        // Cases 0 to 12 each come up 1 time in 24 and the default takes the other 11, so almost
        // half the texts are plain digits or decimals.
        switch (Pick(24)) {
            case 0: return {};
            case 1: return QStringLiteral("-");
            case 2: return QStringLiteral("-0");
            case 3: return Digits(Range(2000, 10000));                  // beyond any double
            case 4: return "1" + QString(308, '0');                     // 1e308 scale
            case 5: return "17976931348623159" + QString(292, '0');     // just past the largest
            case 6: return "0." + QString(Range(300, 400), '0') + "1";  // subnormal or zero
            case 7: return Mangled(Decimal());
            // One time in three this brings a 100000-unit paste, which SetField sends through the
            // clipboard.
            case 8: return Pick(3) == 0 ? LongPaste() : Decimal();
            case 9: return Foreign();
            case 10: return "-" + Decimal();
            // A text with no point comes through unchanged, so this case also yields plain digit
            // strings.
            case 11: return Decimal().replace('.', ',');
            case 12: return Pick(2) ? " " + Decimal() : Decimal() + " ";
            default: return Pick(2) ? Digits(Range(1, 6)) : Decimal();
        }
    }

    // An ordinary figure of the field's kind, so that whole sections pass
    // and their formulas (and the windows they open) are reached often.
    QString Plausible(ValidationKind kind) {
        // One to three integer digits, leading zeros allowed, as in "007". Naturals stop there.
        // Other kinds get a 1–2 digit fraction half the time, and signed decimals get a minus one
        // time in four.
        QString s = Digits(Range(1, 3));
        if (kind == ValidationKind::NaturalNumber) return s;
        if (Pick(2)) s += "." + Digits(Range(1, 2));
        if (kind == ValidationKind::SignedDecimal && Pick(4) == 0) s.prepend('-');
        return s;
    }

    // n must be at least 1.
    std::uint64_t Pick(std::uint64_t n) { return random_() % n; }

private:
    int Range(int low, int high) { return low + static_cast<int>(Pick(high - low + 1)); }

    QString Digits(int n) {
        QString s;
        s.reserve(n);
        for (int i = 0; i < n; ++i) s += QChar(u'0' + static_cast<char16_t>(Pick(10)));
        return s;
    }

    // Integer and fraction parts of every size, from "0" to 20 + 20 digits.
    QString Decimal() {
        // The integer part may run to 20 digits a quarter of the time, otherwise to 5. Half the
        // values get a fraction of up to 20 digits a quarter of the time and up to 4 otherwise.
        QString s = Digits(Range(1, Pick(4) == 0 ? 20 : 5));
        if (Pick(2)) s += "." + Digits(Range(1, Pick(4) == 0 ? 20 : 4));
        return s;
    }

    QString Mangled(QString s) {
        static const char16_t kUnits[] = {u'.', u'-', u'+', u'e', u'E', u',', u' ', u'\t', u'x'};
        // The position ranges over 0 to size inclusive, so the mark may also land before the first
        // or after the last unit.
        const auto at = static_cast<qsizetype>(Pick(static_cast<std::uint64_t>(s.size()) + 1));
        s.insert(at, QChar(kUnits[Pick(std::size(kUnits))]));
        return s;
    }

    QString Foreign() {
        static const char16_t* const kTexts[] = {
            u"abc",
            u"1e5",
            u"NaN",
            u"inf",
            u"0x10",
            u"5\U0001F600",
            u"\U0001F4B0",
            u"\u0665\u0660",
            u"\uFF15",
            u"\u00B2",
            u"\u05D0\u05D1",
            u"\u200F12\u200E",
            u"\u0661\u066B\u0665",
            u"12\u00A0000",
            u"\u22125",
            u"1\u20445",
        };
        return QString::fromUtf16(kTexts[Pick(std::size(kTexts))]);
    }

    // What a careless paste from a spreadsheet or a document may bring.
    QString LongPaste() {
        // Half the time 100000 digits, otherwise 100000 units drawn evenly from eight, one of them
        // non-ASCII. Either way the text exceeds 1000 units.
        if (Pick(2)) return Digits(100000);
        QString s;
        s.reserve(100000);
        static const char16_t kUnits[] = {u'1', u'2', u'.', u' ', u',', u'-', u'a', 0x0665};
        for (int i = 0; i < 100000; ++i) s += QChar(kUnits[Pick(std::size(kUnits))]);
        return s;
    }

    std::mt19937_64 random_;
};

// Made on first use and kept for the life of the process; strtod_l under it reads '.' as the
// decimal point whatever LC_NUMERIC the run is under.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The message a field text earns, worked out without the production checks;
// nothing when the field is good.
std::optional<std::pair<std::string_view, std::string_view>> ExpectedMessage(
    const InputField& input, const QString& text) {
    // The grammar check gives the field's own message; a text that passes but parses above
    // bound->maximum gives the bound's message, while a value equal to the maximum passes. At most
    // one message per field, as Press expects.
    const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()),
                               static_cast<std::size_t>(text.size()));
    if (!reference::Accepts(input.kind, units)) return std::make_pair(input.caption, input.message);
    if (input.bound) {
        const double value = strtod_l(text.toLatin1().constData(), nullptr, CLocale());
        if (value > input.bound->maximum) {
            return std::make_pair(input.caption, input.bound->message);
        }
    }
    return std::nullopt;
}

bool IsPrintableAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Closes whatever window opens over the form while a press runs.
class WindowCloser {
public:
    // A QTimer fires only while an event loop runs, so the 2 ms check acts inside the modal loops
    // a press starts. Each pass records and closes the active modal widget other than the form;
    // the timer stops with the closer.
    explicit WindowCloser(QWidget* form) : form_(form) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == form_) return;
            opened.push_back(modal->objectName());
            modal->close();
        });
        timer_.start();
    }
    QStringList opened;

private:
    QWidget* form_;
    QTimer timer_;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, int pressesPerSection)
        : seed_(seed), pressesPerSection_(pressesPerSection), texts_(seed) {}

    // Everything that opens from a catalogue entry, choosers recursively.
    void Exercise(QWidget* window, std::string_view expectedClass) {
        // A window that is not a calculator dialog is reported and closed so the run goes on. A
        // dialog's object name must match the entry's class, it joins covered, and choosers
        // recurse through their tools before it closes.
        auto* form = qobject_cast<CalculatorDialog*>(window);
        if (!form) {
            ADD_FAILURE() << "not a form: " << window->objectName().toStdString();
            window->close();
            return;
        }
        EXPECT_EQ(form->objectName().toStdString(), expectedClass);
        covered.insert(form->objectName().toStdString());
        if (form->Description().IsChooser()) {
            ExerciseChooser(form);
        } else {
            ExerciseSections(form);
        }
        form->close();
    }

    std::set<std::string> covered;
    std::uint64_t presses = 0;
    std::uint64_t messages = 0;
    std::uint64_t windowsOpened = 0;
    std::uint64_t figures = 0;  // result fields that showed a number
    // Start value of the 64-bit hash that Mix folds every result text into; the end value is
    // printed and can be written out or compared through the DIGEST variables.
    std::uint64_t digest = 1469598103934665603ull;

private:
    // Each UTF-8 byte is xored in and multiplied, then a 0xff byte ends the text. Since 0xff never
    // occurs in UTF-8, "ab","c" and "a","bc" hash apart.
    void Mix(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        for (const char c : bytes) {
            digest ^= static_cast<unsigned char>(c);
            digest *= 1099511628211ull;
        }
        digest ^= 0xff;
        digest *= 1099511628211ull;
    }

    // The handler is armed before OK because the tool opens inside that click. It exercises and
    // closes the tool so the click can return, and a choice whose tool never opened fails.
    void ExerciseChooser(CalculatorDialog* chooser) {
        const FormDescription& d = chooser->Description();
        for (std::size_t c = 0; c < d.choices.size(); ++c) {
            chooser->ChoiceButton(c)->click();
            bool opened = false;
            testing::OnNextModal(
                [&](QWidget* tool) {
                    opened = true;
                    Exercise(tool, d.choices[c].opens);
                },
                chooser);
            chooser->OkButton(0)->click();
            EXPECT_TRUE(opened) << d.choices[c].opens;
        }
    }

    // Texts over 1000 units are pasted, short printable ASCII texts are typed key by key one time
    // in eight, and the rest are set directly. By short-circuiting, Pick(8) is drawn only for
    // short ASCII texts.
    void SetField(QLineEdit* field, const QString& text) {
        if (text.size() > 1000) {
            // Long texts arrive by the clipboard, as they would.
            field->clear();
            QApplication::clipboard()->setText(text);
            field->paste();
        } else if (text.size() < 12 && IsPrintableAscii(text) && texts_.Pick(8) == 0) {
            // QTest types ASCII keys only.
            field->clear();
            QTest::keyClicks(field, text);
        } else {
            field->setText(text);
        }
    }

    // Sections × presses-per-section presses, each on a randomly chosen section, so counts per
    // section vary; 3 sections at 60 give 180 presses. The line edits are listed once, before any
    // press.
    void ExerciseSections(CalculatorDialog* form) {
        const FormDescription& d = form->Description();
        const std::size_t sections = d.sections.size();
        const QList<QLineEdit*> all = form->findChildren<QLineEdit*>();
        for (std::size_t n = 0; n < sections * static_cast<std::size_t>(pressesPerSection_); ++n) {
            const std::size_t s = static_cast<std::size_t>(texts_.Pick(sections));
            if (!Press(form, s, all)) return;  // one broken form reports once
        }
    }

    // One press of section `s`; false when a check failed.
    bool Press(CalculatorDialog* form, std::size_t s, const QList<QLineEdit*>& all) {
        const Section& section = form->Description().sections[s];
        const std::string where = form->objectName().toStdString() + " section " +
                                  std::to_string(s) + ", press " + std::to_string(presses) +
                                  ", seed " + std::to_string(seed_);
        SCOPED_TRACE(where);

        std::vector<std::pair<std::string_view, std::string_view>> expected;
        // One press in three fills the whole section with plausible figures so that validation
        // passes and the formulas run.
        const bool plausible = texts_.Pick(3) == 0;
        for (std::size_t f = 0; f < section.inputs.size(); ++f) {
            QLineEdit* field = form->InputField(s, f);
            SetField(field, plausible ? texts_.Plausible(section.inputs[f].kind) : texts_.Next());
            // Judged on what the field holds after SetField, so any change typing or pasting made
            // is taken as it stands.
            if (auto m = ExpectedMessage(section.inputs[f], field->text())) expected.push_back(*m);
        }
        std::vector<QLineEdit*> own;
        for (std::size_t r = 0; r < section.resultLabels.size(); ++r) {
            own.push_back(form->ResultField(s, r));
        }
        // Every line edit except this section's results, including the section's own inputs, must
        // keep its text through the press.
        std::vector<std::pair<QLineEdit*, QString>> before;
        for (QLineEdit* field : all) {
            if (std::find(own.begin(), own.end(), field) == own.end()) {
                before.emplace_back(field, field->text());
            }
        }

        // The pointer turns null if the press deletes the form, so the check below never reads a
        // dead widget.
        QPointer<CalculatorDialog> alive(form);
        testing::RecordedMessages shown;
        QStringList opened;
        {
            WindowCloser closer(form);
            // One time in four, a press of section 0 goes through Return instead of the button.
            if (s == 0 && texts_.Pick(4) == 0) {
                // Enter in a field presses the first section's default "OK".
                QTest::keyClick(form->InputField(0, 0), Qt::Key_Return);
            } else {
                form->OkButton(s)->click();
            }
            // Copied before the closer and its list are destroyed at the brace.
            opened = closer.opened;
        }
        ++presses;

        bool ok = true;
        // Records a failure and carries on, so one press reports every broken rule.
        const auto check = [&](bool condition, const std::string& what) {
            if (!condition) {
                ADD_FAILURE() << what;
                ok = false;
            }
        };
        check(!alive.isNull() && form->isVisible(), "the form went away");
        // A form that is gone or hidden can't be read, so the press ends here and ExerciseSections
        // stops pressing.
        if (!ok) return false;

        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& m : shown.messages) {
            got.emplace_back(m.caption.toStdString(), m.text.toStdString());
            check(m.owner == form, "a message box not owned by the form");
        }
        messages += got.size();
        std::vector<std::pair<std::string, std::string>> want;
        for (const auto& [caption, text] : expected) want.emplace_back(caption, text);
        // Compared as ordered caption and text pairs, so the boxes must come in field order,
        // exactly one per bad field.
        check(got == want, std::to_string(got.size()) + " message boxes for " +
                               std::to_string(want.size()) + " bad fields");

        for (const auto& [field, text] : before) {
            check(field->text() == text, "field " + field->objectName().toStdString() +
                                             " outside the pressed results changed");
        }

        // Indexes 0, 1 and 2 serve 2, 4 and 6 decimals via DecimalsOf / 2 − 1, so a section's
        // format must have one of those counts. No exponent or plus sign, and a digit before the
        // point.
        static const QRegularExpression fixed[] = {
            QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$")),
            QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9]{4}$")),
            QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9]{6}$")),
        };
        const QRegularExpression& figure = fixed[DecimalsOf(section.format) / 2 - 1];
        for (QLineEdit* result : own) {
            const QString text = result->text();
            Mix(text);
            if (text != "NaN") ++figures;
            // Any bad field must leave every result of the section at NaN; with all fields good a
            // result may still be NaN, for example on a zero divisor.
            if (!expected.empty()) {
                check(text == "NaN", "result " + result->objectName().toStdString() +
                                         " is not NaN after a bad field: " + text.toStdString());
            } else {
                check(text == "NaN" || figure.match(text).hasMatch(),
                      "result " + result->objectName().toStdString() +
                          " is neither NaN nor fixed notation: " + text.left(80).toStdString());
            }
        }

        windowsOpened += static_cast<std::uint64_t>(opened.size());
        // A window is expected only when the section names one, no field was bad and that name is
        // registered; then exactly one must open, otherwise none.
        const bool opens =
            !section.opens.empty() && expected.empty() && ui::IsWindowRegistered(section.opens);
        check(opened.size() == (opens ? 1 : 0),
              std::to_string(opened.size()) + " windows opened by the press");
        if (opens && opened.size() == 1) {
            check(opened[0].toStdString() == section.opens, "opened " + opened[0].toStdString());
        }
        return ok;
    }

    std::uint64_t seed_;
    int pressesPerSection_;
    TextSource texts_;
};

TEST(Monkey, EveryCatalogueEntryTakesAnyTextWithoutHarm) {
    // Passing a null locale only queries LC_NUMERIC; the assertion stops the test when the named
    // locale is not in effect.
    if (const char* expectedLocale = std::getenv("ORVANTA_EXPECTED_LOCALE")) {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_EQ(std::string(numeric ? numeric : ""), expectedLocale)
            << "generate it with localedef";
    }
    // Defaults give a fixed run, and the seed goes into every failure trace so the run can be
    // repeated.
    const std::uint64_t seed = EnvNumber("ORVANTA_MONKEY_SEED", 20261210);
    const int presses = static_cast<int>(EnvNumber("ORVANTA_MONKEY_PRESSES", 60));
    SCOPED_TRACE("ORVANTA_MONKEY_SEED=" + std::to_string(seed));

    MAIN_TAB window;
    window.show();
    QApplication::processEvents();
    Monkey monkey(seed, presses);

    std::size_t entries = 0;
    for (int p = 0; p < kCataloguePageCount; ++p) {
        QTabBar* bar = window.TabControl()->TabBar();
        // The tab is clicked at its centre, and the page switch must have taken effect.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(p).center());
        ASSERT_EQ(window.TabControl()->CurrentPageIndex(), p);
        CataloguePage* page = window.TabControl()->CurrentPage();
        for (std::size_t e = 0; e < page->EntryCount(); ++e) {
            const std::string_view opens = page->Info().entries[e].opens;
            SCOPED_TRACE(std::string(opens));
            // Checking the entry and pressing the window's OK opens the form modally; the handler
            // armed in between exercises and closes it. Afterwards the window must still be up, on
            // the same page, with the entry checked.
            page->Entry(e)->click();
            bool opened = false;
            testing::OnNextModal(
                [&](QWidget* form) {
                    opened = true;
                    monkey.Exercise(form, opens);
                },
                &window);
            window.OkButton()->click();
            EXPECT_TRUE(opened);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.TabControl()->CurrentPageIndex(), p);
            EXPECT_TRUE(page->IsEntryChecked(e));
            ++entries;
        }
    }

    std::size_t catalogued = 0;
    for (const CataloguePageInfo& page : Catalogue()) catalogued += page.entries.size();
    EXPECT_EQ(entries, catalogued);
    // Every form, the chooser's tools too.
    for (const FormDescription* form : AllFormDescriptions())
        EXPECT_TRUE(monkey.covered.count(std::string(form->className))) << form->className;
    // figures counts result fields, not presses: with 1000 presses, more than 100 results must
    // have shown a number.
    EXPECT_GT(monkey.figures, monkey.presses / 10) << "too few presses reached a formula";
    std::printf(
        "monkey: seed %llu, %zu windows, %llu presses, %llu message boxes, %llu figures, "
        "%llu windows opened by a press, digest %016llx\n",
        static_cast<unsigned long long>(seed), monkey.covered.size(),
        static_cast<unsigned long long>(monkey.presses),
        static_cast<unsigned long long>(monkey.messages),
        static_cast<unsigned long long>(monkey.figures),
        static_cast<unsigned long long>(monkey.windowsOpened),
        static_cast<unsigned long long>(monkey.digest));

    char digest[32];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(monkey.digest));
    // The IN file should come from a run with the same seed and presses setting, for example one
    // under a different LC_NUMERIC.
    if (const char* out = std::getenv("ORVANTA_MONKEY_DIGEST_OUT")) {
        std::ofstream(out) << digest << '\n';
    }
    // Only the first whitespace-delimited word is read, so the newline written by the OUT branch
    // does no harm.
    if (const char* in = std::getenv("ORVANTA_MONKEY_DIGEST_IN")) {
        std::string reference;
        std::ifstream(in) >> reference;
        EXPECT_EQ(reference, digest) << "result texts differ from the run under the C locale";
    }
}

}  // namespace
}  // namespace orvanta
