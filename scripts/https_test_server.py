#!/usr/bin/env python3
"""A loopback HTTPS server for the HTTP client's tests.

Usage: https_test_server.py CONFIG.json

CONFIG holds "cert" and "key" (PEM file paths) and "routes", a list of objects:
  "path"    the request path the route answers (query ignored when matching)
  "status"  HTTP status to send (default 200)
  "body"    text of the body (default "")
  "headers" object of extra response headers (default none)
  "delay"   seconds to wait before answering (default 0, at most 30)
  "drop"    true to close the connection without answering
  "length"  false to send no Content-Length and end the body by closing the connection
Paths without a route get 404 "no route".

It listens on 127.0.0.1 on a port the system picks and reports on stdout, one line each:
  PORT <number>          once, when ready
  REQUEST <target>       each request line's target, path and query as received
  TLSFAIL                each connection whose TLS handshake failed
  HANGUP <target>        the client closed the connection while the server was delaying its answer
It exits when its stdin reaches end of file (the test closed it or died), and after 120 s in any case.
"""

import http.server
import json
import os
import select
import ssl
import sys
import threading
import time
import urllib.parse

MAX_DELAY_SECONDS = 30
MAX_LIFETIME_SECONDS = 120

out_lock = threading.Lock()


def report(line):
    with out_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def exit_when_orphaned():
    sys.stdin.buffer.read()
    os._exit(0)


def exit_after_lifetime():
    time.sleep(MAX_LIFETIME_SECONDS)
    os._exit(0)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        config = json.load(f)
    routes = {r["path"]: r for r in config.get("routes", [])}
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(config["cert"], config["key"])

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):  # noqa: A002 - the base class's name
            pass

        def client_hung_up_within(self, seconds):
            deadline = time.monotonic() + seconds
            while True:
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                readable, _, _ = select.select([self.connection], [], [], left)
                if not readable:
                    continue
                try:
                    if not self.connection.recv(1):
                        return True
                except (ssl.SSLError, OSError):
                    return True

        def do_GET(self):
            report("REQUEST " + self.path)
            route = routes.get(urllib.parse.urlsplit(self.path).path)
            if route is None:
                route = {"status": 404, "body": "no route"}
            if self.client_hung_up_within(min(float(route.get("delay", 0)), MAX_DELAY_SECONDS)):
                report("HANGUP " + self.path)
                self.close_connection = True
                return
            if route.get("drop", False):
                self.close_connection = True
                return
            body = route.get("body", "").encode("utf-8")
            self.send_response(int(route.get("status", 200)))
            for name, value in route.get("headers", {}).items():
                self.send_header(name, value)
            if route.get("length", True):
                self.send_header("Content-Length", str(len(body)))
            else:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            self.wfile.write(body)

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True
        request_queue_size = 64  # Tests open a dozen connections at once; the default 5 drops some for a second.

        def finish_request(self, request, client_address):
            # The handshake runs on the connection's own thread so a stalled client cannot block accept().
            try:
                tls = context.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                report("TLSFAIL")
                return
            try:
                self.RequestHandlerClass(tls, client_address, self)
            finally:
                tls.close()

        def handle_error(self, request, client_address):
            pass  # A client that hangs up mid-reply (time-out, cancel, size cap) is what several tests do.

    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=exit_when_orphaned, daemon=True).start()
    threading.Thread(target=exit_after_lifetime, daemon=True).start()
    report("PORT %d" % server.server_address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
