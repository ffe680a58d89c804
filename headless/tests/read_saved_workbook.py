"""The example's saved workbook as a client reads it (openpyxl, and the package parts themselves).

Runs the driver on the example scenario into a fresh folder, then checks against the workbook
template: the unlocked and number-formatted ranges as a client resolves a cell's format (its own
style, else its row's, else its column's: a cell written without a style takes its column's in
LibreOffice), the stored-jobs header as the template leaves it, no full recalculation on load with
the cached values of the library's worksheet functions present (a text result too), the charts'
titles, object names, series counts and names, their gaps at empty cells, their axes against the
pictures, the application named in the file and the shared-string count.

Usage: read_saved_workbook.py DRIVER SOURCE_DIR WORK_DIR
"""
import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import zipfile

try:
    import openpyxl
    from openpyxl.utils.cell import coordinate_from_string, column_index_from_string, get_column_letter
except ImportError:
    sys.exit("openpyxl is missing: run scripts/install-packages.sh (Debian package python3-openpyxl)")

failures = []
BOOK = []  # the saved workbook's path
UNSTYLED = {}  # per tab name: the cells the file writes without a style of their own


def check(condition, what):
    if not condition:
        failures.append(what)


def main():
    driver, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    scenario = os.path.join(source, "examples", "worked-example.scenario")
    run = subprocess.run([driver, "run", scenario, "--out", work], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("the example failed:\n" + run.stdout[-3000:] + run.stderr[-3000:])
    check("[WARNING]" not in run.stderr, "the writing library warned: " + run.stderr[:500])
    book_path = os.path.join(work, "worked-example.xlsx")
    BOOK.append(book_path)
    template = read_template(os.path.join(source, "workbook", "template", "sheets"))

    book = openpyxl.load_workbook(book_path)
    cached = openpyxl.load_workbook(book_path, data_only=True)
    check_formats(book, template)
    check_calculation(book, cached, scenario)
    check_charts(book, template, book_path, os.path.join(work, "charts"))
    check_package(book_path)

    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("the saved workbook reads as the template and the host give it")


def read_template(folder):
    """Per tab name: its code name, unlocked ranges, number formats and charts with their series."""
    sheets = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.sheet"))):
        sheet = {"unlock": [], "format": [], "charts": []}
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                keyword, _, text = line.partition(" ")
                if keyword == "sheet":
                    sheets[text] = sheet
                elif keyword == "codename":
                    sheet["code"] = text
                elif keyword == "unlock":
                    sheet["unlock"].append(text)
                elif keyword == "format" and " NumberFormatLocal " in text:
                    where, _, pattern = text.partition(" NumberFormatLocal ")
                    sheet["format"].append((where, pattern))
                elif keyword == "chart":
                    name, _, rest = text.partition(" | ")
                    count = int(re.search(r"series=(\d+)", rest).group(1))
                    sheet["charts"].append({"name": name, "names": [None] * count})
                elif keyword == "series":
                    fields = text.split(" | ")
                    names = dict(f.split("=", 1) for f in fields[1:])
                    if "name" in names:
                        sheet["charts"][-1]["names"][int(fields[0]) - 1] = names["name"]
    return sheets


def corners(address):
    first, _, last = address.partition(":")
    return [first, last] if last else [first]


def unstyled_cells(tab):
    """The cells of a sheet that the file writes without a style (openpyxl reads them as style 0)."""
    if tab not in UNSTYLED:
        with zipfile.ZipFile(BOOK[0]) as package:
            workbook = package.read("xl/workbook.xml").decode("utf-8")
            rels = package.read("xl/_rels/workbook.xml.rels").decode("utf-8")
            rid = re.search(r'<sheet name="%s" [^>]*r:id="(rId\d+)"' % re.escape(tab.replace("&", "&amp;")), workbook).group(1)
            target = re.search(r'<Relationship Id="%s" [^>]*Target="([^"]+)"' % rid, rels).group(1)
            sheet = package.read("xl/" + target.lstrip("/").removeprefix("xl/")).decode("utf-8")
        UNSTYLED[tab] = {m.group(1) for m in re.finditer(r'<c r="([A-Z]+\d+)"([^>]*)>', sheet) if " s=" not in m.group(2)}
    return UNSTYLED[tab]


def client_style(ws, address):
    """The protection and number format a client shows for a cell, written or not."""
    column_letters, row = coordinate_from_string(address)
    column = column_index_from_string(column_letters)
    if (row, column) in ws._cells and address not in unstyled_cells(ws.title):
        cell = ws._cells[(row, column)]
        return cell.protection.locked, cell.number_format
    dimension = ws.row_dimensions.get(row) if row in ws.row_dimensions else None
    if dimension is not None and dimension.s and dimension.customFormat:
        return dimension.protection.locked, dimension.number_format
    for dimension in ws.column_dimensions.values():
        if dimension.min and dimension.min <= column <= dimension.max:
            return dimension.protection.locked, dimension.number_format
    return True, "General"


def check_formats(book, template):
    for tab, sheet in template.items():
        ws = book[tab]
        for address in sheet["unlock"]:
            for corner in corners(address):
                check(client_style(ws, corner)[0] is False, f"{tab}!{corner} is locked in the file")
        for address, pattern in sheet["format"]:
            for corner in corners(address):
                shown = client_style(ws, corner)[1]
                check(shown == pattern, f"{tab}!{corner} shows the format {shown!r}, not {pattern!r}")
    # Around the stored-jobs table: the header stays locked and plain, the sheet's end beside it too.
    jobs = book["保管ジョブ"]
    check(client_style(jobs, "B13") == (True, "General"), "the stored-jobs header took the table's format")
    check(client_style(jobs, "C1") == (True, "General"), "a cell above the stored-jobs table took its format")
    check(client_style(jobs, "A14") == (True, "General"), "a cell beside the stored-jobs table took its format")
    check_stored_jobs_header(book, template["保管ジョブ"])


def in_ranges(address, ranges):
    column_letters, row = coordinate_from_string(address)
    column = column_index_from_string(column_letters)
    for where in ranges:
        first, *last = corners(where)
        c1, r1 = coordinate_from_string(first)
        c2, r2 = coordinate_from_string(last[0] if last else first)
        if r1 <= row <= r2 and column_index_from_string(c1) <= column <= column_index_from_string(c2):
            return True
    return False


def check_stored_jobs_header(book, template):
    """The header above the stored jobs (the current job, the table's header row) keeps the cells'
    own formats although its columns carry the table's: locked unless the template unlocks a cell,
    a date shown as a date and every other cell (the job's ID among them) in the general format."""
    jobs = book["保管ジョブ"]
    cached = openpyxl.load_workbook(BOOK[0], data_only=True)["保管ジョブ"]
    for row in range(1, 14):
        for column in range(2, 19):
            address = get_column_letter(column) + str(row)
            locked, shown = client_style(jobs, address)
            check(locked == (not in_ranges(address, template["unlock"])),
                  f"保管ジョブ!{address} shows {'locked' if locked else 'unlocked'} against the template")
            if isinstance(cached[address].value, datetime.datetime):
                check(shown != "General", f"保管ジョブ!{address} holds a date shown as a number")
            else:
                check(shown == "General", f"保管ジョブ!{address} shows the format {shown!r}, not the general one")


def check_calculation(book, cached, scenario):
    # (openpyxl reads an absent fullCalcOnLoad as True; the file format's default is False.)
    with zipfile.ZipFile(BOOK[0]) as package:
        calc = re.search(r"<calcPr[^>]*>", package.read("xl/workbook.xml").decode("utf-8"))
    check(calc is not None and 'fullCalcOnLoad="1"' not in calc.group(0), "the file asks for a full recalculation on load")
    # The library's functions exist only in this system: their cached values must be in the file.
    # What the host shows last for each cell of the block (the example changes an input between).
    last = {}
    with open(scenario, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"expect (ホブ創成図)!(AB\d+) (\S+)(?: (\S+))?$", line.strip())
            if m:
                last[m.group(2)] = m.groups()
    expected = list(last.values())
    check(len(expected) >= 9, "the example checks fewer cells of its function block than expected")
    for tab, address, value, tolerance in expected:
        formula = book[tab][address].value
        check(isinstance(formula, str) and formula.startswith("="), f"{tab}!{address} lost its formula")
        got = cached[tab][address].value
        ok = isinstance(got, (int, float)) and abs(got - float(value)) <= float(tolerance or 0)
        check(ok, f"{tab}!{address} caches {got!r}, the host shows {value}")
    adjustment = [ws for ws in book.worksheets if isinstance(ws["O20"].value, str) and "checkAlphaShift" in ws["O20"].value]
    check(len(adjustment) == 1, "the adjustment sheet's O20 lost its formula")
    # The example's process has an alpha shift: the host shows "あり". A client believes a formula's
    # text result only from the application whose conventions the file follows; from any other it
    # computes the function itself, and lacks it.
    for ws in adjustment:
        check(cached[ws.title]["O20"].value == "あり", f"the adjustment sheet's O20 caches {cached[ws.title]['O20'].value!r}, the host shows あり")
    with zipfile.ZipFile(BOOK[0]) as package:
        app = package.read("docProps/app.xml").decode("utf-8")
    m = re.search(r"<Application>([^<]*)</Application>", app)
    check(m is not None and m.group(1).startswith("Microsoft Excel"),
          f"the file names {m.group(1) if m else None} as its application: a client computes its formulas' text results")
    check("<AppVersion>12." not in app, "the file names the version a client reads that version's faults into")


def svg_attribute(svg, name):
    m = re.search(name + r'="([^"]*)"', svg)
    return m.group(1) if m else None


def check_charts(book, template, book_path, pictures):
    with zipfile.ZipFile(book_path) as package:
        drawings = "".join(package.read(n).decode("utf-8") for n in package.namelist()
                           if re.match(r"xl/drawings/drawing\d+\.xml$", n))
        chart_parts = {n: package.read(n).decode("utf-8") for n in package.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)}
    # The host leaves a gap at an empty cell; without the setting a client draws a zero there.
    check(len(chart_parts) == sum(len(s["charts"]) for s in template.values()), f"the file holds {len(chart_parts)} chart parts")
    for name, text in sorted(chart_parts.items()):
        shown = re.findall(r'<c:dispBlanksAs val="([^"]*)"/>', text)
        check(shown == ["gap"], f"{name} shows empty cells as {shown or 'the file format default, zero'}")
    object_names = re.findall(r'<xdr:cNvPr id="\d+" name="([^"]*)"', drawings)
    expected_objects = [c["name"] for s in template.values() for c in s["charts"]]
    check(sorted(object_names) == sorted(expected_objects), f"drawing objects are named {object_names}")
    for tab, sheet in template.items():
        charts = book[tab]._charts
        check(len(charts) == len(sheet["charts"]), f"{tab} has {len(charts)} charts, the template {len(sheet['charts'])}")
        for n, (chart, wanted) in enumerate(zip(charts, sheet["charts"]), start=1):
            where = f"{tab} chart {n}"
            check(chart.title is None, f"{where} shows a title")
            names = [s.tx.v if s.tx is not None else None for s in chart.series]
            check(names == wanted["names"], f"{where} names its series {names}, the template {wanted['names']}")
            with open(os.path.join(pictures, f"{sheet['code']}_chart{n}.svg"), encoding="utf-8") as f:
                svg = f.read()
            check("<text" not in svg.split('<g class="grid"')[0], f"the picture of {where} draws a title")
            for shown in re.findall(r'<g class="legend".*?</g>', svg, re.S):
                for legend in re.findall(r"<text[^>]*>([^<]*)</text>", shown):
                    check(legend in [x for x in wanted["names"] if x], f"the picture of {where} shows {legend!r}")
            for axis, letter in ((chart.x_axis, "x"), (chart.y_axis, "y")):
                for what, value in (("minimum", axis.scaling.min), ("maximum", axis.scaling.max), ("major-unit", axis.majorUnit)):
                    drawn = svg_attribute(svg, f"data-{letter}-{what}")
                    check(value is not None and drawn is not None and abs(float(drawn) - value) <= 1e-12 * max(1, abs(value)),
                          f"{where}: axis {letter} {what} is {value} in the file, {drawn} in the picture")


def check_package(book_path):
    with zipfile.ZipFile(book_path) as package:
        names = package.namelist()
        if "xl/sharedStrings.xml" in names:
            strings = package.read("xl/sharedStrings.xml").decode("utf-8")
            declared = int(re.search(r'<sst [^>]*count="(\d+)"', strings).group(1))
            used = sum(len(re.findall(r'<c [^>]*t="s"', package.read(n).decode("utf-8")))
                       for n in names if n.startswith("xl/worksheets/sheet"))
            check(declared == used, f"sharedStrings declares {declared} uses, the sheets make {used}")


if __name__ == "__main__":
    main()
