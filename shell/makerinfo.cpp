#include "makerinfo.h"

#include "appstate.h"

#include <QUrl>

#ifndef ZORVEK_VERSION_MAJOR
#error "the build passes ZORVEK_VERSION_MAJOR and ZORVEK_VERSION_MINOR"
#endif

namespace zorvek {

int VersionMajor() {
    return ZORVEK_VERSION_MAJOR;
}
int VersionMinor() {
    return ZORVEK_VERSION_MINOR;
}

MakerLinks BuildMakerLinks() {
    return {QStringLiteral(ZORVEK_MAKER_WEB), QStringLiteral(ZORVEK_MAKER_WEB_ES),
            QStringLiteral(ZORVEK_MAKER_EMAIL)};
}

MakerLinks& makerLinks() {
    static MakerLinks links = BuildMakerLinks();
    return links;
}

QString MakerWebEnglish() {
    return makerLinks().webEnglish;
}
QString MakerWebSpanish() {
    return makerLinks().webSpanish;
}
QString MakerHost() {
    const QString host = QUrl(MakerWebEnglish()).host();
    return host.isEmpty() ? MakerWebEnglish() : host;
}
QString MakerEmail() {
    return makerLinks().email;
}
QString MakerLegalLine() {
    // The maker's line, shown whatever the language: in Spanish for Spanish, else as the maker wrote it.
    return QString::fromUtf8(appState().Spanish() ? ZORVEK_MAKER_LEGAL_ES : ZORVEK_MAKER_LEGAL);
}

QString DataCredits() {
    // As the notices of thermo/data/zorvek_thermo.txt and the user's manual give them.
    return Tr(
        QString::fromUtf8(
            "Datos de componentes: datos de componentes puros y parámetros NRTL de DECHEMA de ChemSep "
            "v8.3, © Harry Kooijman y Ross Taylor, Artistic License 2.0; parámetros de UNIFAC original "
            "de DDBST y de UNIFAC modificado (Dortmund), según las tablas de la biblioteca «thermo», © "
            "2016-2020 Caleb Bell, licencia MIT."),
        QString::fromUtf8(
            "Component data: ChemSep v8.3 pure-component data and DECHEMA NRTL parameters, © Harry "
            "Kooijman and Ross Taylor, Artistic License 2.0; original UNIFAC parameters of DDBST and "
            "modified "
            "UNIFAC (Dortmund) parameters, as tabulated in the \"thermo\" library, © 2016-2020 Caleb Bell, "
            "MIT License."));
}

} // namespace zorvek
