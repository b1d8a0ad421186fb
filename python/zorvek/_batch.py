"""Batch distillation: zorvek.batch (zorvek-cli --batch), the still alone or a column of N stages at constant
reflux or constant distillate composition."""

from dataclasses import dataclass
from types import MappingProxyType
from typing import Mapping, Optional

import numpy as np

from . import _core, _display
from ._core import ZorvekError
from ._design import _frozen, _number, _Result, picture_size


@dataclass(frozen=True, eq=False, repr=False)
class Batch(_Result):
    """A batch run: W and xW left in the still, D and xDavg collected, the first and last distillate and
    reflux ratio, the vapour boiled up and the time (NaN without a boil-up rate), the still's energy where
    the equilibrium came from components (reboiler: its parts, None otherwise). curve: 201 rows [D/W0, xW,
    xD, R]; times: the time of each row (NaN without a boil-up rate). svg() and curves_svg() draw the run as
    zorvek-cli --batch --svg and --svg-curves do."""

    ok: bool
    error: str
    W: float
    xW: float
    D: float
    xDavg: float
    Rstart: float
    Rfinal: float
    xDfirst: float
    xDlast: float
    boilupTotal: float
    time: float
    reboilerEnergy: float
    reboilerDuty: float
    reboiler: Optional[Mapping[str, object]]
    curve: np.ndarray
    times: np.ndarray
    lang: str
    request: Mapping[str, object]
    _reply: object

    def __repr__(self):
        if not self.ok:
            return f"Batch(refused: {self.error!r})"
        g = _display.short
        return (f"Batch(W={g(self.W)}, xW={g(self.xW)}, D={g(self.D)}, xDavg={g(self.xDavg)}, "
                f"R {g(self.Rstart)} to {g(self.Rfinal)})")

    def svg(self, width=700, height=700, moment=None):
        """The McCabe-Thiele diagram of a moment of the run (the equilibrium curve, the operating line, the
        staircase from the distillate down to the still, the charge and the moment's numbers) as an SVG
        document of width x height pixels (each 50 to 10000; below 100 drawn at 100). moment is a row of
        curve (negative from the end, as Python indexes); None, the run's end, gives the same text that
        zorvek-cli --batch --svg writes with --size WIDTHxHEIGHT. A refused run is drawn as far as it got
        (the curve and the charge). None when nothing was drawn."""
        sizes = picture_size(width, height, self.lang)
        row = -1
        if moment is not None:
            points = len(self.curve)
            if isinstance(moment, bool) or not isinstance(moment, (int, np.integer)) or not -points <= moment < points:
                raise ZorvekError(f"moment: expected a row of the run's curve, a whole number from {-points} to "
                                  f"{points - 1}, found {moment!r}",
                                  f"moment: se esperaba una fila de la curva de la operación, un número entero de "
                                  f"{-points} a {points - 1}, y se encontró {moment!r}", lang=self.lang)
            row = int(moment) % points
        return self._reply.batch_svg(*sizes, self.lang, self._decimal, row, False, False) or None

    def curves_svg(self, width=700, height=700, axis="fraction"):
        """xW, xD, the distillate's average xD,avg and R against the fraction distilled (axis "fraction") or
        the time (axis "time", for a run given a boil-up rate) as an SVG document of width x height pixels:
        the same text that zorvek-cli --batch --svg-curves writes with --size WIDTHxHEIGHT (which draws them
        against the fraction distilled). None when nothing was drawn."""
        sizes = picture_size(width, height, self.lang, "curves_svg")
        if axis not in ("fraction", "time"):
            raise ZorvekError(f'axis: "fraction" or "time", found {axis!r}',
                              f'axis: "fraction" o "time", y se encontró {axis!r}', lang=self.lang)
        if axis == "time" and not np.isfinite(self.time):
            raise ZorvekError('axis: "time" needs a run given a boil-up rate ("boilup")',
                              'axis: "time" necesita una operación con caudal de vapor ("boilup")',
                              lang=self.lang)
        return self._reply.batch_svg(*sizes, self.lang, self._decimal, -1, axis == "time", True) or None

    @property
    def _decimal(self):
        return self.request.get("decimal", ".")

    def _repr_html_(self):
        return _display.batch_html(self)

    def plot(self, ax=None, **style):
        """Draws xW and xD against the fraction distilled (R on a second axis when it changes); returns the
        Axes."""
        from . import _plot

        return _plot.batch(self, ax, **style)


def batch(description, *, lang="ENG", decimal="."):
    """Runs a batch distillation given as the JSON object of zorvek-cli --batch (a dict: "equilibrium",
    "charge", "x0", "mode" "simple", "constant-R" or "constant-xD", "stages", "R" or "xD", "stop" with one of
    "xW", "W", "fraction", "xDavg", "Rmax", and optionally "boilup"). Raises ZorvekError when the still
    cannot reach the stop (its result holds ok False) or the input is malformed."""
    _core.check_language(lang, decimal)
    request = {"json": True, "lang": lang, "decimal": decimal, "batch": _core.json_object(description, "batch", lang)}
    reply = _core.send(request)
    if reply.status == 2:
        _core.raise_usage(request, reply)
    b = _core.parse(reply)
    get = b.get
    times = get("times")
    curve = np.array(get("curve", ()), dtype=float).reshape(-1, 4)
    result = Batch(
        ok=b["ok"], error=get("error", ""),
        **{key: _number(get(key)) for key in ("W", "xW", "D", "xDavg", "Rstart", "Rfinal", "xDfirst", "xDlast",
                                               "boilupTotal", "time", "reboilerEnergy", "reboilerDuty")},
        reboiler=MappingProxyType(get("reboiler")) if get("reboiler") else None,
        curve=_frozen(curve),
        times=_frozen(np.array([_number(t) for t in times], dtype=float) if times
                      else np.full(len(curve), np.nan)),
        lang=lang, request=MappingProxyType(request), _reply=reply,
    )
    if reply.status == 1:
        raise ZorvekError(b["reasonENG"], b["reasonESP"], status=1, result=result, lang=lang)
    return result
