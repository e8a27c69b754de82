#!/usr/bin/env bash
# Rewrites the fixture streams with mono's binary formatter, and their canonical text.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixtures="$here/../fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/Assembly-CSharp.exe" "$here/NrbfPeer.cs"
mkdir -p "$fixtures"
mono "$work/Assembly-CSharp.exe" write "$fixtures"
for stream in "$fixtures"/*.nrbf; do
  mono "$work/Assembly-CSharp.exe" dump "$stream" > "${stream%.nrbf}.txt"
done
