#include "vocabulary/AppConfig.h"
#include "vocabulary/AppVersion.h"
#include "vocabulary/L.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << AppConfig::appName << ' ' << AppVersion::version << " (" << AppVersion::build << ")\n"
        << L::t(QStringLiteral("Interface language: English"), QStringLiteral("لغة الواجهة: العربية")) << '\n';
    return 0;
}
