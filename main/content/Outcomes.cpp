#include "content/Outcomes.h"

#include "vocabulary/Graphemes.h"

#include "account/ZorvaneAccount.h"
#include "content/Library.h"
#include "content/StoreFile.h"
#include "vocabulary/AppConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>

namespace {

constexpr int batchSize = 50;
constexpr int briefLength = 400;

using Lesson = QMap<QString, QString>;

// Everything below runs on the main thread (sync hops there first).
Outcomes::Lessons lessonQueue;
std::function<std::optional<QString>()> tokenSource;
bool uploading = false;
bool askedAgain = false;

QString logFile() {
    // Every look-up makes sure the folder is there, private to the user.
    const QString folder = Library::folder();
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder + QStringLiteral("/outcomes.jsonl");
}

QString sentFile() {
    return Library::folder() + QStringLiteral("/outcomes-sent.txt");
}

// "outcomes-sent.txt" as a whole decimal number with an optional sign; anything
// else (a trailing line break included) counts as 0, and so does a negative.
qint64 sentCount() {
    const std::optional<QByteArray> bytes = StoreFile::read(sentFile());
    if (!bytes)
        return 0;
    const QString text = QString::fromUtf8(*bytes);
    qsizetype start = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (start == text.size())
        return 0;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
    bool ok = false;
    const qint64 count = text.toLongLong(&ok);
    return ok && count > 0 ? count : 0;
}

std::optional<QString> bearer(const QUrl& url) {
    if (tokenSource)
        return ZorvaneAccount::mayCarryToken(url) ? tokenSource() : std::nullopt;
    return ZorvaneAccount::shared().authorization(url);
}

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// How many of the lessons sent are still at the front of the queue. The
// writer keeps its queue short by dropping the oldest, so by the time the
// upload is through, some of the sent ones may be gone and new ones may have
// come in behind them; only the sent ones are removed.
int stillQueued(const QList<Lesson>& sent, const QList<Lesson>& now) {
    for (qsizetype overlap = std::min(sent.size(), now.size()); overlap > 0; --overlap)
        if (sent.mid(sent.size() - overlap) == now.mid(0, overlap))
            return int(overlap);
    return 0;
}

void finished(QNetworkReply* reply, qint64 newSent, const QList<Lesson>& lessonsSent) {
    reply->deleteLater();
    uploading = false;
    const bool accepted = reply->error() == QNetworkReply::NoError &&
                          reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    if (!accepted) {
        askedAgain = false;
        return;
    }
    StoreFile::write(sentFile(), QByteArray::number(newSent));
    if (!lessonsSent.isEmpty() && lessonQueue.unsent && lessonQueue.markSent)
        lessonQueue.markSent(stillQueued(lessonsSent, lessonQueue.unsent()));
    if (askedAgain) {
        askedAgain = false;
        Outcomes::sync();
    }
}

void startUpload() {
    if (uploading) {
        askedAgain = true;
        return;
    }
    const QUrl url(AppConfig::website() + QStringLiteral("/api/prompts/learn"), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return;
    const std::optional<QString> authorization = bearer(url);
    if (!authorization)
        return;

    const qint64 sent = sentCount();
    const std::optional<QByteArray> log = StoreFile::read(logFile());
    QList<QByteArray> lines = log.value_or(QByteArray()).split('\n');
    lines.removeAll(QByteArray());
    const QList<QByteArray> batch = sent < lines.size() ? lines.mid(sent, batchSize) : QList<QByteArray>();

    QJsonArray outcomes;
    for (const QByteArray& line : batch) {
        const QJsonDocument parsed = QJsonDocument::fromJson(line);
        if (!parsed.isObject())
            continue;  // still counted as sent: it keeps its place in the log
        const QJsonObject stored = parsed.object();
        const auto orDefault = [&](const QString& key, const QJsonValue& fallback) {
            return stored.contains(key) ? stored.value(key) : fallback;
        };
        outcomes.append(
            QJsonObject{{QStringLiteral("app"), orDefault(QStringLiteral("app"), QString())},
                        {QStringLiteral("verdict"), orDefault(QStringLiteral("verdict"), QString())},
                        {QStringLiteral("kept"), orDefault(QStringLiteral("kept"), false)}});
    }
    const QList<Lesson> lessons = lessonQueue.unsent ? lessonQueue.unsent() : QList<Lesson>();
    if (outcomes.isEmpty() && lessons.isEmpty())
        return;
    QJsonArray lessonList;
    for (const Lesson& lesson : lessons) {
        QJsonObject object;
        for (auto it = lesson.begin(); it != lesson.end(); ++it)
            object.insert(it.key(), it.value());
        lessonList.append(object);
    }
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("outcomes"), outcomes},
                                                      {QStringLiteral("lessons"), lessonList}})
                                .toJson(QJsonDocument::Compact);

    // The log lines taken, not the outcomes kept: a line that does not parse
    // must not be offered again, nor push the next batch back over sent lines.
    const qint64 newSent = sent + batch.size();

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", authorization->toUtf8());
    request.setTransferTimeout(60000);
    // The token goes to this address only, never on to where a redirect points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    uploading = true;
    QNetworkReply* reply = network().post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, newSent, lessons] { finished(reply, newSent, lessons); });
}

}  // namespace

namespace Outcomes {

void note(const QString& app, const QString& brief, const QString& verdict, bool kept) {
    const QJsonObject outcome{{QStringLiteral("at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                              {QStringLiteral("app"), app},
                              {QStringLiteral("brief"), Graphemes::prefix(brief, briefLength)},
                              {QStringLiteral("verdict"), verdict},
                              {QStringLiteral("kept"), kept}};
    const QByteArray line = QJsonDocument(outcome).toJson(QJsonDocument::Compact) + '\n';
    // The log is rewritten whole and atomically, so a crash never leaves half
    // a line for the next one to run into. A log that exists but can't be
    // read is left alone rather than replaced by this one line.
    const QString path = logFile();
    const std::optional<QByteArray> log = StoreFile::read(path);
    if (log || !QFileInfo::exists(path))
        StoreFile::write(path, log.value_or(QByteArray()) + line);
    sync();
}

void sync() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, &startUpload, Qt::QueuedConnection);
        return;
    }
    startUpload();
}

void setLessons(Lessons lessons) {
    lessonQueue = std::move(lessons);
}

void setTokenSource(std::function<std::optional<QString>()> token) {
    tokenSource = std::move(token);
}

bool isUploading() {
    return uploading;
}

}  // namespace Outcomes
