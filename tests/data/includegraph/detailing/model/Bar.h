#pragma once
#include "detailing/project/Project.h"
