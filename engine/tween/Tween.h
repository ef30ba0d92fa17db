#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, made by the functions in `tween::`. It plays by itself from the next frame on,
/// on game time with `Ease::OutQuad`, also while its object is inactive, and ends silently with its owner or its
/// target. An empty or finished handle ignores every call. A routine can wait for it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetRealTime(bool realTime = true) const;
    /// Plays `count` times in all, or for ever with -1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Reads the duration as a speed, in units a second.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// For `tween::Kill`.
    Tween SetId(std::string id) const;
    /// Replaces an earlier one. It belongs to the tween's owner.
    Tween OnComplete(std::function<void()> action) const;

    /// Completed, killed or empty.
    bool IsDone() const;
    /// Stops where it is, without the completion.
    void Kill() const;
    /// Jumps to the end and runs the completion now. An endless tween has no end, and goes on.
    void Complete() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

/// Tweens on one time line, which from then on play by the sequence's clock. Its own ease is linear.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After all that is in it so far.
    Sequence Append(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
};

namespace tween {

/// How a tween changes its target.
struct Motion {
    /// Runs once, when the tween begins: notes the starting value and gives the distance to go.
    std::function<float()> begin;
    /// Shows the eased progress, which runs from 0 to 1.
    std::function<void(float)> show;
};

/// What all the others are made of.
Tween Play(Owner owner, Owner target, float seconds, Motion motion);

/// Runs `action` after the delay, which is real time unless told otherwise.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> action, bool realTime = true);
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> show);

inline float Distance(float a, float b) { return glm::abs(b - a); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Distance(Color a, Color b) { return glm::distance(a.Rgba(), b.Rgba()); }
/// In degrees.
float Distance(Quat a, Quat b);

/// Takes a property from whatever it is when the tween begins to `end`:
/// `To(this, bar, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.5f)`.
template <class T, class Get, class Set, class V>
Tween To(Owner owner, Ref<T> target, Get get, Set set, V end, float seconds) {
    auto start = std::make_shared<V>();
    return Play(owner, target, seconds,
                {[=] { return Distance(*start = std::invoke(get, *target), end); },
                 [=](float t) { std::invoke(set, *target, t == 1 ? end : Lerp(*start, end, t)); }});
}

/// For whatever has `Tint` and `SetTint`.
template <class T>
Tween Tint(Owner owner, Ref<T> target, Color end, float seconds) {
    return To(owner, target, &T::Tint, &T::SetTint, end, seconds);
}

/// For whatever has `Alpha` and `SetAlpha`, or else a tint.
template <class T>
Tween Fade(Owner owner, Ref<T> target, float alpha, float seconds) {
    if constexpr (requires { &T::SetAlpha; }) {
        return To(owner, target, &T::Alpha, &T::SetAlpha, alpha, seconds);
    } else {
        const auto get = [](T& faded) { return faded.Tint().a; };
        const auto set = [](T& faded, float value) { faded.SetTint(faded.Tint().WithAlpha(value)); };
        return To(owner, target, get, set, alpha, seconds);
    }
}

Tween Move(Owner owner, Ref<SceneObject> target, Vec3 worldEnd, float seconds);
Tween LocalMove(Owner owner, Ref<SceneObject> target, Vec3 end, float seconds);
Tween Scale(Owner owner, Ref<SceneObject> target, Vec3 end, float seconds);
/// The shortest way to these Euler angles.
Tween Rotate(Owner owner, Ref<SceneObject> target, Vec3 worldAngles, float seconds);
Tween LocalRotate(Owner owner, Ref<SceneObject> target, Vec3 angles, float seconds);
/// Adds the angles, whole turns included, about the object's own axes.
Tween LocalRotateBy(Owner owner, Ref<SceneObject> target, Vec3 angles, float seconds);
/// One arc to a place in the world, `height` above the straight way at its middle.
Tween Jump(Owner owner, Ref<SceneObject> target, Vec3 worldEnd, float height, float seconds);

struct ShakeOptions {
    float strength = 1;     ///< The widest swing, in local units.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may miss going straight back.
    bool fadeOut = true;
};

/// Shakes the local position, and ends where it began.
Tween Shake(Owner owner, Ref<SceneObject> target, float seconds, const ShakeOptions& options = {});

/// Shows ever more of a text, by whole characters. Tags take no time and are never cut.
Tween Type(Owner owner, std::string text, float seconds, std::function<void(std::string_view)> show);

/// Kills every tween with that id.
void Kill(std::string_view id);

}  // namespace tween
}  // namespace engine
