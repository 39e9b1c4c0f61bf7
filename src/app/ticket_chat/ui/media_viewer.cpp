/*
 * Shows one attachment at a time on a black page, under a bar that closes it, downloads it and
 * tells its place in the list. showCurrent() builds a page to suit the kind of the current item,
 * and step(), driven by the arrow keys, moves index_ and calls it again. Pictures and PDFs are
 * read whole through fetchBytes(), while sound and film are handed to a player by address. Loading
 * runs in coroutines that may outlive the page they fill, so they hold widgets by QPointer and
 * look at them again after waiting.
 */
#include "ticket_chat/ui/media_viewer.h"

#include "core/api_errors.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/http_client_factory.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "platform/worker_pool.h"
#include "ticket_chat/attachment_download.h"
#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/chat_palette.h"
#include "ui/material_icon.h"
#include "ui/media_kit.h"
#include "ui/panel_route.h"
#include "ui/picture_frames.h"
#include "ui/snack_bar.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/zoomable_image.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QCoro/QCoroNetworkReply>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ak = attachment_kinds;

namespace {

// 209,715,200 bytes. A file of exactly this size still passes, since both checks refuse only what
// is larger. The whole content is held in memory, so this also bounds what one page may take.
constexpr qint64 kMaxViewedBytes = 200LL * 1024 * 1024;

// Whether the viewer may open `media` from where it is: an address the chat may fetch, or a file
// the person chose on this machine.
bool mayOpen(const ChatMedia& media)
{
    // The flag picks the rule, and the address must then satisfy it: a web address marked as on
    // this machine is refused because it is not a file: URL, and a file: URL without the mark has
    // to pass mayFetch().
    const QUrl address(media.url);
    return media.onThisMachine ? address.isLocalFile() : ak::mayFetch(address);
}

// The bytes of a file on this machine, at most kMaxViewedBytes, read away from the window's thread.
QCoro::Task<QByteArray> readLocal(QString path)
{
    // The worker hands its failure back as text instead of throwing. QtConcurrent passes only
    // QException types across threads as they are; another type would reach the waiting side as
    // QUnhandledException, with no message to show.
    struct Read {
        QByteArray bytes;
        QString failure;
    };
    // Captures the path by value, as it runs on a pool thread.
    const auto readWhole = [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return Read{{}, file.errorString()};
        // The size is checked before reading, so a file that is too large costs no memory.
        if (file.size() > kMaxViewedBytes) return Read{{}, u"File too large to show"_s};
        return Read{file.readAll(), {}};
    };
    const Read read = co_await QtConcurrent::run(&platform::workerPool(), readWhole);
    // Back in the coroutine the text becomes an exception, so callers handle a file that cannot be
    // read just like a failed transfer.
    if (!read.failure.isEmpty()) throw NetworkException(read.failure);
    co_return read.bytes;
}

// The bytes of what `media` names: a file on this machine, or an address the chat may fetch (no
// cookie), at most kMaxViewedBytes.
QCoro::Task<QByteArray> fetchBytes(ChatMedia media, QByteArray accept)
{
    // A local file never reaches the network code below. Both parameters are taken by value
    // because the coroutine's frame must keep them alive across its waits.
    if (media.onThisMachine) {
        if (!mayOpen(media)) throw NetworkException(u"Refused address"_s);
        co_return co_await readLocal(QUrl(media.url).toLocalFile());
    }
    const QUrl address(media.url);
    if (!ak::mayFetch(address)) throw NetworkException(u"Refused address: "_s + address.host());
    // The client has no parent and belongs to this call alone, so it must live until the reply has
    // been read.
    std::unique_ptr<QNetworkAccessManager> client(HttpClientFactory::plainClient(nullptr));
    QNetworkRequest request(address);
    // Qt counts this from the last bytes transferred, so a large file on a slow line may take
    // longer than a minute in all; a transfer that stalls for 60 seconds is aborted.
    request.setTransferTimeout(60000);
    if (!accept.isEmpty()) request.setRawHeader("Accept", accept);
    QNetworkReply* reply = client->get(request);
    // The bytes are counted as they arrive, so the limit holds even when the server announces no
    // length or a wrong one. abort() finishes the reply with an error, which wakes the wait below
    // and ends in the failure branch.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxViewedBytes) reply->abort();
    });
    co_await qCoro(reply).waitForFinished();
    // Declared after the client, so it is destroyed first: the reply goes before the manager that
    // made it, on the throwing paths as well.
    std::unique_ptr<QNetworkReply> owned(reply);
    // Asked before the status, because a transfer that never got an answer has no status code and
    // would read as HTTP 0.
    if (const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply)) throw NetworkException(*failure);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Nothing but 200 is taken as the content; even 204 or 206 throws, so a partial or empty
    // answer is not passed on to be decoded.
    if (status != 200) throw ApiException(u"HTTP %1"_s.arg(status));
    co_return reply->readAll();
}

