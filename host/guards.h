#pragma once
#include "host/application.h"

// Guards that switch the host's screen updating, event handling and sheet protection for the
// length of a run and restore them on every exit path, the error path included.
namespace palvex::host {

class ScreenUpdatingOff {
 public:
  ScreenUpdatingOff() : app_(App()), before_(app_.ScreenUpdating()) { app_.SetScreenUpdating(false); }
  ~ScreenUpdatingOff() {
    try { app_.SetScreenUpdating(before_); } catch (...) {}
  }
  ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
  ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

 private:
  Application& app_;
  bool before_;
};

class EventsOff {
 public:
  EventsOff() : app_(App()), before_(app_.EnableEvents()) { app_.SetEnableEvents(false); }
  ~EventsOff() {
    try { app_.SetEnableEvents(before_); } catch (...) {}
  }
  EventsOff(const EventsOff&) = delete;
  EventsOff& operator=(const EventsOff&) = delete;

 private:
  Application& app_;
  bool before_;
};

// Unprotects a sheet and protects it again on leaving (the sheets stay protected between runs).
class SheetUnprotected {
 public:
  explicit SheetUnprotected(Worksheet& sheet, ProtectOptions options = {}) : sheet_(sheet), options_(options) {
    sheet_.Unprotect();
  }
  ~SheetUnprotected() {
    try { sheet_.Protect(options_); } catch (...) {}
  }
  SheetUnprotected(const SheetUnprotected&) = delete;
  SheetUnprotected& operator=(const SheetUnprotected&) = delete;

 private:
  Worksheet& sheet_;
  ProtectOptions options_;
};

// Selects a sheet when the scope is left, on every exit path; declared after the protection
// guards it runs before them, so the sheet is selected before it is protected again.
class SheetSelectedOnExit {
 public:
  explicit SheetSelectedOnExit(Worksheet& sheet) : sheet_(sheet) {}
  ~SheetSelectedOnExit() {
    try { sheet_.Select(); } catch (...) {}
  }
  SheetSelectedOnExit(const SheetSelectedOnExit&) = delete;
  SheetSelectedOnExit& operator=(const SheetSelectedOnExit&) = delete;

 private:
  Worksheet& sheet_;
};

}  // namespace palvex::host
