/*
 * Picks a level by distance and marks the renderers of all levels as hidden or shown. The group is
 * listed in `RenderScene` while it is enabled; disabling takes it off the list and returns to
 * level 0. Levels must stand in order of rising distance, because the search stops at the first
 * that reaches.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
const Register<LodGroup> classes;
}

void LodGroup::Level::Describe(Fields<Level>& fields) {
    fields.Add("distance", &Level::distance).Add("renderers", &Level::renderers);
}

void LodGroup::Describe(Fields<LodGroup>& fields) { fields.Add("levels", &LodGroup::levels); }

void LodGroup::ShowLevelFor(Vec3 cameraPosition) {
    const float distance = glm::distance(cameraPosition, Position());
    // With distances 10 and 30 and a bias of 1, a camera 20 away gives level 1; one 40 away gives
    // 2, which is past the end and shows nothing.
    std::size_t level = 0;
    while (level < levels.size() && distance > levels[level].distance * Quality::LodBias()) ++level;
    Show(level);
}

void LodGroup::Show(std::size_t level) {
    const auto mark = [](const Level& marked, Renderer::Lod lod) {
        for (const Ref<Renderer>& renderer : marked.renderers) {
            if (renderer) renderer->lod = lod;
        }
    };
    // Hiding comes first, so that a renderer shared by several levels ends up shown.
    for (const Level& each : levels) mark(each, Renderer::Lod::Hidden);
    if (level < levels.size()) mark(levels[level], Renderer::Lod::Shown);
}

void LodGroup::OnEnable() { Use<RenderScene>().lodGroups.push_back(this); }

void LodGroup::OnDisable() {
    std::erase(Use<RenderScene>().lodGroups, this);
    Show(0);
}

}  // namespace engine
