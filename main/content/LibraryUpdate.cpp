#include "content/Library.h"

#include "content/LibraryFeed.h"
#include "content/LibraryFile.h"
#include "content/ModelGuideFile.h"
#include "content/Pricing.h"
#include "content/StoreFile.h"
#include "content/TrendsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

constexpr double updateInterval = 21600;  // six hours, in seconds

QMutex brainMutex;
std::function<bool(const QByteArray&)> brainCheck;

bool brainAccepts(const QByteArray& body) {
    std::function<bool(const QByteArray&)> check;
    {
        QMutexLocker lock(&brainMutex);
        check = brainCheck;
    }
    return check && check(body);
}

bool pricesAccepted(const QByteArray& body) {
    const std::optional<Pricing::PriceFile> file = Pricing::PriceFile::fromJson(body);
    return file && !file->models.isEmpty();
}

bool modelsAccepted(const QByteArray& body) {
    const std::optional<ModelGuideFile> file = ModelGuideFile::fromJson(body);
    return file && !file->apps.isEmpty();
}

QString inFolder(const QString& name) {
    return Library::folder() + QLatin1Char('/') + name;
}

// A whole floating-point number as text: an optional sign, digits, a fraction
// and an exponent; no blanks, nothing before or after.
std::optional<double> wholeNumber(const QByteArray& text) {
    const char* begin = text.constData();
    const char* end = begin + text.size();
    const bool plus = begin != end && *begin == '+';
    if (plus)
        ++begin;
    if (begin == end)
        return std::nullopt;
    const bool digitOrPoint = std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '.';
    if (!digitOrPoint && (plus || *begin != '-'))
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The shortest decimal text that reads back as the same number, with a
// decimal point even for whole seconds.
QByteArray seconds(const QDateTime& time) {
    QByteArray text =
        QByteArray::number(double(time.toMSecsSinceEpoch()) / 1000.0, 'f', QLocale::FloatingPointShortest);
    if (!text.contains('.'))
        text += ".0";
    return text;
}

bool tooSoon(const QDateTime& now) {
    const std::optional<QByteArray> stored = StoreFile::read(inFolder(QStringLiteral("last-update.txt")));
    if (!stored)
        return false;
    const std::optional<double> last = wholeNumber(*stored);
    return last && double(now.toMSecsSinceEpoch()) / 1000.0 - *last < updateInterval;
}

std::optional<QUrl> address(const QString& base, const QString& path) {
    const QUrl url(base + path, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// The body of a GET answered with status 200, complete and within the size
// limit; nothing otherwise (a refused or dropped connection, a time-out,
// another status, a body that grew too long).
QCoro::Task<std::optional<QByteArray>> download(QUrl url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = network().get(request);
    auto tooLong = std::make_shared<bool>(false);
    const auto watch = [reply, tooLong](qint64 received, qint64 total) {
        if (received > Library::downloadLimit || total > Library::downloadLimit) {
            *tooLong = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, watch);
    co_await reply;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(
        reply, [](QNetworkReply* r) { r->deleteLater(); });
    if (*tooLong || reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return std::nullopt;
    QByteArray body = reply->readAll();
    if (body.size() > Library::downloadLimit)
        co_return std::nullopt;
    co_return body;
}

// Fetches one published catalogue and, when `accepted` passes it, puts the
// body in place of the old file; anything else leaves the old file as it was.
QCoro::Task<void> refresh(QString base, QString path, QString file, bool (*accepted)(const QByteArray&)) {
    const std::optional<QUrl> url = address(base, path);
    if (!url)
        co_return;
    const std::optional<QByteArray> body = co_await download(*url);
    if (body && accepted(*body))
        StoreFile::write(inFolder(file), *body);
}

}  // namespace

namespace Library {

void setBrainCheck(std::function<bool(const QByteArray& body)> check) {
    QMutexLocker lock(&brainMutex);
    brainCheck = std::move(check);
}

QCoro::Task<bool> update(QString base, QDateTime now, bool includeBrain) {
    if (tooSoon(now))
        co_return false;
    const std::optional<QUrl> feedURL = address(base, QStringLiteral("/api/prompts/feed"));
    if (!feedURL)
        co_return false;
    const std::optional<QByteArray> body = co_await download(*feedURL);
    if (!body)
        co_return false;
    const std::optional<Feed> feed = Feed::decode(*body);
    if (!feed)
        co_return false;

    StoreFile::write(inFolder(QStringLiteral("trends-update.json")),
                     TrendsFile{feed->updated, feed->trends}.encode());
    StoreFile::write(inFolder(QStringLiteral("library-update.json")),
                     LibraryFile{1, feed->templates}.encode());

    if (includeBrain)
        co_await refresh(base, QStringLiteral("/api/prompts/brain"), QStringLiteral("brain-update.json"),
                         &brainAccepts);
    co_await refresh(base, QStringLiteral("/api/prompts/prices"), QStringLiteral("prices-update.json"),
                     &pricesAccepted);
    co_await refresh(base, QStringLiteral("/api/prompts/models"), QStringLiteral("models-update.json"),
                     &modelsAccepted);

    StoreFile::write(inFolder(QStringLiteral("last-update.txt")), seconds(now));
    co_return true;
}

}  // namespace Library
