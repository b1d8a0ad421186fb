// The browser's entry points: a request as JSON text in, the reply as JSON text out (api.h), and the
// page's calls beside it (webcalls.h); UTF-8 strings in the module's memory, each reply freed by the
// caller with zorvek_free.
#include <cstdlib>
#include <cstring>
#include <string>

#include "api.h"
#include "webbatch.h"
#include "webcalls.h"
#include "webdesign.h"

namespace {

zorvek::api::Session& TheSession() {
    // The data files are built into the module at this path.
    static zorvek::api::Session session("/zorvek/thermo");
    return session;
}

char* Copy(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

} // namespace

extern "C" {

// {"status": ..., "out": "...", "err": "...", "files": {...}} for the request.
char* zorvek_run(const char* request) {
    return Copy(zorvek::api::ReplyJson(TheSession().RunJson(request ? request : "")));
}

// The design request with its diagram and, when asked, its worked solution (webdesign.h).
char* zorvek_design(const char* request, int width, int height, int solution) {
    zorvek::web::DesignPageOptions options;
    options.width = width;
    options.height = height;
    options.solution = solution != 0;
    return Copy(zorvek::web::DesignPageJson(TheSession(), request ? request : "", options));
}

// The batch request with the diagram of a moment (-1: the run's end) and the curves (webbatch.h).
char* zorvek_batch(const char* request, int width, int height, int curvesWidth, int curvesHeight, int moment,
                   int timeAxis) {
    zorvek::web::BatchPageOptions options;
    options.width = width;
    options.height = height;
    options.curvesWidth = curvesWidth;
    options.curvesHeight = curvesHeight;
    options.moment = moment;
    options.timeAxis = timeAxis != 0;
    return Copy(zorvek::web::BatchPageJson(TheSession(), request ? request : "", options));
}

// The texts of a case file (webcalls.h).
char* zorvek_case(const char* text, const char* name, const char* uiLanguage) {
    return Copy(
        zorvek::web::CaseContentsJson(text ? text : "", name ? name : "", uiLanguage ? uiLanguage : ""));
}

// A command of the exercise mode (webcalls.h); the page holds one exercise at a time.
char* zorvek_exercise(const char* command) {
    static zorvek::web::ExercisePage page;
    return Copy(zorvek::web::ExerciseCommandJson(page, TheSession(), command ? command : ""));
}

// One step of a drag on the diagram or a slider (webcalls.h).
char* zorvek_drag(const char* request) {
    return Copy(zorvek::web::DragJson(request ? request : ""));
}

void zorvek_free(char* text) {
    std::free(text);
}
}
