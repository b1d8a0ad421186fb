// The page's calls beside the request-and-reply library: each reads through the libraries' own readers
// and writes JSON with the library's own pieces.
#include "webcalls.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "api_json.h"
#include "casefile.h"
#include "casemessages.h"
#include "drag.h"
#include "exercisecode.h"
#include "exercisescene.h"
#include "json.h"
#include "numtext.h"
#include "rnchartcore.h"
#include "tabletext.h"

namespace zorvek::web {

using api::JsonString;

// Builds the reply in three parts. The tags found go into "fields". The error text depends on the
// read status. "table" is filled only for an accepted read. A bad format gets a message made from
// the file's name, a rejected read passes on the reader's own message, and any other status leaves
// "error" empty.
std::string CaseContentsJson(std::string_view text, std::string_view name, std::string_view uiLanguage) {
    const CaseReadResult read = ReadCaseText(text, uiLanguage);
    // The order of this table sets the order of members in "fields". Each CaseField is also used,
    // cast to int, as the index into read.fields.
    static constexpr std::pair<CaseField, const char*> kKeys[] = {
        {CaseField::A, "A"},   {CaseField::B, "B"},   {CaseField::ALPHA, "alpha"},
        {CaseField::Q, "q"},   {CaseField::ZF, "zf"}, {CaseField::XD, "xd"},
        {CaseField::XB, "xb"}, {CaseField::R, "r"},   {CaseField::E, "e"}};
    std::string fields;
    for (const auto& [field, key] : kKeys) {
        const std::optional<std::string>& value = read.fields[static_cast<int>(field)];
        if (!value) continue;
        // A tag the file lacks is skipped rather than written as null. The separator goes in front
        // of every member except the first, so with only A and q present the text is "A": "...",
        // "q": "...".
        fields += (fields.empty() ? "" : ", ") + JsonString(key) + ": " + JsonString(*value);
    }
    std::string error;
    if (read.status == CaseReadStatus::BadFormat)
        error = CaseInvalidFormatMessage(name, uiLanguage);
    else if (read.status == CaseReadStatus::Rejected)
        error = read.message;
    const bool accepted = read.status == CaseReadStatus::Accepted;
    // "tableModel" is written whatever the status, while "table" stays empty unless the read was
    // accepted.
    return std::string("{\"ok\": ") + (accepted ? "true" : "false") + ", \"error\": " + JsonString(error) +
           ", \"fields\": {" + fields +
           "}, \"tableModel\": " + (read.OpensInTableModel() ? "true" : "false") +
           ", \"table\": " + JsonString(accepted ? ClipboardTableText(read.table) : "") + "}";
}

namespace {

std::string Bool(bool b) {
    return b ? "true" : "false";
}

// Any Said value that is not listed here, the default included, is written as "nothing".
const char* SaidName(exercise::Said said) {
    switch (said) {
    case exercise::Said::Verdict:
        return "verdict";
    case exercise::Said::Hint:
        return "hint";
    case exercise::Said::Shown:
        return "shown";
    default:
        return "nothing";
    }
}

// A missing key, or one whose value is not a string, gives the fallback. So a request with "lang":
// 3 is read as "ENG" by the caller.
std::string Text(const json::Value& object, std::string_view key, std::string fallback = "") {
    const json::Value* v = object.Find(key);
    return v && v->IsString() ? v->AsString() : fallback;
}

// Returns nullopt both when the key is missing and when its value is not a number. Callers treat
// either case as "not given".
std::optional<double> Number(const json::Value& object, std::string_view key) {
    const json::Value* v = object.Find(key);
    if (!v || !v->IsNumber()) return std::nullopt;
    return v->AsNumber();
}

// Creates the generator lazily and returns the one the page keeps. An advanced level with no
// library yet reads the session's library. If that read succeeds, it replaces any generator that
// has no library. If the read fails, generatorHasLibrary stays false, so the next advanced request
// tries again, and meanwhile a generator without the library is used.
exercise::ExerciseGenerator& GeneratorFor(ExercisePage& page, api::Session& session, exercise::Level level) {
    // The component library is read only when an advanced exercise first needs it.
    if (level == exercise::Level::Advanced && !page.generatorHasLibrary) {
        const thermo::DataReadResult& read = session.Library();
        if (read.ok()) {
            page.generator = std::make_unique<exercise::ExerciseGenerator>(read.data);
            page.generatorHasLibrary = true;
        }
    }
    if (!page.generator) page.generator = std::make_unique<exercise::ExerciseGenerator>();
    return *page.generator;
}

// Returns the view's members without the enclosing braces, because the caller splices them into
// its own object. "steps" is 0 before a start, since Exact() is only consulted once the session
// has started.
std::string ViewJson(const ExercisePage& page, const std::string& lang, const std::string& dec) {
    const exercise::ExerciseSession& s = page.session;
    const exercise::ExerciseSession::View v = s.Texts(lang, dec);
    std::string out = "\"started\": " + Bool(s.Started()) + ", \"code\": " + JsonString(v.code) +
                      ", \"level\": " + JsonString(v.level) + ", \"statement\": " + JsonString(v.statement) +
                      ", \"instruction\": " + JsonString(v.instruction) +
                      ", \"feedback\": " + JsonString(v.feedback) + ", \"said\": \"" + SaidName(v.said) +
                      "\", \"right\": " + Bool(v.feedbackRight) + ", \"complete\": " + Bool(v.complete) +
                      ", \"progress\": " + JsonString(v.progress) + ", \"undo\": " + JsonString(v.undoName) +
                      ", \"redo\": " + JsonString(v.redoName) + ", \"done\": " + std::to_string(s.Done()) +
                      ", \"steps\": " + std::to_string(s.Started() ? s.Exact().steps.size() : 0) +
                      ", \"wrong\": ";
    // The last wrong click is an [x, y] pair when the session has one, and null otherwise.
    out +=
        s.Wrong() ? "[" + api::JsonNumber(s.Wrong()->x) + ", " + api::JsonNumber(s.Wrong()->y) + "]" : "null";
    out += ", \"questions\": [";
    // Always writes exactly kQuestionCount entries, in index order. Each entry takes the student's
    // answer from the session, not from the view.
    for (int i = 0; i < exercise::kQuestionCount; ++i) {
        const auto& q = v.questions[static_cast<std::size_t>(i)];
        out += std::string(i ? ", " : "") + "{\"text\": " + JsonString(q.text) +
               ", \"grade\": " + JsonString(q.grade) + ", \"rightAnswer\": " + JsonString(q.rightAnswer) +
               ", \"graded\": " + Bool(q.graded) + ", \"right\": " + Bool(q.right) +
               ", \"answer\": " + JsonString(s.Answered(i)) + "}";
    }
    // The closing brace is left out here; the caller supplies it.
    return out + "], \"questionsLine\": " + JsonString(v.questionsLine);
}

// The construction diagram as far as the student has built it, at the size the page asked for.
std::string PictureJson(const ExercisePage& page, const std::string& lang, const std::string& dec, int width,
                        int height) {
    // Before a start the scene keeps its defaults, so a picture is still drawn, only without an
    // exercise or construction.
    const exercise::ExerciseSession& s = page.session;
    ExerciseScene scene;
    if (s.Started()) {
        scene.exercise = &s.Current();
        scene.construction = &s.Exact();
        scene.done = s.Done();
        scene.wrong = s.Wrong();
    }
    const ExercisePicture p = ExerciseSceneSvg(scene, lang, dec, width, height);
    return "{\"svg\": " + JsonString(p.svg) + ", \"width\": " + std::to_string(p.width) +
           ", \"height\": " + std::to_string(p.height) + ", \"box\": [" + api::JsonNumber(p.box.e) + ", " +
           api::JsonNumber(p.box.h) + ", " + api::JsonNumber(p.box.f) + ", " + api::JsonNumber(p.box.K) +
           "]}";
}

} // namespace

// Reads the command, applies at most one operation to the session, and then always writes the
// whole view. A failure only fills "error", so the page keeps showing the current state. The
// language and decimal symbol fall back to ENG and "." when absent. "picture" is drawn only when
// both width and height are numbers.
std::string ExerciseCommandJson(ExercisePage& page, api::Session& session, std::string_view command) {
    const json::ParseResult parsed = json::Parse(command);
    std::string lang = "ENG", dec = ".", error;
    std::optional<double> width, height;
    // An unreadable request keeps the default language and decimal symbol and has no size, so its
    // reply carries the view with a null picture.
    if (!parsed.ok || !parsed.value.IsObject()) {
        error = "request: " + (parsed.ok ? std::string("not an object") : parsed.error);
    } else {
        const json::Value& c = parsed.value;
        lang = Text(c, "lang", "ENG");
        dec = Text(c, "decimal", ".");
        width = Number(c, "width");
        height = Number(c, "height");
        const std::string op = Text(c, "op");
        exercise::ExerciseSession& s = page.session;
        static const std::set<std::string, std::less<>> kOps = {"start", "new",  "click",  "hint", "next",
                                                                "undo",  "redo", "answer", "view"};
        // The op is checked against the known set first, so an unknown op never reaches the
        // branches below.
        if (!kOps.count(op)) {
            error = "request: unknown op " + op;
        } else if (op == "start" || op == "new") {
            std::optional<exercise::ExerciseCode> code;
            if (op == "start") {
                code = exercise::ParseCode(Text(c, "code"));
                if (!code) error = exercise::BadCodeMessage(Text(c, "code"), lang);
            } else {
                const auto level =
                    exercise::LevelFromNumber(static_cast<long long>(Number(c, "level").value_or(0)));
                const double seed = Number(c, "seed").value_or(-1);
                if (level && seed >= 0 && seed < exercise::kSeedLimit)
                    code = exercise::ExerciseCode{*level, static_cast<std::uint32_t>(seed)};
                else
                    error = "request: \"new\" takes a level 1 to 3 and a seed 0 to 2^30 - 1";
            }
            // A code is present only when it was parsed or built. If generation fails, the current
            // exercise is left untouched and only the generator's message is reported.
            if (code) {
                exercise::GenerateResult r = GeneratorFor(page, session, code->level).Generate(*code);
                if (r.status == exercise::GenerateStatus::Ok)
                    s.Start(std::move(r.exercise));
                else
                    error = exercise::GenerateMessage(r.status, lang);
            }
        } else if (!s.Started() && op != "view") {
            // Every op except start, new and view needs a started exercise. A "view" before any
            // start falls through every branch without an error and just reports the empty view.
            error = "request: no exercise has been started";
        } else if (op == "click") {
            const auto x = Number(c, "x"), y = Number(c, "y"), ppu = Number(c, "pixelsPerUnit");
            // The pixel scale must be positive because the click tolerance is derived from it.
            // Zero, a negative value or a missing value is refused.
            if (x && y && ppu && *ppu > 0)
                s.Click({*x, *y}, exercise::ClickTolerance(*ppu));
            else
                error = "request: \"click\" takes the numbers x, y and pixelsPerUnit";
        } else if (op == "hint") {
            s.Hint();
        } else if (op == "next") {
            s.DoNextStep();
        } else if (op == "undo") {
            s.Undo();
        } else if (op == "redo") {
            s.Redo();
        } else if (op == "answer") {
            const auto index = Number(c, "index");
            // The index must be a whole number in range. For example, 1.5 passes the bounds but
            // fails the equality with its int cast.
            if (index && *index >= 0 && *index < exercise::kQuestionCount &&
                *index == static_cast<int>(*index))
                s.Answer(static_cast<int>(*index), Text(c, "text"));
            else
                error = "request: \"answer\" takes an index 0 to 4 and a text";
        }
    }
    // A size outside what a picture can be is taken as the nearest it can; no size, no picture.
    auto pixels = [](double v) { return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1e4)); };
    // Both sizes pass through the pixels lambda first. NaN or an infinity becomes 0, a negative
    // size becomes 0, and anything above 10000 is clamped, so 25000 becomes 10000 and 320.7
    // becomes 320.
    const std::string picture =
        width && height ? PictureJson(page, lang, dec, pixels(*width), pixels(*height)) : "null";
    // "ok" is simply whether an error was recorded. The view is appended even on failure.
    return "{\"ok\": " + Bool(error.empty()) + ", \"error\": " + JsonString(error) + ", " +
           ViewJson(page, lang, dec) + ", \"picture\": " + picture + "}";
}

