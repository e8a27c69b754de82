// The C heap's settings made as the first engine starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/allocatorSetup.h"
#include "engine/core/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(AllocatorSetup, LargeBlocksStayMappedOnTheirOwnAfterALargerOneIsFreed) {
#if defined(__GLIBC__)
    if (engine::detail::kSanitizedHeap)
        GTEST_SKIP() << "the sanitizer's allocator takes no glibc settings";
    engine::Engine engine;
    // A level's big buffer freed: left to itself, glibc would then serve every block up to
    // its size from the heap, where it leaves a hole once freed.
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* big = std::malloc(8u << 20);
    std::memset(big, 1, 4096);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    std::free(big);
    void* next = std::malloc(6u << 20);
    std::memset(next, 1, 4096);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "the next big block came from the heap";
    std::free(next);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
#else
    GTEST_SKIP() << "only glibc's heap is set up";
#endif
}
