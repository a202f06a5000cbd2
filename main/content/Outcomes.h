#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// The log of what became of the coach's proposals ("outcomes.jsonl" in the
// data folder, one JSON object per line) and its upload, with the writer's
// unsent lessons, to the web service's learning endpoint for a signed-in user.
namespace Outcomes {

// Appends one outcome line, then starts an upload (sync). The brief keeps its
// first 400 characters.
void note(const QString& app, const QString& brief, const QString& verdict, bool kept);

// Uploads the next 50 lines not yet sent, with the unsent lessons, when there
// is anything to send and the user is signed in. Returns at once. Only one
// upload runs at a time; a call during one runs again after it succeeds.
void sync();

// The writer's queue of unsent lessons ("suggested"/"wanted" records, oldest
// first). The writer plugs it in at launch; until then no lessons travel.
struct Lessons {
    std::function<QList<QMap<QString, QString>>()> unsent;
    std::function<void(int count)> markSent;  // drops the oldest `count`
};
void setLessons(Lessons lessons);

// For tests: where the account token comes from instead of the signed-in
// account. It still travels only over https or to a loopback address.
void setTokenSource(std::function<std::optional<QString>()> token);

// True while an upload is on its way.
bool isUploading();

}  // namespace Outcomes