namespace {

// A plot box given as [e, h, f, K].
struct Box {
    // X and Y map a composition to pixels, and x and y undo that mapping. Y subtracts because
    // pixel rows grow downward. With these defaults, 0.5 maps to X = 25 + 0.5 * 650 = 350 and Y =
    // 675 - 325 = 350, and x(350) = 325 / 650 = 0.5.
    double e = 25, h = 675, f = 650, K = 650;
    double X(double x) const { return e + x * f; }
    double Y(double y) const { return h - y * K; }
    double x(double X) const { return (X - e) / f; }
    double y(double Y) const { return (h - Y) / K; }
};

// Accepts exactly four numbers. Width and height must be positive (the negated test also rejects
// NaN), so the inverse maps never divide by zero.
std::optional<Box> BoxOf(const json::Value& request) {
    const json::Value* box = request.Find("box");
    if (!box || !box->IsArray() || box->Items().size() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const json::Value& item = box->Items()[static_cast<std::size_t>(i)];
        if (!item.IsNumber()) return std::nullopt;
        v[i] = item.AsNumber();
    }
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    return Box{v[0], v[1], v[2], v[3]};
}

// A field's number as the window reads the field's text.
double Field(const json::Value& request, std::string_view key) {
    const json::Value* fields = request.Find("fields");
    // With no "fields" object the value is 0. Otherwise the key's text, or an empty text when the
    // key is absent, is handed to ParseNumber.
    return fields ? ParseNumber(Text(*fields, key)) : 0;
}

// Every value is written as a JSON string formatted by FormatSignificant with 5 digits and the
// request's decimal symbol, not as a JSON number.
std::string Written(std::initializer_list<std::pair<const char*, double>> values, const std::string& dec) {
    std::string out;
    for (const auto& [key, v] : values)
        out += std::string(out.empty() ? "" : ", ") + JsonString(key) + ": " +
               JsonString(FormatSignificant(v, 5, dec));
    return "{" + out + "}";
}

// Every drag error has the same shape: ok false, with the message prefixed by "request: ".
std::string DragError(const std::string& what) {
    return "{\"ok\": false, \"error\": " + JsonString("request: " + what) + "}";
}

// The marker must be a whole number from 0 to 3, and left and top are required. The marker's width
// and height default to 11 pixels. Each stream composition comes from its field through
// MarkerComposition, with the second argument given per stream.
std::string MarkerDrag(const json::Value& r, const Box& box, const std::string& dec) {
    const auto k = Number(r, "marker"), left0 = Number(r, "left"), top0 = Number(r, "top");
    const double mw = Number(r, "width").value_or(11), mh = Number(r, "height").value_or(11);
    if (!k || *k < 0 || *k > 3 || *k != static_cast<int>(*k) || !left0 || !top0)
        return DragError("a marker drag takes the marker 0 to 3 and its left and top");
    const int m = static_cast<int>(*k);
    const double zF = MarkerComposition(Field(r, "zf"), 0.5);
    const double xD = MarkerComposition(Field(r, "xd"), 0.999);
    const double xB = MarkerComposition(Field(r, "xb"), 0.001);
    // Limits keep the marker one pixel inside the plot box and bottoms < feed < distillate.
    const double leftEdge = box.e, rightEdge = box.e + box.f;
    std::vector<EdgeLimit> limits;
    // Each limit pairs a flag with a pixel edge. From the pattern below, true marks an edge the
    // marker stays left of and false one it stays right of. Bottoms (0) lies between the plot's
    // left edge and the feed. The q-point (1) is held only by the plot edges. The distillate (2)
    // stays right of the feed. The feed (3) lies between the bottoms and the distillate, inside
    // the edges.
    switch (m) {
    case 0:
        limits = {{false, leftEdge}, {true, box.X(zF)}};
        break;
    case 1:
        limits = {{true, rightEdge}, {false, leftEdge}};
        break;
    case 2:
        limits = {{true, rightEdge}, {false, box.X(zF)}, {false, leftEdge}};
        break;
    default:
        limits = {{true, rightEdge}, {false, leftEdge}, {false, box.X(xB)}, {true, box.X(xD)}};
        break;
    }
    const double left = ApplyEdgeLimits(*left0, mw, limits);
    // The composition is taken at the marker's horizontal centre, not at its left edge.
    const double x = box.x(left + mw / 2);
    std::string fields;
    double top = 0;
    // Every marker except the q-point snaps to the diagonal. Its top is recomputed from the
    // diagonal value, so the top the page asked for is ignored. Slot 1 of kKeys is never used,
    // because marker 1 takes the other branch.
    if (m != 1) {
        const double onDiagonal = DiagonalMarkerX(m, x);
        top = box.Y(onDiagonal) - mh / 2;
        static constexpr const char* kKeys[4] = {"xb", "", "xd", "zf"};
        fields = Written({{kKeys[m], RoundDrag(onDiagonal, 3)}}, dec);
    } else {
        // The q-point is also kept between the plot's bottom row (h) and top row (h - K). Its
        // final top comes from the yq that QPointDragValues returns, so the marker sits where q
        // and R put it rather than exactly under the pointer.
        const double wanted = ApplyEdgeLimits(*top0, mh, {{true, box.h}, {false, box.h - box.K}});
        const QPointDrag values = QPointDragValues(x, box.y(wanted + mh / 2), zF, xD);
        top = box.Y(values.yq) - mh / 2;
        fields = Written({{"q", values.q}, {"r", values.R}}, dec);
    }
    return "{\"ok\": true, \"fields\": " + fields + ", \"left\": " + api::JsonNumber(left) +
           ", \"top\": " + api::JsonNumber(top) + "}";
}

// Pixels become compositions through the box. "Inside" means strictly within the open unit square.
// A press only reports whether the pointer is near the curve's row at that x. A missing or false
// "press" is handled as a move, and a move outside the square writes no fields, so the texts stay
// as they were.
std::string CurveDrag(const json::Value& r, const Box& box, const std::string& dec) {
    const auto X = Number(r, "x"), Y = Number(r, "y");
    if (!X || !Y) return DragError("a curve drag takes the pointer's x and y");
    const double x = box.x(*X), y = box.y(*Y);
    const bool inside = x > 0 && x < 1 && y > 0 && y < 1;
    const json::Value* press = r.Find("press");
    if (press && press->IsBool() && press->AsBool()) {
        const bool grab = inside && NearCurveRow(box.Y(AlphaCurveY(Field(r, "alpha"), x)), *Y);
        return std::string("{\"ok\": true, \"grab\": ") + Bool(grab) + "}";
    }
    if (!inside) return "{\"ok\": true, \"fields\": {}}";
    return "{\"ok\": true, \"fields\": " + Written({{"alpha", AlphaThroughPoint(x, y)}}, dec) + "}";
}

// Every value is read from the "fields" object except Rmin, which comes from the request's
// top-level "rmin" text.
SliderFields SliderFieldsOf(const json::Value& r) {
    SliderFields f;
    f.alpha = Field(r, "alpha");
    f.q = Field(r, "q");
    f.zF = Field(r, "zf");
    f.xD = Field(r, "xd");
    f.xB = Field(r, "xb");
    f.R = Field(r, "r");
    f.E = Field(r, "e");
    f.Rmin = ParseNumber(Text(r, "rmin"));
    return f;
}

// The slider must be a whole number from 0 to 6. The percent is clamped, so 130 acts as 100. The
// kKeys order follows the slider numbering, and only zF, xD, xB and Rmin are passed as context to
// SliderValue.
std::string SliderDrag(const json::Value& r, const std::string& dec) {
    const auto i = Number(r, "slider"), p = Number(r, "percent");
    if (!i || *i < 0 || *i > 6 || *i != static_cast<int>(*i) || !p)
        return DragError("a slider drag takes the slider 0 to 6 and its percent");
    const SliderFields f = SliderFieldsOf(r);
    SliderContext c;
    c.zF = f.zF, c.xD = f.xD, c.xB = f.xB, c.Rmin = f.Rmin;
    static constexpr const char* kKeys[7] = {"alpha", "q", "zf", "xd", "r", "e", "xb"};
    const int slider = static_cast<int>(*i);
    return "{\"ok\": true, \"fields\": " +
           Written({{kKeys[slider], SliderValue(slider, std::clamp(*p, 0.0, 100.0), c)}}, dec) + "}";
}

// A click on the R-N chart: the chart's plot [left, top, width, height] and R axis [rLow, rTop] as its
// reply gave them, the pointer in the picture's pixels.
std::string ChartClick(const json::Value& r, const std::string& dec) {
    const json::Value* plot = r.Find("plot");
    const json::Value* axis = r.Find("r");
    const auto X = Number(r, "x"), Y = Number(r, "y");
    // Returns an empty vector when the value is missing, is not an array, has the wrong length, or
    // holds any non-number. A skipped item leaves the count short, which fails the final size
    // check.
    auto numbers = [](const json::Value* v, size_t n) {
        std::vector<double> out;
        if (v && v->IsArray() && v->Items().size() == n)
            for (const json::Value& item : v->Items())
                if (item.IsNumber()) out.push_back(item.AsNumber());
        return out.size() == n ? out : std::vector<double>{};
    };
    const std::vector<double> p = numbers(plot, 4), a = numbers(axis, 2);
    if (p.empty() || a.empty() || !X || !Y)
        return DragError(
            "a click on the chart takes its plot [left, top, width, height], r [low, high], x and y");
    RNChartFrame frame;
    frame.plot = RectF(p[0], p[1], p[2], p[3]);
    frame.ranges.rLow = a[0];
    frame.ranges.rTop = a[1];
    // An empty text from the chart gives an empty "fields" object.
    const std::string text = RNChartRefluxText(frame, *X, *Y, dec);
    return "{\"ok\": true, \"fields\": {" + (text.empty() ? "" : "\"r\": " + JsonString(text)) + "}}";
}

} // namespace

