#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace NQExtension {

/// A callback to hand to `count` jobs, which runs `finish` when the last of them has called it.
template <class Finish>
engine::Callback<> AfterCalls(const engine::Owner& owner, std::size_t count, Finish finish) {
    return {owner, [left = count, finish = std::move(finish)]() mutable {
                if (--left == 0) finish();  // Copies of a callback share its function, and so this count.
            }};
}

}  // namespace NQExtension
