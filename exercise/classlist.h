// A class list: the students' IDs and names from a CSV text (UTF-8, a byte-order mark skipped; comma or
// semicolon separated, fields quoted as RFC 4180 allows; CR LF, LF or CR line ends). A first row whose
// cells name the columns ("id", "name", "nombre", "apellidos", "first name", ...) is a header and says
// which columns hold the ID and the name (a surname and a first name are joined "Surname, First"); without
// one the first column is the ID and the second the name. Blank lines are skipped; an empty or repeated ID
// is refused, naming its line.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvek::exercise {

struct Student {
    std::string id, name;
    bool operator==(const Student&) const = default;
};

constexpr std::size_t kMaxClassSize = 1000;

struct ClassListReading {
    std::vector<Student> students;
    // Why the list was refused, in both languages (empty when it was read).
    std::string errorESP, errorENG;
    bool ok() const { return errorENG.empty(); }
    const std::string& Error(const std::string& lang) const { return lang == "ESP" ? errorESP : errorENG; }
};

ClassListReading ReadClassList(std::string_view text);

// The rows of a CSV text, each a list of fields: the separator is the one of ',' and ';' that the first
// non-blank line holds more of outside quotes (',' when neither). Blank lines are dropped; rowNumbers,
// when given, receives each kept row's number as a spreadsheet shows it (blank rows counted, a quoted
// field over several lines one row), for the messages that name a row.
std::vector<std::vector<std::string>> CsvRows(std::string_view text, char* separatorUsed = nullptr,
                                              std::vector<size_t>* rowNumbers = nullptr);

} // namespace zorvek::exercise
