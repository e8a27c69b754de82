/*
 * Serves small blocks by size class under one mutex: first from the class's free list, then from
 * the bump pointer, and when the newest slab lacks room, by splitting a larger free block (plain
 * requests only) or adding a slab. Pooled blocks handed out are counted by taken and uncounted by
 * release, and a count reaching zero leads to emptied or, for a draining slab, to unmapping.
 * Free-list links are stored inside the freed blocks, so a slab's blocks must leave the lists
 * before its memory goes. The private helpers do not lock; their callers already hold the
 * non-recursive mutex.
 */
#include "engine/core/objectHeap.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/core/allocatorSetup.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::detail {
namespace {

void* mapSlab(std::size_t size) {
#if defined(__linux__)
    // Twice the size, trimmed to a slab-aligned run: a huge page needs an aligned range.
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    char* base = static_cast<char*>(raw);
    // Rounds up to the next multiple of size, which must be a power of two. With size 2 MB and a
    // mapping from 3 MB to 7 MB, aligned is 4 MB; the first 1 MB and the last 1 MB are unmapped
    // and 4 to 6 MB remains.
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(base) + size - 1) &
                                            ~(static_cast<std::uintptr_t>(size) - 1));
    if (aligned > base) munmap(base, static_cast<std::size_t>(aligned - base));
    char* tail = aligned + size;
    if (tail < base + 2 * size) munmap(tail, static_cast<std::size_t>(base + 2 * size - tail));
#if defined(MADV_HUGEPAGE)
    // Advice only: where huge pages are off this changes nothing.
    madvise(aligned, size, MADV_HUGEPAGE);
#endif
    return aligned;
#else
    return ::operator new (size, std::align_val_t{4096});
#endif
}

void unmapSlab(void* slab, std::size_t size) {
#if defined(__linux__)
    munmap(slab, size);
#else
    ::operator delete (slab, std::align_val_t{4096});
#endif
}

}  // namespace

ObjectHeap::ObjectHeap(bool pooled) : pooled_(pooled) {
    // classOf(4096) is 256, so there are 257 lists; list 0 stays empty because a size of 0 is
    // treated as 1.
    free_.assign(classOf(maxBlock) + 1, nullptr);
}

ObjectHeap::~ObjectHeap() {
    for (const Slab& s : slabs_) unmapSlab(s.base, slabSize);
}

std::size_t ObjectHeap::slabIndex(const void* block) const {
    const auto* p = static_cast<const char*>(block);
    // Finds the first slab that starts after p. Slabs do not overlap, so only the one before it
    // can hold p, and the next check rejects an address past that slab's end.
    const auto it = std::upper_bound(slabs_.begin(), slabs_.end(), p,
                                     [](const char* q, const Slab& s) { return q < s.base; });
    if (it == slabs_.begin() || p >= std::prev(it)->base + slabSize) return noSlab;
    return static_cast<std::size_t>(std::prev(it) - slabs_.begin());
}

void ObjectHeap::addSlab() {
    char* slab = spare_;
    if (slab) {
        // The spare becomes the newest slab: its freed blocks are handed out again from the
        // bump pointer instead of the free lists.
        forgetFreeBlocksIn(slab);
        spare_ = nullptr;
    } else {
        slab = static_cast<char*>(mapSlab(slabSize));
        const auto at = std::upper_bound(slabs_.begin(), slabs_.end(), slab,
                                         [](const char* q, const Slab& s) { return q < s.base; });
        // Keeps slabs_ sorted for slabIndex. Inserting shifts later entries, so indices and
        // references into slabs_ do not survive this call.
        slabs_.insert(at, Slab{slab});
    }
    next_ = slab;
    end_ = slab + slabSize;
}

void ObjectHeap::taken(const void* block, std::size_t bytes) {
    const std::size_t i = slabIndex(block);
    if (i == noSlab) return;
    slabs_[i].liveBytes += bytes;
    // The first live block in the spare ends its role as spare, so emptied can no longer give that
    // slab back while it is in use.
    if (slabs_[i].live++ == 0 && slabs_[i].base == spare_) spare_ = nullptr;
}

void ObjectHeap::emptied(Slab& slab) {
    if (!spare_) {
        spare_ = slab.base;
        return;
    }
    // Two empty slabs: one goes. The newest slab stays whenever it is one of them, so its bump
    // pointer stays valid.
    char* newest = end_ ? end_ - slabSize : nullptr;
    char* going = slab.base == newest ? spare_ : slab.base;
    // Settled before giveBack, which erases from slabs_ and so may invalidate the slab reference.
    // If the slab just emptied is the newest, the old spare goes and this one replaces it;
    // otherwise the spare stays.
    spare_ = going == spare_ ? slab.base : spare_;
    giveBack(going);
}

