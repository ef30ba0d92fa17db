/*
 * Draws canvases and small worlds into an offscreen window and checks single pixels of the
 * captured picture. Each test builds its objects from JSON, then reads colours by pixel, counted
 * from the lower left corner. A reading captures a new picture, so a change to an object shows in
 * the next check without a frame being stepped. The last test looks at the drawing counters
 * instead of the colours.
 */
#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;

namespace {

/// A black screen of 128 by 72, so that a pixel is ten canvas units.
class InterfaceDrawingTest : public InterfaceTest {
protected:
    InterfaceDrawingTest() {
        Provide<Window>(Window::Mode::Offscreen);
        Screen::Resize({128, 72});
    }

    static std::string At(int x, int y) { return Use<Drawing>().Capture().At(x, y).HexRgb(); }
    // Counts exact matches only, so pixels blended at an edge are left out.
    static auto CountOf(Color color) { return std::ranges::count(Use<Drawing>().Capture().pixels, Pixel::From(color)); }
};

TEST_F(InterfaceDrawingTest, BoxesAreRoundedBorderedFadedAndClipped) {
    MakeCanvas(R"(
        "Box": {"components": {"RectTransform": {"anchor": "BottomLeft", "size": 400},
                               "Image": {"tint": "#f00", "radius": 150, "border": 30, "borderColor": "#00f"}}},
        "Clip": {"components": {"RectTransform": {"anchor": "TopRight", "size": 200}, "RectClip": {},
                                "CanvasGroup": {"alpha": 0.4}},
                 "children": {"Large": {"components": {"RectTransform": {"size": 900}, "Image": {}}}}})");

    // The box is 40 pixels wide with a border of 3 and corners of radius 15. Pixel (1, 20) is
    // therefore border, while (1, 1) lies about 19 pixels from the centre of its corner's circle
    // and stays black.
    EXPECT_EQ(At(20, 20), "FF0000");
    EXPECT_EQ(At(1, 20), "0000FF");
    EXPECT_EQ(At(1, 1), "000000");
    // The clip covers the upper right 20 pixels, from x 108 and y 52. White at an alpha of 0.4
    // over black is 0.4 * 255 = 102, or 66 in hex; one pixel further left the large child is cut
    // off.
    EXPECT_EQ(At(108, 52), "666666");
    EXPECT_EQ(At(107, 52), "000000");
}

TEST_F(InterfaceDrawingTest, APartlyFilledImageShowsTheRightQuarters) {
    const auto image = MakeCanvas(R"("Bar": {"components": {"Image": {}}})")->GetComponentInChildren<Image>();
    // Clockwise from the upper right.
    const std::tuple<Fill, float, const char*> cases[] = {
        {Fill::Right, 0.5f, "00FF"},      {Fill::Down, 0.5f, "F00F"},
        {Fill::Clockwise, 0.25f, "F000"}, {Fill::CounterClockwise, 0.75f, "0FFF"},
        {Fill::Clockwise, 0, "0000"},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image->fill = fill;
        image->SetFillAmount(amount);
        // The first hex digit is enough to tell white (F) from black (0). Each fill is named for
        // the direction it grows in: Right at a half covers the left quarters, and
        // CounterClockwise at three quarters starts at the top and leaves only the upper right one
        // empty.
        EXPECT_EQ((std::string{At(80, 50)[0], At(80, 20)[0], At(40, 20)[0], At(40, 50)[0]}), expected)
            << EnumName(fill);
    }
}

TEST_F(InterfaceDrawingTest, ASlicedSpriteKeepsItsRim) {
    Resources::AddFile("Sprites/Frame.svg", R"(<svg width="300" height="300" data-border="100 100 100 100">
        <rect width="300" height="300" fill="#0f0"/><rect x="50" y="50" width="200" height="200" fill="#00f"/></svg>)");
    MakeCanvas(R"("Frame": {"components": {"Image": {"sprite": "Sprites/Frame"}}})");

    // The rim keeps its size of 100 units, or 10 pixels, of which the outer 5 are green and the
    // inner 5 blue. If the sprite were stretched whole, green would reach 21 pixels in and cover x
    // = 8 too.
    EXPECT_EQ(At(2, 36), "00FF00");
    EXPECT_EQ(At(8, 36), "0000FF");
}

TEST_F(InterfaceDrawingTest, ARawImageShowsAPortraitUprightAndClearAroundIt) {
    Resources::AddFile("Sprites/Red.svg",
                       R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
    // The sprite fills only the upper right quarter of the view, so a picture that came out upside
    // down or mirrored would show red in the wrong place.
    const auto studio = Make(R"({"components": {"Camera": {"clearColor": "#0000"}}, "children": {"UpperRight": {
        "position": [2, 2, 5], "components": {
        "SpriteRenderer": {"sprite": "Sprites/Red", "size": 4}}}}})");
    const auto portrait = std::make_shared<RenderTexture>(Int2{32, 32});
    studio->GetComponent<Camera>()->targetTexture = *portrait;
    studio->GetComponent<Camera>()->Render();
    // The camera is off from here on, so what the canvas shows must come from the texture it has
    // already filled.
    studio->SetActive(false);

    MakeCanvas(R"("Back": {"components": {"Image": {"tint": "#00f"}}}, "Portrait": {"components": {"RawImage": {}}})")
        ->GetComponentInChildren<RawImage>()
        ->SetTexture(portrait);
    EXPECT_EQ(At(90, 50), "FF0000");
    EXPECT_EQ(At(90, 20), "0000FF");
    EXPECT_EQ(At(30, 50), "0000FF");
}

