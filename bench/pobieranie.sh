#!/bin/sh
# Download benchmark: one large file over HTTPS from a local nginx (static, so
# the server is not the bottleneck), fetched
#   - into memory through the library (build/release/bin/pobieranie_bench),
#   - by curl into RAM (a file on /dev/shm),
#   - by curl to /dev/null,
# each as its own process, interleaved, POWTORZENIA times. Prints the median
# throughputs, the library's ratios to curl and the peak memory of each process.
# Goal: at least 0.95 of curl's throughput into RAM; peak memory at most
# 1.1 x the body + 50 MiB.
#
#   bench/pobieranie.sh            (ROZMIAR_MIB=256 POWTORZENIA=5 by default)
#
# Needs: nginx, curl, openssl, python3, /usr/bin/time (Debian: nginx-light curl
# openssl python3 time).
set -eu

ROZMIAR_MIB=${ROZMIAR_MIB:-256}
POWTORZENIA=${POWTORZENIA:-5}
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
    /usr/bin/time -f "%M" -o "$KATALOG/pamiec" "$@" >"$KATALOG/wyjscie"
    echo "$ETYKIETA $(cat "$KATALOG/wyjscie") $(tail -n 1 "$KATALOG/pamiec")" >>"$WYNIKI"
}
echo "== $POWTORZENIA rounds"
for _ in $(seq "$POWTORZENIA"); do
    zmierz biblioteka sh -c '"$1" "$2" "$3" | awk "{print \$2, \$4}"' sh "$BENCH" "$URL" "$CA"
    zmierz curl-ram curl -sS --http1.1 --cacert "$CA" -o "$RAM/plik.bin" -w '%{size_download} %{time_total}\n' "$URL"
    rm -f "$RAM/plik.bin"
    zmierz curl-null curl -sS --http1.1 --cacert "$CA" -o /dev/null -w '%{size_download} %{time_total}\n' "$URL"
done

python3 - "$WYNIKI" "$ROZMIAR_MIB" <<'PYTHON'
import statistics
import sys

MIB = 1048576
rows = {}
for line in open(sys.argv[1]):
    label, size, seconds, rss_kib = line.split()
    rows.setdefault(label, []).append((int(size), float(seconds), int(rss_kib)))
body = int(sys.argv[2]) * MIB

def rate(label):
    for size, _, _ in rows[label]:
        if size != body:
            sys.exit("%s received %d bytes, not %d" % (label, size, body))
    return statistics.median(body / seconds / MIB for _, seconds, _ in rows[label])

def peak(label):
    return max(rss for _, _, rss in rows[label]) / 1024

print()
print("%-12s %14s %16s" % ("", "MiB/s (median)", "peak RSS (MiB)"))
for label in ("biblioteka", "curl-ram", "curl-null"):
    print("%-12s %14.1f %16.1f" % (label, rate(label), peak(label)))
ratio_ram = rate("biblioteka") / rate("curl-ram")
ratio_null = rate("biblioteka") / rate("curl-null")
limit = 1.1 * body / MIB + 50
print()
print("library / curl into RAM:  %.3f  (goal >= 0.95: %s)" % (ratio_ram, "met" if ratio_ram >= 0.95 else "MISSED"))
print("library / curl /dev/null: %.3f" % ratio_null)
print("library peak memory:      %.1f MiB  (goal <= %.1f MiB: %s)"
      % (peak("biblioteka"), limit, "met" if peak("biblioteka") <= limit else "MISSED"))
PYTHON
