/*
 * Reads keyframed clips and samples them as offsets from a rest pose, and sends the events placed
 * along them. Playback is measured in clip lengths rather than seconds, and only `Sample` and
 * `SendEvents` convert between the two. A `Bone` remembers the rest pose and applies a sampled
 * offset to it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentEvent.h"

namespace engine {
namespace {

const Register<AnimationClip> classes;

Keyframes::Key ReadKey(const Json::Array& parts) {
    if (parts.size() < 2 || parts.size() > 3) throw ContentError("a key is [seconds, value] or [seconds, value, ease]");
    return {Decode<float>(parts[0]), Decode<Vec3>(parts[1]),
            Decode<std::optional<Ease>>(parts.size() > 2 ? parts[2] : Json())};
}

}  // namespace

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t) {
    // Returns the ends exactly, so a finished blend carries no rounding, and a weight outside 0 to
    // 1 cannot overshoot.
    if (t <= 0 || t >= 1) return t <= 0 ? from : to;
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

Keyframes Keyframes::FromJson(const Json& json) {
    // Only the first element decides: `[0, 1, 0]` is a constant, stored as a single key at 0,
    // while `[[0, ...], ...]` is a list of keys.
    const bool isKeyed = json.IsArray() && !json.AsArray().empty() && json.AsArray().front().IsArray();
    if (!isKeyed) return {{{0, Decode<Vec3>(json), {}}}};
    Keyframes frames;
    for (const Json& key : json.AsArray()) frames.keys.push_back(ReadKey(key.AsArray()));
    // `At` searches by halves and needs this order. Equal times are allowed and make the value
    // jump.
    if (!std::ranges::is_sorted(frames.keys, {}, &Key::time)) throw ContentError("the keys are out of order");
    return frames;
}

Vec3 Keyframes::At(float time, Ease usualEase, Vec3 ifEmpty) const {
    if (keys.empty()) return ifEmpty;
    // Finds the first key strictly later than `time`, so the divisor below is never zero. With
    // keys at 0 and 2, time 0.5 gives 0.25 before easing. Outside the keys the nearest end value
    // holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value,
                Evaluate(next->ease.value_or(usualEase), (time - last.time) / (next->time - last.time)));
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("position", &Track::position).Add("rotation", &Track::rotation).Add("scale", &Track::scale);
}

void AnimationClip::Cue::Describe(Fields<Cue>& fields) {
    fields.Add("time", &Cue::time).Add("method", &Cue::method).Add("argument", &Cue::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Add("loop", &AnimationClip::loop).Add("ease", &AnimationClip::ease);
    fields.Add("tracks", &AnimationClip::tracks).Add("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    // Sampling and event times rely on this: progress is divided by the length.
    if (length <= 0) throw ContentError("a clip needs a length");
    for (const Cue& event : events) {
        if (event.time < 0 || event.time > length) throw ContentError("an event lies outside the clip");
    }
}

PoseOffset AnimationClip::Sample(const Track& track, double progress) const {
    // For a length of 2, progress 2.25 is 0.5 seconds in a loop, but 4.5 seconds otherwise, where
    // the last key holds.
    const auto time = static_cast<float>((loop ? progress - std::floor(progress) : progress) * length);
    return {track.position.At(time, ease, Vec3{0}), FromEuler(track.rotation.At(time, ease, Vec3{0})),
            track.scale.At(time, ease, Vec3{1})};
}

void AnimationClip::SendEvents(const SceneObject& animated, double from, double to) const {
    for (const Cue& event : events) {
        const double first = event.time / length;
        // The first time after `from` that a loop reaches the event. For an event at 0.25, going
        // from 0.9 to 1.3 gives 1.25, which is sent.
        const double due = loop ? first + std::max(0.0, std::floor(from - first) + 1) : first;
        if (due > from && due <= to) CallMethod(animated, event.method, event.argument);
    }
}

// Captures the rest pose, so it must run before any clip has moved the object.
Bone::Bone(Ref<SceneObject> object) : object(object) {
    if (object) rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
}

void Bone::Apply(const PoseOffset& offset) const {
    if (!object) return;
    // Always starts from the rest pose, so offsets do not build up from frame to frame.
    object->SetLocalPosition(rest.position + offset.position);
    object->SetLocalRotation(rest.rotation * offset.rotation);
    object->SetLocalScale(rest.scale * offset.scale);
}

}  // namespace engine
