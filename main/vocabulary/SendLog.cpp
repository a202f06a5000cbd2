#include "vocabulary/SendLog.h"

#include "platform/paths/Paths.h"

#include <QDateTime>
#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace {

QString escapeLineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'\n':
                out += QLatin1String("\\n");
                break;
            case u'\r':
                out += QLatin1String("\\r");
                break;
            case u'\v':
            case u'\f':
            case 0x0085:
            case 0x2028:
            case 0x2029:
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::mutex writeMutex;

}  // namespace

namespace SendLog {

QString path() {
    static const QString file = [] {
        const QString folder = Paths::logs() + QStringLiteral("/Zorvane Prompts");
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        return folder + QStringLiteral("/panel.log");
    }();
    return file;
}

QByteArray line(const QString& text, const QDateTime& time) {
    const QString stamp = time.toUTC().toString(Qt::ISODate);  // "2025-01-31T09:30:00Z"
    return (stamp + QLatin1Char(' ') + escapeLineBreaks(text) + QLatin1Char('\n')).toUtf8();
}

void note(const QString& text) {
    const QByteArray bytes = line(text, QDateTime::currentDateTimeUtc());
    const QByteArray file = QFile::encodeName(path());
    // Appending never truncates what is there; the owner alone may read the log.
    std::lock_guard lock(writeMutex);
    const int fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

}  // namespace SendLog
