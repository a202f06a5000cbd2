#include "content/ModelGuide.h"

#include "vocabulary/Graphemes.h"
#include "content/Library.h"
#include "content/Pricing.h"
#include "content/StoreFile.h"

#include <QDir>
#include <QMutex>

#include <cmath>

namespace {

using std::nullopt;
using Model = ModelGuideFile::Model;

struct TaskWords {
    ModelGuide::Task task;
    const char* raw;
    const char* en;
    const char* ar;
};

const std::array<TaskWords, 20>& taskTable() {
    using T = ModelGuide::Task;
    static const std::array<TaskWords, 20> table{{
        {T::quick, "quick", "quick questions", "الأسئلة السريعة"},
        {T::writing, "writing", "writing", "الكتابة"},
        {T::longDocument, "longDocument", "long documents", "المستندات الطويلة"},
        {T::coding, "coding", "code", "البرمجة"},
        {T::planning, "planning", "multi-step maths and plans", "الرياضيات والخطط متعددة الخطوات"},
        {T::pictures, "pictures", "pictures", "الصور"},
        {T::imageText, "imageText", "words inside pictures", "النصوص داخل الصور"},
        {T::imagePhoto, "imagePhoto", "photoreal pictures", "الصور الواقعية"},
        {T::imageArt, "imageArt", "artwork", "الأعمال الفنية"},
        {T::imageVector, "imageVector", "logos and SVG", "الشعارات وSVG"},
        {T::imageQuick, "imageQuick", "quick sketches", "الرسوم السريعة"},
        {T::imageEdit, "imageEdit", "editing a picture", "تعديل صورة"},
        {T::videoCinematic, "videoCinematic", "cinematic video", "الفيديو السينمائي"},
        {T::videoAudio, "videoAudio", "video with sound and dialogue", "الفيديو بالصوت والحوار"},
        {T::videoQuick, "videoQuick", "quick video drafts", "مسودات الفيديو السريعة"},
        {T::videoEdit, "videoEdit", "remaking a clip", "إعادة صنع مقطع"},
        {T::song, "song", "songs with vocals", "الأغاني بأصوات"},
        {T::instrumental, "instrumental", "instrumentals", "الموسيقى الآلية"},
        {T::voiceover, "voiceover", "expressive voiceover", "التعليق الصوتي المعبّر"},
        {T::voiceQuick, "voiceQuick", "quick voice drafts", "مسودات الصوت السريعة"},
    }};
    return table;
}

// One list of request words and the task it points to.
struct TaskList {
    ModelGuide::Task task;
    QStringList words;
};

// The lists of each kind of application, in the order they are tried, and
// the task when none hits.
struct KindLists {
    QList<TaskList> lists;
    ModelGuide::Task fallback;
};

const KindLists* listsOf(const QString& kind) {
    using T = ModelGuide::Task;
    static const KindLists video{
        {
            {T::videoEdit, {"remake", "swap", "replace", "recast", "edit this clip", "استبدل"}},
            {T::videoAudio, {"dialogue", "talking", "says", "voice", "sound", "lip", "حوار", "يتكلم", "صوت"}},
            {T::videoQuick, {"quick", "draft", "test", "rough", "سريع", "مسودة"}},
        },
        T::videoCinematic};
    static const KindLists image{
        {
            {T::imageVector, {"svg", "vector", "icon", "logo", "شعار", "أيقونة"}},
            {T::imageText,
             {"text", "words", "headline", "caption", "poster", "title", "نص", "عنوان", "ملصق"}},
            {T::imageEdit, {"edit", "change the", "remove", "عدّل", "أزل"}},
            {T::imagePhoto, {"photo", "realistic", "product shot", "portrait", "واقعي", "صورة منتج"}},
            {T::imageQuick, {"quick", "draft", "explore", "ideas", "سريع"}},
        },
        T::imageArt};
    static const KindLists music{
        {
            {T::instrumental,
             {"instrumental", "no vocals", "background music", "beat", "موسيقى خلفية", "بدون غناء"}},
        },
        T::song};
    static const KindLists voice{{
                                     {T::voiceQuick, {"draft", "quick", "long", "audiobook", "مسودة"}},
                                 },
                                 T::voiceover};
    if (kind == u"video")
        return &video;
    if (kind == u"image")
        return &image;
    if (kind == u"music")
        return &music;
    if (kind == u"voice")
        return &voice;
    return nullptr;
}

bool containsAny(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word))
            return true;
    return false;
}

ModelGuide::Task fromWork(Pricing::Work work) {
    using T = ModelGuide::Task;
    switch (work) {
        case Pricing::Work::quick:
            return T::quick;
        case Pricing::Work::writing:
            return T::writing;
        case Pricing::Work::longDocument:
            return T::longDocument;
        case Pricing::Work::coding:
            return T::coding;
        case Pricing::Work::pictures:
            return T::pictures;
        case Pricing::Work::planning:
            return T::planning;
    }
    return T::quick;
}

