/*
 * Draws one camera's view of the world, and ahead of time draws small samples of looks so that
 * their programs are ready when needed. Prepare comes first: it works out the view and lighting,
 * draws the shadow map if one is wanted, and collects the items into the list that Draw then
 * reads. Draw goes from solids to sky, blended items and gizmos. AddRehearsal queues looks, and
 * Rehearse takes them from the front until its time is up; it uses the same surface painter as
 * Draw, so the variants it makes are there for Draw to find.
 */
#include "engine/render/WorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

/// At an intensity of 1, the sun and the usual ambient light add up to about a surface's own colour.
constexpr float SunShare = 0.45f;
constexpr std::size_t TrianglesPerHandOver = 15000;

View ViewOf(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Current();
    View view{.camera = &camera,
              .viewProjection = camera.ViewProjection(),
              .position = camera.Position(),
              .rotation = camera.Object().Rotation(),
              .layers = camera.cullingMask,
              .size = camera.PixelSize(),
              .isStudio = camera.studioLight,
              .fogColor = settings.fogColor};
    view.frustum = Frustum(view.viewProjection);
    if (settings.fog && !view.isStudio) {
        const Vec3 forward = camera.Object().Forward();
        // Fog rises along the view direction, not with the distance to the eye: from 10 to 60, a
        // point 35 ahead gets (35 - 10) / 50 = 0.5. The minimum keeps an end at the start from
        // dividing by 0.
        view.fogPlane = Vec4(forward, -glm::dot(forward, view.position) - settings.fogStart) /
                        std::max(settings.fogEnd - settings.fogStart, 0.001f);
    }
    return view;
}

Lighting LightingOf(const View& view, const Light* light) {
    Lighting lighting{.ambient = RenderSettings::Current().ambientColor.Rgb(),
                      .time = ShaderGlobals::GetFloat(ShaderGlobals::Time, static_cast<float>(Time::RealNow()))};
    if (view.isStudio) {
        // Turned with the camera, so that a portrait is lit the same from wherever it is taken.
        lighting.toSun = view.rotation * glm::normalize(Vec3(-0.45f, 0.6f, -0.65f));
        lighting.sun = {0.38f, 0.35f, 0.27f};
        lighting.ambient = {0.7f, 0.72f, 0.82f};
    } else if (light) {
        lighting.toSun = -light->Object().Forward();
        lighting.sun = light->Tint().Rgb() * light->intensity * SunShare;
    }
    return lighting;
}

}  // namespace

void WorldPainter::Prepare(const Camera& camera) {
    RenderScene& scene = Use<RenderScene>();
    const View view = ViewOf(camera);
    // Only the last light of the scene counts.
    const Light* light = scene.lights.empty() ? nullptr : scene.lights.back();
    lighting = LightingOf(view, light);
    scene.Prepare(view.position);
    if (Quality::Level() > 0 && !view.isStudio && light && light->shadowDistance > 0) {
        shadows.Draw(view, lighting.toSun, light->shadowDistance);
        lighting.shadows = &shadows;
    }
    list.Begin(view);
    scene.Collect(list);
}

void WorldPainter::Draw(bool filtersEdges) {
    const View& view = list.View();
    const Ref<Material> skybox = RenderSettings::Current().skybox;
    gpu::Clear(view.camera->clearColor.value_or(view.fogColor));
    surfaces.Begin(view, lighting);
    DrawSolids();
    // After the solids but before what is blended, which mixes with the colour already there. A
    // camera with its own clear colour shows no sky.
    if (skybox && !view.camera->clearColor) sky.Draw(*skybox, view, lighting);
    gpu::HandOver();
    DrawTransparents(filtersEdges);
    if (Gizmos::AreShown() && Camera::Main() == view.camera) DrawGizmos();
}

