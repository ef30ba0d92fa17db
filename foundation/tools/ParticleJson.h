#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/ParticleSystem.h"

/// Descriptions of particle emitters as another tool exports them, and what they mean in the engine's terms.
namespace NQExtension {

struct FloatSequence {
    static void Describe(engine::Fields<FloatSequence>& fields);

    float time = 0;
    float value = 0;
};

struct ColorSequence {
    static void Describe(engine::Fields<ColorSequence>& fields);

    float time = 0;
    std::vector<float> color;  ///< Red, green and blue, from 0 to 255.
};

/// One emitter. The field names are the JSON keys; enumerators come with a dotted prefix.
struct ParticleJson {
    static void Describe(engine::Fields<ParticleJson>& fields);
    /// What follows the last dot.
    static std::string_view GetEnum(std::string_view text);

    bool FlipBookEnable() const { return GetEnum(FlipbookLayout) != "None"; }
    engine::Int2 GetFlipBookSize() const;
    /// The Euler angles that turn forward to the direction of emission.
    engine::Vec3 GetRotation() const;
    /// The size of the emitter once it is turned so.
    engine::Vec3 GetSize(engine::Vec3 baseSize) const;
    engine::ParticleShape GetShape() const;

    std::string Name, Orientation, TextureID, EmissionDirection;
    std::string Shape, ShapeStyle, ShapeInOut, FlipbookLayout, FlipbookMode;
    bool IsAttachment = false, FlipbookStartRandom = false, LockedToPart = false, WindAffectsDrag = false;
    float Brightness = 0, LightEmission = 0, LightInfluence = 0, ZOffset = 0, Rate = 0;
    float ShapePartial = 0, Drag = 0, TimeScale = 0, VelocityInheritance = 0;
    int FlipbookSizeX = 0, FlipbookSizeY = 0;
    std::vector<int> FlipbookFramerate;
    std::vector<float> ParentPosition, ParentRotation, ShapeSize, Acceleration;
    std::vector<float> Lifetime, RotSpeed, Rotation, Speed, SpreadAngle;
    std::vector<ColorSequence> Color;
    std::vector<FloatSequence> Size, Transparency;
};

struct ParticleGroupData {
    static void Describe(engine::Fields<ParticleGroupData>& fields);

    std::string RootName;
    std::vector<ParticleJson> Particles;
};

/// The importer's settings.
struct ParticleData : engine::Asset {
    static void Describe(engine::Fields<ParticleData>& fields);

    std::string textureFolderPath = "resources/_Modules/Particle Importer/Textures";
};

namespace ParticleExtension {

/// Throws `std::out_of_range` for fewer than three numbers.
engine::Vec3 ToVector3(const std::vector<float>& numbers);
/// Straight lines between the points. The keys reach at most 1, and the multiplier makes up for that.
engine::ValueCurve BuildCurve(std::vector<FloatSequence> seq);
/// Of the first eight colours, and opaque throughout.
engine::Gradient BuildGradient(const std::vector<ColorSequence>& colorSequences,
                               const std::vector<FloatSequence>& alphaSequences);

}  // namespace ParticleExtension
}  // namespace NQExtension
