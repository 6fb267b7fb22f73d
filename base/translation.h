// The program's texts in the user's language, from the gettext catalogues of one domain,
// "zonalume". Under the C and POSIX locales (C.UTF-8 too) nothing is looked up and every text is
// the English one it is asked with, as it is for a language without a catalogue; a catalogue is
// read only for a language that has one.
#pragma once

// Marks a text for the catalogue template where it is written; it is translated where it is
// shown (Translate).
#define N_(text) text

namespace base {

// Binds the domain to the catalogues under `localeDir` (relative to the program's own
// directory, or absolute) and takes the messages' language from the environment (LC_ALL,
// LC_MESSAGES, LANG, then LANGUAGE). Before it, every text is English.
void StartTranslation(const char* localeDir);

// `text` in the user's language, or `text` itself.
const char* Translate(const char* text);

// The form of `one` / `many` that number `n` takes in the user's language.
const char* TranslatePlural(const char* one, const char* many, unsigned long n);

}  // namespace base
