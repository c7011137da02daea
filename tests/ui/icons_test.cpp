// Every picture the window asks for is drawn, at the sizes the list and the
// toolbar use.
#include "ui/icons.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "ui/main_window/main_window.h"

using namespace korvane::ui;
using korvane::ui::frmKRVXMain;

namespace {

// True when the icon renders at size with some visible pixel.
bool Draws(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage();
    if (image.size() != QSize(size, size)) return false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyKeyIsDrawn() {
        const char* commands[] = {"CNV", "ADD", "REM", "VLI", "VSI", "VLS",
                                  "VDT", "SRA", "SRD", "STP", "HLP"};
        for (const char* key : commands) {
            QVERIFY2(Draws(DrawnCommandIcon(key), 16), key);
            QVERIFY2(!CommandIcon(key).isNull(), key);
        }
        // The job list's keys, and the bare extensions of the output filename dialog.
        const char* types[] = {"WV1", "PWV", "PWA", "PWE", "DES", "WIF", "DTX", "WPO",
                               "PLM", "TWA", "WV",  "PCL", "PTL", "wif", "Des"};
        for (const char* key : types) {
            QVERIFY2(Draws(FileTypeIcon(key), 16), key);
            QVERIFY2(Draws(FileTypeIcon(key), 32), key);
        }
        QVERIFY(Draws(AppIcon(), 16));
        QVERIFY(Draws(AppIcon(), 256));
    }

    void everyToolbarButtonOfTheWindowShowsItsPicture() {
        QTemporaryDir settings;  // keeps the window off the user's own settings
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        frmKRVXMain w;
        const auto buttons = w.findChild<QToolBar*>("tlbKRVXToolbar")->findChildren<QToolButton*>();
        int drawn = 0;
        for (QToolButton* b : buttons) {
            if (!b->defaultAction() || b->objectName().isEmpty()) continue;
            QVERIFY2(Draws(b->icon(), 16), qPrintable(b->objectName()));
            ++drawn;
        }
        QVERIFY(w.findChild<QToolButton*>("STP"));
        QVERIFY(drawn >= 9);
    }

    void unknownKeysGiveNoIcon() {
        for (const char* key : {"", "XYZ", "BLN", "../korvane", "TXT"}) {
            QVERIFY2(CommandIcon(key).isNull(), key);
            QVERIFY2(FileTypeIcon(key).isNull(), key);
        }
    }
};

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    IconsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "icons_test.moc"
