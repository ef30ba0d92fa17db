#pragma once

#include <vector>

#include "foundation/gui/GraphicAnimKVT.h"

namespace engine {
class CanvasGroup;
}

namespace NQExtension::inline GUI {

/// Shows and hides a screen through the animations that are on or below its object, and active, when it is created.
class GUIAnimKVT : public engine::Component {
public:
    static void Describe(engine::Fields<GUIAnimKVT>& fields);

    /// `finish` runs when all have finished, or never if another call comes first.
    void PlayAnim(GraphicState state, engine::Callback<> finish = {});
    bool NeedPlayAnim(GraphicState state) const;
    engine::Ref<engine::CanvasGroup> Group() const { return group; }

    void OnCreate() override;

private:
    bool animatingInteractable = true;
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;
    bool isPlaying = false;
    std::vector<engine::Ref<BaseGraphicAnimKVT>> anims;
    engine::Ref<engine::CanvasGroup> group;
};

}  // namespace NQExtension::inline GUI
