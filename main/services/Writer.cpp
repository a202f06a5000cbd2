#include "services/Writer.h"

#include "account/ZorvaneAccount.h"
#include "vocabulary/Graphemes.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/SendLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <QCoroNetworkReply>

#include <atomic>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds standardAllowance = 60s;
std::atomic<std::int64_t> allowanceMs{standardAllowance.count()};

constexpr qsizetype pictureLimit = 1'400'000;  // bytes; a larger picture is left out
constexpr int resultTextLimit = 12'000;        // characters
constexpr qsizetype errorBodyLimit = 20'000;   // bytes read from a failed answer, plus one

// The one network session of the writer, made on the main thread on first use
// and owned by the application so that it goes before the event loop does.
QNetworkAccessManager& session() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const {
        if (!reply)
            return;
        reply->abort();  // a stream left early must not keep its connection
        reply->deleteLater();
    }
};
using ReplyHolder = std::unique_ptr<QNetworkReply, ReplyDeleter>;

void putText(QJsonObject& body, const char* key, const QString& value) {
    if (!value.isEmpty())
        body.insert(QLatin1String(key), value);
}

QJsonObject requestBody(const Writer::Request& request) {
    QJsonObject body{
        {QStringLiteral("app"), AppConfig::appID},
        {QStringLiteral("mode"), Writer::rawValue(request.mode)},
        {QStringLiteral("lang"), rawValue(request.lang)},
    };
    putText(body, "words", request.words);
    putText(body, "chat", request.chat);
    putText(body, "appName", request.appName);
    putText(body, "title", request.title);
    putText(body, "tool", request.tool);
    putText(body, "prompt", request.prompt);
    putText(body, "change", request.change);
    putText(body, "inspiration", request.inspiration);
    putText(body, "style", Writer::style());
    putText(body, "brief", request.brief);
    if (request.picture && request.picture->size() < pictureLimit)
        body.insert(QStringLiteral("picture"), QString::fromLatin1(request.picture->toBase64()));
    if (const std::optional<QString> name = Writer::firstName())
        body.insert(QStringLiteral("name"), *name);
    putText(body, "pictureKind", request.pictureKind);
    putText(body, "videoNote", request.videoNote);
    putText(body, "resultText", Graphemes::prefix(request.resultText, resultTextLimit));
    return body;
}

// What the reply holds now; a reply closed by an error holds nothing more.
QByteArray available(QNetworkReply& reply, qint64 most = -1) {
    if (!reply.isOpen())
        return {};
    return most < 0 ? reply.readAll() : reply.read(most);
}

// Whether a connection closed before the promised length arrived. The
// network layer now and then reports such a drop as a clean end, and a cut
// answer must not pass for a whole one. Compressed bodies are measured
// before they are unpacked, so only plain ones can be checked.
bool cutShort(const QNetworkReply& reply, qint64 received) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed().toLower();
    if (!length.isValid() || !(encoding.isEmpty() || encoding == "identity"))
        return false;
    return received < length.toLongLong();
}

bool hasStatus(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// Splits a byte stream into lines at LF, CRLF or a lone CR, whatever the
// chunks' sizes; a line end split across two chunks still counts once.
class LineSplitter {
public:
    QList<QByteArray> feed(const QByteArray& bytes) {
        QList<QByteArray> lines;
        for (char c : bytes) {
            if (afterCR_ && c == '\n') {
                afterCR_ = false;
                continue;
            }
            afterCR_ = c == '\r';
            if (c == '\n' || c == '\r') {
                lines << pending_;
                pending_.clear();
            } else {
                pending_ += c;
            }
        }
        return lines;
    }

    // The last line when the stream ends without a line end.
    std::optional<QByteArray> finish() {
        if (pending_.isEmpty())
            return std::nullopt;
        return std::exchange(pending_, {});
    }

private:
    QByteArray pending_;
    bool afterCR_ = false;
};

// One call's reading of a 200 answer, with what its log lines need.
class Call {
public:
    Call(Writer::Mode mode, qsizetype bodyBytes, std::function<void(const Writer::Result&)> updates)
        : mode_(Writer::rawValue(mode)), kb_(bodyBytes / 1024), updates_(std::move(updates)) {
        clock_.start();
    }

    // What one "data: " line decides: nothing (read on), or how the call ends.
    enum class Verdict { readOn, done, ended };

    Verdict take(const QByteArray& line) {
        static const QByteArray prefix = "data: ";
        if (!line.startsWith(prefix))
            return Verdict::readOn;
        const QJsonDocument document = QJsonDocument::fromJson(line.mid(prefix.size()));
        if (!document.isObject())
            return Verdict::readOn;
        const QJsonObject object = document.object();
        if (const QJsonValue piece = object.value(QLatin1String("t")); piece.isString()) {
            received_ += piece.toString();
            if (updates_)
                updates_(Writer::parse(received_));
            return Verdict::readOn;
        }
        if (const QJsonValue error = object.value(QLatin1String("error")); error.isString()) {
            ending_ = received_.isEmpty() ? Writer::Outcome(Writer::Failure::refused(error.toString()))
                                          : Writer::Outcome(Writer::parse(received_));
            return Verdict::ended;
        }
        if (object.contains(QLatin1String("done")))
            return Verdict::done;
        return Verdict::readOn;
    }

    Writer::Outcome ending() const { return ending_; }

    // The stream ended, by itself or with "done".
    Writer::Outcome finished() const {
        Writer::Result result = Writer::parse(received_);
        if (!result.options.isEmpty())
            return result;
        noteNothingToSend();
        return Writer::Failure::unavailable();
    }

    // Reading broke off; what arrived may still serve.
    Writer::Outcome brokeOff() const {
        note(QStringLiteral("the answer stopped part way after %1 s, %2 characters in")
                 .arg(seconds())
                 .arg(Graphemes::count(received_)));
        if (received_.isEmpty())
            return Writer::Failure::unavailable();
        return finished();
    }

    void noteNoAnswer() const {
        note(QStringLiteral("no answer from the server after %1 s, %2 KB sent (network, or it timed out)")
                 .arg(seconds())
                 .arg(kb_));
    }

    void noteServerAnswered(int status) const {
        note(QStringLiteral("the server answered %1 after %2 s, %3 KB sent")
                 .arg(status)
                 .arg(seconds())
                 .arg(kb_));
    }

private:
    QString mode_;
    qsizetype kb_;
    std::function<void(const Writer::Result&)> updates_;
    QElapsedTimer clock_;
    QString received_;
    Writer::Outcome ending_ = Writer::Failure::unavailable();

    qint64 seconds() const { return clock_.elapsed() / 1000; }

    void note(const QString& what) const { SendLog::note(QStringLiteral("writer (%1): ").arg(mode_) + what); }

    void noteNothingToSend() const {
        note(QStringLiteral("the answer had nothing to send in it (%1 characters) after %2 s")
                 .arg(Graphemes::count(received_))
                 .arg(seconds()));
    }
};

// The service's reason in a failed answer's body: {"error": "<text>"}.
std::optional<QString> reasonIn(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue error = document.object().value(QLatin1String("error"));
    if (!error.isString())
        return std::nullopt;
    return error.toString();
}

}  // namespace

