#pragma once
// Texts for the user from the Qt-free code. Japanese is the source text; a
// program that shows them installs a translator (Qt's, from the toolkit).
// A text shown by a window is marked with QT_TRANSLATE_NOOP(context, text)
// and translated where it is shown; a text composed here goes through
// Tr(context, text) and Arg(). lupdate finds both (Tr as an alias of translate).

#include <initializer_list>
#include <string>

// Spelt as Qt spells it, so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Translates a source text of `context`; the text itself while none is set.
using TextTranslator = std::string (*)(const char* context, const char* text);
void SetTextTranslator(TextTranslator translator);

// `text` of `context` in the language the program shows.
std::string Tr(const char* context, const char* text);

// `pattern` with %1, %2, ... %9 replaced by the values in order.
std::string Arg(const std::string& pattern, std::initializer_list<std::string> values);
