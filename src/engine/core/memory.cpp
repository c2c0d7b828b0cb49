/*
 * Asks glibc to trim its heap; elsewhere it does nothing.
 */
#include "engine/core/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rimguard {

void ReleaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace rimguard
