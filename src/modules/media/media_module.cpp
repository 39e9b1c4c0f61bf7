// The module "orvo_media": the pieces that need Qt Multimedia and Qt Pdf, loaded on first use.
#include "qt_media_player.h"
#include "ui/media_kit.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QMediaDevices>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>

namespace orvo {

namespace {

// The film of a player, fitted into the view and centred on black. It paints the pictures the
// player hands out as images, as the TV wall's film does: nothing of it draws through the driver.
class VideoView : public QWidget {
public:
    VideoView(MediaPlayer* player, QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        player->setFramesWanted(true);
        connect(player, &MediaPlayer::frameArrived, this, [this](const QImage& frame) {
            if (frame.isNull()) return;
            frame_ = frame;
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (frame_.isNull()) return;
        const QSize shown = frame_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, frame_);
    }

private:
    QImage frame_;
};

}  // namespace

class MediaModule : public QObject, public MediaKit {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoMediaKit_iid)
    Q_INTERFACES(orvo::MediaKit)
public:
    void warmUp() override
    {
        startMediaFramework();
        QMediaDevices::defaultAudioOutput();
    }
    MediaPlayer* createPlayer(QObject* parent) override { return new QtMediaPlayer(parent); }

    QWidget* createVideoView(MediaPlayer* player, QWidget* parent) override
    {
        return new VideoView(player, parent);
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
