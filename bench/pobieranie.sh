#!/bin/sh
# Download benchmark: one large file over HTTPS from a local nginx (static, so
# the server is not the bottleneck), fetched
#   - into memory through the library (build/release/bin/pobieranie_bench),
#   - by curl into RAM (a file on /dev/shm),
#   - by curl to /dev/null,
# each as its own process, interleaved, POWTORZENIA times. Prints the median and
# best throughputs (the best is the figure least disturbed by other load on the
# machine), the CPU time each process used (user + system, whole process), the
# library's ratios to curl and the peak memory of each process.
# Goal: at least 0.95 of curl's throughput into RAM; peak memory at most
# 1.1 x the body + 50 MiB.
#
#   bench/pobieranie.sh            (ROZMIAR_MIB=256 POWTORZENIA=7 by default)
#
# Needs: nginx, curl, openssl, python3, /usr/bin/time (Debian: nginx-light curl
# openssl python3 time).
set -eu

ROZMIAR_MIB=${ROZMIAR_MIB:-256}
POWTORZENIA=${POWTORZENIA:-7}
cd "$(dirname "$0")/.."
REPO=$(pwd)

for PROGRAM in nginx curl openssl python3 /usr/bin/time; do
    command -v "$PROGRAM" >/dev/null 2>&1 || PATH="$PATH:/usr/sbin:/sbin" command -v "$PROGRAM" >/dev/null 2>&1 ||
        { echo "$PROGRAM is not installed" >&2; exit 3; }
done
NGINX=$(PATH="$PATH:/usr/sbin:/sbin" command -v nginx)

echo "== building pobieranie_bench (release)"
flock /tmp/kw-build.lock cmake --preset release >/dev/null
flock /tmp/kw-build.lock cmake --build --preset release --target pobieranie_bench
BENCH="$REPO/build/release/bin/pobieranie_bench"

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

echo "== preparing ${ROZMIAR_MIB} MiB of random data, test CA and nginx"
sh "$REPO/tests/serwery/certyfikaty.sh" "$KATALOG"
mkdir -p "$KATALOG/dane" "$KATALOG/tmp"
head -c $((ROZMIAR_MIB * 1048576)) /dev/urandom >"$KATALOG/dane/plik.bin"
PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sed -e "s|@PORT@|$PORT|g" -e "s|@KATALOG@|$KATALOG|g" -e "s|@DANE@|$KATALOG/dane|g" \
    -e "s|@CERT@|$KATALOG/serwer.pem|g" -e "s|@KLUCZ@|$KATALOG/serwer.key|g" \
    "$REPO/tests/serwery/nginx.conf.in" >"$KATALOG/nginx.conf"
"$NGINX" -p "$KATALOG" -c "$KATALOG/nginx.conf" -e "$KATALOG/nginx-error.log" &
NGINX_PID=$!

URL="https://127.0.0.1:$PORT/plik.bin"
CA="$KATALOG/ca.pem"
for _ in $(seq 50); do
    curl -sS --cacert "$CA" -o /dev/null -r 0-0 "$URL" 2>/dev/null && break
    sleep 0.1
done
# Warm-up: the file into the page cache, TLS code into memory.
curl -sS --http1.1 --cacert "$CA" -o /dev/null "$URL"

WYNIKI="$KATALOG/wyniki.txt"
: >"$WYNIKI"
# $1 label; the rest the command, which prints "<bytes> <seconds>".
zmierz() {
    ETYKIETA=$1
    shift
    /usr/bin/time -f "%M %U %S" -o "$KATALOG/pamiec" "$@" >"$KATALOG/wyjscie"
    echo "$ETYKIETA $(cat "$KATALOG/wyjscie") $(tail -n 1 "$KATALOG/pamiec")" >>"$WYNIKI"
}
echo "== $POWTORZENIA rounds"
for _ in $(seq "$POWTORZENIA"); do
    zmierz biblioteka "$BENCH" "$URL" "$CA"
    zmierz curl-ram curl -sS --http1.1 --cacert "$CA" -o "$RAM/plik.bin" -w '%{size_download} %{time_total}\n' "$URL"
    rm -f "$RAM/plik.bin"
    zmierz curl-null curl -sS --http1.1 --cacert "$CA" -o /dev/null -w '%{size_download} %{time_total}\n' "$URL"
done

python3 - "$WYNIKI" "$ROZMIAR_MIB" <<'PYTHON'
import statistics
import sys

MIB = 1048576
body = int(sys.argv[2]) * MIB
rates = {}
cpu = {}
peaks = {}
for line in open(sys.argv[1]):
    label, size, seconds, rss_kib, user, system = line.split()
    if int(size) != body:
        sys.exit("%s received %s bytes, not %d" % (label, size, body))
    rates.setdefault(label, []).append(body / float(seconds) / MIB)
    cpu.setdefault(label, []).append(float(user) + float(system))
    peaks[label] = max(peaks.get(label, 0), int(rss_kib) / 1024)

median = {label: statistics.median(values) for label, values in rates.items()}
best = {label: max(values) for label, values in rates.items()}
print()
print("%-12s %16s %16s %16s %16s" % ("", "MiB/s (median)", "MiB/s (best)", "CPU s (median)", "peak RSS (MiB)"))
for label in ("biblioteka", "curl-ram", "curl-null"):
    print("%-12s %16.1f %16.1f %16.3f %16.1f"
          % (label, median[label], best[label], statistics.median(cpu[label]), peaks[label]))
print()
for name, figures in (("median", median), ("best", best)):
    ram = figures["biblioteka"] / figures["curl-ram"]
    null = figures["biblioteka"] / figures["curl-null"]
    print("library / curl into RAM (%s):  %.3f  (goal >= 0.95: %s)" % (name, ram, "met" if ram >= 0.95 else "MISSED"))
    print("library / curl /dev/null (%s): %.3f" % (name, null))
limit = 1.1 * body / MIB + 50
print("library peak memory: %.1f MiB  (goal <= %.1f MiB: %s)"
      % (peaks["biblioteka"], limit, "met" if peaks["biblioteka"] <= limit else "MISSED"))
PYTHON
