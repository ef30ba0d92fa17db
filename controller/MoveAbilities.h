#pragma once

#include "controller/CharacterAbilityKVT.h"

namespace engine {
class Camera;
}

namespace SimpleCharacter {

class LadderCheckKVT;

/// The "Movement" group: the first mover that is enabled and valid sets the controller's `MoveDirection`.
class CharacterMoveBaseKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterMoveBaseKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Movement; }
    bool IsLock() const override { return IsValid(); }
    void Process() override;

    virtual bool IsValid() const = 0;
    /// Before `moveSpeed`.
    virtual engine::Vec3 GetMoveVelocity() const = 0;
    void SetSpeed(float speed) { moveSpeed = speed; }

    float moveSpeed = 5;
};

/// Holds the character still.
class CharacterStandKVT : public CharacterMoveBaseKVT {
public:
    bool IsValid() const override { return true; }
    engine::Vec3 GetMoveVelocity() const override { return engine::Vec3(0); }
};

/// Walks where the stick points, as the camera sees it.
class CharacterMove3DKVT : public CharacterMoveBaseKVT {
public:
    static void Describe(engine::Fields<CharacterMove3DKVT>& fields);

    bool IsValid() const override { return true; }
    engine::Vec3 GetMoveVelocity() const override;

private:
    engine::Ref<engine::Camera> m_Camera;
};

/// Drives the character one way, whatever the stick says.
class CharacterMoveForceKVT : public CharacterMoveBaseKVT {
public:
    static void Describe(engine::Fields<CharacterMoveForceKVT>& fields);

    bool IsValid() const override { return true; }
    engine::Vec3 GetMoveVelocity() const override { return engine::Normalized(direction); }

    engine::Vec3 direction{0};  ///< Of any length.
};

/// Off the ground, presses the character to a ladder and moves it sideways along it.
class CharacterMoveLadderKVT : public CharacterMoveBaseKVT {
public:
    static void Describe(engine::Fields<CharacterMoveLadderKVT>& fields);

    bool IsValid() const override;
    engine::Vec3 GetMoveVelocity() const override;

private:
    void Init() override;

    engine::Ref<LadderCheckKVT> ladderCheck;
};

/// Within a 2D zone, pulls the character onto the zone's plane and moves it along that.
class CharacterMove2DKVT : public CharacterMoveBaseKVT {
public:
    bool IsValid() const override { return IsInZone2D && plane2D; }
    engine::Vec3 GetMoveVelocity() const override;

    void EnterZone2D(engine::Ref<engine::SceneObject> plane, engine::Vec3 lookAngle);
    void ExitZone2D() { IsInZone2D = false; }

    engine::Ref<engine::SceneObject> plane2D;  ///< Its forward faces the viewer, so its right is the stick's left.
    bool IsInZone2D = false;
    engine::Vec3 LookAngle2D{0};
};

}  // namespace SimpleCharacter
