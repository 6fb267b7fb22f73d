// What the clock and its help viewer process say to each other, one message per datagram of a
// SOCK_SEQPACKET socket pair: the clock asks the viewer to show a file (with its window icon)
// or to quit; the viewer answers each file it has shown. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::fltk {

// The longest message: a path of at most 4096 bytes and a 32 x 32 icon, with room to spare.
inline constexpr std::size_t kMaxViewerMessage = 16 * 1024;

struct ViewerRequest {
  enum class Kind { kShow, kQuit } kind = Kind::kShow;
  std::string path;                     // kShow: the file to show, already found
  std::vector<std::uint32_t> iconRgba;  // kShow: kIconSize square, or empty
};

// The message for `request`; empty when it cannot be sent (a path too long, or with a NUL).
std::string EncodeViewerRequest(const ViewerRequest& request);
// The request a message holds, or nothing when it is not one.
std::optional<ViewerRequest> DecodeViewerRequest(const std::string& message);

// The viewer's answer once it has shown a file.
inline constexpr char kViewerShown = 'A';

}  // namespace platform::fltk
