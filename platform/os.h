// What each operating system's source file provides.
//
// That file also readies the process before main, so that a refused write never
// ends it and a console interrupt ends it at once. Keep the start-up in the
// same file as write_once: nothing calls it by name, and the call to write_once
// is what stops a linker from leaving the file out.

#pragma once

#include <cstddef>
#include <string_view>

inline constexpr int interrupted_status = 2;

// Hands text to standard output as it stands, in one write that is never
// retried. Returns the number of bytes accepted, or -1 for an error.
std::ptrdiff_t write_once(std::string_view text);
