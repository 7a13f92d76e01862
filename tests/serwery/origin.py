#!/usr/bin/env python3
"""HTTP(S) origin server for the transfer tests, standard library only.

Every answer is scripted as data: the test writes FOLDER/trasy.json, a JSON
object mapping a request target ("/a/b?x=1", or just the path) to a reply:

    Status                   status code (default 200)
    Powod                    reason phrase (default: the standard one)
    Tresc                    body, base64
    Rozmiar                  body of this many pattern bytes (byte i = i % 251),
                             used when Tresc is absent
    Naglowki                 extra header lines, [[name, value], ...]
    OstatniaZmiana           Last-Modified, seconds since the epoch
    Gzip                     gzip the body when the request offers gzip
    ZwlokaPrzedNaglowkamiMs  stay silent this long before the status line
    PoBajtach                after this many body bytes ...
    ZwlokaWTresciMs          ... stay silent this long, or
    Zerwij                   ... drop the connection (Content-Length stays full)
    BajtowNaSekunde          pace the body to this rate
    Przekierowanie           Location header
    Porcjami                 send the body chunked, without Content-Length
    BezKonca                 a pattern body that never ends (sent chunked)
    BombaGzipMiB             a gzip body that expands to this many MiB of
                             zeros, sent whether or not the request offers
                             gzip (about 1 KiB on the wire per MiB)

The file is read again for every request, so a test may change it between
requests (write it atomically). "/echo" answers with the exact request head it
received; any other unscripted target gets 404. PUT stores its body (see the
log). Every request is appended to FOLDER/zadania.jsonl before it is answered,
with its raw head, so tests can check the bytes a client sent. With TLS, every
ClientHello's offered versions go to FOLDER/uzgadnianie.jsonl.

Prints "PORT <n>" on stdout once it accepts connections on 127.0.0.1.
"""

import argparse
import base64
import email.utils
import gzip
import http
import json
import os
import socket
import socketserver
import ssl
import struct
import sys
import threading
import time
import zlib

MAX_HEAD = 64 * 1024
MAX_BODY = 64 * 1024 * 1024
MAX_LOGGED_BODY = 1024 * 1024
IDLE_TIMEOUT = 30
CHUNK = 16 * 1024


class BadRequest(Exception):
    pass


class GzipBomb:
    """A gzip stream of many zeros, built from one compressed MiB repeated.

    After a full flush the compressor starts afresh, so every MiB of zeros
    compresses to the same bytes and the stream costs no work to send.
    """

    MIB = 1024 * 1024
    HEADER = b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff"
    _block = None

    def __init__(self, mib):
        if GzipBomb._block is None:
            compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
            GzipBomb._block = compressor.compress(bytes(self.MIB)) + compressor.flush(zlib.Z_FULL_FLUSH)
        self.mib = mib
        self.blocks_end = len(self.HEADER) + len(self._block) * mib
        self.size = self.blocks_end + 2 + 8
        self._tail = None

    def tail(self):
        """The final empty block and the trailer, made only if a client reads that far."""
        if self._tail is None:
            zeros = bytes(self.MIB)
            crc = 0
            for _ in range(self.mib):
                crc = zlib.crc32(zeros, crc)
            self._tail = b"\x03\x00" + struct.pack("<II", crc, (self.mib * self.MIB) & 0xFFFFFFFF)
        return self._tail

    def piece(self, offset, size):
        out = bytearray()
        while size > 0:
            if offset < len(self.HEADER):
                segment, start = self.HEADER, offset
            elif offset < self.blocks_end:
                segment, start = self._block, (offset - len(self.HEADER)) % len(self._block)
            else:
                segment, start = self.tail(), offset - self.blocks_end
            taken = segment[start:start + size]
            if not taken:
                break
            out += taken
            offset += len(taken)
            size -= len(taken)
        return bytes(out)


