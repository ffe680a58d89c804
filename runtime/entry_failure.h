#pragma once
#include <string>

// A command that ends with an error nothing handled tells the user which command failed and
// why, in one critical message: a run that failed must not look like a run that did nothing.
// The runtime sits below the host's interfaces, so the host layer installs the message box
// (host/application.h does, in every program that reaches the host).
namespace palvex {

using CriticalMessageBox = void (*)(const std::string& prompt);
// Returns the box installed before.
CriticalMessageBox InstallCriticalMessageBox(CriticalMessageBox box);

// The message: the command's name, then the error's number and description.
std::string CommandFailurePrompt(const std::string& command, int number, const std::string& description);

// Shows the message for the exception being handled; called from the frame's catch, it never throws.
void ReportCommandFailure(const char* command) noexcept;

}  // namespace palvex
