/*
 * Installs the Qt platform, shows the main window, runs the event loop, then destroys the other
 * windows before the main window goes.
 */
#include <QApplication>

#include "app/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quendral::installQtPlatform();
    int result = 0;
    {
        quendral::MainWindow window;
        window.show();
        result = application.exec();
        quendral::destroyAllWindows();
    }
    return result;
}
