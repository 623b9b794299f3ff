/*
 * Builds the vertices and triangles of the basic shapes. CreatePrimitiveMesh makes one
 * MeshBuilder, a shape function fills it, and Build hands the arrays to a new mesh. The shape
 * functions list corners in whatever order is handy; Triangle settles the winding from the
 * normals, so a wrong normal also turns a face around. Vertices are repeated where the normal or
 * uv must differ at one position, as at cube edges and texture seams.
 */
#include "engine/render/Primitives.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int Segments = 24;  // around Y; enough to read as round at phone sizes
constexpr int Rings = 16;     // pole to pole

// Collects vertices and triangles; each triangle is wound so that its front
// faces the way its vertex normals point, whatever order it is given in.
class MeshBuilder {
public:
    // Returns the new vertex's index, which stays valid because vertices are only ever appended.
    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        m_Positions.push_back(position);
        m_Normals.push_back(normal);
        m_Uvs.push_back(uv);
        return static_cast<std::uint32_t>(m_Positions.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = Vector3::Cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
        if (face.SqrMagnitude() < 1e-12f) return;  // the pole rows of round shapes collapse
        // Only the sign of the dot product matters, so neither the face vector nor this sum needs
        // unit length.
        const Vector3 outward = m_Normals[a] + m_Normals[b] + m_Normals[c];
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        m_Indices.insert(m_Indices.end(), {a, b, c});
    }

    // Splits along the a-c diagonal, so the corners must go round the edge in turn; either
    // direction will do.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Gives the arrays away, so it must be the last call on a builder.
    std::shared_ptr<Mesh> Build(PrimitiveType type) {
        auto mesh = std::make_shared<Mesh>(ToString(type));
        mesh->SetPositions(std::move(m_Positions));
        mesh->SetNormals(std::move(m_Normals));
        mesh->SetUvs(std::move(m_Uvs));
        mesh->SetTriangles(std::move(m_Indices));
        return mesh;
    }

private:
    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<std::uint32_t> m_Indices;
};

// Angle 0 points along +Z and a quarter turn along +X: radius 0.5 gives (0, y, 0.5), then (0.5, y,
// 0).
Vector3 AroundY(float angle, float radius, float y) { return {std::sin(angle) * radius, y, std::cos(angle) * radius}; }

void AddCube(MeshBuilder& builder) {
    const Vector3 faces[6][3] = {
        // normal, u axis, v axis
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()}, {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()}, {Vector3::Down(), Vector3::Right(), Vector3::Back()},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},  {Vector3::Back(), Vector3::Right(), Vector3::Up()},
    };
    // Each face has four vertices of its own, 24 in all, so its normal stays flat and its uvs run
    // from 0 to 1.
    for (const auto& face : faces) {
        const Vector3 n = face[0], u = face[1], v = face[2];
        auto corner = [&](float su, float sv) {
            // Goes one unit along the normal and each axis, then halves. On the +X face, su -1 and
            // sv 1 give position (0.5, 0.5, -0.5) and uv (0, 1).
            return builder.Vertex((n + u * su + v * sv) * 0.5f, n, {(su + 1.0f) * 0.5f, (sv + 1.0f) * 0.5f});
        };
        // C++ leaves the order of these four calls open, so vertex numbers may differ between
        // compilers; Quad still gets the right corner in each place.
        builder.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
}

// Latitude rings from the top pole down; `offsetOf(ring)` lifts each ring, so
// a capsule is a sphere whose halves are pulled apart.
template <typename Offset>
void AddRoundShape(MeshBuilder& builder, int rings, float radius, float totalHeight, Offset offsetOf) {
    std::vector<std::uint32_t> previous;
    for (int ring = 0; ring <= rings; ++ring) {
        // Capsules repeat the equator ring so the two halves meet in a band.
        const int latitudeStep = ring <= rings / 2 ? ring : ring - (rings - Rings);
        // The step runs from 0 to Rings for both shapes, hence the division by Rings and not
        // rings. In a capsule of 17 rings, ring 8 gives step 8 and ring 9 gives 9 - 1 = 8, the
        // equator again.
        const float polar = Mathf::Pi * static_cast<float>(latitudeStep) / static_cast<float>(Rings);
        const float y = std::cos(polar);
        const float ringRadius = std::sin(polar);
        std::vector<std::uint32_t> current;
        // One vertex more than there are segments: the last repeats the first position with u 1
        // instead of 0, or the texture would run backwards across the last segment.
        for (int s = 0; s <= Segments; ++s) {
            const float angle = 2.0f * Mathf::Pi * static_cast<float>(s) / static_cast<float>(Segments);
            // The sine and cosine of one polar angle make this unit length, so it serves as the
            // normal and, scaled, as the position.
            const Vector3 normal = AroundY(angle, ringRadius, y);
            const Vector3 position = normal * radius + Vector3(0.0f, offsetOf(ring), 0.0f);
            const Vector2 uv(static_cast<float>(s) / Segments, position.y / totalHeight + 0.5f);
            current.push_back(builder.Vertex(position, normal, uv));
        }
        if (!previous.empty()) {
            for (int s = 0; s < Segments; ++s) {
                // At a pole one edge of the quad shrinks to a point; Triangle drops one half and
                // keeps the other.
                builder.Quad(previous[s], previous[s + 1], current[s + 1], current[s]);
            }
        }
        previous = std::move(current);
    }
}

