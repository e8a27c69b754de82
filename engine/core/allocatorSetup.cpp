#include "engine/core/allocatorSetup.h"

#include <algorithm>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace engine::detail {

unsigned long largeBlockBytes() {
    unsigned long page = 4096;
#if defined(__GLIBC__)
    if (const long size = sysconf(_SC_PAGESIZE); size > 0) page = static_cast<unsigned long>(size);
#endif
    return std::max(32ul * 1024, 8 * page);
}

void setUpAllocator() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        if (kSanitizedHeap) return;
        // Setting either threshold turns glibc's moving of both off. Freed space at the heap's
        // top beyond twice the threshold goes back at once, as glibc's own pairing has it;
        // scene unloads trim the rest.
        const int large = static_cast<int>(largeBlockBytes());
        mallopt(M_MMAP_THRESHOLD, large);
        mallopt(M_TRIM_THRESHOLD, 2 * large);
#endif
    });
}

void returnFreeHeapPages() {
#if defined(__GLIBC__)
    if (!kSanitizedHeap) malloc_trim(0);
#endif
}

}  // namespace engine::detail
