#!/usr/bin/python3
"""Prints what a spreadsheet reader sees in a workbook, as JSON.

Usage: dump_workbook.py FILE.xlsx [SHEET]     (SHEET: its index, 0 by default)
"""
import json
import sys

import openpyxl
from openpyxl.utils import column_index_from_string


def cell_facts(cell):
    return {
        "value": cell.value,
        "type": cell.data_type,
        "bold": bool(cell.font.b),
        "align": cell.alignment.horizontal,
        "format": cell.number_format,
    }


def column_facts(sheet, count):
    """Width and format of each column; one entry of the file may cover several."""
    facts = [{"width": None, "format": "General"} for _ in range(count)]
    for dimension in sheet.column_dimensions.values():
        first = dimension.min or column_index_from_string(dimension.index)
        last = dimension.max or first
        for index in range(first, min(last, count) + 1):
            facts[index - 1] = {"width": dimension.width if dimension.customWidth else None,
                                "format": dimension.number_format}
    return facts


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[int(sys.argv[2]) if len(sys.argv) > 2 else 0]
    columns = max(sheet.max_column, 6)
    json.dump({
        "sheets": book.sheetnames,
        "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
        "maxRow": sheet.max_row,
        "maxColumn": sheet.max_column,
        "columns": column_facts(sheet, columns),
        "rows": [[cell_facts(sheet.cell(row=r, column=c)) for c in range(1, columns + 1)]
                 for r in range(1, sheet.max_row + 1)],
    }, sys.stdout)


if __name__ == "__main__":
    main()
