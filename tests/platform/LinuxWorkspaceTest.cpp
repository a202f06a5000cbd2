#include "platform/workspace/linux/LinuxWorkspace.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct Start {
    QString program;
    QStringList arguments;
    QString workingFolder;
    friend bool operator==(const Start&, const Start&) = default;
};

// Desktop entries in a user folder and a system folder of the temporary home;
// nothing is ever started, only recorded.
class LinuxWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        savedDataDirs_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", (system() + "/share").toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_DIRS", savedDataDirs_); }

    static QString user() { return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation); }
    static QString system() { return TestEnvironment::home() + "/system"; }
    static QString systemApps() { return system() + "/share/applications"; }

    static QString write(const QString& folder, const QString& name, const QString& text) {
        const QString path = QDir(folder).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return QFileInfo(path).absoluteFilePath();
    }

    static QString app(const QString& body) { return "[Desktop Entry]\nType=Application\n" + body + "\n"; }

    LinuxWorkspace recording(const QString& gtkLaunch = {}) {
        return LinuxWorkspace(
            [this](const QString& program, const QStringList& arguments, const QString& folder) {
                started.append({program, arguments, folder});
                return true;
            },
            gtkLaunch);
    }

    QList<Start> started;

private:
    QByteArray savedDataDirs_;
};

}  // namespace

TEST_F(LinuxWorkspaceTest, FindsApplicationsByIdNameWindowClassOrProgram) {
    write(user(), "com.anthropic.claudefordesktop.desktop", app("Name=Something Else\nExec=whatever"));
    write(user(), "chat.desktop", app("Name=ChatGPT\nName[ar]=شات\nExec=/opt/chat/run %U"));
    write(systemApps(), "vendor/perplexity.desktop",
          app("Name=Perplexity AI\nStartupWMClass=Perplexity\nExec=\"/opt/Perplexity "
              "App/perplexity-desktop\" %U"));
    write(systemApps(), "codex.desktop", app("Name=Codex Studio\nExec=/usr/bin/codex-desktop --new"));
    write(user(), "localised.desktop", app("Name=Something\nName[ar]=Grok\nExec=something"));
    write(user(), "action.desktop",
          app("Name=Mail\nExec=mail\n\n[Desktop Action compose]\nName=Meta AI\nExec=meta"));
    write(user(), "link.desktop", "[Desktop Entry]\nType=Link\nName=Copilot\nURL=https://example.com\n");
    write(user(), "notes.txt", app("Name=Gemini\nExec=gemini"));

    struct Case {
        const char* id;
        QStringList names;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"com.anthropic.claudefordesktop", {"Claude"}, user() + "/com.anthropic.claudefordesktop.desktop"},
        {"com.openai.chat", {"chatgpt"}, user() + "/chat.desktop"},  // the Name, ignoring case
        {"ai.perplexity.mac", {"Perplexity"}, systemApps() + "/vendor/perplexity.desktop"},  // window class
        {"", {"PERPLEXITY-desktop"}, systemApps() + "/vendor/perplexity.desktop"},           // Exec program
        {"vendor-perplexity",
         {},
         systemApps() + "/vendor/perplexity.desktop"},  // id of a file in a subfolder
        {"com.openai.codex", {"Codex"}, std::nullopt},  // "Codex Studio" and "codex-desktop" are other names
        {"", {"Grok"}, std::nullopt},                   // localised names do not count
        {"", {"Meta AI"}, std::nullopt},                // nor do other groups
        {"", {"Copilot"}, std::nullopt},                // nor links
        {"", {"Gemini"}, std::nullopt},                 // nor files that are not entries
        {"", {""}, std::nullopt},
    };
    LinuxWorkspace workspace = recording();
    for (const Case& c : cases)
        EXPECT_EQ(workspace.findApplication(QString::fromLatin1(c.id), c.names), c.expected)
            << c.id << " " << c.names.join(",").toStdString();
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(LinuxWorkspaceTest, UserEntriesHideSystemOnesOfTheSameId) {
    write(systemApps(), "claude.desktop", app("Name=Claude\nExec=claude-desktop"));
    write(systemApps(), "chatgpt.desktop", app("Name=ChatGPT\nExec=chatgpt"));
    const QString mine = write(user(), "claude.desktop", app("Name=Claude\nExec=/home/me/claude"));
    write(user(), "chatgpt.desktop", app("Name=ChatGPT\nHidden=true"));

    LinuxWorkspace workspace = recording();
    EXPECT_EQ(workspace.findApplication("com.anthropic.claudefordesktop", {"Claude"}), mine);
    EXPECT_EQ(workspace.findApplication("com.openai.chat", {"ChatGPT"}), std::nullopt);
}

