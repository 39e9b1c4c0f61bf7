// The module "orvo_media": the pieces that need Qt Multimedia and Qt Pdf, loaded on first use.
#include "qt_media_player.h"
#include "ui/media_kit.h"

#include <QBuffer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPdfDocument>
#include <QPdfView>
#include <QVideoWidget>

namespace orvo {

class MediaModule : public QObject, public MediaKit {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoMediaKit_iid)
    Q_INTERFACES(orvo::MediaKit)
public:
    void warmUp() override { QMediaDevices::defaultAudioOutput(); }
    MediaPlayer* createPlayer(QObject* parent) override { return new QtMediaPlayer(parent); }

    QWidget* createVideoView(MediaPlayer* player, QWidget* parent) override
    {
        auto* view = new QVideoWidget(parent);
        if (auto* ours = qobject_cast<QtMediaPlayer*>(player)) ours->player()->setVideoOutput(view);
        return view;
    }

    QWidget* createPdfView(const QByteArray& pdf, QWidget* parent) override
    {
        // The document is the view's sibling, made first so that it goes first: closed while
        // its view is half destroyed, it would tell the view of its new state.
        auto* document = new QPdfDocument(parent);
        auto* buffer = new QBuffer(document);
        buffer->setData(pdf);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer);
        if (document->status() != QPdfDocument::Status::Ready) {
            delete document;
            return nullptr;
        }
        auto* view = new QPdfView(parent);
        view->setDocument(document);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return view;
    }
};

}  // namespace orvo

#include "media_module.moc"