// The guide documents: the download location, and the shipped guide once it
// has been read, with the resource folder it came from.
QMutex guideMutex;
std::optional<QString> updatePath;
std::optional<std::pair<QString, ModelGuideFile>> loaded;

std::optional<ModelGuideFile> shipped() {
    const std::optional<QString> folder = Library::resources();
    if (!folder)
        return nullopt;
    {
        QMutexLocker lock(&guideMutex);
        if (loaded && loaded->first == *folder)
            return loaded->second;
    }
    const std::optional<QByteArray> bytes =
        StoreFile::read(QDir(*folder).filePath(QStringLiteral("Models.json")));
    std::optional<ModelGuideFile> file = bytes ? ModelGuideFile::fromJson(*bytes) : nullopt;
    if (file) {
        QMutexLocker lock(&guideMutex);
        loaded = std::make_pair(*folder, *file);
    }
    return file;
}

// The first of the cheapest models; the first of the dearest.
const Model* cheapest(const QList<const Model*>& models) {
    const Model* best = nullptr;
    for (const Model* m : models)
        if (!best || m->cost < best->cost)
            best = m;
    return best;
}

const Model* dearest(const QList<Model>& models) {
    const Model* best = nullptr;
    for (const Model& m : models)
        if (!best || m.cost > best->cost)
            best = &m;
    return best;
}

QString shareLine(const Model& to, const QString& taskWords, double share, Lang lang) {
    const QString words = ModelGuide::shareWords(share, lang);
    if (lang == Lang::ar)
        return to.name + QStringLiteral(" يؤدي ") + taskWords + QStringLiteral(" بالجودة نفسها، بنحو ") +
               words + QStringLiteral(" التكلفة.");
    return to.name + QStringLiteral(" does ") + taskWords + QStringLiteral(" as well, at about ") + words +
           QStringLiteral(" of the cost.");
}

QString upgradeLine(const Model& to, const QString& taskWords, double ratio, Lang lang) {
    const QString multiple =
        (ratio < 1.9 ? QString::asprintf("%.1f", ratio) : QString::asprintf("%.0f", std::round(ratio))) +
        QChar(0x00D7);
    if (lang == Lang::ar)
        return QStringLiteral("انتقل إلى ") + to.name + QStringLiteral(": نحو ") + multiple +
               QStringLiteral(" التكلفة، وأفضل في ") + taskWords + QLatin1Char('.');
    return QStringLiteral("Switch to ") + to.name + QStringLiteral(": about ") + multiple +
           QStringLiteral(" the cost, better for ") + taskWords + QLatin1Char('.');
}

QString sameCostLine(const Model& to, const QString& taskWords, Lang lang) {
    if (lang == Lang::ar)
        return QStringLiteral("انتقل إلى ") + to.name + QStringLiteral(": أفضل في ") + taskWords +
               QStringLiteral(" وبتكلفة مماثلة أو أقل.");
    return QStringLiteral("Switch to ") + to.name + QStringLiteral(": better for ") + taskWords +
           QStringLiteral(", at the same cost or less.");
}

}  // namespace

