// The least Qt Widgets window: one label. measure-startup.sh times it beside
// a program of the suite, so that a program's start-up is read as a ratio
// to what any Qt window costs on the same machine at the same moment.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("floor");
    label.show();
    return app.exec();
}
