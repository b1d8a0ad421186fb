// The page's calls: a case read back as the window opens it, through the case file's own writer and
// reader, with the messages of a broken case; the exercise mode's commands, with the construction
// diagram the page shows and clicks on; the batch run's pictures of a chosen moment.
#include <gtest/gtest.h>

#include "casefile.h"
#include "exercisecode.h"
#include "exercisescene.h"
#include "json.h"
#include "webbatch.h"
#include "webcalls.h"

namespace zorvek::web {
namespace {

json::Value Parsed(const std::string& text) {
    const json::ParseResult parsed = json::Parse(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value;
}

std::string Member(const json::Value& v, const char* key) {
    const json::Value* m = v.Find(key);
    return m && m->IsString() ? m->AsString() : "<missing>";
}

TEST(CaseContents, AWrittenCaseReadsBackItsFieldsModelAndTable) {
    CaseFieldTexts texts;
    const char* values[] = {"Benceno", "Tolueno", "2,5", "1", "0,46", "0,17", "0,85", "3", "0,8"};
    for (int i = 0; i < kCaseFieldCount; ++i) texts[i] = values[i];
    EquilibriumTable table;
    table.x[0] = 0.2, table.y[0] = 0.4, table.x[1] = 0.6, table.y[1] = 0.8;
    for (CaseModel model : {CaseModel::Table, CaseModel::Alpha}) {
        const json::Value v = Parsed(CaseContentsJson(CaseFileText(texts, model, table), "lab.mct", "ENG"));
        ASSERT_TRUE(v.Find("ok")->AsBool());
        const json::Value& fields = *v.Find("fields");
        EXPECT_EQ(Member(fields, "A"), "Benceno");
        EXPECT_EQ(Member(fields, "B"), "Tolueno");
        EXPECT_EQ(Member(fields, "alpha"), "2,5");
        EXPECT_EQ(Member(fields, "zf"), "0,46");
        EXPECT_EQ(Member(fields, "xb"), "0,17");
        EXPECT_EQ(Member(fields, "xd"), "0,85");
        EXPECT_EQ(Member(fields, "e"), "0,8");
        EXPECT_EQ(v.Find("tableModel")->AsBool(), model == CaseModel::Table);
        // The table completed with its end points, as rows a table editor takes.
        EXPECT_EQ(Member(v, "table"), "0\t0\r\n0.2\t0.4\r\n0.6\t0.8\r\n1\t1\r\n");
    }
}

TEST(CaseContents, ABrokenCaseSaysWhyAndKeepsTheFieldsItHas) {
    struct Broken {
        const char* text;
        const char* error; // a part of the message
    } cases[] = {
        {"<A=x>\r\n<R=2>\r\n", "lab.mct"}, // no table block: the invalid-format line names it
        {"<R=2>\r\n[[\r\n0.5 0.3\r\n0.4 0.6\r\n]]\r\n", "consecutivos"}, // a table out of order
    };
    for (const Broken& b : cases) {
        const json::Value v = Parsed(CaseContentsJson(b.text, "lab.mct", "ESP"));
        EXPECT_FALSE(v.Find("ok")->AsBool()) << b.text;
        EXPECT_NE(Member(v, "error").find(b.error), std::string::npos) << Member(v, "error");
        EXPECT_EQ(Member(*v.Find("fields"), "r"), "2");
        EXPECT_FALSE(v.Find("tableModel")->AsBool());
        EXPECT_EQ(Member(v, "table"), "");
    }
}

} // namespace
} // namespace zorvek::web

namespace zorvek::web {
namespace {

std::string Command(ExercisePage& page, api::Session& session, const std::string& text) {
    return ExerciseCommandJson(page, session, text);
}

TEST(ExerciseCommands, AStudentsWorkGoesThroughTheSession) {
    api::Session session(ZORVEK_DATA_FOLDER);
    ExercisePage page;
    json::Value v = Parsed(Command(page, session, R"({"op": "start", "code": "1-0000001", "lang": "ESP"})"));
    ASSERT_TRUE(v.Find("ok")->AsBool()) << Member(v, "error");
    EXPECT_EQ(Member(v, "code"), "1-0000001");
    // The exact construction, drawn independently from the same code.
    exercise::ExerciseGenerator generator;
    const exercise::GenerateResult r = generator.Generate(*exercise::ParseCode("1-0000001"));
    const exercise::Construction exact = exercise::ExactConstruction(r.exercise);
    EXPECT_EQ(Member(v, "statement"), exercise::StatementText(r.exercise, "ESP", "."));
    EXPECT_EQ(v.Find("steps")->AsNumber(), static_cast<double>(exact.steps.size()));

    const exercise::Point first = exact.steps[0].target;
    v = Parsed(Command(page, session,
                       R"({"op": "click", "x": 0.05, "y": 0.95, "pixelsPerUnit": 500, "lang": "ENG"})"));
    EXPECT_FALSE(v.Find("right")->AsBool());
    EXPECT_EQ(v.Find("wrong")->Items().size(), 2u);
    v = Parsed(Command(page, session,
                       R"({"op": "click", "x": )" + std::to_string(first.x) + R"(, "y": )" +
                           std::to_string(first.y) + R"(, "pixelsPerUnit": 500})"));
    EXPECT_TRUE(v.Find("right")->AsBool());
    EXPECT_EQ(v.Find("done")->AsNumber(), 1);
    EXPECT_TRUE(v.Find("wrong")->IsNull());
    v = Parsed(Command(page, session, R"({"op": "undo"})"));
    EXPECT_EQ(v.Find("done")->AsNumber(), 0);
    v = Parsed(Command(page, session, R"({"op": "answer", "index": 1, "text": "abc", "decimal": ","})"));
    EXPECT_FALSE(v.Find("questions")->Items()[1].Find("graded")->AsBool());
    const std::string stages = std::to_string(r.exercise.WholeStages());
    v = Parsed(Command(page, session, R"({"op": "answer", "index": 1, "text": ")" + stages + R"("})"));
    const json::Value& q = v.Find("questions")->Items()[1];
    EXPECT_TRUE(q.Find("right")->AsBool());
    EXPECT_EQ(Member(q, "answer"), stages);
}

TEST(ExerciseCommands, TheReplyCarriesTheDiagramAPageClicksOn) {
    api::Session session(ZORVEK_DATA_FOLDER);
    ExercisePage page;
    const std::string size = R"(, "width": 900, "height": 600, "lang": "ESP", "decimal": ",")";
    // Before any exercise: the empty diagram; without a size, no picture.
    json::Value v = Parsed(Command(page, session, R"({"op": "view")" + size + "}"));
    EXPECT_EQ(Member(*v.Find("picture"), "svg"), ExerciseSceneSvg({}, "ESP", ",", 900, 600).svg);
    v = Parsed(Command(page, session, R"({"op": "start", "code": "1-0000001"})"));
    EXPECT_TRUE(v.Find("picture")->IsNull());
    // A click where the reply's box puts xD, with that box's pixels per unit, is right; the picture is
    // the drawing core's of the session as it now stands.
    v = Parsed(Command(page, session, R"({"op": "view")" + size + "}"));
    const json::Value& picture = *v.Find("picture");
    EXPECT_EQ(picture.Find("width")->AsNumber(), 900);
    const auto& b = picture.Find("box")->Items();
    ASSERT_EQ(b.size(), 4u);
    const PlotBox box(b[0].AsNumber(), b[1].AsNumber(), b[2].AsNumber(), b[3].AsNumber());
    const exercise::Point xD = page.session.Exact().distillate;
    const PointF pixel = box.Map(xD.x, xD.y);
    const PointF off = box.Unmap(pixel.x() + 5, pixel.y() - 5); // within eight pixels
    const std::string ppu = std::to_string(std::min(box.f, box.K));
    v = Parsed(Command(page, session,
                       R"({"op": "click", "x": )" + std::to_string(off.x()) + R"(, "y": )" +
                           std::to_string(off.y()) + R"(, "pixelsPerUnit": )" + ppu + size + "}"));
    EXPECT_TRUE(v.Find("right")->AsBool()) << Member(v, "feedback");
    ExerciseScene scene{&page.session.Current(), &page.session.Exact(), 1, {}};
    EXPECT_EQ(Member(*v.Find("picture"), "svg"), ExerciseSceneSvg(scene, "ESP", ",", 900, 600).svg);
    // A wrong click is drawn as the cross where it was made.
    v = Parsed(Command(page, session,
                       R"({"op": "click", "x": 0.9, "y": 0.1, "pixelsPerUnit": )" + ppu + size + "}"));
    EXPECT_FALSE(v.Find("right")->AsBool());
    scene.wrong = exercise::Point{0.9, 0.1};
    EXPECT_EQ(Member(*v.Find("picture"), "svg"), ExerciseSceneSvg(scene, "ESP", ",", 900, 600).svg);
    // A size no picture can have is taken as the nearest one.
    v = Parsed(Command(page, session, R"({"op": "view", "width": -5, "height": 1e300})"));
    EXPECT_EQ(v.Find("picture")->Find("width")->AsNumber(), 100);
    EXPECT_EQ(v.Find("picture")->Find("height")->AsNumber(), 10000);
}

TEST(ExerciseCommands, WhatCannotBeDoneIsRefusedWithItsReason) {
    api::Session session(ZORVEK_DATA_FOLDER);
    ExercisePage page;
    const struct {
        const char* command;
        const char* error; // a part of the message
    } refused[] = {
        {R"({"op": "hint"})", "no exercise"},
        {R"({"op": "start", "code": "1-0000002", "lang": "ENG"})",
         "1-0000002"}, // its check character is wrong
        {R"({"op": "new", "level": 4, "seed": 1})", "level"},
        {R"({"op": "new", "level": 1, "seed": 1073741824})", "seed"},
        {R"({"op": "jump"})", "unknown op"},
        {R"([1])", "request"},
    };
    for (const auto& c : refused) {
        const json::Value v = Parsed(Command(page, session, c.command));
        EXPECT_FALSE(v.Find("ok")->AsBool()) << c.command;
        EXPECT_NE(Member(v, "error").find(c.error), std::string::npos) << Member(v, "error");
        EXPECT_FALSE(v.Find("started")->AsBool());
    }
    // An advanced exercise takes the component library from the session.
    const json::Value v = Parsed(Command(page, session, R"({"op": "new", "level": 3, "seed": 77})"));
    EXPECT_TRUE(v.Find("ok")->AsBool()) << Member(v, "error");
    EXPECT_TRUE(page.generatorHasLibrary);
    const json::Value bad = Parsed(Command(page, session, R"({"op": "click", "x": "0.5"})"));
    EXPECT_FALSE(bad.Find("ok")->AsBool());
    EXPECT_TRUE(bad.Find("started")->AsBool()); // the exercise stays
}

} // namespace
} // namespace zorvek::web

namespace zorvek::web {
namespace {

// The page's picture: 700 x 700 pixels, the plot box 25 pixels in from each side.
constexpr const char* kBox = R"("box": [25, 675, 650, 650])";
double X(double x) {
    return 25 + 650 * x;
}
double Y(double y) {
    return 675 - 650 * y;
}

json::Value Drag(const std::string& members) {
    return Parsed(
        DragJson("{" + members + ", " + kBox + R"(, "fields": {"alpha": "2", "q": "0.5", "zf": "0.46",
                          "xd": "0.85", "xb": "0.17", "r": "3", "e": "1"}})"));
}

std::string FieldOf(const json::Value& v, const char* key) {
    return Member(*v.Find("fields"), key);
}

TEST(DragCommands, MarkersWriteTheirCompositionAndStayInOrderInsideThePlot) {
    const struct {
        int marker;
        double to;         // the composition the pointer asks for
        const char* field; // written
        const char* text;
    } cases[] = {
        {2, 0.9123, "xd", "0.912"},                           // rounded to three decimals
        {2, 1.2, "xd", "0.998"},                              // one pixel inside the plot: x = 1 - 1/650
        {2, 0.3, "xd", "0.462"},                              // one pixel right of the feed
        {3, 0.6, "zf", "0.6"},      {3, 0.95, "zf", "0.848"}, // one pixel left of the distillate
        {3, 0.05, "zf", "0.172"},                             // one pixel right of the bottoms
        {0, -0.1, "xb", "2E-3"}, // one pixel inside the plot, in the window's own form of 0.002
        {0, 0.2, "xb", "0.2"},
    };
    for (const auto& c : cases) {
        const double left = X(c.to) - 5.5; // an 11 x 11 marker centred on the composition
        const json::Value v = Drag(R"("drag": "marker", "marker": )" + std::to_string(c.marker) +
                                   R"(, "left": )" + std::to_string(left) + R"(, "top": 100)");
        ASSERT_TRUE(v.Find("ok")->AsBool()) << Member(v, "error");
        EXPECT_EQ(FieldOf(v, c.field), c.text) << c.marker << " to " << c.to;
        // The marker sits on the diagonal at the value written.
        const double x = std::stod(c.text);
        EXPECT_NEAR(v.Find("top")->AsNumber() + 5.5, Y(x), 650 * 5e-4 + 1e-9);
    }
}

TEST(DragCommands, TheQPointWritesTheLinesThroughIt) {
    // The q-point dragged to (0.5, 0.6): the rectifying line through (xD, xD) and it, the q-line through
    // (zF, zF) and it, each to three decimals (five significant digits written).
    const double xq = 0.5, yq = 0.6, xD = 0.85, zF = 0.46;
    const json::Value v = Drag(R"("drag": "marker", "marker": 1, "left": )" + std::to_string(X(xq) - 5.5) +
                               R"(, "top": )" + std::to_string(Y(yq) - 5.5) + R"(, "decimal": ",")");
    const double slope = (xD - yq) / (xD - xq), R = slope / (1 - slope);
    const double qSlope = (yq - zF) / (xq - zF), q = qSlope / (qSlope - 1);
    auto read = [](std::string text) { return std::stod(text.replace(text.find(','), 1, ".")); };
    EXPECT_NEAR(read(FieldOf(v, "r")), R, 5e-4);
    EXPECT_NEAR(read(FieldOf(v, "q")), q, 5e-4);
}

TEST(DragCommands, TheCurveIsGrabbedNearItAndWritesTheAlphaThroughThePointer) {
    const double x = 0.3, y = 2 * x / (1 + x); // on the curve of alpha 2
    auto press = [](double X, double Y) {
        return Drag(R"("drag": "curve", "press": true, "x": )" + std::to_string(X) + R"(, "y": )" +
                    std::to_string(Y))
            .Find("grab")
            ->AsBool();
    };
    EXPECT_TRUE(press(X(x), Y(y) + 4));
    EXPECT_FALSE(press(X(x), Y(y) + 8));
    EXPECT_FALSE(press(X(1.2), Y(y))); // outside the plot
    const double yTo = 0.6;            // alpha through (0.3, 0.6): 0.6 * 0.7 / (0.3 * 0.4) = 3.5
    const json::Value v =
        Drag(R"("drag": "curve", "x": )" + std::to_string(X(x)) + R"(, "y": )" + std::to_string(Y(yTo)));
    EXPECT_EQ(FieldOf(v, "alpha"), "3.5");
}

TEST(DragCommands, SlidersStandForTheFieldsAndWriteWhatTheyPointAt) {
    const json::Value placed = Parsed(DragJson(R"({"sliders": true, "rmin": "1.7882", "fields": {"alpha": "2",
        "q": "0.5", "zf": "0.46", "xd": "0.85", "xb": "0.17", "r": "3", "e": "1"}})"));
    const auto& fractions = placed.Find("fractions")->Items();
    ASSERT_EQ(fractions.size(), 7u);
    EXPECT_NEAR(fractions[1].AsNumber(), 0.5, 1e-12); // q = 0.5 on -1.5 .. 2.5
    EXPECT_NEAR(fractions[5].AsNumber(), 1, 1e-12);   // E = 1
    // Each slider at its own place writes its field's value back.
    const char* keys[7] = {"alpha", "q", "zf", "xd", "r", "e", "xb"};
    const char* texts[7] = {"2", "0,5", "0,46", "0,85", "3", "1", "0,17"};
    for (int i = 0; i < 7; ++i) {
        const json::Value v = Parsed(DragJson(
            R"({"drag": "slider", "decimal": ",", "rmin": "1.7882", "slider": )" + std::to_string(i) +
            R"(, "percent": )" + std::to_string(100 * fractions[static_cast<std::size_t>(i)].AsNumber()) +
            R"(, "fields": {"alpha": "2", "q": "0.5", "zf": "0.46", "xd": "0.85", "xb": "0.17", "r": "3", "e": "1"}})"));
        EXPECT_EQ(FieldOf(v, keys[i]), texts[i]) << i;
    }
}

// A click on the R-N chart writes the R under it, three significant digits as the desktop's chart writes
// them: on a plot 100 pixels wide over R 1 to 16, its middle is R = 4 and a quarter in is R = 2.
TEST(DragCommands, AClickOnTheChartWritesTheROfItsPlace) {
    const struct {
        double x, y;
        const char* decimal;
        const char* written; // "" outside the plot
    } cases[] = {{60, 50, ".", "4"},
                 {35, 50, ",", "2"},
                 {60 + 100.0 / 3, 20, ",", "10,1"},
                 {5, 50, ".", ""},
                 {60, 95, ".", ""}};
    for (const auto& c : cases) {
        const json::Value v = Parsed(DragJson(
            R"({"drag": "rnchart", "plot": [10, 10, 100, 80], "r": [1, 16], "x": )" + std::to_string(c.x) +
            R"(, "y": )" + std::to_string(c.y) + R"(, "decimal": ")" + c.decimal + R"("})"));
        ASSERT_TRUE(v.Find("ok")->AsBool()) << c.x;
        const json::Value* r = v.Find("fields")->Find("r");
        EXPECT_EQ(r ? r->AsString() : std::string(), c.written) << c.x;
    }
}

TEST(DragCommands, AMalformedDragIsRefused) {
    for (const char* request :
         {R"({"drag": "marker", "marker": 1})", R"({"drag": "marker", "marker": 5, "left": 1,
        "top": 1, "box": [25, 675, 650, 650]})",
          R"({"drag": "curve", "box": [1, 2, 0, 4], "x": 1, "y": 1})", R"({"drag": "fly"})",
          R"({"drag": "slider", "slider": 7, "percent": 1})", R"({"drag": "rnchart", "x": 1, "y": 1})",
          R"({"drag": "rnchart", "plot": [0, 0, 1], "r": [1, 2], "x": 1, "y": 1})", "[]"}) {
        const json::Value v = Parsed(DragJson(request));
        EXPECT_FALSE(v.Find("ok")->AsBool()) << request;
        EXPECT_EQ(Member(v, "error").rfind("request: ", 0), 0u) << request;
    }
}