void ObjectHeap::forgetFreeBlocksIn(const char* base) {
    const auto in = [base](const FreeBlock* b) {
        const auto* p = reinterpret_cast<const char*>(b);
        return p >= base && p < base + slabSize;
    };
    for (FreeBlock*& head : free_) {
        // link points at whichever pointer leads to the current block, so the head and inner
        // blocks are unlinked the same way.
        FreeBlock** link = &head;
        while (FreeBlock* b = *link) {
            if (in(b))
                *link = b->next;
            else
                link = &b->next;
        }
    }
}

void ObjectHeap::giveBack(char* base) {
    // Must precede the unmapping: a block left in a list would make a later allocation read its
    // next pointer from unmapped memory.
    forgetFreeBlocksIn(base);
    slabs_.erase(slabs_.begin() + static_cast<std::ptrdiff_t>(slabIndex(base)));
    unmapSlab(base, slabSize);
}

void ObjectHeap::drainSparseSlabs() {
#if defined(__linux__)
    if (!pooled_) return;
    const std::lock_guard lock(mutex_);
    constexpr std::size_t page = 4096, pages = slabSize / page;
    // Per slab, the free bytes on each of its pages: its free blocks, and the part of the
    // newest slab not bumped into yet.
    std::vector<std::vector<std::uint32_t>> freeBytes(slabs_.size());
    const auto markFree = [&](std::size_t i, const char* from, const char* to) {
        std::vector<std::uint32_t>& counts = freeBytes[i];
        if (counts.empty()) counts.assign(pages, 0);
        const char* base = slabs_[i].base;
        // Splits the range at page borders. A free run of 256 bytes at offset 4000 adds 96 to page
        // 0 and 160 to page 1.
        for (const char* p = from; p < to;) {
            const std::size_t at = static_cast<std::size_t>(p - base);
            const char* stop = std::min(to, base + (at / page + 1) * page);
            counts[at / page] += static_cast<std::uint32_t>(stop - p);
            p = stop;
        }
    };
    for (std::size_t c = 0; c < free_.size(); ++c)
        for (const FreeBlock* b = free_[c]; b; b = b->next) {
            const char* p = reinterpret_cast<const char*>(b);
            markFree(slabIndex(p), p, p + c * granule);
        }
    if (end_) markFree(slabIndex(end_ - 1), next_, end_);
    // A slab whose live blocks touch at most an eighth of its pages drains.
    std::vector<char> drains(slabs_.size(), 0);
    bool any = false;
    for (std::size_t i = 0; i < slabs_.size(); ++i) {
        const Slab& s = slabs_[i];
        // Passes over slabs already draining, the empty spare, and slabs with no free bytes to
        // give back.
        if (s.draining || s.live == 0 || freeBytes[i].empty()) continue;
        // A page counts as kept unless all its 4096 bytes are known to be free, so bytes skipped
        // for alignment also keep their page. The limit is 64 of 512 pages, or 256 KB of a 2 MB
        // slab.
        const auto kept = std::count_if(freeBytes[i].begin(), freeBytes[i].end(),
                                        [](std::uint32_t n) { return n < page; });
        drains[i] = static_cast<std::size_t>(kept) <= pages / 8;
        slabs_[i].keptBytes = static_cast<std::size_t>(kept) * page;
        any = any || drains[i];
    }
    if (!any) return;
    // Unlinks the draining slabs' free blocks before any page is dropped. This stops them being
    // handed out, and dropped pages read back as zeros, which would cut the lists at those blocks.
    for (FreeBlock*& head : free_) {
        FreeBlock** link = &head;
        while (FreeBlock* b = *link) {
            if (drains[slabIndex(b)])
                *link = b->next;
            else
                link = &b->next;
        }
    }
    for (std::size_t i = 0; i < slabs_.size(); ++i) {
        if (!drains[i]) continue;
        Slab& s = slabs_[i];
        // With both pointers null the room left computes as 0, so the next bump allocation calls
        // addSlab.
        if (end_ && s.base == end_ - slabSize)
            next_ = end_ = nullptr;  // the next block starts a slab
#if defined(MADV_NOHUGEPAGE)
        // Huge pages off first, so the kernel does not fill the range again.
        madvise(s.base, slabSize, MADV_NOHUGEPAGE);
#endif
        for (std::size_t p = 0; p < pages;) {
            if (freeBytes[i][p] < page) {
                ++p;
                continue;
            }
            // Neighbouring free pages are joined into one run, so each run costs a single madvise
            // call.
            std::size_t q = p;
            while (q < pages && freeBytes[i][q] == page) ++q;
            madvise(s.base + p * page, (q - p) * page, MADV_DONTNEED);
            p = q;
        }
        s.draining = true;
    }
#endif
}

