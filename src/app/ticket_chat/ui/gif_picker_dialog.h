#pragma once

#include "ticket_chat/gif_search.h"

#include <QCoro/QCoroTask>
#include <optional>

class QWidget;

namespace orvo {

// The GIF search sheet: trending GIFs at first, the service's results as one types; a click picks
// one. Nothing when it is closed without a pick.
class GifPickerDialog {
public:
    static QCoro::Task<std::optional<GifResult>> pick(QWidget* context);
};

}  // namespace orvo
