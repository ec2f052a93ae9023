#!/bin/bash
# One release, one version and date everywhere a player or packager reads them: the
# program (CMake's project version), the changelog, debian/changelog, the manual pages
# and the metainfo's release (both made from CMake's version and data/CMakeLists.txt's date).
#   versions_agree_test.sh SOURCE_DIR BUILD_DIR VERSION APP_ID
set -euo pipefail
source_dir=$1 build=$2 version=$3 app_id=$4
status=0
say() { echo "versions: $*"; status=1; }

changelog_head=$(grep -m1 '^## ' "$source_dir/CHANGELOG.md")
[[ "$changelog_head" == "## $version ("*")" ]] || say "CHANGELOG.md's newest entry is '$changelog_head', not $version"
date=$(sed 's/.*(\(.*\)).*/\1/' <<<"$changelog_head")
debian=$(sed -n '1s/^nalle (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[[ "$debian" == "$version" || "$debian" == "$version-"* ]] || say "debian/changelog is at $debian"
for page in "$build"/data/man/nalle.6 "$build"/data/man/fi/nalle.6; do
    grep -q "^\.TH NALLE 6 $date \"nalle $version\"" "$page" || say "$page has $(grep '^\.TH' "$page")"
done
grep -q "<release version=\"$version\" date=\"$date\">" "$build/data/$app_id.metainfo.xml" ||
    say "the metainfo's release is not $version of $date"
exit $status
