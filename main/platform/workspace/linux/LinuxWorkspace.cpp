#include "platform/workspace/linux/LinuxWorkspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace {

// The keys of an entry's [Desktop Entry] group, string escapes resolved.
using Entry = QHash<QString, QString>;

// \s, \n, \t, \r and \\ of the desktop-entry string type.
QString unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
            case 's':
                out.append(u' ');
                break;
            case 'n':
                out.append(u'\n');
                break;
            case 't':
                out.append(u'\t');
                break;
            case 'r':
                out.append(u'\r');
                break;
            case '\\':
                out.append(u'\\');
                break;
            default:  // not a string escape: leave it for the Exec quoting rules
                out.append(c);
                out.append(next);
        }
    }
    return out;
}

std::optional<Entry> readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    Entry entry;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!entry.contains(key))  // the first of repeated keys holds
            entry.insert(key, unescape(line.mid(equals + 1).trimmed()));
    }
    if (!sawMainGroup)
        return std::nullopt;
    return entry;
}

bool isApplication(const Entry& entry) {
    return entry.value(QStringLiteral("Type")) == u"Application" &&
           entry.value(QStringLiteral("Hidden")).compare(u"true", Qt::CaseInsensitive) != 0;
}

// The Exec line split into arguments by the desktop-entry quoting rules:
// blanks separate arguments, double quotes group them, and inside quotes a
// backslash makes the next character literal.
QStringList splitExec(const QString& exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size())
                current.append(exec.at(++i));
            else if (c == u'"')
                quoted = false;
            else
                current.append(c);
        } else if (c == u'"') {
            quoted = true;
            inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current.append(c);
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

// The Exec arguments with their field codes expanded for a launch without
// files or URLs: file and URL codes vanish (an argument that was only a code
// goes away), %i gives "--icon" and the icon, %c the name, %k the entry's path.
QStringList execArguments(const Entry& entry, const QString& location) {
    QStringList result;
    for (const QString& argument : splitExec(entry.value(QStringLiteral("Exec")))) {
        if (argument == u"%i") {
            const QString icon = entry.value(QStringLiteral("Icon"));
            if (!icon.isEmpty())
                result << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        bool onlyCodes = true;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            const QChar c = argument.at(i);
            if (c != u'%' || i + 1 == argument.size()) {
                expanded.append(c);
                onlyCodes = false;
                continue;
            }
            switch (argument.at(++i).unicode()) {
                case '%':
                    expanded.append(u'%');
                    break;
                case 'c':
                    expanded.append(entry.value(QStringLiteral("Name")));
                    break;
                case 'k':
                    expanded.append(location);
                    break;
                default:
                    continue;  // %f %F %u %U %i and the deprecated codes: nothing to put in
            }
            onlyCodes = false;
        }
        if (!onlyCodes)
            result.append(expanded);
    }
    return result;
}

// The application folders, most important first.
QStringList applicationFolders() {
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

// The desktop id of a file below an application folder: its relative path with "/" as "-".
QString desktopId(const QString& folder, const QString& file) {
    QString relative = QDir(folder).relativeFilePath(file);
    relative.chop(QStringLiteral(".desktop").size());
    return relative.replace(u'/', u'-');
}

struct Found {
    QString id;
    QString path;
    Entry entry;
};

// Every visible application entry, in search-path order, each id once.
QList<Found> installedEntries() {
    QList<Found> found;
    QSet<QString> seen;
    for (const QString& folder : applicationFolders()) {
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        for (const QString& file : files) {
            const QString id = desktopId(folder, file);
            if (seen.contains(id))
                continue;
            seen.insert(id);  // a hidden or broken entry still hides its namesakes further down
            const std::optional<Entry> entry = readEntry(file);
            if (entry && isApplication(*entry))
                found.append({id, QFileInfo(file).absoluteFilePath(), *entry});
        }
    }
    return found;
}

bool goesBy(const Found& found, const QStringList& names) {
    const QStringList exec = splitExec(found.entry.value(QStringLiteral("Exec")));
    const QString program = exec.isEmpty() ? QString() : QFileInfo(exec.first()).fileName();
    const QString candidates[] = {found.entry.value(QStringLiteral("Name")),
                                  found.entry.value(QStringLiteral("StartupWMClass")), program};
    for (const QString& name : names)
        for (const QString& candidate : candidates)
            if (!name.isEmpty() && candidate.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

}  // namespace

LinuxWorkspace::LinuxWorkspace()
    : LinuxWorkspace(startDetached, QStandardPaths::findExecutable(QStringLiteral("gtk-launch"))) {}

LinuxWorkspace::LinuxWorkspace(Starter start, QString gtkLaunch)
    : start_(std::move(start)), gtkLaunch_(std::move(gtkLaunch)) {}

bool LinuxWorkspace::openURL(const QUrl& url) {
    // Only whole addresses: xdg-open would read anything else as a file or an option.
    if (!url.isValid() || url.isRelative())
        return false;
    return start_(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}, {});
}

std::optional<QString> LinuxWorkspace::findApplication(const QString& id, const QStringList& names) {
    const QList<Found> entries = installedEntries();
    for (const Found& found : entries)
        if (!id.isEmpty() && found.id == id)
            return found.path;
    for (const Found& found : entries)
        if (goesBy(found, names))
            return found.path;
    return std::nullopt;
}

bool LinuxWorkspace::launchApplication(const QString& location) {
    const std::optional<Entry> entry = readEntry(location);
    if (!entry || !isApplication(*entry))
        return false;
    if (!gtkLaunch_.isEmpty()) {
        const QString path = QFileInfo(location).absoluteFilePath();
        for (const Found& found : installedEntries())
            if (found.path == path)
                return start_(gtkLaunch_, {found.id}, {});
    }
    QStringList arguments = execArguments(*entry, location);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return start_(program, arguments, entry->value(QStringLiteral("Path")));
}
