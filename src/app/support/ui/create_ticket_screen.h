#pragma once

#include "core/form_draft.h"
#include "support/new_ticket_form.h"
#include "ui/attachment_picker.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace orvo {

class DraftNotice;
class LengthCounter;
class RequestScope;
class Spinner;

// One picked file as a square tile: the picture (images) or the kind's icon with the extension;
// while it uploads a dark veil with the progress; a failed upload a red veil with "Upload Failed"
// and a retry button. The remove button shows whenever no upload runs.
class FileTile : public QWidget {
    Q_OBJECT
public:
    FileTile(QWidget* parent = nullptr);
    void show(const NewTicketForm::File& file, bool uploading);
    // The dark veil with the progress: only while a run uploads the file.
    bool showsProgress() const { return progressShown_; }
    QToolButton* removeButton() const { return remove_; }
    QToolButton* retryButton() const { return retry_; }
    QSize sizeHint() const override { return {120, 120}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

signals:
    void removeClicked();
    void retryClicked();
    void previewClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    NewTicketForm::File::State state_ = NewTicketForm::File::State::idle;
    double progress_ = 0;
    bool progressShown_ = false;
    QString name_;
    QImage picture_;
    QToolButton* remove_;
    QToolButton* retry_;
};

// The page at "/app/support/create": title, description, category, priority, platform (detected
// when the page opens) and up to six files. Submitting uploads the files one after another, then
// creates the ticket. A file that fails to upload stays on the page, marked as failed, with retry
// and remove; the ticket is created only once every file left on the page has reached the backend
// (the people sending it chose those files). A failed creation keeps every field and file.
// What the person typed and chose (with the files' places) is kept as the signed-in user's draft
// while the page is open, so that Esc, the back arrow, another page or the session's end loses
// nothing: the page opens again filled from it, under a notice that can discard it. A created
// ticket clears it.
// A ticket is sent with a request id that the backend keeps one ticket for. When its reply is lost
// (cut after the write, or late past the time limit) the page reads the person's tickets back
// before anything can be sent again: made, the draft goes and the ticket opens; not made, the form
// stays ready to send; when even that cannot be told, a notice says to check and stays until it is
// dismissed, and the next Submit looks again first. The draft remembers a send not yet settled, so
// that the page opened again looks first too.
// The page's requests end with it: leaving it (another page, a sign-out, closing the window)
// cancels them, uploads included, and frees what they hold.
class CreateTicketScreen : public QWidget {
    Q_OBJECT
public:
    explicit CreateTicketScreen(QWidget* parent = nullptr);
    ~CreateTicketScreen() override;

    const NewTicketForm& form() const { return form_; }
    QList<FileTile*> tiles() const { return tiles_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCoro::Task<void> detectPlatform();
    QCoro::Task<void> restoreDraft();
    void keepDraft();
    void discardDraft();
    void addFiles();
    QCoro::Task<void> addPicked(AttachmentPickerDialog::Picked picked);
    QCoro::Task<void> submit();
    // Uploads every file not yet uploaded; false when one failed or the run was cancelled.
    QCoro::Task<bool> uploadPending(QList<int> indices);
    QCoro::Task<void> retryUpload(int index);
    QCoro::Task<bool> uploadOne(int index);
    QCoro::Task<void> preview(int index);
    // Whether the last send made the ticket, from the person's list read back.
    struct SentLookup {
        enum class Outcome { made, notMade, unknown } outcome = Outcome::unknown;
        QString ticketId;
    };
    QCoro::Task<SentLookup> lookUpSent();
    // Acts on a lookup: made opens the ticket (for a draft restored on a new visit: empties the form
    // and says the ticket was made), unknown shows the notice to check; true for both.
    bool settle(const SentLookup& found, bool restored = false);
    void readyToSendAgain();
    // A restored draft whose send was never settled: looked up before anything else.
    QCoro::Task<void> settleRestored();
    void fillSample();
    void leave();
    void readFields();
    void showFiles();
    void showBusy();
    void showErrors();
    void retranslate();
    void applyLook();
    void message(const QString& text, bool error);

    NewTicketForm form_;
    FormDraft draft_;
    bool platformChosen_ = false;   // by the person (a restored draft included), not the detection
    bool restoring_ = false;
    std::optional<Platform> detected_;
    bool cancelRequested_ = false;
    RequestScope* requests_ = nullptr;  // every request of the page, ended with it
    bool triedSubmit_ = false;
    QToolButton* back_ = nullptr;
    QLabel* heading_ = nullptr;
    QToolButton* quickFill_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleError_ = nullptr;
    LengthCounter* titleCounter_ = nullptr;
    DraftNotice* notice_ = nullptr;
    DraftNotice* checkNotice_ = nullptr;  // "may have been created": stays until dismissed
    QLabel* descriptionLabel_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLabel* descriptionError_ = nullptr;
    QLabel* filesWaiting_ = nullptr;  // says the ticket waits while a file failed to upload
    QLabel* categoryLabel_ = nullptr;
    QComboBox* category_ = nullptr;
    QLabel* priorityLabel_ = nullptr;
    QComboBox* priority_ = nullptr;
    QLabel* platformLabel_ = nullptr;
    QComboBox* platform_ = nullptr;
    QLabel* filesLabel_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    QList<FileTile*> tiles_;
    QPushButton* submit_ = nullptr;
    QPushButton* cancel_ = nullptr;
    Spinner* busy_ = nullptr;
};

}  // namespace orvo
