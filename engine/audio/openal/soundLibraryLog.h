// The sound libraries' own console messages. Opening an output device, OpenAL Soft tries its
// backends in turn; on a machine without a sound card (a virtual display, a build server) the
// ALSA library prints a line to standard error for each step that finds no card, and OpenAL
// one more, before the game's own warning ("No sound output: ...") says the same once. Both
// libraries let a program quiet them: ALSA through its error handler, OpenAL Soft through its
// log level, read from ALSOFT_LOGLEVEL when it starts. A user who sets ALSOFT_LOGLEVEL himself
// (to see why sound fails) gets both libraries' messages as they are.
#pragma once

namespace engine {

class SoundLibraryLog {
  public:
    // Quiets both libraries for the rest of the run, unless ALSOFT_LOGLEVEL is set. Call before
    // the first OpenAL call; later calls do nothing.
    static void quiet();
};

}  // namespace engine
