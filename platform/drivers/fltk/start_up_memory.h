// The memory that the start-up used and freed, given back to the system once it is over.
#pragma once

namespace platform::fltk {

// The first call hands back to the system the pages that the start-up wrote and no longer
// uses; later calls do nothing. Called once the first paint of a shown window has been
// presented (FltkDriver::StartUpOver), outside any event wait.
// - The heap's free pages (glibc's malloc_trim): the start-up (the font chosen and measured,
//   the files read, the window made and shown) frees more than the clock then uses, and glibc
//   keeps freed pages resident while the top of the heap stays below its trim threshold
//   (128 KiB), and always between chunks in use.
// - The stack's pages below the caller: fontconfig's reading of its configuration and
//   FreeType's first glyphs reach some 80 KiB deep, where a tick needs a few; a page given back
//   comes back zero-filled if it is ever reached again.
// A running clock never frees that much again, so once is enough.
void ReturnStartUpMemory();

}  // namespace platform::fltk
