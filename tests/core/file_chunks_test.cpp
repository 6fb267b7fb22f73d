#include "core/file_chunks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/core/core_test_support.h"

namespace {

TEST(FileChunks, HandsOverTheWholeFileInBoundedChunks) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  std::string content;
  for (int i = 0; i < 300000; ++i) content += static_cast<char>('a' + i % 26);
  dir.Write("big.txt", content);
  std::string got;
  std::size_t largest = 0;
  ASSERT_TRUE(ReadFileInChunks("big.txt", [&](const char* data, std::size_t size) {
    got.append(data, size);
    largest = std::max(largest, size);
    return true;
  }));
  EXPECT_EQ(got, content);
  EXPECT_LE(largest, 64u * 1024u);
}

TEST(FileChunks, StopsReadingWhenTheSinkNeedsNoMore) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  dir.Write("big.txt", std::string(1 << 20, 'x'));
  int calls = 0;
  ASSERT_TRUE(ReadFileInChunks("big.txt", [&](const char*, std::size_t) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

TEST(FileChunks, MissingFilesAndDirectoriesDoNotOpen) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  std::filesystem::create_directory("folder");
  auto never = [](const char*, std::size_t) {
    ADD_FAILURE() << "nothing should be read";
    return true;
  };
  EXPECT_FALSE(ReadFileInChunks("absent.txt", never));
  EXPECT_FALSE(ReadFileInChunks("folder", never));
  EXPECT_FALSE(ReadFileInChunks("", never));
}

// Reading this process's memory file from offset 0 fails after a good open: the failed read
// ends the text, and the open still counts as a success.
TEST(FileChunks, AReadErrorAfterAGoodOpenEndsTheText) {
  std::size_t read = 0;
  EXPECT_TRUE(ReadFileInChunks("/proc/self/mem", [&](const char*, std::size_t size) {
    read += size;
    return true;
  }));
  EXPECT_EQ(read, 0u);
}

// A FIFO is read while someone writes to it; one that no one writes gives up after the bounded
// wait, as a file that cannot be opened, instead of waiting for ever.
TEST(FileChunks, AFifoIsReadWhenWrittenAndGivenUpWhenSilent) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::thread writer([] {
    const int fd = ::open("pipe", O_WRONLY);
    if (fd < 0) return;
    const std::string text = "Tokyo:9\n";
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  });
  std::string got;
  WithoutWaitingFor(dir.path() + "/pipe", [&] {
    EXPECT_TRUE(ReadFileInChunks("pipe", [&](const char* data, std::size_t size) {
      got.append(data, size);
      return true;
    }));
  });
  writer.join();
  EXPECT_EQ(got, "Tokyo:9\n");

  WithoutWaitingFor(dir.path() + "/pipe", [] {
    EXPECT_FALSE(ReadFileInChunks("pipe", [](const char*, std::size_t) { return true; }));
  });
}

}  // namespace
