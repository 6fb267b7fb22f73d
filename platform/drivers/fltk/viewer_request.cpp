/*
 * Packs a viewer request into one byte string and unpacks it again. Both directions apply the same
 * path rules, and a failure comes back as an empty string or as no value.
 */
#include "platform/drivers/fltk/viewer_request.h"

#include <cstring>

#include "platform/drivers/driver.h"

namespace platform::fltk {
namespace {

constexpr char kShow = 'S';
constexpr char kQuit = 'Q';
constexpr std::size_t kMaxPath = 4096;
// For a 32 x 32 icon this is 1024 words, so the longest message is 2 + 4096 + 4096 = 8194 bytes,
// within kMaxViewerMessage.
constexpr std::size_t kIconWords = static_cast<std::size_t>(kIconSize) * kIconSize;

}  // namespace

// 'Q'; or 'S', one byte saying whether an icon follows, its kIconWords words in the host's
// order (both ends are the same machine), then the path.
std::string EncodeViewerRequest(const ViewerRequest& request) {
  if (request.kind == ViewerRequest::Kind::kQuit) return std::string(1, kQuit);
  if (request.path.empty() || request.path.size() > kMaxPath ||
      request.path.find('\0') != std::string::npos) {
    return {};
  }
  // An icon of another size is dropped and the path still goes out.
  const bool icon = request.iconRgba.size() == kIconWords;
  std::string out{kShow, icon ? '\1' : '\0'};
  if (icon) {
    out.append(reinterpret_cast<const char*>(request.iconRgba.data()), kIconWords * 4);
  }
  return out + request.path;
}

std::optional<ViewerRequest> DecodeViewerRequest(const std::string& message) {
  if (message.size() == 1 && message[0] == kQuit)
    return ViewerRequest{ViewerRequest::Kind::kQuit, {}, {}};
  if (message.size() < 2 || message[0] != kShow || (message[1] != '\0' && message[1] != '\1')) {
    return std::nullopt;
  }
  ViewerRequest request;
  std::size_t at = 2;
  if (message[1] == '\1') {
    // Checked before the copy, which would otherwise read past the message. An icon with nothing
    // after it passes here and fails as an empty path below.
    if (message.size() < at + kIconWords * 4) return std::nullopt;
    request.iconRgba.resize(kIconWords);
    std::memcpy(request.iconRgba.data(), message.data() + at, kIconWords * 4);
    at += kIconWords * 4;
  }
  request.path = message.substr(at);
  if (request.path.empty() || request.path.size() > kMaxPath ||
      request.path.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return request;
}

}  // namespace platform::fltk