QLabel* whiteLabel(const QString& text, int px, QWidget* parent, double alpha = 1.0)
{
    auto* l = new QLabel(text, parent);
    // File names and types come from the messages, so they are shown as plain text: a name such as
    // <b>a</b> appears as written instead of being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(u"color: %1; font-size: %2px;"_s.arg(chat_palette::css(chat_palette::white(alpha))).arg(px));
    return l;
}

// The 50 bars of the full-screen audio card.
class Waveform : public QWidget {
public:
    // The heights are worked out once from the file name, not from the sound, so the same name
    // gives the same bars without the file having been read.
    Waveform(const QString& fileName, QWidget* parent) : QWidget(parent), heights_(ak::waveformHeights(ak::waveformSeed(fileName), 50))
    {
        setObjectName(QStringLiteral("audioWaveform"));
        setFixedHeight(60);
    }
    void setProgress(double progress)
    {
        // Position reports come often; an unchanged value asks for no repaint.
        if (progress == progress_) return;
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = int(heights_.size());
        const double w = 3;
        for (int i = 0; i < n; ++i) {
            const double h = heights_.at(i) * height();
            // Spreads the bars edge to edge: the room left over is shared among the n - 1 gaps,
            // and w / 2 moves from a bar's left edge to its middle. At a width of 452 the step is
            // (452 - 150) / 49 + 3, about 9.16, so the first bar is centred at 1.5 and the last at
            // 450.5.
            const double x = i * ((width() - n * w) / (n - 1) + w) + w / 2;
            QColor c = chat_palette::white();
            // A bar is lit once progress reaches its start. At 0.5 the bars 0 to 25 are white, as
            // 25 / 50 is still included, and at 0 the first bar is already lit.
            if (!(double(i) / n <= progress_)) c.setAlphaF(0.3);
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, (height() - h) / 2), QPointF(x, (height() + h) / 2));
        }
    }

private:
    QList<double> heights_;
    double progress_ = 0;
};

// A radius of half the size makes the square a circle, and the icon takes half the size: 80 gives
// a 40 px icon, the size the audio card uses again when it swaps play for pause.
QToolButton* roundButton(const QString& icon, int size, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setFixedSize(size, size);
    b->setIconSize(QSize(size / 2, size / 2));
    b->setIcon(MaterialIcon::icon(icon, chat_palette::black(), size / 2));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { background: white; border: none; border-radius: %1px; }"_s.arg(size / 2));
    return b;
}

// The audio card asks for its full width: centred in the page, it takes 500 px, or the page's
// width less its margins where that is less (its contents alone would make it a narrow column).
class AudioCardFrame : public QWidget {
public:
    static constexpr int kMaxWidth = 500;
    using QWidget::QWidget;
    // Only the width is replaced; the height still follows from the card's layout.
    QSize sizeHint() const override { return {kMaxWidth, QWidget::sizeHint().height()}; }
};

