// A weapon attachment's label, in upper case by default; its key is its text, even an empty one.
#pragma once

#include "src/ui/localization/localizedLabelUpdater.h"

namespace QRN::Localization {

class attachmentLocalizationUpdater : public localizedLabelUpdater {
  public:
    bool useUpperCase = true;

  protected:
    bool keyFromEmptyText() const override { return true; }
    bool keepHandleWithoutText() const override { return true; }
    bool upperCase() const override { return useUpperCase; }
};

}  // namespace QRN::Localization
