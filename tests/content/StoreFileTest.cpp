#include "content/Library.h"
#include "content/StoreFile.h"
#include "support/StubHttpServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

int mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
    QString path() const { return Library::folder() + QStringLiteral("/history.json"); }
};

TEST_F(StoreFileTest, WritesPrivatelyIntoAPrivateFolder) {
    ASSERT_TRUE(StoreFile::write(path(), "[1]"));
    EXPECT_EQ(StoreFile::read(path()), QByteArray("[1]"));
    EXPECT_EQ(mode(path()), 0600);
    EXPECT_EQ(mode(Library::folder()), 0700);
    ASSERT_TRUE(StoreFile::write(path(), "[2]"));
    EXPECT_EQ(StoreFile::read(path()), QByteArray("[2]"));
    EXPECT_EQ(QDir(Library::folder()).entryList(QDir::Files), QStringList{QStringLiteral("history.json")});
}

TEST_F(StoreFileTest, AFailedWriteLeavesTheOldContent) {
    ASSERT_TRUE(StoreFile::write(path(), "old"));
    // A folder in the way of the temporary file's rename target makes the commit fail.
    const QString blocked = Library::folder() + QStringLiteral("/blocked.json");
    QDir().mkpath(blocked);
    EXPECT_FALSE(StoreFile::write(blocked, "new"));
    EXPECT_EQ(StoreFile::read(path()), QByteArray("old"));
}

TEST_F(StoreFileTest, MovesAnUndecodableFileAsideUnderAFreshName) {
    EXPECT_FALSE(StoreFile::moveAside(path()));
    ASSERT_TRUE(StoreFile::write(path(), "not json"));
    const auto first = StoreFile::moveAside(path());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->startsWith(path() + QStringLiteral(".bad-")));
    EXPECT_FALSE(QFileInfo::exists(path()));
    ASSERT_TRUE(StoreFile::write(path(), "again"));
    const auto second = StoreFile::moveAside(path());
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(StoreFile::read(*first), QByteArray("not json"));
}

TEST(StubHttpServerTest, ServesRecordsAndStreams) {
    StubHttpServer server;
    StubHttpServer::Response streamed;
    streamed.pieces = {{"data: a\n", 0}, {"data: b\n", 20}};
    server.route("POST", "/api/prompts/write", {streamed});
    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/api/prompts/write?x=1")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply* reply = manager.post(request, QByteArray("{\"goal\":\"g\"}"));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), QByteArray("data: a\ndata: b\n"));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests()[0].path, QByteArray("/api/prompts/write?x=1"));
    EXPECT_EQ(server.requests()[0].body, QByteArray("{\"goal\":\"g\"}"));
    EXPECT_EQ(server.requests()[0].headers.value("content-type"), QByteArray("application/json"));
    delete reply;
}

}  // namespace
