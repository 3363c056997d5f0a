#!/bin/bash
# real_program.sh BUILD_FOLDER: installs the program and works it with real key strokes on the present display.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# Waits until the title of the active window matches the pattern, or with "!" in front until it no longer does.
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
  fail "waited for the window \"$1\", but \"$title\" is active"
}

back_to_control_centre() {
  xdotool windowactivate "$control_centre"
  await_window "Control Center"
}

# The folder is installed in one place and run in another, since it must be movable.
LC_ALL=en_US.UTF-8 cmake --install "$build" --prefix "$home/installed" >/dev/null
mv "$home/installed" "$home/program"
mkdir -m 700 "$home/runtime"

# Whoever runs the tests, the program gets neither root's rights nor a way to the system's services.
as_user=()
if ((EUID == 0)); then
  chown -R nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
openbox >/dev/null 2>&1 &
until xdotool get_desktop >/dev/null 2>&1; do sleep 0.1; done
"${as_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
  DBUS_SYSTEM_BUS_ADDRESS=disabled: DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0 \
  "$home/program/velquo" &
program=$!

await_window "Install"
xdotool key space
await_window "Control Center"
control_centre=$(xdotool getactivewindow)

# Each tool opens from its button and closes again; the focus then goes on to the next button.
for tool in calculator evaluator "unit converter" "periodic table" "banking window" lottery stopwatch calendar; do
  echo "opening the $tool"
  xdotool key space
  await_window "!Control Center"
  xdotool key alt+F4
  back_to_control_centre
  xdotool key Tab
done

# In the preferences the language list comes first, and the save button is the fourth control from the end.
xdotool key space
await_window "Preferences"
xdotool key Down shift+Tab shift+Tab shift+Tab shift+Tab space
await_window "!Preferences"

back_to_control_centre
xdotool key alt+F4
timeout 60 tail --pid="$program" --follow /dev/null || fail "the program did not end"
wait "$program" || fail "the program ended with status $?"

settings=$home/program/vqdata.txt
grep -aq '"IDIOMA",3,' "$settings" || fail "French was not saved"
grep -aq '"CONTADOR",1,' "$settings" || fail "the session was not counted"
cmake --install "$build" --prefix "$home/program" >/dev/null
grep -aq '"IDIOMA",3,' "$settings" || fail "installing again replaced the settings"
