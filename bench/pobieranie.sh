#!/bin/sh
# Download benchmark against a local nginx over HTTPS (static, so the server is
# not the bottleneck). Each round runs, as separate processes, interleaved:
#   program   the program itself in console mode (tester-pobierania -konsola),
#             which downloads both of its resources into memory, as a user runs it
#   curl-ram  curl fetching the same two resources into RAM (/dev/shm), one process
#   plik      the library's file download (PobierzPlik, bench/pobieranie_bench.cpp)
#             into a file on disk
#   curl-o    curl -o of the same resource to the same file system
# Prints per command the median wall time, its spread (min..max over the
# rounds) and the peak memory, then the ratios (curl's time / ours: 1.0 means
# as fast as curl, more is faster) with the range the spread allows.
# Goals: program >= 1.0 x curl into RAM; file download >= 1.0 x curl -o;
# program peak memory <= one body + 30 MiB.
#
#   bench/pobieranie.sh            (ROZMIAR_MIB=256 POWTORZENIA=9 by default)
#
# BUDOWA=<folder> takes the binaries from another build folder and builds
# nothing. Needs: nginx, curl, openssl, python3 (Debian: nginx-light curl
# openssl python3).
set -eu

ROZMIAR_MIB=${ROZMIAR_MIB:-256}
POWTORZENIA=${POWTORZENIA:-9}
cd "$(dirname "$0")/.."
REPO=$(pwd)

for PROGRAM in nginx curl openssl python3; do
    command -v "$PROGRAM" >/dev/null 2>&1 || PATH="$PATH:/usr/sbin:/sbin" command -v "$PROGRAM" >/dev/null 2>&1 ||
        { echo "$PROGRAM is not installed" >&2; exit 3; }
done
NGINX=$(PATH="$PATH:/usr/sbin:/sbin" command -v nginx)

if [ -n "${BUDOWA:-}" ]; then
    BIN="$BUDOWA/bin"
else
    echo "== building tester-pobierania and pobieranie_bench (release)"
    [ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
    cmake --build --preset release --target tester-pobierania pobieranie_bench
    BIN="$REPO/build/release/bin"
fi

KATALOG=$(mktemp -d)
RAM=$(mktemp -d /dev/shm/kw-pobieranie.XXXXXX)
NGINX_PID=
sprzatanie() {
    if [ -n "$NGINX_PID" ]; then
        kill "$NGINX_PID" 2>/dev/null || true
        wait "$NGINX_PID" 2>/dev/null || true
    fi
    rm -rf "$KATALOG" "$RAM"
}
trap sprzatanie EXIT
trap 'exit 130' INT TERM

echo "== preparing ${ROZMIAR_MIB} MiB resources, test CA and nginx"
sh "$REPO/tests/serwery/certyfikaty.sh" "$KATALOG"
# The program's two resources, at the paths it asks for.
mkdir -p "$KATALOG/dane/nbp" "$KATALOG/dane/serwis" "$KATALOG/tmp" "$KATALOG/cel"
head -c $((ROZMIAR_MIB * 1048576)) /dev/urandom >"$KATALOG/dane/nbp/datybraktabel.txt"
cp "$KATALOG/dane/nbp/datybraktabel.txt" "$KATALOG/dane/serwis/aktualizacje.php"
PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sed -e "s|@PORT@|$PORT|g" -e "s|@KATALOG@|$KATALOG|g" -e "s|@DANE@|$KATALOG/dane|g" \
    -e "s|@CERT@|$KATALOG/serwer.pem|g" -e "s|@KLUCZ@|$KATALOG/serwer.key|g" \
    "$REPO/tests/serwery/nginx.conf.in" >"$KATALOG/nginx.conf"
"$NGINX" -p "$KATALOG" -c "$KATALOG/nginx.conf" -e "$KATALOG/nginx-error.log" &
NGINX_PID=$!

HOST="127.0.0.1:$PORT"
URL1="https://$HOST/nbp/datybraktabel.txt"
URL2="https://$HOST/serwis/aktualizacje.php?nrzabezp=0&typzabezp=2&produkt=TELMARQS"
CA="$KATALOG/ca.pem"
for _ in $(seq 50); do
    curl -sS --cacert "$CA" -o /dev/null -r 0-0 "$URL1" 2>/dev/null && break
    sleep 0.1
done
# Warm-up: the files into the page cache, TLS code into memory.
curl -sS --http1.1 --cacert "$CA" -o /dev/null "$URL1" -o /dev/null "$URL2"

# No proxy from the environment for anyone: the direct transfer is measured.
unset https_proxy HTTPS_PROXY http_proxy HTTP_PROXY all_proxy ALL_PROXY

python3 - "$POWTORZENIA" "$ROZMIAR_MIB" "$BIN" "$HOST" "$CA" "$URL1" "$URL2" "$RAM" "$KATALOG/cel" <<'PYTHON'
import os
import statistics
import subprocess
import sys
import time

rounds, size_mib, bin_dir, host, ca, url1, url2, ram, disk = sys.argv[1:]
rounds = int(rounds)
body = int(size_mib) * 1048576
MIB = 1048576.0

commands = {
    "program": ([os.path.join(bin_dir, "tester-pobierania"), "-konsola", "-(RodzajPolaczenia)1",
                 "-(SerwerWWW)" + host, "-(SerwerAktualizacji)" + host, "-(PlikCA)" + ca], 2 * body),
    "curl-ram": (["curl", "-sS", "--http1.1", "--cacert", ca, "-o", os.path.join(ram, "1"), url1,
                  "-o", os.path.join(ram, "2"), url2], 2 * body),
    "plik": ([os.path.join(bin_dir, "pobieranie_bench"), url1, ca, os.path.join(disk, "plik.bin")], body),
    "curl-o": (["curl", "-sS", "--http1.1", "--cacert", ca, "-o", os.path.join(disk, "curl.bin"),
                "-w", "%{size_download} %{time_total}", url1], body),
}
# The library's own parameters file must not change the measured program.
env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(disk, "config"), XDG_DATA_HOME=os.path.join(disk, "data"))

