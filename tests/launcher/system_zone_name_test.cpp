#include "launcher/system_zone_name.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "tests/support/scoped_temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(SystemZoneName, FromTheLinkTarget) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin"},
      {"../usr/share/zoneinfo/America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
      {"/usr/share/zoneinfo/posix/Asia/Tokyo", "Asia/Tokyo"},
      // The copies that count leap seconds are no zone of a place (core/zone_name.h).
      {"/usr/share/zoneinfo/right/Asia/Tokyo", std::nullopt},
      {"/usr/share/zoneinfo/Etc/GMT+5", "Etc/GMT+5"},
      {"/usr/share/zoneinfo/UTC", "UTC"},
      {"/usr/share/zoneinfo/", std::nullopt},
      {"/etc/my-localtime", std::nullopt},
      {"/usr/share/zoneinfo/../../../etc/passwd", std::nullopt},
      {"/usr/share/zoneinfo/Europe//Berlin", std::nullopt},
      {"/usr/share/zoneinfo/Europe/Ber lin", std::nullopt},
      {"/usr/share/zoneinfo/Europe/Berlin\nTZ=x", std::nullopt},
  };
  for (const auto& [target, zone] : cases) EXPECT_EQ(ZoneFromLinkTarget(target), zone) << target;
}

TEST(SystemZoneName, FromTimezoneText) {
  EXPECT_EQ(ZoneFromTimezoneText("Europe/Berlin\n"), "Europe/Berlin");
  EXPECT_EQ(ZoneFromTimezoneText("  Asia/Kolkata \r\nignored\n"), "Asia/Kolkata");
  EXPECT_EQ(ZoneFromTimezoneText(""), std::nullopt);
  EXPECT_EQ(ZoneFromTimezoneText("/etc/passwd\n"), std::nullopt);
  EXPECT_EQ(ZoneFromTimezoneText("Europe/Berlin; rm -rf ~\n"), std::nullopt);
}

// The start of a zone file: what the launcher reads of /etc/localtime.
std::string ZoneFileHead() {
  return std::string("TZif2") + std::string(15, '\0') + "\x01\xff binary\n";
}

class SystemZoneFiles : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (fs::path(dir_.path()) / name).string(); }
  void Write(const char* name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  ScopedTempDir dir_;
};

TEST_F(SystemZoneFiles, TheLinkComesFirst) {
  fs::create_symlink("/usr/share/zoneinfo/Europe/Berlin", Path("localtime"));
  Write("timezone", "Asia/Tokyo\n");
  EXPECT_EQ(SystemZoneValue(Path("localtime"), Path("timezone")), ":Europe/Berlin");
}

TEST_F(SystemZoneFiles, ThenTheTimezoneFile) {
  Write("localtime", ZoneFileHead());
  Write("timezone", "Asia/Tokyo\n");
  EXPECT_EQ(SystemZoneValue(Path("localtime"), Path("timezone")), ":Asia/Tokyo");
}

// A copy of a real zone file, not a link, and no /etc/timezone: no name, but the settings
// take the system's own zone (SettingsFollowTheSystemZone). A FIFO in the place of either file
// is no file, never waited on.
TEST_F(SystemZoneFiles, NoNameFromACopyAndFifosNeverWaitedOn) {
  fs::copy_file("/usr/share/zoneinfo/Pacific/Auckland", Path("localtime"));
  EXPECT_EQ(SystemZoneValue(Path("localtime"), Path("timezone")), std::nullopt);
  fs::remove(Path("localtime"));

  ASSERT_EQ(::mkfifo(Path("localtime").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Path("timezone").c_str(), 0600), 0);
  auto value = std::async(std::launch::async,
                          [this] { return SystemZoneValue(Path("localtime"), Path("timezone")); });
  if (value.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "waited for a writer of a FIFO";
    // A writer that comes and goes, until every open that waits for one has returned.
    while (value.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      for (const char* name : {"timezone", "localtime"}) {
        const int fd = ::open(Path(name).c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    }
  }
  EXPECT_EQ(value.get(), std::nullopt);
}

TEST_F(SystemZoneFiles, NothingWhenNoneWorks) {
  EXPECT_EQ(SystemZoneValue(Path("localtime"), Path("timezone")), std::nullopt);
  fs::create_symlink("/somewhere/else", Path("localtime"));
  Write("timezone", "\n");
  EXPECT_EQ(SystemZoneValue(Path("localtime"), Path("timezone")), std::nullopt);
}

// The settings the launcher writes follow the system's zone (":") whenever /etc/localtime is a
// zone file, linked or copied; without one, the name /etc/timezone gives. The place put first
// takes the name alone.
TEST_F(SystemZoneFiles, SettingsFollowTheSystemZone) {
  fs::create_symlink("/usr/share/zoneinfo/Europe/Berlin", Path("localtime"));
  Write("timezone", "Asia/Tokyo\n");
  EXPECT_EQ(SettingsZoneValue(Path("localtime"), Path("timezone")), ":");
  EXPECT_EQ(SystemZoneName(Path("localtime"), Path("timezone")), "Europe/Berlin");
  fs::remove(Path("localtime"));
  fs::copy_file("/usr/share/zoneinfo/Pacific/Auckland", Path("localtime"));
  EXPECT_EQ(SettingsZoneValue(Path("localtime"), Path("timezone")), ":");
  EXPECT_EQ(SystemZoneName(Path("localtime"), Path("timezone")), "Asia/Tokyo");
  fs::remove(Path("localtime"));
  EXPECT_EQ(SettingsZoneValue(Path("localtime"), Path("timezone")), ":Asia/Tokyo");
  fs::remove(Path("timezone"));
  EXPECT_EQ(SettingsZoneValue(Path("localtime"), Path("timezone")), std::nullopt);
  EXPECT_EQ(SystemZoneName(Path("localtime"), Path("timezone")), std::nullopt);
}

}  // namespace
