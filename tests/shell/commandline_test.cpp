// Files named on the command line: after the splash and the load, a good case opens as "Open" does, a
// damaged or missing one gets its message and the program runs on with the start-up case.
#include "appstate.h"
#include "formmain.h"
#include "settings.h"
#include "shelltestsupport.h"
#include "startcommand.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorvek;

namespace {

// Each test starts from cleared settings and a fresh AppState in English, and leaves the same
// state behind after closing any main window.
class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ClearSettings();
        appState() = AppState{};
        appState().UiLanguage = "ENG";
    }
    // The window is marked unmodified before close(). The QPointer turning null within 3000 ms
    // shows the window was destroyed. TearDown is also called by hand between cases, and does
    // nothing to a window once none is left.
    void TearDown() override {
        if (FormMain* window = MainWindow()) {
            QPointer<FormMain> guard(window);
            window->Modified = false;
            window->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 3000));
        }
        test::ClearSettings();
        appState() = AppState{};
    }
    // Writes the bytes into the temporary directory and returns the full path, even when the open
    // failed.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    }
    // A readable case whose XD 0.95 and first component name 'agua' differ from the start-up case,
    // so a test can tell it was loaded. The table between [[ and ]] has 100 rows.
    QByteArray GoodCase() const {
        QByteArray text =
            "<A=agua>\r\n<B=glicol>\r\n<ALPHA=3>\r\n<Q=1>\r\n<ZF=0.4>\r\n<XB=0.05>\r\n<XD=0.95>\r\n"
            "<R=2>\r\n<E=1>\r\n<VLE=ALPHA>\r\n[[\r\n";
        for (int i = 0; i < 100; ++i) text += "-1\t-1\r\n";
        return text + "]]\r\n";
    }
    // Collects the messages the program would show, so the tests can read their text.
    test::RecordingSeams seams_;
    QTemporaryDir dir;
};

} // namespace

TEST_F(CommandLineTest, AGoodCaseOpensAfterTheStartUp) {
    const QString good = Write("good.mct", GoodCase());
    // Main runs the full start-up path. The window appears first and the document loads after it,
    // so each step gets its own wait of up to 3000 ms.
    Main({good});
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow() != nullptr; }, 3000));
    FormMain* window = MainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->DocumentName == good; }, 3000));
    EXPECT_EQ(window->Text4->text(), "0.95");
    EXPECT_EQ(window->Text16->text(), "agua");
    EXPECT_FALSE(window->Modified);
    // A good file must open with no modifications and no message.
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(CommandLineTest, DamagedAndMissingFilesGetAMessageAndTheProgramRunsOn) {
    const QString damaged = Write("damaged.mct", "<XD=0.7>\r\n");
    const QString missing = dir.filePath("missing.mct");
    const struct {
        QString path;
        QString message;
    } cases[] = {{damaged, "ERROR: Invalid format:\r\n" + damaged},
                 {missing, "ERROR: File not found:\r\n" + missing}};
    // Each bad path gets its own window. TearDown closes it so the next case starts fresh.
    for (const auto& c : cases) {
        seams_.messages.clear();
        FormMain* window = LoadMainWindow({c.path});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seams_.messages.empty(); }, 3000));
        EXPECT_EQ(seams_.messages[0].text, c.message);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->DocumentName.isEmpty());
        TearDown();
    }
    // The start-up case stays when nothing could be read at all.
    FormMain* window = LoadMainWindow({missing});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seams_.messages.empty(); }, 3000));
    // 0.85 is the start-up case's distillate fraction.
    EXPECT_EQ(window->Text4->text(), "0.85");
}

TEST_F(CommandLineTest, RelativePathsBecomeFullOnes) {
    const QString good = Write("relative.mct", GoodCase());
    const QString before = QDir::currentPath();
    // The working directory changes only around the load and is restored before the wait, so the
    // relative name must be resolved while the load runs.
    QDir::setCurrent(dir.path());
    FormMain* window = LoadMainWindow({"relative.mct"});
    QDir::setCurrent(before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->DocumentName.isEmpty(); }, 3000));
    EXPECT_EQ(window->DocumentName, QFileInfo(good).absoluteFilePath());
}

// Before any window: the help, an unknown option, and the file to open read as the window reads it.
TEST_F(CommandLineTest, TheCommandLineIsReadBeforeAnyWindow) {
    const QString good = Write("good.mct", GoodCase());
    const QString missing = dir.filePath("missing.mct");
    // Each row gives the arguments, the UI language, whether help was asked, the files kept and
    // the error line. After '--', '--help' counts as a file. A directory fails with the system's
    // error text, and an unknown option is reported in the UI language.
    const struct {
        QStringList args;
        const char* language;
        bool help;
        QStringList files;
        QString errorLine;
    } cases[] = {
        {{}, "ENG", false, {}, ""},
        {{good, missing}, "ENG", false, {good, missing}, ""}, // only the first is opened, so only it is read
        {{"-h", missing}, "ENG", true, {}, ""},
        {{"--", "--help"},
         "ENG",
         false,
         {"--help"},
         "zorvek: ERROR: File not found: " + QDir::current().absoluteFilePath("--help")},
        {{missing}, "ESP", false, {missing}, "zorvek: ERROR: No se encuentra el archivo: " + missing},
        {{dir.path()},
         "ENG",
         false,
         {dir.path()},
         "zorvek: ERROR: Unable to read the file: " + dir.path() + " Error : 21 - Is a directory"},
        {{"--lang", "ESP"}, "ESP", false, {}, "zorvek: opción desconocida --lang (uso: zorvek [ARCHIVO])"},
    };
    for (const auto& c : cases) {
        const StartCommand command = ReadStartCommand(c.args, c.language);
        EXPECT_EQ(command.help, c.help) << c.args.join(' ').toStdString();
        // When help is asked for, the files are not checked.
        if (!c.help) {
            EXPECT_EQ(command.files, c.files) << c.args.join(' ').toStdString();
        }
        EXPECT_EQ(command.errorLine, c.errorLine) << c.args.join(' ').toStdString();
    }
    // The help text starts with the usage line in the chosen language.
    EXPECT_TRUE(StartHelpText("ENG").startsWith("usage: zorvek [FILE]\n"));
    EXPECT_TRUE(StartHelpText("ESP").startsWith("uso: zorvek [ARCHIVO]\n"));
}
