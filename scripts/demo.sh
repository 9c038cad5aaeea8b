#!/usr/bin/env bash
# Builds the program and starts it against a PlanoCloud server: by default planocloud-sim with its
# demo data on a free loopback port (the demo logins are printed), or any portal named with
# --api-host / BRANTEL_API_HOST.
#
# With a display the program simply starts. Without one (or with --headless) it runs under Xvfb
# and takes a tour through the real widgets by keyboard (scripts/tour/): logs in through the form
# with "Anmeldedaten speichern" checked, shows home, the drawer, the support panel, the
# settings, every section and each of its tabs, and logs out through the drawer; a screenshot of
# every step goes to the folder it names.
#
#   scripts/demo.sh [--headless] [--language=de|en] [--folder=<dir>]
#                   [--api-host=<scheme://host[:port]>] [--tenant=<code>] [--user=<name>]
#                   [--password-file=<file>]
#
# The same settings come from BRANTEL_API_HOST, BRANTEL_TENANT, BRANTEL_USER and
# BRANTEL_PASSWORD. A password is never taken on the command line, where other users of the
# machine could read it: use --password-file or BRANTEL_PASSWORD.
#
# The program's app-data folder and its secure store (a private gnome-keyring) stay inside the
# demo folder (default: <build folder>/demo), which the script prints.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The tour, run by this script itself inside Xvfb and the private keyring; the secrets reach it
# through the environment, never through a command line. Its steps live in scripts/tour/: the
# shared ones in lib.sh, then one part per feature (NN-<feature>.sh), run in the order of their
# numbers.
tour() {
  set -euo pipefail
  # shellcheck source=tour/lib.sh
  . "$root/scripts/tour/lib.sh"
  tour_start
  for part in "$root"/scripts/tour/[0-9][0-9]-*.sh; do
    # shellcheck disable=SC1090
    . "$part"
  done
}
if [ "${1:-}" = --inside-tour ]; then
  tour
  exit 0
fi

build="${BRANTEL_BUILD_DIR:-$root/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac

headless=0
language=""
folder="$build/demo"
api_host="${BRANTEL_API_HOST:-}"
tenant="${BRANTEL_TENANT:-}"
user="${BRANTEL_USER:-}"
password="${BRANTEL_PASSWORD:-}"
for argument in "$@"; do
  case "$argument" in
    --headless) headless=1 ;;
    --language=*) language="${argument#*=}" ;;
    --folder=*) folder="${argument#*=}" ;;
    --api-host=*) api_host="${argument#*=}" ;;
    --tenant=*) tenant="${argument#*=}" ;;
    --user=*) user="${argument#*=}" ;;
    --password-file=*) password="$(cat "${argument#*=}")" ;;
    --password=*) echo "demo.sh: pass the password with --password-file or BRANTEL_PASSWORD" >&2; exit 2 ;;
    *) echo "demo.sh: unknown argument $argument" >&2; exit 2 ;;
  esac
done
[ -n "${DISPLAY:-}" ] || headless=1
case "$folder" in /*) ;; *) folder="$PWD/$folder" ;; esac
case "$language" in ""|de|en) ;; *) echo "demo.sh: --language is de or en" >&2; exit 2 ;; esac

if [ -n "$api_host" ]; then
  "$root/scripts/build.sh" brantel_mobile
else
  "$root/scripts/build.sh" brantel_mobile planocloud-sim
fi
program="$build/host/linux/brantel_mobile"

mkdir -p "$folder"
shots="$folder/screenshots${language:+-$language}"
# Every run starts as a fresh installation: no kept login, no app lock.
rm -rf "$shots" "$folder/data" "$folder/keyring"
mkdir -p "$shots" "$folder/data"

sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if [ -z "$api_host" ]; then
  sim_log="$folder/planocloud-sim.log"
  "$build/tools/planocloud-sim/planocloud-sim" --port 0 --seed >"$sim_log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 150); do
    grep -q '^api-host:' "$sim_log" && break
    kill -0 "$sim_pid" 2>/dev/null || { cat "$sim_log" >&2; exit 1; }
    sleep 0.2
  done
  api_host="$(sed -n 's/^api-host: //p' "$sim_log")"
  [ -n "$api_host" ] || { echo "demo.sh: planocloud-sim did not start" >&2; exit 1; }
  echo "planocloud-sim: $api_host"
  grep '^login:' "$sim_log"
  tenant="${tenant:-demo}"
  user="${user:-m.keller}"
  if [ -z "$password" ]; then
    password="$(sed -n "s/^login: tenant=$tenant user=$user password=\([^ ]*\) .*/\1/p" "$sim_log")"
  fi
fi

# The app's files and secrets stay inside the demo folder.
export XDG_DATA_HOME="$folder/data"
export BRANTEL_KEYRING_HOME="$folder/keyring"
if [ -n "$language" ]; then
  export LANGUAGE="$language"
  if [ "$language" = en ]; then export LC_ALL=en_US.UTF-8; else export LC_ALL=de_DE.UTF-8; fi
fi
echo "demo folder: $folder"

if [ "$headless" = 0 ]; then
  "$root/scripts/with-keyring.sh" "$program" --api-host="$api_host"
  exit 0
fi

if [ -z "$tenant" ] || [ -z "$user" ] || [ -z "$password" ]; then
  echo "demo.sh: the tour needs a tenant, a user and a password (see the usage above)" >&2
  exit 2
fi

export DEMO_PROGRAM="$program" DEMO_API_HOST="$api_host" DEMO_FOLDER="$folder" DEMO_SHOTS="$shots"
export DEMO_TENANT="$tenant" DEMO_USER="$user" DEMO_PASSWORD="$password"
echo "tour as $user@$tenant against $api_host"
xvfb-run -a -s "-screen 0 1400x900x24" "$root/scripts/with-keyring.sh" "$root/scripts/demo.sh" --inside-tour
echo "screenshots: $shots"
