#pragma once
// The directory lister lives in the core, where the tree file picker
// lists through it too.
#include "common/core/directory_lister.h"
