#pragma once
#include "host/application.h"

// The workbook's handlers switch the host's event handling off while they write and on again at
// their end, whatever it was before; these guards do the same on the error path too.
namespace palvex::workbook {

class EventsOffThenOn {
 public:
  EventsOffThenOn() : app_(host::App()) { app_.SetEnableEvents(false); }
  ~EventsOffThenOn() {
    try { app_.SetEnableEvents(true); } catch (...) {}
  }
  EventsOffThenOn(const EventsOffThenOn&) = delete;
  EventsOffThenOn& operator=(const EventsOffThenOn&) = delete;

 private:
  host::Application& app_;
};

// Manual calculation for the scope; automatic again on leaving, however it is left.
class ManualThenAutomaticCalculation {
 public:
  ManualThenAutomaticCalculation() : app_(host::App()) { app_.SetCalculation(host::kCalculationManual); }
  ~ManualThenAutomaticCalculation() {
    try { app_.SetCalculation(host::kCalculationAutomatic); } catch (...) {}
  }
  ManualThenAutomaticCalculation(const ManualThenAutomaticCalculation&) = delete;
  ManualThenAutomaticCalculation& operator=(const ManualThenAutomaticCalculation&) = delete;

 private:
  host::Application& app_;
};

// Sets event handling on, nothing else: the sheets' way back after an interrupted handler.
inline void SwitchEventsOn() { host::App().SetEnableEvents(true); }

}  // namespace palvex::workbook
