#!/usr/bin/env bash
# tools/setup-deps as a user who cannot install: with every package reported
# missing, it prints the root line with the named command's packages only (./play's
# lack the test tools) and ends by saying which command to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# A dpkg-query that knows no package, and an id that is not root's.
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
chmod +x "$fake/dpkg-query" "$fake/id"
fail() { echo "FAIL: $*" >&2; exit 1; }
for command in play test fuzz; do
  status=0
  out=$(PATH="$fake:$PATH" "$root/tools/setup-deps" "$command" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "$command: exit $status, expected 1"
  last=$(printf '%s\n' "$out" | tail -1)
  [ "$last" = "then run ./$command again" ] || fail "$command: last line '$last'"
  printf '%s\n' "$out" | grep -q 'apt-get install .*libsdl2-dev' || fail "$command: no install line"
  if [ "$command" = play ] && printf '%s\n' "$out" | grep -qE 'libgtest-dev|clang-tidy|libclang-rt'; then
    fail "play: asks for the test tools: $out"
  fi
  if [ "$command" = test ] && ! printf '%s\n' "$out" | grep -q 'libgtest-dev'; then
    fail "test: lacks GoogleTest: $out"
  fi
done
echo "1 passed, 0 failed"
