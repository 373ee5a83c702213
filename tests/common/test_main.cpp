// Shared main of every test executable: an application object on the offscreen platform
// with settings and runtime folders of its own, so no test touches the user's files. The
// tests of windows get a QApplication and the window library's message boxes; the core's
// tests a QGuiApplication, which is all the core needs to draw and read.
#ifdef BRINDEL_TEST_OKNA
#include <QApplication>
#include "platform/okna/MessageBox.h"
#else
#include <QGuiApplication>
#endif
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Fonts.h"

int main(int argc, char** argv)
{
    // ctest runs the binary at build time to list its tests, without the test environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/brindel-test-XXXXXX");
    QDir(home.path()).mkpath("config");
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());

#ifdef BRINDEL_TEST_OKNA
    QApplication app(argc, argv);
    platform::InstalujMessageBox();
#else
    QGuiApplication app(argc, argv);
#endif
    platform::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
