// zorvek._zorvek: the compiled half of the Python module. A session of the request-and-reply library
// (api/) that runs a request written as JSON against the disk and hands back the reply: its texts for
// to_dict(), what a face draws of a design case, a general column or an enthalpy-composition diagram (as
// numbers and numpy arrays, and as zorvek-cli's SVG), the worked solution as HTML, and sweeps of a design's
// reflux ratio, a batch run's diagram and curves and the analysis's R-N chart (as zorvek-cli's SVG).
// Everything else is Python (zorvek/*.py).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "api.h"
#include "api_analysis.h"
#include "api_design.h"
#include "batchplots.h"
#include "columnanalysis.h"
#include "diagrampicture.h"
#include "energycase.h"
#include "markuphtml.h"
#include "reportfields.h"
#include "rnchartcore.h"
#include "workedsolution.h"

namespace py = pybind11;
using namespace zorvek;

namespace {

// Library texts are UTF-8; a file name on the disk need not be, so nothing here may fail to decode.
py::str Text(const std::string& s) {
    PyObject* o = PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "replace");
    if (o == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(o);
}

// An n x columns array of doubles, filled by fill(row pointer, row index).
template <typename Fill> py::array_t<double> Rows(size_t n, size_t columns, Fill fill) {
    py::array_t<double> a({n, columns});
    double* data = a.mutable_data();
    for (size_t i = 0; i < n; ++i) fill(data + i * columns, i);
    return a;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One reply, and the design case it solved (kept alive: its outcome points into its own dense tables).
class PyReply {
  public:
    explicit PyReply(api::Reply reply) : reply_(std::move(reply)) {}

    int Status() const { return reply_.status; }
    py::str Out() const { return Text(reply_.out); }
    py::str Err() const { return Text(reply_.err); }
    // What the reply solved: "design" (the simple column), "case-column" (a case holding a general column),
    // "column", "exam" or "" (an equilibrium alone, a batch run, or a usage error).
    std::string Kind() const {
        if (reply_.design) return reply_.design->column ? "case-column" : "design";
        if (reply_.column) return "column";
        if (reply_.exam) return "exam";
        return "";
    }

    // The design case as numbers, in the order of the fields of zorvek.Design: solved or not, the error
    // line, the result texts, NPT, NF, Rmin, its slope and what sets it, the staircase, the inputs as read,
    // the enriching, exhausting and q-lines, the q-point and pinch point, the model, the table's points,
    // the components' names and the two listings. What the case did not reach is NaN or None.
    py::tuple Design() const {
        const api::DesignRun& run = RequireDesign();
        const DesignOutcome& o = run.outcome;
        const bool complete = o.reached == Reached::Complete;
        const auto solved = [&](double v) { return complete ? v : kNaN; };
        py::dict texts;
        static const char* const keys[kResultTextCount] = {"Rmin",           "qLine",  "enrichingLine",
                                                           "exhaustingLine", "qPoint", "pinchPoint",
                                                           "feedPlate",      "plates"};
        if (complete)
            for (int i = 0; i < kResultTextCount; ++i) texts[keys[i]] = Text(o.texts[i]);
        // What sets Rmin, as the JSON object names it: the q-line pinch, or the point a tangent touches.
        const bool qLinePinch = o.pinch.kind == PinchKind::QLine;
        const py::object none = py::none();
        const py::object minimum =
            complete ? py::object(py::make_tuple(PinchKindName(o.pinch.kind), qLinePinch ? o.xm : o.pinch.x,
                                                 qLinePinch ? o.ym : o.pinch.y, o.pinch.RminQLine))
                     : none;
        const bool read = o.reached != Reached::Background;
        const DesignInputs& in = o.inputs;
        const auto input = [&](double v) { return read ? v : kNaN; };
        const bool lines = o.linesReached;
        const auto line = [&](double m, double b) { return lines ? py::object(py::make_tuple(m, b)) : none; };
        const EquilibriumTable& table = run.state.storage;
        const size_t points = run.settings.TableMode ? static_cast<size_t>(table.LastPointIndex + 1) : 0;
        return py::make_tuple(complete, Text(o.error), texts, solved(o.NPT), solved(o.NF), solved(o.Rmin),
                              solved(o.MinRefluxSlope), minimum,
                              Rows(o.stairPoints.size(), 2,
                                   [&](double* row, size_t i) {
                                       row[0] = o.stairPoints[i].x;
                                       row[1] = o.stairPoints[i].y;
                                   }),
                              input(in.alpha), input(in.q), input(in.zF), input(in.xD), input(in.xB),
                              input(in.R), input(in.E), line(o.mE, o.bE), line(o.mS, o.bS),
                              lines ? py::object(py::make_tuple(o.qSlope, o.qIntercept, o.qLineVertical))
                                    : none,
                              line(o.xq, o.yq), complete ? py::object(py::make_tuple(o.xm, o.ym)) : none,
                              run.settings.TableMode ? "table" : "alpha",
                              Rows(points, 2,
                                   [&](double* row, size_t i) {
                                       row[0] = table.x[i];
                                       row[1] = table.y[i];
                                   }),
                              py::make_tuple(Text(run.state.nameA), Text(run.state.nameB)),
                              Text(o.StageListing), Text(o.EquilibriumListing));
    }

    // The diagram as zorvek-cli --svg writes it at --size width x height: a design case as far as it reached
    // (with the analysis's overlays of --overlay LIST and --murphree E, "" for none), or a general column
    // (whose pictures take the request's language and decimal symbol); "" when nothing was drawn (a usage
    // error, a case that never reached the solver, a reply with no diagram). A list or an efficiency the
    // command line would refuse raises ValueError("overlay") or ValueError("murphree"), for the Python
    // face to say in both languages.
    py::str Svg(int width, int height, const std::string& lang, const std::string& decimal,
                const std::string& overlay, const std::string& murphree) const {
        api::AnalysisRequest asked;
        if (api::SetOverlays(asked, overlay)) throw py::value_error("overlay");
        if (!murphree.empty() && api::SetMurphreeEfficiency(asked, murphree))
            throw py::value_error("murphree");
        std::string svg;
        if (reply_.design && reply_.design->reachedSolver) {
            const api::DesignRun& run = *reply_.design;
            if (run.column && run.column->column) {
                svg = ColumnDiagramSvg(run.column->column->outcome,
                                       CaseDiagramOptions(lang, decimal, run.state.nameA), width, height);
            } else if (!run.column) {
                DiagramOptions options =
                    CaseDiagramOptions(run.settings.UiLanguage, run.settings.DecimalSymbol, run.state.nameA);
                // The overlays' analysis lives as long as the options that draw it.
                const PictureOverlays overlays =
                    AnalyseForOverlays(run.outcome,
                                       OverlayChoice{asked.overlayMinimumReflux, asked.overlayTotalReflux,
                                                     asked.overlayMurphree},
                                       asked.murphreeE, run.settings.DecimalSymbol);
                if (overlays.choice.Any())
                    AddAnalysisOverlays(options, run.outcome, overlays.analysis, overlays.choice);
                svg = DesignDiagramSvg(&run.outcome, options, width, height);
            }
        } else if (reply_.column) {
            svg = ColumnDiagramSvg(reply_.column->outcome,
                                   CaseDiagramOptions(lang, decimal, reply_.column->nameA), width, height);
        }
        return Text(svg);
    }

    // The analysis's R-N chart of a simple column's case as zorvek-cli --rn-svg writes it at width x height;
    // "" where the case never reached the solver or holds a general column.
    py::str RNChart(int width, int height) const {
        const api::DesignRun& run = RequireDesign();
        if (!run.reachedSolver || run.column) return Text("");
        AnalysisOptions chart;
        chart.DecimalSymbol = run.settings.DecimalSymbol;
        return Text(RNChartSvg(AnalyseColumn(run.outcome, chart), run.settings.UiLanguage,
                               run.settings.DecimalSymbol, width, height));
    }

    // A batch run's diagram (curves false) or curves as zorvek-cli --batch --svg and --svg-curves write them
    // at width x height, at the moment given (a point of the run's curve; -1 the run's end, where the
    // command line draws it) and, for the curves, against time where asked and the run has times; a
    // refused run as far as it got; "" for a reply with no run.
    py::str BatchSvg(int width, int height, const std::string& lang, const std::string& decimal, long moment,
                     bool timeAxis, bool curves) const {
        if (!reply_.batch) return Text("");
        const api::BatchRun& run = *reply_.batch;
        BatchPlot plot = BatchPlotOf(run.result, run.plan, run.model, run.nameA, lang, decimal);
        if (moment >= 0 && static_cast<size_t>(moment) < run.result.curve.size())
            plot.moment = static_cast<size_t>(moment);
        plot.timeAxis = timeAxis && plot.HasTimes();
        return Text(curves ? BatchCurvesSvg(plot, width, height) : BatchDiagramSvg(plot, width, height));
    }

    // The worked solution of a solved design case of the simple column as zorvek-cli --report composes it,
    // converted to a whole HTML document with its picture named imageName; "" for any other reply.
    py::str WorkedSolutionHtml(const std::string& imageName) const {
        const api::DesignRun& run = RequireDesign();
        if (run.column || run.outcome.reached != Reached::Complete) return Text("");
        const api::CaseState& state = run.state;
        ReportFields shown = ReportFieldsFromOutcome(state.fields, state.nameA, state.nameB, run.outcome,
                                                     run.settings, state.storage.LastPointIndex);
        shown.energy = run.reportEnergy;
        if (run.sizing.Sized()) shown.sizing = run.sizing.sizing;
        const std::string markup =
            ReportDocument(run.settings.DecimalSymbol, ComposeWorkedSolution(shown, imageName));
        markview::HtmlOptions options;
        options.language = run.settings.UiLanguage;
        const markview::HtmlResult html = markview::MarkupToHtml(markup, options);
        if (!html.ok) throw py::value_error("the worked solution could not be read: " + html.error);
        return Text(html.html);
    }

    // The design solved again at each reflux ratio (texts as typed): its stages and feed stage, NaN where
    // the case is refused there (below the minimum, out of range).
    py::tuple SweepR(const std::vector<std::string>& refluxTexts) const {
        const api::DesignRun& run = RequireDesign();
        if (!run.reachedSolver || run.column) throw py::value_error("no simple column to sweep");
        const size_t n = refluxTexts.size();
        py::array_t<double> stages(n), feed(n);
        double* N = stages.mutable_data();
        double* NF = feed.mutable_data();
        {
            py::gil_scoped_release release;
            CaseTexts fields = run.state.fields;
            const char symbol = run.settings.DecimalSymbol.empty() ? '.' : run.settings.DecimalSymbol.front();
            for (size_t i = 0; i < n; ++i) {
                fields.R = refluxTexts[i];
                api::WriteDecimalSymbol(fields, symbol);
                const DesignOutcome o = Calcular(fields, run.settings);
                const bool solved = o.reached == Reached::Complete;
                N[i] = solved ? o.NPT : kNaN;
                NF[i] = solved ? o.NF : kNaN;
            }
        }
        return py::make_tuple(stages, feed);
    }

    // The equilibrium curve the case was solved on: y at x = k/1000 (the table model's dense table itself);
    // nothing before the case reached its curve.
    py::array_t<double> Curve() const {
        const DesignOutcome& o = RequireDesign().outcome;
        return CurveOf(o.model, o.reached >= Reached::Curve);
    }

    // A general column as its diagram shows it: the curve, the staircase, each section's stretch of line
    // (x1, y1, x2, y2, upper end first), each feed (z, q, where its q-line meets the lines and the curve)
    // and each draw (liquid or not, its composition, where the lines meet), the staircase's two ends.
    py::dict ColumnDrawing() const {
        const ColumnOutcome& o = RequireColumn();
        py::dict d;
        d["curve"] = CurveOf(o.model, o.reached >= ColumnReached::Curve);
        d["staircase"] = Rows(o.staircase.size(), 2, [&](double* row, size_t i) {
            row[0] = o.staircase[i].x;
            row[1] = o.staircase[i].y;
        });
        d["sections"] = Rows(o.sections.size(), 4, [&](double* row, size_t i) {
            const ColumnSection& s = o.sections[i];
            row[0] = s.from.x, row[1] = s.from.y, row[2] = s.to.x, row[3] = s.to.y;
        });
        d["feeds"] = Rows(o.feeds.size(), 6, [&](double* row, size_t i) {
            const ColumnFeedResult& f = o.feeds[i];
            row[0] = f.z, row[1] = f.q, row[2] = f.onLines.x, row[3] = f.onLines.y;
            row[4] = f.onCurve ? f.onCurve->x : kNaN, row[5] = f.onCurve ? f.onCurve->y : kNaN;
        });
        d["draws"] = Rows(o.draws.size(), 4, [&](double* row, size_t i) {
            const ColumnDrawResult& w = o.draws[i];
            row[0] = w.phase == DrawPhase::Liquid ? 1 : 0, row[1] = w.composition;
            row[2] = w.onLines.x, row[3] = w.onLines.y;
        });
        d["ends"] = py::make_tuple(o.top.x, o.top.y, o.bottom.x, o.bottom.y);
        d["complete"] = o.reached == ColumnReached::Complete;
        return d;
    }

    // The enthalpy-composition diagram of a case from components: the saturated liquid and vapour
    // enthalpies at x = 0, 0.005, ..., 1 (rows x, HL, HV), the feed point and the difference points, and the
    // operating curves the construction gives on the x-y diagram.
    py::dict PonchonDrawing() const {
        const api::DesignRun& run = RequireDesign();
        if (!run.energy.pair || !run.energy.outcome)
            throw py::value_error("the reply holds no energy balance");
        const energy::EnthalpyCurves curves = run.energy.pair->Curves();
        const energy::PonchonResult& p = run.energy.outcome->ponchon;
        py::dict d;
        d["saturated"] = Rows(201, 3, [&](double* row, size_t i) {
            const double x = static_cast<double>(i) / 200.0;
            row[0] = x, row[1] = curves.HL(x), row[2] = curves.HV(x);
        });
        d["points"] = py::make_tuple(p.feed.x, p.feed.H, p.deltaD.x, p.deltaD.H, p.deltaB.x, p.deltaB.H);
        const auto xy = [](const std::vector<energy::XyPoint>& line) {
            return Rows(line.size(), 2,
                        [&](double* row, size_t i) { row[0] = line[i].x, row[1] = line[i].y; });
        };
        d["enriching"] = xy(p.enrichingCurve);
        d["stripping"] = xy(p.strippingCurve);
        d["ok"] = p.ok();
        return d;
    }

  private:
    const ColumnOutcome& RequireColumn() const {
        if (reply_.column) return reply_.column->outcome;
        if (reply_.design && reply_.design->column && reply_.design->column->column)
            return reply_.design->column->column->outcome;
        throw py::value_error("the reply holds no general column");
    }

    // y at x = k/1000 on a model, or nothing when the case never reached its curve.
    static py::array_t<double> CurveOf(const EquilibriumModel& model, bool reached) {
        if (!reached) return Rows(0, 2, [](double*, size_t) {});
        return Rows(kDenseSize, 2, [&](double* row, size_t k) {
            const double x = static_cast<double>(k) / 1000.0;
            FailureRecord failures;
            row[0] = x;
            row[1] = model.EquilibriumY(x, failures, kNaN);
        });
    }

    const api::DesignRun& RequireDesign() const {
        if (!reply_.design) throw py::value_error("the reply holds no design case");
        return *reply_.design;
    }

    api::Reply reply_;
};

// A session over the component library's folder; one request at a time (the library loads lazily).
class PySession {
  public:
    explicit PySession(std::string folder) : session_(std::move(folder)) {}

    PyReply Run(const std::string& request) {
        api::Reply reply;
        {
            py::gil_scoped_release release;
            std::lock_guard<std::mutex> lock(mutex_);
            api::DiskFiles disk(false); // a notebook's kernel has no standard input to wait on
            reply = session_.RunJson(request, disk);
        }
        return PyReply(std::move(reply));
    }

  private:
    api::Session session_;
    std::mutex mutex_;
};

} // namespace

PYBIND11_MODULE(_zorvek, m) {
    m.doc() = "ZORVEK's request-and-reply library (the module zorvek is its Python face)";
    m.attr("__version__") = ZORVEK_VERSION;
    py::class_<PyReply>(m, "Reply")
        .def_property_readonly("status", &PyReply::Status)
        .def_property_readonly("out", &PyReply::Out)
        .def_property_readonly("err", &PyReply::Err)
        .def_property_readonly("kind", &PyReply::Kind)
        .def("design", &PyReply::Design)
        .def("curve", &PyReply::Curve)
        .def("column_drawing", &PyReply::ColumnDrawing)
        .def("ponchon_drawing", &PyReply::PonchonDrawing)
        .def("sweep_r", &PyReply::SweepR)
        .def("svg", &PyReply::Svg, py::arg("width"), py::arg("height"), py::arg("lang"), py::arg("decimal"),
             py::arg("overlay") = "", py::arg("murphree") = "")
        .def("rn_chart", &PyReply::RNChart, py::arg("width"), py::arg("height"))
        .def("batch_svg", &PyReply::BatchSvg, py::arg("width"), py::arg("height"), py::arg("lang"),
             py::arg("decimal"), py::arg("moment"), py::arg("time_axis"), py::arg("curves"))
        .def("worked_solution_html", &PyReply::WorkedSolutionHtml, py::arg("image_name"));
    py::class_<PySession>(m, "Session")
        .def(py::init<std::string>())
        .def("run", &PySession::Run, py::arg("request"));
}
