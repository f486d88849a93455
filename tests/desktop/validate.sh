#!/usr/bin/env bash
# Runs a validator on a file: validate.sh TOOL [ARGUMENTS...] FILE. Skipped (status 77) where the tool is
# not installed.
set -uo pipefail
tool="$1"
if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
fi
output="$("$@" 2>&1)"
status=$?
echo "$output"
exit $status
