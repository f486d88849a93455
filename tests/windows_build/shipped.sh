#!/usr/bin/env bash
# shipped.sh EXE ROOT: the Windows program as it ships is a release build: it imports no assertion handler
# and holds no path of the build machine (the sources' folder, its parent or the build's), no link time; it
# is marked as aware of Terminal Server; its manifest asks for the common controls of version 6 and its
# version information carries the licence's copyright line.
set -euo pipefail
exe="$1" root="$2"
objdump=x86_64-w64-mingw32-objdump
failed=0
fail() { echo "FAIL: $*"; failed=1; }

headers="$("$objdump" -p "$exe")"
grep -qiE '\b_?_?assert\b|_wassert' <<< "$headers" && fail "it imports an assertion handler"
grep -q 'TERMINAL_SERVICE_AWARE' <<< "$headers" || fail "it is not marked as aware of Terminal Server"
grep -qE '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970' <<< "$headers" ||
    fail "it holds a link time: $(grep '^Time/Date' <<< "$headers")"
for path in "$root" "$(dirname "$root")" "$(dirname "$(dirname "$exe")")"; do
    LC_ALL=C grep -qaF "$path" "$exe" && fail "it holds the build machine's path $path"
done
LC_ALL=C grep -qaF 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$exe" ||
    fail "its manifest asks for no common controls of version 6"
# The version information's strings are UTF-16.
copyright="$(grep -m1 '^Copyright' "$root/LICENSE")"
strings -a -el "$exe" | grep -qxF "$copyright. MIT License." ||
    fail "its version information has no copyright line '$copyright. MIT License.'"
[ "$failed" = 0 ] && echo "the shipped program: a release build, nothing of the build machine inside"
exit "$failed"
