#pragma once

#include "platform/plugin.h"

#include <QString>
#include <memory>

namespace orvo::host {

// The platform plug-ins that need Qt Multimedia and Qt Pdf (audio playback and recording, video
// playback, the PDF view and PDF printing). They live in the module "orvo_host_media", which the
// registry loads the first time one of them is looked up (platform/module_loader.h): the start
// loads none of those libraries.
class MediaPlugins {
public:
    virtual ~MediaPlugins() = default;
    // The plug-in registered under `name`; null for a name the module does not make.
    virtual std::shared_ptr<platform::Plugin> make(const QString& name) = 0;

    static constexpr const char* kModule = "orvo_host_media";
};

}  // namespace orvo::host

#define OrvoHostMediaPlugins_iid "orvo.host.MediaPlugins/1"
Q_DECLARE_INTERFACE(orvo::host::MediaPlugins, OrvoHostMediaPlugins_iid)
