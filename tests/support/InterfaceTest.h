#pragma once

#include <string_view>

#include "engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

/// An engine test with fingers, which go through hit testing as a player's do. Each helper steps the frames it needs.
class InterfaceTest : public EngineTest {
protected:
    using Finger = engine::InputFeed::Finger;

    /// A live overlay canvas with these members of "children", written as content.
    engine::Ref<engine::SceneObject> MakeCanvas(std::string_view children);

    /// Where a finger reaches the object. Fails the test if it is hidden or covered.
    static engine::Vec2 PointOn(engine::Ref<engine::SceneObject> object);
    /// Whether a visible label holds this text, tags aside.
    static bool IsShown(std::string_view text);

    void Press(engine::Vec2 point, Finger finger = 0);
    void MoveTo(engine::Vec2 point, Finger finger = 0);
    void Release(Finger finger = 0);

    void Tap(engine::Vec2 point);
    void Tap(engine::Ref<engine::SceneObject> object) { Tap(PointOn(object)); }
    void Tap(engine::Ref<engine::Component> component) { Tap(PointOn(component->Object())); }
    /// Presses, moves evenly for that long, and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
};
