#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace rimguard {

// What a button does, and the name that scripts press it by.
struct Action {
  std::string operation;
  std::function<void()> run;
};

// Calls an operation of a component. An argument joins the name after a colon:
//
//   Bind("OpenMarket", hub, &ButtonHandler::OpenMarket)
//   Bind("SelectHat", shop, &MarketController::SelectHat, 3)
template <class T, class Operation, class... Args>
Action Bind(std::string name, T& component, Operation operation, Args... args) {
  ((name += fmt::format(":{}", args)), ...);
  return {name, [target = Ref<T>(component), operation, args...] {
            std::invoke(operation, *target, args...);
          }};
}

}  // namespace rimguard
