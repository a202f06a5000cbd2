#include "support/TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Runs the executable with one line of input and no display; gives its output.
QByteArray run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZV_EXECUTABLE), arguments);
    process.write(R"({"jsonrpc":"2.0","id":1,"method":"ping"})"
                  "\n");
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(20000));
    return process.readAllStandardOutput();
}

QProcessEnvironment environment(const char* platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (platform)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    return environment;
}

const QByteArray pong = R"({"id":1,"jsonrpc":"2.0","result":{}})"
                        "\n";

TEST(EntryPointTest, McpAnywhereAmongTheArgumentsStartsTheServer) {
    EXPECT_EQ(run({"--mcp"}, environment(nullptr)), pong);
    EXPECT_EQ(run({"--page", "settings", "--mcp"}, environment(nullptr)), pong);
}

TEST(EntryPointTest, LookalikeSwitchesStartTheDesktopApplication) {
    for (const char* lookalike : {"--MCP", "--mcp=1", "mcp"}) {
        const QByteArray output = run({QString::fromLatin1(lookalike)}, environment("offscreen"));
        EXPECT_TRUE(output.startsWith("Zorvane AI Prompts")) << lookalike << ": " << output.constData();
    }
}

TEST(EntryPointTest, ChosenLanguageReachesTheApplication) {
    TestEnvironment::reset();
    QProcessEnvironment arabic = environment("offscreen");
    arabic.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ar_EG"));
    arabic.insert(QStringLiteral("LANG"), QStringLiteral("ar_EG.UTF-8"));
    EXPECT_TRUE(run({}, arabic).contains("العربية"));
    QProcessEnvironment english = environment("offscreen");
    english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
    english.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    EXPECT_TRUE(run({}, english).contains("English"));
}

}  // namespace
