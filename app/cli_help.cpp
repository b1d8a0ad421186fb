#include "cli_help.h"

#include <algorithm>

namespace zorvek {

namespace {

constexpr size_t kWidth = 80;

std::string_view Pick(std::string_view lang, std::string_view spanish, std::string_view english) {
    return lang == "ESP" ? spanish : english;
}

// text broken into lines of at most kWidth columns at blanks; the caller has written the line up to
// column `at`, and every further line starts with indent blanks.
std::string Wrap(std::string_view text, size_t at, size_t indent) {
    std::string out;
    size_t column = at;
    bool lineEmpty = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        // UTF-8 continuation bytes take no column.
        const auto width = static_cast<size_t>(
            std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        if (!lineEmpty && column + 1 + width > kWidth) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += width;
        lineEmpty = false;
    }
    return out;
}

std::string OptionWithValue(const OptionHelp& o) {
    std::string text(o.name);
    if (!o.value.empty()) {
        text += ' ';
        text += o.value;
    }
    return text;
}

} // namespace

std::string CliUsageLine(const std::vector<OptionHelp>& options) {
    std::string usage = "usage: zorvek-cli";
    for (const OptionHelp& o : options) usage += " [" + OptionWithValue(o) + "]";
    return usage;
}

std::string CliHelpText(const std::vector<OptionHelp>& options, std::string_view lang) {
    const auto T = [lang](std::string_view spanish, std::string_view english) {
        return std::string(Pick(lang, spanish, english));
    };
    std::string out;
    // The usage line wrapped after "usage: zorvek-cli", each "[--option VALUE]" kept whole and the
    // further lines lined up under the first option.
    const std::string head = T("uso: zorvek-cli", "usage: zorvek-cli");
    out += head;
    size_t column = head.size();
    for (const OptionHelp& o : options) {
        std::string item = "[";
        item += OptionWithValue(o);
        item += "]";
        if (column > head.size() && column + 1 + item.size() > kWidth) {
            out += '\n';
            out.append(head.size(), ' ');
            column = head.size();
        }
        out += ' ' + item;
        column += 1 + item.size();
    }
    out += "\n\n";
    out +=
        Wrap(T("Resuelve un caso de diseño por el método de McCabe-Thiele sin pantalla e imprime sus "
               "resultados: los textos de los campos de resultados y los listados, o un objeto JSON. Cada "
               "T es el texto de un campo de entrada tal como se escribiría en la ventana (\"0,46\", \"\", "
               "\"abc\"), con el símbolo decimal de --decimal; sin opciones se resuelve el caso inicial "
               "del programa.",
               "Solves a McCabe-Thiele design case without a display and prints its results: the texts "
               "of the result fields and the listings, or one JSON object. Each T is an entry field's "
               "text as it would be typed in the window (\"0,46\", \"\", \"abc\"), with the decimal "
               "symbol of --decimal; without options the program's start-up case is solved."),
             0, 0);
    out += "\n\n";
    out += T("Opciones:", "Options:") + "\n";
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const OptionHelp& o : options)
        rows.emplace_back(OptionWithValue(o), Pick(lang, o.spanish, o.english));
    rows.emplace_back("--help, -h", Pick(lang, "esta ayuda (en español con --lang ESP)",
                                         "this help (in Spanish with --lang ESP)"));
    // The help lines start in one column; an option too long for it has its line below it.
    size_t widest = 0;
    for (const auto& [left, line] : rows) widest = std::max(widest, left.size());
    const size_t indent = std::min<size_t>(2 + widest + 2, 20);
    for (const auto& [left, line] : rows) {
        std::string row = "  " + left;
        if (row.size() + 2 > indent) row += '\n';
        row.append(row.back() == '\n' ? indent : indent - row.size(), ' ');
        out += row + Wrap(line, indent, indent) + "\n";
    }
    out += "\n";
    out += T("Estado de salida:", "Exit status:") + "\n";
    out += std::string("  0  ") + T("caso resuelto", "the case was solved") + "\n";
    out += std::string("  1  ") +
           Wrap(T("caso rechazado: se imprime la línea de error (en el JSON, \"error\")",
                  "the case was rejected: the error line is printed (in the JSON, \"error\")"),
                5, 5) +
           "\n";
    out += std::string("  2  ") +
           Wrap(T("error de uso o de archivo: una línea en la salida de errores",
                  "usage or file error: one line on standard error"),
                5, 5) +
           "\n";
    out += "\n";
    out += T("Ejemplos:", "Examples:") + "\n";
    for (const char* example : {
             "zorvek-cli --alpha 2.5 --xd 0.95 --json",
             "zorvek-cli --case column.mct --lang ESP --decimal , --pdf column.pdf",
             "zorvek-cli --xd 0.99 --r 8 --png diagram.png --size 2400x1800 --svg diagram.svg",
             "zorvek-cli --system \"ethanol/water\" --pressure 50kPa --txy --json",
             "zorvek-cli --column two-feeds.json --json --png two-feeds.png",
         })
        out += std::string("  ") + example + "\n";
    return out;
}

} // namespace zorvek
