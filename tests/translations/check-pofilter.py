#!/usr/bin/env python3
"""Runs translate-toolkit's pofilter over every translation, through ts2po.

Each Linguist file's finished translations go into a copy, one entry for each plural form (ts2po
keeps only a message's first form), which ts2po turns into a PO file for pofilter to check with
the checks that fit the file's language (CHECKS less LEFT_OUT below). Every finding fails, unless
the translation's translator comment has a line

    pofilter-ignore: CHECK: reason

for that check, the team's mark of a false positive. A mark without a reason fails, and so does
one for a check that finds nothing there: a mark says why a finding is wrong, and stays only while
there is one. Unfinished translations are left to translations_current.

The English sources write "..." and ASCII quotes where each translation writes its language's
own ellipsis and quotes. The copy's sources are written in the language's marks first, so that
endpunc, singlequoting and doublequoting compare like with like, and a translation that kept the
English marks ("Pruebe 'tovrek --help'", "Optionen...") is what they find.

Usage: check-pofilter.py TS2PO POFILTER TS_FILE...
       check-pofilter.py --self-test TS2PO POFILTER    (the checking itself, on a small file)
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# translate-toolkit's checks, as Debian 12's 3.8 and Debian 13's 3.15 both have them. They are
# named one by one (pofilter -t), so that a release with more checks runs the same ones.
CHECKS = """
    accelerators acronyms blank brackets compendiumconflicts credits doublequoting doublespacing
    doublewords emails endpunc endwhitespace escapes filepaths functions hassuggestion isfuzzy
    isreview kdecomments long musttranslatewords newlines notranslatewords nplurals numbers options
    printf puncspacing purepunc pythonbraceformat sentencecount short simplecaps simpleplurals
    singlequoting spellcheck startcaps startpunc startwhitespace tabs unchanged untranslated urls
    validchars variables xmltags
