/*
 * Draws small scenes into an offscreen window and compares single pixels, draw counts and linked
 * program counts with values worked out beforehand. The fixture sets up the window, the picture
 * size and the camera; a test adds boxes or JSON scenes, and a capture then draws the scene as it
 * stands, without a Step. The counters in gpu::Drawn add up until they are reset, so a test clears
 * them just before the capture it measures. The rehearsal tests use the same captures as frames
 * that carry the linking of programs forward.
 */
#include <algorithm>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A 64 by 64 picture of the square from -4 to 4 in X and Y, on black, under plain white light.
class DrawingTest : public EngineTest {
protected:
    // The window has to be there before the screen is resized. An orthographicSize of 4 is half
    // the height of the view, so 64 pixels span 8 units, 8 to the unit, with rows counted from the
    // bottom: the point (2, -2) is pixel ((2 + 4) * 8, (-2 + 4) * 8) = (48, 16).
    DrawingTest() {
        Provide<Window>(Window::Mode::Offscreen);
        Screen::Resize({64, 64});
        Quality::SetLevel(0);
        camera = Make(R"({"position": [0, 0, -10], "components": {
            "Camera": {"orthographic": true, "orthographicSize": 4, "clearColor": "#000"}}})")
                     ->GetComponent<Camera>();
    }

    // The material is pasted in as raw JSON, so it may be an object, null or a quoted asset name,
    // while the colour gets its quotes here. The model is 2 units wide, so the face towards the
    // default camera lies 1 nearer than the position. Doubled braces are how fmt writes a single
    // one.
    Ref<MeshRenderer> Box(Vec3 position, std::string_view color, std::string_view material = R"({"unlit": true})") {
        const auto box = Make(fmt::format(R"({{"components": {{"MeshRenderer": {{"material": {},
            "model": {{"parts": [{{"box": 2, "color": "{}"}}]}}}}}}}})",
                                          material, color));
        box->SetPosition(position);
        return box->GetComponent<MeshRenderer>();
    }

    // Takes a new capture on each call, so it shows changes made since the last one, and it counts
    // as a frame wherever frames matter. With the camera in its first place the Z of the point
    // makes no difference, as the view is orthographic and looks along Z.
    Color SeenAt(Vec3 point) {
        const Int2 pixel = camera->WorldToScreen(point);
        return Use<Drawing>().Capture().At(pixel.x, pixel.y);
    }
    std::string HexAt(Vec3 point) { return SeenAt(point).HexRgb(); }

    // Clears the counters first, so the result is that of a single capture.
    int CountDraws() {
        gpu::Drawn() = {};
        Use<Drawing>().Capture();
        return gpu::Drawn().draws;
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, NearerThingsHideAndTransparentOnesBlendFromFarToNear) {
    Box({2, 2, 0}, "#f00");
    Box({2, 2, 5}, "#0f0");
    Box({-2, 0, 0}, "#0000ff80", R"({"unlit": true, "blend": "Alpha"})");
    Box({-2, 0, 5}, "#ff000080", R"({"unlit": true, "blend": "Alpha"})");
    Box({2, -2, 0}, "#0f0", R"({"unlit": true, "blend": "Additive"})");
    Box({2, -2, 5}, "#f00");

    const Picture picture = Use<Drawing>().Capture();
    EXPECT_EQ(picture.At(48, 48).HexRgba(), "FF0000FF");
    // The far red goes down first at half strength, then the near blue covers half of it: red 0x80
    // * 0.5 = 0x40 and blue 0x80. The near box was made first, so drawing in order of creation
    // would give 800040 instead.
    EXPECT_EQ(picture.At(16, 32).HexRgba(), "400080FF");
    EXPECT_EQ(picture.At(48, 16).HexRgba(), "FFFF00FF");
    EXPECT_EQ(picture.At(16, 56).HexRgba(), "000000FF");
}

