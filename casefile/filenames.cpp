#include "filenames.h"

namespace zorvek {

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // "a." has an empty extension: the typed dot says the name is meant as it stands.
    const bool hasExtension = dot != std::string_view::npos && dot > 0;
    std::string result(path);
    if (!hasExtension && !name.empty()) {
        result += '.';
        result += extension;
    }
    return result;
}

} // namespace zorvek
