// Case files on disk without windows (the command-line solver): reading one as opening it would, and
// writing one through a temporary file. Errors come back as one line in the interface language.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "casefile.h"

namespace zorvek {

// Reads the whole file at path. A file that is not there gives the not-found line, one that cannot be
// read (a folder, a device, too large, no permission) the unreadable line with the system's reason: the
// messages the window gives for a file named on its command line.
std::optional<std::string> ReadNamedFile(const std::string& path, std::string_view uiLanguage,
                                         std::string& text);

// Reads and checks the case file at path. A missing or unreadable file gives ReadNamedFile's line, one
// without its table block the invalid-format line, a table failing its checks the check's message.
std::optional<std::string> LoadCaseFile(const std::string& path, std::string_view uiLanguage,
                                        CaseReadResult& out);

// Writes the case text, then the extra lines (none: the case text alone, as always); on failure the old file
// stays intact and the save message is returned.
std::optional<std::string> SaveCaseFile(const std::string& path, const CaseFieldTexts& fields,
                                        CaseModel model, const EquilibriumTable& table,
                                        std::string_view uiLanguage,
                                        const std::vector<CaseExtraLine>& extras = {});

} // namespace zorvek