void* ObjectHeap::allocate(std::size_t size) {
    if (!pooled_ || size > maxBlock) return ::operator new(size);
    // Sizes round up to the class: 40 bytes gives class 3, a block of 48.
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const std::lock_guard lock(mutex_);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        taken(b, c * granule);
        return b;
    }
    const std::size_t bytes = c * granule;
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        // Before a new slab, the smallest larger free block is split: after a level is left
        // its freed blocks serve the next level's sizes too.
        for (std::size_t larger = c + 1; larger < free_.size(); ++larger)
            if (FreeBlock* b = free_[larger]) {
                free_[larger] = b->next;
                // Asking for 48 bytes (class 3) with a 160-byte block (class 10) free leaves 112
                // bytes, filed under class 7. Since larger exceeds c, the rest is at least one
                // granule, enough for its link.
                auto* rest = reinterpret_cast<FreeBlock*>(reinterpret_cast<char*>(b) + bytes);
                rest->next = free_[larger - c];
                free_[larger - c] = rest;
                taken(b, bytes);
                return b;
            }
        addSlab();
    }
    void* block = next_;
    next_ += bytes;
    taken(block, bytes);
    return block;
}

void* ObjectHeap::allocate(std::size_t size, std::size_t alignment, std::size_t offset) {
    if (!pooled_ || size > maxBlock) return ::operator new(size);
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const auto placed = [&](const void* p) {
        return ((reinterpret_cast<std::uintptr_t>(p) + offset) & (alignment - 1)) == 0;
    };
    const std::lock_guard lock(mutex_);
    // Only the head of the list is tested; if it is placed wrongly the block comes from the bump
    // pointer.
    if (FreeBlock* b = free_[c]; b && placed(b)) {
        free_[c] = b->next;
        taken(b, c * granule);
        return b;
    }
    const std::size_t bytes = c * granule;
    const auto skip = [&] {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(next_) + offset;
        // With alignment 64, offset 16 and next_ at 32 past a multiple of 64, at is 48 past it and
        // 16 bytes are skipped; the block starts at 48 and its offset 16 lands on 64.
        return static_cast<std::size_t>(((at + alignment - 1) & ~(alignment - 1)) - at);
    };
    if (static_cast<std::size_t>(end_ - next_) < skip() + bytes) addSlab();
    // Computed again because addSlab may have moved next_.
    next_ += skip();
    void* block = next_;
    next_ += bytes;
    taken(block, bytes);
    return block;
}

void ObjectHeap::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pooled_ || size > maxBlock) {
        ::operator delete(block);
        return;
    }
    // The class is worked out from size as in allocate; a different size would file the block
    // under the wrong list and upset liveBytes.
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const std::lock_guard lock(mutex_);
    const std::size_t i = slabIndex(block);
    if (i == noSlab) return;
    Slab& s = slabs_[i];
    s.liveBytes -= c * granule;
    // The block is not put back in a list, so nothing there refers to this slab when it is
    // unmapped. The bump pointer and the spare do not point into it either.
    if (s.draining) {
        if (--s.live == 0) {
            char* base = s.base;
            slabs_.erase(slabs_.begin() + static_cast<std::ptrdiff_t>(i));
            unmapSlab(base, slabSize);
        }
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_[c];
    free_[c] = b;
    // Comes after the block is linked, because emptied may unlink this slab's blocks and unmap it.
    // Neither s nor b may be used afterwards.
    if (--s.live == 0) emptied(s);
}

bool ObjectHeap::owns(const void* block) const {
    // An unpooled heap owns nothing, so a life block's delete then falls through to the objects
    // heap.
    if (!pooled_) return false;
    const std::lock_guard lock(mutex_);
    return slabIndex(block) != noSlab;
}

std::size_t ObjectHeap::reserved() const {
    const std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const Slab& s : slabs_) bytes += s.draining ? s.keptBytes : slabSize;
    return bytes;
}

ObjectHeap& ObjectHeap::objects() {
    static ObjectHeap* heap = new ObjectHeap(!kSanitizedHeap);
    return *heap;
}

ObjectHeap& ObjectHeap::transforms() {
    static ObjectHeap* heap = new ObjectHeap(!kSanitizedHeap);
    return *heap;
}

namespace {
// One note per thread, so objects created at the same time on different threads do not take each
// other's heap.
thread_local ObjectHeap* creating = nullptr;
}

void ObjectHeap::noteCreating(ObjectHeap& heap) {
    creating = &heap;
}

ObjectHeap& ObjectHeap::takeCreating() {
    ObjectHeap* heap = creating;
    // Cleared once taken, so an object built without Object's operator new, such as a local one,
    // gets its life block from objects rather than from an old note.
    creating = nullptr;
    return heap ? *heap : objects();
}

}  // namespace engine::detail