// Dispatch order matters. "sliders": true wins over any "drag" kind. Slider and chart drags need
// no box, while marker and curve drags do. A missing "drag" ends as "unknown drag " with an empty
// kind.
std::string DragJson(std::string_view request) {
    const json::ParseResult parsed = json::Parse(request);
    if (!parsed.ok || !parsed.value.IsObject()) return DragError(parsed.ok ? "not an object" : parsed.error);
    const json::Value& r = parsed.value;
    const std::string dec = Text(r, "decimal", ".");
    const json::Value* sliders = r.Find("sliders");
    if (sliders && sliders->IsBool() && sliders->AsBool()) {
        std::string out;
        for (double fraction : SliderFractions(SliderFieldsOf(r)))
            out += (out.empty() ? "" : ", ") + (std::isfinite(fraction) ? api::JsonNumber(fraction) : "null");
        return "{\"ok\": true, \"fractions\": [" + out + "]}";
    }
    const std::string kind = Text(r, "drag");
    if (kind == "slider") return SliderDrag(r, dec);
    if (kind == "rnchart") return ChartClick(r, dec);
    // The box is read here for every remaining kind, but it is only used for marker and curve
    // drags.
    const std::optional<Box> box = BoxOf(r);
    if (kind == "marker" || kind == "curve") {
        if (!box) return DragError("a drag on the diagram takes its box [e, h, f, K]");
        return kind == "marker" ? MarkerDrag(r, *box, dec) : CurveDrag(r, *box, dec);
    }
    return DragError("unknown drag " + kind);
}

} // namespace zorvek::web
