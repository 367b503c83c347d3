// A guard around the steps of a calculation. Each step computes one value
// (of the payroll case, in the engine); the guard evaluates the step's
// formula and stores the value, or leaves the old value in place (a screen
// skips a step whose arithmetic failed). The engine itself does no I/O and
// knows no error handler; the caller brings the guard (the shell's, on the
// screens).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace kalvora {

// The formula of one step as the guard calls it: a reference to any callable that returns
// the value, called through a function pointer. It refers to the callable and
// lives no longer than the call it is passed to.
class Formel {
 public:
  template <class F>
  requires(std::is_invocable_r_v<double, F&> && !std::is_same_v<std::remove_cvref_t<F>, Formel>)
      Formel(F&& f)
  noexcept  // NOLINT: converts from any callable, like a function reference
      : objekt_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        aufruf_(
            [](void* o) -> double { return (*static_cast<std::remove_reference_t<F>*>(o))(); }) {}

  double operator()() const { return aufruf_(objekt_); }

 private:
  void* objekt_;
  double (*aufruf_)(void*);
};

using Rechenschritt = std::function<void(double& ziel, Formel formel)>;

}  // namespace kalvora
