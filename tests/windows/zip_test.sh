#!/usr/bin/env bash
# Builds the Windows zip with scripts/build_windows.sh (the libraries are kept in BUILD
# between runs) and unpacks it into ZIP_DIR for the other Windows tests; checks what it
# holds: the window program for the desktop (GUI subsystem, no console), the console
# program, both with the bear icon and the UTF-8 manifest, LUEMINUT.txt Finnish first, the
# licences of everything linked in; and that it makes the installer beside the zip.
#   zip_test.sh ROOT BUILD ZIP_DIR
set -u
root=$1 build=$2 zip_dir=$3
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump zip unzip dpkg-source makensis; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/packages/windows.txt)"; exit 77; }
done
fail() {
    echo "FAIL: $*"
    exit 1
}
rm -rf "$zip_dir"
mkdir -p "$zip_dir"
NALLE_WINDOWS_BUILD_DIR="$build" bash "$root/scripts/build_windows.sh" "$zip_dir" > "$zip_dir/build.log" 2>&1 ||
    { tail -40 "$zip_dir/build.log"; fail "scripts/build_windows.sh failed"; }
zip=$(ls "$zip_dir"/nalle-*-windows-x64.zip)
(cd "$zip_dir" && unzip -q "$zip") || fail "cannot unpack $zip"
folder=${zip%.zip}
[ -d "$folder" ] || fail "the zip does not unpack into $(basename "$folder")"

for file in nalle.exe nalle-cli.exe LUEMINUT.txt licences/nalle-LICENSE.txt licences/libsdl2-copyright.txt \
            licences/libpng1.6-copyright.txt licences/zlib-copyright.txt licences/mingw-w64-copyright.txt; do
    [ -s "$folder/$file" ] || fail "the zip has no $file"
done
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | awk '$1 == "Subsystem" { print $3, $4 }'; }
[ "$(subsystem "$folder/nalle.exe")" = "(Windows GUI)" ] || fail "nalle.exe is $(subsystem "$folder/nalle.exe")"
[ "$(subsystem "$folder/nalle-cli.exe")" = "(Windows CUI)" ] || fail "nalle-cli.exe is $(subsystem "$folder/nalle-cli.exe")"
for program in nalle.exe nalle-cli.exe; do
    # Statically linked: no DLL beyond Windows' own.
    dlls=$(x86_64-w64-mingw32-objdump -p "$folder/$program" | awk '/DLL Name:/ { print tolower($3) }' |
           grep -vE '^(kernel32|user32|gdi32|winmm|imm32|ole32|oleaut32|version|advapi32|setupapi|shell32|msvcrt|api-ms-win-.*)\.dll$')
    [ -z "$dlls" ] || fail "$program needs $dlls"
    grep -q 'activeCodePage' "$folder/$program" || fail "$program has no UTF-8 manifest"
    # The largest of the bear icons, byte for byte, among its resources.
    LC_ALL=C grep -qF "$(head -c 64 "$root/data/icons/nalle-256.png" | tail -c 40 | od -An -tx1 | tr -d ' \n')" \
        <(od -An -tx1 -v "$folder/$program" | tr -d ' \n') || fail "$program has no bear icon"
done
head -1 "$folder/LUEMINUT.txt" | grep -q "^nalle .* Windowsille" || fail "LUEMINUT.txt does not start in Finnish"
grep -q "for Windows (English)" "$folder/LUEMINUT.txt" || fail "LUEMINUT.txt has no English part"
# What SmartScreen shows an unsigned program, and how to go on, in both languages.
for words in "Windows suojasi tietokonettasi" '"Suorita silti"' "Windows protected your PC" '"Run anyway"'; do
    grep -qF "$words" "$folder/LUEMINUT.txt" || fail "LUEMINUT.txt does not say $words"
done
setup=$(ls "$zip_dir"/nalle-*-setup.exe 2>/dev/null)
[ -s "$setup" ] || fail "scripts/build_windows.sh made no installer"
[ "$(x86_64-w64-mingw32-objdump -f "$setup" | awk '/file format/ { print $NF }')" = pei-x86-64 ] ||
    fail "the installer is no 64-bit Windows program"
echo "ok: $(basename "$zip"), $(stat -c %s "$zip") bytes: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
echo "ok: $(basename "$setup"), $(stat -c %s "$setup") bytes"
