// The message queue: SendMessage runs the target at once, WM_QUIT ends the loop with its
// value, closing and the run limit (the order of the queue is in message_order_test.cpp).
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

// The first number of the range Windows leaves to programs for their own messages, so it does not
// collide with a system message.
constexpr UINT kUser = 0x0400;

class MessageTest : public PlatformTest {};

// The quit is requested between the two posts, yet the message posted after it is still handed out
// first. GetMessage returns zero only once the posted messages are gone.
TEST_F(MessageTest, QuitComesAfterPostedMessagesWithItsValue) {
  HWND hwnd = MakeWindow();
  // Creating the window has already logged messages, so only the growth from here on is compared.
  const size_t before = Log().size();
  ASSERT_TRUE(PostMessage(hwnd, kUser + 1, 0, 0));
  PostQuitMessage(42);
  ASSERT_TRUE(PostMessage(hwnd, kUser + 2, 0, 0));
  MSG msg;
  std::vector<UINT> got;
  while (GetMessage(&msg, 0, 0, 0)) {
    got.push_back(msg.message);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 42);
  EXPECT_EQ(got, (std::vector<UINT>{kUser + 1, kUser + 2}));
  // Grows by two, not three: WM_QUIT ends the loop and never reaches the window procedure.
  EXPECT_EQ(Log().size(), before + 2);
}

TEST_F(MessageTest, SendRunsTheTargetBeforeReturningPostWaitsForDispatch) {
  HWND hwnd = MakeWindow();
  SetHook([](HWND, UINT m, WPARAM w, LPARAM, LRESULT* r) {
    // Messages other than kUser go on to their normal handling. For kUser the hook supplies the
    // result itself, so sending 21 returns 42.
    if (m != kUser) return false;
    *r = w * 2;
    return true;
  });
  EXPECT_EQ(SendMessage(hwnd, kUser, 21, 0), 42);
  EXPECT_EQ(LogOf(kUser).size(), 1u);
  PostMessage(hwnd, kUser, 1, 0);
  // Still one: no loop runs here, so the posted message stays in the queue.
  EXPECT_EQ(LogOf(kUser).size(), 1u);
  EXPECT_FALSE(PostMessage(0x7777, kUser, 0, 0));  // no such window
}

TEST_F(MessageTest, CloseByDefaultDestroysAndDestroyFollows) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  driver.Pause(2s);
  driver.CloseActiveWindow();
  EXPECT_EQ(RunLoop(), 3);
  const auto closes = LogOf(WM_CLOSE);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].at, kStart + 2s);
  EXPECT_EQ(LogOf(WM_DESTROY).size(), 1u);
  EXPECT_FALSE(IsWindow(hwnd));
  // The driver keeps its record of a destroyed window and marks it, while IsWindow already denies
  // the handle.
  ASSERT_NE(driver.Window(hwnd), nullptr);
  EXPECT_TRUE(driver.Window(hwnd)->destroyed);
  EXPECT_TRUE(driver.ScriptErrors().empty());
}

// No close is scripted. Reaching the limit sends WM_CLOSE at that time, and the loop ends with the
// same value as after a close by the user.
TEST_F(MessageTest, RunLimitClosesTheMainWindow) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  driver.SetRunLimit(kStart + 10s);
  EXPECT_EQ(RunLoop(), 3);
  ASSERT_EQ(LogOf(WM_CLOSE).size(), 1u);
  EXPECT_EQ(LogOf(WM_CLOSE)[0].at, kStart + 10s);
}

TEST_F(MessageTest, ProcedureMayKeepTheWindowOnClose) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  // Counts WM_CLOSE only, since && skips the increment for other messages. The first close makes
  // the hook return true, which keeps the default handling from destroying the window; the second
  // returns false and lets it through.
  int closes = 0;
  SetHook([&closes](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
    // Refuses the first close only.
    return m == WM_CLOSE && ++closes == 1;
  });
  driver.CloseActiveWindow();
  driver.Pause(1s);
  driver.CloseActiveWindow();
  RunLoop();
  // The refused close is logged as well, so there are two closes but one destroy.
  EXPECT_EQ(LogOf(WM_CLOSE).size(), 2u);
  EXPECT_EQ(LogOf(WM_DESTROY).size(), 1u);
}

}  // namespace
}  // namespace platform_test
