#include "classlist.h"

#include <algorithm>
#include <optional>
#include <set>

namespace zorvek::exercise {

namespace {

char SeparatorOf(std::string_view text) {
    int commas = 0, semicolons = 0;
    bool quoted = false, seen = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) {
            if (seen) break;
            continue;
        }
        if (c != ' ' && c != '\t') seen = true;
        if (!quoted && c == ',') ++commas;
        if (!quoted && c == ';') ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

std::string Trimmed(std::string s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return s.substr(i);
}

// A header cell, folded to lower case without blanks, dots, dashes or underscores ("Student ID" ->
// "studentid"); accented letters of the usual Spanish headers fold to their plain ones.
std::string Folded(const std::string& cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cell[i]);
        if (c == 0xC3 && i + 1 < cell.size()) {
            const unsigned char d = static_cast<unsigned char>(cell[++i]);
            const char* plain = d == 0xA1 || d == 0x81   ? "a"
                                : d == 0xA9 || d == 0x89 ? "e"
                                : d == 0xAD || d == 0x8D ? "i"
                                : d == 0xB3 || d == 0x93 ? "o"
                                : d == 0xBA || d == 0x9A ? "u"
                                : d == 0xB1 || d == 0x91 ? "n"
                                                         : "";
            out += plain;
            continue;
        }
        if (c == ' ' || c == '.' || c == '-' || c == '_' || c == '\t') continue;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

bool IsIdHeader(const std::string& f) {
    static const std::set<std::string> names = {
        "id",        "idnumber", "studentid", "identifier", "identificador", "dni",     "nif",   "nia",
        "matricula", "numero",   "code",      "codigo",     "username",      "usuario", "email", "correo"};
    return names.count(f) > 0;
}
bool IsNameHeader(const std::string& f) {
    static const std::set<std::string> names = {"name",           "fullname", "student", "nombre",
                                                "nombrecompleto", "alumno",   "alumna",  "estudiante"};
    return names.count(f) > 0;
}
bool IsSurnameHeader(const std::string& f) {
    static const std::set<std::string> names = {"surname", "lastname", "familyname", "apellidos", "apellido"};
    return names.count(f) > 0;
}
bool IsFirstNameHeader(const std::string& f) {
    static const std::set<std::string> names = {"firstname", "givenname", "forename", "nombrepropio"};
    return names.count(f) > 0;
}

} // namespace

std::vector<std::vector<std::string>> CsvRows(std::string_view text, char* separatorUsed,
                                              std::vector<size_t>* rowNumbers) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const char sep = SeparatorOf(text);
    if (separatorUsed) *separatorUsed = sep;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, wasQuoted = false;
    size_t rowNumber = 0;
    if (rowNumbers) rowNumbers->clear();
    auto endField = [&] {
        row.push_back(wasQuoted ? field : Trimmed(field));
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endField();
        const bool blank =
            std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); });
        ++rowNumber;
        if (!blank) {
            rows.push_back(row);
            if (rowNumbers) rowNumbers->push_back(rowNumber);
        }
        row.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && Trimmed(field).empty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == sep) {
            endField();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !row.empty()) endRow();
    return rows;
}

ClassListReading ReadClassList(std::string_view text) {
    ClassListReading r;
    auto fail = [&](const std::string& esp, const std::string& eng) {
        r.students.clear();
        r.errorESP = "ERROR: " + esp;
        r.errorENG = "ERROR: " + eng;
        return r;
    };
    std::vector<size_t> rowNumbers;
    const std::vector<std::vector<std::string>> rows = CsvRows(text, nullptr, &rowNumbers);
    if (rows.empty()) return fail("La lista de la clase está vacía.", "The class list is empty.");
    size_t idColumn = 0, nameColumn = 1, first = 0;
    std::optional<size_t> surname, firstName;
    bool header = false;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        const std::string f = Folded(rows[0][i]);
        if (IsIdHeader(f) && !header) idColumn = i, header = true;
    }
    bool nameFound = false;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        const std::string f = Folded(rows[0][i]);
        if (IsNameHeader(f) && !nameFound) nameColumn = i, nameFound = true;
        if (IsSurnameHeader(f)) surname = i;
        if (IsFirstNameHeader(f)) firstName = i;
    }
    header = header || nameFound || surname || firstName;
    if (header) {
        first = 1;
        // "apellidos; nombre": the name column is the first name beside a surname.
        if (surname && nameFound && !firstName) firstName = nameColumn;
        if (!nameFound && !surname && !firstName) nameColumn = idColumn == 0 ? 1 : 0;
    }
    std::set<std::string> seen;
    for (size_t k = first; k < rows.size(); ++k) {
        const std::vector<std::string>& row = rows[k];
        const std::string line = std::to_string(rowNumbers[k]);
        const std::string id = idColumn < row.size() ? row[idColumn] : std::string();
        if (id.empty())
            return fail("La fila " + line + " de la lista de la clase no tiene identificador de alumno.",
                        "Row " + line + " of the class list has no student ID.");
        if (std::any_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return fail("El identificador de la fila " + line + " lleva caracteres de control.",
                        "The ID on row " + line + " holds control characters.");
        if (!seen.insert(id).second)
            return fail("El identificador \"" + id + "\" está repetido (fila " + line + ").",
                        "The ID \"" + id + "\" is repeated (row " + line + ").");
        std::string name;
        if (surname && firstName) {
            const std::string s = *surname < row.size() ? row[*surname] : std::string();
            const std::string f = *firstName < row.size() ? row[*firstName] : std::string();
            name = s.empty() || f.empty() ? s + f : s + ", " + f;
        } else if (surname) {
            name = *surname < row.size() ? row[*surname] : std::string();
        } else {
            name = nameColumn < row.size() ? row[nameColumn] : std::string();
        }
        r.students.push_back({id, name});
        if (r.students.size() > kMaxClassSize)
            return fail("La lista tiene más de " + std::to_string(kMaxClassSize) + " alumnos.",
                        "The list has more than " + std::to_string(kMaxClassSize) + " students.");
    }
    if (r.students.empty())
        return fail("La lista de la clase no tiene alumnos.", "The class list has no students.");
    return r;
}

} // namespace zorvek::exercise