TEST_F(DrawingTest, LayersDrawDistancesAndLevelsOfDetailHideThings) {
    const auto box = Box({0, 0, 0}, "#f00");
    // The eye is 10 away from the box's centre: a draw distance of 8 hides it, and one of 10 still
    // shows it.
    box->drawDistance = 8;
    EXPECT_EQ(HexAt({}), "000000");
    box->drawDistance = 10;
    EXPECT_EQ(HexAt({}), "FF0000");
    camera->cullingMask = LayerMask::Of({"Ground"});
    EXPECT_EQ(HexAt({}), "000000");
    camera->cullingMask = LayerMask::All();
    // Left on, the red box would cover the smaller green level below.
    box->SetEnabled(false);

    Make(R"({"components": {
        "MeshRenderer": {"material": {"unlit": true}, "model": {"parts": [{"box": 1, "color": "#0f0"}]}},
        "MeshRenderer#2": {"material": {"unlit": true}, "model": {"parts": [{"box": 2, "color": "#00f"}]}},
        "LodGroup": {"levels": [{"distance": 6, "renderers": ["@:MeshRenderer"]},
                                {"distance": 12, "renderers": ["@:MeshRenderer#2"]}]}}})");
    // The bias multiplies the distances of the levels, 6 and 12, and the eye is 10 away. At 0.5
    // they become 3 and 6, and nothing is shown; at 1 the second level reaches far enough; at 2
    // the first reaches 12 and is chosen.
    for (const auto& [bias, seen] : {std::pair{0.5f, "000000"}, {1.0f, "0000FF"}, {2.0f, "00FF00"}}) {
        Quality::SetLodBias(bias);
        EXPECT_EQ(HexAt({}), seen) << bias;
    }
}

TEST_F(DrawingTest, SceneryIsOneDrawAndStillFollowsEveryChange) {
    // The repeat makes Box1 to Box3 at x 0.5, 2 and 3.5, which are the points looked at below.
    // They name no material, so they come out in the plain white of the Paint above them.
    const auto row = Make(R"({"components": {"Scenery": {}, "Paint": {"material": {"unlit": true}}}, "children": {
        "Box${n}": {"repeat": {"count": 3, "step": [1.5, 0, 0]}, "position": [0.5, 0, 1],
                    "components": {"MeshRenderer": {"model": {"parts": [{"box": 1}]}}}}}})");
    EXPECT_EQ(CountDraws(), 1);

    // One box is moved, one hidden and one given a tint of its own, each after the three have been
    // drawn as one. The place that Box1 left must turn black as well, or a stale copy is still
    // being drawn.
    row->Find("Box1")->SetPosition({-2, 2, 1});
    row->Find("Box2")->SetActive(false);
    row->Find("Box3")->GetComponent<MeshRenderer>()->OwnMaterial().SetTint(colors::Red);
    EXPECT_EQ(HexAt({0.5f, 0, 0}), "000000");
    EXPECT_EQ(HexAt({-2, 2, 0}), "FFFFFF");
    EXPECT_EQ(HexAt({2, 0, 0}), "000000");
    EXPECT_EQ(HexAt({3.5f, 0, 0}), "FF0000");

    row->Find("Box2")->SetActive(true);
    EXPECT_EQ(HexAt({2, 0, 0}), "FFFFFF");
    row->Destroy();
    // The count is taken after a Step, by which time the destroyed row must be gone from the
    // picture.
    Step();
    EXPECT_EQ(CountDraws(), 0);
}

TEST_F(DrawingTest, WhatStandsBetweenTheEyeAndItsTargetFadesWhileItDoesEvenWhenMerged) {
    // The line from the Eye to the Hero passes through the Post at x 0, while Aside begins at x 2
    // and is clear of it. Both props are merged by the same Scenery, so the Post has to fade
    // without taking Aside along.
    const auto stage = Make(R"({"children": {
        "Eye": {"position": [0, 0, -10], "components": {"SightFader": {"target": "@Hero", "layers": "Default"}}},
        "Hero": {"position": [0, -1, 5], "components": {
            "MeshRenderer": {"material": {"unlit": true}, "model": {"parts": [{"box": [8, 8, 1], "color": "#0f0"}]}}}},
        "Props": {"components": {"Scenery": {}, "Paint": {"material": {"unlit": true}}}, "children": {
            "Post": {"components": {"MeshRenderer": {"model": {"parts": [{"box": 2, "color": "#f00"}]}},
                                    "BoxCollider": {"size": 2}, "Fadeable": {}}},
            "Aside": {"position": [3, 0, 0], "components": {"MeshRenderer": {"model": {"parts": [{"box": 2, "color": "#f00"}]}},
                                                            "BoxCollider": {"size": 2}, "Fadeable": {}}}}}}})");
    EXPECT_EQ(HexAt({}), "FF0000");
    Advance(0.5);
    EXPECT_EQ(HexAt({}), "4CB300");  // 30% of the post over the hero.
    EXPECT_EQ(HexAt({3, 0, 0}), "FF0000");

    // From here the line crosses z 0 at x -2, outside the Post, which ends at x -1. The Hero is 8
    // wide and still reaches x 1, so green goes on showing through the Post until it is opaque
    // again.
    stage->Find("Hero")->SetPosition({-3, -1, 5});
    Step();
    EXPECT_NE(HexAt({}), "FF0000");  // It comes back gently.
    Advance(0.5);
    EXPECT_EQ(HexAt({}), "FF0000");
}

