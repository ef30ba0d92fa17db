#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace NQExtension {

/// A range that does its work only while it is read, and starts over with each read.
template <class T>
class LazySequence {
public:
    /// Gives the next element of one read, or none at its end.
    using Reader = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Reader reader) : next(std::move(reader)), current(next()) {}

        const T& operator*() const { return *current; }
        Iterator& operator++() {
            current = next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !current; }

    private:
        Reader next;
        std::optional<T> current;
    };

    /// Each read works on its own copy of the reader.
    explicit LazySequence(Reader reader) : reader(std::move(reader)) {}

    Iterator begin() const { return Iterator(reader); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToList() const {
        std::vector<T> list;
        for (const T& element : *this) list.push_back(element);
        return list;
    }

private:
    Reader reader;
};

/// `convert` of each element of a list, which must outlive the sequence.
template <class T, class Convert>
auto LazyMap(const std::vector<T>& list, Convert convert) {
    using Result = std::invoke_result_t<Convert, const T&>;
    return LazySequence<Result>([&list, convert, index = std::size_t{0}]() mutable -> std::optional<Result> {
        if (index >= list.size()) return std::nullopt;
        return convert(list[index++]);
    });
}

}  // namespace NQExtension
