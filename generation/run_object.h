#pragma once
#include <memory>

#include "runtime/runtime_error.h"

namespace palvex::generation {

// One of a run's objects; a step entered on its own before any run finds none and fails as the
// host does with an unset object (error 91), which the entry's trap then swallows.
template <class T>
T& RunObject(const std::shared_ptr<T>& object) {
  if (!object) RaiseError(kErrObjectVariable);
  return *object;
}

}  // namespace palvex::generation
