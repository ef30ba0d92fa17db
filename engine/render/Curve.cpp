/*
 * Reads curves and gradients from JSON and evaluates them at a time. Both readers go through
 * `ReadKeys`, which settles the times and their order, and both evaluations through `Sample`,
 * which relies on that order to find the neighbouring keys.
 */
#include "engine/render/Curve.h"

#include <algorithm>

#include "engine/content/Codec.h"

namespace engine {
namespace {

template <class Value>
std::vector<std::pair<float, Value>> ReadKeys(const Json& json) {
    if (!json.IsArray()) return {{0, Decode<Value>(json)}};
    const Json::Array& list = json.AsArray();
    std::vector<std::pair<float, Value>> keys;
    for (const Json& key : list) {
        if (!key.IsArray()) {
            // The count so far is this key's index: three values get the times 0, 0.5 and 1. The
            // lower limit of 1 keeps a lone value from dividing 0 by 0.
            keys.emplace_back(keys.size() / std::max(list.size() - 1.0f, 1.0f), Decode<Value>(key));
        } else if (key.AsArray().size() == 2) {
            keys.emplace_back(Decode<float>(key.AsArray()[0]), Decode<Value>(key.AsArray()[1]));
        } else {
            throw ContentError("a key is a value or [time, value]");
        }
    }
    // Equal times pass, and make a sudden step.
    if (!std::ranges::is_sorted(keys, {}, &std::pair<float, Value>::first)) throw ContentError("keys go by time");
    return keys;
}

/// Calls `blend` with the keys on either side of the time and how far it is from the one to the other.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // The first key later than the time, so the divisor below is above 0 even where keys share a
    // time. The list must not be empty, which the callers check.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return blend(*next, *next, 0.0f);
    const Key& last = *(next - 1);
    return next == keys.end() ? blend(last, last, 0.0f)
                              : blend(last, *next, (time - last.time) / (next->time - last.time));
}

}  // namespace

ValueCurve ValueCurve::FromJson(const Json& json) {
    ValueCurve curve;
    for (const auto& [time, value] : ReadKeys<float>(json)) {
        Key key{time, value};
        // Two keys at one time have no slope between them, so their facing tangents stay 0.
        if (!curve.keys.empty() && time > curve.keys.back().time) {
            Key& last = curve.keys.back();
            last.outTangent = key.inTangent = (value - last.value) / (time - last.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float ValueCurve::Evaluate(float time) const {
    if (keys.empty()) return multiplier;
    return multiplier * Sample(keys, time, [](const Key& a, const Key& b, float t) {
               // A cubic Hermite curve: the eased blend plus what the tangents add. Equal slopes
               // make it straight: from 0 to 10 over a time of 1, at t = 0.25, 1.5625 + 0.9375 =
               // 2.5.
               const float bend = (a.outTangent * (1 - t) - b.inTangent * t) * t * (1 - t) * (b.time - a.time);
               return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend;
           });
}

Gradient Gradient::FromJson(const Json& json) {
    Gradient gradient;
    for (const auto& [time, color] : ReadKeys<Color>(json)) {
        gradient.colorKeys.push_back({time, color});
        gradient.alphaKeys.push_back({time, color.a});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    const auto colors = [](const ColorKey& a, const ColorKey& b, float t) { return Lerp(a.color, b.color, t); };
    const auto alphas = [](const AlphaKey& a, const AlphaKey& b, float t) { return Lerp(a.alpha, b.alpha, t); };
    const Color color = colorKeys.empty() ? Color{} : Sample(colorKeys, time, colors);
    // Alpha is sampled apart from the colour, since its keys may have other times.
    return color.WithAlpha(alphaKeys.empty() ? 1 : Sample(alphaKeys, time, alphas));
}

}  // namespace engine
