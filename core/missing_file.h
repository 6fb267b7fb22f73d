// How the core reports a missing file: start-up hands in an operation that shows the message;
// tests hand in one that records it. The core itself shows no windows.
#pragma once

using MissingFileReporter = void (*)(const char* message);

// Installs the reporter (null: report nothing).
void SetMissingFileReporter(MissingFileReporter reporter);
void ReportMissingFile(const char* message);
