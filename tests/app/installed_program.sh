# Sourced by the scripts that work the installed program with real key strokes on the present display.
# start_installed_program BUILD_FOLDER installs it in a folder of its own, moves that folder, starts a window manager
# and the program, and leaves its process in $program; await_window and back_to_control_centre follow the windows.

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

start_installed_program() {
  # The folder is installed in one place and run in another, since it must be movable.
  LC_ALL=en_US.UTF-8 cmake --install "$1" --prefix "$home/installed" >/dev/null
  mv "$home/installed" "$home/program"
  mkdir -m 700 "$home/runtime"

  # Whoever runs it, the program gets neither root's rights nor a way to the system's services.
  local as_user=()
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
}