// A zorblet of a rare quality has a rim and an effect over its colour: faded, they are as see-through as the rest.
TEST_F(DrawingTest, AFadedThingsRimAndEffectAreAsSeeThroughAsTheRestOfIt) {
    const auto faded = Box({}, "#fff", R"({"effect": "Rainbow", "rim": "#ffffffff", "shine": 1})");
    faded->SetOpacity(0.3f);
    // The same pixel is taken over black and over white with no Step between. Subtracting one from
    // the other cancels whatever colour the surface adds itself and leaves the share of the
    // background that comes through.
    const Color onBlack = SeenAt({});
    Box({0, 0, 5}, "#fff", R"({"unlit": true})");
    const Color onWhite = SeenAt({});
    // 70% of what lies behind comes through.
    EXPECT_NEAR(onWhite.r - onBlack.r, 0.7f, 0.02f);
    EXPECT_NEAR(onWhite.g - onBlack.g, 0.7f, 0.02f);
    EXPECT_NEAR(onWhite.b - onBlack.b, 0.7f, 0.02f);
}

// The camera looks down on a floor whose top is at y 0, because the box at y -8 is scaled to a
// half height of 8. The light falls at 45 degrees towards +X, so the upper box, from y 1 to 3,
// shades the floor from x 0 to 4. At x 2.5 that shadow is visible beside the box, which itself
// ends at x 1.
TEST_F(DrawingTest, ShadowsAreMappedAtQualityOneAndBlobsAtZero) {
    camera->Object().SetPosition({0, 10, 0});
    camera->Object().SetEulerAngles({90, 0, 0});
    Make(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})");
    Box({0, -8, 0}, "#888", "null")->Object().SetLocalScale(Vec3(8));
    Box({0, 2, 0}, "#888", "null");
    Make(R"({"position": [0, 0, 3], "components": {"BlobShadow": {}}})");
    // Shaded means darker by more than 0.1 than a spot of open floor that neither the box nor the
    // blob reaches.
    const auto isShaded = [this](Vec3 point) { return SeenAt(point).r < SeenAt({-3, 0, -3}).r - 0.1f; };

    EXPECT_FALSE(isShaded({2.5f, 0, 0}));
    EXPECT_TRUE(isShaded({0, 0, 3}));
    Quality::SetLevel(1);
    EXPECT_TRUE(isShaded({2.5f, 0, 0}));
    EXPECT_FALSE(isShaded({0, 0, 3}));
    EXPECT_FALSE(isShaded({0, 3, 0})) << "the box shades its own top";
}

TEST_F(DrawingTest, FogAndTheSkyFillTheDistance) {
    // Without a clear colour the camera shows the sky where nothing is drawn.
    camera->clearColor.reset();
    RenderSettings::Current() = {.skybox = MakeAsset<Material>(R"({"class": "Material",
                                     "sky": {"top": "#00f", "horizon": "#00f", "cloud": "#0000"}})"),
                                 .fog = true,
                                 .fogColor = colors::Green,
                                 .fogStart = 10,
                                 .fogEnd = 30};
    Box({-2, 0, 0}, "#f00");
    Box({2, 0, 16}, "#f00");
    EXPECT_EQ(HexAt({-2, 0, 0}), "FF0000");
    // The box's face is at z 15, at a depth of 25 from the eye, so the fog has (25 - 10) / (30 -
    // 10) = 0.75 of it: red 0x40, green 0xBF. The other box's face is at a depth of 9, before the
    // fog begins.
    EXPECT_EQ(HexAt({2, 0, 0}), "40BF00");
    EXPECT_EQ(HexAt({0, 3, 0}), "0000FF");
    // Below the horizon the background takes the colour of the fog, not that of the sky.
    EXPECT_EQ(HexAt({0, -3, 0}), "00FF00");
}

