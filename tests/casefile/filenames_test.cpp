// The names the save commands complete, and the messages of files named to be opened, as the window
// and the command-line solver share them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "casefileio.h"
#include "casemessages.h"
#include "filenames.h"

using namespace zorvek;
namespace fs = std::filesystem;

TEST(WithDefaultExtension, AddsTheTypesExtensionOnlyToANameWithoutOne) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/home/u/ew_case", "/home/u/ew_case.mct"},
        {"ew_case", "ew_case.mct"},
        {"/home/u/ew_case.mct", "/home/u/ew_case.mct"},
        {"/home/u/ew_case.MCT", "/home/u/ew_case.MCT"},       // any case of the same extension
        {"/home/u/ew_case.txt", "/home/u/ew_case.txt"},       // another extension is the user's choice
        {"/home/u/v1.2/ew_case", "/home/u/v1.2/ew_case.mct"}, // a dot in a folder name is no extension
        {"/home/u/.mct", "/home/u/.mct.mct"},                 // a hidden name has no extension
        {"/home/u/ew_case.", "/home/u/ew_case."},             // a typed final dot: as typed
        {"/home/u/", "/home/u/"},                             // no name: nothing to complete
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.typed, "mct"), c.saved) << c.typed;
    EXPECT_EQ(WithDefaultExtension("/t/table", "vle"), "/t/table.vle");
}

TEST(FileMessages, BothLanguagesAndNoneForAnotherLanguage) {
    EXPECT_EQ(FileNotFoundMessage("/c/a.mct", "ENG"), "ERROR: File not found:\r\n/c/a.mct");
    EXPECT_EQ(FileNotFoundMessage("/c/a.mct", "ESP"), "ERROR: No se encuentra el archivo:\r\n/c/a.mct");
    EXPECT_EQ(FileUnreadableMessage("/c", 21, "Is a directory", "ENG"),
              "ERROR: Unable to read the file:\r\n/c\r\nError : 21 - Is a directory");
    EXPECT_EQ(FileUnreadableMessage("/c", 21, "Is a directory", "ESP"),
              "ERROR: No se pudo leer el archivo:\r\n/c\r\nError : 21 - Is a directory");
    EXPECT_EQ(ReplaceFilePrompt("/c/a.mct", "ENG"),
              "The file already exists:\r\n/c/a.mct\r\nDo you want to replace it?");
    EXPECT_EQ(ReplaceFilePrompt("/c/a.mct", "ESP"),
              "El archivo ya existe:\r\n/c/a.mct\r\n¿Desea reemplazarlo?");
    for (const char* other : {"DEU", ""}) {
        EXPECT_EQ(FileNotFoundMessage("/c", other), "");
        EXPECT_EQ(FileUnreadableMessage("/c", 2, "x", other), "");
        EXPECT_EQ(ReplaceFilePrompt("/c", other), "");
    }
    EXPECT_EQ(OneLine("a\r\nb\r\nc"), "a b c");
    EXPECT_EQ(OneLine("a\rb\n"), "a\rb\n"); // only the pair is a line break
}

// A file named on a command line: missing and unreadable are told apart, as the window tells them.
TEST(ReadNamedFile, MissingAndUnreadableFilesGetTheWindowsMessages) {
    const fs::path dir = fs::temp_directory_path() / ("zorvek_named_" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder.mct");
    std::ofstream(dir / "good.mct") << "[[\r\n]]\r\n";
    std::string text;
    EXPECT_EQ(ReadNamedFile((dir / "good.mct").string(), "ENG", text), std::nullopt);
    EXPECT_EQ(text, "[[\r\n]]\r\n");
    const std::string missing = (dir / "missing.mct").string();
    EXPECT_EQ(ReadNamedFile(missing, "ESP", text), "ERROR: No se encuentra el archivo: " + missing);
    EXPECT_EQ(ReadNamedFile((dir / "no/such/x.mct").string(), "ENG", text),
              "ERROR: File not found: " + (dir / "no/such/x.mct").string());
    const std::string folder = (dir / "folder.mct").string();
    EXPECT_EQ(ReadNamedFile(folder, "ENG", text), "ERROR: Unable to read the file: " + folder + " Error : " +
                                                      std::to_string(EISDIR) + " - " + std::strerror(EISDIR));
    EXPECT_TRUE(text.empty());
    CaseReadResult read;
    EXPECT_EQ(LoadCaseFile(missing, "ENG", read), "ERROR: File not found: " + missing);
    fs::remove_all(dir);
}
