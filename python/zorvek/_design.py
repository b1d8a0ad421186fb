"""The design case of the main window: zorvek.design, its column analysis and its reflux sweep."""

import json
from dataclasses import dataclass
from functools import cached_property
from types import MappingProxyType
from typing import Mapping, NamedTuple, Optional, Tuple

import numpy as np

from . import _core, _display
from ._core import ZorvekError


class Point(NamedTuple):
    x: float
    y: float


class Line(NamedTuple):
    """y = slope x + intercept."""

    slope: float
    intercept: float


class QLine(NamedTuple):
    """The q-line y = slope x + intercept, or x = zF where vertical (q = 1)."""

    slope: float
    intercept: float
    vertical: bool


class MinimumReflux(NamedTuple):
    """What sets Rmin: pinch "q-line", "tangent-enriching" or "tangent-exhausting", the point it touches,
    and the q-line pinch's own value."""

    pinch: str
    x: float
    y: float
    RminQLine: float


_TEXT_KEYS = ("Rmin", "qLine", "enrichingLine", "exhaustingLine", "qPoint", "pinchPoint", "feedPlate", "plates")
_MAX_POINTS = 100  # the table's slots
_POINTS_FILE = "points.vle"


def _frozen(array):
    array.flags.writeable = False
    return array


class _Result:
    """What every result offers: to_dict() (what zorvek-cli --json prints for the same request) and the
    request itself (zorvek-cli's options as one dict, each option's name without "--")."""

    def to_dict(self):
        out = self._reply.out
        if not out.startswith("{"):  # solved for the lines for a person: the JSON object asked for now
            out = _core.send(self.request).out
        return json.loads(out)


def picture_size(width, height, lang, name="svg"):
    """A picture's width and height in pixels, whole numbers from 50 to 10000 as zorvek-cli's --size takes."""
    sizes = []
    for value in (width, height):
        if isinstance(value, bool) or not isinstance(value, (int, np.integer)) or not 50 <= value <= 10000:
            raise ZorvekError(f"{name}: width and height are whole numbers of pixels from 50 to 10000, "
                              f"found {value!r}",
                              f"{name}: el ancho y el alto son números enteros de píxeles de 50 a 10000, y se "
                              f"encontró {value!r}", lang=lang)
        sizes.append(int(value))
    return sizes


class _Pictured:
    """What a result with a McCabe-Thiele diagram offers beside plot(): the diagram as SVG."""

    def svg(self, width=700, height=700):
        """The diagram as an SVG document of width x height pixels (each 50 to 10000): the same text that
        zorvek-cli --svg writes with --size WIDTHxHEIGHT. None when the case drew nothing."""
        picture = self._reply.svg(*picture_size(width, height, self.lang), self.lang,
                                  self.request.get("decimal", "."))
        return picture or None

    def _repr_svg_(self):
        return self.svg()


OVERLAYS = ("minimum-reflux", "total-reflux", "murphree")


def _overlay_list(overlays, lang):
    """overlays=: names of OVERLAYS, as a sequence or one text separated by commas (as --overlay takes it)."""
    names = overlays.split(",") if isinstance(overlays, str) else overlays
    try:
        names = [name.strip() if isinstance(name, str) else name for name in names]
    except TypeError:
        names = [overlays]
    for name in names:
        if name not in OVERLAYS and name != "":
            raise ZorvekError(f"overlays: each is \"minimum-reflux\", \"total-reflux\" or \"murphree\", "
                              f"found {name!r}",
                              f"overlays: cada una es \"minimum-reflux\", \"total-reflux\" o \"murphree\", y "
                              f"se encontró {name!r}", lang=lang)
    return ",".join(names)


