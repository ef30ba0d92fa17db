/*
 * Checks what a label makes of its text: which tags it hides, how large the text comes out, and
 * whether it counts as visible or as standing in the world. Sizes are compared with those of the
 * same text set plainly or left free, as the tests change one label step by step. Each step
 * therefore builds on the settings before it.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;

namespace {

using LabelTest = InterfaceTest;

TEST_F(LabelTest, KnownTagsVanishAndAllElseIsShown) {
    // Tags match in either case, may nest, and may lack their opening or closing half. Unknown
    // names, a bad colour, an unfinished tag and broken UTF-8 stay in the text as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"<BOUNCE><KING>5K/S</KING></BOUNCE>", "5K/S"},
        {"<color=#f00>a<COLOR=#00FF00>b</color>c</color>", "abc"},
        {"</color></wave><wave>open", "open"},
        {"1 < 2 <what> <color=nope> <color", "1 < 2 <what> <color=nope> <color"},
        {"<>\xff\xe2\x82 漢\n\n", "<>\xff\xe2\x82 漢\n\n"},
    };
    const auto label = Add<Label>();
    for (const auto& [text, plain] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), plain);
        // Hidden tags must take no room, so the tagged and the plain text have to measure the
        // same.
        const Vec2 tagged = label->TextSize();
        label->SetText(plain);
        EXPECT_EQ(label->TextSize(), tagged) << text;
    }
}

TEST_F(LabelTest, WrapsAndShrinksIntoItsRectangle) {
    const auto label = Add<Label>();
    label->SetText("several words of some length");
    const Vec2 free = label->TextSize();
    EXPECT_GT(free.x, 350);
    EXPECT_EQ(free.y, 32);

    label->Rectangle().SetSize({free.x / 2, 200});
    // Without wrapping, a line twice as wide as its rectangle shrinks to half, from 32 to 16 high.
    EXPECT_NEAR(label->TextSize().y, 16, 0.01);

    label->wrap = true;
    EXPECT_LE(label->TextSize().x, free.x / 2);
    EXPECT_GT(label->TextSize().y, 64);

    label->Rectangle().SetSize({free.x / 2, 50});
    // Wrapped at full size the text is over 64 high, so it has to shrink for 50, but no further
    // than needed.
    EXPECT_THAT(label->TextSize().y, testing::AllOf(testing::Gt(40), testing::Le(50)));

    label->fitWidth = true;
    label->SetText("several words of some length ");
    EXPECT_GT(label->Rectangle().Size().x, free.x);
}

TEST_F(LabelTest, OnlyTextsInViewCountAsVisible) {
    MakeCanvas(R"("Shown": {"components": {"Label": {"text": "<wave>shown"}}},
        "Faded": {"components": {"CanvasGroup": {"alpha": 0}, "Label": {"text": "faded"}}},
        "Away": {"components": {"RectTransform": {"size": 50, "position": 9999}, "Label": {"text": "away"}}})");
    Make(R"({"components": {"Camera": {}}, "children": {"At${z}": {"repeat": {"each": [-5, 5, 80], "as": "z"},
        "position": [0, 0, "${z}"], "components": {"Label": {"text": "at ${z}"}}}}})");

    // Listed by plain text, without the wave tag. Of the world labels, the one behind the camera
    // and the one 80 metres off are left out.
    EXPECT_THAT(HitTest::VisibleTexts(), testing::UnorderedElementsAre("shown", "at 5"));
}

TEST_F(LabelTest, ALabelStandsInTheWorldWhileNoCanvasIsAboveIt) {
    // As a pool hands out an item of a list: enabled where it is parked, then moved to the screen that shows it.
    const auto screen = MakeCanvas(R"("List": {"components": {"RectTransform": {}}})")->Find("List");
    const auto item = Make(R"({"children": {"Title": {"components": {"Label": {"text": "Gold"}}}}})");
    const auto label = item->Find("Title")->GetComponent<Label>();
    // A reference to the live list, so each check below sees a change of parent at once, with no
    // frame stepped between.
    const auto& inWorld = Use<Interface>().worldLabels;
    EXPECT_THAT(inWorld, testing::Contains(label.Get()));

    item->SetParent(screen);
    EXPECT_THAT(inWorld, testing::Not(testing::Contains(label.Get())));

    item->SetParent(nullptr);
    EXPECT_THAT(inWorld, testing::Contains(label.Get()));
    // Switched off during the move and on again under the canvas, the label must not turn up in
    // the world's list.
    item->SetActive(false);
    item->SetParent(screen);
    item->SetActive(true);
    EXPECT_THAT(inWorld, testing::Not(testing::Contains(label.Get())));
}

}  // namespace
