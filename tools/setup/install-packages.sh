#!/usr/bin/env bash
# Installs the Debian packages that Kavrel's build, data and tests need,
# skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  clang
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3
  qt6-base-dev libgl-dev qt6-translations-l10n
  dict-freedict-fin-eng dict-freedict-eng-fin
  wordnet-base
  libvoikko-dev voikko-fi python3-libvoikko
  hunspell hunspell-en-us hunspell-en-gb
  xvfb xauth libxcb1-dev
  fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
