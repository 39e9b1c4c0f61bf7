#pragma once

#include <QByteArray>
#include <QList>

namespace orvo {

// A QR code's modules, encoded by libqrencode (byte mode, error correction level L, the smallest
// version that holds the data).
class QrCode {
public:
    // An empty code (size 0) when the data cannot be encoded (too long, out of memory).
    static QrCode encode(const QByteArray& data);

    int size() const { return size_; }  // modules per side, without the quiet zone
    bool isEmpty() const { return size_ == 0; }
    bool dark(int x, int y) const { return modules_.at(y * size_ + x); }

private:
    int size_ = 0;
    QList<bool> modules_;
};

}  // namespace orvo
