#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    QLabel label("Korvane");
    label.show();
    return app.exec();
}
