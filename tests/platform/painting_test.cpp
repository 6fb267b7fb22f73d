// Painting: what a paint records (white fill, centred text, black on opaque white), the
// system font's metrics and the system metrics, and drawing outside a paint.
#include "platform/drivers/window_metrics.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using Op = platform::DrawOp;

class PaintingTest : public PlatformTest {};

TEST_F(PaintingTest, PaintRecordsWhiteFillAndCentredTopText) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  ASSERT_EQ(driver.Paints().size(), 1u);
  const auto& ops = driver.Paints()[0].ops;
  ASSERT_EQ(ops.size(), 2u);
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(ops[0].kind, Op::Kind::kFillRect);
  EXPECT_EQ(ops[0].color, 0xFFFFFFu);
  EXPECT_EQ(ops[0].rect.width, client.right);
  EXPECT_EQ(ops[0].rect.height, client.bottom);
  EXPECT_EQ(ops[1].kind, Op::Kind::kText);
  EXPECT_EQ(ops[1].text, "00");
  EXPECT_EQ(ops[1].align, platform::TextAlign::kCenter);  // DT_CENTER
  EXPECT_FALSE(ops[1].clipToRect);                        // DT_NOCLIP
  EXPECT_EQ(ops[1].color, 0x000000u);
  EXPECT_EQ(ops[1].background, 0xFFFFFFu);
  EXPECT_TRUE(ops[1].opaque);
  EXPECT_EQ(ops[1].rect.x, 0);
  EXPECT_EQ(ops[1].rect.y, 0);
}

struct TextCase {
  const char* text;
  int count;
  std::string recorded;
};

class DrawTextTest : public PlatformTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(DrawTextTest, LengthMinusOneIsUpToTheNulBytesAreKept) {
  HWND hwnd = MakeWindow();
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  ASSERT_NE(hdc, 0);
  RECT r{0, 0, 100, 20};
  EXPECT_EQ(DrawText(hdc, GetParam().text, GetParam().count, &r, DT_CENTER | DT_NOCLIP),
            17);  // the 96-dpi system font's height
  EndPaint(hwnd, &ps);
  ASSERT_EQ(driver.Paints().size(), 1u);
  EXPECT_EQ(driver.Paints()[0].ops.at(0).text, GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextTest,
                         ::testing::Values(TextCase{"12:34:56", -1, "12:34:56"},
                                           TextCase{"12:34:56", 5, "12:34"},
                                           TextCase{"ab\0cd", 5, "ab"},
                                           // An 8-bit name from an old data file stays as is.
                                           TextCase{"Z\xfcrich", -1, "Z\xfcrich"},
                                           TextCase{"", -1, ""}));

// The system font's and the frame's sizes at a display resolution, as a person works them out
// from the 96-dpi values (height 17 = ascent 13 + descent 4, average width 8, border 1,
// caption button 34, caption 19, menu 25), each scaled by dpi / 96 and rounded to a pixel.
struct MetricsCase {
  int dpi;
  int fontHeight, aveCharWidth, border, captionButton, caption, menu;
};

class MetricsTest : public PlatformTest, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(MetricsTest, SystemFontAndFrameSizesFollowTheDisplay) {
  const MetricsCase& c = GetParam();
  UseMetrics(platform::ScaledMetrics(c.dpi));
  HWND hwnd = MakeWindow();
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(hdc, &tm));
  EXPECT_EQ(tm.tmHeight, c.fontHeight);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, c.fontHeight);
  EXPECT_EQ(tm.tmAveCharWidth, c.aveCharWidth);
  EndPaint(hwnd, &ps);
  const std::pair<int, int> table[] = {{SM_CXBORDER, c.border},
                                       {SM_CYBORDER, c.border},
                                       {SM_CXSIZE, c.captionButton},
                                       {SM_CYCAPTION, c.caption},
                                       {SM_CYMENU, c.menu}};
  for (auto [index, value] : table) EXPECT_EQ(GetSystemMetrics(index), value) << index;
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, MetricsTest,
    ::testing::Values(MetricsCase{96, 17, 8, 1, 34, 19, 25},
                      // 13 * 1.5 = 19.5 -> 20, 4 * 1.5 = 6; 1.5 -> 2; 28.5 -> 29; 37.5 -> 38
                      MetricsCase{144, 26, 12, 2, 51, 29, 38},
                      MetricsCase{192, 34, 16, 2, 68, 38, 50}));

TEST_F(PaintingTest, DrawingOutsideAPaintDoesNothing) {
  HWND hwnd = MakeWindow();
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  RECT r{0, 0, 10, 10};
  TEXTMETRIC tm{};
  EXPECT_EQ(FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(DrawText(hdc, "x", -1, &r, 0), 0);
  EXPECT_FALSE(GetTextMetrics(hdc, &tm));
  EXPECT_EQ(DrawText(0, "x", -1, &r, 0), 0);
  ASSERT_EQ(driver.Paints().size(), 1u);
  EXPECT_TRUE(driver.Paints()[0].ops.empty());
}

}  // namespace
}  // namespace platform_test
