// On a placed station that the scene's saves keep (a persistent element on the same object): its
// element saves, as the stat "Output Station", the element ID of the station its output socket
// feeds (-1 for none), and after a load the two are linked again. The link is made once every
// record of the scene has been applied, on the next frame: the stations are set down again one
// record at a time, each under a new ID, which the scene's elements save section maps from the
// ID it was saved under.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class placedStationLinkKeeper : public engine::Behaviour {
  public:
    static constexpr const char* outputStatName = "Output Station";

    void awake() override;
    void update() override;

  private:
    int savedOutputID = -1;
    bool linkPending = false;

    // Before a save: the ID of the element on the station its output feeds.
    void giveOutputToSave();
    // A load restored the stat: the station fed is linked again on the next frame.
    void takeSavedOutput(float savedID);
    void linkSavedOutput();
};
