#!/usr/bin/env bash
# Opens the real window, on the X server given by DISPLAY, and switches the sound off with the
# mouse. After a restart the same clicks must switch it on again.
set -euo pipefail

readonly width=360 height=640
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$folder"' EXIT

fail() {
  echo "The window test failed: $*" >&2
  exit 1
}

# Runs a command until it succeeds, for up to a minute.
eventually() {
  for _ in {1..120}; do
    "$@" && return
    sleep 0.5
  done
  fail "gave up on: $*"
}

# click WINDOW X Y, in fractions of the window.
click() {
  local x y
  read -r x y < <(awk "BEGIN { printf \"%d %d\n\", $2 * $width, $3 * $height }")
  xdotool mousemove --window "$1" "$x" "$y" sleep 0.1 click 1
}

has_event() { grep -qs "\"$1\"" "$folder/events"; }

# The settings may still be sliding in on a slow machine, so a click can miss.
toggle_sound_until() {
  # shellcheck disable=SC2086 # Each position is two words.
  has_event "$1" || { click "$window" $toggle && sleep 2 && has_event "$1"; }
}

# Plays until the sound button has sent that event, and quits.
play_until() {
  rm -f "$folder/events"
  SDL_AUDIODRIVER=dummy build/rimguard "${options[@]}" \
    --save "$folder/save.json" --events "$folder/events" &
  game=$!
  eventually has_event push_notification_rejected
  window=$(xdotool search --sync --onlyvisible --name '^Rimguard$')
  sleep 2
  # shellcheck disable=SC2086
  click "$window" $settings
  sleep 1
  eventually toggle_sound_until "$1"
  kill "$game"
  wait "$game" || fail "the game did not quit cleanly"
  game=
}

echo '{"Dunk Mode Active": false}' >"$folder/tuning.json"
options=(--size "${width}x$height" --tuning "$folder/tuning.json")
{
  read -r settings
  read -r toggle
} < <(printf '%s\n' 'wait 1' 'where OpenSettings' 'tap OpenSettings' 'wait 1' 'where soundToggle' |
  build/playtest "${options[@]}" -)

play_until sound_off
grep -q '"Sound": "Disabled"' "$folder/save.json" || fail "the setting was not saved"
play_until sound_on
! has_event sound_off || fail "the setting did not survive the restart"

! build/rimguard --tuning "$folder/missing.json" 2>"$folder/error" || fail "ran without its tuning"
grep -q missing.json "$folder/error" || fail "the missing tuning file was not named"
