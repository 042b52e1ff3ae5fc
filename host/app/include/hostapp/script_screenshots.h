// The pictures of a scripted run. A `screenshot FILE` line writes FILE; a `screenshot` line that
// names no file writes the file of --screenshot; and with --screenshot and no such line, the
// picture is taken just before the script's last command (normally the one that ends the dialog).
// Each picture shows the windows open at that moment: the dialog, and a message box over it.
// The Qt driver draws them, so a build without it refuses them before anything runs.
#pragma once

#include <string>
#include <vector>

#include "hostapp/operator_script.h"
#include "hostapp/options.h"

namespace hostapp {

// Gives every screenshot command of `script` its file, and adds the one that --screenshot asks
// for. Throws ScriptError naming the script's line, or OptionsError about --screenshot.
void PlaceScriptScreenshots(std::vector<ScriptCommand>& script, const HostOptions& options, bool qt_built);

bool TakesScreenshots(const std::vector<ScriptCommand>& script);

// What a picture of the windows shown now holds: its size in pixels and where each window is in
// it, e.g. `shot.png (634x484): dialog "Network test" at 0,0 634x484; message box "Link stop
// completed." at 202,194 230x96`.
std::string DescribeScreenshot(const std::string& path);

}  // namespace hostapp
