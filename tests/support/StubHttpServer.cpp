#include "support/StubHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

class StubHttpWorker : public QObject {
public:
    explicit StubHttpWorker(StubHttpServer* owner) : owner_(owner) {}

    quint16 listen() {
        server_ = new QTcpServer(this);
        server_->listen(QHostAddress::LocalHost, 0);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection())
                serve(socket);
        });
        return server_->serverPort();
    }

private:
    StubHttpServer* owner_;
    QTcpServer* server_ = nullptr;

    void serve(QTcpSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            StubHttpServer::Request request;
            if (!parse(*buffer, request))
                return;
            buffer->clear();
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            owner_->record(request);
            StubHttpServer::Response response;
            if (!owner_->responseFor(request, response)) {
                response.status = 404;
                response.body = "no route";
            }
            answer(socket, response);
        });
    }

    static bool parse(const QByteArray& data, StubHttpServer::Request& request) {
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (data.size() - (end + 4) < length)
            return false;
        request.body = data.mid(end + 4, length);
        return true;
    }

    void answer(QTcpSocket* socket, const StubHttpServer::Response& response) {
        if (response.stall)
            return;
        if (response.refuse) {
            socket->abort();
            return;
        }
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
            if (!guarded)
                return;
            QByteArray head =
                "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
            for (const auto& [name, value] : response.headers)
                head += name + ": " + value + "\r\n";
            const bool streamed = !response.pieces.isEmpty();
            if (!streamed)
                head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            head += "Connection: close\r\n\r\n";
            guarded->write(head);
            if (streamed) {
                sendPieces(guarded, response.pieces, 0);
                return;
            }
            if (response.dropAfterBytes >= 0) {
                guarded->write(response.body.left(response.dropAfterBytes));
                guarded->flush();
                QTimer::singleShot(50, this, [guarded] {
                    if (guarded)
                        guarded->abort();
                });
                return;
            }
            guarded->write(response.body);
            guarded->disconnectFromHost();
        });
    }

    void sendPieces(QPointer<QTcpSocket> socket, QList<StubHttpServer::Piece> pieces, int index) {
        if (!socket)
            return;
        if (index >= pieces.size()) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(pieces[index].delayMs, this, [this, socket, pieces, index] {
            if (!socket)
                return;
            socket->write(pieces[index].bytes);
            socket->flush();
            sendPieces(socket, pieces, index + 1);
        });
    }
};

StubHttpServer::StubHttpServer() : thread_(std::make_unique<QThread>()) {
    worker_ = new StubHttpWorker(this);
    worker_->moveToThread(thread_.get());
    thread_->start();
    QSemaphore ready;
    QMetaObject::invokeMethod(worker_, [this, &ready] {
        port_ = worker_->listen();
        ready.release();
    });
    ready.acquire();
}

StubHttpServer::~StubHttpServer() {
    QMetaObject::invokeMethod(
        worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void StubHttpServer::route(const QByteArray& method, const QByteArray& path, QList<Response> responses) {
    QMutexLocker lock(&mutex_);
    routes_.insert(method + ' ' + path, std::move(responses));
    served_.remove(method + ' ' + path);
}

quint16 StubHttpServer::port() const {
    return port_;
}

QUrl StubHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

QList<StubHttpServer::Request> StubHttpServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

int StubHttpServer::requestCount() const {
    QMutexLocker lock(&mutex_);
    return int(requests_.size());
}

bool StubHttpServer::waitForRequests(int count, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (requestCount() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

bool StubHttpServer::responseFor(const Request& request, Response& out) {
    QMutexLocker lock(&mutex_);
    const QByteArray path =
        request.path.left(request.path.indexOf('?') < 0 ? request.path.size() : request.path.indexOf('?'));
    QByteArray key = request.method + ' ' + path;
    if (!routes_.contains(key))
        key = request.method + " *";
    if (!routes_.contains(key))
        return false;
    const QList<Response>& list = routes_[key];
    if (list.isEmpty())
        return false;
    const int index = served_.value(key, 0);
    out = list[std::min<qsizetype>(index, list.size() - 1)];
    served_[key] = index + 1;
    return true;
}

void StubHttpServer::record(const Request& request) {
    QMutexLocker lock(&mutex_);
    requests_.append(request);
}
