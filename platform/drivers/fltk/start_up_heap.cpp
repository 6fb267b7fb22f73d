/*
 * A static flag lets only the first call trim the glibc heap.
 */
#include "platform/drivers/fltk/start_up_heap.h"

#include <malloc.h>

namespace platform::fltk {

void ReturnStartUpHeap() {
  static bool returned = false;
  if (returned) return;
  returned = true;
  ::malloc_trim(0);
}

}  // namespace platform::fltk
