"""The pictures zorvek-cli draws beside the design's diagram, from Python: a batch run's diagram and curves,
the analysis's R-N chart and the analysis's overlays over the diagram, each compared byte for byte with the
file the command line (run as a separate program) writes for the same request; the batch diagram's other
moments and the curves against time, which only Python and the browser draw, checked by what they show."""

import base64
import re
from xml.etree import ElementTree

import pytest

import zorvek
from conftest import BATCH_R, BATCH_REFUSED, BATCH_SIMPLE, run_cli


def _refused(call, *args, **kwargs):
    """What a refused request reached: it still draws as far as it got."""
    with pytest.raises(zorvek.ZorvekError) as raised:
        call(*args, **kwargs)
    return raised.value.result


ESP = ["--lang", "ESP", "--decimal", ","]
ALL = ("minimum-reflux", "total-reflux", "murphree")

# (name, the picture Python draws, zorvek-cli's arguments writing it to {out})
CASES = [
    ("batch diagram", lambda: zorvek.batch(BATCH_R).svg(640, 480),
     ["--batch", "{batch_r}", "--svg", "{out}", "--size", "640x480"]),
    ("batch curves, spanish", lambda: zorvek.batch(BATCH_R, lang="ESP", decimal=",").curves_svg(),
     ["--batch", "{batch_r}", *ESP, "--svg-curves", "{out}", "--size", "700x700"]),
    ("batch from components, spanish", lambda: zorvek.batch(BATCH_SIMPLE, lang="ESP", decimal=",").svg(),
     ["--batch", "{batch_simple}", *ESP, "--svg", "{out}", "--size", "700x700"]),
    ("refused batch", lambda: _refused(zorvek.batch, BATCH_REFUSED).svg(300, 300),
     ["--batch", "{batch_refused}", "--svg", "{out}", "--size", "300x300"]),
    ("refused batch's curves", lambda: _refused(zorvek.batch, BATCH_REFUSED).curves_svg(60, 60),
     ["--batch", "{batch_refused}", "--svg-curves", "{out}", "--size", "60x60"]),
    ("R-N chart", lambda: zorvek.analysis(zorvek.design()).rn_svg(), ["--analysis", "--rn-svg", "{out}"]),
    ("R-N chart from components, spanish",
     lambda: zorvek.analysis(zorvek.design(vle="ethanol/water", zf=0.3, q=1, xd=0.8, xb=0.02, lang="ESP",
                                           decimal=",")).rn_svg(900, 500),
     ["--system", "ethanol/water", "--zf", "0,3", "--q", "1", "--xd", "0,8", "--xb", "0,02", *ESP, "--analysis",
      "--rn-svg", "{out}", "--size", "900x500"]),
    ("R-N chart of a rejected case", lambda: zorvek.analysis(_refused(zorvek.design, R=0.5)).rn_svg(800, 500),
     ["--r", "0.5", "--analysis", "--rn-svg", "{out}", "--size", "800x500"]),
    ("R-N chart of a case short of the solver", lambda: zorvek.analysis(_refused(zorvek.design, xd="abc")).rn_svg(),
     ["--xd", "abc", "--analysis", "--rn-svg", "{out}"]),
    ("every overlay", lambda: zorvek.design().svg(800, 800, overlays=ALL, murphree=0.6),
     ["--overlay", ",".join(ALL), "--murphree", "0.6", "--svg", "{out}", "--size", "800x800"]),
    ("murphree at the case's E, spanish",
     lambda: zorvek.design(E=0.7, lang="ESP", decimal=",").svg(overlays="murphree"),
     ["--e", "0,7", *ESP, "--overlay", "murphree", "--svg", "{out}", "--size", "700x700"]),
    ("overlays of a rejected case", lambda: _refused(zorvek.design, R=0.5).svg(overlays=" total-reflux, "),
     ["--r", "0.5", "--overlay", " total-reflux, ", "--svg", "{out}", "--size", "700x700"]),
]


