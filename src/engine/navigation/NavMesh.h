#pragma once
// A navigation mesh: the walkable surface of a level for one size of walker, built from solid
// boxes and triangles, with the queries walkers need (snapping a point onto the surface, finding
// a path, and following it step by step without leaving the surface).
//
// Built with Recast and queried with Detour; neither shows through this header.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ng {

struct NavMeshSettings {
    float agentRadius = 0.3f;  // walls are kept this far from the walker's centre
    float agentHeight = 1.8f;  // clearance needed under anything overhead
    float maxClimb = 0.4f;     // highest step walked up or down
    float maxSlope = 45.0f;    // degrees; steeper surfaces are not walkable
    float cellSize = 0.15f;    // horizontal resolution of the build
    float cellHeight = 0.05f;  // vertical resolution of the build
    // Points up to this far beside the surface are snapped onto it (vertically, at least the
    // agent's height); farther ones count as off the mesh.
    float snapDistance = 2.0f;
    // Only the ground over this stretch (x and z, in the world) is built; geometry beyond it is
    // left out. The build's memory grows with the area it covers, so a walker that keeps to one
    // room need not pay for the whole world around it.
    struct Area {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    std::optional<Area> area;
};

// The geometry a mesh is built from. Boxes are solid: their inside is never walkable, while a
// flat enough top face is. Triangles are surfaces (floors, ramps, walls) seen from either side.
struct NavMeshInput {
    struct Box {
        glm::mat4 placement{1.0f};  // maps the box's local space to the world
        glm::vec3 halfExtents{0.5f};
    };
    std::vector<Box> boxes;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, into `vertices`

    void AddBox(const glm::mat4& placement, const glm::vec3& halfExtents) {
        boxes.push_back({placement, halfExtents});
    }
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    bool empty() const { return boxes.empty() && indices.empty(); }
};

enum class NavPathStatus {
    Complete,      // the corners lead to the goal
    Partial,       // the goal cannot be reached; the corners lead as near to it as the mesh allows
    StartOffMesh,  // no surface near the start
    GoalOffMesh,   // no surface near the goal
};

// The length of the broken line through these points, in order.
float PolylineLength(const std::vector<glm::vec3>& points);

struct NavPath {
    NavPathStatus status = NavPathStatus::StartOffMesh;
    std::vector<glm::vec3> corners;  // start and goal (both snapped onto the mesh) included
    bool reachesGoal() const { return status == NavPathStatus::Complete; }
    float length() const { return PolylineLength(corners); }
};

// Opaque polygon handle of a mesh.
using NavPolyRef = std::uint64_t;

// A walker's hold on a path: where it stands on the mesh and the strip of polygons that leads
// to its goal. Made by NavMesh::PlanRoute, advanced by NavMesh::MoveAlong.
struct NavRoute {
    glm::vec3 position{0.0f};
    glm::vec3 goal{0.0f};
    NavPolyRef positionPoly = 0;
    NavPolyRef goalPoly = 0;
    std::vector<NavPolyRef> corridor;  // from positionPoly to goalPoly
    bool valid() const { return !corridor.empty(); }
};

class NavMesh {
  public:
    // Null, with the reason in `error`, when the settings are unusable or nothing is walkable.
    static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshSettings& settings,
                                          std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& settings() const;
    int polygonCount() const;

    // The nearest point on the surface, if one lies within the snap distance.
    bool Snap(const glm::vec3& point, glm::vec3& onMesh) const;

    NavPath FindPath(const glm::vec3& start, const glm::vec3& goal) const;

    // Snaps both ends and finds the corridor between them. Unless the answer is Complete, the
    // route is left without a corridor.
    NavPathStatus PlanRoute(NavRoute& route, const glm::vec3& start, const glm::vec3& goal) const;
    // Moves the route's position toward `target` over the surface (sliding along edges, never
    // crossing them), at the surface's height, and keeps the corridor leading to the goal.
    // False if the route was lost (it then has no corridor).
    bool MoveAlong(NavRoute& route, const glm::vec3& target) const;
    // The turning points from the route's position to its goal, both included.
    std::vector<glm::vec3> Corners(const NavRoute& route) const;

  private:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ng
