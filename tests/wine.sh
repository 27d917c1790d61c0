#!/usr/bin/env bash
# Usage: wine.sh FOLDER COMMAND...
#
# Runs COMMAND with $LAUNCHER set to a command that starts a 32-bit Windows
# program. The kernel may have no 32-bit support, so that is Debian's 32-bit Wine
# under QEMU. It is unpacked into FOLDER on first use; the system is not changed.
set -euo pipefail

wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64

need() {
  command -v "$1" >/dev/null || { echo "$1 is missing: install the package $2" >&2; exit 1; }
}
need wineboot wine
need "$wine" wine64
need qemu-i386 qemu-user
need python3 python3

folder=$(realpath -m "$1")
shift
root=$folder/root
export WINEPREFIX=$folder/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d # it would write to the home folder

# Wine's services outlive these calls, and must not hold the caller's streams.
detached() {
  "$@" </dev/null >>"$folder/log" 2>&1 || { echo "$* failed: see $folder/log" >&2; exit 1; }
}
trap '"$server" -k || true; "$server" -w' EXIT

# The two halves of Wine must be of one version, so an upgrade starts afresh.
version=$(dpkg-query -Wf '${Version}' wine64)
if [[ ! -e $folder/ready-$version ]]; then
  rm -rf "$root" "$WINEPREFIX" "$folder"/{apt,ready-*}
  mkdir -p "$folder"/apt/{lists/partial,cache}
  (
    cd "$folder/apt"
    touch status
    apt=(apt-get -qq -o APT::Architecture=i386 -o APT::Architectures=i386
      -o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD/cache"
      -o Dir::State::status="$PWD/status")
    "${apt[@]}" update
    "${apt[@]}" download "wine32=$version" "libwine=$version" libc6 libgcc-s1
    for package in *.deb; do dpkg -x "$package" "$root"; done
  )
  rm -r "$folder/apt"
  detached "$wine" wineboot -i
  "$server" -w
  ln -sf "$root"/usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64"
  touch "$folder/ready-$version"
fi

detached "$server" -p
detached "$wine" wineboot

# Without -R, which bounds the guest's address space, a launch is far slower.
# Wine sends SIGQUIT to the other threads of a process that is ending; under QEMU
# its handler can crash before the exit status is set, so that signal is blocked.
LAUNCHER="env --block-signal=QUIT WINELOADERNOEXEC=1 qemu-i386 -R 0x82000000 -L ${root@Q} \
  -E LD_LIBRARY_PATH=${root@Q}/lib/i386-linux-gnu:${root@Q}/usr/lib/i386-linux-gnu \
  ${root@Q}/usr/lib/wine/wine" "$@"
