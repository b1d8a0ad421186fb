// zorvek-cli's --help: the usage line, every option of the option table with its help line, the exit
// statuses and a few examples, in English or (with --lang ESP) Spanish. The manual pages
// (packaging/man) say the same; a packaging test holds them to this text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zorvek {

// One option as --help shows it: its name, the form of its value ("" for a flag) and its help line in
// both languages.
struct OptionHelp {
    std::string_view name;
    std::string_view value;
    std::string_view english;
    std::string_view spanish;
};

// "usage: zorvek-cli [--alpha T] [--q T] ... [--txy]" on one line.
std::string CliUsageLine(const std::vector<OptionHelp>& options);

// The whole help text in the language ("ESP" Spanish, anything else English), lines wrapped at 80
// columns.
std::string CliHelpText(const std::vector<OptionHelp>& options, std::string_view lang);

} // namespace zorvek
