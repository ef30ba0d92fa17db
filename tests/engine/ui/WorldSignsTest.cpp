#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldSigns.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

/// A camera at the origin looking along +Z over a screen of 1280 by 720, where a metre ten ahead is 62 pixels high.
/// The labels keep 14 units from the interface and grow no taller than 40, and those within 2 metres are one sign.
class WorldSignsTest : public InterfaceTest {
protected:
    Ref<SceneObject> MakeWorld(std::string_view children) {
        return Make(fmt::format(R"({{"components": {{"Camera": {{}}, "WorldSignRules": {{
            "berth": 14, "tallestLine": 40, "signReach": 2, "screenUnit": [1280, 720], "placesPerSecond": 30}}}},
            "children": {{{}}}}})",
                                children));
    }

    /// A name ten metres ahead, "Bar/Name", with an icon half a metre high that far above it, "Bar/Icon".
    Ref<SceneObject> MakeNameWithIcon(float iconAbove) {
        Resources::AddFile("Sprites/Icon.svg",
                           R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fc0"/></svg>)");
        return MakeWorld(fmt::format(R"(
            "Bar": {{"position": [0, 0, 10], "children": {{
                "Name": {{"components": {{"Label": {{"text": "TELLYBELLY", "size": 0.4}}}}}},
                "Icon": {{"position": [0, {}, 0], "components": {{
                    "SpriteRenderer": {{"sprite": "Sprites/Icon", "size": 0.5}}, "SignPart": {{"sign": "@Bar"}}}}}}}}}})",
                                     iconAbove));
    }

    /// Lets a sign finish fading.
    void Settle() { Advance(WorldSigns::FadeTime + 0.05); }

    static float AlphaOf(Ref<SceneObject> object) { return object->GetComponent<Label>()->placement.alpha; }
};

TEST_F(WorldSignsTest, ALabelFadesWhileItMeetsTheInterfaceOrThePlayerAndReturnsOnceClear) {
    const auto world = MakeWorld(R"(
        "Sign": {"position": [0, 0, 10], "components": {"Label": {"text": "Locked: 00:48", "size": 0.5, "billboard": true}}},
        "Paint": {"position": [0, -1.5, 10], "components": {"Label": {"text": "PICKAXES", "size": 0.5, "givesWay": false}}},
        "Player": {"active": false, "position": [0, -1.2, 10], "components": {"SignClearance": {"size": [1, 2]}}})");
    const auto sign = world->Find("Sign");
    const auto paint = world->Find("Paint");
    const auto hud = MakeCanvas(R"("Button": {"components": {"RectTransform": {"size": [300, 220]}, "Image": {}}})");
    Settle();
    EXPECT_EQ(AlphaOf(sign), 0);
    EXPECT_EQ(AlphaOf(paint), 0) << "lest it be read with the interface's captions";
    EXPECT_THAT(HitTest::VisibleTexts(), Not(Contains("Locked: 00:48")));

    hud->Find("Button")->SetActive(false);
    Step();
    EXPECT_GT(AlphaOf(sign), 0);
    EXPECT_LT(AlphaOf(sign), 1) << "it fades in";
    Settle();
    EXPECT_EQ(AlphaOf(sign), 1);
    EXPECT_EQ(AlphaOf(paint), 1);
    EXPECT_THAT(HitTest::VisibleTexts(), Contains("Locked: 00:48"));

    world->Find("Player")->SetActive(true);
    Settle();
    EXPECT_EQ(AlphaOf(sign), 0);
    world->Find("Player")->SetPosition({0, -3, 10});
    Settle();
    EXPECT_EQ(AlphaOf(sign), 1) << "the top of the player is a metre below";

    // Just clear of the edge of a counter is still too near it, for there it reads as a part of the interface.
    hud->Find("Button")->SetActive(true);
    hud->Find("Button")->GetComponent<RectTransform>()->SetSize({20, 20});
    hud->Find("Button")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 30});
    Settle();
    EXPECT_EQ(AlphaOf(sign), 0);
    hud->Find("Button")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 80});
    Settle();
    EXPECT_EQ(AlphaOf(sign), 1);
}

TEST_F(WorldSignsTest, OfTwoLabelsThatMeetTheNearerStaysAndALabelGoesWithItsNeighbours) {
    const auto world = MakeWorld(R"(
        "Far": {"position": [1.6, 0.1, 14], "components": {"Label": {"text": "+7 minutes", "size": 0.5, "billboard": true}}},
        "Bar": {"position": [0, 0, 10], "children": {
            "Name": {"position": [0, 0.5, 0], "components": {"Label": {"text": "TELLYBELLY", "size": 0.34}}},
            "Income": {"components": {"Label": {"text": "$66/s", "size": 0.42}}}}})");
    Settle();
    EXPECT_EQ(AlphaOf(world->Find("Far")), 0);
    EXPECT_EQ(AlphaOf(world->Find("Bar/Name")), 1);

    // A counter by the income alone takes the name along with it, and uncovers the label behind.
    MakeCanvas(
        R"("Counter": {"components": {"RectTransform": {"size": [20, 16], "position": [-40, -8]}, "Image": {}}})");
    Settle();
    EXPECT_EQ(AlphaOf(world->Find("Bar/Income")), 0);
    EXPECT_EQ(AlphaOf(world->Find("Bar/Name")), 0);
    EXPECT_EQ(AlphaOf(world->Find("Far")), 1);
}

