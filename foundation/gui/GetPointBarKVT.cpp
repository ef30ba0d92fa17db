/*
 * Plays a collect effect: a batch of pooled icons hops out of a point, flies to a target image and
 * makes the bar pulse at each landing. Get starts the routine IEGet, which launches the whole
 * batch in one loop and then waits on a counter that the arrivals bring down. The icons land one
 * after another because their travel times differ, not because their launches are delayed.
 */
#include "foundation/gui/GetPointBarKVT.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<JumpIconKVT, GetPointBarKVT> classes;

void JumpIconKVT::Describe(Fields<JumpIconKVT>& fields) {
    fields.Include<RecyclableObjectKVT>()
        .Add("iconImage", &JumpIconKVT::iconImage)
        .Add("timeCollect", &JumpIconKVT::timeCollect)
        .Add("jumpPower", &JumpIconKVT::jumpPower)
        .Add("jumpRange", &JumpIconKVT::jumpRange);
}

void JumpIconKVT::SetIcon(Ref<Sprite> sprite, bool setNativeSize) {
    CanvasUIExtension::SetSprite(iconImage, sprite, setNativeSize);
}

void JumpIconKVT::SetSize(Vec2 size) { iconImage->Rectangle().SetSize(size); }

void JumpIconKVT::Jump(Vec3 initPos, float timeJump, Callback<> finish) {
    // A reused icon may have ended its last run in JumpFade with an alpha of 0, so it is made
    // opaque before it moves.
    CanvasUIExtension::SetAlpha(iconImage, 1);
    Object().SetPosition(initPos);
    const Vec3 landing = Vector3ExtensionKVT::GetRandomInRange(initPos, jumpRange, jumpRange, 0);
    tween::Jump(this, Object(), landing, jumpPower, timeJump).SetRealTime().OnComplete(std::move(finish));
}

void JumpIconKVT::JumpMove(Vec3 initPos, Vec3 targetPos, float timeJump, float timeMove, Callback<> finish) {
    // The values are captured by copy, because this runs when the hop ends, long after JumpMove
    // has returned.
    const auto fly = [=, this] { tween::Move(this, Object(), targetPos, timeMove).SetRealTime().OnComplete(finish); };
    Jump(initPos, timeJump, {this, fly});
}

void JumpIconKVT::JumpFade(Vec3 initPos, float timeJump, float timeFade, Callback<> finish) {
    const auto fade = [=, this] { tween::Fade(this, iconImage, 0, timeFade).SetRealTime().OnComplete(finish); };
    Jump(initPos, timeJump, {this, fade});
}

void GetPointBarKVT::Describe(Fields<GetPointBarKVT>& fields) {
    fields.Add("target", &GetPointBarKVT::target)
        .Add("scaleTarget", &GetPointBarKVT::scaleTarget)
        .Add("iconPrefab", &GetPointBarKVT::iconPrefab)
        .Add("timeIncrease", &GetPointBarKVT::timeIncrease)
        .Add("totalTimeRoot", &GetPointBarKVT::totalTimeRoot);
}

void GetPointBarKVT::Get(int quantities, Vec3 position, Callback<> stepFinish, Callback<> finish) {
    StartRoutine(IEGet(quantities, position, std::move(stepFinish), std::move(finish)));
}

Routine GetPointBarKVT::IEGet(int quantities, Vec3 position, Callback<> stepFinish, Callback<> finish) {
    const auto flying = std::make_shared<int>(quantities);  // The icons fly on if this routine ends.
    const Callback<> arrived{this, [flying, stepFinish] {
                                 --*flying;
                                 stepFinish();
                             }};
    // With the defaults of 1 and 0.15, three icons take 1, 1.15 and 1.3 seconds, and so land 0.15
    // seconds apart.
    for (int i = 0; i < quantities; ++i)
        Launch(position, totalTimeRoot + timeIncrease * static_cast<float>(i), arrived);
    // A quantity of 0 or less launches nothing and meets this condition from the start, so
    // `finish` still runs, without any arrival.
    co_await Until([flying] { return *flying <= 0; });
    finish();
}

void GetPointBarKVT::Launch(Vec3 position, float seconds, Callback<> arrived) {
    const Ref<JumpIconKVT> icon = PoolObjectsKVT::Ins()->Spawn(iconPrefab, Object());
    icon->Object().SetLocalScale(Vec3(1));
    icon->SetIcon(target->GetSprite(), true);
    // This must follow SetIcon, whose native size would otherwise replace the size of the target.
    icon->SetSize(target->Rectangle().Size());

    const auto land = [this, icon, arrived] {
        arrived();
        icon->Recycle();
        Pulse();
    };
    // The hop takes a random 40 to 60 percent of the time and the flight takes the rest, so the
    // arrival stays on schedule whatever is drawn. Of 1 second, a draw of 0.45 leaves 0.55 for the
    // flight.
    const float timeJump = Random::Range(0.4f, 0.6f) * seconds;
    // The target's position is read at launch, so an icon in the air does not follow a bar that
    // moves.
    icon->JumpMove(position, target->Position(), timeJump, seconds - timeJump, {this, land});
}

void GetPointBarKVT::Pulse() {
    // A pulse lasts 0.3 seconds, while arrivals are 0.15 apart by default. The running pulse is
    // therefore killed and the scale put back to 1, or two sequences would drive the same scale
    // and the new one would start from a swollen size.
    iconSeq.Kill();
    scaleTarget->SetLocalScale(Vec3(1));
    iconSeq = Sequence(this)
                  .Append(tween::Scale(this, scaleTarget, Vec3(1.3f), 0.1f))
                  .Append(tween::Scale(this, scaleTarget, Vec3(1), 0.2f))
                  .SetRealTime();
}

}  // namespace NQExtension::inline UI
