#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

// What the backend announces and what the user is shown.
struct UpdateOffer {
    enum class Kind { Blocking, Optional };
    Kind kind = Kind::Optional;
    QString installedVersion;
    QString version;       // the newest version
    QString minVersion;    // the oldest version still supported
    bool critical = false; // an optional offer that cannot be dismissed
    QString downloadUrl;   // may be empty
    QString notes;
};

// Compares the installed version with the versions the backend announces and asks the user to
// update: a dialog that cannot be dismissed below the minimum version, an optional one (or a
// non-dismissible one for critical releases) when a newer version exists. Updating opens the
// download address in the browser; nothing is downloaded or installed here.
class UniversalUpdateService : public QObject {
    Q_OBJECT
public:
    static UniversalUpdateService& instance();

    // Shows the dialogs; installed by the application's widgets.
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Completes when the dialog has closed (a blocking one never closes by itself).
        virtual QCoro::Task<void> show(QObject* context, UpdateOffer offer) = 0;
    };
    static void setPresenter(Presenter* presenter);

    // Runs the check over `context` (the calling screen); one check at a time, silent on failure.
    QCoro::Task<void> checkForUpdate(QObject* context);
    bool isChecking() const { return checking_; }

    // The offer a reply of /api/version/current makes to `installed`, or none. Raises on a value of
    // the wrong type.
    static std::optional<UpdateOffer> offerFor(const QJsonObject& reply, const QString& installed);
    // Whether `candidate` is a newer version than `installed`, part by part as numbers; missing
    // parts count as 0, so 1.2 and 1.2.0 are the same version.
    static bool isNewerVersion(const QString& candidate, const QString& installed);
    // This platform's download address from the reply's "downloadUrl" ("linux", else "macos").
    static QString downloadUrlForPlatform(const QJsonValue& downloadUrl);
    // Whether `address` may be opened: an https address with a host. The backend's version reply
    // names it, so any host will do (the releases site is not the backend); no other scheme is.
    static bool isOpenableDownloadUrl(const QString& address);
    // Opens `address` in the browser when it may be opened; false when it was not opened (refused,
    // or nothing on the desktop opened it), so that the caller can show it instead.
    static bool handleUpdate(const QString& address);

    void resetForTesting() { checking_ = false; }

private:
    using QObject::QObject;
    bool checking_ = false;
};

}  // namespace orvo
