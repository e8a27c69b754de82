// The C heap's settings for a game that builds and frees whole levels. Called once, as the first
// engine starts; later calls do nothing.
#pragma once

namespace engine::detail {

// On glibc: blocks of at least `largeBlockBytes()` are mapped on their own and go back to the
// system whole when freed, and that threshold stays fixed. By default glibc raises it to the
// size of each large block freed (up to 32 MB), so after a level frees its big buffers the next
// level's big buffers come from the heap and leave holes there that outlive the level. Fixing
// the threshold (and the trim threshold, which glibc moves with it) keeps a level's large
// buffers out of the heap. Elsewhere (other C libraries, sanitizer allocators) it does nothing.
void setUpAllocator();

// The size from which a block gets a mapping of its own: 32 KB, or eight pages where pages are
// larger, so a mapped block wastes at most an eighth of itself on rounding to whole pages.
unsigned long largeBlockBytes();

}  // namespace engine::detail
