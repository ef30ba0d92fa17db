/*
 * Manages a renderer's materials and its place in the render scene. Every change of the list ends
 * in OnMaterialsChanged, so derived classes can follow it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::onlyMaterial).Add("materials", &Renderer::materials);
    fields.Add("drawDistance", &Renderer::drawDistance).Add("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::OnLoaded() { SetMaterials(onlyMaterial ? std::vector{onlyMaterial} : materials); }

void Renderer::SetMaterials(std::vector<Ref<Material>> value) {
    // The list is never left empty, which MaterialAt and OwnMaterial rely on.
    if (value.empty()) value.emplace_back();
    if (value == materials) return;
    materials = std::move(value);
    OnMaterialsChanged();
}

const Material& Renderer::MaterialAt(std::size_t slot) const {
    // With two materials, slot 5 uses index 1.
    const Material* material = materials[std::min(slot, materials.size() - 1)].Get();
    return material ? *material : Material::Default();
}

Material& Renderer::OwnMaterial() {
    // A copy is kept only while it is still in front; after SetMaterials replaces it, the new
    // material is copied instead.
    if (!ownMaterial || materials.front() != ownMaterial.get()) {
        ownMaterial = MaterialAt(0).Copy();
        materials.front() = ownMaterial.get();
        OnMaterialsChanged();
    }
    return *ownMaterial;
}

void Renderer::OnEnable() { Use<RenderScene>().Add(*this); }

void Renderer::OnDisable() { Use<RenderScene>().Remove(*this); }

}  // namespace engine
