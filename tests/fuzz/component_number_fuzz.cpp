// Any bytes as the text of a component box: a number gives a component in
// 0..255, anything else gives nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "palettemaker/component_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Int16> c = ReadComponent(std::string_view(reinterpret_cast<const char*>(data), size));
  if (c && (*c < 0 || *c > 255)) std::abort();
  return 0;
}
