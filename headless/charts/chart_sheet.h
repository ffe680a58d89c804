#pragma once

namespace palvex::headless {

// The sheet a chart stands on, as its series and axes see it: one that refuses every change of
// its drawings while it is protected (the host's error 1004).
class ChartSheet {
 public:
  virtual void CheckDrawingsWritable() const = 0;

 protected:
  ~ChartSheet() = default;
};

}  // namespace palvex::headless
