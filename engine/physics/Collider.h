#pragma once

#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// A solid or a trigger volume on its object's layer. Queries see it while it is active and enabled, exactly where
/// its object is at that moment. It follows the object's scale, and is gone while that is zero on every axis.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// A trigger is seen by queries and sensors, but stops no mover and is not baked for navigation.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    /// In the object's own space, like every measure of a collider.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    /// Also while it is disabled or inactive.
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

protected:
    template <class T>
    void Change(T& measure, const T& value) {
        measure = value;
        OnPoseChanged();
    }

private:
    friend class PhysicsWorld;

    Vec3 center{0};
    bool isTrigger = false;
    bool isStale = false;  ///< The world has yet to learn of its latest shape.
    Shape placed;          ///< What the world last learnt.
    void* leaf = nullptr;  ///< Its place in the world's tree.
};

/// Turned about X or Z, it is a ramp.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    void SetSize(Vec3 value) { Change(size, value); }
    Shape WorldShape() const override;

private:
    Vec3 size{1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

/// Stands along its object's up axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2;
};

/// A line through points in its object's XY plane. Nothing collides with it.
class EdgeCollider2D : public Component {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    std::vector<Vec2> points;
};

}  // namespace engine
