// The program's dialog templates run by the platform model on the X display and driven by
// real X input: a double-click chooses the row under the pointer however the list was
// scrolled, the list keys move the selection, and the keyboard presses push buttons.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <X11/keysym.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "platform/drivers/fltk/controls.h"
#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/startup.h"
#include "resources/resources.h"

namespace platform::fltk::testing {
namespace {

constexpr int kList = 200;  // the Location dialog's list, OK and Cancel
constexpr int kLocationOk = 201;
constexpr int kLocationCancel = 202;
constexpr int kAboutOk = 304;
constexpr UINT kTimerId = 7;

// What a dialog procedure got: a command, and the list's selection and scroll position (in
// pixels) at that moment.
struct Note {
  int id;
  int notification;
  int selection;
  int scrolled;
};

// A dialog run: the list's items, steps that send input or look at the dialog (one a timer
// tick, a second, from the second tick on, when the dialog is shown) and the commands the
// procedure got. The dialog ends on `endId` (with `endNotification`, or any) or a tick after
// the last step.
struct DialogRun {
  std::vector<std::string> items;
  std::vector<std::function<void(HWND)>> steps;
  int endId = -1;
  int endNotification = -1;  // -1: any
  std::vector<Note> notes;
  int ticks = 0;
  size_t stepsDone = 0;
};
DialogRun* gRun = nullptr;

Fl_Window* DialogWindow(HWND hdlg) {
  return DisplayTest::WindowFor(static_cast<WindowHandle>(hdlg));
}

ListBox* ListOf(HWND hdlg) {
  Fl_Window* window = DialogWindow(hdlg);
  for (int i = 0; window != nullptr && i < window->children(); ++i) {
    if (auto* list = dynamic_cast<ListBox*>(window->child(i))) return list;
  }
  return nullptr;
}

int Selection(HWND hdlg) {
  return static_cast<int>(SendDlgItemMessage(hdlg, kList, LB_GETCURSEL, 0, 0));
}

BOOL TestDlgProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      for (const std::string& item : gRun->items) {
        SendDlgItemMessage(hdlg, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      }
      SetTimer(hdlg, kTimerId, 1000, nullptr);
      return 1;
    case WM_TIMER: {
      const size_t step = static_cast<size_t>(gRun->ticks++) - 1;  // the first tick waits
      if (gRun->ticks > 1 && step < gRun->steps.size()) {
        gRun->steps[step](hdlg);
        gRun->stepsDone = step + 1;
      } else if (gRun->ticks > 1) {
        EndDialog(hdlg, 0);  // the last step's input has had a second to arrive
      }
      return 1;
    }
    case WM_COMMAND: {
      const int id = static_cast<int>(wParam);
      const int notification = HIWORD(lParam);
      const ListBox* list = ListOf(hdlg);
      gRun->notes.push_back(Note{id, notification, Selection(hdlg),
                                 list != nullptr ? platform::fltk::ListScrollTop(*list) : -1});
      if (id == gRun->endId &&
          (gRun->endNotification < 0 || notification == gRun->endNotification)) {
        EndDialog(hdlg, 0);
      }
      return 1;
    }
    default:
      return 0;
  }
}

Fl_Button* ButtonOf(HWND hdlg, const char* label) {
  Fl_Window* window = DialogWindow(hdlg);
  for (int i = 0; window != nullptr && i < window->children(); ++i) {
    auto* button = dynamic_cast<Fl_Button*>(window->child(i));
    if (button != nullptr && std::string(button->label()) == label) return button;
  }
  return nullptr;
}

// The window y of the middle of the list's visible row `row` (0: the top row shown).
int RowY(const ListBox& list, int row) {
  return list.y() + 1 + row * list.RowHeight() + list.RowHeight() / 2;
}

// The item under window y, from where the list is scrolled to.
int ItemAt(const ListBox& list, int y) {
  return (platform::fltk::ListScrollTop(list) + y - (list.y() + 1)) / list.RowHeight();
}

std::vector<std::string> Places(int count) {
  static const char* const kInitials[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
  std::vector<std::string> places;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s %02d", kInitials[i % 5], i);
    places.emplace_back(name);
  }
  return places;
}

class DialogInputTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    platform::UseDriver(driver_.get());
    instance_ = RegisterModule(ZonalumeResources());
  }
  void TearDown() override {
    gRun = nullptr;
    platform::UseDriver(nullptr);
    DisplayTest::TearDown();
  }
  // Runs the dialog `name` with `run`; the first step gives the dialog the input focus.
  void RunDialog(const char* name, DialogRun& run) {
    run.steps.insert(run.steps.begin(), [](HWND hdlg) {
      EXPECT_TRUE(FocusWindow(DialogWindow(hdlg))) << "the dialog was not viewable and focused";
    });
    gRun = &run;
    DialogBox(instance_, name, 0, TestDlgProc);
    gRun = nullptr;
    EXPECT_EQ(run.stepsDone, run.steps.size()) << "the dialog ended before its last step";
  }
  static std::vector<Note> Notes(const DialogRun& run, int id, int notification) {
    std::vector<Note> found;
    for (const Note& n : run.notes) {
      if (n.id == id && n.notification == notification) found.push_back(n);
    }
    return found;
  }

  HINSTANCE instance_ = 0;
};

