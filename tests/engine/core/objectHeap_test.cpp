// The slabs scene objects, components and transforms come from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/objectHeap.h"

using engine::detail::ObjectHeap;

namespace {
std::uintptr_t at(void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}
}  // namespace

TEST(ObjectHeap, BlocksCreatedTogetherLieTogether) {
    ObjectHeap heap;
    // Mixed sizes, each rounded up to 16 bytes, in order of allocation.
    const std::size_t sizes[] = {24, 16, 200, 1, 48, 4096};
    std::vector<void*> blocks;
    for (std::size_t s : sizes) blocks.push_back(heap.allocate(s));
    EXPECT_EQ(at(blocks[0]) % ObjectHeap::granule, 0u);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const std::size_t rounded = (sizes[i - 1] + 15) / 16 * 16;
        EXPECT_EQ(at(blocks[i]), at(blocks[i - 1]) + rounded) << "block " << i;
    }
    // Every block is its own: filling each leaves the others intact.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i], static_cast<int>(i + 1), sizes[i]);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[sizes[i] - 1], i + 1) << "block " << i;
    for (std::size_t i = 0; i < blocks.size(); ++i) heap.release(blocks[i], sizes[i]);
    EXPECT_EQ(heap.reserved(), ObjectHeap::slabSize);
}

TEST(ObjectHeap, FreedBlocksServeTheNextOfTheirSize) {
    ObjectHeap heap;
    void* a = heap.allocate(40);
    void* b = heap.allocate(40);
    void* c = heap.allocate(100);
    heap.release(a, 40);
    heap.release(b, 40);
    // Sizes in the same 16-byte class share blocks, last freed first; other sizes do not.
    EXPECT_EQ(heap.allocate(120), static_cast<void*>(static_cast<char*>(c) + 112));
    EXPECT_EQ(heap.allocate(33), b);
    EXPECT_EQ(heap.allocate(48), a);
    EXPECT_NE(heap.allocate(40), a);
}

TEST(ObjectHeap, FullSlabsAreFollowedByNewOnes) {
    ObjectHeap heap;
    const std::size_t perSlab = ObjectHeap::slabSize / ObjectHeap::maxBlock;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < perSlab + 1; ++i)
        blocks.push_back(heap.allocate(ObjectHeap::maxBlock));
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    // The first slab is used to its end, the next block starts the second one.
    EXPECT_EQ(at(blocks[perSlab - 1]) + ObjectHeap::maxBlock, at(blocks[0]) + ObjectHeap::slabSize);
    for (void* p : blocks) heap.release(p, ObjectHeap::maxBlock);
}

TEST(ObjectHeap, LargeBlocksAndUnpooledHeapsUseTheGlobalAllocator) {
    ObjectHeap heap;
    void* large = heap.allocate(ObjectHeap::maxBlock + 1);
    std::memset(large, 7, ObjectHeap::maxBlock + 1);
    heap.release(large, ObjectHeap::maxBlock + 1);
    EXPECT_EQ(heap.reserved(), 0u);

    ObjectHeap plain(false);
    void* p = plain.allocate(64);
    std::memset(p, 7, 64);
    plain.release(p, 64);
    EXPECT_EQ(plain.reserved(), 0u);
}

TEST(ObjectHeap, LifeBlocksFollowTheHeapOfTheirObject) {
    ObjectHeap heap;
    // What an object's allocation notes is taken once; later takes get the objects' heap.
    ObjectHeap::noteCreating(heap);
    EXPECT_EQ(&ObjectHeap::takeCreating(), &heap);
    EXPECT_EQ(&ObjectHeap::takeCreating(), &ObjectHeap::objects());
    // A release finds the heap by address.
    void* block = heap.allocate(16);
    int outside = 0;
    EXPECT_TRUE(heap.owns(block));
    EXPECT_FALSE(heap.owns(&outside));
    EXPECT_FALSE(ObjectHeap::transforms().owns(block));
    heap.release(block, 16);
}

TEST(ObjectHeap, PlacedBlocksPutTheirOffsetOnTheAlignment) {
    ObjectHeap heap;
    // A transform-like block of 272 bytes whose byte 96 starts a line, each followed by a
    // 16-byte block, as a transform's life block follows it.
    constexpr std::size_t size = 272, line = 64, offset = 96 % line;
    std::vector<void*> placed, small;
    heap.allocate(48);  // leaves the bump pointer off the alignment
    for (int i = 0; i < 3; ++i) {
        placed.push_back(heap.allocate(size, line, offset));
        small.push_back(heap.allocate(16));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((at(placed[i]) + 96) % line, 0u) << "block " << i;
        EXPECT_EQ(at(small[i]), at(placed[i]) + size) << "block " << i;
    }
    std::memset(placed[1], 1, size);
    EXPECT_EQ(static_cast<unsigned char*>(small[0])[0], 0u);

    // A freed block of the class is reused only when it is placed so.
    void* unplaced = heap.allocate(size);
    ASSERT_NE((at(unplaced) + offset) % line, 0u);
    heap.release(placed[1], size);
    EXPECT_EQ(heap.allocate(size, line, offset), placed[1]);
    heap.release(unplaced, size);
    void* next = heap.allocate(size, line, offset);
    EXPECT_NE(next, unplaced);
    EXPECT_EQ((at(next) + offset) % line, 0u);
    EXPECT_EQ(heap.allocate(size), unplaced);
}

