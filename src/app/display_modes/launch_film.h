#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace orvo {

// The venue's launch film, fetched once per run into a private temporary file (owner-only) that
// the TV wall's film scene plays and loops from. A player looping a network address fetches it
// again at every loop, and a loop whose fetch failed left the panel failed for the rest of the
// scene although the film had been playing. A failed fetch is tried again when the next film
// scene asks.
class LaunchFilm : public QObject {
    Q_OBJECT
public:
    enum class State { none, fetching, ready, failed };
    // A film larger than this is refused (the wall keeps its failure state).
    static constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;

    static LaunchFilm& instance();
    ~LaunchFilm() override;

    // The film's address: the backend's origin and "/uploads/orvo-launch.mp4".
    static QUrl url();

    // Starts the fetch unless the film is held or being fetched.
    void fetch();
    State state() const { return state_; }
    // The local copy, once ready.
    QString localPath() const;
    // How many fetches were started (tests).
    int fetchesStarted() const { return fetches_; }
    // Drops the copy and any fetch (tests; a new backend).
    void reset();

signals:
    void stateChanged();

private:
    LaunchFilm();
    void finish(bool ok);

    QNetworkAccessManager* client_ = nullptr;
    std::unique_ptr<QTemporaryFile> file_;
    QPointer<QNetworkReply> reply_;
    State state_ = State::none;
    int fetches_ = 0;
};

}  // namespace orvo
