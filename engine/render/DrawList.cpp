/*
 * Gathers what one view is to draw as a list of items, each a run of indices in a mesh. `Begin`
 * starts a view; then whole meshes are added as they are, while triangles made for the view go
 * into the shared stream first and are claimed by the next streamed item. `Wants` and
 * `FinenessFor` help to choose what to add.
 */
#include "engine/render/DrawList.h"

#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// How many units of a model must fit into the height of the picture for its coarser forms to do.
constexpr float CoarseFromHeight = 30;
// Shadows go rough at `CoarseFromHeight` already.
constexpr float RoughFromHeight = 44;

Picture PaintSoftDot() {
    constexpr int Side = 64;
    Picture picture({Side, Side});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Maps 0 to 63 onto -1 to 1, so the alpha reaches 0 at the middle of each edge and
            // stays 0 in the corners.
            const float distance = glm::length(Vec2(x, y) * (2.0f / (Side - 1)) - 1.0f);
            picture.Set(x, y, colors::White.WithAlpha(1 - glm::smoothstep(0.35f, 1.0f, distance)));
        }
    }
    return picture;
}

struct SoftDotTexture : System {
    Texture texture{PaintSoftDot()};
};

}  // namespace

void DrawList::Begin(const engine::View& value, bool isForShadows) {
    view = value;
    forShadows = isForShadows;
    items.clear();
    stream.Clear();
    // Must return to 0 along with the stream, or the next streamed item would begin past its
    // indices.
    streamedIndices = 0;
}

bool DrawList::Wants(Layer layer, const Bounds& bounds, float drawDistance) const {
    return view.Sees(layer, bounds) && (drawDistance <= 0 || bounds.DistanceTo(view.position) <= drawDistance);
}

Fineness DrawList::FinenessFor(const Bounds& bounds, float scale) const {
    if (view.isStudio || view.camera->orthographic) return forShadows ? Fineness::Coarse : Fineness::Fine;
    // The height of the world that the picture spans at that distance. With 60 degrees, 30 units
    // away gives about 34.6: coarse in the picture, rough for shadows. At 40 units it is about
    // 46.2, rough for both, but at a scale of 2 the limits are 60 and 88, and the picture stays
    // fine.
    const float shownHeight =
        2 * bounds.DistanceTo(view.position) * glm::tan(glm::radians(view.camera->fieldOfView / 2));
    const bool isFar = shownHeight > CoarseFromHeight * scale;
    if (forShadows) return isFar ? Fineness::Rough : Fineness::Coarse;
    if (shownHeight > RoughFromHeight * scale) return Fineness::Rough;
    return isFar ? Fineness::Coarse : Fineness::Fine;
}

DrawItem& DrawList::Add(Mesh& mesh, const Material& material, const Bounds& bounds, int order) {
    // The item points to the material and the mesh, so both must outlive its use. The index count
    // is the mesh's at this moment.
    return items.emplace_back(DrawItem{.material = &material,
                                       .bounds = bounds,
                                       .order = order,
                                       .mesh = &mesh,
                                       .indexCount = mesh.indices.size(),
                                       .texture = material.texture.Get(),
                                       .blend = material.blend,
                                       .unlit = material.unlit,
                                       .twoSided = material.twoSided});
}

DrawItem& DrawList::AddStreamed(const Material& material, const Bounds& bounds, int order) {
    DrawItem& item = Add(stream, material, bounds, order);
    // `Add` counted the whole stream, so the part that earlier items claimed is taken off: with 36
    // indices claimed and 96 there now, the item starts at 36 and has 60.
    item.firstIndex = std::exchange(streamedIndices, stream.indices.size());
    item.indexCount -= item.firstIndex;
    return item;
}

DrawItem& DrawList::AddStreamedSprites(const Material& material, Texture* texture, const Bounds& bounds, int order) {
    DrawItem& item = AddStreamed(material, bounds, order);
    item.unlit = item.twoSided = true;
    if (texture) item.texture = texture;
    // Opaque would ignore the texture's alpha; other kinds of blending are kept.
    if (item.blend == gpu::Blend::Opaque) item.blend = gpu::Blend::Alpha;
    return item;
}

Texture& SoftDot() { return Use<SoftDotTexture>().texture; }

}  // namespace engine
