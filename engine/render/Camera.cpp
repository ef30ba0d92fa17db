/*
 * Turns a camera's settings and its object's pose into matrices, viewport points, pixels and rays,
 * and keeps the scene's list of enabled cameras. The projection and the point conversions all size
 * the picture through `HalfExtentAt`, so that they agree with each other.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Application.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
const Register<Camera> classes;
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("isMain", &Camera::isMain).Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("orthographic", &Camera::orthographic).Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClip", &Camera::nearClip).Add("farClip", &Camera::farClip);
    fields.Add("cullingMask", &Camera::cullingMask).Add("clearColor", &Camera::clearColor);
    fields.Add("studioLight", &Camera::studioLight);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Use<RenderScene>().cameras;
    // `OnEnable` appends, so walking backwards meets the latest enabled first.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->isMain && !(*camera)->targetTexture) return *camera;
    }
    return {};
}

Int2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 90 degrees and 10 units ahead, half the height is 10 * tan(45) = 10. An orthographic view
    // is as large at every distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * glm::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Quat back = glm::conjugate(Object().Rotation());
    // The inverse of the object's pose. The turn applies before the translation, so the negated
    // position has to be turned as well.
    return projection * Compose(back * -Position(), back, Vec3(1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Position());
    const Vec2 half = HalfExtentAt(seen.z);
    // A perspective view has no extent at distance 0, which would divide by zero. Otherwise, 5 up
    // where half the height is 10 gives 5 / 10 * 0.5 + 0.5 = 0.75.
    return {half.y == 0 ? Vec2(0) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 offCentre = Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f;
    return Position() + Object().Rotation() * Vec3(offCentre * HalfExtentAt(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearClip});
    // Two depths under one pixel give the direction in either projection; orthographic rays come
    // out parallel.
    return {origin, Normalized(ScreenToWorld({pixel, nearClip + 10}) - origin)};
}

void Camera::Render() const {
    if (targetTexture) Use<Drawing>().DrawCamera(*this, *targetTexture);
}

void Camera::OnEnable() { Use<RenderScene>().cameras.push_back(this); }

// The list holds plain pointers, so a disabled camera must not stay in it.
void Camera::OnDisable() { std::erase(Use<RenderScene>().cameras, this); }

}  // namespace engine
