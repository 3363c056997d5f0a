#!/usr/bin/python3
"""Makes the corpus of CSV files that real writers produce, for the CSV tool's tests.

Each sheet below is handed to the writers: a spreadsheet run headless with its CSV filter, a second spreadsheet's
command-line converter, pandas, Python's csv module, and editor-style re-saves of some of their files, each in the
settings of a locale. Every file lands in files/ beside a .json that states the writer, its settings, the sheet it was
given and the numbers that each numeric column must import, with the count of the cells that the import must tell.

The writers are needed only to run this script, never by the tests, which read the committed files:

    apt-get install --no-install-recommends libreoffice-calc-nogui gnumeric python3-pandas locales
    localedef -i es_ES -f UTF-8 es_ES.UTF-8   (and ca_ES, fr_FR, de_DE, en_US)
    /usr/bin/python3 make_corpus.py
"""

import csv
import io
import json
import locale
import math
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "files")

LOCALES = {"es": "es_ES.UTF-8", "ca": "ca_ES.UTF-8", "fr": "fr_FR.UTF-8", "de": "de_DE.UTF-8", "en": "en_US.UTF-8"}
DECIMAL = {"es": ",", "ca": ",", "fr": ",", "de": ",", "en": "."}


# A cell is a text, a number with its display format, or None for an empty cell. The formats: g2 grouped with two
# decimals, g0 grouped whole numbers, d2 two decimals without groups.
def n(value, fmt="d2"):
    return ("n", value, fmt)


SHEETS = {
    "prices": [
        ["Producto", "Precio"],
        ["Pan", n(1.2, "g2")],
        ["Leche", n(0.95, "g2")],
        ["Queso curado; 12 meses", n(8.75, "g2")],
        ["Jamón, ibérico", n(1234.5, "g2")],
        ['Aceite "virgen"', n(12.5, "g2")],
    ],
    "monthly": [
        ["Mes", "Ventas", "Gastos"],
        ["Enero", n(12500, "g0"), n(1234.5, "g2")],
        ["Febrero", n(13200, "g0"), n(987.25, "g2")],
        ["Marzo", n(9800, "g0"), n(10234.75, "g2")],
        ["Abril", n(1234567, "g0"), n(0.5, "g2")],
        ["Mayo", n(875, "g0"), n(-250.5, "g2")],
    ],
    "population": [
        ["County", "Population"],
        ["Kent", n(6751251, "g0")],
        ["Surrey", n(1214540, "g0")],
        ["Rutland", n(88884, "g0")],
        ["Isle of Wight", n(134137, "g0")],
        ["Hamlet", n(500, "g0")],
    ],
    "temperatures": [
        ["Ciudad", "Mínima", "Máxima"],
        ["Burgos", n(-2.5), n(10.25)],
        ["Soria", n(-10.25), n(8)],
        ["León", n(-0.5), n(12.75)],
        ["Madrid", n(3), n(15.5)],
    ],
    "one_column": [
        ["Precio"],
        [n(1.2, "g2")],
        [n(0.95, "g2")],
        [n(8.75, "g2")],
        [n(1234.5, "g2")],
    ],
    "one_column_bare": [
        [n(1.2)],
        [n(0.95)],
        [n(8.75)],
        [n(10.5)],
    ],
    "titled": [
        ["Ventas 2024"],
        [],
        ["Mes", "Importe"],
        ["Enero", n(1500.75, "g2")],
        ["Febrero", n(2250.5, "g2")],
        [],
        ["Marzo", n(-125.25, "g2")],
    ],
    "missing": [
        ["x", "y"],
        [n(1.5), n(2)],
        [n(2.5), None],
        [None, n(4.25)],
        [n(4), n(5.5)],
        [n(5.75), n(6)],
    ],
    "quoted": [
        ["Nombre", "Nota", "Valor"],
        ["Gil, Ana", 'dijo "hola"; adiós', n(1.5)],
        ["Pérez; Luis", "línea uno\nlínea dos", n(2.25)],
        ["Ruiz", "a,b;c", n(-3.75)],
    ],
}


def width(sheet):
    return max(len(row) for row in sheet)


def cell_at(row, column):
    return row[column] if column < len(row) else None


def is_number(cell):
    return isinstance(cell, tuple)


