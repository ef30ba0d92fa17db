/*
 * Declares the fields that graphics share, looks up their rectangle once and keeps the pointer,
 * and works out how a highlight changes a colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Require<RectTransform>().Add("tint", &Graphic::tint);
    fields.Add("raycastTarget", &Graphic::raycastTarget).Add("raycastFilter", &Graphic::raycastFilter);
}

RectTransform& Graphic::Rectangle() const {
    if (!rectangle) rectangle = &*GetComponent<RectTransform>();
    return *rectangle;
}

Color Graphic::Highlighted(Color color) const {
    if (highlight == Highlight::Normal) return color;
    if (highlight == Highlight::Pressed) return (color * 0.86f).WithAlpha(color.a);
    // The weights sum to 1, so black gives 0.25 and white 0.75, whatever the hue.
    const float grey = 0.25f + 0.5f * glm::dot(color.Rgb(), Vec3(0.3f, 0.55f, 0.15f));
    return {grey * 0.96f, grey * 0.98f, grey * 1.08f, color.a};
}

}  // namespace engine
