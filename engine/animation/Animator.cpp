/*
 * Plays a graph of states on the objects below an animated one. Each frame a system advances every
 * enabled animator: transitions are taken, playbacks and their fades move on, and events are sent;
 * then the pose is blended and written to the bones. Each layer keeps a list of playbacks, oldest
 * first, whose last entry is the current state. That list must never be empty, since the current
 * state is read from its back.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

const Register<Animator> classes;

// Throws for an unknown name, so a misspelt number or trigger fails at once rather than being
// ignored.
std::size_t IndexIn(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("the animator has no \"{}\"", name));
    return found - names.begin();
}

// Tests a sphere against the camera's view, erring towards seeing it. With a 60 degree field of
// view, a sphere of radius 1 that is 9 ahead gets a half height of 10 * 0.577 = 5.77, so it counts
// as visible up to 6.77 above or below the centre. An orthographic camera sees everything.
bool MaySee(const Camera& camera, Vec3 center, float radius) {
    const Vec3 local = glm::conjugate(camera.Object().Rotation()) * (center - camera.Position());
    const float halfHeight = (local.z + radius) * std::tan(glm::radians(camera.fieldOfView / 2));
    return camera.orthographic || (local.z > -radius && std::abs(local.y) - radius < halfHeight &&
                                   std::abs(local.x) - radius < halfHeight * camera.Aspect());
}

}  // namespace

// Runs the animators in the order they were enabled.
class Animators final : public System {
public:
    Animators() {
        RunIn(Phase::Animation, [this] { Run(); });
    }

    std::vector<Ref<Animator>> enabled;  ///< Empty where one has left.

private:
    void Run() {
        std::erase(enabled, nullptr);
        const Ref<Camera> camera = Camera::Main();
        // Events may enable or disable animators during the loop. The count is taken beforehand,
        // so newcomers wait for the next frame, and indices stay valid when the list grows.
        for (std::size_t i = 0, count = enabled.size(); i < count; ++i) {
            Animator* const animator = enabled[i].Get();
            if (!animator) continue;
            Guarded(animator, [&] {
                animator->Advance();
                const bool isCulled =
                    animator->cullsPose && camera && !MaySee(*camera, animator->Position(), animator->cullRadius);
                // Only the pose is skipped out of view; states and events have already advanced.
                if (!isCulled) animator->ShowPose();
            });
        }
    }
};

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::graph).Add("speed", &Animator::speed).Add("realTime", &Animator::realTime);
    fields.Add("cullsPose", &Animator::cullsPose).Add("cullRadius", &Animator::cullRadius);
}

void Animator::OnLoaded() {
    if (!graph) throw ContentError("an animator needs a graph");
}

void Animator::OnCreate() {
    // The order follows `bonePaths`, because the graph's tracks refer to bones by index.
    for (const std::string& path : graph->bonePaths) bones.emplace_back(Object().Find(path));
    numbers.resize(graph->numbers.size());
    triggers.resize(graph->triggers.size());
}

void Animator::OnEnable() {
    // Every layer starts afresh in its first state, without a fade. Numbers and triggers keep
    // their values.
    layers.assign(graph->layers.size(), {});
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        Enter(layer, graph->layers[layer].second.states.front().first, 0);
    }
    Use<Animators>().enabled.emplace_back(this);
}

// Blanks the entry instead of erasing it, since this may happen while `Run` is walking the list.
void Animator::OnDisable() { std::ranges::replace(Use<Animators>().enabled, Ref(this), Ref<Animator>()); }

void Animator::SetFloat(std::string_view number, float value) {
    // Allows a number to be set before `OnCreate` has sized the list; later it changes nothing.
    numbers.resize(graph->numbers.size());
    numbers[IndexIn(graph->numbers, number)] = value;
}

float Animator::GetFloat(std::string_view number) const {
    const std::size_t index = IndexIn(graph->numbers, number);
    return index < numbers.size() ? numbers[index] : 0;
}

void Animator::SetTrigger(std::string_view trigger) {
    triggers.resize(graph->triggers.size());
    triggers[IndexIn(graph->triggers, trigger)] = true;
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers.resize(graph->triggers.size());
    triggers[IndexIn(graph->triggers, trigger)] = false;
}

std::string_view Animator::StateName(std::size_t layer) const { return layers.at(layer).back().name; }

void Animator::Advance() {
    TakeTransitions();
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    // An event sent by one layer may disable this animator, and the remaining layers must then
    // stop.
    for (std::size_t layer = 0; layer < layers.size() && IsActiveAndEnabled(); ++layer) AdvanceLayer(layer, seconds);
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger before it is spent.
    std::vector<std::string_view> spent;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const AnimatorGraph::Transition* transition = FindTransition(layer);
        if (!transition) continue;
        if (!transition->trigger.empty()) spent.push_back(transition->trigger);
        const auto& clips = layers[layer].back().state->clips;
        // A trigger that leads to the state already playing restarts it only if its first clip
        // does not loop. The trigger is spent either way.
        const bool restarts = !transition->trigger.empty() && !clips.empty() && !clips.front()->loop;
        if (transition->to != StateName(layer) || restarts) Enter(layer, transition->to, transition->fade);
    }
    for (const std::string_view trigger : spent) ResetTrigger(trigger);
}

// Transitions are tried in the graph's order and the first match wins, even if it leads to the
// current state and so hides later ones. An empty trigger, `in` or `when` sets no condition.
// Numbers must match exactly, which suits whole values such as states.
const AnimatorGraph::Transition* Animator::FindTransition(std::size_t layer) const {
    const auto hasValue = [this](const auto& wanted) { return GetFloat(wanted.first) == wanted.second; };
    for (const AnimatorGraph::Transition& transition : graph->layers[layer].second.transitions) {
        if (!transition.trigger.empty() && !triggers[IndexIn(graph->triggers, transition.trigger)]) continue;
        if (!transition.in.empty() && std::ranges::count(transition.in, StateName(layer)) == 0) continue;
        if (std::ranges::all_of(transition.when, hasValue)) return &transition;
    }
    return nullptr;
}

// The name is kept as a view, so it must come from the graph and not from a temporary string.
// Without a fade the weight starts at 1, so `AdvanceLayer` never divides by a zero fade.
void Animator::Enter(std::size_t layer, std::string_view state, float fadeSeconds) {
    layers[layer].push_back(
        {graph->layers[layer].second.states.Find(state), state, fadeSeconds, fadeSeconds > 0 ? 0.0f : 1.0f});
}

void Animator::AdvanceLayer(std::size_t layer, float seconds) {
    Playbacks& playbacks = layers[layer];
    std::size_t firstShown = 0;
    for (std::size_t i = 0; i < playbacks.size(); ++i) {
        Playback& playback = playbacks[i];
        if (playback.weight < 1) playback.weight = std::min(1.0f, playback.weight + seconds / playback.fadeSeconds);
        // A playback at full weight hides all the older ones, which are dropped below. With
        // weights 1, 0.4, 1 and 0.2, the last two remain, so the oldest kept is always at full
        // weight.
        if (playback.weight == 1) firstShown = i;
        const auto& clips = playback.state->clips;
        if (clips.empty()) continue;
        // Blended clips share one progress and a blended length, which keeps them in step. Halfway
        // between lengths of 1 and 2 seconds the length is 1.5, so 0.3 seconds at speed 1 add 0.2.
        const float position = BlendPosition(*playback.state);
        const float length =
            Lerp(clips[std::floor(position)]->length, clips[std::ceil(position)]->length, glm::fract(position));
        playback.progress += seconds * playback.state->speed / length;
    }
    playbacks.erase(playbacks.begin(), playbacks.begin() + static_cast<std::ptrdiff_t>(firstShown));

    // A copy, since an event may do anything to this animator.
    const Playback present = playbacks.back();
    // Marked as sent before anything is called, while the list is still known to be unchanged.
    playbacks.back().eventsSentUpTo = present.progress;
    const AnimatorGraph::State& state = *present.state;
    if (present.progress >= 1 && !state.next.empty()) Enter(layer, state.next, state.fade);
    if (state.clips.empty()) return;
    // Only the current state sends events, and of its blended clips only the nearest: position 1.4
    // uses clip 1, and 1.6 uses clip 2.
    state.clips[std::lround(BlendPosition(state))]->SendEvents(Object(), present.eventsSentUpTo, present.progress);
}

// Spreads a number from 0 to 1 over the clips: with three of them, 0.75 gives 1.5, halfway between
// the last two. The clamp keeps the indices in range.
float Animator::BlendPosition(const AnimatorGraph::State& state) const {
    return state.clips.size() > 1 ? Clamp01(GetFloat(state.blend)) * static_cast<float>(state.clips.size() - 1) : 0;
}

void Animator::ShowPose() {
    // Starts from no offset, so a bone that no clip moves returns to its rest pose.
    pose.assign(bones.size(), {});
    for (const Playbacks& playbacks : layers) {
        below = pose;
        for (const Playback& playback : playbacks) {
            // Each state is laid over the layers below, not over the state it replaces. Bones it
            // has no track for thus fade back to those layers.
            target = below;
            LayOver(target, playback);
            for (std::size_t bone = 0; bone < pose.size(); ++bone)
                pose[bone] = Lerp(pose[bone], target[bone], playback.weight);
        }
    }
    for (std::size_t bone = 0; bone < bones.size(); ++bone) bones[bone].Apply(pose[bone]);
}

void Animator::LayOver(Pose& result, const Playback& playback) const {
    const AnimatorGraph::State& state = *playback.state;
    if (state.clips.empty()) return;
    const auto layClip = [&](std::size_t index, float weight, const std::vector<std::size_t>& alsoInOther) {
        const AnimationClip& clip = *state.clips[index];
        for (std::size_t track = 0; track < clip.tracks.size(); ++track) {
            const std::size_t bone = state.bonesOfTracks[index][track];
            const PoseOffset sampled = clip.Sample(clip.tracks[track].second, playback.progress);
            // At position 1.25, a bone in both clips takes clip 1 whole and then a quarter of clip
            // 2, giving shares of 0.75 and 0.25. Laying clip 1 at only 0.75 would let the pose
            // below show through.
            result[bone] = Lerp(result[bone], sampled, std::ranges::count(alsoInOther, bone) ? 1 : weight);
        }
    };
    // Where both clips have a track, the first is laid down whole for the second to be blended over.
    const float position = BlendPosition(state);
    const auto first = static_cast<std::size_t>(position);
    const float share = glm::fract(position);
    // On a whole position there may be no next clip, so this must return before `first + 1` is
    // used.
    if (share == 0) return layClip(first, 1, {});
    layClip(first, 1 - share, state.bonesOfTracks[first + 1]);
    layClip(first + 1, share, {});
}

}  // namespace engine
