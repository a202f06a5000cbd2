#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

// The real executable in "--mcp" mode, talked to over its standard input and
// output as an AI client would, with no display in its environment.
class ServerProcess {
public:
    explicit ServerProcess(QString program = QStringLiteral(ZV_EXECUTABLE),
                           QStringList arguments = {QStringLiteral("--mcp")}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, arguments);
        process_.waitForStarted();
    }

    ~ServerProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void send(const QByteArray& bytes) {
        process_.write(bytes);
        process_.waitForBytesWritten();
    }
    void sendLine(const QByteArray& line) { send(line + '\n'); }

    // The next reply line, or nothing when none came in time.
    std::optional<QByteArray> readLine(int timeoutMs = 10000) {
        QDeadlineTimer deadline(timeoutMs);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return process_.canReadLine() ? std::optional(chomp(process_.readLine())) : std::nullopt;
            process_.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
        return chomp(process_.readLine());
    }

    // The next reply as JSON; an empty object when there is none.
    QJsonObject readReply(int timeoutMs = 10000) {
        const std::optional<QByteArray> line = readLine(timeoutMs);
        return line ? QJsonDocument::fromJson(*line).object() : QJsonObject();
    }

    QJsonObject request(const QByteArray& line) {
        sendLine(line);
        return readReply();
    }

    void closeInput() { process_.closeWriteChannel(); }
    bool waitForExit(int timeoutMs = 10000) { return process_.waitForFinished(timeoutMs); }

    QProcess& process() { return process_; }

private:
    static QByteArray chomp(QByteArray line) {
        if (line.endsWith('\n'))
            line.chop(1);
        return line;
    }

    QProcess process_;
};
