// How the demo level's static geometry looks: one material per kind of surface (ground, stairs
// and ledges, slopes, walls, props) and a mesh for every box, so boxes that areas of the level
// add show up without more work.
#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace content {

// The material for a surface, chosen by the object's name ("Ground", "Stair", "Slope", ...);
// unknown names get the plain level grey. One material per kind and engine.
engine::Material* levelMaterial(const char* objectName);

// Gives a box of `size` (centred on its object) a mesh and its level material. Any scale of the
// object applies on top, as it does to the collider.
void giveBoxLook(engine::SceneObject& box, engine::Vector3 size);

}  // namespace content

namespace content {

// The demo level's light and props: a sun with shadows, ambient and sky, and meshes for the
// named objects that carry no look of their own yet (ground, ball, gate, beacon).
void dressDemoLevel();

}  // namespace content
