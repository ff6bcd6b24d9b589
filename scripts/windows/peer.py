#!/usr/bin/env python3
"""The Linux side of the Windows suite under Wine: runs the checkers (openpyxl, Pillow) that a test of the
Windows build asks for, on the files it wrote. Listens on loopback only; one JSON line in, one out:
{"code": script, "args": [...], "timeout": s} -> {"exit": n, "out": base64, "err": base64}.
Windows paths among the arguments (C:/..., Z:\\...) are taken to the Linux files the Wine prefix maps them to.

usage: peer.py PORTFILE   (writes the port it listens on to PORTFILE, then serves until killed)
"""
import base64
import json
import os
import re
import socketserver
import subprocess
import sys

PREFIX = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
DRIVE = re.compile(r"^([A-Za-z]):[\\/]")


def linux_path(arg):
    match = DRIVE.match(arg)
    if not match:
        return arg
    drive = os.path.join(PREFIX, "dosdevices", match.group(1).lower() + ":")
    rest = arg[3:].replace("\\", "/")
    return os.path.join(os.path.realpath(drive), rest)


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        line = self.rfile.readline()
        if not line:
            return
        request = json.loads(line)
        given = request.get("args", [])
        args = [linux_path(a) for a in given]
        try:
            done = subprocess.run([sys.executable, "-c", request["code"], *args], capture_output=True,
                                  timeout=float(request.get("timeout", 300)))
            out = done.stdout
            # What the script prints about a file names it as the test did.
            for linux, windows in sorted(zip(args, given), key=lambda pair: -len(pair[0])):
                if linux != windows:
                    out = out.replace(linux.encode(), windows.encode())
            reply = {"exit": done.returncode, "out": out, "err": done.stderr}
        except subprocess.TimeoutExpired as expired:
            reply = {"exit": -1, "out": expired.stdout or b"", "err": b"timed out"}
        reply = {k: (base64.b64encode(v).decode() if isinstance(v, bytes) else v) for k, v in reply.items()}
        self.wfile.write(json.dumps(reply).encode() + b"\n")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    with Server(("127.0.0.1", 0), Handler) as server:
        with open(sys.argv[1] + ".tmp", "w") as f:
            f.write(str(server.server_address[1]))
        os.replace(sys.argv[1] + ".tmp", sys.argv[1])
        server.serve_forever()


if __name__ == "__main__":
    main()