def expected_columns(sheet):
    """What the import of each numeric column must give, read the way a person reads the sheet: the first row is a
    heading when no numeric column holds a number in it; below it every cell that is empty or a text is told, except
    in rows that are wholly empty."""
    numeric = [c for c in range(width(sheet)) if any(is_number(cell_at(row, c)) for row in sheet)]
    has_heading = not any(is_number(cell_at(sheet[0], c)) for c in numeric)
    columns = []
    for c in numeric:
        numbers, told = [], 0
        for row in sheet[1 if has_heading else 0:]:
            if all(cell in (None, "") for cell in row):
                continue
            cell = cell_at(row, c)
            if is_number(cell):
                numbers.append(cell[1])
            else:
                told += 1
        columns.append({"column": c + 1, "numbers": numbers, "told": told})
    return columns


def sheet_for_json(sheet):
    return [[(cell[1] if is_number(cell) else cell) for cell in row] for row in sheet]


# ---- The first spreadsheet, run headless.

FODS_HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:number-style style:name="Ng2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
<number:number-style style:name="Ng0"><number:number number:decimal-places="0" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
<number:number-style style:name="Nd2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
<style:style style:name="g2" style:family="table-cell" style:data-style-name="Ng2"/>
<style:style style:name="g0" style:family="table-cell" style:data-style-name="Ng0"/>
<style:style style:name="d2" style:family="table-cell" style:data-style-name="Nd2"/>
<style:style style:name="wide" style:family="table-column"><style:table-column-properties style:column-width="2.5in"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""


def fods(sheet):
    rows = []
    for row in sheet:
        cells = []
        for cell in row:
            if cell is None:
                cells.append("<table:table-cell/>")
            elif is_number(cell):
                cells.append('<table:table-cell table:style-name="%s" office:value-type="float" office:value="%r"/>'
                             % (cell[2], cell[1]))
            else:
                paragraphs = "".join("<text:p>%s</text:p>" % escape(line) for line in cell.split("\n"))
                cells.append('<table:table-cell office:value-type="string">%s</table:table-cell>' % paragraphs)
        rows.append("<table:table-row>%s</table:table-row>" % ("".join(cells) or "<table:table-cell/>"))
    columns = '<table:table-column table:style-name="wide" table:number-columns-repeated="%d"/>' % width(sheet)
    return (FODS_HEAD + '<table:table table:name="Hoja1">' + columns + "".join(rows) +
            "</table:table></office:spreadsheet></office:body></office:document>\n")


CALC_CHARSETS = {"utf-8": "76", "utf-16": "65535", "windows-1252": "1"}


def convert_with_calc(work, lang, sheets, target, extension):
    """The sheets converted by the spreadsheet, run headless in the locale's settings; returns the paths made."""
    source = os.path.join(work, "calc_src")
    out = os.path.join(work, "calc_out")
    for folder in (source, out):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    inputs = []
    for name in sheets:
        path = os.path.join(source, name + ".fods")
        with open(path, "w", encoding="utf-8") as f:
            f.write(fods(SHEETS[name]))
        inputs.append(path)
    env = dict(os.environ, LC_ALL=LOCALES[lang], LANG=LOCALES[lang])
    profile = "file://" + os.path.join(work, "profile_" + lang)
    subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", target, "--outdir",
                    out] + inputs, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=300)
    return {name: os.path.join(out, name + extension) for name in sheets}


def run_calc(work, lang, separator, charset, as_shown, sheets):
    """The sheets exported by the spreadsheet's CSV filter."""
    # Separator, text delimiter, character set, first line, cell formats, language, quoted fields as text, special
    # numbers, contents as shown.
    options = "%d,34,%s,1,,0,false,true,%s" % (ord(separator), CALC_CHARSETS[charset], "true" if as_shown else "false")
    return convert_with_calc(work, lang, sheets, "csv:Text - txt - csv (StarCalc):" + options, ".csv")


def make_xlsx(work, sheets):
    """The sheets as workbooks, for the second spreadsheet to read."""
    return convert_with_calc(work, "en", sheets, "xlsx", ".xlsx")


# ---- The second spreadsheet's converter.

