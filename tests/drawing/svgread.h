// Reading back what the drawing core's SVG writer wrote, for the tests of the pictures: an element's
// attribute, the polylines with their points, the texts in document order. The writer's own forms only
// (one element per line, attributes in double quotes, points as "x,y x,y").
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "geometry.h"

namespace zorvek::test {

// The value of attribute name in the element that starts at `at` (empty when it has none).
inline std::string SvgAttribute(const std::string& svg, size_t at, const std::string& name) {
    const size_t end = svg.find('>', at);
    const size_t a = svg.find(" " + name + "=\"", at);
    if (a == std::string::npos || a > end) return {};
    const size_t from = a + name.size() + 3;
    return svg.substr(from, svg.find('"', from) - from);
}

struct SvgPolyline {
    std::string stroke;
    std::vector<PointF> points;
};

// Every polyline, in document order.
inline std::vector<SvgPolyline> SvgPolylines(const std::string& svg) {
    std::vector<SvgPolyline> lines;
    for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) {
        SvgPolyline line;
        line.stroke = SvgAttribute(svg, at, "stroke");
        const std::string points = SvgAttribute(svg, at, "points");
        for (size_t i = 0; i < points.size();) {
            const size_t comma = points.find(',', i), blank = points.find(' ', comma);
            line.points.emplace_back(std::stod(points.substr(i, comma - i)),
                                     std::stod(points.substr(comma + 1, blank - comma - 1)));
            i = blank == std::string::npos ? points.size() : blank + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

// The points of every polyline drawn in a stroke colour ("#rrggbb").
inline std::vector<std::vector<PointF>> SvgPolylines(const std::string& svg, const std::string& stroke) {
    std::vector<std::vector<PointF>> lines;
    for (const SvgPolyline& line : SvgPolylines(svg))
        if (line.stroke == stroke) lines.push_back(line.points);
    return lines;
}

// The texts, in document order.
inline std::vector<std::string> SvgTexts(const std::string& svg) {
    std::vector<std::string> texts;
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const size_t from = svg.find('>', at) + 1;
        texts.push_back(svg.substr(from, svg.find("</text>", from) - from));
    }
    return texts;
}

inline bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace zorvek::test
