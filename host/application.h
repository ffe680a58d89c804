#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "host/database.h"
#include "host/dialogs.h"
#include "host/forms.h"
#include "host/object_model.h"
#include "runtime/entry_failure.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"

namespace palvex::host {

inline constexpr int32_t kCalculationManual = -4135;
inline constexpr int32_t kCalculationAutomatic = -4105;

// The host application that loaded the library.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool ScreenUpdating() const = 0;
  virtual void SetScreenUpdating(bool on) = 0;
  virtual bool EnableEvents() const = 0;
  virtual void SetEnableEvents(bool on) = 0;
  virtual int32_t Calculation() const = 0;
  virtual void SetCalculation(int32_t mode) = 0;
  virtual void Calculate() = 0;

  virtual Workbook& ActiveWorkbook() = 0;
  virtual Worksheet& ActiveSheet() = 0;
  virtual RangePtr ActiveCell() = 0;
  // ActiveWindow.Zoom = True: fit the window to the current selection.
  virtual void ZoomToSelection() = 0;
  // Intersect of two ranges, nullptr for none (Nothing).
  virtual RangePtr Intersect(const RangePtr& a, const RangePtr& b) = 0;

  virtual Dialogs& UserDialogs() = 0;
  virtual Forms& UserForms() = 0;
  virtual TextFiles& Files() = 0;
  virtual std::shared_ptr<Connection> NewConnection() = 0;
  virtual void DebugPrint(const std::string& text) = 0;
};

// The application the library was started with.
inline Application*& BoundApplication() {
  static Application* app = nullptr;
  return app;
}

inline Application& App() {
  if (!BoundApplication()) RaiseError(kErrObjectVariable);
  return *BoundApplication();
}

// A failed command's message goes to the bound application's message box.
inline void ShowCriticalMessage(const std::string& prompt) {
  if (Application* app = BoundApplication()) app->UserDialogs().MsgBox(prompt, kMsgCritical);
}
inline const bool kCriticalMessageBoxInstalled = (InstallCriticalMessageBox(&ShowCriticalMessage), true);

// The program-wide reset ends the program as the host language's End does, and that unloads
// every form: a modeless form left open would show the state of the run that ended.
inline void EndForms() {
  Application* app = BoundApplication();
  if (!app) return;
  try {
    app->UserForms().EndAll();
  } catch (const RuntimeError&) {
    // A host without forms has none to end; the reset itself never fails.
  }
}
inline const bool kFormsEndWithTheProgram = (ResetRegistry::Register(&EndForms), true);

}  // namespace palvex::host