// The full-screen audio card: file name, play button, waveform, seek slider and times.
QWidget* audioCard(const ChatMedia& media, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(u"viewerAudio"_s);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(32, 0, 32, 0);
    auto* card = new AudioCardFrame(holder);
    card->setObjectName(u"audioCard"_s);
    card->setMaximumWidth(AudioCardFrame::kMaxWidth);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(u"#audioCard { background: %1; border-radius: 20px; }"_s.arg(chat_palette::css(chat_palette::audioCard())));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(24, 24, 24, 24);
    auto* name = whiteLabel(media.fileName.left(200), 18, card);
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 8);
    v->addWidget(name);
    v->addSpacing(32);
    auto* loading = new Spinner(card, 40, 3.0, chat_palette::white());
    v->addWidget(loading, 0, Qt::AlignHCenter);
    auto* play = roundButton(u"play_arrow"_s, 80, card);
    play->setObjectName(u"audioPlay"_s);
    // Spinner and play button sit in neighbouring places of the layout, and a hidden widget takes
    // no room there, so showing one and hiding the other swaps them on the spot.
    play->hide();
    v->addWidget(play, 0, Qt::AlignHCenter);
    v->addSpacing(32);
    auto* wave = new Waveform(media.fileName, card);
    v->addWidget(wave);
    v->addSpacing(16);
    auto* slider = new QSlider(Qt::Horizontal, card);
    slider->setObjectName(u"audioSlider"_s);
    slider->setRange(0, 1000);
    slider->setFocusPolicy(Qt::NoFocus);
    v->addWidget(slider);
    auto* times = new QHBoxLayout;
    auto* position = whiteLabel(u"00:00"_s, 14, card, 0.7);
    auto* duration = whiteLabel(u"00:00"_s, 14, card, 0.7);
    position->setObjectName(u"audioPosition"_s);
    duration->setObjectName(u"audioDuration"_s);
    times->addWidget(position, 0, Qt::AlignLeft);
    times->addStretch(1);
    times->addWidget(duration, 0, Qt::AlignRight);
    v->addLayout(times);
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    // The player is made at once; the media module loads off the window's thread and the
    // framework starts on its own meanwhile, with the spinner turning. A press on play before the
    // player is ready is kept, and the spinner shows until the sound plays.
    MediaPlayer* player = MediaKit::playerOffThread(holder);
    // What the handlers below need to know together. They are separate lambdas that each copy the
    // pointer, so it lives on the heap and is freed when the holder is destroyed.
    struct Playing {
        qint64 total = 0;
        bool ready = false;    // the player has read the file
        bool pressed = false;  // play was pressed before it had, and nothing plays yet
    };
    auto* state = new Playing;
    QObject::connect(holder, &QObject::destroyed, [state] { delete state; });
    // Puts the play button in the spinner's place, unless a press is waiting for its sound: then
    // the spinner stays until settle() clears the press.
    const auto endLoading = [loading, play, state] {
        if (state->pressed) return;
        loading->hide();
        play->show();
    };
    const auto settle = [state, endLoading] {
        // The press must be cleared first, or endLoading() would return early and leave the
        // spinner turning.
        state->pressed = false;
        endLoading();
    };
    player->setAudible(true);
    const auto progress = [player, state, wave, slider, position] {
        // Until a length is known the share is 0, which also avoids dividing by zero. At 30 s of
        // 120 s it is 0.25, and the slider stands at 250 of 1000.
        const double p = state->total >= 1 ? double(player->position()) / double(state->total) : 0.0;
        wave->setProgress(p);
        // While the handle is held, playback must not pull it away. setValue() does not emit
        // sliderMoved, so following the sound never causes a seek.
        if (!slider->isSliderDown()) slider->setValue(int(std::clamp(p, 0.0, 1.0) * 1000));
        position->setText(ak::formatDuration(player->position()));
    };
    // A position may have been reported before the length, so progress() runs again with the new
    // total. If play was pressed meanwhile, endLoading() changes nothing and the spinner waits for
    // the playing state.
    QObject::connect(player, &MediaPlayer::durationChanged, holder, [=](qint64 ms) {
        state->total = ms;
        state->ready = true;
        duration->setText(ak::formatDuration(ms));
        endLoading();
        progress();
    });
    QObject::connect(player, &MediaPlayer::positionChanged, holder, progress);
    QObject::connect(player, &MediaPlayer::stateChanged, holder, [play, state, settle](MediaPlayer::State s) {
        play->setIcon(MaterialIcon::icon(s == MediaPlayer::State::playing ? u"pause"_s : u"play_arrow"_s, chat_palette::black(), 40));
        if (s != MediaPlayer::State::playing) return;
        state->ready = true;
        settle();
    });
    // At the end the player goes back to 0 and pauses, so the next press plays from the start.
    // progress() is called directly so that the bars, slider and time go back without waiting for
    // a position report.
    QObject::connect(player, &MediaPlayer::statusChanged, holder, [player, state, progress, settle](MediaPlayer::Status s) {
        if (s == MediaPlayer::Status::loaded || s == MediaPlayer::Status::buffered) state->ready = true;
        if (s != MediaPlayer::Status::ended) return;
        player->setPosition(0);
        player->pause();
        progress();
        settle();
    });
    // Without the media module, or a file it cannot play: the controls show, nothing plays.
    QObject::connect(player, &MediaPlayer::failed, holder, settle);
    QObject::connect(play, &QToolButton::clicked, player, [player, state, loading, play] {
        if (player->state() == MediaPlayer::State::playing) {
            player->pause();
            return;
        }
        player->play();
        // Read after play(), because a start reported from within that call already sets ready;
        // the spinner would otherwise appear over a sound that is playing.
        if (state->ready) return;
        // Getting ready: the spinner until the sound plays.
        state->pressed = true;
        play->hide();
        loading->show();
    });
    QObject::connect(slider, &QSlider::sliderMoved, player, [player, state](int value) {
        // The inverse of the share in progress(): a handle at 250 in a file of 120,000 ms seeks to
        // 30,000. Without a length there is nothing to seek in.
        if (state->total > 0) player->setPosition(qRound64(double(state->total) * value / 1000.0));
    });
    // The controls show after 2 seconds even when no length has been reported.
    QTimer::singleShot(2000, holder, endLoading);
    // The source is set last, when all handlers are connected, so no early report is missed. A
    // refused address is never given to the player; only the controls appear.
    if (mayOpen(media)) player->setSource(QUrl(media.url));
    else endLoading();
    return holder;
}

