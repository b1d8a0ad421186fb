// Typed reading of a JSON object's members for input files: each getter names what it wanted, the
// first wrong type is kept as an error naming the key's path ("feeds[1].q: expected a number, found a
// string"), and Finish reports a member nobody asked for ("unknown key feeds[0].qq").
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace zorvek::json {

// The path of a member ("feeds" + "q" -> "feeds.q") and of an array element ("feeds", 1 -> "feeds[1]").
std::string MemberPath(std::string_view parent, std::string_view key);
std::string ElementPath(std::string_view parent, std::size_t index);

class Fields {
  public:
    // `object` must outlive the reader. A value that is not an object is an error at once.
    Fields(const Value& object, std::string path);

    const std::string& path() const { return path_; }
    bool Has(std::string_view key) const;
    std::string PathOf(std::string_view key) const { return MemberPath(path_, key); }

    // Absent or null: nothing, no error. Present with another type: nothing and an error.
    std::optional<double> Number(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    std::optional<bool> Bool(std::string_view key);
    const Value* Array(std::string_view key);
    const Value* Object(std::string_view key);
    // Any type; marks the key as read.
    const Value* Any(std::string_view key);
    // A whole number (a JSON number without a fractional part, within int's range).
    std::optional<int> Integer(std::string_view key);

    // Records an error of the caller's own (a value out of range, a missing key), unless one is kept.
    void Fail(std::string message);
    // Records an error for the first member that no getter asked for. Call after reading.
    void Finish();

    bool ok() const { return !error_; }
    const std::optional<std::string>& error() const { return error_; }

  private:
    const Value* Take(std::string_view key, Value::Kind kind);
    const Value* object_;
    std::string path_;
    std::vector<std::string> read_;
    std::optional<std::string> error_;
};

} // namespace zorvek::json