""".split()

# The checks left out, for every language ("*") or for one, each once, with the reason.
LEFT_OUT = {
    "*": {
        # hunspell's business, with dictionaries that the suite does not install; without them
        # pofilter only prints that it has none.
        "spellcheck": "no spelling dictionaries",
        # Unfinished translations are translations_current's; the copy holds only finished ones.
        "untranslated": "translations_current's",
        "isfuzzy": "translations_current's",
        # Suggestions and review marks are PO and XLIFF workflows that Linguist files do not have.
        "hassuggestion": "no suggestions in Linguist files",
        "isreview": "no review marks in Linguist files",
        # Each plural form is an entry of its own in the copy, and how many forms a language has is
        # Qt's rule, which lupdate writes, not gettext's that the check counts.
        "nplurals": "the forms are Qt's, written by lupdate",
        # translations_current's: the same spaces at either end as in the source, since the program
        # joins texts at them (in Japanese and Chinese too, after a full-width mark).
        "startwhitespace": "translations_current's",
        "endwhitespace": "translations_current's",
        # The texts hold Qt's placeholders (%1), which variables and translations_current check;
        # printf takes "%2ウ" for a conversion of its own.
        "printf": "Qt's placeholders, not printf's",
    },
    # No letter case in Japanese, Chinese and Hebrew: a capital in the English has nothing to match.
    "ja": {
        "startcaps": "no letter case",
        "simplecaps": "no letter case",
        # A word of two or three characters stands for an English one ("New", 新規); one ("Board",
        # 盤) is a whole translation.
        "short": "a few characters say what English says in words",
        # Words are not parted by spaces, and the check finds "Qt" only between two; full-width
        # marks have no space after them where the English has one.
        "notranslatewords": "no spaces between words",
        "puncspacing": "no space after full-width marks",
    },
    "zh_CN": {
        "startcaps": "no letter case",
        "simplecaps": "no letter case",
        "short": "a few characters say what English says in words",
        "notranslatewords": "no spaces between words",
        "puncspacing": "no space after full-width marks",
        # translate-toolkit's own Chinese leaves it out too.
        "acronyms": "as translate-toolkit's own Chinese",
    },
    "he": {
        "startcaps": "no letter case",
        "simplecaps": "no letter case",
        # translate-toolkit's own Hebrew leaves it out too.
        "acronyms": "as translate-toolkit's own Hebrew",
    },
}

# The language's quotes (outer pair), as the team writes them; "…" for the ellipsis in all.
NBSP = "\u00a0"
QUOTES = {
    "de": ("»", "«"),
    "fr": ("«" + NBSP, NBSP + "»"),
    "es": ("«", "»"),
    "it": ("«", "»"),
    "pt_BR": ("“", "”"),
    "nl": ("‘", "’"),
    "pl": ("„", "”"),
    "ru": ("«", "»"),
    "ja": ("「", "」"),
    "zh_CN": ("“", "”"),
    # GNOME's Hebrew quotes as Polish does.
    "he": ("„", "”"),
}

# The invisible marks of direction, which Hebrew sets beside Latin words and numbers: no check reads
# them as text (puncspacing takes them out itself), so the copy's translations are without them.
DIRECTION_MARKS = dict.fromkeys(map(ord, "\u200e\u200f\u061c\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069"))

# Japanese and Chinese write full-width brackets and colons in a sentence; an option's "HOST:N"
# keeps its colon.
FULL_WIDTH = {"ja", "zh_CN"}

# Words that stay as they are in every language: the program's name and Qt's.
KEEP = ["Tovrek", "Qt"]

MARK = re.compile(r"^\s*pofilter-ignore\s*:\s*(?P<check>[^:]*?)\s*(?::\s*(?P<reason>.*?)\s*)?$")


def checks_for(language):
    left_out = {**LEFT_OUT["*"], **LEFT_OUT.get(language, {})}
    return [check for check in CHECKS if check not in left_out]


def in_language_marks(source, language):
    opening, closing = QUOTES[language]
    source = source.replace("...", "…")
    # A quote opens after a space or a bracket, or at the start; an apostrophe stands in a word.
    source = re.sub(r"(?<![\w'])'([^']+)'(?!\w)", lambda m: opening + m.group(1) + closing, source)
    source = re.sub(r'"([^"]+)"', lambda m: opening + m.group(1) + closing, source)
    # And the apostrophe in a word as a typographer writes it, which translate-toolkit's French
    # does not take for a quote: it makes « s tour … Warnsdorff » of "knight's tour … Warnsdorff's".
    source = re.sub(r"(?<=\w)'(?=\w)", "’", source)
    if language in FULL_WIDTH:
        source = source.replace("(", "（").replace(")", "）")
        source = re.sub(r":(?: |$)", "：", source)
    return source


class Entry:
    def __init__(self, context, source, translation, form, marks):
        self.context = context
        self.source = source
        self.translation = translation
        self.form = form
        self.marks = marks


def marks_of(message, where):
    """The checks the translator comment marks, each with its reason, and what is wrong with them."""
    marks, faults = {}, []
    for line in (message.findtext("translatorcomment") or "").splitlines():
        if not line.strip().startswith("pofilter-ignore"):
            continue
        match = MARK.match(line)
        check, reason = (match.group("check"), match.group("reason")) if match else ("", "")
        if check not in CHECKS:
            faults.append(f"{where}: the mark {line.strip()!r} names no check of pofilter")
        elif not reason:
            faults.append(f"{where}: the mark for {check} gives no reason")
        else:
            marks[check] = reason
    return marks, faults


def entries_of(ts_file):
    entries, faults = [], []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source") or ""
            marks, wrong = marks_of(message, f"{name}: {source!r}")
            faults += wrong
            forms = [form.text or "" for form in translation.iter("numerusform")]
            texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
            for number, text in enumerate(texts):
                if text:
                    form = number if len(texts) > 1 else None
                    entries.append(Entry(name, source, text, form, marks))
    return entries, faults


def write_copy(entries, language, path):
    """A Linguist file with each entry in a context of its own, named by its place in the list."""
    root = ElementTree.Element("TS", version="2.1", language=language)
    for number, entry in enumerate(entries):
        context = ElementTree.SubElement(root, "context")
        ElementTree.SubElement(context, "name").text = f"entry{number}"
        message = ElementTree.SubElement(context, "message")
        ElementTree.SubElement(message, "source").text = in_language_marks(entry.source, language)
        ElementTree.SubElement(message, "translation").text = entry.translation.translate(DIRECTION_MARKS)
    ElementTree.ElementTree(root).write(path, encoding="utf-8", xml_declaration=True)


def findings_of(po_file):
    """(entry number, check) for each finding pofilter wrote into its output.

    doublewords takes the placeholders out before it looks, so that "%1, %2, %3" reads as a ","
    repeated: a repeated word without a letter or digit is that, and no finding.
    """
    findings = []
    checks = []
    for line in po_file.read_text(encoding="utf-8").splitlines():
        if line.startswith("# (pofilter) "):
            name, message = line[len("# (pofilter) ") :].split(":", 1)
            repeated = re.fullmatch(r" The word '(.*)' is repeated", message)
            if not (name == "doublewords" and repeated and not re.search(r"\w", repeated.group(1))):
                checks.append(name)
        elif line.startswith("#: "):
            for location in line[3:].split():
                number = re.fullmatch(r"entry(\d+)(?:#|%23)\d+", location)
                if number:
                    findings += [(int(number.group(1)), check) for check in checks]
            checks = []
    return findings


def check(ts2po, pofilter, ts_file, scratch):
    language = ts_file.stem.removeprefix("tovrek_")
    if language not in QUOTES:
        return [f"{ts_file.name}: no check set for the language {language!r}"]
    entries, faults = entries_of(ts_file)
    copy, po, out, keep = (scratch / f"{language}.{kind}" for kind in ("ts", "po", "checked.po", "keep"))
    write_copy(entries, language, copy)
    keep.write_text("\n".join(KEEP) + "\n", encoding="utf-8")
    subprocess.run([ts2po, "--progress=none", str(copy), str(po)], check=True)
    tests = [option for name in checks_for(language) for option in ("-t", name)]
    if po.exists():
        subprocess.run([pofilter, "--progress=none", "--kde", f"--language={language}",
                        f"--notranslatefile={keep}", *tests, str(po), str(out)], check=True)
    found = findings_of(out) if out.exists() else []
    marked = set()
    for number, name in found:
        entry = entries[number]
        if name in entry.marks:
            marked.add((id(entry.marks), name))
            continue
        form = "" if entry.form is None else f" (plural form {entry.form})"
        faults.append(f"{entry.context}: {name}: {entry.source!r} -> {entry.translation!r}{form}")
    seen = set()
    for entry in entries:
        for name in entry.marks:
            if (id(entry.marks), name) not in marked and (id(entry.marks), name) not in seen:
                seen.add((id(entry.marks), name))
                why = "does not run for this language" if name not in checks_for(language) else "finds nothing"
                faults.append(f"{entry.context}: {entry.source!r} is marked for {name}, which {why} there")
    return [f"{ts_file.name}: {fault}" for fault in faults]


# A German file and a French one made to fail: each entry with what the check must say of it, or
# nothing, and its language where it is not German.
SELF_TEST = [
    ("Options...", "Optionen…", "", None),
    ("About...", "Über...", "", "endpunc: 'About...' -> 'Über...'"),
    ("About %1...", "Über %1", "pofilter-ignore: endpunc: a window title has no ellipsis", None),
    ("New", "Neu!", "pofilter-ignore: endpunc", "the mark for endpunc gives no reason"),
    ("Knight", "Springer", "pofilter-ignore: unchanged: a name", "is marked for unchanged, which finds nothing"),
    ("Knight", "Springer", "pofilter-ignore: starcaps: typo", "names no check of pofilter"),
    ("Try 'tovrek --help' for more information.", "Weitere Informationen mit 'tovrek --help'.", "",
     "singlequoting: \"Try"),
    ("Try 'tovrek --help' for more information.", "Mehr Hilfe gibt »tovrek --help« aus.", "", None),
    ("%1, %2, %3", "%1, %2, %3", "", None),
    ("The knight's tour by Warnsdorff's rule", "Le parcours selon la règle de Warnsdorff", "", None, "fr"),
    ("Try 'tovrek --help'.", "Essayez «\u00a0tovrek --help\u00a0».", "", None, "fr"),
    ("Try 'tovrek --help'.", "Essayez \"tovrek --help\".", "", "doublequoting", "fr"),
    ("the the %1", "der der %1", "", "doublewords"),
    ("%n squares visited", ["%n Feld besucht", "%n Felder besucht!"], "", "(plural form 1)"),
    ("Moves so far", "Bisherige Züge!", "unfinished", None),
    ("Qt does not take '%1' here.", "\u200fQt nimmt »%1« hier nicht.\u200f", "", None),
]


def self_test(ts2po, pofilter, scratch):
    rows = [(*row, "de")[:5] for row in SELF_TEST]
    faults = []
    for language in sorted({row[4] for row in rows}):
        root = ElementTree.Element("TS", version="2.1", language=language)
        context = ElementTree.SubElement(root, "context")
        ElementTree.SubElement(context, "name").text = "Test"
        for source, translation, comment, _, _ in (row for row in rows if row[4] == language):
            message = ElementTree.SubElement(context, "message")
            ElementTree.SubElement(message, "source").text = source
            if comment and comment != "unfinished":
                ElementTree.SubElement(message, "translatorcomment").text = comment
            element = ElementTree.SubElement(message, "translation")
            if comment == "unfinished":
                element.set("type", "unfinished")
            if isinstance(translation, list):
                message.set("numerus", "yes")
                for form in translation:
                    ElementTree.SubElement(element, "numerusform").text = form
            else:
                element.text = translation
        ts_file = scratch / f"tovrek_{language}.ts"
        ElementTree.ElementTree(root).write(ts_file, encoding="utf-8", xml_declaration=True)
        faults += check(ts2po, pofilter, ts_file, scratch)
    wrong = []
    for source, translation, _, expected, language in rows:
        texts = translation if isinstance(translation, list) else [translation]
        about = [f for f in faults if f.startswith(f"tovrek_{language}.ts: ") and repr(source) in f
                 and ("mark" in f or any(repr(t) in f for t in texts))]
        if expected is None and about:
            wrong.append(f"{source!r} -> {translation!r}: nothing expected, found {about}")
        elif expected is not None and not any(expected in f for f in about):
            wrong.append(f"{source!r} -> {translation!r}: expected {expected!r}, found {about}")
    for line in wrong + ([] if wrong else ["the check finds what it should"]):
        print(line)
    return 1 if wrong else 0


def main():
    if sys.argv[1] == "--self-test":
        with tempfile.TemporaryDirectory() as scratch:
            return self_test(sys.argv[2], sys.argv[3], Path(scratch))
    ts2po, pofilter, *ts_files = sys.argv[1:]
    available = subprocess.run([pofilter, "--listfilters"], capture_output=True, text=True, check=True).stdout
    missing = set(CHECKS) - {line.split("\t")[0] for line in available.splitlines() if "\t" in line}
    if missing:
        print(f"pofilter has no {', '.join(sorted(missing))}")
        return 1
    failed = False
    for ts_file in map(Path, ts_files):
        with tempfile.TemporaryDirectory() as scratch:
            faults = check(ts2po, pofilter, ts_file, Path(scratch))
        for fault in faults:
            print(fault)
        failed = failed or bool(faults)
        if not faults:
            print(f"{ts_file.name}: pofilter finds nothing unmarked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