void WorldPainter::AddRehearsal(Ref<Material> material) {
    if (!IsRehearsing()) {
        // Entries without a material stand for shared steps: this one for the sky and the edge
        // filter, the next for the shadow map.
        rehearsals.push_back({});
        rehearsals.push_back({.shadowed = true});
        for (const gpu::Blend blend : {gpu::Blend::Alpha, gpu::Blend::Additive}) {
            rehearsals.push_back({.material = &Material::Default(), .sprite = &SoftDot(), .blend = blend});
        }
        // A sprite's own picture is mipmapped, and its sides are powers of two or not.
        if (spritePictures.empty()) {
            for (const Int2& size : {Int2(4, 4), Int2(4, 3)}) {
                // Kept for later rounds, and each on the heap, as the entries hold their
                // addresses.
                spritePictures.push_back(std::make_unique<Texture>(Picture(size, colors::White)));
                spritePictures.back()->UseMipmaps();
            }
        }
        for (const auto& picture : spritePictures) {
            rehearsals.push_back(
                {.material = &Material::Default(), .sprite = picture.get(), .blend = gpu::Blend::Alpha});
        }
    }
    rehearsals.push_back({.material = material, .blend = material->blend});
    if (!material->unlit && material->blend == gpu::Blend::Opaque) {
        rehearsals.push_back({.material = material, .shadowed = true});
    }
}

bool WorldPainter::Rehearsal::IsForQuality(int level) const {
    // Shadows fall at quality 1 only, and on what is solid and lit, within their reach.
    return !shadowed || level > 0;
}

void WorldPainter::Rehearse(const Camera& camera, Int2 size, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    View view = ViewOf(camera);
    view.size = size;
    const Light* light = Use<RenderScene>().lights.empty() ? nullptr : Use<RenderScene>().lights.back();
    const Lighting lit = LightingOf(view, light);
    // The shadow map and the edge filter may bind framebuffers of their own, so this target is
    // bound again after each sample.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    while (!rehearsals.empty()) {
        const Rehearsal rehearsal = rehearsals.front();
        rehearsals.pop_front();
        if (!rehearsal.IsForQuality(Quality::Level())) continue;
        glViewport(0, 0, size.x, size.y);
        if (!Rehearse(rehearsal, view, lit)) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        gpu::Finish();
        // Looked at only after something was drawn, so even 0 seconds prepare one new look; looks
        // that were drawn before are skipped without a check.
        if (Clock::now() >= end) return;
    }
}

bool WorldPainter::Rehearse(const Rehearsal& rehearsal, const View& view, const Lighting& lit) {
    if (!rehearsal.material) {
        if (rehearsal.shadowed) {
            shadows.Draw(view, lit.toSun, 1);
            return true;
        }
        sky.Draw(Material::Default(), view, lit);
        if (Quality::Level() > 0) edges.Apply(view.size);
        return true;
    }
    const Material& material = *rehearsal.material;
    const bool asSprite = rehearsal.sprite != nullptr;
    return RehearseLook(material, asSprite ? rehearsal.sprite : material.texture.Get(), asSprite, rehearsal.blend,
                        rehearsal.shadowed, view, lit);
}

void WorldPainter::MakeRehearsalTriangle() {
    if (!rehearsalTriangle.indices.empty()) return;
    // In front of the view, wherever it is: the rehearsal draws with no transform of the view.
    for (const Vec3& corner : {Vec3(-1, -1, 0.5f), Vec3(-1, 1, 0.5f), Vec3(1, -1, 0.5f)}) {
        // Under an identity matrix these are clip coordinates: the triangle covers the lower left
        // half of the target, at a depth within range.
        rehearsalTriangle.indices.push_back(rehearsalTriangle.Add({.position = corner, .normal = -axis::Forward}));
    }
}

