#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One question of the backend's questionnaire for an engagement type.
struct Question {
    enum class Type { text, singleChoice, multipleChoice, yesNo, unknown };

    QString id;  // the answer's key
    QString question;  // shown as it comes
    Type type = Type::text;
    QString typeName;  // as the backend sent it
    bool required = false;
    QStringList options;
    std::optional<QString> placeholder;
    std::optional<QString> helpText;

    static Question fromJson(const QJsonObject& json);
};

// The reply of GET /api/bookings/questionnaire: its "questionnaire" list. A reply without that list
// is a failure (nullopt); elements that are not objects, or carry no id or question, are dropped.
std::optional<QList<Question>> questionsFromReply(const QJsonObject& reply);

// The answers given to a questionnaire, by question id, and the map they are sent as:
// text → the trimmed text; single choice → the option; multiple choice → the options joined by
// ", " in the order they were chosen; yes/no → "Yes" or "No" (English in every language).
// A question left unanswered is sent as the empty text, a yes/no one included. Questions of a type
// the client does not know carry no answer.
class QuestionnaireAnswers {
public:
    enum class YesNo { yes, no };

    QuestionnaireAnswers() = default;
    // Seeds each question's answer from `initial` (question id to text). A multiple-choice text is
    // split back into the options it was made of, so an option that itself holds ", " stays whole;
    // a piece that names no option is kept as a choice of its own. A yes/no text is "Yes" or else
    // "No", except the empty text, which is how an unanswered one was sent: it stays unanswered.
    void seed(const QList<Question>& questions, const QJsonObject& initial);

    QString text(const QString& id) const { return texts_.value(id); }
    void setText(const QString& id, const QString& text) { texts_.insert(id, text); }
    QString single(const QString& id) const { return singles_.value(id); }
    void choose(const QString& id, const QString& option) { singles_.insert(id, option); }
    QStringList multiple(const QString& id) const { return multiples_.value(id); }
    // Adds the option at the end of the choice, or takes it out.
    void toggle(const QString& id, const QString& option);
    std::optional<YesNo> yesNo(const QString& id) const;
    void setYesNo(const QString& id, YesNo answer) { yesNo_.insert(id, answer); }

    // The English message key of the first required question left unanswered, with that question
    // for its "%s"; none when every required one is answered. A required text question left blank
    // gives "This question is required".
    std::optional<QPair<QString, QString>> firstMissing(const QList<Question>& questions) const;
    // The answers map of every question of a known type, in order.
    QJsonObject answers(const QList<Question>& questions) const;
    // Only the questions answered so far.
    QJsonObject partial(const QList<Question>& questions) const;

    // A stored multiple-choice text split back into options (see seed()).
    static QStringList splitChoices(const QString& stored, const QStringList& options);

private:
    QHash<QString, QString> texts_;
    QHash<QString, QString> singles_;
    QHash<QString, QStringList> multiples_;
    QHash<QString, YesNo> yesNo_;
};

}  // namespace orvo
