#include "casemessages.h"

#include "messages.h"

namespace zorvek {

std::string CaseInvalidFormatMessage(std::string_view path, std::string_view uiLanguage) {
    std::string head = Message(MessageId::InvalidFormat, uiLanguage);
    if (head.empty()) return {};
    return head + "\r\n" + std::string(path);
}

std::string CaseSaveFailedMessage(std::string_view path, int code, std::string_view description,
                                  std::string_view uiLanguage) {
    std::string head =
        InLanguage(uiLanguage, "ERROR: No se pudo guardar el archivo:", "ERROR: Unable to save the file:");
    if (head.empty()) return {};
    return head + "\r\n" + std::string(path) + "\r\nError : " + std::to_string(code) + " - " +
           std::string(description);
}

std::string SavePromptText(std::string_view documentName, std::string_view uiLanguage) {
    if (uiLanguage == "ESP") return "¿Desea guardar el documento " + std::string(documentName) + "?";
    if (uiLanguage == "ENG") return "Do you want to save changes to " + std::string(documentName) + "?";
    return {};
}

std::string FileNotFoundMessage(std::string_view path, std::string_view uiLanguage) {
    const std::string head =
        InLanguage(uiLanguage, "ERROR: No se encuentra el archivo:", "ERROR: File not found:");
    return head.empty() ? head : head + "\r\n" + std::string(path);
}

std::string FileUnreadableMessage(std::string_view path, int code, std::string_view description,
                                  std::string_view uiLanguage) {
    const std::string head =
        InLanguage(uiLanguage, "ERROR: No se pudo leer el archivo:", "ERROR: Unable to read the file:");
    if (head.empty()) return head;
    return head + "\r\n" + std::string(path) + "\r\nError : " + std::to_string(code) + " - " +
           std::string(description);
}

std::string ReplaceFilePrompt(std::string_view path, std::string_view uiLanguage) {
    if (uiLanguage == "ESP")
        return "El archivo ya existe:\r\n" + std::string(path) + "\r\n¿Desea reemplazarlo?";
    if (uiLanguage == "ENG")
        return "The file already exists:\r\n" + std::string(path) + "\r\nDo you want to replace it?";
    return {};
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

} // namespace zorvek
