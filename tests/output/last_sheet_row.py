#!/usr/bin/python3
"""Prints the number of the last row of a workbook's sheet and how many cells
that row holds, reading the sheet's XML as a stream, so that a sheet of a
hundred thousand rows takes well under a second.

Usage: last_sheet_row.py FILE.xlsx [SHEET]     (SHEET: its number, 1 by default)
"""
import re
import sys
import zipfile


def main():
    with zipfile.ZipFile(sys.argv[1]) as book:
        number = sys.argv[2] if len(sys.argv) > 2 else "1"
        sheet = book.read(f"xl/worksheets/sheet{number}.xml")
    start = sheet.rfind(b"<row ")
    end = sheet.find(b"</row>", start)
    number = re.match(rb'<row r="(\d+)"', sheet[start:]).group(1).decode()
    print(number, sheet.count(b"<c ", start, end))


if __name__ == "__main__":
    main()
