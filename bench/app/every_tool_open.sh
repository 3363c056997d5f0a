#!/bin/bash
# every_tool_open.sh BUILD_FOLDER: installs the program, opens every tool of the control centre at once on a display
# of its own, and prints how much memory the program then holds.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

await_window() {
  for _ in {1..600}; do
    title=$(xdotool getactivewindow getwindowname 2>/dev/null) || title=
    if [[ $1 == '!'* ]]; then
      [[ -n $title && $title != *"${1:1}"* ]] && return
    else
      [[ $title == *"$1"* ]] && return
    fi
    sleep 0.1
  done
  echo "waited for the window \"$1\", but \"$title\" is active" >&2
  exit 1
}

resident_mebibytes() {
  awk '{ printf "%.1f", $2 * 4096 / 1048576 }' "/proc/$1/statm"
}

LC_ALL=en_US.UTF-8 cmake --install "$build" --prefix "$home/program" >/dev/null
mkdir -m 700 "$home/runtime"
as_user=()
if ((EUID == 0)); then
  chown -R nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

Xvfb :97 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:97
sleep 0.5
openbox >/dev/null 2>&1 &
until xdotool get_desktop >/dev/null 2>&1; do sleep 0.1; done
"${as_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
  DBUS_SYSTEM_BUS_ADDRESS=disabled: DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$home/program/velquo" &
program=$!

await_window "Install"
xdotool key space
await_window "Control Center"
control_centre=$(xdotool getactivewindow)
sleep 1
echo "control centre alone: $(resident_mebibytes $program) MiB"

# Each button opens its tool, which stays open; the focus then goes back to the next button.
for tool in calculator evaluator "unit converter" "periodic table" "banking window" lottery stopwatch calendar; do
  xdotool key space
  await_window "!Control Center"
  sleep 0.5
  echo "with the $tool: $(resident_mebibytes $program) MiB"
  xdotool windowactivate "$control_centre"
  await_window "Control Center"
  xdotool key Tab
done
sleep 1
echo "every tool open: $(resident_mebibytes $program) MiB"
