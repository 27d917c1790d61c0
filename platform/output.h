// Text to standard output. Each call makes one unbuffered write, and returns
// the number of bytes that were accepted, or -1 for an error.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Prints format with each "%08b" replaced by value as eight base-2 digits.
// There is no other placeholder. Text over 64 bytes is an error, and none of it
// is written.
std::ptrdiff_t print_formatted(std::string_view format, std::uint8_t value);

// Prints value in decimal, then a line feed.
std::ptrdiff_t print_line(std::size_t value);
