#pragma once

#include "platform/ui/widget.h"
