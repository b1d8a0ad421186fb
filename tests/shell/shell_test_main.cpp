// Runs the shell tests in a QApplication on the offscreen platform, with the settings store in a
// temporary folder so no test touches the user's own settings, and with the maker's links set to test
// addresses whatever the build names (tests of a build without links set them empty themselves).
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "makerinfo.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QApplication app(argc, argv);
    zorvek::makerLinks() = {ZORVEK_EXPECTED_WEB, ZORVEK_EXPECTED_WEB_ES, ZORVEK_EXPECTED_EMAIL};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
