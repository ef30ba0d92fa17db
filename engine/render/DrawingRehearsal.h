#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Material;

/// While it is enabled, each drawing of the screen first spends a little time, out of sight, on getting the graphics
/// driver ready for the materials, so that the first look at them stalls no frame. On a software rasteriser one way
/// of drawing a material can take a tenth of a second to prepare: so put it where the game only waits on the clock,
/// behind a loading screen.
class DrawingRehearsal final : public Component {
public:
    static void Describe(Fields<DrawingRehearsal>& fields);
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Material>> materials;
    float delay = 0;  ///< Real seconds from when it is enabled.
    /// Only in the frames in which the game itself stands still, as under a full-screen ad: these cost it nothing.
    /// Until then a covered world is not glimpsed either, since a glimpse would do much of the rehearsal's work.
    bool whileStill = false;

private:
    Routine IERehearse();
};

}  // namespace engine
