#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring, so that the
# secure store talks to a real Secret Service without touching the user's own keyring.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
session="${BRANTEL_KEYRING_HOME:-$root/build/keyring-session}"
mkdir -p "$session/home" "$session/runtime"
chmod 700 "$session/runtime"
export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime"
unset XDG_CURRENT_DESKTOP DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- sh -c \
  'printf "brantel-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
  sh "$@"
