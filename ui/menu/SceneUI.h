#pragma once

#include "ui/menu/hub/SceneUI.h"
