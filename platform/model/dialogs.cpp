// Modal dialogs built from compiled-in templates, and the dialog manager: focus and tab
// stops, the default button, Escape, and the notifications controls send to the procedure.
#include <algorithm>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "platform/drivers/window_metrics.h"
#include "platform/model/dialog_fit.h"
#include "platform/model/icon_image.h"
#include "platform/model/internal.h"

namespace platform::model {
namespace {

constexpr DWORD kControlStyleMask = 0x0F;

int DluX(int x) {
  return x * State().metrics.aveCharWidth / 4;
}
int DluY(int y) {
  return y * State().metrics.fontHeight / 8;
}

const DialogTemplate* FindTemplate(HINSTANCE instance, const char* name) {
  const ResourceTable* table = FindModule(instance);
  if (table == nullptr || name == nullptr) return nullptr;
  return FindNamed(table->dialogs, table->dialogCount, name);
}

bool KindOf(const DialogItemTemplate& item, ControlKind* kind) {
  if (item.className == nullptr) return false;
  const std::string cls = base::AsciiLowered(item.className);
  const DWORD low = item.style & kControlStyleMask;
  if (cls == "button") {
    *kind = low == BS_DEFPUSHBUTTON ? ControlKind::kDefaultPushButton : ControlKind::kPushButton;
  } else if (cls == "static") {
    *kind = low == SS_ICON     ? ControlKind::kIcon
            : low == SS_CENTER ? ControlKind::kStaticCenter
                               : ControlKind::kStaticLeft;
  } else if (cls == "listbox") {
    *kind = ControlKind::kListBox;
  } else {
    return false;
  }
  return true;
}

bool IsButton(const Window& c) {
  return c.controlKind == ControlKind::kPushButton ||
         c.controlKind == ControlKind::kDefaultPushButton;
}

bool IsTabStop(const Window& c) {
  return (c.style & WS_TABSTOP) != 0;
}

std::vector<HWND> TabStops(const Window& dialog) {
  std::vector<HWND> stops;
  for (HWND h : dialog.controls) {
    if (const Window* c = FindWindow(h); c != nullptr && IsTabStop(*c)) stops.push_back(h);
  }
  return stops;
}

Window* ControlById(const Window& dialog, int id) {
  for (HWND h : dialog.controls) {
    if (Window* c = FindWindow(h); c != nullptr && c->controlId == id) return c;
  }
  return nullptr;
}

void SendCommand(HWND dialog, int id, HWND control, WORD notification) {
  Deliver(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, notification));
}

// A list box row is one line of the system font.
int ListRowHeight() {
  return State().metrics.fontHeight;
}

// A list box with WS_BORDER has a frame of its own one pixel wide, whatever frame the window
// manager gives top-level windows.
int ListBorder(const Window& list) {
  return (list.style & WS_BORDER) != 0 ? 1 : 0;
}

// The rows a list box shows whole (at least one).
int ListRows(const Window& list) {
  return std::max(1, (list.frame.height - 2 * ListBorder(list)) / ListRowHeight());
}

// Controls the focus can go to: push buttons and list boxes.
bool TakesFocus(const Window& c) {
  return IsButton(c) || c.controlKind == ControlKind::kListBox;
}

// The next (or previous) control after the focused one that takes the focus, in template
// order and wrapping; 0 when there is no other. The templates mark no groups, so a dialog's
// controls are one group.
HWND NextInGroup(const Window& dialog, bool previous) {
  const std::vector<HWND>& all = dialog.controls;
  auto at = std::find(all.begin(), all.end(), dialog.focus);
  if (at == all.end()) return 0;
  const auto n = static_cast<std::ptrdiff_t>(all.size());
  const auto pos = at - all.begin();
  for (std::ptrdiff_t step = 1; step < n; ++step) {
    const auto i = previous ? (pos - step + n) % n : (pos + step) % n;
    const Window* c = FindWindow(all[static_cast<size_t>(i)]);
    if (c != nullptr && TakesFocus(*c)) return c->hwnd;
  }
  return 0;
}

// A change of selection by the user: shows it, scrolls it into view and tells a list with
// LBS_NOTIFY when the selection changed.
void UserSelectsListItem(Window& dialog, Window& list, int index) {
  const bool changed = list.list.Selected() != index;
  list.list.Select(index);
  PushListState(list);
  State().driver->ShowListItem(list.hwnd, index);
  if (changed && (list.style & LBS_NOTIFY) != 0) {
    SendCommand(dialog.hwnd, list.controlId, list.hwnd, LBN_SELCHANGE);
  }
}

// Keys that go to the focused list box: navigation and typed characters. False for others.
bool ListBoxKey(Window& dialog, Window& list, const InputEvent& e) {
  if (e.key == InputEvent::Key::kCharacter) {
    if (e.text.empty()) return true;
    ListBox copy = list.list;  // the search selects; the user's change goes the usual way
    const int index = copy.SelectPrefix(list.list.Selected(), e.text);
    if (index >= 0) UserSelectsListItem(dialog, list, index);
    return true;
  }
  const int index = list.list.KeyTarget(e.key, ListRows(list));
  if (index < 0) return false;
  UserSelectsListItem(dialog, list, index);
  return true;
}

// The dialog window of template `t`, placed in dialog units from the owner's client area
// (the template's size is the dialog's client area, `clientWidth` pixels wide once its
// controls fit their labels); not yet known to the model or driver.
std::unique_ptr<Window> NewDialog(HWND hdlg, const DialogTemplate& t, int clientWidth, HWND owner,
                                  DLGPROC proc) {
  auto d = std::make_unique<Window>();
  d->hwnd = hdlg;
  d->kind = WindowKind::kDialog;
  d->owner = owner;
  d->style = t.style;
  d->dlgProc = proc;
  d->text = t.caption != nullptr ? t.caption : "";
  int originX = 0, originY = 0;
  if (const Window* o = FindTopLevelOrDialog(owner)) {
    originX = o->frame.x + o->client.x;
    originY = o->frame.y + o->client.y;
  }
  const Metrics& m = State().metrics;
  const bool caption = HasCaption(*d);
  const Rect frame = FrameAround(Rect{0, 0, clientWidth, DluY(t.cy)}, m, caption, false);
  d->frame = Rect{originX + DluX(t.x), originY + DluY(t.y), frame.width, frame.height};
  d->client = ClientWithin(d->frame, m, caption, false);
  return d;
}

// The place and width of template item `item`, and the width its label needs (a push button's,
// a one-line static text's); list boxes, icons and static texts of more lines (which wrap) keep
// their width.
FitControl FitOf(const DialogItemTemplate& item, ControlKind kind) {
  const Metrics& m = State().metrics;
  FitControl fit;
  fit.rect = Rect{DluX(item.x), DluY(item.y), DluX(item.cx), DluY(item.cy)};
  fit.centred = kind != ControlKind::kStaticLeft;
  const std::string text = item.text != nullptr ? item.text : "";
  const bool button = kind == ControlKind::kPushButton || kind == ControlKind::kDefaultPushButton;
  const bool oneLine = (kind == ControlKind::kStaticCenter || kind == ControlKind::kStaticLeft) &&
                       fit.rect.height < 2 * m.fontHeight;
  if (button || oneLine) fit.needed = State().driver->LabelWidth(kind, text);
  return fit;
}

// Adds the control of template item `item` to dialog `hdlg` at the place and width `fit`
// gives, in the model and the driver. Returns false when no handle is left.
bool AddControl(HWND hdlg, const DialogItemTemplate& item, ControlKind kind, const Rect& fit,
                HINSTANCE instance) {
  Model& m = State();
  const HWND hc = NewHandle();
  if (hc == 0) return false;
  auto control = std::make_unique<Window>();
  Window& c = *control;
  c.hwnd = hc;
  c.kind = WindowKind::kControl;
  c.owner = hdlg;
  c.style = item.style;
  c.controlId = item.id;
  c.controlKind = kind;
  c.text = item.text != nullptr ? item.text : "";
  const bool icon = kind == ControlKind::kIcon;
  c.frame = Rect{fit.x, fit.y, icon ? kIconSize : fit.width, icon ? kIconSize : fit.height};
  if (kind == ControlKind::kListBox && (item.style & LBS_NOINTEGRALHEIGHT) == 0) {
    c.frame.height = ListRows(c) * ListRowHeight() + 2 * ListBorder(c);
  }
  c.visible = true;
  c.list.SetSorted(kind == ControlKind::kListBox && (item.style & LBS_SORT) != 0);

  ControlDesc desc;
  desc.id = hc;
  desc.controlId = item.id;
  desc.kind = kind;
  if (!icon && kind != ControlKind::kListBox) desc.text = c.text;
  desc.rect = c.frame;
  desc.border = (item.style & WS_BORDER) != 0;
  desc.verticalScroll = (item.style & WS_VSCROLL) != 0;
  if (kind == ControlKind::kListBox) desc.itemHeight = ListRowHeight();
  if (icon) desc.iconRgba = IconPixels(LoadModuleIcon(instance, c.text));
  m.windows[hc] = std::move(control);
  FindWindow(hdlg)->controls.push_back(hc);
  m.driver->CreateControl(hdlg, desc);
  return true;
}

// Makes the dialog window and its controls, in the model and in the driver, the controls
// grown to fit their labels and the dialog to hold them.
HWND BuildDialog(const DialogTemplate& t, HINSTANCE instance, HWND owner, DLGPROC proc) {
  Model& m = State();
  const HWND hdlg = NewHandle();
  if (hdlg == 0) return 0;
  std::vector<const DialogItemTemplate*> items;
  std::vector<ControlKind> kinds;
  std::vector<FitControl> fits;
  for (int i = 0; t.items != nullptr && i < t.count; ++i) {
    ControlKind kind;
    if (!KindOf(t.items[i], &kind)) continue;  // a class this platform has no control for
    items.push_back(&t.items[i]);
    kinds.push_back(kind);
    fits.push_back(FitOf(t.items[i], kind));
  }
  const int clientWidth = FitControls(&fits, DluX(t.cx));
  m.windows[hdlg] = NewDialog(hdlg, t, clientWidth, owner, proc);
  m.driver->CreateTopLevel(DescOf(*FindWindow(hdlg), TopLevelKind::kDialog));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!AddControl(hdlg, *items[i], kinds[i], fits[i].rect, instance)) break;
  }
  return hdlg;
}

}  // namespace

