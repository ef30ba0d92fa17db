#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of types and of enumerators, as the compiler spells them.
namespace engine {
namespace detail {

/// The `X` of a signature that ends in "[T = X]".
constexpr std::string_view TemplateArgument(std::string_view signature) {
    const std::size_t start = signature.find(" = ") + 3;
    return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view WithoutScope(std::string_view name) {
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// Empty for a value that is no enumerator, which the compiler spells as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = WithoutScope(TemplateArgument(__PRETTY_FUNCTION__));
    return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

template <class E, std::size_t Seen = 0>
constexpr std::size_t CountEnumerators() {
    if constexpr (EnumeratorName<static_cast<E>(Seen)>().empty()) {
        return Seen;
    } else {
        return CountEnumerators<E, Seen + 1>();
    }
}

}  // namespace detail

/// "Keeper::PatrolStateKVT"
template <class T>
constexpr std::string_view FullTypeName() {
    return detail::TemplateArgument(__PRETTY_FUNCTION__);
}

/// "PatrolStateKVT"
template <class T>
constexpr std::string_view TypeName() {
    return detail::WithoutScope(FullTypeName<T>());
}

/// The names of an `enum class` that is numbered from 0 without gaps.
template <class E>
inline constexpr auto EnumNames = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{detail::EnumeratorName<static_cast<E>(I)>()...};
}(std::make_index_sequence<detail::CountEnumerators<E>()>{});

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>.size(); ++i) {
        if (EnumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
