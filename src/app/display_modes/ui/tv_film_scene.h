#pragma once

#include "display_modes/ui/tv_scene.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>


namespace orvo {

class FilmProcess;
class Spinner;

// The film scene of the TV wall: the venue's launch film, played muted and looping, beside a column
// of this week's days and three figures of the week with a QR code to book a room. The wall builds
// a new scene each time, so the film starts from its beginning; it plays from the copy LaunchFilm
// fetched once, in a process of its own (FilmProcess) that ends with the scene, so that what the
// media framework holds while the film plays goes back with it. When the film cannot be played (no file, no connection, no decoder) the panel
// shows a crossed-out camera and the venue line.
class TvFilmScene : public QWidget {
    Q_OBJECT
public:
    enum class FilmState { starting, ready, failed };

    TvFilmScene(const TvSnapshot& snapshot, QWidget* parent = nullptr);
    ~TvFilmScene() override;

    // The film's address: the backend's origin and "/uploads/orvo-launch.mp4" (LaunchFilm).
    static QUrl filmUrl();
    // What the player plays: the local copy of the film.
    QUrl playedSource() const;
    // The film player's process id while it plays, else 0 (tests).
    qint64 filmProcessId() const;

    FilmState filmState() const { return state_; }
    // Where the film is, in milliseconds (from the player).
    qint64 position() const { return position_; }
    void setSnapshot(const TvSnapshot& snapshot);
    // Paints this picture as the film's current frame (benchmarks and tests without a decoder).
    void showFrameForTesting(const QImage& frame, qint64 positionMs, qint64 durationMs);

signals:
    void filmStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Starts the film's process, unless the scene has already failed or been shown a picture by hand.
    void startFilm();
    void playLocalCopy();
    void fail();
    void frameArrived(const QImage& frame);
    QRectF filmRect() const;
    void paintSide(QPainter& p, const QRectF& area) const;
    void paintFilm(QPainter& p, const QRectF& panel) const;

    TvSnapshot snapshot_;
    FilmState state_ = FilmState::starting;
    FilmProcess* film_ = nullptr;
    QImage frame_;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    QPixmap qr_;
    Spinner* spinner_;
};

}  // namespace orvo
