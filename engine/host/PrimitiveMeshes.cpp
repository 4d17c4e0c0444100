/*
 * Builds the vertices and triangles of each primitive around the origin, with outward normals. The
 * shape builders lay vertices out in grids or fans without caring which way the triangles turn.
 * Make picks the builder and its level of detail, then passes the result through OrientOutward,
 * which settles the winding from the normals. A builder therefore has to get its normals right,
 * and its mesh is ready for back-face culling only after that last step.
 */
#include "engine/host/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Round primitives at each detail: slices around, and rings from pole to pole.
struct Tessellation {
  // Slices around the y axis, for the torus steps around its large circle.
  int segments;
  // Must be even for RoundBody, which needs a ring exactly on the equator. For the torus these are
  // the steps around the tube.
  int rings;
};
constexpr Tessellation kRound[PrimitiveMeshes::kDetails] = {{24, 16}, {12, 8}, {8, 4}};
constexpr Tessellation kTorus[PrimitiveMeshes::kDetails] = {{32, 12}, {16, 8}, {12, 6}};

// Quads of a (columns + 1) x (rows + 1) vertex grid starting at `first`.
void AddGrid(MeshData& mesh, std::uint32_t first, int columns, int rows) {
  // One more vertex than quads per row. With 24 columns the stride is 25, so the quad at row 1,
  // column 2 has a = 27, b = 28, c = 52 and d = 53, giving triangles 27, 52, 28 and 28, 52, 53.
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t a =
          first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      const std::uint32_t b = a + 1, c = a + stride, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
}

// Keeps each triangle's winding outward, whatever order the grid came in.
void OrientOutward(MeshData& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The summed corner normals stand for the outward side, and swapping two corners reverses the
    // turn. Triangles without area, as at the poles of a sphere, give zero and stay as they are.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0)
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// Each face has four vertices of its own, 24 in all, because shared corners could not carry a flat
// normal for each face.
MeshData Box() {
  MeshData mesh;
  const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Any axis at right angles to the normal will do: x for the top and bottom, y for the sides.
    // For n = (1, 0, 0), u is y and v is z, so the corners lie at x = 0.5 with y and z at ±0.5.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        mesh.vertices.push_back(
            {0.5f * n + (static_cast<float>(i) - 0.5f) * u + (static_cast<float>(j) - 0.5f) * v,
             n});
    AddGrid(mesh, first, 1, 1);
  }
  return mesh;
}

// A sphere of `radius` whose upper half is raised and lower half lowered by `stretch`: a
// sphere for 0, a capsule otherwise.
MeshData RoundBody(float radius, float stretch, Tessellation cut) {
  const int rings = cut.rings, segments = cut.segments;
  MeshData mesh;
  // With 16 rings there are 18 vertex rows. Rows 8 and 9 both use latitude step 8, the equator,
  // one raised and one lowered, and AddGrid therefore gets rings + 1 rows of quads. In a sphere
  // these two rows coincide and the quads between them have no area.
  for (int ring = 0; ring <= rings + 1; ++ring) {
    // Two equator rings, one per half, so a capsule has a straight middle.
    const int latitudeStep = ring <= rings / 2 ? ring : ring - 1;
    const float polar = glm::pi<float>() * static_cast<float>(latitudeStep) / rings;
    const float lift = ring <= rings / 2 ? stretch : -stretch;
    // The last column repeats the position of the first, which closes the surface without wrapping
    // indices. The other round shapes do the same.
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = glm::two_pi<float>() * static_cast<float>(segment) / segments;
      const glm::vec3 normal(std::sin(polar) * std::cos(around), std::cos(polar),
                             std::sin(polar) * std::sin(around));
      mesh.vertices.push_back({normal * radius + glm::vec3(0, lift, 0), normal});
    }
  }
  AddGrid(mesh, 0, segments, rings + 1);
  return mesh;
}

