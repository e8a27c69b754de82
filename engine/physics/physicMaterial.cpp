/*
 * Settles one friction or bounce value for a contact whose two materials may ask for different
 * combine modes: the mode of higher rank wins, so swapping the two sides does not change the
 * result.
 */
#include "engine/physics/physicMaterial.h"

#include <algorithm>

namespace engine {

namespace {
// Maximum over Multiply over Minimum over Average.
int rank(PhysicMaterialCombine m) {
    switch (m) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

float PhysicMaterial::combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    // Average against Maximum ranks 0 against 3, so values 0.2 and 0.8 give 0.8, not 0.5.
    switch (rank(modeA) >= rank(modeB) ? modeA : modeB) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
