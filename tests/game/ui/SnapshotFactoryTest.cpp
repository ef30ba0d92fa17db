/*
 * Checks how worker portraits are made: CutOut clears the background of a picture, Outline draws a
 * border around what is left, and TakeSnap delivers finished portraits to images over several
 * frames. The first two are tested on small pictures held in memory, the last in a booted game.
 */
#include <algorithm>
#include <array>
#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/SnapshotFactoryKVT.h"
#include "tests/support/GameTest.h"

namespace {

TEST(Portrait, TheCutOutKeepsAPixelExactlyAtTheThreshold) {
    Picture picture({2, 1});
    picture.pixels = {{255, 0, 0, 255}, {254, 0, 0, 255}};
    // On a scale from 0 to 1 a red of 255 is exactly 1 away from black and stays, while 254 is
    // about 0.996 away and is cleared.
    SnapshotFactoryKVT::CutOut(picture, colors::Black, 1);
    EXPECT_EQ(picture.pixels, (std::vector<Pixel>{{255, 0, 0, 255}, {}}));
}

TEST(Portrait, TheOutlineIsASquareAroundSolidPixelsThatSparesFaintOnes) {
    // '#' is solid, '+' too faint to have an outline, ',' too faint to be kept, and 'o' the outline.
    const std::string before =
        "#........,"
        "......#..."
        ".,.....+.."
        ".........."
        "+.........";
    const std::string after =
        "#oo.ooooo."
        "ooo.oo#oo."
        "ooo.ooo+o."
        "....ooooo."
        "+.........";
    const std::map<char, Pixel> legend{
        {'.', {}}, {'#', {9, 9, 9, 255}}, {'+', {9, 9, 9, 100}}, {',', {9, 9, 9, 20}}, {'o', {255, 0, 0, 255}}};
    Picture picture({10, 5});
    std::ranges::transform(before, picture.pixels.begin(), [&](char mark) { return legend.at(mark); });
    // With a width of 2, the solid pixel in the top left corner fills columns 0 to 2 of rows 0 to
    // 2, corners included. The faint one within reach of the other solid pixel keeps its colour,
    // and the lone one at the bottom left gets no outline.
    SnapshotFactoryKVT::Outline(picture, colors::Red, 2);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(picture.pixels[i], legend.at(after[i])) << "pixel " << i;
}

using Portraits = GameTest;

TEST_F(Portraits, ComeOneAFrameAndAreReleasedWhenReplaced) {
    Boot();
    const std::array images{Add<RawImage>(), Add<RawImage>(), Add<RawImage>()};
    const auto filled = [&] {
        // An image counts as filled once its texture is more than one pixel wide.
        return std::ranges::count_if(images, [](const auto& image) { return image->GetTexture()->Size().x > 1; });
    };
    for (const auto& image : images) SnapshotFactoryKVT::Ins()->TakeSnap(image, Zorblet(0));
    // Compares before it steps, so it expects 0 portraits right after the requests and then one
    // more with each frame, up to 3.
    for (int frames = 0; frames <= 3; ++frames, Step()) EXPECT_EQ(filled(), frames);

    const Ref<Texture> portrait = images[0]->GetTexture();
    SnapshotFactoryKVT::Ins()->TakeSnap(images[0], Zorblet(1));
    // The reference doesn't keep the texture alive: it turns empty as soon as the new request
    // releases the old portrait, without a frame in between.
    EXPECT_FALSE(portrait);
}

}  // namespace
