"""amortize's help, its man page and its bash completion name the same
options, and the completion completes them.

Usage: python3 check_documentation.py AMORTIZE MAN_PAGE BASH_COMPLETION
"""
import os
import re
import subprocess
import sys
import tempfile

amortize, man_page, completion = map(os.path.abspath, sys.argv[1:4])
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


help_text = subprocess.run([amortize, "--help"], capture_output=True, text=True).stdout
in_help = set(re.findall(r"^\s+(?:-h, )?(--[a-z-]+)", help_text, re.MULTILINE))

with open(man_page) as f:
    man = f.read()
in_man = {name.replace("\\-", "-") for name in
          re.findall(r"^\.BI? (?:\\-h \", \" )?(\\-\\-[a-z\\-]+)", man, re.MULTILINE)}
in_man |= {name.replace("\\-", "-") for name in
           re.findall(r"^\.BR \\-h \", \" (\\-\\-[a-z\\-]+)", man, re.MULTILINE)}

with open(completion) as f:
    script = f.read()
words = re.search(r"compgen -W '([^']*)'", script).group(1)
in_completion = {word.rstrip("=") for word in words.split()}

expect(len(in_help) > 20, "options in the help: %s" % sorted(in_help))
expect(in_man == in_help, "man page against help: %s" % sorted(in_man ^ in_help))
expect(in_completion == in_help, "completion against help: %s" % sorted(in_completion ^ in_help))

# The completion itself, as bash runs it.
bash_completion = "/usr/share/bash-completion/bash_completion"
with tempfile.TemporaryDirectory() as folder:
    for name in ["loan.xlsx", "loans.csv", "loan.pdf", "notes.txt"]:
        open(os.path.join(folder, name), "w").close()
    driver = r'''
source "$1"; source "$2"
compopt() { :; }
for line in "amortize --su" "amortize --extra-m" "amortize --extra-month 1" \
            "amortize --xlsx " "amortize --rate " "amortize --tax-base t"; do
    COMP_LINE=$line; COMP_POINT=${#line}
    read -ra COMP_WORDS <<< "$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _amortize amortize "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    echo "$line|$(printf '%s ' "${COMPREPLY[@]}")"
done
'''
    result = subprocess.run(["bash", "-c", driver, "bash", bash_completion, completion],
                            capture_output=True, text=True, cwd=folder)
    replies = dict(line.split("|", 1) for line in result.stdout.splitlines())
    expect(replies.get("amortize --su", "").split() == ["--summary"], "--su: %r" % replies)
    expect(sorted(replies.get("amortize --extra-m", "").split()) ==
           ["--extra-month=", "--extra-monthly="], "--extra-m: %r" % replies)
    expect(sorted(replies.get("amortize --extra-month 1", "").split()) ==
           ["1", "10", "11", "12"], "--extra-month 1: %r" % replies)
    expect(replies.get("amortize --xlsx ", "").split() == ["loan.xlsx"],
           "--xlsx: %r %s" % (replies, result.stderr))
    expect(replies.get("amortize --rate ", "x").split() == [], "--rate: %r" % replies)
    expect(sorted(replies.get("amortize --tax-base t", "").split()) ==
           ["trade-in", "trade-in-and-rebate"], "--tax-base t: %r" % replies)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
