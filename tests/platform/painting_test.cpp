// Painting: what a paint records (white fill, centred text, black on opaque white), the
// system font's metrics and the system metrics, and drawing outside a paint.
#include "platform/model/system_metrics.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

namespace m = platform::metrics;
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
  EXPECT_EQ(ops[1].format, DT_CENTER | DT_NOCLIP);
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
            m::kFontHeight);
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

TEST_F(PaintingTest, MetricsAreTheSystemFontAndFrameSizes) {
  HWND hwnd = MakeWindow();
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(hdc, &tm));
  EXPECT_EQ(tm.tmHeight, m::kFontHeight);
  EXPECT_EQ(tm.tmAveCharWidth, m::kFontAveCharWidth);
  EndPaint(hwnd, &ps);
  const std::pair<int, int> table[] = {{SM_CXBORDER, m::kBorderWidth},
                                       {SM_CYBORDER, m::kBorderHeight},
                                       {SM_CXSIZE, m::kCaptionButtonWidth},
                                       {SM_CYCAPTION, m::kCaptionHeight},
                                       {SM_CYMENU, m::kMenuHeight}};
  for (auto [index, value] : table) EXPECT_EQ(GetSystemMetrics(index), value) << index;
}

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