@pytest.mark.parametrize("draw, args", [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_each_picture_is_the_file_the_command_line_writes(draw, args, files, tmp_path):
    out = tmp_path / "picture.svg"
    printed = run_cli([a.format(out=out, **{k: v for k, v in files.items() if k != "folder"}) for a in args])
    assert printed.status in (0, 1), printed.err
    picture = draw()
    assert picture == (out.read_text(encoding="utf-8") if out.exists() else None)
    if picture is not None:
        ElementTree.fromstring(picture.encode("utf-8"))  # well-formed


def _number(value):
    return f"{value:.4g}".replace(".", ",")


def test_a_moment_of_the_run_shows_that_row_of_its_curve():
    b = zorvek.batch(BATCH_R, lang="ESP", decimal=",")
    last = len(b.curve) - 1
    assert b.svg(moment=last) == b.svg(moment=-1) == b.svg()
    for row in (0, 40, last):
        fraction, xW, xD, R = b.curve[row]
        caption = f"D/W0 = {_number(fraction)}   xW = {_number(xW)}   xD = {_number(xD)}   R = {_number(R)}"
        assert re.findall(r"D/W0 = [^<]*", b.svg(moment=row)) == [caption]


def test_the_curves_run_against_time_where_asked():
    b = zorvek.batch(BATCH_R)
    against_time, against_fraction = b.curves_svg(axis="time"), b.curves_svg()
    assert "Time (h)" in against_time and "Time (h)" not in against_fraction
    assert "Fraction distilled" in against_fraction and "Fraction distilled" not in against_time


def test_a_batch_shows_both_pictures_in_a_notebook():
    b = zorvek.batch(BATCH_R)
    sources = [img.get("src") for img in ElementTree.fromstring(b._repr_html_()).iter("img")]
    assert sources == ["data:image/svg+xml;base64," + base64.b64encode(svg.encode()).decode()
                       for svg in (b.svg(), b.curves_svg())]
    refused = _refused(zorvek.batch, BATCH_REFUSED)
    assert ElementTree.fromstring(refused._repr_html_()).find(".//b").text == refused.error


_simple = zorvek.batch(BATCH_SIMPLE)  # no boil-up rate: no times
BAD = [
    ("size", lambda: zorvek.batch(BATCH_R).svg(49, 700), "50 to 10000", "50 a 10000"),
    ("curves size", lambda: zorvek.batch(BATCH_R).curves_svg(700, 700.0), "50 to 10000", "50 a 10000"),
    ("chart size", lambda: zorvek.analysis(zorvek.design()).rn_svg(10001), "50 to 10000", "50 a 10000"),
    ("moment past the end", lambda: _simple.svg(moment=len(_simple.curve)), "row of the run", "fila de la curva"),
    ("moment before the start", lambda: _simple.svg(moment=-len(_simple.curve) - 1), "row of the run",
     "fila de la curva"),
    ("moment not whole", lambda: _simple.svg(moment=1.0), "row of the run", "fila de la curva"),
    ("moment of a refused run", lambda: _refused(zorvek.batch, BATCH_REFUSED).svg(moment=0), "row of the run",
     "fila de la curva"),
    ("axis", lambda: _simple.curves_svg(axis="R"), '"fraction" or "time"', '"fraction" o "time"'),
    ("time without a boil-up rate", lambda: _simple.curves_svg(axis="time"), "boil-up rate", "caudal de vapor"),
    ("overlay name", lambda: zorvek.design().svg(overlays=("minimum-reflux", "pinch")), "'pinch'", "'pinch'"),
    ("overlays not names", lambda: zorvek.design().svg(overlays=3), "found 3", "encontró 3"),
    ("efficiency above 1", lambda: zorvek.design().svg(overlays=ALL, murphree=1.5), "0 < E <= 1", "0 < E <= 1"),
    ("efficiency not a number", lambda: zorvek.design().svg(overlays=ALL, murphree="abc"), "0 < E <= 1",
     "0 < E <= 1"),
]


@pytest.mark.parametrize("call, english, spanish", [c[1:] for c in BAD], ids=[c[0] for c in BAD])
def test_bad_arguments_are_refused_in_both_languages(call, english, spanish):
    with pytest.raises(zorvek.ZorvekError) as raised:
        call()
    assert english in raised.value.reason_en and spanish in raised.value.reason_es
    assert raised.value.reason_en != raised.value.reason_es and raised.value.status == 2