QWidget* videoPage(const ChatMedia& media, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(u"viewerVideo"_s);
    auto* v = new QVBoxLayout(holder);
    auto* stack = new QWidget(holder);
    auto* sv = new QVBoxLayout(stack);
    auto* spinner = new Spinner(stack, 40, 3.0, chat_palette::white());
    sv->addWidget(spinner, 0, Qt::AlignCenter);
    // The player is made at once and the film's view once the media module is loaded (off the
    // window's thread); the controls keep what they are asked meanwhile.
    MediaPlayer* player = MediaKit::playerOffThread(holder);
    auto* video = new QWidget(stack);
    auto* surface = new QVBoxLayout(video);
    surface->setContentsMargins(0, 0, 0, 0);
    // The lambda captures nothing on purpose. It is gone when videoPage() returns, while the
    // coroutine may still be waiting; parameters are copied into the coroutine's frame, captures
    // are not.
    const auto addView = [](QPointer<QWidget> video, QPointer<MediaPlayer> player) -> QCoro::Task<void> {
        MediaKit* kit = co_await MediaKit::instanceOffThread();
        // The person may have moved on during the wait, which leaves the pointers null. Without
        // the media module no view is made.
        if (!video || !player || !kit) co_return;
        QWidget* view = kit->createVideoView(player, video);
        view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        video->layout()->addWidget(view);
    };
    fireAndForget(addView(QPointer<QWidget>(video), QPointer<MediaPlayer>(player)), u"[MediaViewer] video"_s);
    video->setObjectName(u"viewerVideoSurface"_s);
    // The film is fitted into the room the page has: its own size never widens the page.
    video->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Hidden until the player reports that it has loaded or is buffering, so the spinner has the
    // place to itself.
    video->hide();
    sv->addWidget(video, 1);
    v->addWidget(stack, 1);
    auto* controls = new QHBoxLayout;
    auto* play = new QToolButton(holder);
    play->setObjectName(u"videoPlay"_s);
    play->setAutoRaise(true);
    // Starts as pause because playback is started below without a press; stateChanged corrects it
    // from then on.
    play->setIcon(MaterialIcon::icon(u"pause"_s, chat_palette::white(), 28));
    controls->addWidget(play);
    auto* slider = new QSlider(Qt::Horizontal, holder);
    slider->setFocusPolicy(Qt::NoFocus);
    controls->addWidget(slider, 1);
    auto* time = whiteLabel(u"00:00 / 00:00"_s, 13, holder, 0.8);
    controls->addWidget(time);
    auto* mute = new QToolButton(holder);
    mute->setAutoRaise(true);
    mute->setCheckable(true);
    mute->setIcon(MaterialIcon::icon(u"volume_up"_s, chat_palette::white(), 24));
    controls->addWidget(mute);
    v->addLayout(controls);
    player->setAudible(true);
    QObject::connect(player, &MediaPlayer::statusChanged, holder, [spinner, video](MediaPlayer::Status s) {
        if (s == MediaPlayer::Status::loaded || s == MediaPlayer::Status::buffered || s == MediaPlayer::Status::buffering) {
            spinner->hide();
            video->show();
        }
    });
    QObject::connect(player, &MediaPlayer::failed, holder, [play, spinner](const QString& text) {
        qWarning().noquote() << "[MediaViewer] video failed:" << text;
        spinner->hide();
        play->setIcon(MaterialIcon::icon(u"play_arrow"_s, chat_palette::white(), 28));
    });
    // The slider counts tenths of a second: 65,400 ms gives a range of 654, and a handle at 300
    // seeks to 30,000 ms. This also keeps long films well within an int.
    QObject::connect(player, &MediaPlayer::durationChanged, slider, [slider](qint64 ms) { slider->setRange(0, int(ms / 100)); });
    QObject::connect(player, &MediaPlayer::positionChanged, holder, [player, slider, time](qint64 ms) {
        if (!slider->isSliderDown()) slider->setValue(int(ms / 100));
        time->setText(ak::formatDuration(ms) + u" / "_s + ak::formatDuration(player->duration()));
    });
    QObject::connect(slider, &QSlider::sliderMoved, player, [player](int v) { player->setPosition(qint64(v) * 100); });
    QObject::connect(player, &MediaPlayer::stateChanged, play, [play](MediaPlayer::State s) {
        play->setIcon(MaterialIcon::icon(s == MediaPlayer::State::playing ? u"pause"_s : u"play_arrow"_s, chat_palette::white(), 28));
    });
    QObject::connect(play, &QToolButton::clicked, player, [player] {
        if (player->state() == MediaPlayer::State::playing) player->pause();
        else player->play();
    });
    QObject::connect(mute, &QToolButton::toggled, player, [player, mute](bool on) {
        player->setMuted(on);
        mute->setIcon(MaterialIcon::icon(on ? u"volume_off"_s : u"volume_up"_s, chat_palette::white(), 24));
    });
    if (mayOpen(media)) {
        player->setSource(QUrl(media.url));
        player->play();  // starts at once, does not loop
    }
    return holder;
}

