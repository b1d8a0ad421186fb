// A JSON document as a value tree (RFC 8259): objects keep their members in file order, numbers are
// doubles read without the C locale, strings are UTF-8. Parse never throws and never recurses deeper
// than kMaxDepth, so any bytes are safe to give it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvek::json {

constexpr int kMaxDepth = 64;

class Value {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    static Value MakeBool(bool b);
    static Value MakeNumber(double v);
    static Value MakeString(std::string s);
    static Value MakeArray(std::vector<Value> items);
    static Value MakeObject(std::vector<Member> members);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const { return bool_; }
    double AsNumber() const { return number_; }
    const std::string& AsString() const { return string_; }
    const std::vector<Value>& Items() const { return items_; }      // an array's elements
    const std::vector<Member>& Members() const { return members_; } // an object's members
    // The member of an object with this key, or nullptr (also for a value that is not an object).
    const Value* Find(std::string_view key) const;

  private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

// "a number", "an object", ... for messages.
const char* KindName(Value::Kind kind);

struct ParseResult {
    bool ok = false;
    Value value;
    std::string error; // "line L, column C: what was expected" when !ok
    std::size_t line = 0, column = 0;
};

// Parses one JSON text (a value surrounded by optional white space; a UTF-8 byte-order mark is
// skipped). Duplicate keys in an object, numbers out of the double range, bad escapes, control
// characters in strings and nesting deeper than kMaxDepth are errors.
ParseResult Parse(std::string_view text);

} // namespace zorvek::json
