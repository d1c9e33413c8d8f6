#!/usr/bin/env python3
"""Holds the Spanish window, guide and desktop files to the glossary: a text
whose English is exactly a term of the glossary is translated as the glossary
says, none of the renderings the glossary refuses appears in a translation or
in the Spanish guide, and "TAE" appears nowhere.

Usage: check_glossary.py GLOSSARY.md TRANSLATION.ts GUIDE.html [MESSAGES.po...]
"""
import html
import re
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from html.parser import HTMLParser


@dataclass
class Term:
    english: str
    spanish: str
    caption: str
    refused: list


def read_glossary(path):
    """The glossary's table: one term a row, after the header and its rule."""
    rows = [line for line in open(path, encoding="utf-8") if line.startswith("|")]
    terms = []
    for row in rows[2:]:
        cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
        english, spanish, caption, refused = cells[:4]
        terms.append(Term(english, spanish, caption,
                          [word.strip() for word in refused.split(",") if word.strip()]))
    return terms


def plain(text):
    """A text as the glossary's cells compare with it: accelerators and a
    trailing " (%)" left out, hyphens as spaces, in lower case."""
    text = re.sub(r"&(?=\S)", "", text)
    text = re.sub(r"\s*\(%\)$", "", text)
    return text.replace("-", " ").strip().lower()


def read_catalog(path):
    """(English, Spanish) of every message of a gettext catalog but its header."""
    entries = re.findall(r'^msgid ((?:".*"\n)+)msgstr ((?:".*"\n)+)',
                         open(path, encoding="utf-8").read(), re.MULTILINE)
    joined = [tuple("".join(re.findall(r'"(.*)"', part)).replace('\\"', '"') for part in entry)
              for entry in entries]
    return [(english, spanish) for english, spanish in joined if english]


def read_translations(path):
    """(context, English, Spanish) of every message, each plural form apart."""
    messages = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            for text in forms or [translation.text or ""]:
                messages.append((name, message.findtext("source"), text))
    return messages


class PageText(HTMLParser):
    """The text a reader sees on a page, its title included."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skipping = False

    def handle_starttag(self, tag, attrs):
        self.skipping = tag == "style"

    def handle_endtag(self, tag):
        self.skipping = False

    def handle_data(self, data):
        if not self.skipping:
            self.parts.append(data)


def page_text(path):
    parser = PageText()
    parser.feed(open(path, encoding="utf-8").read())
    return html.unescape(" ".join(parser.parts))


def word_pattern(phrase, ignore_case=True):
    return re.compile(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)",
                      re.IGNORECASE if ignore_case else 0)


def main(glossary_path, translation_path, guide_path, *catalog_paths):
    terms = read_glossary(glossary_path)
    messages = read_translations(translation_path)
    for catalog_path in catalog_paths:
        messages += [(catalog_path, english, spanish)
                     for english, spanish in read_catalog(catalog_path)]
    texts = [(f"{context}: {source!r}", spanish) for context, source, spanish in messages]
    texts.append((guide_path, page_text(guide_path)))
    faults = []
    by_english = {plain(term.english): term for term in terms}
    for context, source, spanish in messages:
        term = by_english.get(plain(source))
        # An abbreviation is itself only in capitals: "APR", not the month "Apr".
        if not term or (term.english.isupper() and source != term.english):
            continue
        allowed = [plain(term.spanish)] + ([plain(term.caption)] if term.caption else [])
        if not any(plain(spanish).startswith(rendering) for rendering in allowed):
            faults.append(f"{context}: {source!r} is {spanish!r}, the glossary says "
                          f"{' or '.join(repr(rendering) for rendering in allowed)}")
    for term in terms:
        for refused in term.refused:
            pattern = word_pattern(refused)
            for where, text in texts:
                for found in pattern.finditer(text):
                    faults.append(f"{where}: {found.group(0)!r}, which the glossary refuses "
                                  f"for {term.english!r} ({term.spanish!r})")
    tae = word_pattern("TAE", ignore_case=False)
    for where, text in texts:
        if tae.search(text):
            faults.append(f"{where}: TAE, for the annual percentage rate")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
