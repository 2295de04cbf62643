#!/usr/bin/env bash
# Validates the game's desktop entry and AppStream metainfo with Debian's validators
# (desktop-file-validate, appstreamcli): any issue they report, even a hint, fails.
#   validate.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1 metainfo=$2
status=0

out=$(desktop-file-validate "$desktop" 2>&1)
rc=$?
echo "desktop-file-validate $(basename "$desktop"): exit $rc${out:+, says:}"
[ -n "$out" ] && echo "$out"
{ [ $rc -ne 0 ] || [ -n "$out" ]; } && status=1

# --strict fails on every issue above the pedantic ones; --no-net: the screenshots' addresses
# are not fetched.
out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)
rc=$?
echo "appstreamcli validate --no-net --strict $(basename "$metainfo"): exit $rc"
echo "$out"
[ $rc -ne 0 ] && status=1

exit $status
