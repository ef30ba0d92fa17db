/*
 * Runs one built-in ad card: it shows tips in turn, counts real time and raises events when it is
 * tapped or dismissed. `Present` resets the clock and takes a fresh tip, and each `Advance` then
 * moves the clock, the tip and the progress display together. The card never hides itself: it
 * raises `OnDismissed`, and its owner switches the object off. `AdTips` holds the counter of shown
 * tips, so cards that share the asset continue one sequence.
 */
#include "backends/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace backends {
namespace {

const Register<AdTips, AdCard> classes;

/// A picture springs in, and then sways.
void Animate(SceneObject& picture, float age) {
    // The scale starts at 0.6 and overshoots before it settles at 1: at 0.2 seconds it is about
    // 1.08.
    picture.SetLocalScale(Vec3(1 - 0.4f * std::exp(-8 * age) * std::cos(16 * age)));
    picture.SetLocalEulerAngles({0, 0, 5 * std::sin(3 * age)});
}

}  // namespace

void AdTips::Tip::Describe(Fields<Tip>& fields) {
    fields.Add("title", &Tip::title).Add("text", &Tip::text).Add("picture", &Tip::picture);
}

void AdTips::Describe(Fields<AdTips>& fields) { fields.Add("tips", &AdTips::tips); }

void AdTips::OnLoaded() {
    // `Next` takes a remainder by the number of tips, so an empty list must not get past loading.
    if (tips.empty()) throw ContentError("there are no tips");
}

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Add("tips", &AdCard::tips).Add("frame", &AdCard::frame).Add("backing", &AdCard::backing);
    fields.Add("body", &AdCard::body).Add("closeButtons", &AdCard::closeButtons);
    fields.Add("title", &AdCard::title).Add("text", &AdCard::text).Add("picture", &AdCard::picture);
    fields.Add("secondsLeft", &AdCard::secondsLeft).Add("progress", &AdCard::progress);
    fields.Add("whileRunning", &AdCard::whileRunning).Add("afterwards", &AdCard::afterwards);
    fields.Add("duration", &AdCard::duration).Add("tipSeconds", &AdCard::tipSeconds);
    fields.Add("closesItself", &AdCard::closesItself);
}

void AdCard::OnCreate() {
    body->OnClick.Add(this, [this] {
        // The click is raised first, so listeners hear of it before the dismissal that the same
        // tap may cause.
        OnClicked.Raise();
        closesItself ? OnDismissed.Raise() : NextTip();
    });
    for (const Ref<Button>& button : closeButtons) button->OnClick.Add(this, [this] { OnDismissed.Raise(); });
}

void AdCard::Place(Align position, std::optional<float> width, Color background) {
    corner = FractionOf(position);
    const Vec2 size = frame->SizeDelta();
    FollowSafeArea();
    frame->SetPivot(*corner);
    frame->SetAnchoredPosition({0, 0});
    // The width can only shrink. As the result is written back to the frame, a later, larger width
    // does not widen it again.
    frame->SetSizeDelta({std::min(size.x, width.value_or(size.x)), size.y});
    if (backing) backing->SetTint(background);
}

void AdCard::FollowSafeArea() {
    if (!corner) return;
    const Rect safe = Screen::SafeArea();
    // Turns a fraction of the safe area into one of the screen. With a screen 1000 wide and a safe
    // area from 50 to 950, a corner at x = 1 gives 950 / 1000 = 0.95.
    const Vec2 anchor = (safe.min + safe.size * *corner) / Vec2(Screen::Size());
    if (anchor != frame->AnchorMin()) frame->SetAnchors(anchor, anchor);
}

void AdCard::Present() {
    elapsed = 0;
    Object().SetActive(true);
    NextTip();
    ShowProgress();
}

void AdCard::Advance(float realSeconds) {
    elapsed += realSeconds;
    tipAge += realSeconds;
    if (tipAge >= tipSeconds) NextTip();
    ShowProgress();
    FollowSafeArea();
    // This is raised on every advance after the end while the card stays active, so listeners must
    // bear repeats.
    if (closesItself && HasRunOut()) OnDismissed.Raise();
}

void AdCard::NextTip() {
    const AdTips::Tip& tip = tips->Next();
    tipAge = 0;
    title->SetText(tip.title);
    if (text) text->SetText(tip.text);
    picture->SetSprite(tip.picture);
}

void AdCard::ShowProgress() {
    Animate(picture->Object(), tipAge);
    if (whileRunning) whileRunning->SetActive(!HasRunOut());
    if (afterwards) afterwards->SetActive(HasRunOut());
    // A duration of 0 counts as run out at once, which also keeps it from being a divisor.
    if (progress) progress->SetFillAmount(HasRunOut() ? 1 : elapsed / duration);
    // Rounding up shows "5" with 4.8 seconds left, and never "0" while the card still runs.
    if (secondsLeft && !HasRunOut()) secondsLeft->SetText(fmt::format("{:.0f}", std::ceil(duration - elapsed)));
}

}  // namespace backends
