// Helpers for the core tests: guards for the UTC seam, the current directory and the
// missing-file reporter, a place to write small files, and the shared TZ guard.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock_state.h"
#include "core/missing_file.h"
#include "tests/support/tz_guard.h"

// Makes UtcNow() return a fixed instant for the life of the guard.
class FixedUtc {
 public:
  explicit FixedUtc(std::chrono::sys_seconds instant);
  ~FixedUtc();
  FixedUtc(const FixedUtc&) = delete;
  FixedUtc& operator=(const FixedUtc&) = delete;
};

// A fresh temporary directory made current for the life of the guard, removed afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  void Write(const std::string& name, std::string_view content) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Records what the core reports as missing for the life of the guard.
class RecordedReports {
 public:
  RecordedReports();
  ~RecordedReports();
  RecordedReports(const RecordedReports&) = delete;
  RecordedReports& operator=(const RecordedReports&) = delete;

  static const std::string& Text();  // the reports so far, one a line

 private:
  static void Record(const char* message);
};

// A UTC instant from its calendar parts.
std::chrono::sys_seconds Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0);

// The contents of a fixture file of tests/core/fixtures.
std::string Fixture(const std::string& name);

// A readable name for a case of a parameterised test: the letters and digits of `text`, cut
// short, and the case's index so that names stay unique.
std::string CaseName(std::string_view text, std::size_t index);

// Runs `check` and fails the test if it does not return within a generous bound; a writer
// then opens `fifo`, so that an open that waits for one returns and the test can end.
void WithoutWaitingFor(const std::string& fifo, const std::function<void()>& check);
