// A lower folder reaching up: the layer check must name this line.
#include "ui/Widget.h"
