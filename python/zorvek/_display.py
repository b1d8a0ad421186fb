"""How results show themselves: short numbers for repr(), the labels of the pictures and the results as
HTML for a notebook, in both languages."""

import base64
import html
import math
import re

# Labels of the matplotlib pictures: (English, Spanish).
LABELS = {
    "curve": ("Equilibrium curve", "Curva de equilibrio"),
    "diagonal": ("Diagonal", "Diagonal"),
    "points": ("Table points", "Puntos de la tabla"),
    "enriching": ("Enriching operating line", "Recta operativa de enriquecimiento"),
    "exhausting": ("Exhausting operating line", "Recta operativa de agotamiento"),
    "q-line": ("q-line", "Recta q"),
    "stages": ("Stages", "Escalones"),
    "section": ("Section {n}", "Sección {n}"),
    "feed": ("Feed {n}", "Alimentación {n}"),
    "draw": ("Side draw {n}", "Extracción lateral {n}"),
    "azeotrope": ("Azeotrope", "Azeótropo"),
    "R": ("Reflux ratio R", "Relación de reflujo R"),
    "N": ("Theoretical stages N", "Etapas teóricas N"),
    "Rmin": ("True minimum reflux Rmin = {value}", "Reflujo mínimo verdadero Rmin = {value}"),
    "Nmin": ("Total reflux Nmin = {value}", "Reflujo total Nmin = {value}"),
    "RN": ("Stages against the reflux ratio", "Etapas frente a la relación de reflujo"),
    "bubble": ("Bubble point (liquid)", "Punto de burbuja (líquido)"),
    "dew": ("Dew point (vapour)", "Punto de rocío (vapor)"),
    "T": ("Temperature T [K]", "Temperatura T [K]"),
    "xy": ("Mole fraction of {name} in the liquid x, in the vapour y",
           "Fracción molar de {name} en el líquido x, en el vapor y"),
    "fraction": ("Fraction distilled D/W0", "Fracción destilada D/W0"),
    "xW": ("Still xW", "Calderín xW"),
    "xD": ("Distillate xD", "Destilado xD"),
    "composition": ("Mole fraction", "Fracción molar"),
    "saturated-liquid": ("Saturated liquid HL", "Líquido saturado HL"),
    "saturated-vapour": ("Saturated vapour HV", "Vapor saturado HV"),
    "tie-lines": ("Tie lines (stages)", "Rectas de reparto (etapas)"),
    "H": ("Enthalpy H [kJ/kmol]", "Entalpía H [kJ/kmol]"),
    "delta": ("Difference points", "Puntos diferencia"),
    "total": ("Total annual cost", "Coste anual total"),
    "capitalPerYear": ("Capital per year", "Inmovilizado por año"),
    "utilities": ("Utilities", "Servicios"),
    "optimum": ("Optimum R = {value}", "R óptimo = {value}"),
    "ratio": ("R / Rmin", "R / Rmin"),
    "cost": ("Cost [{unit}]", "Coste [{unit}]"),
}


# The result fields as the window and zorvek-cli label them, in the order of Design.texts.
RESULT_LABELS = {
    "Rmin": ("Minimum reflux ratio", "Relación de reflujo mínima"),
    "qLine": ("q-line", "Recta q"),
    "enrichingLine": ("Enriching operating line", "Recta operativa de enriquecimiento"),
    "exhaustingLine": ("Exhausting operating line", "Recta operativa de agotamiento"),
    "qPoint": ("q-point", "Punto q"),
    "pinchPoint": ("Pinch point", "Punto de contacto"),
    "feedPlate": ("Feed plate", "Plato de alimentación"),
    "plates": ("Number of plates", "Número de platos"),
}


def label(key, lang, **values):
    english, spanish = LABELS[key]
    return (spanish if lang == "ESP" else english).format(**values)


def short(value):
    """A number as repr() shows it: five significant digits, NaN and None as such."""
    if value is None:
        return "None"
    if isinstance(value, float) and math.isnan(value):
        return "nan"
    return f"{value:.5g}"


def number(value, decimal, digits=4):
    """A number for a label, in the decimal symbol in use."""
    return f"{value:.{digits}g}".replace(".", decimal)


def axis_titles(name_a, lang):
    """The diagram's axis titles, as the window writes them."""
    name = " " + (name_a or "").strip()
    if lang == "ESP":
        if name == " ":
            name = "l componente más volátil"
        return ("X: Fracción molar de" + name + " en el líquido", "Y: Fracción molar de" + name + " en el vapor")
    if name == " ":
        name = " most volatile component"
    return ("X: Mole fraction of" + name + " in liquid phase", "Y: Mole fraction of" + name + " in vapor phase")