void DialogFocus(Window& dialog, HWND control) {
  dialog.focus = control;
  State().driver->SetFocus(dialog.hwnd, control);
}

void DialogKey(Window& dialog, const InputEvent& e) {
  using Key = InputEvent::Key;
  const HWND hdlg = dialog.hwnd;
  Window* focus = FindWindow(dialog.focus);
  if (focus != nullptr && focus->owner != hdlg) focus = nullptr;
  // A list box takes the arrow and page keys and typed characters itself.
  if (focus != nullptr && focus->controlKind == ControlKind::kListBox &&
      ListBoxKey(dialog, *focus, e)) {
    return;
  }
  const bool onButton = focus != nullptr && IsButton(*focus);
  switch (e.key) {
    case Key::kEnter: {
      // A focused push button takes the default role; otherwise the default push button;
      // with neither, IDOK.
      const Window* target = onButton ? focus : nullptr;
      for (HWND h : dialog.controls) {
        if (target != nullptr) break;
        if (const Window* c = FindWindow(h);
            c != nullptr && c->controlKind == ControlKind::kDefaultPushButton) {
          target = c;
        }
      }
      if (target != nullptr) {
        SendCommand(hdlg, target->controlId, target->hwnd, BN_CLICKED);
      } else {
        SendCommand(hdlg, IDOK, 0, BN_CLICKED);
      }
      break;
    }
    case Key::kSpace:
      // The space bar, on its release, clicks the focused push button.
      if (onButton) DialogButtonClicked(dialog, *focus);
      break;
    case Key::kEscape: {
      // Always the standard cancel id: the procedure decides what it means.
      const Window* cancel = ControlById(dialog, IDCANCEL);
      SendCommand(hdlg, IDCANCEL, cancel != nullptr ? cancel->hwnd : 0, BN_CLICKED);
      break;
    }
    case Key::kTab:
    case Key::kShiftTab: {
      const std::vector<HWND> stops = TabStops(dialog);
      if (stops.empty()) break;
      const int n = static_cast<int>(stops.size());
      auto it = std::find(stops.begin(), stops.end(), dialog.focus);
      int at = it == stops.end() ? -1 : static_cast<int>(it - stops.begin());
      if (e.key == Key::kTab) {
        at = (at + 1) % n;
      } else {
        at = at < 0 ? n - 1 : (at + n - 1) % n;
      }
      DialogFocus(dialog, stops[static_cast<size_t>(at)]);
      break;
    }
    case Key::kUp:
    case Key::kDown:
    case Key::kLeft:
    case Key::kRight:
      // On a push button the arrows move the focus within its group.
      if (onButton) {
        const bool previous = e.key == Key::kUp || e.key == Key::kLeft;
        if (const HWND next = NextInGroup(dialog, previous); next != 0) DialogFocus(dialog, next);
      }
      break;
    default:
      break;
  }
}

