#pragma once

#include "plugin.h"

#include <QUrl>
class QWidget;

namespace orvo::platform {

// Video playback with controls.
class VideoPlayback : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "video_playback";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // A widget that plays `source`, owned by `parent`.
    virtual QWidget* createPlayer(const QUrl& source, bool autoplay, QWidget* parent) = 0;
};

}  // namespace orvo::platform