@dataclass(frozen=True, eq=False, repr=False)
class Design(_Result, _Pictured):
    """A design case of the main window, solved (or, in ZorvekError.result, as far as it got).

    NPT and NF are the theoretical stages (the reboiler counted) and the feed stage, Rmin the minimum reflux
    ratio, texts the eight result fields as the window writes them; alpha ... E the inputs as read. The
    lines and points are those of the diagram; stair_points the staircase's corners in order."""

    ok: bool
    error: str
    texts: Mapping[str, str]
    NPT: float
    NF: float
    Rmin: float
    min_reflux_slope: float
    minimum_reflux: Optional[MinimumReflux]
    stair_points: np.ndarray
    alpha: float
    q: float
    zF: float
    xD: float
    xB: float
    R: float
    E: float
    enriching_line: Optional[Line]
    exhausting_line: Optional[Line]
    q_line: Optional[QLine]
    q_point: Optional[Point]
    pinch_point: Optional[Point]
    model: str
    table: np.ndarray
    components: Tuple[str, str]
    stage_listing: str
    equilibrium_listing: str
    lang: str
    decimal: str
    request: Mapping[str, object]
    _reply: object

    @cached_property
    def curve(self):
        """The equilibrium curve the case was solved on, y at x = 0, 0.001, ..., 1 (an n x 2 array)."""
        return _frozen(self._reply.curve())

    def __repr__(self):
        if not self.ok:
            return f"Design(rejected: {self.error!r})"
        g = _display.short
        equilibrium = f"alpha={g(self.alpha)}" if self.model == "alpha" else f"table of {len(self.table)} points"
        names = " / ".join(n for n in self.components if n)
        return (f"Design(NPT={g(self.NPT)}, NF={g(self.NF)}, Rmin={g(self.Rmin)}; {equilibrium}"
                f"{' (' + names + ')' if names else ''}, q={g(self.q)}, zF={g(self.zF)}, xD={g(self.xD)}, "
                f"xB={g(self.xB)}, R={g(self.R)}, E={g(self.E)})")

    def svg(self, width=700, height=700, *, overlays=(), murphree=None):
        """The diagram as an SVG document of width x height pixels (each 50 to 10000), as far as the case
        reached: the same text that zorvek-cli --svg writes with --size WIDTHxHEIGHT. overlays names the
        column analysis's pictures drawn over it, as --overlay does: "minimum-reflux" (the true minimum
        reflux's lines and pinch), "total-reflux" (the staircase at total reflux), "murphree" (the Murphree
        pseudo-equilibrium curve and its staircase, with the efficiency murphree, a number or text with
        0 < E <= 1, else the case's E). None when the case drew nothing."""
        sizes = picture_size(width, height, self.lang)
        overlay = _overlay_list(overlays, self.lang)
        efficiency = "" if murphree is None else _core.field_text(murphree, "murphree", self.lang)
        try:
            picture = self._reply.svg(*sizes, self.lang, self.decimal, overlay, efficiency)
        except ValueError as error:
            if str(error) != "murphree":
                raise
            raise ZorvekError(f"murphree: the efficiency E takes 0 < E <= 1, found {murphree!r}",
                              f"murphree: la eficiencia E cumple 0 < E <= 1, y se encontró {murphree!r}",
                              lang=self.lang) from None
        return picture or None

    def _repr_html_(self):
        return _display.design_html(self, self._reply.worked_solution_html(_display.PICTURE) if self.ok else "")

    def plot(self, ax=None, *, stage_numbers=True, **style):
        """Draws the McCabe-Thiele diagram on a matplotlib Axes (a new figure's when None); returns it."""
        from . import _plot

        return _plot.design(self, ax, stage_numbers=stage_numbers, **style)

    def save(self, path):
        """Writes the case as a *.mct file, as zorvek-cli --save does; returns the path."""
        path = _core.path_text(path, "path", self.lang)
        request = dict(self.request)
        request["save"] = path
        reply = _core.send(request)
        if reply.status == 2:
            _core.raise_usage(request, reply)
        return path


