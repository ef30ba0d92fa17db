/*
 * While playing, moves a clip on at each update, poses the bones, switches objects on and off and
 * sends the clip's events for the span just passed. `Play` only resets the state; the next update
 * does the work.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
const Register<TimelinePlayer> classes;
}

void TimelinePlayer::Appearance::Describe(Fields<Appearance>& fields) {
    fields.Add("object", &Appearance::object).Add("start", &Appearance::start).Add("end", &Appearance::end);
}

void TimelinePlayer::Describe(Fields<TimelinePlayer>& fields) {
    fields.Add("clip", &TimelinePlayer::clip).Add("appearances", &TimelinePlayer::appearances);
}

void TimelinePlayer::OnLoaded() {
    if (!clip) throw ContentError("a timeline needs a clip");
}

void TimelinePlayer::OnCreate() {
    for (const auto& [path, track] : clip->tracks) bones.emplace_back(Object().Find(path));
}

void TimelinePlayer::Play() {
    isPlaying = true;
    progress = -1;
}

void TimelinePlayer::OnUpdate() {
    if (!isPlaying) return;
    // The first frame shows the clip at exactly 0. After that, 0.1 s of a 2 s clip adds 0.05.
    const double before = std::exchange(progress, progress < 0 ? 0 : progress + Time::Delta() / clip->length);
    // Settled before the rest, so the frame that reaches the end is still shown in full.
    isPlaying = clip->loop || progress < 1;
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].Apply(clip->Sample(clip->tracks[i].second, progress));
    const double time = progress * clip->length;
    for (const auto& [object, start, end] : appearances) object->SetActive(time >= start && time < end);
    clip->SendEvents(Object(), before, progress);
}

}  // namespace engine
