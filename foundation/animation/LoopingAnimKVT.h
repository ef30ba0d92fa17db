#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace NQExtension::inline Animation {

/// A decoration that goes on until it is stopped.
class LoopingAnimKVT : public engine::Component {
public:
    static void Describe(engine::Fields<LoopingAnimKVT>& fields);

    /// Starts over if it is playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Whether `autoPlay` plays it each time it is enabled, instead of once when it starts.
    bool StartInEnable() const { return MustStartInEnable() || startInEnable; }

    void OnStart() override;
    void OnEnable() override;

protected:
    virtual bool MustStartInEnable() const { return false; }

private:
    bool autoPlay = true;
    bool startInEnable = false;
};

/// Plays and stops several loops together.
class LoopAnimGroupKVT : public engine::Component {
public:
    static void Describe(engine::Fields<LoopAnimGroupKVT>& fields);

    bool IsAnimating() const { return isAnimating; }
    /// Does nothing unless it is a change.
    void SetIsAnimating(bool value);

private:
    std::vector<engine::Ref<LoopingAnimKVT>> anims;
    bool isAnimating = false;
};

}  // namespace NQExtension::inline Animation
