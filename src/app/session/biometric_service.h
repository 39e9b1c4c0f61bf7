#pragma once

#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

// The result of one biometric prompt.
enum class BiometricOutcome { success, cancelled, inProgress, unavailable, lockedOut, failed };

// The user name and password kept for biometric sign-in.
struct BiometricCredentials {
    QString nickname;
    QString password;
};

// Unlock with the system's biometric prompt, with the credentials of the last password sign-in
// kept in secure storage (never anywhere else, never logged). The switch itself is a plain
// preference. One instance per run.
class BiometricService {
public:
    static constexpr const char* kEnabledKey = "biometric_enabled";
    static constexpr const char* kNicknameKey = "biometric_nickname";
    static constexpr const char* kPasswordKey = "biometric_password";
    // Shown by the system's prompt; not translated.
    static constexpr const char* kReason = "Unlock Orvo Desk";

    static BiometricService& instance();

    // The device supports local authentication, can check biometrics and has one enrolled.
    // A failure of the biometrics facility answers false; any other failure propagates.
    QCoro::Task<bool> isAvailable();
    // The switch is on and both credentials are stored. Any failure answers false.
    QCoro::Task<bool> isEnabled();
    // Switches biometric sign-in on with these credentials. Answers false, with the switch and
    // both credentials removed again, when any of them could not be stored.
    QCoro::Task<bool> enable(QString nickname, QString password);
    // Switches it off and deletes the credentials; a failure stops the sequence silently.
    QCoro::Task<void> disable();
    // Both credentials, or nothing when either is missing or cannot be read.
    QCoro::Task<std::optional<BiometricCredentials>> getStoredCredentials();
    // After a password change: replaces the stored password when biometric sign-in is on.
    QCoro::Task<void> updateStoredPassword(QString password);

    // At sign-out: the next automatic prompt of the sign-in page is skipped.
    bool suppressNextAutoPrompt()
    {
        suppressNext_ = true;
        return true;
    }
    // Answers whether the next automatic prompt is to be skipped, and clears that.
    bool consumeAutoPromptSuppression()
    {
        const bool was = suppressNext_;
        suppressNext_ = false;
        return was;
    }

    // One prompt at a time: a second call while one is open answers inProgress.
    QCoro::Task<BiometricOutcome> authenticate();
    bool isPromptOpen() const { return promptOpen_; }

    // Test seam: both flags back to their start values.
    void resetForTesting()
    {
        promptOpen_ = false;
        suppressNext_ = false;
    }

    // The outcome a failure code of the biometrics facility stands for.
    static BiometricOutcome outcomeForCode(const QString& code);

private:
    BiometricService() = default;

    bool promptOpen_ = false;
    bool suppressNext_ = false;
};

}  // namespace orvo
