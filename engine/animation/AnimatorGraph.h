#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The states that an `Animator` can be in, and what takes it from one to another. See docs/animation.md.
class AnimatorGraph final : public Asset {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        std::vector<Ref<AnimationClip>> clips;  ///< With none, the layers below show through.
        std::string blend;                      ///< The number that goes from the first clip at 0 to the last at 1.
        std::string next;                       ///< The state that follows when the clip has played once.
        float fade = 0.15f;                     ///< Seconds into `next`.
        float speed = 1;

        std::vector<std::vector<std::size_t>> bonesOfTracks;  ///< For each clip; indexes into `bonePaths`.
    };

    struct Transition {
        static void Describe(Fields<Transition>& fields);

        std::vector<std::string> in;  ///< The states it leaves; with none, any.
        std::string to;
        std::string trigger;
        Named<float> when;  ///< Numbers that must have just these values.
        float fade = 0.12f;
    };

    /// Begins in its first state. Of its transitions, the first that holds is taken.
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        Named<State> states;
        std::vector<Transition> transitions;
    };

    static void Describe(Fields<AnimatorGraph>& fields);
    void OnLoaded() override;

    std::vector<std::string> numbers;
    std::vector<std::string> triggers;
    Named<Layer> layers;  ///< A later one overrides the objects that its clips have tracks for.
    std::vector<std::string> bonePaths;

private:
    void Check(const Layer& layer) const;
    void CollectBones(State& state);
};

}  // namespace engine
