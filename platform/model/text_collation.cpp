#include "platform/model/text_collation.h"

#include <memory>
#include <string_view>

#include "base/locale_name.h"
#include "base/utf8.h"
#include "icu/icu_library.h"

namespace platform::model {
namespace {

struct CollatorCloser {
  void operator()(UCollator* collator) const { Icu()->ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// Null when ICU cannot be loaded (Icu() has said why): the order is then the bytes'.
Collator Open(const std::string& locale, UCollationStrength strength) {
  const IcuFunctions* icu = Icu();
  if (icu == nullptr) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  Collator collator{icu->ucol_open(locale.c_str(), &status)};
  if (U_FAILURE(status)) return nullptr;
  icu->ucol_setStrength(collator.get(), strength);
  return collator;
}

}  // namespace

// The collators of the locale last asked for: with accents (the order), and base letters only
// (the prefix).
struct Collators {
  std::string name;    // the C library's
  std::string locale;  // ICU's
  bool made = false;
  Collator order;
  Collator base;
};

namespace {

const Collators& Current() {
  static Collators collators;
  const std::string name = base::TimeLocaleName();
  if (collators.made && name == collators.name) return collators;
  const std::string locale = base::IcuLocaleFor(name);
  if (!collators.made || locale != collators.locale) {
    collators.order = Open(locale, UCOL_SECONDARY);
    collators.base = Open(locale, UCOL_PRIMARY);
    collators.locale = locale;
    collators.made = true;
  }
  collators.name = name;
  return collators;
}

UCollationResult Compare(UCollator* collator, const std::string& a, const std::string& b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      Icu()->ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                              static_cast<int32_t>(b.size()), &status);
  return U_FAILURE(status) ? (a < b ? UCOL_LESS : a == b ? UCOL_EQUAL : UCOL_GREATER) : result;
}

// The bytes of the character at `at`.
std::size_t Step(std::string_view text, std::size_t at) {
  const std::size_t length = base::Utf8SequenceLength(text.substr(at));
  return length > 0 ? length : 1;
}

}  // namespace

TextCollation::TextCollation() : collators_(Current()) {}

bool TextCollation::Before(const std::string& a, const std::string& b) const {
  if (!collators_.order) return a < b;
  return Compare(collators_.order.get(), a, b) == UCOL_LESS;
}

bool TextCollation::BeginsWith(const std::string& text, const std::string& prefix) const {
  // The text's first characters, as many as the prefix has (a stray byte counts as one).
  std::size_t end = 0;
  for (std::size_t at = 0; at < prefix.size(); at += Step(prefix, at)) {
    if (end >= text.size()) return false;
    end += Step(text, end);
  }
  const std::string head = text.substr(0, end);
  if (!collators_.base) return head == prefix;
  return Compare(collators_.base.get(), head, prefix) == UCOL_EQUAL;
}

}  // namespace platform::model
