/*
 * Holds the process-wide current device as a plain pointer; SetCurrent takes no ownership.
 */
#include "platform/render/render_device.h"

namespace platform {
namespace {
IRenderDevice* currentDevice = nullptr;
}

IRenderDevice* IRenderDevice::Current() { return currentDevice; }
void IRenderDevice::SetCurrent(IRenderDevice* device) { currentDevice = device; }

}  // namespace platform
