// Takes the event system's submit event under another name, for widgets whose public
// `onSubmit` is a callback list (a member function and a field cannot share a name).
#pragma once

#include "engine/ui/eventHandlers.h"

namespace engine {

class SubmitReceiver : public ISubmitHandler {
  public:
    void onSubmit(BaseEventData& eventData) final { submitted(eventData); }

  protected:
    virtual void submitted(BaseEventData& eventData) = 0;
};

}  // namespace engine