TEST(ObjectHeap, SlabsWhoseBlocksAreAllFreedGoBackKeepingOneSpare) {
    ObjectHeap heap;
    const std::size_t perSlab = ObjectHeap::slabSize / ObjectHeap::maxBlock;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 3 * perSlab; ++i)
        blocks.push_back(heap.allocate(ObjectHeap::maxBlock));
    void* survivor = heap.allocate(16);  // starts a fourth slab
    ASSERT_EQ(heap.reserved(), 4 * ObjectHeap::slabSize);
    const auto slabOf = [&](std::size_t i) {
        return blocks.begin() + static_cast<std::ptrdiff_t>(i * perSlab);
    };
    const auto freeSlab = [&](std::size_t i) {
        for (auto it = slabOf(i); it != slabOf(i + 1); ++it)
            heap.release(*it, ObjectHeap::maxBlock);
    };

    // The first slab emptied is kept as the spare; the second goes back to the system.
    freeSlab(0);
    EXPECT_EQ(heap.reserved(), 4 * ObjectHeap::slabSize);
    freeSlab(1);
    EXPECT_EQ(heap.reserved(), 3 * ObjectHeap::slabSize);
    EXPECT_FALSE(heap.owns(blocks[perSlab]));

    // A live block keeps its slab: the fourth keeps the survivor.
    freeSlab(2);
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    EXPECT_TRUE(heap.owns(survivor));

    // The blocks of a slab given back are not handed out again; the spare's are, and a block
    // made and freed over and over maps and unmaps nothing.
    for (int i = 0; i < 3; ++i) {
        void* again = heap.allocate(ObjectHeap::maxBlock);
        EXPECT_TRUE(heap.owns(again));
        std::memset(again, 1, ObjectHeap::maxBlock);
        heap.release(again, ObjectHeap::maxBlock);
        EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    }

    // Once the newest slab is full, the spare's blocks serve what it cannot hold, split to the
    // size asked, before any slab is added.
    constexpr std::size_t half = ObjectHeap::maxBlock / 2;
    std::vector<void*> halves;
    for (std::size_t i = 0; i < ObjectHeap::slabSize / half; ++i)
        halves.push_back(heap.allocate(half));
    EXPECT_TRUE(heap.owns(halves.back()));
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    for (void* p : halves) heap.release(p, half);
    heap.release(survivor, 16);
    EXPECT_EQ(heap.reserved(), ObjectHeap::slabSize);
}

TEST(ObjectHeap, AFullSlabSplitsALargerFreedBlockBeforeTakingAnother) {
    ObjectHeap heap;
    const std::size_t perSlab = ObjectHeap::slabSize / ObjectHeap::maxBlock;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < perSlab; ++i) blocks.push_back(heap.allocate(ObjectHeap::maxBlock));
    heap.release(blocks[5], ObjectHeap::maxBlock);
    // The freed block serves a smaller size, and what is left of it the rest.
    void* small = heap.allocate(48);
    void* rest = heap.allocate(ObjectHeap::maxBlock - 48);
    EXPECT_EQ(small, blocks[5]);
    EXPECT_EQ(rest, static_cast<char*>(blocks[5]) + 48);
    EXPECT_EQ(heap.reserved(), ObjectHeap::slabSize);
    // Nothing is left to split: a new slab.
    void* next = heap.allocate(16);
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    heap.release(next, 16);
    heap.release(rest, ObjectHeap::maxBlock - 48);
    heap.release(small, 48);
    for (std::size_t i = 0; i < perSlab; ++i)
        if (i != 5) heap.release(blocks[i], ObjectHeap::maxBlock);
}

TEST(ObjectHeap, ASlabLeftNearlyEmptyDrainsAndGoesWithItsLastBlock) {
    ObjectHeap heap;
    const std::size_t perSlab = ObjectHeap::slabSize / ObjectHeap::maxBlock;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 2 * perSlab; ++i)
        blocks.push_back(heap.allocate(ObjectHeap::maxBlock));
    // The first slab keeps one block; the second stays full but for one freed block.
    void* left = blocks[3];
    std::memset(left, 0x5a, ObjectHeap::maxBlock);
    for (std::size_t i = 0; i < perSlab; ++i)
        if (blocks[i] != left) heap.release(blocks[i], ObjectHeap::maxBlock);
    void* freedInFull = blocks[perSlab + 7];
    heap.release(freedInFull, ObjectHeap::maxBlock);
    ASSERT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);

    heap.drainSparseSlabs();
    EXPECT_EQ(heap.reserved(), ObjectHeap::slabSize + 4096);
    // The block left is intact; the full slab still serves its freed block; the drained one
    // serves nothing, so what the full slab cannot hold takes a new slab.
    EXPECT_EQ(static_cast<unsigned char*>(left)[ObjectHeap::maxBlock - 1], 0x5a);
    EXPECT_EQ(heap.allocate(ObjectHeap::maxBlock), freedInFull);
    void* fresh = heap.allocate(ObjectHeap::maxBlock);
    const auto inFirst = [&](const void* p) {
        return at(const_cast<void*>(p)) - at(blocks[0]) < ObjectHeap::slabSize;
    };
    EXPECT_FALSE(inFirst(fresh));
    // Of the drained slab only the page of its block is held.
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize + 4096);
    std::memset(fresh, 1, ObjectHeap::maxBlock);

    heap.release(left, ObjectHeap::maxBlock);
    EXPECT_EQ(heap.reserved(), 2 * ObjectHeap::slabSize);
    EXPECT_FALSE(heap.owns(left));
    heap.release(fresh, ObjectHeap::maxBlock);
    for (std::size_t i = perSlab; i < 2 * perSlab; ++i)
        heap.release(blocks[i], ObjectHeap::maxBlock);
}