def pattern(offset, size):
    """Bytes offset..offset+size of the endless pattern i % 251."""
    start = offset % 251
    base = bytes(range(251))
    repeated = base[start:] + base * (size // 251 + 2)
    return repeated[:size]


class Origin:
    def __init__(self, folder, resets):
        self.folder = folder
        self.resets_left = resets
        self.lock = threading.Lock()

    def routes(self):
        try:
            with open(os.path.join(self.folder, "trasy.json"), "rb") as f:
                return json.load(f)
        except FileNotFoundError:
            return {}

    def append(self, name, entry):
        line = json.dumps(entry) + "\n"
        with self.lock:
            with open(os.path.join(self.folder, name), "a", encoding="ascii") as f:
                f.write(line)

    def take_reset(self):
        """True when this handshake is one of those to reset."""
        with self.lock:
            if self.resets_left == 0:
                return False
            if self.resets_left > 0:
                self.resets_left -= 1
            return True


def offered_tls_versions(sock):
    """Reads the ClientHello without consuming it; returns its offered versions."""
    sock.settimeout(IDLE_TIMEOUT)
    data = b""
    for _ in range(50):
        data = sock.recv(16384, socket.MSG_PEEK)
        if len(data) >= 5 and len(data) >= 5 + struct.unpack(">H", data[3:5])[0]:
            break
        time.sleep(0.01)
    try:
        if data[0] != 0x16 or data[5] != 1:
            return []
        pos = 9
        legacy = struct.unpack(">H", data[pos:pos + 2])[0]
        pos += 2 + 32
        pos += 1 + data[pos]
        pos += 2 + struct.unpack(">H", data[pos:pos + 2])[0]
        pos += 1 + data[pos]
        end = pos + 2 + struct.unpack(">H", data[pos:pos + 2])[0]
        pos += 2
        while pos + 4 <= end:
            kind, length = struct.unpack(">HH", data[pos:pos + 4])
            if kind == 43:
                body = data[pos + 5:pos + 4 + length]
                return [struct.unpack(">H", body[i:i + 2])[0] for i in range(0, len(body), 2)]
            pos += 4 + length
        return [legacy]
    except (IndexError, struct.error):
        return []


class Connection:
    def __init__(self, origin, sock, tls):
        self.origin = origin
        self.sock = sock
        self.tls = tls
        self.buffer = b""

    def recv_more(self):
        data = self.sock.recv(65536)
        if not data:
            raise ConnectionError("peer closed")
        self.buffer += data

    def read_head(self):
        while b"\r\n\r\n" not in self.buffer:
            if len(self.buffer) > MAX_HEAD:
                raise BadRequest("request head too large")
            self.recv_more()
        end = self.buffer.index(b"\r\n\r\n") + 4
        head, self.buffer = self.buffer[:end], self.buffer[end:]
        return head

    def read_exact(self, size):
        while len(self.buffer) < size:
            self.recv_more()
        data, self.buffer = self.buffer[:size], self.buffer[size:]
        return data

    def read_line(self):
        while b"\r\n" not in self.buffer:
            if len(self.buffer) > MAX_HEAD:
                raise BadRequest("chunk line too long")
            self.recv_more()
        end = self.buffer.index(b"\r\n")
        line, self.buffer = self.buffer[:end], self.buffer[end + 2:]
        return line

    def read_body(self, headers):
        if headers.get("transfer-encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.read_line().split(b";")[0], 16)
                if size == 0:
                    while self.read_line():
                        pass
                    return body
                if len(body) + size > MAX_BODY:
                    raise BadRequest("body too large")
                body += self.read_exact(size)
                self.read_exact(2)
        length = int(headers.get("content-length", "0"))
        if length < 0 or length > MAX_BODY:
            raise BadRequest("bad Content-Length")
        return self.read_exact(length)

    def send(self, data):
        self.sock.sendall(data)

    def serve(self):
        while True:
            try:
                head = self.read_head()
            except (ConnectionError, OSError):
                return
            lines = head[:-4].split(b"\r\n")
            parts = lines[0].split(b" ")
            if len(parts) != 3:
                raise BadRequest("bad request line")
            method, target, version = (p.decode("latin-1") for p in parts)
            headers = {}
            for line in lines[1:]:
                name, sep, value = line.decode("latin-1").partition(":")
                if not sep:
                    raise BadRequest("bad header line")
                headers.setdefault(name.strip().lower(), value.strip())
            if headers.get("expect", "").lower() == "100-continue":
                self.send(b"HTTP/1.1 100 Continue\r\n\r\n")
            body = self.read_body(headers) if method in ("PUT", "POST") else b""
            entry = {
                "Metoda": method,
                "Sciezka": target,
                "Wersja": version,
                "Glowa": base64.b64encode(head).decode("ascii"),
                "DlugoscTresci": len(body),
                "Tls": self.tls,
            }
            if len(body) <= MAX_LOGGED_BODY:
                entry["Tresc"] = base64.b64encode(body).decode("ascii")
            self.origin.append("zadania.jsonl", entry)

            connection = headers.get("connection", "").lower()
            keep_alive = connection != "close" and (version == "HTTP/1.1" or connection == "keep-alive")
            if not self.answer(method, target, head, headers, keep_alive):
                return
            if not keep_alive:
                return

    def answer(self, method, target, head, headers, keep_alive):
        """Sends the scripted reply; False when the connection must end."""
        routes = self.origin.routes()
        path = target
        if "://" in path:
            path = "/" + path.split("://", 1)[1].partition("/")[2]
        route = routes.get(path) or routes.get(path.partition("?")[0])
        if route is None:
            if path.partition("?")[0] == "/echo":
                route = {"Tresc": base64.b64encode(head).decode("ascii")}
            elif method == "PUT":
                route = {}
            else:
                route = {"Status": 404}

        status = int(route.get("Status", 200))
        reason = route.get("Powod")
        if reason is None:
            try:
                reason = http.HTTPStatus(status).phrase
            except ValueError:
                reason = "Unknown"
        bomb = None
        if "BombaGzipMiB" in route:
            bomb = GzipBomb(int(route["BombaGzipMiB"]))
            body = None
            size = bomb.size
        elif route.get("BezKonca"):
            body = None
            size = float("inf")
        elif "Tresc" in route:
            body = base64.b64decode(route["Tresc"])
            size = len(body)
        elif "Rozmiar" in route:
            body = None
            size = int(route["Rozmiar"])
        elif status >= 400:
            body = ("error body %d\n" % status).encode("ascii")
            size = len(body)
        else:
            body = b""
            size = 0

        reply = ["HTTP/1.1 %d %s" % (status, reason)]
        offers_gzip = any(
            token.split(";")[0].strip().lower() == "gzip"
            for token in headers.get("accept-encoding", "").split(",")
        )
        if route.get("Gzip") and offers_gzip and bomb is None and size != float("inf"):
            if body is None:
                body = pattern(0, size)
            body = gzip.compress(body)
            size = len(body)
            reply.append("Content-Encoding: gzip")
        if bomb is not None:
            reply.append("Content-Encoding: gzip")
        chunked = bool(route.get("Porcjami")) or size == float("inf")
        if chunked:
            reply.append("Transfer-Encoding: chunked")
        else:
            reply.append("Content-Length: %d" % size)
        if "OstatniaZmiana" in route:
            reply.append("Last-Modified: " + email.utils.formatdate(route["OstatniaZmiana"], usegmt=True))
        if "Przekierowanie" in route:
            reply.append("Location: " + route["Przekierowanie"])
        for name, value in route.get("Naglowki", []):
            reply.append("%s: %s" % (name, value))
        reply.append("Connection: " + ("keep-alive" if keep_alive else "close"))

        delay = route.get("ZwlokaPrzedNaglowkamiMs", 0)
        if delay:
            time.sleep(delay / 1000)
        self.send(("\r\n".join(reply) + "\r\n\r\n").encode("latin-1"))
        if method == "HEAD":
            return True
        if bomb is not None:
            piece = bomb.piece
        elif body is not None:
            piece = lambda offset, step: body[offset:offset + step]
        else:
            piece = pattern
        return self.send_body(piece, size, route, chunked)

    def send_body(self, piece, size, route, chunked):
        cut = route.get("PoBajtach", -1)
        rate = route.get("BajtowNaSekunde", 0)
        sent = 0
        started = time.monotonic()
        while sent < size:
            step = min(CHUNK, size - sent)
            if 0 <= cut and sent <= cut < sent + step:
                step = cut - sent
                if step == 0:
                    if route.get("Zerwij"):
                        self.drop()
                        return False
                    time.sleep(route.get("ZwlokaWTresciMs", 0) / 1000)
                    cut = -1
                    continue
            chunk = piece(sent, step)
            self.send(b"%x\r\n%s\r\n" % (len(chunk), chunk) if chunked else chunk)
            sent += step
            if rate:
                ahead = sent / rate - (time.monotonic() - started)
                if ahead > 0:
                    time.sleep(ahead)
        if cut == size and route.get("Zerwij"):
            self.drop()
            return False
        if chunked:
            self.send(b"0\r\n\r\n")
        return True

    def drop(self):
        """Ends the connection at once, with a TCP reset."""
        try:
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        except OSError:
            pass
        self.sock.close()


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        origin = self.server.origin
        sock = self.request
        sock.settimeout(IDLE_TIMEOUT)
        context = self.server.tls_context
        try:
            if context is not None:
                versions = offered_tls_versions(sock)
                reset = origin.take_reset()
                origin.append("uzgadnianie.jsonl", {"Wersje": versions, "Zerwane": reset})
                if reset:
                    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    return
                sock = context.wrap_socket(sock, server_side=True)
            connection = Connection(origin, sock, context is not None)
            try:
                connection.serve()
            except BadRequest as error:
                message = str(error).encode("ascii")
                connection.send(b"HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: %d\r\n\r\n%s"
                                % (len(message), message))
        except (OSError, ssl.SSLError, ValueError):
            pass
        finally:
            try:
                sock.close()
            except OSError:
                pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", required=True, help="folder of trasy.json and the logs")
    parser.add_argument("--cert", help="PEM certificate chain: serve TLS")
    parser.add_argument("--key", help="PEM private key of --cert")
    parser.add_argument("--zerwij-uzgadnianie", type=int, default=0, metavar="N",
                        help="reset the first N TLS handshakes (-1: all)")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()

    context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)

    server = Server(("127.0.0.1", args.port), Handler)
    server.origin = Origin(args.folder, args.zerwij_uzgadnianie)
    server.tls_context = context
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
