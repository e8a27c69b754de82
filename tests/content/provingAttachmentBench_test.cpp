// The proving ground's attachment bench, played by the pilot: the use key at the bench opens the
// drawn pistol's attachment editor from the character's editor UI, a click on the scope's slot
// fits it, and the use key again closes the editor with the pistol's aim view narrowed.
#include "content/levels/proving/farSouthGround/provingAttachmentBench.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingAttachmentBench : public ProvingStationFixture {
  protected:
    ProvingAttachmentBench() : ProvingStationFixture("attachment bench") {}
};

TEST_F(ProvingAttachmentBench, TheBenchOpensTheEditorWhoseSlotFitsTheScope) {
    playStation(content::kAttachmentBenchEnd);
    expectInOrder({
        "before: the editor closed, the scope off",
        "press G, draw the pistol",
        "press E at the Attachment Bench",
        "the editor shows the pistol's places: the editor open, the scope off",
        "click the slot SCOPE",
        "clicked: the editor open, the scope fitted",
        "press E at the Attachment Bench",
        "closed: the editor closed, the scope fitted, the aim view 20",
        "press G, holster the pistol",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
