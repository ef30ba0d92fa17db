/*
 * Lays out a text when it is needed, paints it as coats of glyphs and keeps the label on the lists
 * of Interface. Measuring and painting both go through LaidOut, which repeats the work only after
 * the text or its frame has changed. Paint puts the dark coats down first and the coloured letters
 * over them. Enabling, disabling and changing parents pass through StandInWorld, which tells the
 * world signs when a label comes or goes.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

const Register<Label> classes;

constexpr float WidestOutline = 0.16f;

/// One coat of all the letters of a text. Lengths are shares of the font size.
struct Coat {
    float grow = 0;
    float drop = 0;
    Color color;
    bool takesTags = false;
};

void PaintGlyph(Painter& painter, Glyph& glyph, Vec2 pen, float fontSize, float grow, Color color) {
    Font& font = Use<Font>();
    const Rect field = font.FieldOf(glyph);
    if (field.size.x <= 0) return;
    // Only as much of the field as can show, for every pixel of it costs.
    const float pixel = 1 / (fontSize * painter.CurrentSpace().pixelsPerUnit);
    // Leaves one pixel past the grown letter for its smooth edge: 1/64 of the font size at size 32
    // and 2 pixels per unit. The cap stays half an atlas pixel inside the field.
    const float rim = std::min(grow + pixel, Font::Reach - 0.5f / Font::PixelsPerUnit);
    const Vec2 size = glyph.ink.size + 2 * rim;
    const Vec2 atlas = font.Atlas().Size();
    painter.AddRect(
        {pen + (glyph.ink.min - rim) * fontSize, size * fontSize}, color,
        {(field.min + (Font::Reach - rim) * Font::PixelsPerUnit) / atlas, size * Font::PixelsPerUnit / atlas});
}

void PaintCoat(Painter& painter, const TextLayout& text, Vec2 upperLeft, const Coat& coat) {
    // The field is 0.5 on a letter's outline and falls to 0 at Font::Reach outside it, so growth
    // lowers the threshold: growing by half of Reach gives 0.25.
    const float edge = 0.5f - coat.grow / (2 * Font::Reach);
    // The pixels that the field's whole range covers. With an edge of 0.25 the floor below is 2,
    // at which an empty field gives (0 - 0.25) * 2 + 0.5 = 0 in the shader.
    const float span = 2 * Font::Reach * text.fontSize * painter.CurrentSpace().pixelsPerUnit;
    // However small the text, the empty rim of a field must stay empty.
    painter.UseField(Use<Font>().Atlas(), edge, std::max(span, 0.5f / edge));
    const TextEffects& effects = Use<TextEffects>();
    for (float place = 0; const TextLayout::Letter& letter : text.letters) {
        Color color = coat.color;
        if (coat.takesTags) {
            // An effect's colour goes before a colour tag, and that before the tint. The coat's
            // alpha is multiplied in afterwards, so tagged letters fade with the rest.
            color = effects.ColorAt(letter.style, place).value_or(letter.style.color.value_or(color.WithAlpha(1)));
            color.a *= coat.color.a;
        }
        // The place moves on only here, after ColorAt has used it, so both effects see the same
        // index for a letter.
        const Vec2 pen = letter.pen + Vec2(0, effects.Lift(letter.style, place++) - coat.drop);
        PaintGlyph(painter, *letter.glyph, upperLeft + pen * text.fontSize, text.fontSize, coat.grow, color);
    }
}

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Include<Graphic>().Add("text", &Label::text).Add("size", &Label::size).Add("align", &Label::align);
    fields.Add("wrap", &Label::wrap).Add("shrink", &Label::shrink).Add("fitWidth", &Label::fitWidth);
    fields.Add("richText", &Label::richText).Add("shadow", &Label::shadow);
    fields.Add("outline", &Label::outline).Add("outlineColor", &Label::outlineColor);
    fields.Add("billboard", &Label::billboard).Add("fadeNear", &Label::fadeNear).Add("fadeFar", &Label::fadeFar);
    fields.Add("goneWithin", &Label::goneWithin);
    fields.Add("givesWay", &Label::givesWay);
    fields.Method("SetText", &Label::SetText);
}

Label::Label() { raycastTarget = false; }
Label::~Label() = default;

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // Must be set before FitWidth, which measures through LaidOut and would otherwise get the old
    // layout.
    textChanged = true;
    FitWidth();
}

std::string Label::PlainText() const {
    std::vector<StyledCharacter> characters;
    ReadStyledText(text, richText, characters);
    std::string plain;
    for (const StyledCharacter& character : characters) plain += character.bytes;
    return plain;
}

void Label::SetFontSize(float value) {
    size = value;
    FitWidth();
}

Vec2 Label::TextSize() const {
    const TextLayout& laidOut = LaidOut();
    // The layout counts in shares of its own font size, which may be below the label's size after
    // shrinking.
    return laidOut.size * laidOut.fontSize;
}

Rect Label::TextRect() const {
    const Rect area = Rectangle().LocalRect();
    const Vec2 block = TextSize();
    return {area.min + (area.size - block) * FractionOf(align), block};
}

void Label::Paint(Painter& painter) const {
    const TextLayout& laidOut = LaidOut();
    if (Tint().a <= 0 || laidOut.fontSize <= 0) return;
    const Rect block = TextRect();
    const Vec2 upperLeft = block.min + Vec2(0, block.size.y);

    // The tint's alpha counts twice in the dark coats, so 0.5 leaves 0.25. The space's alpha does
    // too, as AddQuad multiplies it in again.
    if (outline > 0) {
        // The dark coats fade sooner, or they would show through fading letters.
        const Color dark = outlineColor.WithAlpha(outlineColor.a * Tint().a * Tint().a * painter.CurrentSpace().alpha);
        const float grow = std::min(outline, WidestOutline);
        if (shadow > 0) PaintCoat(painter, laidOut, upperLeft, {grow, shadow, dark});
        PaintCoat(painter, laidOut, upperLeft, {grow, 0, dark});
    }
    PaintCoat(painter, laidOut, upperLeft, {.color = Highlighted(Tint()), .takesTags = true});
    if (!caret) return;
    // Leaves the font's field, or the bar would be cut out of the atlas like a letter.
    painter.UseColors();
    painter.AddRect(
        {upperLeft + (laidOut.end + Vec2(0.06f, -0.12f)) * laidOut.fontSize, Vec2(0.08f, 0.92f) * laidOut.fontSize},
        Tint());
}

void Label::OnCreate() { FitWidth(); }
void Label::OnEnable() {
    Use<Interface>().labels.push_back(this);
    placement = {};
    StandInWorld(!Object().GetComponentInParent<Canvas>());
}

void Label::OnDisable() {
    std::erase(Use<Interface>().labels, this);
    StandInWorld(false);
}

void Label::OnParentChanged(Keep /*kept*/) {
    // A pooled label is enabled before it is moved under the canvas that it is for.
    if (IsActiveAndEnabled()) StandInWorld(!Object().GetComponentInParent<Canvas>());
}

void Label::StandInWorld(bool value) {
    // A repeated call with the same value does nothing, so a label is listed once and Came and
    // Went take turns.
    if (std::exchange(isInWorld, value) == value) return;
    Interface& interface = Use<Interface>();
    if (!value) {
        std::erase(interface.worldLabels, this);
        interface.worldSigns.Went(*this);
        return;
    }
    interface.worldLabels.push_back(this);
    // Before it is drawn, lest it flash over what it is to keep off.
    interface.worldSigns.Came(*this);
}

const TextLayout& Label::LaidOut() const {
    const Vec2 room = Rectangle().Size();
    // With fitWidth the rectangle gets its width from the text, so that width is passed as 0 and
    // does not limit the text in turn.
    const TextFrame frame{{fitWidth ? 0 : room.x, room.y}, size, align, wrap, shrink, richText};
    if (!layout) layout = std::make_unique<TextLayout>();
    // The exchange stands first, so the flag is cleared even when the frame has changed as well.
    if (std::exchange(textChanged, false) || layout->frame != frame) layout->Set(text, frame);
    return *layout;
}

void Label::FitWidth() {
    if (fitWidth) Rectangle().SetSize({TextSize().x, Rectangle().Size().y});
}

}  // namespace engine
