#pragma once

#include "engine/canvas/page_view.h"

namespace zen::style {

/// A dot for each page, however many there come to be; that of the present page is drawn out into a dash.
/// A single page gets none.
Node& PageDots(Node& parent, PageView& pages);

}  // namespace zen::style
