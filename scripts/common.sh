# shellcheck shell=bash
# What ./play and ./check share. They source it from the root of the checkout.

readonly game_packages=(
  g++ cmake ninja-build ccache mold pkgconf
  libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libbullet-dev libglm-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev libfreetype-dev zlib1g-dev
  libgtest-dev libgmock-dev fonts-cherrybomb fonts-noto-color-emoji
)
readonly web_packages=(emscripten node-acorn dpkg-dev xz-utils librsvg2-bin python3)

# JOBS=4 ./check leaves room for other work.
readonly jobs=${JOBS:-$(nproc)}

say() { printf '\033[1m%s\033[0m\n' "$*"; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the given Debian packages that are missing. It first says what apt will do,
# every package it would add, upgrade or remove, and sends dpkg's progress to apt.log.
need() {
  local package missing=()
  for package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  say "Missing: ${missing[*]}"
  as_root apt-get update -qq
  local -r install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
  apt_plan "${install[@]}"
  if ! as_root env DEBIAN_FRONTEND=noninteractive "${install[@]}" >>"$apt_log" 2>&1; then
    tail -n 20 "$apt_log" >&2
    echo "apt could not install ${missing[*]}; the whole log is $apt_log" >&2
    return 1
  fi
  echo "Installed (dpkg's log: $apt_log)"
}

readonly apt_log=$PWD/apt.log

# apt_plan APT-COMMAND...: prints what the command would do, from apt's own dry run.
apt_plan() {
  "$@" --simulate 2>/dev/null | awk '
    $1 == "Inst" && $3 ~ /^\[/ { upgrade = upgrade " " $2 " (" substr($3, 2, length($3) - 2) " to " substr($4, 2) ")"; next }
    $1 == "Inst" { add = add " " $2 }
    $1 == "Remv" { remove = remove " " $2 }
    END {
      if (add) print "apt will install:" add
      if (upgrade) print "apt will upgrade:" upgrade
      if (remove) print "apt will remove:" remove
    }'
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  [[ -f $1/build.ninja ]] || cmake -G Ninja --log-level=WARNING -B "$@"
}

# build_desktop [TARGET...]
build_desktop() {
  need "${game_packages[@]}"
  configure build
  ninja -C build -j "$jobs" "$@"
}

# Leaves the finished site in build-web/site.
build_web() {
  need "${web_packages[@]}"
  build_desktop baked_assets
  scripts/fetch_web_sources.sh build-web/sources
  # Debian's emscripten needs Debian's acorn, whichever Node.js runs it.
  local -x NODE_PATH=/usr/share/nodejs
  configure build-web \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  ninja -C build-web -j "$jobs" site
}
