#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class NavAgent;
}

/// Walks a bot or a keeper. It is off at first, and ignores every command while it is off.
class NavmeshAgentControllerKVT : public Component {
public:
    static void Describe(Fields<NavmeshAgentControllerKVT>& fields);

    NavAgent& Agent() const { return *agent; }
    void Active(bool on);
    virtual void SetPosition(Vec3 position);
    void SetDestination(Vec3 destination);
    void StopMove();
    /// To a random place of plain ground within `walkRadius` of the point; if none is found, it keeps its way.
    void RandomMove(Vec3 around = Vec3{0});
    std::optional<Vec3> GetReachablePosition(Vec3 near) const;
    void SetSpeed(float speed);

    /// In a straight line.
    bool IsReachDestination(float distance) const;
    bool IsReachTarget() const { return IsReachDestination(0.5f); }
    bool IsMoving() const;
    float SpeedPercent() const;
    float InteractionRange() const;

    void OnCreate() override;
    void OnDrawGizmos() override;

private:
    float walkRadius = 10;
    bool debug = false;
    Ref<NavAgent> agent;
    bool isActivated = false;
};

/// A level rectangle centred on its object.
class SquareZoneKVT : public Component {
public:
    static void Describe(Fields<SquareZoneKVT>& fields);

    Vec3 RandPosition() const;
    void OnDrawGizmos() override;

private:
    float rangeX = 1;  ///< From edge to edge.
    float rangeZ = 1;
};

/// Shows cells of a grid for authoring.
class PointGridKVT : public Component {
public:
    static void Describe(Fields<PointGridKVT>& fields);

    Vec3 GetPosition(Int2 cell) const { return Position() + Vec3(cell.x, 0, cell.y) * width; }
    void OnDrawGizmos() override;

private:
    float width = 1;
    int row = 0;
    int col = 0;
    std::vector<Int2> coordinates;
};
