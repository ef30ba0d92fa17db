#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a graph of clips on the objects below its own, whose poses at its creation are their rest poses.
/// Each time it is enabled it begins in the graph's first states.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    /// These throw for a name that the graph does not declare.
    void SetFloat(std::string_view number, float value);
    void SetInteger(std::string_view number, int value) { SetFloat(number, static_cast<float>(value)); }
    float GetFloat(std::string_view number) const;
    /// It stays set until a transition takes it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /// The state that the layer is in, or is fading into.
    std::string_view StateName(std::size_t layer = 0) const;

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float speed = 1;
    bool realTime = false;
    /// Out of the main camera's sight no pose is worked out. States and events go on.
    bool cullsPose = false;

private:
    friend class Animators;

    struct Playback {
        const AnimatorGraph::State* state;
        std::string_view name;
        float fadeSeconds = 0;
        float weight = 1;
        double progress = 0;  ///< In lengths of its clips, which keeps blended ones in step.
        double eventsSentUpTo = -1;
    };

    /// The last is the present state, fading in over those before it.
    using Playbacks = std::vector<Playback>;
    using Pose = std::vector<PoseOffset>;

    void Advance();
    void TakeTransitions();
    const AnimatorGraph::Transition* FindTransition(std::size_t layer) const;
    void Enter(std::size_t layer, std::string_view state, float fadeSeconds);
    void AdvanceLayer(std::size_t layer, float seconds);
    /// Between which clips a state is: 0.25 is a quarter of the way from the first to the second.
    float BlendPosition(const AnimatorGraph::State& state) const;
    void ShowPose();
    void LayOver(Pose& pose, const Playback& playback) const;

    Ref<AnimatorGraph> graph;
    float cullRadius = 4;  ///< All that it moves lies this near to its object.
    std::vector<float> numbers;
    std::vector<bool> triggers;
    std::vector<Playbacks> layers;
    std::vector<Bone> bones;
    Pose pose, below, target;  ///< Kept between frames only for their memory.
};

}  // namespace engine
