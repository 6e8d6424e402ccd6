#!/usr/bin/env bash
# Every function with external linkage that libyx defines is either exported from the shared library
# or declared in a header that says it is private to the library (and so is not installed): a host
# that calls what an installed header declares always links. And the C functions the library exports
# are exactly those its C header declares: none missing, none that a host could not know of.
# Usage: check_exports.sh STATIC_ARCHIVE SHARED_LIBRARY SOURCE_DIR C_HEADER
set -euo pipefail
archive="$1"
shared="$2"
src="$3"
c_header="$4"

private_text="$(mktemp)"
trap 'rm -f "$private_text"' EXIT
while IFS= read -r header; do
  if head -n 6 "$header" | grep -q "Private to"; then
    cat "$header" >> "$private_text"
  fi
done < <(find "$src" -name '*.h')

exported="$(nm -D --defined-only "$shared" | awk '{print $3}' | sort -u)"
defined="$(nm --defined-only -g "$archive" 2>/dev/null | awk 'NF == 3 && $2 == "T" {print $3}' | sort -u)"
hidden="$(comm -23 <(echo "$defined") <(echo "$exported") | c++filt)"

missing=0
while IFS= read -r symbol; do
  [[ -z "$symbol" ]] && continue
  # The first component of the qualified name: the class, namespace or free function.
  name="${symbol%%(*}"
  name="${name#non-virtual thunk to }"
  name="${name#virtual thunk to }"
  name="${name%%::*}"
  name="${name%%\[*}"
  name="${name##* }"
  case "$name" in std | __* | ogdf | "") continue ;; esac
  if ! grep -qw -- "$name" "$private_text"; then
    echo "not exported, yet declared outside a private header: $symbol"
    missing=1
  fi
done <<< "$hidden"

declared_c="$(tr '\n' ' ' < "$c_header" | grep -oE 'YX_EXPORT[^;(]*[^A-Za-z0-9_]yx_[A-Za-z0-9_]+[[:space:]]*\(' |
  grep -oE 'yx_[A-Za-z0-9_]+' | sort -u)"
exported_c="$(echo "$exported" | grep -E '^yx_' | sort -u || true)"
if [[ -z "$declared_c" ]]; then
  echo "no C function found in $c_header"
  missing=1
fi
while IFS= read -r symbol; do
  [[ -z "$symbol" ]] && continue
  echo "C function declared but not exported: $symbol"
  missing=1
done < <(comm -23 <(echo "$declared_c") <(echo "$exported_c"))
while IFS= read -r symbol; do
  [[ -z "$symbol" ]] && continue
  echo "C function exported but not declared in the C header: $symbol"
  missing=1
done < <(comm -13 <(echo "$declared_c") <(echo "$exported_c"))
exit "$missing"