TEST_F(WorldSignsTest, ALabelGivesWayWithItsIconsAndShowsWholeOnTheScreenOrNotAtAll) {
    const auto world = MakeNameWithIcon(0.6f);
    const auto bar = world->Find("Bar");
    const auto icon = world->Find("Bar/Icon");
    const auto iconAlpha = [&] { return icon->GetComponent<SpriteRenderer>()->Tint().a; };
    const auto hud = MakeCanvas(R"("Button": {"components": {"RectTransform": {"size": [60, 30]}, "Image": {}}})");
    Settle();
    EXPECT_EQ(AlphaOf(bar->Find("Name")), 0);
    EXPECT_EQ(iconAlpha(), 0) << "the icon goes with its label";

    hud->Find("Button")->SetActive(false);
    Settle();
    EXPECT_EQ(AlphaOf(bar->Find("Name")), 1);
    EXPECT_EQ(iconAlpha(), 1);

    // Ten metres ahead, the left edge of the screen is 10.3 metres to the left.
    for (const auto& [x, alpha] : {std::pair(-8.0f, 1.0f), std::pair(-9.9f, 0.0f), std::pair(-11.0f, 0.0f)}) {
        bar->SetPosition({x, 0, 10});
        Settle();
        EXPECT_EQ(AlphaOf(bar->Find("Name")), alpha) << "at " << x;
        EXPECT_EQ(iconAlpha(), alpha) << "at " << x;
    }

    // Far enough away for the label to have faded, the icon is gone with it, though it would show farther.
    bar->Find("Name")->GetComponent<Label>()->fadeNear = 12;
    bar->Find("Name")->GetComponent<Label>()->fadeFar = 16;
    for (const auto& [z, alpha] : {std::pair(10.0f, 1.0f), std::pair(14.0f, 0.5f), std::pair(20.0f, 0.0f)}) {
        bar->SetPosition({0, 0, z});
        Settle();
        EXPECT_NEAR(iconAlpha(), alpha, 0.05) << "at " << z;
    }
}

TEST_F(WorldSignsTest, AnIconKeepsOffTheCaptionsOfTheInterfaceAndItsLabelStaysReadable) {
    // The icon is 31 pixels high, 62 above the middle of the screen; the name is 25 high, about the middle.
    const auto world = MakeNameWithIcon(1);
    const auto icon = world->Find("Bar/Icon")->GetComponent<SpriteRenderer>();
    const auto caption = MakeCanvas(R"("Skins": {"components": {
        "RectTransform": {"size": [100, 30], "position": [0, 75]}, "Label": {"text": "Skins", "size": 24}}})")
                             ->Find("Skins");
    Settle();
    EXPECT_EQ(icon->Tint().a, 0);
    EXPECT_EQ(AlphaOf(world->Find("Bar/Name")), 1);

    caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    Settle();
    EXPECT_EQ(icon->Tint().a, 1);
}

TEST_F(WorldSignsTest, ALabelGivesWayToThePlayerAlsoWhenTheCameraIsOverThePlayersHead) {
    // Looking steeply down from just above the top of the player, whose head is nearer than the near plane.
    const auto world = MakeWorld(R"(
        "Player": {"components": {"SignClearance": {"size": [1.3, 2.3], "center": [0, 1.15, 0]}}},
        "Sign": {"components": {"Label": {"text": "$1.2K", "size": 0.3, "billboard": true}}})");
    world->SetRotation(FromEuler({70, 0, 0}));
    const auto player = world->Find("Player");
    player->SetPosition({0, -2.5, 0.2});
    player->SetRotation({});
    const auto sign = world->Find("Sign");
    // Six metres down the line of sight, where it has all but faded in, behind the player's feet.
    sign->SetPosition(world->Position() + world->Forward() * 6.0f);
    player->SetActive(false);
    Settle();
    EXPECT_EQ(AlphaOf(sign), 1);
    player->SetActive(true);
    Settle();
    EXPECT_EQ(AlphaOf(sign), 0);
}

