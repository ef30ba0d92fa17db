#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Shows something in the world while it is enabled.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// One for each slot of a model; the last also serves the slots beyond. None stands for the default material.
    const std::vector<Ref<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Ref<Material>> value);
    void SetMaterial(Ref<Material> value) { SetMaterials({value}); }
    /// What that slot is drawn with.
    const Material& MaterialAt(std::size_t slot = 0) const;
    /// The first material, made this renderer's own copy so that changing it changes no other.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// Adds what is to be drawn to the list, which only asks if the view may see it.
    virtual void Submit(DrawList& list) = 0;

    virtual bool CastsShadows() const { return false; }

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    float drawDistance = 0;  ///< Hidden farther than this from the camera; 0 is no limit.
    int sortingOrder = 0;    ///< Among transparent things, a higher one is drawn later.

protected:
    /// What a `LodGroup` has made of it.
    enum class Lod { NoGroup, Shown, Hidden };

    virtual void OnMaterialsChanged() {}

    Lod lod = Lod::NoGroup;

private:
    friend class LodGroup;
    friend class RenderScene;

    std::vector<Ref<Material>> materials{nullptr};
    Ref<Material> onlyMaterial;  ///< Content's short way to write a list of one.
    std::unique_ptr<Material> ownMaterial;
    int sceneSlot = -1;
};

}  // namespace engine
