#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// The desktop around the program: other applications and the user's browser.
// Callers reach it through shared(); start-up or a test may install another
// back end first.
class Workspace {
public:
    virtual ~Workspace() = default;

    // The installed workspace, else the desktop's own back end.
    static Workspace& shared();
    // Replaces the shared workspace; call before anything uses it (start-up, a test's set-up).
    static void install(std::unique_ptr<Workspace> workspace);

    // Hands a web address to the user's default browser; false when it could not be handed over.
    virtual bool openURL(const QUrl& url) = 0;

    // Where the installed application known by this id, or going by one of these
    // names, lives; nothing when none is installed.
    virtual std::optional<QString> findApplication(const QString& id, const QStringList& names) = 0;

    // Starts the application found by findApplication without waiting for it; false when it did not start.
    virtual bool launchApplication(const QString& location) = 0;
};
