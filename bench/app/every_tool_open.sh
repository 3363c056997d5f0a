#!/bin/bash
# every_tool_open.sh BUILD_FOLDER: installs the program, opens every tool of the control centre at once on a display
# of its own, and prints how much memory the program then holds.
set -euo pipefail
Xvfb :97 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:97
source "$(dirname "$0")/../../tests/app/installed_program.sh"
start_installed_program "$1"

resident_mebibytes() {
  awk '{ printf "%.1f", $2 * 4096 / 1048576 }' "/proc/$program/statm"
}

sleep 1
echo "control centre alone: $(resident_mebibytes) MiB"
# Each button opens its tool, which stays open; the focus then goes back to the next button.
for tool in calculator evaluator "unit converter" "periodic table" "banking window" lottery stopwatch calendar; do
  xdotool key space
  await_window "!Control Center"
  sleep 0.5
  echo "with the $tool: $(resident_mebibytes) MiB"
  back_to_control_centre
  xdotool key Tab
done
sleep 1
echo "every tool open: $(resident_mebibytes) MiB"
