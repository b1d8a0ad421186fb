// The names the save commands give files: a name typed without an extension gets the file type's own
// (".mct", ".vle", ".pdf"), so that the file shows in the open dialogs' filters. Plain C++, no windows.
#pragma once
#include <string>
#include <string_view>

namespace zorvek {

// path with "." + extension appended when its last component has no extension of its own ("case"
// becomes "case.mct"); any extension, even another one ("case.txt"), is kept as typed. A name that is
// only a leading dot (".mct", a hidden file) counts as having none.
std::string WithDefaultExtension(std::string_view path, std::string_view extension);

} // namespace zorvek
