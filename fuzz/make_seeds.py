"""Seeds from openpyxl, an independent writer, and the parts form of every .xlsx seed.

make_seeds.py <folder>: adds <folder>/xlsx/openpyxl-*.xlsx and writes <folder>/parts/*.parts, each the parts
of one workbook as name NUL data NUL ..., the input form of fuzz_xlsx_parts, and <folder>/project/*, each a
project workbook NUL its script workbook, the input form of fuzz_project.
"""
import datetime
import os
import sys
import zipfile

import openpyxl

folder = sys.argv[1]
xlsx = os.path.join(folder, "xlsx")
parts = os.path.join(folder, "parts")
project = os.path.join(folder, "project")
for d in (xlsx, parts, project):
    os.makedirs(d, exist_ok=True)

# A project and its script as another program writes them: shared strings, numbers as integers and floats.
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"], ws["B1"] = 3, "AB "
for i, ch in enumerate("AB "):
    for c, v in enumerate([ch, 375, 300.5, 255, 9.75, 0, i * 315], start=1):
        ws.cell(row=i + 2, column=c, value=v)
wb.save(os.path.join(xlsx, "openpyxl-project.xlsx"))

wb = openpyxl.Workbook()
ws = wb.active
for r, entry in enumerate(["101", "010", "11"], start=1):
    for c, ch in enumerate(entry, start=1):
        ws.cell(row=r, column=c, value=ch)
wb.save(os.path.join(xlsx, "openpyxl-script.xlsx"))

# Other kinds of value and more than one sheet.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Values"
ws["A1"] = True
ws["B1"] = datetime.datetime(2024, 1, 2, 3, 4, 5)
ws["C1"] = "=1+2"
ws["A2"] = -1.5e300
ws["B2"] = "  blanks  "
ws["C2"] = "line\nbreak"
wb.create_sheet("Second")["B3"] = "other"
wb.create_sheet("Third")
wb.save(os.path.join(xlsx, "openpyxl-values.xlsx"))

# Cell data as spreadsheet programs write it and openpyxl does not: inline and rich strings, cached
# formula values, errors, cells without references.
hand = {
    "[Content_Types].xml": b'<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>',
    "_rels/.rels": b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml": b'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels": b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/></Relationships>',
    "xl/sharedStrings.xml": b'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>zero</t></si><si><r><t>ri</t></r><r><rPr><b/></rPr><t xml:space="preserve">ch </t></r><rPh sb="0" eb="1"><t>x</t></rPh></si></sst>',
    "xl/worksheets/sheet1.xml": '<?xml version="1.0" encoding="UTF-8"?><x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:dimension ref="A1:E3"/><x:sheetData><x:row r="1" spans="1:5"><x:c r="A1" t="s"><x:v>1</x:v></x:c><x:c r="B1" t="inlineStr"><x:is><x:t>in&amp;line_x000D_</x:t></x:is></x:c><x:c r="C1" t="str"><x:f>A1</x:f><x:v>cached</x:v></x:c><x:c r="D1" t="e"><x:v>#DIV/0!</x:v></x:c><x:c r="E1" t="b"><x:v>1</x:v></x:c></x:row><x:row><x:c><x:v>1.5E-3</x:v></x:c><x:c/><x:c t="s"><x:v>0</x:v></x:c></x:row><x:row r="3"><x:c r="C3"><x:v>-0</x:v></x:c><x:c r="A3" t="inlineStr"><x:is><x:t>&#x1F600;&lt;</x:t></x:is></x:c></x:row></x:sheetData><x:pageMargins left="0.7"/></x:worksheet>'.encode("utf-8"),
}
with zipfile.ZipFile(os.path.join(xlsx, "hand-inline.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in hand.items():
        z.writestr(name, data)

for name in sorted(os.listdir(xlsx)):
    with zipfile.ZipFile(os.path.join(xlsx, name)) as z:
        record = b"\0".join(n.encode("utf-8") + b"\0" + z.read(n) for n in z.namelist())
    with open(os.path.join(parts, name + ".parts"), "wb") as out:
        out.write(record)

def read(*path):
    with open(os.path.join(folder, *path), "rb") as f:
        return f.read()

pairs = {
    "text": read("text", "project.txt") + b"\0" + read("text", "script.txt"),
    "text-no-script": read("text", "project.txt"),
    "xlsx": read("xlsx", "project.led") + b"\0" + read("xlsx", "script.crp"),
    "openpyxl": read("xlsx", "openpyxl-project.xlsx") + b"\0" + read("xlsx", "openpyxl-script.xlsx"),
    "empty-script": read("text", "project.txt") + b"\0",
}
for name, data in pairs.items():
    with open(os.path.join(project, name), "wb") as out:
        out.write(data)
