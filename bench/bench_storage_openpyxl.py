"""The peer of bench_storage: the same save and reopen of the largest project, through openpyxl.

Usage: bench_storage_openpyxl.py FOLDER ROUNDS [FIFTY_SHEETS]
Prints the seconds of one round (the mean over ROUNDS, after one warm-up round) as JSON; with FIFTY_SHEETS,
a workbook that holds 50 other sheets, also the seconds of saving the project into a copy of it.
"""
import json
import os
import shutil
import sys
import time

import openpyxl

OBJECTS = 101
ENTRIES = 1000


def write_project(ws):
    ws.cell(row=1, column=1, value=OBJECTS)
    for i in range(OBJECTS):
        row = i + 2
        ws.cell(row=row, column=1, value=chr(ord("A") + i % 26))
        ws.cell(row=row, column=2, value=375.0)
        ws.cell(row=row, column=3, value=9.75 + i)
        ws.cell(row=row, column=4, value=12632256 if i % 2 else 255)
        ws.cell(row=row, column=5, value=8.25)
        ws.cell(row=row, column=6, value=1215.5)
        ws.cell(row=row, column=7, value=100.0 * i)


def save(led, crp):
    wb = openpyxl.load_workbook(led)
    write_project(wb.worksheets[0])
    wb.save(led)
    wb.close()

    wb = openpyxl.load_workbook(crp)
    ws = wb.worksheets[0]
    for j in range(ENTRIES):
        for k in range(OBJECTS):
            ws.cell(row=j + 1, column=k + 1, value="1" if (j + k) % 3 else "0")
    wb.save(crp)
    wb.close()


def reopen(led, crp):
    wb = openpyxl.load_workbook(led)
    ws = wb.worksheets[0]
    n = int(ws.cell(row=1, column=1).value)
    objects = []
    for i in range(n):
        row = i + 2
        objects.append([ws.cell(row=row, column=c).value for c in range(1, 8)])
    wb.close()

    wb = openpyxl.load_workbook(crp)
    ws = wb.worksheets[0]
    entries = []
    r = 1
    while ws.cell(row=r, column=1).value not in (None, ""):
        entry = []
        c = 1
        while True:
            v = ws.cell(row=r, column=c).value
            if v in (None, ""):
                break
            entry.append(str(v))
            c += 1
        entries.append("".join(entry))
        r += 1
    wb.close()
    assert len(objects) == OBJECTS and len(entries) == ENTRIES and len(entries[-1]) == OBJECTS


def main():
    folder, rounds = sys.argv[1], int(sys.argv[2])
    led = os.path.join(folder, "peer.xlsx")
    crp = os.path.join(folder, "peer-script.xlsx")
    for path in (led, crp):
        openpyxl.Workbook().save(path)
    save(led, crp)  # warm-up: the files then hold the project, as they do at every later save
    reopen(led, crp)
    start = time.perf_counter()
    for _ in range(rounds):
        save(led, crp)
        reopen(led, crp)
    result = {"seconds_per_round": (time.perf_counter() - start) / rounds}
    if len(sys.argv) > 3:
        fifty = os.path.join(folder, "peer-fifty.xlsx")
        shutil.copyfile(sys.argv[3], fifty)
        start = time.perf_counter()
        for _ in range(rounds):
            wb = openpyxl.load_workbook(fifty)
            write_project(wb.worksheets[0])
            wb.save(fifty)
            wb.close()
        result["fifty_sheets_seconds_per_save"] = (time.perf_counter() - start) / rounds
    print(json.dumps(result))


if __name__ == "__main__":
    main()
