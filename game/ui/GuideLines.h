#pragma once

#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/Prelude.h"

namespace engine {
class LineRenderer;
}

class BlockGeneratorKVT;
class LuckyBlockKVT;
class MoneyProducerKVT;
class WorkerKVT;

/// A line on the ground between two objects. With either missing, it draws nothing.
class TutorialLineKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<TutorialLineKVT>& fields);

    /// One from the pool that lies flat, from the player to the target.
    static Ref<TutorialLineKVT> Lead(Ref<TutorialLineKVT> prefab, Ref<SceneObject> target,
                                     Ref<SceneObject> parent = {});

    void SetTarget(Ref<SceneObject> from, Ref<SceneObject> to);
    void ClearTarget() { SetTarget({}, {}); }
    /// Where it leads, if it is drawn.
    Ref<SceneObject> End() const { return start ? end : nullptr; }

    void OnLateUpdate() override;

private:
    Ref<LineRenderer> line;
    Ref<SceneObject> start;
    Ref<SceneObject> end;
};

/// Lets a line's texture flow along it.
class LineOffsetAnimationKVT : public Component {
public:
    static void Describe(Fields<LineOffsetAnimationKVT>& fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    float speed = 1;
    Ref<LineRenderer> line;
};

/// A place that the player can be led to.
class TutorialPointKVT : public Component {
public:
    static void Describe(Fields<TutorialPointKVT>& fields);

    void Show();
    void Hide();
    bool IsShowing() const { return static_cast<bool>(currentLine); }

private:
    Ref<TutorialLineKVT> linePrefab;
    Ref<TutorialLineKVT> currentLine;
};

/// Leads a new player to the nearest dropped worker, or else to the nearest block.
class AttackBlockTutorial : public Component {
public:
    static void Describe(Fields<AttackBlockTutorial>& fields);

    void Show() { needShow = true; }
    void Stop() { needShow = false; }

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<BlockGeneratorKVT> generator;
    Ref<TutorialLineKVT> line;
    bool needShow = false;
    Ref<LuckyBlockKVT> attacking;
    Ref<WorkerKVT> nearestWorker;
};

/// Leads the player, once in all, to the first heap of money that is worth collecting.
class CollectMoneyTutorialPMR : public Component {
public:
    static void Describe(Fields<CollectMoneyTutorialPMR>& fields);

    bool IsCompleted() const;
    void SetIsCompleted(bool value);

    void OnStart() override;
    void OnUpdate() override;

private:
    void CompleteTutorial(Ref<MoneyProducerKVT> collected);

    BigNumberKVT tutorialMoney;
    std::vector<Ref<MoneyProducerKVT>> producers;
    Ref<TutorialLineKVT> linePrefab;
    bool isShowing = false;
    bool isCompleted = false;
    Ref<TutorialLineKVT> currentLine;
    Ref<MoneyProducerKVT> currentProducer;
};
