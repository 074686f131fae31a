#include "common/color_space.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/numeric.h"

double LinearFromSrgb(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double SrgbFromLinear(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

int ByteOfLinear(double linear) {
  const double encoded = SrgbFromLinear(std::clamp(linear, 0.0, 1.0));
  return static_cast<int>(RoundHalfEven(std::clamp(encoded, 0.0, 1.0) * 255));
}

const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = LinearFromSrgb(static_cast<double>(i) / 255.0);
    return t;
  }();
  return table;
}

LinearColor LinearOf(ColorValue c) {
  const auto& t = LinearTable();
  return {At(t, RedOf(c)), At(t, GreenOf(c)), At(t, BlueOf(c))};
}

OkLab OkLabOf(const LinearColor& c) {
  const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
  const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073970566 * c.b);
  const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

ColorValue ColorOfOkLab(const OkLab& c) {
  const double l = c.L + 0.3963377774 * c.a + 0.2158037573 * c.b;
  const double m = c.L - 0.1055613458 * c.a - 0.0638541728 * c.b;
  const double s = c.L - 0.0894841775 * c.a - 1.2914855480 * c.b;
  const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
  return MakeColorValue(ByteOfLinear(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3),
                        ByteOfLinear(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3),
                        ByteOfLinear(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3));
}

double Distance2(const OkLab& p, const OkLab& q) {
  const double dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
  return dL * dL + da * da + db * db;
}
