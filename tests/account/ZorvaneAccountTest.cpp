#include "account/ZorvaneAccount.h"

#include <gtest/gtest.h>

namespace {

TEST(ZorvaneAccountTest, TokensTravelOnlyOverHttpsOrToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://zorvane.com/api/prompts/write", true},
        {"http://127.0.0.1:8080/api", true},
        {"http://127.9.9.9/api", true},
        {"http://localhost:1234/api", true},
        {"http://[::1]:1234/api", true},
        {"http://zorvane.com/api", false},
        {"http://10.0.0.1/api", false},
        {"http://127.0.0.1.evil.example/api", false},
        {"ftp://127.0.0.1/api", false},
        {"not a url", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZorvaneAccount::mayCarryToken(QUrl(QString::fromUtf8(c.url))), c.allowed) << c.url;
}

TEST(ZorvaneAccountTest, SignedOutUntilSignInExists) {
    EXPECT_FALSE(ZorvaneAccount::shared().authorization());
    EXPECT_FALSE(ZorvaneAccount::shared().authorization(QUrl(QStringLiteral("https://zorvane.com"))));
}

}  // namespace
