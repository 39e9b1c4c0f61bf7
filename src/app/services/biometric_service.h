#pragma once

#include <QCoro/QCoroTask>

namespace orvo {

// Unlock with the fingerprint reader, with the credentials kept in secure storage.
class BiometricService {
public:
    static BiometricService& instance();
    // Whether the user switched biometric unlock on.
    QCoro::Task<bool> isEnabled();
    // The next sign-in page does not start the prompt by itself.
    void suppressNextAutoPrompt() { suppressNext_ = true; }
    bool takeSuppressNextAutoPrompt()
    {
        const bool was = suppressNext_;
        suppressNext_ = false;
        return was;
    }

private:
    bool suppressNext_ = false;
};

}  // namespace orvo
