#pragma once

#include "core/form_draft.h"
#include "ui/panel_route.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvo {

class FieldsDraft;
class Spinner;

// The one look of a small form in a plain centred dialog: a title, an optional text, the form's
// own column, then Cancel and the confirming button at the right end. While it is busy (a request
// runs) every control in it is disabled, the confirming button shows a small spinner in place of
// its label, and neither Esc nor a click outside closes it; when the request fails the form is
// enabled again with everything it held. Texts given here are shown as plain text.
class FormDialog {
public:
    enum class Tone { neutral, danger, success };

    FormDialog(QWidget* context, const QString& objectName, const QString& title, const QString& text = {},
               int maxWidth = 460);

    QWidget* content() const { return content_; }
    QVBoxLayout* column() const { return column_; }
    PanelRoute* route() const { return route_; }
    QLabel* textLabel() const { return text_; }

    // A caption above a field, a muted note and a field's error line (hidden until set).
    QLabel* addCaption(const QString& text);
    QLabel* addNote(const QString& text);
    QLabel* addErrorLine(const QString& objectName);
    // The style sheet of the dialog's text fields.
    static QString fieldStyle();

    // Adds the button row; returns the confirming button. Cancel closes the dialog with nothing.
    QPushButton* addButtons(const QString& confirmLabel, Tone tone = Tone::neutral);
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Keeps what is typed and chosen in the dialog's fields in `draft` as it changes (FieldsDraft)
    // and, when the draft holds something, fills the fields from it under a notice with "Discard".
    // Called once the fields are in place, before open(). Closing with a result (what the dialog
    // sent was taken) clears the draft; Cancel, Esc, a click outside or a sign-out keep it.
    void keepDraft(const FormDraft& draft);
    FieldsDraft* fieldsDraft() const { return draft_; }

    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

    // Shows the dialog, with the keyboard in `first` when given.
    void open(QWidget* first = nullptr);
    // Whether it is still on screen (not closed, not deleted).
    bool isOpen() const;
    void close(std::optional<QVariant> result = std::nullopt);

    // The dialog that holds `widget` (its busy state travels with the dialog's content).
    static FormDialog* of(const QWidget* widget);

private:
    QPointer<PanelRoute> route_;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
    Spinner* spinner_ = nullptr;
    FieldsDraft* draft_ = nullptr;
    QString confirmLabel_;
    bool busy_ = false;
};

}  // namespace orvo
