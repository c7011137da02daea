// CenterForm: a dialog in the middle of the primary screen's work area.
#include "ui/center_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using korvane::ui::CenteredPosition;
using korvane::ui::CenterForm;

class CenterFormTest : public QObject {
    Q_OBJECT
  private slots:
    void centredPosition_data() {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("expected");
        // 800x600 screen with a 30-pixel panel at the bottom: 800x570 free.
        QTest::newRow("panel at the bottom")
            << QRect(0, 0, 800, 570) << QSize(400, 300) << QPoint(200, 135);
        // A panel at the top or left moves the origin of the area.
        QTest::newRow("panel at the top")
            << QRect(0, 30, 800, 570) << QSize(400, 300) << QPoint(200, 165);
        QTest::newRow("panel at the left")
            << QRect(48, 0, 752, 600) << QSize(400, 300) << QPoint(224, 150);
        // Odd differences drop the half pixel.
        QTest::newRow("odd remainder")
            << QRect(0, 0, 801, 571) << QSize(400, 300) << QPoint(200, 135);
        // A form larger than the area overlaps both edges equally.
        QTest::newRow("larger than the area")
            << QRect(0, 0, 800, 570) << QSize(1000, 700) << QPoint(-100, -65);
        QTest::newRow("second screen area")
            << QRect(1920, 0, 1280, 1024) << QSize(400, 300) << QPoint(2360, 362);
    }
    void centredPosition() {
        QFETCH(QRect, workArea);
        QFETCH(QSize, form);
        QFETCH(QPoint, expected);
        QCOMPARE(CenteredPosition(workArea, form), expected);
    }

    void movesTheFormKeepingItsSize() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form;
        form.resize(400, 300);
        CenterForm(&form);
        QCOMPARE(form.size(), QSize(400, 300));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(area.left() + (area.width() - 400) / 2,
                                                        area.top() + (area.height() - 300) / 2));
    }

    void nullFormIsIgnored() { CenterForm(nullptr); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CenterFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "center_form_test.moc"