TEST_F(DrawingTest, ARampSparesKeptPartsAndEffectsMoveWithTheGlobalTime) {
    const auto face = Make(R"({"components": {"MeshRenderer": {
        "material": {"unlit": true, "ramp": ["#00f", "#0f0", "#f00"]},
        "model": {"parts": [{"box": 2, "position": [-2, 0, 0]}, {"box": 2, "position": [2, 0, 0], "keepColor": true}]}}}})");
    // A white surface lands at the bright end of the ramp, which is its last colour.
    EXPECT_EQ(HexAt({-2, 0, 0}), "FF0000");
    face->GetComponent<MeshRenderer>()->OwnMaterial().effect = SurfaceEffect::Rainbow;
    const std::string before = HexAt({-2, 0, 0});
    // Nothing but this global changes between the two pictures, so the difference must come from
    // it. The kept part is still pure white afterwards, so neither the ramp nor the effect has
    // touched it.
    ShaderGlobals::SetFloat("_GlobalTimeScale", 1);
    EXPECT_NE(HexAt({-2, 0, 0}), before);
    EXPECT_EQ(HexAt({2, 0, 0}), "FFFFFF");
}

TEST_F(DrawingTest, EveryPatternGivesLevelGroundTwoTones) {
    camera->Object().SetPosition({0, 10, 0});
    camera->Object().SetEulerAngles({90, 0, 0});
    const auto ground = Box({0, -8, 0}, "#fff", R"({"unlit": true, "patternColor": "#f00"})");
    ground->Object().SetLocalScale(Vec3(8));
    // The names come from the enum, so a new pattern is tested without being added here; the first
    // name is left out. Green tells the two tones apart, as the white ground has it in full and
    // the red pattern has none. They must differ by more than half of the range.
    for (const std::string_view name : std::span(EnumNames<GroundPattern>).subspan(1)) {
        ground->OwnMaterial().pattern = *ParseEnum<GroundPattern>(name);
        const auto [reddest, whitest] = std::ranges::minmax(Use<Drawing>().Capture().pixels, {}, &Pixel::g);
        EXPECT_GT(whitest.g - reddest.g, 128) << name;
    }
}

TEST_F(DrawingTest, MaterialsThatDifferOnlyInWhatCostsAPixelLittleShareAProgram) {
    Make(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})");
    // Each row needs one program more than those above it.
    const std::vector<std::vector<std::string_view>> rows{
        {"null", R"({"unlit": true})", R"({"blend": "Alpha"})", R"({"unlit": true, "blend": "Additive"})",
         R"({"ramp": ["#000", "#888", "#fff"]})",
         R"({"tint": "#f008", "blend": "Alpha", "ramp": ["#f00", "#0f0", "#00f"]})"},
        {R"({"pattern": "Checker"})", R"({"pattern": "Stripes", "blend": "Alpha"})", R"({"pattern": "Patches"})",
         R"({"pattern": "Tiles", "unlit": true})"},
        {R"({"effect": "Rainbow"})", R"({"effect": "Flow", "unlit": true})",
         R"({"effect": "Pulse", "blend": "Additive"})", R"({"effect": "Glint", "shine": 0.5, "rim": "#fff8"})",
         R"({"effect": "Barrier", "ramp": ["#000", "#888", "#fff"]})"}};
    // Boxes of earlier rows stay in view, but their program is already linked and adds nothing to
    // the count. The rows therefore depend on their order, and a material that needed a program of
    // its own would turn its row's 1 into 2.
    for (float y = 3; const auto& row : rows) {
        for (float x = -3; const std::string_view material : row) Box({x++, y, 0}, "#fff", material);
        gpu::Drawn() = {};
        Use<Drawing>().Capture();
        EXPECT_EQ(gpu::Drawn().programsLinked, 1) << "with " << row.front();
        y -= 2;
    }
}

/// What a pattern or an effect lays in white over the black top of a box that fills the view from above, in words: how
/// much of the picture it covers (to 5%), how many edges a row and a column cross, whether it is coloured, and whether
/// it stays put in the world or moves with the box when that is moved along X and Z.
std::string LookOfTheTop(SceneObject& box) {
    const Picture still = Use<Drawing>().Capture();
    // By 4 pixels and 12, where no pattern repeats.
    box.SetPosition(box.Position() + Vec3(0.5f, 0, 1.5f));
    const Picture moved = Use<Drawing>().Capture();
    // Put back, so that the next look starts from the same place.
    box.SetPosition(box.Position() - Vec3(0.5f, 0, 1.5f));
    const auto covered = [&](int x, int y) { return still.At(x, y).g > 0.25f; };
    int share = 0, across = 0, along = 0;
    bool coloured = false, staysPut = true, movesWithIt = true;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color c = still.At(x, y);
            share += covered(x, y);
            across += x > 0 && covered(x, y) != covered(x - 1, y);
            along += y > 0 && covered(x, y) != covered(x, y - 1);
            coloured |= std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f;
            staysPut &= std::abs(moved.At(x, y).g - c.g) < 0.03f;
            // The box moved by 4 pixels in X and 12 in Y, so the last columns and rows have no
            // counterpart in the second picture and are left out.
            if (x < 60 && y < 52) movesWithIt &= std::abs(moved.At(x + 4, y + 12).g - c.g) < 0.03f;
        }
    }
    // The share is rounded to the nearest twentieth of the 4096 pixels: 1700 of them, 41.5%, give
    // (34000 + 2048) / 4096 = 8, which is 40%. Edges are averages over 64 lines, cut to whole
    // numbers. An even picture, such as that of Pulse, both stays put and moves with the box.
    return fmt::format("{}%, {} edges across and {} along{}{}{}", (share * 20 + 2048) / 4096 * 5, across / 64,
                       along / 64, coloured ? ", coloured" : "", staysPut ? ", stays put" : "",
                       movesWithIt ? ", moves with it" : "");
}

TEST_F(DrawingTest, EachPatternAndEffectLooksAsItselfAndAFlowMovesWithTheModel) {
    camera->Object().SetPosition({0, 10, 0});
    camera->Object().SetEulerAngles({90, 0, 0});
    const auto top = Box({0, -8, 0}, "#000", R"({"unlit": true, "patternColor": "#fff", "patternSize": 1})");
    top->Object().SetLocalScale(Vec3(8));
    // With a pattern size of 1 the view of 8 units holds 8 squares, hence 7 edges across and along
    // for Checker, while Stripes change along Y alone. The words describe the measured look, so a
    // deliberate change to a pattern or an effect needs its line measured again.
    const std::vector<std::tuple<GroundPattern, SurfaceEffect, std::string_view>> cases{
        {GroundPattern::Checker, SurfaceEffect::None, "50%, 7 edges across and 7 along, stays put"},
        {GroundPattern::Stripes, SurfaceEffect::None, "50%, 0 edges across and 7 along, stays put"},
        {GroundPattern::Patches, SurfaceEffect::None, "40%, 4 edges across and 4 along, stays put"},
        {GroundPattern::Tiles, SurfaceEffect::None, "45%, 12 edges across and 12 along, stays put"},
        {GroundPattern::None, SurfaceEffect::Rainbow, "60%, 1 edges across and 1 along, coloured, stays put"},
        {GroundPattern::None, SurfaceEffect::Flow, "30%, 2 edges across and 3 along, moves with it"},
        {GroundPattern::None, SurfaceEffect::Pulse, "100%, 0 edges across and 0 along, stays put, moves with it"},
        {GroundPattern::None, SurfaceEffect::Glint, "5%, 1 edges across and 1 along, stays put"},
        {GroundPattern::None, SurfaceEffect::Barrier, "10%, 9 edges across and 9 along, stays put"}};
    for (const auto& [pattern, effect, look] : cases) {
        top->OwnMaterial().pattern = pattern;
        top->OwnMaterial().effect = effect;
        EXPECT_EQ(LookOfTheTop(top->Object()), look) << EnumName(pattern) << " " << EnumName(effect);
    }

    // However clear its colour, what is opaque covers all behind it; what is blended lets half of the black through.
    top->OwnMaterial().pattern = GroundPattern::Checker;
    top->OwnMaterial().effect = SurfaceEffect::None;
    top->OwnMaterial().tint = colors::White.WithAlpha(0.5f);
    // White at half alpha over black gives 0x80 when blended. The picture itself stays opaque in
    // both cases, so the alpha read back is FF.
    for (const auto& [blend, whitest] : {std::pair{gpu::Blend::Opaque, "FFFFFFFF"}, {gpu::Blend::Alpha, "808080FF"}}) {
        top->OwnMaterial().blend = blend;
        const Pixel seen = std::ranges::max(Use<Drawing>().Capture().pixels, {}, &Pixel::g);
        EXPECT_EQ(seen.ToColor().HexRgba(), whitest) << EnumName(blend);
    }
}

TEST_F(DrawingTest, ASkyFadesBetweenItsPanoramas) {
    Texture red(Picture({1, 1}, colors::Red)), blue(Picture({1, 1}, colors::Blue));
    Material sky;
    sky.SetTexture("_Tex", red);
    sky.SetTexture("_Tex2", blue);
    sky.SetFloat("_BlendCubemaps", 0.2f);
    RenderSettings::Current().skybox = sky;
    camera->clearColor.reset();
    // A blend of 0.2 keeps 0.8 of the first texture, 204 or CC of red, and adds 0.2 of the second,
    // 51 or 33 of blue.
    EXPECT_EQ(HexAt({}), "CC0033");
}

TEST_F(DrawingTest, SpritesStandUprightAndALineScrollsItsTexture) {
    Resources::AddFile("Flag.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/>
                                      <rect width="4" height="4" fill="#f00"/></svg>)");
    // The red quarter is at the top left of the flag, as SVG counts Y downwards. The sprite covers
    // x -2 to 2 and y 0 to 4; drawn upside down it would show red at (-1, 1) instead.
    Make(R"({"position": [0, 2, 0], "components": {"SpriteRenderer": {"sprite": "Flag", "size": 4}}})");
    EXPECT_EQ(HexAt({-1, 3, 0}), "FF0000");
    EXPECT_EQ(HexAt({1, 3, 0}), "0000FF");
    EXPECT_EQ(HexAt({-1, 1, 0}), "0000FF");

    const auto line = Make(R"({"components": {"LineRenderer": {"positions": [[-4, -2, 0], [4, -2, 0]], "width": 2,
        "material": {"texture": "Flag", "tiling": [0.25, 1]}}}})")
                          ->GetComponent<LineRenderer>();
    EXPECT_EQ(HexAt({1, -1.5f, 0}), "FF0000");
    // Half a texture of offset brings the blue half to a point that showed the red one. The point
    // is in the upper half of the line, which runs from y -3 to -1, because the lower half of the
    // flag is blue throughout.
    line->OwnMaterial().textureOffset.x = 0.5f;
    EXPECT_EQ(HexAt({1, -1.5f, 0}), "0000FF");
    line->SetPositions({});
    EXPECT_EQ(HexAt({1, -1.5f, 0}), "000000");
}

