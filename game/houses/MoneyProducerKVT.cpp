/*
 * Covers the ways workers turn into wallet money: a heap that grows on a timer, a multiplied
 * payout for a whole house, and a sale of the carried worker. Each heap change goes through Init,
 * which keeps the value and its label in step, and SetCurrentValue adds the callback. All three
 * ways end in the current world's Get.
 */
#include "game/houses/MoneyProducerKVT.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "foundation/animation/SingleAnimationKVT.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<MoneyProducerKVT, CollectAllGroupKVT, SellWorkerButtonKVT> classes;
}

void MoneyProducerKVT::Describe(Fields<MoneyProducerKVT>& fields) {
    using Self = MoneyProducerKVT;
    fields.Add("moneyText", &Self::moneyText).Add("collectParticle", &Self::collectParticle);
    fields.Add("collectSounds", &Self::collectSounds).Add("collectAnimation", &Self::collectAnimation);
}

void MoneyProducerKVT::SetCurrentValue(BigNumberKVT value) {
    Init(value);
    OnUpdateMoney(value);
}

void MoneyProducerKVT::Init(BigNumberKVT money) {
    currentValue = money;
    moneyText->SetText("$" + money.RoundString(1));
}

void MoneyProducerKVT::Activate(bool on) {
    moneyText->Object().SetActive(on);
    IsActivated = on;
}

void MoneyProducerKVT::OnUpdate() {
    // While inactive, the heap neither grows nor polls its timer.
    if (!IsActivated || !timer.Call()) return;
    const float multiplier = DataManagerKVT::Ins()->MoneyMult * GameplayManagerKVT::Ins()->IncomeMultiplier;
    // Both multipliers apply at the moment of the tick, so a change affects later ticks and not
    // the heap so far. Income 10 with multipliers 2 and 1.5 adds 30.
    SetCurrentValue(currentValue + generateValue * multiplier);
}

void MoneyProducerKVT::OnCharacterEnter(CapsuleMover& /*character*/) {
    // The flag guards only stepping onto the heap; a direct call to Collect ignores it.
    if (IsCollectable) Collect();
}

void MoneyProducerKVT::Collect() {
    // A heap of exactly 0.5 or less stays and keeps growing, with no event, sound or payment.
    if (currentValue <= BigNumberKVT(0.5)) return;
    if (collectAnimation) collectAnimation->Play();
    OnCollect.Raise();
    AudioManager::TryPlaySFX(ListExtensionKVT::RandomElement(collectSounds));
    // The payment must come before Clear, which zeroes currentValue. OnCollected follows both, so
    // its listeners find an empty heap.
    CurrentWorld()->Get(currentValue, 3);
    collectParticle->Play();
    Clear();
    OnCollected.Raise(this);
}

void CollectAllGroupKVT::Describe(Fields<CollectAllGroupKVT>& fields) {
    using Self = CollectAllGroupKVT;
    fields.Add("totalMoneyText", &Self::totalMoneyText).Add("multiplier", &Self::multiplier);
    fields.Add("house", &Self::house).Add("button", &Self::button);
}

void CollectAllGroupKVT::OnStart() {
    button->SetContent(fmt::format("Collect x{0}", multiplier));
    button->OnClickEvent.Add(this, &CollectAllGroupKVT::ClickGetMore);
}

void CollectAllGroupKVT::OnUpdate() { totalMoneyText->SetText(fmt::format("${0}", house->GetMoneyEarned())); }

void CollectAllGroupKVT::ClickGetMore() {
    API::AdManager::Ins()->ShowRewardedVideo("collect_more_coin", {this, &CollectAllGroupKVT::CollectAll});
}

void CollectAllGroupKVT::CollectAll() {
    // The sum is read when the ad reward arrives, not at the click, so income earned meanwhile
    // counts too. It must be read before ClearMoney: 200 with multiplier 3 pays 600.
    CurrentWorld()->Get(house->GetMoneyEarned() * multiplier, 10);
    house->ClearMoney();
}

void SellWorkerButtonKVT::Describe(Fields<SellWorkerButtonKVT>& fields) {
    fields.Add("button", &SellWorkerButtonKVT::button).Add("sellParticle", &SellWorkerButtonKVT::sellParticle);
}

void SellWorkerButtonKVT::OnStart() { button->OnClickEvent.Add(this, &SellWorkerButtonKVT::ClickSell); }

void SellWorkerButtonKVT::ClickSell() {
    const Ref<WorkerKVT> worker = Player()->workerCollector->Pop();
    // Nothing was carried, so the player gets a message and no money moves.
    if (!worker) return Notify("You dont have zorblet!");
    // A worker still tied to a slot has its steal completed before it is recycled.
    if (worker->CurrentSlot) worker->CurrentSlot->FinishSteal(true);
    worker->Recycle();
    sellParticle->Play();
    CurrentWorld()->Get(worker->Data->UpgradePrice, 3);
    Track("delete_worker", {{"worker_id", worker->Data->ID}});
}
