// Installing a driver resets the whole model, so that tests can run many programs in one
// process, each from a clean start.
#include "platform/startup.h"

#include "platform/api/resources.h"
#include "platform/model/internal.h"
#include "platform/model/model_state.h"
#include "platform/model/test_hooks.h"

namespace platform {

void UseDriver(Driver* driver) {
  model::Model& m = model::State();
  m = model::Model{};
  m.driver = driver;
  if (driver != nullptr) {
    m.metrics = driver->SystemMetrics();
    driver->SetModalPump(&model::PumpBehindMenu);
  }
  m.timerLimit = kDefaultTimerLimit;
  m.whiteBrush = model::NewHandle();
  m.arrowCursor = model::NewHandle();
}

void SetTimerLimitForTesting(int limit) {
  model::State().timerLimit = limit < 0 ? 0 : limit;
}

}  // namespace platform

HINSTANCE RegisterModule(const ResourceTable* resources) {
  const HINSTANCE h = platform::model::NewHandle();
  if (h != 0) platform::model::State().modules[h] = resources;
  return h;
}
