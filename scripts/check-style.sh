#!/usr/bin/env bash
# The quick checks before any build (scripts/test.sh runs this first):
# - every tracked C and C++ source is formatted as clang-format 14 writes it
#   with the repository's .clang-format;
# - every commit subject after the last commit that landed before this check
#   is at most 72 characters long.
# Names what fails and how to mend it; exits 1 when anything does.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir > /dev/null 2>&1; then
  echo "== style: not a git checkout, nothing to check"
  exit 0
fi
status=0

echo "== format (clang-format-14)"
format=clang-format-14
command -v "$format" > /dev/null || { echo "$format is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
# clang-format names each file and line that it would change; a file is
# listed once, whatever its number of changes.
if output=$(git ls-files -z '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' |
  xargs -0 -n 40 -P "${SUITE_JOBS:-$(nproc)}" "$format" --dry-run -Werror 2>&1); then
  :
else
  mapfile -t misformatted < <(sed -n 's/:[0-9]*:[0-9]*: error: code should be clang-formatted.*//p' <<< "$output" | sort -u)
  if [[ ${#misformatted[@]} -gt 0 ]]; then
    echo "These files are not formatted as $format writes them:" >&2
    printf '  %s\n' "${misformatted[@]}" >&2
    echo "Mend them with: $format -i FILE..." >&2
  else
    echo "$format failed:" >&2
    echo "$output" >&2
  fi
  status=1
fi

# The history up to this commit has landed and is not rewritten.
landed=c777a07495cda32c33d97b8ed5de6f3d83143432
limit=72
echo "== commit subjects (at most $limit characters)"
if git rev-parse --verify -q "$landed^{commit}" > /dev/null; then
  long=()
  # Counted in characters, not bytes (a subject may hold an umlaut).
  export LC_ALL=C.UTF-8
  while IFS= read -r line; do
    subject=${line#* }
    ((${#subject} <= limit)) || long+=("$line")
  done < <(git log --format='%h %s' "$landed..HEAD")
  if [[ ${#long[@]} -gt 0 ]]; then
    echo "These commit subjects are longer than $limit characters:" >&2
    printf '  %s\n' "${long[@]}" >&2
    echo "Shorten them (git rebase -i, \"reword\") before the branch lands." >&2
    status=1
  fi
else
  echo "commit ${landed:0:7} is not in this clone (a shallow one?): the subjects are not checked"
fi
exit "$status"
