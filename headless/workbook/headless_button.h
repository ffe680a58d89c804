#pragma once
#include <string>

#include "host/object_model.h"

namespace palvex::headless {

// An embedded command button; pressing it runs the library command it is bound to.
class HeadlessButton : public host::SheetButton {
 public:
  HeadlessButton(std::string name, std::string caption, std::string entry, bool visible)
      : name_(std::move(name)), caption_(std::move(caption)), entry_(std::move(entry)), visible_(visible) {}
  std::string Name() const override { return name_; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  const std::string& Entry() const { return entry_; }

 private:
  std::string name_, caption_, entry_;
  bool visible_;
};

}  // namespace palvex::headless
