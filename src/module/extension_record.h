// The module's extension-module record: filled by the module entry at load, read by the
// resource-context guard for this module's resource handle.
#pragma once

#include <platform/extension_module.h>

namespace nettest {

// The one record of this module; before the module is attached its handles are null.
AFX_EXTENSION_MODULE& ExtensionRecord();

}  // namespace nettest
