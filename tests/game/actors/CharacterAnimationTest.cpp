#include "game/actors/CharacterGraphicKVT.h"
#include "game/economy/Equipment.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using CharacterAnimationTest = EngineTest;

// A clip that sent no hit would leave its character stuck in the action for good.
TEST_F(CharacterAnimationTest, EveryActionHitsOnceAndEndsOnEverySkin) {
    auto skins = Resources::Load<ListSkinData>("Datas/_List/Skins")->Datas;
    ASSERT_EQ(skins.size(), 8);
    skins.push_back(Resources::Load<SkinDataKVT>("Datas/Skins#keeper"));

    for (const Ref<SkinDataKVT>& skin : skins) {
        const auto graphic = Make(R"({"components": {"CharacterGraphicKVT": {"main": "@"}}})");
        graphic->GetComponent<CharacterGraphicKVT>()->ChangeModel(skin);
        const auto animator = graphic->GetComponent<CharacterGraphicKVT>()->Animator();
        for (const ActionType type : {ActionType::Attack, ActionType::Mine, ActionType::Open, ActionType::Item}) {
            SCOPED_TRACE(fmt::format("{}, action {}", skin->ID, static_cast<int>(type)));
            int hits = 0;
            animator->Action(type, {}, {this, [&] { ++hits; }}, {});
            // Running off a ledge in the middle of it must not cut it short.
            Step(3);
            animator->ChangeState(AnimationState::Falling);
            ASSERT_TRUE(AdvanceUntil([&] { return !animator->IsDoingAction; }, 0.6));
            EXPECT_EQ(hits, 1);
            animator->ChangeState(AnimationState::Locomotion);
        }
    }
}

}  // namespace
