/*
 * Keeps one process-wide reporter; installing another replaces it, and null silences reports.
 */
#include "core/missing_file.h"

namespace {
MissingFileReporter g_reporter = nullptr;
}

void SetMissingFileReporter(MissingFileReporter reporter) {
  g_reporter = reporter;
}

void ReportMissingFile(const char* message) {
  if (g_reporter != nullptr) g_reporter(message);
}
