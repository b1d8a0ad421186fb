// The minimum reflux over all sections. Along the family (R with a condenser, the boilup ratio without;
// the given compositions held), every flow is a ratio of two affine functions of t with one shared
// denominator d(t) > 0, so the t at which a section's line passes through a point of the curve, and
// where a flow falls to zero, are roots of affine functions: found exactly, point by point.
#include <algorithm>
#include <cmath>
#include <limits>

#include "columnparts.h"
#include "design.h"

namespace zorvek {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A sampled point this close (in x) to a feed's or draw's pinch point is that pinch (the table model
// finds a q-line's pinch on a grid), as the column analysis decides it.
constexpr double kSameAsEventPinch = 0.005;

// The points where the model knows the curve, as the column analysis samples them: x = k/1000 for
// constant alpha; in the table model both dense tables' points.
template <typename Visit> void ForEachCurvePoint(const EquilibriumModel& model, Visit visit) {
    if (model.TableMode) {
        if (!model.dense) return;
        for (int k = 0; k < kDenseSize; ++k) visit(k / 1000.0, model.dense->DenseY[k]);
        for (int k = 0; k < kDenseSize; ++k) visit(model.dense->DenseX[k], k / 1000.0);
        return;
    }
    const double a = model.alpha;
    for (int k = 1; k < kDenseSize - 1; ++k) {
        const double x = k / 1000.0;
        visit(x, x * a / (x * (a - 1) + 1));
    }
}

struct Affine {
    double a = 0, b = 0;
    double At(double t) const { return a + b * t; }
};

class Search {
  public:
    Search(const ColumnSetup& setup, const ColumnFamily& family) : setup_(setup), family_(family) {}
    bool Prepare();
    ColumnMinimum Run();

  private:
    double Denominator(double t) const;
    double TopX(double t) const;
    double BottomX(double t) const;
    // The x where the lines above and below boundary j (the j-th event of the order, from 1) meet.
    double MeetX(int j, double t) const;
    // The least and greatest MeetX(j, t) for every t at or above `from`.
    std::pair<double, double> MeetRange(int j, double from) const;
    // The top of section k's stretch of compositions at t.
    double UpperX(int k, double t) const;
    // Raises best past the jumps of the staircase's lines: a section whose top is where an earlier
    // stream's lines meet begins with its own line, which must clear the curve there too.
    void RaiseForJumps(double& best, ColumnPinch& pinch) const;
    bool InSection(int k, double t, double x) const;
    // The t at which section k's line passes through (x, y); nothing when larger t does not clear it.
    std::optional<double> Through(int k, double x, double y) const;
    std::optional<StairPoint> EventPinchPoint(const ColumnEvent& e) const;

    const ColumnSetup& setup_;
    ColumnFamily family_;
    std::vector<int> order_;
    std::vector<double> z_;
    std::vector<Affine> L_, V_, N_; // per section, times d(t)
    Affine D_, B_, S_;
    int M_ = 0;
};

double Search::Denominator(double t) const {
    if (setup_.condenser) {
        if (setup_.reboiler == ReboilerKind::Steam) return family_.xD + t * family_.xB;
        if (setup_.reboiler == ReboilerKind::None) return t + 1;
        return 1;
    }
    return setup_.reboiler == ReboilerKind::Steam ? 1 : 1 + t;
}

bool Search::Prepare() {
    order_ = OptimalOrder(setup_);
    z_ = EventCompositions(setup_);
    M_ = static_cast<int>(setup_.events.size());
    // Every value times d(t) is affine in t: two evaluations fix it.
    const double t0 = 1, t1 = 2;
    const std::optional<ColumnFlows> f0 = DesignFlows(setup_, family_, t0);
    const std::optional<ColumnFlows> f1 = DesignFlows(setup_, family_, t1);
    if (!f0 || !f1) return false;
    const double d0 = Denominator(t0), d1 = Denominator(t1);
    auto affine = [&](double v0, double v1) {
        const double p0 = v0 * d0, p1 = v1 * d1;
        return Affine{p0 - (p1 - p0) * t0 / (t1 - t0), (p1 - p0) / (t1 - t0)};
    };
    for (int k = 0; k <= M_; ++k) {
        const SectionLine s0 = SectionFlows(setup_, *f0, order_, k, z_);
        const SectionLine s1 = SectionFlows(setup_, *f1, order_, k, z_);
        L_.push_back(affine(s0.L, s1.L));
        V_.push_back(affine(s0.V, s1.V));
        N_.push_back(affine(s0.N, s1.N));
    }
    D_ = affine(f0->D, f1->D);
    B_ = affine(f0->B, f1->B);
    S_ = affine(f0->S, f1->S);
    return true;
}

double Search::TopX(double t) const {
    if (family_.keepXD) return family_.xD;
    const std::optional<ColumnFlows> f = DesignFlows(setup_, family_, t);
    return f ? f->xD : kInfinite;
}

double Search::BottomX(double t) const {
    if (family_.keepXB) return family_.xB;
    const std::optional<ColumnFlows> f = DesignFlows(setup_, family_, t);
    return f ? f->xB : -kInfinite;
}

double Search::MeetX(int j, double t) const {
    // Section j - 1's line V y = L x + N on the q-line q x - (q - 1) y = z.
    const ColumnEvent& e = setup_.events[order_[j - 1]];
    const double L = L_[j - 1].At(t), V = V_[j - 1].At(t), N = N_[j - 1].At(t);
    const double z = z_[order_[j - 1]];
    return (z * V + (e.q - 1) * N) / (e.q * V - (e.q - 1) * L);
}

std::pair<double, double> Search::MeetRange(int j, double from) const {
    // MeetX is (a + b t) / (c + e t): monotone in t wherever its denominator keeps its sign.
    const ColumnEvent& ev = setup_.events[order_[j - 1]];
    const double z = z_[order_[j - 1]];
    const Affine& L = L_[j - 1];
    const Affine& V = V_[j - 1];
    const Affine& N = N_[j - 1];
    const double a = z * V.a + (ev.q - 1) * N.a, b = z * V.b + (ev.q - 1) * N.b;
    const double c = ev.q * V.a - (ev.q - 1) * L.a, e = ev.q * V.b - (ev.q - 1) * L.b;
    constexpr std::pair<double, double> anywhere{-kInfinite, kInfinite};
    const double denominator = c + e * from;
    if (denominator == 0 || (e != 0 && -c / e >= from)) return anywhere;
    const double first = (a + b * from) / denominator;
    double last = 0;
    if (e != 0)
        last = b / e;
    else if (b == 0)
        last = a / c;
    else
        return anywhere;
    if (!std::isfinite(first) || !std::isfinite(last)) return anywhere;
    return {std::min(first, last), std::max(first, last)};
}

double Search::UpperX(int k, double t) const {
    // The staircase takes each stream at the first stage below where its lines meet, in turn: a meeting
    // point above an earlier one is passed at once, and the section between them holds nothing.
    double upper = TopX(t);
    for (int j = 1; j <= k; ++j) upper = std::min(upper, MeetX(j, t));
    return upper;
}

void Search::RaiseForJumps(double& best, ColumnPinch& pinch) const {
    if (!std::isfinite(best)) return;
    const EquilibriumModel& model = setup_.plan->model;
    // How far section k's line lies above the curve at its top, where that top is an earlier stream's
    // meeting point; -inf where there is no such jump or the section is empty.
    auto jump = [&](int k, double t, int* stream) {
        const double top = UpperX(k, t);
        const double lower = k == M_ ? BottomX(t) : MeetX(k + 1, t);
        if (!(MeetX(k, t) > top) || !(lower < top)) return -kInfinite;
        FailureRecord failures;
        const double curve = model.EquilibriumY(top, failures);
        if (failures.Failed()) return -kInfinite;
        if (stream)
            for (int j = 1; j <= k; ++j)
                if (MeetX(j, t) == top) *stream = j;
        return (L_[k].At(t) * top + N_[k].At(t)) / V_[k].At(t) - curve;
    };
    for (int round = 0; round < 4; ++round) { // a raise seldom uncovers another; a few rounds settle it
        bool raised = false;
        for (int k = 1; k <= M_; ++k) {
            if (!(jump(k, best, nullptr) > 0)) continue;
            double lo = best, hi = std::max(2 * best, best + 1);
            for (int i = 0; i < 60 && jump(k, hi, nullptr) > 0; ++i) hi = 2 * hi;
            if (jump(k, hi, nullptr) > 0) continue;
            for (int i = 0; i < 100; ++i) {
                const double mid = (lo + hi) / 2;
                (jump(k, mid, nullptr) > 0 ? lo : hi) = mid;
            }
            int j = k;
            jump(k, hi, &j);
            const ColumnEvent& e = setup_.events[order_[j - 1]];
            const double x = UpperX(k, hi);
            best = hi;
            pinch = {e.feed ? ColumnPinchKind::Feed : ColumnPinchKind::Draw, k + 1, e.index + 1, x,
                     (L_[k].At(hi) * x + N_[k].At(hi)) / V_[k].At(hi)};
            raised = true;
        }
        if (!raised) break;
    }
}

bool Search::InSection(int k, double t, double x) const {
    const double lower = k == M_ ? BottomX(t) : std::max(BottomX(t), MeetX(k + 1, t));
    return lower <= x && x <= UpperX(k, t);
}

std::optional<double> Search::Through(int k, double x, double y) const {
    // The line lies below (x, y) where L x + N - V y < 0; that must hold for every larger t.
    const double g1 = L_[k].b * x + N_[k].b - V_[k].b * y;
    if (!(g1 < 0)) return std::nullopt;
    const double t = -(L_[k].a * x + N_[k].a - V_[k].a * y) / g1;
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

std::optional<StairPoint> Search::EventPinchPoint(const ColumnEvent& e) const {
    const EquilibriumModel& model = setup_.plan->model;
    FailureRecord failures;
    StairPoint p;
    if (e.feed) {
        // The design's own search for where the q-line meets the curve.
        DesignInputs in;
        in.alpha = model.alpha;
        in.q = e.q;
        in.zF = e.z;
        MessageId message{};
        if (!PinchPoint(in, model, failures, p.x, p.y, message)) return std::nullopt;
    } else if (e.phase == DrawPhase::Liquid) {
        p = {e.z, model.EquilibriumY(e.z, failures)};
    } else {
        p = {model.EquilibriumX(e.z, failures), e.z};
    }
    if (failures.Failed()) return std::nullopt;
    return p;
}

ColumnMinimum Search::Run() {
    ColumnMinimum m;
    if (!Prepare()) return m;
    const EquilibriumModel& model = setup_.plan->model;
    const int firstSection = setup_.condenser ? 0 : 1; // without reflux the top section holds no line

    // The pinches at the feeds and draws: where each q-line meets the curve, the lines meet there too.
    double best = -kInfinite;
    ColumnPinch pinch;
    std::vector<std::optional<StairPoint>> at(M_ + 1);
    for (int j = 1; j <= M_; ++j) {
        const ColumnEvent& e = setup_.events[order_[j - 1]];
        at[j] = EventPinchPoint(e);
        if (!at[j]) continue;
        const std::optional<double> t = Through(j, at[j]->x, at[j]->y);
        // A q-line that meets the curve outside the column, or above where an earlier stream's lines
        // meet (the staircase passes it at once), sets nothing there.
        if (!t || !(at[j]->x > BottomX(*t) && at[j]->x < UpperX(j - 1, *t))) {
            at[j].reset();
            continue;
        }
        if (!(*t > best)) continue;
        best = *t;
        pinch = {e.feed ? ColumnPinchKind::Feed : ColumnPinchKind::Draw, j + 1, e.index + 1, at[j]->x,
                 at[j]->y};
    }
    if (setup_.reboiler == ReboilerKind::None) {
        // The enriching column's feed: its horizontal q-line y = zb meets the curve at the bottom.
        FailureRecord failures;
        const StairPoint p{model.EquilibriumX(setup_.zb, failures), setup_.zb};
        const std::optional<double> t = failures.Failed() ? std::nullopt : Through(M_, p.x, p.y);
        if (t && *t > best) {
            best = *t;
            pinch = {ColumnPinchKind::Feed, M_ + 1, setup_.bottomFeed + 1, p.x, p.y};
        }
    }

    // The flow limits: each flow times d(t) is affine; it must be positive.
    double flow = -kInfinite, ceiling = kInfinite;
    int flowSection = 1;
    auto positive = [&](const Affine& f, int section) {
        if (f.b > 0) {
            const double t = -f.a / f.b;
            if (t > flow) {
                flow = t;
                flowSection = section;
            }
        } else if (f.b < 0) {
            ceiling = std::min(ceiling, -f.a / f.b);
        } else if (!(f.a > 0)) {
            ceiling = -kInfinite;
        }
    };
    for (int k = 0; k <= M_; ++k) {
        if (k > 0 || setup_.condenser) positive(L_[k], k + 1);
        positive(V_[k], k + 1);
    }
    positive(D_, 1);
    positive(B_, M_ + 1);
    if (setup_.reboiler == ReboilerKind::Steam) positive(S_, M_ + 1);

    // The tangent pinches. The pinches and limits found so far bound the minimum from below, and at any t
    // above that bound a section holds only the compositions between where its meeting points then lie:
    // each is a ratio of affine functions of t, so it moves one way from its place at the bound to its
    // limit. Points outside that window, or setting no more than the bound, are passed over.
    const double floor = std::max(best, flow);
    std::vector<std::pair<double, double>> window(M_ + 1, {-kInfinite, kInfinite});
    if (std::isfinite(floor)) {
        for (int k = 0; k <= M_; ++k) {
            const std::pair<double, double> upper =
                k == 0 ? std::pair{TopX(floor), TopX(floor)} : MeetRange(k, floor);
            const std::pair<double, double> lower =
                k == M_ ? std::pair{BottomX(floor), BottomX(floor)} : MeetRange(k + 1, floor);
            // Compositions not held move with t: no window from them.
            window[k] = {k == M_ && !family_.keepXB ? -kInfinite : lower.first,
                         k == 0 && !family_.keepXD ? kInfinite : upper.second};
        }
    }
    ForEachCurvePoint(model, [&](double x, double y) {
        for (int k = firstSection; k <= M_; ++k) {
            if (x < window[k].first || x > window[k].second) continue;
            const std::optional<double> t = Through(k, x, y);
            if (!t || !(*t > best) || !(*t > flow) || !InSection(k, *t, x)) continue;
            best = *t;
            pinch = {ColumnPinchKind::Tangent, k + 1, 0, x, y};
        }
    });
    RaiseForJumps(best, pinch);
    if (pinch.kind == ColumnPinchKind::Tangent && std::isfinite(best)) {
        const int k = pinch.section - 1;
        for (int j : {k, k + 1}) {
            if (j < 1 || j > M_ || !at[j] || std::fabs(pinch.x - at[j]->x) > kSameAsEventPinch) continue;
            const ColumnEvent& e = setup_.events[order_[j - 1]];
            pinch = {e.feed ? ColumnPinchKind::Feed : ColumnPinchKind::Draw, j + 1, e.index + 1, at[j]->x,
                     at[j]->y};
            break;
        }
    }

    if (std::isfinite(flow)) {
        m.flowFound = true;
        m.flowT = flow;
        const int k = flowSection - 1;
        double x = k == 0 ? TopX(flow) : MeetX(k, flow);
        double y = x;
        if (k > 0) y = (L_[k - 1].At(flow) * x + N_[k - 1].At(flow)) / V_[k - 1].At(flow);
        m.flowPinch = {ColumnPinchKind::Flow, flowSection, 0, x, y};
    }
    const double t = std::max(best, flow);
    if (!std::isfinite(t) || t >= ceiling) return m;
    m.found = true;
    m.t = t;
    // Where a section shrinks to nothing as its flow vanishes the sampled pinches close in on the flow
    // limit from either side, to rounding: the flow limit is then what sets the minimum.
    m.pinch = flow >= best - 1e-9 * std::fabs(best) ? m.flowPinch : pinch;
    return m;
}

} // namespace

ColumnMinimum MinimumOverSections(const ColumnSetup& setup, const ColumnFamily& family) {
    return Search(setup, family).Run();
}

std::optional<ColumnCrossing> FindColumnCrossing(const ColumnSetup& setup, const ColumnFlows& flows) {
    const std::vector<int> order = OptimalOrder(setup);
    const std::vector<double> z = EventCompositions(setup);
    const int M = static_cast<int>(setup.events.size());
    const EquilibriumModel& model = setup.plan->model;
    std::vector<SectionLine> lines;
    for (int k = 0; k <= M; ++k) lines.push_back(SectionFlows(setup, flows, order, k, z));
    auto meet = [&](int j) {
        const ColumnEvent& e = setup.events[order[j - 1]];
        const std::optional<StairPoint> p = MeetQLine(lines[j - 1].m, lines[j - 1].b, e.q, z[order[j - 1]]);
        return p ? p->x : flows.xB;
    };
    double upper = flows.xD;
    for (int k = setup.condenser ? 0 : 1; k <= M; ++k) {
        if (k > 0) upper = std::min(upper, meet(k));
        const double lower = k == M ? flows.xB : meet(k + 1);
        std::optional<ColumnCrossing> c;
        const int top = static_cast<int>(std::floor(std::min(upper, flows.xD) * 1000));
        const int bottom = static_cast<int>(std::ceil(std::max(lower, flows.xB) * 1000));
        for (int i = top; i >= bottom; --i) {
            const double x = i / 1000.0;
            FailureRecord failures;
            const double curve = model.EquilibriumY(x, failures);
            if (failures.Failed()) continue;
            if (lines[k].m * x + lines[k].b > curve) {
                if (!c) c = ColumnCrossing{k + 1, x, x};
                c->to = x;
            } else if (c) {
                break;
            }
        }
        if (c) return c;
    }
    return std::nullopt;
}

} // namespace zorvek