void DialogButtonClicked(Window& dialog, Window& control) {
  if (!IsButton(control)) return;
  const HWND hdlg = dialog.hwnd;
  const HWND hc = control.hwnd;
  const int id = control.controlId;
  DialogFocus(dialog, hc);
  SendCommand(hdlg, id, hc, BN_CLICKED);
}

void DialogListClick(Window& dialog, Window& control, int index, bool doubleClick) {
  if (control.controlKind != ControlKind::kListBox || !control.list.Valid(index)) return;
  const HWND hdlg = dialog.hwnd;
  const HWND hc = control.hwnd;
  const int id = control.controlId;
  const bool notify = (control.style & LBS_NOTIFY) != 0;
  const bool changed = control.list.Selected() != index;
  control.list.Select(index);
  PushListState(control);
  DialogFocus(dialog, hc);
  if (!notify) return;
  if (changed) SendCommand(hdlg, id, hc, LBN_SELCHANGE);
  if (doubleClick && FindWindow(hc) != nullptr) SendCommand(hdlg, id, hc, LBN_DBLCLK);
}

void PushListState(const Window& control) {
  State().driver->SetListItems(control.hwnd, control.list.Items(), control.list.Selected());
}

LRESULT ControlMessage(Window& control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (control.controlKind != ControlKind::kListBox) return 0;
  ListBox& list = control.list;
  const char* text = reinterpret_cast<const char*>(lParam);
  switch (message) {
    case LB_ADDSTRING: {
      if (text == nullptr) return LB_ERR;
      const int index = list.Add(text);
      PushListState(control);
      return index;
    }
    case LB_SELECTSTRING: {
      if (text == nullptr) return LB_ERR;
      // WPARAM is 16 bits wide, so the program's -1 arrives as 0xFFFF.
      const int start = wParam == 0xFFFF ? -1 : static_cast<int>(wParam);
      const int index = list.SelectPrefix(start, text);
      if (index >= 0) {
        PushListState(control);
        State().driver->ShowListItem(control.hwnd, index);
      }
      return index >= 0 ? index : LB_ERR;
    }
    case LB_GETCURSEL:
      return list.Selected() >= 0 ? list.Selected() : LB_ERR;
    case LB_GETCOUNT:
      return list.Count();
    case LB_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      const int index = static_cast<int>(wParam);
      // An invalid index (LB_ERR as a 16-bit 0xFFFF included) leaves the buffer alone.
      if (buffer == nullptr || !list.Valid(index)) return LB_ERR;
      const std::string& item = list.Item(index);
      std::copy(item.begin(), item.end(), buffer);
      buffer[item.size()] = '\0';
      return static_cast<LRESULT>(item.size());
    }
    default:
      return 0;
  }
}

}  // namespace platform::model

