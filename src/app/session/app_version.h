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
    // Records the version as seen when the film plays (introDue, then markIntroSeen).
    static bool shouldPlayIntro(bool oncePerVersion, const QString& installedVersion);
    // The same decision without recording it: a start records the version once its window shows,
    // so that the preferences' write does not hold the first frame.
    static bool introDue(bool oncePerVersion, const QString& installedVersion);
    // Records the installed version as the one whose film played; a failure is only logged.
    static void markIntroSeen(const QString& installedVersion);
};

}  // namespace orvo
