#include "energysource.h"

#include <QCoreApplication>

namespace zorvek {

namespace {

struct Source {
    QString path;
    thermo::HeatReadResult read;
};

Source& TheSource() {
    static Source source;
    return source;
}

} // namespace

thermo::HeatReadResult WindowHeatData() {
    Source& s = TheSource();
    if (s.read.ok()) return s.read;
    const std::string path = s.path.isEmpty()
                                 ? thermo::HeatDataFile(QCoreApplication::applicationDirPath().toStdString())
                                 : s.path.toStdString();
    s.read = thermo::ReadHeatDataFile(path);
    return s.read;
}

void SetHeatDataFileForWindows(const QString& path) {
    TheSource() = Source{path, {}};
}

} // namespace zorvek
