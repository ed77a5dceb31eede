/*
 * Builds the about dialog in its constructor: a sunken box holding a 64 px logo beside a column
 * with the version, the maker line and the product's web link, and below it an OK button that
 * accepts the dialog. Each child gets a fixed object name, and the dialog's size follows its
 * layout.
 */
#include "shell/about_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/product.h"
#include "ui/dialog_title.h"
#include "ui/focus_frame.h"
#include "ui/logo.h"
#include "ui/qt_text.h"
#include "ui/window_registry.h"

namespace orvanta {

// link_ starts as a child of the dialog and is moved into the frame once the frame exists.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), link_(new QLabel(this)) {
    setObjectName(ui::ToQString(ui::kAboutWindow));
    setWindowTitle(QStringLiteral("ABOUT Orvanta"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Starts from the font Qt uses for QDialog widgets and changes only its point size.
    QFont font = QApplication::font("QDialog");
    font.setPointSize(8);
    setFont(font);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* inner = new QHBoxLayout(frame);

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(ui::DrawLogo(64));
    logo->setAccessibleName(QStringLiteral("Orvanta logo"));
    inner->addWidget(logo, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    auto* version = new QLabel(QStringLiteral("Orvanta v.") + ui::ToQString(kVersion), frame);
    version->setObjectName(QStringLiteral("version"));
    auto* maker = new QLabel(ui::ToQString(MakerLine()), frame);
    maker->setObjectName(QStringLiteral("maker"));
    const QString address = ui::ToQString(kWebAddress);
    link_->setParent(frame);
    link_->setObjectName(QStringLiteral("link"));
    // The escaped address fills both %1 places, as the link target and as its visible text.
    link_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    link_->setTextFormat(Qt::RichText);
    // Together with setOpenExternalLinks, this lets mouse or keyboard activation open the address
    // outside the program instead of only emitting a signal.
    link_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link_->setOpenExternalLinks(true);
    // The plain address is used here rather than the rich-text markup the label displays.
    link_->setAccessibleName(address);
    texts->addWidget(version);
    texts->addWidget(maker);
    // Screen readers introduce a dialog by its labels of three words or more
    // and its description: the version, too short a label, is the description.
    setAccessibleDescription(version->text());
    texts->addWidget(link_);
    inner->addLayout(texts);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // The dialog's size is fixed to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addWidget(ok, 0, Qt::AlignRight);
    ui::ButtonFocusFrame::Install(this);
    ui::GiveDialogTitleBar(*this);
    ui::FocusVisibly(ok);
}

}  // namespace orvanta
