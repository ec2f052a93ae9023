#!/usr/bin/env bash
# nalle-cli.exe under Wine answers bad input as the Linux program does: the same exit code,
# the same stdout and the same one line on stderr, for each command line of the table; and
# Ctrl+C (SIGINT, which Wine hands to the program as a console's Ctrl+C) ends a run with 130.
#   runner_errors_test.sh NALLE ZIP_DIR WINE_DIR WORK
set -u
nalle=$1 zip_dir=$2 wine_dir=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
rm -rf "$work"
mkdir -p "$work/Kansiö"
cd "$work"
printf 'a\n{NOPE}\n' > 'rikki.txt'
printf 'v' > 'näppäimet.txt'
truncate -s 65M 'suuri.txt'  # past the most a key script may be

# One command line a row, its arguments separated by '|'.
cases=(
    "--headless|--bogus"
    "--headless|--keys"
    "--headless|--keys-file|puuttuu.txt"
    "--headless|--keys-file|Kansiö"
    "--headless|--keys-file|rikki.txt"
    "--headless|--keys-file|suuri.txt"
    "--headless|--keys|{ENTER}|--keys-file|näppäimet.txt"
    "--headless|--keys|x|--clock|25:00:00.00"
    "--headless|--keys|x|--text|Kansiö"
    "--headless|--keys|x|--text|puuttuva kansio/ulos.txt"
    "--headless|--keys|x|--text|sama.txt|--events|sama.txt"
    "--headless|--keys|x|--pixels|Kansiö/"
    "--headless|--keys-file|näppäimet.txt|--text|-"
    "--headless|--help"
    "--bogus"
    "--scale|99"
    "--scale"
    "--record|x.rec|--replay|y.rec"
    "--record|Kansiö|--mute"
    "--replay|Kansiö"
    "--replay|puuttuu.rec"
    "--version"
    "--help"
)
status=0
for row in "${cases[@]}"; do
    IFS='|' read -r -a arguments <<< "$row"
    "$nalle" "${arguments[@]}" > linux.out 2> linux.err
    linux_code=$?
    wine "$cli" "${arguments[@]}" > windows.out 2> windows.err
    windows_code=$?
    shown=${row//|/ }
    # The help names where each system keeps the games; the rest is the same.
    [ "$row" = "--help" ] && sed -i 's|^\( *\)%LOCALAPPDATA%\\nalle,|\1$XDG_STATE_HOME/nalle, ~/.local/state/nalle,|' windows.out
    if [ "$linux_code" != "$windows_code" ]; then
        echo "FAIL: $shown: exit code $windows_code, on Linux $linux_code"
        status=1
    elif ! cmp -s linux.out windows.out; then
        echo "FAIL: $shown: stdout differs"
        diff linux.out windows.out | head -5
        status=1
    elif ! cmp -s linux.err windows.err; then
        echo "FAIL: $shown: stderr differs"
        diff linux.err windows.err | head -5
        status=1
    else
        echo "ok: $shown: exit code $windows_code"
    fi
done

# The run waits for its key script from a FIFO; once it has opened it, it is stopped.
mkfifo keys.fifo
wine "$cli" --headless --keys-file keys.fifo --text ulos.txt > /dev/null 2> interrupted.err &
run=$!
exec 3> keys.fifo  # returns once the program reads
kill -INT "$run"
wait "$run"
code=$?
exec 3>&-
if [ "$code" = 130 ] && [ ! -e ulos.txt ] && [ -z "$(ls -A | grep '^\.nalle')" ]; then
    echo "ok: Ctrl+C ends a run with exit code 130, nothing written"
else
    echo "FAIL: Ctrl+C gave exit code $code: $(cat interrupted.err)"
    status=1
fi
exit $status
