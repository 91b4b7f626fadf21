#!/usr/bin/python3
"""A stand-in for a screen reader on the AT-SPI bus, for benchmarks: registers for the events a
reader listens to (every object, window and focus event), asks each event's source for its name
and role as a reader does, and counts them. Prints "listening" once registered; on SIGTERM, prints
the count of events to stderr and ends."""

import signal
import sys

import pyatspi

count = [0]


def on_event(event):
    count[0] += 1
    try:
        event.source.name
        event.source.getRole()
    except Exception:  # an object gone meanwhile
        pass


def stop(*_):
    pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus")
signal.signal(signal.SIGTERM, stop)
print("listening", flush=True)
pyatspi.Registry.start()
print("listener: %d events" % count[0], file=sys.stderr)
