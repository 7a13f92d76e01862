#!/bin/sh
# Peak memory of the program (tester-pobierania -konsola, as a user runs it)
# when the web server sends a hostile body for its first resource, and the
# mirror the same after it, with the default ceiling (LimitPobieraniaDoPamieci
# 1024 MiB). Beside it, the same program given an honest body of the ceiling's
# size with its length announced. Bodies, from the loopback origin of the
# tests (tests/serwery/origin.py) over HTTPS:
#   announced  1024 MiB with Content-Length (the honest body at the ceiling)
#   chunked    a chunked body that never ends
#   gzip-bomb  10 GiB of zeros as a gzip body of about 10 MiB
# Prints per body the peak resident set, the exit code and the first line of
# the result. Goal: every peak <= the ceiling + 64 MiB.
#
#   bench/pamiec.sh
#
# BUDOWA=<folder> takes the program from another build folder and builds
# nothing. Needs: openssl, python3.
set -eu

cd "$(dirname "$0")/.."
REPO=$(pwd)
LIMIT_MIB=1024

if [ -n "${BUDOWA:-}" ]; then
    BIN="$BUDOWA/bin"
else
    echo "== building tester-pobierania (release)"
    [ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
    cmake --build --preset release --target tester-pobierania
    BIN="$REPO/build/release/bin"
fi

KATALOG=$(mktemp -d)
ORIGIN_PID=
sprzatanie() {
    if [ -n "$ORIGIN_PID" ]; then
        kill "$ORIGIN_PID" 2>/dev/null || true
        wait "$ORIGIN_PID" 2>/dev/null || true
    fi
    rm -rf "$KATALOG"
}
trap sprzatanie EXIT
trap 'exit 130' INT TERM

sh "$REPO/tests/serwery/certyfikaty.sh" "$KATALOG"
python3 -B "$REPO/tests/serwery/origin.py" --folder "$KATALOG" --cert "$KATALOG/serwer.pem" \
    --key "$KATALOG/serwer.key" >"$KATALOG/port.txt" &
ORIGIN_PID=$!
for _ in $(seq 50); do
    grep -q PORT "$KATALOG/port.txt" 2>/dev/null && break
    sleep 0.1
done
PORT=$(sed -n 's/^PORT //p' "$KATALOG/port.txt")

unset https_proxy HTTPS_PROXY http_proxy HTTP_PROXY all_proxy ALL_PROXY

python3 - "$BIN/tester-pobierania" "$KATALOG" "$PORT" "$LIMIT_MIB" <<'PYTHON'
import json
import os
import subprocess
import sys

program, folder, port, limit_mib = sys.argv[1:]
limit_mib = int(limit_mib)
host = "127.0.0.1:%s" % port
bodies = {
    "announced": {"Rozmiar": limit_mib * 1048576},
    "chunked": {"BezKonca": True},
    "gzip-bomb": {"BombaGzipMiB": 10240},
}
argv = [program, "-konsola", "-(RodzajPolaczenia)1", "-(SerwerWWW)" + host, "-(SerwerAktualizacji)" + host,
        "-(PlikCA)" + os.path.join(folder, "ca.pem"), "-(LimitPobieraniaDoPamieci)%d" % limit_mib]
# The library's own parameters file must not change the measured program.
env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_DATA_HOME=os.path.join(folder, "data"))
env.pop("DISPLAY", None)
env.pop("WAYLAND_DISPLAY", None)

goal = limit_mib + 64
print()
print("%-10s %9s %5s  %s" % ("body", "peak MiB", "exit", "result"))
met = True
for name, body in bodies.items():
    routes = {"/nbp/datybraktabel.txt": body, "/download/nbp/datybraktabel.txt": body,
              "/serwis/aktualizacje.php": {"Tresc": "b2s="}}
    with open(os.path.join(folder, "trasy.json.new"), "w") as f:
        json.dump(routes, f)
    os.replace(os.path.join(folder, "trasy.json.new"), os.path.join(folder, "trasy.json"))
    process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out = process.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(process.pid, 0)
    peak = usage.ru_maxrss / 1024.0
    lines = [line for line in out.splitlines() if line and not line.startswith("B\u0142\u0105d testu")]
    met = met and peak <= goal
    print("%-10s %9.1f %5d  %s" % (name, peak, os.waitstatus_to_exitcode(status), lines[0] if lines else ""))
print()
print("goal: every peak <= %d MiB (the ceiling + 64 MiB): %s" % (goal, "met" if met else "MISSED"))
PYTHON