TEST_F(InterfaceDrawingTest, TextIsCentredOutlinedAndColouredByItsTags) {
    const auto label = MakeCanvas(R"("Text": {"components": {"Label": {
        "text": "<color=#f00>I</color>", "size": 600, "outlineColor": "#00f", "shadow": 0}}})")
                           ->GetComponentInChildren<Label>();

    // The 72 rows have their middle between rows 35 and 36, so rows 59 and 12 are equally far from
    // it. Outline at both means that the letter is centred.
    EXPECT_EQ(At(64, 36), "FF0000");
    EXPECT_EQ(At(64, 36 + 23), "0000FF");
    EXPECT_EQ(At(64, 35 - 23), "0000FF");

    label->SetText("<king>I");
    // The king tag changes its colour with time, and must go on doing so after a suspension.
    const std::string before = At(64, 36);
    Application::Suspend();
    Advance(0.3);
    EXPECT_NE(At(64, 36), before);
}

TEST_F(InterfaceDrawingTest, AWorldLabelFacesTheCameraHidesBehindWallsAndFadesAway) {
    const auto world = Make(R"({"components": {"Camera": {"clearColor": "#000"}}, "children": {
        "Sign": {"position": [0, 0, 10], "rotation": [0, 90, 0],
                 "components": {"Label": {"text": "I", "size": 8, "tint": "#f00", "billboard": true}}},
        "Wall": {"active": false, "position": [0, 0, 3],
                 "components": {"MeshRenderer": {"model": {"parts": [{"box": [9, 9, 1]}]}}}}}})");
    const auto label = world->GetComponentInChildren<Label>();
    // Turned by 90 degrees, the sign would be seen edge on; that many red pixels appear only if it
    // turns to the camera.
    EXPECT_GT(CountOf(colors::Red), 100);

    world->Find("Wall")->SetActive(true);
    EXPECT_EQ(CountOf(colors::Red), 0);

    world->Find("Wall")->SetActive(false);
    // At 10 metres, halfway between 8 and 12, half the red is left. With the far end at 10 nothing
    // is.
    label->fadeNear = 8;
    label->fadeFar = 12;
    EXPECT_NEAR(Use<Drawing>().Capture().At(64, 36).r, 0.5, 0.05);
    label->fadeFar = 10;
    EXPECT_EQ(At(64, 36), "000000");
}

TEST_F(InterfaceDrawingTest, ItsWaysOfDrawingAreRehearsedAgainAfterARehearsalWasCutShort) {
    Make(R"({"components": {"Camera": {"clearColor": "#000"}}})");
    Use<Interface>();
    Use<Drawing>().Rehearse({});
    // As when what asked for it goes, with its world, before the rehearsal is through.
    Use<Drawing>().EndRehearsal();
    Use<Drawing>().Rehearse({});
    // The limit of 100 frames turns a rehearsal that never ends into a failed check instead of a
    // hang.
    for (int frame = 0; frame < 100 && Use<Drawing>().IsRehearsing(); ++frame) Use<Drawing>().Capture();
    ASSERT_FALSE(Use<Drawing>().IsRehearsing());

    MakeCanvas(R"("Back": {"components": {"Image": {"tint": "#00f"}}},
                  "Text": {"components": {"Label": {"text": "I", "size": 20}}})");
    gpu::Drawn() = {};
    Use<Drawing>().Capture();
    // Without this check, a capture that drew nothing would also link no programs and pass.
    EXPECT_GT(gpu::Drawn().draws, 0);
    EXPECT_EQ(gpu::Drawn().programsLinked, 0);
}

}  // namespace