TEST(BatchPage, TheMomentAndTheAxisChooseWhatIsDrawn) {
    api::Session session(ZORVEK_DATA_FOLDER);
    const std::string request =
        R"({"json": true, "batch": {"equilibrium": {"alpha": 2.5}, "charge": 100, "x0": 0.5,
            "mode": "constant-R", "stages": 5, "R": 3, "stop": {"xDavg": 0.9}, "boilup": 25}})";
    auto page = [&](int moment, bool timeAxis) {
        BatchPageOptions options;
        options.moment = moment;
        options.timeAxis = timeAxis;
        return Parsed(BatchPageJson(session, request, options));
    };
    const json::Value end = page(-1, false);
    const json::Value reply = Parsed(Member(end, "out"));
    const size_t points = reply.Find("curve")->Items().size();
    const json::Value& pictures = *end.Find("pictures");
    EXPECT_EQ(pictures.Find("points")->AsNumber(), double(points));
    EXPECT_EQ(pictures.Find("moment")->AsNumber(), double(points - 1));
    EXPECT_TRUE(pictures.Find("times")->AsBool());
    EXPECT_EQ(
        Member(pictures, "momentLine").rfind("Moment: D/W0 = 0.4836;  xW = 0.1255;  xD = 0.6322;  R = 3;", 0),
        0u);
    // A moment past the end is the end; another moment another diagram, the same curves but their mark.
    EXPECT_EQ(Member(*page(int(points) + 5, false).Find("pictures"), "diagram"), Member(pictures, "diagram"));
    const json::Value first = *page(0, false).Find("pictures");
    EXPECT_EQ(first.Find("moment")->AsNumber(), 0);
    EXPECT_NE(Member(first, "diagram"), Member(pictures, "diagram"));
    EXPECT_NE(Member(first, "curves"), Member(pictures, "curves"));
    EXPECT_NE(Member(first, "diagram").find("D/W0 = 0   xW = 0.5"), std::string::npos);
    const std::string timed = Member(*page(-1, true).Find("pictures"), "curves");
    EXPECT_NE(timed.find(">Time (h)<"), std::string::npos);
    EXPECT_EQ(Member(pictures, "curves").find(">Time (h)<"), std::string::npos);

    // A refused run and an unreadable request draw nothing.
    const std::string refused = R"({"batch": {"equilibrium": {"alpha": 2.5}, "charge": 100, "x0": 0.5,
        "mode": "constant-xD", "stages": 2, "xD": 0.99, "stop": {"xW": 0.1}}})";
    for (const std::string& r : {refused, std::string(R"({"batch": 3})")}) {
        const json::Value v = Parsed(BatchPageJson(session, r, {}));
        EXPECT_NE(v.Find("status")->AsNumber(), 0);
        EXPECT_TRUE(v.Find("pictures")->IsNull()) << r;
    }
}

} // namespace
} // namespace zorvek::web
