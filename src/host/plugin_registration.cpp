#include "plugin_registration.h"

#include "main_window.h"
#include "media/media_plugins.h"
#include "platform/audio_playback.h"
#include "platform/audio_recording.h"
#include "platform/module_loader.h"
#include "platform/pdf_view.h"
#include "platform/printing.h"
#include "platform/video_playback.h"
#include "platform/plugin_registry.h"
#include "plugins/linux_device_info.h"
#include "plugins/linux_emoji_picker.h"
#include "plugins/linux_file_picker.h"
#include "plugins/linux_file_selector.h"
#include "plugins/linux_push_core.h"
#include "plugins/linux_push_messaging.h"
#include "plugins/linux_native_notifications.h"
#include "plugins/linux_secure_storage.h"
#include "plugins/linux_biometrics.h"
#include "plugins/linux_open_file.h"
#include "plugins/linux_package_info.h"
#include "plugins/linux_standard_folders.h"
#include "plugins/linux_screen_geometry.h"
#include "plugins/linux_share.h"
#include "plugins/linux_preferences.h"
#include "plugins/linux_system_tray.h"
#include "plugins/linux_open_url.h"
#include "plugins/linux_haptics.h"
#include "plugins/linux_keep_awake.h"
#include "plugins/linux_web_view.h"
#include "plugins/linux_window_manager.h"

#include <memory>

namespace orvo::host {

namespace {

// The media module's libraries (Qt Multimedia, Pdf, PrintSupport), mapped and initialised on a
// worker thread: a page that looks a media plug-in up as it opens keeps drawing meanwhile.
QCoro::Task<void> loadMediaModule() { co_await platform::loadModuleOffThread(QString::fromLatin1(MediaPlugins::kModule)); }

// Registers the plug-in `Interface` in its place of the order, made by the media module when it is
// first looked up.
template <typename Interface>
void addFromMediaModule(platform::PluginRegistry& registry)
{
    const QString name = QString::fromLatin1(Interface::kName);
    const auto make = [name]() -> std::shared_ptr<platform::Plugin> {
        auto* plugins = platform::module<MediaPlugins>(QString::fromLatin1(MediaPlugins::kModule));
        return plugins ? plugins->make(name) : nullptr;
    };
    registry.addDeferred(name, make, &loadMediaModule);
}

}  // namespace

void registerPlugins(MainWindow* window)
{
    auto& registry = platform::PluginRegistry::instance();
    // The order is fixed: the application and its tests rely on it. The plug-ins that need the
    // media libraries are made by the media module the first time they are looked up.
    addFromMediaModule<platform::AudioPlayback>(registry);
    registry.add(std::make_shared<LinuxDeviceInfo>());
    registry.add(std::make_shared<LinuxEmojiPicker>());
    registry.add(std::make_shared<LinuxFilePicker>());
    registry.add(std::make_shared<LinuxFileSelector>());
    registry.add(std::make_shared<LinuxPushCore>());
    registry.add(std::make_shared<LinuxPushMessaging>());
    registry.add(std::make_shared<LinuxNativeNotifications>());
    registry.add(std::make_shared<LinuxSecureStorage>());
    registry.add(std::make_shared<LinuxBiometrics>());
    registry.add(std::make_shared<LinuxOpenFile>());
    registry.add(std::make_shared<LinuxPackageInfo>());
    registry.add(std::make_shared<LinuxStandardFolders>());
    addFromMediaModule<platform::Printing>(registry);
    addFromMediaModule<platform::AudioRecording>(registry);
    registry.add(std::make_shared<LinuxScreenGeometry>());
    registry.add(std::make_shared<LinuxShare>());
    registry.add(std::make_shared<LinuxPreferences>());
    addFromMediaModule<platform::PdfView>(registry);
    registry.add(std::make_shared<LinuxSystemTray>());
    registry.add(std::make_shared<LinuxOpenUrl>());
    addFromMediaModule<platform::VideoPlayback>(registry);
    registry.add(std::make_shared<LinuxKeepAwake>());
    registry.add(std::make_shared<LinuxWebView>());
    registry.add(std::make_shared<LinuxWindowManager>(window));
    registry.add(std::make_shared<LinuxHaptics>());
}

}  // namespace orvo::host
