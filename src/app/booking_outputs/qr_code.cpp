#include "booking_outputs/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace orvo {

QrCode QrCode::encode(const QByteArray& data)
{
    QrCode code;
    if (data.isEmpty()) return code;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_L),
        &QRcode_free);
    if (!encoded) return code;
    code.size_ = encoded->width;
    code.modules_.resize(qsizetype(code.size_) * code.size_);
    for (int i = 0; i < code.size_ * code.size_; ++i) code.modules_[i] = (encoded->data[i] & 1) != 0;
    return code;
}

}  // namespace orvo
