/*
 * Paints a full-window display with the week's bookings and a QR code on one side and a looping
 * film on the other. The film is decoded by a separate process: pictures, position and duration
 * arrive as signals, are kept in members, and each picture or position triggers a repaint of the
 * film panel alone. A state that begins at starting and moves to ready or failed decides what that
 * panel shows, and the spinner is hidden once it leaves starting. The bookings side is drawn
 * purely from the snapshot, so replacing the snapshot never disturbs playback.
 */
#include "display_modes/ui/tv_film_scene.h"

#include "booking_outputs/qr_code.h"
#include "core/l10n/local_format.h"
#include "core/timeline_marks.h"
#include "display_modes/film_process.h"
#include "display_modes/launch_film.h"
#include "core/l10n/l10n.h"
#include "display_modes/ui/display_style.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/text_fit.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <orvo/build_settings.h>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

namespace {
QPixmap qrTile(int side)
{
    const QrCode code = QrCode::encode(QByteArray(build::kWebOrigin));
    QPixmap tile(side, side);
    tile.fill(ds::kText);
    if (code.isEmpty()) return tile;
    QPainter p(&tile);
    // Two extra modules leave a light border one module wide on every side. A code of 25 modules
    // in a 74 pixel tile gets 74 / 27, about 2.74 pixels per module, hence the floating-point
    // rectangles.
    const double module = double(side) / (code.size() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(ds::kBlack);
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x)
            if (code.dark(x, y)) p.drawRect(QRectF((x + 1) * module, (y + 1) * module, module, module));
    return tile;
}
}  // namespace

TvFilmScene::TvFilmScene(const TvSnapshot& snapshot, QWidget* parent)
    : QWidget(parent), snapshot_(snapshot), qr_(qrTile(74)), spinner_(new Spinner(this, 36, 3.0, ds::kOrange))
{
    setObjectName(u"tvScene_filme"_s);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget itself, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timeline::mark("Film", u"scene made"_s);
    // Once the scene is in place: a scene made and dropped at once starts no film.
    QMetaObject::invokeMethod(this, &TvFilmScene::startFilm, Qt::QueuedConnection);
}

TvFilmScene::~TvFilmScene()
{
    // What the film says while it stops reaches no scene half destroyed; its process ends here.
    disconnect(&LaunchFilm::instance(), nullptr, this, nullptr);
    // Null when startFilm has not run or gave up before creating the process. Otherwise the object
    // is a child of this widget and is deleted with it.
    if (film_) {
        film_->disconnect(this);
        film_->stop();
    }
    timeline::mark("Film", u"scene ended"_s);
}

QUrl TvFilmScene::filmUrl() { return LaunchFilm::url(); }

void TvFilmScene::startFilm()
{
    // This runs from the event loop, so the state may have changed since construction: after
    // showFrameForTesting it is already ready and no process is created.
    if (state_ != FilmState::starting) return;
    if (!FilmProcess::isAvailable()) {
        fail();
        return;
    }
    // The film plays in a process of its own, silent: its pictures come back here.
    film_ = new FilmProcess(this);
    connect(film_, &FilmProcess::frameArrived, this, &TvFilmScene::frameArrived);
    connect(film_, &FilmProcess::failed, this, [this](const QString& why) {
        qInfo().noquote() << "[TvFilmScene] the film stopped:" << why;
        fail();
    });
    connect(film_, &FilmProcess::positionChanged, this, [this](qint64 position) {
        position_ = position;
        update(filmRect().toAlignedRect());
    });
    // Storing the duration repaints nothing; the progress bar picks it up at the next picture or
    // position.
    connect(film_, &FilmProcess::durationChanged, this, [this](qint64 duration) { duration_ = duration; });
    // The film plays and loops from the copy fetched once for the run.
    LaunchFilm& film = LaunchFilm::instance();
    // Connecting before fetch() catches a state change during the call, and the direct call
    // afterwards covers a copy that was ready beforehand. Reaching playLocalCopy twice is harmless
    // because it starts playback once.
    connect(&film, &LaunchFilm::stateChanged, this, &TvFilmScene::playLocalCopy);
    film.fetch();
    playLocalCopy();
}

