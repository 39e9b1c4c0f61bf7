#pragma once

#include <QLineEdit>
#include <QWidget>
#include <optional>

class QLabel;
class QToolButton;

namespace orvo {

// A single-line field of the account pages: the line edit, optionally a fixed box joined to its
// end (the "@…" of a corporate user name) or an eye button that shows or hides the text, and an
// error text under it. A corporate user name takes the part before "@" only: typing "@" moves on
// to the box, which then shows the domain as it is typed (Backspace takes it back), so the field
// holds exactly the name that will be sent.
class AccountField : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Plain, CorporateUser, Password };
    AccountField(Kind kind, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QString text() const { return edit_->text(); }
    void setText(const QString& text);
    // Corporate user names: what was typed after an "@" (the domain, which is never sent); the
    // box at the field's end shows it.
    QString typedDomain() const { return domain_; }
    void setPlaceholder(const QString& text) { edit_->setPlaceholderText(text); }

    void setError(const std::optional<QString>& error);
    std::optional<QString> error() const { return error_; }

    // Password fields: whether the text is hidden.
    bool isHidden() const { return edit_->echoMode() != QLineEdit::Normal; }
    void setHidden(bool hidden);
    QToolButton* eyeButton() const { return eye_; }
    // Tooltips of the eye button while hidden and while shown (none by default).
    void setEyeTooltips(const QString& whileHidden, const QString& whileShown);

signals:
    void eyeToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void joinToEnd();
    void takeEdit(const QString& text);
    void showDomain();

    Kind kind_;
    QLineEdit* edit_;
    QToolButton* eye_ = nullptr;
    QLabel* suffix_ = nullptr;
    // Corporate user names: an "@" was typed; what follows goes to the box, not the name.
    bool domainMode_ = false;
    QString domain_;
    QString lastText_;
    QLabel* errorLabel_;
    std::optional<QString> error_;
    QString tipHidden_, tipShown_;
};

}  // namespace orvo
