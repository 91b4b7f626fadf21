#!/usr/bin/env python3
"""The rooms keep their order.

  check-rooms.py SOURCE_ROOT LAYERS ROOM=INCLUDE_DIRS...

LAYERS names the rooms bottom first, a layer to a word; rooms beside each other in one layer are
joined by commas ("controls screenreader,desktop dialogs"). Each ROOM=INCLUDE_DIRS gives the include
path its library is built with, its folders joined by ':'.

It fails when
  - a room's include path finds a room of its own layer or one above it: an include against the
    order would then build;
  - a source includes a file of the project without naming its room ("tour.h", "../engine/tour.h"),
    which the include path does not govern;
  - includes run in a circle, file to file, inside a room or across rooms.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layers_of(text):
    ranks = {}
    for rank, layer in enumerate(text.split()):
        for room in layer.split(","):
            ranks[room] = rank
    return ranks


def rooms_found(source, rooms, include_dirs):
    found = set()
    for folder in include_dirs:
        for room in rooms:
            if os.path.realpath(os.path.join(folder, room)) == os.path.realpath(os.path.join(source, room)):
                found.add(room)
    return found


def sources_of(source, room):
    for top, _, names in os.walk(os.path.join(source, room)):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(top, name), source)


def unit(path):
    # A header and its source are one file of the room: "board/board".
    return os.path.splitext(path)[0]


def circle(graph):
    # Depth first; a file met again while its own includes are still being followed closes a circle.
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for next_node in sorted(graph.get(node, ())):
            if state.get(next_node) == "open":
                return path[path.index(next_node):] + [next_node]
            if next_node not in state:
                found = visit(next_node)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main(argv):
    source, ranks = argv[1], layers_of(argv[2])
    paths = dict(arg.split("=", 1) for arg in argv[3:])
    faults = []

    if sorted(paths) != sorted(ranks):
        faults.append(f"rooms given {sorted(paths)} are not the layers' rooms {sorted(ranks)}")
    for room, dirs in sorted(paths.items()):
        found = rooms_found(source, ranks, [d for d in dirs.split(":") if d])
        if room not in found:
            faults.append(f"{room}: its include path does not find {room}/ itself")
        for other in sorted(found - {room}):
            if ranks[other] >= ranks.get(room, -1):
                faults.append(f"{room}: its include path finds {other}/, which is not below it")

    graph = {}
    for room in sorted(ranks):
        for path in sources_of(source, room):
            with open(os.path.join(source, path), encoding="utf-8") as text:
                for included in INCLUDE.findall(text.read()):
                    folder = included.split("/", 1)[0]
                    if "/" not in included or ".." in included.split("/"):
                        faults.append(f'{path}: includes "{included}" without naming its room')
                    elif folder in ranks and unit(included) != unit(path):
                        graph.setdefault(unit(path), set()).add(unit(included))
    found = circle(graph)
    if found:
        faults.append("includes run in a circle: " + " -> ".join(found))

    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(ranks)} rooms in {len(argv[2].split())} layers, in order; {len(graph)} files, no circle")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
