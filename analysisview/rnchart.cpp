#include "rnchart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysistexts.h"
#include "appstate.h"
#include "rnchartcore.h"

namespace zorvek {

namespace {

void Replace(QXYSeries* series, const QList<QPointF>& points) {
    if (series->points() != points) series->replace(points);
}

} // namespace

// The view is built with its chart: setChart() would leave the default chart of QChartView(QWidget*)
// behind, owned by nobody.
RNChart::RNChart(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName("ChartRN");
    QChart* chart = this->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    Stepped = new QLineSeries(chart);
    Stepped->setPen(QPen(QColor(200, 0, 0), 2));
    Gilliland = new QLineSeries(chart);
    Gilliland->setPen(QPen(QColor(96, 96, 240), 1.5, Qt::DashLine));
    RminTrue = new QLineSeries(chart);
    RminTrue->setPen(QPen(QColor(150, 0, 170), 1.5, Qt::DashLine));
    CurrentR = new QLineSeries(chart);
    CurrentR->setPen(QPen(QColor(0, 160, 0), 1.5));
    CurrentPoint = new QScatterSeries(chart);
    CurrentPoint->setColor(QColor(0, 160, 0));
    CurrentPoint->setMarkerSize(9);
    AxisR = new QLogValueAxis(chart);
    AxisR->setBase(2);
    AxisR->setMinorTickCount(-1);
    AxisN = new QValueAxis(chart);
    chart->addAxis(AxisR, Qt::AlignBottom);
    chart->addAxis(AxisN, Qt::AlignLeft);
    for (QXYSeries* s :
         std::initializer_list<QXYSeries*>{Stepped, Gilliland, RminTrue, CurrentR, CurrentPoint}) {
        chart->addSeries(s);
        s->attachAxis(AxisR);
        s->attachAxis(AxisN);
    }
    chart->legend()->markers(CurrentPoint).front()->setVisible(false);
    AxisR->setLabelFormat("%.4g");
    AxisN->setLabelFormat("%.4g");
    AxisN->setTickType(QValueAxis::TicksDynamic);
    AxisN->setTickAnchor(0);
    chart->setLocalizeNumbers(true);
    setRenderHint(QPainter::Antialiasing, false);
    setCursor(Qt::CrossCursor);
    Retranslate();
}

void RNChart::Retranslate() {
    chart()->setTitle(AnalysisTextOf(AnalysisText::ChartTitle));
    Stepped->setName(AnalysisTextOf(AnalysisText::SeriesStepped));
    Gilliland->setName(AnalysisTextOf(AnalysisText::SeriesGilliland));
    CurrentR->setName(AnalysisTextOf(AnalysisText::SeriesCurrentR));
    RminTrue->setName(AnalysisTextOf(AnalysisText::SeriesRminTrue));
    AxisR->setTitleText(AnalysisTextOf(AnalysisText::AxisR));
    // Tick labels with the decimal symbol of the program (a locale without digit grouping for ".").
    chart()->setLocale(appState().DecimalSymbol == "," ? QLocale(QLocale::Spanish) : QLocale::c());
    AxisN->setTitleText(AnalysisTextOf(AnalysisText::AxisN));
}

void RNChart::ShowCurve(const ColumnAnalysis& a) {
    QList<QPointF> stepped, gilliland;
    stepped.reserve(static_cast<qsizetype>(a.rn.size()));
    gilliland.reserve(static_cast<qsizetype>(a.rn.size()));
    for (const RNPoint& p : a.rn) {
        if (p.N) stepped.append({p.R, *p.N});
        if (p.NGilliland) gilliland.append({p.R, *p.NGilliland});
    }
    // A series that is handed new points lays itself out again (costly), so only changed ones are.
    Replace(Stepped, stepped);
    Replace(Gilliland, gilliland);
    // A series without points (a general column has no Gilliland estimate) keeps out of the legend.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{Stepped, Gilliland})
        for (QLegendMarker* marker : chart()->legend()->markers(series))
            marker->setVisible(series->count() > 0);
    // The ranges are the drawing core's, so that every face's chart shows the same part of the plane.
    const RNChartRanges ranges = RNChartRangesOf(a);
    if (ranges.empty) {
        for (QXYSeries* s : std::initializer_list<QXYSeries*>{RminTrue, CurrentR, CurrentPoint})
            Replace(s, {});
        AxisR->setRange(ranges.rLow, ranges.rTop);
        AxisN->setRange(0, ranges.nTop);
        return;
    }
    // Both ranges move in coarse steps, so that a drag seldom makes the chart lay its axes out again.
    const double rMin = a.minimum.RminTrue;
    const double rLow = ranges.rLow, rTop = ranges.rTop, nTop = ranges.nTop, nStep = ranges.nStep;
    if (AxisR->min() != rLow || AxisR->max() != rTop) AxisR->setRange(rLow, rTop);
    if (AxisN->max() != nTop || AxisN->tickInterval() != nStep) {
        AxisN->setRange(0, nTop);
        AxisN->setTickInterval(nStep);
    }
    Replace(RminTrue, {{rMin, 0}, {rMin, nTop}});
    Replace(CurrentR, a.R >= rLow && a.R <= rTop ? QList<QPointF>{{a.R, 0}, {a.R, nTop}} : QList<QPointF>{});
    Replace(CurrentPoint, a.N ? QList<QPointF>{{a.R, std::min(*a.N, nTop)}} : QList<QPointF>{});
}

std::optional<double> RNChart::RefluxAt(QPoint viewPos) const {
    const QPointF inChart = chart()->mapFromScene(mapToScene(viewPos));
    if (!chart()->plotArea().contains(inChart)) return std::nullopt;
    const double R = chart()->mapToValue(inChart, Stepped).x();
    if (!(R > 0) || !std::isfinite(R)) return std::nullopt;
    return R;
}

void RNChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<double> R = RefluxAt(event->position().toPoint())) {
            emit RefluxClicked(*R);
            event->accept();
            return;
        }
    }
    QChartView::mousePressEvent(event);
}

} // namespace zorvek