void TvFilmScene::playLocalCopy()
{
    const LaunchFilm& film = LaunchFilm::instance();
    if (film.state() == LaunchFilm::State::failed) {
        fail();
        return;
    }
    // A non-empty path means playback was already started, so later state signals do not restart
    // it. The failed check keeps a copy that arrives late from reviving a scene that has given up.
    if (film.state() != LaunchFilm::State::ready || !film_ || !film_->path().isEmpty() || state_ == FilmState::failed) return;
    // Pictures as large as the panel shows them at most.
    const QSize panel = (filmRect().size() * devicePixelRatioF()).toSize();
    // The size is in device pixels: a 1179 by 1080 panel at ratio 2 asks for 2358 by 2160. A
    // widget without a size yet falls back to 1920 by 1080. Later resizes do not change the
    // request; paintFilm scales whatever arrives.
    film_->play(film.localPath(), panel.isEmpty() ? QSize(1920, 1080) : panel);
}

// Empty until play() has been given a path, so it tells a film in playback from one still being
// fetched.
QUrl TvFilmScene::playedSource() const { return film_ && !film_->path().isEmpty() ? QUrl::fromLocalFile(film_->path()) : QUrl(); }

qint64 TvFilmScene::filmProcessId() const { return film_ ? film_->processId() : 0; }

void TvFilmScene::fail()
{
    // Several paths lead here, and the state is set before stop(), so a failure reported while
    // stopping returns at once and listeners get one signal.
    if (state_ == FilmState::failed) return;
    state_ = FilmState::failed;
    if (film_) film_->stop();
    frame_ = QImage();
    spinner_->hide();
    update();
    emit filmStateChanged();
}

void TvFilmScene::frameArrived(const QImage& frame)
{
    // A picture still queued when the film failed must not replace the failure panel.
    if (state_ == FilmState::failed) return;
    frame_ = frame;
    // Only the first picture changes the state and notifies listeners; the following ones just
    // replace the image and repaint.
    if (state_ != FilmState::ready) {
        timeline::mark("Film", u"first picture"_s);
        state_ = FilmState::ready;
        spinner_->hide();
        emit filmStateChanged();
    }
    update(filmRect().toAlignedRect());
}

void TvFilmScene::showFrameForTesting(const QImage& frame, qint64 positionMs, qint64 durationMs)
{
    // Stops the live film so its pictures do not overwrite the given one. The state becomes ready
    // whatever it was before, without emitting filmStateChanged.
    if (film_) film_->stop();
    frame_ = frame;
    position_ = positionMs;
    duration_ = durationMs;
    state_ = FilmState::ready;
    spinner_->hide();
    update();
}

void TvFilmScene::setSnapshot(const TvSnapshot& snapshot)
{
    snapshot_ = snapshot;
    update();
}

QRectF TvFilmScene::filmRect() const
{
    // The width is split into 11.4 units: 4 for the side, 0.4 of gap and 7 for the film. At 1140
    // pixels the side spans 0 to 400 and the film 440 to 1140; a right-to-left layout mirrors
    // this, putting the film at 0 to 700. paintEvent repeats the divisor, so the two must change
    // together.
    const double unit = width() / 11.4;
    QRectF r(width() - unit * 7, 0, unit * 7, height());
    return QStyle::visualRect(layoutDirection(), rect(), r.toRect());
}

void TvFilmScene::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRectF film = filmRect();
    // The spinner's bottom edge sits on the panel's centre line, leaving room for the venue line
    // that paintFilm starts 16 pixels below it.
    spinner_->move(int(film.center().x() - spinner_->width() / 2.0), int(film.center().y() - spinner_->height()));
}

void TvFilmScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ds::kBackground);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF film = filmRect();
    const double unit = width() / 11.4;
    const QRectF side = QStyle::visualRect(layoutDirection(), rect(), QRectF(0, 0, unit * 4, height()).toRect());
    paintSide(p, side);
    paintFilm(p, film);
}

