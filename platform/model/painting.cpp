// Painting: the invalid flag of a window, and the device context of a paint, which records
// drawing operations and hands them to the driver at EndPaint.
#include <cstring>
#include <utility>

#include "platform/model/internal.h"

namespace platform::model {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The window whose paint `hdc` draws, between its BeginPaint and EndPaint.
Window* WindowOfDc(HDC hdc) {
  if (hdc == 0) return nullptr;
  for (auto& [hwnd, w] : State().windows) {
    if (w->dc == hdc) return w->painting ? w.get() : nullptr;
  }
  return nullptr;
}

Rect ToRect(const RECT& r) {
  return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The colour of a brush: the white stock brush, or a system colour given as COLOR_* + 1.
bool BrushColor(HBRUSH brush, std::uint32_t* color) {
  if (brush == State().whiteBrush || brush == COLOR_WINDOW + 1) {
    *color = kWhite;
    return true;
  }
  return false;
}

}  // namespace

void Invalidate(Window& w) {
  w.invalid = true;
}

void ReleaseDc(Window& w) {
  if (w.dc == 0) return;
  w.painting = false;
  w.paintOps.clear();
  FreeHandle(w.dc);
  w.dc = 0;
}

}  // namespace platform::model

using namespace platform;
using namespace platform::model;

void InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  // Always the whole client area: the program repaints everything it shows in one go.
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w != nullptr) Invalidate(*w);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w == nullptr) return 0;
  if (w->dc == 0) w->dc = NewHandle();
  if (w->dc == 0) return 0;
  // Validated here, not at EndPaint: an invalidation made while painting (a resize, say)
  // must bring another paint.
  w->invalid = false;
  w->painting = true;
  w->paintOps.clear();
  if (ps != nullptr) {
    ps->hdc = w->dc;
    ps->fErase = FALSE;
    ps->rcPaint = RECT{0, 0, w->client.width, w->client.height};
  }
  return w->dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT*) {
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w == nullptr || w->dc == 0 || !w->painting) return;
  w->painting = false;
  State().driver->PresentClient(hwnd, w->paintOps);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  if (tm == nullptr || WindowOfDc(hdc) == nullptr) return FALSE;
  const Metrics& m = State().metrics;
  tm->tmHeight = m.fontHeight;
  tm->tmAscent = m.fontAscent;
  tm->tmDescent = m.fontDescent;
  tm->tmInternalLeading = 0;
  tm->tmExternalLeading = 0;
  tm->tmAveCharWidth = m.aveCharWidth;
  tm->tmMaxCharWidth = m.maxCharWidth;
  return TRUE;
}

HGDIOBJ GetStockObject(int object) {
  return object == WHITE_BRUSH ? State().whiteBrush : 0;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  std::uint32_t color = 0;
  Window* w = WindowOfDc(hdc);
  if (rect == nullptr || w == nullptr || !BrushColor(brush, &color)) return 0;
  DrawOp op;
  op.kind = DrawOp::Kind::kFillRect;
  op.rect = ToRect(*rect);
  op.color = color;
  op.background = color;
  w->paintOps.push_back(std::move(op));
  return 1;
}

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
  Window* w = WindowOfDc(hdc);
  if (text == nullptr || rect == nullptr || w == nullptr) return 0;
  // -1: up to the NUL; otherwise at most `count` bytes, never past a NUL.
  const size_t length =
      count == -1 ? std::strlen(text) : (count < 0 ? 0 : strnlen(text, static_cast<size_t>(count)));
  DrawOp op;
  op.kind = DrawOp::Kind::kText;
  op.rect = ToRect(*rect);
  op.color = kBlack;
  op.background = kWhite;
  op.opaque = true;
  op.text.assign(text, length);
  op.align = (format & DT_CENTER) != 0 ? TextAlign::kCenter : TextAlign::kLeft;
  op.clipToRect = (format & DT_NOCLIP) == 0;
  w->paintOps.push_back(std::move(op));
  return State().metrics.fontHeight;
}
