/*
 * Builds the ready-made tweens. Most are a pair of closures: one notes the starting value and
 * returns the distance when the tween begins, the other shows the state at an eased progress. As
 * the start is read only then, a tween that waits in a sequence sets out from where its target
 * stands at that time.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

/// The offsets that a shake passes through, from nothing to nothing.
std::vector<Vec3> ShakePath(float seconds, const ShakeOptions& options) {
    // At least 2, so that one offset lies between the zeros at the ends. A vibrato of 10 over 0.5
    // seconds gives 5 swings and a path of 6 points.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    std::vector<Vec3> path{Vec3{0}};
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // Half a turn plus some scatter, so successive offsets point to roughly opposite sides.
        angle += 180 + Random::Range(-options.randomness, options.randomness);
        const Quat direction = FromEuler({0, Random::Range(-options.randomness, options.randomness), angle});
        // With 5 swings the offsets shrink by the factors 1, 0.8, 0.6 and 0.4.
        const float fade = options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        path.push_back(direction * axis::Right * options.strength * fade);
    }
    path.emplace_back(0);
    return path;
}

/// Where the text may be cut: at its start, and after each character with the tags that follow it.
std::vector<std::size_t> CutsOf(std::string_view text) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "<" that no ">" follows counts as an ordinary character.
        const std::size_t tagEnd = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, and a cut before one would split
        // it.
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (tagEnd != std::string_view::npos) {
            i = tagEnd;
        } else if (!continuesCharacter) {
            cuts.push_back(i);
        }
    }
    // The end is a cut too, so the list is never empty, even for an empty text. "a<b>c" gives 0, 4
    // and 5.
    cuts.push_back(text.size());
    return cuts;
}

}  // namespace

// In degrees, for unit quaternions. The absolute value is there because q and -q are the same
// rotation, and the clamp because rounding above 1 would make `acos` return NaN.
float Distance(Quat a, Quat b) { return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(a, b))))); }

Tween DelayedCall(Owner owner, float seconds, std::function<void()> action, bool realTime) {
    // An empty motion shows nothing, so only the time passes before `action` runs.
    return Play(owner, owner, seconds, {}).SetRealTime(realTime).OnComplete(std::move(action));
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> show) {
    return Play(owner, owner, seconds,
                {[=] { return Distance(from, to); },
                 [=, show = std::move(show)](float t) { show(t == 1 ? to : Lerp(from, to, t)); }});
}

Tween Move(Owner owner, Ref<SceneObject> target, Vec3 worldEnd, float seconds) {
    return To(owner, target, &SceneObject::Position, &SceneObject::SetPosition, worldEnd, seconds);
}

Tween LocalMove(Owner owner, Ref<SceneObject> target, Vec3 end, float seconds) {
    return To(owner, target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween Scale(Owner owner, Ref<SceneObject> target, Vec3 end, float seconds) {
    return To(owner, target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween Rotate(Owner owner, Ref<SceneObject> target, Vec3 worldAngles, float seconds) {
    return To(owner, target, &SceneObject::Rotation, &SceneObject::SetRotation, FromEuler(worldAngles), seconds);
}

Tween LocalRotate(Owner owner, Ref<SceneObject> target, Vec3 angles, float seconds) {
    return To(owner, target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, FromEuler(angles), seconds);
}

Tween LocalRotateBy(Owner owner, Ref<SceneObject> target, Vec3 angles, float seconds) {
    // Shared, because `begin` writes it and the showing closure reads it, each holding its own
    // copy of the pointer.
    const auto start = std::make_shared<Quat>();
    const auto begin = [=] {
        *start = target->LocalRotation();
        return glm::length(angles);
    };
    // The angles are scaled before they become a quaternion, so 360 degrees is a full turn;
    // blending between the two end rotations would not move at all.
    return Play(owner, target, seconds,
                {begin, [=](float t) { target->SetLocalRotation(*start * FromEuler(angles * t)); }});
}

Tween Jump(Owner owner, Ref<SceneObject> target, Vec3 worldEnd, float height, float seconds) {
    const auto start = std::make_shared<Vec3>();
    const auto show = [=](float t) {
        // The added arc is 0 at both ends and exactly `height` at t = 0.5.
        target->SetPosition(Lerp(*start, worldEnd, t) + axis::Up * (4 * height * t * (1 - t)));
    };
    return Play(owner, target, seconds, {[=] { return Distance(*start = target->Position(), worldEnd); }, show});
}

Tween Shake(Owner owner, Ref<SceneObject> target, float seconds, const ShakeOptions& options) {
    const auto start = std::make_shared<Vec3>();
    const auto begin = [=] {
        *start = target->LocalPosition();
        return 0.0f;
    };
    // The path is drawn once, when the shake is made, so every loop repeats the same one.
    const auto show = [=, path = ShakePath(seconds, options)](float t) {
        const float along = Clamp01(t) * static_cast<float>(path.size() - 1);
        // At t = 1 `along` is the last index; the minimum keeps `leg + 1` within the path. With 6
        // points that is leg 4, shown at its far end.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), path.size() - 2);
        target->SetLocalPosition(*start + Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg)));
    };
    // Replaces the default ease so that the swings are evenly spaced in time; fading is already in
    // the path.
    return Play(owner, target, seconds, {begin, show}).SetEase(Ease::Linear);
}

Tween Type(Owner owner, std::string text, float seconds, std::function<void(std::string_view)> show) {
    // Measured before `text` is moved into the closure below.
    const std::vector<std::size_t> cuts = CutsOf(text);
    const auto length = static_cast<float>(cuts.size() - 1);
    return Value(owner, 0, length, seconds, [=, text = std::move(text), show = std::move(show)](float typed) {
        // The number typed is an index into the cuts. It is clamped because some eases go beyond
        // their ends, which would read outside the list.
        show(std::string_view(text).substr(0, cuts[std::lround(std::clamp(typed, 0.0f, length))]));
    });
}

}  // namespace engine::tween
