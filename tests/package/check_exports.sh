#!/usr/bin/env bash
# Usage: check_exports.sh SOURCE_DIR DEVELOPER_LIB RELEASE_LIB
# Internal classes and functions (marked BRENQUIL_AUTOTEST_EXPORT under src/)
# must be exported by a developer build and by no build meant to install.
set -euo pipefail
src=$1 developer=$2 release=$3

mapfile -t names < <(
  {
    grep -rhoE '(class|struct) BRENQUIL_AUTOTEST_EXPORT [A-Za-z_][A-Za-z0-9_]*' "$src/src" | awk '{print $3 "::"}'
    grep -rhE '^\s*BRENQUIL_AUTOTEST_EXPORT [^(]*\(' "$src/src" | sed -E 's/\(.*//; s/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)$/\1(/'
  } | sort -u)
[ ${#names[@]} -gt 0 ] || { echo "check_exports: no internal names found under $src/src" >&2; exit 1; }

exported() { nm -DC --defined-only "$1" | awk '{ $1 = ""; $2 = ""; print }'; }
count() { # library, name -> number of exported symbols that name it
  local pattern
  case $2 in
    # A class: any member of it.
    *::) pattern="(^|[^A-Za-z0-9_])$2" ;;
    # A function: at global scope or in namespaces (lower-case), not a
    # public class's member of the same name.
    *) pattern="(^| )([a-z_][a-z0-9_]*::)*${2%(}\\(" ;;
  esac
  exported "$1" | grep -cE "$pattern" || true
}

missing=0 leaked=0
for n in "${names[@]}"; do
  [ "$(count "$developer" "$n")" -gt 0 ] || { echo "check_exports: developer build does not export $n" >&2; missing=$((missing + 1)); }
  c=$(count "$release" "$n")
  if [ "$c" -gt 0 ]; then
    echo "check_exports: the release library exports internal $n ($c symbols)" >&2
    leaked=$((leaked + 1))
  fi
done
public=$(exported "$release" | grep -c 'morvu::' || true)
echo "check_exports: ${#names[@]} internal names, $public public symbols in namespace morvu; $leaked leaked, $missing not seen in the developer build"
[ "$leaked" -eq 0 ] && [ "$missing" -eq 0 ]
