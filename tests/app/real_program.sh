#!/bin/bash
# real_program.sh BUILD_FOLDER: installs the program and works it with real key strokes on the present display.
set -euo pipefail
build=$1
source "$(dirname "$0")/installed_program.sh"
start_installed_program "$build"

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
