// The heap that the start-up used and freed, given back to the system once it is over.
#pragma once

namespace platform::fltk {

// The first call hands the heap's free pages back to the system (glibc's malloc_trim); later
// calls do nothing. Called at the first tick, when the window has been painted: the start-up
// (the font chosen and measured, the files read, the window made and shown) frees more than the
// clock then uses, and glibc keeps freed pages below its trim threshold (128 KiB at the top of
// the heap, any amount between chunks in use) resident for ever. A running clock never frees
// that much again, so once is enough.
void ReturnStartUpHeap();

}  // namespace platform::fltk
