#pragma once

#include "app/Options.h"
#include "engine/core/Json.h"

#include <string>

namespace app {

// Installs the host bridge the runner speaks through: the local stand-in, or with --java-host the
// Java bridge over a Java VM started in-process. Either way every call is recorded for the dump.
// False (with a message in error) when the Java host cannot be reached.
bool InstallHostBridge(const Options& options, std::string& error);

// Every call made to the host since the start, for the dump.
engine::Json HostCalls();
// The entrance the host reports, asked without recording the question.
std::string ReportedEntrance();

// The script commands of the host: "host MESSAGE [ARGUMENT]" and "ads auto|hold"; "" when done,
// "unknown" for a command that is not theirs, otherwise why it could not be done.
std::string HostCommand(const std::string& command, const std::vector<std::string>& args);

}  // namespace app
