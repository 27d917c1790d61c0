"""Runs the real executable against every kind of standard output.

Usage: program_test.py EXECUTABLE [TEST...]
$LAUNCHER, if set, is the command that starts the executable.
"""

import fcntl
import os
import resource
import select
import shlex
import signal
import socket
import subprocess
import sys
import tempfile
import termios
import time
import tty
import unittest
from pathlib import Path

COMMAND = [*shlex.split(os.getenv("LAUNCHER", "")), sys.argv.pop(1)]
WINDOWS = COMMAND[-1].endswith(".exe")
TIMEOUT = 30  # seconds

LINES = [
    b"00100010\n",
    b"00000110\n",
    b"00000010\n",
    b"00100110\n",
    b"00100100\n",
    b"00100000\n",
    b"1\n",
    b"5\n",
    b"01000100\n",
    b"00010001\n",
]
TEXT = b"".join(LINES)


def unread_bytes(pipe):
    return int.from_bytes(fcntl.ioctl(pipe, termios.FIONREAD, bytes(4)), sys.byteorder)


def messages(receiver):
    """Takes the messages waiting on a socket: one for each write."""
    found = []
    while select.select([receiver], [], [], 0)[0]:
        found.append(receiver.recv(4096))
    return found


def write_calls():
    """Counts the writes tried by this process and its finished children."""
    return int(Path("/proc/self/io").read_text().split("syscw:")[1].split()[0])


class ProgramTest(unittest.TestCase):
    def start(self, stdout, args=(), stdin=subprocess.DEVNULL, **options):
        child = self.enterContext(
            subprocess.Popen(
                [*COMMAND, *args], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE, **options
            )
        )
        self.addCleanup(child.kill)
        return child

    def finish(self, child, status=0):
        """Checks the status and that standard error is empty. Returns piped output."""
        output, errors = child.communicate(timeout=TIMEOUT)
        self.assertEqual((child.returncode, errors), (status, b""))
        return output

    def run_program(self, stdout=subprocess.PIPE, **options):
        return self.finish(self.start(stdout, **options))

    def wait_until(self, condition):
        deadline = time.monotonic() + TIMEOUT
        while not condition():
            self.assertLess(time.monotonic(), deadline, "timed out")
            time.sleep(0.005)

    def open(self, file, mode):
        return self.enterContext(open(file, mode, buffering=0))

    def pipe(self):
        reader, writer = os.pipe()
        return self.open(reader, "rb"), self.open(writer, "wb")

    def pipe_with_room(self, room):
        """Returns a pipe filled with dots until only `room` more bytes fit."""
        reader, writer = self.pipe()
        capacity = fcntl.fcntl(writer, fcntl.F_SETPIPE_SZ, 1)  # rounds up to a page
        writer.write(b"." * (capacity - room))
        return reader, writer

    def interrupt_third_write(self, disposition):
        """Sends SIGINT to a run that is blocked after two lines."""
        room = len(LINES[0] + LINES[1])
        reader, writer = self.pipe_with_room(room)
        full = unread_bytes(reader) + room
        child = self.start(writer, preexec_fn=lambda: signal.signal(signal.SIGINT, disposition))
        writer.close()
        status = Path(f"/proc/{child.pid}/status")
        self.wait_until(lambda: unread_bytes(reader) == full and "(sleeping)" in status.read_text())
        child.send_signal(signal.SIGINT)
        return child, reader

    def test_pipe(self):
        self.assertEqual(self.run_program(), TEXT)

    def test_file(self):
        with tempfile.TemporaryFile() as file:
            self.run_program(file)
            file.seek(0)
            self.assertEqual(file.read(), TEXT)

    @unittest.skipIf(WINDOWS, "a Windows console is a screen, not a stream of bytes")
    def test_terminal(self):
        screen, terminal = (self.open(end, "r+b") for end in os.openpty())
        tty.setraw(terminal)  # or the terminal itself adds carriage returns
        self.run_program(terminal)
        self.wait_until(lambda: unread_bytes(screen) >= len(TEXT))
        self.assertEqual(screen.read(4096), TEXT)

    def test_one_write_for_each_line(self):
        receiver, sender = socket.socketpair(type=socket.SOCK_SEQPACKET)
        with receiver, sender:
            self.run_program(sender)
            self.assertEqual(messages(receiver), LINES)

    def test_input_is_ignored(self):
        reader, writer = self.pipe()
        writer.write(b"255 1\n")
        writer.close()
        output = self.run_program(
            args=["--help", "255", "", "%s"],
            env={**os.environ, "x": "255", "y": "1", "LANG": "ar_EG.UTF-8"},
            stdin=reader,
        )
        self.assertEqual(output, TEXT)
        self.assertEqual(reader.read(), b"255 1\n")

    @unittest.skipUnless(os.getenv("EXPECT_STATIC"), "only for the static Linux build")
    def test_loader_variables_are_ignored(self):
        env = {"LD_TRACE_LOADED_OBJECTS": "1", "LD_SHOW_AUXV": "1", "LD_PRELOAD": "missing.so"}
        self.assertEqual(self.run_program(env=env), TEXT)

    def test_refusals_are_silent(self):
        reader, broken = self.pipe()
        reader.close()
        refusals = {
            "closed": dict(preexec_fn=lambda: os.close(1)),
            "read-only": dict(stdout=self.open(os.devnull, "rb")),
            "full device": dict(stdout=self.open("/dev/full", "wb")),
            "pipe with no reader": dict(stdout=broken),
        }
        for name, options in refusals.items():
            with self.subTest(name):
                self.assertFalse(self.run_program(**options))

    @unittest.skipIf(WINDOWS, "O_NONBLOCK is Unix's own: Wine waits for room regardless")
    def test_full_non_blocking_pipe_is_not_waited_for(self):
        _, full = self.pipe_with_room(0)
        os.set_blocking(full.fileno(), False)
        self.run_program(full)

    def test_a_refusal_loses_only_its_own_line(self):
        # A datagram that bounces makes its socket refuse the next write, and only that one.
        receiver, sender = (
            self.enterContext(socket.socket(type=socket.SOCK_DGRAM)) for _ in range(2)
        )
        receiver.bind(("127.0.0.1", 0))
        receiver.connect(receiver.getsockname())  # deaf to everyone else
        sender.connect(receiver.getsockname())
        sender.send(b"bounce")
        self.wait_until(lambda: select.select([sender], [], [], 0)[0])
        receiver.connect(sender.getsockname())
        self.run_program(sender)
        self.assertEqual(messages(receiver), LINES[1:])

    @unittest.skipIf(WINDOWS, "Windows has no file size limit for a process")
    def test_file_size_limit_cuts_a_line_short(self):
        limit = 13  # in the middle of the second line
        with tempfile.TemporaryFile() as file:
            before = write_calls()
            self.run_program(
                file, preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
            )
            self.assertEqual(write_calls() - before, len(LINES), "each line is tried once")
            file.seek(0)
            self.assertEqual(file.read(), TEXT[:limit])

    def test_interrupt_ends_a_blocked_write(self):
        child, reader = self.interrupt_third_write(signal.SIG_DFL)
        self.finish(child, status=2)
        self.assertEqual(reader.read().lstrip(b"."), LINES[0] + LINES[1])

    @unittest.skipIf(WINDOWS, "a Windows program inherits no Unix signal settings")
    def test_ignored_interrupt_stays_ignored(self):
        child, reader = self.interrupt_third_write(signal.SIG_IGN)
        output = reader.read(unread_bytes(reader))
        self.finish(child)
        self.assertEqual((output + reader.read()).lstrip(b"."), TEXT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
