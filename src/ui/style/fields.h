#pragma once

#include <string>

#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"

namespace zen::style {

// Controls that take a value, for use on a card.

TextField& TextInput(Node& parent, std::string name);
Slider& SliderBar(Node& parent, std::string name);
Dropdown& Picker(Node& parent, std::string name);

}  // namespace zen::style
