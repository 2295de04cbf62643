#!/usr/bin/env bash
# Makes a throw-away certificate authority and a server certificate for 127.0.0.1 signed by it,
# for the local promotion server: FOLDER/ca.pem (what the game trusts in its caFile setting),
# FOLDER/server.pem and FOLDER/server.key. Keys are new on every call; nothing is installed.
#
#   tools/promo-server/make-test-ca.sh FOLDER
set -euo pipefail
out="${1:?usage: make-test-ca.sh FOLDER}"
mkdir -p "$out"
cd "$out"
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj "/CN=Rescue Hospital test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 -extfile server.ext 2>/dev/null
rm -f server.csr server.ext ca.srl ca.key
