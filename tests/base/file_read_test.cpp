#include "base/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/support/scoped_temp_dir.h"

namespace {

using base::FilePart;
using base::ReadError;
using base::ReadFile;

TEST(FileRead, PartsOfARegularFile) {
  ScopedTempDir dir;
  const std::string path = dir.Write("ten", "0123456789");
  const struct {
    std::size_t limit;
    FilePart part;
    ReadError error;
    const char* text;
  } cases[] = {
      {10, FilePart::kWhole, ReadError::kNone, "0123456789"},  // exactly the limit
      {9, FilePart::kWhole, ReadError::kTooLarge, ""},
      {0, FilePart::kWhole, ReadError::kTooLarge, ""},
      {100, FilePart::kWhole, ReadError::kNone, "0123456789"},
      {4, FilePart::kStart, ReadError::kNone, "0123"},
      {100, FilePart::kStart, ReadError::kNone, "0123456789"},
      {4, FilePart::kEnd, ReadError::kNone, "6789"},
      {100, FilePart::kEnd, ReadError::kNone, "0123456789"},
      {0, FilePart::kEnd, ReadError::kNone, ""},
  };
  for (const auto& c : cases) {
    const base::FileText got = ReadFile(path, c.limit, c.part);
    EXPECT_EQ(got.error, c.error) << c.limit << " " << static_cast<int>(c.part);
    EXPECT_EQ(got.text, c.text) << c.limit << " " << static_cast<int>(c.part);
  }
  EXPECT_EQ(ReadFile(dir.Write("empty", ""), 0).error, ReadError::kNone);
}

// Each file that is no regular one is said for what it is, at once: a FIFO with no writer
// neither blocks the open nor the read.
TEST(FileRead, WhatIsNoRegularFileIsSaid) {
  ScopedTempDir dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string loop = dir.path() + "/loop";
  std::filesystem::create_symlink(loop, loop);
  const std::string file = dir.Write("file", "x");
  const struct {
    std::string path;
    ReadError error;
    int errorNumber;
  } cases[] = {
      {dir.path() + "/absent", ReadError::kMissing, 0},
      {file + "/below", ReadError::kMissing, 0},  // a path through a file
      {"", ReadError::kMissing, 0},
      {dir.path(), ReadError::kDirectory, 0},
      {fifo, ReadError::kNotRegular, 0},
      {"/dev/null", ReadError::kNotRegular, 0},
      {loop, ReadError::kUnreadable, ELOOP},  // the error is kept for the message
  };
  for (const auto& c : cases) {
    for (FilePart part : {FilePart::kWhole, FilePart::kStart, FilePart::kEnd}) {
      const base::FileText got = ReadFile(c.path, 64, part);
      EXPECT_EQ(got.error, c.error) << c.path;
      EXPECT_EQ(got.errorNumber, c.errorNumber) << c.path;
      EXPECT_TRUE(got.text.empty()) << c.path;
    }
  }
}

// A read that fails after a good open is an error, not a short text: this process's memory
// file opens as a regular file of size 0, and reading it from offset 0 fails.
TEST(FileRead, AFailedReadIsAnError) {
  base::OpenFile mem("/proc/self/mem");
  ASSERT_TRUE(mem.IsOpen());
  char byte = 0;
  EXPECT_LT(mem.ReadAt(&byte, 1, 0), 0);
  EXPECT_EQ(mem.Error(), EIO);
  const base::FileText whole = ReadFile("/proc/self/mem", 64);
  EXPECT_EQ(whole.error, ReadError::kUnreadable);
  EXPECT_EQ(whole.errorNumber, EIO);
}

TEST(FileRead, AnOpenFileSaysWhatItIs) {
  ScopedTempDir dir;
  const std::string path = dir.Write("five", "abcde");
  base::OpenFile file(path.c_str());
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Kind(), base::FileKind::kRegular);
  EXPECT_EQ(file.Size(), 5u);
  char got[8] = {};
  EXPECT_EQ(file.Read(got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "abcde");
  EXPECT_EQ(file.Read(got, sizeof got), 0);
  base::OpenFile missing((dir.path() + "/absent").c_str());
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Error(), ENOENT);
}

}  // namespace