TEST_F(DialogInputTest, TheListShowsWholeRows) {
  DialogRun run;
  run.items = Places(30);
  int height = 0, rowHeight = 0;
  // The template's 72 dialog units, at the system font's height.
  const int templateHeight = 72 * driver_->SystemMetrics().fontHeight / 8;
  run.steps.push_back([&](HWND hdlg) {
    const ListBox* list = ListOf(hdlg);
    if (list == nullptr) return;
    height = list->h();
    rowHeight = list->RowHeight();
  });
  RunDialog("LOCATION", run);
  ASSERT_GT(rowHeight, 0);
  EXPECT_EQ((height - 2) % rowHeight, 0) << "height " << height << ", rows of " << rowHeight;
  EXPECT_LE(height, templateHeight);
  EXPECT_GT(height + rowHeight, templateHeight) << "rounded down by less than a row";
}

// A data line of colons only gives an empty name: an empty row, drawn without reading past the
// name (the sanitizers see that read when this runs under them).
TEST_F(DialogInputTest, AnEmptyNameIsAnEmptyRow) {
  DialogRun run;
  run.items = {"Oslo", "", "Berlin"};  // sorted: "", Berlin, Oslo
  std::vector<std::uint32_t> row;
  int rows = 0;
  run.steps.push_back([&](HWND hdlg) {
    const ListBox* list = ListOf(hdlg);
    rows = list->size();
    int w = 0, h = 0;
    const std::vector<std::uint32_t> pixels = ReadPixels(DialogWindow(hdlg), &w, &h);
    const int top = list->y() + 1;
    for (int y = top; y < top + list->RowHeight() && y < h; ++y) {
      for (int x = list->x() + 1; x < list->x() + list->w() - 20 && x < w; ++x) {
        row.push_back(pixels[static_cast<size_t>(y * w + x)]);
      }
    }
  });
  RunDialog("LOCATION", run);
  EXPECT_EQ(rows, 3);
  ASSERT_FALSE(row.empty());
  for (std::uint32_t pixel : row) {
    ASSERT_EQ(pixel, 0xFFFFFFu) << "the empty name's row shows something";
  }
}

// A double-click chooses the row under the pointer, wherever the list was scrolled to: the
// list as it opens, after the wheel, after a click on the scroll bar and after End.
TEST_F(DialogInputTest, DoubleClickChoosesTheRowUnderThePointer) {
  DialogRun run;
  run.items = Places(40);
  struct Click {
    int expected;
    int scrolled;
  };
  std::vector<Click> clicks;
  auto doubleClick = [&](int row) {
    return [&, row](HWND hdlg) {
      const ListBox* list = ListOf(hdlg);
      const int y = RowY(*list, row);
      clicks.push_back(Click{ItemAt(*list, y), platform::fltk::ListScrollTop(*list)});
      FakeClick(DialogWindow(hdlg), list->x() + 40, y, 2);
    };
  };
  run.steps = {
      doubleClick(6),
      doubleClick(7),
      doubleClick(1),
      [](HWND h) {
        const ListBox* l = ListOf(h);
        FakeWheel(DialogWindow(h), l->x() + 30, RowY(*l, 2), 3);
      },
      doubleClick(5),
      [](HWND h) {
        const ListBox* l = ListOf(h);
        FakeClick(DialogWindow(h), l->x() + l->w() - 8, l->y() + l->h() - 30);
      },
      doubleClick(6),
      [](HWND) { FakeKey(XK_End); },  // the list has the focus since the clicks
      doubleClick(3),
  };
  RunDialog("LOCATION", run);
  const std::vector<Note> chosen = Notes(run, kList, LBN_DBLCLK);
  ASSERT_EQ(chosen.size(), clicks.size());
  for (size_t i = 0; i < clicks.size(); ++i) {
    SCOPED_TRACE("double-click " + std::to_string(i + 1));
    EXPECT_EQ(chosen[i].selection, clicks[i].expected);
    EXPECT_EQ(chosen[i].scrolled, clicks[i].scrolled) << "the clicks scrolled the list";
  }
  EXPECT_GT(clicks.back().scrolled, 0) << "End scrolled to the end";
}

