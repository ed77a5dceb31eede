// A bare Qt Widgets program: one empty dialog, run modally; it quits once its
// first frame is on screen (quit_after_first_frame.cpp), as orvanta_probed
// does. With --text the dialog holds one label and one button, to show what
// the first text on screen costs.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    if (app.arguments().contains(QStringLiteral("--text"))) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Net profit"), &dialog));
        layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    }
    dialog.exec();
    return 0;
}
