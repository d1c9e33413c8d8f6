# The peer of "amortize --xlsx": Python's xlsxwriter writing the same sheet
# from a schedule CSV (the rows amortize prints).
# Usage: python3 write_workbook.py SCHEDULE.csv OUT.xlsx
import csv
import sys

import xlsxwriter

with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))[1:]
workbook = xlsxwriter.Workbook(sys.argv[2])
sheet = workbook.add_worksheet()
header = workbook.add_format({"bold": True, "align": "center"})
amount = workbook.add_format({"num_format": "#,0.000"})
sheet.set_column(0, 0, 15)
sheet.set_column(1, 5, 15, amount)
sheet.merge_range(0, 0, 0, 5, "[HEADER HERE]", header)
for r in range(1, 4):
    for c in range(6):
        sheet.write_blank(r, c, None, header)
for c, title in enumerate(
    ["DATE", "PAYMENT", "PRINCIPAL PAID", "INTEREST PAID", "TOTAL INTEREST", "BALANCE"]
):
    sheet.write_string(4, c, title, header)
for i, row in enumerate(rows):
    sheet.write_string(5 + i, 0, row[0])
    for c in range(1, 6):
        sheet.write_number(5 + i, c, float(row[c]), amount)
workbook.close()
