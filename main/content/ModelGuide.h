#pragma once

#include "content/ModelGuideFile.h"
#include "vocabulary/Lang.h"

#include <QList>
#include <QString>

#include <optional>

// Names the right model of an AI application for the task at hand: whether
// the user is on it, should upgrade, or could get the same result cheaper.
// Reads the downloaded guide when there is one, else the shipped one.
namespace ModelGuide {

// The kind of work a request asks of a model.
enum class Task {
    quick,
    writing,
    longDocument,
    coding,
    planning,
    pictures,
    imageText,
    imagePhoto,
    imageArt,
    imageVector,
    imageQuick,
    imageEdit,
    videoCinematic,
    videoAudio,
    videoQuick,
    videoEdit,
    song,
    instrumental,
    voiceover,
    voiceQuick,
};
const QList<Task>& allTasks();
QString rawValue(Task task);
std::optional<Task> taskFromRaw(const QString& raw);
// The words for a task inside guidance lines ("quick questions").
QString says(Task task, Lang lang);

// One piece of advice about the model in use.
struct Guidance {
    enum class Kind { right, upgrade, cheaper };

    Kind kind = Kind::right;
    ModelGuideFile::Model current;
    std::optional<ModelGuideFile::Model> to;  // nothing when the current model is right
    QString line;                             // one line in the asked language
    Task task = Task::quick;

    friend bool operator==(const Guidance&, const Guidance&) = default;
};

// Where the downloaded guide lives; nothing until the launch points it into the data folder.
std::optional<QString> updateFile();
void setUpdateFile(const std::optional<QString>& path);

// The guide in force: a downloaded guide listing any application, else the
// shipped "Models.json" (kept once read), else nothing.
std::optional<ModelGuideFile> table();

// The first entry one of whose name fragments the lower-cased application name contains.
std::optional<ModelGuideFile::App> entry(const QString& app);

// The model the application uses now: the longest alias the label contains,
// else the model marked default, else the first.
std::optional<ModelGuideFile::Model> current(const QString& app, const std::optional<QString>& label);

// "video", "image", "music", "voice" or "chat".
QString kind(const QString& app);

// The task of a request in an application.
Task task(const QString& app, const QString& message, const QString& reply = QString());

// Whether the application's current model fits the task, or which one would.
std::optional<Guidance> guide(const QString& app, const std::optional<QString>& label, Task task,
                              Lang lang = Lang::en);

// Where the application's model menu is.
QString whereToSwitch(const QString& app, Lang lang = Lang::en);

// Words for a share of the cost ("a third").
QString shareWords(double share, Lang lang);

}  // namespace ModelGuide
