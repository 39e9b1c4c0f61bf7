// The module "orvo_host_media": the platform plug-ins that need Qt Multimedia and Qt Pdf.
#include "linux_audio_playback.h"
#include "linux_audio_recording.h"
#include "linux_pdf_view.h"
#include "linux_printing.h"
#include "linux_video_playback.h"
#include "media_plugins.h"

#include "platform/audio_playback.h"
#include "platform/audio_recording.h"
#include "platform/pdf_view.h"
#include "platform/printing.h"
#include "platform/video_playback.h"

namespace orvo::host {

// The module's root object: being a QObject that declares the MediaPlugins interface, it can be
// cast to that interface once the module is loaded, and the registration's factories then ask it
// for plug-ins by name.
class MediaPluginsModule : public QObject, public MediaPlugins {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoHostMediaPlugins_iid)
    Q_INTERFACES(orvo::host::MediaPlugins)
public:
    // The names compared are the same kName constants the registration uses, so another media
    // plug-in needs both a line here and an addFromMediaModule call there. A call makes a new
    // instance; none is kept here.
    std::shared_ptr<platform::Plugin> make(const QString& name) override
    {
        if (name == QLatin1String(platform::AudioPlayback::kName)) return std::make_shared<LinuxAudioPlayback>();
        if (name == QLatin1String(platform::AudioRecording::kName)) return std::make_shared<LinuxAudioRecording>();
        if (name == QLatin1String(platform::VideoPlayback::kName)) return std::make_shared<LinuxVideoPlayback>();
        if (name == QLatin1String(platform::PdfView::kName)) return std::make_shared<LinuxPdfView>();
        if (name == QLatin1String(platform::Printing::kName)) return std::make_shared<LinuxPrinting>();
        return nullptr;
    }
};

}  // namespace orvo::host

#include "media_plugins_module.moc"