TEST_F(DrawingTest, AMipmappedTextureSeenFromAfarShowsTheMeanOfItsTexels) {
    // Red and blue texels alternate in both directions. With 64 texels over 16 pixels, a pixel
    // covers 4 by 4 of them, 8 of each colour, so the mean is half red and half blue.
    Picture checker({64, 64}, colors::Red);
    for (int y = 0; y < 64; ++y) {
        for (int x = (y + 1) % 2; x < 64; x += 2) checker.Set(x, y, colors::Blue);
    }
    Texture texture(checker);
    texture.UseMipmaps();
    Box({0, 0, 0}, "#fff")->OwnMaterial().texture = texture;
    // The face is 16 pixels wide, so a level of 16 texels or fewer is seen.
    const Color seen = SeenAt({0, 0, 0});
    EXPECT_NEAR(seen.r, 0.5f, 0.03f);
    EXPECT_NEAR(seen.b, 0.5f, 0.03f);
    EXPECT_LT(seen.g, 0.03f);
}

/// Four materials of different kinds, and a lit, shadowed floor under a camera that looks down on it.
class RehearsalTest : public DrawingTest {
protected:
    // The floor is captured last, once the quality, the camera and the light are as the tests will
    // use them. That capture also links what the floor itself needs, so programs linked later
    // belong to the materials.
    RehearsalTest() {
        Resources::AddFile("Looks.json", R"({"assets": {
            "checked": {"class": "Material", "pattern": "Checker"},
            "shiny": {"class": "Material", "shine": 0.8, "rim": "#ffffff40", "ramp": ["#000", "#888", "#fff"]},
            "glass": {"class": "Material", "blend": "Alpha", "shine": 1},
            "glowing": {"class": "Material", "blend": "Additive", "unlit": true, "effect": "Pulse"}}})");
        for (const char* name : {"checked", "shiny", "glass", "glowing"})
            looks.push_back(Resources::Load<Material>(fmt::format("Looks#{}", name)));
        Quality::SetLevel(1);
        camera->Object().SetPosition({0, 10, 0});
        camera->Object().SetEulerAngles({90, 0, 0});
        Make(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})");
        Box({0, -8, 0}, "#888", "null")->Object().SetLocalScale(Vec3(8));
        floor = HexAt({2, 0, 2});
    }

    /// Shows each of the materials, and counts the programs that that has to link.
    int ProgramsLinkedToShowThem() {
        for (const char* material :
             {R"("Looks#checked")", R"("Looks#shiny")", R"("Looks#glass")", R"("Looks#glowing")"}) {
            // The boxes and their shadows keep clear of (2, 0, 2), the spot where the floor is
            // compared.
            Box({-2, 1, -2}, "#fff", material);
        }
        gpu::Drawn() = {};
        Use<Drawing>().Capture();
        // Without this check a count of zero programs could simply mean that the boxes were not
        // drawn.
        EXPECT_GT(gpu::Drawn().draws, 4);
        return gpu::Drawn().programsLinked;
    }

    std::vector<Ref<Material>> looks;
    std::string floor;  ///< As it looks before any rehearsal.
};

