// Every text markview shows, in Spanish and English, chosen by two separate comparisons of the
// interface language so that any other value shows neither.
#pragma once
#include <QString>

#include "markup.h"

namespace markview {

QString Tx(const QString& language, const char* esp, const char* eng);

QString PartHeading(const QString& language, int part);
QString FaultText(const QString& language, Fault fault);
// "Cannot open the report:" CR LF path CR LF "Error : " code " - " description.
QString ReportUnreadable(const QString& language, const QString& path, int code, const QString& description);

// The name "Export PDF" suggests for the report at reportPath: its own name when the user gave it one;
// for a report of ZORVEK's temporary folder (restempN.rex), "Worked solution - A - B.pdf" with the
// components its statement names, or "Worked solution - McCabe-Thiele.pdf" when it names none.
QString SuggestedPdfName(const QString& language, const Document& document, const QString& reportPath);

// The interface language saved by ZORVEK, else Spanish when "esp.txt" lies beside the program (or,
// in an installed tree, in its data folder).
QString SavedLanguage();

} // namespace markview