void TvFilmScene::paintFilm(QPainter& p, const QRectF& panel) const
{
    QPainterPath shape;
    shape.addRoundedRect(panel, 22, 22);
    // The rounded clip applies to everything drawn in the panel and is undone by the restore at
    // the end.
    p.save();
    p.setClipPath(shape);
    p.fillRect(panel, ds::kBlack);
    if (state_ == FilmState::ready && !frame_.isNull()) {
        // Cover the panel, keeping the film's proportions; the excess is cropped.
        const QSizeF source = frame_.size();
        // The larger ratio makes the picture fill both directions. A 1920 by 1080 picture in a
        // 1179 by 1080 panel gets scale 1, so 1179 source columns are shown, starting at 370.5.
        const double scale = std::max(panel.width() / source.width(), panel.height() / source.height());
        const QSizeF shown(panel.width() / scale, panel.height() / scale);
        const QRectF sourceRect((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2, shown.width(), shown.height());
        p.drawImage(panel, frame_, sourceRect);
        QLinearGradient shade(panel.topLeft(), QPointF(panel.left(), panel.top() + panel.height() * 0.22));
        shade.setColorAt(0, ds::faint(0.45, ds::kBlack));
        shade.setColorAt(1, Qt::transparent);
        p.fillRect(QRectF(panel.topLeft(), QSizeF(panel.width(), panel.height() * 0.22)), shade);
        const int thousandths = tv_rules::progressThousandths(position_, duration_);
        const QRectF bar(panel.left(), panel.bottom() - 3, panel.width(), 3);
        p.fillRect(bar, ds::faint(0.15));
        QRectF done = bar;
        // A value of 250 fills a quarter of the bar. In a right-to-left layout the filled part is
        // moved to grow from the right edge.
        done.setWidth(bar.width() * thousandths / 1000.0);
        if (isRightToLeft()) done.moveRight(bar.right());
        p.fillRect(done, ds::kOrange);
    } else {
        // The venue line stands in for the film both while it starts and after failure; the
        // crossed-out camera appears only after failure.
        if (state_ == FilmState::failed) {
            const double s = 64;
            MaterialIcon::paint(p, QRectF(panel.center().x() - s / 2, panel.center().y() - s, s, s), u"videocam_off"_s, ds::faint(0.45));
        }
        p.setFont(ScriptText::spaced(ds::font(18, QFont::DemiBold), 6, ds::venueLine()));
        p.setPen(ds::faint(0.35));
        TextFit::draw(p, QRectF(panel.left(), panel.center().y() + 16, panel.width(), 30), Qt::AlignCenter, ds::venueLine());
    }
    p.restore();
}

void TvFilmScene::paintSide(QPainter& p, const QRectF& area) const
{
    const tv_rules::WeekView& v = snapshot_.view;
    // Text and spacing scale with the height: 1080 pixels give 36, 720 give 24, and anything under
    // 360 stays at 12.
    const double unit = std::clamp(area.height() / 30, 12.0, 36.0);
    // The heading.
    const QRectF barRect = QStyle::visualRect(layoutDirection(), area.toRect(), QRectF(area.left(), area.top() + unit * 0.4, unit * 1.6, 4).toRect());
    p.fillRect(barRect, ds::kGreen);
    p.setPen(ds::kText);
    p.setFont(ds::font(unit * 0.9, QFont::Bold));
    TextFit::draw(p, QRectF(area.left(), area.top() + unit * 0.8, area.width(), unit * 1.4), Qt::AlignLeading | Qt::AlignVCenter,
               orvo::tr(u"This week"_s).toUpper());
    // The footer: three figures and the QR code, with room for the code's caption under it.
    const double qrSide = 74;
    // The second value is the height the QR tile and its caption need. At unit 36 the figures
    // decide, 187.2 against 136.4; at unit 12 the code does, 102.8 against 62.4.
    const double footerHeight = std::max(unit * 5.2, unit * 0.3 + qrSide + 8 + 4 + unit * 1.1);
    const QRectF footer(area.left(), area.bottom() - footerHeight, area.width(), footerHeight);
    // The days between.
    const QRectF days(area.left(), area.top() + unit * 2.8, area.width(), footer.top() - area.top() - unit * 3.4);
    const int count = int(v.days.size());
    const double gap = unit * 0.4;
    // The days share the height left after the gaps between them; an empty week skips the division
    // by zero.
    const double rowHeight = count ? (days.height() - gap * (count - 1)) / count : 0;
    const QString more = orvo::tr(u"+%s more"_s);
    for (int i = 0; i < count; ++i) {
        const QDate day = v.days.at(i);
        const QRectF row(days.left(), days.top() + i * (rowHeight + gap), days.width(), rowHeight);
        // The opacity dims everything drawn for a past day, text included. It carries over between
        // rows, so each row sets it and it is reset after the loop.
        p.setOpacity(day < snapshot_.today() ? 0.4 : 1.0);
        p.setPen(day == snapshot_.today() ? QPen(ds::kOrange, 2.5) : QPen(Qt::NoPen));
        p.setBrush(ds::kPanel);
        p.drawRoundedRect(row, 14, 14);
        const QRectF dateBox = QStyle::visualRect(layoutDirection(), row.toRect(), QRectF(row.left(), row.top(), unit * 3.4, row.height()).toRect());
        p.setPen(ds::faint(0.6));
        p.setFont(ds::font(unit * 0.65, QFont::DemiBold));
        TextFit::draw(p, QRectF(dateBox.left(), row.center().y() - unit * 1.05, dateBox.width(), unit * 0.9), Qt::AlignCenter,
                   LocalFormat::date(day, u"ddd"_s).toUpper());
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 1.2, QFont::Bold));
        p.drawText(QRectF(dateBox.left(), row.center().y() - unit * 0.2, dateBox.width(), unit * 1.3), Qt::AlignCenter,
                   LocalFormat::number(day.day()));
        QRectF text(row.left() + unit * 3.6, row.top() + unit * 0.3, row.width() - unit * 4.2, row.height() - unit * 0.6);
        text = QStyle::visualRect(layoutDirection(), row.toRect(), text.toRect());
        // Bookings are looked up by the row's index in days, not by date, so both must keep the
        // same order.
        const QList<QJsonObject>& list = v.byDay.value(i);
        p.setFont(ds::font(unit * 0.72, QFont::DemiBold));
        const double line = unit * 1.0;
        QStringList lines;
        if (list.isEmpty()) lines.append(u"—"_s);
        for (int k = 0; k < list.size() && k < 2; ++k) lines.append(ds::cut(list.at(k).value(u"title"_s).toString()));
        // Five bookings become two titles and a third line for the remaining 3, so a row never
        // holds more than three lines.
        if (list.size() > 2) lines.append(fillPlaceholders(more, {int(list.size() - 2)}));
        // Centres the block of lines: three lines start one and a half line heights above the
        // middle.
        double y = text.center().y() - lines.size() * line / 2;
        for (int k = 0; k < lines.size(); ++k) {
            p.setPen(list.isEmpty() || k >= 2 ? ds::faint(0.45) : ds::faint(0.9));
            ds::drawText(p, QRectF(text.left(), y, text.width(), line), lines.at(k), Qt::AlignLeading | Qt::AlignVCenter);
            y += line;
        }
    }
    p.setOpacity(1);
    const int visits = int(v.thisWeek.size());
    const int rooms = int(v.roomsToday.size());
    const QList<std::pair<int, QString>> figures{{visits, orvo::tr(u"visits this week"_s)},
                                                 {v.clients, orvo::tr(u"clients"_s)},
                                                 {rooms, orvo::tr(u"rooms booked today"_s)}};
    // The three figures share equal columns in the width beside the QR code, and each column is
    // then mirrored within the footer for right-to-left layouts.
    const double figuresWidth = footer.width() - qrSide - unit;
    const double figureWidth = figuresWidth / 3;
    for (int i = 0; i < 3; ++i) {
        QRectF f(footer.left() + i * figureWidth, footer.top() + unit * 0.6, figureWidth - unit * 0.3, footer.height() - unit);
        f = QStyle::visualRect(layoutDirection(), footer.toRect(), f.toRect());
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 2.0, QFont::Bold));
        p.drawText(QRectF(f.left(), f.top(), f.width(), unit * 2.4), Qt::AlignLeading | Qt::AlignVCenter, LocalFormat::number(figures.at(i).first));
        p.setPen(ds::faint(0.6));
        p.setFont(ds::font(unit * 0.6));
        ds::drawText(p, QRectF(f.left(), f.top() + unit * 2.4, f.width(), unit * 1.8), figures.at(i).second, Qt::AlignLeading, 2);
    }
    // The tile is 8 pixels larger than the code, giving a 4 pixel rim around the pixmap. Only its
    // position is mirrored, not the code itself.
    QRectF tile(footer.right() - qrSide - 8, footer.top() + unit * 0.3, qrSide + 8, qrSide + 8);
    tile = QStyle::visualRect(layoutDirection(), footer.toRect(), tile.toRect());
    p.setPen(Qt::NoPen);
    p.setBrush(ds::kText);
    p.drawRoundedRect(tile, 8, 8);
    p.drawPixmap(QPointF(tile.left() + 4, tile.top() + 4), qr_);
    p.setPen(ds::faint(0.7));
    p.setFont(ds::font(unit * 0.55, QFont::DemiBold));
    // The caption may reach one unit past the tile on both sides, since the tile alone is narrow
    // for translated text.
    TextFit::draw(p, QRectF(tile.left() - unit, tile.bottom() + 4, tile.width() + unit * 2, unit * 0.9), Qt::AlignCenter, orvo::tr(u"Book a room"_s));
}

}  // namespace orvo