# The worked solution's picture, as its markup names it; the page carries it inline.
PICTURE = "diagram.svg"


def _scoped(style, scope):
    """The worked solution's style rules applied inside its own element only, not to the whole notebook
    (its page's body rule becomes the element's own)."""
    rules = []
    for selectors, block in re.findall(r"([^{}]+)(\{[^{}]*\})", style):
        names = [s.strip() for s in selectors.split(",")]
        rules.append(",".join(scope if s == "body" else f"{scope} {s}" for s in names) + block)
    return "".join(rules)


def solution_html(page, svg):
    """The worked solution's whole HTML document as a piece of a notebook's page: its <main> element with
    its style scoped to it and its diagram inline."""
    style = re.search(r"<style>(.*?)</style>", page, re.S)
    main = re.search(r"<main .*?</main>", page, re.S)
    if main is None:
        return ""
    body = main.group(0)
    if svg:
        uri = "data:image/svg+xml;base64," + base64.b64encode(svg.encode("utf-8")).decode("ascii")
        body = body.replace(f'src="{PICTURE}"', f'src="{uri}"')
    return (f"<style>{_scoped(style.group(1), 'main.zorvek-report')}</style>" if style else "") + body


def design_html(d, solution=""):
    """A design's results as a small HTML table and, for a solved case, its worked solution (its error
    line, in red, when it was rejected)."""
    spanish = d.lang == "ESP"
    if not d.ok:
        return f'<p style="color:#c00000"><b>{html.escape(d.error)}</b></p>'
    rows = "".join(f"<tr><th style=\"text-align:left\">{html.escape(RESULT_LABELS[key][spanish])}</th>"
                   f"<td style=\"text-align:left\">{html.escape(text)}</td></tr>" for key, text in d.texts.items())
    table = f'<table class="zorvek-results">{rows}</table>'
    if not solution:
        return table
    return f'<div class="zorvek-design">{table}{solution_html(solution, d.svg())}</div>'


# An exam's table: (English, Spanish) headers of its columns.
EXAM_HEADERS = (("Code", "Código"), ("Mixture", "Mezcla"), ("zF", "zF"), ("xD", "xD"), ("xB", "xB"),
                ("q", "q"), ("R", "R"), ("E", "E"), ("F", "F"), ("Rmin", "Rmin"), ("Stages", "Etapas"),
                ("Feed stage", "Etapa de alimentación"), ("D", "D"), ("B", "B"))


def exam_html(exam, decimal):
    """An exam's exercises and answers as one HTML table, for the teacher."""
    spanish = exam.lang == "ESP"
    head = "".join(f"<th>{html.escape(pair[spanish])}</th>" for pair in EXAM_HEADERS)
    rows = []
    for e in exam.exercises:
        case, answers = e.case, e.answers
        mixture = " / ".join(e.system) if e.system else f"alpha = {case['alpha']}"
        cells = [e.code, mixture, case["zF"], case["xD"], case["xB"], case["q"], case["R"], case["E"],
                 number(e.F, decimal, 6), number(answers["Rmin"], decimal), number(answers["NPT"], decimal),
                 number(answers["NF"], decimal), number(answers["D"], decimal), number(answers["B"], decimal)]
        rows.append("<tr>" + "".join(f"<td>{html.escape(str(cell))}</td>" for cell in cells) + "</tr>")
    return f'<table class="zorvek-exam"><tr>{head}</tr>{"".join(rows)}</table>'


def _inline(svg, alt):
    uri = "data:image/svg+xml;base64," + base64.b64encode(svg.encode("utf-8")).decode("ascii")
    return f'<img src="{uri}" alt="{html.escape(alt)}" style="width:48%;max-width:500px"/>'


# The batch pictures' alternative texts: (English, Spanish).
BATCH_PICTURES = (("McCabe-Thiele diagram at the run's end", "Diagrama de McCabe-Thiele al final de la operación"),
                  ("Curves of the run", "Curvas de la operación"))


def batch_html(b):
    """A batch run as a notebook shows it: its diagram at the run's end beside its curves (its reason, in
    red, when it was refused)."""
    if not b.ok:
        return f'<p style="color:#c00000"><b>{html.escape(b.error)}</b></p>'
    spanish = b.lang == "ESP"
    pictures = (b.svg(), b.curves_svg())
    return ('<div class="zorvek-batch">' +
            "".join(_inline(svg, alt[spanish]) for svg, alt in zip(pictures, BATCH_PICTURES) if svg) + "</div>")
