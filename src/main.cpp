// Shows what the bitwise operators do to two 8-bit values.

#include <cstddef>
#include <cstdint>

#include "output.h"

namespace {

// C++ widens a byte to int before shifting it, so a plain << would keep the
// bits that leave the top, and is undefined once the count reaches int's width.
constexpr std::uint8_t shift_left(std::uint8_t value, std::size_t count) {
  return static_cast<std::uint8_t>(count < 8 ? value << count : 0);
}

static_assert(shift_left(1, 7) == 128);
static_assert(shift_left(128, 1) == 0);
static_assert(shift_left(1, 8) == 0);
static_assert(shift_left(1, 32) == 0);

} // namespace

int main() {
  constexpr std::uint8_t x = 0b0010'0010; // 34: bits 1 and 5
  constexpr std::uint8_t y = 0b0000'0110; //  6: bits 1 and 2

  print_formatted("%08b\n", x);
  print_formatted("%08b\n", y);

  print_formatted("%08b\n", x & y);  // set in both
  print_formatted("%08b\n", x | y);  // set in either
  print_formatted("%08b\n", x ^ y);  // set in exactly one
  print_formatted("%08b\n", x & ~y); // set in x, clear in y

  for (std::size_t i = 0; i < 8; ++i) {
    const std::uint8_t mask = shift_left(1, i); // bit i alone
    if ((x & mask) != 0) {
      print_line(i);
    }
  }

  print_formatted("%08b\n", shift_left(x, 1));
  print_formatted("%08b\n", x >> 1);
}
