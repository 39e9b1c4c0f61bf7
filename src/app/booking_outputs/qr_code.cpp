#include "booking_outputs/qr_code.h"

#include <qrencode.h>

#include <dlfcn.h>
#include <memory>

namespace orvo {

namespace {

// libqrencode serves the few pages that draw a code, so the start does not load it: it is opened
// by its fixed name the first time a code is encoded, and kept for the rest of the run. Without it
// no code can be encoded (an empty code), as with data that does not fit.
struct QrEncoder {
    decltype(&QRcode_encodeData) encodeData = nullptr;
    decltype(&QRcode_free) free = nullptr;
};

const QrEncoder& encoder()
{
    static const QrEncoder loaded = [] {
        QrEncoder found;
        void* library = dlopen("libqrencode.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return found;
        found.encodeData = reinterpret_cast<decltype(&QRcode_encodeData)>(dlsym(library, "QRcode_encodeData"));
        found.free = reinterpret_cast<decltype(&QRcode_free)>(dlsym(library, "QRcode_free"));
        if (!found.encodeData || !found.free) return QrEncoder{};
        return found;
    }();
    return loaded;
}

}  // namespace

QrCode QrCode::encode(const QByteArray& data)
{
    QrCode code;
    if (data.isEmpty()) return code;
    const QrEncoder& library = encoder();
    if (!library.encodeData) return code;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        library.encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_L),
        library.free);
    if (!encoded) return code;
    code.size_ = encoded->width;
    code.modules_.resize(qsizetype(code.size_) * code.size_);
    for (int i = 0; i < code.size_ * code.size_; ++i) code.modules_[i] = (encoded->data[i] & 1) != 0;
    return code;
}

}  // namespace orvo