def _table_request(table, request, lang):
    """table=: a table or case file's name, or the points themselves (n x 2), sent as a table file."""
    if isinstance(table, (str,)) or hasattr(table, "__fspath__"):
        request["table"] = _core.path_text(table, "table", lang)
        return
    try:
        points = np.asarray(table, dtype=float)
    except (TypeError, ValueError):
        points = None
    if points is None or points.ndim != 2 or points.shape[1] != 2 or not 0 < len(points) <= _MAX_POINTS:
        shape = "x".join(map(str, points.shape)) if points is not None else type(table).__name__
        raise ZorvekError(f"table: expected a file name or up to 100 points [[x, y], ...] (an n x 2 array), "
                          f"found {shape}",
                          f"table: se esperaba un nombre de archivo o hasta 100 puntos [[x, y], ...] (una matriz "
                          f"de n x 2), y se encontró {shape}", lang=lang)
    if not np.isfinite(points).all():
        raise ZorvekError("table: every point must be a finite number",
                          "table: todos los puntos deben ser números finitos", lang=lang)
    rows = "".join(f"{float(x)!r} {float(y)!r}\r\n" for x, y in points)
    request["table"] = _POINTS_FILE
    request["files"] = {_POINTS_FILE: "[[\r\n" + rows + "]]\r\n"}


def _vle_request(vle, request, lang):
    from ._vle import Vle

    if isinstance(vle, str):
        request["system"] = vle
    elif isinstance(vle, Vle):
        for key in ("system", "pressure", "model", "points"):
            if key in vle.request:
                request[key] = vle.request[key]
    else:
        raise _core.refuse("result", lang=lang, name="vle", source="vle", kind=type(vle).__name__)


def design_request(*, zf=None, xd=None, xb=None, q=None, R=None, E=None, alpha=None, table=None, vle=None,
                   case=None, lang="ENG", decimal="."):
    """The request of zorvek.design's arguments (see there)."""
    _core.check_language(lang, decimal)
    given = [name for name, value in (("alpha", alpha), ("table", table), ("vle", vle)) if value is not None]
    if len(given) > 1:
        raise ZorvekError(f"give the equilibrium one way: alpha, table or vle, not {' and '.join(given)}",
                          f"dé el equilibrio de una sola forma: alpha, table o vle, no {' y '.join(given)}",
                          lang=lang)
    request = {"json": True, "lang": lang, "decimal": decimal}
    if case is not None:
        request["case"] = _core.path_text(case, "case", lang)
    for name, key, value in (("alpha", "alpha", alpha), ("q", "q", q), ("zf", "zf", zf), ("xd", "xd", xd),
                             ("xb", "xb", xb), ("R", "r", R), ("E", "e", E)):
        if value is not None:
            request[key] = _core.field_text(value, name, lang)
    if table is not None:
        _table_request(table, request, lang)
    if vle is not None:
        _vle_request(vle, request, lang)
    return request


_tuple = tuple.__new__  # a named tuple from a plain one, without the checks of _make (a hot path)


def _design_of(reply, request):
    (ok, error, texts, npt, nf, rmin, slope, minimum, stairs, alpha, q, zf, xd, xb, r, e, enriching, exhausting,
     q_line, q_point, pinch, model, table, components, stages, equilibrium) = reply.design()
    stairs.flags.writeable = False
    table.flags.writeable = False
    return _core.make(Design, (
        ok, error, MappingProxyType(texts), npt, nf, rmin, slope, minimum and _tuple(MinimumReflux, minimum), stairs,
        alpha, q, zf, xd, xb, r, e, enriching and _tuple(Line, enriching), exhausting and _tuple(Line, exhausting),
        q_line and _tuple(QLine, q_line), q_point and _tuple(Point, q_point), pinch and _tuple(Point, pinch), model,
        table, components, stages, equilibrium, request["lang"], request["decimal"], MappingProxyType(request),
        reply))


def _rejected_design(request, result):
    """The ZorvekError of a design the library rejected: its error line in both languages and, where the
    column analysis can say why, the reason in plain words."""
    lang = request["lang"]
    other_request = _core.other_language(request)
    if isinstance(result, Design):
        other_request["analysis"] = True
    other = _core.parse(_core.send(other_request))
    other_error = other.get("error", "")
    english, spanish = (result.error, other_error) if lang == "ENG" else (other_error, result.error)
    analysis = other.get("analysis") or {}
    return ZorvekError(english, spanish, status=1, detail_en=analysis.get("reasonENG", ""),
                       detail_es=analysis.get("reasonESP", ""), result=result, lang=lang)


