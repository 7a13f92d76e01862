#!/bin/sh
# Makes a throw-away test CA and the server certificates the tests need, in the
# folder given as the only argument:
#   ca.pem                      the CA certificate (what clients trust)
#   serwer.pem, serwer.key      127.0.0.1 and localhost, signed by the CA
#   zla-nazwa.pem, zla-nazwa.key  signed by the CA for a host nobody connects to
#   samopodpisany.pem, samopodpisany.key  127.0.0.1 and localhost, self-signed
#   wygasly.pem, wygasly.key    127.0.0.1 and localhost, signed by the CA, expired
# EC P-256 keys keep this fast; nothing here is ever used outside a test run.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 FOLDER (an existing folder)" >&2
    exit 2
fi
command -v openssl >/dev/null || { echo "openssl is not installed" >&2; exit 3; }
cd "$1"

klucz() {
    openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null
}

# $1 name, $2 subjectAltName, $3 days valid (default 2; -1 makes it expired)
podpisany_przez_ca() {
    klucz "$1.key"
    openssl req -new -key "$1.key" -subj "/CN=$1" -out "$1.csr"
    printf 'subjectAltName=%s\nbasicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n' "$2" >"$1.ext"
    openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -CAcreateserial \
        -days "${3:-2}" -sha256 -extfile "$1.ext" -out "$1.pem" 2>/dev/null
    rm -f "$1.csr" "$1.ext"
}

klucz ca.key
openssl req -new -x509 -key ca.key -subj "/CN=Testowe CA" -days 2 -sha256 \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -out ca.pem

podpisany_przez_ca serwer "IP:127.0.0.1,DNS:localhost"
podpisany_przez_ca zla-nazwa "DNS:zla-nazwa.invalid"
podpisany_przez_ca wygasly "IP:127.0.0.1,DNS:localhost" -1

klucz samopodpisany.key
openssl req -new -x509 -key samopodpisany.key -subj "/CN=localhost" -days 2 -sha256 \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" -out samopodpisany.pem

chmod 600 ./*.key
