#include "base/utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// The C library's reading of the sequence at the start of `s`, in the C.UTF-8 locale: its
// length, or 0 when it is malformed or cut. glibc also takes values above U+10FFFF, which
// RFC 3629 rules out; those count as malformed here.
std::size_t LibcLength(const std::string& s) {
  if (s[0] == '\0') return 1;
  std::mbstate_t state{};
  wchar_t w = 0;
  const std::size_t r = std::mbrtowc(&w, s.data(), s.size(), &state);
  if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2) || r == 0) return 0;
  return static_cast<std::uint32_t>(w) > 0x10FFFF ? 0 : r;
}

class Utf8AgainstLibc : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

// Every lead byte with every second byte, and the third and fourth bytes at the edges of the
// continuation range: the overlong, surrogate and U+10FFFF limits all lie in the first two.
TEST_F(Utf8AgainstLibc, EverySequenceStartReadsAsTheCLibraryReadsIt) {
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  int disagreements = 0;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      for (unsigned char c : edges) {
        for (unsigned char d : edges) {
          for (std::size_t size = 1; size <= 4; ++size) {
            const char bytes[4] = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                   static_cast<char>(d)};
            const std::string s(bytes, size);
            const std::size_t ours = base::Utf8SequenceLength(s);
            if (ours != LibcLength(s) && ++disagreements <= 5) {
              ADD_FAILURE() << std::hex << "bytes " << a << " " << b << " " << int{c} << " "
                            << int{d} << " (" << size << "): ours " << ours << ", libc "
                            << LibcLength(s);
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
}

TEST(Utf8, WholeTextsAndLeadBytes) {
  EXPECT_TRUE(base::IsUtf8(""));
  EXPECT_TRUE(base::IsUtf8("Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\x8D"));
  EXPECT_FALSE(base::IsUtf8("Z\xFCrich"));         // Latin-1
  EXPECT_FALSE(base::IsUtf8("\xE6\x9D"));          // cut at the end
  EXPECT_FALSE(base::IsUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(base::IsUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_EQ(base::Utf8SequenceLength(""), 0u);
  const struct {
    unsigned char byte;
    std::size_t length;
  } leads[] = {{0x41, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0}, {0xC2, 2}, {0xDF, 2},
               {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xFF, 0}};
  for (const auto& lead : leads) {
    EXPECT_EQ(base::Utf8LeadLength(static_cast<char>(lead.byte)), lead.length)
        << std::hex << int{lead.byte};
    EXPECT_EQ(base::IsUtf8Continuation(static_cast<char>(lead.byte)),
              lead.byte >= 0x80 && lead.byte <= 0xBF);
  }
}

}  // namespace
