// The demo level's dressing on top of its shapes: textures on its surfaces (sized in metres,
// so a long wall shows many blocks), the sky, water surfaces over every swim zone, wheels that
// show their turn and steer, and clothes that tell the player, bandits and the guard apart.
#pragma once

#include <string_view>

#include "engine/math/vector3.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
}  // namespace engine

namespace content {

// Gives a level material of `kind` ("Ground", "Stair", "Wall", ...) its texture, repeated once
// per tile of the kind's size on surfaces whose UVs are in metres (see `metreUVs`).
void dressSurfaceMaterial(std::string_view kind, engine::Material& material);

// Sets a box mesh's UVs to metres along each face, so textures keep their size on any box.
void metreUVs(engine::Mesh& box);

// Replaces a car wheel's block by a tyre on a hub: a cylinder across the wheel's X axis, its
// caps showing spokes, under `wheel` (which the car turns and steers).
void giveWheelLook(engine::SceneObject& wheel, float radius, float width);

// The car's cabin over its body: tinted windows all round (the driver shows through them) under
// a painted roof, `size` centred at `centre` in the car's space.
void giveCarCabinLook(engine::SceneObject& car, engine::Vector3 centre, engine::Vector3 size);

// A steering wheel's rim and hub on `wheel` (its Y axis is the column).
void giveSteeringWheelLook(engine::SceneObject& wheel);

// The sky, the water surfaces and the characters' clothes, once the level is built.
void dressLevelLook();

}  // namespace content
