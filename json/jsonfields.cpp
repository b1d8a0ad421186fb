#include "jsonfields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvek::json {

std::string MemberPath(std::string_view parent, std::string_view key) {
    if (parent.empty()) return std::string(key);
    std::string p(parent);
    p += '.';
    p += key;
    return p;
}

std::string ElementPath(std::string_view parent, std::size_t index) {
    return std::string(parent) + "[" + std::to_string(index) + "]";
}

Fields::Fields(const Value& object, std::string path) : object_(&object), path_(std::move(path)) {
    if (!object.IsObject())
        error_ = (path_.empty() ? std::string("the input") : path_) + ": expected an object, found " +
                 KindName(object.kind());
}

bool Fields::Has(std::string_view key) const {
    const Value* v = object_->Find(key);
    return v != nullptr && !v->IsNull();
}

const Value* Fields::Take(std::string_view key, Value::Kind kind) {
    const Value* v = object_->Find(key);
    if (v == nullptr) return nullptr;
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    if (v->IsNull()) return nullptr;
    if (v->kind() != kind) {
        Fail(PathOf(key) + ": expected " + KindName(kind) + ", found " + KindName(v->kind()));
        return nullptr;
    }
    return v;
}

std::optional<double> Fields::Number(std::string_view key) {
    const Value* v = Take(key, Value::Kind::Number);
    if (v == nullptr) return std::nullopt;
    return v->AsNumber();
}

std::optional<std::string> Fields::String(std::string_view key) {
    const Value* v = Take(key, Value::Kind::String);
    if (v == nullptr) return std::nullopt;
    return v->AsString();
}

std::optional<bool> Fields::Bool(std::string_view key) {
    const Value* v = Take(key, Value::Kind::Bool);
    if (v == nullptr) return std::nullopt;
    return v->AsBool();
}

const Value* Fields::Array(std::string_view key) {
    return Take(key, Value::Kind::Array);
}

const Value* Fields::Object(std::string_view key) {
    return Take(key, Value::Kind::Object);
}

const Value* Fields::Any(std::string_view key) {
    const Value* v = object_->Find(key);
    if (v == nullptr) return nullptr;
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    return v;
}

std::optional<int> Fields::Integer(std::string_view key) {
    const std::optional<double> v = Number(key);
    if (!v) return std::nullopt;
    if (*v != std::floor(*v) || *v < std::numeric_limits<int>::min() ||
        *v > std::numeric_limits<int>::max()) {
        Fail(PathOf(key) + ": expected a whole number");
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

void Fields::Fail(std::string message) {
    if (!error_) error_ = std::move(message);
}

void Fields::Finish() {
    if (!object_->IsObject()) return;
    for (const Value::Member& m : object_->Members())
        if (std::find(read_.begin(), read_.end(), m.first) == read_.end()) {
            Fail("unknown key " + PathOf(m.first));
            return;
        }
}

} // namespace zorvek::json
