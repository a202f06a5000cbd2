#include "vocabulary/Wizard.h"

namespace {

QString separator(Lang lang) {
    return lang == Lang::ar ? QStringLiteral("\u060C ") : QStringLiteral(", ");
}

// "A café" reads "a café" in the middle of the goal sentence.
QString lowerFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toLower() + text.mid(first);
}

// The subject: the first step's answers, a picked choice lower-cased at its
// start in English since it goes mid-sentence; typed text stays as typed.
QString mainText(const WizardStep& first, const QStringList& answers, Lang lang) {
    QStringList parts;
    for (const QString& answer : answers) {
        bool isChoice = false;
        for (const Words& choice : first.choices)
            if (choice[lang] == answer) {
                isChoice = true;
                break;
            }
        parts.append(isChoice && lang == Lang::en ? lowerFirst(answer) : answer);
    }
    const QString text = parts.join(separator(lang));
    if (!text.isEmpty())
        return text;
    return lang == Lang::ar ? QStringLiteral("مشروعي") : QStringLiteral("my project");
}

QString picturesLine(int count, Lang lang) {
    const QString n = QString::number(count);
    if (lang == Lang::ar)
        return QStringLiteral("الصور المرفقة (") + n +
               QStringLiteral(") مراجع بصرية: طابق أسلوبها وألوانها وإحساسها.");
    return QStringLiteral("The ") + n + QStringLiteral(" attached picture") +
           (count == 1 ? QStringLiteral(" is a") : QStringLiteral("s are")) +
           QStringLiteral(" visual reference: match the style, colours and feel.");
}

}  // namespace

PromptRequest Wizard::request(const QHash<QString, QStringList>& answers, const QStringList& links,
                              int pictures, Target target, Lang lang) const {
    PromptRequest request;
    request.kindID = kind;
    request.target = target;
    request.lang = lang;
    // A wizard without steps is not a valid one; it reads as if nothing was answered.
    const QString main = steps.isEmpty() ? mainText({}, {}, lang)
                                         : mainText(steps.first(), answers.value(steps.first().id), lang);
    QString text = goal[lang];
    request.goal = text.replace(QStringLiteral("{main}"), main);

    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QStringList given = answers.value(steps[i].id);
        if (given.isEmpty())
            continue;
        QString line = steps[i].line[lang];
        request.lines.append(line.replace(QStringLiteral("%@"), given.join(separator(lang))));
    }
    if (!links.isEmpty()) {
        const QString leadIn =
            lang == Lang::ar
                ? QStringLiteral("مراجع للاستلهام (اطّلع عليها واستخدم أسلوبها لا محتواها): ")
                : QStringLiteral(
                      "References to learn from (study them and use their approach, not their content): ");
        request.lines.append(leadIn + links.join(QStringLiteral(", ")));
    }
    if (pictures > 0)
        request.lines.append(picturesLine(pictures, lang));
    return request;
}
