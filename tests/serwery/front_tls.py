#!/usr/bin/env python3
"""TLS front for a plain TCP server, standard library only: each connection is
taken over TLS with the given certificate and its bytes are relayed, both ways,
to 127.0.0.1:--cel. Put in front of squid, it makes a TLS ("https://") proxy.

Every connection appends one line to FOLDER/polaczenia.log: "tls" when the
handshake succeeded, "odrzucone <reason>" when it did not (a client speaking
plain text, or one that refused the certificate). Nothing of a refused
connection reaches the target.

Prints "PORT <n>" on stdout once it accepts connections on 127.0.0.1.
"""

import argparse
import os
import select
import socket
import socketserver
import ssl
import sys
import threading

IDLE_TIMEOUT = 30


def relay(tls, backend):
    """Relays both ways in one thread: an SSL socket must not be read and
    written from two threads at once."""
    sockets = [tls, backend]
    try:
        while True:
            readable = [tls] if tls.pending() else []
            if not readable:
                readable, _, _ = select.select(sockets, [], [], IDLE_TIMEOUT)
                if not readable:
                    return
            for source in readable:
                target = backend if source is tls else tls
                data = source.recv(65536)
                if not data:
                    return
                target.sendall(data)
    except OSError:
        pass


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        server = self.server
        sock = self.request
        sock.settimeout(IDLE_TIMEOUT)
        try:
            tls = server.context.wrap_socket(sock, server_side=True)
        except (ssl.SSLError, OSError) as error:
            server.log("odrzucone %s" % (getattr(error, "reason", None) or type(error).__name__))
            return
        server.log("tls")
        try:
            backend = socket.create_connection(("127.0.0.1", server.target), timeout=IDLE_TIMEOUT)
        except OSError:
            tls.close()
            return
        relay(tls, backend)
        for s in (backend, tls):
            try:
                s.close()
            except OSError:
                pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def log(self, line):
        with self.lock:
            with open(os.path.join(self.folder, "polaczenia.log"), "a", encoding="ascii") as f:
                f.write(line + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", required=True, help="folder of the connection log")
    parser.add_argument("--cert", required=True, help="PEM certificate chain")
    parser.add_argument("--key", required=True, help="PEM private key of --cert")
    parser.add_argument("--cel", type=int, required=True, help="port of the plain server on 127.0.0.1")
    args = parser.parse_args()

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server = Server(("127.0.0.1", 0), Handler)
    server.context = context
    server.target = args.cel
    server.folder = args.folder
    server.lock = threading.Lock()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
