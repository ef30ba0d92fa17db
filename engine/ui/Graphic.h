#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class IRaycastFilter;
class Painter;
class RectTransform;

/// How a button has its graphic drawn.
enum class Highlight { Normal, Pressed, Disabled };

/// Something that a canvas draws into the rectangle of its object.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    /// Fainter than this, it is as good as not painted: the labels in the world need not keep off it.
    static constexpr float Faintest = 0.05f;

    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    void SetHighlight(Highlight value) { highlight = value; }
    RectTransform& Rectangle() const;

    virtual void Paint(Painter& painter) const = 0;

    bool raycastTarget = true;  ///< It stops fingers, however transparent it is.
    Ref<IRaycastFilter> raycastFilter;

protected:
    /// The colour as the highlight changes it.
    Color Highlighted(Color color) const;

private:
    Color tint;
    Highlight highlight = Highlight::Normal;
    mutable RectTransform* rectangle = nullptr;
};

}  // namespace engine
