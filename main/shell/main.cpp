#include "mcp/MCPServer.h"
#include "platform/languages/SystemLanguages.h"
#include "shell/LaunchLanguage.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/AppVersion.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>

int main(int argc, char** argv) {
    // An AI client starts the program as its MCP server. That process must
    // come up without a display, so the choice is made before anything of
    // the interface exists.
    for (int i = 0; i < argc; ++i)
        if (std::strcmp(argv[i], "--mcp") == 0)
            MCPServer::run(argc, argv);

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
