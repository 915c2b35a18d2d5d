#!/usr/bin/env bash
# cmake --install into a fresh prefix, then the installed game runs from elsewhere and reads the
# content that was installed beside it, not the source tree's.
set -euo pipefail
cmake="$1"
build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
for f in bin/nightgrill share/nightgrill/content/scenes/kiosk.json share/applications/nightgrill.desktop \
         share/icons/hicolor/scalable/apps/nightgrill.svg; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
grep -qx "Exec=\"$prefix/bin/nightgrill\"" "$prefix/share/applications/nightgrill.desktop" \
  || { echo "the desktop entry does not start the installed game"; exit 1; }
cd "$prefix"
log="$(env -u NG_CONTENT_DIR "$prefix/bin/nightgrill" --headless --frames 3 2>&1)" \
  || { echo "$log"; echo "the installed game failed"; exit 1; }
grep -qF "Content from $prefix/share/nightgrill/content" <<<"$log" \
  || { echo "$log"; echo "the installed game did not read its own content"; exit 1; }
