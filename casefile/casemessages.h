// Messages of the case-file commands in both languages; "" for any other interface language.
#pragma once
#include <string>
#include <string_view>

namespace zorvek {

// "ERROR: Invalid format:" CR LF path.
std::string CaseInvalidFormatMessage(std::string_view path, std::string_view uiLanguage);
// "ERROR: Unable to save the file:" CR LF path CR LF "Error : " code " - " description.
std::string CaseSaveFailedMessage(std::string_view path, int code, std::string_view description,
                                  std::string_view uiLanguage);
// Title and text of the save-changes prompt.
std::string SavePromptText(std::string_view documentName, std::string_view uiLanguage);

// A file named to be opened that is not there: "ERROR: File not found:" CR LF path.
std::string FileNotFoundMessage(std::string_view path, std::string_view uiLanguage);
// One that is there but cannot be read (a folder, a device, too large, no permission):
// "ERROR: Unable to read the file:" CR LF path CR LF "Error : " code " - " description.
std::string FileUnreadableMessage(std::string_view path, int code, std::string_view description,
                                  std::string_view uiLanguage);
// The question asked before a save replaces a file the dialog did not ask about (the name the save
// completed with its extension): "The file already exists:" CR LF path CR LF "Do you want to replace it?".
std::string ReplaceFilePrompt(std::string_view path, std::string_view uiLanguage);

// A message of several lines on one line (CR LF becomes a blank), for a terminal.
std::string OneLine(std::string_view text);

} // namespace zorvek
