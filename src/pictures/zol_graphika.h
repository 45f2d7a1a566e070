// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: pictures (src/pictures): the picture window and the thumbnail.
//
// The picture window: a fixed-size tool window with no code of its own. It
// holds the picture store Graphika(1) to Graphika(content::picture_boxes),
// the display box Graphika(0) and the picture flags Spis_graf(0).
#pragma once

#include "content/package.h"
#include "toolkit/window.h"

#include <cstdint>
#include <string>

namespace pictures {

class ZOL_Graphika : public tk::Window {
public:
    ZOL_Graphika(tk::Application& application, const content::Package& package);

    tk::ControlArray<tk::PictureBox> Graphika; // the display box, then the picture of left k at k
    tk::ControlArray<tk::ListBox> Spis_graf;
    // The slots: Graphika(display) shows a picture; Spis_graf(flags) holds the
    // heading, then a flag per left number.
    static constexpr int display = 0;
    static constexpr int flags = 0;

    // Left expression k in Bulgarian quotes ("„квадрат“"), and what a screen
    // reader calls its picture ("Картина на „квадрат“").
    std::string quoted_expression(std::int16_t k) const;
    std::string picture_name(std::int16_t k) const;

private:
    const content::Package& package_;
};

// What a flag of Spis_graf(0) says about left number k: the stored picture,
// or null for none. A flag that is missing, empty, not a number, 0, or set
// for a number without a picture box counts as no picture.
const tk::PictureBox* stored_picture(ZOL_Graphika& window, std::int16_t k);

// Shows the picture of left expression k (or the default picture) in the
// thumbnail and hides the picture window.
void Show_Thumbnail(tk::PictureBox& thumbnail, const tk::PictureBox& default_picture,
    tk::Form<ZOL_Graphika>& picture_window, std::int16_t k);

// A click on the thumbnail: shows the picture of left expression
// current_left in the picture window, sized to the picture.
void Grafika_Click(tk::Form<ZOL_Graphika>& picture_window, std::int16_t current_left);

} // namespace pictures
