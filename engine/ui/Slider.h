#pragma once

#include "engine/content/ContentEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;
class RectTransform;

/// A value chosen along the width of its rectangle. It fills `fillImage`, and anchors `handle` across its parent.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Clamps it, and raises `OnValueChanged` if that is a change.
    void SetValue(float next);
    void SetValueWithoutNotify(float next);

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override;

    ContentEvent<float> OnValueChanged;

private:
    Ref<Image> fillImage;
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace engine