QWidget* pdfPage(const ChatMedia& media, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(u"viewerPdf"_s);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new Spinner(holder, 40, 3.0, chat_palette::white());
    v->addWidget(spinner, 0, Qt::AlignCenter);
    // As with the film's view, nothing is captured: the pointers and the item are parameters, so
    // they live in the coroutine's frame after this function has returned.
    const auto load = [](QPointer<QWidget> page, QPointer<Spinner> spin, ChatMedia m) -> QCoro::Task<void> {
        QByteArray bytes;
        std::optional<QString> failure;
        try {
            const QByteArray accept("application/pdf");
            bytes = co_await fetchBytes(m, accept);
        } catch (const std::exception& e) {
            // Only kept here. It is shown further down, once it is certain that the page still
            // exists.
            failure = errorMessage(e);
        }
        if (!page) co_return;
        if (spin) spin->hide();
        QWidget* view = nullptr;
        if (!failure) {
            // The module's libraries load off the window's thread.
            MediaKit* kit = co_await MediaKit::instanceOffThread();
            // Loading the module is a second wait, so the page has to be checked a second time
            // before it becomes the parent of the view.
            if (!page) co_return;
            view = kit ? kit->createPdfView(bytes, page) : nullptr;
            // A missing module and a document that cannot be opened both end here, and go through
            // the same message as a failed transfer.
            if (!view) failure = u"The document could not be read"_s;
        }
        if (failure) {
            qWarning().noquote() << "[PDF] Load failed:" << *failure;
            SnackBar::error(page, trArgs(u"Failed to load PDF: %s"_s, {failure->left(300)}));
            co_return;
        }
        view->setObjectName(u"viewerPdfView"_s);
        page->layout()->addWidget(view);
    };
    fireAndForget(load(QPointer<QWidget>(holder), QPointer<Spinner>(spinner), media), u"[MediaViewer] pdf"_s);
    return holder;
}

