// Under FLTK 1.4 the toolkit draws every script through Pango itself and the program's own
// text layer for FLTK 1.3 is not built: its tests say so instead of passing.
#include <gtest/gtest.h>

namespace {

TEST(ScriptTextTest, NotBuiltWithFltk14) {
  GTEST_SKIP() << "FLTK 1.4 draws every script through Pango; the FLTK 1.3 text layer is not built";
}

TEST(LatinPrimaryFontTest, SansHasLatinLettersAndDigits) {
  GTEST_SKIP() << "FLTK 1.4 chooses each character's font through Pango; the FLTK 1.3 primary "
                  "font choice is not built";
}

}  // namespace