namespace Writer {

QString rawValue(Mode mode) {
    switch (mode) {
        case Mode::next:
            return QStringLiteral("next");
        case Mode::rewrite:
            return QStringLiteral("rewrite");
        case Mode::prompt:
            break;
    }
    return QStringLiteral("prompt");
}

std::optional<Mode> modeFromRaw(const QString& raw) {
    for (Mode mode : {Mode::next, Mode::rewrite, Mode::prompt})
        if (raw == rawValue(mode))
            return mode;
    return std::nullopt;
}

std::chrono::milliseconds silenceAllowance() {
    return std::chrono::milliseconds(allowanceMs.load());
}

void setSilenceAllowance(std::optional<std::chrono::milliseconds> allowance) {
    allowanceMs.store(allowance.value_or(standardAllowance).count());
}

QCoro::Task<Outcome> write(Request request, std::function<void(const Result&)> updates) {
    const QUrl url(AppConfig::website() + QStringLiteral("/api/prompts/write"), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        co_return Failure::unavailable();

    QNetworkRequest http(url);
    http.setTransferTimeout(int(silenceAllowance().count()));
    http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (const std::optional<QString> authorization = ZorvaneAccount::shared().authorization(url))
        http.setRawHeader(QByteArrayLiteral("Authorization"), authorization->toUtf8());
    // The account's token is for this service alone: a redirect elsewhere is not followed.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    const QByteArray body = QJsonDocument(requestBody(request)).toJson(QJsonDocument::Compact);

    Call call(request.mode, body.size(), std::move(updates));
    ReplyHolder reply(session().post(http, body));

    // Until the answer's head has come, a failure means there was no answer at all.
    while (!reply->isFinished() && !hasStatus(*reply))
        co_await qCoro(reply.get()).waitForReadyRead(-1);
    if (!hasStatus(*reply)) {
        call.noteNoAnswer();
        co_return Failure::unavailable();
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        QByteArray errorBody;
        while (errorBody.size() <= errorBodyLimit) {
            errorBody += available(*reply, errorBodyLimit + 1 - errorBody.size());
            if (reply->isFinished() && reply->bytesAvailable() == 0)
                break;
            if (reply->bytesAvailable() == 0)
                co_await qCoro(reply.get()).waitForReadyRead(-1);
        }
        const std::optional<QString> reason = reasonIn(errorBody);
        if ((status == 422 || status == 429) && reason)
            co_return Failure::refused(*reason);
        call.noteServerAnswered(status);
        co_return Failure::unavailable();
    }

    LineSplitter splitter;
    qint64 streamedBytes = 0;
    while (true) {
        const QByteArray bytes = available(*reply);
        streamedBytes += bytes.size();
        for (const QByteArray& line : splitter.feed(bytes)) {
            switch (call.take(line)) {
                case Call::Verdict::readOn:
                    break;
                case Call::Verdict::done:
                    co_return call.finished();
                case Call::Verdict::ended:
                    co_return call.ending();
            }
        }
        if (reply->isFinished() && reply->bytesAvailable() == 0)
            break;
        if (reply->bytesAvailable() == 0)
            co_await qCoro(reply.get()).waitForReadyRead(-1);
    }
    if (reply->error() != QNetworkReply::NoError || cutShort(*reply, streamedBytes))
        co_return call.brokeOff();
    if (const std::optional<QByteArray> last = splitter.finish()) {
        if (call.take(*last) == Call::Verdict::ended)
            co_return call.ending();
    }
    co_return call.finished();
}

}  // namespace Writer
