/*
 * Resamples a palette image to a square of RGBA pixels and wraps such pixels in a PNG byte string,
 * with checksums and framing done by hand. A pixel is one 32-bit number with red in the top byte,
 * so writing it big-endian gives the R, G, B, A byte order PNG wants. EncodePng builds the rows,
 * StoredZlib packs them, and PutChunk adds each chunk's length and CRC.
 */
#include "resources/tools/icon_png.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace iconc {
namespace {

// The CRC-32 that PNG uses, from byte `from` to the end. The table is built on the first call and
// spares the main loop eight bit steps per byte.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so its start is noted here.
  const std::size_t crcFrom = out.size();
  out += type;
  out += data;
  PutBigEndian(out, Crc32(out, crcFrom));
}

// A zlib stream of stored (uncompressed) deflate blocks of at most 65535 bytes each.
std::string StoredZlib(const std::string& raw) {
  std::string z = "\x78\x01";
  std::size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block deflate requires. For
  // 70000 bytes the first block takes 65535 and the second, marked last, 4465.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // Adler-32 is stored high byte first, unlike the block lengths above.
  PutBigEndian(z, (b << 16) | a);
  return z;
}

}  // namespace

const SourceImage* RichestImage(const SourceIcon& icon) {
  const SourceImage* best = nullptr;
  for (const SourceImage& img : icon.images) {
    // The comparison is strict, so the first of equally rich images wins.
    if (!best || img.colourCount > best->colourCount) best = &img;
  }
  return best;
}

std::vector<std::uint32_t> ScaledRgba(const SourceImage& image, int size) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * size, 0);
  const double sx = static_cast<double>(image.width) / size;
  const double sy = static_cast<double>(image.height) / size;
  for (int oy = 0; oy < size; ++oy) {
    for (int ox = 0; ox < size; ++ox) {
      // Sums of premultiplied colour and of alpha over the covered source area.
      double r = 0, g = 0, b = 0, alpha = 0, area = 0;
      const double x0 = ox * sx, x1 = (ox + 1) * sx, y0 = oy * sy, y1 = (oy + 1) * sy;
      for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y) {
        const double h = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
          const double w = (std::min<double>(x + 1, x1) - std::max<double>(x, x0)) * h;
          const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
          area += w;
          if (image.transparent[i]) continue;
          const std::uint32_t c = image.palette[static_cast<std::size_t>(image.indices[i])];
          r += w * ((c >> 16) & 0xFF);
          g += w * ((c >> 8) & 0xFF);
          b += w * (c & 0xFF);
          alpha += w;
        }
      }
      // Nothing opaque was covered: the pixel stays 0, and the divisions by alpha are skipped.
      if (alpha <= 0) continue;
      auto channel = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
      };
      // Colour is averaged over the opaque area only, alpha over the whole area. Half pure red and
      // half transparent gives 0xFF000080, so edges do not darken.
      out[static_cast<std::size_t>(oy) * size + ox] =
          channel(r / alpha) << 24 | channel(g / alpha) << 16 | channel(b / alpha) << 8 |
          channel(255.0 * alpha / area);
    }
  }
  return out;
}

std::string EncodePng(const std::vector<std::uint32_t>& rgba, int width, int height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // The explicit length 5 keeps the zero bytes, at which a plain literal conversion would stop.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter/interlace
  PutChunk(png, "IHDR", header);
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // filter type 0 for every row
    for (int x = 0; x < width; ++x) PutBigEndian(raw, rgba[static_cast<std::size_t>(y) * width + x]);
  }
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace iconc
