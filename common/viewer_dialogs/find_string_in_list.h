#pragma once
// The find-in-list window lives in the core, where the tree file picker
// uses it too.
#include "common/core/find_string_in_list.h"
