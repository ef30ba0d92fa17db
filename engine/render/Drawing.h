#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"

namespace engine {

class EdgeSmoother;
class Material;
class RenderTexture;
class WorldPainter;

/// Something that is drawn after the solid world, from far to near.
class Transparent {
public:
    /// Begins with alpha blending, depth tested but not written, no culling and no scissor.
    virtual void DrawTransparent(const View& view) = 0;

protected:
    ~Transparent() = default;
};

/// What one view is to draw of them.
class TransparentQueue {
public:
    /// A higher `order` is drawn over a lower one, whatever their distances.
    void Add(Transparent& item, Vec3 position, int order = 0) { entries.push_back({&item, position, order}); }
    /// Draws and forgets them.
    void Draw(const View& view);

private:
    struct Entry {
        Transparent* item;
        Vec3 position;
        int order;
        float depth = 0;
        std::size_t arrival = 0;
    };

    std::vector<Entry> entries;
};

/// Makes the picture: the main camera's view, and the overlays on top. Reached as `Use<Drawing>()`.
class Drawing final : public System {
public:
    Drawing();
    ~Drawing() override;

    /// Draws the screen as it is now, and reads it back. Fully transparent with no graphics.
    Picture Capture();
    /// Writes a capture as a PNG. False with no graphics, or if the file could not be written.
    [[nodiscard]] bool Screenshot(const std::string& path);

    /// Draws the screen into the texture, or with null into the window. Whether it did: not with no graphics.
    bool DrawScreen(RenderTexture* target);
    /// Lets each drawing of the screen first spend a little time, out of sight, on getting the graphics driver ready to
    /// draw these materials in every way that the world does, so that the first look at them does not stall a frame.
    /// The shadows, the sky and the edge filter go first. `whileStill`: only while the application is suspended, from
    /// now on, for all that waits.
    void Rehearse(std::span<const Ref<Material>> materials, bool whileStill = false);
    /// For other painters, when `OnRehearse` asks them: more to rehearse along with the materials, after them. Each
    /// call of the piece, one a frame, draws a little into the bound target, and says whether there is more.
    void RehearseAlso(std::function<bool()> piece);
    /// Forgets what has not been rehearsed yet.
    void EndRehearsal();
    bool IsRehearsing() const;
    void DrawCamera(const Camera& camera, RenderTexture& target);
    /// While something opaque covers the whole screen, the main camera's view is drawn only now and then, into a few
    /// pixels, to be ready for when the cover goes; the overlays are drawn as ever.
    void SetWorldCovered(bool covered) {
        isWorldCovered = covered;
        coveredFrames = 0;
    }
    bool IsWorldCovered() const { return isWorldCovered; }

    /// For each view: listeners add what it sees of their things.
    Event<View, TransparentQueue*> OnCollect;
    /// After the camera, over all of `Screen::Size`, with alpha blending and no depth, culling or scissor.
    Event<> OnOverlay;
    /// Raised by `Rehearse`.
    Event<> OnRehearse;

private:
    void DrawWorld(const Camera& camera, RenderTexture* target, EdgeSmoother& smoother, bool isCovered);
    void RehearseSome(const Camera& camera, RenderTexture* target);
    void BindRehearsalTarget(RenderTexture* target);
    /// Into the bound target. Whether there is more.
    bool RehearseAlsoSome();

    std::unique_ptr<WorldPainter> painter;
    std::unique_ptr<EdgeSmoother> screenSmoother;
    std::unique_ptr<EdgeSmoother> textureSmoother;
    std::unique_ptr<RenderTexture> captured;
    std::unique_ptr<RenderTexture> rehearsalTarget;  ///< Of the kind of a texture target, when the screen is one.
    bool isWorldCovered = false;
    int coveredFrames = 0;
    bool rehearsesWhileStill = false;
    std::optional<double> lastDrawn;  ///< By the engine's clock.
    std::deque<std::function<bool()>> alsoRehearsed;
};

}  // namespace engine