QWidget* imagePage(const ChatMedia& media, QWidget* parent)
{
    auto* image = new ZoomableImage(parent);
    image->setObjectName(u"viewerImage"_s);
    const auto load = [](QPointer<ZoomableImage> view, ChatMedia m) -> QCoro::Task<void> {
        PictureFrames decoded;
        try {
            const QByteArray bytes = co_await fetchBytes(m, QByteArray());
            // Every frame of a GIF, read away from the window's thread.
            const auto read = [bytes] { return readFrames(bytes, [](const QImage& frame) { return frame; }); };
            decoded = co_await QtConcurrent::run(&platform::workerPool(), read);
        } catch (...) {
        }
        if (!view) co_return;
        if (decoded.isNull()) view->setFailed(chat_palette::white());
        else view->setFrames(decoded);
    };
    fireAndForget(load(QPointer<ZoomableImage>(image), media), u"[MediaViewer] image"_s);
    return image;
}

}  // namespace

// The index is brought into the list: 7 among 3 items becomes 2. Taking at least 1 as the count
// keeps the upper bound at 0 for an empty list, since std::clamp is undefined when its upper bound
// is below the lower.
MediaViewer::MediaViewer(QList<ChatMedia> items, int index, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), index_(std::clamp(index, 0, int(std::max<qsizetype>(1, items_.size())) - 1))
{
    setObjectName(u"mediaViewer"_s);
    setFocusPolicy(Qt::StrongFocus);
    // It holds the keyboard for its arrows and Esc, as a page does: no ring round all of it.
    setProperty("ownFocusLook", true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(8, 6, 8, 6);
    auto* back = new QToolButton(bar);
    back->setObjectName(u"viewerBack"_s);
    back->setAutoRaise(true);
    back->setIcon(MaterialIcon::icon(u"arrow_back"_s, chat_palette::white(), 24));
    back->setToolTip(orvo::tr(u"Close"_s));
    connect(back, &QToolButton::clicked, this, [this] {
        // Outside a route there is nothing to close, and the button does nothing.
        if (PanelRoute* route = PanelRoute::of(this)) route->close();
    });
    bl->addWidget(back);
    title_ = new QLabel(bar);
    title_->setObjectName(u"viewerTitle"_s);
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet(u"color: white;"_s);
    title_->setFont(ShellStyle::font(this, TypeSize::bodyLarge));
    // The name takes the room that is left and asks for none, so a long one cannot widen the bar.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bl->addWidget(title_, 1);
    position_ = new QLabel(bar);
    position_->setStyleSheet(u"color: %1;"_s.arg(chat_palette::css(chat_palette::white(0.7))));
    bl->addWidget(position_);
    downloadSpinner_ = new Spinner(bar, 24, 2.0, chat_palette::white());
    downloadSpinner_->hide();
    bl->addWidget(downloadSpinner_);
    download_ = new QToolButton(bar);
    download_->setObjectName(u"viewerDownload"_s);
    download_->setAutoRaise(true);
    download_->setIcon(MaterialIcon::icon(u"download"_s, chat_palette::white(), 24));
    download_->setToolTip(orvo::tr(u"Download"_s));
    connect(download_, &QToolButton::clicked, this, [this] {
        // runDownload() sets downloading_ before its first wait, and a QCoro task starts running
        // at once, so a second click already finds it set.
        if (!downloading_) fireAndForget(runDownload(), u"[MediaViewer] download"_s);
    });
    bl->addWidget(download_);
    v->addWidget(bar);
    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    v->addWidget(body_, 1);
    // Must come last: it fills the title, position, download button and body made above.
    showCurrent();
}

MediaViewer::~MediaViewer() = default;

attachment_kinds::ViewerKind MediaViewer::kind() const { return ak::viewerKind(current().mimeType, current().fileName); }

MediaViewer* MediaViewer::open(QWidget* context, const QList<ChatMedia>& items, int index)
{
    // Returns null without a context or with an empty list, so callers must check the result;
    // current() needs at least one item.
    if (!context || items.isEmpty()) return nullptr;
    PanelRoute* route = PanelRoute::viewer(context->window(), chat_palette::black());
    route->setObjectName(u"mediaViewerRoute"_s);
    auto* viewer = new MediaViewer(items, index);
    route->setContent(viewer);
    route->open();
    // The arrow and zoom keys reach keyPressEvent() only while the viewer has the focus.
    viewer->setFocus();
    return viewer;
}

void MediaViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), chat_palette::black());
}

