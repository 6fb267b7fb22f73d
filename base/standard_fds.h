// Descriptors 0, 1 and 2 kept open. A process started with one of them closed would give that
// number to the next file it opens, such as the X connection or a file it writes: a library's
// warning written to standard error would then go into the X socket and break the protocol, or
// into the file.
#pragma once

namespace base {

// Opens /dev/null on each of descriptors 0-2 that is closed. Call first thing in main.
void OpenMissingStandardFds();

}  // namespace base
