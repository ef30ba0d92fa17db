#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;

/// How far an object is from its rest pose: moved, then turned about its own axes, and scaled.
struct PoseOffset {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
};

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t);

/// A vector over time. In content a constant, or keys `[seconds, value]` with the ease that leads to each as an
/// optional third element.
struct Keyframes {
    struct Key {
        float time = 0;
        Vec3 value{0};
        std::optional<Ease> ease;
    };

    static Keyframes FromJson(const Json& json);
    Vec3 At(float time, Ease usualEase, Vec3 ifEmpty) const;

    std::vector<Key> keys;
};

/// Moves objects, named by their paths below the animated one, away from their rest poses. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    struct Track {
        static void Describe(Fields<Track>& fields);

        Keyframes position;
        Keyframes rotation;  ///< Euler angles, so that a key can be whole turns away.
        Keyframes scale;
    };

    /// Calls a described method of a component on the animated object.
    struct Cue {
        static void Describe(Fields<Cue>& fields);

        float time = 0;
        std::string method;
        Json argument;
    };

    static void Describe(Fields<AnimationClip>& fields);
    void OnLoaded() override;

    /// `progress` counts lengths of the clip, and goes on beyond 1.
    PoseOffset Sample(const Track& track, double progress) const;
    /// Sends the events that lie after `from` and up to `to`; a negative `from` takes in those at the very start.
    void SendEvents(const SceneObject& animated, double from, double to) const;

    float length = 1;
    bool loop = false;
    Ease ease = Ease::InOutSine;
    Named<Track> tracks;
    std::vector<Cue> events;
};

/// An animated object and the pose it rests in. One that a body lacks is left out of every clip.
class Bone {
public:
    explicit Bone(Ref<SceneObject> object);
    void Apply(const PoseOffset& offset) const;

private:
    Ref<SceneObject> object;
    PoseOffset rest;
};

}  // namespace engine
