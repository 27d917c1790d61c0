#include "os.h"

#include <windows.h>

namespace {

// Runs on a thread of its own, so it gets through while a write is blocked.
BOOL WINAPI on_console_event(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    // Unlike ExitProcess, this runs no clean-up that could wait on that write.
    TerminateProcess(GetCurrentProcess(), interrupted_status);
  }
  return FALSE;
}

[[gnu::constructor]] void start_up() {
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

} // namespace

// The C runtime's text mode would add carriage returns; WriteFile does not.
std::ptrdiff_t write_once(std::string_view text) {
  DWORD written = 0;
  if (WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(),
                static_cast<DWORD>(text.size()), &written, nullptr) == FALSE) {
    return -1;
  }
  return static_cast<std::ptrdiff_t>(written);
}