times = {name: [] for name in commands}
# The transfer alone, as each process measures it (without its own start).
inner = {"plik": [], "curl-o": []}
peaks = {name: 0.0 for name in commands}
for _ in range(rounds):
    for name, (argv, _expected) in commands.items():
        # The previous command's file must not be written back during this one.
        os.sync()
        start = time.perf_counter()
        process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        out, err = process.communicate()
        elapsed = time.perf_counter() - start
        if process.returncode != 0:
            sys.exit("%s failed (%d): %s %s" % (name, process.returncode, out.decode(errors="replace"),
                                                 err.decode(errors="replace")))
        times[name].append(elapsed)
        if name in inner:
            inner[name].append(float(out.split()[1]))
        for path in (os.path.join(ram, "1"), os.path.join(ram, "2")):
            if name == "curl-ram" and os.path.getsize(path) != body:
                sys.exit("curl-ram received %d bytes" % os.path.getsize(path))
        if name == "plik" and os.path.getsize(os.path.join(disk, "plik.bin")) != body:
            sys.exit("plik received the wrong size")
        for path in (os.path.join(ram, "1"), os.path.join(ram, "2"), os.path.join(disk, "plik.bin"),
                     os.path.join(disk, "curl.bin")):
            if os.path.exists(path):
                os.remove(path)

# Peak memory: one more run of each under getrusage of its own.
for name, (argv, _expected) in commands.items():
    process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, _, usage = os.wait4(process.pid, 0)
    peaks[name] = usage.ru_maxrss / 1024.0
    for path in (os.path.join(ram, "1"), os.path.join(ram, "2"), os.path.join(disk, "plik.bin"),
                 os.path.join(disk, "curl.bin")):
        if os.path.exists(path):
            os.remove(path)

print()
print("%-9s %10s %10s %10s %12s %11s" % ("", "median s", "min s", "max s", "MiB/s (med)", "peak MiB"))
for name, (_argv, volume) in commands.items():
    t = times[name]
    print("%-9s %10.3f %10.3f %10.3f %12.1f %11.1f"
          % (name, statistics.median(t), min(t), max(t), volume / statistics.median(t) / MIB, peaks[name]))
print()


def ratio(ours, theirs, goal_label):
    med = statistics.median(times[theirs]) / statistics.median(times[ours])
    low = min(times[theirs]) / max(times[ours])
    high = max(times[theirs]) / min(times[ours])
    print("%-38s %.3f  (spread %.3f .. %.3f)  goal >= 1.0: %s"
          % (goal_label, med, low, high, "met" if med >= 1.0 else "MISSED"))


ratio("program", "curl-ram", "program / curl into RAM (median):")
ratio("plik", "curl-o", "file download / curl -o (median):")
print("%-38s %.3f  (without either process's start: %.3f s and %.3f s median)"
      % ("file transfer alone / curl -o's:", statistics.median(inner["curl-o"]) / statistics.median(inner["plik"]),
         statistics.median(inner["plik"]), statistics.median(inner["curl-o"])))
limit = body / MIB + 30
print("program peak memory: %.1f MiB  (goal <= %.1f MiB: %s)"
      % (peaks["program"], limit, "met" if peaks["program"] <= limit else "MISSED"))
PYTHON
