// The order in which the model sends messages, one table per rule: what CreateWindow,
// ShowWindow, UpdateWindow, a resize and closing a window send, what the queue hands out, and
// in which order. A row says Sent or Queued where the rule is how the message comes.
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

class MessageOrderTest : public PlatformTest {
 protected:
  // The messages the window procedure received since the last call, sent or queued.
  std::vector<Logged> Received() {
    const std::vector<Logged> received(Log().begin() + seen_, Log().end());
    seen_ = Log().size();
    return received;
  }

 private:
  std::size_t seen_ = 0;
};

TEST_F(MessageOrderTest, CreateShowUpdate) {
  const HWND hwnd = MakeWindow();
  // CreateWindow sends WM_CREATE before it returns; a window created hidden gets nothing else.
  EXPECT_TRUE(SameSequence(Received(), {Sent(WM_CREATE)}));
  // ShowWindow sends nothing: the first paint waits for UpdateWindow or the queue.
  ShowWindow(hwnd, SW_SHOWNORMAL);
  EXPECT_TRUE(SameSequence(Received(), {}));
  // UpdateWindow sends the first WM_PAINT at once, and no second one while the window is valid.
  UpdateWindow(hwnd);
  EXPECT_TRUE(SameSequence(Received(), {Sent(WM_PAINT)}));
  UpdateWindow(hwnd);
  EXPECT_TRUE(SameSequence(Received(), {}));
}

TEST_F(MessageOrderTest, ResizeSendsSizeThenPaintForARedrawClass) {
  const HWND hwnd = MakeWindow(CS_HREDRAW | CS_VREDRAW);
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  Received();
  // A size change sends WM_SIZE at once and, for a CS_HREDRAW / CS_VREDRAW class, leaves the
  // window invalid: the paint comes with the next UpdateWindow.
  SetWindowPos(hwnd, 0, 0, 0, 300, 80, SWP_NOMOVE);
  EXPECT_TRUE(SameSequence(Received(), {Sent(WM_SIZE)}));
  UpdateWindow(hwnd);
  EXPECT_TRUE(SameSequence(Received(), {Sent(WM_PAINT)}));
  // The same size again is no change: nothing is sent.
  SetWindowPos(hwnd, 0, 0, 0, 300, 80, SWP_NOMOVE);
  UpdateWindow(hwnd);
  EXPECT_TRUE(SameSequence(Received(), {}));
}

TEST_F(MessageOrderTest, QueueHandsOutPostedThenPaintThenTimer) {
  const HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  SetTimer(hwnd, 1, 1000, nullptr);
  SetHook([](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_TIMER) DestroyWindow(h);
    return false;
  });
  Received();
  constexpr UINT kUser = 0x0400;
  PostMessage(hwnd, kUser, 0, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  InvalidateRect(hwnd, nullptr, FALSE);
  RunLoop();
  // Posted messages come first, then one WM_PAINT however often the window was invalidated,
  // then the due timer; DestroyWindow sends WM_DESTROY before it returns.
  EXPECT_TRUE(SameSequence(Received(),
                           {Queued(kUser), Queued(WM_PAINT), Queued(WM_TIMER), Sent(WM_DESTROY)}));
}

TEST_F(MessageOrderTest, CloseByDefaultDestroys) {
  const HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  Received();
  driver.CloseActiveWindow();
  RunLoop();
  // The window's Close sends WM_CLOSE; DefWindowProc answers it with DestroyWindow, which
  // sends WM_DESTROY.
  EXPECT_TRUE(SameSequence(Received(), {Sent(WM_CLOSE), Sent(WM_DESTROY)}));
}

}  // namespace
}  // namespace platform_test
