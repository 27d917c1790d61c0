// Checks the text for values and formats that the program's run never reaches.

#include <bitset>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "os.h"
#include "output.h"

namespace {

// Texts received by write_once since the last check.
std::vector<std::string> writes;
bool failed = false;

// Records the failure and returns, so the remaining checks still run.
void fail(const std::string& expected) {
  std::cerr << "expected " << expected << ", got";
  for (const std::string& text : writes) {
    std::cerr << ' ' << std::quoted(text);
  }
  std::cerr << '\n';
  failed = true;
}

// The print call runs as the argument, so its text is already in writes. One write must hold it
// all; the same text in two pieces fails.
void expect(std::ptrdiff_t result, const std::string& text) {
  if (writes != std::vector{text} || result != std::ssize(text)) {
    fail('"' + text + '"');
  }
  writes.clear();
}

// A refused text must leave writes empty, not just return -1.
void expect_error(std::ptrdiff_t result) {
  if (!writes.empty() || result != -1) {
    fail("an error");
  }
  writes.clear();
}

} // namespace

// Stands in for the operating system.
std::ptrdiff_t write_once(std::string_view text) {
  writes.emplace_back(text);
  return std::ssize(text);
}

int main() {
  for (unsigned value = 0; value < 256; ++value) {
    expect(print_formatted("%08b\n", static_cast<std::uint8_t>(value)),
           std::bitset<8>(value).to_string() + '\n');
  }

  expect(print_formatted("<%08b>", 129), "<10000001>");
  // Only the full placeholder is replaced, so 129 appears nowhere here.
  expect(print_formatted("%d %08", 129), "%d %08");

  // With eight digits added, this fills the 64 bytes exactly.
  const std::string padding(56, '.');
  expect(print_formatted(padding + "%08b", 129), padding + "10000001");
  // Both come to 65 bytes: one overflows on a plain character, the other on a placeholder that
  // starts at 57.
  expect_error(print_formatted(padding + "%08b.", 129));
  expect_error(print_formatted(padding + ".%08b", 129));

  constexpr std::size_t largest = std::numeric_limits<std::size_t>::max();
  expect(print_line(0), "0\n");
  expect(print_line(10), "10\n");
  expect(print_line(largest), std::to_string(largest) + '\n');

  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