// Adds a flat cap as a fan around a centre vertex. It has its own rim vertices, since those of the
// cylinder's side have normals pointing sideways. `facing` is 1 for up and -1 for down.
void AddDisc(MeshData& mesh, float y, float radius, float facing, int segments) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::vec3 normal(0, facing, 0);
  mesh.vertices.push_back({{0, y, 0}, normal});
  for (int segment = 0; segment <= segments; ++segment) {
    const float around = glm::two_pi<float>() * static_cast<float>(segment) / segments;
    mesh.vertices.push_back({{radius * std::cos(around), y, radius * std::sin(around)}, normal});
  }
  // The fan turns the same way for either cap, with its cross product pointing down, so
  // OrientOutward flips the upper one.
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

MeshData Cylinder(int segments) {
  MeshData mesh;
  for (int row = 0; row <= 1; ++row) {
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = glm::two_pi<float>() * static_cast<float>(segment) / segments;
      const glm::vec3 normal(std::cos(around), 0, std::sin(around));
      // The side runs from y = 1 to y = -1: the cylinder is 2 high and 1 wide.
      mesh.vertices.push_back({normal * 0.5f + glm::vec3(0, row == 0 ? 1.0f : -1.0f, 0), normal});
    }
  }
  AddGrid(mesh, 0, segments, 1);
  AddDisc(mesh, 1, 0.5f, 1, segments);
  AddDisc(mesh, -1, 0.5f, -1, segments);
  return mesh;
}

// A 10 x 10 square at y = 0 whose front is the upper side, so with back faces culled it cannot be
// seen from below.
MeshData Plane() {
  MeshData mesh;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i)
      mesh.vertices.push_back(
          {{static_cast<float>(i) * 10 - 5, 0, static_cast<float>(j) * 10 - 5}, {0, 1, 0}});
  AddGrid(mesh, 0, 1, 1);
  return mesh;
}

MeshData Torus(Tessellation cut) {
  // The outer radius is 0.4 + 0.1 = 0.5 and the hole's radius 0.4 - 0.1 = 0.3.
  constexpr float kMajor = 0.4f, kMinor = 0.1f;
  const int tubeSteps = cut.rings, aroundSteps = cut.segments;
  MeshData mesh;
  for (int i = 0; i <= aroundSteps; ++i) {
    const float around = glm::two_pi<float>() * static_cast<float>(i) / aroundSteps;
    const glm::vec3 out(std::cos(around), 0, std::sin(around));
    for (int j = 0; j <= tubeSteps; ++j) {
      const float tube = glm::two_pi<float>() * static_cast<float>(j) / tubeSteps;
      const glm::vec3 normal = out * std::cos(tube) + glm::vec3(0, std::sin(tube), 0);
      mesh.vertices.push_back({out * kMajor + normal * kMinor, normal});
    }
  }
  // The tube steps are the columns, because the inner loop above pushes them next to each other.
  AddGrid(mesh, 0, tubeSteps, aroundSteps);
  return mesh;
}

}  // namespace

MeshData PrimitiveMeshes::Make(PrimitiveType type, int detail) {
  // A level out of range takes the nearest valid one: -1 becomes 0 and 5 becomes 2.
  const auto level = static_cast<std::size_t>(std::clamp(detail, 0, kDetails - 1));
  MeshData mesh;
  switch (type) {
    case PrimitiveType::Box:
      mesh = Box();
      break;
    case PrimitiveType::Sphere:
      mesh = RoundBody(0.5f, 0, kRound[level]);
      break;
    case PrimitiveType::Capsule:
      mesh = RoundBody(0.5f, 0.5f, kRound[level]);
      break;
    case PrimitiveType::Cylinder:
      mesh = Cylinder(kRound[level].segments);
      break;
    case PrimitiveType::Plane:
      mesh = Plane();
      break;
    case PrimitiveType::Torus:
      mesh = Torus(kTorus[level]);
      break;
  }
  OrientOutward(mesh);
  return mesh;
}

float PrimitiveMeshes::FootprintRadius(PrimitiveType type) {
  // For the plane this is half a side, not the distance to a corner.
  return type == PrimitiveType::Plane ? 5.0f : 0.5f;
}

}  // namespace engine
