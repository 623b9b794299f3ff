// Not allowed: core sits below items.
#include "items/inventory/Inventory.h"
