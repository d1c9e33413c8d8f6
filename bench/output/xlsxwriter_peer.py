#!/usr/bin/python3
"""The peer of the workbook benchmark: Python's xlsxwriter writing the same
layout as "Excel Format" from the rows amortize prints as CSV.

Usage: xlsxwriter_peer.py ROWS.csv OUT.xlsx
"""
import csv
import sys

import xlsxwriter


def main():
    book = xlsxwriter.Workbook(sys.argv[2])
    sheet = book.add_worksheet()
    header = book.add_format({"bold": True, "align": "center"})
    amount = book.add_format({"num_format": "#,0.000"})
    sheet.set_column(0, 0, 15)
    sheet.set_column(1, 5, 15, amount)
    sheet.merge_range(0, 0, 0, 5, "[HEADER HERE]", header)
    for row in range(1, 4):
        for column in range(6):
            sheet.write_blank(row, column, None, header)
    headings = ["DATE", "PAYMENT", "PRINCIPAL PAID", "INTEREST PAID", "TOTAL INTEREST", "BALANCE"]
    for column, heading in enumerate(headings):
        sheet.write_string(4, column, heading, header)
    with open(sys.argv[1], newline="") as rows:
        reader = csv.reader(rows)
        next(reader)
        for row, fields in enumerate(reader, start=5):
            sheet.write_string(row, 0, fields[0])
            for column in range(1, 6):
                sheet.write_number(row, column, float(fields[column]), amount)
    book.close()


if __name__ == "__main__":
    main()
