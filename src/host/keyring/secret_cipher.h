#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>
#include <optional>

namespace orvo::host {

// Our end of one encrypted session with the Secret Service ("dh-ietf1024-sha256-aes128-cbc-pkcs7"):
// a Diffie-Hellman key pair in the 1024-bit group of RFC 2409, the AES-128 key both ends derive
// from the shared value with HKDF-SHA256, and AES-128-CBC with PKCS#7 padding for the secrets that
// travel over the bus in either direction. The key material is wiped when the session goes.
class SecretSessionCipher {
public:
    virtual ~SecretSessionCipher() = default;

    // Our public value, big-endian, as OpenSession takes it.
    virtual QByteArray publicKey() const = 0;
    // Derives the session's key from the service's public value; false for a value outside the
    // group or a failure of the library.
    virtual bool agree(const QByteArray& servicePublicKey) = 0;

    struct Sealed {
        QByteArray iv;
        QByteArray data;
    };
    // Encrypts under a fresh IV; nullopt before agree() or on a failure of the library.
    virtual std::optional<Sealed> seal(const QByteArray& plain) const = 0;
    // Decrypts; nullopt for a damaged value (bad padding, wrong length or IV).
    virtual std::optional<QByteArray> open(const QByteArray& iv, const QByteArray& data) const = 0;
};

// The module "orvo_host_keyring", which holds the cryptography library: the plug-in loads it off
// the window's thread the first time a secret must travel, so a start with nothing stored loads
// none of it (platform/module_loader.h).
class SecretCiphers {
public:
    virtual ~SecretCiphers() = default;
    // A new key pair; null on a failure of the library.
    virtual std::unique_ptr<SecretSessionCipher> begin() = 0;

    static constexpr const char* kModule = "orvo_host_keyring";
};

}  // namespace orvo::host

#define OrvoHostSecretCiphers_iid "orvo.host.SecretCiphers/1"
Q_DECLARE_INTERFACE(orvo::host::SecretCiphers, OrvoHostSecretCiphers_iid)
