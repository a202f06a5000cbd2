#include "platform/languages/SystemLanguages.h"
#include "shell/LaunchLanguage.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/AppVersion.h"

#include <QApplication>
#include <QTextStream>

// The desktop application, entered from main() when the process is not an
// MCP server. It lives in a library of its own so that the server never
// loads QtGui, QtWidgets and the display libraries below them.
extern "C" __attribute__((visibility("default"))) int zvDesktopMain(int argc, char** argv) {
    // The language is fixed for the whole process before the application
    // object exists, so every control comes up in it.
    const bool arabic = LaunchLanguage::isArabic(LaunchLanguage::chosen(), SystemLanguages::preferred());
    LaunchLanguage::fix(arabic);

    QApplication app(argc, argv);
    app.setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);

    // The desktop start-up (status item, panel, pages) is not in this build
    // yet; until it is, the program says who it is and in which language it
    // would run, and ends.
    QTextStream out(stdout);
    out << AppConfig::appName << ' ' << AppVersion::version << " (" << AppVersion::build << ")\n"
        << (arabic ? QStringLiteral("لغة الواجهة: العربية") : QStringLiteral("Interface language: English"))
        << '\n';
    return 0;
}
