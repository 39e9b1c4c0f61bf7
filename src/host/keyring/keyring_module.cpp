// The module "orvo_host_keyring": the Secret Service's session cipher over OpenSSL's libcrypto.
#include "secret_cipher.h"

#include <QObject>
#include <QtPlugin>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/dh.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

namespace orvo::host {

namespace {

constexpr int kKeyBytes = 16;    // AES-128
constexpr int kBlockBytes = 16;  // AES's block, the IV's length
constexpr int kPrimeBytes = 128; // the 1024-bit group

// The free function is part of the type, so the handles below stay as small as a raw pointer, and
// each early return releases what was made so far.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;

const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }

// A DH key of the group (p of RFC 2409's second group, generator 2): its parameters alone, or
// with a public value.
Key groupKey(const BIGNUM* publicValue)
{
    // With a null context this allocates a new number, which the caller must free.
    const Bignum prime(BN_get_rfc2409_prime_1024(nullptr));
    const Bignum generator(BN_new());
    const ParamBuilder build(OSSL_PARAM_BLD_new());
    if (!prime || !generator || !build || !BN_set_word(generator.get(), 2) ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_FFC_P, prime.get()) ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_FFC_G, generator.get()) ||
        (publicValue && !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_PUB_KEY, publicValue)))
        return nullptr;
    // The builder holds only pointers to the pushed numbers until this call copies them, so prime,
    // generator and the public value must live at least this long.
    const Params params(OSSL_PARAM_BLD_to_param(build.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "DH", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0 ||
        EVP_PKEY_fromdata(context.get(), &key, publicValue ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEY_PARAMETERS, params.get()) <= 0)
        return nullptr;
    return Key(key);
}

// One session's cipher, used in order: generate() makes the pair, publicKey() goes to the service,
// agree() derives the key from the service's answer, and only then do seal() and open() work;
// before that they return nullopt.
class DhAesCipher : public SecretSessionCipher {
public:
    // A plain memset on memory about to die may be optimised away; OPENSSL_cleanse is not.
    ~DhAesCipher() override { OPENSSL_cleanse(key_, sizeof key_); }

    bool generate()
    {
        // Key generation takes its group from an existing key, so a key with parameters alone is
        // built first.
        const Key group = groupKey(nullptr);
        const KeyContext context(group ? EVP_PKEY_CTX_new_from_pkey(nullptr, group.get(), nullptr) : nullptr);
        EVP_PKEY* pair = nullptr;
        if (!context || EVP_PKEY_keygen_init(context.get()) <= 0 || EVP_PKEY_generate(context.get(), &pair) <= 0) return false;
        pair_.reset(pair);
        // Given a null pointer, the getter allocates the number, and publicValue below takes it
        // over.
        BIGNUM* value = nullptr;
        if (!EVP_PKEY_get_bn_param(pair_.get(), OSSL_PKEY_PARAM_PUB_KEY, &value)) return false;
        const Bignum publicValue(value);
        // The length is minimal: usually 128 bytes, but 127 when the top byte is zero.
        publicKey_.resize(BN_num_bytes(publicValue.get()));
        BN_bn2bin(publicValue.get(), bytes(publicKey_));
        return true;
    }

    QByteArray publicKey() const override { return publicKey_; }