void MediaViewer::showCurrent()
{
    const ChatMedia& m = current();
    const ak::ViewerKind k = kind();
    qDebug().noquote() << "[MediaViewer] URL:" << m.url << "FileName:" << m.fileName << "MimeType:" << m.mimeType;
    // Shortened in the middle to 600 px, so that the start of the name and its extension both stay
    // readable.
    title_->setText(QFontMetrics(title_->font()).elidedText(m.fileName, Qt::ElideMiddle, 600));
    position_->setText(items_.size() > 1 ? LocalFormat::number(index_ + 1) + u" / "_s + LocalFormat::number(items_.size()) : QString());
    download_->setVisible(!m.onThisMachine);  // already on this machine
    if (page_) {
        // Out of the layout at once: the next page has the whole body from its first frame.
        page_->hide();
        body_->layout()->removeWidget(page_);
        // Deleted from the event loop, not here, so a handler of the old page that is still
        // running can finish. Coroutines that were loading for it then find their QPointer null
        // and stop.
        page_->deleteLater();
    }
    // Each case has to set page_: the old page is on its way out, and the line after the switch
    // adds the new one to the body.
    switch (k) {
    case ak::ViewerKind::image: page_ = imagePage(m, body_); break;
    case ak::ViewerKind::video: page_ = videoPage(m, body_); break;
    case ak::ViewerKind::audio: page_ = audioCard(m, body_); break;
    case ak::ViewerKind::pdf: page_ = pdfPage(m, body_); break;
    case ak::ViewerKind::file: {
        page_ = new QWidget(body_);
        page_->setObjectName(u"viewerFile"_s);
        auto* v = new QVBoxLayout(page_);
        v->addStretch(1);
        auto* icon = new QLabel(page_);
        icon->setPixmap(MaterialIcon::pixmap(ak::iconName(ak::fileIconByMimeType(m.mimeType)), chat_palette::white(), 80, devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        v->addWidget(icon);
        v->addSpacing(24);
        v->addWidget(whiteLabel(m.fileName.left(300), 18, page_));
        v->addSpacing(8);
        v->addWidget(whiteLabel(m.mimeType.left(100), 14, page_, 0.7));
        v->addSpacing(32);
        auto* button = new QPushButton(MaterialIcon::icon(u"download"_s, chat_palette::black(), 20), orvo::tr(u"Download File"_s), page_);
        button->setObjectName(u"viewerDownloadFile"_s);
        button->setStyleSheet(u"QPushButton { background: white; color: black; border: none; border-radius: 8px; padding: 16px 24px; }"
                              " QPushButton:disabled { background: %1; }"_s.arg(chat_palette::css(chat_palette::disabled())));
        connect(button, &QPushButton::clicked, this, [this] {
            if (!downloading_) fireAndForget(runDownload(), u"[MediaViewer] download"_s);
        });
        v->addWidget(button, 0, Qt::AlignHCenter);
        v->addStretch(1);
        break;
    }
    }
    body_->layout()->addWidget(page_);
}

void MediaViewer::step(int delta)
{
    const int next = index_ + delta;
    // The list does not wrap: at the first item a step of -1 does nothing, and neither does +1 at
    // the last. The page is not rebuilt, so what is playing goes on.
    if (next < 0 || next >= items_.size() || next == index_) return;
    index_ = next;
    showCurrent();
}

void MediaViewer::keyPressEvent(QKeyEvent* event)
{
    // The arrows follow the reading direction: in a right-to-left layout the left key goes to the
    // next item.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (event->key() == Qt::Key_Left) step(rtl ? 1 : -1);
    else if (event->key() == Qt::Key_Right) step(rtl ? -1 : 1);
    else if (kind() == ak::ViewerKind::image && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        // The factors are inverses, 1.25 × 0.8 = 1, so one press of each cancels out. Keys not
        // used here go to QWidget, which leaves them for the parent widgets.
        if (auto* image = dynamic_cast<ZoomableImage*>(page_))
            image->zoomBy(event->key() == Qt::Key_Plus ? 1.25 : 0.8);
    } else QWidget::keyPressEvent(event);
}

QCoro::Task<QString> MediaViewer::downloadToFolder(ChatMedia media) { co_return co_await downloadAttachment(media.url, media.fileName); }

QCoro::Task<void> MediaViewer::runDownload()
{
    // The viewer may be closed while the file is being saved; after the wait no member may be
    // touched before this has been checked.
    QPointer<MediaViewer> self(this);
    downloading_ = true;
    download_->hide();
    downloadSpinner_->show();
    // This button exists only on the page for other files. It is looked up by name again after the
    // wait, because stepping to another item replaces the page and a kept pointer would dangle.
    if (auto* button = findChild<QPushButton*>(u"viewerDownloadFile"_s)) button->setEnabled(false);
    // A copy, since the person may step on during the download and current() would then name
    // another item.
    const ChatMedia media = current();
    QString path;
    std::optional<QString> failure;
    try {
        path = co_await downloadAttachment(media.url, media.fileName);
    } catch (const std::exception& e) {
        // Kept until the buttons have been restored, so a failed download can be tried again.
        failure = errorMessage(e);
    }
    if (!self) co_return;
    downloading_ = false;
    download_->show();
    downloadSpinner_->hide();
    if (auto* button = findChild<QPushButton*>(u"viewerDownloadFile"_s)) button->setEnabled(true);
    if (failure) {
        SnackBar::error(this, trArgs(u"Download failed: %s"_s, {failure->left(300)}));
        co_return;
    }
    if (path.isEmpty()) co_return;  // another status than 200: nothing saved, nothing said
    SnackBar::open(this, trArgs(u"Downloaded: %s"_s, {QFileInfo(path).fileName()}), chat_palette::downloaded());
    emit downloaded(path);
}

}  // namespace orvo
