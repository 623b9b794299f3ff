// Not allowed: progress sits below the menu.
#include "menu/TypewriterText.h"
