// The two styles of the dialog's message boxes: one for errors, rejections and completion, one
// for the question before a forced link start.
#pragma once

#include <platform/message_box.h>

namespace nettest {

inline constexpr UINT kNoticeStyle = MB_OK | MB_ICONINFORMATION;
inline constexpr UINT kQuestionStyle = MB_YESNO | MB_ICONEXCLAMATION;

static_assert(kNoticeStyle == 0x40 && kQuestionStyle == 0x34);

}  // namespace nettest