TEST_F(RehearsalTest, LeavesNothingToCompileWhenItsMaterialsAppearAndLeavesNoMark) {
    Use<Drawing>().Rehearse(looks);
    // HexAt takes a capture, and that is what carries the rehearsal on. The limit of 200 frames
    // keeps a rehearsal that never ends from hanging the test, and the assertion after the loop
    // then reports it.
    for (int frame = 0; frame < 200 && Use<Drawing>().IsRehearsing(); ++frame) {
        EXPECT_EQ(HexAt({2, 0, 2}), floor) << "in frame " << frame;
    }
    ASSERT_FALSE(Use<Drawing>().IsRehearsing());
    EXPECT_EQ(ProgramsLinkedToShowThem(), 0);
}

TEST_F(RehearsalTest, BeneathACoverGoesOnALittleEachFrameAndLeavesNothingToCompile) {
    Use<Drawing>().SetWorldCovered(true);
    Use<Drawing>().Rehearse(looks);
    // Nothing is compared while the cover is on; the captures serve to drive the rehearsal. The
    // floor is looked at once the cover is off.
    for (int frame = 0; frame < 200 && Use<Drawing>().IsRehearsing(); ++frame) Use<Drawing>().Capture();
    ASSERT_FALSE(Use<Drawing>().IsRehearsing());

    Use<Drawing>().SetWorldCovered(false);
    EXPECT_EQ(HexAt({2, 0, 2}), floor);
    EXPECT_EQ(ProgramsLinkedToShowThem(), 0);
}