void AddCylinder(MeshBuilder& builder) {
    const float radius = 0.5f;
    std::vector<std::uint32_t> top, bottom;
    for (int s = 0; s <= Segments; ++s) {
        const float angle = 2.0f * Mathf::Pi * static_cast<float>(s) / static_cast<float>(Segments);
        const Vector3 normal = AroundY(angle, 1.0f, 0.0f);
        const float u = static_cast<float>(s) / Segments;
        top.push_back(builder.Vertex(AroundY(angle, radius, 1.0f), normal, {u, 1.0f}));
        bottom.push_back(builder.Vertex(AroundY(angle, radius, -1.0f), normal, {u, 0.0f}));
    }
    for (int s = 0; s < Segments; ++s) builder.Quad(bottom[s], bottom[s + 1], top[s + 1], top[s]);

    for (float side : {1.0f, -1.0f}) {
        const Vector3 normal(0.0f, side, 0.0f);
        const std::uint32_t centre = builder.Vertex({0.0f, side, 0.0f}, normal, {0.5f, 0.5f});
        std::vector<std::uint32_t> rim;
        for (int s = 0; s <= Segments; ++s) {
            const float angle = 2.0f * Mathf::Pi * static_cast<float>(s) / static_cast<float>(Segments);
            const Vector3 p = AroundY(angle, radius, side);
            rim.push_back(builder.Vertex(p, normal, {p.x + 0.5f, p.z + 0.5f}));
        }
        // Both caps list the rim in the same direction; Triangle reverses the one that would face
        // inwards.
        for (int s = 0; s < Segments; ++s) builder.Triangle(centre, rim[s], rim[s + 1]);
    }
}

void AddPlane(MeshBuilder& builder) {
    constexpr int cells = 10;  // one per unit of its 10 x 10 size
    std::vector<std::uint32_t> grid;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vector2 uv(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
            grid.push_back(builder.Vertex({uv.x * 10.0f - 5.0f, 0.0f, uv.y * 10.0f - 5.0f}, Vector3::Up(), uv));
        }
    }
    // Rows of 11 vertices along x, stored one z after another: at(2, 1) is entry 1 * 11 + 2 = 13.
    auto at = [&](int x, int z) { return grid[static_cast<std::size_t>(z * (cells + 1) + x)]; };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) builder.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
    }
}

void AddQuad(MeshBuilder& builder) {
    auto corner = [&](float x, float y) {
        return builder.Vertex({x, y, 0.0f}, Vector3::Back(), {x + 0.5f, y + 0.5f});
    };
    builder.Quad(corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f));
}

}  // namespace

const char* ToString(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Primitive";
}

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
    MeshBuilder builder;
    switch (type) {
        case PrimitiveType::Cube: AddCube(builder); break;
        case PrimitiveType::Sphere:
            AddRoundShape(builder, Rings, 0.5f, 1.0f, [](int) { return 0.0f; });
            break;
        case PrimitiveType::Capsule:
            // One extra ring: the equator appears once per half.
            AddRoundShape(builder, Rings + 1, 0.5f, 2.0f, [](int ring) { return ring <= Rings / 2 ? 0.5f : -0.5f; });
            break;
        case PrimitiveType::Cylinder: AddCylinder(builder); break;
        case PrimitiveType::Plane: AddPlane(builder); break;
        case PrimitiveType::Quad: AddQuad(builder); break;
    }
    return builder.Build(type);
}

}  // namespace engine
