/*
 * Turns workers' models into portraits through a queue. TakeSnap adds a task, and OnUpdate takes
 * one from the front, renders its model into a texture shared by all portraits, reads the pixels
 * back, edits them if asked, and hands the target a texture of its own. SetUp has to come first,
 * since it makes the shared texture and points the camera at it. WorkerInforGroup queues a
 * portrait whenever it is given a worker.
 */
#include "game/ui/SnapshotFactoryKVT.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/economy/Equipment.h"
#include "game/workers/WorkerDataKVT.h"

namespace {

const Register<SnapshotFactoryKVT, WorkerInforGroup> classes;

using Marks = std::vector<std::uint8_t>;

/// Spreads each mark `reach` places both ways along its row, and gives the result with rows and columns swapped.
Marks SpreadAndTranspose(const Marks& marks, Int2 size, int reach) {
    Marks spread(marks.size());
    for (int y = 0; y < size.y; ++y) {
        int next = 0;  // The first place of the row that no mark has reached yet.
        for (int x = 0; x < size.x; ++x) {
            if (!marks[y * size.x + x]) continue;
            // `next` never moves back, so each place is written at most once, however close the
            // marks lie. With a reach of 2 and marks at 3 and 5, the first fills 1 to 5 and the
            // second only 6 and 7.
            for (next = std::max(next, x - reach); next < size.x && next <= x + reach; ++next) {
                // The result's rows are size.y long, so column `next` of row y becomes column y of
                // row `next`.
                spread[next * size.y + y] = 1;
            }
        }
    }
    return spread;
}

}  // namespace

void SnapshotFactoryKVT::Describe(Fields<SnapshotFactoryKVT>& fields) {
    using Self = SnapshotFactoryKVT;
    fields.Add("snapshotLayer", &Self::snapshotLayer).Add("snapshotCamera", &Self::snapshotCamera);
    fields.Add("modelContainer", &Self::modelContainer).Add("width", &Self::width).Add("height", &Self::height);
    fields.Add("cutout", &Self::cutout).Add("bgColor", &Self::bgColor).Add("threshold", &Self::threshold);
    fields.Add("outline", &Self::outline).Add("outlineColor", &Self::outlineColor);
    fields.Add("outlineThickness", &Self::outlineThickness);
}

void SnapshotFactoryKVT::SetUp() {
    _renderTexture = std::make_shared<RenderTexture>(Int2{width, height});
    snapshotCamera->targetTexture = _renderTexture.get();
}

void SnapshotFactoryKVT::TakeSnap(Ref<RawImage> target, Ref<WorkerDataKVT> data) {
    target->SetTexture(std::make_shared<Texture>(Picture(Int2{1})));
    // Without this, an image asked for twice would show the older worker first and cost an extra
    // frame.
    std::erase_if(tasks, [target](const FillTask& task) { return task.RawImage == target; });
    tasks.push_back({target, data});
}

void SnapshotFactoryKVT::OnUpdate() {
    if (tasks.empty()) return;
    const FillTask task = tasks.front();
    tasks.pop_front();
    // An empty target uses up this update; the next task waits for the following one.
    if (!task.RawImage) return;

    Picture portrait = Photograph(*task.Data);
    if (cutout) CutOut(portrait, bgColor, threshold);
    // Outline tells the figure from its surroundings by alpha, so the background must have been
    // cleared first.
    if (cutout && outline) Outline(portrait, outlineColor, outlineThickness);
    const auto texture = std::make_shared<Texture>(portrait);
    texture->KeepNoCopy();
    task.RawImage->SetTexture(texture);
}

Picture SnapshotFactoryKVT::Photograph(const WorkerDataKVT& data) {
    const Ref<CharacterModelKVT> model = Instantiate(data.Skin->ModelPrefab, {.parent = modelContainer});
    model->snapshotPosition.PasteValueTo(model->Object());
    // Turns the mask into the index of its highest set bit: bits of 32 become 33, which is 6 bits
    // wide, giving layer 5. The `| 1u` makes an empty mask give layer 0 instead of -1.
    const Layer layer{static_cast<int>(std::bit_width(snapshotLayer.bits | 1u)) - 1};
    model->Object().Visit(Search::IncludeInactive, [layer](SceneObject& part) { part.SetLayer(layer); });
    snapshotCamera->Render();
    // Destruction waits for the end of the frame, which is after the screen has been drawn.
    model->Object().SetActive(false);
    model->Object().Destroy();
    // Read before returning, because the next portrait is rendered over this one.
    return _renderTexture->Read();
}

void SnapshotFactoryKVT::CutOut(Picture& picture, Color background, float threshold) {
    for (Pixel& pixel : picture.pixels) {
        // Alpha plays no part, and parts of the model close to the background colour are cleared
        // too. At a threshold of 0.1, a difference of 0.05 in all three channels is about 0.087
        // away and is cleared; 0.06 is about 0.104 away and stays.
        if (glm::distance(Vec3(pixel.ToColor().Rgba()), Vec3(background.Rgba())) < threshold) pixel = {};
    }
}

void SnapshotFactoryKVT::Outline(Picture& picture, Color color, int thickness) {
    Marks near(picture.pixels.size());
    std::ranges::transform(picture.pixels, near.begin(), [](Pixel pixel) { return pixel.ToColor().a > 0.5f; });
    near = SpreadAndTranspose(near, picture.size, thickness);
    // The second pass spreads along the former columns and swaps the picture back, hence the
    // swapped size. Together they make a square: one solid pixel with a thickness of 5 marks 11 by
    // 11, less what falls outside the picture.
    near = SpreadAndTranspose(near, {picture.size.y, picture.size.x}, thickness);

    const Pixel ink = Pixel::From(color);
    for (std::size_t i = 0; i < near.size(); ++i) {
        Pixel& pixel = picture.pixels[i];
        // Pixels with alpha above 0.1 and up to 0.5 neither spread the outline nor are painted
        // over, which keeps soft edges.
        if (pixel.ToColor().a <= 0.1f) pixel = near[i] ? ink : Pixel{};
    }
}

void WorkerInforGroup::Describe(Fields<WorkerInforGroup>& fields) {
    using Self = WorkerInforGroup;
    fields.Add("avatarImage", &Self::avatarImage).Add("nameText", &Self::nameText).Add("incomeText", &Self::incomeText);
}

void WorkerInforGroup::SetData(Ref<WorkerDataKVT> data) {
    // The name and income below are set at once, while the portrait waits for its turn in the
    // queue.
    SnapshotFactoryKVT::Ins()->TakeSnap(avatarImage, data);
    nameText->SetText(AppManagerKVT::Ins()->AddTag(data->Name, data->Rarity));
    incomeText->SetText(AppManagerKVT::Ins()->GetIncome(*data));
}
