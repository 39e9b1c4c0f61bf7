#include "plugin_registration.h"

#include "main_window.h"
#include "platform/plugin_registry.h"
#include "plugins/linux_audio_playback.h"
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
#include "plugins/linux_printing.h"
#include "plugins/linux_audio_recording.h"
#include "plugins/linux_screen_geometry.h"
#include "plugins/linux_share.h"
#include "plugins/linux_preferences.h"
#include "plugins/linux_pdf_view.h"
#include "plugins/linux_system_tray.h"
#include "plugins/linux_open_url.h"
#include "plugins/linux_video_playback.h"
#include "plugins/linux_haptics.h"
#include "plugins/linux_keep_awake.h"
#include "plugins/linux_web_view.h"
#include "plugins/linux_window_manager.h"

#include <memory>

namespace orvo::host {

void registerPlugins(MainWindow* window)
{
    auto& registry = platform::PluginRegistry::instance();
    // The order is fixed: the application and its tests rely on it.
    registry.add(std::make_shared<LinuxAudioPlayback>());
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
    registry.add(std::make_shared<LinuxPrinting>());
    registry.add(std::make_shared<LinuxAudioRecording>());
    registry.add(std::make_shared<LinuxScreenGeometry>());
    registry.add(std::make_shared<LinuxShare>());
    registry.add(std::make_shared<LinuxPreferences>());
    registry.add(std::make_shared<LinuxPdfView>());
    registry.add(std::make_shared<LinuxSystemTray>());
    registry.add(std::make_shared<LinuxOpenUrl>());
    registry.add(std::make_shared<LinuxVideoPlayback>());
    registry.add(std::make_shared<LinuxKeepAwake>());
    registry.add(std::make_shared<LinuxWebView>());
    registry.add(std::make_shared<LinuxWindowManager>(window));
    registry.add(std::make_shared<LinuxHaptics>());
}

}  // namespace orvo::host
