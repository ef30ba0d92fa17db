#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "tools/viewer/Options.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

/// Runs an engine with no display, and takes the pictures that the options ask for.
class Studio {
public:
    explicit Studio(const Options& options);

    /// Prints what the picture holds. Throws if something to show does not load.
    engine::Picture Shoot();

private:
    engine::Picture ShootWorld();
    engine::Picture ShootSheet();
    /// Adds a cell for each yaw.
    void ShootSubject(const std::string& path, engine::Ref<engine::Material> material,
                      std::vector<engine::Picture>& cells);
    void Run(float seconds);
    void PrintFrameCost();

    const Options& options;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine game;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> floor;
};
