# Shared by the Windows tests: the unpacked zip's programs run under Wine, in a Wine prefix
# inside the build folder whose user is "Käyttäjä" (so the profile, the Pictures folder
# and every path under them have non-ASCII names). Source it after setting zip_dir and
# wine_dir (and prefix_name, if not the shared "prefix"); a test skips (77) when Wine or the
# cross compiler is missing.
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in wine wineboot wineserver x86_64-w64-mingw32-g++-posix zip unzip; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh installs scripts/packages/windows.txt and windows-tests.txt)"
done

export WINEPREFIX="$wine_dir/${prefix_name:-prefix}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export USER=Käyttäjä LOGNAME=Käyttäjä HOME="$wine_dir/home/Käyttäjä"
pictures="$HOME/Pictures"  # C:\users\Käyttäjä\Pictures is a link to it

cli=$(ls "$zip_dir"/nalle-*-windows-x64/nalle-cli.exe 2>/dev/null | head -1)
[ -n "$cli" ] || fail "no unpacked zip in $zip_dir (the test windows.zip makes it)"
gui="$(dirname "$cli")/nalle.exe"
[ -f "$WINEPREFIX/system.reg" ] || fail "no Wine prefix in $WINEPREFIX (the test windows.wine_prefix makes it)"

# Compiles tests/windows/desktop_probe.cpp, which asks Windows what it knows of nalle.exe's
# windows, into FOLDER/desktop_probe.exe and sets probe to it.
build_desktop_probe() {  # folder
    probe="$1/desktop_probe.exe"
    x86_64-w64-mingw32-g++-posix -municode -O2 -static -Wall -Wextra -o "$probe" \
        "$(dirname "${BASH_SOURCE[0]}")/desktop_probe.cpp" || fail "cannot compile desktop_probe.cpp"
}
