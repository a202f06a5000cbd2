#!/usr/bin/env bash
# Fetches the open-licensed assets the program bundles but the repository does
# not hold, from the npm registry:
#  - the brand face Italiana (SIL Open Font License) as a TrueType file, into
#    resources/Fonts/ (the @fontsource package ships only woff/woff2, which the
#    program's font loading does not take; @expo-google-fonts ships the TTF);
#  - the symbol icons (Material Symbols, rounded, weight 400; Apache 2.0) that
#    main/platform/symbols/Symbols.cpp maps symbol names to, into resources/Symbols/.
# Idempotent: when every file is in place it fetches nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The MCP tests' client, the official MCP TypeScript SDK, at the versions of
# tests/mcp/client/package-lock.json; installed only when it is missing.
if [ ! -f tests/mcp/client/node_modules/@modelcontextprotocol/sdk/package.json ]; then
  command -v npm >/dev/null 2>&1 || { echo "fetch-assets: npm is needed" >&2; exit 1; }
  (cd tests/mcp/client && npm ci --no-audit --no-fund --loglevel=error)
fi

font_package="@expo-google-fonts/italiana@0.4.1"
icon_package="@material-symbols/svg-400@0.48.2"
fonts=resources/Fonts
symbols=resources/Symbols
table=main/platform/symbols/Symbols.cpp

# The icon names of the table: the second string of each {"symbol", "icon"} line.
icons=$(sed -n 's/^ *{"[^"]*", "\([a-z0-9_-]*\)"},.*/\1/p' "$table" | sort -u)
[ -n "$icons" ] || { echo "fetch-assets: no icon names found in $table" >&2; exit 1; }

need_font=0
[ -f "$fonts/Italiana-Regular.ttf" ] || need_font=1
missing_icons=()
for icon in $icons; do
  [ -f "$symbols/$icon.svg" ] || missing_icons+=("$icon")
done
if [ "$need_font" = 0 ] && [ ${#missing_icons[@]} -eq 0 ]; then
  exit 0
fi

command -v npm >/dev/null 2>&1 || { echo "fetch-assets: npm is needed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unpack() {  # package spec, folder name
  local tarball
  tarball=$(cd "$work" && npm pack --silent "$1" | tail -n 1)
  mkdir -p "$work/$2"
  tar -xzf "$work/$tarball" -C "$work/$2"
}

if [ "$need_font" = 1 ]; then
  unpack "$font_package" font
  mkdir -p "$fonts"
  cp "$work/font/package/400Regular/Italiana_400Regular.ttf" "$fonts/Italiana-Regular.ttf"
  cp "$work/font/package/LICENSE_FONT" "$fonts/Italiana-OFL.txt"
fi

if [ ${#missing_icons[@]} -gt 0 ]; then
  unpack "$icon_package" icons
  mkdir -p "$symbols"
  for icon in "${missing_icons[@]}"; do
    source="$work/icons/package/rounded/$icon.svg"
    [ -f "$source" ] || { echo "fetch-assets: the icon set has no $icon" >&2; exit 1; }
    cp "$source" "$symbols/$icon.svg"
  done
  cp "$work/icons/package/LICENSE" "$symbols/LICENSE"
fi
echo "fetch-assets: fonts and symbols in place"
