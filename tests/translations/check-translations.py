#!/usr/bin/env python3
"""Checks that every translation is complete and current.

Each Linguist file is brought up to date with the sources, as the build's lupdate would do it but
keeping what the sources no longer say, into a copy; the copy then must hold a finished translation
for every text, nothing the sources dropped, and in each translation (each plural form of a text
with a count) the same placeholders and the same spaces at either end as in its source, since the
program joins texts at those spaces. A file given as --plurals-only=FILE holds the plural forms
alone (English's), as lupdate -pluralonly writes it.

Usage: check-translations.py LUPDATE SOURCE_DIR 'LUPDATE;OPTIONS' 'ROOM;FOLDERS' [--plurals-only=TS_FILE] TS_FILE...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def placeholders(text):
    return sorted(re.findall(r"%[0-9n]", text))


def ends(text):
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()) :])


def faults_of(ts_file):
    faults = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = (translation.text or "") if translation is not None else ""
            kind = translation.get("type") if translation is not None else "missing"
            where = f"{name}: {source!r}"
            forms = [text]
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where} is no longer in the sources")
            elif kind == "unfinished" or not forms or not all(forms):
                faults.append(f"{where} is not translated")
            for form in filter(None, forms) if kind not in ("vanished", "obsolete", "unfinished") else []:
                if placeholders(form) != placeholders(source):
                    faults.append(f"{where} has {placeholders(form)} in {form!r}, not {placeholders(source)}")
                elif ends(form) != ends(source):
                    faults.append(f"{where} has other spaces at its ends in {form!r}")
    return faults


def main():
    lupdate, source_dir, options, rooms, *ts_files = sys.argv[1:]
    options = [option for option in options.split(";") if option and option != "-no-obsolete"]
    rooms = rooms.split(";")
    plurals_only = [name.split("=", 1)[1] for name in ts_files if name.startswith("--plurals-only=")]
    ts_files = [name for name in ts_files if not name.startswith("--plurals-only=")] + plurals_only
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in map(Path, ts_files):
            copy = Path(scratch) / ts_file.name
            shutil.copyfile(ts_file, copy)
            only = ["-pluralonly"] if str(ts_file) in plurals_only else []
            subprocess.run([lupdate, "-silent", "-I", source_dir, *options, *only, *rooms, "-ts", str(copy)], check=True)
            faults = faults_of(copy)
            for fault in faults:
                print(f"{ts_file.name}: {fault}")
            failed = failed or bool(faults)
            if not faults:
                print(f"{ts_file.name}: complete and current")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
