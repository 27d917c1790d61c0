#include "os.h"

#include <csignal>

#include <unistd.h>

namespace {

void on_interrupt(int /*signal*/) { _exit(interrupted_status); }

[[gnu::constructor]] void start_up() {
  // By default, a pipe with no reader or a file size limit kills the writer.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  // A caller that ignores SIGINT, as a shell does for a background job, means
  // this process to ignore it too.
  struct sigaction inherited {};
  sigaction(SIGINT, nullptr, &inherited);
  if (inherited.sa_handler != SIG_IGN) {
    std::signal(SIGINT, on_interrupt);
  }
}

} // namespace

std::ptrdiff_t write_once(std::string_view text) {
  return write(STDOUT_FILENO, text.data(), text.size());
}
