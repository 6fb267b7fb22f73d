// The layout of the worst help pages the viewer takes: pages of at most 4 MiB (the largest it
// reads) made of what costs the toolkit's help view the most, each prepared by the page reader
// and laid out by the view (Fl_Help_View::value), on the X display. Nested tables cost the view
// time that grows with the square of their depth; the reader keeps them to 2 deep, rows to 64
// cells, lists to 16 deep and font sizes to 1-7. The clock shares its thread with the viewer,
// so a layout delays a tick by as long as it takes. Usage: help_layout (Google Benchmark
// flags); bench/run.sh runs it on a private Xvfb.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "help_viewer/page.h"
#include "help_viewer/page_bounds.h"

namespace {

using platform::fltk::kMaxPageBytes;

// `unit` repeated to fill a page of at most 4 MiB.
std::string Filled(const std::string& head, const std::string& unit) {
  std::string page = "<title>Worst</title>" + head;
  while (page.size() + unit.size() <= static_cast<std::size_t>(kMaxPageBytes)) page += unit;
  return page;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string NestedTables(int depth) {
  return Repeated("<table border=1><tr><td>", depth) + "cell text" +
         Repeated("</td></tr></table>", depth);
}

const std::string& Page(int kind) {
  using platform::fltk::kMaxListDepth;
  using platform::fltk::kMaxTableColumns;
  using platform::fltk::kMaxTableDepth;
  static const std::string pages[] = {
      // Tables as deep as kept, one after another.
      Filled("", NestedTables(kMaxTableDepth)),
      // One table nested as deep as the page holds: all but the first levels are left out.
      Filled("", "<table><tr><td>"),
      // The widest rows kept, in one table.
      Filled("<table border=1>", "<tr>" + Repeated("<td>c</td>", kMaxTableColumns) + "</tr>"),
      // Lists as deep as kept.
      Filled("", Repeated("<ul><li>item", kMaxListDepth) + Repeated("</ul>", kMaxListDepth)),
      // The largest font, word after word.
      Filled("<font size=7>", "word "),
      // Plain text, for comparison.
      Filled("<p>", "word "),
  };
  return pages[kind];
}

const char* const kNames[] = {"nested tables, 2 deep", "one table nested 280000 deep",
                              "rows of 64 cells",      "lists, 16 deep",
                              "largest font",          "plain text"};

Fl_Help_View* View() {
  static Fl_Help_View* view = [] {
    auto* window = new Fl_Double_Window(560, 460, "help_layout");
    auto* v = new Fl_Help_View(0, 0, 560, 460);
    v->textsize(14);
    window->end();
    window->show();
    Fl::check();
    return v;
  }();
  return view;
}

void BM_PrepareAndLayOut(benchmark::State& state) {
  const std::string& html = Page(static_cast<int>(state.range(0)));
  Fl_Help_View* view = View();
  const auto noImages = [](const std::string&) {
    return std::optional<platform::fltk::ImageSize>();
  };
  for (auto _ : state) {
    const std::string page = platform::fltk::PrepareHelpPage(html, "/nonexistent", noImages);
    view->value(page.c_str());
    benchmark::DoNotOptimize(view->size());
  }
  state.SetLabel(kNames[state.range(0)]);
  state.counters["page_bytes"] = static_cast<double>(html.size());
}
BENCHMARK(BM_PrepareAndLayOut)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
