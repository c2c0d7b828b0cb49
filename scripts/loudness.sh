#!/usr/bin/env bash
# scripts/loudness.sh FOLDER
# Writes every sound of the game to FOLDER and has ffmpeg's loudness meter read each one, as it is
# and as a phone's own speaker plays it (little below 400 Hz, falling 24 dB an octave). Fails
# unless on the phone they all lie within 2 LU of each other.
set -euo pipefail

readonly folder=$1
readonly spread=2
readonly phone=highpass=f=400,highpass=f=400
# A sound shorter than one 400 ms block is read as one block.
readonly block=apad=whole_len=17640

integrated() {
  ffmpeg -hide_banner -nostats -i "$1" -af "$2" -f null - 2>&1 |
    awk '/Integrated loudness/ { found = 1 } found && /I:/ { print $2; exit }'
}

mkdir -p "$folder"
build/sounds "$folder" >/dev/null
printf '%-16s %10s %10s\n' sound 'LUFS' 'on a phone'
readings=()
for file in "$folder"/*.wav; do
  full=$(integrated "$file" "$block,ebur128")
  onPhone=$(integrated "$file" "$phone,$block,ebur128")
  printf '%-16s %10s %10s\n' "$(basename "$file" .wav)" "$full" "$onPhone"
  readings+=("$onPhone")
done
printf '%s\n' "${readings[@]}" | sort -g | awk -v spread="$spread" '
  NR == 1 { low = $1 } { high = $1 }
  END {
    printf "On a phone they span %.1f LU, from %.1f to %.1f LUFS.\n", high - low, low, high
    exit high - low > spread
  }'
