/*
 * Help and version requests are answered without building the GUI; otherwise the program runs in a
 * QApplication.
 */
#include <QApplication>

#include "CommandLine.h"
#include "Startup.h"

int main(int argc, char** argv) {
    if (wantsHelpOrVersion(argc, argv)) {
        QCoreApplication text(argc, argv);
        parseCommandLine(text.arguments());  // prints and ends the program
    }
    QApplication app(argc, argv);
    return runProgram(app);
}
