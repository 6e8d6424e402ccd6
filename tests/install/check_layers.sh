#!/usr/bin/env bash
# Includes point down the floors of the library (geometry < foundation < model, lines, shapes < canvas <
# persistence, commands, layout): no file of src/ includes a header of a higher floor. The canvas's .cpp
# files may name the use-case views, the object factory and the layouts above them, as the workspace's
# view factory, snapshot replay and the diagram's layout entry do; their headers only forward-declare.
# A header that says near its top that it is private ("Private to ...") is included only from its own
# folder, unless it is private to the whole library ("Private to the library:" or "... library."); and an
# installed header (any other) includes no private one, so that the installed set stands on its own.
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

# The private headers as area/name.h, each with the area it is private to ("library" for the whole of it).
declare -A private_scope
while IFS= read -r header; do
  opening="$(head -n 6 "$header")"
  if ! grep -q "Private to" <<< "$opening"; then
    continue
  fi
  relative="${header#"$src"/}"
  if grep -qE "Private to the library[.:]" <<< "$opening"; then
    private_scope["$relative"]=library
  else
    private_scope["$relative"]="${relative%%/*}"
  fi
done < <(find "$src" -name '*.h')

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

  installed=0
  if [[ "$file" == *.h && -z "${private_scope[$relative]:-}" ]]; then
    installed=1
  fi
  while IFS= read -r included; do
    [[ -z "$included" ]] && continue
    scope="${private_scope[$included]:-}"
    [[ -z "$scope" ]] && continue
    if (( installed )); then
      echo "$relative is installed, yet includes the private header $included"
      bad=1
    elif [[ "$scope" != library && "$scope" != "$area" ]]; then
      echo "$relative includes $included, private to src/$scope"
      bad=1
    fi
  done < <(grep -oE '^#include <libyx/[a-z]+/[^>]+>' "$file" | sed -E 's|#include <libyx/([^>]+)>|\1|' | sort -u)
done < <(find "$src" -name '*.h' -o -name '*.cpp')
exit "$bad"
