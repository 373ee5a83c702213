#pragma once
// Moved to the window library; this name stays until its last includers follow.
#include "platform/okna/ListView.h"
