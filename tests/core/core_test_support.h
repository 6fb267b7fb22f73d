// Helpers for the core tests: a guard for the missing-file reporter, and the
// shared scoped environment, temporary directory and current directory.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock_state.h"
#include "core/missing_file.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scoped_temp_dir.h"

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
