/*
 * Lists the fields of an animation graph by name, and once a graph is loaded checks it and numbers
 * the bones that its clips move. `OnLoaded` takes each layer in turn: `Check` throws for a name
 * that nothing declares, then `CollectBones` turns the bone path of each track into an index. All
 * layers add to the one `bonePaths`, so a bone that two layers move has the same index in both.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

const Register<AnimatorGraph> classes;

void Expect(bool exists, std::string_view kind, std::string_view name) {
    if (!exists) throw ContentError(fmt::format("there is no {} \"{}\"", kind, name));
}

}  // namespace

void AnimatorGraph::State::Describe(Fields<State>& fields) {
    fields.Add("clips", &State::clips).Add("blend", &State::blend).Add("speed", &State::speed);
    fields.Add("next", &State::next).Add("fade", &State::fade);
}

void AnimatorGraph::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("in", &Transition::in).Add("to", &Transition::to).Add("fade", &Transition::fade);
    fields.Add("trigger", &Transition::trigger).Add("when", &Transition::when);
}

void AnimatorGraph::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("states", &Layer::states).Add("transitions", &Layer::transitions);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& fields) {
    fields.Add("numbers", &AnimatorGraph::numbers).Add("triggers", &AnimatorGraph::triggers);
    fields.Add("layers", &AnimatorGraph::layers);
}

void AnimatorGraph::OnLoaded() {
    for (auto& [name, layer] : layers) {
        Within(name, [&] { Check(layer); });
        for (auto& [stateName, state] : layer.states) CollectBones(state);
    }
}

void AnimatorGraph::Check(const Layer& layer) const {
    const auto expectState = [&](const std::string& name) { Expect(layer.states.Find(name), "state", name); };
    const auto expectNumber = [&](const std::string& name) {
        Expect(std::ranges::count(numbers, name), "number", name);
    };
    if (layer.states.empty()) throw ContentError("a layer needs a state");
    for (const auto& [name, state] : layer.states) {
        if (!state.next.empty()) expectState(state.next);
        // A state with one clip or none has nothing to blend, so its `blend` goes unchecked.
        if (state.clips.size() > 1) expectNumber(state.blend);
    }
    for (const Transition& transition : layer.transitions) {
        expectState(transition.to);
        std::ranges::for_each(transition.in, expectState);
        for (const auto& [name, value] : transition.when) expectNumber(name);
        Expect(transition.trigger.empty() || std::ranges::count(triggers, transition.trigger), "trigger",
               transition.trigger);
    }
}

void AnimatorGraph::CollectBones(State& state) {
    for (const Ref<AnimationClip>& clip : state.clips) {
        // One list for each clip, in the order of `clips`, so that the same index finds a clip and
        // its bones.
        std::vector<std::size_t>& bones = state.bonesOfTracks.emplace_back();
        for (const auto& [bonePath, track] : clip->tracks) {
            // For a new path `find` gives the end, which is the index that the path gets when it
            // is appended next: with two paths known, a third gets 2.
            bones.push_back(std::ranges::find(bonePaths, bonePath) - bonePaths.begin());
            if (bones.back() == bonePaths.size()) bonePaths.push_back(bonePath);
        }
    }
}

}  // namespace engine
