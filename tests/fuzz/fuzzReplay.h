// Whether a fuzz target runs under the replay program (replayMain.cpp) on its kept inputs
// rather than under the fuzzing engine on made-up ones. A kept input is held to more than any
// input: it must still reach the code it was kept for, or it tests nothing.
#pragma once

namespace fuzz {

inline bool& replaying() {
    static bool on = false;
    return on;
}

}  // namespace fuzz
