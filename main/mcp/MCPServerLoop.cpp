#include "mcp/MCPServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QSemaphore>

#include <qcoro/qcorotask.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// The transport: a reader thread takes one line at a time from standard
// input, hands it to the main thread and waits until its reply is written and
// flushed. Between lines it checks whether the executable was replaced (an
// update, a rebuild) and, if so, starts the new one in place, so that an AI
// client that keeps the server running for days talks to the current version.

namespace {

// Where the executable was at start-up. Once the file is replaced,
// /proc/self/exe reads "<path> (deleted)", so the path has to be kept from
// before that can happen.
QString& startPath() {
    static QString path;
    return path;
}

QString readOwnPath() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return QString();
    return QFile::decodeName(QByteArray(buffer, int(length)));
}

// Reads standard input in large pieces (byte-at-a-time reads would make a
// long line cost a system call per byte) and cuts it into lines. What has
// been read ahead is lost when the process image is replaced, so the server
// only ever re-executes while nothing is waiting here.
class LineReader {
public:
    // The next line without its line ending, or nothing at the end of input.
    std::optional<QByteArray> next() {
        for (;;) {
            const qsizetype end = pending_.indexOf('\n', scanned_);
            if (end >= 0) {
                QByteArray line = pending_.left(end);
                pending_.remove(0, end + 1);
                scanned_ = 0;
                if (line.endsWith('\r'))
                    line.chop(1);
                return line;
            }
            scanned_ = pending_.size();
            char chunk[65536];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                if (pending_.isEmpty())
                    return std::nullopt;
                // A last line without a line break still counts.
                QByteArray line = std::move(pending_);
                pending_.clear();
                scanned_ = 0;
                return line;
            }
            pending_.append(chunk, got);
        }
    }

    bool holdsUnread() const { return !pending_.isEmpty(); }

private:
    QByteArray pending_;
    qsizetype scanned_ = 0;  // bytes of pending_ already known to hold no line break
};

void writeReply(const QString& reply) {
    const QByteArray bytes = reply.toUtf8() + '\n';
    // Write errors (a client that went away) are ignored; SIGPIPE is too.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Answers one line on the main thread and returns once its reply (if any)
// has been written and flushed.
void answerOnMainThread(const QString& line) {
    QSemaphore done;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&done, line] {
            QCoro::connect(MCPServer::answer(line), QCoreApplication::instance(),
                           [&done](const std::optional<QString>& reply) {
                               if (reply)
                                   writeReply(*reply);
                               done.release();
                           });
        },
        Qt::QueuedConnection);
    done.acquire();
}

bool isExecutableFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(native.constData(), X_OK) == 0;
}

// Replaces the process image with the file at the start-up path, with the
// process's own arguments; returns only when that failed.
void reexecute(const std::vector<QByteArray>& arguments) {
    const QString path = startPath();
    if (path.isEmpty() || !isExecutableFile(path))
        return;
    std::fflush(stdout);
    const QByteArray executable = QFile::encodeName(path);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.constData()));
    for (size_t i = 1; i < arguments.size(); ++i)
        argv.push_back(const_cast<char*>(arguments[i].constData()));
    argv.push_back(nullptr);
    ::execv(executable.constData(), argv.data());
}

void readerLoop(std::optional<QString> initial, std::vector<QByteArray> arguments) {
    LineReader reader;
    for (;;) {
        const std::optional<QByteArray> line = reader.next();
        if (!line) {
            // Nothing is being answered now: every line waits for its reply.
            std::fflush(stdout);
            std::_Exit(0);
        }
        answerOnMainThread(QString::fromUtf8(*line));
        if (reader.holdsUnread())
            continue;  // the next line is already here; look again after it
        const std::optional<QString> fresh = MCPServer::stamp();
        if (!fresh || fresh == initial)
            continue;
        reexecute(arguments);
    }
}

}  // namespace

namespace MCPServer {

std::optional<QString> stamp(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return QStringLiteral("%1:%2-%3.%4")
        .arg(quint64(info.st_dev))
        .arg(quint64(info.st_ino))
        .arg(qint64(info.st_mtim.tv_sec))
        .arg(qint64(info.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
}

std::optional<QString> stamp() {
    return stamp(startPath());
}

void run(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    // Only ever a core application: this mode must start without a display.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);

    startPath() = readOwnPath();
    std::thread(readerLoop, stamp(), std::move(arguments)).detach();
    QCoreApplication::exec();
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace MCPServer
