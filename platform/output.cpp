/*
 * Each function assembles its text in a local array, so that one write_once call can carry all of
 * it.
 */
#include "output.h"

#include <array>
#include <charconv>
#include <limits>

#include "os.h"

std::ptrdiff_t print_formatted(std::string_view format, std::uint8_t value) {
  constexpr std::string_view placeholder = "%08b";
  std::array<char, 64> text{};
  std::size_t size = 0;

  while (!format.empty()) {
    const bool at_placeholder = format.starts_with(placeholder);
    // Tested before storing: at size 56 a placeholder still fits, at 57 it does not.
    if (size + (at_placeholder ? 8 : 1) > text.size()) {
      return -1;
    }
    if (at_placeholder) {
      for (unsigned mask = 0b1000'0000; mask != 0; mask >>= 1) {
        text[size++] = (value & mask) != 0 ? '1' : '0';
      }
      format.remove_prefix(placeholder.size());
    } else {
      text[size++] = format.front();
      format.remove_prefix(1);
    }
  }
  return write_once({text.data(), size});
}

std::ptrdiff_t print_line(std::size_t value) {
  // digits10 is 19 for a 64-bit size_t, though its largest value has 20 digits.
  constexpr int max_digits = std::numeric_limits<std::size_t>::digits10 + 1;
  std::array<char, max_digits + 1> text{};

  char* end = std::to_chars(text.data(), &text[max_digits], value).ptr;
  *end++ = '\n';
  return write_once({text.data(), end});
}