def design(*, zf=None, xd=None, xb=None, q=None, R=None, E=None, alpha=None, table=None, vle=None, case=None,
           lang="ENG", decimal="."):
    """Solves a design case as the main window does (zorvek-cli with the same options).

    Each of zf, xd, xb, q, R, E and alpha is a number or the text typed in its field ("0,95" with
    decimal=","); one left out keeps the start-up case's value (or, with case=, the saved case's). The
    equilibrium is alpha (a constant relative volatility), table (a table or case file's name, or the points
    [[x, y], ...] themselves), vle (a result of zorvek.vle, or the two components' names "A/B") or that of
    the saved case given by case=. lang ("ENG", "ESP") and decimal (".", ",") choose the texts' language
    and decimal symbol.

    Returns a Design; a case saved with a general column gives a Column. Raises ZorvekError when the case is
    rejected (its result holds what was reached) or the request cannot be read."""
    request = design_request(zf=zf, xd=xd, xb=xb, q=q, R=R, E=E, alpha=alpha, table=table, vle=vle, case=case,
                             lang=lang, decimal=decimal)
    return solve(request)


def solve(request):
    """Solves a design request. The JSON object is composed only when to_dict() asks for it (it takes a
    third of a design's time): a design without components is sent for the lines for a person, which rest
    on the same solution; one from components carries the equilibrium's own warning in the JSON object only."""
    reply = _core.send({**request, "json": False} if "system" not in request else request)
    if reply.status == 2:
        _core.raise_usage(request, reply)
    _core.warn_notes(reply)
    if reply.kind == "case-column":
        from ._column import column_of

        reply = _core.send(request)
        result = column_of(reply, request)
    else:
        result = _design_of(reply, request)
    if reply.status == 1:
        raise _rejected_design(request, result)
    return result


def _check_design(d, source, lang="ENG"):
    if not isinstance(d, Design):
        raise _core.refuse("result", lang=lang, name="d", source="design", kind=type(d).__name__)


class Pinch(NamedTuple):
    """Where the true minimum reflux pinches: kind "q-line", "tangent-enriching" or "tangent-exhausting"."""

    kind: str
    x: float
    y: float


class Murphree(NamedTuple):
    """The stages stepped with a Murphree vapour efficiency E."""

    E: float
    N: float
    NF: float


def _number(value):
    return float("nan") if value is None else value


@dataclass(frozen=True, eq=False, repr=False)
class Analysis(_Result):
    """The column analysis of a design case: the true minimum reflux RminTrue and its pinch, the stages at
    total reflux Nmin (NminFenske for a constant alpha), the azeotropes' x, the reason a rejected case
    fails (reason_en, reason_es) and a note on a solved one, the R-N curve RN (100 rows [R, N], N NaN where
    the stepping fails), Gilliland's estimate NGilliland and the Murphree stepping when asked for."""

    RminTrue: float
    pinch: Optional[Pinch]
    Nmin: float
    NminFenske: Optional[float]
    azeotropes: np.ndarray
    reason_en: str
    reason_es: str
    note_en: str
    note_es: str
    RN: np.ndarray
    NGilliland: float
    murphree: Optional[Murphree]
    design: Design
    lang: str
    request: Mapping[str, object]
    _reply: object

    def __repr__(self):
        g = _display.short
        pinch = f" ({self.pinch.kind} at x={g(self.pinch.x)})" if self.pinch else ""
        murphree = f", Murphree E={g(self.murphree.E)}: N={g(self.murphree.N)}" if self.murphree else ""
        return (f"Analysis(RminTrue={g(self.RminTrue)}{pinch}, Nmin={g(self.Nmin)}, "
                f"NGilliland={g(self.NGilliland)}{murphree})")

    def rn_svg(self, width=1600, height=1000):
        """The R-N chart (stages against the reflux ratio on a logarithmic axis, Gilliland's estimate, the
        true minimum and the case's R) as an SVG document of width x height pixels (each 50 to 10000), in
        the case's language and decimal symbol: the same text that zorvek-cli --analysis --rn-svg writes
        (with --size WIDTHxHEIGHT). None when the case never reached the solver."""
        return self._reply.rn_chart(*picture_size(width, height, self.lang, "rn_svg")) or None

    def _repr_svg_(self):
        return self.rn_svg(800, 500)

    def plot(self, ax=None, **style):
        """Draws the R-N curve with the true minimum and total reflux; returns the Axes."""
        from . import _plot

        return _plot.analysis(self, ax, **style)