TEST_F(RehearsalTest, AFrameWhoseOwnWorkWasLongRehearsesNothing) {
    Use<Drawing>().Rehearse(looks);
    // As when the frame loads a scene.
    clock->Sleep(0.5);
    gpu::Drawn() = {};
    Use<Drawing>().Capture();
    EXPECT_EQ(gpu::Drawn().programsLinked, 0);
    // Still rehearsing, so the zero above means that the work was put off and not that it was
    // finished. The next capture has no long wait before it and must link something.
    ASSERT_TRUE(Use<Drawing>().IsRehearsing());
    Use<Drawing>().Capture();
    EXPECT_GT(gpu::Drawn().programsLinked, 0);
}

TEST_F(DrawingTest, ARehearsalForStillFramesWaitsForTheApplicationToStandStillAndACoveredViewWithIt) {
    Resources::AddFile("Looks.json", R"({"assets": {"shiny": {"class": "Material", "shine": 0.8}}})");
    const std::vector<Ref<Material>> looks{Resources::Load<Material>("Looks#shiny")};
    Box({0, 0, 0}, "#f00", R"("Looks#shiny")");
    Use<Drawing>().SetWorldCovered(true);
    Use<Drawing>().Rehearse(looks, true);
    // Sixteen frames would normally include two glimpses of a covered view, but these are held
    // back too while the rehearsal waits.
    for (int frame = 0; frame < 16; ++frame) EXPECT_EQ(CountDraws(), 0) << "in frame " << frame;
    EXPECT_TRUE(Use<Drawing>().IsRehearsing());

    Application::Suspend();
    for (int frame = 0; frame < 200 && Use<Drawing>().IsRehearsing(); ++frame) Use<Drawing>().Capture();
    Application::Resume();
    EXPECT_FALSE(Use<Drawing>().IsRehearsing());
    int draws = 0;
    // Glimpses come every eighth frame, so eight frames are enough to meet one now that the
    // rehearsal is over.
    for (int frame = 0; frame < 8; ++frame) draws += CountDraws();
    EXPECT_GT(draws, 0);
}

TEST_F(DrawingTest, BeneathACoverTheViewIsOnlyGlimpsedNowAndThenIntoACorner) {
    Box({0, 0, 0}, "#f00")->Object().SetLocalScale(Vec3(8));
    Use<Drawing>().SetWorldCovered(true);
    std::vector<int> draws;
    // The eighth and the sixteenth frame draw the view, and the other 14 draw nothing. Counting
    // the zeros catches glimpses that come too often as well as ones in the wrong place.
    for (int frame = 0; frame < 16; ++frame) draws.push_back(CountDraws());
    EXPECT_GT(draws[7], 0);
    EXPECT_GT(draws[15], 0);
    EXPECT_EQ(std::ranges::count(draws, 0), 14);
    // The box fills the whole view, so a glimpse drawn at full size would have left red in the
    // middle.
    EXPECT_NE(HexAt({0, 0, 0}), "FF0000");

    Use<Drawing>().SetWorldCovered(false);
    EXPECT_EQ(HexAt({0, 0, 0}), "FF0000");
}

TEST_F(DrawingTest, APortraitIsReadBackWithAClearBackgroundAndIsBlankWithNoGraphics) {
    RenderTexture portrait({16, 16});
    // Makes its box and its camera anew on each call, so it can be used again after Restart. The
    // camera has a target texture and must not become the main one.
    const auto shoot = [&] {
        Box({0, 0, 5}, "#f00");
        const auto lens = Make(R"({"components": {"Camera": {"clearColor": "#0000"}}})")->GetComponent<Camera>();
        lens->targetTexture = portrait;
        EXPECT_NE(Camera::Main(), lens);
        lens->Render();
        return portrait.Read();
    };
    Quality::SetLevel(1);
    const Picture picture = shoot();
    EXPECT_EQ(picture.At(8, 8), colors::Red);
    EXPECT_EQ(picture.At(0, 0), colors::Clear);

    Restart();
    // The same calls must now give a blank picture instead of failing, and a screenshot must
    // report that it was not taken.
    EXPECT_EQ(shoot().At(8, 8), colors::Clear);
    EXPECT_FALSE(Use<Drawing>().Screenshot(folder.Path() + "/none.png"));
}

struct Crosshair : Component {
    // At 8 pixels to the unit, y 0.06 is (4 + 0.06) * 8 = 32.5, the middle of a row of pixels. At
    // y 0 the line would run along the border between two rows, and which of them it filled would
    // be left to rounding.
    void OnDrawGizmos() override { Gizmos::DrawLine({-4, 0.06f, 0}, {4, 0.06f, 0}, colors::Green); }
};

TEST_F(DrawingTest, GizmosAppearOnlyWhenAskedFor) {
    Add<Crosshair>();
    // The component is already there, so black here shows that gizmos are hidden until asked for.
    EXPECT_EQ(HexAt({0, 0.06f, 0}), "000000");
    Gizmos::SetShown(true);
    EXPECT_EQ(HexAt({0, 0.06f, 0}), "00FF00");
}

}  // namespace
