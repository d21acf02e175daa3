#!/usr/bin/env bash
# Installs the Debian packages the build needs. Does nothing when everything is present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libbullet-dev nlohmann-json3-dev libfmt-dev libcpp-httplib-dev libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # The window: SDL2, OpenGL through Mesa (its software driver where there is no GPU), a font.
  libsdl2-dev libsdl2-ttf-dev libgl-dev libgl1-mesa-dri fonts-dejavu-core zlib1g-dev
  # The window's tests and screenshots on machines without a display.
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_get=(sudo -n apt-get)
else
  echo "setup: missing packages and no rights to install them; run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq >&2
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
