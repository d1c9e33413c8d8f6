"""Reads back what "amortize --json" printed and checks it against the CSV
and --yearly outputs of the same loan, computing every figure from the CSV
rows on its own. Prints what differs and exits 1 when anything does.

Usage: python3 check_json.py LOAN.json LOAN.csv LOAN-yearly.csv
"""
import csv
import json
import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


def table_text(value):
    """A double in the schedule CSV's form: 15 significant digits, no
    trailing zeros, scientific beyond 15 integer digits or below 0.00001."""
    if value == 0:
        return "0"
    mantissa, exponent = ("%.14e" % abs(value)).split("e")
    exponent = int(exponent)
    digits = mantissa.replace(".", "").rstrip("0")
    sign = "-" if value < 0 else ""
    if exponent >= 15 or exponent < -5:
        return sign + digits[0] + ("." + digits[1:] if digits[1:] else "") + "E" + str(exponent)
    if exponent >= 0:
        integer, fraction = digits[:exponent + 1].ljust(exponent + 1, "0"), digits[exponent + 1:]
    else:
        integer, fraction = "0", "0" * (-exponent - 1) + digits
    return sign + integer + ("." + fraction if fraction else "")


def cents(value):
    """Money as the program rounds it: the binary value's 18 significant
    digits, then half away from zero to cents (so the double nearest
    9934.855, a little below it, gives 9934.85)."""
    exact = Decimal(value)
    if exact == 0:
        return Decimal("0.00")
    digits = Decimal(1).scaleb(exact.adjusted() - 17)
    return exact.quantize(digits, rounding=ROUND_HALF_EVEN).quantize(
        Decimal("0.01"), rounding=ROUND_HALF_UP)


def iso_month(date):  # "MM/YYYY" to "YYYY-MM"
    return date[3:] + "-" + date[:2]


with open(sys.argv[1]) as f:
    text = f.read()
expect(text.count("\n") == 1 and text.endswith("\n"), "one line")
document = json.loads(text)
with open(sys.argv[2], newline="") as f:
    rows = list(csv.reader(f))[1:]
with open(sys.argv[3], newline="") as f:
    yearly = list(csv.reader(f))[1:]

for key in ["inputs", "summary", "totals", "deal", "disclosure", "years", "rows"]:
    expect(key in document, "key " + key)
summary, totals = document["summary"], document["totals"]
for key in ["loanAmount", "months", "interestRate", "monthlyPayment", "totalInterest",
            "totalPayment", "downPayment", "tradeIn", "salesTax"]:
    expect(isinstance(summary.get(key), (int, float)), "summary." + key)

# The rows: the same numbers as the CSV, month by month.
expect(len(document["rows"]) == len(rows), "row count")
fields = ["payment", "principal", "interest", "totalInterest", "balance"]
for row, line in zip(document["rows"], rows):
    expect(row["month"] == iso_month(line[0]), "month " + line[0])
    for field, csv_text in zip(fields, line[1:]):
        expect(table_text(row[field]) == csv_text,
               "%s %s: %r against %s" % (line[0], field, row[field], csv_text))

# The summary's values behind the first and last rows.
expect(summary["monthlyPayment"] == document["rows"][0]["payment"], "monthlyPayment")
expect(summary["totalInterest"] == document["rows"][-1]["totalInterest"], "totalInterest")

# The totals, summed here exactly from the rows' doubles (checked above
# against the CSV).
def column(field, of_rows):
    return [Decimal(row[field]) for row in of_rows]


payments = column("payment", document["rows"])
principal = column("principal", document["rows"])
interest = column("interest", document["rows"])
expect(totals["payments"] == len(rows), "totals.payments")
expect(totals["payoff"] == iso_month(rows[-1][0]), "totals.payoff")
for key, values in [("totalPaid", payments), ("totalPrincipal", principal),
                    ("totalInterest", interest)]:
    expect(cents(totals[key]) == cents(sum(values)),
           "totals.%s %r against %s" % (key, totals[key], sum(values)))
inputs = document["inputs"]
cost = Decimal(inputs["down"]) + Decimal(inputs["tradeIn"]) + sum(payments)
expect(cents(totals["totalCost"]) == cents(cost), "totals.totalCost")
# The last payment settles what is owed and its interest.
expect(cents(totals["totalPrincipal"]) == cents(totals["amountFinanced"]),
       "totals.totalPrincipal %r against amountFinanced %r"
       % (totals["totalPrincipal"], totals["amountFinanced"]))
# The deal's figures are the totals', and without extra payments the box's
# total of payments is what the rows pay.
deal, box = document["deal"], document["disclosure"]
for key in ["amountFinanced", "totalCost"]:
    expect(deal[key] == totals[key], "deal.%s %r against totals.%s %r"
           % (key, deal[key], key, totals[key]))
extras = any(inputs[key] for key in ["extraMonthly", "extraYearly", "extraOnce"])
if not extras:
    expect(cents(box["totalOfPayments"]) == cents(sum(payments)), "disclosure.totalOfPayments")
    expect(cents(box["financeCharge"]) == cents(sum(interest) + Decimal(inputs["loanFee"])),
           "disclosure.financeCharge")
without = totals["withoutExtras"]
if without is None:
    expect(totals["interestSaved"] is None and totals["monthsSaved"] is None,
           "savings without a loan to measure them against")
else:
    expect(totals["monthsSaved"] == without["payments"] - totals["payments"], "monthsSaved")

# The years: the rows of each calendar year, and the --yearly CSV.
expect(len(document["years"]) == len(yearly), "year count")
for year, line in zip(document["years"], yearly):
    mine = [r for r in document["rows"] if r["month"][:4] == str(year["year"])]
    expect(year["months"] == len(mine), "months of %d" % year["year"])
    for key, field in [("payments", "payment"), ("principal", "principal"),
                       ("interest", "interest")]:
        expect(cents(year[key]) == cents(sum(column(field, mine))),
               "%s of %d" % (key, year["year"]))
    expect(cents(year["balance"]) == cents(mine[-1]["balance"]), "balance %d" % year["year"])
    expect(line == [str(year["year"])] + ["%.2f" % year[k] for k in
                                          ["payments", "principal", "interest", "balance"]],
           "yearly line %s" % line)
expect(sum(y["months"] for y in document["years"]) == len(rows), "months of the years")

for failure in failures[:20]:
    print(failure)
sys.exit(1 if failures else 0)