namespace ModelGuide {

const QList<Task>& allTasks() {
    static const QList<Task> tasks = [] {
        QList<Task> out;
        for (const TaskWords& t : taskTable())
            out.append(t.task);
        return out;
    }();
    return tasks;
}

QString rawValue(Task task) {
    return QString::fromLatin1(taskTable()[std::size_t(task)].raw);
}

std::optional<Task> taskFromRaw(const QString& raw) {
    for (const TaskWords& t : taskTable())
        if (raw == QLatin1String(t.raw))
            return t.task;
    return nullopt;
}

QString says(Task task, Lang lang) {
    const TaskWords& t = taskTable()[std::size_t(task)];
    return QString::fromUtf8(lang == Lang::ar ? t.ar : t.en);
}

std::optional<QString> updateFile() {
    QMutexLocker lock(&guideMutex);
    return updatePath;
}

void setUpdateFile(const std::optional<QString>& path) {
    QMutexLocker lock(&guideMutex);
    updatePath = path;
}

std::optional<ModelGuideFile> table() {
    if (const std::optional<QString> path = updateFile())
        if (const std::optional<QByteArray> bytes = StoreFile::read(*path))
            if (std::optional<ModelGuideFile> file = ModelGuideFile::fromJson(*bytes);
                file && !file->apps.isEmpty())
                return file;
    return shipped();
}

std::optional<ModelGuideFile::App> entry(const QString& app) {
    const std::optional<ModelGuideFile> guide = table();
    if (!guide)
        return nullopt;
    const QString name = app.toLower();
    for (const ModelGuideFile::App& a : guide->apps)
        for (const QString& fragment : a.names)
            if (name.contains(fragment))
                return a;
    return nullopt;
}

std::optional<Model> current(const QString& app, const std::optional<QString>& label) {
    const std::optional<ModelGuideFile::App> found = entry(app);
    if (!found)
        return nullopt;
    const QString lower = label.value_or(QString()).toLower();
    const Model* best = nullptr;
    qsizetype bestLength = -1;
    for (const Model& m : found->models)
        for (const QString& alias : m.aliases)
            if (!alias.isEmpty() && lower.contains(alias)) {
                const qsizetype length = Graphemes::count(alias);
                if (length > bestLength) {
                    best = &m;
                    bestLength = length;
                }
            }
    if (best)
        return *best;
    for (const Model& m : found->models)
        if (m.isDefault.value_or(false))
            return m;
    if (found->models.isEmpty())
        return nullopt;
    return found->models.first();
}

QString kind(const QString& app) {
    static const std::array<std::pair<const char*, QStringList>, 4> groups{{
        {"video", {"higgsfield", "runway", "kling", "veo", "flow", "luma", "pika"}},
        {"image", {"midjourney", "ideogram", "flux", "leonardo"}},
        {"music", {"suno", "udio"}},
        {"voice", {"elevenlabs"}},
    }};
    const QString name = app.toLower();
    for (const auto& [kindName, words] : groups)
        if (containsAny(name, words))
            return QString::fromLatin1(kindName);
    return QStringLiteral("chat");
}

Task task(const QString& app, const QString& message, const QString& reply) {
    const KindLists* lists = listsOf(kind(app));
    if (!lists)
        return fromWork(Pricing::work(message, reply));
    const QString text = (message + QLatin1Char(' ') + Graphemes::prefix(reply, 400)).toLower();
    for (const TaskList& list : lists->lists)
        if (containsAny(text, list.words))
            return list.task;
    return lists->fallback;
}

std::optional<Guidance> guide(const QString& app, const std::optional<QString>& label, Task task, Lang lang) {
    const std::optional<ModelGuideFile::App> found = entry(app);
    if (!found)
        return nullopt;
    const std::optional<Model> now = current(app, label);
    if (!now)
        return nullopt;
    const QString raw = rawValue(task);
    QList<const Model*> fitting;
    for (const Model& m : found->models)
        if (m.bestFor.contains(raw))
            fitting.append(&m);
    const QString words = says(task, lang);
    Guidance g;
    g.current = *now;
    g.task = task;

    if (now->bestFor.contains(raw)) {
        // Never "switch" to the model already in use, even when it costs nothing.
        QList<const Model*> cheaper;
        for (const Model* m : fitting)
            if (m->cost <= 0.45 * now->cost && *m != *now)
                cheaper.append(m);
        if (const Model* to = cheapest(cheaper)) {
            g.kind = Guidance::Kind::cheaper;
            g.to = *to;
            g.line = shareLine(*to, words, to->cost / now->cost, lang);
        } else {
            g.kind = Guidance::Kind::right;
            g.line = lang == Lang::ar ? QStringLiteral("النموذج المناسب لـ") + words + QLatin1Char('.')
                                      : QStringLiteral("Right model for ") + words + QLatin1Char('.');
        }
        return g;
    }

    const Model* candidate = fitting.isEmpty() ? dearest(found->models) : cheapest(fitting);
    if (*candidate == *now) {
        g.kind = Guidance::Kind::right;
        g.line = lang == Lang::ar ? QStringLiteral("النموذج المناسب هنا.")
                                  : QStringLiteral("Right model for this.");
        return g;
    }
    const double ratio = candidate->cost / std::max(now->cost, 0.01);
    g.to = *candidate;
    if (ratio > 1.15) {
        g.kind = Guidance::Kind::upgrade;
        g.line = upgradeLine(*candidate, words, ratio, lang);
    } else if (ratio <= 0.45) {
        g.kind = Guidance::Kind::cheaper;
        g.line = shareLine(*candidate, words, ratio, lang);
    } else {
        g.kind = Guidance::Kind::cheaper;
        g.line = sameCostLine(*candidate, words, lang);
    }
    return g;
}

QString whereToSwitch(const QString& app, Lang lang) {
    if (const std::optional<ModelGuideFile::App> found = entry(app))
        return lang == Lang::ar && found->where_ar ? *found->where_ar : found->where;
    return Pricing::howToSwitch(app, lang);
}

QString shareWords(double share, Lang lang) {
    const bool ar = lang == Lang::ar;
    if (share <= 0.07)
        return ar ? QStringLiteral("جزء صغير من") : QStringLiteral("a small fraction");
    if (share <= 0.22)
        return ar ? QStringLiteral("خُمس") : QStringLiteral("a fifth");
    if (share <= 0.36)
        return ar ? QStringLiteral("ثلث") : QStringLiteral("a third");
    return ar ? QStringLiteral("أقل من نصف") : QStringLiteral("under half");
}

}  // namespace ModelGuide
