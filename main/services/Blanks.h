#pragma once

#include <QChar>
#include <QString>

// The two kinds of trimming the services use. Blanks are spaces, tabs and the
// other Unicode space separators; white space adds the line ends. A carriage
// return is a line end, so trimming blanks leaves it in place.
namespace Blanks {

bool isBlank(QChar c);
bool isLineBreak(QChar c);
bool isWhite(QChar c);  // a blank or a line break

QString trimBlanks(const QString& text);
QString trimWhite(const QString& text);

}  // namespace Blanks
