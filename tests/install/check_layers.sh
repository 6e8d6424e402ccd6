#!/usr/bin/env bash
# Includes point down the floors of the library (geometry < foundation < model, lines, shapes < canvas <
# persistence, commands, layout): no file of src/ includes a header of a higher floor. The canvas's .cpp
# files may name the use-case views, the object factory and the layouts above them, as the workspace's
# view factory, snapshot replay and the diagram's layout entry do; their headers only forward-declare.
# Usage: check_layers.sh SOURCE_DIR
set -euo pipefail
src="$1"

floor() {
  case "$1" in
    geometry) echo 0 ;;
    foundation) echo 1 ;;
    model | lines | shapes) echo 2 ;;
    canvas) echo 3 ;;
    persistence | commands | layout) echo 4 ;;
    *) echo -1 ;;
  esac
}

bad=0
while IFS= read -r file; do
  relative="${file#"$src"/}"
  area="${relative%%/*}"
  own="$(floor "$area")"
  while IFS= read -r included; do
    [[ -z "$included" ]] && continue
    theirs="$(floor "$included")"
    if (( theirs <= own )); then
      continue
    fi
    if [[ "$area" == canvas && "$file" == *.cpp && ( "$included" == commands || "$included" == persistence || "$included" == layout ) ]]; then
      continue
    fi
    echo "$relative includes a header of $included, a higher floor"
    bad=1
  done < <(grep -oE '^#include <libyx/[a-z]+/' "$file" | sed -E 's|#include <libyx/([a-z]+)/|\1|' | sort -u)
done < <(find "$src" -name '*.h' -o -name '*.cpp')
exit "$bad"
