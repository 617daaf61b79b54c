# SPDX-License-Identifier: GPL-3.0-or-later
"""Stamps the page's files with the build they belong to, so that the page, its script
and its WebAssembly of one build are known to belong together.

The build's name: the first 16 hex digits of the SHA-256 of the program's files as the
linker made them (lumetra.wasm, lumetra.js), of the page, its service worker, Qt's loader
and the other files the service worker keeps. It is written into
  lumetra.html        <meta name="lumetra-build" content="…"> and the addresses it loads,
  service-worker.js   BUILD, the name of the set of files it keeps,
  lumetra.js          a last line setting globalThis.lumetraScriptBuild,
  lumetra.wasm        a custom section "lumetra-build" right after the header,
the two last in place (a stamp already there is replaced, so that stamping twice gives
the same files). Files whose stamp is already right are left untouched; the compressed
copies (.br, .gz) of lumetra.wasm, lumetra.js and qtloader.js are made again where they
are older than their file (by whole seconds: the tools give a copy its file's time).

  python3 stamp_build.py FOLDER HTML_SOURCE SW_SOURCE [BROTLI] [GZIP]
"""
import hashlib
import os
import re
import subprocess
import sys

SECTION = b"lumetra-build"
SCRIPT_STAMP = re.compile(rb'\n?globalThis\.lumetraScriptBuild = "[0-9a-f]*";\n$')
KEPT = ["qtloader.js", "scorm-package.js", "manifest.webmanifest", "lumetra.svg", "lumetra-256.png"]


def leb128(n):
    out = bytearray()
    while True:
        byte = n & 0x7F
        n >>= 7
        out.append(byte | (0x80 if n else 0))
        if not n:
            return bytes(out)


def read_leb128(data, at):
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def wasm_section(build):
    body = leb128(len(SECTION)) + SECTION + build.encode()
    return b"\0" + leb128(len(body)) + body


def unstamped_wasm(data):
    """The module without a stamp that stands right after its header."""
    if data[:4] != b"\0asm":
        sys.exit("stamp_build: lumetra.wasm is no WebAssembly module")
    if len(data) > 9 and data[8] == 0:
        size, body = read_leb128(data, 9)
        length, name = read_leb128(data, body)
        if data[name:name + length] == SECTION:
            return data[:8] + data[body + size:]
    return data


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def main():
    folder, html_source, sw_source = sys.argv[1:4]
    brotli = sys.argv[4] if len(sys.argv) > 4 else ""
    gzip = sys.argv[5] if len(sys.argv) > 5 else ""
    read = lambda path: open(path, "rb").read()
    wasm = unstamped_wasm(read(os.path.join(folder, "lumetra.wasm")))
    script = SCRIPT_STAMP.sub(b"", read(os.path.join(folder, "lumetra.js")))
    html, sw = read(html_source), read(sw_source)
    digest = hashlib.sha256()
    for part in [wasm, script, html, sw] + [read(os.path.join(folder, f)) for f in KEPT]:
        digest.update(hashlib.sha256(part).digest())
    build = digest.hexdigest()[:16]

    write_if_changed(os.path.join(folder, "lumetra.wasm"), wasm[:8] + wasm_section(build) + wasm[8:])
    write_if_changed(os.path.join(folder, "lumetra.js"),
                     script + b'\nglobalThis.lumetraScriptBuild = "' + build.encode() + b'";\n')
    write_if_changed(os.path.join(folder, "lumetra.html"), html.replace(b"@LUMETRA_BUILD@", build.encode()))
    write_if_changed(os.path.join(folder, "service-worker.js"), sw.replace(b"@LUMETRA_BUILD@", build.encode()))
    for name in ["lumetra.wasm", "lumetra.js", "qtloader.js"]:
        original = os.path.join(folder, name)
        for tool, suffix, args in [(brotli, ".br", ["-f", "-k", "-q", "11"]), (gzip, ".gz", ["-f", "-k", "-n", "-9"])]:
            copy = original + suffix
            if tool and os.path.isfile(tool) and (not os.path.exists(copy) or int(os.path.getmtime(copy)) < int(os.path.getmtime(original))):
                subprocess.run([tool] + args + [original], check=True)
    print("Build " + build)


main()
