// The files a run reads and writes, checked together before anything runs: every output can be
// written where it is named, and no output is one of the inputs (which writing it would destroy).
#pragma once

#include <vector>

#include "hostapp/operator_script.h"
#include "hostapp/options.h"

namespace hostapp {

// Throws OptionsError naming the option (or the script's line) and what is wrong. `script` holds
// the screenshot commands with their files placed (PlaceScriptScreenshots).
void CheckRunFiles(const HostOptions& options, const std::vector<ScriptCommand>& script);

}  // namespace hostapp
