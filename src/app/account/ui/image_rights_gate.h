#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace orvo {

class Spinner;

// Asks a visitor for permission to use images of them before the badge is shown. The host page
// gives the visitor's name and the action that records the consent; the gate runs it once per
// press and shows a message when it fails. Declining only shows an explanation.
class ImageRightsGate : public QWidget {
    Q_OBJECT
public:
    using AcceptAction = std::function<QCoro::Task<void>()>;
    static constexpr int kMaxWidth = 520;

    ImageRightsGate(QString nome, AcceptAction onAccept, QWidget* parent = nullptr);

    bool saving() const { return saving_; }
    bool declined() const { return declined_; }
    std::optional<QString> errorText() const { return error_; }
    // The greeting for a name: with its first word, or the greeting without a name.
    static QString greeting(const QString& nome);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> submitAcceptance();
    void refresh();
    void retranslate();

    QString nome_;
    AcceptAction onAccept_;
    bool saving_ = false;
    bool declined_ = false;
    std::optional<QString> error_;

    QStackedWidget* views_;
    QLabel* title_;
    QLabel* greeting_;
    QList<QLabel*> items_;
    QWidget* errorBox_;
    QLabel* errorLabel_;
    QPushButton* accept_;
    Spinner* acceptSpinner_;
    QPushButton* decline_;
    QLabel* explanationTitle_;
    QLabel* explanationText_;
    QPushButton* back_;
};

}  // namespace orvo
