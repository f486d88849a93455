// report_reference TITLE MESSAGE: the platform's critical message box with this title and message, as the Qt
// host shows its error report, for the conformance driver to compare the program's report with pixel by
// pixel (the message box's text cannot be read back on X).
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QMessageBox::critical(nullptr, arguments[1], arguments[2]);
    return 0;
}