TEST_F(WorldSignsTest, TheLabelsOverWhereThePlayerStandsAreThePlayersOwnAndStayReadable) {
    const auto world = MakeWorld(R"(
        "Player": {"position": [0, -1.2, 10],
                   "components": {"SignClearance": {"size": [1.3, 2.3], "center": [0, 1.15, 0], "ownReach": 1.8}}},
        "Slot": {"position": [0, 0.6, 10.5], "children": {"Name": {"components": {"Label": {"text": "TOASTOPHER", "size": 0.3}}}}},
        "Pad": {"position": [0, -0.9, 9.5], "children": {"Money": {"components": {"Label": {"text": "$4", "size": 0.3}}}}},
        "Beside": {"position": [0, 0.2, 12.5], "children": {"Name": {"components": {"Label": {"text": "ZIGGY", "size": 0.3}}}}})");
    Settle();
    EXPECT_EQ(AlphaOf(world->Find("Slot/Name")), 1) << "over the player, and within its reach";
    EXPECT_EQ(AlphaOf(world->Find("Pad/Money")), 0) << "at the player's feet";
    EXPECT_EQ(AlphaOf(world->Find("Beside/Name")), 0) << "beyond its reach";
}

TEST_F(WorldSignsTest, OnlyALabelThatComesIntoTheWorldIsPlacedOffTheBeat) {
    const auto world =
        MakeWorld(R"("Sign": {"position": [0, 0, 10], "components": {"Label": {"text": "Locked", "size": 0.5}}})");
    const auto screen = MakeCanvas(R"("List": {"components": {"RectTransform": {}}})")->Find("List");
    const auto placed = [&] { return world->Find("Sign")->GetComponent<Label>()->placement.pass; };
    // Placed 30 times a second at 60 frames: on to a frame that places them, after which one does not.
    const auto toBeat = [&] {
        const auto was = placed();
        Step();
        if (placed() == was) Step();
    };
    Settle();

    toBeat();
    const auto beat = placed();
    // As a pool hands out an item of a list: switched on where it is parked, in the world, then moved to its screen.
    const auto item = Make(R"({"children": {"Title": {"components": {"Label": {"text": "Gold"}}}}})");
    item->SetParent(screen);
    Step();
    EXPECT_EQ(placed(), beat) << "for a label of a screen";

    toBeat();
    const auto offBeat = placed();
    const auto comes =
        Make(R"({"position": [0, 2, 10], "components": {"Label": {"text": "+7 minutes", "size": 0.5}}})");
    Step();
    EXPECT_EQ(placed(), offBeat + 1) << "at once, for a label that comes into the world";
    EXPECT_EQ(comes->GetComponent<Label>()->placement.pass, placed());
}

TEST_F(WorldSignsTest, NoLabelLooksTallerThanALargeCaptionOfTheInterface) {
    const auto world = MakeWorld(R"(
        "Huge": {"position": [0, 0, 10], "components": {"Label": {"text": "Locked", "size": 3, "billboard": true}}},
        "Small": {"position": [0, 3, 10], "components": {"Label": {"text": "Pickle", "size": 0.4, "billboard": true}}})");
    const auto tallest = [&](float pixelsHigh) {
        Screen::Resize({static_cast<int>(pixelsHigh * 16 / 9), static_cast<int>(pixelsHigh)});
        Settle();
        // A metre ten ahead is 0.866 of the screen's height, with a field of view of 60 degrees.
        return 3 * world->Find("Huge")->GetComponent<Label>()->placement.scale * pixelsHigh * 0.0866f;
    };
    EXPECT_NEAR(tallest(720), 40, 0.5);
    EXPECT_NEAR(tallest(1080), 60, 0.5);
    EXPECT_EQ(world->Find("Small")->GetComponent<Label>()->placement.scale, 1);
}

TEST_F(WorldSignsTest, TheLinesOfASignNearTheCameraShrinkTogether) {
    // A zorblet's income and name, a metre and a half ahead, where each would look far too tall.
    const auto world = MakeWorld(R"(
        "Bar": {"position": [0, -0.5, 1.5], "children": {
            "Income": {"position": [0, 0.2, 0], "components": {
                "Label": {"text": "$2/s", "size": 0.42, "billboard": true, "goneWithin": 1}}},
            "Name": {"position": [0, 0.9, 0], "components": {
                "Label": {"text": "TOASTOPHER", "size": 0.34, "billboard": true, "goneWithin": 1}}}}})");
    Settle();
    const Label& income = *world->Find("Bar/Income")->GetComponent<Label>();
    const Label& name = *world->Find("Bar/Name")->GetComponent<Label>();
    ASSERT_LT(income.placement.scale, 1);
    EXPECT_EQ(name.placement.scale, income.placement.scale) << "the sign keeps its proportions";

    // As far apart on the screen as at a distance, for the height of the lines: 0.7 m between lines 0.42 m high.
    const Camera& camera = *world->GetComponent<Camera>();
    const auto onScreen = [&](const Label& label) {
        return Vec2(camera.WorldToScreen(label.placement.Shrunk(label.Position())));
    };
    const float gap = glm::distance(onScreen(income), onScreen(name));
    EXPECT_LT(gap, 2 * 40) << "not spread over the picture, each line shrunk about its own place";
    EXPECT_GT(gap, 40) << "nor run together";
}

}  // namespace