def analysis(d, *, murphree=None):
    """The column analysis of a design (a solved one, or the result of a rejected one): zorvek-cli with the
    design's options and --analysis (and --murphree E when murphree is given)."""
    _check_design(d, "analysis")
    request = dict(d.request)
    request["analysis"] = True
    if murphree is not None:
        request["murphree"] = _core.field_text(murphree, "murphree", d.lang)
    reply = _core.send(request)
    if reply.status == 2:
        _core.raise_usage(request, reply)
    a = _core.parse(reply)["analysis"]
    pinch = a["pinch"]
    rn = np.array([[r, _number(n)] for r, n in a["RN"]], dtype=float).reshape(-1, 2)
    m = _core.parse(reply).get("murphree")
    return Analysis(
        RminTrue=_number(a["RminTrue"]),
        pinch=Pinch(pinch["kind"], pinch["x"], pinch["y"]) if pinch else None,
        Nmin=_number(a["Nmin"]),
        NminFenske=a["NminFenske"],
        azeotropes=_frozen(np.array(a["azeotropes"], dtype=float)),
        reason_en=a["reasonENG"], reason_es=a["reasonESP"], note_en=a["noteENG"], note_es=a["noteESP"],
        RN=_frozen(rn),
        NGilliland=_number(a["NGilliland"]),
        murphree=Murphree(m["E"], _number(m["N"]), _number(m["NF"])) if m else None,
        design=d, lang=d.lang, request=MappingProxyType(request), _reply=reply,
    )


@dataclass(frozen=True, eq=False, repr=False)
class NvsR:
    """Stages against the reflux ratio: the design solved again at each R (N and NF NaN where the case is
    refused, below the minimum or out of range)."""

    R: np.ndarray
    N: np.ndarray
    NF: np.ndarray
    design: Design

    def to_dict(self):
        """{"R": [...], "N": [...], "NF": [...]}, null where the case is refused."""
        def plain(values):
            return [None if np.isnan(v) else float(v) for v in values]

        return {"R": [float(r) for r in self.R], "N": plain(self.N), "NF": plain(self.NF)}

    def __repr__(self):
        solved = int(np.count_nonzero(~np.isnan(self.N)))
        return f"NvsR({len(self.R)} reflux ratios, {solved} solved)"

    def plot(self, ax=None, **style):
        """Draws N against R; returns the Axes."""
        from . import _plot

        return _plot.n_vs_r(self, ax, **style)


def n_vs_r(d, R):
    """The design solved at each reflux ratio of R (a number or a sequence): its stages N and feed stage NF,
    NaN where it is refused (below the minimum). Never raises for a reflux ratio it cannot solve."""
    _check_design(d, "n_vs_r")
    values = np.atleast_1d(np.asarray(R, dtype=object))
    texts = []
    for value in values:
        if isinstance(value, (int, float, np.integer, np.floating)) and not isinstance(value, bool):
            texts.append(repr(float(value)) if np.isfinite(float(value)) else "")
        else:
            raise _core.refuse("text", lang=d.lang, name="R", kind=type(value).__name__)
    ratios = np.array([float(v) for v in values], dtype=float)
    try:
        stages, feed = d._reply.sweep_r(texts)
    except ValueError:
        raise ZorvekError("n_vs_r needs a design of the simple column that reached the solver",
                          "n_vs_r necesita un diseño de la columna simple que haya llegado a resolverse",
                          lang=d.lang) from None
    return NvsR(R=_frozen(ratios), N=_frozen(stages), NF=_frozen(feed), design=d)
