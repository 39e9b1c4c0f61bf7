#pragma once

#include <QString>

namespace orvo {

// Start-up decisions that depend on the installed version.
class AppVersion {
public:
    static constexpr const char* kIntroPreference = "intro_vista_na_versao";

    // version + "+" + build number, or "desconhecida" when the package information cannot be read.
    static QString installedVersion();
    // Whether the intro film plays: always when the once-per-version rule is off; otherwise only on
    // the first start of an installed version. Any failure of the preferences makes it play.
    static bool shouldPlayIntro(bool oncePerVersion, const QString& installedVersion);
};

}  // namespace orvo
