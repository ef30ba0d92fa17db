#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SightFade.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WorldSign.h"

namespace engine {

struct TextLayout;

/// Outlined text, on a canvas or by itself in the world. It is laid out only when it is measured or drawn.
/// It understands `<color=#f80>`, which replaces the tint, and the effect tags of `Constants/TextEffects.json`;
/// any other tag is shown as it is written.
class Label : public Graphic, public WorldSign, public SeeThrough {
public:
    static void Describe(Fields<Label>& fields);
    Label();
    ~Label() override;

    void SetSeeThrough(float opacity) override { seeThrough = opacity; }

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// As the player reads it, without tags.
    std::string PlainText() const;

    /// The height of a line, in the units of its object: in the world, 0.5 is half a metre.
    float FontSize() const { return size; }
    void SetFontSize(float value);
    /// The room that the text takes as it is drawn, wrapped and shrunk.
    Vec2 TextSize() const;
    /// Where in its rectangle the text is drawn, in the units of its object.
    Rect TextRect() const;

    void Paint(Painter& painter) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;

    Align align = Align::Center;
    bool wrap = false;
    bool shrink = true;     ///< Gets smaller until it fits, along each side of the rectangle that has a length.
    bool fitWidth = false;  ///< Makes the rectangle as wide as the text, for a row to arrange.
    bool richText = true;
    bool caret = false;     ///< Shows a bar after the last letter.
    float outline = 0.09f;  ///< As a share of the font size, up to 0.16.
    Color outlineColor{0.13f, 0.09f, 0.24f, 1};
    float shadow = 0.06f;  ///< How far the outline is repeated below, as a share of the font size.
    /// In the world, it keeps out of the way of the interface and of other labels: see `WorldSigns`. Letters painted on
    /// something keep out of the way of the interface alone.
    bool givesWay = true;
    SignPlacement placement;

private:
    const TextLayout& LaidOut() const;
    void FitWidth();
    void StandInWorld(bool value);

    std::string text;
    float size = 32;
    mutable std::unique_ptr<TextLayout> layout;
    mutable bool textChanged = true;
    bool isInWorld = false;  ///< Under no canvas, and so one of the `WorldSigns`.
};

}  // namespace engine