using namespace platform;
using namespace platform::model;

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) {
  return proc;
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  Model& m = State();
  if (m.driver == nullptr || proc == nullptr) return -1;
  const DialogTemplate* t = FindTemplate(instance, templateName);
  if (t == nullptr) return -1;
  const HWND hdlg = BuildDialog(*t, instance, owner, proc);
  if (hdlg == 0) return -1;

  // The procedure's nonzero answer asks for the focus on the first tab stop.
  HWND first = 0;
  if (const std::vector<HWND> stops = TabStops(*FindWindow(hdlg)); !stops.empty()) {
    first = stops.front();
  }
  if (Deliver(hdlg, WM_INITDIALOG, static_cast<WPARAM>(first), 0) != 0 && first != 0) {
    if (Window* d = FindWindow(hdlg)) DialogFocus(*d, first);
  }

  const bool ownerDisabled = DisableOwner(owner);
  if (Window* d = FindWindow(hdlg); d != nullptr && !d->ended) {
    d->visible = true;
    m.driver->ShowTopLevel(hdlg, true);
    RunModalLoop([hdlg] {
      const Window* w = FindWindow(hdlg);
      return w == nullptr || w->ended;
    });
  }
  if (ownerDisabled) EnableOwner(owner);
  const Window* d = FindWindow(hdlg);
  if (d == nullptr) return -1;
  // A quit that arrived while the dialog was open ends it without a result.
  const int result = d->ended ? d->result : -1;
  DestroyWindowTree(hdlg);
  return result;
}

void EndDialog(HWND hdlg, int result) {
  Window* d = FindWindow(hdlg);
  if (d == nullptr || d->kind != WindowKind::kDialog) return;
  d->ended = true;
  d->result = result;
}

LRESULT SendDlgItemMessage(HWND hdlg, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const Window* d = FindWindow(hdlg);
  if (d == nullptr || d->kind != WindowKind::kDialog) return 0;
  const Window* c = ControlById(*d, id);
  return c != nullptr ? SendMessage(c->hwnd, message, wParam, lParam) : 0;
}
