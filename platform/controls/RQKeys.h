#pragma once
#include "platform/vb/VbKeyCodes.h"

#include <Qt>

// The key codes and shift states (VbKeyCodes.h), and their Qt keys.
namespace rqkeys {

using namespace vb::keys;

// 0 for keys that have no code of their own.
int keyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);
// The Qt key for a key code (the inverse of keyCode), Qt::Key_unknown when none.
int qtKey(int keyCode);

} // namespace rqkeys
