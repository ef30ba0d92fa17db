/*
 * Edits one line of text while focused. A click gives focus, `OnUpdate` applies the typed
 * characters and decides whether focus lasts, and `Show` brings the label, caret and placeholder
 * up to date.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

const Register<TextInput> classes;

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

void DropLastCharacter(std::string& text) {
    std::size_t last = 0;
    // `last` trails at the start of the character about to be taken, so a character of several
    // bytes goes as a whole. An empty text stays empty.
    for (std::string_view rest = text; !rest.empty(); TakeCharacter(rest)) last = text.size() - rest.size();
    text.resize(last);
}

}  // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Include<Control>().Add("label", &TextInput::label).Add("placeholder", &TextInput::placeholder);
    fields.Add("text", &TextInput::text).Add("characterLimit", &TextInput::characterLimit);
    fields.Add("onValueChanged", &TextInput::OnValueChanged);
}

void TextInput::SetText(std::string_view value) {
    value = FirstCharacters(value, characterLimit);
    if (value == text) return;
    text = value;
    Show();
    OnValueChanged.Raise(text);
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) { SetFocused(IsInteractable()); }

void TextInput::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextInput::OnUpdate() {
    if (!focused) return;
    bool goesOn = IsInteractable();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && HitTest::PressedAt(touch.position) != &Object()) goesOn = false;
    }
    // Edits a copy, so that several keys in one frame raise a single change. What follows a
    // Return, or comes with a press elsewhere, is dropped.
    std::string edited = text;
    for (const char typed : Input::TypedText()) {
        if (typed == '\n') goesOn = false;
        if (!goesOn) break;
        typed == '\b' ? DropLastCharacter(edited) : edited.push_back(typed);
    }
    // Focus is settled first, so listeners to the change find it up to date. Its call to `Show`
    // each frame also keeps the caret blinking.
    SetFocused(goesOn);
    SetText(edited);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void TextInput::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) Input::SetTyping(value);
    Show();
}

void TextInput::Show() const {
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!label) return;
    label->richText = false;
    // The caret shows for the first 0.6 of each second.
    label->caret = focused && std::fmod(Time::RealNow(), 1.0) < 0.6;
    label->SetText(text);
}

}  // namespace engine
