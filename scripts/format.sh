#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format.
#   scripts/format.sh            format every tracked source in place
#   scripts/format.sh FILE...    format only these files
#   scripts/format.sh --check    list sources that differ from the format (exit 1 if any)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { apt-get install -y -qq clang-format >/dev/null; }
if [[ "${1:-}" == "--check" ]]; then
  bad=0
  while read -r f; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then echo "$f"; bad=1; fi
  done < <(git ls-files '*.cpp' '*.h')
  exit $bad
fi
if (($#)); then clang-format -i "$@"; else git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i; fi
