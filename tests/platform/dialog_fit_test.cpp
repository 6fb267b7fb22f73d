// Dialog controls grown to fit their labels, and the dialog grown to hold them.
#include "platform/model/dialog_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::model {
namespace {

// Controls and clientWidth go in; fitted and fittedWidth are what must come out. The rectangles in
// fitted follow the order of controls, because the test compares them by index.
struct FitCase {
  const char* name;
  std::vector<FitControl> controls;
  int clientWidth;
  std::vector<Rect> fitted;
  int fittedWidth;
};

// A Location-like dialog of 316 pixels: OK at 30, Cancel at 228 (64 wide), a list box.
const Rect kOk{30, 164, 64, 25}, kCancel{228, 164, 64, 25}, kList{12, 12, 292, 138};

// Each control gives its rectangle, the width its label needs and whether it grows about its
// centre. A smaller need changes nothing: OK needs 40 and keeps 64. Cancel going from 64 to 84
// moves left by 10, to 218. In the last case OK would start at 30 - 28 = 2, which is 10 left of
// the list's 12, so everything moves right by 10 and 316 becomes 326.
const FitCase kCases[] = {
    {"EveryLabelFits",
     {{kOk, 40, true}, {kCancel, 64, true}, {kList, 0, true}},
     316,
     {kOk, kCancel, kList},
     316},
    {"ACentredButtonWidensAboutItsCentre",
     {{kOk, 40, true}, {kCancel, 84, true}, {kList, 0, true}},
     316,
     {kOk, {218, 164, 84, 25}, kList},
     316},
    {"PastTheRightEdgeTheDialogWidens",
     {{kOk, 40, true}, {kCancel, 104, true}, {kList, 0, true}},
     316,
     {kOk, {208, 164, 104, 25}, kList},
     316 + (312 - 304)},
    {"ALeftTextWidensToTheRight",
     {{{66, 82, 204, 25}, 260, false}, {{4, 2, 348, 25}, 0, true}},
     354,
     {{66, 82, 260, 25}, {4, 2, 348, 25}},
     354},
    {"PastTheLeftMarginAllMoveRightAndTheDialogWidens",
     {{kOk, 120, true}, {kCancel, 64, true}, {kList, 0, true}},
     316,
     {{12, 164, 120, 25}, {238, 164, 64, 25}, {22, 12, 292, 138}},
     326},
};

class FitControlsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitControlsTest, GrowsWhatItsLabelNeeds) {
  const FitCase& c = GetParam();
  // FitControls changes the rectangles in place, so it gets a copy of the const table row.
  std::vector<FitControl> controls = c.controls;
  EXPECT_EQ(FitControls(&controls, c.clientWidth), c.fittedWidth);
  ASSERT_EQ(controls.size(), c.fitted.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = controls[i].rect;
    const Rect& want = c.fitted[i];
    EXPECT_TRUE(r.x == want.x && r.y == want.y && r.width == want.width && r.height == want.height)
        << "control " << i << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitControlsTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace platform::model
