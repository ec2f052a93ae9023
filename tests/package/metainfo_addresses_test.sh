#!/bin/bash
# The metainfo names a home page and a screenshot only where the publisher gives their
# addresses, and is valid either way (appstreamcli, pedantic, no network); an address that
# is no http(s) address stops the build.
#   metainfo_addresses_test.sh SOURCE_DIR APP_ID VERSION
set -uo pipefail
source_dir=$1 app_id=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
say() { echo "metainfo: $*"; status=1; }

make_metainfo() {  # output, settings...
    local out=$1
    shift
    cmake -DTEMPLATE="$source_dir/data/$app_id.metainfo.xml.in" -DOUTPUT="$out" -DPROJECT_VERSION="$version" \
          -DNALLE_RELEASE_DATE=2026-12-30 "$@" -P "$source_dir/data/metainfo.cmake"
}
validate() {  # file, what
    local report
    report=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || say "$2 is not valid: $report"
}

make_metainfo "$work/none.xml" || say "no metainfo without addresses"
validate "$work/none.xml" "the one without addresses"
grep -Eq '<url|<screenshot|<caption' "$work/none.xml" && say "without addresses it names one: $(grep -E '<url|<screenshot|<caption' "$work/none.xml")"

home='https://example.org/nalle/?kieli=fi&v=1'
shot='https://example.org/nalle/round.png'
make_metainfo "$work/given.xml" -DNALLE_HOMEPAGE_URL="$home" -DNALLE_SCREENSHOT_URL="$shot" || say "no metainfo with addresses"
validate "$work/given.xml" "the one with addresses"
grep -qF '<url type="homepage">https://example.org/nalle/?kieli=fi&amp;v=1</url>' "$work/given.xml" || say "no home page"
grep -qF ">$shot</image>" "$work/given.xml" || say "no screenshot"
grep -q '<caption>' "$work/given.xml" || say "the screenshot has no caption"

for bad in 'nalle.example' 'ftp://example.org/' 'https://'; do
    make_metainfo "$work/bad.xml" -DNALLE_HOMEPAGE_URL="$bad" >/dev/null 2>&1 && say "the home page '$bad' was taken"
done
[ "$status" = 0 ] && echo "ok: addresses only where given, valid either way"
exit $status
