"""Reads back what "amortize --json" printed and checks it against the CSV
and --yearly outputs of the same loan, computing every figure from the CSV
rows on its own. Prints what differs and exits 1 when anything does.

Usage: python3 check_json.py LOAN.json LOAN.csv LOAN-yearly.csv
"""
import csv
import json
import sys
from decimal import ROUND_FLOOR, ROUND_HALF_EVEN, Decimal, getcontext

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


def thousandths(value):
    """A stored amount as the number of thousandths it holds."""
    return Decimal(value).quantize(Decimal("0.001"), rounding=ROUND_HALF_EVEN)


def cents(value):
    """Money as the program rounds it: to thousandths, then half a cent up
    (towards +infinity), once for a whole sum."""
    return (thousandths(value) + Decimal("0.005")).quantize(Decimal("0.01"),
                                                             rounding=ROUND_FLOOR)


def sum_cents(values):
    """The cents of a sum of stored amounts, added exactly in thousandths."""
    return cents(sum(thousandths(v) for v in values))


def shown(value):
    """A money figure of the document, which holds exact cents."""
    return Decimal(repr(value)).quantize(Decimal("0.01"))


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
    expect(shown(totals[key]) == sum_cents(values),
           "totals.%s %r against %s" % (key, totals[key], sum(values)))
inputs = document["inputs"]
cost = cents(inputs["down"]) + cents(inputs["tradeIn"]) + sum_cents(payments)
expect(shown(totals["totalCost"]) == cost, "totals.totalCost")
# The last payment settles what is owed and its interest: the principal is
# the amount financed.
expect(shown(totals["totalPrincipal"]) == shown(totals["amountFinanced"]),
       "totals.totalPrincipal %r against amountFinanced %r"
       % (totals["totalPrincipal"], totals["amountFinanced"]))
# The deal's figures are the totals', and without extra payments the box's
# total of payments is what the rows pay; the finance charge is the total
# of payments less the amount financed, as shown.
deal, box = document["deal"], document["disclosure"]
for key in ["amountFinanced", "totalCost"]:
    expect(deal[key] == totals[key], "deal.%s %r against totals.%s %r"
           % (key, deal[key], key, totals[key]))
extras = any(inputs[key] for key in ["extraMonthly", "extraYearly", "extraOnce"])
if not extras and box is not None:
    expect(shown(box["totalOfPayments"]) == sum_cents(payments), "disclosure.totalOfPayments")
if box is not None:
    expect(shown(box["financeCharge"]) ==
           shown(box["totalOfPayments"]) - shown(box["amountFinanced"]),
           "disclosure.financeCharge")
    expect(shown(box["amountFinanced"]) ==
           shown(totals["amountFinanced"]) - cents(inputs["loanFee"]),
           "disclosure.amountFinanced")
without = totals["withoutExtras"]
if without is None:
    expect(totals["interestSaved"] is None and totals["monthsSaved"] is None,
           "savings without a loan to measure them against")
else:
    expect(totals["monthsSaved"] == without["payments"] - totals["payments"], "monthsSaved")

# The years: the rows of each calendar year, each sum the cents of the
# running sum at its end less those at the end of the year before, so that
# they add up to the totals; and the --yearly CSV.
expect(len(document["years"]) == len(yearly), "year count")
so_far = []
for year, line in zip(document["years"], yearly):
    mine = [r for r in document["rows"] if r["month"][:4] == str(year["year"])]
    before = list(so_far)
    so_far += mine
    expect(year["months"] == len(mine), "months of %d" % year["year"])
    for key, field in [("payments", "payment"), ("principal", "principal"),
                       ("interest", "interest")]:
        expect(shown(year[key]) ==
               sum_cents(column(field, so_far)) - sum_cents(column(field, before)),
               "%s of %d" % (key, year["year"]))
    expect(shown(year["balance"]) == cents(mine[-1]["balance"]), "balance %d" % year["year"])
    expect(line == [str(year["year"])] + ["%.2f" % year[k] for k in
                                          ["payments", "principal", "interest", "balance"]],
           "yearly line %s" % line)
for key, total in [("payments", "totalPaid"), ("principal", "totalPrincipal"),
                   ("interest", "totalInterest")]:
    expect(sum(shown(y[key]) for y in document["years"]) == shown(totals[total]),
           "years' %s against totals.%s" % (key, total))
expect(sum(y["months"] for y in document["years"]) == len(rows), "months of the years")

for failure in failures[:20]:
    print(failure)
sys.exit(1 if failures else 0)