TEST_F(DialogInputTest, ListKeysMoveTheSelectionIntoView) {
  DialogRun run;
  run.items = Places(40);  // Alpha 00, Alpha 05, ..., Bravo 01, ... sorted
  struct Seen {
    int selection;
    int firstRow;
    int rows;
  };
  std::vector<Seen> seen;
  auto look = [&](HWND hdlg) {
    const ListBox* list = ListOf(hdlg);
    seen.push_back(Seen{Selection(hdlg), platform::fltk::ListScrollTop(*list) / list->RowHeight(),
                        (list->h() - 2) / list->RowHeight()});
  };
  run.steps.push_back([](HWND hdlg) {
    const ListBox* l = ListOf(hdlg);
    FakeClick(DialogWindow(hdlg), l->x() + 30, RowY(*l, 0));
  });
  for (unsigned long key : {XK_Down, XK_Next, XK_End, XK_Home, XK_Next, XK_Up, XK_c, XK_c, XK_a}) {
    run.steps.push_back([look, key](HWND hdlg) {
      look(hdlg);
      FakeKey(key);
    });
  }
  run.steps.push_back(look);
  RunDialog("LOCATION", run);
  ASSERT_EQ(seen.size(), 10u);
  const int rows = seen[0].rows;
  ASSERT_GT(rows, 2);
  // Sorted: Alpha 00..35 (8 items), Bravo 01..36 (8), Charlie 02..37 (8), ...
  const std::vector<int> expected = {0, 1, 1 + rows - 1, 39, 0, rows - 1, rows - 2, 16, 17, 0};
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i));
    EXPECT_EQ(seen[i].selection, expected[i]);
    EXPECT_GE(seen[i].selection, seen[i].firstRow) << "the selection is above the view";
    EXPECT_LT(seen[i].selection, seen[i].firstRow + rows) << "the selection is below the view";
  }
  // Each change of selection told the procedure once.
  EXPECT_EQ(Notes(run, kList, LBN_SELCHANGE).size(), 10u);
}

TEST_F(DialogInputTest, KeysPressPushButtons) {
  struct Case {
    const char* name;
    const char* dialog;
    std::vector<unsigned long> keys;
    std::vector<unsigned> modifiers;
    int pressed;
    const char* focusBefore;  // the button with the focus before the last key
  };
  const std::vector<Case> cases = {
      {"Space on About's OK", "ABOUT", {XK_space}, {0}, kAboutOk, "OK"},
      {"Tab, then Space on Cancel",
       "LOCATION",
       {XK_Tab, XK_space},
       {0, 0},
       kLocationCancel,
       "Cancel"},
      {"Shift+Tab, then Enter on Cancel",
       "LOCATION",
       {XK_Tab, XK_Return},
       {kShift, 0},
       kLocationCancel,
       "Cancel"},
      {"Right to Cancel, Left back to OK, Space",
       "LOCATION",
       {XK_Right, XK_Left, XK_space},
       {0, 0, 0},
       kLocationOk,
       "OK"},
      {"Down to Cancel, Enter",
       "LOCATION",
       {XK_Down, XK_Return},
       {0, 0},
       kLocationCancel,
       "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogRun run;
    run.items = Places(5);
    run.endId = c.pressed;
    bool focusRight = false;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      const bool last = i + 1 == c.keys.size();
      run.steps.push_back([&c, &focusRight, i, last](HWND hdlg) {
        if (last) focusRight = Fl::focus() == ButtonOf(hdlg, c.focusBefore);
        FakeKey(c.keys[i], c.modifiers[i]);
      });
    }
    RunDialog(c.dialog, run);
    const std::vector<Note> pressed = Notes(run, c.pressed, BN_CLICKED);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(focusRight) << c.focusBefore << " did not have the focus";
  }
}

}  // namespace
}  // namespace platform::fltk::testing
