#pragma once
// The report writer lives in platform/ so that every folder's reports print through the one
// column printer; the report builders keep using it under their own names.
#include "platform/ReportWriter.h"

namespace reports {

using platform::Fixed;
using platform::Left;
using platform::ReportText;
using platform::ReportWriter;
using platform::Right;
using platform::RightAligned;
using platform::Spaces;

}  // namespace reports
