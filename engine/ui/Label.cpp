#include "engine/ui/Label.h"

#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

const Register<Label> classes;

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Include<Graphic>().Add("text", &Label::text).Add("size", &Label::size).Add("align", &Label::align);
    fields.Add("wrap", &Label::wrap).Add("shrink", &Label::shrink).Add("fitWidth", &Label::fitWidth);
    fields.Add("richText", &Label::richText).Add("shadow", &Label::shadow);
    fields.Add("outline", &Label::outline).Add("outlineColor", &Label::outlineColor);
    fields.Add("billboard", &Label::billboard).Add("fadeNear", &Label::fadeNear).Add("fadeFar", &Label::fadeFar);
    fields.Method("SetText", &Label::SetText);
}

Label::Label() { raycastTarget = false; }
Label::~Label() = default;

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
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
    return laidOut.size * laidOut.fontSize;
}

void Label::OnCreate() { FitWidth(); }
void Label::OnEnable() { Use<Interface>().labels.push_back(this); }
void Label::OnDisable() { std::erase(Use<Interface>().labels, this); }

const TextLayout& Label::LaidOut() const {
    const Vec2 room = Rectangle().Size();
    const TextFrame frame{{fitWidth ? 0 : room.x, room.y}, size, align, wrap, shrink, richText};
    if (!layout) layout = std::make_unique<TextLayout>();
    if (std::exchange(textChanged, false) || layout->frame != frame) layout->Set(text, frame);
    return *layout;
}

void Label::FitWidth() {
    if (fitWidth) Rectangle().SetSize({TextSize().x, Rectangle().Size().y});
}

}  // namespace engine
