// Fuzz target for the phone's settings files ("volumeSettings.json", "shadowSettings.json",
// "effectsSettings.json"): any text reads into each record or is refused with a reason, and a
// record read writes and reads back the same.
#include "engine/io/jsonRecord.h"
#include "src/mobile/settings/MobileEffectsToggler.h"
#include "src/mobile/settings/MobileShadowDisabler.h"
#include "src/mobile/settings/VolumeSettingsData.h"
#include "tests/fuzz/fuzzSupport.h"

namespace {

template <typename T>
void roundTrip(const std::string& text) {
    T record;
    if (!engine::JsonRecord::readInto(record, text)) return;
    T again;
    if (!engine::JsonRecord::readInto(again, engine::JsonRecord::write(record)) ||
        engine::JsonRecord::write(again) != engine::JsonRecord::write(record))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string text = fuzz::text(data, size);
    roundTrip<VolumeSettingsData>(text);
    roundTrip<MobileShadowDisabler::SettingsData>(text);
    roundTrip<EffectsSettingsData>(text);
    return 0;
}
