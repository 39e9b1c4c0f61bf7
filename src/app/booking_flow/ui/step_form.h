#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace orvo {

// One labelled entry of a flow step: the label above, a one-line field (or a text box of a few
// lines) with its hint, and the field's error below it while one is set. Texts are given
// translated; the error is given by its English key and translated here.
class StepField : public QWidget {
    Q_OBJECT
public:
    // `lines` 1: a one-line field; more: a text box that tall.
    StepField(const QString& label, const QString& hint, int lines = 1, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setLabel(const QString& label);
    void setHint(const QString& hint);
    // The most characters the field takes; reaching it shows why typing stops.
    void setMaxLength(int length);
    // Capitalises what is typed: the first letter of each word (names) or of each sentence.
    enum class Capitals { none, words, sentences };
    void setCapitals(Capitals capitals) { capitals_ = capitals; }
    // None clears it.
    void setError(const std::optional<QString>& messageKey);
    QString errorText() const;
    QLineEdit* line() const { return line_; }
    QPlainTextEdit* box() const { return box_; }
    QWidget* editor() const;

signals:
    void edited(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    QLabel* label_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    QLabel* error_;
    std::optional<QString> errorKey_;
    QLabel* limit_ = nullptr;
    Capitals capitals_ = Capitals::none;
    bool applying_ = false;
};

// A heading inside a step's form, and the muted line under one.
QLabel* stepHeading(const QString& text, QWidget* parent = nullptr);
QLabel* stepNote(const QString& text, QWidget* parent = nullptr);
// A red message line (hidden while empty).
QLabel* stepError(QWidget* parent = nullptr);
// The quick-fill button of a step's header: a flash icon, "Fill with mock data".
QToolButton* quickFillButton(QWidget* parent = nullptr);
// Whether the signed-in user may fill steps with sample data.
bool stepQuickFillEnabled();
// Test seam: forces the answer of stepQuickFillEnabled (none: the signed-in user decides).
void setStepQuickFillForTesting(std::optional<bool> enabled);

}  // namespace orvo
