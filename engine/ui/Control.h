#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Graphic;

enum class Transition { None, ColorTint };

/// What buttons, sliders and text inputs share: they can be switched off, and darken under a finger.
/// A subclass that overrides a hook or a handler calls this one too.
class Control : public Component, public IPressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// Its own flag is set, and no canvas group locks it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// The one that content names, or else that of its own object.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

    Transition transition = Transition::ColorTint;

private:
    void ShowState() const;

    Ref<Graphic> targetGraphic;
    bool interactable = true;
    int fingers = 0;
};

}  // namespace engine