def run_ssconvert(work, xlsx, lang, separator, charset, preserve, sheet, name):
    out = os.path.join(work, "ss_%s.csv" % name)
    # The separator in quotes, since a bare tab would end the option.
    options = "separator='%s' format=%s charset=%s" % (separator, "preserve" if preserve else "raw", charset.upper())
    env = dict(os.environ, LC_ALL=LOCALES[lang], LANG=LOCALES[lang])
    subprocess.run(["ssconvert", "--export-type=Gnumeric_stf:stf_assistant", "-O", options, xlsx[sheet], out],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return out


# ---- pandas and the csv module.

def frame(sheet):
    import pandas

    heading = not any(is_number(cell) for cell in sheet[0])
    body = sheet[1:] if heading else sheet
    columns = sheet[0] if heading else list(range(width(sheet)))
    values = [[(cell[1] if is_number(cell) else (math.nan if cell is None else cell)) for cell in row]
              for row in body]
    return pandas.DataFrame(values, columns=columns), heading


def run_pandas(sheet, separator, decimal, charset):
    data, heading = frame(sheet)
    return data.to_csv(sep=separator, decimal=decimal, index=False, header=heading).encode(charset)


def run_csv_module(sheet, separator, lang, shown):
    """Python's csv module with the numbers as str() writes them, or as the locale shows them with its groups."""
    if shown:
        locale.setlocale(locale.LC_ALL, LOCALES[lang])
    text = io.StringIO()
    writer = csv.writer(text, delimiter=separator, lineterminator="\r\n")
    for row in sheet:
        cells = []
        for cell in row:
            if cell is None:
                cells.append("")
            elif is_number(cell):
                places = 0 if cell[2] == "g0" else 2
                cells.append(locale.format_string("%.*f", (places, cell[1]), grouping=cell[2] != "d2") if shown
                             else str(cell[1]))
            else:
                cells.append(cell)
        writer.writerow(cells)
    locale.setlocale(locale.LC_ALL, "C")
    return text.getvalue().encode("utf-8")


# ---- The corpus.

# Writer, locale, separator, character set, as shown, sheets.
CALC = [
    ("es", ";", "utf-8", True, ["prices", "monthly", "one_column", "titled", "missing", "quoted", "temperatures"]),
    ("es", "\t", "utf-16", True, ["monthly", "prices"]),
    ("es", ";", "windows-1252", False, ["monthly", "temperatures"]),
    ("ca", ";", "utf-8", True, ["population", "monthly", "one_column_bare"]),
    ("fr", ";", "utf-8", True, ["monthly", "prices", "population", "one_column"]),
    ("fr", "\t", "utf-16", True, ["temperatures", "monthly"]),
    ("de", ";", "windows-1252", True, ["prices", "monthly"]),
    ("de", ";", "utf-8", False, ["population", "missing"]),
    ("en", ",", "utf-8", True, ["prices", "population", "one_column", "quoted", "monthly", "one_column_bare"]),
    ("en", ";", "utf-8", True, ["population", "monthly"]),
    ("en", "\t", "utf-16", True, ["monthly"]),
    ("en", ",", "windows-1252", False, ["temperatures", "missing"]),
]
SSCONVERT = [
    ("es", ";", "utf-8", True, ["monthly", "temperatures", "prices"]),
    ("fr", ";", "utf-8", True, ["monthly", "temperatures"]),
    ("en", ";", "utf-8", True, ["population", "temperatures"]),
    ("en", ",", "utf-8", True, ["prices", "monthly"]),
    ("de", ";", "windows-1252", True, ["population"]),
    ("ca", "\t", "utf-16", False, ["monthly", "temperatures"]),
    ("es", ";", "utf-8", False, ["missing"]),
]
# Separator, decimal, character set, sheets; pandas writes the locale's marks only as it is told.
PANDAS = [
    (";", ",", "utf-8", "es", ["monthly", "missing", "temperatures"]),
    ("\t", ",", "utf-8", "fr", ["monthly"]),
    ("\t", ",", "utf-16", "de", ["prices"]),
    (",", ".", "utf-8", "en", ["missing", "monthly", "one_column"]),
    (";", ",", "windows-1252", "ca", ["prices"]),
]
CSV_MODULE = [
    (",", "en", False, ["quoted", "temperatures"]),
    (";", "es", True, ["monthly", "prices"]),
    ("\t", "fr", True, ["population"]),
]
SEPARATOR_NAMES = {";": "semicolon", ",": "comma", "\t": "tab"}
CHARSET_NAMES = {"utf-8": "utf8", "utf-16": "utf16", "windows-1252": "cp1252"}


def write(name, data, description, lang, sheet_name, separator, decimal):
    path = os.path.join(OUT, name + ".csv")
    with open(path, "wb") as f:
        f.write(data)
    meant = {
        "writer": description,
        "locale": LOCALES[lang],
        "decimal": DECIMAL[lang],
        "written_with": {"separator": separator, "decimal": decimal},
        "sheet": sheet_for_json(SHEETS[sheet_name]),
        "columns": expected_columns(SHEETS[sheet_name]),
    }
    # One line for each key, and for each row of the sheet.
    compact = lambda value: json.dumps(value, ensure_ascii=False)
    lines = ['  "%s": %s' % (key, compact(value)) for key, value in meant.items() if key not in ("sheet", "columns")]
    lines.append('  "sheet": [\n' + ",\n".join("    " + compact(row) for row in meant["sheet"]) + "\n  ]")
    lines.append('  "columns": [\n' + ",\n".join("    " + compact(c) for c in meant["columns"]) + "\n  ]")
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


def describe(writer, lang, separator, charset, shown):
    return "%s, %s, separator %s, %s, %s" % (writer, LOCALES[lang], SEPARATOR_NAMES[separator], charset,
                                             "as shown" if shown else "raw values")


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    made = {}
    with tempfile.TemporaryDirectory() as work:
        for lang, separator, charset, shown, sheets in CALC:
            paths = run_calc(work, lang, separator, charset, shown, sheets)
            for sheet, path in paths.items():
                name = "calc_%s_%s_%s_%s_%s" % (lang, SEPARATOR_NAMES[separator], CHARSET_NAMES[charset],
                                                "shown" if shown else "raw", sheet)
                with open(path, "rb") as f:
                    made[name] = f.read()
                write(name, made[name], describe("Calc headless", lang, separator, charset, shown), lang, sheet, separator,
                      DECIMAL[lang])
        xlsx = make_xlsx(work, sorted({s for entry in SSCONVERT for s in entry[4]}))
        for lang, separator, charset, shown, sheets in SSCONVERT:
            for sheet in sheets:
                name = "ssconvert_%s_%s_%s_%s_%s" % (lang, SEPARATOR_NAMES[separator], CHARSET_NAMES[charset],
                                                     "shown" if shown else "raw", sheet)
                with open(run_ssconvert(work, xlsx, lang, separator, charset, shown, sheet, name), "rb") as f:
                    made[name] = f.read()
                write(name, made[name], describe("ssconvert", lang, separator, charset, shown), lang, sheet, separator,
                      DECIMAL[lang])
    for separator, decimal, charset, lang, sheets in PANDAS:
        for sheet in sheets:
            name = "pandas_%s_%s_%s" % (SEPARATOR_NAMES[separator], CHARSET_NAMES[charset], sheet)
            made[name] = run_pandas(SHEETS[sheet], separator, decimal, charset)
            write(name, made[name], "pandas to_csv, sep %s, decimal %s, %s, read in %s" %
                  (SEPARATOR_NAMES[separator], decimal, charset, LOCALES[lang]), lang, sheet, separator, decimal)
    for separator, lang, shown, sheets in CSV_MODULE:
        for sheet in sheets:
            name = "pycsv_%s_%s_%s_%s" % (lang, SEPARATOR_NAMES[separator], "shown" if shown else "raw", sheet)
            made[name] = run_csv_module(SHEETS[sheet], separator, lang, shown)
            write(name, made[name], describe("Python csv module", lang, separator, "utf-8", shown), lang, sheet,
                  separator, DECIMAL[lang] if shown else ".")
    # Editor-style re-saves of some of the files above.
    resaves = [
        ("calc_es_semicolon_utf8_shown_prices", "es", "prices", ";", "CR LF and a UTF-8 mark",
         lambda text: ("\ufeff" + text.replace("\n", "\r\n")).encode("utf-8")),
        ("calc_en_comma_utf8_shown_population", "en", "population", ",", "no line end after the last line",
         lambda text: text.rstrip("\n").encode("utf-8")),
        ("calc_fr_semicolon_utf8_shown_monthly", "fr", "monthly", ";", "Windows-1252 and CR LF",
         lambda text: text.replace("\n", "\r\n").encode("cp1252")),
        ("pandas_semicolon_utf8_missing", "es", "missing", ";", "CR LF, a UTF-8 mark and a blank line at the end",
         lambda text: ("\ufeff" + text.replace("\n", "\r\n") + "\r\n").encode("utf-8")),
    ]
    for source, lang, sheet, separator, how, resave in resaves:
        name = "editor_" + source
        write(name, resave(made[source].decode("utf-8")), "editor re-save of %s: %s" % (source, how), lang, sheet,
              separator, DECIMAL[lang])
    print("%d files in %s" % (len(os.listdir(OUT)) // 2, OUT))


if __name__ == "__main__":
    sys.exit(main())
