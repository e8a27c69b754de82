// Temporary files that Files::writeAtomic leaves when the writing process is killed before its
// rename ("<file>.tmp-<pid>-<n>"): nothing reads them again, so readers remove them on start.
#pragma once

#include <string>

namespace engine {

class StaleTemporaryFiles {
  public:
    // Removes the temporary files of `path` whose writer is no longer running (files of this
    // process and of running processes are kept). Returns how many were removed.
    static int remove(const std::string& path);
    // The same for every file of `folder` (a save folder, whose files are many).
    static int removeInFolder(const std::string& folder);
};

}  // namespace engine
