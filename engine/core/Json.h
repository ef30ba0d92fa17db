#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Something is wrong with content or with other JSON. On its way up it collects the place and the file.
class ContentError : public std::exception {
public:
    explicit ContentError(std::string problem);

    void AddPlace(std::string_view outerPlace);
    void AddFile(std::string_view file);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
    bool beginsWithPlace = false;
};

/// Runs `action`, and tells a `ContentError` that leaves it where it happened.
template <class Action>
decltype(auto) Within(std::string_view place, Action&& action) {
    try {
        return std::forward<Action>(action)();
    } catch (ContentError& error) {
        error.AddPlace(place);
        throw;
    }
}

/// A JSON value. Objects keep the order of their members. Every `As...` throws `ContentError` on another type.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    /// Is written with no more digits than a float holds.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Allows comments. Throws `ContentError` with the line and column, also on absurdly deep nesting.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Without white space.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool() const;
    /// Also takes a real number without a fraction.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Object& AsObject();

    /// Null unless this is an object with that member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Throws `ContentError` if there is no such member.
    const Json& At(std::string_view key) const;
    /// Replaces or appends a member; null becomes an object first.
    void Set(std::string_view key, Json member);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
