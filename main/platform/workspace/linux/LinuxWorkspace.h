#pragma once

#include "platform/workspace/Workspace.h"

#include <functional>

// The freedesktop workspace: applications are the .desktop entries under
// $XDG_DATA_HOME/applications and $XDG_DATA_DIRS/applications, web addresses go
// to xdg-open. Programs are started with an argument list, never through a shell.
class LinuxWorkspace : public Workspace {
public:
    // Starts a program detached from this process; false when it did not start.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments,
                                       const QString& workingFolder)>;

    // The real thing: QProcess::startDetached, and gtk-launch when it is on the PATH.
    LinuxWorkspace();
    // Tests record what would be started; an empty gtkLaunch starts entries from their Exec line.
    LinuxWorkspace(Starter start, QString gtkLaunch);

    bool openURL(const QUrl& url) override;

    // The entry whose desktop id is `id`, else the first whose Name, StartupWMClass
    // or Exec program equals one of `names` (ignoring case). Entries earlier in
    // the search path hide later ones of the same id; hidden entries and
    // entries that are not applications do not count. The result is the
    // entry's file path.
    std::optional<QString> findApplication(const QString& id, const QStringList& names) override;

    // Starts the entry at this path: through gtk-launch by its desktop id when
    // gtk-launch is there and the entry lies on the search path, else its Exec
    // line with the field codes (%U and the like) expanded for no files.
    bool launchApplication(const QString& location) override;

private:
    Starter start_;
    QString gtkLaunch_;
};