bool WorldPainter::RehearseLook(const Material& material, Texture* texture, bool asSprites, gpu::Blend blend,
                                bool shadowed, const View& view, const Lighting& lit) {
    MakeRehearsalTriangle();
    Lighting lighting = lit;
    lighting.shadows = shadowed ? &shadows : nullptr;
    View flat = view;
    flat.viewProjection = Mat4(1);
    // The flat view gets a number of its own, so the next Begin makes the programs take their real
    // view again.
    surfaces.Begin(flat, lighting);
    const DrawItem item{.material = &material,
                        .mesh = &rehearsalTriangle,
                        .indexCount = rehearsalTriangle.indices.size(),
                        .texture = texture,
                        .blend = blend,
                        .unlit = material.unlit || asSprites,
                        .twoSided = material.twoSided || asSprites};
    // SetUp leaves the depth test alone, so it is set here: blended looks test depth without
    // writing it.
    gpu::ResetState(item.blend, item.blend == gpu::Blend::Opaque ? gpu::Depth::TestAndWrite : gpu::Depth::Test);
    return surfaces.Rehearse(item, shadowed);
}

void WorldPainter::DrawSolids() {
    solids.clear();
    for (const DrawItem& item : list.items) {
        if (item.blend != gpu::Blend::Opaque) continue;
        // By the far side, so that the ground comes after what stands on it.
        const float reach = glm::distance(item.bounds.center, list.View().position) + glm::length(item.bounds.extents);
        // A NaN compares as neither less nor greater, which would break the sort.
        if (std::isfinite(reach)) solids.emplace_back(reach, &item);
    }
    // Near ones first, so that they hide pixels of those behind before these are shaded. A tree 10
    // away with a half-diagonal of 3 sorts at 13, and ground 5 away with one of 50 at 55.
    std::ranges::sort(solids);
    std::size_t waiting = 0;
    for (const auto& [reach, item] : solids) {
        surfaces.Draw(*item);
        // Three indices make a triangle, so work is handed over about every 45000 indices; Draw
        // hands over the rest.
        waiting += item->indexCount / 3;
        if (waiting < TrianglesPerHandOver) continue;
        gpu::HandOver();
        waiting = 0;
    }
}

void WorldPainter::BlendedItem::DrawTransparent(const View&) {
    // Other kinds of transparent things may have been drawn since the last item, with programs of
    // their own.
    painter.ForgetState();
    painter.Draw(item);
}

void WorldPainter::DrawTransparents(bool filtersEdges) {
    blended.clear();
    for (const DrawItem& item : list.items) {
        if (item.blend != gpu::Blend::Opaque) blended.emplace_back(surfaces, item);
    }
    // Bare meshes have hard edges, and go before the filter. Pictures and signs have soft ones, which it would smear.
    const auto queue = [this](bool textured) {
        for (BlendedItem& each : blended) {
            const DrawItem& item = each.item;
            if ((item.texture != nullptr) == textured) transparents.Add(each, item.bounds.center, item.order);
        }
    };
    queue(false);
    // With the filter, the bare meshes are drawn and smoothed first; without it, both kinds wait
    // for the one Draw below.
    if (filtersEdges) {
        transparents.Draw(list.View());
        edges.Apply(list.View().size);
        gpu::HandOver();
    }
    queue(true);
    // Listeners get the same queue, so what they add is drawn along with the pictures.
    Use<Drawing>().OnCollect.Raise(list.View(), &transparents);
    transparents.Draw(list.View());
}

void WorldPainter::DrawGizmos() {
    gizmoLines.Clear();
    for (const Gizmos::Line& line : Gizmos::Collect()) {
        for (const Vec3& end : {line.from, line.to}) {
            gizmoLines.indices.push_back(gizmoLines.Add({.position = end, .color = Pixel::From(line.color)}));
        }
    }
    // Without a depth test, lines show through what stands before them.
    gpu::ResetState(gpu::Blend::Alpha, gpu::Depth::Ignore);
    surfaces.ForgetState();
    // No mesh, matrix or texture is given: the lines are already in world space, and only the
    // program and its state are wanted.
    surfaces.SetUp({.material = &Material::Default(), .blend = gpu::Blend::Alpha, .unlit = true});
    gizmoLines.Uploaded().DrawLines();
}

}  // namespace engine
