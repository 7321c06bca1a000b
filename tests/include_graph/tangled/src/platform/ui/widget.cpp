#include "platform/ui/widget.h"

#include "platform/app/engine.h"