    bool agree(const QByteArray& servicePublicKey) override
    {
        // Shorter values are accepted because leading zero bytes may have been dropped; nothing
        // longer than the prime can belong to the group.
        if (servicePublicKey.isEmpty() || servicePublicKey.size() > kPrimeBytes) return false;
        const Bignum value(BN_bin2bn(bytes(servicePublicKey), int(servicePublicKey.size()), nullptr));
        const Key peer = value ? groupKey(value.get()) : nullptr;
        // The shared value is padded to the prime's length, as the service takes it.
        const KeyContext derive(peer ? EVP_PKEY_CTX_new_from_pkey(nullptr, pair_.get(), nullptr) : nullptr);
        QByteArray shared(kPrimeBytes, '\0');
        size_t sharedLength = size_t(shared.size());
        // Without padding, a shared value with a leading zero byte, about one in 256, would come
        // out shorter and the two ends would derive different keys. Setting the peer also
        // validates its public value, so one outside the group fails here.
        const bool derived = derive && EVP_PKEY_derive_init(derive.get()) > 0 && EVP_PKEY_CTX_set_dh_pad(derive.get(), 1) > 0 &&
                             EVP_PKEY_derive_set_peer(derive.get(), peer.get()) > 0 &&
                             EVP_PKEY_derive(derive.get(), bytes(shared), &sharedLength) > 0 && sharedLength == size_t(kPrimeBytes);
        // HKDF-SHA256 without salt or info, to the AES key's length.
        const KeyContext hkdf(derived ? EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr) : nullptr);
        size_t keyLength = kKeyBytes;
        // If the agreement failed, hkdf is null and the chain stops at once, so the untouched
        // buffer is never turned into a key.
        agreed_ = hkdf && EVP_PKEY_derive_init(hkdf.get()) > 0 && EVP_PKEY_CTX_set_hkdf_md(hkdf.get(), EVP_sha256()) > 0 &&
                  EVP_PKEY_CTX_set1_hkdf_key(hkdf.get(), bytes(shared), int(shared.size())) > 0 &&
                  EVP_PKEY_derive(hkdf.get(), key_, &keyLength) > 0 && keyLength == size_t(kKeyBytes);
        // Reached on success and failure alike, since the steps above record their result instead
        // of returning.
        OPENSSL_cleanse(shared.data(), size_t(shared.size()));
        return agreed_;
    }

    std::optional<Sealed> seal(const QByteArray& plain) const override
    {
        if (!agreed_) return std::nullopt;
        // PKCS#7 adds 1 to 16 bytes, so one extra block is enough: 5 bytes of plain text become
        // 16, and 16 become 32.
        Sealed sealed{QByteArray(kBlockBytes, '\0'), QByteArray(plain.size() + kBlockBytes, '\0')};
        if (RAND_bytes(bytes(sealed.iv), kBlockBytes) != 1) return std::nullopt;
        const CipherContext context(EVP_CIPHER_CTX_new());
        int written = 0;
        int last = 0;
        if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key_, bytes(sealed.iv)) != 1 ||
            EVP_EncryptUpdate(context.get(), bytes(sealed.data), &written, bytes(plain), int(plain.size())) != 1 ||
            EVP_EncryptFinal_ex(context.get(), bytes(sealed.data) + written, &last) != 1)
            return std::nullopt;
        // Update writes the whole blocks and Final the padded rest: for 20 bytes, written is 16
        // and last is 16, which leaves 32.
        sealed.data.truncate(written + last);
        return sealed;
    }

    std::optional<QByteArray> open(const QByteArray& iv, const QByteArray& data) const override
    {
        // Padding is present even for an empty secret, so valid data is at least one block long
        // and a whole number of blocks.
        if (!agreed_ || iv.size() != kBlockBytes || data.isEmpty() || data.size() % kBlockBytes != 0) return std::nullopt;
        QByteArray plain(data.size() + kBlockBytes, '\0');
        const CipherContext context(EVP_CIPHER_CTX_new());
        int written = 0;
        int last = 0;
        // Update holds back the last block until Final has checked its padding, so damage there
        // shows only at the last step.
        if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key_, bytes(iv)) != 1 ||
            EVP_DecryptUpdate(context.get(), bytes(plain), &written, bytes(data), int(data.size())) != 1 ||
            EVP_DecryptFinal_ex(context.get(), bytes(plain) + written, &last) != 1) {
            // Earlier blocks may already be decrypted when Final fails, so the buffer is wiped
            // before it is freed.
            OPENSSL_cleanse(plain.data(), size_t(plain.size()));
            return std::nullopt;
        }
        // Cuts off the padding and the spare block, leaving the secret's own length.
        plain.truncate(written + last);
        return plain;
    }

private:
    // Holds our private half, which agree() needs, so generate() must have succeeded first.
    Key pair_;
    QByteArray publicKey_;
    unsigned char key_[kKeyBytes] = {};
    bool agreed_ = false;
};

}  // namespace

// The plug-in's root object. It keeps no state between sessions: each begin() hands the caller a
// cipher of its own with a fresh key pair.
class KeyringModule : public QObject, public SecretCiphers {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoHostSecretCiphers_iid)
    Q_INTERFACES(orvo::host::SecretCiphers)
public:
    std::unique_ptr<SecretSessionCipher> begin() override
    {
        auto cipher = std::make_unique<DhAesCipher>();
        // The result is kept rather than returned on, so that the thread's library state is freed
        // after a failure too.
        const bool made = cipher->generate();
        // The key pair is made on a worker of the pool, whose threads live as long as the program:
        // the library's state of this thread (its random generators, its error queue) is freed
        // now, since the library's own end at exit frees only the exiting thread's. A later use
        // on this thread makes it anew.
        OPENSSL_thread_stop();
        if (!made) return nullptr;
        return cipher;
    }
};

}  // namespace orvo::host

#include "keyring_module.moc"
