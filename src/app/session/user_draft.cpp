/*
 * Builds a draft from the form, the signed-in user's id and the subject, or a default one while
 * signed out.
 */
#include "session/user_draft.h"

#include "session/app_context.h"
#include "session/auth_provider.h"

namespace orvo {

FormDraft userDraft(const QString& form, const QString& subject)
{
    const AuthProvider* auth = AppContext::auth();
    if (!auth || !auth->user()) return {};
    return FormDraft(form, auth->user()->id, subject);
}

}  // namespace orvo
