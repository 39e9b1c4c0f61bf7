#include "core/motion.h"

#include <QtGlobal>

namespace orvo {
namespace {
bool& flag()
{
    static bool on = qEnvironmentVariableIntValue("ORVO_REDUCED_MOTION") == 0;
    return on;
}
}  // namespace

bool Motion::enabled() { return flag(); }
void Motion::setEnabled(bool on) { flag() = on; }

}  // namespace orvo
