/*
 * Evaluates the `${...}` parts of a text. The two functions at the end cut out each expression and
 * give it to a Parser, which descends from sums through products and powers to single operands, so
 * that tighter operators are worked out first. Each step takes what it understands from the front
 * of the same remaining text, and names are fetched through the caller's lookup.
 */
#include "engine/content/Expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// Whole results stay whole, so that they can count, index and be spelled without a fraction.
Json Number(double value) {
    // Catches division by zero, among others.
    if (!std::isfinite(value)) throw ContentError("the result is not a number");
    // Below 2^53 a double holds every whole number exactly. 6 / 2 gives the integer 3, so "Lamp${6
    // / 2}" is "Lamp3", while 7 / 2 stays 3.5.
    return std::trunc(value) == value && std::abs(value) < 0x1p53 ? Json(static_cast<std::int64_t>(value))
                                                                  : Json(value);
}

class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookUp) : rest(text), lookUp(lookUp) {}

    Json Whole() {
        Json value = Sum();
        // Something like "2 3" ends the sum early and leaves "3" behind.
        if (!rest.empty()) throw ContentError(fmt::format("cannot make sense of \"{}\"", rest));
        return value;
    }

private:
    Json Sum() {
        // Without an operator the value passes through unconverted, so an expression can also
        // yield a text, list or object.
        Json value = Product();
        while (const char sign = TakeOneOf("+-")) {
            const double term = Product().AsNumber();
            value = Number(value.AsNumber() + (sign == '+' ? term : -term));
        }
        return value;
    }

    Json Product() {
        Json value = Power();
        while (const char sign = TakeOneOf("*/%")) {
            const double a = value.AsNumber();
            const double b = Power().AsNumber();
            value = Number(sign == '*' ? a * b : sign == '/' ? a / b : std::fmod(a, b));
        }
        return value;
    }

    Json Power() {
        // The sign applies to the whole power, so -2^2 is -4.
        if (TakeOneOf("-")) return Number(-Power().AsNumber());
        const Json base = Operand();
        // The exponent is itself a power, so 2^3^2 is 2^9 = 512, and 2^-1 works too.
        return TakeOneOf("^") ? Number(std::pow(base.AsNumber(), Power().AsNumber())) : base;
    }

    Json Operand() {
        if (TakeOneOf("(")) return Enclosed(")");
        if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front()))) return NamedValue();
        double value = 0;
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return Number(value);
    }

    Json NamedValue() {
        // Steps through members and elements by pointer, as in "rooms[i + 1].name", and copies
        // only the value it ends at.
        const Json* value = &lookUp(Name());
        while (const char sign = TakeOneOf(".[")) {
            const Json key = sign == '.' ? Json(Name()) : Enclosed("]");
            if (key.IsString()) {
                value = &value->At(key.AsString());
            } else if (key.AsInteger() >= 0 && key.AsInteger() < std::ssize(value->AsArray())) {
                value = &value->AsArray()[key.AsInteger()];
            } else {
                throw ContentError(fmt::format("the list has no element {}", key.AsInteger()));
            }
        }
        return *value;
    }

    Json Enclosed(std::string_view closer) {
        Json value = Sum();
        if (!TakeOneOf(closer)) throw ContentError(fmt::format("a \"{}\" is missing", closer));
        return value;
    }

    std::string_view Name() {
        std::size_t length = 0;
        while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
            ++length;
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        return name;
    }

    /// The character taken, or 0. Skips blanks either way.
    char TakeOneOf(std::string_view signs) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty() || signs.find(rest.front()) == std::string_view::npos) return 0;
        const char sign = rest.front();
        rest.remove_prefix(1);
        return sign;
    }

    std::string_view rest;
    const NameLookup& lookUp;
};

}  // namespace

Json Substitute(std::string_view text, const NameLookup& lookUp) {
    // The first closing brace must be the last character, so "${a}${b}" does not count as one
    // expression. With a = 3, "${a}" stays a number and "x${a}" becomes "x3".
    const bool isOneExpression = text.starts_with("${") && text.find('}') == text.size() - 1;
    return isOneExpression ? Parser(text.substr(2, text.size() - 3), lookUp).Whole() : SubstituteText(text, lookUp);
}

std::string SubstituteText(std::string_view text, const NameLookup& lookUp) {
    std::string result;
    for (std::size_t start = 0; (start = text.find("${")) != std::string_view::npos;) {
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw ContentError("a \"}\" is missing");
        const Json value = Parser(text.substr(start + 2, end - start - 2), lookUp).Whole();
        result.append(text.substr(0, start)).append(value.IsString() ? value.AsString() : value.Dump());
        // Cutting off what is done means that inserted values are not searched again, even if they
        // contain "${".
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

}  // namespace engine
