#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The coach's answer about one chat. Every producer of advice or written text
// (the coach service, the writer, the local coach) hands its texts on as
// reply options, so the option is the part every one of them shares.
struct CoachAnswer {
    // One reply option: what the user could send next.
    struct Option {
        QString label;                  // short name on the option's card or button
        QString message;                // the text typed into the chat when picked
        std::optional<QString> detail;  // a line that explains the option
        std::optional<QString> who;     // whom the option concerns, as its producer tags it

        // The stored form: "label" and "message" required; absent optionals are left out.
        static std::optional<Option> fromJson(const QJsonObject& object);
        QJsonObject toJson() const;

        friend bool operator==(const Option&, const Option&) = default;
    };
};