TEST_F(LinuxWorkspaceTest, LaunchesFromExecWithoutFieldCodesOrShell) {
    struct Case {
        const char* name;
        QString entry;
        Start expected;
    };
    const QList<Case> cases{
        {"field codes",
         app("Name=Claude\nIcon=claude\nPath=/srv/work\n"
             "Exec=\"/opt/My App/claude\" --new-window %U %f --name=%c %i 100%% %k-x"),
         {"/opt/My App/claude",
          {"--new-window", "--name=Claude", "--icon", "claude", "100%", "@-x"},
          "/srv/work"}},
        {"quotes and escapes",
         app("Name=Tool\nExec=tool \"two words\" \"say \\\\\"hi\\\\\"\" a\\sb ;rm -rf ~"),
         {"tool", {"two words", "say \"hi\"", "a", "b", ";rm", "-rf", "~"}, ""}},
        {"icon code without an icon", app("Name=Bare\nExec=bare %i %u"), {"bare", {}, ""}},
    };
    for (const Case& c : cases) {
        started.clear();
        const QString path = write(TestEnvironment::home() + "/elsewhere", "entry.desktop", c.entry);
        Start expected = c.expected;
        expected.arguments.replaceInStrings("@", path);
        EXPECT_TRUE(recording("/usr/bin/gtk-launch").launchApplication(path)) << c.name;
        ASSERT_EQ(started.size(), 1) << c.name;
        EXPECT_EQ(started.first().program, expected.program) << c.name;
        EXPECT_EQ(started.first().arguments, expected.arguments) << c.name;
        EXPECT_EQ(started.first().workingFolder, expected.workingFolder) << c.name;
    }
}

TEST_F(LinuxWorkspaceTest, LaunchesInstalledEntriesThroughGtkLaunchWhenThere) {
    const QString path =
        write(systemApps(), "vendor/claude.desktop", app("Name=Claude\nExec=claude-desktop %U"));

    LinuxWorkspace withGtk = recording("/usr/bin/gtk-launch");
    EXPECT_TRUE(withGtk.launchApplication(path));
    LinuxWorkspace withoutGtk = recording();
    EXPECT_TRUE(withoutGtk.launchApplication(path));
    EXPECT_EQ(started,
              (QList<Start>{{"/usr/bin/gtk-launch", {"vendor-claude"}, ""}, {"claude-desktop", {}, ""}}));
}

TEST_F(LinuxWorkspaceTest, RefusesWhatCannotBeStarted) {
    const QString link =
        write(user(), "link.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.com\n");
    const QString empty = write(user(), "empty.desktop", app("Name=Nothing\nExec=%U"));
    LinuxWorkspace workspace = recording();
    EXPECT_FALSE(workspace.launchApplication(link));
    EXPECT_FALSE(workspace.launchApplication(empty));
    EXPECT_FALSE(workspace.launchApplication(user() + "/missing.desktop"));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(LinuxWorkspaceTest, OpensWholeWebAddressesWithXdgOpen) {
    LinuxWorkspace workspace = recording();
    EXPECT_TRUE(workspace.openURL(QUrl("https://claude.ai/new")));
    EXPECT_TRUE(workspace.openURL(QUrl("https://example.com/a b?q=é")));
    EXPECT_FALSE(workspace.openURL(QUrl("--help")));
    EXPECT_FALSE(workspace.openURL(QUrl()));
    EXPECT_EQ(started, (QList<Start>{{"xdg-open", {"https://claude.ai/new"}, ""},
                                     {"xdg-open", {"https://example.com/a%20b?q=%C3%A9"}, ""}}));
}
