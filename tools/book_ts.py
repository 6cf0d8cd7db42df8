#!/usr/bin/env python3
"""Writes the book's translation files i18n/book_<lang>.ts from assets/book/book.json.

Every frame caption and every line of a page's text is one entry of context "Book"; the
"Unit:n , Page:m" headings share one entry with placeholders. So is every label of the pages'
pictures, marked pictureWords("...") in the pictures' sources (PICTURE_SOURCES, in the book's
order). Translations already in a file are kept; a new text gets an unfinished entry, and a text
the book no longer has is dropped. With --check nothing is written: the exit status says whether the files are up to date.
--root DIR works on DIR/assets/book/book.json, the pictures' sources under DIR/src/core/introduction
and DIR/i18n instead of this source tree.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = {"en": "en_GB", "el": "el_GR"}
CONTEXT = "Book"
HEADING = "Unit:%1 , Page:%2"
HEADING_LINE = re.compile(r"Unit:\d+ , Page:\d+")
# The pages' pictures, unit by unit.
PICTURE_SOURCES = ["BalloonPictures.cpp", "MatterPictures.cpp", "ForcePictures.cpp"]
PICTURE_WORDS = re.compile(r'pictureWords\("((?:[^"\\]|\\.)*)"\)')


def picture_words(paths):
    """The labels marked in the pictures' sources, in their order (only \\" and \\\\ are escaped)."""
    code = ""
    for path in paths:
        with open(path, encoding="utf-8") as f:
            code += f.read()
    return [re.sub(r"\\(.)", r"\1", m.group(1)) for m in PICTURE_WORDS.finditer(code)]


def book_sources(path, pictures):
    """The book's texts in reading order, each once, with where it first appears."""
    with open(path, encoding="utf-8") as f:
        pages = json.load(f)["pages"]
    pages.sort(key=lambda p: (p["unit"], p["page"]))
    sources = {HEADING: "The first line of a page: the unit and page numbers."}
    for p in pages:
        where = "Unit %d, page %d" % (p["unit"], p["page"])
        if p["frameCaption"]:
            sources.setdefault(p["frameCaption"], where + ": the frame's caption.")
        for line in p["text"]:
            if line and not HEADING_LINE.fullmatch(line):
                sources.setdefault(line, where + ": a line of the text.")
    for words in picture_words(pictures):
        sources.setdefault(words, "A label in a page's picture.")
    return sources


def existing_translations(path):
    """source -> (translation, finished) of a .ts file; empty when there is none."""
    if not os.path.exists(path):
        return {}
    found = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source", "")
        t = message.find("translation")
        if t is None:
            continue
        kind = t.get("type", "")
        if kind in ("vanished", "obsolete"):
            continue
        found[source] = (t.text or "", kind != "unfinished")
    return found


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def ts_text(language, sources, known):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="en">' % LANGUAGES[language],
           "<context>", "    <name>%s</name>" % CONTEXT]
    for source, comment in sources.items():
        translation, finished = known.get(source, ("", False))
        mark = "" if finished and translation else ' type="unfinished"'
        out += ["    <message>",
                "        <source>%s</source>" % escape(source),
                "        <extracomment>%s</extracomment>" % escape(comment),
                "        <translation%s>%s</translation>" % (mark, escape(translation)),
                "    </message>"]
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def main():
    args = sys.argv[1:]
    check = "--check" in args
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if "--root" in args:
        root = os.path.abspath(args[args.index("--root") + 1])
    pictures = [os.path.join(root, "src", "core", "introduction", name) for name in PICTURE_SOURCES]
    sources = book_sources(os.path.join(root, "assets", "book", "book.json"), pictures)
    stale = []
    for language in LANGUAGES:
        path = os.path.join(root, "i18n", "book_%s.ts" % language)
        text = ts_text(language, sources, existing_translations(path))
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(os.path.relpath(path, root))
        if not check:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if check and stale:
        print("Out of date with the book: " + ", ".join(stale), file=sys.stderr)
        return 1
    for name in stale:
        print("Wrote " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
