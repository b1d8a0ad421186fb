// The JSON reader on any bytes: never crashes or recurses without bound; a parsed document's strings
// and numbers are usable, and typed reading of any member never fails hard.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json.h"
#include "jsonfields.h"

namespace {

void Walk(const zorvek::json::Value& v, int depth) {
    if (depth > zorvek::json::kMaxDepth + 1) std::abort();
    if (v.IsNumber() && !std::isfinite(v.AsNumber())) std::abort();
    for (const auto& item : v.Items()) Walk(item, depth + 1);
    if (v.IsObject()) {
        zorvek::json::Fields f(v, "in");
        for (const auto& m : v.Members()) {
            (void)f.Number(m.first);
            (void)f.Integer(m.first);
            Walk(m.second, depth + 1);
        }
        f.Finish();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zorvek::json::ParseResult r = zorvek::json::Parse(text);
    if (r.ok)
        Walk(r.value, 0);
    else if (r.error.empty())
        std::abort();
    return 0;
}
