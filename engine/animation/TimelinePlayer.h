#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a cut scene on game time: one clip over the objects below it, and objects that are shown for a while.
class TimelinePlayer final : public Component {
public:
    struct Appearance {
        static void Describe(Fields<Appearance>& fields);

        Ref<SceneObject> object;
        float start = 0;
        float end = 0;
    };

    static void Describe(Fields<TimelinePlayer>& fields);

    /// From the beginning, as soon as its object is active.
    void Play();
    bool IsPlaying() const { return isPlaying; }

    void OnLoaded() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<AnimationClip> clip;
    std::vector<Appearance> appearances;
    std::vector<Bone> bones;  ///< One for each track.
    double progress = -1;     ///< Negative before the first frame.
    bool isPlaying = false;
};

}  // namespace engine
