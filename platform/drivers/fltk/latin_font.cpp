/*
 * Compares the character set of the face fontconfig picks with the 62 ASCII letters and digits.
 * KeepLatinPrimaryFont reads the sans family from FLTK's font table, has LatinReplacementFamily
 * look for a better one, and writes any result back into the four sans slots. An empty string
 * means "leave the fonts alone", and is also the answer when fontconfig cannot start or parse the
 * name.
 */
#include "platform/drivers/fltk/latin_font.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform::fltk {
namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetFree {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

std::unique_ptr<FcCharSet, CharSetFree> LatinLettersAndDigits() {
  std::unique_ptr<FcCharSet, CharSetFree> set{FcCharSetCreate()};
  for (FcChar32 c = '0'; c <= '9'; ++c) FcCharSetAddChar(set.get(), c);
  for (FcChar32 c = 'A'; c <= 'Z'; ++c) {
    FcCharSetAddChar(set.get(), c);
    FcCharSetAddChar(set.get(), c - 'A' + 'a');
  }
  return set;
}

// `has` still belongs to the pattern, so it is not destroyed here. A font that states no character
// set counts as not covering.
bool Covers(FcPattern* font, const FcCharSet* needed) {
  FcCharSet* has = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
         FcCharSetIsSubset(needed, has);
}

std::string FamilyOf(FcPattern* font) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  // Copied into a string because the family text belongs to the pattern, which goes when the
  // caller's font set is freed.
  return reinterpret_cast<const char*>(family);
}

// The family of the face the toolkit's sans faces are named by (" sans": a style letter, then
// the family).
std::string ToolkitSansFamily() {
  const char* name = Fl::get_font(FL_HELVETICA);
  return name != nullptr && name[0] != '\0' ? std::string(name + 1) : std::string("sans");
}

}  // namespace

std::string LatinReplacementFamily(const std::string& pattern) {
  if (FcInit() == FcFalse) return {};
  std::unique_ptr<FcPattern, PatternFree> wanted{
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))};
  if (wanted == nullptr) return {};
  // Both substitutions must come before matching and sorting, which expect a pattern with the
  // configured rules and defaults filled in.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  const auto needed = LatinLettersAndDigits();
  FcResult result = FcResultNoMatch;
  // The best match first (what the toolkit opens); the whole sorted list only when it fails.
  std::unique_ptr<FcPattern, PatternFree> best{FcFontMatch(nullptr, wanted.get(), &result)};
  if (best != nullptr && Covers(best.get(), needed.get())) return {};
  // FcFalse asks for the untrimmed list. Trimming drops a font that adds no character to those
  // before it, which could lose a face with all 62 when earlier faces cover them only jointly.
  std::unique_ptr<FcFontSet, FontSetFree> sorted{
      FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result)};
  if (sorted == nullptr) return {};
  for (int i = 0; i < sorted->nfont; ++i) {
    if (Covers(sorted->fonts[i], needed.get())) return FamilyOf(sorted->fonts[i]);
  }
  return {};
}

void KeepLatinPrimaryFont() {
  const std::string family = LatinReplacementFamily(ToolkitSansFamily());
  if (family.empty()) return;
  // Named once for the life of the program: the toolkit keeps the pointers.
  static const std::string names[] = {" " + family, "B" + family, "I" + family, "P" + family};
  Fl::set_font(FL_HELVETICA, names[0].c_str());
  Fl::set_font(FL_HELVETICA_BOLD, names[1].c_str());
  Fl::set_font(FL_HELVETICA_ITALIC, names[2].c_str());
  Fl::set_font(FL_HELVETICA_BOLD_ITALIC, names[3].c_str());
}

}  // namespace platform::fltk
