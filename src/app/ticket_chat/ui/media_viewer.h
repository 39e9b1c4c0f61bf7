#pragma once

#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/ui/conversation_view.h"

#include <QList>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace orvo {

class Spinner;

// The full-window viewer of the chat's attachments on black: a zoomable image, a video with its
// controls, the audio card, a PDF, or a file page with "Download File". Left and Right go to the
// conversation's previous and next attachment, Esc closes. The top bar downloads the shown file.
class MediaViewer : public QWidget {
    Q_OBJECT
public:
    MediaViewer(QList<ChatMedia> items, int index, QWidget* parent = nullptr);
    ~MediaViewer() override;

    // Opens the viewer over `context`'s window.
    static MediaViewer* open(QWidget* context, const QList<ChatMedia>& items, int index);
    // Saves `media` in the downloads folder (see downloadAttachment).
    static QCoro::Task<QString> downloadToFolder(ChatMedia media);

    int index() const { return index_; }
    const ChatMedia& current() const { return items_.at(index_); }
    attachment_kinds::ViewerKind kind() const;
    // The page of the shown kind (for tests: its objectName tells the kind).
    QWidget* page() const { return page_; }
    bool isDownloading() const { return downloading_; }

    void step(int delta);

signals:
    void downloaded(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrent();
    QCoro::Task<void> runDownload();

    QList<ChatMedia> items_;
    int index_ = 0;
    QLabel* title_ = nullptr;
    QLabel* position_ = nullptr;
    QToolButton* download_ = nullptr;
    Spinner* downloadSpinner_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* page_ = nullptr;
    bool downloading_ = false;
};

}  // namespace orvo
