// The program's identity as set by the build: version, the maker's web pages and e-mail (each empty when
// the build names none: then no link is shown), and the legal line in both languages.
#pragma once
#include <QString>

namespace zorvek {

constexpr const char* kAppTitle = "ZORVEK";
constexpr const char* kMakerName = "KestrovaSoftware";

int VersionMajor();
int VersionMinor();

// The maker's addresses: the build's (ZORVEK_MAKER_WEB, ZORVEK_MAKER_WEB_ES, ZORVEK_MAKER_EMAIL).
struct MakerLinks {
    QString webEnglish; // the English home page
    QString webSpanish; // the Spanish home page
    QString email;
};
MakerLinks BuildMakerLinks();
// The addresses in use: the build's, unless a test has put others in their place.
MakerLinks& makerLinks();

QString MakerWebEnglish();
QString MakerWebSpanish();
QString MakerHost(); // the site's host name, from the English home page
QString MakerEmail();
// The legal line: ZORVEK_MAKER_LEGAL_ES in Spanish, else ZORVEK_MAKER_LEGAL.
QString MakerLegalLine();
// The credits of the component library's data and their licences, in the current interface language.
QString DataCredits();

} // namespace zorvek
