#include "engine/render/Drawing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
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
/// A frame whose own work took longer, in real seconds, rehearses nothing, so that no wait between two pictures adds
/// a rehearsal to a long frame, such as one that loads a scene.
constexpr double LongFrameSeconds = 0.1;

/// Seconds by the engine's clock as it is now, not as it was when the frame began.
double ClockNow() { return CurrentOptions().clock->Seconds(); }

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

Drawing::~Drawing() = default;

Picture Drawing::Capture() {
    if (!captured || captured->Size() != Screen::Size()) captured = std::make_unique<RenderTexture>(Screen::Size());
    DrawScreen(captured.get());
    return captured->Read();
}

bool Drawing::Screenshot(const std::string& path) { return gpu::IsAvailable() && Capture().SavePng(path); }

bool Drawing::DrawScreen(RenderTexture* target) {
    if (!gpu::IsAvailable()) return false;
    const Ref<Camera> camera = Camera::Main();
    const bool waitsToRehearse = IsRehearsing() && rehearsesWhileStill && !Application::IsSuspended();
    const bool wasLong = lastDrawn && ClockNow() - *lastDrawn > LongFrameSeconds;
    if (camera && IsRehearsing() && !waitsToRehearse && !wasLong) RehearseSome(*camera, target);
    // Beneath a cover the view is glimpsed now and then only: often enough to have what comes into it ready. Not at
    // once, so that the rehearsal has prepared the driver for much of it by then, a little each frame; and not while
    // the rehearsal waits for frames that cost the game nothing, since a glimpse would do much of its work.
    if (camera && (!isWorldCovered || (!waitsToRehearse && ++coveredFrames % FramesPerGlimpse == 0))) {
        DrawWorld(*camera, target, *screenSmoother, isWorldCovered);
    } else {
        BindTarget(target);
        gpu::Clear(colors::Black);
    }
    gpu::ResetState(gpu::Blend::Alpha, gpu::Depth::Ignore);
    OnOverlay.Raise();
    lastDrawn = ClockNow();
    return true;
}

bool Drawing::RehearseAlsoSome() {
    if (alsoRehearsed.empty()) return false;
    glViewport(0, 0, RehearsalSize.x, RehearsalSize.y);
    if (!alsoRehearsed.front()()) alsoRehearsed.pop_front();
    return !alsoRehearsed.empty();
}

void Drawing::Rehearse(std::span<const Ref<Material>> materials, bool whileStill) {
    if (!painter) painter = std::make_unique<WorldPainter>();
    rehearsesWhileStill = whileStill;
    for (const Ref<Material>& material : materials) painter->AddRehearsal(material);
    OnRehearse.Raise();
}

void Drawing::RehearseAlso(std::function<bool()> piece) {
    if (!painter) painter = std::make_unique<WorldPainter>();
    alsoRehearsed.push_back(std::move(piece));
}

void Drawing::EndRehearsal() {
    if (painter) painter->EndRehearsal();
    alsoRehearsed.clear();
}

bool Drawing::IsRehearsing() const { return !alsoRehearsed.empty() || (painter && painter->IsRehearsing()); }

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
    painter->Rehearse(camera, RehearsalSize, RehearsalSecondsPerFrame);
    // The other painters' part comes after the world's, a piece a frame.
    if (painter->IsRehearsing()) return;
    BindRehearsalTarget(target);
    RehearseAlsoSome();
}

void Drawing::DrawCamera(const Camera& camera, RenderTexture& target) {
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
