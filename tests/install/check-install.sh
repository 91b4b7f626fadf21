#!/usr/bin/env bash
# Installs the build into an empty tree and checks what a desktop needs from it.
# Usage: check-install.sh BUILD_DIR WORK_DIR DESKTOP_ID TRANSLATIONS_DIR
# The languages are those of TRANSLATIONS_DIR/tovrek_LANGUAGE.ts, English's plural forms apart.
set -euo pipefail
build="$1" work="$2" id="$3" translations="$4"
rm -rf "$work"
cmake --install "$build" --prefix "$work/usr" >/dev/null
cd "$work/usr"

desktop="share/applications/$id.desktop"
metainfo="share/metainfo/$id.metainfo.xml"
page=share/man/man6/tovrek.6.gz
for f in games/tovrek "$desktop" "$metainfo" "$page" share/doc/tovrek/copyright share/doc/tovrek/changelog.gz \
         "share/icons/hicolor/32x32/apps/$id.png" "share/icons/hicolor/48x48/apps/$id.png" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -x games/tovrek ] || { echo "games/tovrek is not executable" >&2; exit 1; }

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

# The manual page renders without a warning from man or groff, and says what the program is.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/page.txt") ||
  { echo "man -l failed: $warnings" >&2; exit 1; }
[ -z "$warnings" ] || { echo "man -l warns:" >&2; echo "$warnings" >&2; exit 1; }
grep -q "tovrek - watch a knight tour" "$work/page.txt" || { echo "the manual page has no NAME line" >&2; exit 1; }

# The pieces name each other: the entry runs the installed binary and shows the installed icon, and
# the metainfo launches the entry.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = tovrek ] || { echo "Exec is not the installed binary: $(key Exec)" >&2; exit 1; }
[ "$(key Icon)" = "$id" ] || { echo "Icon is not $id: $(key Icon)" >&2; exit 1; }
grep -q "<id>$id</id>" "$metainfo" || { echo "metainfo id is not $id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "metainfo does not launch $id.desktop" >&2; exit 1; }

# The desktop speaks every language the program does: the entry's GenericName, Comment and
# Keywords and the metainfo's summary and each description paragraph are in it, and not left in
# English. The name is Tovrek in every language, so a Name[LANGUAGE] or a translated <name> is not
# needed (the validators ask for neither), but where there is one it says Tovrek.
languages=()
for ts in "$translations"/tovrek_*.ts; do
  [ -e "$ts" ] || continue
  language=${ts##*/tovrek_} && language=${language%.ts}
  # English's file holds only its plural forms; the desktop's English is the untranslated key.
  [ "$language" != en ] || continue
  languages+=("$language")
done
for language in "${languages[@]}"; do
  for k in GenericName Comment Keywords; do
    value=$(key "$k\\[$language\\]")
    [ -n "$value" ] || { echo "the desktop entry has no $k[$language]" >&2; exit 1; }
    [ "$value" != "$(key "$k")" ] || { echo "$k[$language] is the English one: $value" >&2; exit 1; }
  done
  name=$(key "Name\\[$language\\]")
  [ -z "$name" ] || [ "$name" = "$(key Name)" ] || { echo "Name[$language] is not $(key Name): $name" >&2; exit 1; }
done
python3 - "$metainfo" "${languages[@]}" <<'PYTHON'
import sys, xml.etree.ElementTree as ET
path, languages = sys.argv[1], sys.argv[2:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(path).getroot()
def text(e): return " ".join("".join(e.itertext()).split())
def fail(message): sys.exit(f"metainfo: {message}")
def translations(tag):
    found = component.findall(tag)
    english = [text(e) for e in found if e.get(LANG) is None]
    return english[0] if english else "", {e.get(LANG): text(e) for e in found if e.get(LANG)}
name, names = translations("name")
summary, summaries = translations("summary")
# A paragraph or list item is followed by its translations, before the next one in English.
groups = []
for e in component.find("description").iter():
    if e.tag in ("p", "li"):
        if e.get(LANG) is None: groups.append((text(e), {}))
        elif groups: groups[-1][1][e.get(LANG)] = text(e)
for language in languages:
    if names.get(language, name) != name: fail(f'<name xml:lang="{language}"> is not {name}: {names[language]}')
    if not summaries.get(language): fail(f'no <summary xml:lang="{language}">')
    if summaries[language] == summary: fail(f'<summary xml:lang="{language}"> is the English one')
    for english, translated in groups:
        where = f'the description paragraph "{english[:40]}..."'
        if not translated.get(language): fail(f"{where} has no translation in {language}")
        if translated[language] == english: fail(f"{where} is left in English in {language}")
PYTHON
for size in 32 48 128 256; do
  f="share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ ! -e "$f" ] || file "$f" | grep -q "PNG image data, $size x $size," ||
    { echo "$f is not a $size x $size PNG: $(file -b "$f")" >&2; exit 1; }
done
echo "install tree: ok (languages: ${languages[*]:-none})"
