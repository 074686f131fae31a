/*
 * Looks up user texts through one process-wide translator and fills values into numbered
 * placeholders.
 */
#include "common/texts.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace {

std::atomic<TextTranslator> translator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator t) { translator.store(t); }

std::string Tr(const char* context, const char* text) {
  // Loaded once, so the null test and the call use the same pointer even if another thread swaps
  // it.
  const TextTranslator t = translator.load();
  return t ? t(context, text) : std::string(text);
}

std::string Arg(const std::string& pattern, std::initializer_list<std::string> values) {
  const std::vector<std::string> args(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Inserted values are not scanned again, so a %1 inside one stays; so does %3 when only two
    // values are given.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      out += args[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
