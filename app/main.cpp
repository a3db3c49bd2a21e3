#include <QApplication>
#include <QMainWindow>

#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quendral::installQtPlatform();
    QMainWindow window;
    window.setWindowTitle("Quendral");
    window.setMinimumSize(763, 583);
    window.show();
    return application.exec();
}
