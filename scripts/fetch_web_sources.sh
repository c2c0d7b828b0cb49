#!/usr/bin/env bash
# Unpacks Debian's sources of SDL and Bullet into FOLDER/sdl and FOLDER/bullet, for the web build to
# compile. It uses a source list of its own, made from the system's, and so needs no root.
set -euo pipefail

mkdir -p "$1"
cd "$1"
[[ -d sdl && -d bullet ]] && exit
echo "Fetching the sources of SDL and Bullet"

rm -rf apt sdl bullet
mkdir -p apt/sources apt/lists/partial apt/cache apt/download
shopt -s nullglob
for list in /etc/apt/sources.lis[t] /etc/apt/sources.list.d/*.list; do
  sed -n 's/^deb /deb-src /p' "$list" >"apt/sources/${list##*/}"
done
for list in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$list" >"apt/sources/${list##*/}"
done

fail() {
  echo "The web build cannot fetch the sources of SDL and Bullet: $1" >&2
  exit 1
}

[[ -n $(cat apt/sources/*) ]] || fail "this system lists no Debian repository in /etc/apt."
# A repository that cannot be reached fails within seconds instead of being retried.
options=(-qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$PWD/apt/sources"
  -o "Dir::State::Lists=$PWD/apt/lists" -o "Dir::Cache=$PWD/apt/cache"
  -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=0 -o Acquire::http::Timeout=15
  -o Acquire::https::Timeout=15)
# Other repositories may offer no sources; Debian's are all that matter.
apt-get "${options[@]}" update >apt/update.log 2>&1 || true
if ! (cd apt/download && apt-get "${options[@]}" source libsdl2 bullet >../source.log 2>&1); then
  reason=$(cat apt/update.log apt/source.log | grep -m1 -E '^(E|W):' | cut -d: -f2- | sed 's/^ *//')
  fail "${reason:-apt-get source failed.} (Debian's source repositories must be reachable once.)"
fi

mv apt/download/libsdl2-*/ sdl
mv apt/download/bullet-*/ bullet
rm -rf apt
