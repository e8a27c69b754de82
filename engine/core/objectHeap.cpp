#include "engine/core/objectHeap.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

void* mapSlab(std::size_t size) {
#if defined(__linux__)
    // Twice the size, trimmed to a slab-aligned run: a huge page needs an aligned range.
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    char* base = static_cast<char*>(raw);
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
    free_.assign(classOf(maxBlock) + 1, nullptr);
}

ObjectHeap::~ObjectHeap() {
    for (const Slab& s : slabs_) unmapSlab(s.base, slabSize);
}

std::size_t ObjectHeap::slabIndex(const void* block) const {
    const auto* p = static_cast<const char*>(block);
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
        slabs_.insert(at, Slab{slab, 0});
    }
    next_ = slab;
    end_ = slab + slabSize;
}

void ObjectHeap::taken(const void* block) {
    const std::size_t i = slabIndex(block);
    if (i != noSlab && slabs_[i].live++ == 0 && slabs_[i].base == spare_) spare_ = nullptr;
}

void ObjectHeap::emptied(Slab& slab) {
    if (!spare_) {
        spare_ = slab.base;
        return;
    }
    // Two empty slabs: one goes. The newest slab stays whenever it is one of them, so its bump
    // pointer stays valid.
    char* newest = end_ - slabSize;
    char* going = slab.base == newest ? spare_ : slab.base;
    spare_ = going == spare_ ? slab.base : spare_;
    giveBack(going);
}

void ObjectHeap::forgetFreeBlocksIn(const char* base) {
    const auto in = [base](const FreeBlock* b) {
        const auto* p = reinterpret_cast<const char*>(b);
        return p >= base && p < base + slabSize;
    };
    for (FreeBlock*& head : free_) {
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
    forgetFreeBlocksIn(base);
    slabs_.erase(slabs_.begin() + static_cast<std::ptrdiff_t>(slabIndex(base)));
    unmapSlab(base, slabSize);
}

void* ObjectHeap::allocate(std::size_t size) {
    if (!pooled_ || size > maxBlock) return ::operator new(size);
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const std::lock_guard lock(mutex_);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        taken(b);
        return b;
    }
    const std::size_t bytes = c * granule;
    if (static_cast<std::size_t>(end_ - next_) < bytes) addSlab();
    void* block = next_;
    next_ += bytes;
    taken(block);
    return block;
}

void* ObjectHeap::allocate(std::size_t size, std::size_t alignment, std::size_t offset) {
    if (!pooled_ || size > maxBlock) return ::operator new(size);
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const auto placed = [&](const void* p) {
        return ((reinterpret_cast<std::uintptr_t>(p) + offset) & (alignment - 1)) == 0;
    };
    const std::lock_guard lock(mutex_);
    if (FreeBlock* b = free_[c]; b && placed(b)) {
        free_[c] = b->next;
        taken(b);
        return b;
    }
    const std::size_t bytes = c * granule;
    const auto skip = [&] {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(next_) + offset;
        return static_cast<std::size_t>(((at + alignment - 1) & ~(alignment - 1)) - at);
    };
    if (static_cast<std::size_t>(end_ - next_) < skip() + bytes) addSlab();
    next_ += skip();
    void* block = next_;
    next_ += bytes;
    taken(block);
    return block;
}

void ObjectHeap::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pooled_ || size > maxBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const std::lock_guard lock(mutex_);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_[c];
    free_[c] = b;
    const std::size_t i = slabIndex(block);
    if (i != noSlab && --slabs_[i].live == 0) emptied(slabs_[i]);
}

bool ObjectHeap::owns(const void* block) const {
    if (!pooled_) return false;
    const std::lock_guard lock(mutex_);
    return slabIndex(block) != noSlab;
}

std::size_t ObjectHeap::reserved() const {
    const std::lock_guard lock(mutex_);
    return slabs_.size() * slabSize;
}

ObjectHeap& ObjectHeap::objects() {
    static ObjectHeap* heap = new ObjectHeap(!kSanitized);
    return *heap;
}

ObjectHeap& ObjectHeap::transforms() {
    static ObjectHeap* heap = new ObjectHeap(!kSanitized);
    return *heap;
}

namespace {
thread_local ObjectHeap* creating = nullptr;
}

void ObjectHeap::noteCreating(ObjectHeap& heap) {
    creating = &heap;
}

ObjectHeap& ObjectHeap::takeCreating() {
    ObjectHeap* heap = creating;
    creating = nullptr;
    return heap ? *heap : objects();
}

}  // namespace engine::detail
