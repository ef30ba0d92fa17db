/*
 * Draws guide lines from the player to a goal and decides when tutorials show them. A
 * TutorialLineKVT keeps two ends and redraws itself in each late update, so its users just set or
 * clear the targets. Lines from Lead are pooled, and whoever keeps one hands it back with Recycle,
 * whereas AttackBlockTutorial steers a line it is given as a field. The money tutorial saves its
 * completion in the player prefs and then switches its own object off.
 */
#include "game/ui/GuideLines.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/PlayerPrefKeysKVT.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/workers/BlockGeneratorKVT.h"
#include "game/workers/LuckyBlockKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"

namespace {
const Register<TutorialLineKVT, LineOffsetAnimationKVT, TutorialPointKVT, AttackBlockTutorial, CollectMoneyTutorialPMR>
    classes;
}

void TutorialLineKVT::Describe(Fields<TutorialLineKVT>& fields) {
    fields.Include<RecyclableObjectKVT>();
    fields.Add("line", &TutorialLineKVT::line);
}

Ref<TutorialLineKVT> TutorialLineKVT::Lead(Ref<TutorialLineKVT> prefab, Ref<SceneObject> target,
                                           Ref<SceneObject> parent) {
    const Ref<TutorialLineKVT> guide = Spawn(prefab, parent);
    guide->Object().SetEulerAngles({90, 0, 0});
    guide->SetTarget(Player()->Object(), target);
    return guide;
}

void TutorialLineKVT::SetTarget(Ref<SceneObject> from, Ref<SceneObject> to) {
    start = from;
    end = to;
}

void TutorialLineKVT::OnLateUpdate() {
    // Raises both ends by 0.2, so that between objects standing at ground height the line does not
    // coincide with the ground.
    constexpr Vec3 Lift{0, 0.2f, 0};
    // The empty list wipes what was drawn before; merely returning would leave the old line in
    // view.
    if (!start || !end) return line->SetPositions({});
    line->SetPositions({start->Position() + Lift, end->Position() + Lift});
}

void LineOffsetAnimationKVT::Describe(Fields<LineOffsetAnimationKVT>& fields) {
    fields.Require<LineRenderer>();
    fields.Add("speed", &LineOffsetAnimationKVT::speed);
}

void LineOffsetAnimationKVT::OnStart() { line = GetComponent<LineRenderer>(); }

void LineOffsetAnimationKVT::OnUpdate() {
    float& offset = line->OwnMaterial().textureOffset.x;
    // Keeps the offset from 0 up to 1, so it cannot grow until float steps become coarse. 0.95 +
    // 0.1 wraps to 0.05, and with a negative speed 0.05 - 0.1 wraps to 0.95.
    offset = glm::fract(offset + speed * Time::Delta());
}

void TutorialPointKVT::Describe(Fields<TutorialPointKVT>& fields) {
    fields.Add("linePrefab", &TutorialPointKVT::linePrefab);
}

void TutorialPointKVT::Show() {
    // Showing twice keeps the first line; a second one would overwrite the reference needed to
    // recycle it.
    if (!currentLine) currentLine = TutorialLineKVT::Lead(linePrefab, Object(), Object());
}

void TutorialPointKVT::Hide() {
    // Empties the field as it takes the line out, so a second Hide does nothing and a later Show
    // fetches a new line.
    if (const auto shown = std::exchange(currentLine, {})) shown->Recycle();
}

void AttackBlockTutorial::Describe(Fields<AttackBlockTutorial>& fields) {
    fields.Add("generator", &AttackBlockTutorial::generator).Add("line", &AttackBlockTutorial::line);
}

void AttackBlockTutorial::OnStart() {
    // Without a world the flag keeps its value, which is false unless Show has been called.
    if (CurrentWorld()) needShow = !DataManagerKVT::Ins()->IsCompleteStealTutorial();
}

void AttackBlockTutorial::OnUpdate() {
    if (!needShow) return line->ClearTarget();
    // Both searches are repeated in each update while the tutorial is on, so the line moves over
    // as soon as another target is nearer.
    nearestWorker = TransformExtensionKVT::Nearest(WorkerGenerator::Ins()->spawnedWorker, Player()->Position());
    attacking = TransformExtensionKVT::Nearest(generator->spawnedBlocks, Player()->Position());
    if (!nearestWorker && !attacking) return line->ClearTarget();
    // A worker wins over a block whatever the distances: with a worker 10 away and a block 2 away,
    // the line leads to the worker. The check above ensures that the block exists when there is no
    // worker.
    line->SetTarget(Player()->Object(), nearestWorker ? nearestWorker->Object() : attacking->Object());
}

void CollectMoneyTutorialPMR::Describe(Fields<CollectMoneyTutorialPMR>& fields) {
    using Self = CollectMoneyTutorialPMR;
    fields.Add("tutorialMoney", &Self::tutorialMoney).Add("producers", &Self::producers);
    fields.Add("linePrefab", &Self::linePrefab);
}

bool CollectMoneyTutorialPMR::IsCompleted() const {
    return PlayerPrefsExtension::GetBool(PlayerPrefKeysKVT::COMPLETED_COLLECT_MONEY_TUTORIAL);
}

void CollectMoneyTutorialPMR::SetIsCompleted(bool value) {
    PlayerPrefsExtension::SetBool(PlayerPrefKeysKVT::COMPLETED_COLLECT_MONEY_TUTORIAL, value);
}

void CollectMoneyTutorialPMR::OnStart() {
    isCompleted = IsCompleted();
    if (isCompleted) return Object().SetActive(false);
    for (const auto& producer : producers) producer->OnCollected.Add(this, &CollectMoneyTutorialPMR::CompleteTutorial);
}

void CollectMoneyTutorialPMR::OnUpdate() {
    if (isShowing) return;
    // Takes the first producer in list order that has reached the threshold, not the richest. With
    // a threshold of 100 and values of 40, 120 and 300, it picks the one with 120. From then on
    // isShowing ends the search, so the goal stays the same.
    const auto ripe = std::ranges::find_if(
        producers, [this](const auto& producer) { return producer->CurrentValue() >= tutorialMoney; });
    if (ripe == producers.end()) return;
    currentProducer = *ripe;
    isShowing = true;
    currentLine = TutorialLineKVT::Lead(linePrefab, currentProducer->Object());
}

void CollectMoneyTutorialPMR::CompleteTutorial(Ref<MoneyProducerKVT> collected) {
    // Before a line is shown currentProducer is empty, so collecting money does not complete the
    // tutorial early. Passing this check therefore also means that currentLine has been set and
    // can be recycled below.
    if (isCompleted || collected != currentProducer) return;
    SetIsCompleted(true);
    isCompleted = true;
    currentLine->Recycle();
    Object().SetActive(false);
}
