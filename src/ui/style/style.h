#pragma once

// Everything that screens are assembled from. Each piece adds itself to a parent, which is as a rule a row or a
// column, and follows the palette of the nearest `Skin`.
//
//     void SettingsScreen::Build(Node& root) {
//       Node& page = style::Page(root, "Settings", [this] { Close(); });
//       Node& list = style::ListCard(page);
//       sound_ = style::SwitchRow(list, "sound", "volume_up", "Sound");
//       style::LinkRow(list, "reset", "refresh", "Reset best score", [this] { OnClickReset(); });
//     }

#include "ui/style/arrangement.h"
#include "ui/style/buttons.h"
#include "ui/style/calendar.h"
#include "ui/style/cards.h"
#include "ui/style/choice_row.h"
#include "ui/style/fields.h"
#include "ui/style/metrics.h"
#include "ui/style/motion.h"
#include "ui/style/page.h"
#include "ui/style/page_dots.h"
#include "ui/style/palette.h"
#include "ui/style/popup_frame.h"
#include "ui/style/rows.h"
#include "ui/style/text.h"
