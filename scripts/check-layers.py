#!/usr/bin/env python3
"""Fails on an include in src/ that reaches above its layer.

The layers and what each links are read from the brightwave_layer() calls in CMakeLists.txt. A file of a layer
may include the headers of its own layer and of the layers it links, directly or through another layer; of the
Qt modules, Qt Core and Qt Gui pass up from the layer that links them to every layer above it, and any other
module (Qt Widgets, Qt Serial Port, ...) is for the layers that name it on their own line. src/app/ holds the
executable and the windows module and may include anything.

The build already refuses an include of a higher layer's header (each layer's include root holds only its own
folder); this check says so before the build, and also catches a Qt module header spelled with its module
(<QtWidgets/QWidget>), which the Qt include root would let any layer build.

Usage: check-layers.py [--source DIR] [--qt-headers DIR]
"""

import argparse
import os
import re
import subprocess
import sys

PASSING_MODULES = {"Core", "Gui"}
UNRESTRICTED_FOLDERS = {"app"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LAYER_CALL = re.compile(r"^\s*brightwave_layer\(([^)]*)\)", re.MULTILINE)


def read_layers(cmakelists):
    """{folder: (target, [linked targets], {Qt modules named})} from the brightwave_layer() calls."""
    with open(cmakelists, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    layers = {}
    for call in LAYER_CALL.finditer(text):
        words = call.group(1).split()
        if len(words) < 2 or words[0] == "name":
            continue
        target, folder, links = words[0], words[1], words[2:]
        modules = {w[len("Qt6::"):] for w in links if w.startswith("Qt6::")}
        layers[folder] = (target, [w for w in links if not w.startswith("Qt6::")], modules)
    return layers


def allowances(layers):
    """{folder: (folders it may include, Qt modules it may include)}."""
    by_target = {target: folder for folder, (target, _, _) in layers.items()}
    result = {}

    def below(folder, seen):
        for link in layers[folder][1]:
            linked = by_target.get(link)
            if linked and linked not in seen:
                seen.add(linked)
                below(linked, seen)
        return seen

    for folder in layers:
        reachable = below(folder, set())
        modules = set(layers[folder][2])
        for other in reachable:
            modules |= layers[other][2] & PASSING_MODULES
        result[folder] = (reachable | {folder}, modules)
    return result


def qt_headers_folder(given):
    if given:
        return given
    for tool in (["qtpaths6", "--query", "QT_INSTALL_HEADERS"], ["qmake6", "-query", "QT_INSTALL_HEADERS"]):
        try:
            out = subprocess.run(tool, capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            continue
        if os.path.isdir(os.path.join(out, "QtCore")):
            return out
    sys.exit("check-layers: Qt's headers were not found; name their folder with --qt-headers")


def qt_modules_of_headers(root):
    """{header name: module}, the lowest module where a name is found in more than one."""
    order = {"Core": 0, "Gui": 1}
    owner = {}
    for entry in sorted(os.listdir(root)):
        folder = os.path.join(root, entry)
        if not entry.startswith("Qt") or not os.path.isdir(folder):
            continue
        module = entry[2:]
        for name in os.listdir(folder):
            known = owner.get(name)
            if known is None or order.get(module, 2) < order.get(known, 2):
                owner[name] = module
    return owner


def qt_module(header, owners):
    first = header.split("/", 1)[0]
    if "/" in header and first.startswith("Qt"):
        return first[2:]
    return owners.get(header)


def check(source, qt_root):
    layers = read_layers(os.path.join(source, "CMakeLists.txt"))
    if not layers:
        sys.exit("check-layers: no brightwave_layer() calls in CMakeLists.txt")
    allowed = allowances(layers)
    owners = qt_modules_of_headers(qt_root)
    folders = set(layers) | UNRESTRICTED_FOLDERS
    faults = []
    src = os.path.join(source, "src")
    for folder in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, folder)) or folder in UNRESTRICTED_FOLDERS:
            continue
        if folder not in allowed:
            faults.append(f"src/{folder}/: a folder that no brightwave_layer() call in CMakeLists.txt builds")
            continue
        own_folders, modules = allowed[folder]
        for dirpath, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, source)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        found = INCLUDE.match(line)
                        if not found:
                            continue
                        header = found.group(2)
                        layer = header.split("/", 1)[0] if "/" in header else None
                        if layer in folders:
                            if layer not in own_folders:
                                faults.append(f"{shown}:{number}: includes {header}, of the {layer} layer, "
                                              f"which the {folder} layer does not stand on")
                            continue
                        module = qt_module(header, owners)
                        if module and module not in modules:
                            faults.append(f"{shown}:{number}: includes <{header}> of Qt {module}, which the "
                                          f"{folder} layer does not link")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--qt-headers")
    arguments = parser.parse_args()
    faults = check(os.path.abspath(arguments.source), qt_headers_folder(arguments.qt_headers))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} include(s) reach above their layer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
