#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <memory>

class QThread;
class StubHttpWorker;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the web-service clients.
// It runs on a thread of its own, so a client may block or spin its own event
// loop while it waits. Each route answers with a canned response, which can
// be delayed, streamed in pieces, cut off midway or never sent at all; every
// request is recorded.
class StubHttpServer {
public:
    struct Piece {
        QByteArray bytes;
        int delayMs = 0;  // wait before this piece goes out
    };

    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;  // Content-Length is added unless streamed
        QByteArray body;
        QList<Piece>
            pieces;       // when set, the body is streamed in these pieces and the connection closes after
        int delayMs = 0;  // before the status line
        int dropAfterBytes =
            -1;               // close the connection after this many body bytes (promising the whole body)
        bool stall = false;   // read the request and never answer
        bool refuse = false;  // close the connection as soon as the request is read
    };

    struct Request {
        QByteArray method;
        QByteArray path;                        // with the query
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    StubHttpServer();
    ~StubHttpServer();
    StubHttpServer(const StubHttpServer&) = delete;
    StubHttpServer& operator=(const StubHttpServer&) = delete;

    // Answers requests to `path` (without the query; "*" for any path) with
    // the responses given, one per request; the last one repeats.
    void route(const QByteArray& method, const QByteArray& path, QList<Response> responses);

    quint16 port() const;
    QUrl url(const QString& path = QString()) const;  // "http://127.0.0.1:<port><path>"

    QList<Request> requests() const;
    int requestCount() const;
    // Blocks (spinning the caller's event loop) until `count` requests arrived or the time ran out.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

private:
    friend class StubHttpWorker;
    std::unique_ptr<QThread> thread_;
    StubHttpWorker* worker_ = nullptr;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QHash<QByteArray, QList<Response>> routes_;
    QHash<QByteArray, int> served_;
    QList<Request> requests_;

    bool responseFor(const Request& request, Response& out);
    void record(const Request& request);
};
