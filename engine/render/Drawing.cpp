#include "engine/render/Drawing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/EdgeSmoother.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldPainter.h"

namespace engine {
namespace {

/// What a drawing of the screen may spend on rehearsals: a frame at 30 a second stays one.
constexpr double RehearsalSecondsPerFrame = 0.02;
constexpr Int2 RehearsalSize{16, 16};
constexpr int FramesPerGlimpse = 8;
/// While the driver is made ready on another thread, the screen is drawn again about this often, for a cover's
/// progress bar or an ad's countdown, as soon as the piece in hand is done; and far more often where that takes as long
/// as it does on a graphics chip.
constexpr double SecondsBetweenGlances = 0.1;

void BindTarget(RenderTexture* target) {
    if (target) return target->BindAsTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
}

}  // namespace

void TransparentQueue::Draw(const View& view) {
    const Vec3 forward = view.rotation * axis::Forward;
    for (std::size_t arrival = 0; Entry & entry : entries) {
        const float depth = glm::dot(entry.position, forward);
        entry.depth = std::isfinite(depth) ? depth : 0;
        entry.arrival = arrival++;
    }
    std::ranges::sort(entries, {},
                      [](const Entry& entry) { return std::tuple(entry.order, -entry.depth, entry.arrival); });
    for (const Entry& entry : entries) {
        gpu::ResetState(gpu::Blend::Alpha, gpu::Depth::Test);
        Guarded(nullptr, [&] { entry.item->DrawTransparent(view); });
    }
    entries.clear();
}

Drawing::Drawing()
    : screenSmoother(std::make_unique<EdgeSmoother>()), textureSmoother(std::make_unique<EdgeSmoother>()) {}

Drawing::~Drawing() { gpu::Reclaim(); }

Picture Drawing::Capture() {
    gpu::Reclaim();
    if (!captured || captured->Size() != Screen::Size()) captured = std::make_unique<RenderTexture>(Screen::Size());
    DrawScreen(captured.get());
    return captured->Read();
}

bool Drawing::Screenshot(const std::string& path) { return gpu::IsAvailable() && Capture().SavePng(path); }

bool Drawing::DrawScreen(RenderTexture* target) {
    if (!gpu::IsAvailable()) return false;
    // Once the world is seen again, the last picture stays until the piece in hand is done, while the game goes on.
    const bool askBack = !IsWorldUnseen() || Time::RealNow() - lastDrawn >= SecondsBetweenGlances;
    if (!gpu::TryReclaim(askBack)) return false;
    lastDrawn = Time::RealNow();
    const Ref<Camera> camera = Camera::Main();
    if (camera && IsRehearsing() && (!rehearsesWhileStill || Application::IsSuspended())) RehearseSome(*camera, target);
    // Beneath a cover the view is glimpsed now and then only: often enough to have what comes into it ready. Not at
    // once, so that a rehearsal between frames has prepared the driver for much of it by then.
    if (camera && (!isWorldCovered || ++coveredFrames % FramesPerGlimpse == 0)) {
        DrawWorld(*camera, target, *screenSmoother, isWorldCovered);
    } else {
        BindTarget(target);
        gpu::Clear(colors::Black);
    }
    gpu::ResetState(gpu::Blend::Alpha, gpu::Depth::Ignore);
    OnOverlay.Raise();
    return true;
}

void Drawing::PrepareBetweenFrames(RenderTexture* target) {
    if (!std::exchange(hasAskedToPrepare, true)) preparesBetweenFrames = true;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !IsWorldUnseen() || gpu::IsLent() || !IsRehearsing()) return;
    BindRehearsalTarget(target);
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    std::function<bool()> world = painter->RehearsalAway(*camera, RehearsalSize, framebuffer);
    if (!world && alsoRehearsed.empty()) return;
    const bool isLent = gpu::Lend([this, world = std::move(world), framebuffer]() mutable {
        if (world && world()) return true;
        world = nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        return RehearseAlsoSome();
    });
    // All of it is left to the frames, then.
    if (!isLent) preparesBetweenFrames = false;
}

bool Drawing::RehearseAlsoSome() {
    if (alsoRehearsed.empty()) return false;
    glViewport(0, 0, RehearsalSize.x, RehearsalSize.y);
    if (!alsoRehearsed.front()()) alsoRehearsed.pop_front();
    return !alsoRehearsed.empty();
}

void Drawing::Rehearse(std::span<const Ref<Material>> materials, bool whileStill) {
    gpu::Reclaim();
    if (!painter) painter = std::make_unique<WorldPainter>();
    rehearsesWhileStill = whileStill;
    for (const Ref<Material>& material : materials) painter->AddRehearsal(material);
    OnRehearse.Raise();
}

void Drawing::RehearseAlso(std::function<bool()> piece) {
    gpu::Reclaim();
    if (!painter) painter = std::make_unique<WorldPainter>();
    alsoRehearsed.push_back(std::move(piece));
}

void Drawing::EndRehearsal() {
    gpu::Reclaim();
    if (painter) painter->EndRehearsal();
    alsoRehearsed.clear();
}

bool Drawing::IsRehearsing() const {
    return gpu::IsLent() || !alsoRehearsed.empty() || (painter && painter->IsRehearsing());
}

bool Drawing::IsWorldUnseen() const { return isWorldCovered || Application::IsSuspended(); }

void Drawing::BindRehearsalTarget(RenderTexture* target) {
    // The driver prepares itself for each kind of target anew: the window's, a texture's.
    if (target) {
        if (!rehearsalTarget) rehearsalTarget = std::make_unique<RenderTexture>(RehearsalSize);
        rehearsalTarget->BindAsTarget();
    } else {
        BindTarget(nullptr);
    }
}

void Drawing::RehearseSome(const Camera& camera, RenderTexture* target) {
    BindRehearsalTarget(target);
    // What needs nothing of the game is left for between frames, while that is possible.
    const bool leavesAway = preparesBetweenFrames && IsWorldUnseen();
    painter->Rehearse(camera, RehearsalSize, RehearsalSecondsPerFrame, leavesAway);
    // The other painters' part comes after the world's, a piece a frame.
    if (leavesAway || painter->IsRehearsing()) return;
    BindRehearsalTarget(target);
    RehearseAlsoSome();
}

void Drawing::DrawCamera(const Camera& camera, RenderTexture& target) {
    gpu::Reclaim();
    if (gpu::IsAvailable()) DrawWorld(camera, &target, *textureSmoother, false);
}

void Drawing::DrawWorld(const Camera& camera, RenderTexture* target, EdgeSmoother& smoother, bool isCovered) {
    if (!painter) painter = std::make_unique<WorldPainter>();
    painter->Prepare(camera);
    const bool smooth = Quality::Level() > 0;
    const bool multisample = smooth && (camera.studioLight || !gpu::IsSoftware());
    multisample ? smoother.Begin(camera.PixelSize()) : BindTarget(target);
    // Beneath a cover the whole view is still drawn, so that the driver and the meshes are ready for its first look,
    // but into a corner of a few pixels, which costs next to nothing to fill.
    if (isCovered) glViewport(0, 0, RehearsalSize.x, RehearsalSize.y);
    painter->Draw(smooth && !multisample);
    if (isCovered) {
        const Int2 size = multisample ? camera.PixelSize() : target ? target->Size() : Screen::Size();
        glViewport(0, 0, size.x, size.y);
    }
    if (multisample) smoother.End(target);
}

}  // namespace engine
