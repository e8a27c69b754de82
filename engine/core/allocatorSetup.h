// The C heap's settings and upkeep for a game that builds and frees whole levels.
#pragma once

namespace engine::detail {

// Whether a sanitizer's allocator has taken over the heap: it takes no glibc settings, and the
// engine's own slabs step aside for it so that it sees every object.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kSanitizedHeap = true;
#else
inline constexpr bool kSanitizedHeap = false;
#endif
#else
inline constexpr bool kSanitizedHeap = false;
#endif

// On glibc: blocks of at least `largeBlockBytes()` are mapped on their own and go back to the
// system whole when freed, and that threshold stays fixed. By default glibc raises it to the
// size of each large block freed (up to 32 MB), so after a level frees its big buffers the next
// level's big buffers come from the heap and leave holes there that outlive the level. Fixing
// the threshold (and the trim threshold, which glibc moves with it) keeps a level's large
// buffers out of the heap. Elsewhere (other C libraries, sanitizer allocators) it does nothing.
// Called as each engine starts; only the first call sets anything.
void setUpAllocator();

// glibc gives the system back only the free space at the top of its heap: what is freed below
// blocks still held stays resident, however long a level plays, and after earlier levels most of
// the heap lies below such blocks. This hands the free pages inside the heap back (about a tenth
// of a millisecond on a level's heap); the engine calls it every `heapTrimSeconds` of real time
// and after each scene unload. Does nothing where setUpAllocator does nothing.
void returnFreeHeapPages();
inline constexpr float heapTrimSeconds = 30.0f;

// The size from which a block gets a mapping of its own: 32 KB, or eight pages where pages are
// larger, so a mapped block wastes at most an eighth of itself on rounding to whole pages.
unsigned long largeBlockBytes();

}  // namespace engine::detail
