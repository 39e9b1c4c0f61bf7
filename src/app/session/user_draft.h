#pragma once

#include "core/form_draft.h"

namespace orvo {

// The signed-in user's draft of `form` about `subject` (none kept while signed out).
FormDraft userDraft(const QString& form, const QString& subject = {});

}  // namespace orvo
