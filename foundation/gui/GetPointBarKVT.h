#pragma once

#include "engine/tween/Tween.h"
#include "foundation/core/RecyclableObjectKVT.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace NQExtension::inline UI {

/// An icon that hops to a random spot nearby, on real time. Positions are in the world of its canvas.
class JumpIconKVT : public RecyclableObjectKVT {
public:
    static void Describe(engine::Fields<JumpIconKVT>& fields);

    void SetIcon(engine::Ref<engine::Sprite> sprite, bool setNativeSize);
    void SetSize(engine::Vec2 size);

    void Jump(engine::Vec3 initPos, float timeJump, engine::Callback<> finish = {});
    /// Then flies straight to the target.
    void JumpMove(engine::Vec3 initPos, engine::Vec3 targetPos, float timeJump, float timeMove,
                  engine::Callback<> finish = {});
    /// Then fades away.
    void JumpFade(engine::Vec3 initPos, float timeJump, float timeFade, engine::Callback<> finish = {});

private:
    engine::Ref<engine::Image> iconImage;
    float timeCollect = 0;
    float jumpPower = 50;   ///< The height of the arc.
    float jumpRange = 100;  ///< Half the side of the square that it lands in.
};

/// The collect effect of a currency bar: icons burst out of a point and fly into the bar's own, which pulses.
class GetPointBarKVT : public engine::Component {
public:
    static void Describe(engine::Fields<GetPointBarKVT>& fields);

    /// `position` is in the world of the canvas. `stepFinish` runs at each arrival, and `finish` after the last
    /// unless the bar was hidden meanwhile.
    void Get(int quantities, engine::Vec3 position, engine::Callback<> stepFinish = {}, engine::Callback<> finish = {});

private:
    engine::Routine IEGet(int quantities, engine::Vec3 position, engine::Callback<> stepFinish,
                          engine::Callback<> finish);
    void Launch(engine::Vec3 position, float seconds, engine::Callback<> arrived);
    void Pulse();

    engine::Ref<engine::Image> target;
    engine::Ref<engine::SceneObject> scaleTarget;
    engine::Ref<JumpIconKVT> iconPrefab;
    float timeIncrease = 0.15f;  ///< Real seconds that each icon takes longer than the one before.
    float totalTimeRoot = 1;     ///< Those that the first takes.
    engine::Tween iconSeq;
};

}  // namespace NQExtension::inline UI
