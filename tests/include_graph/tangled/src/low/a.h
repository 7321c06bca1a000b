// Reaches up into a library it does not link.
#pragma once

#include "high/b.h"
