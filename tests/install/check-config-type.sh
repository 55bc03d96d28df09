#!/usr/bin/env bash
# The shipped type of a game config is a valid shared-mime-info package that
# gives every *.cfg file that type.
#   check-config-type.sh MIME_PACKAGE.xml
set -euo pipefail
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$1" "$mime/packages/tarnwell.xml"
update-mime-database "$mime"
grep -qx 'text/x-quake3-config:\*\.cfg' "$mime/globs"
