#include "casefileio.h"

#include <cerrno>

#include "casemessages.h"
#include "textfile.h"

namespace zorvek {

std::optional<std::string> ReadNamedFile(const std::string& path, std::string_view uiLanguage,
                                         std::string& text) {
    std::string error;
    int code = 0;
    if (ReadWholeTextFile(path, text, error, &code)) return std::nullopt;
    if (code == ENOENT) return OneLine(FileNotFoundMessage(path, uiLanguage));
    return OneLine(FileUnreadableMessage(path, code, error, uiLanguage));
}

std::optional<std::string> LoadCaseFile(const std::string& path, std::string_view uiLanguage,
                                        CaseReadResult& out) {
    std::string text;
    if (auto error = ReadNamedFile(path, uiLanguage, text)) return error;
    out = ReadCaseText(text, uiLanguage);
    if (out.status == CaseReadStatus::BadFormat) return OneLine(CaseInvalidFormatMessage(path, uiLanguage));
    if (out.status == CaseReadStatus::Rejected) return out.message;
    return std::nullopt;
}

std::optional<std::string> SaveCaseFile(const std::string& path, const CaseFieldTexts& fields,
                                        CaseModel model, const EquilibriumTable& table,
                                        std::string_view uiLanguage,
                                        const std::vector<CaseExtraLine>& extras) {
    std::string error;
    int code = 0;
    if (WriteWholeTextFile(path, CaseFileText(fields, model, table) + CaseExtrasText(extras), error, &code))
        return std::nullopt;
    return OneLine(CaseSaveFailedMessage(path, code, error, uiLanguage));
}

} // namespace zorvek
