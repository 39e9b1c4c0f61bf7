#pragma once

#include <QJsonObject>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class PublicPageFrame;

// A visitor's public badge page ("/b/<short code>" and "/attendee/<id>"), open to anyone with the
// link: it asks for the visitor's consent to the use of their image, then shows their badge with
// the visit's date, time and place and lets them print it or save it as a PDF. Its requests carry
// no session cookie; the code travels as one path segment, whatever it holds.
class InviteScreen : public QWidget {
    Q_OBJECT
public:
    // invalid: the backend says the link is dead; unreachable: the record could not be read for
    // any other reason (a server error, a time-out, no connection), with a way to try again.
    enum class View { loading, invalid, unreachable, consent, badge };

    InviteScreen(QString code, QWidget* parent = nullptr);

    View view() const { return view_; }
    const std::optional<QJsonObject>& record() const { return record_; }

    // Records the consent, then loads the record again (a failure is the gate's to show).
    QCoro::Task<void> acceptImageRights();

signals:
    void viewChanged(View view);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> load();
    void render();
    void buildBadgeView();
    void retranslate();

    QString code_;
    std::optional<QJsonObject> record_;
    bool loading_ = true;
    bool failed_ = false;   // the last load failed
    bool dead_ = false;     // ... with an answer that means the link is dead
    View view_ = View::loading;

    PublicPageFrame* frame_;
    QStackedWidget* views_;
    QLabel* invalidTitle_ = nullptr;
    QLabel* invalidText_ = nullptr;
    QLabel* unreachableTitle_ = nullptr;
    QPushButton* retry_ = nullptr;
    QWidget* consentHost_ = nullptr;
    QVBoxLayout* consentLayout_ = nullptr;
    QWidget* badgeHost_ = nullptr;
    QVBoxLayout* badgeLayout_ = nullptr;
};

}  // namespace orvo
