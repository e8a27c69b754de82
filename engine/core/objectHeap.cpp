#include "engine/core/objectHeap.h"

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
    for (void* s : slabs_) unmapSlab(s, slabSize);
}

void ObjectHeap::addSlab() {
    char* slab = static_cast<char*>(mapSlab(slabSize));
    slabs_.push_back(slab);
    next_ = slab;
    end_ = slab + slabSize;
}

void* ObjectHeap::allocate(std::size_t size) {
    if (!pooled_ || size > maxBlock) return ::operator new(size);
    const std::size_t c = classOf(size == 0 ? 1 : size);
    const std::lock_guard lock(mutex_);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        return b;
    }
    const std::size_t bytes = c * granule;
    if (static_cast<std::size_t>(end_ - next_) < bytes) addSlab();
    void* block = next_;
    next_ += bytes;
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
}

bool ObjectHeap::owns(const void* block) const {
    if (!pooled_) return false;
    const auto* p = static_cast<const char*>(block);
    const std::lock_guard lock(mutex_);
    for (const void* slab : slabs_) {
        const auto* s = static_cast<const char*>(slab);
        if (p >= s && p < s + slabSize) return true;
    }
    return false;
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
