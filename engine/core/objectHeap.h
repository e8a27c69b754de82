// Slabs for the small objects the frame loop walks: scene objects, components and their life
// blocks (one heap), transforms (another). Blocks are handed out in order from 2 MB slabs, so
// the objects of one hierarchy, created together by instantiate or a builder, sit next to each
// other instead of among everything else malloc holds; freed blocks are kept per size (rounded
// up to 16 bytes) for the next object of that size, and once the newest slab is full a larger
// freed block is split before another slab is taken. Slabs ask the OS for huge pages where it
// allows it, so walking thousands of transforms costs few address translations. Each slab counts
// its live blocks; one whose blocks are all freed goes back to the OS, except one kept as a
// spare, so a level left gives back its slabs and an object made and freed every frame does not
// map and unmap a slab each time. Blocks larger than `maxBlock`, and the engine's objects in a
// sanitized build (so lifetime errors are still caught), come from the global operator new.
// Safe to use from any thread.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::detail {

class ObjectHeap {
  public:
    static constexpr std::size_t slabSize = std::size_t{2} << 20;
    static constexpr std::size_t granule = 16;
    static constexpr std::size_t maxBlock = 4096;

    // When `pooled` is false every block comes from the global operator new (the engine's heaps
    // are not pooled in sanitized builds).
    explicit ObjectHeap(bool pooled = true);
    ~ObjectHeap();
    ObjectHeap(const ObjectHeap&) = delete;
    ObjectHeap& operator=(const ObjectHeap&) = delete;

    void* allocate(std::size_t size);
    // A block placed so that `offset` bytes into it starts a run of `alignment` bytes (a power
    // of two, at least `granule`), to lay an object's hot fields on whole cache lines. A freed
    // block of the size class is reused only when it is placed so too; bytes skipped to reach
    // the place are left unused.
    void* allocate(std::size_t size, std::size_t alignment, std::size_t offset);
    // `size` is the one given to allocate.
    void release(void* block, std::size_t size) noexcept;

    // Whether `block` lies in one of this heap's slabs.
    bool owns(const void* block) const;

    // Bytes of slabs held from the OS now: whole slabs, and of a draining slab the pages it
    // kept.
    std::size_t reserved() const;

    // After a level is unloaded: each slab whose live blocks touch at most an eighth of its
    // pages (the few blocks the level left behind) serves no new block from then on, and the
    // pages none of its live blocks touch go back to the OS; the slab goes with its last block.
    // The next level fills the other slabs instead of spreading over that one. Where the OS
    // cannot take pages back this does nothing.
    void drainSparseSlabs();

    // The engine's heaps, never destroyed (objects may outlive static destructors).
    static ObjectHeap& objects();
    static ObjectHeap& transforms();
    // The heap of the object being created on this thread, for its life block: a Ref to it reads
    // both, so the block follows its object in the same slab. Taken (and reset to `objects`) by
    // the life block's allocation; its release finds the heap by address.
    static void noteCreating(ObjectHeap& heap);
    static ObjectHeap& takeCreating();

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Slab {
        char* base;
        std::size_t live = 0;       // blocks handed out and not yet released
        std::size_t liveBytes = 0;  // their bytes, by size class
        bool draining = false;      // serves no new block; goes when its last block is freed
        std::size_t keptBytes = 0;  // of a draining slab: the pages its live blocks touch
    };
    static std::size_t classOf(std::size_t size) { return (size + granule - 1) / granule; }
    // The index in `slabs_` of the slab `block` lies in, or noSlab (callers hold the lock).
    static constexpr std::size_t noSlab = ~std::size_t{0};
    std::size_t slabIndex(const void* block) const;
    void addSlab();
    void taken(const void* block, std::size_t bytes);
    void emptied(Slab& slab);
    // Drops the free blocks lying in the slab at `base` from the free lists.
    void forgetFreeBlocksIn(const char* base);
    void giveBack(char* base);

    const bool pooled_;
    mutable std::mutex mutex_;
    char* next_ = nullptr;  // bump pointer into the newest slab
    char* end_ = nullptr;
    std::vector<Slab> slabs_;       // by base address
    char* spare_ = nullptr;         // the one slab with no live block kept mapped, if any
    std::vector<FreeBlock*> free_;  // by size class
};

}  // namespace engine::detail
