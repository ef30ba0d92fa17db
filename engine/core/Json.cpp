/*
 * Turns JSON text into `Json` values and back, with the nlohmann library doing the reading and
 * writing of text. On parsing, the library calls `Builder` for each piece it meets, and `Builder`
 * assembles the tree on its own stack. On dumping, `ToLibrary` copies the tree into the library's
 * type first. Wrong types, missing members and bad text are thrown as `ContentError`, whose
 * message grows by places and a file as it passes outward.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Counts the containers open at once: the 201st is refused. `ToLibrary` calls itself once per
// level, so this also bounds its depth for parsed values.
constexpr std::size_t DeepestNesting = 200;

/// Builds the value as the library reads the text.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The library reports non-negative whole numbers here. 9223372036854775807 still fits and
    // stays an integer; 9223372036854775808 becomes a double and may lose digits.
    bool number_unsigned(std::uint64_t value) override {
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }

    // Adds the member with a null value, which the next finished value replaces in `Add`.
    bool key(std::string& name) override {
        open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array elements;
    };

    bool Open(bool isObject) {
        if (open.size() == DeepestNesting) throw ContentError("nested too deeply");
        open.push_back({isObject, {}, {}});
        return true;
    }

    // The container must be off the stack before `Add`, which puts the value into whatever is on
    // top. For `{"a":[1,2]}`, the list is popped, then stored as the value of "a" in the object
    // below it.
    bool Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.elements)));
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().value = std::move(value);
        } else {
            open.back().elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

// Integers are tested before numbers, since `IsNumber` is true of both and would turn them into
// doubles. Null passes all the tests and becomes an empty `Library`.
Library ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsNumber();
    if (json.IsString()) return json.AsString();
    Library container = json.IsArray() ? Library::array() : json.IsObject() ? Library::object() : Library();
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) container.push_back(ToLibrary(element));
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) container[key] = ToLibrary(value);
    }
    return container;
}

[[noreturn]] void Expected(std::string_view what, const Json& found) {
    throw ContentError(fmt::format("expected {}, found {:.60}", what, found.Dump()));
}

// Goes by way of the shortest text that gives the same float: 0.1f becomes the double 0.1 rather
// than 0.10000000149011612. Infinity and NaN have no JSON text to parse, so they are passed on as
// they are.
double ShortestDouble(float value) {
    return std::isfinite(value) ? Json::Parse(fmt::format("{}", value)).AsNumber() : value;
}

}  // namespace

ContentError::ContentError(std::string problem) : message(std::move(problem)) {}

// Called from the innermost place outward. "expected a number" becomes "x: expected a number" with
// the place "x", and then "pos/x: expected a number" with "pos".
void ContentError::AddPlace(std::string_view outerPlace) {
    message = fmt::format("{}{}{}", outerPlace, beginsWithPlace ? "/" : ": ", message);
    beginsWithPlace = true;
}

// Clears the flag, so that a place added later is set off from the file name by ": " and not
// joined to it by "/".
void ContentError::AddFile(std::string_view file) {
    message = fmt::format("{}: {}", file, message);
    beginsWithPlace = false;
}

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(float value) : value(ShortestDouble(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
// Without this one, a string literal would choose the `bool` constructor, because a pointer
// converts to `bool` before a class constructor is considered.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The result can be ignored, as `Builder` reports bad text by throwing. Being strict, it also
    // refuses text after the end of the value.
    Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// Invalid UTF-8 is written as the replacement character instead of making the library throw.
// `Expected` relies on this while it words an error.
std::string Json::Dump() const { return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace); }

bool Json::AsBool() const {
    if (!IsBool()) Expected("true or false", *this);
    return std::get<bool>(value);
}

std::int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    const double* real = std::get_if<double>(&value);
    // 3.0 passes and 3.5 does not. NaN fails the comparison with itself, and infinity the range
    // check, which also keeps the cast below within what an `int64_t` can hold.
    if (!real || std::trunc(*real) != *real || std::abs(*real) >= 0x1p63) Expected("a whole number", *this);
    return static_cast<std::int64_t>(*real);
}

double Json::AsNumber() const {
    if (!IsNumber()) Expected("a number", *this);
    return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value);
}

const std::string& Json::AsString() const {
    if (!IsString()) Expected("a text", *this);
    return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) Expected("a list", *this);
    return std::get<Array>(value);
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) Expected("an object", *this);
    return std::get<Object>(value);
}

Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw ContentError(fmt::format("\"{}\" is missing", key));
    return *member;
}

// On a value that is neither null nor an object, `Find` gives null and `AsObject` then throws, so
// nothing is overwritten.
void Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Object{};
    if (Json* present = Find(key)) {
        *present = std::move(member);
    } else {
        AsObject().push_back({std::string(key), std::move(member)});
    }
}

}  // namespace engine
