"""The user guide's pages: each well formed (every element closed in the
order it was opened), in its language, every link inside the page leading to
a section of it, nothing fetched from the network, and each translation with
the sections of the English page, in the same order.

Usage: python3 check_manual.py ENGLISH_PAGE TRANSLATED_PAGE...
"""
import html.parser
import sys

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
        "source", "track", "wbr"}


class Page(html.parser.HTMLParser):
    def __init__(self, path):
        super().__init__(convert_charrefs=True)
        self.path = path
        self.problems = []
        self.open = []
        self.ids = []
        self.links = []
        self.language = None
        self.title = ""
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if not text.startswith("<!DOCTYPE html>"):
            self.problem("does not start with <!DOCTYPE html>")
        self.feed(text)
        self.close()
        if self.open:
            self.problem("elements left open: %s" % self.open)
        for link in self.links:
            if link not in self.ids:
                self.problem("a link to #%s, which no element has" % link)
        if len(set(self.ids)) != len(self.ids):
            self.problem("an id given twice: %s" % self.ids)

    def problem(self, what):
        line, column = self.getpos()
        self.problems.append("%s:%d:%d: %s" % (self.path, line, column + 1, what))

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.language = attrs.get("lang")
        if "id" in attrs:
            self.ids.append(attrs["id"])
        for name in ("src", "href", "data", "srcset"):
            value = attrs.get(name) or ""
            if "//" in value or value.startswith(("http:", "https:", "ftp:")):
                self.problem("%s fetches %s" % (tag, value))
        if tag == "a" and "href" in attrs and attrs["href"].startswith("#"):
            self.links.append(attrs["href"][1:])
        if tag in ("link", "script", "img", "iframe", "object", "embed"):
            self.problem("<%s>: the guide is one page of text" % tag)
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.problem("</%s> closes %s" % (tag, self.open[-1:] or "nothing"))
            if tag in self.open:
                while self.open.pop() != tag:
                    pass
            return
        self.open.pop()

    def handle_data(self, data):
        if self.open[-1:] == ["title"]:
            self.title += data
        if "url(" in data and "style" in self.open:
            self.problem("the style fetches a file")


english = Page(sys.argv[1])
problems = list(english.problems)
if english.language != "en":
    problems.append("%s: lang %r, not en" % (english.path, english.language))
for path in sys.argv[2:]:
    translated = Page(path)
    problems += translated.problems
    # The folder is named after the language: es/index.html is Spanish.
    language = path.replace("\\", "/").split("/")[-2]
    if translated.language != language:
        problems.append("%s: lang %r, not %s" % (path, translated.language, language))
    if translated.ids != english.ids:
        problems.append("%s: sections %s, not those of the English page %s"
                        % (path, translated.ids, english.ids))
    if translated.title == english.title:
        problems.append("%s: the title is not translated" % path)

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
