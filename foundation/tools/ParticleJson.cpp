/*
 * Holds a particle effect as plain described fields and converts them into the values of the
 * engine's particle types. Enum fields are text: the getters cut them down with `GetEnum`, compare
 * names, and fall back to a default when none fits. `GetRotation` and `GetSize` both read
 * `EmissionDirection` and have to agree on it. `ParticleExtension` turns timed numbers and colours
 * into curves and gradients.
 */
#include "foundation/tools/ParticleJson.h"

#include <algorithm>

namespace NQExtension {

using namespace engine;

const Register<ParticleData> classes;

void FloatSequence::Describe(Fields<FloatSequence>& fields) {
    fields.Add("time", &FloatSequence::time).Add("value", &FloatSequence::value);
}

void ColorSequence::Describe(Fields<ColorSequence>& fields) {
    fields.Add("time", &ColorSequence::time).Add("color", &ColorSequence::color);
}

void ParticleJson::Describe(Fields<ParticleJson>& fields) {
    fields.Add("Name", &ParticleJson::Name)
        .Add("IsAttachment", &ParticleJson::IsAttachment)
        .Add("ParentPosition", &ParticleJson::ParentPosition)
        .Add("ParentRotation", &ParticleJson::ParentRotation)
        .Add("Brightness", &ParticleJson::Brightness)
        .Add("Color", &ParticleJson::Color)
        .Add("LightEmission", &ParticleJson::LightEmission)
        .Add("LightInfluence", &ParticleJson::LightInfluence)
        .Add("Orientation", &ParticleJson::Orientation)
        .Add("Size", &ParticleJson::Size)
        .Add("TextureID", &ParticleJson::TextureID)
        .Add("Transparency", &ParticleJson::Transparency)
        .Add("ZOffset", &ParticleJson::ZOffset)
        .Add("EmissionDirection", &ParticleJson::EmissionDirection)
        .Add("Lifetime", &ParticleJson::Lifetime)
        .Add("Rate", &ParticleJson::Rate)
        .Add("RotSpeed", &ParticleJson::RotSpeed)
        .Add("Rotation", &ParticleJson::Rotation)
        .Add("Speed", &ParticleJson::Speed)
        .Add("SpreadAngle", &ParticleJson::SpreadAngle)
        .Add("Shape", &ParticleJson::Shape)
        .Add("ShapeStyle", &ParticleJson::ShapeStyle)
        .Add("ShapeInOut", &ParticleJson::ShapeInOut)
        .Add("ShapePartial", &ParticleJson::ShapePartial)
        .Add("ShapeSize", &ParticleJson::ShapeSize)
        .Add("FlipbookLayout", &ParticleJson::FlipbookLayout)
        .Add("FlipbookFramerate", &ParticleJson::FlipbookFramerate)
        .Add("FlipbookMode", &ParticleJson::FlipbookMode)
        .Add("FlipbookSizeX", &ParticleJson::FlipbookSizeX)
        .Add("FlipbookSizeY", &ParticleJson::FlipbookSizeY)
        .Add("FlipbookStartRandom", &ParticleJson::FlipbookStartRandom)
        .Add("Acceleration", &ParticleJson::Acceleration)
        .Add("Drag", &ParticleJson::Drag)
        .Add("LockedToPart", &ParticleJson::LockedToPart)
        .Add("TimeScale", &ParticleJson::TimeScale)
        .Add("VelocityInheritance", &ParticleJson::VelocityInheritance)
        .Add("WindAffectsDrag", &ParticleJson::WindAffectsDrag);
}

std::string_view ParticleJson::GetEnum(std::string_view text) {
    const std::size_t dot = text.rfind('.');
    // Keeps what follows the last dot, so `A.B.Top` gives `Top`; text without a dot comes back
    // whole. The result is a view into `text` and must not outlive it.
    return dot == std::string_view::npos ? text : text.substr(dot + 1);
}

Int2 ParticleJson::GetFlipBookSize() const {
    const std::string_view layout = GetEnum(FlipbookLayout);
    if (layout == "Custom") return {FlipbookSizeX, FlipbookSizeY};
    if (layout == "Grid2x2") return {2, 2};
    if (layout == "Grid4x4") return {4, 4};
    if (layout == "Grid8x8") return {8, 8};
    // Zero by zero answers for every other layout, empty text included, so a caller must not
    // divide by it unchecked.
    return {0, 0};
}

Vec3 ParticleJson::GetRotation() const {
    const std::string_view direction = GetEnum(EmissionDirection);
    if (direction == "Top") return {-90, 0, 0};
    if (direction == "Bottom") return {90, 0, 0};
    if (direction == "Back") return {0, 180, 0};
    if (direction == "Left") return {0, -90, 0};
    if (direction == "Right") return {0, 90, 0};
    // `Front` and any unknown name leave the emitter unturned.
    return {0, 0, 0};
}

Vec3 ParticleJson::GetSize(Vec3 baseSize) const {
    // An attachment gets a small fixed cube, whatever `baseSize` and the direction are.
    if (IsAttachment) return Vec3(0.1f);
    const std::string_view direction = GetEnum(EmissionDirection);
    // Swaps the sides to match the quarter turns of `GetRotation`: one about x exchanges y and z,
    // one about y exchanges x and z. A base of (4, 1, 2) becomes (4, 2, 1) for `Top`. `Back` is a
    // half turn and needs no swap.
    if (direction == "Top" || direction == "Bottom") return {baseSize.x, baseSize.z, baseSize.y};
    if (direction == "Left" || direction == "Right") return {baseSize.z, baseSize.y, baseSize.x};
    return baseSize;
}

ParticleShape ParticleJson::GetShape() const {
    const std::string_view shape = GetEnum(Shape);
    // Being an attachment outranks the named shape. Further down, a name that is not matched ends
    // as a box.
    if (IsAttachment || shape == "Sphere") return ParticleShape::Sphere;
    if (shape == "Cylinder") return ParticleShape::Cone;
    return shape == "Disc" ? ParticleShape::Circle : ParticleShape::Box;
}

void ParticleGroupData::Describe(Fields<ParticleGroupData>& fields) {
    fields.Add("RootName", &ParticleGroupData::RootName).Add("Particles", &ParticleGroupData::Particles);
}

void ParticleData::Describe(Fields<ParticleData>& fields) {
    fields.Add("textureFolderPath", &ParticleData::textureFolderPath);
}

namespace ParticleExtension {

// `at` throws `std::out_of_range` for fewer than three numbers; further ones are ignored.
Vec3 ToVector3(const std::vector<float>& numbers) { return {numbers.at(0), numbers.at(1), numbers.at(2)}; }

// Takes the list by value because it sorts it, which leaves the caller's order alone. Points with
// equal times may end up in either order, since this sort is not stable.
ValueCurve BuildCurve(std::vector<FloatSequence> seq) {
    std::ranges::sort(seq, {}, &FloatSequence::time);
    // The maximum of an empty range is undefined, hence the check; an empty list yields a curve
    // without keys.
    const float largest = seq.empty() ? 0 : std::ranges::max(seq, {}, &FloatSequence::value).value;

    // Keys are stored as shares of the largest value: 2, 8 and 4 become 0.25, 1 and 0.5 with a
    // multiplier of 8. If no value is above zero, 1 is used, which avoids dividing by zero.
    ValueCurve curve{.multiplier = largest > 0 ? largest : 1};
    for (const FloatSequence& point : seq) {
        ValueCurve::Key key{point.time, point.value / curve.multiplier};
        // Keys at the same time would divide by zero below, so they keep their default tangents
        // and form a step.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            ValueCurve::Key& previous = curve.keys.back();
            // The same slope at both ends makes the segment straight: from 0.25 at time 0 to 1 at
            // time 0.5 it is 1.5.
            key.inTangent = previous.outTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Gradient BuildGradient(const std::vector<ColorSequence>& colorSequences, const std::vector<FloatSequence>&) {
    constexpr std::size_t MostKeys = 8;
    Gradient gradient{.alphaKeys = {{0, 1}, {1, 1}}};
    for (const ColorSequence& point : colorSequences) {
        const Vec3 rgb = ToVector3(point.color);
        Log::Info("Color: {}", rgb.r);
        // The first eight points are kept in the order given. Later ones are still read and
        // logged, so a colour with too few numbers throws even there.
        if (gradient.colorKeys.size() == MostKeys) continue;
        // Channels go from a range of 0 to 255 to one of 0 to 1, so 51 becomes 0.2.
        gradient.colorKeys.push_back({point.time, {rgb.r / 255, rgb.g / 255, rgb.b / 255}});
    }
    return gradient;
}

}  // namespace ParticleExtension
}  // namespace NQExtension
