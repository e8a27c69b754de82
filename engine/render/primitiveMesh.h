// The built-in shapes, centred on the origin: a unit cube (24 vertices, split faces), a sphere
// of radius 0.5, a capsule of height 2 and radius 0.5 along Y, a 10 x 10 plane in XZ facing up
// (11 x 11 vertices) and a unit quad in XY facing -Z (toward a camera looking down +Z).
#pragma once

#include <string>

namespace engine {

class Mesh;
class SceneObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMesh {
  public:
    // The shared mesh of that shape for the current engine (one per shape, engine-owned).
    static Mesh* get(PrimitiveType type);
    // A fresh engine-owned copy the caller may edit.
    static Mesh* create(PrimitiveType type);
    // Builds the shape into `mesh` (clearing it first).
    static void build(PrimitiveType type, Mesh& mesh);
    // A new scene object with a mesh filter (the shared shape) and a mesh renderer using the
    // "Standard" material of the engine. Colliders belong to the physics area.
    static SceneObject& createObject(PrimitiveType type, std::string name = "");
    static const char* typeName(PrimitiveType type);
};

}  // namespace engine
