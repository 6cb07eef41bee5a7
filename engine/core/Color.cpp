#include "engine/core/Color.h"

#include <cstdio>

#include "engine/core/MathFormat.h"

namespace engine {
namespace {

// Value of one hex digit, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The channel written by the two hex digits at text[at], or -1 when they are not hex.
int HexByte(std::string_view text, size_t at) {
  int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// A channel in [0, 1] as a byte, rounded to nearest.
int ToByte(float channel) {
  return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f);
}

}  // namespace

bool Color::FromHex(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    bytes[i] = HexByte(text, i * 2);
    if (bytes[i] < 0) return false;
  }
  out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  return true;
}

std::string Color::ToHex() const {
  return ToHexRGBA().substr(0, 6);
}

std::string Color::ToHexRGBA() const {
  char buffer[9];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b),
                ToByte(a));
  return buffer;
}

std::string Color::ToString() const {
  return "RGBA" + FormatTuple({r, g, b, a}, 3);
}

}  // namespace engine
