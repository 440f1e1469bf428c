#pragma once
#include "detailing/model/Bar.h"
