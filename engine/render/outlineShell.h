// The shell an outline shader draws around a mesh: each vertex pushed out along the surface, its
// back faces drawn in the outline's colour behind the object, so that they show only as a rim
// round its silhouette. A hard-edged mesh has several vertices at one corner, each with its own
// face's normal; pushed apart along those, the faces would open gaps at every edge. So every
// vertex at one position moves the same way: along the mean of their normals, lengthened so that
// each of those faces moves out by the whole width (a box's corner goes out along its diagonal
// and the shell stays a closed box).
#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Mesh;

// Per vertex of `mesh`, how far and which way its shell moves it for a width of 1 (`out` takes
// one entry per vertex). Without normals, the faces' normals stand in. Where the normals at a
// position nearly cancel (the two sides of a thin sheet) the vertex keeps its own normal.
void outlineDirections(const Mesh& mesh, std::vector<Vector3>& out);

}  // namespace engine
