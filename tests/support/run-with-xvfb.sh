#!/usr/bin/env bash
# Runs one command against a private Xvfb without a window manager, whose work
# area (_NET_WORKAREA on the root window) leaves out a strip as a task bar would.
#
#   run-with-xvfb.sh WIDTHxHEIGHTxDEPTH X,Y,W,H command [args...]
#
# Xvfb picks a free display itself (-displayfd), so runs in parallel never
# collide; -noreset keeps the root property after xprop, the first client,
# disconnects. The command gets DISPLAY and BRENQUIL_XVFB_WORKAREA; Xvfb is
# stopped by its pid afterwards and the command's exit status is returned.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 WIDTHxHEIGHTxDEPTH X,Y,W,H command [args...]" >&2
  exit 2
fi
screen=$1
workarea=$2
shift 2

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 143' INT TERM

Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!

# The number is written, with a newline, once the server accepts clients.
for _ in $(seq 1 400); do
  [ "$(wc -l <"$tmp/display")" -ge 1 ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb stopped before it was ready:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
display=$(head -n 1 "$tmp/display")
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  echo "Xvfb did not report a display in time:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$workarea"
export BRENQUIL_XVFB_WORKAREA="$workarea"

# No GL (Mesa's driver is unloaded at exit with allocations that
# LeakSanitizer reports) and no session bus, neither the user's nor an
# autolaunched one (libdbus keeps the buffer of a failed attempt): the tests
# need neither, and stay apart from the desktop they may be started from.
export QT_XCB_GL_INTEGRATION=none
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-session-bus"

set +e
"$@"
status=$?
set -e
exit "$status"
