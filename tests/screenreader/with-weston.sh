#!/usr/bin/env bash
# Runs a command natively on Wayland in a fresh headless weston, which draws no window's frame, so
# that Qt draws its own title bar; then ends weston.
# Usage: with-weston.sh COMMAND [ARGS...]
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime"

weston --backend=headless-backend.so --socket=tovrek-wayland --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/tovrek-wayland" ] && break
  sleep 0.05
done
[ -S "$runtime/tovrek-wayland" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

unset DISPLAY QT_WAYLAND_DECORATION XDG_CURRENT_DESKTOP
WAYLAND_DISPLAY=tovrek-wayland QT_QPA_PLATFORM=wayland "$@"
