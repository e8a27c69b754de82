// The cuts made on one object that can be cut, in order, so that they can be made again on the
// whole object (a level rebuilt from a save) and give the same pieces. Each cut keeps its plane
// in the object's own space (the space of the mesh it cut), which the object's pieces share, so
// it does not matter where a piece lay when it was cut. The marker of the whole and those of its
// pieces point at the record; the slicing code notes every cut it makes on them here.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class surfaceToSlice;

class cutRecord : public engine::Behaviour {
  public:
    struct cutInfo {
        // The piece the cut went through (its number in the pieces); on a character, the part
        // of his model it severed: the bone of a skinned body, or -1 - the number of the mesh of
        // a body of plain meshes.
        int piece = 0;
        // The plane: the points p with dot(normal, p) == distance, the normal of unit length.
        Vector3 normal;
        float distance = 0;
    };

    // The whole object's marker: on a character, his root's, which leads to his slice data.
    Ref<surfaceToSlice> whole;
    // Called after each cut noted.
    engine::Event<> eventOnCut;

    const std::vector<cutInfo>& cuts() const { return cutList; }
    // Piece 0 is the whole (a character's model); then the pieces of each cut, in order: an
    // object's two (the one on the normal's side first), a character's severed limb. Null for a
    // piece that is gone.
    const std::vector<Ref<SceneObject>>& pieces() const { return pieceList; }
    // The numbers of the pieces the cuts left lying: made by a cut and not cut again since, and
    // a cut character's model (which his ragdoll lays down apart from him).
    std::vector<int> piecesLeft() const;
    // How many pieces `cuts` leave on an object (a character with `character`), or -1 when one
    // of them goes through a piece they have not made or have cut already.
    static int piecesLeftAfter(const std::vector<cutInfo>& cuts, bool character);
    bool isCharacter() const;

    // The slicing code notes the cuts it makes: `cutObject` was cut along the plane through
    // `point` across `normal` (its own space) into `above` and `below`. Nothing when it is no
    // piece of the record's.
    void noteObjectCut(SceneObject& cutObject, Vector3 point, Vector3 normal, SceneObject& above,
                       SceneObject& below);
    // A character's `part` (as cutInfo::piece) was severed along the plane (the part's mesh
    // space), and `limb` fell off.
    void noteSever(int part, Vector3 point, Vector3 normal, SceneObject& limb);

    // Makes `cuts` on the whole object again, in order, through the slicing code: the pieces
    // lie where the whole stands, with no push, no event and no slowed time; a piece laid loose
    // by the cut falls as it did. False, with nothing cut, when the record holds cuts already,
    // the whole is gone or `cuts` do not fit the object (piecesLeftAfter).
    bool makeAgain(const std::vector<cutInfo>& cuts);

  private:
    std::vector<cutInfo> cutList;
    std::vector<Ref<SceneObject>> pieceList;
    // Per piece: cut again (the piece is gone into pieces of its own).
    std::vector<bool> cutAgain;

    void startPieces();
    int pieceNumberOf(const SceneObject& object) const;
};
